#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "culmann_fixture.h"
#include "text.h"

using namespace kob;
using culmann_test::add_backfill;
using culmann_test::add_facing;
using culmann_test::check_infinite_segment;
using culmann_test::Culmann;
using culmann_test::set_nature;

namespace {

int backfill_count() {
    int n = -1;
    KOB_REMBLAI_SEG_MATH_LECTURE_NOMBRE_SEGMENT(n);
    return n;
}

int add_polar(double l, double beta) {
    int ierr = -1;
    KOB_REMBLAI_MATH_CREER_POLAIRE_SEGMENT(l, beta, ierr);
    return ierr;
}

int add_rebuilt(double x, double y) {
    int ierr = -1;
    KOB_REMBLAI_MATH_CREER_CARTESIEN_SEGMENT(x, y, ierr, true);
    return ierr;
}

int set_water_zone(double level, double gamma_prime, int flag = 1) {
    int ierr = -1;
    KOB_REMBLAI_MATH_CREER_ZONE_HYDROSTATIQUE(level, gamma_prime, flag, ierr);
    return ierr;
}

int set_water_nature(double gamma_w, int i_eau, int i_situation) {
    int ierr = -1;
    KOB_REMBLAI_MATH_CREER_NATURE_EAU(gamma_w, i_eau, i_situation, ierr);
    return ierr;
}

double limit_of_infinite_segment() {
    double limit = 0;
    KOB_REMBLAI_MATH_LECTURE_LIMITE_INFINIE(limit);
    return limit;
}

}  // namespace

TEST_F(Culmann, BackfillInitialStateAsReadBack) {
    ASSERT_EQ(add_backfill({{2, 1}}), 0);
    ASSERT_EQ(set_nature(30, 5, 20, 18), 0);
    ASSERT_EQ(set_water_zone(-1, 10), 0);
    ASSERT_EQ(set_water_nature(9.81, 0, 0), 0);
    KOB_REMBLAI_MATH_CREER_EFFET_SISMIQUE(0.1, -0.05, 2.5, 1.2);
    KOB_REMBLAI_MATH_STOCKER_LIMITE_INFINIE(3);
    KOB_REMBLAI_MATH_INITIAL();

    EXPECT_EQ(backfill_count(), 0);
    double phi = -1, c = -1, gamma = -1, gamma_d = -1;
    int ierr = 0;
    KOB_REMBLAI_MATH_LECTURE_NATURE(phi, c, gamma, gamma_d, ierr);
    EXPECT_EQ(ierr, 2200111);
    EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), 2200111);
    EXPECT_EQ(phi, 0.0);
    EXPECT_EQ(c, 0.0);
    EXPECT_EQ(gamma, 0.0);
    EXPECT_EQ(gamma_d, 0.0);

    double level = 0, gamma_prime = 0;
    int flag = -1;
    KOB_REMBLAI_MATH_LECTURE_ZONE_HYDROSTATIQUE(level, gamma_prime, flag);
    EXPECT_EQ(level, 1e33);
    EXPECT_EQ(gamma_prime, -1.0);
    EXPECT_EQ(flag, 0);
    double kh = -1, kv = -1, ag = -1, s = -1;
    KOB_REMBLAI_MATH_LECTURE_EFFET_SISMIQUE(kh, kv, ag, s);
    EXPECT_EQ(kh, 0.0);
    EXPECT_EQ(kv, 0.0);
    EXPECT_EQ(ag, 0.0);
    EXPECT_EQ(s, 1.0);
    double gamma_w = 0;
    int i_eau = -1, i_situation = -1;
    KOB_REMBLAI_MATH_LECTURE_NATURE_EAU(gamma_w, i_eau, i_situation);
    EXPECT_EQ(gamma_w, 1.0);
    EXPECT_EQ(i_eau, 1);
    EXPECT_EQ(i_situation, 1);
    EXPECT_EQ(limit_of_infinite_segment(), -1.0);

    // A nature given is read back with the error argument left as passed.
    ASSERT_EQ(set_nature(32, 1.5, 19, 17), 0);
    ierr = 0;
    KOB_REMBLAI_MATH_LECTURE_NATURE(phi, c, gamma, gamma_d, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(phi, 32.0);
    EXPECT_EQ(c, 1.5);
    EXPECT_EQ(gamma, 19.0);
    EXPECT_EQ(gamma_d, 17.0);
}

