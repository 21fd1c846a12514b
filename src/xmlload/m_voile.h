// The stem of a T-wall or the body of a gravity wall (m).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_epaisseur.h"
#include "m_utilitaire_xml.h"
#include "valeur_vide.h"

namespace kob {

struct VOILE {
    bool ABSENT = true;
    double HAUTEUR = VALEUR_VIDE;  // height
    double LONGUEURPLOT = VALEUR_VIDE;  // transverse length of the wall block
    kob::EPAISSEUR EPAISSEUR{};  // thicknesses
    double FRUITAVANT = VALEUR_VIDE;  // front batter, percent
    double DENIVELEARRIERE = VALEUR_VIDE;  // level difference at the rear of the base
};

void CHARGER_VOILE(const XML_FILE& fichier, std::string_view nom, VOILE& record,
                   std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_VOILE(const XML_FILE& fichier, std::string_view nom, TABLEAU<VOILE>& LESTYPES,
                        int* ierr = nullptr);

}  // namespace kob
