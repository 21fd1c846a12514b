#include "m_typecombinaison.h"

#include "chargement.h"

namespace kob {
namespace {

constexpr std::string_view mots[] = {"CARACTERISTIQUE", "FREQUENTE", "QUASI-PERMANENT", "FONDAMENTALE", "ACCIDENTELLE"};

}  // namespace

void CHARGER_TYPECOMBINAISON(const XML_FILE& fichier, std::string_view nom, TYPECOMBINAISON& record, std::optional<int> occurrence,
                             int* ierr) {
    xml_detail::charger_enumeration(fichier, nom, record, mots, occurrence, ierr);
}

void CHARGER_VECT_TYPECOMBINAISON(const XML_FILE& fichier, std::string_view nom, TABLEAU<TYPECOMBINAISON>& LESTYPES, int* ierr) {
    xml_detail::charger_vecteur_enumeration<TYPECOMBINAISON>(fichier, nom, LESTYPES, CHARGER_TYPECOMBINAISON, ierr);
}

}  // namespace kob
