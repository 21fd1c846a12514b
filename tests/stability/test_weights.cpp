// Weights of the wall, of the soils and of their water.
#include <vector>

#include "stability_fixture.h"

namespace kob {
namespace {

using test_support::build_gravity_wall;
using test_support::build_t_wall;
using test_support::expect_triple;
using test_support::near_rel;
using test_support::set_seismic;
using test_support::t_wall;
using test_support::triple;
using test_support::water;

// Area and centroid of a counter-clockwise polygon by the shoelace formula.
struct shoelace_result {
    double a = 0.0, xg = 0.0, yg = 0.0;
};
shoelace_result shoelace(const std::vector<wall::point>& p) {
    shoelace_result r;
    double sx = 0.0, sy = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        const double cross = a.x * b.y - b.x * a.y;
        r.a += cross / 2.0;
        sx += (a.x + b.x) * cross;
        sy += (a.y + b.y) * cross;
    }
    r.xg = sx / (6.0 * r.a);
    r.yg = sy / (6.0 * r.a);
    return r;
}

struct wall_weight_case {
    std::string name;
    double kh, kv, b;
    triple expected;
};
void PrintTo(const wall_weight_case& c, std::ostream* os) { *os << c.name; }

using WallWeight = test_support::StabilityTable<wall_weight_case>;

// Gravity wall of unit weight 24: A 3.75, G (0.82, 1.2), W = 90 per metre.
TEST_P(WallWeight, AgainstTheShoelaceFormula) {
    const auto& c = GetParam();
    const auto ref = shoelace({{0, 0}, {2, 0}, {0.8, 3}, {0.3, 3}});
    ASSERT_TRUE(near_rel(ref.a, 3.75));
    ASSERT_TRUE(near_rel(ref.xg, 0.82));
    ASSERT_TRUE(near_rel(ref.yg, 1.2));
    build_gravity_wall(24.0, c.b);
    set_seismic(c.kh, c.kv);
    triple r;
    int ierr = -1;
    KOB_STABI_MATH_CALCUL_ACTION_POIDS_KOB(r.h, r.v, r.m, ierr);
    ASSERT_EQ(ierr, 0);
    expect_triple(r, c.expected);
    const double w = 24.0 * ref.a * c.b;
    const double v = -(1.0 + c.kv) * w;
    const double h = -c.kh * w;
    expect_triple(r, {h, v, v * ref.xg - h * ref.yg});
    // The section is cached by the wall body.
    double a = 0, xg = 0, yg = 0;
    KOB_KOB_MATH_LECTURE_SECTION_CENTRE_KOB(a, xg, yg);
    EXPECT_TRUE(near_rel(a, ref.a));
}

INSTANTIATE_TEST_SUITE_P(
    Table, WallWeight,
    ::testing::Values(wall_weight_case{"static", 0, 0, 1, {0, -90, -73.8}},
                      wall_weight_case{"seismic", 0.1, -0.05, 1, {-9, -85.5, -59.31}},
                      wall_weight_case{"staticPlot2_5", 0, 0, 2.5, {0, -225, -184.5}},
                      wall_weight_case{"seismicPlot2_5", 0.1, -0.05, 2.5, {-22.5, -213.75, -148.275}}),
    test_support::case_name<wall_weight_case>);

using Weights = test_support::WallTest;

TEST_F(Weights, WallSectionIsReadFromTheCacheOnceComputed) {
    build_gravity_wall(24.0, 1.0);
    triple r;
    int ierr = -1;
    KOB_STABI_MATH_CALCUL_ACTION_POIDS_KOB(r.h, r.v, r.m, ierr);
    ASSERT_EQ(ierr, 0);
    KOB_KOB_MATH_STOCKER_SECTION_CENTRE_KOB(1.0, 2.0, 0.0);
    KOB_STABI_MATH_CALCUL_ACTION_POIDS_KOB(r.h, r.v, r.m, ierr);
    expect_triple(r, {0, -24, -48});
}

TEST_F(Weights, WallUnitWeightNotGivenIsReturnedUnrecorded) {
    test_support::make_outline(test_support::gravity_outline);
    triple r;
    int ierr = -1;
    KOB_STABI_MATH_CALCUL_ACTION_POIDS_KOB(r.h, r.v, r.m, ierr);
    EXPECT_EQ(ierr, 2300107);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 0);
}

struct soil_weight_case {
    std::string name;
    double kh, kv;
    int i_eau;
};
void PrintTo(const soil_weight_case& c, std::ostream* os) { *os << c.name; }

using SoilWeights = test_support::StabilityTable<soil_weight_case>;

using soil_weight_fn = void (*)(double&, double&, double&, double&, double&, double&, int&);
using water_weight_fn = void (*)(double&, double&, double&, int&);

// A rectangular soil block of area A1 above the water level and A2 below it,
// centroids on the vertical x = XG.
struct rectangular_block {
    double a1, a2, xg, yg1, yg2;
};

