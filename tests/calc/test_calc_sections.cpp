// The section stage of a design case on small walls: the wall model built
// through the wall library, the data file describing the same wall read
// through the accessors, then the stage run on both.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "kob2_sect_patin.h"
#include "cuts_fixture.h"
#include "dec_mot_mots_cles.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "kob_ab_donnees.h"
#include "kob_cal_calculer.h"
#include "kob_cal_ferraillage.h"
#include "run_switches.h"
#include "sc2_sections.h"
#include "test_files.h"
#include "text.h"

namespace kob::test_support {
namespace {

using SEC = KOB_00_TYPE_SECTION;
constexpr double pi = std::numbers::pi;

// ---------------------------------------------------------------- data files

// One SLS, one ULS and one seismic ULS combination, titled and numbered,
// with the head-loading factors given.
struct combinations {
    double gs3_els = 1.0, g_head_els = 1.0;
    double gs3_elu = 1.2, g_head_elu = 1.5;
    double gs3_sis = 1.0, g_head_sis = 1.0;
};

std::string combination_xml(const char* number, const char* type, const char* title, double gs3, double g_head) {
    return fmt::format(
        "<COMBINAISON><NUMERO>{}</NUMERO><TYPECOMBINAISON>{}</TYPECOMBINAISON><TITRE>{}</TITRE>"
        "<GAMMAS3>{}</GAMMAS3><GAMMAPOIDSKOB>1</GAMMAPOIDSKOB><GAMMAPOIDSTERRE>1</GAMMAPOIDSTERRE>"
        "<GAMMAPOUSSEETERRE>1</GAMMAPOUSSEETERRE><GAMMAEAU>1</GAMMAEAU><GAMMACHARGEAVAL>0</GAMMACHARGEAVAL>"
        "<GAMMACHARGEMENTTETEVOILE>{}</GAMMACHARGEMENTTETEVOILE></COMBINAISON>",
        number, type, title, gs3, g_head);
}

std::string ponderation_xml(const combinations& c) {
    return "<PONDERATION><REGLEMENT>EUROCODES</REGLEMENT><ISPERSONNALISE>true</ISPERSONNALISE><ELS>" +
           combination_xml("11", "CARACTERISTIQUE", "Service", c.gs3_els, c.g_head_els) + "</ELS><ELU>" +
           combination_xml("21", "FONDAMENTALE", "Ultime", c.gs3_elu, c.g_head_elu) + "</ELU><ELUSISMIQUE>" +
           combination_xml("31", "ACCIDENTELLE", "Sismique", c.gs3_sis, c.g_head_sis) + "</ELUSISMIQUE></PONDERATION>";
}

std::string sections_xml(const std::vector<double>& ordinates) {
    if (ordinates.empty()) return "";
    std::string s = "<SECTIONSCALCUL>";
    for (const double y : ordinates) s += fmt::format("<ORDONNEE>{}</ORDONNEE>", y);
    return s + "</SECTIONSCALCUL>";
}

// A head loading in the data: the model's load is what the stage reads.
std::string head_loading_xml(bool present) {
    if (!present) return "";
    return "<TETEVOILE><NUMERO>1</NUMERO><TYPECHARGEMENT>VARIABLE</TYPECHARGEMENT>"
           "<TITRECHARGEMENT>Garde-corps</TITRECHARGEMENT><MOMENT>1</MOMENT><FORCEVERTICALE>1</FORCEVERTICALE>"
           "<FORCEHORIZONTALE>1</FORCEHORIZONTALE><TANGENTEDIFFUSION>0.5</TANGENTEDIFFUSION></TETEVOILE>";
}

constexpr const char* soils_xml =
    "<SOLS><COTETERRE><AVAL>0.3</AVAL><AMONT>{}</AMONT></COTETERRE>"
    "<GEOMETRIEREMBLAIAMONT><SEGMENTREMBLAI><LONGUEUR>10</LONGUEUR><HAUTEUR>0</HAUTEUR></SEGMENTREMBLAI>"
    "</GEOMETRIEREMBLAIAMONT>"
    "<CARAFONDATION><PHI>30</PHI><CONTRAINTERUPTURE>600</CONTRAINTERUPTURE><GAMMA_RD>1.0</GAMMA_RD>"
    "<GAMMA_FONDATION>18</GAMMA_FONDATION></CARAFONDATION>"
    "<CARAREMBLAIS><PHI>30</PHI><GAMMA>18</GAMMA><GAMMAP>10</GAMMAP><GAMMAD>18</GAMMAD><DELTA0>0</DELTA0>"
    "</CARAREMBLAIS></SOLS>";

constexpr const char* materials_xml =
    "<MATERIAUX><BETON><FCK>30</FCK><POIDSVOLUMIQUE>25</POIDSVOLUMIQUE></BETON>"
    "<ACIERPASSIF><FYK>500</FYK><ENROBAGE>0.05</ENROBAGE><DIAMETREARMATURE>0.016</DIAMETREARMATURE>"
    "<CRITEREFATIGUE>300</CRITEREFATIGUE><OUVERTUREFISSURE>0.3</OUVERTUREFISSURE></ACIERPASSIF></MATERIAUX>";

struct t_wall_data {
    double height = 4.0, top = 0.3, bottom = 0.3, under_stem = 0.5, toe = 1.0, heel = 2.0;
    std::vector<double> sections{};
    bool head = false;
    combinations comb{};
};

std::string t_wall_xml(const t_wall_data& d) {
    return fmt::format(
               "<affaire><ACCUEIL><TYPEPROGRAMME>KOB_TE</TYPEPROGRAMME>"
               "<SYSTEMEUNITE>METRE_KILONEWTON</SYSTEMEUNITE><REGLEMENT>EUROCODES</REGLEMENT></ACCUEIL>"
               "<KOB><VOILE><HAUTEUR>{}</HAUTEUR><LONGUEURPLOT>1.0</LONGUEURPLOT>"
               "<EPAISSEUR><HAUT>{}</HAUT><BAS>{}</BAS></EPAISSEUR><FRUITAVANT>0</FRUITAVANT></VOILE>"
               "<SEMELLE><LONGUEUR><PATIN>{}</PATIN><TALON>{}</TALON></LONGUEUR><HAUTEUR><SOUSVOILE>{}</SOUSVOILE>"
               "<AVANTPATIN>{}</AVANTPATIN><ARRIERETALON>{}</ARRIERETALON></HAUTEUR></SEMELLE>{}</KOB>",
               d.height, d.top, d.bottom, d.toe, d.heel, d.under_stem, d.under_stem, d.under_stem,
               sections_xml(d.sections)) +
           fmt::format(fmt::runtime(soils_xml), d.under_stem + d.height) + "<CHARGEMENTS>" +
           head_loading_xml(d.head) + "</CHARGEMENTS>" + ponderation_xml(d.comb) + materials_xml + "</affaire>";
}

struct gravity_data {
    double height = 3.0, top = 0.5, base = 1.6, rear = 0.3, batter = 10.0;
    std::vector<double> sections{};
};

std::string gravity_xml(const gravity_data& d) {
    return fmt::format(
               "<affaire><ACCUEIL><TYPEPROGRAMME>KOB_POIDS</TYPEPROGRAMME></ACCUEIL>"
               "<KOB><VOILE><HAUTEUR>{}</HAUTEUR><LONGUEURPLOT>1.0</LONGUEURPLOT>"
               "<EPAISSEUR><HAUT>{}</HAUT><BAS>{}</BAS></EPAISSEUR><FRUITAVANT>{}</FRUITAVANT>"
               "<DENIVELEARRIERE>{}</DENIVELEARRIERE></VOILE>{}</KOB>",
               d.height, d.top, d.base, d.batter, d.rear, sections_xml(d.sections)) +
           fmt::format(fmt::runtime(soils_xml), d.height) + ponderation_xml({}) + "</affaire>";
}

// ---------------------------------------------------------------- wall models

// The T-wall of the data above with a stem tapering from 0.4 at its base
// (y 0.6) to 0.3 at its top (y 5.6): front face vertical at x 1.0, toe 1.0,
// heel 2.0.
whole_wall tapered_wall() {
    return {{{3.4, 0}, {3.4, 0.6}, {1.4, 0.6}, {1.3, 5.6}, {1.0, 5.6}, {1.0, 0.6}, {0, 0.6}, {0, 0}},
            1, 6, 3, 5.1, 4, 3.4, 3, 0.3};
}

// Gravity wall of height 3, top 0.5, base 1.6, front batter 10 %, its rear
// base corner C 0.3 above the front one; backfill level 2.5.
whole_wall gravity_wall() { return {{{1.6, 0.3}, {0.8, 3.0}, {0.3, 3.0}, {0, 0}}, 1, 4, 1, 2.5, 2, 1.6, 2, 0.2}; }

// Footing pressures of the first combination of each limit state: the
// whole base compressed, as the stability check leaves them.
void store_footing_pressures(int cas_calcul) {
    if (cas_calcul == 1) KOB2_STABI_GEOM_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELS(1, 90.0, 40.0, 3.4, 90.0, 40.0, 3.4);
    KOB2_STABI_GEOM_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELU(1, 120.0, 50.0, 3.4, 120.0, 50.0, 3.4);
}

class SectionStage : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        reset_cuts();
        KOB_00_ERR_RESET_ETAT();
        KOB_AB_RESET_ETAT();
        DEC_MOT_RESET_ETAT();
        reset_glb_seisme();
        reset_glb_code_langue();
        set_glb_code_langue(code_langue::french);
        KOB_CAL_FERRAILLAGE_RESET_ETAT();
        SC2_RESET_ETAT();
    }

