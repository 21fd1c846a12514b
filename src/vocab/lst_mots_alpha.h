// Sorted lists of word records with a cursor, and their links: the buckets
// of the hashed dictionary. All word lists share one pool of spare links.
//
// A pointer result points into a link and stays valid until that link is
// removed; it is null when there is no such link. Where an operation takes an
// optional status and none is given, a failure stops the run.
#pragma once

#include "dic_mot_alpha.h"
#include "sorted_list.h"

namespace kob {

using LST_LISTE = sorted_list<DIC_MOT>;
using MLS_MAILLON = list_link<DIC_MOT>;

int LST_LONGUEUR(const LST_LISTE& liste);
// The cursor's element; VIDE true when the list has no first link.
DIC_MOT* LST_ACTUEL(const LST_LISTE& liste, bool* vide = nullptr);
DIC_MOT* LST_PREMIER(LST_LISTE& liste, bool* vide = nullptr);
DIC_MOT* LST_DERNIER(LST_LISTE& liste, bool* vide = nullptr);
// FIN true when there is no cursor or no next (previous) link; the cursor
// then stays.
DIC_MOT* LST_SUIVANT(LST_LISTE& liste, bool* fin = nullptr);
DIC_MOT* LST_PRECEDENT(LST_LISTE& liste, bool* fin = nullptr);
// Search from the cursor; POSITION 0 found, -1 the word belongs after the
// cursor, 1 before it.
DIC_MOT* LST_CHERCHER_ELT(LST_LISTE& liste, const DIC_MOT& mot, bool& trouve, int* position = nullptr);
// Sorted insertion; PRESENT true when the text is held already (nothing
// inserted, held value kept, IERR not written).
DIC_MOT* LST_INSERER_ELT(LST_LISTE& liste, const DIC_MOT& mot, bool& present, int* ierr = nullptr);
DIC_MOT* LST_INSERER_AVANT(LST_LISTE& liste, const DIC_MOT& mot, int* ierr = nullptr);
DIC_MOT* LST_INSERER_APRES(LST_LISTE& liste, const DIC_MOT& mot, int* ierr = nullptr);
DIC_MOT* LST_INSERER_EN_TETE(LST_LISTE& liste, const DIC_MOT& mot, int* ierr = nullptr);
DIC_MOT* LST_ALLONGER(LST_LISTE& liste, const DIC_MOT& mot, int* ierr = nullptr);
void LST_EXTRAIRE_ELEMENT(const LST_LISTE& liste, DIC_MOT& mot, bool* vide = nullptr, int* ierr = nullptr);
void LST_INTEGRER_ELEMENT(LST_LISTE& liste, const DIC_MOT& mot, bool* vide = nullptr, int* ierr = nullptr);
// VIDE tells whether the list was empty before the call.
void LST_SUPPRIMER_MAILLON(LST_LISTE& liste, bool* vide = nullptr);
void LST_VIDER(LST_LISTE& liste);
void LST_COPIER(LST_LISTE& destination, const LST_LISTE& source, int* ierr = nullptr);
void LST_COUPER(LST_LISTE& source, LST_LISTE& destination, int* ierr = nullptr);
// Frees the spare links of the word lists' pool; lists are not touched.
void LST_QUITTER(const DIC_MOT* mot = nullptr, int* ierr = nullptr);

MLS_MAILLON* MLS_LE_PERE_DE(const MLS_MAILLON* maillon);
MLS_MAILLON* MLS_LE_FILS_DE(const MLS_MAILLON* maillon);
DIC_MOT* MLS_PT_ELT(MLS_MAILLON* maillon);
void MLS_INTEGRER_ELEMENT(const DIC_MOT& mot, MLS_MAILLON& maillon, int& ierr);
void MLS_EXTRAIRE_ELEMENT(const MLS_MAILLON& maillon, DIC_MOT& mot, int& ierr);
// NOUVEAU is null when the allocation fails.
void MLS_NOUVEAU_MAILLON(MLS_MAILLON*& nouveau, MLS_MAILLON* pere, MLS_MAILLON* fils);
void MLS_RENDRE_MAILLONS(MLS_MAILLON*& debut, MLS_MAILLON** fin = nullptr);

}  // namespace kob
