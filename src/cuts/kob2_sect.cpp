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

namespace kob {

namespace {

constexpr double EPS = 1e-7;
constexpr double PI = 3.141592653589793;

using namespace sect;

struct origine_voile {
    int p = 0;
    int q = 0;
    double x_d = 0.0, y_d = 0.0, x_c = 0.0, y_c = 0.0;
    // Points E and F of the toe and heel sections share this record.
    double x_e = 0.0, y_e = 0.0, x_f = 0.0, y_f = 0.0;
};

struct coupe {
    double y_i = 0.0, y_j = 0.0, x_i = 0.0, x_j = 0.0;
    int k_i = 0, k_j = 0;
};

struct efforts_o {
    tab<double, NB_COMB_MAX> h{}, v{}, m{};
};

memoire g_mem;
origine_voile g_origine;
coupe g_coupe;
efforts_o g_elu_o;
efforts_o g_els_o;

void signaler(int code, int& ierr) {
    ierr = code;
    KOB2_ERR_SIGNALER_ERREUR(code);
}

void signaler_objets(int code, int& ierr) {
    ierr = code;
    KOB1_ERR_SIGNALER_ERREUR(code);
}

// Vertex I of the snapshot's outline, vertex 0 the origin.
double xv(int i) { return i >= 1 && i <= NB_SEGM_MAX ? g_mem.x_segm[static_cast<std::size_t>(i)] : 0.0; }
double yv(int i) { return i >= 1 && i <= NB_SEGM_MAX ? g_mem.y_segm[static_cast<std::size_t>(i)] : 0.0; }

std::size_t ix(int i) { return static_cast<std::size_t>(i); }

}  // namespace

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

// ---------------------------------------------------------------- model above the cut

namespace {
bool remblai_au_dessus(double y) { return g_mem.y_origine_segr - y > EPS; }
}  // namespace

namespace {

void creer_kob(bool math, int& ierr) {
    ierr = 0;
    if (math)
        KOB_KOB_MATH_CREER_LARGEUR_KOB(g_mem.largeur, ierr);
    else
        KOB_KOB_GEOM_CREER_LARGEUR_KOB(g_mem.largeur, ierr);
    if (ierr != 0) return;
    double x_i = 0.0, y = 0.0, x_j = 0.0, y_j = 0.0;
    int k_i = 0, k_j = 0;
    KOB2_SECT_MATH_LECTURE_COORDONNEE_IJ(x_i, y, k_i, x_j, y_j, k_j, ierr);
    if (ierr != 0) return;
    const auto sommet = [&](double x, double yy) {
        if (math)
            KOB_KOB_MATH_CREER_SEGMENT_KOB(x, yy, ierr);
        else
            KOB_KOB_GEOM_CREER_SEGMENT_KOB(x, yy, ierr);
        return ierr == 0;
    };
    // The cut itself, then the outline above it, back to I.
    if (!sommet(x_j - x_i, 0.0)) return;
    for (int m = k_j; m <= k_i - 1; ++m)
        if (!sommet(xv(m) - x_i, yv(m) - y)) return;
    if (!sommet(0.0, 0.0)) return;
    const std::array<int, wall::NB_SEG_KOB_MAX> flags{};
    if (math) {
        KOB_KOB_MATH_CREER_POIDS_KOB(g_mem.poids, ierr);
        if (ierr != 0) return;
        KOB2_SEM_MATH_CREER_NBSEGS(1, ierr);
        if (ierr != 0) return;
        KOB_KOB_MATH_CREER_LIGNE_SEMELLE_KOB(1, flags, ierr);
    } else {
        KOB_KOB_GEOM_CREER_POIDS_KOB(g_mem.poids, ierr);
        if (ierr != 0) return;
        KOB2_SEM_GEOM_CREER_NBSEGS(1, ierr);
        if (ierr != 0) return;
        KOB_KOB_GEOM_CREER_LIGNE_SEMELLE_KOB(1, flags, ierr);
    }
}

void creer_sol_amont(bool math, int& ierr) {
    ierr = 0;
    double x_i = 0.0, y = 0.0, x_j = 0.0, y_j = 0.0;
    int k_i = 0, k_j = 0;
    KOB2_SECT_MATH_LECTURE_COORDONNEE_IJ(x_i, y, k_i, x_j, y_j, k_j, ierr);
    if (ierr != 0) return;
    const double h = std::max(0.0, g_mem.y_origine_segr - y);
    if (h <= EPS) return;
    if (math)
        KOB_SOLAM_MATH_CREER_ORIGINE_PROFIL(h, ierr);
    else
        KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(h, ierr);
    if (ierr != 0) return;
    for (int i = 1; i <= g_mem.nb_segr; ++i) {
        const double x = g_mem.x_segr[ix(i)] - x_i, yy = g_mem.y_segr[ix(i)] - y;
        if (math)
            KOB_SOLAM_MATH_CREER_CARTESIEN_SEGMENT_REMBLAI(x, yy, ierr);
        else
            KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(x, yy, ierr);
        if (ierr != 0) return;
    }
    if (math)
        KOB_SOLAM_MATH_CREER_NATURE(g_mem.phi, g_mem.cohesion, g_mem.gamma, g_mem.gamma_d, g_mem.permeabilite, ierr);
    else
        KOB_SOLAM_GEOM_CREER_NATURE(g_mem.phi, g_mem.cohesion, g_mem.gamma, g_mem.gamma_d, g_mem.permeabilite, ierr);
    if (ierr != 0) return;
    if (g_mem.gamma_dej <= -EPS) return;
    // The level may lie below the cut: the zone is still created.
    if (math) {
        KOB_SOLAM_MATH_CREER_ZONE_HYDRO(g_mem.cote_eau - y, std::max(0.0, g_mem.gamma_dej), g_mem.ind_zone_hydro,
                                        ierr);
        if (ierr != 0) return;
        KOB_SOLAM_MATH_CREER_NATURE_EAU(g_mem.gamma_w, g_mem.ind_effet_eau, g_mem.ind_situation, ierr);
    } else {
        KOB_SOLAM_GEOM_CREER_ZONE_HYDRO(g_mem.cote_eau - y, g_mem.gamma_dej, g_mem.ind_zone_hydro, ierr);
        if (ierr != 0) return;
        KOB_SOLAM_GEOM_CREER_NATURE_EAU(g_mem.gamma_w, g_mem.ind_effet_eau, g_mem.ind_situation, ierr);
    }
}

void creer_parement_amont(bool math, int& ierr) {
    ierr = 0;
    double y = 0.0;
    KOB2_SECT_MATH_LECTURE_ORDONNEE(y, ierr);
    if (ierr != 0) return;
    if (!remblai_au_dessus(y)) return;
    // From the backfill origin down the upstream face to J.
    if (math)
        KOB_PAREM_MATH_CREER_ORIGINE(1, ierr);
    else
        KOB_PAREM_GEOM_CREER_ORIGINE(1, 0.0, ierr);
    if (ierr != 0) return;
    double x0 = 0.0, y0 = 0.0;
    int s = 0;
    if (math)
        KOB_SOLAM_SEG_MATH_LECTURE_ORIGINE_PROFIL(x0, y0, s, ierr);
    else
        KOB_SOLAM_GEOM_LECTURE_ORIGINE_PROFIL(x0, y0, s, ierr);
    if (ierr != 0) return;
    // A backfill level with the top of the stem puts the origin on the start
    // vertex of the top segment: the face below it holds the origin, or the
    // facing would start with a segment of zero length.
    if (s > 2) {
        double xs = 0.0, ys = 0.0;
        if (math)
            KOB_KOB_MATH_LECTURE_SEGMENT_KOB(s - 1, xs, ys, ierr);
        else
            KOB_KOB_GEOM_LECTURE_SEGMENT_KOB(s - 1, xs, ys, ierr);
        if (ierr != 0) return;
        if (std::hypot(xs - x0, ys - y0) <= EPS) --s;
    }
    for (int i = 1; i <= s - 2; ++i) {
        double x = 0.0, yy = 0.0;
        if (math)
            KOB_KOB_MATH_LECTURE_SEGMENT_KOB(s - i, x, yy, ierr);
        else
            KOB_KOB_GEOM_LECTURE_SEGMENT_KOB(s - i, x, yy, ierr);
        if (ierr != 0) return;
        if (math)
            KOB_PAREM_MATH_CREER_CARTESIEN_SEGMENT(x, yy, ierr);
        else
            KOB_PAREM_GEOM_CREER_CARTESIEN_SEGMENT(x, yy, ierr);
        if (ierr != 0) return;
    }
    if (math)
        KOB_PAREM_MATH_CREER_EXTREMITE(2, 0.0, ierr);
    else
        KOB_PAREM_GEOM_CREER_EXTREMITE(2, 0.0, ierr);
    if (ierr != 0) return;
    // Each facing segment takes the thrust data of the whole-wall segment it
    // lies on.
    int k0 = g_mem.nsegm_origine_segr;
    // The same tie in the whole model: its origin on the start vertex of k0.
    if (k0 > 1 && std::abs(yv(k0 - 1) - g_mem.y_origine_segr) <= EPS) --k0;
    for (int i = 1; i <= s - 1; ++i) {
        const int m = k0 - i + 1;
        const bool dans = m >= 1 && m <= NB_SEGM_MAX;
        const double delta = dans ? g_mem.delta_segm[ix(m)] : 0.0;
        const int npts = dans ? static_cast<int>(g_mem.nb_pts_segm[ix(m)]) : 0;
        if (math)
            KOB_PAREM_MATH_CREER_NATURE_SEGMENT(i, delta, npts, ierr);
        else
            KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(i, delta, npts, ierr);
        if (ierr != 0) return;
    }
}

// The head load of loading K carried over to the rebuilt outline, or a zero
// load on the cut when its point lies below the cut.
void creer_charge_tete(bool math, int k, double x_i, double y, int k_i, double x_j, int k_j, int& ierr) {
    const auto longueur = [](int n) { return std::hypot(xv(n) - xv(n - 1), yv(n) - yv(n - 1)); };
    const int n = g_mem.nsegm_cha_kob[ix(k)];
    const double t = g_mem.abscm_cha_kob[ix(k)];
    bool reportee = false;
    int segment = 1;
    double abscisse = 0.0;
    if (n == k_j) {
        const double r = std::hypot(x_j - xv(n - 1), y - yv(n - 1)) / longueur(n);
        if (t >= r - EPS) {
            reportee = true;
            segment = 2;
            abscisse = 1.0 - r <= EPS ? 1.0 : (t - r) / (1.0 - r);
        }
    } else if (n == k_i) {
        const double r = std::hypot(x_i - xv(n - 1), y - yv(n - 1)) / longueur(n);
        if (t <= r + EPS) {
            reportee = true;
            segment = k_i - k_j + 2;
            abscisse = t / r;
        }
    } else if (n > k_j && n < k_i) {
        reportee = true;
        segment = n - k_j + 2;
        abscisse = t;
    }
    const double largeur = g_mem.l_impact_cha_kob[ix(k)];
    if (largeur <= -EPS) return;
    const double h = reportee ? g_mem.h_cha_kob[ix(k)] : 0.0;
    const double v = reportee ? g_mem.v_cha_kob[ix(k)] : 0.0;
    const double m = reportee ? g_mem.m_cha_kob[ix(k)] : 0.0;
    if (math)
        KOB_CHGMT_MATH_CREER_CHARGE_KOBALLE(k, h, v, m, segment, abscisse, largeur, g_mem.alpha_cha_kob[ix(k)], ierr);
    else
        KOB_CHGMT_GEOM_CREER_CHARGE_KOBALLE(k, h, v, m, segment, abscisse, largeur, g_mem.alpha_cha_kob[ix(k)], ierr);
}

}  // namespace

void KOB2_SECT_GEOM_CREER_KOB(int& ierr) { creer_kob(false, ierr); }
void KOB2_SECT_MATH_CREER_KOB(int& ierr) { creer_kob(true, ierr); }
void KOB2_SECT_GEOM_CREER_SOL_AMONT(int& ierr) { creer_sol_amont(false, ierr); }
void KOB2_SECT_MATH_CREER_SOL_AMONT(int& ierr) { creer_sol_amont(true, ierr); }
void KOB2_SECT_GEOM_CREER_PAREMENT_AMONT(int& ierr) { creer_parement_amont(false, ierr); }
void KOB2_SECT_MATH_CREER_PAREMENT_AMONT(int& ierr) { creer_parement_amont(true, ierr); }

void KOB2_SECT_MATH_CREER_SOL_AVAL(int& ierr) {
    // A soil without weight or resistance, so that the model is complete.
    KOB_SOLAV_MATH_CREER_PROFIL(0.0, ierr);
    if (ierr != 0) return;
    KOB_SOLAV_MATH_CREER_NATURE(0.0, 0.0, 0.0, 0.0, 0.0, ierr);
}

void KOB2_SECT_GEOM_CREER_SOL_AVAL(int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_CREER_SOL_AVAL(ierr);
}

void KOB2_SECT_GEOM_CREER_CHARGE(int& ierr) {
    ierr = 0;
    double x_i = 0.0, y = 0.0, x_j = 0.0, y_j = 0.0;
    int k_i = 0, k_j = 0;
    KOB2_SECT_MATH_LECTURE_COORDONNEE_IJ(x_i, y, k_i, x_j, y_j, k_j, ierr);
    if (ierr != 0) return;
    for (int k = 1; k <= std::min(g_mem.num_max_chgmt, NB_CHGMT_MAX); ++k) {
        KOB_CHGMT_GEOM_CREER_INDICE_CHARGEMENT(k, 1, ierr);
        if (ierr != 0) return;
        creer_charge_tete(false, k, x_i, y, k_i, x_j, k_j, ierr);
        if (ierr != 0) return;
        if (!remblai_au_dessus(y)) continue;
        // Only the abscissas move: the creator positions each load again.
        for (int j = 1; j <= std::min(g_mem.nb_cha[ix(k)], NB_CHA_CHGMT_MAX); ++j) {
            KOB_CHGMT_GEOM_CREER_CHARGE(k, g_mem.type_cha[ix(k)][ix(j)], g_mem.x1[ix(k)][ix(j)] - x_i,
                                        g_mem.p1[ix(k)][ix(j)], g_mem.x2[ix(k)][ix(j)] - x_i,
                                        g_mem.p2[ix(k)][ix(j)], g_mem.incv[ix(k)][ix(j)], ierr);
            if (ierr != 0) return;
        }
    }
    KOB_CHGMT_GEOM_CREER_CHARGE_AVAL(0.0, ierr);
    if (ierr != 0) return;
    // The re-initialisation of the loads cleared them.
    KOB_CHGMT_MATH_CREER_NUMERO_MAX_COMBINAISON_ELS(g_mem.nb_comb_els);
    KOB_CHGMT_MATH_CREER_NUMERO_MAX_COMBINAISON_ELU(g_mem.nb_comb_elu);
}

void KOB2_SECT_MATH_CREER_CHARGE(int& ierr) {
    ierr = 0;
    double x_i = 0.0, y = 0.0, x_j = 0.0, y_j = 0.0;
    int k_i = 0, k_j = 0;
    KOB2_SECT_MATH_LECTURE_COORDONNEE_IJ(x_i, y, k_i, x_j, y_j, k_j, ierr);
    if (ierr != 0) return;
    for (int k = 1; k <= std::min(g_mem.num_max_chgmt, NB_CHGMT_MAX); ++k) {
        KOB_CHGMT_MATH_CREER_INDICE_CHARGEMENT(k, 1, ierr);
        if (ierr != 0) return;
        creer_charge_tete(true, k, x_i, y, k_i, x_j, k_j, ierr);
        if (ierr != 0) return;
    }
    if (remblai_au_dessus(y)) {
        for (int i = 1; i <= g_mem.nb_segr; ++i) {
            for (int j = 1; j <= g_mem.nb_cha_segr[ix(i)]; ++j) {
                const int k = g_mem.n_chgmt_piece[ix(i)][ix(j)];
                const double p1 = g_mem.p1_piece[ix(i)][ix(j)], inc = g_mem.incn_piece[ix(i)][ix(j)];
                switch (g_mem.type_piece[ix(i)][ix(j)]) {
                    case wall::CHARGE_COUTEAU:
                        KOB_CHGMT_MATH_CREER_CHARGE_COUTEAU(i, k, p1, inc, ierr);
                        break;
                    case wall::CHARGE_UNIFORME:
                        KOB_CHGMT_MATH_CREER_CHARGE_SURFACIQUE_UNIFORME(i, k, p1, inc, ierr);
                        break;
                    case wall::CHARGE_TRAPEZOIDALE:
                        KOB_CHGMT_MATH_CREER_CHARGE_SURFACIQUE_TRAPEZOIDALE(i, k, p1, g_mem.p2_piece[ix(i)][ix(j)],
                                                                            inc, ierr);
                        break;
                    default:
                        break;
                }
                if (ierr != 0) return;
            }
        }
    }
    KOB_CHGMT_MATH_CREER_CHARGE_AVAL(0.0, ierr);
}

// ---------------------------------------------------------------- forces at the cut

void KOB2_SECT_MATH_CALCUL_EFFORT_I(int situation, std::string_view ctype, int n, int& ierr) {
    const bool elu = ctype == "elu";
    if (!elu && ctype != "els") {
        signaler_objets(stability::ERR_TYPE_CALCUL, ierr);
        return;
    }
    double kh = 0.0, kv = 0.0, ag = 0.0, s_sol = 0.0, nmax = 0.0;
    int annexe_f = 0;
    KOB_CALCUL_MATH_LECTURE_EFFET_SISMIQUE(kh, kv, ag, s_sol, nmax, annexe_f);
    double y = 0.0;
    KOB2_SECT_MATH_LECTURE_ORDONNEE(y, ierr);
    if (ierr != 0) return;
    const bool remblai = remblai_au_dessus(y);

    double gamma_s3 = 0.0;
    coeffs_comb f{};
    int nl_coef = 0;
    std::array<double, wall::NB_CHGMT_MAX> coefs{};
    double f_phi = 1.0, f_c = 1.0, f_gamma = 1.0;
    const int nombre = elu ? g_mem.nb_comb_elu : g_mem.nb_comb_els;
    if (n < 1 || n > std::min(nombre, NB_COMB_MAX)) {
        signaler_objets(stability::ERR_NUMERO_COMBINAISON, ierr);
        return;
    }
    if (elu) {
        KOB_CALCUL_MATH_LECTURE_ELU_COEFF_COMB(n, gamma_s3, f, nl_coef, coefs, ierr);
        if (ierr != 0) return;
    } else {
        KOB_CALCUL_MATH_LECTURE_ELS_COEFF_COMB(n, gamma_s3, f, nl_coef, coefs, ierr);
        if (ierr != 0) return;
    }
    const bool ponderer = elu && remblai;
    if (ponderer) {
        KOB_CALCUL_MATH_LECTURE_ELU_POND_PHI_COHE_GAM(f_phi, f_c, f_gamma);
        // A factor never given weights nothing.
        if (f_phi < EPS) f_phi = 1.0;
        if (f_c < EPS) f_c = 1.0;
        if (f_gamma < EPS) f_gamma = 1.0;
        KOB_CALCUL_MATH_POND_ELU_PHI_COHE_GAM(f_phi, f_c, f_gamma, ierr);
        if (ierr != 0) return;
    }
    stability::per_loading tcpchg;
    for (int i = 1; i <= std::min(nl_coef, wall::NB_CHGMT_MAX); ++i) tcpchg(i) = coefs[ix(i - 1)];

    double sh = 0.0, sv = 0.0, sm = 0.0;
    {
        int flag = 0;
        double h = 0.0, v = 0.0, m = 0.0;
        KOB_STABI_MATH_LECTURE_ACTION_POIDS_KOB(flag, h, v, m);
        if (flag != 1) {
            KOB_STABI_MATH_CALCUL_ACTION_POIDS_KOB(h, v, m, ierr);
            if (ierr != 0) return;
            KOB_STABI_MATH_STOCKER_ACTION_POIDS_KOB(h, v, m);
        }
        sh += f.gam_kob * h;
        sv += f.gam_kob * v;
        sm += f.gam_kob * m;
    }
    if (remblai) {
        int flag = 0;
        double h = 0.0, v = 0.0, m = 0.0;
        KOB_STABI_MATH_LECTURE_ACTION_POUSSEE_EAU_AMONT(flag, h, v, m);
        if (flag != 1) {
            KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_AMONT(h, v, m, ierr);
            if (ierr != 0) return;
            KOB_STABI_MATH_STOCKER_ACTION_POUSSEE_EAU_AMONT(h, v, m);
        }
        sh += f.gam_w_am * h;
        sv += f.gam_w_am * v;
        sm += f.gam_w_am * m;

        KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AMONT(situation, stability::MODE_SECTION, kh, kv, f.pouss,
                                                       f.gam_sol_sec_am, f.gam_sol_dej_am, tcpchg, h, v, m, s_sol,
                                                       ag, ierr);
        if (ierr != 0) return;
        KOB_STABI_MATH_STOCKER_ACTION_POUSSEE_SOL_AMONT(ctype, n, h, v, m, ierr);
        if (ierr != 0) return;
        sh += h;
        sv += v;
        sm += m;
    }
    {
        int flag = 0, nl = 0;
        stability::per_loading h, v, m;
        KOB_STABI_MATH_LECTURE_ACTION_CHARGE_KOBALLE(flag, nl, h, v, m);
        if (flag != 1) {
            KOB_STABI_MATH_CALCUL_ACTION_CHARGE_KOBALLE(nl, h, v, m, ierr);
            if (ierr != 0) return;
            KOB_STABI_MATH_STOCKER_ACTION_CHARGE_KOBALLE(nl, h, v, m);
        }
        for (int i = 1; i <= std::min(nl, wall::NB_CHGMT_MAX); ++i) {
            sh += tcpchg(i) * h(i);
            sv += tcpchg(i) * v(i);
            sm += tcpchg(i) * m(i);
        }
    }
    KOB_STABI_MATH_STOCKER_EFFORT(ctype, n, gamma_s3 * sh, gamma_s3 * sv, gamma_s3 * sm, ierr);
    if (ierr != 0) return;
    if (ponderer) KOB_CALCUL_MATH_POND_ELU_PHI_COHE_GAM(1.0 / f_phi, 1.0 / f_c, 1.0 / f_gamma, ierr);
}

void KOB2_SECT_MATH_ELU_CALCUL_EFFORT_I(int situation, int n, int& ierr) {
    KOB2_SECT_MATH_CALCUL_EFFORT_I(situation, "elu", n, ierr);
}
void KOB2_SECT_MATH_ELS_CALCUL_EFFORT_I(int situation, int n, int& ierr) {
    KOB2_SECT_MATH_CALCUL_EFFORT_I(situation, "els", n, ierr);
}
void KOB2_SECT_GEOM_ELU_CALCUL_EFFORT_I(int situation, int n, int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_ELU_CALCUL_EFFORT_I(situation, n, ierr);
}
void KOB2_SECT_GEOM_ELS_CALCUL_EFFORT_I(int situation, int n, int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_ELS_CALCUL_EFFORT_I(situation, n, ierr);
}

void KOB2_SECT_MATH_CALCUL_ELU_EFFORT_I(int situation, int& ierr) {
    for (int n = 1; n <= std::min(g_mem.nb_comb_elu, NB_COMB_MAX); ++n) {
        KOB2_SECT_MATH_ELU_CALCUL_EFFORT_I(situation, n, ierr);
        if (ierr != 0) return;
    }
}
void KOB2_SECT_MATH_CALCUL_ELS_EFFORT_I(int situation, int& ierr) {
    for (int n = 1; n <= std::min(g_mem.nb_comb_els, NB_COMB_MAX); ++n) {
        KOB2_SECT_MATH_ELS_CALCUL_EFFORT_I(situation, n, ierr);
        if (ierr != 0) return;
    }
}
void KOB2_SECT_MATH_ETUDE_EFFORT_I(int situation, int& ierr) {
    KOB2_SECT_MATH_CALCUL_ELS_EFFORT_I(situation, ierr);
    if (ierr != 0) return;
    KOB2_SECT_MATH_CALCUL_ELU_EFFORT_I(situation, ierr);
}
void KOB2_SECT_GEOM_ETUDE_EFFORT_I(int situation, int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_ETUDE_EFFORT_I(situation, ierr);
}

namespace {
efforts_o& store_o(bool elu) { return elu ? g_elu_o : g_els_o; }

bool numero_valide(bool elu, int n, int& ierr) {
    const int nombre = elu ? g_mem.nb_comb_elu : g_mem.nb_comb_els;
    if (n >= 1 && n <= std::min(nombre, NB_COMB_MAX)) return true;
    signaler(ERR_NUMERO_COMBINAISON, ierr);
    return false;
}

void stocker_o(bool elu, int n, double h, double v, double m, int& ierr) {
    if (!numero_valide(elu, n, ierr)) return;
    auto& s = store_o(elu);
    s.h[ix(n)] = h;
    s.v[ix(n)] = v;
    s.m[ix(n)] = m;
}

void lecture_o(bool elu, int n, double& h, double& v, double& m, int& ierr) {
    if (!numero_valide(elu, n, ierr)) return;
    const auto& s = store_o(elu);
    h = s.h[ix(n)];
    v = s.v[ix(n)];
    m = s.m[ix(n)];
}

void calcul_o(bool elu, int n, int& ierr) {
    double h = 0.0, v = 0.0, m = 0.0;
    if (elu)
        KOB_STABI_MATH_LECTURE_ELU_EFFORT(n, h, v, m, ierr);
    else
        KOB_STABI_MATH_LECTURE_ELS_EFFORT(n, h, v, m, ierr);
    if (ierr != 0) return;
    double x_i = 0.0, y_i = 0.0, x_j = 0.0, y_j = 0.0;
    int k_i = 0, k_j = 0;
    KOB2_SECT_MATH_LECTURE_COORDONNEE_IJ(x_i, y_i, k_i, x_j, y_j, k_j, ierr);
    if (ierr != 0) return;
    stocker_o(elu, n, h, v, m + 0.5 * (x_i - x_j) * v, ierr);
}
}  // namespace

void KOB2_SECT_MATH_CALCUL_ELU_EFFORT_O(int n, int& ierr) { calcul_o(true, n, ierr); }
void KOB2_SECT_MATH_CALCUL_ELS_EFFORT_O(int n, int& ierr) { calcul_o(false, n, ierr); }
void KOB2_SECT_GEOM_CALCUL_ELU_EFFORT_O(int n, int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_CALCUL_ELU_EFFORT_O(n, ierr);
}
void KOB2_SECT_GEOM_CALCUL_ELS_EFFORT_O(int n, int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_CALCUL_ELS_EFFORT_O(n, ierr);
}
void KOB2_SECT_MATH_STOCKER_ELU_EFFORT_O(int n, double h, double v, double m, int& ierr) {
    stocker_o(true, n, h, v, m, ierr);
}
void KOB2_SECT_MATH_STOCKER_ELS_EFFORT_O(int n, double h, double v, double m, int& ierr) {
    stocker_o(false, n, h, v, m, ierr);
}
void KOB2_SECT_MATH_LECTURE_ELU_EFFORT_O(int n, double& h, double& v, double& m, int& ierr) {
    lecture_o(true, n, h, v, m, ierr);
}
void KOB2_SECT_MATH_LECTURE_ELS_EFFORT_O(int n, double& h, double& v, double& m, int& ierr) {
    lecture_o(false, n, h, v, m, ierr);
}
void KOB2_SECT_GEOM_LECTURE_ELU_EFFORT_O(int n, double& h, double& v, double& m, int& ierr) {
    ierr = 0;
    lecture_o(true, n, h, v, m, ierr);
}
void KOB2_SECT_GEOM_LECTURE_ELS_EFFORT_O(int n, double& h, double& v, double& m, int& ierr) {
    ierr = 0;
    lecture_o(false, n, h, v, m, ierr);
}

// ---------------------------------------------------------------- head-load spreading

void KOB2_SECT_MATH_CALCUL_SURFACE_DIFFUSEE(double l, double y_cut, double y_load, double b0, double alpha,
                                            double& a, int& ierr) {
    if (b0 < -EPS) {
        signaler_objets(ERR_LARGEUR_IMPACT, ierr);
        return;
    }
    if (alpha < -EPS || alpha > 90.0) {
        signaler_objets(ERR_ANGLE_DIFFUSION, ierr);
        return;
    }
    a = 0.0;
    double x_i = 0.0, y_i = 0.0, x_j = 0.0, y_j = 0.0;
    int k_i = 0, k_j = 0;
    KOB2_SECT_MATH_LECTURE_COORDONNEE_IJ(x_i, y_i, k_i, x_j, y_j, k_j, ierr);
    if (ierr != 0) return;
    if (alpha >= 89.9999999) {
        a = (x_j - x_i) * l;
        return;
    }
    const double w = b0 + 2.0 * (y_load - y_cut) * std::tan(alpha * PI / 180.0);
    a = (x_j - x_i) * std::max(0.0, std::min(l, w));
}

void KOB2_SECT_GEOM_CALCUL_SURFACE_DIFFUSEE(double l, double y_cut, double y_load, double b0, double alpha,
                                            double& a, int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_CALCUL_SURFACE_DIFFUSEE(l, y_cut, y_load, b0, alpha, a, ierr);
}

// ---------------------------------------------------------------- toe, heel and stem base

void KOB2_SECT_MATH_CALCUL_COORD_E_F(int& ierr) {
    double x_d = 0.0, y_d = 0.0, x_c = 0.0, y_c = 0.0;
    int p = 0, q = 0;
    KOB2_SECT_MATH_LECTURE_ORIGINE_VOILE(x_d, y_d, p, x_c, y_c, q, ierr);
    if (ierr != 0) return;
    double x1 = 0.0, y1 = 0.0;
    KOB_KOB_MATH_LECTURE_SEGMENT_KOB(1, x1, y1, ierr);
    if (ierr != 0) return;
    if (!(x_d >= -EPS && x_d < x1 - EPS)) {
        signaler(ERR_POINT_E, ierr);
        return;
    }
    if (!(x_c > EPS && x_c <= x1 + EPS)) {
        signaler(ERR_POINT_F, ierr);
        return;
    }
    const double somme = y_d + y_c;
    if (std::abs(somme) <= EPS) return;
    if (std::abs(2.0 * (y_d - y_c) / somme) > 0.1) {
        signaler(ERR_ECART_C_D, ierr);
        return;
    }
    g_origine.x_e = x_d;
    g_origine.y_e = y1 * x_d / x1;
    g_origine.x_f = x_c;
    g_origine.y_f = y1 * x_c / x1;
}

void KOB2_SECT_GEOM_CALCUL_COORD_E_F(int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_CALCUL_COORD_E_F(ierr);
}

void KOB2_SECT_MATH_LECTURE_COORD_E_F(double& x_e, double& y_e, double& x_f, double& y_f, int& ierr) {
    if (std::abs(g_origine.x_e + g_origine.x_f) < EPS) {
        signaler(ERR_E_F_NON_DEFINIS, ierr);
        return;
    }
    x_e = g_origine.x_e;
    y_e = g_origine.y_e;
    x_f = g_origine.x_f;
    y_f = g_origine.y_f;
}

void KOB2_SECT_GEOM_LECTURE_COORD_E_F(double& x_e, double& y_e, double& x_f, double& y_f, int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_LECTURE_COORD_E_F(x_e, y_e, x_f, y_f, ierr);
}

namespace {

// Weight of the counter-clockwise polygon (X, Y) of wall concrete.
void poids_polygone(const std::vector<double>& x, const std::vector<double>& y, double& h, double& v, double& m,
                    int& ierr) {
    double gamma = 0.0;
    KOB_KOB_MATH_LECTURE_POIDS_KOB(gamma, ierr);
    if (ierr != 0) return;
    double kh = 0.0, kv = 0.0, ag = 0.0, s = 0.0, nmax = 0.0, largeur = 1.0;
    int annexe_f = 0;
    KOB_CALCUL_MATH_LECTURE_EFFET_SISMIQUE(kh, kv, ag, s, nmax, annexe_f);
    KOB_KOB_MATH_LECTURE_LARGEUR_KOB(largeur);
    double a = 0.0, xg = 0.0, yg = 0.0;
    KOB_MATH_SURFACE_CENTRE_LIGNE_BRISEE_FERMEE(1, static_cast<int>(x.size()), x, y, a, xg, yg);
    const double w = gamma * a;
    h = -kh * w * largeur;
    v = -(1.0 + kv) * w * largeur;
    m = v * xg - h * yg;
}

// Stem origin and the points E and F, recomputed.
bool points_section(double& x_d, double& y_d, int& p, double& x_c, double& y_c, double& x_e, double& y_e,
                    double& x_f, double& y_f, int& ierr) {
    int err = 0, q = 0;
    KOB2_SECT_MATH_LECTURE_ORIGINE_VOILE(x_d, y_d, p, x_c, y_c, q, err);
    if (err == 0) KOB2_SECT_MATH_CALCUL_COORD_E_F(err);
    if (err == 0) KOB2_SECT_MATH_LECTURE_COORD_E_F(x_e, y_e, x_f, y_f, err);
    if (err != 0) ierr = err;
    return err == 0;
}

}  // namespace

void KOB2_SECT_MATH_CALCUL_ACTION_POIDS_PATIN(double& h, double& v, double& m, int& ierr) {
    double x_d = 0, y_d = 0, x_c = 0, y_c = 0, x_e = 0, y_e = 0, x_f = 0, y_f = 0;
    int p = 0;
    if (!points_section(x_d, y_d, p, x_c, y_c, x_e, y_e, x_f, y_f, ierr)) return;
    int n = 0;
    KOB_KOB_MATH_LECTURE_NOMBRE_SEGMENT_KOB(n);
    std::vector<double> x{x_e, x_d}, y{y_e, y_d};
    for (int i = p + 1; i <= n; ++i) {
        double xi = 0.0, yi = 0.0;
        KOB_KOB_MATH_LECTURE_SEGMENT_KOB(i, xi, yi, ierr);
        if (ierr != 0) return;
        x.push_back(xi);
        y.push_back(yi);
    }
    poids_polygone(x, y, h, v, m, ierr);
}

void KOB2_SECT_MATH_CALCUL_ACTION_POIDS_C_D_E_F(double& h, double& v, double& m, int& ierr) {
    double x_d = 0, y_d = 0, x_c = 0, y_c = 0, x_e = 0, y_e = 0, x_f = 0, y_f = 0;
    int p = 0;
    if (!points_section(x_d, y_d, p, x_c, y_c, x_e, y_e, x_f, y_f, ierr)) return;
    poids_polygone({x_e, x_f, x_c, x_d}, {y_e, y_f, y_c, y_d}, h, v, m, ierr);
}

namespace {

// Abscissae along the line through O of inclination ANGLE (deg) of the
// projections of E and F; a point at x 0 projects on O.
bool projections_e_f(double angle, double& d_e, double& d_f, int& ierr) {
    int err = 0;
    KOB2_SECT_MATH_CALCUL_COORD_E_F(err);
    double x_e = 0.0, y_e = 0.0, x_f = 0.0, y_f = 0.0;
    if (err == 0) KOB2_SECT_MATH_LECTURE_COORD_E_F(x_e, y_e, x_f, y_f, err);
    if (err != 0) {
        ierr = err;
        return false;
    }
    const double a = angle * PI / 180.0;
    auto distance = [a](double x, double y) {
        return std::abs(x) > EPS ? std::abs(x * std::cos(a) + y * std::sin(a)) : 0.0;
    };
    d_e = distance(x_e, y_e);
    d_f = distance(x_f, y_f);
    return true;
}

// Upward normal pressure on the base line from abscissa S1 (P1) to S2 (P2),
// per plot, added to the outputs.
void pression_base(double alpha, double s1, double p1, double s2, double p2, double& h, double& v, double& m) {
    const double a = alpha * PI / 180.0;
    double dh = 0.0, dv = 0.0, dm = 0.0;
    KOB_MATH_ACTION_POUSSEE_TRAPEZOIDALE_NORMALE(0, s1 * std::cos(a), s1 * std::sin(a), p1, s2 * std::cos(a),
                                                 s2 * std::sin(a), p2, dh, dv, dm);
    h += dh;
    v += dv;
    m += dm;
}

enum class cas_pression { aucun, depuis_a, depuis_b, entier };

// Which end of the base is compressed; 2400311 and 2400310 as the reaction
// requires.
bool cas_reaction(double pag, double pbg, double bpg, cas_pression& cas, int& ierr) {
    cas = cas_pression::aucun;
    if (std::abs(pag) < EPS && std::abs(pbg) < EPS) {
        signaler(ERR_REACTION_INDETERMINEE, ierr);
        return false;
    }
    if (pag > EPS && std::abs(pbg) < EPS) cas = cas_pression::depuis_a;
    else if (pbg > EPS && std::abs(pag) < EPS) cas = cas_pression::depuis_b;
    else if (pag > EPS && pbg > EPS) cas = cas_pression::entier;
    if (cas != cas_pression::aucun && bpg < EPS) {
        signaler(ERR_LONGUEUR_COMPRIMEE, ierr);
        return false;
    }
    return true;
}

// Reaction between the abscissae D0 and D1 of the base line. A linear
// distribution over the record width, or a uniform one (Eurocode).
void reaction(bool uniforme, bool patin, double pag, double pbg, double alpha, double b, double bpg, double& h,
              double& v, double& m, int& ierr) {
    double d_e = 0.0, d_f = 0.0;
    if (!projections_e_f(alpha, d_e, d_f, ierr)) return;
    cas_pression cas{};
    if (!cas_reaction(pag, pbg, bpg, cas, ierr)) return;
    const double d0 = patin ? 0.0 : d_e;
    const double d1 = patin ? d_e : d_f;
    double rh = 0.0, rv = 0.0, rm = 0.0;
    switch (cas) {
    case cas_pression::depuis_a: {
        if (d0 >= bpg) break;
        const double fin = std::min(d1, bpg);
        auto p = [&](double d) { return uniforme ? pag : pag - pag * d / bpg; };
        pression_base(alpha, d0, p(d0), fin, p(fin), rh, rv, rm);
        break;
    }
    case cas_pression::depuis_b: {
        const double debut_b = b - bpg;
        if (d1 <= debut_b) break;
        const double debut = std::max(d0, debut_b);
        auto p = [&](double d) { return uniforme ? pbg : pbg * (d - debut_b) / bpg; };
        pression_base(alpha, debut, p(debut), d1, p(d1), rh, rv, rm);
        break;
    }
    case cas_pression::entier: {
        // The toe interpolates over the base width, the block over the record
        // width; they differ under the French rules on a keyed wall.
        const double largeur = patin ? b : bpg;
        auto p = [&](double d) { return uniforme ? pag : pag + (pbg - pag) * d / largeur; };
        pression_base(alpha, d0, p(d0), d1, p(d1), rh, rv, rm);
        break;
    }
    case cas_pression::aucun:
        break;
    }
    double largeur_lot = 1.0;
    KOB_KOB_MATH_LECTURE_LARGEUR_KOB(largeur_lot);
    h = rh * largeur_lot;
    v = rv * largeur_lot;
    m = rm * largeur_lot;
}

bool tests_cisaillement(double b_beta, double bpg, double pagp, double pbgp, int& ierr) {
    if (std::abs(b_beta) < EPS) signaler(ERR_LONGUEUR_GLISSEMENT, ierr);
    else if (bpg < EPS) signaler(ERR_COMPRIMEE_GLISSEMENT, ierr);
    else if (std::abs(pagp) < EPS && std::abs(pbgp) < EPS) signaler(ERR_REACTION_INDETERMINEE, ierr);
    return ierr == 0;
}

void sortie_cisaillement(double beta, double f, double& h, double& v, double& m) {
    const double b = beta * PI / 180.0;
    h = f * std::cos(b);
    v = f * std::sin(b);
    m = 0.0;
}

}  // namespace

void KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_PATIN_FR(double pag, double pbg, double alpha, double b, double bpg,
                                                        double& h, double& v, double& m, int& ierr) {
    reaction(false, true, pag, pbg, alpha, b, bpg, h, v, m, ierr);
}
void KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_PATIN_EC(double pag, double pbg, double alpha, double b, double bpg,
                                                        double& h, double& v, double& m, int& ierr) {
    reaction(true, true, pag, pbg, alpha, b, bpg, h, v, m, ierr);
}
void KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_E_F_FR(double pag, double pbg, double alpha, double b, double bpg,
                                                      double& h, double& v, double& m, int& ierr) {
    reaction(false, false, pag, pbg, alpha, b, bpg, h, v, m, ierr);
}
void KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_E_F_EC(double pag, double pbg, double alpha, double b, double bpg,
                                                      double& h, double& v, double& m, int& ierr) {
    reaction(true, false, pag, pbg, alpha, b, bpg, h, v, m, ierr);
}

void KOB2_SECT_MATH_CALCUL_ACTION_CISAILLEMENT_SOL_PATIN(double beta, double b_beta, double bpg, double pagp,
                                                         double pbgp, double hgp, double& h, double& v, double& m,
                                                         int& ierr) {
    double u = 0.0, d_f = 0.0;
    if (!projections_e_f(beta, u, d_f, ierr)) return;
    if (!tests_cisaillement(b_beta, bpg, pagp, pbgp, ierr)) return;
    double f = hgp * u / bpg;
    if (pagp > EPS && std::abs(pbgp) < EPS && u >= bpg) f = hgp;
    if (pbgp > EPS && std::abs(pagp) < EPS) f = u < b_beta - bpg ? 0.0 : hgp * (u - b_beta + bpg) / bpg;
    sortie_cisaillement(beta, f, h, v, m);
}

void KOB2_SECT_MATH_CALCUL_ACTION_CISAILLEMENT_SOL_E_F(double beta, double b_beta, double bpg, double pagp,
                                                       double pbgp, double hgp, double& h, double& v, double& m,
                                                       int& ierr) {
    double w = 0.0, vv = 0.0;
    if (!projections_e_f(beta, w, vv, ierr)) return;
    if (!tests_cisaillement(b_beta, bpg, pagp, pbgp, ierr)) return;
    const double a_s = hgp * (vv - w) / bpg;
    double f = a_s;
    if (pagp > EPS && std::abs(pbgp) < EPS) {
        if (vv >= bpg) f = w >= bpg ? 0.0 : hgp * (bpg - w) / bpg;
    } else if (pbgp > EPS && std::abs(pagp) < EPS) {
        const double d = b_beta - bpg;
        f = vv < d ? 0.0 : (w >= d ? a_s : hgp * (vv - d) / bpg);
    }
    sortie_cisaillement(beta, f, h, v, m);
}

namespace {

struct efforts_section {
    efforts_o els, elu;
};
efforts_section g_patin, g_base_voile, g_talon;

// 2300801 unless "elu" or "els".
bool etat_limite(std::string_view ctype, bool& elu, int& ierr) {
    if (ctype == "elu" || ctype == "els") {
        elu = ctype == "elu";
        return true;
    }
    signaler_objets(stability::ERR_TYPE_CALCUL, ierr);
    return false;
}

void stocker_section(efforts_section& s, int n, std::string_view ctype, double h, double v, double m) {
    if (n < 1 || n > NB_COMB_MAX || (ctype != "elu" && ctype != "els")) return;
    auto& e = ctype == "elu" ? s.elu : s.els;
    e.h[ix(n)] = h;
    e.v[ix(n)] = v;
    e.m[ix(n)] = m;
}

void lecture_section(const efforts_section& s, int n, std::string_view ctype, double& h, double& v, double& m,
                     int& ierr) {
    bool elu = false;
    if (!etat_limite(ctype, elu, ierr)) return;
    const int nombre = elu ? g_mem.nb_comb_elu : g_mem.nb_comb_els;
    if (n < 1 || n > std::min(nombre, NB_COMB_MAX)) {
        signaler_objets(stability::ERR_NUMERO_COMBINAISON, ierr);
        return;
    }
    const auto& e = elu ? s.elu : s.els;
    h = e.h[ix(n)];
    v = e.v[ix(n)];
    m = e.m[ix(n)];
}

}  // namespace

void KOB2_SECT_MATH_INITIAL_EFFORT_PATIN() { g_patin = {}; }
void KOB2_SECT_GEOM_INITIAL_EFFORT_PATIN() { KOB2_SECT_MATH_INITIAL_EFFORT_PATIN(); }
void KOB2_SECT_MATH_STOCKER_EFFORT_PATIN(int n, std::string_view ctype, double h, double v, double m) {
    stocker_section(g_patin, n, ctype, h, v, m);
}
void KOB2_SECT_MATH_LECTURE_EFFORT_PATIN(int n, std::string_view ctype, double& h, double& v, double& m, int& ierr) {
    lecture_section(g_patin, n, ctype, h, v, m, ierr);
}
void KOB2_SECT_GEOM_LECTURE_EFFORT_PATIN(int n, std::string_view ctype, double& h, double& v, double& m, int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_LECTURE_EFFORT_PATIN(n, ctype, h, v, m, ierr);
}

void KOB2_SECT_MATH_INITIAL_EFFORT_BASE_VOILE() { g_base_voile = {}; }
void KOB2_SECT_GEOM_INITIAL_EFFORT_BASE_VOILE() { KOB2_SECT_MATH_INITIAL_EFFORT_BASE_VOILE(); }
void KOB2_SECT_MATH_TRANSFERT_EFFORT_BASE_VOILE() {
    g_base_voile.elu = g_elu_o;
    g_base_voile.els = g_els_o;
}
void KOB2_SECT_GEOM_TRANSFERT_EFFORT_BASE_VOILE() { KOB2_SECT_MATH_TRANSFERT_EFFORT_BASE_VOILE(); }
void KOB2_SECT_MATH_LECTURE_EFFORT_BASE_VOILE(int n, std::string_view ctype, double& h, double& v, double& m,
                                              int& ierr) {
    lecture_section(g_base_voile, n, ctype, h, v, m, ierr);
}
void KOB2_SECT_GEOM_LECTURE_EFFORT_BASE_VOILE(int n, std::string_view ctype, double& h, double& v, double& m,
                                              int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_LECTURE_EFFORT_BASE_VOILE(n, ctype, h, v, m, ierr);
}

void KOB2_SECT_MATH_INITIAL_EFFORT_TALON() { g_talon = {}; }
void KOB2_SECT_GEOM_INITIAL_EFFORT_TALON() { KOB2_SECT_MATH_INITIAL_EFFORT_TALON(); }
void KOB2_SECT_MATH_STOCKER_EFFORT_TALON(int n, std::string_view ctype, double h, double v, double m) {
    stocker_section(g_talon, n, ctype, h, v, m);
}
void KOB2_SECT_MATH_LECTURE_EFFORT_TALON(int n, std::string_view ctype, double& h, double& v, double& m, int& ierr) {
    lecture_section(g_talon, n, ctype, h, v, m, ierr);
}
void KOB2_SECT_GEOM_LECTURE_EFFORT_TALON(int n, std::string_view ctype, double& h, double& v, double& m, int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_LECTURE_EFFORT_TALON(n, ctype, h, v, m, ierr);
}

// ---------------------------------------------------------------- toe and heel forces

namespace {

struct effort3 {
    double h = 0.0, v = 0.0, m = 0.0;
    effort3& operator+=(const effort3& o) {
        h += o.h;
        v += o.v;
        m += o.m;
        return *this;
    }
};

effort3 fois(double f, const effort3& a) { return {f * a.h, f * a.v, f * a.m}; }

// Moment about P moved to Q.
double moment_en(double m, double h, double v, double x_p, double y_p, double x_q, double y_q) {
    return m + (y_q - y_p) * h - (x_q - x_p) * v;
}

double largeur_lot() {
    double b = 1.0;
    KOB_KOB_MATH_LECTURE_LARGEUR_KOB(b);
    return b;
}

void sismique(double& kh, double& kv) {
    double ag = 0.0, s = 0.0, nmax = 0.0;
    int annexe_f = 0;
    KOB_CALCUL_MATH_LECTURE_EFFET_SISMIQUE(kh, kv, ag, s, nmax, annexe_f);
}

// Normal pressure on the vertical x = 0, pushing towards the wall, from
// ordinate Y1 (P1) up to Y2 (P2), added to A.
void pression_front(double y1, double p1, double y2, double p2, effort3& a) {
    effort3 d;
    KOB_MATH_ACTION_POUSSEE_TRAPEZOIDALE_NORMALE(1, 0.0, y1, p1, 0.0, y2, p2, d.h, d.v, d.m);
    a += d;
}

bool non_saisi(double x) { return std::abs(x - wall::VALEUR_NON_SAISIE) <= EPS; }

struct sol_aval {
    double y_av = 0.0;
    double gamma = 0.0, gamma_d = 0.0, y_inf = 0.0, k = 0.0;
    double y_w = wall::COTE_NAPPE_ABSENTE, gamma_p = wall::VALEUR_NON_SAISIE;
    double gamma_w = 0.0;
    int i_eau = 1;
    double q = 0.0;
    bool eau() const { return !non_saisi(gamma_p); }
    bool sol() const { return !non_saisi(gamma); }
};

bool lire_sol_aval(sol_aval& s, int& ierr) {
    int err = 0, iseg = 0;
    double x = 0.0, r3 = 0.0;
    KOB_SOLAV_MATH_LECTURE_PROFIL(x, s.y_av, iseg, err);
    if (err == 0) KOB_SOLAV_MATH_LECTURE_NATURE(s.gamma, s.gamma_d, r3, s.y_inf, s.k, err);
    if (err != 0) {
        ierr = err;
        return false;
    }
    int situation = 0;
    KOB_SOLAV_MATH_LECTURE_ZONE_HYDRO(s.y_w, s.gamma_p);
    KOB_SOLAV_MATH_LECTURE_NATURE_EAU(s.gamma_w, s.i_eau, situation);
    KOB_CHGMT_MATH_LECTURE_CHARGE_AVAL(s.q);
    return true;
}

// Inertia of the downstream soil whose areas and centroids are (A1, y1)
// above the water and (A2, y2) below it; none without a water zone.
effort3 inertie_sol_aval(const sol_aval& s, double kh, double a1, double y1, double a2, double y2) {
    if (!s.sol() || !s.eau() || !(s.i_eau == 1 || (s.i_eau == 0 && !non_saisi(s.gamma_d)))) return {};
    const double h1 = -kh * s.gamma * a1;
    const double h2 = -kh * (s.i_eau * (s.gamma_p + s.gamma_w) + (1 - s.i_eau) * s.gamma_d) * a2;
    return {h1 + h2, 0.0, -h1 * y1 - h2 * y2};
}

// Whole-wall downstream resistance of the combination, computed and stored
// first when needed: true when it was cancelled.
bool butee_annulee(std::string_view ctype, int n, double kh, double kv, double f6, double f7, double f10,
                   int& ierr) {
    effort3 r;
    bool annulee = false, calculee = false;
    int err = 0;
    KOB_STABI_MATH_LECTURE_ACTION_POUSSEE_SOL_AVAL(ctype, n, r.h, r.v, r.m, annulee, calculee, err);
    if (err == 0 && !calculee) {
        KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL(kh, kv, f6, f7, f10, r.h, r.v, r.m, annulee, calculee, err);
        if (err == 0) KOB_STABI_MATH_STOCKER_ACTION_POUSSEE_SOL_AVAL(ctype, n, r.h, r.v, r.m, annulee, calculee, err);
    }
    if (err != 0) ierr = err;
    return annulee;
}

// Downstream earth resistance on the front below (toe) or above the
// stem-origin level Y_D.
void butee_front(bool patin, std::string_view ctype, int n, double kh, double kv, double f6, double f7, double f10,
                 double& h, double& v, double& m, int& ierr) {
    double x_d = 0.0, y_d = 0.0, x_c = 0.0, y_c = 0.0;
    int p = 0, q = 0, err = 0;
    KOB2_SECT_MATH_LECTURE_ORIGINE_VOILE(x_d, y_d, p, x_c, y_c, q, err);
    if (err != 0) {
        ierr = err;
        return;
    }
    sol_aval s;
    if (!lire_sol_aval(s, ierr)) return;
    auto pression = [&](double y) { return s.k * (s.gamma * f6 * (1.0 + kv) * (s.y_av - y) + s.q * f10); };
    auto immerge = [&](double g0, double y) {
        return pression(g0) + s.k * s.gamma_p * f7 * (g0 - y) * (1.0 + kv);
    };
    effort3 a;
    if (patin && s.sol()) {
        const double g0 = s.eau() ? std::max(s.y_w, s.y_inf) : s.y_inf;
        if (g0 - y_d < -EPS) {
            const double t = std::min(s.y_av, y_d);
            pression_front(g0, pression(g0), t, pression(t), a);
        }
        const double u = std::min(g0, y_d);
        if (u - s.y_inf > EPS) pression_front(s.y_inf, immerge(g0, s.y_inf), u, immerge(g0, u), a);
    } else if (!patin && s.sol() && s.y_av > y_d && s.y_av > s.y_inf) {
        const double g1 = std::max(s.y_inf, y_d);
        const double g0 = s.eau() ? std::max(s.y_w, g1) : g1;
        pression_front(g0, pression(g0), s.y_av, s.k * s.q * f10, a);
        if (s.eau() && g0 > y_d) pression_front(g1, immerge(g0, g1), g0, pression(g0), a);
    }

    // Inertia of the downstream soil on the same side of Y_D.
    double a1 = 0.0, x1 = 0.0, y1 = 0.0, a2 = 0.0, x2 = 0.0, y2 = 0.0;
    if (patin)
        KOB_SOLAV_MATH_LECTURE_SECTION_CENTRE_ENTRE_0_ET_ORIGINE_VOILE(a1, x1, y1, a2, x2, y2);
    else
        KOB_SOLAV_MATH_LECTURE_SECTION_CENTRE_AU_DESSUS_ORIGINE_VOILE(a1, x1, y1, a2, x2, y2);
    if (std::abs(a1 + 1.0) <= EPS) {
        if (patin) {
            KOB_SOLAV_MATH_CALCUL_SECTION_CENTRE_ENTRE_0_ET_ORIGINE_VOILE(y_d, a1, x1, y1, a2, x2, y2, err);
            if (err == 0) KOB_SOLAV_MATH_STOCKER_SECTION_CENTRE_ENTRE_0_ET_ORIGINE_VOILE(a1, x1, y1, a2, x2, y2);
        } else {
            KOB_SOLAV_MATH_CALCUL_SECTION_CENTRE_AU_DESSUS_ORIGINE_VOILE(y_d, a1, x1, y1, a2, x2, y2, err);
            if (err == 0) KOB_SOLAV_MATH_STOCKER_SECTION_CENTRE_AU_DESSUS_ORIGINE_VOILE(a1, x1, y1, a2, x2, y2);
        }
        if (err != 0) {
            ierr = err;
            return;
        }
    }
    const effort3 inertie = inertie_sol_aval(s, kh, a1, y1, a2, y2);

    const bool annulee = butee_annulee(ctype, n, kh, kv, f6, f7, f10, err);
    if (err != 0) {
        ierr = err;
        return;
    }
    if (annulee) {
        a.h = 0.0;
        a.m = 0.0;
    } else {
        a.h += inertie.h;
        a.m += inertie.m;
    }
    const double b = largeur_lot();
    h = a.h * b;
    v = a.v * b;
    m = a.m * b;
}

// Hydrostatic and, for free water, hydrodynamic downstream water on the front
// between ordinates Y_BAS and Y_HAUT (below the water level).
void eau_front(double y_bas, double y_haut, double& h, double& v, double& m, int& ierr) {
    double y_w = 0.0, gamma_p = 0.0, gamma_w = 0.0, kh = 0.0, kv = 0.0;
    int i_eau = 1, situation = 0;
    KOB_SOLAV_MATH_LECTURE_ZONE_HYDRO(y_w, gamma_p);
    KOB_SOLAV_MATH_LECTURE_NATURE_EAU(gamma_w, i_eau, situation);
    sismique(kh, kv);
    double y_inf = 0.0;
    {
        double g = 0.0, gd = 0.0, r3 = 0.0, k = 0.0;
        int err = 0;
        KOB_SOLAV_MATH_LECTURE_NATURE(g, gd, r3, y_inf, k, err);
        if (err != 0) {
            ierr = err;
            return;
        }
    }
    const double f = 1.0 + (i_eau * kh) * (i_eau * kh);
    effort3 a;
    pression_front(y_bas, gamma_w * (y_w - y_bas) * f, y_haut, gamma_w * (y_w - y_haut) * f, a);
    if (i_eau == 0) {
        // Westergaard pressure (7/8) kh gamma_w sqrt(Hw z) over the depths.
        constexpr double SEPT_DOUZIEMES = 7.0 / 12.0;
        const double hw = y_w - y_inf;
        const double z1 = y_w - y_haut, z2 = y_w - y_bas;
        const double c = SEPT_DOUZIEMES * kh * gamma_w * std::sqrt(std::max(hw, 0.0));
        const double dh = c * (std::pow(z2, 1.5) - std::pow(z1, 1.5));
        a.h += dh;
        a.m += -y_w * dh + 0.6 * c * (std::pow(z2, 2.5) - std::pow(z1, 2.5));
    }
    const double b = largeur_lot();
    h = a.h * b;
    v = a.v * b;
    m = a.m * b;
}

void eau_aval_front(bool patin, double& h, double& v, double& m, int& ierr) {
    h = v = m = 0.0;
    double x_d = 0.0, y_d = 0.0, x_c = 0.0, y_c = 0.0;
    int p = 0, q = 0, err = 0;
    KOB2_SECT_MATH_LECTURE_ORIGINE_VOILE(x_d, y_d, p, x_c, y_c, q, err);
    if (err != 0) {
        ierr = err;
        return;
    }
    double y_w = 0.0, gamma_p = 0.0;
    KOB_SOLAV_MATH_LECTURE_ZONE_HYDRO(y_w, gamma_p);
    if (non_saisi(gamma_p)) return;
    double g = 0.0, gd = 0.0, r3 = 0.0, y_inf = 0.0, k = 0.0;
    KOB_SOLAV_MATH_LECTURE_NATURE(g, gd, r3, y_inf, k, err);
    if (err != 0) {
        ierr = err;
        return;
    }
    if (patin) {
        const double haut = std::min(y_w, y_d);
        if (haut > y_inf) eau_front(y_inf, haut, h, v, m, ierr);
    } else if (y_w > y_d && y_w > y_inf) {
        eau_front(std::max(y_inf, y_d), y_w, h, v, m, ierr);
    }
}

// Uplift under the underside from O (toe) or from E (block) to E or F.
void sous_pression(bool patin, double kh, double f8, double f9, double& h, double& v, double& m, int& ierr) {
    double x_d = 0, y_d = 0, x_c = 0, y_c = 0, x_e = 0, y_e = 0, x_f = 0, y_f = 0;
    int p = 0;
    if (!points_section(x_d, y_d, p, x_c, y_c, x_e, y_e, x_f, y_f, ierr)) return;
    int nf = 0, err = 0;
    std::array<int, wall::NB_SEG_KOB_MAX> flags{};
    KOB_KOB_MATH_LECTURE_LIGNE_SEMELLE_KOB(nf, flags, err);
    double x_b = 0.0, y_b = 0.0;
    if (err == 0) KOB_KOB_MATH_LECTURE_SEGMENT_KOB(nf, x_b, y_b, err);
    if (err != 0) {
        ierr = err;
        return;
    }
    double y_wu = 0.0, gamma_pu = 0.0, gamma_wu = 0.0, y_wd = 0.0, gamma_pd = 0.0, gamma_wd = 0.0;
    int flag = 0, i_u = 1, i_d = 1, situation = 0;
    KOB_SOLAM_MATH_LECTURE_ZONE_HYDRO(y_wu, gamma_pu, flag);
    KOB_SOLAM_MATH_LECTURE_NATURE_EAU(gamma_wu, i_u, situation);
    KOB_SOLAV_MATH_LECTURE_ZONE_HYDRO(y_wd, gamma_pd);
    KOB_SOLAV_MATH_LECTURE_NATURE_EAU(gamma_wd, i_d, situation);
    // The hydrodynamic increment of free water is not weighted.
    double p_u = 0.0;
    if (!non_saisi(gamma_pu) && y_wu > y_b) {
        const double z = y_wu - y_b;
        p_u = gamma_wu * z * (1.0 + (i_u * kh) * (i_u * kh)) * f8;
        if (i_u == 0) p_u += 0.875 * kh * gamma_wu * z;
    }
    double p_d = 0.0;
    if (!non_saisi(gamma_pd) && y_wd > EPS) {
        p_d = gamma_wd * y_wd * (1.0 + (i_d * kh) * (i_d * kh)) * f9;
        if (i_d == 0) p_d += 0.875 * kh * gamma_wd * y_wd;
    }
    h = v = m = 0.0;
    if (!(p_u > EPS || p_d > EPS)) return;
    double l_f = 0.0;
    for (int i = 1; i <= nf; ++i) {
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        KOB_KOB_MATH_LECTURE_EXTREMITE_SEGMENT_KOB(i, x1, y1, x2, y2, err);
        if (err != 0) {
            ierr = err;
            return;
        }
        l_f += std::hypot(x2 - x1, y2 - y1);
    }
    if (l_f <= EPS) return;
    auto pression = [&](double x, double y) { return p_d + (p_u - p_d) * std::hypot(x, y) / l_f; };
    effort3 a;
    const double x1 = patin ? 0.0 : x_e, y1 = patin ? 0.0 : y_e;
    const double x2 = patin ? x_e : x_f, y2 = patin ? y_e : y_f;
    KOB_MATH_ACTION_POUSSEE_TRAPEZOIDALE_NORMALE(0, x1, y1, pression(x1, y1), x2, y2, pression(x2, y2), a.h, a.v,
                                                 a.m);
    const double b = largeur_lot();
    h = a.h * b;
    v = a.v * b;
    m = a.m * b;
}

}  // namespace

void KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL_PATIN(std::string_view ctype, int n, double kh, double kv,
                                                         double f6, double f7, double f10, double& h, double& v,
                                                         double& m, int& ierr) {
    butee_front(true, ctype, n, kh, kv, f6, f7, f10, h, v, m, ierr);
}
void KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL_TALON(std::string_view ctype, int n, double kh, double kv,
                                                         double f6, double f7, double f10, double& h, double& v,
                                                         double& m, int& ierr) {
    butee_front(false, ctype, n, kh, kv, f6, f7, f10, h, v, m, ierr);
}
void KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_AVAL_PATIN(double& h, double& v, double& m, int& ierr) {
    eau_aval_front(true, h, v, m, ierr);
}
void KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_AVAL_TALON(double& h, double& v, double& m, int& ierr) {
    eau_aval_front(false, h, v, m, ierr);
}
void KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_PATIN(double kh, double /*kv*/, double f8, double f9, double& h,
                                                    double& v, double& m, int& ierr) {
    sous_pression(true, kh, f8, f9, h, v, m, ierr);
}
void KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_E_F(double kh, double /*kv*/, double f8, double f9, double& h,
                                                  double& v, double& m, int& ierr) {
    sous_pression(false, kh, f8, f9, h, v, m, ierr);
}

namespace {

// What one combination of either section reads before its actions.
struct donnees_combinaison {
    bool elu = false;
    double f1 = 1.0;
    coeffs_comb f{};
    double pag = 0.0, pbg = 0.0, bpg = 0.0, pagp = 0.0, pbgp = 0.0, bpg2 = 0.0;
    double alpha = 0.0, beta = 0.0, b = 0.0, b_beta = 0.0;
    double kh = 0.0, kv = 0.0;
};

// Combination number against the snapshot's counts, factors and footing
// pressure record.
bool lire_combinaison(bool elu, int n, donnees_combinaison& d, int& ierr) {
    d.elu = elu;
    const int nombre = elu ? g_mem.nb_comb_elu : g_mem.nb_comb_els;
    if (n < 1 || n > std::min(nombre, NB_COMB_MAX)) {
        signaler_objets(stability::ERR_NUMERO_COMBINAISON, ierr);
        return false;
    }
    int nl = 0, err = 0;
    std::array<double, wall::NB_CHGMT_MAX> coefs{};
    if (elu) {
        KOB_CALCUL_MATH_LECTURE_ELU_COEFF_COMB(n, d.f1, d.f, nl, coefs, err);
        KOB2_STABI_MATH_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELU(n, d.pag, d.pbg, d.bpg, d.pagp, d.pbgp, d.bpg2);
    } else {
        KOB_CALCUL_MATH_LECTURE_ELS_COEFF_COMB(n, d.f1, d.f, nl, coefs, err);
        KOB2_STABI_MATH_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELS(n, d.pag, d.pbg, d.bpg, d.pagp, d.pbgp, d.bpg2);
    }
    if (err != 0) {
        ierr = err;
        return false;
    }
    return true;
}

// Base and sliding-line inclinations and widths, seismic coefficients.
bool lire_geometrie(donnees_combinaison& d, int& ierr) {
    int err = 0;
    parametres_stabilite p{};
    KOB2_STABI_MATH_LECTURE_PARAMETRE(p, err);
    int nf = 0;
    std::array<int, wall::NB_SEG_KOB_MAX> flags{};
    if (err == 0) KOB_KOB_MATH_LECTURE_LIGNE_SEMELLE_KOB(nf, flags, err);
    double x_b = 0.0, y_b = 0.0;
    if (err == 0) KOB_KOB_MATH_LECTURE_SEGMENT_KOB(nf, x_b, y_b, err);
    if (err != 0) {
        ierr = err;
        return false;
    }
    d.alpha = p.ANGLE_SEMELLE;
    d.beta = p.ANGLE_GLISSEMENT;
    sismique(d.kh, d.kv);
    const double a = d.alpha * 0.017453292519943295, bb = d.beta * 0.017453292519943295;
    d.b = x_b * std::cos(a) + y_b * std::sin(a);
    d.b_beta = x_b * std::cos(bb) + y_b * std::sin(bb);
    return true;
}

// Soil reaction under the toe or the block under the verification rule, and
// the shear from the driving force of the combination's resultant.
bool reaction_et_cisaillement(bool patin, int n, const donnees_combinaison& d, effort3& r, effort3& s, int& ierr) {
    int regle = 0, situation = 0, err = 0;
    KOB2_STABI_MATH_LECTURE_REGLE_VERIF(regle, situation, err);
    if (err != 0) {
        ierr = err;
        return false;
    }
    const bool ec = regle == stability::REGLE_EUROCODES;
    if (patin)
        (ec ? KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_PATIN_EC : KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_PATIN_FR)(
            d.pag, d.pbg, d.alpha, d.b, d.bpg, r.h, r.v, r.m, err);
    else
        (ec ? KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_E_F_EC : KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_E_F_FR)(
            d.pag, d.pbg, d.alpha, d.b, d.bpg, r.h, r.v, r.m, err);
    if (err != 0) {
        ierr = err;
        return false;
    }
    effort3 res;
    double hgp = 0.0;
    if (d.elu) {
        KOB_STABI_MATH_LECTURE_ELU_EFFORT(n, res.h, res.v, res.m, err);
        if (err == 0) {
            KOB2_STABI_GEOM_CREER_CONTRAINTE_ELU(res.h, res.v, res.m);
            KOB2_STABI_GEOM_CALCUL_HGP_ELU(hgp, err);
        }
    } else {
        KOB_STABI_MATH_LECTURE_ELS_EFFORT(n, res.h, res.v, res.m, err);
        if (err == 0) {
            KOB2_STABI_GEOM_CREER_CONTRAINTE_ELS(res.h, res.v, res.m);
            KOB2_STABI_GEOM_CALCUL_HGP_ELS(hgp, err);
        }
    }
    if (err == 0) {
        if (patin)
            KOB2_SECT_MATH_CALCUL_ACTION_CISAILLEMENT_SOL_PATIN(d.beta, d.b_beta, d.bpg2, d.pagp, d.pbgp, hgp, s.h,
                                                                s.v, s.m, err);
        else
            KOB2_SECT_MATH_CALCUL_ACTION_CISAILLEMENT_SOL_E_F(d.beta, d.b_beta, d.bpg2, d.pagp, d.pbgp, hgp, s.h,
                                                              s.v, s.m, err);
    }
    if (err != 0) {
        ierr = err;
        return false;
    }
    return true;
}

// Cached action of the whole wall, computed and cached first when needed.
template <class Calcul, class Lecture, class Stockage>
bool action_cache(effort3& a, Lecture lire, Calcul calculer, Stockage stocker, int& ierr) {
    int flag = 0;
    lire(flag, a.h, a.v, a.m);
    if (flag == 1) return true;
    int err = 0;
    calculer(a.h, a.v, a.m, err);
    if (err != 0) {
        ierr = err;
        return false;
    }
    stocker(a.h, a.v, a.m);
    return true;
}

// Toe of one combination about O, with the data already read; the soil
// data weighted by F_GAMMA when it is a ULS one.
bool actions_patin(std::string_view ctype, int n, const donnees_combinaison& d, double f_gamma, effort3& total,
                   int& ierr) {
    const coeffs_comb& f = d.f;
    effort3 somme, a;
    int err = 0;

    // Downstream soil weight, cached unweighted.
    {
        int flag = 0;
        effort3 dessus, dessous;
        KOB_STABI_MATH_LECTURE_ACTION_POIDS_SOL_AVAL(flag, dessus.h, dessus.v, dessus.m, dessous.h, dessous.v,
                                                     dessous.m);
        if (flag != 1) {
            KOB_STABI_MATH_CALCUL_ACTION_POIDS_SOL_AVAL(dessus.h, dessus.v, dessus.m, dessous.h, dessous.v,
                                                        dessous.m, err);
            if (err != 0) {
                ierr = err;
                return false;
            }
            if (d.elu && std::abs(f_gamma) > EPS) {
                dessus = fois(1.0 / f_gamma, dessus);
                dessous = fois(1.0 / f_gamma, dessous);
            }
            KOB_STABI_MATH_STOCKER_ACTION_POIDS_SOL_AVAL(dessus.h, dessus.v, dessus.m, dessous.h, dessous.v,
                                                         dessous.m);
        }
        const double g = d.elu ? f_gamma : 1.0;
        somme += fois(g * f.gam_sol_sec_av, dessus);
        somme += fois(g * f.gam_sol_dej_av, dessous);
    }
    // Adds the action just computed, F times, unless it failed.
    auto ajouter = [&](double facteur) {
        if (err != 0) ierr = err;
        else somme += fois(facteur, a);
        return err == 0;
    };
    if (!action_cache(a, KOB_STABI_MATH_LECTURE_ACTION_POIDS_EAU_AVAL, KOB_STABI_MATH_CALCUL_ACTION_POIDS_EAU_AVAL,
                      KOB_STABI_MATH_STOCKER_ACTION_POIDS_EAU_AVAL, ierr))
        return false;
    somme += fois(f.gam_w_av, a);

    KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_AVAL_PATIN(a.h, a.v, a.m, err);
    if (!ajouter(f.gam_w_av)) return false;
    KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL_PATIN(ctype, n, d.kh, d.kv, f.gam_sol_sec_av, f.gam_sol_dej_av,
                                                        f.gam_q_av, a.h, a.v, a.m, err);
    if (!ajouter(1.0)) return false;

    if (!action_cache(a, KOB_STABI_MATH_LECTURE_ACTION_CHARGE_AVAL, KOB_STABI_MATH_CALCUL_ACTION_CHARGE_AVAL,
                      KOB_STABI_MATH_STOCKER_ACTION_CHARGE_AVAL, ierr))
        return false;
    somme += fois(f.gam_q_av, a);

    KOB2_SECT_MATH_CALCUL_ACTION_POIDS_PATIN(a.h, a.v, a.m, err);
    if (!ajouter(f.gam_kob)) return false;
    KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_PATIN(d.kh, d.kv, f.gam_w_am, f.gam_w_av, a.h, a.v, a.m, err);
    if (!ajouter(1.0)) return false;

    // The soil reaction and shear balance the factored resultant: not F1.
    effort3 r, s;
    if (!reaction_et_cisaillement(true, n, d, r, s, ierr)) return false;
    total = fois(d.f1, somme);
    total += r;
    total += s;
    return true;
}

// The three ULS strength factors of the soils, applied for the lifetime of
// the object and undone at its end, also when the toe fails, so that no
// weighted soil outlives the computation.
class ponderation_sols {
public:
    ponderation_sols(bool active, int& ierr) {
        if (!active) return;
        KOB_CALCUL_MATH_LECTURE_ELU_POND_PHI_COHE_GAM(f_phi_, f_c_, f_gamma_);
        int err = 0;
        KOB_CALCUL_MATH_POND_ELU_PHI_COHE_GAM(f_phi_, f_c_, f_gamma_, err);
        if (err != 0) {
            ierr = err;
            return;
        }
        active_ = true;
    }
    ~ponderation_sols() {
        if (!active_ || std::abs(f_phi_) <= EPS || std::abs(f_c_) <= EPS || std::abs(f_gamma_) <= EPS) return;
        int err = 0;
        KOB_CALCUL_MATH_POND_ELU_PHI_COHE_GAM(1.0 / f_phi_, 1.0 / f_c_, 1.0 / f_gamma_, err);
    }
    ponderation_sols(const ponderation_sols&) = delete;
    ponderation_sols& operator=(const ponderation_sols&) = delete;
    bool ok() const { return active_; }
    double f_gamma() const { return f_gamma_; }

private:
    bool active_ = false;
    double f_phi_ = 1.0, f_c_ = 1.0, f_gamma_ = 1.0;
};

}  // namespace

void KOB2_SECT_MATH_CALCUL_ACTION_EFFORT_PATIN(int n, std::string_view ctype, double& h, double& v, double& m,
                                               int& ierr) {
    bool elu = false;
    if (!etat_limite(ctype, elu, ierr)) return;
    donnees_combinaison d;
    if (!lire_combinaison(elu, n, d, ierr)) return;
    const ponderation_sols ponderation(elu, ierr);
    if (elu && !ponderation.ok()) return;
    if (!lire_geometrie(d, ierr)) return;
    effort3 total;
    if (!actions_patin(ctype, n, d, ponderation.f_gamma(), total, ierr)) return;

    double x_d = 0, y_d = 0, x_c = 0, y_c = 0, x_e = 0, y_e = 0, x_f = 0, y_f = 0;
    int p = 0;
    if (!points_section(x_d, y_d, p, x_c, y_c, x_e, y_e, x_f, y_f, ierr)) return;
    h = total.h;
    v = total.v;
    m = moment_en(total.m, total.h, total.v, 0.0, 0.0, x_d, 0.5 * (y_d + y_e));
    KOB2_SECT_MATH_STOCKER_EFFORT_PATIN(n, ctype, h, v, m);
}

void KOB2_SECT_GEOM_CALCUL_ACTION_EFFORT_PATIN(int n, std::string_view ctype, double& h, double& v, double& m,
                                               int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_CALCUL_ACTION_EFFORT_PATIN(n, ctype, h, v, m, ierr);
}

void KOB2_SECT_MATH_CALCUL_ACTION_EFFORT_TALON(int n, std::string_view ctype, double& h, double& v, double& m,
                                               int& ierr) {
    bool elu = false;
    if (!etat_limite(ctype, elu, ierr)) return;
    h = v = m = 0.0;
    donnees_combinaison d;
    if (!lire_combinaison(elu, n, d, ierr)) return;
    if (!lire_geometrie(d, ierr)) return;
    const coeffs_comb& f = d.f;

    effort3 somme, a;
    int err = 0;
    auto ajouter = [&](double facteur) {
        if (err != 0) ierr = err;
        else somme += fois(facteur, a);
        return err == 0;
    };
    KOB2_SECT_MATH_CALCUL_ACTION_POIDS_C_D_E_F(a.h, a.v, a.m, err);
    if (!ajouter(f.gam_kob)) return;
    KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_E_F(d.kh, d.kv, f.gam_w_am, f.gam_w_av, a.h, a.v, a.m, err);
    if (!ajouter(1.0)) return;
    effort3 r, s;
    if (!reaction_et_cisaillement(false, n, d, r, s, ierr)) return;
    KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_AVAL_TALON(a.h, a.v, a.m, err);
    if (!ajouter(f.gam_w_av)) return;
    KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL_TALON(ctype, n, d.kh, d.kv, f.gam_sol_sec_av, f.gam_sol_dej_av,
                                                        f.gam_q_av, a.h, a.v, a.m, err);
    if (!ajouter(1.0)) return;

    effort3 patin, voile;
    KOB2_SECT_MATH_LECTURE_EFFORT_PATIN(n, ctype, patin.h, patin.v, patin.m, err);
    if (err == 0) KOB2_SECT_MATH_LECTURE_EFFORT_BASE_VOILE(n, ctype, voile.h, voile.v, voile.m, err);
    double x_d = 0, y_d = 0, x_c = 0, y_c = 0, x_e = 0, y_e = 0, x_f = 0, y_f = 0;
    int p = 0;
    if (err == 0) points_section(x_d, y_d, p, x_c, y_c, x_e, y_e, x_f, y_f, err);
    if (err != 0) {
        ierr = err;
        return;
    }
    effort3 bloc = fois(d.f1, somme);
    bloc += r;
    bloc += s;
    // The block is in equilibrium under its own actions and the forces of
    // the stem, the toe and the heel; each moment taken about G_h.
    const double x_h = x_c, y_h = 0.5 * (y_c + y_f);
    const double m_bloc = moment_en(bloc.m, bloc.h, bloc.v, 0.0, 0.0, x_h, y_h);
    const double m_voile =
        moment_en(voile.m, voile.h, voile.v, 0.5 * (x_c + x_d), 0.5 * (y_c + y_d), x_h, y_h);
    const double m_patin = moment_en(patin.m, patin.h, patin.v, x_d, 0.5 * (y_d + y_e), x_h, y_h);
    h = -(bloc.h + voile.h + patin.h);
    v = -(bloc.v + voile.v + patin.v);
    m = -(m_bloc + m_voile + m_patin);
    KOB2_SECT_MATH_STOCKER_EFFORT_TALON(n, ctype, h, v, m);
}

void KOB2_SECT_GEOM_CALCUL_ACTION_EFFORT_TALON(int n, std::string_view ctype, double& h, double& v, double& m,
                                               int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_CALCUL_ACTION_EFFORT_TALON(n, ctype, h, v, m, ierr);
}

namespace {
void toutes_combinaisons(void (*calcul)(int, std::string_view, double&, double&, double&, int&), int& ierr) {
    for (const auto& [ctype, nombre] : {std::pair<std::string_view, int>{"elu", g_mem.nb_comb_elu},
                                        std::pair<std::string_view, int>{"els", g_mem.nb_comb_els}}) {
        for (int n = 1; n <= std::min(nombre, NB_COMB_MAX); ++n) {
            double h = 0.0, v = 0.0, m = 0.0;
            calcul(n, ctype, h, v, m, ierr);
            if (ierr != 0) return;
        }
    }
}
}  // namespace

void KOB2_SECT_MATH_CALCUL_EFFORT_PATIN(int& ierr) {
    toutes_combinaisons(KOB2_SECT_MATH_CALCUL_ACTION_EFFORT_PATIN, ierr);
}
void KOB2_SECT_GEOM_CALCUL_EFFORT_PATIN(int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_CALCUL_EFFORT_PATIN(ierr);
}
void KOB2_SECT_MATH_CALCUL_EFFORT_TALON(int& ierr) {
    toutes_combinaisons(KOB2_SECT_MATH_CALCUL_ACTION_EFFORT_TALON, ierr);
}
void KOB2_SECT_GEOM_CALCUL_EFFORT_TALON(int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_CALCUL_EFFORT_TALON(ierr);
}

void KOB2_SECT_RESET_ETAT() {
    g_mem = memoire{};
    KOB2_SECT_GEOM_INITIAL_MEMOIRE_ENTREE_SORTIE_KOB();
    g_mem.regle = 0;
    g_mem.situation_sol = 0;
    g_origine = {};
    KOB2_SECT_MATH_INITIAL_HORIZONTALE();
    g_patin = {};
    g_base_voile = {};
    g_talon = {};
}

}  // namespace kob
