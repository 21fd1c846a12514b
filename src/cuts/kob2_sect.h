// Stem sections: the stem origin, the model snapshot and the current
// horizontal cut of the stem. The model above the cut, the forces at its
// centre, the spreading of a head load and the toe and heel sections have
// module files of their own (kob2_sect_*.h).
//
// Wall frame as everywhere in the wall library (x towards the backfill, y
// up, origin at the front bottom corner of the footing; m, degrees). The
// rebuilt model is in section coordinates: origin at I, the crossing of the
// cut with the downstream face.
//
// Each data-layer operation (GEOM) clears its error argument and forwards to
// its calculation-layer twin (MATH). Codes 24003NN are signalled to the wall
// library's family, the 23xxxxx codes to the data objects' family.
#pragma once

#include <array>
#include <string_view>

#include "kob2_stabi.h"
#include "kob_calcul.h"
#include "kob_chgmt.h"
#include "kob_kob.h"
#include "kob_parem.h"
#include "kob_solam.h"

namespace kob {

namespace sect {
inline constexpr int NB_SEGM_MAX = wall::NB_SEG_KOB_MAX;
inline constexpr int NB_SEGR_MAX = wall::NB_SEGR_MAX;
inline constexpr int NB_SEGP_MAX = wall::NB_SEGP_MAX;
inline constexpr int NB_CHGMT_MAX = wall::NB_CHGMT_MAX;
inline constexpr int NB_CHA_CHGMT_MAX = wall::NB_CHA_CHGMT_MAX;
inline constexpr int NB_COMB_MAX = wall::NB_COMB_MAX;
inline constexpr int NB_CHA_SEGR_MAX = wall::NB_CHA_SEGR_MAX;

inline constexpr int ERR_ORIGINE_INCORRECTE = 2400301;
inline constexpr int ERR_ORIGINE_NON_SAISIE = 2400302;
inline constexpr int ERR_ORDONNEE_INCORRECTE = 2400303;
inline constexpr int ERR_ORDONNEE_NON_SAISIE = 2400304;
inline constexpr int ERR_NUMERO_COMBINAISON = 2400305;
inline constexpr int ERR_POINT_E = 2400306;
inline constexpr int ERR_POINT_F = 2400307;
inline constexpr int ERR_ECART_C_D = 2400308;
inline constexpr int ERR_E_F_NON_DEFINIS = 2400309;
inline constexpr int ERR_LONGUEUR_COMPRIMEE = 2400310;
inline constexpr int ERR_REACTION_INDETERMINEE = 2400311;
inline constexpr int ERR_LONGUEUR_GLISSEMENT = 2400312;
inline constexpr int ERR_COMPRIMEE_GLISSEMENT = 2400313;
inline constexpr int ERR_LARGEUR_IMPACT = 2300610;
inline constexpr int ERR_ANGLE_DIFFUSION = 2300611;

// Arrays indexed from 1, element 0 unused.
template <class T, int N>
using tab = std::array<T, N + 1>;

// Copy of the whole-wall model taken before the stem sections.
struct memoire {
    // Wall body.
    double largeur = 0.0;
    double poids = 0.0;
    int nb_segm = 0;
    tab<double, NB_SEGM_MAX> x_segm{}, y_segm{}, delta_segm{}, nb_pts_segm{};
    int nb_seg_semelle = 0;
    tab<int, NB_SEGM_MAX> ind_seg_semelle{};
    // Upstream soil.
    double y_origine_segr = 0.0;
    int nsegm_origine_segr = 0;
    int nb_segr = 0;
    tab<double, NB_SEGR_MAX> x_segr{}, y_segr{};
    double phi = 0.0, cohesion = 0.0, gamma = 0.0, gamma_d = 0.0, permeabilite = 0.0;
    double cote_eau = 0.0, gamma_dej = 0.0;
    int ind_zone_hydro = 0;
    double gamma_w = 0.0;
    int ind_effet_eau = 0, ind_situation = 1;
    // Facing.
    int nsegr_origine_segp = 0;
    double t_origine_segp = 0.0;
    int nb_segp = 0;
    tab<double, NB_SEGP_MAX> x_segp{}, y_segp{}, delta_segp{};
    tab<int, NB_SEGP_MAX> nbpt_segp{};
    int nsegm_extremite_segp = 0;
    double t_extremite_segp = 0.0;
    // Downstream soil.
    double y_profil_av = 0.0;
    double gamma_av = 0.0, gamma_d_av = 0.0, r3_av = 0.0, y_inf_av = 0.0, k_av = 0.0;
    double cote_eau_av = 0.0, gamma_dej_av = 0.0, gamma_w_av = 0.0;
    int ind_effet_eau_av = 0, ind_situation_av = 0;
    // Loads.
    int num_max_chgmt = 0, nb_comb_els = 0, nb_comb_elu = 0;
    tab<int, NB_CHGMT_MAX> nb_cha{}, indice_cha{};
    tab<double, NB_CHGMT_MAX> h_cha_kob{}, v_cha_kob{}, m_cha_kob{}, abscm_cha_kob{}, l_impact_cha_kob{},
        alpha_cha_kob{};
    tab<int, NB_CHGMT_MAX> nsegm_cha_kob{};
    tab<tab<int, NB_CHA_CHGMT_MAX>, NB_CHGMT_MAX> type_cha{};
    tab<tab<double, NB_CHA_CHGMT_MAX>, NB_CHGMT_MAX> x1{}, p1{}, x2{}, p2{}, incv{};
    // Load pieces per internal backfill segment (calculation-layer family).
    tab<int, NB_SEGR_MAX> nb_cha_segr{};
    tab<tab<int, NB_CHA_SEGR_MAX>, NB_SEGR_MAX> n_chgmt_piece{}, type_piece{};
    tab<tab<double, NB_CHA_SEGR_MAX>, NB_SEGR_MAX> p1_piece{}, p2_piece{}, incn_piece{};
    double q_aval = 0.0;
    // Seismic effect.
    double kh = 0.0, kv = 0.0, ag = 0.0, s = 1.0, nmax = 0.0;
    int annexe_f = 0;
    // Resultants.
    tab<double, NB_COMB_MAX> els_h{}, els_v{}, els_m{}, elu_h{}, elu_v{}, elu_m{};
    // Stability settings and records.
    parametres_stabilite param{};
    int regle = 0, situation_sol = 0;
    coeff_fr coeff_fr_{};
    coeff_ec coeff_ec_{};
    tab<int, NB_COMB_MAX> type_comb_els{}, type_comb_elu{};
    tab<valeurs_critere, NB_COMB_MAX> crit_els{}, crit_elu{};
    tab<std::array<bool, 3>, NB_COMB_MAX> verdicts_els{};
    tab<std::array<bool, 4>, NB_COMB_MAX> verdicts_elu{};
    // Footing pressures: PAG, PBG, BPG, PAGP, PBGP.
    tab<std::array<double, 5>, NB_COMB_MAX> pressions_els{}, pressions_elu{};
};
}  // namespace sect

// The snapshot itself, for reading.
const sect::memoire& KOB2_SECT_MEMOIRE();

// Stem origin: D = vertex P (toe side), C = vertex Q (heel side).
void KOB2_SECT_MATH_INITIAL_VOILE();
void KOB2_SECT_GEOM_INITIAL_VOILE();
// 2400301 unless 0 <= Q < P <= number of wall segments (nothing stored);
// a vertex that cannot be read returns its code after P and Q are stored.
void KOB2_SECT_MATH_CREER_ORIGINE_VOILE(int p, int q, int& ierr);
void KOB2_SECT_GEOM_CREER_ORIGINE_VOILE(int p, int q, int& ierr);
// 2400302 while P and Q are both 0.
void KOB2_SECT_MATH_LECTURE_ORIGINE_VOILE(double& x_d, double& y_d, int& p, double& x_c, double& y_c, int& q,
                                          int& ierr);
void KOB2_SECT_GEOM_LECTURE_ORIGINE_VOILE(double& x_d, double& y_d, int& p, double& x_c, double& y_c, int& q,
                                          int& ierr);
// Re-initialises the wall body, the soils, the facing, the loads and the
// action store.
void KOB2_SECT_MATH_INITIAL_COMMON_KOB();
void KOB2_SECT_GEOM_INITIAL_COMMON_KOB();

// Model snapshot: clear, save, restore. The restore expects freshly
// re-initialised model objects.
void KOB2_SECT_GEOM_INITIAL_MEMOIRE_ENTREE_SORTIE_KOB();
void KOB2_SECT_GEOM_CREER_MEMOIRE_ENTREE_SORTIE_KOB(int cas_calcul, int& ierr);
void KOB2_SECT_GEOM_CREER_RESTITUTION_ENTREE_SORTIE_KOB(int& ierr);
// The same through the calculation layer, keeping the internal backfill
// segments and the load pieces on them; the SLS types are always read.
void KOB2_SECT_MATH_INITIAL_MEMOIRE_ENTREE_SORTIE_KOB();
void KOB2_SECT_MATH_CREER_MEMOIRE_ENTREE_SORTIE_KOB(int& ierr);
void KOB2_SECT_MATH_CREER_RESTITUTION_ENTREE_SORTIE_KOB(int& ierr);

// Current cut: clears it and the forces at O.
void KOB2_SECT_MATH_INITIAL_HORIZONTALE();
void KOB2_SECT_GEOM_INITIAL_HORIZONTALE();
// Cuts the stem of the snapshot's outline at Y: 2400302, 2400303.
void KOB2_SECT_MATH_CREER_ORDONNEE(double y, int& ierr);
void KOB2_SECT_GEOM_CREER_ORDONNEE(double y, int& ierr);
// 2400304 while the stored ordinate is below -1e-7.
void KOB2_SECT_MATH_LECTURE_ORDONNEE(double& y, int& ierr);
void KOB2_SECT_GEOM_LECTURE_ORDONNEE(double& y, int& ierr);
void KOB2_SECT_MATH_LECTURE_COORDONNEE_IJ(double& x_i, double& y_i, int& k_i, double& x_j, double& y_j, int& k_j,
                                          int& ierr);
void KOB2_SECT_GEOM_LECTURE_COORDONNEE_IJ(double& x_i, double& y_i, int& k_i, double& x_j, double& y_j, int& k_j,
                                          int& ierr);

// Back to the program-start state.
void KOB2_SECT_RESET_ETAT();

}  // namespace kob
