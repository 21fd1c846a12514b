#include "kob_solav.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "kob_kob.h"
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
    creer_nature_eau(downstream.eau, gamma_w, i_eau, i_situation, ierr);
}

void KOB_SOLAV_MATH_LECTURE_NATURE_EAU(double& gamma_w, int& i_eau, int& i_situation) {
    lire_nature_eau(downstream.eau, gamma_w, i_eau, i_situation);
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

namespace {

using wall::point;

// The block: ground point on the front, the top and the foot of the vertical
// downstream facing, then the outline back up to the ground point.
bool bloc_aval(std::vector<point>& poly, int& ierr) {
    double xp = 0.0, yp = 0.0;
    int iseg_p = 0, iseg_f = 0;
    double t_f = 0.0;
    KOB_SOLAV_MATH_LECTURE_PROFIL(xp, yp, iseg_p, ierr);
    if (ierr != 0) return false;
    KOB_SOLAV_MATH_LECTURE_POSITION_PAREMENT(iseg_f, t_f, ierr);
    if (ierr != 0) return false;
    double xs = 0.0, ys = 0.0, xe = 0.0, ye = 0.0;
    KOB_KOB_MATH_LECTURE_EXTREMITE_SEGMENT_KOB(iseg_f, xs, ys, xe, ye, ierr);
    if (ierr != 0) return false;
    const point pied = wall::point_at({xs, ys}, {xe, ye}, t_f);
    poly = {{xp, yp}, {pied.x, yp}, pied};
    for (int v = iseg_f - 1; v >= iseg_p && v >= 1; --v) {
        point p;
        KOB_KOB_MATH_LECTURE_SEGMENT_KOB(v, p.x, p.y, ierr);
        if (ierr != 0) return false;
        poly.push_back(p);
    }
    return true;
}

bool eau_aval() { return downstream.gamma_prime != wall::VALEUR_NON_SAISIE; }

void sortir(const wall_detail::bloc_sol& b, double& a1, double& xg1, double& yg1, double& a2, double& xg2,
            double& yg2) {
    a1 = b.a1;
    xg1 = b.xg1;
    yg1 = b.yg1;
    a2 = b.a2;
    xg2 = b.xg2;
    yg2 = b.yg2;
}

}  // namespace

void KOB_SOLAV_MATH_CALCUL_SECTION_CENTRE(double& a1, double& xg1, double& yg1, double& a2, double& xg2,
                                          double& yg2, int& ierr) {
    ierr = 0;
    std::vector<point> poly;
    if (!bloc_aval(poly, ierr)) return;
    sortir(wall_detail::decouper_bloc(poly, eau_aval(), downstream.y_w), a1, xg1, yg1, a2, xg2, yg2);
}

void KOB_SOLAV_MATH_CALCUL_SECTION_CENTRE_ENTRE_0_ET_ORIGINE_VOILE(double y_o, double& a1, double& xg1, double& yg1,
                                                                   double& a2, double& xg2, double& yg2,
                                                                   int& ierr) {
    ierr = 0;
    std::vector<point> poly;
    if (!bloc_aval(poly, ierr)) return;
    const auto below = wall::clip_half_plane(poly, y_o, wall::half_plane::below);
    sortir(wall_detail::decouper_bloc(below, eau_aval(), std::min(downstream.y_w, y_o)), a1, xg1, yg1, a2, xg2,
           yg2);
}

void KOB_SOLAV_MATH_CALCUL_SECTION_CENTRE_AU_DESSUS_ORIGINE_VOILE(double y_o, double& a1, double& xg1, double& yg1,
                                                                  double& a2, double& xg2, double& yg2,
                                                                  int& ierr) {
    ierr = 0;
    std::vector<point> poly;
    if (!bloc_aval(poly, ierr)) return;
    const auto whole = wall_detail::decouper_bloc(poly, eau_aval(), downstream.y_w);
    const auto below = wall_detail::decouper_bloc(wall::clip_half_plane(poly, y_o, wall::half_plane::below),
                                                  eau_aval(), std::min(downstream.y_w, y_o));
    const auto p1 = wall_detail::difference(wall_detail::partie(whole, 1), wall_detail::partie(below, 1));
    const auto p2 = wall_detail::difference(wall_detail::partie(whole, 2), wall_detail::partie(below, 2));
    sortir({p1.a, p1.xg, p1.yg, p2.a, p2.xg, p2.yg}, a1, xg1, yg1, a2, xg2, yg2);
}

void KOB_SOLAV_MATH_LECTURE_SECTION_CENTRE(double& a1, double& xg1, double& yg1, double& a2, double& xg2,
                                           double& yg2) {
    sortir(downstream.bloc, a1, xg1, yg1, a2, xg2, yg2);
}
void KOB_SOLAV_MATH_STOCKER_SECTION_CENTRE(double a1, double xg1, double yg1, double a2, double xg2, double yg2) {
    downstream.bloc = {a1, xg1, yg1, a2, xg2, yg2};
}
void KOB_SOLAV_MATH_LECTURE_SECTION_CENTRE_ENTRE_0_ET_ORIGINE_VOILE(double& a1, double& xg1, double& yg1, double& a2,
                                                                    double& xg2, double& yg2) {
    sortir(downstream.bloc_entre_0_et_origine_voile, a1, xg1, yg1, a2, xg2, yg2);
}
void KOB_SOLAV_MATH_STOCKER_SECTION_CENTRE_ENTRE_0_ET_ORIGINE_VOILE(double a1, double xg1, double yg1, double a2,
                                                                    double xg2, double yg2) {
    downstream.bloc_entre_0_et_origine_voile = {a1, xg1, yg1, a2, xg2, yg2};
}
void KOB_SOLAV_MATH_LECTURE_SECTION_CENTRE_AU_DESSUS_ORIGINE_VOILE(double& a1, double& xg1, double& yg1, double& a2,
                                                                   double& xg2, double& yg2) {
    sortir(downstream.bloc_au_dessus_origine_voile, a1, xg1, yg1, a2, xg2, yg2);
}
void KOB_SOLAV_MATH_STOCKER_SECTION_CENTRE_AU_DESSUS_ORIGINE_VOILE(double a1, double xg1, double yg1, double a2,
                                                                   double xg2, double yg2) {
    downstream.bloc_au_dessus_origine_voile = {a1, xg1, yg1, a2, xg2, yg2};
}

}  // namespace kob