    void load(const std::string& xml) {
        const std::string path = dir.file("d" + std::to_string(++files) + ".kob");
        write_file(path, xml);
        int ierr = -1;
        KOB_AB_INITIALISER(path, ierr);
        ASSERT_EQ(ierr, 0);
    }

    // The wall model as the stability calculation leaves it.
    static void build(const whole_wall& w, const wall_options& o = {}) {
        build_whole_wall(w, o);
        store_footing_pressures(o.cas_calcul);
    }

    int run(int situation = 1, std::optional<double> fruit = std::nullopt, std::optional<double> base = std::nullopt) {
        int ierr = -1;
        KOB_CAL_EFFORTS_INTERNE_SECTION(situation, resu, fruit, base, ierr);
        return ierr;
    }

    static int recorded_error() {
        int code = -1;
        KOB_00_ERR_VALEUR(&code);
        return code;
    }

    const SEC& els(int m, int i) const { return resu.SECTIONS_ELS(static_cast<std::size_t>(m), static_cast<std::size_t>(i)); }
    const SEC& elu(int m, int i) const { return resu.SECTIONS_ELU(static_cast<std::size_t>(m), static_cast<std::size_t>(i)); }

    KOB_00_TYPE_RESU_SECTION resu;
    temp_dir dir;
    int files = 0;
};

