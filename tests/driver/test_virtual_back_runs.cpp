// Whole runs of T-walls on the virtual back through the heel end: a smooth
// wall, a backfill falling away behind the heel, a backfill shorter than the
// heel; and the stops of an unstable slip line, from the back of the wall or
// from the stem above a section cut. The figures are read from the notes and
// error files as printed.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "driver_state.h"
#include "kob_aa_principal.h"
#include "kob_executer.h"
#include "test_files.h"
#include "text.h"
#include "unit_systems.h"
#include "wedge_reference.h"

namespace kob::test_support {
namespace {

namespace fs = std::filesystem;

const std::string examples = KOB_EXAMPLES_DIR;
constexpr double deg = std::numbers::pi / 180.0;

// A T-wall: stem 3 m on a 0.5 m footing, toe 1 m, stem 0.3 m, heel HEEL;
// the backfill from the stem top through SEGMENTS (horizontal length, rise);
// phi 30, gamma 20, delta0 20; no loading unless LOADS holds one.
std::string t_wall(double heel, const std::vector<std::pair<double, double>>& segments,
                   const std::string& loads = "") {
    std::ostringstream s;
    s << R"(<affaire><ACCUEIL><TYPEPROGRAMME>KOB_TE</TYPEPROGRAMME><SYSTEMEUNITE>METRE_KILONEWTON</SYSTEMEUNITE>
  <REGLEMENT>EUROCODES</REGLEMENT></ACCUEIL>
  <KOB><VOILE><HAUTEUR>3.0</HAUTEUR><LONGUEURPLOT>1.0</LONGUEURPLOT>
    <EPAISSEUR><HAUT>0.3</HAUT><BAS>0.3</BAS></EPAISSEUR><FRUITAVANT>0.0</FRUITAVANT></VOILE>
    <SEMELLE><LONGUEUR><PATIN>1.0</PATIN><TALON>)"
      << heel << R"(</TALON></LONGUEUR>
      <HAUTEUR><SOUSVOILE>0.5</SOUSVOILE><AVANTPATIN>0.5</AVANTPATIN><ARRIERETALON>0.5</ARRIERETALON></HAUTEUR>
    </SEMELLE></KOB>
  <SOLS><COTETERRE><AVAL>0.5</AVAL><AMONT>3.5</AMONT></COTETERRE><GEOMETRIEREMBLAIAMONT>)";
    s.precision(17);
    for (const auto& [l, h] : segments)
        s << "<SEGMENTREMBLAI><LONGUEUR>" << l << "</LONGUEUR><HAUTEUR>" << h << "</HAUTEUR></SEGMENTREMBLAI>";
    s << R"(</GEOMETRIEREMBLAIAMONT>
    <CARAFONDATION><PHI>35.0</PHI><CONTRAINTERUPTURE>800.0</CONTRAINTERUPTURE><GAMMA_RD>1.0</GAMMA_RD>
      <GAMMA_FONDATION>20.0</GAMMA_FONDATION></CARAFONDATION>
    <CARAREMBLAIS><PHI>30.0</PHI><GAMMA>20.0</GAMMA><GAMMAP>10.0</GAMMAP><GAMMAD>18.0</GAMMAD>
      <DELTA0>20.0</DELTA0></CARAREMBLAIS></SOLS>)"
      << loads << R"(
  <MATERIAUX><BETON><FCK>25.0</FCK><POIDSVOLUMIQUE>25.0</POIDSVOLUMIQUE></BETON>
    <ACIERPASSIF><FYK>500.0</FYK><ENROBAGE>0.05</ENROBAGE><DIAMETREARMATURE>0.016</DIAMETREARMATURE>
    </ACIERPASSIF></MATERIAUX></affaire>)";
    return s.str();
}

// A shipped example with its soil-wall friction set to DELTA0.
std::string example_with_delta0(const std::string& name, double delta0) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((examples + "/" + name + "/" + name + ".kob").c_str()));
    doc.child("affaire").child("SOLS").child("CARAREMBLAIS").child("DELTA0").text().set(delta0);
    std::ostringstream out;
    doc.save(out);
    return out.str();
}

const char* const notes[] = {"Efforts", "Criteres", "Sections"};

class VirtualBackRun : public ::testing::Test {
protected:
    void SetUp() override {
        reset_driver_state();
        saved_ = fs::current_path();
    }
    void TearDown() override {
        fs::current_path(saved_);
        reset_driver_state();
    }

    // Runs DATA as mur.kob in its own folder FOLDER; the folder.
    fs::path run(const std::string& folder, const std::string& data, run_outcome& outcome) {
        const fs::path d = dir_.path() / folder;
        fs::create_directories(d / "mur_NDC_fichiers/svg");
        write_file((d / "mur.kob").string(), data);
        fs::current_path(d);
        testing::internal::CaptureStdout();
        outcome = KOB_AA_EXECUTER(d.string() + "/", "mur");
        testing::internal::GetCapturedStdout();
        fs::current_path(saved_);
        reset_driver_state();
        return d;
    }

    static std::string note(const fs::path& d, const std::string& which) {
        return read_file((d / "mur_NDC_fichiers" / ("mur_NDC_" + which + ".txt")).string());
    }

private:
    temp_dir dir_;
    fs::path saved_;
};

// The number after the label LABEL on its line of TEXT.
double after_label(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << label;
        return std::nan("");
    }
    const std::size_t colon = text.find(':', at);
    return std::strtod(text.c_str() + colon + 1, nullptr);
}

// H and V of the first combination's row after the angle lines: the
// upstream thrust on the vertical through the heel end at the first SLS
// combination.
std::pair<double, double> first_thrust_row(const std::string& text) {
    const std::size_t from = text.find("\n   11010 |", text.find("Angle du coin solidaire"));
    if (from == std::string::npos) {
        ADD_FAILURE() << "no thrust row";
        return {std::nan(""), std::nan("")};
    }
    const std::string line = text.substr(from + 1, text.find('\n', from + 1) - from - 1);
    std::vector<double> fields;
    std::size_t bar = line.find('|');
    while (bar != std::string::npos) {
        fields.push_back(std::strtod(line.c_str() + bar + 1, nullptr));
        bar = line.find('|', bar + 1);
    }
    return {fields.at(1), fields.at(2)};
}

// The four shipped T-walls that a smooth wall stopped: each runs to its
// notes, with the signed obliquity of the virtual back printed.
TEST_F(VirtualBackRun, ShippedTWallsRunWithASmoothWall) {
    for (const char* name : {"mur_te", "mur_te_semelle_beche", "mur_te_optimisation", "mur_te_personnalise"}) {
        for (const double delta0 : {0.0, 1.0, 2.0}) {
            SCOPED_TRACE(::testing::Message() << name << ", DELTA0 " << delta0);
            run_outcome outcome{};
            const fs::path d = run(std::string(name) + std::to_string(static_cast<int>(delta0)),
                                   example_with_delta0(name, delta0), outcome);
            ASSERT_EQ(outcome, run_outcome::ended_without_error);
            for (const char* n : notes) EXPECT_FALSE(note(d, n).empty()) << n;
            const double delta = after_label(note(d, "Efforts"), "Angle de Pouss");
            EXPECT_GE(delta, -30.0);
            EXPECT_LE(delta, 30.0);
        }
    }
}

// Rankine's infinite slope beta: the force across a vertical is parallel to
// the surface, 1/2 gamma h^2 Ka(beta) with Ka = cos b (cos b - r)/(cos b + r),
// r^2 = cos^2 b - cos^2 phi.
double rankine_ka(double beta, double phi) {
    const double cb = std::cos(beta * deg), cp = std::cos(phi * deg);
    const double r = std::sqrt(cb * cb - cp * cp);
    return cb * (cb - r) / (cb + r);
}

// The thrust on the heel's rear face below H (height E, obliquity DELTA0)
// under that force P1 on the vertical above it (height H1, along the
// slope): the largest force of the planar wedges from the face's foot,
// each held by its weight, P1 and the reaction at phi on its slip line.
double rear_face_thrust(double beta, double h1, double e, double p1, double phi, double delta0, double gamma) {
    const double b = beta * deg, tp = std::tan(phi * deg);
    const auto thrust = [&](double t) {
        const double ax = 0.0, ay = -(h1 + e);
        const double bx = t * std::cos(b), by = t * std::sin(b);
        const double weight = gamma * 0.5 * std::abs(bx * ay);
        const double kx = p1 * std::cos(b), ky = p1 * std::sin(b) - weight;
        const double lx = bx - ax, ly = by - ay, l = std::hypot(lx, ly);
        const double ux = lx / l, uy = ly / l;
        const double rx = -uy + tp * ux, ry = ux + tp * uy;  // normal + friction, on the wedge
        const double ex = std::cos(delta0 * deg), ey = std::sin(delta0 * deg);
        const double det = ex * ry - ey * rx;
        const double p = (-kx * ry + ky * rx) / det;
        const double n = (-ex * ky + ey * kx) / det;
        return n >= 0.0 ? p : -1e300;
    };
    double best = 0.0, at = 0.0;
    for (int k = 1; k <= 20000; ++k) {
        const double t = 1e-3 * k;
        if (thrust(t) > best) best = thrust(t), at = t;
    }
    double lo = std::max(at - 2e-3, 1e-9), hi = at + 2e-3;
    for (int k = 0; k < 200; ++k) {
        const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (thrust(m1) < thrust(m2))
            lo = m1;
        else
            hi = m2;
    }
    return thrust(0.5 * (lo + hi));
}

