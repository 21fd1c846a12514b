#include "m_coeffponderation.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<COEFFPONDERATION> enfants[] = {
    records("COMBINAISON", &COEFFPONDERATION::COMBINAISON, CHARGER_VECT_COMBINAISON),
};

}  // namespace

void CHARGER_COEFFPONDERATION(const XML_FILE& fichier, std::string_view nom, COEFFPONDERATION& record, std::optional<int> occurrence,
                              int* ierr) {
    charger_element<COEFFPONDERATION>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_COEFFPONDERATION(const XML_FILE& fichier, std::string_view nom, TABLEAU<COEFFPONDERATION>& LESTYPES, int* ierr) {
    charger_vecteur<COEFFPONDERATION>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
