#include "splx_x2.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <span>
#include <string_view>
#include <vector>

#include "text.h"

namespace kob {

namespace {

// Excesses, pivots and entering rows (the single-precision 1.1, times 1e-8).
constexpr double TOL_PIVOT = 1.100000023841858e-8;
// Entries of a representation below this magnitude count as 0.
constexpr double TOL_REPRESENTATION = 1e-8;
// Exchanges of the feasibility phase, and of the vertex search: at least
// 100, and 4 per row and column of the programme, since a cold start on a
// large programme needs about as many exchanges as it has rows.
constexpr int MAX_PASSES = 100;
int max_passes(int m, int n) { return std::max(MAX_PASSES, 4 * (m + n)); }
// A preferred row is passed over only for a pivot over 1000 times larger.
constexpr double RAPPORT_PREFERENCE = 1000.0;
constexpr double PLUS_NEGATIF = -std::numeric_limits<double>::max();

constexpr int HORS_BASE = 0;
constexpr int EN_BASE = 1;
constexpr int PREFEREE = 2;

// Work storage of one solve, numbered from 1. Its extents are fixed at
// construction and its indices follow from them, so the inner loops index it
// without checks; debug builds (and the sanitizer build) keep them.
#ifndef NDEBUG
constexpr bool verifier_indices = true;
#else
constexpr bool verifier_indices = false;
#endif

template <class T>
class vecteur {
public:
    explicit vecteur(int n) : n_(n), v_(static_cast<std::size_t>(n)) {}
    T& operator()(int i) {
        verifier(i);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    T operator()(int i) const {
        verifier(i);
        return v_[static_cast<std::size_t>(i - 1)];
    }

private:
    void verifier(int i) const {
        if constexpr (verifier_indices)
            if (i < 1 || i > n_) detail::vector_index_error(i, n_, 1);
    }
    int n_;
    std::vector<T> v_;
};

// Rows 1..m, columns 1..n; stored row after row (PAR_LIGNES) or column after
// column, as the loops walk it.
template <bool PAR_LIGNES>
class matrice {
public:
    matrice(int m, int n) : m_(m), n_(n), v_(static_cast<std::size_t>(m) * static_cast<std::size_t>(n)) {}
    double& operator()(int i, int j) { return v_[indice(i, j)]; }
    double operator()(int i, int j) const { return v_[indice(i, j)]; }

private:
    std::size_t indice(int i, int j) const {
        if constexpr (verifier_indices)
            if (i < 1 || i > m_ || j < 1 || j > n_) detail::matrix_index_error(i, j, m_, n_, 1, 1);
        return PAR_LIGNES ? static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(n_) + static_cast<std::size_t>(j - 1)
                          : static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(m_) + static_cast<std::size_t>(i - 1);
    }
    int m_;
    int n_;
    std::vector<double> v_;
};

// Working state of one solve. Rows 1..M, variables and basis positions 1..N.
// The caller's arrays are read once into it (C, the flags) or normalised into
// it (AA, BB); X and the flags go back to the caller at the end.
struct travail {
    int M;
    int N;
    matrice<true> A;              // normalised rows
    vecteur<double> B;            // normalised bounds
    vecteur<double> C;            // costs
    vecteur<double> X;            // vertex of the basis
    matrice<false> U;             // transposed inverse of the basis matrix
    vecteur<int> LGN_BASE;        // row at each basis position (M + 1: artificial)
    vecteur<double> W;            // multipliers
    vecteur<double> ECART;        // per row: excess, or rate along the artificial direction
    vecteur<double> V;            // representation of the entering row
    vecteur<double> Y;            // ratios of the exchange test
    vecteur<double> DASUM;        // pivot each row would give, during the first basis
    vecteur<double> B_BASE;       // bound of the row at each basis position
    vecteur<int> ECARTEE;         // per row: the exchange count at which it was set aside
    vecteur<int> I_LIGNE;         // flags of the rows
    std::vector<int> NZ;          // columns of the non-zero entries of A, row after row
    std::vector<int> NZ_DEBUT;    // row i's entries: NZ[NZ_DEBUT[i - 1]] to before NZ[NZ_DEBUT[i]]

