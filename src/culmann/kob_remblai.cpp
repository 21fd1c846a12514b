#include "kob_remblai.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "error_family.h"
#include "kob_cullman_cache.h"
#include "kob_cullman_interne.h"
#include "kob_parmnt.h"
#include "kob_parmnt_seg.h"
#include "kob_remblai_seg.h"

namespace kob {

using namespace cullman_detail;

namespace {

// The segment a full backfill was refused, against the most it holds.
std::string segments_au_dela(int n) {
    return std::to_string(n + 1) + " > " + std::to_string(cullman::NB_SEGR_MAX);
}

// COM_RMB2: the backfill of the engine.
COM_RMB2 backfill;

constexpr double no_water_table = 1e33;

// Facing-crossing test of a new backfill segment from (x0, y0) to (x1, y1):
// the facing must not stand above the segment's start or end, and no facing
// vertex below the one spanning the start may lie above the segment's line.
// True when the segment fails; IERR receives a failed read's code.
bool crosses_facing(double x0, double y0, double x1, double y1, int& ierr) {
    int nb_segp = 0;
    KOB_PARMNT_SEG_MATH_LECTURE_NOMBRE_SEGMENT(nb_segp);
    int i_start = 0;
    for (int i = 1; i <= nb_segp; ++i) {
        double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
        KOB_PARMNT_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(i, a1, b1, a2, b2, ierr);
        if (ierr != 0) return false;
        bool spans_end = false;
        if (a1 <= x0 && a2 - x0 > EPS_GEOM) {
            i_start = i;
            if (b1 + (x0 - a1) * (b2 - b1) / (a2 - a1) - y0 > EPS_GEOM) return true;
        }
        if (a1 - x1 < -EPS_GEOM && a2 >= x1) {
            spans_end = true;
            if (b1 + (x1 - a1) * (b2 - b1) / (a2 - a1) - y1 > EPS_GEOM) return true;
        }
        if (i_start != 0 && i > i_start) {
            if (b1 - (y0 + (a1 - x0) * (y1 - y0) / (x1 - x0)) > EPS_GEOM) return true;
        }
        if (spans_end) break;
    }
    return false;
}

void last_vertex(double& x, double& y) {
    const int n = backfill.GLB_RMB2_NB_SEGR;
    x = n == 0 ? 0.0 : backfill.GLB_RMB2_TAB_X_SEGR(n);
    y = n == 0 ? 0.0 : backfill.GLB_RMB2_TAB_Y_SEGR(n);
}

bool has_water_zone() { return backfill.gamma_prime != -1.0; }

// The length and slope of the last segment created at each place, by the
// bits of its run and rise: the searches set up the same surface again and
// again, and its segments' slopes cost an arc tangent each.
struct segment_polar {
    std::uint64_t dx = 0;
    std::uint64_t dy = 0;
    double l = 0.0;
    double beta = 0.0;
    bool known = false;
};
std::array<segment_polar, cullman::NB_SEGR_MAX + 1> polar_of_place;

void polar_of(int place, double dx, double dy, double& l, double& beta) {
    segment_polar& p = polar_of_place[static_cast<std::size_t>(place)];
    const auto bits_x = std::bit_cast<std::uint64_t>(dx);
    const auto bits_y = std::bit_cast<std::uint64_t>(dy);
    if (!p.known || p.dx != bits_x || p.dy != bits_y) {
        p = {bits_x, bits_y, std::sqrt(dx * dx + dy * dy), std::atan(dy / dx) * 180.0 / PI, true};
    }
    l = p.l;
    beta = p.beta;
}

void append(double x, double y, double l, double beta) {
    const int n = ++backfill.GLB_RMB2_NB_SEGR;
    backfill.GLB_RMB2_TAB_X_SEGR(n) = x;
    backfill.GLB_RMB2_TAB_Y_SEGR(n) = y;
    backfill.GLB_RMB2_TAB_L_SEGR(n) = l;
    backfill.GLB_RMB2_TAB_BETA_SEGR(n) = beta;
}

// COM_RMB1: the user segments of the data layer.
struct COM_RMB1 {
    int GLB_RMB1_NB_SEGR_GEOM = 0;
    tab1<int, cullman::NB_SEGR_MAX> GLB_RMB1_PREMIER_NUM_SEGR_MATH;
};
COM_RMB1 user_segments;

constexpr int ERR_ECHEC_PENTE = 2200118;
constexpr int ERR_TAILLES_TABLEAUX = 2200119;

double slope_deg(double xa, double ya, double xb, double yb) { return std::atan((yb - ya) / (xb - xa)) * 180.0 / PI; }

bool valid_user_segment(int g, int& ierr) {
    ierr = 0;
    if (g >= 1 && g <= user_segments.GLB_RMB1_NB_SEGR_GEOM) return true;
    echec(ERR_NUM_SEGR, ierr);
    return false;
}

// Internal segments of user segment G (valid): the last one reaches the last
// internal segment, whatever was inserted into it.
int first_internal(int g) { return user_segments.GLB_RMB1_PREMIER_NUM_SEGR_MATH(g); }
int last_internal(int g) {
    return g < user_segments.GLB_RMB1_NB_SEGR_GEOM ? user_segments.GLB_RMB1_PREMIER_NUM_SEGR_MATH(g + 1) - 1
                                                   : backfill.GLB_RMB2_NB_SEGR;
}

void add_user_segment() {
    const int m = ++user_segments.GLB_RMB1_NB_SEGR_GEOM;
    user_segments.GLB_RMB1_PREMIER_NUM_SEGR_MATH(m) = backfill.GLB_RMB2_NB_SEGR;
}

}  // namespace

namespace cullman_detail {
COM_RMB2& com_rmb2() { return backfill; }
}  // namespace cullman_detail

void KOB_REMBLAI_MATH_INITIAL() {
    // Every write to the segments' arrays stays within the segment count, so
    // beyond it they are zero already: the segments and the scalars that
    // follow the arrays are put back, not the whole block.
    const int n = backfill.GLB_RMB2_NB_SEGR;
    backfill.GLB_RMB2_TAB_X_SEGR.fill_first(n, 0.0);
    backfill.GLB_RMB2_TAB_Y_SEGR.fill_first(n, 0.0);
    backfill.GLB_RMB2_TAB_L_SEGR.fill_first(n, 0.0);
    backfill.GLB_RMB2_TAB_BETA_SEGR.fill_first(n, 0.0);
    static_assert(offsetof(COM_RMB2, phi) ==
                      offsetof(COM_RMB2, GLB_RMB2_TAB_BETA_SEGR) + sizeof(backfill.GLB_RMB2_TAB_BETA_SEGR) &&
                  offsetof(COM_RMB2, GLB_RMB2_TAB_X_SEGR) <= sizeof(double),
              "COM_RMB2: the count, the four arrays, then the scalars");
    static const COM_RMB2 blank{};
    std::memcpy(&backfill.phi, &blank.phi, sizeof(COM_RMB2) - offsetof(COM_RMB2, phi));
    backfill.GLB_RMB2_NB_SEGR = 0;
    KOB_PARMNT_MATH_INITIAL();
}

void KOB_REMBLAI_MATH_CREER_CARTESIEN_SEGMENT(double x, double y, int& ierr, std::optional<bool> reconstruction) {
    ierr = 0;
    const bool rebuilding = reconstruction.value_or(false);
    if (backfill.GLB_RMB2_NB_SEGR >= cullman::NB_SEGR_MAX)
        return echec(rebuilding ? 2200114 : 2200102, ierr, segments_au_dela(backfill.GLB_RMB2_NB_SEGR));
    double x0 = 0, y0 = 0;
    last_vertex(x0, y0);
    if (x - x0 <= EPS_GEOM) return echec(rebuilding ? 2200115 : 2200103, ierr);
    if (has_water_zone() && y <= backfill.cote_nappe) return echec(rebuilding ? 2200117 : 2200107, ierr);
    const bool crossing = crosses_facing(x0, y0, x, y, ierr);
    if (ierr != 0) return;
    if (crossing) return echec(rebuilding ? 2200116 : ERR_REMBLAI_SECANT, ierr);
    double l = 0.0, beta = 0.0;
    polar_of(backfill.GLB_RMB2_NB_SEGR + 1, x - x0, y - y0, l, beta);
    append(x, y, l, beta);
}

void KOB_REMBLAI_MATH_CREER_POLAIRE_SEGMENT(double l, double beta, int& ierr) {
    ierr = 0;
    if (backfill.GLB_RMB2_NB_SEGR >= cullman::NB_SEGR_MAX)
        return echec(2200102, ierr, segments_au_dela(backfill.GLB_RMB2_NB_SEGR));
    if (l < EPS_GEOM) return echec(2200105, ierr);
    if (std::abs(beta) >= 90.0) return echec(2200106, ierr);
    double x0 = 0, y0 = 0;
    last_vertex(x0, y0);
    const double b = beta * PI / 180.0;
    const double x = x0 + l * std::cos(b);
    const double y = y0 + l * std::sin(b);
    if (has_water_zone() && y <= backfill.cote_nappe) return echec(2200107, ierr);
    const bool crossing = crosses_facing(x0, y0, x, y, ierr);
    if (ierr != 0) return;
    if (crossing) return echec(ERR_REMBLAI_SECANT, ierr);
    append(x, y, l, beta);
}

void KOB_REMBLAI_MATH_CREER_NATURE(double phi, double c, double gamma, double gamma_d, int& ierr) {
    ierr = 0;
    if (phi < 0.0 || phi > 90.0) return echec(2200109, ierr);
    if (gamma < 0.0) return echec(2200108, ierr);
    if (gamma_d < 0.0) return echec(2200108, ierr);
    if (c < 0.0) return echec(2200110, ierr);
    backfill.phi = phi;
    backfill.c = c;
    backfill.gamma = gamma;
    backfill.gamma_d = gamma_d;
}

void KOB_REMBLAI_MATH_CREER_NATURE_EAU(double gamma_w, int i_eau, int i_situation, int& ierr) {
    ierr = 0;
    if (i_eau != 0 && i_eau != 1) return echec(2200120, ierr);
    if (i_situation != 0 && i_situation != 1) return echec(2200121, ierr);
    if (gamma_w < -EPS_GEOM) return echec(2200122, ierr);
    backfill.gamma_w = gamma_w;
    backfill.i_eau = i_eau;
    backfill.i_situation = i_situation;
}

void KOB_REMBLAI_MATH_CREER_ZONE_HYDROSTATIQUE(double cote, double gamma_prime, int indicateur, int& ierr) {
    ierr = 0;
    for (int i = 1; i <= backfill.GLB_RMB2_NB_SEGR; ++i)
        if (cote >= backfill.GLB_RMB2_TAB_Y_SEGR(i)) return echec(2200107, ierr);
    if (gamma_prime < 0.0) return echec(2200108, ierr);
    backfill.cote_nappe = cote;
    backfill.gamma_prime = gamma_prime;
    backfill.indicateur_eau = indicateur;
}

void KOB_REMBLAI_MATH_CREER_EFFET_SISMIQUE(double kh, double kv, double ag, double s) {
    backfill.kh = kh;
    backfill.kv = kv;
    backfill.ag = ag;
    backfill.S = s;
}

void KOB_REMBLAI_MATH_STOCKER_LIMITE_INFINIE(double limite) { backfill.limite_infinie = limite; }

void KOB_REMBLAI_MATH_LECTURE_CARTESIEN_SEGMENT(int i, double& x, double& y, int& ierr) {
    ierr = 0;
    if (i < 1 || i > backfill.GLB_RMB2_NB_SEGR) return echec(ERR_NUM_SEGR, ierr);
    x = backfill.GLB_RMB2_TAB_X_SEGR(i);
    y = backfill.GLB_RMB2_TAB_Y_SEGR(i);
}

void KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(int i, double& l, double& beta, int& ierr) {
    ierr = 0;
    if (i < 1 || i > backfill.GLB_RMB2_NB_SEGR) return echec(ERR_NUM_SEGR, ierr);
    l = backfill.GLB_RMB2_TAB_L_SEGR(i);
    beta = backfill.GLB_RMB2_TAB_BETA_SEGR(i);
}

void KOB_REMBLAI_MATH_LECTURE_NATURE(double& phi, double& c, double& gamma, double& gamma_d, int& ierr) {
    if (backfill.gamma == -1.0) {
        phi = c = gamma = gamma_d = 0.0;
        return echec(2200111, ierr);
    }
    phi = backfill.phi;
    c = backfill.c;
    gamma = backfill.gamma;
    gamma_d = backfill.gamma_d;
}

void KOB_REMBLAI_MATH_LECTURE_NATURE_EAU(double& gamma_w, int& i_eau, int& i_situation) {
    gamma_w = backfill.gamma_w;
    i_eau = backfill.i_eau;
    i_situation = backfill.i_situation;
}

void KOB_REMBLAI_MATH_LECTURE_ZONE_HYDROSTATIQUE(double& cote, double& gamma_prime, int& indicateur) {
    cote = backfill.cote_nappe;
    gamma_prime = backfill.gamma_prime;
    indicateur = backfill.indicateur_eau;
}

void KOB_REMBLAI_MATH_LECTURE_EFFET_SISMIQUE(double& kh, double& kv, double& ag, double& s) {
    kh = backfill.kh;
    kv = backfill.kv;
    ag = backfill.ag;
    s = backfill.S;
}

void KOB_REMBLAI_MATH_LECTURE_LIMITE_INFINIE(double& limite) { limite = backfill.limite_infinie; }

void KOB_REMBLAI_MATH_COORDONNEE_POINT_SEGMENT(int i, double s, double& x, double& y, int& ierr) {
    // The segment's ends are read here, not through their accessor: the
    // engine asks for millions of points a run.
    ierr = 0;
    if (i < 1 || i > backfill.GLB_RMB2_NB_SEGR) return echec(ERR_NUM_SEGR, ierr);
    const double x1 = i == 1 ? 0.0 : backfill.GLB_RMB2_TAB_X_SEGR(i - 1);
    const double y1 = i == 1 ? 0.0 : backfill.GLB_RMB2_TAB_Y_SEGR(i - 1);
    const double x2 = backfill.GLB_RMB2_TAB_X_SEGR(i);
    const double y2 = backfill.GLB_RMB2_TAB_Y_SEGR(i);
    const double l = backfill.GLB_RMB2_TAB_L_SEGR(i);
    x = x1 + s * (x2 - x1) / l;
    y = y1 + s * (y2 - y1) / l;
}

void KOB_REMBLAI_MATH_CALCUL_BETA_LIM(double kh, double kv, bool eau, double gamma_w, double gamma_prime,
                                      double gamma_d, int i_eau, int i_situation, double phi, double& beta_lim) {
    // The ratio of the unit weights that the seismic angle sees under water.
    double numerator = 1.0;
    double denominator = 1.0;
    if (eau && i_situation == 0 && i_eau == 1) {
        numerator = gamma_prime + gamma_w;
        denominator = gamma_prime;
    } else if (eau && i_situation == 0 && i_eau == 0) {
        numerator = gamma_d;
        denominator = gamma_prime;
    }
    const double tan_theta = kh / (1.0 + kv);
    double theta = 0.0;
    if (denominator < EPS_GEOM) {
        // No buoyant weight: the ratio grows without bound, theta tends to
        // +-90 (0 without horizontal acceleration). The check of the
        // infinite segment refuses this case before it gets here.
        theta = tan_theta > 0.0 ? 90.0 : tan_theta < 0.0 ? -90.0 : 0.0;
    } else {
        theta = std::atan(tan_theta * numerator / denominator) / DEG_RAD;
    }
    beta_lim = phi - theta;
}

namespace {

// A segment steeper than phi in a static pass, and a seismic angle theta
// beyond phi (no backfill from level upwards can then be retained).
inline constexpr int ERR_PENTE_STATIQUE = 2200125;
inline constexpr int ERR_SEISME_TROP_FORT = 2200126;
inline constexpr int ERR_PENTE_SISMIQUE = 2200123;

// The figures of a slope beyond the seismic limit, enough to redo it by
// hand: the seismic cases hand the engine the design angle phi'd, and theta
// = atan(kh/(1+kv)), times the unit-weight ratio of a water table where
// there is one (kv signed by the design case). The error files are
// single-byte texts: the Greek letters are spelt out.
std::string figures_pente_sismique(double beta, double beta_lim, double phi, double kh, double kv) {
    const std::string deg(degree_sign);
    const auto f = [&](double a) { return refusal_figure(a) + deg; };
    const double theta = phi - beta_lim;
    const double ratio = std::tan(theta * DEG_RAD) * (1.0 + kv) / kh;
    const std::string formule =
        std::abs(ratio - 1.0) < 1e-9 ? "atan(kh/(1+kv))" : "atan(kh/(1+kv) x " + refusal_figure(ratio) + ")";
    const std::string suite = ", kh = " + refusal_figure(kh) + ", kv = " + refusal_figure(kv) + ")";
    // A level surface beyond the limit: theta alone exceeds phi'd.
    if (beta_lim < -TOLERANCE_PENTE_LIMITE && beta >= -TOLERANCE_PENTE_LIMITE) {
        const auto [t, p] = refusal_figures(theta, phi);
        return "theta = " + t + deg + " > phi'd = " + p + deg + " (theta = " + formule + suite;
    }
    const auto [b, l] = refusal_figures(beta, beta_lim);
    return "beta = " + b + deg + " > phi'd - theta = " + l + deg + " (phi'd = " + f(phi) + ", theta = " + formule +
           " = " + f(theta) + suite;
}

// How far rounding the engine's coordinates to their grid may move the slope
// of a segment of length L (deg): each end moves by half a step at most.
double arrondi_pente(double pas, double l) { return l > 0.0 ? 2.0 * pas / l / DEG_RAD : 0.0; }

// The grid step of the engine's backfill and facing coordinates.
double pas_coordonnees(int& ierr) {
    double etendue = 0.0;
    for (int i = 1; i <= backfill.GLB_RMB2_NB_SEGR; ++i)
        etendue = std::max({etendue, std::abs(backfill.GLB_RMB2_TAB_X_SEGR(i)), std::abs(backfill.GLB_RMB2_TAB_Y_SEGR(i))});
    int nb_segp = 0;
    KOB_PARMNT_SEG_MATH_LECTURE_NOMBRE_SEGMENT(nb_segp);
    for (int j = 1; j <= nb_segp; ++j) {
        double a = 0, b = 0;
        KOB_PARMNT_SEG_MATH_LECTURE_CARTESIEN_SEGMENT(j, a, b, ierr);
        if (ierr != 0) return 0.0;
        etendue = std::max({etendue, std::abs(a), std::abs(b)});
    }
    return cullman::input_grid_step(etendue);
}

// The last segment, which the infinite one continues, put on the bound RISING
// or FALLING (deg) when its slope lies within the check's band of it (the
// tolerance plus what the grid step PAS does to its slope), on either side:
// a slope the check takes as on a bound is computed as on it. The thrust of
// a wedge reaching out along a surface at its bound is a limit at infinity
// that a hair off the bound turns into a maximum far out (below) or an
// unbounded growth (above), which no search finds. The segments before it
// within their band of the same bound go with it: a strip's ends cut one
// given segment into several, and a piece left a hair off the bound moved
// the figures with the strip's length. The vertices move vertically, their
// abscissae kept, so that the strips keep their ends. The loads keep their
// direction: a vertical load turned with the surface would carry a hair of
// slope back into the limit at infinity.
void snap_last_segment(int n, double rising, double falling, double pas) {
    const auto band = [pas](int k) {
        return TOLERANCE_PENTE_LIMITE + arrondi_pente(pas, backfill.GLB_RMB2_TAB_L_SEGR(k));
    };
    const auto beta = [](int k) { return backfill.GLB_RMB2_TAB_BETA_SEGR(k); };
    double bound = 0.0;
    if (std::abs(beta(n) - rising) <= band(n)) {
        bound = rising;
    } else if (std::abs(beta(n) - falling) <= band(n)) {
        bound = falling;
    } else {
        return;
    }
    int first = n;
    while (first > 1 && std::abs(beta(first - 1) - bound) <= band(first - 1)) --first;
    bool on_bound = true;
    for (int k = first; k <= n; ++k) on_bound = on_bound && beta(k) == bound;
    if (on_bound) return;
    const double x0 = first == 1 ? 0.0 : backfill.GLB_RMB2_TAB_X_SEGR(first - 1);
    const double y0 = first == 1 ? 0.0 : backfill.GLB_RMB2_TAB_Y_SEGR(first - 1);
    const double t = std::tan(bound * PI / 180.0);
    const auto y_on_bound = [&](int k) { return y0 + (backfill.GLB_RMB2_TAB_X_SEGR(k) - x0) * t; };
    // Every vertex stays above the water table.
    if (has_water_zone()) {
        for (int k = first; k <= n; ++k)
            if (y_on_bound(k) <= backfill.cote_nappe) return;
    }
    for (int k = first; k <= n; ++k) {
        const double xa = k == 1 ? 0.0 : backfill.GLB_RMB2_TAB_X_SEGR(k - 1);
        const double ya = k == 1 ? 0.0 : backfill.GLB_RMB2_TAB_Y_SEGR(k - 1);
        const double y = y_on_bound(k);
        const double before = beta(k);
        backfill.GLB_RMB2_TAB_Y_SEGR(k) = y;
        backfill.GLB_RMB2_TAB_L_SEGR(k) = std::hypot(backfill.GLB_RMB2_TAB_X_SEGR(k) - xa, y - ya);
        backfill.GLB_RMB2_TAB_BETA_SEGR(k) = bound;
        loads_keep_direction(k, before, bound);
    }
}

// The last segment carries its direction on without end, and the grid step
// PAS of the coordinates turns a short segment by up to 2 PAS / l: a strip
// end or a vertex typed 3 mm before the end of a 1 km slope left a last
// piece, and so the infinite segment, 3.6e-5 degree off the slope, enough
// for a slip line to meet the surface kilometres out where the slope
// without the cut has none. The pieces at the end that go on from the one
// before within what the grid does to their slopes are put on the chord of
// the whole run of them, which ends on grid points as the uncut slope does:
// the vertices move vertically by no more than the grid's own rounding.
// Pieces of one slope to the last bit are left as they are. Whether any moved.
bool align_last_pieces(int n, double pas) {
    const auto band = [pas](int k) { return arrondi_pente(pas, backfill.GLB_RMB2_TAB_L_SEGR(k)); };
    const auto beta = [](int k) { return backfill.GLB_RMB2_TAB_BETA_SEGR(k); };
    int first = n;
    bool turned = false;
    while (first > 1 && std::abs(beta(first) - beta(first - 1)) <= band(first) + band(first - 1)) {
        turned = turned || beta(first) != beta(first - 1);
        --first;
    }
    if (!turned) return false;
    const double x0 = first == 1 ? 0.0 : backfill.GLB_RMB2_TAB_X_SEGR(first - 1);
    const double y0 = first == 1 ? 0.0 : backfill.GLB_RMB2_TAB_Y_SEGR(first - 1);
    const double dx = backfill.GLB_RMB2_TAB_X_SEGR(n) - x0;
    const double dy = backfill.GLB_RMB2_TAB_Y_SEGR(n) - y0;
    const auto y_on_chord = [&](int k) { return y0 + (backfill.GLB_RMB2_TAB_X_SEGR(k) - x0) / dx * dy; };
    for (int k = first; k < n; ++k) {
        const double y = y_on_chord(k);
        // A vertex off the chord by more than the rounding was typed so.
        if (std::abs(y - backfill.GLB_RMB2_TAB_Y_SEGR(k)) > 2.0 * pas) return false;
        if (has_water_zone() && y <= backfill.cote_nappe) return false;
    }
    const double chord = std::atan(dy / dx) * 180.0 / PI;
    for (int k = first; k <= n; ++k) {
        const double xa = k == 1 ? 0.0 : backfill.GLB_RMB2_TAB_X_SEGR(k - 1);
        const double ya = k == 1 ? 0.0 : backfill.GLB_RMB2_TAB_Y_SEGR(k - 1);
        const double y = k == n ? backfill.GLB_RMB2_TAB_Y_SEGR(n) : y_on_chord(k);
        const double before = beta(k);
        backfill.GLB_RMB2_TAB_Y_SEGR(k) = y;
        backfill.GLB_RMB2_TAB_L_SEGR(k) = std::hypot(backfill.GLB_RMB2_TAB_X_SEGR(k) - xa, y - ya);
        backfill.GLB_RMB2_TAB_BETA_SEGR(k) = chord;
        loads_keep_direction(k, before, chord);
    }
    return true;
}

}  // namespace

void KOB_REMBLAI_MATH_VERIFICATION_SEGMENT_INFINI(int& ierr) {
    ierr = 0;
    int n = 0;
    KOB_REMBLAI_SEG_MATH_LECTURE_NOMBRE_SEGMENT(n);
    double l_n = 0, beta_n = 0;
    KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(n, l_n, beta_n, ierr);
    if (ierr != 0) return;
    double phi = 0, c = 0, gamma = 0, gamma_d = 0;
    KOB_REMBLAI_MATH_LECTURE_NATURE(phi, c, gamma, gamma_d, ierr);
    if (ierr != 0) return;

    const double pas = pas_coordonnees(ierr);
    if (ierr != 0) return;
    if (align_last_pieces(n, pas)) {
        KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(n, l_n, beta_n, ierr);
        if (ierr != 0) return;
    }
    // Neither the last segment nor the infinite one may be steeper than phi.
    if (KOB_REMBLAI_PENTE_AU_DELA(std::abs(beta_n), phi, arrondi_pente(pas, l_n))) return echec(2200113, ierr);

    double kh = 0, kv = 0, ag = 0, s = 0;
    KOB_REMBLAI_MATH_LECTURE_EFFET_SISMIQUE(kh, kv, ag, s);
    double cote = 0, gamma_prime = 0, gamma_w = 0;
    int indicateur = 0, i_eau = 0, i_situation = 0;
    KOB_REMBLAI_MATH_LECTURE_ZONE_HYDROSTATIQUE(cote, gamma_prime, indicateur);
    KOB_REMBLAI_MATH_LECTURE_NATURE_EAU(gamma_w, i_eau, i_situation);
    const bool eau = indicateur == 1;
    // The water ratio of the limit slope divides by gamma' when the
    // situation is not 1.
    if (eau && i_situation == 0 && gamma_prime < EPS_GEOM) return echec(2200108, ierr);
    double beta_lim = 0;
    KOB_REMBLAI_MATH_CALCUL_BETA_LIM(kh, kv, eau, gamma_w, gamma_prime, gamma_d, i_eau, i_situation, phi, beta_lim);

    // Mononobe-Okabe holds only up to the limit slope, within the tolerance
    // of a slope given as exactly phi and rounded by the change of frame. The
    // code says what to change: the slope in a static pass, kh when even a
    // level surface is beyond the limit, else the slope against phi - theta.
    for (int i = 1; i <= n; ++i) {
        double l = 0, beta = 0;
        KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(i, l, beta, ierr);
        if (ierr != 0) return;
        if (!KOB_REMBLAI_PENTE_AU_DELA(beta, beta_lim, arrondi_pente(pas, l))) continue;
        if (kh == 0.0) return echec(ERR_PENTE_STATIQUE, ierr);
        const int code = beta_lim < -TOLERANCE_PENTE_LIMITE && beta >= -TOLERANCE_PENTE_LIMITE ? ERR_SEISME_TROP_FORT
                                                                                            : ERR_PENTE_SISMIQUE;
        return echec(code, ierr, figures_pente_sismique(beta, beta_lim, phi, kh, kv));
    }

    snap_last_segment(n, std::min(phi, beta_lim), -phi, pas);

    KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(n, l_n, beta_n, ierr);
    if (ierr != 0) return;
    if (beta_n >= -EPS_GEOM) return;

    // A descending infinite segment must pass under every facing vertex it
    // comes level with.
    double x_n = 0, y_n = 0;
    KOB_REMBLAI_MATH_LECTURE_CARTESIEN_SEGMENT(n, x_n, y_n, ierr);
    if (ierr != 0) return;
    const double t = std::tan(beta_n * PI / 180.0);
    int nb_segp = 0;
    KOB_PARMNT_SEG_MATH_LECTURE_NOMBRE_SEGMENT(nb_segp);
    for (int j = 1; j <= nb_segp; ++j) {
        double a = 0, b = 0;
        KOB_PARMNT_SEG_MATH_LECTURE_CARTESIEN_SEGMENT(j, a, b, ierr);
        if (ierr != 0) return;
        if (y_n >= b && a >= x_n + (b - y_n) / t) {
            echec(ERR_REMBLAI_SECANT, ierr);
            break;
        }
    }

    KOB_REMBLAI_MATH_LECTURE_ZONE_HYDROSTATIQUE(cote, gamma_prime, indicateur);
    if (ierr != 0 || cote == no_water_table) return;
    KOB_REMBLAI_MATH_STOCKER_LIMITE_INFINIE((cote - y_n) / std::sin(beta_n * PI / 180.0));
}

void KOB_REMBLAI_MATH_RECONSTRUCTION_REMBLAI(double beta_lim, int i_first, int n_pts, double x_start,
                                             double y_start, std::span<const double> txpt,
                                             std::span<const double> typt, int& ierr) {
    if (txpt.size() != typt.size() || txpt.size() < static_cast<std::size_t>(std::max(n_pts, 0))) {
        ierr = ERR_TAILLES_TABLEAUX;
        return;
    }
    if (i_first < 1) return echec(ERR_NUM_SEGR, ierr);
    if (n_pts < i_first) return;
    // Work copies, vertex k at index k, vertex 0 the start of the surface.
    std::vector<double> vx(static_cast<std::size_t>(n_pts) + 1);
    std::vector<double> vy(vx.size());
    vx[0] = x_start;
    vy[0] = y_start;
    for (std::size_t k = 1; k < vx.size(); ++k) {
        vx[k] = txpt[k - 1];
        vy[k] = typt[k - 1];
    }
    const auto at = [](int k) { return static_cast<std::size_t>(k); };
    const double t = std::tan(beta_lim * DEG_RAD);
    for (int j = i_first; j <= n_pts; ++j) {
        const double xa = vx[at(j - 1)];
        const double ya = vy[at(j - 1)];
        // A segment whose x does not grow is left to the creation to refuse.
        if (vx[at(j)] - xa > EPS_GEOM && slope_deg(xa, ya, vx[at(j)], vy[at(j)]) > beta_lim) {
            const double b0 = ya - xa * t;
            if (j < n_pts) {
                for (int k = j + 1; k <= n_pts; ++k) {
                    const double xp = vx[at(k - 1)], yp = vy[at(k - 1)];
                    const double xq = vx[at(k)], yq = vy[at(k)];
                    if (xq - xp > EPS_GEOM && slope_deg(xp, yp, xq, yq) < beta_lim) {
                        const double m = (yq - yp) / (xq - xp);
                        const double q = (yp * xq - yq * xp) / (xq - xp);
                        const double xi = (b0 - q) / (m - t);
                        if (xp <= xi && xi <= xq) {
                            vx[at(k - 1)] = xi;
                            vy[at(k - 1)] = (m * b0 - t * q) / (m - t);
                            break;
                        }
                    }
                    vy[at(k - 1)] = t * xp + b0;
                }
            } else {
                vy[at(j)] = t * vx[at(j)] + b0;
            }
            if (slope_deg(xa, ya, vx[at(j)], vy[at(j)]) >= beta_lim + EPS_GEOM) {
                ierr = ERR_ECHEC_PENTE;
                return;
            }
        }
        KOB_REMBLAI_MATH_CREER_CARTESIEN_SEGMENT(vx[at(j)], vy[at(j)], ierr, true);
        if (ierr != 0) return;
    }
}

void KOB_REMBLAI_MATH_MODIFICATION_SEGMENT(int i, double x, int& ierr) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    KOB_REMBLAI_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(i, x1, y1, x2, y2, ierr);
    if (ierr != 0) return;
    int& n = backfill.GLB_RMB2_NB_SEGR;
    if (n >= cullman::NB_SEGR_MAX) return echec(2200102, ierr, segments_au_dela(n));
    // Later formulas divide by a segment's length: no part may be of length 0.
    if (x - x1 < EPS_GEOM) return echec(2200304, ierr);
    if (x2 - x < EPS_GEOM) return echec(2200305, ierr);
    for (int k = n; k >= i; --k) {
        backfill.GLB_RMB2_TAB_X_SEGR(k + 1) = backfill.GLB_RMB2_TAB_X_SEGR(k);
        backfill.GLB_RMB2_TAB_Y_SEGR(k + 1) = backfill.GLB_RMB2_TAB_Y_SEGR(k);
        backfill.GLB_RMB2_TAB_L_SEGR(k + 1) = backfill.GLB_RMB2_TAB_L_SEGR(k);
        backfill.GLB_RMB2_TAB_BETA_SEGR(k + 1) = backfill.GLB_RMB2_TAB_BETA_SEGR(k);
    }
    ++n;
    const double r = (x - x1) / (x2 - x1);
    const double l = backfill.GLB_RMB2_TAB_L_SEGR(i);
    backfill.GLB_RMB2_TAB_X_SEGR(i) = x;
    backfill.GLB_RMB2_TAB_Y_SEGR(i) = y1 + r * (y2 - y1);
    backfill.GLB_RMB2_TAB_L_SEGR(i) = r * l;
    backfill.GLB_RMB2_TAB_L_SEGR(i + 1) = (1.0 - r) * l;
}

