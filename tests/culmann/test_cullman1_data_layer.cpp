// The engine run and read through its data layer, on a backfill given by
// user segments and loaded by abscissae.
#include <cmath>
#include <vector>

#include "culmann_fixture.h"

using namespace kob;
using culmann_test::Culmann;

namespace {

constexpr double PI = 3.141592653589793;

// Vertical 6 m facing with obliquity 20, soil phi 30, gamma 18.
void facing_and_soil() {
    int ierr = -1;
    KOB_PARMNT_GEOM_CREER_CARTESIEN_SEGMENT(0.0, -6.0, ierr);
    ASSERT_EQ(ierr, 0);
    KOB_PARMNT_GEOM_CREER_OBLIQUITE_POUSSEE(1, 20.0, ierr);
    ASSERT_EQ(ierr, 0);
    KOB_REMBLAI_GEOM_CREER_NATURE(30.0, 0.0, 18.0, 18.0, ierr);
    ASSERT_EQ(ierr, 0);
}

int run_data_layer() {
    int ierr = -1;
    KOB_CULL1_GEOM_INITIAL();
    KOB_CULL1_GEOM_CALCUL_POUSSEE_ENSEMBLE_POINT_PAREMENT(ierr);
    return ierr;
}

int steps() {
    int n = 0, ierr = 0;
    KOB_PARMNT_GEOM_LECTURE_NOMBRE_PAS_SEGMENT(1, n, ierr);
    return n;
}

std::vector<double> thrusts() {
    std::vector<double> p;
    for (int j = 0; j <= steps(); ++j) {
        double v = 0;
        int ierr = 0;
        KOB_CULL1_MATH_LECTURE_POUSSEE(1, j, v, ierr);
        p.push_back(v);
    }
    return p;
}

}  // namespace