// The soil and water weights of BLOCK on a plot of 2 m against W = gamma A:
// gamma 18 above the level, gamma' 10 below it, and for the inertia of the
// submerged soil gamma' with water moving with the soil, gamma_d 20 with
// free water; the pore water has no vertical increment and inertia only
// when it moves with the soil.
void check_block(const soil_weight_case& c, const rectangular_block& k, soil_weight_fn soil, water_weight_fn pore) {
    const double b = 2.0;
    const double gamma_h2 = c.i_eau == 1 ? test_support::GAMMA_PRIME : test_support::GAMMA_DRY;
    triple s1, s2, w;
    int ierr = -1;
    soil(s1.h, s1.v, s1.m, s2.h, s2.v, s2.m, ierr);
    ASSERT_EQ(ierr, 0);
    const double h1 = -c.kh * 18 * k.a1 * b, v1 = -(1 + c.kv) * 18 * k.a1 * b;
    expect_triple(s1, {h1, v1, v1 * k.xg - h1 * k.yg1});
    const double h2 = -c.kh * gamma_h2 * k.a2 * b, v2 = -(1 + c.kv) * 10 * k.a2 * b;
    expect_triple(s2, {h2, v2, v2 * k.xg - h2 * k.yg2});
    pore(w.h, w.v, w.m, ierr);
    ASSERT_EQ(ierr, 0);
    const double hw = -c.i_eau * c.kh * 10 * k.a2 * b, vw = -10 * k.a2 * b;
    expect_triple(w, {hw, vw, vw * k.xg - hw * k.yg2});
}

// The upstream block of the T-wall with a vertical facing is the rectangle
// 1.2..3 x 1..5: with water at 4, 1.8 m2 at (2.1, 4.5) above the level and
// 5.4 m2 at (2.1, 2.5) below it.
TEST_P(SoilWeights, UpstreamBlockBetweenTheStemAndTheFacing) {
    const auto& c = GetParam();
    build_t_wall({.b = 2.0, .upstream = water{4.0, c.i_eau}});
    set_seismic(c.kh, c.kv);
    check_block(c, {1.8, 5.4, 2.1, 4.5, 2.5}, KOB_STABI_MATH_CALCUL_ACTION_POIDS_SOL_AMONT,
                KOB_STABI_MATH_CALCUL_ACTION_POIDS_EAU_AMONT);
}

// The downstream block with the ground at 1.5 and water at 1.25 is the
// rectangle 0..0.8 x 1..1.5 above the toe: 0.2 m2 at (0.4, 1.375) above the
// level, 0.2 m2 at (0.4, 1.125) below it.
TEST_P(SoilWeights, DownstreamBlockAboveTheToe) {
    const auto& c = GetParam();
    build_t_wall({.b = 2.0, .ground = 1.5, .downstream = water{1.25, c.i_eau}});
    set_seismic(c.kh, c.kv);
    check_block(c, {0.2, 0.2, 0.4, 1.375, 1.125}, KOB_STABI_MATH_CALCUL_ACTION_POIDS_SOL_AVAL,
                KOB_STABI_MATH_CALCUL_ACTION_POIDS_EAU_AVAL);
}

INSTANTIATE_TEST_SUITE_P(Table, SoilWeights,
                         ::testing::Values(soil_weight_case{"static", 0, 0, 1},
                                           soil_weight_case{"seismicWaterMovingWithTheSoil", 0.1, -0.05, 1},
                                           soil_weight_case{"seismicFreeWater", 0.1, 0.05, 0}),
                         test_support::case_name<soil_weight_case>);

TEST_F(Weights, WithoutWaterTheWholeBlockIsAboveTheLevel) {
    build_t_wall({.ground = 1.5});
    triple s1, s2, w;
    int ierr = -1;
    KOB_STABI_MATH_CALCUL_ACTION_POIDS_SOL_AMONT(s1.h, s1.v, s1.m, s2.h, s2.v, s2.m, ierr);
    ASSERT_EQ(ierr, 0);
    expect_triple(s1, {0, -18 * 7.2, -18 * 7.2 * 2.1});
    expect_triple(s2, {0, 0, 0});
    KOB_STABI_MATH_CALCUL_ACTION_POIDS_EAU_AMONT(w.h, w.v, w.m, ierr);
    expect_triple(w, {0, 0, 0});
    KOB_STABI_MATH_CALCUL_ACTION_POIDS_SOL_AVAL(s1.h, s1.v, s1.m, s2.h, s2.v, s2.m, ierr);
    ASSERT_EQ(ierr, 0);
    expect_triple(s1, {0, -18 * 0.4, -18 * 0.4 * 0.4});
    expect_triple(s2, {0, 0, 0});
    // Both blocks are now cached by their soils.
    double a1 = 0, xg1, yg1, a2, xg2, yg2;
    KOB_SOLAM_MATH_LECTURE_SECTION_CENTRE(a1, xg1, yg1, a2, xg2, yg2);
    EXPECT_TRUE(near_rel(a1, 7.2));
    KOB_SOLAV_MATH_LECTURE_SECTION_CENTRE(a1, xg1, yg1, a2, xg2, yg2);
    EXPECT_TRUE(near_rel(a1, 0.4));
}

TEST_F(Weights, SoilNaturesNotGiven) {
    build_t_wall({.upstream_nature = false, .ground = 1.5, .downstream_nature = false});
    triple s1, s2;
    int ierr = -1;
    KOB_STABI_MATH_CALCUL_ACTION_POIDS_SOL_AMONT(s1.h, s1.v, s1.m, s2.h, s2.v, s2.m, ierr);
    EXPECT_EQ(ierr, 2300211);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 2300211);
    KOB1_ERR_RAZ_ERREUR();
    KOB_STABI_MATH_CALCUL_ACTION_POIDS_SOL_AVAL(s1.h, s1.v, s1.m, s2.h, s2.v, s2.m, ierr);
    EXPECT_EQ(ierr, 2300405);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 2300405);
}

}  // namespace
}  // namespace kob