bool steel_fields_default(const SEC& r) {
    const SEC d{};
    return r.NB_HA_AMONT_SUP == 0 && r.NB_HA_AVAL_INF == 0 && r.AS_AMONT_SUP == 0 && r.AS_AVAL_INF == 0 &&
           r.AS_CALCUL_AMONT_SUP == 0 && r.AS_CALCUL_AVAL_INF == 0 && r.RESERVE == 0 && r.AS_MIN_ESPACEMENT == 0 &&
           r.AS_MIN_PLANCHER == 0 && r.AS_MIN_PEAU == 0 && r.SIGMA_BETON_AVAL_SUP == 0 &&
           r.SIGMA_BETON_AMONT_INF == 0 && r.SIGMA_ACIER_AVAL_SUP == 0 && r.SIGMA_ACIER_AMONT_INF == 0 &&
           r.COMMENTAIRE == d.COMMENTAIRE;
}

// ---------------------------------------------------------------- stem base

// The forces at the middle of the stem base go into section 1 as N = -V,
// T = H and M, for both limit states: the reference wall's stem (0.3 thick,
// 4 m of stem, backfill 3.5 m above the base) under its own weight (30) and
// the Coulomb thrust of a level dry backfill.
TEST_F(SectionStage, StemBaseForcesGoIntoTheFirstRecord) {
    load(t_wall_xml({}));
    build(reference_wall());
    ASSERT_EQ(run(), 0);
    ASSERT_EQ(resu.NB_SECTIONS, 3);
    ASSERT_EQ(resu.NB_COMB_ELS, 1);
    ASSERT_EQ(resu.NB_COMB_ELU, 1);

    // Hand sums at the middle of the cut: weight 30 on the centre line, the
    // thrust 0.5 gamma h^2 Ka at a third of the 3.5 m.
    const double ka = 1.0 / 3.0, p = 0.5 * GAMMA_SOIL * 3.5 * 3.5 * ka;
    struct expected {
        const SEC& record;
        double f1, f2;
    };
    for (const expected& e : {expected{els(1, 1), 1.0, 1.0}, expected{elu(1, 1), GS3_ELU, F2_ELU}}) {
        const SEC& r = e.record;
        EXPECT_NEAR(r.EFFORT_N, e.f1 * 30.0, 1e-9);                          // -V
        EXPECT_TRUE(near_rel(r.EFFORT_T, -e.f1 * e.f2 * p, 2e-4));            // H
        EXPECT_TRUE(near_rel(r.EFFORT_M, e.f1 * e.f2 * p * 3.5 / 3.0, 2e-4));  // M at O
        EXPECT_EQ(r.EFFORT_CALCUL_N, r.EFFORT_N);
        EXPECT_EQ(r.EFFORT_CALCUL_M, r.EFFORT_M);
        EXPECT_DOUBLE_EQ(r.COTE_SECTION, 0.5);
        EXPECT_DOUBLE_EQ(r.EPAISSEUR_SECTION, 0.3);
        EXPECT_DOUBLE_EQ(r.LARGEUR_SECTION, 1.0);
    }
    // The tabled hand sums of the stem forces, to the Culmann tolerance.
    EXPECT_TRUE(near_rel(els(1, 1).EFFORT_T, -36.75, 2e-4));
    EXPECT_TRUE(near_rel(els(1, 1).EFFORT_M, 42.875, 2e-4));
    EXPECT_TRUE(near_rel(elu(1, 1).EFFORT_T, -55.8141, 2e-4));
    EXPECT_TRUE(near_rel(elu(1, 1).EFFORT_M, 65.1164, 2e-4));

    // Titles, numbers and types from the data's combinations.
    EXPECT_EQ(rtrim(els(1, 1).TITRE), "Service");
    EXPECT_EQ(els(1, 1).NUMERO, 11);
    EXPECT_EQ(els(1, 1).TYPE, 2200);
    EXPECT_EQ(rtrim(elu(1, 1).TITRE), "Ultime");
    EXPECT_EQ(elu(1, 1).NUMERO, 21);
    EXPECT_EQ(elu(1, 1).TYPE, 2230);

    // The same forces stand in the stem-base store for the toe and heel.
    double h = 0, v = 0, m = 0;
    STABI_OK(KOB2_SECT_GEOM_LECTURE_EFFORT_BASE_VOILE(1, "elu", h, v, m, ierr));
    EXPECT_EQ(h, elu(1, 1).EFFORT_T);
    EXPECT_EQ(-v, elu(1, 1).EFFORT_N);
    EXPECT_EQ(m, elu(1, 1).EFFORT_M);
}

// The toe and heel records take the forces of their stores with the toe's
// moment and the heel's forces turned to the section's own sense: toe N = H,
// T = V, M = -M; heel N = -H, T = -V, M = M; no head-load increment.
TEST_F(SectionStage, ToeAndHeelRecordsTurnTheirStoredForces) {
    load(t_wall_xml({.head = true}));
    build(reference_wall(), {.heads = {head_load{}}});
    ASSERT_EQ(run(), 0);
    for (const std::string_view state : {"els", "elu"}) {
        const SEC& toe = state == "els" ? els(1, 2) : elu(1, 2);
        const SEC& heel = state == "els" ? els(1, 3) : elu(1, 3);
        double h = 0, v = 0, m = 0;
        STABI_OK(KOB2_SECT_GEOM_LECTURE_EFFORT_PATIN(1, state, h, v, m, ierr));
        EXPECT_EQ(toe.EFFORT_N, h);
        EXPECT_EQ(toe.EFFORT_T, v);
        EXPECT_EQ(toe.EFFORT_M, -m);
        STABI_OK(KOB2_SECT_GEOM_LECTURE_EFFORT_TALON(1, state, h, v, m, ierr));
        EXPECT_EQ(heel.EFFORT_N, -h);
        EXPECT_EQ(heel.EFFORT_T, -v);
        EXPECT_EQ(heel.EFFORT_M, m);
        for (const SEC* r : {&toe, &heel}) {
            EXPECT_EQ(r->EFFORT_CALCUL_N, r->EFFORT_N);
            EXPECT_EQ(r->EFFORT_CALCUL_M, r->EFFORT_M);
            EXPECT_NE(r->EFFORT_T, 0.0);
        }
    }
}

