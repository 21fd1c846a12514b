#include "kob_cullman_math.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "kob_cullman_interne.h"
#include "kob_parmnt_seg.h"

namespace kob {

using namespace cullman_detail;

void KOB_CULLM_MATH_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(int i, int k, double& p, int& numero_segr,
                                                         double& abscisse, int& ierr) {
    ierr = 0;
    int n_i = 0;
    KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(i, n_i, ierr);
    if (ierr != 0) return;
    if (k < 0 || k > n_i) return echec(ERR_INDICE_PAS, ierr);
    if (k == 0 && i == 1) {
        p = 0.0;
        numero_segr = 0;
        abscisse = 0.0;
        return;
    }
    // Point 0 of a lower segment shares its place with the last point of the
    // segment above.
    int at = places_avant_segment(i, ierr);
    if (ierr != 0) return;
    if (k > 0) at += k + 1;
    if (at > cullman::NB_PTS_MAX) return echec(ERR_NB_PAS, ierr);
    const COM_CU1& store = com_cu1();
    const double thrust = store.GLB_CU1_POUSSEE(at);
    // Any thrust found has its line, however small (a point 1e-4 m deep).
    const bool has_line = thrust > 0.0;
    numero_segr = has_line ? store.GLB_CU1_NUM_SEGR(at) : 0;
    abscisse = has_line ? store.GLB_CU1_ABSC_C(at) : 0.0;
    // The thrust of a segment between its top and its top is zero.
    p = k == 0 ? 0.0 : thrust;
}

namespace {

// Inverse hyperbolic sine and cosine of the closed-form cubic.
double DASH(double x) { return std::log(x + std::sqrt(std::abs(x * x + 1.0))); }
double DACH(double x) { return std::log(x + std::sqrt(std::abs(x * x - 1.0))); }

inline constexpr int ERR_DEGRE = 2200404;
inline constexpr int ERR_TYPE_POINT = 2200405;

bool valid_type(int type_point) { return type_point == 0 || type_point == 1; }

// Coefficients a polynomial of degree DEGRE takes, its linear factor included.
std::size_t needed(int type_point, int degre) {
    return static_cast<std::size_t>(degre + (type_point == 1 ? 3 : 1));
}

int nb_facing_segments() { return com_prt1().GLB_PRT1_NB_SEGP; }
int nb_backfill_segments() { return com_rmb2().GLB_RMB2_NB_SEGR; }

// Start vertex of backfill segment J (1..n + 1): the end of segment J - 1,
// the origin for J = 1.
void start_vertex(int j, double& x, double& y) {
    const COM_RMB2& b = com_rmb2();
    x = j == 1 ? 0.0 : b.GLB_RMB2_TAB_X_SEGR(j - 1);
    y = j == 1 ? 0.0 : b.GLB_RMB2_TAB_Y_SEGR(j - 1);
}

// Integral of x dy from LO to HI along the line x = m y + h.
double integral_x_dy(double m, double h, double lo, double hi) {
    return 0.5 * m * (hi * hi - lo * lo) + h * (hi - lo);
}

// Lowers DEG, down to 0, while its term is negligible beside the whole
// polynomial, each power taken at LENGTH (a length of the wedge).
int reduced_degree(std::span<const double> coef, int deg, double length) {
    const double scale = polynomial_scale(0, deg, coef, 0.0, length);
    while (deg > 0 && term_within(coef[static_cast<std::size_t>(deg)], length, deg, EPS_REL * scale)) --deg;
    return deg;
}

// Wet array: polynomial of degree DEG, then gs, hs right after the last kept
// coefficient, the rest cleared.
template <std::size_t N>
int reduce_wet(std::array<double, N>& coef, int deg, double gs, double hs, double length) {
    deg = reduced_degree(coef, deg, length);
    for (auto k = static_cast<std::size_t>(deg + 1); k < N; ++k) coef[k] = 0.0;
    coef[static_cast<std::size_t>(deg + 1)] = gs;
    coef[static_cast<std::size_t>(deg + 2)] = hs;
    return deg;
}

// Coefficients of one cubic in t, from the constant term on.
using cubic = std::array<double, 4>;

// Sines and cosines of the fixed angles of a wedge on one facing segment and
// one backfill segment: the friction angle PHI, the segment's slope BETA and
// the thrust's direction MU (radians). Every point and slip line of a run
// asks for the same few sets.
struct wedge_angles {
    sin_cos phi;
    sin_cos mu;
    double bc1 = 0.0, bc2 = 0.0;  // cos(beta - phi), cos(beta + phi)
    double bs1 = 0.0, bs2 = 0.0;  // sin(phi - beta), sin(phi + beta)
    double dc1 = 0.0, dc2 = 0.0;  // cos(beta - (mu + phi)), cos(beta - (mu - phi))
};

// The set of (PHI, BETA, MU), kept by the angles' exact bits: its doubles are
// those sin_cos_of gives for each angle.
const wedge_angles& angles_of(double phi, double beta, double mu) {
    struct entry {
        std::array<std::uint64_t, 3> key{};
        bool used = false;
        wedge_angles v;
    };
    static std::array<entry, 64> table{};
    const std::array<std::uint64_t, 3> key = {std::bit_cast<std::uint64_t>(phi), std::bit_cast<std::uint64_t>(beta),
                                              std::bit_cast<std::uint64_t>(mu)};
    const std::uint64_t h = key[0] * 3 + key[1] * 5 + key[2] * 7;
    entry& e = table[static_cast<std::size_t>((h ^ (h >> 21) ^ (h >> 43)) % 64)];
    if (!e.used || e.key != key) {
        e.key = key;
        e.used = true;
        e.v = {
            .phi = sin_cos_of(phi),
            .mu = sin_cos_of(mu),
            .bc1 = sin_cos_of(beta - phi).c,
            .bc2 = sin_cos_of(beta + phi).c,
            .bs1 = sin_cos_of(phi - beta).s,
            .bs2 = sin_cos_of(phi + beta).s,
            .dc1 = sin_cos_of(beta - (mu + phi)).c,
            .dc2 = sin_cos_of(beta - (mu - phi)).c,
        };
    }
    return e.v;
}

}  // namespace

namespace cullman_detail {

sin_cos sin_cos_of(double a) {
    // A few angles recur in a run: a small table keyed by the angle's bits.
    struct entry {
        std::uint64_t bits = 0;
        bool used = false;
        sin_cos v;
    };
    static std::array<entry, 64> table{};
    const auto bits = std::bit_cast<std::uint64_t>(a);
    entry& e = table[static_cast<std::size_t>((bits ^ (bits >> 21) ^ (bits >> 43)) % 64)];
    if (!e.used || e.bits != bits) e = {.bits = bits, .used = true, .v = {.s = std::sin(a), .c = std::cos(a)}};
    return e.v;
}

void polynome_charges(int j, double& ax, double& bx, double& cx, double& ay, double& by, double& cy,
                      int& ierr) {
    const int n = nb_backfill_segments();
    if (j != n + 1 || n == 0) return KOB_CHARG_MATH_CALCUL_POLYNOME(j, ax, bx, cx, ay, by, cy, ierr);
    int nb = 0;
    KOB_CHARG_TAB_TYPES types{};
    KOB_CHARG_TAB_VALEURS p1{}, p2{}, incn{};
    KOB_CHARG_MATH_LECTURE_SEGMENT_REMBLAI(n, nb, types, p1, p2, incn, ierr);
    if (ierr != 0) return;
    double l = 0, beta = 0;
    KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(n, l, beta, ierr);
    if (ierr != 0) return;
    double sum_x = 0.0;
    double sum_y = 0.0;
    for (std::size_t k = 0; k < static_cast<std::size_t>(nb); ++k) {
        // The density the load has at the end of segment n goes on.
        double density = 0.0;
        switch (types[k]) {
            case 2: density = p1[k]; break;
            case 3: density = p2[k]; break;
            default: continue;
        }
        const double a = (beta + incn[k]) * PI / 180.0;
        sum_x += density * std::sin(a);
        sum_y -= density * std::cos(a);
    }
    ax = 0.0;
    bx = sum_x;
    cx = 0.0;
    ay = 0.0;
    by = sum_y;
    cy = 0.0;
}

}  // namespace cullman_detail

void KOB_CULLM_MATH_CALCUL_SURFACE_PAREMENT_REMBLAI(int p, double s, int j, double& surf1, double& surf2,
                                                    int& ierr) {
    if (p < 1 || p > nb_facing_segments()) return echec(ERR_NUM_SEGP, ierr);
    const int n = nb_backfill_segments();
    if (j < 1 || j > n + 1) return echec(ERR_NUM_SEGR, ierr);
    if (ierr != 0) {
        surf1 = 0.0;
        surf2 = 0.0;
        return;
    }
    int err = 0;
    double xa = 0, ya = 0;
    KOB_PARMNT_MATH_COORDONNEE_POINT_CURVILIGNE_SEGMENT(p, s, xa, ya, err);
    if (err != 0) return void(ierr = err);
    double xv = 0, yv = 0;
    start_vertex(j, xv, yv);

    const double y_min = std::min(ya, yv);
    const double y_max = std::max(ya, yv);
    const double level = com_rmb2().cote_nappe;
    const double zc = std::clamp(level == 1e33 ? y_min : level, y_min, y_max);

    // The boundary runs down the facing, from A to V, and back along the
    // backfill; the area is the integral of x dy along it, split at zc.
    double above = 0.0;
    double below = 0.0;
    const double rise = std::abs(yv - ya);
    if (rise > EPS_GEOM) {
        // Dividing by |yv - ya| makes both integrals follow A to V.
        const double m = (xv - xa) / rise;
        const double h = (xa * yv - xv * ya) / rise;
        above = integral_x_dy(m, h, zc, y_max) - xv * yv;
        below = integral_x_dy(m, h, y_min, zc);
    } else {
        above = -xv * yv;
    }
    // Facing segments 1..p, checked above, read in place.
    const COM_PRT1& facing = com_prt1();
    for (int m = p; m >= 1; --m) {
        const double x1 = m == 1 ? 0.0 : facing.GLB_PRT1_X_SEGP(m - 1);
        const double y1 = m == 1 ? 0.0 : facing.GLB_PRT1_Y_SEGP(m - 1);
        double x2 = facing.GLB_PRT1_X_SEGP(m);
        double y2 = facing.GLB_PRT1_Y_SEGP(m);
        if (m == p) {
            x2 = xa;
            y2 = ya;
        }
        if (std::abs(y1 - y2) <= EPS_GEOM) continue;
        const double slope = (x1 - x2) / (y1 - y2);
        const double h = x1 - slope * y1;
        if (y1 - zc > EPS_GEOM) {
            if (zc - y2 > EPS_GEOM) {
                above -= integral_x_dy(slope, h, zc, y1);
                below -= integral_x_dy(slope, h, y2, zc);
            } else {
                above -= integral_x_dy(slope, h, y2, y1);
            }
        } else {
            below -= integral_x_dy(slope, h, y2, y1);
        }
    }
    // The backfill lies above the water table: it adds to the upper part only.
    const COM_RMB2& backfill = com_rmb2();
    double x1 = 0.0, y1 = 0.0;
    for (int k = 1; k < j; ++k) {
        const double x2 = backfill.GLB_RMB2_TAB_X_SEGR(k);
        const double y2 = backfill.GLB_RMB2_TAB_Y_SEGR(k);
        if (std::abs(x1 - x2) > EPS_GEOM) above += 0.5 * (x2 - x1) * (y1 + y2);
        x1 = x2;
        y1 = y2;
    }
    surf1 = above;
    surf2 = below;
}

void KOB_CULLM_MATH_DISTANCE_POINT_PAREMENT_REMBLAI(int p, double s, int j, double t, double& distance,
                                                    int& ierr) {
    if (p < 1 || p > nb_facing_segments()) return echec(ERR_NUM_SEGP, ierr);
    if (j < 1 || j > nb_backfill_segments()) return echec(ERR_NUM_SEGR, ierr);
    if (ierr != 0) {
        distance = 0.0;
        return;
    }
    int err = 0;
    double xa = 0, ya = 0, xb = 0, yb = 0;
    KOB_PARMNT_MATH_COORDONNEE_POINT_CURVILIGNE_SEGMENT(p, s, xa, ya, err);
    if (err == 0) KOB_REMBLAI_MATH_COORDONNEE_POINT_SEGMENT(j, t, xb, yb, err);
    if (err != 0) return void(ierr = err);
    distance = std::hypot(xb - xa, yb - ya);
}

void KOB_CULLM_MATH_DETERMINATION_POLYNOME_PAREMENT(int p, double s, int type_point, double r_n, double omega_n,
                                                    int j, int& deg1, KOB_CULLM_TAB_PRF& prf1,
                                                    KOB_CULLM_TAB_PD& pd1, int& deg2, KOB_CULLM_TAB_PRF& prf2,
                                                    KOB_CULLM_TAB_PD& pd2, int& degz, KOB_CULLM_TAB_PZONE& pzone,
                                                    int& ierr) {
    if (p < 1 || p > nb_facing_segments()) return echec(ERR_NUM_SEGP, ierr);
    const int n = nb_backfill_segments();
    if (j < 1 || j > n + 1) return echec(ERR_NUM_SEGR, ierr);
    if (!valid_type(type_point)) return echec(ERR_TYPE_POINT, ierr);

    int err = 0;
    double l_j = 0, beta_deg = 0;
    KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(std::min(j, n), l_j, beta_deg, err);
    if (err != 0) return void(ierr = err);
    double phi_deg = 0, c = 0, gamma = 0, gamma_d = 0;
    KOB_REMBLAI_MATH_LECTURE_NATURE(phi_deg, c, gamma, gamma_d, err);
    if (err != 0) return void(ierr = err);
    double kh = 0, kv = 0, ag = 0, sol = 0;
    KOB_REMBLAI_MATH_LECTURE_EFFET_SISMIQUE(kh, kv, ag, sol);
    double level = 0, gamma_prime = 0;
    int water_zone = 0;
    KOB_REMBLAI_MATH_LECTURE_ZONE_HYDROSTATIQUE(level, gamma_prime, water_zone);
    double gamma_w = 0;
    int i_eau = 0, i_situation = 0;
    KOB_REMBLAI_MATH_LECTURE_NATURE_EAU(gamma_w, i_eau, i_situation);
    if (ierr != 0) return;

    const double phi = phi_deg * DEG_RAD;
    const double omega = omega_n * DEG_RAD;
    const double beta = beta_deg * DEG_RAD;
    const sin_cos trig_phi = sin_cos_of(phi);
    const double cos_phi = trig_phi.c;
    const double sin_phi = trig_phi.s;

    // Thrusts already found on the facing segments above act on the wedge.
    double sfcmu = 0, sfsmu = 0, sfrc1 = 0, sfc1 = 0, sfrc2 = 0, sfc2 = 0;
    for (int m = 1; m < p; ++m) {
        int steps = 0;
        KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(m, steps, err);
        double delp = 0, l_m = 0, incv = 0;
        if (err == 0) KOB_PARMNT_MATH_LECTURE_OBLIQUITE_POUSSEE(m, delp, err);
        if (err == 0) KOB_PARMNT_MATH_LECTURE_POLAIRE_SEGMENT(m, l_m, incv, err);
        double thrust = 0, abscissa = 0;
        int segment = 0;
        if (err == 0) KOB_CULLM_MATH_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(m, steps, thrust, segment, abscissa, err);
        if (err != 0) return void(ierr = err);
        const double mu_m = (incv + delp) * DEG_RAD;
        const wedge_angles& above = angles_of(phi, beta, mu_m);
        sfcmu += thrust * above.mu.c;
        sfsmu += thrust * above.mu.s;
        sfrc1 += thrust * r_n * std::cos(omega - (mu_m + phi));
        sfc1 += thrust * above.dc1;
        sfrc2 += thrust * r_n * std::cos(omega - (mu_m - phi));
        sfc2 += thrust * above.dc2;
    }

    double delp = 0, l_p = 0, incv = 0;
    KOB_PARMNT_MATH_LECTURE_OBLIQUITE_POUSSEE(p, delp, err);
    if (err == 0) KOB_PARMNT_MATH_LECTURE_POLAIRE_SEGMENT(p, l_p, incv, err);
    if (err != 0) return void(ierr = err);
    const double mu = (incv + delp) * DEG_RAD;
    const double psi1 = mu + phi;
    const double psi2 = mu - phi;

    const double ac1 = r_n * std::cos(omega - phi);
    const double ac2 = r_n * std::cos(omega + phi);
    const double as1 = r_n * std::sin(omega - phi);
    const double as2 = r_n * std::sin(omega + phi);
    // Angles of the segment, the soil and the facing: the same at every point.
    const wedge_angles& fixed = angles_of(phi, beta, mu);
    const double bc1 = fixed.bc1;
    const double bc2 = fixed.bc2;
    const double bs1 = fixed.bs1;
    const double bs2 = fixed.bs2;
    const double cc1 = r_n * std::cos(omega - psi1);
    const double cc2 = r_n * std::cos(omega - psi2);
    const double dc1 = fixed.dc1;
    const double dc2 = fixed.dc2;
    const sin_cos trig_mu = fixed.mu;
    const double ec = r_n * std::cos(omega - beta);
    // es t is the area swept between AV and AB(t).
    const double es = 0.5 * r_n * std::sin(omega - beta);

    double surf1 = 0, surf2 = 0;
    KOB_CULLM_MATH_CALCUL_SURFACE_PAREMENT_REMBLAI(p, s, j, surf1, surf2, err);
    if (err != 0) return void(ierr = err);
    const double gamma_h = i_situation == 1 ? gamma_prime : (i_eau == 1 ? gamma_prime + gamma_w : gamma_d);
    const bool wet = type_point == 1;
    double x0 = -kh * gamma * surf1;
    double y0 = -(1.0 + kv) * gamma * surf1;
    if (wet) {
        x0 += -kh * gamma_h * surf2;
        y0 += -(1.0 + kv) * gamma_prime * surf2;
    }

    double fx = 0, fy = 0;
    if (j > 1) KOB_CHARG_MATH_CALCUL_RESULTANTE(j - 1, fx, fy, err);
    if (err != 0) return void(ierr = err);
    double ax = 0, bx = 0, cx = 0, ay = 0, by = 0, cy = 0;
    polynome_charges(j, ax, bx, cx, ay, by, cy, err);
    if (err != 0) return void(ierr = err);
    x0 += fx + cx;
    y0 += fy + cy;
    const double kx = kh * gamma * es - bx;
    const double ky = (1.0 + kv) * gamma * es - by;

    const double cohesion = c * cos_phi;
    const cubic q1 = {
        -(sfrc1 + x0 * ac1 + y0 * as1 + cohesion * r_n * r_n),
        -sfc1 - x0 * bc1 + y0 * bs1 + kx * ac1 + ky * as1 - 2.0 * cohesion * ec,
        kx * bc1 - ky * bs1 - ax * ac1 - ay * as1 - cohesion,
        ay * bs1 - ax * bc1,
    };
    const cubic q2 = {
        sfrc2 + x0 * ac2 + y0 * as2 - cohesion * r_n * r_n,
        sfc2 + x0 * bc2 + y0 * bs2 - kx * ac2 - ky * as2 - 2.0 * cohesion * ec,
        -kx * bc2 - ky * bs2 + ax * ac2 + ay * as2 - cohesion,
        ax * bc2 + ay * bs2,
    };
    const std::array<double, 3> qz = {
        0.5 * c * (cc1 + cc2) + sin_phi * ((x0 + sfcmu) * trig_mu.s - (y0 + sfsmu) * trig_mu.c),
        0.5 * c * (dc1 + dc2) + sin_phi * (ky * trig_mu.c - kx * trig_mu.s),
        sin_phi * (ax * trig_mu.s - ay * trig_mu.c),
    };

    KOB_CULLM_TAB_PRF num1{}, num2{};
    KOB_CULLM_TAB_PZONE zone{};
    // The wedge's size: the slip line to the segment's start and the segment.
    const double length = r_n + l_j;
    int d1 = 0, d2 = 0, dz = 0;
    if (!wet) {
        std::copy(q1.begin(), q1.end(), num1.begin());
        std::copy(q2.begin(), q2.end(), num2.begin());
        std::copy(qz.begin(), qz.end(), zone.begin());
        d1 = reduced_degree(num1, 3, length);
        d2 = reduced_degree(num2, 3, length);
        dz = reduced_degree(zone, 2, length);
    } else {
        // The part of the swept triangle under the water table, of area
        // fs t / (gs + hs t), weighs with the unit weights under water.
        const double gs = r_n * std::sin(omega);
        const double hs = sin_cos_of(beta).s;
        double xv = 0, yv = 0, xa = 0, ya = 0;
        start_vertex(j, xv, yv);
        KOB_PARMNT_MATH_COORDONNEE_POINT_CURVILIGNE_SEGMENT(p, s, xa, ya, err);
        if (err != 0) return void(ierr = err);
        const double r_w = std::abs(yv - ya) > EPS_GEOM ? r_n * (level - ya) / (yv - ya) : r_n;
        const double fs = 0.5 * r_w * r_w * std::sin(omega) * std::sin(omega - beta);
        const double gx = kh * (gamma_h - gamma);
        const double gy = (1.0 + kv) * (gamma_prime - gamma);
        // q (gs + hs t), then the terms of the part under water.
        const auto times_factor = [&](const auto& q, auto& out) {
            for (std::size_t k = 0; k < q.size(); ++k) {
                out[k] += q[k] * gs;
                out[k + 1] += q[k] * hs;
            }
        };
        times_factor(q1, num1);
        times_factor(q2, num2);
        times_factor(qz, zone);
        num1[1] += fs * (gx * ac1 + gy * as1);
        num1[2] += fs * (gx * bc1 - gy * bs1);
        num2[1] -= fs * (gx * ac2 + gy * as2);
        num2[2] -= fs * (gx * bc2 + gy * bs2);
        zone[1] += sin_phi * fs * (gy * trig_mu.c - gx * trig_mu.s);
        d1 = reduce_wet(num1, 4, gs, hs, length);
        d2 = reduce_wet(num2, 4, gs, hs, length);
        dz = reduce_wet(zone, 3, gs, hs, length);
    }
    deg1 = d1;
    prf1 = num1;
    pd1 = {cc1, dc1};
    deg2 = d2;
    prf2 = num2;
    pd2 = {cc2, dc2};
    degz = dz;
    pzone = zone;
}

void KOB_CULLM_MATH_IMAGE_POLYNOME(int type_point, int degre, std::span<const double> coef, double t,
                                   double& valeur, int& ierr) {
    if (!valid_type(type_point)) return echec(ERR_TYPE_POINT, ierr);
    if (degre < 0 || degre > 4 || coef.size() < needed(type_point, degre)) return echec(ERR_DEGRE, ierr);
    if (ierr != 0) return;
    valeur = polynomial_value(type_point, degre, coef, t);
}

void KOB_CULLM_MATH_RACINE_POLYNOME(int degre, std::span<const double> coef, int& nb_racines,
                                    std::span<double, 3> racines, int& ierr) {
    nb_racines = 0;
    if (degre < 0 || degre > 3 || coef.size() < needed(0, degre)) return echec(ERR_DEGRE, ierr);
    if (ierr != 0) return;
    const double a = coef[0];
    const double b = degre >= 1 ? coef[1] : 0.0;
    const double c = degre >= 2 ? coef[2] : 0.0;
    const double d = degre >= 3 ? coef[3] : 0.0;

    if (std::abs(d) >= EPS_GEOM) {
        const double q = (3.0 * d * b - c * c) / (9.0 * d * d);
        const double r = c * c * c / (27.0 * d * d * d) - c * b / (6.0 * d * d) + a / (2.0 * d);
        const double discriminant = q * q * q + r * r;
        const double u = c / (3.0 * d);
        const double rho = r < 0.0 ? -std::sqrt(std::abs(q)) : std::sqrt(std::abs(q));
        const double tau = 2.0 * rho;
        if (q >= -EPS_GEOM) {
            if (std::abs(q) > EPS_GEOM) {
                racines[0] = -tau * std::sinh(DASH(r / (rho * rho * rho)) / 3.0) - u;
                nb_racines = 1;
            } else if (std::abs(r) > EPS_GEOM) {
                racines[0] = -u - (std::abs(r) / r) * std::cbrt(2.0 * std::abs(r));
                nb_racines = 1;
            } else {
                racines[0] = racines[1] = racines[2] = -u;
                nb_racines = 3;
            }
        } else if (discriminant > EPS_GEOM) {
            racines[0] = -u - tau * std::cosh(DACH(r / (rho * rho * rho)) / 3.0);
            nb_racines = 1;
        } else {
            const double theta = std::acos(std::clamp(r / (rho * rho * rho), -1.0, 1.0));
            racines[0] = -u - tau * std::cos(theta / 3.0);
            racines[1] = tau * std::cos((PI - theta) / 3.0) - u;
            racines[2] = tau * std::cos((PI + theta) / 3.0) - u;
            nb_racines = 3;
        }
    } else if (std::abs(c) > EPS_GEOM) {
        const double delta = b * b - 4.0 * c * a;
        if (delta >= -EPS_GEOM) {
            const double root = std::sqrt(std::abs(delta));
            racines[0] = (root - b) / (2.0 * c);
            racines[1] = (-b - root) / (2.0 * c);
            nb_racines = 2;
        }
    } else if (std::abs(b) > EPS_GEOM) {
        racines[0] = -a / b;
        nb_racines = 1;
    }
}

void KOB_CULLM_MATH_LIMITE_INFINIE_FRACTION_POLYNOME(int type_point, int degre, std::span<const double> prf,
                                                     std::span<const double, 2> pd, int& signe, double& limite,
                                                     int& ierr) {
    if (!valid_type(type_point)) return echec(ERR_TYPE_POINT, ierr);
    if (degre < 0 || degre > 4 || prf.size() < needed(type_point, degre)) return echec(ERR_DEGRE, ierr);
    if (ierr != 0) return;
    std::array<double, 3> poly = {pd[0], pd[1], 0.0};
    if (type_point == 1) {
        const double g = prf[static_cast<std::size_t>(degre + 1)];
        const double h = prf[static_cast<std::size_t>(degre + 2)];
        poly = {pd[0] * g, pd[1] * g + pd[0] * h, pd[1] * h};
    }
    const int k = std::abs(poly[2]) > EPS_GEOM ? 2 : (std::abs(poly[1]) > EPS_GEOM ? 1 : 0);
    const double lead = prf[static_cast<std::size_t>(degre)];
    const double ratio = lead / poly[static_cast<std::size_t>(k)];
    if (k < degre) {
        signe = ratio > 0.0 || std::isnan(ratio) ? 1 : -1;
    } else if (k == degre) {
        signe = 0;
        limite = ratio;
    } else {
        signe = 0;
        limite = 0.0;
    }
}

}  // namespace kob
