#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "text.h"
#include "text_units.h"
#include "utl_02_ecriture_resu.h"
#include "writer_fixture.h"

using namespace kob;
using namespace kob::literals;
using kob::test_support::lines;

namespace {

class Paragraphs : public test_support::writer_test {};

// Words of `n` characters followed by one blank, `count` times.
std::string words(int count, int n) {
    std::string out;
    for (int i = 0; i < count; ++i) out += std::string(static_cast<std::size_t>(n), static_cast<char>('a' + i % 26)) + " ";
    return out;
}

// The single bytes of a UTF-8 text of Latin-1 letters.
std::string latin1_of(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            out += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

TEST(WriterSettings, InitialisationDefaultsAndDepth) {
    UTL_02_INITIALISER();
    const auto& s = UTL_02_OPTIONS();
    EXPECT_EQ(s.UNITE_TXT, 0);
    EXPECT_EQ(s.UNITE_HTML, 0);
    EXPECT_TRUE(s.ECRITURE_TXT);
    EXPECT_TRUE(s.ECRITURE_HTML);
    EXPECT_EQ(s.ESPACE_COLONNES, 3);
    EXPECT_EQ(s.TYPE_LOGICIEL, 0);
    EXPECT_EQ(s.LARGEUR_PAGE, 130);
    EXPECT_FALSE(s.NUMEROTATION_TITRES || s.SOMMAIRE_STATIQUE || s.SOMMAIRE_DYNAMIQUE || s.SOMMAIRE_ACTIF);
    EXPECT_EQ(s.SOMMAIRE_PROFONDEUR, 5);
    EXPECT_EQ(s.LANGUE, "fr");
    EXPECT_EQ(UTL_02_PUCE().GLB_Tiret, "  ");

    const struct {
        std::optional<int> given;
        int stored;
    } depths[] = {{7, 5}, {3, 3}, {0, 0}, {std::nullopt, 5}};
    for (const auto& d : depths) {
        UTL_02_INITIALISER({.sommaire_profondeur = d.given});
        EXPECT_EQ(UTL_02_OPTIONS().SOMMAIRE_PROFONDEUR, d.stored);
    }

    UTL_02_INITIALISER({.unite_txt = 12, .unite_html = 22, .type_logiciel = 2, .numerotation_titres = true,
                        .langue = "en"});
    EXPECT_EQ(UTL_02_OPTIONS().UNITE_TXT, 12);
    EXPECT_EQ(UTL_02_OPTIONS().TYPE_LOGICIEL, 2);
    EXPECT_TRUE(UTL_02_OPTIONS().SOMMAIRE_ACTIF);  // numbering alone records titles
    EXPECT_EQ(UTL_02_OPTIONS().LANGUE, "en");
    UTL_02_RESET();
}

TEST_F(Paragraphs, ShortTextIsOneLine) {
    UTL_02_ECRIRE_TEXTE_TXT(std::string(128, 'x') + "   ", txt);
    UTL_02_ECRIRE_TEXTE_TXT("   ", txt);
    EXPECT_EQ(text_lines(), (lines{std::string(128, 'x'), ""}));
}

TEST_F(Paragraphs, LongTextIsWrappedAtBlanks) {
    // 129 characters: two lines, the first indented by two blanks.
    const std::string text129 = std::string(100, 'a') + " " + std::string(28, 'b');
    UTL_02_ECRIRE_TEXTE_TXT(text129, txt);
    // 300 characters of 9-letter words: the first line holds the words that
    // end within the first 128 characters, later lines at most 128.
    const std::string text300 = words(30, 9);
    UTL_02_ECRIRE_TEXTE_TXT(text300, txt);
    const lines got = text_lines();
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0], "  " + std::string(100, 'a'));
    EXPECT_EQ(got[1], std::string(28, 'b'));
    EXPECT_EQ(got[2], "  " + std::string(rtrim(words(12, 9))));
    EXPECT_EQ(got[3], std::string(rtrim(text300.substr(120, 120))));
    EXPECT_EQ(got[4], std::string(rtrim(text300.substr(240))));
    for (const auto& line : got) EXPECT_LE(line.size(), 130u);
}

