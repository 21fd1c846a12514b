#include "com_pous_moyenne_mod.h"

#include <array>

namespace kob {
namespace {

struct etat_pous {
    std::array<double, 2> poussees_moy_c{};
    double delta = 0.0;
    double h_c1 = 0.0;
    double v_c1 = 0.0;
    double m_c1 = 0.0;
};

etat_pous etat;

bool passe_valide(int passe) { return passe == 1 || passe == 2; }

}  // namespace

void COM_POUS_POUSSE_MOYENNE_STOCKER(int passe, double p) {
    if (passe_valide(passe)) etat.poussees_moy_c[static_cast<std::size_t>(passe - 1)] = p;
}

void COM_POUS_POUSSE_MOYENNE_LIRE(int passe, double& p) {
    p = passe_valide(passe) ? etat.poussees_moy_c[static_cast<std::size_t>(passe - 1)] : 0.0;
}

void COM_POUS_CALCUL_DELTA_POUSSEE_MOYENNE() { etat.delta = etat.poussees_moy_c[1] - etat.poussees_moy_c[0]; }

void COM_POUS_DELTA_POUSSEE_MOYENNE_LIRE(double& dp) { dp = etat.delta; }

void COM_POUS_POUSSE_C1_STOCKER(double h, double v, double m) {
    etat.h_c1 = h;
    etat.v_c1 = v;
    etat.m_c1 = m;
}

void COM_POUS_POUSSE_C1_LIRE(double& h, double& v, double& m) {
    h = etat.h_c1;
    v = etat.v_c1;
    m = etat.m_c1;
}

void COM_POUS_RESET_ETAT() { etat = {}; }

}  // namespace kob
