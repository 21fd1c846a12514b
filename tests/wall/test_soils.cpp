#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "kob_solam_seg.h"
#include "kob_wall_interne.h"
#include "wall_fixture.h"

using namespace kob;
using wall::point;

namespace {

using SoilTest = test_support::WallTest;

// The T-wall with key and its footing line 1..NSEM (none when NSEM < 0).
void t_wall(int nsem = 3) {
    ASSERT_EQ(test_support::build_outline(test_support::t_wall_with_key), 0);
    if (nsem < 0) return;
    const std::array<int, wall::NB_SEG_KOB_MAX> flags{};
    int ierr = -1;
    KOB_KOB_GEOM_CREER_LIGNE_SEMELLE_KOB(nsem, flags, ierr);
    ASSERT_EQ(ierr, 0);
}

// A 1 m x 2 m block from the origin, footing line on its base: the level
// y = 1 meets its back at (1, 1) on segment 2.
void block_wall_with_origin() {
    ASSERT_EQ(test_support::build_outline({{1, 0}, {1, 2}, {0, 2}, {0, 0}}), 0);
    const std::array<int, wall::NB_SEG_KOB_MAX> flags{};
    int ierr = -1;
    KOB_KOB_GEOM_CREER_LIGNE_SEMELLE_KOB(1, flags, ierr);
    ASSERT_EQ(ierr, 0);
    KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(1.0, ierr);
    ASSERT_EQ(ierr, 0);
}

int origin_at(double level) {
    int ierr = -1;
    KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(level, ierr);
    return ierr;
}

int cartesian(double x, double y) {
    int ierr = -1;
    KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(x, y, ierr);
    return ierr;
}

int polar(double l, double beta) {
    int ierr = -1;
    KOB_SOLAM_GEOM_CREER_POLAIRE_SEGMENT_REMBLAI(l, beta, ierr);
    return ierr;
}

// Every internal segment (end point, length, inclination) and the map.
std::vector<double> upstream_profile() {
    std::vector<double> v;
    int n = 0, nu = 0, ierr = 0;
    KOB_SOLAM_SEG_MATH_LECTURE_NOMBRE_SEGMENT_REMBLAI(n);
    KOB_SOLAM_SEG_GEOM_LECTURE_NOMBRE_SEGMENT_REMBLAI(nu);
    v.push_back(n);
    v.push_back(nu);
    for (int i = 1; i <= n; ++i) {
        double x = 0, y = 0, l = 0, beta = 0;
        KOB_SOLAM_SEG_MATH_LECTURE_CARTESIEN_SEGMENT_REMBLAI(i, x, y, ierr);
        KOB_SOLAM_SEG_MATH_LECTURE_POLAIRE_SEGMENT_REMBLAI(i, l, beta, ierr);
        v.insert(v.end(), {x, y, l, beta});
    }
    for (int k = 1; k <= nu; ++k) {
        int i = 0;
        KOB_SOLAM_SEG_GEOM_LECTURE_NUMERO_SEGMENT_REMBLAI(k, i, ierr);
        v.push_back(i);
    }
    return v;
}

}  // namespace

// ---------------------------------------------------------------- upstream soil

TEST_F(SoilTest, UpstreamOriginIsTheLastCrossingOffTheFootingLine) {
    struct row {
        std::string name;
        int nsem;
        double level;
        int code;
        double x;
        int iseg;
    };
    const std::vector<row> rows{
        {"stem back at 4.0 (stem front at 1.068 loses)", 3, 4.0, 0, 1.398, 6},
        {"heel top at 0.5", 3, 0.5, 0, 2.5, 5},
        {"heel corner at 0.6: tie goes to the stem", 3, 0.6, 0, 1.5, 6},
        {"key bottom at -0.5: tie goes to the heel back", 3, -0.5, 0, 3.5, 4},
        {"above the wall", 3, 5.0, 2300213, 0, 0},
        {"last crossing on the footing line", 4, 0.0, 2300213, 0, 0},
        {"footing line not given", -1, 4.0, 2300105, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        test_support::reset_wall_library();
        t_wall(r.nsem);
        EXPECT_EQ(origin_at(r.level), r.code);
        EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), r.code);
        double x0 = -9, y0 = -9;
        int iseg = -9, ierr = -1;
        KOB_SOLAM_GEOM_LECTURE_ORIGINE_PROFIL(x0, y0, iseg, ierr);
        if (r.code != 0) {
            EXPECT_EQ(ierr, 2300212);
            EXPECT_EQ(x0, 0.0);
            EXPECT_EQ(y0, 0.0);
            EXPECT_EQ(iseg, 0);
            continue;
        }
        EXPECT_EQ(ierr, 0);
        EXPECT_NEAR(x0, r.x, 1e-12);
        EXPECT_EQ(y0, r.level);
        EXPECT_EQ(iseg, r.iseg);
    }
}

