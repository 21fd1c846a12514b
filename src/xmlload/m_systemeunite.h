// Unit system of the data: metres with kilonewtons or with tonnes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"

namespace kob {

// Enumeration element: VALEUR holds the accepted word while ABSENT is false.
struct SYSTEMEUNITE {
    bool ABSENT = true;
    std::string VALEUR = std::string(capacite_mot_xml, '\0');
};

// Accepts "METRE_KILONEWTON", "METRE_TONNE"; any other text: 11030.
void CHARGER_SYSTEMEUNITE(const XML_FILE& fichier, std::string_view nom, SYSTEMEUNITE& record,
                          std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_SYSTEMEUNITE(const XML_FILE& fichier, std::string_view nom, TABLEAU<SYSTEMEUNITE>& LESTYPES,
                               int* ierr = nullptr);

}  // namespace kob
