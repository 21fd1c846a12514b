// The wall, its backfill, ground and water as point lists in the wall's frame
// (metres; origin at the front bottom corner of the footing or base, x towards
// the backfill, y upward), and the drawing window that shows them. The wall
// drawings build every figure here from the values the accessors gave.
//
// Geometry that the data checks accept but that has no slope or no length
// (a gravity wall whose rear face has no height, a vertical last backfill
// segment) is given a defined value here, so that no point is ever NaN or
// infinite.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "keyword_codes.h"
#include "utl_04_dessin.h"

namespace kob {

// The six optimised dimensions, drawn in place of the data's values.
struct KOB_DES_DIMENSIONS_OPTIONS {
    std::optional<double> patin{};            // toe length of a T-shaped wall
    std::optional<double> talon{};            // heel length of a T-shaped wall
    std::optional<double> largeur_semelle{};  // only its presence counts
    std::optional<double> fruit{};            // front batter of a gravity wall, %
    std::optional<double> largeur_base{};     // base width of a gravity wall
    std::optional<double> epaisseur_haut{};   // top thickness of a gravity wall
};

// Dimensions of the wall, with the symbols of the formulas.
struct wall_dimensions {
    int type = 0;  // code_mot::KOB_TE or code_mot::KOB_POIDS
    double H = 0;  // stem height (T) or wall height (gravity)
    double e = 0;  // thickness at the top
    double f = 0;  // front batter, %
    // T-shaped wall
    double E = 0;   // stem thickness at the bottom
    double P = 0;   // toe length
    double T = 0;   // heel length
    double hs = 0;  // footing thickness under the stem
    double hp = 0;  // footing thickness at the toe front
    double ht = 0;  // footing thickness at the heel rear
    double Hk = 0;  // shear-key height, 0 without key
    double Wk = 0;  // shear-key width
    // gravity wall
    double B = 0;   // base width
    double d = 0;   // rear level difference
    double hi = 0;  // height of the intermediate base point, 0 without point
    double xi = 0;  // abscissa of the intermediate base point
};

// T-shaped wall: toe and heel replaced when any of the first three is given;
// gravity wall: batter, base and top thickness when any of the last three is.
void apply_optimised_dimensions(wall_dimensions& mur, const KOB_DES_DIMENSIONS_OPTIONS& dimensions);

// Run of the gravity wall's rear face per unit of height; 0 when the face
// has no height (d - hi - H = 0), the face then being taken vertical through
// the top rear corner.
double rear_slope(const wall_dimensions& mur);
// Abscissa of the front and back faces at height y (lines extended).
double front_face_x(const wall_dimensions& mur, double y);
double back_face_x(const wall_dimensions& mur, double y);

struct drawing_window {
    std::array<double, 2> x{-10.0, 10.0};  // left edge, right edge
    std::array<double, 2> y{-10.0, 10.0};  // bottom edge, top edge
};

// The window that shows the wall and the whole backfill surface, widened
// about its middle so that both axes have the same scale on `taille`.
drawing_window window_of(const wall_dimensions& mur, double g_amont, std::span<const double> longueur_rb,
                         std::span<const double> hauteur_rb, const UTL_04_TAILLE& taille);

// Break points of the backfill surface: from (x_b, g_amont) along the
// segments.
struct backfill_surface {
    std::vector<double> x;
    std::vector<double> y;
};
backfill_surface backfill_points(double x_b, double g_amont, std::span<const double> longueur_rb,
                                 std::span<const double> hauteur_rb);

// Height of the backfill surface at abscissa X, by linear interpolation on
// the segment to the right of X (the last segment extended beyond its end,
// the first one before its start). A segment without horizontal length gives
// the height of its end.
double Y_REMBLAI_QCQ(double x, std::span<const double> x_remblai, std::span<const double> y_remblai);

// Ground: backfill surface, level to the right edge, down to the bottom edge,
// along it, up to the downstream ground and to the front face.
UTL_04_TAB_XY ground_polygon(const wall_dimensions& mur, double g_aval, const backfill_surface& remblai,
                             const drawing_window& fenetre);
// Water below both levels, joined through the faces or, for a level below 0,
// through the wall's mid-line.
UTL_04_TAB_XY water_polygon(const wall_dimensions& mur, double w_aval, double w_amont,
                            const drawing_window& fenetre);
// The line on which the thrust is computed: the vertical through the heel end
// up to the backfill (T-shaped wall), the rear face (gravity wall).
UTL_04_TAB_XY facing_line(const wall_dimensions& mur, const backfill_surface& remblai);
// The ten points of the wall outline.
UTL_04_TAB_XY wall_outline(const wall_dimensions& mur);

}  // namespace kob
