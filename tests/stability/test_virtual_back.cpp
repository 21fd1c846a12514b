// Virtual back of a T-wall: the search of the back through the heel end and
// the facing built along a line through it. The independent reference is
// Rankine's infinite slope: the force across a vertical is parallel to the
// surface, and the slip line through the heel end carries it exactly.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "kob2_teta.h"
#include "kob_cullman3.h"
#include "kob_cullman_cache.h"
#include "stability_fixture.h"

namespace kob {
namespace {

using test_support::near_rel;

constexpr double PHI = 30.0;
constexpr double GAMMA = 18.0;
constexpr double GAMMA_D = 20.0;
constexpr double DELTA_W = 20.0;

double rad(double deg) { return deg * wall::PI / 180.0; }
double deg(double r) { return r * 180.0 / wall::PI; }

#define TETA_OK(call)                \
    do {                             \
        int ierr = -1;               \
        call;                        \
        ASSERT_EQ(ierr, 0) << #call; \
    } while (0)

// A T-wall with a flat heel top from the stem back (x_stem, y_heel) to the
// heel end H = (x_stem + heel, y_heel); footing 0..x_stem+heel, stem 0.5 m
// thick from x_stem - 0.5, 8 m above the footing top. Every wall segment
// carries the obliquity DELTA_W.
struct t_wall {
    double heel = 3.0;
    double x_stem = 1.0;
    double y_heel = 0.5;
    double drop = 0.0;  // of the heel top from H down to the stem back
};

void build_outline(const t_wall& w) {
    const double x_h = w.x_stem + w.heel;
    const std::vector<wall::point> outline{{x_h, 0},
                                           {x_h, w.y_heel},
                                           {w.x_stem, w.y_heel - w.drop},
                                           {w.x_stem, w.y_heel + 8.0},
                                           {w.x_stem - 0.5, w.y_heel + 8.0},
                                           {w.x_stem - 0.5, w.y_heel},
                                           {0, w.y_heel},
                                           {0, 0}};
    test_support::make_outline(outline);
    test_support::set_footing_line(1);
    for (int i = 1; i <= static_cast<int>(outline.size()); ++i)
        TETA_OK(KOB_KOB_GEOM_CREER_NATURE_SEGMENT_KOB(i, DELTA_W, 2, ierr));
    TETA_OK(KOB_KOB_GEOM_CREER_TYPE_KOB(1, ierr));
    TETA_OK(KOB_KOB_GEOM_CREER_POIDS_KOB(25.0, ierr));
    test_support::set_seismic(0.0, 0.0);
}

// Backfill from level Y0 through the user vertices POINTS.
void build_backfill(double y0, const std::vector<wall::point>& points, double phi = PHI) {
    TETA_OK(KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(y0, ierr));
    for (const auto& p : points) TETA_OK(KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(p.x, p.y, ierr));
    TETA_OK(KOB_SOLAM_GEOM_CREER_NATURE(phi, 0, GAMMA, GAMMA_D, 0, ierr));
}

struct search_result {
    int ierr = -1;
    double theta = 0.0;
    double delta = 0.0;
};

search_result search() {
    search_result r;
    KOB2_TETA_GEOM_CALCUL(r.ierr);
    if (r.ierr != 0) return r;
    int ierr = -1;
    KOB2_TETA_GEOM_LECTURE(r.theta, ierr);
    EXPECT_EQ(ierr, 0);
    KOB2_TETA_GEOM_LECTURE_DELTA(r.delta, ierr);
    EXPECT_EQ(ierr, 0);
    return r;
}

void reset_all() {
    test_support::reset_stability();
    KOB2_TETA_RESET_ETAT();
}

class VirtualBack : public ::testing::Test {
protected:
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

template <class Case>
class VirtualBackTable : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

// Shoelace area of a closed polygon, positive counter-clockwise.
double shoelace(const std::vector<wall::point>& p) {
    double s = 0.0;
    for (std::size_t k = 0; k < p.size(); ++k) {
        const auto& a = p[k];
        const auto& b = p[(k + 1) % p.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2.0;
}

// Rankine's infinite slope beta over a cohesionless soil.
struct rankine_case {
    std::string name;
    double beta;
    double theta_r;  // listed
    double heel = 3.0;  // long enough for the slip line through H to reach the surface
};
void PrintTo(const rankine_case& c, std::ostream* os) { *os << c.name; }

double rankine_slip_angle(double phi, double beta) {
    const double eps = deg(std::asin(std::sin(rad(beta)) / std::sin(rad(phi))));
    return 45.0 + phi / 2.0 + (eps - beta) / 2.0;
}

using RankineSlope = VirtualBackTable<rankine_case>;

TEST_P(RankineSlope, BackAlongTheSlipLineCarriesTheSlopeParallelForce) {
    const auto& c = GetParam();
    const double theta_r = rankine_slip_angle(PHI, c.beta);
    EXPECT_NEAR(theta_r, c.theta_r, 5e-5);

    // Origin 4.4 m above the heel top on the stem back, one segment of
    // slope beta well beyond the vertical through H.
    const t_wall w{.heel = c.heel};
    build_outline(w);
    const double y0 = w.y_heel + 4.4;
    const double run = 20.0;
    build_backfill(y0, {{w.x_stem + run, y0 + run * std::tan(rad(c.beta))}});

    const search_result r = search();
    ASSERT_EQ(r.ierr, 0);
    // Whole-degree trials: a back flatter than the slip line has an unstable
    // line of its own, so the first trial kept is the one at or above it.
    EXPECT_NEAR(r.theta, theta_r, 1.0);
    EXPECT_GE(r.theta, theta_r - 1e-6);
    EXPECT_NEAR(r.delta, c.beta, 0.03);
    // Whole degrees from the flat heel top.
    EXPECT_DOUBLE_EQ(r.theta, std::round(r.theta));
    EXPECT_FALSE(KOB2_ERR_UNE_ERREUR_EXISTE());
}

// The thrust on a back along the exact slip line, with the wedge above it,
// is Rankine's force on the vertical through H: parallel to the surface, of
// magnitude gamma h^2 / 2 cos b (cos b - r) / (cos b + r), r^2 = cos^2 b -
// cos^2 phi.
TEST_P(RankineSlope, ThrustOnTheExactSlipLineIsRankinesForce) {
    const auto& c = GetParam();
    const t_wall w{.heel = c.heel};
    build_outline(w);
    const double y0 = w.y_heel + 4.4;
    const double slope = std::tan(rad(c.beta));
    build_backfill(y0, {{w.x_stem + 20.0, y0 + 20.0 * slope}});

    const double theta_r = rankine_slip_angle(PHI, c.beta);
    const double x_h = w.x_stem + w.heel, y_h = w.y_heel;
    // I: the slip line through H meeting the surface; V: the surface on the
    // vertical through H.
    const double t = std::tan(rad(theta_r));
    const double x_i = (y_h + x_h * t - y0 + w.x_stem * slope) / (t + slope);
    const double y_i = y0 + (x_i - w.x_stem) * slope;
    const double y_v = y0 + w.heel * slope;
    teta::essai e;
    e.type = 1;
    e.n_parement = 1;
    e.n_points = 2;
    const std::vector<wall::point> trial{{x_h, y_h}, {x_h, y_v}, {w.x_stem + 20.0, y0 + 20.0 * slope}};
    for (int k = 1; k <= 3; ++k) {
        e.TXPT(k) = trial[static_cast<std::size_t>(k - 1)].x - x_i;
        e.TYPT(k) = trial[static_cast<std::size_t>(k - 1)].y - y_i;
    }
    e.y_h = y_h - y_i;
    e.cote_eau = -y_i;
    teta::donnees_recherche d;
    d.delta_w = DELTA_W;
    d.phi = PHI;
    d.gamma = GAMMA;
    d.gamma_d = GAMMA_D;
    double h_t = 0, v_t = 0;
    TETA_OK(KOB2_TETA_MATH_DETERMINATION_POUSSEE(e, d, h_t, v_t, ierr));
    // The wedge the engine was handed: the trial's points from I on its input grid.
    double extent = 0.0;
    for (int k = 1; k <= 3; ++k) extent = std::max({extent, std::abs(e.TXPT(k)), std::abs(e.TYPT(k))});
    const double step = cullman::input_grid_step(extent);
    const auto on_grid = [step](double v) { return cullman::on_input_grid(v, step); };
    const wall::point h_g{on_grid(e.TXPT(1)), on_grid(e.TYPT(1))}, v_g{on_grid(e.TXPT(2)), on_grid(e.TYPT(2))};
    const double wedge = GAMMA * std::abs(shoelace({h_g, v_g, {0.0, 0.0}}));

    const double h = v_g.y - h_g.y, cb = std::cos(rad(c.beta)), cp = std::cos(rad(PHI));
    const double root = std::sqrt(cb * cb - cp * cp);
    const double p = 0.5 * GAMMA * h * h * cb * (cb - root) / (cb + root);
    EXPECT_TRUE(near_rel(h_t, p * cb, 1e-10));
    EXPECT_TRUE(near_rel(v_t - wedge, p * std::sin(rad(c.beta)), 1e-10));
}

INSTANTIATE_TEST_SUITE_P(Table, RankineSlope,
                         ::testing::Values(rankine_case{"level", 0.0, 60.0}, rankine_case{"slope10", 10.0, 65.1610},
                                           rankine_case{"slope20", 20.0, 71.5801},
                                           // Falling away: a negative obliquity, the force still
                                           // parallel to the ground.
                                           rankine_case{"fall2", -2.0, 58.9988, 6.0},
                                           rankine_case{"fall5", -5.0, 57.4807, 6.0},
                                           rankine_case{"fall15", -15.0, 51.9130, 6.0}),
                         test_support::case_name<rankine_case>);


// A backfill ending before the vertical through H is carried on along its
// last line, and a vertex on that vertical adds nothing: both give the
// search of the single straight slope.
TEST_F(VirtualBack, SurfaceEndingBeforeOrBrokenOnTheVerticalActsAsTheStraightSlope) {
    const t_wall w{};
    const double y0 = w.y_heel + 4.4;
    const double slope = std::tan(rad(10.0));
    auto run = [&](const std::vector<wall::point>& points) {
        reset_all();
        build_outline(w);
        build_backfill(y0, points);
        return search();
    };
    const search_result straight = run({{21.0, y0 + 20.0 * slope}});
    const search_result short_end = run({{3.5, y0 + 2.5 * slope}});
    const search_result on_vertical = run({{4.0, y0 + 3.0 * slope}, {21.0, y0 + 20.0 * slope}});
    ASSERT_EQ(straight.ierr, 0);
    ASSERT_EQ(short_end.ierr, 0);
    ASSERT_EQ(on_vertical.ierr, 0);
    EXPECT_EQ(short_end.theta, straight.theta);
    EXPECT_EQ(on_vertical.theta, straight.theta);
    EXPECT_NEAR(short_end.delta, straight.delta, 1e-9);
    EXPECT_NEAR(on_vertical.delta, straight.delta, 1e-9);
}

// A cohesion that holds the backfill up leaves no thrust on any trial: no
// trial qualifies and the search keeps the vertical with DELTA = phi.
TEST_F(VirtualBack, NoThrustOnAnyTrialKeepsTheVertical) {
    build_outline({});
    TETA_OK(KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(4.9, ierr));
    TETA_OK(KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(21.0, 4.9, ierr));
    TETA_OK(KOB_SOLAM_GEOM_CREER_NATURE(PHI, 200.0, GAMMA, GAMMA_D, 0, ierr));
    const search_result r = search();
    ASSERT_EQ(r.ierr, 0);
    EXPECT_EQ(r.theta, 90.0);
    EXPECT_EQ(r.delta, PHI);
}

// Planar wedges behind a vertical back of height Z_TOP under a straight
// slope BETA (degrees, from the back's top), with obliquity DELTA on the
// back: at each point of the back, the largest thrust of the lines to the
// surface (soil reaction at +phi) against the least force that pushes a
// wedge up its line (reaction at -phi). The back holds when no point's
// thrust exceeds its bound.
struct sweep_result {
    double worst_ratio = 0.0;  // thrust / bound, largest over the points
};

sweep_result sweep_vertical_back(double z_top, double beta, double delta, double phi, double gamma, double kh,
                                 double kv) {
    sweep_result r;
    const double tan_phi = std::tan(rad(phi));
    const double c_b = std::cos(rad(beta)), s_b = std::sin(rad(beta));
    const double e_x = std::cos(rad(delta)), e_y = std::sin(rad(delta));
    for (int a = 1; a <= 200; ++a) {
        const double z = z_top * a / 200.0;  // depth of the point below the top
        double thrust = 0.0, bound = std::numeric_limits<double>::infinity();
        for (int b = 1; b <= 20000; ++b) {
            const double t = 12.0 * z_top * b / 20000.0;
            const double bx = t * c_b, by = t * s_b + z;  // B seen from the point
            const double l = std::hypot(bx, by);
            const double u_x = bx / l, u_y = by / l;
            const double weight = 0.5 * gamma * z * t * c_b;
            const double f_x = -kh * weight, f_y = -(1.0 + kv) * weight;
            for (double sense : {1.0, -1.0}) {
                const double r_x = -u_y + sense * tan_phi * u_x, r_y = u_x + sense * tan_phi * u_y;
                const double det = e_x * r_y - e_y * r_x;
                const double p = (-f_x * r_y + f_y * r_x) / det;
                const double n = (-e_x * f_y + e_y * f_x) / det;
                if (n <= 0.0) continue;  // the line would have to pull
                if (sense > 0)
                    thrust = std::max(thrust, p);
                else if (p > 0.0)
                    bound = std::min(bound, p);
            }
        }
        r.worst_ratio = std::max(r.worst_ratio, thrust / bound);
    }
    return r;
}

// Under an earthquake a slope of 21.1 degrees over phi 29.8: the back kept
// is one the wedges accept. With the inertia lightening the soil every trial
// back fails at obliquity phi, and so does the vertical at phi: the back
// kept is the vertical at a smaller obliquity; the other way a trial holds.
TEST_F(VirtualBack, SeismicSearchKeepsABackTheWedgesAccept) {
    const t_wall w{};
    const double beta = 21.1, phi = 29.80165, kh = 0.128;
    const double y0 = w.y_heel + 5.0;
    const double slope = std::tan(rad(beta));
    const double z_top = y0 + w.heel * slope - w.y_heel;
    for (double kv : {-0.0429, 0.0429}) {
        SCOPED_TRACE(kv);
        reset_all();
        build_outline(w);
        build_backfill(y0, {{31.0, y0 + 30.0 * slope}}, phi);
        test_support::set_seismic(kh, kv);
        const search_result r = search();
        ASSERT_EQ(r.ierr, 0);
        EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), 0);
        EXPECT_LE(sweep_vertical_back(z_top, beta, r.delta, phi, GAMMA, kh, kv).worst_ratio, 1.0) << r.delta;
        if (kv < 0) {
            EXPECT_EQ(r.theta, 90.0);
            EXPECT_LT(r.delta, phi);
            EXPECT_GT(sweep_vertical_back(z_top, beta, phi, phi, GAMMA, kh, kv).worst_ratio, 1.0);
        } else {
            EXPECT_LT(r.theta, 90.0);
        }
    }
}

// Origin on the heel's rear face: no search, THETA 90 and DELTA phi; the
// facing is the single segment down the rear face.
TEST_F(VirtualBack, OriginOnTheHeelRearFaceNeedsNoSearch) {
    build_outline({});
    build_backfill(0.3, {{10.0, 0.3}});
    TETA_OK(KOB2_TETA_GEOM_CREER(45.0, ierr));
    const search_result r = search();
    ASSERT_EQ(r.ierr, 0);
    EXPECT_EQ(r.theta, 90.0);
    EXPECT_EQ(r.delta, PHI);
}

// A run failing with a code the search does not tolerate ends the search
// with it: here the heel top drops 0.5 degree towards the stem, so the first
// trial back ends below H and the engine refuses its rising facing.
TEST_F(VirtualBack, EngineFailureOnOneTrialEndsTheSearch) {
    const t_wall w{.drop = 3.0 * std::tan(rad(0.5))};
    build_outline(w);
    build_backfill(w.y_heel + 4.4, {{21.0, w.y_heel + 4.4}});
    TETA_OK(KOB2_TETA_GEOM_CREER(45.0, ierr));
    TETA_OK(KOB2_TETA_GEOM_CREER_DELTA(10.0, ierr));
    int ierr = -1;
    KOB2_TETA_GEOM_CALCUL(ierr);
    EXPECT_EQ(ierr, 2200203);
    EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), 2200203);
    double theta = 0, delta = 0;
    KOB2_TETA_GEOM_LECTURE(theta, ierr);
    KOB2_TETA_GEOM_LECTURE_DELTA(delta, ierr);
    EXPECT_EQ(theta, 45.0);
    EXPECT_EQ(delta, 10.0);
}

// The trials skip the slip lines of the backfill by itself once the whole
// backfill, with no facing, holds them: each line skipped, studied all the
// same in its trial, holds there, and the back is a trial's. A step steeper
// than phi 10 m behind the heel end is the engine's refusal, met by the
// first trial as before, with nothing skipped.
struct own_lines_case {
    std::string name;
    double step_slope;  // degrees
    int code;           // of the search
};
void PrintTo(const own_lines_case& c, std::ostream* os) { *os << c.name; }

using BackfillOwnLines = VirtualBackTable<own_lines_case>;

TEST_P(BackfillOwnLines, TrialsSkipThemOnlyWhenTheWholeBackfillHolds) {
    const own_lines_case& c = GetParam();
    const t_wall w{};
    const double y0 = w.y_heel + 5.0;
    const double rise = 2.0 * std::tan(rad(c.step_slope));
    build_outline(w);
    build_backfill(y0, {{14.0, y0}, {16.0, y0 + rise}, {40.0, y0 + rise}});
    KOB_CULL3_VERIFIER_POLES_TENUS(true);
    const search_result r = search();
    const KOB_CULL3_POLES_TENUS_COMPTES comptes = KOB_CULL3_POLES_TENUS_COMPTES_ACTUELS();
    KOB_CULL3_VERIFIER_POLES_TENUS(false);
    ASSERT_EQ(r.ierr, c.code);
    EXPECT_EQ(comptes.desaccords, 0);
    if (c.code == 0) {
        EXPECT_LT(r.theta, 90.0);
        EXPECT_FALSE(KOB2_TETA_MATH_AUCUN_DOS_NE_TIENT());
        EXPECT_GT(comptes.sautes, 0);
    } else {
        EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), c.code);
        EXPECT_EQ(comptes.sautes, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BackfillOwnLines,
                         ::testing::Values(own_lines_case{"step_steeper_than_phi", 40.0, 2200125},
                                           own_lines_case{"step_below_phi", 20.0, 0}),
                         [](const ::testing::TestParamInfo<own_lines_case>& info) { return info.param.name; });

// The stored angles: 0 at start; THETA in [-1e-7, 90 + 1e-7], the signed
// DELTA in [-phi - 1e-7, 90 + 1e-7], phi that of the upstream soil.
TEST_F(VirtualBack, StoredAnglesAndTheirRange) {
    double theta = -1, delta = -1;
    TETA_OK(KOB2_TETA_GEOM_LECTURE(theta, ierr));
    TETA_OK(KOB2_TETA_GEOM_LECTURE_DELTA(delta, ierr));
    EXPECT_EQ(theta, 0.0);
    EXPECT_EQ(delta, 0.0);

    struct limit {
        double value;
        int code;
    };
    for (const limit& l : {limit{-1e-7, 0}, limit{90.0 + 1e-7, 0}, limit{-2e-7, 2400401}, limit{90.001, 2400401}}) {
        int ierr = -1;
        KOB2_TETA_GEOM_CREER(l.value, ierr);
        EXPECT_EQ(ierr, l.code) << l.value;
    }
    TETA_OK(KOB2_TETA_GEOM_LECTURE(theta, ierr));
    EXPECT_EQ(theta, 90.0 + 1e-7);  // the refused values left the last stored

    // A negative DELTA is judged against the upstream soil's phi: without
    // its nature the nature's code, nothing stored.
    int code = -1;
    KOB2_TETA_GEOM_CREER_DELTA(-1.0, code);
    EXPECT_EQ(code, 2300211);
    KOB2_ERR_RAZ_ERREUR();
    TETA_OK(KOB_SOLAM_GEOM_CREER_NATURE(PHI, 0, GAMMA, GAMMA_D, 0, ierr));
    for (const limit& l : {limit{-PHI, 0}, limit{-PHI - 1e-7, 0}, limit{90.0 + 1e-7, 0}, limit{-PHI - 2e-7, 2400501},
                           limit{90.001, 2400501}}) {
        int ierr = -1;
        KOB2_TETA_GEOM_CREER_DELTA(l.value, ierr);
        EXPECT_EQ(ierr, l.code) << l.value;
    }
    TETA_OK(KOB2_TETA_GEOM_CREER_DELTA(-14.5, ierr));
    TETA_OK(KOB2_TETA_GEOM_LECTURE_DELTA(delta, ierr));
    EXPECT_EQ(delta, -14.5);
    KOB2_ERR_RAZ_ERREUR();

    // The initial state is refused by the THETA reader, which then reads 0.
    KOB2_TETA_GEOM_INITIAL();
    int ierr = -1;
    KOB2_TETA_GEOM_LECTURE(theta, ierr);
    EXPECT_EQ(ierr, 2400401);
    EXPECT_EQ(theta, 0.0);
    TETA_OK(KOB2_TETA_GEOM_LECTURE_DELTA(delta, ierr));
    EXPECT_EQ(delta, 90.0);
    EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), 2400401);
}