// ---- Data layer ----

void KOB_REMBLAI_GEOM_INITIAL() {
    user_segments = COM_RMB1{};
    KOB_REMBLAI_MATH_INITIAL();
}

void KOB_REMBLAI_GEOM_CREER_CARTESIEN_SEGMENT(double x, double y, int& ierr) {
    ierr = 0;
    KOB_REMBLAI_MATH_CREER_CARTESIEN_SEGMENT(x, y, ierr);
    if (ierr == 0) add_user_segment();
}

void KOB_REMBLAI_GEOM_CREER_POLAIRE_SEGMENT(double l, double beta, int& ierr) {
    ierr = 0;
    KOB_REMBLAI_MATH_CREER_POLAIRE_SEGMENT(l, beta, ierr);
    if (ierr == 0) add_user_segment();
}

void KOB_REMBLAI_GEOM_LECTURE_CARTESIEN_SEGMENT(int g, double& x, double& y, int& ierr) {
    if (!valid_user_segment(g, ierr)) return;
    KOB_REMBLAI_MATH_LECTURE_CARTESIEN_SEGMENT(last_internal(g), x, y, ierr);
}

void KOB_REMBLAI_GEOM_LECTURE_POLAIRE_SEGMENT(int g, double& l, double& beta, int& ierr) {
    if (!valid_user_segment(g, ierr)) return;
    double sum = 0.0, li = 0.0, beta_i = 0.0;
    for (int i = first_internal(g); i <= last_internal(g); ++i) {
        KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(i, li, beta_i, ierr);
        if (ierr != 0) return;
        sum += li;
    }
    KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(last_internal(g), li, beta_i, ierr);
    if (ierr != 0) return;
    l = sum;
    beta = beta_i;
}

