// Formulas of the Eurocode criteria and of the seismic bearing capacity of a
// shallow footing, with their argument checks.
#include <cmath>
#include <functional>
#include <string>

#include "criteria_fixture.h"
#include "kob_crit_ec_seisme.h"
#include "kob_err_crit.h"

namespace kob {
namespace {

using test_support::CriteriaTable;
using test_support::CriteriaTest;
using test_support::near_rel;

constexpr double SIX_DIGITS = 5e-6;
constexpr double PI = 3.141592653589793;
constexpr double DEG = 180.0 / PI;

using CritEc = CriteriaTest;

TEST_F(CritEc, EffectiveAreaIsTheMeyerhofWidthTimesThePlot) {
    double a = -1.0;
    STABI_OK(KOB_CRIT_EC_CALCUL_APRIM(2.0, 1.5, -0.316406, a, ierr));
    EXPECT_TRUE(near_rel(a, 2.0 * (1.5 - 2.0 * 0.316406)));
    // A resultant beyond the edge leaves no effective area.
    STABI_OK(KOB_CRIT_EC_CALCUL_APRIM(1.0, 1.5, 0.9, a, ierr));
    EXPECT_EQ(a, 0.0);
}

TEST_F(CritEc, RemovedSoilCountsTheWaterAboveTheGroundOnly) {
    // L 2, B 3, gamma 18, gamma' 8, D 1; water none, below, at and above the ground.
    const std::pair<double, double> cases[] = {{-1.0, 108.0}, {0.5, 108.0}, {1.0, 108.0}, {1.5, 138.0}};
    for (const auto& [w, expected] : cases) {
        double r0 = -1.0;
        STABI_OK(KOB_CRIT_EC_CALCUL_R0(2.0, 3.0, 18.0, 8.0, 1.0, w, r0, ierr));
        EXPECT_TRUE(near_rel(r0, expected)) << "w " << w;
    }
}

TEST_F(CritEc, InclinationFactorByKindAndBranch) {
    EXPECT_TRUE(near_rel(KOB_CRIT_EC_DELTA(36.45, 115.2, 0.0), 17.5577, SIX_DIGITS));
    EXPECT_EQ(KOB_CRIT_EC_DELTA(10.0, 0.0, 0.0), 90.0);
    // A base rising towards the heel adds its slope to the load inclination.
    EXPECT_TRUE(near_rel(KOB_CRIT_EC_DELTA(30.0, 100.0, 10.0), std::atan(0.3) * DEG + 10.0));

    double i = -1.0;
    STABI_OK(KOB_CRIT_EC_CALCUL_IDELTA(0, 17.5577, 0.0, 1.5, 19.0, 30.0, 0.0, i, ierr));
    EXPECT_TRUE(near_rel(i, 0.371891, SIX_DIGITS));
    // At exactly 45 degrees the first branch, just above it the second
    // (an embedment of twice the width, where both stay above 0).
    const double e = std::exp(-2.0);
    STABI_OK(KOB_CRIT_EC_CALCUL_IDELTA(0, 45.0, 2.0, 1.0, 19.0, 30.0, 0.0, i, ierr));
    EXPECT_TRUE(near_rel(i, 0.25 - 0.5 * 0.5 * e));
    STABI_OK(KOB_CRIT_EC_CALCUL_IDELTA(0, 45.0 + 1e-6, 2.0, 1.0, 19.0, 30.0, 0.0, i, ierr));
    EXPECT_TRUE(near_rel(i, 0.25 - 0.5 * e, 1e-6));
    STABI_OK(KOB_CRIT_EC_CALCUL_IDELTA(1, 30.0, 1.0, 2.0, 19.0, 30.0, 0.0, i, ierr));
    EXPECT_TRUE(near_rel(i, 4.0 / 9.0));
    // Cohesive-frictional: between the two, by the weight of c'.
    double i_f = 0.0;
    STABI_OK(KOB_CRIT_EC_CALCUL_IDELTA(0, 30.0, 1.0, 2.0, 19.0, 30.0, 0.0, i_f, ierr));
    STABI_OK(KOB_CRIT_EC_CALCUL_IDELTA(2, 30.0, 1.0, 2.0, 19.0, 30.0, 10.0, i, ierr));
    const double w = 1.0 - std::exp(-6.0 / (38.0 * std::tan(30.0 / DEG)));
    EXPECT_TRUE(near_rel(i, i_f + (4.0 / 9.0 - i_f) * w));
}

// Beyond 45 degrees the frictional factor (1 - r)^2 - (1 - r) e^(-De/B), r =
// delta/90, falls below zero once e^(-De/B) > 1 - r: the soil then carries
// nothing, and the factor is 0, never negative; just short of the root it
// stays the formula's.
TEST_F(CritEc, InclinationFactorIsNeverNegative) {
    const struct {
        int kind;
        double delta, de, b, c;
    } rows[] = {
        {0, 60.0, 0.0, 2.0, 0.0},   // (1/3)^2 - 1/3 < 0
        {0, 89.0, 0.5, 3.0, 0.0},   // nearly horizontal load
        {0, 50.0, 0.1, 4.0, 0.0},   // shallow embedment
        {2, 70.0, 0.0, 2.0, 1.0},   // cohesive-frictional, little c': still below 0
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.delta);
        const double r = row.delta / 90.0;
        ASSERT_LT((1.0 - r) * (1.0 - r) - (1.0 - r) * std::exp(-row.de / row.b), 0.0);
        double i = -1.0;
        STABI_OK(KOB_CRIT_EC_CALCUL_IDELTA(row.kind, row.delta, row.de, row.b, 19.0, 30.0, row.c, i, ierr));
        EXPECT_EQ(i, 0.0);
    }
    // e^(-De/B) just below 1 - r: the formula's small positive value.
    const double r = 50.0 / 90.0, de = -2.0 * std::log((1.0 - r) * (1.0 - 1e-6));
    double i = -1.0;
    STABI_OK(KOB_CRIT_EC_CALCUL_IDELTA(0, 50.0, de, 2.0, 19.0, 30.0, 0.0, i, ierr));
    EXPECT_GT(i, 0.0);
    EXPECT_TRUE(near_rel(i, (1.0 - r) * (1.0 - r) - (1.0 - r) * std::exp(-de / 2.0), 1e-6));
}

TEST_F(CritEc, ResistancesAndAdmissibleEccentricity) {
    double r = -1.0;
    STABI_OK(KOB_CRIT_EC_CALCUL_RVD_ADM_ELU_FOND(0.867188, 600.0, 0.371891, 1.4, 1.0, r, ierr));
    EXPECT_TRUE(near_rel(r, 138.214, SIX_DIGITS));
    STABI_OK(KOB_CRIT_EC_CALCUL_EXCENTREMENT_ADM_ELU_FOND(1.5, r, 15.0, ierr));
    EXPECT_TRUE(near_rel(r, 0.7));
    STABI_OK(KOB_CRIT_EC_CALCUL_EXCENTREMENT_ADM_ELS_CARA(1.5, r, 2.0, ierr));
    EXPECT_TRUE(near_rel(r, 0.375));

    // Drained sliding: the interface factor 2/3 for a precast footing.
    const double tan30 = std::tan(30.0 / DEG);
    STABI_OK(KOB_CRIT_EC_CALCUL_RHD_ELU_FOND(1, 1, 1.0, 115.2, 0.0, 30.0, 1.1, 0.9, r, ierr));
    EXPECT_TRUE(near_rel(r, 67.1826, SIX_DIGITS));
    EXPECT_TRUE(near_rel(r, 115.2 * tan30 / 0.99));
    STABI_OK(KOB_CRIT_EC_CALCUL_RHD_ELU_FOND(1, 2, 1.0, 100.0, 0.0, 30.0, 1.0, 1.0, r, ierr));
    EXPECT_TRUE(near_rel(r, 100.0 * std::tan(20.0 / DEG)));
    // Undrained: A' cu, capped at 0.4 (single precision) of N.
    STABI_OK(KOB_CRIT_EC_CALCUL_RHD_ELU_FOND(0, 1, 2.0, 100.0, 10.0, 0.0, 1.0, 1.0, r, ierr));
    EXPECT_TRUE(near_rel(r, 20.0));
    STABI_OK(KOB_CRIT_EC_CALCUL_RHD_ELU_FOND(0, 1, 2.0, 100.0, 50.0, 0.0, 1.0, 1.0, r, ierr));
    EXPECT_EQ(r, 100.0 * 0.4000000059604645);

    // Seismic sliding: the design angle restored to the characteristic one.
    const double phi_d = std::atan(tan30 / 1.25) * DEG;
    STABI_OK(KOB_CRIT_EC_CALCUL_FRD_ELU_FOND(1, 100.0, phi_d, r, ierr));
    EXPECT_TRUE(near_rel(r, 100.0 * tan30 / 1.25));
    STABI_OK(KOB_CRIT_EC_CALCUL_FRD_ELU_FOND(2, 100.0, phi_d, r, ierr));
    EXPECT_TRUE(near_rel(r, 100.0 * std::tan(20.0 / DEG) / 1.25));
}

TEST_F(CritEc, BearingFactorsOfTheDesignAngle) {
    struct {
        double phi, phi_d, nq, ngamma;
    } const cases[] = {{30.0, 24.7913, 10.4307, 8.71175}, {34.0, 28.3516, 15.3012, 15.4341}};
    for (const auto& c : cases) {
        double ngamma = 0.0, phi_d = 0.0;
        STABI_OK(KOB_CRIT_EC_SEISME_CALCUL_NGAMMA(c.phi, ngamma, phi_d, ierr));
        EXPECT_TRUE(near_rel(phi_d * DEG, c.phi_d, SIX_DIGITS)) << c.phi;
        EXPECT_TRUE(near_rel(ngamma, c.ngamma, SIX_DIGITS)) << c.phi;
        EXPECT_TRUE(near_rel(ngamma / (2.0 * std::tan(phi_d)) + 1.0, c.nq, SIX_DIGITS)) << c.phi;
    }
}

// The capacity function as the seismic standard writes it, with its table of
// parameters: cohesionless column first, cohesive second.
struct f1 {
    double a, b, c, d, e, f, m, k, kp, ct, cm, cmp, beta, gamma;
};
constexpr f1 F1_COHESIONLESS{0.92, 1.25, 0.92, 1.25, 0.41, 0.32, 0.96, 1.00, 0.39, 1.14, 1.01, 1.01, 2.90, 2.80};
constexpr f1 F1_COHESIVE{0.70, 1.29, 2.14, 1.81, 0.21, 0.44, 0.21, 1.22, 1.00, 2.00, 2.00, 1.00, 2.57, 1.85};

double standard_phi(const f1& t, double f, double n, double v, double m) {
    const double x = std::pow(1.0 - t.m * std::pow(f, t.k), t.kp) - n;
    return std::pow(1.0 - t.e * f, t.ct) * std::pow(t.beta * v, t.ct) / (std::pow(n, t.a) * std::pow(x, t.b)) +
           std::pow(1.0 - t.f * f, t.cmp) * std::pow(t.gamma * m, t.cm) / (std::pow(n, t.c) * std::pow(x, t.d));
}

TEST_F(CritEc, TableParametersInOutputOrder) {
    for (const auto& [kind, t] : {std::pair{0, F1_COHESIONLESS}, std::pair{1, F1_COHESIVE}, std::pair{2, F1_COHESIVE}}) {
        double p[14];
        STABI_OK(KOB_CRIT_EC_SEISME_PARAMETRES(kind, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9],
                                               p[10], p[11], p[12], p[13], ierr));
        const double expected[14] = {t.a, t.b, t.c, t.d, t.e, t.f, t.m, t.k, t.kp, t.ct, t.cm, t.cmp, t.beta, t.gamma};
        for (int i = 0; i < 14; ++i) EXPECT_EQ(p[i], expected[i]) << "kind " << kind << ", parameter " << i;
    }
}