TEST_F(SoilTest, BackfillSegmentsAreStoredByUserAndInternalNumber) {
    t_wall();
    ASSERT_EQ(origin_at(4.0), 0);
    // A 3-4-5 triangle, then a polar segment at 30 degrees, then a flat one.
    ASSERT_EQ(cartesian(1.398 + 4.0, 7.0), 0);
    ASSERT_EQ(polar(2.0, 30.0), 0);
    ASSERT_EQ(cartesian(12.0, 8.0), 0);

    int n = 0, nu = 0, ierr = -1;
    KOB_SOLAM_SEG_MATH_LECTURE_NOMBRE_SEGMENT_REMBLAI(n);
    KOB_SOLAM_SEG_GEOM_LECTURE_NOMBRE_SEGMENT_REMBLAI(nu);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(nu, 3);
    double l = 0, beta = 0;
    KOB_SOLAM_SEG_MATH_LECTURE_POLAIRE_SEGMENT_REMBLAI(1, l, beta, ierr);
    EXPECT_NEAR(l, 5.0, 1e-12);
    EXPECT_NEAR(beta, 36.86989764584402, 1e-12);  // atan(3/4)
    double x = 0, y = 0;
    KOB_SOLAM_GEOM_LECTURE_CARTESIEN_SEGMENT_REMBLAI(2, x, y, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_NEAR(x, 5.398 + std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(y, 8.0, 1e-12);
    KOB_SOLAM_SEG_MATH_LECTURE_POLAIRE_SEGMENT_REMBLAI(3, l, beta, ierr);
    EXPECT_NEAR(beta, 0.0, 1e-12);

    for (const int k : {0, 4}) {
        x = y = -9;
        KOB_SOLAM_GEOM_LECTURE_CARTESIEN_SEGMENT_REMBLAI(k, x, y, ierr);
        EXPECT_EQ(ierr, 2300201);
        EXPECT_EQ(x, 0.0);
        EXPECT_EQ(y, 0.0);
    }
}

TEST_F(SoilTest, RefusedBackfillSegmentsChangeNothing) {
    struct row {
        std::string name;
        double level;  // of the origin; 0 for none
        std::function<void()> before;
        std::function<int()> create;
        int code;
        int signalled;
    };
    const auto fill_to = [](int count) {
        return [count] {
            for (int i = 1; i <= count; ++i) {
                ASSERT_EQ(cartesian(1.398 + i, 4.0), 0);
            }
        };
    };
    const auto nothing = [] {};
    const std::vector<row> rows{
        {"no origin", 0.0, nothing, [] { return cartesian(5, 4); }, 2300212, 2300212},
        {"sixty-first cartesian", 4.0, fill_to(60), [] { return cartesian(100, 4); }, 2300202, 2300202},
        {"sixty-first polar", 4.0, fill_to(60), [] { return polar(1, 0); }, 2300202, 2300202},
        {"abscissa within 1e-7 of the last", 4.0, fill_to(1), [] { return cartesian(2.398 + 0.5e-7, 5); }, 2300203,
         2300203},
        {"abscissa going back", 4.0, fill_to(1), [] { return cartesian(2.0, 5); }, 2300203, 2300203},
        {"polar segment too steep to advance", 4.0, nothing, [] { return polar(1, 89.99999999); }, 2300203,
         2300203},
        {"end at the water level",
         4.0,
         [] {
             int ierr = -1;
             KOB_SOLAM_GEOM_CREER_ZONE_HYDRO(4.5, 10, 0, ierr);
             ASSERT_EQ(ierr, 0);
         },
         [] { return cartesian(5, 4.5); }, 2300207, 2300207},
        {"outline removed after the origin", 4.0, [] { KOB_KOB_GEOM_INITIAL_KOB(); },
         [] { return cartesian(5, 4); }, 2300112, 0},
        {"crossing the heel back", 0.5, nothing, [] { return cartesian(4.0, 0.3); }, 2300204, 2300204},
        {"running along the heel top", 0.5, nothing, [] { return cartesian(3.0, 0.45); }, 2300204, 2300204},
        {"second segment down through the heel", 0.5, [] { ASSERT_EQ(cartesian(3.0, 0.6), 0); },
         [] { return cartesian(3.6, 0.0); }, 2300204, 2300204},
        {"polar length below 1e-7", 4.0, nothing, [] { return polar(0.5e-7, 0); }, 2300205, 2300205},
        {"polar inclination 90", 4.0, nothing, [] { return polar(1, 90); }, 2300206, 2300206},
        {"polar inclination -90", 4.0, nothing, [] { return polar(1, -90); }, 2300206, 2300206},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        test_support::reset_wall_library();
        t_wall();
        if (r.level != 0.0) {
            ASSERT_EQ(origin_at(r.level), 0);
        }
        r.before();
        const auto profile = upstream_profile();
        EXPECT_EQ(r.create(), r.code);
        EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), r.signalled);
        EXPECT_EQ(upstream_profile(), profile);
    }
}

