// Downstream earth resistance, downstream load, loads on the backfill and
// wall-head loads.
#include <cmath>

#include "stability_fixture.h"

namespace kob {
namespace {

using test_support::build_t_wall;
using test_support::expect_triple;
using test_support::t_wall;
using test_support::triple;
using test_support::water;

struct resistance_case {
    std::string name;
    t_wall model;
    double kh, kv, f6, f7, f10;
    triple expected;
    bool cancelled;
};
void PrintTo(const resistance_case& c, std::ostream* os) { *os << c.name; }

using Resistance = test_support::StabilityTable<resistance_case>;

TEST_P(Resistance, OnTheVerticalDownstreamFacing) {
    const auto& c = GetParam();
    build_t_wall(c.model);
    triple r;
    bool cancelled = true, computed = false;
    int ierr = -1;
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL(c.kh, c.kv, c.f6, c.f7, c.f10, r.h, r.v, r.m, cancelled,
                                                  computed, ierr);
    ASSERT_EQ(ierr, 0);
    expect_triple(r, c.expected);
    EXPECT_EQ(cancelled, c.cancelled);
    EXPECT_TRUE(computed);
}

t_wall resistance_model(double ground, double k, std::optional<water> w = std::nullopt, double q = 0.0,
                        double b = 1.0) {
    return {.b = b, .ground = ground, .y_inf = 0.0, .k = k, .downstream = w, .surcharge = q};
}

// K 2, gamma 18, ground 1 over y_inf 0, dry: 1/2 K gamma h^2 = 18 at h/3.
// With q 10 weighted 1.5: 30 at the top, 66 at the bottom, 48 at 0.4375.
// Water at 0.5 (gamma' 10): 18 down to the level, then 18 to 28: 4.5 at
// 2/3 and 11.5 at 0.5 (2 18 + 28) / (3 46) above y_inf.
// Ground at 1.5 and water at 0.5, K 2: 36 at the level, 46 at y_inf, less
// the inertia of the 0.4 m2 above the toe at y 1.25: 0.1 18 0.4 = 0.72.
// With K 0.1 and kh 0.3 that inertia (2.16) exceeds the resistance (1.925).
INSTANTIATE_TEST_SUITE_P(
    Table, Resistance,
    ::testing::Values(
        resistance_case{"dryStatic", resistance_model(1.0, 2.0), 0, 0, 1, 1, 1, {18, 0, -6}, false},
        resistance_case{"drySurcharge", resistance_model(1.0, 2.0, std::nullopt, 10.0), 0, 0, 1, 1, 1.5,
                        {48, 0, -21}, false},
        resistance_case{"dryWeightedPlot2", resistance_model(1.0, 2.0, std::nullopt, 0.0, 2.0), 0, 0, 1.35, 1,
                        1, {48.6, 0, -16.2}, false},
        resistance_case{"verticalAcceleration", resistance_model(1.0, 2.0), 0, -0.05, 1, 1, 1, {17.1, 0, -5.7},
                        false},
        resistance_case{"waterSplitsTheDiagram", resistance_model(1.0, 2.0, water{0.5, 1}), 0, 0, 1, 1, 1,
                        {16, 0, -3.0 - 11.5 * 0.5 * 64 / 138}, false},
        resistance_case{"buoyantFactor", resistance_model(1.0, 2.0, water{0.5, 1}), 0, 0, 1, 2, 1,
                        {18.5, 0, -3.0 - 14 * 0.5 * (36.0 + 38) / (3 * 56)}, false},
        resistance_case{"reducedByInertia", resistance_model(1.5, 2.0, water{0.5, 1}), 0.1, 0, 1, 1, 1,
                        {38.5 - 0.72, 0, -15 - 20.5 * 0.5 * 118 / 246 + 0.72 * 1.25}, false},
        resistance_case{"cancelledByInertia", resistance_model(1.5, 0.1, water{0.5, 1}), 0.3, 0, 1, 1, 1,
                        {0, 0, 0}, true},
        // Without a downstream water zone the soil has no inertia.
        resistance_case{"noInertiaWithoutWaterZone", resistance_model(1.5, 0.1), 0.3, 0, 1, 1, 1,
                        {2.025, 0, -1.0125}, false}),
    test_support::case_name<resistance_case>);

using DownstreamAndLoads = test_support::WallTest;

TEST_F(DownstreamAndLoads, ResistanceWithoutProfileOrNature) {
    triple r;
    bool cancelled = true, computed = true;
    int ierr = -1;
    build_t_wall({});
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL(0, 0, 1, 1, 1, r.h, r.v, r.m, cancelled, computed, ierr);
    EXPECT_EQ(ierr, 2300406);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 2300406);
    EXPECT_FALSE(cancelled);
    KOB1_ERR_RAZ_ERREUR();
    STABI_OK(KOB_SOLAV_GEOM_CREER_PROFIL(1.0, ierr));
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL(0, 0, 1, 1, 1, r.h, r.v, r.m, cancelled, computed, ierr);
    EXPECT_EQ(ierr, 2300405);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 2300405);
}

