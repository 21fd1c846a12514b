// Law builders: the laws they create, checked by evaluating them against
// the curves they stand for, and their refusals.
#include <cmath>
#include <limits>

#include "sc2_lois.h"
#include "section_test_support.h"

namespace kob::section_test {
namespace {

constexpr int m = 5;  // material of the tests
constexpr int el = 7; // limit state of the tests

class Builders : public clean_library {
protected:
    double sigma(double eps, int materiau = m, int etat = el) {
        double s = 0;
        SC2_STATUT local;
        SC2_CONTRAINTE_MATERIAU(materiau, etat, eps, s, local);
        EXPECT_EQ(local.code, 0);
        return s;
    }
    std::pair<double, double> bounds(int materiau = m, int etat = el) {
        double lo = 0, hi = 0;
        SC2_STATUT local;
        SC2_LIRE_BORNES_LOI(materiau, etat, lo, hi, local);
        return {lo, hi};
    }
    bool exists(int materiau = m, int etat = el) {
        int n = 0, d = 0;
        SC2_STATUT local;
        SC2_LIRE_DIMS_LOI(materiau, etat, n, d, local);
        return local.code == 0;
    }
    int hole(int materiau = m, int etat = el) {
        int t = 0;
        SC2_STATUT local;
        SC2_LIRE_TYPE_TROU(materiau, etat, t, local);
        return t;
    }
    std::vector<double> breakpoints(int materiau = m, int etat = el) {
        int n = 0, d = 0;
        SC2_STATUT local;
        SC2_LIRE_DIMS_LOI(materiau, etat, n, d, local);
        std::vector<double> eps(n), c((d + 1) * n);
        SC2_LIRE_TABS_LOI(materiau, etat, eps, matrix_view<double>(c, d + 1, n, 0, 1), local);
        return eps;
    }
};

constexpr double none = SC2_SANS_BORNE;

TEST_F(Builders, MultiLinearRefusalsAndTheirOrder) {
    using v = std::vector<double>;
    struct refusal {
        const char* name;
        v eps, sig;
        std::optional<double> lo, hi;
        std::optional<int> trou;
        SC2_STATUT expected;
    };
    const refusal cases[] = {
        {"one point", {0.0}, {0.0}, {}, {}, {}, {43000, 0}},
        {"sizes differ", {0, 1, 2}, {0, 1}, {}, {}, {}, {42000, 2}},
        {"zero step", {0, 1, 1, 2}, {0, 1, 2, 3}, {}, {}, {}, {43020, 2}},
        {"first segment checked", {1, 0, 2}, {0, 1, 2}, {}, {}, {}, {43020, 1}},
        {"smallest step, first on ties", {0, 1, 1, 2, 2, 1}, {0, 0, 0, 0, 0, 0}, {}, {}, {}, {43020, 5}},
        {"hole type 2004", {0, 1}, {0, 1}, {}, {}, 2004, {43030, 2004}},
        {"bounds crossed", {0, 1}, {0, 1}, 0.5, 0.5, {}, {43040, 0}},
    };
    for (const auto& c : cases) {
        SC2_LOI_MULTI_LIN(m, el, c.eps, c.sig, c.lo, c.hi, c.trou, st);
        EXPECT_EQ(st, c.expected) << c.name;
        const auto trace = read_trace();
        EXPECT_EQ(trace.back().first, "SC2_LOI_Multi_Lin") << c.name;
        // After a removal the trace starts with the builder's own entry.
        if (c.expected.code == 43030 || c.expected.code == 43040) {
            EXPECT_EQ(trace, (trace_entries{{"SC2_LOI_Multi_Lin", c.expected.code}}));
        }
        EXPECT_FALSE(exists()) << c.name;
    }
    SC2_LOI_MULTI_LIN(m, el, v{0, 1}, v{0, 2}, std::nullopt, std::nullopt, 2001, st);
    EXPECT_EQ(st.code, 0);
    EXPECT_EQ(hole(), 2001);
    EXPECT_EQ(sigma(-3.0), -6.0);  // the end segments extend the polyline
    EXPECT_EQ(sigma(5.0), 10.0);
    SC2_LOI_MULTI_LIN(m, el, v{0, 1}, v{0, 2}, std::nullopt, std::nullopt, std::nullopt, st);
    EXPECT_EQ(st, (SC2_STATUT{43050, m}));
}

TEST_F(Builders, LinearKinds) {
    struct kind_case {
        const char* name;
        int kind;
        std::optional<double> e, lo, hi;
        SC2_STATUT expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const kind_case cases[] = {
        {"zero law", LOI_NULLE, {}, {}, {}, {0, 0}},
        {"zero law with a modulus", LOI_NULLE, 1.0, {}, {}, {55000, 0}},
        {"zero law with a limit", LOI_NULLE, {}, {}, 1.0, {55020, 0}},
        {"zero law with the no-limit value", LOI_NULLE, {}, none, none, {0, 0}},
        {"zero law, modulus not a number", LOI_NULLE, nan, {}, {}, {0, 0}},
        {"linear without modulus", LOI_LINEAIRE, 0.0, {}, {}, {55000, 0}},
        {"compression only, limit below 0", LOI_LINEAIRE_COMPRESSION, 1.0, -1.0, {}, {55020, 0}},
        {"tension only, limit above 0", LOI_LINEAIRE_TRACTION, 1.0, {}, 5.0, {55020, 0}},
        {"unknown kind", 10040, 1.0, {}, {}, {55010, 10040}},
    };
    for (const auto& c : cases) {
        SC2_RESET_ETAT();
        SC2_LOI_LIN_BILIN(m, el, c.kind, c.e, c.lo, c.hi, std::nullopt, st);
        EXPECT_EQ(st, c.expected) << c.name;
        EXPECT_EQ(exists(), c.expected.code == 0) << c.name;
    }
    SC2_RESET_ETAT();
    SC2_LOI_LIN_BILIN(m, el, LOI_LINEAIRE, 2.0, -4.0, 6.0, TROU_AUCUN, st);
    EXPECT_EQ(bounds(), (std::pair<double, double>{-2.0, 3.0}));
    EXPECT_EQ(hole(), TROU_AUCUN);
    SC2_LOI_LIN_BILIN(m, el + 1, LOI_LINEAIRE_COMPRESSION, 3.0, std::nullopt, std::nullopt, std::nullopt, st);
    EXPECT_EQ(sigma(-1.0, m, el + 1), 0.0);
    EXPECT_EQ(sigma(2.0, m, el + 1), 6.0);
    SC2_LOI_LIN_BILIN(m, el + 2, LOI_LINEAIRE_TRACTION, 3.0, std::nullopt, std::nullopt, std::nullopt, st);
    EXPECT_EQ(sigma(-1.0, m, el + 2), -3.0);
    EXPECT_EQ(sigma(2.0, m, el + 2), 0.0);
}

TEST_F(Builders, SteelWithAPlateau) {
    SC2_LOI_PASSIF_PALIER(m, el, 200000.0, 500.0, std::nullopt, std::nullopt, std::nullopt, st);
    ASSERT_EQ(st.code, 0);
    EXPECT_EQ(breakpoints(), (std::vector<double>{-0.01, -0.0025, 0.0025}));
    EXPECT_DOUBLE_EQ(sigma(-0.0025), -500.0);
    EXPECT_DOUBLE_EQ(sigma(0.0025), 500.0);
    EXPECT_DOUBLE_EQ(sigma(0.001), 200.0);
    EXPECT_DOUBLE_EQ(sigma(-0.008), -500.0);
    EXPECT_DOUBLE_EQ(sigma(0.03), 500.0);
    EXPECT_EQ(bounds(), (std::pair<double, double>{-0.01, none}));
    EXPECT_EQ(hole(), TROU_AUCUN);
    // Steel whose compression is not counted, as the design stage builds it.
    SC2_LOI_PASSIF_EC2_ELU(11, 2230, 200000.0, 500 / 1.15, 500 / 1.15, 33554432.0, false, st);
    ASSERT_EQ(st.code, 0);
    for (const double e : {0.0, 1e-4, 0.0035, 1.0}) EXPECT_EQ(sigma(e, 11, 2230), 0.0) << e;
    EXPECT_NEAR(sigma(-0.01, 11, 2230), -500 / 1.15, 1e-12);
    EXPECT_NEAR(sigma(-0.001, 11, 2230), -200.0, 1e-12);
    EXPECT_EQ(bounds(11, 2230), (std::pair<double, double>{-33554432.0, none}));
    // eud below the yield strain: refused by the polyline, traced twice.
    SC2_LOI_PASSIF_PALIER(m, el + 1, 200000.0, 500.0, std::nullopt, 0.002, std::nullopt, st);
    EXPECT_EQ(st.code, 43020);
    const auto trace = read_trace();
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[trace.size() - 2].first, "SC2_LOI_Multi_Lin");
    EXPECT_EQ(trace.back().first, "SC2_LOI_Passif_Palier");
    struct refusal {
        double es, fyd;
        std::optional<double> fud;
        SC2_STATUT expected;
    };
    for (const auto& c : {refusal{200000, 0, {}, {55030, 0}}, refusal{200000, 500, 400.0, {55030, 0}},
                          refusal{0, 500, {}, {55000, 0}}}) {
        SC2_LOI_PASSIF_PALIER(m, el + 2, c.es, c.fyd, c.fud, std::nullopt, std::nullopt, st);
        EXPECT_EQ(st, c.expected);
    }
}

TEST_F(Builders, PrestressingSteelAndOtherPolylines) {
    SC2_LOI_ACTIF_EC2_ELU(m, el, 195000.0, 1860.0, std::nullopt, st);
    ASSERT_EQ(st.code, 0);
    EXPECT_NEAR(sigma(-1674.0 / 195000.0), -1674.0, 1e-9);
    EXPECT_NEAR(sigma(-0.01), -1860.0, 1e-9);
    EXPECT_NEAR(sigma(0.004), 195000.0 * 0.004, 1e-9);  // shortening without limit
    EXPECT_EQ(bounds(), (std::pair<double, double>{-0.01, none}));
    EXPECT_EQ(hole(), TROU_ENCOMBREMENT);
    SC2_LOI_BETON_BILIN_EC2_ELU(m, el + 1, 20.0, 0.00175, 0.0035, st);
    ASSERT_EQ(st.code, 0);
    EXPECT_DOUBLE_EQ(sigma(0.000875, m, el + 1), 10.0);
    EXPECT_DOUBLE_EQ(sigma(0.003, m, el + 1), 20.0);
    EXPECT_EQ(sigma(-0.001, m, el + 1), 0.0);
    EXPECT_EQ(bounds(m, el + 1), (std::pair<double, double>{none, 0.0035}));
    SC2_LOI_BETON_BILIN(m, el + 2, 20.0, 0.004, 0.0035, st);
    EXPECT_EQ(st, (SC2_STATUT{43020, 3}));
    // Elastic-hardening: 100 at 0.001, 150 at 0.011.
    struct limit_case {
        double smin, smax, lo, hi;
    };
    const limit_case limits[] = {{-50, 50, -0.0005, 0.0005},
                                 {-125, 125, -0.006, 0.006},
                                 {-150, 150, -0.011, 0.011},
                                 {-151, 151, none, none}};
    int k = 10;
    for (const auto& c : limits) {
        SC2_LOI_ELASTOPLASTIQUE_AVEC_BORNES(m, ++k, 0.001, 100, 0.011, 150, true, c.smin, c.smax, false,
                                            std::nullopt, st);
        ASSERT_EQ(st.code, 0);
        const auto [lo, hi] = bounds(m, k);
        EXPECT_NEAR(lo, c.lo, 1e-15) << c.smin;
        EXPECT_NEAR(hi, c.hi, 1e-15) << c.smax;
    }
    EXPECT_EQ(sigma(0.005, m, k), 0.0);  // compression not counted
    SC2_LOI_ELASTOPLASTIQUE_AVEC_BORNES(m, 20, 0.001, 100, 0.011, 90, false, 0, 0, true, std::nullopt, st);
    EXPECT_EQ(st, (SC2_STATUT{55030, 0}));
}

TEST_F(Builders, ParabolaRectangle) {
    SC2_LOI_BETON_EC2_ELU(m, el, 20.0, 0.002, 0.0035, st);
    ASSERT_EQ(st.code, 0);
    EXPECT_DOUBLE_EQ(sigma(0.001), 15.0);
    EXPECT_DOUBLE_EQ(sigma(0.002), 20.0);
    EXPECT_DOUBLE_EQ(sigma(0.003), 20.0);
    EXPECT_EQ(sigma(-0.001), 0.0);
    EXPECT_EQ(bounds(), (std::pair<double, double>{none, 0.0035}));
    SC2_LOI_PARABOLE_RECTANGLE(m, el, 20.0, 0.002, 0.0035, st);
    EXPECT_EQ(st, (SC2_STATUT{43050, m}));
    struct refusal {
        double fc, ec2, ecu2;
        SC2_STATUT expected;
    };
    for (const auto& c : {refusal{20, 0.002, 0.002, {0, 0}}, refusal{20, 0.002, 0.0019999, {43020, 0}},
                          refusal{0, 0.0, 0.0035, {55030, 0}}, refusal{20, 0, 0.0035, {43020, 0}}}) {
        SC2_LOI_PARABOLE_RECTANGLE(m, el + 1, c.fc, c.ec2, c.ecu2, st);
        EXPECT_EQ(st, c.expected) << c.fc << " " << c.ecu2;
        if (st.code != 0) {
            EXPECT_EQ(read_trace().back().first, "SC2_LOI_Parabole_Rectangle");
        }
    }
    struct bounded {
        bool flag;
        double smax, hi;
    };
    int k = 20;
    for (const auto& c : {bounded{true, 15, 0.001}, bounded{true, 20, 0.0035}, bounded{false, 15, 0.0035}}) {
        SC2_LOI_PARABOLE_RECTANGLE_AVEC_BORNES(m, ++k, 20.0, 0.002, 0.0035, c.flag, c.smax, st);
        ASSERT_EQ(st.code, 0);
        EXPECT_NEAR(bounds(m, k).second, c.hi, 1e-15);
    }
    SC2_LOI_PARABOLE_RECTANGLE_AVEC_BORNES(m, ++k, 20.0, 0.002, 0.0035, false, -1.0, st);
    EXPECT_EQ(st, (SC2_STATUT{55030, 0}));
}

TEST_F(Builders, UncrackedParabolaRectangleRefusesAModulusNotAboveZero) {
    SC2_LOI_PARABOLE_RECTANGLE_NF_AVEC_BORNES(m, el, 20.0, 0.002, 0.0035, false, 0.0, 2.0, 30000.0, st);
    ASSERT_EQ(st.code, 0);
    const auto eps = breakpoints();
    ASSERT_EQ(eps.size(), 4u);
    EXPECT_NEAR(eps[0], -4.0 / 30000.0, 1e-18);
    EXPECT_NEAR(eps[1], -2.0 / 30000.0, 1e-18);
    EXPECT_NEAR(sigma(-5e-5), -1.5, 1e-12);
    EXPECT_EQ(sigma(-1e-4), 0.0);
    EXPECT_DOUBLE_EQ(sigma(0.001), 15.0);
    EXPECT_NEAR(bounds().first, -2.0 / 30000.0, 1e-18);
    for (const double e : {0.0, -30000.0}) {
        SC2_LOI_PARABOLE_RECTANGLE_NF_AVEC_BORNES(m, el + 1, 20.0, 0.002, 0.0035, false, 0.0, 2.0, e, st);
        EXPECT_EQ(st, (SC2_STATUT{55000, 0})) << e;
        EXPECT_FALSE(exists(m, el + 1));
    }
    SC2_LOI_PARABOLE_RECTANGLE_NF_AVEC_BORNES(m, el + 1, 20.0, 0.002, 0.0035, false, 0.0, 0.0, 30000.0, st);
    EXPECT_EQ(st, (SC2_STATUT{55030, 0}));
    EXPECT_EQ(read_trace().back().first, "SC2_LOI_Parabole_Rectangle_avec");  // cut to 31
}

// With n = 2 the spline reproduces the parabola of the parabola-rectangle.
TEST_F(Builders, DegreeNParabolaThroughASpline) {
    const double fcd = 16.6667, ec2 = 0.002;
    SC2_LOI_BETON_DEGRE_N_EC2(m, el, fcd, 2.0, ec2, 0.0035, st);
    ASSERT_EQ(st.code, 0);
    double worst = 0.0;
    for (double e = 0.0; e <= ec2; e += ec2 / 97.0) {
        const double t = e / ec2;
        worst = std::max(worst, std::abs(sigma(e) - fcd * (2 * t - t * t)));
    }
    EXPECT_LT(worst, 1e-12 * fcd);
    EXPECT_NEAR(sigma(ec2), fcd, 1e-12);
    EXPECT_EQ(sigma(0.003), fcd);
    EXPECT_EQ(sigma(-0.001), 0.0);
    double slope;
    SC2_YOUNG_MATERIAU(m, el, 0.0, slope, st);
    EXPECT_NEAR(slope, 2 * fcd / ec2, 1e-9);
    EXPECT_EQ(bounds(), (std::pair<double, double>{none, 0.0035}));
    // n = 1.75: through the samples of fcd (1 - (1 - t)^n).
    SC2_LOI_BETON_DEGRE_N_EC2(m, el + 1, fcd, 1.75, ec2, 0.0035, st);
    ASSERT_EQ(st.code, 0);
    for (const double t : {0.5, 0.9}) EXPECT_NEAR(sigma(t * ec2, m, el + 1), fcd * (1 - std::pow(1 - t, 1.75)), 1e-12);
    struct refusal {
        double f, n, e;
        SC2_STATUT expected;
    };
    int k = 10;
    for (const auto& c : {refusal{fcd, 1.39, ec2, {43010, 0}}, refusal{fcd, 2.01, ec2, {43010, 0}},
                          refusal{fcd, 1.4, ec2, {0, 0}}, refusal{0, 1.5, ec2, {55030, 0}},
                          refusal{fcd, 1.5, 0.0, {43020, 0}}}) {
        SC2_LOI_BETON_DEGRE_N_EC2(m, ++k, c.f, c.n, c.e, 0.0035, st);
        EXPECT_EQ(st, c.expected) << c.n;
    }
    testing::internal::CaptureStdout();
    SC2_LOI_PARABOLE_DEGRE_N(m, ++k, 2.0, 30.0, 0.0, 0.0035, st);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "erreur def loi \n");
    EXPECT_EQ(st, (SC2_STATUT{43020, 0}));
    EXPECT_EQ(read_trace().back().first, "SC2_LOI_Parabole_Degre_n");
}

// A peak strain that passes the checks but leaves the first sample interval
// below the spline's abscissa tolerance: the spline fails and no law is built.
TEST_F(Builders, FailedSplineBuildsNoLaw) {
    SC2_LOI_BETON_DEGRE_N_EC2(m, el, 20.0, 2.0, 1e-15, 0.0035, st);
    EXPECT_EQ(st, (SC2_STATUT{43020, 0}));
    EXPECT_FALSE(exists());
    SC2_LOI_PARABOLE_DEGRE_N(m, el, 2.0, 20.0, 1e-15, 0.0035, st);
    EXPECT_EQ(st, (SC2_STATUT{43020, 0}));
    EXPECT_FALSE(exists());
    SC2_LOI_SARGIN_EC2_ELU(m, el, 38.0, 1e-15, 0.0035, 2.0, st);
    EXPECT_EQ(st, (SC2_STATUT{43020, 0}));
    EXPECT_FALSE(exists());
}

TEST_F(Builders, BoundedDegreeNParabola) {
    SC2_LOI_PARABOLE_DEGRE_N_AVEC_BORNES(m, el, 1.8, 30.0, 0.002, 0.0035, true, 15.0, st);
    ASSERT_EQ(st.code, 0);
    const double hi = bounds().second;
    EXPECT_LE(std::abs(sigma(hi) - 15.0), 1e-10);
    EXPECT_GT(hi, 0.2 * 0.002);  // between the samples 0.2 and 0.9 ec2 that bracket 15
    EXPECT_LT(hi, 0.9 * 0.002);
    SC2_LOI_PARABOLE_DEGRE_N_AVEC_BORNES(m, el + 1, 1.8, 30.0, 0.002, 0.0035, true, 0.0, st);
    ASSERT_EQ(st.code, 0);
    EXPECT_EQ(bounds(m, el + 1).second, 0.0);
    SC2_LOI_PARABOLE_DEGRE_N_AVEC_BORNES(m, el + 2, 1.8, 30.0, 0.002, 0.0035, true, -1.0, st);
    EXPECT_EQ(st, (SC2_STATUT{55030, 0}));
    EXPECT_FALSE(exists(m, el + 2));
    SC2_LOI_PARABOLE_DEGRE_N_AVEC_BORNES(m, el + 3, 1.8, 30.0, 0.002, 0.0035, false, -1.0, st);
    EXPECT_EQ(st.code, 0);
    EXPECT_EQ(bounds(m, el + 3).second, 0.0035);
    // A target the bisection cannot reach to 1e-10 still ends.
    SC2_LOI_PARABOLE_DEGRE_N_AVEC_BORNES(m, el + 4, 1.8, 3e12, 0.002, 0.0035, true, 1e12 + 0.3, st);
    EXPECT_EQ(st.code, 0);
}

TEST_F(Builders, EurocodeNonlinearCurve) {
    const double fcm = 38.0, ec1 = 0.0023;
    const double k = 1.05 * 33000.0 * ec1 / fcm;
    const auto curve = [&](double eta) { return fcm * eta * (k - eta) / (1 + (k - 2) * eta); };
    struct rho_case {
        double ecu1;
        std::vector<double> etas;
    };
    int s = el;
    for (const auto& c : {rho_case{ec1, {0, 0.5, 0.8, 0.9, 1.0}}, rho_case{0.00236, {0, 0.5, 0.9, 1.0, 0.00236 / ec1}},
                          rho_case{0.0035, {0, 0.5, 1.0, (1 + 0.0035 / ec1) / 2, 0.0035 / ec1}}}) {
        SC2_LOI_SARGIN_EC2_ELU(m, ++s, fcm, ec1, c.ecu1, k, st);
        ASSERT_EQ(st.code, 0);
        const auto eps = breakpoints(m, s);
        ASSERT_EQ(eps.size(), 5u);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(eps[i + 1], c.etas[i] * ec1, 1e-18);
        for (const double eta : c.etas) EXPECT_NEAR(sigma(eta * ec1, m, s), curve(eta), 1e-11) << eta;
        double slope;
        SC2_YOUNG_MATERIAU(m, s, 0.0, slope, st);
        EXPECT_NEAR(slope, k * fcm / ec1, 1e-6);
        EXPECT_EQ(bounds(m, s).second, c.ecu1);
    }
    SC2_LOI_SARGIN_EC2_ELU(m, ++s, fcm, ec1, 0.0035, 0.0, st);
    EXPECT_EQ(st, (SC2_STATUT{55000, 0}));
    SC2_LOI_SARGIN_EC2_ELU(m, ++s, -1.0, ec1, 0.0035, 0.0, st);
    EXPECT_EQ(st, (SC2_STATUT{55030, 0}));
}

TEST_F(Builders, CubicsThroughFourSamples) {
    // k = 2, k' = 0: the curve is fc (2 eta - eta^2), which every cubic
    // through four of its samples reproduces.
    SC2_LOI_SARGIN_BAEL(m, el, 30.0, 0.002, 0.0035, 2.0, 0.0, st);
    ASSERT_EQ(st.code, 0);
    EXPECT_NEAR(sigma(0.002), 30.0, 1e-11);
    EXPECT_NEAR(sigma(0.001), 22.5, 1e-11);
    EXPECT_NEAR(sigma(0.0031), 30.0 * (2 * 1.55 - 1.55 * 1.55), 1e-10);
    EXPECT_EQ(sigma(-0.001), 0.0);
    EXPECT_EQ(bounds(), (std::pair<double, double>{none, 0.0035}));
    SC2_LOI_SARGIN(m, el + 1, 30.0, 0.002, 0.002, 0.0, 0.0, st);
    EXPECT_EQ(st, (SC2_STATUT{55000, 0}));
    SC2_LOI_SARGIN(m, el + 1, 30.0, 0.002, 0.002, 2.0, 0.5, st);
    EXPECT_EQ(st.code, 0);
    // Strands: strain = elastic + 100 (r - 0.9)^5 at each sample ratio.
    const double ep = 190000.0, fprg = 1860.0;
    SC2_LOI_TORONS_BPEL_ELU(m, el + 2, ep, fprg, st);
    ASSERT_EQ(st.code, 0);
    const double e10 = -0.9 * fprg / ep;
    EXPECT_NEAR(e10, -0.0088105, 1e-7);
    EXPECT_NEAR(sigma(e10, m, el + 2), -1674.0, 1e-9);
    EXPECT_NEAR(sigma(0.001, m, el + 2), 190.0, 1e-9);
    for (const double r : {1.06, 1.05, 1.03, 1.01, 1.0, 0.98, 0.96, 0.94, 0.92}) {
        const double e = -(r * fprg / ep + 100 * std::pow(r - 0.9, 5));
        EXPECT_NEAR(sigma(e, m, el + 2), -r * fprg, 1e-7) << r;
    }
    EXPECT_EQ(bounds(m, el + 2), (std::pair<double, double>{-0.01, none}));
    SC2_LOI_TORONS_BPEL_ELU(m, el + 3, 0.0, fprg, st);
    EXPECT_EQ(st, (SC2_STATUT{55000, 0}));
}

TEST_F(Builders, ThreeLimitStates) {
    const std::vector<int> states{101, 102, 103};
    SC2_LOI_BETON_MECA(m, std::vector<int>{101, 102}, st);
    EXPECT_EQ(st, (SC2_STATUT{42000, 0}));
    SC2_LOI_BETON_MECA(m, std::vector<int>{101, 102, 103, 104}, st);
    EXPECT_EQ(st, (SC2_STATUT{42000, 0}));
    EXPECT_FALSE(exists(m, 101));
    SC2_LOI_BETON_MECA(m, states, st);
    ASSERT_EQ(st.code, 0);
    EXPECT_EQ((std::array<int, 3>{hole(m, 101), hole(m, 102), hole(m, 103)}),
              (std::array<int, 3>{2003, 2000, 2000}));
    EXPECT_EQ(sigma(0.25, m, 102), 0.25);
    SC2_LOI_BETON_MECA(m, states, st);
    EXPECT_EQ(st, (SC2_STATUT{43050, 1}));
    EXPECT_EQ(read_trace().back().first, "LOC_3_Etats_Lim");
    SC2_LOI_PASSIF_MECA(m + 1, states, 15.0, st);
    ASSERT_EQ(st.code, 0);
    EXPECT_EQ(sigma(0.01, m + 1, 102), 0.0);
    EXPECT_EQ(sigma(0.01, m + 1, 103), 0.15);
    EXPECT_EQ(hole(m + 1, 103), TROU_AUCUN);
    SC2_LOI_ACTIF_MECA(m + 2, states, 0.0, st);
    EXPECT_EQ(st, (SC2_STATUT{55000, 3}));
    EXPECT_TRUE(exists(m + 2, 102));
    EXPECT_EQ(hole(m + 2, 102), TROU_ENCOMBREMENT);
    SC2_LOI_BETON_BAEL_ELS(m + 3, states, 10000.0, 25.0, st);
    ASSERT_EQ(st.code, 0);
    for (const int s : states) {
        EXPECT_NEAR(bounds(m + 3, s).second, 0.0015, 1e-18);
        EXPECT_EQ(sigma(-0.001, m + 3, s), 0.0);
    }
    SC2_LOI_PASSIF_BAEL_ELS(m + 4, states, 200000.0, 1.0, 500.0, 0.0, -200.0, std::nullopt, st);
    EXPECT_EQ(st, (SC2_STATUT{55030, 0}));
    SC2_LOI_PASSIF_BAEL_ELS(m + 4, states, 0.0, 1.0, 500.0, -250.0, -200.0, std::nullopt, st);
    EXPECT_EQ(st, (SC2_STATUT{55000, 1}));
    EXPECT_FALSE(exists(m + 4, 101));
    SC2_LOI_PASSIF_BAEL_ELS(m + 4, states, 200000.0, 1.0, 500.0, -250.0, -200.0, false, st);
    ASSERT_EQ(st.code, 0);
    EXPECT_EQ(bounds(m + 4, 102).first, -250.0 / 200000.0);
    EXPECT_EQ(sigma(0.001, m + 4, 101), 0.0);
}

TEST_F(Builders, PrestressedConcreteServiceLaws) {
    const std::vector<int> states{1, 2, 3};
    struct concrete_case {
        const char* name;
        std::optional<double> r;
        std::optional<int> age;
        std::array<double, 3> lo, hi;  // stresses
    };
    const concrete_case cases[] = {
        {"defaults", {}, {}, {-1.68, -1.68, -1.68}, {15, 18, 18}},
        {"three days", {}, 3, {-1.68, -1.68, -1.68}, {15, 16.5, 16.5}},
        {"four days", {}, 4, {-1.68, -1.68, -1.68}, {15, 18, 18}},
        {"reserve 0.1", 0.1, {}, {1.32, 1.32, 1.32}, {12, 15, 15}},
    };
    int mat = 20;
    for (const auto& c : cases) {
        SC2_LOI_BETON_BPEL_ELS_I(++mat, states, 10000.0, 30.0, -2.4, false, c.r, c.age, st);
        ASSERT_EQ(st.code, 0) << c.name;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(bounds(mat, i + 1).first, c.lo[i] / 10000.0, 1e-15) << c.name;
            EXPECT_NEAR(bounds(mat, i + 1).second, c.hi[i] / 10000.0, 1e-15) << c.name;
        }
    }
    SC2_LOI_BETON_BPEL_ELS_II(++mat, states, 10000.0, 30.0, -2.4, false, false, std::nullopt, std::nullopt, st);
    EXPECT_NEAR(bounds(mat, 2).first, -3.6 / 10000.0, 1e-15);
    SC2_LOI_BETON_BPEL_ELS_II(++mat, states, 10000.0, 30.0, -2.4, true, true, std::nullopt, std::nullopt, st);
    EXPECT_EQ(bounds(mat, 1).first, 0.0);
    EXPECT_NEAR(bounds(mat, 3).first, -2.4 / 10000.0, 1e-15);
    SC2_LOI_BETON_BPEL_ELS_I(++mat, states, 10000.0, 30.0, 0.1, false, std::nullopt, std::nullopt, st);
    EXPECT_EQ(st, (SC2_STATUT{55030, 0}));
    SC2_LOI_BETON_BPEL_ELS_III(++mat, states, 10000.0, 30.0, true, true, st);
    EXPECT_EQ(bounds(mat, 1).first, 0.0);
    EXPECT_EQ(bounds(mat, 2).first, none);
    EXPECT_NEAR(bounds(mat, 1).second, 0.0015, 1e-18);
    SC2_LOI_BETON_BPEL_ELS_III(++mat, states, 10000.0, 30.0, true, false, st);
    EXPECT_EQ(bounds(mat, 1).first, none);
    SC2_LOI_PASSIF_BPEL_ELS_III(++mat, states, 200000.0, 1.0, 500.0, 0.0, std::nullopt, true, st);
    EXPECT_EQ(st, (SC2_STATUT{55030, 0}));
    EXPECT_FALSE(exists(mat, 1));
    SC2_LOI_PASSIF_BPEL_ELS_III(mat, states, 200000.0, 1.0, 500.0, -300.0, std::nullopt, true, st);
    ASSERT_EQ(st.code, 0);
    EXPECT_EQ(bounds(mat, 1).first, -0.35 * 500.0 / 200000.0);
    EXPECT_EQ(bounds(mat, 3).first, -300.0 / 200000.0);
    SC2_LOI_ACTIF_BPEL_ELS_III(++mat, states, 190000.0, 1.0, -1000.0, -1200.0, false, st);
    ASSERT_EQ(st.code, 0);
    EXPECT_EQ(bounds(mat, 1).first, none);
    EXPECT_EQ(bounds(mat, 2).first, -1200.0 / 190000.0);
    SC2_LOI_ACTIF_BPEL_ELU(++mat, 4, 190000.0, 1600.0, std::nullopt, st);
    EXPECT_NEAR(sigma(-0.009, mat, 4), -1600.0, 1e-9);
}

