// Safety factors under the Eurocodes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"
#include "valeur_vide.h"

namespace kob {

struct COEFFSECURITEEC {
    bool ABSENT = true;
    double GAMMAPOINCONNEMENTRVDELSCARA = VALEUR_VIDE;
    double GAMMAPOINCONNEMENTRVKELSCARA = VALEUR_VIDE;
    double GAMMAEXCENTREMENTELSCARA = VALEUR_VIDE;
    double GAMMAPOINCONNEMENTRVDELUFOND = VALEUR_VIDE;
    double GAMMAPOINCONNEMENTRVDELUACCI = VALEUR_VIDE;
    double GAMMAPOINCONNEMENTRVKELUFOND = VALEUR_VIDE;
    double GAMMAEXCENTREMENTELUFOND = VALEUR_VIDE;
    double GAMMAGLISSEMENTRHELUFOND = VALEUR_VIDE;
    double GAMMAGLISSEMENTRDELUFOND = VALEUR_VIDE;
    double GAMMAGLISSEMENTRHELUACCI = VALEUR_VIDE;
};

void CHARGER_COEFFSECURITEEC(const XML_FILE& fichier, std::string_view nom, COEFFSECURITEEC& record,
                             std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_COEFFSECURITEEC(const XML_FILE& fichier, std::string_view nom, TABLEAU<COEFFSECURITEEC>& LESTYPES,
                                  int* ierr = nullptr);

}  // namespace kob
