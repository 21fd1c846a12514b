// Loads: positioning on the backfill, pieces, head loads, indices and the
// downstream surcharge.
#include <string>
#include <vector>

#include "wall_fixture.h"

namespace kob {
namespace {

using test_support::WallTest;
using test_support::X0_T_WALL;

// T-wall with key, one flat backfill segment 10 m long from the stem back.
class LoadsTest : public WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        test_support::build_wall_and_backfill(test_support::t_wall_with_key, 3, 4.0, {{X0_T_WALL + 10, 4.0}});
    }
};

int load(int k, int type, double x1, double p1, double x2, double p2, double alpha = 0.0) {
    int ierr = -1;
    KOB_CHGMT_GEOM_CREER_CHARGE(k, type, X0_T_WALL + x1, p1, X0_T_WALL + x2, p2, alpha, ierr);
    return ierr;
}
// The pieces of segment I, read by copy and in place: both readers agree.
pieces_segment pieces(int i) {
    pieces_segment p;
    int ierr = -1;
    KOB_CHGMT_MATH_LECTURE_CHARGE_SEGMENT_REMBLAI(i, p, ierr);
    EXPECT_EQ(ierr, 0);
    ierr = -1;
    const pieces_segment& q = KOB_CHGMT_MATH_PIECES_SEGMENT_REMBLAI(i, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(q.n, p.n);
    for (int j = 0; j < p.n; ++j) {
        const auto u = static_cast<std::size_t>(j);
        EXPECT_EQ(q.chargement[u], p.chargement[u]);
        EXPECT_EQ(q.type[u], p.type[u]);
        EXPECT_EQ(q.p1[u], p.p1[u]);
        EXPECT_EQ(q.p2[u], p.p2[u]);
        EXPECT_EQ(q.incn[u], p.incn[u]);
    }
    return p;
}
std::vector<double> relative_vertices() {
    std::vector<double> x;
    for (const auto& v : test_support::backfill_vertices()) x.push_back(v.x - X0_T_WALL);
    return x;
}

TEST_F(LoadsTest, UniformLoadInsertsTwoVerticesAndCopiesEarlierPieces) {
    ASSERT_EQ(load(1, 2, 0, 3, 10, 3), 0);  // whole segment
    ASSERT_EQ(load(2, 1, 0, 7, 0, 0), 0);   // line load at the start vertex
    ASSERT_EQ(load(3, 2, 2, 5, 5, 5), 0);
    const auto x = relative_vertices();
    ASSERT_EQ(x.size(), 4u);
    EXPECT_NEAR(x[1], 2.0, 1e-12);
    EXPECT_NEAR(x[2], 5.0, 1e-12);
    EXPECT_EQ(pieces(1).n, 2);  // uniform 1 and line 2
    EXPECT_EQ(pieces(2).n, 2);  // uniform 1 and the new load
    EXPECT_EQ(pieces(2).chargement[1], 3);
    EXPECT_EQ(pieces(3).n, 1);
    EXPECT_EQ(pieces(3).chargement[0], 1);
    int n = -1, ierr = 0;
    KOB_CHGMT_MATH_LECTURE_NOMBRE_CHARGE(1, n, ierr);
    EXPECT_EQ(n, 3);
    KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_CHARGEMENT(n);
    EXPECT_EQ(n, 3);
    // At existing vertices (within 1e-7): no new vertex.
    ASSERT_EQ(load(4, 2, 2 + 5e-8, 1, 5 - 5e-8, 1), 0);
    EXPECT_EQ(relative_vertices().size(), 4u);
}

// The surface carried on beyond the backfill's end takes the uniform loads
// that reached that end, as the endless surface would; a load ending before
// it, a trapezoid and a line load stay where they were given.
TEST_F(LoadsTest, LoadsReachingTheEndGoOnOverTheSegmentThatCarriesTheSurfaceOn) {
    ASSERT_EQ(load(1, 2, 4, 6, 10, 6, 15.0), 0);
    ASSERT_EQ(load(2, 2, 1, 2, 4, 2), 0);
    ASSERT_EQ(load(3, 3, 4, 1, 10, 5), 0);
    ASSERT_EQ(load(4, 1, 4, 9, 4, 0), 0);
    int ierr = -1;
    KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(X0_T_WALL + 13, 4.0, ierr);
    ASSERT_EQ(ierr, 0);
    carry_loads_onto_last_segment(ierr);
    ASSERT_EQ(ierr, 0);
    const pieces_segment before = pieces(3), carried = pieces(4);
    ASSERT_EQ(carried.n, 1);
    EXPECT_EQ(carried.chargement[0], 1);
    EXPECT_EQ(carried.type[0], 2);
    EXPECT_EQ(carried.p1[0], 6.0);
    EXPECT_DOUBLE_EQ(carried.incn[0], 15.0);
    EXPECT_EQ(before.n, 3);
    int type = 0;
    double x1 = 0, p1 = 0, x2 = 0, p2 = 0, alpha = 0;
    const auto end_of = [&](int k) {
        KOB_CHGMT_GEOM_LECTURE_CHARGE(k, 1, type, x1, p1, x2, p2, alpha, ierr);
        EXPECT_EQ(ierr, 0);
        return x2 - X0_T_WALL;
    };
    EXPECT_DOUBLE_EQ(end_of(1), 13.0);
    EXPECT_DOUBLE_EQ(end_of(2), 4.0);
    EXPECT_DOUBLE_EQ(end_of(3), 10.0);
}

TEST_F(LoadsTest, PiecesOfASegmentOutsideTheBackfillAreNone) {
    ASSERT_EQ(load(1, 2, 0, 3, 10, 3), 0);
    for (int i : {0, 4, -1}) {
        int ierr = -1;
        const pieces_segment& q = KOB_CHGMT_MATH_PIECES_SEGMENT_REMBLAI(i, ierr);
        EXPECT_EQ(ierr, 2300201) << i;
        EXPECT_EQ(q.n, 0) << i;
    }
}

TEST_F(LoadsTest, TrapezoidIsLinearAlongTheSurface) {
    // Two segments of lengths 3 and 1 along the surface.
    WallTest::TearDown();
    WallTest::SetUp();
    test_support::build_wall_and_backfill(test_support::t_wall_with_key, 3, 4.0,
                                          {{X0_T_WALL + 3, 4.0}, {X0_T_WALL + 3.6, 4.8}});
    ASSERT_EQ(load(1, 3, 0, 0, 3.6, 10), 0);
    EXPECT_NEAR(pieces(1).p1[0], 0.0, 1e-12);
    EXPECT_NEAR(pieces(1).p2[0], 7.5, 1e-12);
    EXPECT_NEAR(pieces(2).p1[0], 7.5, 1e-12);
    EXPECT_NEAR(pieces(2).p2[0], 10.0, 1e-12);
    // Inclination from the normal of each segment.
    EXPECT_NEAR(pieces(2).incn[0], -53.13010235415598, 1e-9);
}

TEST_F(LoadsTest, SplittingATrapezoidAtAQuarter) {
    ASSERT_EQ(load(1, 3, 0, 0, 10, 10), 0);
    ASSERT_EQ(load(2, 2, 2.5, 1, 10, 1), 0);
    EXPECT_NEAR(pieces(1).p2[0], 2.5, 1e-12);
    EXPECT_NEAR(pieces(2).p1[0], 2.5, 1e-12);
    EXPECT_NEAR(pieces(2).p2[0], 10.0, 1e-12);
}

// A reset clears only what the last set-up wrote; the next, smaller set-up
// must still find every segment and loading as a fresh start leaves them.
TEST_F(LoadsTest, ResetAfterALargerSetUpLeavesNothingBehind) {
    ASSERT_EQ(load(1, 3, 0, 0, 10, 10), 0);
    ASSERT_EQ(load(2, 2, 2.5, 1, 7, 1), 0);
    ASSERT_EQ(load(3, 1, 8, 4, 8, 4), 0);
    ASSERT_EQ(load(3, 2, 1, 2, 9, 2), 0);
    const int segments = static_cast<int>(relative_vertices().size()) - 1;
    ASSERT_GE(segments, 5);
    ASSERT_GE(pieces(segments - 1).n, 2);

    KOB_CHGMT_GEOM_INITIAL_CHARGE();
    const pieces_segment empty{};
    const auto same = [](const pieces_segment& a, const pieces_segment& b) {
        return a.n == b.n && a.chargement == b.chargement && a.type == b.type && a.p1 == b.p1 && a.p2 == b.p2 &&
               a.incn == b.incn;
    };
    for (int i = 1; i <= segments; ++i) EXPECT_TRUE(same(pieces(i), empty)) << "segment " << i;
    for (int k = 1; k <= 3; ++k) {
        int n = -1, ierr = -1;
        KOB_CHGMT_GEOM_LECTURE_NOMBRE_CHARGE(k, n, ierr);
        EXPECT_EQ(n, 0) << "loading " << k;
    }

    ASSERT_EQ(load(1, 2, 0, 6, 1, 6), 0);
    pieces_segment first = empty;
    first.n = 1;
    first.chargement[0] = 1;
    first.type[0] = 2;
    first.p1[0] = first.p2[0] = 6.0;
    EXPECT_TRUE(same(pieces(1), first));
    for (int i = 2; i <= static_cast<int>(relative_vertices().size()) - 1; ++i)
        EXPECT_TRUE(same(pieces(i), empty)) << "segment " << i;
    int type = 0, ierr = -1;
    double x1 = 0, p1 = 0, x2 = 0, p2 = 0, alpha = 0;
    KOB_CHGMT_GEOM_LECTURE_CHARGE(1, 1, type, x1, p1, x2, p2, alpha, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(p1, 6.0);
    EXPECT_EQ(p2, 6.0);
}

TEST_F(LoadsTest, EndOfTheBackfill) {
    EXPECT_EQ(load(1, 1, 10, 5, 10, 5), 2300605);
    EXPECT_EQ(load(1, 2, 4, 5, 10, 5), 0);
    EXPECT_EQ(load(1, 2, 4, 5, 10 + 2e-7, 5), 2300605);
}

TEST_F(LoadsTest, ClampedFormIsKept) {
    ASSERT_EQ(load(1, 2, -5e-8, -1e-8, 10, -1e-8), 0);
    int type = 0, ierr = -1;
    double x1, p1, x2, p2, a;
    KOB_CHGMT_GEOM_LECTURE_CHARGE(1, 1, type, x1, p1, x2, p2, a, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(x1, X0_T_WALL);
    EXPECT_EQ(p1, 0.0);
    EXPECT_EQ(p2, 0.0);
    KOB_CHGMT_GEOM_LECTURE_CHARGE(1, 2, type, x1, p1, x2, p2, a, ierr);
    EXPECT_EQ(ierr, 2300601);
    EXPECT_EQ(type, 0);
    KOB_CHGMT_GEOM_LECTURE_CHARGE(2, 1, type, x1, p1, x2, p2, a, ierr);
    EXPECT_EQ(ierr, 2300609);
    int n = -1;
    KOB_CHGMT_GEOM_LECTURE_NOMBRE_CHARGE(1, n, ierr);
    EXPECT_EQ(n, 1);
    KOB_CHGMT_GEOM_LECTURE_NOMBRE_CHARGE(21, n, ierr);
    EXPECT_EQ(ierr, 2300609);
    EXPECT_EQ(n, 0);
}

TEST_F(WallTest, FullBackfillRefusesTwoVerticesAndChangesNothing) {
    std::vector<wall::point> pts;
    for (int i = 1; i <= 59; ++i) pts.push_back({X0_T_WALL + i, 4.0});
    test_support::build_wall_and_backfill(test_support::t_wall_with_key, 3, 4.0, pts);
    ASSERT_EQ(load(1, 2, 0, 1, 59, 1), 0);
    const auto before = relative_vertices();
    EXPECT_EQ(load(2, 2, 1.5, 1, 2.5, 1), 2300202);
    EXPECT_EQ(relative_vertices(), before);
    EXPECT_EQ(pieces(2).n, 1);
    EXPECT_EQ(load(2, 2, 1.5, 1, 3, 1), 0);  // one vertex fits
    EXPECT_EQ(relative_vertices().size(), 61u);
}

TEST_F(LoadsTest, LineLoadsStayBeforeANewVertex) {
    int ierr = 0;
    for (int i = 0; i < 40 && ierr == 0; ++i) KOB_CHGMT_MATH_CREER_CHARGE_COUTEAU(1, 1, 1, 0, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(load(2, 2, 0, 1, 3, 1), 2300603);  // starts at the full segment's start
    ASSERT_EQ(load(2, 2, 1, 1, 3, 1), 0);        // the new part holds no line load
    EXPECT_EQ(pieces(1).n, 40);
    EXPECT_EQ(pieces(2).n, 1);
}

TEST_F(LoadsTest, BadTypeRefusedBeforeAnyInsertion) {
    EXPECT_EQ(load(1, 4, 2, 1, 5, 1), 2300606);
    EXPECT_EQ(relative_vertices().size(), 2u);
}

TEST_F(LoadsTest, InsertionBelowTheFacingOriginRaisesIt) {
    int ierr = -1;
    KOB_PAREM_GEOM_CREER_ORIGINE(1, 0.6, ierr);  // x = 6: segment 2 starts there
    ASSERT_EQ(ierr, 0);
    KOB_PAREM_GEOM_CREER_CARTESIEN_SEGMENT(X0_T_WALL + 6, 3.0, ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_EQ(load(1, 1, 2, 1, 2, 1), 0);
    int k = 0;
    KOB_PAREM_SEG_MATH_LECTURE_ORIGINE(k);
    EXPECT_EQ(k, 3);
    double x1, y1, x2, y2;
    KOB_PAREM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(1, x1, y1, x2, y2, ierr);
    EXPECT_NEAR(x1 - X0_T_WALL, 6.0, 1e-12);
    EXPECT_EQ(y1, 4.0);
    ASSERT_EQ(load(1, 1, 8, 1, 8, 1), 0);  // above the origin: unchanged
    KOB_PAREM_SEG_MATH_LECTURE_ORIGINE(k);
    EXPECT_EQ(k, 3);
}

TEST_F(LoadsTest, HeadLoadsIndicesAndDownstreamSurcharge) {
    int ierr = -1;
    KOB_CHGMT_GEOM_CREER_CHARGE_KOBALLE(3, 10, 20, 5, 7, 0.5, 0.3, 45, ierr);
    ASSERT_EQ(ierr, 0);
    KOB_CHGMT_GEOM_CREER_CHARGE_KOBALLE(3, 10, 20, 5, 7, 0.5, 0.3, 45, ierr);
    EXPECT_EQ(ierr, 2300612);
    double h, v, m, t, l, a;
    int n = -1;
    KOB_CHGMT_GEOM_LECTURE_CHARGE_KOBALLE(3, h, v, m, n, t, l, a, ierr);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(v, 20.0);
    EXPECT_EQ(a, 45.0);
    KOB_CHGMT_GEOM_LECTURE_CHARGE_KOBALLE(2, h, v, m, n, t, l, a, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(v, 0.0);
    KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_CHARGEMENT(n);
    EXPECT_EQ(n, 3);
    int idx = -1;
    KOB_CHGMT_GEOM_LECTURE_INDICE_CHARGEMENT(5, idx, ierr);
    EXPECT_EQ(idx, 1);
    KOB_CHGMT_GEOM_CREER_INDICE_CHARGEMENT(5, 0, ierr);
    KOB_CHGMT_GEOM_LECTURE_INDICE_CHARGEMENT(5, idx, ierr);
    EXPECT_EQ(idx, 0);
    KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_CHARGEMENT(n);
    EXPECT_EQ(n, 3);  // the index does not raise it
    double q = -1;
    KOB_CHGMT_GEOM_CREER_CHARGE_AVAL(0.0, ierr);
    KOB_CHGMT_GEOM_CREER_CHARGE_AVAL(5.0, ierr);
    EXPECT_EQ(ierr, 0);
    KOB_CHGMT_GEOM_CREER_CHARGE_AVAL(5.0, ierr);
    EXPECT_EQ(ierr, 2300613);
    KOB_CHGMT_GEOM_LECTURE_CHARGE_AVAL(q);
    EXPECT_EQ(q, 5.0);
    KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELS(7);
    KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_COMBINAISON_ELS(n);
    EXPECT_EQ(n, 7);
}

struct code_case {
    std::string name;
    int expected;
    int (*call)();
};
class LoadCodes : public LoadsTest, public ::testing::WithParamInterface<code_case> {};

TEST_P(LoadCodes, Refused) {
    int ierr = -1;
    KOB_CHGMT_GEOM_CREER_CHARGE_KOBALLE(1, 0, 0, 0, 7, 0, 0, 0, ierr);  // loading 1 in use
    ASSERT_EQ(ierr, 0);
    KOB1_ERR_RAZ_ERREUR();
    EXPECT_EQ(GetParam().call(), GetParam().expected);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), GetParam().expected);
}

int head(int k, double l, double a, int n, double t) {
    int ierr = -1;
    KOB_CHGMT_GEOM_CREER_CHARGE_KOBALLE(k, 0, 0, 0, n, t, l, a, ierr);
    return ierr;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoadCodes,
    ::testing::Values(
        code_case{"loadNumber2300601", 2300601,
                  [] {
                      int t, e;
                      double a, b, c, d, f;
                      KOB_CHGMT_GEOM_LECTURE_CHARGE(1, 1, t, a, b, c, d, f, e);
                      return e;
                  }},
        code_case{"density2300602", 2300602, [] { return load(1, 3, 1, 1, 2, -2e-7); }},
        code_case{"piecesOnASegment2300603", 2300603,
                  [] {
                      int e = 0;
                      for (int i = 0; i < 40 && e == 0; ++i) KOB_CHGMT_MATH_CREER_CHARGE_SURFACIQUE_UNIFORME(1, 2, 1, 0, e);
                      return load(3, 2, 1, 1, 2, 1);
                  }},
        code_case{"abscissaBeforeOrigin2300604", 2300604, [] { return load(1, 1, -2e-7, 1, 0, 1); }},
        code_case{"emptySpan2300604", 2300604, [] { return load(1, 2, 3, 1, 3 + 5e-8, 1); }},
        code_case{"beyondTheEnd2300605", 2300605, [] { return load(1, 2, 3, 1, 11, 1); }},
        code_case{"type2300606", 2300606, [] { return load(1, 0, 3, 1, 4, 1); }},
        code_case{"vertical180_2300607", 2300607, [] { return load(1, 2, 3, 1, 4, 1, 180); }},
        code_case{"fromTheNormal90_2300607", 2300607, [] { return load(1, 2, 3, 1, 4, 1, -90); }},
        code_case{"loadsPerLoading2300608", 2300608,
                  [] {
                      for (int i = 0; i < 20; ++i)
                          if (load(1, 2, 1, 1, 2, 1) != 0) return -1;
                      return load(1, 2, 1, 1, 2, 1);
                  }},
        code_case{"loading2300609", 2300609, [] { return load(21, 2, 1, 1, 2, 1); }},
        code_case{"headWidth2300610", 2300610, [] { return head(2, -2e-7, 0, 7, 0); }},
        code_case{"headAngle2300611", 2300611, [] { return head(2, 0, 90.5, 7, 0); }},
        code_case{"headSegment2300103", 2300103, [] { return head(2, 0, 0, 11, 0); }},
        code_case{"headAbscissa2300111", 2300111, [] { return head(2, 0, 0, 7, -1e-7); }},
        code_case{"headTwice2300612", 2300612, [] { return head(1, 0, 0, 7, 0); }},
        code_case{"downstreamTwice2300613", 2300613,
                  [] {
                      int e = 0;
                      KOB_CHGMT_GEOM_CREER_CHARGE_AVAL(1.0, e);
                      KOB_CHGMT_GEOM_CREER_CHARGE_AVAL(1.0, e);
                      return e;
                  }},
        code_case{"downstreamNegative2300602", 2300602,
                  [] {
                      int e = 0;
                      KOB_CHGMT_GEOM_CREER_CHARGE_AVAL(-2e-7, e);
                      return e;
                  }},
        code_case{"index2300614", 2300614,
                  [] {
                      int e = 0;
                      KOB_CHGMT_GEOM_CREER_INDICE_CHARGEMENT(1, 2, e);
                      return e;
                  }}),
    [](const auto& info) { return info.param.name; });

TEST_F(WallTest, LoadWithoutBackfill) {
    ASSERT_EQ(test_support::build_outline(test_support::t_wall_with_key), 0);
    EXPECT_EQ(load(1, 2, 1, 1, 2, 1), 2300212);
}

}  // namespace
}  // namespace kob
