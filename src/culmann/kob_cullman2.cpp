#include "kob_cullman2.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <string>

#include "kob_cullman_interne.h"
#include "kob_cullman_math.h"
#include "kob_parmnt_seg.h"
#include "kob_remblai_seg.h"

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
    const double length = std::max(std::abs(pd1[0]), std::abs(pd2[0]));
    const double eps = EPS_REL * std::max(polynomial_scale(type_point, deg1, prf1, t, length),
                                          polynomial_scale(type_point, deg2, prf2, t, length));
    if (n1 <= eps && n2 <= eps) return {};
    if (n1 > eps && n1 >= n2) return d1 > EPS_GEOM ? admissible_thrust{n1 / d1, true} : admissible_thrust{0.0, false};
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
    // Divided by the size of its terms, the derivative's numerator is the
    // same in any unit of force: so are the root search's tolerances.
    const double length = std::abs(p1) + std::abs(g);
    const double scale = polynomial_scale(0, deg_pde, pde, 0.0, length);
    if (scale > 0.0)
        for (double& v : pde) v /= scale;
    while (deg_pde > 0 && term_within(pde[static_cast<std::size_t>(deg_pde)], length, deg_pde, EPS_REL)) --deg_pde;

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

namespace {

inline constexpr int ERR_INSTABLE = 2200403;
using cullman::ERR_PAS_MAX;
// Tolerance on the listed points of the interval walk: at least EPS_GEOM
// squared, and EPS_REL of the walk's lengths, since a computed root carries the
// rounding of its polynomial's terms: a root at x lands a hair on either side
// of it, one side in kN and the other in tonnes.
inline constexpr double ETA = EPS_GEOM * EPS_GEOM;
// Below the step past a listed point, so that a point just passed never
// counts again.
inline constexpr double ETA_MAX = 0.01 * EPS_GEOM;
// How far below the abscissa a search ahead on an unbounded piece starts.
inline constexpr double DELTA = 1e-6;
inline constexpr double MIDPOINT = 0.5;
inline constexpr int HALVINGS_MAX = 1000;
// Part of the abscissa below which no step of the walk goes: far along the
// infinite segment (a pole 1e9 m away) EPS_GEOM or DELTA no longer moves a
// double, and a step must still pass its point by some 16 ulp.
inline constexpr double STEP_REL = 16.0 * std::numeric_limits<double>::epsilon();
// Part of the abscissa below which no sampling or scan step goes: 0.01 m up
// to 1 km, then 1e-5 of the abscissa, so that a piece reaching a pole far
// away is sampled in a bounded number of steps.
inline constexpr double SCAN_REL = 1e-5;
// Steps of one walk (pieces and sub-pieces), and samples of one scan, past
// which the search stops with ERR_PAS_MAX rather than run on: a walk cuts its
// pieces at some twenty listed points, and a scan of any finite piece takes
// fewer than 1e5 samples below 1 km and 7e7 beyond.
inline constexpr int STEPS_MAX = 10000;
inline constexpr int SAMPLES_MAX = 100'000'000;
// Abscissa of a value reached at infinity, and the bound when none was met.
inline constexpr double AT_INFINITY = 1e33;
inline constexpr double NO_BOUND = 1e33;
inline constexpr double NO_UPPER_END = -1.0;
inline constexpr double SCAN_STEP = 0.01;
// A scan abscissa within a step of the end is brought back onto it (within
// this part of SCAN_STEP, scaled as the step is).
inline constexpr double SCAN_EXIT = 0.0099999;
inline constexpr double REFINE_HALF_WIDTH = 0.01;

// Sampling of an unbounded piece stops at max(SAMPLING_END, xa + SAMPLING_BEYOND).
inline constexpr double SAMPLING_END = 1000.0;
inline constexpr double SAMPLING_BEYOND = 0.1;

// A called operation failed; its code is already signalled.
struct call_failed {
    int code;
};

void check(int err) {
    if (err != 0) throw call_failed{err};
}

// Step from X: LENGTH, or the part STEP_REL of |X| where that is longer.
double step_from(double x, double length) { return std::max(length, STEP_REL * std::abs(x)); }

// Step of a sampling or a scan from T.
double scan_step(double t) { return std::max(SCAN_STEP, SCAN_REL * std::abs(t)); }

double value(int type_point, int degre, std::span<const double> coef, double t) {
    double v = 0.0;
    int err = 0;
    KOB_CULLM_MATH_IMAGE_POLYNOME(type_point, degre, coef, t, v, err);
    check(err);
    return v;
}

int nb_facing_segments() {
    int n = 0;
    KOB_PARMNT_SEG_MATH_LECTURE_NOMBRE_SEGMENT(n);
    return n;
}

int nb_backfill_segments() {
    int n = 0;
    KOB_REMBLAI_SEG_MATH_LECTURE_NOMBRE_SEGMENT(n);
    return n;
}

// Checks of every search: facing segment, then backfill segment 1..J_MAX.
bool valid_segments(int p, int j, int j_max, int& ierr) {
    if (p < 1 || p > nb_facing_segments()) {
        echec(ERR_NUM_SEGP, ierr);
        return false;
    }
    if (j < 1 || j > j_max) {
        echec(ERR_NUM_SEGR, ierr);
        return false;
    }
    return true;
}

// A point of the infinite segment n + 1 is named on segment n, its abscissa
// measured from the start of segment n.
void on_last_segment(int& j, double& u) {
    const int n = nb_backfill_segments();
    if (j != n + 1) return;
    double l_n = 0, beta = 0;
    int err = 0;
    KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(n, l_n, beta, err);
    check(err);
    j = n;
    u += l_n;
}

// Records the slip line from facing point (P, S) to abscissa U of backfill
// segment J as unstable.
void record_unstable(int p, double s, int j, double u) {
    on_last_segment(j, u);
    KOB_ERR_CULLMAN_SIGNALER_ERREUR(ERR_INSTABLE);
    KOB_ERR_CULLMAN_SIGNALER_LIGNE_INSTABLE(1, p, s, j, u);
}

// A search that took more steps than it may: it stops, naming the facing
// point (P, S) and the abscissa U it reached on backfill segment J (the
// infinite segment named on segment n, as record_unstable does).
[[noreturn]] void too_many_steps(int p, double s, int j, double u) {
    on_last_segment(j, u);
    char texte[160];
    std::snprintf(texte, sizeof texte, "parement %d, s = %.4f m -> remblai %d, t = %.6g m", p, s, j, u);
    int code = 0;
    echec(ERR_PAS_MAX, code, texte);
    throw call_failed{code};
}

// Real roots of a polynomial of degree 0..3.
int roots_of(int degre, std::span<const double> coef, std::span<double, 3> roots) {
    int nb = 0;
    int err = 0;
    KOB_CULLM_MATH_RACINE_POLYNOME(degre, coef, nb, roots, err);
    check(err);
    return nb;
}

// One thrust function: P = SIGN N / D (function 1: +1, function 2: -1). It
// holds the wedge where SIGN D > 0, and pushes it back where SIGN D < 0.
struct fraction {
    int deg = 0;
    std::span<const double> prf;
    std::array<double, 2> pd{};
    double sign = 1.0;
    std::span<const double> roots;       // of the numerator
    std::span<const double> poles;       // of the denominator
    std::span<const double> stationary;  // of the function
    int expected_extrema = 1;            // sampling: turns met before it stops
};

fraction make_fraction(int deg, std::span<const double> prf, std::span<const double, 2> pd, double sign) {
    fraction f;
    f.deg = deg;
    f.prf = prf;
    f.pd = {pd[0], pd[1]};
    f.sign = sign;
    return f;
}

// Function F with its points: a list of up to 8 split by its three counts,
// each count kept within its places.
fraction with_points(fraction f, const KOB_CULL2_TAB_NOMBRES& counts, const KOB_CULL2_TAB_POINTS& list) {
    constexpr std::array<int, 3> places = {3, 3, 4};
    std::array<std::size_t, 3> nb{};
    std::size_t used = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        const int room = std::min(places[k], static_cast<int>(list.size() - used));
        nb[k] = static_cast<std::size_t>(std::clamp(counts[k], 0, room));
        used += nb[k];
    }
    const std::span<const double> all(list);
    f.roots = all.subspan(0, nb[0]);
    f.poles = all.subspan(nb[0], nb[1]);
    f.stationary = all.subspan(nb[0] + nb[1], nb[2]);
    return f;
}