    // Every work array is obtained here, before any flag is touched.
    travail(int m, int n)
        : M(m), N(n), A(m, n), B(m), C(n), X(n), U(n, n), LGN_BASE(n), W(n), ECART(m), V(n), Y(n), DASUM(m), B_BASE(n),
          ECARTEE(m), I_LIGNE(m),
          NZ(static_cast<std::size_t>(m) * static_cast<std::size_t>(n)), NZ_DEBUT(static_cast<std::size_t>(m) + 1) {}

    // Sum of v(j) * A(i, j) over the columns j < jfin, in column order. Only
    // the non-zero entries are visited: the rows of a design have a few of
    // them, and a zero entry leaves the sum as it is (exactly: the sum never
    // is -0), so the sum is the one over every column.
    template <class F>
    double produit(int i, int jfin, F&& v) const {
        double s = 0.0;
        const int fin = NZ_DEBUT[static_cast<std::size_t>(i)];
        for (int q = NZ_DEBUT[static_cast<std::size_t>(i - 1)]; q < fin; ++q) {
            const int j = NZ[static_cast<std::size_t>(q)];
            if (j >= jfin) break;
            s += v(j) * A(i, j);
        }
        return s;
    }

    // V = representation of row r in the basis, small entries cut to 0.
    void representer(int r) {
        for (int k = 1; k <= N; ++k) {
            const double s = produit(r, N + 1, [&](int j) { return U(k, j); });
            V(k) = std::fabs(s) < TOL_REPRESENTATION ? 0.0 : s;
        }
    }

    // The row whose representation is V enters at position p.
    void echanger(int p) {
        const double piv = V(p);
        for (int j = 1; j <= N; ++j) {
            const double f = U(p, j) / piv;
            // A zero factor changes nothing but the sign of a zero entry.
            if (f != 0.0)
                for (int i = 1; i <= N; ++i) U(i, j) -= f * V(i);
            U(p, j) = f;
        }
    }

    // Among the rows out of the basis, the one with the largest ECART (the
    // lowest row on ties); 0 when every row is in the basis.
    int ecart_max() const {
        int e = 0;
        for (int i = 1; i <= M; ++i)
            if (I_LIGNE(i) == HORS_BASE && (e == 0 || ECART(i) > ECART(e))) e = i;
        return e;
    }

    // Among the positions with V > 0, the smallest W/V (lowest position on
    // ties); 0 when no V is positive.
    int rapport_min() {
        int p = 0;
        for (int k = 1; k <= N; ++k) {
            if (!(V(k) > 0.0)) continue;
            Y(k) = W(k) / V(k);
            if (p == 0 || Y(k) < Y(p)) p = k;
        }
        return p;
    }

