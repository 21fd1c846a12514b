// Read access to the facing (kob_parem.h): its origin, extremity, segment
// count and the two ends of each segment. No data of its own.
#pragma once

namespace kob {

// Internal backfill segment starting at the origin; 0 when not given.
void KOB_PAREM_SEG_MATH_LECTURE_ORIGINE(int& k);
void KOB_PAREM_SEG_MATH_LECTURE_NOMBRE_SEGMENT(int& n);
// Wall segment and relative abscissa of the extremity; 2300309 with (0, 0).
void KOB_PAREM_SEG_MATH_LECTURE_EXTREMITE(int& iseg, double& t, int& ierr);
// Start and end of facing segment I (segment 1 starts at the origin):
// 2300301, then any code of reading the origin's backfill vertex.
void KOB_PAREM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(int i, double& x1, double& y1, double& x2, double& y2, int& ierr);

}  // namespace kob
