// Integration of a section under a strain plane: the zone calculation records
// of the prepared section, its forces and tangent terms, the Newton
// equilibrium of the strain plane and the net areas of zones.
//
// One section is prepared at a time (EFF_SECTION_CALCUL) and every other
// operation here works on the last one prepared. Units are the caller's;
// compression is positive. A plane D gives the strain D1 + D2 z - D3 y in the
// load axes; forces are (N, My, Mz) = (int s, int s z, -int s y) and tangent
// terms the packed upper triangle (K11, K12, K22, K13, K23, K33) of dF/dD.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "sc2_err_erreurs.h"
#include "sc2_gbd_loi.h"
#include "sc2_gbd_sect.h"
#include "sc2_gbd_zone.h"

namespace kob {

// Everything the integration needs of one zone for one limit state.
struct EFF_LOC_ZONE {
    int NUM_ZONE = SC2_INDEFINI;
    int TYPE = ZONE_SANS_TYPE;
    int NUM_MERE = SC2_SANS_MERE;
    int RANG_MERE = 0;               // rank of the mother's record, 0 without mother
    double P_MATIERE = 0.0;          // own weight of a profile (per length) or cloud (per point)
    double P_TROU = 0.0;             // what it displaces of its mother, same unit
    double C_REMPLISSAGE = 1.0;      // filling coefficient
    std::vector<std::array<double, 2>> YZ_POINTS;  // (y', z') in the load axes
    bool ACTIVE = false;
    int TYPE_DEFORM = DEFORM_AJOUTEE;
    std::array<double, 3> DEFORMATION{};  // own plane in the load axes
    GBD_LOI LOI;                          // own copy of the law, changed when the zone asks
    double EPSILON_DECALAGE = 0.0;        // shifts the law's bounds in the bound test
    std::vector<int> TAB_RANGS_FILLES;    // ranks of the daughters, ascending
};

// Prepares the records of the section for the limit state, replacing the
// former ones; SC2_ETAT_LIM_MECA gives every zone the identity law. A failure
// releases the records, so nothing is integrated until the next success.
void EFF_SECTION_CALCUL(GBD_SECT& section, int etat_lim, SC2_STATUT& statut);
// Frees the records; the count becomes 0.
void EFF_VIDER();
int EFF_NBRE_ZONES();
// The records of the last preparation, rank r at index r - 1.
std::span<EFF_LOC_ZONE> EFF_LOC_ZONES();

// Forces (and tangent terms) of the prepared section under the plane. With a
// status, the first zone (in rank order) whose strain leaves the bounds of its
// law gives (49010, zone); the sums are completed all the same.
void EFF_EFFORTS_SECTION(const std::array<double, 3>& d, std::array<double, 3>& f,
                         std::array<double, 6>* k = nullptr, SC2_STATUT* statut = nullptr);
// One active record's contribution: own integral, daughters taken out with
// its law and plane, times its filling coefficient.
void EFF_EFFORTS_ZONE(const EFF_LOC_ZONE& zone, const std::array<double, 3>& d, std::array<double, 3>& f,
                      std::array<double, 6>* k = nullptr, SC2_STATUT* statut = nullptr);
// Tangent terms of the zone of that rank under the zero section plane;
// zeros for an inactive record or a rank outside the records.
void EFF_MAT_ZONE(std::array<double, 6>& k, int rang);
// Forces of the zone of that rank per unit filling coefficient under D,
// with the hole it makes in an active mother; zeros when inactive.
void EFF_MAT_ACIER(std::array<double, 3>& f, int rang, const std::array<double, 3>& d);

// Newton solution of F(D) = F from the D given. Status 0; (49010, zone) when
// converged with a zone beyond its bounds and `verifier`; (49020, 0) when the
// iteration failed. D holds the last plane evaluated. Records no trace.
void EFF_SOLLICITER_SECTION(bool verifier, const std::array<double, 3>& f, std::array<double, 3>& d,
                            SC2_STATUT& statut);

// Net area of the zone of that number (0 when no record has it) or rank (0
// when inactive or outside the records).
double EFF_SURFACE_ZONE(int zone);
double EFF_SURFACE_RANG_ZONE(int rang);

// Back to the program-start state.
void SC2_EFFORTS_RESET_ETAT();

}  // namespace kob
