// Independent checks of a rectangular reinforced-concrete section with one
// steel line near each face, written from the textbook equations and not
// from the section library: the ultimate resistance at a normal force
// (parabola of exponent n then rectangle, the compressed fibre at eps_cu2,
// steel elastic then on its plateau without strain limit) and the cracked
// elastic stresses of service. Steel carries no compression unless asked
// (ultimate state only); in service a shortened line takes its own area out
// of the concrete, as the wall's model does. Units: MN, m, MPa; N is positive in compression, M positive
// when it stretches face 10 (z < 0).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace kob::test_support {

struct rc_section {
    double b = 1.0, e = 0.5;
    double d = 0.05;                   // depth of each line's centre from its face
    double as_10 = 0.0, as_20 = 0.0;   // m2 over the width b
    double es = 200000.0;
    // Steel counted in compression at the ultimate state: a shortened line
    // carries its elastic-plastic stress and takes its place out of the
    // concrete, as the wall's model does.
    bool compressed = false;
};

struct uls_concrete {
    double fcd = 0.0, eps_c2 = 0.002, eps_cu2 = 0.0035, n = 2.0;
};

namespace section_check_detail {

// The two lines seen from the compressed fibre: the stretched one (depth
// e - d) and the other (depth d), for a moment of the sign of m.
inline void lines(const rc_section& s, double m, double& a_far, double& a_near) {
    a_far = m >= 0.0 ? s.as_10 : s.as_20;
    a_near = m >= 0.0 ? s.as_20 : s.as_10;
}

inline double sigma_c(double eps, const uls_concrete& c) {
    if (eps <= 0.0) return 0.0;
    if (eps >= c.eps_c2) return c.fcd;
    return c.fcd * (1.0 - std::pow(1.0 - eps / c.eps_c2, c.n));
}

// Forces (N, M about the centre) of the plane with the compressed fibre at
// eps_cu2 and the neutral axis at depth x.
inline void uls_forces(const rc_section& s, const uls_concrete& c, double fyd, double a_far, double a_near, double x,
                       double& n, double& m) {
    const double depth = std::min(x, s.e);
    // Simpson's rule over the compressed depth, split where the parabola
    // meets the plateau.
    const double y_peak = x * (1.0 - c.eps_c2 / c.eps_cu2);
    n = m = 0.0;
    const auto integrate = [&](double y0, double y1) {
        if (y1 <= y0) return;
        constexpr int k = 200;
        const double h = (y1 - y0) / k;
        for (int i = 0; i <= k; ++i) {
            const double y = y0 + i * h;
            const double w = (i == 0 || i == k) ? 1.0 : (i % 2 ? 4.0 : 2.0);
            const double sigma = sigma_c(c.eps_cu2 * (x - y) / x, c);
            n += w * h / 3.0 * sigma * s.b;
            m += w * h / 3.0 * sigma * s.b * (s.e / 2.0 - y);
        }
    };
    integrate(0.0, std::min(std::max(y_peak, 0.0), depth));
    integrate(std::min(std::max(y_peak, 0.0), depth), depth);
    for (const auto& [a, y] : {std::pair{a_far, s.e - s.d}, std::pair{a_near, s.d}}) {
        const double eps = c.eps_cu2 * (x - y) / x;
        if (eps >= 0.0 && !s.compressed) continue;
        const double sigma =
            eps >= 0.0 ? std::min(s.es * eps, fyd) - sigma_c(eps, c) : std::max(s.es * eps, -fyd);
        n += a * sigma;
        m += a * sigma * (s.e / 2.0 - y);
    }
}

}  // namespace section_check_detail

