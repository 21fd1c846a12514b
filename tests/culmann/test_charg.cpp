#include <cmath>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "culmann_fixture.h"
#include "kob_cullman_interne.h"

using namespace kob;
using culmann_test::add_backfill;
using culmann_test::Culmann;

namespace {

struct force {
    double x = 0, y = 0;
};

struct polynomial {
    double ax = 0, bx = 0, cx = 0, ay = 0, by = 0, cy = 0;
    force at(double t) const { return {ax * t * t + bx * t + cx, ay * t * t + by * t + cy}; }
};

int line_load(int i, double p, double incn) {
    int ierr = -1;
    KOB_CHARG_MATH_CREER_COUTEAU(i, p, incn, ierr);
    return ierr;
}

int uniform_load(int i, double q, double incn) {
    int ierr = -1;
    KOB_CHARG_MATH_CREER_SURFACIQUE_UNIFORME(i, q, incn, ierr);
    return ierr;
}

int trapezoid_load(int i, double q1, double q2, double incn) {
    int ierr = -1;
    KOB_CHARG_MATH_CREER_SURFACIQUE_TRAPEZOIDALE(i, q1, q2, incn, ierr);
    return ierr;
}

force resultant(int i) {
    force f;
    int ierr = -1;
    KOB_CHARG_MATH_CALCUL_RESULTANTE(i, f.x, f.y, ierr);
    EXPECT_EQ(ierr, 0);
    return f;
}

polynomial polynomial_of(int i) {
    polynomial p;
    int ierr = -1;
    KOB_CHARG_MATH_CALCUL_POLYNOME(i, p.ax, p.bx, p.cx, p.ay, p.by, p.cy, ierr);
    EXPECT_EQ(ierr, 0);
    return p;
}

void expect_force(force f, double x, double y) {
    EXPECT_NEAR(f.x, x, 1e-12);
    EXPECT_NEAR(f.y, y, 1e-12);
}

int load_count(int i) {
    int n = -1, ierr = -1;
    KOB_CHARG_TAB_TYPES types{};
    KOB_CHARG_TAB_VALEURS p1{}, p2{}, incn{};
    KOB_CHARG_MATH_LECTURE_SEGMENT_REMBLAI(i, n, types, p1, p2, incn, ierr);
    return n;
}

// A level segment of length 4, one of length 2 rising at 30 degrees, a level one of length 3.
class CulmannLoads : public Culmann {
protected:
    void SetUp() override {
        Culmann::SetUp();
        ASSERT_EQ(add_backfill({{4, 0}, {4 + std::sqrt(3.0), 1}, {7 + std::sqrt(3.0), 1}}), 0);
    }
};

}  // namespace

TEST_F(CulmannLoads, LineLoadDirection) {
    ASSERT_EQ(line_load(1, 10, 0), 0);
    expect_force(resultant(1), 0, -10);
    KOB_CHARG_MATH_INITIAL();
    ASSERT_EQ(line_load(1, 10, 30), 0);
    expect_force(resultant(1), 4.999999999999999, -8.660254037844387);
    EXPECT_NEAR(resultant(1).y, -8.66025, 5e-6);

    // On a slope of 30 degrees: normal to it, then vertical.
    KOB_CHARG_MATH_INITIAL();
    ASSERT_EQ(line_load(2, 1, 0), 0);
    expect_force(resultant(2), 0.5, -std::sqrt(3.0) / 2);
    ASSERT_EQ(line_load(2, 1, -30), 0);
    expect_force(resultant(2), 0.5, -std::sqrt(3.0) / 2 - 1);
}

TEST_F(CulmannLoads, UniformLoad) {
    ASSERT_EQ(uniform_load(2, 3, 0), 0);
    const force f = resultant(2);
    EXPECT_NEAR(std::hypot(f.x, f.y), 2 * 3, 1e-12);
    const polynomial p = polynomial_of(2);
    EXPECT_EQ(p.ax, 0.0);
    EXPECT_EQ(p.ay, 0.0);
    EXPECT_EQ(p.cx, 0.0);
    EXPECT_EQ(p.cy, 0.0);
    EXPECT_NEAR(std::hypot(p.bx, p.by), 3, 1e-12);
    expect_force(p.at(2), f.x, f.y);
}

TEST_F(CulmannLoads, TrapezoidWithEqualEndsIsTheUniformLoad) {
    ASSERT_EQ(uniform_load(2, 5, 15), 0);
    const force uniform = resultant(3);
    const polynomial uniform_p = polynomial_of(2);
    KOB_CHARG_MATH_INITIAL();
    ASSERT_EQ(trapezoid_load(2, 5, 5, 15), 0);
    expect_force(resultant(3), uniform.x, uniform.y);
    const polynomial p = polynomial_of(2);
    EXPECT_EQ(p.ax, 0.0);
    EXPECT_EQ(p.ay, 0.0);
    EXPECT_NEAR(p.bx, uniform_p.bx, 1e-15);
    EXPECT_NEAR(p.by, uniform_p.by, 1e-15);
}

