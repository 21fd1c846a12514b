// Partial factors of the load combinations.
#include <array>
#include <string>
#include <vector>

#include "wall_fixture.h"

namespace kob {
namespace {

using test_support::WallTest;

// Two loadings in use: head loads 1 and 2 on the first wall segment.
class FactorsTest : public WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        ASSERT_EQ(test_support::build_outline(test_support::t_wall_with_key), 0);
        int ierr = -1;
        for (int k : {1, 2}) {
            KOB_CHGMT_GEOM_CREER_CHARGE_KOBALLE(k, 1, 2, 3, 1, 0.5, 0.2, 30, ierr);
            ASSERT_EQ(ierr, 0);
        }
        KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELU(2);
        KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELS(3);
    }
    static int create_elu(int n, double gs3, double factor, int m, std::vector<double> tc) {
        int ierr = -1;
        coeffs_comb f{factor, factor, factor, factor, factor, factor, factor, factor, factor};
        KOB_CALCUL_GEOM_CREER_ELU_COEFF_COMB(n, gs3, f, m, tc, ierr);
        return ierr;
    }
};

struct read_back {
    double gs3 = 0;
    coeffs_comb f{};
    int m = -1;
    std::array<double, wall::NB_CHGMT_MAX> tc{};
    int ierr = -1;
};
read_back read_elu(int n) {
    read_back r;
    KOB_CALCUL_GEOM_LECTURE_ELU_COEFF_COMB(n, r.gs3, r.f, r.m, r.tc, r.ierr);
    return r;
}
read_back read_els(int n) {
    read_back r;
    KOB_CALCUL_GEOM_LECTURE_ELS_COEFF_COMB(n, r.gs3, r.f, r.m, r.tc, r.ierr);
    return r;
}

TEST_F(FactorsTest, DefaultsOfTheFirstTwoCombinations) {
    const auto c1 = read_elu(1), c2 = read_elu(2), s1 = read_els(1);
    ASSERT_EQ(c1.ierr, 0);
    EXPECT_EQ(c1.m, 2);
    EXPECT_EQ(c1.gs3, 1.125);
    EXPECT_EQ(c2.gs3, 1.125);
    EXPECT_EQ(s1.gs3, 1.0);
    const auto check = [](const coeffs_comb& f, double g, double w) {
        EXPECT_EQ(f.pouss, 1.0);
        for (double v : {f.gam_kob, f.gam_sol_sec_am, f.gam_sol_dej_am, f.gam_sol_sec_av, f.gam_sol_dej_av,
                         f.gam_q_av})
            EXPECT_EQ(v, g);
        EXPECT_EQ(f.gam_w_am, w);
        EXPECT_EQ(f.gam_w_av, w);
    };
    check(c1.f, 1.0, 1.18);
    check(c2.f, 1.35, 1.18);
    check(s1.f, 1.0, 1.0);
    EXPECT_EQ(c1.tc[0], 1.6);
    EXPECT_EQ(c1.tc[1], 0.0);
    EXPECT_EQ(c2.tc[0], 1.6);
    EXPECT_EQ(s1.tc[0], 1.2);
}

struct factor_case {
    std::string name;
    int n;
    double factor;
    int m;
    std::vector<double> tc;
    int expected;
};

class FactorChecks : public FactorsTest, public ::testing::WithParamInterface<factor_case> {};

