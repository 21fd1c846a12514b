// One strip surcharge of a loading on the backfill.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"
#include "valeur_vide.h"

namespace kob {

struct SURCHARGE {
    bool ABSENT = true;
    int NUMERO = ENTIER_VIDE;
    double ABSCISSEDEBUT = VALEUR_VIDE;  // m
    double ABSCISSEFIN = VALEUR_VIDE;  // m
    double DENSITE = VALEUR_VIDE;  // per unit area
    double INCLINAISON = VALEUR_VIDE;  // degrees
};

void CHARGER_SURCHARGE(const XML_FILE& fichier, std::string_view nom, SURCHARGE& record,
                       std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_SURCHARGE(const XML_FILE& fichier, std::string_view nom, TABLEAU<SURCHARGE>& LESTYPES,
                            int* ierr = nullptr);

}  // namespace kob
