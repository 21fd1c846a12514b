// Section "CHARGEMENTS": the external loads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_remblaiamont.h"
#include "m_remblaiaval.h"
#include "m_tetevoile.h"
#include "m_utilitaire_xml.h"

namespace kob {

struct CHARGEMENTS {
    bool ABSENT = true;
    TABLEAU<kob::REMBLAIAMONT> REMBLAIAMONT{};  // loadings on the backfill behind the wall
    kob::REMBLAIAVAL REMBLAIAVAL{};  // surcharge in front of the wall
    TABLEAU<kob::TETEVOILE> TETEVOILE{};  // loadings at the head of the stem
};

void CHARGER_CHARGEMENTS(const XML_FILE& fichier, std::string_view nom, CHARGEMENTS& record,
                         std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_CHARGEMENTS(const XML_FILE& fichier, std::string_view nom, TABLEAU<CHARGEMENTS>& LESTYPES,
                              int* ierr = nullptr);

}  // namespace kob