// Backfills falling away behind a 4 m heel, long enough for the Rankine
// zone: the obliquity of the virtual back is the slope, and the printed
// thrust is Rankine's force on it plus the wedge force on the heel's rear
// face, in kN and in tonnes.
TEST_F(VirtualBackRun, BackfillFallingAwayGivesRankinesForceParallelToTheGround) {
    for (const double fall : {2.0, 5.0, 15.0}) {
        for (const bool tonnes : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "fall " << fall << (tonnes ? ", tonnes" : ", kN"));
            const double beta = -fall;
            std::string data = t_wall(4.0, {{12.0, 12.0 * std::tan(beta * deg)}});
            if (tonnes) data = other_units(data);
            run_outcome outcome{};
            const fs::path d = run("fall" + std::to_string(static_cast<int>(fall)) + (tonnes ? "t" : ""), data, outcome);
            ASSERT_EQ(outcome, run_outcome::ended_without_error);
            const std::string efforts = note(d, "Efforts");
            EXPECT_NEAR(after_label(efforts, "Angle de Pouss"), beta, 0.02);

            const double unit = tonnes ? 0.1 : 1.0;
            const double gamma = 20.0 * unit;
            // The surface meets the vertical through H 4 m from the stem top.
            const double h1 = 3.0 + 4.0 * std::tan(beta * deg), e = 0.5;
            const double p1 = 0.5 * gamma * h1 * h1 * rankine_ka(beta, 30.0);
            const double p2 = rear_face_thrust(beta, h1, e, p1, 30.0, 20.0, gamma);
            const double h = -(p1 * std::cos(beta * deg) + p2 * std::cos(20.0 * deg));
            const double v = -(p1 * std::sin(beta * deg) + p2 * std::sin(20.0 * deg));
            // Half the last printed digit, and the search's obliquity within
            // 0.02 degree of the slope.
            const double tolerance = 0.005 + 5e-4 * p1;
            const auto [h_printed, v_printed] = first_thrust_row(efforts);
            EXPECT_NEAR(h_printed, h, tolerance);
            EXPECT_NEAR(v_printed, v, tolerance);
        }
    }
}

// A backfill shorter than the heel goes on along its last segment: every
// figure of the forces, criteria and sections notes is that of the same
// wall with a long backfill, and so is that of a backfill ending on the
// vertical through the heel end (3 m from the stem back).
TEST_F(VirtualBackRun, BackfillShorterThanTheHeelGivesTheFiguresOfALongOne) {
    const std::string load = R"(<CHARGEMENTS><REMBLAIAMONT><NUMERO>1</NUMERO><TYPECHARGEMENT>VARIABLE</TYPECHARGEMENT>
      <TITRECHARGEMENT>q</TITRECHARGEMENT><SURCHARGE><NUMERO>1</NUMERO><ABSCISSEDEBUT>0.5</ABSCISSEDEBUT>
      <ABSCISSEFIN>1.7</ABSCISSEFIN><DENSITE>10.0</DENSITE><INCLINAISON>0.0</INCLINAISON></SURCHARGE>
      </REMBLAIAMONT></CHARGEMENTS>)";
    struct pair_case {
        std::string name;
        std::vector<std::pair<double, double>> shorter, longer;
        std::string loads;
    };
    const pair_case cases[] = {
        {"level", {{2.0, 0.0}}, {{20.0, 0.0}}, ""},
        {"levelLoaded", {{2.0, 0.0}}, {{20.0, 0.0}}, load},
        {"sloping", {{2.0, 0.37}}, {{20.0, 3.7}}, ""},
        {"twoSegments", {{1.0, 0.2}, {1.0, 0.15}}, {{1.0, 0.2}, {20.0, 3.0}}, ""},
        {"endingOnTheVertical", {{3.0, 0.0}}, {{20.0, 0.0}}, ""},
        {"twoSegmentsEndingOnTheVertical", {{1.0, 0.2}, {2.0, 0.3}}, {{1.0, 0.2}, {20.0, 3.0}}, ""},
    };
    for (const pair_case& c : cases) {
        SCOPED_TRACE(c.name);
        run_outcome shorter{}, longer{};
        const fs::path ds = run(c.name + "Short", t_wall(3.0, c.shorter, c.loads), shorter);
        const fs::path dl = run(c.name + "Long", t_wall(3.0, c.longer, c.loads), longer);
        ASSERT_EQ(shorter, run_outcome::ended_without_error);
        ASSERT_EQ(longer, run_outcome::ended_without_error);
        for (const char* n : notes) EXPECT_EQ(note(ds, n), note(dl, n)) << n;
    }
}

// The planar wedge of a gravity wall's back leaning LEAN under a backfill
// rising at SLOPE from its top: the force on the back at DEPTH (obliquity
// DELTA) that holds the soil above the slip line to the surface point at
// abscissa X, the reaction on the line at +phi (SIGN 1: the thrust) or
// -phi (SIGN -1: the bound); NaN where the reaction would pull.
double wedge_force(double depth, double x, double lean, double slope, double delta, double phi, double gamma,
                   int sign) {
    // The surface rises at SLOPE over the first 2 m, then is level.
    const double rise = 2.0 * std::tan(slope * deg);
    const double ax = depth * std::tan(lean * deg), ay = -depth;
    const double bx = x, by = x <= 2.0 ? x * std::tan(slope * deg) : rise;
    const double nx = std::cos(lean * deg), ny = std::sin(lean * deg);  // out of the back, into the soil
    const double ex = std::cos(delta * deg) * nx - std::sin(delta * deg) * ny;
    const double ey = std::cos(delta * deg) * ny + std::sin(delta * deg) * nx;
    const double l = std::hypot(bx - ax, by - ay), ux = (bx - ax) / l, uy = (by - ay) / l;
    double mx = -uy, my = ux;  // normal of the line into the wedge, the side of the back's top
    if (mx * -ax + my * -ay < 0.0) mx = -mx, my = -my;
    // Shoelace over the back's top, the bend (beyond it), B and A.
    const double bend = x > 2.0 ? 2.0 * by - bx * rise : 0.0;
    const double area = std::abs(bend + bx * ay - ax * by);
    const double weight = gamma * 0.5 * area;
    const double rx = mx + sign * std::tan(phi * deg) * ux, ry = my + sign * std::tan(phi * deg) * uy;
    const double det = ex * ry - ey * rx;
    const double p = -weight * rx / det, n = ex * weight / det;
    return n >= 0.0 ? p : std::nan("");
}

// A run stopped before its notes, its error file opening with LINES.
void expect_stop(const fs::path& d, run_outcome outcome, const std::vector<std::string>& lines) {
    EXPECT_EQ(outcome, run_outcome::ended_with_error);
    std::string expected;
    for (const std::string& line : lines) expected += line + "\n";
    const std::string errors = latin1_to_utf8(read_file((d / "mur_NDC_fichiers" / "mur_ERR.txt").string()));
    EXPECT_EQ(errors.substr(0, expected.size()), expected) << errors;
    EXPECT_FALSE(fs::exists(d / "mur_NDC_fichiers" / "mur_NDC_Criteres.txt"));
}

