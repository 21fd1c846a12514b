// What the two halves of the reinforcement stage share.
#pragma once

#include "sc2_err_erreurs.h"

namespace kob {

// A failure of the library ends the stage: the code goes into ierr and the
// run's error state, and the library is released, so that no half-built
// model survives. False when the status holds no failure.
bool echec_ferraillage(const SC2_STATUT& statut, int& ierr);

}  // namespace kob
