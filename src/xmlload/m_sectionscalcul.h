// Ordinates of extra calculation sections, in file order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"

namespace kob {

struct SECTIONSCALCUL {
    bool ABSENT = true;
    TABLEAU<double> ORDONNEE{};
};

void CHARGER_SECTIONSCALCUL(const XML_FILE& fichier, std::string_view nom, SECTIONSCALCUL& record,
                            std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_SECTIONSCALCUL(const XML_FILE& fichier, std::string_view nom, TABLEAU<SECTIONSCALCUL>& LESTYPES,
                                 int* ierr = nullptr);

}  // namespace kob
