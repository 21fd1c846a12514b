// The wall in the drawing frame: window, backfill height, ground and water
// polygons, facing line and outline.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "wall_frame.h"

using namespace kob;

namespace {

// T-shaped wall: P = 1, E = 0.5, e = 0.3, T = 2, H = 4, hs = 0.5, no key.
wall_dimensions t_wall() {
    wall_dimensions m;
    m.type = code_mot::KOB_TE;
    m.P = 1;
    m.E = 0.5;
    m.e = 0.3;
    m.T = 2;
    m.H = 4;
    m.hs = 0.5;
    m.hp = 0.3;
    m.ht = 0.4;
    return m;
}

// Gravity wall: H = 3, e = 0.5, B = 2, d = 0.2, f = 10 %.
wall_dimensions gravity_wall() {
    wall_dimensions m;
    m.type = code_mot::KOB_POIDS;
    m.H = 3;
    m.e = 0.5;
    m.B = 2;
    m.d = 0.2;
    m.f = 10;
    return m;
}

constexpr UTL_04_TAILLE picture{800, 400};

TEST(WallFrame, WindowFitsTheWallAndTheBackfillAtEqualScales) {
    struct cas {
        const char* what;
        wall_dimensions mur;
        double g_amont;
        std::vector<double> longueurs, hauteurs;
        drawing_window expected;
    };
    wall_dimensions key = t_wall();
    key.Hk = 0.6;
    wall_dimensions point = gravity_wall();
    point.hi = 1.0;
    point.xi = 1.5;
    const cas table[] = {
        // Long backfill on a low wall: the y range is widened to half the x span.
        {"worked example", t_wall(), 4.5, {10}, {0}, {{-1, 12.43}, {-0.9075, 5.8075}}},
        // Tall wall, short backfill: y from -0.5 and x widened to twice the y span.
        // (right edge 1.1 x (P + E + T) = 3.85 before the widening)
        {"backfill ends before the heel", t_wall(), 4.5, {1}, {0}, {{-4.475, 7.325}, {-0.5, 5.4}}},
        {"shear key", key, 4.5, {1}, {0}, {{-4.875, 7.725}, {-0.9, 5.4}}},
        {"gravity wall", gravity_wall(), 3, {1}, {0.5}, {{-4.6, 5.8}, {-1.0, 4.2}}},
        {"intermediate point", point, 3, {1}, {0.5}, {{-5.1, 6.3}, {-1.5, 4.2}}},
    };
    for (const auto& c : table) {
        const auto w = window_of(c.mur, c.g_amont, c.longueurs, c.hauteurs, picture);
        // The factors 1.1 and 1.2 are single-precision constants.
        EXPECT_NEAR(w.x[0], c.expected.x[0], 1e-5) << c.what;
        EXPECT_NEAR(w.x[1], c.expected.x[1], 1e-5) << c.what;
        EXPECT_NEAR(w.y[0], c.expected.y[0], 1e-5) << c.what;
        EXPECT_NEAR(w.y[1], c.expected.y[1], 1e-5) << c.what;
        EXPECT_NEAR((w.x[1] - w.x[0]) / 800, (w.y[1] - w.y[0]) / 400, 1e-9) << c.what << ": equal scales";
    }
}

// A gravity wall whose rear face has no height, a vertical last segment and a
// picture without height: the window stays finite and non-empty.
TEST(WallFrame, DegenerateGeometryGivesAFiniteWindow) {
    wall_dimensions flat = gravity_wall();
    flat.d = flat.H;  // d - hi - H = 0
    EXPECT_EQ(rear_slope(flat), 0.0);
    EXPECT_DOUBLE_EQ(back_face_x(flat, 1.0), 0.3 + 0.5);
    for (const UTL_04_TAILLE size : {picture, UTL_04_TAILLE{800, 0}}) {
        const auto w = window_of(flat, 2.0, std::vector<double>{0.0}, std::vector<double>{1.0}, size);
        EXPECT_TRUE(std::isfinite(w.x[0]) && std::isfinite(w.x[1]) && std::isfinite(w.y[0]) && std::isfinite(w.y[1]));
        EXPECT_GT(w.x[1], w.x[0]);
        EXPECT_GT(w.y[1], w.y[0]);
    }
}

TEST(WallFrame, BackfillHeightAtAnyAbscissa) {
    struct cas {
        std::vector<double> xs, ys;
        double x, y;
    };
    const std::vector<double> bx{1, 3, 3, 6, 8}, by{2, 4, 5, 5, 7};
    const cas table[] = {
        {bx, by, 1, 2},        // first point
        {bx, by, 2, 3},        // inside a segment
        {bx, by, 2.99, 3.99},  // left of a vertical step: the segment that ends at it
        {bx, by, 3, 5},        // at the step: the height of its second point
        {bx, by, 8, 7},        // last point
        {bx, by, 10, 9},       // beyond: the last segment extended
        {{0, 10}, {1, 2}, 5, 1.5},
        {{0, 10}, {1, 2}, 20, 3},
        {{0, 10}, {0, 10}, -5, -5},  // before the first point: the first segment extended
        {{0, 5, 5}, {0, 0, 3}, 5, 3},  // vertical last segment: its end
        {{0, 5, 5}, {0, 0, 3}, 7, 3},
        {{4}, {2}, 9, 2},
    };
    for (const auto& c : table) EXPECT_DOUBLE_EQ(Y_REMBLAI_QCQ(c.x, c.xs, c.ys), c.y) << "at " << c.x;
}

TEST(WallFrame, GroundFollowsTheBackfillThenRunsLevel) {
    const wall_dimensions m = t_wall();
    const drawing_window w{{-1, 12}, {-0.5, 6}};
    const auto surface = backfill_points(back_face_x(m, 4.5), 4.5, std::vector<double>{2, 3}, std::vector<double>{0, 1});
    const auto p = ground_polygon(m, 1.0, surface, w);
    ASSERT_EQ(p.size(), 2u + 6u);
    EXPECT_DOUBLE_EQ(p[0][0], 1.3);
    EXPECT_DOUBLE_EQ(p[2][0], 6.3);
    EXPECT_DOUBLE_EQ(p[2][1], 5.5);
    EXPECT_EQ(p[3], (UTL_04_POINT{12, 5.5}));  // rising last segment: level at its end
    EXPECT_EQ(p[4], (UTL_04_POINT{12, -0.5}));
    EXPECT_EQ(p[5], (UTL_04_POINT{-1, -0.5}));
    EXPECT_EQ(p[6], (UTL_04_POINT{-1, 1.0}));
    EXPECT_EQ(p[7], (UTL_04_POINT{1.0, 1.0}));  // front face at the downstream ground
}

TEST(WallFrame, WaterThroughTheFacesOrTheMidLine) {
    const wall_dimensions m = t_wall();
    const drawing_window w{{-1, 12}, {-0.5, 6}};
    struct cas {
        double aval, amont;
        std::vector<UTL_04_POINT> expected;
    };
    const double x_b2 = back_face_x(m, 2.0);
    const cas table[] = {
        {0, 0, {{back_face_x(m, 0), 0}, {12, 0}, {12, -0.5}, {-1, -0.5}, {-1, 0}, {front_face_x(m, 0), 0}}},
        {-0.5, 2.0, {{x_b2, 2}, {12, 2}, {12, -0.5}, {-1, -0.5}, {-1, -0.5}, {1.25, -0.5}, {1.25, 0.5}}},
        {1.0, -2.0, {{1.25, -0.5}, {12, -0.5}, {12, -0.5}, {-1, -0.5}, {-1, 1}, {1, 1}, {1.25, 0.5}}},
        {-1, -1, {{1.25, -0.5}, {12, -0.5}, {12, -0.5}, {-1, -0.5}, {-1, -0.5}, {1.25, -0.5}}},
    };
    for (const auto& c : table) {
        const auto p = water_polygon(m, c.aval, c.amont, w);
        ASSERT_EQ(p.size(), c.expected.size()) << c.aval << " " << c.amont;
        for (std::size_t i = 0; i < p.size(); ++i) {
            EXPECT_DOUBLE_EQ(p[i][0], c.expected[i][0]) << i;
            EXPECT_DOUBLE_EQ(p[i][1], c.expected[i][1]) << i;
        }
    }
}

TEST(WallFrame, OutlinesAndFacingLines) {
    const wall_dimensions t = t_wall();
    const auto outline = wall_outline(t);
    ASSERT_EQ(outline.size(), 10u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(outline[i], (UTL_04_POINT{3.5, 0})) << "no key: points 1 to 3 coincide";
    EXPECT_EQ(outline[5], (UTL_04_POINT{1.3, 4.5}));
    EXPECT_EQ(outline[8], (UTL_04_POINT{0, 0.3}));
    const auto surface = backfill_points(1.3, 4.5, std::vector<double>{1.2}, std::vector<double>{0.6});
    const auto facing = facing_line(t, surface);
    EXPECT_EQ(facing[0], (UTL_04_POINT{3.5, 0.4}));
    EXPECT_DOUBLE_EQ(facing[1][1], 5.6);  // the extended segment at the heel end

    const wall_dimensions g = gravity_wall();
    const auto g_outline = wall_outline(g);
    const std::vector<UTL_04_POINT> g_expected{{0, 0}, {2, 0.2}, {0.8, 3}, {0.3, 3}};
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(g_outline[i], (i < 4 ? g_expected[i] : UTL_04_POINT{0, 0}));
    EXPECT_EQ(facing_line(g, surface), (UTL_04_TAB_XY{{2, 0.2}, {0.8, 3}}));
}

TEST(WallFrame, OptimisedDimensionsReplaceTheData) {
    wall_dimensions t = t_wall();
    apply_optimised_dimensions(t, {.patin = {}, .talon = {}, .largeur_semelle = 99.0, .fruit = 7.0,
                                   .largeur_base = {}, .epaisseur_haut = {}});
    EXPECT_EQ(t.P, 1.0);  // absent toe and heel keep the data's values
    EXPECT_EQ(t.f, 0.0);  // a gravity dimension does not touch a T-shaped wall
    apply_optimised_dimensions(t, {.patin = 1.5, .talon = 2.5, .largeur_semelle = {}, .fruit = {},
                                   .largeur_base = {}, .epaisseur_haut = {}});
    EXPECT_EQ(t.P, 1.5);
    EXPECT_EQ(t.T, 2.5);
    EXPECT_EQ(wall_outline(t)[3][0], 1.5 + 0.5 + 2.5);
    wall_dimensions g = gravity_wall();
    apply_optimised_dimensions(g, {.patin = 9.0, .talon = {}, .largeur_semelle = {}, .fruit = 5.0,
                                   .largeur_base = 3.0, .epaisseur_haut = 0.4});
    EXPECT_EQ(g.f, 5.0);
    EXPECT_EQ(g.B, 3.0);
    EXPECT_EQ(g.e, 0.4);
    EXPECT_EQ(g.P, 0.0);
}

}  // namespace
