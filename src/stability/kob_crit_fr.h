// Formulas of the French-rules stability criteria: the overburden beside the
// footing, the inclination of the load, its reduction factor, the admissible
// bearing pressure, the admissible sliding force and the minimum compressed
// width.
//
// Forces are those of one plot, h = -H and v = -V of the resultant; lengths in
// m, angles in degrees, pressures and unit weights in the unit of the data.
// Every routine with an error argument clears it on entry, checks its
// arguments in the order of its comment, records the first failing code in
// the criteria family and returns it without a result (the output is left
// as it was).
#pragma once

namespace kob {

namespace stability {
// Codes of the criteria family raised by these formulas.
inline constexpr int ERR_CRIT_POIDS_VOLUMIQUE = 2100001;
inline constexpr int ERR_CRIT_DISTANCE_AVAL = 2100002;
inline constexpr int ERR_CRIT_DELTA = 2100003;
inline constexpr int ERR_CRIT_ENCASTREMENT = 2100004;
inline constexpr int ERR_CRIT_LARGEUR = 2100005;
inline constexpr int ERR_CRIT_COHESION = 2100006;
inline constexpr int ERR_CRIT_COEFF_ELS = 2100007;
inline constexpr int ERR_CRIT_COEFF_ELU = 2100008;
inline constexpr int ERR_CRIT_LARGEUR_COMPRIMEE = 2100009;
inline constexpr int ERR_CRIT_PHI = 2100010;
inline constexpr int ERR_CRIT_GAMMA_Q_ELS = 2100011;
inline constexpr int ERR_CRIT_GAMMA_Q_ELU = 2100012;

// Foundation soil kinds.
inline constexpr int SOL_FROTTANT = 0;
inline constexpr int SOL_COHERENT = 1;
inline constexpr int SOL_COHERENT_FROTTANT = 2;
}  // namespace stability

// q'0 from the unit weights GAMMA, GAMMA_P, the downstream ground level D
// and water level D_W above the wall origin: gamma D with the water below the
// origin, gamma (D - d_w) + gamma' d_w up to the ground, gamma' D (all of
// the embedment submerged) above it. 2100001 (gamma <= -1e-7 or gamma' <
// -1e-7), 2100002 (D < -1e-7).
void KOB_CRIT_FR_CALCUL_QPRIM0(double gamma, double gamma_p, double d, double d_w, double& q0, int& ierr);

// Inclination of the load (h, v) to the normal of a line inclined at ALPHA,
// in degrees, 0 to 90; 90 when the normal force is within 1e-7 of 0.
double KOB_CRIT_FR_DELTA(double h, double v, double alpha);

// Inclination factor i_delta for the soil KIND, the inclination DELTA, the
// embedment DE and the footing width B (the embedment takes part for a
// frictional soil only). 2100003 (delta < -1e-7), 2100004 (De < -1e-7),
// 2100005 (B < 1e-7), 2100006 (c' < -1e-7).
void KOB_CRIT_FR_CALCUL_IDELTA(int kind, double delta, double de, double b, double c, double& idelta, int& ierr);

// q'adm = q'0 + (q'u - q'0) i_delta / (gamma_qV i_delta^2 + gamma_qH (1 -
// i_delta^2)), delta taken on the line at ALPHA. The checks of i_delta, then
// of q'0, then 2100011 (SLS) or 2100012 (ULS) when the divisor is below 1e-7.
void KOB_CRIT_FR_CALCUL_QPRIM_ADM_ELS(int kind, double gamma, double gamma_p, double d, double d_w, double de,
                                      double qu, double h, double v, double alpha, double b, double c,
                                      double gamma_qv, double gamma_qh, double& qadm, int& ierr);
void KOB_CRIT_FR_CALCUL_QPRIM_ADM_ELU(int kind, double gamma, double gamma_p, double d, double d_w, double de,
                                      double qu, double h, double v, double alpha, double b, double c,
                                      double gamma_qv, double gamma_qh, double& qadm, int& ierr);

// H adm = N tan(phi') / gamma_g1 + c' B' L / gamma_g2, N the normal force on
// the sliding line at ALPHA and B' its compressed width. 2100009 (B' <
// -1e-7), 2100006 (c' < -1e-7), 2100010 (phi' < -1e-7), then 2100007 (SLS)
// or 2100008 (ULS) when gamma_g1 or gamma_g2 is below 1e-7.
void KOB_CRIT_FR_CALCUL_HADM_ELS(double h, double v, double alpha, double b_prime, double c, double phi,
                                 double gamma_g1, double gamma_g2, double l, double& hadm, int& ierr);
void KOB_CRIT_FR_CALCUL_HADM_ELU(double h, double v, double alpha, double b_prime, double c, double phi,
                                 double gamma_g1, double gamma_g2, double l, double& hadm, int& ierr);

// B'adm = rho B. 2100007 (SLS) or 2100008 (ULS) when rho < 1e-7, then
// 2100005 when B < -1e-7.
void KOB_CRIT_FR_CALCUL_BPRIMADM_QPERM_ELS(double rho, double b, double& badm, int& ierr);
void KOB_CRIT_FR_CALCUL_BPRIMADM_CARA_ELS(double rho, double b, double& badm, int& ierr);
void KOB_CRIT_FR_CALCUL_BPRIMADM_ELU(double rho, double b, double& badm, int& ierr);

}  // namespace kob
