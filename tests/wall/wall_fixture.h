// Every test of the wall library starts from the program-start state of the
// library and of the Culmann family behind it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "kob1_err.h"
#include "kob2_err.h"
#include "kob2_sem.h"
#include "kob_err_crit.h"
#include "kob_err_cullman.h"
#include "kob_calcul.h"
#include "kob_chgmt.h"
#include "kob_kob.h"
#include "kob_math.h"
#include "kob_parem.h"
#include "kob_parem_seg.h"
#include "kob_solam.h"
#include "kob_solam_seg.h"
#include "kob_solav.h"
#include "kob_solfond.h"

namespace kob::test_support {

inline void reset_wall_library() {
    KOB2_ERR_RESET_ETAT();
    KOB1_ERR_RESET_ETAT();
    KOB_ERR_CRIT_RESET_ETAT();
    KOB_ERR_CULLMAN_RESET_ETAT();
    KOB_KOB_RESET_ETAT();
    KOB2_SEM_RESET_ETAT();
    KOB_SOLAM_RESET_ETAT();
    KOB_SOLAV_RESET_ETAT();
    KOB_SOLFOND_RESET_ETAT();
    KOB_CALCUL_RESET_ETAT();
    KOB_PAREM_RESET_ETAT();
    KOB_CHGMT_RESET_ETAT();
}


// Builds the outline point by point; the first refusal is returned.
inline int build_outline(const std::vector<wall::point>& points) {
    for (const auto& p : points) {
        int ierr = -1;
        KOB_KOB_GEOM_CREER_SEGMENT_KOB(p.x, p.y, ierr);
        if (ierr != 0) return ierr;
    }
    return 0;
}

// T-shaped wall with a key: footing 0..3.5 m with the key under the heel,
// stem from 0.6 to 4.6 m, 10 segments counter-clockwise from the toe.
inline const std::vector<wall::point> t_wall_with_key{{3.1, 0},    {3.1, -0.5}, {3.5, -0.5}, {3.5, 0.4},
                                                      {1.5, 0.6},  {1.38, 4.6}, {1.08, 4.6}, {1, 0.6},
                                                      {0, 0.4},    {0, 0}};

// The wall of OUTLINE with its footing line on its first NSEM segments, the
// backfill origin at level Y0 and the user backfill segments ending at
// POINTS. Fails the test on any refusal.
inline void build_wall_and_backfill(const std::vector<wall::point>& outline, int nsem, double y0,
                                    const std::vector<wall::point>& points) {
    ASSERT_EQ(build_outline(outline), 0);
    int ierr = -1;
    std::array<int, wall::NB_SEG_KOB_MAX> flags{};
    flags.fill(1);
    KOB_KOB_GEOM_CREER_LIGNE_SEMELLE_KOB(nsem, flags, ierr);
    ASSERT_EQ(ierr, 0);
    KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(y0, ierr);
    ASSERT_EQ(ierr, 0);
    for (const auto& p : points) {
        KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(p.x, p.y, ierr);
        ASSERT_EQ(ierr, 0);
    }
}

// Internal backfill vertices 0..n.
inline std::vector<wall::point> backfill_vertices() {
    std::vector<wall::point> v;
    int n = 0, ierr = 0;
    KOB_SOLAM_SEG_MATH_LECTURE_NOMBRE_SEGMENT_REMBLAI(n);
    double x0 = 0, y0 = 0;
    int iseg = 0;
    KOB_SOLAM_SEG_MATH_LECTURE_ORIGINE_PROFIL(x0, y0, iseg, ierr);
    v.push_back({x0, y0});
    for (int i = 1; i <= n; ++i) {
        double x = 0, y = 0;
        KOB_SOLAM_SEG_MATH_LECTURE_CARTESIEN_SEGMENT_REMBLAI(i, x, y, ierr);
        v.push_back({x, y});
    }
    return v;
}

// Stem-back abscissa of the T-wall with key at level 4.
inline constexpr double X0_T_WALL = 1.398;

class WallTest : public ::testing::Test {
protected:
    void SetUp() override { reset_wall_library(); }
    void TearDown() override { reset_wall_library(); }
};

}  // namespace kob::test_support
