// One loading on the backfill behind the wall.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_surcharge.h"
#include "m_typechargement.h"
#include "m_utilitaire_xml.h"

namespace kob {

struct REMBLAIAMONT {
    bool ABSENT = true;
    int NUMERO = ENTIER_VIDE;
    kob::TYPECHARGEMENT TYPECHARGEMENT{};
    std::string TITRECHARGEMENT{};  // at most 500 characters
    TABLEAU<kob::SURCHARGE> SURCHARGE{};  // strip surcharges of this loading
};

void CHARGER_REMBLAIAMONT(const XML_FILE& fichier, std::string_view nom, REMBLAIAMONT& record,
                          std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_REMBLAIAMONT(const XML_FILE& fichier, std::string_view nom, TABLEAU<REMBLAIAMONT>& LESTYPES,
                               int* ierr = nullptr);

}  // namespace kob
