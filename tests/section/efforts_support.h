// Helpers of the integration tests: sections built through the public
// operations, laws from their pieces, independent references (polygon
// moments by the shoelace forms, a midpoint grid over a rectangle).
#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "sc2_efforts.h"
#include "sc2_gbd_sect.h"
#include "section_test_support.h"

namespace kob::section_test {

struct point_yz {
    double y, z;
};

class section_fixture : public clean_library {
public:
    int next_point = 1;

    void create_section(int s = 1) {
        SC2_CREER_SECTION(s, st);
        ASSERT_EQ(st.code, 0);
    }
    // A zone through new points; returns nothing, asserts success.
    void zone(int num, int type, int materiau, const std::vector<point_yz>& pts, int s = 1) {
        std::vector<int> nums;
        for (const auto& p : pts) {
            SC2_CREER_POINT(s, next_point, p.y, p.z, st);
            ASSERT_EQ(st.code, 0);
            nums.push_back(next_point++);
        }
        SC2_CREER_ZONE(s, num, type, materiau, nums, st);
        ASSERT_EQ(st.code, 0) << "zone " << num;
    }
    void mother(int num, int mere, int s = 1) {
        SC2_FIXER_NUM_ZONE_MERE(s, num, mere, st);
        ASSERT_EQ(st.code, 0);
    }
    void param(int num, double matiere, double encombrement, int s = 1) {
        SC2_FIXER_PARAM_ZONE(s, num, matiere, encombrement, st);
        ASSERT_EQ(st.code, 0);
    }
    void filling(int num, double c, int s = 1) {
        SC2_FIXER_C_REMPLISSAGE(s, num, c, st);
        ASSERT_EQ(st.code, 0);
    }
    void activate(int num, int s = 1) {
        SC2_ACTIVER_ZONE(s, num, true, true, st);
        ASSERT_EQ(st.code, 0);
    }
    // A law given by its breakpoints and each piece's coefficients from the
    // power 0 (all pieces of one degree).
    void law(int materiau, int etat, const std::vector<double>& eps, const std::vector<std::vector<double>>& pieces,
             int trou = TROU_ENCOMBREMENT) {
        const int rows = static_cast<int>(pieces.front().size());
        std::vector<double> flat;
        for (const auto& p : pieces) flat.insert(flat.end(), p.begin(), p.end());
        SC2_CREER_LOI(materiau, etat, eps, coefficients(flat, rows, static_cast<int>(pieces.size())), st);
        ASSERT_EQ(st.code, 0);
        SC2_FIXER_TYPE_TROU(materiau, etat, trou, st);
        ASSERT_EQ(st.code, 0);
    }
    GBD_SECT& stored(int s = 1) {
        GBD_SECT* p = nullptr;
        SC2_STATUT local;
        GBD_SECT_LST_CHERCHER(s, &p, local);
        EXPECT_NE(p, nullptr);
        return *p;
    }
    SC2_STATUT prepare(int etat, int s = 1) {
        SC2_STATUT local{-1, -1};
        EFF_SECTION_CALCUL(stored(s), etat, local);
        return local;
    }
};

// Area moments of a polygon (true sign for an anticlockwise one):
// A, int y, int z, int y^2, int yz, int z^2.
inline std::array<double, 6> polygon_moments(const std::vector<point_yz>& p) {
    std::array<double, 6> m{};
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % n];
        const double c = a.y * b.z - b.y * a.z;
        m[0] += c / 2.0;
        m[1] += (a.y + b.y) * c / 6.0;
        m[2] += (a.z + b.z) * c / 6.0;
        m[3] += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12.0;
        m[4] += (a.y * b.z + 2.0 * a.y * a.z + 2.0 * b.y * b.z + b.y * a.z) * c / 24.0;
        m[5] += (a.z * a.z + a.z * b.z + b.z * b.z) * c / 12.0;
    }
    return m;
}

// Midpoint rule on an n x n grid over a rectangle: forces of a stress
// function of the strain under the plane d.
inline std::array<double, 3> grid_forces(double y1, double y2, double z1, double z2, int n,
                                         const std::function<double(double)>& sigma, const std::array<double, 3>& d) {
    std::array<double, 3> f{};
    const double hy = (y2 - y1) / n, hz = (z2 - z1) / n;
    for (int i = 0; i < n; ++i) {
        const double y = y1 + (i + 0.5) * hy;
        for (int j = 0; j < n; ++j) {
            const double z = z1 + (j + 0.5) * hz;
            const double s = sigma(d[0] + d[1] * z - d[2] * y) * hy * hz;
            f[0] += s;
            f[1] += s * z;
            f[2] -= s * y;
        }
    }
    return f;
}

inline double parabola_rectangle(double fc, double ec2, double e) {
    if (e < 0.0) return 0.0;
    if (e >= ec2) return fc;
    const double t = e / ec2;
    return fc * (2.0 * t - t * t);
}

}  // namespace kob::section_test