struct annexe_case {
    std::string name;
    int kind;
    int situation;
    double l, gamma_rd, cu, tau, ag, s;
    bool sw;
    int sign;
    double n, v, m;
    double n_max, f_bar, n_bar, v_bar, m_bar, left, right;  // a negative reference is not checked
    double limit;
    bool satisfied;
};

class AnnexF : public CriteriaTable<annexe_case> {};

TEST_P(AnnexF, CapacityFunctionMatchesTheStandard) {
    const annexe_case& c = GetParam();
    const double b = 3.0;
    double ngamma = 0.0, phi_d = 0.0;
    STABI_OK(KOB_CRIT_EC_SEISME_CALCUL_NGAMMA(34.0, ngamma, phi_d, ierr));
    double n_max = 0.0, f_bar = -1.0;
    STABI_OK(KOB_CRIT_EC_SEISME_CALCUL_NMAX(c.kind, c.situation, b, 19.0, ngamma, c.cu, c.tau, c.ag, c.s, phi_d,
                                            c.sign, n_max, f_bar, c.l, ierr, c.sw));
    EXPECT_TRUE(near_rel(n_max, c.n_max, SIX_DIGITS));
    EXPECT_TRUE(near_rel(f_bar, c.f_bar, SIX_DIGITS));

    double phi = 0.0, nb = 0.0, vb = 0.0, mb = 0.0, left = 0.0, right = 0.0;
    STABI_OK(KOB_CRIT_EC_SEISME_CALCUL_CAPACITE_PORTANTE_SISMIQUE(c.kind, f_bar, n_max, c.n, c.v, c.m, c.gamma_rd, b,
                                                                  phi, nb, vb, mb, left, right, ierr));
    const f1& t = c.kind == 0 ? F1_COHESIONLESS : F1_COHESIVE;
    const double reference = standard_phi(t, c.f_bar, c.gamma_rd * c.n / c.n_max, c.gamma_rd * c.v / c.n_max,
                                          c.gamma_rd * c.m / (b * c.n_max));
    EXPECT_TRUE(near_rel(phi, reference, SIX_DIGITS));
    EXPECT_TRUE(near_rel(left + right, phi));
    EXPECT_EQ(phi <= 1.0, c.satisfied);
    const std::pair<double, double> values[] = {
        {nb, c.n_bar}, {vb, c.v_bar}, {mb, c.m_bar}, {left, c.left}, {right, c.right}};
    for (const auto& [actual, expected] : values)
        if (expected >= 0.0) {
            EXPECT_TRUE(near_rel(actual, expected, SIX_DIGITS));
        }

    double nb2 = 0.0, vb2 = 0.0, bound = 0.0;
    STABI_OK(KOB_CRIT_EC_SEISME_CALCUL_CRITERE_RENVERSEMENT_SISMIQUE(c.kind, c.gamma_rd, n_max, f_bar, c.n, c.v, nb2,
                                                                     vb2, bound, ierr));
    EXPECT_EQ(nb2, nb);
    EXPECT_EQ(vb2, vb);
    if (c.limit >= 0.0) {
        EXPECT_TRUE(near_rel(bound, c.limit, SIX_DIGITS));
    }
}

