// Loads given by abscissae along the backfill: where they split the backfill,
// how the loads already there follow the split, and what a refusal leaves.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "culmann_fixture.h"

using namespace kob;
using culmann_test::Culmann;

namespace {

constexpr double PI = 3.141592653589793;

struct piece {
    int type;
    double p1, p2, incn;
};

// A load by abscissa: type, X1, X2, P1, P2, INCV (X2 and P2 unused for a
// line load).
struct given {
    int type;
    double x1, x2, p1, p2, incv = 0.0;
};

int create(given g) {
    int ierr = -1;
    switch (g.type) {
        case 1: KOB_CHARG_GEOM_CREER_COUTEAU(g.x1, g.p1, g.incv, ierr); break;
        case 2: KOB_CHARG_GEOM_CREER_SURFACIQUE_UNIFORME(g.x1, g.x2, g.p1, g.incv, ierr); break;
        default: KOB_CHARG_GEOM_CREER_SURFACIQUE_TRAPEZOIDALE(g.x1, g.x2, g.p1, g.p2, g.incv, ierr); break;
    }
    return ierr;
}

std::vector<double> vertex_xs() {
    std::vector<double> xs;
    for (int i = 1; i <= culmann_test::internal_backfill_count(); ++i) {
        double x = 0, y = 0;
        int ierr = 0;
        KOB_REMBLAI_MATH_LECTURE_CARTESIEN_SEGMENT(i, x, y, ierr);
        xs.push_back(x);
    }
    return xs;
}

std::vector<piece> pieces_of(int i) {
    int n = 0, ierr = 0;
    KOB_CHARG_TAB_TYPES types{};
    KOB_CHARG_TAB_VALEURS p1{}, p2{}, incn{};
    KOB_CHARG_MATH_LECTURE_SEGMENT_REMBLAI(i, n, types, p1, p2, incn, ierr);
    EXPECT_EQ(ierr, 0);
    std::vector<piece> out;
    for (std::size_t j = 0; j < static_cast<std::size_t>(n); ++j) out.push_back({types[j], p1[j], p2[j], incn[j]});
    return out;
}

std::vector<std::vector<piece>> all_pieces() {
    std::vector<std::vector<piece>> all;
    for (int i = 1; i <= culmann_test::internal_backfill_count(); ++i) all.push_back(pieces_of(i));
    return all;
}

int given_count() {
    int n = -1;
    KOB_CHARG_GEOM_LECTURE_NOMBRE(n);
    return n;
}

// Everything a refused call must leave as it was.
struct snapshot {
    std::vector<double> xs;
    std::vector<std::vector<piece>> pieces;
    int given;
    std::vector<int> firsts;
};

snapshot take() {
    snapshot s{vertex_xs(), all_pieces(), given_count(), {}};
    int m = 0;
    KOB_REMBLAI_GEOM_LECTURE_NOMBRE_SEGMENT(m);
    for (int g = 1; g <= m; ++g) {
        int first = 0, ierr = 0;
        KOB_REMBLAI_GEOM_LECTURE_NUMERO_SEGMENT(g, first, ierr);
        s.firsts.push_back(first);
    }
    return s;
}

void expect_unchanged(const snapshot& a, const snapshot& b) {
    EXPECT_EQ(a.xs, b.xs);
    EXPECT_EQ(a.given, b.given);
    EXPECT_EQ(a.firsts, b.firsts);
    ASSERT_EQ(a.pieces.size(), b.pieces.size());
    for (std::size_t i = 0; i < a.pieces.size(); ++i) {
        ASSERT_EQ(a.pieces[i].size(), b.pieces[i].size()) << i;
        for (std::size_t j = 0; j < a.pieces[i].size(); ++j) {
            EXPECT_EQ(a.pieces[i][j].type, b.pieces[i][j].type);
            EXPECT_EQ(a.pieces[i][j].p1, b.pieces[i][j].p1);
            EXPECT_EQ(a.pieces[i][j].p2, b.pieces[i][j].p2);
        }
    }
}

struct positioning_case {
    const char* name;
    std::vector<std::pair<double, double>> backfill;  // user segment ends
    std::vector<given> before;                         // loads already given
    given load;
    std::vector<double> xs;                    // internal vertices afterwards
    std::vector<std::vector<piece>> expected;  // pieces per internal segment
};

class Positioning : public Culmann, public ::testing::WithParamInterface<positioning_case> {};

TEST_P(Positioning, SplitsAndPieces) {
    const positioning_case& c = GetParam();
    for (const auto& [x, y] : c.backfill) ASSERT_EQ(culmann_test::add_user_backfill({{x, y}}), 0);
    for (const given& g : c.before) ASSERT_EQ(create(g), 0);
    ASSERT_EQ(create(c.load), 0);
    const auto xs = vertex_xs();
    ASSERT_EQ(xs.size(), c.xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-12) << i;
    int total = 0;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const auto got = pieces_of(static_cast<int>(i) + 1);
        ASSERT_EQ(got.size(), c.expected[i].size());
        for (std::size_t j = 0; j < got.size(); ++j) {
            EXPECT_EQ(got[j].type, c.expected[i][j].type) << j;
            EXPECT_NEAR(got[j].p1, c.expected[i][j].p1, 1e-12) << j;
            if (got[j].type != 1) {
                EXPECT_NEAR(got[j].p2, c.expected[i][j].p2, 1e-12) << j;
            }
            EXPECT_NEAR(got[j].incn, c.expected[i][j].incn, 1e-12) << j;
        }
        total += static_cast<int>(got.size());
    }
    int n = -1;
    KOB_CHARG_MATH_LECTURE_NOMBRE(n);
    EXPECT_EQ(n, total);
    EXPECT_EQ(given_count(), static_cast<int>(c.before.size()) + 1);
}

