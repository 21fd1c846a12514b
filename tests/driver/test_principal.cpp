// The principal driver run in-process: the files a run opens, what happens
// when one cannot be opened, a batch of examples, the notes folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <numbers>
#include <ostream>
#include <string>

#include "dec_mot_mots_cles.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_sys_system.h"
#include "kob_00_t_traduction.h"
#include "kob_aa_principal.h"
#include "kob_ab_donnees.h"
#include "kob_cullman_cache.h"
#include "driver_state.h"
#include "kob_executer.h"
#include "run_switches.h"
#include "run_units.h"
#include "test_files.h"
#include "text.h"
#include "text_units.h"
#include "utl_03_convertion_resu.h"

namespace kob::test_support {
namespace {

namespace fs = std::filesystem;
using namespace kob::literals;

const std::string examples = KOB_EXAMPLES_DIR;

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        reset();
        saved_ = fs::current_path();
    }
    void TearDown() override {
        fs::current_path(saved_);
        reset();
    }
    static void reset() { reset_driver_state(); }
    // A folder FOLDER holding the shipped example EXAMPLE as NAME.kob.
    fs::path data_folder(const std::string& folder, const std::string& name, const std::string& example) {
        const fs::path d = dir.path() / folder;
        fs::create_directories(d);
        fs::copy_file(fs::path(examples) / example / (example + ".kob"), d / (name + ".kob"));
        return d;
    }

    temp_dir dir;

private:
    fs::path saved_;
};

// Every file under FOLDER with its content, by path relative to it.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        files[fs::relative(entry.path(), folder).string()] = read_file(entry.path().string());
    }
    return files;
}

TEST_F(DriverTest, FailedOpeningInABatchStaysInItsOwnExample) {
    const fs::path projets = dir.path() / "Projets";
    const fs::path ex1 = data_folder("Projets/ex1", "ex1", "mur_te");
    const fs::path ex2 = data_folder("Projets/ex2", "ex2", "mur_te");
    // The second example's general note cannot be opened: a folder has its name.
    fs::create_directory(ex2 / "ex2_NDC.txt");
    write_file((projets / "one.txt").string(), "ex1 RAPPEL\n");
    write_file((projets / "two.txt").string(), "ex1 RAPPEL\nex2 RAPPEL\n");
    fs::create_directory(dir.path() / "exe");
    fs::current_path(dir.path() / "exe");

    testing::internal::CaptureStdout();
    EXPECT_TRUE(KOB_LISTE("one.txt"));
    units::close_all();  // as the program's end would
    const auto alone = snapshot(ex1);
    EXPECT_FALSE(KOB_LISTE("two.txt"));
    testing::internal::GetCapturedStdout();
    units::close_all();

    ASSERT_TRUE(alone.count("ex1_NDC.html"));
    const auto after = snapshot(ex1);
    EXPECT_EQ(after.size(), alone.size());
    for (const auto& [name, content] : alone) EXPECT_TRUE(after.count(name) && after.at(name) == content) << name;
    const std::string line = "ERREUR : Impossible d'ouvrir le fichier de note de calculs .txt : " +
                             (projets / "ex2/ex2_NDC.txt").lexically_normal().string() + " (Is a directory)";
    // The error file wraps its long lines.
    EXPECT_NE(squeezed(read_file((ex2 / "ex2_NDC_fichiers/ex2_ERR.txt").string())).find(squeezed(line)),
              std::string::npos);
    EXPECT_NE(read_file((ex2 / "ex2.LOG").string()).find(line), std::string::npos);
}

// An example whose notes folder cannot be made (a plain file has its name)
// is named with the system's reason, in its log and on the console, and the
// batch goes on with the next example; nothing points into the folder.
TEST_F(DriverTest, NotesFolderNotMadeInABatchStaysInItsOwnExample) {
    const fs::path projets = dir.path() / "Projets";
    data_folder("Projets/ex1", "ex1", "mur_te");
    const fs::path ex2 = data_folder("Projets/ex2", "ex2", "mur_te");
    write_file((ex2 / "ex2_NDC_fichiers").string(), "a file\n");
    write_file((projets / "list.txt").string(), "ex2 RAPPEL\nex1 RAPPEL\n");
    fs::create_directory(dir.path() / "exe");
    fs::current_path(dir.path() / "exe");

    testing::internal::CaptureStdout();
    EXPECT_FALSE(KOB_LISTE("list.txt"));
    const std::string console = testing::internal::GetCapturedStdout();
    units::close_all();

    const std::string line = std::string(latin1<"ERREUR : Impossible de créer le dossier : ">) +
                             (projets / "ex2/ex2_NDC_fichiers").lexically_normal().string() +
                             " (File exists) : un fichier occupe ce nom ; supprimez-le ou renommez-le, puis relancez le calcul";
    EXPECT_NE(console.find(" " + line + "\n"), std::string::npos) << console;
    EXPECT_NE(read_file((ex2 / "ex2.LOG").string()).find(line), std::string::npos);
    EXPECT_EQ(console.find("ex2_NDC_fichiers/"), std::string::npos) << console;
    EXPECT_EQ(read_file((ex2 / "ex2_NDC_fichiers").string()), "a file\n");
    EXPECT_TRUE(fs::exists(projets / "ex1/ex1_NDC_fichiers/ex1_RAP.txt"));
}

