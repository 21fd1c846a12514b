// The two wall models every action test reads, built through the wall
// objects' data layer from the program-start state of the wall library.
//
// T-wall: footing 0..3 m, 1 m thick, stem 0.8..1.2 m up to 6 m; footing
// line on segment 1, the underside (0, 0)-(3, 0). Backfill from the stem
// back at level 5 to (3, 5 + rise), then level to (10, 5 + rise); facing
// from (3, 5 + rise) down to the heel top (segment 3, (3, 1)-(1.2, 1)).
//
//        (0.8,6) ___ (1.2,6)
//               |   |    backfill
//               |   |________________
//   ground      |   |   |facing
//   (0,1) ______|   |___|(3,1)
//        |   toe         heel |
//   (0,0)|____________________|(3,0)
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "com_pous_moyenne_mod.h"
#include "kob_charg.h"
#include "kob_cullman1.h"
#include "kob_parmnt.h"
#include "kob_remblai.h"
#include "kob_stabi.h"
#include "wall_fixture.h"

namespace kob::test_support {

#define STABI_OK(call)                   \
    do {                                 \
        int ierr = -1;                   \
        call;                            \
        ASSERT_EQ(ierr, 0) << #call;     \
    } while (0)

// |actual - expected| within TOL relative to |expected|, absolute below 1.
inline ::testing::AssertionResult near_rel(double actual, double expected, double tol = 1e-12) {
    if (std::abs(actual - expected) <= tol * std::max(1.0, std::abs(expected)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "actual " << actual << ", expected " << expected << ", difference "
                                         << actual - expected;
}

struct triple {
    double h = 0.0;
    double v = 0.0;
    double m = 0.0;
};

inline void expect_triple(const triple& actual, const triple& expected, double tol = 1e-12) {
    EXPECT_TRUE(near_rel(actual.h, expected.h, tol)) << "H";
    EXPECT_TRUE(near_rel(actual.v, expected.v, tol)) << "V";
    EXPECT_TRUE(near_rel(actual.m, expected.m, tol)) << "M";
}

inline void set_seismic(double kh, double kv) {
    STABI_OK(KOB_CALCUL_GEOM_CREER_EFFET_SISMIQUE(kh, kv, 0.0, 1.0, 0.0, 0, ierr));
}

inline void make_outline(const std::vector<wall::point>& outline) { ASSERT_EQ(build_outline(outline), 0); }

inline void set_footing_line(int n) {
    std::array<int, wall::NB_SEG_KOB_MAX> flags{};
    flags.fill(1);
    STABI_OK(KOB_KOB_GEOM_CREER_LIGNE_SEMELLE_KOB(n, flags, ierr));
}

// Gravity wall: trapezoid (0,0), (2,0), (0.8,3), (0.3,3).
inline const std::vector<wall::point> gravity_outline{{2, 0}, {0.8, 3}, {0.3, 3}, {0, 0}};

inline void build_gravity_wall(double gamma_b, double b) {
    make_outline(gravity_outline);
    set_footing_line(1);
    STABI_OK(KOB_KOB_GEOM_CREER_TYPE_KOB(2, ierr));
    STABI_OK(KOB_KOB_GEOM_CREER_POIDS_KOB(gamma_b, ierr));
    STABI_OK(KOB_KOB_GEOM_CREER_LARGEUR_KOB(b, ierr));
}

inline const std::vector<wall::point> t_wall_outline{{3, 0},   {3, 1},   {1.2, 1}, {1.2, 6},
                                                     {0.8, 6}, {0.8, 1}, {0, 1},   {0, 0}};

struct water {
    double level = 0.0;
    int i_eau = 1;
};

struct t_wall {
    double b = 1.0;
    double rise = 0.0;  // of the backfill between the stem and the facing
    // Facing: vertices between its origin and its end, end abscissa on the
    // heel top (0 at (3, 1)).
    std::vector<wall::point> facing_vertices{};
    double facing_end_t = 0.0;
    std::optional<water> upstream{};
    bool upstream_nature = true;
    bool footing_line = true;
    // Downstream ground level; none when not given.
    std::optional<double> ground{};
    bool downstream_nature = true;
    double y_inf = 0.0;
    double k = 2.0;
    std::optional<water> downstream{};
    double surcharge = 0.0;
    bool loads = false;
    double head_width = 3.0;
};

inline constexpr double GAMMA_W = 10.0;
inline constexpr double GAMMA_PRIME = 10.0;
inline constexpr double GAMMA_SOIL = 18.0;
inline constexpr double GAMMA_DRY = 20.0;

inline void build_t_wall(const t_wall& c) {
    make_outline(t_wall_outline);
    if (c.footing_line) set_footing_line(1);
    STABI_OK(KOB_KOB_GEOM_CREER_TYPE_KOB(1, ierr));
    STABI_OK(KOB_KOB_GEOM_CREER_POIDS_KOB(25.0, ierr));
    STABI_OK(KOB_KOB_GEOM_CREER_LARGEUR_KOB(c.b, ierr));
    if (!c.footing_line) return;

    STABI_OK(KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(5.0, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(3.0, 5.0 + c.rise, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(10.0, 5.0 + c.rise, ierr));
    if (c.upstream_nature) STABI_OK(KOB_SOLAM_GEOM_CREER_NATURE(30, 0, GAMMA_SOIL, GAMMA_DRY, 0, ierr));
    if (c.upstream) {
        STABI_OK(KOB_SOLAM_GEOM_CREER_ZONE_HYDRO(c.upstream->level, GAMMA_PRIME, 1, ierr));
        STABI_OK(KOB_SOLAM_GEOM_CREER_NATURE_EAU(GAMMA_W, c.upstream->i_eau, 1, ierr));
    }

    if (c.ground) {
        STABI_OK(KOB_SOLAV_GEOM_CREER_PROFIL(*c.ground, ierr));
        if (c.downstream_nature) STABI_OK(KOB_SOLAV_GEOM_CREER_NATURE(GAMMA_SOIL, GAMMA_DRY, 0, c.y_inf, c.k, ierr));
        if (c.downstream) {
            STABI_OK(KOB_SOLAV_GEOM_CREER_ZONE_HYDRO(c.downstream->level, GAMMA_PRIME, ierr));
            STABI_OK(KOB_SOLAV_GEOM_CREER_NATURE_EAU(GAMMA_W, c.downstream->i_eau, 1, ierr));
        }
    }

    if (c.loads) {
        // Loading 1: a line load inclined 10 degrees; loading 2: a uniform
        // load before the facing origin and a trapezoidal one beyond it;
        // loading 3: a head load only.
        STABI_OK(KOB_CHGMT_GEOM_CREER_CHARGE(1, wall::CHARGE_COUTEAU, 2.0, 10.0, 0.0, 0.0, 10.0, ierr));
        STABI_OK(KOB_CHGMT_GEOM_CREER_CHARGE(2, wall::CHARGE_UNIFORME, 1.5, 10.0, 2.5, 10.0, 0.0, ierr));
        STABI_OK(KOB_CHGMT_GEOM_CREER_CHARGE(2, wall::CHARGE_TRAPEZOIDALE, 4.0, 5.0, 6.0, 15.0, 0.0, ierr));
        STABI_OK(KOB_CHGMT_GEOM_CREER_CHARGE_KOBALLE(3, 5.0, 20.0, 1.0, 5, 0.5, c.head_width, 30.0, ierr));
    }
    if (c.surcharge > 0.0) STABI_OK(KOB_CHGMT_GEOM_CREER_CHARGE_AVAL(c.surcharge, ierr));

    STABI_OK(KOB_PAREM_GEOM_CREER_ORIGINE(2, 0.0, ierr));
    for (const auto& p : c.facing_vertices) STABI_OK(KOB_PAREM_GEOM_CREER_CARTESIEN_SEGMENT(p.x, p.y, ierr));
    STABI_OK(KOB_PAREM_GEOM_CREER_EXTREMITE(3, c.facing_end_t, ierr));
}

// The wall library, the Culmann engine behind it and the two stores.
inline void reset_stability() {
    reset_wall_library();
    KOB_REMBLAI_RESET_ETAT();
    KOB_PARMNT_RESET_ETAT();
    KOB_CHARG_RESET_ETAT();
    KOB_CULL1_RESET_ETAT();
    KOB_STABI_RESET_ETAT();
    COM_POUS_RESET_ETAT();
}

template <class Case>
class StabilityTable : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { reset_stability(); }
    void TearDown() override { reset_stability(); }
};

class StabilityTest : public ::testing::Test {
protected:
    void SetUp() override { reset_stability(); }
    void TearDown() override { reset_stability(); }
};

// Rectangular gravity wall 1.5 m wide and 3.2 m high, unit weight 24; level
// dry backfill (phi 30, gamma 18) from the back at y 3; facing down the back
// from (1.5, 3) to the rear bottom corner (1.5, 0), 3 m long; downstream
// ground at y 0.2 with K 0; a foundation soil for the ULS weighting.
struct rect_wall {
    double delta = 0.0;
    double b = 1.0;
    int points = 31;
};

inline void build_rect_wall(const rect_wall& c) {
    make_outline({{1.5, 0}, {1.5, 3.2}, {0, 3.2}, {0, 0}});
    set_footing_line(1);
    STABI_OK(KOB_KOB_GEOM_CREER_TYPE_KOB(2, ierr));
    STABI_OK(KOB_KOB_GEOM_CREER_POIDS_KOB(24.0, ierr));
    STABI_OK(KOB_KOB_GEOM_CREER_LARGEUR_KOB(c.b, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(3.0, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(10.0, 3.0, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_NATURE(30, 0, GAMMA_SOIL, GAMMA_SOIL, 0, ierr));
    STABI_OK(KOB_PAREM_GEOM_CREER_ORIGINE(1, 0.0, ierr));
    STABI_OK(KOB_PAREM_GEOM_CREER_EXTREMITE(2, 0.0, ierr));
    STABI_OK(KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(1, c.delta, c.points, ierr));
    STABI_OK(KOB_SOLAV_GEOM_CREER_PROFIL(0.2, ierr));
    STABI_OK(KOB_SOLAV_GEOM_CREER_NATURE(GAMMA_SOIL, GAMMA_SOIL, 0, 0.0, 0.0, ierr));
    STABI_OK(KOB_SOLFOND_GEOM_CREER_NATURE(30, 0, 0, 1000, 1, 20, 0, ierr));
}

// Combination N of a limit state with the factors F and GAMMA_S3, loading
// factors TCPCHG(1..).
inline void set_combination(bool elu, int n, double gamma_s3, const coeffs_comb& f,
                            const std::vector<double>& tcpchg = {}) {
    const int m = static_cast<int>(tcpchg.size());
    if (elu)
        STABI_OK(KOB_CALCUL_GEOM_CREER_ELU_COEFF_COMB(n, gamma_s3, f, m, tcpchg, ierr));
    else
        STABI_OK(KOB_CALCUL_GEOM_CREER_ELS_COEFF_COMB(n, gamma_s3, f, m, tcpchg, ierr));
}

inline triple read_resultant(bool elu, int n) {
    triple r;
    int ierr = -1;
    if (elu)
        KOB_STABI_GEOM_LECTURE_EFFORT_ELU(n, r.h, r.v, r.m, ierr);
    else
        KOB_STABI_GEOM_LECTURE_EFFORT_ELS(n, r.h, r.v, r.m, ierr);
    EXPECT_EQ(ierr, 0);
    return r;
}

// The upstream thrust of a design case with unit factors and no loading.
inline triple thrust(int situation, int mode, double kh, double kv, double f2 = 1.0) {
    triple r;
    int ierr = -1;
    const stability::per_loading none;
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AMONT(situation, mode, kh, kv, f2, 1.0, 1.0, none, r.h, r.v, r.m, 1.0,
                                                   0.0, ierr);
    EXPECT_EQ(ierr, 0);
    return r;
}

template <class Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

}  // namespace kob::test_support
