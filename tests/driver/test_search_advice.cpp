// A footing search that stops (at Bmax, or without a trial) runs on the same
// data each other search that can try, and names only those that find a
// footing, each with its footing: the search named, set in the data file,
// finds that footing with every criterion stable. Where none does, one line
// says so with each one's last trial and failing check. The overall
// stability stop names what to change, found the same way. In kN and in
// tonnes, French and English.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "driver_state.h"
#include "example_edits.h"
#include "kob_aa_principal.h"
#include "way_out_walls.h"
#include "test_files.h"
#include "text.h"
#include "unit_systems.h"

namespace kob::test_support {
namespace {

namespace fs = std::filesystem;

class SearchAdvice : public driver_run<::testing::Test> {
protected:
    temp_dir dir;
    int runs = 0;

    // Runs DATA as mur.kob in a folder of its own; the console (UTF-8).
    std::string run(const std::string& data, run_outcome& outcome, std::string* criteria_note = nullptr) {
        const fs::path d = dir.path() / ("run" + std::to_string(runs++));
        fs::create_directories(d / "mur_NDC_fichiers/svg");
        write_file((d / "mur.kob").string(), data);
        const fs::path saved = fs::current_path();
        fs::current_path(d);
        testing::internal::CaptureStdout();
        outcome = KOB_AA_EXECUTER(d.string() + "/", "mur");
        const std::string console = latin1_to_utf8(testing::internal::GetCapturedStdout());
        fs::current_path(saved);
        reset_driver_state();
        if (criteria_note != nullptr)
            *criteria_note = read_file((d / "mur_NDC_fichiers" / "mur_NDC_Criteres.txt").string());
        return console;
    }

    // Every criteria note of the last run (the static case's and the
    // seismic cases'), joined; empty when it wrote none.
    std::string all_criteria_of_last_run() {
        const fs::path notes = dir.path() / ("run" + std::to_string(runs - 1)) / "mur_NDC_fichiers";
        std::string all;
        for (const char* suffix : {"", "_Seisme_Asc", "_Seisme_Dsc"}) {
            const fs::path note = notes / (std::string("mur_NDC_Criteres") + suffix + ".txt");
            if (fs::exists(note)) all += read_file(note.string());
        }
        return all;
    }

    // DATA, changed as a way out says, runs to its notes with every
    // criterion stable, in kN and in tonnes; its console.
    void expect_holds(const std::string& data, const std::string& console_has) {
        for (const bool tonnes : {false, true}) {
            SCOPED_TRACE(tonnes ? "way applied, tonnes" : "way applied, kN");
            run_outcome outcome{};
            std::string notes;
            const std::string console = run(tonnes ? other_units(data) : data, outcome, &notes);
            ASSERT_EQ(outcome, run_outcome::ended_without_error) << console;
            EXPECT_NE(console.find(console_has), std::string::npos) << console;
            EXPECT_FALSE(notes.empty());
            EXPECT_EQ(notes.find("INSTABLE"), std::string::npos);
        }
    }

    // Each footing a line of LINES names ("TALON trouve : patin p, talon t,
    // semelle b m"): that search, set in DATA, finds it with every criterion
    // stable; with TYPED, the lengths typed (no search) run as well. Returns
    // how many were named.
    int expect_found_footings_hold(const std::string& data, const std::vector<std::string>& lines, bool typed = false) {
        static const std::regex found(
            R"((PATIN|TALON|SEMELLE) trouve : patin ([0-9.]+), talon ([0-9.]+), semelle ([0-9.]+) m)");
        int named = 0;
        for (const std::string& line : lines) {
            std::smatch m;
            if (!std::regex_search(line, m, found)) continue;
            ++named;
            SCOPED_TRACE(line);
            expect_holds(edited(data, {{"ACCUEIL", "OPTIMISATION", m[1].str()}}),
                         "Solution retenue : patin " + m[2].str() + ", talon " + m[3].str() + ", semelle " +
                             m[4].str() + " m");
            if (typed)
                expect_holds(edited(data, {{"ACCUEIL", "OPTIMISATION", "AUCUNE"},
                                           {"SEMELLE", "PATIN", m[2].str()},
                                           {"SEMELLE", "TALON", m[3].str()}}),
                             "");
        }
        return named;
    }

    struct stop_case {
        bool tonnes;
        int langue;
        std::vector<std::string> lines;
    };
    // STOPPING ends with LINES (the error lines of the console) in each
    // case; the first case's lines are French, and every footing they name
    // holds.
    int stop_then_ways(const std::string& stopping, const std::vector<stop_case>& cases, bool typed = false);
    // WALL, run in kN in each language of NAMED and in tonnes in French,
    // ends with an error whose last line is that language's line.
    void expect_last_error_lines(const std::string& wall, const std::vector<std::pair<int, std::string>>& named);
};

std::vector<std::string> error_lines(const std::string& console);

int SearchAdvice::stop_then_ways(const std::string& stopping, const std::vector<stop_case>& cases, bool typed) {
    for (const stop_case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.tonnes ? "tonnes" : "kN") << ", language " << c.langue);
        set_glb_code_langue(c.langue);
        run_outcome outcome{};
        const std::string console = run(c.tonnes ? other_units(stopping) : stopping, outcome);
        EXPECT_EQ(outcome, run_outcome::ended_with_error);
        EXPECT_EQ(error_lines(console), c.lines) << console;
    }
    set_glb_code_langue(code_langue::french);
    return expect_found_footings_hold(stopping, cases.front().lines, typed);
}

std::vector<std::string> error_lines(const std::string& console) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while ((at = console.find("\n ERR", at)) != std::string::npos) {
        const std::size_t end = console.find('\n', at + 1);
        out.push_back(console.substr(at + 2, end - at - 2));
        at = end;
    }
    return out;
}

// mur_te_optimisation on a foundation of phi 20: growing the toe behind the
// data's 1.20 m heel never holds ULS sliding up to H + hs = 4.50 m; growing
// the heel does, and so does the whole footing.
TEST_F(SearchAdvice, PatinStopNamesTheSearchesThatFind) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string shipped = read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob");
    const std::string toe_search =
        edited(shipped, {{"CARAFONDATION", "PHI", "20.0"}, {"ACCUEIL", "OPTIMISATION", "PATIN"}});
    const std::string last_fr = "ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : "
                                "dernier essai P = 2.95, T = 1.20, B = 4.50 m";
    const std::string check_fr = "ERREUR : Première justification non vérifiée : Glissement à l'ELU, combinaison n° "
                                 "12050 (EC : ELU Q  1 Rmb_Amont min (Wmin))";
    const std::string held_fr = "ERREUR : PATIN garde le talon à 1.20 m, patin jusqu'à Bmax = H + hs = 4.50 m";
    const std::string talon_fr = "ERREUR : TALON trouve : patin 0.800, talon 2.000, semelle 3.150 m";
    const std::string semelle_fr = "ERREUR : SEMELLE trouve : patin 0.010, talon 2.150, semelle 2.510 m";
    EXPECT_EQ(
        stop_then_ways(
            toe_search,
            {{false, code_langue::french,
              {last_fr, check_fr,
               "ERREUR : Glissement à l'ELU, combinaison n° 12050 : calculé 95.680 kN, admissible 87.821 kN", held_fr,
               talon_fr, semelle_fr}},
             {true, code_langue::french,
              {last_fr, check_fr, "ERREUR : Glissement à l'ELU, combinaison n° 12050 : calculé 9.568 t, admissible 8.782 t",
               held_fr, talon_fr, semelle_fr}},
             {false, code_langue::english,
              {"ERROR : Optimisation problem : Maximum base footing width reached : last trial P = 2.95, T = 1.20, B = "
               "4.50 m",
               "ERROR : First check not satisfied : ULS sliding, combination No. 12050 (EC : ULS Q  1 Bckf_Upstream "
               "min (Wmin))",
               "ERROR : ULS sliding, combination No. 12050 : computed 95.680 kN, allowable 87.821 kN",
               "ERROR : PATIN holds the heel at 1.20 m, toe up to Bmax = H + hs = 4.50 m",
               "ERROR : TALON finds : toe 0.800, heel 2.000, footing 3.150 m",
               "ERROR : SEMELLE finds : toe 0.010, heel 2.150, footing 2.510 m"}}}),
        2);
}

// mur_te_optimisation with a 0.30 m toe on a weaker foundation (failure
// stress 200 kPa): growing the heel behind that toe loads the front edge
// past its SLS bearing up to H + hs = 4.50 m; growing the toe behind the
// data's 1.20 m heel holds. The whole footing's search, which fails too, is
// not named.
TEST_F(SearchAdvice, TalonStopNamesOnlyTheSearchThatFinds) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string shipped = read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob");
    const std::string heel_search =
        edited(shipped, {{"SEMELLE", "PATIN", "0.3"}, {"CARAFONDATION", "CONTRAINTERUPTURE", "200.0"}});
    const std::string bearing_fr = "ERREUR : Première justification non vérifiée : Poinçonnement à l'ELS, "
                                   "combinaison n° 11010 (EC : ELS G)";
    const std::string held_fr = "ERREUR : TALON garde le patin à 0.30 m, talon jusqu'à Bmax = H + hs = 4.50 m";
    const std::string found_fr = "ERREUR : PATIN trouve : patin 2.600, talon 1.200, semelle 4.150 m";
    const std::string last_fr = "ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : "
                                "dernier essai P = 0.30, T = 3.85, B = 4.50 m";
    EXPECT_EQ(
        stop_then_ways(
            heel_search,
            {{false, code_langue::french,
              {last_fr, bearing_fr,
               "ERREUR : Poinçonnement à l'ELS, combinaison n° 11010 : calculé 315.524 kN, admissible 263.333 kN",
               held_fr, found_fr}},
             {true, code_langue::french,
              {last_fr, bearing_fr,
               "ERREUR : Poinçonnement à l'ELS, combinaison n° 11010 : calculé 31.552 t, admissible 26.333 t",
               held_fr, found_fr}},
             {false, code_langue::english,
              {"ERROR : Optimisation problem : Maximum base footing width reached : last trial P = 0.30, T = 3.85, B = "
               "4.50 m",
               "ERROR : First check not satisfied : SLS punching, combination No. 11010 (EC : SLS G) : computed "
               "315.524 kN, allowable 263.333 kN",
               "ERROR : TALON holds the toe at 0.30 m, heel up to Bmax = H + hs = 4.50 m",
               "ERROR : PATIN finds : toe 2.600, heel 1.200, footing 4.150 m"}}}),
        1);
}

