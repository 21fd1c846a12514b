// A scripted gravity-wall optimisation, linked into the branch tests in
// place of the real search.
#pragma once

#include <functional>

namespace kob::test_support {

struct scripted_optimisation {
    double fruit = 0, base = 0, epaisseur_haut = 0;
    int ierr = 0;
    std::function<void()> pendant{};  // run during the search
    int appels = 0;                   // searches made
    int n = 0;                        // design cases handed to the last one
};

scripted_optimisation& optimisation_scriptee();

}  // namespace kob::test_support
