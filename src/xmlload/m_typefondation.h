// Kind of foundation: cast in place or precast.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"

namespace kob {

// Enumeration element: VALEUR holds the accepted word while ABSENT is false.
struct TYPEFONDATION {
    bool ABSENT = true;
    std::string VALEUR = std::string(capacite_mot_xml, '\0');
};

// Accepts "FOND_COULEE_PLACE", "FOND_PREFA"; any other text: 11030.
void CHARGER_TYPEFONDATION(const XML_FILE& fichier, std::string_view nom, TYPEFONDATION& record,
                           std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_TYPEFONDATION(const XML_FILE& fichier, std::string_view nom, TABLEAU<TYPEFONDATION>& LESTYPES,
                                int* ierr = nullptr);

}  // namespace kob
