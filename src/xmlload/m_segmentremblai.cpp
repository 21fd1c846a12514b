#include "m_segmentremblai.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<SEGMENTREMBLAI> enfants[] = {
    reel("LONGUEUR", &SEGMENTREMBLAI::LONGUEUR),
    reel("HAUTEUR", &SEGMENTREMBLAI::HAUTEUR),
};

}  // namespace

void CHARGER_SEGMENTREMBLAI(const XML_FILE& fichier, std::string_view nom, SEGMENTREMBLAI& record, std::optional<int> occurrence,
                            int* ierr) {
    charger_element<SEGMENTREMBLAI>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_SEGMENTREMBLAI(const XML_FILE& fichier, std::string_view nom, TABLEAU<SEGMENTREMBLAI>& LESTYPES, int* ierr) {
    charger_vecteur<SEGMENTREMBLAI>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