TEST_F(SoilTest, BackfillMayLeaveTheOutlineAtAVertexOrAlongIt) {
    t_wall();
    // From the heel corner, over the heel top.
    ASSERT_EQ(origin_at(0.6), 0);
    EXPECT_EQ(cartesian(5.0, 0.6), 0);
    // From the stem back, rising, then falling to below the heel level
    // beyond the heel.
    test_support::reset_wall_library();
    t_wall();
    ASSERT_EQ(origin_at(4.0), 0);
    EXPECT_EQ(cartesian(3.0, 5.0), 0);
    EXPECT_EQ(cartesian(6.0, -1.0), 0);
}

TEST_F(SoilTest, UpstreamNatureAndWaterChecksInTheirOrder) {
    struct row {
        std::string name;
        std::function<void(int&)> create;
        int code;
    };
    const auto nature = [](double phi, double c, double g, double gd, double k) {
        return [=](int& ierr) { KOB_SOLAM_GEOM_CREER_NATURE(phi, c, g, gd, k, ierr); };
    };
    const auto zone = [](double y_w, double gp) {
        return [=](int& ierr) { KOB_SOLAM_GEOM_CREER_ZONE_HYDRO(y_w, gp, 1, ierr); };
    };
    const auto water = [](double gw, int i_eau, int i_sit) {
        return [=](int& ierr) { KOB_SOLAM_GEOM_CREER_NATURE_EAU(gw, i_eau, i_sit, ierr); };
    };
    const std::vector<row> rows{
        {"phi above 90 before c", nature(90.5, -1, 18, 17, 0), 2300209},
        {"phi below 0 before gamma", nature(-1e-9, 0, -1, 17, 0), 2300209},
        {"gamma before c", nature(30, -1, -1e-9, 17, 0), 2300208},
        {"gamma_d before c", nature(30, -1, 18, -1e-9, 0), 2300208},
        {"c before k", nature(30, -1e-9, 18, 17, -1), 2300210},
        {"k alone", nature(30, 0, 18, 17, -1e-9), 2300216},
        {"water at an end point before gamma'", zone(5.0, -1), 2300207},
        {"water above an end point", zone(6.0, 10), 2300207},
        {"gamma' alone", zone(4.5, -2e-7), 2300208},
        {"i_eau before i_situation", water(10, 2, 2), 2300215},
        {"i_situation before gamma_w", water(-1, 0, -1), 2300217},
        {"gamma_w alone", water(-2e-7, 0, 0), 2300214},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        test_support::reset_wall_library();
        t_wall();
        ASSERT_EQ(origin_at(4.0), 0);
        ASSERT_EQ(cartesian(5, 5), 0);
        ASSERT_EQ(cartesian(9, 6), 0);
        int ierr = -1;
        KOB_SOLAM_GEOM_CREER_NATURE(30, 5, 18, 17, 1e-5, ierr);
        KOB_SOLAM_GEOM_CREER_ZONE_HYDRO(2.0, 10, 1, ierr);
        KOB_SOLAM_GEOM_CREER_NATURE_EAU(9.81, 0, 1, ierr);
        ASSERT_EQ(ierr, 0);
        r.create(ierr);
        EXPECT_EQ(ierr, r.code);
        EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), r.code);
        // Nothing stored.
        double phi, c, g, gd, k, y_w, gp, gw;
        int flag, i_eau, i_sit;
        KOB_SOLAM_GEOM_LECTURE_NATURE(phi, c, g, gd, k, ierr);
        EXPECT_EQ(std::vector<double>({phi, c, g, gd, k}), std::vector<double>({30, 5, 18, 17, 1e-5}));
        KOB_SOLAM_GEOM_LECTURE_ZONE_HYDRO(y_w, gp, flag);
        EXPECT_EQ(std::vector<double>({y_w, gp, double(flag)}), std::vector<double>({2.0, 10, 1}));
        KOB_SOLAM_GEOM_LECTURE_NATURE_EAU(gw, i_eau, i_sit);
        EXPECT_EQ(std::vector<double>({gw, double(i_eau), double(i_sit)}), std::vector<double>({9.81, 0, 1}));
    }
    EXPECT_EQ(KOB1_ERR_MESSAGE(2300216), "La permeabilite du materiau sol amont doit etre positive");
}

