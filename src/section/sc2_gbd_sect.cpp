#include "sc2_gbd_sect.h"

#include <algorithm>
#include <new>
#include <vector>

#include "sc2_gbd_liste.h"
#include "sc2_par_parametres.h"

namespace kob {
namespace {

GBD_SECT_LISTE liste_sections;

// Work lists of the state operations, emptied after each use so that their
// links wait in the pool.
GBD_ZONE_ETAT_LISTE zones_etats_travail;

// State of a zone during a total activation.
enum resolution : int { non_decidee = 1, sous_la_zone = 2, hors_de_la_zone = 3 };

void tracer(const char* nom, SC2_STATUT& statut) {
    if (statut.code != 0) ERR_TRAITER(nom, statut);
}

}  // namespace

GBD_SECT GBD_SECT_VIDE(std::optional<int> numero) {
    return GBD_SECT{
        .NUMERO = numero.value_or(SC2_INDEFINI), .REPERE = repere_propre, .POINTS = {}, .ZONES = {}, .ETATS = {}};
}

void GBD_SECT_FIXER_NUMERO(GBD_SECT& section, int numero) { section.NUMERO = numero; }
int GBD_SECT_NUMERO(const GBD_SECT& section) { return section.NUMERO; }

void GBD_SECT_FIXER_REPERE_SOLLS(GBD_SECT& section, double y0, double z0, double a, double cos_a, double sin_a) {
    section.REPERE = {y0, z0, a, cos_a, sin_a};
}

void GBD_SECT_LIRE_REPERE_SOLLS(const GBD_SECT& section, double& y0, double& z0, double& a, double& cos_a,
                                double& sin_a) {
    y0 = section.REPERE[0];
    z0 = section.REPERE[1];
    a = section.REPERE[2];
    cos_a = section.REPERE[3];
    sin_a = section.REPERE[4];
}

int GBD_SECT_NBRE_POINTS(const GBD_SECT& section) { return section.POINTS.length(); }

void GBD_SECT_CREER_POINT(GBD_SECT& section, int numero, const std::array<double, 2>& yz, SC2_STATUT& statut) {
    GBD_POINT_LST_AJOUTER(section.POINTS, GBD_POINT_NOUVEAU(numero, yz), statut);
    tracer("GBD_SECT_Creer_Point", statut);
}

void GBD_SECT_LIRE_POINT(GBD_SECT& section, int numero, std::array<double, 2>& yz, SC2_STATUT& statut) {
    GBD_POINT* point = nullptr;
    GBD_POINT_LST_CHERCHER(section.POINTS, numero, &point, statut);
    if (statut.code != 0) {
        yz = {0.0, 0.0};
        ERR_TRAITER("GBD_SECT_Lire_Point", statut);
        return;
    }
    yz = GBD_POINT_YZ_POINT(*point);
}

void GBD_SECT_SUPPRIMER_POINT(GBD_SECT& section, int numero, SC2_STATUT& statut) {
    GBD_POINT_LST_SUPPRIMER(section.POINTS, numero, statut);
    tracer("GBD_SECT_Supprimer_Point", statut);
}

int GBD_SECT_NBRE_ZONES(const GBD_SECT& section) { return section.ZONES.length(); }

void GBD_SECT_CREER_ZONE(GBD_SECT& section, int numero, int type, int materiau, std::span<const int> liste_points,
                         SC2_STATUT& statut) {
    GBD_ZONE travail;
    GBD_ZONE_CREER(numero, type, materiau, liste_points, travail, statut);
    if (statut.code == 0) GBD_ZONE_AJOUTER(section.ZONES, travail, statut);
    tracer("GBD_SECT_Creer_Zone", statut);
}

void GBD_SECT_CHERCHER_ZONE(GBD_SECT& section, int numero, GBD_ZONE** adresse, SC2_STATUT* statut) {
    GBD_ZONE_CHERCHER(section.ZONES, numero, adresse, statut);
    if (statut) tracer("GBD_SECT_Chercher_Zone", *statut);
}

void GBD_SECT_SUPPRIMER_ZONE(GBD_SECT& section, int numero, SC2_STATUT& statut) {
    GBD_ZONE_SUPPRIMER(section.ZONES, numero, statut);
    if (statut.code != 0) {
        ERR_TRAITER("GBD_SECT_Supprimer_Zone", statut);
        return;
    }
    GBD_SECT_ETAT* etat = section.ETATS.go_first();
    for (int i = 0; i < section.ETATS.length(); ++i) {
        GBD_SECT_ETAT_SUPPRIMER_ZONE(*etat, numero);
        etat = section.ETATS.go_next();
    }
}

GBD_ZONE* GBD_SECT_PREMIERE_ZONE(GBD_SECT& section) { return section.ZONES.go_first(); }
GBD_ZONE* GBD_SECT_ZONE_SUIVANTE(GBD_SECT& section) { return section.ZONES.go_next(); }

void GBD_SECT_COPIER(GBD_SECT& destination, const GBD_SECT& source, SC2_STATUT& statut) {
    statut = {};
    if (&destination == &source) return;
    destination.NUMERO = source.NUMERO;
    destination.REPERE = source.REPERE;
    int code = 0;
    destination.POINTS.copy_from(source.POINTS, &code);
    if (code == 0) destination.ZONES.copy_from(source.ZONES, &code);
    if (code == 0) destination.ETATS.copy_from(source.ETATS, &code);
    if (code == 0) return;
    statut = code == ERR_INTERNE.code ? ERR_INTERNE : ERR_ALLOC;
    ERR_TRAITER("GBD_SECT_Copier", statut);
}

int GBD_SECT_COMPARER(const GBD_SECT& a, const GBD_SECT& b) {
    return comparer_numeros(a.NUMERO, b.NUMERO);
}

int list_compare(const GBD_SECT& a, const GBD_SECT& b) { return GBD_SECT_COMPARER(a, b); }
int list_copy(GBD_SECT& destination, const GBD_SECT& source) {
    SC2_STATUT statut;
    GBD_SECT_COPIER(destination, source, statut);
    return statut.code;
}

int GBD_SECT_LST_NBRE() { return liste_sections.length(); }

void GBD_SECT_LST_AJOUTER(const GBD_SECT& section, SC2_STATUT& statut) {
    statut = ajouter_element(liste_sections, section, PAR_REMPLACER(), with_detail(ERR_SECT_EXISTE, section.NUMERO));
    tracer("GBD_SECT_LST_Ajouter", statut);
}

void GBD_SECT_LST_CHERCHER(int numero, GBD_SECT** adresse, SC2_STATUT& statut) {
    bool found = false;
    GBD_SECT* held = liste_sections.find(GBD_SECT_VIDE(numero), found);
    if (adresse) *adresse = held;
    statut = {};
    if (!found) {
        statut = with_detail(ERR_NON_SECTION, numero);
        ERR_TRAITER("GBD_SECT_LST_Chercher", statut);
    }
}

void GBD_SECT_LST_SUPPRIMER(int numero, SC2_STATUT& statut) {
    GBD_SECT_LST_CHERCHER(numero, nullptr, statut);
    if (statut.code != 0) {
        ERR_TRAITER("GBD_SECT_LST_Supprimer", statut);
        return;
    }
    // Blanking the section gives its points, zones and states back to their
    // pools before its own link goes.
    const GBD_SECT vide = GBD_SECT_VIDE();
    int code = 0;
    liste_sections.replace(vide, nullptr, &code);
    liste_sections.remove_current();
}

void GBD_SECT_LST_QUITTER() {
    liste_sections.clear();
    const GBD_SECT vide = GBD_SECT_VIDE();
    int code = 0;
    GBD_SECT_LISTE::release_pool(&vide, &code);
}

int GBD_SECT_NBRE_ETATS(const GBD_SECT& section) { return section.ETATS.length(); }

void GBD_SECT_CREER_ETAT(GBD_SECT& section, int numero, const std::array<double, 3>* plan, SC2_STATUT& statut) {
    statut = {};
    zones_etats_travail.clear();
    GBD_ZONE* zone = GBD_SECT_PREMIERE_ZONE(section);
    for (int i = 0; i < GBD_SECT_NBRE_ZONES(section) && statut.code == 0; ++i) {
        GBD_ZONE_ETAT_LST_AJOUTER(zones_etats_travail, GBD_ZONE_ETAT_ZONE(*zone), statut);
        zone = GBD_SECT_ZONE_SUIVANTE(section);
    }
    if (statut.code == 0) {
        GBD_SECT_ETAT etat;
        GBD_SECT_ETAT_CREER(numero, section.REPERE, plan, zones_etats_travail, etat, statut);
        if (statut.code == 0) GBD_SECT_ETAT_LST_AJOUTER(section.ETATS, etat, statut);
        etat.ZONES_ETATS.clear();
    }
    zones_etats_travail.clear();
    tracer("GBD_SECT_Creer_Etat", statut);
}

void GBD_SECT_RAPPELLER_ETAT(GBD_SECT& section, int numero, std::array<double, 3>* plan, SC2_STATUT& statut) {
    GBD_SECT_ETAT* etat = nullptr;
    GBD_SECT_ETAT_LST_CHERCHER(section.ETATS, numero, &etat, statut);
    if (statut.code != 0) return tracer("GBD_SECT_Rappeller_Etat", statut);
    // The zone states are copied before anything of the section changes.
    repere_solls repere{};
    std::array<double, 3> plan_lu{};
    GBD_SECT_ETAT_LIRE(*etat, repere, &plan_lu, zones_etats_travail, statut);
    if (statut.code != 0) {
        zones_etats_travail.clear();
        return tracer("GBD_SECT_Rappeller_Etat", statut);
    }
    section.REPERE = repere;
    if (plan) *plan = plan_lu;
    GBD_ZONE* zone = GBD_SECT_PREMIERE_ZONE(section);
    for (int i = 0; i < GBD_SECT_NBRE_ZONES(section); ++i) {
        GBD_ZONE_ETAT* sauve = nullptr;
        bool trouve = false;
        GBD_ZONE_ETAT_LST_CHERCHER(zones_etats_travail, zone->NUM_ZONE, &sauve, trouve);
        GBD_ZONE_FIXER_ETAT(*zone, trouve ? *sauve : GBD_ZONE_ETAT_VIDE(zone->NUM_ZONE));
        zone = GBD_SECT_ZONE_SUIVANTE(section);
    }
    zones_etats_travail.clear();
    statut = {};
}

void GBD_SECT_SUPPRIMER_ETAT(GBD_SECT& section, int numero, SC2_STATUT& statut) {
    GBD_SECT_ETAT_LST_SUPPRIMER(section.ETATS, numero, statut);
    tracer("GBD_SECT_Supprimer_Etat", statut);
}

void GBD_SECT_YZ_ZONE_COURANT(GBD_SECT& section, const GBD_ZONE& zone, std::span<std::array<double, 2>> yz_points,
                              SC2_STATUT& statut) {
    double y0, z0, a, cos_a, sin_a;
    GBD_SECT_LIRE_REPERE_SOLLS(section, y0, z0, a, cos_a, sin_a);
    statut = {};
    const std::span<const int> numeros = GBD_ZONE_PT_LISTE_POINTS(zone);
    for (std::size_t i = 0; i < numeros.size() && i < yz_points.size(); ++i) {
        std::array<double, 2> yz{};
        GBD_SECT_LIRE_POINT(section, numeros[i], yz, statut);
        if (statut.code != 0) {
            std::fill(yz_points.begin(), yz_points.end(), std::array<double, 2>{0.0, 0.0});
            ERR_TRAITER("GBD_SECT_YZ_Zone_Courant", statut);
            return;
        }
        const double dy = yz[0] - y0;
        const double dz = yz[1] - z0;
        yz_points[i] = {dy * cos_a + dz * sin_a, dz * cos_a - dy * sin_a};
    }
}

void GBD_SECT_PT_ZONE_MERE(GBD_SECT& section, const GBD_ZONE& zone, GBD_ZONE*& mere, SC2_STATUT& statut,
                           bool mere_requise) {
    mere = nullptr;
    statut = {};
    const int num_mere = zone.NUM_MERE;
    if (num_mere == SC2_SANS_MERE) {
        if (mere_requise) {
            statut = ERR_MERE_INACTIVE;
            ERR_TRAITER("GBD_SECT_Pt_Zone_Mere", statut);
        }
        return;
    }
    const GBD_ZONE* courante = section.ZONES.current();
    const int num_courante = courante ? courante->NUM_ZONE : SC2_INDEFINI;
    GBD_ZONE* trouvee = nullptr;
    GBD_SECT_CHERCHER_ZONE(section, num_mere, &trouvee, &statut);
    if (courante) GBD_SECT_CHERCHER_ZONE(section, num_courante);
    if (statut.code != 0) {
        statut = with_detail(ERR_NON_MERE, num_mere);
    } else if (mere_requise && !GBD_ZONE_EST_ACTIVE(*trouvee)) {
        statut = with_detail(ERR_MERE_INACTIVE, num_mere);
    } else {
        mere = trouvee;
        return;
    }
    ERR_TRAITER("GBD_SECT_Pt_Zone_Mere", statut);
}

void GBD_SECT_FIXER_ACTIV_TOTALE(GBD_SECT& section, int numero, bool activite, SC2_STATUT& statut) {
    constexpr const char* nom = "GBD_SECT_Fixer_Activ_Totale";
    statut = {};
    const auto n = static_cast<std::size_t>(GBD_SECT_NBRE_ZONES(section));
    // Slot 0 stands for "no mother"; slots 1..n are the zones in list order.
    std::vector<GBD_ZONE*> zones(n + 1, nullptr);
    std::vector<int> num_zones(n + 1, SC2_SANS_MERE);
    std::vector<int> num_meres(n + 1, SC2_SANS_MERE);
    std::size_t rang = 0;
    GBD_ZONE* zone = GBD_SECT_PREMIERE_ZONE(section);
    for (std::size_t i = 1; i <= n; ++i) {
        zones[i] = zone;
        num_zones[i] = zone->NUM_ZONE;
        num_meres[i] = zone->NUM_MERE;
        if (zone->NUM_ZONE == numero) rang = i;
        zone = GBD_SECT_ZONE_SUIVANTE(section);
    }
    if (rang == 0) {
        statut = with_detail(ERR_NON_ZONE, numero);
        return ERR_TRAITER(nom, statut);
    }
    // Rank of each zone's mother: among the slots holding the mother number,
    // the first of smallest number (slot 0 for a root).
    std::vector<std::size_t> rangs_meres(n + 1, 0);
    for (std::size_t i = 1; i <= n; ++i) {
        bool trouve = false;
        for (std::size_t j = 0; j <= n; ++j) {
            if (num_zones[j] != num_meres[i]) continue;
            if (!trouve || num_zones[j] < num_zones[rangs_meres[i]]) rangs_meres[i] = j;
            trouve = true;
        }
        if (!trouve) {
            statut = with_detail(ERR_NON_MERE, num_meres[i]);
            return ERR_TRAITER(nom, statut);
        }
    }
    std::vector<int> etat_z(n + 1);
    for (std::size_t j = 0; j <= n; ++j) etat_z[j] = rangs_meres[j] == 0 ? hors_de_la_zone : non_decidee;
    etat_z[rang] = sous_la_zone;
    // Each undecided zone takes its mother's state as it stood at the start of
    // the pass; at most n passes.
    for (;;) {
        std::vector<int> etat_suivant(etat_z);
        for (std::size_t j = 0; j <= n; ++j)
            if (etat_z[j] == non_decidee) etat_suivant[j] = etat_z[rangs_meres[j]];
        if (etat_suivant == etat_z) break;
        etat_z.swap(etat_suivant);
    }
    if (std::find(etat_z.begin(), etat_z.end(), non_decidee) != etat_z.end()) {
        statut = ERR_HERITAGE;
        return ERR_TRAITER(nom, statut);
    }
    for (std::size_t i = 1; i <= n; ++i)
        if (etat_z[i] == sous_la_zone) GBD_ZONE_FIXER_ACTIVATION(*zones[i], activite);
}

void GBD_SECT_FIXER_DEFORM_ZONE(GBD_SECT& section, GBD_ZONE& zone, bool ajout, int type_deform,
                                const std::array<double, 3>& plan_solls, SC2_STATUT& statut) {
    double y0, z0, a, cos_a, sin_a;
    GBD_SECT_LIRE_REPERE_SOLLS(section, y0, z0, a, cos_a, sin_a);
    std::array<double, 3> plan{};
    plan[1] = plan_solls[1] * cos_a - plan_solls[2] * sin_a;
    plan[2] = plan_solls[1] * sin_a + plan_solls[2] * cos_a;
    plan[0] = plan_solls[0] - z0 * plan[1] + y0 * plan[2];
    if (ajout) {
        const std::array<double, 3> actuel = GBD_ZONE_DEFORMATION(zone);
        for (std::size_t i = 0; i < 3; ++i) plan[i] += actuel[i];
    }
    GBD_ZONE_FIXER_DEFORMATION(zone, type_deform, plan, statut);
    tracer("GBD_SECT_Fixer_Deform_Zone", statut);
}

std::array<double, 3> GBD_SECT_DEFORM_ZONE(const GBD_SECT& section, const GBD_ZONE& zone) {
    const std::array<double, 3> plan = GBD_ZONE_DEFORMATION(zone);
    if (plan[0] == 0.0 && plan[1] == 0.0 && plan[2] == 0.0) return plan;
    double y0, z0, a, cos_a, sin_a;
    GBD_SECT_LIRE_REPERE_SOLLS(section, y0, z0, a, cos_a, sin_a);
    return {plan[0] + plan[1] * z0 - plan[2] * y0, plan[1] * cos_a + plan[2] * sin_a,
            plan[2] * cos_a - plan[1] * sin_a};
}

}  // namespace kob
