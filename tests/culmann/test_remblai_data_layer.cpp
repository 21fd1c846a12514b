// The backfill by user segments over split internal segments, the rebuilding
// of a surface at the limit slope and the vertex insertion.
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "culmann_fixture.h"

using namespace kob;
using culmann_test::Culmann;

namespace {

constexpr double PI = 3.141592653589793;

int user_count() {
    int m = -1;
    KOB_REMBLAI_GEOM_LECTURE_NOMBRE_SEGMENT(m);
    return m;
}

int add_user(double x, double y) {
    int ierr = -1;
    KOB_REMBLAI_GEOM_CREER_CARTESIEN_SEGMENT(x, y, ierr);
    return ierr;
}

int first_of(int g) {
    int first = -1, ierr = -1;
    KOB_REMBLAI_GEOM_LECTURE_NUMERO_SEGMENT(g, first, ierr);
    EXPECT_EQ(ierr, 0);
    return first;
}

struct ends {
    double x1, y1, x2, y2;
};

ends user_ends(int g) {
    ends e{-9, -9, -9, -9};
    int ierr = -1;
    KOB_REMBLAI_GEOM_LECTURE_EXTREMITE_SEGMENT(g, e.x1, e.y1, e.x2, e.y2, ierr);
    EXPECT_EQ(ierr, 0);
    return e;
}

int split(int i, double x) {
    int ierr = -1;
    KOB_REMBLAI_MATH_MODIFICATION_SEGMENT(i, x, ierr);
    return ierr;
}

struct vertex {
    double x, y, l, beta;
};

std::vector<vertex> internal_vertices() {
    std::vector<vertex> v;
    for (int i = 1; i <= culmann_test::internal_backfill_count(); ++i) {
        vertex e{};
        int ierr = 0;
        KOB_REMBLAI_MATH_LECTURE_CARTESIEN_SEGMENT(i, e.x, e.y, ierr);
        KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(i, e.l, e.beta, ierr);
        v.push_back(e);
    }
    return v;
}

void expect_same(const std::vector<vertex>& a, const std::vector<vertex>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].x, b[i].x) << i;
        EXPECT_EQ(a[i].y, b[i].y) << i;
        EXPECT_EQ(a[i].l, b[i].l) << i;
        EXPECT_EQ(a[i].beta, b[i].beta) << i;
    }
}

}  // namespace

