// Stops and refusals that name ways out, one wall a row: the stop's lines
// are written once, the same on the console, in the log and in the error
// file; every way they name, read off those lines and typed into the data
// (a search the data ask for kept), leads past the stop: the run ends, or
// passes the reading where the data alone were refused, or meets the stop
// the way's line announces after "puis :". In kN and in tonnes, one wall in
// English.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "driver_state.h"
#include "example_edits.h"
#include "kob_executer.h"
#include "way_out_walls.h"
#include "test_files.h"
#include "text.h"
#include "unit_systems.h"

namespace kob::test_support {
namespace {

namespace fs = std::filesystem;

struct run_result {
    int status = -1;
    std::string text;  // the console, whole
    std::vector<std::string> console, log, errors;  // error lines, without their head
};

// The lines of TEXT that open with HEAD (after blanks), without it.
std::vector<std::string> headed_lines(const std::string& text, const std::string& head) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start != std::string::npos && line.compare(start, head.size(), head) == 0)
            out.push_back(line.substr(start + head.size()));
    }
    return out;
}

// The error file wraps a line at its width: a line that opens with neither
// HEAD nor "==>" carries on the one before.
std::vector<std::string> error_file_lines(const std::string& text, const std::string& head) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos || line.compare(start, 3, "==>") == 0) continue;
        if (line.compare(start, head.size(), head) == 0) out.push_back(line.substr(start + head.size()));
        else if (!out.empty()) out.back() += " " + line.substr(start);
    }
    return out;
}

// A way out read off a stop's lines: what it names, the edits of the data
// that type it, and the stop it says follows ("puis : ..."), if any.
struct way {
    std::string named;
    std::function<void(pugi::xml_node affaire)> typed;
    std::string then;
};

pugi::xml_node nth_child(pugi::xml_node parent, const char* name, int rank) {
    pugi::xml_node n = parent.child(name);
    for (int k = 1; k < rank && n; ++k) n = n.next_sibling(name);
    EXPECT_TRUE(n) << name << " " << rank;
    return n;
}

void set_segment_height(pugi::xml_node affaire, int segment, const std::string& height) {
    nth_child(affaire.child("SOLS").child("GEOMETRIEREMBLAIAMONT"), "SEGMENTREMBLAI", segment)
        .child("HAUTEUR")
        .text()
        .set(height.c_str());
}

// Every SEGMENTREMBLAI k HAUTEUR h of TEXT, typed together.
way heights_way(const std::string& text, const std::string& then) {
    static const std::regex height(R"(SEGMENTREMBLAI ([0-9]+) HAUTEUR (-?[0-9.]+) m)");
    std::vector<std::pair<int, std::string>> heights;
    for (std::sregex_iterator it(text.begin(), text.end(), height), end; it != end; ++it)
        heights.emplace_back(std::stoi((*it)[1].str()), (*it)[2].str());
    return {text, [heights](pugi::xml_node a) {
                for (const auto& [k, h] : heights) set_segment_height(a, k, h);
            },
            then};
}

