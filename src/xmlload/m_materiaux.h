// Section "MATERIAUX": concrete and passive steel.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_acierpassif.h"
#include "m_beton.h"
#include "m_utilitaire_xml.h"

namespace kob {

struct MATERIAUX {
    bool ABSENT = true;
    kob::BETON BETON{};
    kob::ACIERPASSIF ACIERPASSIF{};
};

void CHARGER_MATERIAUX(const XML_FILE& fichier, std::string_view nom, MATERIAUX& record,
                       std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_MATERIAUX(const XML_FILE& fichier, std::string_view nom, TABLEAU<MATERIAUX>& LESTYPES,
                            int* ierr = nullptr);

}  // namespace kob
