#include "m_sols.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<SOLS> enfants[] = {
    record("COTETERRE", &SOLS::COTETERRE, CHARGER_COTE),
    record("COTEEAU", &SOLS::COTEEAU, CHARGER_COTE),
    record("GEOMETRIEREMBLAIAMONT", &SOLS::GEOMETRIEREMBLAIAMONT, CHARGER_GEOMETRIEREMBLAIAMONT),
    record("CARAFONDATION", &SOLS::CARAFONDATION, CHARGER_CARAFONDATION),
    record("CARAREMBLAIS", &SOLS::CARAREMBLAIS, CHARGER_CARAREMBLAI),
};

}  // namespace

void CHARGER_SOLS(const XML_FILE& fichier, std::string_view nom, SOLS& record, std::optional<int> occurrence,
                  int* ierr) {
    charger_element<SOLS>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_SOLS(const XML_FILE& fichier, std::string_view nom, TABLEAU<SOLS>& LESTYPES, int* ierr) {
    charger_vecteur<SOLS>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
