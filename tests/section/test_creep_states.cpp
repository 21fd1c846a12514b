// Creep states: forces of creeping zones over a history of planes, the
// section sums, the permanent and final states and their public entries.
// Linear laws make every Newton solve exact, so the steps can be checked
// against a hand solution of the same equations.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "efforts_support.h"
#include "sc2_efforts_generalises.h"
#include "sc2_gbd_loi.h"
#include "sc2_sections.h"

namespace kob::section_test {
namespace {

namespace eg = sc2_efforts_generalises;
using vec3 = std::array<double, 3>;
using vec6 = std::array<double, 6>;
using history = std::vector<vec3>;

constexpr int etat = 3;
constexpr double Ec = 30000.0;  // MPa
constexpr double Es = 200000.0;

std::vector<point_yz> rect(double y1, double y2, double z1, double z2) {
    return {{y1, z1}, {y2, z1}, {y2, z2}, {y1, z2}};
}

class creep_states : public section_fixture {
protected:
    void SetUp() override {
        section_fixture::SetUp();
        create_section();
        law(1, etat, {-1.0}, {{0.0, Ec}});
        law(2, etat, {-1.0}, {{0.0, Es}});
    }
    // c per unit stress: the dimensionless coefficient is c Ec.
    void creeping(int num, double c) {
        SC2_FIXER_FLUANTE(1, num, true, st);
        ASSERT_EQ(st.code, 0);
        SC2_FIXER_C_FLUAGE(1, num, c, st);
        ASSERT_EQ(st.code, 0);
    }
    // Concrete b x h centred on the axes, creeping with phi (0: not flagged).
    void concrete(int num, double b, double h, double phi) {
        zone(num, ZONE_CONTOUR, 1, rect(-b / 2, b / 2, -h / 2, h / 2));
        activate(num);
        if (phi > 0.0) creeping(num, phi / Ec);
    }
    // Four bars at (+-a, +-a), each of the given area.
    void bars(int num, double each, double a = 0.2) {
        zone(num, ZONE_SEMIS, 2, {{-a, -a}, {a, -a}, {a, a}, {-a, a}});
        param(num, each, each);
        activate(num);
    }
    void column(double phi, double steel) {
        concrete(1, 0.5, 0.5, phi);
        bars(2, steel / 4);
    }
    SC2_STATUT prepare_g() {
        SC2_STATUT s{-1, -1};
        eg::EFF_G_SECTION_CALCUL(stored(), etat, s);
        return s;
    }
    struct permanent_result {
        std::array<vec3, 10> tab{};
        int count = -1;
        vec3 d{};
        SC2_STATUT status{-1, -1};
    };
    permanent_result permanent(const vec3& f, bool verifier = false, const vec3& d0 = {}) {
        permanent_result r;
        r.d = d0;
        SC2_SOLLICITER_PERMANENT_SECTION(verifier, 1, etat, f, r.d, r.tab, r.count, r.status);
        return r;
    }
    // Forces of the prepared section under a history, the last plane current.
    vec3 forces(const history& h, vec6* k = nullptr, SC2_STATUT* status = nullptr) {
        vec3 f{};
        SC2_STATUT s{-1, -1};
        eg::EFF_G_EFFORTS_SECTION(h.back(), static_cast<int>(h.size()), h, f, k, s);
        if (status) *status = s;
        return f;
    }
};

// Hand solution of a column under uniform strain with linear laws: the
// creep strain of step 2 is phi times the concrete's mechanical strain of
// step 1, and each later one moves half-way from the last towards phi times
// the mechanical strain of the step before. kc, ks: axial stiffnesses.
struct column_steps {
    double kc, ks, phi;
    std::vector<double> eps, meca;
    double creep_next() const {
        double c = 0.0;
        for (std::size_t i = 0; i < meca.size(); ++i) c = i == 0 ? phi * meca[0] : 0.5 * c + 0.5 * phi * meca[i];
        return c;
    }
    double step(double n) {
        const double c = creep_next();
        eps.push_back((n + kc * c) / (kc + ks));
        meca.push_back(eps.back() - c);
        return eps.back();
    }
};

double rel(double a, double b) { return std::abs(a - b) / std::abs(b); }

TEST_F(creep_states, OneCreepingRectangleReachesTheEffectiveModulus) {
    concrete(1, 1.0, 0.5, 2.0);
    const permanent_result r = permanent({1.0, 0.0, 0.0});
    EXPECT_EQ(r.status, (SC2_STATUT{0, 0}));
    ASSERT_EQ(r.count, 3);
    const double instant = 1.0 / (0.5 * Ec);
    EXPECT_NEAR(r.tab[0][0], instant, 1e-15);
    // (1 + phi) times the instantaneous strain, at steps 2 and 3 alike.
    EXPECT_NEAR(r.tab[1][0], 3.0 * instant, 1e-15);
    EXPECT_NEAR(r.d[0], 2.0e-4, 1e-15);
    EXPECT_NEAR(r.d[1], 0.0, 1e-15);
    EXPECT_NEAR(r.d[2], 0.0, 1e-15);
    // The records stay prepared for the final state.
    EXPECT_EQ(eg::EFF_G_NBRE_ZONES(), 1);
}

struct column_case {
    std::string name;
    double phi, steel;
    int count;
    std::vector<double> published;  // steps to 6 digits, when given
    double effective;               // strain at the effective modulus
    double gap;                     // relative excess of the last step over it
    SC2_STATUT status;
};

class creep_column : public creep_states, public ::testing::WithParamInterface<column_case> {};

TEST_P(creep_column, StepsFollowTheHandSolution) {
    const column_case& c = GetParam();
    column(c.phi, c.steel);
    const permanent_result r = permanent({2.0, 0.0, 0.0});
    EXPECT_EQ(r.status, c.status);
    ASSERT_EQ(r.count, c.count);
    column_steps hand{0.25 * Ec, c.steel * Es, c.phi, {}, {}};
    for (int i = 0; i < c.count; ++i) {
        const double e = hand.step(2.0);
        EXPECT_LT(rel(r.tab[static_cast<std::size_t>(i)][0], e), 1e-10) << "step " << i + 1;
        EXPECT_NEAR(r.tab[static_cast<std::size_t>(i)][1], 0.0, 1e-14);
        EXPECT_NEAR(r.tab[static_cast<std::size_t>(i)][2], 0.0, 1e-14);
        if (!c.published.empty()) {
            EXPECT_LT(rel(r.tab[static_cast<std::size_t>(i)][0], c.published[static_cast<std::size_t>(i)]), 1e-5)
                << "step " << i + 1;
        }
    }
    // The last column is the plane returned.
    EXPECT_EQ(r.d, r.tab[static_cast<std::size_t>(c.count - 1)]);
    if (c.status.code == 0) {
        EXPECT_LT(rel(hand.eps.back(), hand.eps[hand.eps.size() - 2]), static_cast<double>(0.001f));
        EXPECT_GT(rel(hand.eps[hand.eps.size() - 2], hand.eps[hand.eps.size() - 3]), static_cast<double>(0.001f));
        EXPECT_NEAR(r.d[0] / c.effective - 1.0, c.gap, 1e-5);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , creep_column,
    ::testing::Values(
        column_case{"Phi2",
                    2.0,
                    0.004,
                    8,
                    {2.40964e-4, 6.76441e-4, 6.34467e-4, 6.17526e-4, 6.10688e-4, 6.07928e-4, 6.06814e-4, 6.06365e-4},
                    2.0 / (7500.0 / 3.0 + 800.0),
                    5.0e-4,
                    {0, 0}},
        column_case{"Phi1", 1.0, 0.004, 7, {}, 2.0 / (7500.0 / 2.0 + 800.0), 8.2e-4, {0, 0}},
        // The relaxation diverges once phi times the steel's share passes 3.
        column_case{"Phi6HeavySteelDiverges", 6.0, 0.05, 10, {}, 0.0, 0.0, {49030, 0}}),
    [](const auto& info) { return info.param.name; });

TEST_F(creep_states, ColumnWithPhi1EndsNearItsEffectiveModulus) {
    column(1.0, 0.004);
    const permanent_result r = permanent({2.0, 0.0, 0.0});
    ASSERT_EQ(r.count, 7);
    EXPECT_NEAR(r.d[0], 4.39921e-4, 1e-9);
    EXPECT_NEAR(2.0 / (7500.0 / 2.0 + 800.0), 4.39560e-4, 1e-9);
}

TEST_F(creep_states, FinalStateAfterThePermanentHistory) {
    column(2.0, 0.004);
    permanent_result p = permanent({2.0, 0.0, 0.0});
    ASSERT_EQ(p.status.code, 0);
    const std::array<vec3, 10> kept = p.tab;

    // Without history: the instantaneous equilibrium of the section mechanics.
    vec3 d0{};
    SC2_STATUT s{-1, -1};
    SC2_SOLLICITER_FINAL_SECTION(false, 1, etat, p.tab, 0, {3.0, 0.0, 0.0}, d0, s);
    EXPECT_EQ(s, (SC2_STATUT{0, 0}));
    std::vector<double> d_meca{0.0, 0.0, 0.0};
    SC2_SOLLICITER_SECTION(false, 1, etat, std::vector<double>{3.0, 0.0, 0.0}, d_meca, s);
    ASSERT_EQ(s.code, 0);
    EXPECT_LT(rel(d0[0], d_meca[0]), 1e-12);
    EXPECT_LT(rel(d0[0], 3.0 / 8300.0), 1e-12);

    // After the 8 permanent planes, under 3 MN.
    column_steps hand{0.25 * Ec, 0.004 * Es, 2.0, {}, {}};
    for (int i = 0; i < p.count; ++i) hand.step(2.0);
    const double expected = hand.step(3.0);
    vec3 d = p.d;
    SC2_SOLLICITER_FINAL_SECTION(true, 1, etat, p.tab, p.count, {3.0, 0.0, 0.0}, d, s);
    EXPECT_EQ(s, (SC2_STATUT{0, 0}));
    EXPECT_LT(rel(d[0], expected), 1e-10);
    EXPECT_EQ(p.tab, kept);
    EXPECT_EQ(eg::EFF_G_NBRE_ZONES(), 0);

    // A history count the table cannot hold.
    SC2_SOLLICITER_FINAL_SECTION(false, 1, etat, p.tab, 11, {3.0, 0.0, 0.0}, d, s);
    EXPECT_EQ(s, (SC2_STATUT{42000, 11}));
    EXPECT_EQ(read_trace(), (trace_entries{{"SC2_Solliciter_Final_Section", 42000}}));
}

TEST_F(creep_states, MissingSectionIsTraced) {
    permanent_result r;
    SC2_SOLLICITER_PERMANENT_SECTION(false, 9, etat, {1.0, 0.0, 0.0}, r.d, r.tab, r.count, r.status);
    EXPECT_EQ(r.status, (SC2_STATUT{47040, 9}));
    EXPECT_EQ(r.count, -1);
    EXPECT_EQ(read_trace(),
              (trace_entries{{"GBD_SECT_LST_Chercher", 47040}, {"SC2_Solliciter_Permanent_Sectio", 47040}}));
}

// The stopping rules of the permanent loop.
TEST_F(creep_states, PermanentLoopEdges) {
    concrete(1, 1.0, 0.5, 2.0);
    // No force from the zero plane: the plane does not move, count 1.
    permanent_result r = permanent({0.0, 0.0, 0.0});
    EXPECT_EQ(r.status, (SC2_STATUT{0, 0}));
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.d, (vec3{0.0, 0.0, 0.0}));

    // Without creep the second step starts on the first one's solution.
    SC2_FIXER_FLUANTE(1, 1, false, st);
    r = permanent({1.0, 0.0, 0.0});
    EXPECT_EQ(r.status, (SC2_STATUT{0, 0}));
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(r.tab[1], r.tab[0]);
}

TEST_F(creep_states, StrainBoundsOnlyFailWhenChecked) {
    // The steel takes 2.4e-4 at once, then 6.8e-4 as the concrete creeps:
    // beyond its bound from step 2. The bound tests mechanical strains, and
    // the concrete's fall.
    SC2_FIXER_BORNES_LOI(2, etat, std::nullopt, 5e-4, st);
    ASSERT_EQ(st.code, 0);
    column(2.0, 0.004);
    permanent_result r = permanent({2.0, 0.0, 0.0});
    EXPECT_EQ(r.status, (SC2_STATUT{0, 0}));
    EXPECT_EQ(r.count, 8);
    r = permanent({2.0, 0.0, 0.0}, true);
    // Step 2 fails from every restart.
    EXPECT_EQ(r.status, (SC2_STATUT{49010, 2}));
    EXPECT_EQ(r.count, 2);
    EXPECT_NEAR(r.d[0], 6.76441e-4, 1e-9);
    EXPECT_EQ(read_trace(), (trace_entries{{"SC2_Solliciter_Permanent_Sectio", 49010}}));

    vec3 d{};
    SC2_STATUT s;
    SC2_SOLLICITER_FINAL_SECTION(true, 1, etat, r.tab, 1, {2.0, 0.0, 0.0}, d, s);
    EXPECT_EQ(s, (SC2_STATUT{49010, 2}));
    d = {};
    SC2_SOLLICITER_FINAL_SECTION(false, 1, etat, r.tab, 1, {2.0, 0.0, 0.0}, d, s);
    EXPECT_EQ(s, (SC2_STATUT{0, 0}));
    EXPECT_NEAR(d[0], 6.76441e-4, 1e-9);
}

// A law without stress below 1e-3 gives a zero tangent matrix at a uniform
// strain below it; the restart bends the plane by 10 D1, which on a 2 cm
// square moves the strains by at most 20 %.
TEST_F(creep_states, SingularStartsAndRestarts) {
    law(3, etat, {-1.0, 1e-3}, {{0.0, 0.0}, {-Ec * 1e-3, Ec}});
    zone(1, ZONE_CONTOUR, 3, rect(-0.01, 0.01, -0.01, 0.01));
    activate(1);
    const double n = Ec * 4e-4 * 1e-3;  // strain 2e-3
    // From 1e-6, 1.25^6 times it stays flat: two singular matrices each time.
    permanent_result r = permanent({n, 0.0, 0.0}, false, {1e-6, 0.0, 0.0});
    EXPECT_EQ(r.status, (SC2_STATUT{49020, 0}));
    EXPECT_EQ(r.count, 1);
    const double last = 1e-6 * std::pow(1.25, 6);
    EXPECT_EQ(r.d, (vec3{last, 10 * last, 10 * last}));
    // From 5.2e-4: the starts 1, 1.25 and 1.5625 times it fail, 1.953 times
    // it lies on the loaded branch.
    r = permanent({n, 0.0, 0.0}, false, {5.2e-4, 0.0, 0.0});
    EXPECT_EQ(r.status, (SC2_STATUT{0, 0}));
    EXPECT_EQ(r.count, 2);
    EXPECT_NEAR(r.tab[0][0], 2e-3, 1e-15);
    EXPECT_EQ(r.tab[1], r.tab[0]);
}

// Pointwise reference of a creeping zone under a history with a
// piecewise-affine law (its own approximation): the midpoint rule on a grid.
struct affine_law {
    std::vector<double> eps;
    std::vector<std::array<double, 2>> pieces;
    int piece(double e) const {
        int i = 0;
        for (std::size_t j = 1; j < eps.size(); ++j)
            if (e >= eps[j]) i = static_cast<int>(j);
        return i;
    }
    double sigma(double e) const {
        const auto& p = pieces[static_cast<std::size_t>(piece(e))];
        return p[0] + p[1] * e;
    }
};

// Stress at the point at the last step of the history.
double creep_stress(double y, double z, const affine_law& law, double c, const history& h) {
    double creep = 0.0, meca = 0.0;
    for (std::size_t s = 0; s < h.size(); ++s) {
        const double total = h[s][0] + h[s][1] * z - h[s][2] * y;
        if (s == 1) creep = c * law.sigma(meca);
        if (s >= 2) creep = 0.5 * creep + 0.5 * c * law.sigma(meca);
        meca = total - creep;
    }
    return law.sigma(meca);
}

void add_point(vec3& f, double y, double z, double sigma_weight) {
    f[0] += sigma_weight;
    f[1] += sigma_weight * z;
    f[2] -= sigma_weight * y;
}

vec3 grid_creep(double y1, double y2, double z1, double z2, int n, const affine_law& law, double c, const history& h) {
    vec3 f{};
    const double hy = (y2 - y1) / n, hz = (z2 - z1) / n;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double y = y1 + (i + 0.5) * hy, z = z1 + (j + 0.5) * hz;
            add_point(f, y, z, creep_stress(y, z, law, c, h) * hy * hz);
        }
    return f;
}

TEST_F(creep_states, CreepingZoneAcrossExpressionsMatchesTheGrid) {
    const affine_law bilinear{{-1.0, 1e-4}, {{{0.0, 10000.0}}, {{-2.0, 30000.0}}}};
    law(3, etat, bilinear.eps, {{0.0, 10000.0}, {-2.0, 30000.0}});
    zone(1, ZONE_CONTOUR, 3, rect(-0.5, 0.5, -0.25, 0.25));
    activate(1);
    const double c = 1.0 / 30000.0;
    creeping(1, c);
    ASSERT_EQ(prepare_g(), (SC2_STATUT{0, 0}));
    const history full{{1e-4, 4e-4, 1e-4}, {1.5e-4, 3e-4, -1e-4}, {2e-4, 5e-4, 2e-4}, {2.5e-4, 2e-4, 1.5e-4}};
    for (std::size_t s = 2; s <= full.size(); ++s) {
        const history h(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(s));
        vec6 k{};
        SC2_STATUT status;
        const vec3 f = forces(h, &k, &status);
        EXPECT_EQ(status, (SC2_STATUT{0, 0}));
        const vec3 ref = grid_creep(-0.5, 0.5, -0.25, 0.25, 400, bilinear, c, h);
        const double scale = std::abs(ref[0]);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(f[i], ref[i], 1e-5 * scale) << "S " << s << " force " << i;
        // The tangent terms are the derivatives with respect to the last plane.
        const int row[6] = {0, 0, 1, 0, 1, 2}, col[6] = {0, 1, 1, 2, 2, 2};
        for (int t = 0; t < 6; ++t) {
            history hp = h, hm = h;
            const double step = 1e-9;
            hp.back()[static_cast<std::size_t>(col[t])] += step;
            hm.back()[static_cast<std::size_t>(col[t])] -= step;
            const double fd = (forces(hp)[static_cast<std::size_t>(row[t])] - forces(hm)[static_cast<std::size_t>(row[t])]) /
                              (2 * step);
            EXPECT_NEAR(k[static_cast<std::size_t>(t)], fd, 1e-6 * std::abs(k[0])) << "S " << s << " term " << t;
        }
    }
}

// Points and a polyline creeping across the pieces: each point, or each
// midpoint of a fine subdivision of the polyline, against its own history.
TEST_F(creep_states, CreepingPointsAndPolyline) {
    const affine_law bilinear{{-1.0, 1e-4}, {{{0.0, 10000.0}}, {{-2.0, 30000.0}}}};
    law(3, etat, bilinear.eps, {{0.0, 10000.0}, {-2.0, 30000.0}});
    const std::vector<point_yz> points{{-0.4, -0.2}, {0.1, 0.25}, {0.3, -0.1}, {0.45, 0.2}, {-0.2, 0.1}};
    zone(1, ZONE_SEMIS, 3, points);
    zone(2, ZONE_PROFIL, 3, points);
    param(1, 0.002, 0.002);
    param(2, 0.01, 0.01);
    const double c = 1.0 / 30000.0;
    for (int z : {1, 2}) creeping(z, c);
    const history h{{1e-4, 4e-4, 1e-4}, {1.5e-4, 3e-4, -1e-4}, {2e-4, 5e-4, 2e-4}};
    vec3 cloud{}, line{};
    for (const auto& p : points) add_point(cloud, p.y, p.z, 0.002 * creep_stress(p.y, p.z, bilinear, c, h));
    const int n = 20000;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const point_yz& a = points[i];
        const point_yz& b = points[i + 1];
        const double len = std::hypot(b.y - a.y, b.z - a.z);
        for (int j = 0; j < n; ++j) {
            const double t = (j + 0.5) / n;
            const double y = a.y + t * (b.y - a.y), z = a.z + t * (b.z - a.z);
            add_point(line, y, z, 0.01 * len / n * creep_stress(y, z, bilinear, c, h));
        }
    }
    for (int z : {1, 2}) {
        SC2_ACTIVER_ZONE(1, 3 - z, false, false, st);
        activate(z);
        ASSERT_EQ(prepare_g(), (SC2_STATUT{0, 0}));
        SC2_STATUT status;
        const vec3 f = forces(h, nullptr, &status);
        EXPECT_EQ(status, (SC2_STATUT{0, 0}));
        const vec3& ref = z == 1 ? cloud : line;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(f[i], ref[i], (z == 1 ? 1e-12 : 1e-7) * std::abs(ref[0])) << z << " " << i;
    }
}

