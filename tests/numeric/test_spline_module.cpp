#include "spline_module.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace kob {
namespace {

constexpr double LIBRE = SPLINE_PENTE_LIBRE;
constexpr double DROIT = SPLINE_ALIGNEMENT_DROIT;

struct defined {
    SPLINE_CUBIQUE s;
    int status = -1;
};

defined define(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& yp) {
    defined d;
    SPLINE_DEFINIR(d.s, x, y, yp, d.status);
    return d;
}

std::vector<double> coeffs_of(const SPLINE_CUBIQUE& s, int i) {
    std::vector<double> c(4, 99.0);
    int status = -1;
    SPLINE_COEFFICIENTS(s, i, c, status);
    EXPECT_EQ(status, 0);
    return c;
}

struct point_values {
    double y = 99, yp = 99, ypp = 99;
};

point_values values_at(const SPLINE_CUBIQUE& s, double x) {
    point_values v;
    int status = -1;
    SPLINE_VALEURS(s, x, v.y, v.yp, v.ypp, status);
    EXPECT_EQ(status, 0);
    return v;
}

// Slope at every point: c1 of each interval, and the end of the last one.
std::vector<double> slopes_of(const SPLINE_CUBIQUE& s) {
    std::vector<double> out;
    const int n = SPLINE_N_VALEURS(s) - 1;
    for (int i = 1; i <= n; ++i) out.push_back(coeffs_of(s, i)[1]);
    out.push_back(values_at(s, s.TAB_X.back()).yp);
    return out;
}

void expect_near(const std::vector<double>& a, const std::vector<double>& b, double tol, const std::string& what = "") {
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], tol) << what << " entry " << i;
}

TEST(SplineDefinir, TwoFreePointsMakeAStraightLine) {
    const auto d = define({1, 3}, {2, 6}, {LIBRE, LIBRE});
    ASSERT_EQ(d.status, 0);
    EXPECT_EQ(coeffs_of(d.s, 1), (std::vector<double>{2, 2, 0, 0}));
}

TEST(SplineDefinir, NaturalSplineHasZeroEndCurvature) {
    const auto d = define({0, 1, 2}, {0, 1, 4}, {LIBRE, LIBRE, LIBRE});
    ASSERT_EQ(d.status, 0);
    expect_near(slopes_of(d.s), {0.5, 2, 3.5}, 1e-15);
    EXPECT_NEAR(values_at(d.s, 0).ypp, 0.0, 1e-14);
    EXPECT_NEAR(values_at(d.s, 2).ypp, 0.0, 1e-14);
    // Continuous second derivative at the interior point: 3 on both sides.
    EXPECT_NEAR(values_at(d.s, 1).ypp, 3.0, 1e-14);
    EXPECT_NEAR(values_at(d.s, 1 + 1e-12).ypp, 3.0, 1e-9);
}

// A cubic is its own spline once its true end slopes are imposed.
TEST(SplineDefinir, ClampedSplineReproducesACubic) {
    const auto f = [](double x) { return 2 - x + 0.5 * x * x - 0.3 * x * x * x; };
    const auto fp = [](double x) { return -1 + x - 0.9 * x * x; };
    const std::vector<double> x{-1.5, -0.2, 0.4, 1.9, 2.0, 3.7};
    std::vector<double> y, yp(x.size(), LIBRE);
    for (double xi : x) y.push_back(f(xi));
    yp.front() = fp(x.front());
    yp.back() = fp(x.back());
    const auto d = define(x, y, yp);
    ASSERT_EQ(d.status, 0);
    for (double t = -1.5; t <= 3.7; t += 0.05) {
        const auto v = values_at(d.s, t);
        EXPECT_NEAR(v.y, f(t), 1e-13) << t;
        EXPECT_NEAR(v.yp, fp(t), 1e-12) << t;
    }
}