// A gravity wall whose back leans 37.4 degrees under a rising broken
// backfill: a slip line from its first point is unstable, with the wall
// friction just below phi (the wedge's bound 42 % below its thrust), or at
// 18 degrees under a first segment rising at 28.8 degrees, where the points
// down to 1/9 of the back fail too, by lines back towards the wall (the
// last 1.5 % below). The wall has no search to drop it; the run stops, in
// kN and in tonnes, naming the case, the combination, the point (the last
// found failing), the line, the figures that the planar wedge of that point
// gives again, and the whole DELTA0 that holds (the wall carries no strip):
// 23 and 17, with which the run goes on, where 24 and 18 stop; then the
// first segment's height that holds, 0.08 and 1.08 m, with which the run
// goes past those lines, where a centimetre more does not.
TEST_F(VirtualBackRun, UnstableLineFromTheRealBackStopsTheRun) {
    const auto wall = [](double delta0, double rise) {
        std::ostringstream s;
        s << R"(<affaire><ACCUEIL><TYPEPROGRAMME>KOB_POIDS</TYPEPROGRAMME>
  <SYSTEMEUNITE>METRE_KILONEWTON</SYSTEMEUNITE></ACCUEIL>
  <KOB><VOILE><HAUTEUR>3.0</HAUTEUR><LONGUEURPLOT>1.0</LONGUEURPLOT>
    <EPAISSEUR><HAUT>0.5</HAUT><BAS>2.79</BAS></EPAISSEUR>
    <FRUITAVANT>0.0</FRUITAVANT><DENIVELEARRIERE>0.0</DENIVELEARRIERE></VOILE></KOB>
  <SOLS><COTETERRE><AMONT>3.0</AMONT></COTETERRE>
    <GEOMETRIEREMBLAIAMONT><SEGMENTREMBLAI><LONGUEUR>2.0</LONGUEUR><HAUTEUR>)"
          << rise << R"(</HAUTEUR></SEGMENTREMBLAI>
      <SEGMENTREMBLAI><LONGUEUR>10.0</LONGUEUR><HAUTEUR>0.0</HAUTEUR></SEGMENTREMBLAI></GEOMETRIEREMBLAIAMONT>
    <CARAFONDATION><PHI>30.0</PHI><CONTRAINTERUPTURE>400.0</CONTRAINTERUPTURE><GAMMA_RD>1.0</GAMMA_RD>
      <GAMMA_FONDATION>19.0</GAMMA_FONDATION></CARAFONDATION>
    <CARAREMBLAIS><PHI>29.3</PHI><GAMMA>19.0</GAMMA><GAMMAP>9.0</GAMMAP><GAMMAD>17.0</GAMMAD>
      <DELTA0>)" << delta0 << R"(</DELTA0></CARAREMBLAIS></SOLS></affaire>)";
        return s.str();
    };
    struct stop_case {
        double delta0, rise;
        // Depth of the point the stop names: the last found failing.
        double depth;
        // The printed thrust, bound, line end and angle, to their last digit.
        double thrust, bound, end, angle;
        bool tonnes;
        int langue;
        std::vector<std::string> lines;
    };
    const std::string head_fr =
        "ERREUR : Ligne de glissement parement-remblai instable : Cas statique, combinaison n° 12010 "
        "(EC : ELU Gmin (Wmin))";
    const std::string head_en =
        "ERROR : Unstable facing-backfill slip line : Static case, combination No. 12010 (EC : ULS Gmin (Wmin))";
    const stop_case cases[] = {
        {28.17, 0.8, 3.0, 102.38, 79.36, 0.44, 120.30, false, code_langue::french,
         {head_fr,
          "ERREUR : point du parement à 3.00 m sous son sommet, ligne de glissement jusqu'à l'abscisse "
          "0.44 m inclinée à 120.30°",
          "ERREUR : poussée 102.38 kN > borne 79.36 kN, delta 28.17°, phi 29.30°",
          "ERREUR : réduire DELTA0 (delta > 2/3 phi) : 28.17° > 19.53°",
          "ERREUR : le point tient avec : DELTA0 23.00°, ou SEGMENTREMBLAI 1 HAUTEUR 0.08 m"}},
        {28.17, 0.8, 3.0, 102.38, 79.36, 0.44, 120.30, true, code_langue::french,
         {head_fr,
          "ERREUR : point du parement à 3.00 m sous son sommet, ligne de glissement jusqu'à l'abscisse "
          "0.44 m inclinée à 120.30°",
          "ERREUR : poussée 10.24 t > borne 7.94 t, delta 28.17°, phi 29.30°",
          "ERREUR : réduire DELTA0 (delta > 2/3 phi) : 28.17° > 19.53°",
          "ERREUR : le point tient avec : DELTA0 23.00°, ou SEGMENTREMBLAI 1 HAUTEUR 0.08 m"}},
        {28.17, 0.8, 3.0, 102.38, 79.36, 0.44, 120.30, false, code_langue::english,
         {head_en, "ERROR : facing point at 3.00 m below its top, slip line up to abscissa 0.44 m at 120.30°",
          "ERROR : thrust 102.38 kN > bound 79.36 kN, delta 28.17°, phi 29.30°",
          "ERROR : lower DELTA0 (delta > 2/3 phi) : 28.17° > 19.53°",
          "ERROR : the point holds with : DELTA0 23.00°, or SEGMENTREMBLAI 1 HAUTEUR 0.08 m"}},
        {28.17, 0.8, 3.0, 102.38, 79.36, 0.44, 120.30, true, code_langue::english,
         {head_en, "ERROR : facing point at 3.00 m below its top, slip line up to abscissa 0.44 m at 120.30°",
          "ERROR : thrust 10.24 t > bound 7.94 t, delta 28.17°, phi 29.30°",
          "ERROR : lower DELTA0 (delta > 2/3 phi) : 28.17° > 19.53°",
          "ERROR : the point holds with : DELTA0 23.00°, or SEGMENTREMBLAI 1 HAUTEUR 0.08 m"}},
        {18.0, 1.1, 4 * 3.0 / 36.0, 2.25, 2.22, 0.20, 96.38, false, code_langue::french,
         {head_fr,
          "ERREUR : point du parement à 0.33 m sous son sommet, ligne de glissement jusqu'à l'abscisse "
          "0.20 m inclinée à 96.38°",
          "ERREUR : poussée 2.25 kN > borne 2.22 kN, delta 18.00°, phi 29.30°",
          "ERREUR : le point tient avec : DELTA0 17.00°, ou SEGMENTREMBLAI 1 HAUTEUR 1.08 m"}},
        {18.0, 1.1, 4 * 3.0 / 36.0, 2.25, 2.22, 0.20, 96.38, true, code_langue::english,
         {head_en, "ERROR : facing point at 0.33 m below its top, slip line up to abscissa 0.20 m at 96.38°",
          "ERROR : thrust 0.23 t > bound 0.22 t, delta 18.00°, phi 29.30°",
          "ERROR : the point holds with : DELTA0 17.00°, or SEGMENTREMBLAI 1 HAUTEUR 1.08 m"}},
    };
    int n = 0;
    for (const stop_case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "DELTA0 " << c.delta0 << (c.tonnes ? ", tonnes" : ", kN")
                                          << ", language " << c.langue);
        // The named point of the back against the lines to the backfill up
        // to 6 m: the largest thrust and the least bound, which must be the
        // printed ones.
        const double lean = std::atan(2.29 / 3.0) / deg, slope = std::atan(c.rise / 2.0) / deg, depth = c.depth;
        double thrust = 0.0, bound = 1e300, bound_x = 0.0;
        for (int k = 1; k <= 600000; ++k) {
            const double x = 1e-5 * k;
            const double p = wedge_force(depth, x, lean, slope, c.delta0, 29.3, 19.0, 1);
            const double b = wedge_force(depth, x, lean, slope, c.delta0, 29.3, 19.0, -1);
            if (p > thrust) thrust = p;
            if (b > 0.0 && b < bound) bound = b, bound_x = x;
        }
        ASSERT_GT(thrust, 1.01 * bound);
        // Half the last printed digit, relative to the thrust's scale; the
        // line's end to half its last digit (the bound is flat at its least).
        EXPECT_NEAR(thrust, c.thrust, 0.005 * std::max(1.0, c.thrust / 10.0));
        EXPECT_NEAR(bound, c.bound, c.bound < 0.1 ? 0.00005 : 0.005 * std::max(1.0, c.bound / 10.0));
        EXPECT_NEAR(bound_x, c.end, c.end < 0.1 ? 0.0001 : 0.005);
        const double angle = std::atan2(bound_x * std::tan(slope * deg) + depth, bound_x - depth * std::tan(lean * deg));
        EXPECT_NEAR(angle / deg, c.angle, 0.005);

        set_glb_code_langue(c.langue);
        run_outcome outcome{};
        const std::string data = wall(c.delta0, c.rise);
        const fs::path d = run("gravity" + std::to_string(n++), c.tonnes ? other_units(data) : data, outcome);
        expect_stop(d, outcome, c.lines);
    }
    // The height named runs past the lines from the back, the next
    // centimetre up does not.
    for (const auto& [delta0, named] : {std::pair{28.17, 0.08}, std::pair{18.0, 1.08}}) {
        for (const double rise : {named, named + 0.01}) {
            SCOPED_TRACE(::testing::Message() << "DELTA0 " << delta0 << ", HAUTEUR " << rise);
            run_outcome outcome{};
            const fs::path d = run("gravityRise" + std::to_string(n++), wall(delta0, rise), outcome);
            const std::string errors = read_file((d / "mur_NDC_fichiers" / "mur_ERR.txt").string());
            EXPECT_EQ(errors.find("parement-remblai instable") == std::string::npos, rise == named) << errors;
        }
    }
}

// The planar wedge of a vertical back under a surface rising at SLOPE from
// its top, a strip Q from X0 on: the force at obliquity DELTA at DEPTH that
// holds the soil above the line to the surface point at X, the reaction at
// +phi (SIGN 1: the thrust) or -phi (SIGN -1: the bound); NaN where the
// reaction would pull.
double cut_wedge(double depth, double x, double slope, double delta, double phi, double gamma, double q, double x0,
                 int sign) {
    const double by = x * std::tan(slope * deg), l = std::hypot(x, by + depth);
    const double ux = x / l, uy = (by + depth) / l;
    const double load = gamma * 0.5 * x * depth + q * std::max(0.0, x - x0);
    // Normal of the line into the wedge, the back's side; the thrust pushes
    // the wedge away from the back, tilted up by delta.
    const double mx = -uy, my = ux;
    const double ex = std::cos(delta * deg), ey = std::sin(delta * deg);
    const double rx = mx + sign * std::tan(phi * deg) * ux, ry = my + sign * std::tan(phi * deg) * uy;
    const double det = ex * ry - ey * rx;
    const double p = -load * rx / det, n = ex * load / det;
    return n >= 0.0 ? p : std::nan("");
}

