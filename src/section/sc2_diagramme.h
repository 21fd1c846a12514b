// Interaction diagram of a section: the plane of forces in which it is
// traced, the inside test of a plane point and the search of the point where
// a ray leaves the diagram. One diagram at a time: the plane map and the
// bounds flag are module-wide and every test runs on the zone records of the
// last preparation (EFF_SECTION_CALCUL).
#pragma once

#include <array>

#include "matrix_view.h"
#include "sc2_err_erreurs.h"
#include "sc2_gbd_sect.h"

namespace kob {

using DGI_XY = std::array<double, 2>;

// Bounds flag handed to every equilibrium of the inside test.
void LOC_FIXER_CONTROLE_BORNES(bool controle_bornes);

// The map F = MAT_PLAN^-1 (X, Y, niveau) from a 3 x 3 matrix; (50010, 0)
// traced "LOC_Inverser_Mat_Plan" when its determinant is exactly 0.
void LOC_INVERSER_MAT_PLAN(const matrix_view<const double>& mat_plan, double niveau, SC2_STATUT& statut);

// Force triple of a plane point under the current map.
std::array<double, 3> LOC_EFFORTS_PLAN(const DGI_XY& p);

// True when the section balances the forces of P, from the zero plane.
bool LOC_EST_INTERIEUR(const DGI_XY& p);

// Boundary point on the ray from PT along DELTA, to TOL_XY per coordinate.
// (50030, 0) when ten outward steps stay inside, (50020, 0) when twenty
// inward steps stay outside, both traced "LOC_Chercher_Point", XY = (0, 0).
void LOC_CHERCHER_POINT(const DGI_XY& pt, const DGI_XY& delta, const DGI_XY& tol_xy, DGI_XY& xy,
                        SC2_STATUT& statut);

// The n boundary points of the section under the limit state's laws in the
// plane of F = MAT_PLAN^-1 (X, Y, niveau), counter-clockwise from the one in
// +X of the interior point; n is the column count of XY_POINTS (2 x n),
// which is zero-filled first whatever its shape. (42000, 0) for a
// MAT_PLAN not 3 x 3 or XY_POINTS not of 2 rows, (50000, 0) for n < 4,
// (50010, 0), the preparation codes, (50020, 0) or (50030, 0) from the
// searches; every failure is traced "DGI_Interaction" after its stage.
void DGI_INTERACTION(bool controle_bornes, GBD_SECT& section, int etat_lim,
                     const matrix_view<const double>& mat_plan, double niveau,
                     const matrix_view<double>& xy_points, SC2_STATUT& statut);

// For tests only: every ray search of DGI_INTERACTION goes through this
// replacement instead (null restores the real one). The real searches always
// widen the frame enough to end its improvement, so only a replacement
// reaches the bound on its passes. SC2_DIAGRAMME_RESET_ETAT undoes it.
using dgi_ray_search = void (*)(const DGI_XY& pt, const DGI_XY& delta, const DGI_XY& tol_xy, DGI_XY& xy,
                                SC2_STATUT& statut);
void set_ray_search_for_tests(dgi_ray_search search);

// Back to the program-start state.
void SC2_DIAGRAMME_RESET_ETAT();

}  // namespace kob