// ---------------------------------------------------------------- thicknesses

// T-wall: 0.4 at the stem base, 0.3 at its top, base ordinate 0.6, stem
// height 5; the toe and heel carry half the thickness under the stem as
// ordinate and that thickness.
TEST_F(SectionStage, TWallSectionsTakeTheStemTaperAndTheFootingThickness) {
    load(t_wall_xml({.height = 5.0, .top = 0.3, .bottom = 0.4, .under_stem = 0.6, .sections = {3.1, 5.4}}));
    build(tapered_wall());
    ASSERT_EQ(run(), 0);
    ASSERT_EQ(resu.NB_SECTIONS, 5);
    struct expected {
        int rank;
        double y, e;
    };
    for (const expected& e : {expected{1, 0.6, 0.4}, expected{2, 0.3, 0.6}, expected{3, 0.3, 0.6},
                              expected{4, 3.1, 0.35}, expected{5, 5.4, 0.304}}) {
        for (const SEC* r : {&els(1, e.rank), &elu(1, e.rank)}) {
            EXPECT_NEAR(r->COTE_SECTION, e.y, 1e-12) << "rank " << e.rank;
            EXPECT_NEAR(r->EPAISSEUR_SECTION, e.e, 1e-12) << "rank " << e.rank;
            EXPECT_EQ(r->LARGEUR_SECTION, 1.0);
        }
    }
}

// Gravity wall of the shipped French-rules example: height 3.5, top 0.5,
// base 2.0, batter 10 %, rear difference 0.3, intermediate point 0.2: its
// rear base corner lies at 0.1, where the base is cut, 1.99 wide (2.03382
// at ordinate 0).
TEST_F(SectionStage, GravityBaseIsCutAtItsRearCornerWithTheWidthThere) {
    gravity_data d{.height = 3.5, .top = 0.5, .base = 2.0, .rear = 0.3, .batter = 10.0};
    std::string xml = gravity_xml(d);
    xml.replace(xml.find("</VOILE>"), 8, "</VOILE><POINTINTERMEDIAIRE><HAUTEUR>0.2</HAUTEUR><LARGEUR>1.0</LARGEUR>"
                                         "</POINTINTERMEDIAIRE>");
    load(xml);
    // Outline: front face of batter 10 % up to the top, the rear corner C at
    // (2.0, 0.1), the base broken at the intermediate point below the front.
    build({{{1.0, -0.2}, {2.0, 0.1}, {0.85, 3.5}, {0.35, 3.5}, {0, 0}}, 2, 5, 2, 3.0, 3, 2.0, 3, 0.3});
    ASSERT_EQ(run(), 0);
    ASSERT_EQ(resu.NB_SECTIONS, 1);
    EXPECT_NEAR(elu(1, 1).COTE_SECTION, 0.1, 1e-12);
    EXPECT_NEAR(elu(1, 1).EPAISSEUR_SECTION, 1.99, 1e-12);
}

// A gravity wall without data sections has one section, its base, with
// forces and no steel; the reinforceable flag stays true.
TEST_F(SectionStage, GravityWallWithoutDataSectionsHasItsBaseOnly) {
    load(gravity_xml({}));
    build(gravity_wall());
    SET_GLB_SECTIONS_FERRAILLABLES(false);
    ASSERT_EQ(run(), 0);
    ASSERT_EQ(resu.NB_SECTIONS, 1);
    for (const SEC* r : {&els(1, 1), &elu(1, 1)}) {
        EXPECT_NEAR(r->COTE_SECTION, 0.3, 1e-12);
        // B - f y / 100 at the rear corner.
        EXPECT_NEAR(r->EPAISSEUR_SECTION, 1.6 - 0.1 * 0.3, 1e-12);
        EXPECT_GT(r->EFFORT_N, 0.0);
        EXPECT_TRUE(steel_fields_default(*r));
    }
    EXPECT_TRUE(GLB_SECTIONS_FERRAILLABLES());
}

// An optimised gravity wall: the new batter replaces the data's, and a base
// 0.2 wider makes the top 0.2 thicker: the thickness at ordinate y is that
// of the model's formula with those values.
TEST_F(SectionStage, OptimisedBatterAndBaseReplaceTheData) {
    load(gravity_xml({.height = 3.0, .top = 0.3, .base = 1.4, .rear = 0.3, .batter = 5.0, .sections = {1.5}}));
    build(gravity_wall());
    ASSERT_EQ(run(1, 10.0, 1.6), 0);
    ASSERT_EQ(resu.NB_SECTIONS, 2);
    // Top 0.5, base 1.6, batter 10: back face from (1.6, 0.3) to (0.8, 3).
    const double back = 1.6 + (1.5 - 0.3) * (0.8 - 1.6) / 2.7, front = 0.1 * 1.5;
    EXPECT_NEAR(elu(1, 2).EPAISSEUR_SECTION, back - front, 1e-12);
    EXPECT_NEAR(elu(1, 1).EPAISSEUR_SECTION, 1.6 - 0.1 * 0.3, 1e-12);
}

