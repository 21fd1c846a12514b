// The footing of a T-wall.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_hauteur.h"
#include "m_longueur.h"
#include "m_utilitaire_xml.h"

namespace kob {

struct SEMELLE {
    bool ABSENT = true;
    kob::LONGUEUR LONGUEUR{};
    kob::HAUTEUR HAUTEUR{};
};

void CHARGER_SEMELLE(const XML_FILE& fichier, std::string_view nom, SEMELLE& record,
                     std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_SEMELLE(const XML_FILE& fichier, std::string_view nom, TABLEAU<SEMELLE>& LESTYPES,
                          int* ierr = nullptr);

}  // namespace kob
