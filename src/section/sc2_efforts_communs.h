// What the section mechanics and the generalised forces with creep do alike
// once a record's raw integral is known: taking daughters out of a mother,
// the filling coefficient, the sum over a section's zones, and the Newton
// iteration on the strain plane.
#pragma once

#include <array>
#include <span>

#include "sc2_err_erreurs.h"
#include "sc2_gbd_zone.h"
#include "sc2_par_parametres.h"

namespace kob::efforts_communs {

using vec3 = std::array<double, 3>;
using vec6 = std::array<double, 6>;

template <std::size_t N>
void ajouter(std::array<double, N>& f, const std::array<double, N>& g, double c = 1.0) {
    for (std::size_t i = 0; i < N; ++i) f[i] += c * g[i];
}

// `brut(record, f, k)`: the record's integral under its hole weight, with
// the law and plane already in place; it sets f (and k when given).

// The raw integrals of the record's daughters, one generation only.
template <class Zone, class Brut>
void efforts_petites_f(std::span<const Zone> zones, const Zone& q, vec3& g, vec6* h, Brut&& brut) {
    g = {};
    if (h) *h = {};
    for (const int r : q.TAB_RANGS_FILLES) {
        vec3 fi{};
        vec6 ki{};
        brut(zones[static_cast<std::size_t>(r - 1)], fi, h ? &ki : nullptr);
        ajouter(g, fi);
        if (h) ajouter(*h, ki);
    }
}

// Takes a daughter out of its mother's sums. A variable polygon takes its own
// daughters out whole and the rest of itself in proportion to its filling.
template <class Zone, class Brut>
void oter_fille(std::span<const Zone> zones, const Zone& fille, vec3& f, vec6* k, Brut&& brut) {
    vec3 i{};
    vec6 j{};
    brut(fille, i, k ? &j : nullptr);
    const double c = fille.C_REMPLISSAGE;
    switch (fille.TYPE) {
        case ZONE_CONTOUR:
            ajouter(f, i, -1.0);
            if (k) ajouter(*k, j, -1.0);
            break;
        case ZONE_CONTOUR_VARIABLE: {
            vec3 g;
            vec6 h;
            efforts_petites_f(zones, fille, g, k ? &h : nullptr, brut);
            for (int m = 0; m < 3; ++m) f[m] -= g[m] + c * (i[m] - g[m]);
            if (k)
                for (int m = 0; m < 6; ++m) (*k)[m] -= h[m] + c * (j[m] - h[m]);
            break;
        }
        case ZONE_PROFIL:
        case ZONE_SEMIS:
            ajouter(f, i, -c);
            if (k) ajouter(*k, j, -c);
            break;
        default: break;
    }
}

// Scales by the filling coefficient, unless it is exactly 1.
inline void remplissage(double c, vec3& f, vec6* k) {
    if (c == 1.0) return;
    for (auto& x : f) x *= c;
    if (k)
        for (auto& x : *k) x *= c;
}

// Sum over the active records with a filling other than 0 of
// `zone(record, f, k)`.
template <class Zone, class ParZone>
void efforts_section(std::span<const Zone> zones, vec3& f, vec6* k, ParZone&& zone) {
    f = {};
    if (k) *k = {};
    for (const Zone& z : zones) {
        if (!z.ACTIVE || z.C_REMPLISSAGE == 0.0) continue;
        vec3 fz{};
        vec6 kz{};
        zone(z, fz, k ? &kz : nullptr);
        ajouter(f, fz);
        if (k) ajouter(*k, kz);
    }
}

// Where the two equilibria differ.
struct options_newton {
    // The first residual is scaled down to the tolerance instead of being
    // tested: the first evaluation never converges.
    bool reduire_premier_residu = false;
    // Fails when the last correction is below the strain tolerance of the plane.
    bool tester_stagnation = false;
    // Added to the number of evaluations before it is compared with the limit.
    int decalage_compteur = 0;
};

// Newton solution of F(D) = f from the d given; `evaluer(d, fd, k, statut)`
// gives the forces and tangent terms of a plane and sets the status. An
// exactly singular matrix restarts once from D2 = D3 = 10 D1. Status:
// (49020, 0) when the iteration fails; a 49010 the last evaluation left is
// cleared unless `verifier`; any other code is returned as it is.
template <class Evaluer>
void newton_plan(bool verifier, const vec3& f, vec3& d, const options_newton& o, SC2_STATUT& statut,
                 Evaluer&& evaluer) {
    const auto norme2 = [](const vec3& v) { return v[0] * v[0] + v[1] * v[1] + v[2] * v[2]; };
    const double tol = PAR_TOL_EFFORTS();
    const double tol_d = PAR_TOL_DEFORMATION();
    const double seuil = tol * tol * norme2(f);
    int iter = 1;
    double d2 = 0.0;   // |D|^2 after the last correction
    double dd2 = 1.0;  // |dD|^2 of the last correction
    bool singuliere = false;
    statut = {};
    for (;;) {
        vec3 fd{};
        vec6 k{};
        evaluer(d, fd, k, statut);
        vec3 r{f[0] - fd[0], f[1] - fd[1], f[2] - fd[2]};
        const double r2 = norme2(r);
        if (o.reduire_premier_residu && iter == 1) {
            if (r2 > seuil)
                for (auto& x : r) x *= seuil / r2;
        } else if (r2 <= seuil) {
            break;
        }
        if ((o.tester_stagnation && dd2 < tol_d * tol_d * d2) || iter + o.decalage_compteur > PAR_NBRE_ITER_MAX() ||
            d2 > PAR_NORME_MAX_DEFORM()) {
            statut = ERR_EQUILIBRE;
            break;
        }
        const double k11 = k[0], k12 = k[1], k22 = k[2], k13 = k[3], k23 = k[4], k33 = k[5];
        const double a11 = k22 * k33 - k23 * k23, a22 = k33 * k11 - k13 * k13, a33 = k11 * k22 - k12 * k12;
        const double a12 = k23 * k13 - k12 * k33, a13 = k12 * k23 - k22 * k13, a23 = k13 * k12 - k23 * k11;
        const double det = k11 * a11 + k12 * a12 + k13 * a13;
        if (det == 0.0) {
            if (singuliere) {
                statut = ERR_EQUILIBRE;
                break;
            }
            singuliere = true;
            d[1] = 10.0 * d[0];
            d[2] = 10.0 * d[0];
        } else {
            singuliere = false;
            const vec3 dd{(a11 * r[0] + a12 * r[1] + a13 * r[2]) / det, (a12 * r[0] + a22 * r[1] + a23 * r[2]) / det,
                          (a13 * r[0] + a23 * r[1] + a33 * r[2]) / det};
            dd2 = norme2(dd);
            ajouter(d, dd);
            d2 = norme2(d);
        }
        ++iter;
    }
    if (statut.code == ERR_EPSILON_LIM.code && !verifier) statut = {};
}

}  // namespace kob::efforts_communs
