// The SVG writer: set-up and transforms, header, grid and axes, line, text,
// path, arrows, arcs, legend, shapes and groups.
#include <gtest/gtest.h>

#include "svg_check.h"
#include "text.h"

using namespace kob;
using namespace kob::test_support;

namespace {

using SvgWriter = svg_fixture;

// One user point through a line element: the pixel coordinates written.
TEST_F(SvgWriter, TransformsMapTheUserRangeOntoThePicture) {
    struct cas {
        double x, y;
        double px, py;
    };
    const cas table[] = {{-1, -1, 0, 400}, {7, 3, 800, 0}, {0, 0, 100, 300}, {3, 1, 400, 200}};
    frame(-1, 7, -1, 3);
    for (const auto& c : table) UTL_04_CREER_LIGNE_SVG({c.x, c.y}, {c.x, c.y});
    UTL_04_ECRIRE_TEXTE_SVG("d", {0, 0}, {1, -0.5});
    const auto out = lines();
    ASSERT_EQ(out.size(), std::size(table) + 1);
    for (std::size_t i = 0; i < std::size(table); ++i) {
        EXPECT_DOUBLE_EQ(std::stod(attribute(out[i], "x1")), table[i].px) << out[i];
        EXPECT_DOUBLE_EQ(std::stod(attribute(out[i], "y1")), table[i].py) << out[i];
    }
    // Lengths: 1 along x is 100 pixels, -0.5 along y is -50 (no sign change).
    EXPECT_EQ(attribute(out.back(), "dx"), "100.000");
    EXPECT_EQ(attribute(out.back(), "dy"), "-50.000");
}

TEST_F(SvgWriter, HeaderOfAnEightHundredByFourHundredDrawing) {
    frame(0, 8, 0, 4);
    UTL_04_ENTETE_SVG();
    UTL_04_FINALISER_SVG();
    const auto out = lines();
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0], pad("<?xml version='1.0' standalone='no'?>", 54) +
                          pad("<!DOCTYPE svg PUBLIC '-//W3C//DTD SVG 1.1//EN'", 54));
    EXPECT_EQ(out[1], pad("'http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd'>", 54) +
                          pad("<svg preserveAspectRatio='xMidYMid meet'", 54));
    EXPECT_EQ(out[2], pad("xmlns='http://www.w3.org/2000/svg'", 54) + pad("xmlns:xlink='http://www.w3.org/1999/xlink'", 54));
    EXPECT_EQ(out[3], pad("version='1.1'>", 54) + "<rect x='0' y='0' width='800' height='400' style='fill:rgb(");
    // Nothing drawn: the closing tag continues the header's last line.
    EXPECT_EQ(out[4], "255,255,255);stroke:black;' /></svg>");
    EXPECT_EQ(xml_problems(path()), "");
}

TEST_F(SvgWriter, OptionsPersistButFormatsAndLegendHeightAreSetEachTime) {
    UTL_04_INITIALISE_SVG({800, 400}, {0, 8}, {0, 4},
                          {.pas_x = 2.0, .grille = true, .format_x = "(F8.3)_and_more_than_twenty"});
    EXPECT_EQ(UTL_04_ETAT().GLB_FORMAT_X, "(F8.3)_and_more_than");
    EXPECT_EQ(rtrim(UTL_04_ETAT().GLB_FORMAT_Y), "(F8.1)");
    UTL_04_INITIALISE_SVG({800, 400}, {0, 8}, {0, 4}, {.legende = false});
    const auto& s = UTL_04_ETAT();
    EXPECT_TRUE(s.GLB_GRILLE);
    EXPECT_EQ(s.GLB_PAS_X, 2.0);
    EXPECT_EQ(rtrim(s.GLB_FORMAT_X), "(F8.1)");
    EXPECT_FALSE(s.GLB_LEGENDE);
    EXPECT_EQ(s.GLB_HAUTEUR_LEGENDE, 50);
    UTL_04_INITIALISER_FICHIER_DESSIN();
    EXPECT_EQ(s.GLB_UNITE_SVG, unite_test);
    // The band is added below the drawing although no legend is drawn.
    UTL_04_ENTETE_SVG(UTL_04_COULEUR{10, 20, 30});
    UTL_04_FINALISER_SVG();
    const auto out = lines();
    EXPECT_NE(out[3].find("width='800' height='450'"), std::string::npos);
    EXPECT_EQ(out[4].rfind(" 10, 20, 30);", 0), 0u);
}

