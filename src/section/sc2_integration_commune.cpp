#include "sc2_integration_commune.h"

#include <cmath>

namespace kob::integration_commune {
namespace {

bool non_nul(double x) { return !(x == 0.0); }  // a NaN counts as non-zero

int nbre_interv(const contexte& c) { return static_cast<int>(c.epsilons.size()); }

double coeff(const contexte& c, int k, int i) { return c.coeffs[(i - 1) * (c.deg + 1) + k]; }

// Coefficients of interval i and their flags; zero coefficients are skipped
// in the sums.
struct piece {
    std::array<double, 4> a{};
    std::array<bool, 4> nn{};
};

piece lire_piece(const contexte& c, int i) {
    piece p;
    for (int k = 0; k <= c.deg && k <= 3; ++k) {
        p.a[k] = coeff(c, k, i);
        p.nn[k] = non_nul(p.a[k]);
    }
    return p;
}

// E(k, r) = int_0^1 (e0 + delta t)^k t^r dt, for r = 0..3 (E(3, 3) unused).
using table_moments = std::array<std::array<double, 4>, 4>;

table_moments moments(double e0, double dl) {
    table_moments e{};
    e[0] = {1.0, 0.5, 1.0 / 3.0, 0.25};
    e[1] = {dl / 2.0 + e0, dl / 3.0 + e0 / 2.0, dl / 4.0 + e0 / 3.0, dl / 5.0 + e0 / 4.0};
    const double e02 = e0 * e0;
    e[2] = {(dl / 3.0 + e0) * dl + e02, (dl / 4.0 + 2.0 * e0 / 3.0) * dl + e02 / 2.0,
            (dl / 5.0 + e0 / 2.0) * dl + e02 / 3.0, (dl / 6.0 + 2.0 * e0 / 5.0) * dl + e02 / 4.0};
    const double e03 = e02 * e0;
    e[3] = {((dl / 4.0 + e0) * dl + 3.0 * e02 / 2.0) * dl + e03, ((dl / 5.0 + 3.0 * e0 / 4.0) * dl + e02) * dl + e03 / 2.0,
            ((dl / 6.0 + 3.0 * e0 / 5.0) * dl + 3.0 * e02 / 4.0) * dl + e03 / 3.0, 0.0};
    return e;
}

// S_r = int sigma t^r and T_r = int sigma' t^r over the piece, r up to r_max
// for the forces and r_max + 1 for the tangent.
void sommes(const contexte& c, const piece& p, const table_moments& e, int r_max, std::array<double, 4>& s,
            std::array<double, 4>& t) {
    s = {};
    t = {};
    for (int r = 0; r <= r_max && r <= 2; ++r)
        for (int k = 0; k <= c.deg && k <= 3; ++k)
            if (p.nn[k]) s[r] += p.a[k] * e[k][r];
    if (!c.tangente) return;
    for (int r = 0; r <= r_max + 1 && r <= 3; ++r) {
        if (p.nn[1]) t[r] += p.a[1] * e[0][r];
        if (p.nn[2]) t[r] += 2.0 * p.a[2] * e[1][r];
        if (p.nn[3]) t[r] += 3.0 * p.a[3] * e[2][r];
    }
}

}  // namespace

double deformation_point(const std::array<double, 3>& d, double y, double z) { return d[0] + d[1] * z - d[2] * y; }

int intervalle(double eps, std::span<const double> epsilons) {
    int i = 1;
    for (std::size_t j = 2; j <= epsilons.size(); ++j) {
        if (eps < epsilons[j - 1]) break;
        i = static_cast<int>(j);
    }
    return i;
}

void nouveau_point(const contexte& c, double ya, double za, int ia, int& j, double& yb, double& zb, int& ib,
                   double& e0, double& delta, double& dy, double& dz) {
    ib = ia;
    e0 = deformation_point(c.d, ya, za);
    const double eb = deformation_point(c.d, yb, zb);
    delta = eb - e0;
    double t = 0.0;
    if (delta > 0.0 && ia < nbre_interv(c) && eb > c.epsilons[ia]) {
        ib = ia + 1;
        t = (c.epsilons[ia] - e0) / delta;
    } else if (delta < 0.0 && ia > 1 && eb < c.epsilons[ia - 1]) {
        ib = ia - 1;
        t = (c.epsilons[ia - 1] - e0) / delta;
    }
    if (ib == ia) {
        ++j;
        dy = yb - ya;
        dz = zb - za;
    } else {
        dy = (yb - ya) * t;
        dz = (zb - za) * t;
        yb = ya + dy;
        zb = za + dz;
        delta *= t;
    }
}

namespace {

// Walks from point `depart` (from 0) through the points j to n (from 1),
// each segment cut at its breakpoints, and hands every piece (start,
// increments, S_r and T_r) to `sur_piece`.
template <class F>
void parcourir(const contexte& c, int depart, int j, int r_max, F&& sur_piece) {
    const int n = static_cast<int>(c.points.size());
    double yb = c.points[static_cast<std::size_t>(depart)][0], zb = c.points[static_cast<std::size_t>(depart)][1];
    int ib = intervalle(deformation_point(c.d, yb, zb), c.epsilons);
    while (j <= n) {
        const double ya = yb, za = zb;
        const int ia = ib;
        yb = c.points[static_cast<std::size_t>(j - 1)][0];
        zb = c.points[static_cast<std::size_t>(j - 1)][1];
        double e0, dl, dy, dz;
        nouveau_point(c, ya, za, ia, j, yb, zb, ib, e0, dl, dy, dz);
        std::array<double, 4> sr, tr;
        sommes(c, lire_piece(c, ia), moments(e0, dl), r_max, sr, tr);
        sur_piece(ya, za, dy, dz, sr, tr);
    }
}

}  // namespace

// In the turned axes (Y, Z) the stress depends on Z alone, so each area
// integral is a contour integral of a power of Y times sigma dZ.
void contour(const contexte& c, std::array<double, 3>& f, std::array<double, 6>& k) {
    const int n = static_cast<int>(c.points.size());
    if (n == 0) return;
    double n_ = 0, my = 0, mz = 0;
    std::array<double, 6> kp{};
    double cs = 1.0, sn = 0.0;
    const bool tourner = !(std::abs(c.d[2]) < 1e-9);
    if (tourner) {
        const double r = std::sqrt(c.d[1] * c.d[1] + c.d[2] * c.d[2]);
        cs = c.d[1] / r;
        sn = c.d[2] / r;
    }
    // The closing edge first: the walk starts from the last point.
    parcourir(c, n - 1, 1, 2, [&](double ya, double za, double dy, double dz, const std::array<double, 4>& sr,
                                  const std::array<double, 4>& tr) {
        const double yat = cs * ya + sn * za, zat = cs * za - sn * ya;
        const double dyt = cs * dy + sn * dz, dzt = cs * dz - sn * dy;
        double pp = dzt * (yat * sr[0] + dyt * sr[1]);
        double q = dzt * (yat * sr[1] + dyt * sr[2]);
        n_ += pp;
        my += zat * pp + dzt * q;
        mz -= (yat * pp + dyt * q) / 2.0;
        if (c.tangente) {
            pp = dzt * (yat * tr[0] + dyt * tr[1]);
            q = dzt * (yat * tr[1] + dyt * tr[2]);
            kp[0] += pp;
            kp[1] += zat * pp + dzt * q;
            kp[3] -= (yat * pp + dyt * q) / 2.0;
            const double p2 = dzt * (yat * (yat * tr[0] + 2.0 * dyt * tr[1]) + dyt * dyt * tr[2]);
            const double q2 = dzt * (yat * (yat * tr[1] + 2.0 * dyt * tr[2]) + dyt * dyt * tr[3]);
            kp[4] -= (zat * p2 + dzt * q2) / 2.0;
            kp[5] += (yat * p2 + dyt * q2) / 3.0;
            const double p3 = dzt * (zat * (zat * tr[0] + 2.0 * dzt * tr[1]) + dzt * dzt * tr[2]);
            const double q3 = dzt * (zat * (zat * tr[1] + 2.0 * dzt * tr[2]) + dzt * dzt * tr[3]);
            kp[2] += yat * p3 + dyt * q3;
        }
    });
    if (!tourner) {
        f[0] += n_;
        f[1] += my;
        f[2] += mz;
        if (c.tangente)
            for (int i = 0; i < 6; ++i) k[i] += kp[i];
        return;
    }
    f[0] += n_;
    f[1] += cs * my - sn * mz;
    f[2] += cs * mz + sn * my;
    if (c.tangente) {
        k[0] += kp[0];
        k[1] += cs * kp[1] - sn * kp[3];
        k[3] += cs * kp[3] + sn * kp[1];
        k[2] += cs * cs * kp[2] + sn * sn * kp[5] - 2.0 * cs * sn * kp[4];
        k[4] += (cs * cs - sn * sn) * kp[4] + cs * sn * (kp[2] - kp[5]);
        k[5] += cs * cs * kp[5] + sn * sn * kp[2] + 2.0 * cs * sn * kp[4];
    }
}

void profil(const contexte& c, std::array<double, 3>& f, std::array<double, 6>& k) {
    const int n = static_cast<int>(c.points.size());
    if (n == 0) return;
    parcourir(c, 0, 2, 1, [&](double ya, double za, double dy, double dz, const std::array<double, 4>& sr,
                              const std::array<double, 4>& tr) {
        const double ww = c.w * std::sqrt(dy * dy + dz * dz);
        f[0] += ww * sr[0];
        f[1] += ww * (za * sr[0] + dz * sr[1]);
        f[2] -= ww * (ya * sr[0] + dy * sr[1]);
        if (c.tangente) {
            k[0] += ww * tr[0];
            k[1] += ww * (za * tr[0] + dz * tr[1]);
            k[3] -= ww * (ya * tr[0] + dy * tr[1]);
            double pp = za * tr[0] + dz * tr[1];
            double q = za * tr[1] + dz * tr[2];
            k[2] += ww * (za * pp + dz * q);
            k[4] -= ww * (ya * pp + dy * q);
            pp = ya * tr[0] + dy * tr[1];
            q = ya * tr[1] + dy * tr[2];
            k[5] += ww * (ya * pp + dy * q);
        }
    });
}

void semis(const contexte& c, std::array<double, 3>& f, std::array<double, 6>& k) {
    if (c.deg < 0) return;
    for (const auto& pt : c.points) {
        const double y = pt[0], z = pt[1];
        const double eps = deformation_point(c.d, y, z);
        const int i = intervalle(eps, c.epsilons);
        double sigma = coeff(c, c.deg, i);
        for (int m = c.deg - 1; m >= 0; --m) sigma = sigma * eps + coeff(c, m, i);
        const double fw = c.w * sigma;
        f[0] += fw;
        f[1] += z * fw;
        f[2] -= y * fw;
        if (c.tangente) {
            double ds = c.deg * coeff(c, c.deg, i);
            for (int m = c.deg - 1; m >= 1; --m) ds = ds * eps + m * coeff(c, m, i);
            const double g = c.w * ds;
            k[0] += g;
            k[1] += z * g;
            k[2] += z * z * g;
            k[3] -= y * g;
            k[4] -= y * z * g;
            k[5] += y * y * g;
        }
    }
}

}  // namespace kob::integration_commune
