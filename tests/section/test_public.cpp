#include <array>
#include <cmath>
#include <vector>

#include "sc2_gbd_sect.h"
#include "sc2_par_parametres.h"
#include "section_test_support.h"

namespace kob {
namespace {

using section_test::read_trace;
using section_test::trace_entries;

class Public : public section_test::clean_library {
protected:
    // A rectangle (zone 1, points 1-4) with two steel layers (zones 10 and 20,
    // mother 1), as the design stage builds it.
    void make_wall_section(int number = 1) {
        SC2_CREER_SECTION(number, st);
        const double corners[4][2] = {{-0.5, 0.0}, {0.5, 0.0}, {0.5, 0.3}, {-0.5, 0.3}};
        for (int i = 0; i < 4; ++i) SC2_CREER_POINT(number, i + 1, corners[i][0], corners[i][1], st);
        SC2_CREER_POINT(number, 5, -0.5, 0.05, st);
        SC2_CREER_POINT(number, 6, 0.5, 0.05, st);
        SC2_CREER_POINT(number, 7, -0.5, 0.25, st);
        SC2_CREER_POINT(number, 8, 0.5, 0.25, st);
        SC2_CREER_ZONE(number, 1, ZONE_CONTOUR, 1, std::vector<int>{1, 2, 3, 4}, st);
        SC2_CREER_ZONE(number, 20, ZONE_PROFIL, 2, std::vector<int>{7, 8}, st);
        SC2_CREER_ZONE(number, 10, ZONE_PROFIL, 2, std::vector<int>{5, 6}, st);
        for (const int layer : {10, 20}) {
            SC2_FIXER_NUM_ZONE_MERE(number, layer, 1, st);
            SC2_FIXER_PARAM_ZONE(number, layer, 5e-4, std::nullopt, st);
            SC2_FIXER_DIMENSIONNABLE(number, layer, true, st);
        }
        SC2_ACTIVER_ZONE(number, 1, true, true, st);
        ASSERT_EQ(st, (SC2_STATUT{0, 0}));
    }
    std::array<int, 3> counts(int number) {
        std::array<int, 3> c{};
        SC2_LIRE_SECTION(number, c[0], c[1], c[2], st);
        return c;
    }
};

TEST_F(Public, SectionsAreCreatedOnceAndCopiedWhole) {
    make_wall_section(1);
    SC2_CREER_ETAT(1, 4, std::nullopt, st);
    SC2_CREER_SECTION(1, st);
    EXPECT_EQ(st, (SC2_STATUT{47030, 1}));
    EXPECT_EQ(read_trace(), (trace_entries{{"GBD_SECT_LST_Ajouter", 47030}, {"SC2_Creer_Section", 47030}}));
    EXPECT_EQ(counts(1), (std::array<int, 3>{3, 8, 1}));

    for (const int taken : {1}) {
        SC2_COPIER_SECTION(1, taken, st);
        EXPECT_EQ(st, (SC2_STATUT{47030, taken}));
    }
    SC2_COPIER_SECTION(1, 2, st);
    EXPECT_EQ(st, (SC2_STATUT{0, 0}));
    EXPECT_EQ(counts(2), counts(1));
    // The copy shares nothing with its source.
    SC2_SUPPRIMER_POINT(2, 8, st);
    SC2_SUPPRIMER_ZONE(2, 20, st);
    SC2_FIXER_C_REMPLISSAGE(2, 10, 0.25, st);
    EXPECT_EQ(counts(1), (std::array<int, 3>{3, 8, 1}));
    double c = 0.0;
    SC2_LIRE_C_REMPLISSAGE(1, 10, c, st);
    EXPECT_EQ(c, 1.0);

    SC2_SUPPRIMER_SECTION(1, st);
    EXPECT_EQ(counts(1), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(st, (SC2_STATUT{47040, 1}));
    SC2_CREER_SECTION(1, st);
    EXPECT_EQ(counts(1), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(st, (SC2_STATUT{0, 0}));
    SC2_COPIER_SECTION(9, 3, st);
    EXPECT_EQ(st, (SC2_STATUT{47040, 9}));
}

TEST_F(Public, ReplacingParameterOverwritesSectionsPointsAndZones) {
    make_wall_section(1);
    set_par_remplacer_for_tests(true);
    SC2_CREER_POINT(1, 1, 7.0, 8.0, st);
    double y = 0, z = 0;
    SC2_LIRE_POINT(1, 1, y, z, st);
    EXPECT_EQ(y, 7.0);
    SC2_CREER_ZONE(1, 10, ZONE_SEMIS, 5, std::vector<int>{1}, st);
    int material = 0;
    SC2_LIRE_NUM_MATERIAU(1, 10, material, st);
    EXPECT_EQ(material, 5);
    SC2_CREER_SECTION(1, st);
    EXPECT_EQ(st.code, 0);
    EXPECT_EQ(counts(1), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(Public, ZoneListsAreReadInNumberOrder) {
    make_wall_section(1);
    std::vector<int> four(4, -1);
    SC2_LIRE_LISTE_ZONES(1, four, st);
    EXPECT_EQ(st, (SC2_STATUT{47050, 3}));
    EXPECT_EQ(four, (std::vector<int>{0, 0, 0, 0}));
    std::vector<int> three(3);
    SC2_LIRE_LISTE_ZONES(1, three, st);
    EXPECT_EQ(three, (std::vector<int>{1, 10, 20}));
    SC2_CREER_SECTION(5, st);
    SC2_LIRE_LISTE_ZONES(5, std::span<int>{}, st);
    EXPECT_EQ(st, (SC2_STATUT{0, 0}));
    int n = -1;
    SC2_LIRE_NBRE_ZONES(6, n, st);
    EXPECT_EQ(st, (SC2_STATUT{47040, 6}));
    EXPECT_EQ(n, 0);
}

TEST_F(Public, PointsAndLoadAxes) {
    SC2_CREER_SECTION(1, st);
    SC2_CREER_POINT(1, 3, 1.5, -2.0, st);
    SC2_CREER_POINT(1, 3, 9.0, 9.0, st);
    EXPECT_EQ(st, (SC2_STATUT{44000, 3}));
    double y = -1, z = -1;
    SC2_LIRE_POINT(1, 3, y, z, st);
    EXPECT_EQ(y, 1.5);
    EXPECT_EQ(z, -2.0);
    SC2_LIRE_POINT(1, 4, y, z, st);
    EXPECT_EQ(st, (SC2_STATUT{44010, 4}));
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(z, 0.0);

    SC2_MODIFIER_POINT(1, 3, 4.0, 5.0, st);
    SC2_LIRE_POINT(1, 3, y, z, st);
    EXPECT_EQ(y, 4.0);
    SC2_MODIFIER_POINT(1, 4, 4.0, 5.0, st);
    EXPECT_EQ(st, (SC2_STATUT{44010, 4}));
    const trace_entries trace = read_trace();
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[trace.size() - 2].first, "SC2_Supprimer_Point");
    EXPECT_EQ(trace.back().first, "SC2_Modifier_Point");

    SC2_FIXER_REPERE_SOLLICITATION(1, 0.25, -1.0, 0.3, st);
    double y0, z0, a;
    SC2_LIRE_REPERE_SOLLICITATION(1, y0, z0, a, st);
    EXPECT_EQ(st, (SC2_STATUT{0, 0}));
    EXPECT_EQ(SC2_ERR_NBRE_MESSAGES(), 0);  // a successful call leaves the trace empty
    EXPECT_EQ((std::array<double, 3>{y0, z0, a}), (std::array<double, 3>{0.25, -1.0, 0.3}));
    SC2_LIRE_POINT(1, 3, y, z, st);
    EXPECT_EQ(y, 4.0);  // the points stay in the section's own axes
    SC2_LIRE_REPERE_SOLLICITATION(2, y0, z0, a, st);
    EXPECT_EQ(st, (SC2_STATUT{47040, 2}));
    EXPECT_EQ((std::array<double, 3>{y0, z0, a}), (std::array<double, 3>{0.0, 0.0, 0.0}));
}

TEST_F(Public, StatesSaveAndRestoreTheZoneStates) {
    make_wall_section(1);
    SC2_FIXER_REPERE_SOLLICITATION(1, 0.1, 0.2, 0.5, st);
    const std::vector<double> plane{1e-3, 2e-3, 3e-3};
    SC2_CREER_ETAT(1, 5, plane, st);
    ASSERT_EQ(st, (SC2_STATUT{0, 0}));

    // Change what a state holds, and what it does not.
    SC2_FIXER_REPERE_SOLLICITATION(1, 0.0, 0.0, 0.0, st);
    SC2_ACTIVER_ZONE(1, 10, false, false, st);
    SC2_FIXER_DEFORM_ZONE(1, 20, false, DEFORM_IMPOSEE, std::vector<double>{1.0, 0.0, 0.0}, st);
    SC2_FIXER_C_REMPLISSAGE(1, 10, 0.4, st);
    SC2_CREER_ZONE(1, 30, ZONE_SEMIS, 2, std::vector<int>{5}, st);
    SC2_ACTIVER_ZONE(1, 30, true, false, st);

    for (int restore = 0; restore < 2; ++restore) {
        std::vector<double> back(3, -1.0);
        SC2_RAPPELLER_ETAT(1, 5, back, st);
        EXPECT_EQ(st, (SC2_STATUT{0, 0}));
        EXPECT_EQ(back, plane);
        double y0, z0, a;
        SC2_LIRE_REPERE_SOLLICITATION(1, y0, z0, a, st);
        EXPECT_EQ((std::array<double, 3>{y0, z0, a}), (std::array<double, 3>{0.1, 0.2, 0.5}));
        bool active = false;
        SC2_ACTIVITE_ZONE(1, 10, active, st);
        EXPECT_TRUE(active);
        int type = 0;
        std::vector<double> own(3, -1.0);
        SC2_LIRE_DEFORM_ZONE(1, 20, type, own, st);
        EXPECT_EQ(type, DEFORM_AJOUTEE);
        EXPECT_EQ(own, (std::vector<double>{0.0, 0.0, 0.0}));
        double c = 0.0;
        SC2_LIRE_C_REMPLISSAGE(1, 10, c, st);
        EXPECT_EQ(c, 0.4);  // not part of a state
        SC2_ACTIVITE_ZONE(1, 30, active, st);
        EXPECT_FALSE(active);  // created after the saving
    }
}

TEST_F(Public, StateNumbersAndSizes) {
    make_wall_section(1);
    SC2_CREER_ETAT(1, 5, std::nullopt, st);
    SC2_ACTIVER_ZONE(1, 1, false, true, st);
    SC2_CREER_ETAT(1, 5, std::nullopt, st);
    EXPECT_EQ(st, (SC2_STATUT{46000, 5}));
    EXPECT_EQ(read_trace(), (trace_entries{{"GBD_SECT_ETAT_LST_Ajouter", 46000},
                                           {"GBD_SECT_Creer_Etat", 46000},
                                           {"SC2_Creer_Etat", 46000}}));
    bool active = false;
    SC2_RAPPELLER_ETAT(1, 5, std::nullopt, st);
    SC2_ACTIVITE_ZONE(1, 1, active, st);
    EXPECT_TRUE(active);  // the first snapshot stayed

    // The design's number is always replaced.
    SC2_CREER_ETAT(1, SC2_ETAT_DIM, std::nullopt, st);
    SC2_ACTIVER_ZONE(1, 1, false, true, st);
    SC2_CREER_ETAT(1, SC2_ETAT_DIM, std::nullopt, st);
    EXPECT_EQ(st, (SC2_STATUT{0, 0}));
    SC2_ACTIVER_ZONE(1, 1, true, true, st);
    SC2_RAPPELLER_ETAT(1, SC2_ETAT_DIM, std::nullopt, st);
    SC2_ACTIVITE_ZONE(1, 1, active, st);
    EXPECT_FALSE(active);

    SC2_CREER_ETAT(1, 6, std::vector<double>(4, 0.0), st);
    EXPECT_EQ(st, (SC2_STATUT{42010, 4}));
    std::vector<double> plane{7.0, 7.0, 7.0};
    SC2_RAPPELLER_ETAT(1, 99, plane, st);
    EXPECT_EQ(st, (SC2_STATUT{46010, 99}));
    EXPECT_EQ(plane, (std::vector<double>{0.0, 0.0, 0.0}));
    std::vector<double> two{7.0, 7.0};
    SC2_RAPPELLER_ETAT(1, 5, two, st);
    EXPECT_EQ(st, (SC2_STATUT{42010, 2}));
    EXPECT_EQ(two, (std::vector<double>{0.0, 0.0}));
    SC2_CREER_ETAT(1, 6, std::nullopt, st);
    SC2_RAPPELLER_ETAT(1, 6, plane, st);
    EXPECT_EQ(plane, (std::vector<double>{0.0, 0.0, 0.0}));

    SC2_SUPPRIMER_ETAT(1, 99, st);
    EXPECT_EQ(st, (SC2_STATUT{46010, 99}));
    EXPECT_EQ(read_trace(), (trace_entries{{"GBD_SECT_ETAT_LST_Chercher", 46010},
                                           {"GBD_SECT_ETAT_LST_Supprimer", 46010},
                                           {"GBD_SECT_Supprimer_Etat", 46010},
                                           {"SC2_Supprimer_Etat", 46010}}));
    SC2_SUPPRIMER_ETAT(1, 5, st);
    SC2_CREER_ETAT(1, 5, std::nullopt, st);
    EXPECT_EQ(st, (SC2_STATUT{0, 0}));
}

TEST_F(Public, RemovedZoneLeavesEveryState) {
    make_wall_section(1);
    SC2_CREER_ETAT(1, 1, std::nullopt, st);
    SC2_CREER_ETAT(1, 2, std::nullopt, st);
    GBD_SECT* s = nullptr;
    GBD_SECT_LST_CHERCHER(1, &s, st);
    SC2_SUPPRIMER_ZONE(1, 10, st);
    EXPECT_EQ(st, (SC2_STATUT{0, 0}));
    for (const int state : {1, 2}) {
        GBD_SECT_ETAT* saved = nullptr;
        GBD_SECT_ETAT_LST_CHERCHER(s->ETATS, state, &saved, st);
        std::vector<int> zones;
        const GBD_ZONE_ETAT* z = saved->ZONES_ETATS.go_first();
        for (int i = 0; i < saved->ZONES_ETATS.length(); ++i, z = saved->ZONES_ETATS.go_next())
            zones.push_back(z->NUMERO);
        EXPECT_EQ(zones, (std::vector<int>{1, 20}));
    }
    int mother = 0;
    SC2_LIRE_NUM_ZONE_MERE(1, 20, mother, st);
    SC2_SUPPRIMER_ZONE(1, 1, st);
    SC2_LIRE_NUM_ZONE_MERE(1, 20, mother, st);
    EXPECT_EQ(mother, 1);  // daughters keep the removed number
    SC2_RAPPELLER_ETAT(1, 1, std::nullopt, st);
    EXPECT_EQ(st, (SC2_STATUT{0, 0}));
    SC2_SUPPRIMER_ZONE(1, 10, st);
    EXPECT_EQ(st, (SC2_STATUT{45080, 10}));
    EXPECT_EQ(read_trace(), (trace_entries{{"GBD_ZONE_Chercher", 45080},
                                           {"GBD_ZONE_Supprimer", 45080},
                                           {"GBD_SECT_Supprimer_Zone", 45080},
                                           {"SC2_Supprimer_Zone", 45080}}));
}

TEST_F(Public, NewZoneReadsItsDefaults) {
    make_wall_section(1);
    SC2_CREER_ZONE(1, 40, ZONE_CONTOUR_VARIABLE, 3, std::vector<int>{1, 2, 99}, st);
    EXPECT_EQ(st, (SC2_STATUT{0, 0}));  // point 99 is not looked up
    int mother = 0, type = 0, n = 0;
    double c = 0, k, d, e1, e2, m1, m2;
    bool active = true;
    std::vector<double> own(3, 5.0);
    SC2_LIRE_NUM_ZONE_MERE(1, 40, mother, st);
    SC2_LIRE_C_REMPLISSAGE(1, 40, c, st);
    SC2_ACTIVITE_ZONE(1, 40, active, st);
    SC2_LIRE_DEFORM_ZONE(1, 40, type, own, st);
    SC2_LIRE_MODIF_LOIS_ZONE(1, 40, k, d, e1, e2, m1, m2, st);
    SC2_LIRE_NBRE_PTS_ZONE(1, 40, n, st);
    EXPECT_EQ(mother, SC2_SANS_MERE);
    EXPECT_EQ(c, 1.0);
    EXPECT_FALSE(active);
    EXPECT_EQ(type, DEFORM_AJOUTEE);
    EXPECT_EQ(own, (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_EQ((std::array<double, 6>{k, d, e1, e2, m1, m2}), (std::array<double, 6>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(n, 3);
    std::vector<int> points(3);
    SC2_LIRE_LISTE_PTS_ZONE(1, 40, points, st);
    EXPECT_EQ(points, (std::vector<int>{1, 2, 99}));
}

TEST_F(Public, ZoneCreationErrors) {
    make_wall_section(1);
    const struct {
        int zone, type;
        std::vector<int> points;
        SC2_STATUT expected;
    } cases[] = {
        {40, 1005, {1}, {45000, 1005}},
        {40, ZONE_PROFIL, {}, {45010, 0}},
        {10, ZONE_PROFIL, {1}, {45070, 10}},
    };
    for (const auto& c : cases) {
        SC2_CREER_ZONE(1, c.zone, c.type, 1, c.points, st);
        EXPECT_EQ(st, c.expected) << c.type;
        EXPECT_EQ(read_trace().back().first, "SC2_Creer_Zone");
    }
    SC2_CREER_ZONE(2, 1, ZONE_PROFIL, 1, std::vector<int>{1}, st);
    EXPECT_EQ(st, (SC2_STATUT{47040, 2}));
}

TEST_F(Public, ZoneReadersOnFailureGiveTheirFixedValues) {
    make_wall_section(1);
    int type = 0, material = 0, n = -1, mother = 0, deform_type = 0;
    double c = -1, cf = -1, pm = -1, pe = -1, v1 = -1, v2 = -1, k, d, e1, e2, m1, m2;
    bool flag = true, dim = true, creep = true;
    std::vector<double> own(3, 9.0);
    std::vector<int> points(2, 9);
    SC2_LIRE_TYPE_ZONE(1, 15, type, st);
    EXPECT_EQ(st, (SC2_STATUT{45080, 15}));
    EXPECT_EQ(read_trace(), (trace_entries{{"GBD_ZONE_Chercher", 45080},
                                           {"GBD_SECT_Chercher_Zone", 45080},
                                           {"LOC_Chercher_Zone", 45080},
                                           {"SC2_Lire_Type_Zone", 45080}}));
    SC2_LIRE_NUM_MATERIAU(1, 15, material, st);
    SC2_LIRE_NBRE_PTS_ZONE(1, 15, n, st);
    SC2_LIRE_NUM_ZONE_MERE(1, 15, mother, st);
    SC2_LIRE_C_REMPLISSAGE(1, 15, c, st);
    SC2_ACTIVITE_ZONE(1, 15, flag, st);
    SC2_LIRE_DEFORM_ZONE(2, 15, deform_type, own, st);
    EXPECT_EQ(st, (SC2_STATUT{47040, 2}));
    SC2_LIRE_MODIF_LOIS_ZONE(1, 15, k, d, e1, e2, m1, m2, st);
    SC2_LIRE_INCLINAISONS_ZONE(1, 15, v1, v2, st);
    SC2_LIRE_DIMENSIONNABLE(1, 15, dim, st);
    SC2_LIRE_FLUANTE(1, 15, creep, st);
    SC2_LIRE_C_FLUAGE(1, 15, cf, st);
    SC2_LIRE_PARAM_ZONE(1, 15, &pm, &pe, st);
    SC2_LIRE_LISTE_PTS_ZONE(1, 15, points, st);
    EXPECT_EQ(type, ZONE_SEMIS);
    EXPECT_EQ(material, SC2_SANS_MATERIAU);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(mother, SC2_SANS_MERE);
    EXPECT_EQ(c, 0.0);
    EXPECT_FALSE(flag);
    EXPECT_EQ(deform_type, DEFORM_AJOUTEE);
    EXPECT_EQ(own, (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_EQ((std::array<double, 6>{k, d, e1, e2, m1, m2}), (std::array<double, 6>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ((std::array<double, 5>{v1, v2, cf, pm, pe}), (std::array<double, 5>{}));
    EXPECT_FALSE(dim);
    EXPECT_FALSE(creep);
    EXPECT_EQ(points, (std::vector<int>{0, 0}));

    // Array sizes, tested after the searches.
    std::vector<int> three(3, 9);
    SC2_LIRE_LISTE_PTS_ZONE(1, 10, three, st);
    EXPECT_EQ(st, (SC2_STATUT{45010, 2}));
    EXPECT_EQ(three, (std::vector<int>{0, 0, 0}));
    std::vector<double> two(2, 9.0);
    SC2_LIRE_DEFORM_ZONE(1, 10, deform_type, two, st);
    EXPECT_EQ(st, (SC2_STATUT{42010, 2}));
    SC2_FIXER_DEFORM_ZONE(1, 10, false, DEFORM_AJOUTEE, std::vector<double>{1, 2}, st);
    EXPECT_EQ(st, (SC2_STATUT{42010, 2}));
}

TEST_F(Public, ZoneSetters) {
    make_wall_section(1);
    SC2_CREER_ZONE(1, 30, ZONE_SEMIS, 2, std::vector<int>{1, 2, 3}, st);
    const struct {
        const char* what;
        void (*call)(SC2_STATUT&);
        SC2_STATUT expected;
    } cases[] = {
        {"own mother", [](SC2_STATUT& s) { SC2_FIXER_NUM_ZONE_MERE(1, 10, 10, s); }, {45020, 10}},
        {"absent mother", [](SC2_STATUT& s) { SC2_FIXER_NUM_ZONE_MERE(1, 30, 99, s); }, {0, 0}},
        {"matter of a contour", [](SC2_STATUT& s) { SC2_FIXER_PARAM_ZONE(1, 1, 1.0, std::nullopt, s); }, {45000, 1001}},
        {"negative matter", [](SC2_STATUT& s) { SC2_FIXER_PARAM_ZONE(1, 10, -1.0, std::nullopt, s); }, {45030, 0}},
        {"negative encumbrance", [](SC2_STATUT& s) { SC2_FIXER_PARAM_ZONE(1, 10, 1.0, -1.0, s); }, {45040, 0}},
        {"filling of a contour", [](SC2_STATUT& s) { SC2_FIXER_C_REMPLISSAGE(1, 1, 0.5, s); }, {45000, 1001}},
        {"negative filling", [](SC2_STATUT& s) { SC2_FIXER_C_REMPLISSAGE(1, 20, -0.5, s); }, {45050, 0}},
        {"zero filling", [](SC2_STATUT& s) { SC2_FIXER_C_REMPLISSAGE(1, 20, 0.0, s); }, {0, 0}},
        {"NaN filling passes", [](SC2_STATUT& s) { SC2_FIXER_C_REMPLISSAGE(1, 30, std::nan(""), s); }, {0, 0}},
        {"dimensionable contour", [](SC2_STATUT& s) { SC2_FIXER_DIMENSIONNABLE(1, 1, true, s); }, {45000, 1001}},
        {"contour not dimensionable", [](SC2_STATUT& s) { SC2_FIXER_DIMENSIONNABLE(1, 1, false, s); }, {0, 0}},
        {"critical points", [](SC2_STATUT& s) { SC2_FIXER_CRITIQUES(1, 30, std::vector<int>{2, 7}, false, s); },
         {44010, 7}},
        {"strain type", [](SC2_STATUT& s) {
             SC2_FIXER_DEFORM_ZONE(1, 10, false, 0, std::vector<double>{1, 2, 3}, s);
         }, {45060, 0}},
        {"negative creep", [](SC2_STATUT& s) { SC2_FIXER_C_FLUAGE(1, 1, -1.0, s); }, {45090, 0}},
        {"creep of any type", [](SC2_STATUT& s) { SC2_FIXER_C_FLUAGE(1, 1, 2.0, s); }, {0, 0}},
        {"missing zone", [](SC2_STATUT& s) { SC2_FIXER_FLUANTE(1, 15, true, s); }, {45080, 15}},
    };
    for (const auto& c : cases) {
        c.call(st);
        EXPECT_EQ(st, c.expected) << c.what;
    }
    // Partial effects, and what was refused stays as it was.
    double pm = 0, pe = 0;
    SC2_LIRE_PARAM_ZONE(1, 10, &pm, &pe, st);
    EXPECT_EQ(pm, 1.0);
    EXPECT_EQ(pe, 5e-4);
    GBD_SECT* s = nullptr;
    GBD_SECT_LST_CHERCHER(1, &s, st);
    GBD_ZONE* z = nullptr;
    GBD_SECT_CHERCHER_ZONE(*s, 30, &z);
    EXPECT_EQ(GBD_ZONE_PT_CRITIQUES(*z), (std::vector<bool>{true, false, true}));
    int mother = 0;
    SC2_LIRE_NUM_ZONE_MERE(1, 10, mother, st);
    EXPECT_EQ(mother, 1);
    SC2_FIXER_PARAM_ZONE(1, 20, 5e-4, std::nullopt, st);
    SC2_LIRE_PARAM_ZONE(1, 20, &pm, &pe, st);
    EXPECT_EQ(pe, 5e-4);  // the encumbrance follows the matter
    // The dangling mother set above now stops a total activation.
    SC2_ACTIVER_ZONE(1, 1, true, true, st);
    EXPECT_EQ(st, (SC2_STATUT{47000, 99}));
}

TEST_F(Public, ActivationLawChangeInclinationsAndCreepFlag) {
    make_wall_section(1);
    SC2_ACTIVER_ZONE(1, 1, false, true, st);
    SC2_ACTIVER_ZONE(1, 10, true, false, st);
    bool a1 = true, a10 = false, a20 = true;
    SC2_ACTIVITE_ZONE(1, 1, a1, st);
    SC2_ACTIVITE_ZONE(1, 10, a10, st);
    SC2_ACTIVITE_ZONE(1, 20, a20, st);
    EXPECT_EQ((std::array<bool, 3>{a1, a10, a20}), (std::array<bool, 3>{false, true, false}));

    SC2_FIXER_MODIF_LOIS_ZONE(1, 10, 1, 0, 0, 0, 0, 0.001, st);
    GBD_SECT* s = nullptr;
    GBD_SECT_LST_CHERCHER(1, &s, st);
    GBD_ZONE* z = nullptr;
    GBD_SECT_CHERCHER_ZONE(*s, 10, &z);
    EXPECT_FALSE(GBD_ZONE_LOI_EST_MODIFIEE(*z));
    double k, d, e1, e2, m1, m2;
    SC2_LIRE_MODIF_LOIS_ZONE(1, 10, k, d, e1, e2, m1, m2, st);
    EXPECT_EQ(m2, 0.001);

    SC2_FIXER_INCLINAISONS_ZONE(1, 10, 0.1, -0.2, st);
    double v1, v2;
    SC2_LIRE_INCLINAISONS_ZONE(1, 10, v1, v2, st);
    EXPECT_EQ((std::array<double, 2>{v1, v2}), (std::array<double, 2>{0.1, -0.2}));

    bool creep = false;
    SC2_FIXER_FLUANTE(1, 10, true, st);
    SC2_LIRE_FLUANTE(1, 10, creep, st);
    EXPECT_TRUE(creep);
    SC2_FIXER_FLUANTE(1, 10, false, st);
    SC2_LIRE_FLUANTE(1, 10, creep, st);
    EXPECT_FALSE(creep);
}

}  // namespace
}  // namespace kob