TEST_F(Paragraphs, WordLongerThanTheLineIsCut) {
    UTL_02_ECRIRE_TEXTE_TXT(std::string(200, 'w') + " end", txt);
    EXPECT_EQ(text_lines(), (lines{"  " + std::string(128, 'w'), std::string(72, 'w') + " end"}));
}

// A quantity stays on one line: a figure with its unit, with the word that
// names it, with the punctuation and guillemets around it; a comparison with
// both its operands. The break moves
// to the blank before; a text with no other blank breaks at its last one.
TEST_F(Paragraphs, QuantitiesAreNeverSplit) {
    const struct {
        const char* text;
        lines expected;
    } cases[] = {
        {"la pression vaut 167.067 kN/m2 ici", {"  la pression", "vaut 167.067 kN/m2 ici"}},
        {"cote terre : 4.504 > 4.500 m", {"  cote", "terre : 4.504 > 4.500 m"}},
        {"contrainte admise : 600 >= 500 MPa", {"  contrainte", "admise : 600 >= 500 MPa"}},
        {"sur le segment la cote 600 > 500", {"  sur le segment la", "cote 600 > 500"}},
        {"le ratio vaut bien xxxx = yy", {"  le ratio vaut bien", "xxxx = yy"}},
        {"moment de calcul 12.5 kN.m/m", {"  moment de", "calcul 12.5 kN.m/m"}},
        {"angle du talus vaut 30.004 %", {"  angle du talus", "vaut 30.004 %"}},
        {"dans la combinaison 12 puis 4", {"  dans la combinaison 12", "puis 4"}},
        {"arrêt de la section 03, ordonnée 1.57 m", {"  arrêt de la section 03,", "ordonnée 1.57 m"}},
        {"écart des deux bords : 4.4e-05 m", {"  écart des deux", "bords : 4.4e-05 m"}},
        {"surcharge 1, ABSCISSEFIN -0.25 m", {"  surcharge 1,", "ABSCISSEFIN -0.25 m"}},
        {"la valeur lue « 4.5 » refusée", {"  la valeur lue « 4.5 »", "refusée"}},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14", {"  1 2 3 4 5 6 7 8 9 10 11 12", "13 14"}},
    };
    for (const auto& c : cases) {
        reopen();
        UTL_02_INITIALISER({.unite_txt = txt, .largeur_page = 29});
        const std::string text(latin1_of(c.text));
        UTL_02_ECRIRE_TEXTE_TXT(text);
        lines expected;
        for (const auto& line : c.expected) expected.push_back(latin1_of(line));
        EXPECT_EQ(text_lines(), expected) << c.text;
    }
}

TEST_F(Paragraphs, PageWidthComesFromTheSettings) {
    UTL_02_INITIALISER({.unite_txt = txt, .largeur_page = 20});
    UTL_02_ECRIRE_TEXTE_TXT("one two three four five six");
    EXPECT_EQ(text_lines(), (lines{"  one two three", "four five six"}));
}

TEST_F(Paragraphs, HtmlParagraphForms) {
    UTL_02_ECRIRE_TEXTE_HTML(latin1<"Résultat < 2 & b">, {.unite = html});
    UTL_02_ECRIRE_TEXTE_HTML("   ", {.unite = html});
    UTL_02_ECRIRE_TEXTE_HTML("Titre", {.unite = html, .id = "t1  "});
    UTL_02_ECRIRE_TEXTE_HTML("Vers", {.unite = html, .lien_ancre = "t1", .lien_fichier = "autre.html"});
    UTL_02_ECRIRE_TEXTE_HTML("Vers", {.unite = html, .lien_ancre = "t1"});
    UTL_02_ECRIRE_TEXTE_HTML("Both", {.unite = html, .id = "i", .lien_ancre = "t1"});
    UTL_02_ECRIRE_TEXTE_HTML("one two three", {.unite = html, .opt_style_html = 'b', .plage = UTL_02_PLAGE{5, 3}});
    EXPECT_EQ(html_lines(), (lines{
                                "<p>R&#233;sultat &#60; 2 &#38; b</p>",
                                "<p></p>",
                                "<p id='t1'>Titre</p>",
                                "<a href='autre.html#t1'>Vers</a><br>",
                                "<a href='#t1'>Vers</a><br>",
                                "<a href='#t1'>Both</a><br>",
                                "<p>one<b>two</b> three</p>",
                            }));
}