struct intersection_case {
    std::string name;
    double x1, y1, x2, y2, xp, yp, alpha;
    int code;
    double xi, yi;
};
void PrintTo(const intersection_case& c, std::ostream* os) { *os << c.name; }

using Intersection = VirtualBackTable<intersection_case>;

TEST_P(Intersection, OfTwoLines) {
    const auto& c = GetParam();
    double xi = -1, yi = -1;
    int ierr = -1;
    KOB2_TETA_MATH_INTERSECTION_DROITE(c.x1, c.y1, c.x2, c.y2, c.xp, c.yp, c.alpha, xi, yi, ierr);
    EXPECT_EQ(ierr, c.code);
    EXPECT_NEAR(xi, c.xi, 1e-12);
    EXPECT_NEAR(yi, c.yi, 1e-12);
}

// Line 2 through (4, 0.5) at -45 degrees: y = 4.5 - x.
INSTANTIATE_TEST_SUITE_P(
    Table, Intersection,
    ::testing::Values(intersection_case{"slopedLines", 0, 2, 4, 4, 4, 0.5, -45, 0, 5.0 / 3.0, 17.0 / 6.0},
                      intersection_case{"secondVertical", 0, 2, 4, 4, 3, 0, 90, 0, 3, 3.5},
                      intersection_case{"secondVerticalDown", 0, 2, 4, 4, 3, 0, -90, 0, 3, 3.5},
                      intersection_case{"firstVertical", 1, 0, 1, 5, 4, 0.5, -45, 0, 1, 3.5},
                      intersection_case{"bothVerticalSameLine", 1, 0, 1, 5, 1, 0.5, 90, 0, 1, 0.5},
                      intersection_case{"bothVerticalApart", 1, 0, 1, 5, 4, 0.5, 90, 2400402, 0, 0},
                      intersection_case{"parallel", 0, 4, 1, 3, 4, 0.5, -45, 2400402, 0, 0},
                      intersection_case{"coincidentPoints", 2, 3, 2 + 5e-8, 3, 4, 0.5, -45, 2400402, 0, 0}),
    test_support::case_name<intersection_case>);

