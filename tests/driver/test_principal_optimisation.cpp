// The optimisation branch of the principal driver with a scripted search:
// each failure after it ends the run with its error line, before any note.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "driver_state.h"
#include "kob_aa_principal.h"
#include "stand_in_optimisation.h"
#include "test_files.h"
#include "text.h"
#include "text_units.h"

namespace kob::test_support {
namespace {

namespace fs = std::filesystem;
using namespace kob::literals;

// Where the scripted search leaves the run's files: "data" the data folder.
struct failure_case {
    const char* name;
    double fruit, base, epaisseur_haut;
    int ierr;
    void (*sabotage)(const fs::path& data);
    const char* line;  // the error line, "@" standing for the data folder
};
std::string failure_name(const testing::TestParamInfo<failure_case>& info) { return info.param.name; }
void PrintTo(const failure_case& c, std::ostream* os) { *os << c.name; }

// A folder where a file is expected.
void block(const fs::path& path) {
    fs::remove_all(path);
    fs::create_directory(path);
}

class BranchFailure : public testing::TestWithParam<failure_case> {
protected:
    void SetUp() override {
        reset();
        saved_ = fs::current_path();
    }
    void TearDown() override {
        fs::current_path(saved_);
        reset();
    }
    static void reset() {
        reset_driver_state();
        optimisation_scriptee() = {};
    }
    temp_dir dir;

private:
    fs::path saved_;
};

TEST_P(BranchFailure, EndsTheRunWithItsLineAndNoNote) {
    const failure_case& c = GetParam();
    const fs::path d = dir.path() / "data";
    const fs::path notes = d / "mur_NDC_fichiers";
    fs::create_directories(notes / "svg");
    fs::copy_file(fs::path(KOB_EXAMPLES_DIR) / "mur_poids_optimisation/mur_poids_optimisation.kob", d / "mur.kob");
    fs::current_path(d);
    auto& script = optimisation_scriptee();
    script = {.fruit = c.fruit, .base = c.base, .epaisseur_haut = c.epaisseur_haut, .ierr = c.ierr};
    if (c.sabotage != nullptr) script.pendant = [&] { c.sabotage(d); };

    testing::internal::CaptureStdout();
    const run_outcome outcome = KOB_AA_EXECUTER(d.string() + "/", "mur");
    const std::string console = testing::internal::GetCapturedStdout();

    EXPECT_EQ(outcome, run_outcome::ended_with_error);
    // A wall kept by the search that stops its first case makes the driver
    // search again, each trial confirmed by the whole calculation.
    EXPECT_EQ(script.appels, c.ierr == 0 && c.sabotage == nullptr ? 2 : 1);
    EXPECT_EQ(script.n, 1);
    std::string line = c.line;
    if (const std::size_t at = line.find('@'); at != std::string::npos) line.replace(at, 1, d.string());
    EXPECT_NE(console.find(" " + line + "\n"), std::string::npos) << console;
    EXPECT_NE(console.find(" Une erreur est survenue ! Consultez le fichier Erreur : xxx_ERR.html"), std::string::npos);
    // The banner only once the search succeeded.
    EXPECT_EQ(console.find("Lancement Calcul Complet") != std::string::npos, c.ierr == 0) << console;
    for (const std::string kind : {"Efforts", "Criteres", "Sections"}) {
        EXPECT_EQ(read_file((notes / ("mur_NDC_" + kind + ".txt")).string()), "") << kind;
        EXPECT_EQ(read_file((notes / ("mur_NDC_" + kind + ".html")).string()), "") << kind;
    }
    EXPECT_EQ(console.find("Fusion des NDC"), std::string::npos);
    const std::string err = read_file((notes / "mur_ERR.txt").string());
    EXPECT_NE(err.find("==> EXECUTION ABANDONNEE"), std::string::npos) << err;
}

// A refusal that the data decide (a backfill of the shipped example rising
// 25 degrees under an earthquake, beyond phi'd - theta) comes before the
// search: no trial is made.
TEST_F(BranchFailure, DataRefusalComesBeforeTheSearch) {
    const fs::path d = dir.path() / "data";
    fs::create_directories(d / "mur_NDC_fichiers/svg");
    std::string data =
        read_file((fs::path(KOB_EXAMPLES_DIR) / "mur_poids_optimisation/mur_poids_optimisation.kob").string());
    const auto replace = [&](const std::string& from, const std::string& to) {
        const std::size_t at = data.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        data.replace(at, from.size(), to);
    };
    replace("<OPTIMISATION>BASE<", "<OPTIMISATION>FRUIT<");
    replace("<HAUTEUR>0.0</HAUTEUR>\n      </SEGMENTREMBLAI>", "<HAUTEUR>4.66</HAUTEUR></SEGMENTREMBLAI>");
    replace("</affaire>",
            "<SEISME><SEISME>true</SEISME><COEFFICIENTSISMIQUEHORIZONTAL>0.12</COEFFICIENTSISMIQUEHORIZONTAL>"
            "<COEFFICIENTSISMIQUEVERTICAL>0.06</COEFFICIENTSISMIQUEVERTICAL><ACCELERATIONCALCUL>1.962"
            "</ACCELERATIONCALCUL><PARAMETRESOL>1.2</PARAMETRESOL></SEISME></affaire>");
    write_file((d / "mur.kob").string(), data);
    fs::current_path(d);
    optimisation_scriptee() = {.fruit = 5.0, .base = 2.0, .epaisseur_haut = 1.4};

    testing::internal::CaptureStdout();
    const run_outcome outcome = KOB_AA_EXECUTER(d.string() + "/", "mur");
    const std::string console = testing::internal::GetCapturedStdout();

    EXPECT_EQ(outcome, run_outcome::ended_with_error);
    EXPECT_EQ(optimisation_scriptee().appels, 0);
    EXPECT_NE(console.find(latin1<" ERREUR : Inclinaison du remblai trop élevée (> Phi - Theta)">), std::string::npos)
        << console;
    EXPECT_EQ(console.find("Lancement Calcul Complet"), std::string::npos) << console;
}

INSTANTIATE_TEST_SUITE_P(
    OptimisedGravityWall, BranchFailure,
    testing::Values(
        failure_case{"Search", 5.0, 2.0, 1.4, 1013030, nullptr,
                     "ERREUR : Probl\xE8me d'optimisation : It\xE9ration maximale atteinte"},
        // A base of zero: the wall's outline crosses itself, at the
        // underside the base and the rear level difference place.
        failure_case{"Calculation", 5.0, 0.0, 0.0, 0, nullptr,
                     "ERREUR : Intersection entre segments de kob : segment du contour de longueur 0.00 m fait de "
                     "KOB/VOILE/EPAISSEUR/BAS, KOB/VOILE/DENIVELEARRIERE"},
        failure_case{"RecallReopening", 5.0, 2.0, 1.4, 0,
                     [](const fs::path& d) { block(d / "mur_NDC_fichiers/mur_RAP.html"); },
                     "ERREUR : Impossible d'ouvrir le fichier de rappel des donnees .html : "
                     "@/mur_NDC_fichiers/mur_RAP.html (Is a directory)"},
        failure_case{"Redrawing", 5.0, 2.0, 1.4, 0,
                     [](const fs::path& d) { block(d / "mur_NDC_fichiers/svg/Geometrie.svg"); },
                     "ERREUR : Impossible d'\xE9" "crire en entier le fichier : "
                     "@/mur_NDC_fichiers/svg/Geometrie.svg (Is a directory)"}),
    failure_name);

}  // namespace
}  // namespace kob::test_support