INSTANTIATE_TEST_SUITE_P(
    CritEc, AnnexF,
    ::testing::Values(
        annexe_case{"cohesionless_drained_inertia_down", 0, 1, 1.0, 1.0, 0, 0, 2.0, 1.2, false, 1, 300, 60, 90,
                    1481.03, 0.377819, 0.202561, 0.0405123, 0.0202561, 0.54934, 0.369927, 0.838866, true},
        // The vertical inertia against gravity lowers the capacity until it fails.
        annexe_case{"cohesionless_drained_inertia_up", 0, 1, 1.0, 1.0, 0, 0, 2.0, 1.2, false, -1, 300, 60, 90,
                    1158.19, 0.377819, 0.259024, -1, -1, -1, -1, 0.838866, false},
        annexe_case{"cohesive", 1, 1, 1.0, 1.0, 80, 0, 2.0, 1.2, false, 1, 300, 40, 60, 881.416, 0.174312,
                    0.340361, 0.0453815, 0.0226908, 0.0482558, 0.037185, -1, true},
        annexe_case{"cohesionless_undrained", 0, 0, 1.0, 1.0, 0, 60, 2.0, 1.2, false, 1, 300, 40, 60, 740.389,
                    0.232416, 0.405192, 0.0540256, 0.0270128, 0.587262, 0.371304, -1, true},
        annexe_case{"cohesionless_inertia_neglected", 0, 1, 1.0, 1.0, 0, 0, 0.9, 1.0, true, 1, 300, 60, 90, 1380.15,
                    0.0, -1, -1, -1, -1, -1, 1.0, true},
        annexe_case{"wide_plot_model_factor", 0, 1, 2.5, 1.15, 0, 0, 2.0, 1.2, false, 1, 750, 150, 225, 3702.58,
                    0.377819, -1, -1, -1, -1, -1, -1, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(CritEc, ReferenceCapacityFunctionValues) {
    // Figures of the cases above, to the digits they were worked out to.
    const std::pair<std::pair<double, double>, double> cases[] = {
        {{0.377819, 0.202561}, 0.919267}, {{0.377819, 0.259024}, 1.07608}};
    for (const auto& [fn, expected] : cases) {
        const double n_max = 300.0 / fn.second;
        double phi = 0.0, nb = 0.0, vb = 0.0, mb = 0.0, l = 0.0, r = 0.0;
        STABI_OK(KOB_CRIT_EC_SEISME_CALCUL_CAPACITE_PORTANTE_SISMIQUE(0, fn.first, n_max, 300, 60, 90, 1.0, 3.0, phi,
                                                                      nb, vb, mb, l, r, ierr));
        EXPECT_TRUE(near_rel(phi, expected, SIX_DIGITS));
    }
}

TEST_F(CritEc, UltimateLoadOfTheUserAndSoilInertiaSwitch) {
    // A user value per metre replaces the formula in every branch, times L.
    for (const auto& [kind, situation] : {std::pair{0, 1}, std::pair{0, 0}, std::pair{1, 1}}) {
        double n_max = 500.0, f = -1.0;
        STABI_OK(KOB_CRIT_EC_SEISME_CALCUL_NMAX(kind, situation, 3.0, 19.0, 15.0, 80.0, 60.0, 2.0, 1.2, 0.5, 1,
                                                n_max, f, 2.0, ierr));
        EXPECT_EQ(n_max, 1000.0) << kind << situation;
    }
    // Cohesive soil: no inertia with the switch, whatever the acceleration.
    double n_max = 0.0, f = -1.0;
    STABI_OK(KOB_CRIT_EC_SEISME_CALCUL_NMAX(1, 1, 3.0, 19.0, 15.0, 80.0, 0.0, 5.0, 1.2, 0.5, 1, n_max, f, 1.0, ierr,
                                            true));
    EXPECT_EQ(f, 0.0);
    // Cohesionless: only below 0.1 g, held in single precision (0.981 passes).
    for (const auto& [ag, neglected] : {std::pair{0.981, true}, std::pair{0.9810002, false}}) {
        n_max = 0.0;
        STABI_OK(KOB_CRIT_EC_SEISME_CALCUL_NMAX(0, 1, 3.0, 19.0, 15.0, 0.0, 0.0, ag, 1.0, 0.5, 1, n_max, f, 1.0,
                                                ierr, true));
        EXPECT_EQ(f == 0.0, neglected) << ag;
    }
    // A cohesive-frictional soil is left as it came.
    n_max = 7.0;
    f = 8.0;
    STABI_OK(KOB_CRIT_EC_SEISME_CALCUL_NMAX(2, 1, 3.0, 19.0, 15.0, 80.0, 60.0, 2.0, 1.2, 0.5, 1, n_max, f, 1.0, ierr));
    EXPECT_EQ(n_max, 7.0);
    EXPECT_EQ(f, 8.0);
}

TEST_F(CritEc, ShearTowardsTheHeelIsJudgedByItsMagnitude) {
    double phi_pos = 0.0, phi_neg = 0.0, nb = 0.0, vb = 0.0, mb = 0.0, l = 0.0, r = 0.0;
    STABI_OK(KOB_CRIT_EC_SEISME_CALCUL_CAPACITE_PORTANTE_SISMIQUE(0, 0.3, 1500, 300, 60, 90, 1.0, 3.0, phi_pos, nb,
                                                                  vb, mb, l, r, ierr));
    STABI_OK(KOB_CRIT_EC_SEISME_CALCUL_CAPACITE_PORTANTE_SISMIQUE(0, 0.3, 1500, 300, -60, 90, 1.0, 3.0, phi_neg, nb,
                                                                  vb, mb, l, r, ierr));
    EXPECT_TRUE(std::isfinite(phi_neg));
    EXPECT_EQ(phi_neg, phi_pos);
    EXPECT_GT(vb, 0.0);
}

class CritEcErrors : public CriteriaTable<test_support::crit_error_case> {};

TEST_P(CritEcErrors, FirstFailingCheckIsRecordedAndNothingReturned) { test_support::expect_crit_error(GetParam()); }

double dummy = 0.0;

INSTANTIATE_TEST_SUITE_P(
    CritEc, CritEcErrors,
    ::testing::Values(
        test_support::crit_error_case{"aprim_plot", [](double& r, int& e) { KOB_CRIT_EC_CALCUL_APRIM(-1e-7, -1, 0, r, e); }, 2100013},
        test_support::crit_error_case{"aprim_width", [](double& r, int& e) { KOB_CRIT_EC_CALCUL_APRIM(1, -1e-6, 0, r, e); }, 2100005},
        test_support::crit_error_case{"r0_gamma_zero_passes_minus",
                      [](double& r, int& e) { KOB_CRIT_EC_CALCUL_R0(1, 1, -1e-7, 8, 1, 0, r, e); }, 2100001},
        test_support::crit_error_case{"r0_depth", [](double& r, int& e) { KOB_CRIT_EC_CALCUL_R0(1, 1, 18, 8, -1e-6, 0, r, e); },
                      2100002},
        test_support::crit_error_case{"idelta_delta",
                      [](double& r, int& e) { KOB_CRIT_EC_CALCUL_IDELTA(0, -1e-6, -1, 0, 19, 30, 0, r, e); },
                      2100003},
        test_support::crit_error_case{"idelta_embedment",
                      [](double& r, int& e) { KOB_CRIT_EC_CALCUL_IDELTA(0, 10, -1e-6, 0, 19, 30, 0, r, e); },
                      2100004},
        test_support::crit_error_case{"idelta_zero_width",
                      [](double& r, int& e) { KOB_CRIT_EC_CALCUL_IDELTA(0, 10, 0, 0, 19, 30, 0, r, e); }, 2100005},
        test_support::crit_error_case{"rvd_area",
                      [](double& r, int& e) { KOB_CRIT_EC_CALCUL_RVD_ADM_ELS_CARA(-1e-6, -1, 1, -1, -1, r, e); },
                      2100014},
        test_support::crit_error_case{"rvd_failure_pressure",
                      [](double& r, int& e) { KOB_CRIT_EC_CALCUL_RVD_ADM_ELU_FOND(1, -1e-6, 1, -1, -1, r, e); },
                      2100015},
        test_support::crit_error_case{"rvd_sls_factors",
                      [](double& r, int& e) { KOB_CRIT_EC_CALCUL_RVD_ADM_ELS_CARA(1, 1, 1, -1e-6, -1, r, e); },
                      2100016},
        test_support::crit_error_case{"rvd_sls_model",
                      [](double& r, int& e) { KOB_CRIT_EC_CALCUL_RVD_ADM_ELS_CARA(1, 1, 1, 1, -1e-6, r, e); },
                      2100017},
        test_support::crit_error_case{"rvd_fundamental",
                      [](double& r, int& e) { KOB_CRIT_EC_CALCUL_RVD_ADM_ELU_FOND(1, 1, 1, -1e-6, 1, r, e); },
                      2100018},
        test_support::crit_error_case{"rvd_accidental_model",
                      [](double& r, int& e) { KOB_CRIT_EC_CALCUL_RVD_ADM_ELU_ACCI(1, 1, 1, 1, -1e-6, r, e); },
                      2100019},
        test_support::crit_error_case{"rvd_accidental",
                      [](double& r, int& e) { KOB_CRIT_EC_CALCUL_RVD_ADM_ELU_ACCI(1, 1, 1, -1e-6, 1, r, e); },
                      2100020},
        test_support::crit_error_case{"eccentricity_sls",
                      [](double& r, int& e) { KOB_CRIT_EC_CALCUL_EXCENTREMENT_ADM_ELS_CARA(-1, r, -1e-7, e); },
                      2100021},
        test_support::crit_error_case{"eccentricity_uls_width",
                      [](double& r, int& e) { KOB_CRIT_EC_CALCUL_EXCENTREMENT_ADM_ELU_FOND(-1e-6, r, 1, e); },
                      2100005},
        test_support::crit_error_case{"eccentricity_uls",
                      [](double& r, int& e) { KOB_CRIT_EC_CALCUL_EXCENTREMENT_ADM_ELU_FOND(1, r, -1e-7, e); },
                      2100022},
        test_support::crit_error_case{"rhd_area",
                      [](double& r, int& e) { KOB_CRIT_EC_CALCUL_RHD_ELU_FOND(5, 1, -1e-6, -1, 0, 0, 1, 1, r, e); },
                      2100014},
        test_support::crit_error_case{"rhd_normal",
                      [](double& r, int& e) { KOB_CRIT_EC_CALCUL_RHD_ELU_FOND(5, 1, 1, -1e-6, -1, 0, 1, 1, r, e); },
                      2100023},
        test_support::crit_error_case{"rhd_cu",
                      [](double& r, int& e) { KOB_CRIT_EC_CALCUL_RHD_ELU_FOND(5, 1, 1, 1, -1e-6, -1, 1, 1, r, e); },
                      2100024},
        test_support::crit_error_case{"rhd_phi",
                      [](double& r, int& e) { KOB_CRIT_EC_CALCUL_RHD_ELU_FOND(5, 1, 1, 1, 1, -1e-6, -1, 1, r, e); },
                      2100025},
        test_support::crit_error_case{"rhd_gamma_rh",
                      [](double& r, int& e) { KOB_CRIT_EC_CALCUL_RHD_ELU_FOND(5, 1, 1, 1, 1, 1, -1e-6, -1, r, e); },
                      2100026},
        test_support::crit_error_case{"rhd_gamma_rdh",
                      [](double& r, int& e) { KOB_CRIT_EC_CALCUL_RHD_ELU_FOND(5, 1, 1, 1, 1, 1, 1, -1e-6, r, e); },
                      2100027},
        test_support::crit_error_case{"rhd_situation",
                      [](double& r, int& e) { KOB_CRIT_EC_CALCUL_RHD_ELU_FOND(5, 1, 1, 1, 1, 1, 1, 1, r, e); },
                      2100028},
        test_support::crit_error_case{"frd_normal", [](double& r, int& e) { KOB_CRIT_EC_CALCUL_FRD_ELU_FOND(1, -1e-6, -1, r, e); },
                      2100023},
        test_support::crit_error_case{"frd_phi", [](double& r, int& e) { KOB_CRIT_EC_CALCUL_FRD_ELU_FOND(1, 1, -1e-6, r, e); },
                      2100025},
        test_support::crit_error_case{"ngamma_phi",
                      [](double& r, int& e) { KOB_CRIT_EC_SEISME_CALCUL_NGAMMA(-1e-7, r, dummy, e); }, 2100040},
        // Without the cyclic strength even a user capacity is refused.
        test_support::crit_error_case{"nmax_tau",
                      [](double& r, int& e) {
                          r = -123.0;
                          double n_max = 500.0;
                          KOB_CRIT_EC_SEISME_CALCUL_NMAX(0, 0, 3, 19, 15, 0, 0, 2, 1.2, 0.5, 1, n_max, r, 1, e);
                          if (n_max != 500.0) r = n_max;
                      },
                      2100044},
        test_support::crit_error_case{"nmax_situation",
                      [](double& r, int& e) {
                          double n_max = 0.0;
                          KOB_CRIT_EC_SEISME_CALCUL_NMAX(0, 3, 3, 19, 15, 0, 60, 2, 1.2, 0.5, 1, n_max, r, 1, e);
                      },
                      2100028},
        test_support::crit_error_case{"capacity_nmax",
                      [](double& r, int& e) {
                          double a = 0, b = 0, c = 0, d = 0;
                          KOB_CRIT_EC_SEISME_CALCUL_CAPACITE_PORTANTE_SISMIQUE(0, -1, -1e-6, 1, 1, 1, 1, 3, dummy, r,
                                                                               a, b, c, d, e);
                      },
                      2100043},
        test_support::crit_error_case{"capacity_inertia",
                      [](double& r, int& e) {
                          double a = 0, b = 0, c = 0, d = 0;
                          KOB_CRIT_EC_SEISME_CALCUL_CAPACITE_PORTANTE_SISMIQUE(0, -1e-6, 100, 1, 1, 1, 1, 3, dummy, r,
                                                                               a, b, c, d, e);
                      },
                      2100042},
        // N / N_max at the bound (1 - m F^k)^k' stops the check.
        test_support::crit_error_case{"capacity_bound",
                      [](double& r, int& e) {
                          double a = 0, b = 0, c = 0, d = 0, g = 0;
                          const double bound = std::pow(1.0 - 0.96 * 0.3, 0.39);
                          KOB_CRIT_EC_SEISME_CALCUL_CAPACITE_PORTANTE_SISMIQUE(0, 0.3, 100, 100 * bound, 1, 1, 1, 3,
                                                                               dummy, a, b, c, d, g, e);
                          (void)r;
                      },
                      2100041},
        // An inertia past 1/m leaves no real power (cohesionless: F > 1.04):
        // the capacity and the bound stop as at the bound, never with NaN.
        test_support::crit_error_case{"capacity_negative_base",
                      [](double& r, int& e) {
                          double a = 0, b = 0, c = 0, d = 0, g = 0;
                          KOB_CRIT_EC_SEISME_CALCUL_CAPACITE_PORTANTE_SISMIQUE(0, 1.06, 100, 1, 1, 1, 1, 3, dummy, a,
                                                                               b, c, d, g, e);
                          (void)r;
                      },
                      2100041},
        test_support::crit_error_case{"capacity_not_finite",
                      [](double& r, int& e) {
                          double a = 0, b = 0, c = 0, d = 0, g = 0;
                          KOB_CRIT_EC_SEISME_CALCUL_CAPACITE_PORTANTE_SISMIQUE(0, 0.3, 0, 0, 1, 1, 1, 3, dummy, a, b,
                                                                               c, d, g, e);
                          (void)r;
                      },
                      2100041},
        test_support::crit_error_case{"constraint_negative_base",
                      [](double& r, int& e) {
                          double a = 0, b = 0;
                          KOB_CRIT_EC_SEISME_CALCUL_CRITERE_RENVERSEMENT_SISMIQUE(0, 1, 100, 1.06, 1, 1, r, a, b, e);
                      },
                      2100041},
        test_support::crit_error_case{"constraint_inertia",
                      [](double& r, int& e) {
                          double a = 0, b = 0;
                          KOB_CRIT_EC_SEISME_CALCUL_CRITERE_RENVERSEMENT_SISMIQUE(0, 1, 100, -1e-6, 1, 1, r, a, b, e);
                      },
                      2100042}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kob