void KOB_REMBLAI_GEOM_LECTURE_EXTREMITE_SEGMENT(int g, double& x1, double& y1, double& x2, double& y2,
                                               int& ierr) {
    if (!valid_user_segment(g, ierr)) return;
    double xs = 0.0, ys = 0.0, xe = 0.0, ye = 0.0;
    if (g > 1) KOB_REMBLAI_MATH_LECTURE_CARTESIEN_SEGMENT(first_internal(g) - 1, xs, ys, ierr);
    if (ierr == 0) KOB_REMBLAI_MATH_LECTURE_CARTESIEN_SEGMENT(last_internal(g), xe, ye, ierr);
    if (ierr != 0) return;
    x1 = xs;
    y1 = ys;
    x2 = xe;
    y2 = ye;
}

void KOB_REMBLAI_GEOM_LECTURE_NOMBRE_SEGMENT(int& m) { m = user_segments.GLB_RMB1_NB_SEGR_GEOM; }

void KOB_REMBLAI_GEOM_LECTURE_NUMERO_SEGMENT(int g, int& first, int& ierr) {
    if (!valid_user_segment(g, ierr)) return;
    first = first_internal(g);
}

void KOB_REMBLAI_GEOM_MODIFICATION_SEGMENT(int g, int& ierr) {
    if (!valid_user_segment(g, ierr)) return;
    for (int k = g + 1; k <= user_segments.GLB_RMB1_NB_SEGR_GEOM; ++k)
        ++user_segments.GLB_RMB1_PREMIER_NUM_SEGR_MATH(k);
}

