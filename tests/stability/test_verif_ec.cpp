// Eurocode footing pressure and checks of one combination, and the check
// driver over all combinations.
#include <algorithm>
#include <cmath>

#include "criteria_fixture.h"
#include "kob2_err.h"
#include "kob_err_crit.h"
#include "text.h"
#include "kob_crit_ec_seisme.h"
#include "kob_solav.h"
#include "kob_solfond.h"

namespace kob {
namespace {

using test_support::CriteriaTest;
using test_support::footing_ec;
using test_support::set_eurocode;
using test_support::near_rel;
using test_support::store_resultant;

constexpr double SIX_DIGITS = 5e-6;
constexpr double PI = 3.141592653589793;

struct row {
    valeurs_critere c{};
    valeurs_seisme s{};
    std::array<bool, 4> tv{};
    double pag = 0, pbg = 0, bpg = 0, pagp = 0, pbgp = 0;
};

row read_row(bool elu, int n) {
    row r;
    double bpg2 = 0.0;
    if (elu) {
        KOB2_STABI_GEOM_LECTURE_CRITERE_ELU(n, r.c, r.s, r.tv);
        KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELU(n, r.pag, r.pbg, r.bpg, r.pagp, r.pbgp, bpg2);
    } else {
        std::array<bool, 3> tv{};
        KOB2_STABI_GEOM_LECTURE_CRITERE_ELS(n, r.c, tv);
        std::copy(tv.begin(), tv.end(), r.tv.begin());
        KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELS(n, r.pag, r.pbg, r.bpg, r.pagp, r.pbgp, bpg2);
    }
    return r;
}

using namespace kob::literals;
using VerifEc = CriteriaTest;

TEST_F(VerifEc, GravityWallUltimateLimitState) {
    set_eurocode(footing_ec(1.5));
    store_resultant(true, 1, -36.45, -115.2, -49.95);
    STABI_OK(KOB2_STABI_GEOM_VERIF_EC_CRITERE_ELU(1, 1, ierr));
    const row r = read_row(true, 1);

    // Meyerhof: the load spread over B' = B - 2|e| from the toe.
    const double e = (49.95 - 1.5 * 115.2 / 2.0) / 115.2;
    const double b_prime = 1.5 - 2.0 * std::abs(e);
    EXPECT_TRUE(near_rel(e, -0.316406, SIX_DIGITS));
    EXPECT_TRUE(near_rel(r.bpg, b_prime));
    EXPECT_TRUE(near_rel(r.bpg, 0.867188, SIX_DIGITS));
    EXPECT_TRUE(near_rel(r.pag, 115.2 / b_prime));
    EXPECT_TRUE(near_rel(r.pag, 132.843, SIX_DIGITS));
    EXPECT_EQ(r.pbg, 0.0);
    EXPECT_TRUE(near_rel(r.pagp, r.pag));
    EXPECT_EQ(r.pbgp, 0.0);

    // Design approach 2: gamma_R;v 1.4 on bearing, gamma_R;h 1.1 on sliding.
    EXPECT_TRUE(near_rel(r.c.POINC_CAL, 115.2));
    EXPECT_TRUE(near_rel(r.c.POINC_ADM, 138.214, SIX_DIGITS));
    EXPECT_TRUE(near_rel(r.c.POINC_ADM, b_prime * 600.0 * 0.371891 / 1.4, SIX_DIGITS));
    EXPECT_TRUE(near_rel(r.c.GLISS_CAL, 36.45));
    EXPECT_TRUE(near_rel(r.c.GLISS_ADM, 115.2 * std::tan(PI / 6.0) / (1.1 * 0.9)));
    EXPECT_TRUE(near_rel(r.c.GLISS_ADM, 67.1826, SIX_DIGITS));
    EXPECT_TRUE(near_rel(r.c.RENVE_CAL, std::abs(e)));
    EXPECT_TRUE(near_rel(r.c.RENVE_ADM, 0.7));
    EXPECT_EQ(r.tv, (std::array<bool, 4>{true, true, true, false}));
}

// A resultant pointing towards the backfill, stronger than the sliding
// resistance (80 against 100 tan 30 / 0.99 = 58.3): the driving force is
// printed signed and the footing is stable, since nothing drives it forward.
TEST_F(VerifEc, ResultantTowardsTheBackfillDoesNotSlide) {
    set_eurocode(footing_ec(2.0));
    store_resultant(true, 1, 80.0, -100.0, -100.0);
    STABI_OK(KOB2_STABI_GEOM_VERIF_EC_CRITERE_ELU(1, 1, ierr));
    const row r = read_row(true, 1);
    EXPECT_EQ(r.c.GLISS_CAL, -80.0);
    EXPECT_TRUE(near_rel(r.c.GLISS_ADM, 100.0 * std::tan(PI / 6.0) / (1.1 * 0.9)));
    EXPECT_TRUE(r.tv[1]);
}

// Bearing N - R0 of a centred load N 200 on B 2, embedment D 1 (gamma 18,
// gamma' 8) with the downstream water at level w above the base: the
// overburden is effective (18 (1 - w) + 8 w) while the water stays inside
// the embedment; above the ground the removed soil adds (gamma - gamma')
// (w - D).
TEST_F(VerifEc, BearingTakesTheEffectiveOverburdenOfTheEmbedment) {
    struct water_case {
        double w, r0;
    };
    for (const water_case& c : {water_case{0.0, 2.0 * 18.0}, water_case{-0.5, 2.0 * 18.0},
                                water_case{0.8, 2.0 * (18.0 * 0.2 + 8.0 * 0.8)}, water_case{1.0, 2.0 * 8.0},
                                water_case{1.5, 2.0 * (18.0 + 10.0 * 0.5)}}) {
        SCOPED_TRACE(c.w);
        test_support::reset_criteria();
        parametres_stabilite p = footing_ec(2.0);
        p.DISTANCE_SURFACE_AVAL = 1.0;
        p.HAUTEUR_ENCASTREMENT = 1.0;
        p.COTE_EAU_AVAL = c.w;
        set_eurocode(p);
        store_resultant(false, 1, -20.0, -200.0, -200.0);
        store_resultant(true, 1, -20.0, -200.0, -200.0);
        STABI_OK(KOB2_STABI_GEOM_VERIF_EC_CRITERE_ELS(1, ierr));
        STABI_OK(KOB2_STABI_GEOM_VERIF_EC_CRITERE_ELU(1, 1, ierr));
        EXPECT_TRUE(near_rel(read_row(false, 1).c.POINC_CAL, 200.0 - c.r0));
        EXPECT_TRUE(near_rel(read_row(true, 1).c.POINC_CAL, 200.0 - c.r0));
    }
}

TEST_F(VerifEc, GravityWallServiceabilityLimitState) {
    set_eurocode(footing_ec(1.5));
    store_resultant(false, 1, -27.0, -115.2, -59.4);
    STABI_OK(KOB2_STABI_GEOM_VERIF_EC_CRITERE_ELS(1, ierr));
    const row r = read_row(false, 1);
    const double e = (59.4 - 1.5 * 115.2 / 2.0) / 115.2;
    EXPECT_TRUE(near_rel(e, -0.234375, SIX_DIGITS));
    EXPECT_TRUE(near_rel(KOB_CRIT_EC_DELTA(27.0, 115.2, 0.0), 13.1906, SIX_DIGITS));
    EXPECT_TRUE(near_rel(r.c.POINC_ADM, (1.5 - 2.0 * std::abs(e)) * 600.0 * 0.499673 / 2.3, SIX_DIGITS));
    EXPECT_TRUE(near_rel(r.c.POINC_ADM, 134.423, SIX_DIGITS));
    EXPECT_TRUE(near_rel(r.c.RENVE_ADM, 0.375));
    EXPECT_TRUE(near_rel(r.pag, 111.709, SIX_DIGITS));
    // No sliding at SLS.
    EXPECT_EQ(r.c.GLISS_CAL, 0.0);
    EXPECT_EQ(r.c.GLISS_ADM, 0.0);
    EXPECT_EQ(r.tv, (std::array<bool, 4>{true, true, true, false}));
}

TEST_F(VerifEc, AccidentalCombinationAndWeightedStrengths) {
    parametres_stabilite p = footing_ec(1.5);
    set_eurocode(p, 1, stability::COMB_ACCI);
    STABI_OK(KOB_CALCUL_GEOM_CREER_ELU_POND_PHI_COHE_GAM(0.8, 1.0, 1.0, ierr));
    store_resultant(true, 1, -36.45, -115.2, -49.95);
    STABI_OK(KOB2_STABI_GEOM_VERIF_EC_CRITERE_ELU(1, 1, ierr));
    const row r = read_row(true, 1);
    // The accidental bearing and sliding factors with the fundamental
    // model factors; sliding on the weighted angle 24 degrees.
    EXPECT_TRUE(near_rel(r.c.POINC_ADM, 138.214 * 1.4 / 1.2, SIX_DIGITS));
    EXPECT_TRUE(near_rel(r.c.GLISS_ADM, 115.2 * std::tan(24.0 * PI / 180.0) / (1.05 * 0.9)));
    parametres_stabilite after;
    STABI_OK(KOB2_STABI_GEOM_LECTURE_PARAMETRE(after, ierr));
    EXPECT_TRUE(near_rel(after.PHI, 30.0));
}

TEST_F(VerifEc, PressureFollowsTheSideOfTheResultant) {
    set_eurocode(footing_ec(2.0));
    // Resultant in the middle: at the toe; towards the heel: at the heel.
    for (const auto& [m, heel] : {std::pair{-100.0, false}, std::pair{-120.0, true}}) {
        KOB2_STABI_GEOM_CREER_CONTRAINTE_ELS(-10.0, -100.0, m);
        STABI_OK(KOB2_STABI_GEOM_CALCUL_EC_PRESSION_SOUS_SEMELLE_ELS(ierr));
        double pag = 0, pbg = 0, pagp = 0, pbgp = 0;
        KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE(pag, pbg, pagp, pbgp);
        const double q = 100.0 / (2.0 - 2.0 * std::abs((-m - 100.0) / 100.0));
        EXPECT_TRUE(near_rel(heel ? pbg : pag, q)) << m;
        EXPECT_TRUE(near_rel(heel ? pbgp : pagp, q)) << m;
        EXPECT_EQ(heel ? pag : pbg, 0.0) << m;
        EXPECT_EQ(heel ? pagp : pbgp, 0.0) << m;
    }
}

TEST_F(VerifEc, NoCompressedWidthStopsAndKeepsThePreviousPressures) {
    set_eurocode(footing_ec(2.0));
    KOB2_STABI_GEOM_CREER_CONTRAINTE_ELU(-10.0, -100.0, -100.0);
    STABI_OK(KOB2_STABI_GEOM_CALCUL_EC_PRESSION_SOUS_SEMELLE_ELU(ierr));
    // A zero normal force leaves the eccentricity undefined; the resultant
    // at the edge leaves no width.
    for (const auto& [v, m] : {std::pair{0.0, 0.0}, std::pair{-100.0, 0.0}}) {
        KOB2_STABI_GEOM_CREER_CONTRAINTE_ELU(-10.0, v, m);
        int ierr = 0;
        KOB2_STABI_GEOM_CALCUL_EC_PRESSION_SOUS_SEMELLE_ELU(ierr);
        EXPECT_EQ(ierr, stability::ERR_STABI_PAS_DE_SOLUTION) << v;
        double pag = 0, pbg = 0, pagp = 0, pbgp = 0;
        KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE(pag, pbg, pagp, pbgp);
        EXPECT_TRUE(near_rel(pag, 50.0)) << v;
    }
    EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), stability::ERR_STABI_PAS_DE_SOLUTION);
}

