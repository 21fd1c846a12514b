// Whole runs of the shipped T-wall with its strip starting a little behind
// the stem: closer than 0.05 m it is applied from the stem, with the notes of
// the strip at 0 and one line saying so on the console, in the log and in
// the recall; from 0.05 m on the verdict is the same at every density. A
// stop under such a strip names the seismic pass that failed with that
// pass's figures, and ways out that hold when applied to the data.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "driver_state.h"
#include "kob_executer.h"
#include "test_files.h"
#include "text.h"
#include "unit_systems.h"
#include "wedge_reference.h"

namespace kob::test_support {
namespace {

namespace fs = std::filesystem;

const std::string examples = KOB_EXAMPLES_DIR;

// The shipped EXAMPLE with its first strip starting at START (of density
// LOAD when given), in kN or tonnes, NOMBREPOINTSCULLMAN DENSITY (0: as shipped).
std::string example(const std::string& name, double start, bool tonnes, int density = 0, double load = -1.0) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((examples + "/" + name + "/" + name + ".kob").c_str()));
    pugi::xml_node affaire = doc.child("affaire");
    pugi::xml_node strip = affaire.child("CHARGEMENTS").child("REMBLAIAMONT").child("SURCHARGE");
    strip.child("ABSCISSEDEBUT").text().set(start);
    if (load >= 0.0) strip.child("DENSITE").text().set(load);
    if (density > 0) {
        pugi::xml_node p = affaire.child("PARAMETRESAVANCES");
        if (!p) p = affaire.append_child("PARAMETRESAVANCES");
        pugi::xml_node n = p.child("NOMBREPOINTSCULLMAN");
        if (!n) n = p.append_child("NOMBREPOINTSCULLMAN");
        n.text().set(density);
    }
    std::ostringstream out;
    doc.save(out);
    return tonnes ? other_units(out.str()) : out.str();
}

std::string mur_te(double start, bool tonnes, int density = 0) { return example("mur_te", start, tonnes, density); }

struct run_result {
    int status = -1;
    std::string console, log, recall;
    std::string notes;  // the partial notes, one after the other
    std::string errors;  // the error file, in UTF-8
};

class StripNearFace : public driver_run<> {
protected:
    run_result run(const std::string& folder, const std::string& data, const std::string& language = "fr") {
        const fs::path d = dir_.path() / folder;
        fs::create_directories(d);
        write_file((d / "mur.kob").string(), data);
        run_result r;
        testing::internal::CaptureStdout();
        r.status = KOB_EXECUTER({(d / "mur.kob").string(), language}, {.os = "LINUX"});
        r.console = testing::internal::GetCapturedStdout();
        reset_driver_state();
        r.log = read_file((d / "mur.LOG").string());
        const fs::path notes = d / "mur_NDC_fichiers";
        if (fs::exists(notes / "mur_ERR.txt")) r.errors = latin1_to_utf8(read_file((notes / "mur_ERR.txt").string()));
        r.recall = read_file((notes / "mur_RAP.txt").string());
        for (const char* n : {"Efforts", "Criteres", "Sections"})
            r.notes += read_file((notes / ("mur_NDC_" + std::string(n) + ".txt")).string());
        return r;
    }

private:
    temp_dir dir_;
};

std::size_t count_of(const std::string& text, const std::string& needle) {
    std::size_t n = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

// TEXT without its lines holding NEEDLE.
std::string without_lines(const std::string& text, const std::string& needle) {
    std::istringstream in(text);
    std::string out, line;
    while (std::getline(in, line))
        if (line.find(needle) == std::string::npos) out += line + "\n";
    return out;
}

TEST_F(StripNearFace, CloserThanTheDistanceItIsAppliedFromTheStem) {
    for (const bool tonnes : {false, true}) {
        const run_result at_0 = run(tonnes ? "t0" : "k0", mur_te(0.0, tonnes));
        ASSERT_EQ(at_0.status, 0);
        ASSERT_FALSE(at_0.notes.empty());
        for (const double start : {0.00005, 0.01, 0.02}) {
            std::ostringstream name;
            name << (tonnes ? "t" : "k") << start;
            SCOPED_TRACE(name.str());
            const run_result r = run(name.str(), mur_te(start, tonnes));
            ASSERT_EQ(r.status, 0);
            // The start as the file types it (pugixml writes 17 digits,
            // 5.0000000000000002e-05), every digit as a plain decimal.
            std::ostringstream figure;
            if (start == 0.00005) {
                figure << "0.000050000000000000002";
            } else {
                figure << start;
            }
            const std::string said = "chargement 1, surcharge 1, ABSCISSEDEBUT : " + figure.str() +
                                     " < 0.05 m : surcharge appliqu\xe9" "e depuis le parement";
            EXPECT_EQ(count_of(r.log, said), 1u) << r.log;
            // Under its loading, and again among the warnings that close the recall.
            EXPECT_EQ(count_of(r.recall, said), 2u);
            const std::size_t warnings = r.recall.find("AVERTISSEMENTS DE LA LECTURE DES DONN");
            ASSERT_NE(warnings, std::string::npos);
            EXPECT_EQ(count_of(r.recall.substr(warnings), said), 1u);
            // The console follows the terminal: the line is there once, accents aside.
            EXPECT_EQ(count_of(r.console, "ABSCISSEDEBUT : " + figure.str() + " < 0.05 m"), 1u) << r.console;
            EXPECT_EQ(r.notes, at_0.notes);
            // Up to the dotted line above the warnings' heading.
            const std::size_t heading = r.recall.rfind('\n', r.recall.rfind('\n', warnings) - 1);
            EXPECT_EQ(without_lines(r.recall.substr(0, heading + 1), said), at_0.recall);
        }
    }
}

// From 0.05 m on the strip stays where it is read, and the run's verdict is
// the same whatever the density of the points: mur_te's 10 kPa strip runs;
// the gravity wall (in tonnes) under a 7.75 t/m2 strip from 0.07 m stops on
// an unstable slip line from its back, the thrust above the bound.
TEST_F(StripNearFace, FromTheDistanceOnTheVerdictDoesNotDependOnTheDensity) {
    struct verdict_case {
        const char* name;
        double start, load;
        int status;
    };
    for (const verdict_case& c : {verdict_case{"mur_te", 0.05, -1.0, 0}, verdict_case{"mur_te", 0.1, -1.0, 0},
                                  verdict_case{"mur_te", 0.3, -1.0, 0},
                                  verdict_case{"mur_poids_francais", 0.07, 7.75, 1}}) {
        for (const int density : {2, 5, 10, 20}) {
            std::ostringstream name;
            name << c.name << c.start << "d" << density;
            SCOPED_TRACE(name.str());
            const run_result r = run(name.str(), example(c.name, c.start, false, density, c.load));
            EXPECT_EQ(count_of(r.log, "depuis le parement"), 0u);
            EXPECT_EQ(r.status, c.status) << r.console;
            if (c.status != 0) {
                EXPECT_EQ(count_of(r.log, " > borne "), 1u) << r.log;
            }
        }
    }
}

// A gravity wall 3 m high with a vertical back 1.5 m thick, a level
// backfill (phi 30, gamma 20, DELTA0 DELTA0) 10 m long, under a strip of
// KIND loading from START to its end; Eurocodes, and with SEISMIC kh 0.1,
// kv 0.05; NOMBREPOINTSCULLMAN DENSITY.
std::string gravity_wall(double start, double load, const std::string& kind, bool seismic, int density = 10,
                         double delta0 = 20.0) {
    std::ostringstream s;
    s << R"(<affaire><ACCUEIL><TYPEPROGRAMME>KOB_POIDS</TYPEPROGRAMME><SYSTEMEUNITE>METRE_KILONEWTON</SYSTEMEUNITE>
  <REGLEMENT>EUROCODES</REGLEMENT></ACCUEIL>
  <KOB><VOILE><HAUTEUR>3.0</HAUTEUR><LONGUEURPLOT>1.0</LONGUEURPLOT>
    <EPAISSEUR><HAUT>1.5</HAUT><BAS>1.5</BAS></EPAISSEUR><FRUITAVANT>0.0</FRUITAVANT>
    <DENIVELEARRIERE>0.0</DENIVELEARRIERE></VOILE></KOB>
  <SOLS><COTETERRE><AMONT>3.0</AMONT></COTETERRE>
    <GEOMETRIEREMBLAIAMONT><SEGMENTREMBLAI><LONGUEUR>10.0</LONGUEUR><HAUTEUR>0.0</HAUTEUR></SEGMENTREMBLAI>
    </GEOMETRIEREMBLAIAMONT>
    <CARAFONDATION><PHI>35.0</PHI><CONTRAINTERUPTURE>800.0</CONTRAINTERUPTURE><GAMMA_RD>1.0</GAMMA_RD>
      <GAMMA_FONDATION>20.0</GAMMA_FONDATION></CARAFONDATION>
    <CARAREMBLAIS><PHI>30.0</PHI><GAMMA>20.0</GAMMA><GAMMAP>10.0</GAMMAP><GAMMAD>18.0</GAMMAD>
      <DELTA0>)" << delta0 << R"(</DELTA0></CARAREMBLAIS></SOLS>
  <CHARGEMENTS><REMBLAIAMONT><NUMERO>1</NUMERO><TYPECHARGEMENT>)" << kind << R"(</TYPECHARGEMENT>
    <SURCHARGE><NUMERO>1</NUMERO><ABSCISSEDEBUT>)" << start << R"(</ABSCISSEDEBUT><ABSCISSEFIN>10.0</ABSCISSEFIN>
      <DENSITE>)" << load << R"(</DENSITE><INCLINAISON>0.0</INCLINAISON></SURCHARGE></REMBLAIAMONT></CHARGEMENTS>
  <MATERIAUX><BETON><FCK>25.0</FCK><POIDSVOLUMIQUE>24.0</POIDSVOLUMIQUE></BETON></MATERIAUX>)";
    if (seismic)
        s << R"(<SEISME><SEISME>true</SEISME><COEFFICIENTSISMIQUEHORIZONTAL>0.1</COEFFICIENTSISMIQUEHORIZONTAL>
    <COEFFICIENTSISMIQUEVERTICAL>0.05</COEFFICIENTSISMIQUEVERTICAL><ACCELERATIONCALCUL>1.962</ACCELERATIONCALCUL>
    <PARAMETRESOL>1.2</PARAMETRESOL></SEISME>)";
    s << "<PARAMETRESAVANCES><NOMBREPOINTSCULLMAN>" << density
      << "</NOMBREPOINTSCULLMAN></PARAMETRESAVANCES></affaire>";
    return s.str();
}

