#include "m_situationcalcul.h"

#include "chargement.h"

namespace kob {
namespace {

constexpr std::string_view mots[] = {"SOL_DRAINE", "SOL_NON_DRAINE"};

}  // namespace

void CHARGER_SITUATIONCALCUL(const XML_FILE& fichier, std::string_view nom, SITUATIONCALCUL& record, std::optional<int> occurrence,
                             int* ierr) {
    xml_detail::charger_enumeration(fichier, nom, record, mots, occurrence, ierr);
}

void CHARGER_VECT_SITUATIONCALCUL(const XML_FILE& fichier, std::string_view nom, TABLEAU<SITUATIONCALCUL>& LESTYPES, int* ierr) {
    xml_detail::charger_vecteur_enumeration<SITUATIONCALCUL>(fichier, nom, LESTYPES, CHARGER_SITUATIONCALCUL, ierr);
}

}  // namespace kob