TEST_F(SoilTest, UpstreamMarkersAndOverwriting) {
    double phi = -9, c = -9, g = -9, gd = -9, k = -9, y_w = 0, gp = 0, gw = 0;
    int flag = -9, i_eau = -9, i_sit = -9;
    int ierr = 0;
    KOB_SOLAM_MATH_LECTURE_NATURE(phi, c, g, gd, k, ierr);
    EXPECT_EQ(ierr, 2300211);
    EXPECT_EQ(std::vector<double>({phi, c, g, gd, k}), std::vector<double>(5, 0.0));
    KOB_SOLAM_GEOM_LECTURE_ZONE_HYDRO(y_w, gp, flag);
    EXPECT_EQ(y_w, -1e33);
    EXPECT_EQ(gp, -1.0);
    EXPECT_EQ(flag, 0);
    KOB_SOLAM_GEOM_LECTURE_NATURE_EAU(gw, i_eau, i_sit);
    EXPECT_EQ(gw, 1.0);
    EXPECT_EQ(i_eau, 1);
    EXPECT_EQ(i_sit, 1);

    // The calculation-layer reader keeps a code already there; the
    // data-layer one clears it.
    KOB_SOLAM_GEOM_CREER_NATURE(0, 0, 0, 0, 0, ierr);
    ASSERT_EQ(ierr, 0);
    ierr = 1234;
    KOB_SOLAM_MATH_LECTURE_NATURE(phi, c, g, gd, k, ierr);
    EXPECT_EQ(ierr, 1234);
    KOB_SOLAM_GEOM_LECTURE_NATURE(phi, c, g, gd, k, ierr);
    EXPECT_EQ(ierr, 0);

    // A second nature and zone replace the first; bounds are exact.
    KOB_SOLAM_GEOM_CREER_NATURE(90, 0, 20, 21, 0, ierr);
    EXPECT_EQ(ierr, 0);
    KOB_SOLAM_GEOM_LECTURE_NATURE(phi, c, g, gd, k, ierr);
    EXPECT_EQ(std::vector<double>({phi, c, g, gd, k}), std::vector<double>({90, 0, 20, 21, 0}));
    KOB_SOLAM_GEOM_CREER_ZONE_HYDRO(1.0, 9, 1, ierr);
    KOB_SOLAM_GEOM_CREER_ZONE_HYDRO(2.0, -1e-7, 7, ierr);
    EXPECT_EQ(ierr, 0);
    KOB_SOLAM_GEOM_LECTURE_ZONE_HYDRO(y_w, gp, flag);
    EXPECT_EQ(std::vector<double>({y_w, gp, double(flag)}), std::vector<double>({2.0, -1e-7, 7}));

    // The water level is tested against the end points, not the origin.
    t_wall();
    ASSERT_EQ(origin_at(4.0), 0);
    ASSERT_EQ(cartesian(5, 5), 0);
    KOB_SOLAM_GEOM_CREER_ZONE_HYDRO(4.9, 10, 0, ierr);
    EXPECT_EQ(ierr, 0);
}

// ------------------------------------------------- upstream segment layer

