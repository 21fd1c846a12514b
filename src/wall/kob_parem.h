// Facing of the wall model: the line on which the upstream earth thrust is
// computed, from a vertex of the backfill surface (the origin, held as the
// number of the internal backfill segment starting there) down in at most
// NB_SEGP_MAX segments to a point of the wall outline (the extremity).
//
// An operation with an error argument clears it on entry, stops at the first
// failed check with the code in it, signals the code to the data objects'
// family and changes nothing.
#pragma once

namespace kob {

namespace wall {
inline constexpr int NB_SEGP_MAX = 3;
// Culmann pressure points summed over the facing.
inline constexpr int NB_PTS_PAREM_MAX = 250;
}  // namespace wall

// Calculation layer.

// No origin, no segment, no extremity; obliquities not given.
void KOB_PAREM_MATH_INITIAL();
// Origin at the start of internal backfill segment K: 2300201 (K not an
// internal segment), 2300313 (facing segments already given).
void KOB_PAREM_MATH_CREER_ORIGINE(int k, int& ierr);
// A vertex has been inserted inside internal segment I: an origin numbered
// above I moves up by one.
void KOB_PAREM_MATH_MODIFIER_ORIGINE(int i);
// Appends a segment to (X, Y). In this order: 2300308 (no origin), 2300302
// (NB_SEGP_MAX reached), 2300313 (extremity already given), 2300303 (Y 1e-7
// or more above the previous vertex), 2300304 (length < 1e-7), 2300310 (the
// backfill from the origin on passes on the wall side of the segment),
// 2300311 (the segment properly crosses the outline; running along it is
// accepted).
void KOB_PAREM_MATH_CREER_CARTESIEN_SEGMENT(double x, double y, int& ierr);
// The last segment, to the point at relative abscissa T of wall segment
// ISEG: 2300103, 2300111, then the checks above.
void KOB_PAREM_MATH_CREER_EXTREMITE(int iseg, double t, int& ierr);
// Obliquity DELTA (deg) and Culmann point count N of facing segment I:
// 2300301 (I), 2300306 (|DELTA| > 90), 2300307 (N < 2, or more than
// NB_PTS_PAREM_MAX points over the facing, a segment without count taking 2).
void KOB_PAREM_MATH_CREER_NATURE_SEGMENT(int i, double delta, int n, int& ierr);
// End vertex of facing segment I; 2300301.
void KOB_PAREM_MATH_LECTURE_CARTESIEN_SEGMENT(int i, double& x, double& y, int& ierr);
// 2300301; 2300312 when not given.
void KOB_PAREM_MATH_LECTURE_NATURE_SEGMENT(int i, double& delta, int& n, int& ierr);
// Segment I is a T-wall's virtual back, a cut through the soil; 2300301 when
// I is not a segment. The reading gives 0 when no segment is.
void KOB_PAREM_MATH_CREER_DOS_FICTIF(int i, int& ierr);
void KOB_PAREM_MATH_LECTURE_DOS_FICTIF(int& i);

// Data layer: each clears its error argument and forwards to its twin.
void KOB_PAREM_GEOM_INITIAL();
// Origin at relative abscissa T of user backfill segment N. In this order:
// 2300201 (N), 2300111 (T), 2300313 (facing segments already given), 2300201
// (the point is the end of the backfill), 2300202 (a vertex is needed and
// the backfill is full). A point inside an internal segment becomes a new
// vertex; the loads follow it.
void KOB_PAREM_GEOM_CREER_ORIGINE(int n, double t, int& ierr);
// User backfill segment and relative abscissa of the origin; (0, 0) when
// not given. Giving them back to the creator places the same origin.
void KOB_PAREM_GEOM_LECTURE_ORIGINE(int& n, double& t);
void KOB_PAREM_GEOM_CREER_CARTESIEN_SEGMENT(double x, double y, int& ierr);
void KOB_PAREM_GEOM_CREER_EXTREMITE(int iseg, double t, int& ierr);
void KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(int i, double delta, int n, int& ierr);
void KOB_PAREM_GEOM_LECTURE_NOMBRE_SEGMENT(int& n);
void KOB_PAREM_GEOM_LECTURE_CARTESIEN_SEGMENT(int i, double& x, double& y, int& ierr);
// Wall segment and relative abscissa of the extremity; 2300309 with (0, 0).
void KOB_PAREM_GEOM_LECTURE_EXTREMITE(int& iseg, double& t, int& ierr);
void KOB_PAREM_GEOM_LECTURE_NATURE_SEGMENT(int i, double& delta, int& n, int& ierr);

// Back to the program-start state.
void KOB_PAREM_RESET_ETAT();

}  // namespace kob