// ---------------------------------------------------------------- head loads

// A head load 0.2 above the cut, impact width 0.2, spread at 30 degrees: it
// acts on S = e (0.2 + 0.4 tan 30) of A = 1 x e, A/S - 1 = 1.32051. The
// increments are gamma_S3 G (A/S - 1) times the load's V and its moment about
// the front end of the cut, each kept only when positive.
TEST_F(SectionStage, HeadLoadIncrementsUseTheSpreadArea) {
    load(t_wall_xml({.height = 5.0, .top = 0.3, .bottom = 0.4, .under_stem = 0.6, .sections = {5.4}, .head = true}));
    // Upward 4, towards the backfill 2 and moment 3 at mid-top, x 0.15 from
    // the front face: V = 4, M = 3 + 0.15 x 4 - 0.2 x 2 about the front of
    // the cut.
    build(tapered_wall(), {.heads = {head_load{.loading = 1, .segment = 5, .t = 0.5, .h = -2.0, .v = -4.0, .m = 3.0,
                                               .width = 0.2, .angle = 30.0}}});
    ASSERT_EQ(run(), 0);
    const double factor = 1.0 / (0.2 + 0.4 * std::tan(pi / 6)) - 1.0;
    EXPECT_NEAR(factor, 1.32051, 5e-6);
    const double v = 4.0, m = 3.0 + 0.15 * 4.0 - 0.2 * 2.0;
    struct expected {
        const SEC& record;
        double g;
    };
    for (const expected& e : {expected{els(1, 4), 1.0 * 1.0}, expected{elu(1, 4), 1.2 * 1.5}}) {
        EXPECT_NEAR(e.record.EFFORT_N - e.record.EFFORT_CALCUL_N, e.g * v * factor, 1e-9);
        EXPECT_NEAR(e.record.EFFORT_CALCUL_M - e.record.EFFORT_M, e.g * m * factor, 1e-9);
    }
}

TEST_F(SectionStage, DownwardHeadLoadAddsNoNormalForce) {
    load(t_wall_xml({.height = 5.0, .top = 0.3, .bottom = 0.4, .under_stem = 0.6, .sections = {5.4}, .head = true}));
    // Downward 10 towards the front, no own moment: both actions negative.
    build(tapered_wall(), {.heads = {head_load{.loading = 1, .segment = 5, .t = 0.5, .h = 2.0, .v = 10.0, .m = 0.0,
                                               .width = 0.2, .angle = 30.0}}});
    ASSERT_EQ(run(), 0);
    for (const SEC* r : {&els(1, 4), &elu(1, 4), &els(1, 1)}) {
        EXPECT_EQ(r->EFFORT_CALCUL_N, r->EFFORT_N);
        EXPECT_EQ(r->EFFORT_CALCUL_M, r->EFFORT_M);
    }
}

// Impact width 0 and angle 0 give a load on no area: the stage stops with
// 2300610 recorded instead of storing an infinite increment.
TEST_F(SectionStage, HeadLoadOnNoAreaStopsTheStage) {
    load(t_wall_xml({.head = true}));
    build(reference_wall(), {.heads = {head_load{.loading = 1, .width = 0.0, .angle = 0.0}}});
    EXPECT_EQ(run(), 2300610);
    EXPECT_EQ(recorded_error(), 2300610);
    EXPECT_EQ(resu.NB_SECTIONS, 0);
    EXPECT_EQ(resu.SECTIONS_ELU.rows(), 0u);
}

// ---------------------------------------------------------------- cases and failures

// The seismic cases have ULS records only, numbered and titled from the
// seismic list.
TEST_F(SectionStage, SeismicCaseHasNoServiceabilityRows) {
    load(gravity_xml({.sections = {1.5}}));
    build(gravity_wall(), {.cas_calcul = 2});
    set_seismic(0.1, 0.05);
    ASSERT_EQ(run(2), 0);
    EXPECT_EQ(resu.NB_COMB_ELS, 0);
    EXPECT_EQ(resu.SECTIONS_ELS.rows(), 0u);
    ASSERT_EQ(resu.NB_COMB_ELU, 1);
    ASSERT_EQ(resu.SECTIONS_ELU.columns(), 2u);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(elu(1, i).NUMERO, 31);
        EXPECT_EQ(elu(1, i).TYPE, 2240);
        EXPECT_EQ(rtrim(elu(1, i).TITRE), "Sismique");
    }
}

// A cut the wall cannot take ends the stage with its code and the result
// left empty. The data's own range error on that ordinate was recorded
// first and does not stop the stage.
TEST_F(SectionStage, SectionAboveTheWallStopsTheStage) {
    load(gravity_xml({.sections = {1.0, 3.5}}));
    build(gravity_wall());
    EXPECT_EQ(run(), sect::ERR_ORDONNEE_INCORRECTE);
    EXPECT_EQ(recorded_error(), 1005330);
    EXPECT_EQ(resu.NB_SECTIONS, 0);
    EXPECT_EQ(resu.NB_COMB_ELU, 0);
}

// ---------------------------------------------------------------- reinforcement

