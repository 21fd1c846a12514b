#include <gtest/gtest.h>

#include "text.h"

using namespace kob;
using namespace kob::literals;

TEST(Text, TrimCutPad) {
    EXPECT_EQ(rtrim("  ab c  "), "  ab c");
    EXPECT_EQ(rtrim("   "), "");
    EXPECT_EQ(ltrim("  ab "), "ab ");
    EXPECT_EQ(cut("abcdef", 3), "abc");
    EXPECT_EQ(cut("ab", 3), "ab");
    EXPECT_EQ(pad("ab", 4), "ab  ");
    EXPECT_EQ(pad("abcdef", 4), "abcd");
    EXPECT_EQ(adjustl("  ab"), "ab  ");
    EXPECT_TRUE(is_blank(""));
    EXPECT_TRUE(is_blank("   "));
    EXPECT_FALSE(is_blank(" x "));
    EXPECT_TRUE(same_text("ab", "ab   "));
    EXPECT_FALSE(same_text(" ab", "ab"));
}

TEST(Text, Latin1LiteralIsSingleByte) {
    constexpr auto text = latin1<"Problème générale ç">;
    EXPECT_EQ(text.size(), 19u);
    EXPECT_EQ(static_cast<unsigned char>(text[5]), 0xE8);   // è
    EXPECT_EQ(static_cast<unsigned char>(text[18]), 0xE7);  // ç
    EXPECT_EQ(latin1_to_utf8(text), "Problème générale ç");
    EXPECT_EQ(latin1<"plain ASCII">, "plain ASCII");
    EXPECT_EQ(latin1<"°">, "\xB0");
}
