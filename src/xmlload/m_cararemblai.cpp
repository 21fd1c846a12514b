#include "m_cararemblai.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<CARAREMBLAI> enfants[] = {
    reel("PHI", &CARAREMBLAI::PHI),
    reel("GAMMA", &CARAREMBLAI::GAMMA),
    reel("GAMMAP", &CARAREMBLAI::GAMMAP),
    reel("GAMMAD", &CARAREMBLAI::GAMMAD),
    reel("DELTA0", &CARAREMBLAI::DELTA0),
    reel("COEFFICIENTBUTEE", &CARAREMBLAI::COEFFICIENTBUTEE),
    reel("PERMEABILITE", &CARAREMBLAI::PERMEABILITE),
};

}  // namespace

void CHARGER_CARAREMBLAI(const XML_FILE& fichier, std::string_view nom, CARAREMBLAI& record, std::optional<int> occurrence,
                         int* ierr) {
    charger_element<CARAREMBLAI>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_CARAREMBLAI(const XML_FILE& fichier, std::string_view nom, TABLEAU<CARAREMBLAI>& LESTYPES, int* ierr) {
    charger_vecteur<CARAREMBLAI>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
