#pragma once
// A way out of a slip-line stop by the backfill's slope: the falling
// segments brought to the run's least angle, tried by the whole calculation
// before they are named.

#include <string>

#include "kob_cal_calculer.h"

namespace kob::ways {

// After a run stopped by an unstable facing-backfill slip line (met by the
// actions step or at a stem section) or by one of the backfill alone, with
// FINALES its dimensions: every backfill segment falling steeper than the
// run's least angle (phi, phi'd with seismic cases) brought to it, rounded
// towards level to the centimetre, and the run the user makes with them
// typed (holds_as_typed: the data's search kept when RECHERCHE). When the
// trial goes past that slip line, the heights are written together as one
// more line of the stop, followed by the trial's own stop when it meets
// another. The stop's code is left recorded. MUR, when not empty, names the
// wall the heights were tried on, other than the data's, after them in a
// line that tells a stop.
void write_backfill_heights(int nombre_cas, const KOB_CAL_DIMENSIONS& finales, bool recherche = false,
                            const std::string& mur = {});

}  // namespace kob::ways