struct wedge_case {
    std::string name;
    double y_w;          // water level
    double gamma_prime;  // -1: no water zone
    std::vector<wall::point> submerged;  // the submerged polygon, counter-clockwise
};
void PrintTo(const wedge_case& c, std::ostream* os) { *os << c.name; }

using Wedge = VirtualBackTable<wedge_case>;

// Leading points W_s (1, 0.5) and O_b (1, 5), surface (2, 5.5), (3, 5.2) and
// (4, 6) on the vertical through H (4, 0.5); trial back meeting the wall at
// I (1, 3), i.e. m = 2.
TEST_P(Wedge, WeightAgainstTheShoelaceArea) {
    const auto& c = GetParam();
    teta::tables_recherche t;
    const std::vector<wall::point> pts{{1, 0.5}, {1, 5}, {2, 5.5}, {3, 5.2}, {4, 6}};
    for (int k = 1; k <= 5; ++k) {
        t.TXSEG(k) = pts[static_cast<std::size_t>(k - 1)].x;
        t.TYSEG(k) = pts[static_cast<std::size_t>(k - 1)].y;
    }
    t.r = 2;
    t.i = 3;
    t.j = 3;
    teta::donnees_recherche d;
    d.x_h = 4;
    d.y_h = 0.5;
    d.gamma = GAMMA;
    d.y_w = c.y_w;
    d.gamma_prime = c.gamma_prime;
    double w = 0.0;
    KOB2_TETA_MATH_CALCUL_POIDS_SOL(t, d, 2, 1.0, 3.0, w);

    const double a = shoelace({{4, 0.5}, {4, 6}, {3, 5.2}, {2, 5.5}, {1, 5}, {1, 3}});
    EXPECT_NEAR(a, 10.95, 1e-12);
    const double a_w = c.submerged.empty() ? 0.0 : shoelace(c.submerged);
    const double expected = (a - a_w) * GAMMA + a_w * c.gamma_prime;
    EXPECT_TRUE(near_rel(w, expected, 1e-12));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Wedge,
    ::testing::Values(wedge_case{"dry", wall::COTE_NAPPE_ABSENTE, -1.0, {}},
                      wedge_case{"waterBelowHeelEnd", 0.4, 10.0, {}},
                      wedge_case{"waterBelowTheCrossing", 2.0, 10.0, {{4, 0.5}, {4, 2}, {2.2, 2}}},
                      wedge_case{"waterOnTheWallPart", 4.0, 10.0, {{4, 0.5}, {4, 4}, {1, 4}, {1, 3}}}),
    test_support::case_name<wedge_case>);

