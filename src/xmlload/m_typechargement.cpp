#include "m_typechargement.h"

#include "chargement.h"

namespace kob {
namespace {

constexpr std::string_view mots[] = {"VARIABLE", "PERMANENT"};

}  // namespace

void CHARGER_TYPECHARGEMENT(const XML_FILE& fichier, std::string_view nom, TYPECHARGEMENT& record, std::optional<int> occurrence,
                            int* ierr) {
    xml_detail::charger_enumeration(fichier, nom, record, mots, occurrence, ierr);
}

void CHARGER_VECT_TYPECHARGEMENT(const XML_FILE& fichier, std::string_view nom, TABLEAU<TYPECHARGEMENT>& LESTYPES, int* ierr) {
    xml_detail::charger_vecteur_enumeration<TYPECHARGEMENT>(fichier, nom, LESTYPES, CHARGER_TYPECHARGEMENT, ierr);
}

}  // namespace kob
