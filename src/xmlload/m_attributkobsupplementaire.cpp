#include "m_attributkobsupplementaire.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<ATTRIBUTKOBSUPPLEMENTAIRE> enfants[] = {
    reel("HAUTEUR", &ATTRIBUTKOBSUPPLEMENTAIRE::HAUTEUR),
    reel("LARGEUR", &ATTRIBUTKOBSUPPLEMENTAIRE::LARGEUR),
};

}  // namespace

void CHARGER_ATTRIBUTKOBSUPPLEMENTAIRE(const XML_FILE& fichier, std::string_view nom, ATTRIBUTKOBSUPPLEMENTAIRE& record, std::optional<int> occurrence,
                                       int* ierr) {
    charger_element<ATTRIBUTKOBSUPPLEMENTAIRE>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_ATTRIBUTKOBSUPPLEMENTAIRE(const XML_FILE& fichier, std::string_view nom, TABLEAU<ATTRIBUTKOBSUPPLEMENTAIRE>& LESTYPES, int* ierr) {
    charger_vecteur<ATTRIBUTKOBSUPPLEMENTAIRE>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
