// User texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"

namespace kob {

struct UTILISATEUR {
    bool ABSENT = true;
    std::string SOCIETE{};  // at most 500 characters
    std::string RESPONSABLE{};  // at most 500 characters
};

void CHARGER_UTILISATEUR(const XML_FILE& fichier, std::string_view nom, UTILISATEUR& record,
                         std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_UTILISATEUR(const XML_FILE& fichier, std::string_view nom, TABLEAU<UTILISATEUR>& LESTYPES,
                              int* ierr = nullptr);

}  // namespace kob
