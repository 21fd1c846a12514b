// Foundation soil.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_typefondation.h"
#include "m_typesolfondation.h"
#include "m_utilitaire_xml.h"
#include "valeur_vide.h"

namespace kob {

struct CARAFONDATION {
    bool ABSENT = true;
    kob::TYPESOLFONDATION TYPESOLFONDATION{};
    double PHI = VALEUR_VIDE;  // friction angle, degrees
    double COHESION = VALEUR_VIDE;
    double COHESION_NON_DRAINEE = VALEUR_VIDE;
    double TAU_CYCLIQUE_NON_DRAINEE = VALEUR_VIDE;  // undrained cyclic shear strength
    double CONTRAINTERUPTURE = VALEUR_VIDE;  // failure stress
    double GAMMA_RD = VALEUR_VIDE;  // partial factor
    double GAMMA_FONDATION = VALEUR_VIDE;  // unit weight
    kob::TYPEFONDATION TYPEFONDATION{};
};

void CHARGER_CARAFONDATION(const XML_FILE& fichier, std::string_view nom, CARAFONDATION& record,
                           std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_CARAFONDATION(const XML_FILE& fichier, std::string_view nom, TABLEAU<CARAFONDATION>& LESTYPES,
                                int* ierr = nullptr);

}  // namespace kob
