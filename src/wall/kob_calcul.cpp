#include "kob_calcul.h"

#include "kob_math.h"
#include "kob_solam.h"
#include "kob_solav.h"
#include "kob_solfond.h"
#include "kob_wall_interne.h"

namespace kob {
namespace {

using wall::EPS_GEOM;
using wall_detail::echec_kob1;

constexpr int ERR_KV = 2300703;
constexpr int ERR_POND_ELU = 2300704;
constexpr int ERR_AG = 2300705;
constexpr int ERR_S = 2300706;

constexpr double S_MIN = 1.0;
constexpr double S_MAX = 1.8;

// Settings of the calculation; nobody else reads or writes them.
struct COM_CAL1 {
    double GLB_CAL1_KH = 0.0;
    double GLB_CAL1_KV = 0.0;
    double GLB_CAL1_AG = 0.0;
    double GLB_CAL1_S = 1.0;
    double GLB_CAL1_NMAX = 0.0;
    int GLB_CAL1_ANNEXE_F = 0;
    double GLB_CAL1_POND_PHI_ELU = 1.0;
    double GLB_CAL1_POND_COHE_ELU = 1.0;
    double GLB_CAL1_POND_GAM_ELU = 1.0;
};

COM_CAL1 settings;

bool factors_ok(double f_phi, double f_c, double f_gamma, int& ierr) {
    for (const double f : {f_phi, f_c, f_gamma})
        if (!(f >= EPS_GEOM)) {
            echec_kob1(ERR_POND_ELU, ierr);
            return false;
        }
    return true;
}

double factor_or_one(double f) { return f < EPS_GEOM ? 1.0 : f; }

}  // namespace

void KOB_CALCUL_MATH_INITIAL() { settings = COM_CAL1{}; }

void KOB_CALCUL_MATH_CREER_EFFET_SISMIQUE(double kh, double kv, double ag, double s, double nmax, int annexe_f,
                                          int& ierr) {
    if (!(1.0 + kv >= EPS_GEOM)) return echec_kob1(ERR_KV, ierr);
    if (!(ag >= -EPS_GEOM)) return echec_kob1(ERR_AG, ierr);
    if (!(s >= S_MIN)) return echec_kob1(ERR_S, ierr);
    if (!(s <= S_MAX)) return echec_kob1(ERR_S, ierr);
    if (ierr > 0) return;
    settings.GLB_CAL1_KH = kh;
    settings.GLB_CAL1_KV = kv;
    settings.GLB_CAL1_AG = ag;
    settings.GLB_CAL1_S = s;
    settings.GLB_CAL1_NMAX = nmax;
    settings.GLB_CAL1_ANNEXE_F = annexe_f;
}

void KOB_CALCUL_MATH_LECTURE_EFFET_SISMIQUE(double& kh, double& kv, double& ag, double& s, double& nmax,
                                            int& annexe_f) {
    kh = settings.GLB_CAL1_KH;
    kv = settings.GLB_CAL1_KV;
    ag = settings.GLB_CAL1_AG;
    s = settings.GLB_CAL1_S;
    nmax = settings.GLB_CAL1_NMAX;
    annexe_f = settings.GLB_CAL1_ANNEXE_F;
}

void KOB_CALCUL_MATH_CREER_ELU_POND_PHI_COHE_GAM(double f_phi, double f_c, double f_gamma, int& ierr) {
    ierr = 0;
    if (!factors_ok(f_phi, f_c, f_gamma, ierr)) return;
    settings.GLB_CAL1_POND_PHI_ELU = f_phi;
    settings.GLB_CAL1_POND_COHE_ELU = f_c;
    settings.GLB_CAL1_POND_GAM_ELU = f_gamma;
}

void KOB_CALCUL_MATH_LECTURE_ELU_POND_PHI_COHE_GAM(double& f_phi, double& f_c, double& f_gamma) {
    f_phi = factor_or_one(settings.GLB_CAL1_POND_PHI_ELU);
    f_c = factor_or_one(settings.GLB_CAL1_POND_COHE_ELU);
    f_gamma = factor_or_one(settings.GLB_CAL1_POND_GAM_ELU);
}

void KOB_CALCUL_MATH_POND_ELU_PHI_COHE_GAM(double f_phi, double f_c, double f_gamma, int& ierr) {
    ierr = 0;
    if (!factors_ok(f_phi, f_c, f_gamma, ierr)) return;

    // Upstream soil.
    double phi = 0.0, c = 0.0, gamma = 0.0, gamma_d = 0.0, k = 0.0;
    KOB_SOLAM_MATH_LECTURE_NATURE(phi, c, gamma, gamma_d, k, ierr);
    if (ierr != 0) return;
    if (gamma > EPS_GEOM) {
        KOB_SOLAM_MATH_CREER_NATURE(phi * f_phi, c * f_c, gamma * f_gamma, gamma_d * f_gamma, k, ierr);
        if (ierr != 0) return;
    }
    double y_w = 0.0, gamma_prime = 0.0;
    int flag = 0;
    KOB_SOLAM_MATH_LECTURE_ZONE_HYDRO(y_w, gamma_prime, flag);
    if (gamma_prime > EPS_GEOM) {
        KOB_SOLAM_MATH_CREER_ZONE_HYDRO(y_w, gamma_prime * f_gamma, flag, ierr);
        if (ierr != 0) return;
    }

    // Downstream soil.
    double r3 = 0.0, y_inf = 0.0;
    KOB_SOLAV_MATH_LECTURE_NATURE(gamma, gamma_d, r3, y_inf, k, ierr);
    if (ierr != 0) return;
    if (gamma > EPS_GEOM) {
        KOB_SOLAV_MATH_CREER_NATURE(gamma * f_gamma, gamma_d, r3, y_inf, k, ierr);
        if (ierr != 0) return;
    }
    KOB_SOLAV_MATH_LECTURE_ZONE_HYDRO(y_w, gamma_prime);
    if (gamma_prime > EPS_GEOM) {
        KOB_SOLAV_MATH_CREER_ZONE_HYDRO(y_w, gamma_prime * f_gamma, ierr);
        if (ierr != 0) return;
    }

    // Foundation soil.
    double cu = 0.0, qu = 0.0, gamma_rd = 0.0, tau_cy_u = 0.0;
    KOB_SOLFOND_MATH_LECTURE_NATURE(phi, c, cu, qu, gamma_rd, gamma, tau_cy_u, ierr);
    if (ierr != 0) return;
    if (gamma > EPS_GEOM)
        KOB_SOLFOND_MATH_CREER_NATURE(phi * f_phi, c * f_c, cu * f_c, qu, gamma_rd, gamma, tau_cy_u * f_c, ierr);
}

void KOB_CALCUL_GEOM_INITIAL() { KOB_CALCUL_MATH_INITIAL(); }

void KOB_CALCUL_GEOM_CREER_EFFET_SISMIQUE(double kh, double kv, double ag, double s, double nmax, int annexe_f,
                                          int& ierr) {
    ierr = 0;
    KOB_CALCUL_MATH_CREER_EFFET_SISMIQUE(kh, kv, ag, s, nmax, annexe_f, ierr);
}

void KOB_CALCUL_GEOM_LECTURE_EFFET_SISMIQUE(double& kh, double& kv, double& ag, double& s, double& nmax,
                                            int& annexe_f) {
    KOB_CALCUL_MATH_LECTURE_EFFET_SISMIQUE(kh, kv, ag, s, nmax, annexe_f);
}

void KOB_CALCUL_GEOM_CREER_ELU_POND_PHI_COHE_GAM(double f_phi, double f_c, double f_gamma, int& ierr) {
    ierr = 0;
    KOB_CALCUL_MATH_CREER_ELU_POND_PHI_COHE_GAM(f_phi, f_c, f_gamma, ierr);
}

void KOB_CALCUL_GEOM_LECTURE_ELU_POND_PHI_COHE_GAM(double& f_phi, double& f_c, double& f_gamma) {
    KOB_CALCUL_MATH_LECTURE_ELU_POND_PHI_COHE_GAM(f_phi, f_c, f_gamma);
}

void KOB_CALCUL_RESET_ETAT() { settings = COM_CAL1{}; }

}  // namespace kob