// Grid lines grow from +-step whatever the range, none at 0.
TEST_F(SvgWriter, GridLinesFromTheOriginOutwards) {
    struct cas {
        double x0, x1;
        std::vector<double> verticals;
    };
    const cas table[] = {{-1, 7, {1, 2, 3, 4, 5, 6, 7, -1}}, {2, 7, {1, 2, 3, 4, 5, 6, 7}}};
    for (const auto& c : table) {
        UTL_04_INITIALISE_SVG({800, 400}, {c.x0, c.x1}, {0.5, 1.5}, {.pas_x = 1.0, .pas_y = 10.0});
        UTL_04_AFFICHER_GRILLE_SVG();
        const auto out = take_lines();
        ASSERT_EQ(out.size(), c.verticals.size()) << "from " << c.x0;
        const double scale = 800 / (c.x1 - c.x0);
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_NEAR(std::stod(attribute(out[i], "x1")), scale * (c.verticals[i] - c.x0), 1e-3) << out[i];
            EXPECT_NE(out[i].find("rgb(180,180,180);stroke-width: 0.500"), std::string::npos);
        }
    }
}

TEST_F(SvgWriter, AxisTicksStopShortOfTheLastTenth) {
    frame(-1, 7, -1, 3);
    UTL_04_AFFICHER_AXEX_SVG();
    auto out = take_lines();
    // The axis, then a tick and a label for 1 ... 6, none on the negative side.
    ASSERT_EQ(out.size(), 1u + 2 * 6);
    EXPECT_EQ(attribute(out[0], "y1"), "300.000");
    for (int i = 1; i <= 6; ++i) {
        const std::string& label = out[2 * i];
        EXPECT_NE(label.find("> " + std::to_string(i) + ".0</text>"), std::string::npos) << label;
        EXPECT_EQ(attribute(label, "dx"), "8.000");  // 1 % of the width
    }
    UTL_04_AFFICHER_AXEY_SVG();
    out = take_lines();
    // y from -1 to 3: ticks at 1 and 2 (3 is not below 2.7), none below 0.
    ASSERT_EQ(out.size(), 1u + 2 * 2);
    EXPECT_NE(out[2].find("> 1.0</text>"), std::string::npos);
    EXPECT_EQ(attribute(out[2], "dy"), "-4.000");
}

TEST_F(SvgWriter, LineWrittenInOnePiece) {
    frame(0, 8, 0, 4);
    UTL_04_CREER_LIGNE_SVG({0, 0}, {8, 3}, {.couleur = UTL_04_COULEUR{50, 50, 50}, .largeur = 1.5, .absolu = {}});
    UTL_04_CREER_LIGNE_SVG({0, 0}, {8, 3}, {.couleur = UTL_04_COULEUR{50, 50, 50}, .largeur = 1.5, .absolu = true});
    UTL_04_CREER_LIGNE_SVG({0, 0}, {1e6, 0}, {.couleur = {}, .largeur = 100.0, .absolu = true});
    const auto out = lines();
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0],
              "  <line x1='0.000' y1='400.000' x2='800.000' y2='100.000' style='stroke:rgb( 50, 50, 50);stroke-width: "
              "1.500' />");
    EXPECT_EQ(out[1],
              "  <line x1='0.000' y1='0.000' x2='8.000' y2='3.000' style='stroke:rgb( 50, 50, 50);stroke-width: "
              "1.500' />");
    // Out of the fields: the coordinate and the width are written whole.
    EXPECT_EQ(attribute(out[2], "x2"), "1000000.000");
    EXPECT_NE(out[2].find("stroke-width:100.000' />"), std::string::npos);
}