// The largest moment of the sign of m that the section carries at the
// normal force n (-infinity when no plane reaches n).
inline double uls_resistance(const rc_section& s, const uls_concrete& c, double fyd, double n, double m) {
    using namespace section_check_detail;
    double a_far = 0.0, a_near = 0.0;
    lines(s, m, a_far, a_near);
    double lo = 1e-9 * s.e, hi = 1e3 * s.e, nf = 0.0, mf = 0.0;
    uls_forces(s, c, fyd, a_far, a_near, lo, nf, mf);
    if (nf > n) return -std::numeric_limits<double>::infinity();
    uls_forces(s, c, fyd, a_far, a_near, hi, nf, mf);
    if (nf < n) return -std::numeric_limits<double>::infinity();
    for (int it = 0; it < 200; ++it) {
        const double x = std::sqrt(lo * hi);
        uls_forces(s, c, fyd, a_far, a_near, x, nf, mf);
        (nf < n ? lo : hi) = x;
    }
    uls_forces(s, c, fyd, a_far, a_near, std::sqrt(lo * hi), nf, mf);
    return mf;
}

// Cracked elastic stresses under (n, m): the concrete at the compressed
// fibre and the steel of the stretched line (negative in tension, 0 when
// it is shortened); false when no plane carries the forces.
struct sls_stresses {
    double concrete = 0.0, steel = 0.0;
    bool far_line_stretched = false;
};

inline bool sls_stresses_of(const rc_section& s, double ec, double n, double m, sls_stresses& out) {
    double a_far = 0.0, a_near = 0.0;
    section_check_detail::lines(s, m, a_far, a_near);
    const double mm = std::abs(m);
    // Forces per unit curvature of the plane whose neutral axis lies at
    // depth x: stress E k (x - y).
    const auto unit = [&](double x, double& nu, double& mu) {
        const double t = std::min(x, s.e);
        const double c0 = s.e / 2.0;
        nu = ec * s.b * (x * t - t * t / 2.0);
        mu = ec * s.b * (x * c0 * t - (x + c0) * t * t / 2.0 + t * t * t / 3.0);
        for (const auto& [a, y] : {std::pair{a_far, s.e - s.d}, std::pair{a_near, s.d}}) {
            const double f = x > y ? -ec * a * (x - y) : s.es * a * (x - y);
            nu += f;
            mu += f * (s.e / 2.0 - y);
        }
    };
    if (mm == 0.0 && n == 0.0) {
        out = {};
        return true;
    }
    // The neutral axis where n(x) |m| - m(x) n changes sign with m(x) > 0,
    // scanned from the compressed fibre outwards.
    double prev_x = 0.0, prev_f = 0.0;
    bool have_prev = false, found = false;
    double x_root = 0.0;
    for (int i = 0; i <= 4000 && !found; ++i) {
        const double x = s.e * 1e-6 * std::pow(1e12, i / 4000.0);
        double nu = 0.0, mu = 0.0;
        unit(x, nu, mu);
        const double f = nu * mm - mu * n;
        if (have_prev && mu > 0.0 && (f == 0.0 || (f > 0.0) != (prev_f > 0.0))) {
            double lo = prev_x, hi = x;
            for (int it = 0; it < 200; ++it) {
                const double mid = 0.5 * (lo + hi);
                double nm = 0.0, mmid = 0.0;
                unit(mid, nm, mmid);
                const double fm = nm * mm - mmid * n;
                ((fm > 0.0) == (prev_f > 0.0) ? lo : hi) = mid;
            }
            x_root = 0.5 * (lo + hi);
            found = true;
        }
        prev_x = x;
        prev_f = f;
        have_prev = true;
    }
    if (!found) return false;
    double nu = 0.0, mu = 0.0;
    unit(x_root, nu, mu);
    const double kappa = mm > 0.0 ? mm / mu : n / nu;
    if (!(kappa > 0.0)) return false;
    out.concrete = ec * kappa * x_root;
    const double y_far = s.e - s.d;
    out.far_line_stretched = x_root < y_far;
    out.steel = out.far_line_stretched ? s.es * kappa * (x_root - y_far) : 0.0;
    return true;
}

