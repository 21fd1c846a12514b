#include "kob_charg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "error_family.h"
#include "kob_cullman_interne.h"
#include "kob_remblai_seg.h"

namespace kob {

using namespace cullman_detail;

namespace {

// COM_CH2: the loads of the backfill segments.
COM_CH2 loads;

// The figures of a refused load inclination: "[segment I : ]|A - B| = D >= L°"
// (B = 0: "|A| >= L°"), I 0 for no segment; A the load's inclination, B the
// slope of the segment it stands on, L the open bound.
std::string inclinaison_refusee(int i, double a, double b, double limite) {
    const std::string deg(degree_sign);
    std::string texte = i > 0 ? "segment " + std::to_string(i) + " : " : std::string();
    if (b == 0.0) return texte + "|" + refusal_figure(a) + "| >= " + refusal_figure(limite) + deg;
    const std::string pente = b < 0.0 ? "(" + refusal_figure(b) + ")" : refusal_figure(b);
    return texte + "|" + refusal_figure(a) + " - " + pente + "| = " + refusal_figure(std::abs(a - b)) +
           " >= " + refusal_figure(limite) + deg;
}

bool valid_segment(int i) {
    int n = 0;
    KOB_REMBLAI_SEG_MATH_LECTURE_NOMBRE_SEGMENT(n);
    return i >= 1 && i <= n;
}

// Tables of the segments while the loads are frozen: the resultant of
// segments 1..k, summed in the order of the direct sum so that each prefix is
// the same double, and each segment's polynomial.
struct frozen_tables {
    int depth = 0;
    int run = 0;
    int resultant_upto = 0;
    tab1<double, cullman::NB_SEGR_MAX> sum_x, sum_y;
    tab1<bool, cullman::NB_SEGR_MAX> polynomial_known;
    tab1<std::array<double, 6>, cullman::NB_SEGR_MAX> polynomial;

