// One straight segment of the backfill surface (m).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"
#include "valeur_vide.h"

namespace kob {

struct SEGMENTREMBLAI {
    bool ABSENT = true;
    double LONGUEUR = VALEUR_VIDE;  // horizontal projection
    double HAUTEUR = VALEUR_VIDE;  // vertical projection
};

void CHARGER_SEGMENTREMBLAI(const XML_FILE& fichier, std::string_view nom, SEGMENTREMBLAI& record,
                            std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_SEGMENTREMBLAI(const XML_FILE& fichier, std::string_view nom, TABLEAU<SEGMENTREMBLAI>& LESTYPES,
                                 int* ierr = nullptr);

}  // namespace kob
