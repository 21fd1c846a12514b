#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "kob_wall_interne.h"
#include "wall_fixture.h"

using namespace kob;
using wall::point;

namespace {

using WallBody = test_support::WallTest;

using test_support::t_wall_with_key;
const auto build = test_support::build_outline;

// Area and centroid by the usual shoelace sums over the closed outline.
void shoelace(const std::vector<point>& points, double& a, double& xg, double& yg) {
    std::vector<point> v{{0, 0}};
    v.insert(v.end(), points.begin(), points.end());
    double s = 0, sx = 0, sy = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const point p = v[i], q = v[(i + 1) % v.size()];
        const double w = p.x * q.y - q.x * p.y;
        s += w;
        sx += (p.x + q.x) * w;
        sy += (p.y + q.y) * w;
    }
    a = s / 2;
    xg = sx / (3 * s);
    yg = sy / (3 * s);
}

struct outline_case {
    std::string name;
    std::vector<point> points;
    double a, xg, yg;  // worked out in exact rational arithmetic
};

class WallOutlines : public ::testing::TestWithParam<outline_case> {
protected:
    void SetUp() override { test_support::reset_wall_library(); }
    void TearDown() override { test_support::reset_wall_library(); }
};

}  // namespace

TEST_P(WallOutlines, BuildsAndMeasuresTheWholeSection) {
    const auto& c = GetParam();
    ASSERT_EQ(build(c.points), 0);
    int n = 0;
    KOB_KOB_GEOM_LECTURE_NOMBRE_SEGMENT_KOB(n);
    ASSERT_EQ(n, static_cast<int>(c.points.size()));
    for (int i = 1; i <= n; ++i) {
        double x1 = -9, y1 = -9, x2 = -9, y2 = -9;
        int ierr = -1;
        KOB_KOB_GEOM_LECTURE_EXTREMITE_SEGMENT_KOB(i, x1, y1, x2, y2, ierr);
        ASSERT_EQ(ierr, 0);
        const point start = i == 1 ? point{} : c.points[static_cast<std::size_t>(i - 2)];
        EXPECT_EQ(x1, start.x);
        EXPECT_EQ(y1, start.y);
        EXPECT_EQ(x2, c.points[static_cast<std::size_t>(i - 1)].x);
        EXPECT_EQ(y2, c.points[static_cast<std::size_t>(i - 1)].y);
    }

    double a = 0, xg = 0, yg = 0, a_ref = 0, xg_ref = 0, yg_ref = 0;
    int ierr = -1;
    KOB_KOB_MATH_CALCUL_SECTION_CENTRE_KOB(1, 0.0, n, 1.0, a, xg, yg, ierr);
    ASSERT_EQ(ierr, 0);
    shoelace(c.points, a_ref, xg_ref, yg_ref);
    EXPECT_NEAR(a, a_ref, 1e-12);
    EXPECT_NEAR(xg, xg_ref, 1e-12);
    EXPECT_NEAR(yg, yg_ref, 1e-12);
    EXPECT_NEAR(a, c.a, 1e-12);
    EXPECT_NEAR(xg, c.xg, 1e-12);
    EXPECT_NEAR(yg, c.yg, 1e-12);
    // The computation leaves the cache alone.
    KOB_KOB_MATH_LECTURE_SECTION_CENTRE_KOB(a, xg, yg);
    EXPECT_EQ(a, -1.0);
}

INSTANTIATE_TEST_SUITE_P(
    FourConfigurations, WallOutlines,
    ::testing::Values(
        outline_case{"t_wall_with_key", t_wall_with_key, 3.6, 1.5889814814814816, 1.1981481481481482},
        outline_case{"t_wall_without_key",
                     {{3.5, 0}, {3.5, 0.4}, {1.5, 0.6}, {1.38, 4.6}, {1.08, 4.6}, {1, 0.6}, {0, 0.4}, {0, 0}},
                     3.4,
                     1.4883333333333333,
                     1.2833333333333334},
        outline_case{"gravity_wall_with_intermediate_point",
                     {{1, -0.1}, {2, -0.3}, {0.8, 3}, {0.3, 3}, {0, 0}},
                     3.82,
                     0.8212041884816754,
                     1.1294938917975568},
        outline_case{"gravity_wall_without", {{2, -0.2}, {0.8, 3}, {0.3, 3}, {0, 0}}, 3.83, 0.82236727589208,
                     1.1422106179286335}),
    [](const auto& info) { return info.param.name; });

