// Loads of the wall model: the loads on the backfill as the user gave them
// (data layer) and their pieces on each internal backfill segment
// (calculation layer), the loads at the head of the stem, the index of each
// loading, the uniform downstream surcharge and the combination counts.
//
// Wall frame, abscissae in m; inclinations in degrees, of a user load from
// the downward vertical (positive towards +x), of a piece from the normal of
// its segment. An operation with an error argument clears it on entry
// (unless its comment says otherwise), stops at the first failed check with
// the code in it, signals the code to the data objects' family and changes
// nothing.
#pragma once

#include <array>

#include "kob_calcul.h"

namespace kob {

namespace wall {
// Loads in user form per loading.
inline constexpr int NB_CHA_CHGMT_MAX = 20;
// Pieces per internal backfill segment.
inline constexpr int NB_CHA_SEGR_MAX = 40;
// Types of loads and pieces.
inline constexpr int CHARGE_COUTEAU = 1;
inline constexpr int CHARGE_UNIFORME = 2;
inline constexpr int CHARGE_TRAPEZOIDALE = 3;
}  // namespace wall

// Pieces of one internal segment, in stored order.
struct pieces_segment {
    int n = 0;
    std::array<int, wall::NB_CHA_SEGR_MAX> chargement{};
    std::array<int, wall::NB_CHA_SEGR_MAX> type{};
    std::array<double, wall::NB_CHA_SEGR_MAX> p1{};
    std::array<double, wall::NB_CHA_SEGR_MAX> p2{};
    std::array<double, wall::NB_CHA_SEGR_MAX> incn{};
};

// Calculation layer.

// No piece, no head load, indices 1, no downstream surcharge, counts 0. The
// loads in user form are left alone.
void KOB_CHGMT_MATH_INITIAL_CHARGE();
// Counts of combinations, stored as given.
void KOB_CHGMT_MATH_CREER_NUMERO_MAX_COMBINAISON_ELS(int n);
void KOB_CHGMT_MATH_CREER_NUMERO_MAX_COMBINAISON_ELU(int n);
void KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_COMBINAISON_ELS(int& n);
void KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_COMBINAISON_ELU(int& n);
// Highest loading number in use (0..NB_CHGMT_MAX).
void KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_CHARGEMENT(int& n);
// One piece of loading K on internal segment I: a line load P at the start
// vertex, a uniform density Q, or densities P1 to P2; BETA from the normal.
// In this order: 2300609 (K outside 1..NB_CHGMT_MAX), 2300201 (I outside
// 1..internal count), 2300602 (a density < -1e-7), 2300607 (|BETA| >= 90),
// 2300603 (NB_CHA_SEGR_MAX pieces on I).
void KOB_CHGMT_MATH_CREER_CHARGE_COUTEAU(int i, int k, double p, double beta, int& ierr);
void KOB_CHGMT_MATH_CREER_CHARGE_SURFACIQUE_UNIFORME(int i, int k, double q, double beta, int& ierr);
void KOB_CHGMT_MATH_CREER_CHARGE_SURFACIQUE_TRAPEZOIDALE(int i, int k, double p1, double p2, double beta, int& ierr);
// Pieces of internal segment I; 2300201 with an empty result.
void KOB_CHGMT_MATH_LECTURE_CHARGE_SEGMENT_REMBLAI(int i, pieces_segment& pieces, int& ierr);
// The same read in place, valid until the pieces change: the engine's load
// transfer reads every segment for every combination of every trial.
const pieces_segment& KOB_CHGMT_MATH_PIECES_SEGMENT_REMBLAI(int i, int& ierr);
// Number of pieces of loading K over all internal segments. Does not clear
// IERR; 2300609.
void KOB_CHGMT_MATH_LECTURE_NOMBRE_CHARGE(int k, int& n, int& ierr);
// Moves the pieces along after vertices were inserted at the start (F1 = 1,
// inside internal segment M1) and at the end (F2 = 1, inside M2) of a load,
// M1 and M2 numbered before the insertions: both parts of a split segment
// keep its uniform pieces, a line piece stays on the first part, a
// trapezoidal piece is cut at the new vertex. 2300201 when M1 or M2 is not
// a segment of before the insertions.
void KOB_CHGMT_MATH_MODIFICATION_REMBLAI(int f1, int m1, int f2, int m2, int& ierr);
// Load at the head of the stem for loading K: forces H (downstream), V
// (downward), moment M, on wall segment N at relative abscissa T, spread over
// the width L at ALPHA (deg, 0..90). In this order: 2300609, 2300610 (L <
// -1e-7), 2300611 (ALPHA outside [0, 90]), 2300103 (N not a wall segment),
// 2300111 (T outside ]-1e-7, 1 + 1e-7[), 2300612 (already given).
void KOB_CHGMT_MATH_CREER_CHARGE_KOBALLE(int k, double h, double v, double m, int n, double t, double l,
                                         double alpha, int& ierr);
// 2300609; zeros with N = 0 when none was given.
void KOB_CHGMT_MATH_LECTURE_CHARGE_KOBALLE(int k, double& h, double& v, double& m, int& n, double& t, double& l,
                                           double& alpha, int& ierr);
// Index of loading K, 0 or 1: 2300609, 2300614.
void KOB_CHGMT_MATH_CREER_INDICE_CHARGEMENT(int k, int indice, int& ierr);
void KOB_CHGMT_MATH_LECTURE_INDICE_CHARGEMENT(int k, int& indice, int& ierr);
// Uniform downstream surcharge Q: 2300602 (Q < -1e-7), 2300613 (one above
// 1e-7 already given).
void KOB_CHGMT_MATH_CREER_CHARGE_AVAL(double q, int& ierr);
void KOB_CHGMT_MATH_LECTURE_CHARGE_AVAL(double& q);

// Data layer.

// Also removes the loads in user form.
void KOB_CHGMT_GEOM_INITIAL_CHARGE();
void KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELS(int n);
void KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELU(int n);
void KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_COMBINAISON_ELS(int& n);
void KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_COMBINAISON_ELU(int& n);
void KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_CHARGEMENT(int& n);
// Positions a load of loading K on the backfill and keeps it: TYPE 1 a line
// load P1 at X1, 2 uniform P1 from X1 to X2, 3 densities P1 to P2 (linear
// along the surface); ALPHA from the downward vertical. In this order:
// 2300609, 2300606 (TYPE), 2300212 (no backfill origin), 2300201 (no
// backfill segment), 2300608 (NB_CHA_CHGMT_MAX loads in loading K), 2300602
// (a density < -1e-7), 2300604 (X1 before the backfill origin, or X2 not
// beyond X1), 2300605 (a line load at or beyond the end of the backfill, a
// surface load ending beyond it), 2300607 (|ALPHA| >= 180), 2300202 (the
// vertices needed would pass NB_SEGR_MAX), 2300607 (90 or more from the
// normal of a covered segment), 2300603 (a covered segment full). The load
// is then clamped to the backfill, vertices are inserted where it starts and
// ends inside a segment, it is cut into one piece per covered segment, and
// kept as clamped.
void KOB_CHGMT_GEOM_CREER_CHARGE(int k, int type, double x1, double p1, double x2, double p2, double alpha,
                                 int& ierr);
void KOB_CHGMT_GEOM_CREER_CHARGE_SURFACIQUE_UNIFORME(int k, double x1, double x2, double q, double alpha, int& ierr);
// After a segment was appended to carry the backfill's last one on along
// its line (the surface goes on without end), the uniform loads that reached
// the old end go on over it as they would on the endless surface: their
// pieces on the segment before are repeated on it, same density and
// direction, and their user form ends at the new end. Line and trapezoidal
// loads stay as given. 2300201 without two internal segments, then the codes
// of the piece creation.
void carry_loads_onto_last_segment(int& ierr);
// Load J of loading K in user form: 2300609 (K outside 1..highest loading
// number), 2300601 (J outside 1..its count); zeros on error.
void KOB_CHGMT_GEOM_LECTURE_CHARGE(int k, int j, int& type, double& x1, double& p1, double& x2, double& p2,
                                   double& alpha, int& ierr);
// Number of loads in user form of loading K; 2300609 with N = 0.
void KOB_CHGMT_GEOM_LECTURE_NOMBRE_CHARGE(int k, int& n, int& ierr);
void KOB_CHGMT_GEOM_CREER_CHARGE_KOBALLE(int k, double h, double v, double m, int n, double t, double l,
                                         double alpha, int& ierr);
void KOB_CHGMT_GEOM_LECTURE_CHARGE_KOBALLE(int k, double& h, double& v, double& m, int& n, double& t, double& l,
                                           double& alpha, int& ierr);
void KOB_CHGMT_GEOM_CREER_INDICE_CHARGEMENT(int k, int indice, int& ierr);
void KOB_CHGMT_GEOM_LECTURE_INDICE_CHARGEMENT(int k, int& indice, int& ierr);
void KOB_CHGMT_GEOM_CREER_CHARGE_AVAL(double q, int& ierr);
void KOB_CHGMT_GEOM_LECTURE_CHARGE_AVAL(double& q);

// Back to the program-start state.
void KOB_CHGMT_RESET_ETAT();

}  // namespace kob
