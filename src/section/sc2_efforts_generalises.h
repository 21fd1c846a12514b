// Work records of a section's zones for the generalised forces with creep:
// each record holds, besides what the plain integration needs, the zone's
// creep flag, its creep coefficient and the piecewise-affine approximation
// of its material law. Also the net areas of the prepared zones and the
// test of a zone strained beyond its law's bounds.
//
// One section is prepared at a time (EFF_G_SECTION_CALCUL); the records
// reflect the section at preparation time and live until EFF_G_VIDER.
#pragma once

#include <array>
#include <span>

#include "matrix_view.h"
#include "sc2_efforts.h"

namespace kob::sc2_efforts_generalises {

// The zone's second strain offset is the base's EPSILON_DECALAGE.
struct LOC_G_ZONE : EFF_LOC_ZONE {
    bool FLUANTE = false;
    double C_FLUAGE = 0.0;
    GBD_LOI LOI_AFF_PAR_MOR;  // approximation of the unchanged material law
};

// Frees the records; nothing when there are none.
void EFF_G_VIDER();
// Prepares the records of the section for the limit state. A failure leaves
// the records built so far until the next EFF_G_VIDER.
void EFF_G_SECTION_CALCUL(GBD_SECT& section, int etat_lim, SC2_STATUT& statut);
int EFF_G_NBRE_ZONES();
// The records, rank r at index r - 1.
std::span<LOC_G_ZONE> EFF_G_LOC_ZONES();

// Weight of a zone in its integration: 1 for a polygon, P_MATIERE (with
// `matiere`) or P_TROU of a profile or cloud, 0 for another type.
double LOC_PARAM_SURFACE(const LOC_G_ZONE& zone, bool matiere = false);
// The zone's own area, weight times its measure; polygons signed.
double LOC_SURFACE_ZONE(const LOC_G_ZONE& zone, bool matiere = false);
// What the daughters of the zone take out of it.
double LOC_SURFACE_FILLES(const LOC_G_ZONE& zone);
// Net area of a record by rank (1..count, not checked beyond that) or zone
// number; 0 for an inactive record or a number no record holds.
double EFF_SURFACE_RANG_ZONE(int rang);
double EFF_SURFACE_ZONE(int zone);

// Some point of the zone strained beyond its law's bounds, moved by its
// offset, under the plane d; strict tests, an absent bound never crossed.
bool LOC_EST_PLASTIFIEE(const LOC_G_ZONE& zone, const std::array<double, 3>& d);

// Back to the program-start state.
void SC2_EFFORTS_GENERALISES_RESET_ETAT();

}  // namespace kob::sc2_efforts_generalises
