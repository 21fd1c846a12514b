// Trial evaluation and gravity-wall searches, run on the stand-in calculation
// driver: its closed-form wall gives the trial at which a search must stop,
// checked against a scan of the same grid here; scripted design cases give
// every outcome of one trial.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data_fixture.h"
#include "footing_ways.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "kob_opt_calculer.h"
#include "stand_in_calcul.h"
#include "test_files.h"
#include "text.h"

namespace kob::test_support {
namespace {

using namespace literals;
using optim::trial_outcome;

const std::string rule(90, '#');
constexpr std::string_view rejection_fr = latin1<"...Echec de la vérification des justifications">;
constexpr std::string_view batter_label = latin1<"Angle du fruit testé       (%) :">;
constexpr std::string_view base_label = latin1<"Longueur de la base testée (m) :">;

// ---- Reference fields written by gfortran ------------------------------

using lines = std::vector<std::string>;

std::map<std::string, lines> read_reference() {
    std::string path = KOB_OPTIM_FORMATS_COMMITTED;
#ifdef KOB_OPTIM_FORMATS_GENERATED
    if (std::filesystem::exists(KOB_OPTIM_FORMATS_GENERATED)) path = KOB_OPTIM_FORMATS_GENERATED;
#endif
    return read_named_cases(path);
}

const lines& reference(const std::string& name) {
    static const auto table = read_reference();
    static const lines none;
    const auto it = table.find(name);
    if (it == table.end()) ADD_FAILURE() << "no reference case " << name;
    return it == table.end() ? none : it->second;
}

// ---- Console -------------------------------------------------------------

lines split(const std::string& text) {
    lines out;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        out.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return out;
}

// What a search or an evaluation wrote on the console. The trial headers
// and rejections are the search's own, up to its first error line: after a
// stop the other searches run as ways out write theirs.
struct console_record {
    lines all;
    std::vector<int> counters;  // of the trial headers, in order
    int rejections = 0;

    explicit console_record(const std::string& text) : all(split(text)) {
        const std::string title(rtrim(T_(latin1<"                                    Itération n°">)));
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].starts_with(" ERR")) break;
            if (all[i] == rule && i + 2 < all.size() && all[i + 2] == rule && all[i + 1].starts_with(title)) {
                counters.push_back(std::stoi(all[i + 1].substr(title.size())));
                i += 2;
            }
            if (all[i] == rejection_fr) ++rejections;
        }
    }
};

// ---- Fixture ---------------------------------------------------------------

// Four result arrays of three design cases.
struct arrays_of_three {
    std::array<KOB_00_TYPE_RESU_EFFORT, 3> els{};
    std::array<KOB_00_TYPE_RESU_EFFORT, 3> elu{};
    std::array<KOB_00_TYPE_RESU_CRITERE, 3> criteres{};
    std::array<KOB_00_TYPE_RESU_SECTION, 3> sections{};
    optim::result_arrays view() { return {els, elu, criteres, sections}; }
};

// What a gravity-wall optimisation returns.
struct search_result {
    int ierr = -1;
    double fruit = -1.0, base = -1.0, top = -1.0, theta = -1.0, delta = -1.0;
    console_record console{""};
};

class OptimTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        stand_in::reset();
        KOB_OPT_RESET_ETAT();
    }
    void TearDown() override {
        stand_in::reset();
        KOB_OPT_RESET_ETAT();
        DataTest::TearDown();
    }

    // The 3 m gravity wall of the closed form: base B0, top e0, batter f0;
    // no optimisation keyword when OPTIMISATION is null.
    void load_wall(const char* optimisation, const char* b0, const char* e0 = "0.5", const char* f0 = "0",
                   const edits& more = {}) {
        edits changes = {{"ACCUEIL/OPTIMISATION",
                          optimisation ? std::optional<std::string>(optimisation) : std::nullopt},
                         {"KOB/VOILE/HAUTEUR", "3.0"},
                         {"KOB/VOILE/EPAISSEUR/HAUT", e0},
                         {"KOB/VOILE/EPAISSEUR/BAS", b0},
                         {"KOB/VOILE/FRUITAVANT", f0}};
        changes.insert(changes.end(), more.begin(), more.end());
        ASSERT_EQ(load(changes, gravity_wall), 0);
    }

    search_result optimise(int n = 1) {
        search_result r;
        ::testing::internal::CaptureStdout();
        KOB_OPT_CALCUL_KOB_POIDS(n, arrays.els, arrays.elu, arrays.criteres, arrays.sections, r.theta, r.delta,
                                 r.fruit, r.base, r.top, r.ierr);
        r.console = console_record(::testing::internal::GetCapturedStdout());
        return r;
    }

    arrays_of_three arrays;
};

// The test name of a table row: its name, blanks and signs as '_'.
constexpr auto row_name = [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
};

std::vector<int> one_to(int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = i + 1;
    return v;
}

// ---- Console formats ---------------------------------------------------------

#ifdef KOB_OPTIM_FORMATS_GENERATED
TEST(OptimFormats, CommittedReferenceIsCurrent) {
    if (!std::filesystem::exists(KOB_OPTIM_FORMATS_GENERATED)) GTEST_SKIP() << "no generated reference";
    EXPECT_EQ(read_file(KOB_OPTIM_FORMATS_GENERATED), read_file(KOB_OPTIM_FORMATS_COMMITTED));
}
#endif

// The header frames the translated, trimmed title and the counter in I5,
// asterisks past 99999, in French and in English.
TEST_F(OptimTest, TrialHeaderMatchesGfortran) {
    const std::vector<int> counters = {1, 7, 99999, 100000, 1234567};
    const lines& expected = reference("counters");
    ASSERT_EQ(expected.size(), counters.size());
    const std::pair<int, std::string> titles[] = {
        {code_langue::french, std::string(36, ' ') + std::string(latin1<"Itération n°">)},
        {code_langue::english, std::string(36, ' ') + "Iteration No."}};
    for (const auto& [langue, title] : titles) {
        set_glb_code_langue(langue);
        for (std::size_t i = 0; i < counters.size(); ++i) {
            const lines header = optim::trial_header(counters[i]);
            ASSERT_EQ(header.size(), 4u);
            EXPECT_EQ(header[0], "");
            EXPECT_EQ(header[1], rule);
            EXPECT_EQ(header[2], title + expected[i]) << counters[i];
            EXPECT_EQ(header[3], rule);
        }
    }
}

// A dimension line is the trimmed label, a blank and F6.2: seven columns.
TEST_F(OptimTest, DimensionLinesMatchGfortran) {
    const std::vector<double> values = {0.5, 100.5, 1.3500000000000003, 0.0, -0.004, 999.994, 999.995, 1000.0};
    const lines& expected = reference("dimensions");
    ASSERT_EQ(expected.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(expected[i].size(), 7u);
        EXPECT_EQ(optim::dimension_line(batter_label, values[i]), std::string(batter_label) + expected[i])
            << values[i];
    }
    set_glb_code_langue(code_langue::english);
    EXPECT_EQ(optim::dimension_line(base_label, 1.35), "Tested base length  (m):   1.35");
}

// ---- Evaluation of one trial -------------------------------------------------

// Which flag of a design case fails, if any.
enum class failing { none, bearing_els, overturning_els, sliding_elu, bearing_elu, overturning_elu, seismic_bearing };

struct scripted_case {
    int ierr = 0;
    failing flag = failing::none;
    int n_els = 2;
    int n_elu = 2;
    double calcul = 0.0, admis = 0.0;  // the figures of the failing check
    int numero = 0;                     // its combination's code, 0 for none
};

// Criteria of two combinations per limit state, every flag true but FLAG of
// the first combination, which carries the figures.
int scripted(const scripted_case& s, KOB_00_TYPE_RESU_CRITERE& out) {
    if (s.ierr != 0) return s.ierr;
    auto flags = [&](failing which, int n) {
        std::vector<KOB_00_TYPE_CRITERE> v(static_cast<std::size_t>(n));
        for (std::size_t i = 0; i < v.size(); ++i) {
            const bool fails = i == 0 && s.flag == which;
            KOB_00_OBJ_SET_CRITERE(v[i], {.OPT_CALCUL = fails ? s.calcul : 0.0, .OPT_ADMIS = fails ? s.admis : 0.0,
                                          .OPT_VALIDE = !fails});
            // The failing combination carries the code and title the notes show.
            if (fails && s.numero != 0)
                KOB_00_OBJ_SET_CRITERE(v[i], {.OPT_TITRE = "EC : ELU Q  1 Rmb_Amont", .OPT_NUMERO = s.numero});
        }
        return v;
    };
    const auto gl = flags(failing::sliding_elu, s.n_elu), pels = flags(failing::bearing_els, s.n_els),
               pelu = flags(failing::bearing_elu, s.n_elu), rels = flags(failing::overturning_els, s.n_els),
               relu = flags(failing::overturning_elu, s.n_elu), psei = flags(failing::seismic_bearing, s.n_elu);
    KOB_00_OBJ_SET_RESU_CRITERE(out, {.OPT_GLISSEMENT_ELU = gl,
                                      .OPT_POINCONNEMENT_ELS = pels,
                                      .OPT_POINCONNEMENT_ELU = pelu,
                                      .OPT_RENVERSEMENT_ELS = rels,
                                      .OPT_RENVERSEMENT_ELU = relu,
                                      .OPT_POINCONNEMENT_ELU_SEISME = psei,
                                      .OPT_NB_COMB_ELS = s.n_els,
                                      .OPT_NB_COMB_ELU = s.n_elu});
    return 0;
}

