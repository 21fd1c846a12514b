// The dictionary's operations on plain texts: each text becomes a word record
// (left-adjusted, first 35 characters) before it is added, sought or removed.
#pragma once

#include <string_view>

#include "dico_gestion.h"

namespace kob {

// A blank text (IERR 103000) or one longer than 35 characters (IERR 104000)
// is not added and PRESENT is false; otherwise the word is added with VALEUR
// and PRESENT tells whether its text was held already (first value kept).
void DIC_AJOUTER_MOT(DICO& dico, std::string_view texte, int valeur, bool& present, int* ierr = nullptr);
// VALEUR := the stored value when found, else 0. The lookup runs whatever the
// build status in IERR: a long text is sought by its first 35 characters.
void DIC_CHERCHER_MOT(DICO& dico, std::string_view texte, bool& trouve, int& valeur, int* ierr = nullptr);
void DIC_SUPPRIMER_MOT(DICO& dico, std::string_view texte, bool& absent);

}  // namespace kob
