// One loading at the head of the stem.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_typechargement.h"
#include "m_utilitaire_xml.h"
#include "valeur_vide.h"

namespace kob {

struct TETEVOILE {
    bool ABSENT = true;
    int NUMERO = ENTIER_VIDE;
    kob::TYPECHARGEMENT TYPECHARGEMENT{};
    std::string TITRECHARGEMENT{};  // at most 500 characters
    double MOMENT = VALEUR_VIDE;
    double FORCEVERTICALE = VALEUR_VIDE;
    double FORCEHORIZONTALE = VALEUR_VIDE;
    double TANGENTEDIFFUSION = VALEUR_VIDE;  // tangent of the spreading angle in the stem
};

void CHARGER_TETEVOILE(const XML_FILE& fichier, std::string_view nom, TETEVOILE& record,
                       std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_TETEVOILE(const XML_FILE& fichier, std::string_view nom, TABLEAU<TETEVOILE>& LESTYPES,
                            int* ierr = nullptr);

}  // namespace kob