// Facing vertices of the wall model, origin first.
std::vector<wall::point> facing_vertices() {
    int n = 0;
    KOB_PAREM_SEG_MATH_LECTURE_NOMBRE_SEGMENT(n);
    std::vector<wall::point> v;
    for (int i = 1; i <= n; ++i) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int ierr = -1;
        KOB_PAREM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(i, x1, y1, x2, y2, ierr);
        EXPECT_EQ(ierr, 0);
        if (i == 1) v.push_back({x1, y1});
        v.push_back({x2, y2});
    }
    return v;
}

struct facing_case {
    std::string name;
    double y0;  // backfill origin level
    double theta;
    std::vector<wall::point> expected;
};
void PrintTo(const facing_case& c, std::ostream* os) { *os << c.name; }

using Facing = VirtualBackTable<facing_case>;

// Heel end (4, 0.5); backfill (1, 4.9) - (2, 5.4) - (21, 5.4) from the stem
// back, or level from the heel's rear face at 0.3.
TEST_P(Facing, AlongTheLineThroughTheHeelEnd) {
    const auto& c = GetParam();
    build_outline({});
    if (c.y0 < 0.5)
        build_backfill(c.y0, {{21.0, c.y0}});
    else
        build_backfill(c.y0, {{2.0, 5.4}, {21.0, 5.4}});
    TETA_OK(KOB2_TETA_GEOM_DETERMINATION_PAREMENT(c.theta, ierr));
    const auto v = facing_vertices();
    ASSERT_EQ(v.size(), c.expected.size());
    for (std::size_t k = 0; k < v.size(); ++k) {
        EXPECT_NEAR(v[k].x, c.expected[k].x, 1e-9) << k;
        EXPECT_NEAR(v[k].y, c.expected[k].y, 1e-9) << k;
    }
    // The transfer finds the origin at the start of an internal segment.
    int k_f = 0;
    KOB_PAREM_SEG_MATH_LECTURE_ORIGINE(k_f);
    EXPECT_GE(k_f, 1);
}

