// Homogeneous integration of a zone for the generalised forces, and the
// cutting of a zone into parts by the pieces of an approximated law.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "efforts_support.h"
#include "sc2_efforts_generalises.h"

namespace kob::section_test {
namespace {

namespace eg = sc2_efforts_generalises;

using pts = std::vector<std::array<double, 2>>;
using vec3 = std::array<double, 3>;
using vec6 = std::array<double, 6>;

// A law from its breakpoints and each interval's coefficients from the power 0.
GBD_LOI make_law(const std::vector<double>& eps, const std::vector<std::vector<double>>& pieces) {
    std::vector<double> flat;
    for (const auto& p : pieces) flat.insert(flat.end(), p.begin(), p.end());
    GBD_LOI loi;
    SC2_STATUT s;
    GBD_LOI_CREER(1, 1, eps, coefficients(flat, static_cast<int>(pieces.front().size()),
                                          static_cast<int>(pieces.size())),
                  loi, s);
    EXPECT_EQ(s.code, 0);
    return loi;
}

double scale(std::span<const double> v) {
    double s = 0.0;
    for (const double x : v) s = std::max(s, std::abs(x));
    return s;
}

template <std::size_t N>
void expect_close(const std::array<double, N>& got, const std::array<double, N>& want, double rel,
                  const std::string& what) {
    const double s = std::max(scale(want), 1e-300);
    for (std::size_t i = 0; i < N; ++i) EXPECT_NEAR(got[i], want[i], rel * s) << what << " term " << i + 1;
}

class homogeneous : public clean_library {
protected:
    GBD_LOI loi;
    void use(GBD_LOI l) {
        loi = std::move(l);
        eg::set_zone_laws(loi);
    }
};

const pts unit_square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

pts reversed(pts p) {
    std::reverse(p.begin(), p.end());
    return p;
}

vec3 contour(const pts& p, const vec3& d, vec6* k = nullptr) {
    vec3 f{};
    eg::LOC_INTEGRATION_CONTOUR_HOMOGENE(p, d, f, k);
    return f;
}

TEST_F(homogeneous, UnitSquareUnderIdentityLaw) {
    use(make_law({0.0}, {{0.0, 1.0}}));
    const vec6 k_square{1, 0.5, 1.0 / 3, -0.5, -0.25, 1.0 / 3};
    struct square_case {
        const char* name;
        pts p;
        vec3 d;
        double sense;
        vec3 f;
    };
    const square_case cases[] = {
        {"anticlockwise", unit_square, {0, 1, 0}, 1.0, {0.5, 1.0 / 3, -0.25}},
        {"clockwise", reversed(unit_square), {0, 1, 0}, -1.0, {-0.5, -1.0 / 3, 0.25}},
        {"turned axes", unit_square, {0, 1, 1}, 1.0, {0.0, 1.0 / 12, 1.0 / 12}},
    };
    for (const auto& c : cases) {
        vec6 k{};
        expect_close(contour(c.p, c.d, &k), c.f, 1e-15, c.name);
        vec6 want = k_square;
        for (auto& x : want) x *= c.sense;
        expect_close(k, want, 1e-15, c.name);
    }

    // Added to, never set: a second call doubles the caller's totals.
    vec3 f{};
    vec6 k{};
    for (int i = 0; i < 2; ++i) eg::LOC_INTEGRATION_CONTOUR_HOMOGENE(unit_square, {0, 1, 1}, f, &k);
    expect_close(f, {0.0, 2.0 / 12, 2.0 / 12}, 1e-15, "twice");
    expect_close(k, {2, 1, 2.0 / 3, -1, -0.5, 2.0 / 3}, 1e-15, "twice");
}

// Below 1e-9 the axes stay: the edge formulas then count the -D3 y term twice
// in N (int y dA = 0.5 on the unit square); from 1e-9 on the result is exact.
TEST_F(homogeneous, AxesTurnFromOneNanoRadian) {
    use(make_law({0.0}, {{0.0, 1.0}}));
    EXPECT_NEAR(contour(unit_square, {0, 1, 1e-10})[0], 0.5 - 2 * 1e-10 * 0.5, 1e-15);
    EXPECT_NEAR(contour(unit_square, {0, 1, 1e-9})[0], 0.5 - 1e-9 * 0.5, 1e-15);
    EXPECT_NEAR(contour(unit_square, {0, 1, -1e-9})[0], 0.5 + 1e-9 * 0.5, 1e-15);
}

// Parabola-rectangle (fcd 20, eps_c2 0.002) on a 1 m x 0.5 m rectangle with
// 0.0035 at the top and the neutral axis 0.2 m below it: the stress-block
// figures 17/21 fcd b x acting 99/238 x below the top, and the tangent terms
// from the closed integrals of the parabola's slope over its band.
TEST_F(homogeneous, ParabolaRectangleStressBlock) {
    const double fcd = 20.0, ec2 = 0.002, b = 1.0, x = 0.2;
    use(make_law({-1.0, 0.0, ec2}, {{0, 0, 0}, {0, 2 * fcd / ec2, -fcd / (ec2 * ec2)}, {fcd, 0, 0}}));
    const pts rect{{-0.5, -0.25}, {0.5, -0.25}, {0.5, 0.25}, {-0.5, 0.25}};
    const vec3 d{-0.000875, 0.0175, 0.0};
    vec6 k{};
    const vec3 f = contour(rect, d, &k);
    const double n = 17.0 / 21.0 * fcd * b * x;
    expect_close(f, {n, n * (0.25 - 99.0 / 238.0 * x), 0.0}, 1e-13, "forces");
    EXPECT_NEAR(n, 3.238095, 1e-6);
    EXPECT_NEAR(f[1], 0.540136, 1e-6);

    // Et = c0 + c1 z on the parabola's band z0..z1, 0 elsewhere.
    const double z0 = -d[0] / d[1], z1 = (ec2 - d[0]) / d[1];
    const double c0 = 2 * fcd / ec2 - 2 * fcd / (ec2 * ec2) * d[0], c1 = -2 * fcd / (ec2 * ec2) * d[1];
    const auto moment = [&](int p) {
        return b * (c0 * (std::pow(z1, p + 1) - std::pow(z0, p + 1)) / (p + 1) +
                    c1 * (std::pow(z1, p + 2) - std::pow(z0, p + 2)) / (p + 2));
    };
    expect_close(k, {moment(0), moment(1), moment(2), 0, 0, b * b * b / 12 * moment(0) / b}, 1e-12, "tangent");
    EXPECT_NEAR(k[0], b * fcd / d[1], 1e-9);
    EXPECT_NEAR(k[0], 1142.857, 1e-3);
    EXPECT_NEAR(k[1], 100.680, 1e-3);
    EXPECT_NEAR(k[2], 9.6987, 1e-4);

    // The rectangle and its plane turned together by 30 degrees: the same N
    // and the moments turned.
    const double t = std::numbers::pi / 6, c = std::cos(t), s = std::sin(t);
    pts turned;
    for (const auto& p : rect) turned.push_back({p[0] * c - p[1] * s, p[0] * s + p[1] * c});
    const vec3 g = contour(turned, {d[0], d[1] * c - d[2] * s, d[2] * c + d[1] * s});
    expect_close(g, {f[0], f[1] * c - f[2] * s, f[2] * c + f[1] * s}, 1e-13, "turned");
}

// A cubic law continuous across its breakpoints, so that F is smooth and its
// Jacobian is K: each tangent term against central differences of F.
GBD_LOI cubic_law() {
    const double a1 = 20000.0, a2 = -5e6, a3 = 1e8, e2 = 0.002;
    const double top = a1 * e2 + a2 * e2 * e2 + a3 * e2 * e2 * e2;
    return make_law({-1.0, 0.0, e2}, {{0, 3000.0, 0, 0}, {0, a1, a2, a3}, {top, 0, 0, 0}});
}

using integrator = std::function<vec3(const vec3&, vec6*)>;

void expect_tangent_is_jacobian(const integrator& forces, const vec3& d, const std::string& what) {
    vec6 k{};
    forces(d, &k);
    // (row, column) of dF/dD for each packed term.
    const int rows[6] = {0, 0, 1, 0, 1, 2}, cols[6] = {0, 1, 1, 2, 2, 2};
    const double sk = scale(k);
    ASSERT_GT(sk, 0.0) << what;
    for (int j = 0; j < 3; ++j) {
        const double h = 1e-8;
        vec3 dp = d, dm = d;
        dp[static_cast<std::size_t>(j)] += h;
        dm[static_cast<std::size_t>(j)] -= h;
        const vec3 fp = forces(dp, nullptr), fm = forces(dm, nullptr);
        for (int t = 0; t < 6; ++t) {
            // Each term is met twice in the symmetric matrix.
            for (const auto& [r, c] : {std::pair{rows[t], cols[t]}, std::pair{cols[t], rows[t]}}) {
                if (c != j) continue;
                const double fd = (fp[static_cast<std::size_t>(r)] - fm[static_cast<std::size_t>(r)]) / (2 * h);
                EXPECT_NEAR(k[static_cast<std::size_t>(t)], fd, 1e-6 * sk)
                    << what << ": K" << t + 1 << " against dF" << r + 1 << "/dD" << j + 1;
            }
        }
    }
}

TEST_F(homogeneous, TangentTermsAreTheJacobianOfTheForces) {
    use(cubic_law());
    // Irregular pentagon across the three intervals, planes with and without
    // turned axes.
    const pts pentagon{{0.1, -0.3}, {0.7, -0.2}, {0.5, 0.4}, {-0.2, 0.3}, {-0.3, 0.0}};
    const pts profile{{-0.3, -0.2}, {0.1, 0.0}, {0.4, 0.35}, {0.2, 0.5}};
    const pts cloud{{-0.3, -0.2}, {0.1, 0.0}, {0.4, 0.35}, {0.2, 0.5}, {0.0, 0.1}};
    const vec3 planes[] = {{5e-4, 4e-3, 0.0}, {2e-4, 4e-3, 2.5e-3}, {1e-3, -2e-3, 3e-3}};
    for (const auto& d : planes) {
        const std::string plane = " D3 = " + std::to_string(d[2]);
        expect_tangent_is_jacobian(
            [&](const vec3& dd, vec6* k) { return contour(pentagon, dd, k); }, d, "pentagon" + plane);
        expect_tangent_is_jacobian(
            [&](const vec3& dd, vec6* k) {
                vec3 f{};
                eg::LOC_INTEGRATION_PROFIL_HOMOGENE(profile, dd, 0.7, f, k);
                return f;
            },
            d, "polyline" + plane);
        expect_tangent_is_jacobian(
            [&](const vec3& dd, vec6* k) {
                vec3 f{};
                eg::LOC_INTEGRATION_SEMIS_HOMOGENE(cloud, dd, 0.3, f, k);
                return f;
            },
            d, "points" + plane);
    }
}

TEST_F(homogeneous, EdgeCasesOfTheGeometries) {
    use(cubic_law());
    const pts pentagon{{0.1, -0.3}, {0.7, -0.2}, {0.5, 0.4}, {-0.2, 0.3}, {-0.3, 0.0}};
    // A constant strain: the stress of D1 times the area and its first moments.
    std::vector<point_yz> as_points;
    for (const auto& p : pentagon) as_points.push_back({p[0], p[1]});
    const auto m = polygon_moments(as_points);
    const double e = 1e-3, sigma = 20000.0 * e - 5e6 * e * e + 1e8 * e * e * e;
    expect_close(contour(pentagon, {e, 0, 0}), {sigma * m[0], sigma * m[2], -sigma * m[1]}, 1e-14, "constant");

    // Weight 0 adds nothing; a point below the first breakpoint uses interval 1.
    vec3 f{};
    vec6 k{};
    eg::LOC_INTEGRATION_SEMIS_HOMOGENE(pentagon, {1e-3, 0, 0}, 0.0, f, &k);
    EXPECT_EQ(f, (vec3{}));
    EXPECT_EQ(k, (vec6{}));
    const pts below{{0.0, 2.0}};
    eg::LOC_INTEGRATION_SEMIS_HOMOGENE(below, {-2.0, 0, 0}, 0.5, f, &k);
    expect_close(f, {0.5 * 3000.0 * -2.0, 0.5 * 3000.0 * -2.0 * 2.0, 0.0}, 1e-15, "below");
    expect_close(k, {1500.0, 3000.0, 6000.0, 0, 0, 0}, 1e-15, "below");

    // A polyline or polygon of one point and an empty polygon give nothing;
    // nor does anything without a law.
    const pts one{{0.3, 0.2}};
    f = {};
    eg::LOC_INTEGRATION_PROFIL_HOMOGENE(one, {1e-3, 1e-3, 0}, 1.0, f, &k);
    eg::LOC_INTEGRATION_CONTOUR_HOMOGENE(one, {1e-3, 1e-3, 0}, f, &k);
    eg::LOC_INTEGRATION_CONTOUR_HOMOGENE(pts{}, {1e-3, 1e-3, 0}, f, &k);
    eg::SC2_EFFORTS_GENERALISES_RESET_ETAT();
    eg::LOC_INTEGRATION_CONTOUR_HOMOGENE(pentagon, {1e-3, 1e-3, 0}, f, &k);
    EXPECT_EQ(f, (vec3{}));
}

TEST_F(homogeneous, IntervalsAndWalkStepsAreStrictAtBreakpoints) {
    const std::vector<double> eps{-1.0, 0.0, 0.002};
    struct interval_case {
        double e;
        int want;
    };
    const interval_case intervals[] = {{-5.0, 1}, {-1e-12, 1}, {0.0, 2}, {0.001, 2},
                                       {0.002, 3}, {9.0, 3},   {NAN, 3}};
    for (const auto& c : intervals) EXPECT_EQ(eg::LOC_INTERVALLE(c.e, eps), c.want) << c.e;
    EXPECT_EQ(eg::LOC_INTERVALLE(-50.0, std::vector<double>{7.0}), 1);

    use(make_law(eps, {{0.0}, {1.0}, {2.0}}));
    // Strain = z along a segment from (0, z1) to (1, z2).
    struct step_case {
        const char* name;
        double z1, z2;
        int i1;
        int i2, k;    // interval after the step, counter after it
        double zend;  // where the piece ends
    };
    const step_case steps[] = {
        {"within one interval", 0.0005, 0.0015, 2, 2, 2, 0.0015},
        {"ends on the next breakpoint: not cut", 0.001, 0.002, 2, 2, 2, 0.002},
        {"rises across it", 0.001, 0.003, 2, 3, 1, 0.002},
        {"falls across the lower one", 0.001, -0.001, 2, 1, 1, 0.0},
        {"starts on a breakpoint, falls", 0.002, 0.001, 3, 2, 1, 0.002},
        {"first interval has no lower end", -0.5, -3.0, 1, 1, 2, -3.0},
        {"last interval has no upper end", 0.003, 5.0, 3, 3, 2, 5.0},
    };
    for (const auto& c : steps) {
        int k = 1, i2 = 0;
        double y2 = 1.0, z2 = c.z2, e1, de, dy, dz;
        eg::LOC_NOUVEAU_POINT({0, 1, 0}, 0.0, c.z1, c.i1, k, y2, z2, i2, e1, de, dy, dz);
        EXPECT_EQ(i2, c.i2) << c.name;
        EXPECT_EQ(k, c.k) << c.name;
        EXPECT_NEAR(c.z1 + dz, c.zend, 1e-15) << c.name;
        EXPECT_NEAR(e1 + de, c.zend, 1e-15) << c.name;
        EXPECT_DOUBLE_EQ(e1, c.z1) << c.name;
    }
}

// ---------------------------------------------------------------- partitions

class partition : public clean_library {
protected:
    GBD_LOI loi, approx;
    std::vector<eg::LOC_ZONE_PARTITION> parts;
    int nb = -99;
    // The zone's own law is the approximation itself.
    void breakpoints(const std::vector<double>& eps) {
        std::vector<std::vector<double>> pieces;
        for (std::size_t i = 0; i < eps.size(); ++i) pieces.push_back({1.0 * static_cast<double>(i), 100.0});
        approx = make_law(eps, pieces);
        loi = approx;
        eg::set_zone_laws(loi, &approx);
    }
    using member = void (*)(eg::points_yz, const vec3&, int&, std::vector<eg::LOC_ZONE_PARTITION>&, SC2_STATUT&);
    SC2_STATUT run(member m, const pts& p, const vec3& d, std::size_t records = 0) {
        parts.assign(records, {});
        SC2_STATUT s{-1, 77};
        nb = -99;
        m(p, d, nb, parts, s);
        return s;
    }
    pts points_of(int j) const {
        const auto& r = parts[static_cast<std::size_t>(j - 1)];
        EXPECT_EQ(r.NBRE_POINTS, static_cast<int>(r.PT_YZ_POINTS.size()));
        return r.PT_YZ_POINTS;
    }
    int expression(int j) const { return parts[static_cast<std::size_t>(j - 1)].NUM_EXPRESSION; }
};

const auto contour_member = eg::LOC_PARTITION_CONTOUR_EXPRESSION_FLUAGE;
const auto profil_member = eg::LOC_PARTITION_PROFIL_EXPRESSION_FLUAGE;
const auto semis_member = eg::LOC_PARTITION_SEMIS_EXPRESSION_FLUAGE;

double shoelace(const pts& p) {
    double a = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& u = p[i];
        const auto& v = p[(i + 1) % p.size()];
        a += u[0] * v[1] - v[0] * u[1];
    }
    return a / 2;
}

double length(const pts& p) {
    double l = 0.0;
    for (std::size_t i = 1; i < p.size(); ++i) l += std::hypot(p[i][0] - p[i - 1][0], p[i][1] - p[i - 1][1]);
    return l;
}

double strain(const std::array<double, 2>& p, const vec3& d) { return d[0] + d[1] * p[1] - d[2] * p[0]; }

TEST_F(partition, SquareAcrossTwoBreakpointsGivesThreeQuadrilaterals) {
    breakpoints({-1.0, 0.25, 0.75});
    ASSERT_EQ(run(contour_member, unit_square, {0, 1, 0}), (SC2_STATUT{0, 77}));
    ASSERT_EQ(nb, 3);
    const pts want[] = {{{0, 0}, {1, 0}, {1, 0.25}, {0, 0.25}},
                        {{1, 0.25}, {1, 0.75}, {0, 0.75}, {0, 0.25}},
                        {{1, 0.75}, {1, 1}, {0, 1}, {0, 0.75}}};
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(expression(j), j);
        const pts got = points_of(j);
        ASSERT_EQ(got.size(), want[j - 1].size()) << j;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i][0], want[j - 1][i][0], 1e-15) << "part " << j << " point " << i;
            EXPECT_NEAR(got[i][1], want[j - 1][i][1], 1e-15) << "part " << j << " point " << i;
        }
    }
}