TEST(SplineDefinir, ImposedSlopesGiveHermiteCubics) {
    // Every slope imposed: each interval is the Hermite cubic of its ends.
    auto d = define({0, 1, 3}, {0, 1, 0}, {1, -1, 2});
    ASSERT_EQ(d.status, 0);
    expect_near(slopes_of(d.s), {1, -1, 2}, 1e-15);
    EXPECT_EQ(coeffs_of(d.s, 1), (std::vector<double>{0, 1, 3 - 2 + 1, 1 - 1 - 2}));

    // One imposed start, free end: s1 = (3 chord - s0)/2, zero curvature at the end.
    d = define({0, 2}, {0, 4}, {1, LIBRE});
    ASSERT_EQ(d.status, 0);
    expect_near(slopes_of(d.s), {1, 2.5}, 1e-15);
    EXPECT_NEAR(values_at(d.s, 2).ypp, 0.0, 1e-15);
}

TEST(SplineDefinir, StraightIntervalMeetsItsNeighboursWithTheChordSlope) {
    const auto d = define({0, 1, 3, 4}, {0, 1, 2, 4}, {LIBRE, LIBRE, DROIT, LIBRE});
    ASSERT_EQ(d.status, 0);
    const auto c2 = coeffs_of(d.s, 2);
    EXPECT_EQ(c2, (std::vector<double>{1, 0.5, 0, 0}));
    EXPECT_NEAR(values_at(d.s, 1).yp, 0.5, 1e-15);
    EXPECT_NEAR(coeffs_of(d.s, 3)[1], 0.5, 1e-15);
    // Both outer intervals have a natural free end.
    EXPECT_NEAR(values_at(d.s, 0).ypp, 0.0, 1e-14);
    EXPECT_NEAR(values_at(d.s, 4).ypp, 0.0, 1e-14);
}

TEST(SplineDefinir, DoublePointSplitsTheCurve) {
    // Points 2 and 3 share the abscissa 2: the curve jumps from 4 to 1.
    const std::vector<double> x{0, 1, 2, 2, 3, 5};
    const std::vector<double> y{0, 1, 4, 1, 0, 2};
    const auto d = define(x, y, std::vector<double>(6, LIBRE));
    ASSERT_EQ(d.status, 0);
    // Left side: the natural spline through (0, 0), (1, 1), (2, 4) on its own.
    const auto left = define({0, 1, 2}, {0, 1, 4}, {LIBRE, LIBRE, LIBRE});
    const auto right = define({2, 3, 5}, {1, 0, 2}, {LIBRE, LIBRE, LIBRE});
    EXPECT_EQ(coeffs_of(d.s, 1), coeffs_of(left.s, 1));
    EXPECT_EQ(coeffs_of(d.s, 2), coeffs_of(left.s, 2));
    EXPECT_EQ(coeffs_of(d.s, 4), coeffs_of(right.s, 1));
    EXPECT_EQ(coeffs_of(d.s, 5), coeffs_of(right.s, 2));
    // The degenerate interval is the line of its first point.
    const auto c3 = coeffs_of(d.s, 3);
    EXPECT_EQ(c3[0], 4.0);
    EXPECT_NEAR(c3[1], 3.5, 1e-15);
    EXPECT_EQ(c3[2], 0.0);
    EXPECT_EQ(c3[3], 0.0);

    EXPECT_NEAR(values_at(d.s, 2.0).y, 4.0, 1e-15);
    EXPECT_NEAR(values_at(d.s, 2.0 + 1e-13).y, 1.0, 1e-12);
    std::vector<double> ys(6);
    int status = -1;
    SPLINE_TAB_Y(d.s, ys, status);
    EXPECT_EQ(status, 0);
    expect_near(ys, y, 1e-14);
}

TEST(SplineDefinir, DoublePointAsLastInterval) {
    // Point 3 sits 1e-15 after point 2: its ordinate is not the one read back.
    const auto d = define({0, 1, 2, 2 + 1e-15}, {0, 1, 4, 9}, {LIBRE, LIBRE, LIBRE, LIBRE});
    ASSERT_EQ(d.status, 0);
    std::vector<double> ys(4);
    int status = -1;
    SPLINE_TAB_Y(d.s, ys, status);
    const double s2 = coeffs_of(d.s, 3)[1];
    EXPECT_NEAR(s2, 3.5, 1e-15);
    EXPECT_DOUBLE_EQ(ys[3], 4.0 + s2 * (2 + 1e-15 - 2));
}

