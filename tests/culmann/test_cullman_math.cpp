// Thrust functions of a backfill segment, checked against the force polygon
// of the same soil wedge solved directly, and the wedge geometry.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "culmann_fixture.h"
#include "kob_cullman_interne.h"
#include "wedge_reference.h"

using namespace kob;
using culmann_test::add_backfill;
using culmann_test::add_facing;
using culmann_test::Culmann;
using namespace culmann_test;

namespace {

struct record {
    int deg1 = -1, deg2 = -1, degz = -1;
    KOB_CULLM_TAB_PRF prf1{}, prf2{};
    KOB_CULLM_TAB_PD pd1{}, pd2{};
    KOB_CULLM_TAB_PZONE pzone{};
    int ierr = 0;
};

record build_record(int p, double s, int type, double r_n, double omega_n, int j, int ierr_in = 0) {
    record r;
    r.ierr = ierr_in;
    KOB_CULLM_MATH_DETERMINATION_POLYNOME_PAREMENT(p, s, type, r_n, omega_n, j, r.deg1, r.prf1, r.pd1, r.deg2,
                                                   r.prf2, r.pd2, r.degz, r.pzone, r.ierr);
    return r;
}

double value(int type, int degree, std::span<const double> coef, double t) {
    double v = std::nan("");
    int ierr = 0;
    KOB_CULLM_MATH_IMAGE_POLYNOME(type, degree, coef, t, v, ierr);
    EXPECT_EQ(ierr, 0);
    return v;
}

double p1_of(const record& r, int type, double t) {
    return value(type, r.deg1, r.prf1, t) / value(0, 1, r.pd1, t);
}
double p2_of(const record& r, int type, double t) {
    return -value(type, r.deg2, r.prf2, t) / value(0, 1, r.pd2, t);
}

// Relative agreement, on the scale of the forces of the case below 1.
void expect_relative(double got, double want, double tolerance) {
    EXPECT_NEAR(got, want, tolerance * std::max(1.0, std::abs(want)));
}

const std::vector<wedge_case>& wedge_cases() {
    static const std::vector<wedge_case> cases = {
        {.name = "CoulombSmoothVertical",
         .facing = {{0, -5}},
         .delta = {0},
         .backfill = {{10, 0}},
         .phi = 30, .c = 0, .gamma = 18, .gamma_d = 18,
         .s = 5, .j = 1, .ts = {1, 2, 3.5, 5}},
        {.name = "WallFrictionSlopeInclinedFacing",
         .facing = {{1, -6}},
         .delta = {20},
         .backfill = {{3, 1}, {8, 2}},
         .phi = 32, .c = 0, .gamma = 19, .gamma_d = 17,
         .s = 4, .j = 2, .ts = {0.5, 2.5, 4.9}},
        {.name = "CohesionSeismicAndLoads",
         .facing = {{-0.4, -6}},
         .delta = {-10},
         .backfill = {{2, 0.5}, {5, 0.5}, {9, 1.5}},
         .phi = 28, .c = 6, .gamma = 20, .gamma_d = 18, .kh = 0.12, .kv = -0.06,
         .loads = {{1, 2, 10, 10, 0}, {1, 1, 20, 0, 15}, {2, 3, 5, 15, 10}, {2, 1, 8, 0, -5}},
         .s = 5.5, .j = 2, .ts = {0.2, 1.5, 3}},
        {.name = "KnownThrustAbove",
         .facing = {{0, -3}, {0.5, -7}},
         .delta = {15, 10},
         .backfill = {{1.5, 0.3}, {12, 0.3}},
         .phi = 30, .c = 2, .gamma = 18, .gamma_d = 16,
         .loads = {{1, 2, 12, 12, 0}},
         .known_thrusts = {{1, 30}},
         .p = 2, .s = 2.5, .j = 2, .ts = {0.5, 3, 6}},
        {.name = "InfiniteSegmentLoads",
         .facing = {{0, -6}},
         .delta = {12},
         .backfill = {{2, 0}, {4, 0.5}},
         .phi = 34, .c = 0, .gamma = 18, .gamma_d = 18,
         .loads = {{2, 1, 15, 0, 0}, {2, 2, 10, 10, 5}, {2, 3, 20, 5, -8}, {1, 3, 4, 9, 0}},
         .s = 6, .j = 3, .ts = {0.5, 2, 5}},
        {.name = "WetSeismicTrapezoid",
         .facing = {{0, -8}},
         .delta = {15},
         .backfill = {{3, 1}, {10, 1.5}},
         .phi = 30, .c = 3, .gamma = 20, .gamma_d = 17, .kh = 0.15, .kv = 0.05,
         .water = water_def{-3, 11, 10, 1, 0},
         .loads = {{2, 3, 10, 30, 0}, {1, 2, 5, 5, 0}},
         .s = 7, .j = 2, .ts = {0.5, 3, 6.5}},
        {.name = "WetTwoFacingSegmentsDryWeightUnderWater",
         .facing = {{0.2, -2}, {0.2, -9}},
         .delta = {0, 20},
         .backfill = {{6, -0.5}},
         .phi = 33, .c = 0, .gamma = 19, .gamma_d = 16, .kh = 0.1,
         .water = water_def{-4, 10, 10, 0, 0},
         .known_thrusts = {{1, 12}},
         .p = 2, .s = 5, .j = 1, .ts = {1, 4, 7}},
    };
    return cases;
}

class WedgeCase : public culmann_test::Culmann, public ::testing::WithParamInterface<wedge_case> {};

}  // namespace

