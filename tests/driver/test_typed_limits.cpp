// Values typed equal to a limit the program computes from other data (the
// stem head HAUTEUR + SOUSVOILE, the backfill's length, a ratio of a width):
// a closed limit accepts them whatever the rounding of the sum, and the run
// reaches its notes; an open one refuses them; 1 mm past the limit is
// refused with its message. Every row runs in kN and in tonnes.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "driver_state.h"
#include "example_edits.h"
#include "kob_00_err_erreurs.h"
#include "kob_aa_principal.h"
#include "kob_executer.h"
#include "test_files.h"
#include "text.h"
#include "unit_systems.h"

namespace kob::test_support {
namespace {

namespace fs = std::filesystem;

const std::string examples = KOB_EXAMPLES_DIR;

struct limit_case {
    std::string name;
    std::string example;
    std::vector<edit> edits;
    int expected;  // 0: runs to its notes
};

// mur_te on a 2.34 m stem over a 0.3 m footing: the stem head, 0.3 + 2.34,
// rounds to 2.6399999999999997.
const std::vector<edit> low_stem{{"VOILE", "HAUTEUR", "2.34"},
                                 {"", "SOUSVOILE", "0.3"},
                                 {"", "AVANTPATIN", "0.3"},
                                 {"", "ARRIERETALON", "0.3"},
                                 {"COTETERRE", "AVAL", "0.5"},
                                 {"", "", "<ORDONNEE>1.0</ORDONNEE>", "<ORDONNEE>1.5</ORDONNEE>"},
                                 {"", "", "<ORDONNEE>2.0</ORDONNEE>", "<ORDONNEE>3.0</ORDONNEE>"}};

std::vector<edit> with(std::vector<edit> base, const std::vector<edit>& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

// The backfill of mur_te broken in two segments, 2.36 + 10.6 =
// 12.959999999999999, under a surcharge ending at END.
std::vector<edit> broken_backfill(const std::string& end) {
    return with(low_stem, {{"COTETERRE", "AMONT", "2.64"},
                           {"", "",
                            "<SEGMENTREMBLAI><LONGUEUR>2.36</LONGUEUR><HAUTEUR>0.5</HAUTEUR></SEGMENTREMBLAI>"
                            "<SEGMENTREMBLAI><LONGUEUR>10.6</LONGUEUR><HAUTEUR>0.0</HAUTEUR></SEGMENTREMBLAI>",
                            "<SEGMENTREMBLAI>\n        <LONGUEUR>10.0</LONGUEUR>\n        <HAUTEUR>0.0</HAUTEUR>\n"
                            "      </SEGMENTREMBLAI>"},
                           {"SURCHARGE", "ABSCISSEFIN", end}});
}

// mur_poids_francais, base B = 2.0 (3.0 where said), with its intermediate
// point at (A, -H) and the rear D below it.
std::vector<edit> gravity_point(const std::string& a, const std::string& h, const std::string& d) {
    return {{"POINTINTERMEDIAIRE", "LARGEUR", a}, {"POINTINTERMEDIAIRE", "HAUTEUR", h}, {"VOILE", "DENIVELEARRIERE", d}};
}
const edit no_point{"", "", "",
                    "<POINTINTERMEDIAIRE>\n      <HAUTEUR>0.2</HAUTEUR>\n      <LARGEUR>1.0</LARGEUR>\n"
                    "    </POINTINTERMEDIAIRE>"};

// mur_te_semelle_beche calculated as given: footing 0.8 + 0.35 + 1.2, so the
// key's limit 0.15 x 2.35 rounds to 0.3524999999999999.
std::vector<edit> key(const std::string& height) {
    return {{"ACCUEIL", "OPTIMISATION", "AUCUNE"}, {"BECHE", "HAUTEUR", height}};
}

const limit_case cases[] = {
    {"upstream ground at the stem head", "mur_te", with(low_stem, {{"COTETERRE", "AMONT", "2.64"}}), 0},
    {"upstream ground 1e-7 above the stem head", "mur_te", with(low_stem, {{"COTETERRE", "AMONT", "2.6400001"}}), 0},
    {"upstream ground 1 mm above the stem head", "mur_te", with(low_stem, {{"COTETERRE", "AMONT", "2.641"}}),
     1006070},
    {"downstream water at its ground, upstream ground 1e-7 above the head", "mur_te",
     with(low_stem, {{"COTETERRE", "AMONT", "2.6400001"},
                     {"", "", "</COTETERRE><COTEEAU><AVAL>0.5</AVAL></COTEEAU>", "</COTETERRE>"}}),
     0},
    {"surcharge ending at the backfill's end", "mur_te", broken_backfill("12.96"), 0},
    {"surcharge ending 1 mm past the backfill's end", "mur_te", broken_backfill("12.961"), 1009130},
    // 2.2 + 0.6 rounds to 2.8000000000000003: the open limit still refuses 2.8.
    {"section level at the stem head", "mur_te",
     {{"VOILE", "HAUTEUR", "2.2"}, {"", "SOUSVOILE", "0.6"}, {"COTETERRE", "AMONT", "2.8"},
      {"", "", "<ORDONNEE>2.8</ORDONNEE>", "<ORDONNEE>3.0</ORDONNEE>"}},
     1005330},
    {"section level 1 mm below the stem head", "mur_te",
     {{"VOILE", "HAUTEUR", "2.2"}, {"", "SOUSVOILE", "0.6"}, {"COTETERRE", "AMONT", "2.8"},
      {"", "", "<ORDONNEE>2.799</ORDONNEE>", "<ORDONNEE>3.0</ORDONNEE>"}},
     0},
    {"key height at 0.15 x footing", "mur_te_semelle_beche", key("0.3525"), 1005280},
    {"key height 1 mm below 0.15 x footing", "mur_te_semelle_beche", key("0.3515"), 0},
    {"point at 0.9 B", "mur_poids_francais", gravity_point("1.8", "0.54", "-0.06"), 0},
    {"point 1 mm past 0.9 B", "mur_poids_francais", gravity_point("1.801", "0.54", "-0.06"), 1005400},
    {"point at 0.1 B", "mur_poids_francais",
     with(gravity_point("0.3", "0.09", "-0.8"), {{"EPAISSEUR", "BAS", "3.0"}}), 0},
    {"point 1 mm short of 0.1 B", "mur_poids_francais",
     with(gravity_point("0.299", "0.08", "-0.8"), {{"EPAISSEUR", "BAS", "3.0"}}), 1005390},
    {"point depth 1e-7 past 0.3 a", "mur_poids_francais", gravity_point("1.0", "0.3000001", "-0.3"), 0},
    {"point depth 1 mm past 0.3 a", "mur_poids_francais", gravity_point("1.0", "0.301", "-0.3"), 1005380},
    {"rear 1e-7 below -0.3 B", "mur_poids_francais", {no_point, {"VOILE", "DENIVELEARRIERE", "-0.6000001"}}, 0},
    {"rear 1 mm below -0.3 B", "mur_poids_francais", {no_point, {"VOILE", "DENIVELEARRIERE", "-0.601"}}, 1005350},
    // The French bearing factors divide the failure pressure.
    {"vertical SLS bearing factor 0", "mur_poids_francais", {{"", "GAMMAPOINCONNEMENTVELSCARA", "0"}}, 1014030},
    {"inclined SLS bearing factor 0", "mur_poids_francais", {{"", "GAMMAPOINCONNEMENTHELSCARA", "0"}}, 1014050},
    {"vertical ULS bearing factor 0", "mur_poids_francais", {{"", "GAMMAPOINCONNEMENTVELUFOND", "0"}}, 1014110},
    {"inclined ULS bearing factor 0", "mur_poids_francais", {{"", "GAMMAPOINCONNEMENTHELUFOND", "0"}}, 1014130},
};

class TypedLimits : public driver_run<::testing::TestWithParam<limit_case>> {
protected:
    temp_dir dir;
};

TEST_P(TypedLimits, RunsToItsNotesOrIsRefusedWithItsMessage) {
    const limit_case& c = GetParam();
    const std::string kn = edited(read_file(examples + "/" + c.example + "/" + c.example + ".kob"), c.edits);
    for (const std::string& data : {kn, other_units(kn)}) {
        const std::string units = data == kn ? "kN" : "tonnes";
        SCOPED_TRACE(units);
        reset_driver_state();
        const fs::path d = dir.path() / units;
        fs::create_directories(d / "mur_NDC_fichiers/svg");
        write_file((d / "mur.kob").string(), data);
        fs::current_path(d);
        testing::internal::CaptureStdout();
        const run_outcome outcome = KOB_AA_EXECUTER(d.string() + "/", "mur");
        const std::string console = testing::internal::GetCapturedStdout();
        const fs::path notes = d / "mur_NDC_fichiers";
        if (c.expected == 0) {
            EXPECT_EQ(outcome, run_outcome::ended_without_error) << latin1_to_utf8(console);
            for (const std::string kind : {"Efforts", "Criteres", "Sections"}) {
                const fs::path note = notes / ("mur_NDC_" + kind + ".txt");
                EXPECT_TRUE(fs::exists(note) && fs::file_size(note) > 0) << kind;
            }
        } else {
            EXPECT_EQ(outcome, run_outcome::ended_with_error);
            const std::string err = read_file((notes / "mur_ERR.txt").string());
            EXPECT_NE(squeezed(err).find(squeezed(KOB_00_ERR_CH_MESSAGE(c.expected))), std::string::npos)
                << latin1_to_utf8(err);
        }
        fs::current_path(dir.path());
    }
}

std::string row_name(const ::testing::TestParamInfo<limit_case>& info) {
    std::string name;
    for (const char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, TypedLimits, ::testing::ValuesIn(cases), row_name);

}  // namespace
}  // namespace kob::test_support
