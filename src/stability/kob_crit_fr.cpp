#include "kob_crit_fr.h"

#include <cmath>

#include "kob_err_crit.h"
#include "kob_math.h"

namespace kob {
namespace {

using namespace stability;

constexpr double EPS = 1e-7;

double radians(double degrees) { return degrees * wall::PI / 180.0; }

// Records CODE in the criteria family and returns it through IERR.
void fail(int code, int& ierr) {
    ierr = code;
    KOB_ERR_CRIT_SIGNALER_ERREUR(code);
}

void qprim_adm(int kind, double gamma, double gamma_p, double d, double d_w, double de, double qu, double h,
               double v, double alpha, double b, double c, double gamma_qv, double gamma_qh, int code_x,
               double& qadm, int& ierr) {
    ierr = 0;
    const double delta = KOB_CRIT_FR_DELTA(h, v, alpha);
    double idelta = 0.0;
    KOB_CRIT_FR_CALCUL_IDELTA(kind, delta, de, b, c, idelta, ierr);
    if (ierr != 0) return;
    double q0 = 0.0;
    KOB_CRIT_FR_CALCUL_QPRIM0(gamma, gamma_p, d, d_w, q0, ierr);
    if (ierr != 0) return;
    const double i2 = idelta * idelta;
    const double x = gamma_qv * i2 + gamma_qh * (1.0 - i2);
    if (x < EPS) return fail(code_x, ierr);
    qadm = q0 + (qu - q0) * idelta / x;
}

void hadm(double h, double v, double alpha, double b_prime, double c, double phi, double gamma_g1,
          double gamma_g2, double l, int code_gamma, double& result, int& ierr) {
    ierr = 0;
    if (b_prime < -EPS) return fail(ERR_CRIT_LARGEUR_COMPRIMEE, ierr);
    if (c < -EPS) return fail(ERR_CRIT_COHESION, ierr);
    if (phi < -EPS) return fail(ERR_CRIT_PHI, ierr);
    if (gamma_g1 < EPS || gamma_g2 < EPS) return fail(code_gamma, ierr);
    const double a = radians(alpha);
    const double normal = v * std::cos(a) - h * std::sin(a);
    result = normal * std::tan(radians(phi)) / gamma_g1 + c * b_prime * l / gamma_g2;
}

void bprimadm(double rho, double b, int code_rho, double& badm, int& ierr) {
    ierr = 0;
    if (rho < EPS) return fail(code_rho, ierr);
    if (b < -EPS) return fail(ERR_CRIT_LARGEUR, ierr);
    badm = rho * b;
}

}  // namespace

void KOB_CRIT_FR_CALCUL_QPRIM0(double gamma, double gamma_p, double d, double d_w, double& q0, int& ierr) {
    ierr = 0;
    if (gamma <= -EPS || gamma_p < -EPS) return fail(ERR_CRIT_POIDS_VOLUMIQUE, ierr);
    if (d < -EPS) return fail(ERR_CRIT_DISTANCE_AVAL, ierr);
    if (d_w < -EPS)
        q0 = gamma * d;
    else if (d_w <= d)
        q0 = gamma * (d - d_w) + gamma_p * d_w;
    else
        q0 = gamma_p * d;  // water above the ground: the whole embedment submerged
}

double KOB_CRIT_FR_DELTA(double h, double v, double alpha) {
    const double a = radians(alpha);
    const double tangential = h * std::cos(a) + v * std::sin(a);
    const double normal = v * std::cos(a) - h * std::sin(a);
    if (std::abs(normal) <= EPS) return 90.0;
    return std::abs(std::atan(tangential / normal)) * 180.0 / wall::PI;
}

void KOB_CRIT_FR_CALCUL_IDELTA(int kind, double delta, double de, double b, double c, double& idelta, int& ierr) {
    ierr = 0;
    if (delta < -EPS) return fail(ERR_CRIT_DELTA, ierr);
    if (de < -EPS) return fail(ERR_CRIT_ENCASTREMENT, ierr);
    if (b < EPS) return fail(ERR_CRIT_LARGEUR, ierr);
    if (c < -EPS) return fail(ERR_CRIT_COHESION, ierr);
    const double cohesive = (1.0 - delta / 90.0) * (1.0 - delta / 90.0);
    if (kind != SOL_FROTTANT) {
        idelta = cohesive;
        return;
    }
    double e = 1.0 - delta / 45.0;
    if (e < EPS) e = 0.0;
    const double embedment = std::exp(-de / b);
    idelta = (1.0 - embedment) * cohesive + embedment * e * e;
}

void KOB_CRIT_FR_CALCUL_QPRIM_ADM_ELS(int kind, double gamma, double gamma_p, double d, double d_w, double de,
                                      double qu, double h, double v, double alpha, double b, double c,
                                      double gamma_qv, double gamma_qh, double& qadm, int& ierr) {
    qprim_adm(kind, gamma, gamma_p, d, d_w, de, qu, h, v, alpha, b, c, gamma_qv, gamma_qh, ERR_CRIT_GAMMA_Q_ELS,
              qadm, ierr);
}

void KOB_CRIT_FR_CALCUL_QPRIM_ADM_ELU(int kind, double gamma, double gamma_p, double d, double d_w, double de,
                                      double qu, double h, double v, double alpha, double b, double c,
                                      double gamma_qv, double gamma_qh, double& qadm, int& ierr) {
    qprim_adm(kind, gamma, gamma_p, d, d_w, de, qu, h, v, alpha, b, c, gamma_qv, gamma_qh, ERR_CRIT_GAMMA_Q_ELU,
              qadm, ierr);
}

void KOB_CRIT_FR_CALCUL_HADM_ELS(double h, double v, double alpha, double b_prime, double c, double phi,
                                 double gamma_g1, double gamma_g2, double l, double& result, int& ierr) {
    hadm(h, v, alpha, b_prime, c, phi, gamma_g1, gamma_g2, l, ERR_CRIT_COEFF_ELS, result, ierr);
}

void KOB_CRIT_FR_CALCUL_HADM_ELU(double h, double v, double alpha, double b_prime, double c, double phi,
                                 double gamma_g1, double gamma_g2, double l, double& result, int& ierr) {
    hadm(h, v, alpha, b_prime, c, phi, gamma_g1, gamma_g2, l, ERR_CRIT_COEFF_ELU, result, ierr);
}

void KOB_CRIT_FR_CALCUL_BPRIMADM_QPERM_ELS(double rho, double b, double& badm, int& ierr) {
    bprimadm(rho, b, ERR_CRIT_COEFF_ELS, badm, ierr);
}

void KOB_CRIT_FR_CALCUL_BPRIMADM_CARA_ELS(double rho, double b, double& badm, int& ierr) {
    bprimadm(rho, b, ERR_CRIT_COEFF_ELS, badm, ierr);
}

void KOB_CRIT_FR_CALCUL_BPRIMADM_ELU(double rho, double b, double& badm, int& ierr) {
    bprimadm(rho, b, ERR_CRIT_COEFF_ELU, badm, ierr);
}

}  // namespace kob
