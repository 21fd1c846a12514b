// The drawings of a run, made from data files: which files are written, what
// each shows where, the errors, degenerate geometry and every example.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <filesystem>
#include <map>
#include <regex>

#include "kob_00_err_erreurs.h"
#include "kob_ab_donnees.h"
#include "kob_00_t_traduction.h"
#include "kob_des_dessin_utl.h"
#include "svg_check.h"

using namespace kob;
using namespace kob::test_support;

namespace {

// A data file: the wall type, the KOB, SOLS and CHARGEMENTS sections.
std::string data_file(const std::string& type, const std::string& kob, const std::string& sols,
                      const std::string& chargements = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<affaire>\n<ACCUEIL><TYPEPROGRAMME>" + type +
           "</TYPEPROGRAMME></ACCUEIL>\n<KOB>" + kob + "</KOB>\n<SOLS>" + sols + "</SOLS>\n<CHARGEMENTS>" +
           chargements + "</CHARGEMENTS>\n</affaire>\n";
}

// P = 1, E = 0.5, e = 0.3, T = 2, H = 4, hs = 0.5, f = 0.
const std::string t_stem_and_footing =
    "<VOILE><HAUTEUR>4</HAUTEUR><LONGUEURPLOT>1</LONGUEURPLOT><EPAISSEUR><HAUT>0.3</HAUT><BAS>0.5</BAS></EPAISSEUR>"
    "<FRUITAVANT>0</FRUITAVANT></VOILE>"
    "<SEMELLE><LONGUEUR><PATIN>1</PATIN><TALON>2</TALON></LONGUEUR><HAUTEUR><SOUSVOILE>0.5</SOUSVOILE>"
    "<AVANTPATIN>0.3</AVANTPATIN><ARRIERETALON>0.4</ARRIERETALON></HAUTEUR></SEMELLE>";
const std::string t_key = "<BECHE><HAUTEUR>0.4</HAUTEUR><LARGEUR>0.5</LARGEUR></BECHE>";

// Water on both sides, a broken backfill of 11 m.
const std::string t_soils =
    "<COTETERRE><AVAL>1.0</AVAL><AMONT>4.5</AMONT></COTETERRE><COTEEAU><AVAL>0.6</AVAL><AMONT>2.0</AMONT></COTEEAU>"
    "<GEOMETRIEREMBLAIAMONT>"
    "<SEGMENTREMBLAI><LONGUEUR>3</LONGUEUR><HAUTEUR>1</HAUTEUR></SEGMENTREMBLAI>"
    "<SEGMENTREMBLAI><LONGUEUR>2</LONGUEUR><HAUTEUR>-0.5</HAUTEUR></SEGMENTREMBLAI>"
    "<SEGMENTREMBLAI><LONGUEUR>6</LONGUEUR><HAUTEUR>0</HAUTEUR></SEGMENTREMBLAI>"
    "</GEOMETRIEREMBLAIAMONT>";

std::string strip(int numero, double debut, double fin, double densite, double inclinaison) {
    return "<SURCHARGE><NUMERO>" + std::to_string(numero) + "</NUMERO><ABSCISSEDEBUT>" + std::to_string(debut) +
           "</ABSCISSEDEBUT><ABSCISSEFIN>" + std::to_string(fin) + "</ABSCISSEFIN><DENSITE>" +
           std::to_string(densite) + "</DENSITE><INCLINAISON>" + std::to_string(inclinaison) +
           "</INCLINAISON></SURCHARGE>";
}

std::string backfill_loading(int numero, const std::string& strips) {
    return "<REMBLAIAMONT><NUMERO>" + std::to_string(numero) + "</NUMERO><TITRECHARGEMENT>Q" +
           std::to_string(numero) + "</TITRECHARGEMENT>" + strips + "</REMBLAIAMONT>";
}

std::string head_loading(int numero, double m, double v, double h) {
    return "<TETEVOILE><NUMERO>" + std::to_string(numero) + "</NUMERO><MOMENT>" + std::to_string(m) +
           "</MOMENT><FORCEVERTICALE>" + std::to_string(v) + "</FORCEVERTICALE><FORCEHORIZONTALE>" +
           std::to_string(h) + "</FORCEHORIZONTALE></TETEVOILE>";
}

const std::string t_loadings = backfill_loading(1, strip(1, 0, 5, 10, 0) + strip(2, 6, 9, 5, 30)) +
                               backfill_loading(2, strip(1, 0, 11, 20, 0) + strip(2, 1, 2, 0, 0)) +
                               backfill_loading(3, strip(1, 2, 4, 15, -60)) +
                               "<REMBLAIAVAL><DENSITE>5</DENSITE></REMBLAIAVAL>" + head_loading(1, 10, 20, 5);

// Gravity wall: H = 3, e = 0.5, B = 2, d = 0.2, f = 10 %, intermediate point
// 0.3 below the base at 1.2.
const std::string gravity_body =
    "<VOILE><HAUTEUR>3</HAUTEUR><LONGUEURPLOT>1</LONGUEURPLOT><EPAISSEUR><HAUT>0.5</HAUT><BAS>2</BAS></EPAISSEUR>"
    "<DENIVELEARRIERE>-0.1</DENIVELEARRIERE><FRUITAVANT>10</FRUITAVANT></VOILE>"
    "<POINTINTERMEDIAIRE><HAUTEUR>0.3</HAUTEUR><LARGEUR>1.2</LARGEUR></POINTINTERMEDIAIRE>";
const std::string gravity_soils =
    "<COTETERRE><AVAL>0.5</AVAL><AMONT>3</AMONT></COTETERRE><GEOMETRIEREMBLAIAMONT><SEGMENTREMBLAI>"
    "<LONGUEUR>8</LONGUEUR><HAUTEUR>1</HAUTEUR></SEGMENTREMBLAI></GEOMETRIEREMBLAIAMONT>";

// One element of a drawing file.
struct element {
    std::string kind;  // path, text, line
    std::vector<std::array<double, 2>> points;
    std::string fill, stroke, content;
};

std::vector<element> elements_of(const std::string& file) {
    const std::string text = read_file(file);
    std::vector<element> out;
    static const std::regex re(R"(<(path|text|line) ([^>]*?)(/>|>([^<]*)</text>))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) {
        element e;
        e.kind = (*it)[1];
        const std::string body = (*it)[2];
        e.content = (*it)[4];
        const auto attr = [&](const std::string& name) {
            std::smatch m;
            const std::regex re(R"((?:^|\s))" + name + R"(=["']([^"']*)["'])");
            return std::regex_search(body, m, re) ? m[1].str() : "";
        };
        e.fill = attr("fill");
        e.stroke = attr("stroke");
        if (e.kind == "path") {
            const auto n = numbers_of(attr("d"));
            for (std::size_t i = 0; i + 1 < n.size(); i += 2) e.points.push_back({n[i], n[i + 1]});
        } else if (e.kind == "text") {
            e.points.push_back({std::stod(attr("x")), std::stod(attr("y"))});
        } else {
            e.points.push_back({std::stod(attr("x1")), std::stod(attr("y1"))});
            e.points.push_back({std::stod(attr("x2")), std::stod(attr("y2"))});
        }
        out.push_back(e);
    }
    return out;
}

