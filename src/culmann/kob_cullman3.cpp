#include "kob_cullman3.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "error_family.h"
#include "kob_cullman_cache.h"
#include "kob_cullman_interne.h"
#include "kob_cullman_math.h"

namespace kob {

using namespace cullman_detail;

namespace {

inline constexpr int ERR_PARALLELES = 2200402;
inline constexpr int ERR_REMBLAI_INSTABLE = 2200407;

// Set when a pole's study reads the facing; the study of a pole that never
// does depends on the backfill and its loads only.
bool facing_read = false;

int n_backfill() { return com_rmb2().GLB_RMB2_NB_SEGR; }
int n_facing() { return com_prt1().GLB_PRT1_NB_SEGP; }
bool segment_ok(int k) { return k >= 1 && k <= n_backfill(); }
bool vertex_ok(int v) { return v >= 1 && v <= n_backfill() + 1; }
double length(int k) { return com_rmb2().GLB_RMB2_TAB_L_SEGR(k); }
double slope(int k) { return com_rmb2().GLB_RMB2_TAB_BETA_SEGR(k); }
double rad(double deg) { return deg * PI / 180.0; }

double& at(KOB_CULL1_TAB_SOMMETS& tab, int e) { return tab[static_cast<std::size_t>(e - 1)]; }
double at(const KOB_CULL1_TAB_SOMMETS& tab, int e) { return tab[static_cast<std::size_t>(e - 1)]; }

void backfill_xy(int k, double t, double& x, double& y) {
    int err = 0;
    KOB_REMBLAI_MATH_COORDONNEE_POINT_SEGMENT(k, t, x, y, err);
}

// Vertex V (1..n_r + 1) as a point of a finite segment.
void vertex_point(int v, int& j, double& t) {
    const int n = n_backfill();
    j = v <= n ? v : n;
    t = v <= n ? 0.0 : length(n);
}

double angle(double xa, double ya, double xb, double yb) {
    const double dx = xb - xa;
    const double dy = yb - ya;
    if (std::abs(dx) <= EPS_GEOM) return yb <= ya ? -90.0 : 90.0;
    const double w = std::atan(dy / dx) * 180.0 / PI;
    if (dx > 0.0) return w;
    return ya - yb > EPS_GEOM ? w - 180.0 : w + 180.0;
}

// Coefficients of the product of two polynomials of degree at most 1 and 2.
using poly = std::array<double, 4>;
// Written out: each coefficient is summed from zero, p[0] first, as the
// double loop over i and j summed it.
poly times(const poly& p, const poly& q) {
    return {0.0 + p[0] * q[0],
            0.0 + p[0] * q[1] + p[1] * q[0],
            0.0 + p[0] * q[2] + p[1] * q[1] + p[2] * q[0],
            0.0 + p[0] * q[3] + p[1] * q[2] + p[2] * q[1] + p[3] * q[0]};
}

// Rounding of the coordinates, relative to the largest of them, that a
// wedge's area and its slip line's direction carry: some thousand times the
// rounding of a double, far below any gap the data can make.
inline constexpr double COORDINATE_ROUNDING = 1e-12;

// Size of the forces the wedge of the pair carries, times its slip line, at
// abscissa T: its weight and inertia, the loads and the cohesion. A sliding
// indicator is compared with it, not with its own terms: a driving force of
// 1e-7 of the wedge's forces moves nothing. The wedge's own forces, not
// those of a wedge as deep as its line is long: a thin wedge under a strip
// is driven by the strip, and its verdict must not hang on how far the
// surface runs. Two doubts are added: a wedge of no area (a level surface,
// a line along the surface) has for area and for its line's direction the
// rounding of the coordinates; and a line the geometric checks keep a hair
// above the surface, within their tolerance on the directions, bounds a
// wedge of air, whose weight, pulling up, is no force of the soil.
struct pair_scale {
    double r = 0.0;         // the slip line to the target segment's start
    double weight = 0.0;    // per unit area
    double area0 = 0.0;     // the wedge's area up to the target segment
    double area1 = 0.0;     // its growth per m along the target segment
    double loads = 0.0;     // standing on whole segments
    double loads_t1 = 0.0;  // of the target segment, per m and per m2
    double loads_t2 = 0.0;
    double c = 0.0;
    double coordinates = 0.0;   // the largest coordinate of the backfill
    double summed_loads = 0.0;  // the loads summed from the wall, whose difference gives LOADS

