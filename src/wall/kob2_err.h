// Umbrella error family of the wall library (codes 24TTNNN).
//
// It keeps the first code signalled to it since its last reset and combines
// the four families of the library: the criteria family (21000NN), the data
// objects (23TTNNN) with the Culmann engine (22TTNNN) behind them, and its
// own. The kernel asks it for the message of every code outside the kernel
// and clears the whole library through it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kob {

namespace wall {
// Width of the messages of the wall library's catalogues.
inline constexpr std::size_t LONGUEUR_MESSAGE = 180;
}  // namespace wall

// Records CODE when it is positive and nothing is recorded yet.
void KOB2_ERR_SIGNALER_ERREUR(int code);
// The same, keeping DETAIL (the figures that raised CODE) with the code when
// this call records it.
void KOB2_ERR_SIGNALER_ERREUR(int code, std::string_view detail);
// The figures that the family holding CODE kept with it (the value read and
// the accepted range or limit, in the run's language): empty when no family
// of the library holds CODE or none was kept. The kernel appends them to the
// error line of CODE.
std::string KOB2_ERR_DETAIL(int code);
// By priority, not by time: the criteria family's code when it holds one,
// else the data objects' (or the Culmann family's), else its own, else 0.
int KOB2_ERR_CODE_ERREUR();
// A code held by any of the four families.
bool KOB2_ERR_UNE_ERREUR_EXISTE();
// Clears its own code, then the data objects' with the Culmann family's, then
// the criteria family's.
void KOB2_ERR_RAZ_ERREUR();
// French message of any code of the four families, without trailing blanks
// and never translated: 0 gives "Aucune erreur detectee"; its own catalogue,
// else the criteria catalogue, else the data objects' with the Culmann
// catalogue behind it; an empty text for a code that none of them knows.
std::string KOB2_ERR_MESSAGE(int code);

// Back to the program-start state of this family only.
void KOB2_ERR_RESET_ETAT();

}  // namespace kob
