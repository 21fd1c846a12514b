// What the modules of the Culmann engine share and nobody else reads: the
// private data blocks, each owned by the module whose operations change it,
// the engine's tolerance and the one-based arrays of the engine's formulas.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kob_charg.h"
#include "kob_cullman1.h"
#include "kob_err_cullman.h"
#include "kob_parmnt.h"
#include "kob_remblai.h"

namespace kob::cullman_detail {

// Tolerance of every geometric comparison of the engine.
inline constexpr double EPS_GEOM = 1e-7;
inline constexpr double PI = 3.141592653589793;
// Degrees to radians, the factor the limit slope is written with.
inline constexpr double DEG_RAD = 0.017453292519943295;
// Tolerance of a comparison of forces (and of forces times lengths), relative
// to the size of the terms compared: the same wedge in tonnes or in kN, and a
// wedge 1e-4 m deep or 10 m deep, are judged alike.
inline constexpr double EPS_REL = 1e-10;
// A bound below the thrust by more than this part of it makes the line
// unstable; a bound equal to the thrust within it is a tie, and stable.
inline constexpr double EPS_THRUST = 1e-9;

// Size of the terms of a polynomial of degree DEG at T, each power taken at
// |T| + LENGTH (a length of the wedge, so that the constant term does not
// stand alone at T = 0); a wet polynomial is divided by its linear factor
// like its value.
inline double polynomial_scale(int type_point, int deg, std::span<const double> coef, double t, double length) {
    const double u = std::abs(t) + length;
    double sum = 0.0;
    double power = 1.0;
    for (int k = 0; k <= deg; ++k) {
        sum += std::abs(coef[static_cast<std::size_t>(k)]) * power;
        power *= u;
    }
    if (type_point == 1) {
        const auto g = static_cast<std::size_t>(deg + 1);
        const double factor = std::abs(coef[g] + t * coef[g + 1]);
        if (factor > 0.0) sum /= factor;
    }
    return sum;
}

// Value at T of the polynomial of degree DEG, integer powers from the
// constant term on, divided by its linear factor (the two coefficients after
// the last) when TYPE_POINT is 1. KOB_CULLM_MATH_IMAGE_POLYNOME checks its
// arguments and gives this; a caller that checked them once calls it direct.
inline double polynomial_value(int type_point, int deg, std::span<const double> coef, double t) {
    double v = coef[0];
    double power = 1.0;
    for (int i = 1; i <= deg; ++i) {
        power *= t;
        v += coef[static_cast<std::size_t>(i)] * power;
    }
    if (type_point == 1) {
        const auto g = static_cast<std::size_t>(deg + 1);
        v /= coef[g] + t * coef[g + 1];
    }
    return v;
}

// Whether |C| L^D <= BOUND, decided as std::pow(L, D) decides it. The
// product of D factors L lies within a few ulp of pow's value, far inside the
// relative margin 1e-12: pow is asked only when the two sides are that close,
// or when a value leaves the normal range where that bound holds.
inline bool term_within(double c, double l, int d, double bound) {
    constexpr double margin = 1e-12;
    double power = 1.0;
    for (int k = 0; k < d; ++k) power *= l;
    const double term = std::abs(c) * power;
    if (d <= 8 && std::isnormal(power) && std::abs(power) < 1e300) {
        if (c == 0.0) return 0.0 <= bound;
        if (std::isnormal(term)) {
            const double slack = margin * (std::abs(term) + std::abs(bound));
            if (term > bound + slack) return false;
            if (term < bound - slack) return true;
        }
    }
    return std::abs(c) * std::pow(l, d) <= bound;
}

// Sine and cosine of an angle the engine meets again and again (the friction
// angle, a segment's slope, an obliquity), kept by the angle's exact bits: the
// doubles given back are those of std::sin and std::cos of that angle.
struct sin_cos {
    double s = 0.0;
    double c = 1.0;
};
sin_cos sin_cos_of(double a);

// Fixed array numbered 1..N, as the engine's formulas number segments, loads
// and points; every index is checked by the operation before it reaches here.
template <class T, int N>
class tab1 {
public:
    T& operator()(int i) {
        assert(i >= 1 && i <= N);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    const T& operator()(int i) const {
        assert(i >= 1 && i <= N);
        return v_[static_cast<std::size_t>(i - 1)];
    }
    void fill(const T& value) { v_.fill(value); }
    // Elements 1..n only.
    void fill_first(int n, const T& value) {
        assert(n >= 0 && n <= N);
        std::fill_n(v_.begin(), n, value);
    }

private:
    std::array<T, static_cast<std::size_t>(N)> v_{};
};

// Fixed array numbered (1..N, 1..M).
template <class T, int N, int M>
class tab2 {
public:
    T& operator()(int i, int j) {
        assert(i >= 1 && i <= N && j >= 1 && j <= M);
        return v_[static_cast<std::size_t>((i - 1) * M + (j - 1))];
    }
    const T& operator()(int i, int j) const {
        assert(i >= 1 && i <= N && j >= 1 && j <= M);
        return v_[static_cast<std::size_t>((i - 1) * M + (j - 1))];
    }
    void fill(const T& value) { v_.fill(value); }

private:
    std::array<T, static_cast<std::size_t>(N * M)> v_{};
};

// Error codes raised by more than one module.
inline constexpr int ERR_NUM_SEGR = 2200101;
inline constexpr int ERR_REMBLAI_SECANT = 2200104;
inline constexpr int ERR_NUM_SEGP = 2200201;
inline constexpr int ERR_NB_PAS = 2200207;
inline constexpr int ERR_INDICE_PAS = 2200208;

// Stores CODE in IERR and signals it to the family (first code wins),
// with the figures that raised it when given.
inline void echec(int code, int& ierr, std::string_view detail = {}) {
    ierr = code;
    KOB_ERR_CULLMAN_SIGNALER_ERREUR(code, detail);
}

// Backfill segment K of the model as a stop on it names it: its rank, where
// it lies from the top of the backfill against the wall and its horizontal
// length, "segment 2 : x = 3.0000 -> 3.0002 m, L = 0.0002 m" (a strip end
// splits a data segment: x locates it among the data's lengths).
std::string segment_remblai_nomme(int k);

// The bytes of the backfill (with its nature, water and seismic effect) and of
// the loads, as the run reuse reads them (kob_cullman_cache.cpp); valid until
// the next call.
std::string_view backfill_and_loads_image();

// Unstable slip-line record of the error family (kob_err_cullman.cpp).
using COM_CULL_ERR2 = KOB_ERR_CULLMAN_LIGNE;
COM_CULL_ERR2& com_cull_err2();

// What a run signalled to the family, enough to leave the family as the run
// left it: the first positive code (the first wins) and the signals of the
// slip-line record, a run of signals of one kind kept as its last.
struct family_trace {
    struct signal {
        bool obliquite = false;  // an incorrect obliquity, else an unstable slip line
        COM_CULL_ERR2 line;
    };
    int first_code = 0;
    std::string first_detail;  // the figures kept with the first code
    std::vector<signal> signals;
    bool complete = true;  // false when a signal could not be recorded
};
// Records the family's signals into TRACE until called with nullptr.
void trace_family(family_trace* trace);
// Signals again what TRACE recorded.
void replay_family(const family_trace& trace);

// The family's state at one moment (its code, slip-line record and trace),
// to put back before a computation that signalled is done again another way.
struct family_mark {
    int code = 0;
    std::string detail;
    COM_CULL_ERR2 line;
    bool traced = false;
    int trace_code = 0;
    std::string trace_detail;
    std::size_t trace_size = 0;
    family_trace::signal trace_last;
    bool trace_complete = true;
};
family_mark mark_family();
void restore_family(const family_mark& mark);

// Runs RUN, the engine's whole run, unless an earlier run since the last reset
// had the same input state: then leaves that run's state, signals and code
// (kob_cullman_cache.h).
void run_with_reuse(void (*run)(int&), int& ierr);

// Backfill of the engine (kob_remblai.cpp); segment i ends at vertex i.
struct COM_RMB2 {
    int GLB_RMB2_NB_SEGR = 0;
    tab1<double, cullman::NB_SEGR_MAX> GLB_RMB2_TAB_X_SEGR;
    tab1<double, cullman::NB_SEGR_MAX> GLB_RMB2_TAB_Y_SEGR;
    tab1<double, cullman::NB_SEGR_MAX> GLB_RMB2_TAB_L_SEGR;
    tab1<double, cullman::NB_SEGR_MAX> GLB_RMB2_TAB_BETA_SEGR;
    double phi = 0.0;
    double c = 0.0;
    double gamma = -1.0;  // -1: nature not given
    double gamma_d = -1.0;
    double cote_nappe = 1e33;    // +1e33: no water table
    double gamma_prime = -1.0;   // -1: no water zone
    int indicateur_eau = 0;
    double gamma_w = 1.0;
    int i_eau = 1;
    int i_situation = 1;
    double kh = 0.0;
    double kv = 0.0;
    double ag = 0.0;
    double S = 1.0;
    double limite_infinie = -1.0;  // -1: none
};
COM_RMB2& com_rmb2();

// Facing of the engine (kob_parmnt.cpp); segment i ends at vertex i.
struct COM_PRT1 {
    int GLB_PRT1_NB_SEGP = 0;
    tab1<double, cullman::NB_SEGP_MAX> GLB_PRT1_X_SEGP;
    tab1<double, cullman::NB_SEGP_MAX> GLB_PRT1_Y_SEGP;
    tab1<double, cullman::NB_SEGP_MAX> GLB_PRT1_L_SEGP;
    tab1<double, cullman::NB_SEGP_MAX> PAR1INCV_SEGP;
    tab1<double, cullman::NB_SEGP_MAX> GLB_PRT1_DELTA_SEGP;
    tab1<int, cullman::NB_SEGP_MAX> GLB_PRT1_NB_PAS_SEGP;
    // 1: a cut through the soil (a T-wall's virtual back), whose slip lines
    // are judged from its foot only.
    tab1<int, cullman::NB_SEGP_MAX> GLB_PRT1_DOS_FICTIF_SEGP;
};
COM_PRT1& com_prt1();

// Whether the facing point being computed judges the stability of its slip
// lines: not above the foot of a cut through the soil (kob_cullman1.cpp).
bool& instability_judged();
// The thrust of the facing point being computed at or below which it is a
// numerical zero: a mean pressure of RESOLVED_THRUST gamma H over the facing
// above the point, H the facing's length, set with the point
// (kob_cullman1.cpp). A thrust that small, and a bound below it, are both
// below what any figure resolves: they are equal, no stop, in the point's
// check and in each segment's walk alike; so is a wedge driven by a
// numerator at that level (kob_cullman2.cpp).
// Read in every walk: a variable, not a call.
inline double thrust_unresolved = 0.0;
// The same on the wall's scale, RESOLVED_THRUST gamma H^2, for a point's
// bound from a line that meets the surface without end: where that surface
// is a hair steeper than the slope before it, a line a hair off the surface
// for kilometres bounds the point by a numerical zero (1e-17 kN against a
// thrust of 1e-8 kN at the facing's top), which says nothing of the soil.
inline double far_thrust_unresolved = 0.0;
inline constexpr double RESOLVED_THRUST = 1e-6;

// Loads on the backfill segments (kob_charg.cpp), indexed (segment, load).
struct COM_CH2 {
    tab1<int, cullman::NB_SEGR_MAX> GLB_CH2_NB_CHA_SEGR;
    tab2<int, cullman::NB_SEGR_MAX, cullman::NB_CHA_SEGR_MAX> GLB_CH2_TYPE_SEGR;
    tab2<double, cullman::NB_SEGR_MAX, cullman::NB_CHA_SEGR_MAX> GLB_CH2_P1_SEGR;
    tab2<double, cullman::NB_SEGR_MAX, cullman::NB_CHA_SEGR_MAX> GLB_CH2_P2_SEGR;
    tab2<double, cullman::NB_SEGR_MAX, cullman::NB_CHA_SEGR_MAX> GLB_CH2_INCN_SEGR;
};
COM_CH2& com_ch2();

// While one lives, the backfill's segments and their loads do not change (an
// engine run): the loads' resultants and polynomials of each segment are then
// computed once, not again for every point and slip line (kob_charg.cpp).
class loads_frozen {
public:
    loads_frozen();
    ~loads_frozen();
    loads_frozen(const loads_frozen&) = delete;
    loads_frozen& operator=(const loads_frozen&) = delete;
};
// Number of the run the loads are frozen for, 0 when they are not.
int frozen_run();
// Segment I has turned from slope BEFORE to AFTER (deg): its loads keep
// their direction, their inclination to the segment's normal taking the
// turn off (kob_charg.cpp).
void loads_keep_direction(int i, double before, double after);

// Result store (kob_cullman1.cpp), indexed by the storage place of a point.
struct COM_CU1 {
    tab1<double, cullman::NB_PTS_MAX> GLB_CU1_POUSSEE;
    tab1<int, cullman::NB_PTS_MAX> GLB_CU1_NUM_SEGR;
    tab1<double, cullman::NB_PTS_MAX> GLB_CU1_ABSC_C;
    tab1<double, cullman::NB_PTS_MAX> GLB_CU1_PRESSION;
    tab1<double, cullman::NB_PTS_MAX> GLB_CU1_PRESSION_C1;
    tab1<double, cullman::NB_PTS_MAX> GLB_CU1_PRESSION_C2;
    tab1<double, cullman::NB_PTS_MAX> GLB_CU1_PRESSION_C3;
};
COM_CU1& com_cu1();
// The last place a run may have left non-zero in the run's four result arrays
// (thrust, segment, abscissa, local pressure): every place beyond it holds
// zero, so that clearing and imaging the store stop there. Whoever writes
// those arrays other than through the store's operations keeps it.
int& cu1_high_water();

// Force of the loads standing on backfill segment J (1..n + 1) between its
// start vertex and the point at distance t along it: (AX t^2 + BX t + CX,
// AY t^2 + BY t + CY). Beyond the end of the last segment n the loads of
// segment n continue as densities only, so the infinite segment carries no
// t^2 term: a uniform load with its density, a trapezoidal one uniformly with
// its end density, a line load not again. Code 2200101 for a bad J.
void polynome_charges(int j, double& ax, double& bx, double& cx, double& ay, double& by, double& cy,
                      int& ierr);

// Places taken in the store by the points of facing segments 1..i-1: the sum
// of their step counts plus one each. IERR receives a failed read's code.
int places_avant_segment(int i, int& ierr);

}  // namespace kob::cullman_detail
