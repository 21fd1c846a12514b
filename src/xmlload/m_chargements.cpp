#include "m_chargements.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<CHARGEMENTS> enfants[] = {
    records("REMBLAIAMONT", &CHARGEMENTS::REMBLAIAMONT, CHARGER_VECT_REMBLAIAMONT),
    record("REMBLAIAVAL", &CHARGEMENTS::REMBLAIAVAL, CHARGER_REMBLAIAVAL),
    records("TETEVOILE", &CHARGEMENTS::TETEVOILE, CHARGER_VECT_TETEVOILE),
};

}  // namespace

void CHARGER_CHARGEMENTS(const XML_FILE& fichier, std::string_view nom, CHARGEMENTS& record, std::optional<int> occurrence,
                         int* ierr) {
    charger_element<CHARGEMENTS>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_CHARGEMENTS(const XML_FILE& fichier, std::string_view nom, TABLEAU<CHARGEMENTS>& LESTYPES, int* ierr) {
    charger_vecteur<CHARGEMENTS>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
