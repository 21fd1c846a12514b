#include "rac_racines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "test_files.h"

namespace kob {
namespace {

struct found {
    int nb = 0;
    int code = -1;
    std::vector<double> racs;
    std::vector<int> rangs;
};

found chercher(const std::vector<double>& poly, std::size_t size = 5, RAC_OPTIONS options = {}) {
    found f;
    f.racs.assign(size, 99.0);
    f.rangs.assign(size, 99);
    options.RANGS_RACS = std::span<int>(f.rangs);
    options.CODE_ERREUR = &f.code;
    RAC_CHERCHER(poly, f.nb, f.racs, options);
    return f;
}

// Coefficients, constant first, of lead * prod (x - r)^k.
std::vector<double> from_roots(const std::vector<std::pair<double, int>>& roots, double lead = 1.0) {
    std::vector<double> p{lead};
    for (const auto& [r, k] : roots)
        for (int i = 0; i < k; ++i) {
            std::vector<double> q(p.size() + 1, 0.0);
            for (std::size_t j = 0; j < p.size(); ++j) {
                q[j + 1] += p[j];
                q[j] -= r * p[j];
            }
            p = q;
        }
    return p;
}

// Multiplies by (x^2 + b x + c), a factor without real root when b^2 < 4c.
std::vector<double> times_quadratic(const std::vector<double>& p, double b, double c) {
    std::vector<double> q(p.size() + 2, 0.0);
    for (std::size_t j = 0; j < p.size(); ++j) {
        q[j] += c * p[j];
        q[j + 1] += b * p[j];
        q[j + 2] += p[j];
    }
    return q;
}

struct root_case {
    std::string name;
    std::vector<double> poly;
    std::vector<double> racs;
    std::vector<int> rangs;
    double tol;
};

class KnownRoots : public ::testing::TestWithParam<root_case> {};

TEST_P(KnownRoots, AscendingWithMultiplicities) {
    const auto& c = GetParam();
    const auto f = chercher(c.poly);
    EXPECT_EQ(f.code, 0);
    ASSERT_EQ(f.nb, static_cast<int>(c.racs.size()));
    for (std::size_t i = 0; i < c.racs.size(); ++i) {
        EXPECT_NEAR(f.racs[i], c.racs[i], c.tol) << "root " << i;
        EXPECT_EQ(f.rangs[i], c.rangs[i]) << "root " << i;
    }
    for (std::size_t i = c.racs.size(); i < f.racs.size(); ++i) {
        EXPECT_EQ(f.racs[i], 0.0);
        EXPECT_EQ(f.rangs[i], 0);
    }
}

const double r2 = std::sqrt(2.0);

INSTANTIATE_TEST_SUITE_P(
    Rac, KnownRoots,
    ::testing::Values(
        root_case{"linear", {-2, 3, 0, 0, 0, 0, 0, 0}, {2.0 / 3.0}, {1}, 1e-15},
        root_case{"quadratic_two", {2, -3, 1}, {1, 2}, {1, 1}, 1e-15},
        root_case{"quadratic_b_zero", {-2, 0, 1}, {-r2, r2}, {1, 1}, 1e-15},
        root_case{"quadratic_b_zero_negative_lead", {2, 0, -1}, {-r2, r2}, {1, 1}, 1e-15},
        root_case{"quadratic_negative_lead", {-2, 3, -1}, {1, 2}, {1, 1}, 1e-15},
        root_case{"quadratic_none", {1, 0, 1}, {}, {}, 0},
        root_case{"quadratic_double", {1, 2, 1}, {-1}, {2}, 1e-15},
        // The vertex value is within the absolute tolerance of 0.
        root_case{"quadratic_vertex_within_tolerance", {1e-15, 0, 1}, {0}, {2}, 0},
        root_case{"quadratic_vertex_beyond_tolerance", {2e-14, 0, 1}, {}, {}, 0},
        root_case{"cubic_triple", {0, 0, 0, 1}, {0}, {3}, 0},
        root_case{"cubic_q_zero", {-1, 0, 0, 1}, {1}, {1}, 1e-15},
        root_case{"cubic_r_zero", {0, -1, 0, 1}, {-1, 0, 1}, {1, 1, 1}, 1e-15},
        root_case{"cubic_r_zero_shifted", {-6, 11, -6, 1}, {1, 2, 3}, {1, 1, 1}, 1e-14},
        root_case{"cubic_double_right", {2, -3, 0, 1}, {-2, 1}, {1, 2}, 1e-14},
        root_case{"cubic_double_left", {-2, -3, 0, 1}, {-1, 2}, {2, 1}, 1e-14},
        root_case{"cubic_one_real", {1, 1, 0, 1}, {-0.6823278038280193}, {1}, 1e-15},
        root_case{"cubic_trigonometric", from_roots({{-1.5, 1}, {0.25, 1}, {7, 1}}), {-1.5, 0.25, 7}, {1, 1, 1}, 1e-14},
        root_case{"quartic_double_then_quotient", {6, -17, 17, -7, 1}, {1, 2, 3}, {2, 1, 1}, 1e-12},
        root_case{"quartic_triple", {2, -7, 9, -5, 1}, {1, 2}, {3, 1}, 1e-12},
        root_case{"quartic_fourth_power", {1, -4, 6, -4, 1}, {1}, {4}, 1e-12},
        root_case{"quartic_two_doubles", {1, 0, -2, 0, 1}, {-1, 1}, {2, 2}, 1e-12},
        root_case{"quartic_none", {1, 0, 0, 0, 1}, {}, {}, 0},
        root_case{"quartic_none_negated", {-1, 0, 0, 0, -1}, {}, {}, 0},
        root_case{"quartic_ferrari", {4, 0, -5, 0, 1}, {-2, -1, 1, 2}, {1, 1, 1, 1}, 1e-13},
        root_case{"quartic_two_real_two_complex", times_quadratic(from_roots({{-0.5, 1}, {3, 1}}), 1, 2), {-0.5, 3}, {1, 1}, 1e-13},
        root_case{"quintic_simple", {-120, 274, -225, 85, -15, 1}, {1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}, 1e-11},
        root_case{"quintic_simple_negated", {240, -548, 450, -170, 30, -2}, {1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}, 1e-11},
        root_case{"quintic_one_minus_x5", {1, 0, 0, 0, 0, -1}, {1}, {1}, 1e-14},
        root_case{"quintic_one_real", {-2, 1, -2, 1, -2, 1}, {2}, {1}, 1e-14},
        root_case{"quintic_root_at_zero", {0, -1, 0, 0, 0, 1}, {-1, 0, 1}, {1, 1, 1}, 1e-14},
        root_case{"quintic_fifth_power", {-243, 405, -270, 90, -15, 1}, {3}, {5}, 1e-12},
        root_case{"quintic_triple_and_double", {4, 8, 1, -5, -1, 1}, {-1, 2}, {3, 2}, 1e-9},
        root_case{"quintic_two_doubles_and_simple", {-12, 40, -51, 31, -9, 1}, {1, 2, 3}, {2, 2, 1}, 1e-9},
        root_case{"quintic_double_then_cubic", from_roots({{1, 2}, {-2, 1}, {0.5, 1}, {4, 1}}), {-2, 0.5, 1, 4}, {1, 1, 2, 1}, 1e-9}),
    [](const auto& info) { return info.param.name; });

TEST(RacChercher, EmptyConstantAndZeroPolynomials) {
    auto f = chercher({});
    EXPECT_EQ(f.code, RAC_ERR_TAILLE);
    EXPECT_EQ(f.nb, 0);
    EXPECT_EQ(f.racs, std::vector<double>(5, 0.0));
    EXPECT_EQ(f.rangs, std::vector<int>(5, 0));

    f = chercher({5.0});
    EXPECT_EQ(f.code, 0);
    EXPECT_EQ(f.nb, 0);

    for (const auto& zero : {std::vector<double>{0.0}, std::vector<double>{0.0, 0.0, 0.0}}) {
        f = chercher(zero, 2, {.X_MIN = 1.0, .X_MAX = 2.0, .RANGS_IMPAIRS = true});
        EXPECT_EQ(f.code, 0);
        EXPECT_EQ(f.nb, RAC_TOUTES_RACINES);
        EXPECT_EQ(f.racs, std::vector<double>(2, 0.0));
    }
}

TEST(RacChercher, DegreeAndSizeErrors) {
    std::vector<double> sextic{1, 0, 0, 0, 0, 1, 1};
    auto f = chercher(sextic);
    EXPECT_EQ(f.code, RAC_ERR_DEGRE);
    EXPECT_EQ(f.nb, 0);
    EXPECT_EQ(f.racs, std::vector<double>(5, 0.0));

    // Trailing zeros do not count: this is x^5 - 1.
    sextic = {-1, 0, 0, 0, 0, 1, 0};
    f = chercher(sextic);
    EXPECT_EQ(f.code, 0);
    ASSERT_EQ(f.nb, 1);
    EXPECT_DOUBLE_EQ(f.racs[0], 1.0);

    const std::vector<double> cubic{-6, 11, -6, 1};
    f = chercher(cubic, 2);
    EXPECT_EQ(f.code, RAC_ERR_TAILLE);
    EXPECT_EQ(f.nb, 0);
    EXPECT_EQ(f.racs, std::vector<double>(2, 0.0));

    // The multiplicity array is checked on its own.
    std::vector<double> racs(3, 7.0);
    std::vector<int> rangs(2, 7);
    int nb = -1, code = -1;
    RAC_CHERCHER(cubic, nb, racs, {.RANGS_RACS = std::span<int>(rangs), .CODE_ERREUR = &code});
    EXPECT_EQ(code, RAC_ERR_TAILLE);
    EXPECT_EQ(racs, std::vector<double>(3, 0.0));
    EXPECT_EQ(rangs, std::vector<int>(2, 0));

    // Without the optional arguments the roots still come back.
    RAC_CHERCHER(cubic, nb, racs);
    EXPECT_EQ(nb, 3);
}

TEST(RacChercher, OddMultiplicityFilter) {
    const std::vector<double> square{1, -2, 1};
    auto f = chercher(square, 2, {.RANGS_IMPAIRS = true});
    EXPECT_EQ(f.nb, 0);
    EXPECT_EQ(f.racs, std::vector<double>(2, 0.0));
    f = chercher(square, 2, {.RANGS_IMPAIRS = false});
    ASSERT_EQ(f.nb, 1);
    EXPECT_EQ(f.racs[0], 1.0);
    EXPECT_EQ(f.rangs[0], 2);

    // (x - 1)^2 (x - 2)(x - 3): only the sign changes remain, still ascending.
    f = chercher({6, -17, 17, -7, 1}, 4, {.RANGS_IMPAIRS = true});
    ASSERT_EQ(f.nb, 2);
    EXPECT_NEAR(f.racs[0], 2.0, 1e-12);
    EXPECT_NEAR(f.racs[1], 3.0, 1e-12);
    EXPECT_EQ(f.rangs, (std::vector<int>{1, 1, 0, 0}));
}

TEST(RacChercher, BoundsKeepRootsEqualToThem) {
    const std::vector<double> cubic{0, -1, 0, 1};  // roots -1, 0, 1
    auto f = chercher(cubic, 3, {.X_MIN = 0.0, .X_MAX = 1.0});
    ASSERT_EQ(f.nb, 2);
    EXPECT_EQ(f.racs, (std::vector<double>{0.0, 1.0, 0.0}));
    f = chercher(cubic, 3, {.X_MIN = 0.5});
    ASSERT_EQ(f.nb, 1);
    EXPECT_EQ(f.racs[0], 1.0);
    f = chercher(cubic, 3, {.X_MAX = -1.0});
    ASSERT_EQ(f.nb, 1);
    EXPECT_EQ(f.racs[0], -1.0);
    // Quartic roots come back from Ferrari unordered; bounds keep the order sorted.
    f = chercher({4, 0, -5, 0, 1}, 4, {.X_MIN = -1.5, .X_MAX = 10.0});
    ASSERT_EQ(f.nb, 3);
    EXPECT_NEAR(f.racs[0], -1.0, 1e-13);
    EXPECT_NEAR(f.racs[1], 1.0, 1e-13);
    EXPECT_NEAR(f.racs[2], 2.0, 1e-13);
}

TEST(RacChercher, ScalingACubicChangesNothing) {
    for (const auto& cubic : {std::vector<double>{-6, 11, -6, 1}, std::vector<double>{2, -3, 0, 1},
                              std::vector<double>{1, 1, 0, 1}, std::vector<double>{0, 0, 0, 1}}) {
        const auto ref = chercher(cubic);
        for (double factor : {-2.0, 1e-9, 3e7}) {
            std::vector<double> scaled = cubic;
            for (auto& c : scaled) c *= factor;
            const auto f = chercher(scaled);
            ASSERT_EQ(f.nb, ref.nb) << factor;
            for (int i = 0; i < f.nb; ++i) {
                EXPECT_NEAR(f.racs[i], ref.racs[i], 1e-14) << factor;
                EXPECT_EQ(f.rangs[i], ref.rangs[i]) << factor;
            }
        }
    }
}

// Three distinct roots at strain scale: the reduced cubic's discriminant is
// of the order of the roots' sixth power, far below any absolute tolerance.
TEST(RacChercher, CubicAtStrainScaleKeepsDistinctRoots) {
    auto f = chercher(from_roots({{1e-3, 1}, {2e-3, 1}, {4e-3, 1}}));
    ASSERT_EQ(f.nb, 3);
    EXPECT_NEAR(f.racs[0], 1e-3, 1e-17);
    EXPECT_NEAR(f.racs[1], 2e-3, 1e-17);
    EXPECT_NEAR(f.racs[2], 4e-3, 1e-17);
    EXPECT_EQ(f.rangs, (std::vector<int>{1, 1, 1, 0, 0}));

    // True multiple roots stay multiple at that scale.
    f = chercher(from_roots({{-2e-3, 1}, {1e-3, 2}}));
    ASSERT_EQ(f.nb, 2);
    EXPECT_NEAR(f.racs[0], -2e-3, 1e-16);
    EXPECT_NEAR(f.racs[1], 1e-3, 1e-16);
    EXPECT_EQ(f.rangs[1], 2);
    f = chercher(from_roots({{3.5e-3, 3}}));
    ASSERT_EQ(f.nb, 1);
    EXPECT_NEAR(f.racs[0], 3.5e-3, 1e-17);
    EXPECT_EQ(f.rangs[0], 3);
}

// A simple real root above 2^26: the bisection bracket reaches one ulp while
// still wider than its target width, and must stop there.
TEST(RacChercher, QuinticRootFarFromZeroEnds) {
    for (double r : {2.5e8 + 0.123456789, 7e7 + 0.3, 2.5e8}) {
        // (x - r)(x^4 + x^2 + 0.3x + 1)
        const std::vector<double> p{-r, 1 - 0.3 * r, 0.3 - r, 1, -r, 1};
        const auto f = chercher(p);
        ASSERT_EQ(f.nb, 1) << r;
        EXPECT_NEAR(f.racs[0], r, r * 1e-15) << r;
    }
}

TEST(RacChercher, NonFiniteCoefficientsGiveNoRoot) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& poly : {std::vector<double>{nan, 1, 0, 0, 0, 1}, std::vector<double>{1, 0, inf, 0, 0, 1},
                             std::vector<double>{-1, 2, 0, inf}, std::vector<double>{1, nan},
                             std::vector<double>{1, 2, 3, 4, 5, nan}}) {
        const auto f = chercher(poly);
        EXPECT_EQ(f.code, 0);
        EXPECT_EQ(f.nb, 0);
        EXPECT_EQ(f.racs, std::vector<double>(5, 0.0));
    }
}