// The number following LABEL in TEXT; NaN when LABEL is not there.
double number_after(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    return at == std::string::npos ? std::nan("") : std::strtod(text.c_str() + at + label.size(), nullptr);
}

// The seismic case's pass without the earthquake (phi'd and delta'd,
// kh = 0) stops on the lines from the back at 0.254 m, a grid point, under a
// permanent 20 kPa strip from 0.1 m, where the static case holds. The stop
// names that pass; its thrust and bound are those of the planar wedges of
// that point under that pass's data, to the last printed digit, in kN and
// in tonnes, in French and in English.
TEST_F(StripNearFace, SeismicStopNamesThePassAndPrintsThatPassesFigures) {
    constexpr double deg = std::numbers::pi / 180.0;
    const double phi_d = std::atan(std::tan(30.0 * deg) / 1.25) / deg;
    const double delta_d = std::atan(std::tan(20.0 * deg) / 1.25) / deg;
    culmann_test::wedge_case pass{.name = "pass without the earthquake",
                                  .facing = {{0.0, -3.0}},
                                  .delta = {delta_d},
                                  .backfill = {{0.1, 0.0}, {10.0, 0.0}},
                                  .phi = phi_d,
                                  .c = 0.0,
                                  .gamma = 20.0,
                                  .gamma_d = 18.0};
    pass.loads = {{2, 2, 20.0, 20.0, 0.0}};
    // 20 points per metre put 60 on the back, 59 steps: the fifth point.
    const auto [thrust, bound] = culmann_test::sweep(pass, 5 * 3.0 / 59, 40000, true);
    ASSERT_GT(thrust, bound * 1.05);
    struct language_case {
        const char* code;
        const char* head;
        const char* thrust_label;
        const char* bound_label;
    };
    for (const language_case& l :
         {language_case{"fr", "Séisme ascendant, combinaison n° 12010 (EC : ELU G Sismique), passe sans séisme\n",
                        "poussée ", "borne "},
          language_case{"en",
                        "Rising earthquake, combination No. 12010 (EC : ULS G - Earthquake), pass without the "
                        "earthquake\n",
                        "thrust ", "bound "}}) {
        for (const bool tonnes : {false, true}) {
            SCOPED_TRACE(std::string(l.code) + (tonnes ? ", tonnes" : ", kN"));
            const std::string data = gravity_wall(0.1, 20.0, "PERMANENT", true, 20);
            const run_result r = run(std::string("seismic_") + l.code + (tonnes ? "_t" : "_k"),
                                     tonnes ? other_units(data) : data, l.code);
            EXPECT_NE(r.status, 0);
            EXPECT_NE(r.errors.find(l.head), std::string::npos) << r.errors;
            EXPECT_NE(r.errors.find(" 0.25 m "), std::string::npos) << r.errors;
            const double scale = tonnes ? 10.0 : 1.0;
            const double printed_thrust = number_after(r.errors, l.thrust_label) * scale;
            const double printed_bound = number_after(r.errors, l.bound_label) * scale;
            // Half the last printed digit.
            EXPECT_NEAR(printed_thrust, thrust, 0.005 * scale) << r.errors;
            EXPECT_NEAR(printed_bound, bound, 0.005 * scale) << r.errors;
        }
    }
}

// The ways out named by the advice of a stop, as "ABSCISSEDEBUT a [ou b] m"
// and "DELTA0 d°": each start, then each DELTA0.
struct ways_out {
    std::vector<double> starts, delta0s;
};
ways_out advice(const std::string& errors) {
    ways_out w;
    std::smatch m;
    const std::regex holds("le point tient avec : ([^\n]*)");
    if (!std::regex_search(errors, m, holds)) return w;
    const std::string line = m[1];
    if (std::regex_search(line, m, std::regex("ABSCISSEDEBUT ([0-9.]+)(?: ou ([0-9.]+))? m"))) {
        w.starts.push_back(std::stod(m[1]));
        if (m[2].matched) w.starts.push_back(std::stod(m[2]));
    }
    if (std::regex_search(line, m, std::regex("DELTA0 ([0-9.]+)"))) w.delta0s.push_back(std::stod(m[1]));
    return w;
}

// A strip from 0.049, 0.05, 0.1 and 0.3 m behind the stem of the shipped
// T-wall (50 kPa) and behind the back of the gravity wall (30 kPa), in kN
// and in tonnes: the runs that stop on the lines from the face name ways out
// (the same in both units, the thrust in tonnes a tenth of that in kN), and
// each, applied to the data, runs past that check.
TEST_F(StripNearFace, EveryWayOutAStopNamesHoldsWhenAppliedToTheData) {
    const std::string unstable = "Ligne de glissement parement-remblai instable";
    struct wall_case {
        const char* name;
        std::string (*data)(double start, double delta0);
        std::vector<double> stopping;  // the starts that stop
    };
    const wall_case walls[] = {
        {"t_wall",
         [](double start, double delta0) {
             pugi::xml_document doc;
             const std::string text = example("mur_te", start, false, 0, 50.0);
             EXPECT_TRUE(doc.load_string(text.c_str()));
             if (delta0 >= 0.0)
                 doc.child("affaire").child("SOLS").child("CARAREMBLAIS").child("DELTA0").text().set(delta0);
             std::ostringstream out;
             doc.save(out);
             return out.str();
         },
         {0.05, 0.1}},
        {"gravity",
         [](double start, double delta0) {
             return gravity_wall(start, 30.0, "VARIABLE", false, 10, delta0 >= 0.0 ? delta0 : 20.0);
         },
         {0.05, 0.1}},
    };
    int n = 0;
    for (const wall_case& w : walls) {
        for (const double start : {0.049, 0.05, 0.1, 0.3}) {
            std::string advice_kn;
            double thrust_kn = 0.0;
            for (const bool tonnes : {false, true}) {
                std::ostringstream name;
                name << w.name << " from " << start << (tonnes ? " m, tonnes" : " m, kN");
                SCOPED_TRACE(name.str());
                const auto data = [&](double s, double d) { return tonnes ? other_units(w.data(s, d)) : w.data(s, d); };
                const run_result r = run("ways" + std::to_string(n++), data(start, -1.0));
                const bool stops = r.errors.find(unstable) != std::string::npos;
                EXPECT_EQ(stops, std::find(w.stopping.begin(), w.stopping.end(), start) != w.stopping.end())
                    << r.errors;
                if (!stops) continue;
                const ways_out ways = advice(r.errors);
                EXPECT_FALSE(ways.starts.empty() && ways.delta0s.empty()) << r.errors;
                // Carried on to the face, the strip leaves no unloaded wedge.
                EXPECT_FALSE(ways.starts.empty() || ways.starts.front() != 0.0) << r.errors;
                const std::size_t at = r.errors.find("le point tient avec");
                const std::string said = r.errors.substr(at, r.errors.find('\n', at) - at);
                const double thrust = number_after(r.errors, "poussée ");
                if (!tonnes) {
                    advice_kn = said;
                    thrust_kn = thrust;
                } else {
                    EXPECT_EQ(said, advice_kn);
                    EXPECT_NEAR(thrust * 10.0, thrust_kn, 0.051);
                }
                for (const double s : ways.starts) {
                    const run_result way = run("ways" + std::to_string(n++), data(s, -1.0));
                    EXPECT_EQ(way.errors.find(unstable), std::string::npos)
                        << "ABSCISSEDEBUT " << s << "\n"
                        << way.errors;
                }
                for (const double d : ways.delta0s) {
                    const run_result way = run("ways" + std::to_string(n++), data(start, d));
                    EXPECT_EQ(way.errors.find(unstable), std::string::npos) << "DELTA0 " << d << "\n" << way.errors;
                }
            }
        }
    }
}

