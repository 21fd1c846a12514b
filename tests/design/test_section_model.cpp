// The wall section and its laws in the section library: the fifteen laws and
// their stress limits (EN 1992-1-1 7.2 with k1 0.6, k2 0.45, k3 0.8), the
// rectangle and its zones, a cracked section against the closed form of the
// elastic section, the ultimate plane of the parabola-rectangle, the tonne
// unit system and the release after a refusal.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "data_fixture.h"
#include "kob_00_ec2_utilitaires.h"
#include "kob_cal_ferraillage.h"
#include "sc2_gbd_loi.h"
#include "sc2_gbd_sect.h"
#include "sc2_sections.h"

namespace kob {
namespace {

constexpr int cara = 2200, freq = 2210, qperm = 2220, fond = 2230, acci = 2240;
constexpr double sans = SC2_SANS_BORNE;

// The arguments of the laws in MPa: C35, B500, fatigue limit 300 MPa, crack
// width 0.2 mm.
struct materials {
    double fck = 35.0, sigma_fat = 300.0, sigma_300 = 300.0;
    double e_c = KOB_00_EC2_ECV_DE_FCK(35.0);
    double eps_c2 = 0.002, eps_cu2 = 0.0035;
    double fyk = 500.0, es = 200000.0, eps_ud = SC2_SANS_BORNE, k = 1.0, w = 0.2;
    bool fatigue = true;

    // The same materials with stresses in t/m2.
    materials in_tonnes() const {
        materials t = *this;
        for (double* s : {&t.fck, &t.sigma_fat, &t.sigma_300, &t.e_c, &t.fyk, &t.es}) *s *= 100.0;
        return t;
    }
};

// b 1, e 0.5, bars 32 mm with 40 mm cover: lines 0.056 from each face.
struct wall_section {
    double b = 1.0, e = 0.5, phi = 0.032, c = 0.04;
    double d() const { return c + phi / 2.0; }
};

class SectionModel : public test_support::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        SC2_RESET_ETAT();
        ASSERT_EQ(load(), 0);
    }
    void TearDown() override {
        SC2_RESET_ETAT();
        DataTest::TearDown();
    }
    void load_tonnes() { ASSERT_EQ(load({{"ACCUEIL/SYSTEMEUNITE", "METRE_TONNE"}}), 0); }

    static int create_laws(const materials& m) {
        int ierr = -1;
        LOC_CREATION_MATERIAUX(m.fck, m.sigma_fat, m.sigma_300, m.e_c, m.eps_c2, m.eps_cu2, m.fyk, m.es, m.eps_ud,
                               m.k, m.w, m.fatigue, ierr);
        return ierr;
    }
    static int create_section(int section, const wall_section& s, bool compressed_steel, bool variables = true) {
        int ierr = -1;
        LOC_CREATION_GEOMETRIE(section, points_beton, points_acier_10, points_acier_20, s.b, s.e, s.d(), ierr);
        if (ierr != 0) return ierr;
        LOC_CREATION_ZONE(section, points_beton, points_acier_10, points_acier_20, s.phi, compressed_steel, variables,
                          ierr);
        return ierr;
    }
    static std::array<double, 2> bounds(int materiau, int etat) {
        double lo = 0.0, hi = 0.0;
        SC2_STATUT st;
        SC2_LIRE_BORNES_LOI(materiau, etat, lo, hi, st);
        EXPECT_EQ(st.code, 0) << materiau << " " << etat;
        return {lo, hi};
    }
    static void fill(int zone, double c) {
        SC2_STATUT st;
        SC2_FIXER_C_REMPLISSAGE(1, zone, c, st);
        ASSERT_EQ(st.code, 0);
    }
    // The plane of section 1 under (N, My), from the zero plane, limits tested.
    static std::array<double, 3> solve(int etat, double n, double my) {
        std::array<double, 3> d{0.0, 0.0, 0.0};
        const std::array<double, 3> f{n, my, 0.0};
        SC2_STATUT st;
        SC2_SOLLICITER_SECTION(true, 1, etat, f, d, st);
        EXPECT_EQ(st, (SC2_STATUT{0, 0}));
        return d;
    }
    // Stress of a zone's law at (0, z) under the plane.
    static double stress(int zone, double z, int etat, const std::array<double, 3>& d) {
        double eps_section = 0.0, eps = 0.0, eps_offset = 0.0, sigma = 0.0, delta = 0.0;
        SC2_STATUT st;
        SC2_DEFORMATION_POINT_ZONE(1, zone, 0.0, z, d, eps_section, eps, eps_offset, st);
        EXPECT_EQ(st.code, 0);
        SC2_CONTRAINTE_POINT_ZONE(1, zone, etat, eps, sigma, delta, st);
        EXPECT_EQ(st.code, 0);
        return sigma;
    }
    static int recorded_error() {
        int code = -1;
        KOB_00_ERR_VALEUR(&code);
        return code;
    }
};

