// Backfill soil, element "CARAREMBLAIS".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"
#include "valeur_vide.h"

namespace kob {

struct CARAREMBLAI {
    bool ABSENT = true;
    double PHI = VALEUR_VIDE;  // friction angle, degrees
    double GAMMA = VALEUR_VIDE;  // unit weight
    double GAMMAP = VALEUR_VIDE;  // submerged unit weight
    double GAMMAD = VALEUR_VIDE;  // dry unit weight
    double DELTA0 = VALEUR_VIDE;  // inclination of the thrust, degrees
    double COEFFICIENTBUTEE = VALEUR_VIDE;  // passive coefficient in front of the wall
    double PERMEABILITE = VALEUR_VIDE;
};

void CHARGER_CARAREMBLAI(const XML_FILE& fichier, std::string_view nom, CARAREMBLAI& record,
                         std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_CARAREMBLAI(const XML_FILE& fichier, std::string_view nom, TABLEAU<CARAREMBLAI>& LESTYPES,
                              int* ierr = nullptr);

}  // namespace kob
