// Design rules, in "ACCUEIL", "PONDERATION" and "JUSTIFICATION".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"

namespace kob {

// Enumeration element: VALEUR holds the accepted word while ABSENT is false.
struct REGLEMENT {
    bool ABSENT = true;
    std::string VALEUR = std::string(capacite_mot_xml, '\0');
};

// Accepts "EUROCODES", "FRANCAIS"; any other text: 11030.
void CHARGER_REGLEMENT(const XML_FILE& fichier, std::string_view nom, REGLEMENT& record,
                       std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_REGLEMENT(const XML_FILE& fichier, std::string_view nom, TABLEAU<REGLEMENT>& LESTYPES,
                            int* ierr = nullptr);

}  // namespace kob
