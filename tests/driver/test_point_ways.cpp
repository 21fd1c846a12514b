// The strip starts and DELTA0 an unstable facing-backfill slip line names at
// its failing point are tried by the whole calculation: each way named,
// typed, runs past that stop, or meets exactly the stop its "puis" line
// names.

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "driver_state.h"
#include "example_edits.h"
#include "kob_executer.h"
#include "test_files.h"
#include "text.h"
#include "unit_systems.h"
#include "way_out_walls.h"

namespace kob::test_support {
namespace {

namespace fs = std::filesystem;

class PointWays : public driver_run<> {
protected:
    // The error lines of DATA run in FOLDER, without their head.
    std::vector<std::string> stop_lines(const std::string& folder, const std::string& data,
                                        const std::string& language) {
        const fs::path d = dir_.path() / folder;
        fs::create_directories(d);
        write_file((d / "mur.kob").string(), data);
        testing::internal::CaptureStdout();
        KOB_EXECUTER({(d / "mur.kob").string(), language}, {.os = "LINUX"});
        testing::internal::GetCapturedStdout();
        reset_driver_state();
        // The log, whose lines are not wrapped.
        std::vector<std::string> out;
        std::istringstream in(latin1_to_utf8(read_file((d / "mur.LOG").string())));
        std::string line;
        while (std::getline(in, line))
            for (const std::string head : {"ERREUR : ", "ERROR : "})
                if (line.starts_with(head)) out.push_back(std::string(rtrim(line.substr(head.size()))));
        return out;
    }

    // The log of the last run in FOLDER, whole.
    std::string log_of(const std::string& folder) {
        return latin1_to_utf8(read_file((dir_.path() / folder / "mur.LOG").string()));
    }

private:
    temp_dir dir_;
};

// DATA with the way WAY typed: "ABSCISSEDEBUT 0.20 m (chargement 1,
// surcharge 1)", "DELTA0 6.00°" or "SEGMENTREMBLAI 1 HAUTEUR 5.33 m".
std::string typed(const std::string& data, const std::string& way) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(data.c_str()));
    pugi::xml_node affaire = doc.child("affaire");
    std::smatch m;
    if (std::regex_search(way, m, std::regex(R"(^ABSCISSEDEBUT ([0-9.]+) m \(\S+ (\d+), \S+ (\d+)\))"))) {
        bool found = false;
        for (pugi::xml_node c : affaire.child("CHARGEMENTS").children("REMBLAIAMONT")) {
            if (c.child("NUMERO").text().as_int() != std::stoi(m[2])) continue;
            for (pugi::xml_node s : c.children("SURCHARGE"))
                if (s.child("NUMERO").text().as_int() == std::stoi(m[3])) {
                    s.child("ABSCISSEDEBUT").text().set(m[1].str().c_str());
                    found = true;
                }
        }
        EXPECT_TRUE(found) << way;
    } else if (std::regex_search(way, m, std::regex(R"(^SEGMENTREMBLAI (\d+) HAUTEUR (-?[0-9.]+) m)"))) {
        pugi::xml_node s = affaire.child("SOLS").child("GEOMETRIEREMBLAIAMONT").child("SEGMENTREMBLAI");
        for (int k = 1; k < std::stoi(m[1]) && s; ++k) s = s.next_sibling("SEGMENTREMBLAI");
        EXPECT_TRUE(s) << way;
        s.child("HAUTEUR").text().set(m[2].str().c_str());
    } else if (std::regex_search(way, m, std::regex(R"(^DELTA0 ([0-9.]+))"))) {
        affaire.child("SOLS").child("CARAREMBLAIS").child("DELTA0").text().set(m[1].str().c_str());
    } else {
        ADD_FAILURE() << "not a way to type: " << way;
    }
    std::ostringstream out;
    doc.save(out);
    return out.str();
}

// Each way of the holding line, one start a way: "ABSCISSEDEBUT 0.00 ou
// 0.20 m (chargement 1, surcharge 1), ou DELTA0 6.00°" gives three.
std::vector<std::string> ways_of(std::string line, const std::string& holds) {
    std::vector<std::string> ways;
    line = line.substr(holds.size() + 1);
    const std::regex item(
        R"(ABSCISSEDEBUT ([0-9.]+)(?: \S+ ([0-9.]+))? m (\([^)]*\))|DELTA0 [0-9.]+°|SEGMENTREMBLAI \d+ HAUTEUR -?[0-9.]+ m)");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), item); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (!m[1].matched) {
            ways.push_back(m.str());
            continue;
        }
        ways.push_back("ABSCISSEDEBUT " + m[1].str() + " m " + m[3].str());
        if (m[2].matched) ways.push_back("ABSCISSEDEBUT " + m[2].str() + " m " + m[3].str());
    }
    return ways;
}

