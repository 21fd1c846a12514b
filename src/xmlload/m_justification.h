// Section "JUSTIFICATION": rules and safety factors of the stability checks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_coeffsecuriteec.h"
#include "m_coeffsecuritefr.h"
#include "m_reglement.h"
#include "m_utilitaire_xml.h"

namespace kob {

struct JUSTIFICATION {
    bool ABSENT = true;
    kob::REGLEMENT REGLEMENT{};
    kob::COEFFSECURITEFR COEFFSECURITEFR{};
    kob::COEFFSECURITEEC COEFFSECURITEEC{};
};

void CHARGER_JUSTIFICATION(const XML_FILE& fichier, std::string_view nom, JUSTIFICATION& record,
                           std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_JUSTIFICATION(const XML_FILE& fichier, std::string_view nom, TABLEAU<JUSTIFICATION>& LESTYPES,
                                int* ierr = nullptr);

}  // namespace kob