struct evaluation_case {
    const char* name;
    int n;
    std::array<scripted_case, 3> cases{};
    bool limit = false;
    bool feasible = true;
    trial_outcome outcome;
    int ierr;
    std::vector<int> run;
    int rejection_lines;
    int state_after;  // the run's error code afterwards
};

void PrintTo(const evaluation_case& c, std::ostream* os) { *os << c.name; }

constexpr int no_solution = 2400218;
constexpr int other_error = 2400303;
const scripted_case holds{};

const evaluation_case evaluation_cases[] = {
    {"static only, every flag holds", 1, {}, false, true, trial_outcome::accepted, 0, {1}, 0, 0},
    {"three cases, every flag holds", 3, {}, false, true, trial_outcome::accepted, 0, {1, 2, 3}, 0, 0},
    {"static case fails: seismic cases not run", 3, {{{.flag = failing::bearing_elu}}},
     false, true, trial_outcome::rejected, 0, {1}, 1, 0},
    {"first SLS bearing fails", 3, {{{.flag = failing::bearing_els}}}, false, true, trial_outcome::rejected, 0,
     {1}, 1, 0},
    {"SLS overturning fails", 1, {{{.flag = failing::overturning_els}}}, false, true, trial_outcome::rejected, 0,
     {1}, 1, 0},
    {"ULS sliding fails", 1, {{{.flag = failing::sliding_elu}}}, false, true, trial_outcome::rejected, 0, {1}, 1, 0},
    {"static case never reads seismic bearing", 1, {{{.flag = failing::seismic_bearing}}}, false, true,
     trial_outcome::accepted, 0, {1}, 0, 0},
    {"seismic case never reads SLS nor ULS bearing", 3,
     {{holds, {.flag = failing::bearing_elu}, {.flag = failing::overturning_els}}}, false, true,
     trial_outcome::accepted, 0, {1, 2, 3}, 0, 0},
    {"seismic bearing fails in case 3", 3, {{holds, holds, {.flag = failing::seismic_bearing}}}, false, true,
     trial_outcome::rejected, 0, {1, 2, 3}, 1, 0},
    {"overturning fails in case 2", 3, {{holds, {.flag = failing::overturning_elu}}}, false, true,
     trial_outcome::rejected, 0, {1, 2}, 1, 0},
    {"static case without SLS combination", 1, {{{.n_els = 0}}}, false, true, trial_outcome::rejected, 0, {1}, 1,
     0},
    {"static case without ULS combination", 1, {{{.n_elu = 0}}}, false, true, trial_outcome::rejected, 0, {1}, 1,
     0},
    {"seismic case without ULS combination", 3, {{holds, {.n_elu = 0}}}, false, true, trial_outcome::rejected, 0,
     {1, 2}, 1, 0},
    {"no solution in case 2 below the limit", 3, {{holds, {.ierr = no_solution}}}, false, true,
     trial_outcome::discarded, 0, {1, 2}, 0, 0},
    {"no solution in case 1 below the limit", 3, {{{.ierr = no_solution}}}, false, true, trial_outcome::discarded,
     0, {1}, 0, 0},
    {"no solution in case 2 at the limit", 3, {{holds, {.ierr = no_solution}}}, true, true, trial_outcome::failed,
     no_solution, {1, 2}, 0, no_solution},
    {"other error in case 1", 3, {{{.ierr = other_error}}}, false, true, trial_outcome::failed, other_error, {1}, 0,
     other_error},
    {"infeasible trial", 3, {}, false, false, trial_outcome::rejected, 0, {}, 1, 0},
};

class Evaluation : public OptimTest, public ::testing::WithParamInterface<evaluation_case> {};