// The ways LINES name, each read whole: an alternative the reader does not
// know fails the test rather than going untyped.
std::vector<way> ways_named(const std::vector<std::string>& lines) {
    static const std::regex advice(R"(^(le point|le remblai|the point|the backfill) (?:tient avec|holds with) : (.*)$)");
    static const std::regex then_part(R"(^(.*) ; (?:puis|then) : (.*)$)");
    static const std::regex start(
        R"(^ABSCISSEDEBUT (-?[0-9.]+)(?: (?:ou|or) (-?[0-9.]+))? m \((?:chargement|loading) ([0-9]+), (?:surcharge|strip) ([0-9]+)\)$)");
    static const std::regex delta0(R"(^DELTA0 ([0-9.]+)°$)");
    static const std::regex heights(R"(^SEGMENTREMBLAI [0-9]+ HAUTEUR -?[0-9.]+ m(, SEGMENTREMBLAI [0-9]+ HAUTEUR -?[0-9.]+ m)*$)");
    static const std::regex slope_height(
        R"(^SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI\[([0-9]+)\]/HAUTEUR -?[0-9.]+ m : (?:le remblai tient avec|the backfill holds with) (-?[0-9.]+) m)");
    static const std::regex kh(R"(^SEISME/COEFFICIENTSISMIQUEHORIZONTAL : kh = [0-9.]+ > ([0-9.]+) )");
    static const std::regex key(
        R"(^(?:la bêche passe la lecture avec|the key passes the reading with) KOB/BECHE/HAUTEUR <= ([0-9.]+) m$)");
    static const std::regex then_line(R"(^(?:puis|then) : (.*)$)");
    std::vector<way> ways;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // The refusal said to follow a way, on the line after it.
        std::smatch t;
        const std::string next = i + 1 < lines.size() && std::regex_match(lines[i + 1], t, then_line) ? t[1].str() : "";
        std::smatch m;
        if (std::regex_search(line, m, advice)) {
            std::string body = m[2].str(), then;
            const bool backfill = m[1] == "le remblai" || m[1] == "the backfill";
            std::smatch p;
            if (std::regex_match(body, p, then_part)) {
                then = p[2].str();
                body = p[1].str();
            }
            if (backfill) {
                EXPECT_TRUE(std::regex_match(body, heights)) << line;
                ways.push_back(heights_way(body, then));
                continue;
            }
            std::vector<std::string> alternatives;
            // ", ou " and ", or " are as long.
            for (std::size_t from = 0;;) {
                const std::size_t at = std::min(body.find(", ou ", from), body.find(", or ", from));
                alternatives.push_back(body.substr(from, at == std::string::npos ? std::string::npos : at - from));
                if (at == std::string::npos) break;
                from = at + 5;
            }
            for (const std::string& a : alternatives) {
                std::smatch s;
                if (std::regex_match(a, s, start)) {
                    const int loading = std::stoi(s[3].str()), strip = std::stoi(s[4].str());
                    for (const std::string& x : {s[1].str(), s[2].str()}) {
                        if (x.empty()) continue;
                        ways.push_back({"ABSCISSEDEBUT " + x, [=](pugi::xml_node af) {
                                            pugi::xml_node l = nth_child(af.child("CHARGEMENTS"), "REMBLAIAMONT", loading);
                                            nth_child(l, "SURCHARGE", strip).child("ABSCISSEDEBUT").text().set(x.c_str());
                                        },
                                        then});
                    }
                } else if (std::regex_match(a, s, delta0)) {
                    const std::string d = s[1].str();
                    ways.push_back({a, [d](pugi::xml_node af) {
                                        af.child("SOLS").child("CARAREMBLAIS").child("DELTA0").text().set(d.c_str());
                                    },
                                    then});
                } else if (std::regex_match(a, heights)) {
                    ways.push_back(heights_way(a, then));
                } else {
                    ADD_FAILURE() << "a way not read: " << a;
                }
            }
        } else if (std::regex_search(line, m, slope_height)) {
            const int k = std::stoi(m[1].str());
            const std::string h = m[2].str();
            ways.push_back({line, [k, h](pugi::xml_node af) { set_segment_height(af, k, h); }, next});
        } else if (std::regex_search(line, m, kh)) {
            const std::string value = m[1].str();
            ways.push_back({line, [value](pugi::xml_node af) {
                                af.child("SEISME").child("COEFFICIENTSISMIQUEHORIZONTAL").text().set(value.c_str());
                            },
                            next});
        } else if (std::regex_search(line, m, key)) {
            const std::string value = m[1].str();
            ways.push_back({line, [value](pugi::xml_node af) {
                                af.child("KOB").child("BECHE").child("HAUTEUR").text().set(value.c_str());
                            },
                            next});
        } else {
            EXPECT_EQ(line.find(" trouve : "), std::string::npos) << "a way not read: " << line;
            EXPECT_EQ(line.find("tient avec"), std::string::npos) << "a way not read: " << line;
            EXPECT_EQ(line.find("holds with"), std::string::npos) << "a way not read: " << line;
        }
    }
    return ways;
}

