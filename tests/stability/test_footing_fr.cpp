// French-rules footing pressure (base, sliding line, q'ref, component along
// the sliding line) and the French-rules SLS and ULS checks.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "criteria_fixture.h"

namespace kob {
namespace {

using test_support::CriteriaTable;
using test_support::CriteriaTest;
using test_support::footing_4m;
using test_support::near_rel;
using test_support::set_french;
using test_support::store_resultant;

constexpr double SIX_DIGITS = 5e-6;
constexpr double PI = 3.141592653589793;
constexpr bool ELU = true;
constexpr bool ELS = false;

// Linear soil pressure under a rigid footing (Navier): a normal force N
// acting at E from A over a width W, plot L. Whole width compressed while E
// lies in the middle third, else a triangle over three times the distance
// to the nearer edge.
struct distribution {
    double width;
    double pa;
    double pb;
};

distribution navier(double n, double e, double w, double l) {
    if (e >= w / 3.0 - 1e-12 && e <= 2.0 * w / 3.0 + 1e-12) {
        const double mean = n / (l * w);
        const double bending = 6.0 * (w / 2.0 - e) / w;
        return {w, mean * (1.0 + bending), mean * (1.0 - bending)};
    }
    const double width = 3.0 * std::min(e, w - e);
    const double peak = 2.0 * n / (l * width);
    return e < w / 3.0 ? distribution{width, peak, 0.0} : distribution{width, 0.0, peak};
}

void expect_current(double pag, double pbg) {
    double a = 0, b = 0, ap = 0, bp = 0;
    KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE(a, b, ap, bp);
    EXPECT_TRUE(near_rel(a, pag, 1e-9)) << "PAG";
    EXPECT_TRUE(near_rel(b, pbg, 1e-9)) << "PBG";
}

struct pressure_case {
    std::string name;
    double m;
    double qref;
};

class FootingPressure : public CriteriaTable<pressure_case> {
protected:
    void SetUp() override {
        CriteriaTable<pressure_case>::SetUp();
        set_french(footing_4m());
    }
};

// N 100 on the 4 m horizontal base, the resultant at m / N from A.
TEST_P(FootingPressure, BaseAndReferencePressureFollowTheMiddleThirdRule) {
    const pressure_case& c = GetParam();
    const distribution ref = navier(100.0, c.m / 100.0, 4.0, 1.0);
    for (const bool elu : {ELS, ELU}) {
        SCOPED_TRACE(elu ? "ULS" : "SLS");
        if (elu)
            KOB2_STABI_GEOM_CREER_CONTRAINTE_ELU(0.0, -100.0, -c.m);
        else
            KOB2_STABI_GEOM_CREER_CONTRAINTE_ELS(0.0, -100.0, -c.m);
        double bg = 0, bpg = 0, qref = 0;
        STABI_OK((elu ? KOB2_STABI_GEOM_CALCUL_FR_BG_BPG_ELU : KOB2_STABI_GEOM_CALCUL_FR_BG_BPG_ELS)(bg, bpg, ierr));
        EXPECT_EQ(bg, 4.0);
        EXPECT_TRUE(near_rel(bpg, ref.width, 1e-9));
        expect_current(ref.pa, ref.pb);

        STABI_OK((elu ? KOB2_STABI_GEOM_CALCUL_FR_QPREF_ELU : KOB2_STABI_GEOM_CALCUL_FR_QPREF_ELS)(qref, ierr));
        EXPECT_TRUE(near_rel(qref, c.qref, 1e-9));
        const double lo = std::min(ref.pa, ref.pb), hi = std::max(ref.pa, ref.pb);
        EXPECT_TRUE(near_rel(qref, lo + 0.75 * (hi - lo), 1e-9));
        expect_current(ref.pa, ref.pb);

        double bpgp = 0;
        STABI_OK((elu ? KOB2_STABI_GEOM_CALCUL_FR_BPGP_ELU : KOB2_STABI_GEOM_CALCUL_FR_BPGP_ELS)(bpgp, ierr));
        EXPECT_TRUE(near_rel(bpgp, ref.width, 1e-9));
    }
}

INSTANTIATE_TEST_SUITE_P(Footing, FootingPressure,
                         ::testing::Values(pressure_case{"mid_width", 200.0, 25.0},
                                           pressure_case{"third_point", 400.0 / 3.0, 37.5},
                                           pressure_case{"outside_near_a", 100.0, 50.0},
                                           pressure_case{"inside_near_b", 250.0, 34.375},
                                           pressure_case{"outside_near_b", 300.0, 50.0}),
                         [](const auto& info) { return info.param.name; });

using Footing = CriteriaTest;

TEST_F(Footing, LinearPressuresBeforeClassificationAndTheUlsThresholds) {
    set_french(footing_4m());
    double bg = 0, bpg = 0;
    // m = 100: 62.5 / -12.5 before the classification, from A over 3 m.
    KOB2_STABI_GEOM_CREER_CONTRAINTE_ELS(0.0, -100.0, -100.0);
    STABI_OK(KOB2_STABI_GEOM_CALCUL_FR_BG_BPG_ELS(bg, bpg, ierr));
    EXPECT_TRUE(near_rel(bpg, 3.0));
    expect_current(200.0 / 3.0, 0.0);
    // At the third point the ULS keeps the whole width with pB 0; the SLS
    // takes the triangle over the same width.
    KOB2_STABI_GEOM_CREER_CONTRAINTE_ELU(0.0, -100.0, -400.0 / 3.0);
    STABI_OK(KOB2_STABI_GEOM_CALCUL_FR_BG_BPG_ELU(bg, bpg, ierr));
    EXPECT_EQ(bpg, 4.0);
    expect_current(50.0, 0.0);
}

TEST_F(Footing, ResultantAtTheToeHasNoSolution) {
    set_french(footing_4m());
    KOB2_STABI_GEOM_CREER_CONTRAINTE_ELS(0.0, -100.0, 0.0);
    KOB2_STABI_GEOM_CREER_CONTRAINTE_ELU(0.0, -100.0, 0.0);
    expect_current(0.0, 0.0);
    double bg = 0, bpg = -1, bpgp = -1, qref = -1;
    int ierr = 0;
    for (auto f : {KOB2_STABI_GEOM_CALCUL_FR_BG_BPG_ELS, KOB2_STABI_GEOM_CALCUL_FR_BG_BPG_ELU}) {
        f(bg, bpg, ierr);
        EXPECT_EQ(ierr, 2400218);
        EXPECT_EQ(bg, 4.0);  // the width is returned whatever follows
    }
    for (auto f : {KOB2_STABI_GEOM_CALCUL_FR_BPGP_ELS, KOB2_STABI_GEOM_CALCUL_FR_BPGP_ELU,
                   KOB2_STABI_GEOM_CALCUL_FR_QPREF_ELU}) {
        f(bpgp, ierr);
        EXPECT_EQ(ierr, 2400218);
    }
    expect_current(0.0, 0.0);  // kept on an error
    STABI_OK(KOB2_STABI_GEOM_CALCUL_FR_QPREF_ELS(qref, ierr));
    EXPECT_EQ(qref, 0.0);
    EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), 2400218);
}

