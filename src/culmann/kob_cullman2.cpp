#include "kob_cullman2.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "kob_cullman_interne.h"
#include "kob_cullman_math.h"

namespace kob {

using namespace cullman_detail;

namespace {

inline constexpr int ERR_DEGRE = 2200404;
// Width of the bisection, and the step and slope below which Newton stops.
inline constexpr double EPS_RECHERCHE = 1e-6;
inline constexpr int NB_ITER_MAX = 1000;
// Largest remainder, divided by the root, of an accepted Newton root.
inline constexpr double EPS_RESTE = 0.001;

// Admissible thrust at T: 0 when neither numerator drives the wedge, else
// that of the governing function when its denominator holds the wedge.
// ADMISSIBLE is false (thrust 0) when it does not.
struct admissible_thrust {
    double thrust = 0.0;
    bool admissible = true;
};

admissible_thrust evaluate(int type_point, int deg1, std::span<const double> prf1, std::span<const double, 2> pd1,
                           int deg2, std::span<const double> prf2, std::span<const double, 2> pd2, double t,
                           int& ierr) {
    double n1 = 0, n2 = 0, d1 = 0, d2 = 0;
    KOB_CULLM_MATH_IMAGE_POLYNOME(type_point, deg1, prf1, t, n1, ierr);
    if (ierr == 0) KOB_CULLM_MATH_IMAGE_POLYNOME(type_point, deg2, prf2, t, n2, ierr);
    if (ierr == 0) KOB_CULLM_MATH_IMAGE_POLYNOME(0, 1, pd1, t, d1, ierr);
    if (ierr == 0) KOB_CULLM_MATH_IMAGE_POLYNOME(0, 1, pd2, t, d2, ierr);
    if (ierr != 0) return {};
    if (n1 <= EPS_GEOM && n2 <= EPS_GEOM) return {};
    if (n1 > EPS_GEOM && n1 >= n2) return d1 > EPS_GEOM ? admissible_thrust{n1 / d1, true} : admissible_thrust{0.0, false};
    return d2 < -EPS_GEOM ? admissible_thrust{-n2 / d2, true} : admissible_thrust{0.0, false};
}

// Pole within the tolerance of a root, and pole strictly inside (lo, hi).
bool coincides(double pole, double root) { return std::abs(pole - root) <= EPS_GEOM; }
bool inside(double pole, double lo, double hi) { return pole - lo > EPS_GEOM && hi - pole > EPS_GEOM; }
bool outside(double pole, double lo, double hi) { return pole < lo - EPS_GEOM || pole > hi + EPS_GEOM; }

}  // namespace

void KOB_CULL2_MATH_RECHERCHE_POUSSEE_DICHOTOMIE(int type_point, int deg1, std::span<const double> prf1,
                                                 std::span<const double, 2> pd1, int deg2,
                                                 std::span<const double> prf2, std::span<const double, 2> pd2,
                                                 double& borne_inf, double& borne_sup, double& abscisse,
                                                 double& poussee, int& ierr) {
    double a = borne_inf;
    double b = borne_sup;
    double c = abscisse;
    double d = poussee;
    double m = 0.5 * (a + c);
    double width = std::abs(b - a);
    int iterations = 0;
    bool stop = false;
    while (width > EPS_RECHERCHE && iterations <= NB_ITER_MAX && !stop) {
        const admissible_thrust left = evaluate(type_point, deg1, prf1, pd1, deg2, prf2, pd2, m, ierr);
        if (ierr != 0) break;
        stop = !left.admissible;
        if (left.thrust > d) {
            b = c;
            c = m;
            d = left.thrust;
        } else {
            a = m;
            const double m2 = 0.5 * (b + c);
            const admissible_thrust right = evaluate(type_point, deg1, prf1, pd1, deg2, prf2, pd2, m2, ierr);
            if (ierr != 0) break;
            stop = stop || !right.admissible;
            if (right.thrust > d) {
                a = c;
                c = m2;
                d = right.thrust;
            } else {
                b = m2;
            }
        }
        // Relative to the abscissa beyond one metre.
        width = c > 1.0 ? std::abs(b - a) / c : std::abs(b - a);
        m = 0.5 * (a + c);
        ++iterations;
    }
    borne_inf = a;
    borne_sup = b;
    abscisse = c;
    poussee = d;
}

void KOB_CULL2_MATH_RECHERCHE_EXTREMUM(int degre, std::span<const double> prf, int nb_racines,
                                       std::span<double, 3> trf, std::span<const double, 2> pd,
                                       int& nb_extremums, std::span<double, 4> extremums, int& succes,
                                       int& ierr) {
    if (degre < 0 || degre > 4 || prf.size() < static_cast<std::size_t>(degre + 3)) {
        echec(ERR_DEGRE, ierr);
        return;
    }
    const auto deg = static_cast<std::size_t>(degre);
    const double p1 = pd[0];
    const double p2 = pd[1];
    const double g = prf[deg + 1];
    const double h = prf[deg + 2];

    const int count = std::clamp(nb_racines, 0, 3);
    std::sort(trf.begin(), trf.begin() + count);

    // Start the Newton search away from the poles, in a gap between the
    // roots of the numerator that holds no pole.
    double start = 0.0;
    if (std::abs(p2) >= EPS_GEOM && std::abs(h) >= EPS_GEOM && count == 3) {
        const double pole1 = std::min(-p1 / p2, -g / h);
        const double pole2 = std::max(-p1 / p2, -g / h);
        const double r1 = trf[0], r2 = trf[1], r3 = trf[2];
        const auto on_root = [&](double pole) {
            return coincides(pole, r1) || coincides(pole, r2) || coincides(pole, r3);
        };
        if (inside(pole1, r1, r2) && inside(pole2, r2, r3)) {
            nb_extremums = 0;
            succes = 1;
            return;
        }
        if (on_root(pole1) || on_root(pole2)) {
            start = on_root(pole1) ? pole1 : pole2;
        } else if (inside(pole1, r1, r2) && inside(pole2, r1, r2)) {
            start = 0.5 * (r2 + r3);
        } else if (inside(pole1, r2, r3) && inside(pole2, r2, r3)) {
            start = 0.5 * (r1 + r2);
        } else {
            const bool first_free = outside(pole1, r1, r2) && outside(pole2, r1, r2);
            const bool second_free = outside(pole1, r2, r3) && outside(pole2, r2, r3);
            if (first_free && second_free) start = r2 - r1 >= r3 - r2 ? 0.5 * (r2 + r3) : 0.5 * (r1 + r2);
            else if (first_free) start = 0.5 * (r1 + r2);
            else if (second_free) start = 0.5 * (r2 + r3);
        }
    }

    // Numerator of the derivative, N' D - N D', D = (p1 + p2 t)(g + h t).
    const double den0 = p1 * g;
    const double den1 = p1 * h + p2 * g;
    const double den2 = p2 * h;
    const auto n = [&](int i) { return i >= 0 && i <= degre ? prf[static_cast<std::size_t>(i)] : 0.0; };
    std::array<double, 6> pde{};
    for (int k = 0; k <= degre + 1; ++k)
        pde[static_cast<std::size_t>(k)] = (k + 1) * n(k + 1) * den0 + (k - 1) * n(k) * den1 + (k - 3) * n(k - 1) * den2;
    int deg_pde = degre + 1;
    while (deg_pde > 0 && std::abs(pde[static_cast<std::size_t>(deg_pde)]) <= EPS_GEOM) --deg_pde;

    KOB_CULL2_MATH_RECHERCHE_RACINE(deg_pde, pde, start, nb_extremums, extremums, succes, ierr);
}

void KOB_CULL2_MATH_RECHERCHE_RACINE(int degre, std::span<const double> poly1, double depart, int& nb_racines,
                                     std::span<double, 4> trac, int& succes, int& ierr) {
    if (degre != 4) {
        KOB_CULLM_MATH_RACINE_POLYNOME(degre, poly1, nb_racines, trac.first<3>(), ierr);
        if (ierr == 0) succes = 1;
        return;
    }
    if (poly1.size() < 5) {
        echec(ERR_DEGRE, ierr);
        return;
    }
    // The derivative, then the quotient of the deflation.
    std::array<double, 4> poly2{};
    for (std::size_t k = 1; k <= 4; ++k) poly2[k - 1] = static_cast<double>(k) * poly1[k];

    double x = depart;
    double change = 1.000001;
    int iterations = 0;
    while (change > EPS_RECHERCHE && iterations <= NB_ITER_MAX) {
        double slope = 0;
        KOB_CULLM_MATH_IMAGE_POLYNOME(0, 3, poly2, x, slope, ierr);
        if (ierr != 0) return;
        if (std::abs(slope) <= EPS_RECHERCHE) break;
        double value = 0;
        KOB_CULLM_MATH_IMAGE_POLYNOME(0, 4, poly1, x, value, ierr);
        if (ierr != 0) return;
        const double next = x - value / slope;
        ++iterations;
        change = std::abs(next) > 1.0 ? std::abs(next - x) / std::abs(next) : std::abs(next - x);
        x = next;
    }

    const double r = x;
    poly2[3] = poly1[4];
    for (std::size_t k = 3; k >= 1; --k) poly2[k - 1] = poly1[k] + r * poly2[k];
    const bool accepted =
        std::abs(r) > EPS_RECHERCHE ? std::abs(poly2[0] + poly1[0] / r) <= EPS_RESTE : std::abs(poly1[0]) <= EPS_RESTE;
    if (!accepted) {
        succes = 0;
        return;
    }
    int nb = 0;
    KOB_CULLM_MATH_RACINE_POLYNOME(3, poly2, nb, trac.first<3>(), ierr);
    if (ierr != 0) return;
    trac[static_cast<std::size_t>(nb)] = r;
    nb_racines = nb + 1;
    succes = 1;
}

}  // namespace kob
