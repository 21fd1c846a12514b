// Section "ADMINISTRATIF": the texts that identify the calculation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_programme.h"
#include "m_projet.h"
#include "m_utilisateur.h"
#include "m_utilitaire_xml.h"

namespace kob {

struct ADMINISTRATIF {
    bool ABSENT = true;
    kob::PROGRAMME PROGRAMME{};
    kob::UTILISATEUR UTILISATEUR{};
    kob::PROJET PROJET{};
};

void CHARGER_ADMINISTRATIF(const XML_FILE& fichier, std::string_view nom, ADMINISTRATIF& record,
                           std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_ADMINISTRATIF(const XML_FILE& fichier, std::string_view nom, TABLEAU<ADMINISTRATIF>& LESTYPES,
                                int* ierr = nullptr);

}  // namespace kob
