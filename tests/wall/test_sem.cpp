#include <gtest/gtest.h>

#include <array>

#include "wall_fixture.h"

using namespace kob;

namespace {

using FootingUnderside = test_support::WallTest;
using points = std::array<double, wall::NB_SEGS_SEM_MAX>;

}  // namespace

TEST_F(FootingUnderside, ShapeChecks) {
    const struct {
        const char* name;
        int count;
        points x, y;
        int code;
    } cases[] = {
        {"one segment at the limit slope", 1, {2, 0, 0}, {-0.6, 0, 0}, 0},
        {"one segment too steep", 1, {2, 0, 0}, {-0.62, 0, 0}, 2400103},
        {"one segment rising", 1, {2, 0, 0}, {0.1, 0, 0}, 2400103},
        {"one segment of no width", 1, {0, 0, 0}, {0, 0, 0}, 2400103},
        {"two segments", 2, {1, 3, 0}, {-0.2, -0.3, 0}, 0},
        {"second steeper than the first", 2, {1, 3, 0}, {-0.2, -1.0, 0}, 2400104},
        {"second rising", 2, {1, 3, 0}, {-0.2, 0.1, 0}, 2400104},
        {"second going back", 2, {1, 0.8, 0}, {-0.2, -0.3, 0}, 2400104},
        {"first too short against the second", 2, {0.2, 3, 0}, {0, 0, 0}, 2400107},
        {"key", 3, {2, 2, 2.5}, {-0.1, -0.3, -0.3}, 0},
        {"key too deep", 3, {2, 2, 2.5}, {-0.1, -0.5, -0.5}, 2400106},
        {"key side not vertical", 3, {2, 2.1, 2.5}, {-0.1, -0.3, -0.3}, 2400104},
        {"key bottom not horizontal", 3, {2, 2, 2.5}, {-0.1, -0.3, -0.2}, 2400105},
        {"key of no width", 3, {2, 2, 2}, {-0.1, -0.3, -0.3}, 2400101},
        {"underside under a key too steep", 3, {2, 2, 2.5}, {-0.31, -0.35, -0.35}, 2400103},
    };
    for (const auto& c : cases) {
        test_support::reset_wall_library();
        int ierr = -1;
        KOB2_SEM_GEOM_CREER_NBSEGS(c.count, ierr);
        ASSERT_EQ(ierr, 0) << c.name;
        KOB2_SEM_GEOM_CREER_COORD(c.x, c.y, ierr);
        EXPECT_EQ(ierr, c.code) << c.name;
        EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), c.code) << c.name;
        // Checked points are kept for the reader, the others are not.
        points tx{-9, -9, -9}, ty{-9, -9, -9};
        KOB2_SEM_GEOM_LECTURE_COORD(tx, ty, ierr);
        if (c.code == 0) {
            EXPECT_EQ(ierr, 0) << c.name;
            EXPECT_EQ(tx[0], c.x[0]) << c.name;
            EXPECT_EQ(ty[static_cast<std::size_t>(c.count - 1)], c.y[static_cast<std::size_t>(c.count - 1)]);
        } else {
            EXPECT_EQ(ierr, 2400108) << c.name;
        }
    }
}

TEST_F(FootingUnderside, CountChecks) {
    int ierr = -1, n = -9;
    const points x{2, 0, 0}, y{-0.1, 0, 0};
    KOB2_SEM_GEOM_CREER_COORD(x, y, ierr);
    EXPECT_EQ(ierr, 2400102);
    KOB2_SEM_GEOM_LECTURE_NBSEGS(n, ierr);
    EXPECT_EQ(ierr, 2400102);
    EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), 2400102);
    for (const int bad : {0, 4, -1}) {
        KOB2_SEM_GEOM_CREER_NBSEGS(bad, ierr);
        EXPECT_EQ(ierr, 2400101) << bad;
    }
    KOB2_SEM_GEOM_CREER_NBSEGS(2, ierr);
    KOB2_SEM_GEOM_CREER_NBSEGS(4, ierr);  // a refused count leaves the one given
    KOB2_SEM_GEOM_LECTURE_NBSEGS(n, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(n, 2);
    KOB2_SEM_GEOM_CREER_NBSEGS(1, ierr);  // set again, it overwrites
    KOB2_SEM_GEOM_LECTURE_NBSEGS(n, ierr);
    EXPECT_EQ(n, 1);
    KOB2_SEM_GEOM_INITIAL();
    KOB2_SEM_GEOM_LECTURE_NBSEGS(n, ierr);
    EXPECT_EQ(ierr, 2400102);
}
