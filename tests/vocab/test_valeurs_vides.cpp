#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "dec_dec_decodeur.h"
#include "dec_dex_utilitaires.h"
#include "kob_00_err_erreurs.h"

using namespace kob;

namespace {

constexpr double quiet_nan = std::numeric_limits<double>::quiet_NaN();

class ValuesNotGiven : public ::testing::Test {
protected:
    void SetUp() override { KOB_00_ERR_RESET_ETAT(); }
    void TearDown() override { KOB_00_ERR_RESET_ETAT(); }
    // The run's error code, cleared for the next step.
    int take_error() {
        int code = 0;
        KOB_00_ERR_VALEUR(&code);
        KOB_00_ERR_RAZ_ERREUR();
        return code;
    }
};

}  // namespace

TEST_F(ValuesNotGiven, MarkerIsTwoToTheSixtyComparedExactly) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(VALEUR_VIDE), 0x43B0000000000000u);
    EXPECT_EQ(VALEUR_VIDE, std::ldexp(1.0, 60));
    EXPECT_TRUE(GEN_EST_VALEUR_VIDE(VALEUR_VIDE));
    EXPECT_FALSE(GEN_EST_VALEUR_VIDE(std::nextafter(VALEUR_VIDE, 0.0)));
    EXPECT_FALSE(GEN_EST_VALEUR_VIDE(quiet_nan));
    EXPECT_FALSE(GEN_EST_VALEUR_VIDE(0.0));
    EXPECT_TRUE(GEN_EST_I_NUL(0));
    EXPECT_FALSE(GEN_EST_I_NUL(-1));

    const std::vector<double> values{VALEUR_VIDE, 1.0, quiet_nan, VALEUR_VIDE};
    EXPECT_EQ(GEN_SONT_VIDES(values), (std::vector<bool>{true, false, false, true}));
    EXPECT_TRUE(GEN_SONT_VIDES(std::vector<double>{}).empty());
}

