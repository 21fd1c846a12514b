// Uniform surcharge on the ground in front of the wall.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"
#include "valeur_vide.h"

namespace kob {

struct REMBLAIAVAL {
    bool ABSENT = true;
    double DENSITE = VALEUR_VIDE;  // per unit area
};

void CHARGER_REMBLAIAVAL(const XML_FILE& fichier, std::string_view nom, REMBLAIAVAL& record,
                         std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_REMBLAIAVAL(const XML_FILE& fichier, std::string_view nom, TABLEAU<REMBLAIAVAL>& LESTYPES,
                              int* ierr = nullptr);

}  // namespace kob
