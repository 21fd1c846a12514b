#include "m_parametresavances.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<PARAMETRESAVANCES> enfants[] = {
    entier("NOMBREPOINTSCULLMAN", &PARAMETRESAVANCES::NOMBREPOINTSCULLMAN),
    reel("LARGEURIMPACT", &PARAMETRESAVANCES::LARGEURIMPACT),
    reel("ABCISSECURVILIGNEIMPACT", &PARAMETRESAVANCES::ABCISSECURVILIGNEIMPACT),
    reel("POIDSVOLUMIQUEEAU", &PARAMETRESAVANCES::POIDSVOLUMIQUEEAU),
    logique("ACIERSCOMPRIMES", &PARAMETRESAVANCES::ACIERSCOMPRIMES),
    logique("FLEXIONCOMPOSEE", &PARAMETRESAVANCES::FLEXIONCOMPOSEE),
    logique("FATIGUEFORFAITAIRE", &PARAMETRESAVANCES::FATIGUEFORFAITAIRE),
    reel("FERRAILLAGEPEAU", &PARAMETRESAVANCES::FERRAILLAGEPEAU),
};

}  // namespace

void CHARGER_PARAMETRESAVANCES(const XML_FILE& fichier, std::string_view nom, PARAMETRESAVANCES& record, std::optional<int> occurrence,
                               int* ierr) {
    charger_element<PARAMETRESAVANCES>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_PARAMETRESAVANCES(const XML_FILE& fichier, std::string_view nom, TABLEAU<PARAMETRESAVANCES>& LESTYPES, int* ierr) {
    charger_vecteur<PARAMETRESAVANCES>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
