#include "m_justification.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<JUSTIFICATION> enfants[] = {
    record("REGLEMENT", &JUSTIFICATION::REGLEMENT, CHARGER_REGLEMENT),
    record("COEFFSECURITEFR", &JUSTIFICATION::COEFFSECURITEFR, CHARGER_COEFFSECURITEFR),
    record("COEFFSECURITEEC", &JUSTIFICATION::COEFFSECURITEEC, CHARGER_COEFFSECURITEEC),
};

}  // namespace

void CHARGER_JUSTIFICATION(const XML_FILE& fichier, std::string_view nom, JUSTIFICATION& record, std::optional<int> occurrence,
                           int* ierr) {
    charger_element<JUSTIFICATION>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_JUSTIFICATION(const XML_FILE& fichier, std::string_view nom, TABLEAU<JUSTIFICATION>& LESTYPES, int* ierr) {
    charger_vecteur<JUSTIFICATION>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
