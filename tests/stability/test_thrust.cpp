// Upstream earth thrust: the hand-over of the wall model to the Culmann
// engine, the integration of its local pressures, the three seismic passes
// and the store of the seismic increment. Closed forms written here: Rankine,
// Coulomb and Mononobe-Okabe (EN 1998-5 Annex E) on the 3 m facing of the
// rectangular wall. A thrust is the engine's foot thrust; its moment takes
// the pressures' shape, so thrusts and moments are compared to 1e-6 relative,
// everything else to 1e-9.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>
#include <string>

#include "kob_cullman1.h"
#include "kob_parmnt_seg.h"
#include "stability_fixture.h"

namespace kob {
namespace {

using test_support::build_rect_wall;
using test_support::expect_triple;
using test_support::near_rel;
using test_support::rect_wall;
using test_support::thrust;
using test_support::triple;

constexpr double THRUST_TOL = 1e-6;
constexpr double TOL = 1e-9;
constexpr double PHI = 30.0;
constexpr double GAMMA = 18.0;
constexpr double L = 3.0;  // facing length
constexpr double X_BACK = 1.5;

double rad(double deg) { return deg * wall::PI / 180.0; }

// Coulomb on a vertical back, backfill slope BETA, wall friction DELTA.
double coulomb_ka(double phi, double delta, double beta) {
    const double p = rad(phi), d = rad(delta), b = rad(beta);
    const double root = std::sqrt(std::sin(p + d) * std::sin(p - b) / (std::cos(d) * std::cos(b)));
    return std::cos(p) * std::cos(p) / (std::cos(d) * (1.0 + root) * (1.0 + root));
}

// Mononobe-Okabe on a vertical smooth back under a level backfill.
double mononobe_okabe_k(double phi, double theta) {
    const double p = rad(phi), t = rad(theta);
    const double root = std::sqrt(std::sin(p) * std::sin(p - t) / std::cos(t));
    return std::cos(p - t) * std::cos(p - t) / (std::cos(t) * std::cos(t) * (1.0 + root) * (1.0 + root));
}

// Triangular pressure on the facing: thrust P at a third of its height.
triple triangle(double p, double delta) {
    const double h = -p * std::cos(rad(delta));
    const double v = -p * std::sin(rad(delta));
    return {h, v, X_BACK * v - (L / 3.0) * h};
}

struct static_case {
    std::string name;
    double delta, b, f2;
    triple listed;
};
void PrintTo(const static_case& c, std::ostream* os) { *os << c.name; }

using StaticThrust = test_support::StabilityTable<static_case>;

TEST_P(StaticThrust, AgainstRankineAndCoulomb) {
    const auto& c = GetParam();
    build_rect_wall({.delta = c.delta, .b = c.b});
    const double ka = coulomb_ka(PHI, c.delta, 0.0);
    if (c.delta == 0.0) {
        EXPECT_TRUE(near_rel(ka, 1.0 / 3.0, 1e-15));
    } else {
        EXPECT_NEAR(ka, 0.297314, 5e-7);
    }
    const triple ref = triangle(0.5 * ka * GAMMA * L * L * c.b * c.f2, c.delta);
    const triple r = thrust(1, stability::MODE_ENSEMBLE, 0.0, 0.0, c.f2);
    expect_triple(r, ref, THRUST_TOL);
    expect_triple(ref, c.listed, 5e-6);
    // A static case neither writes nor reads the seismic store.
    triple c1{1, 1, 1};
    COM_POUS_POUSSE_C1_LIRE(c1.h, c1.v, c1.m);
    expect_triple(c1, {0, 0, 0}, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StaticThrust,
    ::testing::Values(static_case{"smoothRankine", 0.0, 1.0, 1.0, {-27, 0, 27}},
                      static_case{"roughCoulomb20", 20.0, 1.0, 1.0, {-22.6301, -8.23667, 10.2751}},
                      static_case{"plot2Factor1_35", 0.0, 2.0, 1.35, {-72.9, 0, 72.9}}),
    test_support::case_name<static_case>);

struct seismic_case {
    std::string name;
    double kv;
    double theta_deg, k_ae;  // listed figures
    triple listed;
};
void PrintTo(const seismic_case& c, std::ostream* os) { *os << c.name; }

using SeismicThrust = test_support::StabilityTable<seismic_case>;

// Three passes: on a straight facing the pass-3 H is the Mononobe-Okabe
// thrust, and M the static triangle at L/3 plus the uniform increment at L/2.
TEST_P(SeismicThrust, AgainstMononobeOkabe) {
    const auto& c = GetParam();
    const double kh = 0.1;
    build_rect_wall({});
    const double theta = std::atan(kh / (1.0 + c.kv)) * 180.0 / wall::PI;
    EXPECT_NEAR(theta, c.theta_deg, 5e-6);
    const double k_ae = mononobe_okabe_k(PHI, theta);
    EXPECT_NEAR(k_ae, c.k_ae, 5e-7);
    const double p_ae = 0.5 * GAMMA * (1.0 + c.kv) * k_ae * L * L;
    const double p_static = 0.5 * GAMMA * L * L / 3.0;
    const double dp = (p_ae - p_static) / L;

    const triple r = thrust(2, stability::MODE_ENSEMBLE, kh, c.kv);
    expect_triple(r, {-p_ae, 0.0, (L / 3.0) * p_static + (L / 2.0) * dp * L}, THRUST_TOL);
    expect_triple(r, c.listed, THRUST_TOL);

    // The store: mean pressures |R| / L of both passes, their difference and
    // the static pass.
    double p1 = 0, p2 = 0, delta = 0;
    COM_POUS_POUSSE_MOYENNE_LIRE(1, p1);
    COM_POUS_POUSSE_MOYENNE_LIRE(2, p2);
    COM_POUS_DELTA_POUSSEE_MOYENNE_LIRE(delta);
    EXPECT_TRUE(near_rel(p1, p_static / L, THRUST_TOL));
    EXPECT_TRUE(near_rel(p2, p_ae / L, THRUST_TOL));
    EXPECT_TRUE(near_rel(delta, dp, 1e-3));
    EXPECT_TRUE(near_rel(delta, p2 - p1, TOL));
    triple c1;
    COM_POUS_POUSSE_C1_LIRE(c1.h, c1.v, c1.m);
    expect_triple(c1, {-27, 0, 27}, THRUST_TOL);

    // The section stage reuses the increment without touching the store.
    const triple s = thrust(2, stability::MODE_SECTION, kh, c.kv);
    expect_triple(s, r, TOL);
    double after = 0;
    COM_POUS_DELTA_POUSSEE_MOYENNE_LIRE(after);
    EXPECT_EQ(after, delta);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SeismicThrust,
    ::testing::Values(seismic_case{"kvDown", -0.05, 6.00901, 0.400218, {-30.7968, 0, 32.6952}},
                      seismic_case{"kvUp", 0.05, 5.44033, 0.393272, {-33.4478, 0, 36.6717}}),
    test_support::case_name<seismic_case>);

using Thrust = test_support::StabilityTest;

// Before any whole-wall seismic thrust (or after the store's reset) the
// section stage adds nothing: its thrust is the static one.
TEST_F(Thrust, SectionModeAfterResetGivesTheStaticThrust) {
    build_rect_wall({});
    const triple first = thrust(2, stability::MODE_ENSEMBLE, 0.1, -0.05);
    ASSERT_LT(first.h, -30.0);
    COM_POUS_RESET_ETAT();
    expect_triple(thrust(2, stability::MODE_SECTION, 0.1, -0.05), {-27, 0, 27}, THRUST_TOL);
    triple c1{1, 1, 1};
    COM_POUS_POUSSE_C1_LIRE(c1.h, c1.v, c1.m);
    expect_triple(c1, {0, 0, 0}, 0.0);
}

// When the seismic pass gives the static pressures the increment is 0 and
// pass 3 is the static thrust, weighted by b F2 like the stored pass 1.
TEST_F(Thrust, NoSeismicEffectGivesTheStaticThrustTwice) {
    build_rect_wall({.b = 2.0});
    const triple r = thrust(3, stability::MODE_ENSEMBLE, 0.0, 0.0, 1.35);
    expect_triple(r, {-72.9, 0, 72.9}, THRUST_TOL);
    double delta = 1;
    COM_POUS_DELTA_POUSSEE_MOYENNE_LIRE(delta);
    EXPECT_NEAR(delta, 0.0, 1e-12);
    triple c1;
    COM_POUS_POUSSE_C1_LIRE(c1.h, c1.v, c1.m);
    expect_triple(c1, r, TOL);
}

// A facing of two segments: each segment's pressures are inclined by its
// own obliquity. The smooth upper half carries the Rankine 6.75 and no V;
// all of V comes from the lower half, at 20 degrees to its normal.
TEST_F(Thrust, EachFacingSegmentUsesItsOwnObliquity) {
    test_support::make_outline({{1.5, 0}, {1.5, 3.2}, {0, 3.2}, {0, 0}});
    test_support::set_footing_line(1);
    STABI_OK(KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(3.0, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(10.0, 3.0, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_NATURE(PHI, 0, GAMMA, GAMMA, 0, ierr));
    STABI_OK(KOB_PAREM_GEOM_CREER_ORIGINE(1, 0.0, ierr));
    STABI_OK(KOB_PAREM_GEOM_CREER_CARTESIEN_SEGMENT(1.5, 1.5, ierr));
    STABI_OK(KOB_PAREM_GEOM_CREER_EXTREMITE(2, 0.0, ierr));
    STABI_OK(KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(1, 0.0, 16, ierr));
    STABI_OK(KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(2, 20.0, 16, ierr));
    const triple r = thrust(1, stability::MODE_ENSEMBLE, 0, 0);
    const double h_upper = -0.5 * GAMMA * 1.5 * 1.5 / 3.0;
    const double h_lower = r.h - h_upper;
    ASSERT_LT(r.v, -1.0);
    EXPECT_TRUE(near_rel(r.v / h_lower, std::tan(rad(20.0)), THRUST_TOL));
}

// The engine may still hold a facing of an earlier hand-over, in another
// frame, which the new backfill crosses: the backfill reset empties it, so
// the backfill is accepted and the facing rebuilt against it.
TEST_F(Thrust, StaleEngineFacingDoesNotBlockTheNewBackfill) {
    // Backfill descending from the back at 3 m to (7.5, 0) at 26.57 degrees.
    test_support::make_outline({{1.5, 0}, {1.5, 3.2}, {0, 3.2}, {0, 0}});
    test_support::set_footing_line(1);
    STABI_OK(KOB_KOB_GEOM_CREER_TYPE_KOB(2, ierr));
    STABI_OK(KOB_KOB_GEOM_CREER_POIDS_KOB(24.0, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(3.0, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(3.5, 2.0, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(7.5, 0.0, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_NATURE(PHI, 0, GAMMA, GAMMA, 0, ierr));
    STABI_OK(KOB_PAREM_GEOM_CREER_ORIGINE(1, 0.0, ierr));
    STABI_OK(KOB_PAREM_GEOM_CREER_EXTREMITE(2, 0.0, ierr));
    STABI_OK(KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(1, 0.0, 31, ierr));

    // A shallow facing of an earlier build, under which the new backfill
    // dips: appending the backfill while it is held is refused.
    auto stale_facing = [] {
        KOB_REMBLAI_MATH_INITIAL();
        STABI_OK(KOB_PARMNT_MATH_CREER_CARTESIEN_SEGMENT(3.0, -1.0, ierr));
    };
    stale_facing();
    int ierr = -1;
    KOB_REMBLAI_MATH_CREER_CARTESIEN_SEGMENT(2.0, -1.0, ierr);
    ASSERT_EQ(ierr, 2200104);
    KOB1_ERR_RAZ_ERREUR();

    stale_facing();
    STABI_OK(KOB_STABI_MATH_TRANSFERT_SOL_AMONT(0, 0, 1, 1, 1, 0, ierr));
    STABI_OK(KOB_STABI_MATH_TRANSFERT_PAREMENT(ierr));
    int n = 0;
    KOB_PARMNT_SEG_MATH_LECTURE_NOMBRE_SEGMENT(n);
    EXPECT_EQ(n, 1);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    STABI_OK(KOB_PARMNT_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(1, x1, y1, x2, y2, ierr));
    EXPECT_TRUE(near_rel(x2, 0.0, TOL));
    EXPECT_TRUE(near_rel(y2, -3.0, TOL));

    // And the thrust is Coulomb's under the descending surface.
    stale_facing();
    const double beta = -std::atan(0.5) * 180.0 / wall::PI;
    const double p = 0.5 * coulomb_ka(PHI, 0.0, beta) * GAMMA * L * L;
    expect_triple(thrust(1, stability::MODE_ENSEMBLE, 0, 0), triangle(p, 0.0), THRUST_TOL);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 0);
}

// What the backfill and facing transfers hand over: factored unit weights,
// the water table in the engine's frame, the segments beyond the facing
// origin only, and the point counts as steps.
TEST_F(Thrust, TransfersOfATWall) {
    test_support::t_wall w;
    w.rise = 0.5;
    w.upstream = test_support::water{3.0, 1};
    test_support::build_t_wall(w);
    STABI_OK(KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(1, 15.0, 2, ierr));

    STABI_OK(KOB_STABI_MATH_TRANSFERT_SOL_AMONT(0.1, -0.05, 1.35, 1.2, 1.4, 2.5, ierr));
    double phi = 0, c = 0, gamma = 0, gamma_d = 0;
    int ierr = -1;
    KOB_REMBLAI_MATH_LECTURE_NATURE(phi, c, gamma, gamma_d, ierr);
    EXPECT_EQ(phi, 30.0);
    EXPECT_TRUE(near_rel(gamma, 1.35 * test_support::GAMMA_SOIL, TOL));
    EXPECT_TRUE(near_rel(gamma_d, 1.2 * test_support::GAMMA_DRY, TOL));
    double level = 0, gamma_prime = 0;
    int flag = -1;
    KOB_REMBLAI_MATH_LECTURE_ZONE_HYDROSTATIQUE(level, gamma_prime, flag);
    EXPECT_TRUE(near_rel(level, 3.0 - 5.5, TOL));
    EXPECT_TRUE(near_rel(gamma_prime, 1.2 * test_support::GAMMA_PRIME, TOL));
    EXPECT_EQ(flag, 1);
    double gw = 0;
    int i_eau = -1, i_sit = -1;
    KOB_REMBLAI_MATH_LECTURE_NATURE_EAU(gw, i_eau, i_sit);
    EXPECT_EQ(gw, test_support::GAMMA_W);
    double kh = 0, kv = 0, ag = 0, s = 0;
    KOB_REMBLAI_MATH_LECTURE_EFFET_SISMIQUE(kh, kv, ag, s);
    expect_triple({kh, kv, ag}, {0.1, -0.05, 2.5}, 0.0);
    EXPECT_EQ(s, 1.4);
    // Only the level segment beyond the facing origin (3, 5.5).
    double x = 0, y = 0;
    KOB_REMBLAI_MATH_LECTURE_CARTESIEN_SEGMENT(1, x, y, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_TRUE(near_rel(x, 7.0, TOL));
    EXPECT_TRUE(near_rel(y, 0.0, TOL));
    KOB_REMBLAI_MATH_LECTURE_CARTESIEN_SEGMENT(2, x, y, ierr);
    EXPECT_EQ(ierr, 2200101);
    KOB1_ERR_RAZ_ERREUR();

    STABI_OK(KOB_STABI_MATH_TRANSFERT_PAREMENT(ierr));
    int steps = 0;
    double delta = 0;
    STABI_OK(KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(1, steps, ierr));
    STABI_OK(KOB_PARMNT_MATH_LECTURE_OBLIQUITE_POUSSEE(1, delta, ierr));
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(delta, 15.0);
}

// Without a water zone the engine keeps none, and its water nature stays
// at (1, 1, 1).
TEST_F(Thrust, DryBackfillHandsOverNoWaterTable) {
    build_rect_wall({});
    STABI_OK(KOB_STABI_MATH_TRANSFERT_SOL_AMONT(0, 0, 1, 1, 1, 0, ierr));
    double level = 0, gamma_prime = 0, gw = 0;
    int flag = -1, i_eau = -1, i_sit = -1;
    KOB_REMBLAI_MATH_LECTURE_ZONE_HYDROSTATIQUE(level, gamma_prime, flag);
    KOB_REMBLAI_MATH_LECTURE_NATURE_EAU(gw, i_eau, i_sit);
    EXPECT_EQ(gamma_prime, -1.0);
    EXPECT_GT(level, 1e32);
    EXPECT_EQ(gw, 1.0);
    EXPECT_EQ(i_eau, 1);
    EXPECT_EQ(i_sit, 1);
}

// Each piece beyond the facing origin goes over times its loading's factor;
// a factor 0 still hands it over, with intensity 0.
TEST_F(Thrust, LoadTransferWeightsEachPiece) {
    test_support::t_wall w;
    w.loads = true;
    test_support::build_t_wall(w);
    // Engine segments from (3, 5): (3, 4), (4, 6), (6, 10); the trapezoid of
    // loading 2 rises from 5 at x 4 to 15 at x 6.
    for (double f2 : {0.0, 1.5}) {
        stability::per_loading f;
        f(1) = 7.0;
        f(2) = f2;
        f(3) = 9.0;
        STABI_OK(KOB_STABI_MATH_TRANSFERT_SOL_AMONT(0, 0, 1, 1, 1, 0, ierr));
        STABI_OK(KOB_STABI_MATH_TRANSFERT_CHARGE(f, ierr));
        int n = -1;
        KOB_CHARG_TAB_TYPES types{};
        KOB_CHARG_TAB_VALEURS p1{}, p2{}, incn{};
        STABI_OK(KOB_CHARG_MATH_LECTURE_SEGMENT_REMBLAI(1, n, types, p1, p2, incn, ierr));
        EXPECT_EQ(n, 0);
        STABI_OK(KOB_CHARG_MATH_LECTURE_SEGMENT_REMBLAI(2, n, types, p1, p2, incn, ierr));
        ASSERT_EQ(n, 1);
        EXPECT_EQ(types[0], wall::CHARGE_TRAPEZOIDALE);
        EXPECT_TRUE(near_rel(p1[0], 5.0 * f2, TOL));
        EXPECT_TRUE(near_rel(p2[0], 15.0 * f2, TOL));
        STABI_OK(KOB_CHARG_MATH_LECTURE_SEGMENT_REMBLAI(3, n, types, p1, p2, incn, ierr));
        EXPECT_EQ(n, 0);
    }
}

// While no facing origin is set every transfer and the thrust stop at the
// first reader that takes a segment number.
TEST_F(Thrust, NoFacingOriginGives2300201) {
    test_support::make_outline({{1.5, 0}, {1.5, 3.2}, {0, 3.2}, {0, 0}});
    test_support::set_footing_line(1);
    STABI_OK(KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(3.0, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(10.0, 3.0, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_NATURE(PHI, 0, GAMMA, GAMMA, 0, ierr));
    const stability::per_loading none;
    int ierr = -1;
    KOB_STABI_MATH_TRANSFERT_SOL_AMONT(0, 0, 1, 1, 1, 0, ierr);
    EXPECT_EQ(ierr, 2300201);
    KOB_STABI_MATH_TRANSFERT_PAREMENT(ierr);
    EXPECT_EQ(ierr, 2300201);
    KOB_STABI_MATH_TRANSFERT_CHARGE(none, ierr);
    EXPECT_EQ(ierr, 2300201);
    triple r;
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AMONT(2, 1, 0.1, 0, 1, 1, 1, none, r.h, r.v, r.m, 1, 0, ierr);
    EXPECT_EQ(ierr, 2300201);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 2300201);
}

}  // namespace
}  // namespace kob

namespace kob {
namespace {

// The closed forms again, on the 3 m back of the rectangular wall, with a
// surcharge, wall friction with a rising backfill, a water table, cohesion
// and a seismic pass: in kN and in tonnes (every unit weight, strength and
// load / 10, every figure / 10), at 2, 10 and 20 calculation points per
// metre. The thrust is the engine's own; the moment follows the pressures'
// shape, exact for the linear pieces of these diagrams.
struct closed_form {
    std::string name;
    double delta = 0.0;
    double beta = 0.0;
    double q = 0.0;      // uniform surcharge from the back, kPa
    double c = 0.0;      // cohesion, kPa
    double water = -1.0; // level of the water table above the foot, m
    double kh = 0.0;
    double kv = 0.0;
};
void PrintTo(const closed_form& c, std::ostream* os) { *os << c.name; }

// Resultant of the thrust about the wall's origin: the force P along DELTA
// and its moment M0 about the foot of the back (level with the origin).
triple on_the_back(double p, double m_foot, double delta) {
    const double h = -p * std::cos(rad(delta));
    const double v = -p * std::sin(rad(delta));
    return {h, v, X_BACK * v + m_foot * std::cos(rad(delta))};
}

triple expected(const closed_form& c) {
    const double ka = coulomb_ka(PHI, c.delta, c.beta);
    if (c.kh != 0.0) {
        // Mononobe-Okabe, the static triangle at L/3 and the increment at L/2.
        const double theta = std::atan(c.kh / (1.0 + c.kv)) * 180.0 / wall::PI;
        const double p_ae = 0.5 * GAMMA * (1.0 + c.kv) * mononobe_okabe_k(PHI, theta) * L * L;
        const double p_s = 0.5 * GAMMA * L * L * ka;
        return on_the_back(p_ae, p_s * L / 3.0 + (p_ae - p_s) * L / 2.0, 0.0);
    }
    if (c.water >= 0.0) {
        // gamma above the water table, gamma' = 10 under it.
        const double hw = L - c.water, hb = c.water, gp = test_support::GAMMA_PRIME;
        const double pw = ka * GAMMA * hw;
        const double p = 0.5 * pw * hw + pw * hb + 0.5 * ka * gp * hb * hb;
        const double m = 0.5 * pw * hw * (hb + hw / 3.0) + pw * hb * hb / 2.0 + 0.5 * ka * gp * hb * hb * hb / 3.0;
        return on_the_back(p, m, c.delta);
    }
    if (c.c > 0.0) {
        // Rankine-Bell: pressure k z - p0 from the depth 2 p0 / k where the
        // thrust k z^2 / 2 - p0 z turns positive.
        const double k = ka * GAMMA, p0 = 2.0 * c.c * std::sqrt(ka), z0 = 2.0 * p0 / k;
        const auto thrust_at = [&](double z) { return k * z * z / 2.0 - p0 * z; };
        const auto first_moment = [&](double z) { return k * z * z * z / 3.0 - p0 * z * z / 2.0; };
        const double p = thrust_at(L);
        return on_the_back(p, L * p - (first_moment(L) - first_moment(z0)), c.delta);
    }
    const double p = ka * (0.5 * GAMMA * L * L + c.q * L);
    return on_the_back(p, ka * (GAMMA * L * L * L / 6.0 + c.q * L * L / 2.0), c.delta);
}

// The rectangular wall's backfill with the case's slope, nature, water and
// surcharge, forces divided by UNIT; POINTS_PER_METRE on the 3 m back.
void build_case(const closed_form& c, double unit, int points_per_metre) {
    test_support::make_outline({{1.5, 0}, {1.5, 3.2}, {0, 3.2}, {0, 0}});
    test_support::set_footing_line(1);
    STABI_OK(KOB_KOB_GEOM_CREER_TYPE_KOB(2, ierr));
    STABI_OK(KOB_KOB_GEOM_CREER_POIDS_KOB(24.0 / unit, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(3.0, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(11.5, 3.0 + 10.0 * std::tan(rad(c.beta)), ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_NATURE(PHI, c.c / unit, GAMMA / unit, GAMMA / unit, 0, ierr));
    if (c.water >= 0.0) {
        STABI_OK(KOB_SOLAM_GEOM_CREER_ZONE_HYDRO(c.water, test_support::GAMMA_PRIME / unit, 1, ierr));
        STABI_OK(KOB_SOLAM_GEOM_CREER_NATURE_EAU(test_support::GAMMA_W / unit, 1, 1, ierr));
    }
    if (c.q > 0.0) STABI_OK(KOB_CHGMT_GEOM_CREER_CHARGE(1, wall::CHARGE_UNIFORME, 1.5, c.q / unit, 11.5, c.q / unit, 0.0, ierr));
    STABI_OK(KOB_PAREM_GEOM_CREER_ORIGINE(1, 0.0, ierr));
    STABI_OK(KOB_PAREM_GEOM_CREER_EXTREMITE(2, 0.0, ierr));
    STABI_OK(KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(1, c.delta, 3 * points_per_metre + 1, ierr));
}

using ClosedFormThrust = test_support::StabilityTable<closed_form>;

TEST_P(ClosedFormThrust, InKilonewtonsAndTonnesAtEveryDensity) {
    const closed_form& c = GetParam();
    const triple ref = expected(c);
    for (const double unit : {1.0, 10.0}) {
        for (const int density : {2, 10, 20}) {
            SCOPED_TRACE(::testing::Message() << "unit " << unit << ", " << density << " points per metre");
            test_support::reset_stability();
            build_case(c, unit, density);
            stability::per_loading loadings;
            loadings(1) = 1.0;
            triple r;
            int ierr = -1;
            KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AMONT(c.kh != 0.0 ? 2 : 1, stability::MODE_ENSEMBLE, c.kh, c.kv,
                                                           1.0, 1.0, 1.0, loadings, r.h, r.v, r.m, 1.0, 0.0, ierr);
            ASSERT_EQ(ierr, 0);
            EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 0);
            expect_triple({r.h * unit, r.v * unit, r.m * unit}, ref, THRUST_TOL);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ClosedFormThrust,
                         ::testing::Values(closed_form{.name = "smoothBackUniformSurcharge", .q = 20.0},
                                           closed_form{.name = "coulombDeltaBeta", .delta = 20.0, .beta = 15.0},
                                           closed_form{.name = "mononobeOkabe", .kh = 0.1, .kv = -0.05},
                                           closed_form{.name = "wetBackfill", .water = 1.5},
                                           closed_form{.name = "rankineBellCohesion", .c = 5.0}),
                         test_support::case_name<closed_form>);

}  // namespace
}  // namespace kob

namespace kob {
namespace {

// Strip and line loads on a broken backfill against a brute-force sweep of
// plane wedges from the points of the back: the thrust a Coulomb wedge
// needs, maximised over the end of its slip line on the surface. The engine's
// thrust is exact where the sum of sampled pressures missed the jumps.
struct loaded_backfill {
    std::string name;
    double delta = 0.0;
    double line_x = -1.0, line_q = 0.0;                   // line load (kN/m) at x, wall frame
    double strip_x1 = 0.0, strip_x2 = 0.0, strip_q = 0.0;  // strip load (kPa)
    bool stops = false;  // a point's thrust exceeds the bound of a wedge from it
};
void PrintTo(const loaded_backfill& c, std::ostream* os) { *os << c.name; }

// The backfill surface from the top of the back (1.5, 3): up to (4.5, 4),
// level to (11.5, 4) and beyond.
constexpr double SURFACE[][2] = {{1.5, 3.0}, {4.5, 4.0}, {11.5, 4.0}, {200.0, 4.0}};

double surface_y(double x) {
    for (std::size_t k = 0; k + 1 < std::size(SURFACE); ++k) {
        const double x1 = SURFACE[k][0], y1 = SURFACE[k][1], x2 = SURFACE[k + 1][0], y2 = SURFACE[k + 1][1];
        if (x <= x2) return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
    }
    return SURFACE[std::size(SURFACE) - 1][1];
}

// Force along the obliquity on the back that holds the wedge from the
// point A of the back YA below its top to the surface point of abscissa XB,
// the reaction on the slip line at +phi (SENSE 1: the wedge slides down,
// its thrust) or at -phi (-1: it is pushed up, its bound). N: the
// reaction's normal force, negative where it would pull.
double wedge_force(const loaded_backfill& c, double ya, double xb, double sense, double& n) {
    const double yb = surface_y(xb);
    // Area between the back, the slip line and the surface (shoelace).
    std::vector<std::array<double, 2>> poly = {{1.5, ya}, {xb, yb}};
    for (std::size_t k = std::size(SURFACE); k-- > 0;)
        if (SURFACE[k][0] < xb) poly.push_back({SURFACE[k][0], SURFACE[k][1]});
    double area = 0.0;
    for (std::size_t k = 0; k < poly.size(); ++k) {
        const auto& p = poly[k];
        const auto& q = poly[(k + 1) % poly.size()];
        area += p[0] * q[1] - q[0] * p[1];
    }
    double load = GAMMA * std::abs(area) / 2.0;
    if (c.line_x >= 0.0 && c.line_x <= xb) load += c.line_q;
    // A density is per metre of the surface along its slope.
    for (std::size_t k = 0; k + 1 < std::size(SURFACE); ++k) {
        const double x1 = std::max(SURFACE[k][0], c.strip_x1);
        const double x2 = std::min({SURFACE[k + 1][0], c.strip_x2, xb});
        const double slope = (SURFACE[k + 1][1] - SURFACE[k][1]) / (SURFACE[k + 1][0] - SURFACE[k][0]);
        if (x2 > x1) load += c.strip_q * (x2 - x1) * std::hypot(1.0, slope);
    }
    // P e(delta) + N (n cos phi + sense u sin phi) = (0, load), u along the
    // slip line up from A, n its normal into the wedge.
    const double l = std::hypot(xb - 1.5, yb - ya);
    const double ux = (xb - 1.5) / l, uy = (yb - ya) / l;
    const double rx = -uy * std::cos(rad(PHI)) + sense * ux * std::sin(rad(PHI));
    const double ry = ux * std::cos(rad(PHI)) + sense * uy * std::sin(rad(PHI));
    const double ex = std::cos(rad(c.delta)), ey = std::sin(rad(c.delta));
    // Cramer on [e r] (P, N) = (0, load).
    n = ex * load / (ex * ry - ey * rx);
    return -load * rx / (ex * ry - ey * rx);
}

// The wedge's thrust, 0 when it needs none.
double wedge_thrust(const loaded_backfill& c, double ya, double xb) {
    double n = 0.0;
    return std::max(0.0, wedge_force(c, ya, xb, 1.0, n));
}

// The least force that pushes a wedge from A up its slip line: lines
// ending every millimetre, and on both sides of each load's edge.
double least_bound(const loaded_backfill& c, double ya) {
    std::vector<double> ends;
    for (int i = 1; i <= 20000; ++i) ends.push_back(1.5 + 1e-3 * i);
    for (const double x : {c.line_x, c.strip_x1, c.strip_x2})
        if (x > 1.5) ends.insert(ends.end(), {x - 1e-9, x, x + 1e-9});
    double least = 1e300;
    for (const double x : ends) {
        double n = 0.0;
        const double b = wedge_force(c, ya, x, -1.0, n);
        if (n >= 0.0 && b > 0.0) least = std::min(least, b);
    }
    return least;
}



// The largest wedge thrust from A: a dense sweep between the surface's
// breaks and the loads' edges, then a golden-section search around the best
// sample of each piece.
double brute_force_thrust(const loaded_backfill& c, double ya) {
    std::vector<double> breaks = {1.5 + 1e-9, 4.5, 11.5, 60.0};
    for (const double x : {c.line_x, c.strip_x1, c.strip_x2})
        if (x > 1.5) breaks.push_back(x);
    std::sort(breaks.begin(), breaks.end());
    double best = 0.0;
    for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
        const double a = breaks[k], b = breaks[k + 1];
        const int n = 400;
        int at = 0;
        double piece_best = -1.0;
        for (int i = 0; i <= n; ++i) {
            const double v = wedge_thrust(c, ya, a + (b - a) * i / n);
            if (v > piece_best) {
                piece_best = v;
                at = i;
            }
        }
        double lo = a + (b - a) * std::max(0, at - 1) / n, hi = a + (b - a) * std::min(n, at + 1) / n;
        const double g = (std::sqrt(5.0) - 1.0) / 2.0;
        for (int it = 0; it < 100; ++it) {
            const double m1 = hi - g * (hi - lo), m2 = lo + g * (hi - lo);
            if (wedge_thrust(c, ya, m1) < wedge_thrust(c, ya, m2)) lo = m1;
            else hi = m2;
        }
        best = std::max({best, piece_best, wedge_thrust(c, ya, 0.5 * (lo + hi))});
    }
    return best;
}

using LoadedBackfill = test_support::StabilityTable<loaded_backfill>;

TEST_P(LoadedBackfill, ThrustOfTheSweptWedge) {
    const loaded_backfill& c = GetParam();
    test_support::make_outline({{1.5, 0}, {1.5, 3.2}, {0, 3.2}, {0, 0}});
    test_support::set_footing_line(1);
    STABI_OK(KOB_KOB_GEOM_CREER_TYPE_KOB(2, ierr));
    STABI_OK(KOB_KOB_GEOM_CREER_POIDS_KOB(24.0, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(3.0, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(4.5, 4.0, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(11.5, 4.0, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_NATURE(PHI, 0, GAMMA, GAMMA, 0, ierr));
    if (c.line_q > 0.0)
        STABI_OK(KOB_CHGMT_GEOM_CREER_CHARGE(1, wall::CHARGE_COUTEAU, c.line_x, c.line_q, 0.0, 0.0, 0.0, ierr));
    if (c.strip_q > 0.0)
        STABI_OK(KOB_CHGMT_GEOM_CREER_CHARGE(2, wall::CHARGE_UNIFORME, c.strip_x1, c.strip_q, c.strip_x2, c.strip_q,
                                             0.0, ierr));
    STABI_OK(KOB_PAREM_GEOM_CREER_ORIGINE(1, 0.0, ierr));
    STABI_OK(KOB_PAREM_GEOM_CREER_EXTREMITE(2, 0.0, ierr));
    STABI_OK(KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(1, c.delta, 31, ierr));
    stability::per_loading loadings;
    loadings(1) = loadings(2) = 1.0;
    triple r;
    int ierr = -1;
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AMONT(1, stability::MODE_ENSEMBLE, 0.0, 0.0, 1.0, 1.0, 1.0, loadings,
                                                   r.h, r.v, r.m, 1.0, 0.0, ierr);
    // The thrust on the whole back is never below that on a part of it from
    // its top: the largest over the 30 calculation points. Where a point's
    // thrust exceeds the least bound of the wedges from it, the run stops.
    double reference = 0.0;
    bool unstable = false;
    for (int j = 1; j <= 30; ++j) {
        const double thrust = brute_force_thrust(c, 3.0 - 0.1 * j);
        reference = std::max(reference, thrust);
        unstable = unstable || thrust > least_bound(c, 3.0 - 0.1 * j);
    }
    EXPECT_EQ(unstable, c.stops);
    if (c.stops) {
        EXPECT_EQ(ierr, 2200403);
        return;
    }
    ASSERT_EQ(ierr, 0);
    ASSERT_GT(reference, 1.0);
    EXPECT_TRUE(near_rel(std::hypot(r.h, r.v), reference, 1e-6)) << std::hypot(r.h, r.v) << " " << reference;
    EXPECT_TRUE(near_rel(-r.h, reference * std::cos(rad(c.delta)), 1e-6));
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoadedBackfill,
    ::testing::Values(loaded_backfill{.name = "lineLoadOnTheRise", .line_x = 3.5, .line_q = 8.0},
                      loaded_backfill{.name = "stripOnTheLevel", .strip_x1 = 5.5, .strip_x2 = 8.5, .strip_q = 20.0},
                      loaded_backfill{.name = "stripOverTheBreak", .strip_x1 = 4.0, .strip_x2 = 6.0, .strip_q = 20.0},
                      // The line load near the back: points 0.4 to 0.7 m down carry more than
                      // the wedges ending short of it hold.
                      loaded_backfill{.name = "bothWithWallFriction", .delta = 20.0, .line_x = 2.5, .line_q = 30.0,
                                      .strip_x1 = 4.0, .strip_x2 = 6.0, .strip_q = 20.0, .stops = true}),
    test_support::case_name<loaded_backfill>);

}  // namespace
}  // namespace kob