TEST_F(SoilTest, InsertionKeepsUserSegmentsAndRenumbersInternalOnes) {
    block_wall_with_origin();
    ASSERT_EQ(cartesian(3, 1), 0);
    ASSERT_EQ(cartesian(5, 2), 0);
    ASSERT_EQ(cartesian(7, 2), 0);
    int ierr = -1;
    // Before any insertion the numberings coincide.
    for (int k = 1; k <= 3; ++k) {
        int i = 0;
        KOB_SOLAM_SEG_GEOM_LECTURE_NUMERO_SEGMENT_REMBLAI(k, i, ierr);
        EXPECT_EQ(i, k);
        std::array<double, 4> user{}, internal{};
        KOB_SOLAM_SEG_GEOM_LECTURE_EXTREMITE_SEGMENT_REMBLAI(k, user[0], user[1], user[2], user[3], ierr);
        KOB_SOLAM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT_REMBLAI(k, internal[0], internal[1], internal[2], internal[3],
                                                             ierr);
        EXPECT_EQ(user, internal);
    }

    KOB_SOLAM_SEG_GEOM_MODIFICATION_SEGMENT_REMBLAI(2, ierr);
    ASSERT_EQ(ierr, 0);
    KOB_SOLAM_SEG_MATH_MODIFICATION_SEGMENT_REMBLAI(2, 4.0, ierr);
    ASSERT_EQ(ierr, 0);

    int n = 0;
    KOB_SOLAM_SEG_MATH_LECTURE_NOMBRE_SEGMENT_REMBLAI(n);
    EXPECT_EQ(n, 4);
    std::vector<int> map;
    for (int k = 1; k <= 3; ++k) {
        int i = 0;
        KOB_SOLAM_SEG_GEOM_LECTURE_NUMERO_SEGMENT_REMBLAI(k, i, ierr);
        map.push_back(i);
    }
    EXPECT_EQ(map, std::vector<int>({1, 2, 4}));
    double x1, y1, x2, y2;
    KOB_SOLAM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT_REMBLAI(2, x1, y1, x2, y2, ierr);
    EXPECT_EQ(std::vector<double>({x1, y1, x2, y2}), std::vector<double>({3, 1, 4, 1.5}));
    KOB_SOLAM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT_REMBLAI(3, x1, y1, x2, y2, ierr);
    EXPECT_EQ(std::vector<double>({x1, y1, x2, y2}), std::vector<double>({4, 1.5, 5, 2}));
    KOB_SOLAM_SEG_GEOM_LECTURE_EXTREMITE_SEGMENT_REMBLAI(2, x1, y1, x2, y2, ierr);
    EXPECT_EQ(std::vector<double>({x1, y1, x2, y2}), std::vector<double>({3, 1, 5, 2}));
    KOB_SOLAM_SEG_GEOM_LECTURE_EXTREMITE_SEGMENT_REMBLAI(3, x1, y1, x2, y2, ierr);
    EXPECT_EQ(std::vector<double>({x1, y1, x2, y2}), std::vector<double>({5, 2, 7, 2}));
    double x = 0, y = 0;
    KOB_SOLAM_GEOM_LECTURE_CARTESIEN_SEGMENT_REMBLAI(2, x, y, ierr);
    EXPECT_EQ(x, 5.0);
    EXPECT_EQ(y, 2.0);
}

TEST_F(SoilTest, InsertionSplitsLengthAndKeepsInclination) {
    block_wall_with_origin();
    ASSERT_EQ(polar(2.0, 30.0), 0);
    int ierr = -1;
    KOB_SOLAM_SEG_MATH_MODIFICATION_SEGMENT_REMBLAI(1, 1.0 + std::sqrt(3.0) / 2.0, ierr);
    ASSERT_EQ(ierr, 0);
    for (int i = 1; i <= 2; ++i) {
        double l = 0, beta = 0;
        KOB_SOLAM_SEG_MATH_LECTURE_POLAIRE_SEGMENT_REMBLAI(i, l, beta, ierr);
        EXPECT_NEAR(l, 1.0, 1e-12);
        EXPECT_EQ(beta, 30.0);
    }
    double x = 0, y = 0;
    KOB_SOLAM_SEG_MATH_LECTURE_CARTESIEN_SEGMENT_REMBLAI(1, x, y, ierr);
    EXPECT_NEAR(y, 1.5, 1e-12);
    KOB_SOLAM_SEG_MATH_LECTURE_CARTESIEN_SEGMENT_REMBLAI(2, x, y, ierr);
    EXPECT_NEAR(x, 1.0 + std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(y, 2.0, 1e-12);
}

TEST_F(SoilTest, RefusedInsertionsAndReadsChangeNothing) {
    struct row {
        std::string name;
        int segments;  // of 1 m from x = 1
        std::function<int()> call;
        int code;
    };
    const auto insert = [](int i, double x) {
        return [=] {
            int ierr = -1;
            KOB_SOLAM_SEG_MATH_MODIFICATION_SEGMENT_REMBLAI(i, x, ierr);
            return ierr;
        };
    };
    const auto read = [](int i) {
        return [=] {
            double a = 0, b = 0, c = 0, d = 0;
            int e1 = -1, e2 = -1, e3 = -1;
            KOB_SOLAM_SEG_MATH_LECTURE_CARTESIEN_SEGMENT_REMBLAI(i, a, b, e1);
            KOB_SOLAM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT_REMBLAI(i, a, b, c, d, e2);
            KOB_SOLAM_SEG_MATH_LECTURE_POLAIRE_SEGMENT_REMBLAI(i, a, b, e3);
            return e1 == e2 && e2 == e3 ? e1 : -1;
        };
    };
    const auto read_user = [](int k) {
        return [=] {
            double a = 0, b = 0, c = 0, d = 0;
            int i = 0, e1 = -1, e2 = -1, e3 = -1;
            KOB_SOLAM_SEG_GEOM_LECTURE_NUMERO_SEGMENT_REMBLAI(k, i, e1);
            KOB_SOLAM_SEG_GEOM_LECTURE_EXTREMITE_SEGMENT_REMBLAI(k, a, b, c, d, e2);
            KOB_SOLAM_SEG_GEOM_MODIFICATION_SEGMENT_REMBLAI(k, e3);
            return e1 == e2 && e2 == e3 ? e1 : -1;
        };
    };
    const std::vector<row> rows{
        {"insertion with 60 segments", 60, insert(30, 30.5), 2300202},
        {"1e-6 before the start", 3, insert(2, 2.0 - 1e-6), 2300314},
        {"1e-6 beyond the end", 3, insert(2, 3.0 + 1e-6), 2300315},
        {"insertion in segment 0", 3, insert(0, 0.5), 2300201},
        {"insertion in segment n + 1", 3, insert(4, 4.5), 2300201},
        {"internal readers at 0", 3, read(0), 2300201},
        {"internal readers at n + 1", 3, read(4), 2300201},
        {"user readers and map update at 0", 3, read_user(0), 2300201},
        {"user readers and map update at n + 1", 3, read_user(4), 2300201},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        test_support::reset_wall_library();
        block_wall_with_origin();
        for (int i = 1; i <= r.segments; ++i) ASSERT_EQ(cartesian(1.0 + i, 1.0), 0);
        const auto profile = upstream_profile();
        EXPECT_EQ(r.call(), r.code);
        EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), r.code);
        EXPECT_EQ(upstream_profile(), profile);
    }

    // Within 1e-7 of either end is accepted.
    test_support::reset_wall_library();
    block_wall_with_origin();
    ASSERT_EQ(cartesian(3, 1), 0);
    EXPECT_EQ(insert(1, 1.0 - 0.5e-7)(), 0);
    EXPECT_EQ(insert(2, 3.0 + 0.5e-7)(), 0);
}

