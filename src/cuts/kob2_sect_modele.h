// Rebuilding of the part of the wall above the current stem cut as a wall
// model of its own, in section coordinates (origin at I).
#pragma once

#include <string_view>

#include "kob2_sect.h"

namespace kob {

// Model above the cut, in this order; each returns the first code of the
// model objects' creators.
void KOB2_SECT_GEOM_CREER_KOB(int& ierr);
void KOB2_SECT_GEOM_CREER_SOL_AMONT(int& ierr);
void KOB2_SECT_GEOM_CREER_PAREMENT_AMONT(int& ierr);
void KOB2_SECT_MATH_CREER_SOL_AVAL(int& ierr);
void KOB2_SECT_GEOM_CREER_SOL_AVAL(int& ierr);
void KOB2_SECT_GEOM_CREER_CHARGE(int& ierr);
// Twins through the calculation-layer creators: the buoyant unit weight is
// passed as max(0, gamma'); the backfill loads are rebuilt piece by piece
// after all head loads, and the combination counts are left alone.
void KOB2_SECT_MATH_CREER_KOB(int& ierr);
void KOB2_SECT_MATH_CREER_SOL_AMONT(int& ierr);
void KOB2_SECT_MATH_CREER_PAREMENT_AMONT(int& ierr);
void KOB2_SECT_MATH_CREER_CHARGE(int& ierr);

}  // namespace kob