// Each example of a batch starts with no engine run kept from the one
// before: after a batch of two, the kept runs are those of the second alone.
TEST_F(DriverTest, BatchExampleStartsWithNoEngineRunKept) {
    const fs::path projets = dir.path() / "Projets";
    data_folder("Projets/ex1", "ex1", "mur_poids_francais");
    data_folder("Projets/ex2", "ex2", "mur_te");
    write_file((projets / "alone.txt").string(), "ex2\n");
    write_file((projets / "two.txt").string(), "ex1\nex2\n");
    fs::create_directory(dir.path() / "exe");
    fs::current_path(dir.path() / "exe");

    testing::internal::CaptureStdout();
    EXPECT_TRUE(KOB_LISTE("alone.txt"));
    units::close_all();
    const cullman::run_reuse_counts alone = cullman::run_reuse_counts_now();
    EXPECT_TRUE(KOB_LISTE("two.txt"));
    units::close_all();
    testing::internal::GetCapturedStdout();
    const cullman::run_reuse_counts second = cullman::run_reuse_counts_now();

    EXPECT_GT(alone.reused, 0);
    EXPECT_EQ(second.runs, alone.runs);
    EXPECT_EQ(second.reused, alone.reused);
    EXPECT_EQ(second.kept, alone.kept);
    EXPECT_EQ(second.bytes_peak, alone.bytes_peak);
}

TEST_F(DriverTest, NotesFolderThatIsALinkIsReplacedByAFolder) {
    const fs::path elsewhere = dir.path() / "elsewhere";
    fs::create_directory(elsewhere);
    write_file((elsewhere / "keep.txt").string(), "kept\n");
    const fs::path d = data_folder("data", "mur", "mur_te");
    fs::create_directory_symlink(elsewhere, d / "mur_NDC_fichiers");

    testing::internal::CaptureStdout();
    const int status = KOB_EXECUTER({(d / "mur.kob").string(), "fr", "RAPPEL"}, {.os = "LINUX"});
    testing::internal::GetCapturedStdout();

    EXPECT_EQ(status, exit_success);
    const fs::path notes = d / "mur_NDC_fichiers";
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(notes)));
    EXPECT_TRUE(fs::is_regular_file(notes / "mur_RAP.txt"));
    EXPECT_TRUE(fs::is_regular_file(notes / "svg/Geometrie.svg"));
    EXPECT_EQ(snapshot(elsewhere), (std::map<std::string, std::string>{{"keep.txt", "kept\n"}}));
}

// Occurrences of NEEDLE in TEXT.
std::size_t count_of(const std::string& text, const std::string& needle) {
    std::size_t n = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++n;
    return n;
}

TEST_F(DriverTest, OutcomeOfARun) {
    const fs::path d = data_folder("data", "mur", "mur_te");
    data_folder("data", "opt", "mur_te_optimisation");
    fs::create_directories(d / "mur_NDC_fichiers/svg");
    fs::create_directories(d / "opt_NDC_fichiers/svg");
    fs::current_path(d);
    testing::internal::CaptureStdout();
    EXPECT_EQ(KOB_AA_EXECUTER(d.string() + "/", "mur", 0), run_outcome::ended_without_error);
    EXPECT_EQ(KOB_AA_EXECUTER(d.string() + "/", "mur"), run_outcome::ended_without_error);
    EXPECT_EQ(KOB_AA_EXECUTER(d.string() + "/", "absent", 0), run_outcome::ended_with_error);
    const std::string before_optimisation = testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    EXPECT_EQ(KOB_AA_EXECUTER(d.string() + "/", "opt"), run_outcome::ended_without_error);
    const std::string optimisation = testing::internal::GetCapturedStdout();

    EXPECT_EQ(before_optimisation.find("Lancement Calcul Complet"), std::string::npos);
    // Data asking for the heel optimisation get the optimised wall
    // calculated, recalled and drawn.
    EXPECT_EQ(count_of(optimisation, "Lancement Calcul Complet de la Solution"), 1u);
    EXPECT_NE(optimisation.find("Situation de calcul"), std::string::npos);
    EXPECT_FALSE(read_file((d / "opt_NDC_fichiers/opt_RAP.txt").string()).empty());
    EXPECT_TRUE(fs::is_regular_file(d / "opt_NDC_fichiers/svg/Geometrie.svg"));
    EXPECT_NE(read_file((d / "opt_NDC.txt").string()), "");
}

// The data of the seismic example with the first segment of the upstream
// backfill rising by HEIGHT over its 3 m: 0.6 keeps the backfill flat enough
// for the seismic thrust, 1.5 makes it too steep for the seismic cases only.
std::string seismic_data_with_first_backfill_height(const std::string& height) {
    std::string data = read_file(examples + "/mur_te_sismique/mur_te_sismique.kob");
    const std::size_t block = data.find("<GEOMETRIEREMBLAIAMONT>");
    const std::size_t open = data.find("<HAUTEUR>", block);
    const std::size_t close = data.find("</HAUTEUR>", open);
    if (block == std::string::npos || close == std::string::npos) return data;
    return data.replace(open + 9, close - open - 9, height);
}