struct failing_definition {
    std::string name;
    std::vector<double> x, y, yp;
    int status;
};

class SplineDefinirFails : public ::testing::TestWithParam<failing_definition> {};

TEST_P(SplineDefinirFails, LeavesTheRecordEmpty) {
    const auto& c = GetParam();
    defined d = define({0, 1, 2}, {0, 1, 0}, {LIBRE, LIBRE, LIBRE});
    ASSERT_EQ(d.status, 0);
    const auto x = c.x, y = c.y, yp = c.yp;
    SPLINE_DEFINIR(d.s, x, y, yp, d.status);
    EXPECT_EQ(d.status, c.status);
    EXPECT_EQ(SPLINE_N_VALEURS(d.s), 0);
    EXPECT_TRUE(d.s.TAB_COEFFS.empty());
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(yp, c.yp);
}

INSTANTIATE_TEST_SUITE_P(
    Spline, SplineDefinirFails,
    ::testing::Values(
        failing_definition{"one_point", {0}, {1}, {LIBRE}, spline_err_dimensions},
        failing_definition{"ordinates_short", {0, 1, 2}, {0, 1}, {LIBRE, LIBRE, LIBRE}, spline_err_dimensions},
        failing_definition{"conditions_long", {0, 1}, {0, 1}, {LIBRE, LIBRE, LIBRE}, spline_err_dimensions},
        failing_definition{"first_two_abscissas_equal", {0, 1e-15, 2}, {0, 1, 2}, {LIBRE, LIBRE, LIBRE}, spline_err_order},
        failing_definition{"abscissa_goes_back", {0, 1, 1 - 2e-14}, {0, 1, 2}, {LIBRE, LIBRE, LIBRE}, spline_err_order},
        failing_definition{"alignment_at_point_0", {0, 1, 2}, {0, 1, 2}, {DROIT, LIBRE, LIBRE}, spline_err_alignment},
        failing_definition{"two_straight_intervals", {0, 1, 2}, {0, 1, 2}, {LIBRE, DROIT, DROIT}, spline_err_alignment},
        failing_definition{"straight_after_imposed_slope", {0, 1, 2}, {0, 1, 2}, {LIBRE, 0.5, DROIT}, spline_err_alignment},
        failing_definition{"straight_double_point", {0, 1, 1}, {0, 1, 2}, {LIBRE, LIBRE, DROIT}, spline_err_alignment},
        // Steps of 1e15: the slope recurrence's pivot falls below 1e-14.
        failing_definition{"pivot_below_tolerance", {0, 1e15, 2e15}, {0, 1, 0}, {LIBRE, LIBRE, LIBRE}, spline_err_singular}),
    [](const auto& info) { return info.param.name; });

TEST(SplineQueries, EmptyRecordAnswersNotDefined) {
    const SPLINE_CUBIQUE empty;
    EXPECT_EQ(SPLINE_N_VALEURS(empty), 0);
    std::vector<double> out(3, 5.0);
    int status = -1;
    SPLINE_TAB_X(empty, out, status);
    EXPECT_EQ(status, spline_err_not_defined);
    EXPECT_EQ(out, std::vector<double>(3, 0.0));
    SPLINE_TAB_Y(empty, out, status);
    EXPECT_EQ(status, spline_err_not_defined);
    std::vector<double> c(4, 5.0);
    SPLINE_COEFFICIENTS_ABS(empty, 1, c, status);
    EXPECT_EQ(status, spline_err_not_defined);
    EXPECT_EQ(c, std::vector<double>(4, 0.0));
    double y = 5, yp = 5, ypp = 5;
    SPLINE_VALEURS(empty, 0.0, y, yp, ypp, status);
    EXPECT_EQ(status, spline_err_not_defined);
    EXPECT_EQ(y + yp + ypp, 15.0);
    int nb = -1;
    SPLINE_EXTREMUMS(empty, nb, out, out, status);
    EXPECT_EQ(status, spline_err_not_defined);
    EXPECT_EQ(nb, 0);
}

