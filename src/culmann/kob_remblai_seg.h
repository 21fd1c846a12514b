// Segment-level reads of the Culmann engine's backfill.
#pragma once

namespace kob {

// Start vertex ((0, 0) for segment 1, else the end of segment I - 1) and end
// vertex of segment I; 2200101 unless 1 <= I <= n (outputs unchanged).
void KOB_REMBLAI_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(int i, double& x1, double& y1, double& x2, double& y2,
                                                   int& ierr);
// Number of backfill segments (the infinite last one not counted).
void KOB_REMBLAI_SEG_MATH_LECTURE_NOMBRE_SEGMENT(int& n);

}  // namespace kob
