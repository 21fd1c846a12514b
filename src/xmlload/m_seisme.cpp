#include "m_seisme.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<SEISME> enfants[] = {
    logique("SEISME", &SEISME::SEISME),
    reel("COEFFICIENTSISMIQUEHORIZONTAL", &SEISME::COEFFICIENTSISMIQUEHORIZONTAL),
    reel("COEFFICIENTSISMIQUEVERTICAL", &SEISME::COEFFICIENTSISMIQUEVERTICAL),
    reel("ACCELERATIONCALCUL", &SEISME::ACCELERATIONCALCUL),
    reel("PARAMETRESOL", &SEISME::PARAMETRESOL),
    reel("N_MAX", &SEISME::N_MAX),
    logique("ANNEXE_F", &SEISME::ANNEXE_F),
};

}  // namespace

void CHARGER_SEISME(const XML_FILE& fichier, std::string_view nom, SEISME& record, std::optional<int> occurrence,
                    int* ierr) {
    charger_element<SEISME>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_SEISME(const XML_FILE& fichier, std::string_view nom, TABLEAU<SEISME>& LESTYPES, int* ierr) {
    charger_vecteur<SEISME>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
