#include "sc2_sections.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "sc2_gbd_sect.h"
#include "sc2_gbd_zone.h"
#include "sc2_sections_interne.h"

namespace kob {

namespace sections_interne {

GBD_SECT* chercher_section(int section, SC2_STATUT& statut) {
    GBD_SECT* sect = nullptr;
    GBD_SECT_LST_CHERCHER(section, &sect, statut);
    return sect;
}

bool LOC_CHERCHER_ZONE(int section, int zone, GBD_SECT*& sect, GBD_ZONE*& zon, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    zon = nullptr;
    sect = chercher_section(section, statut);
    if (sect) GBD_SECT_CHERCHER_ZONE(*sect, zone, &zon, &statut);
    return !echec("LOC_Chercher_Zone", statut);
}

bool echec(const char* nom, SC2_STATUT& statut) {
    if (statut.code == 0) return false;
    ERR_TRAITER(nom, statut);
    return true;
}

bool plan_valide(std::span<const double> plan, SC2_STATUT& statut) {
    if (plan.size() == 3) return true;
    statut = with_detail(ERR_DIM_DEFORM, static_cast<int>(plan.size()));
    return false;
}

}  // namespace sections_interne

using namespace sections_interne;

namespace {

// The copy under construction of SC2_COPIER_SECTION.
GBD_SECT section_travail;

void vider_section_travail() {
    SC2_STATUT ignore;
    GBD_SECT_COPIER(section_travail, GBD_SECT_VIDE(), ignore);
}

std::array<double, 3> plan_de(std::span<const double> plan) { return {plan[0], plan[1], plan[2]}; }

}  // namespace

void SC2_CREER_SECTION(int section, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    GBD_SECT_LST_AJOUTER(GBD_SECT_VIDE(section), statut);
    echec("SC2_Creer_Section", statut);
}

void SC2_LIRE_SECTION(int section, int& nbre_zones, int& nbre_points, int& nbre_etats, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    nbre_zones = nbre_points = nbre_etats = 0;
    const GBD_SECT* sect = chercher_section(section, statut);
    if (echec("SC2_Lire_Section", statut)) return;
    nbre_zones = GBD_SECT_NBRE_ZONES(*sect);
    nbre_points = GBD_SECT_NBRE_POINTS(*sect);
    nbre_etats = GBD_SECT_NBRE_ETATS(*sect);
}

void SC2_LIRE_NBRE_ZONES(int section, int& nbre_zones, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    nbre_zones = 0;
    const GBD_SECT* sect = chercher_section(section, statut);
    if (echec("SC2_Lire_Nbre_Zones", statut)) return;
    nbre_zones = GBD_SECT_NBRE_ZONES(*sect);
}

void SC2_LIRE_LISTE_ZONES(int section, std::span<int> liste_numero_zones, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    GBD_SECT* sect = chercher_section(section, statut);
    if (sect && liste_numero_zones.size() != static_cast<std::size_t>(GBD_SECT_NBRE_ZONES(*sect)))
        statut = with_detail(ERR_DIM_LISTE_ZONES, GBD_SECT_NBRE_ZONES(*sect));
    if (echec("SC2_Lire_Liste_Zones", statut)) {
        std::fill(liste_numero_zones.begin(), liste_numero_zones.end(), 0);
        return;
    }
    const GBD_ZONE* zone = GBD_SECT_PREMIERE_ZONE(*sect);
    for (int& numero : liste_numero_zones) {
        numero = GBD_ZONE_NUM_ZONE(*zone);
        zone = GBD_SECT_ZONE_SUIVANTE(*sect);
    }
}

void SC2_SUPPRIMER_SECTION(int section, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    GBD_SECT_LST_SUPPRIMER(section, statut);
    echec("SC2_Supprimer_Section", statut);
}

void SC2_COPIER_SECTION(int section_source, int nouvelle_section, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    const GBD_SECT* source = chercher_section(section_source, statut);
    if (source) GBD_SECT_COPIER(section_travail, *source, statut);
    if (statut.code == 0) {
        GBD_SECT_FIXER_NUMERO(section_travail, nouvelle_section);
        GBD_SECT_LST_AJOUTER(section_travail, statut);
    }
    vider_section_travail();
    echec("SC2_Copier_Section", statut);
}

void SC2_FIXER_REPERE_SOLLICITATION(int section, double y0, double z0, double a, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    GBD_SECT* sect = chercher_section(section, statut);
    if (echec("SC2_Fixer_Repere_Sollicitation", statut)) return;
    GBD_SECT_FIXER_REPERE_SOLLS(*sect, y0, z0, a, std::cos(a), std::sin(a));
}

void SC2_LIRE_REPERE_SOLLICITATION(int section, double& y0, double& z0, double& a, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    y0 = z0 = a = 0.0;
    const GBD_SECT* sect = chercher_section(section, statut);
    if (echec("SC2_Lire_Repere_Sollicitation", statut)) return;
    double cos_a, sin_a;
    GBD_SECT_LIRE_REPERE_SOLLS(*sect, y0, z0, a, cos_a, sin_a);
}

void SC2_CREER_POINT(int section, int point, double y, double z, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    GBD_SECT* sect = chercher_section(section, statut);
    if (sect) GBD_SECT_CREER_POINT(*sect, point, {y, z}, statut);
    echec("SC2_Creer_Point", statut);
}

void SC2_SUPPRIMER_POINT(int section, int point, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    GBD_SECT* sect = chercher_section(section, statut);
    if (sect) GBD_SECT_SUPPRIMER_POINT(*sect, point, statut);
    echec("SC2_Supprimer_Point", statut);
}

void SC2_LIRE_POINT(int section, int point, double& y, double& z, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    y = z = 0.0;
    GBD_SECT* sect = chercher_section(section, statut);
    std::array<double, 2> yz{0.0, 0.0};
    if (sect) GBD_SECT_LIRE_POINT(*sect, point, yz, statut);
    if (echec("SC2_Lire_Point", statut)) return;
    y = yz[0];
    z = yz[1];
}

void SC2_MODIFIER_POINT(int section, int point, double y, double z, SC2_STATUT& statut) {
    SC2_SUPPRIMER_POINT(section, point, statut);
    if (statut.code == 0) SC2_CREER_POINT(section, point, y, z, statut);
    echec("SC2_Modifier_Point", statut);
}

void SC2_CREER_ETAT(int section, int etat, std::optional<std::span<const double>> deform_section,
                    SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    GBD_SECT* sect = chercher_section(section, statut);
    if (sect && deform_section) plan_valide(*deform_section, statut);
    if (statut.code == 0) {
        const std::array<double, 3> plan = deform_section ? plan_de(*deform_section) : std::array<double, 3>{};
        GBD_SECT_CREER_ETAT(*sect, etat, deform_section ? &plan : nullptr, statut);
    }
    echec("SC2_Creer_Etat", statut);
}

void SC2_SUPPRIMER_ETAT(int section, int etat, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    GBD_SECT* sect = chercher_section(section, statut);
    if (sect) GBD_SECT_SUPPRIMER_ETAT(*sect, etat, statut);
    echec("SC2_Supprimer_Etat", statut);
}

void SC2_RAPPELLER_ETAT(int section, int etat, std::optional<std::span<double>> deform_section, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    GBD_SECT* sect = chercher_section(section, statut);
    if (sect && deform_section) plan_valide(*deform_section, statut);
    std::array<double, 3> plan{};
    if (statut.code == 0) GBD_SECT_RAPPELLER_ETAT(*sect, etat, &plan, statut);
    if (echec("SC2_Rappeller_Etat", statut)) {
        if (deform_section) std::fill(deform_section->begin(), deform_section->end(), 0.0);
        return;
    }
    if (deform_section) std::copy(plan.begin(), plan.end(), deform_section->begin());
}

void SC2_CREER_ZONE(int section, int zone, int type_zone, int materiau, std::span<const int> liste_points,
                    SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    GBD_SECT* sect = chercher_section(section, statut);
    if (sect) GBD_SECT_CREER_ZONE(*sect, zone, type_zone, materiau, liste_points, statut);
    echec("SC2_Creer_Zone", statut);
}

void SC2_SUPPRIMER_ZONE(int section, int zone, SC2_STATUT& statut) {
    SC2_ERR_EFFACER();
    GBD_SECT* sect = chercher_section(section, statut);
    if (sect) GBD_SECT_SUPPRIMER_ZONE(*sect, zone, statut);
    echec("SC2_Supprimer_Zone", statut);
}

namespace {

// A zone reader: the value read, or the fixed value after a failed search.
template <class T, class Lecture>
void lire_zone(const char* nom, int section, int zone, T& sortie, T valeur_echec, SC2_STATUT& statut,
               Lecture lecture) {
    GBD_SECT* sect = nullptr;
    GBD_ZONE* zon = nullptr;
    if (!LOC_CHERCHER_ZONE(section, zone, sect, zon, statut)) {
        sortie = valeur_echec;
        ERR_TRAITER(nom, statut);
        return;
    }
    sortie = lecture(*zon);
}

// A zone setter: finds the zone, then hands it to the record operation.
template <class Action>
void fixer_zone(const char* nom, int section, int zone, SC2_STATUT& statut, Action action) {
    GBD_SECT* sect = nullptr;
    GBD_ZONE* zon = nullptr;
    if (LOC_CHERCHER_ZONE(section, zone, sect, zon, statut)) action(*sect, *zon);
    echec(nom, statut);
}

}  // namespace

void SC2_LIRE_TYPE_ZONE(int section, int zone, int& type_zone, SC2_STATUT& statut) {
    lire_zone("SC2_Lire_Type_Zone", section, zone, type_zone, ZONE_SEMIS, statut,
              [](const GBD_ZONE& z) { return GBD_ZONE_TYPE(z); });
}

void SC2_LIRE_NUM_MATERIAU(int section, int zone, int& materiau, SC2_STATUT& statut) {
    lire_zone("SC2_Lire_Num_Materiau", section, zone, materiau, SC2_SANS_MATERIAU, statut,
              [](const GBD_ZONE& z) { return GBD_ZONE_NUM_MATERIAU(z); });
}

void SC2_LIRE_NBRE_PTS_ZONE(int section, int zone, int& nbre_points, SC2_STATUT& statut) {
    lire_zone("SC2_Lire_Nbre_Pts_Zone", section, zone, nbre_points, 0, statut,
              [](const GBD_ZONE& z) { return GBD_ZONE_NBRE_POINTS(z); });
}

void SC2_LIRE_NUM_ZONE_MERE(int section, int zone, int& num_mere, SC2_STATUT& statut) {
    lire_zone("SC2_Lire_Num_Zone_Mere", section, zone, num_mere, SC2_SANS_MERE, statut,
              [](const GBD_ZONE& z) { return GBD_ZONE_NUM_MERE(z); });
}

void SC2_LIRE_C_REMPLISSAGE(int section, int zone, double& c_remplissage, SC2_STATUT& statut) {
    lire_zone("SC2_Lire_C_Remplissage", section, zone, c_remplissage, 0.0, statut,
              [](const GBD_ZONE& z) { return GBD_ZONE_C_REMPLISSAGE(z); });
}

void SC2_ACTIVITE_ZONE(int section, int zone, bool& active, SC2_STATUT& statut) {
    lire_zone("SC2_Activite_Zone", section, zone, active, false, statut,
              [](const GBD_ZONE& z) { return GBD_ZONE_EST_ACTIVE(z); });
}

void SC2_LIRE_DIMENSIONNABLE(int section, int zone, bool& dimensionnable, SC2_STATUT& statut) {
    lire_zone("SC2_Lire_Dimensionnable", section, zone, dimensionnable, false, statut,
              [](const GBD_ZONE& z) { return GBD_ZONE_EST_DIMENSIONNABLE(z); });
}

void SC2_LIRE_FLUANTE(int section, int zone, bool& fluante, SC2_STATUT& statut) {
    lire_zone("SC2_Lire_Fluante", section, zone, fluante, false, statut,
              [](const GBD_ZONE& z) { return GBD_ZONE_EST_FLUANTE(z); });
}

void SC2_LIRE_C_FLUAGE(int section, int zone, double& c_fluage, SC2_STATUT& statut) {
    lire_zone("SC2_Lire_C_Fluage", section, zone, c_fluage, 0.0, statut,
              [](const GBD_ZONE& z) { return GBD_ZONE_C_FLUAGE(z); });
}

void SC2_LIRE_LISTE_PTS_ZONE(int section, int zone, std::span<int> liste_points, SC2_STATUT& statut) {
    GBD_SECT* sect = nullptr;
    GBD_ZONE* zon = nullptr;
    if (LOC_CHERCHER_ZONE(section, zone, sect, zon, statut) &&
        liste_points.size() != static_cast<std::size_t>(GBD_ZONE_NBRE_POINTS(*zon)))
        statut = with_detail(ERR_DIM_LISTE_PTS, GBD_ZONE_NBRE_POINTS(*zon));
    if (echec("SC2_Lire_Liste_Pts_Zone", statut)) {
        std::fill(liste_points.begin(), liste_points.end(), 0);
        return;
    }
    const std::span<const int> stored = GBD_ZONE_PT_LISTE_POINTS(*zon);
    std::copy(stored.begin(), stored.end(), liste_points.begin());
}

void SC2_LIRE_PARAM_ZONE(int section, int zone, double* p_matiere, double* p_encombrement, SC2_STATUT& statut) {
    GBD_SECT* sect = nullptr;
    GBD_ZONE* zon = nullptr;
    const bool trouvee = LOC_CHERCHER_ZONE(section, zone, sect, zon, statut);
    if (echec("SC2_Lire_Param_Zone", statut)) {
        if (p_matiere) *p_matiere = 0.0;
        if (p_encombrement) *p_encombrement = 0.0;
        return;
    }
    if (trouvee && p_matiere) *p_matiere = GBD_ZONE_P_MATIERE(*zon);
    if (trouvee && p_encombrement) *p_encombrement = GBD_ZONE_P_ENCOMBREMENT(*zon);
}

void SC2_LIRE_DEFORM_ZONE(int section, int zone, int& type_deform, std::span<double> deform_zone,
                          SC2_STATUT& statut) {
    type_deform = DEFORM_AJOUTEE;
    std::fill(deform_zone.begin(), deform_zone.end(), 0.0);
    GBD_SECT* sect = nullptr;
    GBD_ZONE* zon = nullptr;
    if (LOC_CHERCHER_ZONE(section, zone, sect, zon, statut)) plan_valide(deform_zone, statut);
    if (echec("SC2_Lire_Deform_Zone", statut)) return;
    type_deform = GBD_ZONE_TYPE_DEFORM(*zon);
    const std::array<double, 3> plan = GBD_SECT_DEFORM_ZONE(*sect, *zon);
    std::copy(plan.begin(), plan.end(), deform_zone.begin());
}

void SC2_LIRE_MODIF_LOIS_ZONE(int section, int zone, double& k, double& d, double& e1, double& e2, double& m1,
                              double& m2, SC2_STATUT& statut) {
    GBD_SECT* sect = nullptr;
    GBD_ZONE* zon = nullptr;
    if (!LOC_CHERCHER_ZONE(section, zone, sect, zon, statut)) {
        k = 1.0;
        d = e1 = e2 = m1 = m2 = 0.0;
        ERR_TRAITER("SC2_Lire_Modif_Lois_Zone", statut);
        return;
    }
    GBD_ZONE_LIRE_MODIF_LOI(*zon, k, d, e1, e2);
    GBD_ZONE_LIRE_EPSILON_M_Z(*zon, m1, m2);
}

void SC2_LIRE_INCLINAISONS_ZONE(int section, int zone, double& valeur_1, double& valeur_2, SC2_STATUT& statut) {
    GBD_SECT* sect = nullptr;
    GBD_ZONE* zon = nullptr;
    if (!LOC_CHERCHER_ZONE(section, zone, sect, zon, statut)) {
        valeur_1 = valeur_2 = 0.0;
        ERR_TRAITER("SC2_Lire_Inclinaisons_Zone", statut);
        return;
    }
    GBD_ZONE_LIRE_INCLINAISONS(*zon, valeur_1, valeur_2);
}

void SC2_FIXER_NUM_ZONE_MERE(int section, int zone, int num_mere, SC2_STATUT& statut) {
    fixer_zone("SC2_Fixer_Num_Zone_Mere", section, zone, statut,
               [&](GBD_SECT&, GBD_ZONE& z) { GBD_ZONE_FIXER_NUM_MERE(z, num_mere, statut); });
}

void SC2_FIXER_PARAM_ZONE(int section, int zone, double p_matiere, std::optional<double> p_encombrement,
                          SC2_STATUT& statut) {
    fixer_zone("SC2_Fixer_Param_Zone", section, zone, statut, [&](GBD_SECT&, GBD_ZONE& z) {
        GBD_ZONE_FIXER_P_MATIERE(z, p_matiere, statut);
        if (statut.code == 0) GBD_ZONE_FIXER_P_ENCOMBREMENT(z, p_encombrement.value_or(p_matiere), statut);
    });
}

void SC2_FIXER_C_REMPLISSAGE(int section, int zone, double c_remplissage, SC2_STATUT& statut) {
    fixer_zone("SC2_Fixer_C_Remplissage", section, zone, statut,
               [&](GBD_SECT&, GBD_ZONE& z) { GBD_ZONE_FIXER_C_REMPLISSAGE(z, c_remplissage, &statut); });
}

void SC2_FIXER_DIMENSIONNABLE(int section, int zone, bool dimensionnable, SC2_STATUT& statut) {
    fixer_zone("SC2_Fixer_Dimensionnable", section, zone, statut,
               [&](GBD_SECT&, GBD_ZONE& z) { GBD_ZONE_FIXER_DIMENSIONNABLE(z, dimensionnable, statut); });
}

void SC2_FIXER_CRITIQUES(int section, int zone, std::span<const int> liste_critiques, bool drapeau,
                         SC2_STATUT& statut) {
    fixer_zone("SC2_Fixer_Critiques", section, zone, statut,
               [&](GBD_SECT&, GBD_ZONE& z) { GBD_ZONE_FIXER_CRITIQUES(z, liste_critiques, drapeau, statut); });
}

void SC2_ACTIVER_ZONE(int section, int zone, bool active, bool totale, SC2_STATUT& statut) {
    fixer_zone("SC2_Activer_Zone", section, zone, statut, [&](GBD_SECT& s, GBD_ZONE& z) {
        if (totale) {
            GBD_SECT_FIXER_ACTIV_TOTALE(s, zone, active, statut);
        } else {
            GBD_ZONE_FIXER_ACTIVATION(z, active);
        }
    });
}

void SC2_FIXER_DEFORM_ZONE(int section, int zone, bool ajout, int type_deform, std::span<const double> deform_zone,
                           SC2_STATUT& statut) {
    fixer_zone("SC2_Fixer_Deform_Zone", section, zone, statut, [&](GBD_SECT& s, GBD_ZONE& z) {
        if (plan_valide(deform_zone, statut))
            GBD_SECT_FIXER_DEFORM_ZONE(s, z, ajout, type_deform, plan_de(deform_zone), statut);
    });
}

void SC2_FIXER_MODIF_LOIS_ZONE(int section, int zone, double k, double d, double e1, double e2, double m1,
                               double m2, SC2_STATUT& statut) {
    fixer_zone("SC2_Fixer_Modif_Lois_Zone", section, zone, statut, [&](GBD_SECT&, GBD_ZONE& z) {
        GBD_ZONE_FIXER_MODIF_LOI(z, k, d, e1, e2);
        GBD_ZONE_FIXER_EPSILON_M_Z(z, m1, m2);
    });
}

void SC2_FIXER_INCLINAISONS_ZONE(int section, int zone, double valeur_1, double valeur_2, SC2_STATUT& statut) {
    fixer_zone("SC2_Fixer_Inclinaisons_Zone", section, zone, statut,
               [&](GBD_SECT&, GBD_ZONE& z) { GBD_ZONE_FIXER_INCLINAISONS(z, valeur_1, valeur_2); });
}

void SC2_FIXER_FLUANTE(int section, int zone, bool fluante, SC2_STATUT& statut) {
    fixer_zone("SC2_Fixer_Fluante", section, zone, statut,
               [&](GBD_SECT&, GBD_ZONE& z) { GBD_ZONE_FIXER_FLUANTE(z, fluante, statut); });
}

void SC2_FIXER_C_FLUAGE(int section, int zone, double c_fluage, SC2_STATUT& statut) {
    fixer_zone("SC2_Fixer_C_Fluage", section, zone, statut,
               [&](GBD_SECT&, GBD_ZONE& z) { GBD_ZONE_FIXER_C_FLUAGE(z, c_fluage, &statut); });
}

}  // namespace kob
