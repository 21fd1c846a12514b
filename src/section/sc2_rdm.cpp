#include "sc2_rdm.h"

#include <cmath>
#include <vector>

#include "rac_racines.h"
#include "sc2_integration_commune.h"

namespace kob {
namespace {

// Width at which the creep bisection stops: 1e-6 as a single-precision value.
constexpr double largeur_bissection = static_cast<double>(1e-6f);

// Interval of eps, 1-based: a comparison with NaN counts as satisfied.
int LOC_INTERVALLE(double eps, std::span<const double> epsilons) { return integration_commune::intervalle(eps, epsilons); }

// Stand-ins for the open ends of the first and last intervals.
constexpr double borne_infinie = 0x1p78;

// A candidate replaces the one held only when strictly nearer to zero; the
// first one met is taken whatever it is.
void garder_plus_proche(double candidat, bool& trouve, double& choix) {
    if (!trouve || std::abs(candidat) < std::abs(choix)) choix = candidat;
    trouve = true;
}

double plan_au_point(const std::array<double, 3>& plan, const std::array<double, 2>& yz) {
    return plan[0] + plan[1] * yz[1] - plan[2] * yz[0];
}

}  // namespace

double RDM_CONTRAINTE_MATERIAU(const GBD_LOI& loi, double eps) {
    const int degre = GBD_LOI_DEGRE(loi);
    if (degre < 0) return 0.0;
    const matrix_view<const double> coeffs = GBD_LOI_PT_COEFFS(loi);
    const int i = LOC_INTERVALLE(eps, GBD_LOI_PT_EPSILONS(loi));
    int k = degre;
    while (k > 0 && coeffs(k, i) == 0.0) --k;
    double sigma = coeffs(k, i);
    for (int m = k - 1; m >= 0; --m) sigma = sigma * eps + coeffs(m, i);
    return sigma;
}

double RDM_YOUNG_MATERIAU(const GBD_LOI& loi, double eps) {
    if (GBD_LOI_DEGRE(loi) < 1) return 0.0;
    return GBD_LOI_PT_COEFFS(loi)(1, LOC_INTERVALLE(eps, GBD_LOI_PT_EPSILONS(loi)));
}

void RDM_DEFORMATION_MATERIAU(const GBD_LOI& loi, double sigma, double& eps, SC2_STATUT& statut) {
    const int n = GBD_LOI_NBRE_INTERV(loi);
    const int degre = GBD_LOI_DEGRE(loi);
    const std::span<const double> epsilons = GBD_LOI_PT_EPSILONS(loi);
    const matrix_view<const double> coeffs = GBD_LOI_PT_COEFFS(loi);
    bool trouve = false;
    double choix = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double bas = i == 1 ? -borne_infinie : epsilons[static_cast<std::size_t>(i - 1)];
        const double haut = i == n ? borne_infinie : epsilons[static_cast<std::size_t>(i)];
        std::array<double, 4> poly{};
        for (int k = 0; k <= degre; ++k) poly[static_cast<std::size_t>(k)] = coeffs(k, i);
        poly[0] -= sigma;
        std::array<double, 3> racines{};
        int nbre_racines = 0;
        RAC_CHERCHER(std::span<const double>(poly.data(), static_cast<std::size_t>(degre + 1)), nbre_racines,
                     racines, {.X_MIN = bas, .X_MAX = haut});
        if (nbre_racines == RAC_TOUTES_RACINES) {
            // The interval equals sigma throughout: its end nearest to zero.
            const double bout = n == 1 ? 0.0 : (std::abs(haut) < std::abs(bas) ? haut : bas);
            garder_plus_proche(bout, trouve, choix);
        } else if (nbre_racines > 0) {
            bool dans_intervalle = false;
            double racine = 0.0;
            for (int k = 0; k < nbre_racines; ++k)
                garder_plus_proche(racines[static_cast<std::size_t>(k)], dans_intervalle, racine);
            garder_plus_proche(racine, trouve, choix);
        }
    }
    statut = {};
    eps = 0.0;
    if (!trouve) {
        statut = ERR_NON_EPSILON;
        ERR_TRAITER("RDM_Deformation_Materiau", statut);
        return;
    }
    eps = choix;
}

