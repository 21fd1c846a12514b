#include "m_epaisseur.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<EPAISSEUR> enfants[] = {
    reel("HAUT", &EPAISSEUR::HAUT),
    reel("BAS", &EPAISSEUR::BAS),
};

}  // namespace

void CHARGER_EPAISSEUR(const XML_FILE& fichier, std::string_view nom, EPAISSEUR& record, std::optional<int> occurrence,
                       int* ierr) {
    charger_element<EPAISSEUR>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_EPAISSEUR(const XML_FILE& fichier, std::string_view nom, TABLEAU<EPAISSEUR>& LESTYPES, int* ierr) {
    charger_vecteur<EPAISSEUR>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