// The materials of a wall's steel check, in MPa and m.
struct check_materials {
    double fck = 0.0, fyk = 0.0, c = 0.0, phi = 0.0;
    double sigma_s1 = 0.0;  // characteristic steel limit
    double sigma_w = 0.0;   // frequent steel limit
    bool normal_force = false;
};

// Every combination of every section carried by the printed adopted steel
// (cm2/m over a width b), and no designed steel on a face that no
// combination stretches (told by the sign of the moment in pure bending).
// record(uls, j, i) gives the record of combination j (from 1) of section i
// (from 1); to_mn turns its forces into MN and MN.m.
template <class Record>
void expect_records_carried(int n_sls, int n_uls, int n_sections, Record record, const check_materials& mat,
                            double to_mn, const std::string& label) {
    constexpr int cara = 2200, freq = 2210, qperm = 2220, acci = 2240;
    const double ec = 22000.0 * std::pow((mat.fck + 8.0) / 10.0, 0.3) / 3.0;
    const double n_exp = mat.fck <= 50.0 ? 2.0 : std::min(2.0, 1.4 + 23.4 * std::pow((90.0 - mat.fck) / 100.0, 4));
    const double eps_c2 = mat.fck <= 50.0 ? 0.002 : std::max(2.0, 2.0 + 0.085 * std::pow(mat.fck - 50.0, 0.53)) / 1000.0;
    const double eps_cu2 = mat.fck <= 50.0 ? 0.0035 : std::min(3.5, 2.6 + 35.0 * std::pow((90.0 - mat.fck) / 100.0, 4)) / 1000.0;
    for (int i = 1; i <= n_sections; ++i) {
        const bool footing = i == 2 || i == 3;
        const auto& first = n_sls > 0 ? record(false, 1, i) : record(true, 1, i);
        // Face 10 is listed first on the stem, second on the footing.
        const double as10 = footing ? first.AS_AVAL_INF : first.AS_AMONT_SUP;
        const double as20 = footing ? first.AS_AMONT_SUP : first.AS_AVAL_INF;
        const double designed10 = footing ? first.AS_CALCUL_AVAL_INF : first.AS_CALCUL_AMONT_SUP;
        const double designed20 = footing ? first.AS_CALCUL_AMONT_SUP : first.AS_CALCUL_AVAL_INF;
        const double b = first.LARGEUR_SECTION;
        const rc_section s{b, first.EPAISSEUR_SECTION, mat.c + mat.phi / 2.0, as10 * 1e-4 * b, as20 * 1e-4 * b};
        bool stretched10 = false, stretched20 = false;
        for (const bool uls : {false, true}) {
            for (int j = 1; j <= (uls ? n_uls : n_sls); ++j) {
                const auto& r = record(uls, j, i);
                SCOPED_TRACE(label + " section " + std::to_string(i) + (uls ? " ULS " : " SLS ") + std::to_string(j) +
                             " type " + std::to_string(r.TYPE) + " N " + std::to_string(r.EFFORT_CALCUL_N) + " M " +
                             std::to_string(r.EFFORT_CALCUL_M));
                const double n = mat.normal_force ? r.EFFORT_CALCUL_N * to_mn : 0.0;
                const double m = r.EFFORT_CALCUL_M * to_mn;
                if (m > 0.0) stretched10 = true;
                if (m < 0.0) stretched20 = true;
                if (uls) {
                    const bool accidental = r.TYPE == acci;
                    const uls_concrete concrete{mat.fck / (accidental ? 1.2 : 1.5), eps_c2, eps_cu2, n_exp};
                    const double resistance = uls_resistance(s, concrete, mat.fyk / (accidental ? 1.0 : 1.15), n, m);
                    EXPECT_GE(resistance, std::abs(m) * (1.0 - 1e-4));
                } else {
                    sls_stresses st;
                    ASSERT_TRUE(sls_stresses_of(s, ec, n, m, st));
                    const double concrete_limit =
                        r.TYPE == cara ? 0.6 * mat.fck : (r.TYPE == qperm ? 0.45 * mat.fck : 1e30);
                    const double steel_limit = r.TYPE == cara ? mat.sigma_s1 : (r.TYPE == freq ? mat.sigma_w : 1e30);
                    EXPECT_LE(st.concrete, concrete_limit * (1.0 + 1e-4));
                    EXPECT_GE(st.steel, -steel_limit * (1.0 + 1e-4));
                }
            }
        }
        if (!mat.normal_force && !stretched10) {
            EXPECT_EQ(designed10, 0.0) << label << " section " << i;
        }
        if (!mat.normal_force && !stretched20) {
            EXPECT_EQ(designed20, 0.0) << label << " section " << i;
        }
    }
}