TEST_F(ValuesNotGiven, ClearsSetEveryVariableToItsMarker) {
    double d[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    GEN_VIDER_D(d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8]);
    for (const double x : d) EXPECT_EQ(x, VALEUR_VIDE);

    int i1 = 4, i2 = 5;
    GEN_VIDER_I(i1, i2);
    EXPECT_EQ(i1 + i2, 0);

    bool l1 = false, l2 = false;
    GEN_VIDER_L(l1, l2);
    EXPECT_TRUE(l1 && l2);

    std::string hundred(100, 'x');
    std::string short_text = "abc";
    std::string empty_text;
    GEN_VIDER_C(hundred, short_text, empty_text);
    EXPECT_EQ(hundred, std::string(100, ' '));
    EXPECT_EQ(short_text, "   ");
    EXPECT_EQ(empty_text, "");

    std::vector<double> a{1, 2};
    std::vector<double> b;
    double c[3] = {1, 2, 3};
    GEN_VIDER_TAB_D(a, b, c);
    EXPECT_EQ(a, (std::vector<double>{VALEUR_VIDE, VALEUR_VIDE}));
    EXPECT_EQ(c[2], VALEUR_VIDE);
    std::vector<int> n{1, 2, 3};
    GEN_VIDER_TAB_I(n);
    EXPECT_EQ(n, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(KOB_00_ERR_EXISTE());
}

TEST_F(ValuesNotGiven, SetOnceKeepsTheFirstValueAndRecordsTheSecond) {
    int code = 0;
    GEN_ALLOC_M_M(5, code);
    EXPECT_EQ(take_error(), 0);
    GEN_ALLOC_M_M(7, code);
    EXPECT_EQ(code, 5);
    EXPECT_EQ(take_error(), 1004110);

    int zero_given = 0;  // a value of 0 still reads as not given
    GEN_ALLOC_M_M(0, zero_given);
    GEN_ALLOC_M_M(7, zero_given);
    EXPECT_EQ(zero_given, 7);
    EXPECT_EQ(take_error(), 0);

    double real = VALEUR_VIDE;
    GEN_ALLOC_D_D(VALEUR_VIDE, real);
    GEN_ALLOC_D_D(2.5, real);
    EXPECT_EQ(real, 2.5);
    EXPECT_EQ(take_error(), 0);
    double close = std::nextafter(VALEUR_VIDE, 0.0);
    GEN_ALLOC_D_D(1.0, close);
    EXPECT_EQ(close, std::nextafter(VALEUR_VIDE, 0.0));
    EXPECT_EQ(take_error(), 1004110);
    double not_a_number = quiet_nan;
    GEN_ALLOC_D_D(1.0, not_a_number);
    EXPECT_TRUE(std::isnan(not_a_number));
    EXPECT_EQ(take_error(), 1004110);

    bool flag = true;
    GEN_ALLOC_L_L(true, flag);  // true still reads as not given
    GEN_ALLOC_L_L(false, flag);
    EXPECT_FALSE(flag);
    EXPECT_EQ(take_error(), 0);
    GEN_ALLOC_L_L(true, flag);
    EXPECT_FALSE(flag);
    EXPECT_EQ(take_error(), 1004110);

    // The first error of the run wins.
    KOB_00_ERR_ACTUALISER(1005040);
    GEN_ALLOC_M_M(9, code);
    EXPECT_EQ(take_error(), 1005040);
}

TEST_F(ValuesNotGiven, RealToIntegerTruncatesTowardsZero) {
    struct case_ {
        double value;
        int stored;
        int error;
    } cases[] = {
        {3.9, 3, 0},
        {-3.9, -3, 0},
        {2147483647.5, 2147483647, 0},
        {-2147483648.9, -2147483647 - 1, 0},
        {2147483648.0, 0, 1004030},  // no integer holds it: refused, not wrapped
        {1e300, 0, 1004030},
        {quiet_nan, 0, 1004030},
    };
    for (const auto& c : cases) {
        int target = 0;
        GEN_ALLOC_D_I(c.value, target);
        EXPECT_EQ(target, c.stored) << c.value;
        EXPECT_EQ(take_error(), c.error) << c.value;
    }
    int given = 4;
    GEN_ALLOC_D_I(1.0, given);
    EXPECT_EQ(given, 4);
    EXPECT_EQ(take_error(), 1004110);
}

TEST_F(ValuesNotGiven, ArraySetOnceAndDefaultFillOnlyWhatIsNotGiven) {
    std::vector<double> set_once{VALEUR_VIDE, 1.0, VALEUR_VIDE};
    GEN_ALLOC_D_TAB_D(5.0, set_once);
    EXPECT_EQ(set_once, (std::vector<double>{5.0, 1.0, 5.0}));
    EXPECT_EQ(take_error(), 1004110);

    std::vector<double> defaulted{VALEUR_VIDE, 1.0, VALEUR_VIDE};
    GEN_DEFAUT_D_TAB_D(5.0, defaulted);
    EXPECT_EQ(defaulted, (std::vector<double>{5.0, 1.0, 5.0}));
    EXPECT_EQ(take_error(), 0);

    // The value may be an element of the array itself.
    std::vector<double> self{VALEUR_VIDE, 2.0, VALEUR_VIDE};
    GEN_DEFAUT_D_TAB_D(self[1], self);
    EXPECT_EQ(self, (std::vector<double>{2.0, 2.0, 2.0}));
    std::vector<double> none;
    GEN_ALLOC_D_TAB_D(1.0, none);
    EXPECT_EQ(take_error(), 0);
}

TEST_F(ValuesNotGiven, DefaultsFillOnlyWhatIsNotGiven) {
    int code = 0, given_code = 2160;
    GEN_DEFAUT_M_M(2150, code);
    GEN_DEFAUT_M_M(2150, given_code);
    EXPECT_EQ(code, 2150);
    EXPECT_EQ(given_code, 2160);

    double real = VALEUR_VIDE, given_real = 0.0, not_a_number = quiet_nan;
    GEN_DEFAUT_D_D(1.5, real);
    GEN_DEFAUT_D_D(1.5, given_real);
    GEN_DEFAUT_D_D(1.5, not_a_number);
    EXPECT_EQ(real, 1.5);
    EXPECT_EQ(given_real, 0.0);
    EXPECT_TRUE(std::isnan(not_a_number));

    bool flag = true, given_false = false;  // a true given by the data cannot be told apart
    GEN_DEFAUT_L_L(false, flag);
    GEN_DEFAUT_L_L(true, given_false);
    EXPECT_FALSE(flag);
    EXPECT_FALSE(given_false);
    EXPECT_FALSE(KOB_00_ERR_EXISTE());
}