// A non-convex polygon over three intervals in both senses: the parts' areas
// and their forces under the zone's law add up to the zone's, and every point
// of a part lies in its band.
TEST_F(partition, PolygonPartsAddUpToTheZone) {
    const std::vector<double> eps{-1.0, 0.0, 0.3, 0.8};
    breakpoints(eps);
    const pts u_shape{{0, 0}, {3, 0}, {3, 2}, {2.2, 2}, {2.2, 0.7}, {0.9, 0.5}, {0.8, 2.1}, {0, 1.9}};
    const vec3 planes[] = {{-0.1, 0.5, 0.0}, {-0.2, 0.45, 0.1}, {0.2, -0.3, -0.25}};
    for (const pts& zone : {u_shape, reversed(u_shape)}) {
        for (const auto& d : planes) {
            ASSERT_EQ(run(contour_member, zone, d, 4).code, 0);
            ASSERT_GE(nb, 3);
            double area = 0.0;
            vec3 f{};
            for (int j = 1; j <= nb; ++j) {
                const pts p = points_of(j);
                area += shoelace(p);
                eg::LOC_INTEGRATION_CONTOUR_HOMOGENE(p, d, f);
                const int k = expression(j);
                const double lo = k == 1 ? -SC2_SANS_BORNE : eps[static_cast<std::size_t>(k - 1)];
                const double hi = k == 4 ? SC2_SANS_BORNE : eps[static_cast<std::size_t>(k)];
                for (const auto& q : p) {
                    EXPECT_GE(strain(q, d), lo - eg::tau_partition) << "part " << j;
                    EXPECT_LE(strain(q, d), hi + eg::tau_partition) << "part " << j;
                }
            }
            EXPECT_NEAR(area, shoelace(zone), 1e-12 * std::abs(shoelace(zone)));
            expect_close(f, contour(zone, d), 1e-12, "forces of the parts");
        }
    }
}

