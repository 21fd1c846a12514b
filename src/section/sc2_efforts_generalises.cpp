#include "sc2_efforts_generalises.h"

#include <algorithm>
#include <new>
#include <vector>

#include "sc2_approx_loi.h"
#include "sc2_zones_communes.h"

namespace kob::sc2_efforts_generalises {
namespace {

// Module state. The views describe the zone being integrated; they look
// into the record's own laws and stay valid while the records live.
struct contexte_module {
    std::vector<LOC_G_ZONE> GLOB_LOC_ZONES;
    int GLOB_NBRE_ZONES = 0;
    std::span<const double> GLOB_PT_EPSILONS;
    matrix_view<const double> GLOB_PT_COEFFS;
    std::span<const double> GLOB_PT_EPSILONS_AFF_PAR_MOR;
    matrix_view<const double> GLOB_PT_COEFFS_AFF_PAR_MOR;
    bool GLOB_EST_FLUANTE = false;
    double GLOB_C_FLUAGE = 0.0;
    int GLOB_NBRE_DEFORM = 0;
    std::array<double, 3> GLOB_DEFORM_ZONE{};
    std::array<std::array<double, 3>, 11> GLOB_TAB_DEFORM_ZONE{};
    // Receives a zone's approximation until it is copied into its record.
    GBD_LOI loi_provisoire;
};
contexte_module ctx;

std::span<const LOC_G_ZONE> zones() { return ctx.GLOB_LOC_ZONES; }

struct preparation {
    LOC_G_ZONE* rec;
    int etat_lim;
};

// Creep flag and approximation, before the activity test: an inactive
// creeping zone whose law cannot be approximated fails too. Under the
// mechanical limit state no law is approximated and the zone is prepared as
// not creeping.
void avant_type(void* contexte, const GBD_ZONE& zone, const GBD_LOI* loi, SC2_STATUT& statut) {
    const preparation& p = *static_cast<preparation*>(contexte);
    if (p.etat_lim == SC2_ETAT_LIM_MECA || !loi) return;
    p.rec->FLUANTE = GBD_ZONE_EST_FLUANTE(zone);
    if (!p.rec->FLUANTE) return;
    CREATION_LOI_APPROXIMATION_AFF_PAR_MOR(*loi, ctx.loi_provisoire, statut);
    if (statut.code != 0) return;
    p.rec->C_FLUAGE = GBD_ZONE_C_FLUAGE(zone);
}

void LOC_G_ZONE_CALCUL(GBD_SECT& section, const GBD_ZONE& zone, int etat_lim, LOC_G_ZONE& rec,
                       SC2_STATUT& statut) {
    preparation p{&rec, etat_lim};
    zones_communes::remplir_zone(section, zone, etat_lim, rec, statut, avant_type, &p);
    if (statut.code == 0 && rec.ACTIVE && rec.FLUANTE) {
        int code = 0;
        GBD_LOI_COPIER(rec.LOI_AFF_PAR_MOR, ctx.loi_provisoire, code);
        if (code != 0) statut = {code, 0};
    }
    GBD_LOI_VIDE(ctx.loi_provisoire);
    if (statut.code != 0) ERR_TRAITER("LOC_G_Zone_Calcul", statut);
}

void LOC_LISTE_FILLES(LOC_G_ZONE& rec, SC2_STATUT& statut) {
    try {
        zones_communes::liste_filles(zones(), rec, statut);
    } catch (const std::bad_alloc&) {
        statut = ERR_ALLOC;
    }
    if (statut.code != 0) ERR_TRAITER("LOC_Liste_Filles", statut);
}

}  // namespace

void EFF_G_VIDER() { std::vector<LOC_G_ZONE>().swap(ctx.GLOB_LOC_ZONES); }

int EFF_G_NBRE_ZONES() { return static_cast<int>(ctx.GLOB_LOC_ZONES.size()); }

std::span<LOC_G_ZONE> EFF_G_LOC_ZONES() { return ctx.GLOB_LOC_ZONES; }

void EFF_G_SECTION_CALCUL(GBD_SECT& section, int etat_lim, SC2_STATUT& statut) {
    statut = {};
    EFF_G_VIDER();
    const auto echec = [&] { ERR_TRAITER("EFF_G_Section_Calcul", statut); };
    ctx.GLOB_NBRE_ZONES = std::max(0, GBD_SECT_NBRE_ZONES(section));
    const int n = ctx.GLOB_NBRE_ZONES;
    try {
        ctx.GLOB_LOC_ZONES.resize(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
        statut = ERR_ALLOC;
        return echec();
    }
    GBD_ZONE* zone = GBD_SECT_PREMIERE_ZONE(section);
    for (int i = 0; i < n && zone; ++i) {
        LOC_G_ZONE_CALCUL(section, *zone, etat_lim, ctx.GLOB_LOC_ZONES[static_cast<std::size_t>(i)], statut);
        if (statut.code != 0) return echec();
        zone = GBD_SECT_ZONE_SUIVANTE(section);
    }
    for (auto& rec : ctx.GLOB_LOC_ZONES) {
        LOC_LISTE_FILLES(rec, statut);
        if (statut.code != 0) return echec();
    }
    for (int i = 1; i <= n; ++i)
        for (const int r : ctx.GLOB_LOC_ZONES[static_cast<std::size_t>(i - 1)].TAB_RANGS_FILLES)
            ctx.GLOB_LOC_ZONES[static_cast<std::size_t>(r - 1)].RANG_MERE = i;
}

double LOC_PARAM_SURFACE(const LOC_G_ZONE& zone, bool matiere) { return zones_communes::param_surface(zone, matiere); }

double LOC_SURFACE_ZONE(const LOC_G_ZONE& zone, bool matiere) { return zones_communes::surface_zone(zone, matiere); }

double LOC_SURFACE_FILLES(const LOC_G_ZONE& zone) { return zones_communes::surface_filles(zones(), zone); }

double EFF_SURFACE_RANG_ZONE(int rang) { return zones_communes::surface_rang(zones(), rang); }

double EFF_SURFACE_ZONE(int zone) { return zones_communes::surface_numero(zones(), zone); }

bool LOC_EST_PLASTIFIEE(const LOC_G_ZONE& zone, const std::array<double, 3>& d) {
    return zones_communes::hors_bornes(zone.YZ_POINTS, zone.LOI, zone.EPSILON_DECALAGE, d);
}

void SC2_EFFORTS_GENERALISES_RESET_ETAT() {
    EFF_G_VIDER();
    ctx = contexte_module{};
}

}  // namespace kob::sc2_efforts_generalises
