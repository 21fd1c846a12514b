#include "m_typeprogramme.h"

#include "chargement.h"

namespace kob {
namespace {

constexpr std::string_view mots[] = {"KOB_TE", "KOB_POIDS"};

}  // namespace

void CHARGER_TYPEPROGRAMME(const XML_FILE& fichier, std::string_view nom, TYPEPROGRAMME& record, std::optional<int> occurrence,
                           int* ierr) {
    xml_detail::charger_enumeration(fichier, nom, record, mots, occurrence, ierr);
}

void CHARGER_VECT_TYPEPROGRAMME(const XML_FILE& fichier, std::string_view nom, TABLEAU<TYPEPROGRAMME>& LESTYPES, int* ierr) {
    xml_detail::charger_vecteur_enumeration<TYPEPROGRAMME>(fichier, nom, LESTYPES, CHARGER_TYPEPROGRAMME, ierr);
}

}  // namespace kob
