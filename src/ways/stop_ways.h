#pragma once
// Which ways out can cure the stop a run met, each tried on the same data
// before it is named.

#include "kob_cal_calculer.h"

namespace kob::ways {

// After the stop ARRET of a design case's whole calculation (its lines
// written), the wall of dimensions FINALES, over NOMBRE_CAS design cases:
// the overall stability stop (1003080) of a run without a search of the
// data gets the footing (or base) searches as its ways; an unstable slip
// line from the facing or of the backfill alone, as recorded, gets the
// backfill's heights. More error lines of the recorded code; the recorded
// error stands.
void write_ways_after_stop(int nombre_cas, int arret, const KOB_CAL_DIMENSIONS& finales,
                           bool recherche_des_donnees);

}  // namespace kob::ways