TEST_F(Footing, SlidingLineRefusesALiftingResultantAndKeepsAnUphillComponent) {
    set_french(footing_4m());
    double bpgp = -1, hgp = 0, bg = 0, bpg = 0;
    int ierr = 0;
    // N < 0 lifts the footing: the base classifies by its edge pressures
    // alone (both negative here), the sliding line refuses at once.
    KOB2_STABI_GEOM_CREER_CONTRAINTE_ELS(0.0, 100.0, 200.0);
    KOB2_STABI_GEOM_CALCUL_FR_BPGP_ELS(bpgp, ierr);
    EXPECT_EQ(ierr, 2400218);
    KOB2_STABI_GEOM_CALCUL_FR_BG_BPG_ELS(bg, bpg, ierr);
    EXPECT_EQ(ierr, 2400218);

    // A resultant pointing towards the backfill drives nothing forward: its
    // component is kept, signed.
    KOB2_STABI_GEOM_CREER_CONTRAINTE_ELU(30.0, -100.0, -200.0);
    STABI_OK(KOB2_STABI_GEOM_CALCUL_HGP_ELU(hgp, ierr));
    EXPECT_EQ(hgp, -30.0);
    KOB2_STABI_GEOM_CREER_CONTRAINTE_ELU(0.0, -100.0, -200.0);
    STABI_OK(KOB2_STABI_GEOM_CALCUL_HGP_ELU(hgp, ierr));
    EXPECT_EQ(hgp, 0.0);
}

