#pragma once
// The scan of the footings of width Bmax = H + hs, run where no footing
// search finds a footing: every search moves one length, so none tries the
// toes between the extremes at Bmax, and on bearing that is where a footing
// may hold.

#include <utility>

#include "kob_opt_calculer.h"

namespace kob::ways {

// What the footings of width Bmax give over N design cases: the toe moved
// from its least (0.01 m) to its greatest (the heel at its least), each
// trial confirmed by the whole calculation, run alone (optim::run_alone,
// named "Bmax"). Found: the holding toe nearest the data's toe. Else the
// toe nearest the data's that failed, and what failed there; or the stop
// that no footing changes, met at the first toe that meets it, where the
// scan ends. PATINS receives the range of toes tried ({0, 0}: none).
optim::search_outcome scan_footings_at_bmax(int N, std::pair<double, double>& patins);

}  // namespace kob::ways
