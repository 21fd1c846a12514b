// A uniform strip starting a short gap behind the facing: the verdict on the
// slip lines from the facing is the same whatever the density of the points,
// and every stop is confirmed by a sweep of slip lines at the point named.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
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
