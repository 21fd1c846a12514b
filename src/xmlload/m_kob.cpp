#include "m_kob.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<KOB> enfants[] = {
    record("VOILE", &KOB::VOILE, CHARGER_VOILE),
    record("SEMELLE", &KOB::SEMELLE, CHARGER_SEMELLE),
    record("BECHE", &KOB::BECHE, CHARGER_ATTRIBUTKOBSUPPLEMENTAIRE),
    record("POINTINTERMEDIAIRE", &KOB::POINTINTERMEDIAIRE, CHARGER_ATTRIBUTKOBSUPPLEMENTAIRE),
    record("SECTIONSCALCUL", &KOB::SECTIONSCALCUL, CHARGER_SECTIONSCALCUL),
};

}  // namespace

void CHARGER_KOB(const XML_FILE& fichier, std::string_view nom, KOB& record, std::optional<int> occurrence,
                 int* ierr) {
    charger_element<KOB>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_KOB(const XML_FILE& fichier, std::string_view nom, TABLEAU<KOB>& LESTYPES, int* ierr) {
    charger_vecteur<KOB>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