// The general note's text half as the merge builds it from the documents of
// each case in turn: every line without its trailing blanks, then a form feed.
std::string merged(const std::vector<fs::path>& documents) {
    std::string out;
    for (const fs::path& doc : documents) {
        for (const std::string& line : read_lines(doc.string())) out += std::string(rtrim(line)) + "\n";
        out += "\f\n";
    }
    return out;
}

struct seismic_run {
    fs::path folder;
    run_outcome outcome;
    std::string console;
};

class SeismicRun : public DriverTest {
protected:
    // A full run of the seismic example, its backfill as
    // seismic_data_with_first_backfill_height makes it, as mur.kob.
    seismic_run run_seismic(const std::string& height, const std::string& acceleration = "1.962") {
        const fs::path d = dir.path() / "data";
        fs::create_directories(d / "mur_NDC_fichiers/svg");
        std::string data = seismic_data_with_first_backfill_height(height);
        const std::string given = "<ACCELERATIONCALCUL>1.962<";
        if (const std::size_t at = data.find(given); at != std::string::npos)
            data.replace(at, given.size(), "<ACCELERATIONCALCUL>" + acceleration + "<");
        write_file((d / "mur.kob").string(), data);
        fs::current_path(d);
        testing::internal::CaptureStdout();
        const run_outcome outcome = KOB_AA_EXECUTER(d.string() + "/", "mur");
        return {d, outcome, testing::internal::GetCapturedStdout()};
    }
};

TEST_F(SeismicRun, CalculatesEveryDesignCaseThenMergesTheGeneralNote) {
    const seismic_run r = run_seismic("0.6");
    const fs::path& d = r.folder;
    const fs::path notes = d / "mur_NDC_fichiers";
    const std::string& console = r.console;
    const run_outcome outcome = r.outcome;

    ASSERT_EQ(outcome, run_outcome::ended_without_error) << console;
    using namespace kob::literals;
    const std::size_t statique = console.find("Situation de calcul : statique");
    const std::size_t ascendant = console.find(latin1<"Situation de calcul : séisme ascendant">);
    const std::size_t descendant = console.find(latin1<"Situation de calcul : séisme descendant">);
    EXPECT_TRUE(statique < ascendant && ascendant < descendant && descendant != std::string::npos) << console;
    EXPECT_EQ(count_of(console, "Fusion des NDC / creation NDC generale effectuees\n\n"), 1u);
    EXPECT_LT(console.rfind("Note de calcul des sections effectuee"), console.find("Fusion des NDC"));
    EXPECT_FALSE(fs::exists(notes / "mur_ERR.txt"));
    EXPECT_FALSE(fs::exists(notes / "mur_ERR.html"));

    // The recall heads the text of every case, the steel note of the T-wall
    // ends it.
    std::vector<fs::path> documents;
    for (const std::string suffix : {"", "_Seisme_Asc", "_Seisme_Dsc"}) {
        documents.push_back(notes / "mur_RAP.txt");
        for (const std::string kind : {"Efforts", "Criteres", "Sections", "Aciers"})
            documents.push_back(notes / ("mur_NDC_" + kind + suffix + ".txt"));
        EXPECT_TRUE(fs::exists(notes / ("mur_NDC_Aciers" + suffix + ".html")));
    }
    // The verdict of each case on a page of its own (this run finds no title
    // page), then the merged documents.
    const std::string general = read_file((d / "mur_NDC.txt").string());
    const std::size_t verdicts_end = general.find("\f\n");
    ASSERT_NE(verdicts_end, std::string::npos);
    const std::string verdicts = general.substr(0, verdicts_end);
    EXPECT_EQ(count_of(verdicts, "Cas statique, "), 1u) << verdicts;
    EXPECT_LT(verdicts.find("Cas statique, "), verdicts.find(latin1<"Séisme ascendant, ">)) << verdicts;
    EXPECT_LT(verdicts.find(latin1<"Séisme ascendant, ">), verdicts.find(latin1<"Séisme descendant, ">)) << verdicts;
    EXPECT_TRUE(general.substr(verdicts_end + 2).starts_with(merged(documents)));
    // Index: the recall and four notes under the static case, four notes
    // under each seismic case, each case's verdict linking its criteria note.
    const std::string index = read_file((d / "mur_NDC.html").string());
    EXPECT_EQ(count_of(index, "<li type='square'>"), 13u);
    EXPECT_EQ(count_of(index, "_Seisme_Asc.html'>"), 5u);
    EXPECT_EQ(count_of(index, "_Seisme_Dsc.html'>"), 5u);
    EXPECT_EQ(count_of(index, "<p><a href='mur_NDC_fichiers/mur_NDC_Criteres"), 3u);
    EXPECT_TRUE(index.ends_with("</html>\n")) << "general note finalised";

    for (const auto& entry : fs::directory_iterator(notes)) {
        if (entry.path().extension() == ".html") {
            EXPECT_TRUE(read_file(entry.path().string()).ends_with("</html>\n")) << entry.path();
        }
    }
    for (const int unit : {run_units::unite_ndc_txt, run_units::unite_ndc_html}) EXPECT_FALSE(units::is_open(unit));
}

