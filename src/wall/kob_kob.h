// Wall body: the outline of the wall's cross-section, a closed broken line of
// at most NB_SEG_KOB_MAX segments from the wall origin (0, 0), travelled
// counter-clockwise; the thrust data of its segments, the footing line, the
// wall type, unit weight and plot width, and the cache of its area.
//
// Wall frame: x towards the backfill, y up, origin at the front bottom corner
// of the footing; m and degrees. Vertex 0 is the origin; segment i runs from
// vertex i-1 to vertex i and is numbered from 1.
//
// An operation with an error argument clears it on entry (unless its comment
// says otherwise), stops at the first failed check with the code in it,
// signals the code to the data objects' family (unless its comment says
// otherwise) and changes neither its outputs nor the stored data.
#pragma once

#include <span>

namespace kob {

namespace wall {
inline constexpr int NB_SEG_KOB_MAX = 10;
// Culmann pressure points of all the wall's segments together.
inline constexpr int NB_PTS_CULLMAN_MAX = 250;
// Thrust obliquity not given.
inline constexpr double DELTA_NON_SAISI = 100.0;
}  // namespace wall

// Calculation layer.

// Empty outline, no natures, no footing line, no unit weight, plot width 1,
// area not computed; the wall type is kept.
void KOB_KOB_MATH_INITIAL_KOB();
// Wall type not given.
void KOB_KOB_MATH_INITIAL_TYPE_KOB();
// 1 T-shaped wall, 2 gravity wall; 2300114 otherwise.
void KOB_KOB_MATH_CREER_TYPE_KOB(int type, int& ierr);
// Appends a segment from the last vertex to (X, Y); a vertex within 1e-7 of
// the origin closes the outline. 2300102 past NB_SEG_KOB_MAX segments;
// 2300101 once closed, for a vertex repeated (the origin as first vertex
// included), and for a segment meeting an earlier one other than at their
// shared end, or folding back onto its neighbour.
void KOB_KOB_MATH_CREER_SEGMENT_KOB(double x, double y, int& ierr);
// Thrust obliquity DELTA (deg) and Culmann point count NPTS of segment I.
// 2300103 (I), 2300108 (|delta| > 90), 2300109 (NPTS < 2, or the points of
// all segments beyond NB_PTS_CULLMAN_MAX, a segment without count counting 2).
void KOB_KOB_MATH_CREER_NATURE_SEGMENT_KOB(int i, double delta, int npts, int& ierr);
// Footing line: segments 1..N, with their flags (1 when >= 1, else 0).
// 2300104 when N is outside 0..number of segments.
void KOB_KOB_MATH_CREER_LIGNE_SEMELLE_KOB(int n, std::span<const int, wall::NB_SEG_KOB_MAX> flags, int& ierr);
// Unit weight; 2300106 below -1e-7, returned and not signalled.
void KOB_KOB_MATH_CREER_POIDS_KOB(double gamma, int& ierr);
// Plot width; 2300113 when not above 1e-7.
void KOB_KOB_MATH_CREER_LARGEUR_KOB(double b, int& ierr);
void KOB_KOB_MATH_LECTURE_LARGEUR_KOB(double& b);
void KOB_KOB_MATH_LECTURE_NOMBRE_SEGMENT_KOB(int& n);
// End vertex of segment I; 2300103.
void KOB_KOB_MATH_LECTURE_SEGMENT_KOB(int i, double& x, double& y, int& ierr);
// Start and end vertices of segment I; 2300103.
void KOB_KOB_MATH_LECTURE_EXTREMITE_SEGMENT_KOB(int i, double& x1, double& y1, double& x2, double& y2, int& ierr);
// 2300103; 2300110 when the segment has no nature.
void KOB_KOB_MATH_LECTURE_NATURE_SEGMENT_KOB(int i, double& delta, int& npts, int& ierr);
// Does not clear IERR: a code on entry gives GAMMA = 0 at once. Without a
// unit weight, GAMMA = 0 and 2300107, returned and not signalled.
void KOB_KOB_MATH_LECTURE_POIDS_KOB(double& gamma, int& ierr);
// Footing line and its flags (0 beyond it); 2300105 when not given.
void KOB_KOB_MATH_LECTURE_LIGNE_SEMELLE_KOB(int& n, std::span<int, wall::NB_SEG_KOB_MAX> flags, int& ierr);
// Area and centroid of the part of the outline from the point at T1 on
// segment I1 to the point at T2 on segment I2, closed by the chord;
// (1, 0, n, 1) is the whole section. 2300103 (I1, I2 outside 1..n, or
// I1 > I2), 2300111 (T outside [0, 1] by more than 1e-7). The cache is
// not written.
void KOB_KOB_MATH_CALCUL_SECTION_CENTRE_KOB(int i1, double t1, int i2, double t2, double& a, double& xg,
                                            double& yg, int& ierr);
// The cache of the area; A = -1 while not computed.
void KOB_KOB_MATH_LECTURE_SECTION_CENTRE_KOB(double& a, double& xg, double& yg);
void KOB_KOB_MATH_STOCKER_SECTION_CENTRE_KOB(double a, double xg, double yg);

// Data layer: each clears its error argument and forwards to its twin.
void KOB_KOB_GEOM_INITIAL_KOB();
void KOB_KOB_GEOM_CREER_TYPE_KOB(int type, int& ierr);
void KOB_KOB_GEOM_CREER_SEGMENT_KOB(double x, double y, int& ierr);
void KOB_KOB_GEOM_CREER_NATURE_SEGMENT_KOB(int i, double delta, int npts, int& ierr);
void KOB_KOB_GEOM_CREER_LIGNE_SEMELLE_KOB(int n, std::span<const int, wall::NB_SEG_KOB_MAX> flags, int& ierr);
void KOB_KOB_GEOM_CREER_POIDS_KOB(double gamma, int& ierr);
void KOB_KOB_GEOM_CREER_LARGEUR_KOB(double b, int& ierr);
void KOB_KOB_GEOM_LECTURE_LARGEUR_KOB(double& b);
void KOB_KOB_GEOM_LECTURE_NOMBRE_SEGMENT_KOB(int& n);
void KOB_KOB_GEOM_LECTURE_SEGMENT_KOB(int i, double& x, double& y, int& ierr);
void KOB_KOB_GEOM_LECTURE_EXTREMITE_SEGMENT_KOB(int i, double& x1, double& y1, double& x2, double& y2, int& ierr);
void KOB_KOB_GEOM_LECTURE_NATURE_SEGMENT_KOB(int i, double& delta, int& npts, int& ierr);
void KOB_KOB_GEOM_LECTURE_POIDS_KOB(double& gamma, int& ierr);
void KOB_KOB_GEOM_LECTURE_LIGNE_SEMELLE_KOB(int& n, std::span<int, wall::NB_SEG_KOB_MAX> flags, int& ierr);

// Back to the program-start state (wall type not given included).
void KOB_KOB_RESET_ETAT();

}  // namespace kob