// B 3, phi 34, gamma_f 19, ag 2.0, S 1.2; N 300, T 60, |M| 90 about the
// middle of the base.
void set_seismic_footing() {
    parametres_stabilite p = footing_ec(3.0);
    p.PHI = 34.0;
    set_eurocode(p);
    STABI_OK(KOB_CALCUL_GEOM_CREER_EFFET_SISMIQUE(0.1, 0.05, 2.0, 1.2, 0.0, 0, ierr));
    store_resultant(true, 1, -60.0, -300.0, -360.0);
}

TEST_F(VerifEc, SeismicCasesJudgeTheBearingCapacity) {
    set_seismic_footing();
    STABI_OK(KOB2_STABI_GEOM_VERIF_EC_CRITERE_ELU(3, 1, ierr));
    row r = read_row(true, 1);
    EXPECT_TRUE(near_rel(r.s.CAPACITE_PORTANTE, 1481.03, SIX_DIGITS));
    EXPECT_TRUE(near_rel(r.s.F_BARRE, 0.377819, SIX_DIGITS));
    EXPECT_TRUE(near_rel(r.s.M_BARRE, 0.0202561, SIX_DIGITS));
    EXPECT_TRUE(near_rel(r.s.FONCTION, 0.919267, SIX_DIGITS));
    EXPECT_TRUE(near_rel(r.c.RENVE_CAL, 0.202561, SIX_DIGITS));
    EXPECT_TRUE(near_rel(r.c.RENVE_ADM, 0.838866, SIX_DIGITS));
    EXPECT_EQ(r.tv, (std::array<bool, 4>{true, true, true, true}));
    // Out of the water table the seismic sliding resistance applies.
    EXPECT_TRUE(near_rel(r.c.GLISS_ADM, 300.0 * std::tan(std::atan(1.25 * std::tan(34.0 * PI / 180.0))) / 1.25));

    // Vertical inertia against gravity: the capacity function exceeds 1.
    STABI_OK(KOB2_STABI_GEOM_VERIF_EC_CRITERE_ELU(2, 1, ierr));
    r = read_row(true, 1);
    EXPECT_TRUE(near_rel(r.s.CAPACITE_PORTANTE, 1158.19, SIX_DIGITS));
    EXPECT_TRUE(near_rel(r.s.FONCTION, 1.07608, SIX_DIGITS));
    EXPECT_FALSE(r.tv[3]);

    // A static check after a seismic one keeps nothing of it.
    STABI_OK(KOB2_STABI_GEOM_VERIF_EC_CRITERE_ELU(1, 1, ierr));
    r = read_row(true, 1);
    EXPECT_FALSE(r.tv[3]);
    EXPECT_EQ(r.s.FONCTION, 0.0);
    EXPECT_EQ(r.s.CAPACITE_PORTANTE, 0.0);
    EXPECT_TRUE(near_rel(r.c.RENVE_CAL, 0.3));
}