TEST_F(SoilTest, OriginNotGivenStopsTheOriginReaders) {
    int ierr = -1, iseg = -9;
    double x0 = -9, y0 = -9;
    KOB_SOLAM_SEG_MATH_LECTURE_ORIGINE_PROFIL(x0, y0, iseg, ierr);
    EXPECT_EQ(ierr, 2300212);
    // The calculation-layer reset keeps the user segments but not the origin.
    block_wall_with_origin();
    ASSERT_EQ(cartesian(3, 1), 0);
    KOB_SOLAM_MATH_INITIAL();
    int nu = 0;
    KOB_SOLAM_SEG_GEOM_LECTURE_NOMBRE_SEGMENT_REMBLAI(nu);
    EXPECT_EQ(nu, 1);
    double x2, y2;
    KOB_SOLAM_SEG_GEOM_LECTURE_EXTREMITE_SEGMENT_REMBLAI(1, x0, y0, x2, y2, ierr);
    EXPECT_EQ(ierr, 2300212);
    KOB_SOLAM_GEOM_INITIAL();
    KOB_SOLAM_SEG_GEOM_LECTURE_NOMBRE_SEGMENT_REMBLAI(nu);
    EXPECT_EQ(nu, 0);
}

// ------------------------------------------------------------ downstream soil

