// Surface loads on the backfill segments of the Culmann engine.
//
// A segment carries up to NB_CHA_SEGR_MAX loads, each of a type: 1 line load
// at the segment's start vertex (P1 force per m run of wall), 2 uniform load
// over the segment (P1 = P2, per m of segment length), 3 trapezoidal load over
// the segment (P1 at the start, P2 at the end). A load acts along
// (sin a, -cos a), a = slope of the segment + INCN, INCN its inclination to
// the segment's normal (deg), positive towards +x.
//
// Every operation clears its error argument on entry, stops at the first
// failed check with the code in it, signals the code to the engine's family
// and stores or writes nothing. A segment number I is valid when
// 1 <= I <= number of backfill segments, else 2200101.
#pragma once

#include <array>
#include <cstddef>


namespace kob {

namespace cullman {
inline constexpr int NB_CHA_SEGR_MAX = 40;
// Loads kept in their given form by the data layer.
inline constexpr int NB_CHA_GEOM_MAX = 40;
}  // namespace cullman

// Loads of one segment as read back, entry j - 1 holding load j.
using KOB_CHARG_TAB_TYPES = std::array<int, static_cast<std::size_t>(cullman::NB_CHA_SEGR_MAX)>;
using KOB_CHARG_TAB_VALEURS = std::array<double, static_cast<std::size_t>(cullman::NB_CHA_SEGR_MAX)>;

// No load on any segment.
void KOB_CHARG_MATH_INITIAL();
// Append a load to segment I. Codes 2200101, 2200302 (an intensity below
// -1e-7), 2200307 (|INCN| >= 90), 2200303 (the segment holds 40 loads).
void KOB_CHARG_MATH_CREER_COUTEAU(int i, double p, double incn, int& ierr);
void KOB_CHARG_MATH_CREER_SURFACIQUE_UNIFORME(int i, double q, double incn, int& ierr);
void KOB_CHARG_MATH_CREER_SURFACIQUE_TRAPEZOIDALE(int i, double q1, double q2, double incn, int& ierr);
// The N loads of segment I in their order; entries from N on are untouched.
void KOB_CHARG_MATH_LECTURE_SEGMENT_REMBLAI(int i, int& n, KOB_CHARG_TAB_TYPES& types, KOB_CHARG_TAB_VALEURS& p1,
                                            KOB_CHARG_TAB_VALEURS& p2, KOB_CHARG_TAB_VALEURS& incn, int& ierr);
// Force (FX, FY) of every load of segments 1..I, segment I included.
void KOB_CHARG_MATH_CALCUL_RESULTANTE(int i, double& fx, double& fy, int& ierr);
// Force of the loads of segment I between its start vertex and the point at
// distance t along it: (AX t^2 + BX t + CX, AY t^2 + BY t + CY).
void KOB_CHARG_MATH_CALCUL_POLYNOME(int i, double& ax, double& bx, double& cx, double& ay, double& by,
                                    double& cy, int& ierr);

// Number of loads on internal segments 1..n.
void KOB_CHARG_MATH_LECTURE_NOMBRE(int& n);
// Moves the loads along after the split of internal segments by the load
// positioning: F1 = 1 when segment M1 was split at the load's start, F2 = 1
// when segment F1 + M2 was split at its end (M1, M2 numbered before the
// splits). Both parts of a split segment carry its loads, a line load the
// first part only, a trapezoidal load its density at the new vertex. 2200101
// unless F1 and F2 are 0 or 1 and M1, M2 lie among the segments before the splits.
void KOB_CHARG_MATH_MODIFICATION_REMBLAI(int f1, int m1, int f2, int m2, int& ierr);

// Data layer: loads given by horizontal abscissae along the backfill (0 at
// its start; densities per m of surface, as above) with their inclination
// INCV from the downward vertical (deg, positive towards +x). A load is cut
// at the internal segments of the backfill, vertices being inserted where it
// starts or ends inside one; each piece keeps the direction INCV. The load is
// also kept in its given form (at most NB_CHA_GEOM_MAX). An operation that
// fails changes nothing.

// No load in either form.
void KOB_CHARG_GEOM_INITIAL();
void KOB_CHARG_GEOM_LECTURE_NOMBRE(int& n);
// Line load of force P at abscissa X. Checks in order: 2200101 (no user
// segment), 2200303 (40 loads given), 2200302 (P < -1e-7), 2200304
// (X < -1e-7), 2200305 (X within 1e-7 of the end or beyond: a line load may
// not stand on the end vertex), 2200307 (|INCV| >= 180). X and P are then
// clamped into the backfill and to 0 and written back.
void KOB_CHARG_GEOM_CREER_COUTEAU(double& x, double& p, double incv, int& ierr);
// Uniform load Q from X1 to X2: as above, with 2200304 also when X2 - X1 <
// 1e-7 and 2200305 when X2 lies 1e-7 or more beyond the end.
void KOB_CHARG_GEOM_CREER_SURFACIQUE_UNIFORME(double& x1, double& x2, double& q, double incv, int& ierr);
// Trapezoidal load from Q1 at X1 to Q2 at X2, linear in the length along
// the surface; checks as the uniform load.
void KOB_CHARG_GEOM_CREER_SURFACIQUE_TRAPEZOIDALE(double& x1, double& x2, double& q1, double& q2, double incv,
                                                 int& ierr);
// Positions a load of TYPE (1 line, 2 uniform, 3 trapezoidal), creates its
// pieces and keeps it. Beyond the positioning's codes: 2200306 (bad type),
// 2200303 (40 loads given), 2200302 (an intensity below -1e-7).
void KOB_CHARG_GEOM_CREER(int type, double x1, double p1, double x2, double p2, double incv, int& ierr);
// Finds the user segments G1, G2 and internal segments M1, M2 (numbered
// before any insertion) holding X1 and X2, and inserts a vertex at X1 (F1 =
// 1) and at X2 (F2 = 1) unless it lies within 1e-7 of a vertex; the load then
// covers internal segments F1 + M1 to F1 + M2. Checked before any change:
// 2200101 (no user segment), 2200304 and 2200305 (the abscissae, as the
// creators check them), 2200102 (more than 60 internal segments), 2200307
// (90 deg or more from the normal of a covered segment), 2200303 (a covered
// segment holds 40 loads).
void KOB_CHARG_GEOM_POSITIONNEMENT_REMBLAI(int type, double x1, double x2, double incv, int& f1, int& g1,
                                           int& m1, int& f2, int& g2, int& m2, int& ierr);
// Appends a load in its given form; 2200303 when 40 are kept.
void KOB_CHARG_GEOM_STOCKER(int type, double x1, double p1, double x2, double p2, double incv, int& ierr);
// Load K (1..count) in its given form; 2200301 otherwise.
void KOB_CHARG_GEOM_LECTURE(int k, int& type, double& x1, double& p1, double& x2, double& p2, double& incv,
                            int& ierr);

// Back to the program-start state (the state after KOB_CHARG_GEOM_INITIAL).
void KOB_CHARG_RESET_ETAT();

}  // namespace kob
