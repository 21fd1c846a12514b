#include "splx_x2.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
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
// Largest distance of the moved vertex from a basis row before the vertex is
// computed afresh from the basis. A vertex moved by increments drifts: by
// 1e-9 on optima of 1e-5 in the design, and without bound after a start at a
// far vertex (rows whose bound is an absent strain limit put it 1e7 away),
// until rows look violated that the basis meets. Far below the excess
// tolerance, and above the rounding of a move near the design's vertices.
constexpr double TOL_RESIDU = 1e-12;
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
    // Entries 1..n; those kept from a previous size keep their values, which
    // the solve writes before it reads them.
    void dimensionner(int n) {
        v_.resize(static_cast<std::size_t>(n));
        n_ = n;
    }
    T& operator()(int i) {
        verifier(i);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    T operator()(int i) const {
        verifier(i);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    // Entries 1..n, contiguous, for the loops that walk them all.
    const T* donnees() const { return v_.data(); }
    T* donnees() { return v_.data(); }

private:
    void verifier(int i) const {
        if constexpr (verifier_indices)
            if (i < 1 || i > n_) detail::vector_index_error(i, n_, 1);
    }
    int n_ = 0;
    std::vector<T> v_;
};

// u(0..n-1) -= f * v(0..n-1), two entries at a time (four per turn): each
// entry's product and difference are those of the plain loop, which the
// compiler does not vectorise by itself at our optimisation level.
using deux_reels = double __attribute__((vector_size(2 * sizeof(double))));

void retrancher(double* u, double f, const double* v, int n) {
    int i = 0;
    for (; i + 3 < n; i += 4) {
        deux_reels a, b, c, d;
        std::memcpy(&a, u + i, sizeof a);
        std::memcpy(&b, v + i, sizeof b);
        std::memcpy(&c, u + i + 2, sizeof c);
        std::memcpy(&d, v + i + 2, sizeof d);
        a -= f * b;
        c -= f * d;
        std::memcpy(u + i, &a, sizeof a);
        std::memcpy(u + i + 2, &c, sizeof c);
    }
    for (; i + 1 < n; i += 2) {
        deux_reels a, b;
        std::memcpy(&a, u + i, sizeof a);
        std::memcpy(&b, v + i, sizeof b);
        a -= f * b;
        std::memcpy(u + i, &a, sizeof a);
    }
    for (; i < n; ++i) u[i] -= f * v[i];
}

// u(0..n-1) = -v(0..n-1) / p, two entries at a time, each as the plain loop.
void diviser_oppose(double* u, const double* v, double p, int n) {
    int i = 0;
    for (; i + 1 < n; i += 2) {
        deux_reels a;
        std::memcpy(&a, v + i, sizeof a);
        a = -a / p;
        std::memcpy(u + i, &a, sizeof a);
    }
    for (; i < n; ++i) u[i] = -v[i] / p;
}

// s(0..n-1) += v(0..n-1) * f, two entries at a time, each as the plain loop.
void cumuler(double* s, double f, const double* v, int n) {
    int i = 0;
    for (; i + 1 < n; i += 2) {
        deux_reels a, b;
        std::memcpy(&a, s + i, sizeof a);
        std::memcpy(&b, v + i, sizeof b);
        a += b * f;
        std::memcpy(s + i, &a, sizeof a);
    }
    for (; i < n; ++i) s[i] += v[i] * f;
}

// Rows 1..m, columns 1..n, stored column after column.
class matrice {
public:
    // Its entries are left as they are: the first basis writes each column
    // of U before any of it is read.
    void dimensionner(int m, int n) {
        v_.resize(static_cast<std::size_t>(m) * static_cast<std::size_t>(n));
        m_ = m;
        n_ = n;
    }
    double& operator()(int i, int j) { return v_[indice(i, j)]; }
    double operator()(int i, int j) const { return v_[indice(i, j)]; }
    // Entries (1..m, j), contiguous, for the loops that walk a whole column.
    double* colonne(int j) { return &v_[indice(1, j)]; }
    const double* colonne(int j) const { return &v_[indice(1, j)]; }

private:
    std::size_t indice(int i, int j) const {
        if constexpr (verifier_indices)
            if (i < 1 || i > m_ || j < 1 || j > n_) detail::matrix_index_error(i, j, m_, n_, 1, 1);
        return static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(m_) + static_cast<std::size_t>(i - 1);
    }
    int m_ = 0;
    int n_ = 0;
    std::vector<double> v_;
};

// Working state of one solve. Rows 1..M, variables and basis positions 1..N.
// The caller's arrays are read once into it (C, the flags) or normalised into
// it (AA, BB); X and the flags go back to the caller at the end. It may serve
// one solve after another: every entry a solve reads, it has written first.
struct travail {
    int M = 0;
    int N = 0;
    std::vector<int> A_DEBUT;     // row i's entries: A_DEBUT[i - 1] to before A_DEBUT[i]
    std::vector<int> A_COLONNE;   // column of each non-zero normalised entry, increasing along a row
    std::vector<double> A_VALEUR; // its value
    vecteur<double> B;            // normalised bounds
    vecteur<double> C;            // costs
    vecteur<double> X;            // vertex of the basis
    matrice U;                    // transposed inverse of the basis matrix
    vecteur<int> LGN_BASE;        // row at each basis position (M + 1: artificial)
    vecteur<double> W;            // multipliers
    vecteur<double> ECART;        // per row: excess, or rate along the artificial direction
    vecteur<double> V;            // representation of the entering row
    vecteur<double> Y;            // ratios of the exchange test
    vecteur<double> DASUM;        // pivot each row would give, during the first basis
    vecteur<double> B_BASE;       // bound of the row at each basis position
    vecteur<int> ECARTEE;         // per row: the exchange count at which it was set aside
    vecteur<int> I_LIGNE;         // flags of the rows
    std::vector<int> V_NZ;        // positions where V is not 0
    std::vector<int> C_NZ;        // columns where C is not 0
    vecteur<int> PREMIERE;        // per row: its first column, N + 1 for a row of zeros
    std::vector<int> PAR_PREMIERE;  // the rows by first column, in row order within a column
    std::vector<int> FIN_PREMIERE;  // [j]: the rows of PAR_PREMIERE whose first column is at most j
    std::vector<int> PREFEREES;   // the preferred rows, in row order

    // Every work array is obtained here, before any flag is touched; `nnz`
    // bounds the entries of the rows.
    void dimensionner(int m, int n, std::size_t nnz) {
        const auto mm = static_cast<std::size_t>(m), nn = static_cast<std::size_t>(n);
        A_DEBUT.resize(mm + 1);
        A_COLONNE.reserve(nnz);
        A_VALEUR.reserve(nnz);
        A_COLONNE.clear();
        A_VALEUR.clear();
        B.dimensionner(m);
        C.dimensionner(n);
        X.dimensionner(n);
        U.dimensionner(n, n);
        LGN_BASE.dimensionner(n);
        W.dimensionner(n);
        ECART.dimensionner(m);
        V.dimensionner(n);
        Y.dimensionner(n);
        DASUM.dimensionner(m);
        B_BASE.dimensionner(n);
        ECARTEE.dimensionner(m);
        I_LIGNE.dimensionner(m);
        V_NZ.reserve(nn);
        C_NZ.reserve(nn);
        PREMIERE.dimensionner(m);
        PAR_PREMIERE.resize(mm);
        FIN_PREMIERE.resize(nn + 2);
        PREFEREES.reserve(mm);
        M = m;
        N = n;
    }

    int debut(int i) const { return A_DEBUT[static_cast<std::size_t>(i - 1)]; }
    int fin(int i) const { return A_DEBUT[static_cast<std::size_t>(i)]; }
    int colonne(int q) const { return A_COLONNE[static_cast<std::size_t>(q)]; }
    double valeur(int q) const { return A_VALEUR[static_cast<std::size_t>(q)]; }

    // A(i, j): 0 outside the row's non-zero entries.
    double A(int i, int j) const {
        for (int q = debut(i), f = fin(i); q < f && colonne(q) <= j; ++q)
            if (colonne(q) == j) return valeur(q);
        return 0.0;
    }

    // Sum of v(j) * A(i, j) over the columns j < jfin, in column order. Only
    // the non-zero entries are visited: the rows of a design have a few of
    // them, and a zero entry leaves the sum as it is (exactly: the sum never
    // is -0), so the sum is the one over every column.
    template <class F>
    double produit(int i, int jfin, F&& v) const {
        double s = 0.0;
        for (int q = debut(i), f = fin(i); q < f; ++q) {
            const int j = colonne(q);
            if (j >= jfin) break;
            s += v(j) * valeur(q);
        }
        return s;
    }

    // V(k) = sum of U(k, j) * A(r, j) over the columns j < jfin, for every
    // k: each V(k) is produit(r, jfin, U(k, .)), its terms taken in the same
    // order, but a whole column of U at a time.
    void combiner(int r, int jfin) {
        double* v = V.donnees();
        std::fill(v, v + N, 0.0);
        for (int q = debut(r), f = fin(r); q < f; ++q) {
            const int j = colonne(q);
            if (j >= jfin) break;
            cumuler(v, valeur(q), U.colonne(j), N);
        }
    }

    // V = representation of row r in the basis, small entries cut to 0.
    void representer(int r) {
        combiner(r, N + 1);
        for (int k = 1; k <= N; ++k)
            if (std::fabs(V(k)) < TOL_REPRESENTATION) V(k) = 0.0;
    }

    // The positions where V is not 0: an exchange subtracts multiples of V,
    // and a zero entry of V changes nothing but the sign of a zero.
    void lister_v() {
        V_NZ.clear();
        for (int k = 1; k <= N; ++k)
            if (V(k) != 0.0) V_NZ.push_back(k);
    }

    // The row whose representation is V enters at position p. Column j of U
    // loses F = U(p, j) / V(p) times V: over the whole column when V is
    // mostly non-zero (a loop the compiler vectorises), else over V's
    // non-zero entries alone. A zero factor, like a zero entry of V, changes
    // nothing but the sign of a zero entry.
    void echanger(int p) {
        const double piv = V(p);
        lister_v();
        const bool plein = 2 * V_NZ.size() > static_cast<std::size_t>(N);
        const double* __restrict v = V.donnees();
        for (int j = 1; j <= N; ++j) {
            const double f = U(p, j) / piv;
            if (f != 0.0) {
                double* __restrict u = U.colonne(j);
                if (plein) {
                    retrancher(u, f, v, N);
                } else {
                    for (const int i : V_NZ) u[i - 1] -= f * v[i - 1];
                }
            }
            U(p, j) = f;
        }
    }

    // Whether row i out of the basis goes before row e (0: none yet) for
    // the largest ECART; rows are offered in increasing order, so that on
    // ties the lowest row is kept. The entering row is the last e kept (0
    // when every row is in the basis).
    bool est_plus_grand_ecart(int i, int e) const { return e == 0 || ECART(i) > ECART(e); }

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

// Choice between the largest pivot of the preferred rows (d2, row i2) and of
// the others (d0, row i0): the preferred row unless its pivot is at the
// tolerance or the other's is over 1000 times larger; 0 when no row has a
// pivot above the tolerance.
int choisir(double d0, int i0, double d2, int i2) {
    if (d2 > TOL_PIVOT && !(d0 > RAPPORT_PREFERENCE * d2)) return i2;
    if (d0 > TOL_PIVOT) return i0;
    return 0;
}

// Row of the next basis position, by pivot magnitude DASUM, the first of
// equal pivots in each kind (see choisir).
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
    return choisir(d0, i0, d2, i2);
}

// Pivot that row i would give at step K of the first basis. A row whose
// first column is past K gives exactly 0.
inline double pivot(const travail& t, int i, int K) {
    double s = 0.0, a = 0.0;
    for (int q = t.debut(i), f = t.fin(i); q < f; ++q) {
        const int j = t.colonne(q);
        if (j >= K) {
            if (j == K) a = t.valeur(q);
            break;
        }
        s += t.U(K, j) * t.valeur(q);
    }
    return std::fabs(s + a);
}

// Warm start: the preferred row that INT_MEILLEUR_IP would take at step K,
// found from the pivots of the preferred rows alone when no other row can
// give one over 1000 times larger; 0 when that is not sure, or no preferred
// row has a pivot above the tolerance. A row of unit length gives at most the
// length of (U(K, 1..K-1), 1) (Cauchy-Schwarz; the margin covers the rounding
// of both sides). Sets the largest pivot of the preferred rows and its row
// (D2, I2). Rows whose pivot is exactly 0 are not looked at: a largest pivot
// of 0 loses to any choice, like none at all.
int preferee_sure(const travail& t, int K, double& d2, int& i2) {
    d2 = PLUS_NEGATIF;
    i2 = 0;
    for (const int i : t.PREFEREES) {
        if (t.I_LIGNE(i) != PREFEREE || t.PREMIERE(i) > K) continue;
        const double d = pivot(t, i, K);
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

// The row INT_MEILLEUR_IP takes at step K once the preferred rows give (D2,
// I2): the other rows are looked at only when their first column is at most
// K (the others give 0), by first column, so that the first of equal pivots
// is the one of lowest row.
int meilleure_ligne(const travail& t, int K, double d2, int i2) {
    double d0 = PLUS_NEGATIF;
    int i0 = 0;
    const int fin = t.FIN_PREMIERE[static_cast<std::size_t>(K)];
    for (int q = 0; q < fin; ++q) {
        const int i = t.PAR_PREMIERE[static_cast<std::size_t>(q)];
        if (t.I_LIGNE(i) != HORS_BASE) continue;
        const double d = pivot(t, i, K);
        if (d > d0 || (d == d0 && i < i0)) {
            d0 = d;
            i0 = i;
        }
    }
    return choisir(d0, i0, d2, i2);
}

// The rows by first column, and the preferred rows, for the first basis.
void classer_lignes(travail& t) {
    const int M = t.M, N = t.N;
    auto& fin = t.FIN_PREMIERE;
    std::fill(fin.begin(), fin.end(), 0);
    for (int i = 1; i <= M; ++i) ++fin[static_cast<std::size_t>(t.PREMIERE(i))];
    for (int j = 1; j <= N + 1; ++j) fin[static_cast<std::size_t>(j)] += fin[static_cast<std::size_t>(j) - 1];
    // fin[j] now counts the rows whose first column is at most j: filled
    // from the back, each column's rows keep their order.
    for (int i = M; i >= 1; --i) t.PAR_PREMIERE[static_cast<std::size_t>(--fin[static_cast<std::size_t>(t.PREMIERE(i))])] = i;
    for (int j = 0; j <= N; ++j) fin[static_cast<std::size_t>(j)] = fin[static_cast<std::size_t>(j) + 1];
    t.PREFEREES.clear();
    for (int i = 1; i <= M; ++i)
        if (t.I_LIGNE(i) == PREFEREE) t.PREFEREES.push_back(i);
}

// First basis: N independent rows taken one at a time with partial pivoting,
// building U column by column. Step K works in the matrix whose first K rows
// are the rows taken and whose other rows are unit rows, so that only the
// first K columns of U are ever stored.
int TROUVER_BASE(travail& t) {
    const int M = t.M, N = t.N;
    for (int i = 1; i <= M; ++i) t.I_LIGNE(i) = t.I_LIGNE(i) == EN_BASE ? PREFEREE : HORS_BASE;
    classer_lignes(t);
    auto& DASUM = t.DASUM;
    for (int i = 1; i <= M; ++i) DASUM(i) = std::fabs(t.A(i, 1));

    int P = INT_MEILLEUR_IP(t);
    if (P == 0) return splx_err_rank;
    t.LGN_BASE(1) = P;
    t.I_LIGNE(P) = EN_BASE;
    const double p1 = t.A(P, 1);
    for (int j = 1; j <= N; ++j) t.U(j, 1) = 0.0;
    for (int q = t.debut(P), f = t.fin(P); q < f; ++q) t.U(t.colonne(q), 1) = -t.valeur(q) / p1;
    t.U(1, 1) = 1.0 / p1;

    for (int K = 2; K <= N; ++K) {
        double d2 = 0.0;
        int i2 = 0;
        P = preferee_sure(t, K, d2, i2);
        if (P == 0) P = meilleure_ligne(t, K, d2, i2);
        if (P == 0) return splx_err_rank;
        t.LGN_BASE(K) = P;
        t.I_LIGNE(P) = EN_BASE;
        t.combiner(P, K);
        for (int q = t.debut(P), f = t.fin(P); q < f; ++q)
            if (t.colonne(q) >= K) t.V(t.colonne(q)) += t.valeur(q);
        const double p = t.V(K);
        t.lister_v();
        for (int J = 1; J < K; ++J) {
            const double f = t.U(K, J) / p;
            // A zero factor changes nothing but the sign of a zero entry.
            if (f != 0.0)
                for (const int k : t.V_NZ) t.U(k, J) -= f * t.V(k);
            t.U(K, J) = f;
        }
        diviser_oppose(t.U.colonne(K), t.V.donnees(), p, N);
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
        int e = 0;
        for (int i = 1; i <= M; ++i) {
            if (t.I_LIGNE(i) != HORS_BASE) continue;
            t.ECART(i) = t.produit(i, N + 1, [&](int j) { return t.U(jneg, j); });
            if (t.est_plus_grand_ecart(i, e)) e = i;
        }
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

// The vertex of the basis computed afresh, and its objective: X(j) is the
// sum of B_BASE(k) * U(k, j) in the order of k, four columns at a time, each
// in a lane of its own.
void sommet(travail& t, double& optimum) {
    const int N = t.N;
    for (int k = 1; k <= N; ++k) t.B_BASE(k) = t.B(t.LGN_BASE(k));
    const double* b = t.B_BASE.donnees();
    int j = 1;
    for (; j + 3 <= N; j += 4) {
        const double *u0 = t.U.colonne(j), *u1 = t.U.colonne(j + 1), *u2 = t.U.colonne(j + 2),
                     *u3 = t.U.colonne(j + 3);
        deux_reels s01 = {0.0, 0.0}, s23 = {0.0, 0.0};
        for (int k = 0; k < N; ++k) {
            const deux_reels a01 = {u0[k], u1[k]}, a23 = {u2[k], u3[k]};
            s01 += b[k] * a01;
            s23 += b[k] * a23;
        }
        t.X(j) = s01[0];
        t.X(j + 1) = s01[1];
        t.X(j + 2) = s23[0];
        t.X(j + 3) = s23[1];
    }
    for (; j <= N; ++j) {
        const double* u = t.U.colonne(j);
        double s = 0.0;
        for (int k = 0; k < N; ++k) s += b[k] * u[k];
        t.X(j) = s;
    }
    optimum = 0.0;
    for (j = 1; j <= N; ++j) optimum += t.C(j) * t.X(j);
}

// Largest distance of the vertex from the rows of its basis.
double residu(const travail& t) {
    double r = 0.0;
    for (int k = 1; k <= t.N; ++k) {
        const int i = t.LGN_BASE(k);
        const double s = t.produit(i, t.N + 1, [&](int j) { return t.X(j); });
        r = std::max(r, std::fabs(s - t.B(i)));
    }
    return r;
}

// Normalised rows into the working state. `entrees(i, f)` calls f(j, a) for
// the entries of row i in increasing column order (j from 1); zeros may be
// among them. A row of norm 0 keeps no entry and its bound: it can never
// enter a basis, and a negative bound makes the rows admit no point.
template <class E>
void normaliser(travail& t, std::span<const double> BB, E&& entrees) {
    t.A_DEBUT[0] = 0;
    for (int i = 1; i <= t.M; ++i) {
        double somme = 0.0;
        entrees(i, [&](int, double a) { somme += a * a; });
        const double norme = std::sqrt(somme);
        const double bb = BB[static_cast<std::size_t>(i - 1)];
        if (norme > 0.0) {
            entrees(i, [&](int j, double a) {
                const double v = a / norme;
                if (v != 0.0) {
                    t.A_COLONNE.push_back(j);
                    t.A_VALEUR.push_back(v);
                }
            });
            t.B(i) = bb / norme;
        } else {
            t.B(i) = bb;
        }
        t.A_DEBUT[static_cast<std::size_t>(i)] = static_cast<int>(t.A_COLONNE.size());
        t.PREMIERE(i) = t.debut(i) < t.fin(i) ? t.colonne(t.debut(i)) : t.N + 1;
    }
}

// The three phases on the state holding the normalised rows; `optimum` is
// the caller's.
int resoudre(travail& t, double& optimum) {
    const int M = t.M, N = t.N;
    auto& C = t.C;
    auto& X = t.X;

    int code = TROUVER_BASE(t);
    if (code != 0) return code;

    // Only the costs that are not 0 take part in the multipliers.
    t.C_NZ.clear();
    for (int j = 1; j <= N; ++j)
        if (C(j) != 0.0) t.C_NZ.push_back(j);
    double w_min = 0.0;
    for (int k = 1; k <= N; ++k) {
        double s = 0.0;
        for (const int j : t.C_NZ) s += t.U(k, j) * C(j);
        t.W(k) = -s;
        if (k == 1 || t.W(k) < w_min) w_min = t.W(k);
    }
    if (w_min < 0.0) {
        code = TROUVER_SOMMET(t);
        if (code != 0) return code;
    }

    sommet(t, optimum);
    if (M == N) return 0;

    // Feasibility phase: the most violated row enters; the smallest ratio
    // keeps every multiplier non-negative, so the objective only grows and the
    // first vertex that violates no row is the minimum. `passe` counts the
    // exchanges; a row set aside is not looked at again before the next one.
    // The vertex moves onto each entering row by an increment, and is
    // computed afresh from the basis when a basis row's residual passes
    // TOL_RESIDU, and before any verdict (`frais`: it was, since the last move).
    bool frais = true;
    for (int i = 1; i <= M; ++i) t.ECARTEE(i) = 0;
    for (int passe = 1, cap = max_passes(M, N); passe <= cap;) {
        int e = 0;
        for (int i = 1; i <= M; ++i) {
            if (t.I_LIGNE(i) != HORS_BASE) continue;
            if (t.ECARTEE(i) == passe) {
                t.ECART(i) = PLUS_NEGATIF;
            } else {
                const double s = t.produit(i, N + 1, [&](int j) { return X(j); });
                t.ECART(i) = s - t.B(i);
            }
            if (t.est_plus_grand_ecart(i, e)) e = i;
        }
        const double emax = t.ECART(e);
        if (!(emax > TOL_PIVOT)) {
            if (frais) return 0;
            sommet(t, optimum);
            frais = true;
            continue;
        }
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
            if (borne - t.B(e) > TOL_PIVOT) {
                if (frais) return splx_err_empty;
                sommet(t, optimum);
                frais = true;
                continue;
            }
            t.ECARTEE(e) = passe;
            continue;
        }
        const double rmin = t.Y(p);
        t.I_LIGNE(t.LGN_BASE(p)) = HORS_BASE;
        t.LGN_BASE(p) = e;
        t.I_LIGNE(e) = EN_BASE;
        t.mettre_a_jour_w(p, rmin);
        t.echanger(p);
        // Along the new row p of U, which leaves the other basis rows as
        // they are, down onto row e.
        for (int j = 1; j <= N; ++j) X(j) -= t.U(p, j) * emax;
        frais = !(residu(t) <= TOL_RESIDU);
        if (frais) sommet(t, optimum);
        ++passe;
    }
    return splx_err_loop;
}

travail& travail_de(splx_memoire& memoire);

// The size test passed: the working state built (`entrees` as for
// normaliser, `nnz` bounding the entries), the programme solved, the
// outputs written.
template <class E>
void resoudre_appel(splx_memoire* memoire, std::span<const double> BB, std::span<const double> C,
                    std::span<double> X, double& optimum, int& code, std::span<int> I_LIGNE, std::size_t nnz,
                    E&& entrees) {
    const int M = static_cast<int>(BB.size());
    const int N = static_cast<int>(C.size());
    try {
        std::unique_ptr<travail> propre;
        if (!memoire) propre = std::make_unique<travail>();
        travail& t = memoire ? travail_de(*memoire) : *propre;
        t.dimensionner(M, N, nnz);
        for (int j = 1; j <= N; ++j) t.C(j) = C[static_cast<std::size_t>(j - 1)];
        for (int i = 1; i <= M; ++i) t.I_LIGNE(i) = I_LIGNE[static_cast<std::size_t>(i - 1)];
        normaliser(t, BB, entrees);
        code = resoudre(t, optimum);
        for (int i = 1; i <= M; ++i) I_LIGNE[static_cast<std::size_t>(i - 1)] = t.I_LIGNE(i);
        for (int j = 1; j <= N; ++j) X[static_cast<std::size_t>(j - 1)] = t.X(j);
    } catch (const std::bad_alloc&) {
        code = splx_err_allocation;
        return;
    }
    if (code != 0) zero(X, optimum);
}

// Sizes of the call: M >= N >= 1, X and I_LIGNE of N and M entries. No
// variable leaves no basis to build: a size error like the others.
bool tailles_valides(int M, int N, std::span<double> X, std::span<int> I_LIGNE) {
    return N >= 1 && M >= N && static_cast<int>(X.size()) == N && static_cast<int>(I_LIGNE.size()) == M;
}

// Rows 0..M-1 of AA within its arrays, columns increasing and within 0..N-1.
bool lignes_valides(const sparse_rows& AA, int M, int N) {
    if (AA.rows() < M || AA.cols != N) return false;
    const auto taille = static_cast<int>(std::min(AA.column.size(), AA.value.size()));
    for (int i = 0; i < M; ++i) {
        const int debut = AA.start[static_cast<std::size_t>(i)], fin = AA.start[static_cast<std::size_t>(i) + 1];
        if (debut < 0 || fin < debut || fin > taille) return false;
        for (int q = debut; q < fin; ++q) {
            const int j = AA.column[static_cast<std::size_t>(q)];
            if (j < 0 || j >= N || (q > debut && j <= AA.column[static_cast<std::size_t>(q) - 1])) return false;
        }
    }
    return true;
}

}  // namespace

struct splx_memoire::etat {
    travail t;
};

splx_memoire::splx_memoire() = default;
splx_memoire::~splx_memoire() = default;
splx_memoire::splx_memoire(splx_memoire&&) noexcept = default;
splx_memoire& splx_memoire::operator=(splx_memoire&&) noexcept = default;

splx_memoire::etat& splx_memoire::acces() {
    if (!etat_) etat_ = std::make_unique<etat>();
    return *etat_;
}

namespace {

travail& travail_de(splx_memoire& memoire) { return memoire.acces().t; }

}  // namespace

void SPLX_SOLVE(const matrix_view<const double>& AA, std::span<const double> BB, std::span<const double> C,
                std::span<double> X, double& optimum, int& code, std::span<int> I_LIGNE) {
    code = 0;
    const int M = static_cast<int>(BB.size());
    const int N = static_cast<int>(C.size());
    if (!tailles_valides(M, N, X, I_LIGNE) || AA.rows() < M || AA.cols() != N) {
        zero(X, optimum);
        code = splx_err_dimensions;
        return;
    }
    const int i0 = AA.row_base() - 1, j0 = AA.col_base() - 1;
    std::size_t nnz = 0;
    for (int j = 1; j <= N; ++j)
        for (int i = 1; i <= M; ++i) nnz += AA(i0 + i, j0 + j) != 0.0;
    resoudre_appel(nullptr, BB, C, X, optimum, code, I_LIGNE, nnz, [&](int i, auto&& f) {
        for (int j = 1; j <= N; ++j) {
            const double a = AA(i0 + i, j0 + j);
            if (a != 0.0) f(j, a);
        }
    });
}

namespace {

void resoudre_creux(const sparse_rows& AA, std::span<const double> BB, std::span<const double> C,
                    std::span<double> X, double& optimum, int& code, std::span<int> I_LIGNE, splx_memoire* memoire) {
    code = 0;
    const int M = static_cast<int>(BB.size());
    const int N = static_cast<int>(C.size());
    if (!tailles_valides(M, N, X, I_LIGNE) || !lignes_valides(AA, M, N)) {
        zero(X, optimum);
        code = splx_err_dimensions;
        return;
    }
    const std::size_t nnz = static_cast<std::size_t>(AA.start[static_cast<std::size_t>(M)] - AA.start[0]);
    resoudre_appel(memoire, BB, C, X, optimum, code, I_LIGNE, nnz, [&](int i, auto&& f) {
        for (int q = AA.start[static_cast<std::size_t>(i) - 1], fin = AA.start[static_cast<std::size_t>(i)]; q < fin; ++q)
            f(AA.column[static_cast<std::size_t>(q)] + 1, AA.value[static_cast<std::size_t>(q)]);
    });
}

}  // namespace

void SPLX_SOLVE(const sparse_rows& AA, std::span<const double> BB, std::span<const double> C,
                std::span<double> X, double& optimum, int& code, std::span<int> I_LIGNE) {
    resoudre_creux(AA, BB, C, X, optimum, code, I_LIGNE, nullptr);
}

void SPLX_SOLVE(const sparse_rows& AA, std::span<const double> BB, std::span<const double> C,
                std::span<double> X, double& optimum, int& code, std::span<int> I_LIGNE, splx_memoire& memoire) {
    resoudre_creux(AA, BB, C, X, optimum, code, I_LIGNE, &memoire);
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
