// Facing of the Culmann engine: a downward polyline of at most NB_SEGP_MAX
// segments from the origin, each with a thrust obliquity and a number of
// calculation steps.
//
// Frame of the engine (origin at the top of the facing, x towards the
// backfill, y up; m and degrees). A segment's inclination is measured from
// the downward vertical, positive when it goes down towards +x. Segment i
// with q steps carries the points j = 0..q, equally spaced.
//
// An operation with an error argument clears it on entry, stops at the first
// failed check with the code in it, signals the code to the engine's family
// and writes neither its outputs nor the stored data. A segment index I is
// valid when 1 <= I <= number of segments, else 2200201.
#pragma once

namespace kob {

namespace cullman {
inline constexpr int NB_SEGP_MAX = 3;
// Calculation steps of the whole facing.
inline constexpr int NB_PAS_MAX = 250;
// Thrust obliquity not given.
inline constexpr double DELTA_NON_SAISI = 100.0;
}  // namespace cullman

// Calculation layer.

// No segment; every obliquity 100 (not given), every step count 0.
void KOB_PARMNT_MATH_INITIAL();
// Appends a segment ending at (X, Y). Codes 2200202 (a 4th segment), 2200203
// (end 1e-7 or more above the start), 2200204 (length < 1e-7), 2200104 (the
// backfill on the wrong side of the segment).
void KOB_PARMNT_MATH_CREER_CARTESIEN_SEGMENT(double x, double y, int& ierr);
// Appends a segment of length L and inclination ALPHA (deg). Codes 2200202,
// 2200204, 2200205 (|alpha| > 90), 2200104.
void KOB_PARMNT_MATH_CREER_POLAIRE_SEGMENT(double l, double alpha, int& ierr);
void KOB_PARMNT_MATH_LECTURE_POLAIRE_SEGMENT(int i, double& l, double& alpha, int& ierr);
// Thrust obliquity (deg) of segment I; 2200206 when |delta| > 90.
void KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(int i, double delta, int& ierr);
void KOB_PARMNT_MATH_LECTURE_OBLIQUITE_POUSSEE(int i, double& delta, int& ierr);
// Segment I is a cut through the soil, not a wall's face (a T-wall's virtual
// back): the soil goes on beyond it, so a slip line from a point above its
// foot that holds less than that point's thrust is no failure of the wall;
// only the foot's lines are judged.
void KOB_PARMNT_MATH_CREER_DOS_FICTIF(int i, int& ierr);
bool KOB_PARMNT_MATH_DOS_FICTIF(int i);
// Step count of segment I; 2200207 when Q <= 0 or when the facing would
// exceed NB_PAS_MAX steps, a segment without a count counting 1.
void KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(int i, int q, int& ierr);
void KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(int i, int& q, int& ierr);
// Point J of segment I. Codes 2200201, 2200208 (J outside 0..q), 2200207
// (segment without steps).
void KOB_PARMNT_MATH_COORDONNEE_POINT_SEGMENT(int i, int j, double& x, double& y, int& ierr);
// Point at distance S from the start of segment I along it (S not bounded).
void KOB_PARMNT_MATH_COORDONNEE_POINT_CURVILIGNE_SEGMENT(int i, double s, double& x, double& y, int& ierr);
// Shares the steps left out of NB_PAS_MAX among the segments without a count,
// the last of them taking the remainder; 2200207 when none are left for one.
void KOB_PARMNT_MATH_DECOUPAGE(int& ierr);

// Data layer: each clears its error argument and forwards to its twin.
void KOB_PARMNT_GEOM_INITIAL();
void KOB_PARMNT_GEOM_CREER_CARTESIEN_SEGMENT(double x, double y, int& ierr);
void KOB_PARMNT_GEOM_CREER_POLAIRE_SEGMENT(double l, double alpha, int& ierr);
void KOB_PARMNT_GEOM_LECTURE_CARTESIEN_SEGMENT(int i, double& x, double& y, int& ierr);
void KOB_PARMNT_GEOM_LECTURE_POLAIRE_SEGMENT(int i, double& l, double& alpha, int& ierr);
void KOB_PARMNT_GEOM_LECTURE_EXTREMITE_SEGMENT(int i, double& x1, double& y1, double& x2, double& y2, int& ierr);
void KOB_PARMNT_GEOM_LECTURE_NOMBRE_SEGMENT(int& n);
void KOB_PARMNT_GEOM_CREER_OBLIQUITE_POUSSEE(int i, double delta, int& ierr);
void KOB_PARMNT_GEOM_LECTURE_OBLIQUITE_POUSSEE(int i, double& delta, int& ierr);
void KOB_PARMNT_GEOM_CREER_NOMBRE_PAS_SEGMENT(int i, int q, int& ierr);
void KOB_PARMNT_GEOM_LECTURE_NOMBRE_PAS_SEGMENT(int i, int& q, int& ierr);
void KOB_PARMNT_GEOM_COORDONNEE_POINT_SEGMENT(int i, int j, double& x, double& y, int& ierr);
void KOB_PARMNT_GEOM_COORDONNEE_POINT_CURVILIGNE_SEGMENT(int i, double s, double& x, double& y, int& ierr);

// Back to the program-start state (the state after KOB_PARMNT_MATH_INITIAL).
void KOB_PARMNT_RESET_ETAT();

}  // namespace kob