// Every number of an element, too wide for its field, is written whole: a
// field of asterisks would be an attribute the browser drops.
TEST_F(SvgWriter, NumbersTooWideForTheirFieldsAreWrittenWhole) {
    frame(0, 8, 0, 4);
    UTL_04_CREER_CHEMIN_SVG({{0, 0}, {1, 1}}, {.couleur_trait = UTL_04_COULEUR{1000, 0, 0},
                                               .couleur_remplissage = UTL_04_COULEUR{0, -100, 0},
                                               .largeur = 1234.5, .pointille = 5000, .opacite = 250.0,
                                               .opacite_remplissage = -12.5});
    UTL_04_CREER_LIGNE_SVG({0, 0}, {1, 1}, {.couleur = {}, .largeur = -123.0, .absolu = {}});
    const auto out = take_lines();
    std::string all;
    for (const auto& l : out) all += l + "\n";
    EXPECT_EQ(all.find('*'), std::string::npos) << all;
    for (const char* piece : {"rgb(1000,  0,  0)", "rgb(  0,-100,  0)", "stroke-width=\"1234.500\"",
                              "stroke-dasharray=\"5000,15\"", "stroke-opacity=\"250.00\"",
                              "fill-opacity=\"-12.50\"", "stroke-width:-123.000"})
        EXPECT_NE(all.find(piece), std::string::npos) << piece << "\n" << all;

    // A tick label wider than the axis format (F8.1) too.
    UTL_04_INITIALISE_SVG({800, 400}, {0, 2e7}, {0, 4}, {.pas_x = 5e6});
    UTL_04_AFFICHER_AXEX_SVG();
    const auto axis = take_lines();
    ASSERT_EQ(axis.size(), 1u + 2 * 3);
    EXPECT_NE(axis[2].find("> 5000000.0</text>"), std::string::npos) << axis[2];
    for (const auto& l : axis) EXPECT_EQ(l.find('*'), std::string::npos) << l;
}

TEST_F(SvgWriter, TextIsEscapedAndCut) {
    frame(0, 8, 0, 4);
    UTL_04_ECRIRE_TEXTE_SVG("abc", {4, 2}, {0.1, 0});
    UTL_04_ECRIRE_TEXTE_SVG("  l'eau <q> & \"x\"  ", {4, 2}, {0, 0});
    UTL_04_ECRIRE_TEXTE_SVG("", {4, 2}, {0, 0});
    UTL_04_ECRIRE_TEXTE_SVG(std::string(499, 'a') + "bc", {4, 2}, {0, 0});
    UTL_04_ECRIRE_TEXTE_SVG(std::string("Probl\xe8me\x01\xbf"), {1, 1}, {0, 0}, true, UTL_04_COULEUR{255, 0, 0});
    const auto out = lines();
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0], "  <text x='400.000' y='200.000' dx='10.000' dy='0.000'   stroke=\"rgb(  0,  0,  0)\"> abc</text>");
    EXPECT_NE(out[1].find("> l&#39;eau &#60;q&#62; &#38; &#34;x&#34;</text>"), std::string::npos) << out[1];
    EXPECT_NE(out[2].find("\"> </text>"), std::string::npos);
    EXPECT_NE(out[3].find(std::string(499, 'a') + "b</text>"), std::string::npos);
    EXPECT_EQ(out[4].rfind("  <text x='1.000' y='1.000' dx='0.000' dy='0.000'   stroke=\"rgb(255,  0,  0)\"> Probl", 0), 0u);
    EXPECT_EQ(out[4].find('\x01'), std::string::npos);
    for (const char c : out[4]) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << out[4];
}

TEST_F(SvgWriter, TypographicBytesBecomeTheirCharacters) {
    frame(0, 8, 0, 4);
    // Single-byte forms of the loader: right quote, en dash, euro sign, degree.
    UTL_04_ECRIRE_TEXTE_SVG(std::string("l\x92" "eau \x96" " 5 \x80" " 20\xb0"), {4, 2}, {0, 0});
    const auto out = lines();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NE(out[0].find("> l&#8217;eau &#8211; 5 &#8364; 20&#176;</text>"), std::string::npos) << out[0];
}

