// The refusals the data alone decide are told together, in one run, the
// recall-only run alike, each with its way; each way, typed as its line
// names it, leads past its own refusal (and those it cures too, a heel for
// every check of the heel) without meeting another one the reading makes,
// and with every way taken the recall-only run ends without error. The walls
// run in kN and in tonnes; one in English.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "refused_runs.h"
#include "way_out_walls.h"

namespace kob::test_support {
namespace {

namespace fs = std::filesystem;

// The figure printed right after PREFIX (up to the next blank), searched
// from the line that opens with FROM; empty when either is not printed.
std::string figure_after(const std::string& console, const std::string& prefix, const std::string& from = "") {
    const std::size_t start = console.find(from);
    if (start == std::string::npos) return {};
    const std::size_t at = console.find(prefix, start);
    if (at == std::string::npos) return {};
    const std::size_t begin = at + prefix.size();
    return console.substr(begin, console.find_first_of(" \n", begin) - begin);
}

// The error lines of the text error file, in their order, without the
// "ERREUR : " that opens them.
std::vector<std::string> error_lines(const fs::path& folder) {
    const std::string err = latin1_to_utf8(read_file((folder / "mur_NDC_fichiers" / "mur_ERR.txt").string()));
    std::vector<std::string> out;
    for (std::size_t at = 0; at < err.size();) {
        const std::size_t end = std::min(err.find('\n', at), err.size());
        // A line too long for the page wraps after its catalogue text, indented.
        std::string line = err.substr(at, end - at);
        line.erase(0, line.find_first_not_of(' '));
        for (const std::string debut : {"ERREUR : ", "ERROR : "})
            if (line.starts_with(debut)) out.push_back(line.substr(debut.size()));
        at = end + 1;
    }
    return out;
}

// The recall-only run of DATA in FOLDER: its outcome and its console.
folder_run recall_only_in(const fs::path& folder, const std::string& data) {
    fs::create_directories(folder / "mur_NDC_fichiers/svg");
    write_file((folder / "mur.kob").string(), data);
    fs::current_path(folder);
    testing::internal::CaptureStdout();
    const run_outcome outcome = KOB_AA_EXECUTER(folder.string() + "/", "mur", 0);
    return {outcome, latin1_to_utf8(testing::internal::GetCapturedStdout())};
}

// One refusal of a row: its first line, and its way, the edits that type it
// as the console names it.
using way = std::function<std::vector<edit>(const std::string& console)>;
struct refusal {
    std::string first_line;
    way typed;
    std::vector<std::size_t> also_cures{};  // the other refusals its way cures (a heel for every heel check)
};

struct together_case {
    std::string name;
    std::string example;
    std::vector<edit> edits;
    std::vector<refusal> refusals;  // in the order the checks tell them
    int langue = code_langue::french;
};

void PrintTo(const together_case& c, std::ostream* os) { *os << c.name; }

// The element TAG (after PARENT) typed as VALUE.
way set(const std::string& parent, const std::string& tag, const std::string& value) {
    return [=](const std::string&) { return std::vector<edit>{{parent, tag, value}}; };
}

// The HAUTEUR named for the segment typed AS_TYPED (printed AS_READ),
// typed in its place.
way height_named(const std::string& as_typed, const std::string& as_read, const std::string& holds) {
    return [=](const std::string& console) {
        const std::string height = figure_after(console, holds, "/HAUTEUR " + as_read + " m");
        EXPECT_FALSE(height.empty()) << console;
        return std::vector<edit>{{"", "", "<HAUTEUR>" + height + "</HAUTEUR>", "<HAUTEUR>" + as_typed + "</HAUTEUR>"}};
    };
}

// The figure after PREFIX typed as TAG (after PARENT), less STEP where the
// line names a bound not reached ("sous 5.60 m").
way figure_named(const std::string& prefix, const std::string& parent, const std::string& tag, double step = 0.0) {
    return [=](const std::string& console) {
        const std::string figure = figure_after(console, prefix);
        EXPECT_FALSE(figure.empty()) << prefix << "\n" << console;
        char text[32];
        std::snprintf(text, sizeof text, "%.4g", std::stod(figure.empty() ? "0" : figure) - step);
        return std::vector<edit>{{parent, tag, step == 0.0 ? figure : std::string(text)}};
    };
}

const std::string mononobe_fr =
    "Inclinaison du remblai trop élevée (> Phi - Theta) non valable avec la formule de Mononobe Okabe";
const std::string mononobe_en =
    "Backfill inclination too high (> Phi - Theta), not valid with the Mononobe Okabe formula";
const std::string tau_fr = "Sol frottant mais Tau_cy_u non défini pour le seisme";
const std::string tau_en = "Frictional soil but Tau_cy_u not defined for the earthquake";
const std::string cu_fr = "Glissement non drainé mais Cu non défini";
const std::string kh_fr =
    "Coefficient sismique trop élevé (Theta > Phi'd) : réduire kh pour appliquer la formule de Mononobe Okabe";

const std::string key_fr = "Hauteur de la bêche dans le sol de fondation trop elevee";
const std::string key_en = "Spade height in the foundation soil is too high";
const std::string key_width_fr = "Largeur de la bêche au contact du sol de fondation trop elevee";
const std::string heel_fr = "Longueur du talon trop faible";
const std::string slope_fr = "Pente d'un segment de remblai supérieure à Phi";
const std::string slope_en = "Slope of a backfill segment above Phi";
const std::string strip_end_fr = "Abscisse de fin de la surcharge trop eleve";
const std::string strip_end_en = "End abscissa of the surcharge is too high";
const std::string strip_start_fr = "Abscisse de debut de la surcharge trop eleve";
const std::string strip_short_fr = "Abscisse de fin de la surcharge trop faible";

// mur_te_semelle_beche (footing search, 0.8 + 0.35 + 1.2 m): a key 0.4 m
// deep, above 0.15 x 2.35 m; the backfill rising 6.5 m over 10 m, 33° above
// phi = 30°; its strip ending at 12 m, beyond the 10 m backfill.
const std::vector<edit> key_slope_strip = {{"BECHE", "HAUTEUR", "0.4"},
                                           {"GEOMETRIEREMBLAIAMONT", "HAUTEUR", "6.5"},
                                           {"SURCHARGE", "ABSCISSEFIN", "12.0"}};

const together_case cases[] = {
    {"key, slope and strip end", "mur_te_semelle_beche", key_slope_strip,
     {{key_fr, figure_named("la bêche passe la lecture avec KOB/SEMELLE/LONGUEUR/TALON >= ", "LONGUEUR", "TALON")},
      {slope_fr, height_named("6.5", "6.50", "le remblai tient avec ")},
      {strip_end_fr, figure_named(" m : ABSCISSEFIN ", "SURCHARGE", "ABSCISSEFIN")}}},
    {"key, slope and strip end, English", "mur_te_semelle_beche", key_slope_strip,
     {{key_en, figure_named("the key passes the reading with KOB/SEMELLE/LONGUEUR/TALON >= ", "LONGUEUR", "TALON")},
      {slope_en, height_named("6.5", "6.50", "the backfill holds with ")},
      {strip_end_en, figure_named(" m : ABSCISSEFIN ", "SURCHARGE", "ABSCISSEFIN")}},
     code_langue::english},
    // The same footing under a stem leaning 45 % forward on a 0.2 m heel: the
    // least heel 0.45 x 4 + 0.25 - 0.35 = 1.70 m is above the 1.52 m the key
    // alone needs, and the key 0.25 m wide is wider than the heel. The heel
    // each names cures every heel check.
    {"least heel, key height and key width", "mur_te_semelle_beche",
     {{"VOILE", "FRUITAVANT", "45.0"},
      {"LONGUEUR", "TALON", "0.2"},
      {"BECHE", "HAUTEUR", "0.4"},
      {"BECHE", "LARGEUR", "0.25"}},
     {{heel_fr, figure_named("TALON : 0.20 < ", "LONGUEUR", "TALON"), {1, 2}},
      {key_fr, figure_named("la bêche passe la lecture avec KOB/SEMELLE/LONGUEUR/TALON >= ", "LONGUEUR", "TALON"),
       {0, 2}},
      {key_width_fr, set("BECHE", "LARGEUR", "0.15")}}},
    // mur_te's strip starting at 10.5 m, past the 10 m backfill and past its
    // end at 10 m, and a second one ending before its start: each strip
    // told, the first by both its ends; its start at 0 cures both.
    {"two strips", "mur_te",
     {{"SURCHARGE", "ABSCISSEDEBUT", "10.5"},
      {"", "",
       "</SURCHARGE><SURCHARGE><NUMERO>2</NUMERO><ABSCISSEDEBUT>4.25</ABSCISSEDEBUT><ABSCISSEFIN>3.75</ABSCISSEFIN>"
       "<DENSITE>5.0</DENSITE><INCLINAISON>0.0</INCLINAISON></SURCHARGE>",
       "</SURCHARGE>"}},
     {{strip_start_fr, set("SURCHARGE", "ABSCISSEDEBUT", "0.0"), {1}},
      {strip_short_fr + " : chargement 1, surcharge 1", set("SURCHARGE", "ABSCISSEDEBUT", "0.0"), {0}},
      {strip_short_fr + " : chargement 1, surcharge 2",
       [](const std::string&) {
           return std::vector<edit>{{"", "", "<ABSCISSEFIN>4.75</ABSCISSEFIN>", "<ABSCISSEFIN>3.75</ABSCISSEFIN>"}};
       }}}},
    // mur_te_sismique's first segment 1.5 m over 3 m, and no tau_cy,u while
    // its footing lies in the water table.
    {"slope and cyclic strength", "mur_te_sismique",
     {{"GEOMETRIEREMBLAIAMONT", "HAUTEUR", "1.5"}, {"", "TAU_CYCLIQUE_NON_DRAINEE", "0.0"}},
     {{mononobe_fr, height_named("1.5", "1.50", "le remblai tient avec ")},
      {tau_fr, set("", "TAU_CYCLIQUE_NON_DRAINEE", "6.0")}}},
    {"slope and cyclic strength, English", "mur_te_sismique",
     {{"GEOMETRIEREMBLAIAMONT", "HAUTEUR", "1.5"}, {"", "TAU_CYCLIQUE_NON_DRAINEE", "0.0"}},
     {{mononobe_en, height_named("1.5", "1.50", "the backfill holds with ")},
      {tau_en, set("", "TAU_CYCLIQUE_NON_DRAINEE", "6.0")}},
     code_langue::english},
    // mur_te_eurocodes: 16 mm bars under 5 cm in a stem section 0.127 m
    // thick, the upstream water at the level of a level backfill, and an
    // undrained situation without cu.
    {"bars, water and undrained cohesion", "mur_te_eurocodes",
     {{"EPAISSEUR", "HAUT", "0.12"},
      {"", "", "<ORDONNEE>5.5</ORDONNEE>", "<ORDONNEE>4.0</ORDONNEE>"},
      {"ACIERPASSIF", "DIAMETREARMATURE", "0.016"},
      {"GEOMETRIEREMBLAIAMONT", "HAUTEUR", "0.0"},
      {"COTEEAU", "AMONT", "5.6"},
      {"ACCUEIL", "SITUATIONCALCUL", "SOL_NON_DRAINE"}},
     {{"Enrobage trop eleve", figure_named("DIAMETREARMATURE au plus 0.127/2 - 0.05 = ", "ACIERPASSIF",
                                           "DIAMETREARMATURE")},
      {"La nappe hydrostatique amont est secante avec la surface du remblai amont",
       figure_named("abaisser l'eau amont sous ", "COTEEAU", "AMONT", 0.01)},
      {cu_fr, set("", "COHESION_NON_DRAINEE", "5.0")}}},
    // mur_te_sismique under kh 0.3 (theta beyond phi'd), undrained without cu.
    {"kh on a sloping backfill and undrained cohesion", "mur_te_sismique",
     {{"", "COEFFICIENTSISMIQUEHORIZONTAL", "0.3"}, {"ACCUEIL", "SITUATIONCALCUL", "SOL_NON_DRAINE"}},
     {{kh_fr, figure_named("kh = 0.30 > ", "", "COEFFICIENTSISMIQUEHORIZONTAL")},
      {cu_fr, set("", "COHESION_NON_DRAINEE", "5.0")}}},
};

class RefusalsToldTogether : public driver_run<::testing::TestWithParam<together_case>> {
protected:
    temp_dir dir;
};

// The rank in LINES of the line that opens with FIRST, LINES.size() if none.
std::size_t rank_of(const std::vector<std::string>& lines, const std::string& first) {
    return static_cast<std::size_t>(
        std::ranges::find_if(lines, [&](const std::string& l) { return l.starts_with(first); }) - lines.begin());
}

TEST_P(RefusalsToldTogether, InOneRunEachWayPassingTheOthers) {
    const together_case& c = GetParam();
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string kn = edited(read_file(examples + "/" + c.example + "/" + c.example + ".kob"), c.edits);
    int n = 0;
    for (const std::string& data : {kn, other_units(kn)}) {
        SCOPED_TRACE(data == kn ? "kN" : "tonnes");
        reset_driver_state();
        set_glb_code_langue(c.langue);
        const fs::path full = dir.path() / std::to_string(n++);
        const auto [outcome, console] = run_data_in(full, data);
        fs::current_path(dir.path());
        EXPECT_EQ(outcome, run_outcome::ended_with_error);
        EXPECT_EQ(console.find(c.langue == code_langue::english ? "Calculation situation" : "Situation de calcul"),
                  std::string::npos);
        // Every refusal, in the checks' order, and nothing else: each one's
        // lines run up to the next one's first.
        const std::vector<std::string> lines = error_lines(full);
        std::vector<std::size_t> ranks;
        for (const refusal& r : c.refusals) ranks.push_back(rank_of(lines, r.first_line));
        ASSERT_TRUE(std::ranges::is_sorted(ranks)) << console;
        ASSERT_LT(ranks.back(), lines.size()) << console;
        EXPECT_EQ(ranks.front(), 0u) << console;
        EXPECT_EQ(std::ranges::adjacent_find(ranks), ranks.end()) << console;
        // The recall-only run tells the same.
        reset_driver_state();
        set_glb_code_langue(c.langue);
        const fs::path recall = dir.path() / std::to_string(n++);
        const auto [recall_outcome, recall_console] = recall_only_in(recall, data);
        fs::current_path(dir.path());
        EXPECT_EQ(recall_outcome, run_outcome::ended_with_error);
        EXPECT_EQ(error_lines(recall), lines) << recall_console;

        // Each way alone: its refusal goes, the others stay as they were.
        std::vector<edit> every_way;
        for (std::size_t k = 0; k < c.refusals.size(); ++k) {
            const std::vector<edit> typed = c.refusals[k].typed(console);
            every_way.insert(every_way.end(), typed.begin(), typed.end());
            SCOPED_TRACE(c.refusals[k].first_line);
            reset_driver_state();
            set_glb_code_langue(c.langue);
            const fs::path one = dir.path() / std::to_string(n++);
            const auto [way_outcome, way_console] = recall_only_in(one, edited(data, typed));
            fs::current_path(dir.path());
            std::vector<std::string> expected;
            for (std::size_t j = 0; j < c.refusals.size(); ++j) {
                if (j == k || std::ranges::find(c.refusals[k].also_cures, j) != c.refusals[k].also_cures.end())
                    continue;
                const std::size_t end = j + 1 < ranks.size() ? ranks[j + 1] : lines.size();
                expected.insert(expected.end(), lines.begin() + static_cast<long>(ranks[j]),
                                lines.begin() + static_cast<long>(end));
            }
            EXPECT_EQ(error_lines(one), expected) << way_console;
            EXPECT_EQ(way_outcome, expected.empty() ? run_outcome::ended_without_error : run_outcome::ended_with_error);
        }
        // Every way together: the whole reading passes.
        reset_driver_state();
        set_glb_code_langue(c.langue);
        const auto [all_outcome, all_console] =
            recall_only_in(dir.path() / std::to_string(n++), edited(data, every_way));
        fs::current_path(dir.path());
        EXPECT_EQ(all_outcome, run_outcome::ended_without_error) << all_console;
    }
}

INSTANTIATE_TEST_SUITE_P(Data, RefusalsToldTogether, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<together_case>& info) {
                             std::string name = std::to_string(info.index) + "_" + info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The heights a slope refusal names are tried with the whole reading: where
// they would sink a segment's end under the upstream water, a falling end
// is raised clear of it when its slope allows (then every check passes),
// else the line says the water's refusal follows, which the heights typed
// then meet.
class HeightsNamedAndTheWater : public driver_run<::testing::Test> {
protected:
    temp_dir dir;
};

TEST_F(HeightsNamedAndTheWater, ClearItOrSayItFollows) {
    // mur_te_sismique under kh 0.3: theta = atan(21/11 x 0.3/0.94) beyond
    // phi'd, every segment falls, the third short of the limit; the water
    // at 4.5 m, above 5.6 - 0.3 - 0.2 - 10 tan(theta - phi'd).
    const double theta = std::atan(21.0 / 11.0 * 0.3 / 0.94) * deg;
    const std::string sunk = f2(std::floor(10.0 * std::tan((phi_d(32) - theta) / deg) * 100.0) / 100.0);
    ASSERT_LT(5.1 + std::stod(sunk), 4.5);
    const std::vector<edit> under_water = seismic_slope_sunk_under_water();
    // mur_te_sismique (phi 28, kh 0.107) level over 1.30 m, then falling
    // 7.532 m over 14 m, beyond phi; the water at 0.0 m. Within -phi'd it
    // may fall 14 tan phi'd = 5.95 m, but it must end above the water: 5.59.
    const std::vector<edit> falling_end = {
        {"CARAREMBLAIS", "PHI", "28.0"},
        {"", "COEFFICIENTSISMIQUEHORIZONTAL", "0.107"},
        {"COTEEAU", "AMONT", "0.0"},
        {"", "", "<LONGUEUR>1.30</LONGUEUR><HAUTEUR>0.0</HAUTEUR>",
         "<LONGUEUR>3.0</LONGUEUR>\n        <HAUTEUR>0.6</HAUTEUR>"},
        {"", "", "<LONGUEUR>14.0</LONGUEUR><HAUTEUR>-7.532</HAUTEUR>",
         "<LONGUEUR>2.0</LONGUEUR>\n        <HAUTEUR>0.0</HAUTEUR>\n      </SEGMENTREMBLAI>\n      "
         "<SEGMENTREMBLAI>\n        <LONGUEUR>10.0</LONGUEUR>\n        <HAUTEUR>0.0</HAUTEUR>"}};
    ASSERT_LE(5.59, 14.0 * std::tan(phi_d(28) / deg));
    const struct {
        const char* name;
        std::vector<edit> edits;
        std::string typed, line, then, holds;
        bool passes;  // typed, the reading passes; else the water refuses it
        int langue = code_langue::french;
    } rows[] = {
        {"sunk under the water", under_water, "-0.584",
         "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[3]/HAUTEUR -0.584 m : le remblai tient avec " + sunk + " m",
         "La nappe hydrostatique amont est secante avec la surface du remblai amont", sunk, false},
        {"sunk under the water, English", under_water, "-0.584",
         "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[3]/HAUTEUR -0.584 m : the backfill holds with " + sunk + " m",
         "The upstream water table intersects the upstream backfill surface", sunk, false, code_langue::english},
        {"falling end raised clear of the water", falling_end, "-7.532",
         "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[2]/HAUTEUR -7.532 m : le remblai tient avec -5.59 m (phi'd = " +
             f2(phi_d(28)) + "°)",
         "", "-5.59", true},
    };
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string shipped = read_file(examples + "/mur_te_sismique/mur_te_sismique.kob");
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string kn = edited(shipped, row.edits);
        for (const std::string& data : {kn, other_units(kn)}) {
            SCOPED_TRACE(data == kn ? "kN" : "tonnes");
            reset_driver_state();
            set_glb_code_langue(row.langue);
            const fs::path refused = dir.path() / std::to_string(n++);
            const auto [outcome, console] = run_data_in(refused, data);
            fs::current_path(dir.path());
            EXPECT_EQ(outcome, run_outcome::ended_with_error);
            // The height's line, then the refusal that follows it, or the
            // next refusal's.
            const std::vector<std::string> lines = error_lines(refused);
            const auto at = std::ranges::find(lines, row.line);
            ASSERT_NE(at, lines.end()) << console;
            const std::string then = (row.langue == code_langue::english ? "then : " : "puis : ") + row.then;
            if (!row.then.empty()) {
                EXPECT_EQ(at + 1 == lines.end() ? "" : *(at + 1), then) << console;
            } else if (at + 1 != lines.end()) {
                EXPECT_FALSE(at[1].starts_with("puis")) << console;
            }

            reset_driver_state();
            set_glb_code_langue(row.langue);
            const std::string typed = edited(data, {{"", "", "<HAUTEUR>" + row.holds + "</HAUTEUR>",
                                                     "<HAUTEUR>" + row.typed + "</HAUTEUR>"}});
            const fs::path way = dir.path() / std::to_string(n++);
            const auto [way_outcome, way_console] = recall_only_in(way, typed);
            fs::current_path(dir.path());
            EXPECT_EQ(way_outcome == run_outcome::ended_without_error, row.passes) << way_console;
            const std::vector<std::string> after = error_lines(way);
            if (!row.passes) {
                // The water's refusal, and no slope's.
                ASSERT_FALSE(after.empty()) << way_console;
                EXPECT_EQ(after.front(), row.then) << way_console;
                EXPECT_EQ(rank_of(after, row.langue == code_langue::english ? mononobe_en : mononobe_fr), after.size());
            }
        }
    }
}

// theta beyond phi'd on a backfill rising to BETA: the kh named is the
// largest that holds with the slope as typed, phi'd - theta(kh) >= beta,
// the closed form kh = tan(phi'd - beta) (1 - kv) / r of the ascending
// case, to the thousandth below. Typed, the reading passes; a thousandth
// more, the slope is refused.
class KhNamedOnASlope : public driver_run<::testing::Test> {
protected:
    temp_dir dir;
};

TEST_F(KhNamedOnASlope, HoldsWithTheSlopeAsTyped) {
    const std::vector<edit> gravity = {
        {"", "",
         "<LONGUEUR>2.0</LONGUEUR><HAUTEUR>0.0</HAUTEUR></SEGMENTREMBLAI>"
         "<SEGMENTREMBLAI><LONGUEUR>8.0</LONGUEUR><HAUTEUR>1.468</HAUTEUR>",
         "<LONGUEUR>10.0</LONGUEUR>\n        <HAUTEUR>0.0</HAUTEUR>"},
        {"", "", "</COTETERRE><COTEEAU><AMONT>1.0</AMONT></COTEEAU>", "</COTETERRE>"},
        {"", "", "<DELTA0>20.0</DELTA0><PERMEABILITE>100.0</PERMEABILITE>", "<DELTA0>20.0</DELTA0>"},
        // The footing in the water: its seismic sliding needs tau_cy,u.
        {"", "", "</GAMMA_FONDATION><TAU_CYCLIQUE_NON_DRAINEE>60.0</TAU_CYCLIQUE_NON_DRAINEE>", "</GAMMA_FONDATION>"},
        {"", "",
         "<SEISME><SEISME>true</SEISME><COEFFICIENTSISMIQUEHORIZONTAL>0.3</COEFFICIENTSISMIQUEHORIZONTAL>"
         "<COEFFICIENTSISMIQUEVERTICAL>0.06</COEFFICIENTSISMIQUEVERTICAL><ACCELERATIONCALCUL>1.962"
         "</ACCELERATIONCALCUL><PARAMETRESOL>1.2</PARAMETRESOL></SEISME></affaire>",
         "</affaire>"}};
    const struct {
        const char* name;
        std::string example;
        std::vector<edit> edits;
        double phi, beta, ratio;
        int segment;
        const char* kh;
        int langue = code_langue::french;
    } rows[] = {
        // Its first segment rises 0.6 m over 3 m; water under an
        // impervious backfill: r = (gamma' + gamma_w) / gamma' = 21/11.
        {"T-wall with water", "mur_te_sismique", {{"", "COEFFICIENTSISMIQUEHORIZONTAL", "0.3"}}, 32.0,
         std::atan(0.6 / 3.0) * deg, 21.0 / 11.0, 1, "0.30"},
        {"T-wall with water, English", "mur_te_sismique", {{"", "COEFFICIENTSISMIQUEHORIZONTAL", "0.3"}}, 32.0,
         std::atan(0.6 / 3.0) * deg, 21.0 / 11.0, 1, "0.30", code_langue::english},
        {"dry T-wall", "mur_te_sismique",
         {{"", "COEFFICIENTSISMIQUEHORIZONTAL", "0.6"},
          {"", "", "", "<COTEEAU>\n      <AVAL>0.8</AVAL>\n      <AMONT>2.5</AMONT>\n    </COTEEAU>"}},
         32.0, std::atan(0.6 / 3.0) * deg, 1.0, 1, "0.60"},
        // A level 2 m, then 1.468 m over 8 m (10.4 degrees); water at 1 m
        // under an impervious backfill: r = (9 + 10) / 9.
        {"gravity wall with water", "mur_poids_optimisation", gravity, 30.0, std::atan(1.468 / 8.0) * deg,
         19.0 / 9.0, 2, "0.30"},
    };
    const std::string examples = KOB_EXAMPLES_DIR;
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const double bound = std::tan((phi_d(row.phi) - row.beta) / deg) * (1.0 - 0.06) / row.ratio;
        char named[16], over[16];
        std::snprintf(named, sizeof named, "%.3f", std::floor(bound * 1000.0) / 1000.0);
        std::snprintf(over, sizeof over, "%.3f", std::floor(bound * 1000.0) / 1000.0 + 0.001);
        const bool english = row.langue == code_langue::english;
        const std::string kh_line = "SEISME/COEFFICIENTSISMIQUEHORIZONTAL : kh = " + std::string(row.kh) + " > " +
                                    named + " (theta = phi'd - beta)";
        const std::string slope_line = std::string(english ? "backfill segment " : "segment de remblai ") +
                                       std::to_string(row.segment) + " : beta = " + f2(row.beta) + "°";
        const std::string kn =
            edited(read_file(examples + "/" + row.example + "/" + row.example + ".kob"), row.edits);
        for (const std::string& data : {kn, other_units(kn)}) {
            SCOPED_TRACE(data == kn ? "kN" : "tonnes");
            reset_driver_state();
            set_glb_code_langue(row.langue);
            const fs::path refused = dir.path() / std::to_string(n++);
            const auto [outcome, console] = run_data_in(refused, data);
            fs::current_path(dir.path());
            EXPECT_EQ(outcome, run_outcome::ended_with_error);
            const std::vector<std::string> lines = error_lines(refused);
            const auto at = std::ranges::find(lines, kh_line);
            ASSERT_NE(at, lines.end()) << console;
            EXPECT_EQ(*(at - 1), slope_line) << console;
            for (const char* kh : {named, over}) {
                SCOPED_TRACE(kh);
                reset_driver_state();
                set_glb_code_langue(row.langue);
                const fs::path typed = dir.path() / std::to_string(n++);
                const auto [typed_outcome, typed_console] =
                    recall_only_in(typed, edited(data, {{"", "COEFFICIENTSISMIQUEHORIZONTAL", kh}}));
                fs::current_path(dir.path());
                EXPECT_EQ(typed_outcome == run_outcome::ended_without_error, kh == named) << typed_console;
                if (kh == over) {
                    EXPECT_EQ(rank_of(error_lines(typed), english ? mononobe_en : mononobe_fr), 0u) << typed_console;
                }
            }
        }
    }
}

}  // namespace
}  // namespace kob::test_support
