#include "kob_00_ec2_utilitaires.h"

#include <algorithm>
#include <cmath>

namespace kob {
namespace {

// The fctm coefficients are single-precision values widened to double, the
// figures the program has always given.
constexpr double coef_fctm_bas = static_cast<double>(0.30f);
constexpr double coef_fctm_haut = static_cast<double>(2.12f);

constexpr bool formule_basse(double fck) { return fck <= 50.0; }

// ((90 - fck) / 100)^4 as an integer power: positive on both sides of 90.
double puissance_4(double fck) {
    const double r = (90.0 - fck) / 100.0;
    const double r2 = r * r;
    return r2 * r2;
}

}  // namespace

double KOB_00_EC2_FCM_DE_FCK(double fck) { return fck + 8.0; }

double KOB_00_EC2_FCTM_DE_FCK(double fck) {
    if (formule_basse(fck)) {
        const double racine = std::cbrt(fck);
        return coef_fctm_bas * (racine * racine);
    }
    return coef_fctm_haut * std::log(1.0 + KOB_00_EC2_FCM_DE_FCK(fck) / 10.0);
}

double KOB_00_EC2_ECM_DE_FCK(double fck) { return 22000.0 * std::pow(KOB_00_EC2_FCM_DE_FCK(fck) / 10.0, 0.3); }

double KOB_00_EC2_ECV_DE_FCK(double fck) { return KOB_00_EC2_ECM_DE_FCK(fck) / 3.0; }

double KOB_00_EC2_ECEFF_DE_FCK(double fck) {
    return 0.25 * KOB_00_EC2_ECM_DE_FCK(fck) + 0.75 * KOB_00_EC2_ECV_DE_FCK(fck);
}

double KOB_00_EC2_EPSILON_C2(double fck) {
    if (formule_basse(fck)) return 0.002;
    const double pour_mille = std::max(2.0, 2.0 + 0.085 * std::pow(fck - 50.0, 0.53));
    // A peak beyond the ultimate strain leaves no law to build.
    return std::min(pour_mille / 1000.0, KOB_00_EC2_EPSILON_CU2(fck));
}

double KOB_00_EC2_EPSILON_CU2(double fck) {
    if (formule_basse(fck)) return 0.0035;
    return std::min(3.5, 2.6 + 35.0 * puissance_4(fck)) / 1000.0;
}

double KOB_00_EC2_EPSILON_C3(double fck) {
    if (formule_basse(fck)) return 0.00175;
    return std::max(1.75, 1.75 + 0.55 * (fck - 50.0) / 40.0) / 1000.0;
}

double KOB_00_EC2_EPSILON_CU3(double fck) {
    if (formule_basse(fck)) return 0.0035;
    return std::min(3.5, 2.6 + 35.0 * puissance_4(fck)) / 1000.0;
}

double KOB_00_EC2_N_EXPOSANT_PARABOLE_ELU(double fck) {
    if (formule_basse(fck)) return 2.0;
    return std::min(2.0, 1.4 + 23.4 * puissance_4(fck));
}

}  // namespace kob