// A heavy strip 0.5 m beyond the heel end under a 20 degree slope: the
// planar wedges from the upper half of the virtual back (the vertical
// through the heel end, delta 20.01 from the search) hold less than their
// thrust, those from its foot four times more. The back is a cut through
// the soil, which carries the excess above the foot. The stem's own back
// (delta 20 = 2/3 phi) does not hold it: at its foot, wedges back towards
// the wall hold less than the thrust the strip gives, and the run stops
// naming the stem's section, in kN and in tonnes, with the figures of the
// planar wedges of that point.
TEST_F(VirtualBackRun, HeavyStripBeyondTheHeelEndIsCarriedAboveTheVirtualBacksFootNotByTheStem) {
    const std::string load = R"(<CHARGEMENTS><REMBLAIAMONT><NUMERO>1</NUMERO><TYPECHARGEMENT>VARIABLE</TYPECHARGEMENT>
      <TITRECHARGEMENT>q</TITRECHARGEMENT><SURCHARGE><NUMERO>1</NUMERO><ABSCISSEDEBUT>3.5</ABSCISSEDEBUT>
      <ABSCISSEFIN>15.0</ABSCISSEFIN><DENSITE>300.0</DENSITE><INCLINAISON>0.0</INCLINAISON></SURCHARGE>
      </REMBLAIAMONT></CHARGEMENTS>)";
    // Least bound over greatest thrust at DEPTH, the strip weighted by F.
    const auto ratio = [](double depth, double f) {
        double thrust = 0.0, bound = 1e300;
        for (int k = 1; k <= 300000; ++k) {
            const double x = 1e-4 * k;
            const double p = cut_wedge(depth, x, 20.0, 20.01, 30.0, 20.0, f * 300.0, 0.5, 1);
            const double b = cut_wedge(depth, x, 20.0, 20.01, 30.0, 20.0, f * 300.0, 0.5, -1);
            if (p > thrust) thrust = p;
            if (b > 0.0 && b < bound) bound = b;
        }
        return bound / thrust;
    };
    // The foot: 3 m of stem and 3 m of heel at 20 degrees above it.
    const double foot = 3.0 + 3.0 * std::tan(20.0 * deg);
    for (double f : {1.0, 1.5}) {
        EXPECT_LT(ratio(0.21, f), 0.25) << f;
        EXPECT_LT(ratio(2.0, f), 0.85) << f;
        EXPECT_GT(ratio(foot, f), 4.5) << f;
    }
    // The stem's foot, 3 m down its vertical back: the strip's density is
    // per length of the ground.
    const double slope = std::atan(7.28 / 20.0) / deg, q = 300.0 * std::hypot(1.0, 7.28 / 20.0);
    double thrust = 0.0, bound = 1e300, bound_x = 0.0;
    for (int k = 1; k <= 2000000; ++k) {
        const double x = 1e-5 * k;
        const double p = cut_wedge(3.0, x, slope, 20.0, 30.0, 20.0, q, 3.5, 1);
        const double b = cut_wedge(3.0, x, slope, 20.0, 30.0, 20.0, q, 3.5, -1);
        if (p > thrust) thrust = p;
        if (b > 0.0 && b < bound) bound = b, bound_x = x;
    }
    EXPECT_NEAR(thrust, 198.28, 0.005);
    EXPECT_NEAR(bound, 191.87, 0.005);
    EXPECT_NEAR(bound_x, 2.02, 0.005);
    const std::string at_point =
        "ERREUR : point du parement à 3.00 m sous son sommet, ligne de glissement jusqu'à l'abscisse 2.02 m "
        "inclinée à 61.58°";
    for (bool tonnes : {false, true}) {
        SCOPED_TRACE(tonnes ? "tonnes" : "kN");
        run_outcome outcome{};
        const std::string data = t_wall(3.0, {{20.0, 7.28}}, load);
        const fs::path d = run(tonnes ? "heavyStripT" : "heavyStripKN", tonnes ? other_units(data) : data, outcome);
        expect_stop(d, outcome,
                    {"ERREUR : Ligne de glissement parement-remblai instable",
                     "ERREUR : Cas statique, combinaison n° 11020 (EC : ELS Cara Q  1 Rmb_Amont), section 01, "
                     "ordonnée 0.50 m",
                     at_point,
                     tonnes ? "ERREUR : poussée 19.83 t > borne 19.19 t, delta 20.00°, phi 30.00°"
                            : "ERREUR : poussée 198.28 kN > borne 191.87 kN, delta 20.00°, phi 30.00°",
                     // Wider than the page, the paragraph wraps, its first line indented.
                     "  ERREUR : le point tient avec : ABSCISSEDEBUT 0.00 ou 3.75 m (chargement 1, surcharge 1), ou "
                     "DELTA0 19.00°, ou SEGMENTREMBLAI 1",
                     "HAUTEUR 7.11 m"});
    }
    // The nearest round start beyond 3.5 m runs through.
    std::string from_375 = load;
    from_375.replace(from_375.find("3.5<"), 3, "3.75");
    run_outcome outcome{};
    run("heavyStripFrom375", t_wall(3.0, {{20.0, 7.28}}, from_375), outcome);
    EXPECT_EQ(outcome, run_outcome::ended_without_error);
    // So does the height named, where the next centimetre up stops.
    run("heavyStripRise711", t_wall(3.0, {{20.0, 7.11}}, load), outcome);
    EXPECT_EQ(outcome, run_outcome::ended_without_error);
    run("heavyStripRise712", t_wall(3.0, {{20.0, 7.12}}, load), outcome);
    EXPECT_EQ(outcome, run_outcome::ended_with_error);
}

// A light strip just beyond the heel end, under a slope (2.57 m wall) or
// in a seismic case (4.14 m wall): the first point of the virtual back,
// 7-10 cm down, met lines holding less than its thrust, and these walls
// stopped. The foot holds them several times over: each computes, in kN
// and in tonnes.
TEST_F(VirtualBackRun, LightStripNearTheHeelEndComputes) {
    const auto wall = [](double start, bool seismic) {
        const double slope = seismic ? 0.0 : std::tan(18.1 * deg);
        std::ostringstream s;
        s.precision(17);
        s << R"(<affaire><ACCUEIL><TYPEPROGRAMME>KOB_TE</TYPEPROGRAMME><SYSTEMEUNITE>METRE_KILONEWTON</SYSTEMEUNITE>
  <REGLEMENT>EUROCODES</REGLEMENT></ACCUEIL>
  <KOB><VOILE><HAUTEUR>)"
          << (seismic ? 3.64 : 2.27) << R"(</HAUTEUR><LONGUEURPLOT>1.0</LONGUEURPLOT>
    <EPAISSEUR><HAUT>)"
          << (seismic ? 0.3 : 0.25) << "</HAUT><BAS>" << (seismic ? 0.35 : 0.25) << R"(</BAS></EPAISSEUR><FRUITAVANT>0.0</FRUITAVANT></VOILE>
    <SEMELLE><LONGUEUR><PATIN>)"
          << (seismic ? 0.8 : 0.46) << "</PATIN><TALON>" << (seismic ? 1.4 : 0.7) << R"(</TALON></LONGUEUR>
      <HAUTEUR><SOUSVOILE>)"
          << (seismic ? 0.5 : 0.3) << "</SOUSVOILE><AVANTPATIN>" << (seismic ? 0.5 : 0.3)
          << "</AVANTPATIN><ARRIERETALON>" << (seismic ? 0.5 : 0.3) << R"(</ARRIERETALON></HAUTEUR>
    </SEMELLE></KOB>
  <SOLS><COTETERRE><AVAL>0.5</AVAL><AMONT>)"
          << (seismic ? 4.14 : 2.57) << R"(</AMONT></COTETERRE><GEOMETRIEREMBLAIAMONT>
    <SEGMENTREMBLAI><LONGUEUR>20.0</LONGUEUR><HAUTEUR>)"
          << 20.0 * slope << R"(</HAUTEUR></SEGMENTREMBLAI></GEOMETRIEREMBLAIAMONT>
    <CARAFONDATION><PHI>35.0</PHI><CONTRAINTERUPTURE>800.0</CONTRAINTERUPTURE><GAMMA_RD>1.0</GAMMA_RD>
      <GAMMA_FONDATION>20.0</GAMMA_FONDATION></CARAFONDATION>
    <CARAREMBLAIS><PHI>)"
          << (seismic ? 32.0 : 29.2) << R"(</PHI><GAMMA>20.0</GAMMA><GAMMAP>10.0</GAMMAP><GAMMAD>18.0</GAMMAD>
      <DELTA0>)"
          << (seismic ? 21.0 : 19.5) << R"(</DELTA0></CARAREMBLAIS></SOLS>
  <CHARGEMENTS><REMBLAIAMONT><NUMERO>1</NUMERO><TYPECHARGEMENT>VARIABLE</TYPECHARGEMENT>
    <TITRECHARGEMENT>q</TITRECHARGEMENT><SURCHARGE><NUMERO>1</NUMERO><ABSCISSEDEBUT>)"
          << start << R"(</ABSCISSEDEBUT>
    <ABSCISSEFIN>15.6</ABSCISSEFIN><DENSITE>10.0</DENSITE><INCLINAISON>0.0</INCLINAISON></SURCHARGE>
  </REMBLAIAMONT></CHARGEMENTS>)";
        if (seismic)
            s << R"(<SEISME><SEISME>true</SEISME><COEFFICIENTSISMIQUEHORIZONTAL>0.2</COEFFICIENTSISMIQUEHORIZONTAL>
    <COEFFICIENTSISMIQUEVERTICAL>0.05</COEFFICIENTSISMIQUEVERTICAL><ACCELERATIONCALCUL>1.962</ACCELERATIONCALCUL>
    <PARAMETRESOL>1.2</PARAMETRESOL><N_MAX>900.0</N_MAX><ANNEXE_F>false</ANNEXE_F></SEISME>)";
        s << R"(
  <MATERIAUX><BETON><FCK>25.0</FCK><POIDSVOLUMIQUE>25.0</POIDSVOLUMIQUE></BETON>
    <ACIERPASSIF><FYK>500.0</FYK><ENROBAGE>0.05</ENROBAGE><DIAMETREARMATURE>0.016</DIAMETREARMATURE>
    </ACIERPASSIF></MATERIAUX></affaire>)";
        return s.str();
    };
    struct strip_case {
        double start;
        bool seismic;
    };
    int n = 0;
    for (const strip_case& c : {strip_case{0.78, false}, strip_case{0.80, false}, strip_case{0.85, false},
                                strip_case{1.0, false}, strip_case{1.5, true}}) {
        for (bool tonnes : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "strip from " << c.start << (c.seismic ? " seismic" : "")
                                              << (tonnes ? " tonnes" : " kN"));
            run_outcome outcome{};
            const std::string data = wall(c.start, c.seismic);
            const fs::path d = run("lightStrip" + std::to_string(n++), tonnes ? other_units(data) : data, outcome);
            EXPECT_EQ(outcome, run_outcome::ended_without_error);
            EXPECT_TRUE(fs::exists(d / "mur_NDC_fichiers" / "mur_NDC_Criteres.txt"));
        }
    }
}

