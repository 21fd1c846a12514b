#include "kob_charg.h"

#include <cmath>

#include "kob_cullman_interne.h"
#include "kob_remblai_seg.h"

namespace kob {

using namespace cullman_detail;

namespace {

// COM_CH2: the loads of the backfill segments.
COM_CH2 loads;

bool valid_segment(int i) {
    int n = 0;
    KOB_REMBLAI_SEG_MATH_LECTURE_NOMBRE_SEGMENT(n);
    return i >= 1 && i <= n;
}

void create(int i, int type, double p1, double p2, double incn, int& ierr) {
    ierr = 0;
    if (!valid_segment(i)) return echec(ERR_NUM_SEGR, ierr);
    if (p1 < -EPS_GEOM || p2 < -EPS_GEOM) return echec(2200302, ierr);
    if (std::abs(incn) >= 90.0) return echec(2200307, ierr);
    int& n = loads.GLB_CH2_NB_CHA_SEGR(i);
    if (n >= cullman::NB_CHA_SEGR_MAX) return echec(2200303, ierr);
    ++n;
    loads.GLB_CH2_TYPE_SEGR(i, n) = type;
    loads.GLB_CH2_P1_SEGR(i, n) = p1;
    loads.GLB_CH2_P2_SEGR(i, n) = p2;
    loads.GLB_CH2_INCN_SEGR(i, n) = incn;
}

}  // namespace

namespace cullman_detail {
COM_CH2& com_ch2() { return loads; }
}  // namespace cullman_detail

void KOB_CHARG_MATH_INITIAL() { loads = COM_CH2{}; }

void KOB_CHARG_MATH_CREER_COUTEAU(int i, double p, double incn, int& ierr) { create(i, 1, p, 0.0, incn, ierr); }

void KOB_CHARG_MATH_CREER_SURFACIQUE_UNIFORME(int i, double q, double incn, int& ierr) {
    create(i, 2, q, q, incn, ierr);
}

void KOB_CHARG_MATH_CREER_SURFACIQUE_TRAPEZOIDALE(int i, double q1, double q2, double incn, int& ierr) {
    create(i, 3, q1, q2, incn, ierr);
}

void KOB_CHARG_MATH_LECTURE_SEGMENT_REMBLAI(int i, int& n, KOB_CHARG_TAB_TYPES& types, KOB_CHARG_TAB_VALEURS& p1,
                                            KOB_CHARG_TAB_VALEURS& p2, KOB_CHARG_TAB_VALEURS& incn, int& ierr) {
    ierr = 0;
    if (!valid_segment(i)) return echec(ERR_NUM_SEGR, ierr);
    n = loads.GLB_CH2_NB_CHA_SEGR(i);
    for (int j = 1; j <= n; ++j) {
        const auto e = static_cast<std::size_t>(j - 1);
        types[e] = loads.GLB_CH2_TYPE_SEGR(i, j);
        p1[e] = loads.GLB_CH2_P1_SEGR(i, j);
        p2[e] = loads.GLB_CH2_P2_SEGR(i, j);
        incn[e] = loads.GLB_CH2_INCN_SEGR(i, j);
    }
}

void KOB_CHARG_MATH_CALCUL_RESULTANTE(int i, double& fx, double& fy, int& ierr) {
    ierr = 0;
    if (!valid_segment(i)) return echec(ERR_NUM_SEGR, ierr);
    double sum_x = 0.0;
    double sum_y = 0.0;
    for (int k = 1; k <= i; ++k) {
        double l = 0, beta = 0;
        KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(k, l, beta, ierr);
        if (ierr != 0) return;
        for (int j = 1; j <= loads.GLB_CH2_NB_CHA_SEGR(k); ++j) {
            const double p1 = loads.GLB_CH2_P1_SEGR(k, j);
            double force = 0.0;
            switch (loads.GLB_CH2_TYPE_SEGR(k, j)) {
                case 1: force = p1; break;
                case 2: force = l * p1; break;
                case 3: force = l * (p1 + loads.GLB_CH2_P2_SEGR(k, j)) * 0.5; break;
                default: continue;
            }
            const double a = (beta + loads.GLB_CH2_INCN_SEGR(k, j)) * PI / 180.0;
            sum_x += force * std::sin(a);
            sum_y -= force * std::cos(a);
        }
    }
    fx = sum_x;
    fy = sum_y;
}

void KOB_CHARG_MATH_CALCUL_POLYNOME(int i, double& ax, double& bx, double& cx, double& ay, double& by,
                                    double& cy, int& ierr) {
    ierr = 0;
    if (!valid_segment(i)) return echec(ERR_NUM_SEGR, ierr);
    double l = 0, beta = 0;
    KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(i, l, beta, ierr);
    if (ierr != 0) return;
    double c[6] = {};  // ax, bx, cx, ay, by, cy
    for (int j = 1; j <= loads.GLB_CH2_NB_CHA_SEGR(i); ++j) {
        const double p1 = loads.GLB_CH2_P1_SEGR(i, j);
        const double a = (beta + loads.GLB_CH2_INCN_SEGR(i, j)) * PI / 180.0;
        const double sin_a = std::sin(a);
        const double cos_a = std::cos(a);
        switch (loads.GLB_CH2_TYPE_SEGR(i, j)) {
            case 1:
                c[2] += p1 * sin_a;
                c[5] -= p1 * cos_a;
                break;
            case 3: {
                // The density grows linearly: its integral from 0 to t.
                const double slope = (loads.GLB_CH2_P2_SEGR(i, j) - p1) / (l + l);
                c[0] += slope * sin_a;
                c[3] -= slope * cos_a;
            }
                [[fallthrough]];
            case 2:
                c[1] += p1 * sin_a;
                c[4] -= p1 * cos_a;
                break;
            default: break;
        }
    }
    ax = c[0];
    bx = c[1];
    cx = c[2];
    ay = c[3];
    by = c[4];
    cy = c[5];
}

void KOB_CHARG_RESET_ETAT() { KOB_CHARG_MATH_INITIAL(); }

}  // namespace kob
