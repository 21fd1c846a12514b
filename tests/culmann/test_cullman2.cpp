// Numerical tools of the thrust searches: bisection refinement of the best
// thrust, stationary points of a wet thrust function, roots up to degree 4.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "culmann_fixture.h"
#include "kob_cullman2.h"

using namespace kob;
using culmann_test::Culmann;

namespace {

struct search {
    int count = -7;
    KOB_CULL2_TAB_RACINES roots{-9, -9, -9, -9};
    int success = -7;
    int ierr = 0;
};

search find_roots(int degree, const std::vector<double>& poly, double start) {
    search s;
    KOB_CULL2_MATH_RECHERCHE_RACINE(degree, poly, start, s.count, s.roots, s.success, s.ierr);
    return s;
}

// A thrust function pair: function 1 given, function 2 never governing.
struct functions {
    int deg1 = 0;
    KOB_CULLM_TAB_PRF prf1{};
    KOB_CULLM_TAB_PD pd1{};
    int deg2 = 0;
    KOB_CULLM_TAB_PRF prf2{-100};
    KOB_CULLM_TAB_PD pd2{-1, 0};
};

struct bisection {
    double a, b, c, d;
    int ierr = 0;
};

bisection refine(const functions& f, bisection in, int type = 0) {
    KOB_CULL2_MATH_RECHERCHE_POUSSEE_DICHOTOMIE(type, f.deg1, f.prf1, f.pd1, f.deg2, f.prf2, f.pd2, in.a, in.b,
                                                in.c, in.d, in.ierr);
    return in;
}

}  // namespace

// Quartics expanded from chosen roots go through the Newton path and come
// back as the same set, within about (1e-7)^(1/m) relative.
TEST_F(Culmann, QuarticRootsFromKnownRoots) {
    struct known {
        std::string name;
        std::vector<double> zeros;
        double start;
        int multiplicity;
    };
    const known cases[] = {
        {"FourSimple", {1, 2, 3, 4}, 0, 1},
        {"WideMagnitudes", {0.01, 1, 10, 100}, 0, 1},
        {"ClosePair", {-3, 1, 1.001, 6}, 0.5, 1},
        {"NegativeAndPositive", {-7.5, -0.25, 0.3, 12}, 20, 1},
        {"DoubleRoot", {-3, 0.5, 2, 2}, 5, 2},
    };
    for (const known& k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<double> poly = culmann_test::polynomial_from_roots(k.zeros);
        for (double& c : poly) c *= 3.0;
        search s = find_roots(4, poly, k.start);
        ASSERT_EQ(s.ierr, 0);
        ASSERT_EQ(s.success, 1);
        ASSERT_EQ(s.count, 4);
        std::sort(s.roots.begin(), s.roots.end());
        const double tolerance = 10 * std::pow(1e-7, 1.0 / k.multiplicity);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(s.roots[i], k.zeros[i], tolerance * std::max(1.0, std::abs(k.zeros[i])));
    }

    // Two real roots and a complex pair: the cubic quotient holds one.
    search s = find_roots(4, {4, -4, 5, -4, 1}, 0);  // (t - 2)^2 (t^2 + 1)
    ASSERT_EQ(s.success, 1);
    ASSERT_EQ(s.count, 2);
    EXPECT_NEAR(s.roots[0], 2, 1e-3);
    EXPECT_NEAR(s.roots[1], 2, 1e-3);
}

TEST_F(Culmann, NewtonRootsThatTheRemainderRejects) {
    // No real root: Newton wanders for 1000 steps and its point is rejected.
    search s = find_roots(4, {4, 0, 5, 0, 1}, 0.3);  // (t^2 + 1)(t^2 + 4)
    EXPECT_EQ(s.ierr, 0);
    EXPECT_EQ(s.success, 0);
    EXPECT_EQ(s.count, -7);
    EXPECT_EQ(s.roots[0], -9);

    // A start where the slope vanishes is deflated as it stands: rejected
    // when it is no root, accepted when it is one.
    s = find_roots(4, culmann_test::polynomial_from_roots({-2, -1, 1, 2}), 0);
    EXPECT_EQ(s.success, 0);
    EXPECT_EQ(s.count, -7);
    s = find_roots(4, {0, 0, -1, 0, 1}, 0);  // t^2 (t^2 - 1)
    ASSERT_EQ(s.success, 1);
    ASSERT_EQ(s.count, 4);
    EXPECT_EQ(s.roots[3], 0.0);
    std::sort(s.roots.begin(), s.roots.end());
    EXPECT_NEAR(s.roots[0], -1, 1e-12);
    EXPECT_NEAR(s.roots[1], 0, 1e-12);
    EXPECT_NEAR(s.roots[2], 0, 1e-12);
    EXPECT_NEAR(s.roots[3], 1, 1e-12);
}

