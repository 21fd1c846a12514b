// Actions on the wall: the weights of the wall, of the soils and of their
// water, the water thrusts and the uplift, the downstream earth resistance,
// the downstream load and the loads on the backfill and at the head of the
// stem, each as a triple (H, V, M) on one plot of wall.
//
// Wall frame: origin O at the front bottom corner of the footing, x towards
// the backfill, y up; m, degrees, the force unit of the data. H is positive
// towards +x (thrusts from the backfill and seismic inertia are negative), V
// positive upward (weights negative, uplift positive), M about O positive
// anticlockwise: a force (H, V) at (x, y) gives M = x V - y H. Every result
// is that of one plot of width b, the wall model's plot width; a wall-head
// load is spread over its own impact width instead.
//
// In a seismic design case a weight W acts as H = -kh W, V = -(1 + kv) W
// unless its comment says otherwise; kh = kv = 0 in the static case. The
// index I of seismic effect on water is 1 when the water moves with the soil
// (hydrostatic pressures scaled by 1 + (I kh)^2), 0 when it is free (an added
// hydrodynamic term of Westergaard form, 7/12 kh gamma_w h^2).
//
// Each computation clears its error argument on entry and returns at once
// with the code of the first failing read of the wall model; the model
// objects record their codes in their family, except 2300107 (the wall's
// unit weight never given), which the wall body returns unrecorded. Outputs
// are not meaningful after an error.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

#include "kob_calcul.h"

namespace kob {

namespace stability {

// One value per loading, numbered 1..NB_CHGMT_MAX as the loadings are.
class per_loading {
public:
    double& operator()(int i) {
        assert(i >= 1 && i <= wall::NB_CHGMT_MAX);
        return values_[static_cast<std::size_t>(i - 1)];
    }
    double operator()(int i) const {
        assert(i >= 1 && i <= wall::NB_CHGMT_MAX);
        return values_[static_cast<std::size_t>(i - 1)];
    }

private:
    std::array<double, wall::NB_CHGMT_MAX> values_{};
};

// Hydrodynamic thrust of free water: 7/12 kh gamma_w h^2.
inline constexpr double WESTERGAARD = 0.5833333333333334;
// Hydrodynamic increment of the uplift pressures: 7/8 kh gamma_w depth.
inline constexpr double WESTERGAARD_SOUS_PRESSION = 0.875;

}  // namespace stability

// Weights.

// Weight of the wall section (area and centroid cached by the wall body):
// 2300107 when the unit weight was never given.
void KOB_STABI_MATH_CALCUL_ACTION_POIDS_KOB(double& h, double& v, double& m, int& ierr);
// Upstream soil block (cached by the upstream soil): index 1 above the water
// level with gamma, index 2 below it with gamma' vertically and, for the
// inertia, gamma' when the water moves with the soil, gamma_d when it is
// free. 2300211 when the nature was never given.
void KOB_STABI_MATH_CALCUL_ACTION_POIDS_SOL_AMONT(double& h1, double& v1, double& m1, double& h2, double& v2,
                                                  double& m2, int& ierr);
// Water in the submerged upstream soil: V = -gamma_w A2, no vertical
// increment; inertia only when the water moves with the soil.
void KOB_STABI_MATH_CALCUL_ACTION_POIDS_EAU_AMONT(double& h, double& v, double& m, int& ierr);
// Downstream soil block, as upstream: 2300405 when the nature was never
// given.
void KOB_STABI_MATH_CALCUL_ACTION_POIDS_SOL_AVAL(double& h1, double& v1, double& m1, double& h2, double& v2,
                                                 double& m2, int& ierr);
// Water in the submerged downstream soil, as upstream.
void KOB_STABI_MATH_CALCUL_ACTION_POIDS_EAU_AVAL(double& h, double& v, double& m, int& ierr);

// Water.

// Upstream water on the facing, from the level down to the facing's end;
// (0, 0, 0) without a water zone or when the level does not reach the
// facing. Codes of the facing and wall readers (2300301, 2300309, ...).
void KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_AMONT(double& h, double& v, double& m, int& ierr);
// Downstream water on the vertical x = 0 from its level down to y_inf;
// (0, 0, 0) without a water zone or with the level not above y_inf. 2300405
// when a water zone exists and the downstream nature was never given.
void KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_AVAL(double& h, double& v, double& m, int& ierr);
// Uplift under the footing line, linear along it from the downstream
// pressure at O to the upstream one at the heel end. F8 and F9 weight the
// hydrostatic pressures of each side; the hydrodynamic increment of free
// water (0.875 kh gamma_w depth, from KH) is added unweighted. KV is not
// used. 2300105 when the footing line was never given, 2300103 when it has
// no segment.
void KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_SEMELLE(double kh, double kv, double f8, double f9, double& h,
                                                      double& v, double& m, int& ierr);

// Downstream resistance and loads.

// Earth resistance K (gamma F6 (1 + kv) z + q F10) on the vertical x = 0
// from the ground level down to y_inf, gamma' F7 below the downstream water
// level; with a downstream water zone, reduced by the inertia of the
// downstream soil (unweighted). A resistance the inertia cancels gives
// (0, 0, 0) with CANCELLED set. COMPUTED is set on success. 2300406 when the
// ground level was never given, 2300405 when the nature was never given.
void KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL(double kh, double kv, double f6, double f7, double f10,
                                                   double& h, double& v, double& m, bool& cancelled,
                                                   bool& computed, int& ierr);
// Downstream surcharge on the ground between the facing foot and the wall
// front. 2300406, 2300405 as above, also when the surcharge is 0.
void KOB_STABI_MATH_CALCUL_ACTION_CHARGE_AVAL(double& h, double& v, double& m, int& ierr);
// Loads standing on the backfill between its origin on the wall and the
// facing origin, by loading number; NL is the highest loading number and
// entries 1..NL are written. Codes of the backfill and load readers.
void KOB_STABI_MATH_CALCUL_ACTION_CHARGE_AMONT(int& nl, stability::per_loading& h, stability::per_loading& v,
                                               stability::per_loading& m, int& ierr);
// Wall-head loads by loading number, moved to O; a load spread over an
// impact width wider than the plot counts for b over that width. Entries
// 1..NL are written, 0 for a loading without a head load. Codes of the
// load and wall readers.
void KOB_STABI_MATH_CALCUL_ACTION_CHARGE_KOBALLE(int& nl, stability::per_loading& h, stability::per_loading& v,
                                                 stability::per_loading& m, int& ierr);

}  // namespace kob
