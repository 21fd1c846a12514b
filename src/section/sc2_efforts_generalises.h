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

// Strain planes (D1, D2, D3), one per step of a creep history.
using plan = std::array<double, 3>;
using vec6 = std::array<double, 6>;

// Integration under creep of the zone described by the module's state (its
// history of S >= 2 planes, its creep coefficient and approximated law), at
// level n (1 on entry) of the recursion over the steps: on each part where
// the mechanical strains of the earlier steps stay within one expression of
// the approximated law, the creep plane is subtracted from the plane of step
// n and the part is cut again, or integrated with the zone's own law at the
// last step. tab_deform_meca holds S planes, tab_loi S - 1 expressions
// (a0, a1); F and K are added to. The status keeps its first finding:
// (49010, zone) for a part beyond the zone's bounds at the last step, the
// failure of a partition or of an allocation (40000, traced), after which
// that level adds nothing more.
void INT_EFFORTS_FLUAGE_CONTOUR(const LOC_G_ZONE& zone, int n, std::span<plan> tab_deform_meca,
                                std::span<std::array<double, 2>> tab_loi, points_yz points, std::array<double, 3>& f,
                                vec6* k, SC2_STATUT& statut);
void INT_EFFORTS_FLUAGE_PROFIL(const LOC_G_ZONE& zone, int n, std::span<plan> tab_deform_meca,
                               std::span<std::array<double, 2>> tab_loi, points_yz points, double w,
                               std::array<double, 3>& f, vec6* k, SC2_STATUT& statut);
void INT_EFFORTS_FLUAGE_SEMIS(const LOC_G_ZONE& zone, int n, std::span<plan> tab_deform_meca,
                              std::span<std::array<double, 2>> tab_loi, points_yz points, double w,
                              std::array<double, 3>& f, vec6* k, SC2_STATUT& statut);

// Forces (and tangent terms) of one record by its geometry, set rather than
// added to: homogeneously under the module's plane, or under creep when the
// zone creeps with a history of two planes or more. A profile or cloud
// weighs P_MATIERE with `matiere`, else P_TROU, and returns at once when that
// weight is 0. After a homogeneous integration a zone beyond its bounds gives
// (49010, zone) when the status was 0.
void INT_G_EFFORTS_SEMIS(const LOC_G_ZONE& zone, std::array<double, 3>& f, vec6* k, bool matiere,
                         SC2_STATUT& statut);
void INT_G_EFFORTS_PROFIL(const LOC_G_ZONE& zone, std::array<double, 3>& f, vec6* k, bool matiere,
                          SC2_STATUT& statut);
void INT_G_EFFORTS_CONTOUR(const LOC_G_ZONE& zone, std::array<double, 3>& f, vec6* k, SC2_STATUT& statut);

// Loads the module's state for the record as a mother: its laws, whether it
// creeps, and its planes under the section plane d and the history's first
// n columns (an added strain type adds the record's own plane to each, an
// imposed one replaces them all by it). n from 1 to 11.
void LOC_G_PREPARE_GLOBAL_MERE(const LOC_G_ZONE& zone, const plan& d, int n, std::span<const plan> tab_deform_section);
// Raw integral of a record by its type, under the state in place; a record
// of another type leaves F and K as they are.
void LOC_G_EFFORTS(const LOC_G_ZONE& zone, std::array<double, 3>& f, vec6* k, bool matiere, SC2_STATUT& statut);
// Sum of the raw integrals of the record's daughters (one generation).
void LOC_G_EFFORTS_PETITES_F(const LOC_G_ZONE& zone, std::array<double, 3>& f, vec6* k, SC2_STATUT& statut);
// Takes a daughter out of the sums of its mother, whose state is in place.
void LOC_G_OTER_FILLE(const LOC_G_ZONE& fille, std::array<double, 3>& f, vec6* k, SC2_STATUT& statut);
// One record net of its daughters, times its filling coefficient.
void LOC_G_EFFORTS_ZONE(const LOC_G_ZONE& zone, const plan& d, int n, std::span<const plan> tab_deform_section,
                        std::array<double, 3>& f, vec6* k, SC2_STATUT& statut);
// Forces of the prepared section under the plane d with the history's first
// n columns (the last being d): the sum over the active records of non-zero
// filling. The status starts at 0 and keeps the first finding; the sum is
// always completed. n outside 1..11 gives (40000, 0) and zeros.
void EFF_G_EFFORTS_SECTION(const plan& d, int n, std::span<const plan> tab_deform_section, std::array<double, 3>& f,
                           vec6* k, SC2_STATUT& statut);
// Tangent terms of the record of that rank at the zero plane with a history
// of one zero plane; zeros when inactive or outside the records.
void EFF_G_MAT_ZONE(vec6& k, int rang);
// Forces of the record of that rank at d with filling 1 (restored after),
// less what it displaces in an active mother; zeros when inactive.
void EFF_G_MAT_ACIER(std::array<double, 3>& f, int rang, const plan& d);

// Newton equilibrium of the plane d with a history of n planes, column n
// taking each iterate. (49020, 0) on failure; (49010, zone) only with
// `verifier`; D holds the last plane evaluated.
void EFF_G_SOLLICITER_SECTION(bool verifier, const std::array<double, 3>& f, plan& d, int n,
                              std::span<plan> tab_deform_section, SC2_STATUT& statut);
// Permanent state: up to 10 equilibria, each with one more plane in the
// history, until the plane moves by at most 0.001 relatively; a failed step
// restarts from its start plane times 1.25^k, k = 0 to 6. nbre: the planes
// written. (49030, 0) when still moving after 10 steps.
void EFF_SOLLICITER_PERMANENT_SECTION(bool verifier, const std::array<double, 3>& f, plan& d,
                                      std::array<plan, 10>& tab_deform_section, int& nbre, SC2_STATUT& statut);
// Final state: the equilibrium of d after the first n (0 to 10) planes of
// the permanent history, which is not changed. n outside that range gives
// (42000, n).
void EFF_SOLLICITER_FINAL_SECTION(bool verifier, const std::array<plan, 10>& tab_deform_section, int n,
                                  const std::array<double, 3>& f, plan& d, SC2_STATUT& statut);

// Back to the program-start state.
void SC2_EFFORTS_GENERALISES_RESET_ETAT();

}  // namespace kob::sc2_efforts_generalises
