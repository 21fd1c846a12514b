#include "rac_racines.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace kob {

namespace {

// Absolute tolerance on values of a polynomial and on the reduced cubic's
// quantities; absolute tolerance under which a derivative stops Newton.
constexpr double TOL_VALEUR = 1e-14;
constexpr double TOL_DERIVEE = 1e-8;
// Newton polish: iterations per root, trial points per iteration.
constexpr int NEWTON_ITERATIONS = 4;
constexpr int NEWTON_ESSAIS = 4;
// A cap that finite ends never reach: halving [-2^1024, 2^1024] down to
// adjacent doubles takes fewer than 2200 steps.
constexpr int MAX_DICHOTOMIES = 2200;
constexpr double RACINE_DE_3 = 1.7320508075688772;

constexpr int DEGRE_MAX = 5;

// A polynomial of degree m <= 5, coefficients constant first.
struct poly_t {
    std::array<double, DEGRE_MAX + 1> c{};
    int m = 0;

    poly_t() = default;
    explicit poly_t(std::span<const double> p) : m(static_cast<int>(p.size()) - 1) {
        for (int i = 0; i <= m; ++i) c[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(i)];
    }
    double& operator[](int i) { return c[static_cast<std::size_t>(i)]; }
    double operator[](int i) const { return c[static_cast<std::size_t>(i)]; }
    std::span<const double> coeffs() const { return {c.data(), static_cast<std::size_t>(m + 1)}; }
};

// Roots with their multiplicities, as a per-degree solver hands them back.
struct racines_t {
    std::array<double, DEGRE_MAX> x{};
    std::array<int, DEGRE_MAX> rang{};
    int nb = 0;

