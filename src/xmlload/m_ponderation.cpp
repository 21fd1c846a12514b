#include "m_ponderation.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<PONDERATION> enfants[] = {
    record("REGLEMENT", &PONDERATION::REGLEMENT, CHARGER_REGLEMENT),
    record("ELS", &PONDERATION::ELS, CHARGER_COEFFPONDERATION),
    record("ELU", &PONDERATION::ELU, CHARGER_COEFFPONDERATION),
    logique("ISPERSONNALISE", &PONDERATION::ISPERSONNALISE),
    record("ELUSISMIQUE", &PONDERATION::ELUSISMIQUE, CHARGER_COEFFPONDERATION),
};

}  // namespace

void CHARGER_PONDERATION(const XML_FILE& fichier, std::string_view nom, PONDERATION& record, std::optional<int> occurrence,
                         int* ierr) {
    charger_element<PONDERATION>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_PONDERATION(const XML_FILE& fichier, std::string_view nom, TABLEAU<PONDERATION>& LESTYPES, int* ierr) {
    charger_vecteur<PONDERATION>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
