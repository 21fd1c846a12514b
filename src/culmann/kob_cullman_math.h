// Calculations of the Culmann engine on the stored results.
#pragma once

namespace kob {

// Thrust P of point (I, K) with the end of its critical slip line (backfill
// segment, abscissa; 0 and 0 unless the stored thrust exceeds 1e-7). Point 0
// of segment 1 gives zeros; point 0 of a lower segment gives a zero thrust
// with the slip line of the last point of the segment above. Codes 2200201,
// 2200208 (K outside 0..n_i).
void KOB_CULLM_MATH_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(int i, int k, double& p, int& numero_segr,
                                                         double& abscisse, int& ierr);

}  // namespace kob
