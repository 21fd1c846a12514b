// A footing search's kept wall that stops its first case on a stop a footing
// may change is discarded: the console and the log say why, and the search
// runs again with every trial confirmed by the whole calculation. The second
// search's wall runs to its notes, or its stop is told once. The search is
// scripted; the calculation is the real one. In kN and in tonnes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "driver_state.h"
#include "kob_executer.h"
#include "stand_in_optimisation.h"
#include "test_files.h"
#include "text.h"
#include "unit_systems.h"

namespace kob::test_support {
namespace {

namespace fs = std::filesystem;

// The lines of TEXT that open with HEAD, without it.
std::vector<std::string> error_lines(const std::string& text, const std::string& head) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(head)) out.push_back(line.substr(head.size()));
    return out;
}

std::size_t count_of(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

class DiscardedSolution : public driver_run<::testing::Test> {
protected:
    void SetUp() override {
        driver_run::SetUp();
        optimisation_scriptee() = {};
    }
    void TearDown() override {
        optimisation_scriptee() = {};
        driver_run::TearDown();
    }
    temp_dir dir;
    int runs = 0;

    struct result {
        fs::path folder;
        int status;
        std::string console, log;
    };
    // DATA run as mur.kob in a folder of its own, the search scripted.
    result run(const std::string& data) {
        const fs::path d = dir.path() / std::to_string(runs++);
        fs::create_directories(d);
        write_file((d / "mur.kob").string(), data);
        testing::internal::CaptureStdout();
        const int status = KOB_EXECUTER({(d / "mur.kob").string(), "fr"}, {.os = "LINUX"});
        const std::string console = latin1_to_utf8(testing::internal::GetCapturedStdout());
        units::close_all();
        return {d, status, console, latin1_to_utf8(read_file((d / "mur.LOG").string()))};
    }
};

const char* const discarded = "Solution écartée, le calcul complet s'y arrête : ";
const char* const again = "nouvelle recherche, chaque essai confirmé par le calcul complet";

// mur_te_optimisation (stem 0.35 m at its base): the first search keeps a
// heel of 0, whose footing outline closes on itself, so the wall model stops
// the first case; the second keeps the data's 1.20 m heel, or that heel of 0
// again.
TEST_F(DiscardedSolution, SearchedAgainWithEveryTrialConfirmed) {
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string kn = read_file(examples + "/mur_te_optimisation/mur_te_optimisation.kob");
    using semelle = scripted_optimisation::semelle;
    const semelle stopping{1.2, 0.0, 1.55};
    const semelle holding{1.2, 1.2, 2.75};
    for (const std::string& data : {kn, other_units(kn)}) {
        SCOPED_TRACE(data == kn ? "kN" : "tonnes");
        for (const bool holds : {true, false}) {
            SCOPED_TRACE(holds ? "second footing holds" : "second footing stops too");
            reset_driver_state();
            optimisation_scriptee() = {.semelles = {stopping, holds ? holding : stopping}};
            const result r = run(data);
            const auto& script = optimisation_scriptee();
            EXPECT_EQ(script.appels, 2);
            EXPECT_TRUE(script.essais_confirmes);
            EXPECT_EQ(r.status, holds ? exit_success : exit_failure) << r.console;
            for (const std::string& text : {r.console, r.log}) {
                EXPECT_EQ(count_of(text, discarded), 1u) << text;
                EXPECT_EQ(count_of(text, again), 1u) << text;
            }
            // The kept wall's calculation, why it goes, the search again, the
            // calculation of the wall it keeps.
            const std::string banner = "Lancement Calcul Complet de la Solution";
            EXPECT_EQ(count_of(r.console, banner), 2u) << r.console;
            const std::size_t first = r.console.find(banner);
            const std::size_t why =
                r.console.find(discarded + std::string("Intersection entre segments de kob\n ") + again + "\n");
            EXPECT_LT(first, why) << r.console;
            EXPECT_NE(r.console.find(banner, why), std::string::npos) << r.console;
            EXPECT_EQ(read_file((r.folder / "mur_NDC_fichiers" / "mur_NDC_Criteres.txt").string()).empty(), !holds);
            // The second stop is told once, on the console as in the log.
            const std::vector<std::string> lines = error_lines(r.console, " ERREUR : ");
            EXPECT_EQ(lines.empty(), holds) << r.console;
            for (const std::string& line : lines) EXPECT_EQ(std::ranges::count(lines, line), 1) << line;
            EXPECT_EQ(error_lines(r.log, "ERREUR : "), lines) << r.log;
        }
    }
}

}  // namespace
}  // namespace kob::test_support