void RDM_DEFORMATION_POINT_ZONE(const GBD_SECT& section, const GBD_ZONE& zone, const std::array<double, 2>& yz_point,
                                const std::array<double, 3>& deform_section, double& eps_s, double& eps,
                                double& eps_o) {
    double k, d, e1, e2, m1, m2;
    GBD_ZONE_LIRE_MODIF_LOI(zone, k, d, e1, e2);
    GBD_ZONE_LIRE_EPSILON_M_Z(zone, m1, m2);
    eps_s = k != 0.0 ? plan_au_point(deform_section, yz_point) : 0.0;
    const double eps_z = plan_au_point(GBD_SECT_DEFORM_ZONE(section, zone), yz_point);
    const double total = GBD_ZONE_TYPE_DEFORM(zone) == DEFORM_AJOUTEE ? eps_s + eps_z : eps_z;
    eps = total + d;
    eps_o = total + m2;
}

void RDM_CONTRAINTE_POINT_ZONE(const GBD_ZONE& zone, const GBD_LOI& loi, double eps, double& sigma,
                               double& delta_sigma, SC2_STATUT& statut) {
    double k, d, e1, e2, m1, m2;
    GBD_ZONE_LIRE_MODIF_LOI(zone, k, d, e1, e2);
    GBD_ZONE_LIRE_EPSILON_M_Z(zone, m1, m2);
    sigma = RDM_CONTRAINTE_MATERIAU(loi, eps);
    delta_sigma = RDM_CONTRAINTE_MATERIAU(loi, eps + m2) - RDM_CONTRAINTE_MATERIAU(loi, d);
    statut = {};
    double eps_min, eps_max;
    GBD_LOI_LIRE_BORNES(loi, eps_min, eps_max);
    const double teste = eps - d + m2;
    if (eps_min != SC2_SANS_BORNE && teste < eps_min) {
        statut = with_detail(ERR_EPSILON_MIN, GBD_ZONE_NUM_ZONE(zone));
    } else if (eps_max != SC2_SANS_BORNE && teste > eps_max) {
        statut = with_detail(ERR_EPSILON_MAX, GBD_ZONE_NUM_ZONE(zone));
    }
    if (statut.code != 0) ERR_TRAITER("RDM_Contrainte_Point_Zone", statut);
}

void RDM_ETAT_POINT_ZONE_FLUAGE(const GBD_LOI& loi, const std::array<double, 2>& yz_point, double phi,
                                const std::array<double, 3>& d1, const std::array<double, 3>& d2, double& eps1,
                                double& eps_f, double& eps2, double& sigma1, double& sigma2) {
    eps1 = plan_au_point(d1, yz_point);
    eps2 = plan_au_point(d2, yz_point);
    double bas = 0.0;
    double haut = RDM_CONTRAINTE_MATERIAU(loi, eps1);
    sigma1 = haut;
    eps_f = 0.0;
    while (haut - bas > largeur_bissection) {
        const double milieu = 0.5 * (bas + haut);
        sigma1 = milieu;
        eps_f = phi * milieu;
        // Adjacent ends: no narrower bracket exists.
        if (milieu == bas || milieu == haut) break;
        if (milieu - RDM_CONTRAINTE_MATERIAU(loi, eps1 - eps_f) > 0.0) {
            haut = milieu;
        } else {
            bas = milieu;
        }
    }
    sigma2 = RDM_CONTRAINTE_MATERIAU(loi, eps2 - eps_f);
}

void RDM_MODIFIER_LOI(const GBD_ZONE& zone, GBD_LOI& loi) {
    double k, d, e1, e2;
    GBD_ZONE_LIRE_MODIF_LOI(zone, k, d, e1, e2);
    const double c = (1.0 - k) * RDM_CONTRAINTE_MATERIAU(loi, e2) - RDM_CONTRAINTE_MATERIAU(loi, e1);
    for (double& e : GBD_LOI_PT_EPSILONS(loi)) e -= d;
    const matrix_view<double> coeffs = GBD_LOI_PT_COEFFS(loi);
    const int g = GBD_LOI_DEGRE(loi);
    for (int i = 1; i <= coeffs.cols(); ++i) {
        std::array<double, 4> a{};
        for (int j = 0; j <= g && j <= 3; ++j) a[j] = k * coeffs(j, i);
        a[0] = ((a[3] * d + a[2]) * d + a[1]) * d + a[0] + c;
        a[1] = (3.0 * a[3] * d + 2.0 * a[2]) * d + a[1];
        a[2] = 3.0 * a[3] * d + a[2];
        for (int j = 0; j <= g && j <= 3; ++j) coeffs(j, i) = a[j];
    }
}

}  // namespace kob