TEST_F(Footing, InclinedSlidingLine) {
    parametres_stabilite p = footing_4m();
    p.Y_SEMELLE = -0.5;
    p.ANGLE_GLISSEMENT = std::atan(-0.5 / 4.0) * 180.0 / PI;
    EXPECT_TRUE(near_rel(p.ANGLE_GLISSEMENT, -7.12502, SIX_DIGITS));
    set_french(p);
    KOB2_STABI_GEOM_CREER_CONTRAINTE_ELU(-30.0, -100.0, -200.0);

    double bpgp = 0, hgp = 0;
    STABI_OK(KOB2_STABI_GEOM_CALCUL_FR_BPGP_ELU(bpgp, ierr));
    STABI_OK(KOB2_STABI_GEOM_CALCUL_HGP_ELU(hgp, ierr));
    double pag = 0, pbg = 0, pagp = 0, pbgp = 0;
    KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE(pag, pbg, pagp, pbgp);
    EXPECT_TRUE(near_rel(bpgp, 4.03113, SIX_DIGITS));
    EXPECT_TRUE(near_rel(bpgp, std::hypot(4.0, 0.5)));
    EXPECT_TRUE(near_rel(pagp, 28.3077, SIX_DIGITS));
    EXPECT_TRUE(near_rel(pbgp, 22.7692, SIX_DIGITS));
    EXPECT_TRUE(near_rel(hgp, 17.3649, SIX_DIGITS));

    // Navier on the line: normal force and its point from A.
    const double a = p.ANGLE_GLISSEMENT * PI / 180.0;
    const double n = 100.0 * std::cos(a) - 30.0 * std::sin(a);
    EXPECT_TRUE(near_rel(n, 102.949, SIX_DIGITS));
    const distribution ref = navier(n, 200.0 / n, bpgp, 1.0);
    EXPECT_TRUE(near_rel(pagp, ref.pa, 1e-9));
    EXPECT_TRUE(near_rel(pbgp, ref.pb, 1e-9));

    double hadm = 0;
    STABI_OK(KOB_CRIT_FR_CALCUL_HADM_ELU(30.0, 100.0, p.ANGLE_GLISSEMENT, bpgp, 0.0, 30.0, 1.2, 1.5, 1.0, hadm, ierr));
    EXPECT_TRUE(near_rel(hadm, 49.5313, SIX_DIGITS));

    // The check keeps the base width for overturning and records the
    // compressed width along the sliding line as the loaded width.
    store_resultant(ELU, 1, -30.0, -100.0, -200.0);
    STABI_OK(KOB2_STABI_GEOM_VERIF_FR_CRITERE_ELU(1, ierr));
    valeurs_critere c;
    valeurs_seisme s;
    std::array<bool, 4> tv{};
    KOB2_STABI_GEOM_LECTURE_CRITERE_ELU(1, c, s, tv);
    EXPECT_TRUE(near_rel(c.GLISS_CAL, 17.3649, SIX_DIGITS));
    EXPECT_TRUE(near_rel(c.GLISS_ADM, 49.5313, SIX_DIGITS));
    EXPECT_TRUE(near_rel(c.RENVE_CAL, 4.0));
    double bpg = 0, bpg2 = 0;
    KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELU(1, pag, pbg, bpg, pagp, pbgp, bpg2);
    EXPECT_TRUE(near_rel(bpg, 4.03113, SIX_DIGITS));
    EXPECT_TRUE(near_rel(pag, 25.0));
    EXPECT_TRUE(near_rel(pagp, 28.3077, SIX_DIGITS));
}

