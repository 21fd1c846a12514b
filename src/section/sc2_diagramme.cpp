// Force plane and boundary search of the interaction diagram.
#include "sc2_diagramme.h"

#include <cmath>

#include "sc2_efforts.h"

namespace kob {

namespace {

struct etat_diagramme {
    std::array<std::array<double, 3>, 3> a_plan{};  // A1, A2, A3
    bool controle_bornes = false;
};
etat_diagramme glob;

// Outward steps 2^k; inward steps alternate a shrinking 0.5^i and a growing
// 1.3^i so that a start far outside still comes back inside.
constexpr std::array<double, 10> tab_gonflement_ext() {
    std::array<double, 10> t{};
    double v = 1.0;
    for (auto& e : t) e = v *= 2.0;
    return t;
}
std::array<double, 20> tab_variation_int() {
    std::array<double, 20> t{};
    for (int i = 1; i <= 10; ++i) {
        t[2 * i - 2] = std::pow(0.5, i);
        t[2 * i - 1] = std::pow(1.3, i);
    }
    return t;
}

DGI_XY pas(const DGI_XY& p, double t, const DGI_XY& d) { return {p[0] + t * d[0], p[1] + t * d[1]}; }

}  // namespace

void LOC_FIXER_CONTROLE_BORNES(bool controle_bornes) { glob.controle_bornes = controle_bornes; }

void LOC_INVERSER_MAT_PLAN(const matrix_view<const double>& m, double niveau, SC2_STATUT& statut) {
    // Cofactor C(i, j) from the 2 x 2 minor without row i and column j.
    const auto cof = [&](int i, int j) {
        const int r1 = i == 1 ? 2 : 1, r2 = i == 3 ? 2 : 3;
        const int c1 = j == 1 ? 2 : 1, c2 = j == 3 ? 2 : 3;
        const double minor = m(r1, c1) * m(r2, c2) - m(r1, c2) * m(r2, c1);
        return (i + j) % 2 == 0 ? minor : -minor;
    };
    const double det = m(1, 1) * cof(1, 1) + m(2, 1) * cof(2, 1) + m(3, 1) * cof(3, 1);
    if (det == 0.0) {
        statut = ERR_MAT_PLAN;
        ERR_TRAITER("LOC_Inverser_Mat_Plan", statut);
        return;
    }
    for (int j = 1; j <= 3; ++j) {
        glob.a_plan[0][j - 1] = cof(1, j) / det;
        glob.a_plan[1][j - 1] = cof(2, j) / det;
        glob.a_plan[2][j - 1] = niveau * cof(3, j) / det;
    }
    statut = {0, 0};
}

std::array<double, 3> LOC_EFFORTS_PLAN(const DGI_XY& p) {
    std::array<double, 3> f;
    for (int i = 0; i < 3; ++i) f[i] = p[0] * glob.a_plan[0][i] + p[1] * glob.a_plan[1][i] + glob.a_plan[2][i];
    return f;
}

bool LOC_EST_INTERIEUR(const DGI_XY& p) {
    std::array<double, 3> d{0.0, 0.0, 0.0};
    SC2_STATUT statut;
    EFF_SOLLICITER_SECTION(glob.controle_bornes, LOC_EFFORTS_PLAN(p), d, statut);
    return statut.code == 0;
}

void LOC_CHERCHER_POINT(const DGI_XY& pt, const DGI_XY& delta, const DGI_XY& tol_xy, DGI_XY& xy,
                        SC2_STATUT& statut) {
    statut = {0, 0};
    xy = {0.0, 0.0};
    DGI_XY c = pt, xy_int{}, xy_ext{};
    bool trouve = false;
    if (LOC_EST_INTERIEUR(pt)) {
        xy_int = pt;
        for (const double t : tab_gonflement_ext()) {
            c = pas(c, t, delta);
            if (!LOC_EST_INTERIEUR(c)) {
                xy_ext = c;
                trouve = true;
                break;
            }
            xy_int = c;
        }
        if (!trouve) statut = ERR_NON_POINT_EXT;
    } else {
        xy_ext = pt;
        for (const double t : tab_variation_int()) {
            c = pas(c, -t, delta);
            if (LOC_EST_INTERIEUR(c)) {
                xy_int = c;
                trouve = true;
                break;
            }
            xy_ext = c;
        }
        if (!trouve) statut = ERR_NON_POINT_INT;
    }
    if (!trouve) {
        ERR_TRAITER("LOC_Chercher_Point", statut);
        return;
    }
    const DGI_XY dv{xy_ext[0] - xy_int[0], xy_ext[1] - xy_int[1]};
    double t_int = 0.0, t_ext = 1.0, t = 0.0;
    const auto ouvert = [&] {
        return std::abs((t_ext - t_int) * dv[0]) > tol_xy[0] || std::abs((t_ext - t_int) * dv[1]) > tol_xy[1];
    };
    while (ouvert()) {
        t = (t_int + t_ext) * 0.5;
        // A zero or negative tolerance would halve past the spacing of the
        // doubles for ever: end on the inside end.
        if (t == t_int || t == t_ext) {
            t = t_int;
            break;
        }
        (LOC_EST_INTERIEUR(pas(xy_int, t, dv)) ? t_int : t_ext) = t;
    }
    xy = pas(xy_int, t, dv);
}

void SC2_DIAGRAMME_RESET_ETAT() { glob = etat_diagramme{}; }

}  // namespace kob