// On a T-wall every record reaches the reinforcement and comes back with
// its steel; the forces of the stage are left as they were.
TEST_F(SectionStage, TWallSectionsAreReinforced) {
    load(t_wall_xml({.sections = {2.5}}));
    build(reference_wall());
    SET_GLB_SECTIONS_FERRAILLABLES(false);
    ASSERT_EQ(run(), 0);
    ASSERT_TRUE(GLB_SECTIONS_FERRAILLABLES());
    ASSERT_EQ(resu.NB_SECTIONS, 4);
    for (int i = 1; i <= 4; ++i) {
        for (const SEC* r : {&els(1, i), &elu(1, i)}) {
            EXPECT_GT(r->AS_AMONT_SUP + r->AS_AVAL_INF, 0.0) << "section " << i;
            EXPECT_GT(r->AS_MIN_PEAU, 0.0) << "section " << i;
            EXPECT_GT(r->NB_HA_AMONT_SUP + r->NB_HA_AVAL_INF, 0.0) << "section " << i;
            EXPECT_GT(r->AS_MIN_PLANCHER, 0.0) << "section " << i;
            EXPECT_GT(r->AS_MIN_ESPACEMENT, 0.0) << "section " << i;
        }
    }
}

// ---------------------------------------------------------------- shipped examples

