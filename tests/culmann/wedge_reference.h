// Independent reference of the Culmann tests: the soil wedge of a slip line
// from a facing point to a backfill point, held by the thrust that its force
// polygon gives, built from the same data as the engine.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "culmann_fixture.h"

namespace culmann_test {

using point = std::pair<double, double>;
inline constexpr double deg = std::numbers::pi / 180.0;

struct load_def {
    int segment;
    int type;  // 1 line, 2 uniform, 3 trapezoidal
    double p1;
    double p2;
    double incn;
};

struct water_def {
    double level;
    double gamma_prime;
    double gamma_w;
    int i_eau;
    int i_situation;
};

struct wedge_case {
    std::string name;
    std::vector<point> facing;  // end vertices, from the top down
    std::vector<double> delta;  // thrust obliquity of each facing segment
    std::vector<point> backfill;
    double phi;
    double c;
    double gamma;
    double gamma_d;
    double kh = 0.0;
    double kv = 0.0;
    std::optional<water_def> water{};
    std::vector<load_def> loads{};
    std::vector<std::pair<int, double>> known_thrusts{};  // facing segment above, its thrust
    int p = 1;
    double s = 0.0;
    int j = 1;
    std::vector<double> ts{};
};

inline point operator-(point a, point b) { return {a.first - b.first, a.second - b.second}; }
inline double norm(point a) { return std::hypot(a.first, a.second); }
inline point along(double angle) { return {std::cos(angle), std::sin(angle)}; }

// Builds the engine's backfill, facing, loads and stored thrusts.
inline void build(const wedge_case& w) {
    for (const auto& [x, y] : w.backfill) {
        int ierr = -1;
        kob::KOB_REMBLAI_MATH_CREER_CARTESIEN_SEGMENT(x, y, ierr);
        ASSERT_EQ(ierr, 0);
    }
    for (const auto& [x, y] : w.facing) {
        int ierr = -1;
        kob::KOB_PARMNT_MATH_CREER_CARTESIEN_SEGMENT(x, y, ierr);
        ASSERT_EQ(ierr, 0);
    }
    for (std::size_t i = 0; i < w.facing.size(); ++i) {
        int ierr = -1;
        kob::KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(static_cast<int>(i) + 1, w.delta[i], ierr);
        ASSERT_EQ(ierr, 0);
        kob::KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(static_cast<int>(i) + 1, 2, ierr);
        ASSERT_EQ(ierr, 0);
    }
    ASSERT_EQ(culmann_test::set_nature(w.phi, w.c, w.gamma, w.gamma_d), 0);
    kob::KOB_REMBLAI_MATH_CREER_EFFET_SISMIQUE(w.kh, w.kv, 0.0, 1.0);
    if (w.water) {
        int ierr = -1;
        kob::KOB_REMBLAI_MATH_CREER_NATURE_EAU(w.water->gamma_w, w.water->i_eau, w.water->i_situation, ierr);
        ASSERT_EQ(ierr, 0);
        kob::KOB_REMBLAI_MATH_CREER_ZONE_HYDROSTATIQUE(w.water->level, w.water->gamma_prime, 1, ierr);
        ASSERT_EQ(ierr, 0);
    }
    for (const load_def& l : w.loads) {
        int ierr = -1;
        if (l.type == 1) kob::KOB_CHARG_MATH_CREER_COUTEAU(l.segment, l.p1, l.incn, ierr);
        if (l.type == 2) kob::KOB_CHARG_MATH_CREER_SURFACIQUE_UNIFORME(l.segment, l.p1, l.incn, ierr);
        if (l.type == 3) kob::KOB_CHARG_MATH_CREER_SURFACIQUE_TRAPEZOIDALE(l.segment, l.p1, l.p2, l.incn, ierr);
        ASSERT_EQ(ierr, 0);
    }
    for (const auto& [m, thrust] : w.known_thrusts) {
        int ierr = -1;
        kob::KOB_CULL1_MATH_STOCKER_POUSSEE(m, 2, thrust, 1, 0.5, ierr);
        ASSERT_EQ(ierr, 0);
    }
}

// Shoelace area of a closed polygon (counter-clockwise positive).
inline double area(const std::vector<point>& poly) {
    double a = 0.0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const point& u = poly[i];
        const point& v = poly[(i + 1) % poly.size()];
        a += u.first * v.second - v.first * u.second;
    }
    return 0.5 * a;
}