TEST(RacChercher, PolynomialOperations) {
    const std::vector<double> one{4.5};
    EXPECT_EQ(GEN_VALEUR_POLY(one, -3.0), 4.5);
    EXPECT_TRUE(RAC_POLY_DERIVEE(one).empty());
    const std::vector<double> p{2, -3, 1};
    const std::vector<double> x{0, 1, 3};
    EXPECT_EQ(GEN_VALEURS_POLY(p, x), (std::vector<double>{2, 0, 2}));
    EXPECT_EQ(RAC_POLY_DERIVEE(p), (std::vector<double>{-3, 2}));
}

// Reference: roots chosen first, polynomials built from them.
std::uint64_t draw(std::mt19937_64& rng) { return rng() >> 11; }
double uniform(std::mt19937_64& rng, double lo, double hi) {
    return lo + (hi - lo) * static_cast<double>(draw(rng)) * 0x1p-53;
}

// Roots in [-1, 1] pairwise at least `gap` apart.
std::vector<double> separated_roots(std::mt19937_64& rng, int n, double gap) {
    std::vector<double> r;
    while (static_cast<int>(r.size()) < n) {
        const double x = uniform(rng, -1.0, 1.0);
        if (std::all_of(r.begin(), r.end(), [&](double y) { return std::fabs(x - y) >= gap; })) r.push_back(x);
    }
    std::sort(r.begin(), r.end());
    return r;
}

