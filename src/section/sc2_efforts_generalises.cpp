#include "sc2_efforts_generalises.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <vector>

#include "sc2_approx_loi.h"
#include "sc2_efforts_communs.h"
#include "sc2_par_parametres.h"
#include "sc2_integration_commune.h"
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

// The kernel's context for the zone's own law; false without a law.
bool contexte_loi(integration_commune::contexte& c, const std::array<double, 3>& d) {
    const matrix_view<const double>& coeffs = ctx.GLOB_PT_COEFFS;
    if (ctx.GLOB_PT_EPSILONS.empty() || coeffs.rows() < 1 ||
        coeffs.cols() != static_cast<int>(ctx.GLOB_PT_EPSILONS.size()))
        return false;
    c.epsilons = ctx.GLOB_PT_EPSILONS;
    c.coeffs = coeffs.data().data();
    c.deg = coeffs.rows() - 1;
    c.d = d;
    return true;
}

void integrer(void (*noyau)(const integration_commune::contexte&, std::array<double, 3>&, std::array<double, 6>&),
              points_yz points, const std::array<double, 3>& d, double w, std::array<double, 3>& f,
              std::array<double, 6>* k) {
    integration_commune::contexte c;
    if (!contexte_loi(c, d) || points.empty()) return;
    c.w = w;
    c.tangente = k != nullptr;
    c.points = points;
    std::array<double, 6> inutile{};
    noyau(c, f, k ? *k : inutile);
}

// Bounds of the strains of the approximation's interval k, 1 <= k <= n: the
// first and last intervals are open, marked by the library's absent bound.
struct bornes {
    double lo, hi;
};
bornes bornes_intervalle(std::span<const double> eps, int k) {
    const int n = static_cast<int>(eps.size());
    return {k == 1 ? -SC2_SANS_BORNE : eps[static_cast<std::size_t>(k - 1)],
            k == n ? SC2_SANS_BORNE : eps[static_cast<std::size_t>(k)]};
}

bool dans_bande(double e, const bornes& b) { return b.lo - tau_partition <= e && e <= b.hi + tau_partition; }

// The points of the pieces from vertex 1 to vertex 2: vertex 1, then the
// frontier points met on the way, ascending or descending. A breakpoint the
// end vertex lies on (rising) or the start vertex lies on (falling) adds
// none. With `e`, each point's strain as the cutting meant it (the breakpoint
// itself for a frontier point). k1, k2: the intervals of the two vertices.
void couper(std::span<const double> eps, const std::array<double, 3>& d, const std::array<double, 2>& p1,
            const std::array<double, 2>& p2, std::vector<std::array<double, 2>>& liste, std::vector<double>* e,
            int& k1, int& k2) {
    const double e1 = LOC_DEFORMATION_POINT(p1[0], p1[1], d);
    const double e2 = LOC_DEFORMATION_POINT(p2[0], p2[1], d);
    k1 = LOC_INTERVALLE(e1, eps);
    k2 = LOC_INTERVALLE(e2, eps);
    liste.push_back(p1);
    if (e) e->push_back(e1);
    const auto frontiere = [&](int m) {
        const double em = eps[static_cast<std::size_t>(m - 1)];
        const double t = (em - e1) / (e2 - e1);
        liste.push_back({p1[0] + t * (p2[0] - p1[0]), p1[1] + t * (p2[1] - p1[1])});
        if (e) e->push_back(em);
    };
    if (k1 < k2) {
        for (int m = k1 + 1; m <= k2; ++m)
            if (eps[static_cast<std::size_t>(m - 1)] < e2) frontiere(m);
    } else if (k1 > k2) {
        for (int m = k1; m >= k2 + 1; --m)
            if (eps[static_cast<std::size_t>(m - 1)] < e1) frontiere(m);
    }
}

