#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "sc2_gbd_loi.h"
#include "sc2_rdm.h"
#include "section_test_support.h"

namespace kob {
namespace {

using section_test::read_trace;
using section_test::trace_entries;

constexpr int uls = 2230;
constexpr double fc = 20.0;
constexpr double eps_c2 = 0.002;

// Parabola-rectangle concrete law: zero in tension, the parabola up to eps_c2,
// the plateau fc beyond. Rows are the powers of the strain.
void create_parabola_rectangle(int material, SC2_STATUT& st) {
    const std::vector<double> epsilons{-1.0, 0.0, eps_c2};
    const double coeffs[] = {0.0, 0.0, 0.0,                                    //
                             0.0, 2.0 * fc / eps_c2, -fc / (eps_c2 * eps_c2),  //
                             fc, 0.0, 0.0};
    SC2_CREER_LOI(material, uls, epsilons, section_test::coefficients(coeffs, 3, 3), st);
}

void create_linear(int material, double modulus, SC2_STATUT& st) {
    const std::vector<double> epsilons{0.0};
    const double coeffs[] = {0.0, modulus};
    SC2_CREER_LOI(material, uls, epsilons, section_test::coefficients(coeffs, 2, 1), st);
}

// Eurocode 2 parabola-rectangle (exponent 2) written as a closed form.
double reference_concrete(double eps) {
    if (eps <= 0.0) return 0.0;
    if (eps >= eps_c2) return fc;
    return fc * (1.0 - (1.0 - eps / eps_c2) * (1.0 - eps / eps_c2));
}

using Laws = section_test::clean_library;

TEST_F(Laws, ParabolaRectangleAgainstItsClosedForm) {
    create_parabola_rectangle(1, st);
    ASSERT_EQ(st, (SC2_STATUT{0, 0}));
    for (const auto& [eps, sigma] : {std::pair{-0.001, 0.0}, {0.001, 15.0}, {0.002, 20.0}, {0.003, 20.0}}) {
        double s = -1.0;
        SC2_CONTRAINTE_MATERIAU(1, uls, eps, s, st);
        EXPECT_NEAR(s, sigma, 1e-12) << eps;
    }
    for (double eps = -0.0005; eps <= 0.0035; eps += 1e-5) {
        double s = 0.0;
        SC2_CONTRAINTE_MATERIAU(1, uls, eps, s, st);
        EXPECT_NEAR(s, reference_concrete(eps), 1e-12 * fc) << eps;
    }
    // First-degree coefficient of the interval.
    for (const auto& [eps, modulus] : {std::pair{-0.001, 0.0}, {0.0, 2.0 * fc / eps_c2}, {0.0015, 2.0 * fc / eps_c2},
                                       {eps_c2, 0.0}, {0.01, 0.0}}) {
        double e = -1.0;
        SC2_YOUNG_MATERIAU(1, uls, eps, e, st);
        EXPECT_EQ(e, modulus) << eps;
    }
}

TEST_F(Laws, IntervalRule) {
    // One law per interval behaviour: sigma = interval number on each interval.
    const std::vector<double> epsilons{5.0, 0.0, 1.0};
    const double coeffs[] = {1.0, 2.0, 3.0};
    SC2_CREER_LOI(2, uls, epsilons, section_test::coefficients(coeffs, 1, 3), st);
    const struct {
        double eps;
        double interval;
    } cases[] = {
        {-10.0, 1.0},  // below EPSILONS(1): the first interval, whatever EPSILONS(1) holds
        {0.0, 2.0},    // a breakpoint belongs to the interval it starts
        {std::nextafter(0.0, -1.0), 1.0},
        {1.0, 3.0},
        {1e30, 3.0},
        {std::numeric_limits<double>::quiet_NaN(), 3.0},
    };
    for (const auto& c : cases) {
        double s = 0.0;
        SC2_CONTRAINTE_MATERIAU(2, uls, c.eps, s, st);
        EXPECT_EQ(s, c.interval) << c.eps;
    }
    double e = -1.0;
    SC2_YOUNG_MATERIAU(2, uls, 0.5, e, st);
    EXPECT_EQ(e, 0.0);  // degree 0
    // The identity law.
    GBD_LOI meca;
    GBD_LOI_MECA(meca);
    for (const double eps : {-3.0, 0.0, 0.0042}) {
        EXPECT_EQ(RDM_CONTRAINTE_MATERIAU(meca, eps), eps);
        EXPECT_EQ(RDM_YOUNG_MATERIAU(meca, eps), 1.0);
    }
}

TEST_F(Laws, CreationCopyAndRemoval) {
    create_linear(1, 200000.0, st);
    create_linear(1, 1.0, st);
    EXPECT_EQ(st, (SC2_STATUT{43050, 1}));
    EXPECT_EQ(read_trace(), (trace_entries{{"GBD_LOI_LST_Ajouter", 43050}, {"SC2_Creer_Loi", 43050}}));
    double e = 0.0;
    SC2_YOUNG_MATERIAU(1, uls, 0.0, e, st);
    EXPECT_EQ(e, 200000.0);

    const std::vector<double> one{0.0};
    const std::vector<double> cubic(4, 1.0), quartic(5, 1.0);
    SC2_CREER_LOI(3, uls, one, section_test::coefficients(cubic, 4, 1), st);
    EXPECT_EQ(st, (SC2_STATUT{0, 0}));
    SC2_CREER_LOI(4, uls, one, section_test::coefficients(quartic, 5, 1), st);
    EXPECT_EQ(st, (SC2_STATUT{43010, 4}));

    SC2_FIXER_TYPE_TROU(1, uls, TROU_AUCUN, st);
    SC2_FIXER_BORNES_LOI(1, uls, -0.01, 0.01, st);
    SC2_COPIER_LOI(1, uls, 5, 2200, st);
    EXPECT_EQ(st, (SC2_STATUT{0, 0}));
    int hole = 0;
    double lo = 0, hi = 0;
    SC2_LIRE_TYPE_TROU(5, 2200, hole, st);
    SC2_LIRE_BORNES_LOI(5, 2200, lo, hi, st);
    EXPECT_EQ(hole, TROU_AUCUN);
    EXPECT_EQ((std::array<double, 2>{lo, hi}), (std::array<double, 2>{-0.01, 0.01}));
    SC2_COPIER_LOI(1, uls, 3, uls, st);
    EXPECT_EQ(st, (SC2_STATUT{43050, 3}));
    SC2_COPIER_LOI(7, uls, 8, uls, st);
    EXPECT_EQ(st, (SC2_STATUT{43060, 7}));

    SC2_SUPPRIMER_LOI(1, uls, st);
    EXPECT_EQ(st, (SC2_STATUT{0, 0}));
    SC2_SUPPRIMER_LOI(1, uls, st);
    EXPECT_EQ(st, (SC2_STATUT{43060, 1}));
    EXPECT_EQ(read_trace(), (trace_entries{{"GBD_LOI_LST_Chercher", 43060},
                                           {"GBD_LOI_LST_Supprimer", 43060},
                                           {"SC2_Supprimer_Loi", 43060}}));
    // The removed pair can be created again.
    create_linear(1, 3.0, st);
    EXPECT_EQ(st, (SC2_STATUT{0, 0}));
}

TEST_F(Laws, ReadersOfALawAndTheirFailureValues) {
    create_parabola_rectangle(1, st);
    int n = -5, degree = -5;
    SC2_LIRE_DIMS_LOI(1, uls, n, degree, st);
    EXPECT_EQ((std::array<int, 2>{n, degree}), (std::array<int, 2>{3, 2}));
    SC2_LIRE_DIMS_LOI(9, uls, n, degree, st);
    EXPECT_EQ(st, (SC2_STATUT{43060, 9}));
    EXPECT_EQ((std::array<int, 2>{n, degree}), (std::array<int, 2>{0, -1}));

    std::vector<double> eps(3), coeffs(9, -1.0);
    SC2_LIRE_TABS_LOI(1, uls, eps, matrix_view<double>(coeffs, 3, 3, 0, 1), st);
    EXPECT_EQ(st, (SC2_STATUT{0, 0}));
    EXPECT_EQ(eps, (std::vector<double>{-1.0, 0.0, eps_c2}));
    EXPECT_EQ(coeffs[6], fc);
    EXPECT_EQ(coeffs[4], 2.0 * fc / eps_c2);
    std::vector<double> long_eps(4, 7.0);
    SC2_LIRE_TABS_LOI(1, uls, long_eps, matrix_view<double>(coeffs, 3, 3, 0, 1), st);
    EXPECT_EQ(st, (SC2_STATUT{42000, 0}));
    EXPECT_EQ(long_eps, std::vector<double>(4, 0.0));
    EXPECT_EQ(coeffs, std::vector<double>(9, 0.0));

    int hole = 0;
    SC2_LIRE_TYPE_TROU(9, uls, hole, st);
    EXPECT_EQ(hole, TROU_ENCOMBREMENT);
    SC2_FIXER_TYPE_TROU(1, uls, 2004, st);
    EXPECT_EQ(st, (SC2_STATUT{43030, 2004}));

    double lo = -1, hi = -1, s = -1;
    SC2_FIXER_BORNES_LOI(1, uls, -0.001, 0.0035, st);
    SC2_FIXER_BORNES_LOI(1, uls, 0.002, 0.002, st);
    EXPECT_EQ(st, (SC2_STATUT{43040, 0}));
    SC2_LIRE_BORNES_LOI(1, uls, lo, hi, st);
    EXPECT_EQ((std::array<double, 2>{lo, hi}), (std::array<double, 2>{-0.001, 0.0035}));
    SC2_FIXER_BORNES_LOI(1, uls, std::nullopt, 0.0035, st);
    SC2_LIRE_BORNES_LOI(1, uls, lo, hi, st);
    EXPECT_EQ(lo, SC2_SANS_BORNE);
    SC2_LIRE_BORNES_LOI(9, uls, lo, hi, st);
    SC2_CONTRAINTE_MATERIAU(9, uls, 0.001, s, st);
    EXPECT_EQ((std::array<double, 3>{lo, hi, s}), (std::array<double, 3>{}));
}

class PointOfZone : public section_test::clean_library {
protected:
    void SetUp() override {
        section_test::clean_library::SetUp();
        SC2_CREER_SECTION(1, st);
        SC2_CREER_POINT(1, 1, 1.0, 0.0, st);
        SC2_CREER_ZONE(1, 10, ZONE_SEMIS, 1, std::vector<int>{1}, st);
        ASSERT_EQ(st, (SC2_STATUT{0, 0}));
    }
    std::array<double, 3> strains(double y, double z, std::vector<double> plane) {
        std::array<double, 3> e{};
        SC2_DEFORMATION_POINT_ZONE(1, 10, y, z, plane, e[0], e[1], e[2], st);
        return e;
    }
};

TEST_F(PointOfZone, StrainAtAPoint) {
    const std::vector<double> plane{1e-3, 2e-3, 3e-3};
    // Own axes: eps = D1 + D2 z - D3 y.
    std::array<double, 3> e = strains(1.0, 0.5, plane);
    const double section_part = 1e-3 + 2e-3 * 0.5 - 3e-3 * 1.0;
    EXPECT_EQ(e, (std::array<double, 3>{section_part, section_part, section_part}));
    // Load axes turned by a right angle: (1, 0) becomes (0, -1).
    SC2_FIXER_REPERE_SOLLICITATION(1, 0.0, 0.0, std::numbers::pi / 2, st);
    e = strains(1.0, 0.0, plane);
    EXPECT_NEAR(e[0], 1e-3 - 2e-3, 1e-18);
    SC2_FIXER_REPERE_SOLLICITATION(1, 0.0, 0.0, 0.0, st);

    // Own plane, law shift d and offset m2.
    SC2_FIXER_DEFORM_ZONE(1, 10, false, DEFORM_AJOUTEE, std::vector<double>{1e-4, 0.0, 0.0}, st);
    SC2_FIXER_MODIF_LOIS_ZONE(1, 10, 1.0, 5e-4, 0.0, 0.0, 0.0, 7e-4, st);
    e = strains(1.0, 0.5, plane);
    EXPECT_DOUBLE_EQ(e[1], section_part + 1e-4 + 5e-4);
    EXPECT_DOUBLE_EQ(e[2], section_part + 1e-4 + 7e-4);
    // Imposed strain: the section part is returned but takes no part.
    SC2_FIXER_DEFORM_ZONE(1, 10, false, DEFORM_IMPOSEE, std::vector<double>{1e-4, 0.0, 0.0}, st);
    e = strains(1.0, 0.5, plane);
    EXPECT_EQ(e[0], section_part);
    EXPECT_DOUBLE_EQ(e[1], 1e-4 + 5e-4);
    // A cable detached from the section: k = 0.
    SC2_FIXER_MODIF_LOIS_ZONE(1, 10, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, st);
    SC2_FIXER_DEFORM_ZONE(1, 10, false, DEFORM_AJOUTEE, std::vector<double>{0.0, 0.0, 0.0}, st);
    e = strains(1.0, 0.5, plane);
    EXPECT_EQ(e, (std::array<double, 3>{0.0, 0.0, 0.0}));

    e = strains(1.0, 0.5, {1.0, 2.0});
    EXPECT_EQ(st, (SC2_STATUT{42010, 2}));
    e = {9, 9, 9};
    SC2_DEFORMATION_POINT_ZONE(1, 11, 0, 0, plane, e[0], e[1], e[2], st);
    EXPECT_EQ(st, (SC2_STATUT{45080, 11}));
    EXPECT_EQ(e, (std::array<double, 3>{0.0, 0.0, 0.0}));
}

TEST_F(PointOfZone, StressAtAPointTestsTheBounds) {
    create_parabola_rectangle(1, st);
    SC2_FIXER_BORNES_LOI(1, uls, -0.001, 0.0035, st);
    SC2_FIXER_MODIF_LOIS_ZONE(1, 10, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, st);
    const struct {
        double eps;
        SC2_STATUT expected;
    } cases[] = {
        {-0.001, {0, 0}},
        {std::nextafter(-0.001, -1.0), {48010, 10}},
        {0.0035, {0, 0}},
        {std::nextafter(0.0035, 1.0), {48020, 10}},
    };
    for (const auto& c : cases) {
        double sigma = -1, delta = -1;
        SC2_CONTRAINTE_POINT_ZONE(1, 10, uls, c.eps, sigma, delta, st);
        EXPECT_EQ(st, c.expected) << c.eps;
        EXPECT_EQ(sigma, reference_concrete(c.eps)) << c.eps;
        EXPECT_EQ(delta, sigma);
    }
    EXPECT_EQ(read_trace(),
              (trace_entries{{"RDM_Contrainte_Point_Zone", 48020}, {"SC2_Contrainte_Point_Zone", 48020}}));
    // The offset m2 shifts both the stress difference and the tested strain.
    SC2_FIXER_MODIF_LOIS_ZONE(1, 10, 1.0, 0.0, 0.0, 0.0, 0.0, 0.001, st);
    double sigma = 0, delta = 0;
    SC2_CONTRAINTE_POINT_ZONE(1, 10, uls, 0.001, sigma, delta, st);
    EXPECT_EQ(st, (SC2_STATUT{0, 0}));
    EXPECT_DOUBLE_EQ(sigma, 15.0);
    EXPECT_DOUBLE_EQ(delta, 20.0);
    SC2_CONTRAINTE_POINT_ZONE(1, 10, uls, 0.003, sigma, delta, st);
    EXPECT_EQ(st, (SC2_STATUT{48020, 10}));

    // No law for the material: the outputs stay as given.
    sigma = delta = 42.0;
    SC2_CONTRAINTE_POINT_ZONE(1, 10, 2200, 0.001, sigma, delta, st);
    EXPECT_EQ(st, (SC2_STATUT{43060, 1}));
    EXPECT_EQ((std::array<double, 2>{sigma, delta}), (std::array<double, 2>{42.0, 42.0}));
}

TEST_F(PointOfZone, CreepStateOfALinearLaw) {
    constexpr double modulus = 30000.0;
    create_linear(1, modulus, st);
    const std::vector<double> d1{0.001, 0.0, 0.0}, d2{0.002, 0.0, 0.0};
    std::array<double, 5> out{9, 9, 9, 9, 9};
    const auto creep = [&](double phi, std::span<const double> first, std::span<const double> second) {
        SC2_ETAT_POINT_ZONE_FLUAGE(1, 10, uls, phi, 1.0, 0.0, first, second, out[0], out[1], out[2], out[3], out[4],
                                   st);
    };
    // Not a creeping zone: five zeros, whatever the planes.
    creep(1e-4, std::vector<double>{1.0}, d2);
    EXPECT_EQ(st, (SC2_STATUT{0, 0}));
    EXPECT_EQ(out, (std::array<double, 5>{}));

    SC2_FIXER_FLUANTE(1, 10, true, st);
    const double phi = 1e-4;
    creep(phi, d1, d2);
    ASSERT_EQ(st, (SC2_STATUT{0, 0}));
    const double sigma1 = modulus * 0.001 / (1.0 + modulus * phi);  // 7.5
    EXPECT_EQ(out[0], 0.001);
    EXPECT_EQ(out[1], 0.002);
    EXPECT_NEAR(out[3], sigma1, 1e-6);
    EXPECT_EQ(out[2], phi * out[3]);
    EXPECT_NEAR(out[2], 7.5e-4, 1e-10);
    EXPECT_NEAR(out[4], modulus * (0.002 - out[2]), 1e-9);
    EXPECT_NEAR(out[4], 37.5, 1e-5);

    creep(0.0, d1, d2);
    EXPECT_NEAR(out[3], 30.0, 1e-6);
    EXPECT_EQ(out[4], 60.0);

    // Tension at the first plane: no creep, both stresses from the law.
    creep(phi, std::vector<double>{-0.001, 0.0, 0.0}, d2);
    EXPECT_EQ(out, (std::array<double, 5>{-0.001, 0.002, 0.0, -30.0, 60.0}));

    out = {9, 9, 9, 9, 9};
    creep(phi, std::vector<double>{0.001, 0.0}, d2);
    EXPECT_EQ(st, (SC2_STATUT{42010, 2}));
    creep(phi, d1, std::vector<double>{});
    EXPECT_EQ(st, (SC2_STATUT{42010, 0}));
    SC2_ETAT_POINT_ZONE_FLUAGE(1, 10, 2200, phi, 1.0, 0.0, d1, d2, out[0], out[1], out[2], out[3], out[4], st);
    EXPECT_EQ(st, (SC2_STATUT{43060, 1}));
    EXPECT_EQ(out, (std::array<double, 5>{9, 9, 9, 9, 9}));
}

TEST_F(Laws, CreepBisectionEndsOnLargeStresses) {
    // Near 1e10 adjacent doubles lie further apart than the bisection's width.
    constexpr double modulus = 4e13;
    const std::vector<double> epsilons{0.0};
    const double coeffs[] = {0.0, modulus};
    GBD_LOI law;
    GBD_LOI_CREER(1, uls, epsilons, section_test::coefficients(coeffs, 2, 1), law, st);
    double e1, ef, e2, s1, s2;
    constexpr double phi = 2.5e-14;
    RDM_ETAT_POINT_ZONE_FLUAGE(law, {0.0, 0.0}, phi, {0.001, 0.0, 0.0}, {0.001, 0.0, 0.0}, e1, ef, e2, s1, s2);
    EXPECT_NEAR(s1, modulus * 0.001 / (1.0 + modulus * phi), 1e-4);  // 2e10
    EXPECT_EQ(ef, phi * s1);
}

TEST_F(Laws, ReleasingTheLawsKeepsTheSections) {
    create_linear(1, 1.0, st);
    SC2_CREER_SECTION(3, st);
    SC2_REINIT_LOI();
    int n = -1;
    SC2_LIRE_NBRE_ZONES(3, n, st);
    EXPECT_EQ(st, (SC2_STATUT{0, 0}));
    double s = 0;
    SC2_CONTRAINTE_MATERIAU(1, uls, 0.0, s, st);
    EXPECT_EQ(st, (SC2_STATUT{43060, 1}));
    SC2_QUITTER();
    SC2_QUITTER();
    SC2_LIRE_NBRE_ZONES(3, n, st);
    EXPECT_EQ(st, (SC2_STATUT{47040, 3}));
}

}  // namespace
}  // namespace kob

