// Concrete properties of EN 1992-1-1 Table 3.1 as functions of the
// characteristic cylinder strength fck (MPa).
//
// Stresses and moduli are in MPa, strains are plain numbers (0.0035, not
// 3.5 per mille). Where the table has two expressions, the first holds for
// fck <= 50 and the second above (a NaN takes the second). No range is
// tested: any fck is accepted.
#pragma once

namespace kob {

// fcm = fck + 8.
double KOB_00_EC2_FCM_DE_FCK(double fck);
// fctm = 0.30 fck^(2/3), or 2.12 ln(1 + fcm/10) above 50.
double KOB_00_EC2_FCTM_DE_FCK(double fck);
// Ecm = 22000 (fcm/10)^0.3.
double KOB_00_EC2_ECM_DE_FCK(double fck);
// Long-term modulus Ecm / 3.
double KOB_00_EC2_ECV_DE_FCK(double fck);
// Effective modulus 0.25 Ecm + 0.75 Ecm / 3.
double KOB_00_EC2_ECEFF_DE_FCK(double fck);
// Peak strain of the parabola-rectangle law, never above its ultimate
// strain (the table's expressions cross between fck 89.94 and 117.15).
double KOB_00_EC2_EPSILON_C2(double fck);
// Ultimate strain of the parabola-rectangle law.
double KOB_00_EC2_EPSILON_CU2(double fck);
// Peak and ultimate strains of the bilinear law.
double KOB_00_EC2_EPSILON_C3(double fck);
double KOB_00_EC2_EPSILON_CU3(double fck);
// Exponent n of the parabola.
double KOB_00_EC2_N_EXPOSANT_PARABOLE_ELU(double fck);

}  // namespace kob
