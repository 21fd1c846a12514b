// Footing underside line: a broken line of 1 to NB_SEGS_SEM_MAX segments from
// the wall origin (0, 0), x towards the backfill, y up, m. Segment 1 runs
// from the origin to point 1, segment i from point i-1 to point i.
//
// An operation with an error argument clears it, stops at the first failed
// check with the code in it, signals the code to the wall library's family
// and changes nothing.
#pragma once

#include <span>

namespace kob {

namespace wall {
inline constexpr int NB_SEGS_SEM_MAX = 3;
}  // namespace wall

// Calculation layer.

// No count, the points at (0, 0).
void KOB2_SEM_MATH_INITIAL();
// Count of segments; 2400101 outside 1..NB_SEGS_SEM_MAX (the count stays).
void KOB2_SEM_MATH_CREER_NBSEGS(int n, int& ierr);
// Checks the end points of the segments the count uses against the shape of
// an underside of that count and keeps them: 2400102 (no count), 2400101,
// 2400103 to 2400107.
void KOB2_SEM_MATH_CREER_COORD(std::span<const double, wall::NB_SEGS_SEM_MAX> x,
                               std::span<const double, wall::NB_SEGS_SEM_MAX> y, int& ierr);
// 2400102 when no count was given.
void KOB2_SEM_MATH_LECTURE_NBSEGS(int& n, int& ierr);
// 2400108 while point 1 is at the origin (no points given).
void KOB2_SEM_MATH_LECTURE_COORD(std::span<double, wall::NB_SEGS_SEM_MAX> txsegs,
                                 std::span<double, wall::NB_SEGS_SEM_MAX> tysegs, int& ierr);

// Data layer: each clears its error argument and forwards to its twin.
void KOB2_SEM_GEOM_INITIAL();
void KOB2_SEM_GEOM_CREER_NBSEGS(int n, int& ierr);
void KOB2_SEM_GEOM_CREER_COORD(std::span<const double, wall::NB_SEGS_SEM_MAX> x,
                               std::span<const double, wall::NB_SEGS_SEM_MAX> y, int& ierr);
void KOB2_SEM_GEOM_LECTURE_NBSEGS(int& n, int& ierr);
void KOB2_SEM_GEOM_LECTURE_COORD(std::span<double, wall::NB_SEGS_SEM_MAX> txsegs,
                                 std::span<double, wall::NB_SEGS_SEM_MAX> tysegs, int& ierr);

// Back to the program-start state.
void KOB2_SEM_RESET_ETAT();

}  // namespace kob
