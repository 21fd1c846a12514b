// Backfill of the Culmann engine, calculation layer.
//
// Frame: origin at the top of the facing, which is also the start of backfill
// segment 1; x horizontal towards the backfill, y up; m and degrees. The
// surface is a polyline of at most NB_SEGR_MAX segments, continued by an
// infinite last segment (not stored) with the slope of the last one. The
// object also holds the soil nature, the water table and the nature of the
// water, and the seismic coefficients of the current pass.
//
// An operation with an error argument clears it on entry (unless said
// otherwise), stops at the first failed check with the code in it, signals the
// code to the engine's family and changes nothing.
#pragma once

#include <optional>
#include <span>

namespace kob {

namespace cullman {
inline constexpr int NB_SEGR_MAX = 60;
}  // namespace cullman

// Empties the backfill: no segment, nature not given (gamma -1), no water
// zone (level +1e33, gamma' -1), water nature (1, 1, 1), no seismic effect
// (0, 0, 0, 1), no limit of the infinite segment (-1). It also empties the
// facing model, which every caller rebuilds after the backfill: the crossing
// test of the new segments must not see a facing of an earlier build.
void KOB_REMBLAI_MATH_INITIAL();

// Appends a segment from the last vertex ((0, 0) for the first) to (X, Y).
// Codes 2200102 (61st segment), 2200103 (x not growing by more than 1e-7),
// 2200107 (end on or under the water level), 2200104 (crossing the facing);
// 2200114, 2200115, 2200117, 2200116 instead when RECONSTRUCTION is true
// (the rebuilding of the surface at the limit slope).
void KOB_REMBLAI_MATH_CREER_CARTESIEN_SEGMENT(double x, double y, int& ierr,
                                              std::optional<bool> reconstruction = std::nullopt);
// Appends a segment of length L and slope BETA (deg). Codes 2200102, 2200105
// (L < 1e-7), 2200106 (|beta| >= 90), 2200107, 2200104.
void KOB_REMBLAI_MATH_CREER_POLAIRE_SEGMENT(double l, double beta, int& ierr);
// Soil nature: friction angle (deg), cohesion, unit weight, dry unit weight.
// Codes 2200109 (phi outside 0..90), 2200108 (a negative unit weight),
// 2200110 (negative cohesion); exact bounds.
void KOB_REMBLAI_MATH_CREER_NATURE(double phi, double c, double gamma, double gamma_d, int& ierr);
// Water nature. Codes 2200120 (i_eau not 0/1), 2200121 (i_situation not 0/1),
// 2200122 (gamma_w < -1e-7).
void KOB_REMBLAI_MATH_CREER_NATURE_EAU(double gamma_w, int i_eau, int i_situation, int& ierr);
// Water zone: level (m), buoyant unit weight, water-zone flag. Codes 2200107
// (level on or above a vertex 1..n), 2200108 (gamma' < 0).
void KOB_REMBLAI_MATH_CREER_ZONE_HYDROSTATIQUE(double cote, double gamma_prime, int indicateur, int& ierr);
void KOB_REMBLAI_MATH_CREER_EFFET_SISMIQUE(double kh, double kv, double ag, double s);
void KOB_REMBLAI_MATH_STOCKER_LIMITE_INFINIE(double limite);

// End vertex, and length and slope of segment I (2200101 unless 1 <= I <= n,
// outputs then unchanged).
void KOB_REMBLAI_MATH_LECTURE_CARTESIEN_SEGMENT(int i, double& x, double& y, int& ierr);
void KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(int i, double& l, double& beta, int& ierr);
// The nature; when it was never given the outputs are 0 and IERR receives
// 2200111. IERR is not written otherwise.
void KOB_REMBLAI_MATH_LECTURE_NATURE(double& phi, double& c, double& gamma, double& gamma_d, int& ierr);
void KOB_REMBLAI_MATH_LECTURE_NATURE_EAU(double& gamma_w, int& i_eau, int& i_situation);
void KOB_REMBLAI_MATH_LECTURE_ZONE_HYDROSTATIQUE(double& cote, double& gamma_prime, int& indicateur);
void KOB_REMBLAI_MATH_LECTURE_EFFET_SISMIQUE(double& kh, double& kv, double& ag, double& s);
void KOB_REMBLAI_MATH_LECTURE_LIMITE_INFINIE(double& limite);

// Point at distance S from the start of segment I along it; S is not
// bounded, beyond the ends it lies on the segment's line. 2200101 for a bad I.
void KOB_REMBLAI_MATH_COORDONNEE_POINT_SEGMENT(int i, double s, double& x, double& y, int& ierr);

// A slope (deg) is beyond the limit slope BETA_LIM when it exceeds it by more
// than TOLERANCE_PENTE_LIMITE, so that a slope typed equal to the limit is
// taken. The data check and the engine compare with this one tolerance; the
// engine adds ARRONDI, what rounding its own coordinates may move the slope
// by, so that no slope the data check took is refused later.
// A slope and its limit computed from typed figures carry the rounding of
// their arctangents, a few units of their last digit (deg): a slope typed on
// the band's edge, 1e-7 above the limit, lies in the band.
inline constexpr double TOLERANCE_PENTE_LIMITE = 1e-7;
inline constexpr double ARRONDI_PENTE_CALCULEE = 1e-12;
inline bool KOB_REMBLAI_PENTE_AU_DELA(double beta, double beta_lim, double arrondi = 0.0) {
    return beta - beta_lim > TOLERANCE_PENTE_LIMITE + ARRONDI_PENTE_CALCULEE + arrondi;
}

// Largest backfill slope (deg) for which the Mononobe-Okabe thrust holds:
// phi - atan(kh / (1 + kv) * r), r the water ratio (1 when dry).
void KOB_REMBLAI_MATH_CALCUL_BETA_LIM(double kh, double kv, bool eau, double gamma_w, double gamma_prime,
                                      double gamma_d, int i_eau, int i_situation, double phi, double& beta_lim);

// Checks the infinite last segment and every slope against the limit slope,
// puts a last segment within the tolerance of a bound (the smaller of phi and
// the limit slope rising, -phi descending), on either side, onto that bound
// (its end vertex moved vertically), and stores the distance along a
// descending infinite segment down to the water table. Codes 2200101 (no
// segment), 2200111 (no nature), 2200113 (last slope steeper than phi),
// 2200108 (water ratio with gamma' < 1e-7), 2200123 (a slope above the limit
// slope), 2200104 (the descending infinite segment reaches the facing).
void KOB_REMBLAI_MATH_VERIFICATION_SEGMENT_INFINI(int& ierr);

// Rebuilds the surface TXPT/TYPT (vertex k at index k - 1, vertex 0 =
// (X_START, Y_START)) from its segment I_FIRST to N_PTS at the limit slope
// BETA_LIM (deg): a segment steeper than BETA_LIM ends where the limit line
// through its start meets the first later segment that is flatter (each
// vertex passed on the way moved vertically onto that line), or on the line
// above its own end when it is the last. Vertices move, none is removed, so
// the segment count and numbering stay. Segments are appended from the
// current last vertex as by end vertex with the rebuilding codes (2200114 to
// 2200117); those created before a failure stay. IERR is not cleared on
// entry. Returned without being signalled: 2200119 when the two arrays differ
// in size or hold fewer than N_PTS vertices, 2200118 when a rebuilt segment is
// still steeper than the limit. Signalled: 2200101 when I_FIRST < 1. The
// caller's arrays are only read.
void KOB_REMBLAI_MATH_RECONSTRUCTION_REMBLAI(double beta_lim, int i_first, int n_pts, double x_start,
                                             double y_start, std::span<const double> txpt,
                                             std::span<const double> typt, int& ierr);
// Splits segment I at abscissa X into two collinear segments I and I + 1
// (later segments move up by one). Checked before any change: 2200101 (bad
// I), 2200102 (already 60 segments), 2200304 (X less than 1e-7 after the
// start), 2200305 (X less than 1e-7 before the end): neither part may be
// shorter than the tolerance. The loads on the segments are not moved (the
// load positioning re-indexes them).
void KOB_REMBLAI_MATH_MODIFICATION_SEGMENT(int i, double x, int& ierr);

// Data layer: the backfill by user segments, each covering the consecutive
// internal segments first(g) .. first(g + 1) - 1 (the last one up to the last
// internal segment), which vertex insertions may have split. Operations
// taking a user segment G give 2200101 unless 1 <= G <= number of user
// segments, and then write no output. Codes of the calculation layer are
// returned as they come. Operations with an error argument clear it first,
// except the nature reader.

// No user segment, then KOB_REMBLAI_MATH_INITIAL (which also empties the
// facing).
void KOB_REMBLAI_GEOM_INITIAL();
// Appends a user segment of one internal segment; a failed creation leaves
// the user segments unchanged.
void KOB_REMBLAI_GEOM_CREER_CARTESIEN_SEGMENT(double x, double y, int& ierr);
void KOB_REMBLAI_GEOM_CREER_POLAIRE_SEGMENT(double l, double beta, int& ierr);
// End vertex of user segment G.
void KOB_REMBLAI_GEOM_LECTURE_CARTESIEN_SEGMENT(int g, double& x, double& y, int& ierr);
// Length (the sum of its internal segments) and slope of user segment G.
void KOB_REMBLAI_GEOM_LECTURE_POLAIRE_SEGMENT(int g, double& l, double& beta, int& ierr);
// Start ((0, 0) for G = 1) and end vertex of user segment G.
void KOB_REMBLAI_GEOM_LECTURE_EXTREMITE_SEGMENT(int g, double& x1, double& y1, double& x2, double& y2,
                                               int& ierr);
void KOB_REMBLAI_GEOM_LECTURE_NOMBRE_SEGMENT(int& m);
// First internal segment of user segment G.
void KOB_REMBLAI_GEOM_LECTURE_NUMERO_SEGMENT(int g, int& first, int& ierr);
// Records that an internal segment of user segment G was split: the user
// segments after G start one internal segment later. Reads nothing of the
// calculation layer.
void KOB_REMBLAI_GEOM_MODIFICATION_SEGMENT(int g, int& ierr);
void KOB_REMBLAI_GEOM_CREER_NATURE(double phi, double c, double gamma, double gamma_d, int& ierr);
void KOB_REMBLAI_GEOM_LECTURE_NATURE(double& phi, double& c, double& gamma, double& gamma_d, int& ierr);
void KOB_REMBLAI_GEOM_CREER_ZONE_HYDROSTATIQUE(double cote, double gamma_prime, int indicateur, int& ierr);
void KOB_REMBLAI_GEOM_LECTURE_ZONE_HYDROSTATIQUE(double& cote, double& gamma_prime, int& indicateur);
void KOB_REMBLAI_GEOM_CREER_EFFET_SISMIQUE(double kh, double kv, double ag, double s);
void KOB_REMBLAI_GEOM_LECTURE_EFFET_SISMIQUE(double& kh, double& kv, double& ag, double& s);

// Back to the program-start state (the state after KOB_REMBLAI_GEOM_INITIAL).
void KOB_REMBLAI_RESET_ETAT();

}  // namespace kob