TEST_F(Paragraphs, DispatcherFollowsTheSwitchesAndPrefersTheId) {
    UTL_02_INITIALISER({.unite_txt = txt, .unite_html = html});
    UTL_02_ECRIRE_TEXTE("Both", {.id = "i", .lien_ancre = "t1"});
    UTL_02_INITIALISER({.unite_html = html, .ecriture_txt = false});
    UTL_02_ECRIRE_TEXTE("html only");
    UTL_02_ECRIRE_TEXTE_TXT("half called directly", txt);
    // Explicit units are used although the default units are 0.
    UTL_02_INITIALISER();
    UTL_02_ECRIRE_TEXTE("explicit", {.unite_txt = txt, .unite_html = html});
    EXPECT_EQ(text_lines(), (lines{"Both", "half called directly", "explicit"}));
    EXPECT_EQ(html_lines(), (lines{"<p id='i'>Both</p>", "<p>html only</p>", "<p>explicit</p>"}));
}

TEST(CodeMot, StyleRangesAndLinks) {
    const struct {
        std::string text;
        int kind;
        std::string label;
        std::optional<char> style;
        std::optional<UTL_02_PLAGE> plage;
        const char* file;  // null: no link file
        std::string expected;
    } cases[] = {
        {"abc def", 0, "", {}, {}, nullptr, ">abc def"},
        {"abc def", 0, "", {}, UTL_02_PLAGE{1, 2}, nullptr, ">abc def"},  // a range alone is ignored
        {"abc def", 0, "", 'i', UTL_02_PLAGE{1, 0}, nullptr, "><i>abc def</i>"},
        {"abcdefgh", 0, "", 'u', UTL_02_PLAGE{5, 1000}, nullptr, ">abcd<u>efgh</u>"},
        {"abc", 0, "", 'b', UTL_02_PLAGE{0, 3}, nullptr, "><b>abc</b>"},
        {"abc", 0, "", 'b', UTL_02_PLAGE{-1, -1}, nullptr, "><b>abc</b>"},
        {"abc", 0, "", 'b', UTL_02_PLAGE{4, 1}, nullptr, "><b>abc</b>"},
        {"abc", 0, "", 'b', {}, nullptr, "><b>abc</b>"},
        {"abc", 1, "lab  ", {}, {}, nullptr, " id='lab'>abc"},
        {"abc", 2, "lab", {}, {}, "f.html ", " href='f.html#lab'>abc"},
        {"abc", 2, "lab", {}, {}, nullptr, " href='#lab'>abc"},
        {"abc", 7, "lab", {}, {}, nullptr, "abc"},
    };
    for (const auto& c : cases) {
        std::string balise = "p";
        std::string mot;
        UTL_02_CODE_MOT_OPTIONS options;
        if (c.file) options.lien_fichier = c.file;
        options.opt_style_html = c.style;
        options.plage = c.plage;
        UTL_02_ECRIRE_CODE_MOT_HTML(c.text, c.kind, c.label, balise, mot, options);
        EXPECT_EQ(mot, c.expected) << c.text << " kind " << c.kind;
        EXPECT_EQ(balise, c.kind == 2 ? "a" : "p");
    }
    std::string balise;
    std::string mot;
    // Nothing is cut: the closing style tag of a long text stays.
    UTL_02_ECRIRE_CODE_MOT_HTML(std::string(140, 'x'), 2, "7", balise, mot, {.opt_style_html = 'b'});
    EXPECT_EQ(mot, " href='#7'><b>" + std::string(140, 'x') + "</b>");
}
