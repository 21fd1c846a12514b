#include "typed_run.h"

#include <string>
#include <vector>

#include "kob_00_err_erreurs.h"
#include "kob_err_cullman.h"
#include "kob_opt_calculer.h"

namespace kob::ways {

bool holds_as_typed(int nombre_cas, const KOB_CAL_DIMENSIONS& finales, bool recherche, int& arret,
                    std::string& premiere, int& cas_arret) {
    if (!recherche) return calc::holds_in_trial(nombre_cas, finales, arret, premiere, cas_arret);
    cas_arret = 0;
    // The data checks first, as the run makes them before its search.
    std::vector<std::string> lignes;
    arret = 0;
    if (!KOB_CAL_CALCUL_MUET(0, {}, true, lignes, arret, {}, false)) {
        std::vector<std::string> textes;
        for (const std::string& l : lignes) textes.push_back(error_line_without_head(l));
        premiere = calc::stop_as_then(arret, textes);
        cas_arret = 1;
        return false;
    }
    // A stop met by the search's trials searches no way out of its own.
    for (const bool confirmer : {false, true}) {
        const bool avant = calc::trying_a_way(true);
        KOB_CAL_DIMENSIONS gardees;
        arret = optim::run_data_search(nombre_cas, confirmer, gardees, lignes);
        calc::trying_a_way(avant);
        KOB_ERR_CULLMAN_RAZ_ERREUR();
        if (arret != 0) {
            premiere = calc::stop_as_then(arret, lignes);
            return false;
        }
        if (calc::holds_in_trial(nombre_cas, gardees, arret, premiere, cas_arret)) return true;
        // The run keeps a stop of its first case that no footing changes.
        if (confirmer || cas_arret != 1 || KOB_CAL_ARRET_HORS_SEMELLE(arret)) return false;
    }
    return false;
}

}  // namespace kob::ways
