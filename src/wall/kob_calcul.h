// Calculation settings of the wall model: the seismic effect of the current
// situation and the factors that weight the soils for the ultimate limit
// states, with the operation that applies them to the three soil objects.
//
// An operation with an error argument clears it on entry (unless its comment
// says otherwise), stops at the first failed check with the code in it,
// signals the code to the data objects' family and changes nothing.
#pragma once

#include <array>
#include <span>

namespace kob {

namespace wall {
// Combinations per limit state.
inline constexpr int NB_COMB_MAX = 100;
// Loadings (the loads object's capacity).
inline constexpr int NB_CHGMT_MAX = 20;
}  // namespace wall

// Partial factors of one combination, in the order of the creators'
// arguments 3 to 11.
struct coeffs_comb {
    double pouss = 1.0;        // earth thrust
    double gam_kob = 1.0;      // weight of the wall
    double gam_sol_sec_am = 1.0;  // upstream soil above the water
    double gam_sol_dej_am = 1.0;  // upstream soil below the water (buoyant)
    double gam_sol_sec_av = 1.0;  // downstream soil above the water
    double gam_sol_dej_av = 1.0;  // downstream soil below the water (buoyant)
    double gam_w_am = 1.0;     // upstream water
    double gam_w_av = 1.0;     // downstream water
    double gam_q_av = 1.0;     // downstream load
};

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

// Partial factors of one combination N of a limit state: its own GAMMA_S3,
// the nine action factors F and the factors TCPCHG(1..M) of loadings 1..M
// (M <= TCPCHG's size). In this order: 2300701 (N outside 1..the limit
// state's combination count, or above NB_COMB_MAX), 2300702 (GAMMA_S3, a
// factor, then a loading factor not above -1e-7; loading factors checked
// after M), 2300609 (M above the highest loading number or TCPCHG's size).
// Loading entries above M keep their values.
void KOB_CALCUL_MATH_CREER_ELU_COEFF_COMBI(int n, double gamma_s3, const coeffs_comb& f, int m,
                                            std::span<const double> tcpchg, int& ierr);
void KOB_CALCUL_MATH_CREER_ELS_COEFF_COMBI(int n, double gamma_s3, const coeffs_comb& f, int m,
                                            std::span<const double> tcpchg, int& ierr);
// Factors of combination N: M is always the highest loading number; then
// 2300701 as for the creators, with nothing more written; otherwise the
// combination's GAMMA_S3, its nine factors and the factors of loadings 1..M.
void KOB_CALCUL_MATH_LECTURE_ELU_COEFF_COMB(int n, double& gamma_s3, coeffs_comb& f, int& m,
                                            std::array<double, wall::NB_CHGMT_MAX>& tcpchg, int& ierr);
void KOB_CALCUL_MATH_LECTURE_ELS_COEFF_COMB(int n, double& gamma_s3, coeffs_comb& f, int& m,
                                            std::array<double, wall::NB_CHGMT_MAX>& tcpchg, int& ierr);
// Every even (PAIRE) or odd (IMPAIRE) combination of a limit state: GAMMA_S3,
// the nine factors, OWN for the loading the combination pair is built around
// (combinations 2k-1 and 2k: loading k) and OTHER for every other loading.
// 2300702 when one of the twelve values is not above -1e-7.
void KOB_CALCUL_MATH_CREER_ELU_COEFF_COMBI_PAIRE(double gamma_s3, const coeffs_comb& f, double own, double other,
                                                  int& ierr);
void KOB_CALCUL_MATH_CREER_ELU_COEFF_COMBI_IMPAIRE(double gamma_s3, const coeffs_comb& f, double own,
                                                    double other, int& ierr);
void KOB_CALCUL_MATH_CREER_ELS_COEFF_COMBI_PAIRE(double gamma_s3, const coeffs_comb& f, double own, double other,
                                                  int& ierr);
void KOB_CALCUL_MATH_CREER_ELS_COEFF_COMBI_IMPAIRE(double gamma_s3, const coeffs_comb& f, double own,
                                                    double other, int& ierr);

// Data layer: each clears its error argument and forwards to its twin.
void KOB_CALCUL_GEOM_INITIAL();
void KOB_CALCUL_GEOM_CREER_ELU_COEFF_COMB(int n, double gamma_s3, const coeffs_comb& f, int m,
                                          std::span<const double> tcpchg, int& ierr);
void KOB_CALCUL_GEOM_CREER_ELS_COEFF_COMB(int n, double gamma_s3, const coeffs_comb& f, int m,
                                          std::span<const double> tcpchg, int& ierr);
void KOB_CALCUL_GEOM_LECTURE_ELU_COEFF_COMB(int n, double& gamma_s3, coeffs_comb& f, int& m,
                                            std::array<double, wall::NB_CHGMT_MAX>& tcpchg, int& ierr);
void KOB_CALCUL_GEOM_LECTURE_ELS_COEFF_COMB(int n, double& gamma_s3, coeffs_comb& f, int& m,
                                            std::array<double, wall::NB_CHGMT_MAX>& tcpchg, int& ierr);
void KOB_CALCUL_GEOM_CREER_ELU_COEFF_COMB_PAIRE(double gamma_s3, const coeffs_comb& f, double own, double other,
                                                int& ierr);
void KOB_CALCUL_GEOM_CREER_ELU_COEFF_COMB_IMPAIRE(double gamma_s3, const coeffs_comb& f, double own, double other,
                                                  int& ierr);
void KOB_CALCUL_GEOM_CREER_ELS_COEFF_COMB_PAIRE(double gamma_s3, const coeffs_comb& f, double own, double other,
                                                int& ierr);
void KOB_CALCUL_GEOM_CREER_ELS_COEFF_COMB_IMPAIRE(double gamma_s3, const coeffs_comb& f, double own, double other,
                                                  int& ierr);
void KOB_CALCUL_GEOM_CREER_EFFET_SISMIQUE(double kh, double kv, double ag, double s, double nmax, int annexe_f,
                                          int& ierr);
void KOB_CALCUL_GEOM_LECTURE_EFFET_SISMIQUE(double& kh, double& kv, double& ag, double& s, double& nmax,
                                            int& annexe_f);
void KOB_CALCUL_GEOM_CREER_ELU_POND_PHI_COHE_GAM(double f_phi, double f_c, double f_gamma, int& ierr);
void KOB_CALCUL_GEOM_LECTURE_ELU_POND_PHI_COHE_GAM(double& f_phi, double& f_c, double& f_gamma);

// Back to the program-start state.
void KOB_CALCUL_RESET_ETAT();

}  // namespace kob
