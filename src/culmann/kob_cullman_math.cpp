#include "kob_cullman_math.h"

#include "kob_cullman_interne.h"

namespace kob {

using namespace cullman_detail;

void KOB_CULLM_MATH_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(int i, int k, double& p, int& numero_segr,
                                                         double& abscisse, int& ierr) {
    ierr = 0;
    int n_i = 0;
    KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(i, n_i, ierr);
    if (ierr != 0) return;
    if (k < 0 || k > n_i) return echec(ERR_INDICE_PAS, ierr);
    if (k == 0 && i == 1) {
        p = 0.0;
        numero_segr = 0;
        abscisse = 0.0;
        return;
    }
    // Point 0 of a lower segment shares its place with the last point of the
    // segment above.
    int at = places_avant_segment(i, ierr);
    if (ierr != 0) return;
    if (k > 0) at += k + 1;
    if (at > cullman::NB_PTS_MAX) return echec(ERR_NB_PAS, ierr);
    const COM_CU1& store = com_cu1();
    const double thrust = store.GLB_CU1_POUSSEE(at);
    const bool has_line = thrust > EPS_GEOM;
    numero_segr = has_line ? store.GLB_CU1_NUM_SEGR(at) : 0;
    abscisse = has_line ? store.GLB_CU1_ABSC_C(at) : 0.0;
    // The thrust of a segment between its top and its top is zero.
    p = k == 0 ? 0.0 : thrust;
}

}  // namespace kob
