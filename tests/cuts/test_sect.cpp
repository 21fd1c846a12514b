// Stem origin, stem cut, model above a cut, forces at the cut and the
// spreading of a head load.
#include <cmath>

#include "kob2_sect_modele.h"
#include "kob2_sect_effort.h"
#include "kob2_sect_diffusion.h"
#include "cuts_fixture.h"

namespace kob::test_support {
namespace {

constexpr double PI = 3.141592653589793;

// ---------------------------------------------------------------- stem origin

struct origin_case {
    std::string name;
    int p, q;
};

using OriginTable = CutsTable<origin_case>;

TEST_P(OriginTable, RefusesPairsOutsideTheOutline) {
    make_outline(t_wall_with_key);
    int ierr = -1;
    KOB2_SECT_GEOM_CREER_ORIGINE_VOILE(GetParam().p, GetParam().q, ierr);
    EXPECT_EQ(ierr, sect::ERR_ORIGINE_INCORRECTE);
    EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), sect::ERR_ORIGINE_INCORRECTE);
    double xd = 0, yd = 0, xc = 0, yc = 0;
    int p = 0, q = 0;
    KOB2_SECT_GEOM_LECTURE_ORIGINE_VOILE(xd, yd, p, xc, yc, q, ierr);
    EXPECT_EQ(ierr, sect::ERR_ORIGINE_NON_SAISIE);
}

INSTANTIATE_TEST_SUITE_P(Pairs, OriginTable,
                         ::testing::Values(origin_case{"equal", 5, 5}, origin_case{"reversed", 4, 5},
                                           origin_case{"beyond_outline", 11, 5}, origin_case{"negative", 5, -1}),
                         case_name<origin_case>);

TEST_F(CutsTest, OriginKeepsBothVertices) {
    make_outline(t_wall_with_key);
    STABI_OK(KOB2_SECT_GEOM_CREER_ORIGINE_VOILE(8, 5, ierr));
    double xd = 0, yd = 0, xc = 0, yc = 0;
    int p = 0, q = 0;
    STABI_OK(KOB2_SECT_GEOM_LECTURE_ORIGINE_VOILE(xd, yd, p, xc, yc, q, ierr));
    EXPECT_EQ(p, 8);
    EXPECT_EQ(q, 5);
    EXPECT_DOUBLE_EQ(xd, 1.0);
    EXPECT_DOUBLE_EQ(yd, 0.6);
    EXPECT_DOUBLE_EQ(xc, 1.5);
    EXPECT_DOUBLE_EQ(yc, 0.6);

    // Vertex 0 passes the range test but cannot be read.
    int ierr = -1;
    KOB2_SECT_GEOM_CREER_ORIGINE_VOILE(3, 0, ierr);
    EXPECT_EQ(ierr, 2300103);
}

// ---------------------------------------------------------------- stem cut

struct cut_reading {
    double x_i = 0, y_i = 0, x_j = 0, y_j = 0;
    int k_i = 0, k_j = 0;
};

cut_reading read_cut() {
    cut_reading c;
    int ierr = -1;
    KOB2_SECT_GEOM_LECTURE_COORDONNEE_IJ(c.x_i, c.y_i, c.k_i, c.x_j, c.y_j, c.k_j, ierr);
    EXPECT_EQ(ierr, 0);
    return c;
}

