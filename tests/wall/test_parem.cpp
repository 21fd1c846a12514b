// Facing: its builds, its checks, its origin on the backfill.
#include <string>
#include <vector>

#include "wall_fixture.h"

namespace kob {
namespace {

using test_support::WallTest;
using wall::point;

constexpr double X_END = 10.0;

// T-wall with key, flat backfill at 4.0 from the stem back to x = 10.
class FacingTest : public WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        test_support::build_wall_and_backfill(test_support::t_wall_with_key, 3, 4.0, {{X_END, 4.0}});
    }
    static double t_of(double x) { return (x - test_support::X0_T_WALL) / (X_END - test_support::X0_T_WALL); }
};

int origin(int n, double t) {
    int ierr = -1;
    KOB_PAREM_GEOM_CREER_ORIGINE(n, t, ierr);
    return ierr;
}
int segment(double x, double y) {
    int ierr = -1;
    KOB_PAREM_GEOM_CREER_CARTESIEN_SEGMENT(x, y, ierr);
    return ierr;
}
int extremity(int iseg, double t) {
    int ierr = -1;
    KOB_PAREM_GEOM_CREER_EXTREMITE(iseg, t, ierr);
    return ierr;
}

// The virtual back: down the vertical through the heel end, then along the
// heel's rear face.
TEST_F(FacingTest, VirtualBackAlongTheHeel) {
    ASSERT_EQ(origin(1, t_of(3.5)), 0);
    EXPECT_EQ(test_support::backfill_vertices().size(), 3u);  // vertex inserted at 3.5
    int k = 0;
    KOB_PAREM_SEG_MATH_LECTURE_ORIGINE(k);
    EXPECT_EQ(k, 2);
    ASSERT_EQ(segment(3.5, 0.4), 0);
    ASSERT_EQ(extremity(4, 0.0), 0);
    double x1, y1, x2, y2;
    int ierr = -1;
    KOB_PAREM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(1, x1, y1, x2, y2, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_NEAR(x1, 3.5, 1e-12);
    EXPECT_EQ(y1, 4.0);
    KOB_PAREM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(2, x1, y1, x2, y2, ierr);
    EXPECT_EQ(x1, 3.5);
    EXPECT_EQ(y1, 0.4);
    EXPECT_EQ(y2, -0.5);
    KOB_PAREM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(3, x1, y1, x2, y2, ierr);
    EXPECT_EQ(ierr, 2300301);
    KOB_PAREM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(0, x1, y1, x2, y2, ierr);
    EXPECT_EQ(ierr, 2300301);
}

// Gravity walls (with and without an intermediate point) and a stem above a
// cut: the facing runs along the back face.
struct build_case {
    std::string name;
    std::vector<point> outline;
    std::vector<point> vertices;
    int ext_seg;
    double ext_t;
};
class FacingBuilds : public WallTest, public ::testing::WithParamInterface<build_case> {};

TEST_P(FacingBuilds, CollinearWithAFaceIsAccepted) {
    const auto& c = GetParam();
    test_support::build_wall_and_backfill(c.outline, 1, 3.0, {{6.0, 3.0}});
    ASSERT_EQ(origin(1, 0.0), 0);
    for (const auto& v : c.vertices) ASSERT_EQ(segment(v.x, v.y), 0);
    ASSERT_EQ(extremity(c.ext_seg, c.ext_t), 0);
    int n = 0;
    KOB_PAREM_GEOM_LECTURE_NOMBRE_SEGMENT(n);
    EXPECT_EQ(n, static_cast<int>(c.vertices.size()) + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, FacingBuilds,
    ::testing::Values(build_case{"gravityWithout", {{2, 0}, {0.6, 3}, {0.1, 3}, {0, 0}}, {}, 1, 1.0},
                      build_case{"gravityWithIntermediatePoint", {{2, 0}, {2, 0.5}, {0.6, 3}, {0.1, 3}, {0, 0}}, {}, 2,
                                 1.0},
                      build_case{"stemAboveACut", {{0.3, 0}, {0.3, 3}, {0, 3}, {0, 0}}, {{0.3, 1.5}}, 1, 1.0}),
    [](const auto& info) { return info.param.name; });

struct check_case {
    std::string name;
    std::vector<point> backfill;  // user segments after the origin
    double origin_x;
    std::vector<point> vertices;  // the last one is the refused one
    int expected;
};
class FacingChecks : public WallTest, public ::testing::WithParamInterface<check_case> {};

TEST_P(FacingChecks, RefusedSegmentChangesNothing) {
    const auto& c = GetParam();
    test_support::build_wall_and_backfill(test_support::t_wall_with_key, 3, 4.0, c.backfill);
    ASSERT_EQ(origin(1, (c.origin_x - test_support::X0_T_WALL) / (c.backfill[0].x - test_support::X0_T_WALL)), 0);
    for (std::size_t i = 0; i + 1 < c.vertices.size(); ++i) ASSERT_EQ(segment(c.vertices[i].x, c.vertices[i].y), 0);
    int before = 0;
    KOB_PAREM_GEOM_LECTURE_NOMBRE_SEGMENT(before);
    EXPECT_EQ(segment(c.vertices.back().x, c.vertices.back().y), c.expected);
    int after = 0;
    KOB_PAREM_GEOM_LECTURE_NOMBRE_SEGMENT(after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FacingChecks,
    ::testing::Values(
        check_case{"upwards2300303", {{10, 4}}, 3.5, {{3.5, 4.5}}, 2300303},
        check_case{"noLength2300304", {{10, 4}}, 3.5, {{3.5, 4.0}}, 2300304},
        check_case{"fourth2300302", {{10, 4}}, 3.5, {{3.5, 3}, {3.5, 2}, {3.5, 1}, {3.5, 0.5}}, 2300302},
        check_case{"backfillOnTheWallSide2300310", {{3, 4}, {5, 1}, {10, 1}}, 3.0, {{6, 0.5}}, 2300310},
        check_case{"crossesTheOutline2300311", {{10, 4}}, 3.5, {{2.5, 0.0}}, 2300311}),
    [](const auto& info) { return info.param.name; });

TEST_F(FacingTest, GivenTwiceIsRefusedBeforeAnyInsertion) {
    ASSERT_EQ(origin(1, t_of(3.5)), 0);
    ASSERT_EQ(segment(3.5, 0.4), 0);
    EXPECT_EQ(origin(1, t_of(5.0)), 2300313);
    EXPECT_EQ(test_support::backfill_vertices().size(), 3u);
    ASSERT_EQ(extremity(4, 0.0), 0);
    EXPECT_EQ(segment(3.5, -1.0), 2300313);
    EXPECT_EQ(extremity(4, 0.0), 2300313);
}

TEST_F(FacingTest, SegmentWithoutOriginAndBadExtremity) {
    EXPECT_EQ(segment(3.5, 0.4), 2300308);
    ASSERT_EQ(origin(1, t_of(3.5)), 0);
    EXPECT_EQ(extremity(11, 0.0), 2300103);
    EXPECT_EQ(extremity(0, 2.0), 2300103);
    EXPECT_EQ(extremity(4, 1.0 + 2e-7), 2300111);
    int iseg = -1;
    double t = -1;
    int ierr = -1;
    KOB_PAREM_GEOM_LECTURE_EXTREMITE(iseg, t, ierr);
    EXPECT_EQ(ierr, 2300309);
    EXPECT_EQ(iseg, 0);
    EXPECT_EQ(t, 0.0);
}

TEST_F(FacingTest, OriginAtTheEndOfTheBackfillChangesNothing) {
    EXPECT_EQ(origin(1, 1.0), 2300201);
    EXPECT_EQ(origin(2, 0.0), 2300201);
    EXPECT_EQ(origin(1, -2e-7), 2300111);
    EXPECT_EQ(test_support::backfill_vertices().size(), 2u);
    int k = -1;
    KOB_PAREM_SEG_MATH_LECTURE_ORIGINE(k);
    EXPECT_EQ(k, 0);
}

TEST_F(FacingTest, OriginReadBackAndGivenAgainIsTheSame) {
    ASSERT_EQ(origin(1, t_of(3.5)), 0);
    int n = 0;
    double t = 0;
    KOB_PAREM_GEOM_LECTURE_ORIGINE(n, t);
    EXPECT_EQ(n, 1);
    KOB_PAREM_GEOM_INITIAL();
    ASSERT_EQ(origin(n, t), 0);
    EXPECT_EQ(test_support::backfill_vertices().size(), 3u);
    int k = 0;
    KOB_PAREM_SEG_MATH_LECTURE_ORIGINE(k);
    EXPECT_EQ(k, 2);
    // At a vertex: no insertion.
    KOB_PAREM_GEOM_INITIAL();
    ASSERT_EQ(origin(1, 0.0), 0);
    KOB_PAREM_SEG_MATH_LECTURE_ORIGINE(k);
    EXPECT_EQ(k, 1);
    KOB_PAREM_GEOM_LECTURE_ORIGINE(n, t);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(t, 0.0);
}

TEST_F(FacingTest, OriginInsideASegmentCarriesTheLoadsAlong) {
    int ierr = -1;
    // A trapezoid 0 -> 10 over the whole backfill, and a line load at its start.
    KOB_CHGMT_GEOM_CREER_CHARGE(1, 3, test_support::X0_T_WALL, 0, X_END, 10, 0, ierr);
    ASSERT_EQ(ierr, 0);
    KOB_CHGMT_GEOM_CREER_CHARGE(2, 1, test_support::X0_T_WALL, 5, 0, 0, 0, ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_EQ(origin(1, 0.25), 0);
    pieces_segment a, b;
    KOB_CHGMT_MATH_LECTURE_CHARGE_SEGMENT_REMBLAI(1, a, ierr);
    KOB_CHGMT_MATH_LECTURE_CHARGE_SEGMENT_REMBLAI(2, b, ierr);
    ASSERT_EQ(a.n, 2);
    ASSERT_EQ(b.n, 1);
    EXPECT_NEAR(a.p2[0], 2.5, 1e-12);
    EXPECT_NEAR(b.p1[0], 2.5, 1e-12);
    EXPECT_EQ(b.p2[0], 10.0);
    EXPECT_EQ(a.type[1], wall::CHARGE_COUTEAU);
}

TEST_F(FacingTest, NaturesAndPointCounts) {
    ASSERT_EQ(origin(1, t_of(3.5)), 0);
    ASSERT_EQ(segment(3.5, 0.4), 0);
    ASSERT_EQ(extremity(4, 0.0), 0);
    int ierr = -1;
    double delta = 0;
    int n = 0;
    KOB_PAREM_GEOM_LECTURE_NATURE_SEGMENT(1, delta, n, ierr);
    EXPECT_EQ(ierr, 2300312);
    KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(1, 90.0, 248, ierr);
    EXPECT_EQ(ierr, 0);
    KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(2, 20.0, 3, ierr);
    EXPECT_EQ(ierr, 2300307);  // 248 + 3 > 250
    KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(2, 20.0, 1, ierr);
    EXPECT_EQ(ierr, 2300307);
    KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(2, 90.5, 2, ierr);
    EXPECT_EQ(ierr, 2300306);
    KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(3, 20.0, 2, ierr);
    EXPECT_EQ(ierr, 2300301);
    KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(2, -20.0, 2, ierr);
    EXPECT_EQ(ierr, 0);
    KOB_PAREM_GEOM_LECTURE_NATURE_SEGMENT(2, delta, n, ierr);
    EXPECT_EQ(delta, -20.0);
    EXPECT_EQ(n, 2);
}

TEST_F(WallTest, FacingOfNoSegment) {
    int n = -1, ierr = -1;
    KOB_PAREM_SEG_MATH_LECTURE_NOMBRE_SEGMENT(n);
    EXPECT_EQ(n, 0);
    double x1, y1, x2, y2;
    KOB_PAREM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(1, x1, y1, x2, y2, ierr);
    EXPECT_EQ(ierr, 2300301);
}

}  // namespace
}  // namespace kob
