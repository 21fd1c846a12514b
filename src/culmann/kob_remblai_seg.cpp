#include "kob_remblai_seg.h"

#include "kob_cullman_interne.h"

namespace kob {

using namespace cullman_detail;

void KOB_REMBLAI_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(int i, double& x1, double& y1, double& x2, double& y2,
                                                   int& ierr) {
    ierr = 0;
    const COM_RMB2& r = com_rmb2();
    if (i < 1 || i > r.GLB_RMB2_NB_SEGR) return echec(ERR_NUM_SEGR, ierr);
    x1 = i == 1 ? 0.0 : r.GLB_RMB2_TAB_X_SEGR(i - 1);
    y1 = i == 1 ? 0.0 : r.GLB_RMB2_TAB_Y_SEGR(i - 1);
    x2 = r.GLB_RMB2_TAB_X_SEGR(i);
    y2 = r.GLB_RMB2_TAB_Y_SEGR(i);
}

void KOB_REMBLAI_SEG_MATH_LECTURE_NOMBRE_SEGMENT(int& n) { n = com_rmb2().GLB_RMB2_NB_SEGR; }

}  // namespace kob
