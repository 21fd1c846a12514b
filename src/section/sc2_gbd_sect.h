// A section: its number, its load axes, its points, zones and saved states;
// the global section list from which every public operation fetches its
// section; the section's state operations; and the operations that tie a zone
// to its section (coordinates in the load axes, mother, activation of a
// subtree, own strain plane).
//
// Load axes: origin (y0, z0) and angle a in the section's own axes, stored
// with cos a and sin a as received. A point (y, z) is at
//   y' = (y - y0) cos a + (z - z0) sin a,  z' = (z - z0) cos a - (y - y0) sin a,
// and a plane D gives the strain D1 + D2 z' - D3 y' (compression positive).
#pragma once

#include <array>
#include <optional>
#include <span>

#include "sc2_constantes.h"
#include "sc2_err_erreurs.h"
#include "sc2_gbd_point.h"
#include "sc2_gbd_sect_etat.h"
#include "sc2_gbd_zone.h"
#include "sorted_list.h"

namespace kob {

struct GBD_SECT {
    int NUMERO = SC2_INDEFINI;
    repere_solls REPERE = repere_propre;  // y0, z0, a, cos a, sin a
    GBD_POINT_LISTE POINTS;
    GBD_ZONE_LISTE ZONES;  // its cursor is the section's zone iterator
    GBD_SECT_ETAT_LISTE ETATS;
};

GBD_SECT GBD_SECT_VIDE(std::optional<int> numero = std::nullopt);
void GBD_SECT_FIXER_NUMERO(GBD_SECT& section, int numero);
int GBD_SECT_NUMERO(const GBD_SECT& section);
void GBD_SECT_FIXER_REPERE_SOLLS(GBD_SECT& section, double y0, double z0, double a, double cos_a, double sin_a);
void GBD_SECT_LIRE_REPERE_SOLLS(const GBD_SECT& section, double& y0, double& z0, double& a, double& cos_a,
                                double& sin_a);

int GBD_SECT_NBRE_POINTS(const GBD_SECT& section);
void GBD_SECT_CREER_POINT(GBD_SECT& section, int numero, const std::array<double, 2>& yz, SC2_STATUT& statut);
// An absent point reads (0, 0) with (44010, number).
void GBD_SECT_LIRE_POINT(GBD_SECT& section, int numero, std::array<double, 2>& yz, SC2_STATUT& statut);
// Zones listing the point keep the number.
void GBD_SECT_SUPPRIMER_POINT(GBD_SECT& section, int numero, SC2_STATUT& statut);

int GBD_SECT_NBRE_ZONES(const GBD_SECT& section);
void GBD_SECT_CREER_ZONE(GBD_SECT& section, int numero, int type, int materiau, std::span<const int> liste_points,
                         SC2_STATUT& statut);
// Leaves the zone cursor on the zone found; without a status an absent zone
// gives no address and no trace.
void GBD_SECT_CHERCHER_ZONE(GBD_SECT& section, int numero, GBD_ZONE** adresse = nullptr,
                            SC2_STATUT* statut = nullptr);
// Also removes the zone from every saved state; daughters keep its number.
void GBD_SECT_SUPPRIMER_ZONE(GBD_SECT& section, int numero, SC2_STATUT& statut);
// Zone loop: the first zone, then the next one; at the end the cursor stays
// and the last zone comes again, so loops count GBD_SECT_NBRE_ZONES zones.
GBD_ZONE* GBD_SECT_PREMIERE_ZONE(GBD_SECT& section);
GBD_ZONE* GBD_SECT_ZONE_SUIVANTE(GBD_SECT& section);

// Deep copy; a failure gives 40000 (40010 in the trace) with the destination
// partly copied.
void GBD_SECT_COPIER(GBD_SECT& destination, const GBD_SECT& source, SC2_STATUT& statut);
int GBD_SECT_COMPARER(const GBD_SECT& a, const GBD_SECT& b);

int list_compare(const GBD_SECT& a, const GBD_SECT& b);
int list_copy(GBD_SECT& destination, const GBD_SECT& source);

// The global section list.
using GBD_SECT_LISTE = sorted_list<GBD_SECT>;
int GBD_SECT_LST_NBRE();
// Existing number: (47030, number) unless PAR_REMPLACER, which overwrites.
void GBD_SECT_LST_AJOUTER(const GBD_SECT& section, SC2_STATUT& statut);
// Absent number: (47040, number) and no address.
void GBD_SECT_LST_CHERCHER(int numero, GBD_SECT** adresse, SC2_STATUT& statut);
void GBD_SECT_LST_SUPPRIMER(int numero, SC2_STATUT& statut);
// Removes every section and frees the spare section links, each former
// section's points, zones and states going back to their own pools.
void GBD_SECT_LST_QUITTER();

// Saved states.
int GBD_SECT_NBRE_ETATS(const GBD_SECT& section);
void GBD_SECT_CREER_ETAT(GBD_SECT& section, int numero, const std::array<double, 3>* plan, SC2_STATUT& statut);
// Zones the state does not hold get the empty zone state; saved entries of
// zones gone are ignored. A failure changes nothing.
void GBD_SECT_RAPPELLER_ETAT(GBD_SECT& section, int numero, std::array<double, 3>* plan, SC2_STATUT& statut);
void GBD_SECT_SUPPRIMER_ETAT(GBD_SECT& section, int numero, SC2_STATUT& statut);

// Load-axes coordinates of the zone's points, element i for its i-th point
// number; yz_points holds at least that many. An absent point: (44010,
// number) and every element 0.
void GBD_SECT_YZ_ZONE_COURANT(GBD_SECT& section, const GBD_ZONE& zone, std::span<std::array<double, 2>> yz_points,
                              SC2_STATUT& statut);
// The zone's mother, null for a root; the zone cursor is put back where it
// was. With mere_requise, a root gives (47010, 0) and an inactive mother
// (47010, mother); an absent mother gives (47000, mother).
void GBD_SECT_PT_ZONE_MERE(GBD_SECT& section, const GBD_ZONE& zone, GBD_ZONE*& mere, SC2_STATUT& statut,
                           bool mere_requise = false);
// Sets the activity of zone `numero` and of every zone below it. Absent zone
// (45080), a mother naming no zone anywhere in the section (47000, mother), a
// loop of mothers not reaching the zone (47020, 0): nothing changes.
void GBD_SECT_FIXER_ACTIV_TOTALE(GBD_SECT& section, int numero, bool activite, SC2_STATUT& statut);
// Stores the strain type and the plane given in the load axes, converted to
// the section's own axes (the zone's plane added when `ajout`).
void GBD_SECT_FIXER_DEFORM_ZONE(GBD_SECT& section, GBD_ZONE& zone, bool ajout, int type_deform,
                                const std::array<double, 3>& plan_solls, SC2_STATUT& statut);
// The zone's own plane in the current load axes.
std::array<double, 3> GBD_SECT_DEFORM_ZONE(const GBD_SECT& section, const GBD_ZONE& zone);

}  // namespace kob