TEST_F(SoilTest, DownstreamGroundAndFootOnTheWallFront) {
    struct row {
        std::string name;
        double ground;
        double x_p;
        int iseg_p;
        double y_inf;
        int iseg_f;
        double t_f;
    };
    const std::vector<row> rows{
        {"ground 1.0 on the stem front", 1.0, 1.008, 8, 1.0, 8, 0.9},
        {"ground 0.3 on the toe front", 0.3, 0.0, 10, 0.3, 10, 0.25},
        {"foot at 0: tie with segment 1 goes to segment 10", 1.0, 1.008, 8, 0.0, 10, 1.0},
        {"ground -1e-7 accepted", -1e-7, 0.0, 10, -1e-7, 10, 1.0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        test_support::reset_wall_library();
        t_wall();
        int ierr = -1, iseg = -9;
        KOB_SOLAV_GEOM_CREER_PROFIL(r.ground, ierr);
        ASSERT_EQ(ierr, 0);
        double x = -9, y = -9;
        KOB_SOLAV_GEOM_LECTURE_PROFIL(x, y, iseg, ierr);
        EXPECT_NEAR(x, r.x_p, 1e-12);
        EXPECT_EQ(y, r.ground);
        EXPECT_EQ(iseg, r.iseg_p);
        KOB_SOLAV_GEOM_CREER_NATURE(18, 17, 0.5, r.y_inf, 2.0, ierr);
        ASSERT_EQ(ierr, 0);
        double t = -9;
        KOB_SOLAV_MATH_LECTURE_POSITION_PAREMENT(iseg, t, ierr);
        EXPECT_EQ(ierr, 0);
        EXPECT_EQ(iseg, r.iseg_f);
        EXPECT_NEAR(t, r.t_f, 1e-12);
    }
}

TEST_F(SoilTest, DownstreamFaultsRaiseTheDownstreamCodes) {
    struct row {
        std::string name;
        double ground;  // NaN: no ground level given
        std::function<void(int&)> create;
        int code;
    };
    const double none = std::nan("");
    const auto profile = [](double y) { return [=](int& ierr) { KOB_SOLAV_GEOM_CREER_PROFIL(y, ierr); }; };
    const auto nature = [](double g, double gd, double y_inf, double k) {
        return [=](int& ierr) { KOB_SOLAV_GEOM_CREER_NATURE(g, gd, 0.5, y_inf, k, ierr); };
    };
    const auto zone = [](double y_w, double gp) {
        return [=](int& ierr) { KOB_SOLAV_GEOM_CREER_ZONE_HYDRO(y_w, gp, ierr); };
    };
    const auto water = [](double gw, int i_eau, int i_sit) {
        return [=](int& ierr) { KOB_SOLAV_GEOM_CREER_NATURE_EAU(gw, i_eau, i_sit, ierr); };
    };
    const auto read = [](double& x, double& y, int& iseg) {
        return [&](int& ierr) { KOB_SOLAV_GEOM_LECTURE_PROFIL(x, y, iseg, ierr); };
    };
    double x = -9, y = -9;
    int iseg = -9;
    const std::vector<row> rows{
        {"ground below -1e-7", none, profile(-2e-7), 2300407},
        {"ground above the wall", none, profile(5.0), 2300407},
        {"ground read before it is given", none, read(x, y, iseg), 2300406},
        {"K before gamma", 1.0, nature(-1, 18, 0, -2e-7), 2300404},
        {"gamma before the ground", none, nature(-2e-7, 18, 0, 2), 2300402},
        {"gamma_d before the ground", none, nature(18, -2e-7, 0, 2), 2300402},
        {"ground before y_inf", none, nature(18, 17, 9, 2), 2300406},
        {"y_inf above the ground", 1.0, nature(18, 17, 1.0 + 2e-7, 2), 2300403},
        {"y_inf below the wall", 1.0, nature(18, 17, -1.0, 2), 2300403},
        {"water zone before the ground", none, zone(9, -1), 2300406},
        {"water above the ground before gamma'", 1.0, zone(1.0 + 2e-7, -1), 2300401},
        {"gamma' alone", 1.0, zone(0.5, -2e-7), 2300402},
        {"i_eau before i_situation", 1.0, water(10, -1, 5), 2300215},
        {"i_situation before gamma_w", 1.0, water(-1, 1, 5), 2300217},
        {"gamma_w alone", 1.0, water(-1, 1, 1), 2300214},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        test_support::reset_wall_library();
        t_wall();
        int ierr = -1;
        if (!std::isnan(r.ground)) {
            KOB_SOLAV_GEOM_CREER_PROFIL(r.ground, ierr);
            ASSERT_EQ(ierr, 0);
        }
        r.create(ierr);
        EXPECT_EQ(ierr, r.code);
        EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), r.code);
        // Nothing stored.
        double g, gd, r3, y_inf, k, y_w, gp, gw;
        int i_eau, i_sit;
        ierr = 0;
        KOB_SOLAV_MATH_LECTURE_NATURE(g, gd, r3, y_inf, k, ierr);
        EXPECT_EQ(ierr, 2300405);
        KOB_SOLAV_GEOM_LECTURE_ZONE_HYDRO(y_w, gp);
        EXPECT_EQ(y_w, -1e33);
        EXPECT_EQ(gp, -1.0);
        KOB_SOLAV_GEOM_LECTURE_NATURE_EAU(gw, i_eau, i_sit);
        EXPECT_EQ(std::vector<double>({gw, double(i_eau), double(i_sit)}), std::vector<double>({1, 1, 1}));
        if (std::isnan(r.ground)) {
            double xp = -9, yp = -9;
            int ip = -9;
            KOB_SOLAV_GEOM_LECTURE_PROFIL(xp, yp, ip, ierr);
            EXPECT_EQ(std::vector<double>({xp, yp, double(ip)}), std::vector<double>({0, 0, 0}));
        }
    }
    EXPECT_EQ(KOB1_ERR_MESSAGE(2300406), "L'ordonnee origine du profil du sol aval n'a pas ete saisie");
    EXPECT_EQ(KOB1_ERR_MESSAGE(2300407), "L'ordonnee origine du profil du sol aval est incorrecte");
}

