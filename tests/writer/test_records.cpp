#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "text.h"
#include "utl_01_types.h"
#include "utl_03_convertion_resu.h"

using namespace kob;

namespace {

tableau_texte texts(const std::vector<std::vector<std::string>>& rows) {
    tableau_texte t(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows[0].size()));
    for (int i = 1; i <= t.rows(); ++i)
        for (int j = 1; j <= t.cols(); ++j) t(i, j) = rows[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
    return t;
}

UTL_01_TYPE_TABLEAU record(const std::vector<std::vector<std::string>>& rows, std::string titre = "", int contour = 0) {
    UTL_01_TYPE_TABLEAU t;
    UTL_01_SET_TABLEAU(t, {.tableau = texts(rows), .titre = std::move(titre), .contour = contour});
    return t;
}

// Console input holding one line, for the operations that wait for the user.
class console_answer {
public:
    console_answer() : previous_(std::cin.rdbuf(input_.rdbuf())) {}
    ~console_answer() { std::cin.rdbuf(previous_); }

private:
    std::istringstream input_{"\n"};
    std::streambuf* previous_;
};

}  // namespace

TEST(TableRecord, StoreAndRead) {
    UTL_01_TYPE_TABLEAU t;
    std::array<int, 2> dim{9, 9};
    std::string titre = "x";
    int contour = 9;
    UTL_01_GET_TABLEAU(t, nullptr, &titre, &contour, &dim);
    EXPECT_EQ(dim, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(titre, "");
    EXPECT_EQ(contour, 0);

    // Cells give the dimensions, whatever dimensions come with them.
    UTL_01_SET_TABLEAU(t, {.tableau = tableau_texte(3, 2, std::string(100, 'c')), .titre = std::string(200, 't'),
                           .dim = std::array<int, 2>{1, 6}});
    UTL_01_GET_TABLEAU(t, nullptr, &titre, nullptr, &dim);
    EXPECT_EQ(dim, (std::array<int, 2>{3, 2}));
    EXPECT_EQ(titre.size(), 130u);
    tableau_texte cells(3, 2);
    UTL_01_GET_TABLEAU(t, &cells);
    EXPECT_EQ(cells(3, 2), std::string(80, 'c'));

    // Dimensions alone leave the cells; a 0-by-4 array is a table of no rows.
    UTL_01_SET_TABLEAU(t, {.dim = std::array<int, 2>{2, 2}});
    EXPECT_EQ(t.TABLEAU.rows(), 3);
    UTL_01_SET_TABLEAU(t, {.tableau = tableau_texte(0, 4)});
    EXPECT_EQ(t.DIM_TABLEAU, (std::array<int, 2>{0, 4}));

    // A copy is independent of its source.
    UTL_01_TYPE_TABLEAU source = record({{"a", "b"}}, "T", 2);
    UTL_01_TYPE_TABLEAU copy;
    UTL_01_RECOPIER_TABLEAU(source, copy);
    UTL_01_SET_TABLEAU(source, {.tableau = texts({{"z"}})});
    EXPECT_EQ(copy.TABLEAU, texts({{"a", "b"}}));
    EXPECT_EQ(copy.TITRE_TABLEAU, "T");
    EXPECT_EQ(copy.CONTOUR_TABLEAU, 2);
}

TEST(ContentsRecord, EmptyingAndStoring) {
    UTL_01_TYPE_SOMMAIRE s;
    UTL_01_INI_SOMMAIRE(s);
    int taille = 0;
    int profondeur = 0;
    bool initialise = false;
    tableau_2d<int> hierarchy(1, 1, 5);
    std::vector<std::string> labels(1, "x");
    UTL_01_GET_SOMMAIRE(s, {.taille = &taille, .hierarchie = &hierarchy, .libelles = &labels, .profondeur = &profondeur,
                            .initialise = &initialise});
    EXPECT_EQ(taille, 1);
    EXPECT_EQ(profondeur, 1);
    EXPECT_EQ(hierarchy(1, 1), 0);
    EXPECT_EQ(labels[0], "");
    EXPECT_TRUE(initialise);

    UTL_01_SET_SOMMAIRE(s, {.taille = 3,
                            .hierarchie = tableau_2d<int>(2, 3, -1),
                            .libelles = std::vector<std::string>{"a", "b", std::string(140, 'c')},
                            .profondeur = 2});
    EXPECT_EQ(s.TAB_NUMERO_SOMMAIRE.rows(), 0);  // released, not given again
    EXPECT_EQ(s.TAB_LIB_SOMMAIRE[2].size(), 130u);
}

TEST(Conversions, IntegersAndRealsIntoCells) {
    tableau_2d<int> ints(1, 3);
    ints(1, 1) = 7;
    ints(1, 2) = -12345;
    ints(1, 3) = 1234567;
    tableau_texte out(5, 5, "old");
    UTL_03_CONVERTIR_TABLEAU_I_TXT(ints, out, 6);
    // A number wider than the column widens its cell, never asterisks.
    EXPECT_EQ(out, texts({{"     7", "-12345", "1234567"}}));
    UTL_03_CONVERTIR_TABLEAU_I_TXT(ints, out);
    EXPECT_EQ(out(1, 1), "         7");
    UTL_03_CONVERTIR_TABLEAU_I_TXT(tableau_2d<int>(0, 3), out);
    EXPECT_EQ(out.rows(), 0);
    EXPECT_EQ(out.cols(), 3);

    const struct {
        double value;
        std::optional<std::string> format;
        std::optional<int> code;
        std::string expected;
    } cases[] = {
        {3.14159, "(F10.2)", {}, "      3.14"},
        {-0.5, "(F8.2)", {}, "   -0.50"},
        {12345678.9, "(F8.2)", {}, "********"},
        {0.123456, "(f10.6)", {}, "  0.123456"},
        {1234.5, {}, {}, " 0.123E+04"},
        {0.0, {}, {}, " 0.000E+00"},
        {2.5, {}, 3, "    2.50"},
        {2.5, {}, 7, " 0.250E+01"},
        {2.5, "(F6.1)  ", 3, "   2.5"},
    };
    for (const auto& c : cases) {
        tableau_2d<double> reals(1, 1, c.value);
        UTL_03_CONVERTIR_TABLEAU_DP_TXT(reals, out, c.format, c.code);
        EXPECT_EQ(out(1, 1), c.expected) << c.value;
    }
}

TEST(Conversions, InvalidFormatStopsTheProgram) {
    EXPECT_EXIT(
        {
            tableau_texte out;
            UTL_03_CONVERTIR_TABLEAU_DP_TXT(tableau_2d<double>(1, 1, 1.0), out, "(X10.2)");
        },
        ::testing::ExitedWithCode(1), "");
}

TEST(Joins, SideBySideAndBelow) {
    UTL_01_TYPE_TABLEAU out;
    UTL_03_FUSION_LATERALE_TAB(record({{"1"}, {"2"}, {"3"}}, "Efforts   ", 1),
                               record({{"a", "b", "c", "d"}, {"e", "f", "g", "h"}, {"i", "j", "k", "l"}}, "ELU", 0),
                               out);
    EXPECT_EQ(out.DIM_TABLEAU, (std::array<int, 2>{3, 5}));
    EXPECT_EQ(out.TABLEAU(2, 1), "2");
    EXPECT_EQ(out.TABLEAU(2, 5), "h");
    EXPECT_EQ(out.TITRE_TABLEAU, "EffortsELU");
    EXPECT_EQ(out.CONTOUR_TABLEAU, 1);

    UTL_03_FUSION_HORIZONTALE_TAB(record({{"h1", "h2"}}), record({{"a", "b"}, {"c", "d"}}, "", 1), out, 2);
    EXPECT_EQ(out.TABLEAU, texts({{"h1", "h2"}, {"a", "b"}, {"c", "d"}}));
    EXPECT_EQ(out.CONTOUR_TABLEAU, 2);
    EXPECT_EQ(out.TITRE_TABLEAU, "");

    // An empty table under a 2-by-3 table; the output may be an input.
    UTL_01_TYPE_TABLEAU body = record({{"a", "b", "c"}, {"d", "e", "f"}});
    UTL_03_FUSION_HORIZONTALE_TAB(body, UTL_01_TYPE_TABLEAU{}, body);
    EXPECT_EQ(body.TABLEAU, texts({{"a", "b", "c"}, {"d", "e", "f"}}));
    // A second table shorter than the first gives blank cells, not a read past it.
    UTL_03_FUSION_LATERALE_TAB(record({{"1"}, {"2"}}), record({{"x"}}), out);
    EXPECT_EQ(out.TABLEAU, texts({{"1", "x"}, {"2", ""}}));
}

TEST(Joins, ListOfTablesAndBreaks) {
    console_answer answer;
    UTL_01_TYPE_TABLEAU out;
    UTL_03_FUSION_MULTIPLE({record({{"a"}}, "A", 1), record({{"b"}}, "B", 3), record({{"c"}}, "C")}, 2, out);
    EXPECT_EQ(out.TABLEAU, texts({{"a", "b", "c"}}));
    EXPECT_EQ(out.TITRE_TABLEAU, "ABC");
    EXPECT_EQ(out.CONTOUR_TABLEAU, 3);
    UTL_03_FUSION_MULTIPLE({record({{"a"}})}, 1, out, std::nullopt, "Seul  ");
    EXPECT_EQ(out.DIM_TABLEAU, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(out.TITRE_TABLEAU, "Seul");

    testing::internal::CaptureStdout();
    UTL_03_FUSION_MULTIPLE({record({{"a"}}), record({{"b"}})}, 3, out);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Erreur : Dimen doit necessairement valoir 1 ou 2\n");
    EXPECT_EQ(out.DIM_TABLEAU, (std::array<int, 2>{0, 0}));

    const auto five = record({{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}, {"5", "e"}}, "T", 1);
    UTL_03_INSERER_SAUTS(five, {2, 3}, 1, out);
    EXPECT_EQ(out.TABLEAU, texts({{"1", "a"}, {"2", "b"}, {"", ""}, {"3", "c"}, {"4", "d"}, {"5", "e"}}));
    UTL_03_INSERER_SAUTS(five, {5}, 1, out);
    EXPECT_EQ(out.DIM_TABLEAU, (std::array<int, 2>{5, 2}));
    UTL_03_INSERER_SAUTS(five, {1, 1, 1, 1, 1}, 1, out, 4);
    EXPECT_EQ(out.DIM_TABLEAU, (std::array<int, 2>{9, 2}));
    EXPECT_EQ(out.CONTOUR_TABLEAU, 4);
    UTL_03_INSERER_SAUTS(five, {1, 1}, 2, out);
    EXPECT_EQ(out.TABLEAU(5, 3), "e");

    const struct {
        std::vector<int> blocks;
        const char* message;
    } misuses[] = {
        {{2, 2}, "Erreur : Cumul des lignes (ou colonnes) de chaque blocs necessairement egal au nombre de lignes "
                 "(ou colonnes) du tableau d'entree.\n"},
        {{1, 1, 1, 1, 1, 0}, "Erreur : Nombre de blocs necessairement inferieur au nombre de lignes (ou colonnes)\n"},
    };
    for (const auto& m : misuses) {
        console_answer again;
        testing::internal::CaptureStdout();
        UTL_03_INSERER_SAUTS(five, m.blocks, 1, out);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), m.message);
        EXPECT_EQ(out.DIM_TABLEAU, (std::array<int, 2>{0, 0}));
    }
}

TEST(MergedCells, GroupsAndNeighbours) {
    tableau_2d<int> groups;
    UTL_03_CREATION_TAB_INTEGER_POUR_FUSION(texts({{"A", "", "B"}, {"", "", "C"}}), groups);
    EXPECT_EQ(groups(1, 1), 1);
    EXPECT_EQ(groups(1, 2), 1);
    EXPECT_EQ(groups(1, 3), 2);
    EXPECT_EQ(groups(2, 1), 1);
    EXPECT_EQ(groups(2, 2), 1);
    EXPECT_EQ(groups(2, 3), 3);
    bool right = false;
    bool below = false;
    UTL_03_RECHERCHE_FUSION(groups, {1, 1}, &right, &below);
    EXPECT_TRUE(right && below);
    UTL_03_RECHERCHE_FUSION(groups, {1, 3}, &right, &below);
    EXPECT_FALSE(right || below);
    UTL_03_RECHERCHE_FUSION(groups, {7, 7}, &right, &below);
    EXPECT_FALSE(right || below);
}
