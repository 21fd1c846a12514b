// Section design stage of the T-shaped wall: the description of one
// calculation section to the section library.
//
// A section is the b x e rectangle of the plot width and the thickness, axes
// y along the width and z across the thickness from its centre, with one
// steel line at the distance d from each long face: zone 10 on the side
// z < 0, zone 20 on the side z > 0. The amount of steel of a line is the
// filling coefficient of its zone times phi times its length.
//
// Every operation sets ierr to 0 first. At the first failure of the library
// the code goes into ierr and into the run's error state, the whole library
// state is released (sections and laws) and nothing more is created.
#pragma once

#include <array>

#include "kob_00_obj_types.h"
#include "record_arrays.h"

namespace kob {

// The fixed numbers of the library model.
inline constexpr int zone_beton = 1;
inline constexpr int zone_acier_10 = 10;
inline constexpr int zone_acier_20 = 20;
inline constexpr int materiau_beton = 10;
inline constexpr int materiau_acier_tendu = 11;    // no stress when shortened
inline constexpr int materiau_acier_comprime = 12; // counted in compression too
inline constexpr std::array<int, 4> points_beton = {1, 2, 3, 4};
inline constexpr std::array<int, 2> points_acier_10 = {11, 12};
inline constexpr std::array<int, 2> points_acier_20 = {21, 22};

// Toe and heel are ranks 2 and 3; every other rank is a stem section. In a
// stem section zone 10 is the upstream face, zone 20 the downstream one; in
// the toe and the heel zone 10 is the lower face, zone 20 the upper one.
inline bool est_semelle(int rang) { return rang == 2 || rang == 3; }

// The characteristic-combination steel stress cap, in the unit of its
// arguments: 0.8 fyk, the fatigue criterion, and under the lump-sum fatigue
// rule sigma_300 (300 MPa) too, the least of them.
inline double limite_acier_caracteristique(double fyk, double sigma_fat, double sigma_300, bool fatigue_forfaitaire) {
    const double limite = 0.8 * fyk < sigma_fat ? 0.8 * fyk : sigma_fat;
    return fatigue_forfaitaire && sigma_300 < limite ? sigma_300 : limite;
}

// The fifteen laws of the three materials for the limit states 2200, 2210,
// 2220 (serviceability: linear concrete without tension, linear steel, with
// the stress limits turned into strain bounds) and 2230, 2240 (ultimate:
// the Eurocode 2 parabola-rectangle and the bilinear steel of the library's
// builders). Stresses and moduli are in the model's unit (MPa with METRE_KN,
// t/m2 with METRE_T); w is the admissible crack width in mm, whose steel
// stress 1000 w MPa is converted here to the unit system of the data.
void LOC_CREATION_MATERIAUX(double fck, double sigma_fat, double sigma_300, double e_c, double eps_c2,
                            double eps_cu2, double fyk, double es, double eps_ud, double k, double w,
                            bool fatigue_forfaitaire, int& ierr);

// Section `section` and its eight points: the rectangle's corners, then the
// two ends of each steel line.
void LOC_CREATION_GEOMETRIE(int section, const std::array<int, 4>& pts_beton, const std::array<int, 2>& pts_10,
                            const std::array<int, 2>& pts_20, double b, double e, double d, int& ierr);

// The concrete zone and the two steel lines (daughters of the concrete,
// matter phi, material 12 with compressed steel, else 11), marked as design
// variables when asked; then the whole section is activated.
void LOC_CREATION_ZONE(int section, const std::array<int, 4>& pts_beton, const std::array<int, 2>& pts_10,
                       const std::array<int, 2>& pts_20, double phi, bool aciers_comprimes, bool dimensionnable,
                       int& ierr);

// The normal force with which a section is designed and checked under one
// combination: the design normal force N of its record (positive in
// compression), save that bending alone (FLEXIONCOMPOSEE false) drops a
// compression. A tension is always kept: ignoring it would leave the
// stretched face short of steel.
inline bool compression_negligee(double n, bool flexion_composee) { return !flexion_composee && n > 0.0; }
inline double effort_n_dimensionnement(double n, bool flexion_composee) {
    return compression_negligee(n, flexion_composee) ? 0.0 : n;
}

// GLB_SECTIONS_FERRAILLABLES: every section of the design case could be
// reinforced. The section stage sets it at the start of each design case,
// the reinforcement stage clears it, the notes read it.
bool GLB_SECTIONS_FERRAILLABLES();
void SET_GLB_SECTIONS_FERRAILLABLES(bool ferraillables);
// Between runs: the flag back to true and the section library released, so
// that a run that stopped inside the stage leaves no laws behind.
void KOB_CAL_FERRAILLAGE_RESET_ETAT();

// Designs and checks the reinforcement of every section of a T-wall design
// case. The two arrays hold one record per (combination, section), rows the
// combinations (none for a limit state without combination), columns the
// sections; fields 1 to 8, the title, number and type are read, fields 9 to
// 22 and the comment written. A section that needs more steel than it can
// take, or whose least steel on both faces already passes 0.04 Ac, clears
// GLB_SECTIONS_FERRAILLABLES without error: it keeps its forces,
// its records take the reason as comment and the record of its governing
// combination is marked NON_FERRAILLABLE (where the section is judged at its
// maximum steel, 0.04 Ac, one that fails however that steel is shared
// between the faces); the later sections are designed as usual. Any other failure goes into ierr and the run's error
// state. The library is released on return.
void KOB_CAL_FERRAILLAGE(record_matrix_view<KOB_00_TYPE_SECTION> sections_els,
                         record_matrix_view<KOB_00_TYPE_SECTION> sections_elu, int& ierr);

}  // namespace kob
