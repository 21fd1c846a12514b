#include "kob_kob.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "kob_math.h"
#include "kob_wall_interne.h"

namespace kob {
namespace {

using wall::EPS_GEOM;
using wall::NB_SEG_KOB_MAX;
using wall::point;
using wall_detail::echec_kob1;

constexpr int ERR_INTERSECTION = 2300101;
constexpr int ERR_NB_SEG = 2300102;
constexpr int ERR_NUM_SEG = 2300103;
constexpr int ERR_LIGNE_SEMELLE = 2300104;
constexpr int ERR_LIGNE_SEMELLE_NON_SAISIE = 2300105;
constexpr int ERR_POIDS = 2300106;
constexpr int ERR_POIDS_NON_SAISI = 2300107;
constexpr int ERR_OBLIQUITE = 2300108;
constexpr int ERR_NB_PTS = 2300109;
constexpr int ERR_NATURE_NON_SAISIE = 2300110;
constexpr int ERR_ABSCISSE = 2300111;
constexpr int ERR_LARGEUR = 2300113;
constexpr int ERR_TYPE = 2300114;

// A segment without a point count takes part in the sum with the least count.
constexpr int NB_PTS_MIN = 2;

wall_detail::COM_KOB wall_body;

bool same_point(point a, point b) { return std::abs(a.x - b.x) <= EPS_GEOM && std::abs(a.y - b.y) <= EPS_GEOM; }

// Segment Q -> P folds back onto the neighbouring segment Q -> R.
bool folds_back(point q, point p, point r) {
    return wall::distance_point_segment(p, q, r) <= EPS_GEOM || wall::distance_point_segment(r, q, p) <= EPS_GEOM;
}

// The segment from the last vertex to P would make the outline cross itself.
bool outline_fault(const wall_detail::COM_KOB& w, point p) {
    const int n = w.nseg;
    const auto v = [&](int i) { return w.vertex(i); };
    if (n == 0) return same_point(p, v(0));
    for (int i = 1; i <= n; ++i)
        if (same_point(p, v(i))) return true;

    const bool closing = same_point(p, v(0));
    if (folds_back(v(n), p, v(n - 1))) return true;
    // The closing segment meets segment 1 at the origin.
    if (closing && n >= 2 && folds_back(v(0), v(n), v(1))) return true;
    for (int k = closing ? 2 : 1; k <= n - 1; ++k)
        if (wall::segments_touch(v(n), p, v(k - 1), v(k))) return true;
    return false;
}

bool segment_ok(int i) { return i >= 1 && i <= wall_body.nseg; }

}  // namespace

namespace wall_detail {
const COM_KOB& com_kob() { return wall_body; }
}  // namespace wall_detail

void KOB_KOB_MATH_INITIAL_KOB() {
    const int type = wall_body.type;
    wall_body = wall_detail::COM_KOB{};
    wall_body.type = type;
}

void KOB_KOB_MATH_INITIAL_TYPE_KOB() { wall_body.type = -1; }

void KOB_KOB_MATH_CREER_TYPE_KOB(int type, int& ierr) {
    ierr = 0;
    if (type != 1 && type != 2) return echec_kob1(ERR_TYPE, ierr);
    wall_body.type = type;
}

void KOB_KOB_MATH_CREER_SEGMENT_KOB(double x, double y, int& ierr) {
    ierr = 0;
    auto& w = wall_body;
    if (w.nseg >= NB_SEG_KOB_MAX) return echec_kob1(ERR_NB_SEG, ierr);
    if (w.closed) return echec_kob1(ERR_INTERSECTION, ierr);
    const point p{x, y};
    if (outline_fault(w, p)) return echec_kob1(ERR_INTERSECTION, ierr);
    ++w.nseg;
    w.vertices[static_cast<std::size_t>(w.nseg)] = p;
    w.closed = same_point(p, point{});
}

void KOB_KOB_MATH_CREER_NATURE_SEGMENT_KOB(int i, double delta, int npts, int& ierr) {
    ierr = 0;
    auto& w = wall_body;
    if (!segment_ok(i)) return echec_kob1(ERR_NUM_SEG, ierr);
    if (!(std::abs(delta) <= 90.0)) return echec_kob1(ERR_OBLIQUITE, ierr);
    if (npts < NB_PTS_MIN) return echec_kob1(ERR_NB_PTS, ierr);
    // Summed in 64 bits: a huge count must not wrap round below the capacity.
    long long total = npts;
    for (int j = 1; j <= w.nseg; ++j)
        if (j != i) total += std::max(NB_PTS_MIN, w.segment(j).npts);
    if (total > wall::NB_PTS_CULLMAN_MAX) return echec_kob1(ERR_NB_PTS, ierr);
    w.segment(i) = {delta, npts};
}

void KOB_KOB_MATH_CREER_LIGNE_SEMELLE_KOB(int n, std::span<const int, NB_SEG_KOB_MAX> flags, int& ierr) {
    ierr = 0;
    auto& w = wall_body;
    if (n < 0 || n > w.nseg) return echec_kob1(ERR_LIGNE_SEMELLE, ierr);
    w.nsem = n;
    for (int j = 0; j < NB_SEG_KOB_MAX; ++j) {
        const auto k = static_cast<std::size_t>(j);
        w.flags[k] = (j < n && flags[k] >= 1) ? 1 : 0;
    }
}

void KOB_KOB_MATH_CREER_POIDS_KOB(double gamma, int& ierr) {
    ierr = 0;
    if (!(gamma >= -EPS_GEOM)) {
        ierr = ERR_POIDS;
        return;
    }
    wall_body.gamma = gamma;
}

void KOB_KOB_MATH_CREER_LARGEUR_KOB(double b, int& ierr) {
    ierr = 0;
    if (!(b > EPS_GEOM)) return echec_kob1(ERR_LARGEUR, ierr);
    wall_body.largeur = b;
}

void KOB_KOB_MATH_LECTURE_LARGEUR_KOB(double& b) { b = wall_body.largeur; }

void KOB_KOB_MATH_LECTURE_NOMBRE_SEGMENT_KOB(int& n) { n = wall_body.nseg; }

void KOB_KOB_MATH_LECTURE_SEGMENT_KOB(int i, double& x, double& y, int& ierr) {
    ierr = 0;
    if (!segment_ok(i)) return echec_kob1(ERR_NUM_SEG, ierr);
    const point p = wall_body.vertex(i);
    x = p.x;
    y = p.y;
}

void KOB_KOB_MATH_LECTURE_EXTREMITE_SEGMENT_KOB(int i, double& x1, double& y1, double& x2, double& y2, int& ierr) {
    ierr = 0;
    if (!segment_ok(i)) return echec_kob1(ERR_NUM_SEG, ierr);
    const point start = wall_body.vertex(i - 1);
    const point end = wall_body.vertex(i);
    x1 = start.x;
    y1 = start.y;
    x2 = end.x;
    y2 = end.y;
}

void KOB_KOB_MATH_LECTURE_NATURE_SEGMENT_KOB(int i, double& delta, int& npts, int& ierr) {
    ierr = 0;
    if (!segment_ok(i)) return echec_kob1(ERR_NUM_SEG, ierr);
    const auto& nature = wall_body.segment(i);
    if (nature.delta == wall::DELTA_NON_SAISI) return echec_kob1(ERR_NATURE_NON_SAISIE, ierr);
    delta = nature.delta;
    npts = nature.npts;
}

void KOB_KOB_MATH_LECTURE_POIDS_KOB(double& gamma, int& ierr) {
    if (ierr > 0) {
        gamma = 0.0;
        return;
    }
    if (wall_body.gamma == -1.0) {
        gamma = 0.0;
        ierr = ERR_POIDS_NON_SAISI;
        return;
    }
    gamma = wall_body.gamma;
}

void KOB_KOB_MATH_LECTURE_LIGNE_SEMELLE_KOB(int& n, std::span<int, NB_SEG_KOB_MAX> flags, int& ierr) {
    ierr = 0;
    if (wall_body.nsem < 0) return echec_kob1(ERR_LIGNE_SEMELLE_NON_SAISIE, ierr);
    n = wall_body.nsem;
    std::copy(wall_body.flags.begin(), wall_body.flags.end(), flags.begin());
}

void KOB_KOB_MATH_CALCUL_SECTION_CENTRE_KOB(int i1, double t1, int i2, double t2, double& a, double& xg,
                                            double& yg, int& ierr) {
    ierr = 0;
    const auto& w = wall_body;
    if (!segment_ok(i1) || !segment_ok(i2) || i1 > i2) return echec_kob1(ERR_NUM_SEG, ierr);
    if (!wall_detail::relative_abscissa_ok(t1) || !wall_detail::relative_abscissa_ok(t2))
        return echec_kob1(ERR_ABSCISSE, ierr);
    // [P(i1, t1), V(i1), ..., V(i2 - 1), P(i2, t2)], closed by the chord.
    std::vector<double> xs;
    std::vector<double> ys;
    const auto add = [&](point p) {
        xs.push_back(p.x);
        ys.push_back(p.y);
    };
    add(w.point(i1, t1));
    for (int i = i1; i <= i2 - 1; ++i) add(w.vertex(i));
    add(w.point(i2, t2));
    // The outline is travelled counter-clockwise.
    KOB_MATH_SURFACE_CENTRE_LIGNE_BRISEE_FERMEE(1, static_cast<int>(xs.size()), xs, ys, a, xg, yg);
}

void KOB_KOB_MATH_LECTURE_SECTION_CENTRE_KOB(double& a, double& xg, double& yg) {
    a = wall_body.aire;
    xg = wall_body.xg;
    yg = wall_body.yg;
}

void KOB_KOB_MATH_STOCKER_SECTION_CENTRE_KOB(double a, double xg, double yg) {
    wall_body.aire = a;
    wall_body.xg = xg;
    wall_body.yg = yg;
}

void KOB_KOB_GEOM_INITIAL_KOB() { KOB_KOB_MATH_INITIAL_KOB(); }

void KOB_KOB_GEOM_CREER_TYPE_KOB(int type, int& ierr) {
    ierr = 0;
    KOB_KOB_MATH_CREER_TYPE_KOB(type, ierr);
}

void KOB_KOB_GEOM_CREER_SEGMENT_KOB(double x, double y, int& ierr) {
    ierr = 0;
    KOB_KOB_MATH_CREER_SEGMENT_KOB(x, y, ierr);
}

void KOB_KOB_GEOM_CREER_NATURE_SEGMENT_KOB(int i, double delta, int npts, int& ierr) {
    ierr = 0;
    KOB_KOB_MATH_CREER_NATURE_SEGMENT_KOB(i, delta, npts, ierr);
}

void KOB_KOB_GEOM_CREER_LIGNE_SEMELLE_KOB(int n, std::span<const int, NB_SEG_KOB_MAX> flags, int& ierr) {
    ierr = 0;
    KOB_KOB_MATH_CREER_LIGNE_SEMELLE_KOB(n, flags, ierr);
}

void KOB_KOB_GEOM_CREER_POIDS_KOB(double gamma, int& ierr) {
    ierr = 0;
    KOB_KOB_MATH_CREER_POIDS_KOB(gamma, ierr);
}

void KOB_KOB_GEOM_CREER_LARGEUR_KOB(double b, int& ierr) {
    ierr = 0;
    KOB_KOB_MATH_CREER_LARGEUR_KOB(b, ierr);
}

void KOB_KOB_GEOM_LECTURE_LARGEUR_KOB(double& b) { KOB_KOB_MATH_LECTURE_LARGEUR_KOB(b); }

void KOB_KOB_GEOM_LECTURE_NOMBRE_SEGMENT_KOB(int& n) { KOB_KOB_MATH_LECTURE_NOMBRE_SEGMENT_KOB(n); }

void KOB_KOB_GEOM_LECTURE_SEGMENT_KOB(int i, double& x, double& y, int& ierr) {
    ierr = 0;
    KOB_KOB_MATH_LECTURE_SEGMENT_KOB(i, x, y, ierr);
}

void KOB_KOB_GEOM_LECTURE_EXTREMITE_SEGMENT_KOB(int i, double& x1, double& y1, double& x2, double& y2, int& ierr) {
    ierr = 0;
    KOB_KOB_MATH_LECTURE_EXTREMITE_SEGMENT_KOB(i, x1, y1, x2, y2, ierr);
}

void KOB_KOB_GEOM_LECTURE_NATURE_SEGMENT_KOB(int i, double& delta, int& npts, int& ierr) {
    ierr = 0;
    KOB_KOB_MATH_LECTURE_NATURE_SEGMENT_KOB(i, delta, npts, ierr);
}

void KOB_KOB_GEOM_LECTURE_POIDS_KOB(double& gamma, int& ierr) {
    ierr = 0;
    KOB_KOB_MATH_LECTURE_POIDS_KOB(gamma, ierr);
}

void KOB_KOB_GEOM_LECTURE_LIGNE_SEMELLE_KOB(int& n, std::span<int, NB_SEG_KOB_MAX> flags, int& ierr) {
    ierr = 0;
    KOB_KOB_MATH_LECTURE_LIGNE_SEMELLE_KOB(n, flags, ierr);
}

void KOB_KOB_RESET_ETAT() { wall_body = wall_detail::COM_KOB{}; }

}  // namespace kob