    double area(double t) const { return area0 + area1 * std::abs(t); }
    double forces(double t) const {
        const double l = r + std::abs(t);
        return weight * std::abs(area(t)) + loads + loads_t1 * std::abs(t) + loads_t2 * t * t + c * l;
    }
    double at(double t) const { return forces(t) * (r + std::abs(t)); }
    double eps(double t) const {
        const double l = r + std::abs(t);
        const double rounding = COORDINATE_ROUNDING * coordinates;
        const double air = weight * std::max(0.0, -area(t));
        return EPS_GEOM * at(t) + air * l + rounding * (weight * l * l + forces(t)) +
               COORDINATE_ROUNDING * summed_loads * l;
    }
};

// Lowers the degree while the leading term is negligible over the length L
// of the slip line to the target segment's end, at abscissa T there.
int degree(const poly& p, const pair_scale& scale, double t) {
    const double l = scale.r + t;
    int d = 3;
    while (d > 0 && term_within(p[static_cast<std::size_t>(d)], l, d, scale.eps(t))) --d;
    return d;
}

double value(int deg, const poly& p, double t, int& ierr) {
    double y = 0.0;
    KOB_CULLM_MATH_IMAGE_POLYNOME(0, deg, p, t, y, ierr);
    return y;
}

// Instability between a root of P in [A, B) and the next root or the end.
bool unstable_between_roots(int deg, const poly& p, double a, double b, const pair_scale& scale, double& t_star,
                            int& ierr) {
    int nb = 0;
    std::array<double, 3> roots{};
    KOB_CULLM_MATH_RACINE_POLYNOME(deg, p, nb, roots, ierr);
    if (ierr != 0) return false;
    for (int i = 0; i < nb; ++i) {
        const double ti = roots[static_cast<std::size_t>(i)];
        if (!(b == -1.0 || ti - b < -EPS_GEOM) || ti - a < -EPS_GEOM) continue;
        t_star = ti;
        double u = b == -1.0 ? ti + 1.0 : b - EPS_GEOM;
        for (int j = 0; j < nb; ++j) {
            const double tj = roots[static_cast<std::size_t>(j)];
            if (tj - ti > EPS_GEOM && tj - u < -EPS_GEOM) u = tj;
        }
        const double t_mid = 0.5 * (ti + u);
        const double mid = value(deg, p, t_mid, ierr);
        if (ierr != 0) return false;
        if (mid > scale.eps(t_mid)) return true;
    }
    return false;
}

}  // namespace

void KOB_CULL3_MATH_OMEGA_REMBLAI_REMBLAI(int j1, double t1, int j2, double t2, double& omega, int& ierr) {
    if (!segment_ok(j1) || !segment_ok(j2)) return echec(ERR_NUM_SEGR, ierr);
    double xa = 0, ya = 0, xb = 0, yb = 0;
    backfill_xy(j1, t1, xa, ya);
    backfill_xy(j2, t2, xb, yb);
    omega = angle(xa, ya, xb, yb);
}

void KOB_CULL3_MATH_DISTANCE_POINT_REMBLAI_REMBLAI(int j1, double t1, int j2, double t2, double& distance,
                                                   int& ierr) {
    if (!segment_ok(j1) || !segment_ok(j2)) return echec(ERR_NUM_SEGR, ierr);
    double xa = 0, ya = 0, xb = 0, yb = 0;
    backfill_xy(j1, t1, xa, ya);
    backfill_xy(j2, t2, xb, yb);
    distance = std::hypot(xb - xa, yb - ya);
}

void KOB_CULL3_MATH_OMEGA_REMBLAI_PAREMENT(int j, double t, int i, double s, double& omega, int& ierr) {
    if (i < 1 || i > n_facing()) return echec(ERR_NUM_SEGP, ierr);
    if (!segment_ok(j)) return echec(ERR_NUM_SEGR, ierr);
    double xa = 0, ya = 0, xb = 0, yb = 0;
    backfill_xy(j, t, xa, ya);
    int err = 0;
    KOB_PARMNT_MATH_COORDONNEE_POINT_CURVILIGNE_SEGMENT(i, s, xb, yb, err);
    omega = angle(xa, ya, xb, yb);
}

void KOB_CULL3_MATH_DISTANCE_POINT_REMBLAI_PAREMENT(int j, double t, int i, double s, double& distance,
                                                    int& ierr) {
    if (i < 1 || i > n_facing()) return echec(ERR_NUM_SEGP, ierr);
    if (!segment_ok(j)) return echec(ERR_NUM_SEGR, ierr);
    KOB_CULLM_MATH_DISTANCE_POINT_PAREMENT_REMBLAI(i, s, j, t, distance, ierr);
}

void KOB_CULL3_MATH_INTERSECTION_DROITE_REMBLAI_REMBLAI(int j, double t, double theta, int k, double& abscisse,
                                                        int& ierr) {
    if (!segment_ok(j) || !segment_ok(k)) return echec(ERR_NUM_SEGR, ierr);
    const double beta = slope(k);
    // Directions 180 degrees apart are parallel lines too.
    const double gap = std::abs(theta - beta);
    if (gap <= EPS_GEOM || std::abs(gap - 180.0) <= EPS_GEOM)
        return echec(ERR_PARALLELES, ierr, segment_remblai_nomme(k));
    double x0 = 0, y0 = 0, xp = 0, yp = 0;
    backfill_xy(k, 0.0, x0, y0);
    backfill_xy(j, t, xp, yp);
    const double tb = std::tan(rad(beta));
    const double tt = std::tan(rad(theta));
    double x = 0, y = 0;
    if (std::abs(std::cos(rad(beta))) <= EPS_GEOM) {
        x = x0;
        y = yp + (x - xp) * tt;
    } else if (std::abs(std::cos(rad(theta))) <= EPS_GEOM) {
        x = xp;
        y = y0 + (x - x0) * tb;
    } else {
        x = (yp - y0 - xp * tt + x0 * tb) / (tb - tt);
        y = yp + (x - xp) * tt;
    }
    abscisse = std::hypot(x - x0, y - y0);
    if (x - x0 < -EPS_GEOM) abscisse = -abscisse;
}

void KOB_CULL3_MATH_CALCUL_SURFACE_REMBLAI_REMBLAI(int v, int k, double& surface, int& ierr) {
    if (!vertex_ok(v) || !vertex_ok(k)) return echec(ERR_NUM_SEGR, ierr);
    const int n = n_backfill();
    auto vertex = [&](int m, double& x, double& y) {
        if (m <= n) backfill_xy(m, 0.0, x, y);
        else backfill_xy(n, length(n), x, y);
    };
    // Each vertex once: the end of a term is the start of the next. The
    // stability study asks for V and K = V + 1, V + 2, ... in turn, within one
    // run: the sum up to the last K goes on, its terms added in the same order.
    static struct {
        int run = 0, v = 0, k = 0;
        double sum = 0.0, x = 0.0, y = 0.0;
    } partial;
    const int run = frozen_run();
    double sum = 0.0;
    double x1 = 0, y1 = 0;
    int m = std::min(v, k);
    if (run != 0 && k > v && partial.run == run && partial.v == v && partial.k <= k) {
        m = partial.k;
        sum = partial.sum;
        x1 = partial.x;
        y1 = partial.y;
    } else {
        vertex(m, x1, y1);
    }
    for (; m < std::max(v, k); ++m) {
        double x2 = 0, y2 = 0;
        vertex(m + 1, x2, y2);
        if (std::abs(x1 - x2) > EPS_GEOM) sum += (x2 - x1) * (y1 + y2) / 2.0;
        x1 = x2;
        y1 = y2;
    }
    if (run != 0 && k > v) partial = {.run = run, .v = v, .k = k, .sum = sum, .x = x1, .y = y1};
    double xv = 0, yv = 0, xk = 0, yk = 0;
    vertex(v, xv, yv);
    vertex(k, xk, yk);
    surface = sum - std::abs(xk - xv) * (yv + yk) / 2.0;
}

namespace {

// The sliding polynomials of the pair and the scale they are judged by.
void sliding_polynomials(int v, double r, double omega, int k, int& deg1, KOB_CULL3_TAB_POLY& p1, int& deg2,
                         KOB_CULL3_TAB_POLY& p2, pair_scale& scale, int& ierr) {
    const int n = n_backfill();
    double phi = 0, c = 0, gamma = 0, gamma_d = 0;
    KOB_REMBLAI_MATH_LECTURE_NATURE(phi, c, gamma, gamma_d, ierr);
    if (ierr != 0) return;
    double kh = 0, kv = 0, ag = 0, s = 0;
    KOB_REMBLAI_MATH_LECTURE_EFFET_SISMIQUE(kh, kv, ag, s);
    const double beta = rad(slope(std::min(k, n)));
    const double w = rad(omega);
    const double sigma = k >= v ? 1.0 : -1.0;

    double a0 = 0.0;
    KOB_CULL3_MATH_CALCUL_SURFACE_REMBLAI_REMBLAI(v, k, a0, ierr);
    if (ierr != 0) return;
    const double a1 = sigma * 0.5 * r * std::sin(w - beta);

    // Loads standing on the wedge's surface, the target segment's as a
    // function of t; on the infinite segment the last segment's continue.
    auto resultant = [&](int j, double& fx, double& fy) {
        fx = fy = 0.0;
        if (j >= 1) KOB_CHARG_MATH_CALCUL_RESULTANTE(j, fx, fy, ierr);
    };
    double fxk = 0, fyk = 0, fxv = 0, fyv = 0;
    resultant(k - 1, fxk, fyk);
    if (ierr != 0) return;
    resultant(v - 1, fxv, fyv);
    if (ierr != 0) return;
    double ax = 0, bx = 0, cx = 0, ay = 0, by = 0, cy = 0;
    polynome_charges(k, ax, bx, cx, ay, by, cy, ierr);
    if (ierr != 0) return;

    const poly fx{-kh * gamma * a0 + sigma * (fxk - fxv) + sigma * cx, -kh * gamma * a1 + sigma * bx, sigma * ax,
                  0.0};
    const poly fy{-(1.0 + kv) * gamma * a0 + sigma * (fyk - fyv) + sigma * cy,
                  -(1.0 + kv) * gamma * a1 + sigma * by, sigma * ay, 0.0};
    const sin_cos trig_beta = sin_cos_of(beta);
    const poly dx{r * std::cos(w), trig_beta.c, 0.0, 0.0};
    const poly dy{r * std::sin(w), trig_beta.s, 0.0, 0.0};
    const sin_cos trig_phi = sin_cos_of(rad(phi));
    const double cph = trig_phi.c;
    const double sph = trig_phi.s;
    const double cc = c * cph;
    const poly d2{r * r, 2.0 * r * std::cos(w - beta), 1.0, 0.0};
    const poly fxdx = times(fx, dx);
    const poly fxdy = times(fx, dy);
    const poly fydx = times(fy, dx);
    const poly fydy = times(fy, dy);
    for (std::size_t i = 0; i < 4; ++i) {
        // F . rot(-phi) d and F . rot(+phi) d.
        const double minus = fxdx[i] * cph + fxdy[i] * sph - fydx[i] * sph + fydy[i] * cph;
        const double plus = fxdx[i] * cph - fxdy[i] * sph + fydx[i] * sph + fydy[i] * cph;
        p1[i] = -sigma * minus - cc * d2[i];
        p2[i] = sigma * plus - cc * d2[i];
    }
    double coordinates = 0.0;
    for (int m = 1; m <= n; ++m)
        coordinates = std::max({coordinates, std::abs(com_rmb2().GLB_RMB2_TAB_X_SEGR(m)),
                                std::abs(com_rmb2().GLB_RMB2_TAB_Y_SEGR(m))});
    scale = {.r = r,
             .weight = gamma * (1.0 + std::abs(kv) + std::abs(kh)),
             .area0 = a0,
             .area1 = a1,
             .loads = std::abs(fxk - fxv) + std::abs(fyk - fyv) + std::abs(cx) + std::abs(cy),
             .loads_t1 = std::abs(bx) + std::abs(by),
             .loads_t2 = std::abs(ax) + std::abs(ay),
             .c = c,
             .coordinates = coordinates,
             .summed_loads = std::abs(fxk) + std::abs(fyk) + std::abs(fxv) + std::abs(fyv)};
    deg1 = degree(p1, scale, length(std::min(k, n)));
    deg2 = degree(p2, scale, length(std::min(k, n)));
}

}  // namespace

void KOB_CULL3_MATH_DETERMINATION_POLYNOME_REMBLAI(int v, double r, double omega, int k, int& deg1,
                                                   KOB_CULL3_TAB_POLY& p1, int& deg2, KOB_CULL3_TAB_POLY& p2,
                                                   int& ierr) {
    if (!vertex_ok(v) || !vertex_ok(k)) return echec(ERR_NUM_SEGR, ierr);
    pair_scale scale;
    sliding_polynomials(v, r, omega, k, deg1, p1, deg2, p2, scale, ierr);
}

void KOB_CULL3_MATH_ETUDE_STABILITE(int v, double r, double omega, int k, double a, double b, int& instable,
                                    double& t_star, int& ierr) {
    if (!vertex_ok(v) || !vertex_ok(k)) return echec(ERR_NUM_SEGR, ierr);
    instable = 0;
    int deg1 = 0, deg2 = 0;
    poly p1{}, p2{};
    pair_scale scale;
    sliding_polynomials(v, r, omega, k, deg1, p1, deg2, p2, scale, ierr);
    if (ierr != 0) return;
    const double v1 = value(deg1, p1, a, ierr);
    const double v2 = value(deg2, p2, a, ierr);
    if (ierr != 0) return;
    if (v1 > scale.eps(a) || v2 > scale.eps(a)) {
        instable = 1;
        t_star = a;
        return;
    }
    if (unstable_between_roots(deg1, p1, a, b, scale, t_star, ierr) ||
        (ierr == 0 && unstable_between_roots(deg2, p2, a, b, scale, t_star, ierr)))
        instable = 1;
}

void KOB_CULL3_MATH_CALCUL_RN_OMEGAN_REMBLAI(int v, KOB_CULL1_TAB_SOMMETS& trn, KOB_CULL1_TAB_SOMMETS& tomgn,
                                            int& ierr) {
    if (!vertex_ok(v)) return echec(ERR_NUM_SEGR, ierr);
    trn.fill(0.0);
    tomgn.fill(0.0);
    const int n = n_backfill();
    int jv = 0;
    double tv = 0.0;
    vertex_point(v, jv, tv);
    auto backfill_entry = [&](int e, int j, double t) {
        KOB_CULL3_MATH_DISTANCE_POINT_REMBLAI_REMBLAI(jv, tv, j, t, at(trn, e), ierr);
        KOB_CULL3_MATH_OMEGA_REMBLAI_REMBLAI(jv, tv, j, t, at(tomgn, e), ierr);
    };
    for (int e = 1; e < v; ++e) backfill_entry(e, e, 0.0);
    if (v <= n) {
        at(trn, v) = 0.0;
        at(tomgn, v) = slope(v);
        at(trn, v + 1) = length(v);
        at(tomgn, v + 1) = slope(v);
    } else {
        at(trn, v) = 0.0;
        at(tomgn, v) = slope(n);
    }
    for (int e = v + 2; e <= n; ++e) backfill_entry(e, e, 0.0);
    if (v < n) backfill_entry(n + 1, n, length(n));
    for (int j = 1; j <= n_facing(); ++j) {
        const double lj = com_prt1().GLB_PRT1_L_SEGP(j);
        KOB_CULL3_MATH_DISTANCE_POINT_REMBLAI_PAREMENT(jv, tv, j, lj, at(trn, n + 1 + j), ierr);
        KOB_CULL3_MATH_OMEGA_REMBLAI_PAREMENT(jv, tv, j, lj, at(tomgn, n + 1 + j), ierr);
    }
}

void KOB_CULL3_MATH_VALIDITE_GEOMETRIQUE_REMBLAI(int v, const KOB_CULL1_TAB_SOMMETS& trn,
                                                const KOB_CULL1_TAB_SOMMETS& tomgn, int& k, double& a,
                                                double& b, int& ierr) {
    const int n = n_backfill();
    if (k < 1 || k > n + 1 || !vertex_ok(v)) return echec(ERR_NUM_SEGR, ierr);
    const int np = n_facing();
    int jv = 0;
    double tv = 0.0;
    vertex_point(v, jv, tv);
    // A limiting ray along the target segment's own line comes from vertices
    // collinear with it within the rounding of their coordinates (pieces a few
    // micrometres long, cut by the ends of loads): it hides nothing of the
    // segment, as in the exact case where no ray is taken; T keeps its value.
    // Else T is where the ray meets SEG, less SHIFT.
    auto cut = [&](double theta, int seg, double& t, double shift = 0.0) {
        const double gap = std::abs(theta - slope(seg));
        if (gap <= EPS_GEOM || std::abs(gap - 180.0) <= EPS_GEOM) return true;
        double at_seg = 0.0;
        KOB_CULL3_MATH_INTERSECTION_DROITE_REMBLAI_REMBLAI(jv, tv, theta, seg, at_seg, ierr);
        if (ierr == 0) t = at_seg - shift;
        return ierr == 0;
    };

    if (k <= n) {
        double omega_a = 0, r_a = 0;
        if (std::abs(a) <= EPS_GEOM) {
            omega_a = at(tomgn, k);
            r_a = at(trn, k);
        } else if (std::abs(a - length(k)) <= EPS_GEOM) {
            omega_a = at(tomgn, k + 1);
            r_a = at(trn, k + 1);
        } else {
            KOB_CULL3_MATH_OMEGA_REMBLAI_REMBLAI(jv, tv, k, a, omega_a, ierr);
            KOB_CULL3_MATH_DISTANCE_POINT_REMBLAI_REMBLAI(jv, tv, k, a, r_a, ierr);
            if (ierr != 0) return;
        }
        double omega_e = at(tomgn, k + 1);
        double r_e = at(trn, k + 1);
        while (true) {
            b = length(k);
            bool next = std::sin(rad(omega_e - slope(k))) <= -EPS_GEOM && k != v - 1 && k != v;
            double theta1 = omega_a;
            if (!next && k < v - 1) {
                // The facing may stand between the pole and a target before it.
                if (omega_a > 0.0) {
                    if (np > 0) facing_read = true;
                    for (int e = n + 2; e <= n + 1 + np; ++e) {
                        const double w = at(tomgn, e);
                        if (w < theta1 - EPS_GEOM && w >= 90.0 &&
                            at(trn, e) * std::sin(rad(w)) - r_a * std::sin(rad(omega_a)) <= EPS_GEOM)
                            theta1 = w;
                    }
                }
            } else if (!next && k > v) {
                for (int e = v + 1; e <= k - 1; ++e)
                    if (at(tomgn, e) < theta1 - EPS_GEOM) theta1 = at(tomgn, e);
            }
            if (!next && omega_a - theta1 > EPS_GEOM) {
                if (theta1 > omega_e) {
                    if (!cut(theta1, k, a)) return;
                } else {
                    next = true;
                }
            }
            if (!next) {
                double theta2 = omega_e;
                if (k < v - 1) {
                    // Angles below 0 count 360 higher: theta2 becomes the largest.
                    for (int e = k + 2; e <= v - 1; ++e) {
                        const double w = at(tomgn, e);
                        if (theta2 > EPS_GEOM) {
                            if (w - theta2 > EPS_GEOM || w < -EPS_GEOM) theta2 = w;
                        } else if (theta2 <= -EPS_GEOM) {
                            if (w - theta2 > EPS_GEOM && w < -EPS_GEOM) theta2 = w;
                        }
                    }
                    if (std::abs(theta2 - omega_e) > EPS_GEOM) {
                        if ((theta2 < -EPS_GEOM && (theta2 > theta1 || theta1 > EPS_GEOM)) ||
                            (theta2 >= EPS_GEOM && theta2 > theta1 && theta1 > EPS_GEOM)) {
                            next = true;
                        } else if (!cut(theta2, k, b)) {
                            return;
                        }
                    }
                } else if (k > v && omega_e < 0.0) {
                    for (int e = n + 2; e <= n + 1 + np; ++e) {
                        const double w = at(tomgn, e);
                        if (w - theta2 > EPS_GEOM && w < EPS_GEOM &&
                            at(trn, e) * std::cos(rad(w)) - r_e * std::cos(rad(omega_e)) < EPS_GEOM)
                            theta2 = w;
                    }
                    if (std::abs(theta2 - omega_e) > EPS_GEOM) {
                        if (theta1 > theta2) {
                            if (!cut(theta2, k, b)) return;
                        } else {
                            next = true;
                        }
                    }
                }
            }
            if (!next) return;
            ++k;
            omega_a = omega_e;
            r_a = r_e;
            a = 0.0;
            if (k == n + 1) break;
            omega_e = at(tomgn, k + 1);
            r_e = at(trn, k + 1);
        }
    }

    // The infinite segment, on the line of segment n beyond its end.
    if (v == n + 1) {
        k = n + 2;
        return;
    }
    KOB_REMBLAI_MATH_LECTURE_LIMITE_INFINIE(b);
    if (v == n) return;
    const double l = length(n);
    const double beta = slope(n);
    double omega_e = beta;
    if (b != -1.0) KOB_CULL3_MATH_OMEGA_REMBLAI_REMBLAI(jv, tv, n, b + l, omega_e, ierr);
    double omega_a = at(tomgn, n + 1);
    double r_a = at(trn, n + 1);
    if (std::abs(a) > EPS_GEOM) {
        KOB_CULL3_MATH_OMEGA_REMBLAI_REMBLAI(jv, tv, n, a + l, omega_a, ierr);
        KOB_CULL3_MATH_DISTANCE_POINT_REMBLAI_REMBLAI(jv, tv, n, a + l, r_a, ierr);
    }
    if (ierr != 0) return;
    if (std::sin(rad(omega_a - beta)) <= -EPS_GEOM) {
        k = n + 2;
        return;
    }
    double theta1 = omega_a;
    for (int e = v + 1; e <= n; ++e)
        if (at(tomgn, e) < theta1 - EPS_GEOM) theta1 = at(tomgn, e);
    if (omega_a - theta1 >= EPS_GEOM) {
        if (theta1 - omega_e > EPS_GEOM) {
            if (!cut(theta1, n, a, l)) return;
        } else {
            k = n + 2;
            return;
        }
    }
    if (omega_e < 0.0) {
        double theta2 = omega_e;
        const double h = r_a * std::sin(rad(omega_a - beta));
        for (int e = n + 2; e <= n + 1 + np; ++e) {
            const double w = at(tomgn, e);
            if (!(w - theta2 > EPS_GEOM && w < EPS_GEOM)) continue;
            const bool above = w >= omega_a && at(trn, e) * std::cos(rad(w)) <= r_a * std::cos(rad(omega_a));
            const bool below = w < omega_a && at(trn, e) * std::sin(rad(w - beta)) - h < -EPS_GEOM;
            if (above || below) theta2 = w;
        }
        if (theta2 - omega_e > EPS_GEOM) {
            if (theta2 > theta1) {
                k = n + 2;
            } else {
                if (!cut(theta2, n, b, l)) return;
            }
        }
    }
}

namespace {

// The unstable line a pole's study found.
struct ligne_instable {
    bool instable = false;
    int pole_seg = 0;
    double pole_t = 0.0;
    int end_seg = 0;
    double end_t = 0.0;
};

void signaler(const ligne_instable& l, int& ierr) {
    echec(ERR_REMBLAI_INSTABLE, ierr);
    KOB_ERR_CULLMAN_SIGNALER_LIGNE_INSTABLE(0, l.pole_seg, l.pole_t, l.end_seg, l.end_t);
}

void etudier_pole(int v, ligne_instable& ligne, int& ierr) {
    ierr = 0;
    if (!vertex_ok(v)) return echec(ERR_NUM_SEGR, ierr);
    const int n = n_backfill();
    KOB_CULL1_TAB_SOMMETS trn{}, tomgn{};
    KOB_CULL3_MATH_CALCUL_RN_OMEGAN_REMBLAI(v, trn, tomgn, ierr);
    if (ierr != 0) return;
    int k = 1;
    double a = 0.0, b = length(1);
    KOB_CULL3_MATH_VALIDITE_GEOMETRIQUE_REMBLAI(v, trn, tomgn, k, a, b, ierr);
    while (ierr == 0 && k <= n + 1) {
        int instable = 0;
        double t_star = 0.0;
        KOB_CULL3_MATH_ETUDE_STABILITE(v, at(trn, k), at(tomgn, k), k, a, b, instable, t_star, ierr);
        if (ierr != 0) return;
        if (instable == 1) {
            ligne = {.instable = true,
                     .pole_seg = v <= n ? v : n,
                     .pole_t = v <= n ? 0.0 : length(n),
                     .end_seg = k <= n ? k : n,
                     .end_t = k <= n ? t_star : t_star + length(n)};
            return signaler(ligne, ierr);
        }
        ++k;
        if (k <= n + 1) {
            a = 0.0;
            KOB_CULL3_MATH_VALIDITE_GEOMETRIQUE_REMBLAI(v, trn, tomgn, k, a, b, ierr);
        }
    }
}

// Outcomes of the poles whose study did not read the facing, for the last
// backfill and loads studied (their bytes): the virtual-back search hands the
// engine one backfill under the facings of its trials that meet the wall, one
// after the other. Used while the engine's runs are reused.
struct poles_du_remblai {
    std::string cle;
    std::vector<std::optional<ligne_instable>> issues;  // by pole, 1 at index 0
};
poles_du_remblai poles_gardes;
int poles_tenus_des = 0;
bool verifier_tenus = false;
KOB_CULL3_POLES_TENUS_COMPTES comptes_tenus;

}  // namespace

void KOB_CULL3_MATH_STABILITE_SEGMENT_REMBLAI(int v, int& ierr) {
    ligne_instable ligne;
    etudier_pole(v, ligne, ierr);
}

void KOB_CULL3_MATH_STABILITE_REMBLAI(int& ierr) {
    ierr = 0;
    const int n_poles = n_backfill() + 1;
    const bool garder = cullman::run_reuse_on();
    if (garder) {
        const std::string_view image = backfill_and_loads_image();
        if (image != poles_gardes.cle) {
            poles_gardes.cle.assign(image);
            poles_gardes.issues.assign(static_cast<std::size_t>(n_poles), std::nullopt);
        }
    }
    const int derniere_etude = poles_tenus_des > 0 ? std::min(poles_tenus_des - 1, n_poles) : n_poles;
    for (int v = 1; v <= derniere_etude; ++v) {
        const auto u = static_cast<std::size_t>(v - 1);
        if (garder && poles_gardes.issues[u]) {
            if (poles_gardes.issues[u]->instable) return signaler(*poles_gardes.issues[u], ierr);
            continue;
        }
        facing_read = false;
        ligne_instable ligne;
        etudier_pole(v, ligne, ierr);
        if (garder && !facing_read && (ierr == 0 || (ierr == ERR_REMBLAI_INSTABLE && ligne.instable)))
            poles_gardes.issues[u] = ligne;
        if (ierr != 0) return;
    }
    for (int v = derniere_etude + 1; v <= n_poles; ++v) {
        ++comptes_tenus.sautes;
        if (!verifier_tenus) continue;
        ligne_instable ligne;
        int code = 0;
        etudier_pole(v, ligne, code);
        if (code != 0 || ligne.instable) ++comptes_tenus.desaccords;
    }
}

void KOB_CULL3_VERIFIER_POLES_TENUS(bool on) {
    verifier_tenus = on;
    comptes_tenus = {};
}

KOB_CULL3_POLES_TENUS_COMPTES KOB_CULL3_POLES_TENUS_COMPTES_ACTUELS() { return comptes_tenus; }

void KOB_CULL3_POLES_TENUS_DES(int premier) { poles_tenus_des = std::max(premier, 0); }

void KOB_CULL3_FORGET_POLES() {
    poles_tenus_des = 0;
    poles_gardes.cle.clear();
    poles_gardes.issues.clear();
}

std::string cullman_detail::segment_remblai_nomme(int k) {
    double x0 = 0, y0 = 0, xa = 0, ya = 0, xb = 0, yb = 0;
    backfill_xy(1, 0.0, x0, y0);
    backfill_xy(k, 0.0, xa, ya);
    backfill_xy(k, length(k), xb, yb);
    // Four decimals: the data give lengths to 0.1 mm, the shortest piece resolved.
    char texte[128];
    std::snprintf(texte, sizeof texte, "segment %d : x = %.4f -> %.4f m, L = ", k, xa - x0, xb - x0);
    return texte + refusal_figure(xb - xa) + " m";
}

}  // namespace kob