// The part of a polygon at or below the level Z.
inline std::vector<point> clip_below(const std::vector<point>& poly, double z) {
    std::vector<point> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const point& u = poly[i];
        const point& v = poly[(i + 1) % poly.size()];
        const bool u_in = u.second <= z;
        const bool v_in = v.second <= z;
        if (u_in) out.push_back(u);
        if (u_in != v_in) {
            const double f = (z - u.second) / (v.second - u.second);
            out.push_back({u.first + f * (v.first - u.first), z});
        }
    }
    return out;
}

// The independent wedge: geometry of the case, the known forces, and the
// thrust that holds the wedge from its force polygon.
struct wedge {
    const wedge_case& w;
    point a{};       // facing point
    point v{};       // start vertex of the backfill segment
    double beta = 0; // slope of the segment (rad)
    double mu = 0;   // direction of the thrust on the facing (rad)
    int n = 0;

    explicit wedge(const wedge_case& wc) : w(wc), n(static_cast<int>(wc.backfill.size())) {
        point top{0, 0};
        for (int m = 1; m < w.p; ++m) top = w.facing[static_cast<std::size_t>(m - 1)];
        const point bottom = w.facing[static_cast<std::size_t>(w.p - 1)];
        const point d = bottom - top;
        a = {top.first + w.s * d.first / norm(d), top.second + w.s * d.second / norm(d)};
        v = w.j == 1 ? point{0, 0} : w.backfill[static_cast<std::size_t>(w.j - 2)];
        beta = slope(std::min(w.j, n));
        mu = std::atan2(d.first, -d.second) + w.delta[static_cast<std::size_t>(w.p - 1)] * deg;
    }

    point vertex(int k) const { return k == 0 ? point{0, 0} : w.backfill[static_cast<std::size_t>(k - 1)]; }
    double slope(int k) const {
        const point d = vertex(k) - vertex(k - 1);
        return std::atan2(d.second, d.first);
    }
    double length(int k) const { return norm(vertex(k) - vertex(k - 1)); }
    point end(double t) const { return {v.first + t * std::cos(beta), v.second + t * std::sin(beta)}; }
    double r_n() const { return norm(v - a); }
    double omega_n() const { return std::atan2(v.second - a.second, v.first - a.first) / deg; }
    int point_type() const { return w.water && a.second < w.water->level ? 1 : 0; }

    // The wedge: down the facing to A, up the slip line to B, back along
    // the backfill to the top.
    std::vector<point> polygon(std::optional<double> t) const {
        std::vector<point> poly{{0, 0}};
        for (int m = 1; m < w.p; ++m) poly.push_back(w.facing[static_cast<std::size_t>(m - 1)]);
        poly.push_back(a);
        if (t) poly.push_back(end(*t));
        for (int k = w.j - 1; k >= 1; --k) poly.push_back(vertex(k));
        return poly;
    }