// DELTA0 typed as 2/3 phi the way engineers type it (to two decimals, a
// few thousandths of a degree above it, or 2/3 x 28.2 written 18.8 where
// the product is 18.799999999999997), on the gravity wall under a strip
// from 0.1 m: every stop names ways out, the same in kN and in tonnes.
// Only above 2/3 phi by more than the typing (17.5 against 2/3 x 26.2) does
// a line say delta > 2/3 phi, with both figures printed apart; it says to
// lower DELTA0 only where a lower DELTA0 is named. Applied to the data, each
// way runs past the check; the start named is the nearest round start that
// does (the one before it stops), the DELTA0 named a whole degree that does
// (the next whole degree below DELTA0 stops).
TEST_F(StripNearFace, DeltaAtTwoThirdsPhiNamesTheNearestWaysThatHold) {
    const std::string unstable = "Ligne de glissement parement-remblai instable";
    const std::string lower = "réduire DELTA0 (delta > 2/3 phi)";
    const std::regex above_line("delta > 2/3 phi\\)? : ([0-9.]+)° > ([0-9.]+)°");
    struct pair_case {
        double phi, delta0;
        bool above;  // above 2/3 phi by more than the typing's 0.005 degree
    };
    const auto data = [](double phi, double start, double delta0, bool tonnes) {
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_string(gravity_wall(start, 40.0, "VARIABLE", false, 10, delta0).c_str()));
        doc.child("affaire").child("SOLS").child("CARAREMBLAIS").child("PHI").text().set(phi);
        std::ostringstream out;
        doc.save(out);
        return tonnes ? other_units(out.str()) : out.str();
    };
    // The round start before S: every 0.05 m up to 1 m, 0.25 m up to 5 m, 1 m beyond.
    const auto round_before = [](double s) { return s <= 1.0 + 1e-9 ? s - 0.05 : s <= 5.0 + 1e-9 ? s - 0.25 : s - 1.0; };
    constexpr double start = 0.1;
    int n = 0;
    for (const pair_case& c : {pair_case{28.0, 18.67, false}, pair_case{34.0, 22.67, false},
                               pair_case{28.2, 18.8, false}, pair_case{30.0, 20.0, false},
                               pair_case{26.2, 17.5, true}}) {
        std::ostringstream name;
        name << "phi " << c.phi << ", DELTA0 " << c.delta0;
        SCOPED_TRACE(name.str());
        const auto stops = [&](double s, double d) {
            const run_result r = run("two_thirds" + std::to_string(n++), data(c.phi, s, d, false));
            return r.errors.find(unstable) != std::string::npos;
        };
        const run_result kn = run("two_thirds" + std::to_string(n++), data(c.phi, start, c.delta0, false));
        const run_result t = run("two_thirds" + std::to_string(n++), data(c.phi, start, c.delta0, true));
        ASSERT_NE(kn.errors.find(unstable), std::string::npos) << kn.errors;
        std::smatch m;
        ASSERT_EQ(std::regex_search(kn.errors, m, above_line), c.above) << kn.errors;
        const std::size_t at = kn.errors.find("le point tient avec");
        ASSERT_NE(at, std::string::npos) << kn.errors;
        const std::string said = kn.errors.substr(at, kn.errors.find('\n', at) - at);
        EXPECT_NE(t.errors.find(said), std::string::npos) << t.errors;
        const ways_out ways = advice(kn.errors);
        EXPECT_EQ(kn.errors.find(lower) != std::string::npos, c.above && !ways.delta0s.empty()) << kn.errors;
        if (c.above) {
            // Printed apart, each the figure it stands for to its last digit.
            const std::string delta = m[1], two_thirds = m[2];
            EXPECT_GT(std::stod(delta), std::stod(two_thirds));
            const int decimals = static_cast<int>(delta.size() - delta.find('.') - 1);
            std::ostringstream expected_delta, expected_two_thirds;
            expected_delta << std::fixed << std::setprecision(decimals) << c.delta0;
            expected_two_thirds << std::fixed << std::setprecision(decimals) << 2.0 / 3.0 * c.phi;
            EXPECT_EQ(delta, expected_delta.str());
            EXPECT_EQ(two_thirds, expected_two_thirds.str());
        }
        ASSERT_EQ(ways.starts.size(), 2u) << said;
        EXPECT_EQ(ways.starts.front(), 0.0);
        for (const double s : ways.starts) EXPECT_FALSE(stops(s, c.delta0)) << "ABSCISSEDEBUT " << s;
        const double before = round_before(ways.starts.back());
        if (before > start + 1e-9) {
            EXPECT_TRUE(stops(before, c.delta0)) << "ABSCISSEDEBUT " << before;
        }
        // Down to 0 no DELTA0 may hold: then none is named.
        for (const double d : ways.delta0s) {
            EXPECT_EQ(d, std::floor(d));
            EXPECT_FALSE(stops(start, d)) << "DELTA0 " << d;
            if (d + 1.0 < c.delta0) {
                EXPECT_TRUE(stops(start, d + 1.0)) << "DELTA0 " << d + 1.0;
            }
        }
    }
}

// A seismic gravity wall 6.05 m high whose back leans under a backfill
// rising 6.47 degrees (phi 26.2, DELTA0 DELTA0), kh 0.236, kv 0.078, under
// a VARIABLE strip of 50.6 kPa from 2.27 to 2.77 m; Eurocodes.
std::string leaning_seismic_wall(double delta0) {
    std::ostringstream s;
    s << R"(<affaire><ACCUEIL><TYPEPROGRAMME>KOB_POIDS</TYPEPROGRAMME><SYSTEMEUNITE>METRE_KILONEWTON</SYSTEMEUNITE>
  <REGLEMENT>EUROCODES</REGLEMENT></ACCUEIL>
  <KOB><VOILE><HAUTEUR>6.05</HAUTEUR><LONGUEURPLOT>1.0</LONGUEURPLOT>
    <EPAISSEUR><HAUT>0.6</HAUT><BAS>3.2</BAS></EPAISSEUR><FRUITAVANT>0.0</FRUITAVANT>
    <DENIVELEARRIERE>0.0</DENIVELEARRIERE></VOILE></KOB>
  <SOLS><COTETERRE><AMONT>6.05</AMONT></COTETERRE>
    <GEOMETRIEREMBLAIAMONT><SEGMENTREMBLAI><LONGUEUR>10.0</LONGUEUR><HAUTEUR>1.134</HAUTEUR></SEGMENTREMBLAI>
    </GEOMETRIEREMBLAIAMONT>
    <CARAFONDATION><PHI>35.0</PHI><CONTRAINTERUPTURE>800.0</CONTRAINTERUPTURE><GAMMA_RD>1.0</GAMMA_RD>
      <GAMMA_FONDATION>20.0</GAMMA_FONDATION></CARAFONDATION>
    <CARAREMBLAIS><PHI>26.2</PHI><GAMMA>20.0</GAMMA><GAMMAP>10.0</GAMMAP><GAMMAD>18.0</GAMMAD>
      <DELTA0>)" << delta0 << R"(</DELTA0></CARAREMBLAIS></SOLS>
  <CHARGEMENTS><REMBLAIAMONT><NUMERO>1</NUMERO><TYPECHARGEMENT>VARIABLE</TYPECHARGEMENT>
    <SURCHARGE><NUMERO>1</NUMERO><ABSCISSEDEBUT>2.27</ABSCISSEDEBUT><ABSCISSEFIN>2.77</ABSCISSEFIN>
      <DENSITE>50.6</DENSITE><INCLINAISON>0.0</INCLINAISON></SURCHARGE></REMBLAIAMONT></CHARGEMENTS>
  <MATERIAUX><BETON><FCK>25.0</FCK><POIDSVOLUMIQUE>24.0</POIDSVOLUMIQUE></BETON></MATERIAUX>
  <SEISME><SEISME>true</SEISME><COEFFICIENTSISMIQUEHORIZONTAL>0.236</COEFFICIENTSISMIQUEHORIZONTAL>
    <COEFFICIENTSISMIQUEVERTICAL>0.078</COEFFICIENTSISMIQUEVERTICAL><ACCELERATIONCALCUL>3.0</ACCELERATIONCALCUL>
    <PARAMETRESOL>1.2</PARAMETRESOL></SEISME></affaire>)";
    return s.str();
}