// The stresses of both steel lines (MPa, tension positive) of a cracked
// b x h section under (N, M) (MN, m; N positive in compression, M >= 0
// shortening the fibre at depth 0, about mid-depth). A line at depth y
// counts n A when stretched and (n - 1) A when shortened (it takes its
// place out of the concrete). The neutral axis depth x makes the first
// moment of the transformed section about the line of action of N vanish:
//   b [N (x^3/6 - h x^2/4) + M x^2/2] + sum n_i A_i (x - y_i) (N (y_i - h/2) + M) = 0,
// which at N = 0 is the first moment about the neutral axis, a quadratic
// solved in closed form. Then the concrete stress at the fibre is
// (M + (x - h/2) N) x / I about the neutral axis. False when no neutral
// axis lies within the section.
struct two_line_stresses {
    double far = 0.0, near = 0.0;  // lines at depths h - dp and dp
};

inline bool cracked_first_moment(double b, double h, double dp, double a_far, double a_near, double n_ratio, double n,
                          double m, two_line_stresses& out) {
    const double y_far = h - dp, y_near = dp;
    const auto ratio = [&](double x, double y) { return x > y ? n_ratio - 1.0 : n_ratio; };
    double x = 0.0;
    if (n == 0.0) {
        // b x^2 / 2 + B x - C = 0 with B = sum n_i A_i, C = sum n_i A_i y_i;
        // the near line first taken as shortened, stretched if x says so.
        for (const double r_near : {n_ratio - 1.0, n_ratio}) {
            const double bb = n_ratio * a_far + r_near * a_near, cc = n_ratio * a_far * y_far + r_near * a_near * y_near;
            x = (-bb + std::sqrt(bb * bb + 2.0 * b * cc)) / b;
            if ((x > y_near) == (r_near == n_ratio - 1.0)) break;
        }
    } else {
        const auto first_moment = [&](double t) {
            double f = b * (n * (t * t * t / 6.0 - h * t * t / 4.0) + m * t * t / 2.0);
            for (const auto& [a, y] : {std::pair{a_far, y_far}, std::pair{a_near, y_near}})
                f += ratio(t, y) * a * (t - y) * (n * (y - h / 2.0) + m);
            return f;
        };
        double lo = 1e-9 * h, hi = h;
        if (first_moment(lo) * first_moment(hi) > 0.0) return false;
        for (int it = 0; it < 200; ++it) {
            const double mid = 0.5 * (lo + hi);
            ((first_moment(mid) > 0.0) == (first_moment(lo) > 0.0) ? lo : hi) = mid;
        }
        x = 0.5 * (lo + hi);
    }
    if (!(x > 0.0 && x <= h)) return false;
    double inertia = b * x * x * x / 3.0;
    for (const auto& [a, y] : {std::pair{a_far, y_far}, std::pair{a_near, y_near}})
        inertia += ratio(x, y) * a * (x - y) * (x - y);
    const double sigma_c = (m + (x - h / 2.0) * n) * x / inertia;
    out.far = n_ratio * sigma_c * (y_far - x) / x;
    out.near = n_ratio * sigma_c * (y_near - x) / x;
    return true;
}

}  // namespace kob::test_support