std::string with_way(const std::string& data, const way& w) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(data.c_str()));
    w.typed(doc.child("affaire"));
    std::ostringstream out;
    doc.save(out);
    return out.str();
}

// Where a way must lead when typed, with nothing said to follow it.
enum class past { end, reading };

struct wall_case {
    std::string name;
    std::function<std::string()> data;  // in kN
    std::string stop;                   // the stop's first line opens so, in the row's language
    std::size_t ways;                   // how many ways its lines name
    past leads;
    std::string language = "fr";
};

void PrintTo(const wall_case& c, std::ostream* os) { *os << c.name; }

std::string shipped(const std::string& name) {
    const std::string examples = KOB_EXAMPLES_DIR;
    return read_file(examples + "/" + name + "/" + name + ".kob");
}

// A gravity wall 7.07 m high (French rules) with a vertical back BASE m
// thick, its backfill (phi 34, DELTA0 18) rising 0.144 over 2.35 m, falling
// 0.972 over 1.05 m (42.8°), then level over 14 m, under a 20 kPa strip
// from 0.5 to 17.4 m bearing at INCLINATION.
std::string gravity_wall_on_a_fall(double base, double inclination) {
    std::ostringstream s;
    s << R"(<affaire><ACCUEIL><TYPEPROGRAMME>KOB_POIDS</TYPEPROGRAMME><SYSTEMEUNITE>METRE_KILONEWTON</SYSTEMEUNITE>
  <REGLEMENT>FRANCAIS</REGLEMENT></ACCUEIL>
  <KOB><VOILE><HAUTEUR>7.07</HAUTEUR><LONGUEURPLOT>1.0</LONGUEURPLOT>
    <EPAISSEUR><HAUT>)" << base << "</HAUT><BAS>" << base << R"(</BAS></EPAISSEUR><FRUITAVANT>0.0</FRUITAVANT>
    <DENIVELEARRIERE>0.0</DENIVELEARRIERE></VOILE></KOB>
  <SOLS><COTETERRE><AMONT>7.07</AMONT></COTETERRE>
    <GEOMETRIEREMBLAIAMONT>
      <SEGMENTREMBLAI><LONGUEUR>2.35</LONGUEUR><HAUTEUR>0.144</HAUTEUR></SEGMENTREMBLAI>
      <SEGMENTREMBLAI><LONGUEUR>1.05</LONGUEUR><HAUTEUR>-0.972</HAUTEUR></SEGMENTREMBLAI>
      <SEGMENTREMBLAI><LONGUEUR>14.0</LONGUEUR><HAUTEUR>0.0</HAUTEUR></SEGMENTREMBLAI>
    </GEOMETRIEREMBLAIAMONT>
    <CARAFONDATION><PHI>35.0</PHI><CONTRAINTERUPTURE>800.0</CONTRAINTERUPTURE><GAMMA_RD>1.0</GAMMA_RD>
      <GAMMA_FONDATION>20.0</GAMMA_FONDATION></CARAFONDATION>
    <CARAREMBLAIS><PHI>34.0</PHI><GAMMA>20.0</GAMMA><GAMMAP>10.0</GAMMAP><GAMMAD>18.0</GAMMAD>
      <DELTA0>18.0</DELTA0></CARAREMBLAIS></SOLS>
  <CHARGEMENTS><REMBLAIAMONT><NUMERO>1</NUMERO><TYPECHARGEMENT>VARIABLE</TYPECHARGEMENT>
    <SURCHARGE><NUMERO>1</NUMERO><ABSCISSEDEBUT>0.5</ABSCISSEDEBUT><ABSCISSEFIN>17.4</ABSCISSEFIN>
      <DENSITE>20.0</DENSITE><INCLINAISON>)" << inclination << R"(</INCLINAISON></SURCHARGE></REMBLAIAMONT></CHARGEMENTS>
  <MATERIAUX><BETON><FCK>25.0</FCK><POIDSVOLUMIQUE>24.0</POIDSVOLUMIQUE></BETON></MATERIAUX>
  <PARAMETRESAVANCES><NOMBREPOINTSCULLMAN>10</NOMBREPOINTSCULLMAN></PARAMETRESAVANCES></affaire>)";
    return s.str();
}

