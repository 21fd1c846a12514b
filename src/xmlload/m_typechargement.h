// Kind of loading.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"

namespace kob {

// Enumeration element: VALEUR holds the accepted word while ABSENT is false.
struct TYPECHARGEMENT {
    bool ABSENT = true;
    std::string VALEUR = std::string(capacite_mot_xml, '\0');
};

// Accepts "VARIABLE", "PERMANENT"; any other text: 11030.
void CHARGER_TYPECHARGEMENT(const XML_FILE& fichier, std::string_view nom, TYPECHARGEMENT& record,
                            std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_TYPECHARGEMENT(const XML_FILE& fichier, std::string_view nom, TABLEAU<TYPECHARGEMENT>& LESTYPES,
                                 int* ierr = nullptr);

}  // namespace kob
