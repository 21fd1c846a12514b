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

// Back to the program-start state (the state after KOB_CHARG_MATH_INITIAL).
void KOB_CHARG_RESET_ETAT();

}  // namespace kob
