#include "m_typesolfondation.h"

#include "chargement.h"

namespace kob {
namespace {

constexpr std::string_view mots[] = {"SOL_FROTTANT", "SOL_COHERENT", "SOL_COHERENT_FROTTANT"};

}  // namespace

void CHARGER_TYPESOLFONDATION(const XML_FILE& fichier, std::string_view nom, TYPESOLFONDATION& record, std::optional<int> occurrence,
                              int* ierr) {
    xml_detail::charger_enumeration(fichier, nom, record, mots, occurrence, ierr);
}

void CHARGER_VECT_TYPESOLFONDATION(const XML_FILE& fichier, std::string_view nom, TABLEAU<TYPESOLFONDATION>& LESTYPES, int* ierr) {
    xml_detail::charger_vecteur_enumeration<TYPESOLFONDATION>(fichier, nom, LESTYPES, CHARGER_TYPESOLFONDATION, ierr);
}

}  // namespace kob