TEST_F(Culmann, RootSearchBelowDegreeFourAndErrors) {
    search s = find_roots(3, {-6, 11, -6, 1}, 0);
    EXPECT_EQ(s.success, 1);
    ASSERT_EQ(s.count, 3);
    EXPECT_NEAR(s.roots[0], 1, 1e-12);
    EXPECT_NEAR(s.roots[1], 3, 1e-12);
    EXPECT_NEAR(s.roots[2], 2, 1e-12);
    EXPECT_EQ(s.roots[3], -9);

    s = find_roots(5, {1, 2, 3, 4, 5, 6}, 0);
    EXPECT_EQ(s.ierr, 2200404);
    EXPECT_EQ(s.success, -7);
    s = find_roots(4, {1, 2, 3, 4}, 0);  // fewer coefficients than the degree needs
    EXPECT_EQ(s.ierr, 2200404);
    EXPECT_EQ(s.success, -7);
}

// The dry Coulomb wedge of a vertical smooth facing, H 5, phi 30, gamma 18:
// its maximum 75 at t = H tan(30) = 2.886751.
TEST_F(Culmann, BisectionFindsTheCoulombMaximum) {
    const double h = 5, gamma = 18, s30 = 0.5, c30 = std::sqrt(3.0) / 2;
    functions f;
    f.deg1 = 2;
    f.prf1 = {0, gamma * h * h * c30 / 2, -gamma * h * s30 / 2};
    f.pd1 = {h * s30, c30};
    const double start = 3.5;
    const double p_start = (f.prf1[1] * start + f.prf1[2] * start * start) / (f.pd1[0] + f.pd1[1] * start);
    const bisection r = refine(f, {2, 4, start, p_start});
    EXPECT_EQ(r.ierr, 0);
    EXPECT_NEAR(r.c, 5 / std::sqrt(3.0), 1e-5);
    EXPECT_NEAR(r.d, 75, 1e-9);
    EXPECT_LE(r.a, r.c);
    EXPECT_GE(r.b, r.c);
    EXPECT_LE((r.b - r.a) / r.c, 1e-6);
}

TEST_F(Culmann, BisectionEdgeCases) {
    // A constant thrust: a tie never moves the best point.
    functions flat;
    flat.prf1 = {10};
    flat.pd1 = {1, 0};
    bisection r = refine(flat, {0, 0.8, 0.3, 10});
    EXPECT_EQ(r.c, 0.3);
    EXPECT_EQ(r.d, 10);
    EXPECT_LE(r.b - r.a, 1e-6);

    // An interval already narrower than 1e-6: nothing changes.
    r = refine(flat, {2, 2 + 5e-7, 2 + 1e-7, 3});
    EXPECT_EQ(r.a, 2);
    EXPECT_EQ(r.b, 2 + 5e-7);
    EXPECT_EQ(r.c, 2 + 1e-7);
    EXPECT_EQ(r.d, 3);

    // Function 1 holds the wedge only beyond t = 1.8: the first midpoint
    // 1.75 is not admissible, the iteration still tries 2.25, then stops.
    functions pole;
    pole.prf1 = {10};
    pole.pd1 = {-1.8, 1};
    r = refine(pole, {1.5, 2.5, 2, 50});
    EXPECT_EQ(r.ierr, 0);
    EXPECT_EQ(r.a, 1.75);
    EXPECT_EQ(r.b, 2.25);
    EXPECT_EQ(r.c, 2);
    EXPECT_EQ(r.d, 50);

    // An evaluation error ends the search with its code.
    r = refine(flat, {0, 1, 0.5, 10}, 2);
    EXPECT_EQ(r.ierr, 2200405);
    EXPECT_EQ(r.c, 0.5);
}

namespace {

struct extremum {
    int count = -7;
    KOB_CULL2_TAB_RACINES points{-9, -9, -9, -9};
    int success = -7;
    int ierr = 0;
};

extremum stationary(int degree, const std::vector<double>& prf, int nb_roots, KOB_CULLM_TAB_RACINES& trf,
                    const KOB_CULLM_TAB_PD& pd) {
    extremum e;
    KOB_CULL2_MATH_RECHERCHE_EXTREMUM(degree, prf, nb_roots, trf, pd, e.count, e.points, e.success, e.ierr);
    return e;
}

}  // namespace

