// One custom load combination.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_typecombinaison.h"
#include "m_utilitaire_xml.h"
#include "valeur_vide.h"

namespace kob {

struct COMBINAISON {
    bool ABSENT = true;
    int NUMERO = ENTIER_VIDE;
    kob::TYPECOMBINAISON TYPECOMBINAISON{};
    std::string TITRE{};  // at most 500 characters
    double GAMMAS3 = VALEUR_VIDE;
    double GAMMAPOIDSKOB = VALEUR_VIDE;  // self-weight of the wall
    double GAMMAPOIDSTERRE = VALEUR_VIDE;  // weight of the soil
    double GAMMAPOUSSEETERRE = VALEUR_VIDE;  // earth thrust
    double GAMMAEAU = VALEUR_VIDE;  // water actions
    double GAMMACHARGEAVAL = VALEUR_VIDE;  // downstream surcharge
    TABLEAU<double> GAMMACHARGEMENTREMBLAIAMONT{};  // one per backfill loading
    TABLEAU<double> GAMMACHARGEMENTTETEVOILE{};  // one per stem-head loading
};

void CHARGER_COMBINAISON(const XML_FILE& fichier, std::string_view nom, COMBINAISON& record,
                         std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_COMBINAISON(const XML_FILE& fichier, std::string_view nom, TABLEAU<COMBINAISON>& LESTYPES,
                              int* ierr = nullptr);

}  // namespace kob
