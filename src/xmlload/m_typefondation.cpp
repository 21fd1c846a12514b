#include "m_typefondation.h"

#include "chargement.h"

namespace kob {
namespace {

constexpr std::string_view mots[] = {"FOND_COULEE_PLACE", "FOND_PREFA"};

}  // namespace

void CHARGER_TYPEFONDATION(const XML_FILE& fichier, std::string_view nom, TYPEFONDATION& record, std::optional<int> occurrence,
                           int* ierr) {
    xml_detail::charger_enumeration(fichier, nom, record, mots, occurrence, ierr);
}

void CHARGER_VECT_TYPEFONDATION(const XML_FILE& fichier, std::string_view nom, TABLEAU<TYPEFONDATION>& LESTYPES, int* ierr) {
    xml_detail::charger_vecteur_enumeration<TYPEFONDATION>(fichier, nom, LESTYPES, CHARGER_TYPEFONDATION, ierr);
}

}  // namespace kob