// Three identical pieces: the zone is cut, but the creep plane is one plane,
// so the forces are those of the whole zone at the last plane less it.
TEST_F(creep_states, OneExpressionEverywhereHoweverCut) {
    law(3, etat, {-1.0, 0.0, 2e-4}, {{0.0, Ec}, {0.0, Ec}, {0.0, Ec}});
    const std::vector<point_yz> pentagon{{0, 0}, {0.6, -0.1}, {0.8, 0.4}, {0.3, 0.7}, {-0.2, 0.3}};
    zone(1, ZONE_CONTOUR, 3, pentagon);
    activate(1);
    const double phi = 1.5;
    creeping(1, phi / Ec);
    ASSERT_EQ(prepare_g(), (SC2_STATUT{0, 0}));
    const history h{{1e-4, 2e-4, 1e-4}, {2e-4, -1e-4, 3e-4}, {1.5e-4, 1e-4, -2e-4}};
    // Hand creep plane: phi m1, then half-way towards phi m2.
    vec3 m1 = h[0], c2, m2, c3;
    for (int i = 0; i < 3; ++i) {
        c2[i] = phi * m1[i];
        m2[i] = h[1][i] - c2[i];
        c3[i] = 0.5 * c2[i] + 0.5 * phi * m2[i];
    }
    const vec3 e{h[2][0] - c3[0], h[2][1] - c3[1], h[2][2] - c3[2]};
    const std::array<double, 6> m = polygon_moments(pentagon);  // A, Sy, Sz, Iyy, Iyz, Izz
    const vec3 expected{Ec * (e[0] * m[0] + e[1] * m[2] - e[2] * m[1]), Ec * (e[0] * m[2] + e[1] * m[5] - e[2] * m[4]),
                        -Ec * (e[0] * m[1] + e[1] * m[4] - e[2] * m[3])};
    vec6 k{};
    const vec3 f = forces(h, &k);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(f[i], expected[i], 1e-10 * std::abs(expected[0])) << i;
    const vec6 k_expected{Ec * m[0], Ec * m[2], Ec * m[5], -Ec * m[1], -Ec * m[4], Ec * m[3]};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(k[i], k_expected[i], 1e-10 * Ec * m[0]) << i;
}