class WallDrawings : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override {
        reset();
        reset_glb_code_langue();
    }
    static void reset() {
        set_glb_code_langue(code_langue::french);
        KOB_00_ERR_RESET_ETAT();
        KOB_AB_RESET_ETAT();
        KOB_DES_RESET_ETAT();
        UTL_04_RESET_ETAT();
    }
    // Loads the data and draws; the code of the drawings.
    int draw(const std::string& data, const KOB_DES_DIMENSIONS_OPTIONS& dimensions = {}) {
        write_file(dir.file("mur.kob"), data);
        int ierr = 0;
        KOB_AB_INITIALISER(dir.file("mur.kob"), ierr);
        EXPECT_EQ(ierr, 0) << "the data must load";
        KOB_DES_DESSINER_UTL(svg_folder() + "   ", ierr, dimensions);
        return ierr;
    }
    std::string svg_folder() {
        std::filesystem::create_directories(dir.path() / "svg");
        return (dir.path() / "svg").string() + "/";
    }
    std::vector<std::string> svg_files() {
        std::vector<std::string> names;
        for (const auto& f : std::filesystem::directory_iterator(dir.path() / "svg"))
            names.push_back(f.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string svg(const std::string& name) { return (dir.path() / "svg" / name).string(); }
    void expect_every_file_valid() {
        for (const auto& name : svg_files()) {
            EXPECT_EQ(xml_problems(svg(name)), "") << name;
            const std::string text = read_file(svg(name));
            EXPECT_TRUE(all_numbers_finite(text)) << name;
            EXPECT_EQ(text.substr(text.size() - 7), "</svg>\n") << name;
        }
    }
    // Pixel position of a user point in the window of the last drawing.
    static std::array<double, 2> pixel(double x, double y) {
        const auto& w = KOB_DES_FENETRE();
        return {800 / (w.x[1] - w.x[0]) * (x - w.x[0]), -(400 / (w.y[1] - w.y[0]) * (y - w.y[1]))};
    }
    // Coordinates are written with 3 decimals, those of arcs with 2.
    static void expect_at(const std::array<double, 2>& px, double x, double y, const std::string& what,
                          double tolerance = 5e-4) {
        const auto p = pixel(x, y);
        EXPECT_NEAR(px[0], p[0], tolerance) << what;
        EXPECT_NEAR(px[1], p[1], tolerance) << what;
    }
    temp_dir dir;
};

const std::string red = "rgb(255,  0,  0)";

TEST_F(WallDrawings, TWallWithKeyWaterAndSeveralLoadings) {
    EXPECT_EQ(draw(data_file("KOB_TE", t_stem_and_footing + t_key, t_soils, t_loadings)), 0);
    EXPECT_EQ(svg_files(), (std::vector<std::string>{"Chgmt_Rmb_Amont_1.svg", "Chgmt_Rmb_Amont_2.svg",
                                                     "Chgmt_Rmb_Amont_3.svg", "Chgmt_Tete_Voile_1.svg",
                                                     "Geometrie.svg"}));
    expect_every_file_valid();

    const auto g = elements_of(svg("Geometrie.svg"));
    // Ground, water, facing line, outline, then 4 + 4 strokes of the two water marks.
    ASSERT_GE(g.size(), 12u);
    EXPECT_EQ(g[0].fill, "rgb(168, 78, 20)");
    EXPECT_EQ(g[1].fill, "rgb(153,204,255)");
    EXPECT_EQ(g[2].stroke, "rgb(255,105,105)");
    EXPECT_EQ(g[3].fill, "rgb(153,153,153)");
    ASSERT_EQ(g[0].points.size(), 3u + 6u);
    expect_at(g[0].points[0], 1.3, 4.5, "backfill starts on the back face");
    expect_at(g[0].points[3], 12.3, 5.0, "end of the backfill");
    ASSERT_EQ(g[3].points.size(), 10u);
    expect_at(g[3].points[0], 3.0, 0.0, "key: its front under the heel");
    expect_at(g[3].points[1], 3.0, -0.4, "key bottom");
    expect_at(g[2].points[0], 3.5, 0.4, "facing line from the heel's rear top");
    expect_at(g[2].points[1], 3.5, 4.5 + 1.0 * 2.2 / 3, "facing line up to the backfill");
    // Upstream mark at the right edge, drawn inwards; downstream at the left edge.
    const auto& w = KOB_DES_FENETRE();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(g[4 + i].fill, "rgb(192,192,192)");
    expect_at(g[4].points[0], w.x[1] - 0.06 * 1.5, 2.0 - 0.03 * 1.5, "first upstream stroke");
    expect_at(g[7].points[0], w.x[1] - 0.138 * 1.5, 2.0 - 0.15 * 1.5, "last upstream stroke");
    expect_at(g[7].points[1], w.x[1] - 0.142 * 1.5, 2.0 - 0.15 * 1.5, "last upstream stroke end");
    expect_at(g[8].points[0], w.x[0] + 0.06 * 1.5, 0.6 - 0.03 * 1.5, "first downstream stroke");
    expect_at(g[8].points[1], w.x[0] + 0.22 * 1.5, 0.6 - 0.03 * 1.5, "first downstream stroke end");
    // The driver adds the y axis to the geometry drawing only.
    const auto axis_lines = [](const std::vector<element>& es) {
        int n = 0;
        for (const auto& e : es) n += e.kind == "line" && e.points[0][0] == e.points[1][0];
        return n;
    };
    EXPECT_GT(axis_lines(g), 1);
}

TEST_F(WallDrawings, BackfillLoadingBandsScaleWithTheDensity) {
    EXPECT_EQ(draw(data_file("KOB_TE", t_stem_and_footing, t_soils, t_loadings)), 0);
    // Drawings made one after another share the window of the same wall.
    const auto& w = KOB_DES_FENETRE();
    const double echelle = static_cast<double>(0.1f) * w.y[1] / 10.0;
    const auto e = elements_of(svg("Chgmt_Rmb_Amont_1.svg"));
    std::vector<element> bands, labels;
    for (const auto& x : e) {
        if (x.kind == "path" && x.fill == "none" && x.stroke == red) bands.push_back(x);
        if (x.kind == "text" && x.content.find(".00") != std::string::npos) labels.push_back(x);
    }
    ASSERT_EQ(bands.size(), 3u) << "two strips and the load in front of the wall";
    // Strip 1: 10 from 0 to 5 behind the back face at 1.3, on the rising segment.
    const double h1 = 10 * echelle;
    expect_at(bands[0].points[0], 1.3, 4.5, "strip 1 start foot");
    expect_at(bands[0].points[1], 1.3, 4.5 + h1, "strip 1 start top");
    expect_at(bands[0].points[3], 6.3, 5.0, "strip 1 end foot on the level part");
    // Strip 2: half as high, its top shifted towards the wall by tan 30 x h.
    const double h2 = 5 * echelle;
    const double t = std::tan(30 * 3.14159 / 180);
    expect_at(bands[1].points[1], 7.3 - t * h2, 5.0 + h2, "strip 2 leaning top");
    // In front of the wall: from the left edge + 0.2 to the front face.
    expect_at(bands[2].points[1], w.x[0] + 0.2, 1.0 + static_cast<double>(0.1f) * w.y[1], "front band");
    expect_at(bands[2].points[3], 1.0, 1.0, "front band at the front face");
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].content, " 10.00");
    expect_at(labels[0].points[0], (5 * 1.3 + 4 * 6.3) / 9, 4.5 + h1 + 0.2, "label above the strip");
    EXPECT_EQ(labels[2].content, " 5.00");

    // Loading 2: the zero strip is skipped, the full-length strip ends on the last point.
    const auto e2 = elements_of(svg("Chgmt_Rmb_Amont_2.svg"));
    int red_bands = 0;
    for (const auto& x : e2) red_bands += x.kind == "path" && x.fill == "none" && x.stroke == red;
    EXPECT_EQ(red_bands, 2);
}

