// How a refusal prints a value against its bound: the value as the data file
// typed it, the bound with the decimals that keep the comparison true as
// printed, whatever the double behind the text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "error_family.h"
#include "real_text.h"

namespace kob {
namespace {

class TypedFigures : public ::testing::Test {
protected:
    void SetUp() override { forget_typed_reals(); }
    void TearDown() override { forget_typed_reals(); }

    // VALUE as the reading reads it from TEXT.
    static double typed(const std::string& text) {
        double value = 0.0;
        EXPECT_EQ(read_whole_real(text, value), whole_real::value) << text;
        return value;
    }
};

// 0.6750001500000003 and 0.6750001500000004 read as the same double, whose
// shortest text is the latter: the text typed is printed.
TEST_F(TypedFigures, KeepTheDecimalTyped) {
    struct row {
        const char* text;
        const char* printed;
    };
    const row rows[] = {
        {"0.6750001500000003", "0.6750001500000003"},
        {"0.09999985000000003", "0.09999985000000003"},
        {"+00.50", "0.50"},      // normalised, two decimals at least
        {"3", "3.00"},
        {"-0.0", "0.00"},        // a typed -0 is 0
        {"0.123456789012345678", "0.123456789012345678"},  // beyond a double's 17 digits, never cut
        {"0.100000000001E3", "100.000000001"},  // an exponent typed: its digits, as a plain decimal
        {"1.999999999D0", "1.999999999"},
        {"-25E-2", "-0.25"},
        {"1E-300", "1E-300"},  // too long a plain decimal: as typed
        {"99.999999999999996", "99.999999999999996"},  // the same double as 100
        {"-0.0000000001", "-0.0000000001"},  // never an exponent the file did not use
        {"0.000000000000000000001", "0.000000000000000000001"},
    };
    for (const row& r : rows) EXPECT_EQ(typed_figure(typed(r.text)), r.printed) << r.text;
    // Another text of the same double, by an element not named: neither
    // text is surely the one a message prints, so its shortest text is.
    EXPECT_EQ(typed_figure(typed("0.6750001500000004")), "0.6750001500000004");
    forget_typed_reals();
    EXPECT_EQ(typed_figure(0.6750001500000003), "0.6750001500000004");
}

// Two elements typing one double with two texts: each prints its own, and
// a value printed for neither prints its shortest text, never one of theirs.
TEST_F(TypedFigures, EachElementItsOwnText) {
    const double a = typed("0.5");
    name_typed_real(a, "0.5", [] { return std::string("KOB/SEMELLE/LONGUEUR/TALON"); });
    const double b = typed("0.50000000000000001");
    name_typed_real(b, "0.50000000000000001", [] { return std::string("KOB/SEMELLE/HAUTEUR/SOUSVOILE"); });
    ASSERT_EQ(a, b);
    {
        const typed_element_scope scope("KOB/SEMELLE/HAUTEUR/SOUSVOILE");
        EXPECT_EQ(typed_figure(b), "0.50000000000000001");
    }
    {
        const typed_element_scope scope("KOB/SEMELLE/LONGUEUR/TALON");
        EXPECT_EQ(typed_figure(a), "0.50");
    }
    EXPECT_FALSE(typed_real_text(a).has_value());
    EXPECT_EQ(typed_figure(a), "0.50");
    // One text of a value, whoever typed it, prints for all.
    const double c = typed("2.4");
    name_typed_real(c, "2.4", [] { return std::string("KOB/BECHE/LARGEUR"); });
    name_typed_real(typed("2.40"), "2.40", [] { return std::string("KOB/SEMELLE/LONGUEUR/TALON"); });
    const typed_element_scope scope("SOLS/COTEEAU/AMONT");
    EXPECT_EQ(typed_figure(c), "2.40");
}

// Exact decimals where no double holds them: a bound less the reading's
// tolerance, half the gap to the next double; small figures without an
// exponent.
TEST(ExactDecimals, SumsGapsAndPlainFigures) {
    struct sum_row {
        const char* a;
        const char* b;
        const char* sum;
    };
    const sum_row sums[] = {
        {"5.00", "-0.0000000000000005", "4.9999999999999995"},
        {"100.00", "-0.000000000000008", "99.999999999999992"},
        {"0.675", "-0.0000001", "0.6749999"},
        {"-2.5", "0.75", "-1.75"},
        {"-2.5", "-0.75", "-3.25"},
        {"0.25", "-0.25", "0.00"},
        {"9.9", "0.1", "10.0"},
    };
    for (const sum_row& r : sums) EXPECT_EQ(decimal_sum(r.a, r.b), r.sum) << r.a << " + " << r.b;
    EXPECT_EQ(half_gap_text(5.0, -HUGE_VAL), "0.0000000000000005");  // 2^-51 / 2 = 4.44e-16
    EXPECT_EQ(half_gap_text(100.0, -HUGE_VAL), "0.000000000000008");  // 2^-46 / 2 = 7.1e-15
    EXPECT_EQ(half_gap_text(4.0, HUGE_VAL), "0.0000000000000005");
    EXPECT_EQ(plain_figure(1e-7), "0.0000001");
    EXPECT_EQ(plain_figure(-3e-5), "-0.00003");
    EXPECT_EQ(plain_figure(0.00123), "0.00123");
    EXPECT_EQ(plain_figure(4.5), "4.50");
}

// Each row: the value typed, the comparison refusing it, the bound
// computed, and the figures printed, which read true.
TEST_F(TypedFigures, ComparisonReadsTrueAsPrinted) {
    struct row {
        const char* text;
        const char* op;
        double limit;
        const char* value_printed;
        const char* limit_printed;
    };
    const row rows[] = {
        {"0.09999985000000003", "<", 0.1, "0.09999985000000003", "0.10000"},
        {"0.2374990000001", "<", 0.2375, "0.2374990000001", "0.237500"},
        {"2.5", "<", 3.0, "2.50", "3.00"},
        {"0.499999999", "<", 0.5, "0.499999999", "0.50"},
        {"0", "<=", 0.0, "0.00", "0.00"},
        {"4.504", ">", 4.5, "4.504", "4.500"},
        {"-0.000000001", "<", 0.0, "-0.000000001", "0.00"},
        {"1.999999999", "<=", 2.0, "1.999999999", "2.00"},
        {"0.00000001", "<", 1e-7, "0.00000001", "0.0000001"},  // the bound in the value's notation
        // The same double as the bound, typed below it as a decimal.
        {"0.35249999999999998", ">=", 0.3525, "0.35249999999999998", "0.35"},
    };
    for (const row& r : rows) {
        const auto [v, l] = compared_figures(typed(r.text), r.op, r.limit);
        EXPECT_EQ(v, r.value_printed) << r.text;
        EXPECT_EQ(l, r.limit_printed) << r.text;
        EXPECT_TRUE(printed_comparison_holds(v, r.op, l)) << v << " " << r.op << " " << l;
    }
    // A bound another element typed prints as typed, never with an exponent
    // (KOB/SEMELLE/HAUTEUR/SOUSVOILE 0.00000005, PHI 0.000000001).
    {
        const auto [v, l] = compared_figures(typed("0.0000001"), ">", typed("0.00000005"));
        EXPECT_EQ(v, "0.0000001");
        EXPECT_EQ(l, "0.00000005");
    }
    {
        const auto [v, l] = compared_figures(typed("20"), ">", typed("0.000000001"));
        EXPECT_EQ(v, "20.00");
        EXPECT_EQ(l, "0.000000001");
    }
    // Typed with an exponent, or as another decimal of the bound's double:
    // the digits typed.
    {
        const auto [v, l] = compared_figures(typed("0.100000000001E3"), ">=", 100.0);
        EXPECT_EQ(v, "100.000000001");
        EXPECT_TRUE(printed_comparison_holds(v, ">=", l)) << l;
    }
    EXPECT_EQ(compared_figures(typed("99.999999999999996"), ">=", 100.0).first, "99.999999999999996");
    // A bound typed 1.2 against a value typed as another decimal of its
    // double: never a digit of the bound it was not typed with (the caller
    // shows the reading's tolerance).
    EXPECT_EQ(compared_figures(typed("1.19999999999999999"), ">=", typed("1.2")).second, "1.20");
    // Two computed angles 7e-7 apart: both at the digits that tell them apart.
    const auto [b, p] = compared_figures(26.5602609029, ">", 26.5602602029, false);
    EXPECT_EQ(b, "26.560261");
    EXPECT_EQ(p, "26.560260");
}

// A comparison is read decimal by decimal, as the user reads it: two texts
// of one double still compare as the decimals they are.
TEST(PrintedComparison, ReadsTheDecimals) {
    struct row {
        const char* v;
        const char* op;
        const char* l;
        bool holds;
    };
    const row rows[] = {
        {"0.35249999999999998", ">=", "0.3525", false},
        {"0.35249999999999998", "<", "0.3525", true},
        {"1.999999999", "<=", "2.00", true},
        {"2.00", "<=", "2", true},
        {"-0.00", "<", "0.00", false},  // a zero has no sign
        {"-0.5", "<", "-0.25", true},
        {"10.000", ">", "9.995", true},
        {"100", ">", "99.999", true},
        {"-1e-10", "<", "0.00", true},  // another notation, as doubles
    };
    for (const row& r : rows)
        EXPECT_EQ(printed_comparison_holds(r.v, r.op, r.l), r.holds) << r.v << " " << r.op << " " << r.l;
}

}  // namespace
}  // namespace kob