// The coefficient tables give the thrust of the force polygon of the same
// wedge, for both senses of sliding; the zone polynomial ties them together.
TEST_P(WedgeCase, ThrustFunctionsMatchTheForcePolygon) {
    const wedge_case& w = GetParam();
    build(w);
    if (HasFatalFailure()) return;
    const wedge geo(w);
    const int type = geo.point_type();
    const record r = build_record(w.p, w.s, type, geo.r_n(), geo.omega_n(), w.j);
    ASSERT_EQ(r.ierr, 0);
    for (double t : w.ts) {
        SCOPED_TRACE(testing::Message() << "t = " << t);
        expect_relative(p1_of(r, type, t), geo.thrust(t, +1), 1e-9);
        expect_relative(p2_of(r, type, t), geo.thrust(t, -1), 1e-9);

        // N1 D2 + N2 D1 = -2 cos(phi) |AB|^2 Z, all numerators divided by
        // the wet factor alike.
        const double n1 = value(type, r.deg1, r.prf1, t);
        const double n2 = value(type, r.deg2, r.prf2, t);
        const double d1 = value(0, 1, r.pd1, t);
        const double d2 = value(0, 1, r.pd2, t);
        const double ab2 = std::pow(norm(geo.end(t) - geo.a), 2);
        const double z = value(type, r.degz, r.pzone, t);
        expect_relative(n1 * d2 + n2 * d1, -2 * std::cos(w.phi * deg) * ab2 * z, 1e-9);
    }
}