TEST(RacChercher, RandomCubicsAtEveryScale) {
    std::mt19937_64 rng(20261214);
    int checked = 0;
    for (int trial = 0; trial < 600; ++trial) {
        const double scale = std::pow(10.0, uniform(rng, -6.0, 3.0));
        const double lead = uniform(rng, 0.5, 2.0) * (trial % 2 ? -1.0 : 1.0) * std::pow(10.0, uniform(rng, -3.0, 3.0));
        std::vector<double> roots = separated_roots(rng, 3, 0.1);
        std::vector<std::pair<double, int>> factors;
        for (auto& x : roots) {
            x *= scale;
            factors.push_back({x, 1});
        }
        if (trial % 3 == 0) {
            // One real root and a complex pair of the same scale.
            roots.resize(1);
            factors.resize(1);
            auto p = times_quadratic(from_roots(factors, lead), 0.4 * scale, 0.5 * scale * scale);
            const auto f = chercher(p);
            ASSERT_EQ(f.nb, 1) << "trial " << trial;
            EXPECT_NEAR(f.racs[0], roots[0], 1e-12 * scale) << "trial " << trial;
        } else {
            const auto f = chercher(from_roots(factors, lead));
            ASSERT_EQ(f.nb, 3) << "trial " << trial << " scale " << scale;
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(f.racs[i], roots[i], 1e-12 * scale) << "trial " << trial;
        }
        ++checked;
    }
    EXPECT_EQ(checked, 600);
}

