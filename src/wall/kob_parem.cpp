#include "kob_parem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "kob_chgmt.h"
#include "kob_parem_seg.h"
#include "kob_solam_seg.h"
#include "kob_wall_interne.h"

namespace kob {

namespace wall_detail {
namespace {
COM_PAREM parem;
}
COM_PAREM& com_parem() { return parem; }
}  // namespace wall_detail

namespace {

using wall::EPS_GEOM;
using wall::point;
using wall_detail::echec_kob1;

constexpr int ERR_NUM_SEG_KOB = 2300103;
constexpr int ERR_ABSCISSE_REL = 2300111;
constexpr int ERR_NUM_SEGR = 2300201;
constexpr int ERR_NB_SEGR = 2300202;
constexpr int ERR_NUM_SEGP = 2300301;
constexpr int ERR_NB_SEGP = 2300302;
constexpr int ERR_ORDONNEE = 2300303;
constexpr int ERR_LONGUEUR = 2300304;
constexpr int ERR_OBLIQUITE = 2300306;
constexpr int ERR_NB_PTS = 2300307;
constexpr int ERR_ORIGINE = 2300308;
constexpr int ERR_REMBLAI = 2300310;
constexpr int ERR_KOB = 2300311;
constexpr int ERR_NATURE = 2300312;
constexpr int ERR_DEJA = 2300313;

wall_detail::COM_PAREM& facing() { return wall_detail::com_parem(); }

// The backfill from the origin on must stay on the +x side of the new
// facing segment A -> B within its height and meet it only at the origin.
bool remblai_ok(point a, point b) {
    const auto& sol = wall_detail::com_solam();
    int ra = 0;
    for (int r = facing().origine; r <= sol.n; ++r) {
        const point s = sol.end_point(r - 1), e = sol.end_point(r);
        const int rel = r - facing().origine + 1;
        if (s.y >= a.y && a.y - e.y > EPS_GEOM) {
            ra = rel;
            if (s.x + (s.y - a.y) * (e.x - s.x) / (s.y - e.y) - a.x < -EPS_GEOM) return false;
        }
        if (s.y - b.y > EPS_GEOM && e.y <= b.y) {
            if (s.x + (s.y - b.y) * (e.x - s.x) / (s.y - e.y) - b.x < -EPS_GEOM) return false;
            break;
        }
        if (ra > 0 && ra < rel && std::abs(a.y - b.y) > EPS_GEOM &&
            a.x + (a.y - s.y) * (b.x - a.x) / (a.y - b.y) - s.x >= EPS_GEOM)
            return false;
    }
    return true;
}

bool kob_ok(point a, point b) {
    const auto outline = wall_detail::com_kob().outline();
    for (std::size_t i = 1; i < outline.size(); ++i)
        if (wall::segments_cross_properly(a, b, outline[i - 1], outline[i])) return false;
    return true;
}

// Start of the next facing segment.
bool dernier_sommet(point& p, int& ierr) {
    const auto& f = facing();
    if (f.nf > 0) {
        p = f.vertices[static_cast<std::size_t>(f.nf - 1)];
        return true;
    }
    double xe = 0.0, ye = 0.0;
    KOB_SOLAM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT_REMBLAI(f.origine, p.x, p.y, xe, ye, ierr);
    return ierr == 0;
}

bool segment_ok(double x, double y, int& ierr) {
    const auto& f = facing();
    if (f.origine == 0) return echec_kob1(ERR_ORIGINE, ierr), false;
    if (f.nf >= wall::NB_SEGP_MAX) return echec_kob1(ERR_NB_SEGP, ierr), false;
    if (f.iseg_extremite != 0) return echec_kob1(ERR_DEJA, ierr), false;
    point a;
    if (!dernier_sommet(a, ierr)) return false;
    const point b{x, y};
    if (!(y - a.y < EPS_GEOM)) return echec_kob1(ERR_ORDONNEE, ierr), false;
    if (!(std::hypot(x - a.x, y - a.y) >= EPS_GEOM)) return echec_kob1(ERR_LONGUEUR, ierr), false;
    if (!remblai_ok(a, b)) return echec_kob1(ERR_REMBLAI, ierr), false;
    if (!kob_ok(a, b)) return echec_kob1(ERR_KOB, ierr), false;
    return true;
}

void ajouter(double x, double y) {
    auto& f = facing();
    f.vertices[static_cast<std::size_t>(f.nf++)] = {x, y};
}

}  // namespace

void KOB_PAREM_MATH_INITIAL() { facing() = wall_detail::COM_PAREM{}; }

void KOB_PAREM_MATH_CREER_ORIGINE(int k, int& ierr) {
    ierr = 0;
    if (k < 1 || k > wall_detail::com_solam().n) return echec_kob1(ERR_NUM_SEGR, ierr);
    if (facing().nf > 0) return echec_kob1(ERR_DEJA, ierr);
    facing().origine = k;
}

void KOB_PAREM_MATH_MODIFIER_ORIGINE(int i) {
    if (facing().origine > i) ++facing().origine;
}

void KOB_PAREM_MATH_CREER_CARTESIEN_SEGMENT(double x, double y, int& ierr) {
    ierr = 0;
    if (!segment_ok(x, y, ierr)) return;
    ajouter(x, y);
}

void KOB_PAREM_MATH_CREER_EXTREMITE(int iseg, double t, int& ierr) {
    ierr = 0;
    const auto& kob = wall_detail::com_kob();
    if (iseg < 1 || iseg > kob.nseg) return echec_kob1(ERR_NUM_SEG_KOB, ierr);
    if (!wall_detail::relative_abscissa_ok(t)) return echec_kob1(ERR_ABSCISSE_REL, ierr);
    const point p = kob.point(iseg, t);
    if (!segment_ok(p.x, p.y, ierr)) return;
    ajouter(p.x, p.y);
    facing().iseg_extremite = iseg;
    facing().t_extremite = t;
}

void KOB_PAREM_MATH_CREER_NATURE_SEGMENT(int i, double delta, int n, int& ierr) {
    ierr = 0;
    auto& f = facing();
    if (i < 1 || i > f.nf) return echec_kob1(ERR_NUM_SEGP, ierr);
    if (!(std::abs(delta) <= 90.0)) return echec_kob1(ERR_OBLIQUITE, ierr);
    int total = n;
    for (int j = 1; j <= f.nf; ++j)
        if (j != i) total += std::max(2, f.natures[static_cast<std::size_t>(j - 1)].npts);
    if (n < 2 || total > wall::NB_PTS_PAREM_MAX) return echec_kob1(ERR_NB_PTS, ierr);
    f.natures[static_cast<std::size_t>(i - 1)] = {delta, n};
}

void KOB_PAREM_MATH_LECTURE_CARTESIEN_SEGMENT(int i, double& x, double& y, int& ierr) {
    ierr = 0;
    const auto& f = facing();
    if (i < 1 || i > f.nf) return echec_kob1(ERR_NUM_SEGP, ierr);
    x = f.vertices[static_cast<std::size_t>(i - 1)].x;
    y = f.vertices[static_cast<std::size_t>(i - 1)].y;
}

void KOB_PAREM_MATH_LECTURE_NATURE_SEGMENT(int i, double& delta, int& n, int& ierr) {
    ierr = 0;
    const auto& f = facing();
    if (i < 1 || i > f.nf) return echec_kob1(ERR_NUM_SEGP, ierr);
    const auto& nat = f.natures[static_cast<std::size_t>(i - 1)];
    if (nat.delta == wall::DELTA_NON_SAISI) return echec_kob1(ERR_NATURE, ierr);
    delta = nat.delta;
    n = nat.npts;
}

void KOB_PAREM_MATH_CREER_DOS_FICTIF(int i, int& ierr) {
    ierr = 0;
    if (i < 1 || i > facing().nf) return echec_kob1(ERR_NUM_SEGP, ierr);
    facing().dos_fictif = i;
}

void KOB_PAREM_MATH_LECTURE_DOS_FICTIF(int& i) { i = facing().dos_fictif; }

void KOB_PAREM_GEOM_INITIAL() { KOB_PAREM_MATH_INITIAL(); }

void KOB_PAREM_GEOM_CREER_ORIGINE(int n, double t, int& ierr) {
    ierr = 0;
    auto& sol = wall_detail::com_solam();
    if (n < 1 || n > sol.nu) return echec_kob1(ERR_NUM_SEGR, ierr);
    if (!wall_detail::relative_abscissa_ok(t)) return echec_kob1(ERR_ABSCISSE_REL, ierr);
    // Checked here, before a vertex is inserted.
    if (facing().nf > 0) return echec_kob1(ERR_DEJA, ierr);
    double xs = 0.0, ys = 0.0, xe = 0.0, ye = 0.0;
    KOB_SOLAM_SEG_GEOM_LECTURE_EXTREMITE_SEGMENT_REMBLAI(n, xs, ys, xe, ye, ierr);
    if (ierr != 0) return;
    const double xp = xs + t * (xe - xs);
    int j = sol.premier(n);
    while (j <= sol.n && !(sol.end_point(j).x - xp > EPS_GEOM)) ++j;
    // No internal segment starts at the end of the backfill.
    if (j > sol.n) return echec_kob1(ERR_NUM_SEGR, ierr);
    int k = j;
    if (std::abs(sol.end_point(j - 1).x - xp) > EPS_GEOM) {
        if (sol.n >= wall::NB_SEGR_MAX) return echec_kob1(ERR_NB_SEGR, ierr);
        KOB_SOLAM_SEG_GEOM_MODIFICATION_SEGMENT_REMBLAI(n, ierr);
        if (ierr == 0) KOB_SOLAM_SEG_MATH_MODIFICATION_SEGMENT_REMBLAI(j, xp, ierr);
        if (ierr == 0) KOB_CHGMT_MATH_MODIFICATION_REMBLAI(1, j, 0, j, ierr);
        if (ierr != 0) return;
        k = j + 1;
    }
    KOB_PAREM_MATH_CREER_ORIGINE(k, ierr);
}

void KOB_PAREM_GEOM_LECTURE_ORIGINE(int& n, double& t) {
    n = 0;
    t = 0.0;
    const int k = facing().origine;
    const auto& sol = wall_detail::com_solam();
    if (k < 1 || k > sol.n) return;
    for (int g = 1; g <= sol.nu; ++g) {
        if (sol.premier(g) <= k && k <= sol.dernier(g)) {
            const double xs = sol.end_point(sol.premier(g) - 1).x, xe = sol.end_point(sol.dernier(g)).x;
            n = g;
            t = (sol.end_point(k - 1).x - xs) / (xe - xs);
            return;
        }
    }
}

void KOB_PAREM_GEOM_CREER_CARTESIEN_SEGMENT(double x, double y, int& ierr) {
    ierr = 0;
    KOB_PAREM_MATH_CREER_CARTESIEN_SEGMENT(x, y, ierr);
}
void KOB_PAREM_GEOM_CREER_EXTREMITE(int iseg, double t, int& ierr) {
    ierr = 0;
    KOB_PAREM_MATH_CREER_EXTREMITE(iseg, t, ierr);
}
void KOB_PAREM_GEOM_CREER_NATURE_SEGMENT(int i, double delta, int n, int& ierr) {
    ierr = 0;
    KOB_PAREM_MATH_CREER_NATURE_SEGMENT(i, delta, n, ierr);
}
void KOB_PAREM_GEOM_LECTURE_NOMBRE_SEGMENT(int& n) { KOB_PAREM_SEG_MATH_LECTURE_NOMBRE_SEGMENT(n); }
void KOB_PAREM_GEOM_LECTURE_CARTESIEN_SEGMENT(int i, double& x, double& y, int& ierr) {
    ierr = 0;
    KOB_PAREM_MATH_LECTURE_CARTESIEN_SEGMENT(i, x, y, ierr);
}
void KOB_PAREM_GEOM_LECTURE_EXTREMITE(int& iseg, double& t, int& ierr) {
    ierr = 0;
    KOB_PAREM_SEG_MATH_LECTURE_EXTREMITE(iseg, t, ierr);
}
void KOB_PAREM_GEOM_LECTURE_NATURE_SEGMENT(int i, double& delta, int& n, int& ierr) {
    ierr = 0;
    KOB_PAREM_MATH_LECTURE_NATURE_SEGMENT(i, delta, n, ierr);
}

void KOB_PAREM_RESET_ETAT() { KOB_PAREM_MATH_INITIAL(); }

}  // namespace kob
