#include "m_geometrieremblaiamont.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<GEOMETRIEREMBLAIAMONT> enfants[] = {
    records("SEGMENTREMBLAI", &GEOMETRIEREMBLAIAMONT::SEGMENTREMBLAI, CHARGER_VECT_SEGMENTREMBLAI),
};

}  // namespace

void CHARGER_GEOMETRIEREMBLAIAMONT(const XML_FILE& fichier, std::string_view nom, GEOMETRIEREMBLAIAMONT& record, std::optional<int> occurrence,
                                   int* ierr) {
    charger_element<GEOMETRIEREMBLAIAMONT>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_GEOMETRIEREMBLAIAMONT(const XML_FILE& fichier, std::string_view nom, TABLEAU<GEOMETRIEREMBLAIAMONT>& LESTYPES, int* ierr) {
    charger_vecteur<GEOMETRIEREMBLAIAMONT>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
