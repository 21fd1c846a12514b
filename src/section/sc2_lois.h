// Builders of stress-strain laws: each works out the breakpoints and
// coefficients of a law from a few material parameters, creates it for
// (material, limit state) and sets its bounds and hole type.
//
// Shortening strain and compressive stress are positive. Every builder ends
// with a status: (0, 0) when the law exists with its bounds and hole type,
// else the first failure, with the builder's name appended to the trace (the
// builders never empty the trace; the operations they call do). An absent
// optional takes the default named; a bound or stress limit of 33554432.0
// is none.
#pragma once

#include <optional>
#include <span>

#include "sc2_err_erreurs.h"

namespace kob {

// Kinds of the linear laws.
inline constexpr int LOI_NULLE = 10000;
inline constexpr int LOI_LINEAIRE = 10010;
inline constexpr int LOI_LINEAIRE_COMPRESSION = 10020;
inline constexpr int LOI_LINEAIRE_TRACTION = 10030;

// Through the points (TAB_EPSILONS(i), TAB_SIGMAS(i)), strains strictly
// increasing; the end segments serve every strain beyond. A failure setting
// the hole type or the bounds removes the law again.
void SC2_LOI_MULTI_LIN(int materiau, int etat_lim, std::span<const double> tab_epsilons,
                       std::span<const double> tab_sigmas, std::optional<double> eps_min,
                       std::optional<double> eps_max, std::optional<int> type_trou, SC2_STATUT& statut);
// Linear kinds with stress limits turned into strain bounds.
void SC2_LOI_LIN_BILIN(int materiau, int etat_lim, int type_loi, std::optional<double> e,
                       std::optional<double> sigma_min, std::optional<double> sigma_max, std::optional<int> type_trou,
                       SC2_STATUT& statut);
// Passive steel: elastic Es, then fyd to fud at eud (default fud = fyd,
// eud = 0.01); without the compressed flag (default true) no stress in
// shortening. Lower bound -eud, hole type 2002.
void SC2_LOI_PASSIF_PALIER(int materiau, int etat_lim, double es, double fyd, std::optional<double> fud,
                           std::optional<double> eud, std::optional<bool> comprimes, SC2_STATUT& statut);
// Prestressing steel: -fp0 to -fpu in tension (default fpu = fp0, eud =
// 0.01), Ep eps from -fp0/Ep up. Lower bound -eud.
void SC2_LOI_ACTIF_PALIER(int materiau, int etat_lim, double ep, double fp0, std::optional<double> fpu,
                          std::optional<double> eud, SC2_STATUT& statut);
// No tension, linear to fc at ec, fc to the upper bound ecu.
void SC2_LOI_BETON_BILIN(int materiau, int etat_lim, double fc, double ec, double ecu, SC2_STATUT& statut);
// Symmetric elastic-hardening curve; with `bornes`, the stress limits become
// strain bounds on it.
void SC2_LOI_ELASTOPLASTIQUE_AVEC_BORNES(int materiau, int etat_lim, double eps_e, double sigma_e, double eps_u,
                                         double sigma_u, bool bornes, double sigma_min, double sigma_max,
                                         bool comprimes, std::optional<int> type_trou, SC2_STATUT& statut);
void SC2_LOI_PASSIF_EC2_ELU(int materiau, int etat_lim, double es, double fyd, std::optional<double> fud,
                            std::optional<double> eud, std::optional<bool> comprimes, SC2_STATUT& statut);
// fp0 = 0.9 fpk, fpu = fpk.
void SC2_LOI_ACTIF_EC2_ELU(int materiau, int etat_lim, double ep, double fpk, std::optional<double> eud,
                           SC2_STATUT& statut);
void SC2_LOI_BETON_BILIN_EC2_ELU(int materiau, int etat_lim, double fcd, double ec3, double ecu3,
                                 SC2_STATUT& statut);

// Parabola to fc at ec2, fc beyond, upper bound ecu2, no stress in tension.
// A failure of the bound setting leaves the law created.
void SC2_LOI_PARABOLE_RECTANGLE(int materiau, int etat_lim, double fc, double ec2, double ecu2, SC2_STATUT& statut);
// The upper bound is where the parabola reaches sigma_max < fc, with `bornes`.
void SC2_LOI_PARABOLE_RECTANGLE_AVEC_BORNES(int materiau, int etat_lim, double fc, double ec2, double ecu2,
                                            bool bornes, double sigma_max, SC2_STATUT& statut);
// Uncracked: E eps down to -ft/E (the lower bound), E > 0 required.
void SC2_LOI_PARABOLE_RECTANGLE_NF_AVEC_BORNES(int materiau, int etat_lim, double fc, double ec2, double ecu2,
                                               bool bornes, double sigma_max, double ft, double e,
                                               SC2_STATUT& statut);
void SC2_LOI_BETON_EC2_ELU(int materiau, int etat_lim, double fcd, double ec2, double ecu2, SC2_STATUT& statut);

// Parabola of degree n (1.4 to 2) to the peak at ec2 through a cubic spline
// of four samples, then the plateau; upper bound ecu2. A spline that cannot
// be defined gives (43020, 0) and no law.
void SC2_LOI_BETON_DEGRE_N_EC2(int materiau, int etat_lim, double fcd, double n, double ec2, double ecu2,
                               SC2_STATUT& statut);
void SC2_LOI_PARABOLE_DEGRE_N(int materiau, int etat_lim, double n, double fc, double ec2, double ecu2,
                              SC2_STATUT& statut);
// With `bornes` and 0 <= sigma_max < fc the upper bound is where the law
// reaches sigma_max (0 for sigma_max = 0); sigma_max < 0 is refused.
void SC2_LOI_PARABOLE_DEGRE_N_AVEC_BORNES(int materiau, int etat_lim, double n, double fc, double ec2, double ecu2,
                                          bool bornes, double sigma_max, SC2_STATUT& statut);
// fcm (k eta - eta^2) / (1 + (k - 2) eta), eta = eps / ec1, through a spline
// of five samples; upper bound ecu1.
void SC2_LOI_SARGIN_EC2_ELU(int materiau, int etat_lim, double fcm, double ec1, double ecu1, double k,
                            SC2_STATUT& statut);

// Cubics through runs of four samples of the curve.
void SC2_LOI_SARGIN(int materiau, int etat_lim, double fc, double ec1, double ecu, double k, double k_prime,
                    SC2_STATUT& statut);
void SC2_LOI_TORONS_BPEL_ELU(int materiau, int etat_lim, double ep, double fprg, SC2_STATUT& statut);

// Three laws of one material for the three limit states of `tab_num_etat_lim`
// (exactly 3, else (42000, 0)); a failing law gives its code with the rank
// 1..3 as detail, the earlier ones staying created.
void SC2_LOI_BETON_MECA(int materiau, std::span<const int> tab_num_etat_lim, SC2_STATUT& statut);
void SC2_LOI_PASSIF_MECA(int materiau, std::span<const int> tab_num_etat_lim, double n, SC2_STATUT& statut);
void SC2_LOI_ACTIF_MECA(int materiau, std::span<const int> tab_num_etat_lim, double n, SC2_STATUT& statut);
void SC2_LOI_BETON_BAEL_ELS(int materiau, std::span<const int> tab_num_etat_lim, double e, double fc,
                            SC2_STATUT& statut);
void SC2_LOI_PASSIF_BAEL_ELS(int materiau, std::span<const int> tab_num_etat_lim, double e, double m, double fe,
                             double sigma_2, double sigma_3, std::optional<bool> comprimes, SC2_STATUT& statut);
void SC2_LOI_BETON_BAEL_ELU(int materiau, int etat_lim, double fbu, double ec2, double ecu2, SC2_STATUT& statut);
void SC2_LOI_SARGIN_BAEL(int materiau, int etat_lim, double fc, double ec1, double ecu, double k, double k_prime,
                         SC2_STATUT& statut);
void SC2_LOI_PASSIF_BAEL_ELU(int materiau, int etat_lim, double es, double fe, std::optional<double> eud,
                             std::optional<bool> comprimes, SC2_STATUT& statut);

// Prestressed-concrete serviceability laws (reserve r default 0, age default
// 28 days) and ultimate forwards.
void SC2_LOI_BETON_BPEL_ELS_I(int materiau, std::span<const int> tab_num_etat_lim, double e, double fcj, double ftj,
                              bool drapeau, std::optional<double> r, std::optional<int> age, SC2_STATUT& statut);
void SC2_LOI_BETON_BPEL_ELS_II(int materiau, std::span<const int> tab_num_etat_lim, double e, double fcj,
                               double ftj, bool drapeau_1, bool drapeau_2, std::optional<double> r,
                               std::optional<int> age, SC2_STATUT& statut);
void SC2_LOI_BETON_BPEL_ELS_III(int materiau, std::span<const int> tab_num_etat_lim, double e, double fcj,
                                bool drapeau_1, bool drapeau_2, SC2_STATUT& statut);
void SC2_LOI_PASSIF_BPEL_ELS_I(int materiau, std::span<const int> tab_num_etat_lim, double e, double m,
                               std::optional<bool> comprimes, SC2_STATUT& statut);
void SC2_LOI_PASSIF_BPEL_ELS_II(int materiau, std::span<const int> tab_num_etat_lim, double e, double m,
                                std::optional<bool> comprimes, SC2_STATUT& statut);
void SC2_LOI_PASSIF_BPEL_ELS_III(int materiau, std::span<const int> tab_num_etat_lim, double e, double m, double fe,
                                 double sigma_s, std::optional<bool> comprimes, bool drapeau, SC2_STATUT& statut);
void SC2_LOI_ACTIF_BPEL_ELS_I(int materiau, std::span<const int> tab_num_etat_lim, double e, double m,
                              SC2_STATUT& statut);
void SC2_LOI_ACTIF_BPEL_ELS_II(int materiau, std::span<const int> tab_num_etat_lim, double e, double m,
                               SC2_STATUT& statut);
void SC2_LOI_ACTIF_BPEL_ELS_III(int materiau, std::span<const int> tab_num_etat_lim, double e, double m,
                                double sigma_1, double sigma_2, bool drapeau, SC2_STATUT& statut);
void SC2_LOI_BETON_BPEL_ELU(int materiau, int etat_lim, double fbu, double ec2, double ecu2, SC2_STATUT& statut);
void SC2_LOI_PASSIF_BPEL_ELU(int materiau, int etat_lim, double es, double fe, std::optional<double> eud,
                             std::optional<bool> comprimes, SC2_STATUT& statut);
void SC2_LOI_ACTIF_BPEL_ELU(int materiau, int etat_lim, double ep, double fp, std::optional<double> eud,
                            SC2_STATUT& statut);

// Law change of a prestressing zone in the permanent state:
// d = (s - a b)/Ep, e1 = s/Ep with the flag (else 0), e2 = d, m1 = s/Ep,
// m2 = -a b/Ep (the ultimate one with k = 1 and m2 = 0).
void SC2_LOI_ETAT_PERM_BPEL_III(int section, int zone, bool drapeau, double ep, double a, double k, double s,
                                double b, SC2_STATUT& statut);
void SC2_LOI_ETAT_PERM_BPEL_ELU(int section, int zone, bool drapeau, double ep, double a, double s, double b,
                                SC2_STATUT& statut);

// Back to the program-start state (the builders' spline records).
void SC2_LOIS_RESET_ETAT();

}  // namespace kob
