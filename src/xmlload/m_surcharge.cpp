#include "m_surcharge.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<SURCHARGE> enfants[] = {
    entier("NUMERO", &SURCHARGE::NUMERO),
    reel("ABSCISSEDEBUT", &SURCHARGE::ABSCISSEDEBUT),
    reel("ABSCISSEFIN", &SURCHARGE::ABSCISSEFIN),
    reel("DENSITE", &SURCHARGE::DENSITE),
    reel("INCLINAISON", &SURCHARGE::INCLINAISON),
};

}  // namespace

void CHARGER_SURCHARGE(const XML_FILE& fichier, std::string_view nom, SURCHARGE& record, std::optional<int> occurrence,
                       int* ierr) {
    charger_element<SURCHARGE>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_SURCHARGE(const XML_FILE& fichier, std::string_view nom, TABLEAU<SURCHARGE>& LESTYPES, int* ierr) {
    charger_vecteur<SURCHARGE>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
