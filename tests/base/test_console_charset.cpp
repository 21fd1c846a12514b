// The code page of the program's texts and the console's character set,
// checked against the C library's own converter.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <optional>
#include <sstream>
#include <string>

#include "console.h"
#include "windows_1252.h"

using namespace kob;

namespace {

// The C library's conversion of TEXT between two encodings; nothing when it
// refuses a byte.
std::optional<std::string> iconv_convert(const std::string& text, const char* from, const char* to) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string in = text;
    std::string out(text.size() * 4 + 8, '\0');
    char* in_ptr = in.data();
    char* out_ptr = out.data();
    std::size_t in_left = in.size();
    std::size_t out_left = out.size();
    const std::size_t done = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    iconv_close(cd);
    if (done == static_cast<std::size_t>(-1)) return std::nullopt;
    out.resize(out.size() - out_left);
    return out;
}

}  // namespace

TEST(Windows1252, EveryByteAsTheCLibraryReadsIt) {
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const auto byte = static_cast<unsigned char>(b);
        const std::optional<std::string> reference = iconv_convert(std::string(1, static_cast<char>(b)),
                                                                   "WINDOWS-1252", "UTF-8");
        const std::optional<char32_t> code = windows_1252::character(byte);
        ASSERT_EQ(code.has_value(), reference.has_value());
        if (!code) continue;
        std::string utf8;
        windows_1252::append_utf8(*code, utf8);
        EXPECT_EQ(utf8, *reference);
        EXPECT_EQ(windows_1252::byte_of(*code), byte);
        EXPECT_EQ(windows_1252::to_utf8(std::string(1, static_cast<char>(b))), *reference);
    }
    // Characters without a byte; an undefined byte is shown as "?".
    for (const char32_t code : {0x0080u, 0x009Cu, 0x0100u, 0x2713u, 0x1F600u}) {
        EXPECT_FALSE(windows_1252::byte_of(code)) << std::hex << static_cast<unsigned>(code);
    }
    EXPECT_EQ(windows_1252::to_utf8("a\x81z"), "a?z");
}

TEST(Console, CharsetFollowsTheLocale) {
    using console::charset;
    const struct {
        std::optional<std::string_view> lc_all, lc_ctype, lang;
        charset expected;
    } cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, charset::windows_1252},
        {std::nullopt, std::nullopt, "C", charset::windows_1252},
        {std::nullopt, std::nullopt, "POSIX", charset::windows_1252},
        {std::nullopt, std::nullopt, "C.UTF-8", charset::utf8},
        {std::nullopt, std::nullopt, "fr_FR.utf8", charset::utf8},
        {std::nullopt, std::nullopt, "en_GB.Utf-8@euro", charset::utf8},
        {std::nullopt, std::nullopt, "fr_FR.ISO-8859-15@euro", charset::windows_1252},
        {std::nullopt, std::nullopt, "fr_FR", charset::windows_1252},
        {std::nullopt, std::nullopt, "UTF-8", charset::utf8},
        {std::nullopt, std::nullopt, "fr_FR.UTF-16", charset::windows_1252},
        // The first non-empty of LC_ALL, LC_CTYPE, LANG decides.
        {"C", "fr_FR.UTF-8", "fr_FR.UTF-8", charset::windows_1252},
        {"", "fr_FR.UTF-8", "C", charset::utf8},
        {std::nullopt, "", "de_DE.UTF-8", charset::utf8},
        {"fr_FR.UTF-8", "C", std::nullopt, charset::utf8},
        {std::nullopt, "fr_FR.ISO-8859-1", "fr_FR.UTF-8", charset::windows_1252},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lc_all.value_or("-")) + " " + std::string(c.lc_ctype.value_or("-")) + " " +
                     std::string(c.lang.value_or("-")));
        EXPECT_EQ(console::charset_of_locale(c.lc_all, c.lc_ctype, c.lang), c.expected);
    }
}

TEST(Console, WritesTheSameTextInEachCharset) {
    // A refusal as the program holds it: guillemets, degree, cube, accents,
    // a typographic dash.
    const std::string text = " Valeur refus\xE9" "e : \xAB 5,0 \xBB ; 30\xB0, m\xB3 \x96 c\xF4t\xE9";
    std::ostringstream captured;
    std::streambuf* const saved = std::cout.rdbuf(captured.rdbuf());
    console::set_charset(console::charset::windows_1252);
    console::write_line(text);
    console::set_charset(console::charset::utf8);
    console::write_line(text);
    console::set_charset(console::charset::windows_1252);
    std::cout.rdbuf(saved);
    const std::string single = captured.str().substr(0, text.size() + 1);
    const std::string utf8 = captured.str().substr(text.size() + 1);
    EXPECT_EQ(single, text + "\n");
    EXPECT_EQ(std::optional<std::string>(utf8), iconv_convert(single, "WINDOWS-1252", "UTF-8"));
    EXPECT_NE(utf8.find("\xC2\xAB 5,0 \xC2\xBB"), std::string::npos);
}