TEST_F(Culmann, UserSegmentsFollowTheSplitsOfTheirInternalSegments) {
    ASSERT_EQ(add_user(4, 1), 0);
    ASSERT_EQ(add_user(10, 1), 0);
    EXPECT_EQ(first_of(1), 1);
    EXPECT_EQ(first_of(2), 2);

    ASSERT_EQ(split(1, 1.0), 0);
    int ierr = -1;
    KOB_REMBLAI_GEOM_MODIFICATION_SEGMENT(1, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(culmann_test::internal_backfill_count(), 3);
    EXPECT_EQ(user_count(), 2);
    EXPECT_EQ(first_of(1), 1);
    EXPECT_EQ(first_of(2), 3);

    // The parts of the split segment: lengths in proportion, slope kept.
    const auto v = internal_vertices();
    EXPECT_DOUBLE_EQ(v[0].x, 1.0);
    EXPECT_DOUBLE_EQ(v[0].y, 0.25);
    EXPECT_DOUBLE_EQ(v[0].l, std::sqrt(17.0) / 4.0);
    EXPECT_DOUBLE_EQ(v[1].l, 3.0 * std::sqrt(17.0) / 4.0);
    EXPECT_EQ(v[0].beta, v[1].beta);

    double l = 0, beta = 0, x = 0, y = 0;
    KOB_REMBLAI_GEOM_LECTURE_POLAIRE_SEGMENT(1, l, beta, ierr);
    EXPECT_NEAR(l, std::sqrt(17.0), 1e-14);
    EXPECT_NEAR(beta, std::atan(0.25) * 180.0 / PI, 1e-12);
    KOB_REMBLAI_GEOM_LECTURE_CARTESIEN_SEGMENT(1, x, y, ierr);
    EXPECT_EQ(x, 4.0);
    EXPECT_EQ(y, 1.0);
    const ends e1 = user_ends(1);
    EXPECT_EQ(e1.x1, 0.0);
    EXPECT_EQ(e1.y1, 0.0);
    const ends e2 = user_ends(2);
    EXPECT_EQ(e2.x1, 4.0);
    EXPECT_EQ(e2.y1, 1.0);

    // The last user segment reaches the last internal segment without any
    // update of the table.
    ASSERT_EQ(split(3, 7.0), 0);
    EXPECT_EQ(culmann_test::internal_backfill_count(), 4);
    KOB_REMBLAI_GEOM_LECTURE_POLAIRE_SEGMENT(2, l, beta, ierr);
    EXPECT_NEAR(l, 6.0, 1e-14);
    EXPECT_EQ(beta, 0.0);
    const ends e2_after = user_ends(2);
    EXPECT_EQ(e2_after.x1, 4.0);
    EXPECT_EQ(e2_after.x2, 10.0);
}

TEST_F(Culmann, BadUserSegmentNumberWritesNothing) {
    ASSERT_EQ(add_user(4, 1), 0);
    ASSERT_EQ(add_user(10, 1), 0);
    for (int g : {0, 3}) {
        SCOPED_TRACE(g);
        double a = -7, b = -7, c = -7, d = -7;
        int first = -7;
        int ierr = 0;
        KOB_REMBLAI_GEOM_LECTURE_CARTESIEN_SEGMENT(g, a, b, ierr);
        EXPECT_EQ(ierr, 2200101);
        KOB_REMBLAI_GEOM_LECTURE_POLAIRE_SEGMENT(g, a, b, ierr);
        EXPECT_EQ(ierr, 2200101);
        KOB_REMBLAI_GEOM_LECTURE_EXTREMITE_SEGMENT(g, a, b, c, d, ierr);
        EXPECT_EQ(ierr, 2200101);
        KOB_REMBLAI_GEOM_LECTURE_NUMERO_SEGMENT(g, first, ierr);
        EXPECT_EQ(ierr, 2200101);
        KOB_REMBLAI_GEOM_MODIFICATION_SEGMENT(g, ierr);
        EXPECT_EQ(ierr, 2200101);
        EXPECT_EQ(a, -7);
        EXPECT_EQ(b, -7);
        EXPECT_EQ(c, -7);
        EXPECT_EQ(d, -7);
        EXPECT_EQ(first, -7);
    }
    EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), 2200101);
    EXPECT_EQ(first_of(2), 2);
}

TEST_F(Culmann, UserSegmentCreationAndInitial) {
    ASSERT_EQ(culmann_test::add_facing({{0, -3}}), 0);
    int ierr = -1;
    KOB_REMBLAI_GEOM_CREER_POLAIRE_SEGMENT(2.0, 30.0, ierr);
    ASSERT_EQ(ierr, 0);
    // A refused creation leaves the user segments as they were.
    EXPECT_EQ(add_user(1.0, 3.0), 2200103);
    KOB_REMBLAI_GEOM_CREER_POLAIRE_SEGMENT(1.0, 95.0, ierr);
    EXPECT_EQ(ierr, 2200106);
    EXPECT_EQ(user_count(), 1);
    EXPECT_EQ(culmann_test::internal_backfill_count(), 1);
    const ends e = user_ends(1);
    EXPECT_NEAR(e.x2, std::sqrt(3.0), 1e-14);
    EXPECT_NEAR(e.y2, 1.0, 1e-14);

    // The initial state has no user segment, no internal one and no facing.
    KOB_REMBLAI_GEOM_INITIAL();
    int nb_segp = -1;
    KOB_PARMNT_SEG_MATH_LECTURE_NOMBRE_SEGMENT(nb_segp);
    EXPECT_EQ(user_count(), 0);
    EXPECT_EQ(culmann_test::internal_backfill_count(), 0);
    EXPECT_EQ(nb_segp, 0);
    ASSERT_EQ(add_user(3, 0), 0);
    EXPECT_EQ(first_of(1), 1);
}

