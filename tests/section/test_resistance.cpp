// Limit load factor, boundary search and interaction diagram of a section,
// against an elastic section and the closed-form ultimate forces of a
// reinforced one.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "efforts_support.h"
#include "sc2_diagramme.h"
#include "sc2_lois.h"

namespace kob::section_test {
namespace {

constexpr int elastique = 100;

// MAT_PLAN given row by row, stored column by column.
std::array<double, 9> column_major(const std::array<double, 9>& rows) {
    std::array<double, 9> col;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) col[j * 3 + i] = rows[i * 3 + j];
    return col;
}

std::vector<point_yz> rect(double y1, double y2, double z1, double z2) {
    return {{y1, z1}, {y2, z1}, {y2, z2}, {y1, z2}};
}

class LimitFactor : public section_fixture {
protected:
    static constexpr int concrete = 10, steel = 11, elu = 2230;
    double k = -1.0;

    void elastic_section() {
        law(1, elastique, {0.0}, {{0.0, 30000.0}});
        create_section();
        zone(1, ZONE_CONTOUR, 1, rect(-0.5, 0.5, -0.25, 0.25));
        activate(1);
    }
    // b 1.0 x e 0.50 with 20 cm2 in each line at z = -0.20 and +0.20, the
    // steel counted in compression, ultimate laws fck 25 and fyk 500.
    void reinforced_section() {
        SC2_LOI_BETON_EC2_ELU(concrete, elu, 25.0 / 1.5, 2e-3, 3.5e-3, st);
        ASSERT_EQ(st.code, 0);
        SC2_LOI_PASSIF_EC2_ELU(steel, elu, 200000.0, 500.0 / 1.15, 500.0 / 1.15, 33554432.0, true, st);
        ASSERT_EQ(st.code, 0);
        create_section();
        zone(1, ZONE_CONTOUR, concrete, rect(-0.5, 0.5, -0.25, 0.25));
        zone(2, ZONE_PROFIL, steel, {{-0.45, -0.20}, {0.45, -0.20}});
        zone(3, ZONE_PROFIL, steel, {{-0.45, 0.20}, {0.45, 0.20}});
        for (const int z : {2, 3}) {
            mother(z, 1);
            param(z, 0.02, 0.02);
            filling(z, 0.002 / 0.018);
        }
        activate(1);
    }
    void limit(bool check, const std::vector<double>& f, const std::vector<double>& df, double k_min, double k_max,
               int etat_lim = elastique) {
        k = -1.0;
        SC2_EFFORT_RESISTANT_LIMITE(check, 1, etat_lim, f, df, k_min, k_max, k, st);
    }
};

// (N, M) of the reinforced section when its top fibre reaches 3.5e-3 with
// the neutral axis at depth x: the stress block (17/21, 99/238) of the
// parabola-rectangle and the elastic-plastic steel.
std::array<double, 2> ultimate_forces(double x) {
    const double fcd = 25.0 / 1.5, fyd = 500.0 / 1.15, as = 0.002, alpha = 17.0 / 21.0, beta = 99.0 / 238.0;
    const auto steel = [&](double e) { return std::clamp(200000.0 * e, -fyd, fyd); };
    const double fc = alpha * fcd * x, top = as * steel(3.5e-3 * (x - 0.05) / x),
                 bottom = as * steel(3.5e-3 * (x - 0.45) / x);
    return {fc + top + bottom, fc * (0.25 - beta * x) + 0.20 * (top - bottom)};
}

// Pure bending: the depth of N = 0 found by bisection.
double ultimate_moment() {
    double lo = 0.01, hi = 0.45;
    for (int i = 0; i < 100; ++i) (ultimate_forces((lo + hi) / 2)[0] > 0 ? hi : lo) = (lo + hi) / 2;
    return ultimate_forces((lo + hi) / 2)[1];
}

TEST_F(LimitFactor, ReinforcedSectionReachesItsUltimateMoment) {
    reinforced_section();
    const double m_u = ultimate_moment();
    EXPECT_NEAR(m_u, 0.367953, 5e-7);
    limit(true, {0, 0, 0}, {0, 1, 0}, 0.0, 1.0, elu);
    EXPECT_EQ(st.code, 0);
    EXPECT_NEAR(k, m_u, 1e-4);
    // A permanent part shifts the factor by what it already takes.
    limit(true, {0, 0.1, 0}, {0, 1, 0}, 0.0, 1.0, elu);
    EXPECT_EQ(st.code, 0);
    EXPECT_NEAR(k, m_u - 0.1, 1e-4);
    // Without the check, strains beyond the bounds count as carried while
    // the Newton still converges: the factor is not lower.
    limit(false, {0, 0, 0}, {0, 1, 0}, 0.0, 1.0, elu);
    EXPECT_EQ(st.code, 0);
    EXPECT_GE(k, m_u - 1e-4);
}

TEST_F(LimitFactor, UnboundedElasticSectionStopsJustBelowKMax) {
    elastic_section();
    limit(true, {0.1, 0, 0}, {0, 0.05, -0.02}, -1.0, 3.0);
    EXPECT_EQ(st, (SC2_STATUT{0, 0}));
    EXPECT_LT(k, 3.0);
    EXPECT_GE(k, 3.0 - 0.5e-5);
    // Equal ends: k_min is tried and returned.
    limit(true, {0.1, 0, 0}, {0, 0.05, 0}, 2.0, 2.0);
    EXPECT_EQ(st.code, 0);
    EXPECT_EQ(k, 2.0);
}

// Factors near 1.5e11: doubles there are 3e-5 apart, so a bracket of width
// 1e-5 is out of reach; the search must still end, on a carried factor.
// The elastic section is bounded at 1e-3 in shortening: N 15 under the check.
TEST_F(LimitFactor, LargeFactorsEndOnTheLastCarriedOne) {
    elastic_section();
    SC2_FIXER_BORNES_LOI(1, elastique, std::nullopt, 1e-3, st);
    ASSERT_EQ(st.code, 0);
    limit(true, {0, 0, 0}, {1e-10, 0, 0}, 0.0, 2e11);
    EXPECT_EQ(st.code, 0);
    EXPECT_NEAR(k, 1.5e11, 1.5e11 * 1e-9);
    std::vector<double> d{0, 0, 0};
    SC2_SOLLICITER_SECTION(true, 1, elastique, std::vector<double>{k * 1e-10, 0, 0}, d, st);
    EXPECT_EQ(st.code, 0);
}

TEST_F(LimitFactor, Failures) {
    reinforced_section();
    // k_min already beyond the ultimate moment, with the check or by a
    // runaway Newton without it.
    for (const bool check : {true, false}) {
        limit(check, {0, 0, 0}, {0, 1, 0}, 0.5, 1.0, elu);
        EXPECT_EQ(st, (SC2_STATUT{54010, 0})) << check;
        EXPECT_EQ(k, 0.0) << check;
        EXPECT_EQ(read_trace().back(), (std::pair<std::string, int>{"SC2_Effort_Resistant_Limite", 54010}));
    }
    struct size_case {
        std::vector<double> f, df;
        SC2_STATUT want;
    };
    for (const auto& c : {size_case{{0, 0}, {0, 1, 0}, {42020, 2}}, size_case{{0, 0, 0}, {0, 1, 0, 0}, {42020, 4}}}) {
        limit(true, c.f, c.df, 0.0, 1.0, elu);
        EXPECT_EQ(st, c.want);
        EXPECT_EQ(k, 0.0);
    }
    k = -1.0;
    SC2_EFFORT_RESISTANT_LIMITE(true, 7, elu, std::vector<double>{0, 0, 0}, std::vector<double>{0, 1, 0}, 0.0, 1.0,
                                k, st);
    EXPECT_EQ(st, (SC2_STATUT{47040, 7}));
    EXPECT_EQ(k, 0.0);
    // A limit state without laws fails in the preparation.
    limit(true, {0, 0, 0}, {0, 1, 0}, 0.0, 1.0, 999);
    EXPECT_EQ(st.code, 43060);
    EXPECT_EQ(k, 0.0);
}

// Boundary search in the plane (N, My) at Mz = 0 of the reinforced section.
class Boundary : public LimitFactor {
protected:
    void SetUp() override {
        LimitFactor::SetUp();
        reinforced_section();
        ASSERT_EQ(prepare(elu).code, 0);
        LOC_FIXER_CONTROLE_BORNES(true);
        plane({1, 0, 0, 0, 1, 0, 0, 0, 1}, 0.0);
        ASSERT_EQ(st.code, 0);
    }
    // Rows of MAT_PLAN given row by row.
    void plane(const std::array<double, 9>& rows, double level) {
        const auto col = column_major(rows);
        st = {-1, -1};
        LOC_INVERSER_MAT_PLAN(matrix_view<const double>(std::span<const double>(col), 3, 3), level, st);
    }
    DGI_XY search(const DGI_XY& pt, const DGI_XY& delta, const DGI_XY& tol = {1e-6, 1e-6}) {
        DGI_XY xy{-1, -1};
        st = {-1, -1};
        LOC_CHERCHER_POINT(pt, delta, tol, xy, st);
        return xy;
    }
};

TEST_F(Boundary, PlaneMapInvertsTheMatrix) {
    const std::array<double, 9> m{0.5, 2.0, -1.0, 1.5, 0.0, 3.0, -2.0, 1.0, 4.0};
    plane(m, 0.7);
    ASSERT_EQ(st, (SC2_STATUT{0, 0}));
    const DGI_XY p{0.3, -1.2};
    const auto f = LOC_EFFORTS_PLAN(p);
    const std::array<double, 3> want{p[0], p[1], 0.7};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(m[i * 3] * f[0] + m[i * 3 + 1] * f[1] + m[i * 3 + 2] * f[2], want[i], 1e-14) << i;
    // (My, Mz) at a constant N.
    plane({0, 1, 0, 0, 0, 1, 1, 0, 0}, 0.4);
    EXPECT_EQ(LOC_EFFORTS_PLAN({0.2, -0.1}), (std::array<double, 3>{0.4, 0.2, -0.1}));
    // Nearly singular is accepted; two equal rows are not.
    plane({1, 0, 0, 0, 1, 0, 0, 0, 1e-300}, 1.0);
    EXPECT_EQ(st.code, 0);
    EXPECT_DOUBLE_EQ(LOC_EFFORTS_PLAN({0, 0})[2], 1e300);
    plane({1, 2, 3, 1, 2, 3, 0, 0, 1}, 1.0);
    EXPECT_EQ(st, (SC2_STATUT{50010, 0}));
    EXPECT_EQ(read_trace().back(), (std::pair<std::string, int>{"LOC_Inverser_Mat_Plan", 50010}));
}

// Rays from the origin through the boundary points at neutral-axis depths
// 0.10 to 0.45, and pure bending from inside and from outside.
TEST_F(Boundary, RaysMeetTheClosedFormBoundary) {
    for (const double x : {0.10, 0.20, 0.30, 0.45}) {
        const auto b = ultimate_forces(x);
        const auto xy = search({0, 0}, {0.05 * b[0], 0.05 * b[1]});
        EXPECT_EQ(st.code, 0) << x;
        EXPECT_NEAR(xy[0], b[0], 1e-4 * b[0]) << x;
        EXPECT_NEAR(xy[1], b[1], 1e-4 * b[1]) << x;
    }
    EXPECT_NEAR(ultimate_forces(0.30)[0], 4.217184, 5e-7);
    EXPECT_NEAR(ultimate_forces(0.45)[1], 0.555291, 5e-7);
    const double m_u = ultimate_moment();
    for (const DGI_XY start : {DGI_XY{0, 0}, DGI_XY{0, 2.0}}) {
        const auto xy = search(start, {0, 0.05});
        EXPECT_EQ(st.code, 0) << start[1];
        EXPECT_EQ(xy[0], 0.0);
        EXPECT_NEAR(xy[1], m_u, 1e-5) << start[1];
    }
    // A zero tolerance still ends, on an inside point.
    const auto xy = search({0, 0}, {0, 0.05}, {0, 0});
    EXPECT_EQ(st.code, 0);
    EXPECT_NEAR(xy[1], m_u, 1e-5);
    EXPECT_TRUE(LOC_EST_INTERIEUR(xy));
}

TEST_F(Boundary, SearchEdges) {
    // A zero step never moves: ten tests from inside, twenty from outside.
    struct edge_case {
        DGI_XY start;
        SC2_STATUT want;
    };
    for (const auto& c : {edge_case{{0, 0}, {50030, 0}}, edge_case{{0, 2.0}, {50020, 0}}}) {
        EXPECT_EQ(search(c.start, {0, 0}), (DGI_XY{0, 0}));
        EXPECT_EQ(st, c.want);
        EXPECT_EQ(read_trace().back(), (std::pair<std::string, int>{"LOC_Chercher_Point", c.want.code}));
    }
    // The first outward step leaves and the bracket is within tolerance:
    // no halving, the start itself.
    EXPECT_EQ(search({0, 0.3}, {0, 0.1}, {1, 1}), (DGI_XY{0, 0.3}));
    EXPECT_EQ(st.code, 0);
    // Without the bounds check the plateau carries more than the strain
    // limits allow.
    LOC_FIXER_CONTROLE_BORNES(false);
    EXPECT_TRUE(LOC_EST_INTERIEUR({0, 0.3685}));
    LOC_FIXER_CONTROLE_BORNES(true);
    EXPECT_FALSE(LOC_EST_INTERIEUR({0, 0.3685}));
}

// (N, M) of the reinforced section when its top fibre reaches 3.5e-3 with
// the neutral axis at depth x, for any x > 0 (below the section too): the
// parabola-rectangle integrated by Simpson on each side of its kink, where
// the integrands are cubics and the rule exact.
std::array<double, 2> boundary_forces(double x) {
    const double fcd = 25.0 / 1.5, fyd = 500.0 / 1.15, as = 0.002, ecu = 3.5e-3, ec2 = 2e-3, h = 0.5;
    const auto strain = [&](double d) { return ecu * (x - d) / x; };
    const auto concrete = [&](double e) {
        if (e <= 0.0) return 0.0;
        return e >= ec2 ? fcd : fcd * (1.0 - (1.0 - e / ec2) * (1.0 - e / ec2));
    };
    std::array<double, 2> f{};
    const auto simpson = [&](double a, double b) {
        if (b <= a) return;
        for (const auto& [d, w] : {std::pair{a, 1.0}, std::pair{(a + b) / 2, 4.0}, std::pair{b, 1.0}}) {
            const double s = concrete(strain(d)) * w * (b - a) / 6.0;
            f[0] += s;
            f[1] += s * (0.25 - d);
        }
    };
    const double kink = std::min(x * (1.0 - ec2 / ecu), h), end = std::min(x, h);
    simpson(0.0, kink);
    simpson(kink, end);
    const auto steel = [&](double d) { return as * std::clamp(200000.0 * strain(d), -fyd, fyd); };
    f[0] += steel(0.05) + steel(0.45);
    f[1] += 0.20 * (steel(0.05) - steel(0.45));
    return f;
}

// Distance of (N, M) to the closed-form boundary or its mirror (N, -M), in
// coordinates divided by the boundary's extents: a polyline through x from
// 1e-6 (both steels yielding in tension) to 1e6 (uniform shortening).
double scaled_distance_to_boundary(const std::array<double, 2>& p) {
    static const std::vector<std::array<double, 2>> curve = [] {
        std::vector<std::array<double, 2>> c;
        for (int i = 0; i <= 20000; ++i) c.push_back(boundary_forces(std::pow(10.0, -6.0 + 12.0 * i / 20000)));
        return c;
    }();
    double n_lo = curve.front()[0], n_hi = n_lo, m_hi = 0.0;
    for (const auto& c : curve) {
        n_lo = std::min(n_lo, c[0]);
        n_hi = std::max(n_hi, c[0]);
        m_hi = std::max(m_hi, c[1]);
    }
    const double sn = n_hi - n_lo, sm = 2.0 * m_hi;
    double best = 1e300;
    for (const double sign : {1.0, -1.0}) {
        const double px = p[0] / sn, py = sign * p[1] / sm;
        for (std::size_t k = 0; k + 1 < curve.size(); ++k) {
            const double ax = curve[k][0] / sn, ay = curve[k][1] / sm;
            const double dx = curve[k + 1][0] / sn - ax, dy = curve[k + 1][1] / sm - ay;
            const double len2 = dx * dx + dy * dy;
            const double t = len2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0) : 0.0;
            best = std::min(best, std::hypot(px - ax - t * dx, py - ay - t * dy));
        }
    }
    return best;
}

