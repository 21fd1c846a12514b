// A straight backfill cut into collinear parts under the same loads (the
// vertices a loading out of the combination leaves behind) against the same
// backfill in one piece: the thrust search must find the same thrusts and
// slip lines, each line's end named on the part that holds it; the backfill's
// own stability check must still start slip lines at every vertex.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "culmann_fixture.h"
#include "kob_cullman3.h"
#include "kob_cullman_cache.h"
#include "kob_cullman_interne.h"
#include "wedge_reference.h"

namespace {

using namespace culmann_test;


struct CollinearCase {
    const char* name;
    double facing_x, facing_y;  // one facing segment from the origin
    double delta;
    double beta;    // slope of the backfill (degrees)
    double length;  // of the backfill in one piece
    double phi, c, gamma;
    double q;  // uniform load on the whole backfill, 0 for none
    // Cuts along the backfill, as distances from the origin; a negative
    // entry -f stands for the foot's critical slip line end times f.
    std::vector<double> cuts;
};

struct point_result {
    double thrust = 0.0;
    double pressure = 0.0;
    int segment = 0;
    double abscissa = 0.0;
    double x = 0.0;
    double y = 0.0;
};

class Collinear : public Culmann, public ::testing::WithParamInterface<CollinearCase> {
protected:
    // Runs the engine on the backfill cut at CUTS (sorted distances from the
    // origin, within the length) and reads every facing point.
    static std::vector<point_result> run(const CollinearCase& cc, const std::vector<double>& cuts) {
        reset_engine();
        std::vector<double> ends = cuts;
        ends.push_back(cc.length);
        for (double d : ends) {
            int ierr = -1;
            kob::KOB_REMBLAI_MATH_CREER_CARTESIEN_SEGMENT(d * std::cos(rad(cc.beta)), d * std::sin(rad(cc.beta)), ierr);
            EXPECT_EQ(ierr, 0);
        }
        EXPECT_EQ(add_facing({{cc.facing_x, cc.facing_y}}), 0);
        EXPECT_EQ(set_nature(cc.phi, cc.c, cc.gamma, cc.gamma), 0);
        int ierr = 0;
        kob::KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(1, cc.delta, ierr);
        EXPECT_EQ(ierr, 0);
        if (cc.q > 0.0) {
            for (int k = 1; k <= static_cast<int>(ends.size()); ++k) {
                kob::KOB_CHARG_MATH_CREER_SURFACIQUE_UNIFORME(k, cc.q, 0.0, ierr);
                EXPECT_EQ(ierr, 0);
            }
        }
        kob::KOB_CULL1_MATH_INITIAL();
        kob::KOB_CULL1_MATH_CALCUL_POUSSEE_ENSEMBLE_POINT_PAREMENT(ierr);
        EXPECT_EQ(ierr, 0);
        EXPECT_EQ(kob::KOB_ERR_CULLMAN_CODE_ERREUR(), 0);
        int n = 0;
        kob::KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(1, n, ierr);
        std::vector<point_result> out(static_cast<std::size_t>(n) + 1);
        for (int j = 1; j <= n; ++j) {
            point_result& r = out[static_cast<std::size_t>(j)];
            kob::KOB_CULL1_MATH_LECTURE_PRESSION_LOCALE_POINT_PAREMENT(1, j, r.pressure, ierr);
            kob::KOB_CULLM_MATH_LECTURE_POLAIRE_POUSSEE_POINT_PAREMENT(1, j, r.thrust, r.segment, r.abscissa, ierr);
            kob::KOB_CULL1_MATH_LECTURE_CARTESIEN_POUSSEE_POINT_PAREMENT(1, j, r.thrust, r.x, r.y, ierr);
            EXPECT_EQ(ierr, 0);
        }
        return out;
    }
};

TEST_P(Collinear, PartsGiveTheThrustsAndSlipLinesOfTheWholeSegment) {
    const CollinearCase& cc = GetParam();
    const std::vector<point_result> whole = run(cc, {});
    ASSERT_GT(whole.size(), 2u);
    // The foot's slip line ends at this distance along the backfill.
    const double d_foot = std::hypot(whole.back().x, whole.back().y);
    ASSERT_GT(d_foot, 0.0);
    std::vector<double> cuts;
    for (double c : cc.cuts) cuts.push_back(c < 0.0 ? -c * d_foot : c);
    std::sort(cuts.begin(), cuts.end());
    const std::vector<point_result> parts = run(cc, cuts);
    ASSERT_EQ(parts.size(), whole.size());

    double thrust_scale = 0.0, pressure_scale = 0.0;
    for (const point_result& r : whole) {
        thrust_scale = std::max(thrust_scale, r.thrust);
        pressure_scale = std::max(pressure_scale, r.pressure);
    }
    const double length_scale = std::hypot(cc.facing_x, cc.facing_y);
    for (std::size_t j = 1; j < whole.size(); ++j) {
        const point_result& w = whole[j];
        const point_result& p = parts[j];
        EXPECT_NEAR(p.thrust, w.thrust, 1e-12 * thrust_scale) << "point " << j;
        // A difference quotient over 1e-4 m: the thrusts' rounding times 1e4.
        EXPECT_NEAR(p.pressure, w.pressure, 1e-7 * pressure_scale) << "point " << j;
        EXPECT_NEAR(p.x, w.x, 1e-9 * length_scale) << "point " << j;
        EXPECT_NEAR(p.y, w.y, 1e-9 * length_scale) << "point " << j;
        // The end is named on the part that holds it.
        if (p.thrust > 0.0) {
            ASSERT_GE(p.segment, 1) << "point " << j;
            ASSERT_LE(p.segment, static_cast<int>(cuts.size()) + 1) << "point " << j;
            const double start = p.segment == 1 ? 0.0 : cuts[static_cast<std::size_t>(p.segment - 2)];
            const double end = p.segment <= static_cast<int>(cuts.size()) ? cuts[static_cast<std::size_t>(p.segment - 1)]
                                                                           : cc.length;
            EXPECT_GE(p.abscissa, -1e-9 * length_scale) << "point " << j;
            // The last part runs on into the infinite segment.
            if (p.segment <= static_cast<int>(cuts.size())) {
                EXPECT_LE(p.abscissa, end - start + 1e-9 * length_scale) << "point " << j;
            }
            EXPECT_NEAR(std::hypot(p.x, p.y), start + p.abscissa, 1e-9 * length_scale) << "point " << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Backfills, Collinear,
    ::testing::Values(
        // Cut at the foot's critical end and on either side of it: the lines
        // of the points above end before, at and after the vertices.
        CollinearCase{"FlatUnderUniformLoad", 0.0, -6.0, 20.0, 0.0, 20.0, 30.0, 0.0, 18.0, 10.0,
                      {-1.0, -0.97, -1.04, -0.5, 0.3}},
        CollinearCase{"SlopingCohesiveLeaningFacing", 0.6, -5.0, 15.0, 8.0, 15.0, 28.0, 5.0, 19.0, 12.5,
                      {-0.719, -1.0, -1.2}},
        // No load: the cuts alone, one of them within 1e-6 m of the end.
        CollinearCase{"UnloadedRisingBackfill", -0.4, -4.0, 0.0, 12.0, 10.0, 34.0, 0.0, 20.0, 0.0,
                      {-1.0, -0.999999, -0.3, 7.5}}),
    [](const auto& info) { return std::string(info.param.name); });

// A point whose slip lines turn unstable over cut parts gets the verdict of
// the backfill in one piece; its scan stops at the part where the line turned
// unstable, which the record names, keeping the largest thrust of the parts
// walked so far. Stable points get the thrusts of the backfill in one piece.
TEST_F(Culmann, UnstableLineOverCutPartsIsNamedOnItsPart) {
    // The back of a gravity wall leaning 37.4 degrees under a rising then flat
    // backfill, both stretches cut; the foot's unstable line ends on the
    // rising one, past its first cut.
    const point facing_end{2.29, -3.0};
    const std::vector<point> whole = {{2.0, 0.8}, {12.0, 0.8}};
    const std::vector<point> cut = {{0.018, 0.0072}, {0.6, 0.24}, {2.0, 0.8}, {3.1, 0.8},
                                    {4.4, 0.8},      {6.0, 0.8},  {9.0, 0.8}, {12.0, 0.8}};
    constexpr int steps = 12;
    struct verdict {
        int code = 0;
        double thrust = 0.0;
        int segment = 0;
        double abscissa = 0.0;
    };
    auto run = [&](const std::vector<point>& backfill) {
        reset_engine();
        for (const auto& [x, y] : backfill) {
            int ierr = -1;
            kob::KOB_REMBLAI_MATH_CREER_CARTESIEN_SEGMENT(x, y, ierr);
            EXPECT_EQ(ierr, 0);
        }
        EXPECT_EQ(add_facing({facing_end}), 0);
        EXPECT_EQ(set_nature(29.3, 0.0, 19.0, 19.0), 0);
        int ierr = 0;
        kob::KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(1, 28.17, ierr);
        kob::KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(1, steps, ierr);
        EXPECT_EQ(ierr, 0);
        kob::KOB_CULL1_MATH_INITIAL();
        std::vector<verdict> out;
        for (int j = 1; j <= steps; ++j) {
            kob::KOB_ERR_CULLMAN_RESET_ETAT();
            kob::KOB_CULL1_MATH_CALCUL_POUSSEE_POINT_SEGMENT_PAREMENT(1, j, ierr);
            EXPECT_EQ(ierr, 0);
            verdict v;
            v.code = kob::KOB_ERR_CULLMAN_CODE_ERREUR();
            kob::KOB_CULL1_MATH_LECTURE_POUSSEE(1, j, v.thrust, ierr);
            int etat = -1, segp = 0;
            double s = 0.0;
            kob::KOB_ERR_CULLMAN_LECTURE_LIGNE_INSTABLE(etat, segp, s, v.segment, v.abscissa);
            out.push_back(v);
        }
        return out;
    };
    // The largest thrust at facing point S over the slip lines ending on
    // parts 1..LAST of the cut backfill, swept every 1e-4 m then 1e-7 m.
    auto swept = [&](double s, int last) {
        wedge_case w{.name = "cut", .facing = {facing_end}, .delta = {28.17}, .backfill = cut, .phi = 29.3,
                     .c = 0.0, .gamma = 19.0, .gamma_d = 19.0, .s = s};
        double best = 0.0;
        for (w.j = 1; w.j <= last; ++w.j) {
            const wedge g(w);
            const double len = g.length(w.j);
            auto at = [&](double t) {
                const point pn = g.solve(t, 1.0);
                return pn.second >= 0.0 ? pn.first : 0.0;
            };
            double t_best = 0.0;
            for (int m = 0; m <= static_cast<int>(len * 1e4); ++m) {
                const double t = std::min(m * 1e-4, len);
                if (at(t) > at(t_best)) t_best = t;
            }
            if (at(len) > at(t_best)) t_best = len;
            for (int m = -1000; m <= 1000; ++m) best = std::max(best, at(std::clamp(t_best + m * 1e-7, 0.0, len)));
        }
        return best;
    };
    const std::vector<verdict> one = run(whole);
    const std::vector<verdict> parts = run(cut);
    const double scale = one.back().thrust;
    int unstable = 0;
    for (std::size_t j = 0; j < one.size(); ++j) {
        EXPECT_EQ(parts[j].code, one[j].code) << "point " << j + 1;
        if (parts[j].code != 2200403) {
            EXPECT_NEAR(parts[j].thrust, one[j].thrust, 1e-12 * scale) << "point " << j + 1;
            continue;
        }
        ++unstable;
        const int k = parts[j].segment;
        ASSERT_GE(k, 1);
        ASSERT_LT(k, static_cast<int>(cut.size()));
        const point start = k == 1 ? point{0.0, 0.0} : cut[static_cast<std::size_t>(k - 2)];
        const double length = norm(cut[static_cast<std::size_t>(k - 1)] - start);
        EXPECT_GE(parts[j].abscissa, 0.0) << "point " << j + 1;
        EXPECT_LE(parts[j].abscissa, length * (1.0 + 1e-12)) << "point " << j + 1;
        // The line named may lie before the part where the scan starts; the
        // thrust kept is then that of the first parts walked, never more
        // than the backfill's whole.
        const double s = norm(facing_end) * static_cast<double>(j + 1) / steps;
        const double whole_thrust = swept(s, static_cast<int>(cut.size()));
        EXPECT_LE(parts[j].thrust, whole_thrust * (1.0 + 1e-6)) << "point " << j + 1;
        EXPECT_GE(parts[j].thrust, std::min(swept(s, k), whole_thrust) * (1.0 - 1e-6)) << "point " << j + 1;
    }
    EXPECT_GT(unstable, 0);
}

// The vertex at 71.9 % of the first segment starts slip lines of the
// backfill's own check: the one from it to the steep segment loaded at 140.30
// is unstable, though none is from the segment's ends alone.
TEST_F(Culmann, AVertexOnAStraightSegmentStillStartsTheBackfillsSlipLines) {
    const double x1 = 5.6459, y1 = -1.0811;
    auto outcome = [&](bool vertex) {
        reset_engine();
        if (vertex) {
            EXPECT_EQ(add_backfill({{0.719 * x1, 0.719 * y1}, {x1, y1}, {6.6121, -1.6898}, {12.0, -1.6898}}), 0);
        } else {
            EXPECT_EQ(add_backfill({{x1, y1}, {6.6121, -1.6898}, {12.0, -1.6898}}), 0);
        }
        EXPECT_EQ(add_facing({{0.0, -3.0}}), 0);
        EXPECT_EQ(set_nature(19.8, 0.0, 20.0, 20.0), 0);
        int ierr = 0;
        kob::KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(1, 13.0, ierr);
        kob::KOB_CHARG_MATH_CREER_SURFACIQUE_UNIFORME(vertex ? 3 : 2, 140.30, 0.0, ierr);
        EXPECT_EQ(ierr, 0);
        kob::KOB_CULL1_MATH_INITIAL();
        kob::KOB_CULL1_MATH_CALCUL_POUSSEE_ENSEMBLE_POINT_PAREMENT(ierr);
        return ierr;
    };
    EXPECT_EQ(outcome(false), 0);
    EXPECT_EQ(outcome(true), 2200407);
    int etat = -1, n1 = 0, n2 = 0;
    double t1 = -1.0, t2 = -1.0;
    kob::KOB_ERR_CULLMAN_LECTURE_LIGNE_INSTABLE(etat, n1, t1, n2, t2);
    EXPECT_EQ(etat, 0);
    EXPECT_EQ(n1, 2);
    EXPECT_EQ(t1, 0.0);
}

// A 1 km backfill rising at 15 degrees, its vertices on the engine's grid
// (2^-30 m at 1 km), cut 1 m from the facing and 3 mm before its end: the
// grid turned the last piece by up to 3.6e-5 degree, and the surface without
// end with it. The pieces are put back on the chord, so that the surface and
// every thrust are those of the backfill in one piece; a last piece turned by
// more than the grid can (1e-3 degree) keeps its slope.
TEST_F(Culmann, PiecesAtALongSlopesEndGoOnAsTheSlope) {
    const double t = std::tan(rad(15.0));
    const double step = kob::cullman::input_grid_step(1000.0);
    const auto grid = [step](double v) { return kob::cullman::on_input_grid(v, step); };
    struct outcome {
        double beta_last = 0.0;
        std::vector<double> thrusts;
    };
    auto run = [&](const std::vector<point>& backfill) {
        reset_engine();
        for (const auto& [x, y] : backfill) {
            int ierr = -1;
            kob::KOB_REMBLAI_MATH_CREER_CARTESIEN_SEGMENT(grid(x), grid(y), ierr);
            EXPECT_EQ(ierr, 0);
        }
        EXPECT_EQ(add_facing({{0.0, -4.5}}), 0);
        EXPECT_EQ(set_nature(30.0, 0.0, 20.0, 20.0), 0);
        int ierr = 0;
        kob::KOB_PARMNT_MATH_CREER_OBLIQUITE_POUSSEE(1, 20.0, ierr);
        kob::KOB_PARMNT_MATH_CREER_NOMBRE_PAS_SEGMENT(1, 12, ierr);
        EXPECT_EQ(ierr, 0);
        kob::KOB_CULL1_MATH_INITIAL();
        kob::KOB_CULL1_MATH_CALCUL_POUSSEE_ENSEMBLE_POINT_PAREMENT(ierr);
        EXPECT_EQ(ierr, 0);
        EXPECT_EQ(kob::KOB_ERR_CULLMAN_CODE_ERREUR(), 0);
        outcome o;
        double l = 0.0;
        kob::KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(static_cast<int>(backfill.size()), l, o.beta_last, ierr);
        for (int j = 1; j <= 12; ++j) {
            double p = 0.0;
            kob::KOB_CULL1_MATH_LECTURE_POUSSEE(1, j, p, ierr);
            o.thrusts.push_back(p);
        }
        EXPECT_EQ(ierr, 0);
        return o;
    };
    const outcome whole = run({{1000.0, 1000.0 * t}});
    const outcome cut = run({{1.0, t}, {999.997, 999.997 * t}, {1000.0, 1000.0 * t}});
    EXPECT_EQ(cut.beta_last, whole.beta_last);
    ASSERT_EQ(cut.thrusts.size(), whole.thrusts.size());
    for (std::size_t j = 0; j < whole.thrusts.size(); ++j)
        EXPECT_NEAR(cut.thrusts[j], whole.thrusts[j], 1e-12 * whole.thrusts.back()) << "point " << j + 1;
    const double turned = 999.997 * t + 0.003 * std::tan(rad(15.001));
    const outcome kinked = run({{1.0, t}, {999.997, 999.997 * t}, {1000.0, turned}});
    EXPECT_NEAR(kinked.beta_last, 15.001, 1e-5);
}

// What the family held is put back whole: its code and figures, the
// slip-line record and the trace of a reused run.
TEST_F(Culmann, FamilyMarkPutsBackCodeRecordAndTrace) {
    using namespace kob::cullman_detail;
    family_trace trace;
    trace_family(&trace);
    kob::KOB_ERR_CULLMAN_SIGNALER_LIGNE_INSTABLE(1, 1, 0.5, 2, 1.25);
    const family_mark mark = mark_family();
    kob::KOB_ERR_CULLMAN_SIGNALER_ERREUR(2200403, "figures");
    kob::KOB_ERR_CULLMAN_SIGNALER_LIGNE_INSTABLE(1, 1, 0.75, 3, 0.5);
    kob::KOB_ERR_CULLMAN_SIGNALER_OBLIQUITE_INCORRECTE(1);
    restore_family(mark);
    trace_family(nullptr);
    EXPECT_EQ(kob::KOB_ERR_CULLMAN_CODE_ERREUR(), 0);
    EXPECT_EQ(kob::KOB_ERR_CULLMAN_DETAIL(), "");
    int etat = -1, n1 = 0, n2 = 0;
    double t1 = 0.0, t2 = 0.0;
    kob::KOB_ERR_CULLMAN_LECTURE_LIGNE_INSTABLE(etat, n1, t1, n2, t2);
    EXPECT_EQ(etat, 1);
    EXPECT_EQ(n2, 2);
    EXPECT_EQ(t2, 1.25);
    EXPECT_EQ(trace.first_code, 0);
    ASSERT_EQ(trace.signals.size(), 1u);
    EXPECT_FALSE(trace.signals[0].obliquite);
    EXPECT_EQ(trace.signals[0].line.abscisse_2, 1.25);
}

}  // namespace
