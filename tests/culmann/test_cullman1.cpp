#include <cmath>
#include <numbers>
#include <vector>

#include "culmann_fixture.h"
#include "kob_cullman_interne.h"

using namespace kob;
using culmann_test::add_backfill;
using culmann_test::add_facing;
using culmann_test::Culmann;

namespace {

int store_thrust(int i, int j, double p, int k = 0, double t = 0) {
    int ierr = -1;
    KOB_CULL1_MATH_STOCKER_POUSSEE(i, j, p, k, t, ierr);
    return ierr;
}

struct polar_read {
    double p = -9;
    int k = -9;
    double t = -9;
    int ierr = -9;
};

polar_read read_polar(int i, int j) {
    polar_read r;
    KOB_CULLM_MATH_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(i, j, r.p, r.k, r.t, r.ierr);
    return r;
}

struct cartesian_read {
    double p = -9, x = -9, y = -9;
    int ierr = -9;
};

cartesian_read read_cartesian(int i, int j) {
    cartesian_read r;
    KOB_CULL1_MATH_LECTURE_CARTESIEN_POUSSEE_POINT_PAREMENT(i, j, r.p, r.x, r.y, r.ierr);
    return r;
}

double mean_pressure(int i, int j) {
    double p = -9;
    int ierr = -1;
    KOB_CULL1_MATH_LECTURE_PRESSION_MOYENNE_POINT_PAREMENT(i, j, p, ierr);
    EXPECT_EQ(ierr, 0);
    return p;
}

// Facing: a vertical segment of 5 m in 10 steps, then 3 m at 30 degrees in 5
// steps, obliquities 20 and 10. Backfill: level, 4 m then 5 m.
class CulmannStore : public Culmann {
protected:
    void SetUp() override {
        Culmann::SetUp();
        ASSERT_EQ(add_backfill({{4, 0}, {9, 0}}), 0);
        int ierr = -1;
        KOB_PARMNT_MATH_CREER_CARTESIEN_SEGMENT(0, -5, ierr);
        ASSERT_EQ(ierr, 0);
        KOB_PARMNT_MATH_CREER_POLAIRE_SEGMENT(3, 30, ierr);
        ASSERT_EQ(ierr, 0);
        KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(1, 20, ierr);
        KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(2, 10, ierr);
        KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(1, 10, ierr);
        KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(2, 5, ierr);
        ASSERT_EQ(ierr, 0);
        KOB_CULL1_MATH_INITIAL();
    }
};

}  // namespace

TEST_F(CulmannStore, StoragePlaces) {
    for (int i = 1; i <= 2; ++i)
        for (int j = 0; j <= (i == 1 ? 10 : 5); ++j) ASSERT_EQ(store_thrust(i, j, 100 * i + j, 1, 0.5), 0);
    const auto& stored = cullman_detail::com_cu1().GLB_CU1_POUSSEE;
    for (int j = 0; j <= 10; ++j) EXPECT_EQ(stored(j + 1), 100 + j) << j;
    for (int j = 0; j <= 5; ++j) EXPECT_EQ(stored(12 + j), 200 + j) << j;
    EXPECT_EQ(stored(18), 0.0);
}

