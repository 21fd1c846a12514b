// Water thrusts on the facing and on the downstream facing, and the uplift.
#include <vector>

#include "stability_fixture.h"

namespace kob {
namespace {

using test_support::build_t_wall;
using test_support::expect_triple;
using test_support::set_seismic;
using test_support::t_wall;
using test_support::triple;
using test_support::water;

// Abscissa on the heel top (3, 1)-(1.2, 1) of the inclined facing's end.
constexpr double T_INCLINED = 0.8 / 1.8;

struct upstream_case {
    std::string name;
    t_wall model;
    double kh, kv;
    triple expected;
};
void PrintTo(const upstream_case& c, std::ostream* os) { *os << c.name; }

using UpstreamWater = test_support::StabilityTable<upstream_case>;

TEST_P(UpstreamWater, ThrustOnTheFacing) {
    const auto& c = GetParam();
    build_t_wall(c.model);
    set_seismic(c.kh, c.kv);
    triple r;
    int ierr = -1;
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_AMONT(r.h, r.v, r.m, ierr);
    ASSERT_EQ(ierr, 0);
    expect_triple(r, c.expected);
}

// Water at 4 on a facing ending at y = 1 (h = 3), gamma_w 10. Free water
// adds the Westergaard thrust 7/12 kh gamma_w h^2 = 5.25 at 0.4 h above the
// end (EN 1998-5 Annex E), normal to the chord from the level to the end;
// water moving with the soil scales the pressures by 1 + kh^2.
const t_wall vertical_free{.facing_end_t = 0.0, .upstream = water{4.0, 0}};
const t_wall vertical_moving{.facing_end_t = 0.0, .upstream = water{4.0, 1}};
const t_wall inclined_free{.facing_end_t = T_INCLINED, .upstream = water{4.0, 0}};
const t_wall inclined_moving{.facing_end_t = T_INCLINED, .upstream = water{4.0, 1}};

t_wall with(t_wall m, std::vector<wall::point> vertices, double level, double b = 1.0) {
    m.facing_vertices = std::move(vertices);
    m.upstream->level = level;
    m.b = b;
    return m;
}

INSTANTIATE_TEST_SUITE_P(
    Table, UpstreamWater,
    ::testing::Values(
        upstream_case{"verticalStatic", vertical_moving, 0, 0, {-45, 0, 90}},
        upstream_case{"verticalFreeWater", vertical_free, 0.1, 0, {-50.25, 0, 101.55}},
        upstream_case{"verticalMovingWater", vertical_moving, 0.1, 0.05, {-45.45, 0, 90.9}},
        upstream_case{"inclinedStatic", inclined_moving, 0, 0, {-45, 9, 111.6}},
        upstream_case{"inclinedFreeWater", inclined_free, 0.1, 0, {-50.25, 10.05, 125.712}},
        upstream_case{"inclinedMovingWater", inclined_moving, 0.1, 0, {-45.45, 9.09, 112.716}},
        upstream_case{"plot2_5", with(vertical_free, {}, 4.0, 2.5), 0.1, 0, {-125.625, 0, 253.875}},
        // The level between two facing vertices: only the wet part is loaded.
        upstream_case{"levelOnTheSecondSegment", with(vertical_moving, {{3, 4.5}}, 4.0), 0, 0, {-45, 0, 90}},
        upstream_case{"levelOnTheFirstSegment", with(vertical_moving, {{3, 2}}, 4.0), 0, 0, {-45, 0, 90}},
        upstream_case{"levelOnTheFirstSegmentFreeWater", with(vertical_free, {{3, 2}}, 4.0), 0.1, 0,
                      {-50.25, 0, 101.55}},
        upstream_case{"levelAtTheFacingFoot", with(vertical_free, {}, 1.0), 0.1, 0, {0, 0, 0}},
        upstream_case{"levelBelowTheFacingFoot", with(vertical_free, {{3, 2}}, 0.5), 0.1, 0, {0, 0, 0}},
        upstream_case{"noWaterZone", t_wall{}, 0.1, 0, {0, 0, 0}}),
    test_support::case_name<upstream_case>);

using Water = test_support::WallTest;

// The inclined facing's thrust against p n ds integrated along the wet part
// S (2.8, 4) -> E (2.2, 1), p = gamma_w (4 - y), n the unit normal pointing
// from the water into the wall; Simpson's rule is exact for these
// polynomials.
TEST_F(Water, InclinedFacingAgainstIntegratedPressure) {
    build_t_wall(inclined_moving);
    triple r;
    int ierr = -1;
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_AMONT(r.h, r.v, r.m, ierr);
    ASSERT_EQ(ierr, 0);

    const wall::point s{2.8, 4.0}, e{2.2, 1.0};
    const double dx = e.x - s.x, dy = e.y - s.y;
    // Normal times length: (dy, -dx) points to -x, into the wall.
    const double nlx = dy, nly = -dx;
    const int n = 64;
    triple ref;
    for (int k = 0; k <= n; ++k) {
        const double u = static_cast<double>(k) / n;
        const double w = (k == 0 || k == n) ? 1.0 : (k % 2 == 1 ? 4.0 : 2.0);
        const double x = s.x + u * dx, y = s.y + u * dy;
        const double p = 10.0 * (4.0 - y);
        const double fx = p * nlx, fy = p * nly;
        ref.h += w * fx;
        ref.v += w * fy;
        ref.m += w * (x * fy - y * fx);
    }
    ref.h /= 3.0 * n;
    ref.v /= 3.0 * n;
    ref.m /= 3.0 * n;
    expect_triple(r, ref);
}

struct downstream_case {
    std::string name;
    double level;
    int i_eau;
    double kh;
    triple expected;
};
void PrintTo(const downstream_case& c, std::ostream* os) { *os << c.name; }

using DownstreamWater = test_support::StabilityTable<downstream_case>;

TEST_P(DownstreamWater, ThrustOnTheVerticalDownstreamFacing) {
    const auto& c = GetParam();
    build_t_wall({.ground = 1.5, .y_inf = 0.0, .downstream = water{c.level, c.i_eau}});
    set_seismic(c.kh, -0.05);
    triple r;
    int ierr = -1;
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_AVAL(r.h, r.v, r.m, ierr);
    ASSERT_EQ(ierr, 0);
    expect_triple(r, c.expected);
}

// Level 1 over y_inf 0: 5 at a third of the depth; free water adds
// 7/12 kh gamma_w D^2 at 0.6 D below the level, moving water scales by 1.01.
INSTANTIATE_TEST_SUITE_P(
    Table, DownstreamWater,
    ::testing::Values(downstream_case{"static", 1.0, 1, 0, {5, 0, -5.0 / 3}},
                      downstream_case{"freeWater", 1.0, 0, 0.1, {5 + 7.0 / 12, 0, -1.9}},
                      downstream_case{"movingWater", 1.0, 1, 0.1, {5.05, 0, -5.05 / 3}},
                      downstream_case{"levelAtYinf", 0.0, 0, 0.1, {0, 0, 0}}),
    test_support::case_name<downstream_case>);

TEST_F(Water, DownstreamThrustWithoutZoneOrNature) {
    build_t_wall({.ground = 1.5, .downstream_nature = false});
    triple r{1, 1, 1};
    int ierr = -1;
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_AVAL(r.h, r.v, r.m, ierr);
    ASSERT_EQ(ierr, 0);
    expect_triple(r, {0, 0, 0});
    STABI_OK(KOB_SOLAV_GEOM_CREER_ZONE_HYDRO(1.0, 10.0, ierr));
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_AVAL(r.h, r.v, r.m, ierr);
    EXPECT_EQ(ierr, 2300405);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 2300405);
}

struct uplift_case {
    std::string name;
    std::optional<water> upstream, downstream;
    double kh, f8, f9;
    triple expected;
};
void PrintTo(const uplift_case& c, std::ostream* os) { *os << c.name; }

using Uplift = test_support::StabilityTable<uplift_case>;

TEST_P(Uplift, UnderTheFooting) {
    const auto& c = GetParam();
    build_t_wall({.upstream = c.upstream, .ground = 1.5, .downstream = c.downstream});
    // The seismic settings are not read: kh comes from the caller.
    set_seismic(0.3, 0.3);
    triple r;
    int ierr = -1;
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_SEMELLE(c.kh, -0.05, c.f8, c.f9, r.h, r.v, r.m, ierr);
    ASSERT_EQ(ierr, 0);
    expect_triple(r, c.expected);
}

// Underside (0, 0)-(3, 0), heel end at y 0, gamma_w 10; a linear pressure
// from pd at O to pu at the heel end gives V = 1.5 (pd + pu) and
// M = 1.5 (pd + 2 pu). Upstream at 2 and downstream at 0.5: pu 20, pd 5;
// F8 1.2: pu 24; free water adds 0.875 kh gamma_w depth after the factor:
// pu 25.75, pd 5.4375.
INSTANTIATE_TEST_SUITE_P(
    Table, Uplift,
    ::testing::Values(
        uplift_case{"static", water{2.0, 1}, water{0.5, 1}, 0, 1, 1, {0, 37.5, 67.5}},
        uplift_case{"upstreamFactor", water{2.0, 1}, water{0.5, 1}, 0, 1.2, 1, {0, 43.5, 79.5}},
        uplift_case{"freeWaterIncrementNotWeighted", water{2.0, 0}, water{0.5, 0}, 0.1, 1.2, 1,
                    {0, 46.78125, 85.40625}},
        uplift_case{"movingWater", water{2.0, 1}, water{0.5, 1}, 0.1, 1, 1, {0, 37.875, 68.175}},
        uplift_case{"downstreamFactor", water{2.0, 1}, water{0.5, 1}, 0, 1, 2, {0, 45, 75}},
        // Equal pressures p = 5 on B = 3: V = p B, M = p B^2 / 2.
        uplift_case{"equalPressures", water{0.5, 1}, water{0.5, 1}, 0, 1, 1, {0, 15, 22.5}},
        // Only downstream water: from pd at O down to 0 at the heel end.
        uplift_case{"onlyDownstream", std::nullopt, water{0.5, 1}, 0, 1, 1, {0, 7.5, 7.5}},
        uplift_case{"noWater", std::nullopt, std::nullopt, 0.1, 1, 1, {0, 0, 0}}),
    test_support::case_name<uplift_case>);

// A uniform pressure on the underside with a key is that on its chord from O
// to the heel end (3.5, -0.5): the key's sides carry the horizontal part.
TEST_F(Water, UpliftUnderAKeyEqualsThatOnTheChord) {
    test_support::make_outline(test_support::t_wall_with_key);
    test_support::set_footing_line(3);
    // Upstream depth 0 - (-0.5) and downstream depth 0.5: p = 5 throughout.
    STABI_OK(KOB_SOLAM_GEOM_CREER_ZONE_HYDRO(0.0, 10.0, 1, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_NATURE_EAU(10.0, 1, 1, ierr));
    STABI_OK(KOB_SOLAV_GEOM_CREER_PROFIL(0.5, ierr));
    STABI_OK(KOB_SOLAV_GEOM_CREER_ZONE_HYDRO(0.5, 10.0, ierr));
    STABI_OK(KOB_SOLAV_GEOM_CREER_NATURE_EAU(10.0, 1, 1, ierr));
    triple r;
    int ierr = -1;
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_SEMELLE(0, 0, 1, 1, r.h, r.v, r.m, ierr);
    ASSERT_EQ(ierr, 0);
    // p times the chord (3.5, -0.5) turned towards the wall: (2.5, 17.5) at
    // the chord's middle (1.75, -0.25).
    expect_triple(r, {2.5, 17.5, 1.75 * 17.5 + 0.25 * 2.5});
}

TEST_F(Water, UpliftWithAWaterLevelBelowTheFacingFoot) {
    build_t_wall({.upstream = water{0.5, 1}});
    triple r;
    int ierr = -1;
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_AMONT(r.h, r.v, r.m, ierr);
    ASSERT_EQ(ierr, 0);
    expect_triple(r, {0, 0, 0});
    // Still above the heel end: pu = 5 at (3, 0), 0 at O.
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_SEMELLE(0, 0, 1, 1, r.h, r.v, r.m, ierr);
    ASSERT_EQ(ierr, 0);
    expect_triple(r, {0, 7.5, 15});
}

TEST_F(Water, UpliftWithoutFootingLine) {
    build_t_wall({.footing_line = false});
    triple r;
    int ierr = -1;
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_SEMELLE(0, 0, 1, 1, r.h, r.v, r.m, ierr);
    EXPECT_EQ(ierr, 2300105);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 2300105);
}

TEST_F(Water, UpstreamThrustWithAWaterZoneButNoFacing) {
    test_support::make_outline(test_support::t_wall_outline);
    STABI_OK(KOB_SOLAM_GEOM_CREER_ZONE_HYDRO(4.0, 10.0, 1, ierr));
    triple r;
    int ierr = -1;
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_AMONT(r.h, r.v, r.m, ierr);
    EXPECT_EQ(ierr, 2300301);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 2300301);
}

}  // namespace
}  // namespace kob
