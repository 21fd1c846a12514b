// Stability settings, criteria records and French-rules checks start from
// the program-start state of the stability store as well.
#pragma once

#include <functional>
#include <string>

#include "kob2_err.h"
#include "kob2_stabi.h"
#include "kob_err_crit.h"
#include "kob_crit_fr.h"
#include "kob_solfond.h"
#include "stability_fixture.h"

namespace kob::test_support {

inline void reset_criteria() {
    reset_stability();
    KOB2_STABI_RESET_ETAT();
}

class CriteriaTest : public ::testing::Test {
protected:
    void SetUp() override { reset_criteria(); }
    void TearDown() override { reset_criteria(); }
};

template <class Case>
class CriteriaTable : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { reset_criteria(); }
    void TearDown() override { reset_criteria(); }
};

// Footing 4 m wide on a horizontal base, plot 1 m; foundation soil of the
// q'adm reference: frictional, gamma 18, gamma' 8, q'u 600, c' 0, phi' 30;
// downstream ground and embedment 1 m, no downstream water.
inline parametres_stabilite footing_4m() {
    parametres_stabilite p;
    p.TYPE_SOL_FONDATION = stability::SOL_FROTTANT;
    p.GAMMA = 18.0;
    p.GAMMA_P = 8.0;
    p.GAMMA_D = 17.0;
    p.TYPE_FONDATION = 1;
    p.CONTRAINTE_RUPTURE = 600.0;
    p.PHI = 30.0;
    p.DISTANCE_SURFACE_AVAL = 1.0;
    p.X_SEMELLE = 4.0;
    p.HAUTEUR_ENCASTREMENT = 1.0;
    p.LARGEUR_PLOT = 1.0;
    return p;
}

// French settings: the parameters, the default coefficients under rule 0.
inline void set_french(const parametres_stabilite& p, const coeff_fr& c = {}) {
    STABI_OK(KOB2_STABI_GEOM_CREER_PARAMETRE(p, ierr));
    STABI_OK(KOB2_STABI_GEOM_CREER_COEFF_FR(stability::REGLE_FRANCAISE, c, ierr));
}

// Footing of width B on a horizontal base and sliding line, plot 1 m;
// frictional foundation, drained, cast in place, phi 30, q'u 600, no
// embedment nor downstream ground.
inline parametres_stabilite footing_ec(double b) {
    parametres_stabilite p;
    p.TYPE_SOL_FONDATION = stability::SOL_FROTTANT;
    p.GAMMA = 18.0;
    p.GAMMA_P = 8.0;
    p.GAMMA_D = 18.0;
    p.TYPE_FONDATION = 1;
    p.CONTRAINTE_RUPTURE = 600.0;
    p.PHI = 30.0;
    p.X_SEMELLE = b;
    p.LARGEUR_PLOT = 1.0;
    return p;
}

// Eurocode factors of the shipped data.
inline coeff_ec factors_ec() {
    coeff_ec c;
    c.GAMMA_RVD_ELS = 2.3;
    c.GAMMA_RVK_ELS = 1.0;
    c.GAMMA_EXC_ELS = 2.0;
    c.GAMMA_RVD_ELU_FOND = 1.4;
    c.GAMMA_RVK_ELU_FOND = 1.0;
    c.GAMMA_EXC_ELU = 15.0;
    c.GAMMA_RH_ELU_FOND = 1.1;
    c.GAMMA_RD_ELU_FOND = 0.9;
    c.GAMMA_RVD_ELU_ACCI = 1.2;
    c.GAMMA_RH_ELU_ACCI = 1.05;
    return c;
}

// Eurocode settings with NB_ELU ULS combinations of type TYPE_ELU and
// characteristic SLS ones.
inline void set_eurocode(const parametres_stabilite& p, int nb_elu = 1, int type_elu = stability::COMB_FOND,
                  int nb_els = 1) {
    STABI_OK(KOB2_STABI_GEOM_CREER_REGLE_VERIF(stability::REGLE_EUROCODES, stability::SOL_DRAINE, ierr));
    STABI_OK(KOB2_STABI_GEOM_CREER_PARAMETRE(p, ierr));
    STABI_OK(KOB2_STABI_GEOM_CREER_COEFF_EC(stability::REGLE_EUROCODES, stability::SOL_DRAINE, factors_ec(), ierr));
    types_comb elu{}, els{};
    elu.fill(type_elu);
    els.fill(stability::COMB_CARA);
    STABI_OK(KOB2_STABI_GEOM_CREER_TYPE_COMBI_ELU(nb_elu, elu, ierr));
    STABI_OK(KOB2_STABI_GEOM_CREER_TYPE_COMBI_ELS(nb_els, els, ierr));
    STABI_OK(KOB_SOLFOND_GEOM_CREER_NATURE(p.PHI, 0.0, 0.0, 600.0, 1.0, 19.0, 0.0, ierr));
}

// Resultant (H, V, M) of combination N, the combination counts raised to N.
inline void store_resultant(bool elu, int n, double h, double v, double m) {
    if (elu)
        KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELU(n);
    else
        KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELS(n);
    STABI_OK(KOB_STABI_MATH_STOCKER_EFFORT(elu ? "elu" : "els", n, h, v, m, ierr));
}

// A formula call expected to fail with CODE, recorded in the criteria family
// and the umbrella one, its result (preset to -123) untouched.
struct crit_error_case {
    std::string name;
    std::function<void(double&, int&)> call;
    int code;
};

inline void expect_crit_error(const crit_error_case& c) {
    double result = -123.0;
    int ierr = 0;
    c.call(result, ierr);
    EXPECT_EQ(ierr, c.code);
    EXPECT_EQ(result, -123.0);
    EXPECT_EQ(KOB_ERR_CRIT_CODE_ERREUR(), c.code);
    EXPECT_EQ(KOB2_ERR_CODE_ERREUR(), c.code);
}

}  // namespace kob::test_support