const double tan30 = std::tan(rad(30.0));

// The line y = 0.5 + (4 - x) tan(theta) meeting y = 5.4, or y = 4.4 + 0.5 x.
wall::point on_level_part(double theta) {
    const double t = std::tan(rad(theta));
    return {4.0 - 4.9 / t, 5.4};
}
wall::point on_rising_part(double theta) {
    const double t = std::tan(rad(theta));
    const double x = (4.0 * t - 3.9) / (t + 0.5);
    return {x, 4.4 + 0.5 * x};
}

INSTANTIATE_TEST_SUITE_P(
    Table, Facing,
    ::testing::Values(facing_case{"rearFaceOneSegment", 0.3, 90.0, {{4, 0.3}, {4, 0}}},
                      facing_case{"verticalTwoSegments", 4.9, 90.0, {{4, 5.4}, {4, 0.5}, {4, 0}}},
                      facing_case{"onTheSecondUserSegment", 4.9, 75.0, {on_level_part(75.0), {4, 0.5}, {4, 0}}},
                      facing_case{"onTheFirstUserSegment", 4.9, 57.0, {on_rising_part(57.0), {4, 0.5}, {4, 0}}},
                      facing_case{"downTheStemThreeSegments", 4.9, 30.0,
                                  {{1, 4.9}, {1, 0.5 + 3 * tan30}, {4, 0.5}, {4, 0}}}),
    test_support::case_name<facing_case>);

