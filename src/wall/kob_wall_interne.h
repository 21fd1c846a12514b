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

#include "kob1_err.h"
#include "kob2_err.h"
#include "kob_kob.h"
#include "kob_math.h"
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

// A relative abscissa within [0, 1] up to the tolerance.
inline bool relative_abscissa_ok(double t) { return t >= -wall::EPS_GEOM && t <= 1.0 + wall::EPS_GEOM; }

}  // namespace kob::wall_detail
