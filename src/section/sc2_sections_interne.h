// What the files of the public interface share: the searches of the common
// frame and the end of a failed operation.
#pragma once

#include <span>

#include "sc2_err_erreurs.h"
#include "sc2_gbd_sect.h"
#include "sc2_gbd_zone.h"

namespace kob::sections_interne {

// The stored section, or null with (47040, number).
GBD_SECT* chercher_section(int section, SC2_STATUT& statut);

// LOC_CHERCHER_ZONE: empties the trace, finds the section then the zone; a
// failure adds "LOC_Chercher_Zone" to the trace.
bool LOC_CHERCHER_ZONE(int section, int zone, GBD_SECT*& sect, GBD_ZONE*& zon, SC2_STATUT& statut);

// True when the status holds a failure, which is then traced under `nom`.
bool echec(const char* nom, SC2_STATUT& statut);

// A plane of exactly 3 elements, else (42010, size).
bool plan_valide(std::span<const double> plan, SC2_STATUT& statut);

}  // namespace kob::sections_interne
