#include "m_administratif.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<ADMINISTRATIF> enfants[] = {
    record("PROGRAMME", &ADMINISTRATIF::PROGRAMME, CHARGER_PROGRAMME),
    record("UTILISATEUR", &ADMINISTRATIF::UTILISATEUR, CHARGER_UTILISATEUR),
    record("PROJET", &ADMINISTRATIF::PROJET, CHARGER_PROJET),
};

}  // namespace

void CHARGER_ADMINISTRATIF(const XML_FILE& fichier, std::string_view nom, ADMINISTRATIF& record, std::optional<int> occurrence,
                           int* ierr) {
    charger_element<ADMINISTRATIF>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_ADMINISTRATIF(const XML_FILE& fichier, std::string_view nom, TABLEAU<ADMINISTRATIF>& LESTYPES, int* ierr) {
    charger_vecteur<ADMINISTRATIF>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