struct downstream_load_case {
    std::string name;
    double ground, surcharge, b;
    triple expected;
};
void PrintTo(const downstream_load_case& c, std::ostream* os) { *os << c.name; }

using DownstreamLoad = test_support::StabilityTable<downstream_load_case>;

TEST_P(DownstreamLoad, OnTheGroundCarriedByTheWall) {
    const auto& c = GetParam();
    build_t_wall({.b = c.b, .ground = c.ground, .y_inf = 0.0, .surcharge = c.surcharge});
    triple r{1, 1, 1};
    int ierr = -1;
    KOB_STABI_MATH_CALCUL_ACTION_CHARGE_AVAL(r.h, r.v, r.m, ierr);
    ASSERT_EQ(ierr, 0);
    expect_triple(r, c.expected);
}

// Ground at 1.5 meets the stem front at x 0.8; the facing foot is at x 0:
// q 10 on 0.8 m at x 0.4.
INSTANTIATE_TEST_SUITE_P(
    Table, DownstreamLoad,
    ::testing::Values(downstream_load_case{"onTheToe", 1.5, 10, 1, {0, -8, -3.2}},
                      downstream_load_case{"plot2", 1.5, 10, 2, {0, -16, -6.4}},
                      downstream_load_case{"noSurcharge", 1.5, 0, 1, {0, 0, 0}},
                      // The ground meets the wall at the facing foot's abscissa.
                      downstream_load_case{"footAtTheProfilePoint", 1.0, 10, 1, {0, 0, 0}}),
    test_support::case_name<downstream_load_case>);

TEST_F(DownstreamAndLoads, DownstreamLoadWithoutProfileOrFoot) {
    triple r;
    int ierr = -1;
    build_t_wall({.ground = 1.5, .downstream_nature = false, .surcharge = 10});
    KOB_STABI_MATH_CALCUL_ACTION_CHARGE_AVAL(r.h, r.v, r.m, ierr);
    EXPECT_EQ(ierr, 2300405);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 2300405);
    test_support::reset_wall_library();
    build_t_wall({});
    KOB_STABI_MATH_CALCUL_ACTION_CHARGE_AVAL(r.h, r.v, r.m, ierr);
    EXPECT_EQ(ierr, 2300406);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 2300406);
}

