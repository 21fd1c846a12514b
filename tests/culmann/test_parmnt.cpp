#include <cmath>
#include <vector>

#include "culmann_fixture.h"

using namespace kob;
using culmann_test::add_backfill;
using culmann_test::add_facing;
using culmann_test::Culmann;

namespace {

int facing_count() {
    int n = -1;
    KOB_PARMNT_SEG_MATH_LECTURE_NOMBRE_SEGMENT(n);
    return n;
}

int add_polar_facing(double l, double alpha) {
    int ierr = -1;
    KOB_PARMNT_MATH_CREER_POLAIRE_SEGMENT(l, alpha, ierr);
    return ierr;
}

int set_steps(int i, int q) {
    int ierr = -1;
    KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(i, q, ierr);
    return ierr;
}

int cut_into_steps() {
    int ierr = -1;
    KOB_PARMNT_MATH_DECOUPAGE(ierr);
    return ierr;
}

std::vector<int> steps() {
    std::vector<int> q;
    for (int i = 1; i <= facing_count(); ++i) {
        int n = -1, ierr = -1;
        KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(i, n, ierr);
        q.push_back(n);
    }
    return q;
}

}  // namespace

TEST_F(Culmann, FacingInclinationFromTheEndVertex) {
    struct inclination_case {
        double x, y, length, inclination;
    };
    const inclination_case cases[] = {
        {0, -3, 3, 0}, {1, -1, std::sqrt(2.0), 45}, {-1, -1, std::sqrt(2.0), -45}, {2, 0, 2, 90}, {-2, 0, 2, -90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "end (" << c.x << ", " << c.y << ")");
        culmann_test::reset_engine();
        ASSERT_EQ(add_facing({{c.x, c.y}}), 0);
        double l = 0, alpha = 0, delta = 0;
        int ierr = -1, q = -1;
        KOB_PARMNT_MATH_LECTURE_POLAIRE_SEGMENT(1, l, alpha, ierr);
        EXPECT_EQ(ierr, 0);
        EXPECT_NEAR(l, c.length, 1e-14);
        EXPECT_NEAR(alpha, c.inclination, 1e-12);
        // A new segment waits for its obliquity and its steps.
        KOB_PARMNT_MATH_LECTURE_OBLIQUITE_POUSSEE(1, delta, ierr);
        EXPECT_EQ(delta, cullman::DELTA_NON_SAISI);
        KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(1, q, ierr);
        EXPECT_EQ(q, 0);
    }
}

TEST_F(Culmann, FacingCreationChecks) {
    struct creation_case {
        const char* name;
        culmann_test::vertices before;
        bool polar;
        double a, b;  // end vertex, or length and inclination
        int expected;
    };
    const creation_case cases[] = {
        {"end 1e-7 above the start", {}, false, 1, 1e-7, 2200203},
        {"end 0.5e-7 above the start", {}, false, 1, 0.5e-7, 0},
        {"too short", {}, false, 0.5e-7, -0.5e-7, 2200204},
        {"fourth segment", {{0, -1}, {0, -2}, {0, -3}}, false, 0, -4, 2200202},
        {"polar fourth segment", {{0, -1}, {0, -2}, {0, -3}}, true, 1, 0, 2200202},
        {"polar too short", {}, true, 0.99e-7, 0, 2200204},
        {"polar inclination 90", {}, true, 1, 90, 0},
        {"polar inclination -90", {}, true, 1, -90, 0},
        {"polar inclination 90.000001", {}, true, 1, 90.000001, 2200205},
        {"polar inclination -90.000001", {}, true, 1, -90.000001, 2200205},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        culmann_test::reset_engine();
        ASSERT_EQ(add_facing(c.before), 0);
        const int before = facing_count();
        EXPECT_EQ(c.polar ? add_polar_facing(c.a, c.b) : add_facing({{c.a, c.b}}), c.expected);
        EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), c.expected);
        EXPECT_EQ(facing_count(), before + (c.expected == 0 ? 1 : 0));
    }
}

