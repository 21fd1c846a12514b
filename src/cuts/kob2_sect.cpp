#include "kob2_sect.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "kob1_err.h"
#include "kob2_err.h"
#include "kob2_sem.h"
#include "kob_math.h"
#include "kob_parem_seg.h"
#include "kob_solam_seg.h"
#include "kob_solav.h"
#include "kob_stabi.h"

#include "kob2_sect_etat.h"
#include "kob2_sect_patin.h"

namespace kob {

namespace {
using namespace sect;
using namespace sect_etat;
}  // namespace

namespace sect_etat {
sect::memoire g_mem;
origine_voile g_origine;
coupe g_coupe;
efforts_o g_elu_o;
efforts_o g_els_o;
}  // namespace sect_etat

const memoire& KOB2_SECT_MEMOIRE() { return g_mem; }

// ---------------------------------------------------------------- stem origin

void KOB2_SECT_MATH_INITIAL_VOILE() { g_origine = {}; }
void KOB2_SECT_GEOM_INITIAL_VOILE() { KOB2_SECT_MATH_INITIAL_VOILE(); }

void KOB2_SECT_MATH_CREER_ORIGINE_VOILE(int p, int q, int& ierr) {
    int n = 0;
    KOB_KOB_MATH_LECTURE_NOMBRE_SEGMENT_KOB(n);
    if (!(0 <= q && q < p && p <= n)) {
        signaler(ERR_ORIGINE_INCORRECTE, ierr);
        return;
    }
    g_origine.p = p;
    g_origine.q = q;
    double xd = 0.0, yd = 0.0, xc = 0.0, yc = 0.0;
    KOB_KOB_MATH_LECTURE_SEGMENT_KOB(p, xd, yd, ierr);
    if (ierr != 0) return;
    KOB_KOB_MATH_LECTURE_SEGMENT_KOB(q, xc, yc, ierr);
    if (ierr != 0) return;
    g_origine.x_d = xd;
    g_origine.y_d = yd;
    g_origine.x_c = xc;
    g_origine.y_c = yc;
}

void KOB2_SECT_GEOM_CREER_ORIGINE_VOILE(int p, int q, int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_CREER_ORIGINE_VOILE(p, q, ierr);
}

void KOB2_SECT_MATH_LECTURE_ORIGINE_VOILE(double& x_d, double& y_d, int& p, double& x_c, double& y_c, int& q,
                                          int& ierr) {
    if (g_origine.p == 0 && g_origine.q == 0) {
        signaler(ERR_ORIGINE_NON_SAISIE, ierr);
        return;
    }
    x_d = g_origine.x_d;
    y_d = g_origine.y_d;
    p = g_origine.p;
    x_c = g_origine.x_c;
    y_c = g_origine.y_c;
    q = g_origine.q;
}

void KOB2_SECT_GEOM_LECTURE_ORIGINE_VOILE(double& x_d, double& y_d, int& p, double& x_c, double& y_c, int& q,
                                          int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_LECTURE_ORIGINE_VOILE(x_d, y_d, p, x_c, y_c, q, ierr);
}

void KOB2_SECT_MATH_INITIAL_COMMON_KOB() {
    KOB_KOB_MATH_INITIAL_KOB();
    KOB_SOLAM_MATH_INITIAL();
    KOB_PAREM_MATH_INITIAL();
    KOB_SOLAV_MATH_INITIAL();
    KOB_CHGMT_MATH_INITIAL_CHARGE();
    KOB_STABI_MATH_INITIAL();
}

void KOB2_SECT_GEOM_INITIAL_COMMON_KOB() {
    KOB_KOB_GEOM_INITIAL_KOB();
    KOB_SOLAM_GEOM_INITIAL();
    KOB_PAREM_GEOM_INITIAL();
    KOB_SOLAV_GEOM_INITIAL();
    KOB_CHGMT_GEOM_INITIAL_CHARGE();
    KOB_STABI_GEOM_INITIAL();
}

// ---------------------------------------------------------------- snapshot

namespace {

void initial_memoire(bool math) {
    // The data-layer clear keeps the rule, the soil situation and the
    // Eurocode coefficients: the save always writes the first two, and the
    // restore reads the Eurocode ones only under the rule that saved them.
    const int regle = g_mem.regle;
    const int situation = g_mem.situation_sol;
    const coeff_ec ec = g_mem.coeff_ec_;
    g_mem = memoire{};
    g_mem.type_comb_els.fill(stability::TYPE_NON_SAISI);
    g_mem.type_comb_elu.fill(stability::TYPE_NON_SAISI);
    if (math) {
        g_mem.regle = stability::REGLE_EUROCODES;
        g_mem.situation_sol = 1;
        g_mem.coeff_ec_ = {2.3, 1.0, 1.4, 1.0, 1.2, 2.0, 15.0, 1.1, 0.9, 1.0};
    } else {
        g_mem.regle = regle;
        g_mem.situation_sol = situation;
        g_mem.coeff_ec_ = ec;
    }
}

// Items saved by both families through the same operations, from the loads'
// counts on.
void sauver_fin(bool math, bool lire_types_els, int& ierr) {
    memoire& s = g_mem;
    if (math) {
        KOB_CHGMT_MATH_LECTURE_CHARGE_AVAL(s.q_aval);
        KOB_CALCUL_MATH_LECTURE_EFFET_SISMIQUE(s.kh, s.kv, s.ag, s.s, s.nmax, s.annexe_f);
    } else {
        KOB_CHGMT_GEOM_LECTURE_CHARGE_AVAL(s.q_aval);
        KOB_CALCUL_GEOM_LECTURE_EFFET_SISMIQUE(s.kh, s.kv, s.ag, s.s, s.nmax, s.annexe_f);
    }
    for (int n = 1; n <= std::min(s.nb_comb_els, NB_COMB_MAX); ++n) {
        if (math)
            KOB_STABI_MATH_LECTURE_ELS_EFFORT(n, s.els_h[ix(n)], s.els_v[ix(n)], s.els_m[ix(n)], ierr);
        else
            KOB_STABI_GEOM_LECTURE_EFFORT_ELS(n, s.els_h[ix(n)], s.els_v[ix(n)], s.els_m[ix(n)], ierr);
        if (ierr != 0) return;
    }
    for (int n = 1; n <= std::min(s.nb_comb_elu, NB_COMB_MAX); ++n) {
        if (math)
            KOB_STABI_MATH_LECTURE_ELU_EFFORT(n, s.elu_h[ix(n)], s.elu_v[ix(n)], s.elu_m[ix(n)], ierr);
        else
            KOB_STABI_GEOM_LECTURE_EFFORT_ELU(n, s.elu_h[ix(n)], s.elu_v[ix(n)], s.elu_m[ix(n)], ierr);
        if (ierr != 0) return;
    }

    KOB2_STABI_GEOM_LECTURE_PARAMETRE(s.param, ierr);
    if (ierr != 0) return;
    KOB2_STABI_GEOM_LECTURE_REGLE_VERIF(s.regle, s.situation_sol, ierr);
    if (ierr != 0) return;
    if (s.regle == stability::REGLE_FRANCAISE) {
        int regle = 0;
        KOB2_STABI_GEOM_LECTURE_COEFF_FR(regle, s.coeff_fr_, ierr);
        if (ierr != 0) return;
    } else if (s.regle == stability::REGLE_EUROCODES) {
        int regle = 0, situation = 0;
        KOB2_STABI_GEOM_LECTURE_COEFF_EC(regle, situation, s.coeff_ec_, ierr);
        if (ierr != 0) return;
    }
    types_comb types{};
    int nombre = 0;
    if (lire_types_els) {
        KOB2_STABI_GEOM_LECTURE_TYPE_COMBI_ELS(nombre, types, ierr);
        if (ierr != 0) return;
        for (int n = 1; n <= std::min(nombre, NB_COMB_MAX); ++n) s.type_comb_els[ix(n)] = types[ix(n - 1)];
    }
    KOB2_STABI_GEOM_LECTURE_TYPE_COMBI_ELU(nombre, types, ierr);
    if (ierr != 0) return;
    for (int n = 1; n <= std::min(nombre, NB_COMB_MAX); ++n) s.type_comb_elu[ix(n)] = types[ix(n - 1)];

    for (int n = 1; n <= std::min(s.nb_comb_els, NB_COMB_MAX); ++n) {
        std::array<bool, 4> verdicts{};
        KOB2_STABI_GEOM_LECTURE_CRITERE_ELS(n, s.crit_els[ix(n)], verdicts);
        std::copy_n(verdicts.begin(), 3, s.verdicts_els[ix(n)].begin());
        auto& p = s.pressions_els[ix(n)];
        double bpg = 0.0;
        KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELS(n, p[0], p[1], bpg, p[3], p[4], p[2]);
    }
    for (int n = 1; n <= std::min(s.nb_comb_elu, NB_COMB_MAX); ++n) {
        valeurs_seisme seisme{};
        KOB2_STABI_GEOM_LECTURE_CRITERE_ELU(n, s.crit_elu[ix(n)], seisme, s.verdicts_elu[ix(n)]);
        auto& p = s.pressions_elu[ix(n)];
        double bpg = 0.0;
        KOB2_STABI_GEOM_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELU(n, p[0], p[1], bpg, p[3], p[4], p[2]);
    }
}

void sauver(bool math, bool lire_types_els, int& ierr) {
    ierr = 0;
    memoire& s = g_mem;
    // Wall body.
    if (math) {
        KOB_KOB_MATH_LECTURE_LARGEUR_KOB(s.largeur);
        KOB_KOB_MATH_LECTURE_NOMBRE_SEGMENT_KOB(s.nb_segm);
    } else {
        KOB_KOB_GEOM_LECTURE_LARGEUR_KOB(s.largeur);
        KOB_KOB_GEOM_LECTURE_NOMBRE_SEGMENT_KOB(s.nb_segm);
    }
    for (int i = 1; i <= s.nb_segm; ++i) {
        if (math)
            KOB_KOB_MATH_LECTURE_SEGMENT_KOB(i, s.x_segm[ix(i)], s.y_segm[ix(i)], ierr);
        else
            KOB_KOB_GEOM_LECTURE_SEGMENT_KOB(i, s.x_segm[ix(i)], s.y_segm[ix(i)], ierr);
        if (ierr != 0) return;
    }
    for (int i = 1; i <= s.nb_segm; ++i) {
        double delta = 0.0;
        int npts = 0;
        if (math)
            KOB_KOB_MATH_LECTURE_NATURE_SEGMENT_KOB(i, delta, npts, ierr);
        else
            KOB_KOB_GEOM_LECTURE_NATURE_SEGMENT_KOB(i, delta, npts, ierr);
        if (ierr == 2300110) {
            // A segment without obliquity stays without; the expected answer
            // must not remain as the run's first error.
            ierr = 0;
            KOB1_ERR_RAZ_ERREUR();
            continue;
        }
        if (ierr != 0) return;
        s.delta_segm[ix(i)] = delta;
        s.nb_pts_segm[ix(i)] = static_cast<double>(npts);
    }
    if (math)
        KOB_KOB_MATH_LECTURE_POIDS_KOB(s.poids, ierr);
    else
        KOB_KOB_GEOM_LECTURE_POIDS_KOB(s.poids, ierr);
    if (ierr != 0) return;
    {
        std::array<int, wall::NB_SEG_KOB_MAX> flags{};
        if (math)
            KOB_KOB_MATH_LECTURE_LIGNE_SEMELLE_KOB(s.nb_seg_semelle, flags, ierr);
        else
            KOB_KOB_GEOM_LECTURE_LIGNE_SEMELLE_KOB(s.nb_seg_semelle, flags, ierr);
        if (ierr != 0) return;
        for (int i = 1; i <= std::min(s.nb_seg_semelle, NB_SEGM_MAX); ++i) s.ind_seg_semelle[ix(i)] = flags[ix(i - 1)];
    }
    // Upstream soil.
    {
        double x0 = 0.0;
        if (math)
            KOB_SOLAM_SEG_MATH_LECTURE_ORIGINE_PROFIL(x0, s.y_origine_segr, s.nsegm_origine_segr, ierr);
        else
            KOB_SOLAM_GEOM_LECTURE_ORIGINE_PROFIL(x0, s.y_origine_segr, s.nsegm_origine_segr, ierr);
        if (ierr != 0) return;
    }
    if (math)
        KOB_SOLAM_SEG_MATH_LECTURE_NOMBRE_SEGMENT_REMBLAI(s.nb_segr);
    else
        KOB_SOLAM_SEG_GEOM_LECTURE_NOMBRE_SEGMENT_REMBLAI(s.nb_segr);
    s.nb_segr = std::min(s.nb_segr, NB_SEGR_MAX);
    for (int k = 1; k <= s.nb_segr; ++k) {
        if (math)
            KOB_SOLAM_SEG_MATH_LECTURE_CARTESIEN_SEGMENT_REMBLAI(k, s.x_segr[ix(k)], s.y_segr[ix(k)], ierr);
        else
            KOB_SOLAM_GEOM_LECTURE_CARTESIEN_SEGMENT_REMBLAI(k, s.x_segr[ix(k)], s.y_segr[ix(k)], ierr);
        if (ierr != 0) return;
    }
    if (math) {
        KOB_SOLAM_MATH_LECTURE_NATURE(s.phi, s.cohesion, s.gamma, s.gamma_d, s.permeabilite, ierr);
        if (ierr != 0) return;
        KOB_SOLAM_MATH_LECTURE_ZONE_HYDRO(s.cote_eau, s.gamma_dej, s.ind_zone_hydro);
        KOB_SOLAM_MATH_LECTURE_NATURE_EAU(s.gamma_w, s.ind_effet_eau, s.ind_situation);
    } else {
        KOB_SOLAM_GEOM_LECTURE_NATURE(s.phi, s.cohesion, s.gamma, s.gamma_d, s.permeabilite, ierr);
        if (ierr != 0) return;
        KOB_SOLAM_GEOM_LECTURE_ZONE_HYDRO(s.cote_eau, s.gamma_dej, s.ind_zone_hydro);
        KOB_SOLAM_GEOM_LECTURE_NATURE_EAU(s.gamma_w, s.ind_effet_eau, s.ind_situation);
    }
    // Facing.
    if (math) {
        KOB_PAREM_SEG_MATH_LECTURE_ORIGINE(s.nsegr_origine_segp);
        s.t_origine_segp = 0.0;
        KOB_PAREM_SEG_MATH_LECTURE_NOMBRE_SEGMENT(s.nb_segp);
    } else {
        KOB_PAREM_GEOM_LECTURE_ORIGINE(s.nsegr_origine_segp, s.t_origine_segp);
        KOB_PAREM_GEOM_LECTURE_NOMBRE_SEGMENT(s.nb_segp);
    }
    s.nb_segp = std::min(s.nb_segp, NB_SEGP_MAX);
    for (int i = 1; i <= s.nb_segp; ++i) {
        if (math)
            KOB_PAREM_MATH_LECTURE_CARTESIEN_SEGMENT(i, s.x_segp[ix(i)], s.y_segp[ix(i)], ierr);
        else
            KOB_PAREM_GEOM_LECTURE_CARTESIEN_SEGMENT(i, s.x_segp[ix(i)], s.y_segp[ix(i)], ierr);
        if (ierr != 0) return;
    }
    if (math)
        KOB_PAREM_SEG_MATH_LECTURE_EXTREMITE(s.nsegm_extremite_segp, s.t_extremite_segp, ierr);
    else
        KOB_PAREM_GEOM_LECTURE_EXTREMITE(s.nsegm_extremite_segp, s.t_extremite_segp, ierr);
    if (ierr != 0) return;
    for (int i = 1; i <= s.nb_segp; ++i) {
        if (math)
            KOB_PAREM_MATH_LECTURE_NATURE_SEGMENT(i, s.delta_segp[ix(i)], s.nbpt_segp[ix(i)], ierr);
        else
            KOB_PAREM_GEOM_LECTURE_NATURE_SEGMENT(i, s.delta_segp[ix(i)], s.nbpt_segp[ix(i)], ierr);
        if (ierr != 0) return;
    }
    // Downstream soil.
    {
        double x = 0.0;
        int iseg = 0;
        if (math)
            KOB_SOLAV_MATH_LECTURE_PROFIL(x, s.y_profil_av, iseg, ierr);
        else
            KOB_SOLAV_GEOM_LECTURE_PROFIL(x, s.y_profil_av, iseg, ierr);
        if (ierr != 0) return;
    }
    if (math) {
        KOB_SOLAV_MATH_LECTURE_NATURE(s.gamma_av, s.gamma_d_av, s.r3_av, s.y_inf_av, s.k_av, ierr);
        if (ierr != 0) return;
        KOB_SOLAV_MATH_LECTURE_ZONE_HYDRO(s.cote_eau_av, s.gamma_dej_av);
        KOB_SOLAV_MATH_LECTURE_NATURE_EAU(s.gamma_w_av, s.ind_effet_eau_av, s.ind_situation_av);
    } else {
        KOB_SOLAV_GEOM_LECTURE_NATURE(s.gamma_av, s.gamma_d_av, s.r3_av, s.y_inf_av, s.k_av, ierr);
        if (ierr != 0) return;
        KOB_SOLAV_GEOM_LECTURE_ZONE_HYDRO(s.cote_eau_av, s.gamma_dej_av);
        KOB_SOLAV_GEOM_LECTURE_NATURE_EAU(s.gamma_w_av, s.ind_effet_eau_av, s.ind_situation_av);
    }
    // Loads.
    KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_CHARGEMENT(s.num_max_chgmt);
    KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_COMBINAISON_ELS(s.nb_comb_els);
    KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_COMBINAISON_ELU(s.nb_comb_elu);
    for (int k = 1; k <= std::min(s.num_max_chgmt, NB_CHGMT_MAX); ++k) {
        if (math)
            KOB_CHGMT_MATH_LECTURE_NOMBRE_CHARGE(k, s.nb_cha[ix(k)], ierr);
        else
            KOB_CHGMT_GEOM_LECTURE_NOMBRE_CHARGE(k, s.nb_cha[ix(k)], ierr);
        if (ierr != 0) return;
        KOB_CHGMT_MATH_LECTURE_INDICE_CHARGEMENT(k, s.indice_cha[ix(k)], ierr);
        if (ierr != 0) return;
        if (math)
            KOB_CHGMT_MATH_LECTURE_CHARGE_KOBALLE(k, s.h_cha_kob[ix(k)], s.v_cha_kob[ix(k)], s.m_cha_kob[ix(k)],
                                                  s.nsegm_cha_kob[ix(k)], s.abscm_cha_kob[ix(k)],
                                                  s.l_impact_cha_kob[ix(k)], s.alpha_cha_kob[ix(k)], ierr);
        else
            KOB_CHGMT_GEOM_LECTURE_CHARGE_KOBALLE(k, s.h_cha_kob[ix(k)], s.v_cha_kob[ix(k)], s.m_cha_kob[ix(k)],
                                                  s.nsegm_cha_kob[ix(k)], s.abscm_cha_kob[ix(k)],
                                                  s.l_impact_cha_kob[ix(k)], s.alpha_cha_kob[ix(k)], ierr);
        if (ierr != 0) return;
        if (math) continue;
        for (int j = 1; j <= std::min(s.nb_cha[ix(k)], NB_CHA_CHGMT_MAX); ++j) {
            KOB_CHGMT_GEOM_LECTURE_CHARGE(k, j, s.type_cha[ix(k)][ix(j)], s.x1[ix(k)][ix(j)], s.p1[ix(k)][ix(j)],
                                          s.x2[ix(k)][ix(j)], s.p2[ix(k)][ix(j)], s.incv[ix(k)][ix(j)], ierr);
            if (ierr != 0) return;
        }
    }
    if (math) {
        for (int i = 1; i <= s.nb_segr; ++i) {
            pieces_segment pieces;
            KOB_CHGMT_MATH_LECTURE_CHARGE_SEGMENT_REMBLAI(i, pieces, ierr);
            if (ierr != 0) return;
            s.nb_cha_segr[ix(i)] = std::min(pieces.n, NB_CHA_SEGR_MAX);
            for (int j = 1; j <= s.nb_cha_segr[ix(i)]; ++j) {
                s.n_chgmt_piece[ix(i)][ix(j)] = pieces.chargement[ix(j - 1)];
                s.type_piece[ix(i)][ix(j)] = pieces.type[ix(j - 1)];
                s.p1_piece[ix(i)][ix(j)] = pieces.p1[ix(j - 1)];
                s.p2_piece[ix(i)][ix(j)] = pieces.p2[ix(j - 1)];
                s.incn_piece[ix(i)][ix(j)] = pieces.incn[ix(j - 1)];
            }
        }
    }
    sauver_fin(math, lire_types_els, ierr);
}

void restituer(bool math, int& ierr) {
    ierr = 0;
    const memoire& s = g_mem;
    // Wall body.
    if (math)
        KOB_KOB_MATH_CREER_LARGEUR_KOB(s.largeur, ierr);
    else
        KOB_KOB_GEOM_CREER_LARGEUR_KOB(s.largeur, ierr);
    if (ierr != 0) return;
    for (int i = 1; i <= s.nb_segm; ++i) {
        if (math)
            KOB_KOB_MATH_CREER_SEGMENT_KOB(s.x_segm[ix(i)], s.y_segm[ix(i)], ierr);
        else
            KOB_KOB_GEOM_CREER_SEGMENT_KOB(s.x_segm[ix(i)], s.y_segm[ix(i)], ierr);
        if (ierr != 0) return;
    }
    for (int i = 1; i <= s.nb_segm; ++i) {
        if (!(s.nb_pts_segm[ix(i)] > 0.0)) continue;
        const int npts = static_cast<int>(s.nb_pts_segm[ix(i)]);
        if (math)
            KOB_KOB_MATH_CREER_NATURE_SEGMENT_KOB(i, s.delta_segm[ix(i)], npts, ierr);
        else
            KOB_KOB_GEOM_CREER_NATURE_SEGMENT_KOB(i, s.delta_segm[ix(i)], npts, ierr);
        if (ierr != 0) return;
    }
    if (math)
        KOB_KOB_MATH_CREER_POIDS_KOB(s.poids, ierr);
    else
        KOB_KOB_GEOM_CREER_POIDS_KOB(s.poids, ierr);
    if (ierr != 0) return;
    {
        std::array<int, wall::NB_SEG_KOB_MAX> flags{};
        for (int i = 1; i <= std::min(s.nb_seg_semelle, NB_SEGM_MAX); ++i) flags[ix(i - 1)] = s.ind_seg_semelle[ix(i)];
        if (math) {
            KOB_KOB_MATH_CREER_LIGNE_SEMELLE_KOB(s.nb_seg_semelle, flags, ierr);
            if (ierr != 0) return;
            KOB2_SEM_MATH_CREER_NBSEGS(s.nb_seg_semelle, ierr);
        } else {
            KOB_KOB_GEOM_CREER_LIGNE_SEMELLE_KOB(s.nb_seg_semelle, flags, ierr);
            if (ierr != 0) return;
            KOB2_SEM_GEOM_CREER_NBSEGS(s.nb_seg_semelle, ierr);
        }
        if (ierr != 0) return;
    }
    // Stem origin: defined again from the restored outline.
    {
        double xd = 0.0, yd = 0.0, xc = 0.0, yc = 0.0;
        int p = 0, q = 0;
        if (math)
            KOB2_SECT_MATH_LECTURE_ORIGINE_VOILE(xd, yd, p, xc, yc, q, ierr);
        else
            KOB2_SECT_GEOM_LECTURE_ORIGINE_VOILE(xd, yd, p, xc, yc, q, ierr);
        if (ierr != 0) return;
        if (p > 0 && q > 0) {
            if (math)
                KOB2_SECT_MATH_CREER_ORIGINE_VOILE(p, q, ierr);
            else
                KOB2_SECT_GEOM_CREER_ORIGINE_VOILE(p, q, ierr);
            if (ierr != 0) return;
        } else {
            KOB2_ERR_RAZ_ERREUR();
        }
    }
    // Upstream soil.
    if (math)
        KOB_SOLAM_MATH_CREER_ORIGINE_PROFIL(s.y_origine_segr, ierr);
    else
        KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(s.y_origine_segr, ierr);
    if (ierr != 0) return;
    for (int k = 1; k <= s.nb_segr; ++k) {
        if (math)
            KOB_SOLAM_MATH_CREER_CARTESIEN_SEGMENT_REMBLAI(s.x_segr[ix(k)], s.y_segr[ix(k)], ierr);
        else
            KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(s.x_segr[ix(k)], s.y_segr[ix(k)], ierr);
        if (ierr != 0) return;
    }
    if (math)
        KOB_SOLAM_MATH_CREER_NATURE(s.phi, s.cohesion, s.gamma, s.gamma_d, s.permeabilite, ierr);
    else
        KOB_SOLAM_GEOM_CREER_NATURE(s.phi, s.cohesion, s.gamma, s.gamma_d, s.permeabilite, ierr);
    if (ierr != 0) return;
    // A stored -1 means the side had no water zone.
    if (s.gamma_dej > -EPS) {
        if (math)
            KOB_SOLAM_MATH_CREER_ZONE_HYDRO(s.cote_eau, std::max(0.0, s.gamma_dej), s.ind_zone_hydro, ierr);
        else
            KOB_SOLAM_GEOM_CREER_ZONE_HYDRO(s.cote_eau, std::max(0.0, s.gamma_dej), s.ind_zone_hydro, ierr);
        if (ierr != 0) return;
        if (math)
            KOB_SOLAM_MATH_CREER_NATURE_EAU(s.gamma_w, s.ind_effet_eau, s.ind_situation, ierr);
        else
            KOB_SOLAM_GEOM_CREER_NATURE_EAU(s.gamma_w, s.ind_effet_eau, s.ind_situation, ierr);
        if (ierr != 0) return;
    }
    // Facing: the last segment is made by its end on the wall.
    if (math)
        KOB_PAREM_MATH_CREER_ORIGINE(s.nsegr_origine_segp, ierr);
    else
        KOB_PAREM_GEOM_CREER_ORIGINE(s.nsegr_origine_segp, s.t_origine_segp, ierr);
    if (ierr != 0) return;
    for (int i = 1; i <= s.nb_segp - 1; ++i) {
        if (math)
            KOB_PAREM_MATH_CREER_CARTESIEN_SEGMENT(s.x_segp[ix(i)], s.y_segp[ix(i)], ierr);
        else
            KOB_PAREM_GEOM_CREER_CARTESIEN_SEGMENT(s.x_segp[ix(i)], s.y_segp[ix(i)], ierr);
        if (ierr != 0) return;
    }
    if (math)
        KOB_PAREM_MATH_CREER_EXTREMITE(s.nsegm_extremite_segp, s.t_extremite_segp, ierr);
    else
        KOB_PAREM_GEOM_CREER_EXTREMITE(s.nsegm_extremite_segp, s.t_extremite_segp, ierr);
    if (ierr != 0) return;
    for (int i = 1; i <= s.nb_segp; ++i) {
        if (math)
            KOB_PAREM_MATH_CREER_NATURE_SEGMENT(i, s.delta_segp[ix(i)], s.nbpt_segp[ix(i)], ierr);
        else
            KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(i, s.delta_segp[ix(i)], s.nbpt_segp[ix(i)], ierr);
        if (ierr != 0) return;
    }
    // Downstream soil.
    if (math) {
        KOB_SOLAV_MATH_CREER_PROFIL(s.y_profil_av, ierr);
        if (ierr != 0) return;
        KOB_SOLAV_MATH_CREER_NATURE(s.gamma_av, s.gamma_d_av, s.r3_av, s.y_inf_av, s.k_av, ierr);
    } else {
        KOB_SOLAV_GEOM_CREER_PROFIL(s.y_profil_av, ierr);
        if (ierr != 0) return;
        KOB_SOLAV_GEOM_CREER_NATURE(s.gamma_av, s.gamma_d_av, s.r3_av, s.y_inf_av, s.k_av, ierr);
    }
    if (ierr != 0) return;
    if (s.gamma_dej_av > -EPS) {
        if (math)
            KOB_SOLAV_MATH_CREER_ZONE_HYDRO(s.cote_eau_av, std::max(0.0, s.gamma_dej_av), ierr);
        else
            KOB_SOLAV_GEOM_CREER_ZONE_HYDRO(s.cote_eau_av, std::max(0.0, s.gamma_dej_av), ierr);
        if (ierr != 0) return;
        if (math)
            KOB_SOLAV_MATH_CREER_NATURE_EAU(s.gamma_w_av, s.ind_effet_eau_av, s.ind_situation_av, ierr);
        else
            KOB_SOLAV_GEOM_CREER_NATURE_EAU(s.gamma_w_av, s.ind_effet_eau_av, s.ind_situation_av, ierr);
        if (ierr != 0) return;
    }
    // Loads: the creators raise the highest loading number.
    for (int k = 1; k <= std::min(s.num_max_chgmt, NB_CHGMT_MAX); ++k) {
        if (math)
            KOB_CHGMT_MATH_CREER_INDICE_CHARGEMENT(k, s.indice_cha[ix(k)], ierr);
        else
            KOB_CHGMT_GEOM_CREER_INDICE_CHARGEMENT(k, s.indice_cha[ix(k)], ierr);
        if (ierr != 0) return;
        if (s.nsegm_cha_kob[ix(k)] > 0) {
            if (math)
                KOB_CHGMT_MATH_CREER_CHARGE_KOBALLE(k, s.h_cha_kob[ix(k)], s.v_cha_kob[ix(k)], s.m_cha_kob[ix(k)],
                                                    s.nsegm_cha_kob[ix(k)], s.abscm_cha_kob[ix(k)],
                                                    s.l_impact_cha_kob[ix(k)], s.alpha_cha_kob[ix(k)], ierr);
            else
                KOB_CHGMT_GEOM_CREER_CHARGE_KOBALLE(k, s.h_cha_kob[ix(k)], s.v_cha_kob[ix(k)], s.m_cha_kob[ix(k)],
                                                    s.nsegm_cha_kob[ix(k)], s.abscm_cha_kob[ix(k)],
                                                    s.l_impact_cha_kob[ix(k)], s.alpha_cha_kob[ix(k)], ierr);
            if (ierr != 0) return;
        }
        if (math) continue;
        for (int j = 1; j <= std::min(s.nb_cha[ix(k)], NB_CHA_CHGMT_MAX); ++j) {
            KOB_CHGMT_GEOM_CREER_CHARGE(k, s.type_cha[ix(k)][ix(j)], s.x1[ix(k)][ix(j)], s.p1[ix(k)][ix(j)],
                                        s.x2[ix(k)][ix(j)], s.p2[ix(k)][ix(j)], s.incv[ix(k)][ix(j)], ierr);
            if (ierr != 0) return;
        }
    }
    if (math) {
        for (int i = 1; i <= s.nb_segr; ++i) {
            for (int j = 1; j <= s.nb_cha_segr[ix(i)]; ++j) {
                const int k = s.n_chgmt_piece[ix(i)][ix(j)];
                const double p1 = s.p1_piece[ix(i)][ix(j)], inc = s.incn_piece[ix(i)][ix(j)];
                switch (s.type_piece[ix(i)][ix(j)]) {
                    case wall::CHARGE_COUTEAU:
                        KOB_CHGMT_MATH_CREER_CHARGE_COUTEAU(i, k, p1, inc, ierr);
                        break;
                    case wall::CHARGE_UNIFORME:
                        KOB_CHGMT_MATH_CREER_CHARGE_SURFACIQUE_UNIFORME(i, k, p1, inc, ierr);
                        break;
                    case wall::CHARGE_TRAPEZOIDALE:
                        KOB_CHGMT_MATH_CREER_CHARGE_SURFACIQUE_TRAPEZOIDALE(i, k, p1, s.p2_piece[ix(i)][ix(j)], inc,
                                                                            ierr);
                        break;
                    default:
                        break;
                }
                if (ierr != 0) return;
            }
        }
        KOB_CHGMT_MATH_CREER_CHARGE_AVAL(s.q_aval, ierr);
        if (ierr != 0) return;
        KOB_CALCUL_MATH_CREER_EFFET_SISMIQUE(s.kh, s.kv, s.ag, s.s, s.nmax, s.annexe_f, ierr);
    } else {
        KOB_CHGMT_GEOM_CREER_CHARGE_AVAL(s.q_aval, ierr);
        if (ierr != 0) return;
        KOB_CALCUL_GEOM_CREER_EFFET_SISMIQUE(s.kh, s.kv, s.ag, s.s, s.nmax, s.annexe_f, ierr);
    }
    if (ierr != 0) return;
    // Resultants.
    KOB_CHGMT_MATH_CREER_NUMERO_MAX_COMBINAISON_ELS(s.nb_comb_els);
    for (int n = 1; n <= std::min(s.nb_comb_els, NB_COMB_MAX); ++n) {
        KOB_STABI_MATH_STOCKER_EFFORT("els", n, s.els_h[ix(n)], s.els_v[ix(n)], s.els_m[ix(n)], ierr);
        if (ierr != 0) return;
    }
    KOB_CHGMT_MATH_CREER_NUMERO_MAX_COMBINAISON_ELU(s.nb_comb_elu);
    for (int n = 1; n <= std::min(s.nb_comb_elu, NB_COMB_MAX); ++n) {
        KOB_STABI_MATH_STOCKER_EFFORT("elu", n, s.elu_h[ix(n)], s.elu_v[ix(n)], s.elu_m[ix(n)], ierr);
        if (ierr != 0) return;
    }
    // Stability settings and records.
    parametres_stabilite param = s.param;
    param.LARGEUR_PLOT = s.largeur;
    KOB2_STABI_GEOM_CREER_PARAMETRE(param, ierr);
    if (ierr != 0) return;
    if (s.regle == stability::REGLE_FRANCAISE) {
        KOB2_STABI_GEOM_CREER_COEFF_FR(s.regle, s.coeff_fr_, ierr);
        if (ierr != 0) return;
    } else if (s.regle == stability::REGLE_EUROCODES) {
        KOB2_STABI_GEOM_CREER_COEFF_EC(s.regle, s.situation_sol, s.coeff_ec_, ierr);
        if (ierr != 0) return;
    }
    types_comb types{};
    std::copy(s.type_comb_els.begin() + 1, s.type_comb_els.end(), types.begin());
    KOB2_STABI_GEOM_CREER_TYPE_COMBI_ELS(s.nb_comb_els, types, ierr);
    if (ierr != 0) return;
    std::copy(s.type_comb_elu.begin() + 1, s.type_comb_elu.end(), types.begin());
    KOB2_STABI_GEOM_CREER_TYPE_COMBI_ELU(s.nb_comb_elu, types, ierr);
    if (ierr != 0) return;
    for (int n = 1; n <= std::min(s.nb_comb_els, NB_COMB_MAX); ++n) {
        // Nothing reads the fourth SLS verdict after a restore: false.
        const auto& v = s.verdicts_els[ix(n)];
        const std::array<bool, 4> verdicts{v[0], v[1], v[2], false};
        KOB2_STABI_GEOM_STOCKER_CRITERE_ELS(n, s.crit_els[ix(n)], verdicts);
        const auto& p = s.pressions_els[ix(n)];
        KOB2_STABI_GEOM_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELS(n, p[0], p[1], p[2], p[3], p[4], p[2]);
    }
    for (int n = 1; n <= std::min(s.nb_comb_elu, NB_COMB_MAX); ++n) {
        KOB2_STABI_GEOM_STOCKER_CRITERE_ELU(n, s.crit_elu[ix(n)], s.verdicts_elu[ix(n)]);
        const auto& p = s.pressions_elu[ix(n)];
        KOB2_STABI_GEOM_STOCKER_CONTRAINTE_SOUS_SEMELLE_ELU(n, p[0], p[1], p[2], p[3], p[4], p[2]);
    }
}

}  // namespace

void KOB2_SECT_GEOM_INITIAL_MEMOIRE_ENTREE_SORTIE_KOB() { initial_memoire(false); }
void KOB2_SECT_MATH_INITIAL_MEMOIRE_ENTREE_SORTIE_KOB() { initial_memoire(true); }

void KOB2_SECT_GEOM_CREER_MEMOIRE_ENTREE_SORTIE_KOB(int cas_calcul, int& ierr) {
    sauver(false, cas_calcul != 2 && cas_calcul != 3, ierr);
}
void KOB2_SECT_MATH_CREER_MEMOIRE_ENTREE_SORTIE_KOB(int& ierr) { sauver(true, true, ierr); }

void KOB2_SECT_GEOM_CREER_RESTITUTION_ENTREE_SORTIE_KOB(int& ierr) { restituer(false, ierr); }
void KOB2_SECT_MATH_CREER_RESTITUTION_ENTREE_SORTIE_KOB(int& ierr) { restituer(true, ierr); }

// ---------------------------------------------------------------- stem cut

void KOB2_SECT_MATH_INITIAL_HORIZONTALE() {
    g_coupe = {};
    g_elu_o = {};
    g_els_o = {};
}
void KOB2_SECT_GEOM_INITIAL_HORIZONTALE() { KOB2_SECT_MATH_INITIAL_HORIZONTALE(); }

void KOB2_SECT_MATH_CREER_ORDONNEE(double y, int& ierr) {
    double xd = 0.0, yd = 0.0, xc = 0.0, yc = 0.0;
    int p = 0, q = 0;
    KOB2_SECT_MATH_LECTURE_ORIGINE_VOILE(xd, yd, p, xc, yc, q, ierr);
    if (ierr != 0) return;
    double y_max = 0.0;
    for (int i = q; i <= p; ++i) y_max = std::max(y_max, yv(i));
    int k_i = 0, k_j = 0;
    double x_i = 0.0, x_j = 0.0;
    for (int k = q + 1; k <= p; ++k) {
        const double xp = xv(k - 1), yp = yv(k - 1), xq = xv(k), yq = yv(k);
        const auto interpoler = [&] { return xp + (y - yp) * (xq - xp) / (yq - yp); };
        if (yp <= y && y < yq - EPS && yp != yq) {
            if (k_j != 0) {
                signaler(ERR_ORDONNEE_INCORRECTE, ierr);
                return;
            }
            k_j = k;
            x_j = interpoler();
        }
        if (y < yp - EPS && yq <= y && yp != yq) {
            if (k_i != 0) {
                signaler(ERR_ORDONNEE_INCORRECTE, ierr);
                return;
            }
            k_i = k;
            x_i = interpoler();
        }
        // A downstream crossing counts only after the upstream one.
        if (k_i != 0 && k_j != 0 && k_i < k_j) k_i = 0;
    }
    if (y > y_max + EPS || y < yd - EPS || y < yc - EPS || k_i == 0 || k_j == 0) {
        signaler(ERR_ORDONNEE_INCORRECTE, ierr);
        return;
    }
    g_coupe = {y, y, x_i, x_j, k_i, k_j};
}

void KOB2_SECT_GEOM_CREER_ORDONNEE(double y, int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_CREER_ORDONNEE(y, ierr);
}

void KOB2_SECT_MATH_LECTURE_ORDONNEE(double& y, int& ierr) {
    if (g_coupe.y_i < -EPS) {
        signaler(ERR_ORDONNEE_NON_SAISIE, ierr);
        return;
    }
    y = g_coupe.y_i;
}

void KOB2_SECT_GEOM_LECTURE_ORDONNEE(double& y, int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_LECTURE_ORDONNEE(y, ierr);
}

void KOB2_SECT_MATH_LECTURE_COORDONNEE_IJ(double& x_i, double& y_i, int& k_i, double& x_j, double& y_j, int& k_j,
                                          int& ierr) {
    if (g_coupe.y_i < -EPS) {
        signaler(ERR_ORDONNEE_NON_SAISIE, ierr);
        return;
    }
    x_i = g_coupe.x_i;
    y_i = g_coupe.y_i;
    k_i = g_coupe.k_i;
    x_j = g_coupe.x_j;
    y_j = g_coupe.y_j;
    k_j = g_coupe.k_j;
}

void KOB2_SECT_GEOM_LECTURE_COORDONNEE_IJ(double& x_i, double& y_i, int& k_i, double& x_j, double& y_j, int& k_j,
                                          int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_LECTURE_COORDONNEE_IJ(x_i, y_i, k_i, x_j, y_j, k_j, ierr);
}

void KOB2_SECT_RESET_ETAT() {
    g_mem = memoire{};
    KOB2_SECT_GEOM_INITIAL_MEMOIRE_ENTREE_SORTIE_KOB();
    g_mem.regle = 0;
    g_mem.situation_sol = 0;
    g_origine = {};
    KOB2_SECT_MATH_INITIAL_HORIZONTALE();
    KOB2_SECT_MATH_INITIAL_EFFORT_PATIN();
    KOB2_SECT_MATH_INITIAL_EFFORT_BASE_VOILE();
    KOB2_SECT_MATH_INITIAL_EFFORT_TALON();
}

}  // namespace kob