    void forget() {
        resultant_upto = 0;
        polynomial_known.fill(false);
    }
};
frozen_tables frozen;

// Any change of the loads outdates the tables.
void loads_changed() {
    if (frozen.depth > 0) frozen.forget();
}

void create(int i, int type, double p1, double p2, double incn, int& ierr) {
    ierr = 0;
    if (!valid_segment(i)) return echec(ERR_NUM_SEGR, ierr);
    if (p1 < -EPS_GEOM || p2 < -EPS_GEOM) return echec(2200302, ierr);
    if (std::abs(incn) >= 90.0) return echec(2200307, ierr, inclinaison_refusee(i, incn, 0.0, 90.0));
    int& n = loads.GLB_CH2_NB_CHA_SEGR(i);
    if (n >= cullman::NB_CHA_SEGR_MAX) return echec(2200303, ierr);
    loads_changed();
    ++n;
    loads.GLB_CH2_TYPE_SEGR(i, n) = type;
    loads.GLB_CH2_P1_SEGR(i, n) = p1;
    loads.GLB_CH2_P2_SEGR(i, n) = p2;
    loads.GLB_CH2_INCN_SEGR(i, n) = incn;
}

// COM_CH1: the loads in their given form, in the order of creation.
struct COM_CH1 {
    int GLB_CH1_GEOM_NB_CHA = 0;
    tab1<int, cullman::NB_CHA_GEOM_MAX> GLB_CH1_GEOM_TYPE;
    tab1<double, cullman::NB_CHA_GEOM_MAX> GLB_CH1_GEOM_X1;
    tab1<double, cullman::NB_CHA_GEOM_MAX> GLB_CH1_GEOM_X2;
    tab1<double, cullman::NB_CHA_GEOM_MAX> GLB_CH1_GEOM_P1;
    tab1<double, cullman::NB_CHA_GEOM_MAX> GLB_CH1_GEOM_P2;
    tab1<double, cullman::NB_CHA_GEOM_MAX> GLB_CH1_GEOM_INCV;
};
COM_CH1 given_loads;

constexpr int ERR_NUM_CHARGE = 2200301;
constexpr int ERR_DENSITE = 2200302;
constexpr int ERR_NB_CHARGES = 2200303;
constexpr int ERR_ABSCISSE_FAIBLE = 2200304;
constexpr int ERR_ABSCISSE_ELEVEE = 2200305;
constexpr int ERR_TYPE_CHARGE = 2200306;
constexpr int ERR_INCLINAISON = 2200307;

// Abscissa of the end vertex of internal segment I (valid).
double end_x(int i) { return com_rmb2().GLB_RMB2_TAB_X_SEGR(i); }
double start_x(int i) { return i == 1 ? 0.0 : end_x(i - 1); }

// Abscissa of the end of the backfill (end of the last user segment).
bool backfill_end(double& xmax, int& ierr) {
    int ng = 0;
    KOB_REMBLAI_GEOM_LECTURE_NOMBRE_SEGMENT(ng);
    double x1 = 0, y1 = 0, y2 = 0;
    KOB_REMBLAI_GEOM_LECTURE_EXTREMITE_SEGMENT(ng, x1, y1, xmax, y2, ierr);
    return ierr == 0;
}

// Internal segments of user segment G: first and last.
void internal_run(int g, int ng, int& first, int& last, int& ierr) {
    KOB_REMBLAI_GEOM_LECTURE_NUMERO_SEGMENT(g, first, ierr);
    if (ierr != 0) return;
    if (g < ng) {
        KOB_REMBLAI_GEOM_LECTURE_NUMERO_SEGMENT(g + 1, last, ierr);
        --last;
    } else {
        KOB_REMBLAI_SEG_MATH_LECTURE_NOMBRE_SEGMENT(last);
    }
}

// The checks shared by the three creators, in their order.
bool creator_checks(int type, double x1, double x2, double p1, double p2, double incv, double& xmax,
                    int& ierr) {
    ierr = 0;
    if (!backfill_end(xmax, ierr)) return false;
    int code = 0;
    if (given_loads.GLB_CH1_GEOM_NB_CHA >= cullman::NB_CHA_GEOM_MAX) code = ERR_NB_CHARGES;
    else if (p1 < -EPS_GEOM || p2 < -EPS_GEOM) code = ERR_DENSITE;
    else if (x1 < -EPS_GEOM || (type != 1 && x2 - x1 < EPS_GEOM)) code = ERR_ABSCISSE_FAIBLE;
    else if (type == 1 ? xmax - x1 < EPS_GEOM : x2 - xmax >= EPS_GEOM) code = ERR_ABSCISSE_ELEVEE;
    else if (std::abs(incv) >= 180.0) code = ERR_INCLINAISON;
    if (code != 0) echec(code, ierr, code == ERR_INCLINAISON ? inclinaison_refusee(0, incv, 0.0, 180.0) : "");
    return code == 0;
}

// Where a load of TYPE from X1 to X2 falls (steps 1 to 5 of the positioning),
// checked for everything the insertions and the pieces need; changes nothing.
struct placement {
    int f1 = 0, g1 = 0, m1 = 0, f2 = 0, g2 = 0, m2 = 0;
};

bool locate(int type, double x1, double x2, double incv, placement& at, int& ierr) {
    ierr = 0;
    double xmax = 0.0;
    if (!backfill_end(xmax, ierr)) return false;
    int ng = 0, nseg = 0;
    KOB_REMBLAI_GEOM_LECTURE_NOMBRE_SEGMENT(ng);
    KOB_REMBLAI_SEG_MATH_LECTURE_NOMBRE_SEGMENT(nseg);
    // An abscissa outside the backfill would make an insertion fail after
    // another one was made.
    if (x1 < -EPS_GEOM || (type != 1 && x2 - x1 < EPS_GEOM)) {
        echec(ERR_ABSCISSE_FAIBLE, ierr);
        return false;
    }
    if (type == 1 ? xmax - x1 < EPS_GEOM : x2 - xmax >= EPS_GEOM) {
        echec(ERR_ABSCISSE_ELEVEE, ierr);
        return false;
    }
    double gx1 = 0, gy1 = 0, gx2 = 0, gy2 = 0;
    int first = 0, last = 0;
    // Start: the first user segment ending more than the tolerance beyond X1,
    // then its internal segment doing so.
    at.g1 = 1;
    for (;; ++at.g1) {
        KOB_REMBLAI_GEOM_LECTURE_EXTREMITE_SEGMENT(at.g1, gx1, gy1, gx2, gy2, ierr);
        if (ierr != 0) return false;
        if (at.g1 == ng || gx2 - x1 > EPS_GEOM) break;
    }
    internal_run(at.g1, ng, first, last, ierr);
    if (ierr != 0) return false;
    at.m1 = first;
    while (at.m1 < last && end_x(at.m1) - x1 <= EPS_GEOM) ++at.m1;
    at.f1 = std::abs(start_x(at.m1) - x1) > EPS_GEOM ? 1 : 0;
    // End: the first user segment ending no more than the tolerance before X2.
    if (type == 1) {
        at.g2 = at.g1;
        at.m2 = at.m1;
        at.f2 = 0;
    } else {
        at.g2 = at.g1;
        for (;; ++at.g2) {
            KOB_REMBLAI_GEOM_LECTURE_EXTREMITE_SEGMENT(at.g2, gx1, gy1, gx2, gy2, ierr);
            if (ierr != 0) return false;
            if (at.g2 == ng || gx2 - x2 >= -EPS_GEOM) break;
        }
        internal_run(at.g2, ng, first, last, ierr);
        if (ierr != 0) return false;
        at.m2 = first;
        while (at.m2 < last && end_x(at.m2) - x2 < -EPS_GEOM) ++at.m2;
        at.f2 = std::abs(end_x(at.m2) - x2) > EPS_GEOM ? 1 : 0;
    }
    if (at.f1 + nseg + at.f2 > cullman::NB_SEGR_MAX) {
        echec(2200102, ierr);
        return false;
    }
    for (int k = at.m1; k <= at.m2; ++k) {
        double l = 0, beta = 0;
        KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(k, l, beta, ierr);
        if (ierr != 0) return false;
        if (std::abs(incv - beta) >= 90.0) {
            echec(ERR_INCLINAISON, ierr, inclinaison_refusee(k, incv, beta, 90.0));
            return false;
        }
        // Line loads stay on the part before a vertex inserted into M1.
        int n = loads.GLB_CH2_NB_CHA_SEGR(k);
        if (k == at.m1 && at.f1 == 1)
            for (int j = 1; j <= loads.GLB_CH2_NB_CHA_SEGR(k); ++j)
                if (loads.GLB_CH2_TYPE_SEGR(k, j) == 1) --n;
        if (n >= cullman::NB_CHA_SEGR_MAX) {
            echec(ERR_NB_CHARGES, ierr);
            return false;
        }
    }
    return true;
}

// Inserts the vertices of a located load and moves the loads along (steps
// 6 to 8); the checks of locate leave no failure to these calls.
void insert_vertices(const placement& at, double x1, double x2, int& ierr) {
    if (at.f1 == 1) {
        KOB_REMBLAI_MATH_MODIFICATION_SEGMENT(at.m1, x1, ierr);
        if (ierr == 0) KOB_REMBLAI_GEOM_MODIFICATION_SEGMENT(at.g1, ierr);
        if (ierr != 0) return;
    }
    if (at.f2 == 1) {
        KOB_REMBLAI_MATH_MODIFICATION_SEGMENT(at.f1 + at.m2, x2, ierr);
        if (ierr == 0) KOB_REMBLAI_GEOM_MODIFICATION_SEGMENT(at.g2, ierr);
        if (ierr != 0) return;
    }
    KOB_CHARG_MATH_MODIFICATION_REMBLAI(at.f1, at.m1, at.f2, at.m2, ierr);
}

// Copies the loads of segment FROM onto segment TO.
void copy_loads(int from, int to) {
    const int n = loads.GLB_CH2_NB_CHA_SEGR(from);
    loads.GLB_CH2_NB_CHA_SEGR(to) = n;
    for (int j = 1; j <= n; ++j) {
        loads.GLB_CH2_TYPE_SEGR(to, j) = loads.GLB_CH2_TYPE_SEGR(from, j);
        loads.GLB_CH2_P1_SEGR(to, j) = loads.GLB_CH2_P1_SEGR(from, j);
        loads.GLB_CH2_P2_SEGR(to, j) = loads.GLB_CH2_P2_SEGR(from, j);
        loads.GLB_CH2_INCN_SEGR(to, j) = loads.GLB_CH2_INCN_SEGR(from, j);
    }
}

void remove_load(int i, int d) {
    int& n = loads.GLB_CH2_NB_CHA_SEGR(i);
    for (int j = d; j < n; ++j) {
        loads.GLB_CH2_TYPE_SEGR(i, j) = loads.GLB_CH2_TYPE_SEGR(i, j + 1);
        loads.GLB_CH2_P1_SEGR(i, j) = loads.GLB_CH2_P1_SEGR(i, j + 1);
        loads.GLB_CH2_P2_SEGR(i, j) = loads.GLB_CH2_P2_SEGR(i, j + 1);
        loads.GLB_CH2_INCN_SEGR(i, j) = loads.GLB_CH2_INCN_SEGR(i, j + 1);
    }
    --n;
}

// Segment S was split into S and S + 1, whose old loads now sit on
// S + 1 .. LAST_OLD + 1 after moving up: S gets its loads back on both parts.
// L_REST is the length from the new vertex to the old end of S.
void split_loads(int s, int last_old, double l_rest) {
    for (int c = last_old; c >= s; --c) copy_loads(c, c + 1);
    const double l1 = com_rmb2().GLB_RMB2_TAB_L_SEGR(s);
    int removed = 0;
    for (int d = 1; d <= loads.GLB_CH2_NB_CHA_SEGR(s); ++d) {
        switch (loads.GLB_CH2_TYPE_SEGR(s, d)) {
            case 1:
                remove_load(s + 1, d - removed);
                ++removed;
                break;
            case 3: {
                const double p1 = loads.GLB_CH2_P1_SEGR(s, d);
                const double pm = p1 + l1 / (l1 + l_rest) * (loads.GLB_CH2_P2_SEGR(s, d) - p1);
                loads.GLB_CH2_P2_SEGR(s, d) = pm;
                loads.GLB_CH2_P1_SEGR(s + 1, d - removed) = pm;
                break;
            }
            default: break;
        }
    }
}

// Adds the forces of the loads of segment K to (SUM_X, SUM_Y).
bool add_segment_resultant(int k, double& sum_x, double& sum_y, int& ierr) {
    double l = 0, beta = 0;
    KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(k, l, beta, ierr);
    if (ierr != 0) return false;
    for (int j = 1; j <= loads.GLB_CH2_NB_CHA_SEGR(k); ++j) {
        const double p1 = loads.GLB_CH2_P1_SEGR(k, j);
        double force = 0.0;
        switch (loads.GLB_CH2_TYPE_SEGR(k, j)) {
            case 1: force = p1; break;
            case 2: force = l * p1; break;
            case 3: force = l * (p1 + loads.GLB_CH2_P2_SEGR(k, j)) * 0.5; break;
            default: continue;
        }
        const double a = (beta + loads.GLB_CH2_INCN_SEGR(k, j)) * PI / 180.0;
        sum_x += force * std::sin(a);
        sum_y -= force * std::cos(a);
    }
    return true;
}

// Coefficients (ax, bx, cx, ay, by, cy) of the loads of segment I.
bool segment_polynomial(int i, std::array<double, 6>& c, int& ierr) {
    double l = 0, beta = 0;
    KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(i, l, beta, ierr);
    if (ierr != 0) return false;
    c = {};
    for (int j = 1; j <= loads.GLB_CH2_NB_CHA_SEGR(i); ++j) {
        const double p1 = loads.GLB_CH2_P1_SEGR(i, j);
        const double a = (beta + loads.GLB_CH2_INCN_SEGR(i, j)) * PI / 180.0;
        const double sin_a = std::sin(a);
        const double cos_a = std::cos(a);
        switch (loads.GLB_CH2_TYPE_SEGR(i, j)) {
            case 1:
                c[2] += p1 * sin_a;
                c[5] -= p1 * cos_a;
                break;
            case 3: {
                // The density grows linearly: its integral from 0 to t.
                const double slope = (loads.GLB_CH2_P2_SEGR(i, j) - p1) / (l + l);
                c[0] += slope * sin_a;
                c[3] -= slope * cos_a;
            }
                [[fallthrough]];
            case 2:
                c[1] += p1 * sin_a;
                c[4] -= p1 * cos_a;
                break;
            default: break;
        }
    }
    return true;
}

}  // namespace

namespace cullman_detail {
COM_CH2& com_ch2() { return loads; }

loads_frozen::loads_frozen() {
    if (frozen.depth++ > 0) return;
    frozen.forget();
    frozen.run = frozen.run == std::numeric_limits<int>::max() ? 1 : frozen.run + 1;
}
loads_frozen::~loads_frozen() { --frozen.depth; }
int frozen_run() { return frozen.depth > 0 ? frozen.run : 0; }
void loads_keep_direction(int i, double before, double after) {
    if (!valid_segment(i) || before == after) return;
    loads_changed();
    // The direction first, then its angle to the new slope: a vertical load
    // (INCN = -BEFORE) stays exactly vertical.
    for (int j = 1; j <= loads.GLB_CH2_NB_CHA_SEGR(i); ++j)
        loads.GLB_CH2_INCN_SEGR(i, j) = (loads.GLB_CH2_INCN_SEGR(i, j) + before) - after;
}
}  // namespace cullman_detail

// Only the counts are cleared: every read and write of a segment's loads
// stays within its count, and clearing the whole store (about 68 kB) at every
// set-up showed in the profiles.
void KOB_CHARG_MATH_INITIAL() {
    loads.GLB_CH2_NB_CHA_SEGR.fill(0);
    loads_changed();
}

void KOB_CHARG_MATH_CREER_COUTEAU(int i, double p, double incn, int& ierr) { create(i, 1, p, 0.0, incn, ierr); }

void KOB_CHARG_MATH_CREER_SURFACIQUE_UNIFORME(int i, double q, double incn, int& ierr) {
    create(i, 2, q, q, incn, ierr);
}

void KOB_CHARG_MATH_CREER_SURFACIQUE_TRAPEZOIDALE(int i, double q1, double q2, double incn, int& ierr) {
    create(i, 3, q1, q2, incn, ierr);
}

void KOB_CHARG_MATH_LECTURE_SEGMENT_REMBLAI(int i, int& n, KOB_CHARG_TAB_TYPES& types, KOB_CHARG_TAB_VALEURS& p1,
                                            KOB_CHARG_TAB_VALEURS& p2, KOB_CHARG_TAB_VALEURS& incn, int& ierr) {
    ierr = 0;
    if (!valid_segment(i)) return echec(ERR_NUM_SEGR, ierr);
    n = loads.GLB_CH2_NB_CHA_SEGR(i);
    for (int j = 1; j <= n; ++j) {
        const auto e = static_cast<std::size_t>(j - 1);
        types[e] = loads.GLB_CH2_TYPE_SEGR(i, j);
        p1[e] = loads.GLB_CH2_P1_SEGR(i, j);
        p2[e] = loads.GLB_CH2_P2_SEGR(i, j);
        incn[e] = loads.GLB_CH2_INCN_SEGR(i, j);
    }
}

void KOB_CHARG_MATH_CALCUL_RESULTANTE(int i, double& fx, double& fy, int& ierr) {
    ierr = 0;
    if (!valid_segment(i)) return echec(ERR_NUM_SEGR, ierr);
    if (frozen.depth == 0) {
        double sum_x = 0.0;
        double sum_y = 0.0;
        for (int k = 1; k <= i; ++k) {
            if (!add_segment_resultant(k, sum_x, sum_y, ierr)) return;
        }
        fx = sum_x;
        fy = sum_y;
        return;
    }
    while (frozen.resultant_upto < i) {
        const int k = frozen.resultant_upto + 1;
        double sum_x = k == 1 ? 0.0 : frozen.sum_x(k - 1);
        double sum_y = k == 1 ? 0.0 : frozen.sum_y(k - 1);
        if (!add_segment_resultant(k, sum_x, sum_y, ierr)) return;
        frozen.sum_x(k) = sum_x;
        frozen.sum_y(k) = sum_y;
        frozen.resultant_upto = k;
    }
    fx = frozen.sum_x(i);
    fy = frozen.sum_y(i);
}

void KOB_CHARG_MATH_CALCUL_POLYNOME(int i, double& ax, double& bx, double& cx, double& ay, double& by,
                                    double& cy, int& ierr) {
    ierr = 0;
    if (!valid_segment(i)) return echec(ERR_NUM_SEGR, ierr);
    std::array<double, 6> c{};
    if (frozen.depth > 0 && frozen.polynomial_known(i)) {
        c = frozen.polynomial(i);
    } else {
        if (!segment_polynomial(i, c, ierr)) return;
        if (frozen.depth > 0) {
            frozen.polynomial(i) = c;
            frozen.polynomial_known(i) = true;
        }
    }
    ax = c[0];
    bx = c[1];
    cx = c[2];
    ay = c[3];
    by = c[4];
    cy = c[5];
}

void KOB_CHARG_MATH_LECTURE_NOMBRE(int& n) {
    int nseg = 0;
    KOB_REMBLAI_SEG_MATH_LECTURE_NOMBRE_SEGMENT(nseg);
    n = 0;
    for (int i = 1; i <= nseg; ++i) n += loads.GLB_CH2_NB_CHA_SEGR(i);
}

void KOB_CHARG_MATH_MODIFICATION_REMBLAI(int f1, int m1, int f2, int m2, int& ierr) {
    ierr = 0;
    int nseg = 0;
    KOB_REMBLAI_SEG_MATH_LECTURE_NOMBRE_SEGMENT(nseg);
    const int nold = nseg - f1 - f2;
    if (f1 < 0 || f1 > 1 || f2 < 0 || f2 > 1) return echec(ERR_NUM_SEGR, ierr);
    if (m1 < 1 || m1 > nold || m2 < 1 || m2 > nold) return echec(ERR_NUM_SEGR, ierr);
    loads_changed();
    const COM_RMB2& r = com_rmb2();
    if (f1 == 1) {
        double l_rest = r.GLB_RMB2_TAB_L_SEGR(m1 + 1);
        if (m2 == m1 && f2 == 1) l_rest += r.GLB_RMB2_TAB_L_SEGR(m1 + 2);
        split_loads(m1, nold, l_rest);
    }
    if (f2 == 1) {
        const int s = f1 + m2;
        split_loads(s, nold + f1, r.GLB_RMB2_TAB_L_SEGR(s + 1));
    }
}

// ---- Data layer ----

void KOB_CHARG_GEOM_INITIAL() {
    given_loads = COM_CH1{};
    KOB_CHARG_MATH_INITIAL();
}

void KOB_CHARG_GEOM_LECTURE_NOMBRE(int& n) { n = given_loads.GLB_CH1_GEOM_NB_CHA; }

void KOB_CHARG_GEOM_CREER_COUTEAU(double& x, double& p, double incv, int& ierr) {
    double xmax = 0.0;
    if (!creator_checks(1, x, x, p, p, incv, xmax, ierr)) return;
    x = std::min(xmax, std::max(0.0, x));
    p = std::max(0.0, p);
    KOB_CHARG_GEOM_CREER(1, x, p, x, p, incv, ierr);
}

void KOB_CHARG_GEOM_CREER_SURFACIQUE_UNIFORME(double& x1, double& x2, double& q, double incv, int& ierr) {
    double xmax = 0.0;
    if (!creator_checks(2, x1, x2, q, q, incv, xmax, ierr)) return;
    x1 = std::max(0.0, x1);
    x2 = std::min(xmax, std::max(x1, x2));
    q = std::max(0.0, q);
    KOB_CHARG_GEOM_CREER(2, x1, q, x2, q, incv, ierr);
}

void KOB_CHARG_GEOM_CREER_SURFACIQUE_TRAPEZOIDALE(double& x1, double& x2, double& q1, double& q2, double incv,
                                                 int& ierr) {
    double xmax = 0.0;
    if (!creator_checks(3, x1, x2, q1, q2, incv, xmax, ierr)) return;
    x1 = std::max(0.0, x1);
    x2 = std::min(xmax, std::max(x1, x2));
    q1 = std::max(0.0, q1);
    q2 = std::max(0.0, q2);
    KOB_CHARG_GEOM_CREER(3, x1, q1, x2, q2, incv, ierr);
}

void KOB_CHARG_GEOM_CREER(int type, double x1, double p1, double x2, double p2, double incv, int& ierr) {
    ierr = 0;
    // Every refusal comes before the backfill or a load changes.
    if (type < 1 || type > 3) return echec(ERR_TYPE_CHARGE, ierr);
    placement at;
    if (!locate(type, x1, x2, incv, at, ierr)) return;
    if (given_loads.GLB_CH1_GEOM_NB_CHA >= cullman::NB_CHA_GEOM_MAX) return echec(ERR_NB_CHARGES, ierr);
    if (p1 < -EPS_GEOM || (type == 3 && p2 < -EPS_GEOM)) return echec(ERR_DENSITE, ierr);
    insert_vertices(at, x1, x2, ierr);
    if (ierr != 0) return;
    const int k1 = at.f1 + at.m1;
    const int k2 = at.f1 + at.m2;
    double total = 0.0;
    for (int k = k1; k <= k2; ++k) total += com_rmb2().GLB_RMB2_TAB_L_SEGR(k);
    // A trapezoidal density is linear in the length along the broken surface.
    double run = 0.0, p = p1;
    for (int k = k1; k <= k2 && ierr == 0; ++k) {
        const double l = com_rmb2().GLB_RMB2_TAB_L_SEGR(k);
        const double incn = incv - com_rmb2().GLB_RMB2_TAB_BETA_SEGR(k);
        switch (type) {
            case 1: KOB_CHARG_MATH_CREER_COUTEAU(k, p1, incn, ierr); break;
            case 2: KOB_CHARG_MATH_CREER_SURFACIQUE_UNIFORME(k, p1, incn, ierr); break;
            default: {
                run += l;
                const double p_next = p1 + run / total * (p2 - p1);
                KOB_CHARG_MATH_CREER_SURFACIQUE_TRAPEZOIDALE(k, p, p_next, incn, ierr);
                p = p_next;
            }
        }
    }
    if (ierr != 0) return;
    KOB_CHARG_GEOM_STOCKER(type, x1, p1, x2, p2, incv, ierr);
}

void KOB_CHARG_GEOM_POSITIONNEMENT_REMBLAI(int type, double x1, double x2, double incv, int& f1, int& g1,
                                           int& m1, int& f2, int& g2, int& m2, int& ierr) {
    placement at;
    if (!locate(type, x1, x2, incv, at, ierr)) return;
    insert_vertices(at, x1, x2, ierr);
    if (ierr != 0) return;
    f1 = at.f1;
    g1 = at.g1;
    m1 = at.m1;
    f2 = at.f2;
    g2 = at.g2;
    m2 = at.m2;
}

void KOB_CHARG_GEOM_STOCKER(int type, double x1, double p1, double x2, double p2, double incv, int& ierr) {
    ierr = 0;
    int& n = given_loads.GLB_CH1_GEOM_NB_CHA;
    if (n >= cullman::NB_CHA_GEOM_MAX) return echec(ERR_NB_CHARGES, ierr);
    ++n;
    given_loads.GLB_CH1_GEOM_TYPE(n) = type;
    given_loads.GLB_CH1_GEOM_X1(n) = x1;
    given_loads.GLB_CH1_GEOM_P1(n) = p1;
    given_loads.GLB_CH1_GEOM_X2(n) = x2;
    given_loads.GLB_CH1_GEOM_P2(n) = p2;
    given_loads.GLB_CH1_GEOM_INCV(n) = incv;
}

void KOB_CHARG_GEOM_LECTURE(int k, int& type, double& x1, double& p1, double& x2, double& p2, double& incv,
                            int& ierr) {
    ierr = 0;
    if (k < 1 || k > given_loads.GLB_CH1_GEOM_NB_CHA) return echec(ERR_NUM_CHARGE, ierr);
    type = given_loads.GLB_CH1_GEOM_TYPE(k);
    x1 = given_loads.GLB_CH1_GEOM_X1(k);
    p1 = given_loads.GLB_CH1_GEOM_P1(k);
    x2 = given_loads.GLB_CH1_GEOM_X2(k);
    p2 = given_loads.GLB_CH1_GEOM_P2(k);
    incv = given_loads.GLB_CH1_GEOM_INCV(k);
}

void KOB_CHARG_RESET_ETAT() { KOB_CHARG_GEOM_INITIAL(); }

}  // namespace kob
