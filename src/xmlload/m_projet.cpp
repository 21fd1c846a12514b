#include "m_projet.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<PROJET> enfants[] = {
    texte("TITRE", &PROJET::TITRE, capacite_titre_xml),
    texte("MAITREOEUVRE", &PROJET::MAITREOEUVRE, capacite_titre_xml),
    texte("MAITREOUVRAGE", &PROJET::MAITREOUVRAGE, capacite_titre_xml),
};

}  // namespace

void CHARGER_PROJET(const XML_FILE& fichier, std::string_view nom, PROJET& record, std::optional<int> occurrence,
                    int* ierr) {
    charger_element<PROJET>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_PROJET(const XML_FILE& fichier, std::string_view nom, TABLEAU<PROJET>& LESTYPES, int* ierr) {
    charger_vecteur<PROJET>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