// Diagram of the reinforced section under its ultimate laws.
class InteractionDiagram : public LimitFactor {
protected:
    std::vector<double> xy;
    void SetUp() override {
        LimitFactor::SetUp();
        reinforced_section();
    }
    // MAT_PLAN of `mat_cols` columns given column by column; XY_POINTS of
    // xy_rows x n, filled with -1 beforehand.
    void run(std::span<const double> mat, int mat_cols, double level, int xy_rows, int n, int section = 1,
             int etat_lim = elu) {
        xy.assign(static_cast<std::size_t>(xy_rows * n), -1.0);
        st = {-1, -1};
        SC2_DIAGRAMME_INTERACTION(true, section, etat_lim, matrix_view<const double>(mat, 3, mat_cols), level,
                                  matrix_view<double>(std::span<double>(xy), xy_rows, n), st);
    }
    // The plane (N, My) at Mz = 0 unless told.
    void diagram(int n, const std::array<double, 9>& rows = {1, 0, 0, 0, 1, 0, 0, 0, 1}, double level = 0.0,
                 int section = 1, int etat_lim = elu) {
        const auto col = column_major(rows);
        run(col, 3, level, 2, n, section, etat_lim);
    }
    std::array<double, 2> point(int k) const {
        return {xy[2 * static_cast<std::size_t>(k)], xy[2 * static_cast<std::size_t>(k) + 1]};
    }
};

