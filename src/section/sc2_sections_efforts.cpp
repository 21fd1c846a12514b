// Public operations that integrate a section: solicitation, forces of a
// plane, zone areas and mechanical characteristics.
#include <array>
#include <cmath>
#include <numbers>

#include "sc2_efforts.h"
#include "sc2_efforts_generalises.h"
#include "sc2_gbd_sect.h"
#include "sc2_sections.h"
#include "sc2_sections_interne.h"

namespace kob {

using namespace sections_interne;

namespace {

bool efforts_valides(std::span<const double> efforts, SC2_STATUT& statut) {
    if (efforts.size() == 3) return true;
    statut = with_detail(ERR_DIM_EFFORT, static_cast<int>(efforts.size()));
    return false;
}

}  // namespace

void SC2_SOLLICITER_SECTION(bool verifier, int section, int etat_lim, std::span<const double> efforts,
                            std::span<double> deform, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    GBD_SECT* sect = chercher_section(section, statut);
    if (sect && plan_valide(deform, statut) && efforts_valides(efforts, statut)) {
        EFF_SECTION_CALCUL(*sect, etat_lim, statut);
        if (statut.code == 0) {
            std::array<double, 3> d{deform[0], deform[1], deform[2]};
            EFF_SOLLICITER_SECTION(verifier, {efforts[0], efforts[1], efforts[2]}, d, statut);
            std::copy(d.begin(), d.end(), deform.begin());
        }
    }
    echec("SC2_Solliciter_Section", statut);
}

void SC2_DEFORMER_SECTION(int section, int etat_lim, std::span<const double> deform,
                          std::span<double> efforts_section, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    GBD_SECT* sect = chercher_section(section, statut);
    if (sect && plan_valide(deform, statut) && efforts_valides(efforts_section, statut)) {
        EFF_SECTION_CALCUL(*sect, etat_lim, statut);
        if (statut.code == 0) {
            std::array<double, 3> f;
            EFF_EFFORTS_SECTION({deform[0], deform[1], deform[2]}, f, nullptr, &statut);
            std::copy(f.begin(), f.end(), efforts_section.begin());
        }
    }
    if (echec("SC2_Deformer_Section", statut)) std::fill(efforts_section.begin(), efforts_section.end(), 0.0);
}

void SC2_SOLLICITER_PERMANENT_SECTION(bool verifier, int section, int etat_lim, const std::array<double, 3>& efforts,
                                      std::array<double, 3>& deform,
                                      std::array<std::array<double, 3>, 10>& tab_deform_section, int& nbre_plans,
                                      SC2_STATUT& statut) {
    namespace eg = sc2_efforts_generalises;
    SC2_ERR_EFFACER();
    if (GBD_SECT* sect = chercher_section(section, statut)) {
        eg::EFF_G_SECTION_CALCUL(*sect, etat_lim, statut);
        if (statut.code == 0)
            eg::EFF_SOLLICITER_PERMANENT_SECTION(verifier, efforts, deform, tab_deform_section, nbre_plans, statut);
    }
    echec("SC2_Solliciter_Permanent_Section", statut);
}

void SC2_SOLLICITER_FINAL_SECTION(bool verifier, int section, int etat_lim,
                                  const std::array<std::array<double, 3>, 10>& tab_deform_section, int n,
                                  const std::array<double, 3>& efforts, std::array<double, 3>& deform,
                                  SC2_STATUT& statut) {
    namespace eg = sc2_efforts_generalises;
    SC2_ERR_EFFACER();
    if (GBD_SECT* sect = chercher_section(section, statut)) {
        eg::EFF_G_SECTION_CALCUL(*sect, etat_lim, statut);
        if (statut.code == 0) eg::EFF_SOLLICITER_FINAL_SECTION(verifier, tab_deform_section, n, efforts, deform, statut);
        // Also what a failed preparation had built.
        eg::EFF_G_VIDER();
    }
    echec("SC2_Solliciter_Final_Section", statut);
}

namespace {

void aire_zone(const char* nom, int section, int zone, int etat_lim, double& aire, SC2_STATUT& statut) {
    aire = 0.0;
    GBD_SECT* sect = nullptr;
    GBD_ZONE* zon = nullptr;
    if (!LOC_CHERCHER_ZONE(section, zone, sect, zon, statut)) {
        ERR_TRAITER(nom, statut);
        return;
    }
    EFF_SECTION_CALCUL(*sect, etat_lim, statut);
    if (echec(nom, statut)) return;
    aire = EFF_SURFACE_ZONE(zone);
}

}  // namespace

void SC2_SECTION_BRUTE_ZONE(int section, int zone, double& aire, SC2_STATUT& statut) {
    aire_zone("SC2_Section_Brute_Zone", section, zone, SC2_ETAT_LIM_MECA, aire, statut);
}

void SC2_SECTION_NETTE_ZONE(int section, int zone, int etat_lim, double& aire, SC2_STATUT& statut) {
    aire_zone("SC2_Section_Nette_Zone", section, zone, etat_lim, aire, statut);
}

void SC2_CARACTERISTIQUES_MECANIQUES(int section, int etat_lim, double& y_centre, double& z_centre, double& angle,
                                     double& raideur_axiale, double& raideur_flexion_1, double& raideur_flexion_2,
                                     std::optional<std::span<const double>> deform, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    y_centre = z_centre = angle = raideur_axiale = raideur_flexion_1 = raideur_flexion_2 = 0.0;
    const auto echoue = [&] { return echec("SC2_Caracteristiques_Mecaniques", statut); };
    GBD_SECT* sect = chercher_section(section, statut);
    if (echoue()) return;
    std::array<double, 3> d{};
    if (deform) {
        if (!plan_valide(*deform, statut)) return (void)echoue();
        d = {(*deform)[0], (*deform)[1], (*deform)[2]};
    }
    double y0, z0, a, cos_a, sin_a;
    GBD_SECT_LIRE_REPERE_SOLLS(*sect, y0, z0, a, cos_a, sin_a);
    GBD_SECT_FIXER_REPERE_SOLLS(*sect, 0.0, 0.0, 0.0, 1.0, 0.0);
    EFF_SECTION_CALCUL(*sect, etat_lim, statut);
    GBD_SECT_FIXER_REPERE_SOLLS(*sect, y0, z0, a, cos_a, sin_a);
    if (echoue()) return;
    std::array<double, 3> f;
    std::array<double, 6> k;
    EFF_EFFORTS_SECTION(d, f, &k, &statut);
    if (echoue()) return;
    const double aire = k[0];
    if (aire == 0.0) {
        statut = with_detail(ERR_E_SX_NUL, section);
        return (void)echoue();
    }
    const double sz = k[1], sy = -k[3];
    double iy = k[2], iz = k[5], p = -k[4];
    const double yg = sy / aire, zg = sz / aire;
    iy -= sz * sz / aire;
    iz -= sy * sy / aire;
    p -= sz * sy / aire;
    double alpha = 0.0;
    if (std::abs(p) <= 1e-12) {
    } else if (iy == iz) {
        alpha = std::numbers::pi / 4.0;
        iy -= p;
        iz += p;
    } else {
        alpha = 0.5 * std::atan(2.0 * p / (iz - iy));
        const double m = (iy + iz) / 2.0;
        const double r = 0.5 * std::sqrt((iy - iz) * (iy - iz) + 4.0 * p * p);
        if (iz > iy) {
            iy = m - r;
            iz = m + r;
        } else {
            iy = m + r;
            iz = m - r;
        }
    }
    y_centre = yg;
    z_centre = zg;
    angle = alpha;
    raideur_axiale = aire;
    raideur_flexion_1 = iy;
    raideur_flexion_2 = iz;
}

void SC2_EFFORT_RESISTANT_LIMITE(bool verifier, int section, int etat_lim, std::span<const double> efforts_section,
                                 std::span<const double> delta_efforts, double k_min, double k_max, double& k,
                                 SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    k = 0.0;
    const auto echoue = [&] { return echec("SC2_Effort_Resistant_Limite", statut); };
    GBD_SECT* sect = chercher_section(section, statut);
    if (!sect || !efforts_valides(efforts_section, statut) || !efforts_valides(delta_efforts, statut)) {
        echoue();
        return;
    }
    EFF_SECTION_CALCUL(*sect, etat_lim, statut);
    if (echoue()) return;
    double bas = k_min, haut = k_max, essai = k_min;
    for (;;) {
        std::array<double, 3> f, d{0.0, 0.0, 0.0};
        for (int i = 0; i < 3; ++i) f[i] = efforts_section[i] + essai * delta_efforts[i];
        EFF_SOLLICITER_SECTION(verifier, f, d, statut);
        if (statut.code == 0) {
            bas = essai;
        } else if (statut.code == ERR_EPSILON_LIM.code || statut.code == ERR_EQUILIBRE.code) {
            if (essai == k_min) {
                statut = ERR_K_MIN;
                echoue();
                return;
            }
            haut = essai;
            statut = {0, 0};
        } else {
            echoue();
            return;
        }
        essai = (bas + haut) / 2.0;
        if (std::abs(haut - bas) < 1e-5) {
            k = essai;
            return;
        }
        // Near large factors the bracket cannot shrink below one spacing of
        // the doubles: a midpoint equal to an end ends the search on the
        // last factor carried.
        if (essai == bas || essai == haut) {
            k = bas;
            return;
        }
    }
}

}  // namespace kob
