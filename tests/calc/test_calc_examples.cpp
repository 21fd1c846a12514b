// Every shipped example through each of its design cases: what the wall
// library holds before the actions step, read back through its readers, and
// the result records, each compared with a reviewed listing. Set
// KOB_WRITE_EXPECTED=1 to write a missing listing, then read it by eye.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "calc_fixture.h"
#include "kob2_sect.h"
#include "kob2_sect_patin.h"
#include "kob_ab_donnees.h"
#include "kob_cullman1.h"
#include "kob_cullman3.h"
#include "kob_cullman_cache.h"
#include "kob_err_cullman.h"
#include "section_check.h"
#include "keyword_codes.h"
#include "text.h"

namespace kob::test_support {
namespace {

std::vector<std::string> example_names() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(KOB_EXAMPLES_DIR)) {
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

using ExampleModel = CalcTable<std::string>;

// Reads the shipped example NAME; the reader's code.
int load_example(const std::string& name) {
    int ierr = -1;
    KOB_AB_INITIALISER(std::string(KOB_EXAMPLES_DIR) + "/" + name + "/" + name + ".kob", ierr);
    return ierr;
}

// TEXT against the reviewed listing EXPECTED, written when asked and missing.
void expect_listing(const std::string& text, const std::string& expected) {
    if (std::getenv("KOB_WRITE_EXPECTED") && !std::filesystem::exists(expected)) write_file(expected, text);
    EXPECT_EQ(text, read_file(expected)) << "differs from " << expected;
}

TEST_P(ExampleModel, ModelHandedToTheWallLibraryMatchesTheReviewedListing) {
    const std::string name = GetParam();
    ASSERT_EQ(load_example(name), 0);

    std::string text;
    for (const int cas : design_cases()) {
        // A shipped example is a wall the calculation accepts in every case;
        // a hand-over that ends on a code still lists it and the model as far
        // as it got, to show where it stopped.
        const case_result r = hand_over(cas);
        EXPECT_EQ(r.ierr, 0) << name << ", design case " << cas;
        text += "CAS " + std::to_string(cas) + " ierr " + std::to_string(r.ierr) + "\n";
        text += read_back_model(r.theta, r.delta);
    }
    expect_listing(text, std::string(KOB_CALC_EXPECTED_DIR) + "/" + name + ".txt");
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleModel, ::testing::ValuesIn(example_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// What the data list for the combination of rank I of one limit state.
struct combination_label {
    int numero = 0;
    int type = 0;
    std::string titre;
};

combination_label data_label(int cas, bool elu, int i) {
    combination_label l;
    if (!elu)
        KOB_AB_NUM_TITRE_COMB_ELS(i, l.numero, l.type, l.titre);
    else if (cas == 2 || cas == 3)
        KOB_AB_NUM_TITRE_COMB_ELU_SISMIQUE(i, l.numero, l.type, l.titre);
    else
        KOB_AB_NUM_TITRE_COMB_ELU(i, l.numero, l.type, l.titre);
    return l;
}

// Every record of row I carries the title, number and type of the data's
// combination of rank I; the actions of a row add up to its resultant.
template <class R>
void expect_labelled(const R& r, const combination_label& l, const std::string& where) {
    EXPECT_EQ(r.NUMERO, l.numero) << where;
    EXPECT_EQ(r.TYPE, l.type) << where;
    EXPECT_EQ(rtrim(r.TITRE), rtrim(l.titre)) << where;
}

void expect_consistent_rows(int cas, const case_result& r) {
    for (const bool elu : {false, true}) {
        const KOB_00_TYPE_RESU_EFFORT& e = elu ? r.elu : r.els;
        for (int i = 1; i <= e.NB_COMB; ++i) {
            const combination_label l = data_label(cas, elu, i);
            const auto k = static_cast<std::size_t>(i);
            const std::string where = (elu ? "ULS " : "SLS ") + std::to_string(i);
            for (const auto* a : {&e.POUSSEE_SOL_AMONT, &e.POUSSEE_EAU_SEMELLE, &e.POIDS_KOB, &e.SOLLICITATIONS})
                expect_labelled((*a)(k), l, where);
            for (std::size_t j = 1; j <= e.ACTION_CHGMT_REMBLAI_AMONT.columns(); ++j)
                expect_labelled(e.ACTION_CHGMT_REMBLAI_AMONT(k, j), l, where);
            for (std::size_t j = 1; j <= e.ACTION_CHGMT_TETE_VOILE.columns(); ++j)
                expect_labelled(e.ACTION_CHGMT_TETE_VOILE(k, j), l, where);
            if (elu) {
                for (const auto* a : {&r.criteres.GLISSEMENT_ELU, &r.criteres.POINCONNEMENT_ELU_SEISME})
                    expect_labelled((*a)(k), l, where);
            } else {
                expect_labelled(r.criteres.RENVERSEMENT_ELS(k), l, where);
            }
            // The actions of the combination add up to its resultant.
            std::vector<const KOB_00_TYPE_EFFORT*> parts{
                &e.POUSSEE_SOL_AMONT(k),      &e.POUSSEE_SOL_AVAL(k),      &e.POUSSEE_EAU_AMONT(k),
                &e.POUSSEE_EAU_AVAL(k),       &e.POUSSEE_EAU_SEMELLE(k),   &e.POIDS_SOL_TERRES_AMONT(k),
                &e.POIDS_SOL_TERRES_AVAL(k),  &e.POIDS_SOL_EAU_AMONT(k),   &e.POIDS_SOL_EAU_AVAL(k),
                &e.POIDS_KOB(k),              &e.ACTION_CHARGE_AVAL(k)};
            for (std::size_t j = 1; j <= e.ACTION_CHGMT_REMBLAI_AMONT.columns(); ++j)
                parts.push_back(&e.ACTION_CHGMT_REMBLAI_AMONT(k, j));
            for (std::size_t j = 1; j <= e.ACTION_CHGMT_TETE_VOILE.columns(); ++j)
                parts.push_back(&e.ACTION_CHGMT_TETE_VOILE(k, j));
            double h = 0, v = 0, m = 0, m_o = 0;
            for (const KOB_00_TYPE_EFFORT* p : parts) {
                h += p->H;
                v += p->V;
                m += p->M;
                m_o += p->M_O;
            }
            const KOB_00_TYPE_EFFORT& total = e.SOLLICITATIONS(k);
            const double scale = 1e-9 * (1.0 + std::abs(total.V) + std::abs(total.M));
            EXPECT_NEAR(h, total.H, scale) << where;
            EXPECT_NEAR(v, total.V, scale) << where;
            EXPECT_NEAR(m, total.M, scale) << where;
            EXPECT_NEAR(m_o, total.M_O, scale) << where;

            const auto& s = elu ? r.sections.SECTIONS_ELU : r.sections.SECTIONS_ELS;
            for (std::size_t j = 1; j <= s.columns(); ++j) expect_labelled(s(k, j), l, where);
        }
    }
}

// A T-wall's section records are complete: geometry, forces, steel on
// both faces with its minima, and the concrete stress of each record.
void expect_complete_sections(const KOB_00_TYPE_RESU_SECTION& s) {
    ASSERT_GT(s.NB_SECTIONS, 0);
    for (const bool elu : {false, true}) {
        const auto& m = elu ? s.SECTIONS_ELU : s.SECTIONS_ELS;
        ASSERT_EQ(m.rows(), static_cast<std::size_t>(elu ? s.NB_COMB_ELU : s.NB_COMB_ELS));
        ASSERT_EQ(m.columns(), static_cast<std::size_t>(s.NB_SECTIONS));
        for (std::size_t i = 1; i <= m.rows(); ++i)
            for (std::size_t k = 1; k <= m.columns(); ++k) {
                const KOB_00_TYPE_SECTION& r = m(i, k);
                const std::string where =
                    (elu ? "ULS " : "SLS ") + std::to_string(i) + " section " + std::to_string(k);
                EXPECT_GT(r.EPAISSEUR_SECTION, 0.0) << where;
                EXPECT_GT(r.LARGEUR_SECTION, 0.0) << where;
                EXPECT_NE(r.EFFORT_N, 0.0) << where;
                EXPECT_NE(r.EFFORT_M, 0.0) << where;
                EXPECT_GT(r.AS_AMONT_SUP, 0.0) << where;
                EXPECT_GT(r.AS_AVAL_INF, 0.0) << where;
                EXPECT_GT(r.NB_HA_AMONT_SUP, 0.0) << where;
                EXPECT_GT(r.NB_HA_AVAL_INF, 0.0) << where;
                EXPECT_GT(r.AS_MIN_ESPACEMENT, 0.0) << where;
                EXPECT_GT(r.AS_MIN_PLANCHER, 0.0) << where;
                EXPECT_GT(r.AS_MIN_PEAU, 0.0) << where;
                EXPECT_NE(std::abs(r.SIGMA_BETON_AVAL_SUP) + std::abs(r.SIGMA_BETON_AMONT_INF), 0.0) << where;
                EXPECT_EQ(r.COMMENTAIRE.size(), largeur_commentaire) << where;
            }
    }
}

// The printed steel of every section carries every combination, checked by
// an independent section calculation.
void expect_steel_carries_every_combination(const KOB_00_TYPE_RESU_SECTION& s, const std::string& label) {
    double fck = 0, weight = 0, fyk = 0, phi = 0, c = 0, sigma_fat = 0, crack = 0, q = 0;
    KOB_AB_BETON(fck, weight);
    KOB_AB_ACIER_PASSIF(fyk, phi, c, sigma_fat, crack);
    int points = 0, units = 0;
    double width = 0, abscissa = 0, water = 0;
    bool compressed = false, combined = false, flat_fatigue = false;
    KOB_AB_PARAMETRE_AVANCE_CALCUL(points, width, abscissa, water, q, compressed, combined, flat_fatigue);
    KOB_AB_SYSTEME_UNITE(units);
    ASSERT_FALSE(compressed);
    // Stresses of the data are in t/m2 with the tonne system, forces in t.
    const bool tonnes = units == code_mot::METRE_T;
    const double mpa = tonnes ? 0.01 : 1.0, to_mn = tonnes ? 0.01 : 0.001;
    fck *= mpa;
    fyk *= mpa;
    sigma_fat *= mpa;
    const test_support::check_materials mat{
        fck, fyk, c, phi, std::min({0.8 * fyk, sigma_fat, flat_fatigue ? 300.0 : 1e30}), 1000.0 * crack, combined};
    const auto record = [&](bool uls, int j, int i) -> const KOB_00_TYPE_SECTION& {
        return (uls ? s.SECTIONS_ELU : s.SECTIONS_ELS)(static_cast<std::size_t>(j), static_cast<std::size_t>(i));
    };
    test_support::expect_records_carried(s.NB_COMB_ELS, s.NB_COMB_ELU, s.NB_SECTIONS, record, mat, to_mn, label);
}

// The block under a T-wall's stem is in equilibrium under the forces of the
// toe, the stem and the heel, its own actions and the ground's share under
// it, each moment carried to O; and what the ground's reaction to the base
// resultant leaves after the toe and the block is a pressure acting under
// the heel (a key's inclined sliding line excepted).
void expect_footing_closes(const case_result& r) {
    double x_d = 0, y_d = 0, x_c = 0, y_c = 0, x_e = 0, y_e = 0, x_f = 0, y_f = 0;
    int p = 0, q = 0, ierr = 0;
    KOB2_SECT_MATH_LECTURE_ORIGINE_VOILE(x_d, y_d, p, x_c, y_c, q, ierr);
    ASSERT_EQ(ierr, 0);
    KOB2_SECT_MATH_LECTURE_COORD_E_F(x_e, y_e, x_f, y_f, ierr);
    ASSERT_EQ(ierr, 0);
    double hauteur, plot, e_haut, e_bas, fruit, patin, talon, hs, hp, ht, hk, wk;
    bool key = false;
    KOB_AB_VOILE_KOB_TE(hauteur, plot, e_haut, e_bas, fruit);
    KOB_AB_SEMELLE(patin, talon, hs, hp, ht);
    KOB_AB_BECHE(key, hk, wk);
    const double b = patin + e_bas + talon;
    struct force {
        double h = 0, v = 0, m = 0;
    };
    // A force whose moment is about (x, y), its moment carried to O.
    const auto about_o = [](force f, double x, double y) { return force{f.h, f.v, f.m - y * f.h + x * f.v}; };
    for (const bool elu : {false, true}) {
        const KOB_00_TYPE_RESU_EFFORT& efforts = elu ? r.elu : r.els;
        const char* ctype = elu ? "elu" : "els";
        for (int n = 1; n <= efforts.NB_COMB; ++n) {
            SCOPED_TRACE(std::string(ctype) + " " + std::to_string(n));
            force toe, stem, heel, own, ground, toe_ground;
            KOB2_SECT_MATH_LECTURE_EFFORT_PATIN(n, ctype, toe.h, toe.v, toe.m, ierr);
            KOB2_SECT_MATH_LECTURE_EFFORT_BASE_VOILE(n, ctype, stem.h, stem.v, stem.m, ierr);
            KOB2_SECT_MATH_LECTURE_EFFORT_TALON(n, ctype, heel.h, heel.v, heel.m, ierr);
            KOB2_SECT_MATH_LECTURE_EFFORT_BLOC(n, ctype, own.h, own.v, own.m, ground.h, ground.v, ground.m, ierr);
            KOB2_SECT_MATH_LECTURE_EFFORT_SOL_PATIN(n, ctype, toe_ground.h, toe_ground.v, toe_ground.m, ierr);
            ASSERT_EQ(ierr, 0);
            const KOB_00_TYPE_EFFORT& res = efforts.SOLLICITATIONS(static_cast<std::size_t>(n));
            const double scale = std::abs(res.H) + std::abs(res.V) + std::abs(res.M) / b;
            ASSERT_GT(scale, 0.0);
            const force parts[] = {about_o(toe, x_d, 0.5 * (y_d + y_e)),
                                   about_o(stem, 0.5 * (x_c + x_d), 0.5 * (y_c + y_d)),
                                   about_o(heel, x_c, 0.5 * (y_c + y_f)), own, ground};
            force sum;
            for (const force& f : parts) {
                sum.h += f.h;
                sum.v += f.v;
                sum.m += f.m;
            }
            EXPECT_NEAR(sum.h, 0.0, 1e-9 * scale);
            EXPECT_NEAR(sum.v, 0.0, 1e-9 * scale);
            EXPECT_NEAR(sum.m, 0.0, 1e-9 * scale * b);
            if (key) continue;
            const double v_heel = -res.V - toe_ground.v - ground.v;
            const double m_heel = -res.M - toe_ground.m - ground.m;
            EXPECT_GE(v_heel, -1e-9 * scale);
            EXPECT_GE(m_heel, x_f * std::max(v_heel, 0.0) - 1e-9 * scale * b);
            EXPECT_LE(m_heel, b * std::max(v_heel, 0.0) + 1e-9 * scale * b);
        }
    }
}

// Every design case of a shipped example ends with code 0, its records
// compared with a reviewed listing (tests/calc/expected/records/<name>.txt),
// each record labelled with its combination, a T-wall's sections complete.
// The example that asks for an optimisation is run by the optimisation.
using ExampleRecords = CalcTable<std::string>;

TEST_P(ExampleRecords, RecordsMatchTheReviewedListing) {
    const std::string name = GetParam();
    ASSERT_EQ(load_example(name), 0);

    std::string text;
    for (const int cas : design_cases()) {
        SCOPED_TRACE("case " + std::to_string(cas));
        ::testing::internal::CaptureStdout();
        const case_result r = run_case(cas);
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(r.ierr, 0);
        text += "CAS " + std::to_string(cas) + " " + list_records(r);
        expect_consistent_rows(cas, r);
        int type = 0;
        KOB_AB_PROGRAMME_SEUL(type);
        if (type == code_mot::KOB_TE) {
            expect_complete_sections(r.sections);
            expect_steel_carries_every_combination(r.sections, name + " case " + std::to_string(cas));
            expect_footing_closes(r);
        }
    }
    expect_listing(text, std::string(KOB_CALC_EXPECTED_DIR) + "/records/" + name + ".txt");
}

std::vector<std::string> examples_without_optimisation() {
    std::vector<std::string> names = example_names();
    std::erase(names, "mur_te_optimisation");
    return names;
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleRecords, ::testing::ValuesIn(examples_without_optimisation()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The engine's reused runs leave what its computed runs leave: every record
// of every design case, to 17 digits, is that of a calculation with no run
// reused, and every reused run, computed again from its own state, agreed.
using ExampleReuse = CalcTable<std::string>;

TEST_P(ExampleReuse, RecordsOfReusedRunsAreThoseOfComputedRuns) {
    const std::string name = GetParam();
    const auto records = [&](bool reuse) {
        reset();
        reset_calculation();
        KOB_CULL1_RESET_ETAT();
        cullman::set_run_reuse(reuse);
        cullman::set_run_reuse_check(reuse);
        std::string text;
        EXPECT_EQ(load_example(name), 0);
        for (const int cas : design_cases()) {
            ::testing::internal::CaptureStdout();
            const case_result r = run_case(cas);
            ::testing::internal::GetCapturedStdout();
            text += "CAS " + std::to_string(cas) + " ierr " + std::to_string(r.ierr) + " " + list_records(r, 17);
        }
        return text;
    };
    const std::string computed = records(false);
    const std::string reused = records(true);
    const cullman::run_reuse_counts counts = cullman::run_reuse_counts_now();
    cullman::set_run_reuse(true);
    cullman::set_run_reuse_check(false);

    EXPECT_EQ(reused, computed);
    EXPECT_EQ(counts.mismatches, 0);
    // Each of this example's engine runs has inputs of its own.
    if (name != "mur_te_personnalise") {
        EXPECT_GT(counts.reused, 0) << "no engine run reused";
    }
    RecordProperty("engine_runs", std::to_string(counts.runs));
    RecordProperty("reused", std::to_string(counts.reused));
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleReuse, ::testing::ValuesIn(example_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The virtual-back search skips the backfill's own slip lines in its trials
// once the whole backfill, with no facing, holds them: every pole skipped,
// studied all the same in the trial that skipped it, holds there too. Each
// shipped example and the broken, loaded backfill, in every design case.
using SkippedPoles = CalcTable<std::string>;

TEST_P(SkippedPoles, EveryPoleSkippedHoldsInItsTrial) {
    const std::string path = GetParam();
    reset();
    reset_calculation();
    KOB_CULL1_RESET_ETAT();
    KOB_CULL3_VERIFIER_POLES_TENUS(true);
    int ierr = -1;
    KOB_AB_INITIALISER(path, ierr);
    ASSERT_EQ(ierr, 0);
    for (const int cas : design_cases()) {
        ::testing::internal::CaptureStdout();
        const case_result r = run_case(cas);
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(r.ierr, 0) << "design case " << cas;
    }
    const KOB_CULL3_POLES_TENUS_COMPTES comptes = KOB_CULL3_POLES_TENUS_COMPTES_ACTUELS();
    KOB_CULL3_VERIFIER_POLES_TENUS(false);
    int type_mur = 0;
    KOB_AB_PROGRAMME_SEUL(type_mur);

    EXPECT_EQ(comptes.desaccords, 0) << "of " << comptes.sautes << " poles skipped";
    // Only a T-wall searches a back behind its heel.
    if (type_mur == code_mot::KOB_TE) {
        EXPECT_GT(comptes.sautes, 0);
    } else {
        EXPECT_EQ(comptes.sautes, 0);
    }
    RecordProperty("poles_skipped", std::to_string(comptes.sautes));
}

std::vector<std::string> skipped_pole_files() {
    std::vector<std::string> files;
    for (const std::string& name : example_names())
        files.push_back(std::string(KOB_EXAMPLES_DIR) + "/" + name + "/" + name + ".kob");
    files.push_back(std::string(KOB_CALC_DATA_DIR) + "/mur_te_remblai_brise.kob");
    return files;
}

INSTANTIATE_TEST_SUITE_P(Walls, SkippedPoles, ::testing::ValuesIn(skipped_pole_files()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return std::filesystem::path(info.param).stem().string();
                         });

// A toe trial moves every coordinate of the wall frame but nothing behind
// the stem: at one heel, the trials after the first compute no thrust
// again, every reused run agrees with its computation, and each trial's
// records are, to 17 digits, those of the trial calculated with no reuse.
// On the broken backfill the back found behind the heel ends between two
// bends, under loads: its obliquity must not take the last bits of the toe.
struct toe_trials_case {
    std::string name;
    std::string file;
    double heel, stem, first_toe;
    int trials;
    friend void PrintTo(const toe_trials_case& c, std::ostream* os) { *os << c.name; }
};

using ToeTrials = CalcTable<toe_trials_case>;

TEST_P(ToeTrials, AtOneHeelReuseTheThrustsOfTheFirst) {
    const toe_trials_case& c = GetParam();
    const auto trials = [&](bool reuse) {
        reset();
        reset_calculation();
        KOB_CULL1_RESET_ETAT();
        cullman::set_run_reuse(reuse);
        cullman::set_run_reuse_check(reuse);
        int ierr = -1;
        KOB_AB_INITIALISER(c.file, ierr);
        EXPECT_EQ(ierr, 0);
        std::vector<std::string> records;
        std::vector<long> computed_runs;
        double toe = c.first_toe;
        for (int k = 1; k <= c.trials; ++k) {
            toe += 0.05;  // as the search steps it
            const cullman::run_reuse_counts before = cullman::run_reuse_counts_now();
            ::testing::internal::CaptureStdout();
            const case_result r = run_case(
                1, {.PATIN_ESSAI = toe, .TALON_ESSAI = c.heel, .LARGEUR_SEMELLE_ESSAI = toe + c.heel + c.stem});
            ::testing::internal::GetCapturedStdout();
            const cullman::run_reuse_counts after = cullman::run_reuse_counts_now();
            EXPECT_EQ(r.ierr, 0);
            // With the slip-line record the engine's runs leave, which a
            // search taken back must leave too.
            const KOB_ERR_CULLMAN_LIGNE l = KOB_ERR_CULLMAN_LIGNE_ENREGISTREE();
            records.push_back(list_records(r, 17) + fmt::format(" ligne {} {} {:.17g} {} {:.17g}", l.etat, l.numero_1,
                                                                 l.abscisse_1, l.numero_2, l.abscisse_2));
            computed_runs.push_back((after.runs - before.runs) - (after.reused - before.reused));
        }
        return std::pair{records, computed_runs};
    };
    const std::vector<std::string> alone = trials(false).first;
    const auto [reused, computed_runs] = trials(true);
    const cullman::run_reuse_counts counts = cullman::run_reuse_counts_now();
    cullman::set_run_reuse(true);
    cullman::set_run_reuse_check(false);

    EXPECT_EQ(reused, alone);
    EXPECT_EQ(counts.mismatches, 0);
    ASSERT_EQ(computed_runs.size(), static_cast<std::size_t>(c.trials));
    EXPECT_GT(computed_runs[0], 0);
    for (std::size_t k = 1; k < computed_runs.size(); ++k) EXPECT_EQ(computed_runs[k], 0) << "trial " << k + 1;
}

// A search taken back instead of run gives the back found and leaves the
// slip-line record as the search that ran: on the broken backfill its steep
// trials meet unstable lines, which the record keeps. From one record, the
// search run without reuse, then run with it, then taken back.
TEST_F(CalcTest, VirtualBackSearchTakenBackLeavesWhatTheSearchLeft) {
    const KOB_ERR_CULLMAN_LIGNE debut{};  // nothing recorded
    const auto chercher = [&](bool reuse) {
        cullman::set_run_reuse(reuse);
        KOB_ERR_CULLMAN_REMETTRE_LIGNE(debut);
        KOB_00_ERR_RAZ_ERREUR();
        const case_result r = hand_over(1, {.PATIN_ESSAI = 0.3, .TALON_ESSAI = 4.0, .LARGEUR_SEMELLE_ESSAI = 4.8});
        EXPECT_EQ(r.ierr, 0);
        const KOB_ERR_CULLMAN_LIGNE l = KOB_ERR_CULLMAN_LIGNE_ENREGISTREE();
        return fmt::format("theta {:.17g} delta {:.17g} ligne {} {} {:.17g} {} {:.17g}", r.theta, r.delta, l.etat,
                           l.numero_1, l.abscisse_1, l.numero_2, l.abscisse_2);
    };
    reset();
    reset_calculation();
    KOB_CULL1_RESET_ETAT();
    int ierr = -1;
    KOB_AB_INITIALISER(std::string(KOB_CALC_DATA_DIR) + "/mur_te_remblai_brise.kob", ierr);
    ASSERT_EQ(ierr, 0);
    const std::string ran = chercher(false);
    const std::string ran_with_reuse = chercher(true);
    const cullman::run_reuse_counts before = cullman::run_reuse_counts_now();
    const std::string taken_back = chercher(true);
    const cullman::run_reuse_counts after = cullman::run_reuse_counts_now();
    cullman::set_run_reuse(true);

    EXPECT_NE(ran.find("ligne 1 "), std::string::npos) << "no unstable facing-backfill line recorded: " << ran;
    EXPECT_EQ(ran_with_reuse, ran);
    EXPECT_EQ(taken_back, ran);
    // Only the last run, to leave the engine as the search left it.
    EXPECT_LE(after.runs - before.runs, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, ToeTrials,
    ::testing::Values(
        // mur_te_optimisation's stem
        toe_trials_case{"mur_te_optimisation",
                        std::string(KOB_EXAMPLES_DIR) + "/mur_te_optimisation/mur_te_optimisation.kob", 2.4, 0.35,
                        0.6, 4},
        toe_trials_case{"broken_backfill", std::string(KOB_CALC_DATA_DIR) + "/mur_te_remblai_brise.kob", 4.0, 0.5,
                        0.0, 8}),
    [](const ::testing::TestParamInfo<toe_trials_case>& info) { return info.param.name; });

}  // namespace
}  // namespace kob::test_support
