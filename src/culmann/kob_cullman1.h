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

#include <array>
#include <optional>
#include <span>

namespace kob {

namespace cullman {
// Places of the result store: 250 steps on at most 3 segments.
inline constexpr int NB_PTS_MAX = 253;
// Vertices seen from a facing point: at most 60 backfill and 3 facing
// segments give n_r + n_p + 1 entries.
inline constexpr int NB_SOMMETS_MAX = 64;
}  // namespace cullman

// Distances (TRN) and direction angles (TOMGN) of the vertices seen from a
// facing point; entry e (1..64) is held at index e - 1.
using KOB_CULL1_TAB_SOMMETS = std::array<double, cullman::NB_SOMMETS_MAX>;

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
// Both of every point J = 0..n_i of facing segment I at once, into P[J] and
// Q[J] (P and Q of n_i + 1 elements; P[0] the stored one): the readers' codes,
// 2200208 for spans of another size, nothing written on a failure.
void KOB_CULL1_MATH_LECTURE_POUSSEES_PRESSIONS_SEGMENT(int i, std::span<double> p, std::span<double> q, int& ierr);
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

// Slip-line geometry from the facing point A = (I, S), S the distance from
// the top of facing segment I. None of these clears IERR: each checks its
// indices (2200201 facing, 2200101 backfill), then does nothing when IERR
// holds a code on entry. Angles are in degrees from +x, -180..180; backfill
// segment n_r + 1 is the infinite one, its abscissae from its start.

// Start (K, T) of the slip-line scan for point (I, J): the end of the
// critical slip line of the nearest point above with a thrust, else (1, 0).
// 2200208 unless 0 <= J <= n_i.
void KOB_CULL1_MATH_DETERMINATION_LIGNE_GLISSEMENT_EXTREME(int i, int j, int& k, double& t, int& ierr);
// Builds the vertex table of A, then restricts (K, A, B) to what A sees.
void KOB_CULL1_MATH_DETERMINATION_CONDITION_INITIALE(int i, double s, int& k, double& a, double& b,
                                                     KOB_CULL1_TAB_SOMMETS& trn, KOB_CULL1_TAB_SOMMETS& tomgn,
                                                     int& ierr);
// Vertex table of A: the facing tops above A (nearest first), the start of
// each backfill segment, the start of the infinite one, the lower end of A's
// segment unless A is on it, then the lower ends of the segments below.
// Unused entries are 0.
void KOB_CULL1_MATH_CALCUL_RN_OMEGAN_PAREMENT(int i, double s, KOB_CULL1_TAB_SOMMETS& trn,
                                             KOB_CULL1_TAB_SOMMETS& tomgn, int& ierr);
// The part [A, B] of backfill segment K that a straight line from A reaches
// without leaving the soil; K moves on past hidden segments, and K > n_r + 1
// on return means nothing further is visible. B = -1 on the infinite
// segment: no upper bound. TRN and TOMGN are the vertex table of A.
void KOB_CULL1_MATH_VALIDITE_GEOMETRIQUE_PAREMENT(int i, double s, const KOB_CULL1_TAB_SOMMETS& trn,
                                                 const KOB_CULL1_TAB_SOMMETS& tomgn, int& k, double& a,
                                                 double& b, int& ierr);
void KOB_CULL1_MATH_DISTANCE_POINT_PAREMENT_PAREMENT(int i1, double s1, int i2, double s2, double& distance,
                                                     int& ierr);
// Angle of facing point (I2, S2) seen from (I1, S1); on one segment, the
// segment's direction down (S2 > S1) or up.
void KOB_CULL1_MATH_OMEGA_PAREMENT_PAREMENT(int i1, double s1, int i2, double s2, double& omega, int& ierr);
// Angle of the point at abscissa T of finite backfill segment K seen from A.
void KOB_CULL1_MATH_OMEGA_PAREMENT_REMBLAI(int i, double s, int k, double t, double& omega, int& ierr);
// Abscissa T along finite backfill segment K (from its start, negative
// behind it) of its line's meeting with the line from A at angle THETA;
// 2200402 when the lines are parallel, in either direction.
void KOB_CULL1_MATH_INTERSECTION_DROITE_PAREMENT_REMBLAI(int i, double s, double theta, int k, double& t,
                                                         int& ierr);

// The engine's run: checks the infinite segment, cuts the facing into steps,
// refuses a backfill that cannot stand by itself (2200407) and a facing
// segment whose obliquity was never given (2200206), then computes
// every point of the facing from the top down. A point whose scan met an
// unstable slip line (2200403) or an obliquity the interface cannot carry
// (2200406) keeps the largest thrust found, the code stays in the family and
// the run goes on; any other failure ends the run with its code. A run from
// an input state met since the last reset is not computed again: it leaves
// what the earlier run left (kob_cullman_cache.h).
void KOB_CULL1_MATH_CALCUL_POUSSEE_ENSEMBLE_POINT_PAREMENT(int& ierr);
void KOB_CULL1_MATH_CALCUL_POUSSEE_ENSEMBLE_POINT_SEGMENT_PAREMENT(int i, int& ierr);
// Thrust, critical slip line and local pressure of point (I, J); 2200401
// when the facing was not cut into steps, 2200206 when segments 1..I do not
// all have an obliquity.
void KOB_CULL1_MATH_CALCUL_POUSSEE_POINT_SEGMENT_PAREMENT(int i, int j, int& ierr);
// Largest thrust of the facing point (I, S) of type TYPE_POINT (0 dry, 1
// wet) over slip lines ending on backfill segment K within [A, B]; R_N,
// OMEGA_N locate the start vertex of K. Returns at once when STATUS holds a
// code; a failed check goes into STATUS.
void KOB_CULL1_MATH_CALCUL_POUSSEE_POINT_SEGMENT_REMBLAI(int i, double s, int type_point, double r_n,
                                                         double omega_n, int k, double a, double b, double& p,
                                                         double& t, double& borne, double& abscisse_borne,
                                                         int& status);

// A change of the engine's input that the advice of an unstable
// facing-backfill line may name, judged again before it is named:
// - FACTEUR_TAN_DELTA multiplies the tangent of the obliquity of every facing
//   segment that is not a cut through the soil (the wall's own obliquity);
// - with DEPLACER_BANDE, the uniform density that starts at the backfill
//   vertex at horizontal X_DEBUT (engine frame, >= 0) starts at X_NOUVEAU
//   instead: 0 carries it on to the facing's top, a value beyond X_DEBUT and
//   before the last vertex takes it off the backfill in between, what other
//   strips carry there staying; no density beyond X_DEBUT (a combination
//   without the strip) leaves the loads;
// - FACTEUR_PENTE, from 0 (level) to below 1, multiplies the rise of every
//   backfill segment lying between X_PENTE_DEBUT and X_PENTE_FIN (engine
//   frame; the last segment runs on without end at its new slope), the
//   vertices beyond moving down with them: one data segment's height so
//   scaled. The loads keep their density along the surface and their
//   direction in the wall frame.
struct KOB_CULL1_VARIANTE {
    double facteur_tan_delta = 1.0;
    double facteur_pente = 1.0;
    double x_pente_debut = 0.0;
    double x_pente_fin = 0.0;
    bool deplacer_bande = false;
    double x_debut = 0.0;
    double x_nouveau = 0.0;
    // The strip's share of the uniform density just beyond X_DEBUT: one of
    // several strips lying there.
    double part_bande = 1.0;
};
// Whether facing point (I, S), S from the top of facing segment I, holds
// with the change V applied: the engine's whole run again from its present
// input so changed, no unstable slip line met on the facing nor at that
// point. False too when the change cannot be made (no density starts at
// X_DEBUT, a full segment) or the run fails. The engine's input, results,
// family and slip-line record are left as they were; the run is not kept
// for reuse.
bool KOB_CULL1_MATH_TIENT_AVEC(int i, double s, const KOB_CULL1_VARIANTE& v);
// While V is given, every whole run of the engine first applies it to its
// input: a caller's own steps (the transfers of another combination) are
// judged with the change. A run whose input cannot take it runs unchanged
// and is counted; the count restarts with each call.
void KOB_CULL1_MATH_CREER_VARIANTE(const std::optional<KOB_CULL1_VARIANTE>& v);
int KOB_CULL1_MATH_NOMBRE_VARIANTES_REFUSEES();

// Data layer of the run and of the results: forwards to the operations above
// after clearing IERR; the polar reader gives the slip line's end in the user
// numbering of the backfill (KOB_REMBLAI_GEOM_).
void KOB_CULL1_GEOM_INITIAL();
void KOB_CULL1_GEOM_CALCUL_POUSSEE_ENSEMBLE_POINT_PAREMENT(int& ierr);
void KOB_CULL1_GEOM_LECTURE_CARTESIEN_POUSSEE_POINT_PAREMENT(int i, int j, double& p, double& x, double& y,
                                                            int& ierr);
// Thrust P of point (I, J) with the end of its critical slip line as user
// segment G and abscissa T along it from the user segment's start. G and T
// are 0 when P <= 1e-7, when no slip line is recorded, or when no user
// segment spans the internal segment the line ends on.
void KOB_CULL1_GEOM_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(int i, int j, double& p, int& g, double& t,
                                                          int& ierr);
void KOB_CULL1_GEOM_LECTURE_POUSSEE_GLOBALE_PAREMENT(int m, double& ex, double& ey, int& ierr);
void KOB_CULL1_GEOM_LECTURE_PRESSION_MOYENNE_POINT_PAREMENT(int i, int j, double& p, int& ierr);
void KOB_CULL1_GEOM_LECTURE_PRESSION_LOCALE_POINT_PAREMENT(int i, int j, double& p, int& ierr);

// Back to the program-start state: every place of the store at 0, no run kept.
void KOB_CULL1_RESET_ETAT();

}  // namespace kob
