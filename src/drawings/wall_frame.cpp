#include "wall_frame.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kob {
namespace {

// Single-precision factors of the window, kept as the drawings were made.
constexpr double facteur_largeur = static_cast<double>(1.1f);
constexpr double facteur_hauteur = static_cast<double>(1.2f);
// Two abscissae closer than this are one break point.
constexpr double tolerance_abscisse = 1e-5;
// A rear face lower than this has no slope.
constexpr double tolerance_hauteur = 1e-7;

bool finite(const drawing_window& w) {
    return std::isfinite(w.x[0]) && std::isfinite(w.x[1]) && std::isfinite(w.y[0]) && std::isfinite(w.y[1]);
}

}  // namespace

void apply_optimised_dimensions(wall_dimensions& mur, const KOB_DES_DIMENSIONS_OPTIONS& dimensions) {
    if (mur.type == code_mot::KOB_TE && (dimensions.patin || dimensions.talon || dimensions.largeur_semelle)) {
        mur.P = dimensions.patin.value_or(mur.P);
        mur.T = dimensions.talon.value_or(mur.T);
    } else if (mur.type == code_mot::KOB_POIDS &&
               (dimensions.fruit || dimensions.largeur_base || dimensions.epaisseur_haut)) {
        mur.f = dimensions.fruit.value_or(mur.f);
        mur.B = dimensions.largeur_base.value_or(mur.B);
        mur.e = dimensions.epaisseur_haut.value_or(mur.e);
    }
}

double rear_slope(const wall_dimensions& mur) {
    const double hauteur_face = mur.d - mur.hi - mur.H;
    if (std::abs(hauteur_face) < tolerance_hauteur) return 0.0;
    const double s = (mur.B - mur.e - mur.f * mur.H / 100.0) / hauteur_face;
    return std::isfinite(s) ? s : 0.0;
}

double front_face_x(const wall_dimensions& mur, double y) {
    if (mur.type == code_mot::KOB_TE) return mur.P + mur.f * (y - mur.hs) / 100.0;
    return mur.f * y / 100.0;
}

double back_face_x(const wall_dimensions& mur, double y) {
    if (mur.type == code_mot::KOB_TE) {
        // The data checks keep the stem height above 0.
        const double fruit_arriere = mur.H != 0.0 ? (mur.e - mur.E) / mur.H : 0.0;
        return mur.P + (mur.f / 100.0 + fruit_arriere) * (y - mur.hs) + mur.E;
    }
    const double s = rear_slope(mur);
    return mur.f * mur.H / 100.0 + mur.e + s * y - s * mur.H;
}

drawing_window window_of(const wall_dimensions& mur, double g_amont, std::span<const double> longueur_rb,
                         std::span<const double> hauteur_rb, const UTL_04_TAILLE& taille) {
    const double x_fin = back_face_x(mur, g_amont) + std::accumulate(longueur_rb.begin(), longueur_rb.end(), 0.0);
    const double y_fin = g_amont + std::accumulate(hauteur_rb.begin(), hauteur_rb.end(), 0.0);
    drawing_window w;
    w.x[0] = -1.0;
    if (mur.type == code_mot::KOB_TE) {
        w.x[1] = std::max(facteur_largeur * (mur.P + mur.E + mur.T), facteur_largeur * x_fin);
        w.y[0] = std::min(-1.5 * mur.Hk, -0.5);
        w.y[1] = std::max(facteur_hauteur * (mur.hs + mur.H), facteur_hauteur * y_fin);
    } else {
        w.x[1] = std::max(facteur_largeur * mur.B, facteur_largeur * x_fin);
        w.y[0] = std::min(-1.5 * mur.hi, -1.0);
        w.y[1] = std::max(facteur_hauteur * mur.H, facteur_hauteur * y_fin);
    }
    // Values out of any sensible range leave a window that can still be drawn.
    if (!finite(w) || !(w.x[1] > w.x[0]) || !(w.y[1] > w.y[0])) w = drawing_window{};

    // Same scale on both axes: widen the shorter span about its middle.
    const double largeur = taille[0];
    const double hauteur = taille[1];
    const double dx = w.x[1] - w.x[0];
    const double dy = w.y[1] - w.y[0];
    const double rx = largeur / dx;
    const double ry = hauteur / dy;
    if (rx >= ry || std::isnan(rx) || std::isnan(ry)) {
        w.x[1] = (w.x[1] + w.x[0] + dy * largeur / hauteur) / 2.0;
        w.x[0] = w.x[1] - dy * largeur / hauteur;
    } else {
        w.y[1] = (w.y[1] + w.y[0] + dx * hauteur / largeur) / 2.0;
        w.y[0] = w.y[1] - dx * hauteur / largeur;
    }
    // A picture without height or width cannot be widened.
    if (!finite(w)) w = drawing_window{};
    return w;
}

