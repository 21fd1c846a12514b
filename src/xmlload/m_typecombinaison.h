// Limit state and kind of a combination.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"

namespace kob {

// Enumeration element: VALEUR holds the accepted word while ABSENT is false.
struct TYPECOMBINAISON {
    bool ABSENT = true;
    std::string VALEUR = std::string(capacite_mot_xml, '\0');
};

// Accepts "CARACTERISTIQUE", "FREQUENTE", "QUASI-PERMANENT", "FONDAMENTALE", "ACCIDENTELLE"; any other text: 11030.
void CHARGER_TYPECOMBINAISON(const XML_FILE& fichier, std::string_view nom, TYPECOMBINAISON& record,
                             std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_TYPECOMBINAISON(const XML_FILE& fichier, std::string_view nom, TABLEAU<TYPECOMBINAISON>& LESTYPES,
                                  int* ierr = nullptr);

}  // namespace kob
