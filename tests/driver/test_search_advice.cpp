// A toe search (PATIN) that ends at its widest footing holds the data's heel:
// its last line suggests the heel search, which on the same wall finds a
// footing whose every criterion holds. In kN and in tonnes, French and English.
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
};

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
    struct run_case {
        bool tonnes;
        int langue;
        std::vector<std::string> lines;
    };
    const run_case cases[] = {
        {false, code_langue::french,
         {"ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : dernier essai P = 3.00, "
          "T = 1.20, B = 4.55 m",
          "ERREUR : Première justification non vérifiée : Glissement à l'ELU, combinaison n° 12050 (EC : ELU Q  1 "
          "Rmb_Amont min (Wmin))",
          "ERREUR : Glissement à l'ELU, combinaison n° 12050 : calculé 95.680 kN, admissible 88.234 kN",
          "ERREUR : PATIN garde le talon à 1.20 m, patin jusqu'à Bmax = H + hs = 4.50 m : essayer TALON (patin "
          "donné)"}},
        {true, code_langue::french,
         {"ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : dernier essai P = 3.00, "
          "T = 1.20, B = 4.55 m",
          "ERREUR : Première justification non vérifiée : Glissement à l'ELU, combinaison n° 12050 (EC : ELU Q  1 "
          "Rmb_Amont min (Wmin))",
          "ERREUR : Glissement à l'ELU, combinaison n° 12050 : calculé 9.568 t, admissible 8.823 t",
          "ERREUR : PATIN garde le talon à 1.20 m, patin jusqu'à Bmax = H + hs = 4.50 m : essayer TALON (patin "
          "donné)"}},
        {false, code_langue::english,
         {"ERROR : Optimisation problem : Maximum base footing width reached : last trial P = 3.00, T = 1.20, B = "
          "4.55 m",
          "ERROR : First check not satisfied : ULS sliding, combination No. 12050 (EC : ULS Q  1 Bckf_Upstream min "
          "(Wmin))",
          "ERROR : ULS sliding, combination No. 12050 : computed 95.680 kN, allowable 88.234 kN",
          "ERROR : PATIN holds the heel at 1.20 m, toe up to Bmax = H + hs = 4.50 m : try TALON (given toe)"}},
    };
    int n = 0;
    for (const run_case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.tonnes ? "tonnes" : "kN") << ", language " << c.langue);
        set_glb_code_langue(c.langue);
        run_outcome outcome{};
        const std::string console =
            run("patin" + std::to_string(n++), c.tonnes ? other_units(toe_search) : toe_search, outcome);
        EXPECT_EQ(outcome, run_outcome::ended_with_error);
        EXPECT_EQ(error_lines(console), c.lines) << console;
    }
    // The advice taken: the heel search finds a wall, every criterion stable.
    for (const bool tonnes : {false, true}) {
        SCOPED_TRACE(tonnes ? "TALON, tonnes" : "TALON, kN");
        const std::string folder = tonnes ? "talonT" : "talonKN";
        run_outcome outcome{};
        const std::string console = run(folder, tonnes ? other_units(heel_search) : heel_search, outcome);
        ASSERT_EQ(outcome, run_outcome::ended_without_error) << console;
        EXPECT_NE(console.find("Solution retenue : patin 0.800, talon 2.000, semelle 3.150 m"), std::string::npos);
        const std::string notes = criteria(folder);
        EXPECT_FALSE(notes.empty());
        EXPECT_EQ(notes.find("INSTABLE"), std::string::npos);
    }
}

}  // namespace
}  // namespace kob::test_support
