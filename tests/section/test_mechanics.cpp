// Preparation of the zone records, the mother-daughter model, the bound test,
// zone areas, changed laws, the Newton equilibrium and section properties.
#include <numbers>

#include "efforts_support.h"
#include "sc2_lois.h"
#include "sc2_rdm.h"

namespace kob::section_test {
namespace {

constexpr int etat = 100;

std::vector<point_yz> rect(double y1, double y2, double z1, double z2) {
    return {{y1, z1}, {y2, z1}, {y2, z2}, {y1, z2}};
}

class Mechanics : public section_fixture {
protected:
    std::array<double, 3> forces(const std::array<double, 3>& d, SC2_STATUT* s = nullptr,
                                 std::array<double, 6>* k = nullptr) {
        std::array<double, 3> f;
        EFF_EFFORTS_SECTION(d, f, k, s);
        return f;
    }
};

// Concrete 2 x 1 (E 10) holding: a 1001 void (no material) of 0.1, a 1002
// zone of 0.4 x 0.5 (E 30, C 0.3) holding a 1001 void of 0.02, and a steel
// layer 1.5 long (E 200, matter 0.01, encumbrance 0.012, C 0.5, hole type
// 2000). Under a uniform strain every part is weighted by what fills it.
TEST_F(Mechanics, MotherDaughterModelUnderUniformStrain) {
    law(1, etat, {0.0}, {{0.0, 10.0}});
    law(2, etat, {0.0}, {{0.0, 200.0}}, TROU_ENCOMBREMENT);
    law(3, etat, {0.0}, {{0.0, 30.0}});
    create_section();
    zone(1, ZONE_CONTOUR, 1, rect(0, 2, 0, 1));
    zone(2, ZONE_CONTOUR, SC2_SANS_MATERIAU, rect(0.1, 0.3, 0.1, 0.6));
    mother(2, 1);
    zone(3, ZONE_CONTOUR_VARIABLE, 3, rect(1.0, 1.4, 0.2, 0.7));
    mother(3, 1);
    filling(3, 0.3);
    zone(4, ZONE_CONTOUR, SC2_SANS_MATERIAU, rect(1.1, 1.2, 0.3, 0.5));
    mother(4, 3);
    zone(5, ZONE_PROFIL, 2, {{0.2, 0.9}, {1.7, 0.9}});
    mother(5, 1);
    param(5, 0.01, 0.012);
    filling(5, 0.5);
    activate(1);
    ASSERT_EQ(prepare(etat).code, 0);
    const double e = 1e-3;
    const double a_c = 2.0, a_void = 0.1, a_v = 0.2, a_g = 0.02, c = 0.3, l = 1.5, cs = 0.5;
    const double concrete = a_c - a_void - (a_g + c * (a_v - a_g)) - cs * l * 0.012;
    const double n = e * (10.0 * concrete + 30.0 * c * (a_v - a_g) + 200.0 * cs * l * 0.01);
    std::array<double, 6> k;
    EXPECT_NEAR(forces({e, 0, 0}, nullptr, &k)[0], n, 1e-15);
    EXPECT_NEAR(k[0], n / e, 1e-12);
    EXPECT_NEAR(EFF_SURFACE_ZONE(1), concrete, 1e-15);
    EXPECT_NEAR(EFF_SURFACE_ZONE(3), a_v - a_g, 1e-15);
    EXPECT_NEAR(EFF_SURFACE_ZONE(5), l * 0.01, 1e-15);
    EXPECT_EQ(EFF_SURFACE_ZONE(2), 0.0);   // inactive
    EXPECT_EQ(EFF_SURFACE_ZONE(99), 0.0);  // no such zone
    // Ranks and links of the records.
    const auto recs = EFF_LOC_ZONES();
    ASSERT_EQ(recs.size(), 5u);
    EXPECT_EQ(recs[0].TAB_RANGS_FILLES, (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(recs[3].RANG_MERE, 3);
    EXPECT_FALSE(recs[1].ACTIVE);
    EXPECT_DOUBLE_EQ(recs[4].P_TROU, 0.012);
    // The steel zone's own forces and its hole, per unit coefficient.
    std::array<double, 3> f;
    EFF_MAT_ACIER(f, 5, {e, 0, 0});
    EXPECT_NEAR(f[0], e * l * (200.0 * 0.01 - 10.0 * 0.012), 1e-15);
    EXPECT_EQ(recs[4].C_REMPLISSAGE, 0.5);
    std::array<double, 6> km;
    EFF_MAT_ZONE(km, 5);
    EXPECT_NEAR(km[0], cs * l * 200.0 * 0.01, 1e-12);
    // Hole type 2002 takes nothing out of the concrete.
    SC2_FIXER_TYPE_TROU(2, etat, TROU_AUCUN, st);
    ASSERT_EQ(prepare(etat).code, 0);
    EXPECT_NEAR(EFF_SURFACE_ZONE(1), concrete + cs * l * 0.012, 1e-15);
    EFF_MAT_ACIER(f, 5, {e, 0, 0});
    EXPECT_NEAR(f[0], e * l * 200.0 * 0.01, 1e-15);
}

TEST_F(Mechanics, GrossAndNetAreasThroughThePublicOperations) {
    create_section();
    zone(1, ZONE_CONTOUR, 1, rect(0, 1, 0, 0.5));
    zone(2, ZONE_CONTOUR, SC2_SANS_MATERIAU, rect(0.1, 0.3, 0.1, 0.2));
    mother(2, 1);
    zone(3, ZONE_PROFIL, 2, {{0.1, 0.4}, {0.6, 0.4}});
    mother(3, 1);
    param(3, 0.001, 0.002);
    zone(4, ZONE_SEMIS, 2, {{0.1, 0.1}, {0.2, 0.1}, {0.3, 0.1}, {0.4, 0.1}});
    mother(4, 1);
    param(4, 0.0002, 0.0002);
    zone(5, ZONE_CONTOUR, 1, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});  // clockwise
    activate(1);
    activate(5);
    double a = -1;
    SC2_SECTION_BRUTE_ZONE(1, 1, a, st);  // no law exists
    EXPECT_EQ(st.code, 0);
    EXPECT_NEAR(a, 0.48, 1e-15);
    SC2_SECTION_BRUTE_ZONE(1, 3, a, st);
    EXPECT_NEAR(a, 0.0005, 1e-16);
    SC2_SECTION_BRUTE_ZONE(1, 4, a, st);
    EXPECT_NEAR(a, 0.0008, 1e-16);
    SC2_SECTION_BRUTE_ZONE(1, 5, a, st);
    EXPECT_NEAR(a, -1.0, 1e-15);
    SC2_SECTION_NETTE_ZONE(1, 1, etat, a, st);
    EXPECT_EQ(st, (SC2_STATUT{43060, 1}));
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(read_trace().back().first, "SC2_Section_Nette_Zone");
    law(1, etat, {0.0}, {{0.0, 1.0}});
    law(2, etat, {0.0}, {{0.0, 1.0}}, TROU_ENCOMBREMENT);
    SC2_SECTION_NETTE_ZONE(1, 1, etat, a, st);
    EXPECT_EQ(st.code, 0);
    EXPECT_NEAR(a, 0.48 - 0.5 * 0.002 - 4 * 0.0002, 1e-15);
    SC2_SECTION_BRUTE_ZONE(1, 77, a, st);
    EXPECT_EQ(st, (SC2_STATUT{45080, 77}));
}

TEST_F(Mechanics, PreparationFailuresReleaseTheRecords) {
    struct failure_case {
        const char* name;
        void (*build)(Mechanics&);
        SC2_STATUT expected;
        const char* inner;
    };
    const failure_case cases[] = {
        {"mother names no zone, zone inactive",
         [](Mechanics& m) {
             m.zone(2, ZONE_CONTOUR, SC2_SANS_MATERIAU, rect(0, 1, 0, 1));
             m.mother(2, 42);
         },
         {47000, 42}, "LOC_Zone_Calcul"},
        {"no law for the limit state",
         [](Mechanics& m) { m.zone(2, ZONE_CONTOUR, 7, rect(0, 1, 0, 1)); }, {43060, 7}, "LOC_Zone_Calcul"},
        {"active daughter of an inactive mother",
         [](Mechanics& m) {
             m.zone(2, ZONE_CONTOUR, 1, rect(0, 1, 0, 1));
             m.zone(3, ZONE_CONTOUR, 1, rect(0, 1, 0, 1));
             m.mother(3, 2);
             m.activate(3);
         },
         {47010, 2}, "LOC_Zone_Calcul"},
        {"profile of coefficient 0.8 under a variable polygon of 0.5",
         [](Mechanics& m) {
             m.zone(2, ZONE_CONTOUR_VARIABLE, 1, rect(0, 1, 0, 1));
             m.filling(2, 0.5);
             m.zone(3, ZONE_PROFIL, 1, {{0, 0}, {1, 0}});
             m.mother(3, 2);
             m.filling(3, 0.8);
         },
         {49000, 3}, "LOC_Liste_Filles"},
        {"variable polygon under a variable polygon",
         [](Mechanics& m) {
             m.zone(2, ZONE_CONTOUR_VARIABLE, 1, rect(0, 1, 0, 1));
             m.zone(3, ZONE_CONTOUR_VARIABLE, 1, rect(0, 1, 0, 1));
             m.mother(3, 2);
         },
         {49000, 3}, "LOC_Liste_Filles"},
        {"daughter of a point cloud",
         [](Mechanics& m) {
             m.zone(2, ZONE_SEMIS, 1, {{0, 0}});
             m.zone(3, ZONE_SEMIS, 1, {{0, 0}});
             m.mother(3, 2);
         },
         {49000, 3}, "LOC_Liste_Filles"},
    };
    for (const auto& c : cases) {
        SC2_RESET_ETAT();
        next_point = 1;
        law(1, etat, {0.0}, {{0.0, 1.0}});
        create_section();
        zone(1, ZONE_CONTOUR, 1, rect(0, 1, 0, 1));
        activate(1);
        ASSERT_EQ(prepare(etat).code, 0);
        EXPECT_EQ(EFF_NBRE_ZONES(), 1);
        c.build(*this);
        EXPECT_EQ(prepare(etat), c.expected) << c.name;
        const auto after = read_trace();
        ASSERT_GE(after.size(), 2u) << c.name;
        EXPECT_EQ(after.back().first, "EFF_Section_Calcul") << c.name;
        EXPECT_EQ(after[after.size() - 2].first, c.inner) << c.name;
        // Nothing is integrated after a failed preparation.
        EXPECT_EQ(EFF_NBRE_ZONES(), 0) << c.name;
        EXPECT_EQ(forces({1e-3, 0, 0})[0], 0.0) << c.name;
    }
}

TEST_F(Mechanics, PreparationRulesOfHolesAndCoefficients) {
    law(1, etat, {0.0}, {{0.0, 1.0}});
    law(2, etat, {0.0}, {{0.0, 1.0}}, TROU_ZONE_IGNOREE);
    create_section();
    // Empty section: success, no record.
    ASSERT_EQ(prepare(etat).code, 0);
    EXPECT_EQ(EFF_NBRE_ZONES(), 0);
    zone(1, ZONE_CONTOUR, 1, rect(0, 1, 0, 1));
    zone(2, ZONE_CONTOUR_VARIABLE, 2, rect(0, 0.5, 0, 0.5));  // inside a zone with material: 0
    mother(2, 1);
    filling(2, 0.4);
    zone(3, ZONE_CONTOUR_VARIABLE, 2, rect(2, 3, 0, 1));  // no mother: kept
    filling(3, 0.4);
    zone(4, ZONE_PROFIL, 2, {{0, 0.1}, {1, 0.1}});
    mother(4, 1);
    param(4, 0.01, 0.02);
    filling(4, 0.7);
    zone(5, ZONE_CONTOUR, SC2_SANS_MATERIAU, rect(4, 5, 0, 1));
    zone(6, ZONE_CONTOUR_VARIABLE, 2, rect(4, 4.5, 0, 0.5));  // mother without material: kept
    mother(6, 5);
    filling(6, 0.4);
    activate(1);
    activate(3);
    ASSERT_EQ(prepare(etat).code, 0);
    auto recs = EFF_LOC_ZONES();
    EXPECT_EQ(recs[1].C_REMPLISSAGE, 0.0);
    EXPECT_EQ(recs[2].C_REMPLISSAGE, 0.4);
    EXPECT_EQ(recs[3].C_REMPLISSAGE, 0.0);
    EXPECT_EQ(recs[3].P_TROU, 0.0);
    EXPECT_EQ(recs[5].C_REMPLISSAGE, 0.4);
    EXPECT_FALSE(recs[4].ACTIVE);
    EXPECT_EQ(GBD_LOI_NBRE_INTERV(recs[4].LOI), 0);
    // Under the identity limit state no law is read: materials 5, 6 have none.
    SC2_CREER_ZONE(1, 7, ZONE_CONTOUR, 5, std::vector<int>{1, 2, 3}, st);
    ASSERT_EQ(prepare(SC2_ETAT_LIM_MECA).code, 0);
    recs = EFF_LOC_ZONES();
    EXPECT_EQ(recs[3].C_REMPLISSAGE, 0.0);
    EXPECT_EQ(recs[0].LOI.COEFFS, (std::vector<double>{0.0, 1.0}));
    // SC2_QUITTER releases the records.
    SC2_QUITTER();
    EXPECT_EQ(EFF_NBRE_ZONES(), 0);
}

// Bounds: a strain equal to the bound moved by the offset is inside, just
// beyond it is not; the lower-ranked zone is named; a zone of coefficient 0
// is not tested; without a status nothing is tested.
TEST_F(Mechanics, BoundTestOfTheIntegratedPlane) {
    law(1, etat, {0.0}, {{0.0, 1.0}});
    SC2_FIXER_BORNES_LOI(1, etat, -0.002, 0.003, st);
    create_section();
    zone(1, ZONE_CONTOUR, 1, rect(0, 1, 0, 1));
    zone(2, ZONE_CONTOUR, 1, rect(0, 1, 2, 3));
    zone(3, ZONE_CONTOUR_VARIABLE, 1, rect(0, 1, 4, 5));
    filling(3, 0.0);
    activate(1);
    activate(2);
    activate(3);
    SC2_FIXER_MODIF_LOIS_ZONE(1, 2, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0005, st);  // offset only
    ASSERT_EQ(prepare(etat).code, 0);
    EXPECT_EQ(EFF_LOC_ZONES()[1].EPSILON_DECALAGE, 0.0005);
    SC2_STATUT s{-1, -1};
    forces({0.003, 0, 0}, &s);
    EXPECT_EQ(s, (SC2_STATUT{49010, 2}));  // zone 2: 0.003 > 0.003 - 0.0005
    forces({0.0025, 0, 0}, &s);
    EXPECT_EQ(s, (SC2_STATUT{0, 0}));
    forces({0.0025 + 1e-12, 0, 0}, &s);
    EXPECT_EQ(s, (SC2_STATUT{49010, 2}));
    forces({-0.0025, 0, 0}, &s);
    EXPECT_EQ(s, (SC2_STATUT{49010, 1}));  // both below: the lower rank
    forces({-0.002, 0, 0}, &s);
    EXPECT_EQ(s, (SC2_STATUT{0, 0}));
    forces({-0.002 - 1e-12, 0, 0}, &s);
    EXPECT_EQ(s, (SC2_STATUT{49010, 1}));
    // Public form: zeros and 49010.
    std::array<double, 3> f{9, 9, 9};
    const std::array<double, 3> d{0.004, 0, 0};
    SC2_DEFORMER_SECTION(1, etat, d, f, st);
    EXPECT_EQ(st, (SC2_STATUT{49010, 1}));
    EXPECT_EQ(f, (std::array<double, 3>{0, 0, 0}));
    std::array<double, 2> small{9, 9};
    SC2_DEFORMER_SECTION(1, etat, d, small, st);
    EXPECT_EQ(st, (SC2_STATUT{42020, 2}));
    EXPECT_EQ(small, (std::array<double, 2>{0, 0}));
    SC2_DEFORMER_SECTION(1, etat, std::array<double, 3>{0.001, 0, 0}, f, st);
    EXPECT_EQ(st.code, 0);
    EXPECT_NEAR(f[0], 0.002, 1e-17);
}

TEST_F(Mechanics, ImposedStrainAndZeroOwnPlane) {
    law(1, etat, {0.0}, {{0.0, 1.0}});
    create_section();
    zone(1, ZONE_CONTOUR, 1, rect(0, 1, 0, 1));
    activate(1);
    const std::array<double, 3> zero{0, 0, 0}, own{0.001, 0, 0};
    SC2_FIXER_DEFORM_ZONE(1, 1, false, DEFORM_IMPOSEE, zero, st);
    ASSERT_EQ(prepare(etat).code, 0);
    EXPECT_EQ(forces({0.01, 0.02, 0.03})[0], 0.0);
    SC2_FIXER_DEFORM_ZONE(1, 1, false, DEFORM_AJOUTEE, own, st);
    ASSERT_EQ(prepare(etat).code, 0);
    EXPECT_NEAR(forces({0.002, 0, 0})[0], 0.003, 1e-17);
}

// q(eps) = k L(eps + d) + (1 - k) L(e2) - L(e1) on a parabola-rectangle.
TEST_F(Mechanics, ChangedLawOfAZone) {
    SC2_LOI_PARABOLE_RECTANGLE(1, etat, 20.0, 0.002, 0.0035, st);
    ASSERT_EQ(st.code, 0);
    GBD_LOI* original = nullptr;
    GBD_LOI_LST_CHERCHER(1, etat, &original, st);
    create_section();
    zone(1, ZONE_CONTOUR, 1, rect(0, 1, 0, 1));
    activate(1);
    struct change {
        double k, d, e1, e2;
    };
    const change changes[] = {{1, 0, 0, 0}, {0, 0.0005, 0.001, 0.0015}, {0.6, 0.0007, 0.0004, 0.0012},
                              {1.3, -0.0004, -0.001, 0.0025}};
    for (const auto& c : changes) {
        SC2_FIXER_MODIF_LOIS_ZONE(1, 1, c.k, c.d, c.e1, c.e2, 0, 0, st);
        ASSERT_EQ(prepare(etat).code, 0);
        const GBD_LOI& q = EFF_LOC_ZONES()[0].LOI;
        EXPECT_EQ(GBD_LOI_NBRE_INTERV(q), 3);
        double lo, hi;
        GBD_LOI_LIRE_BORNES(q, lo, hi);
        EXPECT_EQ(hi, 0.0035);
        for (double e = -0.003; e <= 0.004; e += 0.00013) {
            const double want = c.k * RDM_CONTRAINTE_MATERIAU(*original, e + c.d) +
                                (1 - c.k) * RDM_CONTRAINTE_MATERIAU(*original, c.e2) -
                                RDM_CONTRAINTE_MATERIAU(*original, c.e1);
            EXPECT_NEAR(RDM_CONTRAINTE_MATERIAU(q, e), want, 1e-12) << "k " << c.k << " eps " << e;
        }
    }
}

// Linear law: the first Newton step corrects the scaled residual
// (tol^2 K^-1 F), the second gives K^-1 F.
TEST_F(Mechanics, NewtonOnALinearSection) {
    law(1, etat, {0.0}, {{0.0, 30000.0}});
    create_section();
    zone(1, ZONE_CONTOUR, 1, {{-0.2, -0.3}, {0.5, -0.3}, {0.3, 0.4}, {-0.2, 0.3}});
    activate(1);
    ASSERT_EQ(prepare(etat).code, 0);
    std::array<double, 6> k;
    forces({0, 0, 0}, nullptr, &k);
    const std::array<double, 3> f{1.0, 0.2, -0.1};
    // K^-1 F by Cramer on the unpacked matrix.
    const double m[3][3] = {{k[0], k[1], k[3]}, {k[1], k[2], k[4]}, {k[3], k[4], k[5]}};
    const auto det3 = [](const double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    std::array<double, 3> want;
    for (int c = 0; c < 3; ++c) {
        double mc[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) mc[i][j] = j == c ? f[i] : m[i][j];
        want[c] = det3(mc) / det3(m);
    }
    std::array<double, 3> d{0, 0, 0};
    SC2_STATUT s{-1, -1};
    EFF_SOLLICITER_SECTION(true, f, d, s);
    EXPECT_EQ(s.code, 0);
    const double size = std::sqrt(want[0] * want[0] + want[1] * want[1] + want[2] * want[2]);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(d[i], want[i], 1e-10 * size);
    // The first step is tol^2 K^-1 F: with F scaled by 1e15 its squared norm
    // is already above 1 and the second iteration stops on it. Scaled by
    // 1e6, the plane K^-1 F (squared norm about 1e4) balances the forces and
    // is accepted whatever its norm.
    for (const double scale : {1e15, 1e6}) {
        d = {0, 0, 0};
        EFF_SOLLICITER_SECTION(true, {f[0] * scale, f[1] * scale, f[2] * scale}, d, s);
        const double step = scale == 1e15 ? 1e-10 * scale : scale;
        EXPECT_EQ(s.code, scale == 1e15 ? 49020 : 0) << scale;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(d[i], step * want[i], 1e-10 * step * size) << scale;
    }
    // Zero target from the zero plane: the zero plane.
    d = {0, 0, 0};
    EFF_SOLLICITER_SECTION(true, {0, 0, 0}, d, s);
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(d, (std::array<double, 3>{0, 0, 0}));
}

TEST_F(Mechanics, NewtonFailures) {
    law(1, etat, {0.0}, {{0.0, 30000.0}});
    create_section();
    zone(1, ZONE_CONTOUR, 1, rect(0, 1, 0, 1));
    ASSERT_EQ(prepare(etat).code, 0);  // inactive: singular everywhere
    std::array<double, 3> d{0.001, 0.5, 0.7};
    SC2_STATUT s;
    EFF_SOLLICITER_SECTION(true, {1, 0, 0}, d, s);
    EXPECT_EQ(s, (SC2_STATUT{49020, 0}));
    EXPECT_EQ(d, (std::array<double, 3>{0.001, 0.01, 0.01}));
    // Beyond capacity under a bounded law: the plane runs away.
    SC2_RESET_ETAT();
    next_point = 1;
    SC2_LOI_PARABOLE_RECTANGLE(1, etat, 20.0, 0.002, 0.0035, st);
    create_section();
    zone(1, ZONE_CONTOUR, 1, rect(-0.5, 0.5, -0.25, 0.25));
    activate(1);
    std::vector<double> dv{0, 0, 0};
    SC2_SOLLICITER_SECTION(true, 1, etat, std::vector<double>{11.0, 0, 0}, dv, st);
    EXPECT_EQ(st, (SC2_STATUT{49020, 0}));
    EXPECT_EQ(read_trace().back(), (std::pair<std::string, int>{"SC2_Solliciter_Section", 49020}));
    std::vector<double> two{0, 0};
    SC2_SOLLICITER_SECTION(true, 1, etat, two, two, st);
    EXPECT_EQ(st, (SC2_STATUT{42010, 2}));
}

// The wall section: b 1.0 x e 0.50, steel lines at z = -0.20 and +0.20 from
// y = -0.45 to 0.45 with matter 0.02, fck 25.
class WallSection : public Mechanics {
protected:
    static constexpr int concrete = 10, tension_only = 11;
    void build(int etat_lim, double c_bottom, double c_top) {
        create_section();
        zone(1, ZONE_CONTOUR, concrete, rect(-0.5, 0.5, -0.25, 0.25));
        zone(2, ZONE_PROFIL, tension_only, {{-0.45, -0.20}, {0.45, -0.20}});
        zone(3, ZONE_PROFIL, tension_only, {{-0.45, 0.20}, {0.45, 0.20}});
        for (const int z : {2, 3}) {
            mother(z, 1);
            param(z, 0.02, 0.02);
        }
        filling(2, c_bottom);
        filling(3, c_top);
        activate(1);
        (void)etat_lim;
    }
    std::array<double, 3> solve(int etat_lim, double m, bool check = true) {
        std::vector<double> d{0, 0, 0};
        SC2_SOLLICITER_SECTION(check, 1, etat_lim, std::vector<double>{0.0, m, 0.0}, d, st);
        return {d[0], d[1], d[2]};
    }
};

// Cracked service state: E_c = Ecm/3 without tension, steel 200000 without
// compression, 20 cm2 in tension. Reference: the transformed section (n =
// Es/Ec), x from b x^2/2 = n As (d - x).
TEST_F(WallSection, CrackedServiceStateMatchesTheTransformedSection) {
    const double ec = 10491.935, es = 200000.0, as = 0.002, dd = 0.45, mm = 0.2;
    law(concrete, etat, {-1.0, 0.0}, {{0.0, 0.0}, {0.0, ec}});
    law(tension_only, etat, {-1.0, 0.0}, {{0.0, es}, {0.0, 0.0}}, TROU_AUCUN);
    build(etat, as / 0.018, 0.0);
    const auto d = solve(etat, mm);
    ASSERT_EQ(st.code, 0);
    const double n = es / ec;
    const double x = n * as * (-1.0 + std::sqrt(1.0 + 2.0 * dd / (n * as)));
    const double sc = 2.0 * mm / (x * (dd - x / 3.0));
    const double ss = -n * sc * (dd - x) / x;
    EXPECT_NEAR(n, 19.06226, 5e-6);
    EXPECT_NEAR(x, 0.150993, 5e-7);
    EXPECT_NEAR(d[0], -4.142412e-4, 1e-9);
    EXPECT_NEAR(d[1], 4.183971e-3, 1e-8);
    EXPECT_NEAR(d[2], 0.0, 1e-15);
    EXPECT_NEAR(0.25 - (-d[0] / d[1]), x, 1e-6 * x);
    EXPECT_NEAR(ec * (d[0] + d[1] * 0.25), sc, 1e-5 * sc);
    EXPECT_NEAR(es * (d[0] - d[1] * 0.20), ss, 1e-5 * std::abs(ss));
    EXPECT_NEAR(sc, 6.6283, 5e-4);
    EXPECT_NEAR(ss, -250.207, 5e-3);
}

// Ultimate state with the builders of the design stage: parabola-rectangle
// fcd = 25/1.5 and steel fyd = 500/1.15 without compression.
TEST_F(WallSection, UltimatePlanesMatchAnIndependentSolution) {
    const int elu = 2230;
    SC2_LOI_BETON_EC2_ELU(concrete, elu, 25.0 / 1.5, 2e-3, 3.5e-3, st);
    ASSERT_EQ(st.code, 0);
    SC2_LOI_PASSIF_EC2_ELU(tension_only, elu, 200000.0, 500.0 / 1.15, 500.0 / 1.15, 33554432.0, false, st);
    ASSERT_EQ(st.code, 0);
    build(elu, 0.002 / 0.018, 0.0);
    struct plane_case {
        double m;
        std::array<double, 3> d;
    };
    for (const auto& c : {plane_case{0.25, {-5.759705e-4, 4.834392e-3, 0}},
                          plane_case{0.36, {-1.967186e-3, 1.318705e-2, 0}}}) {
        const auto d = solve(elu, c.m);
        EXPECT_EQ(st.code, 0) << c.m;
        EXPECT_NEAR(d[0], c.d[0], 1e-4 * std::abs(c.d[0])) << c.m;
        EXPECT_NEAR(d[1], c.d[1], 1e-4 * std::abs(c.d[1])) << c.m;
    }
    // The steel area that brings the top fibre to eps_cu2 under 0.30 with the
    // steel yielded: the stress block (17/21, 99/238) gives x = T / (alpha
    // fcd b) and M = T (0.45 - beta x), T = As fyd, a quadratic in T.
    const double fcd = 25.0 / 1.5, fyd = 500.0 / 1.15, alpha = 17.0 / 21.0, beta = 99.0 / 238.0;
    const double kq = beta / (alpha * fcd * 1.0);
    const double t = (0.45 - std::sqrt(0.45 * 0.45 - 4.0 * kq * 0.30)) / (2.0 * kq);
    const double as = t / fyd, x = t / (alpha * fcd);
    EXPECT_NEAR(as * 1e4, 16.10604, 5e-6);
    filling(2, as / 0.018);
    auto d = solve(elu, 0.30, false);
    EXPECT_EQ(st.code, 0);
    EXPECT_NEAR(d[1], 3.5e-3 / x, 1e-4 * 3.5e-3 / x);
    EXPECT_NEAR(d[0] + d[1] * 0.25, 3.5e-3, 1e-4 * 3.5e-3);
    filling(2, 0.0016106 / 0.018);
    d = solve(elu, 0.30, false);
    EXPECT_EQ(st.code, 0);
    EXPECT_NEAR(d[0] + d[1] * 0.25, 3.5028e-3, 1e-4 * 3.5e-3);
    const auto checked = solve(elu, 0.30, true);
    EXPECT_EQ(st, (SC2_STATUT{49010, 1}));
    EXPECT_EQ(checked, d);
}

TEST_F(Mechanics, CharacteristicsOfAQuadrilateralAtFortyFiveDegrees) {
    create_section();
    zone(1, ZONE_CONTOUR, 1, {{0, 0}, {2, 2}, {1, 3}, {-1, 1}});
    activate(1);
    SC2_FIXER_REPERE_SOLLICITATION(1, 0.3, -0.2, 0.4, st);
    double y, z, angle, a, i1, i2;
    SC2_CARACTERISTIQUES_MECANIQUES(1, SC2_ETAT_LIM_MECA, y, z, angle, a, i1, i2, std::nullopt, st);
    ASSERT_EQ(st.code, 0);
    EXPECT_NEAR(a, 4.0, 1e-14);
    EXPECT_NEAR(y, 0.5, 1e-14);
    EXPECT_NEAR(z, 1.5, 1e-14);
    EXPECT_NEAR(std::abs(angle), std::numbers::pi / 4, 1e-12);
    EXPECT_NEAR(std::min(i1, i2), 2.0 / 3.0, 1e-12);
    EXPECT_NEAR(std::max(i1, i2), 8.0 / 3.0, 1e-12);
    double y0, z0, a0;
    SC2_LIRE_REPERE_SOLLICITATION(1, y0, z0, a0, st);
    EXPECT_EQ((std::array<double, 3>{y0, z0, a0}), (std::array<double, 3>{0.3, -0.2, 0.4}));
}

// Elastic rectangle and T-section: centroid and second moments by the
// parallel-axis theorem, times the modulus.
TEST_F(Mechanics, CharacteristicsOfRectangleAndTSection) {
    const double e = 30000.0;
    law(1, etat, {0.0}, {{0.0, e}});
    create_section();
    zone(1, ZONE_CONTOUR, 1, rect(-0.5, 0.5, -0.25, 0.25));
    activate(1);
    double y, z, angle, a, iy, iz;
    SC2_CARACTERISTIQUES_MECANIQUES(1, etat, y, z, angle, a, iy, iz, std::nullopt, st);
    ASSERT_EQ(st.code, 0);
    EXPECT_NEAR(y, 0.0, 1e-15);
    EXPECT_NEAR(z, 0.0, 1e-15);
    EXPECT_EQ(angle, 0.0);
    EXPECT_NEAR(a, e * 0.5, 1e-10);
    EXPECT_NEAR(iy, e * 1.0 * 0.125 / 12.0, 1e-10);
    EXPECT_NEAR(iz, e * 0.5 / 12.0, 1e-10);
    create_section(2);
    // Flange 1.2 x 0.2 (z 0..0.2) over a web 0.3 x 0.6 (z -0.6..0).
    zone(1, ZONE_CONTOUR, 1,
         {{-0.15, -0.6}, {0.15, -0.6}, {0.15, 0.0}, {0.6, 0.0}, {0.6, 0.2}, {-0.6, 0.2}, {-0.6, 0.0}, {-0.15, 0.0}}, 2);
    activate(1, 2);
    SC2_CARACTERISTIQUES_MECANIQUES(2, etat, y, z, angle, a, iy, iz, std::vector<double>{0, 0, 0}, st);
    ASSERT_EQ(st.code, 0);
    const double af = 0.24, aw = 0.18, zf = 0.1, zw = -0.3;
    const double zg = (af * zf + aw * zw) / (af + aw);
    const double iyg = 1.2 * 0.008 / 12 + af * (zf - zg) * (zf - zg) + 0.3 * 0.216 / 12 + aw * (zw - zg) * (zw - zg);
    const double izg = 0.2 * 1.728 / 12 + 0.6 * 0.027 / 12;
    EXPECT_NEAR(z, zg, 1e-14);
    EXPECT_NEAR(y, 0.0, 1e-14);
    EXPECT_EQ(angle, 0.0);
    EXPECT_NEAR(iy, e * iyg, 1e-9 * e * iyg);
    EXPECT_NEAR(iz, e * izg, 1e-9 * e * izg);
    // Errors: a plane of 2, and a section without active zone.
    SC2_CARACTERISTIQUES_MECANIQUES(2, etat, y, z, angle, a, iy, iz, std::vector<double>{0, 0}, st);
    EXPECT_EQ(st, (SC2_STATUT{42010, 2}));
    SC2_ACTIVER_ZONE(2, 1, false, true, st);
    SC2_CARACTERISTIQUES_MECANIQUES(2, etat, y, z, angle, a, iy, iz, std::nullopt, st);
    EXPECT_EQ(st, (SC2_STATUT{54000, 2}));
    EXPECT_EQ((std::array<double, 6>{y, z, angle, a, iy, iz}), (std::array<double, 6>{}));
}

}  // namespace
}  // namespace kob::section_test
