// Surface of the backfill behind the wall.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_segmentremblai.h"
#include "m_utilitaire_xml.h"

namespace kob {

struct GEOMETRIEREMBLAIAMONT {
    bool ABSENT = true;
    TABLEAU<kob::SEGMENTREMBLAI> SEGMENTREMBLAI{};  // in file order
};

void CHARGER_GEOMETRIEREMBLAIAMONT(const XML_FILE& fichier, std::string_view nom, GEOMETRIEREMBLAIAMONT& record,
                                   std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_GEOMETRIEREMBLAIAMONT(const XML_FILE& fichier, std::string_view nom, TABLEAU<GEOMETRIEREMBLAIAMONT>& LESTYPES,
                                        int* ierr = nullptr);

}  // namespace kob