struct band_case {
    const char* name;
    pts points;
    vec3 d;
    int nb;
    std::vector<int> expressions;
    std::vector<pts> parts;
};

std::string case_name(const ::testing::TestParamInfo<band_case>& info) { return info.param.name; }

void expect_parts(const std::vector<eg::LOC_ZONE_PARTITION>& got, const band_case& c) {
    for (std::size_t j = 0; j < c.parts.size(); ++j) {
        EXPECT_EQ(got[j].NUM_EXPRESSION, c.expressions[j]) << c.name << " part " << j + 1;
        ASSERT_EQ(got[j].PT_YZ_POINTS.size(), c.parts[j].size()) << c.name << " part " << j + 1;
        EXPECT_EQ(got[j].NBRE_POINTS, static_cast<int>(c.parts[j].size()));
        for (std::size_t i = 0; i < c.parts[j].size(); ++i)
            for (int a = 0; a < 2; ++a)
                EXPECT_NEAR(got[j].PT_YZ_POINTS[i][static_cast<std::size_t>(a)],
                            c.parts[j][i][static_cast<std::size_t>(a)], 1e-13)
                    << c.name << " part " << j + 1 << " point " << i + 1;
    }
}

// Breakpoints -1, 0, 1, 2 (four intervals); strain = z unless said.
class polygon_bands : public partition, public ::testing::WithParamInterface<band_case> {};

