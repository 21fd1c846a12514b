#include "dic_alpha.h"

namespace kob {

void DIC_AJOUTER_MOT(DICO& dico, std::string_view texte, int valeur, bool& present, int* ierr) {
    int status = 0;
    const DIC_MOT mot = DIC_MOT_CREER(texte, valeur, &status);
    if (ierr) *ierr = status;
    present = false;
    if (status == 0) DICO_AJOUTER_MOT_DICO(dico, mot, present);
}

void DIC_CHERCHER_MOT(DICO& dico, std::string_view texte, bool& trouve, int& valeur, int* ierr) {
    DIC_MOT mot = DIC_MOT_CREER(texte, std::nullopt, ierr);
    DICO_CHERCHER_MOT_DICO(dico, mot, trouve);
    valeur = trouve ? mot.valeur : 0;
}

void DIC_SUPPRIMER_MOT(DICO& dico, std::string_view texte, bool& absent) {
    DICO_SUPPRIMER_MOT_DICO(dico, DIC_MOT_CREER(texte), absent);
}

}  // namespace kob
