#include "m_programme.h"

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

// Children in the order of the record's components.
const ENFANT<PROGRAMME> enfants[] = {
    texte("VERSION", &PROGRAMME::VERSION, capacite_titre_xml),
    texte("CALCUL", &PROGRAMME::CALCUL, capacite_titre_xml),
    texte("SUFFIXE", &PROGRAMME::SUFFIXE, capacite_titre_xml),
    texte("DATE", &PROGRAMME::DATE, capacite_titre_xml),
    texte("HEURE", &PROGRAMME::HEURE, capacite_titre_xml),
};

}  // namespace

void CHARGER_PROGRAMME(const XML_FILE& fichier, std::string_view nom, PROGRAMME& record, std::optional<int> occurrence,
                       int* ierr) {
    charger_element<PROGRAMME>(fichier, nom, record, enfants, occurrence, ierr);
}

void CHARGER_VECT_PROGRAMME(const XML_FILE& fichier, std::string_view nom, TABLEAU<PROGRAMME>& LESTYPES, int* ierr) {
    charger_vecteur<PROGRAMME>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
