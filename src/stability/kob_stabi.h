// Actions on the wall: the weights of the wall, of the soils and of their
// water, the water thrusts and the uplift, the downstream earth resistance,
// the downstream load and the loads on the backfill and at the head of the
// stem, each as a triple (H, V, M) on one plot of wall.
//
// Wall frame: origin O at the front bottom corner of the footing, x towards
// the backfill, y up; m, degrees, the force unit of the data. H is positive
// towards +x (thrusts from the backfill and seismic inertia are negative), V
// positive upward (weights negative, uplift positive), M about O positive
// anticlockwise: a force (H, V) at (x, y) gives M = x V - y H. Every result
// is that of one plot of width b, the wall model's plot width; a wall-head
// load is spread over its own impact width instead.
//
// In a seismic design case a weight W acts as H = -kh W, V = -(1 + kv) W
// unless its comment says otherwise; kh = kv = 0 in the static case. The
// index I of seismic effect on water is 1 when the water moves with the soil
// (hydrostatic pressures scaled by 1 + (I kh)^2), 0 when it is free (an added
// hydrodynamic term of Westergaard form, 7/12 kh gamma_w h^2).
//
// Each computation clears its error argument on entry and returns at once
// with the code of the first failing read of the wall model; the model
// objects record their codes in their family, except 2300107 (the wall's
// unit weight never given), which the wall body returns unrecorded. Outputs
// are not meaningful after an error.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <optional>
#include <string_view>

#include "kob_calcul.h"