    void ajouter(double r, int k) {
        if (nb >= DEGRE_MAX) return;
        x[static_cast<std::size_t>(nb)] = r;
        rang[static_cast<std::size_t>(nb)] = k;
        ++nb;
    }
    void ajouter(const racines_t& autres) {
        for (int i = 0; i < autres.nb; ++i) ajouter(autres.x[static_cast<std::size_t>(i)], autres.rang[static_cast<std::size_t>(i)]);
    }
};

int signe(double v) { return v < 0.0 ? -1 : 1; }

double valeur_compensee(const poly_t& p, double x);

// Values inside the solver are compensated: near a cluster of roots the
// plain Horner value is mostly rounding.
double valeur(const poly_t& p, double x) { return valeur_compensee(p, x); }

poly_t derivee(const poly_t& p) {
    poly_t d;
    d.m = p.m > 0 ? p.m - 1 : 0;
    for (int i = 1; i <= p.m; ++i) d[i - 1] = i * p[i];
    return d;
}

poly_t LOC_POLY_NORMAL(const poly_t& p) {
    poly_t n = p;
    for (int i = 0; i < p.m; ++i) n[i] = p[i] / p[p.m];
    n[p.m] = 1.0;
    return n;
}

// Stable selection sort: equal roots keep their order of arrival.
void LOC_TRIER_RACS(racines_t& r) {
    std::array<bool, DEGRE_MAX> a_faire{};
    std::array<int, DEGRE_MAX> places{};
    for (int i = 0; i < r.nb; ++i) a_faire[static_cast<std::size_t>(i)] = true;
    for (int k = 0; k < r.nb; ++k) {
        int choisi = -1;
        for (int i = 0; i < r.nb; ++i) {
            if (!a_faire[static_cast<std::size_t>(i)]) continue;
            if (choisi < 0 || r.x[static_cast<std::size_t>(i)] < r.x[static_cast<std::size_t>(choisi)]) choisi = i;
        }
        places[static_cast<std::size_t>(k)] = choisi;
        a_faire[static_cast<std::size_t>(choisi)] = false;
    }
    const racines_t avant = r;
    for (int k = 0; k < r.nb; ++k) {
        r.x[static_cast<std::size_t>(k)] = avant.x[static_cast<std::size_t>(places[static_cast<std::size_t>(k)])];
        r.rang[static_cast<std::size_t>(k)] = avant.rang[static_cast<std::size_t>(places[static_cast<std::size_t>(k)])];
    }
}

// Newton polish of the simple roots. A step is kept only when it lowers |P|;
// a step that overshoots is halved at most three times, and a trial point on
// the same side of the root as the start ends the polish of that root.
void LOC_AMELIORER_RACS(const poly_t& p, racines_t& r) {
    const poly_t d = derivee(p);
    for (int i = 0; i < r.nb; ++i) {
        if (r.rang[static_cast<std::size_t>(i)] != 1) continue;
        double x = r.x[static_cast<std::size_t>(i)];
        bool accepte = false;
        for (int iter = 0; iter < NEWTON_ITERATIONS; ++iter) {
            const double f = valeur(p, x);
            const int s = signe(f);
            if (std::fabs(f) <= TOL_VALEUR) break;
            const double fp = valeur(d, x);
            if (std::fabs(fp) < TOL_DERIVEE) break;
            double t = x - f / fp;
            bool avance = false;
            for (int essai = 0; essai < NEWTON_ESSAIS; ++essai) {
                const double ft = valeur(p, t);
                if (std::fabs(ft) < std::fabs(f)) {
                    x = t;
                    accepte = true;
                    avance = true;
                    break;
                }
                if (signe(ft) == s) break;
                t = (x + t) * 0.5;
            }
            if (!avance) break;
        }
        if (accepte) r.x[static_cast<std::size_t>(i)] = x;
    }
}

racines_t LOC_DEGRE_1(const poly_t& p) {
    racines_t r;
    r.ajouter(-p[0] / p[1], 1);
    return r;
}

racines_t LOC_DEGRE_2(const poly_t& p) {
    const double A = p[2], B = p[1], C = p[0];
    racines_t r;
    const double x0 = -B / (2.0 * A);
    const double y0 = (A * x0 + B) * x0 + C;
    if (std::fabs(y0) <= TOL_VALEUR) {
        r.ajouter(x0, 2);
    } else if (signe(y0) == signe(A)) {
        // no real root
    } else if (B == 0.0) {
        const double rr = std::sqrt(-C / A);
        r.ajouter(-rr, 1);
        r.ajouter(rr, 1);
    } else {
        // q takes the sign of -B so that no root is found by cancellation.
        const double D = std::sqrt(B * B - 4.0 * A * C);
        const double q = B >= 0.0 ? -(B + D) : -(B - D);
        const double x1 = 2.0 * C / q;
        const double x2 = q / (2.0 * A);
        if (x2 > 0.0) {
            r.ajouter(x1, 1);
            r.ajouter(x2, 1);
        } else {
            r.ajouter(x2, 1);
            r.ajouter(x1, 1);
        }
    }
    return r;
}

double INT_RAC_3(double v) {
    if (v == 0.0) return 0.0;
    const double c = std::cbrt(std::fabs(v));
    return v < 0.0 ? -c : c;
}

// Closed form of the cubic on the reduced form t^3 + 3Q t + 2R = 0, x = t + s.
// The variable is first scaled by a power of two that brings the normalised
// coefficients to order one: the absolute tolerances then mean the same at
// every scale of the roots (strains of 1e-3 included), and the exact tests
// R = 0 and Q = 0 are unchanged since the scaling itself is exact.
racines_t LOC_DEGRE_3(const poly_t& p) {
    const poly_t n = LOC_POLY_NORMAL(p);
    double a = n[2], b = n[1], c = n[0];
    const double echelle = std::fmax(std::fabs(a), std::fmax(std::sqrt(std::fabs(b)), std::cbrt(std::fabs(c))));
    int e = 0;
    if (echelle > 0.0 && std::isfinite(echelle)) {
        e = std::ilogb(echelle);
        a = std::ldexp(a, -e);
        b = std::ldexp(b, -2 * e);
        c = std::ldexp(c, -3 * e);
    }
    const double s = -a / 3.0;
    const double Q = (3.0 * b - a * a) / 9.0;
    const double R = (2.0 * (a * a * a) - 9.0 * a * b + 27.0 * c) / 54.0;

    racines_t t;  // roots of the scaled variable
    if (std::fabs(Q) <= TOL_VALEUR && std::fabs(R) <= TOL_VALEUR) {
        t.ajouter(s, 3);
    } else if (std::fabs(Q) <= TOL_VALEUR) {
        t.ajouter(s + INT_RAC_3(-2.0 * R), 1);
    } else if (R == 0.0 && Q > 0.0) {
        t.ajouter(s, 1);
    } else if (R == 0.0) {
        const double rr = std::sqrt(-3.0 * Q);
        t.ajouter(s - rr, 1);
        t.ajouter(s, 1);
        t.ajouter(s + rr, 1);
    } else {
        const double D = R * R + Q * Q * Q;
        if (Q < 0.0 && std::fabs(D) <= TOL_VALEUR) {
            const double m = std::sqrt(-Q);
            if (R > 0.0) {
                t.ajouter(s - 2.0 * m, 1);
                t.ajouter(s + m, 2);
            } else {
                t.ajouter(s - m, 2);
                t.ajouter(s + 2.0 * m, 1);
            }
        } else if (D > 0.0) {
            const double h = std::sqrt(D);
            t.ajouter(s + INT_RAC_3(-R + h) + INT_RAC_3(-R - h), 1);
        } else {
            const double m = std::sqrt(-Q);
            const double theta = std::atan2(std::sqrt(-D), -R) / 3.0;
            const double t1 = -m * (std::cos(theta) + RACINE_DE_3 * std::sin(theta));
            const double t3 = 2.0 * m * std::cos(theta);
            const double t2 = -2.0 * R / (t1 * t3);
            t.ajouter(s + t1, 1);
            t.ajouter(s + t2, 1);
            t.ajouter(s + t3, 1);
        }
    }
    for (int i = 0; i < t.nb; ++i) t.x[static_cast<std::size_t>(i)] = std::ldexp(t.x[static_cast<std::size_t>(i)], e);
    return t;
}

racines_t resoudre_forme_fermee(const poly_t& p) {
    switch (p.m) {
        case 1: return LOC_DEGRE_1(p);
        case 2: return LOC_DEGRE_2(p);
        case 3: return LOC_DEGRE_3(p);
        default: return {};
    }
}

// Bound of the rounding error of P(x) by Horner's scheme, in units of the
// machine epsilon: the sum of |a_i| |x|^i.
double borne_horner(const poly_t& p, double x) {
    double s = 0.0;
    for (int i = p.m; i >= 0; --i) s = s * std::fabs(x) + std::fabs(p[i]);
    return s;
}

// P(x) by Horner's scheme with the rounding errors of every step carried
// along (exact products by fma, exact sums by Knuth's two-sum): as exact as
// if computed in twice the precision.
double valeur_compensee(const poly_t& p, double x) {
    double s = p[p.m], c = 0.0;
    for (int i = p.m - 1; i >= 0; --i) {
        const double produit = s * x;
        const double erreur_produit = std::fma(s, x, -produit);
        const double somme = produit + p[i];
        const double v = somme - produit;
        const double erreur_somme = (produit - (somme - v)) + (p[i] - v);
        s = somme;
        c = c * x + (erreur_produit + erreur_somme);
    }
    return s + c;
}

// A value within a few roundings of the coefficients (8 epsilons of the sum
// of |a_i| |x|^i) is a zero of P: coefficients rounded from exact ones keep
// a multiple root, while two double roots a thousandth of the scale apart,
// whose value between them is about 6e-14 of it, stay apart.
constexpr double FACTEUR_ARRONDI = 8.0 * 2.220446049250313e-16;

bool est_nulle(const poly_t& p, double x) {
    return std::fabs(valeur_compensee(p, x)) <= FACTEUR_ARRONDI * borne_horner(p, x);
}

// The root of P in [a, b], where P is monotone with values of opposite signs
// at the ends: bisection down to adjacent doubles.
double racine_encadree(const poly_t& p, double a, double b) {
    const bool croissant = valeur(p, a) < 0.0;
    for (int k = 0; k < MAX_DICHOTOMIES; ++k) {
        const double x = 0.5 * (a + b);
        if (x == a || x == b) break;
        const double v = valeur(p, x);
        if (v == 0.0) return x;
        if ((v < 0.0) == croissant)
            a = x;
        else
            b = x;
    }
    return std::fabs(valeur(p, a)) <= std::fabs(valeur(p, b)) ? a : b;
}

// Real roots of a polynomial of degree 3 to 5 whose coefficients are of
// order one: its critical points (the roots of P', with their
// multiplicities, found the same way down to the quadratic) cut the line
// into intervals on which P is monotone. A critical point where P vanishes
// within the rounding of its value is a root of one more than its
// multiplicity in P'; every interval whose ends have values of opposite
// signs holds one simple root, found by bisection. Tolerances relative to
// the rounding of P's value mean the same at every scale and separate roots
// far closer than the polynomial's own scale.
racines_t racines_par_intervalles(const poly_t& p) {
    const poly_t d = derivee(p);
    racines_t critiques = d.m == 2 ? LOC_DEGRE_2(d) : racines_par_intervalles(d);
    LOC_TRIER_RACS(critiques);
    // Cauchy's bound: every root lies within 1 + max |a_i / a_m| of 0.
    double borne = 0.0;
    for (int i = 0; i < p.m; ++i) borne = std::fmax(borne, std::fabs(p[i] / p[p.m]));
    borne += 1.0;
    racines_t r;
    double gauche = -borne;
    bool gauche_nulle = false;
    for (int i = 0; i <= critiques.nb; ++i) {
        const bool dernier = i == critiques.nb;
        const double droite = dernier ? borne : critiques.x[static_cast<std::size_t>(i)];
        const bool droite_nulle = !dernier && est_nulle(p, droite);
        if (!gauche_nulle && !droite_nulle && droite > gauche) {
            const double vg = valeur(p, gauche), vd = valeur(p, droite);
            if ((vg < 0.0 && vd > 0.0) || (vg > 0.0 && vd < 0.0)) r.ajouter(racine_encadree(p, gauche, droite), 1);
        }
        if (droite_nulle) r.ajouter(droite, critiques.rang[static_cast<std::size_t>(i)] + 1);
        gauche = droite;
        gauche_nulle = droite_nulle;
    }
    return r;
}

// Roots of a polynomial of degree 4 or 5: the variable is scaled by a power
// of two that brings the normalised coefficients to order one (exactly, so
// that exact roots stay exact), the roots found, then scaled back.
racines_t racines_normalisees(const poly_t& p) {
    poly_t n = LOC_POLY_NORMAL(p);
    double echelle = 0.0;
    for (int k = 1; k <= n.m; ++k) echelle = std::fmax(echelle, std::pow(std::fabs(n[n.m - k]), 1.0 / k));
    int e = 0;
    if (echelle > 0.0 && std::isfinite(echelle)) {
        e = std::ilogb(echelle);
        for (int i = 0; i < n.m; ++i) n[i] = std::ldexp(n[i], -(n.m - i) * e);
    }
    racines_t t = racines_par_intervalles(n);
    for (int i = 0; i < t.nb; ++i) t.x[static_cast<std::size_t>(i)] = std::ldexp(t.x[static_cast<std::size_t>(i)], e);
    return t;
}

racines_t LOC_DEGRE_4(const poly_t& p) { return racines_normalisees(p); }

racines_t LOC_DEGRE_5(const poly_t& p) { return racines_normalisees(p); }

}  // namespace

