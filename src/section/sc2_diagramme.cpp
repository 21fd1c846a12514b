// Force plane, boundary search and point generation of the interaction
// diagram, with the public operation that offers it.
#include "sc2_diagramme.h"

#include <algorithm>
#include <cmath>

#include "sc2_efforts.h"
#include "sc2_par_parametres.h"
#include "sc2_sections.h"
#include "sc2_sections_interne.h"

namespace kob {

namespace {

struct etat_diagramme {
    std::array<std::array<double, 3>, 3> a_plan{};  // A1, A2, A3
    bool controle_bornes = false;
    DGI_XY cadre_xy{};      // a scale per plane coordinate
    DGI_XY pt_interieur{};  // a point inside the diagram
    dgi_ray_search recherche_test = nullptr;
};
etat_diagramme glob;

// Directions of the interior-point search, taken in single precision.
constexpr std::array<float, 8> dir_x{1.0f, 0.5f, 0.5f, 0.0f, 0.0f, -0.5f, -0.5f, -1.0f};
constexpr std::array<float, 8> dir_y{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.5f, -0.5f, 0.0f};
// Chords of the improvement, in pairs of opposite steps: X, Y, (1, 1), (-1, 1).
constexpr std::array<std::array<int, 2>, 8> motif_amelioration{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}}};
// The four first points: +X, +Y, -X, -Y.
constexpr std::array<std::array<int, 2>, 4> motif_4_points{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
// The improvement normally ends within its first pass; a plane that only
// grazes the balanced forces could otherwise keep it going for ever.
constexpr int nbre_max_passes = 100;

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

namespace {

void chercher_point(const DGI_XY& pt, const DGI_XY& delta, const DGI_XY& tol_xy, DGI_XY& xy, SC2_STATUT& statut) {
    if (glob.recherche_test)
        glob.recherche_test(pt, delta, tol_xy, xy, statut);
    else
        LOC_CHERCHER_POINT(pt, delta, tol_xy, xy, statut);
}

DGI_XY fois(double a, const DGI_XY& c) { return {a * c[0], a * c[1]}; }

// The largest plane coordinates of ten probe planes from full extension to
// shortening, integrated without bounds, over 10.
void LOC_ESTIMER_CADRE_XY(const matrix_view<const double>& m) {
    const double e = PAR_NORME_MAX_DEFORM() / 100.0, s = (e - (-e)) / 10.0;
    DGI_XY max_xy{0.0, 0.0};
    for (int k = 1; k <= 10; ++k) {
        const double d1 = -e + (k - 1) * s, d23 = (d1 + s) / 5.0;
        std::array<double, 3> f;
        EFF_EFFORTS_SECTION({d1, d23, d23}, f);
        for (int i = 1; i <= 2; ++i) {
            const double v = m(i, 1) * f[0] + m(i, 2) * f[1] + m(i, 3) * f[2];
            max_xy[i - 1] = std::max(max_xy[i - 1], std::abs(v));
        }
    }
    glob.cadre_xy = {max_xy[0] / 10.0, max_xy[1] / 10.0};
}

void LOC_CHERCHER_PT_INTERIEUR(SC2_STATUT& statut) {
    statut = {0, 0};
    glob.pt_interieur = {0.0, 0.0};
    if (LOC_EST_INTERIEUR(glob.pt_interieur)) return;
    const DGI_XY& c = glob.cadre_xy;
    for (std::size_t i = 0; i < dir_x.size(); ++i) {
        for (int k = 1; k <= 10; ++k) {
            glob.pt_interieur = fois(k, {c[0] * dir_x[i], c[1] * dir_y[i]});
            if (LOC_EST_INTERIEUR(glob.pt_interieur)) return;
        }
    }
    statut = ERR_NON_POINT_INT;
    ERR_TRAITER("LOC_Chercher_Pt_Interieur", statut);
}

// Chords through the interior point, each from the midpoint of the one
// before, until one chord after both frame components first exceed their
// tolerance; the frame becomes the largest chord extents.
void LOC_AMELIORER_PT_ET_CADRE(SC2_STATUT& statut) {
    statut = {0, 0};
    const DGI_XY c = glob.cadre_xy, tol = fois(0.001, c);
    glob.cadre_xy = {0.0, 0.0};
    bool cadre_atteint = false;
    int nbre_atteint = 0;
    DGI_XY debut{};
    for (int passe = 1; passe <= nbre_max_passes; ++passe) {
        for (std::size_t j = 0; j < motif_amelioration.size(); ++j) {
            const DGI_XY delta{motif_amelioration[j][0] * c[0], motif_amelioration[j][1] * c[1]};
            DGI_XY p;
            chercher_point(glob.pt_interieur, delta, tol, p, statut);
            if (statut.code != 0) {
                ERR_TRAITER("LOC_Ameliorer_Pt_Et_Cadre", statut);
                return;
            }
            if (j % 2 == 0) {
                debut = p;
                continue;
            }
            glob.pt_interieur = {(debut[0] + p[0]) * 0.5, (debut[1] + p[1]) * 0.5};
            for (int i = 0; i < 2; ++i) glob.cadre_xy[i] = std::max(glob.cadre_xy[i], std::abs(p[i] - debut[i]));
            cadre_atteint = cadre_atteint || (glob.cadre_xy[0] > tol[0] && glob.cadre_xy[1] > tol[1]);
            if (cadre_atteint && ++nbre_atteint == 2) return;
        }
    }
    statut = ERR_NON_POINT_EXT;
    ERR_TRAITER("LOC_Ameliorer_Pt_Et_Cadre", statut);
}

void LOC_CHERCHER_4_PREMIERS_POINTS(const matrix_view<double>& xy_points, SC2_STATUT& statut) {
    const DGI_XY& c = glob.cadre_xy;
    const DGI_XY tol = fois(0.001, c);
    std::array<DGI_XY, 4> xy_4_pts{};
    for (std::size_t j = 0; j < motif_4_points.size(); ++j) {
        const DGI_XY delta{c[0] * motif_4_points[j][0] / 10.0, c[1] * motif_4_points[j][1] / 10.0};
        chercher_point(glob.pt_interieur, delta, tol, xy_4_pts[j], statut);
        if (statut.code != 0) {
            ERR_TRAITER("LOC_Chercher_4_Premiers_Points", statut);
            return;
        }
    }
    for (int j = 1; j <= 4; ++j) {
        xy_points(1, j) = xy_4_pts[static_cast<std::size_t>(j - 1)][0];
        xy_points(2, j) = xy_4_pts[static_cast<std::size_t>(j - 1)][1];
    }
}

// One point at a time, outward from the middle of the longest edge measured
// in coordinates divided by their extents.
void LOC_CHERCHER_PTS_SUIVANTS(const matrix_view<double>& xy, SC2_STATUT& statut) {
    statut = {0, 0};
    const int n = xy.cols();
    for (int nb = 4; nb < n; ++nb) {
        DGI_XY etendue;
        for (int i = 1; i <= 2; ++i) {
            double lo = xy(i, 1), hi = xy(i, 1);
            for (int k = 2; k <= nb; ++k) {
                lo = std::min(lo, xy(i, k));
                hi = std::max(hi, xy(i, k));
            }
            etendue[i - 1] = hi - lo;
        }
        const DGI_XY tol = fois(0.001, etendue), echelle{etendue[1], etendue[0]};
        // Scaled edge from point j to the next, the last closing on point 1.
        const auto cote = [&](int j) {
            const int suivant = j % nb + 1;
            return DGI_XY{(xy(1, suivant) - xy(1, j)) * echelle[0], (xy(2, suivant) - xy(2, j)) * echelle[1]};
        };
        const auto d2 = [&](int j) {
            const DGI_XY v = cote(j);
            return v[0] * v[0] + v[1] * v[1];
        };
        int i_cote = 1;
        double d2_max = d2(1);
        for (int k = 2; k <= nb; ++k) {
            const double d2_k = d2(k);
            if (d2_k > d2_max + 1e-8) {
                i_cote = k;
                d2_max = d2_k;
            }
        }
        const int j_cote = i_cote % nb + 1;
        const DGI_XY depart{(xy(1, i_cote) + xy(1, j_cote)) * 0.5, (xy(2, i_cote) + xy(2, j_cote)) * 0.5};
        const DGI_XY v = cote(i_cote);
        const DGI_XY delta{0.05 * (v[1] / echelle[0]), 0.05 * (-v[0] / echelle[1])};
        for (int k = nb; k > i_cote; --k) {
            xy(1, k + 1) = xy(1, k);
            xy(2, k + 1) = xy(2, k);
        }
        DGI_XY p;
        chercher_point(depart, delta, tol, p, statut);
        xy(1, i_cote + 1) = p[0];
        xy(2, i_cote + 1) = p[1];
        if (statut.code != 0) {
            ERR_TRAITER("LOC_Chercher_Pts_Suivants", statut);
            return;
        }
    }
}

}  // namespace

void DGI_INTERACTION(bool controle_bornes, GBD_SECT& section, int etat_lim,
                     const matrix_view<const double>& mat_plan_donne, double niveau,
                     const matrix_view<double>& xy_points_donne, SC2_STATUT& statut) {
    xy_points_donne.fill(0.0);
    glob.controle_bornes = controle_bornes;
    const auto echoue = [&] {
        if (statut.code == 0) return false;
        ERR_TRAITER("DGI_Interaction", statut);
        return true;
    };
    const matrix_view<const double> mat_plan = mat_plan_donne.rebased(1, 1);
    const matrix_view<double> xy_points = xy_points_donne.rebased(1, 1);
    if (!mat_plan.has_shape(3, 3) || xy_points.rows() != 2)
        statut = ERR_DIM_TAB;
    else if (xy_points.cols() < 4)
        statut = ERR_NBRE_PTS_DGI;
    else
        LOC_INVERSER_MAT_PLAN(mat_plan, niveau, statut);
    if (echoue()) return;
    EFF_SECTION_CALCUL(section, etat_lim, statut);
    if (echoue()) return;
    LOC_ESTIMER_CADRE_XY(mat_plan);
    LOC_CHERCHER_PT_INTERIEUR(statut);
    if (echoue()) return;
    LOC_AMELIORER_PT_ET_CADRE(statut);
    if (echoue()) return;
    LOC_CHERCHER_4_PREMIERS_POINTS(xy_points, statut);
    if (echoue()) return;
    LOC_CHERCHER_PTS_SUIVANTS(xy_points, statut);
    echoue();
}

void SC2_DIAGRAMME_INTERACTION(bool verifier, int section, int etat_lim, const matrix_view<const double>& mat_plan,
                               double niveau, const matrix_view<double>& xy_points, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    // A missing section leaves XY_POINTS as the caller gave it.
    GBD_SECT* sect = sections_interne::chercher_section(section, statut);
    if (sect) DGI_INTERACTION(verifier, *sect, etat_lim, mat_plan, niveau, xy_points, statut);
    sections_interne::echec("SC2_Diagramme_Interaction", statut);
}

void set_ray_search_for_tests(dgi_ray_search search) { glob.recherche_test = search; }

void SC2_DIAGRAMME_RESET_ETAT() { glob = etat_diagramme{}; }

}  // namespace kob