TEST_F(WallDrawings, StemHeadLoadingOfATWall) {
    EXPECT_EQ(draw(data_file("KOB_TE", t_stem_and_footing, t_soils, t_loadings)), 0);
    const auto e = elements_of(svg("Chgmt_Tete_Voile_1.svg"));
    std::vector<element> red_paths;
    for (const auto& x : e)
        if (x.kind == "path" && x.stroke == red) red_paths.push_back(x);
    // Arc (M, Q control, end) centred on the front top corner (1, 4.5), radius 0.7.
    ASSERT_FALSE(red_paths.empty());
    expect_at(red_paths[0].points[0], 0.3, 4.5, "arc start", 5e-3);
    expect_at(red_paths[0].points[2], 1.0, 5.2, "arc end", 5e-3);
    // Arc head, then the horizontal arrow (head and shaft of 0.15), then the vertical one.
    ASSERT_EQ(red_paths.size(), 1u + 1u + 2u + 2u);
    expect_at(red_paths[2].points[0], 1.3, 4.5, "horizontal arrow tip");
    expect_at(red_paths[3].points[1], 1.3 + 0.1 + 0.15, 4.5, "horizontal shaft end");
    expect_at(red_paths[4].points[0], 1.15, 4.5, "vertical arrow tip");
    expect_at(red_paths[5].points[1], 1.15, 4.5 + 0.1 + static_cast<double>(0.1f) * 4.5, "vertical shaft end");
}

