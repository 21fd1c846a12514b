// What the modules of the wall library share and nobody else reads: the
// reporting of a failed check to its family, the catalogue lookup, and the
// wall body's outline as the other wall objects test and measure against it.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kob1_err.h"
#include "kob2_err.h"
#include "kob_kob.h"
#include "kob_math.h"
#include "kob_parem.h"
#include "kob_solam.h"
#include "kob_solav.h"
#include "text.h"

namespace kob::wall_detail {

// Stores CODE in IERR and signals it to the data objects' family.
inline void echec_kob1(int code, int& ierr) {
    ierr = code;
    KOB1_ERR_SIGNALER_ERREUR(code);
}

// Stores CODE in IERR and signals it to the umbrella family.
inline void echec_kob2(int code, int& ierr) {
    ierr = code;
    KOB2_ERR_SIGNALER_ERREUR(code);
}

// The text of CODE in a catalogue, cut to the library's width and without
// trailing blanks; empty when the catalogue does not hold it.
template <std::size_t N>
std::optional<std::string> catalogue_text(const std::pair<int, std::string_view> (&catalogue)[N], int code) {
    for (const auto& [c, text] : catalogue)
        if (c == code) return std::string(rtrim(cut(text, wall::LONGUEUR_MESSAGE)));
    return std::nullopt;
}

// Thrust data of one wall segment.
struct nature_segment {
    double delta = wall::DELTA_NON_SAISI;
    int npts = 0;
};

// Wall body (kob_kob.cpp). Vertex 0 is the origin; segment i runs from vertex
// i-1 to vertex i, and its own data sit at index i-1 of the segment arrays
// (see segment()).
struct COM_KOB {
    int type = -1;  // -1: not given
    int nseg = 0;
    std::array<wall::point, wall::NB_SEG_KOB_MAX + 1> vertices{};
    bool closed = false;
    std::array<nature_segment, wall::NB_SEG_KOB_MAX> natures{};
    int nsem = -1;  // -1: footing line not given (0 is a valid line)
    std::array<int, wall::NB_SEG_KOB_MAX> flags{};
    double gamma = -1.0;  // -1: not given
    double largeur = 1.0;
    double aire = -1.0;  // -1: area not computed
    double xg = 0.0;
    double yg = 0.0;

    nature_segment& segment(int i) {
        assert(i >= 1 && i <= wall::NB_SEG_KOB_MAX);
        return natures[static_cast<std::size_t>(i - 1)];
    }
    const nature_segment& segment(int i) const {
        assert(i >= 1 && i <= wall::NB_SEG_KOB_MAX);
        return natures[static_cast<std::size_t>(i - 1)];
    }
    // Vertex I (0..nseg), the end of segment I.
    wall::point vertex(int i) const {
        assert(i >= 0 && i <= nseg);
        return vertices[static_cast<std::size_t>(i)];
    }
    // V(0) .. V(nseg).
    std::span<const wall::point> outline() const {
        return std::span<const wall::point>(vertices).first(static_cast<std::size_t>(nseg) + 1);
    }
    // The point at relative abscissa T of segment I (1..nseg).
    wall::point point(int i, double t) const {
        return wall::point_at(vertex(i - 1), vertex(i), t);
    }
};
const COM_KOB& com_kob();

// Area and centroid of a counter-clockwise polygon.
struct aire_centre {
    double a = 0.0;
    double xg = 0.0;
    double yg = 0.0;
};
inline aire_centre surface(std::span<const wall::point> poly) {
    std::vector<double> x, y;
    for (const auto& p : poly) {
        x.push_back(p.x);
        y.push_back(p.y);
    }
    aire_centre r;
    KOB_MATH_SURFACE_CENTRE_LIGNE_BRISEE_FERMEE(1, static_cast<int>(poly.size()), x, y, r.a, r.xg, r.yg);
    return r;
}
// WHOLE less PART, the centroid by moments; zeros when either area or the
// difference is below the tolerance.
inline aire_centre difference(aire_centre whole, aire_centre part) {
    const double a = whole.a - part.a;
    if (whole.a < wall::EPS_GEOM || a < wall::EPS_GEOM) return {};
    return {a, (whole.a * whole.xg - part.a * part.xg) / a, (whole.a * whole.yg - part.a * part.yg) / a};
}

// Area and centroid of a soil block, split at the water level: part 1 above
// the water, part 2 below. A1 = -1 while not computed.
struct bloc_sol {
    double a1 = -1.0;
    double xg1 = 0.0;
    double yg1 = 0.0;
    double a2 = 0.0;
    double xg2 = 0.0;
    double yg2 = 0.0;
};

// The block POLY split at the water level Y_W (part 2 below it); without
// water (EAU false) part 2 is zero.
inline bloc_sol decouper_bloc(std::span<const wall::point> poly, bool eau, double y_w) {
    const aire_centre whole = surface(poly);
    aire_centre below{};
    if (eau) below = surface(wall::clip_half_plane(poly, y_w, wall::half_plane::below));
    if (below.a < wall::EPS_GEOM) below = {};
    const aire_centre above = below.a == 0.0 ? whole : difference(whole, below);
    return {above.a, above.xg, above.yg, below.a, below.xg, below.yg};
}
inline aire_centre partie(const bloc_sol& b, int i) {
    return i == 1 ? aire_centre{b.a1, b.xg1, b.yg1} : aire_centre{b.a2, b.xg2, b.yg2};
}

// Water of a soil: unit weight, whether it moves with the soil in an
// earthquake, whether the situation takes it into account.
struct nature_eau {
    double gamma_w = 1.0;
    int i_eau = 1;
    int i_situation = 1;
};

// Both soils check their water in one order: i_eau, i_situation, gamma_w;
// nothing is stored when a check fails.
inline void creer_nature_eau(nature_eau& eau, double gamma_w, int i_eau, int i_situation, int& ierr) {
    constexpr int err_gamma_w = 2300214;
    constexpr int err_i_eau = 2300215;
    constexpr int err_i_situation = 2300217;
    ierr = 0;
    if (i_eau != 0 && i_eau != 1) return echec_kob1(err_i_eau, ierr);
    if (i_situation != 0 && i_situation != 1) return echec_kob1(err_i_situation, ierr);
    if (!(gamma_w >= -wall::EPS_GEOM)) return echec_kob1(err_gamma_w, ierr);
    eau = {gamma_w, i_eau, i_situation};
}

inline void lire_nature_eau(const nature_eau& eau, double& gamma_w, int& i_eau, int& i_situation) {
    gamma_w = eau.gamma_w;
    i_eau = eau.i_eau;
    i_situation = eau.i_situation;
}

// Upstream soil (kob_solam.cpp; its segment layer kob_solam_seg.cpp reads and
// writes it too). Internal segment i ends at (x[i-1], y[i-1]); segment 1
// starts at the origin. premier[k-1] is the first internal segment of user
// segment k.
struct COM_SOLAM {
    wall::point origine{};  // exactly (0, 0): not given
    int iseg_origine = 0;
    int n = 0;
    std::array<double, wall::NB_SEGR_MAX> GLB_AM2_TAB_X_SEGR{};
    std::array<double, wall::NB_SEGR_MAX> GLB_AM2_TAB_Y_SEGR{};
    std::array<double, wall::NB_SEGR_MAX> GLB_AM2_TAB_L_SEGR{};
    std::array<double, wall::NB_SEGR_MAX> GLB_AM2_TAB_BETA_SEGR{};
    int nu = 0;
    std::array<int, wall::NB_SEGR_MAX> GLB_AM1_PREMIER_NUM_SEGR_MATH{};
    // Nature; gamma = -1: not given.
    double phi = 0.0;
    double c = 0.0;
    double gamma = wall::VALEUR_NON_SAISIE;
    double gamma_d = 0.0;
    double k = 0.0;
    // Water zone; gamma' = -1: none.
    double y_w = wall::COTE_NAPPE_ABSENTE;
    double gamma_prime = wall::VALEUR_NON_SAISIE;
    int flag = 0;
    nature_eau eau{};
    bloc_sol bloc{};