TEST_F(SvgWriter, PathClosedWhenFilled) {
    frame(0, 8, 0, 4);
    const UTL_04_TAB_XY trois{{0, 0}, {4, 2}, {8, 4}};
    UTL_04_CREER_CHEMIN_SVG(trois, {.couleur_trait = {}, .couleur_remplissage = UTL_04_COULEUR{255, 0, 0},
                                    .largeur = {}, .pointille = {}, .opacite = {}});
    auto out = take_lines();
    const std::vector<std::string> ferme{
        "  <path d=\"M0.000 400.000", "  L400.000 200.000", "  L800.000 0.000", "  Z\"",
        "   fill=\"rgb(255,  0,  0)\"   stroke=\"rgb(  0,  0,  0)\"  stroke-width=\" 2.000\" />"};
    EXPECT_EQ(out, ferme);
    UTL_04_CREER_CHEMIN_SVG(trois, {.couleur_trait = UTL_04_COULEUR{1, 2, 3}, .couleur_remplissage = {},
                                    .largeur = 0.5, .pointille = 5, .opacite = 0.55});
    out = take_lines();
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[3], "  \"");
    EXPECT_EQ(out[4],
              "  fill=\"none\"  stroke=\"rgb(  1,  2,  3)\"  stroke-dasharray=\"  5,15\" stroke-opacity=\" 0.55\"   "
              "stroke-width=\" 0.500\" />");
    UTL_04_CREER_CHEMIN_SVG({{4, 2}});
    UTL_04_CREER_CHEMIN_SVG({});
    out = take_lines();
    EXPECT_EQ(out, (std::vector<std::string>{"  <path d=\"M400.000 200.000", "  \"",
                                             "  fill=\"none\"  stroke=\"rgb(  0,  0,  0)\"  stroke-width=\" 2.000\" />"}));
}

// The M and L points of every path written, in pixels.
std::vector<std::vector<std::array<double, 2>>> path_points(const std::vector<std::string>& out) {
    std::vector<std::vector<std::array<double, 2>>> paths;
    for (const auto& line : out) {
        const auto at = line.find_first_of("ML");
        if (line.rfind("  <path d=\"M", 0) == 0) paths.emplace_back();
        else if (line.rfind("  L", 0) != 0) continue;
        const auto n = numbers_of(line.substr(at));
        paths.back().push_back({n[0], n[1]});
    }
    return paths;
}

TEST_F(SvgWriter, ArrowHeadPointsAlongItsAngle) {
    frame(0, 8, 0, 4);
    const UTL_04_COULEUR rouge{255, 0, 0};
    UTL_04_ECRIRE_FLECHE_SVG({4, 2}, rouge, rouge, 0);
    UTL_04_ECRIRE_FLECHE_SVG({4, 2}, rouge, rouge, 90);
    UTL_04_ECRIRE_FLECHE_SVG({4, 2}, rouge, rouge, 0, {.largeur = {}, .echelle = 0.5, .longueur = 1.0});
    const auto paths = path_points(lines());
    ASSERT_EQ(paths.size(), 4u);
    const std::vector<std::array<double, 2>> bas{{400, 200}, {410, 190}, {400, 190}, {390, 190}};
    const std::vector<std::array<double, 2>> droite{{400, 200}, {390, 190}, {390, 200}, {390, 210}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(paths[0][i][0], bas[i][0], 1e-3);
        EXPECT_NEAR(paths[0][i][1], bas[i][1], 1e-3);
        EXPECT_NEAR(paths[1][i][0], droite[i][0], 1e-3);
        EXPECT_NEAR(paths[1][i][1], droite[i][1], 1e-3);
    }
    // Scale 0.5: head 0.05 long, shaft of 0.5 behind its base.
    ASSERT_EQ(paths[3].size(), 2u);
    EXPECT_NEAR(paths[3][0][1], 195.0, 1e-3);
    EXPECT_NEAR(paths[3][1][1], 145.0, 1e-3);
}

