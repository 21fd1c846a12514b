// Results of the Culmann engine, one set per calculation point of the facing.
//
// Point (i, j) of facing segment i with n_i steps (j = 0..n_i) lies at the
// distance 1e-4 m below the segment's top for j = 0 and j L_i / n_i for
// j >= 1. Its thrust is the thrust on its own segment from the segment's top
// down to the point; the store also keeps the end of its critical slip line
// (backfill segment and abscissa along it), its local pressure and the local
// pressures of the three passes of a seismic calculation.
//
// An operation with an error argument clears it on entry and checks
// 1 <= i <= number of facing segments (2200201), then 0 <= j <= n_i (2200208);
// a failed check signals the code to the engine's family, stores nothing and
// writes no output; a callee's code is returned unchanged.
#pragma once

namespace kob {

namespace cullman {
// Places of the result store: 250 steps on at most 3 segments.
inline constexpr int NB_PTS_MAX = 253;
}  // namespace cullman

// Clears the thrusts, slip-line ends and local pressures.
void KOB_CULL1_MATH_INITIAL();
// Clears the pressures of the three seismic passes.
void KOB_CULL1_MATH_INITIAL_CALCUL_SISMIQUE();

// Stores the thrust P of point (I, J) with the end (K, T) of its critical
// slip line; an end on the infinite last segment (K = n_r + 1) is stored on
// segment n_r, the abscissa measured from that segment's start.
void KOB_CULL1_MATH_STOCKER_POUSSEE(int i, int j, double p, int k, double t, int& ierr);
void KOB_CULL1_MATH_STOCKER_PRESSION_LOCALE(int i, int j, double p, int& ierr);
// Pass 1, 2 or 3; another pass number stores nothing and is no error.
void KOB_CULL1_MATH_STOCKER_PRESSION_LOCALE_CALCUL_SISMIQUE(int i, int j, double p, int passe, int& ierr);

void KOB_CULL1_MATH_LECTURE_POUSSEE(int i, int j, double& p, int& ierr);
void KOB_CULL1_MATH_LECTURE_PRESSION_LOCALE_POINT_PAREMENT(int i, int j, double& p, int& ierr);
// Pass 1, 2 or 3; another pass number leaves P unwritten and is no error.
void KOB_CULL1_MATH_LECTURE_PRESSION_LOC_PT_PAREMT_CALC_SISMIQUE(int i, int j, double& p, int passe, int& ierr);
// Mean pressure of step J (1 <= J <= n_i): the growth of the thrust over the
// step divided by its length, never below 0.
void KOB_CULL1_MATH_LECTURE_PRESSION_MOYENNE_POINT_PAREMENT(int i, int j, double& p, int& ierr);
// Thrust of point (I, J) with the end (X, Y) of its critical slip line, or
// the facing point itself when no slip line of a thrust above 1e-7 is
// recorded. Point 0 gives a zero thrust; on segments below the first, the
// slip line of the last point of the segment above.
void KOB_CULL1_MATH_LECTURE_CARTESIEN_POUSSEE_POINT_PAREMENT(int i, int j, double& p, double& x, double& y,
                                                            int& ierr);
// Global thrust on facing segments 1..M: the sum of the thrusts at their last
// points along their directions delta + inclination. 2200201 unless
// 1 <= M <= number of facing segments.
void KOB_CULL1_MATH_LECTURE_POUSSEE_GLOBALE_PAREMENT(int m, double& ex, double& ey, int& ierr);

// The facing segment and its thrust obliquity when the family recorded an
// incorrect obliquity, else 0 and 0.
void KOB_CULL1_LECTURE_OBLIQUITE_INCORRECTE(int& numero_segp, double& obliquite);

// Back to the program-start state: every place of the store at 0.
void KOB_CULL1_RESET_ETAT();

}  // namespace kob