TEST_F(CutsTest, CutOfTheKeyedWallFindsBothStemFaces) {
    build_whole_wall(keyed_wall());
    save_snapshot();
    KOB2_SECT_GEOM_INITIAL_COMMON_KOB();
    KOB2_SECT_GEOM_INITIAL_HORIZONTALE();
    const cut_reading zero = read_cut();
    EXPECT_EQ(zero.k_i + zero.k_j, 0);
    EXPECT_EQ(zero.x_i + zero.x_j + zero.y_i, 0.0);

    // At the stem base: I = V8, J = V5.
    STABI_OK(KOB2_SECT_GEOM_CREER_ORDONNEE(0.6, ierr));
    cut_reading c = read_cut();
    EXPECT_EQ(c.k_i, 8);
    EXPECT_EQ(c.k_j, 6);
    EXPECT_DOUBLE_EQ(c.x_i, 1.0);
    EXPECT_DOUBLE_EQ(c.x_j, 1.5);
    EXPECT_DOUBLE_EQ(c.y_i, 0.6);
    EXPECT_DOUBLE_EQ(c.y_j, 0.6);

    // Half-way up: the faces interpolated.
    STABI_OK(KOB2_SECT_GEOM_CREER_ORDONNEE(2.6, ierr));
    c = read_cut();
    EXPECT_EQ(c.k_i, 8);
    EXPECT_EQ(c.k_j, 6);
    EXPECT_NEAR(c.x_i, 1.04, 1e-12);
    EXPECT_NEAR(c.x_j, 1.44, 1e-12);
    double y = 0;
    STABI_OK(KOB2_SECT_GEOM_LECTURE_ORDONNEE(y, ierr));
    EXPECT_EQ(y, 2.6);
}

TEST_F(CutsTest, CutOutsideTheStemIsRefusedAndKeepsTheStoredCut) {
    build_whole_wall(keyed_wall());
    save_snapshot();
    STABI_OK(KOB2_SECT_GEOM_CREER_ORDONNEE(2.6, ierr));
    // Just below the base (inside the ordinate tolerance, but no face is
    // crossed), at the top, above it.
    for (const double y : {0.6 - 5e-8, 0.5, 4.6, 5.0}) {
        int ierr = -1;
        KOB2_SECT_GEOM_CREER_ORDONNEE(y, ierr);
        EXPECT_EQ(ierr, sect::ERR_ORDONNEE_INCORRECTE) << y;
    }
    EXPECT_NEAR(read_cut().x_i, 1.04, 1e-12);
    EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), sect::ERR_ORDONNEE_INCORRECTE);
}

TEST_F(CutsTest, UpstreamFaceMetTwiceIsRefused) {
    // The stem back folds back: (1.5, 0.6) -> (1.8, 2.5) -> (1.6, 1.5) -> (1.9, 4).
    const std::vector<wall::point> folded{{3.5, 0}, {3.5, 0.6}, {1.5, 0.6}, {1.8, 2.5}, {1.6, 1.5}, {1.9, 4.0},
                                          {1.0, 4.0}, {1.0, 0.6}, {0, 0.6},  {0, 0}};
    make_outline(folded);
    set_footing_line(1);
    STABI_OK(KOB2_SECT_GEOM_CREER_ORIGINE_VOILE(8, 3, ierr));
    STABI_OK(KOB_KOB_GEOM_CREER_POIDS_KOB(25, ierr));
    // Only the outline matters to the cut: a save stopped later keeps it.
    KOB2_SECT_GEOM_INITIAL_MEMOIRE_ENTREE_SORTIE_KOB();
    int ierr = -1;
    KOB2_SECT_GEOM_CREER_MEMOIRE_ENTREE_SORTIE_KOB(1, ierr);
    EXPECT_EQ(ierr, 2300212);
    KOB2_SECT_GEOM_CREER_ORDONNEE(2.0, ierr);
    EXPECT_EQ(ierr, sect::ERR_ORDONNEE_INCORRECTE);
    STABI_OK(KOB2_SECT_GEOM_CREER_ORDONNEE(1.0, ierr));
}

// ---------------------------------------------------------------- model above a cut

std::vector<wall::point> outline_vertices() {
    std::vector<wall::point> v;
    int n = 0;
    KOB_KOB_GEOM_LECTURE_NOMBRE_SEGMENT_KOB(n);
    for (int i = 1; i <= n; ++i) {
        wall::point p{};
        int ierr = -1;
        KOB_KOB_GEOM_LECTURE_SEGMENT_KOB(i, p.x, p.y, ierr);
        EXPECT_EQ(ierr, 0);
        v.push_back(p);
    }
    return v;
}