// Sliding judged undrained: under the water table in a seismic case (a
// cohesionless foundation on its cyclic strength over 1.25, a cohesive one
// on cu over 1.4, no resistance factor), or on an undrained soil in the
// static case (A' cu / (gR;h gR;d;h)). A' = 3 - 2 x 0.3, N = 300, capped at
// 0.4 N = 120; a strength of 0 is refused by name, never a resistance of 0.
TEST_F(VerifEc, UndrainedSlidingTakesTheStrengthThatApplies) {
    using stability::sliding_strength;
    struct sliding_case {
        const char* name;
        int kind;
        int situation;
        int cas;
        double cu, tau;
        int code;  // 0: the resistance of the strength s used, as said above
        sliding_strength strength;
        const char* detail;
    };
    const std::string nappe(latin1<" : fondation sous la nappe en cas sismique : glissement vérifié non drainé">);
    const std::string non_draine(latin1<" : sol de fondation non drainé : glissement vérifié non drainé">);
    const sliding_case cases[] = {
        {"sand under water, tau_cy,u", stability::SOL_FROTTANT, stability::SOL_DRAINE, 3, 35.0, 20.0, 0,
         sliding_strength::undrained_tau, ""},
        {"sand under water without tau_cy,u", stability::SOL_FROTTANT, stability::SOL_DRAINE, 3, 20.0, 0.0,
         stability::ERR_CRIT_TAU_CYCLIQUE, sliding_strength::undrained_tau, "TAU_CYCLIQUE_NON_DRAINEE = 0.00"},
        {"sand under water, 0.4 N governs", stability::SOL_FROTTANT, stability::SOL_DRAINE, 2, 35.0, 200.0, 0,
         sliding_strength::undrained_tau, ""},
        {"clay under water, cu", stability::SOL_COHERENT, stability::SOL_DRAINE, 2, 20.0, 35.0, 0,
         sliding_strength::undrained_cu, ""},
        {"clay under water, 0.4 N governs", stability::SOL_COHERENT, stability::SOL_DRAINE, 3, 200.0, 35.0, 0,
         sliding_strength::undrained_cu, ""},
        {"clay under water without cu", stability::SOL_COHERENT, stability::SOL_DRAINE, 3, 0.0, 20.0,
         stability::ERR_CRIT_CU_NON_DONNEE, sliding_strength::undrained_cu, "COHESION_NON_DRAINEE = 0.00"},
        {"static undrained, cu", stability::SOL_FROTTANT, stability::SOL_NON_DRAINE, 1, 20.0, 35.0, 0,
         sliding_strength::undrained_cu, ""},
        {"static undrained without cu", stability::SOL_FROTTANT, stability::SOL_NON_DRAINE, 1, 0.0, 20.0,
         stability::ERR_CRIT_CU_NON_DONNEE, sliding_strength::undrained_cu, "COHESION_NON_DRAINEE = 0.00"},
    };
    for (const sliding_case& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::reset_criteria();
        test_support::make_outline(test_support::gravity_outline);
        STABI_OK(KOB_SOLAV_GEOM_CREER_PROFIL(0.3, ierr));
        STABI_OK(KOB_SOLAV_GEOM_CREER_ZONE_HYDRO(0.0, 8.0, ierr));
        set_seismic_footing();
        // A given capacity without soil inertia keeps the bearing check of
        // every soil away from the sliding one.
        STABI_OK(KOB_CALCUL_GEOM_CREER_EFFET_SISMIQUE(0.1, 0.05, 2.0, 1.2, 2000.0, 1, ierr));
        parametres_stabilite p;
        STABI_OK(KOB2_STABI_GEOM_LECTURE_PARAMETRE(p, ierr));
        p.TYPE_SOL_FONDATION = c.kind;
        p.COHESION_NON_DRAINEE = c.cu;
        p.TAU_CYCLIQUE_NON_DRAINEE = c.tau;
        STABI_OK(KOB2_STABI_GEOM_CREER_PARAMETRE(p, ierr));
        STABI_OK(KOB2_STABI_GEOM_CREER_REGLE_VERIF(stability::REGLE_EUROCODES, c.situation, ierr));
        STABI_OK(KOB2_STABI_GEOM_CREER_COEFF_EC(stability::REGLE_EUROCODES, c.situation,
                                                test_support::factors_ec(), ierr));
        int ierr = -1;
        const stability::ec_sliding g = stability::ec_sliding_resistance(c.cas, ierr);
        ASSERT_EQ(ierr, 0);
        EXPECT_EQ(g.strength, c.strength);
        EXPECT_EQ(g.under_water_seismic, c.cas != 1);
        KOB2_STABI_GEOM_VERIF_EC_CRITERE_ELU(c.cas, 1, ierr);
        EXPECT_EQ(ierr, c.code);
        const bool tau = c.strength == sliding_strength::undrained_tau;
        EXPECT_EQ(g.strength_factor, c.cas == 1 ? 1.0 : tau ? 1.25 : 1.4);
        if (c.code == 0) {
            const double s = tau ? c.tau : c.cu;
            const double expected =
                c.cas == 1 ? 2.4 * s / (1.1 * 0.9) : std::min(2.4 * s / (tau ? 1.25 : 1.4), 0.4 * 300.0);
            // The cap's 0.4 is held in single precision.
            EXPECT_TRUE(near_rel(read_row(true, 1).c.GLISS_ADM, expected, 1e-7));
        } else {
            EXPECT_EQ(KOB_ERR_CRIT_DETAIL(), std::string(c.detail) + (c.cas == 1 ? non_draine : nappe));
        }
    }
}

