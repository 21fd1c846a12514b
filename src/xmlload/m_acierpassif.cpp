#include "m_acierpassif.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<ACIERPASSIF> enfants[] = {
    reel("FYK", &ACIERPASSIF::FYK),
    reel("ENROBAGE", &ACIERPASSIF::ENROBAGE),
    reel("DIAMETREARMATURE", &ACIERPASSIF::DIAMETREARMATURE),
    reel("CRITEREFATIGUE", &ACIERPASSIF::CRITEREFATIGUE),
    reel("OUVERTUREFISSURE", &ACIERPASSIF::OUVERTUREFISSURE),
};

}  // namespace

void CHARGER_ACIERPASSIF(const XML_FILE& fichier, std::string_view nom, ACIERPASSIF& record, std::optional<int> occurrence,
                         int* ierr) {
    charger_element<ACIERPASSIF>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_ACIERPASSIF(const XML_FILE& fichier, std::string_view nom, TABLEAU<ACIERPASSIF>& LESTYPES, int* ierr) {
    charger_vecteur<ACIERPASSIF>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
