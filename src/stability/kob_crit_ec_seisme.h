// Formulas of the Eurocode stability criteria: effective area, weight of the
// removed soil, load inclination and its factor, design bearing and sliding
// resistances, admissible eccentricity; and the seismic bearing capacity of
// a shallow footing (bearing factor, ultimate centred load, soil inertia,
// capacity function and the bound on the normalised normal force).
//
// Forces are those of one plot; lengths in m, angles in degrees unless said
// otherwise. Every routine with an error argument clears it on entry, checks
// its arguments in the order of its comment, records the first failing code
// in the criteria family and returns it with its outputs left as they were.
#pragma once

namespace kob {

namespace stability {
inline constexpr int ERR_CRIT_LARGEUR_PLOT = 2100013;
inline constexpr int ERR_CRIT_SURFACE_EFFECTIVE = 2100014;
inline constexpr int ERR_CRIT_CONTRAINTE_RUPTURE = 2100015;
inline constexpr int ERR_CRIT_GAMMA_RV_ELS = 2100016;
inline constexpr int ERR_CRIT_GAMMA_RDV_ELS = 2100017;
inline constexpr int ERR_CRIT_GAMMA_RV_ELU_FOND = 2100018;
inline constexpr int ERR_CRIT_GAMMA_RDV_ELU = 2100019;
inline constexpr int ERR_CRIT_GAMMA_RV_ELU_ACCI = 2100020;
inline constexpr int ERR_CRIT_GAMMA_EXC_ELS = 2100021;
inline constexpr int ERR_CRIT_GAMMA_EXC_ELU = 2100022;
inline constexpr int ERR_CRIT_CHARGE_NORMALE = 2100023;
inline constexpr int ERR_CRIT_COHESION_NON_DRAINEE = 2100024;
inline constexpr int ERR_CRIT_PHI_INTERFACE = 2100025;
inline constexpr int ERR_CRIT_GAMMA_RH = 2100026;
inline constexpr int ERR_CRIT_GAMMA_RDH = 2100027;
inline constexpr int ERR_CRIT_SITUATION = 2100028;
inline constexpr int ERR_CRIT_PHI_FONDATION = 2100040;
inline constexpr int ERR_CRIT_BORNE_CAPACITE = 2100041;
inline constexpr int ERR_CRIT_INERTIE_NEGATIVE = 2100042;
inline constexpr int ERR_CRIT_CAPACITE_NEGATIVE = 2100043;
inline constexpr int ERR_CRIT_TAU_CYCLIQUE = 2100044;
inline constexpr int ERR_CRIT_CU_NON_DONNEE = 2100045;
// The load at the capacity bound where no wider footing helps: 2100041
// without its advice to widen the footing.
inline constexpr int ERR_CRIT_AUCUNE_LARGEUR = 2100046;
// 2100041 with the lever of a cohesionless soil: phi drained, tau_cy,u
// undrained (2100041 itself names the cu of a cohesive one).
inline constexpr int ERR_CRIT_BORNE_CAPACITE_PHI = 2100047;
inline constexpr int ERR_CRIT_BORNE_CAPACITE_TAU = 2100048;

// Partial factors on the undrained strength of the seismic checks: cu of a
// cohesive soil, tau_cy,u of a cohesionless one.
inline constexpr double GAMMA_CU = 1.4;
inline constexpr double GAMMA_TAU_CY = 1.25;

// Factor 0.4 and threshold 0.1 g as the data hold them, in single precision.
inline constexpr double PLAFOND_NON_DRAINE = 0.4000000059604645;
inline constexpr double SEUIL_INERTIE_SOL = 0.9810000146180392;
}  // namespace stability

// A' = max(0, L B (1 - 2|e|/B)). 2100013 (L <= -1e-7), 2100005 (B < -1e-7).
void KOB_CRIT_EC_CALCUL_APRIM(double l, double b, double e, double& a_prim, int& ierr);
// Weight of the soil over the base area, L B q0: q0 = gamma D, plus
// (gamma - gamma') (w - D) when the downstream water W stands above the
// ground D. 2100001 (gamma <= -1e-7 or gamma' < -1e-7), 2100002 (D < -1e-7).
void KOB_CRIT_EC_CALCUL_R0(double l, double b, double gamma, double gamma_p, double d, double w, double& r0,
                           int& ierr);
// Inclination on a base at ALPHA of the load H', V' (transmitted to the
// ground), |atan(T / N)| in degrees; 90 without normal force.
double KOB_CRIT_EC_DELTA(double h, double v, double alpha);
// Inclination factor of the soil kind (0 frictional, 1 cohesive, 2 both)
// for DELTA, embedment DE and width B; GAMMA, PHI and C the foundation soil.
// 2100003 (delta < -1e-7), 2100004 (De < -1e-7), 2100005 (B < 1e-7).
// Never below 0.
void KOB_CRIT_EC_CALCUL_IDELTA(int kind, double delta, double de, double b, double gamma, double phi, double c,
                               double& idelta, int& ierr);
// Design bearing resistance A' q'u i_delta / (gamma_R;v gamma_R;d;v).
// 2100014 (A'), 2100015 (q'u), then the two factors, each below -1e-7:
// SLS 2100016, 2100017; fundamental 2100018, 2100019; accidental 2100020,
// 2100019.
void KOB_CRIT_EC_CALCUL_RVD_ADM_ELS_CARA(double a_prim, double qu, double idelta, double gamma_rv,
                                         double gamma_rdv, double& rvd, int& ierr);
void KOB_CRIT_EC_CALCUL_RVD_ADM_ELU_FOND(double a_prim, double qu, double idelta, double gamma_rv,
                                         double gamma_rdv, double& rvd, int& ierr);
void KOB_CRIT_EC_CALCUL_RVD_ADM_ELU_ACCI(double a_prim, double qu, double idelta, double gamma_rv,
                                         double gamma_rdv, double& rvd, int& ierr);
// e_adm = B (gamma_e - 1) / (2 gamma_e). 2100021 (SLS) or 2100022 (ULS)
// for gamma_e <= -1e-7, then 2100005 (B < -1e-7).
void KOB_CRIT_EC_CALCUL_EXCENTREMENT_ADM_ELS_CARA(double b, double& e_adm, double gamma_e, int& ierr);
void KOB_CRIT_EC_CALCUL_EXCENTREMENT_ADM_ELU_FOND(double b, double& e_adm, double gamma_e, int& ierr);
// Design sliding resistance. Drained (situation 1): N tan(k phi) /
// (gamma_R;h gamma_R;d;h), k 1 cast in place, 2/3 precast (TYPE 2);
// undrained (0): min(A' cu / (gamma_R;h gamma_R;d;h), 0.4 N). Each below
// -1e-7: 2100014 A', 2100023 N, 2100024 cu, 2100025 phi, 2100026 gamma_R;h,
// 2100027 gamma_R;d;h; then 2100028 for another situation.
void KOB_CRIT_EC_CALCUL_RHD_ELU_FOND(int situation, int type_fondation, double a_prim, double n, double cu,
                                     double phi, double gamma_rh, double gamma_rdh, double& rhd, int& ierr);
// Seismic sliding resistance from the design angle PHI: N tan(k phi_k) /
// 1.25 with phi_k = atan(1.25 tan phi). 2100023 (N), 2100025 (phi).
void KOB_CRIT_EC_CALCUL_FRD_ELU_FOND(int type_fondation, double n, double phi, double& frd, int& ierr);

// Design angle PHI_D = atan(tan phi / 1.25) in radians and the bearing
// factor N_gamma = 2 (N_q - 1) tan phi_d. 2100040 (phi <= -1e-7).
void KOB_CRIT_EC_SEISME_CALCUL_NGAMMA(double phi, double& ngamma, double& phi_d, int& ierr);
// Ultimate centred load N_MAX of the plot L and normalised soil inertia
// F_BARRE, for the soil kind (0 cohesionless, 1 cohesive) and situation
// (1 drained, 0 undrained). A N_MAX above 1e-7 on entry is a value per
// metre given by the user and becomes N_MAX L. SIGNE_AV (+1 or -1) is the
// sense of the vertical acceleration a_v = 0.5 ag S in the drained
// cohesionless capacity (1 +- a_v / g). ANNEXE_F neglects the soil inertia
// (always for a cohesive soil, below 0.1 g for a cohesionless one).
// 2100044 (cohesionless undrained with tau_cy,u < 1e-7), 2100028
// (cohesionless, situation neither 0 nor 1). Another kind changes nothing.
void KOB_CRIT_EC_SEISME_CALCUL_NMAX(int kind, int situation, double b, double gamma_f, double ngamma, double cu,
                                    double tau_cy_u, double ag, double s, double phi_d, int signe_av,
                                    double& n_max, double& f_barre, double l, int& ierr, bool annexe_f = false);
// The fourteen parameters of the capacity function: the cohesionless column
// for kind 0, the cohesive one for any other kind.
void KOB_CRIT_EC_SEISME_PARAMETRES(int kind, double& a, double& b, double& c, double& d, double& e, double& f,
                                   double& m, double& k, double& k_p, double& c_t, double& c_m, double& c_mp,
                                   double& beta, double& gamma, int& ierr);
// Normalised forces (N, |V|, M / B over N_max, times gamma_Rd) and the
// capacity function PHI = GAUCHE + DROITE. 2100043 (N_max < -1e-7),
// 2100042 (F < -1e-7), 2100041 ((1 - m F^k)^k' - N <= 1e-7, a base
// 1 - m F^k <= 0, or a result that is not finite).
void KOB_CRIT_EC_SEISME_CALCUL_CAPACITE_PORTANTE_SISMIQUE(int kind, double f_barre, double n_max, double n,
                                                          double v, double m, double gamma_rd, double b,
                                                          double& phi, double& n_barre, double& v_barre,
                                                          double& m_barre, double& gauche, double& droite,
                                                          int& ierr);
// Normalised N and |V| and the bound (1 - m F)^k' of N. 2100042 (F < -1e-7),
// 2100041 (a base 1 - m F <= 0 or a bound that is not finite).
void KOB_CRIT_EC_SEISME_CALCUL_CRITERE_RENVERSEMENT_SISMIQUE(int kind, double gamma_rd, double n_max,
                                                             double f_barre, double n, double v, double& n_barre,
                                                             double& v_barre, double& borne, int& ierr);

}  // namespace kob
