#include "m_materiaux.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<MATERIAUX> enfants[] = {
    record("BETON", &MATERIAUX::BETON, CHARGER_BETON),
    record("ACIERPASSIF", &MATERIAUX::ACIERPASSIF, CHARGER_ACIERPASSIF),
};

}  // namespace

void CHARGER_MATERIAUX(const XML_FILE& fichier, std::string_view nom, MATERIAUX& record, std::optional<int> occurrence,
                       int* ierr) {
    charger_element<MATERIAUX>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_MATERIAUX(const XML_FILE& fichier, std::string_view nom, TABLEAU<MATERIAUX>& LESTYPES, int* ierr) {
    charger_vecteur<MATERIAUX>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
