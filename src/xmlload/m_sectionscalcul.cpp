#include "m_sectionscalcul.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<SECTIONSCALCUL> enfants[] = {
    reels("ORDONNEE", &SECTIONSCALCUL::ORDONNEE),
};

}  // namespace

void CHARGER_SECTIONSCALCUL(const XML_FILE& fichier, std::string_view nom, SECTIONSCALCUL& record, std::optional<int> occurrence,
                            int* ierr) {
    charger_element<SECTIONSCALCUL>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_SECTIONSCALCUL(const XML_FILE& fichier, std::string_view nom, TABLEAU<SECTIONSCALCUL>& LESTYPES, int* ierr) {
    charger_vecteur<SECTIONSCALCUL>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
