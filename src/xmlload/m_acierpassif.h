// Passive reinforcing steel.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"
#include "valeur_vide.h"

namespace kob {

struct ACIERPASSIF {
    bool ABSENT = true;
    double FYK = VALEUR_VIDE;  // yield strength
    double ENROBAGE = VALEUR_VIDE;  // cover, m
    double DIAMETREARMATURE = VALEUR_VIDE;  // bar diameter, m
    double CRITEREFATIGUE = VALEUR_VIDE;  // allowable stress, fatigue criterion
    double OUVERTUREFISSURE = VALEUR_VIDE;  // largest crack width, mm
};

void CHARGER_ACIERPASSIF(const XML_FILE& fichier, std::string_view nom, ACIERPASSIF& record,
                         std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_ACIERPASSIF(const XML_FILE& fichier, std::string_view nom, TABLEAU<ACIERPASSIF>& LESTYPES,
                              int* ierr = nullptr);

}  // namespace kob