// A first part beyond the bound at the last step, later parts within it:
// the finding stays although later subtrees allocate their own tables.
TEST_F(creep_states, EarlierFindingSurvivesLaterParts) {
    const affine_law law_ = {{-1.0, 1e-4}, {{{0.0, 0.0}}, {{-3.0, 30000.0}}}};
    law(3, etat, law_.eps, {{0.0, 0.0}, {-3.0, 30000.0}});
    SC2_FIXER_BORNES_LOI(3, etat, std::nullopt, 1.8e-4, st);
    ASSERT_EQ(st.code, 0);
    zone(1, ZONE_CONTOUR, 3, rect(-0.5, 0.5, 0.0, 1.0));
    activate(1);
    creeping(1, 0.5 / 30000.0);
    ASSERT_EQ(prepare_g(), (SC2_STATUT{0, 0}));
    // Strain 0 to 2e-4 across the height at every step: the lower half
    // carries no stress and keeps 2e-4 at the top; the upper half creeps
    // down to 1.625e-4.
    const history h(3, vec3{0.0, 2e-4, 0.0});
    SC2_STATUT status;
    const vec3 f = forces(h, nullptr, &status);
    EXPECT_EQ(status, (SC2_STATUT{49010, 1}));
    const vec3 ref = grid_creep(-0.5, 0.5, 0.0, 1.0, 400, law_, 0.5 / 30000.0, h);
    EXPECT_NEAR(f[0], ref[0], 1e-5 * ref[0]);
    EXPECT_NEAR(f[1], ref[1], 1e-5 * ref[0]);
}

