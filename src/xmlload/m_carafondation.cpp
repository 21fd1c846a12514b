#include "m_carafondation.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<CARAFONDATION> enfants[] = {
    record("TYPESOLFONDATION", &CARAFONDATION::TYPESOLFONDATION, CHARGER_TYPESOLFONDATION),
    reel("PHI", &CARAFONDATION::PHI),
    reel("COHESION", &CARAFONDATION::COHESION),
    reel("COHESION_NON_DRAINEE", &CARAFONDATION::COHESION_NON_DRAINEE),
    reel("TAU_CYCLIQUE_NON_DRAINEE", &CARAFONDATION::TAU_CYCLIQUE_NON_DRAINEE),
    reel("CONTRAINTERUPTURE", &CARAFONDATION::CONTRAINTERUPTURE),
    reel("GAMMA_RD", &CARAFONDATION::GAMMA_RD),
    reel("GAMMA_FONDATION", &CARAFONDATION::GAMMA_FONDATION),
    record("TYPEFONDATION", &CARAFONDATION::TYPEFONDATION, CHARGER_TYPEFONDATION),
};

}  // namespace

void CHARGER_CARAFONDATION(const XML_FILE& fichier, std::string_view nom, CARAFONDATION& record, std::optional<int> occurrence,
                           int* ierr) {
    charger_element<CARAFONDATION>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_CARAFONDATION(const XML_FILE& fichier, std::string_view nom, TABLEAU<CARAFONDATION>& LESTYPES, int* ierr) {
    charger_vecteur<CARAFONDATION>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
