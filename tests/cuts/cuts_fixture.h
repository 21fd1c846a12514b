// Whole-wall models complete enough for the snapshot save, and the stem
// section sequence run on them.
//
// Reference T-wall without key: toe 1.0, stem 0.3 thick with vertical faces,
// heel 2.0, footing 0.5, stem 4.0 high, unit weight 25, plot 1; level dry
// backfill (phi 30, gamma 18) from the stem back at y 4.0; stem origin (6, 3).
//
//           (1.0,4.5) _ (1.3,4.5)
//                    | |   backfill y 4.0
//   (0,0.5) _________| |______________ (3.3,0.5)
//          |                          |
//    (0,0) |__________________________| (3.3,0)
#pragma once

#include <optional>
#include <vector>

#include "com_pous_moyenne_mod.h"
#include "criteria_fixture.h"
#include "kob2_sect.h"
#include "kob2_sect_modele.h"
#include "kob2_sect_effort.h"

namespace kob::test_support {

struct head_load {
    int loading = 1;
    int segment = 5;
    double t = 0.5;
    double h = 2.0, v = 10.0, m = 0.5;  // towards downstream, downward
    double width = 0.2, angle = 30.0;
};

struct whole_wall {
    std::vector<wall::point> outline;
    int nsem = 1;
    int p = 0, q = 0;
    double y0 = 0.0;        // backfill origin, level backfill to x 10
    int stem_back = 0;      // outline segment of the stem back
    double facing_x = 0.0;  // abscissa of the vertical facing
    int facing_end_segment = 0;
    double ground = 0.0;
};

inline whole_wall reference_wall() {
    return {{{3.3, 0}, {3.3, 0.5}, {1.3, 0.5}, {1.3, 4.5}, {1.0, 4.5}, {1.0, 0.5}, {0, 0.5}, {0, 0}},
            1, 6, 3, 4.0, 4, 3.3, 3, 0.3};
}

inline whole_wall keyed_wall() { return {t_wall_with_key, 3, 8, 5, 4.0, 6, 3.5, 5, 0.2}; }

struct wall_options {
    double delta = 0.0;  // stem-back obliquity
    int points = 101;
    std::vector<head_load> heads{};
    bool backfill_load = false;  // uniform 10 on x 2..4 as loading 2
    std::optional<double> water{};
    int cas_calcul = 1;
};

// Combination 1 of each limit state: SLS all factors 1, ULS gamma_S3 1.125,
// thrust 1.35, the rest 1; loading factors 1.
inline constexpr double GS3_ELU = 1.125;
inline constexpr double F2_ELU = 1.35;

inline void build_whole_wall(const whole_wall& w, const wall_options& o = {}) {
    make_outline(w.outline);
    set_footing_line(w.nsem);
    STABI_OK(KOB_KOB_GEOM_CREER_TYPE_KOB(1, ierr));
    STABI_OK(KOB_KOB_GEOM_CREER_POIDS_KOB(25.0, ierr));
    STABI_OK(KOB_KOB_GEOM_CREER_LARGEUR_KOB(1.0, ierr));
    STABI_OK(KOB_KOB_GEOM_CREER_NATURE_SEGMENT_KOB(w.stem_back, o.delta, o.points, ierr));
    STABI_OK(KOB2_SECT_GEOM_CREER_ORIGINE_VOILE(w.p, w.q, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(w.y0, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(10.0, w.y0, ierr));
    STABI_OK(KOB_SOLAM_GEOM_CREER_NATURE(30, 0, GAMMA_SOIL, GAMMA_SOIL, 0, ierr));
    if (o.water) {
        STABI_OK(KOB_SOLAM_GEOM_CREER_ZONE_HYDRO(*o.water, GAMMA_PRIME, 1, ierr));
        STABI_OK(KOB_SOLAM_GEOM_CREER_NATURE_EAU(GAMMA_W, 1, 1, ierr));
    }
    for (const auto& h : o.heads)
        STABI_OK(KOB_CHGMT_GEOM_CREER_CHARGE_KOBALLE(h.loading, h.h, h.v, h.m, h.segment, h.t, h.width, h.angle, ierr));
    if (o.backfill_load)
        STABI_OK(KOB_CHGMT_GEOM_CREER_CHARGE(2, wall::CHARGE_UNIFORME, 2.0, 10.0, 4.0, 10.0, 0.0, ierr));
    double x0 = 0.0, y0 = 0.0;
    int iseg = 0;
    STABI_OK(KOB_SOLAM_GEOM_LECTURE_ORIGINE_PROFIL(x0, y0, iseg, ierr));
    // The facing's origin lies on the first user backfill segment.
    STABI_OK(KOB_PAREM_GEOM_CREER_ORIGINE(1, (w.facing_x - x0) / (10.0 - x0), ierr));
    STABI_OK(KOB_PAREM_GEOM_CREER_EXTREMITE(w.facing_end_segment, 0.0, ierr));
    STABI_OK(KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(1, 0.0, 31, ierr));
    STABI_OK(KOB_SOLAV_GEOM_CREER_PROFIL(w.ground, ierr));
    STABI_OK(KOB_SOLAV_GEOM_CREER_NATURE(GAMMA_SOIL, GAMMA_SOIL, 0, 0.0, 0.0, ierr));
    STABI_OK(KOB_SOLFOND_GEOM_CREER_NATURE(30, 0, 0, 1000, 1, 20, 0, ierr));

    int nl = 0;
    KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_CHARGEMENT(nl);
    const std::vector<double> loadings(static_cast<std::size_t>(nl), 1.0);
    coeffs_comb uls{};
    uls.pouss = F2_ELU;
    store_resultant(true, 1, -40.0, -300.0, -150.0);
    set_combination(true, 1, GS3_ELU, uls, loadings);
    if (o.cas_calcul != 2 && o.cas_calcul != 3) {
        store_resultant(false, 1, -30.0, -250.0, -120.0);
        set_combination(false, 1, 1.0, coeffs_comb{}, loadings);
    }
    set_french(footing_4m());
    types_comb types{};
    types.fill(stability::TYPE_NON_SAISI);
    types[0] = stability::COMB_CARA;
    if (o.cas_calcul != 2 && o.cas_calcul != 3) STABI_OK(KOB2_STABI_GEOM_CREER_TYPE_COMBI_ELS(1, types, ierr));
    types[0] = stability::COMB_FOND;
    STABI_OK(KOB2_STABI_GEOM_CREER_TYPE_COMBI_ELU(1, types, ierr));
}

inline void save_snapshot(int cas_calcul = 1) {
    KOB2_SECT_GEOM_INITIAL_MEMOIRE_ENTREE_SORTIE_KOB();
    STABI_OK(KOB2_SECT_GEOM_CREER_MEMOIRE_ENTREE_SORTIE_KOB(cas_calcul, ierr));
}

// Re-initialise, cut at Y and rebuild the part above; the first code.
inline int rebuild_above(double y) {
    KOB2_SECT_GEOM_INITIAL_COMMON_KOB();
    KOB2_SECT_GEOM_INITIAL_HORIZONTALE();
    int ierr = 0;
    KOB2_SECT_GEOM_CREER_ORDONNEE(y, ierr);
    if (ierr != 0) return ierr;
    for (auto op : {KOB2_SECT_GEOM_CREER_KOB, KOB2_SECT_GEOM_CREER_SOL_AMONT, KOB2_SECT_GEOM_CREER_PAREMENT_AMONT,
                    KOB2_SECT_GEOM_CREER_SOL_AVAL, KOB2_SECT_GEOM_CREER_CHARGE}) {
        op(ierr);
        if (ierr != 0) return ierr;
    }
    return 0;
}

// Forces at O of combination 1 of a limit state on the rebuilt model.
inline triple forces_at_o(bool elu, int situation = 1) {
    triple r;
    int ierr = -1;
    if (elu) {
        KOB2_SECT_GEOM_ELU_CALCUL_EFFORT_I(situation, 1, ierr);
        EXPECT_EQ(ierr, 0);
        KOB2_SECT_GEOM_CALCUL_ELU_EFFORT_O(1, ierr);
        EXPECT_EQ(ierr, 0);
        KOB2_SECT_GEOM_LECTURE_ELU_EFFORT_O(1, r.h, r.v, r.m, ierr);
    } else {
        KOB2_SECT_GEOM_ELS_CALCUL_EFFORT_I(situation, 1, ierr);
        EXPECT_EQ(ierr, 0);
        KOB2_SECT_GEOM_CALCUL_ELS_EFFORT_O(1, ierr);
        EXPECT_EQ(ierr, 0);
        KOB2_SECT_GEOM_LECTURE_ELS_EFFORT_O(1, r.h, r.v, r.m, ierr);
    }
    EXPECT_EQ(ierr, 0);
    return r;
}

inline void reset_cuts() {
    reset_criteria();
    KOB2_SECT_RESET_ETAT();
}

class CutsTest : public ::testing::Test {
protected:
    void SetUp() override { reset_cuts(); }
    void TearDown() override { reset_cuts(); }
};

template <class Case>
class CutsTable : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { reset_cuts(); }
    void TearDown() override { reset_cuts(); }
};

}  // namespace kob::test_support