// The shipped Eurocode T-wall (stem back leaning 0.05 m in 5 m under the
// backfill, phi 32, gamma 20, DELTA0 21.3) with one VARIABLE strip of
// DENSITY from START to 15 m instead of its loadings; with SLOPE the
// backfill rises at that angle over 15 m instead of its broken profile.
std::string eurocode_wall_with_strip(double start, double density, std::optional<double> slope = {}) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((examples + "/mur_te_eurocodes/mur_te_eurocodes.kob").c_str()));
    pugi::xml_node affaire = doc.child("affaire");
    pugi::xml_node charges = affaire.child("CHARGEMENTS");
    while (charges.first_child()) charges.remove_child(charges.first_child());
    std::ostringstream strip;
    strip << "<REMBLAIAMONT><NUMERO>1</NUMERO><TYPECHARGEMENT>VARIABLE</TYPECHARGEMENT><TITRECHARGEMENT>q"
             "</TITRECHARGEMENT><SURCHARGE><NUMERO>1</NUMERO><ABSCISSEDEBUT>"
          << start << "</ABSCISSEDEBUT><ABSCISSEFIN>15.0</ABSCISSEFIN><DENSITE>" << density
          << "</DENSITE><INCLINAISON>0.0</INCLINAISON></SURCHARGE></REMBLAIAMONT>";
    pugi::xml_document loads;
    EXPECT_TRUE(loads.load_string(strip.str().c_str()));
    charges.append_copy(loads.first_child());
    if (slope) {
        pugi::xml_node profile = affaire.child("SOLS").child("GEOMETRIEREMBLAIAMONT");
        while (profile.first_child()) profile.remove_child(profile.first_child());
        pugi::xml_node segment = profile.append_child("SEGMENTREMBLAI");
        segment.append_child("LONGUEUR").text().set(15.0);
        segment.append_child("HAUTEUR").text().set(15.0 * std::tan(*slope * deg), 17);
    }
    std::ostringstream out;
    doc.save(out);
    return out.str();
}

// The planar wedges from a point at DEPTH on the stem back of the shipped
// Eurocode T-wall, cut at a section H below the stem head, in the engine's
// frame (the back's top at the origin), the backfill through VERTICES and
// the strip split at its start as the engine splits it (a vertical load per
// length of the ground: DENSITY on the segments from FIRST_LOADED on),
// the water 3.1 m below the head: the largest thrust (reaction at +phi) and
// the least bound (reaction at -phi) over lines ending on every segment and
// on the continuation beyond the last, at STEP along each.
struct wedge_sweep {
    double thrust = 0.0, bound = 1e300, bound_end = 0.0;
};
// The lines of W ending on each of its N segments and on 6 m of the
// continuation beyond the last, at STEP along each.
wedge_sweep sweep_lines(culmann_test::wedge_case& w, int n, double step) {
    wedge_sweep r;
    for (w.j = 1; w.j <= n + 1; ++w.j) {
        const culmann_test::wedge line(w);
        const double length = w.j <= n ? line.length(w.j) : 6.0;
        // From the first segment's start the wedge is empty.
        for (double t = w.j == 1 ? step : 0.0; t <= length; t += step) {
            const auto [p, n_p] = line.solve(t, 1.0);
            const auto [b, n_b] = line.solve(t, -1.0);
            if (n_p >= 0.0 && p > r.thrust) r.thrust = p;
            if (n_b >= 0.0 && b > 0.0 && b < r.bound) {
                r.bound = b;
                r.bound_end = line.end(t).first;
            }
        }
    }
    return r;
}
wedge_sweep sweep_stem_point(const std::vector<culmann_test::point>& vertices, int first_loaded, double density,
                             double h, double depth, double step) {
    culmann_test::wedge_case w;
    w.facing = {{0.01 * h, -h}};  // the back leans 0.05 m in 5 m under the backfill
    w.delta = {21.3};
    w.backfill = vertices;
    w.phi = 32.0;
    w.c = 0.0;
    w.gamma = 20.0;
    w.gamma_d = 18.0;
    w.water = culmann_test::water_def{-3.1, 11.0, 10.0, 0, 0};
    const int n = static_cast<int>(vertices.size());
    for (int k = first_loaded; k <= n; ++k) {
        const culmann_test::point a = k == 1 ? culmann_test::point{0, 0} : vertices[static_cast<std::size_t>(k - 2)];
        const culmann_test::point b = vertices[static_cast<std::size_t>(k - 1)];
        w.loads.push_back({k, 2, density, density, -std::atan2(b.second - a.second, b.first - a.first) / deg});
    }
    w.s = depth * std::hypot(0.01 * h, h) / h;
    return sweep_lines(w, n, step);
}

// A strip close to the stem: points of the stem above the 1.6 m cut at
// section 05, in the characteristic SLS combination, carry more than wedges
// back towards the wall can hold (the stem is vertical to 1 %, DELTA0 just
// under 2/3 phi). The stop names the section as well as the case, the
// combination, the last point found failing and its line, in kN and in
// tonnes (the kN figures / 10, the same depths and angles). The planar
// wedges of the engine's model give the printed thrust again at the printed
// point, and a least bound below it (the printed bound is at or above it);
// with the strip from 2 m the stem holds at every point, and the wall runs.
TEST_F(VirtualBackRun, UnstableLineFromTheStemAboveASectionNamesTheSection) {
    const double rise = 15.0 * std::tan(23.0 * deg);
    struct stop_case {
        std::string name;
        double start, density;
        std::optional<double> slope;
        std::vector<culmann_test::point> vertices;  // the strip's start a vertex
        int first_loaded;
        double h;      // the stem above the cut: head at 5.6, cut at 4.0
        double depth;  // the point named: the last found failing
        std::vector<culmann_test::point> vertices_from_2m;
        int first_loaded_from_2m;
        std::string thrust_kn, bound_kn, thrust_t, bound_t;
        std::vector<std::string> fr, en;
    };
    const stop_case cases[] = {
        {"strip100From05",
         0.5,
         100.0,
         {},
         {{0.5, 0.25}, {3.0, 1.5}, {5.0, 1.5}, {15.0, 1.5}},
         2,
         1.6,
         68 * 1.6 / 74,
         {{2.0, 1.0}, {3.0, 1.5}, {5.0, 1.5}, {15.0, 1.5}},
         2,
         "72.95 kN",
         "72.34 kN",
         "7.30 t",
         "7.23 t",
         {"Cas statique, combinaison n° 11020 (EC : ELS Cara Q  1 Rmb_Amont), section 05, ordonnée 4.00 m",
          "point du parement à 1.47 m sous son sommet, ligne de glissement jusqu'à l'abscisse 0.50 m "
          "inclinée à 74.25°",
          "poussée @T > borne @B, delta 21.30°, phi 32.00°",
          "le point tient avec : ABSCISSEDEBUT 0.00 ou 2.00 m (chargement 1, surcharge 1), ou DELTA0 0.00°, ou "
          "SEGMENTREMBLAI 1\nHAUTEUR 0.44 m"},
         {"Static case, combination No. 11020 (EC : SLS Cara Q  1 Bckf_Upstream), section 05, ordinate 4.00 m",
          "facing point at 1.47 m below its top, slip line up to abscissa 0.50 m at 74.25°",
          "thrust @T > bound @B, delta 21.30°, phi 32.00°",
          "the point holds with : ABSCISSEDEBUT 0.00 or 2.00 m (loading 1, strip 1), or DELTA0 0.00°, or "
          "SEGMENTREMBLAI 1\nHAUTEUR 0.44 m"}},
        {"slope23Strip50From01",
         0.1,
         50.0,
         23.0,
         {{0.1, 0.1 * rise / 15.0}, {15.0, rise}},
         2,
         1.6,
         17 * 1.6 / 74,
         {{2.0, 2.0 * rise / 15.0}, {15.0, rise}},
         2,
         "7.29 kN",
         "6.48 kN",
         "0.73 t",
         "0.65 t",
         {"Cas statique, combinaison n° 11020 (EC : ELS Cara Q  1 Rmb_Amont), section 05, ordonnée 4.00 m",
          "point du parement à 0.37 m sous son sommet, ligne de glissement jusqu'à l'abscisse 0.10 m inclinée à "
          "76.78°",
          "poussée @T > borne @B, delta 21.30°, phi 32.00°",
          "le point tient avec : ABSCISSEDEBUT 0.00 ou 0.65 m (chargement 1, surcharge 1)"},
         {"Static case, combination No. 11020 (EC : SLS Cara Q  1 Bckf_Upstream), section 05, ordinate 4.00 m",
          "facing point at 0.37 m below its top, slip line up to abscissa 0.10 m at 76.78°",
          "thrust @T > bound @B, delta 21.30°, phi 32.00°",
          "the point holds with : ABSCISSEDEBUT 0.00 or 0.65 m (loading 1, strip 1)"}},
    };
    // The start each names runs through, the round start before it stops.
    for (const auto& [name, named, before, density, slope] :
         {std::tuple<std::string, double, double, double, std::optional<double>>{"strip100", 2.0, 1.75, 100.0, {}},
          {"slope23Strip50", 0.65, 0.6, 50.0, 23.0}}) {
        SCOPED_TRACE(name);
        run_outcome outcome{};
        run(name + "Named", eurocode_wall_with_strip(named, density, slope), outcome);
        EXPECT_EQ(outcome, run_outcome::ended_without_error);
        const fs::path d = run(name + "Before", eurocode_wall_with_strip(before, density, slope), outcome);
        EXPECT_EQ(outcome, run_outcome::ended_with_error);
        EXPECT_NE(read_file((d / "mur_NDC_fichiers" / "mur_ERR.txt").string()).find("parement-remblai instable"),
                  std::string::npos);
    }
    // The first segment's height named with the strip from 0.5 m runs
    // through, the next centimetre up stops.
    for (const double rise : {0.44, 0.45}) {
        SCOPED_TRACE(::testing::Message() << "HAUTEUR " << rise);
        std::string data = eurocode_wall_with_strip(0.5, 100.0);
        std::ostringstream h;
        h << "<HAUTEUR>" << rise << "</HAUTEUR>";
        data.replace(data.find("<HAUTEUR>1.5</HAUTEUR>"), 22, h.str());
        run_outcome outcome{};
        run("strip100Rise" + std::to_string(rise), data, outcome);
        EXPECT_EQ(outcome, rise < 0.445 ? run_outcome::ended_without_error : run_outcome::ended_with_error);
    }
    int n = 0;
    for (const stop_case& c : cases) {
        SCOPED_TRACE(c.name);
        const wedge_sweep at = sweep_stem_point(c.vertices, c.first_loaded, c.density, c.h, c.depth, 1e-5);
        EXPECT_NEAR(at.thrust, std::stod(c.thrust_kn), 0.005);
        EXPECT_LT(at.bound, at.thrust);
        EXPECT_LE(at.bound, std::stod(c.bound_kn) + 0.005);
        // With the strip from 2 m every point of the stem holds.
        for (int k = 1; k <= 75; ++k) {
            const double depth = 5.0 * k / 75.0;
            const wedge_sweep far = sweep_stem_point(c.vertices_from_2m, c.first_loaded_from_2m, c.density, 5.0,
                                                     depth, 1e-3);
            EXPECT_GE(far.bound, far.thrust) << "depth " << depth;
        }
        run_outcome outcome{};
        run(c.name + "From2m", eurocode_wall_with_strip(2.0, c.density, c.slope), outcome);
        EXPECT_EQ(outcome, run_outcome::ended_without_error);

        for (const bool tonnes : {false, true}) {
            for (const int langue : {code_langue::french, code_langue::english}) {
                SCOPED_TRACE(::testing::Message() << (tonnes ? "tonnes" : "kN") << ", language " << langue);
                const bool fr = langue == code_langue::french;
                std::vector<std::string> lines{fr ? "ERREUR : Ligne de glissement parement-remblai instable"
                                                  : "ERROR : Unstable facing-backfill slip line"};
                for (std::string line : fr ? c.fr : c.en) {
                    if (const auto at_t = line.find("@T"); at_t != std::string::npos)
                        line.replace(at_t, 2, tonnes ? c.thrust_t : c.thrust_kn);
                    if (const auto at_b = line.find("@B"); at_b != std::string::npos)
                        line.replace(at_b, 2, tonnes ? c.bound_t : c.bound_kn);
                    // A paragraph wider than the page wraps, its first line indented.
                    const std::string indent = line.find('\n') != std::string::npos ? "  " : "";
                    lines.push_back(indent + (fr ? "ERREUR : " : "ERROR : ") + line);
                }
                set_glb_code_langue(langue);
                const std::string data = eurocode_wall_with_strip(c.start, c.density, c.slope);
                const fs::path d = run(c.name + std::to_string(n++), tonnes ? other_units(data) : data, outcome);
                expect_stop(d, outcome, lines);
            }
        }
    }
}

