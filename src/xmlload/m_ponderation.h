// Section "PONDERATION": generated or custom load combinations.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_coeffponderation.h"
#include "m_reglement.h"
#include "m_utilitaire_xml.h"

namespace kob {

struct PONDERATION {
    bool ABSENT = true;
    kob::REGLEMENT REGLEMENT{};
    kob::COEFFPONDERATION ELS{};  // serviceability
    kob::COEFFPONDERATION ELU{};  // ultimate
    bool ISPERSONNALISE = false;  // the custom lists apply
    kob::COEFFPONDERATION ELUSISMIQUE{};  // seismic ultimate
};

void CHARGER_PONDERATION(const XML_FILE& fichier, std::string_view nom, PONDERATION& record,
                         std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_PONDERATION(const XML_FILE& fichier, std::string_view nom, TABLEAU<PONDERATION>& LESTYPES,
                              int* ierr = nullptr);

}  // namespace kob