// The advice line of a stop ("le point tient avec : ..."), empty when none.
std::string advice_line(const std::string& errors) {
    const std::size_t at = errors.find("le point tient avec");
    return at == std::string::npos ? std::string() : errors.substr(at, errors.find('\n', at) - at);
}

// The wall stops with the earthquake in its combination of permanent loads
// alone: that combination carries no strip, yet the whole DELTA0 is
// searched there. The advice names that DELTA0 and nothing of a load, the
// same in kN and in tonnes; applied to the data it runs past the lines from
// the back, and the next whole degree does not.
TEST_F(StripNearFace, StopInACombinationWithoutAStripNamesTheDelta0ThatHolds) {
    const std::string unstable = "Ligne de glissement parement-remblai instable";
    int n = 0;
    std::string said_kn;
    for (const bool tonnes : {false, true}) {
        SCOPED_TRACE(tonnes ? "tonnes" : "kN");
        const auto data = [&](double d) {
            return tonnes ? other_units(leaning_seismic_wall(d)) : leaning_seismic_wall(d);
        };
        const run_result r = run("no_strip" + std::to_string(n++), data(17.5));
        ASSERT_NE(r.errors.find(unstable), std::string::npos) << r.errors;
        EXPECT_NE(r.errors.find("combinaison n° 12010 (EC : ELU G Sismique), passe avec séisme"), std::string::npos)
            << r.errors;
        EXPECT_EQ(r.errors.find("charge"), std::string::npos) << r.errors;
        const std::string said = advice_line(r.errors);
        if (!tonnes) said_kn = said;
        EXPECT_EQ(said, said_kn);
        const ways_out ways = advice(r.errors);
        EXPECT_TRUE(ways.starts.empty()) << said;
        ASSERT_EQ(ways.delta0s.size(), 1u) << r.errors;
        const double d = ways.delta0s.front();
        EXPECT_EQ(d, std::floor(d));
        EXPECT_EQ(run("no_strip" + std::to_string(n++), data(d)).errors.find(unstable), std::string::npos)
            << "DELTA0 " << d;
        EXPECT_NE(run("no_strip" + std::to_string(n++), data(d + 1.0)).errors.find(unstable), std::string::npos)
            << "DELTA0 " << d + 1.0;
    }
}

// The wall of leaning_seismic_wall (DELTA0 17.5) with its strip moved to 8
// to 9 m, far beyond the failing line, and its backfill rising HEIGHT over
// its 10 m.
std::string leaning_wall_rising(double height) {
    std::string d = leaning_seismic_wall(17.5);
    std::ostringstream h;
    h << "<HAUTEUR>" << height << "</HAUTEUR></SEGMENTREMBLAI>";
    d.replace(d.find("<HAUTEUR>1.134</HAUTEUR></SEGMENTREMBLAI>"), 41, h.str());
    d.replace(d.find("2.27</ABSCISSEDEBUT>"), 4, "8.00");
    d.replace(d.find("2.77</ABSCISSEFIN>"), 4, "9.00");
    return d;
}

// The lines from the back fail under the backfill's slope, no strip near:
// after the whole DELTA0, the advice names the rising segment's height that
// holds, to the centimetre, the same in kN and in tonnes and in English.
// Applied to the data it runs past the lines from the back; the next
// centimetre steeper does not.
TEST_F(StripNearFace, StopUnderASlopeNamesTheSegmentHeightThatHolds) {
    const std::string unstable = "Ligne de glissement parement-remblai instable";
    int n = 0;
    std::string said_kn;
    for (const bool tonnes : {false, true}) {
        SCOPED_TRACE(tonnes ? "tonnes" : "kN");
        const auto data = [&](double h) {
            return tonnes ? other_units(leaning_wall_rising(h)) : leaning_wall_rising(h);
        };
        const run_result r = run("slope" + std::to_string(n++), data(1.134));
        ASSERT_NE(r.errors.find(unstable), std::string::npos) << r.errors;
        const std::string said = advice_line(r.errors);
        if (!tonnes) said_kn = said;
        EXPECT_EQ(said, said_kn);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(said, m, std::regex(R"(DELTA0 [0-9.]+°, ou SEGMENTREMBLAI 1 HAUTEUR ([0-9.]+) m$)")))
            << r.errors;
        const double h = std::stod(m[1]);
        EXPECT_LT(h, 1.134);
        EXPECT_EQ(std::round(h * 100.0), h * 100.0);
        EXPECT_EQ(r.errors.find("pente du remblai"), std::string::npos) << r.errors;
        EXPECT_EQ(run("slope" + std::to_string(n++), data(h)).errors.find(unstable), std::string::npos)
            << "HAUTEUR " << h;
        EXPECT_NE(run("slope" + std::to_string(n++), data(h + 0.01)).errors.find(unstable), std::string::npos)
            << "HAUTEUR " << h + 0.01;
        const run_result en = run("slope" + std::to_string(n++), data(1.134), "en");
        EXPECT_NE(en.errors.find(", or SEGMENTREMBLAI 1 HAUTEUR " + std::string(m[1]) + " m\n"), std::string::npos)
            << en.errors;
    }
}

// The gravity wall of gravity_wall (DELTA0 28) under two VARIABLE strips
// starting together at 0.6 m: 90 kPa to 10 m (loading 1) and 40 kPa to 6 m
// (loading 2), starting at START_1 and START_2.
std::string two_strips_wall(double start_1, double start_2, double delta0) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(gravity_wall(start_1, 90.0, "VARIABLE", false, 10, delta0).c_str()));
    pugi::xml_node loads = doc.child("affaire").child("CHARGEMENTS");
    pugi::xml_node second = loads.append_copy(loads.child("REMBLAIAMONT"));
    second.child("NUMERO").text().set(2);
    pugi::xml_node strip = second.child("SURCHARGE");
    strip.child("ABSCISSEDEBUT").text().set(start_2);
    strip.child("ABSCISSEFIN").text().set(6.0);
    strip.child("DENSITE").text().set(40.0);
    std::ostringstream out;
    doc.save(out);
    return out.str();
}

