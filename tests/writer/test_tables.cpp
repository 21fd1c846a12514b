#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include <cmath>
#include <optional>

#include "text.h"
#include "utl_02_interne.h"
#include "utl_03_convertion_resu.h"
#include "writer_fixture.h"

using namespace kob;
using namespace kob::literals;
using kob::test_support::lines;

namespace {

// A table whose column j holds texts of widths[j] characters.
tableau_texte cells_of_widths(const std::vector<int>& widths, int rows = 1) {
    tableau_texte cells(rows, static_cast<int>(widths.size()));
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cells.cols(); ++j)
            cells(i, j) = std::string(static_cast<std::size_t>(widths[static_cast<std::size_t>(j - 1)]),
                                      static_cast<char>('a' + j - 1));
    return cells;
}

UTL_01_TYPE_TABLEAU table_of(const std::vector<std::vector<std::string>>& rows, int contour,
                             std::string titre = "") {
    tableau_texte cells(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows[0].size()));
    for (int i = 1; i <= cells.rows(); ++i)
        for (int j = 1; j <= cells.cols(); ++j) cells(i, j) = rows[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
    UTL_01_TYPE_TABLEAU t;
    UTL_01_SET_TABLEAU(t, {.tableau = cells, .titre = titre, .contour = contour});
    return t;
}

class Tables : public test_support::writer_test {};

}  // namespace

TEST(TableCutting, PartsTakeTheColumnsThatFitThePage) {
    UTL_02_RESET();
    const struct {
        std::vector<int> widths;
        int repeated;
        std::vector<int> parts;
    } cases[] = {
        {{3, 40, 10, 10, 10, 10, 30, 30}, 2, {6, 2}},  // the worked example
        {{10, 10}, 0, {2}},
        {{60, 60, 60}, 0, {2, 1}},      // 60 + 3 + 60 + 3 = 126 fits exactly
        {{20, 50, 50, 50, 50}, 1, {2, 2, 1}},  // later parts start with 20 + 3
        {{50, 70, 80}, 0, {2, 1}},  // the last column alone overflows: a part of its own
        {{200}, 0, {1}},            // a column wider than the page stands alone
        {{200, 5}, 0, {1, 1}},
        {{}, 0, {}},
    };
    for (const auto& c : cases) {
        const auto parts = LOC_CALCUL_NB_TABLEAUX_PARTIELS(cells_of_widths(c.widths), c.repeated);
        EXPECT_EQ(parts.TAB_NB_COLONNES, c.parts) << ::testing::PrintToString(c.widths);
        EXPECT_EQ(parts.N_TABLEAU_A_ECRIRE, static_cast<int>(c.parts.size()));
    }
}

TEST_F(Tables, TextStylesGapsAndRules) {
    start();
    const std::vector<std::vector<std::string>> rows = {{"N", "Titre", "H"}, {"1", "ELU", "12.50"},
                                                        {"2", " ELS", "3.1"}, {"3", "ACC", "-0.25"},
                                                        {"4", "Q", "1"}};
    UTL_02_ECRIRE_TABLEAU_TXT(table_of(rows, 1, "Efforts"));
    UTL_02_ECRIRE_TABLEAU_TXT(table_of({{"a", "b", "c"}, {"dd", "e", "f"}}, 2));
    UTL_02_ECRIRE_TABLEAU_TXT(table_of(rows, 3));
    UTL_02_ECRIRE_TABLEAU_TXT(table_of({{"a", "b"}, {"c", "d"}}, 0));
    const lines got = text_lines();
    const lines expected = {
        "    Efforts", "",
        "  N | Titre |     H", "  -------------------",
        "  1 |   ELU | 12.50", "  -------------------",
        "  2 |   ELS |   3.1", "  -------------------",
        "  3 |   ACC | -0.25", "  -------------------",
        "  4 |     Q |     1", "  -------------------", "",
        // style 2: a bar after the first column only, one rule under row 1
        "   a | b   c", "  ------------", "  dd | e   f", "",
        // style 3 with 5 rows: rules after rows 1, 3 and 5
        "  N | Titre |     H", "  -------------------",
        "  1 |   ELU | 12.50",
        "  2 |   ELS |   3.1", "  -------------------",
        "  3 |   ACC | -0.25",
        "  4 |     Q |     1", "  -------------------", "",
        // style 0: blank gaps, no rules
        "  a   b", "  c   d", "",
    };
    EXPECT_EQ(got, expected);
}

