#include "spline_module.h"

#include <cmath>
#include <cstddef>
#include <new>
#include <string_view>

#include "text.h"

namespace kob {

namespace {

// Abscissa differences and pivots of the slope and second-derivative sweeps.
constexpr double TOL_ABSCISSE = 1e-14;
// Leading coefficients of the derivative and second derivatives at extrema.
constexpr double TOL_EXTREMUM = 1e-8;
// How far outside [x_0, x_N] a control abscissa may lie.
constexpr double TOL_CONTROLE = 1e-9;

std::size_t idx(int i) { return static_cast<std::size_t>(i); }

int nb_intervalles(const SPLINE_CUBIQUE& s) { return static_cast<int>(s.TAB_X.size()) - 1; }

matrix_view<const double> coefficients(const SPLINE_CUBIQUE& s) {
    return matrix_view<const double>(std::span<const double>(s.TAB_COEFFS), 4, nb_intervalles(s), 0, 1);
}

void mettre_a_zero(std::span<double> v) {
    for (auto& x : v) x = 0.0;
}

// Slopes s_0..s_m of one segment of m intervals (DX, DY indexed 1..m), by the
// recurrence s_k = ALPHA(k) + BETA(k) s_{k+1}: continuous second derivative
// at the interior points, and at a free end a zero second derivative.
int LOC_RESOUDRE(const vector_view<const double>& DX, const vector_view<const double>& DY, double YA, double YB,
                 const vector_view<double>& pentes) {
    const int m = DX.size();
    dense_vector<double> ALPHA(m + 1, 0), BETA(m + 1, 0);
    if (YA != SPLINE_PENTE_LIBRE) {
        ALPHA(0) = YA;
        BETA(0) = 0.0;
    } else {
        ALPHA(0) = 3.0 * DY(1) / (2.0 * DX(1));
        BETA(0) = -0.5;
    }
    bool echec = false;
    for (int k = 1; k <= m - 1 && !echec; ++k) {
        const double h1 = 1.0 / DX(k), h2 = 1.0 / DX(k + 1);
        const double D = 2.0 * (h1 + h2) + h1 * BETA(k - 1);
        if (std::fabs(D) < TOL_ABSCISSE) {
            echec = true;
            break;
        }
        ALPHA(k) = (3.0 * (DY(k) * h1 * h1 + DY(k + 1) * h2 * h2) - h1 * ALPHA(k - 1)) / D;
        BETA(k) = -h2 / D;
    }
    if (!echec) {
        if (YB != SPLINE_PENTE_LIBRE) {
            pentes(m) = YB;
        } else {
            ALPHA(m) = 3.0 * DY(m) / DX(m);
            BETA(m) = -2.0;
            const double D = BETA(m - 1) - BETA(m);
            if (std::fabs(D) < TOL_ABSCISSE)
                echec = true;
            else
                pentes(m) = (ALPHA(m) - ALPHA(m - 1)) / D;
        }
    }
    if (echec) {
        pentes.fill(0.0);
        return spline_err_singular;
    }
    for (int k = m - 1; k >= 0; --k) pentes(k) = ALPHA(k) + BETA(k) * pentes(k + 1);
    return 0;
}

// Hermite cubic of (Y0, P0) at t = 0 and (Y1, P1) at t = DX; on a degenerate
// interval it is the line Y0 + P0 t.
void LOC_COEFFICIENTS(std::span<double> COEFFS, double DX, double Y0, double Y1, double P0, double P1) {
    const double h = DX >= TOL_ABSCISSE ? 1.0 / DX : 0.0;
    const double t = (Y1 - Y0) * h;
    COEFFS[0] = Y0;
    COEFFS[1] = P0;
    COEFFS[2] = (3.0 * t - 2.0 * P0 - P1) * h;
    COEFFS[3] = (P0 + P1 - 2.0 * t) * h * h;
}

int definir(SPLINE_CUBIQUE& spline, std::span<const double> TAB_X, std::span<const double> TAB_Y,
            std::span<const double> TAB_YP) {
    if (TAB_X.size() < 2 || TAB_Y.size() != TAB_X.size() || TAB_YP.size() != TAB_X.size()) return spline_err_dimensions;
    const int N = static_cast<int>(TAB_X.size()) - 1;

    dense_vector<double> DX(N), DY(N);
    for (int i = 1; i <= N; ++i) {
        DX(i) = TAB_X[idx(i)] - TAB_X[idx(i - 1)];
        DY(i) = TAB_Y[idx(i)] - TAB_Y[idx(i - 1)];
    }
    if (DX(1) < TOL_ABSCISSE) return spline_err_order;
    for (int i = 2; i <= N; ++i)
        if (DX(i) < -TOL_ABSCISSE) return spline_err_order;

    dense_vector<double> YP(N + 1, 0);
    for (int k = 0; k <= N; ++k) YP(k) = TAB_YP[idx(k)];

    // A straight interval takes the chord slope at both ends; its first point
    // must still be free, so two straight intervals cannot follow each other.
    if (YP(0) == SPLINE_ALIGNEMENT_DROIT) return spline_err_alignment;
    for (int i = 1; i <= N; ++i) {
        if (YP(i) != SPLINE_ALIGNEMENT_DROIT) continue;
        if (YP(i - 1) != SPLINE_PENTE_LIBRE || !(DX(i) >= TOL_ABSCISSE)) return spline_err_alignment;
        YP(i - 1) = YP(i) = DY(i) / DX(i);
    }

    dense_vector<int> EXTREMITE(N + 1, 0);
    for (int k = 0; k <= N; ++k) EXTREMITE(k) = k == 0 || k == N || YP(k) != SPLINE_PENTE_LIBRE;
    for (int i = 2; i <= N; ++i)
        if (DX(i) < TOL_ABSCISSE) EXTREMITE(i - 1) = EXTREMITE(i) = true;

    // Segments between settled points are solved on their own; a double
    // point is a segment of its own and keeps its end slopes.
    for (int i0 = 0; i0 < N;) {
        int j = i0 + 1;
        while (!EXTREMITE(j)) ++j;
        if (DX(j) >= TOL_ABSCISSE) {
            const auto from = idx(i0);
            const auto m = idx(j - i0);
            const int code = LOC_RESOUDRE(vector_view<const double>(DX.view().data().subspan(from, m)),
                                          vector_view<const double>(DY.view().data().subspan(from, m)), YP(i0), YP(j),
                                          vector_view<double>(YP.view().data().subspan(from, m + 1), 0));
            if (code != 0) return code;
        }
        i0 = j;
    }

    spline.TAB_X.assign(TAB_X.begin(), TAB_X.end());
    spline.TAB_COEFFS.assign(4 * idx(N), 0.0);
    for (int i = 1; i <= N; ++i)
        LOC_COEFFICIENTS(std::span<double>(spline.TAB_COEFFS).subspan(4 * idx(i - 1), 4), DX(i), TAB_Y[idx(i - 1)],
                         TAB_Y[idx(i)], YP(i - 1), YP(i));
    return 0;
}

// Interval (1..NI) and local abscissa at which to evaluate x: an abscissa
// below x_0 is the start of interval 1, one above x_NI the end of interval
// NI, any other the first interval whose right end is not below it. An x that
// is not a number compares with nothing and gets the last interval at a
// local abscissa that is not a number.
void LOC_INTERVALLE(std::span<const double> TAB_X, double x, int& I, double& DX) {
    const int NI = static_cast<int>(TAB_X.size()) - 1;
    if (x < TAB_X[0]) {
        I = 1;
        DX = 0.0;
        return;
    }
    if (x > TAB_X[idx(NI)]) {
        I = NI;
        DX = TAB_X[idx(NI)] - TAB_X[idx(NI - 1)];
        return;
    }
    I = NI;
    for (int k = 1; k <= NI; ++k)
        if (x <= TAB_X[idx(k)]) {
            I = k;
            break;
        }
    DX = x - TAB_X[idx(I - 1)];
}

// The natural spline's second derivatives: for each column of the right-hand
// side D, the tridiagonal system of the interior points solved in place.
int matrice_ys(std::span<const double> TAB_X, const matrix_view<double>& MAT_YS) {
    const int N = TAB_X.empty() ? 0 : static_cast<int>(TAB_X.size()) - 1;
    if (N < 1 || !MAT_YS.has_shape(N + 1, N + 1)) return spline_err_dimensions;
    const matrix_view<double> Y = MAT_YS.rebased(0, 0);

    dense_vector<double> DX(N), A(N - 1), B(N - 1), C(N - 1), R(N - 1), ALPHA(N), BETA(N);
    for (int i = 1; i <= N; ++i) {
        DX(i) = TAB_X[idx(i)] - TAB_X[idx(i - 1)];
        if (DX(i) < TOL_ABSCISSE) return spline_err_order;
    }
    Y.fill(0.0);
    if (N == 1) return 0;
    for (int i = 1; i <= N - 1; ++i) {
        A(i) = DX(i) / 6.0;
        C(i) = DX(i + 1) / 6.0;
        B(i) = 2.0 * (A(i) + C(i));
        Y(i, i - 1) = 1.0 / DX(i);
        Y(i, i) = -(1.0 / DX(i) + 1.0 / DX(i + 1));
        Y(i, i + 1) = 1.0 / DX(i + 1);
    }
    if (N == 2) {
        for (int j = 0; j <= N; ++j) Y(1, j) /= B(1);
        return 0;
    }
    for (int J = 0; J <= N; ++J) {
        for (int k = 1; k <= N - 1; ++k) R(k) = Y(k, J);
        ALPHA(1) = R(1) / B(1);
        BETA(1) = -C(1) / B(1);
        for (int i = 2; i <= N - 2; ++i) {
            const double den = B(i) + A(i) * BETA(i - 1);
            if (std::fabs(den) < TOL_ABSCISSE) return spline_err_singular;
            ALPHA(i) = (R(i) - A(i) * ALPHA(i - 1)) / den;
            BETA(i) = -C(i) / den;
        }
        // The last interior row closes the sweep from its own equation.
        ALPHA(N - 1) = R(N - 1) / A(N - 1);
        BETA(N - 1) = -B(N - 1) / A(N - 1);
        const double den = BETA(N - 1) - BETA(N - 2);
        if (std::fabs(den) < TOL_ABSCISSE) return spline_err_singular;
        Y(N - 1, J) = (ALPHA(N - 2) - ALPHA(N - 1)) / den;
        for (int i = N - 2; i >= 1; --i) Y(i, J) = ALPHA(i) + BETA(i) * Y(i + 1, J);
    }
    return 0;
}

int vecteur_surface(std::span<const double> TAB_X, std::span<double> VT_SURFACE) {
    const int N = TAB_X.empty() ? 0 : static_cast<int>(TAB_X.size()) - 1;
    const int n = VT_SURFACE.empty() ? 0 : static_cast<int>(VT_SURFACE.size()) - 1;
    if (n != N) return spline_err_dimensions;
    dense_matrix<double> MAT_YS(N + 1, N + 1, 0, 0);
    const int code = matrice_ys(TAB_X, MAT_YS.view());
    if (code != 0) return code;

    // Per point: half the lengths of its two intervals, and the weight of its
    // second derivative, -(h_k^3 + h_{k+1}^3)/24.
    dense_vector<double> CY(N + 2, 0), CYS(N + 2, 0);
    CY(0) = 0.0;
    for (int k = 1; k <= N; ++k) CY(k) = (TAB_X[idx(k)] - TAB_X[idx(k - 1)]) / 2.0;
    CY(N + 1) = 0.0;
    for (int k = 0; k <= N + 1; ++k) CYS(k) = -(CY(k) * CY(k) * CY(k)) / 3.0;
    for (int k = 0; k <= N; ++k) {
        CY(k) = CY(k) + CY(k + 1);
        CYS(k) = CYS(k) + CYS(k + 1);
    }
    for (int k = 0; k <= N; ++k) {
        VT_SURFACE[idx(k)] += CY(k);
        for (int r = 0; r <= N; ++r) VT_SURFACE[idx(r)] += CYS(k) * MAT_YS(k, r);
    }
    return 0;
}

int matrice_controle(std::span<const double> TAB_X, std::span<const double> TAB_XC, const matrix_view<double>& MAT_C) {
    const int N = TAB_X.empty() ? 0 : static_cast<int>(TAB_X.size()) - 1;
    const int NC = TAB_XC.empty() ? 0 : static_cast<int>(TAB_XC.size()) - 1;
    // No control abscissa is as much a size error as a matrix of the wrong shape.
    if (N < 1 || TAB_XC.empty() || !MAT_C.has_shape(NC + 1, N + 1)) return spline_err_dimensions;
    const matrix_view<double> MC = MAT_C.rebased(0, 0);
    dense_matrix<double> M_YSC(N + 1, N + 1, 0, 0);
    const int code = matrice_ys(TAB_X, M_YSC.view());
    if (code != 0) return code;
    for (const double xc : TAB_XC)
        if (xc > TAB_X[idx(N)] + TOL_CONTROLE || xc < TAB_X[0] - TOL_CONTROLE) return spline_err_control;

    for (int I = 0; I <= NC; ++I) {
        int K = 0;
        double T = 0.0;
        LOC_INTERVALLE(TAB_X, TAB_XC[idx(I)], K, T);
        const double h = TAB_X[idx(K)] - TAB_X[idx(K - 1)];
        const double a = T / h;
        const double b = 1.0 - a;
        for (int j = 0; j <= N; ++j)
            MC(I, j) = ((1.0 + b) * M_YSC(K - 1, j) + (1.0 + a) * M_YSC(K, j)) * ((T - h) * T / 6.0);
        MC(I, K - 1) += b;
        MC(I, K) += a;
    }
    return 0;
}

}  // namespace

void SPLINE_VIDER(SPLINE_CUBIQUE& spline) {
    std::vector<double>().swap(spline.TAB_X);
    std::vector<double>().swap(spline.TAB_COEFFS);
}

void SPLINE_DEFINIR(SPLINE_CUBIQUE& spline, std::span<const double> TAB_X, std::span<const double> TAB_Y,
                    std::span<const double> TAB_YP, int& status) {
    status = 0;
    SPLINE_VIDER(spline);
    try {
        status = definir(spline, TAB_X, TAB_Y, TAB_YP);
    } catch (const std::bad_alloc&) {
        status = spline_err_allocation;
    }
    if (status != 0) SPLINE_VIDER(spline);
}

std::string SPLINE_ERR_MESSAGE(int code) {
    std::string_view texte;
    switch (code) {
        case 0: texte = "Aucune erreur detectee"; break;
        case spline_err_dimensions: texte = "Dimensions des tableaux d'appel incorrectes"; break;
        case spline_err_order: texte = "Abscisses non ordonnees"; break;
        case spline_err_alignment: texte = "Une condition d'alignement droit ne peut etre satisfaite"; break;
        case spline_err_allocation: texte = "Echec d'allocation dynamique"; break;
        case spline_err_singular: texte = "Systeme non inversible"; break;
        case spline_err_not_defined: texte = "SPLINE non initialisee"; break;
        case spline_err_interval: texte = "Numero d'intervalle incorrect"; break;
        case spline_err_extrema: texte = "Nombre d'extrema > 1 pour un intervalle"; break;
        case spline_err_control: texte = "Ordonnee de point esclave incorrecte"; break;
        default: break;
    }
    if (is_blank(texte)) return pad("", 80);
    return pad(std::string(rtrim(texte)) + " (SPLINE_)", 80);
}

int SPLINE_N_VALEURS(const SPLINE_CUBIQUE& spline) { return static_cast<int>(spline.TAB_X.size()); }

void SPLINE_TAB_X(const SPLINE_CUBIQUE& spline, std::span<double> TAB_X, int& status) {
    status = 0;
    mettre_a_zero(TAB_X);
    if (spline.TAB_X.empty()) {
        status = spline_err_not_defined;
    } else if (TAB_X.size() != spline.TAB_X.size()) {
        status = spline_err_dimensions;
    } else {
        for (std::size_t k = 0; k < TAB_X.size(); ++k) TAB_X[k] = spline.TAB_X[k];
    }
}

void SPLINE_TAB_Y(const SPLINE_CUBIQUE& spline, std::span<double> TAB_Y, int& status) {
    status = 0;
    mettre_a_zero(TAB_Y);
    if (spline.TAB_X.empty()) {
        status = spline_err_not_defined;
        return;
    }
    if (TAB_Y.size() != spline.TAB_X.size()) {
        status = spline_err_dimensions;
        return;
    }
    const int N = nb_intervalles(spline);
    const auto c = coefficients(spline);
    for (int i = 1; i <= N; ++i) TAB_Y[idx(i - 1)] = c(0, i);
    const double L = spline.TAB_X[idx(N)] - spline.TAB_X[idx(N - 1)];
    TAB_Y[idx(N)] = ((c(3, N) * L + c(2, N)) * L + c(1, N)) * L + c(0, N);
}

void SPLINE_COEFFICIENTS(const SPLINE_CUBIQUE& spline, int I, std::span<double> COEFFS, int& status) {
    status = 0;
    mettre_a_zero(COEFFS);
    if (spline.TAB_COEFFS.empty()) {
        status = spline_err_not_defined;
    } else if (I < 1 || I > nb_intervalles(spline)) {
        status = spline_err_interval;
    } else if (COEFFS.size() != 4) {
        status = spline_err_dimensions;
    } else {
        const auto c = coefficients(spline);
        for (int k = 0; k <= 3; ++k) COEFFS[idx(k)] = c(k, I);
    }
}

void SPLINE_COEFFICIENTS_ABS(const SPLINE_CUBIQUE& spline, int I, std::span<double> COEFFS, int& status) {
    SPLINE_COEFFICIENTS(spline, I, COEFFS, status);
    if (status != 0) return;
    const double x0 = spline.TAB_X[idx(I - 1)];
    const double c0 = COEFFS[0], c1 = COEFFS[1], c2 = COEFFS[2], c3 = COEFFS[3];
    COEFFS[0] = ((c2 - c3 * x0) * x0 - c1) * x0 + c0;
    COEFFS[1] = (3.0 * c3 * x0 - 2.0 * c2) * x0 + c1;
    COEFFS[2] = c2 - 3.0 * c3 * x0;
    COEFFS[3] = c3;
}

void SPLINE_VALEURS(const SPLINE_CUBIQUE& spline, double x, double& y, double& yp, double& ypp, int& status) {
    status = 0;
    if (spline.TAB_X.empty()) {
        status = spline_err_not_defined;
        return;
    }
    int I = 0;
    double t = 0.0;
    LOC_INTERVALLE(spline.TAB_X, x, I, t);
    const auto c = coefficients(spline);
    y = ((c(3, I) * t + c(2, I)) * t + c(1, I)) * t + c(0, I);
    yp = (3.0 * c(3, I) * t + 2.0 * c(2, I)) * t + c(1, I);
    ypp = 6.0 * c(3, I) * t + 2.0 * c(2, I);
}

void SPLINE_EXTREMUMS(const SPLINE_CUBIQUE& spline, int& NB, std::span<double> TAB_EXT, std::span<double> TAB_YS,
                      int& status) {
    NB = 0;
    mettre_a_zero(TAB_EXT);
    mettre_a_zero(TAB_YS);
    status = 0;
    if (spline.TAB_X.empty()) {
        status = spline_err_not_defined;
        return;
    }
    const auto c = coefficients(spline);
    for (int I = 1; I <= nb_intervalles(spline); ++I) {
        // Roots of the derivative A t^2 + B t + C without cancellation.
        const double A = 3.0 * c(3, I), B = 2.0 * c(2, I), C = c(1, I);
        const double delta = B * B - 4.0 * A * C;
        if (delta < 0.0) continue;
        const double r = B < 0.0 ? -std::sqrt(delta) : std::sqrt(delta);
        const double q = -(B + r);
        const double t1 = std::fabs(A) > TOL_EXTREMUM ? q / (2.0 * A) : -1.0;
        const double t2 = std::fabs(q) > TOL_EXTREMUM ? 2.0 * C / q : -1.0;
        const double L = spline.TAB_X[idx(I)] - spline.TAB_X[idx(I - 1)];
        const bool dedans1 = t1 >= 0.0 && t1 <= L;
        const bool dedans2 = t2 >= 0.0 && t2 <= L;
        if (dedans1 && dedans2) {
            status = spline_err_extrema;
            return;
        }
        if (!dedans1 && !dedans2) continue;
        const double t = dedans1 ? t1 : t2;
        const double S = 2.0 * A * t + B;
        if (std::fabs(S) < TOL_EXTREMUM) continue;
        if (NB >= static_cast<int>(TAB_EXT.size()) || NB >= static_cast<int>(TAB_YS.size())) {
            status = spline_err_dimensions;
            return;
        }
        TAB_EXT[idx(NB)] = spline.TAB_X[idx(I - 1)] + t;
        TAB_YS[idx(NB)] = S;
        ++NB;
    }
}

void SPLINE_MATRICE_YS(std::span<const double> TAB_X, const matrix_view<double>& MAT_YS, int& status) {
    try {
        status = matrice_ys(TAB_X, MAT_YS);
    } catch (const std::bad_alloc&) {
        status = spline_err_allocation;
    }
    if (status != 0) MAT_YS.fill(0.0);
}

void SPLINE_MATRICE_YP(std::span<const double> TAB_X, const matrix_view<const double>& MAT_YS,
                       const matrix_view<double>& MAT_YP) {
    const int N = TAB_X.empty() ? 0 : static_cast<int>(TAB_X.size()) - 1;
    MAT_YP.fill(0.0);
    if (N < 1 || !MAT_YS.has_shape(N + 1, N + 1) || !MAT_YP.has_shape(N + 1, N + 1)) return;
    const auto S = MAT_YS.rebased(0, 0);
    const auto P = MAT_YP.rebased(0, 0);
    // s_0 = chord_1 - (h_1/6) M_1 and s_i = chord_i + (h_i/6) M_{i-1} + (h_i/3) M_i.
    double h = TAB_X[1] - TAB_X[0];
    for (int j = 0; j <= N; ++j) P(0, j) = -(h / 6.0) * S(1, j);
    P(0, 0) += -1.0 / h;
    P(0, 1) += 1.0 / h;
    for (int i = 1; i <= N; ++i) {
        h = TAB_X[idx(i)] - TAB_X[idx(i - 1)];
        for (int j = 0; j <= N; ++j) P(i, j) = (h / 6.0) * S(i - 1, j) + (h / 3.0) * S(i, j);
        P(i, i - 1) += -1.0 / h;
        P(i, i) += 1.0 / h;
    }
}

void SPLINE_VECTEUR_SURFACE(std::span<const double> TAB_X, std::span<double> VT_SURFACE, int& status) {
    mettre_a_zero(VT_SURFACE);
    try {
        status = vecteur_surface(TAB_X, VT_SURFACE);
    } catch (const std::bad_alloc&) {
        status = spline_err_allocation;
    }
    if (status != 0) mettre_a_zero(VT_SURFACE);
}

void SPLINE_MATRICE_CONTROLE(std::span<const double> TAB_X, std::span<const double> TAB_XC,
                             const matrix_view<double>& MAT_C, int& status) {
    MAT_C.fill(0.0);
    try {
        status = matrice_controle(TAB_X, TAB_XC, MAT_C);
    } catch (const std::bad_alloc&) {
        status = spline_err_allocation;
    }
    if (status != 0) MAT_C.fill(0.0);
}

}  // namespace kob
