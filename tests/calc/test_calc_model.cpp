// The model handed to the wall library by a design case: outline, footing,
// natures, soils, water, loads, factors, stability settings and the back on
// which the earth thrust acts, each read back through the library's readers
// and checked against the data and the closed forms that give it.
#include <array>
#include <cmath>
#include <vector>

#include "calc_fixture.h"
#include "kob2_sem.h"
#include "kob2_stabi.h"
#include "kob2_teta.h"
#include "kob_calcul.h"
#include "kob_chgmt.h"
#include "kob_kob.h"
#include "kob_parem.h"
#include "kob_solam.h"
#include "kob_solam_seg.h"
#include "kob_solav.h"
#include "kob_solfond.h"

namespace kob::test_support {
namespace {

constexpr double rad_to_deg = 57.29577951308232;

struct xy {
    double x, y;
};

std::vector<xy> library_outline() {
    int n = 0, ierr = 0;
    KOB_KOB_GEOM_LECTURE_NOMBRE_SEGMENT_KOB(n);
    std::vector<xy> out(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) {
        KOB_KOB_GEOM_LECTURE_SEGMENT_KOB(i, out[static_cast<std::size_t>(i - 1)].x,
                                         out[static_cast<std::size_t>(i - 1)].y, ierr);
    }
    return out;
}

parametres_stabilite stability_parameters() {
    parametres_stabilite p;
    int ierr = 0;
    KOB2_STABI_GEOM_LECTURE_PARAMETRE(p, ierr);
    EXPECT_EQ(ierr, 0);
    return p;
}

// The walls of the examples in the outline's own checks: a T-wall with toe 1,
// stem 0.5 at its foot and 0.3 at its top with a 2 % batter, heel 2, footing
// 0.6 under the stem and 0.4 at its ends, stem 4 high; a gravity wall 3 high,
// base 2, top 0.5, batter 10 %, rear level difference -0.2.
const edits t_wall_dimensions{{"KOB/VOILE/HAUTEUR", "4"},
                              {"KOB/VOILE/EPAISSEUR/HAUT", "0.3"},
                              {"KOB/VOILE/EPAISSEUR/BAS", "0.5"},
                              {"KOB/VOILE/FRUITAVANT", "2"},
                              {"KOB/SEMELLE/LONGUEUR/PATIN", "1"},
                              {"KOB/SEMELLE/LONGUEUR/TALON", "2"},
                              {"KOB/SEMELLE/HAUTEUR/SOUSVOILE", "0.6"},
                              {"KOB/SEMELLE/HAUTEUR/AVANTPATIN", "0.4"},
                              {"KOB/SEMELLE/HAUTEUR/ARRIERETALON", "0.4"}};
const edits key{{"KOB/BECHE/HAUTEUR", "0.5"}, {"KOB/BECHE/LARGEUR", "0.4"}};
const edits gravity_dimensions{{"KOB/VOILE/HAUTEUR", "3"},
                               {"KOB/VOILE/EPAISSEUR/HAUT", "0.5"},
                               {"KOB/VOILE/EPAISSEUR/BAS", "2"},
                               {"KOB/VOILE/DENIVELEARRIERE", "-0.2"},
                               {"KOB/VOILE/FRUITAVANT", "10"},
                               {"SOLS/COTETERRE/AMONT", "2.5"}};
const edits intermediate_point{{"KOB/POINTINTERMEDIAIRE/HAUTEUR", "0.1"}, {"KOB/POINTINTERMEDIAIRE/LARGEUR", "1"}};

edits operator+(edits a, const edits& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string t_wall_text() { return t_wall; }

struct configuration_case {
    const char* name;
    std::string (*base)();
    edits changes;
    std::vector<xy> outline;     // library vertices 1..n
    int underside;               // footing underside segments = footing line
    int p, q;                    // stem origin
    std::vector<int> natured;    // segments given delta0 and their points
    std::vector<int> points;
    double delta0;
    double bx, by, beta_b, beta_s;
};

const configuration_case configurations[] = {
    {"TWallWithKey", t_wall_text, t_wall_dimensions + key,
     {{3.1, 0}, {3.1, -0.5}, {3.5, -0.5}, {3.5, 0.4}, {1.5, 0.6}, {1.38, 4.6}, {1.08, 4.6}, {1, 0.6}, {0, 0.4}, {0, 0}},
     3, 8, 5, {4, 5, 6}, {9, 20, 40}, 20, 3.5, -0.5, 0.0, std::atan(-0.5 / 3.5) * rad_to_deg},
    {"TWallWithoutKey", t_wall_text, t_wall_dimensions,
     {{3.5, 0}, {3.5, 0.4}, {1.5, 0.6}, {1.38, 4.6}, {1.08, 4.6}, {1, 0.6}, {0, 0.4}, {0, 0}},
     1, 6, 3, {2, 3, 4}, {4, 20, 40}, 20, 3.5, 0.0, 0.0, 0.0},
    {"GravityWall", gravity, gravity_dimensions, {{2, -0.2}, {0.8, 3}, {0.3, 3}, {0, 0}},
     1, 4, 1, {2}, {34}, 15, 2.0, -0.2, std::atan(-0.1) * rad_to_deg, std::atan(-0.1) * rad_to_deg},
    // The underside's second segment may not be steeper than its first: a
    // rear level difference of -0.05 keeps it at -0.05 against -0.1.
    {"GravityWallWithIntermediatePoint", gravity,
     gravity_dimensions + intermediate_point + edits{{"KOB/VOILE/DENIVELEARRIERE", "-0.05"}},
     {{1, -0.1}, {2, -0.15}, {0.8, 3}, {0.3, 3}, {0, 0}},
     2, 5, 2, {3}, {33}, 15, 2.0, -0.15, std::atan(-0.075) * rad_to_deg, std::atan(-0.075) * rad_to_deg},
};

using Configurations = CalcTable<configuration_case>;

TEST_P(Configurations, OutlineFootingNaturesAndBaseGeometryReachTheLibrary) {
    const configuration_case& c = GetParam();
    ASSERT_EQ(load(c.changes, c.base()), 0);
    const case_result r = hand_over(1);
    ASSERT_EQ(r.ierr, 0);

    const std::vector<xy> outline = library_outline();
    ASSERT_EQ(outline.size(), c.outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        EXPECT_NEAR(outline[i].x, c.outline[i].x, 1e-12) << "vertex " << i + 1;
        EXPECT_NEAR(outline[i].y, c.outline[i].y, 1e-12) << "vertex " << i + 1;
    }
    int n = 0, ierr = 0;
    KOB2_SEM_GEOM_LECTURE_NBSEGS(n, ierr);
    EXPECT_EQ(n, c.underside);
    std::array<int, wall::NB_SEG_KOB_MAX> flags{};
    KOB_KOB_GEOM_LECTURE_LIGNE_SEMELLE_KOB(n, flags, ierr);
    EXPECT_EQ(n, c.underside);
    double xd, yd, xc, yc;
    int p = 0, q = 0;
    KOB2_SECT_GEOM_LECTURE_ORIGINE_VOILE(xd, yd, p, xc, yc, q, ierr);
    EXPECT_EQ(p, c.p);
    EXPECT_EQ(q, c.q);
    for (std::size_t k = 0; k < c.natured.size(); ++k) {
        double delta = 0;
        int points = 0;
        KOB_KOB_GEOM_LECTURE_NATURE_SEGMENT_KOB(c.natured[k], delta, points, ierr);
        EXPECT_EQ(ierr, 0) << "segment " << c.natured[k];
        EXPECT_DOUBLE_EQ(delta, c.delta0);
        EXPECT_EQ(points, c.points[k]) << "segment " << c.natured[k];
    }

    const parametres_stabilite s = stability_parameters();
    EXPECT_NEAR(s.X_SEMELLE, c.bx, 1e-12);
    EXPECT_NEAR(s.Y_SEMELLE, c.by, 1e-12);
    EXPECT_NEAR(s.ANGLE_SEMELLE, c.beta_b, 1e-12);
    EXPECT_NEAR(s.ANGLE_GLISSEMENT, c.beta_s, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Walls, Configurations, ::testing::ValuesIn(configurations), row_name);

// The sliding-line inclinations to 6 significant digits.
TEST_F(CalcTest, SlidingLineInclinationsOfTheKeyedTWallAndTheGravityWall) {
    ASSERT_EQ(load(t_wall_dimensions + key), 0);
    ASSERT_EQ(hand_over(1).ierr, 0);
    EXPECT_NEAR(stability_parameters().ANGLE_GLISSEMENT, -8.1301, 5e-5);
    reset_calculation();
    ASSERT_EQ(load(gravity_dimensions, gravity()), 0);
    ASSERT_EQ(hand_over(1).ierr, 0);
    EXPECT_NEAR(stability_parameters().ANGLE_SEMELLE, -5.71059, 5e-6);
    EXPECT_NEAR(stability_parameters().ANGLE_GLISSEMENT, -5.71059, 5e-6);
}

TEST_F(CalcTest, TWallOutlinePointsAndTrialFootingWidths) {
    ASSERT_EQ(load(t_wall_dimensions + key), 0);
    KOB_CAL_POINTS x, y;
    int ierr = -1;
    KOB_CAL_COORDONNEES_KOB_TE(x, y, ierr);
    ASSERT_EQ(ierr, 0);
    const std::array<xy, 10> expected{{{3.1, 0}, {3.1, -0.5}, {3.5, -0.5}, {3.5, 0.4}, {1.5, 0.6}, {1.38, 4.6},
                                       {1.08, 4.6}, {1, 0.6}, {0, 0.4}, {0, 0}}};
    for (int i = 1; i <= 10; ++i) {
        EXPECT_NEAR(x(i), expected[static_cast<std::size_t>(i - 1)].x, 1e-12) << "point " << i;
        EXPECT_NEAR(y(i), expected[static_cast<std::size_t>(i - 1)].y, 1e-12) << "point " << i;
    }

    struct trial {
        KOB_CAL_DIMENSIONS_KOB_TE d;
        int ierr;
        double rear;  // P + E + T of point 3
    };
    const trial trials[] = {
        {{.PATIN_ESSAI = 1.2, .TALON_ESSAI = 2.2, .LARGEUR_SEMELLE_ESSAI = 3.9}, 0, 3.9},
        {{.PATIN_ESSAI = 1.2, .TALON_ESSAI = 2.2, .LARGEUR_SEMELLE_ESSAI = 3.95}, 1013020, -7.0},
        // A width alone is compared with the data's toe and heel.
        {{.LARGEUR_SEMELLE_ESSAI = 3.5}, 0, 3.5},
        {{.LARGEUR_SEMELLE_ESSAI = 3.6}, 1013020, -7.0},
        // Final values replace trial ones.
        {{.PATIN_ESSAI = 1.2, .TALON_ESSAI = 2.2, .PATIN_FINAL = 1.1, .TALON_FINAL = 2.1}, 0, 3.7},
    };
    for (const trial& t : trials) {
        KOB_CAL_POINTS px, py;
        px(3) = -7.0;
        KOB_CAL_COORDONNEES_KOB_TE(px, py, ierr, t.d);
        EXPECT_EQ(ierr, t.ierr);
        EXPECT_NEAR(px(3), t.rear, 1e-12);
    }
    int recorded = -1;
    KOB_00_ERR_VALEUR(&recorded);
    EXPECT_EQ(recorded, 0) << "1013020 is handed back, never recorded";
}

TEST_F(CalcTest, GravityWallOutlinePointsWithAndWithoutIntermediatePoint) {
    for (const bool with_point : {false, true}) {
        ASSERT_EQ(load(with_point ? gravity_dimensions + intermediate_point : gravity_dimensions, gravity()), 0);
        KOB_CAL_POINTS x, y;
        for (int i = 1; i <= 10; ++i) x(i) = y(i) = 9.0;
        KOB_CAL_COORDONNEES_KOB_POIDS(x, y);
        const double h = with_point ? 0.1 : 0.0;
        const std::array<xy, 5> expected{{{with_point ? 1.0 : 0.0, -h}, {2, -0.2 - h}, {0.8, 3}, {0.3, 3}, {0, 0}}};
        for (int i = 1; i <= 5; ++i) {
            EXPECT_NEAR(x(i), expected[static_cast<std::size_t>(i - 1)].x, 1e-12) << "point " << i;
            EXPECT_NEAR(y(i), expected[static_cast<std::size_t>(i - 1)].y, 1e-12) << "point " << i;
        }
        for (int i = 6; i <= 10; ++i) EXPECT_EQ(x(i) + y(i), 0.0) << "point " << i;
    }
    // Trial batter, base and top thickness, then final values over them.
    KOB_CAL_POINTS x, y;
    KOB_CAL_COORDONNEES_KOB_POIDS(x, y, {.FRUIT_ESSAI = 0.0, .BASE_ESSAI = 1.8, .EPAISSEUR_HAUT_ESSAI = 0.6});
    EXPECT_NEAR(x(2), 1.8, 1e-12);
    EXPECT_NEAR(x(3), 0.6, 1e-12);
    EXPECT_NEAR(x(4), 0.0, 1e-12);
    KOB_CAL_COORDONNEES_KOB_POIDS(x, y, {.FRUIT_ESSAI = 0.0, .FRUIT_FINAL = 20.0, .BASE_FINAL = 2.2});
    EXPECT_NEAR(x(2), 2.2, 1e-12);
    EXPECT_NEAR(x(4), 0.6, 1e-12);
}

// The backfill's phi and delta0 reach the library reduced in the seismic
// cases; the foundation's phi is reduced for the stability rules only.
struct seismic_case {
    const char* name;
    int cas;
    const char* phi;
    double phi_given;    // backfill and foundation phi in the data
    double expected_phi;
    double expected_delta;
};

const seismic_case seismic_cases[] = {
    {"StaticKeepsTheAngles", 1, "30", 30, 30, 20},
    {"AscendingReducesThem", 2, "30", 30, 24.7913, 16.2343},
    {"DescendingReducesThem", 3, "34", 34, 28.3516, 16.2343},
    {"UnknownCaseIsStatic", 4, "30", 30, 30, 20},
};

using SeismicReduction = CalcTable<seismic_case>;

TEST_P(SeismicReduction, FrictionAndObliquityOfAGravityWall) {
    const seismic_case& c = GetParam();
    ASSERT_EQ(load(gravity_dimensions + edits{{"SOLS/CARAREMBLAIS/PHI", c.phi},
                                              {"SOLS/CARAREMBLAIS/DELTA0", "20"},
                                              {"SOLS/CARAFONDATION/PHI", c.phi}},
                   gravity()),
              0);
    const case_result r = hand_over(c.cas);
    ASSERT_EQ(r.ierr, 0);
    const bool seismic = c.cas == 2 || c.cas == 3;
    const double phi = seismic ? reduced(c.phi_given) : c.phi_given;
    const double delta = seismic ? reduced(20) : 20;
    EXPECT_NEAR(phi, c.expected_phi, 5e-5);
    EXPECT_NEAR(delta, c.expected_delta, 5e-5);

    double phi_lib, coh, g, gd, k;
    int ierr = 0;
    KOB_SOLAM_GEOM_LECTURE_NATURE(phi_lib, coh, g, gd, k, ierr);
    EXPECT_NEAR(phi_lib, phi, 1e-12);
    double delta_lib = 0;
    int points = 0;
    KOB_KOB_GEOM_LECTURE_NATURE_SEGMENT_KOB(2, delta_lib, points, ierr);
    EXPECT_NEAR(delta_lib, delta, 1e-12);
    // The gravity wall's back: THETA 0, DELTA delta0 on its single segment.
    EXPECT_EQ(r.theta, 0.0);
    EXPECT_NEAR(r.delta, delta, 1e-12);
    int nf = 0;
    KOB_PAREM_GEOM_LECTURE_NOMBRE_SEGMENT(nf);
    ASSERT_EQ(nf, 1);
    KOB_PAREM_GEOM_LECTURE_NATURE_SEGMENT(1, delta_lib, points, ierr);
    EXPECT_NEAR(delta_lib, delta, 1e-12);

    EXPECT_NEAR(stability_parameters().PHI, phi, 1e-12);
    double phi_f, c_f, cu, qu, grd, gf, tau;
    KOB_SOLFOND_GEOM_LECTURE_NATURE(phi_f, c_f, cu, qu, grd, gf, tau, ierr);
    EXPECT_DOUBLE_EQ(phi_f, c.phi_given);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeismicReduction, ::testing::ValuesIn(seismic_cases), row_name);

// Culmann points of the heel top of a T-wall without key (library segment
// 3, from (P + E + T, ht) to (P + E, hs)): int(N L), at least 2.
struct points_case {
    const char* name;
    const char* heel;
    const char* per_metre;
    int expected;
};

const points_case points_cases[] = {
    {"ShortHeelRaisedToTwo", "0.15", "10", 2},
    {"OneMetreHeel", "1.0", "10", 10},
    {"TruncatedNotRounded", "0.97", "10", 9},
    {"TwentyPerMetre", "1.0", "20", 20},
};

using PressurePoints = CalcTable<points_case>;

TEST_P(PressurePoints, HeelTopPointsFromItsLength) {
    const points_case& c = GetParam();
    ASSERT_EQ(load({{"KOB/SEMELLE/LONGUEUR/TALON", c.heel},
                    {"KOB/SEMELLE/HAUTEUR/ARRIERETALON", "0.5"},
                    {"PARAMETRESAVANCES/NOMBREPOINTSCULLMAN", c.per_metre}}),
              0);
    ASSERT_EQ(hand_over(1).ierr, 0);
    double delta = 0;
    int points = 0, ierr = 0;
    KOB_KOB_GEOM_LECTURE_NATURE_SEGMENT_KOB(3, delta, points, ierr);
    EXPECT_EQ(points, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Heels, PressurePoints, ::testing::ValuesIn(points_cases), row_name);

// Water of the T-wall (outline points given from y = 0 up): the upstream
// flag, the index of water moving with the soil and the situation index.
struct water_case {
    const char* name;
    int cas;
    const char* permeability;  // 1e-6 m/s
    const char* upstream;      // level, or nullptr
    const char* downstream;
    int flag, i_eau, i_situation;
};

const water_case water_cases[] = {
    {"PermeabilityAtTheLimitMovesWithTheSoil", 1, "500", "1.0", "0.5", 1, 1, 1},
    {"PermeabilityAboveTheLimit", 1, "510", "1.0", "0.5", 1, 0, 1},
    {"LevelAtTheLowestPointGivesFlagZero", 1, "100", "0", "0.5", 0, 1, 1},
    {"LevelBelowTheWallGivesFlagZero", 1, "100", "-0.5", nullptr, 0, 1, 1},
    {"SeismicSituationIndex", 2, "100", "1.0", nullptr, 1, 1, 0},
};

using Water = CalcTable<water_case>;

TEST_P(Water, UpstreamAndDownstreamWater) {
    const water_case& c = GetParam();
    edits changes{{"SOLS/CARAREMBLAIS/PERMEABILITE", c.permeability}, {"SOLS/COTEEAU/AMONT", c.upstream}};
    if (c.downstream) changes.push_back({"SOLS/COTEEAU/AVAL", c.downstream});
    ASSERT_EQ(load(changes), 0);
    ASSERT_EQ(hand_over(c.cas).ierr, 0);

    double yw = 0, gp = 0, gw = 0;
    int flag = -1, i_eau = -1, i_situation = -1;
    KOB_SOLAM_GEOM_LECTURE_ZONE_HYDRO(yw, gp, flag);
    EXPECT_DOUBLE_EQ(yw, std::stod(c.upstream));
    EXPECT_DOUBLE_EQ(gp, 10.0);
    EXPECT_EQ(flag, c.flag);
    KOB_SOLAM_GEOM_LECTURE_NATURE_EAU(gw, i_eau, i_situation);
    EXPECT_DOUBLE_EQ(gw, 10.0);
    EXPECT_EQ(i_eau, c.i_eau);
    EXPECT_EQ(i_situation, c.i_situation);

    KOB_SOLAV_GEOM_LECTURE_ZONE_HYDRO(yw, gp);
    if (!c.downstream) {
        EXPECT_EQ(yw, wall::COTE_NAPPE_ABSENTE);
        return;
    }
    EXPECT_DOUBLE_EQ(yw, 0.5);
    KOB_SOLAV_GEOM_LECTURE_NATURE_EAU(gw, i_eau, i_situation);
    EXPECT_EQ(i_eau, c.i_eau);
    EXPECT_EQ(i_situation, c.i_situation);
}

INSTANTIATE_TEST_SUITE_P(Levels, Water, ::testing::ValuesIn(water_cases), row_name);

// A T-wall whose stem back is vertical at x = 3.5, so that the backfill
// origin lies at x0 = 3.5: two upstream loadings of 2 and 3 surcharges and
// two stem-head loadings, one without diffusion tangent.
edits loaded_t_wall() {
    const std::string a = "CHARGEMENTS/REMBLAIAMONT";
    const std::string t = "CHARGEMENTS/TETEVOILE";
    edits e{{"KOB/SEMELLE/LONGUEUR/PATIN", "3.0"},
            {"KOB/VOILE/EPAISSEUR/HAUT", "0.5"},
            {"KOB/VOILE/EPAISSEUR/BAS", "0.5"},
            {"SOLS/COTETERRE/AMONT", "4.0"}};
    const char* ranges[2][3][2] = {{{"0", "5"}, {"6", "8"}, {nullptr, nullptr}}, {{"0", "1"}, {"2", "3"}, {"4", "9"}}};
    for (int i = 0; i < 2; ++i) {
        const std::string r = a + "[" + std::to_string(i + 1) + "]/";
        e.push_back({r + "NUMERO", std::to_string(i + 1)});
        e.push_back({r + "TYPECHARGEMENT", "VARIABLE"});
        e.push_back({r + "TITRECHARGEMENT", "Q" + std::to_string(i + 1)});
        for (int j = 0; j < 3 && ranges[i][j][0]; ++j) {
            const std::string s = r + "SURCHARGE[" + std::to_string(j + 1) + "]/";
            e.push_back({s + "NUMERO", std::to_string(j + 1)});
            e.push_back({s + "ABSCISSEDEBUT", ranges[i][j][0]});
            e.push_back({s + "ABSCISSEFIN", ranges[i][j][1]});
            e.push_back({s + "DENSITE", "10"});
            e.push_back({s + "INCLINAISON", "0"});
        }
    }
    for (int l = 0; l < 2; ++l) {
        const std::string r = t + "[" + std::to_string(l + 1) + "]/";
        e.push_back({r + "NUMERO", std::to_string(l + 1)});
        e.push_back({r + "TYPECHARGEMENT", l == 0 ? "PERMANENT" : "VARIABLE"});
        e.push_back({r + "TITRECHARGEMENT", "T" + std::to_string(l + 1)});
        e.push_back({r + "MOMENT", "1"});
        e.push_back({r + "FORCEVERTICALE", "2"});
        e.push_back({r + "FORCEHORIZONTALE", "3"});
        if (l == 1) e.push_back({r + "TANGENTEDIFFUSION", "1"});
    }
    return e;
}

TEST_F(CalcTest, LoadingsGetTheirLibraryNumbersAndAbscissaeInTheWallFrame) {
    ASSERT_EQ(load(loaded_t_wall()), 0);
    ASSERT_EQ(hand_over(1).ierr, 0);
    int n = 0, ierr = 0;
    KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_CHARGEMENT(n);
    EXPECT_EQ(n, 4);
    const int loads[] = {2, 3, 0, 0};
    for (int k = 1; k <= 4; ++k) {
        int count = -1, indice = -1;
        KOB_CHGMT_GEOM_LECTURE_NOMBRE_CHARGE(k, count, ierr);
        EXPECT_EQ(count, loads[k - 1]) << "loading " << k;
        KOB_CHGMT_GEOM_LECTURE_INDICE_CHARGEMENT(k, indice, ierr);
        EXPECT_EQ(indice, 1) << "loading " << k;
    }
    int type = 0;
    double x1, p1, x2, p2, alpha;
    KOB_CHGMT_GEOM_LECTURE_CHARGE(1, 1, type, x1, p1, x2, p2, alpha, ierr);
    EXPECT_DOUBLE_EQ(x1, 3.5);
    EXPECT_DOUBLE_EQ(x2, 8.5);
    KOB_CHGMT_GEOM_LECTURE_CHARGE(2, 3, type, x1, p1, x2, p2, alpha, ierr);
    EXPECT_DOUBLE_EQ(x1, 7.5);
    EXPECT_DOUBLE_EQ(x2, 12.5);

    // Head loads: loadings nA + l on the stem-head segment (5 without key),
    // at the data's impact abscissa and width; no tangent gives 90 degrees.
    const double angles[] = {90.0, 45.0};
    for (int l = 1; l <= 2; ++l) {
        double h, v, m, t, w, a;
        int seg = 0;
        KOB_CHGMT_GEOM_LECTURE_CHARGE_KOBALLE(2 + l, h, v, m, seg, t, w, a, ierr);
        EXPECT_EQ(ierr, 0);
        EXPECT_DOUBLE_EQ(h, 3.0);
        EXPECT_DOUBLE_EQ(v, 2.0);
        EXPECT_DOUBLE_EQ(m, 1.0);
        EXPECT_EQ(seg, 5);
        EXPECT_DOUBLE_EQ(t, 0.5);
        EXPECT_DOUBLE_EQ(w, 0.0);
        EXPECT_NEAR(a, angles[l - 1], 1e-12);
    }
}

// Every combination's factors, its own gamma_S3 included, as the data give
// them, with the loading factors in library order (upstream, then head).
TEST_F(CalcTest, PartialFactorsOfEveryCombinationInLibraryOrder) {
    ASSERT_EQ(load(loaded_t_wall()), 0);
    ASSERT_EQ(hand_over(1).ierr, 0);
    for (const bool elu : {true, false}) {
        int n = 0;
        if (elu) {
            KOB_AB_NBRE_COMB_PONDERATION_ELU(n);
        } else {
            KOB_AB_NBRE_COMB_PONDERATION_ELS(n);
        }
        int stored = -1;
        if (elu) {
            KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_COMBINAISON_ELU(stored);
        } else {
            KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_COMBINAISON_ELS(stored);
        }
        ASSERT_EQ(stored, n);
        ASSERT_GT(n, 1);
        for (int c = 1; c <= n; ++c) {
            GAMMAS_COMBINAISON g;
            double gs3 = 0;
            coeffs_comb f;
            int m = 0, ierr = 0;
            std::array<double, wall::NB_CHGMT_MAX> t{};
            if (elu) {
                KOB_AB_GAMMA_COMB_PONDERATION_ELU(c, g);
                KOB_CALCUL_GEOM_LECTURE_ELU_COEFF_COMB(c, gs3, f, m, t, ierr);
            } else {
                KOB_AB_GAMMA_COMB_PONDERATION_ELS(c, g);
                KOB_CALCUL_GEOM_LECTURE_ELS_COEFF_COMB(c, gs3, f, m, t, ierr);
            }
            ASSERT_EQ(ierr, 0);
            EXPECT_EQ(gs3, g.GAMMAS3) << c;
            const double expected[] = {g.GAMMAPOUSSEETERRE, g.GAMMAPOIDSKOB, g.GAMMAPOIDSTERRE, g.GAMMAPOIDSTERRE,
                                       g.GAMMAPOIDSTERRE,   g.GAMMAPOIDSTERRE, g.GAMMAEAU,     g.GAMMAEAU,
                                       g.GAMMACHARGEAVAL};
            const double stored_f[] = {f.pouss,          f.gam_kob,        f.gam_sol_sec_am, f.gam_sol_dej_am,
                                       f.gam_sol_sec_av, f.gam_sol_dej_av, f.gam_w_am,       f.gam_w_av,
                                       f.gam_q_av};
            for (int i = 0; i < 9; ++i) EXPECT_EQ(stored_f[i], expected[i]) << "combination " << c << " factor " << i;
            ASSERT_EQ(m, 4);
            EXPECT_EQ(t[0], g.G_CHGMT_RMB_AMONT[0]);
            EXPECT_EQ(t[1], g.G_CHGMT_RMB_AMONT[1]);
            EXPECT_EQ(t[2], g.G_CHGMT_TETE_VOILE[0]);
            EXPECT_EQ(t[3], g.G_CHGMT_TETE_VOILE[1]);
        }
    }
}

TEST_F(CalcTest, SeismicCasesHaveNoServiceabilityCombination) {
    ASSERT_EQ(load({{"SEISME/SEISME", "true"}, {"SEISME/COEFFICIENTSISMIQUEHORIZONTAL", "0.1"}}), 0);
    ASSERT_EQ(hand_over(2).ierr, 0);
    int n = -1, ierr = 0;
    KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_COMBINAISON_ELS(n);
    EXPECT_EQ(n, 0);
    int expected = 0;
    KOB_AB_NBRE_COMB_PONDERATION_ELU_SISMIQUE(expected);
    KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_COMBINAISON_ELU(n);
    EXPECT_EQ(n, expected);
    types_comb types{};
    KOB2_STABI_GEOM_LECTURE_TYPE_COMBI_ELS(n, types, ierr);
    EXPECT_EQ(ierr, 2400217) << "no SLS count given to the stability store";
}

// The seismic effect of each case, and the library's refusal of 1 + kv <= 0.
struct effect_case {
    const char* name;
    int cas;
    const char* kv;
    double kh_given, kv_given;
    int ierr;
};

const effect_case effect_cases[] = {
    {"StaticHasNoSeismicEffect", 1, "0.05", 0.0, 0.0, 0},
    {"AscendingTurnsKvDown", 2, "0.05", 0.1, -0.05, 0},
    {"DescendingKeepsKv", 3, "0.05", 0.1, 0.05, 0},
    {"AscendingWithKvAboveOneIsRefused", 2, "1.2", 0.0, 0.0, 2300703},
};

using SeismicEffect = CalcTable<effect_case>;

TEST_P(SeismicEffect, CoefficientsGivenToTheLibrary) {
    const effect_case& c = GetParam();
    ASSERT_EQ(load({{"SEISME/COEFFICIENTSISMIQUEHORIZONTAL", "0.1"},
                    {"SEISME/COEFFICIENTSISMIQUEVERTICAL", c.kv},
                    {"SEISME/ACCELERATIONCALCUL", "1.5"},
                    {"SEISME/PARAMETRESOL", "1.2"},
                    {"SEISME/N_MAX", "300"}}, gravity()),
              0);
    const case_result r = hand_over(c.cas);
    EXPECT_EQ(r.ierr, c.ierr);
    int recorded = -1;
    KOB_00_ERR_VALEUR(&recorded);
    EXPECT_EQ(recorded, c.ierr);
    if (c.ierr != 0) {
        EXPECT_EQ(KOB_00_ERR_CH_MESSAGE(c.ierr), "Le coefficient kv d'effet sismique est incorrect");
        return;
    }
    double kh, kv, ag, s, n_max;
    int annexe_f = -1;
    KOB_CALCUL_GEOM_LECTURE_EFFET_SISMIQUE(kh, kv, ag, s, n_max, annexe_f);
    EXPECT_DOUBLE_EQ(kh, c.kh_given);
    EXPECT_DOUBLE_EQ(kv, c.kv_given);
    EXPECT_DOUBLE_EQ(ag, 1.5);
    EXPECT_DOUBLE_EQ(s, 1.2);
    EXPECT_DOUBLE_EQ(n_max, 300.0);
    EXPECT_EQ(annexe_f, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeismicEffect, ::testing::ValuesIn(effect_cases), row_name);

TEST_F(CalcTest, FrenchSafetyFactorsInTheStoreOrder) {
    const char* names[] = {"GAMMAPOINCONNEMENTVELSCARA", "GAMMAPOINCONNEMENTHELSCARA", "RHODECOMPRESSIONELSQPERM",
                           "RHODECOMPRESSIONELSCARA",    "GAMMAPOINCONNEMENTVELUFOND", "GAMMAPOINCONNEMENTHELUFOND",
                           "GAMMAGLISSEMENT1ELUFOND",    "GAMMAGLISSEMENT2ELUFOND",    "RHORENVERSEMENTELUFOND"};
    const double f[] = {3.1, 2.1, 0.71, 0.72, 2.2, 1.6, 1.25, 1.55, 0.15};
    edits e{{"ACCUEIL/REGLEMENT", "FRANCAIS"}, {"JUSTIFICATION/REGLEMENT", "FRANCAIS"}};
    for (int i = 0; i < 9; ++i) e.push_back({std::string("JUSTIFICATION/COEFFSECURITEFR/") + names[i], std::to_string(f[i])});
    ASSERT_EQ(load(e), 0);
    ASSERT_EQ(hand_over(1).ierr, 0);
    int regle = -1, ierr = 0;
    coeff_fr c;
    KOB2_STABI_GEOM_LECTURE_COEFF_FR(regle, c, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(regle, 0);
    const double stored[] = {c.RATIO_QREF,   c.GAMMA_QV_ELS, c.GAMMA_QH_ELS, c.GAMMA_QV_ELU,
                             c.GAMMA_QH_ELU, c.GAMMA_G1_ELS, c.GAMMA_G2_ELS, c.GAMMA_G1_ELU,
                             c.GAMMA_G2_ELU, c.RHO_QPERM_ELS, c.RHO_CARA_ELS, c.RHO_ELU};
    const double expected[] = {0.75, f[0], f[1], f[4], f[5], f[6], f[7], f[6], f[7], f[2], f[3], f[8]};
    for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(stored[i], expected[i]) << "argument " << i + 2;
    double fp, fc, fg;
    KOB_CALCUL_GEOM_LECTURE_ELU_POND_PHI_COHE_GAM(fp, fc, fg);
    EXPECT_EQ(fp + fc + fg, 3.0);
}

TEST_F(CalcTest, EurocodeSafetyFactorsAndSoilSituation) {
    const char* names[] = {"GAMMAPOINCONNEMENTRVDELSCARA", "GAMMAPOINCONNEMENTRVKELSCARA", "GAMMAEXCENTREMENTELSCARA",
                           "GAMMAPOINCONNEMENTRVDELUFOND", "GAMMAPOINCONNEMENTRVDELUACCI", "GAMMAPOINCONNEMENTRVKELUFOND",
                           "GAMMAEXCENTREMENTELUFOND",     "GAMMAGLISSEMENTRHELUFOND",     "GAMMAGLISSEMENTRDELUFOND",
                           "GAMMAGLISSEMENTRHELUACCI"};
    const double e[] = {2.31, 1.01, 2.01, 1.41, 1.21, 1.02, 14, 1.11, 0.91, 1.03};
    for (const bool drained : {true, false}) {
        edits changes{{"JUSTIFICATION/REGLEMENT", "EUROCODES"},
                      {"ACCUEIL/SITUATIONCALCUL", drained ? "SOL_DRAINE" : "SOL_NON_DRAINE"}};
        for (int i = 0; i < 10; ++i)
            changes.push_back({std::string("JUSTIFICATION/COEFFSECURITEEC/") + names[i], std::to_string(e[i])});
        ASSERT_EQ(load(changes), 0);
        ASSERT_EQ(hand_over(1).ierr, 0);
        int regle = -1, situation = -1, ierr = 0;
        coeff_ec c;
        KOB2_STABI_GEOM_LECTURE_COEFF_EC(regle, situation, c, ierr);
        ASSERT_EQ(ierr, 0);
        EXPECT_EQ(regle, 1);
        EXPECT_EQ(situation, drained ? 1 : 0);
        const double stored[] = {c.GAMMA_RVD_ELS,      c.GAMMA_RVK_ELS, c.GAMMA_RVD_ELU_FOND, c.GAMMA_RVK_ELU_FOND,
                                 c.GAMMA_RVD_ELU_ACCI, c.GAMMA_EXC_ELS, c.GAMMA_EXC_ELU,      c.GAMMA_RH_ELU_FOND,
                                 c.GAMMA_RD_ELU_FOND,  c.GAMMA_RH_ELU_ACCI};
        const double expected[] = {e[0], e[1], e[3], e[5], e[4], e[2], e[6], e[7], e[8], e[9]};
        for (int i = 0; i < 10; ++i) EXPECT_DOUBLE_EQ(stored[i], expected[i]) << "argument " << i + 3;
        reset_calculation();
    }
}

// A custom combination whose type does not fit its limit state ends the
// case with its own code, recorded.
struct type_case {
    const char* name;
    const char* list;
    const char* type;
    int code;
    const char* message;
};

const type_case type_cases[] = {
    {"UltimateTypeInTheServiceabilityList", "ELS", "FONDAMENTALE", 1011260,
     "Type de combinaison ELS non valide (accepte CARA, QPERM et FREQ)"},
    {"ServiceabilityTypeInTheUltimateList", "ELU", "CARACTERISTIQUE", 1011270,
     "Type de combinaison ELU non valide (accepte FOND et ACCI)"},
};

using CombinationTypes = CalcTable<type_case>;

TEST_P(CombinationTypes, EndTheCaseWithTheirCode) {
    const type_case& c = GetParam();
    const std::string els = "PONDERATION/ELS/COMBINAISON";
    const std::string elu = "PONDERATION/ELU/COMBINAISON";
    const bool in_els = std::string(c.list) == "ELS";
    ASSERT_EQ(load({{"PONDERATION/ISPERSONNALISE", "true"},
                    {els + "/NUMERO", "101"},
                    {els + "/TYPECOMBINAISON", in_els ? c.type : "CARACTERISTIQUE"},
                    {els + "/TITRE", "Service"},
                    {elu + "/NUMERO", "201"},
                    {elu + "/TYPECOMBINAISON", in_els ? "FONDAMENTALE" : c.type},
                    {elu + "/TITRE", "Ultime"}}),
              0);
    const case_result r = run_case(1);
    EXPECT_EQ(r.ierr, c.code);
    int recorded = 0;
    KOB_00_ERR_VALEUR(&recorded);
    EXPECT_EQ(recorded, c.code);
    EXPECT_EQ(KOB_00_ERR_CH_MESSAGE(c.code), c.message);
}

INSTANTIATE_TEST_SUITE_P(Lists, CombinationTypes, ::testing::ValuesIn(type_cases), row_name);

// The T-wall's back: the vertical through the heel end, its segment ending
// at the heel end carrying the virtual back's obliquity, the rest delta0.
TEST_F(CalcTest, TWallReturnsTheVirtualBackAndGivesItsObliquityToTheUpperFacingSegment) {
    ASSERT_EQ(load(t_wall_dimensions + key), 0);
    const case_result r = hand_over(1);
    ASSERT_EQ(r.ierr, 0);
    double theta = -1, delta = -1;
    int ierr = 0;
    KOB2_TETA_GEOM_LECTURE(theta, ierr);
    KOB2_TETA_GEOM_LECTURE_DELTA(delta, ierr);
    EXPECT_EQ(r.theta, theta);
    EXPECT_EQ(r.delta, delta);
    EXPECT_GE(r.theta, 0.0);
    EXPECT_LE(r.theta, 90.0);
    EXPECT_LE(r.delta, 30.0);

    int nf = 0;
    KOB_PAREM_GEOM_LECTURE_NOMBRE_SEGMENT(nf);
    ASSERT_EQ(nf, 2);
    double x = 0, y = 0, d = 0;
    int points = 0;
    KOB_PAREM_GEOM_LECTURE_CARTESIEN_SEGMENT(1, x, y, ierr);
    EXPECT_NEAR(x, 3.5, 1e-12);
    EXPECT_NEAR(y, 0.4, 1e-12);
    KOB_PAREM_GEOM_LECTURE_NATURE_SEGMENT(1, d, points, ierr);
    EXPECT_EQ(d, r.delta);
    // From the backfill surface at y 4.5 down to the heel end: 4.1 m, whose
    // product by 10 may fall just short of 41 in binary.
    EXPECT_NEAR(points, 41, 1);
    KOB_PAREM_GEOM_LECTURE_NATURE_SEGMENT(2, d, points, ierr);
    EXPECT_EQ(d, 20.0);
    EXPECT_EQ(points, 9);
}

// A library refusal ends the case with its code: here the footing underside
// of the gravity wall whose second base segment (-0.2) is steeper than its
// first (-0.1). The data check the run makes first has recorded that fault
// already (1005430) when the data reach the calculation unchecked.
TEST_F(CalcTest, UndersideRefusedByTheLibraryEndsTheCaseRecorded) {
    ASSERT_EQ(load(gravity_dimensions + intermediate_point, gravity()), 0);
    const case_result r = run_case(1);
    EXPECT_EQ(r.ierr, 2400104);
    int recorded = 0;
    KOB_00_ERR_VALEUR(&recorded);
    EXPECT_EQ(recorded, 1005430);
    EXPECT_EQ(r.theta, -1.0) << "the angles keep the caller's values";
}

// The backfill surface takes every segment of the data; the library refuses
// a 61st with its own code, after the data check has recorded its own.
TEST_F(CalcTest, BackfillBeyondElevenSegmentsAndBeyondTheLibraryCapacity) {
    for (const int n : {11, 61}) {
        edits e;
        for (int i = 1; i <= n; ++i) {
            const std::string s = "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI[" + std::to_string(i) + "]/";
            e.push_back({s + "LONGUEUR", "0.2"});
            e.push_back({s + "HAUTEUR", "0.01"});
        }
        ASSERT_EQ(load(e, gravity()), 0);
        const case_result r = run_case(1);
        if (n == 61) {
            EXPECT_EQ(r.ierr, 2300202);
            int recorded = 0;
            KOB_00_ERR_VALEUR(&recorded);
            EXPECT_EQ(recorded, 1006200);
            EXPECT_EQ(KOB_00_ERR_CH_MESSAGE(2300202), "Le nombre de segments remblai sol amont est trop eleve");
            continue;
        }
        ASSERT_EQ(r.ierr, 0);
        int count = 0, iseg = 0, ierr = 0;
        KOB_SOLAM_SEG_GEOM_LECTURE_NOMBRE_SEGMENT_REMBLAI(count);
        EXPECT_EQ(count, n);
        double x0, y0, x, y;
        KOB_SOLAM_GEOM_LECTURE_ORIGINE_PROFIL(x0, y0, iseg, ierr);
        KOB_SOLAM_GEOM_LECTURE_CARTESIEN_SEGMENT_REMBLAI(n, x, y, ierr);
        EXPECT_NEAR(x, x0 + n * 0.2, 1e-9);
        EXPECT_NEAR(y, y0 + n * 0.01, 1e-9);
        reset_calculation();
    }
}

}  // namespace
}  // namespace kob::test_support