// Lowers XSUP to the next point of LIST (KOB_CULL2_MATH_REDUCTION_INTERVALLE_FINI
// on the whole list; the walk calls it millions of times a run).
void reduce(std::span<const double> list, double x, double eta_a, double& xsup, double eta_b) {
    for (const double r : list)
        if (r - x > -eta_a && r - xsup < -eta_b) xsup = r;
}

// Next point of LIST at or beyond X - ETA; returns how many lie there
// (KOB_CULL2_MATH_PRESENCE_INTERVALLE_INFINI on the whole list).
int ahead(std::span<const double> list, double x, double eta, double& xsup) {
    int nb = 0;
    for (const double r : list) {
        if (r - x <= -eta) continue;
        ++nb;
        xsup = xsup - x < -eta ? r : std::min(xsup, r);
    }
    return nb;
}

// Turning points met by a sampled function: a maximum when a sample falls
// after a rise (or a level), a minimum when it rises after a fall.
struct turn_counter {
    double previous = 0.0;
    double before = 0.0;
    int count = 0;
    bool maxima = true;

    void start(double v, bool count_maxima) {
        maxima = count_maxima;
        previous = v;
        // The start itself never counts as a turn.
        before = maxima ? v + 1.0 : v - 1.0;
        count = 0;
    }
    void add(double v) {
        if (maxima ? (v < previous && !(previous < before)) : (v > previous && !(previous > before))) ++count;
        before = previous;
        previous = v;
    }
};

// The walk over [a, b] of one facing point and one backfill segment. With
// SAMPLING the stationary points are replaced by samples every 0.01 m.
struct walk_input {
    int p = 0;
    double s = 0.0;
    int type = 0;
    int j = 0;
    double a = 0.0;
    double b = NO_UPPER_END;
    std::array<fraction, 2> f{};
    int degz = 0;
    std::span<const double> pzone{};
    std::span<const double> zone_roots{};
    bool sampling = false;
};

class interval_walk : private walk_input {
public:
    interval_walk(const walk_input& in, double& thrust, double& at, double& bound, double& bound_at)
        : walk_input(in), thrust_(thrust), at_(at), bound_(bound), bound_at_(bound_at) {}

    // Runs the walk; returns 0 or ERR_INSTABLE, throws call_failed.
    int run(int& ierr) {
        bounded_ = b != NO_UPPER_END;
        step_ = sampling ? SCAN_STEP : EPS_GEOM;
        thrust_ = 0.0;
        at_ = 0.0;
        bound_ = NO_BOUND;
        x_ = a;
        outcome_ = 0;
        more_ = 1;
        switches_known_ = false;
        checked_ = polynomials_valid();
        length_ = std::max(std::abs(f[0].pd[0]), std::abs(f[1].pd[0]));
        span_ = length_ + std::abs(a) + (bounded_ ? std::abs(b) : 0.0);
        steps_ = 0;
        while ((bounded_ ? x_ <= b + EPS_GEOM : more_ != 0) && outcome_ == 0) {
            const double n1 = numerator(0, x_);
            const double n2 = numerator(1, x_);
            const double eps = eps_numerators(x_);
            const bool none = n1 <= eps && n2 <= eps;
            const int k = sampling ? (n1 > eps && n1 >= n2 ? 0 : 1) : (n1 > eps && n1 - n2 >= -eps ? 0 : 1);
            if (none) no_thrust(n1, n2);
            else if (!governed(k, k == 0 ? n1 : n2)) no_thrust(n1, n2, k);
            ierr = outcome_;
        }
        return outcome_;
    }

private:
    double& thrust_;
    double& at_;
    double& bound_;
    double& bound_at_;
    bool bounded_ = true;
    double step_ = EPS_GEOM;
    int steps_ = 0;  // pieces and sub-pieces walked
    double x_ = 0.0;
    int outcome_ = 0;
    int more_ = 1;
    bool switches_known_ = false;
    bool checked_ = false;  // the numerators and the zone polynomial passed the checks once
    double length_ = 0.0;  // the slip line's length at the segment's start, about
    double span_ = 0.0;    // the lengths of the walk, scale of its abscissae
    std::array<double, 3> switch_roots_{};
    int nb_switches_ = 0;
    turn_counter thrust_turns_{};
    std::array<turn_counter, 2> bound_turns_{};