const double beta45 = 45.0;

INSTANTIATE_TEST_SUITE_P(
    Cases, Positioning,
    ::testing::Values(
        positioning_case{"uniform_2_to_5_on_one_segment",
                         {{10, 0}},
                         {{1, 0, 0, 7, 7}, {2, 0, 10, 3, 3}},
                         {2, 2, 5, 5, 5},
                         {2, 5, 10},
                         {{{1, 7, 7, 0}, {2, 3, 3, 0}}, {{2, 3, 3, 0}, {2, 5, 5, 0}}, {{2, 3, 3, 0}}}},
        positioning_case{"ends_within_the_tolerance_of_vertices",
                         {{4, 0}, {10, 0}},
                         {},
                         {2, 4 - 5e-8, 10 - 5e-8, 5, 5},
                         {4, 10},
                         {{}, {{2, 5, 5, 0}}}},
        positioning_case{"end_just_beyond_a_vertex",
                         {{4, 0}, {10, 0}},
                         {},
                         {2, 1, 4 + 5e-8, 5, 5},
                         {1, 4, 10},
                         {{}, {{2, 5, 5, 0}}, {}}},
        positioning_case{"trapezoid_over_lengths_3_and_1",
                         {{3, 0}, {4, 0}},
                         {},
                         {3, 0, 4, 0, 10},
                         {3, 4},
                         {{{3, 0, 7.5, 0}}, {{3, 7.5, 10, 0}}}},
        positioning_case{"trapezoid_split_at_a_quarter",
                         {{10, 0}},
                         {{3, 0, 10, 0, 10}},
                         {2, 2.5, 10, 1, 1},
                         {2.5, 10},
                         {{{3, 0, 2.5, 0}}, {{3, 2.5, 10, 0}, {2, 1, 1, 0}}}},
        positioning_case{"trapezoid_split_twice_in_one_segment",
                         {{10, 0}},
                         {{3, 0, 10, 0, 10}},
                         {2, 2, 5, 1, 1},
                         {2, 5, 10},
                         {{{3, 0, 2, 0}}, {{3, 2, 5, 0}, {2, 1, 1, 0}}, {{3, 5, 10, 0}}}},
        positioning_case{"line_load_on_a_vertex_stands_on_the_next_segment",
                         {{4, 0}, {10, 0}},
                         {},
                         {1, 4, 4, 30, 30},
                         {4, 10},
                         {{}, {{1, 30, 30, 0}}}},
        positioning_case{"surface_load_ending_at_the_end",
                         {{10, 0}},
                         {},
                         {2, 6, 10, 5, 5},
                         {6, 10},
                         {{}, {{2, 5, 5, 0}}}},
        positioning_case{"same_direction_on_every_segment",
                         {{4, 0}, {8, 4}},
                         {},
                         {2, 2, 6, 5, 5, 10},
                         {2, 4, 6, 8},
                         {{}, {{2, 5, 5, 10}}, {{2, 5, 5, 10 - beta45}}, {}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Culmann, TrapezoidAlongABrokenSurfaceIsLinearInLength) {
    // Lengths 5 and 4: the density at the bend is 0 + 5/9 of the way to 9.
    ASSERT_EQ(culmann_test::add_user_backfill({{3, 4}, {7, 4}}), 0);
    ASSERT_EQ(create({3, 0, 7, 0, 9}), 0);
    const auto p = all_pieces();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0][0].p2, 5.0, 1e-12);
    EXPECT_NEAR(p[1][0].p1, 5.0, 1e-12);
    EXPECT_NEAR(p[1][0].p2, 9.0, 1e-12);
    EXPECT_NEAR(p[0][0].incn, -std::atan(4.0 / 3.0) * 180.0 / PI, 1e-12);
}

TEST_F(Culmann, CreatorsClampAndKeepTheGivenForm) {
    ASSERT_EQ(culmann_test::add_user_backfill({{10, 0}}), 0);
    double x1 = -5e-8, x2 = 10 + 5e-8, q = -1e-8;
    int ierr = -1;
    KOB_CHARG_GEOM_CREER_SURFACIQUE_UNIFORME(x1, x2, q, 20.0, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(x1, 0.0);
    EXPECT_EQ(x2, 10.0);
    EXPECT_EQ(q, 0.0);
    EXPECT_EQ(culmann_test::internal_backfill_count(), 1);
    EXPECT_EQ(pieces_of(1)[0].p1, 0.0);

    double x = 3.0, p = 12.0;
    KOB_CHARG_GEOM_CREER_COUTEAU(x, p, -15.0, ierr);
    ASSERT_EQ(ierr, 0);
    int type = 0;
    double r[5] = {};
    KOB_CHARG_GEOM_LECTURE(1, type, r[0], r[1], r[2], r[3], r[4], ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(r[0], 0.0);
    EXPECT_EQ(r[1], 0.0);
    EXPECT_EQ(r[2], 10.0);
    EXPECT_EQ(r[3], 0.0);
    EXPECT_EQ(r[4], 20.0);
    KOB_CHARG_GEOM_LECTURE(2, type, r[0], r[1], r[2], r[3], r[4], ierr);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(r[0], 3.0);
    EXPECT_EQ(r[1], 12.0);
    EXPECT_EQ(r[2], 3.0);
    EXPECT_EQ(r[3], 12.0);
    EXPECT_EQ(r[4], -15.0);
    for (int k : {0, 3}) {
        type = -7;
        KOB_CHARG_GEOM_LECTURE(k, type, r[0], r[1], r[2], r[3], r[4], ierr);
        EXPECT_EQ(ierr, 2200301);
        EXPECT_EQ(type, -7);
    }
}

struct refusal_case {
    const char* name;
    given load;
    int code;
};

class LoadRefusal : public Culmann, public ::testing::WithParamInterface<refusal_case> {};

// Backfill (0,0)-(4,0)-(10,-2.18) carrying one uniform load: a refused load
// changes neither the backfill, nor its user segments, nor any load.
TEST_P(LoadRefusal, ChangesNothing) {
    const refusal_case& c = GetParam();
    ASSERT_EQ(culmann_test::add_user_backfill({{4, 0}, {10, -2.18}}), 0);
    ASSERT_EQ(create({2, 1, 3, 4, 4}), 0);
    const snapshot before = take();
    EXPECT_EQ(create(c.load), c.code);
    EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), c.code);
    expect_unchanged(take(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, LoadRefusal,
    ::testing::Values(refusal_case{"line_load_at_the_end", {1, 10, 10, 5, 5}, 2200305},
                      refusal_case{"line_load_just_before_the_end", {1, 10 - 5e-8, 0, 5, 5}, 2200305},
                      refusal_case{"line_load_before_the_start", {1, -1e-6, 0, 5, 5}, 2200304},
                      refusal_case{"surface_load_of_no_length", {2, 5, 5 + 5e-8, 5, 5}, 2200304},
                      refusal_case{"surface_load_beyond_the_end", {3, 5, 10 + 2e-7, 5, 6}, 2200305},
                      refusal_case{"negative_density", {3, 5, 8, 5, -1e-6}, 2200302},
                      refusal_case{"inclination_of_180", {2, 5, 8, 5, 5, -180}, 2200307},
                      refusal_case{"ninety_degrees_from_a_covered_normal", {2, 2, 8, 5, 5, 75}, 2200307}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Culmann, NoBackfillAndFortyLoads) {
    EXPECT_EQ(create({2, 1, 2, 1, 1}), 2200101);
    ASSERT_EQ(culmann_test::add_user_backfill({{10, 0}}), 0);
    for (int k = 0; k < cullman::NB_CHA_GEOM_MAX; ++k) ASSERT_EQ(create({1, 0.1 * k, 0, 1, 1}), 0) << k;
    const snapshot before = take();
    EXPECT_EQ(create({2, 5.05, 6, 1, 1}), 2200303);
    expect_unchanged(take(), before);
    // The direct creation checks the count before it splits anything.
    int ierr = 0;
    KOB_CHARG_GEOM_CREER(2, 5.05, 1, 6, 1, 0, ierr);
    EXPECT_EQ(ierr, 2200303);
    expect_unchanged(take(), before);
}

TEST_F(Culmann, FortyLoadsOnACoveredSegment) {
    ASSERT_EQ(culmann_test::add_user_backfill({{10, 0}}), 0);
    int ierr = 0;
    for (int k = 0; k < cullman::NB_CHA_SEGR_MAX; ++k) KOB_CHARG_MATH_CREER_SURFACIQUE_UNIFORME(1, 1, 0, ierr);
    const snapshot before = take();
    EXPECT_EQ(create({2, 2, 5, 1, 1}), 2200303);
    expect_unchanged(take(), before);
}

TEST_F(Culmann, SixtyInternalSegmentsAtMost) {
    for (int i = 1; i <= cullman::NB_SEGR_MAX - 1; ++i) ASSERT_EQ(culmann_test::add_user_backfill({{i, 0}}), 0);
    const snapshot before = take();
    EXPECT_EQ(create({2, 0.5, 1.5, 1, 1}), 2200102);
    expect_unchanged(take(), before);
    // One vertex fits.
    EXPECT_EQ(create({2, 0.5, 2, 1, 1}), 0);
    EXPECT_EQ(culmann_test::internal_backfill_count(), cullman::NB_SEGR_MAX);
    int first = 0, ierr = -1;
    KOB_REMBLAI_GEOM_LECTURE_NUMERO_SEGMENT(2, first, ierr);
    EXPECT_EQ(first, 3);
}

// The direct creation refuses a bad type, and an intensity the pieces would
// refuse, before the positioning inserts anything.
TEST_F(Culmann, DirectCreationRefusesBeforeAnySplit) {
    ASSERT_EQ(culmann_test::add_user_backfill({{10, 0}}), 0);
    ASSERT_EQ(create({2, 0, 10, 3, 3}), 0);
    const snapshot before = take();
    struct {
        int type;
        double p1, p2;
        int code;
    } const cases[] = {{4, 1, 1, 2200306}, {0, 1, 1, 2200306}, {2, -1, -1, 2200302}, {3, 1, -1, 2200302}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        int ierr = 0;
        KOB_CHARG_GEOM_CREER(c.type, 2, c.p1, 5, c.p2, 0, ierr);
        EXPECT_EQ(ierr, c.code);
        expect_unchanged(take(), before);
    }
}

TEST_F(Culmann, PositioningOutputsAndReindexingChecks) {
    ASSERT_EQ(culmann_test::add_user_backfill({{4, 0}, {10, 0}}), 0);
    int f1 = -1, g1 = -1, m1 = -1, f2 = -1, g2 = -1, m2 = -1, ierr = -1;
    KOB_CHARG_GEOM_POSITIONNEMENT_REMBLAI(2, 4, 7, 0, f1, g1, m1, f2, g2, m2, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(f1, 0);
    EXPECT_EQ(g1, 2);
    EXPECT_EQ(m1, 2);
    EXPECT_EQ(f2, 1);
    EXPECT_EQ(g2, 2);
    EXPECT_EQ(m2, 2);
    EXPECT_EQ(vertex_xs(), (std::vector<double>{4, 7, 10}));
    EXPECT_EQ(given_count(), 0);
    for (auto [a, b, c, d] : {std::array{0, 0, 0, 4}, std::array{1, 3, 0, 1}, std::array{2, 1, 0, 1},
                              std::array{0, 1, -1, 1}}) {
        KOB_CHARG_MATH_MODIFICATION_REMBLAI(a, b, c, d, ierr);
        EXPECT_EQ(ierr, 2200101);
    }
}

}  // namespace