TEST_P(polygon_bands, Parts) {
    const band_case& c = GetParam();
    breakpoints({-1.0, 0.0, 1.0, 2.0});
    ASSERT_EQ(run(contour_member, c.points, c.d).code, 0);
    EXPECT_EQ(nb, c.nb);
    expect_parts(parts, c);
}

INSTANTIATE_TEST_SUITE_P(
    cases, polygon_bands,
    ::testing::Values(
        band_case{"constant_strain_one_part", {{0, 0}, {1, 0}, {1, 5}, {0, 5}}, {0.5, 0, 0}, 1, {2},
                  {{{0, 0}, {1, 0}, {1, 5}, {0, 5}}}},
        band_case{"within_one_interval_starts_at_vertex_1", {{0, 1.2}, {1, 1.2}, {0, 1.8}}, {0, 1, 0}, 1, {3},
                  {{{0, 1.2}, {1, 1.2}, {0, 1.8}}}},
        // Vertex (1, 1) on the breakpoint 1: no frontier point, in both parts.
        band_case{"vertex_on_a_breakpoint",
                  {{0, 0.5}, {1, 1}, {0, 1.5}},
                  {0, 1, 0},
                  2,
                  {2, 3},
                  {{{0, 0.5}, {1, 1}, {0, 1}}, {{1, 1}, {0, 1.5}, {0, 1}}}},
        // Far below the first breakpoint and far above the last.
        band_case{"open_first_and_last_intervals",
                  {{0, -40}, {1, -40}, {1, 50}},
                  {0, 1, 0},
                  4,
                  {1, 2, 3, 4},
                  {{{0, -40}, {1, -40}, {1, 0}, {0.4444444444444444, 0}},
                   {{1, 0}, {1, 1}, {0.4555555555555556, 1}, {0.4444444444444444, 0}},
                   {{1, 1}, {1, 2}, {0.4666666666666667, 2}, {0.4555555555555556, 1}},
                   {{1, 2}, {1, 50}, {0.4666666666666667, 2}}}},
        band_case{"no_points", {}, {0, 1, 0}, -3, {}, {}}),
    case_name);

