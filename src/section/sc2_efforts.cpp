#include "sc2_efforts.h"

#include <cmath>
#include <new>

#include "sc2_efforts_communs.h"
#include "sc2_integration_commune.h"
#include "sc2_par_parametres.h"
#include "sc2_rdm.h"
#include "sc2_zones_communes.h"

namespace kob {
namespace {

std::vector<EFF_LOC_ZONE> GLOB_LOC_ZONES;

// Context of one integration: the law and plane of the zone integrated for
// itself (kept while its daughters are taken out), the geometry and weight.
integration_commune::contexte ctx;

double LOC_PARAM_SURFACE(const EFF_LOC_ZONE& zone, bool propre) { return zones_communes::param_surface(zone, propre); }

void LOC_PREPARE_GLOBAL_MERE(const EFF_LOC_ZONE& zone, const std::array<double, 3>& d) {
    ctx.epsilons = zone.LOI.EPSILONS;
    ctx.coeffs = zone.LOI.COEFFS.data();
    ctx.deg = GBD_LOI_NBRE_INTERV(zone.LOI) > 0 ? GBD_LOI_DEGRE(zone.LOI) : -1;
    if (zone.TYPE_DEFORM == DEFORM_AJOUTEE)
        ctx.d = {d[0] + zone.DEFORMATION[0], d[1] + zone.DEFORMATION[1], d[2] + zone.DEFORMATION[2]};
    else
        ctx.d = zone.DEFORMATION;
}

// One record's geometry under the law and plane in place.
void LOC_EFFORTS(const EFF_LOC_ZONE& zone, std::array<double, 3>& f, std::array<double, 6>* k, bool propre) {
    f = {};
    ctx.tangente = k != nullptr;
    std::array<double, 6> scratch{};
    std::array<double, 6>& kk = k ? *k : scratch;
    kk = {};
    ctx.w = LOC_PARAM_SURFACE(zone, propre);
    if (ctx.w == 0.0) return;
    ctx.points = zone.YZ_POINTS;
    // Without a law nothing is integrated (an active record always has one).
    if (ctx.epsilons.empty() || ctx.deg < 0 || ctx.points.empty()) return;
    switch (zone.TYPE) {
        case ZONE_SEMIS: integration_commune::semis(ctx, f, kk); break;
        case ZONE_PROFIL: integration_commune::profil(ctx, f, kk); break;
        case ZONE_CONTOUR:
        case ZONE_CONTOUR_VARIABLE: integration_commune::contour(ctx, f, kk); break;
        default: break;
    }
}

// Raw integral of a record under its hole weight.
void brut(const EFF_LOC_ZONE& zone, std::array<double, 3>& f, std::array<double, 6>* k) { LOC_EFFORTS(zone, f, k, false); }

// Takes a daughter out of its mother's sums, with the mother's law and plane.
void LOC_OTER_FILLE(const EFF_LOC_ZONE& fille, std::array<double, 3>& f, std::array<double, 6>* k) {
    efforts_communs::oter_fille<EFF_LOC_ZONE>(GLOB_LOC_ZONES, fille, f, k, brut);
}

bool LOC_EST_PLASTIFIEE(const EFF_LOC_ZONE& zone) {
    return zones_communes::hors_bornes(zone.YZ_POINTS, zone.LOI, zone.EPSILON_DECALAGE, ctx.d);
}

void LOC_ZONE_CALCUL(GBD_SECT& section, const GBD_ZONE& zone, int etat_lim, EFF_LOC_ZONE& rec, SC2_STATUT& statut) {
    zones_communes::remplir_zone(section, zone, etat_lim, rec, statut);
    if (statut.code != 0) ERR_TRAITER("LOC_Zone_Calcul", statut);
}

void LOC_LISTE_FILLES(EFF_LOC_ZONE& rec, SC2_STATUT& statut) {
    try {
        zones_communes::liste_filles<EFF_LOC_ZONE>(GLOB_LOC_ZONES, rec, statut);
    } catch (const std::bad_alloc&) {
        statut = ERR_ALLOC;
    }
    if (statut.code != 0) ERR_TRAITER("LOC_Liste_Filles", statut);
}

bool rang_valide(int rang) { return rang >= 1 && rang <= static_cast<int>(GLOB_LOC_ZONES.size()); }

}  // namespace

void EFF_VIDER() { std::vector<EFF_LOC_ZONE>().swap(GLOB_LOC_ZONES); }

int EFF_NBRE_ZONES() { return static_cast<int>(GLOB_LOC_ZONES.size()); }

std::span<EFF_LOC_ZONE> EFF_LOC_ZONES() { return GLOB_LOC_ZONES; }

void EFF_SECTION_CALCUL(GBD_SECT& section, int etat_lim, SC2_STATUT& statut) {
    statut = {};
    EFF_VIDER();
    const auto echec = [&] {
        ERR_TRAITER("EFF_Section_Calcul", statut);
        EFF_VIDER();
    };
    const int n = std::max(0, GBD_SECT_NBRE_ZONES(section));
    try {
        GLOB_LOC_ZONES.resize(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
        statut = ERR_ALLOC;
        return echec();
    }
    GBD_ZONE* zone = GBD_SECT_PREMIERE_ZONE(section);
    for (int i = 0; i < n && zone; ++i) {
        LOC_ZONE_CALCUL(section, *zone, etat_lim, GLOB_LOC_ZONES[i], statut);
        if (statut.code != 0) return echec();
        zone = GBD_SECT_ZONE_SUIVANTE(section);
    }
    for (auto& rec : GLOB_LOC_ZONES) {
        LOC_LISTE_FILLES(rec, statut);
        if (statut.code != 0) return echec();
    }
    for (int i = 1; i <= n; ++i)
        for (const int r : GLOB_LOC_ZONES[i - 1].TAB_RANGS_FILLES) GLOB_LOC_ZONES[r - 1].RANG_MERE = i;
}

void EFF_EFFORTS_ZONE(const EFF_LOC_ZONE& zone, const std::array<double, 3>& d, std::array<double, 3>& f,
                      std::array<double, 6>* k, SC2_STATUT* statut) {
    LOC_PREPARE_GLOBAL_MERE(zone, d);
    LOC_EFFORTS(zone, f, k, true);
    if (statut && statut->code == 0 && LOC_EST_PLASTIFIEE(zone)) *statut = with_detail(ERR_EPSILON_LIM, zone.NUM_ZONE);
    for (const int r : zone.TAB_RANGS_FILLES) LOC_OTER_FILLE(GLOB_LOC_ZONES[r - 1], f, k);
    efforts_communs::remplissage(zone.C_REMPLISSAGE, f, k);
}

void EFF_EFFORTS_SECTION(const std::array<double, 3>& d, std::array<double, 3>& f, std::array<double, 6>* k,
                         SC2_STATUT* statut) {
    if (statut) *statut = {};
    efforts_communs::efforts_section<EFF_LOC_ZONE>(
        GLOB_LOC_ZONES, f, k, [&](const EFF_LOC_ZONE& zone, std::array<double, 3>& fz, std::array<double, 6>* kz) {
            EFF_EFFORTS_ZONE(zone, d, fz, kz, statut);
        });
}

void EFF_MAT_ZONE(std::array<double, 6>& k, int rang) {
    k = {};
    if (!rang_valide(rang) || !GLOB_LOC_ZONES[rang - 1].ACTIVE) return;
    std::array<double, 3> f;
    EFF_EFFORTS_ZONE(GLOB_LOC_ZONES[rang - 1], {0.0, 0.0, 0.0}, f, &k);
}

void EFF_MAT_ACIER(std::array<double, 3>& f, int rang, const std::array<double, 3>& d) {
    f = {};
    if (!rang_valide(rang)) return;
    EFF_LOC_ZONE& zone = GLOB_LOC_ZONES[rang - 1];
    const double c = zone.C_REMPLISSAGE;
    zone.C_REMPLISSAGE = 1.0;
    if (zone.ACTIVE) {
        EFF_EFFORTS_ZONE(zone, d, f);
        if (zone.P_TROU != 0.0 && zone.RANG_MERE > 0 && GLOB_LOC_ZONES[zone.RANG_MERE - 1].ACTIVE) {
            LOC_PREPARE_GLOBAL_MERE(GLOB_LOC_ZONES[zone.RANG_MERE - 1], d);
            LOC_OTER_FILLE(zone, f, nullptr);
        }
    }
    zone.C_REMPLISSAGE = c;
}

void EFF_SOLLICITER_SECTION(bool verifier, const std::array<double, 3>& f, std::array<double, 3>& d,
                            SC2_STATUT& statut) {
    efforts_communs::options_newton o;
    o.reduire_premier_residu = true;
    efforts_communs::newton_plan(verifier, f, d, o, statut,
                                 [](const std::array<double, 3>& p, std::array<double, 3>& fd,
                                    std::array<double, 6>& k, SC2_STATUT& st) { EFF_EFFORTS_SECTION(p, fd, &k, &st); });
}

double EFF_SURFACE_RANG_ZONE(int rang) { return zones_communes::surface_rang<EFF_LOC_ZONE>(GLOB_LOC_ZONES, rang); }

double EFF_SURFACE_ZONE(int zone) { return zones_communes::surface_numero<EFF_LOC_ZONE>(GLOB_LOC_ZONES, zone); }

void SC2_EFFORTS_RESET_ETAT() {
    EFF_VIDER();
    ctx = {};
}

}  // namespace kob
