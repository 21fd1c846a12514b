// The design cases the principal driver runs on the loaded data.
#pragma once

#include <vector>

#include "keyword_codes.h"
#include "kob_ab_donnees.h"

namespace kob::test_support {

// The seismic ones when the data ask for them under the Eurocodes on a soil
// that is not cohesive-frictional.
inline std::vector<int> design_cases() {
    double kh, kv, ag, s, n_max;
    bool seisme = false, annexe_f = false;
    KOB_AB_SEISME(kh, kv, ag, s, seisme, n_max, annexe_f);
    int regle = 0, type_sol = 0, type_fondation = 0;
    KOB_AB_REGLEMENT_VERIFICATION(regle);
    double phi, c, cu, q, grd, g, tau;
    KOB_AB_SOL_FONDATION(type_sol, type_fondation, phi, c, cu, q, grd, g, tau);
    if (seisme && regle == code_mot::EUROCODES && type_sol != code_mot::SOL_COHERENT_FROTTANT) return {1, 2, 3};
    return {1};
}

}  // namespace kob::test_support
