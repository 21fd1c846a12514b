// Segment-level reads of the Culmann engine's facing.
#pragma once

namespace kob {

// End vertex of segment I; 2200201 unless 1 <= I <= number of segments.
void KOB_PARMNT_SEG_MATH_LECTURE_CARTESIEN_SEGMENT(int i, double& x, double& y, int& ierr);
// Start vertex ((0, 0) for segment 1, else the end of segment I - 1) and end
// vertex of segment I; 2200201 for a bad I.
void KOB_PARMNT_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(int i, double& x1, double& y1, double& x2, double& y2,
                                                  int& ierr);
void KOB_PARMNT_SEG_MATH_LECTURE_NOMBRE_SEGMENT(int& n);

}  // namespace kob
