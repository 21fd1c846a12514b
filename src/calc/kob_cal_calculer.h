#pragma once
// Calculation of one design case: the data handed to the wall library, the
// actions and criteria of every combination, the result records and the
// internal forces of the calculation sections.

#include <optional>

// ---- Driver and model hand-over ------------------------------------------

// ---- Actions, criteria and result records --------------------------------

// ---- Calculation sections -------------------------------------------------
#include "kob_00_obj_types.h"

namespace kob {

// Internal forces of every calculation section of design case SITUATION (1
// static, 2 and 3 seismic: no SLS records), one record per (combination,
// section) with the forces, ordinate, thickness, width and the combination's
// title, number and type; the T-wall sections are then reinforced. FRUIT and
// BASE are a gravity wall's optimised batter (%) and base width (m); a new
// base width shifts the top thickness by the same change. Sets the
// reinforceable flag true first. Any failure is recorded in the run's state,
// returned in IERR and leaves RESU_SECTION empty: a head load whose diffused
// area is 0 gives 2300610, head-load actions never computed 1016130.
void KOB_CAL_EFFORTS_INTERNE_SECTION(int situation, KOB_00_TYPE_RESU_SECTION& resu_section,
                                     std::optional<double> fruit, std::optional<double> base, int& ierr);

}  // namespace kob
