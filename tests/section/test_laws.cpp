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
    const double coeffs[] = {0.0, 0.0, fc,                                  //
                             0.0, 2.0 * fc / eps_c2, 0.0,                   //
                             0.0, -fc / (eps_c2 * eps_c2), 0.0};
    SC2_CREER_LOI(material, uls, epsilons, matrix_view<const double>(coeffs, 3, 3), st);
}

void create_linear(int material, double modulus, SC2_STATUT& st) {
    const std::vector<double> epsilons{0.0};
    const double coeffs[] = {0.0, modulus};
    SC2_CREER_LOI(material, uls, epsilons, matrix_view<const double>(coeffs, 2, 1), st);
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
    SC2_CREER_LOI(2, uls, epsilons, matrix_view<const double>(coeffs, 1, 3), st);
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
    SC2_CREER_LOI(3, uls, one, matrix_view<const double>(cubic.data(), 4, 1), st);
    EXPECT_EQ(st, (SC2_STATUT{0, 0}));
    SC2_CREER_LOI(4, uls, one, matrix_view<const double>(quartic.data(), 5, 1), st);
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
    SC2_LIRE_TABS_LOI(1, uls, eps, matrix_view<double>(coeffs.data(), 3, 3), st);
    EXPECT_EQ(st, (SC2_STATUT{0, 0}));
    EXPECT_EQ(eps, (std::vector<double>{-1.0, 0.0, eps_c2}));
    EXPECT_EQ(coeffs[2], fc);
    EXPECT_EQ(coeffs[4], 2.0 * fc / eps_c2);
    std::vector<double> long_eps(4, 7.0);
    SC2_LIRE_TABS_LOI(1, uls, long_eps, matrix_view<double>(coeffs.data(), 3, 3), st);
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
    EXPECT_EQ(read_trace(), (trace_entries{{"RDM_Contrainte_Point_Zone", 48020}, {"SC2_Contrainte_Point_Zone", 48020}}));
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
        SC2_ETAT_POINT_ZONE_FLUAGE(1, 10, uls, phi, 1.0, 0.0, first, second, out[0], out[1], out[2], out[3], out[4], st);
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
    GBD_LOI_CREER(1, uls, epsilons, matrix_view<const double>(coeffs, 2, 1), law, st);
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
