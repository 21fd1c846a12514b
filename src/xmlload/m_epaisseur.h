// Thicknesses of the stem (m).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"
#include "valeur_vide.h"

namespace kob {

struct EPAISSEUR {
    bool ABSENT = true;
    double HAUT = VALEUR_VIDE;  // at the top
    double BAS = VALEUR_VIDE;  // at the bottom
};

void CHARGER_EPAISSEUR(const XML_FILE& fichier, std::string_view nom, EPAISSEUR& record,
                       std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_EPAISSEUR(const XML_FILE& fichier, std::string_view nom, TABLEAU<EPAISSEUR>& LESTYPES,
                            int* ierr = nullptr);

}  // namespace kob
