// Reinforcement design of a section: the wall's section in bending against
// the closed forms of the ultimate and service designs, every programme of a
// design against glpsol, and the outcomes of the design driver.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "efforts_support.h"
#include "sc2_dim.h"
#include "sc2_lois.h"
#include "test_files.h"

namespace kob::section_test {
namespace {

// Units MN, m, MPa. Concrete C25, steel B500.
constexpr double fck = 25.0, fcd = fck / 1.5, fyd = 500.0 / 1.15, es = 200000.0;
// Area of a steel line per unit coefficient: matter 0.02 over 0.90.
constexpr double line_area = 0.018;
const double ec_service = 22000.0 * std::pow((fck + 8.0) / 10.0, 0.3) / 3.0;

// A programme as the design handed it to the solver, and what came back.
struct captured {
    int rows = 0, cols = 0;
    std::vector<double> a, b, c, x;
    double optimum = 0.0;
    int code = 0;
};

class Design : public section_fixture {
protected:
    static constexpr int concrete = 10, steel = 11, elu = 2230, els = 2200;
    std::vector<captured> programmes;

    void SetUp() override {
        section_fixture::SetUp();
        sc2_dim_tests::set_programme_observer([this](const sc2_dim_tests::programme_resolu& p) {
            captured c;
            // Kept dense, column by column, for the checks and the dumps.
            c.rows = static_cast<int>(p.b.size());
            c.cols = p.a.cols;
            c.a.assign(static_cast<std::size_t>(c.rows) * static_cast<std::size_t>(c.cols), 0.0);
            for (int i = 0; i < c.rows; ++i)
                for (int q = p.a.start[static_cast<std::size_t>(i)]; q < p.a.start[static_cast<std::size_t>(i) + 1]; ++q)
                    c.a[static_cast<std::size_t>(p.a.column[static_cast<std::size_t>(q)]) * static_cast<std::size_t>(c.rows) +
                        static_cast<std::size_t>(i)] = p.a.value[static_cast<std::size_t>(q)];
            c.b.assign(p.b.begin(), p.b.end());
            c.c.assign(p.c.begin(), p.c.end());
            c.x.assign(p.x.begin(), p.x.end());
            c.optimum = p.optimum;
            c.code = p.code;
            programmes.push_back(std::move(c));
        });
    }