// A seismic T-wall: stem 5 m on a 0.6 m footing (heel's rear face 0.45 m),
// heel 2.4 m, the backfill rising at SLOPE from the stem head, phi PHI,
// delta0 2/3 phi, kh KH and kv KH / 2, a VARIABLE strip of DENSITY from
// 0.3 m beyond the heel end (2.55 m from the stem head) to 19 m.
std::string seismic_t_wall(double phi, double slope, double kh, double density) {
    std::ostringstream s;
    s.precision(17);
    s << R"(<affaire><ACCUEIL><TYPEPROGRAMME>KOB_TE</TYPEPROGRAMME><SYSTEMEUNITE>METRE_KILONEWTON</SYSTEMEUNITE>
  <REGLEMENT>EUROCODES</REGLEMENT></ACCUEIL>
  <KOB><VOILE><HAUTEUR>5.0</HAUTEUR><LONGUEURPLOT>1.0</LONGUEURPLOT>
    <EPAISSEUR><HAUT>0.3</HAUT><BAS>0.45</BAS></EPAISSEUR><FRUITAVANT>0.0</FRUITAVANT></VOILE>
    <SEMELLE><LONGUEUR><PATIN>1.0</PATIN><TALON>2.4</TALON></LONGUEUR>
      <HAUTEUR><SOUSVOILE>0.6</SOUSVOILE><AVANTPATIN>0.45</AVANTPATIN><ARRIERETALON>0.45</ARRIERETALON></HAUTEUR>
    </SEMELLE></KOB>
  <SOLS><COTETERRE><AVAL>1.0</AVAL><AMONT>5.6</AMONT></COTETERRE><GEOMETRIEREMBLAIAMONT>
    <SEGMENTREMBLAI><LONGUEUR>20.0</LONGUEUR><HAUTEUR>)"
      << 20.0 * std::tan(slope * deg) << R"(</HAUTEUR></SEGMENTREMBLAI></GEOMETRIEREMBLAIAMONT>
    <CARAFONDATION><PHI>35.0</PHI><CONTRAINTERUPTURE>800.0</CONTRAINTERUPTURE><GAMMA_RD>1.0</GAMMA_RD>
      <GAMMA_FONDATION>20.0</GAMMA_FONDATION></CARAFONDATION>
    <CARAREMBLAIS><PHI>)"
      << phi << R"(</PHI><GAMMA>20.0</GAMMA><GAMMAP>10.0</GAMMAP><GAMMAD>18.0</GAMMAD><DELTA0>)" << 2.0 * phi / 3.0
      << R"(</DELTA0></CARAREMBLAIS></SOLS>
  <CHARGEMENTS><REMBLAIAMONT><NUMERO>1</NUMERO><TYPECHARGEMENT>VARIABLE</TYPECHARGEMENT>
    <TITRECHARGEMENT>q</TITRECHARGEMENT><SURCHARGE><NUMERO>1</NUMERO><ABSCISSEDEBUT>2.85</ABSCISSEDEBUT>
    <ABSCISSEFIN>19.0</ABSCISSEFIN><DENSITE>)"
      << density << R"(</DENSITE><INCLINAISON>0.0</INCLINAISON></SURCHARGE></REMBLAIAMONT></CHARGEMENTS>
  <SEISME><SEISME>true</SEISME><COEFFICIENTSISMIQUEHORIZONTAL>)"
      << kh << "</COEFFICIENTSISMIQUEHORIZONTAL><COEFFICIENTSISMIQUEVERTICAL>" << kh / 2.0
      << R"(</COEFFICIENTSISMIQUEVERTICAL><ACCELERATIONCALCUL>1.962</ACCELERATIONCALCUL>
    <PARAMETRESOL>1.2</PARAMETRESOL><N_MAX>9000.0</N_MAX><ANNEXE_F>false</ANNEXE_F></SEISME>
  <MATERIAUX><BETON><FCK>30.0</FCK><POIDSVOLUMIQUE>25.0</POIDSVOLUMIQUE></BETON>
    <ACIERPASSIF><FYK>500.0</FYK><ENROBAGE>0.05</ENROBAGE><DIAMETREARMATURE>0.016</DIAMETREARMATURE>
    </ACIERPASSIF></MATERIAUX></affaire>)";
    return s.str();
}

// The planar wedges from the foot of the vertical back through the heel
// end (depth H1 below the surface, obliquity DELTA) under the slope BETA,
// the strip Q (per length of the ground) from GAP beyond the back, kh KH
// and kv KV on the soil's weight (gamma 20): the largest thrust and the
// least bound over lines to the surface up to 17 m, at STEP along it; from
// the point at DEPTH instead of the foot when given.
wedge_sweep sweep_virtual_back_foot(double h1, double beta, double delta, double phi, double kh, double kv, double q,
                                    double step, double gap = 0.3, double depth = -1.0) {
    culmann_test::wedge_case w;
    w.facing = {{0.0, -h1}};
    w.delta = {delta};
    const double tb = std::tan(beta * deg);
    w.backfill = {{gap, gap * tb}, {16.45, 16.45 * tb}, {17.45, 17.45 * tb}};
    w.phi = phi;
    w.c = 0.0;
    w.gamma = 20.0;
    w.gamma_d = 18.0;
    w.kh = kh;
    w.kv = kv;
    if (q > 0.0) w.loads.push_back({2, 2, q, q, -beta});
    w.s = depth < 0.0 ? h1 : depth;
    return sweep_lines(w, 3, step);
}

