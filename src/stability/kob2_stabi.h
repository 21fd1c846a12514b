// Stability store of one calculation situation: the verification rule and
// soil situation, the stability parameters, the French and Eurocode safety
// coefficients, the type of every load combination and the resultant under
// check of each limit state; the per-combination criteria records with the
// current edge pressures under the footing; the French-rules footing
// pressure and the French-rules bearing, sliding and overturning checks.
//
// Units are those of the data (m, degrees, kN or t): nothing is converted.
// An operation with an error argument clears it on entry, stops at the first
// failed check, records the code in the wall library's family (24xxxxx, and
// 2100028 / 2100039 the same way), stores nothing and leaves its outputs as
// they were, unless its comment says otherwise.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "kob_calcul.h"

namespace kob {

namespace stability {

inline constexpr int ERR_STABI_POIDS_VOLUMIQUE = 2400201;
inline constexpr int ERR_STABI_CONTRAINTE_RUPTURE = 2400202;
inline constexpr int ERR_STABI_COHESION = 2400203;
inline constexpr int ERR_STABI_PHI = 2400204;
inline constexpr int ERR_STABI_DISTANCE_AVAL = 2400205;
inline constexpr int ERR_STABI_ENCASTREMENT = 2400206;
inline constexpr int ERR_STABI_PARAMETRES_NON_SAISIS = 2400207;
inline constexpr int ERR_STABI_COEFFICIENT = 2400208;
inline constexpr int ERR_STABI_RATIO_QREF = 2400209;
inline constexpr int ERR_STABI_COEFF_NON_SAISIS = 2400210;
inline constexpr int ERR_STABI_NOMBRE_COMB = 2400212;
inline constexpr int ERR_STABI_TYPE_ELS = 2400213;
inline constexpr int ERR_STABI_TYPE_ELU = 2400214;
inline constexpr int ERR_STABI_TYPE_ELS_NON_SAISIS = 2400215;
inline constexpr int ERR_STABI_TYPE_ELU_NON_SAISIS = 2400216;
inline constexpr int ERR_STABI_NOMBRE_COMB_NON_SAISI = 2400217;
inline constexpr int ERR_STABI_PAS_DE_SOLUTION = 2400218;
inline constexpr int ERR_STABI_LARGEUR_PLOT = 2400219;
inline constexpr int ERR_STABI_GLISSEMENT_REMONTANT = 2400220;
inline constexpr int ERR_STABI_REGLE_NON_SAISIE = 2400221;
inline constexpr int ERR_STABI_TAU_CYCLIQUE = 2400222;
inline constexpr int ERR_STABI_COHESION_NON_DRAINEE = 2400223;
inline constexpr int ERR_STABI_NUMERO_COMBINAISON = 2400305;
inline constexpr int ERR_SITUATION_NON_DEFINIE = 2100028;
inline constexpr int ERR_REGLE_NON_DEFINIE = 2100039;

// Verification rules and soil situations.
inline constexpr int REGLE_FRANCAISE = 0;
inline constexpr int REGLE_EUROCODES = 1;
inline constexpr int SOL_NON_DRAINE = 0;
inline constexpr int SOL_DRAINE = 1;

// Combination types: SLS quasi-permanent, characteristic, frequent; ULS
// accidental, fundamental; -1 not given.
inline constexpr int COMB_QPERM = 0;
inline constexpr int COMB_CARA = 1;
inline constexpr int COMB_FREQ = 2;
inline constexpr int COMB_ACCI = 0;
inline constexpr int COMB_FOND = 1;
inline constexpr int TYPE_NON_SAISI = -1;

// Verdict columns: bearing, sliding, overturning, seismic bearing capacity.
inline constexpr std::size_t NB_VERDICTS = 4;

}  // namespace stability

// The stability parameters, in the order of their creation.
struct parametres_stabilite {
    int TYPE_SOL_FONDATION = 0;  // 0 frictional, 1 cohesive, 2 cohesive-frictional
    double GAMMA = 0.0;
    double GAMMA_P = 0.0;
    double GAMMA_D = 0.0;
    int TYPE_FONDATION = 0;  // 1 cast in place, 2 precast
    double CONTRAINTE_RUPTURE = 0.0;
    double COHESION = 0.0;
    double COHESION_NON_DRAINEE = 0.0;
    double TAU_CYCLIQUE_NON_DRAINEE = 0.0;
    double PHI = 0.0;
    double DISTANCE_SURFACE_AVAL = 0.0;
    double COTE_EAU_AVAL = 0.0;
    double X_SEMELLE = 0.0;  // rear lower corner B of the footing
    double Y_SEMELLE = 0.0;
    double HAUTEUR_ENCASTREMENT = 0.0;
    double LARGEUR_PLOT = 0.0;
    double ANGLE_SEMELLE = 0.0;
    double ANGLE_GLISSEMENT = 0.0;
};

// The French-rules coefficients, in the order of their creation (after the
// rule); the defaults are the values after the initialisation.
struct coeff_fr {
    double RATIO_QREF = 0.75;
    double GAMMA_QV_ELS = 2.0;
    double GAMMA_QH_ELS = 3.0;
    double GAMMA_QV_ELU = 1.5;
    double GAMMA_QH_ELU = 2.0;
    double GAMMA_G1_ELS = 1.2;
    double GAMMA_G2_ELS = 1.5;
    double GAMMA_G1_ELU = 1.2;
    double GAMMA_G2_ELU = 1.5;
    double RHO_QPERM_ELS = 0.75;
    double RHO_CARA_ELS = 0.75;
    double RHO_ELU = 0.1;
};

// The Eurocode coefficients, in the order of their creation (after the rule
// and the soil situation).
struct coeff_ec {
    double GAMMA_RVD_ELS = 0.0;
    double GAMMA_RVK_ELS = 0.0;
    double GAMMA_RVD_ELU_FOND = 0.0;
    double GAMMA_RVK_ELU_FOND = 0.0;
    double GAMMA_RVD_ELU_ACCI = 0.0;
    double GAMMA_EXC_ELS = 0.0;
    double GAMMA_EXC_ELU = 0.0;
    double GAMMA_RH_ELU_FOND = 0.0;
    double GAMMA_RD_ELU_FOND = 0.0;
    double GAMMA_RH_ELU_ACCI = 0.0;
};

// Types of the combinations 1..NB_COMB_MAX of one limit state.
using types_comb = std::array<int, wall::NB_COMB_MAX>;

// Computed and admissible values of the three criteria of one combination.
struct valeurs_critere {
    double POINC_CAL = 0.0;
    double POINC_ADM = 0.0;
    double GLISS_CAL = 0.0;
    double GLISS_ADM = 0.0;
    double RENVE_CAL = 0.0;
    double RENVE_ADM = 0.0;
};

// The seismic bearing capacity of one ULS combination.
struct valeurs_seisme {
    double FONCTION = 0.0;
    double CAPACITE_PORTANTE = 0.0;
    double F_BARRE = 0.0;
    double N_BARRE = 0.0;
    double V_BARRE = 0.0;
    double M_BARRE = 0.0;
    double GAUCHE = 0.0;
    double DROITE = 0.0;
};

// Settings.

// Back to the state of the start of a calculation: rule and situation -1,
// parameters 0, French coefficients to their defaults, Eurocode coefficients
// 0, counts 0, types -1, resultants under check 0, every record and current
// edge pressure 0, every verdict false.
void KOB2_STABI_MATH_INITIAL();
void KOB2_STABI_GEOM_INITIAL();
// Back to the program-start state (the same as the initialisation).
void KOB2_STABI_RESET_ETAT();

// 2100039 (rule neither 0 nor 1), 2100028 (rule 1 and situation neither 0
// nor 1).
void KOB2_STABI_MATH_CREER_REGLE_VERIF(int regle, int situation, int& ierr);
void KOB2_STABI_GEOM_CREER_REGLE_VERIF(int regle, int situation, int& ierr);
// 2400221 unless the rule is 0, or 1 with a situation of 0 or 1.
void KOB2_STABI_MATH_LECTURE_REGLE_VERIF(int& regle, int& situation, int& ierr);
void KOB2_STABI_GEOM_LECTURE_REGLE_VERIF(int& regle, int& situation, int& ierr);

// 2400201 (a unit weight below -1e-7), then, each below -1e-7: 2400202
// failure pressure, 2400203 cohesion, 2400223 undrained cohesion, 2400222
// cyclic strength, 2400204 friction angle, 2400205 downstream distance,
// 2400206 embedment, 2400219 plot width.
void KOB2_STABI_MATH_CREER_PARAMETRE(const parametres_stabilite& p, int& ierr);
void KOB2_STABI_GEOM_CREER_PARAMETRE(const parametres_stabilite& p, int& ierr);
// 2400207 while the footing corner is within 1e-7 of the origin.
void KOB2_STABI_MATH_LECTURE_PARAMETRE(parametres_stabilite& p, int& ierr);
void KOB2_STABI_GEOM_LECTURE_PARAMETRE(parametres_stabilite& p, int& ierr);

// 2400208 (a bearing or sliding factor or compressed fraction below 1e-7), 2100039
// (rule neither 0 nor 1), 2400209 (ratio below -1e-7). The situation is left
// as it was.
void KOB2_STABI_MATH_CREER_COEFF_FR(int regle, const coeff_fr& c, int& ierr);
void KOB2_STABI_GEOM_CREER_COEFF_FR(int regle, const coeff_fr& c, int& ierr);
// 2400210 for an invalid rule or twelve coefficients all within 1e-7 of 0.
void KOB2_STABI_MATH_LECTURE_COEFF_FR(int& regle, coeff_fr& c, int& ierr);
void KOB2_STABI_GEOM_LECTURE_COEFF_FR(int& regle, coeff_fr& c, int& ierr);
// 2100039, 2100028 (situation neither 0 nor 1, whatever the rule), 2400208
// (a coefficient below 1e-7).
void KOB2_STABI_MATH_CREER_COEFF_EC(int regle, int situation, const coeff_ec& c, int& ierr);
void KOB2_STABI_GEOM_CREER_COEFF_EC(int regle, int situation, const coeff_ec& c, int& ierr);
// 2400210 for an invalid rule or ten coefficients all within 1e-7 of 0.
void KOB2_STABI_MATH_LECTURE_COEFF_EC(int& regle, int& situation, coeff_ec& c, int& ierr);
void KOB2_STABI_GEOM_LECTURE_COEFF_EC(int& regle, int& situation, coeff_ec& c, int& ierr);

// Stores the count and the types 1..count (the later ones keep their
// values). 2400212 (count outside 0..100), then 2400213 (SLS: a type not 0,
// 1 or 2) or 2400214 (ULS: not 0 or 1).
void KOB2_STABI_MATH_CREER_TYPE_COMBI_ELS(int nombre, const types_comb& types, int& ierr);
void KOB2_STABI_MATH_CREER_TYPE_COMBI_ELU(int nombre, const types_comb& types, int& ierr);
void KOB2_STABI_GEOM_CREER_TYPE_COMBI_ELS(int nombre, const types_comb& types, int& ierr);
void KOB2_STABI_GEOM_CREER_TYPE_COMBI_ELU(int nombre, const types_comb& types, int& ierr);
// The count and all 100 stored types. 2400217 while the count is 0; then,
// with the count already returned, 2400215 (SLS) or 2400216 (ULS) while the
// first type was never given.
void KOB2_STABI_MATH_LECTURE_TYPE_COMBI_ELS(int& nombre, types_comb& types, int& ierr);
void KOB2_STABI_MATH_LECTURE_TYPE_COMBI_ELU(int& nombre, types_comb& types, int& ierr);
void KOB2_STABI_GEOM_LECTURE_TYPE_COMBI_ELS(int& nombre, types_comb& types, int& ierr);
void KOB2_STABI_GEOM_LECTURE_TYPE_COMBI_ELU(int& nombre, types_comb& types, int& ierr);

// The resultant under check of each limit state, stored and read unchanged.
void KOB2_STABI_MATH_CREER_CONTRAINTE_ELS(double h, double v, double m);
void KOB2_STABI_MATH_CREER_CONTRAINTE_ELU(double h, double v, double m);
void KOB2_STABI_MATH_LECTURE_CONTRAINTE_ELS(double& h, double& v, double& m);
void KOB2_STABI_MATH_LECTURE_CONTRAINTE_ELU(double& h, double& v, double& m);
void KOB2_STABI_GEOM_CREER_CONTRAINTE_ELS(double h, double v, double m);
void KOB2_STABI_GEOM_CREER_CONTRAINTE_ELU(double h, double v, double m);
void KOB2_STABI_GEOM_LECTURE_CONTRAINTE_ELS(double& h, double& v, double& m);
void KOB2_STABI_GEOM_LECTURE_CONTRAINTE_ELU(double& h, double& v, double& m);

// Criteria records of combination N (1..100). A number outside records
// 2400305 and reads or writes nothing. The verdict array is that of one
// combination, column k in element k - 1; only as many columns as it has
// are read or written, at most the four of the store.

namespace stability_detail {
void lecture_critere_elu(int n, valeurs_critere& c, valeurs_seisme& s, std::span<bool> tvcrit);
void lecture_critere_els(int n, valeurs_critere& c, std::span<bool> tvcrit);
void stocker_critere(bool elu, int n, const valeurs_critere& c, std::span<const bool> tvcrit);
// Multiplies (or divides, INVERSE) the stored soil strengths and unit
// weights by the ULS factors, storing them again.
void ponderer_parametres(double f_phi, double f_c, double f_gamma, bool inverse, int& ierr);
// The seismic values of ULS combination N; the current edge pressures.
void stocker_seisme(int n, const valeurs_seisme& s);
void creer_contrainte_sous_semelle(double pag, double pbg, double pagp, double pbgp);
// Reads the resultant of combination N from the action store, makes it the
// resultant under check and reads it back as stored.
bool resultante_sous_verification(bool elu, int n, double& h, double& v, double& m, int& ierr);
}  // namespace stability_detail

template <std::size_t K>
    requires(K <= stability::NB_VERDICTS)
void KOB2_STABI_MATH_LECTURE_CRITERE_ELU(int n, valeurs_critere& c, valeurs_seisme& s, std::array<bool, K>& tvcrit) {
    stability_detail::lecture_critere_elu(n, c, s, tvcrit);
}
template <std::size_t K>
    requires(K <= stability::NB_VERDICTS)
void KOB2_STABI_GEOM_LECTURE_CRITERE_ELU(int n, valeurs_critere& c, valeurs_seisme& s, std::array<bool, K>& tvcrit) {
    KOB2_STABI_MATH_LECTURE_CRITERE_ELU(n, c, s, tvcrit);
}
template <std::size_t K>
    requires(K <= stability::NB_VERDICTS)
void KOB2_STABI_MATH_LECTURE_CRITERE_ELS(int n, valeurs_critere& c, std::array<bool, K>& tvcrit) {
    stability_detail::lecture_critere_els(n, c, tvcrit);
}
template <std::size_t K>
    requires(K <= stability::NB_VERDICTS)
void KOB2_STABI_GEOM_LECTURE_CRITERE_ELS(int n, valeurs_critere& c, std::array<bool, K>& tvcrit) {
    KOB2_STABI_MATH_LECTURE_CRITERE_ELS(n, c, tvcrit);
}
// The six values and the verdicts given; the seismic values are not touched.
template <std::size_t K>
    requires(K <= stability::NB_VERDICTS)
void KOB2_STABI_MATH_STOCKER_CRITERE_ELU(int n, const valeurs_critere& c, const std::array<bool, K>& tvcrit) {
    stability_detail::stocker_critere(true, n, c, tvcrit);
}
template <std::size_t K>
    requires(K <= stability::NB_VERDICTS)
void KOB2_STABI_GEOM_STOCKER_CRITERE_ELU(int n, const valeurs_critere& c, const std::array<bool, K>& tvcrit) {
    KOB2_STABI_MATH_STOCKER_CRITERE_ELU(n, c, tvcrit);
}
template <std::size_t K>
    requires(K <= stability::NB_VERDICTS)
void KOB2_STABI_MATH_STOCKER_CRITERE_ELS(int n, const valeurs_critere& c, const std::array<bool, K>& tvcrit) {
    stability_detail::stocker_critere(false, n, c, tvcrit);
}
template <std::size_t K>
    requires(K <= stability::NB_VERDICTS)
void KOB2_STABI_GEOM_STOCKER_CRITERE_ELS(int n, const valeurs_critere& c, const std::array<bool, K>& tvcrit) {
    KOB2_STABI_MATH_STOCKER_CRITERE_ELS(n, c, tvcrit);
}

// Footing-pressure record of combination N: the edge pressures of the two
// computations and the loaded width, returned twice (3rd and 6th); the
// storers write the 3rd width and then the 6th over it.
void KOB2_STABI_MATH_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELU(int n, double& pag, double& pbg, double& bpg, double& pagp,
                                                         double& pbgp, double& bpg2);
void KOB2_STABI_MATH_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELS(int n, double& pag, double& pbg, double& bpg, double& pagp,
                                                         double& pbgp, double& bpg2);
void KOB2_STABI_MATH_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELU(int n, double pag, double pbg, double bpg, double pagp,
                                                         double pbgp, double bpg2);
void KOB2_STABI_MATH_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELS(int n, double pag, double pbg, double bpg, double pagp,
                                                         double pbgp, double bpg2);
void KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELU(int n, double& pag, double& pbg, double& bpg, double& pagp,
                                                         double& pbgp, double& bpg2);
void KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELS(int n, double& pag, double& pbg, double& bpg, double& pagp,
                                                         double& pbgp, double& bpg2);
void KOB2_STABI_GEOM_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELU(int n, double pag, double pbg, double bpg, double pagp,
                                                         double pbgp, double bpg2);
void KOB2_STABI_GEOM_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELS(int n, double pag, double pbg, double bpg, double pagp,
                                                         double pbgp, double bpg2);

// The four edge pressures of the latest footing-pressure computation.
void KOB2_STABI_MATH_LECTURE_CONTRAINTE_SOUS_SEMELLE(double& pag, double& pbg, double& pagp, double& pbgp);
void KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE(double& pag, double& pbg, double& pagp, double& pbgp);

// 2 when a water table (upstream or downstream) is above, at or within
// 1e-7 below a vertex of the wall outline, else 1. IERR is not cleared: it
// receives the code of a failed outline read, the position found so far
// being returned.
void KOB2_STABI_GEOM_LECTURE_POSITION_SEMELLE_PAR_RAPPORT_NAPPE(int& position, int& ierr);

// French-rules footing pressure, from the resultant under check of the
// limit state, the French coefficients and the parameters (their readers'
// codes returned). BG_BPG: width of the base (returned even on an error) and
// its compressed width; BPGP: compressed width along the sliding line;
// QPREF: reference pressure on the base; each stores its edge pressures as
// the current ones when it succeeds. 2400218 when no compressed
// distribution exists. HGP: the resultant's component down the sliding line,
// signed: negative when it points up the line, towards the backfill.
void KOB2_STABI_MATH_CALCUL_FR_BG_BPG_ELS(double& bg, double& bpg, int& ierr);
void KOB2_STABI_MATH_CALCUL_FR_BG_BPG_ELU(double& bg, double& bpg, int& ierr);
void KOB2_STABI_MATH_CALCUL_FR_BPGP_ELS(double& bpgp, int& ierr);
void KOB2_STABI_MATH_CALCUL_FR_BPGP_ELU(double& bpgp, int& ierr);
void KOB2_STABI_MATH_CALCUL_FR_QPREF_ELS(double& qpref, int& ierr);
void KOB2_STABI_MATH_CALCUL_FR_QPREF_ELU(double& qpref, int& ierr);
void KOB2_STABI_MATH_CALCUL_HGP_ELS(double& hgp, int& ierr);
void KOB2_STABI_MATH_CALCUL_HGP_ELU(double& hgp, int& ierr);
void KOB2_STABI_GEOM_CALCUL_FR_BG_BPG_ELS(double& bg, double& bpg, int& ierr);
void KOB2_STABI_GEOM_CALCUL_FR_BG_BPG_ELU(double& bg, double& bpg, int& ierr);
void KOB2_STABI_GEOM_CALCUL_FR_BPGP_ELS(double& bpgp, int& ierr);
void KOB2_STABI_GEOM_CALCUL_FR_BPGP_ELU(double& bpgp, int& ierr);
void KOB2_STABI_GEOM_CALCUL_FR_QPREF_ELS(double& qpref, int& ierr);
void KOB2_STABI_GEOM_CALCUL_FR_QPREF_ELU(double& qpref, int& ierr);
void KOB2_STABI_GEOM_CALCUL_HGP_ELS(double& hgp, int& ierr);
void KOB2_STABI_GEOM_CALCUL_HGP_ELU(double& hgp, int& ierr);

// French-rules checks of combination N of the action store: bearing,
// sliding and overturning, written to its records with verdicts 1 to 3.
// The ULS check weights the soil parameters by the ULS factors for its
// duration and puts them back when it succeeds. On an error nothing of the
// combination is written.
void KOB2_STABI_MATH_VERIF_FR_CRITERE_ELS(int n, int& ierr);
void KOB2_STABI_MATH_VERIF_FR_CRITERE_ELU(int n, int& ierr);
void KOB2_STABI_GEOM_VERIF_FR_CRITERE_ELS(int n, int& ierr);
void KOB2_STABI_GEOM_VERIF_FR_CRITERE_ELU(int n, int& ierr);

// Eurocode footing pressure: the resultant under check of the limit state
// spread uniformly over the compressed width B - 2|e| of the base and of the
// sliding line, at the toe end, or at the heel end when e > 1e-7; stored as
// the current edge pressures. Its readers' codes, then 2400218 when a width
// is below 1e-7 or not a number.
void KOB2_STABI_MATH_CALCUL_EC_PRESSION_SOUS_SEMELLE_ELS(int& ierr);
void KOB2_STABI_MATH_CALCUL_EC_PRESSION_SOUS_SEMELLE_ELU(int& ierr);
void KOB2_STABI_GEOM_CALCUL_EC_PRESSION_SOUS_SEMELLE_ELS(int& ierr);
void KOB2_STABI_GEOM_CALCUL_EC_PRESSION_SOUS_SEMELLE_ELU(int& ierr);

// Eurocode checks of combination N of the action store, written to its
// records. SLS: bearing and eccentricity (sliding always satisfied). ULS in
// design case CAS: bearing, sliding and eccentricity; in the seismic cases
// (2 vertical inertia upwards, 3 downwards) the seismic bearing capacity
// (verdict 4) and the bound on the normal force in place of the
// eccentricity. Every call starts from cleared verdicts; a static ULS check
// stores verdict 4 false and the seismic values 0. The ULS check weights the
// soil parameters for its duration and puts them back when it succeeds. The
// sliding and eccentricity values are written before the footing pressure,
// the rest of the row after it.
void KOB2_STABI_MATH_VERIF_EC_CRITERE_ELS(int n, int& ierr);
void KOB2_STABI_MATH_VERIF_EC_CRITERE_ELU(int cas, int n, int& ierr);
void KOB2_STABI_GEOM_VERIF_EC_CRITERE_ELS(int n, int& ierr);
void KOB2_STABI_GEOM_VERIF_EC_CRITERE_ELU(int cas, int n, int& ierr);

namespace stability {
// The resistance the Eurocode ULS sliding check of design case CAS takes:
// drained (static drained, or seismic out of the water table), or
// undrained: A' cu, or A' tau_cy,u for a cohesionless foundation under the
// water table in a seismic case. UNDER_WATER_SEISMIC: undrained because the
// footing lies in the water table in a seismic case; the strength then
// enters at its design value, divided by STRENGTH_FACTOR (1.4 on cu, 1.25
// on tau_cy,u, as the seismic bearing takes them), with no resistance
// factor. Read from the stored parameters and the wall model; the readers'
// codes.
enum class sliding_strength { drained, undrained_cu, undrained_tau };
struct ec_sliding {
    sliding_strength strength = sliding_strength::drained;
    bool under_water_seismic = false;
    double strength_factor = 1.0;
};
ec_sliding ec_sliding_resistance(int cas, int& ierr);
}  // namespace stability

// Every ULS then every SLS combination checked under the stored rule;
// 2400221 without a rule, else the first error of a check, which ends the
// run there.
void KOB2_STABI_GEOM_VERIF_CRITERE(int cas, int& ierr);

}  // namespace kob
