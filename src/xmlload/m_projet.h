// Project texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"

namespace kob {

struct PROJET {
    bool ABSENT = true;
    std::string TITRE{};  // title of the structure, at most 500 characters
    std::string MAITREOEUVRE{};  // designer, at most 500 characters
    std::string MAITREOUVRAGE{};  // owner, at most 500 characters
};

void CHARGER_PROJET(const XML_FILE& fichier, std::string_view nom, PROJET& record,
                    std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_PROJET(const XML_FILE& fichier, std::string_view nom, TABLEAU<PROJET>& LESTYPES,
                         int* ierr = nullptr);

}  // namespace kob
