// Limit load factor and boundary search of a section, against an elastic
// section and the closed-form ultimate forces of a reinforced one.
#include <algorithm>
#include <cmath>

#include "efforts_support.h"
#include "sc2_diagramme.h"
#include "sc2_lois.h"

namespace kob::section_test {
namespace {

constexpr int elastique = 100;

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
        std::array<double, 9> col;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) col[j * 3 + i] = rows[i * 3 + j];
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

}  // namespace
}  // namespace kob::section_test
