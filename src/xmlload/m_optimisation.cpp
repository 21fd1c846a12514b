#include "m_optimisation.h"

#include "chargement.h"

namespace kob {
namespace {

constexpr std::string_view mots[] = {"AUCUNE", "SEMELLE", "PATIN", "TALON", "BASE", "FRUIT"};

}  // namespace

void CHARGER_OPTIMISATION(const XML_FILE& fichier, std::string_view nom, OPTIMISATION& record, std::optional<int> occurrence,
                          int* ierr) {
    xml_detail::charger_enumeration(fichier, nom, record, mots, occurrence, ierr);
}

void CHARGER_VECT_OPTIMISATION(const XML_FILE& fichier, std::string_view nom, TABLEAU<OPTIMISATION>& LESTYPES, int* ierr) {
    xml_detail::charger_vecteur_enumeration<OPTIMISATION>(fichier, nom, LESTYPES, CHARGER_OPTIMISATION, ierr);
}

}  // namespace kob