TEST_F(VirtualBack, FacingAngleOutOfRangeBuildsNothing) {
    build_outline({});
    build_backfill(4.9, {{21.0, 4.9}});
    int ierr = -1;
    KOB2_TETA_GEOM_DETERMINATION_PAREMENT(90.01, ierr);
    EXPECT_EQ(ierr, 2400401);
    int n = -1;
    KOB_PAREM_SEG_MATH_LECTURE_NOMBRE_SEGMENT(n);
    EXPECT_EQ(n, 0);
}

// A backfill ending before the vertical through H (4, 0.5), or on it, goes
// on along its last segment: the facing starts on that line, on a piece of
// surface carried on beyond the crossing, and the surface up to the facing
// is that of the long backfill.
TEST_F(VirtualBack, FacingOnABackfillShorterThanTheHeel) {
    struct short_case {
        std::string name;
        std::vector<wall::point> points;  // from the origin (1, 4.9)
        double y_top;                      // the line's ordinate at x = 4
    };
    const short_case cases[] = {
        {"level", {{2.5, 4.9}}, 4.9},
        {"sloping", {{3.0, 5.3}}, 5.5},
        {"falling", {{3.0, 4.7}}, 4.6},
        {"twoSegments", {{2.0, 5.1}, {3.0, 5.2}}, 5.3},
        {"endingOnTheVertical", {{4.0, 5.2}}, 5.2},
        {"twoEndingOnTheVertical", {{2.0, 5.1}, {4.0, 5.1}}, 5.1},
    };
    for (const short_case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_all();
        build_outline({});
        build_backfill(4.9, c.points);
        int nu = 0;
        KOB_SOLAM_SEG_GEOM_LECTURE_NOMBRE_SEGMENT_REMBLAI(nu);
        TETA_OK(KOB2_TETA_GEOM_DETERMINATION_PAREMENT(90.0, ierr));
        const auto v = facing_vertices();
        ASSERT_EQ(v.size(), 3u);
        EXPECT_NEAR(v[0].x, 4.0, 1e-9);
        EXPECT_NEAR(v[0].y, c.y_top, 1e-9);
        // One user segment more, on the line of the last one.
        int nu_after = 0;
        KOB_SOLAM_SEG_GEOM_LECTURE_NOMBRE_SEGMENT_REMBLAI(nu_after);
        ASSERT_EQ(nu_after, nu + 1);
        double xs = 0, ys = 0, xe = 0, ye = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        TETA_OK(KOB_SOLAM_SEG_GEOM_LECTURE_EXTREMITE_SEGMENT_REMBLAI(nu, x0, y0, x1, y1, ierr));
        TETA_OK(KOB_SOLAM_SEG_GEOM_LECTURE_EXTREMITE_SEGMENT_REMBLAI(nu + 1, xs, ys, xe, ye, ierr));
        EXPECT_GT(xe, 4.0);
        EXPECT_NEAR((ye - ys) * (x1 - x0), (y1 - y0) * (xe - xs), 1e-12);
        // The search still finds the straight slope's back.
        const search_result r = search();
        EXPECT_EQ(r.ierr, 0);
    }
}