// The first phase of SEMELLE holds the toe at 0.01 m: on a foundation of
// 300 kPa it reaches Bmax on SLS bearing, where both PATIN (the data's heel)
// and TALON (the data's toe) find a footing; at 250 kPa only PATIN does.
TEST_F(SearchAdvice, SemelleStopNamesEachSearchThatFinds) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string shipped = read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob");
    const std::string last = "ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : dernier "
                             "essai P = 0.01, T = 4.14, B = 4.50 m";
    const std::string held =
        "ERREUR : SEMELLE garde d'abord le patin à 0.01 m, talon jusqu'à Bmax = H + hs = 4.50 m";
    const std::string sls = "ERREUR : Première justification non vérifiée : Poinçonnement à l'ELS, combinaison n° ";
    const struct {
        const char* strength;
        std::vector<std::string> lines;
    } cases[] = {
        {"300.0",
         {last, sls + "11020 (EC : ELS Cara Q  1 Rmb_Amont)",
          "ERREUR : Poinçonnement à l'ELS, combinaison n° 11020 : calculé 378.726 kN, admissible 357.372 kN", held,
          "ERREUR : PATIN trouve : patin 1.500, talon 1.200, semelle 3.050 m",
          "ERREUR : TALON trouve : patin 0.800, talon 2.300, semelle 3.450 m"}},
        {"250.0",
         {last, sls + "11010 (EC : ELS G)",
          "ERREUR : Poinçonnement à l'ELS, combinaison n° 11010 : calculé 335.824 kN, admissible 319.375 kN", held,
          "ERREUR : PATIN trouve : patin 1.750, talon 1.200, semelle 3.300 m"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strength);
        const std::string data = edited(shipped, {{"ACCUEIL", "OPTIMISATION", "SEMELLE"},
                                                  {"CARAFONDATION", "CONTRAINTERUPTURE", c.strength}});
        EXPECT_EQ(stop_then_ways(data, {{false, code_langue::french, c.lines}}), c.lines.size() == 6 ? 2 : 1);
    }
}

// A T-wall (H 6.02 + hs 1.03, toe 1.29, heel 0.82) stops on its overall
// stability; its stem fails a facing-backfill slip line at its upper section
// (ordinate 5.60 m) whatever the footing. The toe search finds no footing up
// to Bmax on sliding; the heel search's first trial whose checks hold meets
// that slip line: it is told there once, with its own ways, and the searches
// end, the whole
// footing's search and the footings of width Bmax, which would meet it too,
// not run.
TEST_F(SearchAdvice, StopNoFootingChangesIsToldOnceAndEndsTheSearches) {
    const std::string data = read_file(std::string(KOB_TEST_DATA_DIR) + "/mur_te_voile_glisse.kob");
    const auto lines = [](bool tonnes) {
        const std::string poussee = tonnes ? "poussée 0.77 t > borne 0.75 t" : "poussée 7.69 kN > borne 7.47 kN";
        const std::string glissement = tonnes ? "calculé 13.435 t, admissible 11.607 t"
                                              : "calculé 134.347 kN, admissible 116.068 kN";
        return std::vector<std::string>{
            "ERREUR : Problème de stabilité générale du kob ! Combinaison 201 : e = 1.43 m > B/2 = 1.31 m",
            "ERREUR : aucune recherche ne trouve de semelle jusqu'à Bmax = H + hs = 7.05 m : PATIN",
            "ERREUR : PATIN : dernier essai P = 5.71, T = 0.82, B = 7.05 m",
            "ERREUR : PATIN : Glissement à l'ELU, combinaison n° 201 : " + glissement,
            "ERREUR : TALON s'arrête à P = 1.29, T = 2.45, B = 4.26 m : Ligne de glissement parement-remblai instable",
            "ERREUR : TALON : Cas statique, combinaison n° 101 (Combinaison 101), section 05, ordonnée 5.60 m",
            "ERREUR : TALON : point du parement à 0.49 m sous son sommet, ligne de glissement jusqu'à l'abscisse "
            "0.19 m inclinée à 69.34°",
            "ERREUR : TALON : " + poussee + ", delta 12.50°, phi 27.10°",
            "ERREUR : TALON : le point tient avec : ABSCISSEDEBUT 0.00 ou 0.55 m (chargement 3, surcharge 2), ou "
            "ABSCISSEDEBUT 0.00 m (chargement 3, surcharge 3), ou ABSCISSEDEBUT 0.00 m (chargement 3, surcharge 1), ou "
            "ABSCISSEDEBUT 0.00 m (chargement 2, surcharge 2)",
            "ERREUR : aucune semelle ne change cet arrêt : les recherches de semelle s'arrêtent là"};
    };
    EXPECT_EQ(stop_then_ways(data, {{false, code_langue::french, lines(false)},
                                    {true, code_langue::french, lines(true)},
                                    {false, code_langue::english,
                                     {"ERROR : General stability problem of the wall ! Combinaison 201 : e = 1.43 m > "
                                      "B/2 = 1.31 m",
                                      "ERROR : no search finds a footing up to Bmax = H + hs = 7.05 m : PATIN",
                                      "ERROR : PATIN : last trial P = 5.71, T = 0.82, B = 7.05 m",
                                      "ERROR : PATIN : ULS sliding, combination No. 201 : computed 134.347 kN, "
                                      "allowable 116.068 kN",
                                      "ERROR : TALON stops at P = 1.29, T = 2.45, B = 4.26 m",
                                      "ERROR : TALON : Unstable facing-backfill slip line : Static case, combination "
                                      "No. 101 (Combinaison 101), section 05, ordinate 5.60 m",
                                      "ERROR : TALON : facing point at 0.49 m below its top, slip line up to abscissa "
                                      "0.19 m at 69.34°",
                                      "ERROR : TALON : thrust 7.69 kN > bound 7.47 kN, delta 12.50°, phi 27.10°",
                                      "ERROR : TALON : the point holds with : ABSCISSEDEBUT 0.00 or 0.55 m (loading 3, "
                                      "strip 2), or ABSCISSEDEBUT 0.00 m (loading 3, strip 3), or ABSCISSEDEBUT 0.00 m "
                                      "(loading 3, strip 1), or ABSCISSEDEBUT 0.00 m (loading 2, strip 2)",
                                      "ERROR : no footing changes this stop : the footing searches end there"}}}),
              0);
}

// A T-wall (H 2.80 + hs 0.56, toe 1.56, heel 3.35) whose heel passes Bmax:
// the toe search makes no trial. The heel search's trial meets a slip line
// of the backfill alone under a strip: a stop no footing changes, told there
// once; the whole footing's search and the footings of width Bmax are not
// run, and no footing width is blamed.
TEST_F(SearchAdvice, BackfillLineMetByATrialEndsTheSearches) {
    const std::string data = read_file(std::string(KOB_TEST_DATA_DIR) + "/mur_te_remblai_glisse.kob");
    const std::vector<std::string> fr{
        "ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : aucun essai",
        "ERREUR : KOB/SEMELLE/LONGUEUR/TALON 3.35 + KOB/VOILE/EPAISSEUR/BAS 0.42 = 3.77 m >= Bmax = H + hs = 3.36 m",
        "ERREUR : PATIN garde le talon à 3.35 m",
        "ERREUR : TALON s'arrête à P = 1.56, T = 1.14, B = 3.12 m",
        "ERREUR : TALON : Ligne de glissement remblai-remblai instable : Cas statique, combinaison n° 12050 (EC : ELU "
        "Q  1 Rmb_Amont min (Wmin))",
        "ERREUR : TALON : ligne de glissement du remblai de l'abscisse 1.98 m à l'abscisse 2.71 m inclinée à 6.29°",
        "ERREUR : TALON : SEGMENTREMBLAI 2 : pente 6.29°, phi 32.20°",
        "ERREUR : aucune semelle ne change cet arrêt : les recherches de semelle s'arrêtent là"};
    EXPECT_EQ(stop_then_ways(data, {{false, code_langue::french, fr},
                                    {true, code_langue::french, fr},
                                    {false, code_langue::english,
                                     {"ERROR : Optimisation problem : Maximum base footing width reached : no trial",
                                      "ERROR : KOB/SEMELLE/LONGUEUR/TALON 3.35 + KOB/VOILE/EPAISSEUR/BAS 0.42 = 3.77 m "
                                      ">= Bmax = H + hs = 3.36 m",
                                      "ERROR : PATIN holds the heel at 3.35 m",
                                      "ERROR : TALON stops at P = 1.56, T = 1.14, B = 3.12 m",
                                      "ERROR : TALON : Unstable backfill-backfill slip line : Static case, combination "
                                      "No. 12050 (EC : ULS Q  1 Bckf_Upstream min (Wmin))",
                                      "ERROR : TALON : backfill slip line from abscissa 1.98 m to abscissa 2.71 m at "
                                      "6.29°",
                                      "ERROR : TALON : SEGMENTREMBLAI 2 : slope 6.29°, phi 32.20°",
                                      "ERROR : no footing changes this stop : the footing searches end there"}}}),
              0);
}

// A search that can make no trial, its start already as wide as Bmax, says
// so with the lengths that fill Bmax and names the searches that find a
// footing. The toe search (PATIN) of the 3.64 m stem on a 0.40 m footing
// (Bmax = 4.04 m) holds the data's heel of 3.82 m, which with the 0.32 m
// stem passes Bmax; the heel search keeps the 0.38 m toe.
TEST_F(SearchAdvice, PatinWithoutTrialNamesTheSearchesThatFind) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string shipped = read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob");
    const std::string toe_search =
        edited(shipped, {{"VOILE", "HAUTEUR", "3.64"},
                         {"EPAISSEUR", "BAS", "0.32"},
                         {"SEMELLE", "PATIN", "0.38"},
                         {"SEMELLE", "TALON", "3.82"},
                         {"SEMELLE", "SOUSVOILE", "0.40"},
                         {"SEMELLE", "AVANTPATIN", "0.40"},
                         {"SEMELLE", "ARRIERETALON", "0.40"},
                         {"COTETERRE", "AMONT", "4.04"},
                         {"ACCUEIL", "OPTIMISATION", "PATIN"}});
    const std::vector<std::string> french = {
        "ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : aucun essai",
        "ERREUR : KOB/SEMELLE/LONGUEUR/TALON 3.82 + KOB/VOILE/EPAISSEUR/BAS 0.32 = 4.14 m >= Bmax = H + hs = 4.04 m",
        "ERREUR : PATIN garde le talon à 3.82 m", "ERREUR : TALON trouve : patin 0.380, talon 1.250, semelle 1.950 m",
        "ERREUR : SEMELLE trouve : patin 0.600, talon 1.000, semelle 1.920 m"};
    EXPECT_EQ(stop_then_ways(toe_search,
                             {{false, code_langue::french, french},
                              {true, code_langue::french, french},
                              {false, code_langue::english,
                               {"ERROR : Optimisation problem : Maximum base footing width reached : no trial",
                                "ERROR : KOB/SEMELLE/LONGUEUR/TALON 3.82 + KOB/VOILE/EPAISSEUR/BAS 0.32 = 4.14 m >= "
                                "Bmax = H + hs = 4.04 m",
                                "ERROR : PATIN holds the heel at 3.82 m",
                                "ERROR : TALON finds : toe 0.380, heel 1.250, footing 1.950 m",
                                "ERROR : SEMELLE finds : toe 0.600, heel 1.000, footing 1.920 m"}}}),
              2);
}