void KOB_REMBLAI_GEOM_CREER_NATURE(double phi, double c, double gamma, double gamma_d, int& ierr) {
    ierr = 0;
    KOB_REMBLAI_MATH_CREER_NATURE(phi, c, gamma, gamma_d, ierr);
}

void KOB_REMBLAI_GEOM_LECTURE_NATURE(double& phi, double& c, double& gamma, double& gamma_d, int& ierr) {
    KOB_REMBLAI_MATH_LECTURE_NATURE(phi, c, gamma, gamma_d, ierr);
}

void KOB_REMBLAI_GEOM_CREER_ZONE_HYDROSTATIQUE(double cote, double gamma_prime, int indicateur, int& ierr) {
    ierr = 0;
    KOB_REMBLAI_MATH_CREER_ZONE_HYDROSTATIQUE(cote, gamma_prime, indicateur, ierr);
}

void KOB_REMBLAI_GEOM_LECTURE_ZONE_HYDROSTATIQUE(double& cote, double& gamma_prime, int& indicateur) {
    KOB_REMBLAI_MATH_LECTURE_ZONE_HYDROSTATIQUE(cote, gamma_prime, indicateur);
}

void KOB_REMBLAI_GEOM_CREER_EFFET_SISMIQUE(double kh, double kv, double ag, double s) {
    KOB_REMBLAI_MATH_CREER_EFFET_SISMIQUE(kh, kv, ag, s);
}

void KOB_REMBLAI_GEOM_LECTURE_EFFET_SISMIQUE(double& kh, double& kv, double& ag, double& s) {
    KOB_REMBLAI_MATH_LECTURE_EFFET_SISMIQUE(kh, kv, ag, s);
}

void KOB_REMBLAI_RESET_ETAT() {
    backfill = COM_RMB2{};
    user_segments = COM_RMB1{};
}

}  // namespace kob