TEST_F(Culmann, BackfillHoldsSixtySegments) {
    for (int i = 1; i <= cullman::NB_SEGR_MAX; ++i) ASSERT_EQ(add_backfill({{i * 0.5, 0.0}}), 0) << i;
    EXPECT_EQ(add_backfill({{31, 0}}), 2200102);
    EXPECT_EQ(add_polar(1, 0), 2200102);
    EXPECT_EQ(add_rebuilt(31, 0), 2200114);
    EXPECT_EQ(backfill_count(), 60);
    EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), 2200102);
}

TEST_F(Culmann, BackfillGeometryReadBack) {
    ASSERT_EQ(add_backfill({{3, 1}}), 0);
    ASSERT_EQ(add_polar(2, 30), 0);
    int ierr = -1;
    double l = 0, beta = 0, x = 0, y = 0;
    KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(1, l, beta, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_DOUBLE_EQ(l, std::sqrt(10.0));
    EXPECT_NEAR(beta, 18.434948822922010, 1e-12);
    KOB_REMBLAI_MATH_LECTURE_CARTESIEN_SEGMENT(2, x, y, ierr);
    EXPECT_NEAR(x, 3 + std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(y, 2.0, 1e-12);
    KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(2, l, beta, ierr);
    EXPECT_EQ(l, 2.0);
    EXPECT_EQ(beta, 30.0);

    double x1 = -1, y1 = -1, x2 = 0, y2 = 0;
    KOB_REMBLAI_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(1, x1, y1, x2, y2, ierr);
    EXPECT_EQ(x1, 0.0);
    EXPECT_EQ(y1, 0.0);
    EXPECT_EQ(x2, 3.0);
    KOB_REMBLAI_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(2, x1, y1, x2, y2, ierr);
    EXPECT_EQ(x1, 3.0);
    EXPECT_EQ(y1, 1.0);

    // Points along a segment and along its line beyond the end.
    KOB_REMBLAI_MATH_COORDONNEE_POINT_SEGMENT(2, 1.0, x, y, ierr);
    EXPECT_NEAR(x, 3 + std::sqrt(3.0) / 2, 1e-12);
    EXPECT_NEAR(y, 1.5, 1e-12);
    KOB_REMBLAI_MATH_COORDONNEE_POINT_SEGMENT(2, 4.0, x, y, ierr);
    EXPECT_NEAR(x, 3 + 2 * std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(y, 3.0, 1e-12);

    // Bad indices leave the outputs as they were.
    for (int bad : {0, -1, 3}) {
        SCOPED_TRACE(bad);
        x = y = l = beta = x1 = -7;
        KOB_REMBLAI_MATH_LECTURE_CARTESIEN_SEGMENT(bad, x, y, ierr);
        EXPECT_EQ(ierr, 2200101);
        KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(bad, l, beta, ierr);
        EXPECT_EQ(ierr, 2200101);
        KOB_REMBLAI_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(bad, x1, y1, x2, y2, ierr);
        EXPECT_EQ(ierr, 2200101);
        KOB_REMBLAI_MATH_COORDONNEE_POINT_SEGMENT(bad, 0.5, x, y, ierr);
        EXPECT_EQ(ierr, 2200101);
        EXPECT_EQ(x, -7.0);
        EXPECT_EQ(l, -7.0);
        EXPECT_EQ(x1, -7.0);
    }
}

TEST_F(Culmann, BackfillCreationChecks) {
    struct creation_case {
        std::string name;
        std::function<void()> before;
        std::function<int()> create;
        int expected;
    };
    const auto nothing = [] {};
    const auto water_at_2 = [] {
        ASSERT_EQ(add_backfill({{1, 3}}), 0);
        ASSERT_EQ(set_water_zone(2, 10), 0);
    };
    const std::vector<creation_case> cases = {
        {"x growing by exactly 1e-7", nothing, [] { return add_backfill({{1e-7, 0}}); }, 2200103},
        {"x growing by 2e-7", nothing, [] { return add_backfill({{2e-7, 0}}); }, 0},
        {"x going back", nothing, [] { return add_backfill({{-1, 0}}); }, 2200103},
        {"x going back, rebuilding", nothing, [] { return add_rebuilt(-1, 0); }, 2200115},
        {"polar length 1e-7", nothing, [] { return add_polar(1e-7, 0); }, 0},
        {"polar length below 1e-7", nothing, [] { return add_polar(0.99e-7, 0); }, 2200105},
        {"polar slope 89.9", nothing, [] { return add_polar(1, 89.9); }, 0},
        {"polar slope 90", nothing, [] { return add_polar(1, 90); }, 2200106},
        {"polar slope -90", nothing, [] { return add_polar(1, -90); }, 2200106},
        {"end on the water level", water_at_2, [] { return add_backfill({{2, 2}}); }, 2200107},
        {"end on the water level, rebuilding", water_at_2, [] { return add_rebuilt(2, 2); }, 2200117},
        {"end just above the water level", water_at_2, [] { return add_backfill({{2, 2.0000001}}); }, 0},
        {"polar end under the water level", water_at_2, [] { return add_polar(2, -45); }, 2200107},
        {"level on a vertex", [] { ASSERT_EQ(add_backfill({{1, 3}, {2, 2}}), 0); },
         [] { return set_water_zone(2, 10); }, 2200107},
        {"level on vertex 0 only", [] { ASSERT_EQ(add_backfill({{1, 3}}), 0); },
         [] { return set_water_zone(0, 10); }, 0},
        {"gamma' 0", nothing, [] { return set_water_zone(-1, 0); }, 0},
        {"gamma' negative", nothing, [] { return set_water_zone(-1, -1e-12); }, 2200108},
        {"phi 0", nothing, [] { return set_nature(0); }, 0},
        {"phi 90", nothing, [] { return set_nature(90); }, 0},
        {"phi above 90", nothing, [] { return set_nature(90.0000001); }, 2200109},
        {"phi negative", nothing, [] { return set_nature(-1e-12); }, 2200109},
        {"phi and cohesion wrong", nothing, [] { return set_nature(-1, -1); }, 2200109},
        {"gamma negative", nothing, [] { return set_nature(30, 0, -1e-12, 18); }, 2200108},
        {"dry gamma negative", nothing, [] { return set_nature(30, 0, 20, -1); }, 2200108},
        {"cohesion negative", nothing, [] { return set_nature(30, -1e-12); }, 2200110},
        {"i_eau 2", nothing, [] { return set_water_nature(10, 2, 0); }, 2200120},
        {"i_situation -1", nothing, [] { return set_water_nature(10, 0, -1); }, 2200121},
        {"gamma_w -1e-8", nothing, [] { return set_water_nature(-1e-8, 0, 0); }, 0},
        {"gamma_w -2e-7", nothing, [] { return set_water_nature(-2e-7, 1, 1); }, 2200122},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        culmann_test::reset_engine();
        c.before();
        EXPECT_EQ(c.create(), c.expected);
        EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), c.expected);
    }
}

TEST_F(Culmann, FailedBackfillCreationChangesNothing) {
    ASSERT_EQ(add_backfill({{1, 3}}), 0);
    ASSERT_EQ(set_nature(30, 2, 20, 18), 0);
    ASSERT_EQ(set_water_zone(2, 10, 1), 0);
    EXPECT_EQ(add_backfill({{2, 1}}), 2200107);
    EXPECT_EQ(set_nature(95, 0, 1, 1), 2200109);
    EXPECT_EQ(set_water_zone(5, 8, 0), 2200107);
    EXPECT_EQ(set_water_nature(5, 3, 0), 2200120);

    EXPECT_EQ(backfill_count(), 1);
    double phi = 0, c = 0, gamma = 0, gamma_d = 0, level = 0, gamma_prime = 0, gamma_w = 0;
    int ierr = 0, flag = 0, i_eau = 0, i_situation = 0;
    KOB_REMBLAI_MATH_LECTURE_NATURE(phi, c, gamma, gamma_d, ierr);
    EXPECT_EQ(phi, 30.0);
    EXPECT_EQ(c, 2.0);
    KOB_REMBLAI_MATH_LECTURE_ZONE_HYDROSTATIQUE(level, gamma_prime, flag);
    EXPECT_EQ(level, 2.0);
    EXPECT_EQ(gamma_prime, 10.0);
    EXPECT_EQ(flag, 1);
    KOB_REMBLAI_MATH_LECTURE_NATURE_EAU(gamma_w, i_eau, i_situation);
    EXPECT_EQ(gamma_w, 1.0);
    EXPECT_EQ(i_eau, 1);
}

// The limit slope against phi - atan(kh / (1 + kv) * r), evaluated apart.
TEST_F(Culmann, LimitSlope) {
    struct limit_case {
        const char* name;
        double kh, kv;
        bool water;
        double gamma_w, gamma_prime, gamma_d;
        int i_eau, i_situation;
        double expected;
    };
    const limit_case cases[] = {
        {"static", 0.0, 0.0, false, 10, 10, 18, 1, 1, 30.0},
        {"kh 0.1 dry", 0.1, 0.0, false, 10, 10, 18, 1, 0, 24.289406862500357},
        {"kh 0.1 kv -0.1 dry", 0.1, -0.1, false, 10, 10, 18, 1, 0, 23.65980825409009},
        {"water, situation 1", 0.1, 0.0, true, 10, 10, 18, 1, 1, 24.289406862500357},
        {"water, situation 0, i_eau 1: ratio 2", 0.1, 0.0, true, 10, 10, 18, 1, 0, 18.690067525979785},
        {"water, situation 0, i_eau 0: ratio 2", 0.1, 0.0, true, 10, 9, 18, 0, 0, 18.690067525979785},
        {"water ignored without the flag", 0.1, 0.0, false, 10, 0, 18, 1, 0, 24.289406862500357},
        {"situation 1 needs no buoyant weight", 0.1, 0.0, true, 10, 0, 18, 1, 1, 24.289406862500357},
        {"no buoyant weight: theta 90", 0.1, 0.0, true, 10, 0, 0, 0, 0, -60.0},
        {"no buoyant weight, no kh", 0.0, 0.0, true, 10, 0, 18, 1, 0, 30.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double beta_lim = 0;
        KOB_REMBLAI_MATH_CALCUL_BETA_LIM(c.kh, c.kv, c.water, c.gamma_w, c.gamma_prime, c.gamma_d, c.i_eau,
                                         c.i_situation, 30.0, beta_lim);
        EXPECT_NEAR(beta_lim, c.expected, 1e-12);
    }
}

TEST_F(Culmann, CheckOfTheInfiniteSegment) {
    struct check_case {
        std::string name;
        std::function<void()> build;
        int expected;
    };
    const auto seismic = [](double kh) { KOB_REMBLAI_MATH_CREER_EFFET_SISMIQUE(kh, 0, 0, 1); };
    const std::vector<check_case> cases = {
        {"no segment", [] { ASSERT_EQ(set_nature(30), 0); }, 2200101},
        {"no nature", [] { ASSERT_EQ(add_backfill({{5, 0}}), 0); }, 2200111},
        {"level backfill",
         [] {
             ASSERT_EQ(add_backfill({{5, 0}}), 0);
             ASSERT_EQ(set_nature(30), 0);
         },
         0},
        {"last slope 35 > phi",
         [] {
             ASSERT_EQ(add_backfill({{5, 0}}), 0);
             ASSERT_EQ(add_polar(2, 35), 0);
             ASSERT_EQ(set_nature(30), 0);
         },
         2200113},
        {"last slope -35 < -phi",
         [] {
             ASSERT_EQ(add_polar(2, -35), 0);
             ASSERT_EQ(set_nature(30), 0);
         },
         2200113},
        // A slope given as phi may come back rounded up: within 1e-7 it is phi.
        {"last slope phi + 5e-8, static",
         [] {
             ASSERT_EQ(add_polar(2, 30 + 5e-8), 0);
             ASSERT_EQ(set_nature(30), 0);
         },
         0},
        {"middle slope phi + 1e-6, static",
         [] {
             ASSERT_EQ(add_polar(2, 30 + 1e-6), 0);
             ASSERT_EQ(add_polar(5, 0), 0);
             ASSERT_EQ(set_nature(30), 0);
         },
         2200125},
        {"last slope phi - 5e-8, static",
         [] {
             ASSERT_EQ(add_polar(2, 30 - 5e-8), 0);
             ASSERT_EQ(set_nature(30), 0);
         },
         0},
        {"middle slope 40, static",
         [] {
             ASSERT_EQ(add_polar(2, 40), 0);
             ASSERT_EQ(add_polar(5, 0), 0);
             ASSERT_EQ(set_nature(30), 0);
         },
         2200125},
        {"level backfill under kh 0.9: theta beyond phi",
         [&] {
             ASSERT_EQ(add_backfill({{5, 0}}), 0);
             ASSERT_EQ(set_nature(30), 0);
             seismic(0.9);
         },
         2200126},
        {"slope 25 under kh 0.1",
         [&] {
             ASSERT_EQ(add_polar(2, 25), 0);
             ASSERT_EQ(set_nature(30), 0);
             seismic(0.1);
         },
         2200123},
        {"slope 24 under kh 0.1",
         [&] {
             ASSERT_EQ(add_polar(2, 24), 0);
             ASSERT_EQ(set_nature(30), 0);
             seismic(0.1);
         },
         0},
        {"gamma' 0 with a water ratio to divide",
         [&] {
             ASSERT_EQ(add_backfill({{5, 0}}), 0);
             ASSERT_EQ(set_nature(30), 0);
             ASSERT_EQ(set_water_zone(-2, 0, 1), 0);
             ASSERT_EQ(set_water_nature(10, 1, 0), 0);
         },
         2200108},
        {"gamma' 0 in situation 1",
         [&] {
             ASSERT_EQ(add_backfill({{5, 0}}), 0);
             ASSERT_EQ(set_nature(30), 0);
             ASSERT_EQ(set_water_zone(-2, 0, 1), 0);
             ASSERT_EQ(set_water_nature(10, 1, 1), 0);
             seismic(0.1);
         },
         0},
        {"gamma' 0 without the water flag",
         [&] {
             ASSERT_EQ(add_backfill({{5, 0}}), 0);
             ASSERT_EQ(set_nature(30), 0);
             ASSERT_EQ(set_water_zone(-2, 0, 0), 0);
             ASSERT_EQ(set_water_nature(10, 1, 0), 0);
         },
         0},
        {"descending infinite segment reaching the facing",
         [] {
             ASSERT_EQ(add_facing({{20, -5}}), 0);
             ASSERT_EQ(add_backfill({{4, 0}, {6, -1}}), 0);
             ASSERT_EQ(set_nature(30), 0);
         },
         2200104},
        {"descending infinite segment passing under the facing",
         [] {
             ASSERT_EQ(add_facing({{10, -5}}), 0);
             ASSERT_EQ(add_backfill({{4, 0}, {6, -1}}), 0);
             ASSERT_EQ(set_nature(30), 0);
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        culmann_test::reset_engine();
        c.build();
        EXPECT_EQ(check_infinite_segment(), c.expected);
        EXPECT_EQ(KOB_ERR_CULLMAN_CODE_ERREUR(), c.expected);
    }
}

// A slope past the seismic limit gives the figures of the limit: theta =
// atan(kh / (1 + kv)) on a dry backfill, times gamma / gamma' = (gamma' +
// gamma_w) / gamma' under water (i_eau 1, impervious).
TEST_F(Culmann, SlopePastTheSeismicLimitGivesItsFigures) {
    using namespace kob::literals;
    const std::string deg(latin1<"°">);
    const double to_deg = 180.0 / std::acos(-1.0);
    const auto f = [](double a) {
        char t[32];
        std::snprintf(t, sizeof t, "%.2f", a);
        return std::string(t);
    };
    ASSERT_EQ(add_polar(2, 25), 0);
    ASSERT_EQ(set_nature(30), 0);
    KOB_REMBLAI_MATH_CREER_EFFET_SISMIQUE(0.1, -0.05, 0, 1);
    ASSERT_EQ(check_infinite_segment(), 2200123);
    const double theta = std::atan(0.1 / (1 - 0.05)) * to_deg;
    EXPECT_EQ(KOB_ERR_CULLMAN_DETAIL(), "beta = 25.00" + deg + " > phi'd - theta = " + f(30 - theta) + deg +
                                            " (phi'd = 30.00" + deg + ", theta = atan(kh/(1+kv)) = " + f(theta) +
                                            deg + ", kh = 0.10, kv = -0.05)");

    culmann_test::reset_engine();
    ASSERT_EQ(add_polar(2, 22), 0);
    ASSERT_EQ(set_nature(30), 0);
    ASSERT_EQ(set_water_zone(-2, 11, 1), 0);
    ASSERT_EQ(set_water_nature(10, 1, 0), 0);
    KOB_REMBLAI_MATH_CREER_EFFET_SISMIQUE(0.1, 0, 0, 1);
    ASSERT_EQ(check_infinite_segment(), 2200123);
    const double wet = std::atan(21.0 / 11.0 * 0.1) * to_deg;
    EXPECT_EQ(KOB_ERR_CULLMAN_DETAIL(), "beta = 22.00" + deg + " > phi'd - theta = " + f(30 - wet) + deg +
                                            " (phi'd = 30.00" + deg + ", theta = atan(kh/(1+kv) x 1.91) = " +
                                            f(wet) + deg + ", kh = 0.10, kv = 0.00)");
}

// Even a level backfill beyond the limit: the engine's line states theta >
// phi'd with both figures. A slope a hair past the limit prints with the
// decimals that part it from the limit.
TEST_F(Culmann, SeismicLimitFiguresShowTheInequality) {
    using namespace kob::literals;
    const std::string deg(latin1<"°">);
    const double to_deg = 180.0 / std::acos(-1.0);
    ASSERT_EQ(add_polar(2, 0), 0);
    ASSERT_EQ(set_nature(30), 0);
    KOB_REMBLAI_MATH_CREER_EFFET_SISMIQUE(0.7, 0.0, 0, 1);
    ASSERT_EQ(check_infinite_segment(), 2200126);
    char theta[32];
    std::snprintf(theta, sizeof theta, "%.2f", std::atan(0.7) * to_deg);
    EXPECT_EQ(KOB_ERR_CULLMAN_DETAIL(), "theta = " + std::string(theta) + deg + " > phi'd = 30.00" + deg +
                                            " (theta = atan(kh/(1+kv)), kh = 0.70, kv = 0.00)");

    // 3e-7 degree past the limit: the two figures part at the seventh decimal.
    culmann_test::reset_engine();
    const double limit = 30.0 - std::atan(0.1) * to_deg;
    ASSERT_EQ(add_polar(2, limit + 3e-7), 0);
    ASSERT_EQ(set_nature(30), 0);
    KOB_REMBLAI_MATH_CREER_EFFET_SISMIQUE(0.1, 0.0, 0, 1);
    ASSERT_EQ(check_infinite_segment(), 2200123);
    const std::string detail = KOB_ERR_CULLMAN_DETAIL();
    const std::size_t gt = detail.find(" > phi'd - theta = ");
    ASSERT_NE(gt, std::string::npos) << detail;
    const std::string beta = detail.substr(7, gt - 7 - deg.size());
    const std::string bound = detail.substr(gt + 19, detail.find(deg, gt) - gt - 19);
    EXPECT_NE(beta, bound) << detail;
    EXPECT_GT(std::stod(beta), std::stod(bound)) << detail;
}

// Distance from (6, -1) along the slope -1/2 down to the level -3: sqrt(4^2 + 2^2).
TEST_F(Culmann, LimitOfADescendingInfiniteSegment) {
    ASSERT_EQ(add_backfill({{4, 0}, {6, -1}}), 0);
    ASSERT_EQ(set_nature(30), 0);
    EXPECT_EQ(check_infinite_segment(), 0);
    EXPECT_EQ(limit_of_infinite_segment(), -1.0);

    ASSERT_EQ(set_water_zone(-3, 10), 0);
    EXPECT_EQ(check_infinite_segment(), 0);
    EXPECT_NEAR(limit_of_infinite_segment(), std::sqrt(20.0), 1e-12);
    EXPECT_NEAR(limit_of_infinite_segment(), 4.47214, 5e-6);

    // Reaching the facing stores no limit.
    culmann_test::reset_engine();
    ASSERT_EQ(add_facing({{20, -5}}), 0);
    ASSERT_EQ(add_backfill({{4, 0}, {6, -1}}), 0);
    ASSERT_EQ(set_nature(30), 0);
    ASSERT_EQ(set_water_zone(-3, 10), 0);
    EXPECT_EQ(check_infinite_segment(), 2200104);
    EXPECT_EQ(limit_of_infinite_segment(), -1.0);

    // A rising infinite segment needs no limit, water or not.
    culmann_test::reset_engine();
    ASSERT_EQ(add_backfill({{4, 1}}), 0);
    ASSERT_EQ(set_nature(30), 0);
    ASSERT_EQ(set_water_zone(-3, 10), 0);
    EXPECT_EQ(check_infinite_segment(), 0);
    EXPECT_EQ(limit_of_infinite_segment(), -1.0);
}

// The check puts a last segment whose slope it takes as on a bound onto that
// bound, its end moved vertically; a middle segment, and a slope off the
// bound by more than the tolerance, are left as they are.
TEST_F(Culmann, LastSegmentTakenAsOnABoundIsPutOnIt) {
    struct snap_case {
        const char* name;
        double beta_first, beta_last, kh;
        double expected_last;  // the slope after the check
    };
    const double theta = std::atan(0.1) * 180.0 / culmann_test::PI;
    const std::vector<snap_case> cases = {
        {"phi + 5e-8", 0, 30 + 5e-8, 0, 30},
        {"phi - 5e-8", 0, 30 - 5e-8, 0, 30},
        {"-phi - 5e-8", 0, -30 - 5e-8, 0, -30},
        {"phi - theta + 5e-8", 0, 30 - theta + 5e-8, 0.1, 30 - theta},
        {"phi - theta - 5e-8", 0, 30 - theta - 5e-8, 0.1, 30 - theta},
        {"phi - 2e-7: below the band", 0, 30 - 2e-7, 0, 30 - 2e-7},
        {"middle segment at phi + 5e-8", 30 + 5e-8, 0, 0, 0},
    };
    for (const snap_case& c : cases) {
        SCOPED_TRACE(c.name);
        culmann_test::reset_engine();
        ASSERT_EQ(add_polar(4, c.beta_first), 0);
        ASSERT_EQ(add_polar(10, c.beta_last), 0);
        ASSERT_EQ(set_nature(30), 0);
        KOB_REMBLAI_MATH_CREER_EFFET_SISMIQUE(c.kh, 0, 0, 1);
        double x_before = 0, y_before = 0, x0 = 0, y0 = 0, x = 0, y = 0, l = 0, beta = 0, l1 = 0, beta1 = 0;
        int ierr = 0;
        KOB_REMBLAI_MATH_LECTURE_CARTESIEN_SEGMENT(2, x_before, y_before, ierr);
        ASSERT_EQ(check_infinite_segment(), 0);
        KOB_REMBLAI_MATH_LECTURE_CARTESIEN_SEGMENT(1, x0, y0, ierr);
        KOB_REMBLAI_MATH_LECTURE_CARTESIEN_SEGMENT(2, x, y, ierr);
        KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(2, l, beta, ierr);
        KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(1, l1, beta1, ierr);
        EXPECT_NEAR(beta, c.expected_last, 1e-12);
        EXPECT_EQ(beta1, c.beta_first);
        EXPECT_EQ(x, x_before);
        EXPECT_NEAR(std::atan2(y - y0, x - x0) * 180.0 / culmann_test::PI, c.expected_last, 1e-12);
        EXPECT_NEAR(l, std::hypot(x - x0, y - y0), 1e-12 * l);
    }
}

TEST_F(Culmann, BackfillMustNotCrossTheFacing) {
    struct crossing_case {
        const char* name;
        culmann_test::vertices facing;
        culmann_test::vertices backfill;
        int expected;
    };
    const crossing_case cases[] = {
        {"no facing", {}, {{1, -3}}, 0},
        {"above a leaning facing", {{2, -4}}, {{1, -1}, {5, -1}}, 0},
        {"end under a leaning facing", {{2, -4}}, {{1, -3}}, 2200104},
        {"facing vertex above the backfill line", {{1, -0.5}, {1.5, -5}}, {{4, -4}}, 2200104},
        {"facing vertex under the backfill line", {{1, -3}, {3, -3.5}}, {{4, -4}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        culmann_test::reset_engine();
        ASSERT_EQ(add_facing(c.facing), 0);
        EXPECT_EQ(add_backfill(c.backfill), c.expected);
    }
    culmann_test::reset_engine();
    ASSERT_EQ(add_facing({{2, -4}}), 0);
    EXPECT_EQ(add_rebuilt(1, -3), 2200116);
    int ierr = -1;
    KOB_REMBLAI_MATH_CREER_POLAIRE_SEGMENT(2, -70, ierr);
    EXPECT_EQ(ierr, 2200104);
    EXPECT_EQ(backfill_count(), 0);
}

// A backfill built for a new facing is not judged against the facing of the
// previous build: the initialisation empties the facing too.
TEST_F(Culmann, BackfillIsNotCheckedAgainstAStaleFacing) {
    ASSERT_EQ(add_facing({{2, -4}}), 0);
    KOB_REMBLAI_RESET_ETAT();
    EXPECT_EQ(add_backfill({{1, -3}}), 2200104);

    culmann_test::reset_engine();
    ASSERT_EQ(add_facing({{2, -4}}), 0);
    KOB_REMBLAI_MATH_INITIAL();
    int nb_segp = -1;
    KOB_PARMNT_SEG_MATH_LECTURE_NOMBRE_SEGMENT(nb_segp);
    EXPECT_EQ(nb_segp, 0);
    EXPECT_EQ(add_backfill({{1, -3}, {5, -3}}), 0);
    EXPECT_EQ(add_facing({{0, -5}}), 0);
    // The facing's own creation still checks it against the new backfill.
    KOB_PARMNT_MATH_INITIAL();
    EXPECT_EQ(add_facing({{2, -4}}), 2200104);
}