// A T-wall H 3.0 + hs 0.4 (Bmax 3.40 m), stem 0.30, toe 1.0, heel 3.5, on a
// foundation of phi 12: the toe search (PATIN) can make no trial, the heel
// search (TALON, toe 1.0) stops at Bmax on ULS sliding and is not named; the
// whole footing's search, whose toe starts at 0.01 m, finds one.
TEST_F(SearchAdvice, PatinWithoutTrialNamesSemelleNotTheFailingTalon) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string toe_search =
        edited(read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob"),
               {{"ACCUEIL", "OPTIMISATION", "PATIN"},
                {"VOILE", "HAUTEUR", "3.0"},
                {"EPAISSEUR", "BAS", "0.30"},
                {"SEMELLE", "PATIN", "1.0"},
                {"SEMELLE", "TALON", "3.5"},
                {"SEMELLE", "SOUSVOILE", "0.4"},
                {"SEMELLE", "AVANTPATIN", "0.4"},
                {"SEMELLE", "ARRIERETALON", "0.4"},
                {"COTETERRE", "AMONT", "3.4"},
                {"CARAFONDATION", "PHI", "12.0"}});
    const std::vector<std::string> french = {
        "ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : aucun essai",
        "ERREUR : KOB/SEMELLE/LONGUEUR/TALON 3.50 + KOB/VOILE/EPAISSEUR/BAS 0.30 = 3.80 m >= Bmax = H + hs = 3.40 m",
        "ERREUR : PATIN garde le talon à 3.50 m", "ERREUR : SEMELLE trouve : patin 0.010, talon 2.850, semelle 3.160 m"};
    EXPECT_EQ(stop_then_ways(toe_search, {{false, code_langue::french, french}, {true, code_langue::french, french}}),
              1);
}

// The other way round: a heel search (TALON) behind a data toe of 4.20 m,
// which with the 0.35 m stem passes Bmax = 4.50 m, names the toe search,
// which keeps the data's 1.20 m heel and holds.
TEST_F(SearchAdvice, TalonWithoutTrialNamesPatinWhichHolds) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string shipped = read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob");
    const std::string heel_search = edited(shipped, {{"SEMELLE", "PATIN", "4.2"}});
    const std::vector<std::string> french = {
        "ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : aucun essai",
        "ERREUR : KOB/SEMELLE/LONGUEUR/PATIN 4.20 + KOB/VOILE/EPAISSEUR/BAS 0.35 = 4.55 m >= Bmax = H + hs = 4.50 m",
        "ERREUR : TALON garde le patin à 4.20 m", "ERREUR : PATIN trouve : patin 0.700, talon 1.200, semelle 2.250 m",
        "ERREUR : SEMELLE trouve : patin 0.900, talon 0.950, semelle 2.200 m"};
    EXPECT_EQ(stop_then_ways(heel_search, {{false, code_langue::french, french}, {true, code_langue::french, french}}),
              2);
}

// mur_te with a toe of 0.20 m under a 100 kN/m2 strip: PATIN, run as a way
// out, keeps the heel typed with five decimals and names it as typed, with
// the width it makes (not "talon 1.835, semelle 4.485", a wall the trial
// never ran); that footing holds with the search and typed, kN and tonnes.
TEST_F(SearchAdvice, FoundFootingNamesTheTypedLengthAsTyped) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string data = edited(read_file(examples + "/mur_te/mur_te.kob"),
                                    {{"SEMELLE", "PATIN", "0.2"},
                                     {"SEMELLE", "TALON", "1.83456"},
                                     {"SURCHARGE", "DENSITE", "100.0"}});
    run_outcome outcome{};
    const std::string console = run(data, outcome);
    ASSERT_EQ(outcome, run_outcome::ended_with_error) << console;
    const std::vector<std::string> lines = error_lines(console);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ERREUR : PATIN trouve : patin 2.300, talon 1.83456, semelle 4.48456 m"),
              lines.end())
        << console;
    EXPECT_EQ(expect_found_footings_hold(data, lines, true), 1);
}

// The toes tried at Bmax are those the reading takes: under a key 0.38 m
// wide the heel must be wider than it, so the greatest toe named (3.76 m,
// heel 0.39 m) passes the reading typed, and the next (heel 0.38 m) does not.
TEST_F(SearchAdvice, BmaxRangeNamesOnlyFootingsTheReadingTakes) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string data =
        edited(read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob"),
               {{"ACCUEIL", "OPTIMISATION", "SEMELLE"},
                {"CARAFONDATION", "PHI", "8.0"},
                {"", "", "<BECHE><HAUTEUR>0.3</HAUTEUR><LARGEUR>0.38</LARGEUR></BECHE><SECTIONSCALCUL>", "<SECTIONSCALCUL>"}});
    const std::string range = "à Bmax = H + hs = 4.50 m, patins de 0.01 à 3.76 m : aucun ne tient";
    for (const auto& [tonnes, langue] : {std::pair{false, code_langue::french}, std::pair{true, code_langue::french},
                                         std::pair{false, code_langue::english}}) {
        SCOPED_TRACE(::testing::Message() << (tonnes ? "tonnes" : "kN") << ", language " << langue);
        set_glb_code_langue(langue);
        run_outcome outcome{};
        const std::string console = run(tonnes ? other_units(data) : data, outcome);
        EXPECT_EQ(outcome, run_outcome::ended_with_error);
        const std::vector<std::string> said = error_lines(console);
        const std::string line = langue == code_langue::english
                                     ? "ERROR : at Bmax = H + hs = 4.50 m, toes from 0.01 to 3.76 m : none holds"
                                     : "ERREUR : " + range;
        EXPECT_NE(std::ranges::find(said, line), said.end()) << console;
    }
    set_glb_code_langue(code_langue::french);
    for (const auto& [patin, talon, refused] : {std::tuple{"3.76", "0.39", false}, std::tuple{"3.77", "0.38", true}}) {
        SCOPED_TRACE(patin);
        run_outcome outcome{};
        const std::string console = run(
            edited(data, {{"ACCUEIL", "OPTIMISATION", "AUCUNE"}, {"SEMELLE", "PATIN", patin}, {"SEMELLE", "TALON", talon}}),
            outcome);
        EXPECT_EQ(console.find("KOB/BECHE/LARGEUR") != std::string::npos, refused) << console;
    }
}

// Where no search finds a footing (a foundation of phi 8), one line says so
// and names the searches run, then each one's last trial and failing check,
// then the toes tried at Bmax and the check failing at the one nearest the
// data's toe; nothing is named to apply.
TEST_F(SearchAdvice, NoSearchFindsAFooting) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string data = edited(read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob"),
                                    {{"ACCUEIL", "OPTIMISATION", "SEMELLE"}, {"CARAFONDATION", "PHI", "8.0"}});
    const std::string last = "ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : dernier "
                             "essai P = 0.01, T = 4.14, B = 4.50 m";
    const std::string check = "ERREUR : Première justification non vérifiée : Glissement à l'ELU, combinaison n° 12010 "
                              "(EC : ELU Gmin (Wmin))";
    const std::string held =
        "ERREUR : SEMELLE garde d'abord le patin à 0.01 m, talon jusqu'à Bmax = H + hs = 4.50 m";
    const std::string none = "ERREUR : aucune recherche ne trouve de semelle jusqu'à Bmax = H + hs = 4.50 m : PATIN, TALON";
    EXPECT_EQ(
        stop_then_ways(
            data,
            {{false, code_langue::french,
              {last, check, "ERREUR : Glissement à l'ELU, combinaison n° 12010 : calculé 77.853 kN, admissible 60.663 kN",
               held, none,
               "ERREUR : PATIN : dernier essai P = 2.95, T = 1.20, B = 4.50 m",
               "ERREUR : PATIN : Glissement à l'ELU, combinaison n° 12010 : calculé 76.230 kN, admissible 31.865 kN",
               "ERREUR : TALON : dernier essai P = 0.80, T = 3.35, B = 4.50 m",
               "ERREUR : TALON : Glissement à l'ELU, combinaison n° 12010 : calculé 77.853 kN, admissible 52.812 kN",
               "ERREUR : à Bmax = H + hs = 4.50 m, patins de 0.01 à 4.14 m : aucun ne tient",
               "ERREUR : Bmax : P = 0.80, T = 3.35, B = 4.50 m",
               "ERREUR : Bmax : Glissement à l'ELU, combinaison n° 12010 : calculé 77.853 kN, admissible 52.812 kN"}},
             {true, code_langue::french,
              {last, check, "ERREUR : Glissement à l'ELU, combinaison n° 12010 : calculé 7.785 t, admissible 6.066 t",
               held, none,
               "ERREUR : PATIN : dernier essai P = 2.95, T = 1.20, B = 4.50 m",
               "ERREUR : PATIN : Glissement à l'ELU, combinaison n° 12010 : calculé 7.623 t, admissible 3.186 t",
               "ERREUR : TALON : dernier essai P = 0.80, T = 3.35, B = 4.50 m",
               "ERREUR : TALON : Glissement à l'ELU, combinaison n° 12010 : calculé 7.785 t, admissible 5.281 t",
               "ERREUR : à Bmax = H + hs = 4.50 m, patins de 0.01 à 4.14 m : aucun ne tient",
               "ERREUR : Bmax : P = 0.80, T = 3.35, B = 4.50 m : Glissement à l'ELU, combinaison n° 12010 : calculé "
               "7.785 t, admissible 5.281 t"}},
             {false, code_langue::english,
              {"ERROR : Optimisation problem : Maximum base footing width reached : last trial P = 0.01, T = 4.14, B = "
               "4.50 m",
               "ERROR : First check not satisfied : ULS sliding, combination No. 12010 (EC : ULS Gmin (Wmin))",
               "ERROR : ULS sliding, combination No. 12010 : computed 77.853 kN, allowable 60.663 kN",
               "ERROR : SEMELLE first holds the toe at 0.01 m, heel up to Bmax = H + hs = 4.50 m",
               "ERROR : no search finds a footing up to Bmax = H + hs = 4.50 m : PATIN, TALON",
               "ERROR : PATIN : last trial P = 2.95, T = 1.20, B = 4.50 m",
               "ERROR : PATIN : ULS sliding, combination No. 12010 : computed 76.230 kN, allowable 31.865 kN",
               "ERROR : TALON : last trial P = 0.80, T = 3.35, B = 4.50 m",
               "ERROR : TALON : ULS sliding, combination No. 12010 : computed 77.853 kN, allowable 52.812 kN",
               "ERROR : at Bmax = H + hs = 4.50 m, toes from 0.01 to 4.14 m : none holds",
               "ERROR : Bmax : P = 0.80, T = 3.35, B = 4.50 m : ULS sliding, combination No. 12010 : computed 77.853 "
               "kN, allowable 52.812 kN"}}}),
        0);
}

// Where every toe at Bmax fails, the scan judges one coarse toe in five
// (0.25 m apart) and the toes between only where two of them fail
// differently: here it judges 0.01, 0.05, 0.30, ... 4.05 and 4.14 m only.
// Toes it never judged, and both ends, typed, fail as its line says
// ("aucun ne tient"), in kN and tonnes.
TEST_F(SearchAdvice, EveryToeOfTheBmaxRangeFailsTyped) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string typed = edited(read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob"),
                                     {{"ACCUEIL", "OPTIMISATION", "AUCUNE"}, {"CARAFONDATION", "PHI", "8.0"}});
    // Bmax 4.50 m, stem 0.35 m: the heel is what the toe leaves.
    for (const auto& [patin, talon] : {std::pair{"0.01", "4.14"}, std::pair{"0.57", "3.58"}, std::pair{"1.42", "2.73"},
                                       std::pair{"2.08", "2.07"}, std::pair{"3.33", "0.82"}, std::pair{"4.14", "0.01"}}) {
        for (const bool tonnes : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "toe " << patin << (tonnes ? ", tonnes" : ", kN"));
            const std::string wall = edited(typed, {{"SEMELLE", "PATIN", patin}, {"SEMELLE", "TALON", talon}});
            run_outcome outcome{};
            std::string notes;
            const std::string console = run(tonnes ? other_units(wall) : wall, outcome, &notes);
            EXPECT_TRUE(outcome == run_outcome::ended_with_error || notes.find("INSTABLE") != std::string::npos)
                << console;
        }
    }
}