double GEN_VALEUR_POLY(std::span<const double> POLY, double x) {
    if (POLY.empty()) return 0.0;
    std::size_t i = POLY.size() - 1;
    double v = POLY[i];
    while (i-- > 0) v = v * x + POLY[i];
    return v;
}

std::vector<double> GEN_VALEURS_POLY(std::span<const double> POLY, std::span<const double> X) {
    std::vector<double> Y(X.size());
    for (std::size_t j = 0; j < X.size(); ++j) Y[j] = GEN_VALEUR_POLY(POLY, X[j]);
    return Y;
}

std::vector<double> RAC_POLY_DERIVEE(std::span<const double> POLY) {
    std::vector<double> d(POLY.empty() ? 0 : POLY.size() - 1);
    for (std::size_t i = 1; i < POLY.size(); ++i) d[i - 1] = static_cast<double>(i) * POLY[i];
    return d;
}

void RAC_CHERCHER(std::span<const double> POLY, int& NB_RACS, std::span<double> RACS, const RAC_OPTIONS& options) {
    NB_RACS = 0;
    int statut = 0;
    bool toutes = false;
    racines_t r;

    if (POLY.empty()) {
        statut = RAC_ERR_TAILLE;
    } else {
        int n = static_cast<int>(POLY.size()) - 1;
        while (n > 0 && POLY[static_cast<std::size_t>(n)] == 0.0) --n;
        const auto n_entrees = static_cast<std::size_t>(n);
        bool fini = true;
        for (int i = 0; i <= n && i <= DEGRE_MAX; ++i) fini = fini && std::isfinite(POLY[static_cast<std::size_t>(i)]);
        if (n > DEGRE_MAX) {
            statut = RAC_ERR_DEGRE;
        } else if (RACS.size() < n_entrees || (options.RANGS_RACS && options.RANGS_RACS->size() < n_entrees)) {
            statut = RAC_ERR_TAILLE;
        } else if (n == 0) {
            toutes = POLY[0] == 0.0;
        } else if (fini) {
            // Not-finite coefficients give no root: the searches below would not end.
            const poly_t p(POLY.first(n_entrees + 1));
            switch (n) {
                case 4: r = LOC_DEGRE_4(p); break;
                case 5: r = LOC_DEGRE_5(p); break;
                default: r = resoudre_forme_fermee(p); break;
            }
            if (r.nb != 0) {
                racines_t gardees;
                for (int i = 0; i < r.nb; ++i) {
                    const double x = r.x[static_cast<std::size_t>(i)];
                    const int k = r.rang[static_cast<std::size_t>(i)];
                    if (options.RANGS_IMPAIRS.value_or(false) && k % 2 != 1) continue;
                    if (options.X_MIN && !(x >= *options.X_MIN)) continue;
                    if (options.X_MAX && !(x <= *options.X_MAX)) continue;
                    gardees.ajouter(x, k);
                }
                r = gardees;
                if (n >= 4 && r.nb > 1) LOC_TRIER_RACS(r);
                if (n >= 3) LOC_AMELIORER_RACS(p, r);
            }
        }
    }

    NB_RACS = r.nb;
    for (std::size_t i = 0; i < RACS.size(); ++i) RACS[i] = static_cast<int>(i) < r.nb ? r.x[i] : 0.0;
    if (options.RANGS_RACS)
        for (std::size_t i = 0; i < options.RANGS_RACS->size(); ++i)
            (*options.RANGS_RACS)[i] = static_cast<int>(i) < r.nb ? r.rang[i] : 0;
    if (toutes) NB_RACS = RAC_TOUTES_RACINES;
    if (options.CODE_ERREUR) *options.CODE_ERREUR = statut;
}

}  // namespace kob