TEST_F(creep_states, ZoneForcesByRecord) {
    // Rectangle 2 x 1 holding a variable polygon (filling 0.5) that holds a
    // hole; a steel layer without hole weight; all under one uniform strain.
    zone(1, ZONE_CONTOUR, 1, rect(-1, 1, -0.5, 0.5));
    zone(2, ZONE_CONTOUR_VARIABLE, 1, rect(-0.5, 0.5, -0.25, 0.25));
    zone(3, ZONE_CONTOUR, 1, rect(-0.1, 0.1, -0.1, 0.1));
    zone(4, ZONE_SEMIS, 2, {{0.8, 0.4}});
    mother(2, 1);
    mother(3, 2);
    mother(4, 1);
    param(4, 0.01, 0.0);
    filling(2, 0.5);
    for (int z : {1, 2, 3, 4}) activate(z);
    creeping(1, 2.0 / Ec);
    ASSERT_EQ(prepare_g(), (SC2_STATUT{0, 0}));
    const double e = 1e-4;
    const history one{{e, 0.0, 0.0}};
    // One plane: creeping or not, the section mechanics' sums.
    ASSERT_EQ(prepare(etat), (SC2_STATUT{0, 0}));
    vec3 f_meca;
    vec6 k_meca;
    EFF_EFFORTS_SECTION(one[0], f_meca, &k_meca);
    vec6 k{};
    const vec3 f = forces(one, &k);
    EXPECT_EQ(f, f_meca);
    EXPECT_EQ(k, k_meca);
    // Mother 2 - 0.04 - 0.5 (0.5 - 0.04); the variable zone counts 0.5 (0.5 -
    // 0.04) and its hole 0.04; steel 0.01.
    const double concrete_area = 2.0 - 0.04 - 0.5 * 0.46 + 0.5 * 0.46 + 0.04;
    EXPECT_NEAR(f[0], e * (Ec * concrete_area + Es * 0.01), 1e-12);
    // The mother alone loses the hole whole and half of the rest of the
    // variable polygon.
    vec3 fm;
    SC2_STATUT sm{-1, -1};
    eg::LOC_G_EFFORTS_ZONE(eg::EFF_G_LOC_ZONES()[0], one[0], 1, one, fm, nullptr, sm);
    EXPECT_EQ(sm, (SC2_STATUT{-1, -1}));
    EXPECT_NEAR(fm[0], e * Ec * (2.0 - 0.04 - 0.5 * 0.46), 1e-12);

    // The hole weight 0 of the steel: nothing, the status as it was.
    const eg::LOC_G_ZONE& steel = eg::EFF_G_LOC_ZONES()[3];
    eg::LOC_G_PREPARE_GLOBAL_MERE(eg::EFF_G_LOC_ZONES()[0], {1.0, 0.0, 0.0}, 1, one);
    vec3 fs{1, 1, 1};
    vec6 ks{1, 1, 1, 1, 1, 1};
    SC2_STATUT s{7, 7};
    eg::LOC_G_EFFORTS(steel, fs, &ks, false, s);
    EXPECT_EQ(fs, (vec3{}));
    EXPECT_EQ(ks, (vec6{}));
    EXPECT_EQ(s, (SC2_STATUT{7, 7}));

    // The steel per unit filling, its filling kept.
    filling(4, 0.3);
    ASSERT_EQ(prepare_g(), (SC2_STATUT{0, 0}));
    vec3 fa;
    eg::EFF_G_MAT_ACIER(fa, 4, {e, 0.0, 0.0});
    EXPECT_NEAR(fa[0], Es * 0.01 * e, 1e-15);
    EXPECT_EQ(eg::EFF_G_LOC_ZONES()[3].C_REMPLISSAGE, 0.3);
    // A creeping zone is taken at d too, not at the zero plane.
    eg::EFF_G_MAT_ACIER(fa, 1, {e, 0.0, 0.0});
    EXPECT_NEAR(fa[0], e * Ec * (2.0 - 0.04 - 0.5 * 0.46), 1e-12);
    vec6 km;
    eg::EFF_G_MAT_ZONE(km, 4);
    EXPECT_NEAR(km[0], 0.3 * Es * 0.01, 1e-12);
    eg::EFF_G_MAT_ZONE(km, 5);
    EXPECT_EQ(km, (vec6{}));
}

