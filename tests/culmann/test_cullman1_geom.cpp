// Slip-line geometry seen from a facing point: direction angles, meeting of a
// line with a backfill segment, the vertex table, where the scan of a point
// starts and which part of the backfill a straight line from it reaches.
#include <cmath>
#include <cstdio>

#include "culmann_fixture.h"

namespace {

using namespace culmann_test;
using kob::KOB_CULL1_TAB_SOMMETS;

constexpr double PI = 3.141592653589793;
double deg(double v) { return v * 180.0 / PI; }

class Geometry : public Culmann {};

TEST_F(Geometry, BackfillAnglesStraightAboveAndLevelToTheLeft) {
    // The backfill runs left of the wall's top here only to place a point
    // level with A on its left side.
    ASSERT_EQ(add_facing({{0.0, -2.0}}), 0);
    ASSERT_EQ(add_backfill({{3.0, 0.0}, {5.0, -2.0}}), 0);
    int ierr = 0;
    double w = 0.0;
    kob::KOB_CULL1_MATH_OMEGA_PAREMENT_REMBLAI(1, 1.0, 1, 0.0, w, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_DOUBLE_EQ(w, 90.0);  // straight above
    kob::KOB_CULL1_MATH_OMEGA_PAREMENT_REMBLAI(1, 1.0, 1, 3.0, w, ierr);
    EXPECT_NEAR(w, deg(std::atan(1.0 / 3.0)), 1e-12);
    kob::KOB_CULL1_MATH_OMEGA_PAREMENT_REMBLAI(1, 1.0, 2, 2.0 * std::sqrt(2.0), w, ierr);
    EXPECT_NEAR(w, deg(std::atan(-1.0 / 5.0)), 1e-12);
    // Points behind the wall: above on the left, then level with A (+180).
    kob::KOB_CULL1_MATH_OMEGA_PAREMENT_REMBLAI(1, 2.0, 1, -1.0, w, ierr);
    EXPECT_NEAR(w, 180.0 - deg(std::atan(2.0)), 1e-12);
    kob::KOB_CULL1_MATH_OMEGA_PAREMENT_REMBLAI(1, 0.0, 1, -1.0, w, ierr);
    EXPECT_DOUBLE_EQ(w, 180.0);
    kob::KOB_CULL1_MATH_OMEGA_PAREMENT_REMBLAI(1, 0.0, 2, 4.0 * std::sqrt(2.0), w, ierr);
    EXPECT_NEAR(w, deg(std::atan(-4.0 / 7.0)), 1e-12);
    EXPECT_EQ(ierr, 0);

    // Bad indices, and a code on entry that is kept with a zero angle.
    kob::KOB_CULL1_MATH_OMEGA_PAREMENT_REMBLAI(2, 0.0, 1, 0.0, w, ierr);
    EXPECT_EQ(ierr, 2200201);
    ierr = 0;
    kob::KOB_CULL1_MATH_OMEGA_PAREMENT_REMBLAI(1, 0.0, 3, 0.0, w, ierr);
    EXPECT_EQ(ierr, 2200101);
    w = 7.0;
    ierr = 2200403;
    kob::KOB_CULL1_MATH_OMEGA_PAREMENT_REMBLAI(1, 0.0, 1, 1.0, w, ierr);
    EXPECT_EQ(ierr, 2200403);
    EXPECT_EQ(w, 0.0);
}

TEST_F(Geometry, FacingAnglesAndDistances) {
    // Segment 2 goes back under the top, segment 3 comes level with its start.
    ASSERT_EQ(add_facing({{0.0, -2.0}, {-1.0, -3.0}, {-3.0, -3.0}}), 0);
    int ierr = 0;
    double w = 0.0, d = 0.0;
    // One segment: its direction down, or up for the same abscissa.
    kob::KOB_CULL1_MATH_OMEGA_PAREMENT_PAREMENT(2, 0.5, 2, 1.0, w, ierr);
    EXPECT_NEAR(w, -45.0 - 90.0, 1e-12);
    kob::KOB_CULL1_MATH_OMEGA_PAREMENT_PAREMENT(2, 0.5, 2, 0.5, w, ierr);
    EXPECT_NEAR(w, -45.0 + 90.0, 1e-12);
    // Other segments: straight up, straight down, level to the left by order.
    kob::KOB_CULL1_MATH_OMEGA_PAREMENT_PAREMENT(2, 0.0, 1, 0.0, w, ierr);
    EXPECT_DOUBLE_EQ(w, 90.0);
    kob::KOB_CULL1_MATH_OMEGA_PAREMENT_PAREMENT(1, 0.0, 2, 0.0, w, ierr);
    EXPECT_DOUBLE_EQ(w, -90.0);
    kob::KOB_CULL1_MATH_OMEGA_PAREMENT_PAREMENT(2, std::sqrt(2.0), 3, 2.0, w, ierr);
    EXPECT_DOUBLE_EQ(w, -180.0);
    kob::KOB_CULL1_MATH_OMEGA_PAREMENT_PAREMENT(3, 2.0, 2, std::sqrt(2.0), w, ierr);
    EXPECT_DOUBLE_EQ(w, 0.0);
    kob::KOB_CULL1_MATH_OMEGA_PAREMENT_PAREMENT(3, 2.0, 1, 0.0, w, ierr);
    EXPECT_NEAR(w, 45.0, 1e-12);
    kob::KOB_CULL1_MATH_OMEGA_PAREMENT_PAREMENT(1, 0.0, 3, 2.0, w, ierr);
    EXPECT_NEAR(w, deg(std::atan(1.0)) - 180.0, 1e-12);
    kob::KOB_CULL1_MATH_DISTANCE_POINT_PAREMENT_PAREMENT(1, 0.0, 3, 2.0, d, ierr);
    EXPECT_NEAR(d, std::sqrt(18.0), 1e-12);
    EXPECT_EQ(ierr, 0);
    kob::KOB_CULL1_MATH_DISTANCE_POINT_PAREMENT_PAREMENT(1, 0.0, 4, 0.0, d, ierr);
    EXPECT_EQ(ierr, 2200201);
    kob::KOB_CULL1_MATH_DISTANCE_POINT_PAREMENT_PAREMENT(1, 0.0, 3, 2.0, d, ierr);
    EXPECT_EQ(d, 0.0);
}

TEST_F(Geometry, IntersectionWithABackfillSegmentLine) {
    ASSERT_EQ(add_facing({{0.0, -4.0}}), 0);
    ASSERT_EQ(add_backfill({{2.0, 0.0}, {4.0, 2.0}}), 0);
    int ierr = 0;
    double t = 0.0;
    // From (0, -4) at 45 degrees: y = x - 4 meets y = 0 at x = 4.
    kob::KOB_CULL1_MATH_INTERSECTION_DROITE_PAREMENT_REMBLAI(1, 4.0, 45.0, 1, t, ierr);
    EXPECT_NEAR(t, 4.0, 1e-12);
    // Meets segment 2's line y = x - 2 behind its start: negative abscissa.
    kob::KOB_CULL1_MATH_INTERSECTION_DROITE_PAREMENT_REMBLAI(1, 4.0, 90.0, 2, t, ierr);
    EXPECT_NEAR(t, -2.0 * std::sqrt(2.0), 1e-12);
    EXPECT_EQ(ierr, 0);
    // Parallel in either direction.
    for (double theta : {45.0, 45.0 + 5e-8, -135.0, -135.0 - 5e-8}) {
        ierr = 0;
        kob::KOB_CULL1_MATH_INTERSECTION_DROITE_PAREMENT_REMBLAI(1, 1.0, theta, 2, t, ierr);
        EXPECT_EQ(ierr, 2200402) << theta;
    }
    ierr = 0;
    kob::KOB_CULL1_MATH_INTERSECTION_DROITE_PAREMENT_REMBLAI(1, 1.0, 10.0, 3, t, ierr);
    EXPECT_EQ(ierr, 2200101);
}

// Vertical facing of two segments, A on the second: entries are the top of
// segment 2, the backfill starts, the start of the infinite segment, A's own
// lower end unless A is there, then nothing below.
TEST_F(Geometry, VertexTableOrderAndLength) {
    ASSERT_EQ(add_facing({{0.0, -2.0}, {0.0, -4.0}}), 0);
    ASSERT_EQ(add_backfill({{3.0, 0.0}, {5.0, 1.0}}), 0);
    KOB_CULL1_TAB_SOMMETS trn{}, tomgn{};
    int ierr = 0;
    kob::KOB_CULL1_MATH_CALCUL_RN_OMEGAN_PAREMENT(2, 1.0, trn, tomgn, ierr);
    ASSERT_EQ(ierr, 0);
    const double expected_r[] = {1.0, 3.0, std::hypot(3.0, 3.0), std::hypot(5.0, 4.0), 1.0};
    const double expected_w[] = {90.0, 90.0, 45.0, deg(std::atan(4.0 / 5.0)), -90.0};
    for (int e = 0; e < 5; ++e) {
        EXPECT_NEAR(trn[e], expected_r[e], 1e-12) << e + 1;
        EXPECT_NEAR(tomgn[e], expected_w[e], 1e-12) << e + 1;
    }
    EXPECT_EQ(trn[5], 0.0);

    // At the lower end of its segment the table is one entry shorter.
    kob::KOB_CULL1_MATH_CALCUL_RN_OMEGAN_PAREMENT(2, 2.0 - 5e-8, trn, tomgn, ierr);
    EXPECT_NEAR(trn[3], std::hypot(5.0, 5.0), 1e-6);
    EXPECT_EQ(trn[4], 0.0);
    EXPECT_EQ(tomgn[4], 0.0);

    // On the first segment the origin is entry 1, the facing end below follows.
    kob::KOB_CULL1_MATH_CALCUL_RN_OMEGAN_PAREMENT(1, 2.0, trn, tomgn, ierr);
    EXPECT_NEAR(trn[0], 2.0, 1e-12);
    EXPECT_NEAR(tomgn[0], 90.0, 1e-12);
    EXPECT_NEAR(trn[3], 2.0, 1e-12);
    EXPECT_NEAR(tomgn[3], -90.0, 1e-12);
    EXPECT_EQ(trn[4], 0.0);
    EXPECT_EQ(ierr, 0);
    kob::KOB_CULL1_MATH_CALCUL_RN_OMEGAN_PAREMENT(3, 0.0, trn, tomgn, ierr);
    EXPECT_EQ(ierr, 2200201);
}

TEST_F(Geometry, ScanStartsAtTheSlipLineOfTheNearestPointAbove) {
    ASSERT_EQ(add_facing({{0.0, -2.0}, {0.0, -4.0}}), 0);
    ASSERT_EQ(add_backfill({{3.0, 0.0}, {5.0, 0.0}}), 0);
    int ierr = 0;
    kob::KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(1, 2, ierr);
    kob::KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(2, 2, ierr);
    ASSERT_EQ(ierr, 0);
    int k = -1;
    double t = -1.0;
    // Nothing stored: segment 1 at its start.
    kob::KOB_CULL1_MATH_DETERMINATION_LIGNE_GLISSEMENT_EXTREME(2, 2, k, t, ierr);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(t, 0.0);

    kob::KOB_CULL1_MATH_STOCKER_POUSSEE(1, 1, 3.0, 1, 1.5, ierr);
    kob::KOB_CULL1_MATH_STOCKER_POUSSEE(1, 2, 5.0, 2, 0.5, ierr);
    // The point being computed, stored with segment 0, never qualifies.
    kob::KOB_CULL1_MATH_STOCKER_POUSSEE(2, 1, 6.0, 0, 0.0, ierr);
    ASSERT_EQ(ierr, 0);
    kob::KOB_CULL1_MATH_DETERMINATION_LIGNE_GLISSEMENT_EXTREME(2, 1, k, t, ierr);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(t, 0.5);
    kob::KOB_CULL1_MATH_DETERMINATION_LIGNE_GLISSEMENT_EXTREME(1, 1, k, t, ierr);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(t, 1.5);

    // An end stored beyond the last finite segment: the infinite one.
    kob::KOB_CULL1_MATH_STOCKER_POUSSEE(2, 1, 6.0, 3, 0.75, ierr);
    kob::KOB_CULL1_MATH_DETERMINATION_LIGNE_GLISSEMENT_EXTREME(2, 2, k, t, ierr);
    EXPECT_EQ(k, 3);
    EXPECT_NEAR(t, 0.75, 1e-12);
    EXPECT_EQ(ierr, 0);

    kob::KOB_CULL1_MATH_DETERMINATION_LIGNE_GLISSEMENT_EXTREME(2, 3, k, t, ierr);
    EXPECT_EQ(ierr, 2200208);
}

// Facing: a vertical metre, then a heel running under the backfill to (3, -2).
// Backfill: flat to (2, 0), then down to (4, -3) and on at that slope. From
// A = (0, -0.5) the heel hides the descending part beyond its end's direction.
class HiddenBackfill : public Geometry {
protected:
    void SetUp() override {
        Geometry::SetUp();
        ASSERT_EQ(add_facing({{0.0, -1.0}, {3.0, -2.0}}), 0);
        ASSERT_EQ(add_backfill({{2.0, 0.0}, {4.0, -3.0}}), 0);
        int ierr = 0;
        kob::KOB_CULL1_MATH_CALCUL_RN_OMEGAN_PAREMENT(1, 0.5, trn, tomgn, ierr);
        ASSERT_EQ(ierr, 0);
    }
    KOB_CULL1_TAB_SOMMETS trn{}, tomgn{};
};

TEST_F(HiddenBackfill, VisiblePartOfEachSegment) {
    int ierr = 0;
    int k = 1;
    double a = 0.0, b = 0.0;
    kob::KOB_CULL1_MATH_VALIDITE_GEOMETRIQUE_PAREMENT(1, 0.5, trn, tomgn, k, a, b, ierr);
    EXPECT_EQ(k, 1);
    EXPECT_EQ(a, 0.0);
    EXPECT_DOUBLE_EQ(b, 2.0);

    // The line to the heel's end, y = -0.5 - x / 2, meets y = 3 - 1.5 x at (3.5, -2.25).
    k = 2;
    kob::KOB_CULL1_MATH_VALIDITE_GEOMETRIQUE_PAREMENT(1, 0.5, trn, tomgn, k, a, b, ierr);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(a, 0.0);
    EXPECT_NEAR(b, std::hypot(1.5, 2.25), 1e-9);

    // The infinite segment lies wholly behind the heel: the scan ends.
    k = 3;
    kob::KOB_CULL1_MATH_VALIDITE_GEOMETRIQUE_PAREMENT(1, 0.5, trn, tomgn, k, a, b, ierr);
    EXPECT_GT(k, 3);
    EXPECT_EQ(ierr, 0);

    k = 4;
    kob::KOB_CULL1_MATH_VALIDITE_GEOMETRIQUE_PAREMENT(1, 0.5, trn, tomgn, k, a, b, ierr);
    EXPECT_EQ(ierr, 2200101);
}

TEST_F(Geometry, InitialConditionOnAPlainBackfill) {
    ASSERT_EQ(add_facing({{0.0, -4.0}}), 0);
    ASSERT_EQ(add_backfill({{2.0, 0.0}, {5.0, 1.0}}), 0);
    KOB_CULL1_TAB_SOMMETS trn{}, tomgn{};
    int ierr = 0;
    int k = 3;
    double a = 0.5, b = 0.0;
    // The infinite segment seen whole from its given start, without bound.
    kob::KOB_CULL1_MATH_DETERMINATION_CONDITION_INITIALE(1, 2.0, k, a, b, trn, tomgn, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(k, 3);
    EXPECT_EQ(a, 0.5);
    EXPECT_EQ(b, -1.0);
    EXPECT_NEAR(tomgn[0], 90.0, 1e-12);
    k = 2;
    a = 1.0;
    kob::KOB_CULL1_MATH_DETERMINATION_CONDITION_INITIALE(1, 2.0, k, a, b, trn, tomgn, ierr);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(a, 1.0);
    EXPECT_NEAR(b, std::hypot(3.0, 1.0), 1e-12);
    k = 0;
    kob::KOB_CULL1_MATH_DETERMINATION_CONDITION_INITIALE(1, 2.0, k, a, b, trn, tomgn, ierr);
    EXPECT_EQ(ierr, 2200101);
}

// A backfill rising at 15 degrees for X, then as far again a little steeper,
// so that the line of the infinite segment passes the facing point A at depth
// 1 m by G (positive: under A). Above that line A sees the start of the infinite
// segment behind the vertex before it, and every line from A to that segment
// runs through the air: however small G is against the line's length, the
// scan ends there. Under the line the segment is seen whole.
TEST_F(Geometry, InfiniteSegmentBehindTheVertexBeforeItWhateverTheGap) {
    const double t15 = std::tan(15.0 * PI / 180.0);
    for (const double x : {10.0, 1e4, 1e5}) {
        for (const double g : {1e-12, 1e-9, 1e-6, 1e-3, -1e-12, -1e-9, -1e-6, -1e-3}) {
            char trace[60];
            std::snprintf(trace, sizeof trace, "X %g m, gap %g of the line", x, g);
            SCOPED_TRACE(trace);
            reset_engine();
            ASSERT_EQ(add_facing({{0.0, -4.0}}), 0);
            const double h = 1.0;
            const double rise = (h + g * std::hypot(x, x * t15)) / x;  // over the slope, per metre
            ASSERT_EQ(add_backfill({{x, x * t15}, {2.0 * x, 2.0 * x * t15 + x * rise}}), 0);
            KOB_CULL1_TAB_SOMMETS trn{}, tomgn{};
            int ierr = 0;
            kob::KOB_CULL1_MATH_CALCUL_RN_OMEGAN_PAREMENT(1, h, trn, tomgn, ierr);
            ASSERT_EQ(ierr, 0);
            int k = 3;
            double a = 0.0, b = 0.0;
            kob::KOB_CULL1_MATH_VALIDITE_GEOMETRIQUE_PAREMENT(1, h, trn, tomgn, k, a, b, ierr);
            EXPECT_EQ(ierr, 0);
            if (g > 0.0) {
                EXPECT_GT(k, 3);
            } else {
                EXPECT_EQ(k, 3);
                EXPECT_EQ(a, 0.0);
            }
        }
    }
}

// The same backfill with A on the line of the infinite segment within the
// rounding, on either side: above it by 7.5e-14 to 1e-13 of the line's
// length (what the grid of the coordinates left of a point a hair below it
// on 99 km slopes), on it, or under it by less than 1e-13. A line from A to
// that segment meets it no steeper than the segment itself and carries no
// thrust: the scan ends there. A little further under, the segment is seen.
TEST_F(Geometry, InfiniteSegmentFromAPointOnItsLineWithinTheRounding) {
    const double t15 = std::tan(15.0 * PI / 180.0);
    for (const double x : {1e4, 1e5}) {
        for (const double g : {1e-13, 9e-14, 7.5e-14, 1e-14, 0.0, -1e-14, -5e-14, -5e-13, -1e-12}) {
            char trace[80];
            std::snprintf(trace, sizeof trace, "X %g, A above the line by %g of its length", x, g);
            SCOPED_TRACE(trace);
            reset_engine();
            ASSERT_EQ(add_facing({{0.0, -4.0}}), 0);
            const double h = 1.0;
            const double rise = (h + g * std::hypot(x, x * t15)) / x;
            ASSERT_EQ(add_backfill({{x, x * t15}, {2.0 * x, 2.0 * x * t15 + x * rise}}), 0);
            KOB_CULL1_TAB_SOMMETS trn{}, tomgn{};
            int ierr = 0;
            kob::KOB_CULL1_MATH_CALCUL_RN_OMEGAN_PAREMENT(1, h, trn, tomgn, ierr);
            ASSERT_EQ(ierr, 0);
            int k = 3;
            double a = 0.0, b = 0.0;
            kob::KOB_CULL1_MATH_VALIDITE_GEOMETRIQUE_PAREMENT(1, h, trn, tomgn, k, a, b, ierr);
            EXPECT_EQ(ierr, 0);
            if (g > -1e-13) {
                EXPECT_GT(k, 3);
            } else {
                EXPECT_EQ(k, 3);
                EXPECT_EQ(a, 0.0);
            }
        }
    }
}

}  // namespace
