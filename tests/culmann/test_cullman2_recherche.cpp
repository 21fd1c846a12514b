// Thrust search on one backfill segment: the interval walk on hand-made
// functions, and the three methods against a brute-force wedge search and
// the closed forms of Coulomb, Rankine and Mononobe-Okabe.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "culmann_fixture.h"
#include "kob_cullman2.h"
#include "wedge_reference.h"

using namespace kob;
using namespace culmann_test;

namespace {

// The four results of a search, preset to values no search writes.
struct outcome {
    double thrust = -7, at = -7, bound = -7, bound_at = -7;
    int ierr = 0;
};

using method_fn = void (*)(int, double, double, double, int, double, double, double&, double&, double&, double&,
                           int&);

outcome run(method_fn method, int p, double s, double r_n, double omega_n, int j, double a, double b,
            int ierr_in = 0) {
    outcome o;
    o.ierr = ierr_in;
    method(p, s, r_n, omega_n, j, a, b, o.thrust, o.at, o.bound, o.bound_at, o.ierr);
    return o;
}

// Hand-made thrust functions for the walk, with the lists a method would
// give: roots of each numerator, its pole, its stationary points.
struct walk_case {
    int type = 0;
    int deg1 = 0;
    KOB_CULLM_TAB_PRF prf1{};
    KOB_CULLM_TAB_PD pd1{};
    std::vector<double> roots1, poles1, stationary1;
    int deg2 = 0;
    KOB_CULLM_TAB_PRF prf2{-100};
    KOB_CULLM_TAB_PD pd2{-1, 0};
    std::vector<double> roots2, poles2, stationary2;
    int degz = 0;
    KOB_CULLM_TAB_PZONE pzone{1};
    std::vector<double> zone_roots;
};

void pack(const std::vector<double>& roots, const std::vector<double>& poles, const std::vector<double>& stationary,
          KOB_CULL2_TAB_NOMBRES& counts, KOB_CULL2_TAB_POINTS& list) {
    counts = {static_cast<int>(roots.size()), static_cast<int>(poles.size()), static_cast<int>(stationary.size())};
    std::size_t k = 0;
    for (const auto* part : {&roots, &poles, &stationary})
        for (double v : *part) list[k++] = v;
}

outcome walk(const walk_case& c, int j, double a, double b, int ierr_in = 0, int p = 1) {
    KOB_CULL2_TAB_NOMBRES n1{}, n2{};
    KOB_CULL2_TAB_POINTS tr1{}, tr2{};
    pack(c.roots1, c.poles1, c.stationary1, n1, tr1);
    pack(c.roots2, c.poles2, c.stationary2, n2, tr2);
    KOB_CULLM_TAB_RACINES zone{};
    std::copy(c.zone_roots.begin(), c.zone_roots.end(), zone.begin());
    outcome o;
    o.ierr = ierr_in;
    KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE2_1(p, 2.5, c.type, j, a, b, c.deg1, c.prf1, c.pd1, n1, tr1, c.deg2, c.prf2,
                                             c.pd2, n2, tr2, c.degz, c.pzone, static_cast<int>(c.zone_roots.size()),
                                             zone, o.thrust, o.at, o.bound, o.bound_at, o.ierr);
    return o;
}

struct slip_line {
    int state = -9, facing = -9, backfill = -9;
    double s = -9, t = -9;
};

slip_line recorded() {
    slip_line l;
    KOB_ERR_CULLMAN_LECTURE_LIGNE_INSTABLE(l.state, l.facing, l.s, l.backfill, l.t);
    return l;
}

// A facing and a backfill for the segment checks of the walk: one finite
// backfill segment of 10 m, so that segment 2 is the infinite one.
class Walk : public Culmann {
protected:
    void SetUp() override {
        Culmann::SetUp();
        ASSERT_EQ(add_backfill({{10, 0}}), 0);
        ASSERT_EQ(add_facing({{0, -5}}), 0);
        ASSERT_EQ(set_nature(30, 0, 18, 18), 0);
        int ierr = -1;
        KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(1, 0, ierr);
        ASSERT_EQ(ierr, 0);
    }
};

}  // namespace

