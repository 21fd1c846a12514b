// Thicknesses of the footing (m).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"
#include "valeur_vide.h"

namespace kob {

struct HAUTEUR {
    bool ABSENT = true;
    double SOUSVOILE = VALEUR_VIDE;  // under the stem
    double AVANTPATIN = VALEUR_VIDE;  // at the front of the toe
    double ARRIERETALON = VALEUR_VIDE;  // at the rear of the heel
};

void CHARGER_HAUTEUR(const XML_FILE& fichier, std::string_view nom, HAUTEUR& record,
                     std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_HAUTEUR(const XML_FILE& fichier, std::string_view nom, TABLEAU<HAUTEUR>& LESTYPES,
                          int* ierr = nullptr);

}  // namespace kob