TEST_F(VerifEc, SeismicCapacityBoundStopsTheCheck) {
    set_seismic_footing();
    // A user capacity of 300 per metre puts N at the bound.
    STABI_OK(KOB_CALCUL_GEOM_CREER_EFFET_SISMIQUE(0.1, 0.05, 2.0, 1.2, 300.0, 0, ierr));
    int ierr = 0;
    KOB2_STABI_GEOM_VERIF_EC_CRITERE_ELU(3, 1, ierr);
    EXPECT_EQ(ierr, stability::ERR_CRIT_AUCUNE_LARGEUR);
    EXPECT_EQ(KOB_ERR_CRIT_DETAIL(),
              std::string(latin1<"aucune semelle plus large ne convient, N_MAX est donné : N = 1.00 >= (1-mF^k)^k' = 0.84">));
    // Its two figures are kept with it, with the case and combination: N =
    // gamma_Rd N_Ed / N_max against (1 - m F^k)^k' of a cohesionless soil
    // (m = 0.96, k = 1, k' = 0.39), F = ag / (g tan phi'd).
    const std::optional<chiffres_arret> c = KOB_ERR_CRIT_CHIFFRES(stability::ERR_CRIT_AUCUNE_LARGEUR);
    ASSERT_TRUE(c.has_value());
    const double f = 2.0 / (9.81 * std::tan(34.0 * PI / 180.0) / 1.25);
    EXPECT_TRUE(near_rel(c->calcule, 300.0 / 300.0, 1e-9));
    EXPECT_TRUE(near_rel(c->borne, std::pow(1.0 - 0.96 * f, 0.39), 1e-6));
    EXPECT_EQ(c->de, "3/1");
    EXPECT_FALSE(KOB_ERR_CRIT_CHIFFRES(stability::ERR_CRIT_BORNE_CAPACITE).has_value());
    KOB_ERR_CRIT_RAZ_ERREUR();
    EXPECT_FALSE(KOB_ERR_CRIT_CHIFFRES(stability::ERR_CRIT_AUCUNE_LARGEUR).has_value());
}

