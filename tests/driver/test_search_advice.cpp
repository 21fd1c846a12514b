// A toe search (PATIN) that ends at its widest footing holds the data's heel:
// its last line suggests the heel search, which on the same wall finds a
// footing whose every criterion holds; and the other way round for a heel
// search (TALON). In kN and in tonnes, French and English.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "driver_state.h"
#include "example_edits.h"
#include "kob_aa_principal.h"
#include "test_files.h"
#include "text.h"
#include "unit_systems.h"

namespace kob::test_support {
namespace {

namespace fs = std::filesystem;

class SearchAdvice : public driver_run<::testing::Test> {
protected:
    temp_dir dir;

    // Runs DATA as mur.kob in folder FOLDER; the console (UTF-8).
    std::string run(const std::string& folder, const std::string& data, run_outcome& outcome) {
        const fs::path d = dir.path() / folder;
        fs::create_directories(d / "mur_NDC_fichiers/svg");
        write_file((d / "mur.kob").string(), data);
        const fs::path saved = fs::current_path();
        fs::current_path(d);
        testing::internal::CaptureStdout();
        outcome = KOB_AA_EXECUTER(d.string() + "/", "mur");
        const std::string console = latin1_to_utf8(testing::internal::GetCapturedStdout());
        fs::current_path(saved);
        reset_driver_state();
        return console;
    }
    std::string criteria(const std::string& folder) const {
        return read_file((dir.path() / folder / "mur_NDC_fichiers" / "mur_NDC_Criteres.txt").string());
    }

    struct stop_case {
        bool tonnes;
        int langue;
        std::vector<std::string> lines;
    };
    // STOPPING ends with LINES (the error lines of the console) in each case;
    // ADVISED, the search the last line suggests, finds SOLUTION with every
    // criterion stable, in kN and in tonnes.
    void stop_then_advice(const std::string& stopping, const std::vector<stop_case>& cases,
                          const std::string& advised, const std::string& solution);
};

std::vector<std::string> error_lines(const std::string& console);

void SearchAdvice::stop_then_advice(const std::string& stopping, const std::vector<stop_case>& cases,
                                    const std::string& advised, const std::string& solution) {
    int n = 0;
    for (const stop_case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.tonnes ? "tonnes" : "kN") << ", language " << c.langue);
        set_glb_code_langue(c.langue);
        run_outcome outcome{};
        const std::string console =
            run("stop" + std::to_string(n++), c.tonnes ? other_units(stopping) : stopping, outcome);
        EXPECT_EQ(outcome, run_outcome::ended_with_error);
        EXPECT_EQ(error_lines(console), c.lines) << console;
    }
    set_glb_code_langue(code_langue::french);
    for (const bool tonnes : {false, true}) {
        SCOPED_TRACE(tonnes ? "advice taken, tonnes" : "advice taken, kN");
        const std::string folder = tonnes ? "advisedT" : "advisedKN";
        run_outcome outcome{};
        const std::string console = run(folder, tonnes ? other_units(advised) : advised, outcome);
        ASSERT_EQ(outcome, run_outcome::ended_without_error) << console;
        EXPECT_NE(console.find(solution), std::string::npos) << console;
        const std::string notes = criteria(folder);
        EXPECT_FALSE(notes.empty());
        EXPECT_EQ(notes.find("INSTABLE"), std::string::npos);
    }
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
// the heel does.
TEST_F(SearchAdvice, PatinStopSuggestsTalonWhichHolds) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string shipped = read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob");
    const std::string heel_search = edited(shipped, {{"CARAFONDATION", "PHI", "20.0"}});
    const std::string toe_search = edited(heel_search, {{"ACCUEIL", "OPTIMISATION", "PATIN"}});
    stop_then_advice(
        toe_search,
        {{false, code_langue::french,
          {"ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : dernier essai P = 2.95, "
           "T = 1.20, B = 4.50 m",
           "ERREUR : Première justification non vérifiée : Glissement à l'ELU, combinaison n° 12050 (EC : ELU Q  1 "
           "Rmb_Amont min (Wmin))",
           "ERREUR : Glissement à l'ELU, combinaison n° 12050 : calculé 95.680 kN, admissible 87.821 kN",
           "ERREUR : PATIN garde le talon à 1.20 m, patin jusqu'à Bmax = H + hs = 4.50 m : essayer TALON (patin "
           "donné)"}},
         {true, code_langue::french,
          {"ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : dernier essai P = 2.95, "
           "T = 1.20, B = 4.50 m",
           "ERREUR : Première justification non vérifiée : Glissement à l'ELU, combinaison n° 12050 (EC : ELU Q  1 "
           "Rmb_Amont min (Wmin))",
           "ERREUR : Glissement à l'ELU, combinaison n° 12050 : calculé 9.568 t, admissible 8.782 t",
           "ERREUR : PATIN garde le talon à 1.20 m, patin jusqu'à Bmax = H + hs = 4.50 m : essayer TALON (patin "
           "donné)"}},
         {false, code_langue::english,
          {"ERROR : Optimisation problem : Maximum base footing width reached : last trial P = 2.95, T = 1.20, B = "
           "4.50 m",
           "ERROR : First check not satisfied : ULS sliding, combination No. 12050 (EC : ULS Q  1 Bckf_Upstream min "
           "(Wmin))",
           "ERROR : ULS sliding, combination No. 12050 : computed 95.680 kN, allowable 87.821 kN",
           "ERROR : PATIN holds the heel at 1.20 m, toe up to Bmax = H + hs = 4.50 m : try TALON (given toe)"}}},
        heel_search, "Solution retenue : patin 0.800, talon 2.000, semelle 3.150 m");
}

