// Reuse of the engine's runs: a run repeated from the same input state takes
// the kept run's results, code and signals, exactly those the engine computes;
// a run whose input differs in any one datum is computed; the engine's reset
// forgets what was kept; the kept runs stay within their budget.
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "culmann_fixture.h"
#include "kob_cullman_cache.h"
#include "kob_cullman_interne.h"
#include "wedge_reference.h"

namespace {

using namespace culmann_test;
namespace cullman = kob::cullman;

class RunReuse : public Culmann {
protected:
    void TearDown() override {
        cullman::set_run_reuse(true);
        cullman::set_run_reuse_check(false);
        Culmann::TearDown();
    }
};

// A wet, seismic, loaded wall: facing 6 m at delta 20, backfill rising to
// 1 m over 5 m then level, water 3 m below the top, a load on each segment.
wedge_case loaded_wall() {
    return {.name = "loaded",
            .facing = {{0.0, -6.0}},
            .delta = {20.0},
            .backfill = {{5.0, 1.0}, {20.0, 1.0}},
            .phi = 30.0,
            .c = 0.0,
            .gamma = 20.0,
            .gamma_d = 18.0,
            .kh = 0.1,
            .kv = 0.05,
            .water = water_def{-3.0, 10.0, 10.0, 0, 1},
            .loads = {{1, 2, 10.0, 10.0, 0.0}, {2, 2, 5.0, 5.0, 0.0}}};
}

// An obliquity above phi: the slip line along the facing is unstable (2200403).
wedge_case unstable_wall() {
    return {.name = "unstable",
            .facing = {{0.0, -6.0}},
            .delta = {30.0},
            .backfill = {{20.0, 0.0}},
            .phi = 25.0,
            .c = 0.0,
            .gamma = 18.0,
            .gamma_d = 18.0};
}

// The set-up of a caller, every block rebuilt from nothing, then the run; its code.
int set_up_and_run(const wedge_case& w, const std::function<void()>& then = {}) {
    kob::KOB_REMBLAI_MATH_INITIAL();
    kob::KOB_CHARG_MATH_INITIAL();
    kob::KOB_CULL1_MATH_INITIAL();
    build(w);
    if (then) then();
    int ierr = -1;
    kob::KOB_CULL1_MATH_CALCUL_POUSSEE_ENSEMBLE_POINT_PAREMENT(ierr);
    return ierr;
}

// What a caller can read after a run: every point's thrust, slip-line end and
// pressure, the step counts, the family's code and slip-line record.
struct outcome {
    int ierr = 0;
    std::vector<double> reals;
    std::vector<int> integers;
    bool operator==(const outcome&) const = default;
    friend void PrintTo(const outcome& o, std::ostream* os) {
        *os << "ierr " << o.ierr << ", reals";
        for (const double v : o.reals) *os << ' ' << v;
        *os << ", integers";
        for (const int v : o.integers) *os << ' ' << v;
    }
};

outcome read_outcome(int ierr) {
    outcome o;
    o.ierr = ierr;
    int n_p = 0;
    kob::KOB_PARMNT_SEG_MATH_LECTURE_NOMBRE_SEGMENT(n_p);
    for (int i = 1; i <= n_p; ++i) {
        int n = 0, e = 0;
        kob::KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(i, n, e);
        o.integers.push_back(n);
        for (int j = 0; j <= n; ++j) {
            double p = 0, t = 0, q = 0;
            int k = 0;
            kob::KOB_CULLM_MATH_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(i, j, p, k, t, e);
            kob::KOB_CULL1_MATH_LECTURE_PRESSION_LOCALE_POINT_PAREMENT(i, j, q, e);
            o.reals.insert(o.reals.end(), {p, t, q});
            o.integers.push_back(k);
        }
    }
    int state = 0, k1 = 0, k2 = 0;
    double t1 = 0, t2 = 0;
    kob::KOB_ERR_CULLMAN_LECTURE_LIGNE_INSTABLE(state, k1, t1, k2, t2);
    o.integers.insert(o.integers.end(), {kob::KOB_ERR_CULLMAN_CODE_ERREUR(), state, k1, k2});
    o.reals.insert(o.reals.end(), {t1, t2});
    return o;
}

double foot_thrust() {
    double p = 0.0;
    int ierr = 0;
    kob::KOB_CULL1_MATH_LECTURE_POUSSEE(1, 2, p, ierr);
    return p;
}

// The repeated run, after the family was cleared, leaves what the first left:
// results, the unstable slip line's code and record, or a failed run's code.
TEST_F(RunReuse, RepeatedRunLeavesWhatTheComputedRunLeft) {
    struct repeat_case {
        const char* name;
        wedge_case wall;
        int ierr;
        int code;
    };
    wedge_case steep = loaded_wall();
    steep.backfill = {{5.0, 5.0}, {20.0, 5.0}};  // 45 degrees > phi
    const repeat_case cases[] = {{"unstable slip line", unstable_wall(), 0, 2200403},
                                 {"loaded wet seismic", loaded_wall(), 0, 0},
                                 {"backfill steeper than phi", steep, 2200123, 2200123}};
    for (const repeat_case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_engine();
        const outcome computed = read_outcome(set_up_and_run(c.wall));
        EXPECT_EQ(computed.ierr, c.ierr);
        EXPECT_EQ(kob::KOB_ERR_CULLMAN_CODE_ERREUR(), c.code);
        kob::KOB_ERR_CULLMAN_RESET_ETAT();
        const outcome reused = read_outcome(set_up_and_run(c.wall));
        EXPECT_EQ(cullman::run_reuse_counts_now().reused, 1);
        EXPECT_EQ(reused, computed);
    }
}

// The whole result store, every place of the four arrays a run writes.
std::vector<double> whole_store() {
    const auto& s = kob::cullman_detail::com_cu1();
    std::vector<double> all;
    for (int n = 1; n <= cullman::NB_PTS_MAX; ++n)
        all.insert(all.end(), {s.GLB_CU1_POUSSEE(n), static_cast<double>(s.GLB_CU1_NUM_SEGR(n)), s.GLB_CU1_ABSC_C(n),
                               s.GLB_CU1_PRESSION(n)});
    return all;
}

// A run after one with more points, computed or reused, leaves the store as a
// first run does: nothing of the larger run stays beyond its own points.
TEST_F(RunReuse, ARunAfterALargerOneKeepsNothingOfIt) {
    wedge_case large = loaded_wall();
    large.facing = {{0.0, -2.0}, {0.5, -4.0}, {0.5, -6.0}};
    large.delta = {20.0, 15.0, 10.0};
    const wedge_case small = loaded_wall();
    ASSERT_EQ(set_up_and_run(small), 0);
    const std::vector<double> first = whole_store();
    ASSERT_EQ(set_up_and_run(large), 0);
    const std::vector<double> large_store = whole_store();
    ASSERT_NE(large_store, first);
    for (const bool reuse : {false, true}) {
        SCOPED_TRACE(reuse ? "reused" : "computed");
        cullman::set_run_reuse(reuse);
        const long reused_before = cullman::run_reuse_counts_now().reused;
        // Large, small, large, small: with reuse each run after the first
        // two is restored over the other one.
        for (int k = 0; k < 2; ++k) {
            ASSERT_EQ(set_up_and_run(large), 0);
            EXPECT_EQ(whole_store(), large_store);
            ASSERT_EQ(set_up_and_run(small), 0);
            EXPECT_EQ(whole_store(), first);
        }
        EXPECT_EQ(cullman::run_reuse_counts_now().reused - reused_before, reuse ? 4 : 0);
    }
}

// Whatever the family holds before the run (a code, an incorrect obliquity
// that the slip line may not overwrite, an earlier slip line), the reused
// run leaves it as the computed run does.
TEST_F(RunReuse, ReusedRunSignalsTheFamilyAsTheComputedRun) {
    const std::function<void()> family_before[] = {
        [] {},
        [] { kob::KOB_ERR_CULLMAN_SIGNALER_ERREUR(2200101); },
        [] { kob::KOB_ERR_CULLMAN_SIGNALER_OBLIQUITE_INCORRECTE(1); },
        [] { kob::KOB_ERR_CULLMAN_SIGNALER_LIGNE_INSTABLE(0, 1, 0.5, 1, 2.5); },
    };
    cullman::set_run_reuse_check(true);
    ASSERT_EQ(set_up_and_run(unstable_wall()), 0);
    for (std::size_t k = 0; k < std::size(family_before); ++k) {
        SCOPED_TRACE("family state " + std::to_string(k));
        kob::KOB_ERR_CULLMAN_RESET_ETAT();
        family_before[k]();
        ASSERT_EQ(set_up_and_run(unstable_wall()), 0);
        EXPECT_EQ(cullman::run_reuse_counts_now().reused, static_cast<long>(k) + 1);
        EXPECT_EQ(cullman::run_reuse_counts_now().mismatches, 0);
    }
}

// One datum changed is a new run, computed as without reuse; the first state
// again is reused.
TEST_F(RunReuse, AChangedInputIsComputed) {
    struct change_case {
        const char* name;
        std::function<void(wedge_case&)> edit;
        std::function<void()> then;
    };
    const change_case cases[] = {
        {"load factor 1.35 on one segment", [](wedge_case& w) { w.loads[0].p1 = w.loads[0].p2 = 13.5; }, {}},
        {"horizontal seismic coefficient", [](wedge_case& w) { w.kh = 0.12; }, {}},
        {"vertical seismic coefficient upwards", [](wedge_case& w) { w.kv = -0.05; }, {}},
        {"water level", [](wedge_case& w) { w.water->level = -2.5; }, {}},
        {"obliquity", [](wedge_case& w) { w.delta[0] = 15.0; }, {}},
        {"unit weight under water", [](wedge_case& w) { w.water->gamma_prime = 11.0; }, {}},
        {"step count", [](wedge_case&) {},
         [] {
             int ierr = 0;
             kob::KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(1, 3, ierr);
         }},
    };
    for (const change_case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_engine();
        wedge_case changed = loaded_wall();
        c.edit(changed);

        cullman::set_run_reuse(false);
        ASSERT_EQ(set_up_and_run(changed, c.then), 0);
        const outcome alone = read_outcome(0);

        cullman::set_run_reuse(true);
        ASSERT_EQ(set_up_and_run(loaded_wall()), 0);
        const double base = foot_thrust();
        ASSERT_EQ(set_up_and_run(changed, c.then), 0);
        EXPECT_EQ(cullman::run_reuse_counts_now().reused, 0);
        EXPECT_EQ(read_outcome(0), alone);
        EXPECT_NE(foot_thrust(), base);

        ASSERT_EQ(set_up_and_run(loaded_wall()), 0);
        EXPECT_EQ(cullman::run_reuse_counts_now().reused, 1);
        EXPECT_EQ(foot_thrust(), base);
    }
}

TEST_F(RunReuse, EngineResetForgetsTheKeptRuns) {
    ASSERT_EQ(set_up_and_run(loaded_wall()), 0);
    EXPECT_EQ(cullman::run_reuse_counts_now().kept, 1);
    kob::KOB_CULL1_RESET_ETAT();
    const cullman::run_reuse_counts none = cullman::run_reuse_counts_now();
    EXPECT_EQ(none.kept, 0);
    EXPECT_EQ(none.runs, 0);
    EXPECT_EQ(none.bytes, 0u);
    ASSERT_EQ(set_up_and_run(loaded_wall()), 0);
    EXPECT_EQ(cullman::run_reuse_counts_now().reused, 0);
}

// Within the budget the least recently used run goes first.
TEST_F(RunReuse, KeptRunsStayWithinTheirBudget) {
    auto with_load = [](double p) {
        wedge_case w = loaded_wall();
        w.loads[0].p1 = w.loads[0].p2 = p;
        return w;
    };
    ASSERT_EQ(set_up_and_run(with_load(10.0)), 0);
    const std::size_t one = cullman::run_reuse_counts_now().bytes;
    ASSERT_GT(one, 0u);
    reset_engine();
    const std::size_t budget = one * 5 / 2;
    cullman::set_run_reuse(true, budget);
    for (const double p : {10.0, 11.0, 12.0}) ASSERT_EQ(set_up_and_run(with_load(p)), 0);
    EXPECT_EQ(cullman::run_reuse_counts_now().kept, 2);
    ASSERT_EQ(set_up_and_run(with_load(12.0)), 0);
    EXPECT_EQ(cullman::run_reuse_counts_now().reused, 1);
    ASSERT_EQ(set_up_and_run(with_load(10.0)), 0);  // forgotten first, computed again
    EXPECT_EQ(cullman::run_reuse_counts_now().reused, 1);
    ASSERT_EQ(set_up_and_run(with_load(12.0)), 0);
    EXPECT_EQ(cullman::run_reuse_counts_now().reused, 2);
    const cullman::run_reuse_counts c = cullman::run_reuse_counts_now();
    EXPECT_EQ(c.kept, 2);
    EXPECT_LE(c.bytes_peak, budget);
}

// A reused failed run gives its code the figures the computed run gave it.
TEST_F(RunReuse, ReusedRunKeepsTheFiguresOfItsCode) {
    wedge_case steep = loaded_wall();
    steep.backfill = {{5.0, 5.0}, {20.0, 5.0}};  // 45 degrees > phi
    reset_engine();
    ASSERT_EQ(set_up_and_run(steep), 2200123);
    const std::string computed = kob::KOB_ERR_CULLMAN_DETAIL();
    EXPECT_TRUE(computed.starts_with("beta = 45.00")) << computed;
    kob::KOB_ERR_CULLMAN_RESET_ETAT();
    ASSERT_EQ(set_up_and_run(steep), 2200123);
    EXPECT_EQ(cullman::run_reuse_counts_now().reused, 1);
    EXPECT_EQ(kob::KOB_ERR_CULLMAN_DETAIL(), computed);
}

// The engine's input grid: a power of two, 2^-40 of the binade of the scale,
// so that a grid value is exact and the same whatever rounding brought a
// coordinate within a fraction of a step of it.
TEST(InputGrid, StepIsAPowerOfTwoBelowTheScale) {
    struct step_case {
        double scale;
        double step;
    };
    const step_case cases[] = {{1.0, std::ldexp(1.0, -39)},   // 1 = 0.5 * 2^1
                               {0.75, std::ldexp(1.0, -40)},  // binade [0.5, 1)
                               {12.5, std::ldexp(1.0, -36)},
                               {0.0, 0.0},
                               {-3.0, 0.0},
                               {std::numeric_limits<double>::infinity(), 0.0},
                               {std::numeric_limits<double>::quiet_NaN(), 0.0}};
    for (const step_case& c : cases) {
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(cullman::input_grid_step(c.scale), c.step);
    }
}

// Against frexp and ldexp across the whole range, where the step's exponent
// is read from the scale's bits and where the step or the scale is subnormal.
TEST(InputGrid, StepAsFrexpAndLdexpGiveIt) {
    const auto reference = [](double scale) {
        int exponent = 0;
        std::frexp(scale, &exponent);
        return std::ldexp(1.0, exponent - cullman::INPUT_GRID_BITS);
    };
    const double min_normal = std::numeric_limits<double>::min();
    const double scales[] = {std::numeric_limits<double>::denorm_min(),
                             min_normal / 3.0,
                             min_normal,
                             std::nextafter(min_normal, 1.0),
                             std::ldexp(1.0, -1022 + cullman::INPUT_GRID_BITS - 2),
                             std::ldexp(1.0, -1022 + cullman::INPUT_GRID_BITS - 1),
                             std::ldexp(1.0, -1022 + cullman::INPUT_GRID_BITS),
                             std::ldexp(0.75, -1022 + cullman::INPUT_GRID_BITS + 1),
                             1e-300,
                             std::nextafter(1.0, 0.0),
                             1.0,
                             7.3,
                             1e300,
                             std::numeric_limits<double>::max()};
    for (const double scale : scales) {
        SCOPED_TRACE(scale);
        EXPECT_EQ(cullman::input_grid_step(scale), reference(scale));
    }
}

TEST(InputGrid, NearbyRoundingsMeetOnOneGridValue) {
    const double step = cullman::input_grid_step(12.5);
    // The same heel-relative length reached from two toe lengths.
    const double direct = 3.7;
    for (const double toe : {0.05, 0.1, 0.15, 0.35, 1.85}) {
        const double through_toe = (toe + 3.7) - toe;
        SCOPED_TRACE(toe);
        const double g = cullman::on_input_grid(through_toe, step);
        EXPECT_EQ(g, cullman::on_input_grid(direct, step));
        EXPECT_EQ(std::fmod(g, step), 0.0);
        EXPECT_LE(std::abs(g - direct), step / 2);
    }
    // A tiny remainder goes to +0; an exact zero keeps its sign.
    EXPECT_FALSE(std::signbit(cullman::on_input_grid(-1e-17, step)));
    EXPECT_TRUE(std::signbit(cullman::on_input_grid(-0.0, step)));
    EXPECT_EQ(cullman::on_input_grid(-2.0 * step, step), -2.0 * step);
    // No grid, or nothing to round.
    EXPECT_EQ(cullman::on_input_grid(0.1, 0.0), 0.1);
    EXPECT_TRUE(std::isinf(cullman::on_input_grid(std::numeric_limits<double>::infinity(), step)));
}

}  // namespace
