#include "m_voile.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<VOILE> enfants[] = {
    reel("HAUTEUR", &VOILE::HAUTEUR),
    reel("LONGUEURPLOT", &VOILE::LONGUEURPLOT),
    record("EPAISSEUR", &VOILE::EPAISSEUR, CHARGER_EPAISSEUR),
    reel("FRUITAVANT", &VOILE::FRUITAVANT),
    reel("DENIVELEARRIERE", &VOILE::DENIVELEARRIERE),
};

}  // namespace

void CHARGER_VOILE(const XML_FILE& fichier, std::string_view nom, VOILE& record, std::optional<int> occurrence,
                   int* ierr) {
    charger_element<VOILE>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_VOILE(const XML_FILE& fichier, std::string_view nom, TABLEAU<VOILE>& LESTYPES, int* ierr) {
    charger_vecteur<VOILE>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