// Record j (from 1) emptied and given room for `capacite` points, the table
// grown to hold it; false when memory fails (the record then has no points).
bool ouvrir_partie(std::vector<LOC_ZONE_PARTITION>& tab, int j, int k, std::size_t capacite) {
    try {
        if (tab.size() < static_cast<std::size_t>(j)) tab.resize(static_cast<std::size_t>(j));
        LOC_ZONE_PARTITION& part = tab[static_cast<std::size_t>(j - 1)];
        part = {};
        part.PT_YZ_POINTS.reserve(capacite);
        part.NUM_EXPRESSION = k;
        return true;
    } catch (const std::bad_alloc&) {
        if (tab.size() >= static_cast<std::size_t>(j)) tab[static_cast<std::size_t>(j - 1)] = {};
        return false;
    }
}

void ajouter(LOC_ZONE_PARTITION& part, const std::array<double, 2>& p) {
    part.PT_YZ_POINTS.push_back(p);
    part.NBRE_POINTS = static_cast<int>(part.PT_YZ_POINTS.size());
}

// Parts kmin to kmax from the points in order, membership by the widened
// bounds; false (record j left without points) when memory fails.
bool parties_par_bandes(std::span<const double> eps, const std::array<double, 3>& d, points_yz points, int kmin,
                        int kmax, std::size_t capacite, std::vector<LOC_ZONE_PARTITION>& tab) {
    for (int k = kmin; k <= kmax; ++k) {
        const int j = k - kmin + 1;
        if (!ouvrir_partie(tab, j, k, capacite)) return false;
        LOC_ZONE_PARTITION& part = tab[static_cast<std::size_t>(j - 1)];
        const bornes b = bornes_intervalle(eps, k);
        try {
            for (const auto& p : points)
                if (dans_bande(LOC_DEFORMATION_POINT(p[0], p[1], d), b)) ajouter(part, p);
        } catch (const std::bad_alloc&) {
            part = {};
            return false;
        }
    }
    return true;
}

void echec_partition(const char* nom, SC2_STATUT& statut, const SC2_STATUT& erreur) {
    statut.code = erreur.code;
    statut.detail = 0;
    ERR_TRAITER(nom, statut);
}