TEST_F(SeismicRun, FailureInTheSecondDesignCaseKeepsTheFirstCasesNotes) {
    // ag = 6 m/s2: the soil inertia of the Annex F bearing check, which only
    // the seismic criteria compute, exceeds its bound; no footing width helps,
    // so the stop gives no advice to widen it.
    const seismic_run r = run_seismic("0.6", "6");
    const fs::path& d = r.folder;
    const fs::path notes = d / "mur_NDC_fichiers";
    const std::string& console = r.console;
    const run_outcome outcome = r.outcome;

    EXPECT_EQ(outcome, run_outcome::ended_with_error);
    const std::string line = "ERREUR : Poinconnement non verifiable : (1-mF^k)^k_prime-N<0";
    EXPECT_NE(console.find(" " + line + "\n"), std::string::npos) << console;
    EXPECT_EQ(console.find("Fusion des NDC"), std::string::npos);
    // The static case's notes are complete; the notes of the seismic cases,
    // which could not be written, are gone.
    for (const std::string kind : {"Efforts", "Criteres", "Sections", "Aciers"}) {
        EXPECT_TRUE(read_file((notes / ("mur_NDC_" + kind + ".html")).string()).ends_with("</html>\n")) << kind;
        for (const std::string suffix : {"_Seisme_Asc", "_Seisme_Dsc"}) {
            EXPECT_FALSE(fs::exists(notes / ("mur_NDC_" + kind + suffix + ".txt"))) << kind << suffix;
            EXPECT_FALSE(fs::exists(notes / ("mur_NDC_" + kind + suffix + ".html"))) << kind << suffix;
        }
    }
    // F = ag / (g tan phi'd) of the drained sand, against 1/m = 1/0.96.
    const double deg = 180.0 / std::numbers::pi;
    const double f = 6.0 / (9.81 * std::tan(std::atan(std::tan(32.0 / deg) / 1.25)));
    const double phi_design = std::atan(std::tan(32.0 / deg) / 1.25) * deg;
    // phi past which F < 1/m: tan phi > 1.25 m ag / g, rounded up.
    const double phi_min = std::ceil(std::atan(1.25 * 0.96 * 6.0 / 9.81) * deg * 100.0) / 100.0;
    char figures[320];
    std::snprintf(figures, sizeof figures,
                  "ERREUR : aucune largeur de semelle ne convient : F = ag/(g.tan phi'd) = %.2f >= 1/m = %.2f\n "
                  "ERREUR : SOLS/CARAFONDATION/PHI 32.00\xB0 (phi'd = %.2f\xB0) : F < 1/m avec PHI > %.2f\xB0",
                  f, 1.0 / 0.96, phi_design, phi_min);
    EXPECT_NE(console.find(" " + line + "\n " + figures + "\n"), std::string::npos) << console;
    // The general note holds the error lines only: no title page, no merge.
    EXPECT_EQ(squeezed(read_file((d / "mur_NDC.txt").string())), squeezed(line + "\n" + figures));
    const std::string err = read_file((notes / "mur_ERR.txt").string());
    EXPECT_NE(squeezed(err).find(squeezed(line)), std::string::npos) << err;
    EXPECT_NE(err.find("==> EXECUTION ABANDONNEE"), std::string::npos);
}

// A slope that only the seismic cases refuse is refused from the data, before
// the static case is computed: no note is left, the general note holds the
// error lines only.
TEST_F(SeismicRun, SlopeBeyondTheSeismicLimitStopsTheRunBeforeTheStaticCase) {
    const seismic_run r = run_seismic("1.5");
    const fs::path notes = r.folder / "mur_NDC_fichiers";
    EXPECT_EQ(r.outcome, run_outcome::ended_with_error);
    const std::string line =
        std::string(latin1<"ERREUR : Inclinaison du remblai trop élevée (> Phi - Theta) non valable avec la formule de Mononobe Okabe">);
    EXPECT_NE(r.console.find(" " + line + "\n"), std::string::npos) << r.console;
    EXPECT_EQ(r.console.find("Situation de calcul"), std::string::npos) << r.console;
    for (const auto& entry : fs::directory_iterator(notes))
        EXPECT_FALSE(entry.path().filename().string().starts_with("mur_NDC_")) << entry.path();
    const std::string general = read_file((r.folder / "mur_NDC.txt").string());
    EXPECT_TRUE(squeezed(general).starts_with(squeezed(line))) << general;
}

// A gravity wall asking for its base: the data of the shipped example with
// its first base width BASE (m).
struct optimised_run {
    fs::path folder;
    run_outcome outcome;
    std::string console;
};

// TEXT with the content of its first element TAG replaced by VALUE.
std::string with_element(std::string text, const std::string& tag, const std::string& value) {
    const std::size_t open = text.find("<" + tag + ">");
    const std::size_t close = text.find("</" + tag + ">", open);
    if (open == std::string::npos || close == std::string::npos) return text;
    const std::size_t from = open + tag.size() + 2;
    return text.replace(from, close - from, value);
}

class GravityOptimisation : public DriverTest {
protected:
    static std::string example_data() {
        return read_file(examples + "/mur_poids_optimisation/mur_poids_optimisation.kob");
    }
    // A full run of DATA as NAME.kob in the folder "data".
    optimised_run run_data(const std::string& data, const std::string& name = "mur") {
        const fs::path d = dir.path() / "data";
        fs::create_directories(d / (name + "_NDC_fichiers/svg"));
        write_file((d / (name + ".kob")).string(), data);
        fs::current_path(d);
        testing::internal::CaptureStdout();
        const run_outcome outcome = KOB_AA_EXECUTER(d.string() + "/", name);
        return {d, outcome, latin1_to_utf8(testing::internal::GetCapturedStdout())};
    }
    optimised_run run_optimisation(const std::string& base) {
        return run_data(with_element(example_data(), "BAS", base));
    }
    static std::string recall_of(const fs::path& d) {
        return latin1_to_utf8(read_file((d / "mur_NDC_fichiers/mur_RAP.txt").string()));
    }
};

