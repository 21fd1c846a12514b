// Refusals that the data alone decide stop the run before any design case or
// optimisation trial is computed: no case banner on the console, no note in
// the notes folder, and the lines name the backfill segment, the limit and
// how it is made, or the element's path. The figures are recomputed here from the closed forms
// (phi'd = atan(tan phi / 1.25), theta = atan(kh / (1 -+ kv) x r)); every row
// runs in kN and in tonnes and must print the same lines.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "refused_runs.h"

namespace kob::test_support {
namespace {

namespace fs = std::filesystem;

std::string angle(double value) { return f2(value) + "°"; }

// mur_te_sismique: phik 32, kh 0.12, kv 0.06, water at 2.5 m in an impervious
// backfill of gamma' 11 under gamma_w 10; its first segment rises over 3 m.
const std::vector<edit> seismic_slope{{"GEOMETRIEREMBLAIAMONT", "HAUTEUR", "1.5"}};
std::vector<std::string> seismic_slope_lines(const std::string& catalogue, const std::string& rising) {
    // Ascending case: 1 - kv; under water theta takes (gamma' + gamma_w) / gamma'.
    const double ratio = (11.0 + 10.0) / 11.0;
    const double theta = std::atan(ratio * 0.12 / (1.0 - 0.06)) * deg;
    const double beta = std::atan(1.5 / 3.0) * deg;
    return {catalogue, rising + " 1 : beta = " + angle(beta) + " > phi'd - theta = " + angle(phi_d(32) - theta),
            "phi'd = atan(tan 32.00°/1.25) = " + angle(phi_d(32)) + ", theta = atan(kh/(1-kv) x r) = " + angle(theta),
            "kh = 0.12, kv = 0.06, r = (gamma'+gamma_w)/gamma' = " + f2(ratio)};
}

// mur_poids_optimisation (phi 30, level 10 m backfill) searching its batter,
// its backfill made of a level 2 m and a second segment rising HEIGHT over
// 8 m, and the earthquake of mur_te_sismique without water.
std::vector<edit> gravity_fruit_search(const std::string& height) {
    return {{"ACCUEIL", "OPTIMISATION", "FRUIT"},
    {"", "",
     "<LONGUEUR>2.0</LONGUEUR><HAUTEUR>0.0</HAUTEUR></SEGMENTREMBLAI>"
     "<SEGMENTREMBLAI><LONGUEUR>8.0</LONGUEUR><HAUTEUR>" + height + "</HAUTEUR>",
     "<LONGUEUR>10.0</LONGUEUR>\n        <HAUTEUR>0.0</HAUTEUR>"},
    {"", "",
     "<SEISME><SEISME>true</SEISME><COEFFICIENTSISMIQUEHORIZONTAL>0.12</COEFFICIENTSISMIQUEHORIZONTAL>"
     "<COEFFICIENTSISMIQUEVERTICAL>0.06</COEFFICIENTSISMIQUEVERTICAL><ACCELERATIONCALCUL>1.962"
     "</ACCELERATIONCALCUL><PARAMETRESOL>1.2</PARAMETRESOL></SEISME></affaire>",
     "</affaire>"}};
}

// mur_te_eurocodes: upstream ground at 5.6 m, its backfill rising 1.5 m then
// level over 2 m and 10 m; upstream water at 2.5 m.
const std::vector<edit> water_over_segment_end{
    {"", "", "<LONGUEUR>10.0</LONGUEUR><HAUTEUR>-5.0</HAUTEUR>", "<LONGUEUR>10.0</LONGUEUR>\n        <HAUTEUR>0.0</HAUTEUR>"}};
const std::vector<edit> water_at_level_ground{{"GEOMETRIEREMBLAIAMONT", "HAUTEUR", "0.0"}, {"COTEEAU", "AMONT", "5.6"}};
// The wall model refuses an upstream water level at or above the end of a
// backfill segment: the first such end, as the levels add up from the ground.
std::vector<std::string> water_lines(bool english, double water, const std::vector<double>& rises) {
    double y = 5.6;
    int g = 0;
    for (double h : rises) {
        ++g;
        y += h;
        if (water >= y) break;
    }
    const std::string n = std::to_string(g);
    if (english)
        return {"The upstream water table intersects the upstream backfill surface",
                "upstream water level " + f2(water) + " m >= " + f2(y) + " m, end of backfill segment " + n,
                "lower the upstream water below " + f2(y) + " m or raise the end of segment " + n + " above " +
                    f2(water) + " m"};
    return {"La nappe hydrostatique amont est secante avec la surface du remblai amont",
            "cote de l'eau amont " + f2(water) + " m >= " + f2(y) + " m, fin du segment de remblai " + n,
            "abaisser l'eau amont sous " + f2(y) + " m ou relever la fin du segment " + n + " au-dessus de " +
                f2(water) + " m"};
}

const std::string mononobe =
    "Inclinaison du remblai trop elevee (> Phi - Theta) non valable avec la formule de Mononobe Okabe";
const std::string tau_missing = "Sol frottant mais Tau_cy_u non défini pour le seisme";

const refusal_case cases[] = {
    {"seismic slope of a T-wall", "mur_te_sismique", seismic_slope,
     [] { return seismic_slope_lines(mononobe, "Séisme ascendant, segment de remblai"); }},
    {"seismic slope of a T-wall, English", "mur_te_sismique", seismic_slope,
     [] {
         return seismic_slope_lines(
             "Backfill inclination too high (> Phi - Theta), not valid with the Mononobe Okabe formula",
             "Rising earthquake, backfill segment");
     },
     code_langue::english},
    {"seismic slope of a gravity wall before its batter search", "mur_poids_optimisation", gravity_fruit_search("2.9"),
     [] {
         const double theta = std::atan(0.12 / (1.0 - 0.06)) * deg;
         return std::vector<std::string>{
             mononobe,
             "Séisme ascendant, segment de remblai 2 : beta = " + angle(std::atan(2.9 / 8.0) * deg) +
                 " > phi'd - theta = " + angle(phi_d(30) - theta),
             "phi'd = atan(tan 30.00°/1.25) = " + angle(phi_d(30)) + ", theta = atan(kh/(1-kv)) = " + angle(theta),
             "kh = 0.12, kv = 0.06"};
     }},
    // Steeper than phi itself: the static case refuses it first.
    {"static slope above phi", "mur_poids_optimisation",
     gravity_fruit_search("5.0"),
     [] {
         return std::vector<std::string>{
             "Pente d'un segment de remblai superieure a Phi : la reduire au plus a l'angle de frottement interne du "
             "remblai",
             "segment de remblai 2 : beta = " + angle(std::atan(5.0 / 8.0) * deg) + " > phi = 30.00°"};
     }},
    // A last segment going down without end, steeper than phi'd.
    {"descending last segment beyond phi'd", "mur_poids_optimisation",
     gravity_fruit_search("-4.0"),
     [] {
         return std::vector<std::string>{"inclinaison incorrecte du dernier segment de remblai ( > Phi)",
                                         "Séisme ascendant, segment de remblai 2 : |beta| = " +
                                             angle(std::atan(4.0 / 8.0) * deg) + " > phi'd = " + angle(phi_d(30)),
                                         "phi'd = atan(tan 30.00°/1.25) = " + angle(phi_d(30))};
     }},
    {"no tau_cy,u under the water table", "mur_te_sismique", {{"", "TAU_CYCLIQUE_NON_DRAINEE", "0.0"}},
     [] {
         return std::vector<std::string>{tau_missing,
                                         "TAU_CYCLIQUE_NON_DRAINEE = 0.00 : fondation sous la nappe en cas sismique "
                                         ": glissement vérifié non drainé"};
     }},
    {"no tau_cy,u under the water table, English", "mur_te_sismique",
     {{"", "", "", "<TAU_CYCLIQUE_NON_DRAINEE>60.0</TAU_CYCLIQUE_NON_DRAINEE>"}},
     [] {
         return std::vector<std::string>{
             "Frictional soil but Tau_cy_u not defined for the earthquake",
             "TAU_CYCLIQUE_NON_DRAINEE = 0.00 : footing in the water table in a seismic case : sliding checked "
             "undrained"};
     },
     code_langue::english},
    // An undrained situation: the seismic bearing capacity needs it too.
    {"no tau_cy,u in an undrained situation", "mur_te_sismique",
     {{"", "TAU_CYCLIQUE_NON_DRAINEE", "0.0"}, {"ACCUEIL", "SITUATIONCALCUL", "SOL_NON_DRAINE"},
      {"", "COHESION_NON_DRAINEE", "50.0"}},
     [] {
         // Short enough to share the catalogue text's line.
         return std::vector<std::string>{tau_missing + " : TAU_CYCLIQUE_NON_DRAINEE = 0.00 : sol de fondation non drainé"};
     }},
    {"upstream water above the end of a descending segment", "mur_te_eurocodes", water_over_segment_end,
     [] { return water_lines(false, 2.5, {1.5, 0.0, -5.0}); }},
    {"upstream water above the end of a descending segment, English", "mur_te_eurocodes", water_over_segment_end,
     [] { return water_lines(true, 2.5, {1.5, 0.0, -5.0}); }, code_langue::english},
    // Water at the level of a level backfill: the model's bound, inclusive.
    {"upstream water at the level of a level backfill", "mur_te_eurocodes", water_at_level_ground,
     [] { return water_lines(false, 5.6, {0.0, 0.0, 0.0}); }},
    // A loading without its surcharges is named by its path.
    {"loading without surcharge", "mur_te_eurocodes",
     {{"", "", "<REMBLAIAMONT><NUMERO>3</NUMERO></REMBLAIAMONT><REMBLAIAVAL>", "<REMBLAIAVAL>"}},
     [] { return std::vector<std::string>{"Aucune charge pour un chargement : CHARGEMENTS/REMBLAIAMONT[3]/SURCHARGE"}; }},
    {"loading without surcharge, English", "mur_te_eurocodes",
     {{"", "", "<REMBLAIAMONT><NUMERO>3</NUMERO></REMBLAIAMONT><REMBLAIAVAL>", "<REMBLAIAVAL>"}},
     [] { return std::vector<std::string>{"No load for a loading : CHARGEMENTS/REMBLAIAMONT[3]/SURCHARGE"}; },
     code_langue::english},
};

class DataRefusals : public driver_run<::testing::TestWithParam<refusal_case>> {
protected:
    temp_dir dir;
};

TEST_P(DataRefusals, StopTheRunBeforeAnyCaseWithTheirFigures) {
    const refusal_case& c = GetParam();
    run_refused_in_both_units(dir.path(), c, [&](const refused_run& r) {
        // Neither a design case nor a trial started: each opens on its banner.
        EXPECT_EQ(r.console.find(c.langue == code_langue::english ? "Calculation situation" : "Situation de calcul"),
                  std::string::npos)
            << r.console;
        const fs::path notes = r.folder / "mur_NDC_fichiers";
        for (const auto& entry : fs::directory_iterator(notes))
            EXPECT_FALSE(entry.path().filename().string().starts_with("mur_NDC_")) << entry.path();
        const std::string err = latin1_to_utf8(read_file((notes / "mur_ERR.txt").string()));
        for (const std::string& line : c.lines()) {
            EXPECT_LE(r.debut.size() + line.size(), 128u) << line;
            EXPECT_NE(("\n" + err).find("\n" + r.debut + line + "\n"), std::string::npos) << line << "\n" << err;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Data, DataRefusals, ::testing::ValuesIn(cases), refusal_test_name);

}  // namespace
}  // namespace kob::test_support
