// A stand-in for the calculation driver of a design case, linked into the
// search tests in place of the real one: each design case fills its criteria
// from a rule the test chooses, by default a closed-form gravity wall.
#pragma once

#include <functional>
#include <vector>

#include "kob_00_obj_types.h"
#include "kob_cal_calculer.h"

namespace kob::test_support::stand_in {

// The closed-form wall: concrete of 24 kN/m3 behind which a Rankine thrust of
// 27 kN/m acts 1 m above the base (3 m of a 30 degree, 18 kN/m3 backfill:
// 18 x 9 / 2 / 3). The wall's polygon has its toe at the origin, its front
// face at the batter, a top of width e and a base B.
inline constexpr double poids_beton = 24.0;
inline constexpr double poussee = 27.0;
inline constexpr double bras_poussee = 1.0;
inline constexpr double coefficient_requis = 1.5;

struct wall_factors {
    double renversement = 0.0;  // W x_G / (27 x 1)
    double glissement = 0.0;    // W tan 30 / 27
};
// The two safety factors of a wall of height H, base B, top e and batter F (%).
wall_factors gravity_factors(double h, double b, double e, double f);
bool gravity_rule_holds(double h, double b, double e, double f);

// What one design case gives: the calculation's error (recorded in the run's
// error state when not 0) or its criteria.
using behaviour = std::function<int(int cas, const KOB_CAL_DIMENSIONS& dimensions, KOB_00_TYPE_RESU_CRITERE& out)>;

// Replaces the rule; an empty one restores the closed-form wall, whose
// dimensions come from the data with the trial ones in their place: one SLS
// and one ULS combination, overturning in both states and sliding by the
// closed form, every bearing check holding.
void set_behaviour(behaviour rule);
// The design cases run since the last reset, in order.
const std::vector<int>& cases_run();
void reset();

}  // namespace kob::test_support::stand_in