// The labels of a stem-head loading: each value with its letter and the unit
// of the data, none over another, each beside what it labels: the force
// labels at their arrows, the moment's near its arc (at most a few lines
// away when it gives way).
TEST_F(WallDrawings, StemHeadLabelsNameTheirValueAndDoNotOverlap) {
    const auto in_tonnes = [](std::string data) {
        return data.replace(data.find("<ACCUEIL>"), 9, "<ACCUEIL><SYSTEMEUNITE>METRE_TONNE</SYSTEMEUNITE>");
    };
    // The stem head of the T-wall is (1, 4.5), e = 0.3; that of the gravity
    // wall (0.3, 3), e = 0.5.
    const struct {
        const char* name;
        std::string data;
        std::map<char, std::string> texts;
        std::map<char, std::array<double, 2>> near;  // the label's start without crowding
    } cases[] = {
        {"T-wall, kN", data_file("KOB_TE", t_stem_and_footing, t_soils, head_loading(1, 10, 20, 5)),
         {{'M', "M = 10.00 kN.m"}, {'V', "V = 20.00 kN"}, {'H', "H = 5.00 kN"}},
         {{'M', {0.4, 5.1}}, {'V', {1.075, static_cast<double>(1.15f) * 4.5}}, {'H', {1.6, 4.5}}}},
        {"T-wall, tonnes", in_tonnes(data_file("KOB_TE", t_stem_and_footing, t_soils, head_loading(1, -1, 2, 0.5))),
         {{'M', "M = -1.00 t.m"}, {'V', "V = 2.00 t"}, {'H', "H = 0.50 t"}},
         {{'M', {0.4, 5.1}}, {'V', {1.075, static_cast<double>(1.15f) * 4.5}}, {'H', {1.6, 4.5}}}},
        {"gravity wall, kN", data_file("KOB_POIDS", gravity_body, gravity_soils, head_loading(1, 12, 30, -4)),
         {{'M', "M = 12.00 kN.m"}, {'V', "V = 30.00 kN"}, {'H', "H = -4.00 kN"}},
         {{'M', {0.3 - 0.5, 3.25}}, {'V', {0.425, static_cast<double>(1.15f) * 3.0}},
          {'H', {0.3 + static_cast<double>(1.8f) * 0.5, 3.0}}}},
    };
    // An independent bound of a label's box at the default 16-pixel font: a
    // glyph at most 0.6 em wide, ascent within 1 em, descent within 0.25 em.
    struct box {
        double x0, y0, x1, y1;
    };
    const auto box_of = [](const element& t) {
        const double width = 0.6 * 16.0 * static_cast<double>(t.content.size() - 1);  // the leading blank
        return box{t.points[0][0], t.points[0][1] - 16.0, t.points[0][0] + width, t.points[0][1] + 4.0};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        ASSERT_EQ(draw(c.data), 0);
        std::map<char, element> labels;
        for (const auto& x : elements_of(svg("Chgmt_Tete_Voile_1.svg")))
            if (x.kind == "text" && x.content.find(" = ") != std::string::npos) labels[x.content[1]] = x;
        ASSERT_EQ(labels.size(), 3u);
        for (const auto& [letter, text] : c.texts) EXPECT_EQ(labels[letter].content, " " + text);
        expect_at(labels['H'].points[0], c.near.at('H')[0], c.near.at('H')[1], "H at its arrow");
        for (const char letter : {'M', 'V'}) {
            const auto p = pixel(c.near.at(letter)[0], c.near.at(letter)[1]);
            EXPECT_LE(std::hypot(labels[letter].points[0][0] - p[0], labels[letter].points[0][1] - p[1]), 3 * 20.0 + 1e-6)
                << letter;
        }
        std::vector<box> boxes;
        for (const auto& [letter, text] : labels) {
            const box b = box_of(text);
            EXPECT_GE(b.x0, 0.0) << letter;
            EXPECT_LE(b.x1, 800.0) << letter;
            EXPECT_GE(b.y0, 0.0) << letter;
            EXPECT_LE(b.y1 - 4.0, 400.0) << letter;
            for (const box& o : boxes)
                EXPECT_FALSE(b.x0 < o.x1 && o.x0 < b.x1 && b.y0 < o.y1 && o.y0 < b.y1) << letter << " meets a label";
            boxes.push_back(b);
        }
        expect_every_file_valid();
    }
}

