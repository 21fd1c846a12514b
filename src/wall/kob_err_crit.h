// Error family of the formulas of the stability criteria (codes 21000NN).
//
// It keeps the first code signalled since its last reset and gives the French
// message of its codes. Only the wall library's umbrella family reads it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kob {

// Records CODE when it is positive and nothing is recorded yet.
void KOB_ERR_CRIT_SIGNALER_ERREUR(int code);
// Gives DETAIL (the figures that raised CODE) to the recorded code when it is
// CODE and has none yet: the caller of a formula knows what it depends on.
void KOB_ERR_CRIT_PRECISER(int code, std::string_view detail);
// The figures kept with the recorded code, empty when none.
std::string KOB_ERR_CRIT_DETAIL();
// A stop that is one figure past its bound: that figure (calculated), its
// bound, and what they belong to (the design case and combination; empty
// for the whole wall). A scan comparing trials that meet the same stop
// tells by them how far each lies past it.
struct chiffres_arret {
    int code = 0;
    double calcule = 0, borne = 0;
    std::string de;
    // Both figures owe nothing to the footing (the soil's own, say): every
    // footing meets the same stop.
    bool toute_semelle = false;
};
// Keeps CHIFFRES with the recorded code when it is theirs and has none yet.
void KOB_ERR_CRIT_CHIFFRER(const chiffres_arret& chiffres);
// The figures kept with CODE, none when the recorded code is another or
// kept none.
std::optional<chiffres_arret> KOB_ERR_CRIT_CHIFFRES(int code);
// The recorded code, 0 when none; no other family is looked at.
int KOB_ERR_CRIT_CODE_ERREUR();
bool KOB_ERR_CRIT_UNE_ERREUR_EXISTE();
void KOB_ERR_CRIT_RAZ_ERREUR();
// French message of CODE without trailing blanks: 0 gives "Aucune erreur
// detectee", a code outside the family an empty text.
std::string KOB_ERR_CRIT_MESSAGE(int code);

// Back to the program-start state.
void KOB_ERR_CRIT_RESET_ETAT();

}  // namespace kob
