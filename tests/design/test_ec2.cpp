// Concrete properties against EN 1992-1-1 Table 3.1: the table's expressions
// evaluated independently in 30-digit arithmetic, and the table's printed
// values.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "kob_00_ec2_utilitaires.h"

namespace kob {
namespace {

struct ec2_case {
    double fck;
    double fctm, ecm, ecv, eceff, eps_c2, eps_cu2, eps_c3, n;
};

// Computed with mpmath at 30 digits, the fctm coefficients 0.30 and 2.12
// taken as their single-precision values (0.30000001192092896 and
// 2.119999885559082); eps_c2 no higher than eps_cu2 (fck 90 and 100).
// With 0.30 exact, fctm(35) would be 3.2099624416952385.
const ec2_case table_31[] = {
    {25, 2.5649640219375544, 31475.806210019348, 10491.935403339783, 15737.903105009674, 0.002, 0.0035, 0.00175, 2.0},
    {35, 3.2099625692476859, 34077.146199189331, 11359.04873306311, 17038.573099594665, 0.002, 0.0035, 0.00175, 2.0},
    {50, 4.0716265866842577, 37277.86909161466, 12425.956363871553, 18638.93454580733, 0.002, 0.0035, 0.00175, 2.0},
    {60, 4.3547420803587519, 39099.87370804907, 13033.291236016357, 19549.936854024535, 0.0022880175327183222,
     0.0028835, 0.0018875, 1.58954},
    {90, 5.044637532038525, 43630.531500658056, 14543.510500219352, 21815.265750329028, 0.0026, 0.0026, 0.0023, 1.4},
    {100, 5.2323707242682564, 44921.040526673675, 14973.680175557892, 22460.520263336837, 0.0026035, 0.0026035,
     0.0024375, 1.40234},
    {120, 5.564297115016414, 47270.00755520452, 15756.669185068173, 23635.00377760226, 0.0028078316919462388,
     0.0028835, 0.0027125, 1.58954},
    {150, 5.9813229163063424, 50352.357251030653, 16784.119083676884, 25176.178625515327, 0.0029759305782723503,
     0.0035, 0.003125, 2.0},
    {200, 6.5336487832688858, 54681.658880469489, 18227.219626823163, 27340.829440234744, 0.0032098939164129321,
     0.0035, 0.0038125, 2.0},
};

void PrintTo(const ec2_case& c, std::ostream* os) { *os << "fck " << c.fck; }

class Ec2Table : public ::testing::TestWithParam<ec2_case> {};

TEST_P(Ec2Table, MatchesTheExpressionsToOnePartInABillion) {
    const ec2_case& c = GetParam();
    const auto near = [](double got, double want, const char* what) {
        EXPECT_NEAR(got / want, 1.0, 1e-9) << what << " " << got << " want " << want;
    };
    near(KOB_00_EC2_FCM_DE_FCK(c.fck), c.fck + 8.0, "fcm");
    near(KOB_00_EC2_FCTM_DE_FCK(c.fck), c.fctm, "fctm");
    near(KOB_00_EC2_ECM_DE_FCK(c.fck), c.ecm, "Ecm");
    near(KOB_00_EC2_ECV_DE_FCK(c.fck), c.ecv, "Ecm/3");
    near(KOB_00_EC2_ECEFF_DE_FCK(c.fck), c.eceff, "effective modulus");
    near(KOB_00_EC2_EPSILON_C2(c.fck), c.eps_c2, "eps_c2");
    near(KOB_00_EC2_EPSILON_CU2(c.fck), c.eps_cu2, "eps_cu2");
    near(KOB_00_EC2_EPSILON_C3(c.fck), c.eps_c3, "eps_c3");
    near(KOB_00_EC2_EPSILON_CU3(c.fck), c.eps_cu2, "eps_cu3");
    near(KOB_00_EC2_N_EXPOSANT_PARABOLE_ELU(c.fck), c.n, "n");
}

INSTANTIATE_TEST_SUITE_P(Fck, Ec2Table, ::testing::ValuesIn(table_31),
                         [](const auto& info) { return "fck_" + std::to_string(static_cast<int>(info.param.fck)); });

// The parabola's peak never passes its ultimate strain, so the ultimate
// concrete law can be built for every strength the data accept.
TEST(Ec2Strains, PeakStrainNeverPassesTheUltimateStrain) {
    for (double fck = 1.0; fck <= 300.0; fck += 0.25)
        EXPECT_LE(KOB_00_EC2_EPSILON_C2(fck), KOB_00_EC2_EPSILON_CU2(fck)) << "fck " << fck;
}

// The printed Table 3.1 (fctm and Ecm in MPa and GPa, strains in per mille),
// within half a unit of the printed digit (n is printed to 0.05).
TEST(Ec2Table, RoundsToThePrintedTable) {
    struct printed {
        double fck, fctm, ecm_gpa, eps_c2, eps_cu2, n, eps_c3;
    };
    const printed rows[] = {
        {12, 1.6, 27, 2.0, 3.5, 2.0, 1.75}, {20, 2.2, 30, 2.0, 3.5, 2.0, 1.75}, {30, 2.9, 33, 2.0, 3.5, 2.0, 1.75},
        {40, 3.5, 35, 2.0, 3.5, 2.0, 1.75}, {50, 4.1, 37, 2.0, 3.5, 2.0, 1.75}, {55, 4.2, 38, 2.2, 3.1, 1.75, 1.8},
        {60, 4.4, 39, 2.3, 2.9, 1.6, 1.9},  {70, 4.6, 41, 2.4, 2.7, 1.45, 2.0}, {80, 4.8, 42, 2.5, 2.6, 1.4, 2.2},
        {90, 5.0, 44, 2.6, 2.6, 1.4, 2.3},
    };
    for (const printed& r : rows) {
        SCOPED_TRACE("fck " + std::to_string(r.fck));
        EXPECT_NEAR(KOB_00_EC2_FCTM_DE_FCK(r.fck), r.fctm, 0.05);
        EXPECT_NEAR(KOB_00_EC2_ECM_DE_FCK(r.fck) / 1000.0, r.ecm_gpa, 0.5);
        EXPECT_NEAR(KOB_00_EC2_EPSILON_C2(r.fck) * 1000.0, r.eps_c2, 0.05);
        EXPECT_NEAR(KOB_00_EC2_EPSILON_CU2(r.fck) * 1000.0, r.eps_cu2, 0.05);
        EXPECT_NEAR(KOB_00_EC2_EPSILON_CU3(r.fck) * 1000.0, r.eps_cu2, 0.05);
        EXPECT_NEAR(KOB_00_EC2_N_EXPOSANT_PARABOLE_ELU(r.fck), r.n, 0.025);
        EXPECT_NEAR(KOB_00_EC2_EPSILON_C3(r.fck) * 1000.0, r.eps_c3, 0.05);
    }
}

}  // namespace
}  // namespace kob
