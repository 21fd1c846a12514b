#include "m_affaire.h"

#include <new>

#include "chargement.h"

namespace kob {
namespace {

using namespace xml_detail;

constexpr int code_memoire = 11030;

// Children in the order of the record's components.
const ENFANT<AFFAIRE> enfants[] = {
    record("ACCUEIL", &AFFAIRE::ACCUEIL, CHARGER_ACCUEIL),
    record("ADMINISTRATIF", &AFFAIRE::ADMINISTRATIF, CHARGER_ADMINISTRATIF),
    record("KOB", &AFFAIRE::KOB, CHARGER_KOB),
    record("SOLS", &AFFAIRE::SOLS, CHARGER_SOLS),
    record("CHARGEMENTS", &AFFAIRE::CHARGEMENTS, CHARGER_CHARGEMENTS),
    record("PONDERATION", &AFFAIRE::PONDERATION, CHARGER_PONDERATION),
    record("MATERIAUX", &AFFAIRE::MATERIAUX, CHARGER_MATERIAUX),
    record("JUSTIFICATION", &AFFAIRE::JUSTIFICATION, CHARGER_JUSTIFICATION),
    record("EDITIONRESULTATS", &AFFAIRE::EDITIONRESULTATS, CHARGER_EDITIONRESULTATS),
    record("SEISME", &AFFAIRE::SEISME, CHARGER_SEISME),
    record("PARAMETRESAVANCES", &AFFAIRE::PARAMETRESAVANCES, CHARGER_PARAMETRESAVANCES),
};

}  // namespace

void CHARGER_AFFAIRE(const XML_FILE& fichier, std::string_view nom, AFFAIRE& record, std::optional<int> occurrence,
                     int* ierr) {
    // One load per data file: an error left by an earlier file must neither
    // hide this file's first error nor be reported as its own, nor its
    // unknown elements be named again.
    M_ERR_RAZ_ERREUR();
    M_ERR_OUBLIER_ELEMENTS_INCONNUS();
    try {
        charger_element<AFFAIRE>(fichier, nom, record, enfants, occurrence, ierr);
    } catch (const std::bad_alloc&) {
        // A tree too large for memory fails the load like a file that cannot
        // be read back; nothing escapes to the data readers.
        int own = 0;
        M_ERR_ACTUALISER(code_memoire, ierr ? ierr : &own);
    }
}

void CHARGER_VECT_AFFAIRE(const XML_FILE& fichier, std::string_view nom, TABLEAU<AFFAIRE>& LESTYPES, int* ierr) {
    charger_vecteur<AFFAIRE>(fichier, nom, LESTYPES, enfants, ierr);
}

}  // namespace kob
