// Kind of foundation soil.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"

namespace kob {

// Enumeration element: VALEUR holds the accepted word while ABSENT is false.
struct TYPESOLFONDATION {
    bool ABSENT = true;
    std::string VALEUR = std::string(capacite_mot_xml, '\0');
};

// Accepts "SOL_FROTTANT", "SOL_COHERENT", "SOL_COHERENT_FROTTANT"; any other text: 11030.
void CHARGER_TYPESOLFONDATION(const XML_FILE& fichier, std::string_view nom, TYPESOLFONDATION& record,
                              std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_TYPESOLFONDATION(const XML_FILE& fichier, std::string_view nom, TABLEAU<TYPESOLFONDATION>& LESTYPES,
                                   int* ierr = nullptr);

}  // namespace kob