// Strips that start at one distance are each moved alone: the advice names
// the start of the one whose move holds (loading 1, from the face or from
// the nearest round start beyond), not the other's, whose move alone does
// not hold; each way named, applied to the data, runs past the lines from
// the back, the round start before the one named and the loading 2 strip
// from the face do not. In kN and in tonnes.
TEST_F(StripNearFace, StripsStartingTogetherAreEachMovedAlone) {
    const std::string unstable = "Ligne de glissement parement-remblai instable";
    int n = 0;
    for (const bool tonnes : {false, true}) {
        SCOPED_TRACE(tonnes ? "tonnes" : "kN");
        const auto stops = [&](double s1, double s2, double d) {
            const std::string data = two_strips_wall(s1, s2, d);
            const run_result r = run("together" + std::to_string(n++), tonnes ? other_units(data) : data);
            return r.errors.find(unstable) != std::string::npos;
        };
        const std::string data = two_strips_wall(0.6, 0.6, 28.0);
        const run_result r = run("together" + std::to_string(n++), tonnes ? other_units(data) : data);
        ASSERT_NE(r.errors.find(unstable), std::string::npos) << r.errors;
        const std::string said = advice_line(r.errors);
        EXPECT_NE(said.find("(chargement 1, surcharge 1)"), std::string::npos) << said;
        EXPECT_EQ(said.find("chargement 2"), std::string::npos) << said;
        const ways_out ways = advice(r.errors);
        ASSERT_EQ(ways.starts.size(), 2u) << said;
        ASSERT_EQ(ways.delta0s.size(), 1u) << said;
        EXPECT_EQ(ways.starts.front(), 0.0);
        for (const double s : ways.starts) EXPECT_FALSE(stops(s, 0.6, 28.0)) << "ABSCISSEDEBUT " << s;
        EXPECT_TRUE(stops(ways.starts.back() - 0.05, 0.6, 28.0)) << "ABSCISSEDEBUT " << ways.starts.back() - 0.05;
        EXPECT_TRUE(stops(0.6, 0.0, 28.0));
        EXPECT_FALSE(stops(0.6, 0.6, ways.delta0s.front())) << "DELTA0 " << ways.delta0s.front();
    }
}

// The shipped EXAMPLE on the backfill SEGMENTS (length, height), its strips
// made vertical when VERTICAL; in kN or tonnes.
std::string falling_segment(const std::string& name, const std::vector<std::pair<double, double>>& segments,
                            bool vertical, bool tonnes) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((examples + "/" + name + "/" + name + ".kob").c_str()));
    pugi::xml_node affaire = doc.child("affaire");
    pugi::xml_node geometry = affaire.child("SOLS").child("GEOMETRIEREMBLAIAMONT");
    while (geometry.child("SEGMENTREMBLAI")) geometry.remove_child("SEGMENTREMBLAI");
    for (const auto& [length, height] : segments) {
        pugi::xml_node segment = geometry.append_child("SEGMENTREMBLAI");
        segment.append_child("LONGUEUR").text().set(length);
        segment.append_child("HAUTEUR").text().set(height);
    }
    if (vertical)
        for (pugi::xml_node l : affaire.child("CHARGEMENTS").children("REMBLAIAMONT"))
            for (pugi::xml_node strip : l.children("SURCHARGE")) strip.child("INCLINAISON").text().set(0.0);
    std::ostringstream out;
    doc.save(out);
    return tonnes ? other_units(out.str()) : out.str();
}

// A falling middle segment steeper than phi (60 degrees behind the shipped
// T-wall, phi 30) or than phi'd alone (31.999 degrees behind the seismic
// one, phi 32, phi'd = atan(tan 32 / 1.25) = 26.57) stops on the
// backfill's own slip lines: the stop names the case, the combination,
// the pass, the segment and its slope against phi or phi'd, and the height
// that brings it to that angle (L tan phi, rounded towards level), with
// which the run goes past the backfill's check. In kN and in tonnes, French
// and English. Under a strip that does not bear vertically the height is
// named too, once a whole run with it holds.
TEST_F(StripNearFace, FallingMiddleSegmentStopNamesItsSegmentAndAHeightThatHolds) {
    constexpr double deg = std::numbers::pi / 180.0;
    const std::string unstable = "Ligne de glissement remblai-remblai instable";
    struct fall_case {
        const char* name;
        double length, slope;  // of the falling segment
        double limit;          // phi or phi'd
        std::vector<std::pair<double, double>> before, after;
        std::string head, segment, segment_en;
    };
    const double phi_d = std::atan(std::tan(32.0 * deg) / 1.25) / deg;
    const fall_case cases[] = {
        {"mur_te", 1.0, 60.0, 30.0, {{2.0, 0.0}}, {{10.0, 0.0}},
         "Cas statique, combinaison n° 12010 (EC : ELU Gmin (Wmin))", "SEGMENTREMBLAI 2 : pente -60.00° > phi 30.00°",
         "SEGMENTREMBLAI 2 : slope -60.00° > phi 30.00°"},
        {"mur_te_sismique", 2.0, 31.999, phi_d, {{3.0, 0.6}}, {{10.0, 0.0}},
         "Séisme ascendant, combinaison n° 12010 (EC : ELU G Sismique), passe sans séisme",
         "SEGMENTREMBLAI 2 : pente -32.00° > phi'd 26.56°", "SEGMENTREMBLAI 2 : slope -32.00° > phi'd 26.56°"},
    };
    int n = 0;
    for (const fall_case& c : cases) {
        const auto segments = [&](double drop) {
            auto all = c.before;
            all.emplace_back(c.length, -drop);
            all.insert(all.end(), c.after.begin(), c.after.end());
            return all;
        };
        const double drop = c.length * std::tan(c.slope * deg);
        const double holding = std::floor(c.length * std::tan(c.limit * deg) * 100.0) / 100.0;
        std::ostringstream height;
        height << std::fixed << std::setprecision(2) << -holding;
        for (const bool tonnes : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (tonnes ? ", tonnes" : ", kN"));
            const std::string data = falling_segment(c.name, segments(drop), true, tonnes);
            const run_result fr = run("fall" + std::to_string(n++), data);
            EXPECT_NE(fr.status, 0);
            EXPECT_NE(fr.errors.find(unstable), std::string::npos) << fr.errors;
            EXPECT_NE(fr.errors.find(c.head), std::string::npos) << fr.errors;
            EXPECT_NE(fr.errors.find(c.segment + "\n"), std::string::npos) << fr.errors;
            const std::string way = "SEGMENTREMBLAI 2 HAUTEUR " + height.str() + " m\n";
            EXPECT_NE(fr.errors.find("le remblai tient avec : " + way), std::string::npos) << fr.errors;
            const run_result en = run("fall" + std::to_string(n++), data, "en");
            EXPECT_NE(en.errors.find(c.segment_en + "\n"), std::string::npos) << en.errors;
            EXPECT_NE(en.errors.find("the backfill holds with : " + way), std::string::npos) << en.errors;
            const run_result held = run("fall" + std::to_string(n++),
                                        falling_segment(c.name, segments(holding), true, tonnes));
            EXPECT_EQ(held.errors.find(unstable), std::string::npos) << held.errors;
        }
    }
    // The seismic wall as shipped, its strip bearing at 10 degrees: the
    // height is tried by a whole run with the strip as typed, and named;
    // typed, the run goes through. In kN and in tonnes.
    const double limit = std::floor(2.0 * std::tan(phi_d * deg) * 100.0) / 100.0;
    std::ostringstream named;
    named << std::fixed << std::setprecision(2) << "SEGMENTREMBLAI 2 HAUTEUR " << -limit << " m\n";
    for (const bool tonnes : {false, true}) {
        SCOPED_TRACE(tonnes ? "inclined strip, tonnes" : "inclined strip, kN");
        const auto inclined = [&](double drop) {
            return falling_segment("mur_te_sismique", {{3.0, 0.6}, {2.0, -drop}, {10.0, 0.0}}, false, tonnes);
        };
        const run_result r = run("fall" + std::to_string(n++), inclined(2.0 * std::tan(31.999 * deg)));
        EXPECT_NE(r.errors.find("SEGMENTREMBLAI 2 : pente -32.00° > phi'd 26.56°"), std::string::npos) << r.errors;
        EXPECT_NE(r.errors.find("le remblai tient avec : " + named.str()), std::string::npos) << r.errors;
        const run_result typed = run("fall" + std::to_string(n++), inclined(limit));
        EXPECT_EQ(typed.status, 0) << typed.errors;
    }
}

// A strip of the data: start, end, density.
struct strip_def {
    double start, end, load;
};

