// The driver of a design case: its banners, the trial mode, the dimensions
// handed on, the initialisation of the wall library and the rule that ends
// every case on a code left in any error family.
#include <string>
#include <vector>

#include "calc_fixture.h"
#include "kob1_err.h"
#include "kob2_err.h"
#include "kob_err_crit.h"
#include "kob_err_cullman.h"
#include "kob_kob.h"
#include "text.h"

namespace kob::test_support {
namespace {

using namespace literals;

// The console lines written by one design case.
std::vector<std::string> console_lines(int cas, const KOB_CAL_DIMENSIONS& d = {}, case_result* out = nullptr) {
    ::testing::internal::CaptureStdout();
    const case_result r = run_case(cas, d);
    const std::string text = ::testing::internal::GetCapturedStdout();
    if (out) *out = r;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// The banner titles among those lines, without their leading blanks.
std::vector<std::string> titles(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const char rule = lines[i - 1].empty() ? ' ' : lines[i - 1][0];
        if ((rule == '*' || rule == '-') && lines[i + 1] == lines[i - 1] && !lines[i].empty() && lines[i][0] == ' ')
            out.emplace_back(ltrim(lines[i]));
    }
    return out;
}

const std::string statique = "Situation de calcul : statique";
const std::string initialisation = "Initialisation";
constexpr std::string_view geometrie_l1 = latin1<"Saisie de la Géométrie">;
const std::string geometrie(geometrie_l1);
const std::string chargements = "Saisie des Chargements";
const std::string efforts = "Calcul des efforts";
const std::string sections = "Calcul des efforts internes pour chaque section";
// The section stage's own banners, for a T-wall.
const std::string ferraillage = "Calcul du ferraillage pour chaque section";
constexpr std::string_view fin_ascendant_l1 = latin1<"Fin des calculs : Séisme Ascendant">;
constexpr std::string_view fin_descendant_l1 = latin1<"Fin des calculs : Séisme Descendant">;

TEST_F(CalcTest, BannersOfAPlainCaseLaidOutOnTheConsole) {
    ASSERT_EQ(load(), 0);
    const std::vector<std::string> lines = console_lines(1);
    const std::string stars(83, '*'), dashes(76, '-');
    const std::vector<std::string> expected{"",
                                            stars,
                                            std::string(27, ' ') + statique,
                                            stars,
                                            "",
                                            dashes,
                                            std::string(31, ' ') + initialisation,
                                            dashes,
                                            "",
                                            dashes,
                                            std::string(27, ' ') + geometrie,
                                            dashes,
                                            "",
                                            dashes,
                                            std::string(27, ' ') + chargements,
                                            dashes,
                                            ""};
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
}

TEST_F(CalcTest, BannersAreTranslated) {
    ASSERT_EQ(load(), 0);
    set_glb_code_langue(code_langue::english);
    const std::vector<std::string> t = titles(console_lines(1));
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(t[0], "Calculation situation: Static");
    EXPECT_EQ(t[2], "Geometry Input");
    EXPECT_EQ(t[4], "Force calculation");
    EXPECT_EQ(t[5], "Internal stress calculation for each section");
}

// Trial mode: trial dimensions on data asking for an optimisation. The data
// wall has toe 0.8, stem 0.35 at its foot and heel 1.8 (width 2.95).
struct mode_case {
    const char* name;
    const char* optimisation;
    int cas;
    KOB_CAL_DIMENSIONS d;
    std::vector<std::string> titles;
    double toe;  // abscissa of the stem's front foot in the library
};

constexpr std::string_view ascendant_l1 = latin1<"Situation de calcul : séisme ascendant">;
constexpr std::string_view descendant_l1 = latin1<"Situation de calcul : séisme descendant">;
const std::string ascendant(ascendant_l1);
const std::string descendant(descendant_l1);
const std::vector<std::string> all_steps{statique,   initialisation, geometrie,  chargements,
                                         efforts,    sections,       ferraillage, "Fin des calculs : Statique"};

const mode_case mode_cases[] = {
    {"PlainCalculation", "AUCUNE", 1, {}, all_steps, 0.8},
    {"OptimisationWithoutTrialIsNoTrial", "SEMELLE", 1, {}, all_steps, 0.8},
    {"TrialShowsOnlyTheSituation", "SEMELLE", 1,
     {.PATIN_ESSAI = 1.0, .TALON_ESSAI = 1.6, .LARGEUR_SEMELLE_ESSAI = 2.95}, {statique}, 1.0},
    {"TrialOnDataWithoutOptimisationIsIgnored", "AUCUNE", 1,
     {.PATIN_ESSAI = 1.0, .TALON_ESSAI = 1.6, .LARGEUR_SEMELLE_ESSAI = 2.95}, all_steps, 0.8},
    {"FinalDimensionsOfACalculation", "TALON", 1, {.PATIN_FINAL = 0.9, .TALON_FINAL = 1.7}, all_steps, 0.9},
    {"TrialSeesNoFinalDimension", "PATIN", 1, {.PATIN_ESSAI = 0.7, .PATIN_FINAL = 0.9}, {statique}, 0.7},
    {"CaseZeroIsStatic", "AUCUNE", 0, {}, all_steps, 0.8},
    {"CaseFourIsStatic", "AUCUNE", 4, {}, all_steps, 0.8},
    {"AscendingCase", "AUCUNE", 2, {},
     {ascendant, initialisation, geometrie, chargements, efforts, sections, ferraillage,
      std::string(fin_ascendant_l1)},
     0.8},
    {"DescendingCase", "AUCUNE", 3, {},
     {descendant, initialisation, geometrie, chargements, efforts, sections, ferraillage,
      std::string(fin_descendant_l1)},
     0.8},
};

using Modes = CalcTable<mode_case>;

TEST_P(Modes, BannersAndDimensionsOfEachWayOfCalling) {
    const mode_case& c = GetParam();
    ASSERT_EQ(load({{"ACCUEIL/OPTIMISATION", c.optimisation}}), 0);
    case_result r;
    EXPECT_EQ(titles(console_lines(c.cas, c.d, &r)), c.titles);
    ASSERT_EQ(r.ierr, 0);
    // A trial stops after the criteria; a calculation fills all four records.
    const bool trial = c.titles.size() == 1;
    EXPECT_GT(r.elu.NB_COMB, 0);
    EXPECT_GT(r.criteres.NB_COMB_ELU, 0);
    EXPECT_EQ(r.sections.NB_SECTIONS > 0, !trial);
    EXPECT_EQ(r.sections.SECTIONS_ELU.rows() > 0, !trial);
    // Library vertex 6 (outline point 8) is the front of the stem's foot.
    double x = 0, y = 0;
    int ierr = 0;
    KOB_KOB_GEOM_LECTURE_SEGMENT_KOB(6, x, y, ierr);
    EXPECT_NEAR(x, c.toe, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Calls, Modes, ::testing::ValuesIn(mode_cases), row_name);

TEST_F(CalcTest, MismatchedTrialWidthReturnsUnrecordedWithRecordsResetAndAnglesUntouched) {
    ASSERT_EQ(load({{"ACCUEIL/OPTIMISATION", "SEMELLE"}}), 0);
    case_result r;
    r.els.NB_COMB = 3;
    r.elu.NB_COMB = 4;
    r.criteres.NB_COMB_ELU = 4;
    r.sections.NB_SECTIONS = 2;
    r.theta = 12.5;
    r.delta = 7.25;
    KOB_CAL_CALCUL(1, r.els, r.elu, r.criteres, r.sections, r.theta, r.delta, r.ierr,
                   {.PATIN_ESSAI = 1.0, .TALON_ESSAI = 1.6, .LARGEUR_SEMELLE_ESSAI = 3.0});
    EXPECT_EQ(r.ierr, 1013020);
    int recorded = -1;
    KOB_00_ERR_VALEUR(&recorded);
    EXPECT_EQ(recorded, 0);
    EXPECT_EQ(r.els.NB_COMB + r.elu.NB_COMB + r.criteres.NB_COMB_ELU + r.sections.NB_SECTIONS, 0);
    EXPECT_EQ(r.theta, 12.5);
    EXPECT_EQ(r.delta, 7.25);
}

// A failing section stage returns its code, recorded, after the actions
// step has filled the three other records: a calculation section above the
// top of the stem.
TEST_F(CalcTest, SectionStageFailureComesAfterTheOtherRecords) {
    ASSERT_EQ(load({{"KOB/SECTIONSCALCUL/ORDONNEE", "9"}}), 0);
    ::testing::internal::CaptureStdout();
    const case_result r = run_case(1);
    ::testing::internal::GetCapturedStdout();
    // The data's range error on the ordinate is recorded first; the stage
    // returns the cut's own.
    EXPECT_EQ(r.ierr, sect::ERR_ORDONNEE_INCORRECTE);
    int recorded = 0;
    KOB_00_ERR_VALEUR(&recorded);
    EXPECT_EQ(recorded, 1005330);
    EXPECT_GT(r.els.NB_COMB, 0);
    EXPECT_GT(r.elu.NB_COMB, 0);
    EXPECT_EQ(r.criteres.NB_COMB_ELU, r.elu.NB_COMB);
    EXPECT_EQ(r.sections.NB_SECTIONS, 0);
    EXPECT_EQ(r.sections.SECTIONS_ELU.rows(), 0u);
}

// A code left in any error family ends the case with it, recorded, and the
// run's message is that code's. Run as a trial (the data's own base width),
// which stops before the section stage: the stage's cuts clear the wall
// library's model-object and engine families whenever they read a segment
// without obliquity.
struct family_case {
    const char* name;
    void (*leave)();
    edits changes;
    int code;
    const char* message;  // nullptr: the wall library's message of the code
};

void nothing() {}
void criteria() { KOB_ERR_CRIT_SIGNALER_ERREUR(2100028); }
void model_objects() { KOB1_ERR_SIGNALER_ERREUR(2300110); }
void engine() { KOB_ERR_CULLMAN_SIGNALER_ERREUR(2200401); }
void umbrella() { KOB2_ERR_SIGNALER_ERREUR(2400218); }
void umbrella_beside_an_old_outcome() {
    KOB_ERR_CULLMAN_SIGNALER_ERREUR(2200403);
    KOB2_ERR_SIGNALER_ERREUR(2400218);
}
void section_trace() {
    SC2_STATUT s = ERR_EQUILIBRE;
    ERR_TRAITER("EFF_SOLLICITER_SECTION", s);
}

const family_case family_cases[] = {
    {"KernelStateFromAnAccessor", nothing, {{"SOLS/CARAREMBLAIS/COEFFICIENTBUTEE", "12"}}, 1008130,
     "Coefficient de butee reduite des terres en aval trop eleve"},
    {"CriteriaFamily", criteria, {}, 2100028, nullptr},
    {"ModelObjectsFamily", model_objects, {}, 2300110, nullptr},
    {"EngineFamily", engine, {}, 2200401, nullptr},
    {"WallLibraryOwnFamily", umbrella, {}, 2400218, nullptr},
    {"WallLibraryCodeBesideAnOldEngineOutcome", umbrella_beside_an_old_outcome, {}, 2400218, nullptr},
    {"SectionLibraryTrace", section_trace, {}, 49020, "ERR_EQUILIBRE"},
};

using LeftCodes = CalcTable<family_case>;

TEST_P(LeftCodes, EndTheCaseWithThatCodeAndItsMessage) {
    const family_case& c = GetParam();
    edits changes = c.changes;
    changes.push_back({"ACCUEIL/OPTIMISATION", "BASE"});
    ASSERT_EQ(load(changes, gravity()), 0);
    c.leave();
    const case_result r = run_case(1, {.BASE_ESSAI = 1.6});
    EXPECT_EQ(r.ierr, c.code);
    int recorded = 0;
    KOB_00_ERR_VALEUR(&recorded);
    EXPECT_EQ(recorded, c.code);
    const std::string expected = c.message ? std::string(c.message) : KOB2_ERR_MESSAGE(c.code);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(KOB_00_ERR_CH_MESSAGE(r.ierr), expected);
}

INSTANTIATE_TEST_SUITE_P(Families, LeftCodes, ::testing::ValuesIn(family_cases), row_name);

TEST_F(CalcTest, EngineOutcomesDoNotEndTheCaseAndAreForgottenWhenACaseStarts) {
    for (const int outcome : {2200403, 2200406}) {
        ASSERT_EQ(load({}, gravity()), 0);
        KOB_ERR_CULLMAN_SIGNALER_ERREUR(outcome);
        // Left by an earlier case or data file.
        EXPECT_EQ(run_case(1).ierr, 0);
        EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), 0);
        EXPECT_FALSE(KOB_00_ERR_EXISTE());
        reset_calculation();
    }
}

TEST_F(CalcTest, InitialisationTwiceEqualsOnceAndClearsTheSeismicIncrement) {
    ASSERT_EQ(load(), 0);
    ASSERT_EQ(run_case(1).ierr, 0);
    COM_POUS_POUSSE_MOYENNE_STOCKER(2, 5.0);
    KOB_CAL_INIT();
    const std::string once = read_back_model(0, 0);
    KOB_CAL_INIT();
    EXPECT_EQ(read_back_model(0, 0), once);
    int n = -1;
    KOB_KOB_GEOM_LECTURE_NOMBRE_SEGMENT_KOB(n);
    EXPECT_EQ(n, 0);
    double p = -1;
    COM_POUS_POUSSE_MOYENNE_LIRE(2, p);
    EXPECT_EQ(p, 0.0);
}

// A T-wall, then a gravity wall: the second is handed over as when alone
// and gives exactly the records it gives alone.
TEST_F(CalcTest, SecondCalculationGetsWhatItGetsAlone) {
    ASSERT_EQ(load({}, gravity()), 0);
    case_result alone = run_case(3);
    ASSERT_EQ(alone.ierr, 0);
    ASSERT_GT(alone.sections.NB_SECTIONS, 0);
    const std::string records = list_records(alone, 17);
    const std::string expected = read_back_model(alone.theta, alone.delta);

    reset_calculation();
    ASSERT_EQ(load({{"KOB/BECHE/HAUTEUR", "0.3"}, {"KOB/BECHE/LARGEUR", "0.4"}}), 0);
    ASSERT_EQ(run_case(2).ierr, 0);
    ASSERT_EQ(load({}, gravity()), 0);
    const case_result second = run_case(3);
    ASSERT_EQ(second.ierr, 0);
    EXPECT_EQ(read_back_model(second.theta, second.delta), expected);
    EXPECT_EQ(list_records(second, 17), records);
}

}  // namespace
}  // namespace kob::test_support