TEST_F(SoilTest, DownstreamReadersWithoutNature) {
    int ierr = 0, iseg = -9;
    double t = -9, g = -9, gd = -9, r3 = -9, y_inf = -9, k = -9;
    KOB_SOLAV_MATH_LECTURE_POSITION_PAREMENT(iseg, t, ierr);
    EXPECT_EQ(ierr, 2300405);
    EXPECT_EQ(iseg, 0);
    EXPECT_EQ(t, 0.0);
    ierr = 77;  // kept by the calculation-layer reader
    KOB_SOLAV_MATH_LECTURE_NATURE(g, gd, r3, y_inf, k, ierr);
    EXPECT_EQ(ierr, 2300405);
    EXPECT_EQ(std::vector<double>({g, gd, r3, y_inf, k}), std::vector<double>(5, 0.0));
    t_wall();
    KOB_SOLAV_GEOM_CREER_PROFIL(1.0, ierr);
    KOB_SOLAV_GEOM_CREER_NATURE(18, 17, 0.5, 0.3, 2.0, ierr);
    ASSERT_EQ(ierr, 0);
    ierr = 77;
    KOB_SOLAV_MATH_LECTURE_NATURE(g, gd, r3, y_inf, k, ierr);
    EXPECT_EQ(ierr, 77);
    EXPECT_EQ(std::vector<double>({g, gd, r3, y_inf, k}), std::vector<double>({18, 17, 0.5, 0.3, 2.0}));
}

// ------------------------------------------------------------ foundation soil

TEST_F(SoilTest, FoundationSoilChecksInTheirOrder) {
    double v[7];
    int ierr = 0;
    KOB_SOLFOND_GEOM_LECTURE_NATURE(v[0], v[1], v[2], v[3], v[4], v[5], v[6], ierr);
    EXPECT_EQ(ierr, 2300504);
    EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), 2300504);
    EXPECT_EQ(std::vector<double>(v, v + 7), std::vector<double>({0, 0, 0, 0, 1, 20, 0}));

    struct row {
        std::string name;
        std::array<double, 7> values;  // phi, c', cu, q'u, gamma_Rd, gamma, tau
        int code;
    };
    const std::vector<row> rows{
        {"q'u before phi", {0, 0, 0, 0.5e-7, 1.2, 19, 0}, 2300503},
        {"phi below 1e-7 before c'", {0.5e-7, -1, 0, 400, 1.2, 19, 0}, 2300502},
        {"phi above 90 before c'", {90.000001, -1, 0, 400, 1.2, 19, 0}, 2300502},
        {"c' before cu", {30, -2e-7, -1, 400, 1.2, 19, 0}, 2300501},
        {"cu before gamma_Rd", {30, 0, -2e-7, 400, 2, 19, 0}, 2300508},
        {"gamma_Rd below 1 before gamma", {30, 0, 0, 400, 0.9999999, -1, 0}, 2300505},
        {"gamma_Rd above 1.5", {30, 0, 0, 400, 1.5000001, 19, 0}, 2300505},
        {"gamma before tau", {30, 0, 0, 400, 1.2, -2e-7, -1}, 2300506},
        {"tau alone", {30, 0, 0, 400, 1.2, 19, -2e-7}, 2300507},
        {"bounds accepted", {90, -1e-7, -1e-7, 1e-7, 1.5, -1e-7, -1e-7}, 0},
        {"gamma_Rd 1 accepted", {1e-7, 0, 0, 400, 1.0, 0, 0}, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        test_support::reset_wall_library();
        const std::array<double, 7> before{32, 3, 40, 400, 1.2, 19, 10};
        KOB_SOLFOND_GEOM_CREER_NATURE(before[0], before[1], before[2], before[3], before[4], before[5], before[6],
                                      ierr);
        ASSERT_EQ(ierr, 0);
        const auto& a = r.values;
        KOB_SOLFOND_GEOM_CREER_NATURE(a[0], a[1], a[2], a[3], a[4], a[5], a[6], ierr);
        EXPECT_EQ(ierr, r.code);
        EXPECT_EQ(KOB1_ERR_CODE_ERREUR(), r.code);
        std::array<double, 7> stored{};
        KOB_SOLFOND_GEOM_LECTURE_NATURE(stored[0], stored[1], stored[2], stored[3], stored[4], stored[5], stored[6],
                                        ierr);
        EXPECT_EQ(ierr, 0);
        EXPECT_EQ(stored, r.code == 0 ? r.values : before);
    }
}