TEST(CulmannIntervalLists, ReductionAndPresence) {
    const std::vector<double> list = {5, 2, 3, 2 + 1e-15, 1};
    struct reduction {
        std::string name;
        double x, eta_a, xsup, eta_b, want;
    };
    const reduction cases[] = {
        {"SmallestAheadWins", 1.5, 1e-14, 10, 1e-14, 2},
        {"ValueAtXCountsWithPositiveEtaA", 2, 1e-14, 10, 1e-14, 2},
        {"ValueAtXLeftOutWithNegativeEtaA", 2, -1e-14, 10, 1e-14, 3},
        {"ValueNearXsupDoesNotReplaceIt", 0, 1e-14, 1 + 1e-15, 1e-14, 1 + 1e-15},
        {"ValueNearXsupReplacesItWithNegativeEtaB", 0, 1e-14, 1 + 1e-15, -1e-14, 1},
        {"NothingAhead", 6, 1e-14, 9, 1e-14, 9},
    };
    for (const reduction& c : cases) {
        SCOPED_TRACE(c.name);
        double xsup = c.xsup;
        KOB_CULL2_MATH_REDUCTION_INTERVALLE_FINI(static_cast<int>(list.size()), list, c.x, c.eta_a, xsup, c.eta_b);
        EXPECT_EQ(xsup, c.want);
    }
    // Only the first N values count.
    double xsup = 10;
    KOB_CULL2_MATH_REDUCTION_INTERVALLE_FINI(1, list, 0, 1e-14, xsup, 1e-14);
    EXPECT_EQ(xsup, 5);

    // Presence from a preset below x: the nearest value ahead, and how many.
    struct presence {
        std::string name;
        double x, eta;
        int count;
        double want;
    };
    const presence ahead[] = {
        {"AllAhead", 0.5, 1e-14, 5, 1},
        {"OnAValueWithPositiveEta", 2, 1e-14, 4, 2},
        {"OnAValueWithNegativeEta", 2, -1e-14, 2, 3},
        {"NoneAheadKeepsThePreset", 6, 1e-14, 0, 6 - 1e-6},
    };
    for (const presence& c : ahead) {
        SCOPED_TRACE(c.name);
        double xs = c.x - 1e-6;
        int count = -1;
        KOB_CULL2_MATH_PRESENCE_INTERVALLE_INFINI(static_cast<int>(list.size()), list, c.x, c.eta, xs, count);
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(xs, c.want);
    }
}

// Both numerators negative: no thrust; the bound is the smallest magnitude
// of each function where its denominator pushes the wedge back.
TEST_F(Walk, NoThrustAnywhereGivesOnlyTheBound) {
    walk_case c;
    c.prf1 = {-1};
    c.pd1 = {2, -2};  // pushes back beyond its pole t = 1
    c.poles1 = {1};
    c.prf2 = {-2};
    c.pd2 = {1, 0};  // pushes back everywhere
    const outcome o = walk(c, 1, 0, 3);
    EXPECT_EQ(o.ierr, 0);
    EXPECT_EQ(o.thrust, 0);
    EXPECT_EQ(o.at, 0);
    // |N1 / D1| at the end t = 3, or one step of 1e-7 beyond it.
    EXPECT_NEAR(o.bound, 0.25, 1e-7);
    EXPECT_NEAR(o.bound_at, 3, 2e-7);

    // Neither function ever pushes back: no bound, its abscissa unwritten.
    c.pd1 = {1, 0};
    c.poles1 = {};
    c.pd2 = {-1, 0};
    const outcome none = walk(c, 1, 0, 3);
    EXPECT_EQ(none.thrust, 0);
    EXPECT_EQ(none.bound, 1e33);
    EXPECT_EQ(none.bound_at, -7);
}

// The line is unstable where the governing function meets its pole, or where
// the zone polynomial changes sign; a double root of it is no sign change.
TEST_F(Walk, PolesAndZoneRootsInsideAGoverningPiece) {
    walk_case pole;
    pole.prf1 = {10};
    pole.pd1 = {2, -1};
    pole.poles1 = {2};
    outcome o = walk(pole, 1, 0, 5);
    EXPECT_EQ(o.ierr, 2200403);
    EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), 2200403);
    slip_line l = recorded();
    EXPECT_EQ(l.state, 1);
    EXPECT_EQ(l.facing, 1);
    EXPECT_EQ(l.s, 2.5);
    EXPECT_EQ(l.backfill, 1);
    EXPECT_EQ(l.t, 2);

    walk_case zone;
    zone.prf1 = {10};
    zone.pd1 = {1, 0};
    zone.degz = 2;
    zone.pzone = {4, -4, 1};  // (t - 2)^2
    zone.zone_roots = {2, 2};
    o = walk(zone, 1, 0, 5);
    EXPECT_EQ(o.ierr, 0);
    EXPECT_EQ(o.thrust, 10);
    EXPECT_EQ(o.at, 0);

    zone.degz = 1;
    zone.pzone = {2, -1};  // 2 - t
    zone.zone_roots = {2};
    o = walk(zone, 1, 0.5, 5);
    EXPECT_EQ(o.ierr, 2200403);
    EXPECT_EQ(recorded().t, 2);
}