TEST_F(WallDrawings, GravityWallWithIntermediatePoint) {
    const std::string loadings = head_loading(1, 12, 0, -4) + head_loading(2, 0, 0, 0);
    EXPECT_EQ(draw(data_file("KOB_POIDS", gravity_body, gravity_soils, loadings)), 0);
    EXPECT_EQ(svg_files(), (std::vector<std::string>{"Chgmt_Tete_Voile_1.svg", "Chgmt_Tete_Voile_2.svg",
                                                     "Geometrie.svg"}));
    expect_every_file_valid();
    const auto g = elements_of(svg("Geometrie.svg"));
    ASSERT_EQ(g[3].points.size(), 10u);
    expect_at(g[3].points[0], 1.2, -0.3, "outline starts at the intermediate point");
    expect_at(g[3].points[1], 2.0, -0.4, "rear bottom corner (B, d - hi)");
    expect_at(g[3].points[2], 0.8, 3.0, "top rear corner");
    expect_at(g[2].points[0], 2.0, -0.4, "facing line is the back face");
    EXPECT_LE(KOB_DES_FENETRE().y[0], -1.0);
    // No water given: level 0 on both sides, with both marks.
    int marks = 0;
    for (const auto& x : g) marks += x.fill == "rgb(192,192,192)";
    EXPECT_EQ(marks, 8);

    // Moment arc of scale 0.6 and a negative horizontal force still pointing to -x.
    const auto e = elements_of(svg("Chgmt_Tete_Voile_1.svg"));
    std::vector<element> red_paths, labels;
    for (const auto& x : e) {
        if (x.kind == "path" && x.stroke == red) red_paths.push_back(x);
        if (x.kind == "text" && x.content.find(".00") != std::string::npos) labels.push_back(x);
    }
    ASSERT_EQ(red_paths.size(), 1u + 1u + 2u);
    expect_at(red_paths[0].points[0], 0.3 - 0.6, 3.0, "arc start", 5e-3);
    expect_at(red_paths[2].points[0], 0.8, 3.0, "horizontal arrow tip on the rear top corner");
    EXPECT_GT(red_paths[2].points[2][0], red_paths[2].points[0][0]) << "the base lies behind the tip, towards +x";
    ASSERT_EQ(labels.size(), 2u);
    const auto h = std::find_if(labels.begin(), labels.end(), [](const element& x) { return x.content == " H = -4.00 kN"; });
    ASSERT_NE(h, labels.end());
    expect_at(h->points[0], 0.3 + static_cast<double>(1.8f) * 0.5, 3.0, "Fh label");
    // Nothing to show: the geometry alone.
    const auto empty = elements_of(svg("Chgmt_Tete_Voile_2.svg"));
    for (const auto& x : empty) EXPECT_NE(x.stroke, red);
}

