#include "m_systemeunite.h"

#include "chargement.h"

namespace kob {
namespace {

constexpr std::string_view mots[] = {"METRE_KILONEWTON", "METRE_TONNE"};

}  // namespace

void CHARGER_SYSTEMEUNITE(const XML_FILE& fichier, std::string_view nom, SYSTEMEUNITE& record, std::optional<int> occurrence,
                          int* ierr) {
    xml_detail::charger_enumeration(fichier, nom, record, mots, occurrence, ierr);
}

void CHARGER_VECT_SYSTEMEUNITE(const XML_FILE& fichier, std::string_view nom, TABLEAU<SYSTEMEUNITE>& LESTYPES, int* ierr) {
    xml_detail::charger_vecteur_enumeration<SYSTEMEUNITE>(fichier, nom, LESTYPES, CHARGER_SYSTEMEUNITE, ierr);
}

}  // namespace kob
