#include "m_tetevoile.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<TETEVOILE> enfants[] = {
    entier("NUMERO", &TETEVOILE::NUMERO),
    record("TYPECHARGEMENT", &TETEVOILE::TYPECHARGEMENT, CHARGER_TYPECHARGEMENT),
    texte("TITRECHARGEMENT", &TETEVOILE::TITRECHARGEMENT, capacite_titre_xml),
    reel("MOMENT", &TETEVOILE::MOMENT),
    reel("FORCEVERTICALE", &TETEVOILE::FORCEVERTICALE),
    reel("FORCEHORIZONTALE", &TETEVOILE::FORCEHORIZONTALE),
    reel("TANGENTEDIFFUSION", &TETEVOILE::TANGENTEDIFFUSION),
};

}  // namespace

void CHARGER_TETEVOILE(const XML_FILE& fichier, std::string_view nom, TETEVOILE& record, std::optional<int> occurrence,
                       int* ierr) {
    charger_element<TETEVOILE>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_TETEVOILE(const XML_FILE& fichier, std::string_view nom, TABLEAU<TETEVOILE>& LESTYPES, int* ierr) {
    charger_vecteur<TETEVOILE>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
