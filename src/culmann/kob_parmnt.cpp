#include "kob_parmnt.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "kob_cullman_interne.h"
#include "kob_parmnt_seg.h"
#include "kob_remblai_seg.h"

namespace kob {

using namespace cullman_detail;

namespace {

// COM_PRT1: the facing of the engine.
COM_PRT1 facing = [] {
    COM_PRT1 f;
    f.GLB_PRT1_DELTA_SEGP.fill(cullman::DELTA_NON_SAISI);
    return f;
}();

bool valid_segment(int i) { return i >= 1 && i <= facing.GLB_PRT1_NB_SEGP; }

void last_vertex(double& x, double& y) {
    const int n = facing.GLB_PRT1_NB_SEGP;
    x = n == 0 ? 0.0 : facing.GLB_PRT1_X_SEGP(n);
    y = n == 0 ? 0.0 : facing.GLB_PRT1_Y_SEGP(n);
}

// The backfill surface may meet the facing only at the origin: it must cross
// the levels of the new segment's ends on its +x side, and no backfill vertex
// between those levels may lie on the -x side of the segment's line. The last
// test is not strict for a segment given by its end vertex. A segment of no
// height skips it: no vertex lies within that height, and the first two tests
// already place the backfill where it crosses its level.
// True when the backfill is on the wrong side.
bool backfill_on_wrong_side(double x0, double y0, double x1, double y1, bool by_end_vertex) {
    const COM_RMB2& backfill = com_rmb2();
    const int nb_segr = backfill.GLB_RMB2_NB_SEGR;
    const bool has_height = y0 - y1 > EPS_GEOM;
    int a = 0;
    int b = 0;
    int r = 0;
    while (b == 0 && r < nb_segr) {
        ++r;
        // Segment r (1..nb_segr) read in place.
        const double xs = r == 1 ? 0.0 : backfill.GLB_RMB2_TAB_X_SEGR(r - 1);
        const double ys = r == 1 ? 0.0 : backfill.GLB_RMB2_TAB_Y_SEGR(r - 1);
        const double xe = backfill.GLB_RMB2_TAB_X_SEGR(r);
        const double ye = backfill.GLB_RMB2_TAB_Y_SEGR(r);
        if (ys >= y0 && y0 - ye > EPS_GEOM) {
            a = r;
            if (xs + (ys - y0) * (xe - xs) / (ys - ye) - x0 < -EPS_GEOM) return true;
        }
        if (ys - y1 > EPS_GEOM && ye <= y1) {
            b = r;
            if (xs + (ys - y1) * (xe - xs) / (ys - ye) - x1 < -EPS_GEOM) return true;
        }
        if (a > 0 && a < r && has_height) {
            const double gap = x0 + (y0 - ys) * (x1 - x0) / (y0 - y1) - xs;
            if (by_end_vertex ? gap >= EPS_GEOM : gap > EPS_GEOM) return true;
        }
    }
    return false;
}

void append(double x, double y, double l, double alpha) {
    const int n = ++facing.GLB_PRT1_NB_SEGP;
    facing.GLB_PRT1_X_SEGP(n) = x;
    facing.GLB_PRT1_Y_SEGP(n) = y;
    facing.GLB_PRT1_L_SEGP(n) = l;
    facing.PAR1INCV_SEGP(n) = alpha;
}

}  // namespace

namespace cullman_detail {
COM_PRT1& com_prt1() { return facing; }

bool& instability_judged() {
    static bool judged = true;
    return judged;
}
}  // namespace cullman_detail

void KOB_PARMNT_MATH_INITIAL() {
    facing = COM_PRT1{};
    thrust_unresolved = 0.0;
    far_thrust_unresolved = 0.0;
    facing.GLB_PRT1_DELTA_SEGP.fill(cullman::DELTA_NON_SAISI);
}

void KOB_PARMNT_MATH_CREER_CARTESIEN_SEGMENT(double x, double y, int& ierr) {
    ierr = 0;
    if (facing.GLB_PRT1_NB_SEGP >= cullman::NB_SEGP_MAX) return echec(2200202, ierr);
    double x0 = 0, y0 = 0;
    last_vertex(x0, y0);
    if (y0 - y <= -EPS_GEOM) return echec(2200203, ierr);
    const double dx = x - x0;
    const double l = std::sqrt(dx * dx + (y0 - y) * (y0 - y));
    if (l < EPS_GEOM) return echec(2200204, ierr);
    // A segment of no height takes +-90 through the sine; the ratio is
    // clamped against the rounding of the length.
    const double alpha = std::abs(y0 - y) > EPS_GEOM ? std::atan(dx / (y0 - y))
                                                     : std::asin(std::clamp(dx / l, -1.0, 1.0));
    const bool wrong_side = backfill_on_wrong_side(x0, y0, x, y, true);
    if (wrong_side) return echec(ERR_REMBLAI_SECANT, ierr);
    append(x, y, l, alpha * 180.0 / PI);
}

void KOB_PARMNT_MATH_CREER_POLAIRE_SEGMENT(double l, double alpha, int& ierr) {
    ierr = 0;
    if (facing.GLB_PRT1_NB_SEGP >= cullman::NB_SEGP_MAX) return echec(2200202, ierr);
    if (l < EPS_GEOM) return echec(2200204, ierr);
    if (std::abs(alpha) > 90.0) return echec(2200205, ierr);
    double x0 = 0, y0 = 0;
    last_vertex(x0, y0);
    const double a = alpha * PI / 180.0;
    const double x = x0 + l * std::sin(a);
    const double y = y0 - l * std::cos(a);
    const bool wrong_side = backfill_on_wrong_side(x0, y0, x, y, false);
    if (wrong_side) return echec(ERR_REMBLAI_SECANT, ierr);
    append(x, y, l, alpha);
}

void KOB_PARMNT_MATH_LECTURE_POLAIRE_SEGMENT(int i, double& l, double& alpha, int& ierr) {
    ierr = 0;
    if (!valid_segment(i)) return echec(ERR_NUM_SEGP, ierr);
    l = facing.GLB_PRT1_L_SEGP(i);
    alpha = facing.PAR1INCV_SEGP(i);
}

void KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(int i, double delta, int& ierr) {
    ierr = 0;
    if (!valid_segment(i)) return echec(ERR_NUM_SEGP, ierr);
    if (std::abs(delta) > 90.0) return echec(2200206, ierr);
    facing.GLB_PRT1_DELTA_SEGP(i) = delta;
}

void KOB_PARMNT_MATH_LECTURE_OBLIQUITE_POUSSEE(int i, double& delta, int& ierr) {
    ierr = 0;
    if (!valid_segment(i)) return echec(ERR_NUM_SEGP, ierr);
    delta = facing.GLB_PRT1_DELTA_SEGP(i);
}

void KOB_PARMNT_MATH_CREER_DOS_FICTIF(int i, int& ierr) {
    ierr = 0;
    if (!valid_segment(i)) return echec(ERR_NUM_SEGP, ierr);
    facing.GLB_PRT1_DOS_FICTIF_SEGP(i) = 1;
}

bool KOB_PARMNT_MATH_DOS_FICTIF(int i) { return valid_segment(i) && facing.GLB_PRT1_DOS_FICTIF_SEGP(i) == 1; }

void KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(int i, int q, int& ierr) {
    ierr = 0;
    if (!valid_segment(i)) return echec(ERR_NUM_SEGP, ierr);
    // A segment without a count will take at least one step.
    int total = 0;
    for (int k = 1; k <= facing.GLB_PRT1_NB_SEGP; ++k)
        total += k == i ? q : std::max(1, facing.GLB_PRT1_NB_PAS_SEGP(k));
    if (q <= 0 || total > cullman::NB_PAS_MAX) return echec(ERR_NB_PAS, ierr);
    facing.GLB_PRT1_NB_PAS_SEGP(i) = q;
}

void KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(int i, int& q, int& ierr) {
    ierr = 0;
    if (!valid_segment(i)) return echec(ERR_NUM_SEGP, ierr);
    q = facing.GLB_PRT1_NB_PAS_SEGP(i);
}

void KOB_PARMNT_MATH_COORDONNEE_POINT_SEGMENT(int i, int j, double& x, double& y, int& ierr) {
    ierr = 0;
    if (!valid_segment(i)) return echec(ERR_NUM_SEGP, ierr);
    const int q = facing.GLB_PRT1_NB_PAS_SEGP(i);
    if (j < 0 || j > q) return echec(ERR_INDICE_PAS, ierr);
    if (q <= 0) return echec(ERR_NB_PAS, ierr);
    double xs = 0, ys = 0, xe = 0, ye = 0;
    KOB_PARMNT_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(i, xs, ys, xe, ye, ierr);
    if (ierr != 0) return;
    x = xs + j * (xe - xs) / q;
    y = ys + j * (ye - ys) / q;
}

void KOB_PARMNT_MATH_COORDONNEE_POINT_CURVILIGNE_SEGMENT(int i, double s, double& x, double& y, int& ierr) {
    // The segment's start is read here, not through its accessor: the engine
    // asks for millions of points a run.
    ierr = 0;
    if (!valid_segment(i)) return echec(ERR_NUM_SEGP, ierr);
    const double xs = i == 1 ? 0.0 : facing.GLB_PRT1_X_SEGP(i - 1);
    const double ys = i == 1 ? 0.0 : facing.GLB_PRT1_Y_SEGP(i - 1);
    // The slope's sine and cosine, kept per segment by the slope's bits.
    struct slope_trig {
        std::uint64_t bits = 0;
        bool used = false;
        sin_cos v;
    };
    static std::array<slope_trig, cullman::NB_SEGP_MAX> kept{};
    const double alpha = facing.PAR1INCV_SEGP(i);
    slope_trig& k = kept[static_cast<std::size_t>(i - 1)];
    if (!k.used || k.bits != std::bit_cast<std::uint64_t>(alpha))
        k = {.bits = std::bit_cast<std::uint64_t>(alpha), .used = true, .v = sin_cos_of(alpha * PI / 180.0)};
    const sin_cos trig = k.v;
    x = xs + s * trig.s;
    y = ys - s * trig.c;
}

void KOB_PARMNT_MATH_DECOUPAGE(int& ierr) {
    ierr = 0;
    const int n = facing.GLB_PRT1_NB_SEGP;
    int given = 0;
    int without = 0;
    for (int i = 1; i <= n; ++i) {
        const int q = facing.GLB_PRT1_NB_PAS_SEGP(i);
        if (q != 0) given += q;
        else ++without;
    }
    if (given > cullman::NB_PAS_MAX) return echec(ERR_NB_PAS, ierr);
    for (int i = 1; i <= n; ++i) {
        if (facing.GLB_PRT1_NB_PAS_SEGP(i) != 0) continue;
        const int q = (cullman::NB_PAS_MAX - given) / without;
        KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(i, q, ierr);
        if (ierr != 0) return;
        --without;
        given += q;
    }
}

void KOB_PARMNT_GEOM_INITIAL() { KOB_PARMNT_MATH_INITIAL(); }

void KOB_PARMNT_GEOM_CREER_CARTESIEN_SEGMENT(double x, double y, int& ierr) {
    ierr = 0;
    KOB_PARMNT_MATH_CREER_CARTESIEN_SEGMENT(x, y, ierr);
}

void KOB_PARMNT_GEOM_CREER_POLAIRE_SEGMENT(double l, double alpha, int& ierr) {
    ierr = 0;
    KOB_PARMNT_MATH_CREER_POLAIRE_SEGMENT(l, alpha, ierr);
}

void KOB_PARMNT_GEOM_LECTURE_CARTESIEN_SEGMENT(int i, double& x, double& y, int& ierr) {
    ierr = 0;
    KOB_PARMNT_SEG_MATH_LECTURE_CARTESIEN_SEGMENT(i, x, y, ierr);
}

void KOB_PARMNT_GEOM_LECTURE_POLAIRE_SEGMENT(int i, double& l, double& alpha, int& ierr) {
    ierr = 0;
    KOB_PARMNT_MATH_LECTURE_POLAIRE_SEGMENT(i, l, alpha, ierr);
}

void KOB_PARMNT_GEOM_LECTURE_EXTREMITE_SEGMENT(int i, double& x1, double& y1, double& x2, double& y2, int& ierr) {
    ierr = 0;
    KOB_PARMNT_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(i, x1, y1, x2, y2, ierr);
}

void KOB_PARMNT_GEOM_LECTURE_NOMBRE_SEGMENT(int& n) { KOB_PARMNT_SEG_MATH_LECTURE_NOMBRE_SEGMENT(n); }

void KOB_PARMNT_GEOM_CREER_OBLIQUITE_POUSSEE(int i, double delta, int& ierr) {
    ierr = 0;
    KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(i, delta, ierr);
}

void KOB_PARMNT_GEOM_LECTURE_OBLIQUITE_POUSSEE(int i, double& delta, int& ierr) {
    ierr = 0;
    KOB_PARMNT_MATH_LECTURE_OBLIQUITE_POUSSEE(i, delta, ierr);
}

void KOB_PARMNT_GEOM_CREER_NOMBRE_PAS_SEGMENT(int i, int q, int& ierr) {
    ierr = 0;
    KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(i, q, ierr);
}

void KOB_PARMNT_GEOM_LECTURE_NOMBRE_PAS_SEGMENT(int i, int& q, int& ierr) {
    ierr = 0;
    KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(i, q, ierr);
}

void KOB_PARMNT_GEOM_COORDONNEE_POINT_SEGMENT(int i, int j, double& x, double& y, int& ierr) {
    ierr = 0;
    KOB_PARMNT_MATH_COORDONNEE_POINT_SEGMENT(i, j, x, y, ierr);
}

void KOB_PARMNT_GEOM_COORDONNEE_POINT_CURVILIGNE_SEGMENT(int i, double s, double& x, double& y, int& ierr) {
    ierr = 0;
    KOB_PARMNT_MATH_COORDONNEE_POINT_CURVILIGNE_SEGMENT(i, s, x, y, ierr);
}

void KOB_PARMNT_RESET_ETAT() { KOB_PARMNT_MATH_INITIAL(); }

}  // namespace kob
