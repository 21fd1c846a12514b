#include "stop_ways.h"

#include "backfill_heights.h"
#include "footing_ways.h"

namespace kob::ways {
namespace {

// The calculation's stop on a resultant with a positive moment about the
// footing's front edge, or behind its rear edge.
constexpr int arret_stabilite_generale = 1003080;

}  // namespace

void write_ways_after_stop(int nombre_cas, int arret, const KOB_CAL_DIMENSIONS& finales,
                           bool recherche_des_donnees) {
    // The searches run on this stop only: what to change, found on the same
    // data.
    if (arret == arret_stabilite_generale && !recherche_des_donnees) write_overall_stability_way_out(nombre_cas);
    write_backfill_heights(nombre_cas, finales, recherche_des_donnees);
}

}  // namespace kob::ways
