#include "m_hauteur.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<HAUTEUR> enfants[] = {
    reel("SOUSVOILE", &HAUTEUR::SOUSVOILE),
    reel("AVANTPATIN", &HAUTEUR::AVANTPATIN),
    reel("ARRIERETALON", &HAUTEUR::ARRIERETALON),
};

}  // namespace

void CHARGER_HAUTEUR(const XML_FILE& fichier, std::string_view nom, HAUTEUR& record, std::optional<int> occurrence,
                     int* ierr) {
    charger_element<HAUTEUR>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_HAUTEUR(const XML_FILE& fichier, std::string_view nom, TABLEAU<HAUTEUR>& LESTYPES, int* ierr) {
    charger_vecteur<HAUTEUR>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