TEST_P(FactorChecks, RefusesOrStores) {
    const auto& c = GetParam();
    const auto before = read_elu(c.n < 1 || c.n > 2 ? 1 : c.n);
    EXPECT_EQ(create_elu(c.n, 1.0, c.factor, c.m, c.tc), c.expected);
    if (c.expected != 0) {
        const auto after = read_elu(c.n < 1 || c.n > 2 ? 1 : c.n);
        EXPECT_EQ(after.f.gam_kob, before.f.gam_kob);
        EXPECT_EQ(after.tc, before.tc);
    } else {
        EXPECT_EQ(read_elu(c.n).f.gam_kob, c.factor);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FactorChecks,
    ::testing::Values(factor_case{"n0", 0, 1.0, 0, {}, 2300701}, factor_case{"nCountPlus1", 3, 1.0, 0, {}, 2300701},
                      factor_case{"nCount", 2, 1.0, 0, {}, 0}, factor_case{"factorZero", 1, 0.0, 0, {}, 0},
                      factor_case{"factorMinus5em8", 1, -5e-8, 0, {}, 0},
                      factor_case{"factorMinus1em7", 1, -1e-7, 0, {}, 2300702},
                      factor_case{"factorMinus2em7", 1, -2e-7, 0, {}, 2300702},
                      factor_case{"mAboveHighestLoading", 1, 1.0, 3, {1, 1, 1}, 2300609},
                      factor_case{"mAboveGivenFactors", 1, 1.0, 2, {1}, 2300609},
                      factor_case{"loadingFactorNegative", 1, 1.0, 2, {1, -1e-7}, 2300702},
                      factor_case{"mZero", 1, 2.0, 0, {}, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(FactorsTest, MZeroKeepsTheLoadingFactors) {
    ASSERT_EQ(create_elu(1, 1.0, 2.0, 0, {}), 0);
    EXPECT_EQ(read_elu(1).tc[0], 1.6);
    ASSERT_EQ(create_elu(1, 1.0, 2.0, 1, {0.5}), 0);
    EXPECT_EQ(read_elu(1).tc[0], 0.5);
    EXPECT_EQ(read_elu(1).tc[1], 0.0);
}

TEST_F(FactorsTest, EachCombinationKeepsItsOwnGammaS3) {
    ASSERT_EQ(create_elu(1, 1.125, 1.0, 0, {}), 0);
    ASSERT_EQ(create_elu(2, 1.0, 1.0, 0, {}), 0);
    EXPECT_EQ(read_elu(1).gs3, 1.125);
    EXPECT_EQ(read_elu(2).gs3, 1.0);
}

TEST_F(FactorsTest, FailedReadStillGivesTheHighestLoading) {
    const auto r = read_elu(3);
    EXPECT_EQ(r.ierr, 2300701);
    EXPECT_EQ(r.m, 2);
    EXPECT_EQ(read_els(4).ierr, 2300701);
    EXPECT_EQ(read_els(3).ierr, 0);
}

TEST_F(FactorsTest, StoredCountAboveCapacityIsGuarded) {
    KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELU(120);
    EXPECT_EQ(create_elu(101, 1.0, 1.0, 0, {}), 2300701);
    EXPECT_EQ(read_elu(101).ierr, 2300701);
    EXPECT_EQ(create_elu(100, 1.0, 1.0, 0, {}), 0);
}

TEST_F(FactorsTest, ParityFillers) {
    int ierr = -1;
    coeffs_comb f{2, 2, 2, 2, 2, 2, 2, 2, 2};
    KOB_CALCUL_GEOM_CREER_ELU_COEFF_COMB_PAIRE(1.3, f, 1.5, 0.0, ierr);
    ASSERT_EQ(ierr, 0);
    KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELU(100);
    EXPECT_EQ(read_elu(2).tc[0], 1.5);
    EXPECT_EQ(read_elu(4).tc[1], 1.5);
    EXPECT_EQ(read_elu(4).tc[0], 0.0);
    EXPECT_EQ(read_elu(4).gs3, 1.3);
    EXPECT_EQ(read_elu(3).gs3, 1.125);
    EXPECT_EQ(read_elu(3).f.gam_kob, 1.0);
    for (int n = 42; n <= 100; n += 2) {
        const auto r = read_elu(n);
        EXPECT_EQ(r.f.gam_kob, 2.0);
        EXPECT_EQ(r.tc[0] + r.tc[1], 0.0) << n;
    }
    KOB_CALCUL_GEOM_CREER_ELS_COEFF_COMB_IMPAIRE(1.0, f, 1.5, -1e-7, ierr);
    EXPECT_EQ(ierr, 2300702);
    EXPECT_EQ(read_els(1).f.gam_kob, 1.0);
}

TEST_F(FactorsTest, InitialRestoresTheDefaults) {
    ASSERT_EQ(create_elu(2, 0.5, 3.0, 2, {0.1, 0.2}), 0);
    KOB_CALCUL_GEOM_INITIAL();
    const auto r = read_elu(2);
    EXPECT_EQ(r.gs3, 1.125);
    EXPECT_EQ(r.f.gam_kob, 1.35);
    EXPECT_EQ(r.tc[0], 1.6);
    EXPECT_EQ(r.tc[1], 0.0);
}

}  // namespace
}  // namespace kob
