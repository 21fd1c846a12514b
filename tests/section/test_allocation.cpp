// Allocation failures: this test program replaces the global allocation
// functions so that a chosen allocation fails, and sweeps every allocation
// of an operation in turn.
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include "sc2_efforts_generalises.h"
#include "sc2_gbd_loi.h"
#include "sc2_gbd_sect.h"
#include "section_test_support.h"

namespace {

// 0: no failure; n > 0: the n-th allocation from now fails.
int allocations_before_failure = 0;

void* allocate(std::size_t size) {
    if (allocations_before_failure > 0 && --allocations_before_failure == 0) throw std::bad_alloc();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace kob {
namespace {

using section_test::read_trace;
using section_test::trace_entries;

class Allocation : public section_test::clean_library {
protected:
    // A section with points, zones and two saved states, and two laws.
    void make_library() {
        SC2_CREER_SECTION(1, st);
        for (int p = 1; p <= 4; ++p) SC2_CREER_POINT(1, p, p * 0.1, p * 0.2, st);
        SC2_CREER_ZONE(1, 1, ZONE_CONTOUR, 1, std::vector<int>{1, 2, 3, 4}, st);
        SC2_CREER_ZONE(1, 10, ZONE_PROFIL, 2, std::vector<int>{1, 2}, st);
        SC2_FIXER_NUM_ZONE_MERE(1, 10, 1, st);
        SC2_ACTIVER_ZONE(1, 1, true, true, st);
        SC2_CREER_ETAT(1, 1, std::nullopt, st);
        SC2_CREER_ETAT(1, SC2_ETAT_DIM, std::nullopt, st);
        const std::vector<double> epsilons{-1.0, 0.0};
        const double coeffs[] = {0.0, 0.0, 0.0, 30000.0};
        SC2_CREER_LOI(1, 2230, epsilons, section_test::coefficients(coeffs, 2, 2), st);
        ASSERT_EQ(st, (SC2_STATUT{0, 0}));
    }

    // Runs `operation` with its n-th allocation failing, for n = 1, 2, ...
    // until it runs without reaching the failure. After each failure the
    // caller sees (40000, 0), the trace starts with the code of the cause, and
    // `unchanged` holds.
    void sweep(const char* what, const std::function<void(SC2_STATUT&)>& operation,
               const std::function<void()>& unchanged) {
        release_spare_links();
        for (int n = 1; n < 10000; ++n) {
            SC2_STATUT status{-1, -1};
            allocations_before_failure = n;
            operation(status);
            const bool reached = allocations_before_failure == 0;
            allocations_before_failure = 0;
            if (!reached) {
                EXPECT_EQ(status, (SC2_STATUT{0, 0})) << what;
                EXPECT_GT(n, 1) << what << ": no allocation met";
                return;
            }
            EXPECT_EQ(status, (SC2_STATUT{40000, 0})) << what << " at allocation " << n;
            const trace_entries trace = read_trace();
            ASSERT_FALSE(trace.empty()) << what;
            EXPECT_EQ(trace.front().second, 40010) << what << " at allocation " << n;
            unchanged();
        }
        ADD_FAILURE() << what << " never ended";
    }

    // With no spare link, every insertion allocates.
    static void release_spare_links() {
        const GBD_SECT empty_section = GBD_SECT_VIDE();
        const GBD_LOI empty_law;
        GBD_SECT_LISTE::release_pool(&empty_section);
        GBD_POINT_LISTE::release_pool();
        GBD_ZONE_LST_QUITTER();
        GBD_SECT_ETAT_LST_QUITTER();
        GBD_ZONE_ETAT_LISTE::release_pool();
        GBD_LOI_LISTE::release_pool(&empty_law);
    }

    std::array<int, 3> counts(int section) {
        std::array<int, 3> c{};
        SC2_STATUT s;
        SC2_LIRE_SECTION(section, c[0], c[1], c[2], s);
        return c;
    }
};

TEST_F(Allocation, FirstEntryShowsTheCause) {
    SC2_CREER_SECTION(1, st);
    allocations_before_failure = 1;
    SC2_CREER_POINT(1, 1, 0.0, 0.0, st);
    allocations_before_failure = 0;
    EXPECT_EQ(st, (SC2_STATUT{40000, 0}));
    EXPECT_EQ(read_trace(), (trace_entries{{"GBD_POINT_LST_Ajouter", 40010},
                                           {"GBD_SECT_Creer_Point", 40000},
                                           {"SC2_Creer_Point", 40000}}));
    EXPECT_EQ(counts(1), (std::array<int, 3>{0, 0, 0}));

    const std::vector<int> points{1, 2, 3};
    allocations_before_failure = 1;
    SC2_CREER_ZONE(1, 1, ZONE_CONTOUR, 1, points, st);
    allocations_before_failure = 0;
    EXPECT_EQ(st, (SC2_STATUT{40000, 0}));
    EXPECT_EQ(read_trace(), (trace_entries{{"GBD_ZONE_Creer", 40010},
                                           {"GBD_SECT_Creer_Zone", 40000},
                                           {"SC2_Creer_Zone", 40000}}));
}

TEST_F(Allocation, FailedOperationsLeaveTheLibraryAsItWas) {
    make_library();
    sweep("copy of a section", [](SC2_STATUT& s) { SC2_COPIER_SECTION(1, 2, s); },
          [&] {
              EXPECT_EQ(GBD_SECT_LST_NBRE(), 1);
              EXPECT_EQ(counts(1), (std::array<int, 3>{2, 4, 2}));
          });
    EXPECT_EQ(counts(2), (std::array<int, 3>{2, 4, 2}));

    sweep("saving a state", [](SC2_STATUT& s) { SC2_CREER_ETAT(1, 7, std::nullopt, s); },
          [&] { EXPECT_EQ(counts(1), (std::array<int, 3>{2, 4, 2})); });
    // Overwriting the design's state takes a status: a failure is reported,
    // never a stop of the program.
    sweep("overwriting the design's state", [](SC2_STATUT& s) { SC2_CREER_ETAT(1, SC2_ETAT_DIM, std::nullopt, s); },
          [&] { EXPECT_EQ(counts(1), (std::array<int, 3>{2, 4, 3})); });

    SC2_ACTIVER_ZONE(1, 1, false, true, st);
    sweep("restoring a state", [](SC2_STATUT& s) { SC2_RAPPELLER_ETAT(1, 1, std::nullopt, s); },
          [&] {
              bool active = true;
              SC2_STATUT s;
              SC2_ACTIVITE_ZONE(1, 1, active, s);
              EXPECT_FALSE(active);
          });

    const std::vector<double> epsilons{-1.0, 0.0, 0.002};
    const double coeffs[] = {0, 0, 0, 1, 20, 0};
    sweep("creating a law",
          [&](SC2_STATUT& s) { SC2_CREER_LOI(2, 2230, epsilons, section_test::coefficients(coeffs, 2, 3), s); },
          [] { EXPECT_EQ(GBD_LOI_LST_NBRE(), 1); });
    sweep("copying a law", [](SC2_STATUT& s) { SC2_COPIER_LOI(1, 2230, 3, 2230, s); },
          [] { EXPECT_EQ(GBD_LOI_LST_NBRE(), 2); });
    const std::vector<double> plane{1, 2, 3};
    sweep("saving a copied section's state", [&](SC2_STATUT& s) { SC2_CREER_ETAT(2, 9, plane, s); },
          [&] { EXPECT_EQ(counts(2)[2], 2); });
    SC2_QUITTER();
}

// The partitions of a zone by the pieces of an approximated law: a failure
// at the work list writes no count and touches no record; a failure at part
// j keeps parts 1 to j-1 whole and leaves j and the later ones without
// points, the count being the full one (polygon, points) or j (polyline).
TEST_F(Allocation, PartitionsKeepTheWholePartsMadeBeforeAFailure) {
    namespace eg = sc2_efforts_generalises;
    using pts = std::vector<std::array<double, 2>>;
    using member = void (*)(eg::points_yz, const std::array<double, 3>&, int&, std::vector<eg::LOC_ZONE_PARTITION>&,
                            SC2_STATUT&);
    GBD_LOI approx;
    SC2_STATUT s;
    const double coeffs[] = {0, 1, 0, 1, 0, 1};
    GBD_LOI_CREER(1, 1, std::vector<double>{-1.0, 0.0, 1.0}, section_test::coefficients(coeffs, 2, 3), approx, s);
    ASSERT_EQ(s.code, 0);
    eg::set_zone_laws(approx, &approx);
    struct partition_case {
        const char* name;
        member m;
        pts points;
        bool count_is_failing_part;
    };
    const partition_case cases[] = {
        // Seven points in the middle part: its storage grows past 2N.
        {"LOC_Partition_Contour_Expression_Fluage", eg::LOC_PARTITION_CONTOUR_EXPRESSION_FLUAGE,
         {{0, -5e-11}, {1, 1 + 5e-11}, {2, 0.5}}, false},
        {"LOC_Partition_Profil_Expression_Fluage", eg::LOC_PARTITION_PROFIL_EXPRESSION_FLUAGE,
         {{0, 0.5}, {1, -0.5}, {2, 0.5}, {3, 1.8}}, true},
        {"LOC_Partition_Semis_Expression_Fluage", eg::LOC_PARTITION_SEMIS_EXPRESSION_FLUAGE,
         {{0, 1.5}, {1, -0.5}, {2, 1.5}}, false},
    };
    const std::array<double, 3> d{0, 1, 0};
    const auto same = [](const eg::LOC_ZONE_PARTITION& a, const eg::LOC_ZONE_PARTITION& b) {
        return a.NUM_EXPRESSION == b.NUM_EXPRESSION && a.NBRE_POINTS == b.NBRE_POINTS && a.PT_YZ_POINTS == b.PT_YZ_POINTS;
    };
    const auto empty = [](const eg::LOC_ZONE_PARTITION& a) {
        return a.NUM_EXPRESSION == 0 && a.NBRE_POINTS == 0 && a.PT_YZ_POINTS.empty();
    };
    for (const auto& c : cases) {
        const std::size_t records = 12;
        std::vector<eg::LOC_ZONE_PARTITION> reference(records);
        int nb_reference = 0;
        c.m(c.points, d, nb_reference, reference, s);
        ASSERT_EQ(s.code, 0) << c.name;
        ASSERT_GE(nb_reference, 3) << c.name;
        int failures = 0;
        for (int n = 1; n < 100; ++n) {
            std::vector<eg::LOC_ZONE_PARTITION> parts(records);
            int nb = -99;
            SC2_STATUT status{-1, 5};
            SC2_ERR_EFFACER();
            allocations_before_failure = n;
            c.m(c.points, d, nb, parts, status);
            const bool reached = allocations_before_failure == 0;
            allocations_before_failure = 0;
            if (!reached) {
                EXPECT_EQ(status, (SC2_STATUT{0, 5})) << c.name;
                EXPECT_EQ(nb, nb_reference) << c.name;
                for (std::size_t j = 0; j < records; ++j) EXPECT_TRUE(same(parts[j], reference[j])) << c.name;
                break;
            }
            ++failures;
            EXPECT_EQ(status, (SC2_STATUT{40000, 0})) << c.name << " at allocation " << n;
            EXPECT_EQ(read_trace(), (trace_entries{{std::string(c.name).substr(0, 31), 40010}})) << c.name;
            std::size_t whole = 0;
            while (whole < records && !empty(parts[whole]) && same(parts[whole], reference[whole])) ++whole;
            for (std::size_t j = whole; j < records; ++j) EXPECT_TRUE(empty(parts[j])) << c.name << " record " << j + 1;
            if (nb == -99) {
                EXPECT_EQ(whole, 0u) << c.name << ": work list";
                EXPECT_LE(n, 2) << c.name;
            } else {
                EXPECT_EQ(nb, c.count_is_failing_part ? static_cast<int>(whole) + 1 : nb_reference)
                    << c.name << " at allocation " << n;
            }
        }
        EXPECT_GE(failures, nb_reference) << c.name;
    }
}

// Forces of a creeping zone under three planes, each cutting it in two: a
// failed allocation anywhere (the work arrays, a level's part table, a
// partition's list or parts) ends with (40000, 0), and the parts a failed
// partition left empty are never read.
TEST_F(Allocation, CreepForcesReportAFailedAllocation) {
    namespace eg = sc2_efforts_generalises;
    make_library();
    SC2_CREER_SECTION(2, st);
    const double corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int p = 0; p < 4; ++p) SC2_CREER_POINT(2, p + 1, corners[p][0], corners[p][1], st);
    SC2_CREER_ZONE(2, 1, ZONE_CONTOUR, 1, std::vector<int>{1, 2, 3, 4}, st);
    SC2_ACTIVER_ZONE(2, 1, true, true, st);
    SC2_FIXER_FLUANTE(2, 1, true, st);
    SC2_FIXER_C_FLUAGE(2, 1, 1.0 / 30000.0, st);
    ASSERT_EQ(st, (SC2_STATUT{0, 0}));
    GBD_SECT* sect = nullptr;
    GBD_SECT_LST_CHERCHER(2, &sect, st);
    ASSERT_NE(sect, nullptr);
    eg::EFF_G_SECTION_CALCUL(*sect, 2230, st);
    ASSERT_EQ(st, (SC2_STATUT{0, 0}));
    const std::vector<std::array<double, 3>> h{{1e-5, 1e-4, 0}, {2e-5, 1e-4, 0}, {3e-5, 1e-4, 0}};
    std::array<double, 3> whole{};
    eg::EFF_G_EFFORTS_SECTION(h.back(), 3, h, whole, nullptr, st);
    ASSERT_EQ(st, (SC2_STATUT{0, 0}));
    sweep("creep forces",
          [&](SC2_STATUT& s) {
              std::array<double, 3> f{};
              eg::EFF_G_EFFORTS_SECTION(h.back(), 3, h, f, nullptr, s);
              if (s.code == 0) {
                  EXPECT_EQ(f, whole);
              }
          },
          [] {});
    SC2_QUITTER();
}

}  // namespace
}  // namespace kob
