// Polynomial operations of the thrust functions: value, closed-form real
// roots up to degree 3 and the limit at infinity.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "culmann_fixture.h"

using namespace kob;
using culmann_test::Culmann;

namespace {

struct roots {
    int count = -1;
    KOB_CULLM_TAB_RACINES values{-9, -9, -9};
    int ierr = 0;
};

roots closed_form(int degree, const std::vector<double>& coef, int ierr_in = 0) {
    roots r;
    r.ierr = ierr_in;
    KOB_CULLM_MATH_RACINE_POLYNOME(degree, coef, r.count, r.values, r.ierr);
    return r;
}

struct closed_form_case {
    std::string name;
    int degree;
    std::vector<double> coef;
    std::vector<double> expected;  // in the order returned
    double tolerance;
};

class ClosedFormRoots : public Culmann, public ::testing::WithParamInterface<closed_form_case> {};

}  // namespace

// Each branch of the closed forms, with the order of the roots it returns.
TEST_P(ClosedFormRoots, GivesTheRootsInTheirOrder) {
    const closed_form_case& c = GetParam();
    const roots r = closed_form(c.degree, c.coef);
    ASSERT_EQ(r.ierr, 0);
    ASSERT_EQ(r.count, static_cast<int>(c.expected.size()));
    for (std::size_t k = 0; k < c.expected.size(); ++k) EXPECT_NEAR(r.values[k], c.expected[k], c.tolerance) << k;
}

INSTANTIATE_TEST_SUITE_P(
    Culmann, ClosedFormRoots,
    ::testing::Values(
        closed_form_case{"ThreeRealRootsByTheCosine", 3, {-6, 11, -6, 1}, {1, 3, 2}, 1e-12},
        closed_form_case{"OneRootByTheInverseSinh", 3, {1, 1, 0, 1}, {-0.6823278038280194}, 1e-12},
        closed_form_case{"OneRootByTheInverseCosh", 3, {5, -3, 0, 1}, {-2.279018786166594}, 1e-12},
        closed_form_case{"TripleRoot", 3, {-8, 12, -6, 1}, {2, 2, 2}, 0},
        closed_form_case{"OneRootByTheCubeRoot", 3, {-8, 0, 0, 1}, {2}, 1e-14},
        closed_form_case{"NegativeLeadingCoefficient", 3, {6, -11, 6, -1}, {1, 3, 2}, 1e-12},
        closed_form_case{"SmallLeadingCoefficientIsAQuadratic", 3, {4, -5, 1, 5e-8}, {4, 1}, 1e-14},
        closed_form_case{"SlightlyNegativeDiscriminantGivesTwoRoots", 2, {1.25e-8, 0, 1},
                         {std::sqrt(5e-8) / 2, -std::sqrt(5e-8) / 2}, 1e-18},
        closed_form_case{"NegativeDiscriminantGivesNone", 2, {5e-8, 0, 1}, {}, 0},
        closed_form_case{"CoefficientsBeyondTheDegreeAreIgnored", 1, {3, -2, 7, 9}, {1.5}, 1e-15},
        closed_form_case{"SmallLinearCoefficientGivesNone", 1, {1, 5e-8}, {}, 0},
        closed_form_case{"ConstantGivesNone", 0, {0}, {}, 0}),
    [](const ::testing::TestParamInfo<closed_form_case>& info) { return info.param.name; });

// Cubics expanded from chosen roots come back as the same set, within a
// tolerance growing with the multiplicity, about (1e-7)^(1/m) relative.
TEST_F(Culmann, CubicRootsFromKnownRoots) {
    struct known {
        std::vector<double> zeros;
        int multiplicity;
    };
    const known cases[] = {
        {{-5, 0.5, 40}, 1},   {{1e-3, 1, 1e3}, 1}, {{1, 1.001, 5}, 1}, {{-2, 4, 4}, 2},
        {{2, 2, 7}, 2},      {{3, 3, 3}, 3},     {{-1.5, -1.5, -1.5}, 3},
    };
    for (const known& k : cases) {
        SCOPED_TRACE(testing::Message() << k.zeros[0] << ", " << k.zeros[1] << ", " << k.zeros[2]);
        // Scaled so that the leading coefficient is not 1.
        std::vector<double> coef = culmann_test::polynomial_from_roots(k.zeros);
        for (double& c : coef) c *= -2.5;
        roots r = closed_form(3, coef);
        ASSERT_EQ(r.ierr, 0);
        ASSERT_EQ(r.count, 3);
        std::sort(r.values.begin(), r.values.end());
        const double tolerance = 10 * std::pow(1e-7, 1.0 / k.multiplicity);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(r.values[i], k.zeros[i], tolerance * std::max(1.0, std::abs(k.zeros[i])));
    }
    // One real root and a complex pair.
    const roots one = closed_form(3, {-2, 1, -2, 1});  // (t - 2)(t^2 + 1)
    ASSERT_EQ(one.count, 1);
    EXPECT_NEAR(one.values[0], 2, 1e-12);
}

