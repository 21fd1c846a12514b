// Toe, block and heel: the points under the stem origin, the soil reaction
// and shear split at them, and the stores of the section forces.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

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
    KOB2_SECT_MATH_CALCUL_ACTION_CISAILLEMENT_SOL_PATIN(0.0, b, bpg, pag, 0.0, hgp, s_toe.h, s_toe.v, s_toe.m, ierr);
    ASSERT_EQ(ierr, 0);
    KOB2_SECT_MATH_CALCUL_ACTION_CISAILLEMENT_SOL_E_F(0.0, b, bpg, pag, 0.0, hgp, s_block.h, s_block.v, s_block.m,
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

// French rules on the keyed wall: the record width is the compressed width
// along the sliding line (2.94628), not the 3 m of the base compressed from
// A; the triangle over it carries 196.419 where the base force is 200.
TEST_F(CutsTest, FrenchReactionOverTheRecordWidthFallsShortOfTheBaseForce) {
    test_support::make_outline(test_support::t_wall_with_key);
    STABI_OK(KOB2_SECT_GEOM_CREER_ORIGINE_VOILE(8, 5, ierr));
    const double pag = 400.0 / 3.0, bpg = 2.94628, b = 3.5;
    int ierr = 0;
    triple3 toe, block;
    KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_PATIN_FR(pag, 0.0, 0.0, b, bpg, toe.h, toe.v, toe.m, ierr);
    ASSERT_EQ(ierr, 0);
    KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_E_F_FR(pag, 0.0, 0.0, b, bpg, block.h, block.v, block.m, ierr);
    ASSERT_EQ(ierr, 0);
    // E' = 1.0, F' = 1.5; the rest of the triangle from F' to bpg.
    const double p_f = pag * (1.0 - 1.5 / bpg);
    const double rest_v = p_f * (bpg - 1.5) / 2.0;
    const double rest_m = rest_v * (1.5 + (bpg - 1.5) / 3.0);
    const double p_e = pag * (1.0 - 1.0 / bpg);
    EXPECT_NEAR(toe.v, (pag + p_e) / 2.0, TOL);
    EXPECT_NEAR(block.v, (p_e + p_f) / 2.0 * 0.5, TOL);
    EXPECT_NEAR(toe.v + block.v + rest_v, 196.419, 1e-3);
    EXPECT_NEAR(toe.m + block.m + rest_m, pag * bpg / 2.0 * bpg / 3.0, TOL);
    EXPECT_GT(200.0 - (toe.v + block.v + rest_v), 3.5);
    EXPECT_NEAR(toe.h + block.h, 0.0, TOL);
}

// Whole base compressed: the toe interpolates over B, the block over the
// record width, so the pressure at F' is pag + (pbg - pag) d_F / bpg.
TEST_F(CutsTest, FrenchBlockInterpolatesOverTheRecordWidth) {
    build_stem_origin(0.5, 0.5);
    const double pag = 100.0, pbg = 40.0, b = 3.3, bpg = 3.0;
    int ierr = 0;
    triple3 toe, block;
    KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_PATIN_FR(pag, pbg, 0.0, b, bpg, toe.h, toe.v, toe.m, ierr);
    KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_E_F_FR(pag, pbg, 0.0, b, bpg, block.h, block.v, block.m, ierr);
    ASSERT_EQ(ierr, 0);
    auto p = [&](double d, double w) { return pag + (pbg - pag) * d / w; };
    EXPECT_NEAR(toe.v, (pag + p(1.0, b)) / 2.0, TOL);
    EXPECT_NEAR(block.v, (p(1.0, bpg) + p(1.3, bpg)) / 2.0 * 0.3, TOL);
}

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
    KOB2_SECT_MATH_CALCUL_ACTION_CISAILLEMENT_SOL_PATIN(0.0, 3.3, c.bpg, c.pagp, c.pbgp, 1.0, toe.h, toe.v, toe.m,
                                                        ierr);
    ASSERT_EQ(ierr, 0);
    KOB2_SECT_MATH_CALCUL_ACTION_CISAILLEMENT_SOL_E_F(0.0, 3.3, c.bpg, c.pagp, c.pbgp, 1.0, block.h, block.v,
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
    KOB2_SECT_MATH_CALCUL_ACTION_CISAILLEMENT_SOL_E_F(0.0, c.b_beta, c.bpg, c.pag, c.pbg, 1.0, s.h, s.v, s.m, ierr);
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

}  // namespace
}  // namespace kob
