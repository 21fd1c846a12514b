#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "sc2_gbd_sect.h"
#include "section_test_support.h"

namespace kob {
namespace {

using section_test::read_trace;
using section_test::trace_entries;

class Tree : public section_test::clean_library {
protected:
    GBD_SECT& section(int number = 1) {
        GBD_SECT* s = nullptr;
        SC2_STATUT found;
        GBD_SECT_LST_CHERCHER(number, &s, found);
        EXPECT_EQ(found.code, 0);
        return *s;
    }
    GBD_ZONE& zone(int number) {
        GBD_ZONE* z = nullptr;
        GBD_SECT_CHERCHER_ZONE(section(), number, &z);
        EXPECT_NE(z, nullptr);
        return *z;
    }
    // Zones of one point each, with the given mothers (SC2_SANS_MERE: root).
    void make_zones(std::vector<std::pair<int, int>> zones_and_mothers) {
        SC2_CREER_SECTION(1, st);
        const std::vector<int> points{1};
        for (const auto& [z, mother] : zones_and_mothers) {
            SC2_CREER_ZONE(1, z, ZONE_SEMIS, 1, points, st);
            ASSERT_EQ(st.code, 0);
            if (mother != SC2_SANS_MERE) GBD_ZONE_FIXER_NUM_MERE(zone(z), mother, st);
            ASSERT_EQ(st.code, 0);
        }
    }
    std::vector<int> active_zones() {
        std::vector<int> active;
        GBD_ZONE* z = GBD_SECT_PREMIERE_ZONE(section());
        for (int i = 0; i < GBD_SECT_NBRE_ZONES(section()); ++i, z = GBD_SECT_ZONE_SUIVANTE(section()))
            if (GBD_ZONE_EST_ACTIVE(*z)) active.push_back(z->NUM_ZONE);
        return active;
    }
};

TEST_F(Tree, PointsInTheLoadAxes) {
    SC2_CREER_SECTION(1, st);
    SC2_CREER_POINT(1, 1, 1.0, 3.0, st);
    SC2_CREER_POINT(1, 2, 2.0, 2.0, st);
    const std::vector<int> points{1, 2};
    SC2_CREER_ZONE(1, 5, ZONE_PROFIL, 1, points, st);
    std::array<std::array<double, 2>, 2> yz{};
    GBD_SECT_YZ_ZONE_COURANT(section(), zone(5), yz, st);
    EXPECT_EQ(yz[0], (std::array<double, 2>{1.0, 3.0}));
    EXPECT_EQ(yz[1], (std::array<double, 2>{2.0, 2.0}));

    GBD_SECT_FIXER_REPERE_SOLLS(section(), 1.0, 2.0, std::numbers::pi / 2, 0.0, 1.0);
    GBD_SECT_YZ_ZONE_COURANT(section(), zone(5), yz, st);
    EXPECT_EQ(yz[0], (std::array<double, 2>{1.0, 0.0}));
    EXPECT_EQ(yz[1], (std::array<double, 2>{0.0, -1.0}));

    SC2_SUPPRIMER_POINT(1, 2, st);
    SC2_ERR_EFFACER();
    GBD_SECT_YZ_ZONE_COURANT(section(), zone(5), yz, st);
    EXPECT_EQ(st, (SC2_STATUT{44010, 2}));
    EXPECT_EQ(yz[0], (std::array<double, 2>{0.0, 0.0}));
    EXPECT_EQ(read_trace(), (trace_entries{{"GBD_POINT_LST_Chercher", 44010},
                                           {"GBD_SECT_Lire_Point", 44010},
                                           {"GBD_SECT_YZ_Zone_Courant", 44010}}));
}

// Strain of a plane at a point: D1 + D2 z - D3 y.
double strain(const std::array<double, 3>& d, double y, double z) { return d[0] + d[1] * z - d[2] * y; }

TEST_F(Tree, OwnPlaneKeepsThePhysicalStrainWhateverTheAxes) {
    make_zones({{1, SC2_SANS_MERE}});
    std::mt19937 random(2024);
    // Section sizes and strains of a wall's stem.
    std::uniform_real_distribution<double> coordinate(-0.5, 0.5);
    std::uniform_real_distribution<double> strain_value(-3.5e-3, 3.5e-3);
    std::uniform_real_distribution<double> angle(-std::numbers::pi, std::numbers::pi);
    double worst = 0.0;
    for (int trial = 0; trial < 1000; ++trial) {
        const double a = angle(random);
        const double y0 = coordinate(random), z0 = coordinate(random);
        SC2_FIXER_REPERE_SOLLICITATION(1, y0, z0, a, st);
        const std::array<double, 3> plane{strain_value(random), strain_value(random), strain_value(random)};
        GBD_SECT_FIXER_DEFORM_ZONE(section(), zone(1), false, DEFORM_IMPOSEE, plane, st);
        ASSERT_EQ(st.code, 0);
        const std::array<double, 3> read = GBD_SECT_DEFORM_ZONE(section(), zone(1));
        for (std::size_t i = 0; i < 3; ++i) worst = std::max(worst, std::abs(read[i] - plane[i]));
        // The same physical point in both axes.
        const double y = coordinate(random), z = coordinate(random);
        const double yl = (y - y0) * std::cos(a) + (z - z0) * std::sin(a);
        const double zl = (z - z0) * std::cos(a) - (y - y0) * std::sin(a);
        const std::array<double, 3> own = GBD_ZONE_DEFORMATION(zone(1));
        worst = std::max(worst, std::abs(strain(own, y, z) - strain(plane, yl, zl)));
    }
    EXPECT_LE(worst, 1.31e-18);  // three units in the last place of the largest strain

    // New load axes: the plane read changes, the strain at a point does not.
    SC2_FIXER_REPERE_SOLLICITATION(1, 0.0, 0.0, 0.0, st);
    GBD_SECT_FIXER_DEFORM_ZONE(section(), zone(1), false, DEFORM_AJOUTEE, {1e-3, 2e-3, -1e-3}, st);
    SC2_FIXER_REPERE_SOLLICITATION(1, 0.5, -0.25, 0.7, st);
    const std::array<double, 3> moved = GBD_SECT_DEFORM_ZONE(section(), zone(1));
    const double yl = (0.3 - 0.5) * std::cos(0.7) + (0.4 + 0.25) * std::sin(0.7);
    const double zl = (0.4 + 0.25) * std::cos(0.7) - (0.3 - 0.5) * std::sin(0.7);
    EXPECT_NEAR(strain(moved, yl, zl), strain({1e-3, 2e-3, -1e-3}, 0.3, 0.4), 1e-18);
}

TEST_F(Tree, AddingAPlaneTwiceStoresItTwice) {
    make_zones({{1, SC2_SANS_MERE}});
    for (int i = 0; i < 2; ++i)
        GBD_SECT_FIXER_DEFORM_ZONE(section(), zone(1), true, DEFORM_AJOUTEE, {1.0, 2.0, 3.0}, st);
    EXPECT_EQ(GBD_ZONE_DEFORMATION(zone(1)), (std::array<double, 3>{2.0, 4.0, 6.0}));
    SC2_ERR_EFFACER();
    GBD_SECT_FIXER_DEFORM_ZONE(section(), zone(1), false, 0, {9.0, 9.0, 9.0}, st);
    EXPECT_EQ(st, (SC2_STATUT{45060, 0}));
    EXPECT_EQ(GBD_ZONE_DEFORMATION(zone(1)), (std::array<double, 3>{2.0, 4.0, 6.0}));
    EXPECT_EQ(read_trace(),
              (trace_entries{{"GBD_ZONE_Fixer_Deformation", 45060}, {"GBD_SECT_Fixer_Deform_Zone", 45060}}));
}

TEST_F(Tree, TotalActivation) {
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> zones;
        int target;
        bool activity;
        SC2_STATUT expected;
        std::vector<int> active_after;
    } cases[] = {
        {"subtree of 10", {{1, SC2_SANS_MERE}, {10, 1}, {20, 1}, {30, 10}}, 10, true, {0, 0}, {10, 30}},
        {"whole tree", {{1, SC2_SANS_MERE}, {10, 1}, {20, 1}, {30, 10}}, 1, true, {0, 0}, {1, 10, 20, 30}},
        {"lone root", {{1, SC2_SANS_MERE}, {2, SC2_SANS_MERE}}, 2, true, {0, 0}, {2}},
        {"one of a loop", {{1, 2}, {2, 1}, {3, SC2_SANS_MERE}}, 1, true, {0, 0}, {1, 2}},
        {"beside a loop", {{1, 2}, {2, 1}, {3, SC2_SANS_MERE}}, 3, true, {47020, 0}, {}},
        {"dangling mother", {{1, SC2_SANS_MERE}, {2, 99}}, 1, true, {47000, 99}, {}},
        {"absent zone", {{1, SC2_SANS_MERE}}, 7, true, {45080, 7}, {}},
        // Its mother number names "no mother", not the zone bearing that number.
        {"sentinel-numbered zone", {{SC2_SANS_MERE, SC2_SANS_MERE}, {1, SC2_SANS_MERE}}, SC2_SANS_MERE, true, {0, 0},
         {SC2_SANS_MERE}},
    };
    for (const auto& c : cases) {
        SC2_RESET_ETAT();
        make_zones(c.zones);
        GBD_SECT_FIXER_ACTIV_TOTALE(section(), c.target, c.activity, st);
        EXPECT_EQ(st, c.expected) << c.what;
        EXPECT_EQ(active_zones(), c.active_after) << c.what;
    }
    // Switching a tree off.
    SC2_RESET_ETAT();
    make_zones({{1, SC2_SANS_MERE}, {10, 1}, {20, 1}, {30, 10}});
    GBD_SECT_FIXER_ACTIV_TOTALE(section(), 1, true, st);
    GBD_SECT_FIXER_ACTIV_TOTALE(section(), 1, false, st);
    EXPECT_EQ(active_zones(), std::vector<int>{});
}

TEST_F(Tree, MotherSearchKeepsTheZoneLoopGoing) {
    make_zones({{1, SC2_SANS_MERE}, {10, 1}, {20, 1}, {30, 99}});
    std::vector<int> visited;
    GBD_ZONE* z = GBD_SECT_PREMIERE_ZONE(section());
    for (int i = 0; i < 3; ++i, z = GBD_SECT_ZONE_SUIVANTE(section())) {
        visited.push_back(z->NUM_ZONE);
        GBD_ZONE* mother = nullptr;
        GBD_SECT_PT_ZONE_MERE(section(), *z, mother, st);
        EXPECT_EQ(st.code, 0);
        EXPECT_EQ(mother ? mother->NUM_ZONE : 0, z->NUM_ZONE == 1 ? 0 : 1);
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 10, 20}));

    const struct {
        int zone;
        bool required;
        bool activate_mother;
        SC2_STATUT expected;
    } cases[] = {
        {1, true, false, {47010, 0}},
        {10, true, false, {47010, 1}},
        {10, true, true, {0, 0}},
        {30, false, false, {47000, 99}},
    };
    for (const auto& c : cases) {
        GBD_ZONE_FIXER_ACTIVATION(zone(1), c.activate_mother);
        GBD_ZONE* mother = nullptr;
        GBD_SECT_PT_ZONE_MERE(section(), zone(c.zone), mother, st, c.required);
        EXPECT_EQ(st, c.expected) << c.zone;
        EXPECT_EQ(mother != nullptr, c.expected.code == 0) << c.zone;
    }
    SC2_ERR_EFFACER();
    GBD_ZONE* mother = nullptr;
    GBD_SECT_PT_ZONE_MERE(section(), zone(30), mother, st);
    EXPECT_EQ(read_trace(), (trace_entries{{"GBD_ZONE_Chercher", 45080},
                                           {"GBD_SECT_Chercher_Zone", 45080},
                                           {"GBD_SECT_Pt_Zone_Mere", 47000}}));
}

}  // namespace
}  // namespace kob
