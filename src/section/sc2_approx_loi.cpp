#include "sc2_approx_loi.h"

#include <cmath>
#include <new>
#include <vector>

namespace kob {
namespace {

// Extension of an outer interval without bound.
constexpr double extension = 1.0;

double valeur(std::span<const double> coeffs, int d, double x) {
    double p = 0.0;
    for (int k = d; k >= 0; --k) p = p * x + coeffs[static_cast<std::size_t>(k)];
    return p;
}

// Some coefficient of degree 2 or more of interval i is not zero.
bool non_affine(const matrix_view<const double>& coeffs, int i) {
    for (int k = 2; k <= coeffs.row_last(); ++k)
        if (coeffs(k, i) != 0.0) return true;
    return false;
}

}  // namespace

double CALCUL_INTEGRALE(std::span<const double> coeffs, double a, double b) {
    double s = 0.0;
    for (std::size_t k = 0; k < coeffs.size(); ++k) {
        const int p = static_cast<int>(k) + 1;
        s += coeffs[k] / static_cast<double>(p) * (std::pow(b, p) - std::pow(a, p));
    }
    return std::abs(s);
}

void APPROXIMATION_AFF_PAR_MOR_INTERVALLE(double eps_a, double eps_b, std::span<const double> coeffs, int& m,
                                          std::span<double> epsilons, const matrix_view<double>& pentes,
                                          SC2_STATUT& statut) {
    statut = {};
    const int capacite = static_cast<int>(epsilons.size());
    const auto plein = [&] {
        statut = ERR_INT_MAX_APPROX;
        ERR_TRAITER("Approximation_Aff_Par_Mor_Intervalle", statut);
    };
    int d = static_cast<int>(coeffs.size()) - 1;
    while (d >= 1 && coeffs[static_cast<std::size_t>(d)] == 0.0) --d;
    if (d <= 1) {
        if (m + 1 > capacite) return plein();
        ++m;
        epsilons[static_cast<std::size_t>(m - 1)] = eps_a;
        pentes(0, m) = d >= 0 ? coeffs[0] : 0.0;
        pentes(1, m) = d == 1 ? coeffs[1] : 0.0;
        return;
    }
    std::vector<double> difference;
    try {
        difference.assign(coeffs.begin(), coeffs.begin() + d + 1);
    } catch (const std::bad_alloc&) {
        statut = ERR_ALLOC;
        ERR_TRAITER("Approximation_Aff_Par_Mor_Intervalle", statut);
        return;
    }
    double x_a = eps_a;
    // Each piece is the longest of the remainder, its half, its quarter ...
    // whose chord is within the tolerance; a remainder no longer than the
    // tolerance is left to the piece before it.
    while (eps_b - x_a > tol_approximation) {
        double x_b = 2.0 * eps_b - x_a;
        double erreur = 1.0;
        double pente = 0.0, origine = 0.0;
        while (erreur > tol_approximation) {
            x_b = (x_a + x_b) * 0.5;
            const double p_a = valeur(coeffs, d, x_a);
            const double p_b = valeur(coeffs, d, x_b);
            pente = (p_b - p_a) / (x_b - x_a);
            origine = p_a - pente * x_a;
            difference[0] = coeffs[0] - origine;
            difference[1] = coeffs[1] - pente;
            erreur = CALCUL_INTEGRALE(difference, x_a, x_b);
        }
        if (m + 1 > capacite) return plein();
        ++m;
        epsilons[static_cast<std::size_t>(m - 1)] = x_a;
        pentes(0, m) = origine;
        pentes(1, m) = pente;
        x_a = x_b;
    }
}

void CREATION_LOI_APPROXIMATION_AFF_PAR_MOR(const GBD_LOI& loi, GBD_LOI& approx, SC2_STATUT& statut) {
    statut = {};
    GBD_LOI_VIDE(approx);
    const auto echec = [&](SC2_STATUT erreur) {
        GBD_LOI_VIDE(approx);
        statut = erreur;
        ERR_TRAITER("Creation_Loi_Approximation_Aff_Par_Mor", statut);
    };
    const int materiau = GBD_LOI_NUM_MATERIAU(loi);
    const int deg = GBD_LOI_DEGRE(loi);
    const int n = GBD_LOI_NBRE_INTERV(loi);
    const std::span<const double> epsilons = GBD_LOI_PT_EPSILONS(loi);
    const matrix_view<const double> coeffs = GBD_LOI_PT_COEFFS(loi);
    if (deg <= 1) {
        GBD_LOI_CREER(materiau, -1, epsilons, coeffs, approx, statut);
        if (statut.code != 0) echec(ERR_LOI_APPROX);
        return;
    }
    try {
        // Breakpoints and a closing point.
        std::vector<double> bornes(epsilons.begin(), epsilons.end());
        bornes.push_back(0.0);
        double eps_min, eps_max;
        GBD_LOI_LIRE_BORNES(loi, eps_min, eps_max);
        if (eps_min == SC2_SANS_BORNE) {
            if (non_affine(coeffs, 1)) return echec(with_detail(ERR_NON_AFF_BORNES, 1));
            // With one interval the next breakpoint is the closing point, not
            // yet known: taken as absent.
            const double suivant = n >= 2 ? bornes[1] : SC2_SANS_BORNE;
            bornes[0] = suivant == SC2_SANS_BORNE ? -extension : suivant - extension;
        }
        bornes[static_cast<std::size_t>(n)] = eps_max;
        if (eps_max == SC2_SANS_BORNE) {
            if (non_affine(coeffs, n)) return echec(with_detail(ERR_NON_AFF_BORNES, n));
            const double dernier = bornes[static_cast<std::size_t>(n - 1)];
            bornes[static_cast<std::size_t>(n)] = dernier == SC2_SANS_BORNE ? extension : dernier + extension;
        }
        std::vector<double> eps_morceaux(nbre_max_morceaux, 0.0);
        std::vector<double> coeffs_morceaux(2 * nbre_max_morceaux, 0.0);
        const matrix_view<double> pentes(coeffs_morceaux, 2, nbre_max_morceaux, 0, 1);
        std::vector<double> colonne(static_cast<std::size_t>(deg + 1));
        int m = 0;
        for (int i = 1; i <= n; ++i) {
            for (int k = 0; k <= deg; ++k) colonne[static_cast<std::size_t>(k)] = coeffs(k, i);
            APPROXIMATION_AFF_PAR_MOR_INTERVALLE(bornes[static_cast<std::size_t>(i - 1)],
                                                 bornes[static_cast<std::size_t>(i)], colonne, m, eps_morceaux,
                                                 pentes, statut);
            if (statut.code != 0) return echec(ERR_CALC_APPROX);
        }
        const std::span<const double> resultat(eps_morceaux.data(), static_cast<std::size_t>(m));
        const matrix_view<const double> resultat_pentes(
            std::span<const double>(coeffs_morceaux.data(), 2 * static_cast<std::size_t>(m)), 2, m, 0, 1);
        GBD_LOI_CREER(materiau, -1, resultat, resultat_pentes, approx, statut);
        if (statut.code != 0) echec(ERR_LOI_APPROX);
    } catch (const std::bad_alloc&) {
        echec(ERR_ALLOC);
    }
}

}  // namespace kob