    // Whether the evaluator would accept the type and degree of every
    // numerator and of the zone polynomial: then the walk's many evaluations
    // skip its checks. Otherwise the first evaluation fails as it always did.
    bool polynomials_valid() const {
        if (type != 0 && type != 1) return false;
        const auto fits = [&](int deg, std::span<const double> coef) {
            return deg >= 0 && deg <= 4 && coef.size() >= static_cast<std::size_t>(deg + (type == 1 ? 3 : 1));
        };
        return fits(f[0].deg, f[0].prf) && fits(f[1].deg, f[1].prf) && fits(degz, pzone);
    }

    double numerator(int k, double t) const {
        return checked_ ? polynomial_value(type, f[k].deg, f[k].prf, t) : value(type, f[k].deg, f[k].prf, t);
    }
    // A denominator is linear and always has its two coefficients.
    double denominator(int k, double t) const { return polynomial_value(0, 1, f[k].pd, t); }
    double zone(double t) const {
        return checked_ ? polynomial_value(type, degz, pzone, t) : value(type, degz, pzone, t);
    }
    double function(int k, double t) const { return f[k].sign * numerator(k, t) / denominator(k, t); }

    // Tolerances of the numerators and of the zone polynomial at T, relative
    // to the size of their terms there.
    double eps_numerators(double t) const {
        return EPS_REL * std::max(polynomial_scale(type, f[0].deg, f[0].prf, t, length_),
                                  polynomial_scale(type, f[1].deg, f[1].prf, t, length_));
    }
    double eps_zone(double t) const { return EPS_REL * polynomial_scale(type, degz, pzone, t, length_); }
    // Tolerance on the listed points near T, relative to the walk's lengths.
    double eta(double t) const { return std::clamp(EPS_REL * (std::abs(t) + span_), ETA, ETA_MAX); }

    // Sign of the function's value at infinity when it is finite.
    bool limit(int k, double& l) const {
        int sign = 0;
        int err = 0;
        KOB_CULLM_MATH_LIMITE_INFINIE_FRACTION_POLYNOME(type, f[k].deg, f[k].prf, f[k].pd, sign, l, err);
        check(err);
        l *= f[k].sign;
        return sign == 0;
    }

    void unstable(double u) {
        outcome_ = ERR_INSTABLE;
        record_unstable(p, s, j, u);
    }

    // The next abscissa past X, counted against the walk's bound.
    double past(double x) {
        if (++steps_ > STEPS_MAX) too_many_steps(p, s, j, x);
        return x + step_from(x, step_);
    }
    // X less the start of a search ahead, below the tolerance at X.
    static double before(double x) { return x - step_from(x, DELTA); }

    void thrust_candidate(double v, double t) {
        if (v > thrust_) {
            thrust_ = v;
            at_ = t;
        }
    }
    void bound_candidate(double v, double t) {
        if (v < bound_) {
            bound_ = v;
            bound_at_ = t;
        }
    }

    // The walk's unbounded piece: the segment has no upper end and nothing
    // listed lies ahead.
    bool unbounded() const { return !bounded_ && more_ == 0; }

    // Abscissae where the two numerators are equal, computed once a call.
    std::span<const double> switches() {
        if (!switches_known_) {
            std::array<double, 7> diff{};
            const int deg = std::max(f[0].deg, f[1].deg);
            for (int k = 0; k <= deg; ++k) {
                const auto u = static_cast<std::size_t>(k);
                const double c1 = k <= f[0].deg ? f[0].prf[u] : 0.0;
                const double c2 = k <= f[1].deg ? f[1].prf[u] : 0.0;
                diff[u] = c1 - c2;
            }
            nb_switches_ = roots_of(deg, diff, switch_roots_);
            switches_known_ = true;
        }
        return std::span<const double>(switch_roots_).first(static_cast<std::size_t>(nb_switches_));
    }

    // Case A: neither numerator drives the wedge (or numerator DECLINED
    // does, by a numerical zero).
    void no_thrust(double n1, double n2, int declined = -1) {
        const double eta_x = eta(x_);
        double xsup = 0.0;
        if (bounded_) {
            xsup = b;
            reduce(f[0].roots, x_, eta_x, xsup, eta_x);
            reduce(f[1].roots, x_, eta_x, xsup, eta_x);
        } else {
            more_ = 0;
            xsup = before(x_);
            more_ += ahead(f[0].roots, x_, eta_x, xsup);
            more_ += ahead(f[1].roots, x_, eta_x, xsup);
        }
        xsup = std::max(xsup, x_);
        // On a root, a numerator may turn positive before the next listed root;
        // past the last root of an unbounded piece, a length of the walk beyond
        // (a root whose band of rounding is wider than the step past it). A
        // declined numerator is past its band already: it turns nothing, and
        // walking to where it does would creep along the piece for ever.
        const double eps = eps_numerators(x_);
        if (std::abs(n1) <= eps || std::abs(n2) <= eps) {
            const double m = unbounded() ? x_ + span_ + std::abs(x_) : MIDPOINT * (x_ + xsup);
            const double eps_m = eps_numerators(m);
            if ((declined != 0 && numerator(0, m) > eps_m) || (declined != 1 && numerator(1, m) > eps_m)) {
                if (sampling) {
                    xsup = x_;
                } else {
                    shorten_zero_band(m, xsup, declined);
                }
                more_ = 1;
            }
        }
        bound_over_piece({true, true}, xsup, false);
        x_ = past(xsup);
    }