// A second call with optimised toe and heel rewrites the drawings with them.
TEST_F(WallDrawings, OptimisedDimensionsRedrawTheWall) {
    const std::string data = data_file("KOB_TE", t_stem_and_footing, t_soils, t_loadings);
    EXPECT_EQ(draw(data), 0);
    int ierr = 0;
    KOB_DES_DESSINER_UTL(svg_folder(), ierr,
                         {.patin = 1.5, .talon = 3.0, .largeur_semelle = 0.0, .fruit = {}, .largeur_base = {},
                          .epaisseur_haut = {}});
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(svg_files().size(), 5u);
    for (const std::string name : {"Geometrie.svg", "Chgmt_Rmb_Amont_1.svg", "Chgmt_Tete_Voile_1.svg"}) {
        const auto g = elements_of(svg(name));
        expect_at(g[3].points[3], 1.5 + 0.5 + 3.0, 0.4, name + ": heel end");
        expect_at(g[0].points[0], 1.8, 4.5, name + ": backfill start");
    }
}

TEST_F(WallDrawings, FailedDrawingIsClosedAndReported) {
    struct cas {
        const char* what;
        std::string data;
        int code;
        std::vector<std::string> files;
    };
    const cas table[] = {
        {"no backfill geometry",
         data_file("KOB_TE", t_stem_and_footing, "<COTETERRE><AVAL>1</AVAL><AMONT>4</AMONT></COTETERRE>"), 1006140,
         {"Geometrie.svg"}},
        {"a loading without surcharge",
         data_file("KOB_TE", t_stem_and_footing, t_soils,
                   backfill_loading(1, "") + backfill_loading(2, strip(1, 0, 1, 1, 0))),
         1009050, {"Chgmt_Rmb_Amont_1.svg", "Geometrie.svg"}},
    };
    for (const auto& c : table) {
        std::filesystem::remove_all(dir.path() / "svg");
        reset();
        EXPECT_EQ(draw(c.data), c.code) << c.what;
        int recorded = 0;
        KOB_00_ERR_VALEUR(&recorded);
        EXPECT_EQ(recorded, c.code) << c.what << ": the accessor records its code";
        EXPECT_EQ(svg_files(), c.files) << c.what;
        expect_every_file_valid();
        EXPECT_FALSE(units::is_open(KOB_DES_UNITE_GEOMETRIE) || units::is_open(KOB_DES_UNITE_REMBLAI));
    }
    // A folder that does not exist: the first file cannot be opened, a
    // document not written.
    reset();
    int ierr = 0;
    KOB_DES_DESSINER_UTL(dir.file("absent/"), ierr);
    EXPECT_EQ(ierr, 1001400);
}

