#include "kob_solav.h"

#include <optional>

#include "kob_math.h"
#include "kob_solam.h"
#include "kob_wall_interne.h"

namespace kob {
namespace {

using wall::EPS_GEOM;
using wall_detail::echec_kob1;

constexpr int ERR_NAPPE = 2300401;
constexpr int ERR_POIDS = 2300402;
constexpr int ERR_Y_INF = 2300403;
constexpr int ERR_COEFF_POUSSEE = 2300404;
constexpr int ERR_NATURE_NON_SAISIE = 2300405;
constexpr int ERR_PROFIL_NON_SAISI = 2300406;
constexpr int ERR_PROFIL = 2300407;
constexpr int ERR_GAMMA_W = 2300214;
constexpr int ERR_I_EAU = 2300215;
constexpr int ERR_I_SITUATION = 2300217;

wall_detail::COM_SOLAV downstream;

// Where the level Y meets the wall front: the crossing of smallest x.
std::optional<wall::horizontal_crossing> front_crossing(double y) {
    const auto crossings = wall::horizontal_crossings(wall_detail::com_kob().outline(), y);
    return wall::leftmost_crossing(crossings);
}

bool nature_given() { return downstream.gamma != wall::VALEUR_NON_SAISIE; }

}  // namespace

namespace wall_detail {
const COM_SOLAV& com_solav() { return downstream; }
}  // namespace wall_detail

void KOB_SOLAV_MATH_INITIAL() { downstream = wall_detail::COM_SOLAV{}; }

void KOB_SOLAV_MATH_CREER_PROFIL(double y, int& ierr) {
    ierr = 0;
    if (!(y >= -EPS_GEOM)) return echec_kob1(ERR_PROFIL, ierr);
    const auto chosen = front_crossing(y);
    if (!chosen) return echec_kob1(ERR_PROFIL, ierr);
    downstream.x_p = chosen->x;
    downstream.y_p = y;
    downstream.iseg_profil = chosen->segment;
}

void KOB_SOLAV_MATH_LECTURE_PROFIL(double& x, double& y, int& iseg, int& ierr) {
    ierr = 0;
    if (downstream.iseg_profil == 0) {
        x = y = 0.0;
        iseg = 0;
        return echec_kob1(ERR_PROFIL_NON_SAISI, ierr);
    }
    x = downstream.x_p;
    y = downstream.y_p;
    iseg = downstream.iseg_profil;
}

void KOB_SOLAV_MATH_CREER_NATURE(double gamma, double gamma_d, double r3, double y_inf, double k, int& ierr) {
    ierr = 0;
    if (!(k >= -EPS_GEOM)) return echec_kob1(ERR_COEFF_POUSSEE, ierr);
    if (!(gamma >= -EPS_GEOM)) return echec_kob1(ERR_POIDS, ierr);
    if (!(gamma_d >= -EPS_GEOM)) return echec_kob1(ERR_POIDS, ierr);
    double x_p = 0.0, y_p = 0.0;
    int iseg_p = 0;
    KOB_SOLAV_MATH_LECTURE_PROFIL(x_p, y_p, iseg_p, ierr);
    if (ierr != 0) return;
    if (!(y_inf - y_p <= EPS_GEOM)) return echec_kob1(ERR_Y_INF, ierr);
    const auto foot = front_crossing(y_inf);
    if (!foot) return echec_kob1(ERR_Y_INF, ierr);
    downstream.gamma = gamma;
    downstream.gamma_d = gamma_d;
    downstream.r3 = r3;
    downstream.y_inf = y_inf;
    downstream.k = k;
    downstream.iseg_pied = foot->segment;
    downstream.t_pied = foot->t;
}

void KOB_SOLAV_MATH_LECTURE_NATURE(double& gamma, double& gamma_d, double& r3, double& y_inf, double& k, int& ierr) {
    if (!nature_given()) {
        gamma = gamma_d = r3 = y_inf = k = 0.0;
        return echec_kob1(ERR_NATURE_NON_SAISIE, ierr);
    }
    gamma = downstream.gamma;
    gamma_d = downstream.gamma_d;
    r3 = downstream.r3;
    y_inf = downstream.y_inf;
    k = downstream.k;
}

void KOB_SOLAV_MATH_LECTURE_POSITION_PAREMENT(int& iseg, double& t, int& ierr) {
    if (downstream.iseg_pied == 0) {
        iseg = 0;
        t = 0.0;
        return echec_kob1(ERR_NATURE_NON_SAISIE, ierr);
    }
    iseg = downstream.iseg_pied;
    t = downstream.t_pied;
}

void KOB_SOLAV_MATH_CREER_ZONE_HYDRO(double y_w, double gamma_prime, int& ierr) {
    ierr = 0;
    double x_p = 0.0, y_p = 0.0;
    int iseg_p = 0;
    KOB_SOLAV_MATH_LECTURE_PROFIL(x_p, y_p, iseg_p, ierr);
    if (ierr != 0) return;
    if (!(y_w - y_p <= EPS_GEOM)) return echec_kob1(ERR_NAPPE, ierr);
    if (!(gamma_prime >= -EPS_GEOM)) return echec_kob1(ERR_POIDS, ierr);
    downstream.y_w = y_w;
    downstream.gamma_prime = gamma_prime;
}

void KOB_SOLAV_MATH_LECTURE_ZONE_HYDRO(double& y_w, double& gamma_prime) {
    y_w = downstream.y_w;
    gamma_prime = downstream.gamma_prime;
}

void KOB_SOLAV_MATH_CREER_NATURE_EAU(double gamma_w, int i_eau, int i_situation, int& ierr) {
    ierr = 0;
    if (i_eau != 0 && i_eau != 1) return echec_kob1(ERR_I_EAU, ierr);
    if (i_situation != 0 && i_situation != 1) return echec_kob1(ERR_I_SITUATION, ierr);
    if (!(gamma_w >= -EPS_GEOM)) return echec_kob1(ERR_GAMMA_W, ierr);
    downstream.eau = {gamma_w, i_eau, i_situation};
}

void KOB_SOLAV_MATH_LECTURE_NATURE_EAU(double& gamma_w, int& i_eau, int& i_situation) {
    gamma_w = downstream.eau.gamma_w;
    i_eau = downstream.eau.i_eau;
    i_situation = downstream.eau.i_situation;
}

void KOB_SOLAV_GEOM_INITIAL() { KOB_SOLAV_MATH_INITIAL(); }

void KOB_SOLAV_GEOM_CREER_PROFIL(double y, int& ierr) {
    ierr = 0;
    KOB_SOLAV_MATH_CREER_PROFIL(y, ierr);
}

void KOB_SOLAV_GEOM_LECTURE_PROFIL(double& x, double& y, int& iseg, int& ierr) {
    ierr = 0;
    KOB_SOLAV_MATH_LECTURE_PROFIL(x, y, iseg, ierr);
}

void KOB_SOLAV_GEOM_CREER_NATURE(double gamma, double gamma_d, double r3, double y_inf, double k, int& ierr) {
    ierr = 0;
    KOB_SOLAV_MATH_CREER_NATURE(gamma, gamma_d, r3, y_inf, k, ierr);
}

void KOB_SOLAV_GEOM_LECTURE_NATURE(double& gamma, double& gamma_d, double& r3, double& y_inf, double& k, int& ierr) {
    ierr = 0;
    KOB_SOLAV_MATH_LECTURE_NATURE(gamma, gamma_d, r3, y_inf, k, ierr);
}

void KOB_SOLAV_GEOM_CREER_ZONE_HYDRO(double y_w, double gamma_prime, int& ierr) {
    ierr = 0;
    KOB_SOLAV_MATH_CREER_ZONE_HYDRO(y_w, gamma_prime, ierr);
}

void KOB_SOLAV_GEOM_LECTURE_ZONE_HYDRO(double& y_w, double& gamma_prime) {
    KOB_SOLAV_MATH_LECTURE_ZONE_HYDRO(y_w, gamma_prime);
}

void KOB_SOLAV_GEOM_CREER_NATURE_EAU(double gamma_w, int i_eau, int i_situation, int& ierr) {
    ierr = 0;
    KOB_SOLAV_MATH_CREER_NATURE_EAU(gamma_w, i_eau, i_situation, ierr);
}

void KOB_SOLAV_GEOM_LECTURE_NATURE_EAU(double& gamma_w, int& i_eau, int& i_situation) {
    KOB_SOLAV_MATH_LECTURE_NATURE_EAU(gamma_w, i_eau, i_situation);
}

void KOB_SOLAV_RESET_ETAT() { downstream = wall_detail::COM_SOLAV{}; }

}  // namespace kob