// Gravity walls stopped in the static case that then stop in a seismic one
// (on the same kind of line, or on the bearing check for one start), and a
// T-wall stopped at a stem section that then meets a backfill-backfill
// line: every way still holds past its own stop, and says what comes next,
// a slip line with its case, never as the stop it follows. Each is typed in
// the data as they stand, their search kept.
TEST_F(PointWays, EachWayNamedTypedRunsToTheStopItsLineNames) {
    struct wall {
        const char* file;
        std::size_t ways, then;  // ways named, of which followed by a stop
    };
    const wall walls[] = {
        {"mur_poids_issues_puis_seisme", 1, 1},
        {"mur_poids_issues_puis_poinconnement", 3, 3},
        {"mur_te_issue_section_puis_remblai", 1, 1},
        // The segment's height named at the point is tried too.
        {"mur_poids_hauteur_au_point", 4, 4},
        // Under the base search the data ask for, a trial's ways are tried
        // with the search kept: one reaches H, one meets a seismic line.
        {"mur_poids_base_bande_pres_du_voile", 2, 2},
        // Under the footing search, the kept footing's stop at a stem
        // section: the strip moved sends the search to Bmax.
        {"mur_te_semelle_voile_glisse", 4, 1},
        // Under the batter search, its first trial's stop: each start sends
        // the search to the largest batter.
        {"mur_poids_fruit_premier_essai", 2, 2},
    };
    int n = 0;
    for (const wall& w : walls) {
        for (const auto& [tonnes, language] : {std::pair{false, "fr"}, std::pair{true, "fr"}, std::pair{false, "en"}}) {
            SCOPED_TRACE(std::string(w.file) + (tonnes ? ", tonnes" : ", kN") + ", " + language);
            const bool fr = std::string(language) == "fr";
            const std::string holds = fr ? "le point tient avec :" : "the point holds with :";
            const std::string then = fr ? " ; puis : " : " ; then : ";
            const std::string read = read_file(std::string(KOB_TEST_DATA_DIR) + "/" + w.file + ".kob");
            const std::string data = tonnes ? other_units(read) : read;
            const std::vector<std::string> said = stop_lines("w" + std::to_string(n++), data, language);
            ASSERT_FALSE(said.empty());
            std::vector<std::string> ways;
            for (const std::string& l : said)
                if (l.starts_with(holds)) ways = ways_of(l, holds);
            ASSERT_EQ(ways.size(), w.ways);
            std::size_t followed = 0;
            for (const std::string& way : ways) {
                SCOPED_TRACE(way);
                std::string next;
                for (const std::string& l : said)
                    if (l.starts_with(way + then)) next = l.substr(way.size() + then.size());
                const std::vector<std::string> after = stop_lines("w" + std::to_string(n++), typed(data, way), language);
                if (next.empty()) {
                    EXPECT_TRUE(after.empty()) << after.front();
                    continue;
                }
                ++followed;
                ASSERT_FALSE(after.empty());
                EXPECT_TRUE(told_as_then(after, next)) << next << "\n" << after.front();
                // Never read as the stop the way follows.
                EXPECT_NE(next, said.front());
            }
            EXPECT_EQ(followed, w.then);
        }
    }
}

// DATA with the footing of toe PATIN and heel TALON typed, and no search
// unless NO_SEARCH is false (the data's search kept).
std::string with_footing(const std::string& data, const std::string& patin, const std::string& talon,
                         bool no_search = true) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(data.c_str()));
    pugi::xml_node affaire = doc.child("affaire");
    if (no_search) affaire.child("ACCUEIL").child("OPTIMISATION").text().set("AUCUNE");
    pugi::xml_node longueur = affaire.child("KOB").child("SEMELLE").child("LONGUEUR");
    longueur.child("PATIN").text().set(patin.c_str());
    longueur.child("TALON").text().set(talon.c_str());
    std::ostringstream out;
    doc.save(out);
    return out.str();
}

