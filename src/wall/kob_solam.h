// Upstream soil: the backfill surface behind the wall, a broken line of at
// most NB_SEGR_MAX segments from its origin on the wall outline towards
// increasing x; the nature of the backfill, its water zone and the nature of
// its water.
//
// The surface exists twice: the user segments as they were created (data
// layer, GEOM), and the internal segments, the same line split further by
// every vertex inserted since (calculation layer, MATH; see kob_solam_seg.h).
//
// An operation with an error argument clears it on entry (unless its comment
// says otherwise), stops at the first failed check with the code in it,
// signals the code to the data objects' family (unless its comment says
// otherwise) and changes nothing.
#pragma once

namespace kob {

namespace wall {
inline constexpr int NB_SEGR_MAX = 60;
// Marker of a value not given (unit weights).
inline constexpr double VALEUR_NON_SAISIE = -1.0;
// Water level of a soil without water.
inline constexpr double COTE_NAPPE_ABSENTE = -1e33;
}  // namespace wall

// Calculation layer.

// No origin, no internal segments, no nature, no water zone, water nature
// (1, 1, 1), block not computed. The user segments are left alone.
void KOB_SOLAM_MATH_INITIAL();
// Origin at level Y0: the crossing of y = Y0 with the outline of largest x
// (ties to the later segment). 2300105 (footing line not given, signalled by
// the wall body); 2300213 when the level does not cross the outline, or
// crosses it last on the footing line. A new origin replaces the old.
void KOB_SOLAM_MATH_CREER_ORIGINE_PROFIL(double y0, int& ierr);
// Appends an internal segment from the last end point (the origin) to (X, Y):
// 2300212 (no origin), 2300202 (NB_SEGR_MAX reached), 2300203 (X not beyond
// the last end point by more than 1e-7), 2300207 (Y at or below the water
// level), 2300112 (no outline; returned, not signalled), 2300204 (the segment
// meets the outline other than at the origin).
void KOB_SOLAM_MATH_CREER_CARTESIEN_SEGMENT_REMBLAI(double x, double y, int& ierr);
// The same with length L and inclination BETA (deg): 2300212, 2300202,
// 2300205 (L < 1e-7), 2300206 (|BETA| >= 90), then the checks above from
// 2300203 on.
void KOB_SOLAM_MATH_CREER_POLAIRE_SEGMENT_REMBLAI(double l, double beta, int& ierr);
// Friction angle PHI (deg), cohesion C, unit weights GAMMA and GAMMA_D,
// permeability K; in this order: 2300209 (PHI outside [0, 90]), 2300208
// (GAMMA < 0), 2300208 (GAMMA_D < 0), 2300210 (C < 0), 2300216 (K < 0).
// Replaces the nature already given.
void KOB_SOLAM_MATH_CREER_NATURE(double phi, double c, double gamma, double gamma_d, double k, int& ierr);
// Does not clear IERR. Without a nature: zeros and 2300211.
void KOB_SOLAM_MATH_LECTURE_NATURE(double& phi, double& c, double& gamma, double& gamma_d, double& k, int& ierr);
// Water level Y_W, unit weight GAMMA_PRIME of the soil under water, FLAG
// (stored as given): 2300207 when Y_W is at or above the end of an internal
// segment, 2300208 when GAMMA_PRIME < -1e-7. Replaces the zone already given.
void KOB_SOLAM_MATH_CREER_ZONE_HYDRO(double y_w, double gamma_prime, int flag, int& ierr);
// Without a zone: COTE_NAPPE_ABSENTE, -1 and 0.
void KOB_SOLAM_MATH_LECTURE_ZONE_HYDRO(double& y_w, double& gamma_prime, int& flag);
// Unit weight of water GAMMA_W, I_EAU (1: the water moves with the soil),
// I_SITUATION; in this order: 2300215 (I_EAU not 0 or 1), 2300217
// (I_SITUATION not 0 or 1), 2300214 (GAMMA_W < -1e-7).
void KOB_SOLAM_MATH_CREER_NATURE_EAU(double gamma_w, int i_eau, int i_situation, int& ierr);
void KOB_SOLAM_MATH_LECTURE_NATURE_EAU(double& gamma_w, int& i_eau, int& i_situation);

// Area and centroid of the soil between the wall and the facing, below the
// backfill: part 1 above the water level, part 2 below it (zero without
// water). Codes of the readers: 2300212, 2300201, 2300309, 2300103, 2300301.
// The cache is not written.
void KOB_SOLAM_MATH_CALCUL_SECTION_CENTRE(double& a1, double& xg1, double& yg1, double& a2, double& xg2,
                                          double& yg2, int& ierr);
// The block's cache: A1 = -1 while not computed.
void KOB_SOLAM_MATH_LECTURE_SECTION_CENTRE(double& a1, double& xg1, double& yg1, double& a2, double& xg2,
                                           double& yg2);
void KOB_SOLAM_MATH_STOCKER_SECTION_CENTRE(double a1, double xg1, double yg1, double a2, double xg2, double yg2);

// Data layer: each clears its error argument and forwards to its twin.

// Also removes the user segments.
void KOB_SOLAM_GEOM_INITIAL();
void KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(double y0, int& ierr);
// Origin and the wall segment it lies on; 2300212 and zeros when not given.
void KOB_SOLAM_GEOM_LECTURE_ORIGINE_PROFIL(double& x0, double& y0, int& iseg, int& ierr);
// The calculation-layer creation, then one more user segment.
void KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(double x, double y, int& ierr);
void KOB_SOLAM_GEOM_CREER_POLAIRE_SEGMENT_REMBLAI(double l, double beta, int& ierr);
// End point of user segment K; 2300201 and zeros outside 1..user count.
void KOB_SOLAM_GEOM_LECTURE_CARTESIEN_SEGMENT_REMBLAI(int k, double& x, double& y, int& ierr);
void KOB_SOLAM_GEOM_CREER_NATURE(double phi, double c, double gamma, double gamma_d, double k, int& ierr);
void KOB_SOLAM_GEOM_LECTURE_NATURE(double& phi, double& c, double& gamma, double& gamma_d, double& k, int& ierr);
void KOB_SOLAM_GEOM_CREER_ZONE_HYDRO(double y_w, double gamma_prime, int flag, int& ierr);
void KOB_SOLAM_GEOM_LECTURE_ZONE_HYDRO(double& y_w, double& gamma_prime, int& flag);
void KOB_SOLAM_GEOM_CREER_NATURE_EAU(double gamma_w, int i_eau, int i_situation, int& ierr);
void KOB_SOLAM_GEOM_LECTURE_NATURE_EAU(double& gamma_w, int& i_eau, int& i_situation);

// Back to the program-start state.
void KOB_SOLAM_RESET_ETAT();

}  // namespace kob
