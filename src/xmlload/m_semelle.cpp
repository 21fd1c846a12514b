#include "m_semelle.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<SEMELLE> enfants[] = {
    record("LONGUEUR", &SEMELLE::LONGUEUR, CHARGER_LONGUEUR),
    record("HAUTEUR", &SEMELLE::HAUTEUR, CHARGER_HAUTEUR),
};

}  // namespace

void CHARGER_SEMELLE(const XML_FILE& fichier, std::string_view nom, SEMELLE& record, std::optional<int> occurrence,
                     int* ierr) {
    charger_element<SEMELLE>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_SEMELLE(const XML_FILE& fichier, std::string_view nom, TABLEAU<SEMELLE>& LESTYPES, int* ierr) {
    charger_vecteur<SEMELLE>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
