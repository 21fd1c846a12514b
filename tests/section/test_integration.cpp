// Closed-form integration of polygons, profiles and point clouds under a
// strain plane, checked against independent references.
#include <algorithm>
#include <numbers>
#include <random>

#include "efforts_support.h"

namespace kob::section_test {
namespace {

constexpr int etat = 100;
constexpr int beton = 1;

class Integration : public section_fixture {
protected:
    // One polygon zone of material `beton`, active, prepared.
    void one_polygon(const std::vector<point_yz>& pts) {
        create_section();
        zone(1, ZONE_CONTOUR, beton, pts);
        activate(1);
        ASSERT_EQ(prepare(etat).code, 0);
    }
    std::array<double, 3> forces(const std::array<double, 3>& d, std::array<double, 6>* k = nullptr) {
        std::array<double, 3> f;
        EFF_EFFORTS_SECTION(d, f, k);
        return f;
    }
};

double scale_of(const std::array<double, 3>& f) { return std::max({std::abs(f[0]), std::abs(f[1]), std::abs(f[2])}); }

void expect_forces(const std::array<double, 3>& got, const std::array<double, 3>& want, double rel, const char* what) {
    const double s = std::max(scale_of(want), 1e-300);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], rel * s) << what << " component " << i;
}

TEST_F(Integration, IdentityRectangleGivesItsGeometricTerms) {
    law(beton, etat, {0.0}, {{0.0, 1.0}});
    one_polygon({{0, 0}, {2, 0}, {2, 3}, {0, 3}});
    struct plane_case {
        std::array<double, 3> d, f;
    };
    const plane_case cases[] = {{{0.001, 0, 0}, {0.006, 0.009, -0.006}},
                                {{0, 0.001, 0}, {0.009, 0.018, -0.009}},
                                {{0, 0, 0.001}, {-0.006, -0.009, 0.008}}};
    for (const auto& c : cases) {
        std::array<double, 6> k;
        expect_forces(forces(c.d, &k), c.f, 1e-13, "rectangle");
        const std::array<double, 6> want{6, 9, 18, -6, -9, 8};
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(k[i], want[i], 1e-12) << i;
    }
}

// Random star-shaped polygons in both senses, identity and affine laws,
// planes with D3 = 0 and |D3| >= 1e-9: every term equals the shoelace moments.
TEST_F(Integration, LinearLawsOnRandomPolygonsMatchShoelaceMoments) {
    std::mt19937 gen(12345);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const double a0 = 3.0, a1 = 200.0;
    law(beton, etat, {-5.0}, {{a0, a1}});
    create_section();
    double worst = 0.0;
    for (int polygon = 0; polygon < 12; ++polygon) {
        const int n = 3 + polygon % 7;
        std::vector<double> angles(n);
        for (auto& a : angles) a = 2.0 * std::numbers::pi * u(gen);
        std::sort(angles.begin(), angles.end());
        const double cy = 4.0 * u(gen) - 2.0, cz = 4.0 * u(gen) - 2.0;
        std::vector<point_yz> pts;
        for (const double a : angles) {
            const double r = 0.2 + u(gen);
            pts.push_back({cy + r * std::cos(a), cz + r * std::sin(a)});
        }
        if (polygon % 2) std::reverse(pts.begin(), pts.end());
        SC2_SUPPRIMER_ZONE(1, 1, st);
        zone(1, ZONE_CONTOUR, beton, pts);
        activate(1);
        ASSERT_EQ(prepare(etat).code, 0);
        const auto m = polygon_moments(pts);
        const std::array<std::array<double, 3>, 4> planes{{{1e-3, 0, 0}, {2e-4, 3e-3, 0}, {-1e-4, 2e-3, 1e-9},
                                                           {5e-4, -1e-3, 4e-3}}};
        for (const auto& d : planes) {
            std::array<double, 6> k;
            const auto f = forces(d, &k);
            const std::array<double, 3> want{a0 * m[0] + a1 * (d[0] * m[0] + d[1] * m[2] - d[2] * m[1]),
                                             a0 * m[2] + a1 * (d[0] * m[2] + d[1] * m[5] - d[2] * m[4]),
                                             -(a0 * m[1] + a1 * (d[0] * m[1] + d[1] * m[4] - d[2] * m[3]))};
            const std::array<double, 6> kwant{a1 * m[0], a1 * m[2], a1 * m[5], -a1 * m[1], -a1 * m[4], a1 * m[3]};
            const double fs = a0 * std::abs(m[0]) * 10.0, ks = a1 * std::abs(m[0]) * 10.0;
            for (int i = 0; i < 3; ++i) worst = std::max(worst, std::abs(f[i] - want[i]) / fs);
            for (int i = 0; i < 6; ++i) worst = std::max(worst, std::abs(k[i] - kwant[i]) / ks);
        }
    }
    EXPECT_LT(worst, 1e-12);
}

