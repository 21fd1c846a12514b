// Foundation soil: the soil under the footing, for the bearing and sliding
// checks.
//
// An operation with an error argument clears it on entry (unless its comment
// says otherwise), stops at the first failed check with the code in it,
// signals the code to the data objects' family and changes nothing.
#pragma once

namespace kob {

// Calculation layer.

// Not given: (0, 0, 0, 0, 1, 20, 0).
void KOB_SOLFOND_MATH_INITIAL();
// Friction angle PHI (deg), drained cohesion C, undrained cohesion CU,
// failure stress QU, model factor GAMMA_RD, unit weight GAMMA, undrained
// cyclic shear strength TAU_CY_U; in this order: 2300503 (QU < 1e-7), 2300502
// (PHI < 1e-7 or PHI > 90), 2300501 (C < -1e-7), 2300508 (CU < -1e-7),
// 2300505 (GAMMA_RD outside [1, 1.5]), 2300506 (GAMMA < -1e-7), 2300507
// (TAU_CY_U < -1e-7). Replaces the nature already given.
void KOB_SOLFOND_MATH_CREER_NATURE(double phi, double c, double cu, double qu, double gamma_rd, double gamma,
                                   double tau_cy_u, int& ierr);
// Does not clear IERR. Never given: (0, 0, 0, 0, 1, 20, 0) and 2300504.
void KOB_SOLFOND_MATH_LECTURE_NATURE(double& phi, double& c, double& cu, double& qu, double& gamma_rd,
                                     double& gamma, double& tau_cy_u, int& ierr);

// Data layer: each clears its error argument and forwards to its twin.
void KOB_SOLFOND_GEOM_INITIAL();
void KOB_SOLFOND_GEOM_CREER_NATURE(double phi, double c, double cu, double qu, double gamma_rd, double gamma,
                                   double tau_cy_u, int& ierr);
void KOB_SOLFOND_GEOM_LECTURE_NATURE(double& phi, double& c, double& cu, double& qu, double& gamma_rd,
                                     double& gamma, double& tau_cy_u, int& ierr);

// Back to the program-start state.
void KOB_SOLFOND_RESET_ETAT();

}  // namespace kob