// Loadings 1 and 2 stand on the backfill between the stem (x 1.2) and the
// facing origin (x 3) at level 5: a line load of 10 at x 2 inclined 10
// degrees towards +x, and a uniform 10 on 1.5..2.5; the trapezoid of
// loading 2 beyond the facing origin acts through the thrust only.
TEST_F(DownstreamAndLoads, UpstreamLoadsBetweenTheWallAndTheFacingOrigin) {
    build_t_wall({.b = 2.0, .loads = true});
    stability::per_loading h, v, m;
    int nl = 0, ierr = -1;
    KOB_STABI_MATH_CALCUL_ACTION_CHARGE_AMONT(nl, h, v, m, ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_EQ(nl, 3);
    const double a = 10.0 * wall::PI / 180.0;
    const double h1 = 10 * std::sin(a), v1 = -10 * std::cos(a);
    expect_triple({h(1), v(1), m(1)}, {2 * h1, 2 * v1, 2 * (2 * v1 - 5 * h1)});
    expect_triple({h(2), v(2), m(2)}, {0, -20, -40});
    expect_triple({h(3), v(3), m(3)}, {0, 0, 0});
}

// On a backfill rising from (1.2, 5) to (3, 5.9), a vertical line load stays
// vertical, and a uniform density along the slope gives q times its length.
TEST_F(DownstreamAndLoads, UpstreamLoadsOnASlope) {
    build_t_wall({.rise = 0.9, .loads = true});
    stability::per_loading h, v, m;
    int nl = 0, ierr = -1;
    KOB_STABI_MATH_CALCUL_ACTION_CHARGE_AMONT(nl, h, v, m, ierr);
    ASSERT_EQ(ierr, 0);
    // The line load at x 2 stands at y 5.4.
    const double a = 10.0 * wall::PI / 180.0;
    const double h1 = 10 * std::sin(a), v1 = -10 * std::cos(a);
    expect_triple({h(1), v(1), m(1)}, {h1, v1, 2 * v1 - 5.4 * h1});
    // 10 on 1.5..2.5 along a slope of 1 in 2: length sqrt(1.25), centre x 2.
    const double l = std::sqrt(1.25);
    expect_triple({h(2), v(2), m(2)}, {0, -10 * l, -20 * l});
}

TEST_F(DownstreamAndLoads, NoDirectActionWithoutLoads) {
    build_t_wall({});
    stability::per_loading h, v, m;
    h(1) = 7.0;
    int nl = -1, ierr = -1;
    KOB_STABI_MATH_CALCUL_ACTION_CHARGE_AMONT(nl, h, v, m, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(nl, 0);
    KOB_STABI_MATH_CALCUL_ACTION_CHARGE_KOBALLE(nl, h, v, m, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(nl, 0);
}

struct head_case {
    std::string name;
    double width, b;
    double share;
};
void PrintTo(const head_case& c, std::ostream* os) { *os << c.name; }

using HeadLoad = test_support::StabilityTable<head_case>;

// Loading 3: H 5 towards downstream, V 20 downward, M 1 at the middle of the
// stem top (1, 6): moved to O, M = 1 + 1 (-20) - 6 (-5) = 11.
TEST_P(HeadLoad, MovedToTheOriginAndSharedByThePlot) {
    const auto& c = GetParam();
    build_t_wall({.b = c.b, .loads = true, .head_width = c.width});
    stability::per_loading h, v, m;
    for (int i = 1; i <= 3; ++i) h(i) = v(i) = m(i) = 99.0;
    int nl = 0, ierr = -1;
    KOB_STABI_MATH_CALCUL_ACTION_CHARGE_KOBALLE(nl, h, v, m, ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_EQ(nl, 3);
    expect_triple({h(3), v(3), m(3)}, {-5 * c.share, -20 * c.share, 11 * c.share});
    // Loadings without a head load.
    expect_triple({h(1), v(1), m(1)}, {0, 0, 0});
    expect_triple({h(2), v(2), m(2)}, {0, 0, 0});
}

INSTANTIATE_TEST_SUITE_P(Table, HeadLoad,
                         ::testing::Values(head_case{"impactWidth3OnPlot1", 3.0, 1.0, 1.0 / 3},
                                           head_case{"impactWidth0_5OnPlot1", 0.5, 1.0, 1.0},
                                           head_case{"impactWidth3OnPlot2", 3.0, 2.0, 2.0 / 3},
                                           head_case{"impactWidthEqualToPlot", 2.0, 2.0, 1.0}),
                         test_support::case_name<head_case>);

}  // namespace
}  // namespace kob
