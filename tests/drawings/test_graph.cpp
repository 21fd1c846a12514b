// The graph of curves: ranges, steps, equal scales, palette, series and the
// whole drawing embedded in an HTML document.
#include <gtest/gtest.h>

#include "svg_check.h"
#include "text.h"
#include "utl_02_ecriture_resu.h"

using namespace kob;
using namespace kob::test_support;

namespace {

using Graph = svg_fixture;

// One curve through (x0, y0) and (x1, y1).
UTL_04_TABLE_POINTS two_points(double x0, double x1, double y0, double y1) {
    UTL_04_TABLE_POINTS t(2, 2);
    t(1, 1) = x0;
    t(2, 1) = x1;
    t(1, 2) = y0;
    t(2, 2) = y1;
    return t;
}

TEST_F(Graph, RangesStepsAndEqualScales) {
    struct cas {
        UTL_04_TABLE_POINTS points;
        bool egale;
        std::array<double, 2> x, y;
        double pas_x, pas_y;
        UTL_04_TAILLE taille;
    };
    const cas table[] = {
        {two_points(0, 10, 0, 100), false, {-1, 11}, {-10, 110}, 0.8, 10, {800, 400}},
        {two_points(0, 10, 0, 100), true, {-1, 11}, {-10, 110}, 0.8, 10, {40, 400}},
        // Spans 100 and 10 with equal scales (the margins add a fifth).
        {two_points(0, 100 / 1.2, 0, 10 / 1.2), true, {-100 / 12.0, 100 / 1.2 + 100 / 12.0}, {-10 / 12.0, 10 / 1.2 + 10 / 12.0}, 6.7, 1, {800, 80}},
        // y spans 0.5, 1500 and 3100: steps 1, 100 and 300.
        {two_points(1, 2, 0, 0.5 / 1.2), false, {0.8, 2.2}, {-0.5 / 12, 0.5 / 1.2 + 0.5 / 12}, 0.1, 1, {800, 400}},
        {two_points(1, 2, 0, 1250), false, {0.8, 2.2}, {-125, 1375}, 0.1, 100, {800, 400}},
        {two_points(1, 2, 0, 3100 / 1.2), false, {0.8, 2.2}, {-3100 / 12.0, 3100 / 1.2 + 3100 / 12.0}, 0.1, 300, {800, 400}},
    };
    for (const auto& c : table) {
        UTL_04_PREPARATION_GRAPHE g;
        double coefficient = -1;
        UTL_04_PREPARATION_GRAPHE_SVG(c.points, g, c.egale, &coefficient);
        EXPECT_NEAR(g.x_min_max[0], c.x[0], 1e-9);
        EXPECT_NEAR(g.x_min_max[1], c.x[1], 1e-9);
        EXPECT_NEAR(g.y_min_max[0], c.y[0], 1e-9);
        EXPECT_NEAR(g.y_min_max[1], c.y[1], 1e-9);
        EXPECT_NEAR(g.pas_x, c.pas_x, 1e-12);
        EXPECT_EQ(g.pas_y, c.pas_y);
        // Sizes are truncated products: one pixel of rounding allowed.
        EXPECT_NEAR(g.taille[0], c.taille[0], 1);
        EXPECT_NEAR(g.taille[1], c.taille[1], 1);
        EXPECT_EQ(coefficient < 0, !c.egale) << "coefficient only with equal scales";
        EXPECT_EQ(g.format_x, "(F8.1)");
        EXPECT_EQ(g.format_y, "(G10.3)");
    }
    // The flag given last is remembered: 100 x 80 spans give 500 x 400.
    UTL_04_PREPARATION_GRAPHE g;
    UTL_04_PREPARATION_GRAPHE_SVG(two_points(0, 100 / 1.2, 0, 80 / 1.2), g, true);
    UTL_04_PREPARATION_GRAPHE_SVG(two_points(0, 100 / 1.2, 0, 80 / 1.2), g);
    EXPECT_NEAR(g.taille[0], 500, 1);
    EXPECT_NEAR(g.taille[1], 400, 1);
}

TEST_F(Graph, PaletteRepeatsEveryTwentyFourCurves) {
    const auto c = UTL_04_COULEURS_GRAPHE_SVG(49);
    ASSERT_EQ(c.size(), 49u);
    EXPECT_EQ(c[0], (UTL_04_COULEUR{0, 204, 255}));
    EXPECT_EQ(c[23], (UTL_04_COULEUR{0, 255, 0}));
    EXPECT_EQ(c[24], c[0]);
    EXPECT_EQ(c[47], c[23]);
    EXPECT_EQ(c[48], c[0]);
}

TEST_F(Graph, SeriesWithoutNamesKeepsTheLegendTexts) {
    frame(0, 8, 0, 4);
    UTL_04_TABLE_POINTS t(3, 3, 1.0);
    const std::vector<std::string> noms{"un", "deux"};
    UTL_04_CREER_SERIE_SVG(t, {.noms_legende = &noms, .couleurs_trait = nullptr, .couleur_remplissage = {}, .largeur = {}});
    UTL_04_TABLE_POINTS quatre(2, 5, 1.0);
    UTL_04_CREER_SERIE_SVG(quatre);
    EXPECT_EQ(UTL_04_ETAT().GLB_NB_LEGENDE, 4);
    EXPECT_EQ(rtrim(UTL_04_ETAT().GLB_TAB_LEGENDE[0]), "un");
    EXPECT_EQ(rtrim(UTL_04_ETAT().GLB_TAB_LEGENDE[1]), "deux");
    const auto out = lines();
    // Two curves of three points, then four of two: one path each.
    std::size_t paths = 0;
    for (const auto& l : out) paths += l.rfind("  <path", 0) == 0;
    EXPECT_EQ(paths, 6u);
}

TEST_F(Graph, WholeGraphEmbeddedInTheHtmlDocument) {
    const int unite_html = 4322;
    ASSERT_TRUE(units::open_write(unite_html, dir.file("doc.html")));
    UTL_02_INITIALISER({.unite_html = unite_html, .ecriture_txt = false});
    tableau_2d<double> donnees(2, 3);
    for (int k = 1; k <= 3; ++k) {
        donnees(1, k) = 0;
        donnees(2, k) = 1250.0 / k;
    }
    UTL_04_ECRIRE_GRAPHIQUE_SVG(" Courbe ", " svg/ ", unite_test, {0, 10}, donnees, {"a", "b", "c<d"});
    units::close(unite_html);
    const auto html = read_file(dir.file("doc.html"));
    EXPECT_NE(html.find("<object data = 'svg/Courbe.svg'"), std::string::npos) << html;
    EXPECT_NE(html.find(" width  = ' 820'"), std::string::npos);
    EXPECT_NE(html.find(" height = ' 510' >"), std::string::npos);

    const auto out = lines();
    std::string all;
    for (const auto& l : out) all += l + "\n";
    EXPECT_NE(all.find("height='490'"), std::string::npos) << "legend band of 3 x 30";
    // Labels: y step 100 in general notation, 1000 and above in exponent form.
    EXPECT_NE(all.find("> 100.</text>"), std::string::npos);
    EXPECT_NE(all.find("> 0.100E+04</text>"), std::string::npos);
    EXPECT_NE(all.find("> c&#60;d</text>"), std::string::npos);
    EXPECT_EQ(out.back(), "</svg>");
    EXPECT_EQ(xml_problems(path()), "");
}

// Limits broken by the caller: an empty table, all values zero, more than 30
// curves. The file is still a finite, well-formed drawing.
TEST_F(Graph, BrokenLimitsStillGiveAValidDrawing) {
    UTL_04_TAILLE inclusion{};
    UTL_04_EDITER_GRAPHIQUE_SVG(UTL_04_TABLE_POINTS(), {}, unite_test, inclusion, std::nullopt, true);
    (void)take_valid_lines();
    UTL_04_TABLE_POINTS zeros(3, 1 + 40, 0.0);
    UTL_04_EDITER_GRAPHIQUE_SVG(zeros, std::vector<std::string>(40, "n"), unite_test, inclusion, std::nullopt, false);
    EXPECT_EQ(UTL_04_ETAT().GLB_NB_LEGENDE, UTL_04_NB_MAX_LEGENDE);
    const auto out = lines();
    std::string all;
    for (const auto& l : out) all += l + "\n";
    EXPECT_TRUE(all_numbers_finite(all));
    EXPECT_EQ(xml_problems(path()), "");
}

}  // namespace