// The breakpoints must be in the views before any partition.
bool sans_loi_approchee(const char* nom, int n, int& nb, SC2_STATUT& statut) {
    if (n > 0) return false;
    nb = 0;
    echec_partition(nom, statut, ERR_INTERNE);
    return true;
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

void set_zone_laws(const GBD_LOI& loi, const GBD_LOI* loi_aff_par_mor) {
    ctx.GLOB_PT_EPSILONS = GBD_LOI_PT_EPSILONS(loi);
    ctx.GLOB_PT_COEFFS = GBD_LOI_PT_COEFFS(loi);
    if (!loi_aff_par_mor) return;
    ctx.GLOB_PT_EPSILONS_AFF_PAR_MOR = GBD_LOI_PT_EPSILONS(*loi_aff_par_mor);
    ctx.GLOB_PT_COEFFS_AFF_PAR_MOR = GBD_LOI_PT_COEFFS(*loi_aff_par_mor);
}

double LOC_DEFORMATION_POINT(double y, double z, const std::array<double, 3>& d) {
    return integration_commune::deformation_point(d, y, z);
}

int LOC_INTERVALLE(double eps, std::span<const double> tab_epsilons_loi) {
    return integration_commune::intervalle(eps, tab_epsilons_loi);
}

void LOC_NOUVEAU_POINT(const std::array<double, 3>& d, double y1, double z1, int i1, int& k, double& y2, double& z2,
                       int& i2, double& eps1, double& deps, double& dy, double& dz) {
    integration_commune::contexte c;
    c.epsilons = ctx.GLOB_PT_EPSILONS;
    c.d = d;
    integration_commune::nouveau_point(c, y1, z1, i1, k, y2, z2, i2, eps1, deps, dy, dz);
}

void LOC_INTEGRATION_CONTOUR_HOMOGENE(points_yz yz_points_contour, const std::array<double, 3>& d,
                                      std::array<double, 3>& f, std::array<double, 6>* k) {
    integrer(integration_commune::contour, yz_points_contour, d, 1.0, f, k);
}

void LOC_INTEGRATION_PROFIL_HOMOGENE(points_yz pt_yz_points, const std::array<double, 3>& d, double p,
                                     std::array<double, 3>& f, std::array<double, 6>* k) {
    integrer(integration_commune::profil, pt_yz_points, d, p, f, k);
}

void LOC_INTEGRATION_SEMIS_HOMOGENE(points_yz pt_yz_points, const std::array<double, 3>& d, double a,
                                    std::array<double, 3>& f, std::array<double, 6>* k) {
    integrer(integration_commune::semis, pt_yz_points, d, a, f, k);
}

void LOC_PARTITION_CONTOUR_EXPRESSION_FLUAGE(points_yz yz_points, const std::array<double, 3>& d, int& nb,
                                             std::vector<LOC_ZONE_PARTITION>& tab_zones_partition,
                                             SC2_STATUT& statut) {
    constexpr const char* nom = "LOC_Partition_Contour_Expression_Fluage";
    const std::span<const double> eps = ctx.GLOB_PT_EPSILONS_AFF_PAR_MOR;
    const int n = static_cast<int>(eps.size());
    if (sans_loi_approchee(nom, n, nb, statut)) return;
    const std::size_t npts = yz_points.size();
    std::vector<std::array<double, 2>> liste;
    try {
        liste.reserve(static_cast<std::size_t>(n + 1) * npts);
    } catch (const std::bad_alloc&) {
        return echec_partition(nom, statut, ERR_ALLOC);
    }
    statut.code = 0;
    int kmin = n, kmax = 0;
    for (std::size_t i = 0; i < npts; ++i) {
        int k1, k2;
        couper(eps, d, yz_points[i], yz_points[(i + 1) % npts], liste, nullptr, k1, k2);  // within the room reserved
        kmin = std::min({kmin, k1, k2});
        kmax = std::max({kmax, k1, k2});
    }
    nb = kmax - kmin + 1;
    if (!parties_par_bandes(eps, d, liste, kmin, kmax, 2 * npts, tab_zones_partition))
        return echec_partition(nom, statut, ERR_ALLOC);
}

void LOC_PARTITION_PROFIL_EXPRESSION_FLUAGE(points_yz yz_points, const std::array<double, 3>& d, int& nb,
                                            std::vector<LOC_ZONE_PARTITION>& tab_zones_partition,
                                            SC2_STATUT& statut) {
    constexpr const char* nom = "LOC_Partition_Profil_Expression_Fluage";
    const std::span<const double> eps = ctx.GLOB_PT_EPSILONS_AFF_PAR_MOR;
    const int n = static_cast<int>(eps.size());
    if (sans_loi_approchee(nom, n, nb, statut)) return;
    const std::size_t npts = yz_points.size();
    if (npts == 0) {
        nb = 0;
        return;
    }
    std::vector<std::array<double, 2>> liste;
    std::vector<double> e;
    try {
        liste.reserve(static_cast<std::size_t>(n + 1) * npts);
        e.reserve(liste.capacity());
    } catch (const std::bad_alloc&) {
        return echec_partition(nom, statut, ERR_ALLOC);
    }
    statut.code = 0;
    for (std::size_t i = 0; i + 1 < npts; ++i) {
        int k1, k2;
        couper(eps, d, yz_points[i], yz_points[i + 1], liste, &e, k1, k2);
    }
    liste.push_back(yz_points[npts - 1]);
    e.push_back(LOC_DEFORMATION_POINT(liste.back()[0], liste.back()[1], d));

    // A piece lies in one interval: that of its lower end, whose strain is
    // exact for a frontier point, so rounding never moves a piece.
    const auto intervalle_piece = [&](std::size_t i) { return LOC_INTERVALLE(std::min(e[i], e[i + 1]), eps); };
    nb = 1;
    const int k0 = liste.size() > 1 ? intervalle_piece(0) : LOC_INTERVALLE(e[0], eps);
    if (!ouvrir_partie(tab_zones_partition, 1, k0, npts)) return echec_partition(nom, statut, ERR_ALLOC);
    try {
        LOC_ZONE_PARTITION* part = &tab_zones_partition[0];
        ajouter(*part, liste[0]);
        for (std::size_t i = 0; i + 1 < liste.size(); ++i) {
            const int k = intervalle_piece(i);
            if (k != part->NUM_EXPRESSION) {
                ++nb;
                if (!ouvrir_partie(tab_zones_partition, nb, k, npts)) return echec_partition(nom, statut, ERR_ALLOC);
                part = &tab_zones_partition[static_cast<std::size_t>(nb - 1)];
                ajouter(*part, liste[i]);
            }
            ajouter(*part, liste[i + 1]);
        }
    } catch (const std::bad_alloc&) {
        tab_zones_partition[static_cast<std::size_t>(nb - 1)] = {};
        return echec_partition(nom, statut, ERR_ALLOC);
    }
}

void LOC_PARTITION_SEMIS_EXPRESSION_FLUAGE(points_yz yz_points, const std::array<double, 3>& d, int& nb,
                                           std::vector<LOC_ZONE_PARTITION>& tab_zones_partition,
                                           SC2_STATUT& statut) {
    constexpr const char* nom = "LOC_Partition_Semis_Expression_Fluage";
    const std::span<const double> eps = ctx.GLOB_PT_EPSILONS_AFF_PAR_MOR;
    const int n = static_cast<int>(eps.size());
    if (sans_loi_approchee(nom, n, nb, statut)) return;
    int kmin = n, kmax = 1;
    for (const auto& p : yz_points) {
        const int k = LOC_INTERVALLE(LOC_DEFORMATION_POINT(p[0], p[1], d), eps);
        kmin = std::min(kmin, k);
        kmax = std::max(kmax, k);
    }
    nb = kmax - kmin + 1;
    if (nb <= 0) return;
    statut.code = 0;
    if (!parties_par_bandes(eps, d, yz_points, kmin, kmax, yz_points.size(), tab_zones_partition))
        return echec_partition(nom, statut, ERR_ALLOC);
}

namespace {

enum class geometrie { contour, profil, semis };

using fonction_partition = void (*)(points_yz, const std::array<double, 3>&, int&, std::vector<LOC_ZONE_PARTITION>&,
                                    SC2_STATUT&);

struct membre_fluage {
    const char* nom;
    geometrie g;
    fonction_partition partition;
};

constexpr membre_fluage fluage_contour{"INT_Efforts_Fluage_Contour", geometrie::contour,
                                       LOC_PARTITION_CONTOUR_EXPRESSION_FLUAGE};
constexpr membre_fluage fluage_profil{"INT_Efforts_Fluage_Profil", geometrie::profil,
                                      LOC_PARTITION_PROFIL_EXPRESSION_FLUAGE};
constexpr membre_fluage fluage_semis{"INT_Efforts_Fluage_Semis", geometrie::semis,
                                     LOC_PARTITION_SEMIS_EXPRESSION_FLUAGE};

// The status is shared by a whole zone and section sum: the first finding
// stays, so that a later success cannot hide a strain beyond its bounds or
// forces left incomplete.
void retenir(SC2_STATUT& statut, const SC2_STATUT& constat) {
    if (statut.code == 0) statut = constat;
}

void echec_allocation(const char* nom, SC2_STATUT& statut) {
    SC2_STATUT e = ERR_ALLOC;
    ERR_TRAITER(nom, e);
    retenir(statut, e);
}

void homogene(geometrie g, points_yz points, const plan& d, double w, std::array<double, 3>& f, vec6* k) {
    switch (g) {
        case geometrie::contour: LOC_INTEGRATION_CONTOUR_HOMOGENE(points, d, f, k); break;
        case geometrie::profil: LOC_INTEGRATION_PROFIL_HOMOGENE(points, d, w, f, k); break;
        case geometrie::semis: LOC_INTEGRATION_SEMIS_HOMOGENE(points, d, w, f, k); break;
    }
}

void plastification(const LOC_G_ZONE& zone, const plan& d, SC2_STATUT& statut) {
    if (statut.code == 0 && LOC_EST_PLASTIFIEE(zone, d)) statut = with_detail(ERR_EPSILON_LIM, zone.NUM_ZONE);
}

void efforts_fluage(const membre_fluage& m, const LOC_G_ZONE& zone, int n, std::span<plan> meca,
                    std::span<std::array<double, 2>> loi, points_yz points, double w, std::array<double, 3>& f,
                    vec6* k, SC2_STATUT& statut) {
    if (n <= 1) {
        // The first step has no creep.
        meca[0] = ctx.GLOB_TAB_DEFORM_ZONE[0];
        return efforts_fluage(m, zone, 2, meca, loi, points, w, f, k, statut);
    }
    const int s = ctx.GLOB_NBRE_DEFORM;
    const matrix_view<const double>& coeffs = ctx.GLOB_PT_COEFFS_AFF_PAR_MOR;
    const std::size_t nexpr = ctx.GLOB_PT_EPSILONS_AFF_PAR_MOR.size();
    std::vector<LOC_ZONE_PARTITION> parties;
    try {
        parties.resize(m.g == geometrie::profil ? nexpr * points.size() : nexpr);
    } catch (const std::bad_alloc&) {
        return echec_allocation(m.nom, statut);
    }
    int nb = 0;
    SC2_STATUT sp{};
    m.partition(points, meca[static_cast<std::size_t>(n - 2)], nb, parties, sp);
    // A failed partition leaves records without expression: the level ends.
    if (sp.code != 0) return retenir(statut, sp);
    const double phi = ctx.GLOB_C_FLUAGE;
    for (int j = 1; j <= nb; ++j) {
        const LOC_ZONE_PARTITION& part = parties[static_cast<std::size_t>(j - 1)];
        const int e = part.NUM_EXPRESSION;
        loi[static_cast<std::size_t>(n - 2)] = {coeffs(0, e), coeffs.rows() > 1 ? coeffs(1, e) : 0.0};
        // Creep plane: phi times the stress planes of the earlier steps,
        // weighted 0.5^(n-2) for step 1 and 0.5^(n-i) for step i >= 2.
        plan c{};
        for (int i = 1; i <= n - 1; ++i) {
            const double wp = std::ldexp(1.0, i == 1 ? 2 - n : i - n) * phi;
            const auto& [a0, a1] = loi[static_cast<std::size_t>(i - 1)];
            const plan& mi = meca[static_cast<std::size_t>(i - 1)];
            c[0] += wp * (a0 + a1 * mi[0]);
            c[1] += wp * (a1 * mi[1]);
            c[2] += wp * (a1 * mi[2]);
        }
        const plan& t = ctx.GLOB_TAB_DEFORM_ZONE[static_cast<std::size_t>(n - 1)];
        const plan e_meca{t[0] - c[0], t[1] - c[1], t[2] - c[2]};
        meca[static_cast<std::size_t>(n - 1)] = e_meca;
        const points_yz pts(part.PT_YZ_POINTS.data(), static_cast<std::size_t>(std::max(0, part.NBRE_POINTS)));
        if (n < s) {
            efforts_fluage(m, zone, n + 1, meca, loi, pts, w, f, k, statut);
        } else {
            homogene(m.g, pts, e_meca, w, f, k);
            // Every point of the zone, with the part's plane.
            plastification(zone, e_meca, statut);
        }
    }
}

struct membre_dispatch {
    const char* nom;
    const membre_fluage& fluage;
};

void dispatch(const membre_dispatch& m, const LOC_G_ZONE& zone, double w, std::array<double, 3>& f, vec6* k,
              SC2_STATUT& statut) {
    f = {};
    if (k) *k = {};
    if (w == 0.0) return;
    const int s = ctx.GLOB_NBRE_DEFORM;
    if (!ctx.GLOB_EST_FLUANTE || s == 1) {
        const plan d = ctx.GLOB_EST_FLUANTE ? ctx.GLOB_TAB_DEFORM_ZONE[0] : ctx.GLOB_DEFORM_ZONE;
        homogene(m.fluage.g, zone.YZ_POINTS, d, w, f, k);
        return plastification(zone, d, statut);
    }
    std::vector<plan> meca;
    std::vector<std::array<double, 2>> loi;
    try {
        meca.assign(static_cast<std::size_t>(s), plan{});
        loi.assign(static_cast<std::size_t>(std::max(0, s - 1)), std::array<double, 2>{});
    } catch (const std::bad_alloc&) {
        return echec_allocation(m.nom, statut);
    }
    efforts_fluage(m.fluage, zone, 1, meca, loi, zone.YZ_POINTS, w, f, k, statut);
}

constexpr int max_plans = 11;

bool rang_valide(int rang) { return rang >= 1 && rang <= static_cast<int>(ctx.GLOB_LOC_ZONES.size()); }

}  // namespace

void INT_EFFORTS_FLUAGE_CONTOUR(const LOC_G_ZONE& zone, int n, std::span<plan> tab_deform_meca,
                                std::span<std::array<double, 2>> tab_loi, points_yz points, std::array<double, 3>& f,
                                vec6* k, SC2_STATUT& statut) {
    efforts_fluage(fluage_contour, zone, n, tab_deform_meca, tab_loi, points, 1.0, f, k, statut);
}

void INT_EFFORTS_FLUAGE_PROFIL(const LOC_G_ZONE& zone, int n, std::span<plan> tab_deform_meca,
                               std::span<std::array<double, 2>> tab_loi, points_yz points, double w,
                               std::array<double, 3>& f, vec6* k, SC2_STATUT& statut) {
    efforts_fluage(fluage_profil, zone, n, tab_deform_meca, tab_loi, points, w, f, k, statut);
}

void INT_EFFORTS_FLUAGE_SEMIS(const LOC_G_ZONE& zone, int n, std::span<plan> tab_deform_meca,
                              std::span<std::array<double, 2>> tab_loi, points_yz points, double w,
                              std::array<double, 3>& f, vec6* k, SC2_STATUT& statut) {
    efforts_fluage(fluage_semis, zone, n, tab_deform_meca, tab_loi, points, w, f, k, statut);
}

void INT_G_EFFORTS_SEMIS(const LOC_G_ZONE& zone, std::array<double, 3>& f, vec6* k, bool matiere,
                         SC2_STATUT& statut) {
    dispatch({"INT_G_Efforts_Semis", fluage_semis}, zone, LOC_PARAM_SURFACE(zone, matiere), f, k, statut);
}

void INT_G_EFFORTS_PROFIL(const LOC_G_ZONE& zone, std::array<double, 3>& f, vec6* k, bool matiere,
                          SC2_STATUT& statut) {
    dispatch({"INT_G_Efforts_Profil", fluage_profil}, zone, LOC_PARAM_SURFACE(zone, matiere), f, k, statut);
}

void INT_G_EFFORTS_CONTOUR(const LOC_G_ZONE& zone, std::array<double, 3>& f, vec6* k, SC2_STATUT& statut) {
    dispatch({"INT_G_Efforts_Contour", fluage_contour}, zone, 1.0, f, k, statut);
}

void LOC_G_PREPARE_GLOBAL_MERE(const LOC_G_ZONE& zone, const plan& d, int n, std::span<const plan> tab_deform_section) {
    ctx.GLOB_EST_FLUANTE = zone.FLUANTE && zone.C_FLUAGE > 0.0;
    set_zone_laws(zone.LOI, ctx.GLOB_EST_FLUANTE ? &zone.LOI_AFF_PAR_MOR : nullptr);
    if (ctx.GLOB_EST_FLUANTE) ctx.GLOB_C_FLUAGE = zone.C_FLUAGE;
    const int m = std::clamp(n, 0, std::min(max_plans, static_cast<int>(tab_deform_section.size())));
    const plan& dz = zone.DEFORMATION;
    if (zone.TYPE_DEFORM == DEFORM_AJOUTEE) {
        ctx.GLOB_DEFORM_ZONE = {d[0] + dz[0], d[1] + dz[1], d[2] + dz[2]};
        if (ctx.GLOB_EST_FLUANTE)
            for (int j = 0; j < m; ++j) {
                const plan& t = tab_deform_section[static_cast<std::size_t>(j)];
                ctx.GLOB_TAB_DEFORM_ZONE[static_cast<std::size_t>(j)] = {t[0] + dz[0], t[1] + dz[1], t[2] + dz[2]};
            }
    } else {
        ctx.GLOB_DEFORM_ZONE = dz;
        if (ctx.GLOB_EST_FLUANTE)
            for (int j = 0; j < m; ++j) ctx.GLOB_TAB_DEFORM_ZONE[static_cast<std::size_t>(j)] = dz;
    }
    if (zone.FLUANTE) ctx.GLOB_NBRE_DEFORM = m;
}

void LOC_G_EFFORTS(const LOC_G_ZONE& zone, std::array<double, 3>& f, vec6* k, bool matiere, SC2_STATUT& statut) {
    switch (zone.TYPE) {
        case ZONE_SEMIS: INT_G_EFFORTS_SEMIS(zone, f, k, matiere, statut); break;
        case ZONE_PROFIL: INT_G_EFFORTS_PROFIL(zone, f, k, matiere, statut); break;
        case ZONE_CONTOUR:
        case ZONE_CONTOUR_VARIABLE: INT_G_EFFORTS_CONTOUR(zone, f, k, statut); break;
        default: break;
    }
}

namespace {

// A daughter's raw integral under the mother's state, with its hole weight.
auto brut(SC2_STATUT& statut) {
    return [&statut](const LOC_G_ZONE& z, std::array<double, 3>& f, vec6* k) { LOC_G_EFFORTS(z, f, k, false, statut); };
}

}  // namespace

void LOC_G_EFFORTS_PETITES_F(const LOC_G_ZONE& zone, std::array<double, 3>& f, vec6* k, SC2_STATUT& statut) {
    efforts_communs::efforts_petites_f<LOC_G_ZONE>(zones(), zone, f, k, brut(statut));
}

void LOC_G_OTER_FILLE(const LOC_G_ZONE& fille, std::array<double, 3>& f, vec6* k, SC2_STATUT& statut) {
    efforts_communs::oter_fille<LOC_G_ZONE>(zones(), fille, f, k, brut(statut));
}

void LOC_G_EFFORTS_ZONE(const LOC_G_ZONE& zone, const plan& d, int n, std::span<const plan> tab_deform_section,
                        std::array<double, 3>& f, vec6* k, SC2_STATUT& statut) {
    f = {};
    if (k) *k = {};
    LOC_G_PREPARE_GLOBAL_MERE(zone, d, n, tab_deform_section);
    LOC_G_EFFORTS(zone, f, k, true, statut);
    // Whether active or not, with the mother's state.
    for (const int r : zone.TAB_RANGS_FILLES)
        LOC_G_OTER_FILLE(ctx.GLOB_LOC_ZONES[static_cast<std::size_t>(r - 1)], f, k, statut);
    efforts_communs::remplissage(zone.C_REMPLISSAGE, f, k);
}

void EFF_G_EFFORTS_SECTION(const plan& d, int n, std::span<const plan> tab_deform_section, std::array<double, 3>& f,
                           vec6* k, SC2_STATUT& statut) {
    statut = {};
    if (n < 1 || n > max_plans || static_cast<std::size_t>(n) > tab_deform_section.size()) {
        f = {};
        if (k) *k = {};
        statut = ERR_INTERNE;
        return;
    }
    efforts_communs::efforts_section<LOC_G_ZONE>(
        zones(), f, k, [&](const LOC_G_ZONE& zone, std::array<double, 3>& fz, vec6* kz) {
            LOC_G_EFFORTS_ZONE(zone, d, n, tab_deform_section, fz, kz, statut);
        });
}

void EFF_G_MAT_ZONE(vec6& k, int rang) {
    k = {};
    if (!rang_valide(rang) || !ctx.GLOB_LOC_ZONES[static_cast<std::size_t>(rang - 1)].ACTIVE) return;
    const std::array<plan, 1> zero{};
    std::array<double, 3> f;
    SC2_STATUT ignore{};
    LOC_G_EFFORTS_ZONE(ctx.GLOB_LOC_ZONES[static_cast<std::size_t>(rang - 1)], {0.0, 0.0, 0.0}, 1, zero, f, &k, ignore);
}

void EFF_G_MAT_ACIER(std::array<double, 3>& f, int rang, const plan& d) {
    f = {};
    if (!rang_valide(rang)) return;
    LOC_G_ZONE& zone = ctx.GLOB_LOC_ZONES[static_cast<std::size_t>(rang - 1)];
    const double c = zone.C_REMPLISSAGE;
    zone.C_REMPLISSAGE = 1.0;
    if (zone.ACTIVE) {
        // The history's one plane is d itself, so that a creeping zone sees d too.
        const std::array<plan, 1> histoire{d};
        SC2_STATUT ignore{};
        LOC_G_EFFORTS_ZONE(zone, d, 1, histoire, f, nullptr, ignore);
        if (zone.P_TROU != 0.0 && zone.RANG_MERE > 0 &&
            ctx.GLOB_LOC_ZONES[static_cast<std::size_t>(zone.RANG_MERE - 1)].ACTIVE) {
            LOC_G_PREPARE_GLOBAL_MERE(ctx.GLOB_LOC_ZONES[static_cast<std::size_t>(zone.RANG_MERE - 1)], d, 1,
                                      histoire);
            LOC_G_OTER_FILLE(zone, f, nullptr, ignore);
        }
    }
    zone.C_REMPLISSAGE = c;
}

void EFF_G_SOLLICITER_SECTION(bool verifier, const std::array<double, 3>& f, plan& d, int n,
                              std::span<plan> tab_deform_section, SC2_STATUT& statut) {
    efforts_communs::options_newton o;
    o.tester_stagnation = true;
    o.decalage_compteur = 1;
    if (n < 1 || static_cast<std::size_t>(n) > tab_deform_section.size()) {
        statut = ERR_INTERNE;
        return;
    }
    efforts_communs::newton_plan(verifier, f, d, o, statut,
                                 [&](const plan& p, std::array<double, 3>& fd, vec6& k, SC2_STATUT& st) {
                                     tab_deform_section[static_cast<std::size_t>(n - 1)] = p;
                                     EFF_G_EFFORTS_SECTION(p, n, tab_deform_section, fd, &k, st);
                                 });
}

void EFF_SOLLICITER_PERMANENT_SECTION(bool verifier, const std::array<double, 3>& f, plan& d,
                                      std::array<plan, 10>& tab_deform_section, int& nbre, SC2_STATUT& statut) {
    // The loop's tolerance is a single-precision constant.
    const double tol = static_cast<double>(0.001f);
    const int pas_max = static_cast<int>(tab_deform_section.size());
    double r = 1.0;
    int compte = 0;
    statut = {};
    while (r > tol && compte < pas_max) {
        const plan prec = d;
        ++compte;
        tab_deform_section[static_cast<std::size_t>(compte - 1)] = d;
        statut = {1, 1};
        for (int k = 0; statut.code != 0 && k <= PAR_NBRE_REPRISES(); ++k) {
            const double facteur = std::pow(PAR_FACTEUR_REPRISE(), k);
            d = {prec[0] * facteur, prec[1] * facteur, prec[2] * facteur};
            EFF_G_SOLLICITER_SECTION(verifier, f, d, compte, tab_deform_section, statut);
        }
        if (statut.code != 0) break;
        double norme = 0.0, ecart = 0.0;
        for (int i = 0; i < 3; ++i) {
            norme += d[i] * d[i];
            ecart += (d[i] - prec[i]) * (d[i] - prec[i]);
        }
        // No change is no change, whatever the norm; a plane that falls to
        // zero has moved by everything it was.
        if (ecart == 0.0)
            r = 0.0;
        else if (norme == 0.0)
            r = std::numeric_limits<double>::infinity();
        else
            r = std::sqrt(ecart / norme);
        if (compte == pas_max && r > tol) statut = ERR_EQUILIBRE_FLUAGE;
    }
    nbre = compte;
}

void EFF_SOLLICITER_FINAL_SECTION(bool verifier, const std::array<plan, 10>& tab_deform_section, int n,
                                  const std::array<double, 3>& f, plan& d, SC2_STATUT& statut) {
    if (n < 0 || n > static_cast<int>(tab_deform_section.size())) {
        statut = with_detail(ERR_DIM_TAB, n);
        return;
    }
    std::array<plan, 11> copie{};
    std::copy_n(tab_deform_section.begin(), n, copie.begin());
    copie[static_cast<std::size_t>(n)] = d;
    EFF_G_SOLLICITER_SECTION(verifier, f, d, n + 1, copie, statut);
}

void SC2_EFFORTS_GENERALISES_RESET_ETAT() {
    EFF_G_VIDER();
    ctx = contexte_module{};
}

}  // namespace kob::sc2_efforts_generalises
