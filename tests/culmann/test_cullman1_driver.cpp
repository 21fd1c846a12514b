// The engine's run against closed forms: Coulomb's active thrust on a plane
// facing under a planar backfill, its seismic form by Mononobe-Okabe, the
// cohesive Rankine-Bell thrust; against a sweep of slip lines solved wedge by
// wedge where loads break the closed forms; and its refusals and outcomes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "culmann_fixture.h"
#include "wedge_reference.h"

namespace {

using namespace culmann_test;


struct CoulombCase {
    const char* name;
    double x_end, y_end, beta, gamma, phi, delta;
};

double coulomb_k(const CoulombCase& cc) {
    const double iota = std::atan2(cc.x_end, -cc.y_end) * 180.0 / PI;
    const double psi = rad(90.0 - iota);
    const double phi = rad(cc.phi), delta = rad(cc.delta), beta = rad(cc.beta);
    const double root = std::sqrt(std::sin(phi + delta) * std::sin(phi - beta) /
                                  (std::sin(psi - delta) * std::sin(psi + beta)));
    return std::pow(std::sin(psi + phi), 2) /
           (std::pow(std::sin(psi), 2) * std::sin(psi - delta) * std::pow(1.0 + root, 2));
}

class Engine : public Culmann {
protected:
    // One facing segment to END, a first backfill segment of 20 m at BETA.
    void build(double x_end, double y_end, double beta, double gamma, double phi, double c, double delta) {
        ASSERT_EQ(add_facing({{x_end, y_end}}), 0);
        ASSERT_EQ(add_backfill({{20.0 * std::cos(rad(beta)), 20.0 * std::sin(rad(beta))}}), 0);
        ASSERT_EQ(set_nature(phi, c, gamma, gamma), 0);
        int ierr = 0;
        kob::KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(1, delta, ierr);
        ASSERT_EQ(ierr, 0);
    }
    // The run's code, or the family's when the run itself reports success:
    // a clean run leaves no unstable line or obliquity code behind.
    static int run() {
        int ierr = -1;
        kob::KOB_CULL1_MATH_INITIAL();
        kob::KOB_CULL1_MATH_CALCUL_POUSSEE_ENSEMBLE_POINT_PAREMENT(ierr);
        return ierr != 0 ? ierr : kob::KOB_ERR_CULLMAN_CODE_ERREUR();
    }
    static int steps() { return steps(1); }
    static int steps(int i) {
        int n = 0, ierr = 0;
        kob::KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(i, n, ierr);
        return n;
    }
    static double thrust(int j, int i = 1) {
        double p = 0.0;
        int ierr = 0;
        kob::KOB_CULL1_MATH_LECTURE_POUSSEE(i, j, p, ierr);
        return p;
    }
    static double pressure(int j, int i = 1) {
        double p = 0.0;
        int ierr = 0;
        kob::KOB_CULL1_MATH_LECTURE_PRESSION_LOCALE_POINT_PAREMENT(i, j, p, ierr);
        return p;
    }
};

class Coulomb : public Engine, public ::testing::WithParamInterface<CoulombCase> {};

TEST_P(Coulomb, ThrustAtEveryPointMatchesTheClosedForm) {
    const CoulombCase& cc = GetParam();
    build(cc.x_end, cc.y_end, cc.beta, cc.gamma, cc.phi, 0.0, cc.delta);
    ASSERT_EQ(run(), 0);
    const double k = coulomb_k(cc);
    const int n = steps();
    ASSERT_GT(n, 0);
    for (int j = 1; j <= n; j += 7) {
        const double z = -cc.y_end * j / n;
        EXPECT_NEAR(thrust(j), 0.5 * cc.gamma * k * z * z, 1e-6 * 0.5 * cc.gamma * k * z * z) << j;
    }
    const double h = -cc.y_end;
    EXPECT_NEAR(thrust(n), 0.5 * cc.gamma * k * h * h, 1e-6 * 0.5 * cc.gamma * k * h * h);
    // The pressure per metre of facing: the derivative of the thrust.
    const double l = std::hypot(cc.x_end, cc.y_end);
    EXPECT_NEAR(pressure(n), cc.gamma * k * h * h / l, 1e-4 * cc.gamma * k * h * h / l);
}

INSTANTIATE_TEST_SUITE_P(Closed, Coulomb,
                         ::testing::Values(CoulombCase{"C1", 0.0, -6.0, 15.0, 19.0, 32.0, 20.0},
                                           CoulombCase{"C2", 0.705308, -4.0, 10.0, 20.0, 35.0, 20.0},
                                           CoulombCase{"C3", -0.881635, -5.0, 20.0, 18.0, 30.0, 15.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Coulomb's thrust under a strip of q per metre of the surface from the wall
// to 10 m, vertical (q / cos beta per horizontal metre: K (gamma z^2 / 2 +
// q z / cos beta) on a vertical facing, the critical wedges ending within
// the strip), on a slope kilometres long whose last 3 m are a hair steeper.
// From the points just under the facing's top, above the line of the
// surface without end, every line to that surface leaves the soil before its
// end, its wedge's area through zero and its bound about 0: the run stopped
// on such a line. It is no slip line: every point keeps the closed form.
TEST_F(Engine, ALongSlopeWhoseLastPieceIsAHairSteeperKeepsCoulombsThrust) {
    const CoulombCase cc{"C1", 0.0, -6.0, 15.0, 19.0, 32.0, 20.0};
    const double k = coulomb_k(cc);
    constexpr double q = 10.0, strip = 10.0;
    const struct {
        double length, steeper;  // m in all, the last 3 m included; deg
    } cases[] = {{1e4, 6.3e-7}, {1e4, 6.3e-6}, {99990.0, 6.3e-5}, {99997.0, 1e-3}, {1e4, 0.0}};
    for (const auto& c : cases) {
        char trace[80];
        std::snprintf(trace, sizeof trace, "%g m, last 3 m %g degree steeper", c.length, c.steeper);
        SCOPED_TRACE(trace);
        reset_engine();
        const double first = c.length - 3.0;
        const double t = std::tan(rad(cc.beta));
        ASSERT_EQ(add_facing({{cc.x_end, cc.y_end}}), 0);
        ASSERT_EQ(add_backfill({{strip, strip * t},
                                {first, first * t},
                                {c.length, first * t + 3.0 * std::tan(rad(cc.beta + c.steeper))}}),
                  0);
        ASSERT_EQ(set_nature(cc.phi, 0.0, cc.gamma, cc.gamma), 0);
        int ierr = 0;
        kob::KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(1, cc.delta, ierr);
        // Its inclination is taken from the segment's normal.
        kob::KOB_CHARG_MATH_CREER_SURFACIQUE_UNIFORME(1, q, -cc.beta, ierr);
        ASSERT_EQ(ierr, 0);
        const int code = run();
        EXPECT_EQ(code, 0);
        if (code != 0) continue;
        const int n = steps();
        ASSERT_GT(n, 0);
        for (int j = 1; j <= n; ++j) {
            const double z = -cc.y_end * j / n;
            const double expected = k * (0.5 * cc.gamma * z * z + q * z / std::cos(rad(cc.beta)));
            EXPECT_NEAR(thrust(j), expected, 1e-6 * expected) << j;
        }
    }
}

struct SeismicCase {
    const char* name;
    double x_end, y_end, kh, kv, beta, gamma, phi, delta;
};

// Mononobe-Okabe active coefficient of the Eurocode's annex, beta <= phi - theta.
double mononobe_okabe_k(const SeismicCase& sc) {
    const double iota = std::atan2(sc.x_end, -sc.y_end) * 180.0 / PI;
    const double psi = rad(90.0 - iota);
    const double theta = std::atan(sc.kh / (1.0 + sc.kv));
    const double phi = rad(sc.phi), delta = rad(sc.delta), beta = rad(sc.beta);
    const double root = std::sqrt(std::sin(phi + delta) * std::sin(phi - beta - theta) /
                                  (std::sin(psi - theta - delta) * std::sin(psi + beta)));
    return std::pow(std::sin(psi + phi - theta), 2) /
           (std::cos(theta) * std::pow(std::sin(psi), 2) * std::sin(psi - theta - delta) * std::pow(1.0 + root, 2));
}

class MononobeOkabe : public Engine, public ::testing::WithParamInterface<SeismicCase> {};

TEST_P(MononobeOkabe, SeismicPassMatchesTheClosedForm) {
    const SeismicCase& sc = GetParam();
    build(sc.x_end, sc.y_end, sc.beta, sc.gamma, sc.phi, 0.0, sc.delta);
    kob::KOB_REMBLAI_MATH_CREER_EFFET_SISMIQUE(sc.kh, sc.kv, 0.0, 1.0);
    ASSERT_EQ(run(), 0);
    const double k = mononobe_okabe_k(sc);
    const int n = steps();
    for (int j = 1; j <= n; j += 11) {
        const double z = -sc.y_end * j / n;
        const double expected = 0.5 * sc.gamma * (1.0 + sc.kv) * k * z * z;
        EXPECT_NEAR(thrust(j), expected, 1e-6 * expected) << j;
    }
    const double h = -sc.y_end;
    const double expected = 0.5 * sc.gamma * (1.0 + sc.kv) * k * h * h;
    EXPECT_NEAR(thrust(n), expected, 1e-6 * expected);
}

INSTANTIATE_TEST_SUITE_P(Closed, MononobeOkabe,
                         ::testing::Values(SeismicCase{"M1", 0.0, -6.0, 0.15, 0.075, 0.0, 19.0, 32.0, 0.0},
                                           SeismicCase{"M2", 0.0, -6.0, 0.1, -0.05, 10.0, 19.0, 32.0, 20.0},
                                           SeismicCase{"M3", 0.705308, -4.0, 0.2, 0.1, 5.0, 20.0, 35.0, 20.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A load on the backfill takes no inertia in the seismic wedge: as given it
// thrusts less than Mononobe-Okabe counting it as weight. Inclined towards
// the wall by theta = atan(kh/(1 + kv)) and scaled by sqrt((1 + kv)^2 +
// kh^2), it carries the soil's inertia and gives that closed form:
// K (1 + kv) (gamma z^2 / 2 + q z) on a vertical facing under a level fill.
TEST_F(Engine, ALoadInclinedByThetaCarriesTheInertiaOfItsWeight) {
    constexpr double q = 20.0;
    for (const SeismicCase& sc : {SeismicCase{"M1", 0.0, -6.0, 0.15, 0.075, 0.0, 19.0, 32.0, 0.0},
                                  SeismicCase{"M2 level", 0.0, -6.0, 0.1, -0.05, 0.0, 19.0, 32.0, 20.0}}) {
        SCOPED_TRACE(sc.name);
        const double theta = std::atan(sc.kh / (1.0 + sc.kv)) * 180.0 / PI;
        const double k = mononobe_okabe_k(sc);
        const double h = -sc.y_end;
        const double expected = sc.gamma * (1.0 + sc.kv) * k * (0.5 * h * h + q / sc.gamma * h);
        const auto loaded = [&](double density, double inclination) {
            reset_engine();
            build(sc.x_end, sc.y_end, sc.beta, sc.gamma, sc.phi, 0.0, sc.delta);
            kob::KOB_REMBLAI_MATH_CREER_EFFET_SISMIQUE(sc.kh, sc.kv, 0.0, 1.0);
            int ierr = 0;
            kob::KOB_CHARG_MATH_CREER_SURFACIQUE_UNIFORME(1, density, inclination, ierr);
            EXPECT_EQ(ierr, 0);
            EXPECT_EQ(run(), 0);
            return thrust(steps());
        };
        EXPECT_LT(loaded(q, 0.0), expected * (1.0 - 1e-3));
        EXPECT_NEAR(loaded(q * std::hypot(1.0 + sc.kv, sc.kh), -theta), expected, 1e-6 * expected);
    }
}

TEST_F(Engine, CoulombFiguresOfTheTable) {
    EXPECT_NEAR(coulomb_k({"C1", 0.0, -6.0, 15.0, 19.0, 32.0, 20.0}), 0.33842915, 1e-8);
    EXPECT_NEAR(coulomb_k({"C2", 0.705308, -4.0, 10.0, 20.0, 35.0, 20.0}), 0.367065, 1e-6);
    EXPECT_NEAR(mononobe_okabe_k({"M1", 0.0, -6.0, 0.15, 0.075, 0.0, 19.0, 32.0, 0.0}), 0.39498494, 1e-8);
    EXPECT_NEAR(mononobe_okabe_k({"M3", 0.705308, -4.0, 0.2, 0.1, 5.0, 20.0, 35.0, 20.0}), 0.500497, 1e-6);
}

// A last segment a hair off its bound (phi static, phi - theta seismic, -phi
// descending), on either side within the check's tolerance, is computed as on
// it: the thrust at the foot is the bound's, which at the rising bound is the
// closed form (its root vanishes there). A hair above used to lose up to
// two thirds of it, a hair below a few per cent.
TEST_F(Engine, SlopeAHairOffItsBoundGivesTheBoundsThrust) {
    struct bound_case {
        const char* name;
        double kh, kv, bound;  // kh = 0: static; bound in degrees
        double closed_form;    // coefficient at the bound, 0 where not checked
    };
    const double phi = 32.0, delta = 21.3, gamma = 20.0, h = 6.0;
    const double theta = std::atan(0.12 / 1.06) * 180.0 / PI;
    const std::vector<bound_case> cases = {
        // Vertical facing: Coulomb's cos^2 phi / cos delta, and Mononobe-Okabe's
        // cos^2(phi - theta) / (cos theta cos(theta + delta)).
        {"phi", 0.0, 0.0, phi, std::pow(std::cos(rad(phi)), 2) / std::cos(rad(delta))},
        {"phi - theta", 0.12, 0.06, phi - theta,
         std::pow(std::cos(rad(phi - theta)), 2) / (std::cos(rad(theta)) * std::cos(rad(theta + delta)))},
        {"-phi", 0.0, 0.0, -phi, 0.0},
    };
    for (const bound_case& b : cases) {
        double at_bound = 0.0;
        for (const double hair : {0.0, 1e-10, -1e-9, 1.4e-8, 3.9e-8, 9e-8, -9e-8}) {
            SCOPED_TRACE(::testing::Message() << b.name << " + " << hair << " deg");
            reset_engine();
            build(0.0, -h, b.bound + hair, gamma, phi, 0.0, delta);
            kob::KOB_REMBLAI_MATH_CREER_EFFET_SISMIQUE(b.kh, b.kv, 0.0, 1.0);
            ASSERT_EQ(run(), 0);
            double l = 0.0, beta = 0.0;
            int ierr = 0;
            kob::KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(1, l, beta, ierr);
            EXPECT_EQ(beta, b.bound);
            const double p = thrust(steps());
            if (hair == 0.0) at_bound = p;
            EXPECT_NEAR(p, at_bound, 1e-9 * at_bound);
            if (b.closed_form > 0.0) {
                const double expected = 0.5 * gamma * (1.0 + b.kv) * b.closed_form * h * h;
                EXPECT_NEAR(p, expected, 1e-6 * expected);
            }
        }
    }
}

struct CohesiveCase {
    const char* name;
    double h, gamma, phi, c;
};

class RankineBell : public Engine, public ::testing::WithParamInterface<CohesiveCase> {};

// Smooth vertical facing, flat backfill, cohesive soil.
TEST_P(RankineBell, ThrustPressureAndTensionCrack) {
    const CohesiveCase& rc = GetParam();
    build(0.0, -rc.h, 0.0, rc.gamma, rc.phi, rc.c, 0.0);
    ASSERT_EQ(run(), 0);
    const double ka = std::pow(std::tan(rad(45.0 - rc.phi / 2.0)), 2);
    const double p = 0.5 * rc.gamma * rc.h * rc.h * ka - 2.0 * rc.c * rc.h * std::sqrt(ka);
    const double p_foot = rc.gamma * rc.h * ka - 2.0 * rc.c * std::sqrt(ka);
    const int n = steps();
    EXPECT_NEAR(thrust(n), p, 1e-6 * p);
    EXPECT_NEAR(pressure(n), p_foot, 1e-4 * p_foot);
    // Above the depth where the closed form vanishes nothing pushes.
    const double crack = 4.0 * rc.c / (rc.gamma * std::sqrt(ka));
    const int j_top = static_cast<int>(n * 0.5 * crack / rc.h);
    EXPECT_EQ(thrust(j_top), 0.0);
    EXPECT_EQ(pressure(j_top), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Closed, RankineBell,
                         ::testing::Values(CohesiveCase{"R1", 6.0, 18.0, 25.0, 10.0},
                                           CohesiveCase{"R2", 8.0, 20.0, 30.0, 5.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Engine, RankineBellFiguresOfTheTable) {
    build(0.0, -6.0, 0.0, 18.0, 25.0, 10.0, 0.0);
    ASSERT_EQ(run(), 0);
    EXPECT_NEAR(thrust(steps()), 55.0497, 1e-4);
    EXPECT_NEAR(pressure(steps()), 31.0913, 1e-4 * 31.0913);
    reset_engine();
    build(0.0, -8.0, 0.0, 20.0, 30.0, 5.0, 0.0);
    ASSERT_EQ(run(), 0);
    EXPECT_NEAR(thrust(steps()), 167.14531, 1e-5);
    EXPECT_NEAR(pressure(steps()), 47.5598, 1e-4 * 47.5598);
}

struct WetCase {
    const char* name;
    double gamma, gamma_prime, phi;
};

class Wet : public Engine, public ::testing::WithParamInterface<WetCase> {};

// Smooth vertical facing of 6 m, flat backfill, water 3 m down.
TEST_P(Wet, ThrustAndPressureWithWaterAtMidHeight) {
    const WetCase& wc = GetParam();
    build(0.0, -6.0, 0.0, wc.gamma, wc.phi, 0.0, 0.0);
    int ierr = 0;
    kob::KOB_REMBLAI_MATH_CREER_ZONE_HYDROSTATIQUE(-3.0, wc.gamma_prime, 1, ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_EQ(run(), 0);
    const double ka = std::pow(std::tan(rad(45.0 - wc.phi / 2.0)), 2);
    auto closed = [&](double z) {
        if (z <= 3.0) return 0.5 * wc.gamma * ka * z * z;
        return ka * (0.5 * wc.gamma * (z * z - (z - 3.0) * (z - 3.0)) + 0.5 * wc.gamma_prime * (z - 3.0) * (z - 3.0));
    };
    auto closed_p = [&](double z) {
        return z <= 3.0 ? wc.gamma * ka * z : ka * (wc.gamma * 3.0 + wc.gamma_prime * (z - 3.0));
    };
    // The pressure is a difference over 1e-4 m: besides 1e-4 relative, it may
    // be off by the thrust's curvature times that step, which shows near the top.
    const double step_error = wc.gamma * ka * 1e-4;
    const int n = steps();
    for (int j = 1; j <= n; j += 9) {
        const double z = 6.0 * j / n;
        EXPECT_NEAR(thrust(j), closed(z), 1e-6 * closed(z)) << j;
        if (std::abs(z - 3.0) > 0.05) {
            EXPECT_NEAR(pressure(j), closed_p(z), 1e-4 * closed_p(z) + step_error) << j;
        }
    }
    EXPECT_NEAR(thrust(n), ka * 36.0 * (3.0 * wc.gamma + wc.gamma_prime) / 8.0, 1e-6 * thrust(n));
    EXPECT_NEAR(pressure(n), ka * (3.0 * wc.gamma + 3.0 * wc.gamma_prime), 1e-4 * pressure(n));
}

INSTANTIATE_TEST_SUITE_P(Closed, Wet,
                         ::testing::Values(WetCase{"W1", 18.0, 10.0, 30.0}, WetCase{"W2", 20.0, 11.0, 32.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A line load at the start of the second finite segment counts once: on the
// infinite segment only densities continue. Smooth vertical facing of 4 m,
// flat backfill [0, 2], [2, 3] then infinite, a line load of 30 at x = 2.
TEST_F(Engine, LineLoadIsNotRepeatedOnTheInfiniteSegment) {
    ASSERT_EQ(add_facing({{0.0, -4.0}}), 0);
    ASSERT_EQ(add_backfill({{2.0, 0.0}, {3.0, 0.0}}), 0);
    ASSERT_EQ(set_nature(30.0, 0.0, 18.0, 18.0), 0);
    int ierr = 0;
    kob::KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(1, 0.0, ierr);
    kob::KOB_CHARG_MATH_CREER_COUTEAU(2, 30.0, 0.0, ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_EQ(run(), 0);
    // Wedge sweep: the slip line from the facing's foot to (x, 0) carries
    // its weight and the load once x passes 2; the smooth facing holds
    // (W + Q) tan(alpha - phi).
    double best = 0.0;
    for (int m = 1; m <= 2000000; ++m) {
        const double x = m * 1e-5;
        const double w = 0.5 * 18.0 * 4.0 * x + (x >= 2.0 ? 30.0 : 0.0);
        best = std::max(best, w * std::tan(std::atan2(4.0, x) - rad(30.0)));
    }
    EXPECT_NEAR(thrust(steps()), best, 1e-6 * best);
    EXPECT_NEAR(thrust(steps()), 67.3459, 1e-4);
}

TEST_F(Engine, UnstableBackfillStopsTheRunBeforeAnyPoint) {
    ASSERT_EQ(add_facing({{0.0, -3.0}}), 0);
    ASSERT_EQ(add_backfill({{1.0, 0.0}, {1.72794, -2.0}, {4.0, -2.0}}), 0);
    ASSERT_EQ(set_nature(30.0, 0.0, 20.0, 20.0), 0);
    EXPECT_EQ(run(), 2200407);
    EXPECT_EQ(thrust(1), 0.0);
}

TEST_F(Engine, FacingNotCut) {
    ASSERT_EQ(add_facing({{0.0, -3.0}}), 0);
    ASSERT_EQ(add_backfill({{5.0, 0.0}}), 0);
    ASSERT_EQ(set_nature(30.0), 0);
    int ierr = 0;
    kob::KOB_CULL1_MATH_CALCUL_POUSSEE_POINT_SEGMENT_PAREMENT(1, 0, ierr);
    EXPECT_EQ(ierr, 2200401);
}

// A uniform surcharge q on the whole surface: Rankine's Ka (gamma z^2 / 2 + q z).
// The first finite segment is 1 m long, so the critical slip lines of the
// lower points end on the infinite segment, where the load goes on.
TEST_F(Engine, UniformSurchargeAndTheFirstPointBelowTheTop) {
    ASSERT_EQ(add_facing({{0.0, -6.0}}), 0);
    ASSERT_EQ(add_backfill({{1.0, 0.0}}), 0);
    ASSERT_EQ(set_nature(30.0, 0.0, 18.0, 18.0), 0);
    int ierr = 0;
    kob::KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(1, 0.0, ierr);
    kob::KOB_CHARG_MATH_CREER_SURFACIQUE_UNIFORME(1, 10.0, 0.0, ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_EQ(run(), 0);
    const double ka = 1.0 / 3.0;
    auto closed = [&](double z) { return ka * (9.0 * z * z + 10.0 * z); };
    const int n = steps();
    for (int j = 1; j <= n; j += 13) {
        const double z = 6.0 * j / n;
        EXPECT_NEAR(thrust(j), closed(z), 1e-6 * closed(z)) << j;
    }
    EXPECT_NEAR(thrust(n), closed(6.0), 1e-6 * closed(6.0));
    EXPECT_NEAR(pressure(n), ka * (18.0 * 6.0 + 10.0), 1e-4 * ka * (18.0 * 6.0 + 10.0));
}

// Smooth vertical facing in two segments of 3 m: segment 2 carries the
// difference of the thrusts, ½ gamma Ka (z^2 - 9), and its first point, 1e-4 m
// below its top, the pressure gamma Ka 3 of that depth.
TEST_F(Engine, SecondFacingSegmentStartsBelowItsTop) {
    ASSERT_EQ(add_facing({{0.0, -3.0}, {0.0, -6.0}}), 0);
    ASSERT_EQ(add_backfill({{20.0, 0.0}}), 0);
    ASSERT_EQ(set_nature(30.0, 0.0, 18.0, 18.0), 0);
    int ierr = 0;
    kob::KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(1, 0.0, ierr);
    kob::KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(2, 0.0, ierr);
    ASSERT_EQ(ierr, 0);
    ASSERT_EQ(run(), 0);
    const double ka = 1.0 / 3.0;
    EXPECT_NEAR(thrust(steps(1), 1), 0.5 * 18.0 * ka * 9.0, 1e-6 * 27.0);
    EXPECT_NEAR(thrust(steps(2), 2), 0.5 * 18.0 * ka * 27.0, 1e-6 * 81.0);
    const double z0 = 3.0 + 1e-4;
    EXPECT_NEAR(thrust(0, 2), 0.5 * 18.0 * ka * (z0 * z0 - 9.0), 1e-6 * thrust(0, 2));
    EXPECT_DOUBLE_EQ(pressure(0, 2), thrust(0, 2) / 1e-4);
    EXPECT_NEAR(pressure(0, 2), 18.0 * ka * 3.0, 1e-4 * 18.0);
}

// An obliquity never given is held as 100 degrees; read as an angle it gave
// zero thrusts and a false unstable line with the run reporting success.
TEST_F(Engine, ObliquityNeverGivenIsRefused) {
    auto facing = [] {
        ASSERT_EQ(add_facing({{0.0, -3.0}, {0.0, -6.0}}), 0);
        ASSERT_EQ(add_backfill({{20.0, 0.0}}), 0);
        ASSERT_EQ(set_nature(30.0, 0.0, 18.0, 18.0), 0);
    };
    facing();
    EXPECT_EQ(run(), 2200206);
    EXPECT_EQ(kob::KOB_ERR_CULLMAN_CODE_ERREUR(), 2200206);

    // Only the lower segment unset: refused before any point is computed.
    reset_engine();
    facing();
    int ierr = 0;
    kob::KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(1, 10.0, ierr);
    ASSERT_EQ(ierr, 0);
    EXPECT_EQ(run(), 2200206);
    EXPECT_EQ(thrust(steps(1), 1), 0.0);

    // A point computed alone needs the obliquities of the segments above it.
    reset_engine();
    facing();
    kob::KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(2, 10.0, ierr);
    kob::KOB_PARMNT_MATH_DECOUPAGE(ierr);
    ASSERT_EQ(ierr, 0);
    kob::KOB_CULL1_MATH_CALCUL_POUSSEE_POINT_SEGMENT_PAREMENT(2, 1, ierr);
    EXPECT_EQ(ierr, 2200206);
    EXPECT_EQ(thrust(1, 2), 0.0);
}

// With c = 0 the interface carries no thrust at an obliquity above phi: the
// first positive candidate raises 2200406 and ends the point's scan, which
// keeps that candidate; the run goes on. Facing: 1 m at delta 0, then 5 m at
// delta 30 > phi 25, in two steps each. Point 1 of segment 2 starts its scan
// where the slip line of the point above ends, on the first backfill segment
// [0, 1], and stops at its end although its critical slip line reaches further.
TEST_F(Engine, ObliquityBeyondPhiWithoutCohesion) {
    wedge_case w{.name = "friction",
                 .facing = {{0.0, -1.0}, {0.0, -6.0}},
                 .delta = {0.0, 30.0},
                 .backfill = {{1.0, 0.0}},
                 .phi = 25.0,
                 .c = 0.0,
                 .gamma = 18.0,
                 .gamma_d = 18.0};
    culmann_test::build(w);
    int ierr = -1;
    kob::KOB_CULL1_MATH_INITIAL();
    kob::KOB_CULL1_MATH_CALCUL_POUSSEE_ENSEMBLE_POINT_PAREMENT(ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(kob::KOB_ERR_CULLMAN_CODE_ERREUR(), 2200406);
    int state = 0, k1 = 0, k2 = 0;
    double t1 = 0, t2 = 0;
    kob::KOB_ERR_CULLMAN_LECTURE_LIGNE_INSTABLE(state, k1, t1, k2, t2);
    // The base of segment 2 is also met by lines back towards the wall: the
    // wedges along the facing, with segment 1's thrust on them, are pushed
    // up by a thrust at 30 degrees far below the base's. The slip line is
    // recorded; the obliquity, signalled first, keeps the run going.
    EXPECT_EQ(state, 1);
    EXPECT_EQ(k1, 2);
    EXPECT_DOUBLE_EQ(t1, 5.0);
    EXPECT_EQ(k2, 1);
    EXPECT_NEAR(t2, 0.0, 1e-6);
    const kob::KOB_ERR_CULLMAN_LIGNE line = kob::KOB_ERR_CULLMAN_LIGNE_ENREGISTREE();
    wedge_case base = w;
    base.known_thrusts = {{1, thrust(2, 1)}};
    base.p = 2;
    base.s = 5.0;
    const auto [bound, normal] = wedge(base).solve(1e-6, -1.0);
    EXPECT_GT(normal, 0.0);
    EXPECT_NEAR(line.borne, bound, 1e-4 * line.poussee);
    EXPECT_NEAR(line.poussee, thrust(2, 2), 1e-9 * line.poussee);
    EXPECT_LT(line.borne, 0.2 * line.poussee);

    // The reference wedge of that point, segment 1's thrust known.
    wedge_case point = w;
    point.known_thrusts = {{1, thrust(2, 1)}};
    point.p = 2;
    point.s = 2.5;
    const double at_first_end = wedge(point).thrust(1.0, 1.0);
    EXPECT_NEAR(thrust(1, 2), at_first_end, 1e-6 * at_first_end);
    point.j = 2;
    EXPECT_GT(wedge(point).thrust(1.0, 1.0), 1.05 * at_first_end);
    EXPECT_GT(pressure(1, 2), 0.0);

    // At delta = phi the limit is not tested: Coulomb's thrust.
    reset_engine();
    build(0.0, -6.0, 0.0, 18.0, 25.0, 0.0, 25.0);
    EXPECT_EQ(run(), 0);
    const CoulombCase cc{"delta=phi", 0.0, -6.0, 0.0, 18.0, 25.0, 25.0};
    EXPECT_NEAR(thrust(steps()), 0.5 * 18.0 * coulomb_k(cc) * 36.0, 1e-6 * thrust(steps()));
}

// An obliquity above phi on the top facing segment: the slip line along the
// facing itself, up to its top, is unstable. The scan of the point records
// it (2200403), keeps its thrust, and the run goes on.
TEST_F(Engine, UnstableSlipLineAlongTheFacingLetsTheRunGoOn) {
    build(0.0, -6.0, 0.0, 18.0, 25.0, 0.0, 30.0);
    int ierr = -1;
    kob::KOB_CULL1_MATH_INITIAL();
    kob::KOB_CULL1_MATH_CALCUL_POUSSEE_ENSEMBLE_POINT_PAREMENT(ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(kob::KOB_ERR_CULLMAN_CODE_ERREUR(), 2200403);
    int state = 0, segp = 0, segr = 0;
    double s = 0, t = -1;
    kob::KOB_ERR_CULLMAN_LECTURE_LIGNE_INSTABLE(state, segp, s, segr, t);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(segp, 1);
    EXPECT_EQ(segr, 1);
    EXPECT_EQ(t, 0.0);
    EXPECT_GT(thrust(steps()), 0.0);
    EXPECT_GT(pressure(steps()), 0.0);
}

struct SweepCase {
    wedge_case w;
    double expected;  // figure worked out by hand, 0 when none
};

// The largest thrust at the facing's foot over straight slip lines ending on
// any finite backfill segment or on 40 m of the infinite one, from the
// force polygon of each wedge: swept every 1e-3 m, then every 1e-6 m around
// the best. Only wedges whose slip line is in compression count.
double swept_thrust(wedge_case w) {
    const point top = w.facing.size() > 1 ? w.facing[w.facing.size() - 2] : point{0.0, 0.0};
    w.p = static_cast<int>(w.facing.size());
    w.s = norm(w.facing.back() - top);
    const int n = static_cast<int>(w.backfill.size());
    double best = 0.0;
    for (w.j = 1; w.j <= n + 1; ++w.j) {
        const wedge wg(w);
        const double len = w.j <= n ? wg.length(w.j) : 40.0;
        auto at = [&](double t) {
            const point pn = wg.solve(t, 1.0);
            return pn.second >= 0.0 ? pn.first : 0.0;
        };
        double t_best = 0.0, p_best = at(0.0);
        for (int m = 1; m <= static_cast<int>(len * 1000.0); ++m) {
            const double t = std::min(m * 1e-3, len);
            if (at(t) > p_best) p_best = at(t), t_best = t;
        }
        if (at(len) > p_best) p_best = at(len), t_best = len;
        for (int m = -1000; m <= 1000; ++m) {
            const double t = std::clamp(t_best + m * 1e-6, 0.0, len);
            p_best = std::max(p_best, at(t));
        }
        best = std::max(best, p_best);
    }
    return best;
}

class WedgeSweep : public Engine, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(WedgeSweep, FootThrustIsTheLargestOverAllSlipLines) {
    const SweepCase& sc = GetParam();
    culmann_test::build(sc.w);
    ASSERT_EQ(run(), 0);
    const int n = steps(static_cast<int>(sc.w.facing.size()));
    const double engine = thrust(n, static_cast<int>(sc.w.facing.size()));
    const double swept = swept_thrust(sc.w);
    EXPECT_NEAR(engine, swept, 1e-9 * swept);
    if (sc.expected > 0.0) {
        EXPECT_NEAR(engine, sc.expected, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Loads, WedgeSweep,
    ::testing::Values(
        // A decreasing trapezoid on the last finite segment goes on at its end
        // density, 0: no load beyond x = 1.
        SweepCase{{.name = "DecreasingTrapezoid",
                   .facing = {{0.0, -6.0}},
                   .delta = {0.0},
                   .backfill = {{0.5, 0.0}, {1.0, 0.0}},
                   .phi = 30.0,
                   .c = 0.0,
                   .gamma = 18.0,
                   .gamma_d = 18.0,
                   .loads = {{2, 3, 20.0, 0.0, 0.0}}},
                  110.926},
        SweepCase{{.name = "BrokenBackfill",
                   .facing = {{0.5, -5.0}},
                   .delta = {20.0},
                   .backfill = {{2.0, 1.0}, {4.0, 1.0}, {6.0, 1.5}},
                   .phi = 32.0,
                   .c = 0.0,
                   .gamma = 19.0,
                   .gamma_d = 19.0,
                   .loads = {{1, 2, 10.0, 0.0, 0.0}, {2, 1, 25.0, 0.0, 0.0}, {3, 3, 5.0, 15.0, 0.0}}},
                  0.0},
        // Collinear parts of a flat backfill: the same density on the first
        // two, a line load at the start of the third, a denser load on the
        // fourth. The foot's line ends near x = 2.9, by the line load.
        SweepCase{{.name = "CollinearPartsUnderChangingLoads",
                   .facing = {{0.0, -5.0}},
                   .delta = {0.0},
                   .backfill = {{1.5, 0.0}, {2.5, 0.0}, {3.5, 0.0}, {8.0, 0.0}},
                   .phi = 30.0,
                   .c = 0.0,
                   .gamma = 18.0,
                   .gamma_d = 18.0,
                   .loads = {{1, 2, 10.0, 0.0, 0.0},
                             {2, 2, 10.0, 0.0, 0.0},
                             {3, 1, 20.0, 0.0, 0.0},
                             {3, 2, 10.0, 0.0, 0.0},
                             {4, 2, 30.0, 0.0, 0.0}}},
                  0.0},
        // Wet foot, a trapezoid on the only finite segment: its slip line ends
        // on the infinite segment, which a wet point searches by method 2.
        SweepCase{{.name = "WetInfiniteSegment",
                   .facing = {{0.0, -6.0}},
                   .delta = {0.0},
                   .backfill = {{0.5, 0.0}},
                   .phi = 30.0,
                   .c = 0.0,
                   .gamma = 18.0,
                   .gamma_d = 18.0,
                   .water = water_def{-3.0, 10.0, 10.0, 1, 1},
                   .loads = {{1, 3, 10.0, 20.0, 0.0}}},
                  0.0}),
    [](const auto& info) { return info.param.w.name; });

// The walk's two functions against a sweep of slip lines, at every point of
// a leaning facing: the thrust (reaction at +phi on the slip line) is the
// largest holding force, the bound (reaction at -phi, on the lines where it
// pushes the wedge back) its smallest; the engine calls a point unstable
// exactly where the bound falls below the thrust.
struct WalkCase {
    const char* name;
    point facing_end;
    std::vector<point> backfill;
    double phi, delta, gamma;
    enum { holds, top_fails, lower_fails } verdict;
};

class Walk : public Engine, public ::testing::WithParamInterface<WalkCase> {
protected:
    // The case's back, in 36 steps, and backfill.
    static void build_walk(const WalkCase& c) {
        ASSERT_EQ(add_facing({c.facing_end}), 0);
        for (const auto& [x, y] : c.backfill) {
            int code = -1;
            kob::KOB_REMBLAI_MATH_CREER_CARTESIEN_SEGMENT(x, y, code);
            ASSERT_EQ(code, 0);
        }
        ASSERT_EQ(set_nature(c.phi, 0.0, c.gamma, c.gamma), 0);
        int ierr = 0;
        kob::KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(1, c.delta, ierr);
        ASSERT_EQ(ierr, 0);
        kob::KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(1, 36, ierr);
        ASSERT_EQ(ierr, 0);
    }
};

// Computes the points of the first facing segment of the engine as built,
// one by one, and checks each against the sweep of BASE up to the first
// point either finds unstable; returns that point (0: none).
int first_unstable_point(const wedge_case& base, int n) {
    const double l = norm(base.facing[0]);
    kob::KOB_CULL1_MATH_INITIAL();
    for (int j = 1; j <= n; ++j) {
        int ierr = 0;
        kob::KOB_ERR_CULLMAN_RAZ_ERREUR();
        kob::KOB_CULL1_MATH_CALCUL_POUSSEE_POINT_SEGMENT_PAREMENT(1, j, ierr);
        EXPECT_EQ(ierr, 0) << j;
        const bool engine_unstable = kob::KOB_ERR_CULLMAN_CODE_ERREUR() == 2200403;
        const auto [p, b] = sweep(base, l * j / n);
        // The sweep's bound is a hair above the true one; no case sits
        // within its resolution of a tie.
        const double gap = (p - b) / p;
        EXPECT_GT(std::abs(gap), 1e-4) << j;
        EXPECT_EQ(engine_unstable, gap > 0.0) << j << " bound/thrust " << b / p;
        if (engine_unstable) {
            // The line recorded starts at the point and holds less than the
            // thrust found there.
            int state = -1, segp = 0, k = 0;
            double s_line = 0.0, u = 0.0;
            kob::KOB_ERR_CULLMAN_LECTURE_LIGNE_INSTABLE(state, segp, s_line, k, u);
            EXPECT_EQ(segp, 1) << j;
            EXPECT_NEAR(s_line, l * j / n, 1e-9 * l) << j;
            wedge_case w = base;
            w.s = s_line;
            w.j = k;
            EXPECT_LT(std::abs(wedge(w).thrust(u, -1.0)), p) << j << " line on " << k << " at " << u;
        }
        // A run stops at its first unstable point.
        if (engine_unstable || gap > 0.0) return j;
        // The sweep's thrust is a hair below the true maximum.
        double stored = 0.0;
        kob::KOB_CULL1_MATH_LECTURE_POUSSEE(1, j, stored, ierr);
        EXPECT_NEAR(stored, p, 1e-5 * p) << j;
    }
    return 0;
}

TEST_P(Walk, InstabilityWhereTheBoundFallsBelowTheThrust) {
    const WalkCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(build_walk(c));
    // The whole run stops exactly when the sweep finds a failing point.
    EXPECT_EQ(run(), c.verdict == WalkCase::holds ? 0 : 2200403);
    const wedge_case base{.name = c.name, .facing = {c.facing_end}, .delta = {c.delta}, .backfill = c.backfill,
                          .phi = c.phi, .c = 0.0, .gamma = c.gamma, .gamma_d = c.gamma};
    const int first_unstable = first_unstable_point(base, steps());
    EXPECT_EQ(first_unstable == 0, c.verdict == WalkCase::holds);
    EXPECT_EQ(first_unstable == 1, c.verdict == WalkCase::top_fails);
    kob::KOB_ERR_CULLMAN_RAZ_ERREUR();
}

INSTANTIATE_TEST_SUITE_P(
    Table, Walk,
    ::testing::Values(
        // The back of a gravity wall leaning 37.4 degrees under a rising broken backfill.
        WalkCase{"leaning37_broken", {2.29, -3.0}, {{2.0, 0.8}, {12.0, 0.8}}, 29.3, 28.17, 19.0,
                 WalkCase::top_fails},
        WalkCase{"leaning37_smooth", {2.29, -3.0}, {{2.0, 0.8}, {12.0, 0.8}}, 29.3, 0.0, 19.0, WalkCase::holds},
        WalkCase{"leaning20_rough", {1.092, -3.0}, {{1.5, 0.5}, {3.0, 0.5}, {12.0, 1.5}}, 32.0, 32.0, 18.0,
                 WalkCase::top_fails},
        WalkCase{"leaning30_rising", {1.732, -3.0}, {{3.0, 1.0}, {12.0, 1.0}}, 30.0, 25.0, 19.0, WalkCase::holds},
        // A gravity wall 0.5 m wide at the top, 2.8 m at the base, under a
        // backfill level for 1.5 m then rising 4 in 10: with delta at 0.9 phi
        // the lines from the lower points back towards the wall fail, below
        // a top point that holds; a little rougher the top fails too.
        WalkCase{"leaning37_level_then_rising_d29", {2.3, -3.0}, {{1.5, 0.0}, {11.5, 4.0}}, 32.0, 29.0, 19.0,
                 WalkCase::lower_fails},
        WalkCase{"leaning37_level_then_rising_d27", {2.3, -3.0}, {{1.5, 0.0}, {11.5, 4.0}}, 32.0, 27.0, 19.0,
                 WalkCase::holds},
        WalkCase{"leaning37_level_then_rising_d32", {2.3, -3.0}, {{1.5, 0.0}, {11.5, 4.0}}, 32.0, 32.0, 19.0,
                 WalkCase::top_fails}),
    [](const auto& info) { return std::string(info.param.name); });

// The same backs as cuts through the soil: the run stops exactly when the
// sweep finds the foot's lines failing, whatever the points above do.
TEST_P(Walk, CutThroughTheSoilStopsOnlyWhereItsFootFails) {
    const WalkCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(build_walk(c));
    int ierr = 0;
    kob::KOB_PARMNT_MATH_CREER_DOS_FICTIF(1, ierr);
    ASSERT_EQ(ierr, 0);
    const wedge_case base{.name = c.name, .facing = {c.facing_end}, .delta = {c.delta}, .backfill = c.backfill,
                          .phi = c.phi, .c = 0.0, .gamma = c.gamma, .gamma_d = c.gamma};
    const auto [p, b] = sweep(base, norm(c.facing_end));
    EXPECT_GT(std::abs(p - b), 1e-4 * p);
    EXPECT_EQ(run(), b < p ? 2200403 : 0) << "foot bound/thrust " << b / p;
    kob::KOB_ERR_CULLMAN_RAZ_ERREUR();
}

// The vertical back through a heel end under a backfill sloping 18.1
// degrees, a 10 kPa strip starting GAP beyond its top: every point's
// verdict and thrust are the sweep's.
class StripEdge : public Culmann, public ::testing::WithParamInterface<double> {};

wedge_case strip_edge(double gap) {
    const double slope = std::tan(18.1 * deg);
    return {.name = "strip_edge",
            .facing = {{0.0, -2.5151378}},
            .delta = {18.1019614584},
            .backfill = {{gap, gap * slope}, {14.85, 14.85 * slope}, {19.25, 19.25 * slope}},
            .phi = 29.2,
            .c = 0.0,
            .gamma = 20.0,
            .gamma_d = 18.0,
            .loads = {{2, 2, 10.0, 0.0, -18.1}}};
}

// The engine's back and backfill of BASE, the back in STRIP_EDGE_STEPS steps.
constexpr int strip_edge_steps = 24;
void build_strip_edge(const wedge_case& base) {
    build(base);
    int ierr = 0;
    kob::KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(1, strip_edge_steps, ierr);
    ASSERT_EQ(ierr, 0);
}

TEST_P(StripEdge, EveryPointAgreesWithTheSweep) {
    const wedge_case base = strip_edge(GetParam());
    ASSERT_NO_FATAL_FAILURE(build_strip_edge(base));
    first_unstable_point(base, strip_edge_steps);
    kob::KOB_ERR_CULLMAN_RAZ_ERREUR();
}

// The same back as a cut through the soil (a T-wall's virtual back): the
// thrust of every point is still the sweep's, and the run stops only when
// the sweep finds the foot's lines failing (none of these; the strip 5 cm
// beyond the top fails the first point's lines only).
TEST_P(StripEdge, CutThroughTheSoilJudgedFromItsFoot) {
    const wedge_case base = strip_edge(GetParam());
    ASSERT_NO_FATAL_FAILURE(build_strip_edge(base));
    int ierr = 0;
    constexpr int steps = strip_edge_steps;
    kob::KOB_PARMNT_MATH_CREER_DOS_FICTIF(1, ierr);
    ASSERT_EQ(ierr, 0);
    kob::KOB_CULL1_MATH_INITIAL();
    kob::KOB_CULL1_MATH_CALCUL_POUSSEE_ENSEMBLE_POINT_PAREMENT(ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(kob::KOB_ERR_CULLMAN_CODE_ERREUR(), 0);
    const double l = norm(base.facing[0]);
    for (int j = 1; j <= steps; ++j) {
        const auto [p, b] = sweep(base, l * j / steps);
        double stored = 0.0;
        kob::KOB_CULL1_MATH_LECTURE_POUSSEE(1, j, stored, ierr);
        EXPECT_NEAR(stored, p, 1e-5 * p) << j;
        if (j == steps) {
            EXPECT_GT(b, p);
        }
    }
    kob::KOB_ERR_CULLMAN_RAZ_ERREUR();
}

INSTANTIATE_TEST_SUITE_P(Table, StripEdge, ::testing::Values(0.03, 0.05, 0.10, 0.25),
                         [](const auto& info) { return "gap" + std::to_string(static_cast<int>(info.param * 100)); });

}  // namespace