// The fifteen laws: bounds, hole type and the stress at four strains.
TEST_F(SectionModel, FifteenLawsWithTheirBoundsAndHoles) {
    const materials m;
    ASSERT_EQ(create_laws(m), 0);
    EXPECT_EQ(GBD_LOI_LST_NBRE(), 15);
    const double ec = m.e_c, es = m.es;
    const double fcd = 35.0 / 1.5, fcd_acci = 35.0 / 1.2, fyd = 500.0 / 1.15, fyk = 500.0;
    const double s1 = 300.0 / es, sw = 200.0 / es, cu2 = 0.0035, far = -SC2_SANS_BORNE;
    struct law_case {
        int etat, materiau, trou;
        double eps_min, eps_max;
        std::array<double, 4> sigma;  // at -3e-3, -1e-3, 1e-3, 3e-3
    };
    const law_case laws[] = {
        {cara, 10, 2000, sans, 0.6 * 35.0 / ec, {0, 0, ec * 1e-3, ec * 3e-3}},
        {cara, 11, 2000, -s1, sans, {-600, -200, 0, 0}},
        {cara, 12, 2000, -s1, s1, {-600, -200, 200, 600}},
        {freq, 10, 2000, sans, sans, {0, 0, ec * 1e-3, ec * 3e-3}},
        {freq, 11, 2000, -sw, sans, {-600, -200, 0, 0}},
        {freq, 12, 2000, -sw, sw, {-600, -200, 200, 600}},
        {qperm, 10, 2000, sans, 0.45 * 35.0 / ec, {0, 0, ec * 1e-3, ec * 3e-3}},
        {qperm, 11, 2000, sans, sans, {-600, -200, 0, 0}},
        {qperm, 12, 2000, sans, sans, {-600, -200, 200, 600}},
        {fond, 10, 2000, sans, cu2, {0, 0, 0.75 * fcd, fcd}},
        {acci, 10, 2000, sans, cu2, {0, 0, 0.75 * fcd_acci, fcd_acci}},
        {fond, 11, 2002, far, sans, {-fyd, -200, 0, 0}},
        {acci, 11, 2002, far, sans, {-fyk, -200, 0, 0}},
        {fond, 12, 2002, far, sans, {-fyd, -200, 200, fyd}},
        {acci, 12, 2002, far, sans, {-fyk, -200, 200, fyk}},
    };
    const double strains[] = {-3e-3, -1e-3, 1e-3, 3e-3};
    for (const law_case& c : laws) {
        SCOPED_TRACE("material " + std::to_string(c.materiau) + " state " + std::to_string(c.etat));
        const auto [lo, hi] = bounds(c.materiau, c.etat);
        EXPECT_DOUBLE_EQ(lo, c.eps_min);
        EXPECT_DOUBLE_EQ(hi, c.eps_max);
        int trou = 0;
        SC2_STATUT st;
        SC2_LIRE_TYPE_TROU(c.materiau, c.etat, trou, st);
        EXPECT_EQ(trou, c.trou);
        for (int i = 0; i < 4; ++i) {
            double sigma = 0.0;
            SC2_CONTRAINTE_MATERIAU(c.materiau, c.etat, strains[i], sigma, st);
            EXPECT_NEAR(sigma, c.sigma[i], 1e-9 * (1.0 + std::abs(c.sigma[i]))) << "strain " << strains[i];
        }
    }
}