const wall_case cases[] = {
    // The search kept, the stop at the stem told with its own ways.
    {"stem stop under the toe search", stem_stop_under_toe_search, "Ligne de glissement parement-remblai instable", 4,
     past::end},
    {"stem stop under the toe search, English", stem_stop_under_toe_search, "Unstable facing-backfill slip line", 4,
     past::end, "en"},
    // The height clears the backfill's line; the 0.99 m base then
    // overturns, as the line says.
    {"backfill-backfill stop of a narrow gravity wall", [] { return gravity_wall_on_a_fall(0.99, 0.0); },
     "Ligne de glissement remblai-remblai instable", 1, past::end},
    {"backfill-backfill stop under a strip leaning towards the wall", [] { return gravity_wall_on_a_fall(4.0, -10.0); },
     "Ligne de glissement remblai-remblai instable", 1, past::end},
    // The height that holds the slope sinks a segment's end under the water,
    // as the line says.
    {"slope refusal whose height meets the water",
     [] { return edited(shipped("mur_te_sismique"), seismic_slope_sunk_under_water()); },
     "Inclinaison du remblai trop élevée", 1, past::reading},
    // mur_poids_minimal on a 1.5 m base whose head is typed 50 (cm for m),
    // its base search kept: no base holds, none is named.
    {"resultant behind the rear edge", [] {
         return edited(shipped("mur_poids_minimal"), {{"EPAISSEUR", "HAUT", "50"}, {"EPAISSEUR", "BAS", "1.5"}});
     },
     "Problème de stabilité générale du kob", 0, past::end},
    // mur_te_optimisation 3.5 m high (Bmax = 4.00 m) on a 3.2 m footing
    // under its footing search, with a 0.65 m key: at or above 0.15 Bmax.
    {"key above 0.15 Bmax under a footing search", [] {
         return edited(shipped("mur_te_optimisation"),
                       {{"VOILE", "HAUTEUR", "3.5"},
                        {"COTETERRE", "AMONT", "4.0"},
                        {"ACCUEIL", "OPTIMISATION", "SEMELLE"},
                        {"SEMELLE", "PATIN", "1.0"},
                        {"SEMELLE", "TALON", "1.85"},
                        {"", "", "<BECHE><HAUTEUR>0.65</HAUTEUR><LARGEUR>0.3</LARGEUR></BECHE><SECTIONSCALCUL>",
                         "<SECTIONSCALCUL>"}});
     },
     "Hauteur de la bêche dans le sol de fondation trop elevee", 1, past::end},
    // mur_poids_optimisation with water at 1 m under an impervious backfill
    // rising 10.4° beyond a level 2 m, under kh 0.3: the kh named holds with
    // that slope. The base search then runs on the reading's data.
    {"kh on a sloping backfill with water", [] {
         return edited(
             shipped("mur_poids_optimisation"),
             {{"", "",
               "<LONGUEUR>2.0</LONGUEUR><HAUTEUR>0.0</HAUTEUR></SEGMENTREMBLAI>"
               "<SEGMENTREMBLAI><LONGUEUR>8.0</LONGUEUR><HAUTEUR>1.468</HAUTEUR>",
               "<LONGUEUR>10.0</LONGUEUR>\n        <HAUTEUR>0.0</HAUTEUR>"},
              {"", "", "</COTETERRE><COTEEAU><AMONT>1.0</AMONT></COTEEAU>", "</COTETERRE>"},
              {"", "", "<DELTA0>20.0</DELTA0><PERMEABILITE>100.0</PERMEABILITE>", "<DELTA0>20.0</DELTA0>"},
              {"", "", "</GAMMA_FONDATION><TAU_CYCLIQUE_NON_DRAINEE>60.0</TAU_CYCLIQUE_NON_DRAINEE>",
               "</GAMMA_FONDATION>"},
              {"", "",
               "<SEISME><SEISME>true</SEISME><COEFFICIENTSISMIQUEHORIZONTAL>0.3</COEFFICIENTSISMIQUEHORIZONTAL>"
               "<COEFFICIENTSISMIQUEVERTICAL>0.06</COEFFICIENTSISMIQUEVERTICAL><ACCELERATIONCALCUL>1.962"
               "</ACCELERATIONCALCUL><PARAMETRESOL>1.2</PARAMETRESOL></SEISME></affaire>",
               "</affaire>"}});
     },
     "Coefficient sismique trop élevé", 1, past::reading},
};

