// Limit load factor of a section: bisection against an elastic section
// without bounds and a reinforced section at its ultimate moment.
#include <algorithm>
#include <cmath>

#include "efforts_support.h"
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

// Pure bending moment of the reinforced section when its top fibre reaches
// 3.5e-3: the stress block (17/21, 99/238) of the parabola-rectangle, the
// steel elastic-plastic, the neutral-axis depth found by bisection on N = 0.
double ultimate_moment() {
    const double fcd = 25.0 / 1.5, fyd = 500.0 / 1.15, as = 0.002, alpha = 17.0 / 21.0, beta = 99.0 / 238.0;
    const auto steel = [&](double e) { return std::clamp(200000.0 * e, -fyd, fyd); };
    const auto forces = [&](double x) {
        const double fc = alpha * fcd * x, top = as * steel(3.5e-3 * (x - 0.05) / x),
                     bottom = as * steel(3.5e-3 * (x - 0.45) / x);
        return std::array<double, 2>{fc + top + bottom, fc * (0.25 - beta * x) + 0.20 * (top - bottom)};
    };
    double lo = 0.01, hi = 0.45;
    for (int i = 0; i < 100; ++i) (forces((lo + hi) / 2)[0] > 0 ? hi : lo) = (lo + hi) / 2;
    return forces((lo + hi) / 2)[1];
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

}  // namespace
}  // namespace kob::section_test