// Below 1e-9 the axes are not turned: the edge formulas then count the -D3 y
// term twice in N (the error is -D3 times the first moment int y dA).
TEST_F(Integration, AxesTurnFromOneNanoRadian) {
    law(beton, etat, {0.0}, {{0.0, 1.0}});
    one_polygon({{1, 0}, {3, 0}, {3, 2}, {1, 2}});  // A = 4, int y = 8
    for (const double d3 : {1e-9, -1e-9}) {
        EXPECT_NEAR(forces({1e-3, 0, d3})[0], 4e-3 - d3 * 8.0, 1e-18) << d3;
    }
    const double d3 = 5e-10;
    EXPECT_NEAR(forces({1e-3, 0, d3})[0], 4e-3 - 2.0 * d3 * 8.0, 1e-18);
}

struct block_case {
    const char* name;
    std::array<double, 3> d;
};

// Parabola-rectangle on a rectangle and on a T-section: the walk along the
// edges against a 1500 x 1500 midpoint grid of each part.
TEST_F(Integration, ParabolaRectangleAgreesWithAFineGrid) {
    const double fc = 16.6667, ec2 = 2e-3;
    law(beton, etat, {-1.0, 0.0, ec2}, {{0, 0, 0}, {0, 2 * fc / ec2, -fc / (ec2 * ec2)}, {fc, 0, 0}});
    create_section();
    // T: flange 1.2 x 0.2 on a web 0.3 x 0.6 (z up), anticlockwise.
    zone(1, ZONE_CONTOUR, beton,
         {{-0.15, -0.6}, {0.15, -0.6}, {0.15, 0.0}, {0.6, 0.0}, {0.6, 0.2}, {-0.6, 0.2}, {-0.6, 0.0}, {-0.15, 0.0}});
    activate(1);
    ASSERT_EQ(prepare(etat).code, 0);
    const std::function<double(double)> sigma = [&](double e) { return parabola_rectangle(fc, ec2, e); };
    const block_case cases[] = {{"uniform plateau", {3e-3, 0, 0}},
                                {"neutral axis in the web", {1e-3, 6e-3, 0}},
                                {"two breakpoints on one edge", {-1e-3, 1.5e-2, 0}},
                                {"oblique", {5e-4, 5e-3, 3e-3}},
                                {"oblique tension side", {-2e-4, -4e-3, 2e-3}}};
    for (const auto& c : cases) {
        auto want = grid_forces(-0.15, 0.15, -0.6, 0.0, 1500, sigma, c.d);
        const auto flange = grid_forces(-0.6, 0.6, 0.0, 0.2, 1500, sigma, c.d);
        for (int i = 0; i < 3; ++i) want[i] += flange[i];
        expect_forces(forces(c.d), want, 2e-6, c.name);
    }
}

// The Eurocode 2 rectangular block: with the top fibre at eps_cu2 = 3.5e-3
// and the neutral axis at depth x, N = 17/21 fcd b x acting 99/238 x below
// the top; a uniform strain beyond eps_c2 gives fcd b h.
TEST_F(Integration, StressBlockOfEurocodeParabolaRectangle) {
    const double fcd = 25.0 / 1.5, ec2 = 2e-3, ecu2 = 3.5e-3, b = 1.0, h = 0.5;
    law(beton, etat, {-1.0, 0.0, ec2}, {{0, 0, 0}, {0, 2 * fcd / ec2, -fcd / (ec2 * ec2)}, {fcd, 0, 0}});
    one_polygon({{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}});
    for (const double x : {0.05, 0.2, 0.45}) {
        const double d2 = ecu2 / x;
        const double n = 17.0 / 21.0 * fcd * b * x;
        expect_forces(forces({ecu2 - d2 * h / 2, d2, 0}), {n, n * (h / 2 - 99.0 / 238.0 * x), 0.0}, 1e-13,
                      "block");
    }
    expect_forces(forces({2.5e-3, 0, 0}), {fcd * b * h, 0, 0}, 1e-14, "uniform");
}