TEST_F(Tables, TextGapOfTwoAndDegenerateTables) {
    start({.espace_colonnes = 2});
    UTL_02_ECRIRE_TABLEAU_TXT(table_of({{"a", "b", "c"}}, 1));
    UTL_02_ECRIRE_TABLEAU_TXT(table_of({{"a", "b", "c"}}, 2));
    UTL_01_TYPE_TABLEAU no_rows;
    UTL_01_SET_TABLEAU(no_rows, {.tableau = tableau_texte(0, 3), .titre = "Vide"});
    UTL_02_ECRIRE_TABLEAU_TXT(no_rows);
    UTL_01_TYPE_TABLEAU no_columns;
    UTL_01_SET_TABLEAU(no_columns, {.titre = "Rien"});
    UTL_02_ECRIRE_TABLEAU_TXT(no_columns);
    // The rule is the table width less one: g - 1 characters past the last column.
    EXPECT_EQ(text_lines(), (lines{"  a  b  c", "  --------", "", "  a| b  c", "  --------", "",
                                   "    Vide", "", "",
                                   "    Rien", ""}));
}

// A table too wide for the page: the second and third parts repeat the first
// two columns; the HTML captions are numbered by part.
TEST_F(Tables, WideTableIsCutInBothForms) {
    start();
    std::vector<std::vector<std::string>> rows(2);
    for (int j = 1; j <= 8; ++j) {
        rows[0].push_back(j <= 2 ? "k" + std::to_string(j) : "colonne " + std::string(40, static_cast<char>('a' + j)));
        rows[1].push_back(std::to_string(j));
    }
    UTL_02_ECRIRE_TABLEAU(table_of(rows, 1, "Large"), {.n_colonnes_repetees = 2});
    const lines txt_lines = text_lines();
    // Parts: columns 1-4, then 1, 2 with 5-6, then 1, 2 with 7-8.
    std::vector<std::string> headers;
    for (const auto& l : txt_lines)
        if (l.rfind("  k1 | k2", 0) == 0) headers.push_back(l);
    ASSERT_EQ(headers.size(), 3u);
    EXPECT_EQ(headers[1], "  k1 | k2 | colonne " + std::string(40, 'f') + " | colonne " + std::string(40, 'g'));
    const lines h = html_lines();
    std::vector<std::string> captions;
    for (const auto& l : h)
        if (l.find("<CAPTION>") != std::string::npos) captions.push_back(l);
    ASSERT_EQ(captions.size(), 3u);
    EXPECT_EQ(captions[0], "  <CAPTION> Large, Partie : 1 </CAPTION>");
    EXPECT_EQ(captions[2], "  <CAPTION> Large, Partie : 3 </CAPTION>");
}

// A repeated first column of accents and quotes, whose escaped form is six
// times as long, must cut the HTML form as it cuts the text form.
TEST_F(Tables, HtmlIsCutFromTheUnescapedTexts) {
    start();
    std::vector<std::vector<std::string>> rows(2);
    rows[0].push_back(std::string(latin1<"« Combinaison été » ">) + std::string(21, '\xE9'));
    rows[1].push_back(std::string(40, '"'));
    for (int j = 1; j <= 12; ++j) {
        rows[0].push_back("colonne " + std::string(7, static_cast<char>('a' + j)));
        rows[1].push_back(std::to_string(j));
    }
    const auto table = table_of(rows, 1, std::string(latin1<"Titre « été »">));
    UTL_02_ECRIRE_TABLEAU(table, {.n_colonnes_repetees = 1});
    int text_parts = 0;
    for (const auto& l : text_lines())
        if (l.find("colonne ") != std::string::npos) ++text_parts;
    int html_parts = 0;
    for (const auto& l : html_lines())
        if (l.find("<CAPTION>") != std::string::npos) ++html_parts;
    EXPECT_EQ(text_parts, 3);
    EXPECT_EQ(html_parts, text_parts);
}

