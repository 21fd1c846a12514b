// Formulas of the French-rules criteria: q'0, the load inclination and its
// reduction factor, q'adm, H adm and B'adm, with their argument checks.
#include <cmath>
#include <functional>
#include <string>

#include "criteria_fixture.h"

namespace kob {
namespace {

using test_support::CriteriaTable;
using test_support::CriteriaTest;
using test_support::near_rel;

constexpr double SIX_DIGITS = 5e-6;
constexpr double PI = 3.141592653589793;

using CritFr = CriteriaTest;

TEST_F(CritFr, OverburdenBesideTheFootingFollowsTheDownstreamWater) {
    // gamma 18, gamma' 8, D 1; water below the origin, at it, half-way, at
    // the ground, and above the ground (all of the embedment submerged).
    const std::pair<double, double> cases[] = {{-1.0, 18.0}, {0.0, 18.0}, {0.5, 13.0}, {1.0, 8.0}, {1.5, 8.0}};
    for (const auto& [d_w, expected] : cases) {
        double q0 = -1.0;
        STABI_OK(KOB_CRIT_FR_CALCUL_QPRIM0(18.0, 8.0, 1.0, d_w, q0, ierr));
        EXPECT_TRUE(near_rel(q0, expected)) << "d_w " << d_w;
    }
}

TEST_F(CritFr, LoadInclinationAndItsFactor) {
    EXPECT_TRUE(near_rel(KOB_CRIT_FR_DELTA(30.0, 100.0, 0.0), 16.6992, SIX_DIGITS));
    EXPECT_TRUE(near_rel(KOB_CRIT_FR_DELTA(30.0, 100.0, 0.0), std::atan(0.3) * 180.0 / PI));
    EXPECT_EQ(KOB_CRIT_FR_DELTA(100.0, 0.0, 0.0), 90.0);  // no normal force
    EXPECT_EQ(KOB_CRIT_FR_DELTA(-30.0, 100.0, 0.0), KOB_CRIT_FR_DELTA(30.0, 100.0, 0.0));

    const double delta = KOB_CRIT_FR_DELTA(30.0, 100.0, 0.0);
    double idelta = -1.0;
    STABI_OK(KOB_CRIT_FR_CALCUL_IDELTA(stability::SOL_FROTTANT, delta, 1.0, 4.0, 0.0, idelta, ierr));
    EXPECT_TRUE(near_rel(idelta, 0.454762, SIX_DIGITS));
    STABI_OK(KOB_CRIT_FR_CALCUL_IDELTA(stability::SOL_COHERENT, delta, 1.0, 4.0, 0.0, idelta, ierr));
    EXPECT_TRUE(near_rel(idelta, 0.663333, SIX_DIGITS));
    STABI_OK(KOB_CRIT_FR_CALCUL_IDELTA(stability::SOL_COHERENT_FROTTANT, delta, 1.0, 4.0, 0.0, idelta, ierr));
    EXPECT_TRUE(near_rel(idelta, 0.663333, SIX_DIGITS));

    // Frictional soil, delta beyond 45: only the embedment term is left,
    // and nothing of it without embedment.
    STABI_OK(KOB_CRIT_FR_CALCUL_IDELTA(stability::SOL_FROTTANT, 60.0, 1.0, 4.0, 0.0, idelta, ierr));
    EXPECT_TRUE(near_rel(idelta, (1.0 - std::exp(-0.25)) / 9.0));
    STABI_OK(KOB_CRIT_FR_CALCUL_IDELTA(stability::SOL_FROTTANT, 60.0, 0.0, 4.0, 0.0, idelta, ierr));
    EXPECT_EQ(idelta, 0.0);
}

struct qadm_case {
    std::string name;
    int kind;
    double d_w;
    double h;
    double expected;
};

class AdmissiblePressure : public CriteriaTable<qadm_case> {};

TEST_P(AdmissiblePressure, MatchesTheReferenceFigures) {
    const qadm_case& c = GetParam();
    for (const bool elu : {false, true}) {
        double qadm = -1.0;
        int ierr = -1;
        const auto f = elu ? KOB_CRIT_FR_CALCUL_QPRIM_ADM_ELU : KOB_CRIT_FR_CALCUL_QPRIM_ADM_ELS;
        f(c.kind, 18.0, 8.0, 1.0, c.d_w, 1.0, 600.0, c.h, 100.0, 0.0, 4.0, 0.0, 2.0, 3.0, qadm, ierr);
        ASSERT_EQ(ierr, 0);
        EXPECT_TRUE(near_rel(qadm, c.expected, SIX_DIGITS)) << (elu ? "ULS" : "SLS");
    }
}

INSTANTIATE_TEST_SUITE_P(
    CritFr, AdmissiblePressure,
    ::testing::Values(qadm_case{"frictional_dry", stability::SOL_FROTTANT, 0.0, 30.0, 112.756},
                      qadm_case{"cohesive_half_submerged", stability::SOL_COHERENT, 0.5, 30.0, 165.101},
                      // i_delta 1, divisor gamma_qV: q'0 + (q'u - q'0) / 2.
                      qadm_case{"vertical_load", stability::SOL_FROTTANT, 0.0, 0.0, 18.0 + 582.0 / 2.0},
                      // No normal force: i_delta 0, q'adm = q'0.
                      qadm_case{"no_normal_force", stability::SOL_COHERENT, 0.0, 1e12, 18.0}),
    [](const auto& info) { return info.param.name; });

TEST_F(CritFr, AdmissibleSlidingForceOnAHorizontalAndAnInclinedLine) {
    double hadm = -1.0;
    STABI_OK(KOB_CRIT_FR_CALCUL_HADM_ELU(30.0, 100.0, 0.0, 4.0, 0.0, 30.0, 1.2, 1.5, 1.0, hadm, ierr));
    EXPECT_TRUE(near_rel(hadm, 100.0 * std::tan(PI / 6.0) / 1.2));
    EXPECT_TRUE(near_rel(hadm, 48.1125, SIX_DIGITS));

    const double alpha = std::atan(-0.5 / 4.0) * 180.0 / PI;
    STABI_OK(KOB_CRIT_FR_CALCUL_HADM_ELU(30.0, 100.0, alpha, 4.03113, 0.0, 30.0, 1.2, 1.5, 1.0, hadm, ierr));
    EXPECT_TRUE(near_rel(hadm, 49.5313, SIX_DIGITS));

    // The cohesion term over the compressed width and the plot.
    STABI_OK(KOB_CRIT_FR_CALCUL_HADM_ELS(0.0, 100.0, 0.0, 3.0, 10.0, 0.0, 1.2, 1.5, 2.0, hadm, ierr));
    EXPECT_TRUE(near_rel(hadm, 10.0 * 3.0 * 2.0 / 1.5));

    double badm = -1.0;
    STABI_OK(KOB_CRIT_FR_CALCUL_BPRIMADM_ELU(0.1, 4.0, badm, ierr));
    EXPECT_TRUE(near_rel(badm, 0.4));
}

class CritFrErrors : public CriteriaTable<test_support::crit_error_case> {};

TEST_P(CritFrErrors, FirstFailingCheckIsRecordedAndNothingReturned) { test_support::expect_crit_error(GetParam()); }

// Arguments of q'adm: kind, gamma, gamma', D, d_w, De, q'u, h, v, alpha, B,
// c', gamma_qV, gamma_qH.
INSTANTIATE_TEST_SUITE_P(
    CritFr, CritFrErrors,
    ::testing::Values(
        test_support::crit_error_case{"q0_gamma_zero",
                        [](double& r, int& e) { KOB_CRIT_FR_CALCUL_QPRIM0(-1e-6, 8, 1, 0, r, e); }, 2100001},
        test_support::crit_error_case{"q0_gamma_prime",
                        [](double& r, int& e) { KOB_CRIT_FR_CALCUL_QPRIM0(18, -1e-6, 1, 0, r, e); }, 2100001},
        test_support::crit_error_case{"q0_depth", [](double& r, int& e) { KOB_CRIT_FR_CALCUL_QPRIM0(18, 8, -1e-6, 0, r, e); },
                        2100002},
        test_support::crit_error_case{"idelta_delta",
                        [](double& r, int& e) { KOB_CRIT_FR_CALCUL_IDELTA(0, -1e-6, 1, 4, 0, r, e); }, 2100003},
        test_support::crit_error_case{"idelta_embedment",
                        [](double& r, int& e) { KOB_CRIT_FR_CALCUL_IDELTA(0, 10, -1e-6, 4, 0, r, e); }, 2100004},
        test_support::crit_error_case{"idelta_width", [](double& r, int& e) { KOB_CRIT_FR_CALCUL_IDELTA(1, 10, 1, 0, 0, r, e); },
                        2100005},
        test_support::crit_error_case{"idelta_cohesion",
                        [](double& r, int& e) { KOB_CRIT_FR_CALCUL_IDELTA(1, 10, 1, 4, -1e-6, r, e); }, 2100006},
        // The checks of i_delta come before those of q'0.
        test_support::crit_error_case{"qadm_width_before_gamma",
                        [](double& r, int& e) {
                            KOB_CRIT_FR_CALCUL_QPRIM_ADM_ELS(0, -1, 8, 1, 0, 1, 600, 30, 100, 0, 0, 0, 2, 3, r, e);
                        },
                        2100005},
        test_support::crit_error_case{"qadm_els_factors",
                        [](double& r, int& e) {
                            KOB_CRIT_FR_CALCUL_QPRIM_ADM_ELS(0, 18, 8, 1, 0, 1, 600, 30, 100, 0, 4, 0, 0, 0, r, e);
                        },
                        2100011},
        test_support::crit_error_case{"qadm_elu_factors",
                        [](double& r, int& e) {
                            KOB_CRIT_FR_CALCUL_QPRIM_ADM_ELU(0, 18, 8, 1, 0, 1, 600, 0, 100, 0, 4, 0, 0, 3, r, e);
                        },
                        2100012},
        test_support::crit_error_case{"hadm_width",
                        [](double& r, int& e) { KOB_CRIT_FR_CALCUL_HADM_ELU(30, 100, 0, -1e-6, -1, -1, 0, 0, 1, r, e); },
                        2100009},
        test_support::crit_error_case{"hadm_cohesion",
                        [](double& r, int& e) { KOB_CRIT_FR_CALCUL_HADM_ELU(30, 100, 0, 3, -1e-6, -1, 0, 0, 1, r, e); },
                        2100006},
        test_support::crit_error_case{"hadm_phi",
                        [](double& r, int& e) { KOB_CRIT_FR_CALCUL_HADM_ELU(30, 100, 0, 3, 0, -1e-6, 0, 0, 1, r, e); },
                        2100010},
        test_support::crit_error_case{"hadm_elu_factor",
                        [](double& r, int& e) { KOB_CRIT_FR_CALCUL_HADM_ELU(30, 100, 0, 3, 0, 30, 1.2, 0, 1, r, e); },
                        2100008},
        test_support::crit_error_case{"hadm_els_factor",
                        [](double& r, int& e) { KOB_CRIT_FR_CALCUL_HADM_ELS(30, 100, 0, 3, 0, 30, 0, 1.5, 1, r, e); },
                        2100007},
        test_support::crit_error_case{"badm_qperm_rho",
                        [](double& r, int& e) { KOB_CRIT_FR_CALCUL_BPRIMADM_QPERM_ELS(0, -1, r, e); }, 2100007},
        test_support::crit_error_case{"badm_cara_rho", [](double& r, int& e) { KOB_CRIT_FR_CALCUL_BPRIMADM_CARA_ELS(0, 4, r, e); },
                        2100007},
        test_support::crit_error_case{"badm_elu_rho", [](double& r, int& e) { KOB_CRIT_FR_CALCUL_BPRIMADM_ELU(0, 4, r, e); },
                        2100008},
        test_support::crit_error_case{"badm_width", [](double& r, int& e) { KOB_CRIT_FR_CALCUL_BPRIMADM_ELU(0.1, -1e-6, r, e); },
                        2100005}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kob
