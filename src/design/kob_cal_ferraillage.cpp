#include "kob_cal_ferraillage.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "keyword_codes.h"
#include "kob_00_ec2_utilitaires.h"
#include "kob_00_err_erreurs.h"
#include "kob_ab_donnees.h"
#include "kob_cal_ferraillage_interne.h"
#include "matrix_view.h"
#include "sc2_lois.h"
#include "sc2_sections.h"

namespace kob {

bool echec_ferraillage(const SC2_STATUT& statut, int& ierr) {
    if (statut.code == 0) return false;
    ierr = statut.code;
    KOB_00_ERR_ACTUALISER(ierr);
    SC2_QUITTER();
    return true;
}

namespace {

constexpr auto echec = echec_ferraillage;

// Stresses of the model per MPa: 100 with the tonne system.
double facteur_mpa() {
    int systeme = 0;
    KOB_AB_SYSTEME_UNITE(systeme);
    return systeme == code_mot::METRE_T ? 100.0 : 1.0;
}

// One serviceability law: slope `pente_traction` below zero strain,
// `pente_compression` from zero up, then its bounds.
struct loi_service {
    int etat_lim;
    int materiau;
    double pente_traction, pente_compression;
    double eps_min, eps_max;
};

void creer_loi_service(const loi_service& loi, SC2_STATUT& statut) {
    static constexpr std::array<double, 2> epsilons = {-10.0, 0.0};
    const std::array<double, 4> coeffs = {0.0, loi.pente_traction, 0.0, loi.pente_compression};
    SC2_CREER_LOI(loi.materiau, loi.etat_lim, epsilons,
                  matrix_view<const double>(std::span<const double>(coeffs), 2, 2, 0, 1), statut);
    if (statut.code != 0) return;
    SC2_FIXER_BORNES_LOI(loi.materiau, loi.etat_lim, loi.eps_min, loi.eps_max, statut);
}

}  // namespace

void LOC_CREATION_MATERIAUX(double fck, double sigma_fat, double sigma_300, double e_c, double eps_c2,
                            double eps_cu2, double fyk, double es, double eps_ud, double k, double w,
                            bool fatigue_forfaitaire, int& ierr) {
    ierr = 0;
    const double sigma_s1 = limite_acier_caracteristique(fyk, sigma_fat, sigma_300, fatigue_forfaitaire);
    const double sigma_w = 1000.0 * w * facteur_mpa();
    constexpr double sans = SC2_SANS_BORNE;
    using namespace code_mot;

    const std::array<loi_service, 9> lois = {{
        {CARA, materiau_beton, 0.0, e_c, sans, 0.6 * fck / e_c},
        {CARA, materiau_acier_tendu, es, 0.0, -sigma_s1 / es, sans},
        {CARA, materiau_acier_comprime, es, es, -sigma_s1 / es, sigma_s1 / es},
        {FREQ, materiau_beton, 0.0, e_c, sans, sans},
        {FREQ, materiau_acier_tendu, es, 0.0, -sigma_w / es, sans},
        {FREQ, materiau_acier_comprime, es, es, -sigma_w / es, sigma_w / es},
        {QPERM, materiau_beton, 0.0, e_c, sans, 0.45 * fck / e_c},
        {QPERM, materiau_acier_tendu, es, 0.0, sans, sans},
        {QPERM, materiau_acier_comprime, es, es, sans, sans},
    }};
    SC2_STATUT statut;
    for (const loi_service& loi : lois) {
        creer_loi_service(loi, statut);
        if (echec(statut, ierr)) return;
    }

    // Above C50 the parabola's exponent falls below 2.
    const double n = KOB_00_EC2_N_EXPOSANT_PARABOLE_ELU(fck / facteur_mpa());
    for (const auto& [etat_lim, gamma_c] : {std::pair{FOND, 1.5}, std::pair{ACCI, 1.2}}) {
        if (n < 2.0)
            SC2_LOI_BETON_DEGRE_N_EC2(materiau_beton, etat_lim, fck / gamma_c, n, eps_c2, eps_cu2, statut);
        else
            SC2_LOI_BETON_EC2_ELU(materiau_beton, etat_lim, fck / gamma_c, eps_c2, eps_cu2, statut);
        if (echec(statut, ierr)) return;
    }
    for (const int materiau : {materiau_acier_tendu, materiau_acier_comprime}) {
        const bool comprime = materiau == materiau_acier_comprime;
        SC2_LOI_PASSIF_EC2_ELU(materiau, FOND, es, fyk / 1.15, k * fyk / 1.15, eps_ud, comprime, statut);
        if (echec(statut, ierr)) return;
        SC2_LOI_PASSIF_EC2_ELU(materiau, ACCI, es, fyk, k * fyk, eps_ud, comprime, statut);
        if (echec(statut, ierr)) return;
    }
}

void LOC_CREATION_GEOMETRIE(int section, const std::array<int, 4>& pts_beton, const std::array<int, 2>& pts_10,
                            const std::array<int, 2>& pts_20, double b, double e, double d, int& ierr) {
    ierr = 0;
    SC2_STATUT statut;
    SC2_CREER_SECTION(section, statut);
    if (echec(statut, ierr)) return;
    struct point {
        int numero;
        double y, z;
    };
    const std::array<point, 8> points = {{
        {pts_beton[0], b / 2, -e / 2},
        {pts_beton[1], b / 2, e / 2},
        {pts_beton[2], -b / 2, e / 2},
        {pts_beton[3], -b / 2, -e / 2},
        {pts_10[0], -b / 2 + d, -e / 2 + d},
        {pts_10[1], b / 2 - d, -e / 2 + d},
        {pts_20[0], -b / 2 + d, e / 2 - d},
        {pts_20[1], b / 2 - d, e / 2 - d},
    }};
    for (const point& p : points) {
        SC2_CREER_POINT(section, p.numero, p.y, p.z, statut);
        if (echec(statut, ierr)) return;
    }
}

void LOC_CREATION_ZONE(int section, const std::array<int, 4>& pts_beton, const std::array<int, 2>& pts_10,
                       const std::array<int, 2>& pts_20, double phi, bool aciers_comprimes, bool dimensionnable,
                       int& ierr) {
    ierr = 0;
    SC2_STATUT statut;
    SC2_CREER_ZONE(section, zone_beton, ZONE_CONTOUR, materiau_beton, pts_beton, statut);
    if (echec(statut, ierr)) return;
    const int materiau_acier = aciers_comprimes ? materiau_acier_comprime : materiau_acier_tendu;
    const std::array<std::pair<int, std::span<const int>>, 2> lignes = {{
        {zone_acier_10, pts_10},
        {zone_acier_20, pts_20},
    }};
    for (const auto& [zone, points] : lignes) {
        SC2_CREER_ZONE(section, zone, ZONE_PROFIL, materiau_acier, points, statut);
        if (echec(statut, ierr)) return;
        SC2_FIXER_NUM_ZONE_MERE(section, zone, zone_beton, statut);
        if (echec(statut, ierr)) return;
        SC2_FIXER_PARAM_ZONE(section, zone, phi, std::nullopt, statut);
        if (echec(statut, ierr)) return;
        if (dimensionnable) {
            SC2_FIXER_DIMENSIONNABLE(section, zone, true, statut);
            if (echec(statut, ierr)) return;
        }
    }
    SC2_ACTIVER_ZONE(section, zone_beton, true, true, statut);
    echec(statut, ierr);
}

}  // namespace kob
