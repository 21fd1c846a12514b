// The whole calculation of a wall, run to test it: apart from the case's
// driver, so that a program standing in for that driver (the optimisation's
// tests) still links this one.
#include <memory>
#include <string>
#include <vector>

#include "console.h"
#include "kob_00_err_erreurs.h"
#include "kob_cal_calculer.h"
#include "kob_cal_modele_interne.h"

namespace kob {

namespace {
bool aciers_des_sections = true;
}  // namespace

// Here, not beside the sections: the optimisation's tests link this file
// without them.
bool cal_detail::aciers_dimensionnes() { return aciers_des_sections; }
void cal_detail::dimensionner_aciers(bool oui) { aciers_des_sections = oui; }

bool KOB_CAL_CALCUL_MUET(int nombre_cas, const KOB_CAL_DIMENSIONS& finales, bool controles_des_donnees,
                         std::vector<std::string>& lignes, int& ierr,
                         const std::function<bool(int cas, const KOB_00_TYPE_RESU_CRITERE& criteres)>& cas_tient,
                         bool aciers) {
    const bool muette = console::set_muted(true);
    const bool aciers_avant = cal_detail::aciers_dimensionnes();
    cal_detail::dimensionner_aciers(aciers);
    std::vector<std::string>* avant = KOB_00_ERR_RETENIR(&lignes);
    ierr = 0;
    if (controles_des_donnees) KOB_CAL_REFUS_DONNEES(nombre_cas, ierr);
    // On the heap: the section records are large.
    struct records {
        KOB_00_TYPE_RESU_EFFORT els, elu;
        KOB_00_TYPE_RESU_CRITERE criteres;
        KOB_00_TYPE_RESU_SECTION sections;
    };
    const auto r = std::make_unique<records>();
    double theta = 0, delta = 0;
    bool tient = ierr == 0;
    for (int cas = 1; cas <= nombre_cas && tient; ++cas) {
        KOB_CAL_CALCUL(cas, r->els, r->elu, r->criteres, r->sections, theta, delta, ierr, finales);
        tient = ierr == 0 && (!cas_tient || cas_tient(cas, r->criteres));
    }
    // The calculation leaves some stop lines to its caller: kept here too.
    if (ierr != 0 && !KOB_00_ERR_LIGNE_ECRITE()) KOB_00_ERR_EDIT_SEULEMENT(ierr);
    KOB_00_ERR_RETENIR(avant);
    cal_detail::dimensionner_aciers(aciers_avant);
    console::set_muted(muette);
    return tient;
}

}  // namespace kob