    void ultimate_laws() {
        SC2_LOI_BETON_EC2_ELU(concrete, elu, fcd, 2e-3, 3.5e-3, st);
        ASSERT_EQ(st.code, 0);
        // fud = fyd: a flat plateau; eud 33554432: a lower bound far away.
        SC2_LOI_PASSIF_EC2_ELU(steel, elu, es, fyd, fyd, SC2_SANS_BORNE, false, st);
        ASSERT_EQ(st.code, 0);
    }
    // Linear concrete without tension up to 0.6 fck, linear steel down to
    // -300 MPa that takes its room out of the concrete.
    void service_laws() {
        law(concrete, els, {-1.0, 0.0}, {{0.0, 0.0}, {0.0, ec_service}});
        SC2_FIXER_BORNES_LOI(concrete, els, std::nullopt, 0.6 * fck / ec_service, st);
        ASSERT_EQ(st.code, 0);
        law(steel, els, {0.0}, {{0.0, es}}, TROU_ENCOMBREMENT);
        SC2_FIXER_BORNES_LOI(steel, els, -300.0 / es, std::nullopt, st);
        ASSERT_EQ(st.code, 0);
    }
    // b 1.0 x e 0.50, dimensionable steel lines at z = -0.20 (zone 2) and
    // z = +0.20 (zone 3) from y = -0.45 to 0.45.
    void wall_section() {
        create_section();
        zone(1, ZONE_CONTOUR, concrete, {{-0.5, -0.25}, {0.5, -0.25}, {0.5, 0.25}, {-0.5, 0.25}});
        zone(2, ZONE_PROFIL, steel, {{-0.45, -0.20}, {0.45, -0.20}});
        zone(3, ZONE_PROFIL, steel, {{-0.45, 0.20}, {0.45, 0.20}});
        for (const int z : {2, 3}) {
            mother(z, 1);
            param(z, 0.02, 0.02);
            SC2_FIXER_DIMENSIONNABLE(1, z, true, st);
            ASSERT_EQ(st.code, 0);
        }
        activate(1);
    }
    SC2_STATUT design(const std::vector<int>& etats_lim, const std::vector<double>& moments,
                      std::optional<int> option = std::nullopt) {
        std::vector<double> f;
        for (const double m : moments) f.insert(f.end(), {0.0, m, 0.0});
        const std::vector<int> etats(etats_lim.size(), SC2_ETAT_DIM);
        const int n = static_cast<int>(etats_lim.size());
        SC2_STATUT s{-1, -1};
        SC2_DIMENSIONNER(1, etats_lim, etats, matrix_view<const double>(f, 3, n), s, option);
        return s;
    }
    double coefficient(int zone) {
        double c = -1.0;
        SC2_LIRE_C_REMPLISSAGE(1, zone, c, st);
        EXPECT_EQ(st.code, 0);
        return c;
    }
    // The equilibrium of the designed section under (0, M, 0), limits checked.
    std::array<double, 3> check(int etat_lim, double m) {
        std::vector<double> d{0, 0, 0};
        SC2_SOLLICITER_SECTION(true, 1, etat_lim, std::vector<double>{0.0, m, 0.0}, d, st);
        EXPECT_EQ(st, (SC2_STATUT{0, 0}));
        return {d[0], d[1], d[2]};
    }
};

// Rectangular section of width 1 and effective depth d: the steel area of
// the ultimate design under M, the stress block (17/21, 99/238) of the
// parabola-rectangle at 3.5e-3 and the steel on its plateau.
struct ultimate_reference {
    double x, area, steel_strain;
};
ultimate_reference ultimate_design(double m, double d) {
    const double alpha = 17.0 / 21.0, beta = 99.0 / 238.0;
    const double x = (d - std::sqrt(d * d - 4.0 * beta * m / (alpha * fcd))) / (2.0 * beta);
    return {x, alpha * fcd * x / fyd, 3.5e-3 * (d - x) / x};
}

// The service design of the cracked elastic section where the steel reaches
// -300 MPa: the neutral-axis depth by bisection of the moment equation.
struct service_reference {
    double x, area, concrete_stress;
};
service_reference service_design(double m, double d) {
    const double eps_s = 300.0 / es;
    const auto moment = [&](double x) {
        const double eps_c = eps_s * x / (d - x);
        return 0.5 * ec_service * eps_c * x * (d - x / 3.0);
    };
    double lo = 1e-6, hi = d - 1e-6;
    for (int i = 0; i < 200; ++i) (moment((lo + hi) / 2) > m ? hi : lo) = (lo + hi) / 2;
    const double x = (lo + hi) / 2, sigma_c = ec_service * eps_s * x / (d - x);
    return {x, 0.5 * sigma_c * x / 300.0, sigma_c};
}

TEST(DesignReferences, ClosedFormsGiveTheAnchorFigures) {
    const auto u = ultimate_design(0.30, 0.45);
    EXPECT_NEAR(u.x, 0.05190, 5e-6);
    EXPECT_NEAR(u.area * 1e4, 16.106, 5e-4);
    EXPECT_NEAR(u.steel_strain, 26.8e-3, 5e-5);
    const auto s = service_design(0.20, 0.45);
    EXPECT_NEAR(s.area * 1e4, 16.526, 5e-4);
    EXPECT_NEAR(s.concrete_stress, 7.09, 5e-3);
}

TEST_F(Design, UltimateBendingNeedsTheClosedFormSteel) {
    ultimate_laws();
    wall_section();
    EXPECT_EQ(design({elu}, {0.30}), (SC2_STATUT{0, 1}));
    EXPECT_EQ(SC2_ERR_NBRE_MESSAGES(), 0);
    const auto ref = ultimate_design(0.30, 0.45);
    const double tension = coefficient(2) * line_area, compression = coefficient(3) * line_area;
    // The design ends on the closed form to far better than 0.1 %.
    EXPECT_NEAR(tension / ref.area, 1.0, 1e-6) << tension * 1e4 << " cm2";
    EXPECT_EQ(compression, 0.0);
    // The designed section carries the moment with its top fibre at the
    // concrete's limit (to the equilibrium's force tolerance), not above it.
    const auto d = check(elu, 0.30);
    EXPECT_NEAR(d[0] + 0.25 * d[1], 3.5e-3, 2e-8);
    EXPECT_LE(d[0] + 0.25 * d[1], 3.5e-3);
    EXPECT_NEAR(d[0] - 0.20 * d[1], -ref.steel_strain, 0.01 * ref.steel_strain);
    EXPECT_EQ(coefficient(1), 1.0);
}

TEST_F(Design, ServiceBendingIsGovernedByTheSteelStress) {
    service_laws();
    wall_section();
    // A dimensionable line that no case activates takes no part: area 0,
    // coefficient 0, and it is still inactive after the design.
    zone(4, ZONE_PROFIL, steel, {{-0.45, 0.0}, {0.45, 0.0}});
    mother(4, 1);
    param(4, 0.02, 0.02);
    SC2_FIXER_DIMENSIONNABLE(1, 4, true, st);
    SC2_ACTIVER_ZONE(1, 4, false, false, st);
    ASSERT_EQ(st.code, 0);
    EXPECT_EQ(design({els}, {0.20}), (SC2_STATUT{0, 1}));
    const auto ref = service_design(0.20, 0.45);
    EXPECT_NEAR(coefficient(2) * line_area / ref.area, 1.0, 1e-6) << coefficient(2) * line_area * 1e4 << " cm2";
    EXPECT_EQ(coefficient(3), 0.0);
    EXPECT_EQ(coefficient(4), 0.0);
    bool active = true;
    SC2_ACTIVITE_ZONE(1, 4, active, st);
    EXPECT_FALSE(active);
    const auto d = check(els, 0.20);
    double sigma = 0.0, delta = 0.0;
    SC2_CONTRAINTE_POINT_ZONE(1, 2, els, d[0] - 0.20 * d[1], sigma, delta, st);
    EXPECT_EQ(st.code, 0);
    EXPECT_NEAR(sigma, -300.0, 1e-4);
    EXPECT_NEAR(ec_service * (d[0] + 0.25 * d[1]), ref.concrete_stress, 0.01);
}

// Both limit states in one design: one set of coefficients for both, the
// larger service steel governing.
TEST_F(Design, TwoLoadCasesShareOneProgramme) {
    ultimate_laws();
    service_laws();
    wall_section();
    EXPECT_EQ(design({els, elu}, {0.20, 0.30}), (SC2_STATUT{0, 1}));
    const auto ref = service_design(0.20, 0.45);
    EXPECT_NEAR(coefficient(2) * line_area / ref.area, 1.0, 1e-6);
    check(els, 0.20);
    check(elu, 0.30);
    // Three variables (each line, the mirror pair), per case its strain rows
    // and six equilibrium rows, three plane columns.
    ASSERT_FALSE(programmes.empty());
    const captured& p = programmes.front();
    EXPECT_EQ(p.cols, 3 + 3 * 2);
    // Service rows: 4 concrete corners (upper) + 2 x 2 steel ends (lower);
    // ultimate rows: the same.
    EXPECT_EQ(p.rows, 3 + 8 + 6 + 8 + 6);
    EXPECT_EQ(p.c, (std::vector<double>{1.0, 1.0, 0.9, 0, 0, 0, 0, 0, 0}));
    // Only the first case's laws choose the variables: the ultimate steel,
    // without stiffness in compression, has none at the zero plane and its
    // lines make no pair.
    for (const int z : {2, 3}) filling(z, 1.0);
    programmes.clear();
    EXPECT_EQ(design({elu, els}, {0.30, 0.20}), (SC2_STATUT{0, 1}));
    EXPECT_NEAR(coefficient(2) * line_area / ref.area, 1.0, 1e-6);
    ASSERT_FALSE(programmes.empty());
    EXPECT_EQ(programmes.front().cols, 2 + 3 * 2);
}

// The option chooses a first basis only: the same programme, the same steel.
TEST_F(Design, OptionChangesNeitherVariablesNorRows) {
    ultimate_laws();
    wall_section();
    std::vector<captured> first;
    for (const std::optional<int> option : {std::optional<int>{}, std::optional<int>{1}, std::optional<int>{2},
                                            std::optional<int>{3}}) {
        SCOPED_TRACE(option ? *option : 0);
        for (const int z : {2, 3}) filling(z, 1.0);
        programmes.clear();
        EXPECT_EQ(design({elu}, {0.30}, option).code, 0);
        EXPECT_NEAR(coefficient(2) * line_area / ultimate_design(0.30, 0.45).area, 1.0, 1e-3);
        ASSERT_FALSE(programmes.empty());
        first.push_back(programmes.front());
    }
    for (const auto& p : first) {
        EXPECT_EQ(p.a, first.front().a);
        EXPECT_EQ(p.c, first.front().c);
        EXPECT_EQ(p.b, first.front().b);
    }
}

// The first ultimate programme takes out more than a quarter of the starting
// steel of both lines: the step is scaled so that each loses exactly a
// quarter, which the next programme's bound rows show. In service the two
// lines mirror each other and their pair variable's forces per unit area
// are the mean of the lines' own.
TEST_F(Design, FirstStepIsScaledAndPairsShareTheirSteel) {
    ultimate_laws();
    service_laws();
    wall_section();
    EXPECT_EQ(design({elu}, {0.30}).code, 0);
    ASSERT_GE(programmes.size(), 2u);
    const double start = programmes[0].b[0];
    EXPECT_EQ(programmes[0].b[1], start);
    EXPECT_LT(programmes[0].x[0], -start / 4.0);
    EXPECT_LT(programmes[0].x[1], -start / 4.0);
    for (const int v : {0, 1}) EXPECT_NEAR(programmes[1].b[static_cast<std::size_t>(v)], 0.75 * start, 1e-15);

    for (const int z : {2, 3}) filling(z, 1.0);
    programmes.clear();
    EXPECT_EQ(design({els}, {0.20}).code, 0);
    ASSERT_FALSE(programmes.empty());
    const captured& p = programmes.front();
    ASSERT_EQ(p.cols, 3 + 3);
    const auto a = [&](int i, int j) { return p.a[static_cast<std::size_t>(j * p.rows + i)]; };
    for (int i = 3; i < p.rows; ++i) EXPECT_NEAR(a(i, 2), (a(i, 0) + a(i, 1)) / 2.0, 1e-12 * es) << "row " << i + 1;
    EXPECT_EQ(p.c, (std::vector<double>{1.0, 1.0, 0.9, 0, 0, 0}));
}

// ------------------------------------------------------------ outcomes

TEST_F(Design, RefusalsChangeNothing) {
    ultimate_laws();
    wall_section();
    const std::vector<int> one{elu}, two{elu, elu}, states{SC2_ETAT_DIM}, none;
    const std::vector<double> f3{0, 0.3, 0}, f2{0, 0.3};
    struct refusal {
        const char* name;
        int section;
        const std::vector<int>& lim;
        const std::vector<int>& etats;
        matrix_view<const double> efforts;
        SC2_STATUT expected;
    };
    const refusal cases[] = {
        {"missing section", 9, one, states, matrix_view<const double>(f3, 3, 1), {47040, 9}},
        {"states of another size", 1, two, states, matrix_view<const double>(f3, 3, 1), {42000, 0}},
        {"forces of another count", 1, one, states, matrix_view<const double>(std::span<const double>(), 3, 0), {42000, 0}},
        {"two force rows", 1, one, states, matrix_view<const double>(f2, 2, 1), {42020, 2}},
        {"no load case", 1, none, none, matrix_view<const double>(std::span<const double>(), 3, 0), {42000, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SC2_DIMENSIONNER(c.section, c.lim, c.etats, c.efforts, st);
        EXPECT_EQ(st, c.expected);
        EXPECT_EQ(read_trace().back(), (std::pair<std::string, int>{"SC2_Dimensionner", c.expected.code}));
        int zones = 0, points = 0, etats = -1;
        SC2_LIRE_SECTION(1, zones, points, etats, st);
        EXPECT_EQ(etats, 0);
        EXPECT_EQ(coefficient(2), 1.0);
    }
}

// No law has a bound: no strain row, nothing to optimise, and every zone,
// the fixed concrete polygon included, gets 0.01. A line created without
// matter is measured with 1e-4 and keeps it.
TEST_F(Design, WithoutStrainRowsEveryZoneGetsTheNominalCoefficient) {
    law(concrete, els, {0.0}, {{0.0, 30000.0}});
    law(steel, els, {0.0}, {{0.0, es}}, TROU_AUCUN);
    wall_section();
    param(3, 0.0, 0.0);
    EXPECT_EQ(design({els}, {0.20}), (SC2_STATUT{0, 0}));
    for (const int z : {1, 2, 3}) EXPECT_EQ(coefficient(z), 0.01) << "zone " << z;
    double matiere = 0.0, encombrement = 0.0;
    SC2_LIRE_PARAM_ZONE(1, 3, &matiere, &encombrement, st);
    EXPECT_EQ(matiere, 1e-4);
    EXPECT_TRUE(programmes.empty());
}

// A moment that no steel can carry climbs the whole ladder; the library is
// then ready for the next design.
TEST_F(Design, SteelBeyondTheLadderFailsAndTheNextDesignStartsAfresh) {
    ultimate_laws();
    wall_section();
    EXPECT_EQ(design({elu}, {5.0}), (SC2_STATUT{53010, 0}));
    EXPECT_EQ(read_trace(), (trace_entries{{"LOC_Init_C_Remplissage", 53010},
                                           {"DIM_Dimensionner", 53010},
                                           {"SC2_Dimensionner", 53010}}));
    const double top = 1.5e-6 * std::pow(1.5, 49);
    EXPECT_NEAR(top, 637.62, 0.01);
    EXPECT_NEAR(coefficient(2) * line_area, top, 1e-9 * top);
    EXPECT_EQ(design({elu}, {0.30}), (SC2_STATUT{0, 1}));
    EXPECT_NEAR(coefficient(2) * line_area / ultimate_design(0.30, 0.45).area, 1.0, 1e-3);
}

// The offered variant of the starting filling tries the section without
// steel first, then climbs its own ladder from 0.0015 m2 per zone and stops
// on the first level that carries the case: with the compression line not
// counted, the stress block gives 0.280 MN.m for 0.0015 and 0.411 for 0.00225.
TEST_F(Design, OfferedStartingFillingClimbsItsShortLadder) {
    ultimate_laws();
    wall_section();
    SC2_CREER_ETAT(1, 5, std::nullopt, st);
    ASSERT_EQ(st.code, 0);
    const auto resisting = [](double area) {
        const double x = area * fyd / (17.0 / 21.0 * fcd);
        return area * fyd * (0.45 - 99.0 / 238.0 * x);
    };
    ASSERT_LT(resisting(0.0015), 0.30);
    ASSERT_GT(resisting(0.00225), 0.30);
    const std::vector<int> etat_lim{elu}, etat{5};
    std::vector<double> f{0.0, 0.30, 0.0};
    SC2_ERR_EFFACER();
    sc2_dim_tests::init_c_remplissage(stored(), etat_lim, etat, matrix_view<const double>(f, 3, 1), st);
    EXPECT_EQ(st, (SC2_STATUT{0, 0}));
    EXPECT_NEAR(coefficient(2) * line_area, 0.00225, 1e-15);
    EXPECT_NEAR(coefficient(3) * line_area, 0.00225, 1e-15);
    EXPECT_EQ(coefficient(1), 1.0);

    // A moment no steel carries needs a 26th raise.
    f[1] = 5.0;
    sc2_dim_tests::init_c_remplissage(stored(), etat_lim, etat, matrix_view<const double>(f, 3, 1), st);
    EXPECT_EQ(st, (SC2_STATUT{53010, 0}));
    EXPECT_EQ(read_trace(), (trace_entries{{"LOC_Init_C_Remplissage", 53010}}));
    const double top = 0.0015 * std::pow(1.5, 24);
    EXPECT_NEAR(top, 25.251, 1e-3);
    EXPECT_NEAR(coefficient(2) * line_area, top, 1e-12 * top);
}

TEST_F(Design, FailuresOfTheFirstStepsArePassedUp) {
    ultimate_laws();
    wall_section();
    // A state the section does not hold.
    SC2_DIMENSIONNER(1, std::vector<int>{elu}, std::vector<int>{77},
                     matrix_view<const double>(std::vector<double>{0, 0.3, 0}, 3, 1), st);
    EXPECT_EQ(st, (SC2_STATUT{46010, 77}));
    EXPECT_EQ(read_trace(), (trace_entries{{"GBD_SECT_ETAT_LST_Chercher", 46010},
                                           {"GBD_SECT_Rappeller_Etat", 46010},
                                           {"LOC_Surface_Zones", 46010},
                                           {"DIM_Dimensionner", 46010},
                                           {"SC2_Dimensionner", 46010}}));
    // A dimensionable polygon of no area.
    zone(4, ZONE_CONTOUR_VARIABLE, concrete, {{0.0, 0.0}, {0.1, 0.0}, {0.2, 0.0}});
    SC2_FIXER_DIMENSIONNABLE(1, 4, true, st);
    activate(4);
    EXPECT_EQ(design({elu}, {0.30}), (SC2_STATUT{53000, 4}));
    EXPECT_EQ(read_trace(), (trace_entries{{"LOC_Surface_Zones", 53000},
                                           {"DIM_Dimensionner", 53000},
                                           {"SC2_Dimensionner", 53000}}));
}

// A state saved under the design's own number by the caller is replaced by
// the configuration at entry, which the design gives back.
TEST_F(Design, TheDesignStateIsReplacedAndRecalled) {
    ultimate_laws();
    wall_section();
    SC2_ACTIVER_ZONE(1, 3, false, false, st);
    SC2_CREER_ETAT(1, SC2_ETAT_DIM, std::nullopt, st);
    ASSERT_EQ(st.code, 0);
    activate(1);
    EXPECT_EQ(design({elu}, {0.30}), (SC2_STATUT{0, 1}));
    SC2_ACTIVER_ZONE(1, 2, false, false, st);
    SC2_RAPPELLER_ETAT(1, SC2_ETAT_DIM, std::nullopt, st);
    ASSERT_EQ(st.code, 0);
    for (const int z : {1, 2, 3}) {
        bool active = false;
        SC2_ACTIVITE_ZONE(1, z, active, st);
        EXPECT_TRUE(active) << "zone " << z;
    }
}

// Strain rows of one case, zone by zone: per critical point the lower-bound
// row before the upper-bound one, each 1e-10 inside the bound, shifted by
// the zone's own plane and offset; no row for an inactive zone, a zone
// without steel or a zone whose strain is imposed.
TEST_F(Design, StrainRowsFollowTheCriticalPointsAndBounds) {
    constexpr int both = 20, upper = 21;
    law(both, 1, {0.0}, {{0.0, 1000.0}});
    SC2_FIXER_BORNES_LOI(both, 1, -2e-3, 3e-3, st);
    law(upper, 1, {0.0}, {{0.0, 1000.0}});
    SC2_FIXER_BORNES_LOI(upper, 1, std::nullopt, 1e-3, st);
    create_section();
    zone(1, ZONE_CONTOUR, both, {{-0.5, -0.25}, {0.5, -0.25}, {0.5, 0.25}, {-0.5, 0.25}});
    SC2_FIXER_CRITIQUES(1, 1, std::vector<int>{3, 4}, false, st);
    zone(2, ZONE_PROFIL, upper, {{-0.4, -0.2}, {0.4, -0.2}});
    SC2_FIXER_DEFORM_ZONE(1, 2, false, DEFORM_AJOUTEE, std::vector<double>{1e-4, 0.0, 0.0}, st);
    SC2_FIXER_MODIF_LOIS_ZONE(1, 2, 1.0, 0.0, 0.0, 0.0, 0.0, 2e-4, st);
    zone(3, ZONE_PROFIL, both, {{-0.4, 0.0}, {0.4, 0.0}});
    zone(4, ZONE_PROFIL, both, {{-0.4, 0.1}, {0.4, 0.1}});
    filling(4, 0.0);
    zone(5, ZONE_PROFIL, both, {{-0.4, 0.2}, {0.4, 0.2}});
    SC2_FIXER_DEFORM_ZONE(1, 5, false, DEFORM_IMPOSEE, std::vector<double>{1e-4, 0.0, 0.0}, st);
    for (const int z : {1, 2, 4, 5}) activate(z);
    SC2_CREER_ETAT(1, 5, std::nullopt, st);
    ASSERT_EQ(st.code, 0);
    std::vector<std::array<double, 3>> a;
    std::vector<double> b;
    int count = -1;
    sc2_dim_tests::inegalites(stored(), 1, 5, a, b, count, st);
    ASSERT_EQ(st.code, 0);
    ASSERT_EQ(count, 6);
    const double t2 = 1e-10;
    const std::vector<std::array<double, 3>> rows{{-1, 0.25, -0.5}, {1, -0.25, 0.5}, {-1, 0.25, 0.5},
                                                   {1, -0.25, -0.5}, {1, -0.2, 0.4},  {1, -0.2, -0.4}};
    const std::vector<double> limits{2e-3 - t2, 3e-3 - t2, 2e-3 - t2, 3e-3 - t2, 1e-3 - 2e-4 - 1e-4 - t2,
                                     1e-3 - 2e-4 - 1e-4 - t2};
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < 3; ++j) EXPECT_DOUBLE_EQ(a[i][j], rows[i][j]) << "row " << i + 1;
        EXPECT_NEAR(b[i], limits[i], 1e-18) << "row " << i + 1;
    }
}

// A zone that gets rows but has no law for the limit state stops the rows
// at once with the search's code.
TEST_F(Design, AZoneWithoutLawStopsTheStrainRows) {
    law(20, 1, {0.0}, {{0.0, 1000.0}});
    SC2_FIXER_BORNES_LOI(20, 1, -2e-3, 3e-3, st);
    create_section();
    zone(1, ZONE_CONTOUR, 20, {{-0.5, -0.25}, {0.5, -0.25}, {0.5, 0.25}});
    zone(2, ZONE_CONTOUR, 99, {{-0.5, 0.3}, {0.5, 0.3}, {0.5, 0.4}});
    activate(1);
    activate(2);
    SC2_CREER_ETAT(1, 5, std::nullopt, st);
    SC2_ERR_EFFACER();
    std::vector<std::array<double, 3>> a;
    std::vector<double> b;
    int count = -1;
    sc2_dim_tests::inegalites(stored(), 1, 5, a, b, count, st);
    EXPECT_EQ(st, (SC2_STATUT{43060, 99}));
    EXPECT_EQ(count, -1);
    EXPECT_EQ(read_trace(), (trace_entries{{"GBD_LOI_LST_Chercher", 43060}, {"LOC_Inegalites", 43060}}));
}

// Soft laws whose least steel would need a strain plane of squared norm
// above 1, beyond what the design accepts: every run that frees the steel
// gives up, the bisection on a common lower bound of the two lines finds the
// runs that converge, and the caller gets the coefficients of the last one.
TEST_F(Design, SecondMethodKeepsTheLastConvergedCoefficients) {
    law(concrete, 1, {-1.0, 0.0}, {{0.0, 0.0}, {0.0, 10.0}});
    SC2_FIXER_BORNES_LOI(concrete, 1, std::nullopt, 1.2, st);
    law(steel, 1, {0.0}, {{0.0, 1000.0}}, TROU_AUCUN);
    SC2_FIXER_BORNES_LOI(steel, 1, -3.0, std::nullopt, st);
    wall_section();
    EXPECT_EQ(design({1}, {0.30}), (SC2_STATUT{53020, 0}));
    // The first method, the five failed bisection runs and the final run.
    trace_entries expected(7, {"LOC_Optimiser", 53020});
    expected.insert(expected.end(), {{"DIM_Dimensionner", 53020}, {"SC2_Dimensionner", 53020}});
    EXPECT_EQ(read_trace(), expected);
    // Starting level 21 of the ladder; the bound fails at 1/2, 3/4, 7/8,
    // 15/16 and 31/32 of it and converges at 63/64 and 125/128, the last
    // trial, whose coefficients come back after the final run fails.
    const double start = 1.5e-6 * std::pow(1.5, 19);
    EXPECT_NEAR(coefficient(2) * line_area / start, 125.0 / 128.0, 1e-12);
    EXPECT_EQ(coefficient(3), coefficient(2));
    const auto d = check(1, 0.30);
    EXPECT_LE(d[0] * d[0] + d[1] * d[1] + d[2] * d[2], 1.0);
}

// ------------------------------------------------------------ glpsol

// Each programme written in the LP text format of glpsol, one row per line
// with every coefficient, variables x1..xN free.
std::string lp_text(const captured& p, const std::string& title) {
    std::ostringstream out;
    char buf[64];
    const auto num = [&](double v) {
        std::snprintf(buf, sizeof buf, "%+.17g", v);
        return std::string(buf);
    };
    out << "\\ " << title << ", " << p.rows << " rows, " << p.cols << " columns\nMinimize\n obj:";
    for (int j = 0; j < p.cols; ++j) out << " " << num(p.c[static_cast<std::size_t>(j)]) << " x" << j + 1;
    out << "\nSubject To\n";
    for (int i = 0; i < p.rows; ++i) {
        out << " r" << i + 1 << ":";
        for (int j = 0; j < p.cols; ++j)
            out << " " << num(p.a[static_cast<std::size_t>(j * p.rows + i)]) << " x" << j + 1;
        out << " <= " << num(p.b[static_cast<std::size_t>(i)]) << "\n";
    }
    out << "Bounds\n";
    for (int j = 0; j < p.cols; ++j) out << " x" << j + 1 << " free\n";
    out << "End\n";
    return out.str();
}

// The coefficients of an LP text: the objective, then each row with its
// right-hand side last.
std::vector<std::vector<double>> lp_numbers(const std::string& text) {
    std::vector<std::vector<double>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::string label;
        in >> label;
        if (label.empty() || label.back() != ':') continue;
        std::vector<double> v;
        for (std::string word; in >> word;)
            if (word != "<=" && word[0] != 'x') v.push_back(std::stod(word));
        rows.push_back(v);
    }
    return rows;
}

std::string reference_path() {
#ifdef KOB_GLPSOL_DIM_GENERATED
    if (std::filesystem::exists(KOB_GLPSOL_DIM_GENERATED)) return KOB_GLPSOL_DIM_GENERATED;
#endif
    return KOB_GLPSOL_DIM_COMMITTED;
}

// Every programme of the ultimate and the service design is the committed
// one (to 1e-9), and the solver's optimum and vertex are glpsol's.
TEST_F(Design, EveryProgrammeAgreesWithGlpsol) {
    ultimate_laws();
    service_laws();
    wall_section();
    std::map<std::string, captured> dumped;
    for (const auto& [name, etat, m] : {std::tuple{"ultimate", elu, 0.30}, std::tuple{"service", els, 0.20}}) {
        for (const int z : {2, 3}) filling(z, 1.0);
        programmes.clear();
        EXPECT_EQ(design({etat}, {m}).code, 0);
        for (std::size_t i = 0; i < programmes.size(); ++i) {
            char stem[32];
            std::snprintf(stem, sizeof stem, "%s_%02zu", name, i + 1);
            dumped[stem] = programmes[i];
        }
    }
    // KOB_WRITE_PROGRAMMES=<folder> writes them for a new committed set.
    if (const char* out = std::getenv("KOB_WRITE_PROGRAMMES"))
        for (const auto& [stem, p] : dumped) test_support::write_file(std::string(out) + "/" + stem + ".lp", lp_text(p, stem));

    std::map<std::string, std::vector<double>> reference;
    for (const auto& line : test_support::read_lines(reference_path())) {
        std::istringstream in(line);
        std::string stem, status;
        in >> stem >> status;
        EXPECT_EQ(status, "optimal") << stem;
        std::vector<double> v;
        for (double x; in >> x;) v.push_back(x);
        reference[stem] = v;
    }
    ASSERT_EQ(reference.size(), dumped.size());
    for (const auto& [stem, p] : dumped) {
        SCOPED_TRACE(stem);
        ASSERT_TRUE(reference.count(stem));
        const auto committed = lp_numbers(test_support::read_file(std::string(KOB_DIM_PROGRAMMES_DIR) + "/" + stem + ".lp"));
        const auto now = lp_numbers(lp_text(p, stem));
        ASSERT_EQ(committed.size(), now.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            ASSERT_EQ(committed[i].size(), now[i].size());
            double scale = 0.0;
            for (const double v : now[i]) scale = std::max(scale, std::abs(v));
            for (std::size_t j = 0; j < now[i].size(); ++j)
                EXPECT_NEAR(committed[i][j], now[i][j], 1e-9 * scale) << "row " << i << " term " << j;
        }
        ASSERT_EQ(p.code, 0);
        const auto& ref = reference[stem];
        ASSERT_EQ(ref.size(), static_cast<std::size_t>(p.cols) + 1);
        // Areas and strains are both of the order of 1e-3: 1e-12 is far
        // below either.
        EXPECT_NEAR(p.optimum, ref[0], 1e-6 * std::abs(ref[0]) + 1e-12);
        for (int j = 0; j < p.cols; ++j) {
            const double r = ref[static_cast<std::size_t>(j) + 1];
            EXPECT_NEAR(p.x[static_cast<std::size_t>(j)], r, 1e-6 * std::abs(r) + 1e-12) << "x" << j + 1;
        }
    }
}

#ifdef KOB_GLPSOL_DIM_GENERATED
TEST(DesignGlpsol, CommittedTableIsCurrent) {
    if (!std::filesystem::exists(KOB_GLPSOL_DIM_GENERATED)) GTEST_SKIP() << "no generated table";
    EXPECT_EQ(test_support::read_file(KOB_GLPSOL_DIM_GENERATED), test_support::read_file(KOB_GLPSOL_DIM_COMMITTED));
}
#endif

}  // namespace
}  // namespace kob::section_test
