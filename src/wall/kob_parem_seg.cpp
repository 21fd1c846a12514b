#include "kob_parem_seg.h"

#include "kob_solam_seg.h"
#include "kob_wall_interne.h"

namespace kob {
namespace {

using wall_detail::echec_kob1;

constexpr int ERR_NUM_SEGP = 2300301;
constexpr int ERR_EXTREMITE = 2300309;

}  // namespace

void KOB_PAREM_SEG_MATH_LECTURE_ORIGINE(int& k) { k = wall_detail::com_parem().origine; }

void KOB_PAREM_SEG_MATH_LECTURE_NOMBRE_SEGMENT(int& n) { n = wall_detail::com_parem().nf; }

void KOB_PAREM_SEG_MATH_LECTURE_EXTREMITE(int& iseg, double& t, int& ierr) {
    ierr = 0;
    const auto& p = wall_detail::com_parem();
    if (p.iseg_extremite == 0) {
        iseg = 0;
        t = 0.0;
        return echec_kob1(ERR_EXTREMITE, ierr);
    }
    iseg = p.iseg_extremite;
    t = p.t_extremite;
}

void KOB_PAREM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(int i, double& x1, double& y1, double& x2, double& y2,
                                                  int& ierr) {
    ierr = 0;
    const auto& p = wall_detail::com_parem();
    if (i < 1 || i > p.nf) return echec_kob1(ERR_NUM_SEGP, ierr);
    if (i == 1) {
        double xe = 0.0, ye = 0.0;
        KOB_SOLAM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT_REMBLAI(p.origine, x1, y1, xe, ye, ierr);
        if (ierr != 0) return;
    } else {
        x1 = p.vertices[static_cast<std::size_t>(i - 2)].x;
        y1 = p.vertices[static_cast<std::size_t>(i - 2)].y;
    }
    x2 = p.vertices[static_cast<std::size_t>(i - 1)].x;
    y2 = p.vertices[static_cast<std::size_t>(i - 1)].y;
}

}  // namespace kob
