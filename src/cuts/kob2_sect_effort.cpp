#include "kob2_sect_effort.h"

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

namespace kob {

namespace {
using namespace sect;
using namespace sect_etat;
}  // namespace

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

}  // namespace kob
