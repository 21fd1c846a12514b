#include <array>
#include <cmath>
#include <vector>

#include "sc2_gbd_loi.h"
#include "sc2_gbd_point.h"
#include "sc2_gbd_sect.h"
#include "sc2_gbd_zone.h"
#include "sc2_par_parametres.h"
#include "section_test_support.h"

namespace kob {
namespace {

using section_test::read_trace;
using section_test::trace_entries;
using Records = section_test::clean_library;

std::vector<int> point_numbers(GBD_POINT_LISTE& list) {
    std::vector<int> numbers;
    const GBD_POINT* p = list.go_first();
    for (int i = 0; i < list.length(); ++i, p = list.go_next()) numbers.push_back(p->NUMERO);
    return numbers;
}

TEST_F(Records, PointListKeepsNumberOrderAndRefusesDuplicates) {
    GBD_POINT_LISTE points;
    for (const int n : {5, 1, 3}) {
        GBD_POINT_LST_AJOUTER(points, GBD_POINT_NOUVEAU(n, {n * 1.0, 0.0}), st);
        ASSERT_EQ(st.code, 0);
    }
    EXPECT_EQ(point_numbers(points), (std::vector<int>{1, 3, 5}));

    GBD_POINT_LST_AJOUTER(points, GBD_POINT_NOUVEAU(3, {9.0, 9.0}), st);
    EXPECT_EQ(st, (SC2_STATUT{44000, 3}));
    GBD_POINT* held = nullptr;
    GBD_POINT_LST_CHERCHER(points, 3, &held, st);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->YZ, (std::array<double, 2>{3.0, 0.0}));

    set_par_remplacer_for_tests(true);
    GBD_POINT_LST_AJOUTER(points, GBD_POINT_NOUVEAU(3, {9.0, 9.0}), st);
    EXPECT_EQ(st.code, 0);
    GBD_POINT_LST_CHERCHER(points, 3, &held, st);
    EXPECT_EQ(held->YZ, (std::array<double, 2>{9.0, 9.0}));
    EXPECT_EQ(points.length(), 3);
    PAR_RENITIALISER();