// mur_te_optimisation with a 0.30 m toe on a weaker foundation (failure
// stress 200 kPa): growing the heel behind that toe loads the front edge
// past its SLS bearing up to H + hs = 4.50 m; growing the toe behind the
// data's 1.20 m heel holds.
TEST_F(SearchAdvice, TalonStopSuggestsPatinWhichHolds) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string shipped = read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob");
    const std::string heel_search =
        edited(shipped, {{"SEMELLE", "PATIN", "0.3"}, {"CARAFONDATION", "CONTRAINTERUPTURE", "200.0"}});
    const std::string toe_search = edited(heel_search, {{"ACCUEIL", "OPTIMISATION", "PATIN"}});
    const std::string bearing_fr = "ERREUR : Première justification non vérifiée : Poinçonnement à l'ELS, "
                                   "combinaison n° 11010 (EC : ELS G)";
    const std::string advice_fr =
        "ERREUR : TALON garde le patin à 0.30 m, talon jusqu'à Bmax = H + hs = 4.50 m : essayer PATIN (talon donné)";
    const std::string last_fr = "ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : "
                                "dernier essai P = 0.30, T = 3.85, B = 4.50 m";
    stop_then_advice(
        heel_search,
        {{false, code_langue::french,
          {last_fr, bearing_fr,
           "ERREUR : Poinçonnement à l'ELS, combinaison n° 11010 : calculé 315.524 kN, admissible 263.333 kN",
           advice_fr}},
         {true, code_langue::french,
          {last_fr, bearing_fr,
           "ERREUR : Poinçonnement à l'ELS, combinaison n° 11010 : calculé 31.552 t, admissible 26.333 t",
           advice_fr}},
         {false, code_langue::english,
          {"ERROR : Optimisation problem : Maximum base footing width reached : last trial P = 0.30, T = 3.85, B = "
           "4.50 m",
           "ERROR : First check not satisfied : SLS punching, combination No. 11010 (EC : SLS G) : computed 315.524 "
           "kN, allowable 263.333 kN",
           "ERROR : TALON holds the toe at 0.30 m, heel up to Bmax = H + hs = 4.50 m : try PATIN (given heel)"}}},
        toe_search, "Solution retenue : patin 2.600, talon 1.200, semelle 4.150 m");
}