// A key must stay below 0.15 times the footing width. With Bmax = 3.40 m a
// key of 0.51 m (0.15 x Bmax, equal within the checks' tolerance) or 0.52 m
// leaves no footing within Bmax: every search says so without a trial,
// figures that differ or one figure where they are equal, and the bound the
// key must stay below; a key of 0.509 m lets each search try and find.
TEST_F(SearchAdvice, KeyAtFifteenHundredthsOfBmax) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string keyed = edited(read_file(examples + "/mur_te_semelle_beche/mur_te_semelle_beche.kob"),
                                     {{"VOILE", "HAUTEUR", "3.0"},
                                      {"EPAISSEUR", "BAS", "0.30"},
                                      {"SEMELLE", "PATIN", "1.0"},
                                      {"SEMELLE", "TALON", "2.2"},
                                      {"SEMELLE", "SOUSVOILE", "0.4"},
                                      {"SEMELLE", "AVANTPATIN", "0.4"},
                                      {"SEMELLE", "ARRIERETALON", "0.4"},
                                      {"COTETERRE", "AMONT", "3.4"},
                                      {"BECHE", "LARGEUR", "0.2"}});
    const std::string no_trial = "ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : aucun essai";
    const struct {
        const char* key;
        std::string why;
    } too_tall[] = {
        {"0.51", "ERREUR : KOB/BECHE/HAUTEUR 0.51 / 0.15 = Bmax = H + hs = 3.40 m : KOB/BECHE/HAUTEUR < 0.15 × Bmax = "
                 "0.51 m"},
        {"0.52", "ERREUR : KOB/BECHE/HAUTEUR 0.52 / 0.15 = 3.47 m > Bmax = H + hs = 3.40 m : KOB/BECHE/HAUTEUR < 0.15 "
                 "× Bmax = 0.51 m"},
    };
    for (const char* search : {"PATIN", "TALON", "SEMELLE"}) {
        SCOPED_TRACE(search);
        for (const auto& c : too_tall) {
            SCOPED_TRACE(c.key);
            const std::string data =
                edited(keyed, {{"ACCUEIL", "OPTIMISATION", search}, {"BECHE", "HAUTEUR", c.key}});
            EXPECT_EQ(stop_then_ways(data, {{false, code_langue::french, {no_trial, c.why}},
                                            {true, code_langue::french, {no_trial, c.why}}}),
                      0);
        }
        run_outcome outcome{};
        const std::string console =
            run(edited(keyed, {{"ACCUEIL", "OPTIMISATION", search}, {"BECHE", "HAUTEUR", "0.509"}}), outcome);
        EXPECT_EQ(outcome, run_outcome::ended_without_error) << console;
        EXPECT_NE(console.find("semelle 3.400 m"), std::string::npos) << console;
    }
}

// The overall stability stop keeps its line and names what to change, found
// by running on the same data. A narrow gravity wall (3.0 m, base and top
// 0.90 and 0.40 m, a 20 kPa road behind): the base search finds a base, and
// the base and top it names, typed, run with every criterion stable; on a
// foundation of phi 10 no base holds, up to the last trial a step past H,
// and the line says so.
TEST_F(SearchAdvice, OverallStabilityStopOfAGravityWall) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string narrow = edited(read_file(examples + "/mur_poids_optimisation/mur_poids_optimisation.kob"),
                                      {{"ACCUEIL", "OPTIMISATION", "AUCUNE"},
                                       {"EPAISSEUR", "HAUT", "0.40"},
                                       {"EPAISSEUR", "BAS", "0.90"},
                                       {"VOILE", "FRUITAVANT", "0.0"},
                                       {"SURCHARGE", "DENSITE", "20.0"}});
    const std::string stop = "ERREUR : Problème de stabilité générale du kob ! EC : ELU Gmin (Wmin) : e = 0.53 m > B/2 "
                             "= 0.45 m";
    const std::string found = "ERREUR : BASE trouve : KOB/VOILE/EPAISSEUR/BAS 2.85 m, KOB/VOILE/EPAISSEUR/HAUT 2.35 m";
    stop_then_ways(narrow, {{false, code_langue::french, {stop, found}},
                            {true, code_langue::french, {stop, found}},
                            {false, code_langue::english,
                             {"ERROR : General stability problem of the wall ! EC : ULS Gmin (Wmin) : e = 0.53 m > B/2 = "
                              "0.45 m",
                              "ERROR : BASE finds : KOB/VOILE/EPAISSEUR/BAS 2.85 m, KOB/VOILE/EPAISSEUR/HAUT 2.35 m"}}});
    expect_holds(edited(narrow, {{"EPAISSEUR", "BAS", "2.85"}, {"EPAISSEUR", "HAUT", "2.35"}}), "");
    // One step narrower, the base search's last rejected trial, is unstable.
    run_outcome outcome{};
    std::string notes;
    run(edited(narrow, {{"EPAISSEUR", "BAS", "2.80"}, {"EPAISSEUR", "HAUT", "2.30"}}), outcome, &notes);
    EXPECT_NE(notes.find("INSTABLE"), std::string::npos);

    const std::string soft = edited(narrow, {{"CARAFONDATION", "PHI", "10.0"}});
    stop_then_ways(soft, {{false, code_langue::french,
                           {stop, "ERREUR : BASE ne trouve aucune base jusqu'à H = 3.00 m : dernier essai f = 0.00 %, "
                                  "B = 3.05 m",
                            "ERREUR : BASE : Glissement à l'ELU, combinaison n° 12010 : calculé 37.399 kN, admissible "
                            "27.288 kN"}}});
}

// A T-wall whose 0.10 m toe and heel leave the resultant outside the base:
// each footing search finds a footing, and each, typed with no search, runs
// with every criterion stable; on a foundation of phi 8 none does.
TEST_F(SearchAdvice, OverallStabilityStopOfATWall) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string stubby = edited(read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob"),
                                      {{"ACCUEIL", "OPTIMISATION", "AUCUNE"},
                                       {"SEMELLE", "PATIN", "0.1"},
                                       {"SEMELLE", "TALON", "0.1"}});
    const std::string stop = "ERREUR : Problème de stabilité générale du kob ! EC : ELU Gmin (Wmin) : e = 1.49 m > B/2 "
                             "= 0.27 m";
    const std::vector<std::string> french = {stop, "ERREUR : PATIN trouve : patin 2.050, talon 0.100, semelle 2.500 m",
                                             "ERREUR : TALON trouve : patin 0.100, talon 1.850, semelle 2.300 m",
                                             "ERREUR : SEMELLE trouve : patin 0.900, talon 0.950, semelle 2.200 m"};
    EXPECT_EQ(stop_then_ways(stubby, {{false, code_langue::french, french}, {true, code_langue::french, french}}, true),
              3);

    const std::string soft = edited(stubby, {{"CARAFONDATION", "PHI", "8.0"}});
    EXPECT_EQ(
        stop_then_ways(
            soft, {{false, code_langue::french,
                    {stop, "ERREUR : aucune recherche ne trouve de semelle jusqu'à Bmax = H + hs = 4.50 m : PATIN, TALON, "
                           "SEMELLE",
                     "ERREUR : PATIN : dernier essai P = 4.05, T = 0.10, B = 4.50 m",
                     "ERREUR : PATIN : Glissement à l'ELU, combinaison n° 12010 : calculé 68.948 kN, admissible 22.906 kN",
                     "ERREUR : TALON : dernier essai P = 0.10, T = 4.05, B = 4.50 m",
                     "ERREUR : TALON : Glissement à l'ELU, combinaison n° 12010 : calculé 77.853 kN, admissible 59.768 kN",
                     "ERREUR : SEMELLE : dernier essai P = 0.01, T = 4.14, B = 4.50 m",
                     "ERREUR : SEMELLE : Glissement à l'ELU, combinaison n° 12010 : calculé 77.853 kN, admissible "
                     "60.663 kN",
                     "ERREUR : à Bmax = H + hs = 4.50 m, patins de 0.01 à 4.14 m : aucun ne tient",
                     "ERREUR : Bmax : P = 0.10, T = 4.05, B = 4.50 m",
                     "ERREUR : Bmax : Glissement à l'ELU, combinaison n° 12010 : calculé 77.853 kN, admissible 59.768 kN"}}}),
        0);
}

// A T-wall H 2.40 m (Eurocode rules) under a backfill rising 22.9 degrees
// (phi 28, DELTA0 18.67) with a strip from 2.0 to 5.3 m at 76.3 kPa, its
// resultant outside the 1.92 m base. The whole footing's search keeps the
// toe at 0.01 m and grows the heel: up to 2.58 m the checks fail, at 2.58 m
// (Bmax) they hold but the stem's section at 1.50 m stops on its slip line,
// which a trial does not compute; so does every narrower footing whose
// checks hold (0.01 / 2.45 m was named before). None is named: no footing
// changes that line, so the search ends at the first footing that meets it
// (0.01 / 2.45 m), tells it once with its own ways (those the data's search
// names below) and the footings of width Bmax are not
// tried; typed, those footings stop so. With DELTA0 0 a footing is
// named, and typed it runs. A search the data ask for that keeps a wall
// stopping so is run again with each trial confirmed, and ends the same way.
std::string stem_slip_wall() {
    const std::string examples = KOB_EXAMPLES_DIR;
    return edited(read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob"),
                  {{"ACCUEIL", "OPTIMISATION", "AUCUNE"},
                   {"VOILE", "HAUTEUR", "2.40"},
                   {"EPAISSEUR", "HAUT", "0.20"},
                   {"EPAISSEUR", "BAS", "0.31"},
                   {"SEMELLE", "PATIN", "0.5"},
                   {"SEMELLE", "TALON", "1.11"},
                   {"SEMELLE", "SOUSVOILE", "0.5"},
                   {"SEMELLE", "AVANTPATIN", "0.5"},
                   {"SEMELLE", "ARRIERETALON", "0.5"},
                   {"SECTIONSCALCUL", "ORDONNEE", "0.5"},
                   {"", "", "<ORDONNEE>1.5</ORDONNEE>", "<ORDONNEE>3.0</ORDONNEE>"},
                   {"COTETERRE", "AVAL", "0.5"},
                   {"COTETERRE", "AMONT", "2.9"},
                   {"SEGMENTREMBLAI", "HAUTEUR", "4.2242"},
                   {"CARAFONDATION", "CONTRAINTERUPTURE", "5000.0"},
                   {"CARAREMBLAIS", "PHI", "28.0"},
                   {"CARAREMBLAIS", "DELTA0", "18.67"},
                   {"SURCHARGE", "ABSCISSEDEBUT", "2.0"},
                   {"SURCHARGE", "ABSCISSEFIN", "5.3"},
                   {"SURCHARGE", "DENSITE", "76.3"}});
}

