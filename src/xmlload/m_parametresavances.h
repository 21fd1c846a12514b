// Section "PARAMETRESAVANCES": advanced parameters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"
#include "valeur_vide.h"

namespace kob {

struct PARAMETRESAVANCES {
    bool ABSENT = true;
    int NOMBREPOINTSCULLMAN = ENTIER_VIDE;  // calculation points of the thrust method
    double LARGEURIMPACT = VALEUR_VIDE;
    double ABCISSECURVILIGNEIMPACT = VALEUR_VIDE;
    double POIDSVOLUMIQUEEAU = VALEUR_VIDE;
    bool ACIERSCOMPRIMES = false;
    bool FLEXIONCOMPOSEE = false;
    bool FATIGUEFORFAITAIRE = false;
    double FERRAILLAGEPEAU = VALEUR_VIDE;  // cm2 per metre
};

void CHARGER_PARAMETRESAVANCES(const XML_FILE& fichier, std::string_view nom, PARAMETRESAVANCES& record,
                               std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_PARAMETRESAVANCES(const XML_FILE& fichier, std::string_view nom, TABLEAU<PARAMETRESAVANCES>& LESTYPES,
                                    int* ierr = nullptr);

}  // namespace kob