namespace kob {

namespace stability {

// One value per loading, numbered 1..NB_CHGMT_MAX as the loadings are.
class per_loading {
public:
    double& operator()(int i) {
        assert(i >= 1 && i <= wall::NB_CHGMT_MAX);
        return values_[static_cast<std::size_t>(i - 1)];
    }
    double operator()(int i) const {
        assert(i >= 1 && i <= wall::NB_CHGMT_MAX);
        return values_[static_cast<std::size_t>(i - 1)];
    }

private:
    std::array<double, wall::NB_CHGMT_MAX> values_{};
};

// Codes of the store's combination checks.
inline constexpr int ERR_TYPE_CALCUL = 2300801;        // CTYPE neither "elu" nor "els"
inline constexpr int ERR_NUMERO_COMBINAISON = 2300701;  // combination outside 1..count

// Modes of the upstream earth thrust: the whole-wall determination computes
// and stores the seismic increment, the section stage reuses it.
inline constexpr int MODE_ENSEMBLE = 1;
inline constexpr int MODE_SECTION = 2;

// Optional arguments of one Culmann run and its integration: a seismic pass
// (1, 2 or 3), the uniform increment added to the pass-1 pressures in pass
// 3, and where to return the mean pressure.
struct options_cullman {
    std::optional<int> passe{};
    std::optional<double> increment{};
    double* pression_moyenne = nullptr;
};

// Hydrodynamic thrust of free water: 7/12 kh gamma_w h^2.
inline constexpr double WESTERGAARD = 0.5833333333333334;
// Hydrodynamic increment of the uplift pressures: 7/8 kh gamma_w depth.
inline constexpr double WESTERGAARD_SOUS_PRESSION = 0.875;

}  // namespace stability

// Weights.

// Weight of the wall section (area and centroid cached by the wall body):
// 2300107 when the unit weight was never given.
void KOB_STABI_MATH_CALCUL_ACTION_POIDS_KOB(double& h, double& v, double& m, int& ierr);
// Upstream soil block (cached by the upstream soil): index 1 above the water
// level with gamma, index 2 below it with gamma' vertically and, for the
// inertia, gamma' when the water moves with the soil, gamma_d when it is
// free. 2300211 when the nature was never given.
void KOB_STABI_MATH_CALCUL_ACTION_POIDS_SOL_AMONT(double& h1, double& v1, double& m1, double& h2, double& v2,
                                                  double& m2, int& ierr);
// Water in the submerged upstream soil: V = -gamma_w A2, no vertical
// increment; inertia only when the water moves with the soil.
void KOB_STABI_MATH_CALCUL_ACTION_POIDS_EAU_AMONT(double& h, double& v, double& m, int& ierr);
// Downstream soil block, as upstream: 2300405 when the nature was never
// given.
void KOB_STABI_MATH_CALCUL_ACTION_POIDS_SOL_AVAL(double& h1, double& v1, double& m1, double& h2, double& v2,
                                                 double& m2, int& ierr);
// Water in the submerged downstream soil, as upstream.
void KOB_STABI_MATH_CALCUL_ACTION_POIDS_EAU_AVAL(double& h, double& v, double& m, int& ierr);

// Water.

// Upstream water on the facing, from the level down to the facing's end;
// (0, 0, 0) without a water zone or when the level does not reach the
// facing. Codes of the facing and wall readers (2300301, 2300309, ...).
void KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_AMONT(double& h, double& v, double& m, int& ierr);
// Downstream water on the vertical x = 0 from its level down to y_inf;
// (0, 0, 0) without a water zone or with the level not above y_inf. 2300405
// when a water zone exists and the downstream nature was never given.
void KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_AVAL(double& h, double& v, double& m, int& ierr);
// Uplift under the footing line, linear along it from the downstream
// pressure at O to the upstream one at the heel end. F8 and F9 weight the
// hydrostatic pressures of each side; the hydrodynamic increment of free
// water (0.875 kh gamma_w depth, from KH) is added unweighted. KV is not
// used. 2300105 when the footing line was never given, 2300103 when it has
// no segment.
void KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_SEMELLE(double kh, double kv, double f8, double f9, double& h,
                                                      double& v, double& m, int& ierr);

// Downstream resistance and loads.

// Earth resistance K (gamma F6 (1 + kv) z + q F10) on the vertical x = 0
// from the ground level down to y_inf, gamma' F7 below the downstream water
// level; with a downstream water zone, reduced by the inertia of the
// downstream soil (unweighted). A resistance the inertia cancels gives
// (0, 0, 0) with CANCELLED set. COMPUTED is set on success. 2300406 when the
// ground level was never given, 2300405 when the nature was never given.
void KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL(double kh, double kv, double f6, double f7, double f10,
                                                   double& h, double& v, double& m, bool& cancelled,
                                                   bool& computed, int& ierr);
// Downstream surcharge on the ground between the facing foot and the wall
// front. 2300406, 2300405 as above, also when the surcharge is 0.
void KOB_STABI_MATH_CALCUL_ACTION_CHARGE_AVAL(double& h, double& v, double& m, int& ierr);
// Loads standing on the backfill between its origin on the wall and the
// facing origin, by loading number; NL is the highest loading number and
// entries 1..NL are written. Codes of the backfill and load readers.
void KOB_STABI_MATH_CALCUL_ACTION_CHARGE_AMONT(int& nl, stability::per_loading& h, stability::per_loading& v,
                                               stability::per_loading& m, int& ierr);
// Wall-head loads by loading number, moved to O; a load spread over an
// impact width wider than the plot counts for b over that width. Entries
// 1..NL are written, 0 for a loading without a head load. Codes of the
// load and wall readers.
void KOB_STABI_MATH_CALCUL_ACTION_CHARGE_KOBALLE(int& nl, stability::per_loading& h, stability::per_loading& v,
                                                 stability::per_loading& m, int& ierr);

// Thrust model transfer: the wall model handed to the Culmann engine, in
// the engine's frame (the wall frame moved to the facing origin, the start
// of internal backfill segment k_f). Call in this order: backfill, facing,
// loads. Each returns the first code of a wall-model reader (2300201 while
// no facing origin is set, 2300211, 2300301, 2300312) or of an engine
// creator (22xxxxx), leaving the engine as far as it was built.

// Backfill segments k_f..n, the nature with GAMMA x F_SEC and GAMMA_D x
// F_DEJ, the water table (gamma' x F_DEJ) and its water when a water zone
// is given, and the seismic data of the pass. The backfill reset also
// empties the engine's facing, so no facing of an earlier hand-over is
// checked against the new backfill.
void KOB_STABI_MATH_TRANSFERT_SOL_AMONT(double kh, double kv, double f_sec, double f_dej, double s, double ag,
                                        int& ierr);
// Facing segments, then each one's obliquity and its point count - 1 as
// steps.
void KOB_STABI_MATH_TRANSFERT_PAREMENT(int& ierr);
// Load pieces of segments k_f..n, intensities times the factor of their
// loading. A piece whose factor is exactly 0 adds nothing and is left out,
// unless it is a trapezoid: a trapezoid decides the method of a point under
// water.
void KOB_STABI_MATH_TRANSFERT_CHARGE(const stability::per_loading& tcpchg, int& ierr);
namespace stability {
// Inclination, to the normal of engine backfill segment S, of a load piece
// of wall backfill segment I given at INCN to that segment's normal: the
// piece keeps its direction in the frame, on the angle grid of the engine's
// inputs. The engine's slopes come from its grid coordinates and differ from
// the wall's in their last bits; carried over as given, a vertical strip was
// left 1e-10 degree off vertical, which on a last segment at its limit slope
// decides whether the thrust's limit at infinity is finite.
double inclinaison_moteur(int i, int s, double incn, int& ierr);
}  // namespace stability

// Upstream earth thrust on the facing, weighted: b F2 times the integrated
// local pressures. SITUATION 2 or 3 runs three passes (static, seismic,
// static pressures plus the uniform increment of the mean pressures); any
// other value one static pass. MODE_ENSEMBLE stores the mean pressures, the
// increment and the weighted static-pass thrust (com_pous_moyenne_mod.h);
// MODE_SECTION skips the seismic pass and adds the stored increment. F4, F5
// weight the upstream unit weights, TCPCHG the loadings. Codes of the
// transfers and of the engine.
void KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AMONT(int situation, int mode, double kh, double kv, double f2,
                                                   double f4, double f5, const stability::per_loading& tcpchg,
                                                   double& h, double& v, double& m, double s, double ag,
                                                   int& ierr);
// One Culmann run on what the engine holds (none in pass 3) and its thrust
// on the facing, per metre, in the wall frame: each segment's force is the
// engine's thrust at its foot along the segment's obliquity, its moment
// follows the local pressures' shape between the points. In a pass the
// pressures are kept for it; pass 3 stores the pass-1 pressures plus the
// increment and returns the increment's action only, which the caller adds
// to pass 1's. The mean pressure is |(H, V)| over the facing length. Codes
// of the facing-origin readers and of the engine.
void KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AMONT_CULLMAN(double& h, double& v, double& m, int& ierr,
                                                           const stability::options_cullman& options = {});

// Where the unstable facing-backfill slip line of the engine's last run
// lies, for the stop it raises: the facing point and the line's end, in
// metres and degrees, with the figures the engine compared.
namespace stability {
struct unstable_line {
    int facing_segment = 0;    // facing segment of the point
    double depth = 0.0;        // the point below the facing's top
    int backfill_segment = 0;  // engine backfill segment of the line's end
    double abscissa = 0.0;     // the end, horizontally from the top of the backfill against the wall
    double angle = 0.0;        // the line above the horizontal
    double slope = 0.0;        // slope of the backfill where the line ends
    double thrust = 0.0;       // thrust at the point and the least bound below it, force
    double bound = 0.0;        // unit of the data; both 0 when not compared
    double delta = 0.0;        // thrust obliquity on the facing segment
    double phi = 0.0;          // friction angle of the backfill, as the run used it
    double along = 0.0;        // the point's distance from the top of its facing segment
    double origin = 0.0;       // the engine's x = 0 as an abscissa of the backfill's data
    int passe = 0;             // 1 a seismic case's pass without the earthquake, 2 with it, else 0
};
// False when the engine's record holds no facing-backfill line or its
// geometry cannot be read back; the pass is given even then.
bool read_unstable_line(unstable_line& l);

// Where the unstable backfill-backfill slip line of the engine's last run
// lies, for the stop it raises: from a vertex of the surface (the pole) to
// a point of it further on or before, as abscissae of the backfill's data,
// with the soil and the seismic coefficient that run used.
struct backfill_line {
    double pole = 0.0;   // abscissa of the pole
    double end = 0.0;    // abscissa of the line's end
    double angle = 0.0;  // the line from the pole above the horizontal
    double phi = 0.0;    // friction angle of the backfill, as the run used it
    double kh = 0.0;     // horizontal seismic coefficient of the run
    int passe = 0;       // as unstable_line's
};
// False when the engine's record holds no backfill-backfill line or its
// geometry cannot be read back; the pass is given even then.
bool read_backfill_line(backfill_line& b);
}  // namespace stability

// Action store.
//
// Per combination of each limit state ("elu" or "els", compared exactly) the
// weighted resultant, the upstream thrust, the downstream resistance with its
// two flags and the uplift; and the caches of the actions that do not depend
// on the combination, each with its flag (1 computed). Every reader and
// writer of a combination checks ERR_TYPE_CALCUL then ERR_NUMERO_COMBINAISON
// (n outside 1..the limit state's count, at most NB_COMB_MAX), records the
// code in the wall family and then reads or writes nothing.

// Every table and cache to 0, flags cleared.
void KOB_STABI_MATH_INITIAL();
void KOB_STABI_GEOM_INITIAL();
// Back to the program-start state (the state after the initialisation).
void KOB_STABI_RESET_ETAT();

// Determination of combination N: every action of the wall model, each
// weighted by its factor of the combination, summed and multiplied by the
// combination's gamma_S3, stored as its resultant. In ELU the soil strength
// weighting is applied to the model for the duration and undone at the end;
// the soil weights are cached unweighted. ERR_TYPE_CALCUL and
// ERR_NUMERO_COMBINAISON are returned unrecorded (the caller records them);
// the codes of the settings, of the model readers and of the action
// computations are returned as they come, the sum being dropped.
void KOB_STABI_MATH_DETERMINATION_EFFORT(int situation, std::string_view ctype, int n, int& ierr);
void KOB_STABI_MATH_DETERMINATION_EFFORT_ELU(int situation, int n, int& ierr);
void KOB_STABI_MATH_DETERMINATION_EFFORT_ELS(int situation, int n, int& ierr);
void KOB_STABI_GEOM_DETERMINATION_EFFORT_ELU(int situation, int n, int& ierr);
void KOB_STABI_GEOM_DETERMINATION_EFFORT_ELS(int situation, int n, int& ierr);
// Every combination of one limit state, or of both (ELU first), stopping at
// the first error.
void KOB_STABI_MATH_ETUDE(int situation, int& ierr);
void KOB_STABI_MATH_ETUDE_ELU(int situation, int& ierr);
void KOB_STABI_MATH_ETUDE_ELS(int situation, int& ierr);
void KOB_STABI_GEOM_ETUDE(int situation, int& ierr);
void KOB_STABI_GEOM_ETUDE_ELU(int situation, int& ierr);
void KOB_STABI_GEOM_ETUDE_ELS(int situation, int& ierr);

// Resultant of combination N; zeros for one not determined yet.
void KOB_STABI_MATH_LECTURE_ELU_EFFORT(int n, double& h, double& v, double& m, int& ierr);
void KOB_STABI_MATH_LECTURE_ELS_EFFORT(int n, double& h, double& v, double& m, int& ierr);
void KOB_STABI_GEOM_LECTURE_EFFORT_ELU(int n, double& h, double& v, double& m, int& ierr);
void KOB_STABI_GEOM_LECTURE_EFFORT_ELS(int n, double& h, double& v, double& m, int& ierr);
void KOB_STABI_MATH_STOCKER_EFFORT(std::string_view ctype, int n, double h, double v, double m, int& ierr);

// Per-combination actions, already weighted.
void KOB_STABI_MATH_LECTURE_ACTION_POUSSEE_SOL_AMONT(std::string_view ctype, int n, double& h, double& v,
                                                    double& m, int& ierr);
void KOB_STABI_MATH_STOCKER_ACTION_POUSSEE_SOL_AMONT(std::string_view ctype, int n, double h, double v, double m,
                                                    int& ierr);
void KOB_STABI_MATH_LECTURE_ACTION_POUSSEE_EAU_SEMELLE(std::string_view ctype, int n, double& h, double& v,
                                                      double& m, int& ierr);
void KOB_STABI_MATH_STOCKER_ACTION_POUSSEE_EAU_SEMELLE(std::string_view ctype, int n, double h, double v,
                                                      double m, int& ierr);
void KOB_STABI_MATH_LECTURE_ACTION_POUSSEE_SOL_AVAL(std::string_view ctype, int n, double& h, double& v,
                                                   double& m, bool& annulee, bool& calculee, int& ierr);
void KOB_STABI_MATH_STOCKER_ACTION_POUSSEE_SOL_AVAL(std::string_view ctype, int n, double h, double v, double m,
                                                   bool annulee, bool calculee, int& ierr);

// Caches. A reader gives FLAG 1 and the values when computed, else 0 and
// zeros; a writer stores the values and sets the flag. The soil weights hold
// index 1 above the water, 2 below it. The per-loading readers set NL to the
// highest loading number and fill entries 1..NL; the writers copy entries
// 1..NL (NL cut to 0..NB_CHGMT_MAX).
void KOB_STABI_MATH_LECTURE_ACTION_POIDS_KOB(int& flag, double& h, double& v, double& m);
void KOB_STABI_MATH_STOCKER_ACTION_POIDS_KOB(double h, double v, double m);
void KOB_STABI_MATH_LECTURE_ACTION_POIDS_SOL_AMONT(int& flag, double& h1, double& v1, double& m1, double& h2,
                                                  double& v2, double& m2);
void KOB_STABI_MATH_STOCKER_ACTION_POIDS_SOL_AMONT(double h1, double v1, double m1, double h2, double v2,
                                                  double m2);
void KOB_STABI_MATH_LECTURE_ACTION_POIDS_EAU_AMONT(int& flag, double& h, double& v, double& m);
void KOB_STABI_MATH_STOCKER_ACTION_POIDS_EAU_AMONT(double h, double v, double m);
void KOB_STABI_MATH_LECTURE_ACTION_POUSSEE_EAU_AMONT(int& flag, double& h, double& v, double& m);
void KOB_STABI_MATH_STOCKER_ACTION_POUSSEE_EAU_AMONT(double h, double v, double m);
void KOB_STABI_MATH_LECTURE_ACTION_POIDS_SOL_AVAL(int& flag, double& h1, double& v1, double& m1, double& h2,
                                                 double& v2, double& m2);
void KOB_STABI_MATH_STOCKER_ACTION_POIDS_SOL_AVAL(double h1, double v1, double m1, double h2, double v2,
                                                 double m2);
void KOB_STABI_MATH_LECTURE_ACTION_POIDS_EAU_AVAL(int& flag, double& h, double& v, double& m);
void KOB_STABI_MATH_STOCKER_ACTION_POIDS_EAU_AVAL(double h, double v, double m);
void KOB_STABI_MATH_LECTURE_ACTION_POUSSEE_EAU_AVAL(int& flag, double& h, double& v, double& m);
void KOB_STABI_MATH_STOCKER_ACTION_POUSSEE_EAU_AVAL(double h, double v, double m);
void KOB_STABI_MATH_LECTURE_ACTION_CHARGE_AVAL(int& flag, double& h, double& v, double& m);
void KOB_STABI_MATH_STOCKER_ACTION_CHARGE_AVAL(double h, double v, double m);
void KOB_STABI_MATH_LECTURE_ACTION_CHARGE_AMONT(int& flag, int& nl, stability::per_loading& h,
                                               stability::per_loading& v, stability::per_loading& m);
void KOB_STABI_MATH_STOCKER_ACTION_CHARGE_AMONT(int nl, const stability::per_loading& h,
                                               const stability::per_loading& v, const stability::per_loading& m);
void KOB_STABI_MATH_LECTURE_ACTION_CHARGE_KOBALLE(int& flag, int& nl, stability::per_loading& h,
                                                 stability::per_loading& v, stability::per_loading& m);
void KOB_STABI_MATH_STOCKER_ACTION_CHARGE_KOBALLE(int nl, const stability::per_loading& h,
                                                 const stability::per_loading& v,
                                                 const stability::per_loading& m);

}  // namespace kob
