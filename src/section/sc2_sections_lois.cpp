// Public operations on laws, on the strain and stress at a point of a zone,
// on cables, and the release of the library's state.
#include <algorithm>
#include <array>
#include <vector>

#include "sc2_diagramme.h"
#include "sc2_dim.h"
#include "sc2_efforts.h"
#include "sc2_efforts_generalises.h"
#include "sc2_gbd_loi.h"
#include "sc2_gbd_sect.h"
#include "sc2_lois.h"
#include "sc2_par_parametres.h"
#include "sc2_rdm.h"
#include "sc2_sections.h"
#include "sc2_sections_interne.h"

namespace kob {

using namespace sections_interne;

namespace {

// Work records: the law being created, and the last law copied.
GBD_LOI loi_creation;
GBD_LOI loi_copie;

void vider_loi(GBD_LOI& loi) {
    const GBD_LOI vide;
    int code = 0;
    GBD_LOI_COPIER(loi, vide, code);
}

GBD_LOI* chercher_loi(int materiau, int etat_lim, SC2_STATUT& statut) {
    GBD_LOI* loi = nullptr;
    GBD_LOI_LST_CHERCHER(materiau, etat_lim, &loi, statut);
    return loi;
}

// A point of the section's own axes in its load axes.
std::array<double, 2> en_axes_solls(const GBD_SECT& section, double y, double z) {
    double y0, z0, a, cos_a, sin_a;
    GBD_SECT_LIRE_REPERE_SOLLS(section, y0, z0, a, cos_a, sin_a);
    const double dy = y - y0;
    const double dz = z - z0;
    return {dy * cos_a + dz * sin_a, dz * cos_a - dy * sin_a};
}

std::array<double, 3> plan_de(std::span<const double> plan) { return {plan[0], plan[1], plan[2]}; }

// The steps an injection shares: the cable (one point, active), its mother
// (required) and the mother's section-plane strain e_s at the cable's point.
bool preparer_injection(int section, int zone, std::span<const double> deform_section, GBD_ZONE*& cable,
                        double& e_s, SC2_STATUT& statut) {
    GBD_SECT* sect = nullptr;
    if (!LOC_CHERCHER_ZONE(section, zone, sect, cable, statut)) return false;
    if (!plan_valide(deform_section, statut)) return false;
    if (GBD_ZONE_NBRE_POINTS(*cable) > 1) {
        statut = ERR_PTS_CABLE;
        return false;
    }
    if (!GBD_ZONE_EST_ACTIVE(*cable)) {
        statut = ERR_CABLE_INACTIF;
        return false;
    }
    GBD_ZONE* mere = nullptr;
    GBD_SECT_PT_ZONE_MERE(*sect, *cable, mere, statut, true);
    if (statut.code != 0) return false;
    std::array<std::array<double, 2>, 1> yz{};
    GBD_SECT_YZ_ZONE_COURANT(*sect, *cable, yz, statut);
    if (statut.code != 0) return false;
    double eps, eps_o;
    RDM_DEFORMATION_POINT_ZONE(*sect, *mere, yz[0], plan_de(deform_section), e_s, eps, eps_o);
    return true;
}

}  // namespace

void SC2_CREER_LOI(int materiau, int etat_lim, std::span<const double> epsilons,
                   const matrix_view<const double>& coeffs, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    GBD_LOI_CREER(materiau, etat_lim, epsilons, coeffs, loi_creation, statut);
    if (statut.code == 0) GBD_LOI_LST_AJOUTER(loi_creation, statut);
    if (echec("SC2_Creer_Loi", statut)) return;
    vider_loi(loi_creation);
}

void SC2_SUPPRIMER_LOI(int materiau, int etat_lim, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    GBD_LOI_LST_SUPPRIMER(materiau, etat_lim, statut);
    echec("SC2_Supprimer_Loi", statut);
}

void SC2_COPIER_LOI(int materiau, int etat_lim, int nouveau_materiau, int nouvel_etat_lim, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    const GBD_LOI* source = chercher_loi(materiau, etat_lim, statut);
    if (source) {
        int code = 0;
        GBD_LOI_COPIER(loi_copie, *source, code);
        statut = {code, 0};
    }
    if (statut.code == 0) {
        GBD_LOI_FIXER_NUMEROS(loi_copie, nouveau_materiau, nouvel_etat_lim);
        GBD_LOI_LST_AJOUTER(loi_copie, statut);
    }
    echec("SC2_Copier_Loi", statut);
}

void SC2_LIRE_DIMS_LOI(int materiau, int etat_lim, int& nbre_interv, int& degre, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    nbre_interv = 0;
    degre = -1;
    const GBD_LOI* loi = chercher_loi(materiau, etat_lim, statut);
    if (echec("SC2_Lire_Dims_Loi", statut)) return;
    nbre_interv = GBD_LOI_NBRE_INTERV(*loi);
    degre = GBD_LOI_DEGRE(*loi);
}

void SC2_LIRE_TABS_LOI(int materiau, int etat_lim, std::span<double> epsilons, const matrix_view<double>& coeffs,
                       SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    const GBD_LOI* loi = chercher_loi(materiau, etat_lim, statut);
    if (loi) {
        const int n = GBD_LOI_NBRE_INTERV(*loi);
        if (epsilons.size() != static_cast<std::size_t>(n) || !coeffs.has_shape(GBD_LOI_DEGRE(*loi) + 1, n))
            statut = ERR_DIM_TAB;
    }
    if (echec("SC2_Lire_Tabs_Loi", statut)) {
        std::fill(epsilons.begin(), epsilons.end(), 0.0);
        coeffs.fill(0.0);
        return;
    }
    const std::span<const double> stored_eps = GBD_LOI_PT_EPSILONS(*loi);
    std::copy(stored_eps.begin(), stored_eps.end(), epsilons.begin());
    const matrix_view<const double> stored = GBD_LOI_PT_COEFFS(*loi);
    for (int i = 1; i <= stored.cols(); ++i)
        for (int k = 0; k < stored.rows(); ++k) coeffs(coeffs.row_base() + k, coeffs.col_base() + i - 1) = stored(k, i);
}

void SC2_FIXER_TYPE_TROU(int materiau, int etat_lim, int type_trou, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    GBD_LOI* loi = chercher_loi(materiau, etat_lim, statut);
    if (loi) GBD_LOI_FIXER_TYPE_TROU(*loi, type_trou, statut);
    echec("SC2_Fixer_Type_Trou", statut);
}

void SC2_LIRE_TYPE_TROU(int materiau, int etat_lim, int& type_trou, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    type_trou = TROU_ENCOMBREMENT;
    const GBD_LOI* loi = chercher_loi(materiau, etat_lim, statut);
    if (echec("SC2_Lire_Type_Trou", statut)) return;
    type_trou = GBD_LOI_TYPE_TROU(*loi);
}

void SC2_FIXER_BORNES_LOI(int materiau, int etat_lim, std::optional<double> eps_min, std::optional<double> eps_max,
                          SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    GBD_LOI* loi = chercher_loi(materiau, etat_lim, statut);
    if (loi) GBD_LOI_FIXER_BORNES(*loi, eps_min, eps_max, statut);
    echec("SC2_Fixer_Bornes_Loi", statut);
}

void SC2_LIRE_BORNES_LOI(int materiau, int etat_lim, double& eps_min, double& eps_max, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    eps_min = eps_max = 0.0;
    const GBD_LOI* loi = chercher_loi(materiau, etat_lim, statut);
    if (echec("SC2_Lire_Bornes_Loi", statut)) return;
    GBD_LOI_LIRE_BORNES(*loi, eps_min, eps_max);
}

void SC2_CONTRAINTE_MATERIAU(int materiau, int etat_lim, double eps, double& sigma, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    sigma = 0.0;
    const GBD_LOI* loi = chercher_loi(materiau, etat_lim, statut);
    if (echec("SC2_Contrainte_Materiau", statut)) return;
    sigma = RDM_CONTRAINTE_MATERIAU(*loi, eps);
}

void SC2_YOUNG_MATERIAU(int materiau, int etat_lim, double eps, double& module, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    module = 0.0;
    const GBD_LOI* loi = chercher_loi(materiau, etat_lim, statut);
    if (echec("SC2_Young_Materiau", statut)) return;
    module = RDM_YOUNG_MATERIAU(*loi, eps);
}

void SC2_DEFORMATION_MATERIAU(int materiau, int etat_lim, double sigma, double& eps, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    eps = 0.0;
    const GBD_LOI* loi = chercher_loi(materiau, etat_lim, statut);
    if (loi) RDM_DEFORMATION_MATERIAU(*loi, sigma, eps, statut);
    echec("SC2_Deformation_Materiau", statut);
}

void SC2_DEFORMATION_POINT_ZONE(int section, int zone, double y, double z, std::span<const double> deform_section,
                                double& eps_section, double& eps_zone, double& eps_decale, SC2_STATUT& statut) {
    GBD_SECT* sect = nullptr;
    GBD_ZONE* zon = nullptr;
    if (LOC_CHERCHER_ZONE(section, zone, sect, zon, statut)) plan_valide(deform_section, statut);
    if (echec("SC2_Deformation_Point_Zone", statut)) {
        eps_section = eps_zone = eps_decale = 0.0;
        return;
    }
    RDM_DEFORMATION_POINT_ZONE(*sect, *zon, en_axes_solls(*sect, y, z), plan_de(deform_section), eps_section,
                               eps_zone, eps_decale);
}

void SC2_CONTRAINTE_POINT_ZONE(int section, int zone, int etat_lim, double eps, double& sigma, double& delta_sigma,
                               SC2_STATUT& statut) {
    GBD_SECT* sect = nullptr;
    GBD_ZONE* zon = nullptr;
    const GBD_LOI* loi = nullptr;
    if (LOC_CHERCHER_ZONE(section, zone, sect, zon, statut))
        loi = chercher_loi(GBD_ZONE_NUM_MATERIAU(*zon), etat_lim, statut);
    if (loi) RDM_CONTRAINTE_POINT_ZONE(*zon, *loi, eps, sigma, delta_sigma, statut);
    echec("SC2_Contrainte_Point_Zone", statut);
}

void SC2_ETAT_POINT_ZONE_FLUAGE(int section, int zone, int etat_lim, double phi, double y, double z,
                                std::span<const double> d1, std::span<const double> d2, double& eps1, double& eps2,
                                double& eps_fluage, double& sigma1, double& sigma2, SC2_STATUT& statut) {
    constexpr const char* nom = "SC2_Etat_Point_Zone_Fluage";
    GBD_SECT* sect = nullptr;
    GBD_ZONE* zon = nullptr;
    if (!LOC_CHERCHER_ZONE(section, zone, sect, zon, statut)) {
        ERR_TRAITER(nom, statut);
        return;
    }
    if (!GBD_ZONE_EST_FLUANTE(*zon)) {
        eps1 = eps2 = eps_fluage = sigma1 = sigma2 = 0.0;
        return;
    }
    const GBD_LOI* loi = nullptr;
    if (plan_valide(d1, statut) && plan_valide(d2, statut))
        loi = chercher_loi(GBD_ZONE_NUM_MATERIAU(*zon), etat_lim, statut);
    if (echec(nom, statut)) return;
    RDM_ETAT_POINT_ZONE_FLUAGE(*loi, en_axes_solls(*sect, y, z), phi, plan_de(d1), plan_de(d2), eps1, eps_fluage,
                               eps2, sigma1, sigma2);
}

void SC2_TENDRE_CABLE(int section, int etat_lim, bool sans_contrainte, std::span<const int> num_zones_cables,
                      std::span<const double> tab_sigma, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    GBD_SECT* sect = chercher_section(section, statut);
    if (sect && tab_sigma.size() != num_zones_cables.size())
        statut = with_detail(ERR_DIM_TAB, static_cast<int>(num_zones_cables.size()));
    for (std::size_t i = 0; statut.code == 0 && i < num_zones_cables.size(); ++i) {
        const int num_zone = num_zones_cables[i];
        GBD_ZONE* cable = nullptr;
        GBD_SECT_CHERCHER_ZONE(*sect, num_zone, &cable, &statut);
        if (statut.code != 0) break;
        if (GBD_ZONE_NBRE_POINTS(*cable) > 1) {
            statut = with_detail(ERR_PTS_CABLE, num_zone);
            break;
        }
        GBD_ZONE_FIXER_ACTIVATION(*cable, true);
        const GBD_LOI* loi = chercher_loi(GBD_ZONE_NUM_MATERIAU(*cable), etat_lim, statut);
        if (!loi) {
            statut = with_detail(ERR_NON_LOI_CABLE, GBD_ZONE_NUM_MATERIAU(*cable));
            break;
        }
        double eps_p = 0.0;
        RDM_DEFORMATION_MATERIAU(*loi, tab_sigma[i], eps_p, statut);
        if (statut.code != 0) {
            statut.detail = num_zone;
            break;
        }
        GBD_ZONE_FIXER_MODIF_LOI(*cable, 0.0, eps_p, sans_contrainte ? eps_p : 0.0, eps_p);
        GBD_ZONE_FIXER_EPSILON_M_Z(*cable, eps_p, 0.0);
    }
    echec("SC2_Tendre_Cable", statut);
}

void SC2_REINITIALISER_CABLE(int section, std::span<const int> num_zones_cables, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    GBD_SECT* sect = chercher_section(section, statut);
    for (std::size_t i = 0; sect && i < num_zones_cables.size() && statut.code == 0; ++i) {
        GBD_ZONE* cable = nullptr;
        GBD_SECT_CHERCHER_ZONE(*sect, num_zones_cables[i], &cable, &statut);
        if (statut.code != 0) break;
        GBD_ZONE_FIXER_MODIF_LOI(*cable, 0.0, 0.0, 0.0, 0.0);
        GBD_ZONE_FIXER_EPSILON_M_Z(*cable, 0.0, 0.0);
    }
    echec("SC2_Reinitialiser_Cable", statut);
}

void SC2_INJECTER_CABLE_METHODE_RETOUR_ETAT_ZERO(int section, int zone, std::span<const double> deform_section,
                                                 SC2_STATUT& statut) {
    GBD_ZONE* cable = nullptr;
    double e_s = 0.0;
    if (preparer_injection(section, zone, deform_section, cable, e_s, statut)) {
        double k, d, e1, e2, m1, m2;
        GBD_ZONE_LIRE_MODIF_LOI(*cable, k, d, e1, e2);
        GBD_ZONE_LIRE_EPSILON_M_Z(*cable, m1, m2);
        GBD_ZONE_FIXER_MODIF_LOI(*cable, 1.0, m1 - e_s, e1, m1 - e_s);
        GBD_ZONE_FIXER_EPSILON_M_Z(*cable, m1, m1 - e_s);
    }
    echec("SC2_Injecter_Cable", statut);
}

void SC2_INJECTER_CABLE_METHODE_BP_EC(int section, int zone, double k, std::span<const double> deform_section,
                                      SC2_STATUT& statut) {
    GBD_ZONE* cable = nullptr;
    double e_s = 0.0;
    if (preparer_injection(section, zone, deform_section, cable, e_s, statut)) {
        double k_actuel, d, e1, e2, m1, m2;
        GBD_ZONE_LIRE_MODIF_LOI(*cable, k_actuel, d, e1, e2);
        GBD_ZONE_LIRE_EPSILON_M_Z(*cable, m1, m2);
        GBD_ZONE_FIXER_MODIF_LOI(*cable, k, m1 - e_s, e1, e2);
    }
    echec("SC2_Injecter_Cable", statut);
}

void SC2_ETAT_PERMANENT(int section, int materiau_cable, int etat_lim_1, int etat_lim_2, double c,
                        bool sans_decalage, double k_a, double k_b, SC2_STATUT& statut) {
    constexpr const char* nom = "SC2_Etat_Permanent";
    SC2_ERR_EFFACER();
    GBD_SECT* sect = chercher_section(section, statut);
    if (echec(nom, statut)) return;
    const GBD_LOI* loi_a = chercher_loi(materiau_cable, etat_lim_1, statut);
    const GBD_LOI* loi_b = loi_a ? chercher_loi(materiau_cable, etat_lim_2, statut) : nullptr;
    if (!loi_b) {
        statut = with_detail(ERR_NON_LOI_CABLE, materiau_cable);
        ERR_TRAITER(nom, statut);
        return;
    }
    const double module = RDM_YOUNG_MATERIAU(*loi_b, 0.0);
    if (module == 0.0) {
        statut = with_detail(ERR_MODULE_CABLE, materiau_cable);
        ERR_TRAITER(nom, statut);
        return;
    }
    std::vector<GBD_ZONE*> cables;
    GBD_ZONE* zone = GBD_SECT_PREMIERE_ZONE(*sect);
    for (int i = 0; i < GBD_SECT_NBRE_ZONES(*sect); ++i, zone = GBD_SECT_ZONE_SUIVANTE(*sect))
        if (GBD_ZONE_NUM_MATERIAU(*zone) == materiau_cable && GBD_ZONE_EST_ACTIVE(*zone)) cables.push_back(zone);
    if (cables.empty()) statut = with_detail(ERR_NON_CABLE, materiau_cable);
    for (GBD_ZONE* cable : cables) {
        const int num_zone = GBD_ZONE_NUM_ZONE(*cable);
        if (GBD_ZONE_NBRE_POINTS(*cable) > 1) {
            statut = with_detail(ERR_PTS_CABLE, num_zone);
            break;
        }
        double k, d, e1, e2, m1, m2;
        GBD_ZONE_LIRE_MODIF_LOI(*cable, k, d, e1, e2);
        GBD_ZONE_LIRE_EPSILON_M_Z(*cable, m1, m2);
        k = k == 0.0 ? k_a : k_b;
        const double sigma_p = RDM_CONTRAINTE_MATERIAU(*loi_a, m1);
        GBD_ZONE* mere = nullptr;
        GBD_SECT_PT_ZONE_MERE(*sect, *cable, mere, statut, true);
        if (statut.code != 0) break;
        const GBD_LOI* loi_mere = chercher_loi(GBD_ZONE_NUM_MATERIAU(*mere), etat_lim_1, statut);
        if (!loi_mere) break;
        double sigma_c = 0.0, delta_sigma = 0.0;
        RDM_CONTRAINTE_POINT_ZONE(*mere, *loi_mere, m1 - d, sigma_c, delta_sigma, statut);
        if (statut.code != 0) break;
        d = (sigma_p - c * sigma_c) / module;
        e2 = d;
        double nouveau_e1 = 0.0;
        RDM_DEFORMATION_MATERIAU(*loi_b, RDM_CONTRAINTE_MATERIAU(*loi_a, e1), nouveau_e1, statut);
        if (statut.code != 0) {
            statut.detail = num_zone;
            break;
        }
        m2 = sans_decalage ? 0.0 : -c * sigma_c / module;
        GBD_ZONE_FIXER_MODIF_LOI(*cable, k, d, nouveau_e1, e2);
        GBD_ZONE_FIXER_EPSILON_M_Z(*cable, m1, m2);
    }
    echec(nom, statut);
}

void SC2_REINIT_LOI() { GBD_LOI_LST_QUITTER(); }

namespace {

// Sections, lists and laws. Work records first, so that what they hold goes
// back to the pools released below.
void liberer_bibliotheque() {
    vider_loi(loi_creation);
    vider_loi(loi_copie);
    GBD_SECT_LST_QUITTER();
    GBD_POINT_LISTE::release_pool();
    GBD_ZONE_LST_QUITTER();
    GBD_SECT_ETAT_LST_QUITTER();
    GBD_ZONE_ETAT_LISTE::release_pool();
    GBD_LOI_LST_QUITTER();
}

}  // namespace

void SC2_QUITTER() {
    liberer_bibliotheque();
    EFF_VIDER();
    sc2_efforts_generalises::EFF_G_VIDER();
    PAR_RENITIALISER();
}

void SC2_G_QUITTER() {
    liberer_bibliotheque();
    sc2_efforts_generalises::EFF_G_VIDER();
    PAR_RENITIALISER();
}

void SC2_RESET_ETAT() {
    SC2_QUITTER();
    SC2_PAR_RESET_ETAT();
    SC2_ERR_RESET_ETAT();
    SC2_EFFORTS_RESET_ETAT();
    SC2_DIAGRAMME_RESET_ETAT();
    sc2_efforts_generalises::SC2_EFFORTS_GENERALISES_RESET_ETAT();
    SC2_LOIS_RESET_ETAT();
    SC2_DIM_RESET_ETAT();
}

}  // namespace kob