// A stop no footing changes (a facing-backfill line at a stem section), met
// by a trial of a search the data did not ask for, is told with its ways as
// the trial's wall typed tells it: each way, typed with that footing, runs
// to its end; typed in the data as they stand, the searches no longer meet
// that line. At width Bmax it is met by the first toe tried, though that
// toe fails its checks and would hide the stop behind them, or, where that
// toe meets a backfill's line behind its heel, by the longest heel.
TEST_F(PointWays, WaysOfAStopMetByAWayOutSearchRunPastIt) {
    struct wall {
        const char* file;
        const char* search;  // the search whose trial met the stop
        const char* patin;   // that trial's footing
        const char* talon;
        const char* where;   // the stop's section line
        std::size_t ways;
        // The check that trial failed before the stop, named first (French,
        // English); empty where its checks held or were not made.
        const char* check_fr = "";
        const char* check_en = "";
    };
    const wall walls[] = {
        {"mur_te_voile_glisse", "TALON", "1.29", "2.45", "section 05", 5},
        // The greatest toe the reading takes (1.31 m, the key 0.38 m wide
        // refusing 1.32 m) is tried among the first and meets the stem's stop.
        {"mur_te_voile_glisse_bmax", "Bmax", "1.31", "0.38", "section 01", 3},
        {"mur_te_glissement_bmax_voile", "Bmax", "1.47", "1.85", "section 01", 2,
         "Glissement à l'ELU, combinaison n° 201 : calculé ", "ULS sliding, combination No. 201 : computed "},
        {"mur_te_poinconnement_bmax_remblai", "Bmax", "0.01", "5.71", "section 05", 0},
    };
    int n = 0;
    for (const wall& w : walls) {
        for (const auto& [tonnes, language] : {std::pair{false, "fr"}, std::pair{true, "fr"}, std::pair{false, "en"}}) {
            SCOPED_TRACE(std::string(w.file) + (tonnes ? ", tonnes" : ", kN") + ", " + language);
            const bool fr = std::string(language) == "fr";
            const std::string holds = std::string(w.search) + " : " + (fr ? "le point tient avec :" : "the point holds with :");
            const std::string read = read_file(std::string(KOB_TEST_DATA_DIR) + "/" + w.file + ".kob");
            const std::string data = tonnes ? other_units(read) : read;
            const std::vector<std::string> said = stop_lines("s" + std::to_string(n++), data, language);
            std::vector<std::string> ways;
            std::size_t at_section = 0;
            bool at_trial = false;
            for (const std::string& l : said) {
                if (l.starts_with(holds)) ways = ways_of(l, holds);
                if (l.find(w.where) != std::string::npos) ++at_section;
                at_trial = at_trial || (l.starts_with(w.search) &&
                                        l.find(std::string("P = ") + w.patin + ", T = " + w.talon) != std::string::npos);
            }
            EXPECT_EQ(at_section, 1u);
            EXPECT_TRUE(at_trial);
            // The stop line names the check the trial already failed first.
            const std::string stop_line = std::string(w.search) + (fr ? " s'arrête à P = " : " stops at P = ") + w.patin +
                                          ", T = " + w.talon;
            const std::string check = fr ? w.check_fr : w.check_en;
            if (!check.empty()) {
                const auto at = std::ranges::find_if(said, [&](const std::string& l) { return l.starts_with(stop_line); });
                ASSERT_NE(at, said.end());
                // On its line, or on the next where both do not fit one.
                const bool on_line = at->find(" m : " + check) != std::string::npos;
                EXPECT_TRUE(on_line || (at + 1 != said.end() && (at + 1)->starts_with(std::string(w.search) + " : " + check)))
                    << *at;
            }
            ASSERT_EQ(ways.size(), w.ways);
            const std::string footing = with_footing(data, w.patin, w.talon);
            // The trial's wall typed stops there, as the search said.
            bool stops = false;
            for (const std::string& l : stop_lines("s" + std::to_string(n++), footing, language))
                stops = stops || l.find(w.where) != std::string::npos;
            EXPECT_TRUE(stops);
            for (const std::string& way : ways) {
                SCOPED_TRACE(way);
                const std::vector<std::string> typed_with_footing =
                    stop_lines("s" + std::to_string(n++), typed(footing, way), language);
                EXPECT_TRUE(typed_with_footing.empty()) << typed_with_footing.front();
                // The searches again, once: they cost most of the test.
                if (tonnes || !fr) continue;
                for (const std::string& l : stop_lines("s" + std::to_string(n++), typed(data, way), language))
                    EXPECT_EQ(l.find(w.where), std::string::npos) << l;
            }
        }
    }
}

