// Section "SEISME": the seismic situation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"
#include "valeur_vide.h"

namespace kob {

struct SEISME {
    bool ABSENT = true;
    bool SEISME = false;  // the seismic situation is calculated
    double COEFFICIENTSISMIQUEHORIZONTAL = VALEUR_VIDE;
    double COEFFICIENTSISMIQUEVERTICAL = VALEUR_VIDE;
    double ACCELERATIONCALCUL = VALEUR_VIDE;  // m/s2
    double PARAMETRESOL = VALEUR_VIDE;
    double N_MAX = VALEUR_VIDE;  // ultimate bearing capacity of the foundation
    bool ANNEXE_F = false;  // seismic bearing check made
};

void CHARGER_SEISME(const XML_FILE& fichier, std::string_view nom, SEISME& record,
                    std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_SEISME(const XML_FILE& fichier, std::string_view nom, TABLEAU<SEISME>& LESTYPES,
                         int* ierr = nullptr);

}  // namespace kob
