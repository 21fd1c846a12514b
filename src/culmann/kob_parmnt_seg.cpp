#include "kob_parmnt_seg.h"

#include "kob_cullman_interne.h"

namespace kob {

using namespace cullman_detail;

void KOB_PARMNT_SEG_MATH_LECTURE_CARTESIEN_SEGMENT(int i, double& x, double& y, int& ierr) {
    ierr = 0;
    const COM_PRT1& f = com_prt1();
    if (i < 1 || i > f.GLB_PRT1_NB_SEGP) return echec(ERR_NUM_SEGP, ierr);
    x = f.GLB_PRT1_X_SEGP(i);
    y = f.GLB_PRT1_Y_SEGP(i);
}

void KOB_PARMNT_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(int i, double& x1, double& y1, double& x2, double& y2,
                                                  int& ierr) {
    ierr = 0;
    const COM_PRT1& f = com_prt1();
    if (i < 1 || i > f.GLB_PRT1_NB_SEGP) return echec(ERR_NUM_SEGP, ierr);
    x1 = i == 1 ? 0.0 : f.GLB_PRT1_X_SEGP(i - 1);
    y1 = i == 1 ? 0.0 : f.GLB_PRT1_Y_SEGP(i - 1);
    x2 = f.GLB_PRT1_X_SEGP(i);
    y2 = f.GLB_PRT1_Y_SEGP(i);
}

void KOB_PARMNT_SEG_MATH_LECTURE_NOMBRE_SEGMENT(int& n) { n = com_prt1().GLB_PRT1_NB_SEGP; }

}  // namespace kob