namespace kob {
namespace {

using InverseLaw = section_test::clean_library;

TEST_F(InverseLaw, StrainNearestToZeroForAStress) {
    create_parabola_rectangle(1, st);
    create_linear(2, 200000.0, st);
    // One constant interval: every strain solves it.
    const std::vector<double> one{0.7};
    const double constant[] = {12.0};
    SC2_CREER_LOI(3, uls, one, section_test::coefficients(constant, 1, 1), st);
    // Elastic then a plateau; EPSILONS(1) bounds nothing.
    const std::vector<double> steel_eps{0.001, 0.002};
    const double steel[] = {0.0, 200000.0, 400.0, 0.0};
    SC2_CREER_LOI(4, uls, steel_eps, section_test::coefficients(steel, 2, 2), st);
    // Zero in compression, then linear without end.
    const std::vector<double> open_eps{-1.0, 0.0};
    const double open[] = {0.0, 0.0, 0.0, 1.0};
    SC2_CREER_LOI(5, uls, open_eps, section_test::coefficients(open, 2, 2), st);
    ASSERT_EQ(st, (SC2_STATUT{0, 0}));

    const struct {
        int material;
        double sigma;
        double eps;
        SC2_STATUT expected;
    } cases[] = {
        {1, 15.0, 0.001, {0, 0}},
        {1, 0.0, 0.0, {0, 0}},        // the zero interval's end and the parabola's root
        {1, fc, eps_c2, {0, 0}},      // the plateau's end nearest to zero, the parabola's double root
        {1, 22.0, 0.0, {48000, 0}},   // above the plateau
        {1, -1.0, 0.0, {48000, 0}},   // tension on a law without any
        {2, 435.0, 435.0 / 200000.0, {0, 0}},
        {2, -435.0, -435.0 / 200000.0, {0, 0}},
        {3, 12.0, 0.0, {0, 0}},
        {4, 100.0, 0.0005, {0, 0}},   // below EPSILONS(1), found all the same
        {4, 400.0, 0.002, {0, 0}},
        {5, 1e20, 1e20, {0, 0}},      // far up the last interval
    };
    for (const auto& c : cases) {
        double eps = -9.0;
        SC2_DEFORMATION_MATERIAU(c.material, uls, c.sigma, eps, st);
        EXPECT_EQ(st, c.expected) << c.material << " " << c.sigma;
        EXPECT_NEAR(eps, c.eps, 1e-15 * std::max(1.0, std::abs(c.eps))) << c.material << " " << c.sigma;
    }
    double eps = 0.0;
    SC2_DEFORMATION_MATERIAU(1, uls, 22.0, eps, st);
    EXPECT_EQ(read_trace(), (trace_entries{{"RDM_Deformation_Materiau", 48000}, {"SC2_Deformation_Materiau", 48000}}));
    SC2_DEFORMATION_MATERIAU(9, uls, 1.0, eps, st);
    EXPECT_EQ(st, (SC2_STATUT{43060, 9}));

    // The parabola's inverse in closed form.
    for (double sigma = 0.0; sigma < fc; sigma += 0.37) {
        SC2_DEFORMATION_MATERIAU(1, uls, sigma, eps, st);
        EXPECT_NEAR(eps, eps_c2 * (1.0 - std::sqrt(1.0 - sigma / fc)), 1e-12 * eps_c2) << sigma;
    }
}

class Cables : public section_test::clean_library {
protected:
    static constexpr int concrete = 1, strand = 7, first = 2200, second = 2210;
    static constexpr double e_concrete = 30000.0, e_strand = 195000.0;
    // A concrete zone 1 (active) with cable zones 10 and 11 (one point each,
    // mother 1) and zone 12 of two points.
    void SetUp() override {
        section_test::clean_library::SetUp();
        SC2_CREER_SECTION(1, st);
        const double points[][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0.1}, {0.5, 0.9}};
        for (int p = 0; p < 6; ++p) SC2_CREER_POINT(1, p + 1, points[p][0], points[p][1], st);
        SC2_CREER_ZONE(1, 1, ZONE_CONTOUR, concrete, std::vector<int>{1, 2, 3, 4}, st);
        SC2_CREER_ZONE(1, 10, ZONE_SEMIS, strand, std::vector<int>{5}, st);
        SC2_CREER_ZONE(1, 11, ZONE_SEMIS, strand, std::vector<int>{6}, st);
        SC2_CREER_ZONE(1, 12, ZONE_PROFIL, strand, std::vector<int>{5, 6}, st);
        for (const int cable : {10, 11, 12}) SC2_FIXER_NUM_ZONE_MERE(1, cable, 1, st);
        SC2_ACTIVER_ZONE(1, 1, true, false, st);
        create_linear(concrete, e_concrete, st);  // at the ULS number
        ASSERT_EQ(st, (SC2_STATUT{0, 0}));
    }
    void create_law(int material, int state, double modulus) {
        const std::vector<double> epsilons{0.0};
        const double coeffs[] = {0.0, modulus};
        SC2_CREER_LOI(material, state, epsilons, section_test::coefficients(coeffs, 2, 1), st);
    }
    std::array<double, 6> law_change(int zone) {
        std::array<double, 6> v{};
        SC2_LIRE_MODIF_LOIS_ZONE(1, zone, v[0], v[1], v[2], v[3], v[4], v[5], st);
        return v;
    }
    bool active(int zone) {
        bool a = false;
        SC2_ACTIVITE_ZONE(1, zone, a, st);
        return a;
    }
};

TEST_F(Cables, TensionStoresTheStrainOfTheTension) {
    create_law(strand, uls, e_strand);
    SC2_TENDRE_CABLE(1, uls, false, std::span<const int>{}, std::span<const double>{}, st);
    EXPECT_EQ(st, (SC2_STATUT{0, 0}));
    const std::vector<int> two{10, 11};
    SC2_TENDRE_CABLE(1, uls, false, two, std::vector<double>{1.0, 2.0, 3.0}, st);
    EXPECT_EQ(st, (SC2_STATUT{42000, 2}));

    SC2_TENDRE_CABLE(1, uls, false, two, std::vector<double>{1300.0, 1000.0}, st);
    ASSERT_EQ(st, (SC2_STATUT{0, 0}));
    const double eps_p = 1300.0 / e_strand;
    const std::array<double, 6> tensioned = law_change(10);
    EXPECT_EQ(tensioned[0], 0.0);
    EXPECT_DOUBLE_EQ(tensioned[1], eps_p);
    EXPECT_EQ(tensioned[2], 0.0);
    EXPECT_DOUBLE_EQ(tensioned[3], eps_p);
    EXPECT_DOUBLE_EQ(tensioned[4], eps_p);
    EXPECT_EQ(tensioned[5], 0.0);
    EXPECT_TRUE(active(11));
    SC2_TENDRE_CABLE(1, uls, true, std::vector<int>{11}, std::vector<double>{1000.0}, st);
    EXPECT_DOUBLE_EQ(law_change(11)[2], 1000.0 / e_strand);  // stress-free: e1 = eps_p

    SC2_TENDRE_CABLE(1, uls, false, std::vector<int>{12}, std::vector<double>{1.0}, st);
    EXPECT_EQ(st, (SC2_STATUT{54020, 12}));
    EXPECT_FALSE(active(12));  // refused before its activation
    SC2_TENDRE_CABLE(1, second, false, std::vector<int>{10, 15}, std::vector<double>{1.0, 1.0}, st);
    EXPECT_EQ(st, (SC2_STATUT{54030, strand}));
    SC2_TENDRE_CABLE(1, uls, false, std::vector<int>{15}, std::vector<double>{1.0}, st);
    EXPECT_EQ(st, (SC2_STATUT{45080, 15}));
}

TEST_F(Cables, InjectionBondsTheCableAtTheSectionStrain) {
    create_law(strand, uls, e_strand);
    SC2_TENDRE_CABLE(1, uls, false, std::vector<int>{10, 11}, std::vector<double>{1300.0, 1300.0}, st);
    const double eps_p = 1300.0 / e_strand;
    // The mother's section strain at the cable's point (0.5, 0.1).
    const std::vector<double> plane{1e-4, 2e-4, 3e-4};
    const double e_s = 1e-4 + 2e-4 * 0.1 - 3e-4 * 0.5;
    SC2_INJECTER_CABLE_METHODE_RETOUR_ETAT_ZERO(1, 10, plane, st);
    ASSERT_EQ(st, (SC2_STATUT{0, 0}));
    const std::array<double, 6> bonded = law_change(10);
    EXPECT_EQ(bonded[0], 1.0);
    EXPECT_DOUBLE_EQ(bonded[1], eps_p - e_s);
    EXPECT_EQ(bonded[2], 0.0);
    EXPECT_DOUBLE_EQ(bonded[3], eps_p - e_s);
    EXPECT_DOUBLE_EQ(bonded[4], eps_p);
    EXPECT_DOUBLE_EQ(bonded[5], eps_p - e_s);

    SC2_INJECTER_CABLE_METHODE_BP_EC(1, 11, 0.8, plane, st);
    ASSERT_EQ(st, (SC2_STATUT{0, 0}));
    const double e_s_11 = 1e-4 + 2e-4 * 0.9 - 3e-4 * 0.5;
    const std::array<double, 6> factor = law_change(11);
    EXPECT_EQ(factor[0], 0.8);
    EXPECT_DOUBLE_EQ(factor[1], eps_p - e_s_11);
    EXPECT_DOUBLE_EQ(factor[3], eps_p);  // e2, m1 and m2 unchanged
    EXPECT_EQ(factor[5], 0.0);

    const struct {
        const char* what;
        int zone;
        std::vector<double> plane;
        SC2_STATUT expected;
    } refused[] = {
        {"plane size", 10, {1.0, 2.0}, {42010, 2}},
        {"two points", 12, {0, 0, 0}, {54020, 0}},
    };
    for (const auto& c : refused) {
        SC2_INJECTER_CABLE_METHODE_RETOUR_ETAT_ZERO(1, c.zone, c.plane, st);
        EXPECT_EQ(st, c.expected) << c.what;
    }
    SC2_CREER_ZONE(1, 13, ZONE_SEMIS, strand, std::vector<int>{5}, st);
    SC2_INJECTER_CABLE_METHODE_BP_EC(1, 13, 1.0, plane, st);
    EXPECT_EQ(st, (SC2_STATUT{54060, 0}));
    SC2_ACTIVER_ZONE(1, 13, true, false, st);
    SC2_INJECTER_CABLE_METHODE_BP_EC(1, 13, 1.0, plane, st);
    EXPECT_EQ(st, (SC2_STATUT{47010, 0}));  // no mother
    EXPECT_EQ(read_trace().back().first, "SC2_Injecter_Cable");
    SC2_FIXER_NUM_ZONE_MERE(1, 13, 1, st);
    SC2_ACTIVER_ZONE(1, 1, false, false, st);
    SC2_INJECTER_CABLE_METHODE_BP_EC(1, 13, 1.0, plane, st);
    EXPECT_EQ(st, (SC2_STATUT{47010, 1}));

    SC2_REINITIALISER_CABLE(1, std::vector<int>{10, 11}, st);
    EXPECT_EQ(law_change(10), (std::array<double, 6>{}));
    EXPECT_TRUE(active(10));
    SC2_REINITIALISER_CABLE(1, std::vector<int>{15}, st);
    EXPECT_EQ(st, (SC2_STATUT{45080, 15}));
}

TEST_F(Cables, PermanentStateWorkedCase) {
    constexpr double e_a = 195000.0, e_b = 190000.0, c = 0.5;
    create_law(strand, first, e_a);
    create_law(strand, second, e_b);
    const std::vector<double> epsilons{0.0};
    const double coeffs[] = {0.0, e_concrete};
    SC2_CREER_LOI(concrete, first, epsilons, section_test::coefficients(coeffs, 2, 1), st);
    SC2_ACTIVER_ZONE(1, 10, true, false, st);
    SC2_FIXER_MODIF_LOIS_ZONE(1, 10, 1.0, 0.001, 0.002, 0.0, 0.005, 0.0, st);

    SC2_ETAT_PERMANENT(1, strand, first, second, c, false, 0.6, 0.9, st);
    ASSERT_EQ(st, (SC2_STATUT{0, 0}));
    // sigma_p = E_A m1, sigma_c = E_c (m1 - d) at the mother, by hand.
    const double sigma_p = e_a * 0.005, sigma_c = e_concrete * (0.005 - 0.001);
    const std::array<double, 6> v = law_change(10);
    EXPECT_EQ(v[0], 0.9);
    EXPECT_NEAR(v[1], (sigma_p - c * sigma_c) / e_b, 1e-18);
    EXPECT_NEAR(v[2], e_a * 0.002 / e_b, 1e-18);
    EXPECT_EQ(v[3], v[1]);
    EXPECT_EQ(v[4], 0.005);
    EXPECT_NEAR(v[5], -c * sigma_c / e_b, 1e-18);

    SC2_ETAT_PERMANENT(1, strand, first, second, c, true, 0.6, 0.9, st);
    EXPECT_EQ(law_change(10)[5], 0.0);

    const struct {
        const char* what;
        int material, state_1, state_2;
        SC2_STATUT expected;
    } refused[] = {
        {"first law missing", strand, uls, second, {54030, strand}},
        {"second law missing", strand, first, uls, {54030, strand}},
        {"no law for the material", concrete + 100, first, first, {54030, concrete + 100}},
    };
    for (const auto& r : refused) {
        SC2_ETAT_PERMANENT(1, r.material, r.state_1, r.state_2, c, false, 0.6, 0.9, st);
        EXPECT_EQ(st, r.expected) << r.what;
    }
    create_law(20, first, 1.0);
    SC2_ETAT_PERMANENT(1, 20, first, first, c, false, 0.6, 0.9, st);
    EXPECT_EQ(st, (SC2_STATUT{54050, 20}));
    const double flat[] = {5.0, 0.0};
    SC2_CREER_LOI(21, first, epsilons, section_test::coefficients(flat, 2, 1), st);
    SC2_ETAT_PERMANENT(1, 21, first, first, c, false, 0.6, 0.9, st);
    EXPECT_EQ(st, (SC2_STATUT{54040, 21}));
    SC2_ACTIVER_ZONE(1, 12, true, false, st);
    SC2_ETAT_PERMANENT(1, strand, first, second, c, false, 0.6, 0.9, st);
    EXPECT_EQ(st, (SC2_STATUT{54020, 12}));
    EXPECT_EQ(law_change(10)[0], 0.9);  // the cable before it was changed
}

}  // namespace
}  // namespace kob
