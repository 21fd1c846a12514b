// A uniform strip starting a short gap behind the facing: the verdict on the
// slip lines from the facing is the same whatever the density of the points,
// and every stop is confirmed by a sweep of slip lines at the point named.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "culmann_fixture.h"
#include "wedge_reference.h"

namespace {

using namespace culmann_test;

struct gap_wall {
    const char* name;
    point foot;  // the facing from (0, 0) to here
};

// A T-wall's stem and a gravity wall's back leaning 15 degrees under the
// backfill, 4.5 m; phi 30, delta 20, a level backfill.
const gap_wall walls[] = {{"stem", {0.0, -4.5}}, {"gravity_back", {1.2058, -4.5}}};
const double loads[] = {10.0, 100.0};
const double gaps[] = {0.0, 5e-5, 1e-3, 0.01, 0.03, 0.05, 0.1, 0.3};
const int densities[] = {2, 5, 10, 20};

wedge_case gap_case(const gap_wall& w, double q, double gap) {
    wedge_case c{.name = w.name,
                 .facing = {w.foot},
                 .delta = {20.0},
                 .backfill = {},
                 .phi = 30.0,
                 .c = 0.0,
                 .gamma = 18.0,
                 .gamma_d = 18.0};
    if (gap > 0.0) c.backfill.push_back({gap, 0.0});
    c.backfill.push_back({12.0, 0.0});
    c.loads = {{static_cast<int>(c.backfill.size()), 2, q, 0.0, 0.0}};
    return c;
}

struct verdict {
    bool stops = false;
    double s = 0.0;  // the point named by a stop, along the facing
    int k = 0;       // its line's backfill segment and abscissa
    double u = 0.0;
};

// The engine's run of BASE with the points a density per metre gives the facing.
verdict run_at_density(const wedge_case& base, int density) {
    reset_engine();
    build(base);
    const int points = std::max(2, static_cast<int>(density * norm(base.facing[0])));
    int ierr = 0;
    kob::KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(1, points - 1, ierr);
    EXPECT_EQ(ierr, 0);
    kob::KOB_CULL1_MATH_INITIAL();
    kob::KOB_CULL1_MATH_CALCUL_POUSSEE_ENSEMBLE_POINT_PAREMENT(ierr);
    EXPECT_EQ(ierr, 0);
    verdict v;
    v.stops = kob::KOB_ERR_CULLMAN_CODE_ERREUR() == 2200403;
    EXPECT_TRUE(v.stops || kob::KOB_ERR_CULLMAN_CODE_ERREUR() == 0) << kob::KOB_ERR_CULLMAN_CODE_ERREUR();
    if (v.stops) {
        int state = -1, segp = 0;
        kob::KOB_ERR_CULLMAN_LECTURE_LIGNE_INSTABLE(state, segp, v.s, v.k, v.u);
        EXPECT_EQ(segp, 1);
    }
    reset_engine();
    return v;
}

class StripGap : public Culmann {};

TEST_F(StripGap, VerdictDoesNotDependOnTheDensityAndEveryStopIsTheSweeps) {
    // The gaps at which each wall and load stops, whatever the density.
    const std::vector<std::string> expected_stops = {
        "stem q=10 gap=5e-05",          "stem q=10 gap=0.001",         "stem q=10 gap=0.01",
        "stem q=10 gap=0.03",           "stem q=100 gap=5e-05",        "stem q=100 gap=0.001",
        "stem q=100 gap=0.01",          "stem q=100 gap=0.03",         "stem q=100 gap=0.05",
        "stem q=100 gap=0.1",           "stem q=100 gap=0.3",          "gravity_back q=10 gap=5e-05",
        "gravity_back q=10 gap=0.001",  "gravity_back q=10 gap=0.01",  "gravity_back q=10 gap=0.03",
        "gravity_back q=10 gap=0.05",   "gravity_back q=10 gap=0.1",   "gravity_back q=100 gap=5e-05",
        "gravity_back q=100 gap=0.001", "gravity_back q=100 gap=0.01", "gravity_back q=100 gap=0.03",
        "gravity_back q=100 gap=0.05",  "gravity_back q=100 gap=0.1",  "gravity_back q=100 gap=0.3"};
    std::vector<std::string> stops;
    for (const gap_wall& w : walls) {
        for (const double q : loads) {
            for (const double gap : gaps) {
                char label[80];
                std::snprintf(label, sizeof label, "%s q=%g gap=%g", w.name, q, gap);
                SCOPED_TRACE(label);
                const wedge_case base = gap_case(w, q, gap);
                const double length = norm(base.facing[0]);
                std::vector<verdict> found;
                for (const int d : densities) found.push_back(run_at_density(base, d));
                std::string line = label;
                for (std::size_t m = 0; m < found.size(); ++m) {
                    const verdict& v = found[m];
                    EXPECT_EQ(v.stops, found[0].stops) << "density " << densities[m];
                    if (!v.stops) continue;
                    // The sweep at the point named finds a line holding less
                    // than the thrust there, and the line named is one of them.
                    const auto [p, b] = sweep(base, v.s, 40000, true);
                    EXPECT_LT(b, p) << "density " << densities[m] << " at " << v.s;
                    wedge_case at = base;
                    at.s = v.s;
                    at.j = v.k;
                    EXPECT_LT(std::abs(wedge(at).thrust(v.u, -1.0)), p) << "density " << densities[m];
                    char figures[80];
                    std::snprintf(figures, sizeof figures, " | d=%d s=%.4f m bound/thrust %.4f", densities[m], v.s,
                                  b / p);
                    line += figures;
                }
                if (found[0].stops) {
                    stops.push_back(label);
                } else {
                    // None missed: the sweep finds no failing point on depths
                    // 5 % apart from 0.5 mm to the foot.
                    for (double s = 5e-4; s < length; s *= 1.08) {
                        const auto [p, b] = sweep(base, s, 2000, true);
                        EXPECT_GE(b, p * (1.0 - 1e-3)) << "sweep fails at " << s << " bound/thrust " << b / p;
                    }
                    line += " | holds";
                }
                std::printf("%s\n", line.c_str());
            }
        }
    }
    EXPECT_EQ(stops, expected_stops);
}

}  // namespace