TEST_F(Culmann, FacingPolarSegmentEndsWhereItsAngleSays) {
    ASSERT_EQ(add_polar_facing(2, 30), 0);
    ASSERT_EQ(add_polar_facing(1, -90), 0);
    int ierr = -1;
    double x = 0, y = 0, x1 = 0, y1 = 0;
    KOB_PARMNT_SEG_MATH_LECTURE_CARTESIEN_SEGMENT(1, x, y, ierr);
    EXPECT_NEAR(x, 1.0, 1e-15);
    EXPECT_NEAR(y, -std::sqrt(3.0), 1e-15);
    KOB_PARMNT_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(2, x1, y1, x, y, ierr);
    EXPECT_NEAR(x1, 1.0, 1e-15);
    EXPECT_NEAR(y1, -std::sqrt(3.0), 1e-15);
    EXPECT_NEAR(x, 0.0, 1e-15);
    EXPECT_NEAR(y, -std::sqrt(3.0), 1e-15);
    double l = 0, alpha = 0;
    KOB_PARMNT_MATH_LECTURE_POLAIRE_SEGMENT(2, l, alpha, ierr);
    EXPECT_EQ(l, 1.0);
    EXPECT_EQ(alpha, -90.0);
}

TEST_F(Culmann, FacingObliquity) {
    ASSERT_EQ(add_facing({{0, -2}}), 0);
    int ierr = -1;
    double delta = 0;
    for (double accepted : {90.0, -90.0, 0.0, 33.3}) {
        KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(1, accepted, ierr);
        EXPECT_EQ(ierr, 0);
        KOB_PARMNT_MATH_LECTURE_OBLIQUITE_POUSSEE(1, delta, ierr);
        EXPECT_EQ(delta, accepted);
    }
    for (double refused : {90.0000001, -90.0000001, cullman::DELTA_NON_SAISI}) {
        KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(1, refused, ierr);
        EXPECT_EQ(ierr, 2200206);
    }
    KOB_PARMNT_MATH_LECTURE_OBLIQUITE_POUSSEE(1, delta, ierr);
    EXPECT_EQ(delta, 33.3);
}