// A resultant pointing towards the backfill (H +80 on a horizontal line)
// drives nothing forward: the check records the signed force and calls the
// footing stable, whatever the admissible force.
TEST_F(Footing, ResultantTowardsTheBackfillDoesNotSlide) {
    set_french(footing_4m());
    store_resultant(ELU, 1, 80.0, -100.0, -200.0);
    STABI_OK(KOB2_STABI_GEOM_VERIF_FR_CRITERE_ELU(1, ierr));
    valeurs_critere c;
    valeurs_seisme s;
    std::array<bool, 4> tv{};
    KOB2_STABI_GEOM_LECTURE_CRITERE_ELU(1, c, s, tv);
    EXPECT_EQ(c.GLISS_CAL, -80.0);
    EXPECT_GT(c.GLISS_ADM, 0.0);
    EXPECT_TRUE(tv[1]);
}

TEST_F(Footing, ReadersErrorsComeFirst) {
    double bg = 0, bpg = 0, hgp = 0;
    int ierr = 0;
    STABI_OK(KOB2_STABI_GEOM_CREER_PARAMETRE(footing_4m(), ierr));
    KOB2_STABI_GEOM_CALCUL_FR_BG_BPG_ELS(bg, bpg, ierr);
    EXPECT_EQ(ierr, 2400210);  // coefficients read before the parameters
    KOB2_STABI_RESET_ETAT();
    KOB2_STABI_GEOM_CALCUL_HGP_ELS(hgp, ierr);
    EXPECT_EQ(ierr, 2400207);  // HGP reads no coefficient
}

// Checks.

using Checks = CriteriaTest;

// The SLS resultant H -30, V -100, M -200 on the reference footing:
// q'ref 25, q'adm 112.756, HGP 30, BPG 4.
void set_sls_case(int type) {
    set_french(footing_4m());
    types_comb types{};
    types.fill(1);
    types[1] = type;
    STABI_OK(KOB2_STABI_GEOM_CREER_TYPE_COMBI_ELS(2, types, ierr));
    store_resultant(ELS, 2, -30.0, -100.0, -200.0);
}

struct sls_type_case {
    std::string name;
    int type;
    double badm;
};

class SlsCheck : public CriteriaTable<sls_type_case> {};

TEST_P(SlsCheck, WritesTheRecordsOfTheCombination) {
    set_sls_case(GetParam().type);
    STABI_OK(KOB2_STABI_GEOM_VERIF_FR_CRITERE_ELS(2, ierr));

    valeurs_critere c;
    std::array<bool, 4> tv{false, false, false, true};
    KOB2_STABI_GEOM_LECTURE_CRITERE_ELS(2, c, tv);
    EXPECT_TRUE(near_rel(c.POINC_CAL, 25.0, 1e-9));
    EXPECT_TRUE(near_rel(c.POINC_ADM, 112.756, SIX_DIGITS));
    EXPECT_TRUE(near_rel(c.GLISS_CAL, 30.0, 1e-9));
    EXPECT_EQ(c.GLISS_ADM, 0.0);
    EXPECT_TRUE(near_rel(c.RENVE_CAL, 4.0, 1e-9));
    EXPECT_TRUE(near_rel(c.RENVE_ADM, GetParam().badm, 1e-9));
    EXPECT_EQ(tv, (std::array{true, true, true, false}));  // the fourth is never written

    double pag = 0, pbg = 0, bpg = 0, pagp = 0, pbgp = 0, bpg2 = 0;
    KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELS(2, pag, pbg, bpg, pagp, pbgp, bpg2);
    for (double p : {pag, pbg, pagp, pbgp}) EXPECT_TRUE(near_rel(p, 25.0, 1e-9));
    EXPECT_TRUE(near_rel(bpg, 4.0, 1e-9));
    double h = 0, v = 0, m = 0;
    KOB2_STABI_GEOM_LECTURE_CONTRAINTE_ELS(h, v, m);
    EXPECT_EQ((std::array{h, v, m}), (std::array{-30.0, -100.0, -200.0}));
}

INSTANTIATE_TEST_SUITE_P(Checks, SlsCheck,
                         ::testing::Values(sls_type_case{"quasi_permanent", 0, 3.0},
                                           sls_type_case{"characteristic", 1, 3.0},
                                           sls_type_case{"frequent", 2, 0.0}),
                         [](const auto& info) { return info.param.name; });