// Point zones: the same breakpoints.
class point_bands : public partition, public ::testing::WithParamInterface<band_case> {};

TEST_P(point_bands, Parts) {
    const band_case& c = GetParam();
    breakpoints({-1.0, 0.0, 1.0, 2.0});
    ASSERT_EQ(run(semis_member, c.points, c.d).code, c.nb > 0 ? 0 : -1);
    EXPECT_EQ(nb, c.nb);
    expect_parts(parts, c);
}

INSTANTIATE_TEST_SUITE_P(
    cases, point_bands,
    ::testing::Values(
        band_case{"constant_strain_one_part", {{0, 0}, {1, 0}, {1, 5}}, {1.5, 0, 0}, 1, {3},
                  {{{0, 0}, {1, 0}, {1, 5}}}},
        band_case{"equal_strains_in_zone_order_and_an_empty_interval",
                  {{5, 2.5}, {0, -0.5}, {3, 2.5}, {1, -0.5}},
                  {0, 1, 0},
                  4,
                  {1, 2, 3, 4},
                  {{{0, -0.5}, {1, -0.5}}, {}, {}, {{5, 2.5}, {3, 2.5}}}},
        band_case{"point_on_a_breakpoint_in_both_parts",
                  {{0, 0.5}, {1, 1.0}, {2, 1.5}},
                  {0, 1, 0},
                  2,
                  {2, 3},
                  {{{0, 0.5}, {1, 1.0}}, {{1, 1.0}, {2, 1.5}}}},
        // The margin is 1e-10 held in single precision: 1.0000000133e-10.
        band_case{"margin_in_single_precision",
                  {{0, -1.00000001e-10}, {1, -1.00000002e-10}, {2, 0.5}},
                  {0, 1, 0},
                  2,
                  {1, 2},
                  {{{0, -1.00000001e-10}, {1, -1.00000002e-10}}, {{0, -1.00000001e-10}, {2, 0.5}}}},
        band_case{"no_points", {}, {0, 1, 0}, -2, {}, {}}),
    case_name);