// The gravity wall of gravity_wall on the backfill SEGMENTS (length,
// height) under the STRIPS of one loading of KIND, under RULES, with
// DELTA0 and, when SEISMIC, the earthquake of gravity_wall.
std::string gravity_on(const std::vector<std::pair<double, double>>& segments, const std::vector<strip_def>& strips,
                       const std::string& kind, const std::string& rules, double delta0, bool seismic) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(gravity_wall(0.0, 0.0, kind, seismic, 10, delta0).c_str()));
    pugi::xml_node affaire = doc.child("affaire");
    affaire.child("ACCUEIL").child("REGLEMENT").text().set(rules.c_str());
    pugi::xml_node geometry = affaire.child("SOLS").child("GEOMETRIEREMBLAIAMONT");
    while (geometry.child("SEGMENTREMBLAI")) geometry.remove_child("SEGMENTREMBLAI");
    for (const auto& [length, height] : segments) {
        pugi::xml_node segment = geometry.append_child("SEGMENTREMBLAI");
        segment.append_child("LONGUEUR").text().set(length);
        segment.append_child("HAUTEUR").text().set(height);
    }
    pugi::xml_node loading = affaire.child("CHARGEMENTS").child("REMBLAIAMONT");
    while (loading.child("SURCHARGE")) loading.remove_child("SURCHARGE");
    int number = 0;
    for (const strip_def& d : strips) {
        pugi::xml_node strip = loading.append_child("SURCHARGE");
        strip.append_child("NUMERO").text().set(++number);
        strip.append_child("ABSCISSEDEBUT").text().set(d.start);
        strip.append_child("ABSCISSEFIN").text().set(d.end);
        strip.append_child("DENSITE").text().set(d.load);
        strip.append_child("INCLINAISON").text().set(0.0);
    }
    std::ostringstream out;
    doc.save(out);
    return out.str();
}

// The starts the advice of a stop names for strip NUMBER of loading 1.
std::vector<double> starts_named(const std::string& errors, int number) {
    // The advice with the lines it is wrapped on in the error file.
    const std::size_t at = errors.find("le point tient avec");
    if (at == std::string::npos) return {};
    std::size_t end = errors.find("\nERREUR", at);
    end = std::min(end, errors.find("\n==>", at));
    std::string line = errors.substr(at, end == std::string::npos ? std::string::npos : end - at);
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::smatch m;
    const std::regex start("ABSCISSEDEBUT ([0-9.]+)(?: ou ([0-9.]+))? m \\(chargement 1,\\s+surcharge " +
                           std::to_string(number) + "\\)");
    std::vector<double> starts;
    if (std::regex_search(line, m, start)) {
        starts.push_back(std::stod(m[1]));
        if (m[2].matched) starts.push_back(std::stod(m[2]));
    }
    return starts;
}

// Two strips of one loading behind the gravity wall under French rules
// (DELTA0 18): a light one then a dense one starting where it ends, and a
// dense one then a light one. The stop names, for each strip, starts that
// each hold when typed (the other strip as it was), the round start before
// an outward one stopping (the dense strip moved to 0.40 m leaves 0.3 to
// 0.4 m bare, not under the light strip's 45 kPa); the strip after the
// denser one is named too, from the face. The same in kN and in tonnes.
TEST_F(StripNearFace, EachStripStartNamedHoldsWhenTypedWhateverTheStripBeforeIt) {
    const std::string unstable = "Ligne de glissement parement-remblai instable";
    struct pair_case {
        const char* name;
        std::vector<strip_def> strips;
    };
    const pair_case cases[] = {{"light then dense", {{0.2, 0.3, 45.0}, {0.3, 0.8, 90.0}}},
                               {"dense then light", {{0.1, 1.6, 26.0}, {1.6, 2.1, 13.0}}}};
    // The round start before S: every 0.05 m up to 1 m, 0.25 m up to 5 m.
    const auto round_before = [](double s) { return s <= 1.0 + 1e-9 ? s - 0.05 : s - 0.25; };
    int n = 0;
    for (const pair_case& c : cases) {
        std::string said_kn;
        for (const bool tonnes : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (tonnes ? ", tonnes" : ", kN"));
            const auto stops = [&](const std::vector<strip_def>& strips) {
                const std::string data = gravity_on({{10.0, 0.0}}, strips, "VARIABLE", "FRANCAIS", 18.0, false);
                const run_result r = run("pair" + std::to_string(n++), tonnes ? other_units(data) : data);
                return r.errors.find(unstable) != std::string::npos;
            };
            const std::string data = gravity_on({{10.0, 0.0}}, c.strips, "VARIABLE", "FRANCAIS", 18.0, false);
            const run_result r = run("pair" + std::to_string(n++), tonnes ? other_units(data) : data);
            ASSERT_NE(r.errors.find(unstable), std::string::npos) << r.errors;
            const std::string said = advice_line(r.errors);
            if (!tonnes) said_kn = said;
            EXPECT_EQ(said, said_kn);
            for (int k = 1; k <= 2; ++k) {
                const std::vector<double> starts = starts_named(r.errors, k);
                // Carried on to the face, each strip leaves no unloaded wedge.
                ASSERT_FALSE(starts.empty()) << "strip " << k << "\n" << r.errors;
                EXPECT_EQ(starts.front(), 0.0) << r.errors;
                for (const double s : starts) {
                    std::vector<strip_def> moved = c.strips;
                    moved[static_cast<std::size_t>(k - 1)].start = s;
                    EXPECT_FALSE(stops(moved)) << "strip " << k << " from " << s;
                    if (s == 0.0 || round_before(s) <= c.strips[static_cast<std::size_t>(k - 1)].start + 1e-9)
                        continue;
                    moved[static_cast<std::size_t>(k - 1)].start = round_before(s);
                    EXPECT_TRUE(stops(moved)) << "strip " << k << " from " << round_before(s);
                }
            }
        }
    }
}

// A facing-backfill line ending on a segment falling steeper than phi (the
// first, 45 degrees over 1 m, phi 30): the advice names its height brought
// to phi, rounded towards level to the centimetre (-0.57 m, from 1 m x
// tan 30), and no slope in degrees; typed, it runs past the lines from the
// back, the centimetre steeper does not. In kN and in tonnes.
TEST_F(StripNearFace, LineEndingOnASegmentFallingSteeperThanPhiNamesTheHeightThatHolds) {
    const std::string unstable = "Ligne de glissement parement-remblai instable";
    int n = 0;
    for (const bool tonnes : {false, true}) {
        SCOPED_TRACE(tonnes ? "tonnes" : "kN");
        const auto run_with = [&](double height) {
            const std::string data =
                gravity_on({{1.0, height}, {10.0, 0.0}}, {{2.0, 8.0, 10.0}}, "PERMANENT", "FRANCAIS", 18.0, false);
            return run("steep" + std::to_string(n++), tonnes ? other_units(data) : data);
        };
        const run_result r = run_with(-1.0);
        ASSERT_NE(r.errors.find(unstable), std::string::npos) << r.errors;
        const double holding = -std::floor(std::tan(30.0 * std::numbers::pi / 180.0) * 100.0) / 100.0;
        ASSERT_EQ(holding, -0.57);
        EXPECT_NE(r.errors.find("ERREUR : le remblai tient avec : SEGMENTREMBLAI 1 HAUTEUR -0.57 m\n"), std::string::npos)
            << r.errors;
        EXPECT_EQ(r.errors.find("pente du remblai"), std::string::npos) << r.errors;
        const run_result held = run_with(holding);
        EXPECT_EQ(held.status, 0) << held.errors;
        EXPECT_NE(run_with(holding - 0.01).errors.find(unstable), std::string::npos);
    }
}

// mur_te under French rules, its heel 2.24 m, its stem 0.30 m at the top and
// 0.58 m at the base, its backfill's phi 28, on the backfill SEGMENTS; in kN
// or tonnes. The stem's top lies 2.52 m before the heel's end, the virtual
// back's foot.
std::string french_t_wall(const std::vector<std::pair<double, double>>& segments, bool tonnes) {
    pugi::xml_document doc, french;
    EXPECT_TRUE(doc.load_string(falling_segment("mur_te", segments, false, false).c_str()));
    EXPECT_TRUE(french.load_file((examples + "/mur_poids_francais/mur_poids_francais.kob").c_str()));
    pugi::xml_node affaire = doc.child("affaire");
    affaire.child("ACCUEIL").child("REGLEMENT").text().set("FRANCAIS");
    for (const char* element : {"PONDERATION", "JUSTIFICATION"}) {
        affaire.insert_copy_before(french.child("affaire").child(element), affaire.child(element));
        affaire.remove_child(affaire.child(element).next_sibling(element));
    }
    pugi::xml_node kob = affaire.child("KOB");
    kob.child("SEMELLE").child("LONGUEUR").child("TALON").text().set("2.24");
    kob.child("VOILE").child("EPAISSEUR").child("HAUT").text().set("0.30");
    kob.child("VOILE").child("EPAISSEUR").child("BAS").text().set("0.58");
    affaire.child("SOLS").child("CARAREMBLAIS").child("PHI").text().set("28.0");
    std::ostringstream out;
    doc.save(out);
    return tonnes ? other_units(out.str()) : out.str();
}