// A stem height the data checks let through but whose drawing window is not a
// finite number: an error naming the drawing, and no file left with it.
TEST_F(WallDrawings, NonFiniteDrawingIsAnErrorNamingIt) {
    std::string stem = t_stem_and_footing;
    stem.replace(stem.find("<HAUTEUR>4</HAUTEUR>"), 20, "<HAUTEUR>1.7e308</HAUTEUR>");
    EXPECT_EQ(draw(data_file("KOB_TE", stem, t_soils, t_loadings)), 1004030);
    int recorded = 0;
    KOB_00_ERR_VALEUR(&recorded);
    EXPECT_EQ(recorded, 1004030);
    EXPECT_EQ(KOB_00_ERR_LIGNE(), "ERREUR : Nombre incorrect Geometrie.svg");
    EXPECT_TRUE(svg_files().empty());
    EXPECT_FALSE(units::is_open(KOB_DES_UNITE_GEOMETRIE));
}

// The water is drawn over the ground with a translucent fill; the ground and
// the wall stay opaque.
TEST_F(WallDrawings, WaterLetsTheGroundShowThrough) {
    EXPECT_EQ(draw(data_file("KOB_TE", t_stem_and_footing, t_soils)), 0);
    std::vector<std::string> filled;
    for (const auto& line : read_lines(svg("Geometrie.svg")))
        if (line.find("   fill=\"rgb(") == 0) filled.push_back(line);
    ASSERT_GE(filled.size(), 4u);
    EXPECT_EQ(attribute(filled[0], "fill-opacity"), "<absent>");  // ground
    EXPECT_EQ(attribute(filled[1], "fill"), "rgb(153,204,255)");  // water
    EXPECT_EQ(attribute(filled[1], "fill-opacity"), " 0.50");
    EXPECT_EQ(attribute(filled[3], "fill-opacity"), "<absent>");  // wall
}

// Ticks every metre on ordinary walls; on a very long one a 1-2-5 step from
// the window's extent keeps the drawings a few kilobytes.
TEST(TickStep, FromTheExtent) {
    const std::pair<double, double> cases[] = {{0.5, 1},    {13.43, 1},  {20, 1},      {20.1, 2}, {45, 5},
                                               {150, 10},   {10800, 1000}, {2e4, 1000}, {1e6, 50000},
                                               {std::numeric_limits<double>::infinity(), 1}};
    for (const auto& [extent, step] : cases) {
        EXPECT_DOUBLE_EQ(UTL_04_PAS_GRADUATION(extent), step) << extent;
        if (std::isfinite(extent)) {
            EXPECT_LE(extent / UTL_04_PAS_GRADUATION(extent), 20.0) << extent;
        }
    }
}