    // Multipliers after an exchange at position p with ratio r; they stay >= 0.
    void mettre_a_jour_w(int p, double r) {
        for (int k = 1; k <= N; ++k) W(k) -= r * V(k);
        W(p) = r;
        for (int k = 1; k <= N; ++k)
            if (W(k) < 0.0) W(k) = 0.0;
    }
};

// Row of the next basis position, by pivot magnitude DASUM: a preferred row
// unless its pivot is at the tolerance or another row's is over 1000 times
// larger; 0 when no row has a pivot above the tolerance.
int INT_MEILLEUR_IP(const travail& t) {
    const auto& DASUM = t.DASUM;
    double d0 = PLUS_NEGATIF, d2 = PLUS_NEGATIF;
    int i0 = 0, i2 = 0;
    for (int i = 1; i <= t.M; ++i) {
        if (t.I_LIGNE(i) == HORS_BASE && DASUM(i) > d0) {
            d0 = DASUM(i);
            i0 = i;
        } else if (t.I_LIGNE(i) == PREFEREE && DASUM(i) > d2) {
            d2 = DASUM(i);
            i2 = i;
        }
    }
    if (d2 > TOL_PIVOT && !(d0 > RAPPORT_PREFERENCE * d2)) return i2;
    if (d0 > TOL_PIVOT) return i0;
    return 0;
}

// Pivot that row i would give at step K of the first basis.
double pivot(const travail& t, int i, int K) {
    const double s = t.produit(i, K, [&](int k) { return t.U(K, k); });
    return std::fabs(s + t.A(i, K));
}

// Warm start: the preferred row that INT_MEILLEUR_IP would take at step K,
// found from the pivots of the preferred rows alone when no other row can
// give one over 1000 times larger; 0 when that is not sure, or no preferred
// row has a pivot above the tolerance. A row of unit length gives at most the
// length of (U(K, 1..K-1), 1) (Cauchy-Schwarz; the margin covers the rounding
// of both sides). Sets the pivots of the preferred rows.
int preferee_sure(travail& t, int K) {
    double d2 = PLUS_NEGATIF;
    int i2 = 0;
    for (int i = 1; i <= t.M; ++i) {
        if (t.I_LIGNE(i) != PREFEREE) continue;
        const double d = t.DASUM(i) = pivot(t, i, K);
        if (d > d2) {
            d2 = d;
            i2 = i;
        }
    }
    if (!(d2 > TOL_PIVOT)) return 0;
    double carre = 1.0;
    for (int k = 1; k < K; ++k) carre += t.U(K, k) * t.U(K, k);
    return std::sqrt(carre) * (1.0 + 1e-10) <= RAPPORT_PREFERENCE * d2 ? i2 : 0;
}

// First basis: N independent rows taken one at a time with partial pivoting,
// building U column by column. Step K works in the matrix whose first K rows
// are the rows taken and whose other rows are unit rows, so that only the
// first K columns of U are ever stored.
int TROUVER_BASE(travail& t) {
    const int M = t.M, N = t.N;
    for (int i = 1; i <= M; ++i) t.I_LIGNE(i) = t.I_LIGNE(i) == EN_BASE ? PREFEREE : HORS_BASE;
    auto& DASUM = t.DASUM;
    for (int i = 1; i <= M; ++i) DASUM(i) = std::fabs(t.A(i, 1));

    int P = INT_MEILLEUR_IP(t);
    if (P == 0) return splx_err_rank;
    t.LGN_BASE(1) = P;
    t.I_LIGNE(P) = EN_BASE;
    const double p1 = t.A(P, 1);
    for (int j = 1; j <= N; ++j) t.U(j, 1) = -t.A(P, j) / p1;
    t.U(1, 1) = 1.0 / p1;

    for (int K = 2; K <= N; ++K) {
        P = preferee_sure(t, K);
        if (P == 0) {
            for (int i = 1; i <= M; ++i)
                if (t.I_LIGNE(i) == HORS_BASE) DASUM(i) = pivot(t, i, K);
            P = INT_MEILLEUR_IP(t);
        }
        if (P == 0) return splx_err_rank;
        t.LGN_BASE(K) = P;
        t.I_LIGNE(P) = EN_BASE;
        for (int k = 1; k <= N; ++k) t.V(k) = t.produit(P, K, [&](int j) { return t.U(k, j); });
        for (int k = K; k <= N; ++k) t.V(k) += t.A(P, k);
        const double p = t.V(K);
        for (int J = 1; J < K; ++J) {
            const double f = t.U(K, J) / p;
            // A zero factor changes nothing but the sign of a zero entry.
            if (f != 0.0)
                for (int k = 1; k <= N; ++k) t.U(k, J) -= f * t.V(k);
            t.U(K, J) = f;
        }
        for (int k = 1; k <= N; ++k) t.U(k, K) = -t.V(k) / p;
        t.U(K, K) = 1.0 / p;
    }
    for (int i = 1; i <= M; ++i)
        if (t.I_LIGNE(i) == PREFEREE) t.I_LIGNE(i) = HORS_BASE;
    return 0;
}

// From a basis with a negative multiplier to one whose multipliers are all
// non-negative. The row at JNEG (largest |W|) is replaced by an artificial row
// that makes every multiplier 1; real rows then enter along row JNEG of U until
// the artificial row can leave. No entering row: 3110050 (unbounded or empty).
int TROUVER_SOMMET(travail& t) {
    const int M = t.M, N = t.N;
    int jneg = 1;
    for (int k = 2; k <= N; ++k)
        if (std::fabs(t.W(k)) > std::fabs(t.W(jneg))) jneg = k;
    for (int k = 1; k <= N; ++k) t.V(k) = t.W(k) - 1.0;
    t.V(jneg) = t.W(jneg);
    t.I_LIGNE(t.LGN_BASE(jneg)) = HORS_BASE;
    t.LGN_BASE(jneg) = M + 1;
    t.echanger(jneg);
    for (int k = 1; k <= N; ++k) t.W(k) = 1.0;

    for (int echanges = 0, cap = max_passes(M, N); echanges < cap; ++echanges) {
        for (int i = 1; i <= M; ++i) {
            if (t.I_LIGNE(i) != HORS_BASE) continue;
            t.ECART(i) = t.produit(i, N + 1, [&](int j) { return t.U(jneg, j); });
        }
        const int e = t.ecart_max();
        if (e == 0 || !(t.ECART(e) >= TOL_PIVOT)) return splx_err_unbounded;
        const double emax = t.ECART(e);
        t.representer(e);
        const double rart = t.W(jneg) / emax;
        int l = t.rapport_min();
        double r = 0.0;
        // On a tie with the artificial position, the artificial row leaves.
        if (l == 0 || t.Y(l) >= rart) {
            l = jneg;
            r = rart;
        } else {
            r = t.Y(l);
        }
        t.mettre_a_jour_w(l, r);
        t.echanger(l);
        if (l != jneg) t.I_LIGNE(t.LGN_BASE(l)) = HORS_BASE;
        t.LGN_BASE(l) = e;
        t.I_LIGNE(e) = EN_BASE;
        if (l == jneg) return 0;
    }
    return splx_err_loop;
}

void zero(std::span<double> X, double& optimum) {
    for (auto& x : X) x = 0.0;
    optimum = 0.0;
}

// The vertex of the basis computed afresh, and its objective. Updated by
// increments along the walk instead, the vertex drifts: by 1e-9 on optima of
// 1e-5 in the design, by different amounts in different unit systems, and
// without bound after a start at a far vertex (rows whose bound is an absent
// strain limit put it 1e7 away), until rows look violated that the basis
// meets and the walk ends at an infeasible point or on a false "empty".
void sommet(travail& t, double& optimum) {
    optimum = 0.0;
    for (int k = 1; k <= t.N; ++k) t.B_BASE(k) = t.B(t.LGN_BASE(k));
    for (int j = 1; j <= t.N; ++j) {
        double s = 0.0;
        for (int k = 1; k <= t.N; ++k) s += t.B_BASE(k) * t.U(k, j);
        t.X(j) = s;
        optimum += t.C(j) * s;
    }
}

// The three phases on the allocated state; `optimum` is the caller's.
int resoudre(travail& t, const matrix_view<const double>& AA, std::span<const double> BB, double& optimum) {
    const int M = t.M, N = t.N;
    auto& C = t.C;
    auto& X = t.X;
    // The caller's rows are read once, column by column.
    for (int j = 1; j <= N; ++j) {
        const std::span<const double> colonne = AA.column(AA.col_base() + j - 1);
        for (int i = 1; i <= M; ++i) t.A(i, j) = colonne[static_cast<std::size_t>(i - 1)];
    }
    // A row of norm 0 keeps zero coefficients and its bound: it can never
    // enter a basis, and a negative bound makes the rows admit no point.
    int nz = 0;
    for (int i = 1; i <= M; ++i) {
        double somme = 0.0;
        for (int j = 1; j <= N; ++j) somme += t.A(i, j) * t.A(i, j);
        const double norme = std::sqrt(somme);
        const double bb = BB[static_cast<std::size_t>(i - 1)];
        if (norme > 0.0) {
            for (int j = 1; j <= N; ++j) t.A(i, j) /= norme;
            t.B(i) = bb / norme;
        } else {
            for (int j = 1; j <= N; ++j) t.A(i, j) = 0.0;
            t.B(i) = bb;
        }
        for (int j = 1; j <= N; ++j)
            if (t.A(i, j) != 0.0) t.NZ[static_cast<std::size_t>(nz++)] = j;
        t.NZ_DEBUT[static_cast<std::size_t>(i)] = nz;
    }

    int code = TROUVER_BASE(t);
    if (code != 0) return code;

    double w_min = 0.0;
    for (int k = 1; k <= N; ++k) {
        double s = 0.0;
        for (int j = 1; j <= N; ++j) s += t.U(k, j) * C(j);
        t.W(k) = -s;
        if (k == 1 || t.W(k) < w_min) w_min = t.W(k);
    }
    if (w_min < 0.0) {
        code = TROUVER_SOMMET(t);
        if (code != 0) return code;
    }

    // Vertex of the basis, computed afresh after every exchange.
    sommet(t, optimum);
    if (M == N) return 0;

    // Feasibility phase: the most violated row enters; the smallest ratio
    // keeps every multiplier non-negative, so the objective only grows and the
    // first vertex that violates no row is the minimum. `passe` counts the
    // exchanges; a row set aside is not looked at again before the next one.
    for (int i = 1; i <= M; ++i) t.ECARTEE(i) = 0;
    for (int passe = 1, cap = max_passes(M, N); passe <= cap;) {
        for (int i = 1; i <= M; ++i) {
            if (t.I_LIGNE(i) != HORS_BASE) continue;
            if (t.ECARTEE(i) == passe) {
                t.ECART(i) = PLUS_NEGATIF;
                continue;
            }
            const double s = t.produit(i, N + 1, [&](int j) { return X(j); });
            t.ECART(i) = s - t.B(i);
        }
        const int e = t.ecart_max();
        const double emax = t.ECART(e);
        if (!(emax > TOL_PIVOT)) return 0;
        t.representer(e);
        const int p = t.rapport_min();
        if (p == 0) {
            // No basis row can leave: row e is minus a non-negative mix of
            // basis rows, so the basis rows bound it from below by their
            // bounds. The rows admit no point only when that bound passes the
            // row's own; otherwise row e is met at the basis's exact vertex
            // (typically the mirror of an equality row in the basis) and its
            // excess is rounding of the computed vertex: it is set aside
            // until the next exchange.
            double borne = 0.0;
            for (int k = 1; k <= N; ++k) borne += t.V(k) * t.B(t.LGN_BASE(k));
            if (borne - t.B(e) > TOL_PIVOT) return splx_err_empty;
            t.ECARTEE(e) = passe;
            continue;
        }
        const double rmin = t.Y(p);
        t.I_LIGNE(t.LGN_BASE(p)) = HORS_BASE;
        t.LGN_BASE(p) = e;
        t.I_LIGNE(e) = EN_BASE;
        t.mettre_a_jour_w(p, rmin);
        t.echanger(p);
        sommet(t, optimum);
        ++passe;
    }
    return splx_err_loop;
}

}  // namespace

void SPLX_SOLVE(const matrix_view<const double>& AA, std::span<const double> BB, std::span<const double> C,
                std::span<double> X, double& optimum, int& code, std::span<int> I_LIGNE) {
    code = 0;
    const int M = static_cast<int>(BB.size());
    const int N = static_cast<int>(C.size());
    // No variable leaves no basis to build: a size error like the others.
    if (N < 1 || M < N || AA.rows() < M || AA.cols() != N || static_cast<int>(X.size()) != N ||
        static_cast<int>(I_LIGNE.size()) != M) {
        zero(X, optimum);
        code = splx_err_dimensions;
        return;
    }
    try {
        travail t(M, N);
        for (int j = 1; j <= N; ++j) t.C(j) = C[static_cast<std::size_t>(j - 1)];
        for (int i = 1; i <= M; ++i) t.I_LIGNE(i) = I_LIGNE[static_cast<std::size_t>(i - 1)];
        code = resoudre(t, AA, BB, optimum);
        for (int i = 1; i <= M; ++i) I_LIGNE[static_cast<std::size_t>(i - 1)] = t.I_LIGNE(i);
        for (int j = 1; j <= N; ++j) X[static_cast<std::size_t>(j - 1)] = t.X(j);
    } catch (const std::bad_alloc&) {
        code = splx_err_allocation;
        return;
    }
    if (code != 0) zero(X, optimum);
}

std::string SPLX_ERR_MESSAGE(int code) {
    std::string_view texte;
    switch (code) {
        case 0: texte = "Aucune erreur detectee"; break;
        case splx_err_dimensions: texte = "Dimensions des tableaux d'appel incorrectes"; break;
        case splx_err_allocation: texte = "Echec d'allocation dynamique"; break;
        case splx_err_rank: texte = "Rang de la matrice A plus petit que n"; break;
        case splx_err_empty: texte = "Pas de solution, ensemble (AX <= B) vide"; break;
        case splx_err_unbounded: texte = "Solution infinie ou ensemble (AX <= B) vide"; break;
        case splx_err_loop: texte = "Boucle infinie"; break;
        default: break;
    }
    if (is_blank(texte)) return pad("", 80);
    return pad(std::string(rtrim(texte)) + " (SPLX_)", 80);
}

}  // namespace kob