// Seismic T-walls with a strip 0.3 m beyond the heel end: the search kept
// a virtual back that held without the strip and failed at its foot under
// it, and the run stopped. Now each computes, in kN and in tonnes, on a back
// that the planar wedges of its foot find holding in both passes (static,
// then seismic; the strip weighted 1 or absent) of each seismic case; where
// the search went down the obliquities of the vertical, one degree more
// fails, so the back kept is the first that holds.
TEST_F(VirtualBackRun, SeismicVirtualBackHoldsUnderTheStripBeyondTheHeelEnd) {
    struct seismic_case {
        double phi, slope, kh, density;
    };
    int n = 0;
    for (const seismic_case& c : {seismic_case{33.0, 11.0, 0.25, 20.0}, seismic_case{36.0, 18.0, 0.17, 50.0},
                                  seismic_case{30.0, 11.0, 0.17, 100.0}}) {
        const double phi_d = std::atan(std::tan(c.phi * deg) / 1.25) / deg;
        const double h1 = 5.15 + 2.55 * std::tan(c.slope * deg);
        std::vector<double> deltas;
        for (const bool tonnes : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "phi " << c.phi << ", slope " << c.slope << ", kh " << c.kh << ", q "
                                              << c.density << (tonnes ? ", tonnes" : ", kN"));
            run_outcome outcome{};
            const std::string data = seismic_t_wall(c.phi, c.slope, c.kh, c.density);
            const fs::path d = run("seismicStrip" + std::to_string(n++), tonnes ? other_units(data) : data, outcome);
            ASSERT_EQ(outcome, run_outcome::ended_without_error);
            for (const char* which : {"Efforts_Seisme_Asc", "Efforts_Seisme_Dsc"}) {
                const std::string text = note(d, which);
                ASSERT_FALSE(text.empty()) << which;
                const double theta = after_label(text, "Angle du coin solidaire");
                const double delta = after_label(text, "Angle de Pouss");
                if (!tonnes) {
                    deltas.push_back(delta);
                    continue;
                }
                // The same back in tonnes.
                EXPECT_EQ(delta, deltas.at(std::string(which).ends_with("Asc") ? 0 : 1)) << which;
                // Ascending: the vertical acceleration lightens the soil.
                const double kv = std::string(which).ends_with("Asc") ? -c.kh / 2.0 : c.kh / 2.0;
                for (const double f : {0.0, 1.0}) {
                    for (const bool seismic : {false, true}) {
                        SCOPED_TRACE(::testing::Message() << which << ", strip x " << f << (seismic ? ", seismic" : ", static"));
                        const wedge_sweep at = sweep_virtual_back_foot(h1, c.slope, delta, phi_d, seismic ? c.kh : 0.0,
                                                                       seismic ? kv : 0.0, f * c.density, 1e-3);
                        EXPECT_GE(at.bound, at.thrust);
                    }
                }
                // Kept below phi'd on the vertical: one degree more fails,
                // at the foot under the strip (either pass) or, without it,
                // at one of 20 points down the back in the seismic pass.
                if (theta == 90.0 && delta + 1.0 <= phi_d + 1e-3) {
                    bool fails = false;
                    for (const bool seismic : {false, true}) {
                        const wedge_sweep at = sweep_virtual_back_foot(h1, c.slope, delta + 1.0, phi_d,
                                                                       seismic ? c.kh : 0.0, seismic ? kv : 0.0,
                                                                       c.density, 1e-3);
                        fails = fails || at.bound < at.thrust;
                    }
                    for (int k = 1; k <= 20 && !fails; ++k) {
                        const wedge_sweep at = sweep_virtual_back_foot(h1, c.slope, delta + 1.0, phi_d, c.kh, kv, 0.0,
                                                                       1e-3, 0.3, h1 * k / 20.0);
                        fails = at.bound < at.thrust;
                    }
                    EXPECT_TRUE(fails) << which;
                }
            }
        }
    }
}


// A seismic T-wall (kh 0.114, kv 0.057, phi'd 26.47) whose virtual back is
// the vertical through the heel end, 2.90 m high, under a 19.2 degree slope
// and a 50 kPa strip 1.20 m beyond it. At the obliquity the search kept
// without the strip (25.47), the permanent part of the seismic thrust (no
// inertia) fails at the foot under the strip, by lines 81 degrees steep,
// and the run stopped. The search now goes down to an obliquity that the
// foot carries: the wall computes, in kN and in tonnes, and the planar
// wedges of the foot hold at the printed obliquity in both passes, with the
// strip or without it.
TEST_F(VirtualBackRun, SeismicVirtualBackGoesDownToAnObliquityItsFootCarries) {
    const std::string data = R"(<affaire><ACCUEIL><TYPEPROGRAMME>KOB_TE</TYPEPROGRAMME>
  <SYSTEMEUNITE>METRE_KILONEWTON</SYSTEMEUNITE><REGLEMENT>EUROCODES</REGLEMENT></ACCUEIL>
  <KOB><VOILE><HAUTEUR>2.44</HAUTEUR><LONGUEURPLOT>1.0</LONGUEURPLOT>
    <EPAISSEUR><HAUT>0.27</HAUT><BAS>0.41</BAS></EPAISSEUR><FRUITAVANT>0.0</FRUITAVANT></VOILE>
    <SEMELLE><LONGUEUR><PATIN>0.35</PATIN><TALON>1.19</TALON></LONGUEUR>
      <HAUTEUR><SOUSVOILE>0.3</SOUSVOILE><AVANTPATIN>0.3</AVANTPATIN><ARRIERETALON>0.3</ARRIERETALON></HAUTEUR>
    </SEMELLE></KOB>
  <SOLS><COTETERRE><AVAL>0.60</AVAL><AMONT>2.74</AMONT></COTETERRE><GEOMETRIEREMBLAIAMONT>
    <SEGMENTREMBLAI><LONGUEUR>25.0</LONGUEUR><HAUTEUR>8.7059</HAUTEUR></SEGMENTREMBLAI></GEOMETRIEREMBLAIAMONT>
    <CARAFONDATION><PHI>31.9</PHI><CONTRAINTERUPTURE>1500.0</CONTRAINTERUPTURE><GAMMA_RD>1.0</GAMMA_RD>
      <GAMMA_FONDATION>20.0</GAMMA_FONDATION></CARAFONDATION>
    <CARAREMBLAIS><PHI>31.9</PHI><GAMMA>20.0</GAMMA><GAMMAP>10.0</GAMMAP><GAMMAD>18.0</GAMMAD>
      <DELTA0>25.5</DELTA0></CARAREMBLAIS></SOLS>
  <CHARGEMENTS><REMBLAIAMONT><NUMERO>1</NUMERO><TYPECHARGEMENT>VARIABLE</TYPECHARGEMENT>
    <TITRECHARGEMENT>q</TITRECHARGEMENT><SURCHARGE><NUMERO>1</NUMERO><ABSCISSEDEBUT>2.53</ABSCISSEDEBUT>
    <ABSCISSEFIN>20.0</ABSCISSEFIN><DENSITE>50.0</DENSITE><INCLINAISON>0.0</INCLINAISON></SURCHARGE>
  </REMBLAIAMONT></CHARGEMENTS>
  <SEISME><SEISME>true</SEISME><COEFFICIENTSISMIQUEHORIZONTAL>0.114</COEFFICIENTSISMIQUEHORIZONTAL>
    <COEFFICIENTSISMIQUEVERTICAL>0.057</COEFFICIENTSISMIQUEVERTICAL><ACCELERATIONCALCUL>1.962</ACCELERATIONCALCUL>
    <PARAMETRESOL>1.2</PARAMETRESOL><N_MAX>900.0</N_MAX><ANNEXE_F>false</ANNEXE_F></SEISME>
  <MATERIAUX><BETON><FCK>25.0</FCK><POIDSVOLUMIQUE>25.0</POIDSVOLUMIQUE></BETON>
    <ACIERPASSIF><FYK>500.0</FYK><ENROBAGE>0.05</ENROBAGE><DIAMETREARMATURE>0.016</DIAMETREARMATURE>
    </ACIERPASSIF></MATERIAUX></affaire>)";
    // The foot: the back's top 1.33 m beyond the stem's, on the slope; the
    // strip's density per length of the ground.
    const double rise = 8.7059 / 25.0, slope = std::atan(rise) / deg, depth = 2.44 + 1.33 * rise;
    const double q = 50.0 * std::hypot(1.0, rise);
    double thrust = 0.0, bound = 1e300, bound_x = 0.0;
    for (int k = 1; k <= 1000000; ++k) {
        const double x = 1e-5 * k;
        const double p = cut_wedge(depth, x, slope, 25.47, 26.47, 20.0, q, 1.2, 1);
        const double b = cut_wedge(depth, x, slope, 25.47, 26.47, 20.0, q, 1.2, -1);
        if (p > thrust) thrust = p;
        if (b > 0.0 && b < bound) bound = b, bound_x = x;
    }
    EXPECT_NEAR(thrust, 100.75, 1e-4 * thrust);
    EXPECT_NEAR(bound, 96.82, 1e-4 * thrust);
    EXPECT_NEAR(1.33 + bound_x, 1.80, 0.005);
    const double phi_d = std::atan(std::tan(31.9 * deg) / 1.25) / deg;
    std::vector<double> deltas;
    for (bool tonnes : {false, true}) {
        SCOPED_TRACE(tonnes ? "tonnes" : "kN");
        run_outcome outcome{};
        const fs::path d = run(tonnes ? "seismicT" : "seismicKN", tonnes ? other_units(data) : data, outcome);
        ASSERT_EQ(outcome, run_outcome::ended_without_error);
        for (const char* which : {"Efforts_Seisme_Asc", "Efforts_Seisme_Dsc"}) {
            const double delta = after_label(note(d, which), "Angle de Pouss");
            if (!tonnes) {
                deltas.push_back(delta);
                continue;
            }
            EXPECT_EQ(delta, deltas.at(std::string(which).ends_with("Asc") ? 0 : 1)) << which;
            EXPECT_LT(delta, 25.47) << which;
            const double kv = std::string(which).ends_with("Asc") ? -0.057 : 0.057;
            for (const double f : {0.0, 1.0}) {
                for (const bool seismic : {false, true}) {
                    SCOPED_TRACE(::testing::Message() << which << ", strip x " << f << (seismic ? ", seismic" : ", static"));
                    const wedge_sweep at = sweep_virtual_back_foot(depth, slope, delta, phi_d, seismic ? 0.114 : 0.0,
                                                                   seismic ? kv : 0.0, f * q, 1e-3, 1.2);
                    EXPECT_GE(at.bound, at.thrust);
                }
            }
        }
    }
}


