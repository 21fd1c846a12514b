// A zone of a section (a concrete polygon, a thin profile or a cloud of bars,
// given by point numbers of its section), its state (the part a saved section
// state keeps), and the zone list that every section owns.
//
// Setters work on the record they are given: the public operations change a
// section's zone in place through the address a search returns.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "sc2_constantes.h"
#include "sc2_err_erreurs.h"
#include "sorted_list.h"

namespace kob {

struct GBD_ZONE_ETAT {
    int NUMERO = SC2_INDEFINI;
    bool ACTIVATION = false;
    int TYPE_DEFORM = DEFORM_AJOUTEE;
    std::array<double, 3> DEFORMATION{0.0, 0.0, 0.0};  // own plane, section's own axes
    bool LOI_MODIFIEE = false;
    std::array<double, 4> MODIF_LOI{1.0, 0.0, 0.0, 0.0};  // (k, d, e1, e2)
    std::array<double, 2> EPSILON_M_Z{0.0, 0.0};          // (m1, m2)
};

struct GBD_ZONE {
    int NUM_ZONE = SC2_INDEFINI;
    int TYPE = ZONE_SANS_TYPE;
    int NUM_MATERIAU = SC2_INDEFINI;
    int NUM_MERE = SC2_SANS_MERE;
    double P_MATIERE = 0.0;
    double P_ENCOMBREMENT = 0.0;
    double C_REMPLISSAGE = 1.0;
    std::array<double, 2> INCLINAISONS{0.0, 0.0};
    bool DIMENSIONNABLE = false;
    bool FLUANTE = false;
    double C_FLUAGE = 0.0;
    std::vector<int> LISTE_POINTS;  // point numbers in the order given; empty: absent
    std::vector<bool> CRITIQUES;    // one flag per entry of LISTE_POINTS
    GBD_ZONE_ETAT ETAT;
};

// Construction, copy and order.
void GBD_ZONE_VIDE(GBD_ZONE& zone, std::optional<int> numero = std::nullopt);
// Type outside 1001..1004 (45000, type), tested first; no point (45010, 0).
// Point numbers are neither looked up nor checked for repeats.
void GBD_ZONE_CREER(int numero, int type, int materiau, std::span<const int> liste_points, GBD_ZONE& zone,
                    SC2_STATUT& statut);
// Deep copy; an allocation failure gives 40000 (40010 in the trace) and leaves
// the destination without arrays and with its former state.
void GBD_ZONE_COPIER(GBD_ZONE& destination, const GBD_ZONE& source, int& code);
int GBD_ZONE_COMPARER(const GBD_ZONE& a, const GBD_ZONE& b);

int list_compare(const GBD_ZONE& a, const GBD_ZONE& b);
int list_copy(GBD_ZONE& destination, const GBD_ZONE& source);

// Readers.
int GBD_ZONE_NUM_ZONE(const GBD_ZONE& zone);
int GBD_ZONE_TYPE(const GBD_ZONE& zone);
int GBD_ZONE_NUM_MATERIAU(const GBD_ZONE& zone);
int GBD_ZONE_NUM_MERE(const GBD_ZONE& zone);
double GBD_ZONE_P_MATIERE(const GBD_ZONE& zone);
double GBD_ZONE_P_ENCOMBREMENT(const GBD_ZONE& zone);
double GBD_ZONE_C_REMPLISSAGE(const GBD_ZONE& zone);
double GBD_ZONE_C_FLUAGE(const GBD_ZONE& zone);
void GBD_ZONE_LIRE_INCLINAISONS(const GBD_ZONE& zone, double& valeur_1, double& valeur_2);
bool GBD_ZONE_EST_DIMENSIONNABLE(const GBD_ZONE& zone);
bool GBD_ZONE_EST_FLUANTE(const GBD_ZONE& zone);
int GBD_ZONE_NBRE_POINTS(const GBD_ZONE& zone);
std::span<int> GBD_ZONE_PT_LISTE_POINTS(GBD_ZONE& zone);
std::span<const int> GBD_ZONE_PT_LISTE_POINTS(const GBD_ZONE& zone);
int GBD_ZONE_NBRE_CRITIQUES(const GBD_ZONE& zone);
std::vector<bool>& GBD_ZONE_PT_CRITIQUES(GBD_ZONE& zone);
const std::vector<bool>& GBD_ZONE_PT_CRITIQUES(const GBD_ZONE& zone);
bool GBD_ZONE_EST_ACTIVE(const GBD_ZONE& zone);
int GBD_ZONE_TYPE_DEFORM(const GBD_ZONE& zone);
bool GBD_ZONE_LOI_EST_MODIFIEE(const GBD_ZONE& zone);
std::array<double, 3> GBD_ZONE_DEFORMATION(const GBD_ZONE& zone);
void GBD_ZONE_LIRE_MODIF_LOI(const GBD_ZONE& zone, double& k, double& d, double& e1, double& e2);
void GBD_ZONE_LIRE_EPSILON_M_Z(const GBD_ZONE& zone, double& m1, double& m2);
GBD_ZONE_ETAT GBD_ZONE_ETAT_ZONE(const GBD_ZONE& zone);

// Setters: a refused value leaves the zone unchanged. The sign tests refuse
// values below zero only, so a NaN passes.
void GBD_ZONE_FIXER_NUM_MERE(GBD_ZONE& zone, int num_mere, SC2_STATUT& statut);
void GBD_ZONE_FIXER_P_MATIERE(GBD_ZONE& zone, double valeur, SC2_STATUT& statut);
void GBD_ZONE_FIXER_P_ENCOMBREMENT(GBD_ZONE& zone, double valeur, SC2_STATUT& statut);
// Without a status the value is stored untested (the design sets its
// coefficients this way).
void GBD_ZONE_FIXER_C_REMPLISSAGE(GBD_ZONE& zone, double valeur, SC2_STATUT* statut = nullptr);
void GBD_ZONE_FIXER_INCLINAISONS(GBD_ZONE& zone, double valeur_1, double valeur_2);
void GBD_ZONE_FIXER_DIMENSIONNABLE(GBD_ZONE& zone, bool drapeau, SC2_STATUT& statut);
// Sets the creep flag to the value given, false clearing it.
void GBD_ZONE_FIXER_FLUANTE(GBD_ZONE& zone, bool drapeau, SC2_STATUT& statut);
void GBD_ZONE_FIXER_C_FLUAGE(GBD_ZONE& zone, double valeur, SC2_STATUT* statut = nullptr);
// Every entry holding a listed number gets the flag; the first number that is
// no point of the zone stops with (44010, number), earlier ones applied.
void GBD_ZONE_FIXER_CRITIQUES(GBD_ZONE& zone, std::span<const int> liste_critiques, bool drapeau,
                              SC2_STATUT& statut);
void GBD_ZONE_FIXER_ACTIVATION(GBD_ZONE& zone, bool drapeau);
void GBD_ZONE_FIXER_DEFORMATION(GBD_ZONE& zone, int type_deform, const std::array<double, 3>& plan,
                                SC2_STATUT& statut);
// LOI_MODIFIEE := k != 1 or d, e1, e2 != 0, compared exactly (NaN differs).
void GBD_ZONE_FIXER_MODIF_LOI(GBD_ZONE& zone, double k, double d, double e1, double e2);
void GBD_ZONE_FIXER_EPSILON_M_Z(GBD_ZONE& zone, double m1, double m2);
void GBD_ZONE_FIXER_ETAT(GBD_ZONE& zone, const GBD_ZONE_ETAT& etat);

// Zone state record: the hooks of the zone-state lists.
GBD_ZONE_ETAT GBD_ZONE_ETAT_VIDE(int numero);
void GBD_ZONE_ETAT_COPIER(GBD_ZONE_ETAT& destination, const GBD_ZONE_ETAT& source, int& code);
int GBD_ZONE_ETAT_COMPARER(const GBD_ZONE_ETAT& a, const GBD_ZONE_ETAT& b);

int list_compare(const GBD_ZONE_ETAT& a, const GBD_ZONE_ETAT& b);
int list_copy(GBD_ZONE_ETAT& destination, const GBD_ZONE_ETAT& source);

// Zone list of a section.
using GBD_ZONE_LISTE = sorted_list<GBD_ZONE>;

// Existing number: (45070, number) unless PAR_REMPLACER, which overwrites.
void GBD_ZONE_AJOUTER(GBD_ZONE_LISTE& liste, const GBD_ZONE& zone, SC2_STATUT& statut);
// Leaves the cursor on the zone found. Without a status an absent zone gives
// no address and no trace; with one, (45080, number).
void GBD_ZONE_CHERCHER(GBD_ZONE_LISTE& liste, int numero, GBD_ZONE** adresse = nullptr,
                       SC2_STATUT* statut = nullptr);
void GBD_ZONE_SUPPRIMER(GBD_ZONE_LISTE& liste, int numero, SC2_STATUT& statut);
// Frees every spare zone link, its arrays first.
void GBD_ZONE_LST_QUITTER();

}  // namespace kob
