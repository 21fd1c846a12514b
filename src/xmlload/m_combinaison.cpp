#include "m_combinaison.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<COMBINAISON> enfants[] = {
    entier("NUMERO", &COMBINAISON::NUMERO),
    record("TYPECOMBINAISON", &COMBINAISON::TYPECOMBINAISON, CHARGER_TYPECOMBINAISON),
    texte("TITRE", &COMBINAISON::TITRE, capacite_titre_xml),
    reel("GAMMAS3", &COMBINAISON::GAMMAS3),
    reel("GAMMAPOIDSKOB", &COMBINAISON::GAMMAPOIDSKOB),
    reel("GAMMAPOIDSTERRE", &COMBINAISON::GAMMAPOIDSTERRE),
    reel("GAMMAPOUSSEETERRE", &COMBINAISON::GAMMAPOUSSEETERRE),
    reel("GAMMAEAU", &COMBINAISON::GAMMAEAU),
    reel("GAMMACHARGEAVAL", &COMBINAISON::GAMMACHARGEAVAL),
    reels("GAMMACHARGEMENTREMBLAIAMONT", &COMBINAISON::GAMMACHARGEMENTREMBLAIAMONT),
    reels("GAMMACHARGEMENTTETEVOILE", &COMBINAISON::GAMMACHARGEMENTTETEVOILE),
};

}  // namespace

void CHARGER_COMBINAISON(const XML_FILE& fichier, std::string_view nom, COMBINAISON& record, std::optional<int> occurrence,
                         int* ierr) {
    charger_element<COMBINAISON>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_COMBINAISON(const XML_FILE& fichier, std::string_view nom, TABLEAU<COMBINAISON>& LESTYPES, int* ierr) {
    charger_vecteur<COMBINAISON>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