TEST_F(SearchAdvice, FootingNamedOnlyWhenItsWholeCalculationRuns) {
    const std::string wall = stem_slip_wall();
    const std::string stop =
        "ERREUR : Problème de stabilité générale du kob ! EC : ELU Q  1 Rmb_Amont min (Wmin) : e = 1.17 m > B/2 = 0.96 m";
    const std::string none = "ERREUR : aucune recherche ne trouve de semelle jusqu'à Bmax = H + hs = 2.90 m : PATIN, "
                             "TALON";
    const std::vector<std::string> slip = {
        "Ligne de glissement parement-remblai instable",
        "Cas statique, combinaison n° 11020 (EC : ELS Cara Q  1 Rmb_Amont), section 05, ordonnée 1.50 m",
        "point du parement à 1.40 m sous son sommet, ligne de glissement jusqu'à l'abscisse 0.88 m inclinée à 65.38°"};
    const auto semelle = [&](const std::string& thrust) {
        std::vector<std::string> lines = {"ERREUR : SEMELLE s'arrête à P = 0.01, T = 2.45, B = 2.77 m : " + slip[0]};
        for (std::size_t i = 1; i < slip.size(); ++i) lines.push_back("ERREUR : SEMELLE : " + slip[i]);
        lines.push_back("ERREUR : SEMELLE : poussée " + thrust + " > borne " +
                        (thrust.ends_with("kN") ? "40.53 kN" : "4.05 t") + ", delta 18.67°, phi 28.00°");
        lines.push_back("ERREUR : SEMELLE : le point tient avec : ABSCISSEDEBUT 0.00 ou 2.50 m (chargement 1, "
                        "surcharge 1), ou DELTA0 16.00°, ou SEGMENTREMBLAI 1 HAUTEUR 4.04 m");
        lines.push_back("ERREUR : aucune semelle ne change cet arrêt : les recherches de semelle s'arrêtent là");
        return lines;
    };
    const auto french = [&](bool tonnes) {
        std::vector<std::string> lines = {
            stop, none, "ERREUR : PATIN : dernier essai P = 1.48, T = 1.11, B = 2.90 m",
            tonnes ? "ERREUR : PATIN : Glissement à l'ELU, combinaison n° 12050 : calculé 20.363 t, admissible 14.003 t"
                   : "ERREUR : PATIN : Glissement à l'ELU, combinaison n° 12050 : calculé 203.626 kN, admissible "
                     "140.034 kN",
            "ERREUR : TALON : dernier essai P = 0.50, T = 2.09, B = 2.90 m",
            tonnes ? "ERREUR : TALON : Glissement à l'ELU, combinaison n° 12050 : calculé 24.087 t, admissible 20.636 t"
                   : "ERREUR : TALON : Glissement à l'ELU, combinaison n° 12050 : calculé 240.870 kN, admissible "
                     "206.359 kN"};
        for (const std::string& l : semelle(tonnes ? "4.27 t" : "42.69 kN")) lines.push_back(l);
        return lines;
    };
    EXPECT_EQ(stop_then_ways(wall, {{false, code_langue::french, french(false)},
                                    {true, code_langue::french, french(true)},
                                    {false, code_langue::english,
                                     {"ERROR : General stability problem of the wall ! EC : ULS Q  1 Bckf_Upstream min "
                                      "(Wmin) : e = 1.17 m > B/2 = 0.96 m",
                                      "ERROR : no search finds a footing up to Bmax = H + hs = 2.90 m : PATIN, TALON",
                                      "ERROR : PATIN : last trial P = 1.48, T = 1.11, B = 2.90 m",
                                      "ERROR : PATIN : ULS sliding, combination No. 12050 : computed 203.626 kN, "
                                      "allowable 140.034 kN",
                                      "ERROR : TALON : last trial P = 0.50, T = 2.09, B = 2.90 m",
                                      "ERROR : TALON : ULS sliding, combination No. 12050 : computed 240.870 kN, "
                                      "allowable 206.359 kN",
                                      "ERROR : SEMELLE stops at P = 0.01, T = 2.45, B = 2.77 m : Unstable "
                                      "facing-backfill slip line",
                                      "ERROR : SEMELLE : Static case, combination No. 11020 (EC : SLS Cara Q  1 "
                                      "Bckf_Upstream), section 05, ordinate 1.50 m",
                                      "ERROR : SEMELLE : facing point at 1.40 m below its top, slip line up to "
                                      "abscissa 0.88 m at 65.38°",
                                      "ERROR : SEMELLE : thrust 42.69 kN > bound 40.53 kN, delta 18.67°, phi 28.00°",
                                      "ERROR : SEMELLE : the point holds with : ABSCISSEDEBUT 0.00 or 2.50 m (loading "
                                      "1, strip 1), or DELTA0 16.00°, or SEGMENTREMBLAI 1 HAUTEUR 4.04 m",
                                      "ERROR : no footing changes this stop : the footing searches end there"}}}),
              0);

    // The footings passed over: typed, each stops on that slip line.
    run_outcome outcome{};
    std::string console;
    for (const char* heel : {"2.45", "2.58"})
        for (const bool tonnes : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "heel " << heel << (tonnes ? ", tonnes" : ", kN"));
            const std::string typed = edited(wall, {{"SEMELLE", "PATIN", "0.01"}, {"SEMELLE", "TALON", heel}});
            console = run(tonnes ? other_units(typed) : typed, outcome);
            EXPECT_EQ(outcome, run_outcome::ended_with_error);
            EXPECT_NE(console.find("ERREUR : " + slip[0]), std::string::npos) << console;
        }

    // Asked by the data, the search keeps 0.01 / 2.45 m, whose first case
    // stops at a stem section: no footing changes that line, so the stop is
    // told with its own ways, and the footing stands.
    const std::string asked_data = edited(wall, {{"ACCUEIL", "OPTIMISATION", "SEMELLE"}});
    console = run(asked_data, outcome);
    EXPECT_EQ(outcome, run_outcome::ended_with_error);
    EXPECT_NE(console.find("Solution retenue : patin 0.010, talon 2.450, semelle 2.770 m"), std::string::npos)
        << console;
    EXPECT_EQ(console.find("Solution écartée"), std::string::npos) << console;
    std::vector<std::string> asked;
    for (const std::string& l : slip) asked.push_back("ERREUR : " + l);
    asked.push_back("ERREUR : poussée 42.69 kN > borne 40.53 kN, delta 18.67°, phi 28.00°");
    asked.push_back("ERREUR : le point tient avec : ABSCISSEDEBUT 0.00 ou 2.50 m (chargement 1, surcharge 1), ou "
                    "DELTA0 16.00°, ou SEGMENTREMBLAI 1 HAUTEUR 4.04 m");
    // Each way is tried as the user runs it, the search kept: under the
    // strip moved to 2.50 m the search runs again and reaches Bmax.
    const std::string widest =
        "Problème d'optimisation : Largeur maximale de la semelle atteinte : dernier essai P = 0.01, T = 2.58, B = 2.90 m";
    asked.push_back("ERREUR : ABSCISSEDEBUT 2.50 m (chargement 1, surcharge 1) ; puis : " + widest);
    EXPECT_EQ(error_lines(console), asked) << console;
    expect_holds(edited(asked_data, {{"CARAREMBLAIS", "DELTA0", "16.0"}}), "Solution retenue : patin ");
    expect_holds(edited(asked_data, {{"SURCHARGE", "ABSCISSEDEBUT", "0.0"}}), "Solution retenue : patin ");
    expect_holds(edited(asked_data, {{"SEGMENTREMBLAI", "HAUTEUR", "4.04"}}), "Solution retenue : patin ");
    console = run(edited(asked_data, {{"SURCHARGE", "ABSCISSEDEBUT", "2.50"}}), outcome);
    ASSERT_FALSE(error_lines(console).empty()) << console;
    EXPECT_EQ(error_lines(console).front(), "ERREUR : " + widest) << console;

    // With DELTA0 0 the whole footing's search names one; it runs typed.
    EXPECT_EQ(stop_then_ways(edited(wall, {{"CARAREMBLAIS", "DELTA0", "0.0"}}),
                             {{false, code_langue::french,
                               {"ERREUR : Problème de stabilité générale du kob ! EC : ELU Q  1 Rmb_Amont min (Wmin) : "
                                "e = 1.31 m > B/2 = 0.96 m",
                                "ERREUR : SEMELLE trouve : patin 0.050, talon 2.500, semelle 2.860 m"}}},
                             true),
              1);
}

// A T-wall H 5.65 + hs 0.60 (Bmax 6.25 m), stem 0.44 m, toe 3.60 m, heel
// 1.00 m, on a foundation of phi 28 failing at 420 kPa, whose toe search
// stops at Bmax on SLS bearing. The heel search (toe 3.60 m) and the whole
// footing's (toe 0.01 m) fail too, each moving one length; at Bmax the toes
// between hold from 1.17 m down: the one nearest the data's toe is named,
// and typed it runs, while 1.18 m, one step nearer, is unstable.
TEST_F(SearchAdvice, FootingOfWidthBmaxNearestTheDataToe) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string wall = edited(read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob"),
                                    {{"ACCUEIL", "OPTIMISATION", "PATIN"},
                                     {"VOILE", "HAUTEUR", "5.65"},
                                     {"EPAISSEUR", "BAS", "0.44"},
                                     {"SEMELLE", "PATIN", "3.60"},
                                     {"SEMELLE", "TALON", "1.0"},
                                     {"SEMELLE", "SOUSVOILE", "0.6"},
                                     {"SEMELLE", "AVANTPATIN", "0.6"},
                                     {"SEMELLE", "ARRIERETALON", "0.6"},
                                     {"COTETERRE", "AVAL", "0.6"},
                                     {"COTETERRE", "AMONT", "6.25"},
                                     {"CARAFONDATION", "PHI", "28.0"},
                                     {"CARAFONDATION", "CONTRAINTERUPTURE", "420.0"}});
    const std::string last = "ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : dernier "
                             "essai P = 4.81, T = 1.00, B = 6.25 m";
    const std::string sls = "ERREUR : Première justification non vérifiée : Poinçonnement à l'ELS, combinaison n° "
                            "11020 (EC : ELS Cara Q  1 Rmb_Amont)";
    const std::string held = "ERREUR : PATIN garde le talon à 1.00 m, patin jusqu'à Bmax = H + hs = 6.25 m";
    const std::string nearest = "ERREUR : à Bmax = H + hs = 6.25 m, le patin le plus proche de 3.60 m qui tient : "
                                "patin 1.170, talon 4.640, semelle 6.250 m";
    // The searches tried are told, each with its last trial and failing
    // check, before the scan's line.
    const std::string none = "ERREUR : aucune recherche ne trouve de semelle jusqu'à Bmax = H + hs = 6.25 m : TALON, SEMELLE";
    const std::string talon = "ERREUR : TALON : dernier essai P = 3.60, T = 2.21, B = 6.25 m";
    const std::string semelle = "ERREUR : SEMELLE : dernier essai P = 0.01, T = 5.80, B = 6.25 m";
    stop_then_ways(
        wall,
        {{false, code_langue::french,
          {last, sls, "ERREUR : Poinçonnement à l'ELS, combinaison n° 11020 : calculé 222.770 kN, admissible 214.676 kN",
           held, none, talon,
           "ERREUR : TALON : Poinçonnement à l'ELS, combinaison n° 11020 : calculé 361.415 kN, admissible 345.994 kN",
           semelle,
           "ERREUR : SEMELLE : Poinçonnement à l'ELS, combinaison n° 11010 : calculé 740.794 kN, admissible 684.406 kN",
           nearest}},
         {true, code_langue::french,
          {last, sls, "ERREUR : Poinçonnement à l'ELS, combinaison n° 11020 : calculé 22.277 t, admissible 21.468 t",
           held, none, talon,
           "ERREUR : TALON : Poinçonnement à l'ELS, combinaison n° 11020 : calculé 36.142 t, admissible 34.599 t",
           semelle, "ERREUR : SEMELLE : Poinçonnement à l'ELS, combinaison n° 11010 : calculé 74.079 t, admissible 68.441 t",
           nearest}},
         {false, code_langue::english,
          {"ERROR : Optimisation problem : Maximum base footing width reached : last trial P = 4.81, T = 1.00, B = "
           "6.25 m",
           "ERROR : First check not satisfied : SLS punching, combination No. 11020 (EC : SLS Cara Q  1 Bckf_Upstream)",
           "ERROR : SLS punching, combination No. 11020 : computed 222.770 kN, allowable 214.676 kN",
           "ERROR : PATIN holds the heel at 1.00 m, toe up to Bmax = H + hs = 6.25 m",
           "ERROR : no search finds a footing up to Bmax = H + hs = 6.25 m : TALON, SEMELLE",
           "ERROR : TALON : last trial P = 3.60, T = 2.21, B = 6.25 m",
           "ERROR : TALON : SLS punching, combination No. 11020 : computed 361.415 kN, allowable 345.994 kN",
           "ERROR : SEMELLE : last trial P = 0.01, T = 5.80, B = 6.25 m",
           "ERROR : SEMELLE : SLS punching, combination No. 11010 : computed 740.794 kN, allowable 684.406 kN",
           "ERROR : at Bmax = H + hs = 6.25 m, the toe nearest 3.60 m that holds : toe 1.170, heel 4.640, footing "
           "6.250 m"}}});
    const std::string typed = edited(wall, {{"ACCUEIL", "OPTIMISATION", "AUCUNE"}});
    expect_holds(edited(typed, {{"SEMELLE", "PATIN", "1.17"}, {"SEMELLE", "TALON", "4.64"}}), "");
    for (const bool tonnes : {false, true}) {
        run_outcome outcome{};
        std::string notes;
        const std::string nearer = edited(typed, {{"SEMELLE", "PATIN", "1.18"}, {"SEMELLE", "TALON", "4.63"}});
        run(tonnes ? other_units(nearer) : nearer, outcome, &notes);
        EXPECT_NE(notes.find("INSTABLE"), std::string::npos) << (tonnes ? "tonnes" : "kN");
    }
}

