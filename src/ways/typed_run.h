#pragma once
// The run the user makes with a way typed into the data: the data's own
// search kept, where they ask for one.

#include <string>

#include "kob_cal_calculer.h"

namespace kob::ways {

// The data's trial values (kob_ab_donnees) being set to a way, the run of
// the data so typed over NOMBRE_CAS design cases, writing nothing and
// designing no steel: without a search (RECHERCHE false), the whole
// calculation of the wall of dimensions FINALES; with one, the data checks,
// the data's search run again, then the whole calculation of the wall it
// keeps, and, where that stops in the first case on a stop a footing may
// change, the search again with each trial confirmed, as the run discards
// the kept wall. True when it runs through; else ARRET the code it stops
// on, PREMIERE that stop as a "puis" line tells it, and CAS_ARRET the case
// of a stop of the whole calculation (0 for a stop of the search).
bool holds_as_typed(int nombre_cas, const KOB_CAL_DIMENSIONS& finales, bool recherche, int& arret,
                    std::string& premiere, int& cas_arret);

}  // namespace kob::ways
