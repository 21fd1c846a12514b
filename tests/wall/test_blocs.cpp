// Soil blocks: areas and centroids of the soil behind and in front of the
// wall, split at the water level, and their caches.
#include <array>

#include "wall_fixture.h"

namespace kob {
namespace {

using test_support::WallTest;

struct six {
    double a1 = 0, xg1 = 0, yg1 = 0, a2 = 0, xg2 = 0, yg2 = 0;
    int ierr = -1;
};

six upstream_block() {
    six b;
    KOB_SOLAM_MATH_CALCUL_SECTION_CENTRE(b.a1, b.xg1, b.yg1, b.a2, b.xg2, b.yg2, b.ierr);
    return b;
}

// T-wall with key, flat backfill at 4.0, facing down x = 3.5 to the key.
class BlocksTest : public WallTest {
protected:
    void SetUp() override {
        WallTest::SetUp();
        test_support::build_wall_and_backfill(test_support::t_wall_with_key, 3, 4.0, {{10.0, 4.0}});
        int ierr = -1;
        KOB_PAREM_GEOM_CREER_ORIGINE(1, (3.5 - test_support::X0_T_WALL) / (10.0 - test_support::X0_T_WALL), ierr);
        ASSERT_EQ(ierr, 0);
        KOB_PAREM_GEOM_CREER_CARTESIEN_SEGMENT(3.5, 0.4, ierr);
        ASSERT_EQ(ierr, 0);
        KOB_PAREM_GEOM_CREER_EXTREMITE(4, 0.0, ierr);
        ASSERT_EQ(ierr, 0);
    }
};

TEST_F(BlocksTest, UpstreamBlockWholeAndSplitAtTheWater) {
    auto b = upstream_block();
    ASSERT_EQ(b.ierr, 0);
    EXPECT_NEAR(b.a1, 7.1734, 1e-10);
    EXPECT_NEAR(b.xg1, 2.48430, 5e-6);
    EXPECT_NEAR(b.yg1, 2.26444, 5e-6);
    EXPECT_EQ(b.a2, 0.0);
    int ierr = -1;
    KOB_SOLAM_GEOM_CREER_ZONE_HYDRO(2.0, 1.0, 0, ierr);
    ASSERT_EQ(ierr, 0);
    b = upstream_block();
    EXPECT_NEAR(b.a2, 3.0294, 1e-10);
    EXPECT_NEAR(b.xg2, 2.51217, 5e-6);
    EXPECT_NEAR(b.yg2, 1.25165, 5e-6);
    EXPECT_NEAR(b.a1, 4.1440, 1e-10);
    EXPECT_NEAR(b.xg1, 2.46393, 5e-6);
    EXPECT_NEAR(b.yg1, 3.00483, 5e-6);
}

TEST_F(BlocksTest, UpstreamBlockNeedsTheFacingEnd) {
    KOB_PAREM_GEOM_INITIAL();
    EXPECT_EQ(upstream_block().ierr, 2300309);
}

TEST_F(BlocksTest, CachesHoldWhatIsStoredUntilInitial) {
    double a1 = 0, x1 = 0, y1 = 0, a2 = 0, x2 = 0, y2 = 0;
    KOB_SOLAM_MATH_LECTURE_SECTION_CENTRE(a1, x1, y1, a2, x2, y2);
    EXPECT_EQ(a1, -1.0);
    KOB_SOLAM_MATH_STOCKER_SECTION_CENTRE(1, 2, 3, 4, 5, 6);
    KOB_SOLAV_MATH_STOCKER_SECTION_CENTRE_AU_DESSUS_ORIGINE_VOILE(7, 8, 9, 10, 11, 12);
    KOB_SOLAM_MATH_LECTURE_SECTION_CENTRE(a1, x1, y1, a2, x2, y2);
    EXPECT_EQ(y2, 6.0);
    KOB_SOLAV_MATH_LECTURE_SECTION_CENTRE_AU_DESSUS_ORIGINE_VOILE(a1, x1, y1, a2, x2, y2);
    EXPECT_EQ(a1, 7.0);
    KOB_SOLAV_MATH_LECTURE_SECTION_CENTRE_ENTRE_0_ET_ORIGINE_VOILE(a1, x1, y1, a2, x2, y2);
    EXPECT_EQ(a1, -1.0);
    KOB_SOLAM_GEOM_INITIAL();
    KOB_SOLAV_GEOM_INITIAL();
    KOB_SOLAM_MATH_LECTURE_SECTION_CENTRE(a1, x1, y1, a2, x2, y2);
    EXPECT_EQ(a1, -1.0);
    KOB_SOLAV_MATH_LECTURE_SECTION_CENTRE_AU_DESSUS_ORIGINE_VOILE(a1, x1, y1, a2, x2, y2);
    EXPECT_EQ(a1, -1.0);
}

TEST_F(BlocksTest, DownstreamBlockAndItsTwoPartsAtTheStemOrigin) {
    int ierr = -1;
    six b;
    KOB_SOLAV_MATH_CALCUL_SECTION_CENTRE(b.a1, b.xg1, b.yg1, b.a2, b.xg2, b.yg2, b.ierr);
    EXPECT_EQ(b.ierr, 2300406);
    KOB_SOLAV_GEOM_CREER_PROFIL(1.0, ierr);
    ASSERT_EQ(ierr, 0);
    KOB_SOLAV_MATH_CALCUL_SECTION_CENTRE(b.a1, b.xg1, b.yg1, b.a2, b.xg2, b.yg2, b.ierr);
    EXPECT_EQ(b.ierr, 2300405);
    KOB_SOLAV_GEOM_CREER_NATURE(18, 10, 0, 0, 1, ierr);
    ASSERT_EQ(ierr, 0);
    KOB_SOLAV_MATH_CALCUL_SECTION_CENTRE(b.a1, b.xg1, b.yg1, b.a2, b.xg2, b.yg2, b.ierr);
    ASSERT_EQ(b.ierr, 0);
    EXPECT_NEAR(b.a1, 0.5016, 1e-10);
    EXPECT_NEAR(b.xg1, 0.468376, 5e-7);
    EXPECT_NEAR(b.yg1, 0.747049, 5e-7);
    EXPECT_EQ(b.a2, 0.0);

    KOB_SOLAV_GEOM_CREER_ZONE_HYDRO(0.7, 1.0, ierr);
    ASSERT_EQ(ierr, 0);
    for (double y_o : {0.3, 0.5, 0.8}) {
        six w, lo, hi;
        KOB_SOLAV_MATH_CALCUL_SECTION_CENTRE(w.a1, w.xg1, w.yg1, w.a2, w.xg2, w.yg2, w.ierr);
        KOB_SOLAV_MATH_CALCUL_SECTION_CENTRE_ENTRE_0_ET_ORIGINE_VOILE(y_o, lo.a1, lo.xg1, lo.yg1, lo.a2, lo.xg2,
                                                                      lo.yg2, lo.ierr);
        KOB_SOLAV_MATH_CALCUL_SECTION_CENTRE_AU_DESSUS_ORIGINE_VOILE(y_o, hi.a1, hi.xg1, hi.yg1, hi.a2, hi.xg2,
                                                                     hi.yg2, hi.ierr);
        ASSERT_EQ(lo.ierr + hi.ierr, 0);
        EXPECT_NEAR(w.a1 + w.a2, 0.5016, 1e-10);
        EXPECT_NEAR(lo.a1 + hi.a1, w.a1, 1e-12) << y_o;
        EXPECT_NEAR(lo.a2 + hi.a2, w.a2, 1e-12) << y_o;
        EXPECT_NEAR(lo.a1 * lo.yg1 + hi.a1 * hi.yg1, w.a1 * w.yg1, 1e-12) << y_o;
        EXPECT_NEAR(lo.a2 * lo.xg2 + hi.a2 * hi.xg2, w.a2 * w.xg2, 1e-12) << y_o;
    }
}

}  // namespace
}  // namespace kob