    // Weight and inertia of the wedge, loads on its surface, known thrusts.
    point known_force(double t) const {
        const std::vector<point> poly = polygon(t);
        const double total = area(poly);
        double below = 0.0;
        double gamma_h = 0.0;
        double gamma_prime = 0.0;
        if (point_type() == 1) {
            below = area(clip_below(poly, w.water->level));
            gamma_prime = w.water->gamma_prime;
            gamma_h = w.water->i_situation == 1 ? gamma_prime
                      : w.water->i_eau == 1    ? gamma_prime + w.water->gamma_w
                                               : w.gamma_d;
        }
        const double above = total - below;
        point f{-w.kh * (w.gamma * above + gamma_h * below), -(1 + w.kv) * (w.gamma * above + gamma_prime * below)};
        for (const load_def& l : w.loads) {
            double force = 0.0;
            const double len = length(l.segment);
            const double whole = l.type == 1 ? l.p1 : l.type == 2 ? l.p1 * len : 0.5 * (l.p1 + l.p2) * len;
            if (l.segment < w.j) {
                force = whole;
            } else if (l.segment == w.j) {
                force = l.type == 1 ? l.p1 : l.type == 2 ? l.p1 * t : l.p1 * t + (l.p2 - l.p1) * t * t / (2 * len);
            } else {
                continue;
            }
            // Beyond the last segment its loads go on with their end densities.
            if (w.j == n + 1 && l.segment == n) force += l.type == 2 ? l.p1 * t : l.type == 3 ? l.p2 * t : 0.0;
            const double dir = slope(l.segment) + l.incn * deg;
            f.first += force * std::sin(dir);
            f.second -= force * std::cos(dir);
        }
        for (const auto& [m, thrust] : w.known_thrusts) {
            const point top = m == 1 ? point{0, 0} : w.facing[static_cast<std::size_t>(m - 2)];
            const point d = w.facing[static_cast<std::size_t>(m - 1)] - top;
            const double dir = std::atan2(d.first, -d.second) + w.delta[static_cast<std::size_t>(m - 1)] * deg;
            f.first += thrust * std::cos(dir);
            f.second += thrust * std::sin(dir);
        }
        return f;
    }

    // Thrust P along mu and normal force N on AB (positive in compression)
    // that balance the known force and the shear N tan(phi) + c |AB| along
    // AB (sense +1 when the wedge slides down the slip line, -1 the other way).
    point solve(double t, double sense) const {
        const point ab = end(t) - a;
        const double l = norm(ab);
        const point u{ab.first / l, ab.second / l};
        const point normal{-u.second, u.first};
        const double tan_phi = std::tan(w.phi * deg);
        const point e = along(mu);
        const point r{normal.first + sense * tan_phi * u.first, normal.second + sense * tan_phi * u.second};
        const point f = known_force(t);
        const point rhs{-(f.first + sense * w.c * l * u.first), -(f.second + sense * w.c * l * u.second)};
        const double det = e.first * r.second - e.second * r.first;
        return {(rhs.first * r.second - rhs.second * r.first) / det, (e.first * rhs.second - e.second * rhs.first) / det};
    }
    double thrust(double t, double sense) const { return solve(t, sense).first; }
};
// Largest thrust and smallest bound over the slip lines from point S of the
// first facing segment of BASE, each backfill segment swept in N_SWEEP
// steps, the last one carried on. CLUSTERED: the steps grow as the cube of
// their rank, to resolve the lines of a point millimetres deep that end
// near a segment's start.
inline std::pair<double, double> sweep(const wedge_case& base, double s, int n_sweep = 20000,
                                       bool clustered = false) {
    const int N_SWEEP = n_sweep;
    double thrust = 0.0, bound = 1e300;
    const int n = static_cast<int>(base.backfill.size());
    for (int j = 1; j <= n + 1; ++j) {
        wedge_case w = base;
        w.p = 1;
        w.s = s;
        w.j = j;
        const wedge g(w);
        const double len = j <= n ? g.length(j) : 10.0 * (norm(base.facing[0]) + norm(base.backfill.back()));
        const point along_bound = along(g.mu - base.phi * deg);
        for (int m = j == 1 ? 1 : 0; m <= N_SWEEP; ++m) {
            const double f = static_cast<double>(m) / N_SWEEP;
            const double t = len * (clustered ? f * f * f : f);
            // A line passing above a vertex nearer the wall leaves the soil.
            const point ab = g.end(t) - g.a;
            bool in_soil = true;
            for (int k = 1; k < j; ++k) {
                const point av = g.vertex(k) - g.a;
                in_soil = in_soil && ab.first * av.second - ab.second * av.first >= -1e-12 * norm(ab) * norm(av);
            }
            if (!in_soil) continue;
            const point up = g.solve(t, 1.0);
            if (up.second >= 0.0) thrust = std::max(thrust, up.first);
            if (ab.first * along_bound.first + ab.second * along_bound.second > 0.0)
                bound = std::min(bound, std::abs(g.thrust(t, -1.0)));
        }
    }
    return {thrust, bound};
}

}  // namespace culmann_test
