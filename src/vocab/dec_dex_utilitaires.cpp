#include "dec_dex_utilitaires.h"

#include <cmath>

#include "kob_00_err_erreurs.h"

namespace kob {
namespace {

// Every element still VALEUR_VIDE := valeur; true when some element was given.
bool fill_not_given(double valeur, std::span<double> cible) {
    const std::vector<bool> vides = GEN_SONT_VIDES(cible);
    bool any_given = false;
    for (std::size_t i = 0; i < cible.size(); ++i) {
        if (vides[i]) {
            cible[i] = valeur;
        } else {
            any_given = true;
        }
    }
    return any_given;
}

}  // namespace

void GEN_ALLOC_M_M(int valeur, int& cible) {
    if (GEN_EST_I_NUL(cible)) {
        cible = valeur;
    } else {
        KOB_00_ERR_ACTUALISER(err_value_given_twice);
    }
}

void GEN_ALLOC_D_D(double valeur, double& cible) {
    if (GEN_EST_VALEUR_VIDE(cible)) {
        cible = valeur;
    } else {
        KOB_00_ERR_ACTUALISER(err_value_given_twice);
    }
}

void GEN_ALLOC_L_L(bool valeur, bool& cible) {
    if (cible) {
        cible = valeur;
    } else {
        KOB_00_ERR_ACTUALISER(err_value_given_twice);
    }
}

void GEN_ALLOC_D_I(double valeur, int& cible) {
    if (!GEN_EST_I_NUL(cible)) {
        KOB_00_ERR_ACTUALISER(err_value_given_twice);
        return;
    }
    // Converting a real beyond the integer range is undefined: refuse it.
    const double truncated = std::trunc(valeur);
    if (!(truncated >= -2147483648.0 && truncated <= 2147483647.0)) {
        KOB_00_ERR_ACTUALISER(err_bad_number);
        return;
    }
    cible = static_cast<int>(truncated);
}

void GEN_ALLOC_D_TAB_D(double valeur, std::span<double> cible) {
    if (fill_not_given(valeur, cible)) KOB_00_ERR_ACTUALISER(err_value_given_twice);
}

void GEN_DEFAUT_M_M(int valeur, int& cible) {
    if (GEN_EST_I_NUL(cible)) cible = valeur;
}

void GEN_DEFAUT_D_D(double valeur, double& cible) {
    if (GEN_EST_VALEUR_VIDE(cible)) cible = valeur;
}

void GEN_DEFAUT_L_L(bool valeur, bool& cible) {
    if (cible) cible = valeur;
}

void GEN_DEFAUT_D_TAB_D(double valeur, std::span<double> cible) { fill_not_given(valeur, cible); }

}  // namespace kob
