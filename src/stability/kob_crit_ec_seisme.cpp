#include "kob_crit_ec_seisme.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "kob2_stabi.h"
#include "kob_crit_fr.h"
#include "kob_err_crit.h"
#include "kob_math.h"

namespace kob {
namespace {

using namespace stability;

constexpr double EPS = 1e-7;
constexpr double G = 9.81;
constexpr double PI_PLUS_2 = 5.141592653589793;
constexpr double GAMMA_PHI = 1.25;  // on tan phi

double radians(double degrees) { return degrees * wall::PI / 180.0; }

void fail(int code, int& ierr) {
    ierr = code;
    KOB_ERR_CRIT_SIGNALER_ERREUR(code);
}

// A soil situation outside its two values, with the value read.
void fail_situation(int situation, int& ierr) {
    fail(ERR_CRIT_SITUATION, ierr);
    KOB_ERR_CRIT_PRECISER(ERR_CRIT_SITUATION, "SITUATION_SOL : " + std::to_string(situation) + " (0, 1)");
}

// Interface factor on the friction angle: a precast footing takes 2/3.
double facteur_interface(int type_fondation) { return type_fondation == 2 ? 2.0 / 3.0 : 1.0; }

void rvd(double a_prim, double qu, double idelta, double gamma_rv, double gamma_rdv, int code_rv, int code_rdv,
         double& result, int& ierr) {
    ierr = 0;
    if (a_prim < -EPS) return fail(ERR_CRIT_SURFACE_EFFECTIVE, ierr);
    if (qu < -EPS) return fail(ERR_CRIT_CONTRAINTE_RUPTURE, ierr);
    if (gamma_rv < -EPS) return fail(code_rv, ierr);
    if (gamma_rdv < -EPS) return fail(code_rdv, ierr);
    result = a_prim * qu * idelta / (gamma_rv * gamma_rdv);
}

void excentrement(double b, double& e_adm, double gamma_e, int code, int& ierr) {
    ierr = 0;
    if (gamma_e <= -EPS) return fail(code, ierr);
    if (b < -EPS) return fail(ERR_CRIT_LARGEUR, ierr);
    e_adm = b / (2.0 * gamma_e) * (gamma_e - 1.0);
}

struct table_f1 {
    double a, b, c, d, e, f, m, k, k_p, c_t, c_m, c_mp, beta, gamma;
};
constexpr table_f1 PULVERULENT{0.92, 1.25, 0.92, 1.25, 0.41, 0.32, 0.96, 1.00, 0.39, 1.14, 1.01, 1.01, 2.90, 2.80};
constexpr table_f1 COHERENT{0.70, 1.29, 2.14, 1.81, 0.21, 0.44, 0.21, 1.22, 1.00, 2.00, 2.00, 1.00, 2.57, 1.85};

const table_f1& parametres(int kind) { return kind == SOL_FROTTANT ? PULVERULENT : COHERENT; }

}  // namespace

void KOB_CRIT_EC_CALCUL_APRIM(double l, double b, double e, double& a_prim, int& ierr) {
    ierr = 0;
    if (l <= -EPS) return fail(ERR_CRIT_LARGEUR_PLOT, ierr);
    if (b < -EPS) return fail(ERR_CRIT_LARGEUR, ierr);
    a_prim = std::max(0.0, l * b * (1.0 - 2.0 * std::abs(e) / b));
}

void KOB_CRIT_EC_CALCUL_R0(double l, double b, double gamma, double gamma_p, double d, double w, double& r0,
                           int& ierr) {
    ierr = 0;
    if (gamma <= -EPS || gamma_p < -EPS) return fail(ERR_CRIT_POIDS_VOLUMIQUE, ierr);
    if (d < -EPS) return fail(ERR_CRIT_DISTANCE_AVAL, ierr);
    double q0 = gamma * d;
    if (!(w < -EPS || w <= d)) q0 += (gamma - gamma_p) * (w - d);
    r0 = l * b * q0;
}

double KOB_CRIT_EC_DELTA(double h, double v, double alpha) {
    const double a = radians(alpha);
    const double t = h * std::cos(a) + v * std::sin(a);
    const double n = v * std::cos(a) - h * std::sin(a);
    if (std::abs(n) <= EPS) return 90.0;
    return std::abs(std::atan(t / n)) * 180.0 / wall::PI;
}

void KOB_CRIT_EC_CALCUL_IDELTA(int kind, double delta, double de, double b, double gamma, double phi, double c,
                               double& idelta, int& ierr) {
    ierr = 0;
    if (delta < -EPS) return fail(ERR_CRIT_DELTA, ierr);
    if (de < -EPS) return fail(ERR_CRIT_ENCASTREMENT, ierr);
    if (b < EPS) return fail(ERR_CRIT_LARGEUR, ierr);
    const double r = delta / 90.0;
    const double e = std::exp(-de / b);
    // Beyond 45 degrees the embedment term is taken to the first power.
    const double i_f = delta - 45.0 < EPS ? (1.0 - r) * (1.0 - r) - r * (2.0 - 3.0 * r) * e
                                          : (1.0 - r) * (1.0 - r) - (1.0 - r) * e;
    const double i_c = (1.0 - r) * (1.0 - r);
    if (kind == SOL_FROTTANT)
        idelta = i_f;
    else if (kind == SOL_COHERENT_FROTTANT)
        idelta = i_f + (i_c - i_f) * (1.0 - std::exp(-0.6 * c / (gamma * b * std::tan(radians(phi)))));
    else
        idelta = i_c;
    // Beyond 45 degrees on a shallow embedment the frictional factor's second
    // term outweighs the first: the soil then carries nothing, not less.
    idelta = std::max(idelta, 0.0);
}

void KOB_CRIT_EC_CALCUL_RVD_ADM_ELS_CARA(double a_prim, double qu, double idelta, double gamma_rv,
                                         double gamma_rdv, double& result, int& ierr) {
    rvd(a_prim, qu, idelta, gamma_rv, gamma_rdv, ERR_CRIT_GAMMA_RV_ELS, ERR_CRIT_GAMMA_RDV_ELS, result, ierr);
}
void KOB_CRIT_EC_CALCUL_RVD_ADM_ELU_FOND(double a_prim, double qu, double idelta, double gamma_rv,
                                         double gamma_rdv, double& result, int& ierr) {
    rvd(a_prim, qu, idelta, gamma_rv, gamma_rdv, ERR_CRIT_GAMMA_RV_ELU_FOND, ERR_CRIT_GAMMA_RDV_ELU, result, ierr);
}
void KOB_CRIT_EC_CALCUL_RVD_ADM_ELU_ACCI(double a_prim, double qu, double idelta, double gamma_rv,
                                         double gamma_rdv, double& result, int& ierr) {
    rvd(a_prim, qu, idelta, gamma_rv, gamma_rdv, ERR_CRIT_GAMMA_RV_ELU_ACCI, ERR_CRIT_GAMMA_RDV_ELU, result, ierr);
}

void KOB_CRIT_EC_CALCUL_EXCENTREMENT_ADM_ELS_CARA(double b, double& e_adm, double gamma_e, int& ierr) {
    excentrement(b, e_adm, gamma_e, ERR_CRIT_GAMMA_EXC_ELS, ierr);
}
void KOB_CRIT_EC_CALCUL_EXCENTREMENT_ADM_ELU_FOND(double b, double& e_adm, double gamma_e, int& ierr) {
    excentrement(b, e_adm, gamma_e, ERR_CRIT_GAMMA_EXC_ELU, ierr);
}

void KOB_CRIT_EC_CALCUL_RHD_ELU_FOND(int situation, int type_fondation, double a_prim, double n, double cu,
                                     double phi, double gamma_rh, double gamma_rdh, double& rhd, int& ierr) {
    ierr = 0;
    const std::pair<double, int> checks[] = {
        {a_prim, ERR_CRIT_SURFACE_EFFECTIVE}, {n, ERR_CRIT_CHARGE_NORMALE}, {cu, ERR_CRIT_COHESION_NON_DRAINEE},
        {phi, ERR_CRIT_PHI_INTERFACE},        {gamma_rh, ERR_CRIT_GAMMA_RH}, {gamma_rdh, ERR_CRIT_GAMMA_RDH},
    };
    for (const auto& [value, code] : checks)
        if (value < -EPS) return fail(code, ierr);
    const double gamma = gamma_rh * gamma_rdh;
    if (situation == SOL_DRAINE)
        rhd = n * std::tan(facteur_interface(type_fondation) * radians(phi)) / gamma;
    else if (situation == SOL_NON_DRAINE)
        rhd = std::min(a_prim * cu / gamma, PLAFOND_NON_DRAINE * n);
    else
        fail_situation(situation, ierr);
}

void KOB_CRIT_EC_CALCUL_FRD_ELU_FOND(int type_fondation, double n, double phi, double& frd, int& ierr) {
    ierr = 0;
    if (n < -EPS) return fail(ERR_CRIT_CHARGE_NORMALE, ierr);
    if (phi < -EPS) return fail(ERR_CRIT_PHI_INTERFACE, ierr);
    const double phi_k = std::atan(GAMMA_PHI * std::tan(radians(phi)));
    frd = n * std::tan(facteur_interface(type_fondation) * phi_k) / GAMMA_PHI;
}

void KOB_CRIT_EC_SEISME_CALCUL_NGAMMA(double phi, double& ngamma, double& phi_d, int& ierr) {
    ierr = 0;
    if (phi <= -EPS) return fail(ERR_CRIT_PHI_FONDATION, ierr);
    phi_d = std::atan(std::tan(radians(phi)) / GAMMA_PHI);
    const double t = std::tan(wall::PI / 4.0 + phi_d / 2.0);
    const double nq = std::exp(wall::PI * std::tan(phi_d)) * t * t;
    ngamma = 2.0 * (nq - 1.0) * std::tan(phi_d);
}

void KOB_CRIT_EC_SEISME_CALCUL_NMAX(int kind, int situation, double b, double gamma_f, double ngamma, double cu,
                                    double tau_cy_u, double ag, double s, double phi_d, int signe_av,
                                    double& n_max, double& f_barre, double l, int& ierr, bool annexe_f) {
    ierr = 0;
    const bool utilisateur = n_max > EPS;
    if (kind == SOL_COHERENT) {
        n_max = utilisateur ? n_max * l : l * PI_PLUS_2 * cu * b / GAMMA_CU;
        f_barre = annexe_f ? 0.0 : gamma_f * ag * s * b / (G * cu);
        return;
    }
    if (kind != SOL_FROTTANT) return;
    double f = 0.0;
    if (situation == SOL_DRAINE) {
        // The vertical inertia adds to gravity or takes from it by design case.
        const double av = (signe_av < 0 ? -0.5 : 0.5) * ag * s;
        if (!utilisateur) n_max = l * 0.5 * gamma_f * (1.0 + av / G) * b * b * ngamma;
        f = ag / (G * std::tan(phi_d));
    } else if (situation == SOL_NON_DRAINE) {
        if (tau_cy_u < EPS) return fail(ERR_CRIT_TAU_CYCLIQUE, ierr);
        if (!utilisateur) n_max = l * PI_PLUS_2 * tau_cy_u * b / GAMMA_TAU_CY;
        f = gamma_f * ag * s * b / (G * tau_cy_u);
    } else {
        return fail_situation(situation, ierr);
    }
    if (utilisateur) n_max *= l;
    if (annexe_f && ag * s - SEUIL_INERTIE_SOL < EPS) f = 0.0;
    f_barre = f;
}

void KOB_CRIT_EC_SEISME_PARAMETRES(int kind, double& a, double& b, double& c, double& d, double& e, double& f,
                                   double& m, double& k, double& k_p, double& c_t, double& c_m, double& c_mp,
                                   double& beta, double& gamma, int& ierr) {
    ierr = 0;
    const table_f1& t = parametres(kind);
    a = t.a;
    b = t.b;
    c = t.c;
    d = t.d;
    e = t.e;
    f = t.f;
    m = t.m;
    k = t.k;
    k_p = t.k_p;
    c_t = t.c_t;
    c_m = t.c_m;
    c_mp = t.c_mp;
    beta = t.beta;
    gamma = t.gamma;
}

void KOB_CRIT_EC_SEISME_CALCUL_CAPACITE_PORTANTE_SISMIQUE(int kind, double f_barre, double n_max, double n,
                                                          double v, double m, double gamma_rd, double b,
                                                          double& phi, double& n_barre, double& v_barre,
                                                          double& m_barre, double& gauche, double& droite,
                                                          int& ierr) {
    ierr = 0;
    phi = 0.0;
    if (n_max < -EPS) return fail(ERR_CRIT_CAPACITE_NEGATIVE, ierr);
    if (f_barre < -EPS) return fail(ERR_CRIT_INERTIE_NEGATIVE, ierr);
    const double nb = gamma_rd * n / n_max;
    // A shear towards the heel is judged by its magnitude, as the moment is.
    const double vb = gamma_rd * std::abs(v) / n_max;
    const double mb = gamma_rd * m / (b * n_max);
    const table_f1& t = parametres(kind);
    // A base at or below zero has no real power: the soil inertia alone
    // exhausts the capacity, the same outcome as a load at the bound.
    const double base = 1.0 - t.m * std::pow(f_barre, t.k);
    const double x = std::pow(base, t.k_p) - nb;
    if (!(base > 0.0) || !std::isfinite(x) || x <= EPS) return fail(ERR_CRIT_BORNE_CAPACITE, ierr);
    n_barre = nb;
    v_barre = vb;
    m_barre = mb;
    gauche = std::pow(1.0 - t.e * f_barre, t.c_t) * std::pow(t.beta * vb, t.c_t) /
             (std::pow(nb, t.a) * std::pow(x, t.b));
    droite = std::pow(1.0 - t.f * f_barre, t.c_mp) * std::pow(t.gamma * mb, t.c_m) /
             (std::pow(nb, t.c) * std::pow(x, t.d));
    phi = gauche + droite;
}

void KOB_CRIT_EC_SEISME_CALCUL_CRITERE_RENVERSEMENT_SISMIQUE(int kind, double gamma_rd, double n_max,
                                                             double f_barre, double n, double v, double& n_barre,
                                                             double& v_barre, double& borne, int& ierr) {
    ierr = 0;
    if (f_barre < -EPS) return fail(ERR_CRIT_INERTIE_NEGATIVE, ierr);
    const table_f1& t = parametres(kind);
    const double base = 1.0 - t.m * f_barre;
    const double b = std::pow(base, t.k_p);
    if (!(base > 0.0) || !std::isfinite(b)) return fail(ERR_CRIT_BORNE_CAPACITE, ierr);
    n_barre = gamma_rd * n / n_max;
    v_barre = gamma_rd * std::abs(v) / n_max;
    borne = b;
}

}  // namespace kob