// EN 1992-1-1 7.2: concrete 0.6 fck (characteristic) and 0.45 fck
// (quasi-permanent) on E_c = Ecm/3.
TEST_F(SectionModel, ConcreteStressLimitsBecomeStrainBounds) {
    ASSERT_EQ(create_laws(materials{}), 0);
    EXPECT_NEAR(bounds(10, cara)[1] / (0.6 * 35.0 / 11359.049), 1.0, 1e-7);
    EXPECT_NEAR(bounds(10, cara)[1], 1.84875e-3, 5e-9);
    EXPECT_NEAR(bounds(10, qperm)[1], 1.38656e-3, 5e-9);
}

// Steel under the characteristic combination: k3 fyk, the fatigue limit and,
// with the flat-rate option, 300 MPa, the smallest governing.
struct steel_limit_case {
    const char* name;
    double fyk, sigma_fat;
    bool fatigue;
    double sigma_s1;
};

void PrintTo(const steel_limit_case& c, std::ostream* os) { *os << c.name; }

class SteelLimit : public SectionModel, public ::testing::WithParamInterface<steel_limit_case> {};

TEST_P(SteelLimit, CharacteristicSteelBoundIsTheSmallestLimit) {
    const steel_limit_case& c = GetParam();
    materials m;
    m.fyk = c.fyk;
    m.sigma_fat = c.sigma_fat;
    m.fatigue = c.fatigue;
    ASSERT_EQ(create_laws(m), 0);
    EXPECT_DOUBLE_EQ(bounds(11, cara)[0], -c.sigma_s1 / m.es);
    EXPECT_DOUBLE_EQ(bounds(12, cara)[0], -c.sigma_s1 / m.es);
    EXPECT_DOUBLE_EQ(bounds(12, cara)[1], c.sigma_s1 / m.es);
}

