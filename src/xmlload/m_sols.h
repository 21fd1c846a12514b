// Section "SOLS": ground and water levels, backfill surface and soils.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_carafondation.h"
#include "m_cararemblai.h"
#include "m_cote.h"
#include "m_geometrieremblaiamont.h"
#include "m_utilitaire_xml.h"

namespace kob {

struct SOLS {
    bool ABSENT = true;
    kob::COTE COTETERRE{};  // ground levels
    kob::COTE COTEEAU{};  // water levels
    kob::GEOMETRIEREMBLAIAMONT GEOMETRIEREMBLAIAMONT{};  // surface of the backfill behind the wall
    kob::CARAFONDATION CARAFONDATION{};  // foundation soil
    kob::CARAREMBLAI CARAREMBLAIS{};  // backfill soil
};

void CHARGER_SOLS(const XML_FILE& fichier, std::string_view nom, SOLS& record,
                  std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_SOLS(const XML_FILE& fichier, std::string_view nom, TABLEAU<SOLS>& LESTYPES,
                       int* ierr = nullptr);

}  // namespace kob