// A density growing from 0 to q over L carries L q / 2, of which t^2 q / (2 L) up to t.
TEST_F(CulmannLoads, TrapezoidFromZero) {
    ASSERT_EQ(trapezoid_load(1, 0, 6, 0), 0);
    const polynomial p = polynomial_of(1);
    expect_force(p.at(4), 0, -4 * 6 / 2.0);
    expect_force(p.at(2), 0, -2.0 * 2 * 6 / (2 * 4));
    expect_force(resultant(1), 0, -12);
}

TEST_F(CulmannLoads, ResultantTakesEveryLoadUpToTheSegment) {
    ASSERT_EQ(line_load(1, 7, 0), 0);
    ASSERT_EQ(uniform_load(1, 1, 0), 0);
    ASSERT_EQ(line_load(2, 2, -30), 0);
    ASSERT_EQ(trapezoid_load(3, 1, 3, 0), 0);
    expect_force(resultant(1), 0, -7 - 4);
    expect_force(resultant(2), 0, -7 - 4 - 2);
    expect_force(resultant(3), 0, -7 - 4 - 2 - 6);
    // At the start of a segment only its line loads count.
    expect_force(polynomial_of(1).at(0), 0, -7);
    expect_force(polynomial_of(3).at(0), 0, 0);
    // The loads of segments before i plus the polynomial of i at t = L_i is
    // the resultant up to i.
    const force before = resultant(2);
    const force within = polynomial_of(3).at(3);
    expect_force(resultant(3), before.x + within.x, before.y + within.y);
}

TEST_F(CulmannLoads, SegmentWithoutLoads) {
    ASSERT_EQ(line_load(1, 7, 0), 0);
    expect_force(resultant(1), 0, -7);
    const force f = resultant(2);
    expect_force(f, 0, -7);
    const polynomial p = polynomial_of(2);
    for (double c : {p.ax, p.bx, p.cx, p.ay, p.by, p.cy}) EXPECT_EQ(c, 0.0);

    int n = -1, ierr = -1;
    KOB_CHARG_TAB_TYPES types;
    KOB_CHARG_TAB_VALEURS p1, p2, incn;
    types.fill(-5);
    p1.fill(-5);
    p2.fill(-5);
    incn.fill(-5);
    KOB_CHARG_MATH_LECTURE_SEGMENT_REMBLAI(2, n, types, p1, p2, incn, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(types[0], -5);
    EXPECT_EQ(p1[0], -5.0);
}

TEST_F(CulmannLoads, LoadsReadBackInTheirOrder) {
    ASSERT_EQ(line_load(3, 10, 5), 0);
    ASSERT_EQ(trapezoid_load(3, 1, 2, -5), 0);
    ASSERT_EQ(uniform_load(3, -1e-8, 0), 0);
    int n = -1, ierr = -1;
    KOB_CHARG_TAB_TYPES types;
    KOB_CHARG_TAB_VALEURS p1, p2, incn;
    types.fill(-5);
    KOB_CHARG_MATH_LECTURE_SEGMENT_REMBLAI(3, n, types, p1, p2, incn, ierr);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(types[0], 1);
    EXPECT_EQ(types[1], 3);
    EXPECT_EQ(types[2], 2);
    EXPECT_EQ(types[3], -5);
    EXPECT_EQ(p1[0], 10.0);
    EXPECT_EQ(p2[0], 0.0);
    EXPECT_EQ(incn[0], 5.0);
    EXPECT_EQ(p1[1], 1.0);
    EXPECT_EQ(p2[1], 2.0);
    EXPECT_EQ(incn[1], -5.0);
    EXPECT_EQ(p1[2], -1e-8);
    EXPECT_EQ(p2[2], -1e-8);
}

TEST_F(CulmannLoads, FortyLoadsPerSegment) {
    for (int j = 1; j <= cullman::NB_CHA_SEGR_MAX; ++j) ASSERT_EQ(line_load(2, 1, 0), 0) << j;
    EXPECT_EQ(line_load(2, 1, 0), 2200303);
    EXPECT_EQ(uniform_load(2, 1, 0), 2200303);
    EXPECT_EQ(trapezoid_load(2, 1, 1, 0), 2200303);
    EXPECT_EQ(load_count(2), 40);
    EXPECT_EQ(line_load(3, 1, 0), 0);
    EXPECT_EQ(load_count(3), 1);
    EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), 2200303);
}

