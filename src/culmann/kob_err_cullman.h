// Error family of the Culmann engine (codes 22TTNNN: TT = 01 backfill,
// 02 facing, 03 loads, 04 computation).
//
// It keeps the first code signalled since the last reset, gives the French
// message of every code of the engine, and keeps the record of the last
// unstable slip line met by the thrust search. The data-object family of the
// wall library chains to it; messages are translated by the caller.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kob {

namespace cullman {
// Width of the family's message text.
inline constexpr std::size_t LONGUEUR_MESSAGE = 180;
// The thrust search ran out of steps along the backfill.
inline constexpr int ERR_PAS_MAX = 2200408;
}  // namespace cullman

// Records CODE when it is positive and nothing is recorded yet.
void KOB_ERR_CULLMAN_SIGNALER_ERREUR(int code);
// The same, keeping DETAIL (the figures that raised CODE, in the run's
// language) with the code when this call records it.
void KOB_ERR_CULLMAN_SIGNALER_ERREUR(int code, std::string_view detail);
// Gives DETAIL to the recorded code when it is CODE and has none yet: the
// caller that knows the design case and the figures of a stop completes it.
void KOB_ERR_CULLMAN_PRECISER(int code, std::string_view detail);
// Puts QUI (the design case and combination or search the engine ran for)
// in front of the figures kept with the recorded code.
void KOB_ERR_CULLMAN_NOMMER(std::string_view qui);
// The figures kept with the recorded code, empty when none.
std::string KOB_ERR_CULLMAN_DETAIL();
// The recorded code, 0 when none.
int KOB_ERR_CULLMAN_CODE_ERREUR();
bool KOB_ERR_CULLMAN_UNE_ERREUR_EST_SIGNALEE();
// Clears the recorded code; the slip-line record stays.
void KOB_ERR_CULLMAN_RAZ_ERREUR();
// French message of CODE, at most LONGUEUR_MESSAGE characters, without
// trailing blanks; 0 gives "Aucune erreur detectee", a code outside the
// catalogue an empty text.
std::string KOB_ERR_CULLMAN_MESSAGE(int code);

// Records an unstable slip line (state 0 backfill-backfill, 1 facing-backfill)
// unless the record holds an incorrect obliquity (state 2): the last line wins.
// POUSSEE and BORNE are the facing point's thrust and the least bound that
// fell below it, when a comparison of the two found the line (else 0).
void KOB_ERR_CULLMAN_SIGNALER_LIGNE_INSTABLE(int etat, int numero_1, double abscisse_1, int numero_2,
                                             double abscisse_2, double poussee = 0.0, double borne = 0.0);
// Records an incorrect obliquity on facing segment NUMERO_SEGP unless a slip
// line is recorded (state 0 or 1).
void KOB_ERR_CULLMAN_SIGNALER_OBLIQUITE_INCORRECTE(int numero_segp);
// The recorded slip line when its state is 0 or 1, else -1 with zeros.
void KOB_ERR_CULLMAN_LECTURE_LIGNE_INSTABLE(int& etat, int& numero_1, double& abscisse_1, int& numero_2,
                                            double& abscisse_2);

// The whole slip-line record, whatever its state, and the same put back: a
// caller that takes an earlier search's outcome instead of running its
// engine runs again leaves the record as those runs left it.
struct KOB_ERR_CULLMAN_LIGNE {
    int etat = -1;  // -1 none, 0 backfill-backfill, 1 facing-backfill, 2 obliquity
    int numero_1 = 0;
    double abscisse_1 = 0.0;
    int numero_2 = 0;
    double abscisse_2 = 0.0;
    double poussee = 0.0;  // thrust at the facing point, force unit of the data
    double borne = 0.0;    // the bound below it; both 0 when not compared
};
KOB_ERR_CULLMAN_LIGNE KOB_ERR_CULLMAN_LIGNE_ENREGISTREE();
void KOB_ERR_CULLMAN_REMETTRE_LIGNE(const KOB_ERR_CULLMAN_LIGNE& ligne);

// Back to the program-start state: no code, nothing in the slip-line record
// (which no operation of the system clears).
void KOB_ERR_CULLMAN_RESET_ETAT();

}  // namespace kob