// ---- Vertex insertion ----

struct insertion_case {
    const char* name;
    int segment;
    double x;
    int code;
};

class VertexInsertion : public Culmann, public ::testing::WithParamInterface<insertion_case> {};

// Two segments (0,0)-(2,1)-(6,1): every refusal leaves them untouched, and no
// part shorter than the tolerance is ever made.
TEST_P(VertexInsertion, RefusedBeforeAnyChange) {
    const insertion_case& c = GetParam();
    ASSERT_EQ(culmann_test::add_backfill({{2, 1}, {6, 1}}), 0);
    const auto before = internal_vertices();
    EXPECT_EQ(split(c.segment, c.x), c.code);
    EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), c.code);
    expect_same(internal_vertices(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, VertexInsertion,
    ::testing::Values(insertion_case{"segment_0", 0, 1.0, 2200101}, insertion_case{"segment_3", 3, 7.0, 2200101},
                      insertion_case{"at_the_start", 2, 2.0, 2200304},
                      insertion_case{"just_after_the_start", 2, 2.0 + 5e-8, 2200304},
                      insertion_case{"before_the_start", 2, 1.0, 2200304},
                      insertion_case{"at_the_end", 2, 6.0, 2200305},
                      insertion_case{"just_before_the_end", 2, 6.0 - 5e-8, 2200305},
                      insertion_case{"after_the_end", 1, 3.0, 2200305}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Culmann, VertexInsertionIntoSixtySegments) {
    for (int i = 1; i <= cullman::NB_SEGR_MAX; ++i) ASSERT_EQ(culmann_test::add_backfill({{i, 0}}), 0);
    EXPECT_EQ(split(5, 4.5), 2200102);
    EXPECT_EQ(culmann_test::internal_backfill_count(), cullman::NB_SEGR_MAX);
}

TEST_F(Culmann, VertexInsertionMovesTheLaterSegmentsUp) {
    ASSERT_EQ(culmann_test::add_backfill({{2, 1}, {6, 1}, {8, 0}}), 0);
    const auto before = internal_vertices();
    ASSERT_EQ(split(2, 5.0), 0);
    const auto v = internal_vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].x, before[0].x);
    EXPECT_EQ(v[1].x, 5.0);
    EXPECT_EQ(v[1].y, 1.0);
    EXPECT_EQ(v[1].l, 3.0);
    EXPECT_EQ(v[2].l, 1.0);
    EXPECT_EQ(v[2].x, before[1].x);
    EXPECT_EQ(v[3].x, before[2].x);
    EXPECT_EQ(v[3].beta, before[2].beta);
}

// ---- Rebuilding at the limit slope ----

struct rebuild_case {
    const char* name;
    std::vector<double> x, y;          // vertices 1..n of the surface
    std::vector<double> x_out, y_out;  // the rebuilt vertices
};

// Where the line through (X0, Y0) at slope T meets the line through P, Q.
std::pair<double, double> crossing(double x0, double y0, double t, double xp, double yp, double xq, double yq) {
    // x0 + s, y0 + t s on P + u (Q - P): solve the 2x2 system by Cramer.
    const double dx = xq - xp, dy = yq - yp;
    const double det = -dx * t + dy;
    const double s = (-(xp - x0) * dy + (yp - y0) * dx) / -det;
    return {x0 + s, y0 + t * s};
}

rebuild_case flat_case() { return {"flatter_than_the_limit", {2, 5, 9}, {0.5, 1.0, 0.0}, {2, 5, 9}, {0.5, 1.0, 0.0}}; }

rebuild_case steep_then_flat() {
    const double t = std::tan(30.0 * PI / 180.0);
    const auto [xi, yi] = crossing(0, 0, t, 1, 1, 5, 1.5);
    return {"steep_then_flatter", {1, 5}, {1, 1.5}, {xi, 5}, {yi, 1.5}};
}

rebuild_case steep_last() {
    const double t = std::tan(30.0 * PI / 180.0);
    return {"steep_last_segment", {3, 4}, {0, 1}, {3, 4}, {0, t}};
}