// A way told under a trial of a footing search run as a way out (the footing
// of width Bmax whose toe is 0.49 m meets a slip line at a stem section):
// the line that tells the stop it then meets names that trial's footing,
// and, where the data ask for a search (PATIN, SEMELLE), that it was left
// out, as the trial ran; with all it names typed, as a user types what the
// line says, the run meets exactly that stop. Typed with the data's search
// kept, the run meets another. Without a search in the data, the way typed
// alone, on the data's footing, runs to its end.
TEST_F(PointWays, WayToldUnderATrialNamesItsFooting) {
    const std::string read = read_file(std::string(KOB_TEST_DATA_DIR) + "/mur_te_bmax_voie_puis_portance.kob");
    const std::regex told(R"(^Bmax : (.*), (?:avec|with) P = ([0-9.]+), T = ([0-9.]+) m)"
                          R"((, ACCUEIL/OPTIMISATION AUCUNE)? ; (?:puis|then) : (.*)$)");
    const std::regex any_then(R"(^Bmax : .* ; (?:puis|then) : )");
    struct variant {
        const char* search;
        bool tonnes;
        const char* language;
    };
    const variant variants[] = {{"AUCUNE", false, "fr"}, {"AUCUNE", true, "fr"}, {"AUCUNE", false, "en"},
                                {"PATIN", false, "fr"},  {"PATIN", true, "fr"},  {"PATIN", false, "en"},
                                {"SEMELLE", false, "fr"}};
    int n = 0;
    for (const variant& v : variants) {
        SCOPED_TRACE(std::string(v.search) + ", " + (v.tonnes ? "tonnes" : "kN") + ", " + v.language);
        const bool search = std::string(v.search) != "AUCUNE";
        const std::string searched =
            std::regex_replace(read, std::regex("<OPTIMISATION>AUCUNE</OPTIMISATION>"),
                               "<OPTIMISATION>" + std::string(v.search) + "</OPTIMISATION>");
        const std::string data = v.tonnes ? other_units(searched) : searched;
        const std::vector<std::string> said = stop_lines("b" + std::to_string(n++), data, v.language);
        std::size_t followed = 0, thens = 0;
        for (const std::string& l : said) {
            thens += std::regex_search(l, any_then) ? 1 : 0;
            std::smatch m;
            if (!std::regex_match(l, m, told)) continue;
            ++followed;
            const std::string way = m[1].str(), then = m[5].str();
            SCOPED_TRACE(l);
            EXPECT_EQ(m[2].str(), "0.49");
            EXPECT_EQ(m[3].str(), "2.10");
            // The search is named left out exactly where the data ask for one.
            EXPECT_EQ(m[4].matched, search);
            const std::vector<std::string> after = stop_lines(
                "b" + std::to_string(n++), typed(with_footing(data, m[2].str(), m[3].str(), m[4].matched), way),
                v.language);
            ASSERT_FALSE(after.empty());
            EXPECT_TRUE(told_as_then(after, then)) << then << "\n" << after.front();
            if (search) {
                // The search kept runs other footings: another stop.
                if (v.tonnes || std::string(v.language) != "fr") continue;
                const std::vector<std::string> kept =
                    stop_lines("b" + std::to_string(n++), typed(with_footing(data, m[2].str(), m[3].str(), false), way),
                               v.language);
                ASSERT_FALSE(kept.empty());
                EXPECT_FALSE(told_as_then(kept, then)) << kept.front();
                continue;
            }
            // Alone, on the data's footing, it meets no stop at all.
            const std::vector<std::string> alone = stop_lines("b" + std::to_string(n++), typed(data, way), v.language);
            EXPECT_TRUE(alone.empty()) << alone.front();
        }
        // Every "puis" under the trial names its footing.
        EXPECT_EQ(followed, 1u);
        EXPECT_EQ(thens, followed);
    }
}

// DATA with the gravity wall's front batter FRUIT typed, and the search
// SEARCH (none by default).
std::string with_batter(const std::string& data, const std::string& fruit, const char* search = "AUCUNE") {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(data.c_str()));
    pugi::xml_node affaire = doc.child("affaire");
    affaire.child("ACCUEIL").child("OPTIMISATION").text().set(search);
    if (!fruit.empty()) affaire.child("KOB").child("VOILE").child("FRUITAVANT").text().set(fruit.c_str());
    std::ostringstream out;
    doc.save(out);
    return out.str();
}