TEST(SplineQueries, ArraysAndIntervalNumbers) {
    const auto d = define({0, 1, 2, 4}, {1, 0, 2, 3}, {LIBRE, LIBRE, LIBRE, LIBRE});
    ASSERT_EQ(d.status, 0);
    EXPECT_EQ(SPLINE_N_VALEURS(d.s), 4);
    std::vector<double> out(4);
    int status = -1;
    SPLINE_TAB_X(d.s, out, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, (std::vector<double>{0, 1, 2, 4}));
    SPLINE_TAB_Y(d.s, out, status);
    expect_near(out, {1, 0, 2, 3}, 1e-14);
    for (std::size_t size : {3u, 5u}) {
        std::vector<double> wrong(size, 5.0);
        SPLINE_TAB_Y(d.s, wrong, status);
        EXPECT_EQ(status, spline_err_dimensions);
        EXPECT_EQ(wrong, std::vector<double>(size, 0.0));
        SPLINE_COEFFICIENTS(d.s, 1, wrong, status);
        EXPECT_EQ(status, spline_err_dimensions);
        EXPECT_EQ(wrong, std::vector<double>(size, 0.0));
    }
    for (int i : {0, 4}) {
        std::vector<double> c(4, 5.0);
        SPLINE_COEFFICIENTS(d.s, i, c, status);
        EXPECT_EQ(status, spline_err_interval);
        EXPECT_EQ(c, std::vector<double>(4, 0.0));
    }
}