// Facing-backfill stops on backfills with segments falling steeper than phi:
// every such segment is brought to phi together, rounded towards level to
// the centimetre (floor(100 L tan phi) / 100), a segment over the T-wall's
// heel included (its fall moves the virtual back's top: the heights are
// tried by a whole run), phi'd with seismic cases, and named on one line. Typed, the run goes through;
// each of them one centimetre steeper stops again. In kN and tonnes, one in
// English.
TEST_F(StripNearFace, SteepFallingSegmentsAreBroughtToPhiTogether) {
    const std::string unstable = "Ligne de glissement parement-remblai instable";
    constexpr double deg = std::numbers::pi / 180.0;
    using segments = std::vector<std::pair<double, double>>;
    struct steep_case {
        const char* name;
        const char* example;  // the shipped wall, or french_t_wall when empty
        segments backfill;
        std::vector<std::size_t> steep;  // ranks from 0 of the segments brought
        double phi;
        const char* stop;  // a line of the stop
        // Those that stop again one centimetre steeper, the others held: the
        // limit is enough for each, not needed by each.
        std::vector<std::size_t> binding;
    };
    const steep_case cases[] = {
        // The second segment, 1.86 to 3.52 m, runs over the heel's end.
        {"over the heel", "", {{1.86, -0.119}, {1.66, -1.56}, {14.0, -0.548}}, {1}, 28.0,
         "dos fictif : aucun angle d'essai ni aucune obliquité de phi à 0° ne tient sous les charges du cas", {1}},
        {"two steep segments, French rules", "", {{1.0, -0.8}, {0.5, 0.0}, {1.5, -1.2}, {10.0, 0.0}}, {0, 2}, 28.0,
         "aucun DELTA0 entier ne tient", {0, 2}},
        {"two steep segments, Eurocodes", "mur_te", {{1.0, -0.8}, {0.5, 0.0}, {1.5, -1.2}, {10.0, 0.0}}, {0, 2}, 30.0,
         "aucun DELTA0 entier ne tient", {0, 2}},
        // With seismic cases the least angle is phi'd = atan(tan 32 / 1.25).
        {"two steep segments, seismic", "mur_te_sismique", {{1.0, -0.8}, {0.5, 0.0}, {1.5, -1.2}, {12.0, 0.0}}, {0, 2},
         std::atan(std::tan(32.0 * deg) / 1.25) / deg,
         "dos fictif : aucun angle d'essai ni aucune obliquité de phi à 0° ne tient sous les charges du cas", {0}},
    };
    int n = 0;
    for (const steep_case& c : cases) {
        SCOPED_TRACE(c.name);
        segments held = c.backfill;
        std::string way;
        for (const std::size_t k : c.steep) {
            held[k].second = -std::floor(100.0 * held[k].first * std::tan(c.phi * deg)) / 100.0;
            std::ostringstream text;
            text << std::fixed << std::setprecision(2) << (way.empty() ? "" : ", ") << "SEGMENTREMBLAI " << k + 1
                 << " HAUTEUR " << held[k].second << " m";
            way += text.str();
        }
        const auto data = [&](const segments& backfill, bool tonnes) {
            if (std::string(c.example).empty()) return french_t_wall(backfill, tonnes);
            return falling_segment(c.example, backfill, false, tonnes);
        };
        for (const bool tonnes : {false, true}) {
            SCOPED_TRACE(tonnes ? "tonnes" : "kN");
            const run_result r = run("steep" + std::to_string(n++), data(c.backfill, tonnes));
            ASSERT_NE(r.errors.find(unstable), std::string::npos) << r.errors;
            EXPECT_NE(r.errors.find(std::string(c.stop) + "\n"), std::string::npos) << r.errors;
            EXPECT_NE(r.errors.find("ERREUR : le remblai tient avec : " + way + "\n"), std::string::npos) << r.errors;
            const run_result typed = run("steep" + std::to_string(n++), data(held, tonnes));
            EXPECT_EQ(typed.status, 0) << typed.errors;
            for (const std::size_t k : c.binding) {
                segments steeper = held;
                steeper[k].second -= 0.01;
                // Stopped by a line from the facing or, on a slope this close
                // to phi, by the backfill's own line at a vertex.
                const run_result st = run("steep" + std::to_string(n++), data(steeper, tonnes));
                EXPECT_EQ(st.status, 1) << "segment " << k + 1;
                EXPECT_TRUE(st.errors.find(unstable) != std::string::npos ||
                            st.errors.find("Ligne de glissement remblai-remblai instable") != std::string::npos)
                    << "segment " << k + 1 << "\n" << st.errors;
            }
        }
    }
    const run_result en = run("steep_en", french_t_wall(cases[0].backfill, false), "en");
    EXPECT_NE(en.errors.find("ERROR : the backfill holds with : SEGMENTREMBLAI 2 HAUTEUR -0.88 m\n"), std::string::npos)
        << en.errors;
}

// A seismic gravity wall (phi 30, phi'd 24.79) on a backfill level over
// 1.99 m, then falling 1.796 m over 3.10 m (30.09 degrees), then 1.062 m
// over 14 m, under a PERMANENT strip from 0.8 to 10.8 m: the backfill's own
// line at the vertex between the first two segments is shorter than the
// engine resolves. (The face, steeper than phi, also slides by its weight
// along lines at about phi from its toe; the strip in every combination,
// the first one meets the line at the vertex first.) The stop gives its
// pole, no zero length, and the steeper of the segments meeting there with
// the height bringing it to phi'd (3.10 tan phi'd, rounded towards level);
// typed, the run goes past the backfill's check, the centimetre steeper
// does not. In kN and tonnes; French and English.
TEST_F(StripNearFace, BackfillLineAtAVertexNamesTheSteeperSegmentThere) {
    const std::string unstable = "Ligne de glissement remblai-remblai instable";
    const double phi_d = std::atan(std::tan(30.0 * std::numbers::pi / 180.0) / 1.25);
    const double holding = -std::floor(3.10 * std::tan(phi_d) * 100.0) / 100.0;
    ASSERT_EQ(holding, -1.43);
    int n = 0;
    for (const bool tonnes : {false, true}) {
        SCOPED_TRACE(tonnes ? "tonnes" : "kN");
        const auto data = [&](double height) {
            const std::string d = gravity_on({{1.99, 0.0}, {3.10, height}, {14.0, -1.062}}, {{0.8, 10.8, 10.0}},
                                             "PERMANENT", "EUROCODES", 20.0, true);
            return tonnes ? other_units(d) : d;
        };
        const run_result r = run("vertex" + std::to_string(n++), data(-1.796));
        ASSERT_NE(r.errors.find(unstable), std::string::npos) << r.errors;
        EXPECT_NE(r.errors.find("ligne de glissement du remblai au sommet d'abscisse 1.99 m, plus courte que 0.1 mm\n"),
                  std::string::npos)
            << r.errors;
        EXPECT_EQ(r.errors.find("à l'abscisse"), std::string::npos) << r.errors;
        EXPECT_NE(r.errors.find("SEGMENTREMBLAI 2 : pente -30.09° > phi 30.00°\n"), std::string::npos) << r.errors;
        EXPECT_NE(r.errors.find("le remblai tient avec : SEGMENTREMBLAI 2 HAUTEUR -1.43 m\n"), std::string::npos)
            << r.errors;
        const run_result en = run("vertex" + std::to_string(n++), data(-1.796), "en");
        EXPECT_NE(en.errors.find("backfill slip line at the vertex of abscissa 1.99 m, shorter than 0.1 mm\n"),
                  std::string::npos)
            << en.errors;
        EXPECT_EQ(run("vertex" + std::to_string(n++), data(holding)).errors.find(unstable), std::string::npos);
        EXPECT_NE(run("vertex" + std::to_string(n++), data(holding - 0.01)).errors.find(unstable), std::string::npos);
    }
}