// The batter search grows the batter from 0 % whatever the data type (10 %):
// the slip line its first trial meets is told after that trial, whose
// figures and ways they are. That trial typed without the search tells the
// same figures and ways; the wall as typed tells others. Where the first
// trial is the wall as typed, no trial is named.
TEST_F(PointWays, StopMetByTheDataSearchNamesItsTrial) {
    const std::string read = read_file(std::string(KOB_TEST_DATA_DIR) + "/mur_poids_fruit_premier_essai.kob");
    int n = 0;
    for (const auto& [tonnes, language] : {std::pair{false, "fr"}, std::pair{true, "fr"}, std::pair{false, "en"}}) {
        SCOPED_TRACE(std::string(tonnes ? "tonnes" : "kN") + ", " + language);
        const bool fr = std::string(language) == "fr";
        const std::string data = tonnes ? other_units(read) : read;
        const std::string title =
            fr ? "Ligne de glissement parement-remblai instable" : "Unstable facing-backfill slip line";
        const std::vector<std::string> said = stop_lines("f" + std::to_string(n++), data, language);
        ASSERT_GE(said.size(), 5u);
        EXPECT_EQ(said.front(),
                  (fr ? "FRUIT s'arrête à f = 0.50 %, B = 1.75 m : " : "FRUIT stops at f = 0.50 %, B = 1.75 m : ") +
                      title);
        // Case, point, thrust and ways: the trial's, typed (the title and
        // the case on one line there).
        const std::vector<std::string> trial = stop_lines("f" + std::to_string(n++), with_batter(data, "0.5"), language);
        ASSERT_EQ(trial.size(), 4u);
        EXPECT_EQ(trial.front(), title + " : " + said[1]);
        for (std::size_t i = 1; i < trial.size(); ++i) EXPECT_EQ(said[i + 1], trial[i]);
        const std::vector<std::string> as_typed = stop_lines("f" + std::to_string(n++), with_batter(data, ""), language);
        ASSERT_GE(as_typed.size(), 3u);
        EXPECT_EQ(as_typed.front(), title + " : " + said[1]);
        EXPECT_NE(as_typed[1], said[2]);
        EXPECT_NE(as_typed[2], said[3]);
        // Typed 0.5 %, the first trial is the wall as typed: nothing to name.
        const std::vector<std::string> first_as_typed =
            stop_lines("f" + std::to_string(n++), with_batter(data, "0.5", "FRUIT"), language);
        ASSERT_FALSE(first_as_typed.empty());
        EXPECT_EQ(first_as_typed.front(), trial.front());
    }
}

// A gravity wall 3.5 m high (base 1.90, top 0.50 m) under a 40 kPa strip
// from 0.10 m whose batter search (FRUIT) or base search (BASE) stops on
// its first trial, on a facing-backfill slip line: its ways are tried with
// the search run again, which keeps walls of those trials, not the run's.
// The log says what the run did: no "Solution retenue". The base search the
// data ask for that keeps a wall still writes it.
TEST_F(PointWays, SearchesRunForAWayKeepNoSolutionOfTheRun) {
    const std::string fruit = edited(read_file(std::string(KOB_TEST_DATA_DIR) + "/mur_poids_fruit_premier_essai.kob"),
                                     {{"VOILE", "HAUTEUR", "3.5"},
                                      {"EPAISSEUR", "HAUT", "0.50"},
                                      {"EPAISSEUR", "BAS", "1.90"},
                                      {"CARAFONDATION", "PHI", "35.0"},
                                      {"CARAFONDATION", "CONTRAINTERUPTURE", "600.0"},
                                      {"SURCHARGE", "DENSITE", "40.0"}});
    const std::string base = edited(fruit, {{"ACCUEIL", "OPTIMISATION", "BASE"}});
    int n = 0;
    for (const auto& [data, first] : {std::pair{fruit, "FRUIT s'arrête à f = 0.50 %, B = 1.90 m : "},
                                      std::pair{base, "BASE s'arrête à f = 10.00 %, B = 1.95 m : "}}) {
        SCOPED_TRACE(first);
        const std::string folder = "r" + std::to_string(n++);
        const std::vector<std::string> said = stop_lines(folder, data, "fr");
        ASSERT_FALSE(said.empty());
        EXPECT_TRUE(said.front().starts_with(first)) << said.front();
        // Its ways were tried, each with the search run again; one without a
        // "puis" held: its search kept a wall.
        const auto way =
            std::ranges::find_if(said, [](const std::string& l) { return l.starts_with("le point tient avec :"); });
        ASSERT_NE(way, said.end());
        const auto thens =
            std::ranges::count_if(said, [](const std::string& l) { return l.find(" ; puis : ") != std::string::npos; });
        EXPECT_LT(static_cast<std::size_t>(thens), ways_of(*way, "le point tient avec :").size());
        const std::string log = log_of(folder);
        EXPECT_EQ(log.find("Solution retenue"), std::string::npos) << log;
    }
    const std::string kept =
        read_file(std::string(KOB_EXAMPLES_DIR) + "/mur_poids_optimisation/mur_poids_optimisation.kob");
    EXPECT_TRUE(stop_lines("kept", kept, "fr").empty());
    EXPECT_NE(log_of("kept").find(" Solution retenue : fruit 5.000 %, base 2.000, haut du voile 1.400 m"),
              std::string::npos)
        << log_of("kept");
}

