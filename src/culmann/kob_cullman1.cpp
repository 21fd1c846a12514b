#include "kob_cullman1.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "kob_cullman_cache.h"
#include "kob_cullman_interne.h"
#include "kob_cullman2.h"
#include "kob_cullman3.h"
#include "kob_cullman_math.h"
#include "kob_parmnt_seg.h"
#include "kob_remblai_seg.h"

namespace kob {

using namespace cullman_detail;

namespace {

// COM_CU1: the result store.
COM_CU1 store;
int store_high = 0;

// Storage place of point (I, J) after the checks of I and J; 0 on failure.
int place(int i, int j, int& ierr) {
    // Every store and read of a run passes here: a valid facing segment's
    // steps are read in place, the readers' checks give the failures' codes.
    const COM_PRT1& facing = com_prt1();
    if (i >= 1 && i <= facing.GLB_PRT1_NB_SEGP && j >= 0 && j <= facing.GLB_PRT1_NB_PAS_SEGP(i)) {
        int p = j + 1;
        for (int m = 1; m < i; ++m) p += facing.GLB_PRT1_NB_PAS_SEGP(m) + 1;
        if (p <= cullman::NB_PTS_MAX) {
            ierr = 0;
            return p;
        }
    }
    int n_i = 0;
    KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(i, n_i, ierr);
    if (ierr != 0) return 0;
    if (j < 0 || j > n_i) {
        echec(ERR_INDICE_PAS, ierr);
        return 0;
    }
    const int p = j + 1 + places_avant_segment(i, ierr);
    if (ierr != 0) return 0;
    // The step rules of the facing keep every place within the store.
    if (p > cullman::NB_PTS_MAX) {
        echec(ERR_NB_PAS, ierr);
        return 0;
    }
    return p;
}

tab1<double, cullman::NB_PTS_MAX>* pass_array(int passe) {
    switch (passe) {
        case 1: return &store.GLB_CU1_PRESSION_C1;
        case 2: return &store.GLB_CU1_PRESSION_C2;
        case 3: return &store.GLB_CU1_PRESSION_C3;
        default: return nullptr;
    }
}

}  // namespace

namespace cullman_detail {

COM_CU1& com_cu1() { return store; }
int& cu1_high_water() { return store_high; }

int places_avant_segment(int i, int& ierr) {
    int places = 0;
    for (int m = 1; m < i; ++m) {
        int n_m = 0;
        KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(m, n_m, ierr);
        if (ierr != 0) return 0;
        places += n_m + 1;
    }
    return places;
}

}  // namespace cullman_detail

void KOB_CULL1_MATH_INITIAL() {
    // Beyond the high-water mark the arrays are zero already.
    store.GLB_CU1_POUSSEE.fill_first(store_high, 0.0);
    store.GLB_CU1_NUM_SEGR.fill_first(store_high, 0);
    store.GLB_CU1_ABSC_C.fill_first(store_high, 0.0);
    store.GLB_CU1_PRESSION.fill_first(store_high, 0.0);
    store_high = 0;
}

void KOB_CULL1_MATH_INITIAL_CALCUL_SISMIQUE() {
    store.GLB_CU1_PRESSION_C1.fill(0.0);
    store.GLB_CU1_PRESSION_C2.fill(0.0);
    store.GLB_CU1_PRESSION_C3.fill(0.0);
}

void KOB_CULL1_MATH_STOCKER_POUSSEE(int i, int j, double p, int k, double t, int& ierr) {
    ierr = 0;
    const int at = place(i, j, ierr);
    if (ierr != 0) return;
    int nb_segr = 0;
    KOB_REMBLAI_SEG_MATH_LECTURE_NOMBRE_SEGMENT(nb_segr);
    if (k == nb_segr + 1) {
        double l = 0, beta = 0;
        KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(nb_segr, l, beta, ierr);
        if (ierr != 0) return;
        k = nb_segr;
        t += l;
    }
    store.GLB_CU1_POUSSEE(at) = p;
    store.GLB_CU1_NUM_SEGR(at) = k;
    store.GLB_CU1_ABSC_C(at) = t;
    store_high = std::max(store_high, at);
}

void KOB_CULL1_MATH_STOCKER_PRESSION_LOCALE(int i, int j, double p, int& ierr) {
    ierr = 0;
    const int at = place(i, j, ierr);
    if (ierr != 0) return;
    store.GLB_CU1_PRESSION(at) = p;
    store_high = std::max(store_high, at);
}

void KOB_CULL1_MATH_STOCKER_PRESSION_LOCALE_CALCUL_SISMIQUE(int i, int j, double p, int passe, int& ierr) {
    ierr = 0;
    const int at = place(i, j, ierr);
    if (ierr != 0) return;
    if (auto* pressures = pass_array(passe)) (*pressures)(at) = p;
}

void KOB_CULL1_MATH_LECTURE_POUSSEE(int i, int j, double& p, int& ierr) {
    ierr = 0;
    const int at = place(i, j, ierr);
    if (ierr != 0) return;
    p = store.GLB_CU1_POUSSEE(at);
}

void KOB_CULL1_MATH_LECTURE_PRESSION_LOCALE_POINT_PAREMENT(int i, int j, double& p, int& ierr) {
    ierr = 0;
    const int at = place(i, j, ierr);
    if (ierr != 0) return;
    p = store.GLB_CU1_PRESSION(at);
}

void KOB_CULL1_MATH_LECTURE_POUSSEES_PRESSIONS_SEGMENT(int i, std::span<double> p, std::span<double> q, int& ierr) {
    ierr = 0;
    int n_i = 0;
    KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(i, n_i, ierr);
    if (ierr != 0) return;
    const auto n = static_cast<std::size_t>(n_i) + 1;
    if (p.size() != n || q.size() != n) return echec(ERR_INDICE_PAS, ierr);
    // The points of a segment lie one after the other in the store.
    const int first = place(i, 0, ierr);
    if (ierr != 0) return;
    const int last = place(i, n_i, ierr);
    if (ierr != 0) return;
    for (int at = first; at <= last; ++at) {
        const auto u = static_cast<std::size_t>(at - first);
        p[u] = store.GLB_CU1_POUSSEE(at);
        q[u] = store.GLB_CU1_PRESSION(at);
    }
}

void KOB_CULL1_MATH_LECTURE_PRESSION_LOC_PT_PAREMT_CALC_SISMIQUE(int i, int j, double& p, int passe, int& ierr) {
    ierr = 0;
    const int at = place(i, j, ierr);
    if (ierr != 0) return;
    if (const auto* pressures = pass_array(passe)) p = (*pressures)(at);
}

void KOB_CULL1_MATH_LECTURE_PRESSION_MOYENNE_POINT_PAREMENT(int i, int j, double& p, int& ierr) {
    ierr = 0;
    int n_i = 0;
    KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(i, n_i, ierr);
    if (ierr != 0) return;
    if (j < 1 || j > n_i) return echec(ERR_INDICE_PAS, ierr);
    double l = 0, alpha = 0;
    KOB_PARMNT_MATH_LECTURE_POLAIRE_SEGMENT(i, l, alpha, ierr);
    if (ierr != 0) return;
    double p_before = 0, p_after = 0, t = 0;
    int k = 0;
    KOB_CULLM_MATH_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(i, j - 1, p_before, k, t, ierr);
    if (ierr != 0) return;
    KOB_CULLM_MATH_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(i, j, p_after, k, t, ierr);
    if (ierr != 0) return;
    p = std::max(0.0, (p_after - p_before) / (l / n_i));
}

void KOB_CULL1_MATH_LECTURE_CARTESIEN_POUSSEE_POINT_PAREMENT(int i, int j, double& p, double& x, double& y,
                                                            int& ierr) {
    ierr = 0;
    place(i, j, ierr);
    if (ierr != 0) return;
    if (i == 1 && j == 0) {
        p = x = y = 0.0;
        return;
    }
    double thrust = 0, t = 0, px = 0, py = 0;
    int k = 0;
    KOB_CULLM_MATH_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(i, j, thrust, k, t, ierr);
    if (ierr != 0) return;
    if (k != 0) {
        KOB_REMBLAI_MATH_COORDONNEE_POINT_SEGMENT(k, t, px, py, ierr);
    } else if (j == 0) {
        double xe = 0, ye = 0;
        KOB_PARMNT_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(i, px, py, xe, ye, ierr);
    } else {
        KOB_PARMNT_MATH_COORDONNEE_POINT_SEGMENT(i, j, px, py, ierr);
    }
    if (ierr != 0) return;
    p = thrust;
    x = px;
    y = py;
}

void KOB_CULL1_MATH_LECTURE_POUSSEE_GLOBALE_PAREMENT(int m, double& ex, double& ey, int& ierr) {
    ierr = 0;
    int nb_segp = 0;
    KOB_PARMNT_SEG_MATH_LECTURE_NOMBRE_SEGMENT(nb_segp);
    if (m < 1 || m > nb_segp) return echec(ERR_NUM_SEGP, ierr);
    double sum_x = 0.0;
    double sum_y = 0.0;
    for (int i = 1; i <= m; ++i) {
        int n_i = 0, k = 0;
        double l = 0, inclination = 0, delta = 0, thrust = 0, t = 0;
        KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(i, n_i, ierr);
        if (ierr != 0) return;
        KOB_PARMNT_MATH_LECTURE_POLAIRE_SEGMENT(i, l, inclination, ierr);
        if (ierr != 0) return;
        KOB_PARMNT_MATH_LECTURE_OBLIQUITE_POUSSEE(i, delta, ierr);
        if (ierr != 0) return;
        KOB_CULLM_MATH_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(i, n_i, thrust, k, t, ierr);
        if (ierr != 0) return;
        // Along the force of the facing on the soil.
        const double a = (delta + inclination) * PI / 180.0;
        sum_x += thrust * std::cos(a);
        sum_y += thrust * std::sin(a);
    }
    ex = sum_x;
    ey = sum_y;
}

void KOB_CULL1_LECTURE_OBLIQUITE_INCORRECTE(int& numero_segp, double& obliquite) {
    numero_segp = 0;
    obliquite = 0.0;
    const COM_CULL_ERR2& record = com_cull_err2();
    if (record.etat != 2) return;
    numero_segp = record.numero_1;
    int ierr = 0;
    // A failed read leaves the obliquity at 0.
    KOB_PARMNT_MATH_LECTURE_OBLIQUITE_POUSSEE(numero_segp, obliquite, ierr);
}

// ---- Slip-line geometry from a facing point ----

namespace {

inline constexpr int ERR_PARALLELES = 2200402;

int n_facing() { return com_prt1().GLB_PRT1_NB_SEGP; }
int n_backfill() { return com_rmb2().GLB_RMB2_NB_SEGR; }
bool facing_ok(int i) { return i >= 1 && i <= n_facing(); }
bool backfill_ok(int k) { return k >= 1 && k <= n_backfill(); }
double rad(double deg) { return deg * PI / 180.0; }
double atan_deg(double v) { return std::atan(v) * 180.0 / PI; }

void facing_xy(int i, double s, double& x, double& y) {
    int err = 0;
    KOB_PARMNT_MATH_COORDONNEE_POINT_CURVILIGNE_SEGMENT(i, s, x, y, err);
}

void backfill_xy(int k, double t, double& x, double& y) {
    int err = 0;
    KOB_REMBLAI_MATH_COORDONNEE_POINT_SEGMENT(k, t, x, y, err);
}

double& at(KOB_CULL1_TAB_SOMMETS& tab, int e) { return tab[static_cast<std::size_t>(e - 1)]; }
double at(const KOB_CULL1_TAB_SOMMETS& tab, int e) { return tab[static_cast<std::size_t>(e - 1)]; }

// Abscissae from here on stand for a thrust reached at infinity (1e33).
inline constexpr double AT_INFINITY_MIN = 1e32;

// A point's distance below a line, over its distance to the line's start,
// up to which the line hides what lies along it from the point: some hundred
// times the rounding of the direction angles (1e-16 of a radian and less),
// far below any gap the data can make. Taken below the line, not above it:
// a point on the line within the rounding is on the side dropped.
inline constexpr double HIDDEN_BEHIND = 1e-13;

// Angle of backfill point (XB, YB) seen from facing point (XA, YA).
double omega_seen(double xa, double ya, double xb, double yb) {
    const double dx = xb - xa;
    const double dy = yb - ya;
    if (std::abs(dx) <= EPS_GEOM) return ya < yb ? 90.0 : -90.0;
    if (dx > 0.0) return atan_deg(dy / dx);
    if (ya - yb > EPS_GEOM) return atan_deg(dy / dx) - 180.0;
    return atan_deg(dy / dx) + 180.0;
}

// Last entry of the vertex table of (I, S).
int last_entry(int i, double s) {
    const int extra = s < com_prt1().GLB_PRT1_L_SEGP(i) - EPS_GEOM ? 1 : 0;
    return n_backfill() + n_facing() + extra;
}

}  // namespace

void KOB_CULL1_MATH_DISTANCE_POINT_PAREMENT_PAREMENT(int i1, double s1, int i2, double s2, double& distance,
                                                     int& ierr) {
    if (!facing_ok(i1) || !facing_ok(i2)) return echec(ERR_NUM_SEGP, ierr);
    if (ierr > 0) {
        distance = 0.0;
        return;
    }
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    facing_xy(i1, s1, x1, y1);
    facing_xy(i2, s2, x2, y2);
    distance = std::hypot(x2 - x1, y2 - y1);
}

void KOB_CULL1_MATH_OMEGA_PAREMENT_PAREMENT(int i1, double s1, int i2, double s2, double& omega, int& ierr) {
    if (!facing_ok(i1) || !facing_ok(i2)) return echec(ERR_NUM_SEGP, ierr);
    if (ierr > 0) return;
    if (i1 == i2) {
        const double iota = com_prt1().PAR1INCV_SEGP(i1);
        omega = s2 > s1 ? iota - 90.0 : iota + 90.0;
        return;
    }
    double xa = 0, ya = 0, xb = 0, yb = 0;
    facing_xy(i1, s1, xa, ya);
    facing_xy(i2, s2, xb, yb);
    const double dx = xb - xa;
    const double dy = yb - ya;
    if (std::abs(dx) <= EPS_GEOM) {
        omega = ya >= yb ? -90.0 : 90.0;
    } else if (dx > 0.0) {
        omega = atan_deg(dy / dx);
    } else if (yb - ya > EPS_GEOM) {
        omega = atan_deg(dy / dx) + 180.0;
    } else if (ya - yb > EPS_GEOM) {
        omega = atan_deg(dy / dx) - 180.0;
    } else {
        // Same height to the left: the side follows the order of the segments.
        omega = i1 < i2 ? -180.0 : 180.0;
    }
}

void KOB_CULL1_MATH_OMEGA_PAREMENT_REMBLAI(int i, double s, int k, double t, double& omega, int& ierr) {
    if (!facing_ok(i)) return echec(ERR_NUM_SEGP, ierr);
    if (!backfill_ok(k)) return echec(ERR_NUM_SEGR, ierr);
    if (ierr > 0) {
        omega = 0.0;
        return;
    }
    double xa = 0, ya = 0, xb = 0, yb = 0;
    facing_xy(i, s, xa, ya);
    backfill_xy(k, t, xb, yb);
    omega = omega_seen(xa, ya, xb, yb);
}

void KOB_CULL1_MATH_INTERSECTION_DROITE_PAREMENT_REMBLAI(int i, double s, double theta, int k, double& t,
                                                         int& ierr) {
    if (!facing_ok(i)) return echec(ERR_NUM_SEGP, ierr);
    if (!backfill_ok(k)) return echec(ERR_NUM_SEGR, ierr);
    if (ierr > 0) return;
    const double beta = com_rmb2().GLB_RMB2_TAB_BETA_SEGR(k);
    // Directions 180 degrees apart are parallel lines too.
    const double gap = std::abs(theta - beta);
    if (gap <= EPS_GEOM || std::abs(gap - 180.0) <= EPS_GEOM)
        return echec(ERR_PARALLELES, ierr, segment_remblai_nomme(k));
    double x0 = 0, y0 = 0, xa = 0, ya = 0;
    backfill_xy(k, 0.0, x0, y0);
    facing_xy(i, s, xa, ya);
    const double tb = std::tan(rad(beta));
    const double tt = std::tan(rad(theta));
    double x = 0, y = 0;
    if (std::abs(std::cos(rad(beta))) <= EPS_GEOM) {
        x = x0;
        y = ya + (x - xa) * tt;
    } else if (std::abs(std::cos(rad(theta))) <= EPS_GEOM) {
        x = xa;
        y = y0 + (x - x0) * tb;
    } else {
        x = (ya - y0 - xa * tt + x0 * tb) / (tb - tt);
        y = ya + (x - xa) * tt;
    }
    t = std::hypot(x - x0, y - y0);
    if (x - x0 < -EPS_GEOM) t = -t;
}

void KOB_CULL1_MATH_DETERMINATION_LIGNE_GLISSEMENT_EXTREME(int i, int j, int& k, double& t, int& ierr) {
    if (!facing_ok(i)) return echec(ERR_NUM_SEGP, ierr);
    if (j < 0 || j > com_prt1().GLB_PRT1_NB_PAS_SEGP(i)) return echec(ERR_INDICE_PAS, ierr);
    if (ierr > 0) return;
    for (int m = i; m >= 1; --m) {
        const int first = m == i ? j : com_prt1().GLB_PRT1_NB_PAS_SEGP(m);
        for (int q = first; q >= 0; --q) {
            double p = 0.0, abscisse = 0.0;
            int segr = 0;
            int err = 0;
            KOB_CULLM_MATH_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(m, q, p, segr, abscisse, err);
            if (err != 0) return void(ierr = err);
            if (p <= 0.0 || segr == 0) continue;
            k = segr;
            t = abscisse;
            const int n = n_backfill();
            if (k == n && t > com_rmb2().GLB_RMB2_TAB_L_SEGR(n)) {
                t -= com_rmb2().GLB_RMB2_TAB_L_SEGR(n);
                k = n + 1;
            }
            // A thrust reached as a limit at infinity (a backfill sloping at
            // phi) names no point to start from: the scan starts where the
            // infinite segment does.
            if (t >= AT_INFINITY_MIN) t = 0.0;
            return;
        }
    }
    k = 1;
    t = 0.0;
}

void KOB_CULL1_MATH_CALCUL_RN_OMEGAN_PAREMENT(int i, double s, KOB_CULL1_TAB_SOMMETS& trn,
                                             KOB_CULL1_TAB_SOMMETS& tomgn, int& ierr) {
    if (!facing_ok(i)) return echec(ERR_NUM_SEGP, ierr);
    if (ierr > 0) return;
    trn.fill(0.0);
    tomgn.fill(0.0);
    const int nr = n_backfill();
    const int np = n_facing();
    const COM_PRT1& facing = com_prt1();
    for (int m = i - 1; m >= 1; --m) {
        KOB_CULL1_MATH_DISTANCE_POINT_PAREMENT_PAREMENT(i, s, m + 1, 0.0, at(trn, i - m), ierr);
        KOB_CULL1_MATH_OMEGA_PAREMENT_PAREMENT(i, s, m + 1, 0.0, at(tomgn, i - m), ierr);
    }
    // The point and each vertex located once: the figures the distance and
    // angle operations give, which locate them again at every call.
    int located = 0;
    double xa = 0, ya = 0;
    KOB_PARMNT_MATH_COORDONNEE_POINT_CURVILIGNE_SEGMENT(i, s, xa, ya, located);
    for (int k = 1; k <= nr; ++k) {
        double xb = 0, yb = 0;
        if (located == 0) KOB_REMBLAI_MATH_COORDONNEE_POINT_SEGMENT(k, 0.0, xb, yb, located);
        if (located == 0 && ierr == 0) {
            at(trn, i + k - 1) = std::hypot(xb - xa, yb - ya);
            at(tomgn, i + k - 1) = omega_seen(xa, ya, xb, yb);
            continue;
        }
        KOB_CULLM_MATH_DISTANCE_POINT_PAREMENT_REMBLAI(i, s, k, 0.0, at(trn, i + k - 1), ierr);
        KOB_CULL1_MATH_OMEGA_PAREMENT_REMBLAI(i, s, k, 0.0, at(tomgn, i + k - 1), ierr);
    }
    if (nr < 1) return echec(ERR_NUM_SEGR, ierr);
    const double l_nr = com_rmb2().GLB_RMB2_TAB_L_SEGR(nr);
    KOB_CULLM_MATH_DISTANCE_POINT_PAREMENT_REMBLAI(i, s, nr, l_nr, at(trn, i + nr), ierr);
    KOB_CULL1_MATH_OMEGA_PAREMENT_REMBLAI(i, s, nr, l_nr, at(tomgn, i + nr), ierr);
    int e = i + nr;
    if (s < facing.GLB_PRT1_L_SEGP(i) - EPS_GEOM) {
        ++e;
        KOB_CULL1_MATH_DISTANCE_POINT_PAREMENT_PAREMENT(i, s, i, facing.GLB_PRT1_L_SEGP(i), at(trn, e), ierr);
        KOB_CULL1_MATH_OMEGA_PAREMENT_PAREMENT(i, s, i, facing.GLB_PRT1_L_SEGP(i), at(tomgn, e), ierr);
    }
    for (int m = i + 1; m <= np; ++m) {
        ++e;
        KOB_CULL1_MATH_DISTANCE_POINT_PAREMENT_PAREMENT(i, s, m, facing.GLB_PRT1_L_SEGP(m), at(trn, e), ierr);
        KOB_CULL1_MATH_OMEGA_PAREMENT_PAREMENT(i, s, m, facing.GLB_PRT1_L_SEGP(m), at(tomgn, e), ierr);
    }
}

void KOB_CULL1_MATH_VALIDITE_GEOMETRIQUE_PAREMENT(int i, double s, const KOB_CULL1_TAB_SOMMETS& trn,
                                                 const KOB_CULL1_TAB_SOMMETS& tomgn, int& k, double& a,
                                                 double& b, int& ierr) {
    if (!facing_ok(i)) return echec(ERR_NUM_SEGP, ierr);
    const int nr = n_backfill();
    if (k < 1 || k > nr + 1) return echec(ERR_NUM_SEGR, ierr);
    if (ierr > 0) return;
    const int n_last = last_entry(i, s);
    const COM_RMB2& backfill = com_rmb2();

    // A limiting ray along the target segment's own line comes from vertices
    // collinear with it within the rounding of their coordinates (pieces a few
    // micrometres long, cut by the ends of loads): it hides nothing of the
    // segment, as in the exact case where no ray is taken; T keeps its value.
    // Else T is where the ray meets segment M, less SHIFT.
    auto cut = [&](double theta, int m, double& t, double shift = 0.0) {
        const double gap = std::abs(theta - backfill.GLB_RMB2_TAB_BETA_SEGR(m));
        if (gap <= EPS_GEOM || std::abs(gap - 180.0) <= EPS_GEOM) return true;
        double at_m = 0.0;
        KOB_CULL1_MATH_INTERSECTION_DROITE_PAREMENT_REMBLAI(i, s, theta, m, at_m, ierr);
        if (ierr <= 0) t = at_m - shift;
        return ierr <= 0;
    };
    // A vertex nearer the wall that the line to the start passes under hides
    // the start: the lowest such direction is where the visible part begins.
    auto lower_start = [&](double theta1, double h_a, int last) {
        for (int e = 1; e <= last; ++e) {
            const double w = at(tomgn, e);
            if (w < theta1 - EPS_GEOM && at(trn, e) * std::sin(rad(w)) - h_a < EPS_GEOM) theta1 = w;
        }
        return theta1;
    };

    if (k <= nr) {
        // A segment's start is in the table: the same figures, computed once a point.
        double omega_a = at(tomgn, i + k - 1), r_a = at(trn, i + k - 1);
        if (a != 0.0) {
            KOB_CULL1_MATH_OMEGA_PAREMENT_REMBLAI(i, s, k, a, omega_a, ierr);
            KOB_CULLM_MATH_DISTANCE_POINT_PAREMENT_REMBLAI(i, s, k, a, r_a, ierr);
        }
        if (ierr > 0) return;
        double omega_e = at(tomgn, i + k);
        double r_e = at(trn, i + k);
        while (true) {
            b = backfill.GLB_RMB2_TAB_L_SEGR(k);
            bool visible = omega_e <= omega_a;
            double theta1 = omega_a;
            if (visible) {
                theta1 = lower_start(omega_a, std::abs(r_a * std::sin(rad(omega_a))), i + k - 2);
                if (omega_a - theta1 > EPS_GEOM) {
                    if (theta1 > omega_e) {
                        if (!cut(theta1, k, a)) return;
                    } else {
                        visible = false;
                    }
                }
            }
            if (visible) {
                double theta2 = omega_e;
                const double w_e = std::abs(r_e * std::cos(rad(omega_e)));
                for (int e = i + k + 1; e <= n_last; ++e) {
                    const double w = at(tomgn, e);
                    if (w - theta2 > EPS_GEOM && at(trn, e) * std::cos(rad(w)) - w_e < EPS_GEOM) theta2 = w;
                }
                if (theta2 - omega_e > EPS_GEOM) {
                    if (theta2 > theta1) {
                        visible = false;
                    } else {
                        if (!cut(theta2, k, b)) return;
                    }
                }
            }
            if (visible) return;
            ++k;
            omega_a = omega_e;
            r_a = r_e;
            a = 0.0;
            if (k == nr + 1) break;
            omega_e = at(tomgn, i + k);
            r_e = at(trn, i + k);
        }
    }

    // The infinite segment, on the line of segment n_r beyond its end.
    const double l = backfill.GLB_RMB2_TAB_L_SEGR(nr);
    const double beta = backfill.GLB_RMB2_TAB_BETA_SEGR(nr);
    KOB_REMBLAI_MATH_LECTURE_LIMITE_INFINIE(b);
    double omega_e = beta;
    if (b != -1.0) KOB_CULL1_MATH_OMEGA_PAREMENT_REMBLAI(i, s, nr, b + l, omega_e, ierr);
    double omega_a = at(tomgn, i + nr), r_a = at(trn, i + nr);
    if (a != 0.0) {
        KOB_CULL1_MATH_OMEGA_PAREMENT_REMBLAI(i, s, nr, a + l, omega_a, ierr);
        KOB_CULLM_MATH_DISTANCE_POINT_PAREMENT_REMBLAI(i, s, nr, a + l, r_a, ierr);
    }
    if (ierr > 0) return;
    // A above the line of the infinite segment sees its start over the
    // vertex before it: every line from A to it leaves the soil before its
    // end, and its wedge's area passes through zero. Judged on the distance
    // from A to that line against the length of the line to the start (the
    // sine): kilometres out, a last piece a hair steeper than the slope puts
    // A a hair above, which an absolute tolerance on the angle would let
    // through. A on the line within the rounding goes with the points above,
    // whatever side the rounding of the coordinates put it on: a line from
    // there runs along the surface, and beyond the segment's start its wedge
    // gains no soil, only the loads on the surface there. Those cannot push
    // it: the backfill's own check, made before any facing point, judges the
    // same lines along the surface from the last vertex but one, and stops
    // the run where a strip leaning towards the wall drives them. So such a
    // line carries no more than the line to the last segment's end, judged
    // with that segment; kept, it ran hundreds of kilometres out.
    if (std::sin(rad(omega_a - beta)) <= HIDDEN_BEHIND) {
        k = nr + 2;
        return;
    }
    const double theta1 = lower_start(omega_a, std::abs(r_a * std::sin(rad(omega_a))), nr + i - 1);
    if (omega_a - theta1 > EPS_GEOM) {
        if (theta1 - omega_e > EPS_GEOM) {
            if (!cut(theta1, nr, a, l)) return;
        } else {
            k = nr + 2;
            return;
        }
    }
    double theta2 = omega_e;
    const double d = std::abs(r_a * std::sin(rad(omega_a - beta)));
    if (omega_e < 0.0) {
        for (int e = nr + i + 1; e <= n_last; ++e) {
            const double w = at(tomgn, e);
            if (w - theta2 > EPS_GEOM && at(trn, e) * std::sin(rad(w - beta)) - d < -EPS_GEOM) theta2 = w;
        }
    }
    if (theta2 - omega_e > EPS_GEOM) {
        if (theta2 > theta1) {
            k = nr + 2;
        } else {
            if (!cut(theta2, nr, b, l)) return;
        }
    }
}

void KOB_CULL1_MATH_DETERMINATION_CONDITION_INITIALE(int i, double s, int& k, double& a, double& b,
                                                     KOB_CULL1_TAB_SOMMETS& trn, KOB_CULL1_TAB_SOMMETS& tomgn,
                                                     int& ierr) {
    if (!facing_ok(i)) return echec(ERR_NUM_SEGP, ierr);
    if (k < 1 || k > n_backfill() + 1) return echec(ERR_NUM_SEGR, ierr);
    if (ierr > 0) return;
    KOB_CULL1_MATH_CALCUL_RN_OMEGAN_PAREMENT(i, s, trn, tomgn, ierr);
    if (ierr > 0) return;
    KOB_CULL1_MATH_VALIDITE_GEOMETRIQUE_PAREMENT(i, s, trn, tomgn, k, a, b, ierr);
}

// ---- The driver ----

namespace {

// Distance below a segment's top of its first point, and step of the
// finite difference giving the local pressure.
inline constexpr double DECALAGE = 1e-4;
inline constexpr int ERR_NON_DECOUPE = 2200401;
inline constexpr int ERR_LIGNE_INSTABLE = 2200403;
inline constexpr int ERR_OBLIQUITE = 2200406;
inline constexpr int ERR_OBLIQUITE_PAREMENT = 2200206;
inline constexpr double SANS_BORNE = 1e33;

bool scan_outcome(int code) { return code == ERR_LIGNE_INSTABLE || code == ERR_OBLIQUITE; }

// Sets whether the slip lines of the point being computed are judged, for
// the point's lifetime.
class judging {
public:
    explicit judging(bool judged) : before_(instability_judged()) { instability_judged() = judged; }
    ~judging() { instability_judged() = before_; }
    judging(const judging&) = delete;
    judging& operator=(const judging&) = delete;

private:
    bool before_;
};

// Facing segments 1..LAST must carry a given obliquity: the marker of one
// never set would otherwise be read as an angle of 100 degrees and give a
// wrong thrust. The store's own code for an obliquity beyond 90 degrees.
void check_obliquities(int last, int& ierr) {
    for (int m = 1; m <= last; ++m) {
        double delta = 0.0;
        KOB_PARMNT_MATH_LECTURE_OBLIQUITE_POUSSEE(m, delta, ierr);
        if (ierr != 0) return;
        if (std::abs(delta) > 90.0) return echec(ERR_OBLIQUITE_PAREMENT, ierr);
    }
}

// Start vertex of segment K (n_r + 1: the end of segment n_r) seen from (I, S).
void start_vertex_seen_from(int i, double s, int k, double& r, double& omega, int& ierr) {
    const int n = n_backfill();
    const int seg = std::min(k, n);
    const double t = k <= n ? 0.0 : com_rmb2().GLB_RMB2_TAB_L_SEGR(n);
    KOB_CULLM_MATH_DISTANCE_POINT_PAREMENT_REMBLAI(i, s, seg, t, r, ierr);
    KOB_CULL1_MATH_OMEGA_PAREMENT_REMBLAI(i, s, seg, t, omega, ierr);
}

}  // namespace

void KOB_CULL1_MATH_CALCUL_POUSSEE_POINT_SEGMENT_REMBLAI(int i, double s, int type_point, double r_n,
                                                         double omega_n, int k, double a, double b, double& p,
                                                         double& t, double& borne, double& abscisse_borne,
                                                         int& status) {
    const int n = n_backfill();
    if (!facing_ok(i)) return echec(ERR_NUM_SEGP, status);
    if (k < 1 || k > n + 1) return echec(ERR_NUM_SEGR, status);
    borne = SANS_BORNE;
    if (status != 0) return;
    // A trapezoid continues on the infinite segment as a uniform load.
    bool trapeze = false;
    if (k <= n) {
        int nb = 0;
        KOB_CHARG_TAB_TYPES types{};
        KOB_CHARG_TAB_VALEURS p1{}, p2{}, incn{};
        KOB_CHARG_MATH_LECTURE_SEGMENT_REMBLAI(k, nb, types, p1, p2, incn, status);
        if (status != 0) return;
        for (int m = 0; m < nb; ++m) trapeze = trapeze || types[static_cast<std::size_t>(m)] == 3;
    }
    if (type_point == 0) {
        KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE1(i, s, r_n, omega_n, k, a, b, p, t, borne, abscisse_borne, status);
    } else if (type_point == 1 && !trapeze) {
        KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE2(i, s, r_n, omega_n, k, a, b, p, t, borne, abscisse_borne, status);
    } else if (type_point == 1) {
        KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE3(i, s, r_n, omega_n, k, a, b, p, t, borne, abscisse_borne, status);
    }
}

namespace {

// Two thrusts of one slip line, found by two searches, within rounding.
inline constexpr double SAME_THRUST = 1e-9;

// First backfill segment of a point's scan and its visible part [a, b].
struct scan_start {
    int k = 1;
    double a = 0.0;
    double b = 0.0;
};

// Whether backfill segment M (2..n) goes on from segment M - 1 as the same
// thrust function for a dry point: on its line, with no load starting,
// ending or changing at the vertex between them. A line load stands at the
// start of its segment; a load of zero adds nothing; a trapezoid's density
// changes along it.
bool continues_previous(int m) {
    const COM_RMB2& r = com_rmb2();
    const double x0 = m >= 3 ? r.GLB_RMB2_TAB_X_SEGR(m - 2) : 0.0;
    const double y0 = m >= 3 ? r.GLB_RMB2_TAB_Y_SEGR(m - 2) : 0.0;
    const double dx1 = r.GLB_RMB2_TAB_X_SEGR(m - 1) - x0;
    const double dy1 = r.GLB_RMB2_TAB_Y_SEGR(m - 1) - y0;
    const double dx2 = r.GLB_RMB2_TAB_X_SEGR(m) - r.GLB_RMB2_TAB_X_SEGR(m - 1);
    const double dy2 = r.GLB_RMB2_TAB_Y_SEGR(m) - r.GLB_RMB2_TAB_Y_SEGR(m - 1);
    // Collinear within the rounding of a vertex placed on a straight line.
    constexpr double collinear = 1e-12;
    const double lengths = std::hypot(dx1, dy1) * std::hypot(dx2, dy2);
    if (dx1 * dx2 + dy1 * dy2 <= 0.0 || std::abs(dx1 * dy2 - dy1 * dx2) > collinear * lengths) return false;

    const COM_CH2& loads = com_ch2();
    const int n_before = loads.GLB_CH2_NB_CHA_SEGR(m - 1);
    const int n_after = loads.GLB_CH2_NB_CHA_SEGR(m);
    const auto zero = [&](int seg, int q) {
        return loads.GLB_CH2_P1_SEGR(seg, q) == 0.0 && loads.GLB_CH2_P2_SEGR(seg, q) == 0.0;
    };
    int u = 1, v = 1;
    while (true) {
        while (u <= n_before && (zero(m - 1, u) || loads.GLB_CH2_TYPE_SEGR(m - 1, u) == 1)) ++u;
        while (v <= n_after && zero(m, v)) ++v;
        if (u > n_before || v > n_after) return u > n_before && v > n_after;
        if (loads.GLB_CH2_TYPE_SEGR(m - 1, u) != 2 || loads.GLB_CH2_TYPE_SEGR(m, v) != 2 ||
            loads.GLB_CH2_P1_SEGR(m - 1, u) != loads.GLB_CH2_P1_SEGR(m, v) ||
            loads.GLB_CH2_INCN_SEGR(m - 1, u) != loads.GLB_CH2_INCN_SEGR(m, v))
            return false;
        ++u;
        ++v;
    }
}

// Smallest instability bound of a point over the slip lines its scan does
// not walk, with the segment and abscissa where it is met.
struct skipped_bound {
    double borne = SANS_BORNE;
    int k = 0;
    double u = 0.0;
};

// Bound of point (I, S) over the visible part of the backfill from the wall
// up to START, where the scan begins: the thrusts found there are not taken
// (the thrust search starts at START). IERR: a failure.
skipped_bound bound_before_start(int i, double s, int type_point, const scan_start& start,
                                 const KOB_CULL1_TAB_SOMMETS& trn, const KOB_CULL1_TAB_SOMMETS& tomgn, int& ierr) {
    const int n = n_backfill();
    const COM_RMB2& r = com_rmb2();
    skipped_bound found;
    const family_mark mark = mark_family();
    int status = 0;
    int k = 1;
    double a = 0.0;
    double b = r.GLB_RMB2_TAB_L_SEGR(1);
    KOB_CULL1_MATH_VALIDITE_GEOMETRIQUE_PAREMENT(i, s, trn, tomgn, k, a, b, ierr);
    if (ierr != 0) return found;
    while (k < start.k || (k == start.k && a < start.a)) {
        // No further than the scan's start, nor than the part seen.
        if (k == start.k) b = b < 0.0 ? start.a : std::min(b, start.a);
        double p_k = 0, t_k = 0, b_k = SANS_BORNE, u_k = 0;
        KOB_CULL1_MATH_CALCUL_POUSSEE_POINT_SEGMENT_REMBLAI(i, s, type_point, at(trn, i + k - 1), at(tomgn, i + k - 1),
                                                            k, a, b, p_k, t_k, b_k, u_k, status);
        if (status != 0 && !scan_outcome(status)) {
            ierr = status;
            return found;
        }
        if (b_k < found.borne) found = {.borne = b_k, .k = k, .u = u_k};
        if (status != 0) {
            // Only the bound of these lines is judged, against the point's
            // thrust (scan_point): a search stopped on them is no verdict.
            // Next to the facing it stops at the line where the bound's
            // reaction turns parallel to the thrust; the rest of that
            // segment is left, the next segments are searched.
            restore_family(mark);
            status = 0;
        }
        ++k;
        if (k > start.k) break;
        a = 0.0;
        b = r.GLB_RMB2_TAB_L_SEGR(std::min(k, n));
        KOB_CULL1_MATH_VALIDITE_GEOMETRIQUE_PAREMENT(i, s, trn, tomgn, k, a, b, ierr);
        if (ierr != 0) return found;
    }
    return found;
}

// Abscissa T along segments K, K + 1, ... (measured from the start of K)
// named on the segment of K..LAST that holds it.
int segment_holding(int k, int last, double& t) {
    const COM_RMB2& r = com_rmb2();
    while (k < last && t > r.GLB_RMB2_TAB_L_SEGR(k)) {
        t -= r.GLB_RMB2_TAB_L_SEGR(k);
        ++k;
    }
    return k;
}

// The scan of facing point (I, J) at S over the backfill segments from
// START on, keeping the largest thrust in the store; the running bound
// starts at SKIPPED. With JOIN, segments that go on from the one before are
// searched with it (JOINED tells whether any was). STATUS: 0, or the
// outcome that ended the scan (an unstable slip line, an obliquity the
// interface cannot carry); BOUND: the smallest bound met; IERR: a failure.
void scan_point(int i, int j, double s, int type_point, bool limite, double p_lim, const scan_start& start,
                const skipped_bound& skipped, const KOB_CULL1_TAB_SOMMETS& trn, const KOB_CULL1_TAB_SOMMETS& tomgn,
                bool join, bool& joined, int& status, double& bound, int& ierr) {
    const int n = n_backfill();
    const COM_RMB2& r = com_rmb2();
    int k = start.k;
    double a = start.a;
    double b = start.b;
    status = 0;
    joined = false;
    double borne_min = skipped.borne, u_min = skipped.u;
    int k_min = skipped.k;
    bound = borne_min;
    // The next segment's visible part, when a try to join it found it already.
    bool pending = false;
    int k_next = 0;
    double a_next = 0.0, b_next = 0.0;
    while (k <= n + 1 && !scan_outcome(status)) {
        // Segments k..last searched as one, over [a, b_run] from the start of k.
        int last = k;
        double b_run = b;
        double b_last = b;  // the visible end of segment last
        if (join && k < n && b == r.GLB_RMB2_TAB_L_SEGR(k)) {
            double offset = r.GLB_RMB2_TAB_L_SEGR(k);
            while (last < n && continues_previous(last + 1)) {
                int m = last + 1;
                double a_m = 0.0, b_m = r.GLB_RMB2_TAB_L_SEGR(m);
                KOB_CULL1_MATH_VALIDITE_GEOMETRIQUE_PAREMENT(i, s, trn, tomgn, m, a_m, b_m, ierr);
                if (ierr != 0) return;
                // Only a part seen whole from its start continues the search.
                if (m != last + 1 || a_m != 0.0) {
                    pending = true;
                    k_next = m;
                    a_next = a_m;
                    b_next = b_m;
                    break;
                }
                last = m;
                b_run = offset + b_m;
                b_last = b_m;
                if (b_m != r.GLB_RMB2_TAB_L_SEGR(m)) break;
                offset += b_m;
            }
        }
        joined = joined || last > k;

        double p_k = 0, t_k = 0, b_k = SANS_BORNE, u_k = 0;
        KOB_CULL1_MATH_CALCUL_POUSSEE_POINT_SEGMENT_REMBLAI(i, s, type_point, at(trn, i + k - 1),
                                                            at(tomgn, i + k - 1), k, a, b_run, p_k, t_k, b_k, u_k,
                                                            status);
        // A failed search would leave the point with a thrust it never
        // checked: it ends the point and the run.
        if (status != 0 && !scan_outcome(status)) return void(ierr = status);
        int k_t = segment_holding(k, last, t_k);
        double p_star = 0.0;
        KOB_CULL1_MATH_LECTURE_POUSSEE(i, j, p_star, ierr);
        if (ierr != 0) return;
        if (last > k && status == 0 && p_k > 0.0 && p_k >= p_star) {
            // The part holding the line, searched alone, gives the figures of
            // a part-by-part scan to the last bit; the joined search's are
            // kept should they differ by more than rounding.
            const double a_m = k_t == k ? a : 0.0;
            const double b_m = k_t == last ? b_last : r.GLB_RMB2_TAB_L_SEGR(k_t);
            double p_m = 0, t_m = 0, b_unused = SANS_BORNE, u_unused = 0;
            KOB_CULL1_MATH_CALCUL_POUSSEE_POINT_SEGMENT_REMBLAI(i, s, type_point, at(trn, i + k_t - 1),
                                                                at(tomgn, i + k_t - 1), k_t, a_m, b_m, p_m, t_m,
                                                                b_unused, u_unused, status);
            if (status != 0 && !scan_outcome(status)) return void(ierr = status);
            if (status == 0 && std::abs(p_m - p_k) <= SAME_THRUST * p_k) {
                p_k = p_m;
                t_k = t_m;
            }
        }
        if (p_k >= p_star) {
            p_star = p_k;
            if (limite && p_k > p_lim) echec(ERR_OBLIQUITE, status);
            KOB_CULL1_MATH_STOCKER_POUSSEE(i, j, p_k, k_t, t_k, ierr);
            if (ierr != 0) return;
        }
        if (b_k < borne_min) {
            borne_min = b_k;
            k_min = segment_holding(k, last, u_k);
            u_min = u_k;
        }
        bound = borne_min;
        // A bound met kilometres out on the surface without end is judged
        // on the wall's scale: see far_thrust_unresolved.
        const double unresolved = k_min == n + 1 ? std::max(thrust_unresolved, far_thrust_unresolved)
                                                 : thrust_unresolved;
        const bool instable =
            instability_judged() && p_star > unresolved && p_star - borne_min > EPS_THRUST * p_star;
        if (instable) echec(ERR_LIGNE_INSTABLE, status);
        k = last + 1;
        if (pending) {
            k = k_next;
            a = a_next;
            b = b_next;
            pending = false;
        } else if (k <= n + 1) {
            a = 0.0;
            b = r.GLB_RMB2_TAB_L_SEGR(std::min(k, n));
            KOB_CULL1_MATH_VALIDITE_GEOMETRIQUE_PAREMENT(i, s, trn, tomgn, k, a, b, ierr);
            if (ierr != 0) return;
        }
        if (instable) {
            // The stop prints the point's thrust: the segments the scan did
            // not reach are searched for it, what they signal left aside.
            const family_mark mark = mark_family();
            int err = 0;
            for (; k <= n + 1 && err == 0;) {
                double p_k2 = 0, t_k2 = 0, b_k2 = SANS_BORNE, u_k2 = 0;
                int st = 0;
                KOB_CULL1_MATH_CALCUL_POUSSEE_POINT_SEGMENT_REMBLAI(i, s, type_point, at(trn, i + k - 1),
                                                                    at(tomgn, i + k - 1), k, a, b, p_k2, t_k2, b_k2,
                                                                    u_k2, st);
                if (st != 0 && !scan_outcome(st)) break;
                p_star = std::max(p_star, p_k2);
                ++k;
                a = 0.0;
                b = r.GLB_RMB2_TAB_L_SEGR(std::min(k, n));
                if (k <= n + 1) KOB_CULL1_MATH_VALIDITE_GEOMETRIQUE_PAREMENT(i, s, trn, tomgn, k, a, b, err);
            }
            restore_family(mark);
            const bool infinite = k_min == n + 1;
            KOB_ERR_CULLMAN_SIGNALER_LIGNE_INSTABLE(1, i, s, infinite ? n : k_min,
                                                    infinite ? u_min + r.GLB_RMB2_TAB_L_SEGR(n) : u_min, p_star,
                                                    borne_min);
        }
    }
}

}  // namespace

namespace {

// Thrust and smallest bound of the slip lines of facing point (I, S), stored
// in the place of point J: the grid point J itself, or a point between
// grid points J - 1 and J judged for the verdict only (WITH_PRESSURE false:
// its local pressure is not stored). IERR: a failure.
void compute_point(int i, int j, double s, bool with_pressure, double& thrust, double& bound, int& ierr) {
    ierr = 0;
    thrust = 0.0;
    bound = SANS_BORNE;
    const COM_PRT1& facing = com_prt1();
    const int n_i = facing.GLB_PRT1_NB_PAS_SEGP(i);
    const int n = n_backfill();

    double phi = 0, c = 0, gamma = 0, gamma_d = 0, delta = 0;
    KOB_REMBLAI_MATH_LECTURE_NATURE(phi, c, gamma, gamma_d, ierr);
    if (ierr != 0) return;
    // The thrusts of the segments above enter the point's wedge along their obliquities.
    check_obliquities(i, ierr);
    if (ierr != 0) return;
    KOB_PARMNT_MATH_LECTURE_OBLIQUITE_POUSSEE(i, delta, ierr);
    if (ierr != 0) return;
    // A thrust is the resultant of the pressures on the facing above the
    // point: what is a numerical zero is a pressure, RESOLVED_THRUST of
    // gamma H, over that length. A real thrust on a short piece near a
    // facing's top is never one.
    double h = 0.0, above = s;
    for (int m = 1; m <= facing.GLB_PRT1_NB_SEGP; ++m) {
        h += facing.GLB_PRT1_L_SEGP(m);
        if (m < i) above += facing.GLB_PRT1_L_SEGP(m);
    }
    thrust_unresolved = RESOLVED_THRUST * std::max(gamma, gamma_d) * h * above;
    far_thrust_unresolved = RESOLVED_THRUST * std::max(gamma, gamma_d) * h * h;
    // Largest thrust on the length s whose obliquity the interface carries.
    const bool limite = std::abs(delta) - phi > EPS_GEOM;
    const double p_lim = limite ? s * c * std::cos(rad(phi)) / std::sin(rad(std::abs(delta) - phi)) : 0.0;

    if (j >= 1) {
        double p_prev = 0, t_prev = 0;
        int k_prev = 0;
        KOB_CULLM_MATH_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(i, j - 1, p_prev, k_prev, t_prev, ierr);
        if (ierr != 0) return;
        KOB_CULL1_MATH_STOCKER_POUSSEE(i, j, p_prev, 0, 0.0, ierr);
        if (ierr != 0) return;
    }

    double cote = 0, gamma_prime = 0, x = 0, y = 0;
    int indicateur = 0;
    KOB_REMBLAI_MATH_LECTURE_ZONE_HYDROSTATIQUE(cote, gamma_prime, indicateur);
    facing_xy(i, s, x, y);
    const int type_point = gamma_prime != -1.0 && cote - y > EPS_GEOM ? 1 : 0;

    int k = 1;
    double a = 0, b = 0;
    KOB_CULL1_TAB_SOMMETS trn{}, tomgn{};
    KOB_CULL1_MATH_DETERMINATION_LIGNE_GLISSEMENT_EXTREME(i, j, k, a, ierr);
    if (ierr != 0) return;
    KOB_CULL1_MATH_DETERMINATION_CONDITION_INITIALE(i, s, k, a, b, trn, tomgn, ierr);
    if (ierr != 0) return;

    // A dry point searches each run of collinear segments under the same
    // loads as one segment. Should that scan end on a failure, the point is
    // scanned again segment by segment from the same state, so that what is
    // signalled, and where, is what the separate segments give.
    const bool join = type_point == 0 && n >= 2;
    const int at_point = place(i, j, ierr);
    if (ierr != 0) return;
    COM_CU1& result = com_cu1();
    const double p_entry = result.GLB_CU1_POUSSEE(at_point);
    const int k_entry = result.GLB_CU1_NUM_SEGR(at_point);
    const double t_entry = result.GLB_CU1_ABSC_C(at_point);
    const scan_start start{.k = k, .a = a, .b = b};
    // Above the foot of a cut through the soil, a line holding less than the
    // point's thrust is carried by the soil beyond the cut: the point's
    // thrust is searched in full, its lines are not judged.
    const judging judge(!(KOB_PARMNT_MATH_DOS_FICTIF(i) && (j < n_i || !with_pressure)));
    skipped_bound skipped;
    if ((k > 1 || a > 0.0) && instability_judged()) {
        skipped = bound_before_start(i, s, type_point, start, trn, tomgn, ierr);
        if (ierr != 0) return;
    }
    const family_mark mark = join ? mark_family() : family_mark{};
    int status = 0;
    bool joined = false;
    scan_point(i, j, s, type_point, limite, p_lim, start, skipped, trn, tomgn, join, joined, status, bound, ierr);
    if (joined && (status != 0 || ierr != 0)) {
        restore_family(mark);
        result.GLB_CU1_POUSSEE(at_point) = p_entry;
        result.GLB_CU1_NUM_SEGR(at_point) = k_entry;
        result.GLB_CU1_ABSC_C(at_point) = t_entry;
        ierr = 0;
        scan_point(i, j, s, type_point, limite, p_lim, start, skipped, trn, tomgn, false, joined, status, bound,
                   ierr);
    }
    if (ierr != 0) return;
    thrust = result.GLB_CU1_POUSSEE(at_point);
    if (!with_pressure) return;

    // Local pressure: the growth of the thrust along the critical slip line
    // over a small step down the facing.
    double pression = 0.0;
    if (j == 0) {
        double p0 = 0.0;
        KOB_CULL1_MATH_LECTURE_POUSSEE(i, 0, p0, ierr);
        if (ierr != 0) return;
        pression = p0 / DECALAGE;
    } else {
        double p = 0, t_c = 0;
        int k_c = 0;
        KOB_CULLM_MATH_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(i, j, p, k_c, t_c, ierr);
        if (ierr != 0) return;
        if (k_c != 0) {
            // An end beyond the last finite segment lies on the infinite one.
            const double l_n = com_rmb2().GLB_RMB2_TAB_L_SEGR(n);
            if (k_c == n && t_c > l_n) {
                k_c = n + 1;
                t_c -= l_n;
            }
            const double s2 = s + DECALAGE;
            double r2 = 0, w2 = 0;
            start_vertex_seen_from(i, s2, k_c, r2, w2, ierr);
            if (ierr != 0) return;
            // A line at infinity is re-evaluated as the infinite segment's
            // own maximum, its limit included.
            const bool infinie = t_c >= AT_INFINITY_MIN;
            const double a2 = infinie ? 0.0 : t_c;
            const double b2 = infinie ? -1.0 : t_c;
            double p2 = 0, t2 = 0, borne2 = 0, u2 = 0;
            KOB_CULL1_MATH_CALCUL_POUSSEE_POINT_SEGMENT_REMBLAI(i, s2, type_point, r2, w2, k_c, a2, b2, p2, t2,
                                                                borne2, u2, ierr);
            if (ierr != 0) return;
            pression = std::max(0.0, (p2 - p) / DECALAGE);
        }
    }
    KOB_CULL1_MATH_STOCKER_PRESSION_LOCALE(i, j, pression, ierr);
}

}  // namespace

void KOB_CULL1_MATH_CALCUL_POUSSEE_POINT_SEGMENT_PAREMENT(int i, int j, int& ierr) {
    ierr = 0;
    if (!facing_ok(i)) return echec(ERR_NUM_SEGP, ierr);
    const COM_PRT1& facing = com_prt1();
    const int n_i = facing.GLB_PRT1_NB_PAS_SEGP(i);
    if (n_i == 0) return echec(ERR_NON_DECOUPE, ierr);
    if (j < 0 || j > n_i) return echec(ERR_INDICE_PAS, ierr);
    const double l_i = facing.GLB_PRT1_L_SEGP(i);
    const double s = j == 0 ? DECALAGE : j * l_i / n_i;
    double thrust = 0.0, bound = 0.0;
    compute_point(i, j, s, true, thrust, bound, ierr);
}

void KOB_CULL1_MATH_CALCUL_POUSSEE_ENSEMBLE_POINT_SEGMENT_PAREMENT(int i, int& ierr) {
    ierr = 0;
    if (!facing_ok(i)) return echec(ERR_NUM_SEGP, ierr);
    const int n_i = com_prt1().GLB_PRT1_NB_PAS_SEGP(i);
    for (int j = 0; j <= n_i; ++j) {
        KOB_CULL1_MATH_CALCUL_POUSSEE_POINT_SEGMENT_PAREMENT(i, j, ierr);
        if (ierr != 0) return;
    }
}

namespace {

// Whether backfill segment M (2..n) starts a load the segment before does
// not carry, or a denser one: a strip, trapezoid or line load beginning at
// the vertex between them.
bool load_starts_at(int m) {
    const COM_CH2& loads = com_ch2();
    const auto density = [&](int seg, bool at_start) {
        double q = 0.0;
        for (int u = 1; u <= loads.GLB_CH2_NB_CHA_SEGR(seg); ++u) {
            const int type = loads.GLB_CH2_TYPE_SEGR(seg, u);
            // A line load stands at the start of its segment.
            if (type == 1 && at_start) q += std::abs(loads.GLB_CH2_P1_SEGR(seg, u));
            if (type == 2) q += std::abs(loads.GLB_CH2_P1_SEGR(seg, u));
            if (type == 3) q += std::abs(at_start ? loads.GLB_CH2_P1_SEGR(seg, u) : loads.GLB_CH2_P2_SEGR(seg, u));
        }
        return q;
    };
    return density(m, true) > density(m - 1, false);
}

// Geometric ratio of the depths judged between the grid points, and the
// steps of the search for the smallest margin between two of them.
inline constexpr double EDGE_RATIO = 1.2;
inline constexpr int EDGE_REFINE_STEPS = 14;
// A smallest sampled margin above this part of the thrust is no dip: the
// margin moves far less than that over the steps either side.
inline constexpr double EDGE_REFINE_BELOW = 0.5;
// The shallowest depth judged, as a part of the distance from the top of
// the facing to the nearest load start.
inline constexpr double EDGE_DEPTH_FIRST = 0.25;

// A load starting a short way behind the facing leaves an unloaded wedge
// against it whose bound can fall below the thrust of the loaded lines, over
// a band of depths that scales with that distance and may fall between the
// grid points. So that the verdict does not depend on the grid, facing
// points are judged at depths in geometric steps from a part of the
// distance to the nearest load start down to the foot, and the smallest
// margin (bound - thrust) / thrust found, when small, is searched between
// its two neighbours. Each such point is computed in the place of the grid
// point below it, which is put back: the grid's figures do not change. A
// first unstable line is signalled as at a grid point. IERR: a failure.
void judge_near_load_starts(int& ierr) {
    ierr = 0;
    if (KOB_ERR_CULLMAN_UNE_ERREUR_EST_SIGNALEE()) return;
    const COM_RMB2& r = com_rmb2();
    const int n = n_backfill();
    double nearest = SANS_BORNE;
    for (int m = 2; m <= n; ++m)
        if (load_starts_at(m))
            nearest = std::min(nearest, std::hypot(r.GLB_RMB2_TAB_X_SEGR(m - 1), r.GLB_RMB2_TAB_Y_SEGR(m - 1)));
    if (nearest == SANS_BORNE) return;
    const COM_PRT1& facing = com_prt1();
    const int np = n_facing();
    double total = 0.0;
    for (int i = 1; i <= np; ++i) total += facing.GLB_PRT1_L_SEGP(i);

    COM_CU1& result = com_cu1();
    // Margin of the point at depth Z along the facing; +infinity where it is
    // not judged (a grid point, a cut through the soil, no thrust).
    const auto margin = [&](double z, int& err) {
        err = 0;
        int i = 1;
        while (i < np && z > facing.GLB_PRT1_L_SEGP(i)) z -= facing.GLB_PRT1_L_SEGP(i++);
        const double l_i = facing.GLB_PRT1_L_SEGP(i);
        const int n_i = facing.GLB_PRT1_NB_PAS_SEGP(i);
        if (KOB_PARMNT_MATH_DOS_FICTIF(i) || n_i == 0 || z <= DECALAGE || z > l_i) return SANS_BORNE;
        const double q = z * n_i / l_i;
        const int j = std::clamp(static_cast<int>(std::ceil(q)), 1, n_i);
        if (std::abs(q - std::round(q)) <= EPS_GEOM * n_i) return SANS_BORNE;
        const int at = place(i, j, err);
        if (err != 0) return SANS_BORNE;
        const double p_kept = result.GLB_CU1_POUSSEE(at);
        const int k_kept = result.GLB_CU1_NUM_SEGR(at);
        const double t_kept = result.GLB_CU1_ABSC_C(at);
        double thrust = 0.0, bound = SANS_BORNE;
        compute_point(i, j, z, false, thrust, bound, err);
        result.GLB_CU1_POUSSEE(at) = p_kept;
        result.GLB_CU1_NUM_SEGR(at) = k_kept;
        result.GLB_CU1_ABSC_C(at) = t_kept;
        if (err != 0 || !(thrust > 0.0)) return SANS_BORNE;
        return (bound - thrust) / thrust;
    };
    const auto failed = [] { return KOB_ERR_CULLMAN_UNE_ERREUR_EST_SIGNALEE(); };

    std::vector<double> depths, margins;
    for (double z = EDGE_DEPTH_FIRST * nearest; z < total; z *= EDGE_RATIO) {
        depths.push_back(z);
        margins.push_back(margin(z, ierr));
        if (ierr != 0 || failed()) return;
    }
    if (depths.empty()) return;
    const auto best = static_cast<std::size_t>(std::min_element(margins.begin(), margins.end()) - margins.begin());
    if (margins[best] > EDGE_REFINE_BELOW) return;
    // Golden-section search of the smallest margin on the logarithm of the
    // depth, between the neighbours of the best depth sampled.
    double lo = std::log(best > 0 ? depths[best - 1] : depths[best] / EDGE_RATIO);
    double hi = std::log(best + 1 < depths.size() ? depths[best + 1] : std::min(total, depths[best] * EDGE_RATIO));
    constexpr double golden = 0.6180339887498949;
    double x1 = hi - golden * (hi - lo), x2 = lo + golden * (hi - lo);
    double m1 = margin(std::exp(x1), ierr);
    if (ierr != 0 || failed()) return;
    double m2 = margin(std::exp(x2), ierr);
    for (int step = 0; step < EDGE_REFINE_STEPS && ierr == 0 && !failed(); ++step) {
        if (m1 <= m2) {
            hi = x2;
            x2 = x1;
            m2 = m1;
            x1 = hi - golden * (hi - lo);
            m1 = margin(std::exp(x1), ierr);
        } else {
            lo = x1;
            x1 = x2;
            m1 = m2;
            x2 = lo + golden * (hi - lo);
            m2 = margin(std::exp(x2), ierr);
        }
    }
}

void calcul_poussee_ensemble(int& ierr) {
    ierr = 0;
    const loads_frozen frozen;
    KOB_REMBLAI_MATH_VERIFICATION_SEGMENT_INFINI(ierr);
    if (ierr != 0) return;
    KOB_PARMNT_MATH_DECOUPAGE(ierr);
    if (ierr != 0) return;
    KOB_CULL3_MATH_STABILITE_REMBLAI(ierr);
    if (ierr != 0) return;
    check_obliquities(n_facing(), ierr);
    if (ierr != 0) return;
    for (int i = 1; i <= n_facing(); ++i) {
        KOB_CULL1_MATH_CALCUL_POUSSEE_ENSEMBLE_POINT_SEGMENT_PAREMENT(i, ierr);
        if (ierr != 0) return;
    }
    judge_near_load_starts(ierr);
}

}  // namespace

namespace {
std::optional<KOB_CULL1_VARIANTE> variante_active;
int variantes_refusees = 0;
bool apply_variante_entiere(const KOB_CULL1_VARIANTE& v);
}  // namespace

void KOB_CULL1_MATH_CALCUL_POUSSEE_ENSEMBLE_POINT_PAREMENT(int& ierr) {
    ierr = 0;
    if (variante_active && !apply_variante_entiere(*variante_active)) ++variantes_refusees;
    run_with_reuse(calcul_poussee_ensemble, ierr);
}

void KOB_CULL1_MATH_CREER_VARIANTE(const std::optional<KOB_CULL1_VARIANTE>& v) {
    variante_active = v;
    variantes_refusees = 0;
}

int KOB_CULL1_MATH_NOMBRE_VARIANTES_REFUSEES() { return variantes_refusees; }

// ---- Re-judgement of a way out of an unstable line ----

namespace {

// Sum of the uniform densities on backfill segment K.
double uniform_density(int k) {
    const COM_CH2& loads = com_ch2();
    double q = 0.0;
    for (int u = 1; u <= loads.GLB_CH2_NB_CHA_SEGR(k); ++u)
        if (loads.GLB_CH2_TYPE_SEGR(k, u) == 2) q += loads.GLB_CH2_P1_SEGR(k, u);
    return q;
}

// The uniform piece of segment K that holds density Q: among those of at
// least Q (within TOL), the nearest to it; 0 when none.
int piece_holding(int k, double q, double tol) {
    const COM_CH2& loads = com_ch2();
    int found = 0;
    for (int u = 1; u <= loads.GLB_CH2_NB_CHA_SEGR(k); ++u) {
        if (loads.GLB_CH2_TYPE_SEGR(k, u) != 2 || loads.GLB_CH2_P1_SEGR(k, u) < q - tol) continue;
        if (found == 0 || loads.GLB_CH2_P1_SEGR(k, u) < loads.GLB_CH2_P1_SEGR(k, found)) found = u;
    }
    return found;
}

// Applies V to the engine's input (no run under way); false when it cannot.
bool apply_variante(const KOB_CULL1_VARIANTE& v) {
    COM_PRT1& facing = com_prt1();
    if (v.facteur_pente != 1.0) {
        if (!(v.facteur_pente >= 0.0 && v.facteur_pente < 1.0)) return false;
        COM_RMB2& r = com_rmb2();
        COM_CH2& loads = com_ch2();
        const int n = n_backfill();
        const double tol_x = EPS_GEOM * std::max(1.0, std::abs(r.GLB_RMB2_TAB_X_SEGR(std::max(n, 1))));
        // (X0, Y0) the start of segment K as it was, Y0_NOUVEAU as it is now.
        double x0 = 0.0, y0 = 0.0, y0_nouveau = 0.0;
        bool touche = false;
        for (int k = 1; k <= n; ++k) {
            const double x1 = r.GLB_RMB2_TAB_X_SEGR(k);
            const double y1 = r.GLB_RMB2_TAB_Y_SEGR(k);
            double dy = y1 - y0;
            const bool dedans = x0 >= v.x_pente_debut - tol_x && x1 <= v.x_pente_fin + tol_x;
            if (dedans) {
                dy *= v.facteur_pente;
                touche = true;
            }
            const double y_nouveau = y0_nouveau + dy;
            if (dedans) {
                const double beta = std::atan(dy / (x1 - x0)) * 180.0 / PI;
                for (int u = 1; u <= loads.GLB_CH2_NB_CHA_SEGR(k); ++u) {
                    double& incn = loads.GLB_CH2_INCN_SEGR(k, u);
                    incn += r.GLB_RMB2_TAB_BETA_SEGR(k) - beta;
                    if (std::abs(incn) >= 90.0) return false;
                }
                r.GLB_RMB2_TAB_BETA_SEGR(k) = beta;
                r.GLB_RMB2_TAB_L_SEGR(k) = std::hypot(x1 - x0, dy);
            }
            r.GLB_RMB2_TAB_Y_SEGR(k) = y_nouveau;
            // A surface brought below the water table is not one the engine takes.
            if (r.gamma_prime != -1.0 && y_nouveau <= r.cote_nappe) return false;
            x0 = x1;
            y0 = y1;
            y0_nouveau = y_nouveau;
        }
        if (!touche) return false;
    }
    if (v.facteur_tan_delta != 1.0) {
        for (int i = 1; i <= n_facing(); ++i) {
            if (KOB_PARMNT_MATH_DOS_FICTIF(i)) continue;
            double& delta = facing.GLB_PRT1_DELTA_SEGP(i);
            if (std::abs(delta) > 90.0) return false;
            delta = std::atan(std::tan(rad(delta)) * v.facteur_tan_delta) * 180.0 / PI;
        }
    }
    if (!v.deplacer_bande) return true;

    COM_RMB2& r = com_rmb2();
    COM_CH2& loads = com_ch2();
    const int n = n_backfill();
    if (n < 2) return false;
    // Vertices lie on the engine's input grid, far finer than this.
    const double tol_x = EPS_GEOM * std::max(1.0, std::abs(r.GLB_RMB2_TAB_X_SEGR(n)));
    // K0 the vertex the strip starts at, 0 the facing's top.
    int k0 = std::abs(v.x_debut) <= tol_x ? 0 : -1;
    for (int k = 1; k < n && k0 < 0; ++k)
        if (std::abs(r.GLB_RMB2_TAB_X_SEGR(k) - v.x_debut) <= tol_x) k0 = k;
    if (k0 < 0) return false;
    // The strip's own density, whatever the strips before it carry: moved
    // as the data are, it leaves the stretch it vacates bare of itself only.
    const double apres = uniform_density(k0 + 1);
    const double tol_q = EPS_REL * std::max(1.0, apres);
    // A combination that does not weight the strip has none to move.
    if (apres <= tol_q) return true;
    if (!(v.part_bande > 0.0 && v.part_bande <= 1.0)) return false;
    const double q = apres * v.part_bande;
    const int u0 = piece_holding(k0 + 1, q, tol_q);
    if (u0 == 0) return false;
    // The strip keeps its direction in the wall frame on every segment.
    const double direction = loads.GLB_CH2_INCN_SEGR(k0 + 1, u0) + r.GLB_RMB2_TAB_BETA_SEGR(k0 + 1);

    if (v.x_nouveau <= tol_x) {
        if (k0 == 0) return false;
        for (int k = 1; k <= k0; ++k) {
            int ierr = 0;
            KOB_CHARG_MATH_CREER_SURFACIQUE_UNIFORME(k, q, direction - r.GLB_RMB2_TAB_BETA_SEGR(k), ierr);
            if (ierr != 0) return false;
        }
        return true;
    }
    if (v.x_nouveau <= v.x_debut + tol_x || v.x_nouveau >= r.GLB_RMB2_TAB_X_SEGR(n) - tol_x) return false;
    int m = k0 + 1;
    while (m < n && r.GLB_RMB2_TAB_X_SEGR(m) < v.x_nouveau - tol_x) ++m;
    if (std::abs(r.GLB_RMB2_TAB_X_SEGR(m) - v.x_nouveau) > tol_x) {
        int ierr = 0;
        KOB_REMBLAI_MATH_MODIFICATION_SEGMENT(m, v.x_nouveau, ierr);
        if (ierr == 0) KOB_CHARG_MATH_MODIFICATION_REMBLAI(1, m, 0, m, ierr);
        if (ierr != 0) return false;
    }
    for (int k = k0 + 1; k <= m; ++k) {
        const int u = piece_holding(k, q, tol_q);
        if (u == 0) return false;
        double left = loads.GLB_CH2_P1_SEGR(k, u) - q;
        if (left <= tol_q) left = 0.0;
        loads.GLB_CH2_P1_SEGR(k, u) = left;
        loads.GLB_CH2_P2_SEGR(k, u) = left;
    }
    return true;
}

// Applies V whole or not at all.
bool apply_variante_entiere(const KOB_CULL1_VARIANTE& v) {
    struct input {
        COM_RMB2 backfill;
        COM_PRT1 facing;
        COM_CH2 loads;
    };
    std::unique_ptr<input> kept;
    try {
        kept = std::make_unique<input>(input{com_rmb2(), com_prt1(), com_ch2()});
    } catch (const std::bad_alloc&) {
        return false;
    }
    const family_mark mark = mark_family();
    if (apply_variante(v)) return true;
    restore_family(mark);
    com_rmb2() = kept->backfill;
    com_prt1() = kept->facing;
    com_ch2() = kept->loads;
    return false;
}

// Whether the family holds an unstable line or a failure other than an
// obliquity the interface cannot carry.
bool family_failed() {
    const int code = KOB_ERR_CULLMAN_CODE_ERREUR();
    return (code != 0 && code != ERR_OBLIQUITE) || KOB_ERR_CULLMAN_LIGNE_ENREGISTREE().etat == 1;
}

}  // namespace

bool KOB_CULL1_MATH_TIENT_AVEC(int i, double s, const KOB_CULL1_VARIANTE& v) {
    struct input_and_results {
        COM_RMB2 backfill;
        COM_PRT1 facing;
        COM_CH2 loads;
        COM_CU1 store;
        int high = 0;
    };
    std::unique_ptr<input_and_results> kept;
    try {
        kept = std::make_unique<input_and_results>(
            input_and_results{com_rmb2(), com_prt1(), com_ch2(), com_cu1(), cu1_high_water()});
    } catch (const std::bad_alloc&) {
        return false;
    }
    const family_mark mark = mark_family();
    const bool judged = instability_judged();
    KOB_ERR_CULLMAN_RAZ_ERREUR();
    KOB_ERR_CULLMAN_REMETTRE_LIGNE({});

    bool holds = false;
    if (facing_ok(i) && apply_variante(v)) {
        KOB_CULL1_MATH_INITIAL();
        int ierr = 0;
        calcul_poussee_ensemble(ierr);
        holds = ierr == 0 && !family_failed();
        // The point itself, wherever it lies between the grid's points.
        const COM_PRT1& facing = com_prt1();
        const int n_i = facing.GLB_PRT1_NB_PAS_SEGP(i);
        const double l_i = facing.GLB_PRT1_L_SEGP(i);
        if (holds && n_i > 0 && s > DECALAGE && s <= l_i) {
            const int j = std::clamp(static_cast<int>(std::ceil(s * n_i / l_i)), 1, n_i);
            double thrust = 0.0, bound = SANS_BORNE;
            compute_point(i, j, s, false, thrust, bound, ierr);
            holds = ierr == 0 && !family_failed();
        }
    }

    com_rmb2() = kept->backfill;
    com_prt1() = kept->facing;
    com_ch2() = kept->loads;
    com_cu1() = kept->store;
    cu1_high_water() = kept->high;
    restore_family(mark);
    instability_judged() = judged;
    return holds;
}

// ---- Data layer ----

namespace {

// Checks facing segment I and point J (FIRST <= J <= n_i) through the
// facing's data layer.
bool valid_point(int i, int j, int first, int& ierr) {
    int n_i = 0;
    KOB_PARMNT_GEOM_LECTURE_NOMBRE_PAS_SEGMENT(i, n_i, ierr);
    if (ierr != 0) return false;
    if (j < first || j > n_i) {
        echec(ERR_INDICE_PAS, ierr);
        return false;
    }
    return true;
}

// User segment spanning internal backfill segment K, with the distance from
// its start to the start of K; 0 when none does.
int user_segment_of(int k, double& offset, int& ierr) {
    double xs = 0, ys = 0, xe = 0, ye = 0;
    KOB_REMBLAI_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(k, xs, ys, xe, ye, ierr);
    if (ierr != 0) return 0;
    int m = 0;
    KOB_REMBLAI_GEOM_LECTURE_NOMBRE_SEGMENT(m);
    for (int g = 1; g <= m; ++g) {
        double gx1 = 0, gy1 = 0, gx2 = 0, gy2 = 0;
        KOB_REMBLAI_GEOM_LECTURE_EXTREMITE_SEGMENT(g, gx1, gy1, gx2, gy2, ierr);
        if (ierr != 0) return 0;
        if (gx1 <= xs && gx2 >= xe) {
            offset = std::hypot(xs - gx1, ys - gy1);
            return g;
        }
    }
    return 0;
}

}  // namespace

void KOB_CULL1_GEOM_INITIAL() { KOB_CULL1_MATH_INITIAL(); }

void KOB_CULL1_GEOM_CALCUL_POUSSEE_ENSEMBLE_POINT_PAREMENT(int& ierr) {
    ierr = 0;
    KOB_CULL1_MATH_CALCUL_POUSSEE_ENSEMBLE_POINT_PAREMENT(ierr);
}

void KOB_CULL1_GEOM_LECTURE_CARTESIEN_POUSSEE_POINT_PAREMENT(int i, int j, double& p, double& x, double& y,
                                                            int& ierr) {
    ierr = 0;
    KOB_CULL1_MATH_LECTURE_CARTESIEN_POUSSEE_POINT_PAREMENT(i, j, p, x, y, ierr);
}

void KOB_CULL1_GEOM_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(int i, int j, double& p, int& g, double& t,
                                                          int& ierr) {
    ierr = 0;
    double thrust = 0.0, abscissa = 0.0, offset = 0.0;
    int k = 0;
    KOB_CULLM_MATH_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(i, j, thrust, k, abscissa, ierr);
    if (ierr != 0) return;
    int user = 0;
    if (thrust > 0.0 && k != 0) {
        user = user_segment_of(k, offset, ierr);
        if (ierr != 0) return;
    }
    p = thrust;
    g = user;
    t = user == 0 ? 0.0 : abscissa + offset;
}

void KOB_CULL1_GEOM_LECTURE_POUSSEE_GLOBALE_PAREMENT(int m, double& ex, double& ey, int& ierr) {
    ierr = 0;
    int nb_segp = 0;
    KOB_PARMNT_GEOM_LECTURE_NOMBRE_SEGMENT(nb_segp);
    if (m < 1 || m > nb_segp) return echec(ERR_NUM_SEGP, ierr);
    KOB_CULL1_MATH_LECTURE_POUSSEE_GLOBALE_PAREMENT(m, ex, ey, ierr);
}

void KOB_CULL1_GEOM_LECTURE_PRESSION_MOYENNE_POINT_PAREMENT(int i, int j, double& p, int& ierr) {
    if (!valid_point(i, j, 1, ierr)) return;
    KOB_CULL1_MATH_LECTURE_PRESSION_MOYENNE_POINT_PAREMENT(i, j, p, ierr);
}

void KOB_CULL1_GEOM_LECTURE_PRESSION_LOCALE_POINT_PAREMENT(int i, int j, double& p, int& ierr) {
    if (!valid_point(i, j, 0, ierr)) return;
    KOB_CULL1_MATH_LECTURE_PRESSION_LOCALE_POINT_PAREMENT(i, j, p, ierr);
}

void KOB_CULL1_RESET_ETAT() {
    KOB_CULL1_MATH_CREER_VARIANTE(std::nullopt);
    cullman::clear_run_reuse();
    KOB_CULL3_FORGET_POLES();
    KOB_CULL1_MATH_INITIAL();
    KOB_CULL1_MATH_INITIAL_CALCUL_SISMIQUE();
}

}  // namespace kob
