// Calculation settings of the wall model: the seismic effect of the current
// situation and the factors that weight the soils for the ultimate limit
// states, with the operation that applies them to the three soil objects.
//
// An operation with an error argument clears it on entry (unless its comment
// says otherwise), stops at the first failed check with the code in it,
// signals the code to the data objects' family and changes nothing.
#pragma once

namespace kob {

// Calculation layer.

// kh = kv = ag = Nmax = 0, S = 1, Annex F switch 0, ULS factors (1, 1, 1).
void KOB_CALCUL_MATH_INITIAL();
// Seismic coefficients KH and KV, design acceleration AG, soil parameter S,
// bearing capacity NMAX, Annex F switch; in this order: 2300703 (1 + KV <
// 1e-7), 2300705 (AG < -1e-7), 2300706 (S outside [1, 1.8]). Does not clear
// IERR: a code already in it also prevents the store.
void KOB_CALCUL_MATH_CREER_EFFET_SISMIQUE(double kh, double kv, double ag, double s, double nmax, int annexe_f,
                                          int& ierr);
void KOB_CALCUL_MATH_LECTURE_EFFET_SISMIQUE(double& kh, double& kv, double& ag, double& s, double& nmax,
                                            int& annexe_f);
// ULS factors on the friction angles, the cohesions and the unit weights;
// 2300704 when one is below 1e-7 (checked in that order).
void KOB_CALCUL_MATH_CREER_ELU_POND_PHI_COHE_GAM(double f_phi, double f_c, double f_gamma, int& ierr);
// The stored factors, 1 in place of one below 1e-7.
void KOB_CALCUL_MATH_LECTURE_ELU_POND_PHI_COHE_GAM(double& f_phi, double& f_c, double& f_gamma);
// Multiplies the soils' stored strengths and unit weights by the given
// factors (not the stored ones): upstream phi, c, gamma, gamma_d and water
// gamma'; downstream gamma and water gamma'; foundation phi, c, cu and
// tau_cy_u. 2300704, then any code of the soil objects' reads and
// re-creations; the soils handled before a failure stay weighted.
void KOB_CALCUL_MATH_POND_ELU_PHI_COHE_GAM(double f_phi, double f_c, double f_gamma, int& ierr);

// Data layer: each clears its error argument and forwards to its twin.
void KOB_CALCUL_GEOM_INITIAL();
void KOB_CALCUL_GEOM_CREER_EFFET_SISMIQUE(double kh, double kv, double ag, double s, double nmax, int annexe_f,
                                          int& ierr);
void KOB_CALCUL_GEOM_LECTURE_EFFET_SISMIQUE(double& kh, double& kv, double& ag, double& s, double& nmax,
                                            int& annexe_f);
void KOB_CALCUL_GEOM_CREER_ELU_POND_PHI_COHE_GAM(double f_phi, double f_c, double f_gamma, int& ierr);
void KOB_CALCUL_GEOM_LECTURE_ELU_POND_PHI_COHE_GAM(double& f_phi, double& f_c, double& f_gamma);

// Back to the program-start state.
void KOB_CALCUL_RESET_ETAT();

}  // namespace kob