// A section and its plane turned together by 0.7 rad give the same N and
// the turned moments.
TEST_F(Integration, TurningSectionAndPlaneTogetherTurnsTheMoments) {
    const double fc = 20.0, ec2 = 2e-3;
    law(beton, etat, {-1.0, 0.0, ec2}, {{0, 0, 0}, {0, 2 * fc / ec2, -fc / (ec2 * ec2)}, {fc, 0, 0}});
    const std::vector<point_yz> pts{{0.1, -0.3}, {0.7, -0.2}, {0.5, 0.4}, {-0.2, 0.3}, {-0.3, 0.0}};
    const double t = 0.7, c = std::cos(t), s = std::sin(t);
    std::vector<point_yz> turned;
    for (const auto& p : pts) turned.push_back({p.y * c - p.z * s, p.y * s + p.z * c});
    create_section();
    create_section(2);
    zone(1, ZONE_CONTOUR, beton, pts);
    activate(1);
    zone(1, ZONE_CONTOUR, beton, turned, 2);
    activate(1, 2);
    const std::array<double, 3> d{2e-4, 4e-3, 2.5e-3};
    ASSERT_EQ(prepare(etat).code, 0);
    const auto f = forces(d);
    ASSERT_EQ(prepare(etat, 2).code, 0);
    const auto g = forces({d[0], d[1] * c - d[2] * s, d[2] * c + d[1] * s});
    expect_forces(g, {f[0], f[1] * c - f[2] * s, f[2] * c + f[1] * s}, 1e-13, "turned");
    EXPECT_GT(scale_of(f), 0.1);
}

TEST_F(Integration, PointCloudAndProfileBasicCases) {
    law(2, etat, {0.0}, {{0.0, 200.0}});
    law(3, etat, {0.0}, {{0.0, 1.0}});
    create_section();
    zone(1, ZONE_SEMIS, 2, {{1, 2}});
    param(1, 0.5, 0.5);
    zone(2, ZONE_PROFIL, 3, {{0, 0}, {4, 0}});
    param(2, 0.5, 0.5);
    zone(3, ZONE_PROFIL, 3, {{4, 0}, {0, 0}});
    param(3, 0.5, 0.5);
    activate(1);
    ASSERT_EQ(prepare(etat).code, 0);
    std::array<double, 6> k;
    expect_forces(forces({0.001, 0, 0}, &k), {0.1, 0.2, -0.1}, 1e-14, "cloud");
    const std::array<double, 6> kc{100, 200, 400, -100, -200, 100};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(k[i], kc[i], 1e-12);
    for (const int z : {2, 3}) {
        SC2_ACTIVER_ZONE(1, 1, false, true, st);
        SC2_ACTIVER_ZONE(1, 2, z == 2, true, st);
        SC2_ACTIVER_ZONE(1, 3, z == 3, true, st);
        ASSERT_EQ(prepare(etat).code, 0);
        expect_forces(forces({1, 0, 0}, &k), {2, 0, -4}, 1e-14, "profile");
        const std::array<double, 6> kp{2, 0, 0, -4, 0, 32.0 / 3.0};
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(k[i], kp[i], 1e-13) << "zone " << z << " term " << i;
    }
}

// A vertical steel layer from z = -1 to 1 under eps = 0.005 z reaches the
// plateau at |z| = 0.5: My = w (Es 0.005 / 12 + 0.75 fyd), N = 0.
TEST_F(Integration, ProfileIsCutAtEveryBreakpoint) {
    const double es = 200000.0, fyd = 500.0, ey = fyd / es, w = 0.01;
    law(2, etat, {-1.0, -ey, ey}, {{-fyd, 0}, {0, es}, {fyd, 0}});
    create_section();
    zone(1, ZONE_PROFIL, 2, {{0, -1}, {0, -0.2}, {0, 1}});
    param(1, w, w);
    activate(1);
    ASSERT_EQ(prepare(etat).code, 0);
    std::array<double, 6> k;
    expect_forces(forces({0, 0.005, 0}, &k), {0, w * (es * 0.005 / 12.0 + 0.75 * fyd), 0}, 1e-14, "layer");
    EXPECT_NEAR(k[0], w * es * 1.0, 1e-9);
    EXPECT_NEAR(k[2], w * es / 12.0, 1e-9);
}

TEST_F(Integration, DegenerateGeometriesGiveZero) {
    law(beton, etat, {0.0}, {{0.0, 1.0}});
    create_section();
    zone(1, ZONE_CONTOUR, beton, {{0, 0}, {1, 1}});  // an edge and its return
    zone(2, ZONE_CONTOUR, beton, {{0.5, 0.5}});
    zone(3, ZONE_PROFIL, beton, {{0.5, 0.5}});
    param(3, 1.0, 1.0);
    zone(4, ZONE_PROFIL, beton, {{0, 0}, {0, 1}});  // weight 0
    for (int z = 1; z <= 4; ++z) activate(z);
    ASSERT_EQ(prepare(etat).code, 0);
    std::array<double, 6> k;
    const auto f = forces({1e-3, 2e-3, 3e-3}, &k);
    for (const double x : f) EXPECT_NEAR(x, 0.0, 1e-18);
    for (const double x : k) EXPECT_NEAR(x, 0.0, 1e-15);
}

}  // namespace
}  // namespace kob::section_test