// The wedge from A to V: its area is that of the polygon, split at the water
// level when the level lies between A and V.
TEST_P(WedgeCase, AreasOfTheWedgeUpToV) {
    const wedge_case& w = GetParam();
    build(w);
    if (HasFatalFailure()) return;
    const wedge geo(w);
    double surf1 = -1, surf2 = -1;
    int ierr = 0;
    KOB_CULLM_MATH_CALCUL_SURFACE_PAREMENT_REMBLAI(w.p, w.s, w.j, surf1, surf2, ierr);
    ASSERT_EQ(ierr, 0);
    const std::vector<point> poly = geo.polygon(std::nullopt);
    const double below = geo.point_type() == 1 ? area(clip_below(poly, w.water->level)) : 0.0;
    EXPECT_NEAR(surf1 + surf2, area(poly), 1e-12 * std::max(1.0, area(poly)));
    EXPECT_NEAR(surf2, below, 1e-12 * std::max(1.0, area(poly)));
    // A facing that bulges into the backfill makes the wedge up to V negative.
    if (geo.point_type() == 1) {
        EXPECT_NE(surf2, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Culmann, WedgeCase, ::testing::ValuesIn(wedge_cases()),
                         [](const ::testing::TestParamInfo<wedge_case>& info) { return info.param.name; });

// Vertical smooth facing, flat dry backfill, H 5, phi 30, gamma 18: the
// Coulomb wedge, whose maximum 75 = gamma H^2 / 2 (1 - sin phi) / (1 + sin phi).
TEST_F(Culmann, CoulombWedgeOfAVerticalSmoothFacing) {
    ASSERT_EQ(add_backfill({{10, 0}}), 0);
    ASSERT_EQ(add_facing({{0, -5}}), 0);
    int ierr = 0;
    KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(1, 0, ierr);
    ASSERT_EQ(culmann_test::set_nature(30, 0, 18, 18), 0);
    const record r = build_record(1, 5, 0, 5, 90, 1);
    ASSERT_EQ(r.ierr, 0);
    EXPECT_EQ(r.deg1, 2);
    EXPECT_EQ(r.deg2, 2);
    EXPECT_EQ(r.degz, 1);
    EXPECT_NEAR(p1_of(r, 0, 1), 51.2045, 5e-5);
    EXPECT_NEAR(p1_of(r, 0, 2), 70.8194, 5e-5);
    EXPECT_NEAR(p1_of(r, 0, 2.88675), 75.0000, 5e-5);
    EXPECT_NEAR(p2_of(r, 0, 5), 839.711, 5e-4);
    const double phi = 30 * deg;
    for (double t : {0.7, 3.1, 7.5}) {
        const double h = 5;
        expect_relative(p1_of(r, 0, t),
                        18 * h * t * (h * std::cos(phi) - t * std::sin(phi)) / (2 * (h * std::sin(phi) + t * std::cos(phi))),
                        1e-12);
        expect_relative(p2_of(r, 0, t),
                        18 * h * t * (h * std::cos(phi) + t * std::sin(phi)) / (2 * (t * std::cos(phi) - h * std::sin(phi))),
                        1e-12);
    }
}

// The same wall with friction angles changing from one record to the next,
// back to the first: each record is the Coulomb wedge of its own angle, not
// that of the angle before it.
TEST_F(Culmann, CoulombWedgeFollowsTheFrictionAngleFromRecordToRecord) {
    ASSERT_EQ(add_backfill({{10, 0}}), 0);
    ASSERT_EQ(add_facing({{0, -5}}), 0);
    int ierr = 0;
    KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(1, 0, ierr);
    for (double phi_deg : {30.0, 20.0, 35.0, 30.0}) {
        ASSERT_EQ(culmann_test::set_nature(phi_deg, 0, 18, 18), 0);
        const record r = build_record(1, 5, 0, 5, 90, 1);
        ASSERT_EQ(r.ierr, 0);
        const double phi = phi_deg * deg;
        const double h = 5;
        for (double t : {0.7, 3.1}) {
            expect_relative(p1_of(r, 0, t),
                            18 * h * t * (h * std::cos(phi) - t * std::sin(phi)) /
                                (2 * (h * std::sin(phi) + t * std::cos(phi))),
                            1e-12);
            expect_relative(p2_of(r, 0, t),
                            18 * h * t * (h * std::cos(phi) + t * std::sin(phi)) /
                                (2 * (t * std::cos(phi) - h * std::sin(phi))),
                            1e-12);
        }
    }
}

// Wet arrays carry gs = R_n sin(omega_n) and hs = sin(beta) right after their
// last kept coefficient: degree 4 with a trapezoidal load on the segment, 3
// without; the zone polynomial one less.
TEST_F(Culmann, WetArraysPlaceTheirLinearFactorAfterTheKeptDegree) {
    ASSERT_EQ(add_backfill({{3, 1}, {10, 1.5}}), 0);
    ASSERT_EQ(add_facing({{0, -8}}), 0);
    int ierr = 0;
    KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(1, 10, ierr);
    ASSERT_EQ(culmann_test::set_nature(30, 0, 20, 17), 0);
    KOB_REMBLAI_MATH_CREER_ZONE_HYDROSTATIQUE(-3, 11, 1, ierr);
    ASSERT_EQ(ierr, 0);
    const double r_n = std::hypot(3, 8);
    const double omega_n = std::atan2(8, 3) / deg;
    const double gs = r_n * std::sin(omega_n * deg);
    const double hs = std::sin(std::atan2(0.5, 7));

    // Numerators of degree D, zone polynomial of degree D - 1, each followed by gs, hs.
    const auto expect_layout = [&](int d) {
        const record r = build_record(1, 7, 1, r_n, omega_n, 2);
        ASSERT_EQ(r.ierr, 0);
        EXPECT_EQ(r.deg1, d);
        EXPECT_EQ(r.deg2, d);
        EXPECT_EQ(r.degz, d - 1);
        const auto at = [](int k) { return static_cast<std::size_t>(k); };
        for (const KOB_CULLM_TAB_PRF& prf : {r.prf1, r.prf2}) {
            EXPECT_DOUBLE_EQ(prf[at(d + 1)], gs);
            EXPECT_DOUBLE_EQ(prf[at(d + 2)], hs);
        }
        EXPECT_DOUBLE_EQ(r.pzone[at(d)], gs);
        EXPECT_DOUBLE_EQ(r.pzone[at(d + 1)], hs);
    };
    expect_layout(3);
    KOB_CHARG_MATH_CREER_SURFACIQUE_TRAPEZOIDALE(2, 10, 30, 0, ierr);
    ASSERT_EQ(ierr, 0);
    expect_layout(4);
}

// Beyond the last segment its loads go on as densities: a line load is not
// counted again, a uniform load keeps its density, a trapezoidal one its end
// density, with no t^2 term.
TEST_F(Culmann, LoadsOfTheLastSegmentContinueAsDensitiesOnTheInfiniteSegment) {
    ASSERT_EQ(add_backfill({{2, 0}, {2 + std::sqrt(3.0), 1}}), 0);  // last slope 30 degrees
    struct continuation {
        int type;
        double p1, p2, incn;
        double density;  // expected density along the infinite segment
    };
    const continuation cases[] = {
        {1, 15, 0, 0, 0},
        {2, 10, 10, -30, 10},
        {3, 20, 0, 0, 0},
        {3, 4, 12, 15, 12},
    };
    for (const continuation& c : cases) {
        SCOPED_TRACE(testing::Message() << "load type " << c.type << ", " << c.p1 << " to " << c.p2);
        KOB_CHARG_MATH_INITIAL();
        int ierr = 0;
        if (c.type == 1) KOB_CHARG_MATH_CREER_COUTEAU(2, c.p1, c.incn, ierr);
        if (c.type == 2) KOB_CHARG_MATH_CREER_SURFACIQUE_UNIFORME(2, c.p1, c.incn, ierr);
        if (c.type == 3) KOB_CHARG_MATH_CREER_SURFACIQUE_TRAPEZOIDALE(2, c.p1, c.p2, c.incn, ierr);
        ASSERT_EQ(ierr, 0);
        double ax = -1, bx = -1, cx = -1, ay = -1, by = -1, cy = -1;
        cullman_detail::polynome_charges(3, ax, bx, cx, ay, by, cy, ierr);
        ASSERT_EQ(ierr, 0);
        const double a = (30 + c.incn) * deg;
        EXPECT_EQ(ax, 0.0);
        EXPECT_EQ(ay, 0.0);
        EXPECT_EQ(cx, 0.0);
        EXPECT_EQ(cy, 0.0);
        EXPECT_NEAR(bx, c.density * std::sin(a), 1e-12);
        EXPECT_NEAR(by, -c.density * std::cos(a), 1e-12);

        // The last finite segment keeps the polynomial of its own loads.
        std::array<double, 6> own{}, same{};
        cullman_detail::polynome_charges(2, own[0], own[1], own[2], own[3], own[4], own[5], ierr);
        ASSERT_EQ(ierr, 0);
        KOB_CHARG_MATH_CALCUL_POLYNOME(2, same[0], same[1], same[2], same[3], same[4], same[5], ierr);
        ASSERT_EQ(ierr, 0);
        EXPECT_EQ(own, same);
    }
    int ierr = 0;
    double ax, bx, cx, ay, by, cy;
    cullman_detail::polynome_charges(4, ax, bx, cx, ay, by, cy, ierr);
    EXPECT_EQ(ierr, 2200101);
}

// The wall of a vertical smooth facing H 6, phi 30, gamma 18, flat backfill
// [0, 0.5], [0.5, 1] and beyond, with a load falling from 20 to 0 on the
// second segment: a load standing wholly inside the critical wedge can only
// raise the largest admissible thrust above the 108 of the unloaded wall.
TEST_F(Culmann, DecreasingLoadOnTheLastSegmentRaisesTheThrust) {
    ASSERT_EQ(add_backfill({{0.5, 0}, {1, 0}}), 0);
    ASSERT_EQ(add_facing({{0, -6}}), 0);
    int ierr = 0;
    KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(1, 0, ierr);
    ASSERT_EQ(culmann_test::set_nature(30, 0, 18, 18), 0);

    // Largest admissible thrust over the three segments, by a fine scan and
    // a local golden-section refinement.
    const auto largest = [] {
        double best = 0.0;
        for (int j = 1; j <= 3; ++j) {
            const double xv = j == 1 ? 0.0 : 0.5 * (j - 1);
            const double r_n = std::hypot(xv, 6);
            const double omega_n = std::atan2(6, xv) / deg;
            const record r = build_record(1, 6, 0, r_n, omega_n, j);
            EXPECT_EQ(r.ierr, 0);
            const auto admissible = [&](double t) {
                const double n1 = value(0, r.deg1, r.prf1, t);
                const double n2 = value(0, r.deg2, r.prf2, t);
                const double d1 = value(0, 1, r.pd1, t);
                const double d2 = value(0, 1, r.pd2, t);
                if (n1 <= 1e-7 && n2 <= 1e-7) return 0.0;
                if (n1 > 1e-7 && n1 >= n2) return d1 > 1e-7 ? n1 / d1 : 0.0;
                return d2 < -1e-7 ? -n2 / d2 : 0.0;
            };
            const double end = j < 3 ? 0.5 : 20.0;
            double t_best = 0.0, p_best = admissible(0.0);
            for (double t = 0.0; t <= end + 1e-12; t += 1e-3) {
                if (admissible(t) > p_best) {
                    p_best = admissible(t);
                    t_best = t;
                }
            }
            double lo = std::max(0.0, t_best - 1e-3), hi = std::min(end, t_best + 1e-3);
            for (int k = 0; k < 100; ++k) {
                const double m1 = lo + (hi - lo) * 0.381966, m2 = hi - (hi - lo) * 0.381966;
                (admissible(m1) < admissible(m2) ? lo : hi) = admissible(m1) < admissible(m2) ? m1 : m2;
            }
            best = std::max({best, p_best, admissible(0.5 * (lo + hi))});
        }
        return best;
    };
    EXPECT_NEAR(largest(), 108.0, 1e-6);
    KOB_CHARG_MATH_CREER_SURFACIQUE_TRAPEZOIDALE(2, 20, 0, 0, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_NEAR(largest(), 110.926, 5e-4);
}

TEST_F(Culmann, ThrustRecordErrorsLeaveTheRecordUntouched) {
    ASSERT_EQ(add_backfill({{4, 0}}), 0);
    ASSERT_EQ(add_facing({{0, -5}}), 0);
    struct bad_call {
        int p, type, j, ierr_in, code;
    };
    // Facing segment, backfill segment (the infinite one is 2), point type,
    // the nature not given yet, a code pending on entry.
    const bad_call calls[] = {
        {0, 0, 1, 0, 2200201}, {2, 0, 1, 0, 2200201}, {1, 0, 0, 0, 2200101}, {1, 0, 3, 0, 2200101},
        {1, 2, 1, 0, 2200405}, {1, -1, 2, 0, 2200405}, {1, 0, 2, 0, 2200111},
    };
    for (const bad_call& c : calls) {
        SCOPED_TRACE(testing::Message() << "p " << c.p << " type " << c.type << " j " << c.j);
        KOB_ERR_CULLMAN_RAZ_ERREUR();
        const record r = build_record(c.p, 5, c.type, 5, 90, c.j, c.ierr_in);
        EXPECT_EQ(r.ierr, c.code);
        EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), c.code);
        EXPECT_EQ(r.deg1, -1);
        EXPECT_EQ(r.prf1[0], 0.0);
    }
    ASSERT_EQ(culmann_test::set_nature(30), 0);
    KOB_ERR_CULLMAN_RAZ_ERREUR();
    const record pending = build_record(1, 5, 0, 5, 90, 1, 2200999);
    EXPECT_EQ(pending.ierr, 2200999);
    EXPECT_EQ(pending.deg1, -1);
    EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), 0);
    EXPECT_EQ(build_record(1, 5, 0, 5, 90, 2).ierr, 0);
}