// Quartics and quintics at scales where the absolute value tolerance of the
// critical-point test stays far below the polynomial's values.
TEST(RacChercher, RandomQuarticsAndQuintics) {
    std::mt19937_64 rng(5);
    for (int trial = 0; trial < 400; ++trial) {
        const int degree = trial % 2 ? 5 : 4;
        const double scale = std::pow(10.0, uniform(rng, -0.5, 2.0));
        const int n_real = (trial / 2) % 2 ? degree : degree - 2;
        std::vector<double> roots = separated_roots(rng, n_real, 0.15);
        std::vector<std::pair<double, int>> factors;
        for (auto& x : roots) {
            x *= scale;
            factors.push_back({x, 1});
        }
        auto p = from_roots(factors, uniform(rng, -3.0, 3.0) + 0.01);
        if (n_real < degree) p = times_quadratic(p, -0.3 * scale, 0.6 * scale * scale);
        const auto f = chercher(p);
        ASSERT_EQ(f.nb, n_real) << "trial " << trial << " scale " << scale;
        for (int i = 0; i < n_real; ++i) EXPECT_NEAR(f.racs[i], roots[i], 1e-9 * scale) << "trial " << trial;
    }
}

TEST(RacChercher, MultipleRootsWithToleranceGrowingWithMultiplicity) {
    struct multiple_case {
        std::vector<std::pair<double, int>> roots;
    };
    const std::vector<multiple_case> cases{
        {{{1, 2}, {2, 1}, {3, 1}}}, {{{1, 3}, {2, 1}}},        {{{-1, 3}, {2, 2}}},
        {{{3, 5}}},                 {{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}}, {{{-0.7, 2}, {0.4, 3}}},
        {{{-1, 2}, {1, 2}}},        {{{0.25, 4}}}};
    for (const auto& c : cases) {
        const auto f = chercher(from_roots(c.roots));
        ASSERT_EQ(f.nb, static_cast<int>(c.roots.size()));
        for (std::size_t i = 0; i < c.roots.size(); ++i) {
            const int k = c.roots[i].second;
            EXPECT_NEAR(f.racs[i], c.roots[i].first, std::pow(1e-15, 1.0 / (k + 1))) << "root " << i;
            EXPECT_EQ(f.rangs[i], k);
        }
    }
}

