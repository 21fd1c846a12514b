#include "kob_solfond.h"

#include "kob_math.h"
#include "kob_wall_interne.h"

namespace kob {
namespace {

using wall::EPS_GEOM;
using wall_detail::echec_kob1;

constexpr int ERR_COHESION = 2300501;
constexpr int ERR_PHI = 2300502;
constexpr int ERR_QU = 2300503;
constexpr int ERR_NATURE_NON_SAISIE = 2300504;
constexpr int ERR_GAMMA_RD = 2300505;
constexpr int ERR_POIDS = 2300506;
constexpr int ERR_TAU = 2300507;
constexpr int ERR_COHESION_NON_DRAINEE = 2300508;

struct COM_SOLFOND {
    double phi = 0.0;
    double c = 0.0;
    double cu = 0.0;
    double qu = 0.0;
    double gamma_rd = 1.0;
    double gamma = 20.0;
    double tau_cy_u = 0.0;
};

COM_SOLFOND foundation;

void read_into(const COM_SOLFOND& s, double& phi, double& c, double& cu, double& qu, double& gamma_rd,
               double& gamma, double& tau_cy_u) {
    phi = s.phi;
    c = s.c;
    cu = s.cu;
    qu = s.qu;
    gamma_rd = s.gamma_rd;
    gamma = s.gamma;
    tau_cy_u = s.tau_cy_u;
}

}  // namespace

void KOB_SOLFOND_MATH_INITIAL() { foundation = COM_SOLFOND{}; }

void KOB_SOLFOND_MATH_CREER_NATURE(double phi, double c, double cu, double qu, double gamma_rd, double gamma,
                                   double tau_cy_u, int& ierr) {
    ierr = 0;
    if (!(qu >= EPS_GEOM)) return echec_kob1(ERR_QU, ierr);
    if (!(phi >= EPS_GEOM && phi <= 90.0)) return echec_kob1(ERR_PHI, ierr);
    if (!(c >= -EPS_GEOM)) return echec_kob1(ERR_COHESION, ierr);
    if (!(cu >= -EPS_GEOM)) return echec_kob1(ERR_COHESION_NON_DRAINEE, ierr);
    if (!(gamma_rd >= 1.0 && gamma_rd <= 1.5)) return echec_kob1(ERR_GAMMA_RD, ierr);
    if (!(gamma >= -EPS_GEOM)) return echec_kob1(ERR_POIDS, ierr);
    if (!(tau_cy_u >= -EPS_GEOM)) return echec_kob1(ERR_TAU, ierr);
    foundation = {phi, c, cu, qu, gamma_rd, gamma, tau_cy_u};
}

void KOB_SOLFOND_MATH_LECTURE_NATURE(double& phi, double& c, double& cu, double& qu, double& gamma_rd,
                                     double& gamma, double& tau_cy_u, int& ierr) {
    if (foundation.qu < EPS_GEOM && foundation.phi < EPS_GEOM) {
        read_into(COM_SOLFOND{}, phi, c, cu, qu, gamma_rd, gamma, tau_cy_u);
        return echec_kob1(ERR_NATURE_NON_SAISIE, ierr);
    }
    read_into(foundation, phi, c, cu, qu, gamma_rd, gamma, tau_cy_u);
}

void KOB_SOLFOND_GEOM_INITIAL() { KOB_SOLFOND_MATH_INITIAL(); }

void KOB_SOLFOND_GEOM_CREER_NATURE(double phi, double c, double cu, double qu, double gamma_rd, double gamma,
                                   double tau_cy_u, int& ierr) {
    ierr = 0;
    KOB_SOLFOND_MATH_CREER_NATURE(phi, c, cu, qu, gamma_rd, gamma, tau_cy_u, ierr);
}

void KOB_SOLFOND_GEOM_LECTURE_NATURE(double& phi, double& c, double& cu, double& qu, double& gamma_rd,
                                     double& gamma, double& tau_cy_u, int& ierr) {
    ierr = 0;
    KOB_SOLFOND_MATH_LECTURE_NATURE(phi, c, cu, qu, gamma_rd, gamma, tau_cy_u, ierr);
}

void KOB_SOLFOND_RESET_ETAT() { foundation = COM_SOLFOND{}; }

}  // namespace kob
