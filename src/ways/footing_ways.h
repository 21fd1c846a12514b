#pragma once
// Ways out of a stop by the footing searches: where the wall stops on a
// check that another footing (or base) may cure, the searches the data did
// not ask for are run on the same data, each alone with every trial
// confirmed by the whole calculation (see optim::run_alone), and their
// findings written as more error lines of the stop: each footing found, or
// where none is, each search's last trial and what failed there, then the
// footings of width Bmax.

namespace kob::ways {

// After KOB_OPT_CALCUL_KOB_TE returned the stop CODE (its lines written),
// over N design cases: where the search stopped at Bmax or without a trial,
// the line of what it held, then what the other footing searches that can
// try find on the same data, each with its footing; where none finds one,
// the footing of width Bmax nearest the data's toe that holds, or the last
// trial of each and what failed there. A search whose trial meets a stop
// that no footing changes (a slip line at a stem section or of the backfill
// alone, the seismic bearing check's soil inertia past its bound) tells that
// stop once, where it met it, and the searches end there.
// Nothing where the search stopped otherwise, or where no other search can
// try. The recorded error stands.
void write_footing_search_advice(int N, int code);

// After the overall stability stop (1003080, recorded with its line) of a
// run over N design cases, what to change, found by running on the same
// data: for a gravity wall the BASE search, whose base and top thickness
// are named, or its last trial and the check that failed there; for a
// T-wall each footing search that can try, as after a footing search's
// stop. Error lines of the recorded code; the recorded error stands.
void write_overall_stability_way_out(int N);

}  // namespace kob::ways
