// Lengths of the footing (m).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"
#include "valeur_vide.h"

namespace kob {

struct LONGUEUR {
    bool ABSENT = true;
    double PATIN = VALEUR_VIDE;  // toe
    double TALON = VALEUR_VIDE;  // heel
};

void CHARGER_LONGUEUR(const XML_FILE& fichier, std::string_view nom, LONGUEUR& record,
                      std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_LONGUEUR(const XML_FILE& fichier, std::string_view nom, TABLEAU<LONGUEUR>& LESTYPES,
                           int* ierr = nullptr);

}  // namespace kob