TEST_F(WallBody, OutlineFaults) {
    const struct {
        const char* name;
        std::vector<point> accepted;
        point refused;
        int code;
    } cases[] = {
        {"origin as first vertex", {}, {0, 0}, 2300101},
        {"crossing an earlier segment", {{2, 0}, {2, 2}, {0, 2}}, {1, -1}, 2300101},
        {"touching an earlier segment", {{2, 0}, {2, 2}, {0, 2}}, {1, 0}, 2300101},
        {"within the tolerance of one", {{2, 0}, {2, 2}, {0, 2}}, {1, 5e-8}, 2300101},
        {"just beyond the tolerance", {{2, 0}, {2, 2}, {0, 2}}, {1, 2e-7}, 0},
        {"folding back onto the last segment", {{2, 0}, {2, 2}}, {2, 1}, 2300101},
        {"folding back past its start", {{2, 0}}, {-1, 0}, 2300101},
        {"closing straight back", {{2, 0}}, {0, 0}, 2300101},
        {"closing back over the first segment", {{2, 0}, {2, 2}, {3, 2}, {3, 0}}, {0, 0}, 2300101},
        {"closing in line with the first segment", {{2, 0}, {2, 2}, {-1, 2}, {-1, 0}}, {0, 0}, 0},
        {"a vertex repeated", {{2, 0}, {2, 2}, {0, 2}}, {2, 2}, 2300101},
        {"a vertex repeated within the tolerance", {{2, 0}, {2, 2}}, {2 + 5e-8, -5e-8}, 2300101},
        {"a vertex after closing", {{2, 0}, {2, 2}, {0, 0}}, {1, 1}, 2300101},
        {"an eleventh segment", t_wall_with_key, {5, 5}, 2300102},
    };
    for (const auto& c : cases) {
        test_support::reset_wall_library();
        ASSERT_EQ(build(c.accepted), 0) << c.name;
        int ierr = -1;
        KOB_KOB_GEOM_CREER_SEGMENT_KOB(c.refused.x, c.refused.y, ierr);
        EXPECT_EQ(ierr, c.code) << c.name;
        EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), c.code) << c.name;
        int n = 0;
        KOB_KOB_GEOM_LECTURE_NOMBRE_SEGMENT_KOB(n);
        EXPECT_EQ(n, static_cast<int>(c.accepted.size()) + (c.code == 0 ? 1 : 0)) << c.name;
    }
}

TEST_F(WallBody, SegmentNaturesAndTheCulmannPointSum) {
    ASSERT_EQ(build(t_wall_with_key), 0);
    const struct {
        const char* name;
        int i;
        double delta;
        int npts;
        int code;
    } steps[] = {
        {"segment 0", 0, 10, 5, 2300103},
        {"segment 11", 11, 10, 5, 2300103},
        {"obliquity 90 accepted", 4, 90, 2, 0},
        {"obliquity beyond 90", 4, -90.0001, 2, 2300108},
        {"one point", 5, 10, 1, 2300109},
        {"250 points with the others at 2", 1, 20, 232, 0},
        {"251 points", 2, 20, 3, 2300109},
        {"its own count replaced", 1, 25, 232, 0},
        {"a count that would wrap round", 3, 20, 2147483647, 2300109},
    };
    for (const auto& s : steps) {
        KOB1_ERR_RESET_ETAT();
        int ierr = -1;
        KOB_KOB_GEOM_CREER_NATURE_SEGMENT_KOB(s.i, s.delta, s.npts, ierr);
        EXPECT_EQ(ierr, s.code) << s.name;
        EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), s.code) << s.name;
    }
    double delta = 0;
    int npts = 0, ierr = -1;
    KOB_KOB_GEOM_LECTURE_NATURE_SEGMENT_KOB(1, delta, npts, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(delta, 25);
    EXPECT_EQ(npts, 232);
    KOB_KOB_GEOM_LECTURE_NATURE_SEGMENT_KOB(4, delta, npts, ierr);
    EXPECT_EQ(delta, 90);
    EXPECT_EQ(npts, 2);
    // A segment without a nature is signalled; the outputs are not written.
    KOB1_ERR_RESET_ETAT();
    delta = -3;
    KOB_KOB_GEOM_LECTURE_NATURE_SEGMENT_KOB(5, delta, npts, ierr);
    EXPECT_EQ(ierr, 2300110);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 2300110);
    EXPECT_EQ(delta, -3);
}