// Every point within the searches' tolerance (a thousandth of each extent,
// so at most sqrt(2)/1000 scaled) of the closed-form boundary, turning once
// counter-clockwise; except in the tension corner, where the bottom steel
// yields before the concrete is compressed: there the equilibrium from the
// zero plane stops converging inside the strain limits, and the diagram,
// which counts a failed equilibrium as outside, stops there too.
TEST_F(InteractionDiagram, PointsLieOnTheClosedFormBoundary) {
    const auto x30 = boundary_forces(0.30), u30 = ultimate_forces(0.30);
    EXPECT_NEAR(x30[0], u30[0], 1e-12);
    EXPECT_NEAR(x30[1], u30[1], 1e-12);
    EXPECT_NEAR(boundary_forces(1e9)[0], 10.072464, 5e-7);

    const int n = 24;
    diagram(n);
    ASSERT_EQ(st, (SC2_STATUT{0, 0}));
    std::array<double, 2> centre{};
    int off_curve = 0;
    for (int k = 0; k < n; ++k) {
        const auto p = point(k);
        centre[0] += p[0] / n;
        centre[1] += p[1] / n;
        if (scaled_distance_to_boundary(p) < 1.42e-3) continue;
        ++off_curve;
        // Inside the strain-limit boundary: the depth whose N is the point's
        // gives a larger moment.
        double lo = 1e-6, hi = 0.45;
        for (int i = 0; i < 100; ++i) (boundary_forces((lo + hi) / 2)[0] > p[0] ? hi : lo) = (lo + hi) / 2;
        EXPECT_LT(p[0], -1.0) << k;
        EXPECT_LT(std::abs(p[1]), boundary_forces(lo)[1] - 0.01) << k;
        EXPECT_FALSE(LOC_EST_INTERIEUR({p[0], 1.02 * p[1]})) << k;
    }
    EXPECT_LE(off_curve, 2);
    double turn = 0.0;
    for (int k = 0; k < n; ++k) {
        const auto a = point(k), b = point((k + 1) % n);
        const double step = std::remainder(std::atan2(b[1] - centre[1], b[0] - centre[0]) -
                                               std::atan2(a[1] - centre[1], a[0] - centre[0]),
                                           2.0 * std::numbers::pi);
        EXPECT_GT(step, 0.0) << k;
        turn += step;
    }
    EXPECT_NEAR(turn, 2.0 * std::numbers::pi, 1e-12);
    // Both ends of the N range are reached.
    EXPECT_NEAR(point(0)[0], 10.072464, 0.012);
    EXPECT_NEAR(point(n / 2)[0], -2.0 * 0.002 * 500.0 / 1.15, 0.012);
}