    // The extreme numbers are ordinary keys.
    GBD_POINT_LST_AJOUTER(points, GBD_POINT_NOUVEAU(2147483647, {}), st);
    GBD_POINT_LST_AJOUTER(points, GBD_POINT_NOUVEAU(SC2_INDEFINI, {}), st);
    EXPECT_EQ(point_numbers(points), (std::vector<int>{SC2_INDEFINI, 1, 3, 5, 2147483647}));
    points.clear();
}

TEST_F(Records, PointRemovalAndSearchOfAbsentPoints) {
    GBD_POINT_LISTE points;
    GBD_POINT* held = reinterpret_cast<GBD_POINT*>(&points);
    GBD_POINT_LST_CHERCHER(points, 4, &held, st);
    EXPECT_EQ(st, (SC2_STATUT{44010, 4}));
    EXPECT_EQ(held, nullptr);
    GBD_POINT_LST_AJOUTER(points, GBD_POINT_NOUVEAU(4, {}), st);
    SC2_ERR_EFFACER();
    GBD_POINT_LST_SUPPRIMER(points, 4, st);
    EXPECT_EQ(st.code, 0);
    EXPECT_EQ(points.length(), 0);
    GBD_POINT_LST_SUPPRIMER(points, 4, st);
    EXPECT_EQ(st, (SC2_STATUT{44010, 4}));
    EXPECT_EQ(read_trace(), (trace_entries{{"GBD_POINT_LST_Chercher", 44010}, {"GBD_POINT_LST_Supprimer", 44010}}));
}

TEST_F(Records, NewZoneHasTheDefaultsOfItsRecord) {
    GBD_ZONE zone;
    const std::vector<int> points{1, 2, 3, 4};
    GBD_ZONE_CREER(7, ZONE_CONTOUR_VARIABLE, 10, points, zone, st);
    ASSERT_EQ(st.code, 0);
    EXPECT_EQ(GBD_ZONE_NUM_MERE(zone), SC2_SANS_MERE);
    EXPECT_EQ(GBD_ZONE_C_REMPLISSAGE(zone), 1.0);
    EXPECT_EQ(GBD_ZONE_NBRE_CRITIQUES(zone), 4);
    EXPECT_EQ(zone.ETAT.NUMERO, 7);
    EXPECT_EQ(GBD_ZONE_TYPE_DEFORM(zone), DEFORM_AJOUTEE);
    EXPECT_EQ(zone.ETAT.MODIF_LOI, (std::array<double, 4>{1.0, 0.0, 0.0, 0.0}));
    EXPECT_FALSE(GBD_ZONE_LOI_EST_MODIFIEE(zone));
    EXPECT_FALSE(GBD_ZONE_EST_ACTIVE(zone));

    const struct {
        int type;
        std::vector<int> points;
        SC2_STATUT expected;
    } refused[] = {
        {ZONE_SANS_TYPE, {1}, {45000, 1000}},
        {1005, {1}, {45000, 1005}},
        {ZONE_PROFIL, {}, {45010, 0}},
        {999, {}, {45000, 999}},  // the type is tested first
    };
    for (const auto& c : refused) {
        GBD_ZONE_CREER(8, c.type, 1, c.points, zone, st);
        EXPECT_EQ(st, c.expected) << c.type;
    }
}

TEST_F(Records, CriticalFlagsFollowEveryOccurrenceOfAPoint) {
    GBD_ZONE zone;
    const std::vector<int> points{1, 2, 2, 3};
    GBD_ZONE_CREER(1, ZONE_SEMIS, 1, points, zone, st);
    const std::vector<int> two{2};
    GBD_ZONE_FIXER_CRITIQUES(zone, two, false, st);
    EXPECT_EQ(st.code, 0);
    EXPECT_EQ(GBD_ZONE_NBRE_CRITIQUES(zone), 2);
    EXPECT_EQ(GBD_ZONE_PT_CRITIQUES(zone), (std::vector<bool>{true, false, false, true}));

    GBD_ZONE_FIXER_CRITIQUES(zone, two, true, st);
    const std::vector<int> with_unknown{1, 99, 3};
    GBD_ZONE_FIXER_CRITIQUES(zone, with_unknown, false, st);
    EXPECT_EQ(st, (SC2_STATUT{44010, 99}));
    EXPECT_EQ(GBD_ZONE_PT_CRITIQUES(zone), (std::vector<bool>{false, true, true, true}));
}

TEST_F(Records, LawChangeFlagComparesExactly) {
    GBD_ZONE zone;
    GBD_ZONE_FIXER_MODIF_LOI(zone, 1.0, 0.0, 0.0, 0.0);
    EXPECT_FALSE(GBD_ZONE_LOI_EST_MODIFIEE(zone));
    GBD_ZONE_FIXER_MODIF_LOI(zone, 1.0, 0.0, 0.0, 1e-300);
    EXPECT_TRUE(GBD_ZONE_LOI_EST_MODIFIEE(zone));
    GBD_ZONE_FIXER_MODIF_LOI(zone, std::nan(""), 0.0, 0.0, 0.0);
    EXPECT_TRUE(GBD_ZONE_LOI_EST_MODIFIEE(zone));
}

TEST_F(Records, ZoneCopyOwnsItsArrays) {
    GBD_ZONE source;
    const std::vector<int> points{1, 2, 3};
    GBD_ZONE_CREER(3, ZONE_PROFIL, 2, points, source, st);
    GBD_ZONE_FIXER_FLUANTE(source, true, st);
    GBD_ZONE_FIXER_C_FLUAGE(source, 2.5, &st);
    GBD_ZONE copy;
    int code = -1;
    GBD_ZONE_COPIER(copy, source, code);
    EXPECT_EQ(code, 0);
    const std::vector<int> one{1};
    GBD_ZONE_FIXER_CRITIQUES(copy, one, false, st);
    GBD_ZONE_PT_LISTE_POINTS(copy)[2] = 30;
    EXPECT_EQ(GBD_ZONE_NBRE_CRITIQUES(source), 3);
    EXPECT_EQ(GBD_ZONE_PT_LISTE_POINTS(source)[2], 3);
    EXPECT_TRUE(GBD_ZONE_EST_FLUANTE(copy));
    EXPECT_EQ(GBD_ZONE_C_FLUAGE(copy), 2.5);
}

TEST_F(Records, ZoneListOrderSearchAndRecycledLinks) {
    GBD_ZONE_LISTE zones;
    const std::vector<int> points{1};
    GBD_ZONE zone;
    for (const int n : {20, 10, 30}) {
        GBD_ZONE_CREER(n, ZONE_SEMIS, 1, points, zone, st);
        GBD_ZONE_AJOUTER(zones, zone, st);
        ASSERT_EQ(st.code, 0);
    }
    for (const int n : {30, 10, 20}) {
        GBD_ZONE* found = nullptr;
        GBD_ZONE_CHERCHER(zones, n, &found, &st);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->NUM_ZONE, n);
    }
    std::vector<int> order;
    const GBD_ZONE* z = zones.go_first();
    for (int i = 0; i < zones.length(); ++i, z = zones.go_next()) order.push_back(z->NUM_ZONE);
    EXPECT_EQ(order, (std::vector<int>{10, 20, 30}));