// H and V of the first combination's row of the upstream thrust table that
// follows the angle lines of the virtual back.
std::pair<double, double> first_virtual_back_row(const std::string& text) {
    std::size_t at = text.find("Angle du coin solidaire");
    while (at != std::string::npos) {
        at = text.find('\n', at);
        if (at == std::string::npos) break;
        const std::string line = text.substr(at + 1, text.find('\n', at + 1) - at - 1);
        const std::size_t bar = line.find('|');
        if (bar != std::string::npos && line.find_first_not_of(' ') < bar &&
            line.substr(line.find_first_not_of(' '), 5).find_first_not_of("0123456789") == std::string::npos) {
            std::vector<double> fields;
            for (std::size_t b = bar; b != std::string::npos; b = line.find('|', b + 1))
                fields.push_back(std::strtod(line.c_str() + b + 1, nullptr));
            return {fields.at(1), fields.at(2)};
        }
        ++at;
    }
    ADD_FAILURE() << "no thrust row";
    return {std::nan(""), std::nan("")};
}

// The printed resultant on the virtual back of a T-wall (heel 3 m, its rear
// face 0.5 m, backfill rising at 10 degrees) is the cut's force at the
// printed "Angle de Poussée" plus the heel face's at the angle printed for
// it: the wall's DELTA0 in the static case, its design value in the seismic
// ones. Each force is the largest of the planar wedges (the heel face's
// under the cut's force); a seismic case adds to its pass without the
// earthquake the increment of the total thrust as a uniform pressure down
// the back. In kN and in tonnes; atan(V/H) lies between the two angles.
TEST_F(VirtualBackRun, ResultantCombinesTheCutAndTheHeelFaceAtTheirPrintedAngles) {
    const double slope = 10.0, heel = 3.0, e = 0.5, kh = 0.1;
    const double tb = std::tan(slope * deg);
    const std::string seismic = R"(<SEISME><SEISME>true</SEISME><COEFFICIENTSISMIQUEHORIZONTAL>0.1</COEFFICIENTSISMIQUEHORIZONTAL>
    <COEFFICIENTSISMIQUEVERTICAL>0.05</COEFFICIENTSISMIQUEVERTICAL><ACCELERATIONCALCUL>1.0</ACCELERATIONCALCUL>
    <PARAMETRESOL>1.2</PARAMETRESOL><N_MAX>9000.0</N_MAX><ANNEXE_F>false</ANNEXE_F></SEISME>)";
    const double h1 = 3.0 + heel * tb;
    struct note_case {
        const char* note;
        double phi, kv, face;
    };
    const double phi_d = std::atan(std::tan(30.0 * deg) / 1.25) / deg;
    const double face_d = std::atan(std::tan(20.0 * deg) / 1.25) / deg;
    const note_case notes_of_run[] = {{"Efforts", 30.0, 0.0, 20.0},
                                      {"Efforts_Seisme_Asc", phi_d, -0.05, face_d},
                                      {"Efforts_Seisme_Dsc", phi_d, 0.05, face_d}};
    for (const bool tonnes : {false, true}) {
        const std::string data = t_wall(heel, {{20.0, 20.0 * tb}}, seismic);
        run_outcome outcome{};
        const fs::path d = run(tonnes ? "resultantT" : "resultantKN", tonnes ? other_units(data) : data, outcome);
        ASSERT_EQ(outcome, run_outcome::ended_without_error);
        const double unit = tonnes ? 0.1 : 1.0;
        for (const note_case& c : notes_of_run) {
            SCOPED_TRACE(::testing::Message() << c.note << (tonnes ? ", tonnes" : ", kN"));
            const std::string text = note(d, c.note);
            const double cut = after_label(text, "sur la coupe au-dessus du talon");
            const double face = after_label(text, "sur la face arri");
            EXPECT_NEAR(face, c.face, 0.0005);
            const bool earthquake = c.kv != 0.0;
            culmann_test::wedge_case w;
            w.facing = {{0.0, -h1}, {0.0, -(h1 + e)}};
            w.delta = {cut, face};
            w.backfill = {{17.45, 17.45 * tb}};
            w.phi = c.phi;
            w.c = 0.0;
            w.gamma = 20.0 * unit;
            w.gamma_d = 18.0 * unit;
            // The forces on the cut and on the heel face of one pass.
            const auto pass = [&](double kh_pass, double kv_pass) {
                w.kh = kh_pass;
                w.kv = kv_pass;
                w.p = 1;
                w.s = h1;
                w.known_thrusts.clear();
                const double on_cut = sweep_lines(w, 1, 1e-3).thrust;
                w.p = 2;
                w.s = e;
                w.known_thrusts = {{1, on_cut}};
                return std::pair{on_cut, sweep_lines(w, 1, 1e-3).thrust};
            };
            auto [p1, p2] = pass(0.0, 0.0);
            if (earthquake) {
                const auto [q1, q2] = pass(kh, c.kv);
                const double increment = (q1 + q2 - p1 - p2) / (h1 + e);
                p1 += increment * h1;
                p2 += increment * e;
            }
            const double h = -(p1 * std::cos(cut * deg) + p2 * std::cos(face * deg));
            const double v = -(p1 * std::sin(cut * deg) + p2 * std::sin(face * deg));
            const auto [h_printed, v_printed] = first_virtual_back_row(text);
            // Half the last printed digit, and the wedges' step.
            const double tolerance = 0.005 + 5e-4 * p1;
            EXPECT_NEAR(h_printed, h, tolerance);
            EXPECT_NEAR(v_printed, v, tolerance);
            const double direction = std::atan(v_printed / h_printed) / deg;
            EXPECT_GT(direction, std::min(cut, face));
            EXPECT_LT(direction, std::max(cut, face));
        }
    }
}

// Two walls whose virtual back is decided by a slip line from a point a
// fraction of a millimetre below the trial back's top: its thrust is tiny
// against the wall's, but over the short piece of facing above it a real
// pressure, and a bound below it a real failure. The trials it fails are
// discarded, and the search keeps the angle it found before the long-slope
// work (73 and 71 degrees, not 69). The angles are pinned in kN and in
// tonnes, whose thrusts are the kN figures over 10; one run in English.
TEST_F(VirtualBackRun, ATinyThrustNearTheTrialBacksTopIsJudgedAsAPressure) {
    const struct {
        const char* file;
        const char* note;  // the case whose back is pinned
        double corner, cut;
    } cases[] = {
        {"mur_te_talus_court", "Efforts", 73.0, 7.592},
        {"mur_te_sismique_talus_descendant", "Efforts_Seisme_Asc", 71.0, 5.769},
    };
    for (const auto& c : cases) {
        const std::string data = read_file(std::string(KOB_TEST_DATA_DIR) + "/" + c.file + ".kob");
        ASSERT_FALSE(data.empty()) << c.file;
        std::pair<double, double> kn{};
        for (const bool tonnes : {false, true}) {
            SCOPED_TRACE(std::string(c.file) + (tonnes ? ", tonnes" : ", kN"));
            run_outcome outcome{};
            const fs::path d = run(std::string(c.file) + (tonnes ? "_t" : ""), tonnes ? other_units(data) : data,
                                   outcome);
            ASSERT_EQ(outcome, run_outcome::ended_without_error);
            const std::string text = note(d, c.note);
            EXPECT_EQ(after_label(text, "Angle du coin solidaire"), c.corner);
            EXPECT_EQ(after_label(text, "sur la coupe au-dessus du talon"), c.cut);
            const std::pair<double, double> row = first_virtual_back_row(text);
            if (!tonnes) {
                kn = row;
            } else {
                EXPECT_NEAR(row.first, kn.first / 10.0, 0.0051);
                EXPECT_NEAR(row.second, kn.second / 10.0, 0.0051);
            }
        }
    }
    // The first wall in English.
    const temp_dir english;
    const fs::path d = english.path();
    write_file((d / "mur.kob").string(), read_file(std::string(KOB_TEST_DATA_DIR) + "/mur_te_talus_court.kob"));
    testing::internal::CaptureStdout();
    const int status = KOB_EXECUTER({(d / "mur.kob").string(), "en"}, {.os = "LINUX"});
    testing::internal::GetCapturedStdout();
    reset_driver_state();
    EXPECT_EQ(status, 0);
    const std::string text = note(d, "Efforts");
    EXPECT_EQ(after_label(text, "Angle of connected corner"), 73.0);
    EXPECT_EQ(after_label(text, "Angle of active earth pressure on the cut above the heel"), 7.592);
}

}  // namespace
}  // namespace kob::test_support