    // Bisects [x, m] down to where a numerator leaves the zero band; a
    // DECLINED numerator stays in it, as the walk took it.
    void shorten_zero_band(double m, double& xsup, int declined) {
        xsup = m;
        int halvings = 0;
        while (std::abs(xsup - x_) > step_from(x_, EPS_GEOM) && halvings <= HALVINGS_MAX) {
            const double mid = MIDPOINT * (x_ + xsup);
            const double v1 = declined == 0 ? 0.0 : numerator(0, mid);
            const double v2 = declined == 1 ? 0.0 : numerator(1, mid);
            const double eps = eps_numerators(mid);
            if (std::abs(v1) <= eps && std::abs(v2) <= eps) {
                x_ = mid;
            } else if (v1 > eps || v2 > eps) {
                xsup = mid;
            } else {
                xsup = mid;
                break;
            }
            ++halvings;
        }
    }

    // Cases B (K = 0) and C (K = 1): function K drives the wedge at x.
    // False, with nothing done, where its drive is a numerical zero.
    bool governed(int k, double n_x) {
        const fraction& g = f[static_cast<std::size_t>(k)];
        const double d_x = denominator(k, x_);
        const double z_x = zone(x_);
        const double eps_z = eps_zone(x_);
        if (g.sign * d_x <= EPS_GEOM || g.sign * z_x < -eps_z) {
            // A numerator a hair out of its zero band over a denominator of
            // the wrong sign (a line kilometres out along a surface a hair
            // steeper than the one before): the wedge's value, and its
            // bound, are numerical zeros. No thrust, and no stop on it.
            if (g.sign * d_x < -EPS_GEOM && std::abs(n_x) <= thrust_unresolved * std::abs(d_x)) return false;
            unstable(x_);
            return true;
        }
        const std::span<const double> sw = switches();

        const double eta_x = eta(x_);
        double xsup = 0.0;
        double x0 = 0.0;
        if (bounded_) {
            xsup = b;
            reduce(g.roots, x_, -eta_x, xsup, eta_x);
            reduce(sw, x_, eta_x, xsup, eta_x);
            x0 = xsup;
            reduce(g.poles, x_, eta_x, xsup, -eta_x);
            // A pole before the natural end of the piece.
            if (xsup - x0 < -EPS_GEOM) unstable(xsup);
            reduce(zone_roots, x_, eta_x, xsup, -eta_x);
        } else {
            more_ = 0;
            xsup = before(x_);
            more_ += ahead(g.roots, x_, -eta_x, xsup);
            more_ += ahead(sw, x_, eta_x, xsup);
            x0 = std::max(x_, xsup);
            more_ += ahead(g.poles, x_, eta_x, xsup);
            xsup = std::max(xsup, x_);
            if (std::abs(xsup - x0) > EPS_GEOM) unstable(xsup);
            if (xsup == x_) xsup = before(x_);
            more_ += ahead(zone_roots, x_, eta_x, xsup);
        }
        xsup = std::max(xsup, x_);

        // The zone polynomial changes sign at a simple root cutting the piece.
        const bool sign_change =
            zone_roots.size() == 1 || (zone_roots.size() == 2 && std::abs(zone_roots[0] - zone_roots[1]) > EPS_GEOM);
        if (outcome_ == 0 && std::abs(xsup - x0) > EPS_GEOM && std::abs(xsup - x_) > EPS_GEOM &&
            std::abs(z_x) > eps_z && sign_change)
            unstable(xsup);
        if (outcome_ != 0) return true;

        thrust_candidate(g.sign * n_x / d_x, x_);
        if (!unbounded()) {
            if (std::abs(numerator(k, xsup)) > eps_numerators(xsup)) {
                const double d_end = denominator(k, xsup);
                if (g.sign * d_end > EPS_GEOM) {
                    thrust_candidate(g.sign * numerator(k, xsup) / d_end, xsup);
                } else {
                    unstable(xsup);
                }
            }
        } else if (double l = 0; limit(k, l)) {
            thrust_candidate(l, AT_INFINITY);
        }
        if (!sampling) {
            for (double t : g.stationary)
                if (t > x_ + EPS_GEOM && (unbounded() || t < xsup - EPS_GEOM)) thrust_candidate(function(k, t), t);
        } else {
            thrust_turns_.start(g.sign * n_x / d_x, true);
        }

        std::array<bool, 2> other{true, true};
        other[static_cast<std::size_t>(k)] = false;
        bound_over_piece(other, xsup, true);
        x_ = past(xsup);
        return true;
    }

    // The instability bound of the functions WHICH over [x, xsup], in
    // sub-pieces cut at their poles. GOVERNED: one function drives the wedge
    // on the piece (cases B and C), the other is the one scanned.
    void bound_over_piece(std::array<bool, 2> which, double xsup, bool governed) {
        double xa = x_;
        bool go_on = true;
        while (go_on && outcome_ == 0) {
            double xs = 0.0;
            bool open_end = false;
            const double eta_x = eta(xa);
            if (!unbounded()) {
                xs = xsup;
                for (std::size_t k = 0; k < 2; ++k)
                    if (which[k]) reduce(f[k].poles, xa, eta_x, xs, eta_x);
            } else {
                xs = before(xa);
                int nb = 0;
                for (std::size_t k = 0; k < 2; ++k)
                    if (which[k]) nb += ahead(f[k].poles, xa, eta_x, xs);
                open_end = nb == 0;
            }
            xs = std::max(xs, xa);

            std::array<bool, 2> qualifies{};
            // Function 2 first, as the bound of case A is read.
            for (int k : {1, 0}) {
                const auto u = static_cast<std::size_t>(k);
                if (which[u]) qualifies[u] = bound_on_sub_piece(k, xa, xs, open_end, governed);
            }
            if (sampling) sample_sub_piece(which, qualifies, xa, xs, open_end, governed);

            // As the point's own check judges it: a thrust that is a
            // numerical zero is no failure.
            const bool unstable_now = thrust_ > thrust_unresolved &&
                                      (sampling ? bound_ < thrust_ : bound_ - thrust_ < -EPS_THRUST * thrust_);
            if (unstable_now && instability_judged()) unstable(bound_at_);
            xa = past(xs);
            go_on = open_end ? false : (unbounded() ? true : xa <= xsup + EPS_GEOM);
        }
    }