TEST_F(WallDrawings, LongBackfillGivesSmallDrawings) {
    const std::string soils =
        "<COTETERRE><AVAL>1.0</AVAL><AMONT>4.5</AMONT></COTETERRE><GEOMETRIEREMBLAIAMONT>"
        "<SEGMENTREMBLAI><LONGUEUR>10800</LONGUEUR><HAUTEUR>0</HAUTEUR></SEGMENTREMBLAI></GEOMETRIEREMBLAIAMONT>";
    EXPECT_EQ(draw(data_file("KOB_TE", t_stem_and_footing, soils,
                             backfill_loading(1, strip(1, 0, 10000, 10, 0)) + head_loading(1, 10, 20, 5))),
              0);
    ASSERT_EQ(svg_files().size(), 3u);
    expect_every_file_valid();
    for (const auto& name : svg_files()) EXPECT_LT(std::filesystem::file_size(svg(name)), 20000u) << name;
}

// Geometry at the edge of what the data checks accept: a backfill whose last
// segment rises 1 m over 0.1 mm, with a strip ending on its top.
TEST_F(WallDrawings, DegenerateGeometryStillGivesValidDrawings) {
    const std::string body =
        "<VOILE><HAUTEUR>1</HAUTEUR><LONGUEURPLOT>1</LONGUEURPLOT><EPAISSEUR><HAUT>0.4</HAUT><BAS>4</BAS>"
        "</EPAISSEUR><DENIVELEARRIERE>0.0</DENIVELEARRIERE><FRUITAVANT>0</FRUITAVANT></VOILE>";
    const std::string soils =
        "<COTETERRE><AVAL>0</AVAL><AMONT>1</AMONT></COTETERRE><GEOMETRIEREMBLAIAMONT>"
        "<SEGMENTREMBLAI><LONGUEUR>4</LONGUEUR><HAUTEUR>0.5</HAUTEUR></SEGMENTREMBLAI>"
        "<SEGMENTREMBLAI><LONGUEUR>0.0001</LONGUEUR><HAUTEUR>1</HAUTEUR></SEGMENTREMBLAI></GEOMETRIEREMBLAIAMONT>";
    EXPECT_EQ(draw(data_file("KOB_POIDS", body, soils, backfill_loading(1, strip(1, 0, 4.0001, 10, 0)))), 0);
    EXPECT_EQ(svg_files().size(), 2u);
    expect_every_file_valid();
    const auto& w = KOB_DES_FENETRE();
    EXPECT_TRUE(std::isfinite(w.x[0]) && std::isfinite(w.x[1]) && std::isfinite(w.y[0]) && std::isfinite(w.y[1]));
    // The strip's end foot is the top of the steep segment.
    const auto e = elements_of(svg("Chgmt_Rmb_Amont_1.svg"));
    for (const auto& x : e)
        if (x.kind == "path" && x.fill == "none" && x.stroke == red) expect_at(x.points[3], 0.4 + 4.0001, 2.5, "end foot");
}

TEST_F(WallDrawings, EveryExampleDrawsValidFiles) {
    int examples = 0;
    for (const auto& folder : std::filesystem::directory_iterator(KOB_EXAMPLES_DIR)) {
        for (const auto& f : std::filesystem::directory_iterator(folder.path())) {
            if (f.path().extension() != ".kob") continue;
            ++examples;
            std::filesystem::remove_all(dir.path() / "svg");
            reset();
            int ierr = 0;
            KOB_AB_INITIALISER(f.path().string(), ierr);
            ASSERT_EQ(ierr, 0) << f.path();
            KOB_DES_DESSINER_UTL(svg_folder(), ierr);
            EXPECT_EQ(ierr, 0) << f.path();
            EXPECT_FALSE(svg_files().empty()) << f.path();
            expect_every_file_valid();
        }
    }
    EXPECT_GT(examples, 0);
}

}  // namespace
