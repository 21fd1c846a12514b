// One list of custom combinations.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_combinaison.h"
#include "m_utilitaire_xml.h"

namespace kob {

struct COEFFPONDERATION {
    bool ABSENT = true;
    TABLEAU<kob::COMBINAISON> COMBINAISON{};  // in file order
};

void CHARGER_COEFFPONDERATION(const XML_FILE& fichier, std::string_view nom, COEFFPONDERATION& record,
                              std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_COEFFPONDERATION(const XML_FILE& fichier, std::string_view nom, TABLEAU<COEFFPONDERATION>& LESTYPES,
                                   int* ierr = nullptr);

}  // namespace kob
