// Stands in for the optimisation: returns the scripted dimensions and
// code, after the scripted action. The ways out of a stop, which run the
// searches, stand in too.
#include "stand_in_optimisation.h"

#include "footing_ways.h"
#include "kob_00_err_erreurs.h"
#include "kob_opt_calculer.h"
#include "stop_ways.h"
#include "typed_run.h"

#include <algorithm>

namespace kob {

namespace test_support {
scripted_optimisation& optimisation_scriptee() {
    static scripted_optimisation script;
    return script;
}
}  // namespace test_support

void KOB_OPT_CALCUL_KOB_POIDS(int N, std::span<KOB_00_TYPE_RESU_EFFORT>, std::span<KOB_00_TYPE_RESU_EFFORT>,
                              std::span<KOB_00_TYPE_RESU_CRITERE>, std::span<KOB_00_TYPE_RESU_SECTION>, double& THETA,
                              double& DELTA, double& fruit, double& base, double& epaisseur_haut, int& ierr) {
    auto& script = test_support::optimisation_scriptee();
    ++script.appels;
    script.n = N;
    if (script.pendant) script.pendant();
    THETA = 0;
    DELTA = 0;
    fruit = script.fruit;
    base = script.base;
    epaisseur_haut = script.epaisseur_haut;
    ierr = script.ierr;
}

// A T-wall search unscripted means the driver took the wrong branch.
void KOB_OPT_CALCUL_KOB_TE(int N, std::span<KOB_00_TYPE_RESU_EFFORT>, std::span<KOB_00_TYPE_RESU_EFFORT>,
                           std::span<KOB_00_TYPE_RESU_CRITERE>, std::span<KOB_00_TYPE_RESU_SECTION>, double& THETA,
                           double& DELTA, double& patin, double& talon, double& largeur, int& ierr) {
    auto& script = test_support::optimisation_scriptee();
    if (script.semelles.empty()) {
        ierr = ERR_OPT_PROGRAMMATION;
        return;
    }
    const auto& kept = script.semelles[std::min<std::size_t>(script.appels, script.semelles.size() - 1)];
    ++script.appels;
    script.n = N;
    THETA = 0;
    DELTA = 0;
    patin = kept.patin;
    talon = kept.talon;
    largeur = kept.largeur;
    ierr = script.ierr;
}

void KOB_OPT_RESET_ETAT() {}

// A scripted search always tries: the recall alone runs none.
bool KOB_OPT_SANS_ESSAI() { return false; }

void KOB_OPT_CONFIRMER_ESSAIS(bool confirmer) { test_support::optimisation_scriptee().essais_confirmes = confirmer; }

// A scripted search's stop is told as the calculation tells it.
void optim::write_stop_at_trial(int code) {
    if (code != 0 && !KOB_00_ERR_LIGNE_ECRITE()) KOB_00_ERR_EDIT_SEULEMENT(code);
}

// No way out is searched for a scripted wall.
void ways::write_footing_search_advice(int, int) {}
void ways::write_ways_after_stop(int, int, const KOB_CAL_DIMENSIONS&, bool) {}
// A way at a slip line's point is judged on the scripted wall: no search
// runs again.
bool ways::holds_as_typed(int nombre_cas, const KOB_CAL_DIMENSIONS& finales, bool, int& arret, std::string& premiere,
                          int& cas_arret) {
    return calc::holds_in_trial(nombre_cas, finales, arret, premiere, cas_arret);
}

}  // namespace kob
