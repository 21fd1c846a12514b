#include "m_utilisateur.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<UTILISATEUR> enfants[] = {
    texte("SOCIETE", &UTILISATEUR::SOCIETE, capacite_titre_xml),
    texte("RESPONSABLE", &UTILISATEUR::RESPONSABLE, capacite_titre_xml),
};

}  // namespace

void CHARGER_UTILISATEUR(const XML_FILE& fichier, std::string_view nom, UTILISATEUR& record, std::optional<int> occurrence,
                         int* ierr) {
    charger_element<UTILISATEUR>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_UTILISATEUR(const XML_FILE& fichier, std::string_view nom, TABLEAU<UTILISATEUR>& LESTYPES, int* ierr) {
    charger_vecteur<UTILISATEUR>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
