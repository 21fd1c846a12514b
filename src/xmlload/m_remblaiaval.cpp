#include "m_remblaiaval.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<REMBLAIAVAL> enfants[] = {
    reel("DENSITE", &REMBLAIAVAL::DENSITE),
};

}  // namespace

void CHARGER_REMBLAIAVAL(const XML_FILE& fichier, std::string_view nom, REMBLAIAVAL& record, std::optional<int> occurrence,
                         int* ierr) {
    charger_element<REMBLAIAVAL>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_REMBLAIAVAL(const XML_FILE& fichier, std::string_view nom, TABLEAU<REMBLAIAVAL>& LESTYPES, int* ierr) {
    charger_vecteur<REMBLAIAVAL>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
