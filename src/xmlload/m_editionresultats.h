// Section "EDITIONRESULTATS": what the calculation notes contain.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"

namespace kob {

struct EDITIONRESULTATS {
    bool ABSENT = true;
    bool SORTIRRAPPELDONNEE = false;
    bool SORTIRPAGEGARDE = false;
    bool SORTIRRESULTATSOLLICITATION = false;
    bool SORTIRRESULTATGLISSEMENT = false;
    bool SORTIRRESULTATRENVERSEMENT = false;
    bool SORTIRRESULTATPOINCONNEMENT = false;
    bool SORTIRRESULTATCULLMAN = false;
    bool SORTIRRESULTATEAU = false;
    bool SORTIRRESULTATCHARGEMENTSEXTERIEURS = false;
    bool SORTIRRESULTATSECTIONS = false;
    bool SORTIRRESULTATRDMELS = false;
    bool SORTIRRESULTATRDMELU = false;
    bool SORTIRRESULTATTHETA = false;
};

void CHARGER_EDITIONRESULTATS(const XML_FILE& fichier, std::string_view nom, EDITIONRESULTATS& record,
                              std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_EDITIONRESULTATS(const XML_FILE& fichier, std::string_view nom, TABLEAU<EDITIONRESULTATS>& LESTYPES,
                                   int* ierr = nullptr);

}  // namespace kob