// A capacity of 0 (no unit weight under a drained sand) or a soil inertia
// dividing by a cu of 0 fails every width: said so, with the element, and
// no infinite figure.
TEST_F(VerifEc, ZeroSeismicCapacityNamesTheElement) {
    set_seismic_footing();
    STABI_OK(KOB_SOLFOND_GEOM_CREER_NATURE(34.0, 0.0, 0.0, 600.0, 1.0, 0.0, 0.0, ierr));
    int ierr = 0;
    KOB2_STABI_GEOM_VERIF_EC_CRITERE_ELU(3, 1, ierr);
    EXPECT_EQ(ierr, stability::ERR_CRIT_AUCUNE_LARGEUR);
    EXPECT_EQ(KOB_ERR_CRIT_DETAIL(),
              std::string(latin1<"aucune largeur de semelle ne convient : capacité portante N_max nulle, GAMMA_FONDATION = 0.00">));
    // No figure against a bound: none kept.
    EXPECT_FALSE(KOB_ERR_CRIT_CHIFFRES(stability::ERR_CRIT_AUCUNE_LARGEUR).has_value());

    test_support::reset_criteria();
    set_seismic_footing();
    STABI_OK(KOB_CALCUL_GEOM_CREER_EFFET_SISMIQUE(0.1, 0.05, 2.0, 1.2, 2000.0, 0, ierr));
    parametres_stabilite p;
    STABI_OK(KOB2_STABI_GEOM_LECTURE_PARAMETRE(p, ierr));
    p.TYPE_SOL_FONDATION = stability::SOL_COHERENT;
    STABI_OK(KOB2_STABI_GEOM_CREER_PARAMETRE(p, ierr));
    ierr = 0;
    KOB2_STABI_GEOM_VERIF_EC_CRITERE_ELU(3, 1, ierr);
    EXPECT_EQ(ierr, stability::ERR_CRIT_AUCUNE_LARGEUR);
    EXPECT_EQ(KOB_ERR_CRIT_DETAIL(),
              std::string(latin1<"aucune largeur de semelle ne convient : force d'inertie F infinie, COHESION_NON_DRAINEE = 0.00">));
    EXPECT_FALSE(KOB_ERR_CRIT_CHIFFRES(stability::ERR_CRIT_AUCUNE_LARGEUR).has_value());
}

