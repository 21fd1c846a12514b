// Downstream soil: the ground in front of the wall, given by its level on the
// wall front; its nature with the foot of the vertical downstream facing, its
// water zone and the nature of its water.
//
// An operation with an error argument clears it on entry (unless its comment
// says otherwise), stops at the first failed check with the code in it,
// signals the code to the data objects' family and changes nothing.
#pragma once

namespace kob {

// Calculation layer.

// No ground level, no nature, no water zone, water nature (1, 1, 1), blocks
// not computed.
void KOB_SOLAV_MATH_INITIAL();
// Ground level Y: its crossing with the outline of smallest x (ties to the
// later segment). 2300407 when Y < -1e-7 or the level does not cross the
// outline. A new level replaces the old.
void KOB_SOLAV_MATH_CREER_PROFIL(double y, int& ierr);
// Ground point and the wall segment it lies on; 2300406 and zeros when not
// given.
void KOB_SOLAV_MATH_LECTURE_PROFIL(double& x, double& y, int& iseg, int& ierr);
// Unit weights GAMMA and GAMMA_D, R3, lowest level Y_INF of the vertical
// downstream facing, reduced passive coefficient K; in this order: 2300404
// (K < -1e-7), 2300402 (GAMMA, then GAMMA_D, < -1e-7), 2300406 (no ground
// level), 2300403 (Y_INF above the ground by more than 1e-7, or not crossing
// the outline). Places the foot of the facing at the crossing at Y_INF chosen
// as for the ground. Replaces the nature already given.
void KOB_SOLAV_MATH_CREER_NATURE(double gamma, double gamma_d, double r3, double y_inf, double k, int& ierr);
// Does not clear IERR. Without a nature: zeros and 2300405.
void KOB_SOLAV_MATH_LECTURE_NATURE(double& gamma, double& gamma_d, double& r3, double& y_inf, double& k, int& ierr);
// Foot of the vertical downstream facing: wall segment and relative abscissa.
// Does not clear IERR. Without a nature: zeros and 2300405.
void KOB_SOLAV_MATH_LECTURE_POSITION_PAREMENT(int& iseg, double& t, int& ierr);
// Water level Y_W and unit weight GAMMA_PRIME of the soil under water; the
// first of 2300406 (no ground level), 2300401 (Y_W above the ground by more
// than 1e-7), 2300402 (GAMMA_PRIME < -1e-7). Replaces the zone already given.
void KOB_SOLAV_MATH_CREER_ZONE_HYDRO(double y_w, double gamma_prime, int& ierr);
// Without a zone: COTE_NAPPE_ABSENTE and -1.
void KOB_SOLAV_MATH_LECTURE_ZONE_HYDRO(double& y_w, double& gamma_prime);
// As the upstream soil's: 2300215, 2300217, 2300214 in this order.
void KOB_SOLAV_MATH_CREER_NATURE_EAU(double gamma_w, int i_eau, int i_situation, int& ierr);
void KOB_SOLAV_MATH_LECTURE_NATURE_EAU(double& gamma_w, int& i_eau, int& i_situation);

// Area and centroid of the soil in front of the wall, between the ground
// level, the vertical downstream facing and the outline: part 1 above the
// water level, part 2 below it (zero without water). 2300406, 2300405,
// 2300103. The caches are not written.
void KOB_SOLAV_MATH_CALCUL_SECTION_CENTRE(double& a1, double& xg1, double& yg1, double& a2, double& xg2,
                                          double& yg2, int& ierr);
// The same block cut at the stem origin level Y_O: the part below it, and
// the part above it (per part the whole less the part below; zeros when
// either is below 1e-7).
void KOB_SOLAV_MATH_CALCUL_SECTION_CENTRE_ENTRE_0_ET_ORIGINE_VOILE(double y_o, double& a1, double& xg1, double& yg1,
                                                                   double& a2, double& xg2, double& yg2, int& ierr);
void KOB_SOLAV_MATH_CALCUL_SECTION_CENTRE_AU_DESSUS_ORIGINE_VOILE(double y_o, double& a1, double& xg1, double& yg1,
                                                                  double& a2, double& xg2, double& yg2, int& ierr);
// The three caches: A1 = -1 while not computed.
void KOB_SOLAV_MATH_LECTURE_SECTION_CENTRE(double& a1, double& xg1, double& yg1, double& a2, double& xg2,
                                           double& yg2);
void KOB_SOLAV_MATH_STOCKER_SECTION_CENTRE(double a1, double xg1, double yg1, double a2, double xg2, double yg2);
void KOB_SOLAV_MATH_LECTURE_SECTION_CENTRE_ENTRE_0_ET_ORIGINE_VOILE(double& a1, double& xg1, double& yg1, double& a2,
                                                                    double& xg2, double& yg2);
void KOB_SOLAV_MATH_STOCKER_SECTION_CENTRE_ENTRE_0_ET_ORIGINE_VOILE(double a1, double xg1, double yg1, double a2,
                                                                    double xg2, double yg2);
void KOB_SOLAV_MATH_LECTURE_SECTION_CENTRE_AU_DESSUS_ORIGINE_VOILE(double& a1, double& xg1, double& yg1, double& a2,
                                                                   double& xg2, double& yg2);
void KOB_SOLAV_MATH_STOCKER_SECTION_CENTRE_AU_DESSUS_ORIGINE_VOILE(double a1, double xg1, double yg1, double a2,
                                                                   double xg2, double yg2);

// Data layer: each clears its error argument and forwards to its twin.
void KOB_SOLAV_GEOM_INITIAL();
void KOB_SOLAV_GEOM_CREER_PROFIL(double y, int& ierr);
void KOB_SOLAV_GEOM_LECTURE_PROFIL(double& x, double& y, int& iseg, int& ierr);
void KOB_SOLAV_GEOM_CREER_NATURE(double gamma, double gamma_d, double r3, double y_inf, double k, int& ierr);
void KOB_SOLAV_GEOM_LECTURE_NATURE(double& gamma, double& gamma_d, double& r3, double& y_inf, double& k, int& ierr);
void KOB_SOLAV_GEOM_CREER_ZONE_HYDRO(double y_w, double gamma_prime, int& ierr);
void KOB_SOLAV_GEOM_LECTURE_ZONE_HYDRO(double& y_w, double& gamma_prime);
void KOB_SOLAV_GEOM_CREER_NATURE_EAU(double gamma_w, int i_eau, int i_situation, int& ierr);
void KOB_SOLAV_GEOM_LECTURE_NATURE_EAU(double& gamma_w, int& i_eau, int& i_situation);

// Back to the program-start state.
void KOB_SOLAV_RESET_ETAT();

}  // namespace kob