// A seismic gravity wall 3.0 m high (base 0.90, top 0.40 m, N_MAX 200 kN)
// stops on its overall stability; the base search run as a way out stops
// at a trial on the seismic bearing bound. The trial moved the base and the
// top with it: the line names both, and typed, they give the stop's lines
// and figures; the base alone, with the data's top, gives others.
TEST_F(PointWays, WayOutBaseSearchNamesEveryDimensionItsTrialRan) {
    const std::string read = edited(
        read_file(std::string(KOB_EXAMPLES_DIR) + "/mur_poids_optimisation/mur_poids_optimisation.kob"),
        {{"ACCUEIL", "OPTIMISATION", "AUCUNE"},
         {"EPAISSEUR", "HAUT", "0.40"},
         {"EPAISSEUR", "BAS", "0.90"},
         {"VOILE", "FRUITAVANT", "0.0"},
         {"SURCHARGE", "DENSITE", "20.0"},
         {"", "",
          "  <SEISME>\n    <SEISME>true</SEISME>\n"
          "    <COEFFICIENTSISMIQUEHORIZONTAL>0.1</COEFFICIENTSISMIQUEHORIZONTAL>\n"
          "    <COEFFICIENTSISMIQUEVERTICAL>0.05</COEFFICIENTSISMIQUEVERTICAL>\n"
          "    <ACCELERATIONCALCUL>1.962</ACCELERATIONCALCUL>\n    <PARAMETRESOL>1.2</PARAMETRESOL>\n"
          "    <N_MAX>200</N_MAX>\n    <ANNEXE_F>true</ANNEXE_F>\n  </SEISME>\n</affaire>",
          "</affaire>"}});
    const std::regex heading(R"(^BASE (?:s'arrête à|stops at) KOB/VOILE/EPAISSEUR/BAS ([0-9.]+) m, )"
                             R"(KOB/VOILE/EPAISSEUR/HAUT ([0-9.]+) m$)");
    int n = 0;
    for (const auto& [tonnes, language] : {std::pair{false, "fr"}, std::pair{true, "fr"}, std::pair{false, "en"}}) {
        SCOPED_TRACE(std::string(tonnes ? "tonnes" : "kN") + ", " + language);
        const std::string data = tonnes ? other_units(read) : read;
        const std::vector<std::string> said = stop_lines("h" + std::to_string(n++), data, language);
        ASSERT_GE(said.size(), 3u);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(said[1], m, heading)) << said[1];
        EXPECT_EQ(m[1].str(), "2.85");
        EXPECT_EQ(m[2].str(), "2.35");
        // The stop its trial met, under the search's name, to the end.
        std::vector<std::string> stop;
        for (std::size_t i = 2; i < said.size(); ++i) {
            ASSERT_TRUE(said[i].starts_with("BASE : ")) << said[i];
            stop.push_back(said[i].substr(7));
        }
        const auto typed_wall = [&](const std::string& bas, const std::string& haut) {
            return stop_lines("h" + std::to_string(n++),
                              edited(data, {{"EPAISSEUR", "HAUT", haut}, {"EPAISSEUR", "BAS", bas}}), language);
        };
        EXPECT_EQ(typed_wall(m[1].str(), m[2].str()), stop);
        // N = 1.02 there; the data's top gives a lighter wall (N = 0.91).
        const std::vector<std::string> top_as_typed = typed_wall(m[1].str(), "0.40");
        ASSERT_EQ(top_as_typed.size(), stop.size());
        EXPECT_NE(stop.back().find("N = 1.02 >= (1-mF^k)^k' = 0.81"), std::string::npos) << stop.back();
        EXPECT_NE(top_as_typed.back().find("N = 0.91 >= (1-mF^k)^k' = 0.81"), std::string::npos) << top_as_typed.back();
    }
}

}  // namespace
}  // namespace kob::test_support