    GBD_ZONE_CREER(20, ZONE_SEMIS, 99, points, zone, st);
    GBD_ZONE_AJOUTER(zones, zone, st);
    EXPECT_EQ(st, (SC2_STATUT{45070, 20}));
    GBD_ZONE* twenty = nullptr;
    GBD_ZONE_CHERCHER(zones, 20, &twenty);
    EXPECT_EQ(twenty->NUM_MATERIAU, 1);

    SC2_ERR_EFFACER();
    GBD_ZONE* none = twenty;
    GBD_ZONE_CHERCHER(zones, 15, &none);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(SC2_ERR_NBRE_MESSAGES(), 0);
    GBD_ZONE_CHERCHER(zones, 15, &none, &st);
    EXPECT_EQ(st, (SC2_STATUT{45080, 15}));

    // A removed creeping zone's link serves the next zone blank.
    GBD_ZONE_FIXER_FLUANTE(*twenty, true, st);
    GBD_ZONE_FIXER_C_FLUAGE(*twenty, 3.0, &st);
    GBD_ZONE_SUPPRIMER(zones, 20, st);
    const int pooled = GBD_ZONE_LISTE::pool_size();
    GBD_ZONE_CREER(25, ZONE_SEMIS, 1, points, zone, st);
    GBD_ZONE_AJOUTER(zones, zone, st);
    EXPECT_EQ(GBD_ZONE_LISTE::pool_size(), pooled - 1);
    GBD_ZONE* reused = nullptr;
    GBD_ZONE_CHERCHER(zones, 25, &reused);
    EXPECT_FALSE(GBD_ZONE_EST_FLUANTE(*reused));
    EXPECT_EQ(GBD_ZONE_C_FLUAGE(*reused), 0.0);
    zones.clear();
}