void SearchAdvice::expect_last_error_lines(const std::string& wall,
                                           const std::vector<std::pair<int, std::string>>& named) {
    for (const bool tonnes : {false, true})
        for (const auto& [langue, line] : named) {
            if (tonnes && langue == code_langue::english) continue;
            SCOPED_TRACE(::testing::Message() << (tonnes ? "tonnes" : "kN") << ", language " << langue);
            set_glb_code_langue(langue);
            run_outcome outcome{};
            const std::vector<std::string> lines = error_lines(run(tonnes ? other_units(wall) : wall, outcome));
            EXPECT_EQ(outcome, run_outcome::ended_with_error);
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back(), line);
        }
    set_glb_code_langue(code_langue::french);
}

// A T-wall (Bmax 2.13 m, key 0.37 m wide) whose footings of width Bmax hold
// only from toe 1.29 to 1.31 m: 1.28 m fails ULS punching and 1.32 m the
// key's width, and no toe on the step of the searches falls between. The
// toes between two that fail on different checks are tried: the band's
// edge nearest the data's toe is named, and typed it runs, while 1.28 m is
// unstable.
TEST_F(SearchAdvice, FootingOfWidthBmaxInABandNarrowerThanTheStep) {
    const std::string wall = read_file(std::string(KOB_TEST_DATA_DIR) + "/mur_te_bande_etroite_bmax.kob");
    const std::vector<std::pair<int, std::string>> named = {
        {code_langue::french, "ERREUR : à Bmax = H + hs = 2.13 m, le patin le plus proche de 1.66 m qui tient : "
                              "patin 1.310, talon 0.380, semelle 2.130 m"},
        {code_langue::english, "ERROR : at Bmax = H + hs = 2.13 m, the toe nearest 1.66 m that holds : toe 1.310, "
                               "heel 0.380, footing 2.130 m"}};
    expect_last_error_lines(wall, named);
    const std::string typed = edited(wall, {{"ACCUEIL", "OPTIMISATION", "AUCUNE"}});
    expect_holds(edited(typed, {{"SEMELLE", "PATIN", "1.31"}, {"SEMELLE", "TALON", "0.38"}}), "");
    run_outcome outcome{};
    std::string notes;
    run(edited(typed, {{"SEMELLE", "PATIN", "1.28"}, {"SEMELLE", "TALON", "0.41"}}), outcome, &notes);
    EXPECT_NE(notes.find("INSTABLE"), std::string::npos);
}

// A seismic wall whose footings of width Bmax fail the seismic bearing
// check of one combination at two toes 0.25 m apart (2.33 and 2.58 m), its
// figure dipping below its bound between them: the toes from 2.48 m hold.
// The scan names 2.48 m, typed it holds, in kN and tonnes; a walk of every
// 0.05 m toe, nearest the data's toe first, each typed, meets its first
// holding toe there.
TEST_F(SearchAdvice, FootingOfWidthBmaxWhereACheckDipsBelowItsBound) {
    const std::string wall = read_file(std::string(KOB_TEST_DATA_DIR) + "/mur_te_sismique_creux_bmax.kob");
    const std::vector<std::pair<int, std::string>> named = {
        {code_langue::french, "ERREUR : à Bmax = H + hs = 5.60 m, le patin le plus proche de 1.10 m qui tient : "
                              "patin 2.480, talon 2.670, semelle 5.600 m"},
        {code_langue::english, "ERROR : at Bmax = H + hs = 5.60 m, the toe nearest 1.10 m that holds : toe 2.480, "
                               "heel 2.670, footing 5.600 m"}};
    expect_last_error_lines(wall, named);
    // Typed, a toe holds when its run ends without error and no criteria
    // note, seismic ones included, has an unstable row.
    const std::string typed = edited(wall, {{"ACCUEIL", "OPTIMISATION", "AUCUNE"}});
    const auto holds = [&](const std::string& data) {
        run_outcome outcome{};
        run(data, outcome);
        const std::string notes = all_criteria_of_last_run();
        return outcome == run_outcome::ended_without_error && !notes.empty() &&
               notes.find("INSTABLE") == std::string::npos;
    };
    for (const bool tonnes : {false, true}) {
        const std::string named_wall = edited(typed, {{"SEMELLE", "PATIN", "2.48"}, {"SEMELLE", "TALON", "2.67"}});
        EXPECT_TRUE(holds(tonnes ? other_units(named_wall) : named_wall)) << (tonnes ? "tonnes" : "kN");
    }
    // The walk: toes 0.03 + 0.05 j m (the stem 0.45 m, the heel what is
    // left of 5.60 m), in centimetres, nearest the data's 1.10 m first.
    std::vector<int> toes;
    for (int k = 3; k <= 474; k += 5) toes.push_back(k);
    std::stable_sort(toes.begin(), toes.end(), [](int a, int b) { return std::abs(a - 110) < std::abs(b - 110); });
    int first_holding = 0;
    for (const int k : toes) {
        const std::string wall_k = edited(typed, {{"SEMELLE", "PATIN", fmt::format("{:.2f}", k / 100.0)},
                                                  {"SEMELLE", "TALON", fmt::format("{:.2f}", (515 - k) / 100.0)}});
        if (holds(wall_k)) {
            first_holding = k;
            break;
        }
    }
    EXPECT_EQ(first_holding, 248);
}

// A seismic wall with a key whose footings of width Bmax fail the seismic
// bearing check of combination 12020 in the ascending case up to toe
// 1.66 m, in the descending case from 1.68 m and in both from 1.71 m. The
// coarse toes 1.66 and 1.71 m fail that check in other cases (one, both),
// so the toes between them are judged: 1.67 m, the only toe that holds, is
// named, and typed it holds, in kN and tonnes, between neighbours failing
// in the cases said.
TEST_F(SearchAdvice, FootingOfWidthBmaxBetweenToesFailingInOtherSeismicCases) {
    const std::string wall = read_file(std::string(KOB_TEST_DATA_DIR) + "/mur_te_sismique_deux_cas_bmax.kob");
    const std::vector<std::pair<int, std::string>> named = {
        {code_langue::french, "ERREUR : à Bmax = H + hs = 5.60 m, le patin le plus proche de 1.10 m qui tient : "
                              "patin 1.670, talon 3.480, semelle 5.600 m"},
        {code_langue::english, "ERROR : at Bmax = H + hs = 5.60 m, the toe nearest 1.10 m that holds : toe 1.670, "
                               "heel 3.480, footing 5.600 m"}};
    expect_last_error_lines(wall, named);
    const std::string typed = edited(wall, {{"ACCUEIL", "OPTIMISATION", "AUCUNE"}});
    // Whether the seismic bearing row of combination 12020 is unstable in
    // the last run's note of a seismic case.
    const auto bearing_fails = [&](const char* suffix) {
        const std::string note = read_file((dir.path() / ("run" + std::to_string(runs - 1)) / "mur_NDC_fichiers" /
                                            (std::string("mur_NDC_Criteres") + suffix + ".txt"))
                                               .string());
        const std::size_t section = note.find("Annexe F");
        const std::size_t row = note.find("12020 |", section == std::string::npos ? 0 : section);
        EXPECT_NE(section, std::string::npos) << suffix;
        EXPECT_NE(row, std::string::npos) << suffix;
        if (section == std::string::npos || row == std::string::npos) return false;
        const std::string line = note.substr(row, note.find('\n', row) - row);
        return line.find("INSTABLE") != std::string::npos;
    };
    struct toe_case {
        int toe_cm;
        bool ascending_fails, descending_fails;
    };
    for (const toe_case& c : {toe_case{166, true, false}, toe_case{167, false, false}, toe_case{168, false, true},
                              toe_case{171, true, true}})
        for (const bool tonnes : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "toe " << c.toe_cm << " cm, " << (tonnes ? "tonnes" : "kN"));
            // The stem 0.45 m, the heel what is left of 5.60 m.
            const std::string wall_k =
                edited(typed, {{"SEMELLE", "PATIN", fmt::format("{:.2f}", c.toe_cm / 100.0)},
                               {"SEMELLE", "TALON", fmt::format("{:.2f}", (515 - c.toe_cm) / 100.0)}});
            run_outcome outcome{};
            run(tonnes ? other_units(wall_k) : wall_k, outcome);
            EXPECT_EQ(bearing_fails("_Seisme_Asc"), c.ascending_fails);
            EXPECT_EQ(bearing_fails("_Seisme_Dsc"), c.descending_fails);
            if (!c.ascending_fails && !c.descending_fails) {
                // The named toe holds: no error, no unstable row in any
                // criteria note, seismic ones included.
                EXPECT_EQ(outcome, run_outcome::ended_without_error);
                const std::string notes = all_criteria_of_last_run();
                EXPECT_FALSE(notes.empty());
                EXPECT_EQ(notes.find("INSTABLE"), std::string::npos);
            }
        }
}