// Quartics and quintics against numpy: roots a thousandth of the scale
// apart, double and triple roots, complex pairs, scales from 6e-5 to 1e3,
// the faults once seen first (a simple root lost beside a triple one, two
// simple roots 0.015 apart, a quintic at the scale of strains). Table written
// once by roots_reference.py; every real root to 1e-8 of the scale, with its
// multiplicity.
TEST(RacChercher, QuarticsAndQuinticsAgainstNumpy) {
    int rows = 0;
    for (const std::string& line : test_support::read_lines(KOB_ROOTS_REFERENCE)) {
        std::istringstream in(line);
        int degree = 0, count = 0;
        in >> degree;
        std::vector<double> poly(static_cast<std::size_t>(degree) + 1);
        for (double& c : poly) in >> c;
        in >> count;
        std::vector<double> roots(static_cast<std::size_t>(count));
        std::vector<int> ranks(static_cast<std::size_t>(count));
        double scale = 0.0;
        for (int i = 0; i < count; ++i) {
            in >> roots[static_cast<std::size_t>(i)] >> ranks[static_cast<std::size_t>(i)];
            scale = std::max(scale, std::fabs(roots[static_cast<std::size_t>(i)]));
        }
        SCOPED_TRACE(line);
        const auto f = chercher(poly);
        EXPECT_EQ(f.code, 0);
        ASSERT_EQ(f.nb, count);
        for (int i = 0; i < count; ++i) {
            EXPECT_NEAR(f.racs[static_cast<std::size_t>(i)], roots[static_cast<std::size_t>(i)], 1e-8 * scale) << i;
            EXPECT_EQ(f.rangs[static_cast<std::size_t>(i)], ranks[static_cast<std::size_t>(i)]) << i;
        }
        ++rows;
    }
    EXPECT_EQ(rows, 63);
}

}  // namespace
}  // namespace kob
