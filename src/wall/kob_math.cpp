#include "kob_math.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kob {

using wall::EPS_GEOM;

void KOB_MATH_SURFACE_CENTRE_LIGNE_BRISEE_FERMEE(int o, int n, std::span<const double> tabx,
                                                std::span<const double> taby, double& a, double& xg,
                                                double& yg) {
    const std::size_t count = std::min({n < 0 ? std::size_t{0} : static_cast<std::size_t>(n), tabx.size(),
                                        taby.size()});
    a = 0.0;
    xg = 0.0;
    yg = 0.0;
    if (count < 3) return;

    const double f = (o % 2 != 0) ? -1.0 : 1.0;
    double area = 0.0;
    double moment_x = 0.0;
    double moment_y = 0.0;
    // Signed trapezoid between each edge and the line y = 0; the closing edge
    // first, as the sums are always formed.
    const auto add_edge = [&](std::size_t from, std::size_t to) {
        const double xa = tabx[from], ya = taby[from];
        const double xb = tabx[to], yb = taby[to];
        const double dx = xb - xa;
        area += f * (yb + ya) * dx / 2.0;
        moment_x += f * dx / 2.0 * (ya * (xb + xa) + (yb - ya) * (2.0 / 3.0 * xb + 1.0 / 3.0 * xa));
        moment_y += f * dx * (yb * yb + yb * ya + ya * ya) / 6.0;
    };
    add_edge(count - 1, 0);
    for (std::size_t j = 1; j < count; ++j) add_edge(j - 1, j);

    a = area;
    if (std::abs(area) >= EPS_GEOM) {
        xg = moment_x / area;
        yg = moment_y / area;
    }
}

namespace {

// Resultant of the pressure along the segment; (CX, CY) is the unit direction
// the mean pressure acts in, times the segment length.
void trapezoidal_resultant(double x1, double y1, double p1, double x2, double y2, double p2, double fx, double fy,
                           double& h, double& v, double& m) {
    const double sum = p1 + p2;
    h = sum / 2.0 * fx;
    v = sum / 2.0 * fy;
    const double c = (2.0 * p2 + p1) / (3.0 * sum);
    const double xc = x1 + c * (x2 - x1);
    const double yc = y1 + c * (y2 - y1);
    m = v * xc - h * yc;
}

}  // namespace

void KOB_MATH_ACTION_POUSSEE_TRAPEZOIDALE_NORMALE(int s, double x1, double y1, double p1, double x2, double y2,
                                                 double p2, double& h, double& v, double& m) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (std::abs(p1 + p2) > EPS_GEOM * (std::abs(p1) + std::abs(p2))) {
        trapezoidal_resultant(x1, y1, p1, x2, y2, p2, dy, -dx, h, v, m);
    } else {
        // The pressure changes sign: no force, the couple of the antisymmetric part.
        h = 0.0;
        v = 0.0;
        m = p1 * (dx * dx + dy * dy) / 6.0;
    }
    if (s == 0) {
        h = -h;
        v = -v;
        m = -m;
    }
}

void KOB_MATH_ACTION_POUSSEE_TRAPEZOIDALE(double x1, double y1, double p1, double x2, double y2, double p2,
                                          double delta, double& h, double& v, double& m) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double d = delta * wall::PI / 180.0;
    if (std::abs(p1 + p2) > EPS_GEOM * (std::abs(p1) + std::abs(p2))) {
        trapezoidal_resultant(x1, y1, p1, x2, y2, p2, dy * std::cos(d) + dx * std::sin(d),
                              dy * std::sin(d) - dx * std::cos(d), h, v, m);
    } else {
        h = 0.0;
        v = 0.0;
        m = p1 * (dx * dx + dy * dy) * std::cos(d) / 6.0;
    }
}

namespace wall {
namespace {

double cross(point o, point a, point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool strictly_opposite(double u, double v) { return (u > 0.0 && v < 0.0) || (u < 0.0 && v > 0.0); }

}  // namespace

point point_at(point a, point b, double t) { return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}; }

double distance_point_segment(point p, point a, point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = 0.0;
    if (length2 > 0.0) t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    const point q = point_at(a, b, t);
    return std::hypot(p.x - q.x, p.y - q.y);
}

bool segments_touch(point a, point b, point c, point d) {
    if (strictly_opposite(cross(a, b, c), cross(a, b, d)) && strictly_opposite(cross(c, d, a), cross(c, d, b)))
        return true;
    return std::min({distance_point_segment(a, c, d), distance_point_segment(b, c, d),
                     distance_point_segment(c, a, b), distance_point_segment(d, a, b)}) <= EPS_GEOM;
}

bool segments_cross_properly(point a, point b, point c, point d) {
    if (!strictly_opposite(cross(a, b, c), cross(a, b, d)) || !strictly_opposite(cross(c, d, a), cross(c, d, b)))
        return false;
    // A crossing this close to an end is a touch, not a crossing.
    return std::min({distance_point_segment(a, c, d), distance_point_segment(b, c, d),
                     distance_point_segment(c, a, b), distance_point_segment(d, a, b)}) > EPS_GEOM;
}

std::vector<horizontal_crossing> horizontal_crossings(std::span<const point> vertices, double c) {
    std::vector<horizontal_crossing> out;
    for (std::size_t k = 1; k < vertices.size(); ++k) {
        const point a = vertices[k - 1];
        const point b = vertices[k];
        const int segment = static_cast<int>(k);
        if (std::abs(b.y - a.y) <= EPS_GEOM) {
            if (std::abs(c - a.y) <= EPS_GEOM) {
                out.push_back({segment, 0.0, a.x});
                out.push_back({segment, 1.0, b.x});
            }
            continue;
        }
        if (c < std::min(a.y, b.y) - EPS_GEOM || c > std::max(a.y, b.y) + EPS_GEOM) continue;
        const double t = std::clamp((c - a.y) / (b.y - a.y), 0.0, 1.0);
        out.push_back({segment, t, a.x + t * (b.x - a.x)});
    }
    return out;
}

namespace {

// SIGN = +1 for the largest x, -1 for the smallest; a tie within EPS_GEOM
// goes to the higher segment number.
std::optional<horizontal_crossing> extreme_crossing(std::span<const horizontal_crossing> crossings, double sign) {
    std::optional<horizontal_crossing> best;
    for (const auto& c : crossings) {
        if (!best) {
            best = c;
            continue;
        }
        const double gain = sign * (c.x - best->x);
        const bool tie = std::abs(c.x - best->x) <= EPS_GEOM;
        if ((tie && c.segment >= best->segment) || (!tie && gain > 0.0)) best = c;
    }
    return best;
}

}  // namespace

std::optional<horizontal_crossing> rightmost_crossing(std::span<const horizontal_crossing> crossings) {
    return extreme_crossing(crossings, 1.0);
}

std::optional<horizontal_crossing> leftmost_crossing(std::span<const horizontal_crossing> crossings) {
    return extreme_crossing(crossings, -1.0);
}

std::vector<point> clip_half_plane(std::span<const point> polygon, double c, half_plane keep) {
    const auto inside = [&](point p) { return keep == half_plane::below ? p.y <= c : p.y >= c; };
    std::vector<point> out;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const point current = polygon[i];
        const point previous = polygon[(i + n - 1) % n];
        const bool current_in = inside(current);
        const bool previous_in = inside(previous);
        if (current_in != previous_in) {
            const double t = (c - previous.y) / (current.y - previous.y);
            out.push_back({previous.x + t * (current.x - previous.x), c});
        }
        if (current_in) out.push_back(current);
    }
    return out;
}

}  // namespace wall

}  // namespace kob