TEST_F(Records, LawCreationChecksInOrder) {
    const struct {
        std::vector<double> epsilons;
        int rows;
        int columns;
        SC2_STATUT expected;
    } cases[] = {
        {{}, 2, 0, {43000, 0}},
        {{}, 5, 3, {43000, 0}},
        {{0.0, 1.0, 2.0}, 5, 7, {43010, 4}},  // degree before columns
        {{-1.0, 0.0, 0.002}, 2, 2, {42000, 3}},
        {{-1.0, 0.0, 0.002}, 0, 3, {42000, 0}},  // no row to copy from
        {{5, 0, 1, 1, 2}, 2, 5, {43020, 2}},
        {{5, 0, 1, 0.5, -2}, 2, 5, {43020, 3}},
        {{0, 0, -1, -2}, 2, 4, {43020, 1}},
        {{5, 0}, 2, 2, {0, 0}},  // two intervals: nothing compared
        {{0, 0, std::nan(""), 1}, 1, 4, {0, 0}},  // a NaN step counts as positive
    };
    for (const auto& c : cases) {
        const std::vector<double> values(static_cast<std::size_t>(c.rows * c.columns), 1.0);
        GBD_LOI law;
        GBD_LOI_CREER(10, 2200, c.epsilons, section_test::coefficients(values, c.rows, c.columns), law, st);
        EXPECT_EQ(st, c.expected) << c.epsilons.size() << " x " << c.rows;
        if (st.code != 0) {
            EXPECT_EQ(GBD_LOI_NBRE_INTERV(law), 0);
        }
    }
    const std::vector<double> epsilons{-1.0, 0.0, 0.002};
    const double coeffs[] = {0, 0, 0, 1, 20, 0};
    GBD_LOI law;
    GBD_LOI_CREER(10, 2200, epsilons, section_test::coefficients(coeffs, 2, 3), law, st);
    EXPECT_EQ(GBD_LOI_NBRE_INTERV(law), 3);
    EXPECT_EQ(GBD_LOI_DEGRE(law), 1);
    EXPECT_EQ(GBD_LOI_TYPE_TROU(law), TROU_ENCOMBREMENT);
    EXPECT_EQ(GBD_LOI_PT_COEFFS(law)(0, 3), 20.0);
    EXPECT_EQ(GBD_LOI_PT_COEFFS(law)(1, 2), 1.0);
    double lo, hi;
    GBD_LOI_LIRE_BORNES(law, lo, hi);
    EXPECT_EQ(lo, SC2_SANS_BORNE);
    EXPECT_EQ(hi, SC2_SANS_BORNE);
}

TEST_F(Records, EmptyAndIdentityLaws) {
    GBD_LOI empty;
    EXPECT_EQ(GBD_LOI_NBRE_INTERV(empty), 0);
    EXPECT_EQ(GBD_LOI_DEGRE(empty), -1);
    GBD_LOI meca;
    GBD_LOI_MECA(meca);
    EXPECT_EQ(GBD_LOI_NBRE_INTERV(meca), 1);
    EXPECT_EQ(GBD_LOI_DEGRE(meca), 1);
    EXPECT_EQ(meca.NUM_MATERIAU, SC2_INDEFINI);
}

TEST_F(Records, LawListOrderAndCopies) {
    const double coeffs[] = {0.0, 1.0};
    const std::vector<double> epsilons{0.0};
    for (const auto& [material, state] : {std::pair{10, 2210}, {11, 2200}, {10, 2200}}) {
        GBD_LOI law;
        GBD_LOI_CREER(material, state, epsilons, section_test::coefficients(coeffs, 2, 1), law, st);
        GBD_LOI_LST_AJOUTER(law, st);
        ASSERT_EQ(st.code, 0);
    }
    std::vector<std::pair<int, int>> walk;
    const GBD_LOI* law = GBD_LOI_LST_PREMIERE();
    for (int i = 0; i < GBD_LOI_LST_NBRE(); ++i, law = GBD_LOI_LST_SUIVANTE())
        walk.emplace_back(law->NUM_MATERIAU, law->NUM_ETAT_LIM);
    EXPECT_EQ(walk, (std::vector<std::pair<int, int>>{{10, 2200}, {11, 2200}, {10, 2210}}));
    EXPECT_EQ(GBD_LOI_LST_SUIVANTE(), law);  // the end repeats the last law

    GBD_LOI* stored = nullptr;
    GBD_LOI_LST_CHERCHER(10, 2200, &stored, st);
    GBD_LOI copy;
    int code = -1;
    GBD_LOI_COPIER(copy, *stored, code);
    EXPECT_EQ(code, 0);
    GBD_LOI_PT_COEFFS(*stored)(1, 1) = 5.0;
    EXPECT_EQ(GBD_LOI_PT_COEFFS(copy)(1, 1), 1.0);

    GBD_LOI_LST_CHERCHER(12, 2200, &stored, st);
    EXPECT_EQ(st, (SC2_STATUT{43060, 12}));
    EXPECT_EQ(stored, nullptr);

    GBD_LOI_LST_QUITTER();
    EXPECT_EQ(GBD_LOI_LST_NBRE(), 0);
    EXPECT_EQ(GBD_LOI_LISTE::pool_size(), 0);
}