TEST_F(Culmann, StepCountsAndCutting) {
    struct steps_case {
        const char* name;
        int segments;
        std::vector<std::pair<int, int>> counts;  // (segment, q) in order
        int expected_set;                         // code of the last count
        int expected_cut;
        std::vector<int> expected_steps;
    };
    const steps_case cases[] = {
        {"200 then 50 on two segments", 2, {{1, 200}, {2, 50}}, 0, 0, {200, 50}},
        {"200 then 50 with a third uncounted", 3, {{1, 200}, {2, 50}}, 2200207, 0, {200, 25, 25}},
        {"249 leaves one step", 2, {{1, 249}}, 0, 0, {249, 1}},
        {"250 leaves none", 2, {{1, 250}}, 2200207, 0, {125, 125}},
        {"three uncounted", 3, {}, 0, 0, {83, 83, 84}},
        {"100 and one uncounted", 2, {{1, 100}}, 0, 0, {100, 150}},
        {"every segment counted", 3, {{1, 10}, {2, 20}, {3, 30}}, 0, 0, {10, 20, 30}},
        {"count 0", 1, {{1, 0}}, 2200207, 0, {250}},
        {"count -1", 1, {{1, -1}}, 2200207, 0, {250}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        culmann_test::reset_engine();
        for (int i = 1; i <= c.segments; ++i) ASSERT_EQ(add_facing({{0, -i}}), 0);
        int code = 0;
        for (const auto& [i, q] : c.counts) code = set_steps(i, q);
        EXPECT_EQ(code, c.expected_set);
        EXPECT_EQ(cut_into_steps(), c.expected_cut);
        EXPECT_EQ(steps(), c.expected_steps);
    }
}

TEST_F(Culmann, CuttingFailsWhenASegmentIsAppendedAfterAllStepsWereGiven) {
    ASSERT_EQ(add_facing({{0, -2}}), 0);
    ASSERT_EQ(set_steps(1, 250), 0);
    ASSERT_EQ(add_facing({{0, -3}}), 0);
    EXPECT_EQ(cut_into_steps(), 2200207);
    EXPECT_EQ(steps(), (std::vector<int>{250, 0}));
    // A point of the segment without steps cannot be placed.
    int ierr = -1;
    double x = 7, y = 7;
    KOB_PARMNT_MATH_COORDONNEE_POINT_SEGMENT(2, 0, x, y, ierr);
    EXPECT_EQ(ierr, 2200207);
    EXPECT_EQ(x, 7.0);
}

TEST_F(Culmann, EmptyFacing) {
    EXPECT_EQ(cut_into_steps(), 0);
    int ierr = -1, q = -1;
    double x = 7, y = 7, l = 7, alpha = 7, x2 = 7, y2 = 7;
    const auto expect_bad_segment = [&] {
        EXPECT_EQ(ierr, 2200201);
        ierr = -1;
    };
    KOB_PARMNT_MATH_LECTURE_POLAIRE_SEGMENT(1, l, alpha, ierr);
    expect_bad_segment();
    KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(1, 10, ierr);
    expect_bad_segment();
    KOB_PARMNT_MATH_LECTURE_OBLIQUITE_POUSSEE(1, l, ierr);
    expect_bad_segment();
    KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(1, 10, ierr);
    expect_bad_segment();
    KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(1, q, ierr);
    expect_bad_segment();
    KOB_PARMNT_MATH_COORDONNEE_POINT_SEGMENT(1, 0, x, y, ierr);
    expect_bad_segment();
    KOB_PARMNT_MATH_COORDONNEE_POINT_CURVILIGNE_SEGMENT(1, 0, x, y, ierr);
    expect_bad_segment();
    KOB_PARMNT_SEG_MATH_LECTURE_CARTESIEN_SEGMENT(1, x, y, ierr);
    expect_bad_segment();
    KOB_PARMNT_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(0, x, y, x2, y2, ierr);
    expect_bad_segment();
    EXPECT_EQ(q, -1);
    EXPECT_EQ(l, 7.0);
    EXPECT_EQ(x, 7.0);
}

TEST_F(Culmann, FacingPoints) {
    ASSERT_EQ(add_facing({{0, -2}, {3, -6}}), 0);
    ASSERT_EQ(set_steps(2, 7), 0);
    ASSERT_EQ(cut_into_steps(), 0);
    int ierr = -1;
    double x = 0, y = 0;
    KOB_PARMNT_MATH_COORDONNEE_POINT_SEGMENT(2, 0, x, y, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, -2.0);
    KOB_PARMNT_MATH_COORDONNEE_POINT_SEGMENT(2, 7, x, y, ierr);
    EXPECT_NEAR(x, 3.0, 1e-14);
    EXPECT_NEAR(y, -6.0, 1e-14);
    KOB_PARMNT_MATH_COORDONNEE_POINT_SEGMENT(1, 243, x, y, ierr);
    EXPECT_NEAR(y, -2.0, 1e-14);
    for (int bad : {-1, 8}) {
        x = 7;
        KOB_PARMNT_MATH_COORDONNEE_POINT_SEGMENT(2, bad, x, y, ierr);
        EXPECT_EQ(ierr, 2200208);
        EXPECT_EQ(x, 7.0);
    }
    // Along the segment and its extension, from its inclination.
    KOB_PARMNT_MATH_COORDONNEE_POINT_CURVILIGNE_SEGMENT(2, 2.5, x, y, ierr);
    EXPECT_NEAR(x, 1.5, 1e-14);
    EXPECT_NEAR(y, -4.0, 1e-14);
    KOB_PARMNT_MATH_COORDONNEE_POINT_CURVILIGNE_SEGMENT(2, 10, x, y, ierr);
    EXPECT_NEAR(x, 6.0, 1e-14);
    EXPECT_NEAR(y, -10.0, 1e-14);
}

// A facing rebuilt with another slope under the same segment number: its
// points follow the new slope.
TEST_F(Culmann, FacingPointsFollowARebuiltFacing) {
    struct facing_case {
        double x, y;          // end of segment 2, from (0, -2)
        double want_x, want_y;  // 2.5 along it
    };
    for (const facing_case& c : {facing_case{3, -6, 1.5, -4.0}, facing_case{-4, -5, -2.0, -3.5},
                                 facing_case{3, -6, 1.5, -4.0}}) {
        KOB_PARMNT_MATH_INITIAL();
        ASSERT_EQ(add_facing({{0, -2}, {c.x, c.y}}), 0);
        int ierr = -1;
        double x = 0, y = 0;
        KOB_PARMNT_MATH_COORDONNEE_POINT_CURVILIGNE_SEGMENT(2, 2.5, x, y, ierr);
        EXPECT_EQ(ierr, 0);
        EXPECT_NEAR(x, c.want_x, 1e-14);
        EXPECT_NEAR(y, c.want_y, 1e-14);
    }
}

TEST_F(Culmann, FacingMustKeepTheBackfillOnItsSoilSide) {
    struct check_case {
        const char* name;
        culmann_test::vertices backfill;
        culmann_test::vertices facing;
        int expected;
    };
    const check_case cases[] = {
        {"vertical facing under a level backfill", {{10, 0}}, {{0, -5}}, 0},
        {"backfill crossing the end level left of the end", {{2, -4}}, {{3, -2}}, 2200104},
        {"backfill vertex behind the facing", {{2, -2}, {10, -2}}, {{4, -3}}, 2200104},
        {"backfill vertex in front of the facing", {{2, -2}, {10, -2}}, {{1, -3}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        culmann_test::reset_engine();
        ASSERT_EQ(add_backfill(c.backfill), 0);
        EXPECT_EQ(add_facing(c.facing), c.expected);
    }
    culmann_test::reset_engine();
    ASSERT_EQ(add_backfill({{2, -2}, {10, -2}}), 0);
    EXPECT_EQ(add_polar_facing(5, 53.13010235415598), 2200104);
    EXPECT_EQ(add_polar_facing(std::sqrt(10.0), 18.43494882292201), 0);
}

// A facing segment of no height is judged by the crossings of its level only.
TEST_F(Culmann, HorizontalFacingSegmentUnderTheBackfill) {
    for (bool polar : {false, true}) {
        SCOPED_TRACE(polar ? "by length and inclination" : "by end vertex");
        culmann_test::reset_engine();
        ASSERT_EQ(add_backfill({{1, -1 + 0.5e-7}, {2, -2}, {10, -2}}), 0);
        ASSERT_EQ(add_facing({{0, -1}}), 0);
        EXPECT_EQ(polar ? add_polar_facing(0.5, 90) : add_facing({{0.5, -1}}), 0);
        EXPECT_EQ(facing_count(), 2);
        double l = 0, alpha = 0;
        int ierr = -1;
        KOB_PARMNT_MATH_LECTURE_POLAIRE_SEGMENT(2, l, alpha, ierr);
        EXPECT_NEAR(alpha, 90.0, 1e-12);
        EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), 0);
    }
}

TEST_F(Culmann, FacingDataLayerForwards) {
    int ierr = -1, n = -1, q = -1;
    double x = 0, y = 0, x1 = 0, y1 = 0, l = 0, alpha = 0, delta = 0;
    KOB_PARMNT_GEOM_CREER_CARTESIEN_SEGMENT(0, -2, ierr);
    EXPECT_EQ(ierr, 0);
    ierr = -1;
    KOB_PARMNT_GEOM_CREER_POLAIRE_SEGMENT(2, 90, ierr);
    EXPECT_EQ(ierr, 0);
    KOB_PARMNT_GEOM_LECTURE_NOMBRE_SEGMENT(n);
    EXPECT_EQ(n, 2);
    KOB_PARMNT_GEOM_CREER_OBLIQUITE_POUSSEE(2, 20, ierr);
    KOB_PARMNT_GEOM_LECTURE_OBLIQUITE_POUSSEE(2, delta, ierr);
    EXPECT_EQ(delta, 20.0);
    KOB_PARMNT_GEOM_CREER_NOMBRE_PAS_SEGMENT(2, 4, ierr);
    KOB_PARMNT_GEOM_LECTURE_NOMBRE_PAS_SEGMENT(2, q, ierr);
    EXPECT_EQ(q, 4);
    KOB_PARMNT_GEOM_LECTURE_CARTESIEN_SEGMENT(2, x, y, ierr);
    EXPECT_NEAR(x, 2.0, 1e-15);
    KOB_PARMNT_GEOM_LECTURE_EXTREMITE_SEGMENT(2, x1, y1, x, y, ierr);
    EXPECT_EQ(y1, -2.0);
    KOB_PARMNT_GEOM_LECTURE_POLAIRE_SEGMENT(2, l, alpha, ierr);
    EXPECT_EQ(alpha, 90.0);
    KOB_PARMNT_GEOM_COORDONNEE_POINT_SEGMENT(2, 2, x, y, ierr);
    EXPECT_NEAR(x, 1.0, 1e-15);
    KOB_PARMNT_GEOM_COORDONNEE_POINT_CURVILIGNE_SEGMENT(2, 0.5, x, y, ierr);
    EXPECT_NEAR(x, 0.5, 1e-15);
    EXPECT_EQ(ierr, 0);
    KOB_PARMNT_GEOM_COORDONNEE_POINT_SEGMENT(3, 0, x, y, ierr);
    EXPECT_EQ(ierr, 2200201);
    KOB_PARMNT_GEOM_INITIAL();
    KOB_PARMNT_GEOM_LECTURE_NOMBRE_SEGMENT(n);
    EXPECT_EQ(n, 0);
}
