// Concrete.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"
#include "valeur_vide.h"

namespace kob {

struct BETON {
    bool ABSENT = true;
    double FCK = VALEUR_VIDE;  // characteristic strength
    double POIDSVOLUMIQUE = VALEUR_VIDE;  // unit weight
};

void CHARGER_BETON(const XML_FILE& fichier, std::string_view nom, BETON& record,
                   std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_BETON(const XML_FILE& fichier, std::string_view nom, TABLEAU<BETON>& LESTYPES,
                        int* ierr = nullptr);

}  // namespace kob