TEST_F(CulmannLoads, CreationChecks) {
    struct check_case {
        std::string name;
        std::function<int()> create;
        int expected;
    };
    const std::vector<check_case> cases = {
        {"segment 0", [] { return line_load(0, 1, 0); }, 2200101},
        {"segment -1", [] { return uniform_load(-1, 1, 0); }, 2200101},
        {"segment beyond the last", [] { return trapezoid_load(4, 1, 1, 0); }, 2200101},
        {"bad segment before bad density", [] { return line_load(4, -1, 95); }, 2200101},
        {"density -1e-8", [] { return line_load(1, -1e-8, 0); }, 0},
        {"density -2e-7", [] { return line_load(1, -2e-7, 0); }, 2200302},
        {"uniform density -2e-7", [] { return uniform_load(1, -2e-7, 0); }, 2200302},
        {"trapezoid end density -2e-7", [] { return trapezoid_load(1, 1, -2e-7, 0); }, 2200302},
        {"bad density before bad inclination", [] { return line_load(1, -1, 90); }, 2200302},
        {"inclination 89.9", [] { return uniform_load(1, 1, 89.9); }, 0},
        {"inclination 90", [] { return line_load(1, 1, 90); }, 2200307},
        {"inclination -90", [] { return trapezoid_load(1, 1, 1, -90); }, 2200307},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KOB_ERR_CULLMAN_RAZ_ERREUR();
        KOB_CHARG_MATH_INITIAL();
        EXPECT_EQ(c.create(), c.expected);
        EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), c.expected);
        EXPECT_EQ(load_count(1), c.expected == 0 ? 1 : 0);
    }
}

TEST_F(CulmannLoads, CalculationsCheckTheSegment) {
    for (int bad : {0, -1, 4}) {
        SCOPED_TRACE(bad);
        int n = -7, ierr = -1;
        double fx = -7, fy = -7, c = -7;
        KOB_CHARG_TAB_TYPES types{};
        KOB_CHARG_TAB_VALEURS p1{}, p2{}, incn{};
        KOB_CHARG_MATH_LECTURE_SEGMENT_REMBLAI(bad, n, types, p1, p2, incn, ierr);
        EXPECT_EQ(ierr, 2200101);
        KOB_CHARG_MATH_CALCUL_RESULTANTE(bad, fx, fy, ierr);
        EXPECT_EQ(ierr, 2200101);
        KOB_CHARG_MATH_CALCUL_POLYNOME(bad, c, c, c, c, c, c, ierr);
        EXPECT_EQ(ierr, 2200101);
        EXPECT_EQ(n, -7);
        EXPECT_EQ(fx, -7.0);
        EXPECT_EQ(c, -7.0);
    }
}

// While the loads are frozen for a run, the resultants and polynomials are
// the very doubles of the direct sums, asked in any order; a load added
// meanwhile is counted.
TEST_F(CulmannLoads, FrozenLoadsGiveTheDirectSums) {
    ASSERT_EQ(line_load(1, 7, 3), 0);
    ASSERT_EQ(uniform_load(1, 1.1, -7), 0);
    ASSERT_EQ(trapezoid_load(2, 0.3, 2.9, 11), 0);
    ASSERT_EQ(uniform_load(2, 4.7, 0), 0);
    ASSERT_EQ(line_load(3, 2.2, -13), 0);
    std::vector<force> direct_f;
    std::vector<polynomial> direct_p;
    for (int i = 1; i <= 3; ++i) {
        direct_f.push_back(resultant(i));
        direct_p.push_back(polynomial_of(i));
    }
    const auto expect_direct = [&](int i) {
        const force f = resultant(i);
        const polynomial p = polynomial_of(i);
        const auto k = static_cast<std::size_t>(i - 1);
        EXPECT_EQ(f.x, direct_f[k].x) << i;
        EXPECT_EQ(f.y, direct_f[k].y) << i;
        for (auto [a, b] : {std::pair{p.ax, direct_p[k].ax}, {p.bx, direct_p[k].bx}, {p.cx, direct_p[k].cx},
                            {p.ay, direct_p[k].ay}, {p.by, direct_p[k].by}, {p.cy, direct_p[k].cy}})
            EXPECT_EQ(a, b) << i;
    };
    {
        const cullman_detail::loads_frozen frozen;
        for (int i : {2, 3, 1, 3, 2}) expect_direct(i);
        ASSERT_EQ(uniform_load(1, 0.5, 0), 0);
        const force changed = resultant(3);
        EXPECT_NEAR(changed.y, direct_f[2].y - 4 * 0.5, 1e-12);
        EXPECT_NEAR(polynomial_of(1).at(4).y, direct_p[0].at(4).y - 4 * 0.5, 1e-12);
    }
    direct_f.clear();
    direct_p.clear();
    for (int i = 1; i <= 3; ++i) {
        direct_f.push_back(resultant(i));
        direct_p.push_back(polynomial_of(i));
    }
    const cullman_detail::loads_frozen frozen;
    for (int i : {3, 1, 2}) expect_direct(i);
}
