// Real roots of a polynomial of effective degree at most 5, with multiplicities.
//
// Coefficient arrays are indexed from 0: entry i multiplies x to the power i;
// trailing entries that are exactly 0.0 do not count in the degree. Root arrays
// are passed as spans whose element 0 is the first root. Degrees 1 to 3 are
// solved in closed form; degrees 4 and 5, scaled by a power of two to
// coefficients of order one, by their critical points: a critical point where
// the value vanishes within its rounding is a multiple root, and each
// interval between critical points whose ends differ in sign holds one simple
// root, found by bisection. Simple roots of degree 3 and above are polished
// by Newton.
// The module keeps no state between calls.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace kob {

// Returned in NB_RACS: every coefficient is exactly 0, every real is a root.
inline constexpr int RAC_TOUTES_RACINES = -15000;
// Status: the effective degree is above 5.
inline constexpr int RAC_ERR_DEGRE = 15000;
// Status: no coefficient, or a root array shorter than the effective degree.
inline constexpr int RAC_ERR_TAILLE = 15100;

// The optional arguments of RAC_CHERCHER.
struct RAC_OPTIONS {
    // Receives the multiplicity of each root returned, 0 past NB_RACS.
    std::optional<std::span<int>> RANGS_RACS{};
    // Roots below X_MIN or above X_MAX are dropped (a root equal to a bound stays).
    std::optional<double> X_MIN{};
    std::optional<double> X_MAX{};
    // When true, roots of even multiplicity are dropped.
    std::optional<bool> RANGS_IMPAIRS{};
    // Receives 0, RAC_ERR_DEGRE or RAC_ERR_TAILLE.
    int* CODE_ERREUR = nullptr;
};

// Finds the real roots of POLY in ascending order: NB_RACS of them in RACS,
// every further entry 0. NB_RACS is 0 on failure, for a polynomial without
// real root and for one whose coefficients are not all finite numbers.
// Bounds are applied without tolerance, before the Newton polish.
void RAC_CHERCHER(std::span<const double> POLY, int& NB_RACS, std::span<double> RACS,
                  const RAC_OPTIONS& options = {});

// P(x) by Horner's scheme over the whole array (0 for an empty array).
double GEN_VALEUR_POLY(std::span<const double> POLY, double x);
// P at every abscissa of X.
std::vector<double> GEN_VALEURS_POLY(std::span<const double> POLY, std::span<const double> X);
// Coefficients of P' (one entry fewer than POLY; none for 0 or 1 entry).
std::vector<double> RAC_POLY_DERIVEE(std::span<const double> POLY);

}  // namespace kob