// A seismic T-wall stopping on overall stability, on a drained sand of phi
// 26 under ag = 4.5 m/s2: the seismic bearing check's soil inertia F =
// ag/(g.tan phi'd) is past its bound 1/m whatever the footing. The first
// footing search that meets it tells it once, and neither the other
// searches nor the footings of width Bmax are tried.
TEST_F(SearchAdvice, SoilInertiaPastItsBoundEndsTheFootingSearches) {
    const std::string wall = read_file(std::string(KOB_TEST_DATA_DIR) + "/mur_te_sismique_f_bmax.kob");
    // F of the drained sand, phi'd = atan(tan 26 / 1.25), against 1/m = 1/0.96.
    const double f = 4.5 / (9.81 * std::tan(26.0 * std::numbers::pi / 180.0) / 1.25);
    const std::string inertia = fmt::format("F = ag/(g.tan phi'd) = {:.2f} >= 1/m = {:.2f}", f, 1.0 / 0.96);
    // F < 1/m once tan phi > 1.25 m ag/g, rounded up to the hundredth.
    const double deg = 180.0 / std::numbers::pi;
    const double phi_least = std::ceil(std::atan(1.25 * 0.96 * 4.5 / 9.81) * deg * 100.0) / 100.0;
    const std::string phi = fmt::format("SOLS/CARAFONDATION/PHI 26.00° (phi'd = {:.2f}°) : F < 1/m {} PHI > {:.2f}°",
                                        std::atan(std::tan(26.0 / deg) / 1.25) * deg, "{}", phi_least);
    const std::string stop = "PATIN s'arrête à P = 1.80, T = 0.80, B = 3.05 m : Poinconnement non verifiable : "
                             "(1-mF^k)^k_prime-N<0";
    const std::vector<std::string> french = {
        "ERREUR : Problème de stabilité générale du kob ! EC : ELU Gmin (Wmin) : e = 1.12 m > B/2 = 0.78 m",
        "ERREUR : " + stop, "ERREUR : PATIN : aucune largeur de semelle ne convient : " + inertia,
        "ERREUR : PATIN : " + fmt::format(fmt::runtime(phi), "avec"),
        "ERREUR : aucune semelle ne change cet arrêt : les recherches de semelle s'arrêtent là"};
    EXPECT_EQ(stop_then_ways(wall, {{false, code_langue::french, french},
                                    {true, code_langue::french, french},
                                    {false, code_langue::english,
                                     {"ERROR : General stability problem of the wall ! EC : ULS Gmin (Wmin) : e = 1.12 m "
                                      "> B/2 = 0.78 m",
                                      "ERROR : PATIN stops at P = 1.80, T = 0.80, B = 3.05 m",
                                      "ERROR : PATIN : Bearing not checkable: (1-mF^k)^k_prime-N<0 : no footing width "
                                      "will do : " + inertia,
                                      "ERROR : PATIN : " + fmt::format(fmt::runtime(phi), "with"),
                                      "ERROR : no footing changes this stop : the footing searches end there"}}}),
              0);
}

// A search run as a way out that stops at a trial on a stop of the
// calculation says where it stopped and why, not that it searched up to
// its bound. The 10 m stem at 20 Culmann points per metre, toe 0.80 m and
// heel 0.10 m, stops on overall stability; the heel search and the whole
// footing's stop at the trial whose facing takes too many points.
TEST_F(SearchAdvice, WayOutStoppedAtATrialSaysWhere) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string tall = edited(read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob"),
                                    {{"ACCUEIL", "OPTIMISATION", "AUCUNE"},
                                     {"VOILE", "HAUTEUR", "10.0"},
                                     {"SEMELLE", "TALON", "0.1"},
                                     {"COTETERRE", "AMONT", "10.5"},
                                     {"PARAMETRESAVANCES", "NOMBREPOINTSCULLMAN", "20"}});
    // Each density holds up to Bmax with that search's toe (0.80 and 0.01 m).
    const std::string points = "Trop de points de pression par Cullman (250 au plus) : donner NOMBREPOINTSCULLMAN au plus";
    const std::string up_to_bmax = " (semelle jusqu'à Bmax = H + hs = 10.50 m)";
    const std::vector<std::string> french = {
        "ERREUR : Problème de stabilité générale du kob ! EC : ELU Gmin (Wmin) : e = 5.08 m > B/2 = 0.62 m",
        "ERREUR : aucune recherche ne trouve de semelle jusqu'à Bmax = H + hs = 10.50 m : PATIN",
        "ERREUR : PATIN : dernier essai P = 10.05, T = 0.10, B = 10.50 m",
        "ERREUR : PATIN : Poinçonnement à l'ELS, combinaison n° 11020 : calculé 240.415 kN, admissible 221.925 kN",
        "ERREUR : TALON s'arrête à P = 0.80, T = 1.55, B = 2.70 m",
        "ERREUR : TALON : " + points + " 12" + up_to_bmax,
        "ERREUR : SEMELLE s'arrête à P = 0.01, T = 1.55, B = 1.91 m",
        "ERREUR : SEMELLE : " + points + " 11" + up_to_bmax,
        "ERREUR : à Bmax = H + hs = 10.50 m, patins de 0.01 à 10.14 m : aucun ne tient",
        "ERREUR : Bmax : P = 0.80, T = 9.35, B = 10.50 m",
        "ERREUR : Bmax : Trop de points de calcul de la pression par Cullman (250 au plus) : reduire "
        "NOMBREPOINTSCULLMAN, par metre de parement"};
    EXPECT_EQ(stop_then_ways(tall, {{false, code_langue::french, french},
                                    {false, code_langue::english,
                                     {"ERROR : General stability problem of the wall ! EC : ULS Gmin (Wmin) : e = 5.08 m "
                                      "> B/2 = 0.62 m",
                                      "ERROR : no search finds a footing up to Bmax = H + hs = 10.50 m : PATIN",
                                      "ERROR : PATIN : last trial P = 10.05, T = 0.10, B = 10.50 m",
                                      "ERROR : PATIN : SLS punching, combination No. 11020 : computed 240.415 kN, "
                                      "allowable 221.925 kN",
                                      "ERROR : TALON stops at P = 0.80, T = 1.55, B = 2.70 m",
                                      "ERROR : TALON : Too many Culmann pressure points (250 at most): give "
                                      "NOMBREPOINTSCULLMAN at most 12 (footing up to Bmax = H + hs = 10.50 m)",
                                      "ERROR : SEMELLE stops at P = 0.01, T = 1.55, B = 1.91 m",
                                      "ERROR : SEMELLE : Too many Culmann pressure points (250 at most): give "
                                      "NOMBREPOINTSCULLMAN at most 11 (footing up to Bmax = H + hs = 10.50 m)",
                                      "ERROR : at Bmax = H + hs = 10.50 m, toes from 0.01 to 10.14 m : none holds",
                                      "ERROR : Bmax : P = 0.80, T = 9.35, B = 10.50 m",
                                      "ERROR : Bmax : Too many Cullman pressure points (250 at most) : reduce "
                                      "NOMBREPOINTSCULLMAN, per metre of facing"}}}),
              0);
}

// A 10 m stem at 20 points per metre: the heel search reaches a trial whose
// facing takes more Culmann points than the engine holds. The calculation's
// own line is followed by the search and the trial it stopped at, in kN and
// in tonnes alike.
TEST_F(SearchAdvice, CalculationStopNamesTheSearchAndTheTrial) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string tall = edited(read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob"),
                                    {{"VOILE", "HAUTEUR", "10.0"},
                                     {"COTETERRE", "AMONT", "10.5"},
                                     {"PARAMETRESAVANCES", "NOMBREPOINTSCULLMAN", "20"}});
    const struct {
        bool tonnes;
        int langue;
        std::vector<std::string> lines;
    } cases[] = {
        {false, code_langue::french,
         {"ERREUR : Trop de points de pression par Cullman (250 au plus) : donner NOMBREPOINTSCULLMAN au plus 12 "
          "(semelle jusqu'à Bmax = H + hs = 10.50 m)",
          "ERREUR : recherche TALON (ACCUEIL/OPTIMISATION) arrêtée à l'essai n° 31 : P = 0.80, T = 1.55, B = 2.70 m"}},
        {true, code_langue::french,
         {"ERREUR : Trop de points de pression par Cullman (250 au plus) : donner NOMBREPOINTSCULLMAN au plus 12 "
          "(semelle jusqu'à Bmax = H + hs = 10.50 m)",
          "ERREUR : recherche TALON (ACCUEIL/OPTIMISATION) arrêtée à l'essai n° 31 : P = 0.80, T = 1.55, B = 2.70 m"}},
        {false, code_langue::english,
         {"ERROR : Too many Culmann pressure points (250 at most): give NOMBREPOINTSCULLMAN at most 12 (footing up "
          "to Bmax = H + hs = 10.50 m)",
          "ERROR : search TALON (ACCUEIL/OPTIMISATION) stopped at trial no. 31 : P = 0.80, T = 1.55, B = 2.70 m"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.tonnes ? "tonnes" : "kN") << ", language " << c.langue);
        set_glb_code_langue(c.langue);
        run_outcome outcome{};
        const std::string console = run(c.tonnes ? other_units(tall) : tall, outcome);
        EXPECT_EQ(outcome, run_outcome::ended_with_error);
        EXPECT_EQ(error_lines(console), c.lines) << console;
    }
    set_glb_code_langue(code_langue::french);
}

// The largest Culmann density whose points fit the engine's 250: int(d x l),
// at least 2, on each segment of LENGTHS along the backfill, and OTHERS
// points for the outline's other segments.
int largest_density(const std::vector<double>& lengths, int others) {
    for (int d = 20; d >= 1; --d) {
        int points = others;
        for (const double l : lengths) points += std::max(2, static_cast<int>(d * l));
        if (points <= 250) return d;
    }
    return 0;
}