TEST_F(Tables, HtmlHeaderCellsEscapingAndAnchors) {
    start();
    const std::string_view ete = latin1<"été">;  // a view first: see HtmlIsCutFromTheUnescapedTexts
    const auto t = table_of({{"a<b", std::string(ete)}, {"x", "y"}}, 5, "T & U");
    UTL_02_ECRIRE_TABLEAU_HTML(t);
    tableau_2d<int> kinds(2, 2, 0);
    kinds(1, 1) = ANCRE_CIBLE;
    kinds(2, 2) = ANCRE_LIEN;
    tableau_texte labels(2, 2);
    labels(1, 1) = "L1";
    labels(2, 2) = "L2";
    tableau_texte files(2, 2);
    files(2, 2) = "f.html";
    UTL_02_ECRIRE_TABLEAU_HTML(table_of({{"a", "b"}, {"c", "d"}}, 6),
                               {.tab_type_ancre = kinds, .tab_intit_ancre = labels, .opt_tab_nom_fic = files});
    UTL_02_ECRIRE_TABLEAU_HTML(table_of({{"a", "b"}, {"c", "d"}}, 0), {.tab_type_ancre = kinds, .tab_intit_ancre = labels});
    EXPECT_EQ(html_lines(), (lines{
                                "<br>",
                                "<center><TABLE class='table_donnees table_courte' BORDER=1>",
                                "  <CAPTION> T &#38; U </CAPTION>",
                                "<THEAD>",
                                "  <TR ALIGN=LEFT>",
                                "    <TH>a&#60;b</TH>",
                                "    <TH>&#233;t&#233;</TH>",
                                "  </TR>",
                                "</THEAD>",
                                "<TBODY>",
                                "  <TR ALIGN=LEFT>",
                                "    <TH>x</TH>",
                                "    <TD>y</TD>",
                                "  </TR>",
                                "</TBODY>",
                                "</TABLE></center>",
                                "<br>",
                                "<center><TABLE class='table_donnees table_courte' BORDER=1>",
                                "<TBODY>",
                                "  <TR ALIGN=LEFT>",
                                "    <TH id='L1'>a</TH>",
                                "    <TD>b</TD>",
                                "  </TR>",
                                "  <TR ALIGN=LEFT>",
                                "    <TH>c</TH>",
                                "    <TD><a href='f.html#L2'>d</a></TD>",
                                "  </TR>",
                                "</TBODY>",
                                "</TABLE></center>",
                                "<br>",
                                "<center><TABLE class='table_donnees table_courte' BORDER=0>",
                                "<TBODY>",
                                "  <TR ALIGN=LEFT>",
                                "    <TD id='L1'>a</TD>",
                                "    <TD>b</TD>",
                                "  </TR>",
                                "  <TR ALIGN=LEFT>",
                                "    <TD>c</TD>",
                                "    <TD><a href='#L2'>d</a></TD>",
                                "  </TR>",
                                "</TBODY>",
                                "</TABLE></center>",
                            }));
}

// Printing: up to 30 rows a table is kept on one page; a table with a header
// row repeats it on every page as its THEAD; one of 31 rows is no longer short.
TEST_F(Tables, HtmlPrintingHeaderAndShortTables) {
    struct print_case {
        int rows;
        int contour;
        bool short_table;
        bool header;
    };
    for (const print_case c : {print_case{30, 2, true, true}, print_case{31, 2, false, true},
                               print_case{31, 1, false, false}, print_case{1, 3, true, true}}) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, contour " + std::to_string(c.contour));
        reopen();
        start();
        std::vector<std::vector<std::string>> cells(static_cast<std::size_t>(c.rows), {"a", "b"});
        UTL_02_ECRIRE_TABLEAU_HTML(table_of(cells, c.contour));
        const lines h = html_lines();
        const std::string classes = c.short_table ? "table_donnees table_courte" : "table_donnees";
        ASSERT_GE(h.size(), 3u);
        EXPECT_EQ(h[1], "<center><TABLE class='" + classes + "' BORDER=1>");
        const auto count = [&](const std::string& line) { return std::count(h.begin(), h.end(), line); };
        EXPECT_EQ(count("<THEAD>"), c.header ? 1 : 0);
        EXPECT_EQ(count("</THEAD>"), c.header ? 1 : 0);
        // The body holds every other row; a header alone leaves no body.
        const int body_rows = c.rows - (c.header ? 1 : 0);
        EXPECT_EQ(count("<TBODY>"), body_rows > 0 ? 1 : 0);
        EXPECT_EQ(count("</TBODY>"), body_rows > 0 ? 1 : 0);
        if (c.header) {
            EXPECT_EQ(h[2], "<THEAD>");
        }
        EXPECT_EQ(count("  <TR ALIGN=LEFT>"), c.rows);
    }
}