TEST_P(Evaluation, Outcome) {
    const evaluation_case& c = GetParam();
    stand_in::set_behaviour([&](int cas, const KOB_CAL_DIMENSIONS&, KOB_00_TYPE_RESU_CRITERE& out) {
        return scripted(c.cases[static_cast<std::size_t>(cas - 1)], out);
    });
    // Records left by an earlier trial: an infeasible trial must not leave them.
    KOB_00_OBJ_SET_RESU_CRITERE(arrays.criteres[0], {.OPT_NB_COMB_ELS = 5});

    double theta = -1.0, delta = -1.0;
    int ierr = -1;
    ::testing::internal::CaptureStdout();
    const trial_outcome outcome =
        optim::evaluate_trial(c.n, arrays.view(), theta, delta, {.FRUIT_ESSAI = 1.0, .BASE_ESSAI = 1.2},
                              c.limit, c.feasible, ierr);
    const console_record console(::testing::internal::GetCapturedStdout());

    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_EQ(stand_in::cases_run(), c.run);
    EXPECT_EQ(console.rejections, c.rejection_lines);
    if (c.rejection_lines > 0) {
        EXPECT_EQ(console.all, (lines{"", std::string(rejection_fr)}));
    }
    int state = -1;
    KOB_00_ERR_VALEUR(&state);
    EXPECT_EQ(state, c.state_after);
    // The angles are the last case's, untouched when none ran.
    const double last = c.run.empty() ? -1.0 : 10.0 * c.run.back();
    EXPECT_EQ(theta, last);
    if (!c.feasible) {
        EXPECT_EQ(arrays.criteres[0].NB_COMB_ELS, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Trials, Evaluation, ::testing::ValuesIn(evaluation_cases), row_name);

// A scan that wants only the verdict names the case to run first: the
// verdict is the one of the cases in their order, the case that ended the
// trial comes back, and a failing head spares the other cases.
TEST_F(OptimTest, CaseRunFirstKeepsTheVerdict) {
    const struct {
        const char* name;
        std::array<scripted_case, 3> cases;
        int head;
        trial_outcome outcome;
        std::vector<int> run;
        int ended;
    } rows[] = {
        {"every case holds, case 2 first", {}, 2, trial_outcome::accepted, {2, 1, 3}, 3},
        {"case 3 fails, run first alone", {{holds, holds, {.flag = failing::seismic_bearing}}}, 3,
         trial_outcome::rejected, {3}, 3},
        {"case 2 fails after the head holds", {{holds, {.flag = failing::overturning_elu}}}, 3,
         trial_outcome::rejected, {3, 1, 2}, 2},
        {"no solution in the head discards", {{holds, holds, {.ierr = no_solution}}}, 3, trial_outcome::discarded,
         {3}, 3},
        {"a head out of range runs the cases in order", {{{.flag = failing::sliding_elu}}}, 0,
         trial_outcome::rejected, {1}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        stand_in::reset();
        stand_in::set_behaviour([&](int cas, const KOB_CAL_DIMENSIONS&, KOB_00_TYPE_RESU_CRITERE& out) {
            return scripted(row.cases[static_cast<std::size_t>(cas - 1)], out);
        });
        double theta = 0, delta = 0;
        int ierr = -1, head = row.head;
        ::testing::internal::CaptureStdout();
        const trial_outcome outcome = optim::evaluate_trial(3, arrays.view(), theta, delta,
                                                            {.FRUIT_ESSAI = 1.0, .BASE_ESSAI = 1.2}, false, true,
                                                            ierr, &head);
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(outcome, row.outcome);
        EXPECT_EQ(stand_in::cases_run(), row.run);
        EXPECT_EQ(head, row.ended);
        EXPECT_EQ(ierr, 0);
    }
}

// The trial dimensions reach the calculation in their trial positions only.
TEST_F(OptimTest, TrialDimensionsReachEveryCase) {
    std::vector<KOB_CAL_DIMENSIONS> seen;
    stand_in::set_behaviour([&](int, const KOB_CAL_DIMENSIONS& d, KOB_00_TYPE_RESU_CRITERE& out) {
        seen.push_back(d);
        return scripted(holds, out);
    });
    double theta = 0, delta = 0;
    int ierr = -1;
    ::testing::internal::CaptureStdout();
    optim::evaluate_trial(3, arrays.view(), theta, delta,
                          {.FRUIT_ESSAI = 2.5, .BASE_ESSAI = 1.25, .EPAISSEUR_HAUT_ESSAI = 0.75}, false, true, ierr);
    ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(seen.size(), 3u);
    for (const KOB_CAL_DIMENSIONS& d : seen) {
        EXPECT_EQ(d.FRUIT_ESSAI, 2.5);
        EXPECT_EQ(d.BASE_ESSAI, 1.25);
        EXPECT_EQ(d.EPAISSEUR_HAUT_ESSAI, 0.75);
        EXPECT_FALSE(d.PATIN_ESSAI || d.TALON_ESSAI || d.LARGEUR_SEMELLE_ESSAI || d.FRUIT_FINAL || d.BASE_FINAL ||
                     d.EPAISSEUR_HAUT_FINAL);
    }
}

// ---- Rules of the data on trial dimensions -------------------------------------

struct rule_case {
    const char* name;
    edits wall;  // on the 3 m wall, base 1.0
    double fruit;
    double base;
    int expected;
};

void PrintTo(const rule_case& c, std::ostream* os) { *os << c.name; }

const edits point_at(const char* abscissa) {
    return {{"KOB/POINTINTERMEDIAIRE/HAUTEUR", "0.02"}, {"KOB/POINTINTERMEDIAIRE/LARGEUR", abscissa}};
}

const edits rear_after_point{{"KOB/POINTINTERMEDIAIRE/HAUTEUR", "0.1"},
                             {"KOB/POINTINTERMEDIAIRE/LARGEUR", "0.5"},
                             {"KOB/VOILE/DENIVELEARRIERE", "-0.1"}};

const rule_case rule_cases[] = {
    {"data dimensions", {}, 0.0, 1.0, 0},
    {"batter 100", {}, 100.0, 1.0, 0},
    {"batter 100.5", {}, 100.5, 1.0, 1005130},
    {"batter below 0", {}, -0.5, 1.0, 1005120},
    // -0.3 B: on the bound, accepted.
    {"level difference at -0.3 B", {{"KOB/VOILE/DENIVELEARRIERE", "-0.3"}}, 0.0, 1.0, 0},
    {"level difference below -0.3 B", {{"KOB/VOILE/DENIVELEARRIERE", "-0.25"}}, 0.0, 0.8, 1005350},
    {"level difference before batter", {{"KOB/VOILE/DENIVELEARRIERE", "-0.25"}}, 100.5, 0.8, 1005350},
    // Point (0.5, -0.1) and rear 0.1 lower: as steep as the front at B 1.0,
    // steeper at B 0.9 (-0.1 / 0.4).
    {"rear segment as steep", rear_after_point, 0.0, 1.0, 0},
    {"rear segment steeper on a narrower base", rear_after_point, 0.0, 0.9, 1005430},
    {"point within 0.1 B to 0.9 B", point_at("0.5"), 0.0, 4.9, 0},
    // 0.1 x 5.0 is 0.5, the bound itself, in double as the refusal prints it.
    {"point at 0.1 B", point_at("0.5"), 0.0, 5.0, 0},
    {"point below 0.1 B", point_at("0.5"), 0.0, 5.05, 1005390},
    {"point above 0.9 B", point_at("0.5"), 0.0, 0.55, 1005400},
};

class GravityRules : public OptimTest, public ::testing::WithParamInterface<rule_case> {};

TEST_P(GravityRules, FirstBrokenRule) {
    const rule_case& c = GetParam();
    load_wall("BASE", "1.0", "0.5", "0", c.wall);
    EXPECT_EQ(optim::broken_gravity_rule(c.fruit, c.base), c.expected);
    int state = -1;
    KOB_00_ERR_VALEUR(&state);
    EXPECT_EQ(state, 0);
}

INSTANTIATE_TEST_SUITE_P(Trials, GravityRules, ::testing::ValuesIn(rule_cases), row_name);

// ---- Searches on the closed-form wall ------------------------------------------

// The first k of the grid at which the closed-form wall passes, scanned here.
int first_passing_base(double b0, double e0, double f0) {
    for (int k = 1; k <= 1000; ++k)
        if (stand_in::gravity_rule_holds(3.0, b0 + 0.05 * k, e0 + 0.05 * k, f0)) return k;
    return 0;
}
int first_passing_batter(double b0, double e0) {
    for (int k = 1; k <= 200; ++k)
        if (stand_in::gravity_rule_holds(3.0, b0, e0, 0.5 * k)) return k;
    return 0;
}

TEST_F(OptimTest, BaseFromOneMetreAcceptedAtSeventhTrial) {
    load_wall("BASE", "1.0");
    const search_result r = optimise();
    EXPECT_EQ(r.ierr, 0);
    EXPECT_NEAR(r.base, 1.35, 1e-9);
    EXPECT_NEAR(r.top, 0.85, 1e-9);
    EXPECT_EQ(r.fruit, 0.0);
    EXPECT_EQ(r.console.counters, one_to(7));
    EXPECT_EQ(r.console.rejections, 6);
    EXPECT_EQ(first_passing_base(1.0, 0.5, 0.0), 7);
    // The accepted trial's records stay with the caller.
    EXPECT_EQ(arrays.criteres[0].NB_COMB_ELU, 1);
    EXPECT_EQ(r.theta, 10.0);
    // Header, empty line, batter then base, each trial.
    const auto& all = r.console.all;
    const auto last = std::find(all.rbegin(), all.rend(), rule);
    ASSERT_NE(last, all.rend());
    const std::vector<std::string> tail(last.base(), all.end());
    // Then the dimensions kept, as the search returns them.
    EXPECT_EQ(tail, (lines{"", std::string(batter_label) + "   0.00", std::string(base_label) + "   1.35",
                           " Solution retenue : fruit 0.000 %, base 1.350, haut du voile 0.850 m"}));
}

TEST_F(OptimTest, BatterAcceptedAtNinthTrial) {
    load_wall("FRUIT", "1.45");
    const search_result r = optimise();
    EXPECT_EQ(r.ierr, 0);
    EXPECT_EQ(r.fruit, 4.5);
    EXPECT_EQ(r.base, 1.45);
    EXPECT_EQ(r.top, 0.5);
    EXPECT_EQ(r.console.counters, one_to(9));
    EXPECT_EQ(first_passing_batter(1.45, 0.5), 9);
}

// Sliding never holds (1.155 at every batter): the 201st trial, 100.5 %, is
// rejected without a calculation and the search ends on the batter bound.
TEST_F(OptimTest, BatterThatNeverPassesEndsOnItsBound) {
    load_wall("FRUIT", "1.0");
    const search_result r = optimise();
    EXPECT_EQ(r.ierr, 1013060);
    EXPECT_EQ(r.fruit, 100.5);
    EXPECT_EQ(r.base, 1.0);
    EXPECT_EQ(r.console.counters, one_to(201));
    EXPECT_EQ(r.console.rejections, 201);
    EXPECT_EQ(stand_in::cases_run().size(), 200u);
    EXPECT_NEAR(stand_in::gravity_factors(3.0, 1.0, 0.5, 50.0).glissement, 1.155, 5e-4);
    EXPECT_EQ(first_passing_batter(1.0, 0.5), 0);
    // The stop names the check that kept failing at the last batter
    // calculated, not the batter rule that the last trial broke.
    std::vector<std::string> error_lines;
    for (const auto& line : r.console.all)
        if (line.starts_with(" ERREUR")) error_lines.push_back(latin1_to_utf8(line.substr(1)));
    EXPECT_EQ(error_lines, (lines{"ERREUR : Problème d'optimisation : Fruit maximum atteint : dernier essai calculé "
                                  "f = 100.00 %, B = 1.00 m",
                                  "ERREUR : Première justification non vérifiée : Glissement à l'ELU, combinaison 1 : "
                                  "calculé 0.000 kN, admissible 0.000 kN"}));
}

// The error lines of a console, UTF-8, without their leading blank.
lines error_lines_of(const console_record& console) {
    lines out;
    for (const auto& line : console.all)
        if (line.starts_with(" ERREUR") || line.starts_with(" ERROR")) out.push_back(latin1_to_utf8(line.substr(1)));
    return out;
}

// A data base above the wall height: no trial, only the stop lines, which
// say that no trial was made and give the base against its bound, either
// mode, French and English.
TEST_F(OptimTest, BaseAboveHeightEndsBeforeAnyTrial) {
    const struct {
        const char* mode;
        int langue;
        lines expected;
        const char* base = "3.2";
    } rows[] = {
        {"BASE", code_langue::french,
         {"ERREUR : Problème d'optimisation : Largeur maximale de la base atteinte : aucun essai",
          "ERREUR : KOB/VOILE/EPAISSEUR/BAS 3.20 m > Bmax = H = 3.00 m"}},
        {"FRUIT", code_langue::french,
         {"ERREUR : Problème d'optimisation : Largeur maximale de la base atteinte : aucun essai",
          "ERREUR : KOB/VOILE/EPAISSEUR/BAS 3.20 m > Bmax = H = 3.00 m"}},
        {"BASE", code_langue::english,
         {"ERROR : Optimisation problem : Maximum base width reached : no trial",
          "ERROR : KOB/VOILE/EPAISSEUR/BAS 3.20 m > Bmax = H = 3.00 m"}},
        // A hair above H: the figures at the base's decimals, which differ.
        {"BASE", code_langue::french,
         {"ERREUR : Problème d'optimisation : Largeur maximale de la base atteinte : aucun essai",
          "ERREUR : KOB/VOILE/EPAISSEUR/BAS 3.000000001 m > Bmax = H = 3.000000000 m"},
         "3.000000001"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.mode << " " << row.langue);
        KOB_00_ERR_RESET_ETAT();
        set_glb_code_langue(row.langue);
        load_wall(row.mode, row.base);
        const search_result r = optimise();
        EXPECT_EQ(r.ierr, 1013050);
        EXPECT_EQ(r.base, std::stod(row.base));
        EXPECT_EQ(r.top, 0.5);
        EXPECT_EQ(r.console.all.size(), 2u);
        EXPECT_EQ(error_lines_of(r.console), row.expected);
        EXPECT_TRUE(stand_in::cases_run().empty());
    }
}

// The 3 m wall whose base search never holds: its last trial,
// 3.05 m, is a step past the bound the loop tests before stepping; the stop
// line gives that bound beside it.
TEST_F(OptimTest, BaseStopGivesItsBound) {
    const struct {
        int langue;
        lines expected;
    } rows[] = {
        {code_langue::french,
         {"ERREUR : Problème d'optimisation : Largeur maximale de la base atteinte (H = 3.00 m) : dernier essai "
          "f = 0.00 %, B = 3.05 m",
          "ERREUR : Première justification non vérifiée : Glissement à l'ELU, combinaison 1 : calculé 12.500 kN, "
          "admissible 10.000 kN"}},
        {code_langue::english,
         {"ERROR : Optimisation problem : Maximum base width reached (H = 3.00 m) : last trial f = 0.00 %, "
          "B = 3.05 m",
          "ERROR : First check not satisfied : ULS sliding, combination 1 : computed 12.500 kN, allowable 10.000 kN"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.langue);
        stand_in::reset();
        KOB_00_ERR_RESET_ETAT();
        set_glb_code_langue(row.langue);
        load_wall("BASE", "2.0");
        stand_in::set_behaviour([](int, const KOB_CAL_DIMENSIONS&, KOB_00_TYPE_RESU_CRITERE& out) {
            return scripted({.flag = failing::sliding_elu, .calcul = 12.5, .admis = 10.0}, out);
        });
        const search_result r = optimise();
        EXPECT_EQ(r.ierr, 1013050);
        EXPECT_EQ(r.console.counters, one_to(21));
        EXPECT_NEAR(r.base, 3.05, 1e-9);
        EXPECT_EQ(error_lines_of(r.console), row.expected);
    }
}

// The Part's last step: a base typed at H still tries H + 0.05, and a trial
// past H that holds is kept. What the search keeps is its steps' value, no
// addition's rounding error, the typed batter as typed, and the line prints
// every decimal of it (a base typed 1.7525 is kept at 1.8025, not 1.803).
TEST_F(OptimTest, BaseKeptOnItsSteps) {
    const struct {
        const char *b0, *f0;
        double holds_from, base, top;
        const char* line;
    } rows[] = {
        {"3.0", "0", 3.04, 3.05, 0.55, " Solution retenue : fruit 0.000 %, base 3.050, haut du voile 0.550 m"},
        {"1.7525", "2.25", 1.8, 1.8025, 0.55, " Solution retenue : fruit 2.250 %, base 1.8025, haut du voile 0.550 m"},
        {"1.1", "0.0625", 1.29, 1.3, 0.7, " Solution retenue : fruit 0.0625 %, base 1.300, haut du voile 0.700 m"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.b0);
        stand_in::reset();
        load_wall("BASE", row.b0, "0.5", row.f0);
        const double holds_from = row.holds_from;
        stand_in::set_behaviour([holds_from](int, const KOB_CAL_DIMENSIONS& d, KOB_00_TYPE_RESU_CRITERE& out) {
            return scripted({.flag = *d.BASE_ESSAI > holds_from ? failing::none : failing::sliding_elu}, out);
        });
        const search_result r = optimise();
        EXPECT_EQ(r.ierr, 0);
        EXPECT_EQ(r.base, row.base);
        EXPECT_EQ(r.top, row.top);
        EXPECT_EQ(r.fruit, std::stod(row.f0));
        EXPECT_EQ(std::count(r.console.all.begin(), r.console.all.end(), row.line), 1);
    }
}

// 1.5 + ten additions of 0.05 lands a rounding error above 2.0: the search
// ends there instead of trying 2.05.
TEST_F(OptimTest, BaseLandingRoundingErrorAboveHeightEndsSearch) {
    ASSERT_EQ(load({{"ACCUEIL/OPTIMISATION", "BASE"},
                    {"KOB/VOILE/HAUTEUR", "2.0"},
                    {"KOB/VOILE/EPAISSEUR/BAS", "1.5"},
                    {"KOB/VOILE/FRUITAVANT", "0"}},
                   gravity_wall),
              0);
    stand_in::set_behaviour([](int, const KOB_CAL_DIMENSIONS&, KOB_00_TYPE_RESU_CRITERE& out) {
        return scripted({.flag = failing::sliding_elu}, out);
    });
    const search_result r = optimise();
    EXPECT_EQ(r.ierr, 1013050);
    EXPECT_EQ(r.console.counters, one_to(10));
    EXPECT_NEAR(r.base, 2.0, 1e-9);
    EXPECT_GT(r.base, 2.0);
    EXPECT_NEAR(r.top, 1.0, 1e-9);
}

// In BASE mode the limit flag looks at the batter: trials without a
// soil-reaction solution are discarded up to the base bound, unless the
// data batter is 100 %.
TEST_F(OptimTest, BaseWithoutSoilReactionSolution) {
    const auto no_solution_anywhere = [](int, const KOB_CAL_DIMENSIONS&, KOB_00_TYPE_RESU_CRITERE&) {
        return no_solution;
    };
    load_wall("BASE", "2.0");
    stand_in::set_behaviour(no_solution_anywhere);
    search_result r = optimise(3);
    EXPECT_EQ(r.ierr, 1013050);
    EXPECT_EQ(r.console.counters.size(), 21u);
    EXPECT_EQ(r.console.rejections, 0);
    EXPECT_EQ(stand_in::cases_run(), std::vector<int>(21, 1));

    stand_in::reset();
    load_wall("BASE", "2.0", "0.5", "100");
    stand_in::set_behaviour(no_solution_anywhere);
    r = optimise(3);
    EXPECT_EQ(r.ierr, no_solution);
    EXPECT_EQ(r.console.counters, one_to(1));
    EXPECT_EQ(r.fruit, 100.0);
    EXPECT_NEAR(r.base, 2.05, 1e-9);
}

// A base past the rule of the intermediate point is not calculated: from
// 0.1 B > 0.111 on, every trial is rejected without a calculation.
TEST_F(OptimTest, InfeasibleBasesAreNotCalculated) {
    load_wall("BASE", "1.0", "0.5", "0",
              {{"KOB/POINTINTERMEDIAIRE/HAUTEUR", "0.02"}, {"KOB/POINTINTERMEDIAIRE/LARGEUR", "0.111"}});
    stand_in::set_behaviour([](int, const KOB_CAL_DIMENSIONS&, KOB_00_TYPE_RESU_CRITERE& out) {
        return scripted({.flag = failing::sliding_elu}, out);
    });
    const search_result r = optimise();
    EXPECT_EQ(r.ierr, 1013050);
    // Bases 1.05 and 1.10 are calculated; 1.15 to 3.05 are not.
    EXPECT_EQ(stand_in::cases_run().size(), 2u);
    EXPECT_EQ(r.console.counters, one_to(41));
    EXPECT_EQ(r.console.rejections, 41);
}

// Each optimisation counts its trials from 1; a run without BASE or FRUIT
// leaves the dimensions alone.
TEST_F(OptimTest, CounterRestartsAndOtherCodesDoNothing) {
    load_wall("BASE", "1.0");
    EXPECT_EQ(optimise().console.counters, one_to(7));
    EXPECT_EQ(optimise().console.counters, one_to(7));

    load_wall(nullptr, "1.0");
    const search_result r = optimise();
    EXPECT_EQ(r.ierr, 0);
    EXPECT_EQ(r.base, -1.0);
    EXPECT_EQ(r.fruit, -1.0);
    EXPECT_TRUE(r.console.all.empty());
}

// N other than 1 and 3, arrays shorter than N, a mode other than 1 and 2.
TEST_F(OptimTest, ArgumentsOutsideTheContract) {
    load_wall("BASE", "1.0");
    double theta = 0, delta = 0, f = 0, b = 0, e = 0;
    int ierr = -1;
    std::vector<KOB_00_TYPE_RESU_EFFORT> two(2);
    KOB_OPT_CALCUL_KOB_POIDS(2, arrays.els, arrays.elu, arrays.criteres, arrays.sections, theta, delta, f, b, e, ierr);
    EXPECT_EQ(ierr, 1013020);
    KOB_OPT_CALCUL_KOB_POIDS(3, two, arrays.elu, arrays.criteres, arrays.sections, theta, delta, f, b, e, ierr);
    EXPECT_EQ(ierr, 1003030);
    KOB_OPT_CALCUL_BASE_FRUIT(1, 3, arrays.els, arrays.elu, arrays.criteres, arrays.sections, theta, delta, f, b, e,
                              ierr);
    EXPECT_EQ(ierr, 1013020);
    EXPECT_TRUE(stand_in::cases_run().empty());
}

// ---- T-wall searches ---------------------------------------------------------

// The stand-in T-wall of the fixture's data (H 4, hs 0.5, E 0.35: widths up
// to 4.5 m): a trial holds when 2 P + T >= 1, the toe twice as useful as the
// heel.
constexpr double stem = 0.35;
constexpr double width_bound = 4.5;
bool toe_heel_rule(double p, double t) { return 2.0 * p + t >= 1.0 - 1e-9; }

int toe_heel_behaviour(int, const KOB_CAL_DIMENSIONS& d, KOB_00_TYPE_RESU_CRITERE& out) {
    const bool holds = toe_heel_rule(d.PATIN_ESSAI.value_or(-1.0), d.TALON_ESSAI.value_or(-1.0));
    return scripted({.flag = holds ? failing::none : failing::overturning_elu}, out);
}

struct key_data {
    bool present = false;
    double height = 0.0, width = 0.0;
};

// What the loops of the searches make of that rule, without the wall: the
// loops as first stated (KEY_RULES and SOUND_NARROWING off), or with the
// key rules checked and the narrowing ended at the smallest heel or at a
// search that finds no footing.
struct loop_outcome {
    int trials = 0;
    int ierr = 0;
    double p = 0.0, t = 0.0, b = 0.0;
};

loop_outcome toe_heel_loops(const key_data& key, bool key_rules, bool sound_narrowing) {
    loop_outcome o;
    auto buildable = [&](double p, double t) {
        return !key.present || (key.height < 0.15 * (p + stem + t) - 1e-7 && key.width < t - 1e-7);
    };
    auto search = [&](int mode, double& p, double& t, double& b) {
        if (mode == 3) {
            t = std::max(t, 0.01);
            p = key.present && key.height >= 0.15 * (t + stem) ? key.height / 0.15 - stem - t - 0.05 : 0.0;
        } else {
            p = std::max(p, 0.01);
            t = key.present ? std::max(key.width, key.height / 0.15 - stem - p - 0.05) : 0.0;
        }
        b = p + t + stem;
        int m = 0;
        bool ok = false;
        while (!ok && m < 1000 && b <= width_bound) {
            ++m;
            ++o.trials;
            (mode == 3 ? p : t) += 0.05;
            b = p + t + stem;
            ok = (!key_rules || buildable(p, t)) && toe_heel_rule(p, t);
        }
        return ok ? 0 : m == 1000 ? 1013030 : 1013040;
    };
    o.ierr = search(4, o.p, o.t, o.b);
    if (o.ierr != 0) return o;
    loop_outcome best = o;
    double previous = o.b;
    o.p = 0.0;
    o.t -= 0.05;
    for (int k = 1;; ++k) {
        o.ierr = search(3, o.p, o.t, o.b);
        if (o.ierr != 0 && !(sound_narrowing && (o.ierr == 1013030 || o.ierr == 1013040))) return o;
        if (o.ierr != 0) break;
        if (o.b < previous - 1e-7) best = o;
        if (o.b > previous + 1e-7) break;
        if (sound_narrowing && o.t <= 0.01 + 1e-7) break;
        if (k == 1000) {
            o.ierr = 1013030;
            return o;
        }
        previous = o.b;
        o.t -= 0.05;
    }
    best.trials = o.trials;
    best.ierr = 0;
    return best;
}

// The narrowest footing on the lattice of lengths the searches step on that
// passes the rule and that the key rules allow; the longest heel among equal
// widths.
struct footing {
    double p = 0.0, t = 0.0, b = 0.0;
};
footing narrowest_on_grid(const key_data& key, const std::vector<double>& toes, const std::vector<double>& heels) {
    footing best{0.0, 0.0, 1e9};
    for (auto it = heels.rbegin(); it != heels.rend(); ++it) {
        const double t = *it;
        for (double p : toes) {
            const double b = p + t + stem;
            const bool buildable =
                !key.present || (key.height < 0.15 * b - 1e-7 && key.width < t - 1e-7);
            if (buildable && toe_heel_rule(p, t) && b < best.b - 1e-7) best = {p, t, b};
        }
    }
    return best;
}
// Ascending: the extra values, then FIRST + 0.05 k.
std::vector<double> lattice(double first, int count, std::vector<double> more = {}) {
    for (int k = 0; k < count; ++k) more.push_back(first + 0.05 * k);
    std::sort(more.begin(), more.end());
    return more;
}

struct te_result {
    int ierr = -1;
    double p = -1.0, t = -1.0, b = -1.0, theta = -1.0, delta = -1.0;
    console_record console{""};
};

class TWallTest : public OptimTest {
protected:
    // The fixture's T-wall (toe 0.8, heel 1.8) asking for OPTIMISATION.
    void load_te(const char* optimisation, const key_data& key = {}, const edits& more = {}) {
        edits changes = {{"ACCUEIL/OPTIMISATION",
                          optimisation ? std::optional<std::string>(optimisation) : std::nullopt}};
        if (key.present) {
            changes.push_back({"KOB/BECHE/HAUTEUR", std::to_string(key.height)});
            changes.push_back({"KOB/BECHE/LARGEUR", std::to_string(key.width)});
        }
        changes.insert(changes.end(), more.begin(), more.end());
        ASSERT_EQ(load(changes), 0);
        stand_in::set_behaviour(toe_heel_behaviour);
    }
    te_result optimise_te(int n = 1) {
        te_result r;
        ::testing::internal::CaptureStdout();
        KOB_OPT_CALCUL_KOB_TE(n, arrays.els, arrays.elu, arrays.criteres, arrays.sections, r.theta, r.delta, r.p,
                              r.t, r.b, r.ierr);
        // As the driver does: the other searches' findings follow the stop.
        if (r.ierr != 0) ways::write_footing_search_advice(n, r.ierr);
        r.console = console_record(::testing::internal::GetCapturedStdout());
        return r;
    }
    te_result search_te(int mode, double p, double t, int n = 1) {
        te_result r;
        r.p = p;
        r.t = t;
        ::testing::internal::CaptureStdout();
        KOB_OPT_CALCUL_PATIN_TALON(n, mode, arrays.els, arrays.elu, arrays.criteres, arrays.sections, r.theta,
                                   r.delta, r.p, r.t, r.b, r.ierr);
        r.console = console_record(::testing::internal::GetCapturedStdout());
        return r;
    }
};

const key_data no_key{};
const key_data small_key{true, 0.2, 0.2};

// The whole footing without a key: the loops as first stated end with
// 1013030 after 9930 trials, the heel stuck at 0.01 m; the search returns
// the narrowest footing of the grid after 130.
TEST_F(TWallTest, FootingWithoutKeyNarrowsToSmallestHeel) {
    const loop_outcome stated = toe_heel_loops(no_key, false, false);
    EXPECT_EQ(stated.trials, 9930);
    EXPECT_EQ(stated.ierr, 1013030);

    load_te("SEMELLE");
    const te_result r = optimise_te();
    EXPECT_EQ(r.ierr, 0);
    EXPECT_EQ(r.console.counters, one_to(130));
    EXPECT_NEAR(r.p, 0.50, 1e-9);
    EXPECT_NEAR(r.t, 0.01, 1e-9);
    EXPECT_NEAR(r.b, 0.86, 1e-9);

    const loop_outcome sound = toe_heel_loops(no_key, true, true);
    EXPECT_EQ(sound.trials, 130);
    const footing grid = narrowest_on_grid(no_key, lattice(0.05, 100, {0.01}), lattice(0.05, 100, {0.01}));
    EXPECT_NEAR(grid.b, r.b, 1e-9);
    EXPECT_NEAR(grid.p, r.p, 1e-9);
}

// With a key whose height bound sets the width: as first stated, 1003
// trials and 1013030; without the key rules the narrowest footing found
// (1.33333 m after 24 trials) is one the data reader refuses; with them the
// search keeps the narrowest buildable footing.
TEST_F(TWallTest, FootingWithKeyStaysBuildable) {
    const loop_outcome stated = toe_heel_loops(small_key, false, false);
    EXPECT_EQ(stated.trials, 1003);
    EXPECT_EQ(stated.ierr, 1013030);
    const loop_outcome unchecked = toe_heel_loops(small_key, false, true);
    EXPECT_EQ(unchecked.trials, 24);
    EXPECT_NEAR(unchecked.b, 0.2 / 0.15, 1e-9);
    EXPECT_NEAR(unchecked.p, 0.06, 1e-9);

    load_te("SEMELLE", small_key);
    const te_result r = optimise_te();
    EXPECT_EQ(r.ierr, 0);
    EXPECT_EQ(r.console.counters, one_to(99));
    EXPECT_NEAR(r.p, 0.01, 1e-9);
    EXPECT_NEAR(r.t, 0.2 / 0.15 - stem - 0.01 + 0.05, 1e-9);
    EXPECT_NEAR(r.b, 0.2 / 0.15 + 0.05, 1e-9);
    EXPECT_EQ(optim::broken_key_rule(r.p, r.t), 0);
    EXPECT_EQ(optim::broken_key_rule(unchecked.p, unchecked.t), 1005280);
    EXPECT_EQ(toe_heel_loops(small_key, true, true).trials, 99);

    // The lattice the searches step on: toes 0.01 + 0.05 m, heels from the
    // first phase's start 0.2 / 0.15 - E - 0.01 - 0.05.
    const footing grid = narrowest_on_grid(small_key, lattice(0.01, 100), lattice(0.2 / 0.15 - stem - 0.06, 100, {0.01}));
    EXPECT_NEAR(grid.b, r.b, 1e-9);
    EXPECT_NEAR(grid.t, r.t, 1e-9);
}

// The toe and heel of every calculated trial, in order.
std::vector<std::pair<double, double>> calculated;

// A stand-in recording each calculated trial and judging it with RULE; the
// criteria carry the heel in cm as their number of SLS combinations, so
// that the arrays of a trial can be recognised afterwards.
stand_in::behaviour recording(std::function<int(double p, double t)> rule) {
    calculated.clear();
    return [rule](int, const KOB_CAL_DIMENSIONS& d, KOB_00_TYPE_RESU_CRITERE& out) {
        const double p = d.PATIN_ESSAI.value_or(-1.0), t = d.TALON_ESSAI.value_or(-1.0);
        calculated.emplace_back(p, t);
        const int code = rule(p, t);
        if (code > 0) return code;
        return scripted({.flag = code == 0 ? failing::none : failing::overturning_elu,
                         .n_els = static_cast<int>(std::lround(t * 100.0))},
                        out);
    };
}
constexpr auto always = [](double, double) { return 0; };
constexpr auto never = [](double, double) { return -1; };
int sls_count(const KOB_00_TYPE_RESU_CRITERE& c) {
    int n = 0;
    KOB_00_OBJ_GET_RESU_CRITERE(c, {.OPT_NB_COMB_ELS = &n});
    return n;
}

// Where each search starts, on a stand-in accepting every trial: the mode
// (0: the optimisation of the keyword), the lengths handed in, the trials
// shown and the first one calculated (those before it break a key rule).
TEST_F(TWallTest, StartValuesOfEachSearch) {
    struct row {
        const char* name;
        const char* keyword;
        key_data key;
        int mode;
        double p_in, t_in;
        int trials;
        double p, t;
    };
    const double bound = 0.2 / 0.15 - stem;  // toe + heel at the height bound of the small key
    const row rows[] = {
        {"PATIN ignores the key bound", "PATIN", small_key, 0, 0, 0, 1, 0.05, 1.8},
        {"TALON without key grows from zero", "TALON", no_key, 0, 0, 0, 1, 0.8, 0.05},
        {"TALON from the height bound", "TALON", {true, 0.3, 0.2}, 0, 0, 0, 1, 0.8, 0.3 / 0.15 - stem - 0.8 + 0.05},
        {"TALON from the key width", "TALON", {true, 0.1, 0.5}, 0, 0, 0, 1, 0.8, 0.55},
        {"mode 4 on the height bound first", nullptr, small_key, 4, 0, 0, 2, 0.01, bound - 0.01 + 0.05},
        {"mode 4 from the key width", nullptr, {true, 0.1, 0.5}, 4, 0, 0, 1, 0.01, 0.55},
        {"mode 4 keeps a longer toe", nullptr, no_key, 4, 0.3, 0, 1, 0.3, 0.05},
        {"mode 3 on the height bound first", nullptr, small_key, 3, 0, 0.5, 2, bound - 0.5 + 0.05, 0.5},
        {"mode 3 heel at least 0.01", nullptr, no_key, 3, 0, -0.04, 1, 0.05, 0.01},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        KOB_OPT_RESET_ETAT();
        load_te(r.keyword, r.key);
        stand_in::set_behaviour(recording(always));
        const te_result out = r.mode == 0 ? optimise_te() : search_te(r.mode, r.p_in, r.t_in);
        EXPECT_EQ(out.ierr, 0);
        EXPECT_EQ(out.console.counters, one_to(r.trials));
        EXPECT_EQ(out.console.rejections, r.trials - 1);
        ASSERT_EQ(calculated.size(), 1u);
        EXPECT_NEAR(calculated[0].first, r.p, 1e-9);
        EXPECT_NEAR(calculated[0].second, r.t, 1e-9);
        EXPECT_NEAR(out.p, r.p, 1e-9);
        EXPECT_NEAR(out.t, r.t, 1e-9);
        EXPECT_NEAR(out.b, r.p + r.t + stem, 1e-9);
    }
}

// The console of one trial: header, then toe, heel and width, each after
// an empty line; the first phase of SEMELLE without key steps the heel
// behind a toe of 0.01 m, and the counter runs on into the narrowing.
TEST_F(TWallTest, TrialLinesAndCounterAcrossPhases) {
    load_te("SEMELLE");
    stand_in::set_behaviour(recording([](double p, double t) { return toe_heel_rule(p, t) ? 0 : -1; }));
    const te_result r = optimise_te();
    ASSERT_GE(calculated.size(), 3u);
    EXPECT_EQ(calculated[0], std::make_pair(0.01, 0.05));
    EXPECT_NEAR(calculated[1].second, 0.10, 1e-12);
    EXPECT_EQ(r.console.counters, one_to(130));
    const lines first(r.console.all.begin(), r.console.all.begin() + 10);
    EXPECT_EQ(first, (lines{"", rule, std::string(rtrim(T_(latin1<"                                    Itération n°">))) + "    1", rule,
                            "", std::string(latin1<"Longueur de patin testée   (m) :">) + "   0.01", "",
                            std::string(latin1<"Longueur de talon testée   (m) :">) + "   0.05", "",
                            std::string(latin1<"Longueur de semelle testée (m) :">) + "   0.41"}));
    // A new optimisation counts from 1 again.
    EXPECT_EQ(optimise_te().console.counters, one_to(130));
}

// A start already as wide as H + hs ends at once with 1013040, without a
// trial: the stop says so, gives the lengths that fill Bmax (the length the
// search keeps, the stem and a key's width, or the key height's bound, which
// no search can build within Bmax), and names the other search where that
// one can try a footing, in French and English.
TEST_F(TWallTest, StartWiderThanBoundMakesNoTrial) {
    const std::string stop = "ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : aucun essai";
    const std::string tall_key = "ERREUR : KOB/BECHE/HAUTEUR 0.70 / 0.15 = 4.67 m > Bmax = H + hs = 4.50 m : KOB/BECHE/HAUTEUR < 0.15 × Bmax = 0.675 m";
    const struct {
        const char* name;
        const char* keyword;
        key_data key;
        edits data;
        lines expected;
        int langue = code_langue::french;
    } rows[] = {
        {"PATIN behind a long heel", "PATIN", no_key, {{"KOB/SEMELLE/LONGUEUR/TALON", "4.2"}},
         {stop, "ERREUR : KOB/SEMELLE/LONGUEUR/TALON 4.20 + KOB/VOILE/EPAISSEUR/BAS 0.35 = 4.55 m >= Bmax = H + hs "
                "= 4.50 m",
          "ERREUR : PATIN garde le talon à 4.20 m"}},
        {"PATIN behind a long heel, English", "PATIN", no_key, {{"KOB/SEMELLE/LONGUEUR/TALON", "4.2"}},
         {"ERROR : Optimisation problem : Maximum base footing width reached : no trial",
          "ERROR : KOB/SEMELLE/LONGUEUR/TALON 4.20 + KOB/VOILE/EPAISSEUR/BAS 0.35 = 4.55 m >= Bmax = H + hs = 4.50 m",
          "ERROR : PATIN holds the heel at 4.20 m"},
         code_langue::english},
        // The heel filling Bmax to the bit: the same stop.
        {"PATIN behind a heel that just fills Bmax", "PATIN", no_key, {{"KOB/SEMELLE/LONGUEUR/TALON", "4.15"}},
         {stop, "ERREUR : KOB/SEMELLE/LONGUEUR/TALON 4.15 + KOB/VOILE/EPAISSEUR/BAS 0.35 = 4.50 m >= Bmax = H + hs "
                "= 4.50 m",
          "ERREUR : PATIN garde le talon à 4.15 m"}},
        {"TALON behind a long toe", "TALON", no_key, {{"KOB/SEMELLE/LONGUEUR/PATIN", "4.2"}},
         {stop, "ERREUR : KOB/SEMELLE/LONGUEUR/PATIN 4.20 + KOB/VOILE/EPAISSEUR/BAS 0.35 = 4.55 m >= Bmax = H + hs "
                "= 4.50 m",
          "ERREUR : TALON garde le patin à 4.20 m"}},
        {"TALON behind a toe and a wide key", "TALON", {true, 0.1, 3.5}, {{"KOB/SEMELLE/LONGUEUR/TALON", "4.0"}},
         {stop, "ERREUR : KOB/SEMELLE/LONGUEUR/PATIN 0.80 + KOB/VOILE/EPAISSEUR/BAS 0.35 + KOB/BECHE/LARGEUR 3.50 = "
                "4.65 m >= Bmax = H + hs = 4.50 m",
          "ERREUR : TALON garde le patin à 0.80 m"}},
        // TALON cannot try; SEMELLE, from a toe of 0.01 m, can.
        {"PATIN and TALON both filled", "PATIN", no_key,
         {{"KOB/SEMELLE/LONGUEUR/TALON", "4.2"}, {"KOB/SEMELLE/LONGUEUR/PATIN", "4.2"}},
         {stop, "ERREUR : KOB/SEMELLE/LONGUEUR/TALON 4.20 + KOB/VOILE/EPAISSEUR/BAS 0.35 = 4.55 m >= Bmax = H + hs "
                "= 4.50 m",
          "ERREUR : PATIN garde le talon à 4.20 m"}},
        {"TALON behind a tall key", "TALON", {true, 0.7, 0.2}, {{"KOB/SEMELLE/LONGUEUR/TALON", "4.0"}},
         {stop, tall_key}},
        {"SEMELLE behind a tall key", "SEMELLE", {true, 0.7, 0.2}, {{"KOB/SEMELLE/LONGUEUR/TALON", "4.0"}},
         {stop, tall_key}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        stand_in::reset();
        KOB_00_ERR_RESET_ETAT();
        set_glb_code_langue(r.langue);
        load_te(r.keyword, r.key, r.data);
        const te_result out = optimise_te();
        EXPECT_EQ(out.ierr, 1013040);
        // No trial before the stop's lines; the searches run after them
        // are named only with the footing they found.
        EXPECT_TRUE(out.console.counters.empty());
        const lines got = error_lines_of(out.console);
        ASSERT_GE(got.size(), r.expected.size());
        EXPECT_EQ(lines(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(r.expected.size())), r.expected);
        for (std::size_t i = r.expected.size(); i < got.size(); ++i)
            EXPECT_TRUE(got[i].find(" trouve : ") != std::string::npos || got[i].find(" finds : ") != std::string::npos) << got[i];
        // Where the stop names what it held, another search was run and found.
        EXPECT_EQ(got.size() > r.expected.size(), r.expected.size() == 3);
    }
}

// The narrowing stops at a wider footing and hands back the best one with
// its criteria; THETA and DELTA stay those of the last calculation.
TEST_F(TWallTest, NarrowingEndsAtWiderFootingWithBestArrays) {
    load_te("SEMELLE");
    stand_in::set_behaviour(recording([](double p, double t) { return t >= 0.9 - 1e-9 || p >= 0.6 - 1e-9 ? 0 : -1; }));
    const te_result r = optimise_te(3);
    EXPECT_EQ(r.ierr, 0);
    EXPECT_NEAR(r.p, 0.01, 1e-9);
    EXPECT_NEAR(r.t, 0.90, 1e-9);
    EXPECT_NEAR(r.b, 1.26, 1e-9);
    EXPECT_NEAR(calculated.back().first, 0.60, 1e-9);
    EXPECT_NEAR(calculated.back().second, 0.85, 1e-9);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(sls_count(arrays.criteres[static_cast<std::size_t>(n)]), 90) << n;
    EXPECT_EQ(r.theta, 30.0);
}

// How each phase ends when it cannot go on: a search without footing ends
// the narrowing on the best footing (error cleared); any other error of
// the calculation, in either phase, ends the optimisation with its code.
// The first narrowing search (heel 0.95) steps its toe to 3.20 m, the last
// trial at the width bound of 4.50 m.
TEST_F(TWallTest, FailuresOfEachPhase) {
    constexpr int other_error = 2400100;
    const struct {
        const char* name;
        const char* keyword;
        edits data;
        std::function<int(double, double)> rule;
        int ierr;
        int trials;
        double p, t;
    } rows[] = {
        {"one search reaches 1000 trials", "PATIN", {{"KOB/VOILE/HAUTEUR", "60"}}, never, 1013030, 1000, 50.0, 1.8},
        {"one search reaches the width bound", "PATIN", {}, never, 1013040, 47, 2.35, 1.8},
        // Off the grid of steps, the last step is cut at the bound.
        {"a bound between two steps", "PATIN", {{"KOB/SEMELLE/HAUTEUR/SOUSVOILE", "0.48"}}, never, 1013040, 47,
         2.33, 1.8},
        {"calculation error in the first phase", "SEMELLE", {},
         [](double, double t) { return t >= 0.5 - 1e-9 ? other_error : -1; }, other_error, 10, 0.01, 0.5},
        {"calculation error in the narrowing", "SEMELLE", {},
         [](double p, double t) { return p >= 0.2 - 1e-9 ? other_error : toe_heel_rule(p, t) ? 0 : -1; },
         other_error, 20 + 1 + 1 + 2 + 2 + 3 + 3 + 4, 0.2, 0.65},
        {"narrowing finds no footing within the width", "SEMELLE", {},
         [](double p, double t) { return p == 0.01 && t >= 1.0 - 1e-9 ? 0 : -1; }, 0, 20 + 64, 0.01, 1.0},
        {"narrowing without soil-reaction solution at the width bound", "SEMELLE", {},
         [](double p, double t) { return p == 0.01 ? (t >= 1.0 - 1e-9 ? 0 : -1) : no_solution; }, 0, 20 + 64,
         0.01, 1.0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        load_te(r.keyword, no_key, r.data);
        stand_in::set_behaviour(recording(r.rule));
        const te_result out = optimise_te();
        EXPECT_EQ(out.ierr, r.ierr);
        EXPECT_EQ(out.console.counters.size(), static_cast<std::size_t>(r.trials));
        EXPECT_NEAR(out.p, r.p, 1e-9);
        EXPECT_NEAR(out.t, r.t, 1e-9);
        int state = -1;
        KOB_00_ERR_VALEUR(&state);
        // A stop at a bound is recorded with its line; a calculation error as
        // the calculation left it.
        EXPECT_EQ(state, r.ierr);
        if (r.ierr == 0) {
            EXPECT_EQ(sls_count(arrays.criteres[0]), 100);
        }
    }
}

// The stop line of a T-wall search names the last trial and what failed: the
// first failed check with its combination and figures, in the unit of the
// check's quantity where the rule and the unit system give one; and, at the
// widest footing, that the resultant leaves the base (no width can help).
TEST_F(TWallTest, StopLinesNameTheLastTrialAndWhatFailed) {
    const std::string bound_reached =
        "ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : dernier essai P = 2.35, "
        "T = 1.80, B = 4.50 m";
    const std::string failed = "ERREUR : Première justification non vérifiée : ";
    // The first phase of SEMELLE holds the toe at 0.01 m up to H + hs.
    const std::string semelle_advice = "ERREUR : SEMELLE garde d'abord le patin à 0.01 m, talon jusqu'à Bmax = H + hs "
                                       "= 4.50 m";
    // PATIN holds the data's heel: growing the heel, which carries the
    // backfill, may hold where the toe did not.
    const std::string patin_advice =
        "ERREUR : PATIN garde le talon à 1.80 m, patin jusqu'à Bmax = H + hs = 4.50 m";
    // TALON holds the data's toe: growing the toe may hold where the heel did not.
    const std::string talon_advice =
        "ERREUR : TALON garde le patin à 0.80 m, talon jusqu'à Bmax = H + hs = 4.50 m";
    const std::string sliding = failed + "Glissement à l'ELU, combinaison 1 : calculé 12.500 kN, admissible 10.000 kN";
    const struct {
        const char* name;
        const char* keyword;
        int n;
        edits data;
        scripted_case failure;  // of every trial (of case `cas` when n is 3)
        std::vector<std::string> lines;
        int cas = 2;
    } rows[] = {
        {"no soil reaction up to the widest footing", "SEMELLE", 1, {}, {.ierr = no_solution},
         {"ERREUR : Il n'existe pas de solution au probleme : dernier essai P = 0.01, T = 4.14, B = 4.50 m",
          failed + "la résultante sort de la base même à la plus grande largeur de semelle", semelle_advice}},
        {"first phase of SEMELLE at the widest footing", "SEMELLE", 1, {},
         {.flag = failing::sliding_elu, .calcul = 12.5, .admis = 10.0},
         {"ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : dernier essai P = 0.01, "
          "T = 4.14, B = 4.50 m",
          failed + "Glissement à l'ELU, combinaison 1 : calculé 12.500 kN, admissible 10.000 kN", semelle_advice}},
        {"sliding in kN", "PATIN", 1, {}, {.flag = failing::sliding_elu, .calcul = 12.5, .admis = 10.0},
         {bound_reached, sliding, patin_advice}},
        {"TALON at the widest footing", "TALON", 1, {}, {.flag = failing::sliding_elu, .calcul = 12.5, .admis = 10.0},
         {"ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : dernier essai P = 0.80, "
          "T = 3.35, B = 4.50 m",
          sliding, talon_advice}},
        {"TALON without soil reaction at the widest footing", "TALON", 1, {}, {.ierr = no_solution},
         {"ERREUR : Il n'existe pas de solution au probleme : dernier essai P = 0.80, T = 3.35, B = 4.50 m",
          failed + "la résultante sort de la base même à la plus grande largeur de semelle", talon_advice}},
        // SEMELLE names only the searches that can try a footing.
        {"SEMELLE beside a toe that leaves TALON no width", "SEMELLE", 1, {{"KOB/SEMELLE/LONGUEUR/PATIN", "4.15"}},
         {.flag = failing::sliding_elu, .calcul = 12.5, .admis = 10.0},
         {"ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : dernier essai P = 0.01, "
          "T = 4.14, B = 4.50 m",
          sliding,
          semelle_advice}},
        {"SEMELLE beside a heel that leaves PATIN no width", "SEMELLE", 1, {{"KOB/SEMELLE/LONGUEUR/TALON", "4.15"}},
         {.flag = failing::sliding_elu, .calcul = 12.5, .admis = 10.0},
         {"ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : dernier essai P = 0.01, "
          "T = 4.14, B = 4.50 m",
          sliding,
          semelle_advice}},
        {"SEMELLE beside a toe and a heel that leave no width", "SEMELLE", 1,
         {{"KOB/SEMELLE/LONGUEUR/PATIN", "4.15"}, {"KOB/SEMELLE/LONGUEUR/TALON", "4.15"}},
         {.flag = failing::sliding_elu, .calcul = 12.5, .admis = 10.0},
         {"ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : dernier essai P = 0.01, "
          "T = 4.14, B = 4.50 m",
          sliding}},
        // PATIN can try no footing; SEMELLE, from a toe of 0.01 m, runs.
        {"TALON behind a heel that leaves PATIN no width", "TALON", 1, {{"KOB/SEMELLE/LONGUEUR/TALON", "4.15"}},
         {.flag = failing::sliding_elu, .calcul = 12.5, .admis = 10.0},
         {"ERREUR : Problème d'optimisation : Largeur maximale de la semelle atteinte : dernier essai P = 0.80, "
          "T = 3.35, B = 4.50 m",
          sliding, talon_advice}},
        {"PATIN behind a toe that leaves TALON no width", "PATIN", 1, {{"KOB/SEMELLE/LONGUEUR/PATIN", "4.15"}},
         {.flag = failing::sliding_elu, .calcul = 12.5, .admis = 10.0}, {bound_reached, sliding, patin_advice}},
        // Named as the notes name it; too wide for one line of the text error
        // file, the figures follow on a line of their own.
        {"a combination's code and title", "PATIN", 1, {},
         {.flag = failing::sliding_elu, .calcul = 12.5, .admis = 10.0, .numero = 12020},
         {bound_reached, failed + "Glissement à l'ELU, combinaison n° 12020 (EC : ELU Q  1 Rmb_Amont)",
          "ERREUR : Glissement à l'ELU, combinaison n° 12020 : calculé 12.500 kN, admissible 10.000 kN", patin_advice}},
        {"sliding in tonnes", "PATIN", 1, {{"ACCUEIL/SYSTEMEUNITE", "METRE_TONNE"}},
         {.flag = failing::sliding_elu, .calcul = 1.25, .admis = 1.0},
         {bound_reached, failed + "Glissement à l'ELU, combinaison 1 : calculé 1.250 t, admissible 1.000 t", patin_advice}},
        {"Eurocode bearing is a force", "PATIN", 1, {}, {.flag = failing::bearing_elu, .calcul = 300.0, .admis = 250.0},
         {bound_reached, failed + "Poinçonnement à l'ELU, combinaison 1 : calculé 300.000 kN, admissible 250.000 kN", patin_advice}},
        {"French bearing is a pressure", "PATIN", 1,
         {{"ACCUEIL/SYSTEMEUNITE", "METRE_TONNE"}, {"JUSTIFICATION/REGLEMENT", "FRANCAIS"}},
         {.flag = failing::bearing_els, .calcul = 30.0, .admis = 25.0},
         {bound_reached, failed + "Poinçonnement à l'ELS, combinaison 1",
          "ERREUR : Poinçonnement à l'ELS, combinaison 1 : calculé 30.000 t/m2, admissible 25.000 t/m2", patin_advice}},
        {"overturning is a width", "PATIN", 1, {}, {.flag = failing::overturning_els, .calcul = 0.9, .admis = 0.6},
         {bound_reached, failed + "Soulèvement à l'ELS, combinaison 1 : calculé 0.900 m, admissible 0.600 m", patin_advice}},
        // Both seismic cases number their combinations alike: the case is named.
        {"seismic bearing is a function", "PATIN", 3, {},
         {.flag = failing::seismic_bearing, .calcul = 1.2, .admis = 1.0},
         {bound_reached, failed + "Séisme ascendant, Poinçonnement à l'ELU sismique, combinaison 1",
          "ERREUR : Séisme ascendant, Poinçonnement à l'ELU sismique, combinaison 1 : calculé 1.200, admissible "
          "1.000", patin_advice}},
        {"descending earthquake", "PATIN", 3, {},
         {.flag = failing::sliding_elu, .calcul = 12.5, .admis = 10.0, .numero = 12010},
         {bound_reached, failed + "Séisme descendant, Glissement à l'ELU, combinaison n° 12010 (EC : ELU Q  1 Rmb_Amont)",
          "ERREUR : Séisme descendant, Glissement à l'ELU, combinaison n° 12010 : calculé 12.500 kN, admissible "
          "10.000 kN", patin_advice},
         3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        stand_in::reset();
        KOB_00_ERR_RESET_ETAT();
        load_te(r.keyword, no_key, r.data);
        const scripted_case failure = r.failure;
        const int n = r.n, failing_case = r.cas;
        stand_in::set_behaviour(
            [failure, n, failing_case](int cas, const KOB_CAL_DIMENSIONS&, KOB_00_TYPE_RESU_CRITERE& out) {
                return scripted(n == 3 && cas != failing_case ? scripted_case{} : failure, out);
            });
        const te_result out = optimise_te(r.n);
        EXPECT_NE(out.ierr, 0);
        std::vector<std::string> error_lines;
        for (const auto& line : out.console.all)
            if (line.starts_with(" ERREUR")) error_lines.push_back(latin1_to_utf8(line.substr(1)));
        ASSERT_GE(error_lines.size(), r.lines.size());
        EXPECT_EQ(lines(error_lines.begin(), error_lines.begin() + static_cast<std::ptrdiff_t>(r.lines.size())),
                  r.lines);
        // Every trial fails: the other searches run after the stop find
        // nothing, and one line says so with the searches run, then each
        // one's own line. A stop that names what it held runs at least one.
        const bool held = r.lines.back().find(" garde ") != std::string::npos;
        ASSERT_EQ(error_lines.size() > r.lines.size(), held);
        if (!held) continue;
        const std::string none = "ERREUR : aucune recherche ne trouve de semelle jusqu'à Bmax = H + hs = 4.50 m : ";
        const std::string& named = error_lines[r.lines.size()];
        ASSERT_TRUE(named.starts_with(none)) << named;
        // One line each, or two where the trial and the check do not fit one.
        std::size_t count = 1;
        for (const char c : named.substr(none.size())) count += c == ',' ? 1 : 0;
        // Then the toes tried at Bmax, and the check failing at the one
        // nearest the data's toe, on one line or two.
        const auto bmax = std::find_if(error_lines.begin(), error_lines.end(), [](const std::string& l) {
            return l.starts_with("ERREUR : à Bmax = H + hs = 4.50 m, patins de 0.01 à ");
        });
        ASSERT_NE(bmax, error_lines.end());
        const auto searches_end = static_cast<std::size_t>(bmax - error_lines.begin());
        EXPECT_GE(searches_end, r.lines.size() + 1 + count);
        EXPECT_LE(searches_end, r.lines.size() + 1 + 2 * count);
        EXPECT_GE(error_lines.size(), searches_end + 2);
        EXPECT_LE(error_lines.size(), searches_end + 3);
        EXPECT_EQ(named.find(r.keyword), std::string::npos) << "the stopped search runs again";
    }
}

}  // namespace
}  // namespace kob::test_support
