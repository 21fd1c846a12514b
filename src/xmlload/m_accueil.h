// Section "ACCUEIL": the general choices of the calculation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_optimisation.h"
#include "m_reglement.h"
#include "m_situationcalcul.h"
#include "m_systemeunite.h"
#include "m_typeprogramme.h"
#include "m_utilitaire_xml.h"

namespace kob {

struct ACCUEIL {
    bool ABSENT = true;
    kob::TYPEPROGRAMME TYPEPROGRAMME{};
    kob::SYSTEMEUNITE SYSTEMEUNITE{};
    kob::SITUATIONCALCUL SITUATIONCALCUL{};
    kob::OPTIMISATION OPTIMISATION{};
    kob::REGLEMENT REGLEMENT{};
};

void CHARGER_ACCUEIL(const XML_FILE& fichier, std::string_view nom, ACCUEIL& record,
                     std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_ACCUEIL(const XML_FILE& fichier, std::string_view nom, TABLEAU<ACCUEIL>& LESTYPES,
                          int* ierr = nullptr);

}  // namespace kob