const std::string banner_title = "                          Lancement Calcul Complet de la Solution\n";

TEST_F(GravityOptimisation, CalculatesRecallsAndDrawsTheWallFound) {
    const optimised_run r = run_optimisation("1.75");
    ASSERT_EQ(r.outcome, run_outcome::ended_without_error) << r.console;
    EXPECT_EQ(count_of(r.console, banner_title), 1u);
    const std::size_t banner = r.console.find(banner_title);
    EXPECT_EQ(count_of(r.console, "Itération n°"), 5u);
    EXPECT_LT(r.console.rfind("Itération n°"), banner);
    // After the banner: one calculation of the one design case, its notes, the merge.
    EXPECT_EQ(count_of(r.console.substr(banner), "Situation de calcul : statique"), 1u);
    EXPECT_EQ(count_of(r.console, "Fusion des NDC / creation NDC generale effectuees\n\n"), 1u);

    // The recall, written again from the start of its files, states the data's
    // wall and the optimised one, and draws the latter.
    const std::string recall = recall_of(r.folder);
    EXPECT_EQ(count_of(recall, "Calcul      : "), 1u);
    EXPECT_NE(recall.find("Épaisseur basse du kob initiale  (m)    :  1.750"), std::string::npos) << recall;
    EXPECT_NE(recall.find("Largeur de la base optimisée      (m) :  2.000"), std::string::npos) << recall;
    EXPECT_NE(recall.find("Largeur du haut du voile optimisé (m) :  1.400"), std::string::npos) << recall;
    EXPECT_NE(recall.find("DESSIN DU KOB OPTIMISÉ"), std::string::npos);
    // The general note merges this recall.
    const std::string general = latin1_to_utf8(read_file((r.folder / "mur_NDC.txt").string()));
    EXPECT_NE(general.find("Largeur de la base optimisée      (m) :  2.000"), std::string::npos);
    EXPECT_FALSE(fs::exists(r.folder / "mur_NDC_fichiers/mur_ERR.txt"));
}

TEST_F(GravityOptimisation, FailedSearchEndsTheRunBeforeAnyCalculation) {
    // A first base wider than the 3 m wall: no trial, the base bound at once,
    // said with the base against that bound.
    const optimised_run r = run_optimisation("3.2");
    EXPECT_EQ(r.outcome, run_outcome::ended_with_error);
    const std::string line = "ERREUR : Problème d'optimisation : Largeur maximale de la base atteinte : aucun essai\n"
                             " ERREUR : KOB/VOILE/EPAISSEUR/BAS 3.20 m > Bmax = H = 3.00 m";
    EXPECT_NE(r.console.find(" " + line + "\n"), std::string::npos) << r.console;
    EXPECT_EQ(r.console.find("Itération n°"), std::string::npos);
    EXPECT_EQ(r.console.find("Lancement Calcul Complet"), std::string::npos);
    EXPECT_EQ(r.console.find("Situation de calcul"), std::string::npos);
    // No note of case 1; the general note holds the error lines only; the
    // recall keeps the data's wall.
    const fs::path notes = r.folder / "mur_NDC_fichiers";
    for (const std::string kind : {"Efforts", "Criteres", "Sections"})
        EXPECT_FALSE(fs::exists(notes / ("mur_NDC_" + kind + ".txt"))) << kind;
    EXPECT_EQ(squeezed(latin1_to_utf8(read_file((r.folder / "mur_NDC.txt").string()))), squeezed(line));
    const std::string recall = recall_of(r.folder);
    EXPECT_NE(recall.find("Épaisseur basse du kob (m)              :  3.200"), std::string::npos) << recall;
    EXPECT_EQ(recall.find("Largeur de la base optimisée"), std::string::npos);
    EXPECT_NE(read_file((notes / "mur_ERR.txt").string()).find("==> EXECUTION ABANDONNEE"), std::string::npos);
}

// The minimal gravity wall on a 0.3 m base overturns in its first ULS
// combination: the error line names it with the eccentricity against B/2,
// inside the error line's 150 characters, and no note of the run is left
// behind; the recall stays.
TEST_F(GravityOptimisation, OverturningWallNamesItsFiguresAndLeavesNoEmptyNote) {
    std::string data = read_file(examples + "/mur_poids_minimal/mur_poids_minimal.kob");
    data = with_element(with_element(data, "HAUT", "0.3"), "BAS", "0.3");
    const optimised_run r = run_data(data);
    EXPECT_EQ(r.outcome, run_outcome::ended_with_error);
    const std::string head = "ERREUR : Problème de stabilité générale du kob ! EC : ELU Gmin (Wmin) : e = ";
    const std::size_t at = r.console.find(" " + head);
    ASSERT_NE(at, std::string::npos) << r.console;
    const std::string line = r.console.substr(at + 1, r.console.find('\n', at) - at - 1);
    const auto characters = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
    EXPECT_LE(characters, 150) << line;
    double e = 0.0;
    char tail[40] = {};
    ASSERT_EQ(std::sscanf(line.c_str() + head.size(), "%lf m > B/2 = %39[^\n]", &e, tail), 2) << line;
    EXPECT_EQ(std::string(tail), "0.15 m");
    EXPECT_GT(e, 0.15);
    const fs::path notes = r.folder / "mur_NDC_fichiers";
    for (const std::string kind : {"Efforts", "Criteres", "Sections", "Aciers"}) {
        EXPECT_FALSE(fs::exists(notes / ("mur_NDC_" + kind + ".txt"))) << kind;
        EXPECT_FALSE(fs::exists(notes / ("mur_NDC_" + kind + ".html"))) << kind;
    }
    EXPECT_FALSE(recall_of(r.folder).empty());
    EXPECT_NE(squeezed(latin1_to_utf8(read_file((notes / "mur_ERR.txt").string()))).find(squeezed(line)),
              std::string::npos);
}

