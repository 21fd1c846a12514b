// Spreading of a wall-head load down the stem to the current cut.
#pragma once

#include <string_view>

#include "kob2_sect.h"

namespace kob {

// Area of the cut over which a wall-head load acts: plot width L, ordinates
// of the cut and of the load, impact width B0, diffusion angle ALPHA (deg).
// 2300610, 2300611 (A unchanged); a missing cut gives its code and A = 0.
void KOB2_SECT_MATH_CALCUL_SURFACE_DIFFUSEE(double l, double y_cut, double y_load, double b0, double alpha,
                                            double& a, int& ierr);
void KOB2_SECT_GEOM_CALCUL_SURFACE_DIFFUSEE(double l, double y_cut, double y_load, double b0, double alpha,
                                            double& a, int& ierr);

}  // namespace kob