    bool origin_given() const { return !(origine.x == 0.0 && origine.y == 0.0); }
    // End point of internal segment I (1..n); the origin for I = 0.
    wall::point end_point(int i) const {
        assert(i >= 0 && i <= n);
        if (i == 0) return origine;
        const auto j = static_cast<std::size_t>(i - 1);
        return {GLB_AM2_TAB_X_SEGR[j], GLB_AM2_TAB_Y_SEGR[j]};
    }
    int& premier(int k) {
        assert(k >= 1 && k <= wall::NB_SEGR_MAX);
        return GLB_AM1_PREMIER_NUM_SEGR_MATH[static_cast<std::size_t>(k - 1)];
    }
    int premier(int k) const {
        assert(k >= 1 && k <= wall::NB_SEGR_MAX);
        return GLB_AM1_PREMIER_NUM_SEGR_MATH[static_cast<std::size_t>(k - 1)];
    }
    // Last internal segment of user segment K.
    int dernier(int k) const { return k == nu ? n : premier(k + 1) - 1; }
};
COM_SOLAM& com_solam();

// Downstream soil (kob_solav.cpp).
struct COM_SOLAV {
    // Ground point on the wall front; iseg_profil = 0: not given.
    double x_p = 0.0;
    double y_p = 0.0;
    int iseg_profil = 0;
    // Nature; gamma = -1: not given.
    double gamma = wall::VALEUR_NON_SAISIE;
    double gamma_d = 0.0;
    double r3 = 0.0;
    double y_inf = 0.0;
    double k = 0.0;
    // Foot of the vertical downstream facing; iseg_pied = 0: not placed.
    int iseg_pied = 0;
    double t_pied = 0.0;
    // Water zone; gamma' = -1: none.
    double y_w = wall::COTE_NAPPE_ABSENTE;
    double gamma_prime = wall::VALEUR_NON_SAISIE;
    nature_eau eau{};
    // Whole block, block below the stem origin, block above it.
    bloc_sol bloc{};
    bloc_sol bloc_entre_0_et_origine_voile{};
    bloc_sol bloc_au_dessus_origine_voile{};
};
const COM_SOLAV& com_solav();

// Facing (kob_parem.cpp; kob_parem_seg.cpp reads it). Facing segment i ends
// at vertices[i-1].
struct COM_PAREM {
    int nf = 0;
    std::array<wall::point, wall::NB_SEGP_MAX> vertices{};
    std::array<nature_segment, wall::NB_SEGP_MAX> natures{};
    int origine = 0;       // internal backfill segment starting there; 0: not given
    int iseg_extremite = 0;  // 0: not given
    double t_extremite = 0.0;
    int dos_fictif = 0;  // the segment that is a T-wall's virtual back; 0: none
};
COM_PAREM& com_parem();

// A relative abscissa within [0, 1] up to the tolerance.
inline bool relative_abscissa_ok(double t) { return t >= -wall::EPS_GEOM && t <= 1.0 + wall::EPS_GEOM; }

}  // namespace kob::wall_detail
