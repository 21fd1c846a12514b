#pragma once
// The ways out an unstable facing-backfill slip line names at its failing
// point (a strip's start, DELTA0, a backfill segment's height), each tried
// by the run the user makes with it typed before the stop is written.

#include <string>

#include "kob_cal_calculer.h"

namespace kob::ways {

// Before the lines of a run's stop are written, the wall of dimensions
// FINALES over NOMBRE_CAS design cases: where the stop is such a slip line
// that named ways, each is typed in turn and the run made as the user makes
// it (holds_as_typed: the data's search kept when RECHERCHE). A way whose
// run stops on the same kind of line in the same case is no longer named;
// one that goes past it but meets another stop is followed by one more
// line, "<way> ; puis : <that stop>" (its first line, with its case,
// section or point where that line is its title alone). The stop's code
// and line stay recorded.
void try_point_ways(int nombre_cas, const KOB_CAL_DIMENSIONS& finales, bool recherche);

// The same, once the stop's lines were written: true when the stop was
// recorded again with the ways tried, its line to be written anew. MUR, when
// not empty, names the wall the ways were tried on, other than the data's
// (", avec P = 0.24, T = 4.82 m"): each "puis" line carries it after its
// way, so that typing what the line says meets the stop it names.
bool retell_with_point_ways(int nombre_cas, const KOB_CAL_DIMENSIONS& finales, bool recherche = false,
                            const std::string& mur = {});

}  // namespace kob::ways
