#include "kob_solam.h"

#include <array>
#include <cmath>

#include "kob_kob.h"
#include "kob_math.h"
#include "kob_parem_seg.h"
#include "kob_solam_seg.h"
#include "kob_wall_interne.h"

namespace kob {
namespace {

using wall::EPS_GEOM;
using wall::NB_SEGR_MAX;
using wall::point;
using wall_detail::echec_kob1;

constexpr int ERR_PAS_DE_PROFIL_KOB = 2300112;
constexpr int ERR_NUM_SEGR = 2300201;
constexpr int ERR_NB_SEGR = 2300202;
constexpr int ERR_ABSCISSE_SEGR = 2300203;
constexpr int ERR_SECANT_KOB = 2300204;
constexpr int ERR_LONGUEUR_SEGR = 2300205;
constexpr int ERR_INCLINAISON_SEGR = 2300206;
constexpr int ERR_NAPPE = 2300207;
constexpr int ERR_POIDS = 2300208;
constexpr int ERR_PHI = 2300209;
constexpr int ERR_COHESION = 2300210;
constexpr int ERR_NATURE_NON_SAISIE = 2300211;
constexpr int ERR_ORIGINE_NON_SAISIE = 2300212;
constexpr int ERR_ORIGINE = 2300213;
constexpr int ERR_PERMEABILITE = 2300216;

wall_detail::COM_SOLAM upstream;

double distance(point a, point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The segment O -> P, O lying on the outline segment A -> B, meets it at
// another point than O. Two straight segments sharing a point meet again
// only when collinear, and then one end lies on the other segment.
bool meets_beyond_origin(point o, point p, point a, point b) {
    return wall::distance_point_segment(p, a, b) <= EPS_GEOM ||
           (distance(a, o) > EPS_GEOM && wall::distance_point_segment(a, o, p) <= EPS_GEOM) ||
           (distance(b, o) > EPS_GEOM && wall::distance_point_segment(b, o, p) <= EPS_GEOM);
}

// The backfill segment from the last end point to P meets the outline; the
// first segment may touch it at the origin only.
bool meets_outline(point p) {
    const auto& w = wall_detail::com_kob();
    const point start = upstream.end_point(upstream.n);
    for (int k = 1; k <= w.nseg; ++k) {
        const point a = w.vertex(k - 1), b = w.vertex(k);
        if (!wall::segments_touch(start, p, a, b)) continue;
        if (upstream.n == 0 && wall::distance_point_segment(start, a, b) <= EPS_GEOM) {
            if (meets_beyond_origin(start, p, a, b)) return true;
        } else {
            return true;
        }
    }
    return false;
}

// Checks of a new internal segment to P common to both creators, from the
// abscissa on; appends it with length L and inclination BETA.
void append_segment(point p, double l, double beta, int& ierr) {
    const point last = upstream.end_point(upstream.n);
    if (!(p.x - last.x > EPS_GEOM)) return echec_kob1(ERR_ABSCISSE_SEGR, ierr);
    if (upstream.gamma_prime != wall::VALEUR_NON_SAISIE && p.y <= upstream.y_w)
        return echec_kob1(ERR_NAPPE, ierr);
    if (wall_detail::com_kob().nseg == 0) {
        ierr = ERR_PAS_DE_PROFIL_KOB;
        return;
    }
    if (meets_outline(p)) return echec_kob1(ERR_SECANT_KOB, ierr);

    const auto j = static_cast<std::size_t>(upstream.n);
    upstream.GLB_AM2_TAB_X_SEGR[j] = p.x;
    upstream.GLB_AM2_TAB_Y_SEGR[j] = p.y;
    upstream.GLB_AM2_TAB_L_SEGR[j] = l;
    upstream.GLB_AM2_TAB_BETA_SEGR[j] = beta;
    ++upstream.n;
}

// A user segment for the internal segment just created.
void add_user_segment() {
    ++upstream.nu;
    upstream.premier(upstream.nu) = upstream.n;
}

}  // namespace

namespace wall_detail {
COM_SOLAM& com_solam() { return upstream; }
}  // namespace wall_detail

void KOB_SOLAM_MATH_INITIAL() {
    const int nu = upstream.nu;
    const auto premier = upstream.GLB_AM1_PREMIER_NUM_SEGR_MATH;
    upstream = wall_detail::COM_SOLAM{};
    upstream.nu = nu;
    upstream.GLB_AM1_PREMIER_NUM_SEGR_MATH = premier;
}

void KOB_SOLAM_MATH_CREER_ORIGINE_PROFIL(double y0, int& ierr) {
    ierr = 0;
    int nsem = 0;
    std::array<int, wall::NB_SEG_KOB_MAX> flags{};
    KOB_KOB_MATH_LECTURE_LIGNE_SEMELLE_KOB(nsem, flags, ierr);
    if (ierr != 0) return;
    const auto crossings = wall::horizontal_crossings(wall_detail::com_kob().outline(), y0);
    const auto chosen = wall::rightmost_crossing(crossings);
    if (!chosen || chosen->segment <= nsem) return echec_kob1(ERR_ORIGINE, ierr);
    upstream.origine = {chosen->x, y0};
    upstream.iseg_origine = chosen->segment;
}

void KOB_SOLAM_MATH_CREER_CARTESIEN_SEGMENT_REMBLAI(double x, double y, int& ierr) {
    ierr = 0;
    if (!upstream.origin_given()) return echec_kob1(ERR_ORIGINE_NON_SAISIE, ierr);
    if (upstream.n >= NB_SEGR_MAX) return echec_kob1(ERR_NB_SEGR, ierr);
    const point last = upstream.end_point(upstream.n);
    const double dx = x - last.x, dy = y - last.y;
    // A non-positive dx is refused by the next check, before beta is used.
    const double beta = dx > 0.0 ? std::atan(dy / dx) * 180.0 / wall::PI : 0.0;
    append_segment({x, y}, std::hypot(dx, dy), beta, ierr);
}

void KOB_SOLAM_MATH_CREER_POLAIRE_SEGMENT_REMBLAI(double l, double beta, int& ierr) {
    ierr = 0;
    if (!upstream.origin_given()) return echec_kob1(ERR_ORIGINE_NON_SAISIE, ierr);
    if (upstream.n >= NB_SEGR_MAX) return echec_kob1(ERR_NB_SEGR, ierr);
    if (!(l >= EPS_GEOM)) return echec_kob1(ERR_LONGUEUR_SEGR, ierr);
    if (!(std::abs(beta) < 90.0)) return echec_kob1(ERR_INCLINAISON_SEGR, ierr);
    const point last = upstream.end_point(upstream.n);
    const double b = beta * wall::PI / 180.0;
    append_segment({last.x + l * std::cos(b), last.y + l * std::sin(b)}, l, beta, ierr);
}

void KOB_SOLAM_MATH_CREER_NATURE(double phi, double c, double gamma, double gamma_d, double k, int& ierr) {
    ierr = 0;
    if (!(phi >= 0.0 && phi <= 90.0)) return echec_kob1(ERR_PHI, ierr);
    if (!(gamma >= 0.0)) return echec_kob1(ERR_POIDS, ierr);
    if (!(gamma_d >= 0.0)) return echec_kob1(ERR_POIDS, ierr);
    if (!(c >= 0.0)) return echec_kob1(ERR_COHESION, ierr);
    if (!(k >= 0.0)) return echec_kob1(ERR_PERMEABILITE, ierr);
    upstream.phi = phi;
    upstream.c = c;
    upstream.gamma = gamma;
    upstream.gamma_d = gamma_d;
    upstream.k = k;
}

void KOB_SOLAM_MATH_LECTURE_NATURE(double& phi, double& c, double& gamma, double& gamma_d, double& k, int& ierr) {
    if (upstream.gamma == wall::VALEUR_NON_SAISIE) {
        phi = c = gamma = gamma_d = k = 0.0;
        return echec_kob1(ERR_NATURE_NON_SAISIE, ierr);
    }
    phi = upstream.phi;
    c = upstream.c;
    gamma = upstream.gamma;
    gamma_d = upstream.gamma_d;
    k = upstream.k;
}

void KOB_SOLAM_MATH_CREER_ZONE_HYDRO(double y_w, double gamma_prime, int flag, int& ierr) {
    ierr = 0;
    for (int i = 1; i <= upstream.n; ++i) {
        double x = 0.0, y = 0.0;
        KOB_SOLAM_SEG_MATH_LECTURE_CARTESIEN_SEGMENT_REMBLAI(i, x, y, ierr);
        if (ierr != 0) return;
        if (y_w >= y) return echec_kob1(ERR_NAPPE, ierr);
    }
    if (!(gamma_prime >= -EPS_GEOM)) return echec_kob1(ERR_POIDS, ierr);
    upstream.y_w = y_w;
    upstream.gamma_prime = gamma_prime;
    upstream.flag = flag;
}

void KOB_SOLAM_MATH_LECTURE_ZONE_HYDRO(double& y_w, double& gamma_prime, int& flag) {
    y_w = upstream.y_w;
    gamma_prime = upstream.gamma_prime;
    flag = upstream.flag;
}

void KOB_SOLAM_MATH_CREER_NATURE_EAU(double gamma_w, int i_eau, int i_situation, int& ierr) {
    creer_nature_eau(upstream.eau, gamma_w, i_eau, i_situation, ierr);
}

void KOB_SOLAM_MATH_LECTURE_NATURE_EAU(double& gamma_w, int& i_eau, int& i_situation) {
    lire_nature_eau(upstream.eau, gamma_w, i_eau, i_situation);
}

void KOB_SOLAM_GEOM_INITIAL() {
    upstream.nu = 0;
    upstream.GLB_AM1_PREMIER_NUM_SEGR_MATH = {};
    KOB_SOLAM_MATH_INITIAL();
}

void KOB_SOLAM_GEOM_CREER_ORIGINE_PROFIL(double y0, int& ierr) {
    ierr = 0;
    KOB_SOLAM_MATH_CREER_ORIGINE_PROFIL(y0, ierr);
}

void KOB_SOLAM_GEOM_LECTURE_ORIGINE_PROFIL(double& x0, double& y0, int& iseg, int& ierr) {
    ierr = 0;
    KOB_SOLAM_SEG_MATH_LECTURE_ORIGINE_PROFIL(x0, y0, iseg, ierr);
    if (ierr != 0) {
        x0 = y0 = 0.0;
        iseg = 0;
    }
}

void KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(double x, double y, int& ierr) {
    ierr = 0;
    KOB_SOLAM_MATH_CREER_CARTESIEN_SEGMENT_REMBLAI(x, y, ierr);
    if (ierr == 0) add_user_segment();
}

void KOB_SOLAM_GEOM_CREER_POLAIRE_SEGMENT_REMBLAI(double l, double beta, int& ierr) {
    ierr = 0;
    KOB_SOLAM_MATH_CREER_POLAIRE_SEGMENT_REMBLAI(l, beta, ierr);
    if (ierr == 0) add_user_segment();
}

void KOB_SOLAM_GEOM_LECTURE_CARTESIEN_SEGMENT_REMBLAI(int k, double& x, double& y, int& ierr) {
    ierr = 0;
    if (k < 1 || k > upstream.nu) {
        x = y = 0.0;
        return echec_kob1(ERR_NUM_SEGR, ierr);
    }
    KOB_SOLAM_SEG_MATH_LECTURE_CARTESIEN_SEGMENT_REMBLAI(upstream.dernier(k), x, y, ierr);
}

void KOB_SOLAM_GEOM_CREER_NATURE(double phi, double c, double gamma, double gamma_d, double k, int& ierr) {
    ierr = 0;
    KOB_SOLAM_MATH_CREER_NATURE(phi, c, gamma, gamma_d, k, ierr);
}

void KOB_SOLAM_GEOM_LECTURE_NATURE(double& phi, double& c, double& gamma, double& gamma_d, double& k, int& ierr) {
    ierr = 0;
    KOB_SOLAM_MATH_LECTURE_NATURE(phi, c, gamma, gamma_d, k, ierr);
}

void KOB_SOLAM_GEOM_CREER_ZONE_HYDRO(double y_w, double gamma_prime, int flag, int& ierr) {
    ierr = 0;
    KOB_SOLAM_MATH_CREER_ZONE_HYDRO(y_w, gamma_prime, flag, ierr);
}

void KOB_SOLAM_GEOM_LECTURE_ZONE_HYDRO(double& y_w, double& gamma_prime, int& flag) {
    KOB_SOLAM_MATH_LECTURE_ZONE_HYDRO(y_w, gamma_prime, flag);
}

void KOB_SOLAM_GEOM_CREER_NATURE_EAU(double gamma_w, int i_eau, int i_situation, int& ierr) {
    ierr = 0;
    KOB_SOLAM_MATH_CREER_NATURE_EAU(gamma_w, i_eau, i_situation, ierr);
}

void KOB_SOLAM_GEOM_LECTURE_NATURE_EAU(double& gamma_w, int& i_eau, int& i_situation) {
    KOB_SOLAM_MATH_LECTURE_NATURE_EAU(gamma_w, i_eau, i_situation);
}

void KOB_SOLAM_RESET_ETAT() { upstream = wall_detail::COM_SOLAM{}; }

void KOB_SOLAM_MATH_CALCUL_SECTION_CENTRE(double& a1, double& xg1, double& yg1, double& a2, double& xg2,
                                          double& yg2, int& ierr) {
    ierr = 0;
    double x0 = 0.0, y0 = 0.0;
    int j0 = 0;
    KOB_SOLAM_SEG_MATH_LECTURE_ORIGINE_PROFIL(x0, y0, j0, ierr);
    if (ierr != 0) return;
    int kf = 0, nf = 0, je = 0;
    double te = 0.0;
    KOB_PAREM_SEG_MATH_LECTURE_ORIGINE(kf);
    KOB_PAREM_SEG_MATH_LECTURE_NOMBRE_SEGMENT(nf);
    KOB_PAREM_SEG_MATH_LECTURE_EXTREMITE(je, te, ierr);
    if (ierr != 0) return;
    // Down the outline from the backfill origin to the facing's end, up the
    // facing, back along the backfill to its origin.
    std::vector<wall::point> poly{{x0, y0}};
    for (int v = j0 - 1; v >= je; --v) {
        wall::point p;
        KOB_KOB_MATH_LECTURE_SEGMENT_KOB(v, p.x, p.y, ierr);
        if (ierr != 0) return;
        poly.push_back(p);
    }
    double xs = 0.0, ys = 0.0, xe = 0.0, ye = 0.0;
    KOB_KOB_MATH_LECTURE_EXTREMITE_SEGMENT_KOB(je, xs, ys, xe, ye, ierr);
    if (ierr != 0) return;
    poly.push_back(wall::point_at({xs, ys}, {xe, ye}, te));
    for (int i = nf; i >= 1; --i) {
        KOB_PAREM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(i, xs, ys, xe, ye, ierr);
        if (ierr != 0) return;
        poly.push_back({xs, ys});
    }
    for (int i = kf - 2; i >= 1; --i) {
        KOB_SOLAM_SEG_MATH_LECTURE_CARTESIEN_SEGMENT_REMBLAI(i, xe, ye, ierr);
        if (ierr != 0) return;
        poly.push_back({xe, ye});
    }
    const auto& s = upstream;
    const auto b = wall_detail::decouper_bloc(poly, s.gamma_prime != wall::VALEUR_NON_SAISIE, s.y_w);
    a1 = b.a1;
    xg1 = b.xg1;
    yg1 = b.yg1;
    a2 = b.a2;
    xg2 = b.xg2;
    yg2 = b.yg2;
}

void KOB_SOLAM_MATH_LECTURE_SECTION_CENTRE(double& a1, double& xg1, double& yg1, double& a2, double& xg2,
                                           double& yg2) {
    const auto& b = upstream.bloc;
    a1 = b.a1;
    xg1 = b.xg1;
    yg1 = b.yg1;
    a2 = b.a2;
    xg2 = b.xg2;
    yg2 = b.yg2;
}

void KOB_SOLAM_MATH_STOCKER_SECTION_CENTRE(double a1, double xg1, double yg1, double a2, double xg2, double yg2) {
    upstream.bloc = {a1, xg1, yg1, a2, xg2, yg2};
}

}  // namespace kob
