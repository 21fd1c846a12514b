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
#include <vector>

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

// Points the module's views at the laws of the zone about to be integrated:
// its own law and, for a creeping zone, the approximation of its material
// law (without one, the views of the approximation keep what they held). The
// laws must outlive the integrations that read them.
void set_zone_laws(const GBD_LOI& loi, const GBD_LOI* loi_aff_par_mor = nullptr);

// Homogeneous integration of the zone's own law (the views above) over one
// geometry under one plane. Forces F = (N, My, Mz) and, when asked for, the
// tangent terms K = (K11, K12, K22, K13, K23, K33) are added to what the
// caller holds; nothing is added without a law, nor for a polygon without
// points.
using points_yz = std::span<const std::array<double, 2>>;

double LOC_DEFORMATION_POINT(double y, double z, const std::array<double, 3>& d);
// Largest i >= 2 with eps >= the i-th breakpoint, else 1.
int LOC_INTERVALLE(double eps, std::span<const double> tab_epsilons_loi);
// One step of the walk from (y1, z1), in interval i1 of the zone's law
// (1..n, as LOC_INTERVALLE gives it), towards (y2, z2): the piece ends at
// the first breakpoint crossed, (y2, z2) becoming that point, or at
// (y2, z2), k then moving on. Strict tests.
void LOC_NOUVEAU_POINT(const std::array<double, 3>& d, double y1, double z1, int i1, int& k, double& y2, double& z2,
                       int& i2, double& eps1, double& deps, double& dy, double& dz);
// Polygon closed from its last point to its first; anticlockwise positive.
void LOC_INTEGRATION_CONTOUR_HOMOGENE(points_yz yz_points_contour, const std::array<double, 3>& d,
                                      std::array<double, 3>& f, std::array<double, 6>* k = nullptr);
// Open polyline with the weight p per unit length.
void LOC_INTEGRATION_PROFIL_HOMOGENE(points_yz pt_yz_points, const std::array<double, 3>& d, double p,
                                     std::array<double, 3>& f, std::array<double, 6>* k = nullptr);
// Points with the weight a each.
void LOC_INTEGRATION_SEMIS_HOMOGENE(points_yz pt_yz_points, const std::array<double, 3>& d, double a,
                                    std::array<double, 3>& f, std::array<double, 6>* k = nullptr);

// One part of a zone on which a strain plane stays within one interval (one
// affine expression) of the approximated law.
struct LOC_ZONE_PARTITION {
    int NUM_EXPRESSION = 0;                           // the interval
    int NBRE_POINTS = 0;                              // points held, all of PT_YZ_POINTS
    std::vector<std::array<double, 2>> PT_YZ_POINTS;  // (y, z)
};

// Margin within which a point on a breakpoint belongs to both intervals.
inline constexpr double tau_partition = static_cast<double>(1.0e-10f);

// Cut a zone (or a part of one) by the breakpoints of the approximated law
// in the views, under the plane d, into records 1 to nb of the table (grown
// when it holds fewer; the parts' point storage grows as needed).
//
// Polygon: one closed part per interval from the lowest to the highest met,
// each the polygon clipped to the interval's band of strains (bounds widened
// by tau_partition), in the polygon's own order; nb = 1 - n without points.
// Polyline: open parts in order along it, a new one wherever the interval
// changes, each piece of a part within the part's interval; a point where
// the interval changes ends one part and starts the next; nb = 0 without
// points. Points: one set per interval from the lowest to the highest met,
// membership by the widened bounds; nb = 2 - n without points.
//
// Status: code 0 on success, the detail untouched; an allocation failure
// gives (40000, 0) with 40010 in the trace, the records completed so far
// kept and the failing one left without points (nb not written when the
// work list fails). No approximated law in the views gives (40000, 0) and
// nb = 0. The point member with nb <= 0 leaves the status as it was, and so
// does the polyline member without points.
void LOC_PARTITION_CONTOUR_EXPRESSION_FLUAGE(points_yz yz_points, const std::array<double, 3>& d, int& nb,
                                             std::vector<LOC_ZONE_PARTITION>& tab_zones_partition,
                                             SC2_STATUT& statut);
void LOC_PARTITION_PROFIL_EXPRESSION_FLUAGE(points_yz yz_points, const std::array<double, 3>& d, int& nb,
                                            std::vector<LOC_ZONE_PARTITION>& tab_zones_partition,
                                            SC2_STATUT& statut);
void LOC_PARTITION_SEMIS_EXPRESSION_FLUAGE(points_yz yz_points, const std::array<double, 3>& d, int& nb,
                                           std::vector<LOC_ZONE_PARTITION>& tab_zones_partition,
                                           SC2_STATUT& statut);

// Back to the program-start state.
void SC2_EFFORTS_GENERALISES_RESET_ETAT();

}  // namespace kob::sc2_efforts_generalises
