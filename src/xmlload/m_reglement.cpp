#include "m_reglement.h"

#include "chargement.h"

namespace kob {
namespace {

constexpr std::string_view mots[] = {"EUROCODES", "FRANCAIS"};

}  // namespace

void CHARGER_REGLEMENT(const XML_FILE& fichier, std::string_view nom, REGLEMENT& record, std::optional<int> occurrence,
                       int* ierr) {
    xml_detail::charger_enumeration(fichier, nom, record, mots, occurrence, ierr);
}

void CHARGER_VECT_REGLEMENT(const XML_FILE& fichier, std::string_view nom, TABLEAU<REGLEMENT>& LESTYPES, int* ierr) {
    xml_detail::charger_vecteur_enumeration<REGLEMENT>(fichier, nom, LESTYPES, CHARGER_REGLEMENT, ierr);
}

}  // namespace kob
