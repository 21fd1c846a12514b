// The gravity-wall search on the real calculation driver in trial mode: the
// base it keeps passes every criterion of the ordinary calculation at those
// dimensions, and the base one step narrower does not.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "calc_fixture.h"
#include "kob_opt_calculer.h"

namespace kob::test_support {
namespace {

// Every flag of the static case's records.
bool every_criterion_holds(const KOB_00_TYPE_RESU_CRITERE& c) {
    if (c.NB_COMB_ELS < 1 || c.NB_COMB_ELU < 1) return false;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(c.NB_COMB_ELS); ++i)
        if (!c.POINCONNEMENT_ELS(i).VALIDE || !c.RENVERSEMENT_ELS(i).VALIDE) return false;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(c.NB_COMB_ELU); ++i)
        if (!c.GLISSEMENT_ELU(i).VALIDE || !c.POINCONNEMENT_ELU(i).VALIDE || !c.RENVERSEMENT_ELU(i).VALIDE)
            return false;
    return true;
}

class OptimCalcul : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        KOB_OPT_RESET_ETAT();
    }
    void TearDown() override {
        KOB_OPT_RESET_ETAT();
        CalcTest::TearDown();
    }
};

TEST_F(OptimCalcul, KeptBaseIsTheFirstPassingOne) {
    ASSERT_EQ(load({{"ACCUEIL/OPTIMISATION", "BASE"}, {"KOB/VOILE/EPAISSEUR/BAS", "0.8"}}, gravity()), 0);
    std::array<KOB_00_TYPE_RESU_EFFORT, 1> els{}, elu{};
    std::array<KOB_00_TYPE_RESU_CRITERE, 1> criteres{};
    std::array<KOB_00_TYPE_RESU_SECTION, 1> sections{};
    double theta = 0, delta = 0, fruit = -1, base = -1, top = -1;
    int ierr = -1;
    ::testing::internal::CaptureStdout();
    KOB_OPT_CALCUL_KOB_POIDS(1, els, elu, criteres, sections, theta, delta, fruit, base, top, ierr);
    const std::string console = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(ierr, 0) << console;
    EXPECT_EQ(fruit, 5.0);
    EXPECT_NEAR(top - base, 0.5 - 0.8, 1e-9);
    const int steps = static_cast<int>(std::lround((base - 0.8) / 0.05));
    ASSERT_GE(steps, 2) << "the wall of the data should need more than one trial";
    EXPECT_TRUE(every_criterion_holds(criteres[0]));
    // Trial mode: no section record, no step banner.
    EXPECT_EQ(sections[0].NB_SECTIONS, 0);
    EXPECT_EQ(console.find("Initialisation"), std::string::npos);

    // The ordinary calculation at the kept base and one step narrower.
    const auto full = [&](double b) {
        ::testing::internal::CaptureStdout();
        const case_result r = run_case(1, {.FRUIT_FINAL = 5.0, .BASE_FINAL = b, .EPAISSEUR_HAUT_FINAL = b - 0.3});
        ::testing::internal::GetCapturedStdout();
        return r;
    };
    const case_result kept = full(base);
    ASSERT_EQ(kept.ierr, 0);
    EXPECT_TRUE(every_criterion_holds(kept.criteres));
    EXPECT_EQ(kept.theta, theta);
    const case_result narrower = full(base - 0.05);
    EXPECT_TRUE(narrower.ierr != 0 || !every_criterion_holds(narrower.criteres));
}

}  // namespace
}  // namespace kob::test_support
