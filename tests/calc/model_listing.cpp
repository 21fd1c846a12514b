#include <array>
#include <span>

#include "calc_fixture.h"
#include "kob2_sem.h"
#include "kob2_stabi.h"
#include "kob2_err.h"
#include "kob_calcul.h"
#include "kob_chgmt.h"
#include "kob_kob.h"
#include "kob_parem.h"
#include "kob_solam.h"
#include "kob_solam_seg.h"
#include "kob_solav.h"
#include "kob_solfond.h"

namespace kob::test_support {
namespace {

void wall_body(model_listing& out) {
    int n = 0, ierr = 0;
    KOB_KOB_GEOM_LECTURE_NOMBRE_SEGMENT_KOB(n);
    out << "KOB segments" << n << "\n";
    for (int i = 1; i <= n; ++i) {
        double x = 0, y = 0, delta = 0;
        int points = 0;
        KOB_KOB_GEOM_LECTURE_SEGMENT_KOB(i, x, y, ierr);
        out << "  " << i << x << y;
        KOB_KOB_GEOM_LECTURE_NATURE_SEGMENT_KOB(i, delta, points, ierr);
        if (ierr == 0) out << " nature" << delta << points;
        out << "\n";
    }
    std::array<int, wall::NB_SEG_KOB_MAX> flags{};
    KOB_KOB_GEOM_LECTURE_LIGNE_SEMELLE_KOB(n, flags, ierr);
    out << "  ligne semelle" << n << ierr << "\n";
    double gamma = 0, b = 0;
    ierr = 0;
    KOB_KOB_GEOM_LECTURE_POIDS_KOB(gamma, ierr);
    KOB_KOB_GEOM_LECTURE_LARGEUR_KOB(b);
    out << "  poids largeur" << gamma << b << "\n";
    double xd = 0, yd = 0, xc = 0, yc = 0;
    int p = 0, q = 0;
    KOB2_SECT_GEOM_LECTURE_ORIGINE_VOILE(xd, yd, p, xc, yc, q, ierr);
    out << "  origine voile" << p << xd << yd << q << xc << yc << ierr << "\n";
    std::array<double, wall::NB_SEGS_SEM_MAX> xs{}, ys{};
    KOB2_SEM_GEOM_LECTURE_NBSEGS(n, ierr);
    out << "SEMELLE" << n << ierr;
    KOB2_SEM_GEOM_LECTURE_COORD(xs, ys, ierr);
    for (std::size_t i = 0; i < xs.size(); ++i) out << xs[i] << ys[i];
    out << ierr << "\n";
}

void soils(model_listing& out) {
    double x = 0, y = 0;
    int iseg = 0, ierr = 0, n = 0;
    KOB_SOLAM_GEOM_LECTURE_ORIGINE_PROFIL(x, y, iseg, ierr);
    KOB_SOLAM_SEG_GEOM_LECTURE_NOMBRE_SEGMENT_REMBLAI(n);
    out << "SOLAM origine" << x << y << iseg << ierr << " segments" << n << "\n  ";
    for (int k = 1; k <= n; ++k) {
        KOB_SOLAM_GEOM_LECTURE_CARTESIEN_SEGMENT_REMBLAI(k, x, y, ierr);
        out << x << y;
    }
    double phi = 0, c = 0, g = 0, gd = 0, k = 0, yw = 0, gp = 0, gw = 0;
    int flag = 0, i_eau = 0, i_situation = 0;
    ierr = 0;
    KOB_SOLAM_GEOM_LECTURE_NATURE(phi, c, g, gd, k, ierr);
    out << "\n  nature" << phi << c << g << gd << k << ierr << "\n";
    KOB_SOLAM_GEOM_LECTURE_ZONE_HYDRO(yw, gp, flag);
    KOB_SOLAM_GEOM_LECTURE_NATURE_EAU(gw, i_eau, i_situation);
    out << "  eau" << yw << gp << flag << gw << i_eau << i_situation << "\n";

    KOB_SOLAV_GEOM_LECTURE_PROFIL(x, y, iseg, ierr);
    out << "SOLAV profil" << x << y << iseg << ierr << "\n";
    double r3 = 0, y_inf = 0;
    ierr = 0;
    KOB_SOLAV_GEOM_LECTURE_NATURE(g, gd, r3, y_inf, k, ierr);
    out << "  nature" << g << gd << r3 << y_inf << k << ierr << "\n";
    KOB_SOLAV_GEOM_LECTURE_ZONE_HYDRO(yw, gp);
    KOB_SOLAV_GEOM_LECTURE_NATURE_EAU(gw, i_eau, i_situation);
    out << "  eau" << yw << gp << gw << i_eau << i_situation << "\n";

    double cu = 0, qu = 0, grd = 0, tau = 0;
    ierr = 0;
    KOB_SOLFOND_GEOM_LECTURE_NATURE(phi, c, cu, qu, grd, g, tau, ierr);
    out << "SOLFOND" << phi << c << cu << qu << grd << g << tau << ierr << "\n";
}

void factors(model_listing& out, bool elu, int n) {
    for (int c = 1; c <= n; ++c) {
        double gs3 = 0;
        coeffs_comb f;
        int m = 0, ierr = 0;
        std::array<double, wall::NB_CHGMT_MAX> t{};
        if (elu) {
            KOB_CALCUL_GEOM_LECTURE_ELU_COEFF_COMB(c, gs3, f, m, t, ierr);
        } else {
            KOB_CALCUL_GEOM_LECTURE_ELS_COEFF_COMB(c, gs3, f, m, t, ierr);
        }
        out << "  " << c << gs3 << f.pouss << f.gam_kob << f.gam_sol_sec_am << f.gam_sol_dej_am << f.gam_sol_sec_av
            << f.gam_sol_dej_av << f.gam_w_am << f.gam_w_av << f.gam_q_av << " |";
        for (int k = 0; k < m; ++k) out << t[static_cast<std::size_t>(k)];
        out << ierr << "\n";
    }
}

void loads(model_listing& out) {
    int n_els = 0, n_elu = 0, n = 0, ierr = 0;
    KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_COMBINAISON_ELS(n_els);
    KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_COMBINAISON_ELU(n_elu);
    KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_CHARGEMENT(n);
    out << "CHGMT combinaisons" << n_els << n_elu << " chargements" << n << "\n";
    for (int k = 1; k <= n; ++k) {
        int count = 0, indice = 0;
        KOB_CHGMT_GEOM_LECTURE_NOMBRE_CHARGE(k, count, ierr);
        KOB_CHGMT_GEOM_LECTURE_INDICE_CHARGEMENT(k, indice, ierr);
        out << "  " << k << " indice" << indice << "\n";
        for (int j = 1; j <= count; ++j) {
            int type = 0;
            double x1 = 0, p1 = 0, x2 = 0, p2 = 0, alpha = 0;
            KOB_CHGMT_GEOM_LECTURE_CHARGE(k, j, type, x1, p1, x2, p2, alpha, ierr);
            out << "    charge" << type << x1 << p1 << x2 << p2 << alpha << "\n";
        }
        double h = 0, v = 0, m = 0, t = 0, l = 0, alpha = 0;
        int seg = 0;
        KOB_CHGMT_GEOM_LECTURE_CHARGE_KOBALLE(k, h, v, m, seg, t, l, alpha, ierr);
        if (seg != 0) out << "    tete" << h << v << m << seg << t << l << alpha << "\n";
    }
    double q = 0;
    KOB_CHGMT_GEOM_LECTURE_CHARGE_AVAL(q);
    out << "  aval" << q << "\n";
    out << "CALCUL ELU\n";
    factors(out, true, n_elu);
    out << "CALCUL ELS\n";
    factors(out, false, n_els);
    double kh = 0, kv = 0, ag = 0, s = 0, n_max = 0, fp = 0, fc = 0, fg = 0;
    int annexe_f = 0;
    KOB_CALCUL_GEOM_LECTURE_EFFET_SISMIQUE(kh, kv, ag, s, n_max, annexe_f);
    KOB_CALCUL_GEOM_LECTURE_ELU_POND_PHI_COHE_GAM(fp, fc, fg);
    out << "  seisme" << kh << kv << ag << s << n_max << annexe_f << " ponderation" << fp << fc << fg << "\n";
}

void stability(model_listing& out) {
    parametres_stabilite p;
    int ierr = 0;
    KOB2_STABI_GEOM_LECTURE_PARAMETRE(p, ierr);
    out << "STABI parametres" << p.TYPE_SOL_FONDATION << p.GAMMA << p.GAMMA_P << p.GAMMA_D << p.TYPE_FONDATION
        << p.CONTRAINTE_RUPTURE << p.COHESION << p.COHESION_NON_DRAINEE << p.TAU_CYCLIQUE_NON_DRAINEE << p.PHI
        << p.DISTANCE_SURFACE_AVAL << p.COTE_EAU_AVAL << p.X_SEMELLE << p.Y_SEMELLE << p.HAUTEUR_ENCASTREMENT
        << p.LARGEUR_PLOT << p.ANGLE_SEMELLE << p.ANGLE_GLISSEMENT << ierr << "\n";
    int regle = 0, situation = 0;
    coeff_fr fr;
    KOB2_STABI_GEOM_LECTURE_COEFF_FR(regle, fr, ierr);
    out << "  fr" << regle << fr.RATIO_QREF << fr.GAMMA_QV_ELS << fr.GAMMA_QH_ELS << fr.GAMMA_QV_ELU
        << fr.GAMMA_QH_ELU << fr.GAMMA_G1_ELS << fr.GAMMA_G2_ELS << fr.GAMMA_G1_ELU << fr.GAMMA_G2_ELU
        << fr.RHO_QPERM_ELS << fr.RHO_CARA_ELS << fr.RHO_ELU << ierr << "\n";
    coeff_ec ec;
    KOB2_STABI_GEOM_LECTURE_COEFF_EC(regle, situation, ec, ierr);
    out << "  ec" << regle << situation << ec.GAMMA_RVD_ELS << ec.GAMMA_RVK_ELS << ec.GAMMA_RVD_ELU_FOND
        << ec.GAMMA_RVK_ELU_FOND << ec.GAMMA_RVD_ELU_ACCI << ec.GAMMA_EXC_ELS << ec.GAMMA_EXC_ELU
        << ec.GAMMA_RH_ELU_FOND << ec.GAMMA_RD_ELU_FOND << ec.GAMMA_RH_ELU_ACCI << ierr << "\n";
    for (const bool elu : {false, true}) {
        int n = 0;
        types_comb types{};
        if (elu) {
            KOB2_STABI_GEOM_LECTURE_TYPE_COMBI_ELU(n, types, ierr);
        } else {
            KOB2_STABI_GEOM_LECTURE_TYPE_COMBI_ELS(n, types, ierr);
        }
        out << (elu ? "  types elu" : "  types els") << n << " |";
        for (int c = 0; c < n && c < wall::NB_COMB_MAX; ++c) out << types[static_cast<std::size_t>(c)];
        out << ierr << "\n";
    }
}

void facing(model_listing& out, double theta, double delta) {
    int n = 0, s = 0, ierr = 0;
    double t = 0;
    KOB_PAREM_GEOM_LECTURE_NOMBRE_SEGMENT(n);
    KOB_PAREM_GEOM_LECTURE_ORIGINE(s, t);
    out << "PAREM segments" << n << " origine" << s << t << "\n";
    for (int i = 1; i <= n; ++i) {
        double x = 0, y = 0, d = 0;
        int points = 0;
        KOB_PAREM_GEOM_LECTURE_CARTESIEN_SEGMENT(i, x, y, ierr);
        KOB_PAREM_GEOM_LECTURE_NATURE_SEGMENT(i, d, points, ierr);
        out << "  " << i << x << y << d << points << ierr << "\n";
    }
    int iseg = 0;
    KOB_PAREM_GEOM_LECTURE_EXTREMITE(iseg, t, ierr);
    out << "  extremite" << iseg << t << ierr << "\n";
    out << "THETA DELTA" << theta << delta << "\n";
}

}  // namespace

std::string read_back_model(double theta, double delta) {
    model_listing out;
    wall_body(out);
    soils(out);
    loads(out);
    stability(out);
    facing(out, theta, delta);
    KOB2_ERR_RAZ_ERREUR();
    return out.text();
}

}  // namespace kob::test_support