// The SLS check of one characteristic combination, a vertical load of 100
// at M from the toe.
struct sls_outcome {
    valeurs_critere c;
    std::array<bool, 3> tv;
};

sls_outcome check_characteristic(const parametres_stabilite& p, const coeff_fr& fr, double m) {
    sls_outcome out{};
    set_french(p, fr);
    types_comb types{};
    types.fill(1);
    int ierr = 0;
    KOB2_STABI_GEOM_CREER_TYPE_COMBI_ELS(1, types, ierr);
    EXPECT_EQ(ierr, 0);
    store_resultant(ELS, 1, 0.0, -100.0, m);
    KOB2_STABI_GEOM_VERIF_FR_CRITERE_ELS(1, ierr);
    EXPECT_EQ(ierr, 0);
    KOB2_STABI_GEOM_LECTURE_CRITERE_ELS(1, out.c, out.tv);
    return out;
}

TEST_F(Checks, SlsOverturningAndBearingVerdicts) {
    // Resultant 1 m from A: compressed width 3 m against 0.9 x 4 m, and a
    // bearing capacity cut down by a large safety factor.
    coeff_fr fr;
    fr.RHO_CARA_ELS = 0.9;
    fr.GAMMA_QV_ELS = 200.0;
    fr.GAMMA_QH_ELS = 200.0;
    const auto [c, tv] = check_characteristic(footing_4m(), fr, -100.0);
    EXPECT_TRUE(near_rel(c.POINC_ADM, 18.0 + 582.0 / 200.0));
    EXPECT_TRUE(near_rel(c.POINC_CAL, 50.0));
    EXPECT_TRUE(near_rel(c.RENVE_ADM, 3.6));
    EXPECT_EQ(tv, (std::array{false, true, false}));
}

struct tolerance_case {
    std::string name;
    double qadm_below_qref;  // q'ref - q'adm
    double badm_above_bpg;   // B'adm - BPG
    bool bearing;
    bool overturning;
};

class SlsTolerance : public CriteriaTable<tolerance_case> {};

// Vertical load at mid-width: q'ref 25, q'adm = 9 + q'u / 2, BPG 4.
TEST_P(SlsTolerance, VerdictsGiveTheToleranceToTheCheck) {
    const tolerance_case& t = GetParam();
    parametres_stabilite p = footing_4m();
    p.CONTRAINTE_RUPTURE = 2.0 * (25.0 - t.qadm_below_qref - 9.0);
    coeff_fr fr;
    fr.RHO_CARA_ELS = (4.0 + t.badm_above_bpg) / 4.0;
    const auto [c, tv] = check_characteristic(p, fr, -200.0);
    EXPECT_NEAR(c.POINC_CAL - c.POINC_ADM, t.qadm_below_qref, 1e-12);
    EXPECT_EQ(tv, (std::array{t.bearing, true, t.overturning}));
}