TEST_F(partition, EmptyZonesWithOneInterval) {
    breakpoints({0.0});
    // Points: one empty part, and success.
    EXPECT_EQ(run(semis_member, {}, {0, 1, 0}), (SC2_STATUT{0, 77}));
    EXPECT_EQ(nb, 1);
    EXPECT_EQ(expression(1), 1);
    EXPECT_EQ(points_of(1).size(), 0u);
    // Polygon: no part.
    EXPECT_EQ(run(contour_member, {}, {0, 1, 0}), (SC2_STATUT{0, 77}));
    EXPECT_EQ(nb, 0);
    // Polyline: no part, the status as it was.
    EXPECT_EQ(run(profil_member, {}, {0, 1, 0}), (SC2_STATUT{-1, 77}));
    EXPECT_EQ(nb, 0);
}

// A triangle just below the band of interval 2, just above it and inside:
// all three vertices and four frontier points fall in the widened band, more
// than twice the vertices.
TEST_F(partition, SevenPointTriangle) {
    breakpoints({-1.0, 0.0, 1.0});
    const pts triangle{{0, -5e-11}, {1, 1 + 5e-11}, {2, 0.5}};
    ASSERT_EQ(run(contour_member, triangle, {0, 1, 0}, 3).code, 0);
    ASSERT_EQ(nb, 3);
    EXPECT_EQ(expression(2), 2);
    const pts p = points_of(2);
    ASSERT_EQ(p.size(), 7u);
    EXPECT_EQ(p[0], triangle[0]);
    EXPECT_EQ(p[3], triangle[1]);
    EXPECT_EQ(p[5], triangle[2]);
    EXPECT_NEAR(shoelace(p), shoelace(triangle), 1e-9);
}