    // Bound candidates of function K on [xa, xs] when it pushes the wedge
    // back there: its start, its end (or its limit at infinity) and, unless
    // sampled, its stationary points. Returns whether it qualified. D may be
    // within rounding of 0 at xa (one step past a pole, or a wedge vanishing
    // along the facing); D being linear and without a pole inside, its sign
    // at the sub-piece's midpoint (on an open one, a length of the walk
    // beyond xa) is its sign all along.
    bool bound_on_sub_piece(int k, double xa, double xs, bool open_end, bool governed) {
        const fraction& g = f[static_cast<std::size_t>(k)];
        const double d_a = denominator(k, xa);
        const double inside = open_end ? xa + span_ + std::abs(xa) : MIDPOINT * (xa + xs);
        if (g.sign * denominator(k, inside) >= -EPS_GEOM) return false;
        // Where D vanishes at xa the start is no candidate.
        const double at_start = g.sign * d_a < 0.0 ? std::abs(numerator(k, xa) / d_a) : NO_BOUND;
        bound_candidate(at_start, xa);
        if (!open_end) {
            const double d_s = denominator(k, xs);
            if (std::abs(d_s) > EPS_GEOM) bound_candidate(std::abs(numerator(k, xs) / d_s), xs);
        } else if (double l = 0; limit(k, l) && (!governed || l >= 0.0)) {
            bound_candidate(l, AT_INFINITY);
        }
        if (!sampling) {
            for (double t : g.stationary)
                if (t > xa + EPS_GEOM && (open_end || t < xs - EPS_GEOM))
                    bound_candidate(std::abs(numerator(k, t) / denominator(k, t)), t);
        } else {
            bound_turns_[static_cast<std::size_t>(k)].start(at_start, false);
        }
        return true;
    }

    // The next sample past T, the COUNT taken so far counted against the bound.
    double next_sample(double t, int& count) const {
        if (++count > SAMPLES_MAX) too_many_steps(p, s, j, t);
        return t + scan_step(t);
    }

    // Samples every 0.01 m of [xa, xs] (beyond 1 km, every 1e-5 of the
    // abscissa): in case A each qualified function's
    // bound in turn, in cases B and C the governing thrust together with the
    // other function's bound; each stops once the expected turns are met.
    void sample_sub_piece(std::array<bool, 2> which, std::array<bool, 2> qualifies, double xa, double xs,
                          bool open_end, bool governed) {
        const double end = open_end ? std::max(SAMPLING_END, xa + SAMPLING_BEYOND) : xs;
        if (!governed) {
            for (int k : {1, 0}) {
                const auto u = static_cast<std::size_t>(k);
                if (!which[u] || !qualifies[u]) continue;
                int count = 0;
                for (double t = next_sample(xa, count); t < end; t = next_sample(t, count)) {
                    const double v = std::abs(numerator(k, t) / denominator(k, t));
                    bound_candidate(v, t);
                    bound_turns_[u].add(v);
                    if (bound_turns_[u].count == f[u].expected_extrema) break;
                }
            }
            return;
        }
        const int other = which[0] ? 0 : 1;
        const int k = 1 - other;
        const fraction& o = f[static_cast<std::size_t>(other)];
        turn_counter& bound_turns = bound_turns_[static_cast<std::size_t>(other)];
        int count = 0;
        for (double t = next_sample(xa, count); t < end; t = next_sample(t, count)) {
            const double v = function(k, t);
            thrust_candidate(v, t);
            thrust_turns_.add(v);
            const double d_o = denominator(other, t);
            if (o.sign * d_o < -EPS_GEOM) {
                const double w = std::abs(numerator(other, t) / d_o);
                bound_candidate(w, t);
                bound_turns.add(w);
            }
            if (thrust_turns_.count == f[static_cast<std::size_t>(k)].expected_extrema &&
                bound_turns.count == o.expected_extrema)
                break;
        }
    }
};

}  // namespace

void KOB_CULL2_MATH_REDUCTION_INTERVALLE_FINI(int n, std::span<const double> liste, double x, double eta_a,
                                              double& xsup, double eta_b) {
    const std::size_t count = std::min(liste.size(), static_cast<std::size_t>(std::max(n, 0)));
    for (std::size_t k = 0; k < count; ++k) {
        const double r = liste[k];
        if (r - x > -eta_a && r - xsup < -eta_b) xsup = r;
    }
}

void KOB_CULL2_MATH_PRESENCE_INTERVALLE_INFINI(int n, std::span<const double> liste, double x, double eta,
                                               double& xsup, int& nombre) {
    nombre = 0;
    const std::size_t count = std::min(liste.size(), static_cast<std::size_t>(std::max(n, 0)));
    for (std::size_t k = 0; k < count; ++k) {
        const double r = liste[k];
        if (r - x <= -eta) continue;
        ++nombre;
        xsup = xsup - x < -eta ? r : std::min(xsup, r);
    }
}

void KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE2_1(int i, double s, int type_point, int j, double a, double b, int deg1,
                                              std::span<const double> prf1, std::span<const double, 2> pd1,
                                              const KOB_CULL2_TAB_NOMBRES& nombres1,
                                              const KOB_CULL2_TAB_POINTS& tr1, int deg2,
                                              std::span<const double> prf2, std::span<const double, 2> pd2,
                                              const KOB_CULL2_TAB_NOMBRES& nombres2,
                                              const KOB_CULL2_TAB_POINTS& tr2, int degz,
                                              std::span<const double> pzone, int nb_racines_zone,
                                              const KOB_CULLM_TAB_RACINES& racines_zone, double& poussee,
                                              double& abscisse, double& borne, double& abscisse_borne,
                                              int& ierr) {
    if (!valid_segments(i, j, nb_backfill_segments() + 1, ierr) || ierr != 0) return;
    const std::size_t nb_zone = static_cast<std::size_t>(std::clamp(nb_racines_zone, 0, 3));
    interval_walk walk({.p = i, .s = s, .type = type_point, .j = j, .a = a, .b = b,
                        .f = {with_points(make_fraction(deg1, prf1, pd1, 1.0), nombres1, tr1),
                              with_points(make_fraction(deg2, prf2, pd2, -1.0), nombres2, tr2)},
                        .degz = degz, .pzone = pzone,
                        .zone_roots = std::span<const double>(racines_zone).first(nb_zone)},
                       poussee, abscisse, borne, abscisse_borne);
    try {
        walk.run(ierr);
    } catch (const call_failed& failure) {
        ierr = failure.code;
    }
}

namespace {

// Thrust-function record of one facing point and one backfill segment.
struct thrust_record {
    int deg1 = 0, deg2 = 0, degz = 0;
    KOB_CULLM_TAB_PRF prf1{}, prf2{};
    KOB_CULLM_TAB_PD pd1{}, pd2{};
    KOB_CULLM_TAB_PZONE pzone{};

    void build(int p, double s, int type_point, double r_n, double omega_n, int j) {
        int err = 0;
        KOB_CULLM_MATH_DETERMINATION_POLYNOME_PAREMENT(p, s, type_point, r_n, omega_n, j, deg1, prf1, pd1, deg2,
                                                       prf2, pd2, degz, pzone, err);
        check(err);
    }
};

// Numerator of the derivative of the dry function N / D, N of degree up to 3:
// N' D - N D', whose t^4 terms cancel.
std::array<double, 4> derivative_numerator(std::span<const double> n, std::span<const double, 2> d) {
    return {d[0] * n[1] - d[1] * n[0], 2.0 * d[0] * n[2], 3.0 * d[0] * n[3] + d[1] * n[2], 2.0 * d[1] * n[3]};
}

// Real roots, as a span over ROOTS.
std::span<const double> roots_span(int degre, std::span<const double> coef, std::span<double, 3> roots) {
    return std::span<const double>(roots).first(static_cast<std::size_t>(roots_of(degre, coef, roots)));
}

// Real roots of the polynomial C of degree DEG (0..3, C[DEG] not 0) with no
// absolute threshold: a quadratic by the formula that keeps both roots
// exact, a cubic by bisection of each monotone piece between its turning
// points and the bound 1 + max |C[k] / C[3]| on its roots. Roots in ascending
// order; returns their count.
int roots_without_threshold(int deg, std::span<const double> c, std::span<double, 3> roots) {
    const auto quadratic = [](double a, double b, double c0, double* out) {
        const double disc = b * b - 4.0 * a * c0;
        if (disc < 0.0) return 0;
        const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
        if (q == 0.0) {
            out[0] = 0.0;
            out[1] = 0.0;
            return 2;
        }
        out[0] = std::min(q / a, c0 / q);
        out[1] = std::max(q / a, c0 / q);
        return 2;
    };
    if (deg == 1) {
        roots[0] = -c[0] / c[1];
        return 1;
    }
    if (deg == 2) return quadratic(c[2], c[1], c[0], roots.data());
    if (deg != 3) return 0;
    const auto f = [&](double t) { return ((c[3] * t + c[2]) * t + c[1]) * t + c[0]; };
    double bound = 0.0;
    for (int k = 0; k < 3; ++k) bound = std::max(bound, std::abs(c[static_cast<std::size_t>(k)] / c[3]));
    bound += 1.0;
    std::array<double, 4> ends{-bound, 0.0, 0.0, bound};
    std::array<double, 2> turns{};
    int nb_ends = 2;
    if (quadratic(3.0 * c[3], 2.0 * c[2], c[1], turns.data()) == 2) {
        ends = {-bound, std::clamp(turns[0], -bound, bound), std::clamp(turns[1], -bound, bound), bound};
        nb_ends = 4;
    } else {
        ends[1] = bound;
    }
    int nb = 0;
    for (int e = 0; e + 1 < nb_ends && nb < 3; ++e) {
        double lo = ends[static_cast<std::size_t>(e)];
        double hi = ends[static_cast<std::size_t>(e + 1)];
        double f_lo = f(lo);
        if (f_lo == 0.0) {
            if (nb == 0 || roots[static_cast<std::size_t>(nb - 1)] != lo) roots[static_cast<std::size_t>(nb++)] = lo;
            continue;
        }
        const double f_hi = f(hi);
        if (f_hi == 0.0 || (f_lo < 0.0) == (f_hi < 0.0)) continue;
        // Down to adjacent doubles: some 2100 halvings at most.
        for (int k = 0; k < 2200; ++k) {
            const double mid = 0.5 * (lo + hi);
            if (mid <= lo || mid >= hi) break;
            const double f_mid = f(mid);
            if ((f_mid < 0.0) == (f_lo < 0.0)) {
                lo = mid;
                f_lo = f_mid;
            } else {
                hi = mid;
            }
        }
        roots[static_cast<std::size_t>(nb++)] = 0.5 * (lo + hi);
    }
    if (nb < 3 && f(bound) == 0.0) roots[static_cast<std::size_t>(nb++)] = bound;
    return nb;
}

// Stationary points of a dry thrust function: the real roots of DE, the
// numerator of its derivative, of degree DEG. The closed forms lower a degree
// at a leading coefficient below 1e-7 in magnitude; a slope a hair below its
// bound makes that coefficient small in any unit, yet it decides where the
// function turns, far along the segment. Where the degree taken relative to
// the wedge's LENGTH is higher, the roots are found without that threshold.
std::span<const double> stationary_points(int deg, std::span<const double> de, double length,
                                          std::span<double, 3> roots) {
    const auto d = [&](int k) { return de[static_cast<std::size_t>(k)]; };
    int closed = 0;
    if (std::abs(d(3)) >= EPS_GEOM && deg >= 3) closed = 3;
    else if (std::abs(d(2)) > EPS_GEOM && deg >= 2) closed = 2;
    else if (std::abs(d(1)) > EPS_GEOM && deg >= 1) closed = 1;
    if (closed >= deg) return roots_span(deg, de, roots);
    int relative = deg;
    const double scale = polynomial_scale(0, deg, de, 0.0, length);
    while (relative > closed && (d(relative) == 0.0 || term_within(d(relative), length, relative, EPS_REL * scale)))
        --relative;
    if (relative <= closed) return roots_span(deg, de, roots);
    const int nb = roots_without_threshold(relative, de, roots);
    return std::span<const double>(roots).first(static_cast<std::size_t>(nb));
}

// Bisection of the best admissible thrust around its abscissa, within [a, b].
// The bracket always holds the abscissa: a scan that started beyond its end
// evaluated the end only, and is not refined outside [a, b].
void refine(int type_point, const thrust_record& r, double a, double b, double& thrust, double& at) {
    double lo = std::min(std::max(at - REFINE_HALF_WIDTH, a), at);
    double hi = std::max(std::min(at + REFINE_HALF_WIDTH, b), at);
    int err = 0;
    KOB_CULL2_MATH_RECHERCHE_POUSSEE_DICHOTOMIE(type_point, r.deg1, r.prf1, r.pd1, r.deg2, r.prf2, r.pd2, lo, hi,
                                                at, thrust, err);
    check(err);
}

// Checks of a search, then its results preset; false when it must return
// at once (a failed check, or a code on entry).
bool start_search(int p, int j, int j_max, int& ierr, double& poussee, double& abscisse, double& borne) {
    if (!valid_segments(p, j, j_max, ierr) || ierr != 0) return false;
    poussee = 0.0;
    abscisse = 0.0;
    borne = NO_BOUND;
    return true;
}

// Real roots of the numerators, the denominators and the zone polynomial of
// a thrust-function record, and the walk over them.
struct record_roots {
    KOB_CULLM_TAB_RACINES trf1{}, trf2{}, trd1{}, trd2{}, zone{};
    int nb1 = 0, nb2 = 0, nb_pole1 = 0, nb_pole2 = 0, nb_zone = 0;

