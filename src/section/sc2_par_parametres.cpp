#include "sc2_par_parametres.h"

namespace kob {
namespace {

struct parametres {
    bool remplacer = false;
    double tol_efforts = 1e-5;
    double tol_deformation = 1e-5;
    double norme_max_deform = 1.0;
    int nbre_iter_max = 30;
    double tol_optim = 1e-5;
    double tol_variables = 0.01;
    double coef_ineg_2 = 0.9;
    double coef_ineg_3 = 0.9;
    bool option_optim = false;
    double facteur_reprise = 1.25;
    int nbre_reprises = 6;
};
parametres par;

}  // namespace

bool PAR_REMPLACER() { return par.remplacer; }
double PAR_TOL_EFFORTS() { return par.tol_efforts; }
double PAR_TOL_DEFORMATION() { return par.tol_deformation; }
double PAR_NORME_MAX_DEFORM() { return par.norme_max_deform; }
int PAR_NBRE_ITER_MAX() { return par.nbre_iter_max; }
double PAR_TOL_OPTIM() { return par.tol_optim; }
double PAR_TOL_VARIABLES() { return par.tol_variables; }
double PAR_COEF_INEG_2() { return par.coef_ineg_2; }
double PAR_COEF_INEG_3() { return par.coef_ineg_3; }
bool PAR_OPTION_OPTIM() { return par.option_optim; }
double PAR_FACTEUR_REPRISE() { return par.facteur_reprise; }
int PAR_NBRE_REPRISES() { return par.nbre_reprises; }

void PAR_RENITIALISER() {
    const parametres start;
    const double facteur_reprise = par.facteur_reprise;
    const int nbre_reprises = par.nbre_reprises;
    par = start;
    par.facteur_reprise = facteur_reprise;
    par.nbre_reprises = nbre_reprises;
}

void SC2_PAR_RESET_ETAT() { par = parametres{}; }

void set_par_remplacer_for_tests(bool value) { par.remplacer = value; }

}  // namespace kob
