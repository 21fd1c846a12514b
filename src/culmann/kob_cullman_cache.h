// Reuse of the Culmann engine's runs.
//
// A calculation runs the engine many times on the same wall, and many of its
// runs repeat an earlier one exactly. The run therefore keeps, for each input
// state it has computed since the last reset, the state it left: a run whose
// whole input state (backfill, nature, water, seismic effect, facing with its
// obliquities and steps, loads, result store) equals, byte for byte, that of a
// kept run takes the kept results, the same code and the same signals to the
// engine's family instead of computing them again. The kept runs use at most
// RUN_REUSE_BYTES_MAX bytes (at most 1.6 MB on the shipped examples), the least
// recently used going first; the engine's reset (KOB_CULL1_RESET_ETAT) empties
// them. The budget holds the runs of a footing optimisation's first phase,
// whose heels the narrowing phase tries again (about 12 MB on a wall behind a
// broken, loaded backfill with 119 heels).
#pragma once

#include <cmath>
#include <cstddef>

namespace kob::cullman {

inline constexpr std::size_t RUN_REUSE_BYTES_MAX = 16u << 20;

struct run_reuse_counts {
    long runs = 0;        // runs of the engine since the last reset
    long reused = 0;      // of which took a kept run's results
    long kept = 0;        // runs kept now
    std::size_t bytes = 0;       // their size now
    std::size_t bytes_peak = 0;  // their largest size since the last reset
    long mismatches = 0;  // checked reuses that differed from the computed run
};

// On by default, keeping at most BYTES_MAX bytes. The switch is no state of a
// run: the reset leaves it.
void set_run_reuse(bool on, std::size_t bytes_max = RUN_REUSE_BYTES_MAX);
bool run_reuse_on();
// Checking (off by default, for the tests): every reuse is computed as well
// from the same state, and a difference between the two (results, store,
// codes, signals) is counted; the reused run's state is the one left.
void set_run_reuse_check(bool on);
run_reuse_counts run_reuse_counts_now();
// Forgets the kept runs and the counts.
void clear_run_reuse();

// The same wall measured from another origin (a toe trial moves every
// coordinate of the wall frame) reaches the engine with other roundings in
// the last bits of its coordinates, and a run is reused only when its inputs
// agree bit for bit. The callers therefore hand the engine its coordinates
// rounded to a grid: a power of two, 2^-INPUT_GRID_BITS of the binade of the
// largest coordinate handed in (SCALE), about 1e-12 of the wall, far below
// any printed figure and far above those roundings. Rounding to a power of
// two is exact, so a coordinate's grid value depends on nothing else.
inline constexpr int INPUT_GRID_BITS = 40;
// The step for SCALE (> 0, finite); 0 (no rounding) otherwise.
double input_grid_step(double scale);
// V at its nearest multiple of STEP (ties to even); V itself for a step of 0
// or a V not finite. A V rounded to zero gives +0; an exact zero keeps its sign.
// Inline: every vertex of every set-up of the engine passes here.
inline double on_input_grid(double v, double step) {
    if (step == 0.0 || v == 0.0 || !std::isfinite(v)) return v;
    const double g = std::nearbyint(v / step) * step;
    return g == 0.0 ? 0.0 : g;
}

}  // namespace kob::cullman
