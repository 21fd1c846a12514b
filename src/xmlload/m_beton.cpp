#include "m_beton.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<BETON> enfants[] = {
    reel("FCK", &BETON::FCK),
    reel("POIDSVOLUMIQUE", &BETON::POIDSVOLUMIQUE),
};

}  // namespace

void CHARGER_BETON(const XML_FILE& fichier, std::string_view nom, BETON& record, std::optional<int> occurrence,
                   int* ierr) {
    charger_element<BETON>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_BETON(const XML_FILE& fichier, std::string_view nom, TABLEAU<BETON>& LESTYPES, int* ierr) {
    charger_vecteur<BETON>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