TEST_F(WallBody, FootingLineWeightWidthAndType) {
    ASSERT_EQ(build({{2, 0}, {2, 2}, {0, 2}, {0, 0}}), 0);
    std::array<int, wall::NB_SEG_KOB_MAX> flags{};
    int n = -9, ierr = -1;
    KOB_KOB_GEOM_LECTURE_LIGNE_SEMELLE_KOB(n, flags, ierr);
    EXPECT_EQ(ierr, 2300105);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 2300105);
    EXPECT_EQ(n, -9);

    const std::array<int, wall::NB_SEG_KOB_MAX> given{2, 0, -1, 1, 1, 1, 1, 1, 1, 1};
    KOB_KOB_GEOM_CREER_LIGNE_SEMELLE_KOB(5, given, ierr);
    EXPECT_EQ(ierr, 2300104);
    KOB_KOB_GEOM_CREER_LIGNE_SEMELLE_KOB(-1, given, ierr);
    EXPECT_EQ(ierr, 2300104);
    KOB_KOB_GEOM_CREER_LIGNE_SEMELLE_KOB(3, given, ierr);
    EXPECT_EQ(ierr, 0);
    flags.fill(7);
    KOB_KOB_GEOM_LECTURE_LIGNE_SEMELLE_KOB(n, flags, ierr);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(flags, (std::array<int, wall::NB_SEG_KOB_MAX>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    KOB_KOB_GEOM_CREER_LIGNE_SEMELLE_KOB(0, given, ierr);  // an empty line is a given line
    KOB_KOB_GEOM_LECTURE_LIGNE_SEMELLE_KOB(n, flags, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(n, 0);

    // Unit weight: its two codes are returned without being signalled.
    KOB1_ERR_RESET_ETAT();
    double gamma = -9;
    KOB_KOB_GEOM_LECTURE_POIDS_KOB(gamma, ierr);
    EXPECT_EQ(ierr, 2300107);
    EXPECT_EQ(gamma, 0.0);
    KOB_KOB_GEOM_CREER_POIDS_KOB(-0.5, ierr);
    EXPECT_EQ(ierr, 2300106);
    EXPECT_FALSE(KOB1_ERR_UNE_ERREUR_EST_SIGNALEE());
    KOB_KOB_GEOM_CREER_POIDS_KOB(-5e-8, ierr);
    EXPECT_EQ(ierr, 0);
    KOB_KOB_GEOM_CREER_POIDS_KOB(25, ierr);
    KOB_KOB_GEOM_LECTURE_POIDS_KOB(gamma, ierr);
    EXPECT_EQ(gamma, 25.0);
    // The calculation-layer reader keeps a code it is given.
    ierr = 2300999;
    KOB_KOB_MATH_LECTURE_POIDS_KOB(gamma, ierr);
    EXPECT_EQ(ierr, 2300999);
    EXPECT_EQ(gamma, 0.0);

    double b = 0;
    KOB_KOB_GEOM_LECTURE_LARGEUR_KOB(b);
    EXPECT_EQ(b, 1.0);
    KOB_KOB_GEOM_CREER_LARGEUR_KOB(1e-7, ierr);
    EXPECT_EQ(ierr, 2300113);
    KOB_KOB_GEOM_CREER_LARGEUR_KOB(2.5, ierr);
    KOB_KOB_GEOM_LECTURE_LARGEUR_KOB(b);
    EXPECT_EQ(b, 2.5);

    KOB_KOB_GEOM_CREER_TYPE_KOB(3, ierr);
    EXPECT_EQ(ierr, 2300114);
    KOB_KOB_GEOM_CREER_TYPE_KOB(2, ierr);
    EXPECT_EQ(ierr, 0);
    KOB_KOB_MATH_STOCKER_SECTION_CENTRE_KOB(4, 1, 1);

    // A new calculation keeps only the type.
    KOB_KOB_GEOM_INITIAL_KOB();
    const auto& w = wall_detail::com_kob();
    EXPECT_EQ(w.type, 2);
    EXPECT_EQ(w.nseg, 0);
    KOB_KOB_GEOM_LECTURE_LARGEUR_KOB(b);
    EXPECT_EQ(b, 1.0);
    KOB_KOB_GEOM_LECTURE_POIDS_KOB(gamma, ierr);
    EXPECT_EQ(ierr, 2300107);
    KOB_KOB_GEOM_LECTURE_LIGNE_SEMELLE_KOB(n, flags, ierr);
    EXPECT_EQ(ierr, 2300105);
    double a = 0, xg = 0, yg = 0;
    KOB_KOB_MATH_LECTURE_SECTION_CENTRE_KOB(a, xg, yg);
    EXPECT_EQ(a, -1.0);
    KOB_KOB_MATH_INITIAL_TYPE_KOB();
    EXPECT_EQ(w.type, -1);
}

TEST_F(WallBody, PartOfTheSectionAndItsFaults) {
    ASSERT_EQ(build(t_wall_with_key), 0);
    // The stem from the back of its foot round to the front of its foot.
    double a = 0, xg = 0, yg = 0, a_ref = 0, xg_ref = 0, yg_ref = 0;
    int ierr = -1;
    KOB_KOB_MATH_CALCUL_SECTION_CENTRE_KOB(6, 0.0, 8, 1.0, a, xg, yg, ierr);
    ASSERT_EQ(ierr, 0);
    // Shifted to start at the origin for the reference sums.
    std::vector<point> stem;
    for (const point p : std::vector<point>{{1.38, 4.6}, {1.08, 4.6}, {1, 0.6}, {1.5, 0.6}})
        stem.push_back({p.x - 1.5, p.y - 0.6});
    shoelace(stem, a_ref, xg_ref, yg_ref);
    EXPECT_NEAR(a, a_ref, 1e-12);
    EXPECT_NEAR(xg, xg_ref + 1.5, 1e-12);
    EXPECT_NEAR(yg, yg_ref + 0.6, 1e-12);
    EXPECT_NEAR(a, 1.6, 1e-12);  // (0.5 + 0.3) / 2 * 4

    // Within the tolerance of the ends.
    KOB_KOB_MATH_CALCUL_SECTION_CENTRE_KOB(1, -5e-8, 10, 1.00000005, a, xg, yg, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(a, 3.6, 1e-6);

    const struct {
        const char* name;
        int i1;
        double t1;
        int i2;
        double t2;
        int code;
    } faults[] = {
        {"first segment 0", 0, 0.0, 10, 1.0, 2300103},
        {"last segment 11", 1, 0.0, 11, 1.0, 2300103},
        {"segments in the wrong order", 5, 0.0, 4, 1.0, 2300103},
        {"number checked before abscissa", 0, 2.0, 10, 1.0, 2300103},
        {"abscissa below 0", 1, -2e-7, 10, 1.0, 2300111},
        {"abscissa above 1", 1, 0.0, 10, 1.0000002, 2300111},
    };
    for (const auto& f : faults) {
        KOB1_ERR_RESET_ETAT();
        a = -9;
        KOB_KOB_MATH_CALCUL_SECTION_CENTRE_KOB(f.i1, f.t1, f.i2, f.t2, a, xg, yg, ierr);
        EXPECT_EQ(ierr, f.code) << f.name;
        EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), f.code) << f.name;
        EXPECT_EQ(a, -9) << f.name;
    }

    // Readers of a segment number out of range.
    double x = -9, y = -9;
    KOB_KOB_GEOM_LECTURE_SEGMENT_KOB(11, x, y, ierr);
    EXPECT_EQ(ierr, 2300103);
    EXPECT_EQ(x, -9);
    KOB_KOB_GEOM_LECTURE_SEGMENT_KOB(10, x, y, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
}