const steel_limit_case steel_limits[] = {
    {"fatigue_limit_governs", 500.0, 300.0, true, 300.0},
    {"k3_fyk_governs_without_flat_rate", 400.0, 350.0, false, 320.0},
    {"flat_rate_300_governs", 500.0, 350.0, true, 300.0},
    {"fatigue_limit_without_flat_rate", 500.0, 350.0, false, 350.0},
};
INSTANTIATE_TEST_SUITE_P(Cases, SteelLimit, ::testing::ValuesIn(steel_limits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectionModel, RectangleAndSteelLinesAtTheirPlaces) {
    ASSERT_EQ(create_section(1, wall_section{}, false), 0);
    struct at {
        int point;
        double y, z;
    };
    const at points[] = {{1, 0.5, -0.25},     {2, 0.5, 0.25},     {3, -0.5, 0.25},    {4, -0.5, -0.25},
                         {11, -0.444, -0.194}, {12, 0.444, -0.194}, {21, -0.444, 0.194}, {22, 0.444, 0.194}};
    for (const at& p : points) {
        double y = 0.0, z = 0.0;
        SC2_STATUT st;
        SC2_LIRE_POINT(1, p.point, y, z, st);
        EXPECT_EQ(st.code, 0);
        EXPECT_NEAR(y, p.y, 1e-15) << p.point;
        EXPECT_NEAR(z, p.z, 1e-15) << p.point;
    }
}

TEST_F(SectionModel, ZonesFollowTheSteelOptionAndTheVariableFlag) {
    struct zone_case {
        bool compressed, variables;
        int steel;
    };
    wall_section s;
    int section = 0;
    for (const zone_case c : {zone_case{false, true, 11}, zone_case{true, true, 12}, zone_case{false, false, 11}}) {
        ASSERT_EQ(create_section(++section, s, c.compressed, c.variables), 0);
        SC2_STATUT st;
        for (const int zone : {1, 10, 20}) {
            SCOPED_TRACE("section " + std::to_string(section) + " zone " + std::to_string(zone));
            int type = 0, materiau = 0, mere = 0;
            bool active = false, variable = true;
            SC2_LIRE_TYPE_ZONE(section, zone, type, st);
            SC2_LIRE_NUM_MATERIAU(section, zone, materiau, st);
            SC2_LIRE_NUM_ZONE_MERE(section, zone, mere, st);
            SC2_ACTIVITE_ZONE(section, zone, active, st);
            SC2_LIRE_DIMENSIONNABLE(section, zone, variable, st);
            EXPECT_TRUE(active);
            if (zone == 1) {
                EXPECT_EQ(type, ZONE_CONTOUR);
                EXPECT_EQ(materiau, 10);
                EXPECT_EQ(mere, SC2_SANS_MERE);
                EXPECT_FALSE(variable);
                continue;
            }
            EXPECT_EQ(type, ZONE_PROFIL);
            EXPECT_EQ(materiau, c.steel);
            EXPECT_EQ(mere, 1);
            EXPECT_EQ(variable, c.variables);
            double matter = 0.0, encumbrance = 0.0;
            SC2_LIRE_PARAM_ZONE(section, zone, &matter, &encumbrance, st);
            EXPECT_EQ(matter, s.phi);
            EXPECT_EQ(encumbrance, s.phi);
        }
    }
}

// The cracked elastic section in pure bending, concrete without tension:
// the neutral axis z0 from N = 0 (a quadratic), the curvature from My. The
// steel lines have area A at z = -zs and +zs; the upper line takes A of
// concrete out when `hole`, and carries stress when `compressed`.
struct cracked_reference {
    double concrete_top, steel_10, steel_20;
};
cracked_reference cracked_section(double ec, double es, double b, double h, double zs, double a, bool hole,
                                  bool compressed, double my) {
    // N(z0) / curvature = ec b (h - z0)^2 / 2 - [hole] ec a (zs - z0)
    //                    + es a (-zs - z0) + [compressed] es a (zs - z0)
    const double kh = hole ? 1.0 : 0.0, kc = compressed ? 1.0 : 0.0;
    const double qa = ec * b / 2.0;
    const double qb = -ec * b * h + kh * ec * a - es * a - kc * es * a;
    const double qc = ec * b * h * h / 2.0 - kh * ec * a * zs - es * a * zs + kc * es * a * zs;
    const double z0 = (-qb - std::sqrt(qb * qb - 4.0 * qa * qc)) / (2.0 * qa);
    // My / curvature about z = 0.
    const double m_concrete = ec * b * ((h * h * h - z0 * z0 * z0) / 3.0 - z0 * (h * h - z0 * z0) / 2.0) -
                              kh * ec * a * (zs - z0) * zs;
    const double m_steel = es * a * (zs + z0) * zs + kc * es * a * (zs - z0) * zs;
    const double k = my / (m_concrete + m_steel);
    return {ec * k * (h - z0), es * k * (-zs - z0), kc * es * k * (zs - z0)};
}

// b 1, e 0.5, both lines at 27.724 cm2/m (coefficient 0.097565 of 0.032 x
// 0.888), C35 at E_c = Ecm/3, My 0.15 MN.m under the characteristic laws.
struct cracked_case {
    const char* name;
    bool compressed;
    double concrete_top, steel_10, steel_20;  // the hand figures, 4 digits
};

void PrintTo(const cracked_case& c, std::ostream* os) { *os << c.name; }

class CrackedSection : public SectionModel, public ::testing::WithParamInterface<cracked_case> {
protected:
    static constexpr double filling = 0.097565, moment = 0.15;
    wall_section s;

    std::array<double, 3> build_and_solve(const materials& m, bool compressed, double my) {
        EXPECT_EQ(create_laws(m), 0);
        EXPECT_EQ(create_section(1, s, compressed), 0);
        fill(10, filling);
        fill(20, filling);
        return solve(cara, 0.0, my);
    }
    std::array<double, 4> stresses(const std::array<double, 3>& d) {
        const double h = s.e / 2.0, zs = h - s.d();
        return {stress(1, h, cara, d), stress(1, -h, cara, d), stress(10, -zs, cara, d), stress(20, zs, cara, d)};
    }
};

TEST_P(CrackedSection, StressesMatchTheElasticClosedForm) {
    const cracked_case& c = GetParam();
    const materials m;
    const auto d = build_and_solve(m, c.compressed, moment);
    const auto [top, bottom, steel_10, steel_20] = stresses(d);
    const double area = filling * s.phi * (s.b - 2.0 * s.d());
    const auto ref = cracked_section(m.e_c, m.es, s.b, s.e / 2.0, s.e / 2.0 - s.d(), area, true, c.compressed, moment);
    EXPECT_NEAR(top / ref.concrete_top, 1.0, 1e-4) << top;
    EXPECT_NEAR(steel_10 / ref.steel_10, 1.0, 1e-4) << steel_10;
    if (c.compressed)
        EXPECT_NEAR(steel_20 / ref.steel_20, 1.0, 1e-4) << steel_20;
    else
        EXPECT_EQ(steel_20, 0.0);
    EXPECT_EQ(bottom, 0.0);
    // The hand figures; without the hole they would be 4.673 and -139.09.
    EXPECT_NEAR(top, c.concrete_top, 5e-4 * std::abs(c.concrete_top));
    EXPECT_NEAR(steel_10, c.steel_10, 5e-4 * std::abs(c.steel_10));
    EXPECT_NEAR(steel_20, c.steel_20, 5e-4 * std::abs(c.steel_20));
}

const cracked_case cracked_cases[] = {
    {"tension_steel_only", false, 4.744, -139.26, 0.0},
    {"compressed_steel_counted", true, 3.784, -137.49, 40.89},
};
INSTANTIATE_TEST_SUITE_P(Cases, CrackedSection, ::testing::ValuesIn(cracked_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same section in t and t/m2: My 15 t.m, the same plane, 100 times the
// stresses, and the crack-width limit 20000 t/m2.
TEST_F(CrackedSection, TonnesGiveTheSameStrainsAndHundredfoldStresses) {
    const auto d_kn = build_and_solve(materials{}, false, moment);
    const auto s_kn = stresses(d_kn);
    EXPECT_DOUBLE_EQ(bounds(11, freq)[0], -1e-3);
    SC2_QUITTER();
    load_tonnes();
    const auto d_t = build_and_solve(materials{}.in_tonnes(), false, 100.0 * moment);
    const auto s_t = stresses(d_t);
    EXPECT_DOUBLE_EQ(bounds(11, freq)[0], -20000.0 / 2e7);
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(d_t[i] / d_kn[i], 1.0, 1e-9) << i;
    EXPECT_NEAR(d_t[2], d_kn[2], 1e-15);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(s_t[i], 100.0 * s_kn[i], 1e-9 * std::abs(s_t[i])) << i;
}

// Parabola-rectangle alone (steel at coefficient 0): the forces of the
// block with 3.5e-3 at z = +0.25 and 0 at z = +0.05 give back that plane.
TEST_F(SectionModel, UltimateConcreteLawCarriesTheStressBlockPlane) {
    ASSERT_EQ(create_laws(materials{}), 0);
    ASSERT_EQ(create_section(1, wall_section{}, false), 0);
    fill(10, 0.0);
    fill(20, 0.0);
    const double fcd = 35.0 / 1.5, x = 0.2, h = 0.25;
    const double n = 17.0 / 21.0 * fcd * x, my = n * (h - 99.0 / 238.0 * x);
    EXPECT_NEAR(n, 3.777778, 5e-7);
    EXPECT_NEAR(my, 0.630159, 5e-7);
    const auto d = solve(fond, n, my);
    // Within 1e-4 of the plane's size: the Newton stops on a force residual
    // of 1e-5, which leaves D1 (a small difference) a little further off.
    const std::array<double, 3> exact{-0.000875, 0.0175, 0.0};
    const double size = std::hypot(exact[0], exact[1]);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(d[i], exact[i], 1e-4 * size) << i;
}

// Strengths where the table's peak strain passes the ultimate strain: the
// ultimate concrete laws are still built, with the plateau from eps_cu2.
TEST_F(SectionModel, HighStrengthConcreteLawsAreBuilt) {
    for (const double fck : {90.0, 100.0}) {
        SC2_QUITTER();
        materials m;
        m.fck = fck;
        m.e_c = KOB_00_EC2_ECV_DE_FCK(fck);
        m.eps_c2 = KOB_00_EC2_EPSILON_C2(fck);
        m.eps_cu2 = KOB_00_EC2_EPSILON_CU2(fck);
        ASSERT_EQ(create_laws(m), 0) << fck;
        EXPECT_DOUBLE_EQ(bounds(10, fond)[1], m.eps_cu2);
        double sigma = 0.0;
        SC2_STATUT st;
        SC2_CONTRAINTE_MATERIAU(10, fond, m.eps_cu2, sigma, st);
        EXPECT_NEAR(sigma, fck / 1.5, 1e-12 * fck) << fck;
    }
}

// A refusal of the library: its code in ierr and in the run's error state,
// the whole library released (laws and sections), nothing created after it.
TEST_F(SectionModel, RefusalRecordsItsCodeAndReleasesTheLibrary) {
    const auto laws = [] { ASSERT_EQ(create_laws(materials{}), 0); };
    struct refusal {
        const char* what;
        std::function<void()> before;
        std::function<int()> action;
        int code;
    };
    const refusal cases[] = {
        {"laws created twice", laws, [] { return create_laws(materials{}); }, 43050},
        {"a law of the middle of the list already there",
         [] {
             SC2_STATUT st;
             const std::array<double, 1> eps{0.0}, coeff{0.0};
             SC2_CREER_LOI(11, freq, eps, matrix_view<const double>(std::span<const double>(coeff), 1, 1), st);
             ASSERT_EQ(st.code, 0);
             SC2_CREER_SECTION(7, st);
             ASSERT_EQ(st.code, 0);
         },
         [] { return create_laws(materials{}); }, 43050},
        {"section number taken",
         [&] {
             laws();
             SC2_STATUT st;
             SC2_CREER_SECTION(1, st);
             ASSERT_EQ(st.code, 0);
         },
         [] { return create_section(1, wall_section{}, false); }, 47030},
        {"zones of a missing section", laws,
         [] {
             int ierr = -1;
             LOC_CREATION_ZONE(2, points_beton, points_acier_10, points_acier_20, 0.02, false, true, ierr);
             return ierr;
         },
         47040},
    };
    for (const refusal& r : cases) {
        SCOPED_TRACE(r.what);
        SC2_RESET_ETAT();
        KOB_00_ERR_RESET_ETAT();
        r.before();
        EXPECT_EQ(r.action(), r.code);
        EXPECT_EQ(recorded_error(), r.code);
        EXPECT_EQ(GBD_LOI_LST_NBRE(), 0);
        EXPECT_EQ(GBD_SECT_LST_NBRE(), 0);
    }
}

}  // namespace
}  // namespace kob