TEST(SplineQueries, CoefficientsInTheAbscissaItself) {
    // y = (x - 1)^2 on [1, 2]: local coefficients (0, 0, 1, 0).
    const auto d = define({1, 2}, {0, 1}, {0, 2});
    ASSERT_EQ(coeffs_of(d.s, 1), (std::vector<double>{0, 0, 1, 0}));
    std::vector<double> a(4);
    int status = -1;
    SPLINE_COEFFICIENTS_ABS(d.s, 1, a, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(a, (std::vector<double>{1, -2, 1, 0}));

    // Any interval: the polynomial in x agrees with the spline.
    const auto e = define({-1, 0.5, 2, 3}, {2, -1, 0.5, 4}, {LIBRE, LIBRE, LIBRE, 1});
    for (int i = 1; i <= 3; ++i) {
        SPLINE_COEFFICIENTS_ABS(e.s, i, a, status);
        const double x = 0.5 * (e.s.TAB_X[static_cast<std::size_t>(i - 1)] + e.s.TAB_X[static_cast<std::size_t>(i)]);
        EXPECT_NEAR(((a[3] * x + a[2]) * x + a[1]) * x + a[0], values_at(e.s, x).y, 1e-13) << i;
    }
}

TEST(SplineQueries, ValuesBeyondTheEndsAndAtPoints) {
    const auto d = define({0, 1, 3}, {0, 2, 1}, {1, LIBRE, LIBRE});
    const auto c1 = coeffs_of(d.s, 1);
    const auto below = values_at(d.s, -5);
    EXPECT_EQ(below.y, 0.0);
    EXPECT_EQ(below.yp, 1.0);
    EXPECT_EQ(below.ypp, 2 * c1[2]);
    const auto end = values_at(d.s, 3);
    const auto above = values_at(d.s, 7);
    EXPECT_EQ(above.y, end.y);
    EXPECT_EQ(above.yp, end.yp);
    EXPECT_EQ(above.ypp, end.ypp);
    // At an interior point the interval on its left serves.
    const auto at1 = values_at(d.s, 1);
    EXPECT_EQ(at1.ypp, 6 * c1[3] + 2 * c1[2]);
    EXPECT_NEAR(at1.y, 2.0, 1e-15);

    double y = 0, yp = 0, ypp = 0;
    int status = -1;
    SPLINE_VALEURS(d.s, std::numeric_limits<double>::quiet_NaN(), y, yp, ypp, status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(std::isnan(y));
}

TEST(SplineExtremums, OnePerIntervalAtMost) {
    std::vector<double> ext(4, 5.0), ys(4, 5.0);
    int nb = -1, status = -1;

    const auto straight = define({0, 1, 2}, {0, 1, 2}, {LIBRE, LIBRE, LIBRE});
    SPLINE_EXTREMUMS(straight.s, nb, ext, ys, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(nb, 0);
    EXPECT_EQ(ext, std::vector<double>(4, 0.0));

    // Natural spline through (0, 0), (1, 1), (2, 0), (3, 1): a maximum, then a minimum.
    const auto wave = define({0, 1, 2, 3}, {0, 1, 0, 1}, {LIBRE, LIBRE, LIBRE, LIBRE});
    SPLINE_EXTREMUMS(wave.s, nb, ext, ys, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(nb, 2);
    for (int k = 0; k < 2; ++k) {
        const auto v = values_at(wave.s, ext[static_cast<std::size_t>(k)]);
        EXPECT_NEAR(v.yp, 0.0, 1e-14);
        EXPECT_NEAR(v.ypp, ys[static_cast<std::size_t>(k)], 1e-13);
    }
    EXPECT_LT(ys[0], 0.0);
    EXPECT_GT(ys[1], 0.0);
    EXPECT_EQ(ext[2], 0.0);

    // A zero slope imposed at an interior point is found in both intervals.
    const auto peak = define({0, 1, 2}, {0, 1, 0}, {LIBRE, 0, LIBRE});
    SPLINE_EXTREMUMS(peak.s, nb, ext, ys, status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(nb, 2);
    EXPECT_EQ(ext[0], 1.0);
    EXPECT_EQ(ext[1], 1.0);
    std::vector<double> one(1), one_ys(1);
    SPLINE_EXTREMUMS(peak.s, nb, one, one_ys, status);
    EXPECT_EQ(status, spline_err_dimensions);
    EXPECT_EQ(nb, 1);
    EXPECT_EQ(one[0], 1.0);

    // (x - 1)^3 on [0, 2]: two equal candidates inside the interval.
    const auto inflexion = define({0, 2}, {-1, 1}, {3, 3});
    SPLINE_EXTREMUMS(inflexion.s, nb, ext, ys, status);
    EXPECT_EQ(status, spline_err_extrema);
    EXPECT_EQ(nb, 0);
}

TEST(SplineMatrices, ThreeAbscissas) {
    const std::vector<double> x{0, 1, 2};
    std::vector<double> ys_data(9, 7.0), yp_data(9, 7.0);
    const matrix_view<double> ys(std::span<double>(ys_data), 3, 3, 0, 0);
    const matrix_view<double> yp(std::span<double>(yp_data), 3, 3, 0, 0);
    int status = -1;
    for (int call = 0; call < 2; ++call) {
        SPLINE_MATRICE_YS(x, ys, status);
        EXPECT_EQ(status, 0);
    }
    const std::vector<std::vector<double>> expected_ys{{0, 0, 0}, {1.5, -3, 1.5}, {0, 0, 0}};
    const std::vector<std::vector<double>> expected_yp{{-1.25, 1.5, -0.25}, {-0.5, 0, 0.5}, {0.25, -1.5, 1.25}};
    SPLINE_MATRICE_YP(x, matrix_view<const double>(std::span<const double>(ys_data), 3, 3, 0, 0), yp);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(ys(i, j), expected_ys[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)], 1e-15);
            EXPECT_NEAR(yp(i, j), expected_yp[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)], 1e-15);
        }
}

TEST(SplineMatrices, TwoAbscissasGiveTheChord) {
    const std::vector<double> x{1, 5};
    std::vector<double> ys_data(4, 7.0), yp_data(4, 7.0);
    int status = -1;
    SPLINE_MATRICE_YS(x, matrix_view<double>(std::span<double>(ys_data), 2, 2), status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ys_data, std::vector<double>(4, 0.0));
    SPLINE_MATRICE_YP(x, matrix_view<const double>(std::span<const double>(ys_data), 2, 2),
                      matrix_view<double>(std::span<double>(yp_data), 2, 2));
    EXPECT_EQ(yp_data, (std::vector<double>{-0.25, -0.25, 0.25, 0.25}));
}

TEST(SplineMatrices, FailuresLeaveZeros) {
    struct matrix_case {
        const char* what;
        std::vector<double> x;
        int rows, cols;
        int status;
    };
    const matrix_case cases[] = {
        {"equal abscissas", {0, 1, 1, 2}, 4, 4, spline_err_order},
        {"decreasing abscissas", {0, 2, 1, 3}, 4, 4, spline_err_order},
        {"one row short", {0, 1, 2, 3}, 3, 4, spline_err_dimensions},
        {"two columns more", {0, 1, 2}, 3, 5, spline_err_dimensions},
        {"one abscissa", {0}, 1, 1, spline_err_dimensions},
        {"no abscissa", {}, 1, 1, spline_err_dimensions},
    };
    for (const auto& c : cases) {
        std::vector<double> data(static_cast<std::size_t>(c.rows * c.cols), 7.0);
        int status = -1;
        SPLINE_MATRICE_YS(c.x, matrix_view<double>(std::span<double>(data), c.rows, c.cols), status);
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_EQ(data, std::vector<double>(data.size(), 0.0)) << c.what;

        std::vector<double> vt(c.x.empty() ? 1 : c.x.size(), 7.0);
        SPLINE_VECTEUR_SURFACE(c.x, vt, status);
        EXPECT_EQ(status, c.rows == c.cols ? c.status : 0) << c.what;
    }
    // The slope matrix, given matrices of other extents, stays at zero.
    std::vector<double> ys_data(9, 1.0), yp_data(12, 7.0);
    SPLINE_MATRICE_YP(std::vector<double>{0, 1, 2}, matrix_view<const double>(std::span<const double>(ys_data), 3, 3),
                      matrix_view<double>(std::span<double>(yp_data), 3, 4));
    EXPECT_EQ(yp_data, std::vector<double>(12, 0.0));
}

// Random abscissas: the maps applied to ordinates give what the spline
// defined through those ordinates gives, and the second derivatives solve
// the natural spline's equations, checked by substitution.
TEST(SplineMatrices, AgreeWithTheDefinedNaturalSpline) {
    std::mt19937_64 rng(31);
    std::uniform_real_distribution<double> step(0.1, 2.0), ordinate(-3.0, 3.0);
    for (int n : {3, 4, 5, 8, 13}) {
        std::vector<double> x{-1.0}, y{ordinate(rng)};
        for (int i = 1; i <= n; ++i) {
            x.push_back(x.back() + step(rng));
            y.push_back(ordinate(rng));
        }
        const auto size = static_cast<std::size_t>(n + 1);
        std::vector<double> ys_data(size * size), yp_data(size * size), vt(size);
        const matrix_view<double> ys(std::span<double>(ys_data), n + 1, n + 1, 0, 0);
        const matrix_view<double> yp(std::span<double>(yp_data), n + 1, n + 1, 0, 0);
        int status = -1;
        SPLINE_MATRICE_YS(x, ys, status);
        ASSERT_EQ(status, 0);
        SPLINE_MATRICE_YP(x, matrix_view<const double>(std::span<const double>(ys_data), n + 1, n + 1, 0, 0), yp);
        SPLINE_VECTEUR_SURFACE(x, vt, status);
        ASSERT_EQ(status, 0);

        const auto d = define(x, y, std::vector<double>(size, LIBRE));
        ASSERT_EQ(d.status, 0);
        std::vector<double> m(size), s(size);
        double area = 0.0, area_spline = 0.0;
        for (int i = 0; i <= n; ++i) {
            for (int j = 0; j <= n; ++j) {
                m[static_cast<std::size_t>(i)] += ys(i, j) * y[static_cast<std::size_t>(j)];
                s[static_cast<std::size_t>(i)] += yp(i, j) * y[static_cast<std::size_t>(j)];
            }
            area += vt[static_cast<std::size_t>(i)] * y[static_cast<std::size_t>(i)];
            const auto v = values_at(d.s, x[static_cast<std::size_t>(i)]);
            EXPECT_NEAR(m[static_cast<std::size_t>(i)], v.ypp, 1e-11) << "n " << n << " point " << i;
            EXPECT_NEAR(s[static_cast<std::size_t>(i)], v.yp, 1e-12) << "n " << n << " point " << i;
        }
        EXPECT_EQ(m[0], 0.0);
        EXPECT_EQ(m[size - 1], 0.0);
        for (int i = 1; i < n; ++i) {
            const double h1 = x[static_cast<std::size_t>(i)] - x[static_cast<std::size_t>(i - 1)];
            const double h2 = x[static_cast<std::size_t>(i + 1)] - x[static_cast<std::size_t>(i)];
            const double lhs = h1 / 6 * m[static_cast<std::size_t>(i - 1)] + (h1 + h2) / 3 * m[static_cast<std::size_t>(i)] +
                               h2 / 6 * m[static_cast<std::size_t>(i + 1)];
            const double rhs = (y[static_cast<std::size_t>(i + 1)] - y[static_cast<std::size_t>(i)]) / h2 -
                               (y[static_cast<std::size_t>(i)] - y[static_cast<std::size_t>(i - 1)]) / h1;
            EXPECT_NEAR(lhs, rhs, 1e-12) << "n " << n << " point " << i;
        }
        // Area: each interval's cubic integrated in closed form.
        for (int i = 1; i <= n; ++i) {
            const auto c = coeffs_of(d.s, i);
            const double h = x[static_cast<std::size_t>(i)] - x[static_cast<std::size_t>(i - 1)];
            area_spline += ((c[3] * h / 4 + c[2] / 3) * h + c[1] / 2) * h * h + c[0] * h;
        }
        EXPECT_NEAR(area, area_spline, 1e-12) << "n " << n;
    }
}

TEST(SplineSurface, SmallCases) {
    std::vector<double> vt(3);
    int status = -1;
    SPLINE_VECTEUR_SURFACE(std::vector<double>{0, 1, 2}, vt, status);
    EXPECT_EQ(status, 0);
    expect_near(vt, {0.375, 1.25, 0.375}, 1e-15);
    EXPECT_NEAR(vt[1] * 1 + vt[2] * 4, 2.75, 1e-15);

    std::vector<double> trapezoid(2);
    SPLINE_VECTEUR_SURFACE(std::vector<double>{0, 2}, trapezoid, status);
    EXPECT_EQ(trapezoid, (std::vector<double>{1, 1}));

    std::vector<double> short_vt(2, 7.0);
    SPLINE_VECTEUR_SURFACE(std::vector<double>{0, 1, 2}, short_vt, status);
    EXPECT_EQ(status, spline_err_dimensions);
    EXPECT_EQ(short_vt, std::vector<double>(2, 0.0));
}

struct control_case {
    std::string name;
    std::vector<double> x;
    std::vector<double> xc;
    int status;
    std::vector<std::vector<double>> rows;
};

class SplineControl : public ::testing::TestWithParam<control_case> {};

TEST_P(SplineControl, Rows) {
    const auto& c = GetParam();
    const int rows = c.xc.empty() ? 1 : static_cast<int>(c.xc.size());
    const int cols = static_cast<int>(c.x.size());
    std::vector<double> data(static_cast<std::size_t>(rows * cols), 7.0);
    const matrix_view<double> mc(std::span<double>(data), rows, cols, 0, 0);
    int status = -1;
    SPLINE_MATRICE_CONTROLE(c.x, c.xc, mc, status);
    EXPECT_EQ(status, c.status);
    if (c.status != 0) {
        EXPECT_EQ(data, std::vector<double>(data.size(), 0.0));
        return;
    }
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            EXPECT_NEAR(mc(i, j), c.rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)], 1e-15) << i << "," << j;
}

