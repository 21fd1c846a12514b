// Toe, block and heel: the points under the stem origin, the soil reaction
// and shear split at them, and the stores of the section forces.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "kob2_sect_effort.h"
#include "kob2_sect_patin.h"
#include "cuts_fixture.h"

namespace kob {
namespace {

using test_support::CutsTable;
using test_support::CutsTest;

constexpr double TOL = 1e-6;

struct triple3 {
    double h = 0.0, v = 0.0, m = 0.0;
};

// Reference T-wall outline with the toe and heel tops at chosen heights.
void build_stem_origin(double y_heel, double y_toe) {
    test_support::make_outline({{3.3, 0},
                                {3.3, y_heel},
                                {1.3, y_heel},
                                {1.3, 4.5},
                                {1.0, 4.5},
                                {1.0, y_toe},
                                {0, y_toe},
                                {0, 0}});
    STABI_OK(KOB2_SECT_GEOM_CREER_ORIGINE_VOILE(6, 3, ierr));
}

struct HeightCase {
    std::string name;
    double y_heel, y_toe;
    int code;
};

class StemOriginHeights : public CutsTable<HeightCase> {};

TEST_P(StemOriginHeights, TenPercentGapBetweenCAndD) {
    const auto& c = GetParam();
    build_stem_origin(c.y_heel, c.y_toe);
    int ierr = 0;
    KOB2_SECT_GEOM_CALCUL_COORD_E_F(ierr);
    EXPECT_EQ(ierr, c.code);
    double xe = -1, ye = -1, xf = -1, yf = -1;
    KOB2_SECT_GEOM_LECTURE_COORD_E_F(xe, ye, xf, yf, ierr);
    if (c.code != 0) {
        EXPECT_EQ(ierr, sect::ERR_E_F_NON_DEFINIS);
        return;
    }
    EXPECT_EQ(ierr, 0);
    EXPECT_DOUBLE_EQ(xe, 1.0);
    EXPECT_DOUBLE_EQ(ye, 0.0);
    EXPECT_DOUBLE_EQ(xf, 1.3);
    EXPECT_DOUBLE_EQ(yf, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StemOriginHeights,
                         ::testing::Values(HeightCase{"gap_0_18_refused", 1.2, 1.0, sect::ERR_ECART_C_D},
                                           HeightCase{"gap_0_049_passes", 1.05, 1.0, 0},
                                           HeightCase{"equal_heights", 0.5, 0.5, 0}),
                         [](const auto& i) { return i.param.name; });

TEST_F(CutsTest, PointsUnderAStemOriginNeverDefinedAreRefused) {
    int ierr = 0;
    KOB2_SECT_GEOM_CALCUL_COORD_E_F(ierr);
    EXPECT_EQ(ierr, sect::ERR_ORIGINE_NON_SAISIE);
    double x = 0;
    KOB2_SECT_GEOM_LECTURE_COORD_E_F(x, x, x, x, ierr);
    EXPECT_EQ(ierr, sect::ERR_E_F_NON_DEFINIS);
}

// Toe 1.0 x 0.5 and block 0.3 x 0.5 of the reference wall, unit weight 25.
TEST_F(CutsTest, ToeAndBlockWeightsStaticAndSeismic) {
    build_stem_origin(0.5, 0.5);
    STABI_OK(KOB_KOB_GEOM_CREER_POIDS_KOB(25.0, ierr));
    struct piece {
        void (*op)(double&, double&, double&, int&);
        double area, xg, yg;
    };
    for (const piece& c : {piece{KOB2_SECT_MATH_CALCUL_ACTION_POIDS_PATIN, 0.5, 0.5, 0.25},
                           piece{KOB2_SECT_MATH_CALCUL_ACTION_POIDS_C_D_E_F, 0.15, 1.15, 0.25}}) {
        for (const auto& [kh, kv] : {std::pair{0.0, 0.0}, std::pair{0.1, -0.05}}) {
            STABI_OK(KOB_CALCUL_GEOM_CREER_EFFET_SISMIQUE(kh, kv, 0.0, 1.0, 0.0, 0, ierr));
            triple3 r;
            int ierr = 0;
            c.op(r.h, r.v, r.m, ierr);
            ASSERT_EQ(ierr, 0);
            const double w = 25.0 * c.area;
            EXPECT_NEAR(r.h, -kh * w, TOL);
            EXPECT_NEAR(r.v, -(1.0 + kv) * w, TOL);
            EXPECT_NEAR(r.m, -(1.0 + kv) * w * c.xg + kh * w * c.yg, TOL);
        }
    }
}

// Eurocode record compressed from A over 0.867188 with E at 1.0: the whole
// uniform reaction lies under the toe and, with the shear, balances the
// resultant of the combination.
TEST_F(CutsTest, EurocodeReactionAndShearBalanceTheResultant) {
    build_stem_origin(0.5, 0.5);
    const double pag = 132.843, bpg = 0.867188, b = 3.3, hgp = 36.45;
    int ierr = 0;
    triple3 toe, block, s_toe, s_block;
    KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_PATIN_EC(pag, 0.0, 0.0, b, bpg, toe.h, toe.v, toe.m, ierr);
    ASSERT_EQ(ierr, 0);
    KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_E_F_EC(pag, 0.0, 0.0, b, bpg, block.h, block.v, block.m, ierr);
    ASSERT_EQ(ierr, 0);
    KOB2_SECT_MATH_CALCUL_ACTION_CISAILLEMENT_SOL_PATIN(0.0, 0.0, b, bpg, pag, 0.0, hgp, s_toe.h, s_toe.v, s_toe.m,
                                                        ierr);
    ASSERT_EQ(ierr, 0);
    KOB2_SECT_MATH_CALCUL_ACTION_CISAILLEMENT_SOL_E_F(0.0, 0.0, b, bpg, pag, 0.0, hgp, s_block.h, s_block.v, s_block.m,
                                                      ierr);
    ASSERT_EQ(ierr, 0);
    // Closed form: uniform pag over [0, bpg], nothing beyond F' = 1.3.
    const double v_total = pag * bpg, m_total = pag * bpg * bpg / 2.0;
    // The record's figures carry 6 significant digits.
    constexpr double SIX_DIGITS = 5e-4;
    EXPECT_NEAR(toe.v, 115.2, SIX_DIGITS);
    EXPECT_NEAR(toe.m, 49.95, SIX_DIGITS / 2.0);
    EXPECT_NEAR(toe.v, v_total, TOL);
    EXPECT_NEAR(toe.m, m_total, TOL);
    EXPECT_NEAR(block.v, 0.0, TOL);
    EXPECT_NEAR(block.m, 0.0, TOL);
    const triple3 resultant{-36.45, -115.2, -49.95};
    EXPECT_NEAR(toe.h + block.h + s_toe.h + s_block.h + resultant.h, 0.0, SIX_DIGITS);
    EXPECT_NEAR(toe.v + block.v + s_toe.v + s_block.v + resultant.v, 0.0, SIX_DIGITS);
    EXPECT_NEAR(toe.m + block.m + s_toe.m + s_block.m + resultant.m, 0.0, SIX_DIGITS / 2.0);
}

// French rules on the keyed wall, base compressed from A over its own 3 m
// (N 200, m 200 about A; the sliding line's 2.94628 is not the base's): the
// toe, the block and the rest of the triangle carry the base force whole.
TEST_F(CutsTest, FrenchReactionOverTheBaseWidthCarriesTheBaseForce) {
    test_support::make_outline(test_support::t_wall_with_key);
    STABI_OK(KOB2_SECT_GEOM_CREER_ORIGINE_VOILE(8, 5, ierr));
    const double n = 200.0, bc = 3.0 * 200.0 / n, pag = 2.0 * n / bc, b = 3.5;
    int ierr = 0;
    triple3 toe, block;
    KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_PATIN_FR(pag, 0.0, 0.0, b, bc, toe.h, toe.v, toe.m, ierr);
    ASSERT_EQ(ierr, 0);
    KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_E_F_FR(pag, 0.0, 0.0, b, bc, block.h, block.v, block.m, ierr);
    ASSERT_EQ(ierr, 0);
    // E' = 1.0, F' = 1.5; the rest of the triangle from F' to bc.
    const double p_f = pag * (1.0 - 1.5 / bc);
    const double rest_v = p_f * (bc - 1.5) / 2.0;
    const double rest_m = rest_v * (1.5 + (bc - 1.5) / 3.0);
    const double p_e = pag * (1.0 - 1.0 / bc);
    EXPECT_NEAR(toe.v, (pag + p_e) / 2.0, TOL);
    EXPECT_NEAR(block.v, (p_e + p_f) / 2.0 * 0.5, TOL);
    EXPECT_NEAR(toe.v + block.v + rest_v, n, 1e-12 * n);
    EXPECT_NEAR(toe.m + block.m + rest_m, 200.0, 1e-12 * 200.0);
    EXPECT_NEAR(toe.h + block.h, 0.0, TOL);
}

// Whole base compressed: toe and block both interpolate over B, so the
// pressure at F' is pag + (pbg - pag) d_F / B whatever the width passed.
TEST_F(CutsTest, FrenchBlockInterpolatesOverTheBaseWidth) {
    build_stem_origin(0.5, 0.5);
    const double pag = 100.0, pbg = 40.0, b = 3.3;
    int ierr = 0;
    triple3 toe, block;
    KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_PATIN_FR(pag, pbg, 0.0, b, b, toe.h, toe.v, toe.m, ierr);
    KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_E_F_FR(pag, pbg, 0.0, b, 3.0, block.h, block.v, block.m, ierr);
    ASSERT_EQ(ierr, 0);
    auto p = [&](double d) { return pag + (pbg - pag) * d / b; };
    EXPECT_NEAR(toe.v, (pag + p(1.0)) / 2.0, TOL);
    EXPECT_NEAR(block.v, (p(1.0) + p(1.3)) / 2.0 * 0.3, TOL);
}

struct FromBCase {
    std::string name;
    bool eurocode;
    double bpg;
};

class ReactionFromTheHeelEnd : public CutsTable<FromBCase> {};

// Compressed over the last BPG before B = 3.3 (PBG 60): nothing before
// B - BPG, then uniform PBG (Eurocode) or rising from 0 to PBG at B (French
// rules); E' at 1.0, F' at 1.3.
TEST_P(ReactionFromTheHeelEnd, ZoneStartsWhereTheRecordSays) {
    const auto& c = GetParam();
    build_stem_origin(0.5, 0.5);
    const double pbg = 60.0, b = 3.3, start = b - c.bpg;
    auto p = [&](double d) { return c.eurocode ? pbg : pbg * (d - start) / c.bpg; };
    // Trapezoid of p over [max(lo, start), hi].
    auto part = [&](double lo, double hi) {
        const double a = std::max(lo, start);
        if (hi <= a) return triple3{};
        const double pa = p(a), ph = p(hi), v = (pa + ph) / 2.0 * (hi - a);
        return triple3{0.0, v, v * (a + (hi - a) * (pa + 2.0 * ph) / (3.0 * (pa + ph)))};
    };
    int ierr = 0;
    triple3 toe, block;
    auto op_toe = c.eurocode ? KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_PATIN_EC
                             : KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_PATIN_FR;
    auto op_block = c.eurocode ? KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_E_F_EC
                               : KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_E_F_FR;
    op_toe(0.0, pbg, 0.0, b, c.bpg, toe.h, toe.v, toe.m, ierr);
    op_block(0.0, pbg, 0.0, b, c.bpg, block.h, block.v, block.m, ierr);
    ASSERT_EQ(ierr, 0);
    const triple3 t = part(0.0, 1.0), k = part(1.0, 1.3);
    EXPECT_NEAR(toe.v, t.v, TOL);
    EXPECT_NEAR(toe.m, t.m, TOL);
    EXPECT_NEAR(block.v, k.v, TOL);
    EXPECT_NEAR(block.m, k.m, TOL);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReactionFromTheHeelEnd,
                         ::testing::Values(FromBCase{"eurocode_starting_under_the_block", true, 2.2},
                                           FromBCase{"eurocode_starting_under_the_toe", true, 2.7},
                                           FromBCase{"french_starting_under_the_block", false, 2.2},
                                           FromBCase{"french_starting_under_the_toe", false, 2.7},
                                           FromBCase{"french_starting_beyond_f", false, 1.5}),
                         [](const auto& i) { return i.param.name; });

struct ShearCase {
    std::string name;
    double bpg, pagp, pbgp;
    double toe, block;  // shares of HGP = 1
};

class FootingShear : public CutsTable<ShearCase> {};

// E'' at 1.0, F'' at 1.3, base 3.3 along the sliding line.
TEST_P(FootingShear, ShareOfTheDrivingForce) {
    const auto& c = GetParam();
    build_stem_origin(0.5, 0.5);
    int ierr = 0;
    triple3 toe, block;
    KOB2_SECT_MATH_CALCUL_ACTION_CISAILLEMENT_SOL_PATIN(0.0, 0.0, 3.3, c.bpg, c.pagp, c.pbgp, 1.0, toe.h, toe.v, toe.m,
                                                        ierr);
    ASSERT_EQ(ierr, 0);
    KOB2_SECT_MATH_CALCUL_ACTION_CISAILLEMENT_SOL_E_F(0.0, 0.0, 3.3, c.bpg, c.pagp, c.pbgp, 1.0, block.h, block.v,
                                                      block.m, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_NEAR(toe.h, c.toe, TOL);
    EXPECT_NEAR(block.h, c.block, TOL);
    EXPECT_EQ(block.m, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FootingShear,
    ::testing::Values(ShearCase{"from_a_ending_in_block", 1.2, 10, 0, 1.0 / 1.2, (1.2 - 1.0) / 1.2},
                      ShearCase{"from_a_ending_before_e", 0.8, 10, 0, 1.0, 0.0},
                      ShearCase{"from_a_beyond_f", 2.0, 10, 0, 0.5, 0.3 / 2.0},
                      ShearCase{"from_b_starting_in_block", 2.1, 0, 10, 0.0, (1.3 - 1.2) / 2.1},
                      ShearCase{"from_b_starting_beyond_f", 1.0, 0, 10, 0.0, 0.0},
                      ShearCase{"whole_base", 3.3, 10, 5, 1.0 / 3.3, 0.3 / 3.3}),
    [](const auto& i) { return i.param.name; });

struct ErrorCase {
    std::string name;
    double pag, pbg, bpg, b_beta;
    int reaction, shear;
};

class FootingErrors : public CutsTable<ErrorCase> {};

TEST_P(FootingErrors, RefusedRecords) {
    const auto& c = GetParam();
    build_stem_origin(0.5, 0.5);
    for (auto op : {KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_PATIN_FR, KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_E_F_EC}) {
        int ierr = 0;
        triple3 r{7, 7, 7};
        op(c.pag, c.pbg, 0.0, 3.3, c.bpg, r.h, r.v, r.m, ierr);
        EXPECT_EQ(ierr, c.reaction);
        if (ierr != 0) {
            EXPECT_EQ(r.v, 7.0);
        }
    }
    int ierr = 0;
    triple3 s;
    KOB2_SECT_MATH_CALCUL_ACTION_CISAILLEMENT_SOL_E_F(0.0, 0.0, c.b_beta, c.bpg, c.pag, c.pbg, 1.0, s.h, s.v, s.m,
                                                      ierr);
    EXPECT_EQ(ierr, c.shear);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FootingErrors,
    ::testing::Values(ErrorCase{"no_pressure", 0, 0, 1, 3.3, sect::ERR_REACTION_INDETERMINEE,
                                sect::ERR_REACTION_INDETERMINEE},
                      ErrorCase{"no_compressed_width", 10, 0, 0, 3.3, sect::ERR_LONGUEUR_COMPRIMEE,
                                sect::ERR_COMPRIMEE_GLISSEMENT},
                      ErrorCase{"no_sliding_width", 10, 0, 1, 0, 0, sect::ERR_LONGUEUR_GLISSEMENT}),
    [](const auto& i) { return i.param.name; });

TEST_F(CutsTest, SectionStoresReadBackAndRefuseBadRequests) {
    test_support::build_whole_wall(test_support::reference_wall());
    test_support::save_snapshot();
    int ierr = 0;
    KOB2_SECT_MATH_STOCKER_ELU_EFFORT_O(1, 1.0, 2.0, 3.0, ierr);
    KOB2_SECT_MATH_STOCKER_ELS_EFFORT_O(1, 4.0, 5.0, 6.0, ierr);
    ASSERT_EQ(ierr, 0);
    KOB2_SECT_GEOM_TRANSFERT_EFFORT_BASE_VOILE();
    KOB2_SECT_GEOM_INITIAL_HORIZONTALE();  // the copy survives the next cut
    KOB2_SECT_MATH_STOCKER_EFFORT_PATIN(1, "elu", 7.0, 8.0, 9.0);
    KOB2_SECT_MATH_STOCKER_EFFORT_TALON(1, "els", 10.0, 11.0, 12.0);
    triple3 r;
    KOB2_SECT_GEOM_LECTURE_EFFORT_BASE_VOILE(1, "elu", r.h, r.v, r.m, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(r.v, 2.0);
    KOB2_SECT_GEOM_LECTURE_EFFORT_BASE_VOILE(1, "els", r.h, r.v, r.m, ierr);
    EXPECT_EQ(r.m, 6.0);
    KOB2_SECT_GEOM_LECTURE_EFFORT_PATIN(1, "elu", r.h, r.v, r.m, ierr);
    EXPECT_EQ(r.m, 9.0);
    KOB2_SECT_GEOM_LECTURE_EFFORT_TALON(1, "els", r.h, r.v, r.m, ierr);
    EXPECT_EQ(r.h, 10.0);
    // A combination never computed reads 0.
    KOB2_SECT_GEOM_LECTURE_EFFORT_TALON(1, "elu", r.h, r.v, r.m, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(r.v, 0.0);
    KOB2_SECT_GEOM_LECTURE_EFFORT_PATIN(1, "ELU", r.h, r.v, r.m, ierr);
    EXPECT_EQ(ierr, stability::ERR_TYPE_CALCUL);
    for (int n : {0, 2}) {
        KOB2_SECT_GEOM_LECTURE_EFFORT_TALON(n, "elu", r.h, r.v, r.m, ierr);
        EXPECT_EQ(ierr, stability::ERR_NUMERO_COMBINAISON);
    }
    KOB2_SECT_GEOM_INITIAL_EFFORT_PATIN();
    KOB2_SECT_GEOM_LECTURE_EFFORT_PATIN(1, "elu", r.h, r.v, r.m, ierr);
    EXPECT_EQ(r.m, 0.0);
}

// Moment about (X, Y) moved to O.
double about_o(const triple3& f, double x, double y) { return f.m - y * f.h + x * f.v; }

// Reference wall under the Eurocode with one ULS record compressed from A
// over BPG (the same along the sliding line) and the resultant of the
// checks; ULS combination 1 has gamma_S3 1.125 and unit weight factors.
void reference_wall_with_record(double bpg) {
    test_support::build_whole_wall(test_support::reference_wall());
    test_support::store_resultant(true, 1, -36.45, -115.2, -49.95);
    const double pag = 115.2 / bpg;
    KOB2_STABI_GEOM_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELU(1, pag, 0.0, bpg, pag, 0.0, bpg);
    test_support::save_snapshot();
    STABI_OK(KOB2_STABI_GEOM_CREER_REGLE_VERIF(stability::REGLE_EUROCODES, stability::SOL_DRAINE, ierr));
}

// The toe of the checks' record: the whole reaction (115.2 at 0.43359 from
// A) and the whole shear 36.45 under the toe; gamma_S3 scales the toe
// weight (25 x 1.0 x 0.5 at (0.5, 0.25)) but neither of them.
TEST_F(CutsTest, ToeOfACombinationTakesTheWholeCompressedZone) {
    reference_wall_with_record(0.867188);
    triple3 t{7, 7, 7};
    int ierr = 0;
    KOB2_SECT_GEOM_CALCUL_ACTION_EFFORT_PATIN(1, "elu", t.h, t.v, t.m, ierr);
    ASSERT_EQ(ierr, 0);
    constexpr double SIX_DIGITS = 5e-4;
    const double w = 1.125 * 12.5;
    EXPECT_NEAR(t.h, 36.45, SIX_DIGITS);
    EXPECT_NEAR(t.v, 115.2 - w, SIX_DIGITS);
    EXPECT_NEAR(about_o(t, 1.0, 0.25), 49.95 - 0.5 * w, SIX_DIGITS);
    triple3 r;
    KOB2_SECT_GEOM_LECTURE_EFFORT_PATIN(1, "elu", r.h, r.v, r.m, ierr);
    EXPECT_EQ(r.m, t.m);
    // Soil data are back to their unweighted values.
    double phi = 0, c = 0, g = 0, gd = 0, k = 0;
    KOB_SOLAM_GEOM_LECTURE_NATURE(phi, c, g, gd, k, ierr);
    EXPECT_EQ(phi, 30.0);
}

struct HeelCase {
    std::string name;
    double bpg;
};

class HeelOfACombination : public CutsTable<HeelCase> {};

// Free body of the block under the stem: its weight, the reaction and
// shear between E' and F' (closed forms of the uniform record), the stem
// base forces given, the toe and heel of the code balance.
TEST_P(HeelOfACombination, BlockUnderTheStemIsInEquilibrium) {
    const double bpg = GetParam().bpg;
    reference_wall_with_record(bpg);
    int ierr = 0;
    const triple3 stem{12.0, -140.0, 30.0};  // about the middle of C-D (1.15, 0.5)
    KOB2_SECT_MATH_STOCKER_ELU_EFFORT_O(1, stem.h, stem.v, stem.m, ierr);
    KOB2_SECT_GEOM_TRANSFERT_EFFORT_BASE_VOILE();
    triple3 toe, heel;
    KOB2_SECT_GEOM_CALCUL_ACTION_EFFORT_PATIN(1, "elu", toe.h, toe.v, toe.m, ierr);
    ASSERT_EQ(ierr, 0);
    KOB2_SECT_GEOM_CALCUL_ACTION_EFFORT_TALON(1, "elu", heel.h, heel.v, heel.m, ierr);
    ASSERT_EQ(ierr, 0);
    const double pag = 115.2 / bpg, hgp = 36.45;
    // Block 0.3 x 0.5 at (1.15, 0.25); reaction over [1.0, min(bpg, 1.3)];
    // shear HGP (BPG - w) / BPG with w = 1.0.
    const double w_block = 1.125 * 25.0 * 0.15;
    const double end = std::min(bpg, 1.3);
    const double r_v = bpg > 1.0 ? pag * (end - 1.0) : 0.0;
    const double r_m = r_v * (1.0 + end) / 2.0;
    const double shear = bpg > 1.0 ? hgp * (bpg - 1.0) / bpg : 0.0;
    const triple3 block{shear, r_v - w_block, r_m - w_block * 1.15};
    EXPECT_NEAR(toe.h + heel.h + stem.h + block.h, 0.0, TOL);
    EXPECT_NEAR(toe.v + heel.v + stem.v + block.v, 0.0, TOL);
    EXPECT_NEAR(about_o(toe, 1.0, 0.25) + about_o(heel, 1.3, 0.25) + about_o(stem, 1.15, 0.5) + block.m, 0.0, TOL);
    triple3 r;
    KOB2_SECT_GEOM_LECTURE_EFFORT_TALON(1, "elu", r.h, r.v, r.m, ierr);
    EXPECT_EQ(r.v, heel.v);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeelOfACombination,
                         ::testing::Values(HeelCase{"compressed_zone_ends_on_the_toe", 0.867188},
                                           HeelCase{"compressed_zone_ends_under_the_block", 1.2}),
                         [](const auto& i) { return i.param.name; });

// Refused requests: nothing is stored; the toe keeps its outputs, the heel
// returns zeros after the limit-state test.
TEST_F(CutsTest, SectionForcesOfABadRequestAreNotStored) {
    reference_wall_with_record(0.867188);
    struct request {
        int n;
        const char* ctype;
        int code;
    };
    // The SLS record of the fixture holds no pressure.
    for (const request& q : {request{1, "ELU", stability::ERR_TYPE_CALCUL},
                             request{0, "elu", stability::ERR_NUMERO_COMBINAISON},
                             request{2, "elu", stability::ERR_NUMERO_COMBINAISON},
                             request{1, "els", sect::ERR_REACTION_INDETERMINEE}}) {
        SCOPED_TRACE(std::string(q.ctype) + " " + std::to_string(q.n));
        triple3 t{7, 7, 7}, h{7, 7, 7};
        int ierr = 0;
        KOB2_SECT_GEOM_CALCUL_ACTION_EFFORT_PATIN(q.n, q.ctype, t.h, t.v, t.m, ierr);
        EXPECT_EQ(ierr, q.code);
        EXPECT_EQ(t.v, 7.0);
        KOB2_SECT_GEOM_CALCUL_ACTION_EFFORT_TALON(q.n, q.ctype, h.h, h.v, h.m, ierr);
        EXPECT_EQ(ierr, q.code);
        EXPECT_EQ(h.v, q.code == stability::ERR_TYPE_CALCUL ? 7.0 : 0.0);
    }
    triple3 r;
    int ierr = 0;
    KOB2_SECT_GEOM_LECTURE_EFFORT_PATIN(1, "els", r.h, r.v, r.m, ierr);
    EXPECT_EQ(r.v, 0.0);
    // All combinations stop at the SLS one after storing the ULS one.
    KOB2_SECT_GEOM_CALCUL_EFFORT_PATIN(ierr);
    EXPECT_EQ(ierr, sect::ERR_REACTION_INDETERMINEE);
    KOB2_SECT_GEOM_LECTURE_EFFORT_PATIN(1, "elu", r.h, r.v, r.m, ierr);
    EXPECT_NEAR(r.h, 36.45, 5e-4);
}

struct WholeWallCase {
    std::string name;
    int cas;  // design case: 1 static, 2 seismic
};

class WholeTWall : public CutsTable<WholeWallCase> {};

// Length of [a, b] inside [lo, hi].
double overlap(double a, double b, double lo, double hi) { return std::max(0.0, std::min(b, hi) - std::max(a, lo)); }

// The reference T-wall through the whole chain: resultants of every
// combination, Eurocode checks for their records, the stem base cut, then
// the toe and heel of every combination. Free body of the footing: the
// toe, the heel, the stem base and the block's own actions (closed forms)
// carry every external action once, so with the uniform reaction and the
// shear of the record they balance the resultant of the combination.
TEST_P(WholeTWall, ToeHeelAndStemBaseBalanceTheResultant) {
    const int cas = GetParam().cas;
    using namespace test_support;
    wall_options o;
    o.cas_calcul = cas;
    build_whole_wall(reference_wall(), o);
    const double kh = cas == 1 ? 0.0 : 0.1, kv = cas == 1 ? 0.0 : 0.05;
    STABI_OK(KOB_CALCUL_GEOM_CREER_EFFET_SISMIQUE(kh, kv, 2.0, 1.2, 0.0, 0, ierr));
    parametres_stabilite p = footing_4m();
    p.X_SEMELLE = 3.3;
    STABI_OK(KOB2_STABI_GEOM_CREER_REGLE_VERIF(stability::REGLE_EUROCODES, stability::SOL_DRAINE, ierr));
    STABI_OK(KOB2_STABI_GEOM_CREER_PARAMETRE(p, ierr));
    coeff_ec c;
    c.GAMMA_RVD_ELS = 2.3;
    c.GAMMA_RVK_ELS = 1.0;
    c.GAMMA_EXC_ELS = 2.0;
    c.GAMMA_RVD_ELU_FOND = 1.4;
    c.GAMMA_RVK_ELU_FOND = 1.0;
    c.GAMMA_EXC_ELU = 15.0;
    c.GAMMA_RH_ELU_FOND = 1.1;
    c.GAMMA_RD_ELU_FOND = 0.9;
    c.GAMMA_RVD_ELU_ACCI = 1.2;
    c.GAMMA_RH_ELU_ACCI = 1.05;
    STABI_OK(KOB2_STABI_GEOM_CREER_COEFF_EC(stability::REGLE_EUROCODES, stability::SOL_DRAINE, c, ierr));
    const int situation = cas;
    STABI_OK(KOB_STABI_GEOM_ETUDE(situation, ierr));
    STABI_OK(KOB2_STABI_GEOM_VERIF_CRITERE(cas, ierr));
    save_snapshot(cas);

    const bool with_sls = cas == 1;
    ASSERT_EQ(rebuild_above(0.5), 0);
    forces_at_o(true, situation);
    if (with_sls) forces_at_o(false, situation);
    KOB2_SECT_GEOM_TRANSFERT_EFFORT_BASE_VOILE();
    KOB2_SECT_GEOM_INITIAL_COMMON_KOB();
    STABI_OK(KOB2_SECT_GEOM_CREER_RESTITUTION_ENTREE_SORTIE_KOB(ierr));
    STABI_OK(KOB2_SECT_GEOM_CALCUL_EFFORT_PATIN(ierr));
    STABI_OK(KOB2_SECT_GEOM_CALCUL_EFFORT_TALON(ierr));

    for (const bool elu : {true, false}) {
        if (!elu && !with_sls) continue;
        const char* ctype = elu ? "elu" : "els";
        SCOPED_TRACE(ctype);
        triple3 toe, heel, stem;
        int ierr = 0;
        KOB2_SECT_GEOM_LECTURE_EFFORT_PATIN(1, ctype, toe.h, toe.v, toe.m, ierr);
        KOB2_SECT_GEOM_LECTURE_EFFORT_TALON(1, ctype, heel.h, heel.v, heel.m, ierr);
        KOB2_SECT_GEOM_LECTURE_EFFORT_BASE_VOILE(1, ctype, stem.h, stem.v, stem.m, ierr);
        ASSERT_EQ(ierr, 0);
        ASSERT_NE(stem.v, 0.0);
        const triple r = read_resultant(elu, 1);
        double pag = 0, pbg = 0, bpg = 0, pagp = 0, pbgp = 0, bpg2 = 0;
        if (elu)
            KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELU(1, pag, pbg, bpg, pagp, pbgp, bpg2);
        else
            KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELS(1, pag, pbg, bpg, pagp, pbgp, bpg2);
        // Uniform reaction over the effective width at the compressed end;
        // the driving force -H spread over it alike (base and sliding line
        // horizontal).
        const double b = 3.3;
        const bool from_a = pag > 1e-7;
        ASSERT_TRUE(from_a != (pbg > 1e-7));
        const double p = from_a ? pag : pbg, lo = from_a ? 0.0 : b - bpg, hi = from_a ? bpg : b;
        const double hgp = -r.h;
        auto ground = [&](double a, double z) {
            const double l = overlap(a, z, lo, hi);
            const double m0 = std::max(a, lo), m1 = std::min(z, hi);
            return triple3{hgp * l / bpg2, p * l, l > 0 ? p * l * (m0 + m1) / 2.0 : 0.0};
        };
        const triple3 g = ground(0.0, b);
        // The Eurocode record carries the resultant whole.
        EXPECT_NEAR(r.h + g.h, 0.0, 1e-6 * std::abs(r.h));
        EXPECT_NEAR(r.v + g.v, 0.0, 1e-6 * std::abs(r.v));
        EXPECT_NEAR(r.m + g.m, 0.0, 1e-6 * std::abs(r.m));

        // Own weights per unit of concrete area with the seismic inertia, at
        // (xg, yg); gamma_S3 scales them, not the ground.
        const double f1 = elu ? GS3_ELU : 1.0;
        auto weight = [&](double area, double xg, double yg) {
            const double w = f1 * 25.0 * area;
            return triple3{-kh * w, -(1.0 + kv) * w, -(1.0 + kv) * w * xg + kh * w * yg};
        };
        const triple3 gt = ground(0.0, 1.0), gb = ground(1.0, 1.3);
        const triple3 wt = weight(0.5, 0.5, 0.25), wb = weight(0.15, 1.15, 0.25);
        // The toe: its weight and the ground under it, about O.
        EXPECT_NEAR(toe.h, wt.h + gt.h, 1e-9);
        EXPECT_NEAR(toe.v, wt.v + gt.v, 1e-9);
        EXPECT_NEAR(about_o(toe, 1.0, 0.25), wt.m + gt.m, 1e-9);
        // Toe, heel, stem base and block together: every external action of
        // the wall, i.e. the resultant and the ground, which cancel.
        const triple3 sum{toe.h + heel.h + stem.h + wb.h + gb.h, toe.v + heel.v + stem.v + wb.v + gb.v,
                          about_o(toe, 1.0, 0.25) + about_o(heel, 1.3, 0.25) + about_o(stem, 1.15, 0.5) + wb.m +
                              gb.m};
        EXPECT_NEAR(sum.h, r.h + g.h, 1e-9);
        EXPECT_NEAR(sum.v, r.v + g.v, 1e-9);
        EXPECT_NEAR(sum.m, r.m + g.m, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeTWall,
                         ::testing::Values(WholeWallCase{"static", 1}, WholeWallCase{"seismic", 2}),
                         [](const auto& i) { return i.param.name; });

struct KeyedCase {
    std::string name;
    bool eurocode;
    double m_elu, m_els;  // resultant moments about O; H, V fixed
};

class WholeKeyedWall : public CutsTable<KeyedCase> {};

// The keyed wall (base A = O to B = (3.5, 0) along the underside, sliding
// line to the key's foot at (3.5, -0.5)) through the checks and the
// sections, with resultants set so that the base is partly or wholly
// compressed. The base pressure is worked out from the resultant (linear
// over the compressed width under the French rules, uniform over B - 2e
// under the Eurocode), the shear HGP spread along the sliding line and
// acting along the underside; the toe must carry its weight and its share of
// both, toe, heel, stem base and the block's own actions must balance, and
// the ground with the key's lateral reaction must balance the resultant.
TEST_P(WholeKeyedWall, ToeBlockHeelAndStemBaseCarryTheBaseForce) {
    const KeyedCase& c = GetParam();
    using namespace test_support;
    build_whole_wall(keyed_wall());
    STABI_OK(KOB_CALCUL_GEOM_CREER_EFFET_SISMIQUE(0.0, 0.0, 2.0, 1.2, 0.0, 0, ierr));
    const double b = 3.5, beta = std::atan2(-0.5, 3.5);
    parametres_stabilite p = footing_4m();
    p.X_SEMELLE = b;
    p.Y_SEMELLE = 0.0;
    p.ANGLE_GLISSEMENT = beta * 180.0 / 3.141592653589793;
    if (c.eurocode) {
        STABI_OK(KOB2_STABI_GEOM_CREER_REGLE_VERIF(stability::REGLE_EUROCODES, stability::SOL_DRAINE, ierr));
        STABI_OK(KOB2_STABI_GEOM_CREER_PARAMETRE(p, ierr));
        STABI_OK(KOB2_STABI_GEOM_CREER_COEFF_EC(stability::REGLE_EUROCODES, stability::SOL_DRAINE, factors_ec(), ierr));
    } else {
        set_french(p);
    }
    STABI_OK(KOB_STABI_GEOM_ETUDE(1, ierr));
    store_resultant(true, 1, -80.0, -300.0, c.m_elu);
    store_resultant(false, 1, -60.0, -250.0, c.m_els);
    STABI_OK(KOB2_STABI_GEOM_VERIF_CRITERE(1, ierr));
    save_snapshot(1);
    ASSERT_EQ(rebuild_above(0.6), 0);
    forces_at_o(true);
    forces_at_o(false);
    KOB2_SECT_GEOM_TRANSFERT_EFFORT_BASE_VOILE();
    KOB2_SECT_GEOM_INITIAL_COMMON_KOB();
    STABI_OK(KOB2_SECT_GEOM_CREER_RESTITUTION_ENTREE_SORTIE_KOB(ierr));
    STABI_OK(KOB2_SECT_GEOM_CALCUL_EFFORT_PATIN(ierr));
    STABI_OK(KOB2_SECT_GEOM_CALCUL_EFFORT_TALON(ierr));

    for (const bool elu : {true, false}) {
        const char* ctype = elu ? "elu" : "els";
        SCOPED_TRACE(ctype);
        triple3 toe, heel, stem;
        int ierr = 0;
        KOB2_SECT_GEOM_LECTURE_EFFORT_PATIN(1, ctype, toe.h, toe.v, toe.m, ierr);
        KOB2_SECT_GEOM_LECTURE_EFFORT_TALON(1, ctype, heel.h, heel.v, heel.m, ierr);
        KOB2_SECT_GEOM_LECTURE_EFFORT_BASE_VOILE(1, ctype, stem.h, stem.v, stem.m, ierr);
        ASSERT_EQ(ierr, 0);
        const triple r = read_resultant(elu, 1);
        double pag = 0, pbg = 0, bpg = 0, pagp = 0, pbgp = 0, bpg2 = 0;
        (elu ? KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELU : KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELS)(
            1, pag, pbg, bpg, pagp, pbgp, bpg2);
        // Base force and moment about A = O of the horizontal base.
        const double n = -r.v, m = -r.m, h = -r.h;
        const double scale = n;
        // Pressure on the base at x, per metre (plot 1 m).
        std::function<double(double)> pressure;
        double end = b;
        if (c.eurocode) {
            end = b - 2.0 * std::abs(b / 2.0 - m / n);
            pressure = [&](double x) { return x <= end ? n / end : 0.0; };
        } else if (m / n < b / 3.0) {
            end = 3.0 * m / n;
            pressure = [&](double x) { return x <= end ? 2.0 * n / end * (1.0 - x / end) : 0.0; };
        } else {
            const double pa = (4.0 * n * b - 6.0 * m) / (b * b), pb = (6.0 * m - 2.0 * n * b) / (b * b);
            pressure = [=](double x) { return pa + (pb - pa) * x / b; };
        }
        EXPECT_NEAR(pag, pressure(0.0), 1e-9 * scale);
        // Normal ground over [x0, x1] by the trapezoid of the linear pieces.
        auto ground = [&](double x0, double x1) {
            const double e = std::min(x1, end);
            if (e <= x0) return triple3{};
            const double p0 = pressure(x0), p1 = pressure(e), v = (p0 + p1) / 2.0 * (e - x0);
            const double xg = v > 0 ? x0 + (e - x0) * (p0 + 2.0 * p1) / (3.0 * (p0 + p1)) : x0;
            return triple3{0.0, v, v * xg};
        };
        const triple3 whole = ground(0.0, b);
        EXPECT_NEAR(whole.v, n, 1e-9 * scale);
        EXPECT_NEAR(whole.m, m, 1e-9 * scale);
        // HGP spread over the sliding line's compressed width (the sections'
        // points project on it at x cos(beta)), each share acting along the
        // horizontal underside.
        const double hgp = h * std::cos(beta) + (-r.v) * std::sin(beta);
        const double b_beta = b * std::cos(beta);
        const bool line_from_b = pbgp > 1e-7 && std::abs(pagp) < 1e-7;
        const double lo = line_from_b ? b_beta - bpg2 : 0.0, hi = line_from_b ? b_beta : bpg2;
        auto shear = [&](double x0, double x1) {
            const double f = hgp * overlap(x0 * std::cos(beta), x1 * std::cos(beta), lo, hi) / bpg2;
            return triple3{f, 0.0, 0.0};
        };
        const double f1 = elu ? GS3_ELU : 1.0;
        auto weight = [&](double area, double xg) {
            const double w = f1 * 25.0 * area;
            return triple3{0.0, -w, -w * xg};
        };
        auto add = [](std::initializer_list<triple3> l) {
            triple3 t;
            for (const triple3& a : l) t = {t.h + a.h, t.v + a.v, t.m + a.m};
            return t;
        };
        // Toe: trapezoid 0.4 to 0.6 high over 1 m (area 0.5, xg 8/15).
        const triple3 toe_ref = add({weight(0.5, 8.0 / 15.0), ground(0.0, 1.0), shear(0.0, 1.0)});
        EXPECT_NEAR(toe.h, toe_ref.h, 1e-9 * scale);
        EXPECT_NEAR(toe.v, toe_ref.v, 1e-9 * scale);
        EXPECT_NEAR(about_o(toe, 1.0, 0.3), toe_ref.m, 1e-9 * scale);
        // Block 0.5 x 0.6 under the stem.
        const triple3 block = add({weight(0.3, 1.25), ground(1.0, 1.5), shear(1.0, 1.5)});
        EXPECT_NEAR(toe.h + heel.h + stem.h + block.h, 0.0, 1e-9 * scale);
        EXPECT_NEAR(toe.v + heel.v + stem.v + block.v, 0.0, 1e-9 * scale);
        EXPECT_NEAR(about_o(toe, 1.0, 0.3) + about_o(heel, 1.5, 0.3) + about_o(stem, 1.25, 0.6) + block.m, 0.0,
                    1e-9 * scale);
        // The whole footing's ground: what the code put under the toe and the
        // block, the pressure and the rest of the shear under the heel, and
        // the key's lateral reaction, which takes the part of the driving
        // force H that the inclined line does not: together they balance the
        // resultant in both directions.
        double sh = 0, sv = 0, sm = 0, ph = 0, pv = 0, pm = 0, gh = 0, gv = 0, gm = 0;
        KOB2_SECT_MATH_LECTURE_EFFORT_SOL_PATIN(1, ctype, sh, sv, sm, ierr);
        KOB2_SECT_MATH_LECTURE_EFFORT_BLOC(1, ctype, ph, pv, pm, gh, gv, gm, ierr);
        ASSERT_EQ(ierr, 0);
        const triple3 under_heel = add({ground(1.5, b), shear(1.5, b)});
        const double key = h - hgp;
        EXPECT_NEAR(r.h + sh + gh + under_heel.h + key, 0.0, 1e-9 * scale);
        EXPECT_NEAR(r.v + sv + gv + under_heel.v, 0.0, 1e-9 * scale);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeKeyedWall,
                         ::testing::Values(KeyedCase{"french_partly_compressed", false, -300.0, -250.0},
                                           KeyedCase{"french_wholly_compressed", false, -500.0, -420.0},
                                           KeyedCase{"eurocode", true, -400.0, -330.0}),
                         [](const auto& i) { return i.param.name; });

// H and M about O of a normal pressure P(z) pushing +x on the vertical x = 0
// over the depths Z1..Z2 below the ordinate Y0, by Simpson's rule in
// s = sqrt(z), which keeps the square-root pressures smooth.
template <class Pressure>
triple3 front_integral(double y0, double z1, double z2, Pressure p) {
    constexpr int N = 2000;
    const double s1 = std::sqrt(z1), s2 = std::sqrt(z2), ds = (s2 - s1) / N;
    triple3 r;
    for (int i = 0; i <= N; ++i) {
        const double s = s1 + i * ds, z = s * s;
        const double w = (i == 0 || i == N ? 1.0 : (i % 2 ? 4.0 : 2.0)) * ds / 3.0;
        const double dh = p(z) * 2.0 * s * w;
        r.h += dh;
        r.m -= (y0 - z) * dh;
    }
    return r;
}

// T-wall of the stability tests: stem origin D (0.8, 1), C (1.2, 1); K 2,
// gamma 18, downstream ground from y_inf 0.
test_support::t_wall front_wall(double ground, std::optional<test_support::water> downstream, double surcharge) {
    test_support::t_wall w;
    w.ground = ground;
    w.downstream = downstream;
    w.surcharge = surcharge;
    return w;
}

void build_front_wall(const test_support::t_wall& w, double kh) {
    test_support::build_t_wall(w);
    test_support::set_seismic(kh, 0.0);
    STABI_OK(KOB2_SECT_GEOM_CREER_ORIGINE_VOILE(6, 3, ierr));
    KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELS(1);
}

struct ResistanceCase {
    std::string name;
    double ground, surcharge;
    bool cancelled;
};

class FrontResistance : public CutsTable<ResistanceCase> {};

// Earth resistance K (gamma (y_av - y) + q) on the front: the toe below the
// stem-origin level 1, the block above it, together the whole wall's.
TEST_P(FrontResistance, ToeAndBlockShareTheFront) {
    const auto& c = GetParam();
    build_front_wall(front_wall(c.ground, std::nullopt, c.surcharge), 0.0);
    int ierr = 0;
    if (c.cancelled) KOB_STABI_MATH_STOCKER_ACTION_POUSSEE_SOL_AVAL("els", 1, 0.0, 0.0, 0.0, true, true, ierr);
    triple3 toe, block;
    KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL_PATIN("els", 1, 0.0, 0.0, 1.0, 1.0, 1.0, toe.h, toe.v, toe.m, ierr);
    ASSERT_EQ(ierr, 0);
    KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL_TALON("els", 1, 0.0, 0.0, 1.0, 1.0, 1.0, block.h, block.v, block.m,
                                                        ierr);
    ASSERT_EQ(ierr, 0);
    auto p = [&](double z) { return 2.0 * (18.0 * z + c.surcharge); };
    const double below = std::max(0.0, c.ground - 1.0);
    triple3 t = front_integral(c.ground, below, c.ground, p);
    triple3 b = front_integral(c.ground, 0.0, below, p);
    if (c.cancelled) t = b = {};
    EXPECT_NEAR(toe.h, t.h, 1e-9);
    EXPECT_NEAR(toe.m, t.m, 1e-9);
    EXPECT_NEAR(block.h, b.h, 1e-9);
    EXPECT_NEAR(block.m, b.m, 1e-9);
    EXPECT_EQ(toe.v + block.v, 0.0);
    if (!c.cancelled) {
        triple3 whole;
        bool cancelled = false, computed = false;
        KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL(0.0, 0.0, 1.0, 1.0, 1.0, whole.h, whole.v, whole.m, cancelled,
                                                      computed, ierr);
        EXPECT_NEAR(toe.h + block.h, whole.h, 1e-9);
        EXPECT_NEAR(toe.m + block.m, whole.m, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrontResistance,
    ::testing::Values(ResistanceCase{"ground_above_stem_origin", 2.0, 5.0, false},
                      ResistanceCase{"ground_below_stem_origin_leaves_the_block_bare", 0.6, 5.0, false},
                      ResistanceCase{"whole_wall_resistance_cancelled", 2.0, 0.0, true}),
    [](const auto& i) { return i.param.name; });

struct WaterCase {
    std::string name;
    double level;
    int i_eau;
    double kh;
};

class FrontWater : public CutsTable<WaterCase> {};

// Ground 2, held water at 1.5, kh 0.1: the toe takes the submerged layer
// below 1 (48 to 28), the block the submerged layer above it (28 to 18),
// the dry one (18 to 0) and the inertia of the soil on the toe top (0.8 x
// 0.5 dry at y 1.75, 0.8 x 0.5 submerged at y 1.25, gamma' + gamma_w 20);
// together the whole wall's resistance less that inertia.
TEST_F(CutsTest, SubmergedFrontResistanceWithTheSoilInertia) {
    build_front_wall(front_wall(2.0, test_support::water{1.5, 1}, 0.0), 0.1);
    int ierr = 0;
    triple3 toe, block, whole;
    KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL_PATIN("els", 1, 0.1, 0.0, 1.0, 1.0, 1.0, toe.h, toe.v, toe.m, ierr);
    KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL_TALON("els", 1, 0.1, 0.0, 1.0, 1.0, 1.0, block.h, block.v,
                                                        block.m, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_NEAR(toe.h, 38.0, 1e-9);
    EXPECT_NEAR(toe.m, -(48.0 / 2.0 - 20.0 / 3.0), 1e-9);
    const double inertia_h = -0.1 * 18.0 * 0.4 - 0.1 * 20.0 * 0.4;
    EXPECT_NEAR(block.h, 4.5 + 11.5 + inertia_h, 1e-9);
    // -integral of y (28 - 20 (y - 1)) over [1, 1.5].
    const double submerged_m =
        -(28.0 * (1.5 * 1.5 - 1.0) / 2.0 - 20.0 * ((1.5 * 1.5 * 1.5 - 1.0) / 3.0 - (1.5 * 1.5 - 1.0) / 2.0));
    EXPECT_NEAR(block.m, -4.5 * (1.5 + 0.5 / 3.0) + submerged_m + 0.72 * 1.75 + 0.8 * 1.25, 1e-9);
    bool cancelled = false, computed = false;
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL(0.1, 0.0, 1.0, 1.0, 1.0, whole.h, whole.v, whole.m, cancelled,
                                                  computed, ierr);
    EXPECT_NEAR(toe.h + block.h, whole.h, 1e-9);
    EXPECT_NEAR(toe.m + block.m, whole.m, 1e-9);
}

// Downstream water on the front: hydrostatic, times 1 + kh^2 for water held
// in the soil, plus Westergaard's (7/8) kh gamma_w sqrt(Hw z) for free water;
// the toe below the stem-origin level 1, the block above it.
TEST_P(FrontWater, ToeAndBlockShareTheFront) {
    const auto& c = GetParam();
    build_front_wall(front_wall(2.0, test_support::water{c.level, c.i_eau}, 0.0), c.kh);
    int ierr = 0;
    triple3 toe, block;
    KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_AVAL_PATIN(toe.h, toe.v, toe.m, ierr);
    KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_AVAL_TALON(block.h, block.v, block.m, ierr);
    ASSERT_EQ(ierr, 0);
    const double hw = c.level, gw = test_support::GAMMA_W;
    auto p = [&](double z) {
        const double held = c.i_eau * c.kh;
        return gw * z * (1.0 + held * held) + (c.i_eau == 0 ? 0.875 * c.kh * gw * std::sqrt(hw * z) : 0.0);
    };
    const double above = std::max(0.0, hw - 1.0);
    const triple3 t = front_integral(hw, above, hw, p), b = front_integral(hw, 0.0, above, p);
    EXPECT_NEAR(toe.h, t.h, 1e-9);
    EXPECT_NEAR(toe.m, t.m, 1e-9);
    EXPECT_NEAR(block.h, b.h, 1e-9);
    EXPECT_NEAR(block.m, b.m, 1e-9);
    if (c.i_eau == 0) {
        // Westergaard's resultant (7/12) kh gamma_w Hw^2 at 0.4 Hw above the
        // base, with the hydrostatic triangle.
        const double dyn = 7.0 / 12.0 * c.kh * gw * hw * hw, stat = gw * hw * hw / 2.0;
        EXPECT_NEAR(toe.h + block.h, dyn + stat, 1e-9);
        EXPECT_NEAR(toe.m + block.m, -0.4 * hw * dyn - hw / 3.0 * stat, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FrontWater,
                         ::testing::Values(WaterCase{"free_water_above_stem_origin", 1.5, 0, 0.1},
                                           WaterCase{"held_water_above_stem_origin", 1.5, 1, 0.1},
                                           WaterCase{"water_at_stem_origin_leaves_the_block_dry", 1.0, 0, 0.1},
                                           WaterCase{"static_water_below_stem_origin", 0.5, 1, 0.0}),
                         [](const auto& i) { return i.param.name; });

// Uplift linear along the underside (0, 0)-(3, 0) from the downstream
// pressure at O to the upstream one at the heel end; the toe takes O-E
// (E at 0.8), the block E-F (F at 1.2). F8 and F9 weight the hydrostatic
// parts, the free-water increment 0.875 kh gamma_w depth is not weighted.
TEST_F(CutsTest, UpliftUnderToeAndBlock) {
    test_support::t_wall w = front_wall(2.0, test_support::water{1.5, 0}, 0.0);
    w.upstream = test_support::water{3.0, 1};
    build_front_wall(w, 0.1);
    const double f8 = 1.1, f9 = 1.2, gw = test_support::GAMMA_W;
    const double p_u = gw * 3.0 * (1.0 + 0.01) * f8, p_d = gw * 1.5 * f9 + 0.875 * 0.1 * gw * 1.5;
    auto part = [&](double a, double b) {
        // Trapezoid of p(x) = p_d + (p_u - p_d) x / 3 over [a, b], upwards.
        const double pa = p_d + (p_u - p_d) * a / 3.0, pb = p_d + (p_u - p_d) * b / 3.0;
        const double v = (pa + pb) / 2.0 * (b - a);
        const double xg = a + (b - a) * (pa + 2.0 * pb) / (3.0 * (pa + pb));
        return triple3{0.0, v, v * xg};
    };
    int ierr = 0;
    triple3 toe, block, whole;
    KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_PATIN(0.1, 0.0, f8, f9, toe.h, toe.v, toe.m, ierr);
    KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_E_F(0.1, 0.0, f8, f9, block.h, block.v, block.m, ierr);
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_SEMELLE(0.1, 0.0, f8, f9, whole.h, whole.v, whole.m, ierr);
    ASSERT_EQ(ierr, 0);
    for (const auto& [got, want] : {std::pair{toe, part(0.0, 0.8)}, std::pair{block, part(0.8, 1.2)}}) {
        EXPECT_NEAR(got.h, 0.0, 1e-12);
        EXPECT_NEAR(got.v, want.v, 1e-9);
        EXPECT_NEAR(got.m, want.m, 1e-9);
    }
    const triple3 rest = part(1.2, 3.0);
    EXPECT_NEAR(toe.v + block.v + rest.v, whole.v, 1e-9);
    EXPECT_NEAR(toe.m + block.m + rest.m, whole.m, 1e-9);
}

// Without a downstream ground level the front resistance cannot be placed.
TEST_F(CutsTest, FrontResistanceWithoutDownstreamGroundIsRefused) {
    test_support::t_wall w;
    build_front_wall(w, 0.0);
    for (auto op : {KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL_PATIN,
                    KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL_TALON}) {
        int ierr = 0;
        triple3 r;
        op("els", 1, 0.0, 0.0, 1.0, 1.0, 1.0, r.h, r.v, r.m, ierr);
        EXPECT_EQ(ierr, 2300406);
    }
}

// A ULS toe that fails after weighting the soils gives them back unweighted.
TEST_F(CutsTest, FailedUlsToeLeavesTheSoilsUnweighted) {
    reference_wall_with_record(0.867188);
    STABI_OK(KOB_CALCUL_GEOM_CREER_ELU_POND_PHI_COHE_GAM(1.25, 1.25, 1.1, ierr));
    KOB2_STABI_GEOM_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELU(1, 0.0, 0.0, 1.0, 0.0, 0.0, 1.0);
    triple3 t;
    int ierr = 0;
    KOB2_SECT_GEOM_CALCUL_ACTION_EFFORT_PATIN(1, "elu", t.h, t.v, t.m, ierr);
    EXPECT_EQ(ierr, sect::ERR_REACTION_INDETERMINEE);
    double phi = 0, c = 0, g = 0, gd = 0, k = 0;
    STABI_OK(KOB_SOLAM_GEOM_LECTURE_NATURE(phi, c, g, gd, k, ierr));
    EXPECT_NEAR(phi, 30.0, 1e-12);
    EXPECT_NEAR(g, test_support::GAMMA_SOIL, 1e-12);
}

}  // namespace
}  // namespace kob
