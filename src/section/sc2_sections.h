// Public interface of the section library: sections, points, saved states,
// zones, laws, the strain and stress at a point, cables and the release of
// the library's state.
//
// Every operation with a status follows one frame: the error trace is emptied
// first; the section, then the zone, is found by its number (47040, 45080);
// array sizes are tested before any other work; the first failure ends the
// operation, which adds its own name to the trace (an allocation failure
// reaches the caller as 40000 while the trace keeps 40010) and writes the
// fixed values named below into its outputs. On success the status is (0, 0).
#pragma once

#include <array>
#include <optional>
#include <span>

#include "matrix_view.h"
#include "sc2_constantes.h"
#include "sc2_err_erreurs.h"

namespace kob {

// Sections (outputs on failure: zeros).
void SC2_CREER_SECTION(int section, SC2_STATUT& statut);
void SC2_LIRE_SECTION(int section, int& nbre_zones, int& nbre_points, int& nbre_etats, SC2_STATUT& statut);
void SC2_LIRE_NBRE_ZONES(int section, int& nbre_zones, SC2_STATUT& statut);
// The zone numbers in ascending order; the array must have exactly as many
// elements as the section has zones (47050, that count).
void SC2_LIRE_LISTE_ZONES(int section, std::span<int> liste_numero_zones, SC2_STATUT& statut);
void SC2_SUPPRIMER_SECTION(int section, SC2_STATUT& statut);
// The copy is built whole before it is added: a failure adds nothing.
void SC2_COPIER_SECTION(int section_source, int nouvelle_section, SC2_STATUT& statut);
// cos a and sin a are computed here once and stored.
void SC2_FIXER_REPERE_SOLLICITATION(int section, double y0, double z0, double a, SC2_STATUT& statut);
void SC2_LIRE_REPERE_SOLLICITATION(int section, double& y0, double& z0, double& a, SC2_STATUT& statut);

// Points, in the section's own axes.
void SC2_CREER_POINT(int section, int point, double y, double z, SC2_STATUT& statut);
void SC2_SUPPRIMER_POINT(int section, int point, SC2_STATUT& statut);
void SC2_LIRE_POINT(int section, int point, double& y, double& z, SC2_STATUT& statut);
// Removal then creation under the same number.
void SC2_MODIFIER_POINT(int section, int point, double y, double z, SC2_STATUT& statut);

// Saved states: the load axes, a plane of 3 (zeros when none is given) and
// every zone's state.
void SC2_CREER_ETAT(int section, int etat, std::optional<std::span<const double>> deform_section,
                    SC2_STATUT& statut);
void SC2_SUPPRIMER_ETAT(int section, int etat, SC2_STATUT& statut);
void SC2_RAPPELLER_ETAT(int section, int etat, std::optional<std::span<double>> deform_section, SC2_STATUT& statut);

// Zones: creation and removal.
void SC2_CREER_ZONE(int section, int zone, int type_zone, int materiau, std::span<const int> liste_points,
                    SC2_STATUT& statut);
void SC2_SUPPRIMER_ZONE(int section, int zone, SC2_STATUT& statut);

// Zone readers (value on failure in brackets).
void SC2_LIRE_TYPE_ZONE(int section, int zone, int& type_zone, SC2_STATUT& statut);        // [1004]
void SC2_LIRE_NUM_MATERIAU(int section, int zone, int& materiau, SC2_STATUT& statut);      // [SC2_SANS_MATERIAU]
void SC2_LIRE_NBRE_PTS_ZONE(int section, int zone, int& nbre_points, SC2_STATUT& statut);  // [0]
// Exactly as many elements as the zone has points, else (45010, that count).
void SC2_LIRE_LISTE_PTS_ZONE(int section, int zone, std::span<int> liste_points, SC2_STATUT& statut);  // [0...]
void SC2_LIRE_NUM_ZONE_MERE(int section, int zone, int& num_mere, SC2_STATUT& statut);  // [SC2_SANS_MERE]
void SC2_LIRE_PARAM_ZONE(int section, int zone, double* p_matiere, double* p_encombrement,
                         SC2_STATUT& statut);                                            // [0, 0]
void SC2_LIRE_C_REMPLISSAGE(int section, int zone, double& c_remplissage, SC2_STATUT& statut);  // [0]
void SC2_ACTIVITE_ZONE(int section, int zone, bool& active, SC2_STATUT& statut);               // [false]
// The own plane in the current load axes; 3 elements (42010, size).
void SC2_LIRE_DEFORM_ZONE(int section, int zone, int& type_deform, std::span<double> deform_zone,
                          SC2_STATUT& statut);  // [-1328, 0...]
void SC2_LIRE_MODIF_LOIS_ZONE(int section, int zone, double& k, double& d, double& e1, double& e2, double& m1,
                              double& m2, SC2_STATUT& statut);  // [1, 0, 0, 0, 0, 0]
void SC2_LIRE_INCLINAISONS_ZONE(int section, int zone, double& valeur_1, double& valeur_2,
                                SC2_STATUT& statut);                                      // [0, 0]
void SC2_LIRE_DIMENSIONNABLE(int section, int zone, bool& dimensionnable, SC2_STATUT& statut);  // [false]
void SC2_LIRE_FLUANTE(int section, int zone, bool& fluante, SC2_STATUT& statut);                // [false]
void SC2_LIRE_C_FLUAGE(int section, int zone, double& c_fluage, SC2_STATUT& statut);            // [0]

// Zone setters: a refusal changes nothing, except where said.
void SC2_FIXER_NUM_ZONE_MERE(int section, int zone, int num_mere, SC2_STATUT& statut);
// The encumbrance takes the matter's value when absent; refused after the
// matter is stored, it leaves the matter stored.
void SC2_FIXER_PARAM_ZONE(int section, int zone, double p_matiere, std::optional<double> p_encombrement,
                          SC2_STATUT& statut);
void SC2_FIXER_C_REMPLISSAGE(int section, int zone, double c_remplissage, SC2_STATUT& statut);
void SC2_FIXER_DIMENSIONNABLE(int section, int zone, bool dimensionnable, SC2_STATUT& statut);
// The numbers before the first one that is no point of the zone stay applied.
void SC2_FIXER_CRITIQUES(int section, int zone, std::span<const int> liste_critiques, bool drapeau,
                         SC2_STATUT& statut);
// Total: the zone and every zone below it in the mother/daughter tree.
void SC2_ACTIVER_ZONE(int section, int zone, bool active, bool totale, SC2_STATUT& statut);
// The plane (3 elements, load axes) is stored in the section's own axes.
void SC2_FIXER_DEFORM_ZONE(int section, int zone, bool ajout, int type_deform, std::span<const double> deform_zone,
                           SC2_STATUT& statut);
void SC2_FIXER_MODIF_LOIS_ZONE(int section, int zone, double k, double d, double e1, double e2, double m1,
                               double m2, SC2_STATUT& statut);
void SC2_FIXER_INCLINAISONS_ZONE(int section, int zone, double valeur_1, double valeur_2, SC2_STATUT& statut);
// False clears the creep flag.
void SC2_FIXER_FLUANTE(int section, int zone, bool fluante, SC2_STATUT& statut);
void SC2_FIXER_C_FLUAGE(int section, int zone, double c_fluage, SC2_STATUT& statut);

// Laws, keyed by (material, limit state). COEFFS has one row per power of the
// strain (0..deg) and one column per interval, read from its first row and
// column whatever its bases.
void SC2_CREER_LOI(int materiau, int etat_lim, std::span<const double> epsilons,
                   const matrix_view<const double>& coeffs, SC2_STATUT& statut);
void SC2_SUPPRIMER_LOI(int materiau, int etat_lim, SC2_STATUT& statut);
// The copy keeps the hole type and the bounds.
void SC2_COPIER_LOI(int materiau, int etat_lim, int nouveau_materiau, int nouvel_etat_lim, SC2_STATUT& statut);
void SC2_LIRE_DIMS_LOI(int materiau, int etat_lim, int& nbre_interv, int& degre, SC2_STATUT& statut);  // [0, -1]
// The arrays must have the law's extents (42000, 0); zero-filled on failure.
void SC2_LIRE_TABS_LOI(int materiau, int etat_lim, std::span<double> epsilons, const matrix_view<double>& coeffs,
                       SC2_STATUT& statut);
void SC2_FIXER_TYPE_TROU(int materiau, int etat_lim, int type_trou, SC2_STATUT& statut);
void SC2_LIRE_TYPE_TROU(int materiau, int etat_lim, int& type_trou, SC2_STATUT& statut);  // [2000]
// An absent bound (or 33554432.0) is no bound.
void SC2_FIXER_BORNES_LOI(int materiau, int etat_lim, std::optional<double> eps_min, std::optional<double> eps_max,
                          SC2_STATUT& statut);
void SC2_LIRE_BORNES_LOI(int materiau, int etat_lim, double& eps_min, double& eps_max, SC2_STATUT& statut);  // [0, 0]
void SC2_CONTRAINTE_MATERIAU(int materiau, int etat_lim, double eps, double& sigma, SC2_STATUT& statut);  // [0]
// The first-degree coefficient of the interval of eps (the modulus of a
// linear interval).
void SC2_YOUNG_MATERIAU(int materiau, int etat_lim, double eps, double& module, SC2_STATUT& statut);  // [0]
// The strain nearest to zero at which the law gives sigma; none (48000, 0).
void SC2_DEFORMATION_MATERIAU(int materiau, int etat_lim, double sigma, double& eps, SC2_STATUT& statut);  // [0]

// Strain and stress at a point of a zone.
// (y, z) in the section's own axes; D (3 elements, 42010) in the load axes.
// Outputs: the section plane's part, the zone strain, the offset strain.
void SC2_DEFORMATION_POINT_ZONE(int section, int zone, double y, double z, std::span<const double> deform_section,
                                double& eps_section, double& eps_zone, double& eps_decale,
                                SC2_STATUT& statut);  // [0, 0, 0]
// The two stresses are written also with 48010 and 48020; left as given
// after 47040, 45080 and 43060.
void SC2_CONTRAINTE_POINT_ZONE(int section, int zone, int etat_lim, double eps, double& sigma,
                               double& delta_sigma, SC2_STATUT& statut);
// A zone without the creep flag gives five zeros and success; other failures
// leave the outputs as given.
void SC2_ETAT_POINT_ZONE_FLUAGE(int section, int zone, int etat_lim, double phi, double y, double z,
                                std::span<const double> d1, std::span<const double> d2, double& eps1, double& eps2,
                                double& eps_fluage, double& sigma1, double& sigma2, SC2_STATUT& statut);

// Solicitation of a section under the limit state's laws. D (3 elements,
// 42010) and F (3 elements, 42020) are in the load axes.
// The plane that carries F, found from the D given; D holds the last iterate
// also on failure. (49010, zone) at equilibrium only with `verifier`.
void SC2_SOLLICITER_SECTION(bool verifier, int section, int etat_lim, std::span<const double> efforts,
                            std::span<double> deform, SC2_STATUT& statut);
// Permanent state under creep of the zones flagged creeping: up to 10
// planes, each solved with the earlier ones as its history, returned with
// their number; D ends on the last. (49030, 0) when still moving after 10,
// (49020, 0) when a step fails from every restart, (49010, zone) only with
// `verifier`. The creep records stay prepared.
void SC2_SOLLICITER_PERMANENT_SECTION(bool verifier, int section, int etat_lim, const std::array<double, 3>& efforts,
                                      std::array<double, 3>& deform,
                                      std::array<std::array<double, 3>, 10>& tab_deform_section, int& nbre_plans,
                                      SC2_STATUT& statut);
// Final state: the plane under F after the first n (0 to 10, else (42000,
// n)) planes of a permanent state, which stay unchanged. The creep records
// are freed at the end.
void SC2_SOLLICITER_FINAL_SECTION(bool verifier, int section, int etat_lim,
                                  const std::array<std::array<double, 3>, 10>& tab_deform_section, int n,
                                  const std::array<double, 3>& efforts, std::array<double, 3>& deform,
                                  SC2_STATUT& statut);
// The forces of the plane; zeros on any failure, (49010, zone) included.
void SC2_DEFORMER_SECTION(int section, int etat_lim, std::span<const double> deform,
                          std::span<double> efforts_section, SC2_STATUT& statut);

// Design of the coefficients of the dimensionable zones for n load cases:
// TAB_EFFORTS is 3 x n (any index bases), the two integer tables have n
// elements (42000, 0; also for n = 0), other row counts (42020, rows). The
// status of the design comes back: (0, 1) or (0, 2) by the method that
// converged, (0, 0) when no case has a strain limit, 53020 with usable
// coefficients, 53010, 53000, and the codes of the states and laws.
void SC2_DIMENSIONNER(int section, std::span<const int> tab_num_etat_lim, std::span<const int> tab_num_etat,
                      const matrix_view<const double>& tab_efforts, SC2_STATUT& statut,
                      std::optional<int> option = std::nullopt);

// Section properties. Areas are net of what the daughters take out: the gross
// one under the identity law (no law needed), the net one under the limit
// state's laws; 0 on failure.
void SC2_SECTION_BRUTE_ZONE(int section, int zone, double& aire, SC2_STATUT& statut);
void SC2_SECTION_NETTE_ZONE(int section, int zone, int etat_lim, double& aire, SC2_STATUT& statut);
// Centre, principal angle and stiffnesses (axial, then the two bending ones)
// in the section's own axes under the plane D (zero when absent); six zeros
// on failure, (54000, section) for a zero axial stiffness.
void SC2_CARACTERISTIQUES_MECANIQUES(int section, int etat_lim, double& y_centre, double& z_centre, double& angle,
                                     double& raideur_axiale, double& raideur_flexion_1, double& raideur_flexion_2,
                                     std::optional<std::span<const double>> deform, SC2_STATUT& statut);
// Largest k in [k_min, k_max] for which the section carries EFFORTS_SECTION
// + k DELTA_EFFORTS, by bisection from the zero plane; k_max itself is never
// tried. (54010, 0) when k_min is not carried; k = 0 on failure.
void SC2_EFFORT_RESISTANT_LIMITE(bool verifier, int section, int etat_lim, std::span<const double> efforts_section,
                                 std::span<const double> delta_efforts, double k_min, double k_max, double& k,
                                 SC2_STATUT& statut);
// Interaction diagram: n points (X, Y) of XY_POINTS (2 x n) on the boundary
// of what the section carries among F = MAT_PLAN^-1 (X, Y, niveau), counter-
// clockwise. XY_POINTS is untouched when the section is missing, else
// zero-filled first; (42000, 0), (50000, 0) for n < 4, (50010, 0), the
// preparation codes, (50020, 0) and (50030, 0) when points are not found.
void SC2_DIAGRAMME_INTERACTION(bool verifier, int section, int etat_lim, const matrix_view<const double>& mat_plan,
                               double niveau, const matrix_view<double>& xy_points, SC2_STATUT& statut);

// Prestressing cables: single-point zones steered by their law change and
// strain offsets. A failure inside a cable loop leaves the earlier cables
// changed.
void SC2_TENDRE_CABLE(int section, int etat_lim, bool sans_contrainte, std::span<const int> num_zones_cables,
                      std::span<const double> tab_sigma, SC2_STATUT& statut);
void SC2_REINITIALISER_CABLE(int section, std::span<const int> num_zones_cables, SC2_STATUT& statut);
void SC2_INJECTER_CABLE_METHODE_RETOUR_ETAT_ZERO(int section, int zone, std::span<const double> deform_section,
                                                 SC2_STATUT& statut);
void SC2_INJECTER_CABLE_METHODE_BP_EC(int section, int zone, double k, std::span<const double> deform_section,
                                      SC2_STATUT& statut);
void SC2_ETAT_PERMANENT(int section, int materiau_cable, int etat_lim_1, int etat_lim_2, double c,
                        bool sans_decalage, double k_a, double k_b, SC2_STATUT& statut);

// Release: the laws alone, or every section, law and link with the
// parameters back to their start values. Neither touches the trace.
void SC2_REINIT_LOI();
void SC2_QUITTER();
// The same release, with the creep records freed in place of the
// integration records.
void SC2_G_QUITTER();

// Back to the program-start state: SC2_QUITTER, every parameter and the
// trace's slots included.
void SC2_RESET_ETAT();

}  // namespace kob
