// Work records of the generalised forces with creep: preparation, daughter
// rules, net areas by the shoelace formula and the bound test.
#include <vector>

#include "efforts_support.h"
#include "sc2_efforts_generalises.h"

namespace kob::section_test {
namespace {

namespace eg = sc2_efforts_generalises;

constexpr int etat = 5;

class creep_records : public section_fixture {
public:
    void SetUp() override {
        section_fixture::SetUp();
        create_section();
        // Parabola of a parabola-rectangle law, fcd 20, bounded to [0, 0.002].
        law(1, etat, {0.0}, {{0.0, 20000.0, -5e6}});
        SC2_FIXER_BORNES_LOI(1, etat, 0.0, 0.002, st);
        ASSERT_EQ(st.code, 0);
        law(2, etat, {0.0}, {{0.0, 200000.0, 0.0}});
    }
    void creeping(int num, double phi) {
        SC2_FIXER_FLUANTE(1, num, true, st);
        ASSERT_EQ(st.code, 0);
        SC2_FIXER_C_FLUAGE(1, num, phi, st);
        ASSERT_EQ(st.code, 0);
    }
    SC2_STATUT prepare_g(int etat_lim = etat) {
        SC2_STATUT local{-1, -1};
        eg::EFF_G_SECTION_CALCUL(stored(), etat_lim, local);
        return local;
    }
    const eg::LOC_G_ZONE& rec(int rang) { return eg::EFF_G_LOC_ZONES()[static_cast<std::size_t>(rang - 1)]; }
};

std::vector<point_yz> square(double a, double b) { return {{a, a}, {b, a}, {b, b}, {a, b}}; }

TEST_F(creep_records, EmptySectionGivesNoRecord) {
    EXPECT_EQ(prepare_g(), (SC2_STATUT{0, 0}));
    EXPECT_EQ(eg::EFF_G_NBRE_ZONES(), 0);
    EXPECT_EQ(eg::EFF_SURFACE_ZONE(1), 0.0);
}

TEST_F(creep_records, CreepingZoneKeepsApproximationOfUnchangedLaw) {
    zone(1, ZONE_CONTOUR, 1, square(0, 1));
    zone(2, ZONE_CONTOUR, SC2_SANS_MATERIAU, square(0.2, 0.4));
    mother(2, 1);
    activate(1);
    creeping(1, 2.5);
    SC2_FIXER_MODIF_LOIS_ZONE(1, 1, 2.0, 0.0, 0.0, 0.0, 0.0, 1e-4, st);
    ASSERT_EQ(st.code, 0);
    ASSERT_EQ(prepare_g(), (SC2_STATUT{0, 0}));
    ASSERT_EQ(eg::EFF_G_NBRE_ZONES(), 2);
    const eg::LOC_G_ZONE& m = rec(1);
    EXPECT_TRUE(m.ACTIVE);
    EXPECT_TRUE(m.FLUANTE);
    EXPECT_EQ(m.C_FLUAGE, 2.5);
    EXPECT_EQ(m.EPSILON_DECALAGE, 1e-4);
    // The law is doubled by the change; its approximation is of the material law.
    EXPECT_DOUBLE_EQ(m.LOI.COEFFS[1], 40000.0);
    ASSERT_EQ(GBD_LOI_NBRE_INTERV(m.LOI_AFF_PAR_MOR), 12);
    EXPECT_NEAR(m.LOI_AFF_PAR_MOR.COEFFS[1], 19375.0, 1e-8);
    EXPECT_EQ(m.LOI_AFF_PAR_MOR.NUM_ETAT_LIM, -1);
    EXPECT_EQ(m.TAB_RANGS_FILLES, std::vector<int>{2});
    EXPECT_EQ(m.RANG_MERE, 0);
    // A zone without material: inactive, no law, still a daughter.
    const eg::LOC_G_ZONE& d = rec(2);
    EXPECT_FALSE(d.ACTIVE);
    EXPECT_FALSE(d.FLUANTE);
    EXPECT_TRUE(d.LOI.EPSILONS.empty());
    EXPECT_EQ(d.RANG_MERE, 1);
    EXPECT_EQ(d.YZ_POINTS.size(), 4U);
    // It still takes its polygon out of the mother.
    EXPECT_NEAR(eg::EFF_SURFACE_ZONE(1), 1.0 - 0.04, 1e-12);
    // The library's release frees the records.
    SC2_QUITTER();
    EXPECT_EQ(eg::EFF_G_NBRE_ZONES(), 0);
}

TEST_F(creep_records, MechanicalLimitStatePreparesCreepingZoneAsNotCreeping) {
    zone(1, ZONE_CONTOUR, 1, square(0, 1));
    activate(1);
    creeping(1, 2.0);
    ASSERT_EQ(prepare_g(SC2_ETAT_LIM_MECA), (SC2_STATUT{0, 0}));
    EXPECT_FALSE(rec(1).FLUANTE);
    EXPECT_EQ(rec(1).C_FLUAGE, 0.0);
    EXPECT_TRUE(rec(1).LOI_AFF_PAR_MOR.EPSILONS.empty());
    EXPECT_EQ(rec(1).LOI.EPSILONS, std::vector<double>{0.0});
    EXPECT_EQ(rec(1).LOI.COEFFS, (std::vector<double>{0.0, 1.0}));
}

TEST_F(creep_records, InactiveCreepingZoneWithUnboundedParabolaFails) {
    law(3, etat, {0.0}, {{0.0, 20000.0, -5e6}});
    zone(1, ZONE_CONTOUR, 3, square(0, 1));
    creeping(1, 2.0);
    SC2_ERR_EFFACER();
    EXPECT_EQ(prepare_g(), (SC2_STATUT{56000, 1}));
    EXPECT_EQ(read_trace(), (trace_entries{{"Creation_Loi_Approximation_Aff_", 56000},
                                           {"LOC_G_Zone_Calcul", 56000},
                                           {"EFF_G_Section_Calcul", 56000}}));
}

TEST_F(creep_records, ActiveZoneOfInactiveMotherFails) {
    zone(1, ZONE_CONTOUR, 2, square(0, 1));
    zone(2, ZONE_CONTOUR, 2, square(0.2, 0.4));
    mother(2, 1);
    activate(2);
    SC2_ACTIVER_ZONE(1, 1, false, false, st);
    ASSERT_EQ(st.code, 0);
    SC2_ERR_EFFACER();
    EXPECT_EQ(prepare_g(), (SC2_STATUT{47010, 1}));
    EXPECT_EQ(read_trace(), (trace_entries{{"LOC_G_Zone_Calcul", 47010}, {"EFF_G_Section_Calcul", 47010}}));
}

TEST_F(creep_records, ProfileUnderIgnoredHoleTypeHasNoHoleAndNoFilling) {
    law(4, etat, {0.0}, {{0.0, 200000.0}}, TROU_ZONE_IGNOREE);
    zone(1, ZONE_PROFIL, 4, {{0, 0}, {1, 0}});
    param(1, 2.0, 3.0);
    activate(1);
    ASSERT_EQ(prepare_g(), (SC2_STATUT{0, 0}));
    EXPECT_EQ(rec(1).C_REMPLISSAGE, 0.0);
    EXPECT_EQ(rec(1).P_TROU, 0.0);
    EXPECT_EQ(rec(1).P_MATIERE, 2.0);
}

struct mother_rule {
    std::string name;
    int mother_type;
    double mother_filling;  // negative: left at its default
    int daughter_type;
    double daughter_filling;
    int code;
};

class creep_mother_rules : public creep_records, public ::testing::WithParamInterface<mother_rule> {};

TEST_P(creep_mother_rules, TypesAllowedOrRefusedWithDaughterNumber) {
    const mother_rule& r = GetParam();
    const auto shape = [](int type, double a, double b) {
        return type == ZONE_PROFIL ? std::vector<point_yz>{{a, a}, {b, b}} : square(a, b);
    };
    zone(3, r.mother_type, 2, shape(r.mother_type, 0, 4));
    zone(7, r.daughter_type, 2, shape(r.daughter_type, 1, 2));
    mother(7, 3);
    if (r.mother_filling >= 0) filling(3, r.mother_filling);
    if (r.daughter_filling >= 0) filling(7, r.daughter_filling);
    SC2_ERR_EFFACER();
    const SC2_STATUT s = prepare_g();
    EXPECT_EQ(s, (SC2_STATUT{r.code, r.code ? 7 : 0}));
    if (r.code) {
        EXPECT_EQ(read_trace(), (trace_entries{{"LOC_Liste_Filles", r.code}, {"EFF_G_Section_Calcul", r.code}}));
    } else {
        EXPECT_EQ(rec(2).RANG_MERE, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    table, creep_mother_rules,
    ::testing::Values(mother_rule{"contour_takes_variable_contour", ZONE_CONTOUR, -1, ZONE_CONTOUR_VARIABLE, -1, 0},
                      mother_rule{"variable_refuses_variable", ZONE_CONTOUR_VARIABLE, -1, ZONE_CONTOUR_VARIABLE, -1, 49000},
                      mother_rule{"variable_takes_contour", ZONE_CONTOUR_VARIABLE, -1, ZONE_CONTOUR, -1, 0},
                      mother_rule{"variable_refuses_half_filled_cloud", ZONE_CONTOUR_VARIABLE, 1.0, ZONE_SEMIS, 0.5, 49000},
                      mother_rule{"empty_variable_takes_half_filled_cloud", ZONE_CONTOUR_VARIABLE, 0.0, ZONE_SEMIS, 0.5, 0},
                      mother_rule{"variable_takes_full_profile", ZONE_CONTOUR_VARIABLE, 1.0, ZONE_PROFIL, 1.0, 0},
                      mother_rule{"profile_refuses_any_daughter", ZONE_PROFIL, -1, ZONE_CONTOUR, -1, 49000},
                      mother_rule{"cloud_refuses_any_daughter", ZONE_SEMIS, -1, ZONE_SEMIS, -1, 49000}),
    [](const ::testing::TestParamInfo<mother_rule>& info) { return info.param.name; });

TEST_F(creep_records, ShoelaceAreasAreSignedByOrientation) {
    zone(1, ZONE_CONTOUR, 2, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    zone(2, ZONE_CONTOUR, 2, {{5, 5}, {5, 6}, {6, 6}, {6, 5}});
    zone(3, ZONE_CONTOUR, 2, {{0, 0}, {4, 4}});
    activate(1);
    activate(2);
    activate(3);
    ASSERT_EQ(prepare_g(), (SC2_STATUT{0, 0}));
    EXPECT_DOUBLE_EQ(eg::EFF_SURFACE_ZONE(1), 1.0);
    EXPECT_DOUBLE_EQ(eg::EFF_SURFACE_ZONE(2), -1.0);
    EXPECT_DOUBLE_EQ(eg::EFF_SURFACE_RANG_ZONE(3), 0.0);
    EXPECT_EQ(eg::EFF_SURFACE_ZONE(99), 0.0);
}

TEST_F(creep_records, ProfileAndCloudMeasuredWithMatterAndTakenOutWithHole) {
    zone(1, ZONE_CONTOUR, 2, square(0, 10));
    zone(2, ZONE_PROFIL, 2, {{0, 0}, {3, 4}, {3, 0}});
    zone(3, ZONE_SEMIS, 2, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
    param(2, 2.0, 0.0);
    param(3, 0.5, 0.2);
    mother(3, 1);
    filling(3, 0.5);
    activate(1);
    activate(2);
    activate(3);
    ASSERT_EQ(prepare_g(), (SC2_STATUT{0, 0}));
    EXPECT_DOUBLE_EQ(eg::EFF_SURFACE_RANG_ZONE(2), 2.0 * (5.0 + 4.0));
    EXPECT_DOUBLE_EQ(eg::EFF_SURFACE_ZONE(3), 2.5);
    EXPECT_DOUBLE_EQ(eg::EFF_SURFACE_ZONE(1), 100.0 - 0.2 * 5 * 0.5);
    EXPECT_DOUBLE_EQ(eg::LOC_PARAM_SURFACE(rec(3)), 0.2);
    EXPECT_DOUBLE_EQ(eg::LOC_PARAM_SURFACE(rec(3), true), 0.5);
}

TEST_F(creep_records, VariableDaughterTakesOutItsDaughtersThenItsFilledRest) {
    for (const double c : {0.0, 1.0, 0.25}) {
        SCOPED_TRACE(c);
        SC2_SUPPRIMER_SECTION(1, st);
        create_section();
        zone(1, ZONE_CONTOUR, 2, square(0, 10));
        zone(2, ZONE_CONTOUR_VARIABLE, 2, square(1, 3));
        zone(3, ZONE_CONTOUR, 2, square(1.5, 2.5));
        mother(2, 1);
        mother(3, 2);
        filling(2, c);
        activate(1);
        ASSERT_EQ(prepare_g(), (SC2_STATUT{0, 0}));
        // g = 1 (granddaughter), daughter polygon 4.
        EXPECT_DOUBLE_EQ(eg::EFF_SURFACE_ZONE(1), 100.0 - (1.0 + c * (4.0 - 1.0)));
    }
}

struct bound_case {
    std::string name;
    double eps_min, eps_max;
    double d1;  // uniform strain plus a slope: points at d1 - 0.001 and d1 + 0.001
    bool plastified;
};

class creep_plastification : public creep_records, public ::testing::WithParamInterface<bound_case> {};

TEST_P(creep_plastification, StrictComparisonWithOffsetBounds) {
    const bound_case& b = GetParam();
    law(5, etat, {0.0}, {{0.0, 1.0}});
    if (b.eps_min != SC2_SANS_BORNE || b.eps_max != SC2_SANS_BORNE) {
        SC2_FIXER_BORNES_LOI(5, etat, b.eps_min == SC2_SANS_BORNE ? std::nullopt : std::optional<double>(b.eps_min),
                             b.eps_max == SC2_SANS_BORNE ? std::nullopt : std::optional<double>(b.eps_max), st);
        ASSERT_EQ(st.code, 0);
    }
    zone(1, ZONE_CONTOUR, 5, {{0, -1}, {1, -1}, {1, 1}, {0, 1}});
    activate(1);
    // Offset m2 = 0.0005 moves both bounds down.
    SC2_FIXER_MODIF_LOIS_ZONE(1, 1, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0005, st);
    ASSERT_EQ(st.code, 0);
    ASSERT_EQ(prepare_g(), (SC2_STATUT{0, 0}));
    // Strains D1 + 0.001 z: from d1 - 0.001 to d1 + 0.001.
    EXPECT_EQ(eg::LOC_EST_PLASTIFIEE(rec(1), {b.d1, 0.001, 0.0}), b.plastified);
}

INSTANTIATE_TEST_SUITE_P(
    table, creep_plastification,
    ::testing::Values(bound_case{"just_above_upper", -0.01, 0.0035, 0.0035 - 0.0005 - 0.001 + 1e-12, true},
                      bound_case{"equal_to_upper", -0.01, 0.0035, 0.0035 - 0.0005 - 0.001, false},
                      bound_case{"equal_to_lower", -0.0035, 0.01, -0.0035 - 0.0005 + 0.001, false},
                      bound_case{"just_below_lower", -0.0035, 0.01, -0.0035 - 0.0005 + 0.001 - 1e-12, true},
                      bound_case{"no_bound_never", SC2_SANS_BORNE, SC2_SANS_BORNE, 100.0, false},
                      bound_case{"upper_alone_ignores_low_strains", SC2_SANS_BORNE, 0.0035, -100.0, false},
                      bound_case{"upper_alone_tests_largest", SC2_SANS_BORNE, 0.0035, 0.0035, true}),
    [](const ::testing::TestParamInfo<bound_case>& info) { return info.param.name; });

}  // namespace
}  // namespace kob::section_test