TEST_F(Culmann, WedgeAreaAndDistanceChecks) {
    ASSERT_EQ(add_backfill({{3, 1}, {6, 1}}), 0);
    ASSERT_EQ(add_facing({{0, -4}}), 0);
    struct area_call {
        int p, j, ierr_in, code;
        double surf;  // both areas on return
    };
    const area_call area_calls[] = {{0, 1, 0, 2200201, -7}, {1, 4, 0, 2200101, -7}, {1, 3, 2200999, 2200999, 0}};
    for (const area_call& c : area_calls) {
        double surf1 = -7, surf2 = -7;
        int ierr = c.ierr_in;
        KOB_CULLM_MATH_CALCUL_SURFACE_PAREMENT_REMBLAI(c.p, 4, c.j, surf1, surf2, ierr);
        EXPECT_EQ(ierr, c.code);
        EXPECT_EQ(surf1, c.surf);
        EXPECT_EQ(surf2, c.surf);
    }

    // The infinite segment is not a point of the distance.
    double d = -7;
    int ierr = 0;
    KOB_CULLM_MATH_DISTANCE_POINT_PAREMENT_REMBLAI(1, 4, 3, 0, d, ierr);
    EXPECT_EQ(ierr, 2200101);
    EXPECT_EQ(d, -7);
    ierr = 0;
    KOB_CULLM_MATH_DISTANCE_POINT_PAREMENT_REMBLAI(2, 4, 1, 0, d, ierr);
    EXPECT_EQ(ierr, 2200201);
    ierr = 2200999;
    KOB_CULLM_MATH_DISTANCE_POINT_PAREMENT_REMBLAI(1, 4, 1, 0, d, ierr);
    EXPECT_EQ(ierr, 2200999);
    EXPECT_EQ(d, 0.0);
    // From (0, -3) to the point 5 beyond the start of segment 2, on its line.
    ierr = 0;
    KOB_CULLM_MATH_DISTANCE_POINT_PAREMENT_REMBLAI(1, 3, 2, 5, d, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(d, std::hypot(8, 4), 1e-12);
}

// The degree tests decide |c| l^d <= bound as std::pow decides it: at the
// tie, one ulp either side of it, and where the product of factors could
// leave the normal range.
TEST(CulmannPowers, TermWithinDecidesAsPow) {
    const auto by_pow = [](double c, double l, int d, double b) { return std::abs(c) * std::pow(l, d) <= b; };
    std::vector<std::array<double, 3>> cases = {
        {0.0, 3.0, 1.0},      {0.0, 3.0, -1.0},    {-2.5, 1.7, 1e-3},  {1e-30, 1e-120, 0.0}, {1e200, 1e40, 1e300},
        {3.0, 1e200, 1e300},  {1.0, -2.0, -7.0},   {5.0, 0.0, 0.0},    {2.0, 1e-310, 0.0},   {1.0, 2.0, NAN},
        {NAN, 2.0, 1.0},      {INFINITY, 2.0, 1e9}, {1.0, 2.0, INFINITY}, {1.0, 2.0, -INFINITY}};
    // Ties at the value pow gives, and its neighbours.
    std::uint64_t seed = 12345;
    const auto uniform = [&seed]() {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(seed >> 11) / 9007199254740992.0;
    };
    for (int k = 0; k < 300; ++k) {
        const double c = (uniform() - 0.5) * std::pow(10.0, 8 * uniform() - 4);
        const double l = std::pow(10.0, 4 * uniform() - 2);
        for (int d = 1; d <= 4; ++d) {
            const double tie = std::abs(c) * std::pow(l, d);
            for (double b : {tie, std::nextafter(tie, 0.0), std::nextafter(tie, INFINITY), tie * (1 + 1e-12)})
                cases.push_back({c, l, b});
        }
    }
    for (const auto& [c, l, b] : cases)
        for (int d = 1; d <= 4; ++d)
            EXPECT_EQ(cullman_detail::term_within(c, l, d, b), by_pow(c, l, d, b)) << c << " " << l << " " << d << " " << b;
}

// The table of sines and cosines gives the doubles of std::sin and std::cos,
// its slots taken over by other angles and back, the signed zeros apart.
TEST(CulmannPowers, SinCosAreTheLibraryValues) {
    std::vector<double> angles = {0.0, -0.0, 1e-300, -1e-300, 0.5235987755982988, -1.5707963267948966, 3.0, 1e10};
    for (int k = 0; k < 500; ++k) angles.push_back(-4.0 + 0.016 * k);
    for (int pass = 0; pass < 2; ++pass) {
        for (double a : angles) {
            const cullman_detail::sin_cos v = cullman_detail::sin_cos_of(a);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(v.s), std::bit_cast<std::uint64_t>(std::sin(a))) << a;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(v.c), std::bit_cast<std::uint64_t>(std::cos(a))) << a;
        }
    }
}