INSTANTIATE_TEST_SUITE_P(
    Spline, SplineControl,
    ::testing::Values(
        control_case{"linear_interpolation", {0, 2}, {0.5}, 0, {{0.75, 0.25}}},
        control_case{"three_points", {0, 1, 2}, {0.5}, 0, {{0.40625, 0.6875, -0.09375}}},
        control_case{"at_the_points", {0, 1, 2}, {2, 1, 0, 1}, 0, {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}}},
        control_case{"just_outside_the_ends", {0, 1, 2}, {-5e-10, 2 + 5e-10}, 0, {{1, 0, 0}, {0, 0, 1}}},
        control_case{"too_far_below", {0, 1, 2}, {0.5, -2e-9}, spline_err_control, {}},
        control_case{"too_far_above", {0, 1, 2}, {2 + 2e-9}, spline_err_control, {}},
        control_case{"no_control_abscissa", {0, 1, 2}, {}, spline_err_dimensions, {}},
        control_case{"steps_out_of_order", {0, 1, 1}, {0.5}, spline_err_order, {}}),
    [](const auto& info) { return info.param.name; });

TEST(SplineControlMatrix, ValueOfTheSplineThroughOrdinates) {
    // Ordinates 0, 1, 4 at 0, 1, 2: the spline is 0.3125 at 0.5.
    const std::vector<double> x{0, 1, 2}, y{0, 1, 4}, xc{0.5, 1.7, 0.2};
    std::vector<double> data(9);
    const matrix_view<double> mc(std::span<double>(data), 3, 3, 0, 0);
    int status = -1;
    SPLINE_MATRICE_CONTROLE(x, xc, mc, status);
    ASSERT_EQ(status, 0);
    const auto d = define(x, y, {LIBRE, LIBRE, LIBRE});
    for (int i = 0; i < 3; ++i) {
        const double v = mc(i, 0) * y[0] + mc(i, 1) * y[1] + mc(i, 2) * y[2];
        EXPECT_NEAR(v, values_at(d.s, xc[static_cast<std::size_t>(i)]).y, 1e-15);
    }
    EXPECT_NEAR(mc(0, 1) + 4 * mc(0, 2), 0.3125, 1e-15);
    // Wrong shape: one row too many.
    std::vector<double> big(12, 7.0);
    SPLINE_MATRICE_CONTROLE(x, xc, matrix_view<double>(std::span<double>(big), 4, 3), status);
    EXPECT_EQ(status, spline_err_dimensions);
    EXPECT_EQ(big, std::vector<double>(12, 0.0));
}

