// Cubic splines through N+1 points, and the linear maps of the natural spline.
//
// Points are numbered 0..N and interval i (1..N) joins point i-1 to point i.
// A spline record is defined by SPLINE_DEFINIR, with one condition per point
// on its slope (free, imposed, or the end of a straight interval), and read by
// the queries. The matrix operations take the abscissas alone and give, as
// matrices or vectors to multiply by any vector of ordinates, the second
// derivatives, slopes, area and values at control abscissas of the natural
// spline (zero second derivative at both ends). Matrices are passed as views;
// their rows and columns are read as 0..N whatever the bases of the view.
// Every operation with a status sets it to 0 first; the record and the
// caller's arrays are the only state.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "matrix_view.h"

namespace kob {

// Slope conditions of SPLINE_DEFINIR, compared by exact equality: the slope
// at the point is free; the interval ending at the point is straight.
inline constexpr double SPLINE_PENTE_LIBRE = 268435456.0;
inline constexpr double SPLINE_ALIGNEMENT_DROIT = 268435457.0;

// Codes of the spline operations; SPLINE_ERR_MESSAGE gives their texts.
inline constexpr int spline_err_dimensions = 4110010;
inline constexpr int spline_err_order = 4110020;
inline constexpr int spline_err_alignment = 4110030;
inline constexpr int spline_err_allocation = 4110040;
inline constexpr int spline_err_singular = 4110050;
inline constexpr int spline_err_not_defined = 4110060;
inline constexpr int spline_err_interval = 4110070;
inline constexpr int spline_err_extrema = 4110080;
inline constexpr int spline_err_control = 4110090;

// A spline, empty (both arrays empty) or defined (both sized).
struct SPLINE_CUBIQUE {
    // Abscissas x_0..x_N.
    std::vector<double> TAB_X;
    // 4 x N, column after column: column i-1 holds (c0, c1, c2, c3) of interval
    // i, y = c0 + c1 t + c2 t^2 + c3 t^3 with t = x - x_{i-1}.
    std::vector<double> TAB_COEFFS;
};

// Empties the record.
void SPLINE_VIDER(SPLINE_CUBIQUE& spline);

// Defines the spline through (TAB_X(k), TAB_Y(k)), k = 0..N, with the slope
// condition TAB_YP(k) at each point. Abscissas increase; a later interval
// shorter than 1e-14 is a double point where the curve jumps. On failure the
// record is empty, never holding a previous spline.
void SPLINE_DEFINIR(SPLINE_CUBIQUE& spline, std::span<const double> TAB_X, std::span<const double> TAB_Y,
                    std::span<const double> TAB_YP, int& status);

// The text of a code followed by " (SPLINE_)", blank-padded to 80 characters;
// 80 blanks for a code that is not the module's.
std::string SPLINE_ERR_MESSAGE(int code);

// N+1 for a defined spline, 0 for an empty one.
int SPLINE_N_VALEURS(const SPLINE_CUBIQUE& spline);

// x_0..x_N, and y_0..y_N (point N is the end of the last interval's cubic),
// into arrays of exactly N+1 entries.
void SPLINE_TAB_X(const SPLINE_CUBIQUE& spline, std::span<double> TAB_X, int& status);
void SPLINE_TAB_Y(const SPLINE_CUBIQUE& spline, std::span<double> TAB_Y, int& status);

// The four coefficients of interval I (1..N), in t = x - x_{I-1} or, for the
// _ABS form, in x itself, into an array of exactly 4 entries.
void SPLINE_COEFFICIENTS(const SPLINE_CUBIQUE& spline, int I, std::span<double> COEFFS, int& status);
void SPLINE_COEFFICIENTS_ABS(const SPLINE_CUBIQUE& spline, int I, std::span<double> COEFFS, int& status);

// Value, slope and second derivative at x. Beyond either end the spline keeps
// the values of its end point; an x that is not a number gives NaN.
void SPLINE_VALEURS(const SPLINE_CUBIQUE& spline, double x, double& y, double& yp, double& ypp, int& status);

// Abscissas of the extrema interval by interval, with the second derivative
// there (positive at a minimum).
void SPLINE_EXTREMUMS(const SPLINE_CUBIQUE& spline, int& NB, std::span<double> TAB_EXT, std::span<double> TAB_YS,
                      int& status);

// (N+1) x (N+1): element (i, j) is the coefficient of y_j in the second
// derivative at point i. Any failure leaves the whole matrix at zero.
void SPLINE_MATRICE_YS(std::span<const double> TAB_X, const matrix_view<double>& MAT_YS, int& status);

// (N+1) x (N+1): element (i, j) is the coefficient of y_j in the slope at
// point i, from the matrix SPLINE_MATRICE_YS gave for the same abscissas.
// Matrices of other extents leave MAT_YP at zero.
void SPLINE_MATRICE_YP(std::span<const double> TAB_X, const matrix_view<const double>& MAT_YS,
                       const matrix_view<double>& MAT_YP);

// N+1 entries: the coefficient of each y_j in the area from x_0 to x_N.
void SPLINE_VECTEUR_SURFACE(std::span<const double> TAB_X, std::span<double> VT_SURFACE, int& status);

// One row per control abscissa (at least one, each within 1e-9 of
// [x_0, x_N]), one column per point: the coefficients of y_j in the value of
// the spline there.
void SPLINE_MATRICE_CONTROLE(std::span<const double> TAB_X, std::span<const double> TAB_XC,
                             const matrix_view<double>& MAT_C, int& status);

}  // namespace kob