TEST_F(CulmannStore, LastPlaceOfAFullFacing) {
    int ierr = -1;
    KOB_PARMNT_MATH_CREER_CARTESIEN_SEGMENT(2, -8, ierr);
    ASSERT_EQ(ierr, 0);
    KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(2, 1, ierr);
    KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(3, 1, ierr);
    KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(1, 248, ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_EQ(store_thrust(3, 1, 42, 2, 1), 0);
    EXPECT_EQ(cullman_detail::com_cu1().GLB_CU1_POUSSEE(cullman::NB_PTS_MAX), 42.0);
    EXPECT_EQ(read_polar(3, 1).p, 42.0);
}

TEST_F(CulmannStore, EndOnTheInfiniteSegmentIsStoredOnTheLastOne) {
    ASSERT_EQ(store_thrust(1, 4, 12, 3, 2), 0);
    const polar_read r = read_polar(1, 4);
    EXPECT_EQ(r.p, 12.0);
    EXPECT_EQ(r.k, 2);
    EXPECT_EQ(r.t, 7.0);
    const cartesian_read c = read_cartesian(1, 4);
    EXPECT_EQ(c.p, 12.0);
    EXPECT_NEAR(c.x, 11.0, 1e-14);
    EXPECT_NEAR(c.y, 0.0, 1e-14);
}

TEST_F(CulmannStore, ReadersAfterInitialisation) {
    ASSERT_EQ(store_thrust(1, 4, 12, 1, 2), 0);
    int ierr = -1;
    KOB_CULL1_MATH_STOCKER_PRESSION_LOCALE(1, 4, 3.5, ierr);
    ASSERT_EQ(ierr, 0);
    KOB_CULL1_MATH_INITIAL();

    double p = -1;
    KOB_CULL1_MATH_LECTURE_POUSSEE(1, 4, p, ierr);
    EXPECT_EQ(p, 0.0);
    KOB_CULL1_MATH_LECTURE_PRESSION_LOCALE_POINT_PAREMENT(1, 4, p, ierr);
    EXPECT_EQ(p, 0.0);
    EXPECT_EQ(mean_pressure(1, 5), 0.0);
    const polar_read r = read_polar(1, 4);
    EXPECT_EQ(r.p, 0.0);
    EXPECT_EQ(r.k, 0);
    EXPECT_EQ(r.t, 0.0);

    // Without a slip line the cartesian reader gives the facing point.
    cartesian_read c = read_cartesian(1, 0);
    EXPECT_EQ(c.ierr, 0);
    EXPECT_EQ(c.p, 0.0);
    EXPECT_EQ(c.x, 0.0);
    EXPECT_EQ(c.y, 0.0);
    c = read_cartesian(1, 5);
    EXPECT_EQ(c.p, 0.0);
    EXPECT_NEAR(c.x, 0.0, 1e-15);
    EXPECT_NEAR(c.y, -2.5, 1e-15);
    c = read_cartesian(2, 0);
    EXPECT_EQ(c.x, 0.0);
    EXPECT_EQ(c.y, -5.0);
    c = read_cartesian(2, 5);
    EXPECT_NEAR(c.x, 1.5, 1e-14);
    EXPECT_NEAR(c.y, -5 - 1.5 * std::sqrt(3.0), 1e-14);
}

TEST_F(CulmannStore, PointZeroOfALowerSegmentReadsTheSegmentAbove) {
    ASSERT_EQ(store_thrust(1, 10, 50, 2, 1.5), 0);
    ASSERT_EQ(store_thrust(2, 0, 9, 1, 3), 0);
    polar_read r = read_polar(2, 0);
    EXPECT_EQ(r.ierr, 0);
    EXPECT_EQ(r.p, 0.0);
    EXPECT_EQ(r.k, 2);
    EXPECT_EQ(r.t, 1.5);
    const cartesian_read c = read_cartesian(2, 0);
    EXPECT_EQ(c.p, 0.0);
    EXPECT_NEAR(c.x, 5.5, 1e-14);
    EXPECT_NEAR(c.y, 0.0, 1e-14);
    // Its own place holds what was stored there.
    double p = -1;
    int ierr = -1;
    KOB_CULL1_MATH_LECTURE_POUSSEE(2, 0, p, ierr);
    EXPECT_EQ(p, 9.0);

    // A small thrust keeps its line, in any unit of force; a zero one has none.
    ASSERT_EQ(store_thrust(1, 10, 1e-9, 2, 1.5), 0);
    EXPECT_EQ(read_polar(1, 10).k, 2);
    ASSERT_EQ(store_thrust(1, 10, 0.0, 2, 1.5), 0);
    r = read_polar(1, 10);
    EXPECT_EQ(r.p, 0.0);
    EXPECT_EQ(r.k, 0);
    EXPECT_EQ(r.t, 0.0);
    EXPECT_EQ(read_polar(2, 0).k, 0);
    EXPECT_EQ(read_cartesian(2, 0).y, -5.0);
}

TEST_F(CulmannStore, MeanPressureOfAStep) {
    ASSERT_EQ(store_thrust(1, 0, 99), 0);  // never read as such: the top of a segment carries 0
    ASSERT_EQ(store_thrust(1, 1, 1), 0);
    ASSERT_EQ(store_thrust(1, 2, 3), 0);
    ASSERT_EQ(store_thrust(1, 3, 2), 0);
    EXPECT_DOUBLE_EQ(mean_pressure(1, 1), 1 / 0.5);
    EXPECT_DOUBLE_EQ(mean_pressure(1, 2), 2 / 0.5);
    EXPECT_EQ(mean_pressure(1, 3), 0.0);

    ASSERT_EQ(store_thrust(2, 1, 6), 0);
    EXPECT_DOUBLE_EQ(mean_pressure(2, 1), 6 / 0.6);

    for (int bad : {0, 11}) {
        double p = -7;
        int ierr = -1;
        KOB_CULL1_MATH_LECTURE_PRESSION_MOYENNE_POINT_PAREMENT(1, bad, p, ierr);
        EXPECT_EQ(ierr, 2200208);
        EXPECT_EQ(p, -7.0);
    }
}

// Each segment's thrust at its last point along delta + inclination, summed.
TEST_F(CulmannStore, GlobalThrust) {
    ASSERT_EQ(store_thrust(1, 10, 50, 1, 1), 0);
    ASSERT_EQ(store_thrust(2, 5, 30, 1, 2), 0);
    ASSERT_EQ(store_thrust(2, 4, 1000, 1, 2), 0);
    double ex = -1, ey = -1;
    int ierr = -1;
    KOB_CULL1_MATH_LECTURE_POUSSEE_GLOBALE_PAREMENT(1, ex, ey, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(ex, 50 * std::cos(20 * std::numbers::pi / 180), 1e-12);
    EXPECT_NEAR(ey, 50 * std::sin(20 * std::numbers::pi / 180), 1e-12);
    KOB_CULL1_MATH_LECTURE_POUSSEE_GLOBALE_PAREMENT(2, ex, ey, ierr);
    EXPECT_NEAR(ex, 69.96596433286476, 1e-12);
    EXPECT_NEAR(ey, 36.38463545687961, 1e-12);
    for (int bad : {0, 3}) {
        ex = ey = -7;
        KOB_CULL1_MATH_LECTURE_POUSSEE_GLOBALE_PAREMENT(bad, ex, ey, ierr);
        EXPECT_EQ(ierr, 2200201);
        EXPECT_EQ(ex, -7.0);
        EXPECT_EQ(ey, -7.0);
    }
}

TEST_F(CulmannStore, SeismicPasses) {
    int ierr = -1;
    for (int pass = 1; pass <= 3; ++pass) {
        KOB_CULL1_MATH_STOCKER_PRESSION_LOCALE_CALCUL_SISMIQUE(2, 3, 10.0 * pass, pass, ierr);
        ASSERT_EQ(ierr, 0);
    }
    for (int pass : {0, 4}) {
        KOB_CULL1_MATH_STOCKER_PRESSION_LOCALE_CALCUL_SISMIQUE(2, 3, -1, pass, ierr);
        EXPECT_EQ(ierr, 0);
        double p = -7;
        ierr = -1;
        KOB_CULL1_MATH_LECTURE_PRESSION_LOC_PT_PAREMT_CALC_SISMIQUE(2, 3, p, pass, ierr);
        EXPECT_EQ(ierr, 0);
        EXPECT_EQ(p, -7.0);
    }
    // The thrust store's initialisation keeps the passes, and the other way round.
    ASSERT_EQ(store_thrust(2, 3, 5), 0);
    KOB_CULL1_MATH_INITIAL();
    for (int pass = 1; pass <= 3; ++pass) {
        double p = -1;
        KOB_CULL1_MATH_LECTURE_PRESSION_LOC_PT_PAREMT_CALC_SISMIQUE(2, 3, p, pass, ierr);
        EXPECT_EQ(p, 10.0 * pass);
    }
    ASSERT_EQ(store_thrust(2, 3, 5), 0);
    KOB_CULL1_MATH_INITIAL_CALCUL_SISMIQUE();
    double p = -1;
    KOB_CULL1_MATH_LECTURE_PRESSION_LOC_PT_PAREMT_CALC_SISMIQUE(2, 3, p, 2, ierr);
    EXPECT_EQ(p, 0.0);
    KOB_CULL1_MATH_LECTURE_POUSSEE(2, 3, p, ierr);
    EXPECT_EQ(p, 5.0);
}

TEST_F(CulmannStore, IndexChecks) {
    struct index_case {
        int i, j, expected;
    };
    const index_case cases[] = {{0, 0, 2200201}, {3, 0, 2200201}, {-1, 1, 2200201},
                                {1, -1, 2200208}, {1, 11, 2200208}, {2, 6, 2200208}};
    ASSERT_EQ(store_thrust(1, 1, 4, 1, 1), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "point (" << c.i << ", " << c.j << ")");
        KOB_ERR_CULLMAN_RAZ_ERREUR();
        EXPECT_EQ(store_thrust(c.i, c.j, 1, 1, 1), c.expected);
        EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), c.expected);
        int ierr = -1;
        double p = -7;
        KOB_CULL1_MATH_STOCKER_PRESSION_LOCALE(c.i, c.j, 1, ierr);
        EXPECT_EQ(ierr, c.expected);
        KOB_CULL1_MATH_STOCKER_PRESSION_LOCALE_CALCUL_SISMIQUE(c.i, c.j, 1, 1, ierr);
        EXPECT_EQ(ierr, c.expected);
        KOB_CULL1_MATH_LECTURE_POUSSEE(c.i, c.j, p, ierr);
        EXPECT_EQ(ierr, c.expected);
        KOB_CULL1_MATH_LECTURE_PRESSION_LOCALE_POINT_PAREMENT(c.i, c.j, p, ierr);
        EXPECT_EQ(ierr, c.expected);
        KOB_CULL1_MATH_LECTURE_PRESSION_LOC_PT_PAREMT_CALC_SISMIQUE(c.i, c.j, p, 1, ierr);
        EXPECT_EQ(ierr, c.expected);
        EXPECT_EQ(p, -7.0);
        const cartesian_read r = read_cartesian(c.i, c.j);
        EXPECT_EQ(r.ierr, c.expected);
        EXPECT_EQ(r.x, -9.0);
        EXPECT_EQ(read_polar(c.i, c.j).ierr, c.expected);
    }
    // Nothing was written by the failed stores.
    const auto& stored = cullman_detail::com_cu1();
    for (int n = 1; n <= cullman::NB_PTS_MAX; ++n) {
        EXPECT_EQ(stored.GLB_CU1_POUSSEE(n), n == 2 ? 4.0 : 0.0) << n;
        EXPECT_EQ(stored.GLB_CU1_PRESSION(n), 0.0) << n;
        EXPECT_EQ(stored.GLB_CU1_PRESSION_C1(n), 0.0) << n;
    }
}