// The wall model of a shipped example, handed over from its data as far as
// the section stage needs it: the outline from the data's dimensions (the
// driver's corner table), a level backfill at the data's upstream level with
// its soil, a vertical facing at the rear of the footing or base, the head
// loads, and every combination of the design case with the data's factors.
// Backfill loads are left out; resultants and footing pressures are fixed
// stand-ins for those of the stability calculation.
void build_example(int situation) {
    int type = 0;
    KOB_AB_PROGRAMME_SEUL(type);
    std::vector<wall::point> outline;
    int nsem = 1, q = 0;
    double plot = 1.0, rear_x = 0.0, top = 0.0;
    if (type == 2100) {
        double h = 0, e = 0, e_b = 0, f = 0, toe = 0, heel = 0, hs = 0, hp = 0, ht = 0, hk = 0, wk = 0;
        bool key = false;
        KOB_AB_VOILE_KOB_TE(h, plot, e, e_b, f, nullptr);
        KOB_AB_SEMELLE(toe, heel, hs, hp, ht, nullptr);
        KOB_AB_BECHE(key, hk, wk, nullptr);
        const double l = toe + e_b + heel;
        if (key) outline = {{l - wk, 0}, {l - wk, -hk}};
        outline.insert(outline.end(), {{l, key ? -hk : 0.0}, {l, ht}, {toe + e_b, hs}, {toe + f * h / 100 + e, hs + h},
                                       {toe + f * h / 100, hs + h}, {toe, hs}, {0, hp}, {0, 0}});
        nsem = key ? 3 : 1;
        q = key ? 5 : 3;
        top = hs + h;
        rear_x = l;
    } else {
        double h = 0, e = 0, b = 0, d = 0, f = 0, hp = 0, a = 0;
        bool point = false;
        KOB_AB_VOILE_KOB_POIDS(h, plot, e, b, d, f, nullptr);
        KOB_AB_POINT_INTERMEDIAIRE(point, hp, a, nullptr);
        if (point) outline = {{a, -hp}};
        outline.insert(outline.end(), {{b, d - hp}, {f * h / 100 + e, h}, {f * h / 100, h}, {0, 0}});
        nsem = point ? 2 : 1;
        q = point ? 2 : 1;
        top = h;
        rear_x = b;
    }
    const int p = static_cast<int>(outline.size()) - (type == 2100 ? 2 : 0);
    double fck = 0, gamma_b = 0;
    KOB_AB_BETON(fck, gamma_b, nullptr);
    make_outline(outline);
    set_footing_line(nsem);
    STABI_OK(KOB_KOB_GEOM_CREER_TYPE_KOB(type == 2100 ? 1 : 2, ierr));
    STABI_OK(KOB_KOB_GEOM_CREER_POIDS_KOB(gamma_b, ierr));
    STABI_OK(KOB_KOB_GEOM_CREER_LARGEUR_KOB(plot, ierr));
    STABI_OK(KOB_KOB_GEOM_CREER_NATURE_SEGMENT_KOB(q + 1, 0.0, 31, ierr));
    STABI_OK(KOB2_SECT_GEOM_CREER_ORIGINE_VOILE(p, q, ierr));

    double aval = 0, amont = 0;
    KOB_AB_COTE_TERRE(aval, amont, nullptr);
    double phi = 0, gamma = 0, gamma_p = 0, gamma_d = 0, delta0 = 0, k_p = 0, perm = 0;
    KOB_AB_CARA_REMBLAIS(phi, gamma, gamma_p, gamma_d, delta0, k_p, perm, nullptr);
    // The rebuilt model above a cut refuses a backfill level at the wall's
    // top vertex (its facing would start with a segment of zero length): the
    // stand-in backfill stays 1 cm below the top.
    amont = std::min(amont, top - 0.01);
    STABI_OK(KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(amont, ierr));
    double x0 = 0, y0 = 0;
    int iseg = 0;
    STABI_OK(KOB_SOLAM_GEOM_LECTURE_ORIGINE_PROFIL(x0, y0, iseg, ierr));
    const double end = x0 + 20.0;
    STABI_OK(KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(end, amont, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_NATURE(phi, 0, gamma, gamma_d, 0, ierr));
    if (type == 2100) {
        // Vertical facing from the backfill down to the rear top of the heel.
        STABI_OK(KOB_PAREM_GEOM_CREER_ORIGINE(1, (rear_x - x0) / (end - x0), ierr));
        STABI_OK(KOB_PAREM_GEOM_CREER_EXTREMITE(q, 0.0, ierr));
    } else {
        // Down the back face to the rear base corner.
        STABI_OK(KOB_PAREM_GEOM_CREER_ORIGINE(1, 0.0, ierr));
        STABI_OK(KOB_PAREM_GEOM_CREER_EXTREMITE(q + 1, 0.0, ierr));
    }
    STABI_OK(KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(1, 0.0, 31, ierr));
    STABI_OK(KOB_SOLAV_GEOM_CREER_PROFIL(aval, ierr));
    STABI_OK(KOB_SOLAV_GEOM_CREER_NATURE(gamma, gamma_d, 0, 0.0, 0.0, ierr));
    STABI_OK(KOB_SOLFOND_GEOM_CREER_NATURE(30, 0, 0, 1000, 1, 20, 0, ierr));

    int n_amont = 0, n_tete = 0;
    KOB_AB_NBRE_CHARGEMENT_REMBLAI_AMONT(n_amont);
    KOB_AB_NBRE_CHARGEMENT_TETE_VOILE(n_tete);
    int points = 0;
    double impact = 0, abscissa = 0, gamma_w = 0, skin = 0;
    bool b1 = false, b2 = false, b3 = false;
    KOB_AB_PARAMETRE_AVANCE_CALCUL(points, impact, abscissa, gamma_w, skin, b1, b2, b3, nullptr);
    // Backfill loads as uniform densities from the backfill origin.
    for (int k = 1; k <= n_amont; ++k) {
        int count = 0;
        KOB_AB_NBRE_CHARGES(k, count, nullptr);
        const auto size = static_cast<std::size_t>(count);
        std::vector<int> numbers(size);
        std::vector<double> from(size), to(size), density(size), slope(size);
        KOB_AB_CHARGE(k, numbers, from, to, density, slope, nullptr);
        for (std::size_t j = 0; j < size; ++j)
            STABI_OK(KOB_CHGMT_GEOM_CREER_CHARGE(k, wall::CHARGE_UNIFORME, x0 + from[j], density[j],
                                                 std::min(x0 + to[j], end), density[j], slope[j], ierr));
    }
    for (int k = 1; k <= n_tete; ++k) {
        int ltype = 0;
        std::string title;
        double m = 0, v = 0, h = 0, tangent = 0;
        KOB_AB_CHARGEMENT_TETE_VOILE(k, ltype, title, m, v, h, tangent, nullptr);
        STABI_OK(KOB_CHGMT_GEOM_CREER_CHARGE_KOBALLE(n_amont + k, h, v, m, q + 2, abscissa, impact,
                                                     std::atan(tangent) * 180.0 / pi, ierr));
    }

    if (situation != 1) {
        double kh = 0, kv = 0, ag = 0, s_sol = 0, n_max = 0;
        bool seismic = false, annex_f = false;
        KOB_AB_SEISME(kh, kv, ag, s_sol, seismic, n_max, annex_f, nullptr);
        set_seismic(kh, kv);
    }
    const auto combine = [&](bool elu, int n) {
        GAMMAS_COMBINAISON g;
        int number = 0, ctype = 0;
        std::string title;
        if (!elu) {
            KOB_AB_GAMMA_COMB_PONDERATION_ELS(n, g);
            KOB_AB_NUM_TITRE_COMB_ELS(n, number, ctype, title);
        } else if (situation == 1) {
            KOB_AB_GAMMA_COMB_PONDERATION_ELU(n, g);
            KOB_AB_NUM_TITRE_COMB_ELU(n, number, ctype, title);
        } else {
            KOB_AB_GAMMA_COMB_PONDERATION_ELU_SISMIQUE(n, g);
            KOB_AB_NUM_TITRE_COMB_ELU_SISMIQUE(n, number, ctype, title);
        }
        std::vector<double> loadings;
        for (int k = 0; k < n_amont; ++k) loadings.push_back(g.G_CHGMT_RMB_AMONT[static_cast<std::size_t>(k)]);
        for (int k = 0; k < n_tete; ++k) loadings.push_back(g.G_CHGMT_TETE_VOILE[static_cast<std::size_t>(k)]);
        const coeffs_comb f{.pouss = g.GAMMAPOUSSEETERRE,
                            .gam_kob = g.GAMMAPOIDSKOB,
                            .gam_sol_sec_am = g.GAMMAPOIDSTERRE,
                            .gam_sol_dej_am = g.GAMMAPOIDSTERRE,
                            .gam_sol_sec_av = g.GAMMAPOIDSTERRE,
                            .gam_sol_dej_av = g.GAMMAPOIDSTERRE,
                            .gam_w_am = g.GAMMAEAU,
                            .gam_w_av = g.GAMMAEAU,
                            .gam_q_av = g.GAMMACHARGEAVAL};
        store_resultant(elu, n, -40.0, -300.0, -150.0);
        set_combination(elu, n, g.GAMMAS3, f, loadings);
        if (elu)
            KOB2_STABI_GEOM_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELU(n, 120.0, 50.0, rear_x, 120.0, 50.0, rear_x);
        else
            KOB2_STABI_GEOM_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELS(n, 90.0, 40.0, rear_x, 90.0, 40.0, rear_x);
        return ctype;
    };
    int n_els = 0, n_elu = 0;
    if (situation == 1) {
        KOB_AB_NBRE_COMB_PONDERATION_ELS(n_els);
        KOB_AB_NBRE_COMB_PONDERATION_ELU(n_elu);
    } else {
        KOB_AB_NBRE_COMB_PONDERATION_ELU_SISMIQUE(n_elu);
    }
    types_comb types_els{}, types_elu{};
    types_els.fill(stability::TYPE_NON_SAISI);
    types_elu.fill(stability::TYPE_NON_SAISI);
    const auto sls_type = [](int c) { return c == 2220 ? stability::COMB_QPERM : c == 2210 ? stability::COMB_FREQ
                                                                                              : stability::COMB_CARA; };
    for (int n = 1; n <= n_els; ++n) types_els[static_cast<std::size_t>(n - 1)] = sls_type(combine(false, n));
    for (int n = 1; n <= n_elu; ++n)
        types_elu[static_cast<std::size_t>(n - 1)] = combine(true, n) == 2240 ? stability::COMB_ACCI
                                                                               : stability::COMB_FOND;
    parametres_stabilite params = footing_4m();
    params.X_SEMELLE = rear_x;
    params.LARGEUR_PLOT = plot;
    int rule = 0;
    KOB_AB_REGLEMENT_VERIFICATION(rule, nullptr);
    if (rule == 2160) {
        set_french(params);
    } else {
        coeff_ec ec{1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
        STABI_OK(KOB2_STABI_GEOM_CREER_PARAMETRE(params, ierr));
        STABI_OK(KOB2_STABI_GEOM_CREER_COEFF_EC(stability::REGLE_EUROCODES, stability::SOL_DRAINE, ec, ierr));
    }
    if (n_els > 0) STABI_OK(KOB2_STABI_GEOM_CREER_TYPE_COMBI_ELS(n_els, types_els, ierr));
    STABI_OK(KOB2_STABI_GEOM_CREER_TYPE_COMBI_ELU(n_elu, types_elu, ierr));
}

struct example_case {
    std::string name;
    std::string folder;
    int situation;
};

void PrintTo(const example_case& c, std::ostream* os) { *os << c.name; }

class ExampleSections : public SectionStage, public ::testing::WithParamInterface<example_case> {};

// Every shipped example's wall: one complete record per (combination,
// section) of the design case, steel on every T-wall record, none on a
// gravity wall's.
TEST_P(ExampleSections, FillsEveryRecord) {
    const example_case& c = GetParam();
    load(read_file(std::string(KOB_EXAMPLES_DIR) + "/" + c.folder + "/" + c.folder + ".kob"));
    const int before = recorded_error();
    ASSERT_NO_FATAL_FAILURE(build_example(c.situation));
    ASSERT_EQ(run(c.situation), 0);
    EXPECT_EQ(recorded_error(), before);

    int type = 0, n = 0, n_els = 0, n_elu = 0;
    KOB_AB_PROGRAMME_SEUL(type);
    KOB_AB_NBRE_SECTIONS_CALCUL(n);
    if (c.situation == 1) {
        KOB_AB_NBRE_COMB_PONDERATION_ELS(n_els);
        KOB_AB_NBRE_COMB_PONDERATION_ELU(n_elu);
    } else {
        KOB_AB_NBRE_COMB_PONDERATION_ELU_SISMIQUE(n_elu);
    }
    ASSERT_GT(n_elu, 0);
    EXPECT_EQ(resu.NB_SECTIONS, n);
    EXPECT_EQ(resu.NB_COMB_ELS, n_els);
    EXPECT_EQ(resu.NB_COMB_ELU, n_elu);
    ASSERT_EQ(resu.SECTIONS_ELS.rows(), static_cast<std::size_t>(n_els));
    ASSERT_EQ(resu.SECTIONS_ELU.rows(), static_cast<std::size_t>(n_elu));
    ASSERT_TRUE(GLB_SECTIONS_FERRAILLABLES());
    const bool t_wall = type == 2100;
    for (const bool elu : {false, true}) {
        for (int m = 1; m <= (elu ? n_elu : n_els); ++m) {
            for (int i = 1; i <= n; ++i) {
                const SEC& r = elu ? this->elu(m, i) : els(m, i);
                const std::string where = fmt::format("{} {} section {}", elu ? "ULS" : "SLS", m, i);
                EXPECT_NE(r.TYPE, 0) << where;
                EXPECT_FALSE(rtrim(r.TITRE).empty()) << where;
                EXPECT_GT(r.EPAISSEUR_SECTION, 0.0) << where;
                EXPECT_GT(r.LARGEUR_SECTION, 0.0) << where;
                EXPECT_NE(r.EFFORT_N, 0.0) << where;
                if (t_wall)
                    EXPECT_GT(r.AS_AMONT_SUP + r.AS_AVAL_INF, 0.0) << where;
                else
                    EXPECT_TRUE(steel_fields_default(r)) << where;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ExampleSections,
                         ::testing::Values(example_case{"mur_poids_francais", "mur_poids_francais", 1},
                                           example_case{"mur_poids_minimal", "mur_poids_minimal", 1},
                                           example_case{"mur_te", "mur_te", 1},
                                           example_case{"mur_te_eurocodes", "mur_te_eurocodes", 1},
                                           example_case{"mur_te_optimisation", "mur_te_optimisation", 1},
                                           example_case{"mur_te_personnalise", "mur_te_personnalise", 1},
                                           example_case{"mur_te_sismique_static", "mur_te_sismique", 1},
                                           example_case{"mur_te_sismique_ascending", "mur_te_sismique", 2},
                                           example_case{"mur_te_sismique_descending", "mur_te_sismique", 3}),
                         case_name<example_case>);

}  // namespace
}  // namespace kob::test_support
