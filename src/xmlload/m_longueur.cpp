#include "m_longueur.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<LONGUEUR> enfants[] = {
    reel("PATIN", &LONGUEUR::PATIN),
    reel("TALON", &LONGUEUR::TALON),
};

}  // namespace

void CHARGER_LONGUEUR(const XML_FILE& fichier, std::string_view nom, LONGUEUR& record, std::optional<int> occurrence,
                      int* ierr) {
    charger_element<LONGUEUR>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_LONGUEUR(const XML_FILE& fichier, std::string_view nom, TABLEAU<LONGUEUR>& LESTYPES, int* ierr) {
    charger_vecteur<LONGUEUR>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