TEST_F(VerifEc, DriverRunsEveryCombinationUntilAnError) {
    int ierr = 0;
    KOB2_STABI_GEOM_VERIF_CRITERE(1, ierr);
    EXPECT_EQ(ierr, stability::ERR_STABI_REGLE_NON_SAISIE);

    set_eurocode(footing_ec(1.5), 3, stability::COMB_FOND, 2);
    STABI_OK(KOB2_STABI_GEOM_VERIF_CRITERE(1, ierr));  // no combination yet

    store_resultant(true, 1, -36.45, -115.2, -49.95);
    store_resultant(true, 2, 0.0, 0.0, 0.0);  // no normal force
    store_resultant(true, 3, -36.45, -115.2, -49.95);
    store_resultant(false, 1, -27.0, -115.2, -59.4);
    store_resultant(false, 2, -27.0, -115.2, -59.4);
    KOB2_STABI_GEOM_VERIF_CRITERE(1, ierr);
    EXPECT_EQ(ierr, stability::ERR_STABI_PAS_DE_SOLUTION);
    EXPECT_TRUE(near_rel(read_row(true, 1).c.POINC_ADM, 138.214, SIX_DIGITS));
    for (const auto& [elu, n] : {std::pair{true, 3}, std::pair{false, 1}, std::pair{false, 2}}) {
        const row r = read_row(elu, n);
        EXPECT_EQ(r.c.POINC_CAL, 0.0) << elu << n;
        EXPECT_EQ(r.pag, 0.0) << elu << n;
        EXPECT_EQ(r.tv[0], false) << elu << n;
    }

    store_resultant(true, 2, -36.45, -115.2, -49.95);
    KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELU(3);
    STABI_OK(KOB2_STABI_GEOM_VERIF_CRITERE(1, ierr));
    EXPECT_TRUE(near_rel(read_row(true, 3).c.POINC_ADM, 138.214, SIX_DIGITS));

    // A combination number outside the store is refused, not read.
    for (const int n : {0, 101}) {
        KOB2_STABI_GEOM_VERIF_EC_CRITERE_ELU(1, n, ierr);
        EXPECT_NE(ierr, 0) << n;
        KOB2_STABI_GEOM_VERIF_EC_CRITERE_ELS(n, ierr);
        EXPECT_NE(ierr, 0) << n;
    }
    EXPECT_TRUE(near_rel(read_row(false, 2).c.POINC_ADM, 134.423, SIX_DIGITS));
}

}  // namespace
}  // namespace kob
