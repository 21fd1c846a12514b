#include "sc2_gbd_zone.h"

#include <algorithm>
#include <new>

#include "sc2_gbd_liste.h"
#include "sc2_par_parametres.h"

namespace kob {
namespace {

// Traces a setter's refusal.
void refuser(SC2_STATUT erreur, int detail, const char* nom, SC2_STATUT& statut) {
    statut = with_detail(erreur, detail);
    ERR_TRAITER(nom, statut);
}

// The matter and encumbrance parameters: a profile or a cloud of points
// only, never below zero.
void fixer_parametre(GBD_ZONE& zone, double valeur, double& champ, SC2_STATUT erreur_signe, const char* nom,
                     SC2_STATUT& statut) {
    if (zone.TYPE != ZONE_PROFIL && zone.TYPE != ZONE_SEMIS) return refuser(ERR_TYPE_ZONE, zone.TYPE, nom, statut);
    if (valeur < 0.0) return refuser(erreur_signe, 0, nom, statut);
    champ = valeur;
    statut = {};
}

}  // namespace

void GBD_ZONE_VIDE(GBD_ZONE& zone, std::optional<int> numero) {
    zone = GBD_ZONE{};
    if (numero) zone.NUM_ZONE = *numero;
}

void GBD_ZONE_CREER(int numero, int type, int materiau, std::span<const int> liste_points, GBD_ZONE& zone,
                    SC2_STATUT& statut) {
    GBD_ZONE_VIDE(zone);
    statut = {};
    if (type < ZONE_CONTOUR || type > ZONE_SEMIS) {
        statut = with_detail(ERR_TYPE_ZONE, type);
    } else if (liste_points.empty()) {
        statut = ERR_DIM_LISTE_PTS;
    } else {
        try {
            zone.LISTE_POINTS.assign(liste_points.begin(), liste_points.end());
            zone.CRITIQUES.assign(liste_points.size(), true);
        } catch (const std::bad_alloc&) {
            GBD_ZONE_VIDE(zone);
            statut = ERR_ALLOC;
        }
    }
    if (statut.code != 0) {
        ERR_TRAITER("GBD_ZONE_Creer", statut);
        return;
    }
    zone.NUM_ZONE = numero;
    zone.TYPE = type;
    zone.NUM_MATERIAU = materiau;
    zone.ETAT.NUMERO = numero;
}

void GBD_ZONE_COPIER(GBD_ZONE& destination, const GBD_ZONE& source, int& code) {
    code = 0;
    if (&destination == &source) return;
    destination.NUM_ZONE = source.NUM_ZONE;
    destination.TYPE = source.TYPE;
    destination.NUM_MATERIAU = source.NUM_MATERIAU;
    destination.NUM_MERE = source.NUM_MERE;
    destination.P_MATIERE = source.P_MATIERE;
    destination.P_ENCOMBREMENT = source.P_ENCOMBREMENT;
    destination.C_REMPLISSAGE = source.C_REMPLISSAGE;
    destination.INCLINAISONS = source.INCLINAISONS;
    destination.DIMENSIONNABLE = source.DIMENSIONNABLE;
    destination.FLUANTE = source.FLUANTE;
    destination.C_FLUAGE = source.C_FLUAGE;
    // The destination's arrays go first, as the copy would reallocate them.
    std::vector<int>().swap(destination.LISTE_POINTS);
    std::vector<bool>().swap(destination.CRITIQUES);
    try {
        std::vector<int> points(source.LISTE_POINTS);
        std::vector<bool> critiques(source.CRITIQUES);
        destination.LISTE_POINTS.swap(points);
        destination.CRITIQUES.swap(critiques);
    } catch (const std::bad_alloc&) {
        SC2_STATUT statut = ERR_ALLOC;
        ERR_TRAITER("GBD_ZONE_Copier", statut);
        code = statut.code;
        return;
    }
    destination.ETAT = source.ETAT;
}

int GBD_ZONE_COMPARER(const GBD_ZONE& a, const GBD_ZONE& b) {
    return comparer_numeros(a.NUM_ZONE, b.NUM_ZONE);
}

int list_compare(const GBD_ZONE& a, const GBD_ZONE& b) { return GBD_ZONE_COMPARER(a, b); }
int list_copy(GBD_ZONE& destination, const GBD_ZONE& source) {
    int code = 0;
    GBD_ZONE_COPIER(destination, source, code);
    return code;
}

int GBD_ZONE_NUM_ZONE(const GBD_ZONE& zone) { return zone.NUM_ZONE; }
int GBD_ZONE_TYPE(const GBD_ZONE& zone) { return zone.TYPE; }
int GBD_ZONE_NUM_MATERIAU(const GBD_ZONE& zone) { return zone.NUM_MATERIAU; }
int GBD_ZONE_NUM_MERE(const GBD_ZONE& zone) { return zone.NUM_MERE; }
double GBD_ZONE_P_MATIERE(const GBD_ZONE& zone) { return zone.P_MATIERE; }
double GBD_ZONE_P_ENCOMBREMENT(const GBD_ZONE& zone) { return zone.P_ENCOMBREMENT; }
double GBD_ZONE_C_REMPLISSAGE(const GBD_ZONE& zone) { return zone.C_REMPLISSAGE; }
double GBD_ZONE_C_FLUAGE(const GBD_ZONE& zone) { return zone.C_FLUAGE; }

void GBD_ZONE_LIRE_INCLINAISONS(const GBD_ZONE& zone, double& valeur_1, double& valeur_2) {
    valeur_1 = zone.INCLINAISONS[0];
    valeur_2 = zone.INCLINAISONS[1];
}

bool GBD_ZONE_EST_DIMENSIONNABLE(const GBD_ZONE& zone) { return zone.DIMENSIONNABLE; }
bool GBD_ZONE_EST_FLUANTE(const GBD_ZONE& zone) { return zone.FLUANTE; }
int GBD_ZONE_NBRE_POINTS(const GBD_ZONE& zone) { return static_cast<int>(zone.LISTE_POINTS.size()); }
std::span<int> GBD_ZONE_PT_LISTE_POINTS(GBD_ZONE& zone) { return zone.LISTE_POINTS; }
std::span<const int> GBD_ZONE_PT_LISTE_POINTS(const GBD_ZONE& zone) { return zone.LISTE_POINTS; }

int GBD_ZONE_NBRE_CRITIQUES(const GBD_ZONE& zone) {
    return static_cast<int>(std::count(zone.CRITIQUES.begin(), zone.CRITIQUES.end(), true));
}

std::vector<bool>& GBD_ZONE_PT_CRITIQUES(GBD_ZONE& zone) { return zone.CRITIQUES; }
const std::vector<bool>& GBD_ZONE_PT_CRITIQUES(const GBD_ZONE& zone) { return zone.CRITIQUES; }
bool GBD_ZONE_EST_ACTIVE(const GBD_ZONE& zone) { return zone.ETAT.ACTIVATION; }
int GBD_ZONE_TYPE_DEFORM(const GBD_ZONE& zone) { return zone.ETAT.TYPE_DEFORM; }
bool GBD_ZONE_LOI_EST_MODIFIEE(const GBD_ZONE& zone) { return zone.ETAT.LOI_MODIFIEE; }
std::array<double, 3> GBD_ZONE_DEFORMATION(const GBD_ZONE& zone) { return zone.ETAT.DEFORMATION; }

void GBD_ZONE_LIRE_MODIF_LOI(const GBD_ZONE& zone, double& k, double& d, double& e1, double& e2) {
    k = zone.ETAT.MODIF_LOI[0];
    d = zone.ETAT.MODIF_LOI[1];
    e1 = zone.ETAT.MODIF_LOI[2];
    e2 = zone.ETAT.MODIF_LOI[3];
}

void GBD_ZONE_LIRE_EPSILON_M_Z(const GBD_ZONE& zone, double& m1, double& m2) {
    m1 = zone.ETAT.EPSILON_M_Z[0];
    m2 = zone.ETAT.EPSILON_M_Z[1];
}

GBD_ZONE_ETAT GBD_ZONE_ETAT_ZONE(const GBD_ZONE& zone) { return zone.ETAT; }

void GBD_ZONE_FIXER_NUM_MERE(GBD_ZONE& zone, int num_mere, SC2_STATUT& statut) {
    if (num_mere == zone.NUM_ZONE) return refuser(ERR_NUM_MERE, num_mere, "GBD_ZONE_Fixer_Num_Mere", statut);
    zone.NUM_MERE = num_mere;
    statut = {};
}

void GBD_ZONE_FIXER_P_MATIERE(GBD_ZONE& zone, double valeur, SC2_STATUT& statut) {
    fixer_parametre(zone, valeur, zone.P_MATIERE, ERR_MATIERE, "GBD_ZONE_Fixer_P_Matiere", statut);
}

void GBD_ZONE_FIXER_P_ENCOMBREMENT(GBD_ZONE& zone, double valeur, SC2_STATUT& statut) {
    fixer_parametre(zone, valeur, zone.P_ENCOMBREMENT, ERR_ENCOMBREMENT, "GBD_ZONE_Fixer_P_Encombrement", statut);
}

void GBD_ZONE_FIXER_C_REMPLISSAGE(GBD_ZONE& zone, double valeur, SC2_STATUT* statut) {
    if (statut) {
        constexpr const char* nom = "GBD_ZONE_Fixer_C_Remplissage";
        if (zone.TYPE == ZONE_CONTOUR) return refuser(ERR_TYPE_ZONE, ZONE_CONTOUR, nom, *statut);
        if (valeur < 0.0) return refuser(ERR_REMPLISSAGE, 0, nom, *statut);
        *statut = {};
    }
    zone.C_REMPLISSAGE = valeur;
}

void GBD_ZONE_FIXER_INCLINAISONS(GBD_ZONE& zone, double valeur_1, double valeur_2) {
    zone.INCLINAISONS = {valeur_1, valeur_2};
}

void GBD_ZONE_FIXER_DIMENSIONNABLE(GBD_ZONE& zone, bool drapeau, SC2_STATUT& statut) {
    if (drapeau && zone.TYPE == ZONE_CONTOUR)
        return refuser(ERR_TYPE_ZONE, ZONE_CONTOUR, "GBD_ZONE_Fixer_Dimensionnable", statut);
    zone.DIMENSIONNABLE = drapeau;
    statut = {};
}

void GBD_ZONE_FIXER_FLUANTE(GBD_ZONE& zone, bool drapeau, SC2_STATUT& statut) {
    zone.FLUANTE = drapeau;
    statut = {};
}

void GBD_ZONE_FIXER_C_FLUAGE(GBD_ZONE& zone, double valeur, SC2_STATUT* statut) {
    if (statut) {
        if (valeur < 0.0) return refuser(ERR_FLUAGE, 0, "GBD_ZONE_Fixer_C_Fluage", *statut);
        *statut = {};
    }
    zone.C_FLUAGE = valeur;
}

void GBD_ZONE_FIXER_CRITIQUES(GBD_ZONE& zone, std::span<const int> liste_critiques, bool drapeau,
                              SC2_STATUT& statut) {
    statut = {};
    for (const int numero : liste_critiques) {
        bool marque = false;
        for (std::size_t i = 0; i < zone.LISTE_POINTS.size(); ++i) {
            if (zone.LISTE_POINTS[i] != numero) continue;
            zone.CRITIQUES[i] = drapeau;
            marque = true;
        }
        if (!marque) return refuser(ERR_NON_POINT, numero, "GBD_ZONE_Fixer_Critiques", statut);
    }
}

void GBD_ZONE_FIXER_ACTIVATION(GBD_ZONE& zone, bool drapeau) { zone.ETAT.ACTIVATION = drapeau; }

void GBD_ZONE_FIXER_DEFORMATION(GBD_ZONE& zone, int type_deform, const std::array<double, 3>& plan,
                                SC2_STATUT& statut) {
    if (type_deform != DEFORM_AJOUTEE && type_deform != DEFORM_IMPOSEE)
        return refuser(ERR_TYPE_DEFORM, type_deform, "GBD_ZONE_Fixer_Deformation", statut);
    zone.ETAT.TYPE_DEFORM = type_deform;
    zone.ETAT.DEFORMATION = plan;
    statut = {};
}

void GBD_ZONE_FIXER_MODIF_LOI(GBD_ZONE& zone, double k, double d, double e1, double e2) {
    zone.ETAT.MODIF_LOI = {k, d, e1, e2};
    zone.ETAT.LOI_MODIFIEE = !(k == 1.0) || !(d == 0.0) || !(e1 == 0.0) || !(e2 == 0.0);
}

void GBD_ZONE_FIXER_EPSILON_M_Z(GBD_ZONE& zone, double m1, double m2) { zone.ETAT.EPSILON_M_Z = {m1, m2}; }

void GBD_ZONE_FIXER_ETAT(GBD_ZONE& zone, const GBD_ZONE_ETAT& etat) { zone.ETAT = etat; }

GBD_ZONE_ETAT GBD_ZONE_ETAT_VIDE(int numero) { return GBD_ZONE_ETAT{.NUMERO = numero}; }

void GBD_ZONE_ETAT_COPIER(GBD_ZONE_ETAT& destination, const GBD_ZONE_ETAT& source, int& code) {
    destination = source;
    code = 0;
}

int GBD_ZONE_ETAT_COMPARER(const GBD_ZONE_ETAT& a, const GBD_ZONE_ETAT& b) {
    return comparer_numeros(a.NUMERO, b.NUMERO);
}

int list_compare(const GBD_ZONE_ETAT& a, const GBD_ZONE_ETAT& b) { return GBD_ZONE_ETAT_COMPARER(a, b); }
int list_copy(GBD_ZONE_ETAT& destination, const GBD_ZONE_ETAT& source) {
    int code = 0;
    GBD_ZONE_ETAT_COPIER(destination, source, code);
    return code;
}

void GBD_ZONE_AJOUTER(GBD_ZONE_LISTE& liste, const GBD_ZONE& zone, SC2_STATUT& statut) {
    statut = ajouter_element(liste, zone, PAR_REMPLACER(), with_detail(ERR_ZONE_EXISTE, zone.NUM_ZONE));
    if (statut.code != 0) ERR_TRAITER("GBD_ZONE_Ajouter", statut);
}

void GBD_ZONE_CHERCHER(GBD_ZONE_LISTE& liste, int numero, GBD_ZONE** adresse, SC2_STATUT* statut) {
    GBD_ZONE cle;
    GBD_ZONE_VIDE(cle, numero);
    bool found = false;
    GBD_ZONE* held = liste.find(cle, found);
    if (adresse) *adresse = held;
    if (!statut) return;
    *statut = {};
    if (!found) refuser(ERR_NON_ZONE, numero, "GBD_ZONE_Chercher", *statut);
}

void GBD_ZONE_SUPPRIMER(GBD_ZONE_LISTE& liste, int numero, SC2_STATUT& statut) {
    GBD_ZONE_CHERCHER(liste, numero, nullptr, &statut);
    if (statut.code != 0) {
        ERR_TRAITER("GBD_ZONE_Supprimer", statut);
        return;
    }
    // Blanking the zone releases its arrays before its link goes to the pool.
    const GBD_ZONE vide;
    int code = 0;
    liste.replace(vide, nullptr, &code);
    liste.remove_current();
}

void GBD_ZONE_LST_QUITTER() {
    const GBD_ZONE vide;
    int code = 0;
    GBD_ZONE_LISTE::release_pool(&vide, &code);
}

}  // namespace kob