TEST_F(creep_states, ImposedPlaneIgnoresTheSectionAndItsHistory) {
    concrete(1, 1.0, 0.5, 2.0);
    SC2_FIXER_DEFORM_ZONE(1, 1, false, DEFORM_IMPOSEE, std::vector<double>{1e-4, 0.0, 0.0}, st);
    ASSERT_EQ(st.code, 0);
    ASSERT_EQ(prepare_g(), (SC2_STATUT{0, 0}));
    // Every step at 1e-4: creep 2e-4, then half-way to 2 (1e-4 - 2e-4).
    const double c3 = 0.5 * 2e-4 + 0.5 * 2.0 * (1e-4 - 2e-4);
    const double n = Ec * 0.5 * (1e-4 - c3);
    EXPECT_NEAR(forces({{1e-3, 0, 0}, {0, 1e-3, 0}, {5e-4, 0, 1e-3}})[0], n, 1e-12);
    EXPECT_NEAR(forces({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}})[0], n, 1e-12);
}

TEST_F(creep_states, ReleaseFreesTheCreepRecords) {
    column(2.0, 0.004);
    const permanent_result r = permanent({2.0, 0.0, 0.0});
    ASSERT_EQ(r.status.code, 0);
    ASSERT_EQ(eg::EFF_G_NBRE_ZONES(), 2);
    SC2_G_QUITTER();
    EXPECT_EQ(eg::EFF_G_NBRE_ZONES(), 0);
    EXPECT_EQ(GBD_SECT_LST_NBRE(), 0);
    EXPECT_EQ(GBD_LOI_LST_NBRE(), 0);
}

}  // namespace
}  // namespace kob::section_test