// The gravity wall of gravity_on under French rules (DELTA0 18), HEIGHT
// high with a vertical back THICKNESS thick, its backfill's phi PHI, on the
// backfill SEGMENTS under a VARIABLE strip bearing at INCLINATION; in kN or
// tonnes.
std::string french_gravity_wall(double height, double thickness, double phi,
                                const std::vector<std::pair<double, double>>& segments, const strip_def& strip,
                                double inclination, bool tonnes) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(gravity_on(segments, {strip}, "VARIABLE", "FRANCAIS", 18.0, false).c_str()));
    pugi::xml_node affaire = doc.child("affaire");
    pugi::xml_node voile = affaire.child("KOB").child("VOILE");
    voile.child("HAUTEUR").text().set(height);
    voile.child("EPAISSEUR").child("HAUT").text().set(thickness);
    voile.child("EPAISSEUR").child("BAS").text().set(thickness);
    affaire.child("SOLS").child("COTETERRE").child("AMONT").text().set(height);
    affaire.child("SOLS").child("CARAREMBLAIS").child("PHI").text().set(phi);
    affaire.child("CHARGEMENTS").child("REMBLAIAMONT").child("SURCHARGE").child("INCLINAISON").text().set(inclination);
    std::ostringstream out;
    doc.save(out);
    return tonnes ? other_units(out.str()) : out.str();
}

// The error lines of a run's log, in UTF-8, without their head.
std::vector<std::string> error_lines(const run_result& r, const std::string& head = "ERREUR : ") {
    std::vector<std::string> lines;
    std::istringstream in(latin1_to_utf8(r.log));
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(head)) lines.push_back(line.substr(head.size()));
    return lines;
}

// Heights named after a stop on a slip line, from the back or of the
// backfill alone, are tried by a whole run: every falling segment steeper
// than phi brought to it (floor(100 L tan phi) / 100), the strip as typed,
// inclined or not. Named, they run past the slip lines when typed; where the
// wall then meets another stop, the line names it as the typed run's first
// error line says it. Not named where a run with them still fails on the
// backfill's own line (a strip leaning away from the wall on the slope).
// In kN and tonnes, one in English.
TEST_F(StripNearFace, HeightsNamedAfterASlipLineStopLeadPastItWhenTyped) {
    constexpr double deg = std::numbers::pi / 180.0;
    using segments = std::vector<std::pair<double, double>>;
    // 2.35 m rising 0.144, 1.05 m falling 0.972 (42.79 degrees), 14 m level;
    // 1.05 tan 34 = 0.708.
    const segments slope{{2.35, 0.144}, {1.05, -0.972}, {14.0, 0.0}};
    const segments slope_held{{2.35, 0.144}, {1.05, -0.70}, {14.0, 0.0}};
    ASSERT_EQ(std::floor(100.0 * 1.05 * std::tan(34.0 * deg)), 70.0);
    // A 1 m segment falling 45 degrees by the wall, phi 30: 0.577.
    const segments by_wall{{1.0, -1.0}, {10.0, 0.0}};
    const segments by_wall_held{{1.0, -0.57}, {10.0, 0.0}};
    struct height_case {
        const char* name;
        double height, thickness, phi;
        segments backfill, held;
        strip_def strip;
        double inclination;
        const char* stop;  // the stop's first line starts so
        const char* way;   // the heights named, none when empty
        bool then;         // the typed run meets another stop
    };
    const char* backfill_line = "Ligne de glissement remblai-remblai instable";
    const char* facing_line = "Ligne de glissement parement-remblai instable";
    const height_case cases[] = {
        {"7.07 m wall on a 0.99 m base", 7.07, 0.99, 34.0, slope, slope_held, {0.5, 17.4, 20.0}, 0.0, backfill_line,
         "SEGMENTREMBLAI 2 HAUTEUR -0.70 m", true},
        {"7.07 m wall on a 4 m base", 7.07, 4.0, 34.0, slope, slope_held, {0.5, 17.4, 20.0}, 0.0, backfill_line,
         "SEGMENTREMBLAI 2 HAUTEUR -0.70 m", false},
        {"strip leaning towards the wall", 7.07, 4.0, 34.0, slope, slope_held, {0.5, 17.4, 20.0}, -10.0,
         backfill_line, "SEGMENTREMBLAI 2 HAUTEUR -0.70 m", false},
        {"strip leaning away from the wall", 7.07, 4.0, 34.0, slope, slope_held, {0.5, 17.4, 20.0}, 10.0,
         backfill_line, "", false},
        {"line from the back, 0.6 m base", 3.0, 0.6, 30.0, by_wall, by_wall_held, {2.0, 11.0, 10.0}, 0.0, facing_line,
         "SEGMENTREMBLAI 1 HAUTEUR -0.57 m", true},
    };
    int n = 0;
    for (const height_case& c : cases) {
        for (const bool tonnes : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (tonnes ? ", tonnes" : ", kN"));
            const auto data = [&](const segments& backfill) {
                return french_gravity_wall(c.height, c.thickness, c.phi, backfill, c.strip, c.inclination, tonnes);
            };
            const run_result r = run("heights" + std::to_string(n++), data(c.backfill));
            const std::vector<std::string> said = error_lines(r);
            ASSERT_FALSE(said.empty()) << r.log;
            EXPECT_TRUE(said.front().starts_with(c.stop)) << said.front();
            const run_result typed = run("heights" + std::to_string(n++), data(c.held));
            const std::vector<std::string> typed_said = error_lines(typed);
            const std::string named = std::string("le remblai tient avec : ") + c.way;
            if (std::string(c.way).empty()) {
                EXPECT_EQ(r.log.find("le remblai tient avec"), std::string::npos) << r.log;
                // The limit alone does not hold there.
                ASSERT_FALSE(typed_said.empty());
                EXPECT_TRUE(typed_said.front().starts_with(c.stop)) << typed_said.front();
            } else if (c.then) {
                ASSERT_FALSE(typed_said.empty());
                EXPECT_EQ(typed_said.front().find("Ligne de glissement"), std::string::npos) << typed.log;
                EXPECT_NE(std::ranges::find(said, named + " ; puis : " + typed_said.front()), said.end()) << r.log;
            } else {
                EXPECT_EQ(typed.status, 0) << typed.log;
                EXPECT_NE(std::ranges::find(said, named), said.end()) << r.log;
            }
        }
    }
    // In English, the stop that follows as the typed run tells it.
    const auto english = [&](const segments& backfill) {
        return run("heights_en" + std::to_string(n++),
                   french_gravity_wall(7.07, 0.99, 34.0, backfill, {0.5, 17.4, 20.0}, 0.0, false), "en");
    };
    const std::vector<std::string> said = error_lines(english(slope), "ERROR : ");
    const std::vector<std::string> typed_said = error_lines(english(slope_held), "ERROR : ");
    ASSERT_FALSE(typed_said.empty());
    EXPECT_TRUE(typed_said.front().starts_with("General stability problem")) << typed_said.front();
    EXPECT_NE(std::ranges::find(said, "the backfill holds with : SEGMENTREMBLAI 2 HAUTEUR -0.70 m ; then : " +
                                          typed_said.front()),
              said.end());
}

// A line from the back along the last segment falling at exactly phi runs
// on without end: it is printed as reaching that segment, with no abscissa,
// in French and English; the start named holds when typed.
TEST_F(StripNearFace, LineAlongTheEndlessLastSegmentReachesIt) {
    const std::string unstable = "Ligne de glissement parement-remblai instable";
    const double drop = -10.0 * std::tan(30.0 * std::numbers::pi / 180.0);
    const auto data = [&](double start) {
        return gravity_on({{10.0, drop}}, {{start, 0.3, 60.0}}, "PERMANENT", "FRANCAIS", 20.0, false);
    };
    const run_result r = run("endless", data(0.1));
    ASSERT_NE(r.errors.find(unstable), std::string::npos) << r.errors;
    std::string errors = r.errors;
    std::replace(errors.begin(), errors.end(), '\n', ' ');
    const std::regex reaching(
        R"(ligne de glissement jusqu'au dernier segment du remblai\s+\(SEGMENTREMBLAI 1\)\s+inclinée à -30\.00°)");
    EXPECT_TRUE(std::regex_search(errors, reaching)) << r.errors;
    EXPECT_EQ(r.errors.find("e+"), std::string::npos) << r.errors;
    const run_result en = run("endless_en", data(0.1), "en");
    EXPECT_NE(en.errors.find("up to the backfill's last segment"), std::string::npos) << en.errors;
    const std::vector<double> starts = starts_named(r.errors, 1);
    ASSERT_FALSE(starts.empty()) << r.errors;
    for (const double s : starts)
        EXPECT_EQ(run("endless" + std::to_string(s), data(s)).errors.find(unstable), std::string::npos) << s;
}

}  // namespace
}  // namespace kob::test_support