// A segment read at once gives what its points read one by one give, and
// spans of another size or a segment outside the facing give the codes of
// the point readers, writing nothing.
TEST_F(CulmannStore, SegmentReadAtOnceIsItsPointsRead) {
    int ierr = -1;
    for (int i = 1; i <= 2; ++i) {
        const int n = i == 1 ? 10 : 5;
        for (int j = 0; j <= n; ++j) {
            ASSERT_EQ(store_thrust(i, j, 10.0 * i + j, 1, 0.5), 0);
            KOB_CULL1_MATH_STOCKER_PRESSION_LOCALE(i, j, 100.0 * i - j, ierr);
            ASSERT_EQ(ierr, 0);
        }
    }
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(testing::Message() << "segment " << i);
        const std::size_t n = i == 1 ? 11 : 6;
        std::vector<double> p(n, -1.0), q(n, -1.0);
        KOB_CULL1_MATH_LECTURE_POUSSEES_PRESSIONS_SEGMENT(i, p, q, ierr);
        ASSERT_EQ(ierr, 0);
        for (std::size_t j = 0; j < n; ++j) {
            double pj = -2, qj = -2;
            KOB_CULL1_MATH_LECTURE_POUSSEE(i, static_cast<int>(j), pj, ierr);
            KOB_CULL1_MATH_LECTURE_PRESSION_LOCALE_POINT_PAREMENT(i, static_cast<int>(j), qj, ierr);
            EXPECT_EQ(p[j], pj) << j;
            EXPECT_EQ(q[j], qj) << j;
        }
    }
    struct bad_case {
        int i;
        std::size_t n_p, n_q;
        int expected;
    };
    for (const bad_case& c : {bad_case{1, 10, 11, 2200208}, bad_case{1, 11, 12, 2200208},
                              bad_case{2, 6, 5, 2200208}, bad_case{3, 1, 1, 2200201}, bad_case{0, 1, 1, 2200201}}) {
        SCOPED_TRACE(testing::Message() << "segment " << c.i << ", sizes " << c.n_p << " " << c.n_q);
        std::vector<double> p(c.n_p, -7.0), q(c.n_q, -7.0);
        KOB_CULL1_MATH_LECTURE_POUSSEES_PRESSIONS_SEGMENT(c.i, p, q, ierr);
        EXPECT_EQ(ierr, c.expected);
        for (double v : p) EXPECT_EQ(v, -7.0);
        for (double v : q) EXPECT_EQ(v, -7.0);
    }
}

TEST_F(CulmannStore, EndOnTheInfiniteSegmentNeedsABackfill) {
    KOB_REMBLAI_MATH_INITIAL();
    EXPECT_EQ(store_thrust(1, 1, 4, 1, 1), 2200201);  // the initialisation emptied the facing too
    int ierr = -1;
    KOB_PARMNT_MATH_CREER_CARTESIEN_SEGMENT(0, -2, ierr);
    KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(1, 4, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(store_thrust(1, 1, 4, 1, 1), 2200101);
    EXPECT_EQ(cullman_detail::com_cu1().GLB_CU1_POUSSEE(2), 0.0);
}