    explicit record_roots(const thrust_record& r)
        : nb1(roots_of(r.deg1, r.prf1, trf1)),
          nb2(roots_of(r.deg2, r.prf2, trf2)),
          nb_pole1(roots_of(1, r.pd1, trd1)),
          nb_pole2(roots_of(1, r.pd2, trd2)),
          nb_zone(roots_of(r.degz, r.pzone, zone)) {}

    std::span<const double> zone_roots() const {
        return std::span<const double>(zone).first(static_cast<std::size_t>(nb_zone));
    }

    // Function K (0 or 1) of the record with its roots, poles and STATIONARY.
    fraction function(const thrust_record& r, int k, std::span<const double> stationary) const {
        const auto first = [](const KOB_CULLM_TAB_RACINES& v, int nb) {
            return std::span<const double>(v).first(static_cast<std::size_t>(nb));
        };
        fraction f = k == 0 ? make_fraction(r.deg1, r.prf1, r.pd1, 1.0) : make_fraction(r.deg2, r.prf2, r.pd2, -1.0);
        f.roots = k == 0 ? first(trf1, nb1) : first(trf2, nb2);
        f.poles = k == 0 ? first(trd1, nb_pole1) : first(trd2, nb_pole2);
        f.stationary = stationary;
        return f;
    }

    // Runs the interval walk on the record and its points, as
    // KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE2_1 would once they were packed
    // into its lists: the caller has checked the segments and the code, and
    // the lists (at most 3 roots, 1 pole, 4 stationary points) fit its places
    // whole, so the walk takes them where they stand.
    void walk(int p, double s, int type, int j, double a, double b, const thrust_record& r,
              std::span<const double> stationary1, std::span<const double> stationary2, double& poussee,
              double& abscisse, double& borne, double& abscisse_borne, int& ierr) const {
        interval_walk walk({.p = p, .s = s, .type = type, .j = j, .a = a, .b = b,
                            .f = {function(r, 0, stationary1), function(r, 1, stationary2)}, .degz = r.degz,
                            .pzone = r.pzone, .zone_roots = zone_roots()},
                           poussee, abscisse, borne, abscisse_borne);
        walk.run(ierr);
    }
};

}  // namespace

void KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE1(int p, double s, double r_n, double omega_n, int j, double a, double b,
                                            double& poussee, double& abscisse, double& borne,
                                            double& abscisse_borne, int& ierr) {
    if (!start_search(p, j, nb_backfill_segments() + 1, ierr, poussee, abscisse, borne)) return;
    try {
        thrust_record r;
        r.build(p, s, 0, r_n, omega_n, j);
        const std::array<double, 4> de1 = derivative_numerator(r.prf1, r.pd1);
        const std::array<double, 4> de2 = derivative_numerator(r.prf2, r.pd2);
        // Taken with the reduced degree of its numerator, the derivative drops
        // the terms the reduction made negligible.
        std::array<double, 3> trde1{}, trde2{};
        const auto stationary1 = stationary_points(r.deg1, de1, r_n, trde1);
        const auto stationary2 = stationary_points(r.deg2, de2, r_n, trde2);
        record_roots roots(r);
        roots.walk(p, s, 0, j, a, b, r, stationary1, stationary2, poussee, abscisse, borne, abscisse_borne, ierr);
    } catch (const call_failed& failure) {
        ierr = failure.code;
    }
}

void KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE2(int p, double s, double r_n, double omega_n, int j, double a, double b,
                                            double& poussee, double& abscisse, double& borne,
                                            double& abscisse_borne, int& ierr) {
    if (!start_search(p, j, nb_backfill_segments() + 1, ierr, poussee, abscisse, borne)) return;
    try {
        thrust_record r;
        r.build(p, s, 1, r_n, omega_n, j);
        // A numerator still of degree 4 (a trapezoidal load) fails here.
        record_roots roots(r);
        std::array<int, 2> nb_stationary{};
        std::array<int, 2> success{};
        std::array<KOB_CULL2_TAB_RACINES, 2> stationary{};
        int err = 0;
        KOB_CULL2_MATH_RECHERCHE_EXTREMUM(r.deg1, r.prf1, roots.nb1, roots.trf1, r.pd1, nb_stationary[0],
                                          stationary[0], success[0], err);
        check(err);
        KOB_CULL2_MATH_RECHERCHE_EXTREMUM(r.deg2, r.prf2, roots.nb2, roots.trf2, r.pd2, nb_stationary[1],
                                          stationary[1], success[1], err);
        check(err);
        if (success[0] == 1 && success[1] == 1) {
            const auto listed = [&](std::size_t k) {
                const int nb = std::clamp(nb_stationary[k], 0, 4);
                return std::span<const double>(stationary[k]).first(static_cast<std::size_t>(nb));
            };
            roots.walk(p, s, 1, j, a, b, r, listed(0), listed(1), poussee, abscisse, borne, abscisse_borne, ierr);
            return;
        }

        // The stationary points are missing: the same walk, sampling each piece.
        std::array<fraction, 2> f = {roots.function(r, 0, {}), roots.function(r, 1, {})};
        // A cubic numerator with a single real root turns twice.
        f[0].expected_extrema = r.deg1 == 3 && roots.nb1 == 1 ? 2 : 1;
        f[1].expected_extrema = r.deg2 == 3 && roots.nb2 == 1 ? 2 : 1;
        interval_walk walk({.p = p, .s = s, .type = 1, .j = j, .a = a, .b = b, .f = f, .degz = r.degz,
                            .pzone = r.pzone, .zone_roots = roots.zone_roots(), .sampling = true},
                           poussee, abscisse, borne, abscisse_borne);
        walk.run(ierr);
        if (ierr == 0 && poussee > 0.0) refine(1, r, a, b == NO_UPPER_END ? AT_INFINITY : b, poussee, abscisse);
    } catch (const call_failed& failure) {
        ierr = failure.code;
    }
}

void KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE3(int p, double s, double r_n, double omega_n, int j, double a, double b,
                                            double& poussee, double& abscisse, double& borne,
                                            double& abscisse_borne, int& ierr) {
    // The infinite segment carries no trapezoidal load: finite segments only.
    if (!start_search(p, j, nb_backfill_segments(), ierr, poussee, abscisse, borne)) return;
    int status = 0;
    const auto bound_candidate = [&](double v, double t) {
        if (v < borne) {
            borne = v;
            abscisse_borne = t;
        }
    };
    try {
        thrust_record r;
        r.build(p, s, 1, r_n, omega_n, j);
        // Abscissae by repeated addition of the step.
        int count = 0;
        for (double t = a, step = SCAN_STEP; t - b < SCAN_EXIT * (step / SCAN_STEP) && status == 0;) {
            if (t > b) t = b;
            const double n1 = value(1, r.deg1, r.prf1, t);
            const double n2 = value(1, r.deg2, r.prf2, t);
            const double d1 = value(0, 1, r.pd1, t);
            const double d2 = value(0, 1, r.pd2, t);
            const double length = std::max(std::abs(r.pd1[0]), std::abs(r.pd2[0]));
            const double eps = EPS_REL * std::max(polynomial_scale(1, r.deg1, r.prf1, t, length),
                                                  polynomial_scale(1, r.deg2, r.prf2, t, length));
            const double eps_z = EPS_REL * polynomial_scale(1, r.degz, r.pzone, t, length);
            if (n1 <= eps && n2 <= eps) {
                if (d2 > EPS_GEOM) bound_candidate(std::abs(n2 / d2), t);
                if (d1 < -EPS_GEOM) bound_candidate(std::abs(n1 / d1), t);
            } else if (n1 > eps && n1 >= n2) {
                const double z = value(1, r.degz, r.pzone, t);
                if (d1 > EPS_GEOM && z >= -eps_z) {
                    if (n1 / d1 > poussee) {
                        poussee = n1 / d1;
                        abscisse = t;
                    }
                    if (d2 > EPS_GEOM) bound_candidate(std::abs(n2 / d2), t);
                } else {
                    status = ERR_INSTABLE;
                }
            } else {
                const double z = value(1, r.degz, r.pzone, t);
                if (d2 >= -EPS_GEOM || z > eps_z) {
                    status = ERR_INSTABLE;
                } else {
                    if (-n2 / d2 > poussee) {
                        poussee = -n2 / d2;
                        abscisse = t;
                    }
                    if (d1 < -EPS_GEOM) bound_candidate(std::abs(n1 / d1), t);
                }
            }
            if (status != 0) record_unstable(p, s, j, t);
            ierr = status;
            if (++count > SAMPLES_MAX) too_many_steps(p, s, j, t);
            step = scan_step(t);
            t += step;
        }
        if (ierr == 0 && poussee > 0.0) refine(1, r, a, b, poussee, abscisse);
    } catch (const call_failed& failure) {
        ierr = failure.code;
    }
}

}  // namespace kob