backfill_surface backfill_points(double x_b, double g_amont, std::span<const double> longueur_rb,
                                 std::span<const double> hauteur_rb) {
    const std::size_t n = std::min(longueur_rb.size(), hauteur_rb.size());
    backfill_surface s;
    s.x.push_back(x_b);
    s.y.push_back(g_amont);
    for (std::size_t k = 0; k < n; ++k) {
        s.x.push_back(s.x.back() + longueur_rb[k]);
        s.y.push_back(s.y.back() + hauteur_rb[k]);
    }
    return s;
}

double Y_REMBLAI_QCQ(double x, std::span<const double> x_remblai, std::span<const double> y_remblai) {
    const std::size_t m = std::min(x_remblai.size(), y_remblai.size());
    if (m == 0) return 0.0;
    if (m == 1) return y_remblai[0];
    // Nearest break point more than the tolerance to the right (0-based k).
    std::size_t k = m - 1;
    double plus_proche = 0.0;
    bool trouve = false;
    for (std::size_t i = 0; i < m; ++i) {
        const double distance = x_remblai[i] - x;
        if (distance > tolerance_abscisse && (!trouve || distance < plus_proche)) {
            plus_proche = distance;
            k = i;
            trouve = true;
        }
    }
    // Left of the first point: the first segment, extended backwards.
    k = std::max<std::size_t>(k, 1);
    const double longueur = x_remblai[k] - x_remblai[k - 1];
    if (longueur == 0.0) return y_remblai[k];
    const double t = (x - x_remblai[k - 1]) / longueur;
    return y_remblai[k - 1] + t * (y_remblai[k] - y_remblai[k - 1]);
}

UTL_04_TAB_XY ground_polygon(const wall_dimensions& mur, double g_aval, const backfill_surface& remblai,
                             const drawing_window& fenetre) {
    UTL_04_TAB_XY p;
    for (std::size_t k = 0; k < remblai.x.size(); ++k) p.push_back({remblai.x[k], remblai.y[k]});
    const double y_fin = remblai.y.empty() ? g_aval : remblai.y.back();
    p.push_back({fenetre.x[1], y_fin});
    p.push_back({fenetre.x[1], fenetre.y[0]});
    p.push_back({fenetre.x[0], fenetre.y[0]});
    p.push_back({fenetre.x[0], g_aval});
    p.push_back({front_face_x(mur, g_aval), g_aval});
    return p;
}

UTL_04_TAB_XY water_polygon(const wall_dimensions& mur, double w_aval, double w_amont,
                            const drawing_window& fenetre) {
    const double bas = fenetre.y[0];
    const double amont = std::max(w_amont, bas);
    const double aval = std::max(w_aval, bas);
    const bool te = mur.type == code_mot::KOB_TE;
    const double milieu = te ? mur.P + mur.E * 0.5 : mur.B * 0.5;
    const UTL_04_POINT pied{milieu, te ? mur.hs : 0.0};
    UTL_04_TAB_XY p;
    p.push_back({w_amont >= 0.0 ? back_face_x(mur, w_amont) : milieu, amont});
    p.push_back({fenetre.x[1], amont});
    p.push_back({fenetre.x[1], bas});
    p.push_back({fenetre.x[0], bas});
    p.push_back({fenetre.x[0], aval});
    p.push_back({w_aval >= 0.0 ? front_face_x(mur, w_aval) : milieu, aval});
    // One level below 0 and the other not: closed through the stem base.
    if ((w_amont < 0.0) != (w_aval < 0.0)) p.push_back(pied);
    return p;
}

UTL_04_TAB_XY facing_line(const wall_dimensions& mur, const backfill_surface& remblai) {
    if (mur.type == code_mot::KOB_TE) {
        const double x = mur.P + mur.E + mur.T;
        return {{x, mur.ht}, {x, Y_REMBLAI_QCQ(x, remblai.x, remblai.y)}};
    }
    return {{mur.B, mur.d - mur.hi}, {mur.f * mur.H / 100.0 + mur.e, mur.H}};
}

UTL_04_TAB_XY wall_outline(const wall_dimensions& mur) {
    if (mur.type == code_mot::KOB_TE) {
        const double arriere = mur.P + mur.E + mur.T;
        const double tete_avant = mur.P + mur.f * mur.H / 100.0;
        return {{arriere - mur.Wk, 0.0},
                {arriere - mur.Wk, -mur.Hk},
                {arriere, -mur.Hk},
                {arriere, mur.ht},
                {mur.P + mur.E, mur.hs},
                {tete_avant + mur.e, mur.hs + mur.H},
                {tete_avant, mur.hs + mur.H},
                {mur.P, mur.hs},
                {0.0, mur.hp},
                {0.0, 0.0}};
    }
    const double tete_avant = mur.f * mur.H / 100.0;
    UTL_04_TAB_XY p{{mur.xi, -mur.hi}, {mur.B, mur.d - mur.hi}, {tete_avant + mur.e, mur.H}, {tete_avant, mur.H}};
    p.resize(10, UTL_04_POINT{0.0, 0.0});
    return p;
}

}  // namespace kob