// The line passes a steeper second segment: its end goes vertically onto
// the line, and the line meets the third.
rebuild_case steep_twice() {
    const double t = std::tan(30.0 * PI / 180.0);
    const auto [xi, yi] = crossing(0, 0, t, 2, 1.9, 6, 2.0);
    return {"steep_stretch_of_two", {1, 2, 6}, {1, 1.9, 2.0}, {1, xi, 6}, {t, yi, 2.0}};
}

class Rebuilding : public Culmann, public ::testing::WithParamInterface<rebuild_case> {};

TEST_P(Rebuilding, SteepStretchesFollowTheLimitLine) {
    const rebuild_case& c = GetParam();
    std::vector<double> tx(cullman::NB_SEGR_MAX, 0.0), ty(cullman::NB_SEGR_MAX, 0.0);
    std::copy(c.x.begin(), c.x.end(), tx.begin());
    std::copy(c.y.begin(), c.y.end(), ty.begin());
    const auto tx_given = tx, ty_given = ty;
    const int n = static_cast<int>(c.x.size());
    int ierr = 0;
    KOB_REMBLAI_MATH_RECONSTRUCTION_REMBLAI(30.0, 1, n, 0.0, 0.0, tx, ty, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(tx, tx_given);
    EXPECT_EQ(ty, ty_given);
    const auto v = internal_vertices();
    ASSERT_EQ(v.size(), c.x.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_NEAR(v[i].x, c.x_out[i], 1e-12) << i;
        EXPECT_NEAR(v[i].y, c.y_out[i], 1e-12) << i;
        EXPECT_LE(v[i].beta, 30.0 + 1e-9) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Rebuilding,
                         ::testing::Values(flat_case(), steep_then_flat(), steep_last(), steep_twice()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Culmann, RebuildingRefusals) {
    std::vector<double> tx(cullman::NB_SEGR_MAX, 0.0), ty(cullman::NB_SEGR_MAX, 0.0);
    tx[0] = 2;
    tx[1] = 1;  // x going back
    tx[2] = 5;
    // Arrays of different sizes: returned, not signalled, nothing created.
    int ierr = 0;
    KOB_REMBLAI_MATH_RECONSTRUCTION_REMBLAI(30.0, 1, 3, 0, 0, tx, std::span<const double>(ty).first(59), ierr);
    EXPECT_EQ(ierr, 2200119);
    EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), 0);
    EXPECT_EQ(culmann_test::internal_backfill_count(), 0);
    // A creation that fails carries its rebuilding code; the segments made
    // before it stay.
    KOB_REMBLAI_MATH_RECONSTRUCTION_REMBLAI(30.0, 1, 3, 0, 0, tx, ty, ierr);
    EXPECT_EQ(ierr, 2200115);
    EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), 2200115);
    EXPECT_EQ(culmann_test::internal_backfill_count(), 1);
    // No segment 0 to start from.
    KOB_REMBLAI_MATH_RECONSTRUCTION_REMBLAI(30.0, 0, 3, 0, 0, tx, ty, ierr);
    EXPECT_EQ(ierr, 2200101);
    EXPECT_EQ(culmann_test::internal_backfill_count(), 1);
}

TEST_F(Culmann, RebuildingFromALaterSegment) {
    // Segment 1 exists; the surface's vertex 1 is its end, the rebuilding
    // appends from vertex 2 on, at the limit slope from there.
    ASSERT_EQ(culmann_test::add_backfill({{2, 0}}), 0);
    std::vector<double> tx(cullman::NB_SEGR_MAX, 0.0), ty(cullman::NB_SEGR_MAX, 0.0);
    tx[0] = 2;
    tx[1] = 3;
    ty[1] = 2;
    int ierr = 0;
    KOB_REMBLAI_MATH_RECONSTRUCTION_REMBLAI(20.0, 2, 2, 0, 0, tx, ty, ierr);
    ASSERT_EQ(ierr, 0);
    const auto v = internal_vertices();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1].x, 3.0);
    EXPECT_NEAR(v[1].y, std::tan(20.0 * PI / 180.0), 1e-12);
}
