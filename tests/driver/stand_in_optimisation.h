// A scripted optimisation, gravity wall or T-wall, linked into the branch
// tests in place of the real search.
#pragma once

#include <functional>
#include <vector>

namespace kob::test_support {

struct scripted_optimisation {
    double fruit = 0, base = 0, epaisseur_haut = 0;
    int ierr = 0;
    std::function<void()> pendant{};  // run during the search
    int appels = 0;                   // searches made
    int n = 0;                        // design cases handed to the last one
    // A T-wall search: the footing (toe, heel, width) each search keeps, in
    // turn, the last one kept again; none scripted is the wrong branch.
    struct semelle {
        double patin, talon, largeur;
    };
    std::vector<semelle> semelles{};
    bool essais_confirmes = false;  // as the driver last set it
};

scripted_optimisation& optimisation_scriptee();

}  // namespace kob::test_support
