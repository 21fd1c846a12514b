// The engine's run against closed forms: Coulomb's active thrust on a plane
// facing under a planar backfill, its seismic form by Mononobe-Okabe, and the
// cohesive Rankine-Bell thrust.
#include <cmath>
#include <string>

#include "culmann_fixture.h"

namespace {

using namespace culmann_test;

constexpr double PI = 3.141592653589793;
double rad(double v) { return v * PI / 180.0; }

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
    static int steps() {
        int n = 0, ierr = 0;
        kob::KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(1, n, ierr);
        return n;
    }
    static double thrust(int j) {
        double p = 0.0;
        int ierr = 0;
        kob::KOB_CULL1_MATH_LECTURE_POUSSEE(1, j, p, ierr);
        return p;
    }
    static double pressure(int j) {
        double p = 0.0;
        int ierr = 0;
        kob::KOB_CULL1_MATH_LECTURE_PRESSION_LOCALE_POINT_PAREMENT(1, j, p, ierr);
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

TEST_F(Engine, CoulombFiguresOfTheTable) {
    EXPECT_NEAR(coulomb_k({"C1", 0.0, -6.0, 15.0, 19.0, 32.0, 20.0}), 0.33842915, 1e-8);
    EXPECT_NEAR(coulomb_k({"C2", 0.705308, -4.0, 10.0, 20.0, 35.0, 20.0}), 0.367065, 1e-6);
    EXPECT_NEAR(mononobe_okabe_k({"M1", 0.0, -6.0, 0.15, 0.075, 0.0, 19.0, 32.0, 0.0}), 0.39498494, 1e-8);
    EXPECT_NEAR(mononobe_okabe_k({"M3", 0.705308, -4.0, 0.2, 0.1, 5.0, 20.0, 35.0, 20.0}), 0.500497, 1e-6);
}

TEST_F(Engine, RankineBellWithCohesion) {
    build(0.0, -6.0, 0.0, 18.0, 25.0, 10.0, 0.0);
    ASSERT_EQ(run(), 0);
    const double ka = std::pow(std::tan(rad(45.0 - 12.5)), 2);
    const int n = steps();
    EXPECT_NEAR(thrust(n), 0.5 * 18.0 * 36.0 * ka - 2.0 * 10.0 * 6.0 * std::sqrt(ka), 1e-6 * 55.0497);
    EXPECT_NEAR(thrust(n), 55.0497, 1e-4);
    EXPECT_NEAR(pressure(n), 18.0 * 6.0 * ka - 2.0 * 10.0 * std::sqrt(ka), 1e-4 * 31.0913);
    // Above the depth where the closed form vanishes nothing pushes.
    const int j_top = n / 3;  // depth 2 m
    EXPECT_EQ(thrust(j_top), 0.0);
    EXPECT_EQ(pressure(j_top), 0.0);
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

}  // namespace