TEST_F(SvgWriter, ArcWithItsStartArrow) {
    frame(0, 8, 0, 4);
    UTL_04_ECRIRE_ARC_SVG({4, 2}, 180,
                          {.couleur = UTL_04_COULEUR{255, 0, 0}, .largeur = 3.0, .echelle = 0.7, .fleche_debut = true,
                           .fleche_fin = {}});
    auto out = take_lines();
    ASSERT_EQ(out.size(), 4u + 6u);
    EXPECT_EQ(out[0], "  <path d=\"M330.00, 200.00");
    EXPECT_EQ(out[1], "  Q330.00, 130.00");
    EXPECT_EQ(out[2], "400.00, 130.00");
    EXPECT_EQ(out[3], "  \" fill=\"none\"  stroke=\"rgb(255,  0,  0)\"  stroke-width=\" 3.000\" />");
    const auto head = path_points(std::vector<std::string>(out.begin() + 4, out.end()));
    ASSERT_EQ(head.size(), 1u);
    EXPECT_NEAR(head[0][0][0], 330, 1e-3);
    EXPECT_NEAR(head[0][0][1], 200, 1e-3);
    EXPECT_NEAR(head[0][2][1], 193, 1e-3);  // base above the tip: pointing down
    EXPECT_NE(out[9].find("stroke-width=\" 3.000\""), std::string::npos);
    // Without scale the radius stays 0.7; without width it is 2.0 again.
    UTL_04_ECRIRE_ARC_SVG({4, 2}, 180, {.couleur = {}, .largeur = {}, .echelle = {}, .fleche_debut = {}, .fleche_fin = true});
    out = take_lines();
    EXPECT_EQ(out[0], "  <path d=\"M330.00, 200.00");
    EXPECT_NE(out[3].find("stroke-width=\" 2.000\""), std::string::npos);
    const auto end_head = path_points(std::vector<std::string>(out.begin() + 4, out.end()));
    ASSERT_EQ(end_head.size(), 1u);
    EXPECT_NEAR(end_head[0][0][0], 400, 1e-3);  // end arrow at P3
}

TEST_F(SvgWriter, LegendBandBelowTheDrawing) {
    struct cas {
        int hauteur, n;
        std::vector<double> ys;
    };
    const cas table[] = {{50, 3, {420, 430, 440}}, {50, 0, {}}, {3, 2, {400, 400}}};
    for (const auto& c : table) {
        UTL_04_INITIALISE_SVG({800, 400}, {0, 8}, {0, 4}, {.legende = true, .hauteur_legende = c.hauteur});
        UTL_04_TABLE_POINTS serie(1, 1 + c.n, 1.0);
        const std::vector<std::string> noms(static_cast<std::size_t>(c.n), "l'entr\xe9" "e");
        UTL_04_CREER_SERIE_SVG(serie, {.noms_legende = &noms, .couleurs_trait = {}, .couleur_remplissage = {}, .largeur = {}});
        (void)take_lines();
        UTL_04_FINALISER_SVG();
        const auto out = take_lines();
        ASSERT_EQ(out.size(), 2 * c.ys.size() + 1);
        for (std::size_t i = 0; i < c.ys.size(); ++i) {
            EXPECT_DOUBLE_EQ(std::stod(attribute(out[2 * i], "y1")), c.ys[i]);
            EXPECT_EQ(attribute(out[2 * i], "x1"), "25.000");
            EXPECT_NE(out[2 * i + 1].find("x='80.000'"), std::string::npos);
            EXPECT_NE(out[2 * i + 1].find("> l&#39;entr&#233;e</text>"), std::string::npos) << out[2 * i + 1];
        }
        EXPECT_EQ(out.back(), "</svg>");
    }
    // Recorded entries and no legend option: the closing tag alone.
    UTL_04_INITIALISE_SVG({800, 400}, {0, 8}, {0, 4}, {.legende = false});
    UTL_04_FINALISER_SVG();
    EXPECT_EQ(take_lines(), std::vector<std::string>{"</svg>"});
}

