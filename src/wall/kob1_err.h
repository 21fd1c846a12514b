// Error family of the data objects of the wall model (codes 2300ONN: O names
// the object, 1 wall body to 8 limit-state selector).
//
// It keeps the first code signalled since its last reset. Its code, its test
// and its reset fall back to the Culmann engine's family when it holds
// nothing itself, and its catalogue hands unknown codes to the engine's.
#pragma once

#include <string>
#include <string_view>

namespace kob {

// Records CODE when it is positive and nothing is recorded yet.
void KOB1_ERR_SIGNALER_ERREUR(int code);
// The same, keeping DETAIL (the figures that raised CODE) with the code when
// this call records it.
void KOB1_ERR_SIGNALER_ERREUR(int code, std::string_view detail);
// The figures kept with the code KOB1_ERR_CODE_ERREUR gives, empty when none.
std::string KOB1_ERR_DETAIL();
// Puts QUI in front of the figures kept with this family's own recorded code
// ("QUI : figures", or QUI alone): the library knows loadings and loads by
// rank, its caller knows the numbers the data give them.
void KOB1_ERR_NOMMER(std::string_view qui);
// The recorded code; when none, the Culmann family's code (0 when none).
int KOB1_ERR_CODE_ERREUR();
// A code recorded here or in the Culmann family.
bool KOB1_ERR_UNE_ERREUR_EST_SIGNALEE();
// Clears this family, then the Culmann family's code.
void KOB1_ERR_RAZ_ERREUR();
// French message of CODE without trailing blanks: 0 gives "Aucune erreur
// detectee"; a code outside the family gives the Culmann text, an empty text
// for a code that neither knows.
std::string KOB1_ERR_MESSAGE(int code);
// The Culmann engine's record of the last unstable slip line.
void KOB1_ERR_LECTURE_LIGNE_INSTABLE(int& etat, int& numero_1, double& abscisse_1, int& numero_2,
                                     double& abscisse_2);

// Back to the program-start state of this family (the Culmann family has its
// own reset).
void KOB1_ERR_RESET_ETAT();

}  // namespace kob
