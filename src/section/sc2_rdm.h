// Evaluation of a law at one strain, and the strain and stress at one point
// of a zone outside the integration of a section.
//
// Strains are dimensionless, compression positive; a stress has the unit of
// the law's coefficients. Points are given in the load axes as (y', z') and a
// plane P gives the strain P1 + P2 z' - P3 y'.
#pragma once

#include <array>
#include <span>

#include "sc2_err_erreurs.h"
#include "sc2_gbd_loi.h"
#include "sc2_gbd_sect.h"
#include "sc2_gbd_zone.h"

namespace kob {

// The polynomial of the interval of eps (the largest i >= 2 with
// EPSILONS(i) <= eps, else 1; a NaN strain falls in the last) evaluated at
// eps by Horner's rule from its highest non-zero coefficient. No bound test.
double RDM_CONTRAINTE_MATERIAU(const GBD_LOI& loi, double eps);
// COEFFS(1, i) of the interval of eps: the slope of a linear interval, the
// slope at eps = 0 of a curved one; 0 for a law of degree 0.
double RDM_YOUNG_MATERIAU(const GBD_LOI& loi, double eps);

// The strain nearest to zero at which the law gives sigma: each interval's
// polynomial minus sigma is solved on the interval's own range (the first
// from -2^78, the last up to +2^78); an interval equal to sigma throughout
// gives its end nearest to zero (0 for a one-interval law). None: (48000, 0)
// and eps = 0.
void RDM_DEFORMATION_MATERIAU(const GBD_LOI& loi, double sigma, double& eps, SC2_STATUT& statut);

// Strains of the zone at the point (y', z') under the section plane:
// eps_s the section plane's part (0 when the zone's law factor k is 0), eps
// the strain on the axis of the material's law (the section part for strain
// type -1328 plus the zone's own plane plus d), eps_o the same with the
// offset m2 in place of d.
void RDM_DEFORMATION_POINT_ZONE(const GBD_SECT& section, const GBD_ZONE& zone, const std::array<double, 2>& yz_point,
                                const std::array<double, 3>& deform_section, double& eps_s, double& eps,
                                double& eps_o);
// sigma = L(eps), delta_sigma = L(eps + m2) - L(d); then eps - d + m2 below
// the lower bound gives (48010, zone), above the upper one (48020, zone).
// Both stresses are written in every case.
void RDM_CONTRAINTE_POINT_ZONE(const GBD_ZONE& zone, const GBD_LOI& loi, double eps, double& sigma,
                               double& delta_sigma, SC2_STATUT& statut);
// Creep state at (y', z'): eps1 and eps2 of the planes D1 and D2; sigma1
// solves sigma1 = L(eps1 - phi sigma1) by bisection on [0, L(eps1)] to
// within 1e-6 (single precision), eps_f = phi sigma1, sigma2 = L(eps2 -
// eps_f). Where L(eps1) is not above that width there is no compression to
// creep: sigma1 = L(eps1), eps_f = 0, sigma2 = L(eps2).
void RDM_ETAT_POINT_ZONE_FLUAGE(const GBD_LOI& loi, const std::array<double, 2>& yz_point, double phi,
                                const std::array<double, 3>& d1, const std::array<double, 3>& d2, double& eps1,
                                double& eps_f, double& eps2, double& sigma1, double& sigma2);

// Turns a copy of a material law into the zone's changed law
// q(eps) = k L(eps + d) + (1 - k) L(e2) - L(e1), breakpoints moved by -d so
// each piece serves the strains it served at eps + d. Degree, pieces, hole
// type and bounds are kept.
void RDM_MODIFIER_LOI(const GBD_ZONE& zone, GBD_LOI& loi);

}  // namespace kob
