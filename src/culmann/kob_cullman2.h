// Thrust searches of the Culmann engine over one backfill segment, and the
// numerical tools they share: the bisection refinement of the best thrust,
// the stationary points of a wet thrust function and the real roots of a
// polynomial up to degree 4.
//
// These operations check nothing themselves: they stop at the first code
// that an operation they call leaves in IERR (a code on entry included) and
// return it unchanged.
#pragma once

#include <array>
#include <span>

namespace kob {

using KOB_CULL2_TAB_RACINES = std::array<double, 4>;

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
