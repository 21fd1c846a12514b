#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "kob_math.h"

using namespace kob;
using wall::point;

namespace {

struct polygon_case {
    std::string name;
    int o;
    std::vector<double> x, y;
    double a, xg, yg;
};

class PolygonArea : public ::testing::TestWithParam<polygon_case> {};

}  // namespace

TEST_P(PolygonArea, AreaAndCentroid) {
    const auto& c = GetParam();
    const auto x = c.x;
    const auto y = c.y;
    double a = -9, xg = -9, yg = -9;
    KOB_MATH_SURFACE_CENTRE_LIGNE_BRISEE_FERMEE(c.o, static_cast<int>(x.size()), x, y, a, xg, yg);
    EXPECT_NEAR(a, c.a, 1e-12);
    EXPECT_NEAR(xg, c.xg, 1e-12);
    EXPECT_NEAR(yg, c.yg, 1e-12);
    // The routine never touches the caller's vertices.
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
}

INSTANTIATE_TEST_SUITE_P(
    Polygons, PolygonArea,
    ::testing::Values(polygon_case{"two_vertices", 1, {0, 1}, {0, 1}, 0, 0, 0},
                      polygon_case{"unit_square_counter_clockwise", 1, {0, 1, 1, 0}, {0, 0, 1, 1}, 1, 0.5, 0.5},
                      polygon_case{"unit_square_even_sense", 0, {0, 1, 1, 0}, {0, 0, 1, 1}, -1, 0.5, 0.5},
                      polygon_case{"unit_square_clockwise_even_sense", 2, {0, 0, 1, 1}, {0, 1, 1, 0}, 1, 0.5, 0.5},
                      polygon_case{"triangle", 1, {0, 2, 0}, {0, 0, 2}, 2, 2.0 / 3.0, 2.0 / 3.0},
                      polygon_case{"square_below_zero", 1, {0, 1, 1, 0}, {-2, -2, -1, -1}, 1, 0.5, -1.5},
                      polygon_case{"collinear", 1, {0, 1, 2}, {0, 1, 2}, 0, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST(PolygonAreaCount, OnlyTheFirstNVerticesAreRead) {
    const std::vector<double> x{0, 2, 0, 50}, y{0, 0, 2, 50};
    double a = 0, xg = 0, yg = 0;
    KOB_MATH_SURFACE_CENTRE_LIGNE_BRISEE_FERMEE(1, 3, x, y, a, xg, yg);
    EXPECT_DOUBLE_EQ(a, 2.0);
    // A count beyond the arrays reads no further than they go.
    KOB_MATH_SURFACE_CENTRE_LIGNE_BRISEE_FERMEE(1, 40, x, std::span<const double>(y).first(3), a, xg, yg);
    EXPECT_DOUBLE_EQ(a, 2.0);
    KOB_MATH_SURFACE_CENTRE_LIGNE_BRISEE_FERMEE(1, -3, x, y, a, xg, yg);
    EXPECT_EQ(a, 0.0);
}

TEST(TrapezoidalPressure, ExamplesAndTheSignChangingPressure) {
    double h = 0, v = 0, m = 0;
    KOB_MATH_ACTION_POUSSEE_TRAPEZOIDALE_NORMALE(1, 0, 0, 10, 0, 3, 20, h, v, m);
    EXPECT_DOUBLE_EQ(h, 45.0);
    EXPECT_DOUBLE_EQ(v, 0.0);
    EXPECT_DOUBLE_EQ(m, -75.0);
    KOB_MATH_ACTION_POUSSEE_TRAPEZOIDALE_NORMALE(0, 0, 0, 10, 0, 3, 20, h, v, m);
    EXPECT_DOUBLE_EQ(h, -45.0);
    EXPECT_DOUBLE_EQ(v, 0.0);
    EXPECT_DOUBLE_EQ(m, 75.0);

    KOB_MATH_ACTION_POUSSEE_TRAPEZOIDALE_NORMALE(1, 0, 0, 10, 3, 0, -10, h, v, m);
    EXPECT_EQ(h, 0.0);
    EXPECT_EQ(v, 0.0);
    EXPECT_DOUBLE_EQ(m, 15.0);
    KOB_MATH_ACTION_POUSSEE_TRAPEZOIDALE(0, 0, 10, 3, 0, -10, 60, h, v, m);
    EXPECT_EQ(h, 0.0);
    EXPECT_EQ(v, 0.0);
    EXPECT_NEAR(m, 7.5, 1e-12);
}

// Reference: the pressure integrated along the segment, point by point, with
// the force at each point turned by delta from the right-hand normal towards
// the direction of travel (Simpson's rule is exact for these polynomials).
TEST(TrapezoidalPressure, AgreesWithTheIntegralOfThePressure) {
    const struct {
        double x1, y1, p1, x2, y2, p2, delta;
    } cases[] = {
        {0.3, 4.1, 12.0, 1.1, -0.7, 31.0, 0.0},
        {0.3, 4.1, 12.0, 1.1, -0.7, 31.0, 27.5},
        {-1.0, 0.5, 5.0, 2.5, 1.25, 0.0, -15.0},
        {2.0, 0.0, 0.0, 2.0, -3.0, 18.0, 33.0},
    };
    for (const auto& c : cases) {
        const double dx = c.x2 - c.x1, dy = c.y2 - c.y1;
        const double d = c.delta * std::numbers::pi / 180.0;
        // Force per unit of the parameter s in [0, 1]: p(s) (fx, fy).
        const double fx = dy * std::cos(d) + dx * std::sin(d);
        const double fy = dy * std::sin(d) - dx * std::cos(d);
        double h_ref = 0, v_ref = 0, m_ref = 0;
        const int steps = 2;
        for (int k = 0; k <= steps; ++k) {
            const double s = static_cast<double>(k) / steps;
            const double weight = (k == 0 || k == steps) ? 1.0 / 6.0 : 4.0 / 6.0;
            const double p = c.p1 + s * (c.p2 - c.p1);
            const double x = c.x1 + s * dx, y = c.y1 + s * dy;
            h_ref += weight * p * fx;
            v_ref += weight * p * fy;
            m_ref += weight * p * (x * fy - y * fx);
        }
        double h = 0, v = 0, m = 0;
        KOB_MATH_ACTION_POUSSEE_TRAPEZOIDALE(c.x1, c.y1, c.p1, c.x2, c.y2, c.p2, c.delta, h, v, m);
        EXPECT_NEAR(h, h_ref, 1e-10);
        EXPECT_NEAR(v, v_ref, 1e-10);
        EXPECT_NEAR(m, m_ref, 1e-10);
        if (c.delta == 0.0) {
            double hn = 0, vn = 0, mn = 0;
            KOB_MATH_ACTION_POUSSEE_TRAPEZOIDALE_NORMALE(1, c.x1, c.y1, c.p1, c.x2, c.y2, c.p2, hn, vn, mn);
            EXPECT_DOUBLE_EQ(hn, h);
            EXPECT_DOUBLE_EQ(vn, v);
            EXPECT_DOUBLE_EQ(mn, m);
        }
    }
}

TEST(SegmentTests, DistanceTouchAndProperCrossing) {
    EXPECT_DOUBLE_EQ(wall::distance_point_segment({1, 1}, {0, 0}, {2, 0}), 1.0);
    EXPECT_DOUBLE_EQ(wall::distance_point_segment({3, 4}, {0, 0}, {0, 0}), 5.0);
    EXPECT_DOUBLE_EQ(wall::distance_point_segment({5, 4}, {0, 0}, {2, 0}), 5.0);
    const point m = wall::point_at({1, 2}, {3, -2}, 0.25);
    EXPECT_DOUBLE_EQ(m.x, 1.5);
    EXPECT_DOUBLE_EQ(m.y, 1.0);

    const struct {
        const char* name;
        point a, b, c, d;
        bool touch, cross;
    } cases[] = {
        {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, true},
        {"apart", {0, 0}, {1, 0}, {0, 1}, {1, 1}, false, false},
        {"end on the other", {0, 0}, {2, 0}, {1, 0}, {1, 3}, true, false},
        {"end within the tolerance", {0, 0}, {2, 0}, {1, 5e-8}, {1, 3}, true, false},
        {"end just beyond it", {0, 0}, {2, 0}, {1, 2e-7}, {1, 3}, false, false},
        {"collinear overlap", {0, 0}, {2, 0}, {1, 0}, {3, 0}, true, false},
        {"collinear apart", {0, 0}, {1, 0}, {2, 0}, {3, 0}, false, false},
        {"shared end", {0, 0}, {1, 0}, {1, 0}, {1, 1}, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wall::segments_touch(c.a, c.b, c.c, c.d), c.touch) << c.name;
        EXPECT_EQ(wall::segments_touch(c.c, c.d, c.a, c.b), c.touch) << c.name;
        EXPECT_EQ(wall::segments_cross_properly(c.a, c.b, c.c, c.d), c.cross) << c.name;
    }
}

namespace {

// The T-shaped wall with its shear key, from the origin round to the origin.
const std::vector<point> t_wall{{0, 0},     {3.1, 0},  {3.1, -0.5}, {3.5, -0.5}, {3.5, 0.4}, {1.5, 0.6},
                                {1.38, 4.6}, {1.08, 4.6}, {1, 0.6},    {0, 0.4},    {0, 0}};

}  // namespace

TEST(HorizontalCrossings, StemCrossingsAndTiesToTheLaterSegment) {
    const auto at_4 = wall::horizontal_crossings(t_wall, 4.0);
    ASSERT_EQ(at_4.size(), 2u);
    EXPECT_EQ(at_4[0].segment, 6);
    EXPECT_NEAR(at_4[0].x, 1.398, 1e-12);
    EXPECT_EQ(at_4[1].segment, 8);
    EXPECT_NEAR(at_4[1].x, 1.068, 1e-12);
    EXPECT_EQ(wall::rightmost_crossing(at_4)->segment, 6);
    EXPECT_EQ(wall::leftmost_crossing(at_4)->segment, 8);

    // At y = 0 the origin is met by segment 1 (t = 0) and segment 10 (t = 1).
    const auto at_0 = wall::horizontal_crossings(t_wall, 0.0);
    const auto left = wall::leftmost_crossing(at_0);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->segment, 10);
    EXPECT_EQ(left->t, 1.0);
    const auto right = wall::rightmost_crossing(at_0);
    EXPECT_EQ(right->segment, 4);
    EXPECT_NEAR(right->x, 3.5, 1e-12);
    // The horizontal top of the stem gives both its ends; the crossing within
    // the tolerance below it is clamped onto the segment.
    const auto top = wall::horizontal_crossings(t_wall, 4.6 + 5e-8);
    ASSERT_EQ(top.size(), 4u);
    EXPECT_EQ(top[0].segment, 6);
    EXPECT_EQ(top[0].t, 1.0);
    EXPECT_EQ(top[1].segment, 7);
    EXPECT_EQ(top[2].segment, 7);
    EXPECT_EQ(wall::leftmost_crossing(top)->segment, 8);

    EXPECT_TRUE(wall::horizontal_crossings(t_wall, 5.0).empty());
    EXPECT_FALSE(wall::rightmost_crossing({}));
}

TEST(HalfPlaneClip, WaterSplitOfTheUpstreamBlock) {
    // The soil behind the stem of the T-wall up to a flat backfill at 4.0 and
    // the vertical through the heel end, with the spike down the heel's rear face.
    const std::vector<point> block{{1.398, 4.0}, {1.5, 0.6}, {3.5, 0.4}, {3.5, -0.5}, {3.5, 0.4}, {3.5, 4.0}};
    const auto measure = [](const std::vector<point>& p, double& a, double& xg, double& yg) {
        std::vector<double> x, y;
        for (const auto& q : p) {
            x.push_back(q.x);
            y.push_back(q.y);
        }
        KOB_MATH_SURFACE_CENTRE_LIGNE_BRISEE_FERMEE(1, static_cast<int>(p.size()), x, y, a, xg, yg);
    };
    double a = 0, xg = 0, yg = 0;
    measure(block, a, xg, yg);
    EXPECT_NEAR(a, 7.1734, 1e-9);
    EXPECT_NEAR(xg, 2.484299, 5e-7);
    EXPECT_NEAR(yg, 2.264442, 5e-7);
    measure(wall::clip_half_plane(block, 2.0, wall::half_plane::below), a, xg, yg);
    EXPECT_NEAR(a, 3.0294, 1e-9);
    EXPECT_NEAR(xg, 2.512166, 5e-7);
    EXPECT_NEAR(yg, 1.251649, 5e-7);
    measure(wall::clip_half_plane(block, 2.0, wall::half_plane::above), a, xg, yg);
    EXPECT_NEAR(a, 4.1440, 1e-9);
    EXPECT_NEAR(xg, 2.463928, 5e-7);
    EXPECT_NEAR(yg, 3.004826, 5e-7);

    EXPECT_TRUE(wall::clip_half_plane(block, -1.0, wall::half_plane::below).empty());
    EXPECT_EQ(wall::clip_half_plane(block, 5.0, wall::half_plane::below).size(), block.size());
}
