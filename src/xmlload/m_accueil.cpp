#include "m_accueil.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<ACCUEIL> enfants[] = {
    record("TYPEPROGRAMME", &ACCUEIL::TYPEPROGRAMME, CHARGER_TYPEPROGRAMME),
    record("SYSTEMEUNITE", &ACCUEIL::SYSTEMEUNITE, CHARGER_SYSTEMEUNITE),
    record("SITUATIONCALCUL", &ACCUEIL::SITUATIONCALCUL, CHARGER_SITUATIONCALCUL),
    record("OPTIMISATION", &ACCUEIL::OPTIMISATION, CHARGER_OPTIMISATION),
    record("REGLEMENT", &ACCUEIL::REGLEMENT, CHARGER_REGLEMENT),
};

}  // namespace

void CHARGER_ACCUEIL(const XML_FILE& fichier, std::string_view nom, ACCUEIL& record, std::optional<int> occurrence,
                     int* ierr) {
    charger_element<ACCUEIL>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_ACCUEIL(const XML_FILE& fichier, std::string_view nom, TABLEAU<ACCUEIL>& LESTYPES, int* ierr) {
    charger_vecteur<ACCUEIL>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