// Function 2 in force: its thrust -N2 / D2 where D2 < 0 and the zone
// polynomial is not positive; a bound of function 1 below that thrust makes
// the line unstable where the bound was met.
TEST_F(Walk, FunctionTwoGoverns) {
    walk_case c;
    c.prf1 = {-5};
    c.pd1 = {-1, 0};  // function 1 pushes back everywhere, |P1| = 5
    c.deg2 = 1;
    c.prf2 = {0, 2};
    c.pd2 = {-1, -1};  // P2 = 2 t / (1 + t)
    c.roots2 = {0};
    c.poles2 = {-1};
    c.pzone = {-1};
    outcome o = walk(c, 1, 0, 4);
    EXPECT_EQ(o.ierr, 0);
    // At the end t = 4, or one step of 1e-7 beyond it.
    EXPECT_NEAR(o.thrust, 1.6, 1e-7);
    EXPECT_NEAR(o.at, 4, 2e-7);
    EXPECT_EQ(o.bound, 5);
    EXPECT_EQ(o.bound_at, 0);

    c.prf1 = {-1};
    o = walk(c, 1, 0, 4);
    EXPECT_EQ(o.ierr, 2200403);
    EXPECT_EQ(o.bound, 1);
    EXPECT_EQ(recorded().t, 0);

    // A positive zone polynomial where function 2 is in force.
    c.pzone = {1};
    o = walk(c, 1, 1, 4);
    EXPECT_EQ(o.ierr, 2200403);
    EXPECT_EQ(recorded().t, 1);
    EXPECT_EQ(o.thrust, 0);
}

// On the infinite segment a function that rises to a finite limit reaches
// its maximum at infinity; an unstable line there is named on the last
// finite segment, its abscissa measured from that segment's start.
TEST_F(Walk, InfiniteSegment) {
    walk_case c;
    c.prf1 = {0, 10};  // 10 t / (1 + t), rising to 10
    c.deg1 = 1;
    c.pd1 = {1, 1};
    c.roots1 = {0};
    c.poles1 = {-1};
    outcome o = walk(c, 2, 0, -1);
    EXPECT_EQ(o.ierr, 0);
    EXPECT_EQ(o.thrust, 10);
    EXPECT_EQ(o.at, 1e33);
    EXPECT_EQ(o.bound, 1e33);

    c.degz = 1;
    c.pzone = {1, -1};
    c.zone_roots = {1};
    o = walk(c, 2, 0, -1);
    EXPECT_EQ(o.ierr, 2200403);
    const slip_line l = recorded();
    EXPECT_EQ(l.backfill, 1);
    EXPECT_DOUBLE_EQ(l.t, 11);
}

// A start on a root that the lists do not hold: the zero band is halved down
// to where the numerator turns positive, and the walk goes on.
TEST_F(Walk, ZeroBandIsBisected) {
    walk_case c;
    c.deg1 = 1;
    c.prf1 = {0, 1};
    c.pd1 = {1, 0};
    const outcome o = walk(c, 1, 0, 4);
    EXPECT_EQ(o.ierr, 0);
    EXPECT_NEAR(o.thrust, 4, 2e-7);
    EXPECT_NEAR(o.at, 4, 2e-7);
}

TEST_F(Walk, CodesOnEntryAndSegmentNumbers) {
    walk_case c;
    c.prf1 = {10};
    c.pd1 = {1, 0};
    outcome o = walk(c, 1, 0, 4, 2200111);
    EXPECT_EQ(o.ierr, 2200111);
    EXPECT_EQ(o.thrust, -7);
    EXPECT_EQ(o.bound, -7);
    EXPECT_EQ(walk(c, 3, 0, 4).ierr, 2200101);
    EXPECT_EQ(walk(c, 0, 0, 4).ierr, 2200101);
    EXPECT_EQ(walk(c, 1, 0, 4, 0, 2).ierr, 2200201);

    for (method_fn m : {&KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE1, &KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE2,
                        &KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE3}) {
        o = run(m, 1, 5, 5, 90, 1, 0, 10, 2200404);
        EXPECT_EQ(o.ierr, 2200404);
        EXPECT_EQ(o.thrust, -7);
        EXPECT_EQ(o.at, -7);
        EXPECT_EQ(run(m, 2, 5, 5, 90, 1, 0, 10).ierr, 2200201);
        EXPECT_EQ(run(m, 1, 5, 5, 90, 3, 0, 10).ierr, 2200101);
    }
    // Method 3 takes the finite segments only.
    EXPECT_EQ(run(&KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE3, 1, 5, 5, 90, 2, 0, 10).ierr, 2200101);
    EXPECT_EQ(run(&KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE1, 1, 5, std::hypot(10, 5), std::atan2(5, 10) / deg, 2, 0, -1).ierr,
              0);
}

