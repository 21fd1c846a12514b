#include "kob_solam_seg.h"

#include <cstddef>

#include "kob_solam.h"
#include "kob_wall_interne.h"

namespace kob {
namespace {

using wall::EPS_GEOM;
using wall::point;
using wall_detail::echec_kob1;

constexpr int ERR_NUM_SEGR = 2300201;
constexpr int ERR_NB_SEGR = 2300202;
constexpr int ERR_ORIGINE_NON_SAISIE = 2300212;
constexpr int ERR_ABSCISSE_FAIBLE = 2300314;
constexpr int ERR_ABSCISSE_ELEVEE = 2300315;

wall_detail::COM_SOLAM& soil() { return wall_detail::com_solam(); }

}  // namespace

void KOB_SOLAM_SEG_MATH_LECTURE_NOMBRE_SEGMENT_REMBLAI(int& n) { n = soil().n; }

void KOB_SOLAM_SEG_MATH_LECTURE_CARTESIEN_SEGMENT_REMBLAI(int i, double& x, double& y, int& ierr) {
    ierr = 0;
    const auto& s = soil();
    if (i < 1 || i > s.n) return echec_kob1(ERR_NUM_SEGR, ierr);
    const point p = s.end_point(i);
    x = p.x;
    y = p.y;
}

void KOB_SOLAM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT_REMBLAI(int i, double& x1, double& y1, double& x2, double& y2,
                                                          int& ierr) {
    ierr = 0;
    const auto& s = soil();
    if (i < 1 || i > s.n) return echec_kob1(ERR_NUM_SEGR, ierr);
    const point a = s.end_point(i - 1), b = s.end_point(i);
    x1 = a.x;
    y1 = a.y;
    x2 = b.x;
    y2 = b.y;
}

void KOB_SOLAM_SEG_MATH_LECTURE_POLAIRE_SEGMENT_REMBLAI(int i, double& l, double& beta, int& ierr) {
    ierr = 0;
    const auto& s = soil();
    if (i < 1 || i > s.n) return echec_kob1(ERR_NUM_SEGR, ierr);
    l = s.GLB_AM2_TAB_L_SEGR[static_cast<std::size_t>(i - 1)];
    beta = s.GLB_AM2_TAB_BETA_SEGR[static_cast<std::size_t>(i - 1)];
}

void KOB_SOLAM_SEG_MATH_LECTURE_ORIGINE_PROFIL(double& x0, double& y0, int& iseg, int& ierr) {
    ierr = 0;
    const auto& s = soil();
    if (!s.origin_given()) return echec_kob1(ERR_ORIGINE_NON_SAISIE, ierr);
    x0 = s.origine.x;
    y0 = s.origine.y;
    iseg = s.iseg_origine;
}

void KOB_SOLAM_SEG_MATH_MODIFICATION_SEGMENT_REMBLAI(int i, double x, int& ierr) {
    ierr = 0;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    KOB_SOLAM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT_REMBLAI(i, x1, y1, x2, y2, ierr);
    if (ierr != 0) return;
    auto& s = soil();
    if (s.n >= wall::NB_SEGR_MAX) return echec_kob1(ERR_NB_SEGR, ierr);
    if (!(x - x1 > -EPS_GEOM)) return echec_kob1(ERR_ABSCISSE_FAIBLE, ierr);
    if (!(x2 - x > -EPS_GEOM)) return echec_kob1(ERR_ABSCISSE_ELEVEE, ierr);

    for (int j = s.n; j >= i; --j) {
        const auto from = static_cast<std::size_t>(j - 1), to = static_cast<std::size_t>(j);
        s.GLB_AM2_TAB_X_SEGR[to] = s.GLB_AM2_TAB_X_SEGR[from];
        s.GLB_AM2_TAB_Y_SEGR[to] = s.GLB_AM2_TAB_Y_SEGR[from];
        s.GLB_AM2_TAB_L_SEGR[to] = s.GLB_AM2_TAB_L_SEGR[from];
        s.GLB_AM2_TAB_BETA_SEGR[to] = s.GLB_AM2_TAB_BETA_SEGR[from];
    }
    ++s.n;
    const double t = (x - x1) / (x2 - x1);
    const auto first = static_cast<std::size_t>(i - 1), second = static_cast<std::size_t>(i);
    const double l = s.GLB_AM2_TAB_L_SEGR[first];
    s.GLB_AM2_TAB_X_SEGR[first] = x;
    s.GLB_AM2_TAB_Y_SEGR[first] = y1 + t * (y2 - y1);
    s.GLB_AM2_TAB_L_SEGR[first] = t * l;
    s.GLB_AM2_TAB_L_SEGR[second] = (1.0 - t) * l;
}

void KOB_SOLAM_SEG_GEOM_LECTURE_NOMBRE_SEGMENT_REMBLAI(int& nu) { nu = soil().nu; }

void KOB_SOLAM_SEG_GEOM_LECTURE_NUMERO_SEGMENT_REMBLAI(int k, int& i, int& ierr) {
    ierr = 0;
    const auto& s = soil();
    if (k < 1 || k > s.nu) return echec_kob1(ERR_NUM_SEGR, ierr);
    i = s.premier(k);
}

void KOB_SOLAM_SEG_GEOM_LECTURE_EXTREMITE_SEGMENT_REMBLAI(int k, double& x1, double& y1, double& x2, double& y2,
                                                          int& ierr) {
    ierr = 0;
    const auto& s = soil();
    if (k < 1 || k > s.nu) return echec_kob1(ERR_NUM_SEGR, ierr);
    double sx = 0.0, sy = 0.0, ex = 0.0, ey = 0.0;
    if (k == 1) {
        int iseg = 0;
        KOB_SOLAM_SEG_MATH_LECTURE_ORIGINE_PROFIL(sx, sy, iseg, ierr);
    } else {
        KOB_SOLAM_SEG_MATH_LECTURE_CARTESIEN_SEGMENT_REMBLAI(s.premier(k) - 1, sx, sy, ierr);
    }
    if (ierr != 0) return echec_kob1(ierr, ierr);
    KOB_SOLAM_SEG_MATH_LECTURE_CARTESIEN_SEGMENT_REMBLAI(s.dernier(k), ex, ey, ierr);
    if (ierr != 0) return echec_kob1(ierr, ierr);
    x1 = sx;
    y1 = sy;
    x2 = ex;
    y2 = ey;
}

void KOB_SOLAM_SEG_GEOM_MODIFICATION_SEGMENT_REMBLAI(int k, int& ierr) {
    ierr = 0;
    auto& s = soil();
    if (k < 1 || k > s.nu) return echec_kob1(ERR_NUM_SEGR, ierr);
    for (int j = k + 1; j <= s.nu; ++j) ++s.premier(j);
}

}  // namespace kob
