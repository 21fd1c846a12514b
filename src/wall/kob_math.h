// Plane geometry of the wall library: area and centroid of a closed polygon,
// resultants of a pressure varying linearly along a segment, and the small
// segment and polygon routines the wall objects build their checks from.
//
// Wall frame: x horizontal towards the backfill, y up, origin at the wall
// origin; m, force per m run, degrees. Moments are about the origin, positive
// counter-clockwise (M = x V - y H). Pure functions: no state, no error.
#pragma once

#include <optional>
#include <span>
#include <vector>

namespace kob {

namespace wall {
// Tolerance of every geometric comparison of the wall library.
inline constexpr double EPS_GEOM = 1e-7;
inline constexpr double PI = 3.141592653589793;
}  // namespace wall

// Area A and centroid (XG, YG) of the polygon of the first N vertices
// (TABX(j), TABY(j)), closed back to the first. A is positive for a
// counter-clockwise polygon when O is odd, for a clockwise one when O is even,
// negative otherwise. Fewer than 3 vertices, or |A| < 1e-7, give a zero
// centroid (and A = 0 below 3 vertices). N beyond the arrays is cut to their
// length.
void KOB_MATH_SURFACE_CENTRE_LIGNE_BRISEE_FERMEE(int o, int n, std::span<const double> tabx,
                                                std::span<const double> taby, double& a, double& xg,
                                                double& yg);
// Resultant (H, V, M) of a pressure P1 at (X1, Y1) varying linearly to P2 at
// (X2, Y2), normal to the segment, on the right-hand side of the direction of
// travel; S = 0 reverses it.
void KOB_MATH_ACTION_POUSSEE_TRAPEZOIDALE_NORMALE(int s, double x1, double y1, double p1, double x2, double y2,
                                                 double p2, double& h, double& v, double& m);
// The same pressure inclined by DELTA (deg) to the normal, towards the
// direction of travel.
void KOB_MATH_ACTION_POUSSEE_TRAPEZOIDALE(double x1, double y1, double p1, double x2, double y2, double p2,
                                          double delta, double& h, double& v, double& m);

namespace wall {

struct point {
    double x = 0.0;
    double y = 0.0;
};

// A + t (B - A).
point point_at(point a, point b, double t);
// Distance from P to the segment AB (to A when the segment has no length).
double distance_point_segment(point p, point a, point b);
// The segments AB and CD have a common point within EPS_GEOM: crossing,
// touching or overlapping.
bool segments_touch(point a, point b, point c, point d);
// The segments AB and CD cross at a point interior to both, farther than
// EPS_GEOM from their four ends; collinear segments never do.
bool segments_cross_properly(point a, point b, point c, point d);

// Where the horizontal y = C meets segment SEGMENT (numbered from 1) of a
// broken line: relative abscissa T from its start, and abscissa X.
struct horizontal_crossing {
    int segment = 0;
    double t = 0.0;
    double x = 0.0;
};
// Crossings of y = C with the broken line VERTICES(0) -> VERTICES(1) -> ...,
// segment k running from vertex k-1 to vertex k, in segment order. A
// horizontal segment at the level (within EPS_GEOM) gives both its ends;
// another gives one point when C lies within EPS_GEOM of its span, its
// relative abscissa clamped to [0, 1].
std::vector<horizontal_crossing> horizontal_crossings(std::span<const point> vertices, double c);
// The crossing of largest (or smallest) x; crossings within EPS_GEOM in x go
// to the higher segment number. Empty when there is none.
std::optional<horizontal_crossing> rightmost_crossing(std::span<const horizontal_crossing> crossings);
std::optional<horizontal_crossing> leftmost_crossing(std::span<const horizontal_crossing> crossings);

// The part of POLYGON on one side of the horizontal y = C (closed polygon,
// vertices in order; the order is kept). Empty when nothing lies there.
enum class half_plane { below, above };
std::vector<point> clip_half_plane(std::span<const point> polygon, double c, half_plane keep);

}  // namespace wall

}  // namespace kob
