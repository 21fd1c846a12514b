// Calculations of the Culmann engine: the thrust of a slip line ending on a
// backfill segment as rational functions of its end abscissa, the wedge
// geometry they need, the polynomial operations of the search, and the polar
// read-back of the stored results.
//
// Polynomials are coefficient arrays starting at the constant term, with a
// separate degree. A numerator of a wet facing point (point type 1) carries,
// right after its last coefficient, the two coefficients gs, hs of the linear
// factor gs + hs t (the height of the slip line's end above the facing point)
// by which its value is divided; a dry point (type 0) carries nothing more.
#pragma once

#include <array>
#include <span>

namespace kob {

// Thrust-function record of one facing point and one backfill segment.
using KOB_CULLM_TAB_PRF = std::array<double, 7>;    // numerator, then gs, hs when wet
using KOB_CULLM_TAB_PD = std::array<double, 2>;     // linear denominator
using KOB_CULLM_TAB_PZONE = std::array<double, 6>;  // zone polynomial, then gs, hs when wet
using KOB_CULLM_TAB_RACINES = std::array<double, 3>;

// Thrust P of point (I, K) with the end of its critical slip line (backfill
// segment, abscissa; 0 and 0 unless the stored thrust exceeds 1e-7). Point 0
// of segment 1 gives zeros; point 0 of a lower segment gives a zero thrust
// with the slip line of the last point of the segment above. Codes 2200201,
// 2200208 (K outside 0..n_i).
void KOB_CULLM_MATH_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(int i, int k, double& p, int& numero_segr,
                                                         double& abscisse, int& ierr);

// The operations below do not clear IERR: they check their arguments, then
// return at once when IERR holds a code on entry.

// Thrust functions of the facing point A at abscissa S of facing segment P
// against backfill segment J (1..n + 1, n + 1 the infinite one). R_N and
// OMEGA_N (deg) are the distance and direction from A to the start vertex of
// J (the end of segment n for the infinite one). With N1, N2 the numerators
// (divided by gs + hs t when wet) and D1, D2 the denominators, the thrust is
// N1 / D1 when the wedge slides down along the slip line, -N2 / D2 when
// friction and cohesion act the other way; N1 D2 + N2 D1 equals
// -2 cos(phi) |AB|^2 times the zone polynomial (divided as N1 when wet).
// Degrees are lowered while the leading coefficient is within 1e-7 of 0.
// On the infinite segment the loads of segment n count whole, and continue
// beyond its end as densities only: a uniform load with its density, a
// trapezoidal one with its end density, a line load not again.
// Codes 2200201, 2200101, 2200405 (type not 0 or 1), and those of the reads.
void KOB_CULLM_MATH_DETERMINATION_POLYNOME_PAREMENT(int p, double s, int type_point, double r_n, double omega_n,
                                                    int j, int& deg1, KOB_CULLM_TAB_PRF& prf1,
                                                    KOB_CULLM_TAB_PD& pd1, int& deg2, KOB_CULLM_TAB_PRF& prf2,
                                                    KOB_CULLM_TAB_PD& pd2, int& degz, KOB_CULLM_TAB_PZONE& pzone,
                                                    int& ierr);

// Areas of the wedge bounded by the facing from its top down to A (abscissa
// S on facing segment P), the straight line from A to the start vertex V of
// backfill segment J (1..n + 1) and the backfill from V back to the top:
// SURF1 above the water level, SURF2 below it. Codes 2200201, 2200101; both
// areas 0 when IERR holds a code on entry.
void KOB_CULLM_MATH_CALCUL_SURFACE_PAREMENT_REMBLAI(int p, double s, int j, double& surf1, double& surf2,
                                                    int& ierr);

// Distance from the facing point (P, S) to the point at abscissa T of backfill
// segment J (1..n; T may lie beyond the segment). Codes 2200201, 2200101; 0
// when IERR holds a code on entry.
void KOB_CULLM_MATH_DISTANCE_POINT_PAREMENT_REMBLAI(int p, double s, int j, double t, double& distance,
                                                    int& ierr);

// Value at T of the polynomial of degree DEGRE (0..4), divided by its linear
// factor for point type 1. Codes 2200405, then 2200404 (a degree outside
// 0..4 or more than COEF holds).
void KOB_CULLM_MATH_IMAGE_POLYNOME(int type_point, int degre, std::span<const double> coef, double t,
                                   double& valeur, int& ierr);

// Real roots of the polynomial of degree DEGRE (0..3) in closed form; a
// leading coefficient below 1e-7 in magnitude lowers the degree. NB_RACINES
// is set to 0 first. Code 2200404 for a degree outside 0..3 or more than
// COEF holds.
void KOB_CULLM_MATH_RACINE_POLYNOME(int degre, std::span<const double> coef, int& nb_racines,
                                    std::span<double, 3> racines, int& ierr);

// Behaviour of PRF / PD as t grows without bound (PRF divided by its factor
// for type 1): SIGNE +1 or -1 when it grows without bound (LIMITE then not
// written), else 0 with the finite LIMITE. Codes 2200405, then 2200404.
void KOB_CULLM_MATH_LIMITE_INFINIE_FRACTION_POLYNOME(int type_point, int degre, std::span<const double> prf,
                                                     std::span<const double, 2> pd, int& signe, double& limite,
                                                     int& ierr);

}  // namespace kob