// Gravity walls over a grid of base geometries: every one the data checks
// accept runs to its notes; every other one stops at the data check with a
// data code (1005xxx), before any design case is calculated.
TEST_F(GravityOptimisation, EveryBaseTheDataChecksAcceptRunsToItsNotes) {
    const std::string minimal = read_file(examples + "/mur_poids_minimal/mur_poids_minimal.kob");
    int accepted = 0, refused = 0, run = 0;
    for (const double base : {1.2, 2.0})
        for (const double depth : {0.0, 0.1, 0.3})
            for (const double abscissa : {0.4, 1.0})
                for (const double rear : {-0.3, -0.1, 0.0, 0.15})
                    for (const double batter : {0.0, 15.0}) {
                        if (depth == 0.0 && abscissa != 0.4) continue;
                        std::string data = with_element(minimal, "BAS", std::to_string(base));
                        data = with_element(data, "DENIVELEARRIERE", std::to_string(rear));
                        data = with_element(data, "FRUITAVANT", std::to_string(batter));
                        if (depth > 0.0) {
                            const std::string point = "<POINTINTERMEDIAIRE><HAUTEUR>" + std::to_string(depth) +
                                                      "</HAUTEUR><LARGEUR>" + std::to_string(abscissa) +
                                                      "</LARGEUR></POINTINTERMEDIAIRE>";
                            data.insert(data.find("</KOB>"), point);
                        }
                        const std::string name = "mur" + std::to_string(++run);
                        const optimised_run r = run_data(data, name);
                        const std::string geometry = "B " + std::to_string(base) + " h " + std::to_string(depth) +
                                                     " a " + std::to_string(abscissa) + " d " +
                                                     std::to_string(rear) + " batter " + std::to_string(batter);
                        const fs::path notes = r.folder / (name + "_NDC_fichiers");
                        if (r.outcome == run_outcome::ended_without_error) {
                            ++accepted;
                            for (const std::string kind : {"Efforts", "Criteres", "Sections"})
                                EXPECT_GT(fs::file_size(notes / (name + "_NDC_" + kind + ".txt")), 0u) << geometry;
                            continue;
                        }
                        ++refused;
                        int code = 0;
                        const std::string err = read_file((notes / (name + "_ERR.txt")).string());
                        for (int c = 1005010; c <= 1005430 && code == 0; c += 10)
                            if (squeezed(err).find(squeezed(KOB_00_ERR_CH_MESSAGE(c))) != std::string::npos) code = c;
                        EXPECT_NE(code, 0) << geometry << "\n" << latin1_to_utf8(err);
                        EXPECT_EQ(r.console.find("Situation de calcul"), std::string::npos) << geometry;
                    }
    EXPECT_GT(accepted, 20);
    EXPECT_GT(refused, 10);
}

// A minimal gravity wall without its ground levels: the upstream ground
// stands at the base, against no back; the data check says so.
TEST_F(GravityOptimisation, WallWithoutBackfillIsRefusedByTheDataCheck) {
    std::string data = read_file(examples + "/mur_poids_minimal/mur_poids_minimal.kob");
    const std::size_t from = data.find("<COTETERRE>");
    data.erase(from, data.find("</COTETERRE>") + std::string("</COTETERRE>").size() - from);
    const optimised_run r = run_data(data);
    EXPECT_EQ(r.outcome, run_outcome::ended_with_error);
    // Named as missing, not as a bound failing on levels of 0.
    const std::string line = "ERREUR : section manquante : SOLS/COTETERRE";
    EXPECT_NE(r.console.find(" " + line + "\n"), std::string::npos) << r.console;
    EXPECT_EQ(r.console.find("Situation de calcul"), std::string::npos);
    EXPECT_FALSE(fs::exists(r.folder / "mur_NDC_fichiers/mur_NDC_Efforts.txt"));
}