// Four points are those along the axes through the interior point, +X, +Y,
// -X, -Y; a longer diagram only inserts points between them.
TEST_F(InteractionDiagram, FourAxisPointsStayInOrder) {
    diagram(4);
    ASSERT_EQ(st, (SC2_STATUT{0, 0}));
    const std::vector<double> four = xy;
    EXPECT_EQ(four[1], four[5]);
    EXPECT_EQ(four[2], four[6]);
    EXPECT_GT(four[0], four[4]);
    EXPECT_GT(four[3], four[7]);
    diagram(11);
    ASSERT_EQ(st, (SC2_STATUT{0, 0}));
    std::size_t next = 0;
    for (std::size_t k = 0; k < xy.size() && next < four.size(); k += 2)
        if (xy[k] == four[next] && xy[k + 1] == four[next + 1]) next += 2;
    EXPECT_EQ(next, four.size());
    EXPECT_EQ(xy[0], four[0]);
}

TEST_F(InteractionDiagram, Failures) {
    // A steel line along z at y = 0 has no Mz under any plane.
    create_section(2);
    zone(1, ZONE_PROFIL, steel, {{0.0, -0.20}, {0.0, 0.20}}, 2);
    param(1, 0.002, 0.002, 2);
    activate(1, 2);

    const auto identity = column_major({1, 0, 0, 0, 1, 0, 0, 0, 1});
    const auto equal_rows = column_major({1, 2, 3, 1, 2, 3, 0, 0, 1});
    const auto my_mz_at_n = column_major({0, 1, 0, 0, 0, 1, 1, 0, 0});
    const auto n_mz_at_my = column_major({1, 0, 0, 0, 0, 1, 0, 1, 0});
    struct failure_case {
        const char* name;
        std::span<const double> mat;
        int mat_cols;
        double level;
        int xy_rows, n, section, etat_lim;
        SC2_STATUT want;
        trace_entries trace_end;
    };
    const std::vector<failure_case> cases{
        {"plane of two columns", std::span<const double>(identity).first(6), 2, 0.0, 2, 6, 1, elu, {42000, 0},
         {{"DGI_Interaction", 42000}, {"SC2_Diagramme_Interaction", 42000}}},
        {"three rows of points", identity, 3, 0.0, 3, 6, 1, elu, {42000, 0},
         {{"DGI_Interaction", 42000}, {"SC2_Diagramme_Interaction", 42000}}},
        {"three points", identity, 3, 0.0, 2, 3, 1, elu, {50000, 0},
         {{"DGI_Interaction", 50000}, {"SC2_Diagramme_Interaction", 50000}}},
        {"singular plane", equal_rows, 3, 0.0, 2, 6, 1, elu, {50010, 0},
         {{"LOC_Inverser_Mat_Plan", 50010}, {"DGI_Interaction", 50010}, {"SC2_Diagramme_Interaction", 50010}}},
        {"no law", identity, 3, 0.0, 2, 6, 1, 999, {43060, concrete},
         {{"DGI_Interaction", 43060}, {"SC2_Diagramme_Interaction", 43060}}},
        {"axial force beyond capacity", my_mz_at_n, 3, 20.0, 2, 6, 1, elu, {50020, 0},
         {{"LOC_Chercher_Pt_Interieur", 50020}, {"DGI_Interaction", 50020}, {"SC2_Diagramme_Interaction", 50020}}},
        {"zero frame in Y", n_mz_at_my, 3, 0.0, 2, 6, 2, elu, {50030, 0},
         {{"LOC_Chercher_Point", 50030},
          {"LOC_Ameliorer_Pt_Et_Cadre", 50030},
          {"DGI_Interaction", 50030},
          {"SC2_Diagramme_Interaction", 50030}}},
    };
    for (const auto& c : cases) {
        run(c.mat, c.mat_cols, c.level, c.xy_rows, c.n, c.section, c.etat_lim);
        EXPECT_EQ(st, c.want) << c.name;
        EXPECT_TRUE(std::all_of(xy.begin(), xy.end(), [](double v) { return v == 0.0; })) << c.name;
        const auto trace = read_trace();
        ASSERT_GE(trace.size(), c.trace_end.size()) << c.name;
        EXPECT_EQ(trace_entries(trace.end() - static_cast<std::ptrdiff_t>(c.trace_end.size()), trace.end()),
                  c.trace_end)
            << c.name;
    }
    // A missing section leaves the points as given.
    run(identity, 3, 0.0, 2, 6, 7);
    EXPECT_EQ(st, (SC2_STATUT{47040, 7}));
    EXPECT_TRUE(std::all_of(xy.begin(), xy.end(), [](double v) { return v == -1.0; }));
    EXPECT_EQ(read_trace().back(), (std::pair<std::string, int>{"SC2_Diagramme_Interaction", 47040}));
}

// No section keeps the improvement of the interior point and frame going
// (each chord it measures exceeds the tolerance), so a search that always
// answers its own start point stands in for a plane that only grazes what
// the section carries: the improvement stops after 100 passes of 8 searches.
int grazing_calls = 0;
void grazing_search(const DGI_XY& pt, const DGI_XY&, const DGI_XY&, DGI_XY& xy, SC2_STATUT& statut) {
    ++grazing_calls;
    xy = pt;
    statut = {0, 0};
}

TEST_F(InteractionDiagram, ImprovementStopsAfterAHundredPasses) {
    grazing_calls = 0;
    set_ray_search_for_tests(grazing_search);
    diagram(6);
    EXPECT_EQ(st, (SC2_STATUT{50030, 0}));
    EXPECT_EQ(grazing_calls, 800);
    EXPECT_EQ(read_trace(), (trace_entries{{"LOC_Ameliorer_Pt_Et_Cadre", 50030},
                                           {"DGI_Interaction", 50030},
                                           {"SC2_Diagramme_Interaction", 50030}}));
    EXPECT_TRUE(std::all_of(xy.begin(), xy.end(), [](double v) { return v == 0.0; }));
}

}  // namespace
}  // namespace kob::section_test
