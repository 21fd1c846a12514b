#include "m_cote.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<COTE> enfants[] = {
    reel("AVAL", &COTE::AVAL),
    reel("AMONT", &COTE::AMONT),
};

}  // namespace

void CHARGER_COTE(const XML_FILE& fichier, std::string_view nom, COTE& record, std::optional<int> occurrence,
                  int* ierr) {
    charger_element<COTE>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_COTE(const XML_FILE& fichier, std::string_view nom, TABLEAU<COTE>& LESTYPES, int* ierr) {
    charger_vecteur<COTE>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