// Vertical smooth facing, flat dry backfill, H 5, phi 30, gamma 18: the
// Coulomb maximum 75 = gamma H^2 / 2 tan^2(30) at t = H tan(30); the bound
// is function 2 at the root H / tan(30) of function 1, the stretch from the
// pole of function 2 to that root adding nothing.
TEST_F(Walk, CoulombWedgeOnAFlatSegment) {
    const outcome o = run(&KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE1, 1, 5, 5, 90, 1, 0, 20);
    EXPECT_EQ(o.ierr, 0);
    EXPECT_NEAR(o.thrust, 75, 1e-10);
    EXPECT_NEAR(o.at, 5 / std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(o.bound, 675, 1e-6);
    EXPECT_NEAR(o.bound_at, 5 * std::sqrt(3.0), 1e-6);

    // A single abscissa: the value there, perhaps one step of 1e-7 beyond.
    const outcome one = run(&KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE1, 1, 5, 5, 90, 1, 2, 2);
    EXPECT_EQ(one.ierr, 0);
    const double p2 = 18 * 5 * 2 * (5 * std::cos(30 * deg) - 2 * std::sin(30 * deg)) /
                      (2 * (5 * std::sin(30 * deg) + 2 * std::cos(30 * deg)));
    EXPECT_NEAR(one.thrust, p2, 1e-5);
    EXPECT_GE(one.at, 2);
    EXPECT_LE(one.at, 2 + 2e-7);
}

namespace {

// Largest thrust of an admissible wedge over [a, b] by a dense scan of the
// slip line's end, each wedge solved by its force polygon: admissible when
// the slip line is in compression (wedges sliding down the slip line).
struct best_wedge {
    double thrust = 0.0;
    double at = 0.0;
};

best_wedge brute_force(const wedge& geo, double a, double b, double step) {
    best_wedge best;
    for (double t = a; t <= b + 1e-12; t += step) {
        const point pn = geo.solve(t, +1);
        if (pn.second >= 0 && pn.first > best.thrust) best = {pn.first, t};
    }
    return best;
}

// A case of the search: its wedge, the interval [a, b] (b = -1 none) and how
// far the brute force scans an open interval.
struct search_case {
    wedge_case w;
    double a = 0.0;
    double b = -1.0;
    double scan_end = 60.0;
};

std::string name_of(const ::testing::TestParamInfo<search_case>& info) { return info.param.w.name; }

outcome search(const wedge_case& w, const wedge& geo, double a, double b) {
    method_fn m = geo.point_type() == 1 ? &KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE2 : &KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE1;
    return run(m, w.p, w.s, geo.r_n(), geo.omega_n(), w.j, a, b);
}

// The admissible thrust at t from the engine's own functions: 0 without a
// driving numerator, else the governing function's value when its
// denominator holds the wedge (false when it does not).
bool admissible_thrust(const wedge& geo, const wedge_case& w, double t, double& thrust) {
    KOB_CULLM_TAB_PRF prf1{}, prf2{};
    KOB_CULLM_TAB_PD pd1{}, pd2{};
    KOB_CULLM_TAB_PZONE pzone{};
    int deg1 = 0, deg2 = 0, degz = 0, ierr = 0;
    const int type = geo.point_type();
    KOB_CULLM_MATH_DETERMINATION_POLYNOME_PAREMENT(w.p, w.s, type, geo.r_n(), geo.omega_n(), w.j, deg1, prf1, pd1,
                                                   deg2, prf2, pd2, degz, pzone, ierr);
    double n1 = 0, n2 = 0, d1 = 0, d2 = 0;
    KOB_CULLM_MATH_IMAGE_POLYNOME(type, deg1, prf1, t, n1, ierr);
    KOB_CULLM_MATH_IMAGE_POLYNOME(type, deg2, prf2, t, n2, ierr);
    KOB_CULLM_MATH_IMAGE_POLYNOME(0, 1, pd1, t, d1, ierr);
    KOB_CULLM_MATH_IMAGE_POLYNOME(0, 1, pd2, t, d2, ierr);
    EXPECT_EQ(ierr, 0);
    thrust = 0.0;
    if (n1 <= 1e-7 && n2 <= 1e-7) return true;
    if (n1 > 1e-7 && n1 >= n2) {
        thrust = n1 / d1;
        return d1 > 1e-7;
    }
    thrust = -n2 / d2;
    return d2 < -1e-7;
}

class SearchCase : public Culmann, public ::testing::WithParamInterface<search_case> {};

const std::vector<search_case>& search_cases() {
    static const std::vector<search_case> cases = {
        {{.name = "DryWallFrictionSlope",
          .facing = {{0, -6}}, .delta = {20},
          .backfill = {{20 * std::cos(15 * deg), 20 * std::sin(15 * deg)}},
          .phi = 32, .c = 0, .gamma = 19, .gamma_d = 19, .s = 6, .j = 1},
         0, 20},
        {{.name = "DryInclinedFacingSecondSegment",
          .facing = {{1, -6}}, .delta = {20},
          .backfill = {{3, 1}, {8, 2}},
          .phi = 32, .c = 0, .gamma = 19, .gamma_d = 17, .s = 4, .j = 2},
         0, std::hypot(5, 1)},
        {{.name = "DryCohesionSeismicLoads",
          .facing = {{-0.4, -6}}, .delta = {-10},
          .backfill = {{2, 0.5}, {5, 0.5}, {9, 1.5}},
          .phi = 28, .c = 6, .gamma = 20, .gamma_d = 18, .kh = 0.12, .kv = -0.06,
          .loads = {{1, 2, 10, 10, 0}, {1, 1, 20, 0, 15}, {2, 3, 5, 15, 10}, {2, 1, 8, 0, -5}},
          .s = 6, .j = 2},
         0, 3},
        {{.name = "DryInfiniteSegmentUnderLoads",
          .facing = {{0, -6}}, .delta = {12},
          .backfill = {{2, 0}, {4, 0.5}},
          .phi = 34, .c = 0, .gamma = 18, .gamma_d = 18,
          .loads = {{2, 1, 15, 0, 0}, {2, 2, 10, 10, 5}, {2, 3, 20, 5, -8}, {1, 3, 4, 9, 0}},
          .s = 6, .j = 3},
         0, -1, 40},
        {{.name = "DryKnownThrustAbove",
          .facing = {{0, -3}, {0.5, -7}}, .delta = {15, 10},
          .backfill = {{1.5, 0.3}, {12, 0.3}},
          .phi = 30, .c = 2, .gamma = 18, .gamma_d = 16,
          .loads = {{1, 2, 12, 12, 0}},
          .known_thrusts = {{1, 30}},
          .p = 2, .s = 4, .j = 2},
         0, 10.5},
        {{.name = "WetFlatUniformLoad",
          .facing = {{0, -8}}, .delta = {15},
          .backfill = {{12, 0}},
          .phi = 30, .c = 0, .gamma = 20, .gamma_d = 17,
          .water = water_def{-3, 11, 10, 1, 1},
          .loads = {{1, 2, 10, 10, 0}},
          .s = 8, .j = 1},
         0, 12},
        {{.name = "WetSlopedCohesionSeismic",
          .facing = {{0, -8}}, .delta = {10},
          .backfill = {{3, 1}, {10, 1.5}},
          .phi = 30, .c = 3, .gamma = 20, .gamma_d = 17, .kh = 0.1,
          .water = water_def{-2, 11, 10, 1, 0},
          .s = 8, .j = 2},
         0, std::hypot(7, 0.5)},
        {{.name = "WetInfiniteSegment",
          .facing = {{0.3, -7}}, .delta = {20},
          .backfill = {{4, 0.5}},
          .phi = 33, .c = 0, .gamma = 19, .gamma_d = 16,
          .water = water_def{-2.5, 10, 10, 0, 0},
          .loads = {{1, 2, 15, 15, 0}},
          .s = std::hypot(0.3, 7), .j = 2},
         0, -1, 40},
        // The stationary points of function 2 are not found: the pieces
        // are sampled.
        {{.name = "WetSampledWhenAnExtremumSearchFails",
          .facing = {{2, -8}}, .delta = {25},
          .backfill = {{15 * std::cos(10 * deg), 15 * std::sin(10 * deg)}},
          .phi = 20, .c = 5, .gamma = 20, .gamma_d = 17,
          .water = water_def{-1, 11, 10, 1, 0},
          .loads = {{1, 2, 50, 50, 40}},
          .s = std::hypot(2, 8), .j = 1},
         0, 15},
    };
    return cases;
}

}  // namespace

// The search's thrust against the brute-force wedge search, and against the
// admissible-thrust rule sampled densely: no sample above it, the best one
// below it by no more than the sampling's own error.
TEST_P(SearchCase, MatchesDenseSampling) {
    const search_case& c = GetParam();
    build(c.w);
    if (HasFatalFailure()) return;
    const wedge geo(c.w);
    const outcome o = search(c.w, geo, c.a, c.b);
    ASSERT_EQ(o.ierr, 0);
    ASSERT_GT(o.thrust, 0);
    const double end = c.b < 0 ? c.scan_end : c.b;
    const double step = 1e-3;

    const best_wedge best = brute_force(geo, c.a, end, step);
    EXPECT_NEAR(o.thrust, best.thrust, 1e-6 * o.thrust);
    EXPECT_LE(best.thrust, o.thrust * (1 + 1e-9));
    EXPECT_NEAR(o.at, best.at, 0.02);

    double best_rule = 0.0;
    for (double t = c.a; t <= end + 1e-12; t += step) {
        double thrust = 0;
        if (!admissible_thrust(geo, c.w, t, thrust)) continue;
        EXPECT_LE(thrust, o.thrust * (1 + 1e-9)) << "t = " << t;
        best_rule = std::max(best_rule, thrust);
    }
    EXPECT_NEAR(best_rule, o.thrust, 1e-6 * o.thrust);
}

// The case above really takes the sampling path: the extremum search of
// function 1 succeeds, that of function 2 does not.
TEST_F(Culmann, SampledCaseHasOneFailedExtremumSearch) {
    const search_case& c = search_cases().back();
    build(c.w);
    if (HasFatalFailure()) return;
    const wedge geo(c.w);
    KOB_CULLM_TAB_PRF prf1{}, prf2{};
    KOB_CULLM_TAB_PD pd1{}, pd2{};
    KOB_CULLM_TAB_PZONE pzone{};
    int deg1 = 0, deg2 = 0, degz = 0, ierr = 0;
    KOB_CULLM_MATH_DETERMINATION_POLYNOME_PAREMENT(1, c.w.s, 1, geo.r_n(), geo.omega_n(), 1, deg1, prf1, pd1, deg2,
                                                   prf2, pd2, degz, pzone, ierr);
    std::array<int, 2> success{};
    for (int k = 0; k < 2; ++k) {
        KOB_CULLM_TAB_RACINES roots{};
        int nb = 0, nb_stationary = 0;
        KOB_CULL2_TAB_RACINES stationary{};
        const int degree = k == 0 ? deg1 : deg2;
        const KOB_CULLM_TAB_PRF& prf = k == 0 ? prf1 : prf2;
        KOB_CULLM_MATH_RACINE_POLYNOME(degree, prf, nb, roots, ierr);
        KOB_CULL2_MATH_RECHERCHE_EXTREMUM(degree, prf, nb, roots, k == 0 ? pd1 : pd2, nb_stationary, stationary,
                                          success[static_cast<std::size_t>(k)], ierr);
    }
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(success[0], 1);
    EXPECT_EQ(success[1], 0);
}

// The same wedge continued on the infinite segment, still sampled: no
// thrust anywhere, and function 2, pushing the wedge back and growing with
// t, gives its bound at the start, whether the unbounded piece is sampled
// up to 1000 m or, starting at 1200, for 0.1 m.
TEST_F(Culmann, SampledWalkOnTheInfiniteSegment) {
    search_case c = search_cases().back();
    c.w.j = 2;
    build(c.w);
    if (HasFatalFailure()) return;
    const wedge geo(c.w);
    for (double a : {0.0, 1200.0}) {
        SCOPED_TRACE(a);
        const outcome o = search(c.w, geo, a, -1);
        EXPECT_EQ(o.ierr, 0);
        EXPECT_EQ(o.thrust, 0);
        EXPECT_NEAR(o.bound, std::abs(geo.thrust(a, -1)), 1e-9 * o.bound);
        EXPECT_EQ(o.bound_at, a);
    }
}

INSTANTIATE_TEST_SUITE_P(Culmann, SearchCase, ::testing::ValuesIn(search_cases()), name_of);

namespace {

// The largest thrust at the bottom point over the first backfill segment
// and the infinite one, and where it is reached along the surface.
struct bottom_thrust {
    double thrust = 0.0;
    double along = 0.0;
};

bottom_thrust thrust_over_the_surface(wedge_case w) {
    build(w);
    bottom_thrust best;
    for (int j : {1, 2}) {
        w.j = j;
        const wedge geo(w);
        const outcome o = search(w, geo, 0, j == 1 ? geo.length(1) : -1);
        EXPECT_EQ(o.ierr, 0);
        if (o.thrust > best.thrust) best = {o.thrust, (j == 1 ? 0.0 : geo.length(1)) + o.at};
    }
    return best;
}

// Mononobe-Okabe coefficient of a vertical wall (Coulomb's when kh = kv =
// 0), the weight taken as (1 + kv) gamma, kv positive downwards.
double mononobe_okabe(double phi, double delta, double beta, double kh, double kv) {
    const double psi = std::atan(kh / (1 + kv));
    phi *= deg;
    delta *= deg;
    beta *= deg;
    const double root = std::sqrt(std::sin(phi + delta) * std::sin(phi - beta - psi) /
                                  (std::cos(delta + psi) * std::cos(beta)));
    return std::pow(std::cos(phi - psi), 2) / (std::cos(psi) * std::cos(delta + psi) * std::pow(1 + root, 2));
}

wedge_case sloped_backfill(double length, double beta, double delta, double kh, double kv) {
    return {.name = "Sloped",
            .facing = {{0, -6}}, .delta = {delta},
            .backfill = {{length * std::cos(beta * deg), length * std::sin(beta * deg)}},
            .phi = 32, .c = 0, .gamma = 19, .gamma_d = 19, .kh = kh, .kv = kv, .s = 6, .j = 1};
}

}  // namespace

// Dry cohesionless backfill sloping at 15 degrees, wall friction 20, H 6:
// Coulomb's thrust, reached 5.83058 m from the facing along the surface,
// whether that point lies on the first segment or on the infinite one.
TEST_F(Culmann, CoulombThrustWithWallFrictionAndSlope) {
    const double coulomb = 0.5 * 19 * 36 * mononobe_okabe(32, 20, 15, 0, 0);
    EXPECT_NEAR(coulomb, 115.74277, 5e-6);
    for (double first : {20.0, 2.0}) {
        SCOPED_TRACE(first);
        reset_engine();
        const bottom_thrust b = thrust_over_the_surface(sloped_backfill(first, 15, 20, 0, 0));
        EXPECT_NEAR(b.thrust, coulomb, 1e-9 * coulomb);
        EXPECT_NEAR(b.along, 5.83058, 1e-5);
    }
}

// The same wall under seismic coefficients: the Mononobe-Okabe thrust.
TEST_F(Culmann, MononobeOkabeThrust) {
    struct seismic {
        double beta, delta, kh, kv;
    };
    for (const seismic& s : {seismic{10, 15, 0.15, 0.05}, seismic{0, 20, 0.2, -0.1}, seismic{5, 0, 0.1, 0}}) {
        SCOPED_TRACE(testing::Message() << "beta " << s.beta << " kh " << s.kh << " kv " << s.kv);
        reset_engine();
        const double want = 0.5 * 19 * 36 * (1 + s.kv) * mononobe_okabe(32, s.delta, s.beta, s.kh, s.kv);
        const bottom_thrust b = thrust_over_the_surface(sloped_backfill(30, s.beta, s.delta, s.kh, s.kv));
        EXPECT_NEAR(b.thrust, want, 1e-9 * want);
    }
}

// Vertical smooth facing, H 6, flat backfill, water level 3 m down, gamma
// 18, gamma' 10, phi 30: the effective Rankine thrust
// Ka H^2 (3 gamma + gamma') / 8 = 96, at t = H tan(30).
TEST_F(Culmann, WetRankineThrust) {
    const wedge_case w{.name = "WetRankine",
                       .facing = {{0, -6}}, .delta = {0},
                       .backfill = {{20, 0}},
                       .phi = 30, .c = 0, .gamma = 18, .gamma_d = 18,
                       .water = water_def{-3, 10, 10, 1, 1},
                       .s = 6, .j = 1};
    const bottom_thrust b = thrust_over_the_surface(w);
    EXPECT_NEAR(b.thrust, 96, 1e-9 * 96);
    EXPECT_NEAR(b.along, 6 / std::sqrt(3.0), 1e-6);
}

namespace {

// Wet point under a trapezoidal load on a flat backfill; FACING_ANGLE is the
// facing's inclination from the downward vertical, H 4.
wedge_case trapezoid_case(double facing_angle, double delta, double phi, double c) {
    const double h = 4;
    return {.name = "Trapezoid",
            .facing = {{h * std::tan(facing_angle * deg), -h}}, .delta = {delta},
            .backfill = {{40, 0}},
            .phi = phi, .c = c, .gamma = 20, .gamma_d = 17,
            .water = water_def{-2, 11, 10, 1, 1},
            .loads = {{1, 3, 5, 10, 0}},
            .s = h / std::cos(facing_angle * deg), .j = 1};
}

outcome method3(const wedge_case& w, const wedge& geo, double a, double b) {
    return run(&KOB_CULL2_MATH_CALCUL_POUSSEE_METHODE3, w.p, w.s, geo.r_n(), geo.omega_n(), w.j, a, b);
}

}  // namespace

// The scan and its refinement give the brute-force wedge search's maximum.
TEST_F(Culmann, Method3MatchesTheBruteForceSearch) {
    const wedge_case w = trapezoid_case(0, 10, 30, 0);
    build(w);
    const wedge geo(w);
    const outcome o = method3(w, geo, 0, 40);
    ASSERT_EQ(o.ierr, 0);
    const best_wedge best = brute_force(geo, 0, 40, 1e-4);
    EXPECT_NEAR(o.thrust, best.thrust, 1e-9 * best.thrust);
    EXPECT_LE(best.thrust, o.thrust * (1 + 1e-9));
    EXPECT_NEAR(o.at, best.at, 1e-3);
}

// The scan's ends: the end abscissa is always evaluated once the scan comes
// within a step of it; a start beyond the end by a step or more evaluates
// nothing. The thrust rises on [0, 2], so a refinement would move the best
// point off the end: a start just beyond the end keeps it there.
TEST_F(Culmann, Method3ScanEnds) {
    const wedge_case w = trapezoid_case(0, 10, 30, 0);
    build(w);
    const wedge geo(w);
    struct ends {
        std::string name;
        double a, b;
        double at;  // -1: no evaluation
    };
    const ends cases[] = {
        {"StartOnTheEnd", 2, 2, 2},
        {"LastStepBroughtBackOntoTheEnd", 0, 0.015, 0.015},
        {"StartJustBeyondTheEnd", 1.005, 1, 1},
        {"StartBeyondTheEnd", 1.01, 1, -1},
    };
    for (const ends& c : cases) {
        SCOPED_TRACE(c.name);
        const outcome o = method3(w, geo, c.a, c.b);
        EXPECT_EQ(o.ierr, 0);
        if (c.at < 0) {
            EXPECT_EQ(o.thrust, 0);
            EXPECT_EQ(o.at, 0);
            EXPECT_EQ(o.bound, 1e33);
            EXPECT_EQ(o.bound_at, -7);
            continue;
        }
        double want = 0;
        ASSERT_TRUE(admissible_thrust(geo, w, c.at, want));
        EXPECT_EQ(o.at, c.at);
        EXPECT_DOUBLE_EQ(o.thrust, want);
    }
}

// A facing leaning far into the backfill: the slip line becomes
// inadmissible 8.70 m along; the best thrust found before is returned as
// scanned, without refinement.
TEST_F(Culmann, Method3UnstableAfterAdmissiblePoints) {
    const wedge_case w = trapezoid_case(70, 30, 35, 10);
    build(w);
    const wedge geo(w);
    const outcome o = method3(w, geo, 0, 40);
    EXPECT_EQ(o.ierr, 2200403);
    const slip_line l = recorded();
    EXPECT_EQ(l.state, 1);
    EXPECT_EQ(l.backfill, 1);
    EXPECT_DOUBLE_EQ(l.s, w.s);
    EXPECT_NEAR(l.t, 8.70, 1e-9);
    double best = 0;
    for (int k = 0; k < 870; ++k) {
        double thrust = 0;
        ASSERT_TRUE(admissible_thrust(geo, w, k * 0.01, thrust));
        best = std::max(best, thrust);
    }
    EXPECT_GT(o.thrust, 0);
    EXPECT_NEAR(o.thrust, best, 1e-9 * best);
    EXPECT_NEAR(o.at, 8.69, 1e-9);
}

// A slope a hair below its bound puts a pole of the other function some 1e9 m
// along the infinite segment: a step of 1e-7 m no longer moves an abscissa
// that large, yet the walk passes the pole and ends with the thrust it has.
TEST_F(Walk, PassesAPoleFarAlongTheInfiniteSegment) {
    for (const double pole : {1.118265105e9, 3e9, 1e12, 1e15}) {
        SCOPED_TRACE(pole);
        walk_case c;
        c.deg1 = 0;
        c.prf1 = {100};
        c.pd1 = {1, 0};
        // Function 2 never drives the wedge, and pushes it back past its pole.
        c.prf2 = {-100};
        c.pd2 = {-1, 1 / pole};
        c.poles2 = {pole};
        const outcome o = walk(c, 2, 0, -1);
        EXPECT_EQ(o.ierr, 0);
        EXPECT_DOUBLE_EQ(o.thrust, 100);
        EXPECT_EQ(o.at, 0);
        EXPECT_GT(o.bound, 100);
    }
}
