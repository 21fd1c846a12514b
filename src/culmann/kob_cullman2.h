// Thrust searches of the Culmann engine over one backfill segment, and the
// numerical tools they share: the bisection refinement of the best thrust,
// the stationary points of a wet thrust function and the real roots of a
// polynomial up to degree 4.
//
// The numerical tools check nothing themselves: they stop at the first code
// that an operation they call leaves in IERR (a code on entry included) and
// return it unchanged. The searches check their segment numbers, then return
// at once, outputs untouched, when IERR holds a code on entry.
#pragma once

#include <array>
#include <span>

#include "kob_cullman_math.h"

namespace kob {

using KOB_CULL2_TAB_RACINES = std::array<double, 4>;
// Points listed for one thrust function: its numerator's roots, its pole,
// its stationary points, end to end, with the three counts in that order.
using KOB_CULL2_TAB_POINTS = std::array<double, 8>;
using KOB_CULL2_TAB_NOMBRES = std::array<int, 3>;

// Result of a thrust search on one backfill segment J (1..n + 1, n + 1 the
// infinite one), the end of the slip line at abscissa t in [A, B] along J
// (B = -1: no upper end):
// - POUSSEE, the largest admissible thrust (0 when none), reached at
//   ABSCISSE (0 when none; 1e33 when it is a limit at infinity);
// - BORNE, the instability bound: the smallest magnitude of the thrust
//   function not in force where its denominator has the sign that pushes the
//   wedge back (1e33 when none), met at ABSCISSE_BORNE (written only then).
// IERR returns 0, or 2200403 when a slip line from the facing point is
// unstable (recorded in the family's slip-line record, on the infinite
// segment as segment n with the abscissa plus the length of segment n), or
// the code of a failure. Codes 2200201 (facing segment P), 2200101 (J).

// Dry facing point: every root and stationary point in closed form, then the
// interval walk below.
void KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE1(int p, double s, double r_n, double omega_n, int j, double a, double b,
                                            double& poussee, double& abscisse, double& borne,
                                            double& abscisse_borne, int& ierr);

// Wet facing point without a trapezoidal load: the interval walk when the
// stationary points of both functions are found, else the same walk sampling
// each piece every 0.01 m; the best point refined by bisection.
void KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE2(int p, double s, double r_n, double omega_n, int j, double a, double b,
                                            double& poussee, double& abscisse, double& borne,
                                            double& abscisse_borne, int& ierr);

// Wet facing point under a trapezoidal load: a scan every 0.01 m from A to
// B, the end included, with the zone test at each point; the best point
// refined by bisection. Finite segments only: J = n + 1 gives 2200101.
void KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE3(int p, double s, double r_n, double omega_n, int j, double a, double b,
                                            double& poussee, double& abscisse, double& borne,
                                            double& abscisse_borne, int& ierr);

// The interval walk: from A towards B in pieces cut at the listed roots,
// poles and stationary points, the switch points where the two numerators
// are equal and the roots of the zone polynomial, each value taken only at
// those abscissae. TYPE_POINT (0 dry, 1 wet) applies to the numerators and
// the zone polynomial.
void KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE2_1(int i, double s, int type_point, int j, double a, double b, int deg1,
                                              std::span<const double> prf1, std::span<const double, 2> pd1,
                                              const KOB_CULL2_TAB_NOMBRES& nombres1,
                                              const KOB_CULL2_TAB_POINTS& tr1, int deg2,
                                              std::span<const double> prf2, std::span<const double, 2> pd2,
                                              const KOB_CULL2_TAB_NOMBRES& nombres2,
                                              const KOB_CULL2_TAB_POINTS& tr2, int degz,
                                              std::span<const double> pzone, int nb_racines_zone,
                                              const KOB_CULLM_TAB_RACINES& racines_zone, double& poussee,
                                              double& abscisse, double& borne, double& abscisse_borne,
                                              int& ierr);

// Lowers XSUP to each of the first N values r of LISTE with r - X > -ETA_A
// and r - XSUP < -ETA_B: the smallest listed value from X - ETA_A on, when
// it lies more than ETA_B below XSUP.
void KOB_CULL2_MATH_REDUCTION_INTERVALLE_FINI(int n, std::span<const double> liste, double x, double eta_a,
                                              double& xsup, double eta_b);

// Counts in NOMBRE the first N values r of LISTE with r - X > -ETA and moves
// XSUP to the smallest of them (XSUP, preset below X, counts as not set
// while XSUP - X < -ETA); XSUP is unchanged when NOMBRE is 0.
void KOB_CULL2_MATH_PRESENCE_INTERVALLE_INFINI(int n, std::span<const double> liste, double x, double eta,
                                               double& xsup, int& nombre);

// Refines the best admissible thrust POUSSEE, reached at ABSCISSE inside
// [BORNE_INF, BORNE_SUP], by bisection until the interval is 1e-6 wide
// (relative beyond one metre) or after 1000 halvings. The admissible thrust
// at t is 0 when neither numerator exceeds 1e-7, else that of the governing
// function (the larger numerator) when its denominator has the sign that
// holds the wedge; a point where it has not counts 0 and ends the search
// after the current halving. On return ABSCISSE and POUSSEE hold the best
// point, the bounds the last interval.
void KOB_CULL2_MATH_RECHERCHE_POUSSEE_DICHOTOMIE(int type_point, int deg1, std::span<const double> prf1,
                                                 std::span<const double, 2> pd1, int deg2,
                                                 std::span<const double> prf2, std::span<const double, 2> pd2,
                                                 double& borne_inf, double& borne_sup, double& abscisse,
                                                 double& poussee, int& ierr);

// Stationary points of the wet thrust function PRF / ((pd1 + pd2 t)(gs + hs t)),
// PRF of degree DEGRE followed by gs, hs. TRF holds the NB_RACINES real roots
// of PRF, sorted here in place; they choose the start of the Newton search.
// SUCCES is 0 when the search could not confirm a root (outputs then not
// written). Code 2200404 for a degree outside 0..4 or more than PRF holds.
void KOB_CULL2_MATH_RECHERCHE_EXTREMUM(int degre, std::span<const double> prf, int nb_racines,
                                       std::span<double, 3> trf, std::span<const double, 2> pd,
                                       int& nb_extremums, std::span<double, 4> extremums, int& succes,
                                       int& ierr);

// Real roots of POLY1 of degree DEGRE: closed forms up to degree 3; for
// degree 4 one root by Newton from DEPART, accepted when the remainder of
// the deflation divided by it is within 0.001 (the constant term itself near
// 0), then the roots of the cubic quotient followed by it. A root not
// accepted gives SUCCES 0 and leaves NB_RACINES and TRAC unwritten. Code
// 2200404 for a degree outside 0..4 or more than POLY1 holds.
void KOB_CULL2_MATH_RECHERCHE_RACINE(int degre, std::span<const double> poly1, double depart, int& nb_racines,
                                     std::span<double, 4> trac, int& succes, int& ierr);

}  // namespace kob