TEST_F(Culmann, DataLayerReadsTheRunAsTheCalculationLayer) {
    ASSERT_EQ(culmann_test::add_user_backfill({{3, 0}, {10, 0}}), 0);
    facing_and_soil();
    double x1 = 2, x2 = 5, q = 10;
    int ierr = -1;
    KOB_CHARG_GEOM_CREER_SURFACIQUE_UNIFORME(x1, x2, q, 0.0, ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_EQ(run_data_layer(), 0);
    const int n = steps();
    ASSERT_GT(n, 0);

    // Slip lines ending past the first internal segment of their user
    // segment, where the user abscissa differs from the internal one.
    int shifted_ends = 0;
    for (int j = 0; j <= n; ++j) {
        SCOPED_TRACE(j);
        double a = -1, b = -2;
        int ea = -1, eb = -1;
        KOB_CULL1_GEOM_LECTURE_PRESSION_LOCALE_POINT_PAREMENT(1, j, a, ea);
        KOB_CULL1_MATH_LECTURE_PRESSION_LOCALE_POINT_PAREMENT(1, j, b, eb);
        EXPECT_EQ(ea, 0);
        EXPECT_EQ(a, b);
        if (j >= 1) {
            KOB_CULL1_GEOM_LECTURE_PRESSION_MOYENNE_POINT_PAREMENT(1, j, a, ea);
            KOB_CULL1_MATH_LECTURE_PRESSION_MOYENNE_POINT_PAREMENT(1, j, b, eb);
            EXPECT_EQ(ea, 0);
            EXPECT_EQ(a, b);
        }
        double p = -1, x = 0, y = 0, pc = -2, xc = 1, yc = 1;
        KOB_CULL1_GEOM_LECTURE_CARTESIEN_POUSSEE_POINT_PAREMENT(1, j, p, x, y, ea);
        KOB_CULL1_MATH_LECTURE_CARTESIEN_POUSSEE_POINT_PAREMENT(1, j, pc, xc, yc, eb);
        EXPECT_EQ(p, pc);
        EXPECT_EQ(x, xc);
        EXPECT_EQ(y, yc);

        // The slip line's end in user numbering is the same point as the
        // calculation layer's end on its internal segment.
        double pp = -1, t = -1, t_internal = -1;
        int g = -1, k = -1;
        KOB_CULL1_GEOM_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(1, j, pp, g, t, ea);
        KOB_CULLM_MATH_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(1, j, pc, k, t_internal, eb);
        ASSERT_EQ(ea, 0);
        EXPECT_EQ(pp, pc);
        if (pp <= 1e-7) {
            EXPECT_EQ(g, 0);
            EXPECT_EQ(t, 0.0);
            continue;
        }
        ASSERT_GE(g, 1);
        int first = 0;
        KOB_REMBLAI_GEOM_LECTURE_NUMERO_SEGMENT(g, first, ea);
        if (k > first) ++shifted_ends;
        double gx1 = 0, gy1 = 0, gx2 = 0, gy2 = 0, l = 0, beta = 0;
        KOB_REMBLAI_GEOM_LECTURE_EXTREMITE_SEGMENT(g, gx1, gy1, gx2, gy2, ea);
        KOB_REMBLAI_GEOM_LECTURE_POLAIRE_SEGMENT(g, l, beta, ea);
        EXPECT_NEAR(gx1 + t * (gx2 - gx1) / l, x, 1e-9);
        EXPECT_NEAR(gy1 + t * (gy2 - gy1) / l, y, 1e-9);
    }
    EXPECT_GT(shifted_ends, 0);

    double ex = 0, ey = 0, mx = 1, my = 1;
    int ea = -1, eb = -1;
    KOB_CULL1_GEOM_LECTURE_POUSSEE_GLOBALE_PAREMENT(1, ex, ey, ea);
    KOB_CULL1_MATH_LECTURE_POUSSEE_GLOBALE_PAREMENT(1, mx, my, eb);
    EXPECT_EQ(ea, 0);
    EXPECT_EQ(ex, mx);
    EXPECT_EQ(ey, my);
}

TEST_F(Culmann, DataLayerReadersCheckTheirIndices) {
    ASSERT_EQ(culmann_test::add_user_backfill({{10, 0}}), 0);
    facing_and_soil();
    ASSERT_EQ(run_data_layer(), 0);
    const int n = steps();
    double p = -7, ex = -7, ey = -7;
    int ierr = 0;
    KOB_CULL1_GEOM_LECTURE_PRESSION_LOCALE_POINT_PAREMENT(1, n + 1, p, ierr);
    EXPECT_EQ(ierr, 2200208);
    KOB_CULL1_GEOM_LECTURE_PRESSION_LOCALE_POINT_PAREMENT(2, 0, p, ierr);
    EXPECT_EQ(ierr, 2200201);
    KOB_CULL1_GEOM_LECTURE_PRESSION_MOYENNE_POINT_PAREMENT(1, 0, p, ierr);
    EXPECT_EQ(ierr, 2200208);
    KOB_CULL1_GEOM_LECTURE_POUSSEE_GLOBALE_PAREMENT(0, ex, ey, ierr);
    EXPECT_EQ(ierr, 2200201);
    EXPECT_EQ(p, -7);
    EXPECT_EQ(ex, -7);
}

// A backfill given only at the calculation layer has no user segment to
// hold the slip line's end: segment 0 and abscissa 0, the thrust read.
TEST_F(Culmann, SlipLineEndWithoutUserSegments) {
    ASSERT_EQ(culmann_test::add_backfill({{10, 0}}), 0);
    facing_and_soil();
    ASSERT_EQ(run_data_layer(), 0);
    double p = 0, t = -1;
    int g = -1, ierr = -1;
    KOB_CULL1_GEOM_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(1, steps(), p, g, t, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_GT(p, 1.0);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(t, 0.0);
}

// The loads placed by abscissae give the engine the same thrust as the same
// loads given per segment on the same broken backfill.
TEST_F(Culmann, PositionedLoadsGiveTheThrustOfTheSameLoadsPerSegment) {
    ASSERT_EQ(culmann_test::add_user_backfill({{4, 1}, {12, 1.5}}), 0);
    facing_and_soil();
    int ierr = -1;
    double a1 = 2, a2 = 6, qa = 10;
    KOB_CHARG_GEOM_CREER_SURFACIQUE_UNIFORME(a1, a2, qa, 0.0, ierr);
    ASSERT_EQ(ierr, 0);
    double b = 3, pb = 30;
    KOB_CHARG_GEOM_CREER_COUTEAU(b, pb, 0.0, ierr);
    ASSERT_EQ(ierr, 0);
    double c1 = 6, c2 = 9, qc1 = 0, qc2 = 20;
    KOB_CHARG_GEOM_CREER_SURFACIQUE_TRAPEZOIDALE(c1, c2, qc1, qc2, 0.0, ierr);
    ASSERT_EQ(ierr, 0);
    double d1 = 1, d2 = 9, qd = 5;
    KOB_CHARG_GEOM_CREER_SURFACIQUE_UNIFORME(d1, d2, qd, 15.0, ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_EQ(run_data_layer(), 0);
    const std::vector<double> positioned = thrusts();

    culmann_test::reset_engine();
    ASSERT_EQ(culmann_test::add_backfill(
                  {{1, 0.25}, {2, 0.5}, {3, 0.75}, {4, 1}, {6, 1.125}, {9, 1.3125}, {12, 1.5}}),
              0);
    facing_and_soil();
    const double b1 = std::atan(0.25) * 180.0 / PI;
    const double b2 = std::atan(0.0625) * 180.0 / PI;
    for (int k : {3, 4, 5}) KOB_CHARG_MATH_CREER_SURFACIQUE_UNIFORME(k, 10, -(k == 5 ? b2 : b1), ierr);
    KOB_CHARG_MATH_CREER_COUTEAU(4, 30, -b1, ierr);
    KOB_CHARG_MATH_CREER_SURFACIQUE_TRAPEZOIDALE(6, 0, 20, -b2, ierr);
    for (int k = 2; k <= 6; ++k) KOB_CHARG_MATH_CREER_SURFACIQUE_UNIFORME(k, 5, 15 - (k <= 4 ? b1 : b2), ierr);
    ASSERT_EQ(ierr, 0);
    int run_ierr = -1;
    KOB_CULL1_MATH_INITIAL();
    KOB_CULL1_MATH_CALCUL_POUSSEE_ENSEMBLE_POINT_PAREMENT(run_ierr);
    ASSERT_EQ(run_ierr, 0);
    const std::vector<double> per_segment = thrusts();

    ASSERT_EQ(positioned.size(), per_segment.size());
    for (std::size_t j = 0; j < positioned.size(); ++j)
        EXPECT_NEAR(positioned[j], per_segment[j], 1e-9 * (1.0 + per_segment[j])) << j;
    EXPECT_GT(per_segment.back(), 100.0);
}
