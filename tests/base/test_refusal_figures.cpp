// How a refusal prints a value against its bound: the value as the data file
// typed it, the bound with the decimals that keep the comparison true as
// printed, whatever the double behind the text.
#include <gtest/gtest.h>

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
        {"2.5e-1", "0.25"},      // not a plain decimal: its shortest text
        {"0.123456789012345678", "0.12345678901234568"},  // beyond a double's 17 digits
        {"-0.0000000001", "-0.0000000001"},  // never an exponent the file did not use
        {"0.000000000000000000001", "0.000000000000000000001"},
    };
    for (const row& r : rows) EXPECT_EQ(typed_figure(typed(r.text)), r.printed) << r.text;
    // A later text of the same double does not replace the first.
    EXPECT_EQ(typed_figure(typed("0.6750001500000004")), "0.6750001500000003");
    forget_typed_reals();
    EXPECT_EQ(typed_figure(0.6750001500000003), "0.6750001500000004");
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
