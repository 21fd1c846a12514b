// Piecewise-affine approximation of a stress-strain law: every interval of
// degree 2 or 3 is replaced by chords of its polynomial, each chord short
// enough that the integral of the polynomial minus the chord stays within
// tol_approximation. Used to integrate creeping zones exactly.
#pragma once

#include <span>

#include "matrix_view.h"
#include "sc2_err_erreurs.h"
#include "sc2_gbd_loi.h"

namespace kob {

// Single-precision 1e-5, compared in double.
inline constexpr double tol_approximation = static_cast<double>(1.0e-5f);
// Most pieces of one approximated law.
inline constexpr int nbre_max_morceaux = 1000;

// The approximated law of `loi`: material kept, limit state -1, hole type
// 2000 and no bounds. A law of degree 0 or 1 is copied unchanged. An outer
// interval without bound must be affine (56000, 1 or n); past the capacity
// (56010, 0); a result refused as a law (56020, 0). On failure the output is
// the empty law.
void CREATION_LOI_APPROXIMATION_AFF_PAR_MOR(const GBD_LOI& loi, GBD_LOI& approx, SC2_STATUT& statut);

// Appends after the m pieces stored the chords of the polynomial `coeffs`
// (power 0 first) over [eps_a, eps_b]; the capacity is the size of
// `epsilons`, `pentes` holds (intercept, slope) per piece, rows from 0 and
// columns from 1. Past the capacity: (56030, 0), the pieces stored so far kept.
void APPROXIMATION_AFF_PAR_MOR_INTERVALLE(double eps_a, double eps_b, std::span<const double> coeffs, int& m,
                                          std::span<double> epsilons, const matrix_view<double>& pentes,
                                          SC2_STATUT& statut);

// |integral from a to b of the polynomial `coeffs`|.
double CALCUL_INTEGRALE(std::span<const double> coeffs, double a, double b);

}  // namespace kob
