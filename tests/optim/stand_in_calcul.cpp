#include "stand_in_calcul.h"

#include <cmath>

#include "kob_00_err_erreurs.h"
#include "kob_ab_donnees.h"

namespace kob::test_support::stand_in {
namespace {

behaviour regle_courante;
std::vector<int> cas_lances;

int gravity_wall(int, const KOB_CAL_DIMENSIONS& d, KOB_00_TYPE_RESU_CRITERE& out) {
    double h = 0, plot = 0, e = 0, b = 0, denivele = 0, f = 0;
    KOB_AB_VOILE_KOB_POIDS(h, plot, e, b, denivele, f);
    const wall_factors k = gravity_factors(h, d.BASE_ESSAI.value_or(b), d.EPAISSEUR_HAUT_ESSAI.value_or(e),
                                           d.FRUIT_ESSAI.value_or(f));
    auto critere = [](bool valide) {
        KOB_00_TYPE_CRITERE c;
        KOB_00_OBJ_SET_CRITERE(c, {.OPT_VALIDE = valide});
        return std::vector<KOB_00_TYPE_CRITERE>{c};
    };
    const auto oui = critere(true);
    const auto renversement = critere(k.renversement >= coefficient_requis);
    const auto glissement = critere(k.glissement >= coefficient_requis);
    KOB_00_OBJ_SET_RESU_CRITERE(out, {.OPT_GLISSEMENT_ELU = glissement,
                                      .OPT_POINCONNEMENT_ELS = oui,
                                      .OPT_POINCONNEMENT_ELU = oui,
                                      .OPT_RENVERSEMENT_ELS = renversement,
                                      .OPT_RENVERSEMENT_ELU = renversement,
                                      .OPT_POINCONNEMENT_ELU_SEISME = oui,
                                      .OPT_NB_COMB_ELS = 1,
                                      .OPT_NB_COMB_ELU = 1});
    return 0;
}

}  // namespace

wall_factors gravity_factors(double h, double b, double e, double f) {
    // Area and first moment about the toe of the polygon (shoelace).
    const double x[4] = {0.0, b, f * h / 100.0 + e, f * h / 100.0};
    const double y[4] = {0.0, 0.0, h, h};
    double aire = 0.0, moment = 0.0;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const double c = x[i] * y[j] - x[j] * y[i];
        aire += c / 2.0;
        moment += (x[i] + x[j]) * c / 6.0;
    }
    const double w = poids_beton * aire;
    const double x_g = moment / aire;
    const double tan30 = std::tan(std::acos(-1.0) / 6.0);
    return {w * x_g / (poussee * bras_poussee), w * tan30 / poussee};
}

bool gravity_rule_holds(double h, double b, double e, double f) {
    const wall_factors k = gravity_factors(h, b, e, f);
    return k.renversement >= coefficient_requis && k.glissement >= coefficient_requis;
}

void set_behaviour(behaviour rule) { regle_courante = std::move(rule); }
const std::vector<int>& cases_run() { return cas_lances; }
void reset() {
    regle_courante = nullptr;
    cas_lances.clear();
}

}  // namespace kob::test_support::stand_in

namespace kob {

// Same contract as the real driver's entry, as far as the searches see it:
// records reset, error cleared, then the case's outcome, recorded when it
// is an error; the angles tell which case ran last.
void KOB_CAL_CALCUL(int CAS_CALCUL, KOB_00_TYPE_RESU_EFFORT& efforts_els, KOB_00_TYPE_RESU_EFFORT& efforts_elu,
                    KOB_00_TYPE_RESU_CRITERE& criteres, KOB_00_TYPE_RESU_SECTION& sections, double& THETA,
                    double& DELTA, int& ierr, const KOB_CAL_DIMENSIONS& dimensions) {
    using namespace test_support::stand_in;
    efforts_els = {};
    efforts_elu = {};
    criteres = {};
    sections = {};
    cas_lances.push_back(CAS_CALCUL);
    THETA = 10.0 * CAS_CALCUL;
    DELTA = 10.0 * CAS_CALCUL + 1.0;
    // A whole calculation of given dimensions (a search's confirmation of a
    // trial) is judged as the trial of those dimensions.
    KOB_CAL_DIMENSIONS d = dimensions;
    if (!d.PATIN_ESSAI && !d.TALON_ESSAI && !d.FRUIT_ESSAI && !d.BASE_ESSAI && !d.EPAISSEUR_HAUT_ESSAI) {
        d.PATIN_ESSAI = d.PATIN_FINAL;
        d.TALON_ESSAI = d.TALON_FINAL;
        d.FRUIT_ESSAI = d.FRUIT_FINAL;
        d.BASE_ESSAI = d.BASE_FINAL;
        d.EPAISSEUR_HAUT_ESSAI = d.EPAISSEUR_HAUT_FINAL;
    }
    ierr = regle_courante ? regle_courante(CAS_CALCUL, d, criteres) : gravity_wall(CAS_CALCUL, d, criteres);
    if (ierr != 0) KOB_00_ERR_ACTUALISER(ierr);
}

}  // namespace kob
