// Root "affaire": the eleven sections of one wall calculation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_accueil.h"
#include "m_administratif.h"
#include "m_chargements.h"
#include "m_editionresultats.h"
#include "m_justification.h"
#include "m_kob.h"
#include "m_materiaux.h"
#include "m_parametresavances.h"
#include "m_ponderation.h"
#include "m_seisme.h"
#include "m_sols.h"
#include "m_utilitaire_xml.h"

namespace kob {

struct AFFAIRE {
    bool ABSENT = true;
    kob::ACCUEIL ACCUEIL{};
    kob::ADMINISTRATIF ADMINISTRATIF{};
    kob::KOB KOB{};
    kob::SOLS SOLS{};
    kob::CHARGEMENTS CHARGEMENTS{};
    kob::PONDERATION PONDERATION{};
    kob::MATERIAUX MATERIAUX{};
    kob::JUSTIFICATION JUSTIFICATION{};
    kob::EDITIONRESULTATS EDITIONRESULTATS{};
    kob::SEISME SEISME{};
    kob::PARAMETRESAVANCES PARAMETRESAVANCES{};
};

// Loads a whole data file, the loader's error state and its list of
// unknown elements cleared first.
void CHARGER_AFFAIRE(const XML_FILE& fichier, std::string_view nom, AFFAIRE& record,
                     std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_AFFAIRE(const XML_FILE& fichier, std::string_view nom, TABLEAU<AFFAIRE>& LESTYPES,
                          int* ierr = nullptr);

}  // namespace kob
