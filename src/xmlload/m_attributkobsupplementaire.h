// Type of "BECHE" (shear key) and "POINTINTERMEDIAIRE" (intermediate base point).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "m_utilitaire_xml.h"
#include "valeur_vide.h"

namespace kob {

struct ATTRIBUTKOBSUPPLEMENTAIRE {
    bool ABSENT = true;
    double HAUTEUR = VALEUR_VIDE;  // height
    double LARGEUR = VALEUR_VIDE;  // length of the key, abscissa of the point
};

void CHARGER_ATTRIBUTKOBSUPPLEMENTAIRE(const XML_FILE& fichier, std::string_view nom, ATTRIBUTKOBSUPPLEMENTAIRE& record,
                                       std::optional<int> occurrence = std::nullopt, int* ierr = nullptr);
void CHARGER_VECT_ATTRIBUTKOBSUPPLEMENTAIRE(const XML_FILE& fichier, std::string_view nom, TABLEAU<ATTRIBUTKOBSUPPLEMENTAIRE>& LESTYPES,
                                            int* ierr = nullptr);

}  // namespace kob