TEST_F(Tables, MisshapenAnchorsSkipOnlyTheHtmlTable) {
    start();
    testing::internal::CaptureStdout();
    UTL_02_ECRIRE_TABLEAU(table_of({{"a", "b"}}, 1), {.tab_type_ancre = tableau_2d<int>(2, 2, 0)});
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " Le tableau d'ancre est mal dimensionne\n");
    EXPECT_EQ(text_lines(), (lines{"  a | b", "  -------", ""}));
    EXPECT_TRUE(html_lines().empty());
}

// Anchors stand only in the part that owns their column.
TEST(PartialAnchors, RepeatedColumnsCarryNoAnchor) {
    tableau_2d<int> kinds(1, 4, ANCRE_CIBLE);
    tableau_texte labels(1, 4);
    for (int j = 1; j <= 4; ++j) labels(1, j) = "L" + std::to_string(j);
    tableau_2d<int> kinds_part;
    tableau_texte labels_part;
    UTL_02_RECUPERER_TABLEAU_PARTIEL_ANCRE(2, 3, 1, 3, kinds, labels, kinds_part, labels_part);
    EXPECT_EQ(kinds_part(1, 1), ANCRE_AUCUNE);
    EXPECT_EQ(labels_part(1, 1), "");
    EXPECT_EQ(labels_part(1, 2), "L3");
    EXPECT_EQ(labels_part(1, 3), "L4");
    UTL_02_RECUPERER_TABLEAU_PARTIEL_ANCRE(1, 1, 1, 2, kinds, labels, kinds_part, labels_part);
    EXPECT_EQ(labels_part(1, 1), "L1");
    EXPECT_EQ(kinds_part(1, 2), ANCRE_CIBLE);
}

// A number that is not finite, converted for a table, is laid to the first
// table written after it; a new document starts clean.
TEST_F(Tables, NonFiniteNumberNamesItsTable) {
    start();
    tableau_texte cells;
    UTL_03_CONVERTIR_TABLEAU_DP_TXT(tableau_2d<double>(1, 2, 1.5), cells, std::string("(F10.2)"));
    UTL_02_ECRIRE_TABLEAU(table_of({{"a", "b"}}, 1, "Efforts"));
    EXPECT_FALSE(UTL_02_NOMBRE_NON_FINI());

    for (const double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        start();
        tableau_2d<double> values(1, 2, 2.0);
        values(1, 2) = bad;
        UTL_03_CONVERTIR_TABLEAU_DP_TXT(values, cells, std::string("(F10.2)"));
        UTL_02_ECRIRE_TABLEAU(table_of({{cells(1, 1), cells(1, 2)}}, 1, std::string(latin1<"  Poinçonnement  ">)));
        UTL_03_CONVERTIR_TABLEAU_DP_TXT(tableau_2d<double>(1, 1, std::nan("")), cells, std::string("(F10.2)"));
        UTL_02_ECRIRE_TABLEAU(table_of({{"x"}}, 1, "Glissement"));
        EXPECT_EQ(UTL_02_NOMBRE_NON_FINI(), std::optional<std::string>(std::string(latin1<"Poinçonnement">))) << bad;
    }

    // After the last table, or with no table at all, the document alone.
    start();
    UTL_03_CONVERTIR_TABLEAU_DP_TXT(tableau_2d<double>(1, 1, std::nan("")), cells, std::string("(E10.3)"));
    EXPECT_EQ(UTL_02_NOMBRE_NON_FINI(), std::optional<std::string>(""));
    start();
    EXPECT_FALSE(UTL_02_NOMBRE_NON_FINI());
}