namespace {

// Every stored thrust of the single facing segment's N + 1 points.
std::vector<double> stored_thrusts(int n) {
    std::vector<double> p;
    for (int j = 0; j <= n; ++j) {
        double t = 0.0;
        int ierr = 0;
        kob::KOB_CULL1_MATH_LECTURE_POUSSEE(1, j, t, ierr);
        p.push_back(t);
    }
    return p;
}

// The ways out of a stop under a strip 0.1 m behind the stem, each judged
// again by the engine at the point the stop names: the verdict is that of
// the engine's own run of the data so changed, a way that holds holds at
// that point by the sweep, and the stop is left as it was.
TEST_F(StripGap, WaysOutJudgedAgainAreThoseOfTheChangedDataAndLeaveTheStop) {
    const gap_wall& w = walls[0];
    const wedge_case base = gap_case(w, 100.0, 0.1);
    struct way {
        const char* name;
        kob::KOB_CULL1_VARIANTE change;
        wedge_case changed;
    };
    const double deg = std::numbers::pi / 180.0;
    std::vector<way> ways = {
        {"from the facing", {.deplacer_bande = true, .x_debut = 0.1, .x_nouveau = 0.0}, gap_case(w, 100.0, 0.0)},
        {"from 0.3 m", {.deplacer_bande = true, .x_debut = 0.1, .x_nouveau = 0.3}, gap_case(w, 100.0, 0.3)},
        {"from 2 m", {.deplacer_bande = true, .x_debut = 0.1, .x_nouveau = 2.0}, gap_case(w, 100.0, 2.0)},
        {"delta 10", {.facteur_tan_delta = std::tan(10 * deg) / std::tan(20 * deg)}, base},
        {"delta 0", {.facteur_tan_delta = 0.0}, base},
    };
    ways[3].changed.delta = {10.0};
    ways[4].changed.delta = {0.0};
    constexpr int density = 10;
    std::vector<bool> expected;
    for (const way& c : ways) expected.push_back(!run_at_density(c.changed, density).stops);
    // Both verdicts occur.
    EXPECT_TRUE(expected[0]);
    EXPECT_FALSE(expected[1]);

    reset_engine();
    build(base);
    const int n = density * 45 / 10 - 1;
    int ierr = 0;
    kob::KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(1, n, ierr);
    kob::KOB_CULL1_MATH_INITIAL();
    kob::KOB_CULL1_MATH_CALCUL_POUSSEE_ENSEMBLE_POINT_PAREMENT(ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_EQ(kob::KOB_ERR_CULLMAN_CODE_ERREUR(), 2200403);
    const kob::KOB_ERR_CULLMAN_LIGNE line = kob::KOB_ERR_CULLMAN_LIGNE_ENREGISTREE();
    const std::vector<double> thrusts = stored_thrusts(n);
    for (std::size_t m = 0; m < ways.size(); ++m) {
        SCOPED_TRACE(ways[m].name);
        const bool holds = kob::KOB_CULL1_MATH_TIENT_AVEC(1, line.abscisse_1, ways[m].change);
        EXPECT_EQ(holds, expected[m]);
        if (holds) {
            const auto [p, b] = sweep(ways[m].changed, line.abscisse_1, 40000, true);
            EXPECT_GE(b, p * (1.0 - 1e-3)) << "at " << line.abscisse_1;
        }
        EXPECT_EQ(kob::KOB_ERR_CULLMAN_CODE_ERREUR(), 2200403);
        const kob::KOB_ERR_CULLMAN_LIGNE after = kob::KOB_ERR_CULLMAN_LIGNE_ENREGISTREE();
        EXPECT_EQ(after.etat, line.etat);
        EXPECT_EQ(after.abscisse_1, line.abscisse_1);
        EXPECT_EQ(after.abscisse_2, line.abscisse_2);
        EXPECT_EQ(after.poussee, line.poussee);
        EXPECT_EQ(after.borne, line.borne);
        EXPECT_EQ(stored_thrusts(n), thrusts);
    }
    // A start the engine does not hold, or one beyond the backfill, is no way out.
    EXPECT_FALSE(kob::KOB_CULL1_MATH_TIENT_AVEC(1, line.abscisse_1, {.deplacer_bande = true, .x_debut = 0.2}));
    EXPECT_FALSE(kob::KOB_CULL1_MATH_TIENT_AVEC(
        1, line.abscisse_1, {.deplacer_bande = true, .x_debut = 0.1, .x_nouveau = 12.0}));
    reset_engine();
}


// The engine's stored thrusts and its verdict on BASE's backfill, run with
// the change V when given, at 10 points per metre of the stem.
std::pair<std::vector<double>, int> run_changed(const wedge_case& base,
                                                const std::optional<kob::KOB_CULL1_VARIANTE>& v) {
    reset_engine();
    build(base);
    const int n = 44;
    int ierr = 0;
    kob::KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(1, n, ierr);
    EXPECT_EQ(ierr, 0);
    kob::KOB_CULL1_MATH_CREER_VARIANTE(v);
    kob::KOB_CULL1_MATH_INITIAL();
    kob::KOB_CULL1_MATH_CALCUL_POUSSEE_ENSEMBLE_POINT_PAREMENT(ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(kob::KOB_CULL1_MATH_NOMBRE_VARIANTES_REFUSEES(), 0);
    kob::KOB_CULL1_MATH_CREER_VARIANTE(std::nullopt);
    std::pair<std::vector<double>, int> r{stored_thrusts(n), kob::KOB_ERR_CULLMAN_CODE_ERREUR()};
    reset_engine();
    return r;
}

// A strip moved by the change record is the strip moved in the data: its
// own density leaves the stretch it vacates, and what the strip before it
// carries (lighter or denser, ending where it starts or running on under
// it) stays. Every point's thrust and the verdict are those of the data so
// changed.
TEST_F(StripGap, AStripMovedIsTheStripMovedInTheData) {
    const gap_wall& w = walls[0];
    // The stem under a backfill cut at 0.1, 0.3 and 0.6 m, the loads given
    // per segment (0-0.1, 0.1-0.3, 0.3-0.6, 0.6-12 m).
    const auto data = [&](std::vector<load_def> loads) {
        wedge_case c = gap_case(w, 0.0, 0.0);
        c.backfill = {{0.1, 0.0}, {0.3, 0.0}, {0.6, 0.0}, {12.0, 0.0}};
        c.loads = std::move(loads);
        return c;
    };
    const auto u = [](int segment, double q) { return load_def{segment, 2, q, q, 0.0}; };
    struct move_case {
        const char* name;
        std::vector<load_def> before, after;
        double part;  // of the density beyond 0.3 m
        double to;
    };
    const move_case cases[] = {
        {"denser after a lighter, outwards", {u(2, 10.0), u(3, 60.0), u(4, 60.0)}, {u(2, 10.0), u(4, 60.0)}, 1.0, 0.6},
        {"denser after a lighter, to the stem",
         {u(2, 10.0), u(3, 60.0), u(4, 60.0)},
         {u(1, 60.0), u(2, 10.0), u(2, 60.0), u(3, 60.0), u(4, 60.0)},
         1.0,
         0.0},
        {"lighter after a denser, outwards", {u(2, 60.0), u(3, 10.0), u(4, 10.0)}, {u(2, 60.0), u(4, 10.0)}, 1.0, 0.6},
        {"lighter after a denser, to the stem",
         {u(2, 60.0), u(3, 10.0), u(4, 10.0)},
         {u(1, 10.0), u(2, 60.0), u(2, 10.0), u(3, 10.0), u(4, 10.0)},
         1.0,
         0.0},
        {"over a strip running on under it",
         {u(2, 10.0), u(3, 10.0), u(3, 60.0), u(4, 10.0), u(4, 60.0)},
         {u(2, 10.0), u(3, 10.0), u(4, 10.0), u(4, 60.0)},
         60.0 / 70.0,
         0.6},
    };
    for (const move_case& c : cases) {
        SCOPED_TRACE(c.name);
        const kob::KOB_CULL1_VARIANTE v{
            .deplacer_bande = true, .x_debut = 0.3, .x_nouveau = c.to, .part_bande = c.part};
        const auto [moved, verdict] = run_changed(data(c.before), v);
        const auto [typed, typed_verdict] = run_changed(data(c.after), std::nullopt);
        EXPECT_EQ(verdict, typed_verdict);
        ASSERT_EQ(moved.size(), typed.size());
        const double scale = *std::max_element(typed.begin(), typed.end());
        for (std::size_t j = 0; j < typed.size(); ++j) EXPECT_NEAR(moved[j], typed[j], 1e-9 * scale) << "point " << j;
    }
}

}  // namespace