// A search that can make no trial, its start already as wide as Bmax, says
// so with the lengths that fill Bmax and names the other search, which on the
// same data finds a footing. The toe search (PATIN) of the 3.64 m stem on a
// 0.40 m footing (Bmax = 4.04 m) holds the data's heel of 3.82 m, which with
// the 0.32 m stem passes Bmax; the heel search keeps the 0.38 m toe.
TEST_F(SearchAdvice, PatinWithoutTrialSuggestsTalonWhichHolds) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string shipped = read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob");
    const std::string heel_search =
        edited(shipped, {{"VOILE", "HAUTEUR", "3.64"},
                         {"EPAISSEUR", "BAS", "0.32"},
                         {"SEMELLE", "PATIN", "0.38"},
                         {"SEMELLE", "TALON", "3.82"},
                         {"SEMELLE", "SOUSVOILE", "0.40"},
                         {"SEMELLE", "AVANTPATIN", "0.40"},
                         {"SEMELLE", "ARRIERETALON", "0.40"},
                         {"COTETERRE", "AMONT", "4.04"}});
    const std::string toe_search = edited(heel_search, {{"ACCUEIL", "OPTIMISATION", "PATIN"}});
    const std::vector<std::string> french = {
        "ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : aucun essai",
        "ERREUR : KOB/SEMELLE/LONGUEUR/TALON 3.82 + KOB/VOILE/EPAISSEUR/BAS 0.32 = 4.14 m >= Bmax = H + hs = 4.04 m",
        "ERREUR : PATIN garde le talon à 3.82 m : essayer TALON (patin donné)"};
    stop_then_advice(
        toe_search,
        {{false, code_langue::french, french},
         {true, code_langue::french, french},
         {false, code_langue::english,
          {"ERROR : Optimisation problem : Maximum base footing width reached : no trial",
           "ERROR : KOB/SEMELLE/LONGUEUR/TALON 3.82 + KOB/VOILE/EPAISSEUR/BAS 0.32 = 4.14 m >= Bmax = H + hs = 4.04 m",
           "ERROR : PATIN holds the heel at 3.82 m : try TALON (given toe)"}}},
        heel_search, "Solution retenue : patin 0.380, talon 1.250, semelle 1.950 m");
}

// The other way round: a heel search (TALON) behind a data toe of 4.20 m,
// which with the 0.35 m stem passes Bmax = 4.50 m, suggests the toe search,
// which keeps the data's 1.20 m heel and holds.
TEST_F(SearchAdvice, TalonWithoutTrialSuggestsPatinWhichHolds) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string shipped = read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob");
    const std::string heel_search = edited(shipped, {{"SEMELLE", "PATIN", "4.2"}});
    const std::string toe_search = edited(heel_search, {{"ACCUEIL", "OPTIMISATION", "PATIN"}});
    const std::vector<std::string> french = {
        "ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : aucun essai",
        "ERREUR : KOB/SEMELLE/LONGUEUR/PATIN 4.20 + KOB/VOILE/EPAISSEUR/BAS 0.35 = 4.55 m >= Bmax = H + hs = 4.50 m",
        "ERREUR : TALON garde le patin à 4.20 m : essayer PATIN (talon donné)"};
    stop_then_advice(
        heel_search,
        {{false, code_langue::french, french},
         {true, code_langue::french, french},
         {false, code_langue::english,
          {"ERROR : Optimisation problem : Maximum base footing width reached : no trial",
           "ERROR : KOB/SEMELLE/LONGUEUR/PATIN 4.20 + KOB/VOILE/EPAISSEUR/BAS 0.35 = 4.55 m >= Bmax = H + hs = 4.50 m",
           "ERROR : TALON holds the toe at 4.20 m : try PATIN (given heel)"}}},
        toe_search, "Solution retenue : patin 0.700, talon 1.200, semelle 2.250 m");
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
         {"ERREUR : Trop de points de pression par Cullman (250 au plus) : donner NOMBREPOINTSCULLMAN au plus 19",
          "ERREUR : recherche TALON (ACCUEIL/OPTIMISATION) arrêtée à l'essai n° 31 : P = 0.80, T = 1.55, B = 2.70 m"}},
        {true, code_langue::french,
         {"ERREUR : Trop de points de pression par Cullman (250 au plus) : donner NOMBREPOINTSCULLMAN au plus 19",
          "ERREUR : recherche TALON (ACCUEIL/OPTIMISATION) arrêtée à l'essai n° 31 : P = 0.80, T = 1.55, B = 2.70 m"}},
        {false, code_langue::english,
         {"ERROR : Too many Culmann pressure points (250 at most): give NOMBREPOINTSCULLMAN at most 19",
          "ERROR : search TALON (ACCUEIL/OPTIMISATION) stopped at trial no. 31 : P = 0.80, T = 1.55, B = 2.70 m"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.tonnes ? "tonnes" : "kN") << ", language " << c.langue);
        set_glb_code_langue(c.langue);
        run_outcome outcome{};
        const std::string console = run("tall" + std::to_string(n++), c.tonnes ? other_units(tall) : tall, outcome);
        EXPECT_EQ(outcome, run_outcome::ended_with_error);
        EXPECT_EQ(error_lines(console), c.lines) << console;
    }
    set_glb_code_langue(code_langue::french);
}

}  // namespace
}  // namespace kob::test_support