// Polylines with strain = z over the breakpoints -1, 0, 1 (three intervals).
struct profile_case {
    const char* name;
    pts points;
    std::vector<int> expressions;
    std::vector<pts> parts;
};

std::string profile_name(const ::testing::TestParamInfo<profile_case>& info) { return info.param.name; }

class profile_runs : public partition, public ::testing::WithParamInterface<profile_case> {};

TEST_P(profile_runs, PartsAlongThePolyline) {
    const profile_case& c = GetParam();
    breakpoints({-1.0, 0.0, 1.0});
    const vec3 d{0, 1, 0};
    ASSERT_EQ(run(profil_member, c.points, d), (SC2_STATUT{0, 77}));
    ASSERT_EQ(nb, static_cast<int>(c.parts.size()));
    double total = 0.0;
    for (int j = 1; j <= nb; ++j) {
        const pts p = points_of(j);
        EXPECT_EQ(expression(j), c.expressions[static_cast<std::size_t>(j - 1)]) << c.name << " part " << j;
        ASSERT_EQ(p.size(), c.parts[static_cast<std::size_t>(j - 1)].size()) << c.name << " part " << j;
        for (std::size_t i = 0; i < p.size(); ++i) {
            EXPECT_NEAR(p[i][0], c.parts[static_cast<std::size_t>(j - 1)][i][0], 1e-15) << c.name;
            EXPECT_NEAR(p[i][1], c.parts[static_cast<std::size_t>(j - 1)][i][1], 1e-15) << c.name;
        }
        // Every piece of the part within its interval.
        for (std::size_t i = 1; i < p.size(); ++i) {
            const double mid = (strain(p[i - 1], d) + strain(p[i], d)) / 2;
            if (p[i - 1] != p[i]) {
                EXPECT_EQ(eg::LOC_INTERVALLE(mid, approx.EPSILONS), expression(j)) << c.name;
            }
        }
        total += length(p);
    }
    EXPECT_NEAR(total, length(c.points), 1e-12 * std::max(1.0, length(c.points)));
}