TEST_F(GravityOptimisation, SeismicCasesAreCalculatedWithTheDimensionsOfTheStaticCase) {
    // A light earthquake on a stronger soil, which a wider base carries.
    std::string data = with_element(example_data(), "CONTRAINTERUPTURE", "800.0");
    const std::size_t end = data.find("</affaire>");
    ASSERT_NE(end, std::string::npos);
    data.insert(end,
                "  <SEISME>\n    <SEISME>true</SEISME>\n"
                "    <COEFFICIENTSISMIQUEHORIZONTAL>0.03</COEFFICIENTSISMIQUEHORIZONTAL>\n"
                "    <COEFFICIENTSISMIQUEVERTICAL>0.015</COEFFICIENTSISMIQUEVERTICAL>\n"
                "    <ACCELERATIONCALCUL>1.5</ACCELERATIONCALCUL>\n    <PARAMETRESOL>1.2</PARAMETRESOL>\n"
                "    <N_MAX>900.0</N_MAX>\n    <ANNEXE_F>false</ANNEXE_F>\n  </SEISME>\n");
    const optimised_run r = run_data(data);
    ASSERT_EQ(r.outcome, run_outcome::ended_without_error) << r.console;
    EXPECT_EQ(count_of(r.console, banner_title), 1u);
    const std::string after = r.console.substr(r.console.find(banner_title));
    EXPECT_EQ(after.find("Itération n°"), std::string::npos) << "one search, at the static case";
    EXPECT_EQ(count_of(r.console, "Fusion des NDC / creation NDC generale effectuees\n\n"), 1u);
    const std::string recall = recall_of(r.folder);
    EXPECT_EQ(count_of(recall, "Calcul      : "), 1u);
    const std::string base_line = "Largeur de la base optimisée      (m) :  ";
    const std::string top_line = "Largeur du haut du voile optimisé (m) :  ";
    const std::size_t b = recall.find(base_line), e = recall.find(top_line);
    ASSERT_TRUE(b != std::string::npos && e != std::string::npos) << recall;
    const std::string base = recall.substr(b + base_line.size(), 5);
    const std::string top = recall.substr(e + top_line.size(), 5);

    // The ordinary calculation of the wall found gives the same notes for
    // every case.
    const optimised_run plain = run_data(
        with_element(with_element(with_element(data, "OPTIMISATION", "AUCUNE"), "BAS", base), "HAUT", top), "plain");
    ASSERT_EQ(plain.outcome, run_outcome::ended_without_error) << plain.console;
    for (const std::string suffix : {"", "_Seisme_Asc", "_Seisme_Dsc"}) {
        for (const std::string kind : {"Efforts", "Criteres", "Sections"}) {
            const std::string note = "_NDC_" + kind + suffix + ".txt";
            const std::string optimised = read_file((r.folder / ("mur_NDC_fichiers/mur" + note)).string());
            EXPECT_FALSE(optimised.empty()) << note;
            EXPECT_EQ(optimised, read_file((plain.folder / ("plain_NDC_fichiers/plain" + note)).string())) << note;
        }
    }
}

// An English run of a seismic T-wall and of a gravity wall in tonnes: every
// text the run hands to the translation (console, recall, every note, the
// general note) is a key of the table, and no document keeps a misspelt or
// half-French label.
TEST_F(DriverTest, EnglishRunTranslatesEveryWrittenText) {
    for (const std::string example : {"mur_te_sismique", "mur_poids_francais"}) {
        SCOPED_TRACE(example);
        reset();
        const fs::path d = data_folder(example, "mur", example);
        fs::create_directories(d / "mur_NDC_fichiers/svg");
        fs::current_path(d);
        set_glb_code_langue(code_langue::english);
        std::vector<std::string> untranslated;
        attach_untranslated_log(&untranslated);
        testing::internal::CaptureStdout();
        const run_outcome outcome = KOB_AA_EXECUTER(d.string() + "/", "mur");
        const std::string console = testing::internal::GetCapturedStdout();
        attach_untranslated_log(nullptr);
        ASSERT_EQ(outcome, run_outcome::ended_without_error) << console;
        std::vector<std::string> shown;
        for (const std::string& text : untranslated) shown.push_back(latin1_to_utf8(text));
        EXPECT_EQ(shown, std::vector<std::string>{});
        std::string documents = console;
        for (const auto& entry : fs::recursive_directory_iterator(d))
            if (entry.path().extension() == ".txt" || entry.path().extension() == ".html")
                documents += read_file(entry.path().string());
        EXPECT_NE(documents.find("Horizontal Force"), std::string::npos);
        for (const char* wrong : {"occured", "dowstream", "Flexure", "Up/Sup", "Dow/Inf", "As up/", "As dow/",
                                  "Calcul      :", "upstream of sup", " Sup |", " Inf |", "Lplot (kN.m)"})
            EXPECT_EQ(documents.find(wrong), std::string::npos) << wrong;
    }
}

// The general note's title passes through the translation.
struct title_case {
    const char* name;
    int langue;
    std::string_view title;
};
std::string title_case_name(const testing::TestParamInfo<title_case>& info) { return info.param.name; }
void PrintTo(const title_case& c, std::ostream* os) { *os << c.name; }

class GeneralNoteTitle : public DriverTest, public testing::WithParamInterface<title_case> {};

