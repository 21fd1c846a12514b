// Wall type: a T-wall or a gravity wall.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"

namespace kob {

// Enumeration element: VALEUR holds the accepted word while ABSENT is false.
struct TYPEPROGRAMME {
    bool ABSENT = true;
    std::string VALEUR = std::string(capacite_mot_xml, '\0');
};

// Accepts "KOB_TE", "KOB_POIDS"; any other text: 11030.
void CHARGER_TYPEPROGRAMME(const XML_FILE& fichier, std::string_view nom, TYPEPROGRAMME& record,
                           std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_TYPEPROGRAMME(const XML_FILE& fichier, std::string_view nom, TABLEAU<TYPEPROGRAMME>& LESTYPES,
                                int* ierr = nullptr);

}  // namespace kob
