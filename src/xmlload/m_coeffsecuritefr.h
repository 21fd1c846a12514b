// Safety factors under the French rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"
#include "valeur_vide.h"

namespace kob {

struct COEFFSECURITEFR {
    bool ABSENT = true;
    double GAMMAPOINCONNEMENTVELSCARA = VALEUR_VIDE;
    double GAMMAPOINCONNEMENTHELSCARA = VALEUR_VIDE;
    double RHODECOMPRESSIONELSQPERM = VALEUR_VIDE;
    double RHODECOMPRESSIONELSCARA = VALEUR_VIDE;
    double GAMMAPOINCONNEMENTVELUFOND = VALEUR_VIDE;
    double GAMMAPOINCONNEMENTHELUFOND = VALEUR_VIDE;
    double GAMMAGLISSEMENT1ELUFOND = VALEUR_VIDE;
    double GAMMAGLISSEMENT2ELUFOND = VALEUR_VIDE;
    double RHORENVERSEMENTELUFOND = VALEUR_VIDE;
};

void CHARGER_COEFFSECURITEFR(const XML_FILE& fichier, std::string_view nom, COEFFSECURITEFR& record,
                             std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_COEFFSECURITEFR(const XML_FILE& fichier, std::string_view nom, TABLEAU<COEFFSECURITEFR>& LESTYPES,
                                  int* ierr = nullptr);

}  // namespace kob