TEST_F(CutsTest, KeyedWallRebuiltAboveItsBase) {
    build_whole_wall(keyed_wall(), {.delta = 15.0, .points = 41});
    save_snapshot();
    ASSERT_EQ(rebuild_above(0.6), 0);
    const auto v = outline_vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR(v[0].x, 0.5, 1e-12);
    EXPECT_NEAR(v[0].y, 0.0, 1e-12);
    EXPECT_NEAR(v[1].x, 0.38, 1e-12);
    EXPECT_NEAR(v[1].y, 4.0, 1e-12);
    EXPECT_NEAR(v[2].x, 0.08, 1e-12);
    EXPECT_NEAR(v[2].y, 4.0, 1e-12);
    EXPECT_EQ(v[3].x, 0.0);
    EXPECT_EQ(v[3].y, 0.0);

    // One facing segment from the backfill origin down to J with the stem
    // back's obliquity and count.
    int n = 0;
    KOB_PAREM_GEOM_LECTURE_NOMBRE_SEGMENT(n);
    EXPECT_EQ(n, 1);
    int iseg = 0;
    double t = -1;
    STABI_OK(KOB_PAREM_GEOM_LECTURE_EXTREMITE(iseg, t, ierr));
    EXPECT_EQ(iseg, 2);
    EXPECT_EQ(t, 0.0);
    double delta = 0;
    int npts = 0;
    STABI_OK(KOB_PAREM_GEOM_LECTURE_NATURE_SEGMENT(1, delta, npts, ierr));
    EXPECT_EQ(delta, 15.0);
    EXPECT_EQ(npts, 41);
    double x0 = 0, y0 = 0;
    STABI_OK(KOB_SOLAM_GEOM_LECTURE_ORIGINE_PROFIL(x0, y0, iseg, ierr));
    EXPECT_NEAR(y0, 3.4, 1e-12);
    EXPECT_NEAR(x0, X0_T_WALL - 1.0, 1e-12);
    EXPECT_EQ(iseg, 2);
}

TEST_F(CutsTest, WaterBelowTheCutGivesANegativeLevel) {
    build_whole_wall(reference_wall(), {.water = 1.0});
    save_snapshot();
    ASSERT_EQ(rebuild_above(2.5), 0);
    double yw = 0, gp = 0;
    int flag = 0;
    KOB_SOLAM_GEOM_LECTURE_ZONE_HYDRO(yw, gp, flag);
    EXPECT_NEAR(yw, -1.5, 1e-12);
    EXPECT_EQ(gp, GAMMA_PRIME);
}

TEST_F(CutsTest, BackfillBelowTheCutLeavesOnlyTheWallAndItsHeadLoads) {
    build_whole_wall(reference_wall(), {.heads = {head_load{}}, .backfill_load = true});
    save_snapshot();
    ASSERT_EQ(rebuild_above(4.2), 0);
    double x0 = 0, y0 = 0;
    int iseg = 0, ierr = 0;
    KOB_SOLAM_GEOM_LECTURE_ORIGINE_PROFIL(x0, y0, iseg, ierr);
    EXPECT_EQ(ierr, 2300212);
    int n = -1;
    KOB_PAREM_GEOM_LECTURE_NOMBRE_SEGMENT(n);
    EXPECT_EQ(n, 0);
    STABI_OK(KOB_CHGMT_GEOM_LECTURE_NOMBRE_CHARGE(2, n, ierr));
    EXPECT_EQ(n, 0);
    double h = 0, v = 0, m = 0, t = 0, l = 0, a = 0;
    STABI_OK(KOB_CHGMT_GEOM_LECTURE_CHARGE_KOBALLE(1, h, v, m, n, t, l, a, ierr));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(v, 10.0);
}

struct carry_case {
    std::string name;
    int segment;
    double t;
    double cut;
    int new_segment;  // 1 for a zero load
    double new_t;
};

using CarryTable = CutsTable<carry_case>;