TEST_F(SvgWriter, CircleAndRectangle) {
    UTL_04_INITIALISE_SVG({800, 400}, {0, 400}, {0, 400});  // 2 pixels per unit along x, 1 along y
    UTL_04_CREER_CERCLE_SVG({100, 100}, 10);
    UTL_04_CREER_RECTANGLE_SVG({10, 300}, 20, 50,
                               {.couleur_trait = UTL_04_COULEUR{1, 2, 3}, .couleur_remplissage = UTL_04_COULEUR{4, 5, 6},
                                .opacite = 0.5, .largeur = 2, .transparent = true});
    UTL_04_CREER_CERCLE_SVG({0, 0}, 1, {.couleur_trait = {}, .couleur_remplissage = UTL_04_COULEUR{4, 5, 6},
                                        .opacite = {}, .largeur = 100, .transparent = false});
    units::write_line(unite_test, "");
    const auto out = lines();
    ASSERT_EQ(out.size(), 10u);
    EXPECT_EQ(out[0], "  <circle cx='200.000' cy='300.000' r='20.000'");
    EXPECT_EQ(out[1], " stroke=\"rgb(");
    EXPECT_EQ(out[2], "  0,  0,  0)\" stroke-width=\"20.00\"  fill=\"");
    EXPECT_EQ(out[3].rfind("rgb(  0,  0,  0)\" />  <rect x='20.000' y='100.000' width='40.000' height='50.000'", 0), 0u);
    EXPECT_EQ(out[5], "  1,  2,  3)\" stroke-width=\" 2.00\"  fill=\"");
    EXPECT_EQ(out[6].rfind("transparent\" stroke-opacity=\" 0.50\" />", 0), 0u);
    EXPECT_NE(out[8].find("stroke-width=\"100.00\""), std::string::npos);
    EXPECT_EQ(out[9], "rgb(  4,  5,  6)\" />");
}

TEST_F(SvgWriter, OutlineAndTriangleAreLines) {
    frame(0, 8, 0, 4);
    UTL_04_CREER_TRIANGLE_SVG({0, 0}, {1, 0}, {0, 1});
    EXPECT_EQ(take_lines().size(), 3u);
    UTL_04_CREER_CONTOUR_RECTANGLE_SVG({0, 0}, {1, 0}, {1, 1}, {0, 1});
    const auto out = take_lines();
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(attribute(out[3], "x2"), "0.000");
    EXPECT_EQ(attribute(out[3], "y2"), "400.000");
}

TEST_F(SvgWriter, DefinitionsGroupsAndPlacements) {
    frame(0, 8, 0, 4);
    UTL_04_LISTE_DEFINITIONS_DEBUT();
    UTL_04_ENCAPSULER_FIGURE_DEBUT("   A1");
    UTL_04_ENCAPSULER_FIGURE_FIN();
    UTL_04_LISTE_DEFINITIONS_FIN();
    UTL_04_ECRIRE_GROUPE("   A1", 0, 0);
    UTL_04_ECRIRE_GROUPE("A1", 0.125, 1);
    UTL_04_ECRIRE_GROUPE("A1", 100, 0);
    const auto out = lines();
    EXPECT_EQ(out, (std::vector<std::string>{"<defs> ", " <g id=\"A1\"> ", " </g> ", " </defs> ",
                                             " <use xlink:href=\"#A1\" x=\"   0.00\" y=\"   0.00\" />",
                                             " <use xlink:href=\"#A1\" x=\"  12.50\" y=\" 100.00\" />",
                                             " <use xlink:href=\"#A1\" x=\"10000.00\" y=\"   0.00\" />"}));
}

// An empty range or a step of zero must neither divide by zero nor loop
// forever; a step far below the range is bounded.
TEST_F(SvgWriter, DegenerateRangesAndStepsStayFiniteAndBounded) {
    UTL_04_INITIALISE_SVG({800, 400}, {2, 2}, {std::nan(""), 1},
                          {.pas_x = 0.0, .pas_y = -1.0, .grille = true, .axe_x = true, .axe_y = true});
    EXPECT_EQ(UTL_04_ETAT().GLB_X_MIN_MAX, (std::array<double, 2>{1, 3}));
    EXPECT_EQ(UTL_04_ETAT().GLB_Y_MIN_MAX, (std::array<double, 2>{-10, 10}));
    UTL_04_ENTETE_SVG();
    UTL_04_CREER_LIGNE_SVG({2, 0}, {3, 1});
    UTL_04_FINALISER_SVG();
    auto out = take_valid_lines();
    std::string all;
    for (const auto& l : out) all += l + "\n";
    EXPECT_TRUE(all_numbers_finite(all)) << all;

    UTL_04_INITIALISE_SVG({800, 400}, {0, 1e9}, {0, 1}, {.pas_x = 1e-3, .pas_y = 1.0, .grille = true});
    UTL_04_AFFICHER_GRILLE_SVG();
    out = take_lines();
    EXPECT_LE(out.size(), static_cast<std::size_t>(4 * UTL_04_NB_MAX_GRADUATIONS));
}

}  // namespace
