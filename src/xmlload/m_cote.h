// A pair of levels, type of "COTETERRE" and "COTEEAU" (m).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"
#include "valeur_vide.h"

namespace kob {

struct COTE {
    bool ABSENT = true;
    double AVAL = VALEUR_VIDE;  // in front of the wall
    double AMONT = VALEUR_VIDE;  // behind the wall
};

void CHARGER_COTE(const XML_FILE& fichier, std::string_view nom, COTE& record,
                  std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_COTE(const XML_FILE& fichier, std::string_view nom, TABLEAU<COTE>& LESTYPES,
                       int* ierr = nullptr);

}  // namespace kob
