#include "lst_mots_alpha.h"

namespace kob {

int LST_LONGUEUR(const LST_LISTE& liste) { return liste.length(); }

DIC_MOT* LST_ACTUEL(const LST_LISTE& liste, bool* vide) {
    if (vide) *vide = liste.empty();
    return liste.current();
}

DIC_MOT* LST_PREMIER(LST_LISTE& liste, bool* vide) {
    liste.go_first();
    return LST_ACTUEL(liste, vide);
}

DIC_MOT* LST_DERNIER(LST_LISTE& liste, bool* vide) {
    liste.go_last();
    return LST_ACTUEL(liste, vide);
}

DIC_MOT* LST_SUIVANT(LST_LISTE& liste, bool* fin) { return liste.go_next(fin); }
DIC_MOT* LST_PRECEDENT(LST_LISTE& liste, bool* fin) { return liste.go_previous(fin); }

DIC_MOT* LST_CHERCHER_ELT(LST_LISTE& liste, const DIC_MOT& mot, bool& trouve, int* position) {
    return liste.find(mot, trouve, position);
}

DIC_MOT* LST_INSERER_ELT(LST_LISTE& liste, const DIC_MOT& mot, bool& present, int* ierr) {
    return liste.insert_sorted(mot, present, ierr);
}

DIC_MOT* LST_INSERER_AVANT(LST_LISTE& liste, const DIC_MOT& mot, int* ierr) { return liste.insert_before(mot, ierr); }
DIC_MOT* LST_INSERER_APRES(LST_LISTE& liste, const DIC_MOT& mot, int* ierr) { return liste.insert_after(mot, ierr); }
DIC_MOT* LST_INSERER_EN_TETE(LST_LISTE& liste, const DIC_MOT& mot, int* ierr) {
    return liste.insert_at_head(mot, ierr);
}
DIC_MOT* LST_ALLONGER(LST_LISTE& liste, const DIC_MOT& mot, int* ierr) { return liste.append(mot, ierr); }

void LST_EXTRAIRE_ELEMENT(const LST_LISTE& liste, DIC_MOT& mot, bool* vide, int* ierr) {
    liste.extract(mot, vide, ierr);
}

void LST_INTEGRER_ELEMENT(LST_LISTE& liste, const DIC_MOT& mot, bool* vide, int* ierr) {
    liste.replace(mot, vide, ierr);
}

void LST_SUPPRIMER_MAILLON(LST_LISTE& liste, bool* vide) { liste.remove_current(vide); }
void LST_VIDER(LST_LISTE& liste) { liste.clear(); }
void LST_COPIER(LST_LISTE& destination, const LST_LISTE& source, int* ierr) { destination.copy_from(source, ierr); }
void LST_COUPER(LST_LISTE& source, LST_LISTE& destination, int* ierr) { source.cut_into(destination, ierr); }
void LST_QUITTER(const DIC_MOT* mot, int* ierr) { LST_LISTE::release_pool(mot, ierr); }

MLS_MAILLON* MLS_LE_PERE_DE(const MLS_MAILLON* maillon) { return maillon ? maillon->previous : nullptr; }
MLS_MAILLON* MLS_LE_FILS_DE(const MLS_MAILLON* maillon) { return maillon ? maillon->next : nullptr; }
DIC_MOT* MLS_PT_ELT(MLS_MAILLON* maillon) { return maillon ? &maillon->element : nullptr; }

void MLS_INTEGRER_ELEMENT(const DIC_MOT& mot, MLS_MAILLON& maillon, int& ierr) {
    DIC_MOT_COPIER(maillon.element, mot, ierr);
}

void MLS_EXTRAIRE_ELEMENT(const MLS_MAILLON& maillon, DIC_MOT& mot, int& ierr) {
    DIC_MOT_COPIER(mot, maillon.element, ierr);
}

void MLS_NOUVEAU_MAILLON(MLS_MAILLON*& nouveau, MLS_MAILLON* pere, MLS_MAILLON* fils) {
    nouveau = LST_LISTE::new_link(pere, fils);
}

void MLS_RENDRE_MAILLONS(MLS_MAILLON*& debut, MLS_MAILLON** fin) {
    if (fin) {
        LST_LISTE::return_links(debut, *fin);
    } else {
        LST_LISTE::return_links(debut);
    }
}

}  // namespace kob
