// Dimension to optimise, or none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"

namespace kob {

// Enumeration element: VALEUR holds the accepted word while ABSENT is false.
struct OPTIMISATION {
    bool ABSENT = true;
    std::string VALEUR = std::string(capacite_mot_xml, '\0');
};

// Accepts "AUCUNE", "SEMELLE", "PATIN", "TALON", "BASE", "FRUIT"; any other text: 11030.
void CHARGER_OPTIMISATION(const XML_FILE& fichier, std::string_view nom, OPTIMISATION& record,
                          std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_OPTIMISATION(const XML_FILE& fichier, std::string_view nom, TABLEAU<OPTIMISATION>& LESTYPES,
                               int* ierr = nullptr);

}  // namespace kob
