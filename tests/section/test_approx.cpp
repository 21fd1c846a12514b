// Piecewise-affine approximation of laws, checked against the polynomial by
// an independent fine quadrature and against closed forms of the parabola.
#include <cmath>
#include <string>
#include <vector>

#include "sc2_approx_loi.h"
#include "section_test_support.h"

namespace kob::section_test {
namespace {

using approximation = clean_library;

GBD_LOI make_law(std::vector<double> eps, std::vector<double> by_interval, int deg, double eps_min = SC2_SANS_BORNE,
                 double eps_max = SC2_SANS_BORNE) {
    GBD_LOI loi;
    SC2_STATUT s;
    GBD_LOI_CREER(7, 3, eps, coefficients(by_interval, deg + 1, static_cast<int>(eps.size())), loi, s);
    EXPECT_EQ(s.code, 0);
    loi.EPS_MIN = eps_min;
    loi.EPS_MAX = eps_max;
    return loi;
}

double poly(const std::vector<double>& c, double x) {
    double p = 0.0;
    for (std::size_t k = c.size(); k-- > 0;) p = p * x + c[k];
    return p;
}

// Signed and absolute integrals of p - chord over [a, b] by composite Simpson.
void quadrature(const std::vector<double>& c, double a, double b, double c0, double c1, double& signed_int,
                double& abs_int) {
    const int n = 2000;
    const double h = (b - a) / n;
    signed_int = abs_int = 0.0;
    for (int i = 0; i <= n; ++i) {
        const double x = a + i * h;
        const double w = (i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
        const double d = poly(c, x) - (c0 + c1 * x);
        signed_int += w * d;
        abs_int += w * std::abs(d);
    }
    signed_int *= h / 3.0;
    abs_int *= h / 3.0;
}

// Checks the pieces over [a, b] of one polynomial: contiguous, ascending,
// chords through the polynomial at both ends, within the tolerance.
void check_chords(const GBD_LOI& approx, int first, int last, double b, const std::vector<double>& c, bool convex) {
    const auto& e = approx.EPSILONS;
    for (int i = first; i <= last; ++i) {
        const double x0 = e[i - 1];
        const double x1 = i < last ? e[i] : b;
        ASSERT_LT(x0, x1) << "piece " << i;
        const double c0 = approx.COEFFS[2 * (i - 1)], c1 = approx.COEFFS[2 * (i - 1) + 1];
        EXPECT_NEAR(c0 + c1 * x0, poly(c, x0), 1e-9 * (1 + std::abs(poly(c, x0)))) << "piece " << i;
        if (i < last) {
            EXPECT_NEAR(c0 + c1 * x1, poly(c, x1), 1e-9 * (1 + std::abs(poly(c, x1)))) << "piece " << i;
        }
        double s, a;
        quadrature(c, x0, x1, c0, c1, s, a);
        EXPECT_LE(std::abs(s), tol_approximation * (1 + 1e-9)) << "piece " << i;
        if (convex) {
            EXPECT_LE(a, tol_approximation * (1 + 1e-9)) << "piece " << i;
        }
    }
}

TEST_F(approximation, ParabolaOfParabolaRectangleMatchesClosedForm) {
    struct parabola_case {
        double fcd;
        int pieces;
    };
    for (const parabola_case pc : {parabola_case{20.0, 12}, parabola_case{23.333, 13}}) {
        SCOPED_TRACE(pc.fcd);
        // sigma = fcd (2 e/eps_c2 - (e/eps_c2)^2), eps_c2 = 0.002.
        const std::vector<double> c{0.0, pc.fcd * 1000.0, -pc.fcd * 250000.0};
        const GBD_LOI loi = make_law({0.0}, c, 2, 0.0, 0.002);
        GBD_LOI approx;
        CREATION_LOI_APPROXIMATION_AFF_PAR_MOR(loi, approx, st);
        ASSERT_EQ(st.code, 0);
        EXPECT_EQ(approx.NUM_MATERIAU, 7);
        EXPECT_EQ(approx.NUM_ETAT_LIM, -1);
        EXPECT_EQ(approx.TYPE_TROU, TROU_ENCOMBREMENT);
        EXPECT_EQ(approx.EPS_MIN, SC2_SANS_BORNE);
        EXPECT_EQ(approx.EPS_MAX, SC2_SANS_BORNE);
        ASSERT_EQ(approx.DEGRE, 1);
        const int m = GBD_LOI_NBRE_INTERV(approx);
        EXPECT_EQ(m, pc.pieces);
        EXPECT_EQ(approx.EPSILONS[0], 0.0);
        check_chords(approx, 1, m, 0.002, c, true);
        // Deviation of a chord of length L is exactly |a2| L^3 / 6.
        for (int i = 1; i <= m; ++i) {
            const double l = (i < m ? approx.EPSILONS[i] : 0.002) - approx.EPSILONS[i - 1];
            EXPECT_LE(-c[2] * l * l * l / 6.0, tol_approximation * (1 + 1e-9));
            if (pc.fcd == 20.0) {
                EXPECT_LE(l, 2.289e-4);
            }
        }
        if (pc.fcd == 20.0) {
            EXPECT_DOUBLE_EQ(approx.EPSILONS[1], 0.000125);
            EXPECT_NEAR(approx.COEFFS[1], 19375.0, 1e-8);
        }
    }
}

TEST_F(approximation, AffineOuterIntervalsAroundParabola) {
    // Breakpoints -1, 0, 0.002; parabola on interval 2, no bounds.
    const std::vector<double> c2{0.0, 20000.0, -5e6};
    const GBD_LOI loi = make_law({-1.0, 0.0, 0.002}, {0.0, 0.0, 0.0, c2[0], c2[1], c2[2], 20.0, 0.0, 0.0}, 2);
    GBD_LOI approx;
    CREATION_LOI_APPROXIMATION_AFF_PAR_MOR(loi, approx, st);
    ASSERT_EQ(st.code, 0);
    const int m = GBD_LOI_NBRE_INTERV(approx);
    ASSERT_EQ(m, 14);
    EXPECT_EQ(approx.EPSILONS.front(), -1.0);
    EXPECT_EQ(approx.EPSILONS[1], 0.0);
    EXPECT_EQ(approx.EPSILONS.back(), 0.002);
    EXPECT_EQ(approx.COEFFS[2 * (m - 1)], 20.0);
    EXPECT_EQ(approx.COEFFS[2 * (m - 1) + 1], 0.0);
    check_chords(approx, 2, m - 1, 0.002, c2, true);
}

TEST_F(approximation, CubicWithinToleranceBySignedQuadrature) {
    // A cubic whose chords can cross it: the signed integral is what is bounded.
    const std::vector<double> c{1.0, 3000.0, -2e6, 4e8};
    const GBD_LOI loi = make_law({-0.001, 0.0}, {0, 0, 0, 0, c[0], c[1], c[2], c[3]}, 3, -0.001, 0.0035);
    GBD_LOI approx;
    CREATION_LOI_APPROXIMATION_AFF_PAR_MOR(loi, approx, st);
    ASSERT_EQ(st.code, 0);
    const int m = GBD_LOI_NBRE_INTERV(approx);
    ASSERT_GT(m, 2);
    // Interval 1 (zero column) is one flat piece from -0.001.
    EXPECT_EQ(approx.EPSILONS[0], -0.001);
    EXPECT_EQ(approx.COEFFS[0], 0.0);
    EXPECT_EQ(approx.COEFFS[1], 0.0);
    EXPECT_EQ(approx.EPSILONS[1], 0.0);
    check_chords(approx, 2, m, 0.0035, c, false);
}

TEST_F(approximation, LawOfDegreeOneComesBackUnchanged) {
    for (const int deg : {0, 1}) {
        SCOPED_TRACE(deg);
        const std::vector<double> c = deg == 0 ? std::vector<double>{1.0, 2.0} : std::vector<double>{1.0, 2.0, 3.0, 4.0};
        GBD_LOI loi = make_law({0.0, 0.5}, c, deg, -0.1, 0.2);
        loi.TYPE_TROU = TROU_MATIERE;
        GBD_LOI approx;
        CREATION_LOI_APPROXIMATION_AFF_PAR_MOR(loi, approx, st);
        ASSERT_EQ(st.code, 0);
        EXPECT_EQ(approx.EPSILONS, loi.EPSILONS);
        EXPECT_EQ(approx.COEFFS, loi.COEFFS);
        EXPECT_EQ(approx.DEGRE, deg);
        EXPECT_EQ(approx.NUM_MATERIAU, 7);
        EXPECT_EQ(approx.NUM_ETAT_LIM, -1);
        EXPECT_EQ(approx.TYPE_TROU, TROU_ENCOMBREMENT);
        EXPECT_EQ(approx.EPS_MIN, SC2_SANS_BORNE);
        EXPECT_EQ(approx.EPS_MAX, SC2_SANS_BORNE);
    }
}

TEST_F(approximation, ZeroTrailingCoefficientsCountByEffectiveDegree) {
    // A cubic column with zero terms of degree 2 and 3 is affine; a constant
    // column gives slope 0; a single interval without lower bound starts at -1.
    struct effective_case {
        std::vector<double> column;
        double slope;
    };
    for (const effective_case& ec : {effective_case{{2.0, 5.0, 0.0, 0.0}, 5.0}, effective_case{{2.0, 0.0, 0.0, 0.0}, 0.0}}) {
        GBD_LOI loi = make_law({0.0}, ec.column, 3);
        GBD_LOI approx;
        CREATION_LOI_APPROXIMATION_AFF_PAR_MOR(loi, approx, st);
        ASSERT_EQ(st.code, 0);
        ASSERT_EQ(GBD_LOI_NBRE_INTERV(approx), 1);
        EXPECT_EQ(approx.EPSILONS[0], -1.0);
        EXPECT_EQ(approx.COEFFS[0], 2.0);
        EXPECT_EQ(approx.COEFFS[1], ec.slope);
    }
}

TEST_F(approximation, IntervalNoLongerThanToleranceGivesNoPiece) {
    SC2_STATUT s;
    std::vector<double> eps(5, 0.0), co(10, 0.0);
    const matrix_view<double> pentes(co, 2, 5, 0, 1);
    int m = 0;
    const std::vector<double> c{0.0, 1.0, 1e6};
    APPROXIMATION_AFF_PAR_MOR_INTERVALLE(0.0, tol_approximation, c, m, eps, pentes, s);
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(m, 0);
    // An affine interval always gives its one piece, however short.
    APPROXIMATION_AFF_PAR_MOR_INTERVALLE(0.0, 0.0, std::vector<double>{3.0, 4.0, 0.0}, m, eps, pentes, s);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(co[0], 3.0);
    EXPECT_EQ(co[1], 4.0);
}

TEST_F(approximation, CalculIntegraleIsAbsoluteIntegral) {
    // int_1^2 (1 - 6x^2) dx = 1 - 14 = -13.
    EXPECT_DOUBLE_EQ(CALCUL_INTEGRALE(std::vector<double>{1.0, 0.0, -6.0}, 1.0, 2.0), 13.0);
    EXPECT_DOUBLE_EQ(CALCUL_INTEGRALE(std::vector<double>{0.0, 0.0, 0.0, 4.0}, 0.0, 1.0), 1.0);
}

struct failure_case {
    std::string name;
    std::vector<double> eps;
    std::vector<double> coeffs;
    int deg;
    double eps_min, eps_max;
    SC2_STATUT expected;
    trace_entries trace;
};

class approximation_failures : public clean_library, public ::testing::WithParamInterface<failure_case> {};

TEST_P(approximation_failures, StatusTraceAndEmptyResult) {
    const failure_case& fc = GetParam();
    GBD_LOI loi;
    if (!fc.eps.empty()) loi = make_law(fc.eps, fc.coeffs, fc.deg, fc.eps_min, fc.eps_max);
    GBD_LOI approx = make_law({0.0}, {1.0}, 0);
    SC2_ERR_EFFACER();
    CREATION_LOI_APPROXIMATION_AFF_PAR_MOR(loi, approx, st);
    EXPECT_EQ(st, fc.expected);
    EXPECT_EQ(read_trace(), fc.trace);
    EXPECT_TRUE(approx.EPSILONS.empty());
    EXPECT_EQ(approx.NUM_MATERIAU, SC2_INDEFINI);
}

// Trace names are kept to 31 characters.
const std::string creation = "Creation_Loi_Approximation_Aff_";

INSTANTIATE_TEST_SUITE_P(
    table, approximation_failures,
    ::testing::Values(
        failure_case{"parabolic_first_without_lower_bound", {-1.0, 0.0}, {0, 0, 1, 1, 0, 0}, 2, SC2_SANS_BORNE, 1.0,
                     {56000, 1}, {{creation, 56000}}},
        failure_case{"parabolic_last_without_upper_bound", {-1.0, 0.0, 1.0}, {0, 1, 0, 1, 2, 0, 0, 0, 3}, 2, SC2_SANS_BORNE,
                     SC2_SANS_BORNE, {56000, 3}, {{creation, 56000}}},
        failure_case{"lower_end_reported_first", {0.0}, {0, 0, 0, 1}, 3, SC2_SANS_BORNE, SC2_SANS_BORNE, {56000, 1},
                     {{creation, 56000}}},
        failure_case{"more_than_1000_pieces", {0.0}, {0, 0, 1e15}, 2, 0.0, 1.0, {56010, 0},
                     {{"Approximation_Aff_Par_Mor_Inter", 56030}, {creation, 56010}}},
        failure_case{"no_piece_left_above_the_upper_bound", {0.0}, {0, 0, 1}, 2, 0.0, -1.0, {56020, 0},
                     {{"GBD_LOI_Creer", 43000}, {creation, 56020}}},
        failure_case{"law_without_intervals", {}, {}, 0, 0, 0, {56020, 0},
                     {{"GBD_LOI_Creer", 43000}, {creation, 56020}}}),
    [](const ::testing::TestParamInfo<failure_case>& info) { return info.param.name; });

}  // namespace
}  // namespace kob::section_test
