#include <gtest/gtest.h>

#include <string>

#include "text.h"
#include "utl_03_convertion_resu.h"

using namespace kob;
using namespace kob::literals;

namespace {

std::string escaped(std::string text) {
    UTL_03_CARACTERE_INTERDIT_HTML(text);
    return text;
}

}  // namespace

TEST(HtmlEscaping, TableOfCharacters) {
    const struct {
        std::string_view in;
        std::string_view out;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"plain text 1.5 m", "plain text 1.5 m"},
        {"a & b", "a &#38; b"},
        {"&#38;", "&#38;#38;"},
        {"<p>", "&#60;p&#62;"},
        {"l'eau \"x\" `y`", "l&#39;eau &#34;x&#34; &#96;y&#96;"},
        {latin1<"été">, "&#233;t&#233;"},
        {latin1<"20°, m² ×">, latin1<"20°, m² ×">},  // degree, superscript two, multiplication: kept
        {latin1<"ÀÏÑÖØÜßàïñ÷üÿ">, "&#192;&#207;&#209;&#214;&#216;&#220;&#223;&#224;&#239;&#241;&#247;&#252;&#255;"},
        {"\x91quoted\x92", "&#145;quoted&#146;"},
        {latin1<"ÐÝÞðýþ">, latin1<"ÐÝÞðýþ">},
        {"\xA0\xB0\xD7", "\xA0\xB0\xD7"},
        {"  lead", "  lead"},
    };
    for (const auto& c : cases) EXPECT_EQ(escaped(std::string(c.in)), c.out) << latin1_to_utf8(c.in);
}

// The escaped text is kept whole, so that no reference is cut in two: a
// 130-character title with 30 accented letters becomes 280 characters.
TEST(HtmlEscaping, EveryReferenceIsKeptWhole) {
    std::string quotes(10, '\'');
    EXPECT_EQ(escaped(quotes), "&#39;&#39;&#39;&#39;&#39;&#39;&#39;&#39;&#39;&#39;");
    const std::string title = std::string(30, '\xE9') + std::string(100, 'x');
    const std::string out = escaped(title);
    EXPECT_EQ(out.size(), 280u);
    EXPECT_EQ(out.substr(180), std::string(100, 'x'));
    EXPECT_EQ(escaped("ab&"), "ab&#38;");
}

// File names in links: unreserved characters kept, every other byte %XX.
TEST(UrlEncoding, TableOfCharacters) {
    const struct {
        std::string_view in;
        std::string_view out;
    } cases[] = {
        {"", ""},
        {"Mur_exemple-2.v1~", "Mur_exemple-2.v1~"},
        {"mur d'O&M", "mur%20d%27O%26M"},
        {"a\"b<c>#%?/", "a%22b%3Cc%3E%23%25%3F%2F"},
        {latin1<"Mur été">, "Mur%20%E9t%E9"},
    };
    for (const auto& c : cases) EXPECT_EQ(url_encoded(c.in), c.out) << latin1_to_utf8(c.in);
}