// Under a search, the density a point-count stop names holds for every
// wall the search may still try: the footing of width Bmax = H + hs with the
// trial's toe, or the largest batter (100 %); the toe search keeps its heel,
// so its own trial binds. Typed, the search runs past that stop; one more
// per metre stops it again. The 10 m stems at 20 points per metre: T-wall
// toe 0.80 m, stem 0.25 / 0.35 m, footing 0.50 m thick (Bmax 10.50 m);
// gravity wall top 1.15 m, base 1.75 m.
TEST_F(SearchAdvice, DensityNamedHoldsUpToTheSearchBound) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string te = edited(read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob"),
                                  {{"VOILE", "HAUTEUR", "10.0"},
                                   {"COTETERRE", "AMONT", "10.5"},
                                   {"PARAMETRESAVANCES", "NOMBREPOINTSCULLMAN", "20"}});
    const std::string poids =
        edited(read_file(examples + "/mur_poids_optimisation/mur_poids_optimisation.kob"),
               {{"ACCUEIL", "OPTIMISATION", "FRUIT"},
                {"VOILE", "HAUTEUR", "10.0"},
                {"COTETERRE", "AMONT", "10.0"},
                {"", "", "</CHARGEMENTS>\n  <PARAMETRESAVANCES>\n    <NOMBREPOINTSCULLMAN>20</NOMBREPOINTSCULLMAN>\n"
                         "  </PARAMETRESAVANCES>", "</CHARGEMENTS>"}});
    const double stem_back = std::hypot(0.35 - 0.25, 10.0);
    const struct {
        const char* name;
        std::string data;
        std::vector<double> at_bound;  // m, the backfill side of the widest wall
        int others;
        std::string bound;
    } cases[] = {
        {"TALON", te, {0.5, 10.5 - 0.35 - 0.80, stem_back}, 10, " (semelle jusqu'à Bmax = H + hs = 10.50 m)"},
        {"SEMELLE", edited(te, {{"ACCUEIL", "OPTIMISATION", "SEMELLE"}}), {0.5, 10.5 - 0.35 - 0.01, stem_back}, 10,
         " (semelle jusqu'à Bmax = H + hs = 10.50 m)"},
        {"FRUIT", poids, {std::hypot(10.0 + 1.15 - 1.75, 10.0)}, 6, " (fruit jusqu'à 100.00 %)"},
        // The toe search keeps the heel (2.00 m): its first trial binds.
        {"PATIN", edited(te, {{"ACCUEIL", "OPTIMISATION", "PATIN"}, {"SEMELLE", "TALON", "2.0"}}),
         {0.5, 2.0, stem_back}, 10, ""},
    };
    const std::string head = "ERREUR : Trop de points de pression par Cullman (250 au plus) : ";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int named = largest_density(c.at_bound, c.others);
        ASSERT_GE(named, 2);
        const std::string line = head + "donner NOMBREPOINTSCULLMAN au plus " + std::to_string(named) + c.bound;
        const auto typed = [&](int density) {
            return edited(c.data, {{"PARAMETRESAVANCES", "NOMBREPOINTSCULLMAN", std::to_string(density)}});
        };
        for (const bool tonnes : {false, true}) {
            SCOPED_TRACE(tonnes ? "tonnes" : "kN");
            const auto console = [&](const std::string& data) {
                run_outcome outcome{};
                return run(tonnes ? other_units(data) : data, outcome);
            };
            const std::vector<std::string> stop = error_lines(console(c.data));
            ASSERT_FALSE(stop.empty());
            EXPECT_EQ(stop.front(), line);
            EXPECT_EQ(console(typed(named)).find("Trop de points"), std::string::npos);
            // One more stops at a trial whose own facing takes no more.
            const std::vector<std::string> again = error_lines(console(typed(named + 1)));
            ASSERT_FALSE(again.empty());
            EXPECT_EQ(again.front(), head + "donner NOMBREPOINTSCULLMAN au plus " + std::to_string(named));
        }
    }

    // In English; and without a search, the wall of the heel search's stop
    // (heel 1.55 m) names the density its own facing takes, as before.
    set_glb_code_langue(code_langue::english);
    run_outcome outcome{};
    EXPECT_EQ(error_lines(run(poids, outcome)).front(),
              "ERROR : Too many Culmann pressure points (250 at most): give NOMBREPOINTSCULLMAN at most " +
                  std::to_string(largest_density(cases[2].at_bound, 6)) + " (batter up to 100.00 %)");
    set_glb_code_langue(code_langue::french);
    const std::string typed_footing =
        edited(te, {{"ACCUEIL", "OPTIMISATION", "AUCUNE"}, {"SEMELLE", "TALON", "1.55"}});
    EXPECT_EQ(error_lines(run(typed_footing, outcome)).front(),
              head + "donner NOMBREPOINTSCULLMAN au plus " +
                  std::to_string(largest_density({0.5, 1.55, stem_back}, 10)));
}

std::size_t count_of(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// The kept wall's whole calculation stops on a facing-backfill line at the
// stem's base, which no footing changes: the stop is told once, as the same
// wall typed without a search tells it, with its own ways, and the footing
// stands. Each way, typed with the search kept, runs to its notes with every
// criterion stable; the centimetre above the height named stops again.
TEST_F(SearchAdvice, StemStopOfTheKeptFootingIsToldWithItsOwnWays) {
    const std::string wall = stem_stop_under_toe_search();
    const auto french = [](const std::string& thrust) {
        return std::vector<std::string>{
            "ERREUR : Ligne de glissement parement-remblai instable",
            "ERREUR : Cas statique, combinaison n° 11020 (EC : ELS Cara Q  1 Rmb_Amont), section 01, ordonnée 0.40 m",
            "ERREUR : point du parement à 1.05 m sous son sommet, ligne de glissement jusqu'à l'abscisse 0.44 m "
            "inclinée à 70.80°",
            "ERREUR : " + thrust + ", delta 17.33°, phi 26.00°",
            "ERREUR : le point tient avec : ABSCISSEDEBUT 0.00 ou 0.80 m (chargement 1, surcharge 1), ou DELTA0 5.00°, "
            "ou SEGMENTREMBLAI 1 HAUTEUR 0.95 m"};
    };
    const std::vector<std::string> english = {
        "ERROR : Unstable facing-backfill slip line",
        "ERROR : Static case, combination No. 11020 (EC : SLS Cara Q  1 Bckf_Upstream), section 01, ordinate 0.40 m",
        "ERROR : facing point at 1.05 m below its top, slip line up to abscissa 0.44 m at 70.80°",
        "ERROR : thrust 23.64 kN > bound 21.85 kN, delta 17.33°, phi 26.00°",
        "ERROR : the point holds with : ABSCISSEDEBUT 0.00 or 0.80 m (loading 1, strip 1), or DELTA0 5.00°, or "
        "SEGMENTREMBLAI 1 HAUTEUR 0.95 m"};
    const std::string typed_footing =
        edited(wall, {{"ACCUEIL", "OPTIMISATION", "AUCUNE"}, {"SEMELLE", "PATIN", "0.15"}});
    for (const stop_case& c : std::vector<stop_case>{{false, code_langue::french, french("poussée 23.64 kN > borne 21.85 kN")},
                                                     {true, code_langue::french, french("poussée 2.36 t > borne 2.18 t")},
                                                     {false, code_langue::english, english}}) {
        SCOPED_TRACE(::testing::Message() << (c.tonnes ? "tonnes" : "kN") << ", language " << c.langue);
        set_glb_code_langue(c.langue);
        run_outcome outcome{};
        const std::string console = run(c.tonnes ? other_units(wall) : wall, outcome);
        EXPECT_EQ(outcome, run_outcome::ended_with_error);
        EXPECT_EQ(error_lines(console), c.lines) << console;
        const std::string kept = c.langue == code_langue::english ? "Retained solution : toe 0.150, heel 1.440, footing 1.890 m"
                                                                  : "Solution retenue : patin 0.150, talon 1.440, semelle 1.890 m";
        EXPECT_EQ(count_of(console, kept), 1u) << console;
        // One search, its stop told once: the footing is not blamed.
        EXPECT_EQ(count_of(console, c.lines.front()), 1u) << console;
        EXPECT_EQ(console.find(c.langue == code_langue::english ? "new search" : "nouvelle recherche"),
                  std::string::npos);
        // As the same wall with the kept footing typed tells it.
        set_glb_code_langue(c.langue);
        const std::string alone = run(c.tonnes ? other_units(typed_footing) : typed_footing, outcome);
        EXPECT_EQ(outcome, run_outcome::ended_with_error);
        EXPECT_EQ(error_lines(alone), c.lines) << alone;
    }
    set_glb_code_langue(code_langue::french);

    // Every way named, typed with the search kept.
    for (const std::vector<edit>& way : std::vector<std::vector<edit>>{{{"SURCHARGE", "ABSCISSEDEBUT", "0.0"}},
                                                                      {{"SURCHARGE", "ABSCISSEDEBUT", "0.80"}},
                                                                      {{"CARAREMBLAIS", "DELTA0", "5.0"}},
                                                                      {{"SEGMENTREMBLAI", "HAUTEUR", "0.95"}}}) {
        SCOPED_TRACE(way.front().tag + " " + way.front().value);
        expect_holds(edited(wall, way), "Solution retenue : patin ");
    }
    run_outcome outcome{};
    const std::string steeper = run(edited(wall, {{"SEGMENTREMBLAI", "HAUTEUR", "0.96"}}), outcome);
    EXPECT_EQ(outcome, run_outcome::ended_with_error);
    EXPECT_NE(steeper.find("ERREUR : Ligne de glissement parement-remblai instable"), std::string::npos) << steeper;

    // The backfill falling 1 m by 0.80 m (38.7°) before 10 m level: the
    // kept wall stops at the stem's base, and the heights tried after the
    // stop, with the kept footing, are named; typed, with the search kept,
    // they run.
    const std::string falling = edited(wall, {{"SEGMENTREMBLAI", "LONGUEUR", "1.0"},
                                              {"SEGMENTREMBLAI", "HAUTEUR", "-0.8"},
                                              {"", "", "</SEGMENTREMBLAI>\n      <SEGMENTREMBLAI><LONGUEUR>10.0</LONGUEUR>"
                                                       "<HAUTEUR>0.0</HAUTEUR></SEGMENTREMBLAI>",
                                               "</SEGMENTREMBLAI>"}});
    for (const bool tonnes : {false, true}) {
        SCOPED_TRACE(tonnes ? "falling, tonnes" : "falling, kN");
        const std::string console = run(tonnes ? other_units(falling) : falling, outcome);
        EXPECT_EQ(outcome, run_outcome::ended_with_error);
        const std::vector<std::string> lines = error_lines(console);
        ASSERT_FALSE(lines.empty()) << console;
        EXPECT_EQ(lines.front(), "ERREUR : Ligne de glissement parement-remblai instable");
        EXPECT_EQ(lines.back(), "ERREUR : le remblai tient avec : SEGMENTREMBLAI 1 HAUTEUR -0.48 m");
        EXPECT_EQ(count_of(console, lines.front()), 1u) << console;
        EXPECT_EQ(count_of(console, "Solution retenue : patin 0.050, talon 1.440, semelle 1.790 m"), 1u) << console;
    }
    expect_holds(edited(falling, {{"SEGMENTREMBLAI", "HAUTEUR", "-0.48"}}), "Solution retenue : patin ");
}

// A stop with footing ways reads as one block: the searches the data did
// not ask for leave no trial on the console, so the stop's lines and its
// ways follow each other, and only the trials of the search asked precede
// them.
TEST_F(SearchAdvice, WaysOutLeaveNoTraceOnTheConsole) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string shipped = read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob");
    struct stop {
        std::string name, data;
        std::size_t trials;  // of the search the data ask for
        std::size_t ways;    // error lines after the stop's own
    };
    for (const stop& s :
         {stop{"toe search at Bmax", edited(shipped, {{"CARAFONDATION", "PHI", "20.0"}, {"ACCUEIL", "OPTIMISATION", "PATIN"}}),
               59, 3},
          stop{"overall stability, no search",
               edited(shipped, {{"ACCUEIL", "OPTIMISATION", "AUCUNE"}, {"SEMELLE", "PATIN", "0.1"}, {"SEMELLE", "TALON", "0.1"}}),
               0, 3}}) {
        SCOPED_TRACE(s.name);
        run_outcome outcome{};
        const std::string console = run(s.data, outcome);
        ASSERT_EQ(outcome, run_outcome::ended_with_error);
        EXPECT_EQ(count_of(console, "Itération n°"), s.trials);
        // From the stop's first line on: its lines and its ways, then the
        // two lines that point to the error file.
        const std::size_t first = console.find("\n ERREUR");
        ASSERT_NE(first, std::string::npos) << console;
        const std::string block = console.substr(first + 1);
        const std::size_t lines = count_of(block, "\n");
        const std::size_t errors = count_of(block, " ERREUR : ");
        EXPECT_GT(errors, s.ways);
        EXPECT_EQ(lines, errors + 2) << block;
    }
}

}  // namespace
}  // namespace kob::test_support