TEST_F(Records, LawBoundsAndHoleType) {
    GBD_LOI law;
    GBD_LOI_FIXER_BORNES(law, -0.01, 0.0035, st);
    GBD_LOI_FIXER_BORNES(law, std::nullopt, 0.0035, st);
    EXPECT_EQ(st.code, 0);
    EXPECT_EQ(law.EPS_MIN, SC2_SANS_BORNE);
    EXPECT_EQ(law.EPS_MAX, 0.0035);
    GBD_LOI_FIXER_BORNES(law, 0.01, 0.01, st);
    EXPECT_EQ(st, (SC2_STATUT{43040, 0}));
    EXPECT_EQ(law.EPS_MAX, 0.0035);
    GBD_LOI_FIXER_BORNES(law, SC2_SANS_BORNE, -1.0, st);  // the lower member means none
    EXPECT_EQ(st.code, 0);
    // Only the exact sentinel means no bound.
    GBD_LOI_FIXER_BORNES(law, std::nextafter(SC2_SANS_BORNE, 0.0), -1.0, st);
    EXPECT_EQ(st.code, 43040);

    for (const int refused : {1999, 2004}) {
        GBD_LOI_FIXER_TYPE_TROU(law, refused, st);
        EXPECT_EQ(st, (SC2_STATUT{43030, refused}));
    }
    GBD_LOI_FIXER_TYPE_TROU(law, TROU_ZONE_IGNOREE, st);
    EXPECT_EQ(GBD_LOI_TYPE_TROU(law), TROU_ZONE_IGNOREE);
}

TEST_F(Records, ReleasingSectionsEmptiesEveryPool) {
    GBD_SECT section = GBD_SECT_VIDE(1);
    const std::vector<int> points{1, 2};
    GBD_SECT_CREER_POINT(section, 1, {0.0, 0.0}, st);
    GBD_SECT_CREER_POINT(section, 2, {1.0, 0.0}, st);
    GBD_SECT_CREER_ZONE(section, 1, ZONE_PROFIL, 1, points, st);
    GBD_SECT_CREER_ETAT(section, 1, nullptr, st);
    GBD_SECT_LST_AJOUTER(section, st);
    ASSERT_EQ(st.code, 0);
    GBD_SECT_LST_SUPPRIMER(1, st);
    EXPECT_EQ(GBD_SECT_LISTE::pool_size(), 1);
    EXPECT_GE(GBD_POINT_LISTE::pool_size(), 2);
    GBD_SECT_COPIER(section, GBD_SECT_VIDE(), st);  // the local record's links go back too
    SC2_QUITTER();
    EXPECT_EQ(GBD_SECT_LISTE::pool_size(), 0);
    EXPECT_EQ(GBD_POINT_LISTE::pool_size(), 0);
    EXPECT_EQ(GBD_ZONE_LISTE::pool_size(), 0);
    EXPECT_EQ(GBD_SECT_ETAT_LISTE::pool_size(), 0);
    EXPECT_EQ(GBD_ZONE_ETAT_LISTE::pool_size(), 0);
}

}  // namespace
}  // namespace kob