// Stationary points of N / ((p1 + p2 t)(g + h t)): the derivative vanishes
// at each, and a fine scan of the derivative's sign finds no other.
TEST_F(Culmann, StationaryPointsOfAWetFunction) {
    struct wet_case {
        std::string name;
        std::vector<double> zeros;  // roots of N
        KOB_CULLM_TAB_PD pd;
        double g, h;
    };
    const wet_case cases[] = {
        {"PolesOutsideTheRoots", {1, 3, 6}, {-8, 1}, 10, 1},
        {"QuadraticNumerator", {-2, 5}, {-8, 1}, 10, 1},
        {"BothPolesInTheFirstGap", {0, 5, 6}, {-2, 1}, -3, 1},
        {"PoleOnARoot", {1, 3, 6}, {-3, 1}, 10, 1},
    };
    for (const wet_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> prf = culmann_test::polynomial_from_roots(c.zeros);
        for (double& v : prf) v *= -2;
        const int degree = static_cast<int>(prf.size()) - 1;
        prf.push_back(c.g);
        prf.push_back(c.h);
        KOB_CULLM_TAB_RACINES trf{};
        std::copy(c.zeros.rbegin(), c.zeros.rend(), trf.begin());  // unsorted on entry
        const int nb = static_cast<int>(c.zeros.size());
        const extremum e = stationary(degree, prf, nb, trf, c.pd);
        ASSERT_EQ(e.ierr, 0);
        ASSERT_EQ(e.success, 1);
        EXPECT_TRUE(std::is_sorted(trf.begin(), trf.begin() + nb));

        const auto f = [&](double t) {
            double n = 0, power = 1;
            for (int k = 0; k <= degree; ++k, power *= t) n += prf[static_cast<std::size_t>(k)] * power;
            return n / ((c.pd[0] + c.pd[1] * t) * (c.g + c.h * t));
        };
        const auto slope = [&](double t) { return (f(t + 1e-6) - f(t - 1e-6)) / 2e-6; };
        // A pole on a root of N is a root of the derivative's numerator too,
        // where the function has a removable gap: left out of the checks.
        const double pole1 = -c.pd[0] / c.pd[1], pole2 = -c.g / c.h;
        const auto at_pole = [&](double t) { return std::min(std::abs(t - pole1), std::abs(t - pole2)) < 1e-3; };
        int found_inside = 0;
        for (int k = 0; k < e.count; ++k) {
            const double t = e.points[static_cast<std::size_t>(k)];
            if (at_pole(t)) continue;
            EXPECT_NEAR(slope(t), 0.0, 1e-5 * std::max(1.0, std::abs(f(t)))) << "t = " << t;
            found_inside += std::abs(t) < 20;
        }
        // Sign changes of the slope away from the poles are stationary points.
        int changes = 0;
        for (double t = -20; t < 20; t += 0.01) {
            if (std::min(std::abs(t - pole1), std::abs(t + 0.01 - pole1)) < 0.05) continue;
            if (std::min(std::abs(t - pole2), std::abs(t + 0.01 - pole2)) < 0.05) continue;
            if ((slope(t) > 0) != (slope(t + 0.01) > 0)) ++changes;
        }
        EXPECT_EQ(found_inside, changes);
    }
}

TEST_F(Culmann, StationaryPointsNotSoughtBetweenInterleavedPoles) {
    // Roots 0, 4, 8 with a pole in each gap: none is sought.
    std::vector<double> prf = culmann_test::polynomial_from_roots({0, 4, 8});
    prf.push_back(-6);  // g + h t vanishes at 6
    prf.push_back(1);
    KOB_CULLM_TAB_RACINES trf{8, 0, 4};
    const extremum e = stationary(3, prf, 3, trf, {-2, 1});
    EXPECT_EQ(e.ierr, 0);
    EXPECT_EQ(e.success, 1);
    EXPECT_EQ(e.count, 0);
    EXPECT_EQ(trf, (KOB_CULLM_TAB_RACINES{0, 4, 8}));

    KOB_CULLM_TAB_RACINES none{};
    EXPECT_EQ(stationary(5, {1, 2, 3, 4, 5, 6, 7, 8}, 0, none, {1, 1}).ierr, 2200404);
    EXPECT_EQ(stationary(3, {1, 2, 3, 4, 5}, 0, none, {1, 1}).ierr, 2200404);
}