// The shipped T-walls' geometries (the key of the Eurocode wall left out):
// the search runs, its angles are in range, and the facing is built both
// along THETA and along the vertical the driver uses.
struct example_case {
    std::string name;
    std::vector<wall::point> outline;
    double y0;
    std::vector<wall::point> backfill;
    double phi;
    std::optional<double> water;
    double x_h, y_h;
    double theta_origin;  // angle of the backfill origin seen from H
    double theta, delta;  // found by the search, kept against regressions
};
void PrintTo(const example_case& c, std::ostream* os) { *os << c.name; }

using Example = VirtualBackTable<example_case>;

TEST_P(Example, SearchAndFacing) {
    const auto& c = GetParam();
    test_support::make_outline(c.outline);
    test_support::set_footing_line(1);
    for (int i = 1; i <= static_cast<int>(c.outline.size()); ++i)
        TETA_OK(KOB_KOB_GEOM_CREER_NATURE_SEGMENT_KOB(i, 2.0 / 3.0 * c.phi, 2, ierr));
    TETA_OK(KOB_KOB_GEOM_CREER_TYPE_KOB(1, ierr));
    test_support::set_seismic(0.0, 0.0);
    build_backfill(c.y0, c.backfill, c.phi);
    if (c.water) {
        TETA_OK(KOB_SOLAM_GEOM_CREER_ZONE_HYDRO(*c.water, 10.0, 1, ierr));
        TETA_OK(KOB_SOLAM_GEOM_CREER_NATURE_EAU(10.0, 1, 1, ierr));
    }
    const search_result r = search();
    ASSERT_EQ(r.ierr, 0);
    EXPECT_FALSE(KOB2_ERR_UNE_ERREUR_EXISTE());
    EXPECT_NEAR(r.theta, c.theta, 1e-9);
    EXPECT_NEAR(r.delta, c.delta, 1e-4);

    // Down to H and the underside; a THETA below the angle of the origin
    // starts down the stem.
    for (const double theta : {r.theta, 90.0}) {
        TETA_OK(KOB2_TETA_GEOM_DETERMINATION_PAREMENT(theta, ierr));
        const auto v = facing_vertices();
        ASSERT_EQ(v.size(), theta < c.theta_origin ? 4u : 3u) << theta;
        const std::size_t n = v.size();
        EXPECT_NEAR(v[n - 2].x, c.x_h, 1e-9);
        EXPECT_NEAR(v[n - 2].y, c.y_h, 1e-9);
        EXPECT_NEAR(v[n - 1].x, c.x_h, 1e-9);
        EXPECT_NEAR(v[n - 1].y, 0.0, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Example,
    ::testing::Values(
        example_case{"mur_te",
                     {{2.95, 0}, {2.95, 0.5}, {1.15, 0.5}, {1.05, 4.5}, {0.8, 4.5}, {0.8, 0.5}, {0, 0.5}, {0, 0}},
                     4.5, {{11.05, 4.5}}, 30.0, std::nullopt, 2.95, 0.5, 64.59228, 62.0, 0.336364},
        example_case{"mur_te_optimisation",
                     {{2.35, 0}, {2.35, 0.5}, {1.15, 0.5}, {1.05, 4.5}, {0.8, 4.5}, {0.8, 0.5}, {0, 0.5}, {0, 0}},
                     4.5, {{11.05, 4.5}}, 30.0, std::nullopt, 2.35, 0.5, 71.99584, 65.0, 2.381451},
        example_case{"mur_te_eurocodes",
                     {{3.85, 0}, {3.85, 0.45}, {1.45, 0.45}, {1.4, 5.45}, {1.1, 5.45}, {1.0, 0.45}, {0, 0.45}, {0, 0}},
                     5.45, {{4.4, 6.95}, {6.4, 6.95}, {16.4, 6.95}}, 32.0, 2.5, 3.85, 0.45, 63.89515, 77.0, 16.249325}),
    test_support::case_name<example_case>);

}  // namespace
}  // namespace kob