TEST_F(Builders, PermanentStateLawChange) {
    SC2_CREER_SECTION(1, st);
    SC2_CREER_POINT(1, 1, 0.0, 0.0, st);
    SC2_CREER_ZONE(1, 1, ZONE_SEMIS, 3, std::vector<int>{1}, st);
    SC2_LOI_ETAT_PERM_BPEL_ELU(1, 1, true, 0.0, 2.0, 1000.0, 0.5, st);
    EXPECT_EQ(st, (SC2_STATUT{55000, 0}));
    SC2_LOI_ETAT_PERM_BPEL_ELU(1, 9, true, 200000.0, 2.0, 1000.0, 0.5, st);
    EXPECT_EQ(st, (SC2_STATUT{45080, 9}));
    EXPECT_EQ(read_trace().back().first, "SC2_LOI_Etat_Perm_Bpel_ELU");
    SC2_LOI_ETAT_PERM_BPEL_III(1, 1, true, 200000.0, 2.0, 0.7, 1000.0, 0.5, st);
    ASSERT_EQ(st.code, 0);
    double k, d, e1, e2, m1, m2;
    SC2_LIRE_MODIF_LOIS_ZONE(1, 1, k, d, e1, e2, m1, m2, st);
    EXPECT_EQ(k, 0.7);
    EXPECT_DOUBLE_EQ(d, 999.0 / 200000.0);
    EXPECT_DOUBLE_EQ(e1, 1000.0 / 200000.0);
    EXPECT_DOUBLE_EQ(e2, d);
    EXPECT_DOUBLE_EQ(m1, 1000.0 / 200000.0);
    EXPECT_DOUBLE_EQ(m2, -1.0 / 200000.0);
    SC2_LOI_ETAT_PERM_BPEL_ELU(1, 1, false, 200000.0, 2.0, 1000.0, 0.5, st);
    SC2_LIRE_MODIF_LOIS_ZONE(1, 1, k, d, e1, e2, m1, m2, st);
    EXPECT_EQ((std::array<double, 3>{k, e1, m2}), (std::array<double, 3>{1.0, 0.0, 0.0}));
}

}  // namespace
}  // namespace kob::section_test