TEST_P(CarryTable, HeadLoadFollowsItsPointOrBecomesZero) {
    const auto& c = GetParam();
    head_load load;
    load.segment = c.segment;
    load.t = c.t;
    build_whole_wall(reference_wall(), {.heads = {load}, .backfill_load = true});
    save_snapshot();
    ASSERT_EQ(rebuild_above(c.cut), 0);
    double h = 0, v = 0, m = 0, t = 0, l = 0, a = 0;
    int n = 0;
    STABI_OK(KOB_CHGMT_GEOM_LECTURE_CHARGE_KOBALLE(1, h, v, m, n, t, l, a, ierr));
    EXPECT_EQ(n, c.new_segment);
    EXPECT_NEAR(t, c.new_t, 1e-12);
    EXPECT_EQ(v, c.new_segment == 1 ? 0.0 : load.v);
    EXPECT_EQ(h, c.new_segment == 1 ? 0.0 : load.h);
    EXPECT_EQ(l, load.width);
    EXPECT_EQ(a, load.angle);
    // Loading 2 has no head load: a zero one on the cut.
    STABI_OK(KOB_CHGMT_GEOM_LECTURE_CHARGE_KOBALLE(2, h, v, m, n, t, l, a, ierr));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(v, 0.0);
    // The backfill load is rebuilt whole.
    STABI_OK(KOB_CHGMT_GEOM_LECTURE_NOMBRE_CHARGE(2, n, ierr));
    EXPECT_EQ(n, 1);
    int type = 0;
    double x1 = 0, p1 = 0, x2 = 0, p2 = 0;
    STABI_OK(KOB_CHGMT_GEOM_LECTURE_CHARGE(2, 1, type, x1, p1, x2, p2, a, ierr));
    EXPECT_NEAR(x1, 1.0, 1e-12);
    EXPECT_NEAR(x2, 3.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, CarryTable,
    ::testing::Values(carry_case{"top_of_stem", 5, 0.5, 0.5, 3, 0.5},
                      carry_case{"upstream_face_above", 4, 0.9, 2.5, 2, 0.8},
                      carry_case{"upstream_face_below", 4, 0.2, 2.5, 1, 0.0},
                      carry_case{"downstream_face_above", 6, 0.2, 2.5, 4, 0.4},
                      carry_case{"downstream_face_below", 6, 0.9, 2.5, 1, 0.0}),
    case_name<carry_case>);

// ---------------------------------------------------------------- forces at the cut

// Coulomb's active coefficient of a vertical back and a level backfill.
double coulomb_ka(double phi_deg, double delta_deg) {
    const double phi = phi_deg * PI / 180.0, delta = delta_deg * PI / 180.0;
    const double r = std::sqrt(std::sin(phi + delta) * std::sin(phi) / std::cos(delta));
    return std::cos(phi) * std::cos(phi) / (std::cos(delta) * (1.0 + r) * (1.0 + r));
}

struct free_body_case {
    std::string name;
    double delta;
    bool elu;
    triple at_o;       // the tabled hand sums
    double m_about_i;
};

using FreeBodyTable = CutsTable<free_body_case>;

TEST_P(FreeBodyTable, StemBaseBalancesWeightAndCoulombThrust) {
    const auto& c = GetParam();
    build_whole_wall(reference_wall(), {.delta = c.delta});
    save_snapshot();
    ASSERT_EQ(rebuild_above(0.5), 0);
    const triple o = forces_at_o(c.elu);

    // Hand sum: stem weight 30 on the centre line, thrust on 3.5 m at a
    // third of the height on the back face, 0.15 from O.
    const double f1 = c.elu ? GS3_ELU : 1.0, f2 = c.elu ? F2_ELU : 1.0;
    const double p = 0.5 * GAMMA_SOIL * 3.5 * 3.5 * coulomb_ka(30.0, c.delta) * f2;
    const double d = c.delta * PI / 180.0;
    const triple hand{-f1 * p * std::cos(d), f1 * (-30.0 - p * std::sin(d)),
                      f1 * (0.15 * (-p * std::sin(d)) + 3.5 / 3.0 * p * std::cos(d))};
    expect_triple(hand, c.at_o, 1e-5);
    expect_triple(o, hand, 2e-4);

    triple about_i = read_resultant(c.elu, 1);
    EXPECT_TRUE(near_rel(about_i.m, c.m_about_i, 2e-4));
    EXPECT_NEAR(about_i.m, o.m + 0.15 * o.v, 1e-9);
    EXPECT_EQ(about_i.h, o.h);
    EXPECT_EQ(about_i.v, o.v);
    if (c.delta == 0.0) {
        EXPECT_NEAR(o.v, -f1 * 30.0, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FreeBodyTable,
    ::testing::Values(free_body_case{"sls_delta0", 0.0, false, {-36.75, -30, 42.875}, 38.375},
                      free_body_case{"uls_delta0", 0.0, true, {-55.8141, -33.75, 65.1164}, 60.0539},
                      free_body_case{"sls_delta20", 20.0, false, {-30.802, -41.211, 34.2541}, 28.0724},
                      free_body_case{"uls_delta20", 20.0, true, {-46.7806, -50.7767, 52.0234}, 44.4069}),
    case_name<free_body_case>);

// Backfill level with the top of the stem: the origin sits on the corner where
// the back face meets the top, and the facing must still run down the back
// face with the back face's obliquity (not the top's).
TEST_F(CutsTest, BackfillLevelWithTheTopThrustsOnTheWholeBackFace) {
    whole_wall w = reference_wall();
    w.y0 = 4.5;
    build_whole_wall(w, {.delta = 20.0, .points = 41});
    save_snapshot();
    ASSERT_EQ(rebuild_above(0.5), 0);

    int n = 0;
    KOB_PAREM_GEOM_LECTURE_NOMBRE_SEGMENT(n);
    EXPECT_EQ(n, 1);
    double delta = 0;
    int npts = 0;
    STABI_OK(KOB_PAREM_GEOM_LECTURE_NATURE_SEGMENT(1, delta, npts, ierr));
    EXPECT_EQ(delta, 20.0);
    EXPECT_EQ(npts, 41);

    // Coulomb on the 4 m of back face above the cut.
    const triple o = forces_at_o(false);
    const double p = 0.5 * GAMMA_SOIL * 4.0 * 4.0 * coulomb_ka(30.0, 20.0);
    const double d = 20.0 * PI / 180.0;
    EXPECT_TRUE(near_rel(o.h, -p * std::cos(d), 2e-4));
    EXPECT_TRUE(near_rel(o.v, -30.0 - p * std::sin(d), 2e-4));
}

TEST_F(CutsTest, SeismicSectionAddsTheStoredIncrementAndTheInertia) {
    build_whole_wall(reference_wall());
    set_seismic(0.1, 0.05);
    save_snapshot();
    // The increment the whole-wall thrust left: mean pressures 10 and 14.
    COM_POUS_POUSSE_MOYENNE_STOCKER(1, 10.0);
    COM_POUS_POUSSE_MOYENNE_STOCKER(2, 14.0);
    COM_POUS_CALCUL_DELTA_POUSSEE_MOYENNE();
    ASSERT_EQ(rebuild_above(0.5), 0);
    const triple o = forces_at_o(false, 2);
    // Static Coulomb thrust plus 4 over the 3.5 m of facing, stem weight 30
    // with kh 0.1, kv 0.05.
    const double p = 0.5 * GAMMA_SOIL * 3.5 * 3.5 / 3.0;
    EXPECT_TRUE(near_rel(o.h, -p - 4.0 * 3.5 - 0.1 * 30.0, 2e-4));
    EXPECT_NEAR(o.v, -1.05 * 30.0, 1e-9);
    // Moment at O: static thrust at a third, increment at half the height,
    // inertia at the stem's mid-height (2.0 above the cut).
    EXPECT_TRUE(near_rel(o.m, p * 3.5 / 3.0 + 4.0 * 3.5 * 1.75 + 0.1 * 30.0 * 2.0, 2e-4));
}

TEST_F(CutsTest, BackfillBelowTheCutLeavesTheWeightAboutItsCentroid) {
    build_whole_wall(keyed_wall());
    save_snapshot();
    ASSERT_EQ(rebuild_above(4.2), 0);
    const triple o = forces_at_o(true);
    // The trapezoid between the cut and the top, by the shoelace formula.
    const std::vector<wall::point> poly{{1.072, 4.2}, {1.392, 4.2}, {1.38, 4.6}, {1.08, 4.6}};
    double a2 = 0, cx = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const auto& p = poly[i];
        const auto& q = poly[(i + 1) % poly.size()];
        const double cross = p.x * q.y - q.x * p.y;
        a2 += cross;
        cx += (p.x + q.x) * cross;
    }
    const double area = a2 / 2.0, xg = cx / (3.0 * a2);
    const double v = -GS3_ELU * 25.0 * area;
    EXPECT_EQ(o.h, 0.0);
    EXPECT_NEAR(o.v, v, 1e-9);
    EXPECT_NEAR(o.m, v * (xg - (1.072 + 1.392) / 2.0), 1e-9);
}

TEST_F(CutsTest, HeadLoadActsAtItsPointAboveTheCut) {
    head_load load;
    build_whole_wall(reference_wall(), {.heads = {load}});
    save_snapshot();
    ASSERT_EQ(rebuild_above(4.2), 0);
    const triple o = forces_at_o(false);
    // Weight 25 x 0.3 x 0.3 on the centre line; the load, given towards
    // downstream and downward, on the top above O, 0.3 above the cut.
    EXPECT_NEAR(o.h, -load.h, 1e-9);
    EXPECT_NEAR(o.v, -2.25 - load.v, 1e-9);
    EXPECT_NEAR(o.m, load.m + 0.3 * load.h, 1e-9);
}

TEST_F(CutsTest, CombinationNumbersAndLimitStateAreChecked) {
    build_whole_wall(reference_wall());
    save_snapshot();
    ASSERT_EQ(rebuild_above(0.5), 0);
    int ierr = -1;
    KOB2_SECT_GEOM_ELU_CALCUL_EFFORT_I(1, 2, ierr);
    EXPECT_EQ(ierr, stability::ERR_NUMERO_COMBINAISON);
    KOB2_SECT_GEOM_ELS_CALCUL_EFFORT_I(1, 0, ierr);
    EXPECT_EQ(ierr, stability::ERR_NUMERO_COMBINAISON);
    ierr = 0;
    KOB2_SECT_MATH_CALCUL_EFFORT_I(1, "ELU", 1, ierr);
    EXPECT_EQ(ierr, stability::ERR_TYPE_CALCUL);
    double h = 7, v = 7, m = 7;
    for (const int n : {0, 2}) {
        KOB2_SECT_GEOM_CALCUL_ELU_EFFORT_O(n, ierr);
        EXPECT_NE(ierr, 0);
        KOB2_SECT_GEOM_LECTURE_ELS_EFFORT_O(n, h, v, m, ierr);
        EXPECT_EQ(ierr, sect::ERR_NUMERO_COMBINAISON);
    }
    EXPECT_EQ(h, 7.0);
    // A combination not computed in this section reads as zeros.
    STABI_OK(KOB2_SECT_GEOM_LECTURE_ELU_EFFORT_O(1, h, v, m, ierr));
    EXPECT_EQ(h, 0.0);
    EXPECT_EQ(m, 0.0);
}

TEST_F(CutsTest, UlsWeightingIsUndoneAfterTheSection) {
    build_whole_wall(reference_wall());
    STABI_OK(KOB_CALCUL_GEOM_CREER_ELU_POND_PHI_COHE_GAM(1.25, 1.0, 1.0, ierr));
    save_snapshot();
    ASSERT_EQ(rebuild_above(0.5), 0);
    const triple weighted = forces_at_o(true);
    double phi = 0, c = 0, g = 0, gd = 0, k = 0;
    STABI_OK(KOB_SOLAM_GEOM_LECTURE_NATURE(phi, c, g, gd, k, ierr));
    EXPECT_NEAR(phi, 30.0, 1e-12);
    // The weighting multiplies the friction angle for the duration.
    const double p = 0.5 * GAMMA_SOIL * 3.5 * 3.5 * coulomb_ka(30.0 * 1.25, 0.0) * F2_ELU;
    EXPECT_TRUE(near_rel(weighted.h, -GS3_ELU * p, 2e-4));
}

TEST_F(CutsTest, CalculationLayerRebuildGivesTheSameForces) {
    build_whole_wall(keyed_wall(), {.delta = 10.0, .heads = {head_load{.segment = 7}}, .backfill_load = true});
    save_snapshot();
    ASSERT_EQ(rebuild_above(0.6), 0);
    const triple data_layer = forces_at_o(false);
    EXPECT_LT(data_layer.h, -30.0);

    KOB2_SECT_GEOM_INITIAL_COMMON_KOB();
    STABI_OK(KOB2_SECT_GEOM_CREER_RESTITUTION_ENTREE_SORTIE_KOB(ierr));
    KOB2_SECT_MATH_INITIAL_MEMOIRE_ENTREE_SORTIE_KOB();
    STABI_OK(KOB2_SECT_MATH_CREER_MEMOIRE_ENTREE_SORTIE_KOB(ierr));
    KOB2_SECT_GEOM_INITIAL_COMMON_KOB();
    KOB2_SECT_GEOM_INITIAL_HORIZONTALE();
    STABI_OK(KOB2_SECT_GEOM_CREER_ORDONNEE(0.6, ierr));
    STABI_OK(KOB2_SECT_MATH_CREER_KOB(ierr));
    STABI_OK(KOB2_SECT_MATH_CREER_SOL_AMONT(ierr));
    STABI_OK(KOB2_SECT_MATH_CREER_PAREMENT_AMONT(ierr));
    STABI_OK(KOB2_SECT_GEOM_CREER_SOL_AVAL(ierr));
    STABI_OK(KOB2_SECT_MATH_CREER_CHARGE(ierr));
    // The twin leaves the combination counts to its caller.
    KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELS(1);
    KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELU(1);
    expect_triple(forces_at_o(false), data_layer, 1e-9);
}

// ---------------------------------------------------------------- spreading

struct spread_case {
    std::string name;
    double y_load, b0, angle, area;
};

using SpreadTable = CutsTable<spread_case>;

TEST_P(SpreadTable, AreaOfTheCutUnderTheLoad) {
    const auto& c = GetParam();
    build_whole_wall(reference_wall());
    save_snapshot();
    ASSERT_EQ(rebuild_above(0.5), 0);
    double a = -1;
    STABI_OK(KOB2_SECT_GEOM_CALCUL_SURFACE_DIFFUSEE(1.0, 0.0, c.y_load, c.b0, c.angle, a, ierr));
    EXPECT_NEAR(a, c.area, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpreadTable,
    ::testing::Values(spread_case{"shallow", 0.2, 0.2, 30.0, 0.3 * (0.2 + 2 * 0.2 * std::tan(PI / 6))},
                      spread_case{"shallow_figure", 0.2, 0.2, 30.0, 0.129282},
                      spread_case{"deeper_than_the_plot", 4.0, 0.2, 30.0, 0.3},
                      spread_case{"no_spreading", 4.0, 0.2, 0.0, 0.06},
                      spread_case{"right_angle", 0.1, 0.2, 90.0, 0.3},
                      spread_case{"almost_right_angle", 0.1, 0.2, 89.99999995, 0.3},
                      spread_case{"load_below_the_cut", -1.0, 0.2, 30.0, 0.0}),
    case_name<spread_case>);

TEST_F(CutsTest, SpreadingRefusesBadWidthOrAngle) {
    double a = 5.0;
    int ierr = -1;
    KOB2_SECT_GEOM_CALCUL_SURFACE_DIFFUSEE(1.0, 0.0, 1.0, -0.5, 30.0, a, ierr);
    EXPECT_EQ(ierr, sect::ERR_LARGEUR_IMPACT);
    for (const double angle : {95.0, -1.0}) {
        KOB2_SECT_GEOM_CALCUL_SURFACE_DIFFUSEE(1.0, 0.0, 1.0, 0.2, angle, a, ierr);
        EXPECT_EQ(ierr, sect::ERR_ANGLE_DIFFUSION);
    }
    EXPECT_EQ(a, 5.0);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), sect::ERR_LARGEUR_IMPACT);
}

}  // namespace
}  // namespace kob::test_support
