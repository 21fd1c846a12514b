// Closed-form integration of one law over one zone's geometry under one
// strain plane: the kernels the section mechanics and the generalised forces
// share. A polygon is integrated by Green's theorem in axes turned so that
// the strain depends on one coordinate; polygon edges and polyline segments
// are cut where their strain crosses a breakpoint, so that each piece lies in
// one interval and is integrated exactly.
//
// Every kernel adds into the caller's forces F = (N, My, Mz) and, when the
// context asks for them, tangent terms K (K11, K12, K22, K13, K23, K33). The
// law must have at least one interval; no point adds nothing.
#pragma once

#include <array>
#include <span>

namespace kob::integration_commune {

// Law, plane, weight and geometry of one integration.
struct contexte {
    std::span<const double> epsilons;  // breakpoints, one per interval
    const double* coeffs = nullptr;    // (deg + 1) x intervals, interval after interval
    int deg = -1;
    std::array<double, 3> d{};         // strain D1 + D2 z - D3 y
    double w = 0.0;                    // weight of a polyline (per length) or point set (per point)
    bool tangente = false;
    std::span<const std::array<double, 2>> points;  // (y, z)
};

double deformation_point(const std::array<double, 3>& d, double y, double z);

// Largest i >= 2 with eps >= epsilons(i), else 1; the first breakpoint is
// never compared. A NaN strain falls in the last interval.
int intervalle(double eps, std::span<const double> epsilons);

// One step of the walk from A (in interval ia) towards B: the piece ends at
// the first breakpoint crossed (B then becomes that point and j stays) or at
// B (j moves on). Strict tests: an end strain on a breakpoint does not cut.
void nouveau_point(const contexte& c, double ya, double za, int ia, int& j, double& yb, double& zb, int& ib,
                   double& e0, double& delta, double& dy, double& dz);

// Closed polygon, the closing edge (last point to first) walked first;
// anticlockwise gives positive results. The axes turn when |D3| >= 1e-9, a
// NaN D3 included.
void contour(const contexte& c, std::array<double, 3>& f, std::array<double, 6>& k);
// Open polyline weighted per unit length; no axes turned.
void profil(const contexte& c, std::array<double, 3>& f, std::array<double, 6>& k);
// Points weighted each by the weight, the law evaluated by Horner.
void semis(const contexte& c, std::array<double, 3>& f, std::array<double, 6>& k);

}  // namespace kob::integration_commune
