#include "kob_rap_rappel.h"

namespace kob {

// The paragraphs of the recall are written by the recall module once it lands.
void KOB_RAP_RAPPELLER(std::string_view /*nom_base*/, int /*mode_entete*/, int& ierr,
                       const KOB_RAP_DIMENSIONS& /*dimensions*/) {
    ierr = 0;
}

}  // namespace kob