class WaysTypedRun : public driver_run<::testing::TestWithParam<wall_case>> {
protected:
    temp_dir dir;
    int runs = 0;

    run_result run(const std::string& data, const std::string& language) {
        const fs::path d = dir.path() / std::to_string(runs++);
        fs::create_directories(d);
        write_file((d / "mur.kob").string(), data);
        run_result r;
        testing::internal::CaptureStdout();
        r.status = KOB_EXECUTER({(d / "mur.kob").string(), language}, {.os = "LINUX"});
        const std::string console = latin1_to_utf8(testing::internal::GetCapturedStdout());
        r.text = console;
        reset_driver_state();
        const std::string head = language == "en" ? "ERROR : " : "ERREUR : ";
        r.console = headed_lines(console, head);
        r.log = headed_lines(latin1_to_utf8(read_file((d / "mur.LOG").string())), head);
        r.errors = error_file_lines(latin1_to_utf8(read_file((d / "mur_NDC_fichiers" / "mur_ERR.txt").string())), head);
        return r;
    }
};

TEST_P(WaysTypedRun, StopToldOnceAndEachWayLeadsPastIt) {
    const wall_case& c = GetParam();
    const std::string kn = c.data();
    for (const std::string& data : {kn, other_units(kn)}) {
        SCOPED_TRACE(data == kn ? "kN" : "tonnes");
        const run_result r = run(data, c.language);
        EXPECT_EQ(r.status, exit_failure);
        ASSERT_FALSE(r.console.empty());
        EXPECT_TRUE(r.console.front().starts_with(c.stop)) << r.console.front();
        // Once each, and the same three times.
        for (const std::string& line : r.console) EXPECT_EQ(std::ranges::count(r.console, line), 1) << line;
        EXPECT_EQ(r.log, r.console);
        ASSERT_EQ(r.errors.size(), r.console.size());
        for (std::size_t i = 0; i < r.console.size(); ++i) EXPECT_EQ(squeezed(r.errors[i]), squeezed(r.console[i]));

        const std::vector<way> ways = ways_named(r.console);
        EXPECT_EQ(ways.size(), c.ways);
        for (const way& w : ways) {
            SCOPED_TRACE(w.named);
            const run_result typed = run(with_way(data, w), c.language);
            EXPECT_TRUE(std::ranges::none_of(typed.console, [&](const std::string& l) { return l.starts_with(c.stop); }))
                << (typed.console.empty() ? "" : typed.console.front());
            if (!w.then.empty()) {
                ASSERT_FALSE(typed.console.empty());
                EXPECT_TRUE(told_as_then(typed.console, w.then)) << w.then << "\n" << typed.console.front();
                EXPECT_NE(w.then, r.console.front());
            } else if (c.leads == past::end) {
                EXPECT_EQ(typed.status, exit_success) << (typed.console.empty() ? "" : typed.console.front());
            } else {
                // Past the reading: the first case is computed.
                EXPECT_NE(typed.text.find(c.language == "en" ? "Calculation situation" : "Situation de calcul"),
                          std::string::npos)
                    << typed.text;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Walls, WaysTypedRun, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<wall_case>& info) {
                             std::string name = std::to_string(info.index) + "_" + info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace kob::test_support