INSTANTIATE_TEST_SUITE_P(Checks, SlsTolerance,
                         ::testing::Values(tolerance_case{"equal", 0.0, 0.0, true, true},
                                           tolerance_case{"within_tolerance", 0.5e-7, 0.5e-7, true, true},
                                           tolerance_case{"beyond_tolerance", 2e-7, 2e-7, false, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Checks, UlsCheckOnWeightedParametersPutsThemBack) {
    set_french(footing_4m());
    STABI_OK(KOB_CALCUL_GEOM_CREER_ELU_POND_PHI_COHE_GAM(1.0, 1.0, 1.0, ierr));
    store_resultant(ELU, 1, -30.0, -100.0, -200.0);
    STABI_OK(KOB2_STABI_GEOM_VERIF_FR_CRITERE_ELU(1, ierr));
    valeurs_critere c;
    valeurs_seisme s;
    std::array<bool, 4> tv{};
    KOB2_STABI_GEOM_LECTURE_CRITERE_ELU(1, c, s, tv);
    EXPECT_TRUE(near_rel(c.GLISS_CAL, 30.0));
    EXPECT_TRUE(near_rel(c.GLISS_ADM, 48.1125, SIX_DIGITS));
    EXPECT_TRUE(near_rel(c.RENVE_ADM, 0.4));
    // x = 1.5 i^2 + 2 (1 - i^2) with i the frictional factor of the reference.
    const double i = 0.454762;
    EXPECT_TRUE(near_rel(c.POINC_ADM, 18.0 + 582.0 * i / (2.0 - 0.5 * i * i), SIX_DIGITS));
    EXPECT_EQ(tv, (std::array{true, true, true, false}));

    // Halving phi' brings H adm to 100 tan 15 / 1.2, below HGP; doubling the
    // unit weights doubles q'0. Both are undone after the check.
    STABI_OK(KOB_CALCUL_GEOM_CREER_ELU_POND_PHI_COHE_GAM(0.5, 3.0, 2.0, ierr));
    parametres_stabilite p = footing_4m();
    p.COHESION = 0.0;
    p.TAU_CYCLIQUE_NON_DRAINEE = 7.0;
    STABI_OK(KOB2_STABI_GEOM_CREER_PARAMETRE(p, ierr));
    STABI_OK(KOB2_STABI_GEOM_VERIF_FR_CRITERE_ELU(1, ierr));
    KOB2_STABI_GEOM_LECTURE_CRITERE_ELU(1, c, s, tv);
    EXPECT_TRUE(near_rel(c.GLISS_ADM, 100.0 * std::tan(15.0 * PI / 180.0) / 1.2));
    EXPECT_TRUE(near_rel(c.POINC_ADM, 36.0 + 564.0 * i / (2.0 - 0.5 * i * i), SIX_DIGITS));
    EXPECT_FALSE(tv[1]);
    parametres_stabilite back;
    STABI_OK(KOB2_STABI_GEOM_LECTURE_PARAMETRE(back, ierr));
    EXPECT_TRUE(near_rel(back.PHI, 30.0));
    EXPECT_TRUE(near_rel(back.GAMMA, 18.0));
    EXPECT_TRUE(near_rel(back.GAMMA_D, 17.0));
    EXPECT_TRUE(near_rel(back.TAU_CYCLIQUE_NON_DRAINEE, 7.0));
}

TEST_F(Checks, ErrorsEndTheCheckWithoutARecord) {
    int ierr = 0;
    KOB2_STABI_GEOM_VERIF_FR_CRITERE_ELS(1, ierr);
    EXPECT_EQ(ierr, 2400207);

    set_french(footing_4m());
    store_resultant(ELS, 1, -30.0, -100.0, -200.0);
    KOB2_STABI_GEOM_VERIF_FR_CRITERE_ELS(1, ierr);
    EXPECT_EQ(ierr, 2400217);  // no type given
    KOB2_STABI_GEOM_VERIF_FR_CRITERE_ELS(2, ierr);
    EXPECT_EQ(ierr, 2300701);  // not a combination of the store

    // A combination beyond the types given has no overturning requirement.
    types_comb types{};
    types.fill(-1);
    types[0] = 1;
    STABI_OK(KOB2_STABI_GEOM_CREER_TYPE_COMBI_ELS(1, types, ierr));
    store_resultant(ELS, 2, -30.0, -100.0, -200.0);
    KOB2_STABI_GEOM_VERIF_FR_CRITERE_ELS(2, ierr);
    EXPECT_EQ(ierr, 2400215);

    // A resultant at the toe under ULS weighting: the weighted values stay.
    STABI_OK(KOB_CALCUL_GEOM_CREER_ELU_POND_PHI_COHE_GAM(0.5, 1.0, 1.0, ierr));
    store_resultant(ELU, 1, -30.0, -100.0, 0.0);
    KOB2_STABI_GEOM_VERIF_FR_CRITERE_ELU(1, ierr);
    EXPECT_EQ(ierr, 2400218);
    valeurs_critere c{9, 9, 9, 9, 9, 9};
    valeurs_seisme s;
    std::array<bool, 4> tv{};
    KOB2_STABI_GEOM_LECTURE_CRITERE_ELU(1, c, s, tv);
    EXPECT_EQ(c.POINC_CAL, 0.0);
    parametres_stabilite p;
    STABI_OK(KOB2_STABI_GEOM_LECTURE_PARAMETRE(p, ierr));
    EXPECT_EQ(p.PHI, 15.0);
}

}  // namespace
}  // namespace kob
