#pragma once
// The ways out an unstable facing-backfill slip line names at its failing
// point (a strip's start, DELTA0), each tried by the whole calculation
// before the stop is written.

#include "kob_cal_calculer.h"

namespace kob::ways {

// Before the lines of a run's stop are written, the wall of dimensions
// FINALES over NOMBRE_CAS design cases: where the stop is such a slip line
// that named strip starts or DELTA0, each is typed in turn and the whole
// calculation run (the data checks, every case, writing nothing). A way
// whose trial stops on the same kind of line in the same case is no longer
// named; one that goes past it but meets another stop is followed by one
// more line, "<way> ; puis : <that stop's first line>". The stop's code
// and line stay recorded.
void try_point_ways(int nombre_cas, const KOB_CAL_DIMENSIONS& finales);

// The same, once the stop's lines were written: true when the stop was
// recorded again with the ways tried, its line to be written anew.
bool retell_with_point_ways(int nombre_cas, const KOB_CAL_DIMENSIONS& finales);

}  // namespace kob::ways