TEST(Spline, Messages) {
    const std::map<int, std::string> texts{
        {0, "Aucune erreur detectee"},
        {4110010, "Dimensions des tableaux d'appel incorrectes"},
        {4110020, "Abscisses non ordonnees"},
        {4110030, "Une condition d'alignement droit ne peut etre satisfaite"},
        {4110040, "Echec d'allocation dynamique"},
        {4110050, "Systeme non inversible"},
        {4110060, "SPLINE non initialisee"},
        {4110070, "Numero d'intervalle incorrect"},
        {4110080, "Nombre d'extrema > 1 pour un intervalle"},
        {4110090, "Ordonnee de point esclave incorrecte"},
    };
    std::size_t longest = 0;
    for (const auto& [code, text] : texts) {
        const std::string expected = text + " (SPLINE_)";
        longest = std::max(longest, expected.size());
        EXPECT_EQ(SPLINE_ERR_MESSAGE(code), expected + std::string(80 - expected.size(), ' '));
    }
    EXPECT_EQ(longest, 66u);
    EXPECT_EQ(SPLINE_ERR_MESSAGE(4110100), std::string(80, ' '));
    EXPECT_EQ(SPLINE_ERR_MESSAGE(3110010), std::string(80, ' '));
}

}  // namespace
}  // namespace kob