TEST_F(Culmann, PolynomialValueDryAndWet) {
    const std::array<double, 7> wet_cubic = {1, -2, 0.5, 3, 4, 0.5, 99};  // degree 3, then gs 4, hs 0.5
    double v = 0;
    int ierr = 0;
    KOB_CULLM_MATH_IMAGE_POLYNOME(0, 3, wet_cubic, 2, v, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_DOUBLE_EQ(v, 1 - 4 + 2 + 24);
    KOB_CULLM_MATH_IMAGE_POLYNOME(1, 3, wet_cubic, 2, v, ierr);
    EXPECT_DOUBLE_EQ(v, 23.0 / 5.0);
    const std::array<double, 5> quartic = {1, 0, 0, 0, 2};
    KOB_CULLM_MATH_IMAGE_POLYNOME(0, 4, quartic, -3, v, ierr);
    EXPECT_DOUBLE_EQ(v, 163);
}

TEST_F(Culmann, PolynomialOperationErrors) {
    const std::array<double, 7> coef = {1, 2, 3, 4, 5, 6, 7};
    struct value_call {
        int type, degree;
        std::size_t size;
        int ierr_in, code;
    };
    // Point type first, then the degree (out of range, or beyond the array
    // with the wet factor), then a code pending on entry.
    const value_call calls[] = {
        {2, 5, 7, 0, 2200405}, {-1, 1, 7, 0, 2200405}, {0, 5, 7, 0, 2200404}, {0, -1, 7, 0, 2200404},
        {1, 4, 6, 0, 2200404}, {0, 4, 4, 0, 2200404}, {0, 2, 7, 2200111, 2200111},
    };
    for (const value_call& c : calls) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " degree " << c.degree << " size " << c.size);
        KOB_ERR_CULLMAN_RAZ_ERREUR();
        const std::span<const double> view(coef.data(), c.size);
        double v = -7;
        int ierr = c.ierr_in;
        KOB_CULLM_MATH_IMAGE_POLYNOME(c.type, c.degree, view, 1, v, ierr);
        EXPECT_EQ(ierr, c.code);
        EXPECT_EQ(v, -7);
        int sign = -7;
        double limit = -7;
        ierr = c.ierr_in;
        KOB_CULLM_MATH_LIMITE_INFINIE_FRACTION_POLYNOME(c.type, c.degree, view, std::array<double, 2>{1, 1}, sign,
                                                        limit, ierr);
        EXPECT_EQ(ierr, c.code);
        EXPECT_EQ(sign, -7);
        EXPECT_EQ(limit, -7);
        EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), c.ierr_in == 0 ? c.code : 0);
    }
    // Closed forms: degree 4 is refused, the count set to 0 first.
    roots r = closed_form(4, {1, 2, 3, 4, 5});
    EXPECT_EQ(r.ierr, 2200404);
    EXPECT_EQ(r.count, 0);
    r = closed_form(3, {-6, 11, -6, 1}, 2200111);
    EXPECT_EQ(r.ierr, 2200111);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.values[0], -9);
}

TEST_F(Culmann, LimitAtInfinity) {
    struct limit_case {
        std::string name;
        int type, degree;
        std::vector<double> prf;
        std::array<double, 2> pd;
        int sign;
        double limit;  // -7: not written
    };
    const limit_case cases[] = {
        {"CubicOverLinearGrowsWithTheLeadingRatio", 0, 3, {1, 1, 1, 2}, {1, 3}, 1, -7},
        {"CubicOverNegativeLinearFalls", 0, 3, {1, 1, 1, 2}, {1, -3}, -1, -7},
        {"EqualDegreesGiveTheirRatio", 0, 1, {5, -6}, {1, 4}, 0, -1.5},
        {"LowerNumeratorGivesZero", 0, 0, {5}, {1, 4}, 0, 0},
        {"FlatDenominatorIsOfDegreeZero", 0, 1, {5, 6}, {2, 5e-8}, 1, -7},
        // Wet: the denominator times (gs + hs t) is of degree 2.
        {"WetCubicOverQuadratic", 1, 3, {1, 0, 0, -4, 2, 0.5}, {1, 2}, -1, -7},
        {"WetQuadraticOverQuadratic", 1, 2, {1, 0, 6, 2, 0.5}, {1, 2}, 0, 6.0},
        {"WetWithoutSlopeOfTheFactor", 1, 1, {1, 6, 2, 0}, {1, 2}, 0, 1.5},
    };
    for (const limit_case& c : cases) {
        SCOPED_TRACE(c.name);
        int sign = -7;
        double limit = -7;
        int ierr = 0;
        KOB_CULLM_MATH_LIMITE_INFINIE_FRACTION_POLYNOME(c.type, c.degree, c.prf, c.pd, sign, limit, ierr);
        EXPECT_EQ(ierr, 0);
        EXPECT_EQ(sign, c.sign);
        EXPECT_DOUBLE_EQ(limit, c.limit);
    }
}