INSTANTIATE_TEST_SUITE_P(
    cases, profile_runs,
    ::testing::Values(
        profile_case{"one_point", {{2, 0.5}}, {2}, {{{2, 0.5}}}},
        profile_case{"within_one_interval", {{0, 0.2}, {1, 0.6}, {2, 0.4}}, {2}, {{{0, 0.2}, {1, 0.6}, {2, 0.4}}}},
        profile_case{"rising_across_one", {{0, -0.5}, {1, 0.5}}, {1, 2}, {{{0, -0.5}, {0.5, 0}}, {{0.5, 0}, {1, 0.5}}}},
        profile_case{"falling_across_one", {{0, 0.5}, {1, -0.5}}, {2, 1}, {{{0, 0.5}, {0.5, 0}}, {{0.5, 0}, {1, -0.5}}}},
        profile_case{"rising_across_two",
                     {{0, -0.5}, {2, 1.5}},
                     {1, 2, 3},
                     {{{0, -0.5}, {0.5, 0}}, {{0.5, 0}, {1.5, 1}}, {{1.5, 1}, {2, 1.5}}}},
        profile_case{"falling_across_two",
                     {{0, 1.5}, {2, -0.5}},
                     {3, 2, 1},
                     {{{0, 1.5}, {0.5, 1}}, {{0.5, 1}, {1.5, 0}}, {{1.5, 0}, {2, -0.5}}}},
        // Falling then rising back: the frontier points close and open parts
        // on the way down as on the way up.
        profile_case{"down_and_up",
                     {{0, 0.5}, {1, -0.5}, {2, 0.5}, {3, 0.8}},
                     {2, 1, 2},
                     {{{0, 0.5}, {0.5, 0}}, {{0.5, 0}, {1, -0.5}, {1.5, 0}}, {{1.5, 0}, {2, 0.5}, {3, 0.8}}}},
        // A vertex on a breakpoint with the strain falling away from it
        // belongs to the part below; met on the way up, it ends the part.
        profile_case{"vertex_on_a_breakpoint",
                     {{0, 1.0}, {1, 0.5}, {2, 1.0}, {3, 1.5}},
                     {2, 3},
                     {{{0, 1.0}, {1, 0.5}, {2, 1.0}}, {{2, 1.0}, {3, 1.5}}}}),
    profile_name);

TEST_F(partition, NoApproximatedLawIsAnInternalError) {
    const SC2_STATUT s = run(contour_member, unit_square, {0, 1, 0});
    EXPECT_EQ(s, (SC2_STATUT{40000, 0}));
    EXPECT_EQ(nb, 0);
    EXPECT_EQ(read_trace(), (trace_entries{{"LOC_Partition_Contour_Expressio", 40000}}));
}

}  // namespace
}  // namespace kob::section_test
