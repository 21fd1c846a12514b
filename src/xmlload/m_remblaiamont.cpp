#include "m_remblaiamont.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<REMBLAIAMONT> enfants[] = {
    entier("NUMERO", &REMBLAIAMONT::NUMERO),
    record("TYPECHARGEMENT", &REMBLAIAMONT::TYPECHARGEMENT, CHARGER_TYPECHARGEMENT),
    texte("TITRECHARGEMENT", &REMBLAIAMONT::TITRECHARGEMENT, capacite_titre_xml),
    records("SURCHARGE", &REMBLAIAMONT::SURCHARGE, CHARGER_VECT_SURCHARGE),
};

}  // namespace

void CHARGER_REMBLAIAMONT(const XML_FILE& fichier, std::string_view nom, REMBLAIAMONT& record, std::optional<int> occurrence,
                          int* ierr) {
    charger_element<REMBLAIAMONT>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_REMBLAIAMONT(const XML_FILE& fichier, std::string_view nom, TABLEAU<REMBLAIAMONT>& LESTYPES, int* ierr) {
    charger_vecteur<REMBLAIAMONT>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
