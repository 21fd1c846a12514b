// Soil situation: drained (long term) or undrained (short term).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"

namespace kob {

// Enumeration element: VALEUR holds the accepted word while ABSENT is false.
struct SITUATIONCALCUL {
    bool ABSENT = true;
    std::string VALEUR = std::string(capacite_mot_xml, '\0');
};

// Accepts "SOL_DRAINE", "SOL_NON_DRAINE"; any other text: 11030.
void CHARGER_SITUATIONCALCUL(const XML_FILE& fichier, std::string_view nom, SITUATIONCALCUL& record,
                             std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_SITUATIONCALCUL(const XML_FILE& fichier, std::string_view nom, TABLEAU<SITUATIONCALCUL>& LESTYPES,
                                  int* ierr = nullptr);

}  // namespace kob