TEST_P(GeneralNoteTitle, FollowsTheLanguage) {
    const title_case& c = GetParam();
    const fs::path d = data_folder("data", "mur", "mur_te");
    fs::create_directories(d / "mur_NDC_fichiers/svg");
    fs::current_path(d);
    set_glb_code_langue(c.langue);
    testing::internal::CaptureStdout();
    EXPECT_EQ(KOB_AA_EXECUTER(d.string() + "/", "mur"), run_outcome::ended_without_error);
    testing::internal::GetCapturedStdout();
    std::string title(c.title);
    UTL_03_CARACTERE_INTERDIT_HTML(title);
    EXPECT_NE(read_file((d / "mur_NDC.html").string()).find("<title>" + title + "</title>"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Languages, GeneralNoteTitle,
                         testing::Values(title_case{"French", code_langue::french, latin1<"Note de calcul générale">},
                                         title_case{"English", code_langue::english, "General design calculation"}),
                         title_case_name);

// One file of a run that cannot be opened (a folder has its name): the run
// stops with the code's line naming the file, in the log, the console and the
// error files when these are open.
struct opening_case {
    const char* name;
    const char* file;  // relative to the data folder; "N" stands for the notes folder
    const char* message;
};

std::string case_name(const testing::TestParamInfo<opening_case>& info) { return info.param.name; }
void PrintTo(const opening_case& c, std::ostream* os) { *os << c.name; }

class FailedOpening : public DriverTest, public testing::WithParamInterface<opening_case> {};

TEST_P(FailedOpening, EndsTheRunWithItsLine) {
    const opening_case& c = GetParam();
    const fs::path d = data_folder("data", "mur", "mur_te_sismique");
    const fs::path notes = d / "mur_NDC_fichiers";
    fs::create_directories(notes / "svg");
    std::string file = c.file;
    if (file.starts_with("N/")) file = "mur_NDC_fichiers/" + file.substr(2);
    const fs::path blocked = d / file;
    fs::create_directory(blocked);
    fs::current_path(d);
    ASSERT_TRUE(units::open_write(run_units::unite_log, (d / "mur.LOG").string()));

    testing::internal::CaptureStdout();
    const run_outcome outcome = KOB_AA_EXECUTER(d.string() + "/", "mur", 0);
    const std::string console = testing::internal::GetCapturedStdout();
    units::close(run_units::unite_log);

    EXPECT_EQ(outcome, run_outcome::ended_with_error);
    // The error line is whole, the folder's full path and the system's reason included.
    const std::string line(std::string("ERREUR : ") + c.message + " " + blocked.string() + " (Is a directory)");
    EXPECT_NE(console.find(" " + line + "\n"), std::string::npos) << console;
    EXPECT_NE(read_file((d / "mur.LOG").string()).find(line), std::string::npos);
    const std::string err_txt = read_file((notes / "mur_ERR.txt").string());
    if (std::string(c.name) != "ErrorText") {
        EXPECT_NE(squeezed(err_txt).find(squeezed(line)), std::string::npos) << err_txt;
        EXPECT_NE(err_txt.find("==> EXECUTION ABANDONNEE"), std::string::npos);
    } else {
        // No error file was opened: none is pointed to.
        EXPECT_EQ(console.find("xxx_ERR.html"), std::string::npos) << console;
        EXPECT_FALSE(fs::exists(notes / "mur_ERR.html"));
    }
    // Nothing of the line reaches a document that stays open: every unit of
    // the run is closed at its end.
    using namespace run_units;
    for (const int unit : {unite_err_txt, unite_err_html, unite_ndc_txt, unite_ndc_html, unite_rap_txt, unite_rap_html})
        EXPECT_FALSE(units::is_open(unit)) << unit;
    for (int cas = 1; cas <= nombre_cas_max; ++cas) {
        for (int kind = 0; kind < nombre_notes; ++kind) {
            EXPECT_FALSE(units::is_open(note_unit(cas, kind, false)));
            EXPECT_FALSE(units::is_open(note_unit(cas, kind, true)));
        }
    }
}

// The catalogue has no message for the openings of the seismic notes.
INSTANTIATE_TEST_SUITE_P(
    EveryKindOfRunFile, FailedOpening,
    testing::Values(
        opening_case{"ErrorText", "N/mur_ERR.txt", "Impossible d'ouvrir le fichier de rappel des erreurs .txt :"},
        opening_case{"ErrorHtml", "N/mur_ERR.html", "Impossible d'ouvrir le fichier de rappel des erreurs .html :"},
        opening_case{"GeneralNoteText", "mur_NDC.txt", "Impossible d'ouvrir le fichier de note de calculs .txt :"},
        opening_case{"GeneralNoteHtml", "mur_NDC.html", "Impossible d'ouvrir le fichier de note de calculs .html :"},
        opening_case{"ForcesNoteText", "N/mur_NDC_Efforts.txt",
                     "Impossible d'ouvrir le fichier de note de calculs des efforts .txt :"},
        opening_case{"SteelNoteHtml", "N/mur_NDC_Aciers.html",
                     "Impossible d'ouvrir le fichier de note de calculs des aciers .html :"},
        opening_case{"RecallText", "N/mur_RAP.txt", "Impossible d'ouvrir le fichier de rappel des donnees .txt :"},
        opening_case{"RecallHtml", "N/mur_RAP.html", "Impossible d'ouvrir le fichier de rappel des donnees .html :"},
        opening_case{"SeismicAscendingNote", "N/mur_NDC_Criteres_Seisme_Asc.txt", "ERR_NON_CONNUE"},
        opening_case{"SeismicDescendingNote", "N/mur_NDC_Aciers_Seisme_Dsc.html", "ERR_NON_CONNUE"}),
    case_name);

}  // namespace
}  // namespace kob::test_support
