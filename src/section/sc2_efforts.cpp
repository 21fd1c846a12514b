#include "sc2_efforts.h"

#include <cmath>
#include <new>

#include "sc2_par_parametres.h"
#include "sc2_rdm.h"
#include "sc2_zones_communes.h"

namespace kob {
namespace {

std::vector<EFF_LOC_ZONE> GLOB_LOC_ZONES;

// Context of one integration: the law and plane of the zone integrated for
// itself (kept while its daughters are taken out), the geometry and weight.
struct contexte_integration {
    const double* epsilons = nullptr;
    int m = 0;
    const double* coeffs = nullptr;  // (deg + 1) x m, piece after piece
    int deg = -1;
    std::array<double, 3> d{};
    double w = 0.0;
    bool tangente = false;
    const std::array<double, 2>* points = nullptr;
    int n = 0;
};
contexte_integration ctx;

bool non_nul(double x) { return !(x == 0.0); }  // a NaN counts as non-zero

double LOC_DEFORMATION_POINT(double y, double z) { return ctx.d[0] + ctx.d[1] * z - ctx.d[2] * y; }

// Largest i >= 2 with EPSILONS(i) <= eps, else 1; a NaN strain falls in the last.
int LOC_INTERVALLE(double eps) {
    int i = 1;
    for (int j = 2; j <= ctx.m; ++j) {
        if (eps < ctx.epsilons[j - 1]) break;
        i = j;
    }
    return i;
}

double coeff(int k, int i) { return ctx.coeffs[(i - 1) * (ctx.deg + 1) + k]; }

// One step along an edge from A (in piece iA) towards B, cut at the first
// breakpoint crossed; j moves on only when B is reached.
void LOC_NOUVEAU_POINT(double ya, double za, int ia, int& j, double& yb, double& zb, int& ib, double& e0,
                       double& delta, double& dy, double& dz) {
    ib = ia;
    e0 = LOC_DEFORMATION_POINT(ya, za);
    const double eb = LOC_DEFORMATION_POINT(yb, zb);
    delta = eb - e0;
    double t = 0.0;
    if (delta > 0.0 && ia < ctx.m && eb > ctx.epsilons[ia]) {
        ib = ia + 1;
        t = (ctx.epsilons[ia] - e0) / delta;
    } else if (delta < 0.0 && ia > 1 && eb < ctx.epsilons[ia - 1]) {
        ib = ia - 1;
        t = (ctx.epsilons[ia - 1] - e0) / delta;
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

// Coefficients of piece i and their flags.
struct piece {
    std::array<double, 4> a{};
    std::array<bool, 4> nn{};
};

piece lire_piece(int i) {
    piece p;
    for (int k = 0; k <= ctx.deg && k <= 3; ++k) {
        p.a[k] = coeff(k, i);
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

// S_r = int sigma t^r and T_r = int sigma' t^r over the piece of edge, zero
// coefficients skipped.
void sommes(const piece& p, const table_moments& e, int r_max, std::array<double, 4>& s, std::array<double, 4>& t) {
    s = {};
    t = {};
    for (int r = 0; r <= r_max && r <= 2; ++r)
        for (int k = 0; k <= ctx.deg && k <= 3; ++k)
            if (p.nn[k]) s[r] += p.a[k] * e[k][r];
    if (!ctx.tangente) return;
    for (int r = 0; r <= r_max + 1 && r <= 3; ++r) {
        if (p.nn[1]) t[r] += p.a[1] * e[0][r];
        if (p.nn[2]) t[r] += 2.0 * p.a[2] * e[1][r];
        if (p.nn[3]) t[r] += 3.0 * p.a[3] * e[2][r];
    }
}

void INT_EFFORTS_CONTOUR(std::array<double, 3>& f, std::array<double, 6>& k) {
    double n_ = 0, my = 0, mz = 0;
    std::array<double, 6> kp{};
    double c = 1.0, s = 0.0;
    const bool tourner = !(std::abs(ctx.d[2]) < 1e-9);
    if (tourner) {
        const double r = std::sqrt(ctx.d[1] * ctx.d[1] + ctx.d[2] * ctx.d[2]);
        c = ctx.d[1] / r;
        s = ctx.d[2] / r;
    }
    double yb = ctx.points[ctx.n - 1][0], zb = ctx.points[ctx.n - 1][1];
    int ib = LOC_INTERVALLE(LOC_DEFORMATION_POINT(yb, zb));
    int j = 1;
    while (j <= ctx.n) {
        const double ya = yb, za = zb;
        const int ia = ib;
        yb = ctx.points[j - 1][0];
        zb = ctx.points[j - 1][1];
        double e0, dl, dy, dz;
        LOC_NOUVEAU_POINT(ya, za, ia, j, yb, zb, ib, e0, dl, dy, dz);
        const piece p = lire_piece(ia);
        const table_moments e = moments(e0, dl);
        std::array<double, 4> sr, tr;
        sommes(p, e, 2, sr, tr);
        const double yat = c * ya + s * za, zat = c * za - s * ya;
        const double dyt = c * dy + s * dz, dzt = c * dz - s * dy;
        double pp = dzt * (yat * sr[0] + dyt * sr[1]);
        double q = dzt * (yat * sr[1] + dyt * sr[2]);
        n_ += pp;
        my += zat * pp + dzt * q;
        mz -= (yat * pp + dyt * q) / 2.0;
        if (ctx.tangente) {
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
    }
    if (!tourner) {
        f = {n_, my, mz};
        if (ctx.tangente) k = kp;
        return;
    }
    f = {n_, c * my - s * mz, c * mz + s * my};
    if (ctx.tangente) {
        k[0] = kp[0];
        k[1] = c * kp[1] - s * kp[3];
        k[3] = c * kp[3] + s * kp[1];
        k[2] = c * c * kp[2] + s * s * kp[5] - 2.0 * c * s * kp[4];
        k[4] = (c * c - s * s) * kp[4] + c * s * (kp[2] - kp[5]);
        k[5] = c * c * kp[5] + s * s * kp[2] + 2.0 * c * s * kp[4];
    }
}

void INT_EFFORTS_PROFIL(std::array<double, 3>& f, std::array<double, 6>& k) {
    double yb = ctx.points[0][0], zb = ctx.points[0][1];
    int ib = LOC_INTERVALLE(LOC_DEFORMATION_POINT(yb, zb));
    int j = 2;
    while (j <= ctx.n) {
        const double ya = yb, za = zb;
        const int ia = ib;
        yb = ctx.points[j - 1][0];
        zb = ctx.points[j - 1][1];
        double e0, dl, dy, dz;
        LOC_NOUVEAU_POINT(ya, za, ia, j, yb, zb, ib, e0, dl, dy, dz);
        const piece p = lire_piece(ia);
        const table_moments e = moments(e0, dl);
        std::array<double, 4> sr, tr;
        sommes(p, e, 1, sr, tr);
        const double ww = ctx.w * std::sqrt(dy * dy + dz * dz);
        f[0] += ww * sr[0];
        f[1] += ww * (za * sr[0] + dz * sr[1]);
        f[2] -= ww * (ya * sr[0] + dy * sr[1]);
        if (ctx.tangente) {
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
    }
}

void INT_EFFORTS_SEMIS(std::array<double, 3>& f, std::array<double, 6>& k) {
    for (int j = 0; j < ctx.n; ++j) {
        const double y = ctx.points[j][0], z = ctx.points[j][1];
        const double eps = LOC_DEFORMATION_POINT(y, z);
        const int i = LOC_INTERVALLE(eps);
        if (ctx.deg < 0) continue;
        double sigma = coeff(ctx.deg, i);
        for (int m = ctx.deg - 1; m >= 0; --m) sigma = sigma * eps + coeff(m, i);
        const double fw = ctx.w * sigma;
        f[0] += fw;
        f[1] += z * fw;
        f[2] -= y * fw;
        if (ctx.tangente) {
            double ds = ctx.deg * coeff(ctx.deg, i);
            for (int m = ctx.deg - 1; m >= 1; --m) ds = ds * eps + m * coeff(m, i);
            const double g = ctx.w * ds;
            k[0] += g;
            k[1] += z * g;
            k[2] += z * z * g;
            k[3] -= y * g;
            k[4] -= y * z * g;
            k[5] += y * y * g;
        }
    }
}

double LOC_PARAM_SURFACE(const EFF_LOC_ZONE& zone, bool propre) { return zones_communes::param_surface(zone, propre); }

void LOC_PREPARE_GLOBAL_MERE(const EFF_LOC_ZONE& zone, const std::array<double, 3>& d) {
    ctx.epsilons = zone.LOI.EPSILONS.data();
    ctx.m = GBD_LOI_NBRE_INTERV(zone.LOI);
    ctx.coeffs = zone.LOI.COEFFS.data();
    ctx.deg = ctx.m > 0 ? GBD_LOI_DEGRE(zone.LOI) : -1;
    if (zone.TYPE_DEFORM == DEFORM_AJOUTEE)
        ctx.d = {d[0] + zone.DEFORMATION[0], d[1] + zone.DEFORMATION[1], d[2] + zone.DEFORMATION[2]};
    else
        ctx.d = zone.DEFORMATION;
}

// One record's geometry under the law and plane in place.
void LOC_EFFORTS(const EFF_LOC_ZONE& zone, std::array<double, 3>& f, std::array<double, 6>* k, bool propre) {
    f = {};
    ctx.tangente = k != nullptr;
    std::array<double, 6> scratch{};
    std::array<double, 6>& kk = k ? *k : scratch;
    kk = {};
    ctx.w = LOC_PARAM_SURFACE(zone, propre);
    if (ctx.w == 0.0) return;
    ctx.points = zone.YZ_POINTS.data();
    ctx.n = static_cast<int>(zone.YZ_POINTS.size());
    // Without a law nothing is integrated (an active record always has one).
    if (ctx.m <= 0 || ctx.deg < 0 || ctx.n == 0) return;
    switch (zone.TYPE) {
        case ZONE_SEMIS: INT_EFFORTS_SEMIS(f, kk); break;
        case ZONE_PROFIL: INT_EFFORTS_PROFIL(f, kk); break;
        case ZONE_CONTOUR:
        case ZONE_CONTOUR_VARIABLE: INT_EFFORTS_CONTOUR(f, kk); break;
        default: break;
    }
}

void soustraire(std::array<double, 3>& f, const std::array<double, 3>& g, double c = 1.0) {
    for (int i = 0; i < 3; ++i) f[i] -= c * g[i];
}
void soustraire(std::array<double, 6>& f, const std::array<double, 6>& g, double c = 1.0) {
    for (int i = 0; i < 6; ++i) f[i] -= c * g[i];
}

// Hole integrals of a record's daughters.
void LOC_EFFORTS_PETITES_F(const EFF_LOC_ZONE& zone, std::array<double, 3>& g, std::array<double, 6>* h) {
    g = {};
    if (h) *h = {};
    for (const int r : zone.TAB_RANGS_FILLES) {
        std::array<double, 3> fi;
        std::array<double, 6> ki;
        LOC_EFFORTS(GLOB_LOC_ZONES[r - 1], fi, h ? &ki : nullptr, false);
        soustraire(g, fi, -1.0);
        if (h) soustraire(*h, ki, -1.0);
    }
}

// Takes a daughter out of its mother's sums, with the mother's law and plane.
void LOC_OTER_FILLE(const EFF_LOC_ZONE& fille, std::array<double, 3>& f, std::array<double, 6>* k) {
    std::array<double, 3> i;
    std::array<double, 6> j;
    LOC_EFFORTS(fille, i, k ? &j : nullptr, false);
    const double c = fille.C_REMPLISSAGE;
    switch (fille.TYPE) {
        case ZONE_CONTOUR:
            soustraire(f, i);
            if (k) soustraire(*k, j);
            break;
        case ZONE_CONTOUR_VARIABLE: {
            std::array<double, 3> g;
            std::array<double, 6> h;
            LOC_EFFORTS_PETITES_F(fille, g, k ? &h : nullptr);
            for (int m = 0; m < 3; ++m) f[m] -= g[m] + c * (i[m] - g[m]);
            if (k)
                for (int m = 0; m < 6; ++m) (*k)[m] -= h[m] + c * (j[m] - h[m]);
            break;
        }
        case ZONE_PROFIL:
        case ZONE_SEMIS:
            soustraire(f, i, c);
            if (k) soustraire(*k, j, c);
            break;
        default: break;
    }
}

bool LOC_EST_PLASTIFIEE(const EFF_LOC_ZONE& zone) {
    return zones_communes::hors_bornes(zone.YZ_POINTS, zone.LOI, zone.EPSILON_DECALAGE, ctx.d);
}

void LOC_ZONE_CALCUL(GBD_SECT& section, const GBD_ZONE& zone, int etat_lim, EFF_LOC_ZONE& rec, SC2_STATUT& statut) {
    zones_communes::remplir_zone(section, zone, etat_lim, rec, statut);
    if (statut.code != 0) ERR_TRAITER("LOC_Zone_Calcul", statut);
}

void LOC_LISTE_FILLES(EFF_LOC_ZONE& rec, SC2_STATUT& statut) {
    try {
        zones_communes::liste_filles<EFF_LOC_ZONE>(GLOB_LOC_ZONES, rec, statut);
    } catch (const std::bad_alloc&) {
        statut = ERR_ALLOC;
    }
    if (statut.code != 0) ERR_TRAITER("LOC_Liste_Filles", statut);
}

bool rang_valide(int rang) { return rang >= 1 && rang <= static_cast<int>(GLOB_LOC_ZONES.size()); }

}  // namespace

void EFF_VIDER() { std::vector<EFF_LOC_ZONE>().swap(GLOB_LOC_ZONES); }

int EFF_NBRE_ZONES() { return static_cast<int>(GLOB_LOC_ZONES.size()); }

std::span<EFF_LOC_ZONE> EFF_LOC_ZONES() { return GLOB_LOC_ZONES; }

void EFF_SECTION_CALCUL(GBD_SECT& section, int etat_lim, SC2_STATUT& statut) {
    statut = {};
    EFF_VIDER();
    const auto echec = [&] {
        ERR_TRAITER("EFF_Section_Calcul", statut);
        EFF_VIDER();
    };
    const int n = std::max(0, GBD_SECT_NBRE_ZONES(section));
    try {
        GLOB_LOC_ZONES.resize(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
        statut = ERR_ALLOC;
        return echec();
    }
    GBD_ZONE* zone = GBD_SECT_PREMIERE_ZONE(section);
    for (int i = 0; i < n && zone; ++i) {
        LOC_ZONE_CALCUL(section, *zone, etat_lim, GLOB_LOC_ZONES[i], statut);
        if (statut.code != 0) return echec();
        zone = GBD_SECT_ZONE_SUIVANTE(section);
    }
    for (auto& rec : GLOB_LOC_ZONES) {
        LOC_LISTE_FILLES(rec, statut);
        if (statut.code != 0) return echec();
    }
    for (int i = 1; i <= n; ++i)
        for (const int r : GLOB_LOC_ZONES[i - 1].TAB_RANGS_FILLES) GLOB_LOC_ZONES[r - 1].RANG_MERE = i;
}

void EFF_EFFORTS_ZONE(const EFF_LOC_ZONE& zone, const std::array<double, 3>& d, std::array<double, 3>& f,
                      std::array<double, 6>* k, SC2_STATUT* statut) {
    LOC_PREPARE_GLOBAL_MERE(zone, d);
    LOC_EFFORTS(zone, f, k, true);
    if (statut && statut->code == 0 && LOC_EST_PLASTIFIEE(zone)) *statut = with_detail(ERR_EPSILON_LIM, zone.NUM_ZONE);
    for (const int r : zone.TAB_RANGS_FILLES) LOC_OTER_FILLE(GLOB_LOC_ZONES[r - 1], f, k);
    const double c = zone.C_REMPLISSAGE;
    if (c != 1.0) {
        for (auto& x : f) x *= c;
        if (k)
            for (auto& x : *k) x *= c;
    }
}

void EFF_EFFORTS_SECTION(const std::array<double, 3>& d, std::array<double, 3>& f, std::array<double, 6>* k,
                         SC2_STATUT* statut) {
    f = {};
    if (k) *k = {};
    if (statut) *statut = {};
    for (const auto& zone : GLOB_LOC_ZONES) {
        if (!zone.ACTIVE || zone.C_REMPLISSAGE == 0.0) continue;
        std::array<double, 3> fz;
        std::array<double, 6> kz;
        EFF_EFFORTS_ZONE(zone, d, fz, k ? &kz : nullptr, statut);
        soustraire(f, fz, -1.0);
        if (k) soustraire(*k, kz, -1.0);
    }
}

void EFF_MAT_ZONE(std::array<double, 6>& k, int rang) {
    k = {};
    if (!rang_valide(rang) || !GLOB_LOC_ZONES[rang - 1].ACTIVE) return;
    std::array<double, 3> f;
    EFF_EFFORTS_ZONE(GLOB_LOC_ZONES[rang - 1], {0.0, 0.0, 0.0}, f, &k);
}

void EFF_MAT_ACIER(std::array<double, 3>& f, int rang, const std::array<double, 3>& d) {
    f = {};
    if (!rang_valide(rang)) return;
    EFF_LOC_ZONE& zone = GLOB_LOC_ZONES[rang - 1];
    const double c = zone.C_REMPLISSAGE;
    zone.C_REMPLISSAGE = 1.0;
    if (zone.ACTIVE) {
        EFF_EFFORTS_ZONE(zone, d, f);
        if (zone.P_TROU != 0.0 && zone.RANG_MERE > 0 && GLOB_LOC_ZONES[zone.RANG_MERE - 1].ACTIVE) {
            LOC_PREPARE_GLOBAL_MERE(GLOB_LOC_ZONES[zone.RANG_MERE - 1], d);
            LOC_OTER_FILLE(zone, f, nullptr);
        }
    }
    zone.C_REMPLISSAGE = c;
}

void EFF_SOLLICITER_SECTION(bool verifier, const std::array<double, 3>& f, std::array<double, 3>& d,
                            SC2_STATUT& statut) {
    const auto norme2 = [](const std::array<double, 3>& v) { return v[0] * v[0] + v[1] * v[1] + v[2] * v[2]; };
    const double tol = PAR_TOL_EFFORTS();
    const double seuil = tol * tol * norme2(f);
    int iter = 1;
    double s = 0.0;
    bool singuliere = false;
    statut = {};
    for (;;) {
        std::array<double, 3> fd;
        std::array<double, 6> k;
        EFF_EFFORTS_SECTION(d, fd, &k, &statut);
        std::array<double, 3> r{f[0] - fd[0], f[1] - fd[1], f[2] - fd[2]};
        const double r2 = norme2(r);
        if (iter == 1) {
            if (r2 > seuil)
                for (auto& x : r) x *= seuil / r2;
        } else if (r2 <= seuil) {
            break;
        }
        if (iter > PAR_NBRE_ITER_MAX() || s > PAR_NORME_MAX_DEFORM()) {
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
            d[0] += (a11 * r[0] + a12 * r[1] + a13 * r[2]) / det;
            d[1] += (a12 * r[0] + a22 * r[1] + a23 * r[2]) / det;
            d[2] += (a13 * r[0] + a23 * r[1] + a33 * r[2]) / det;
            s = norme2(d);
        }
        ++iter;
    }
    if (statut.code == ERR_EPSILON_LIM.code && !verifier) statut = {};
}

double EFF_SURFACE_RANG_ZONE(int rang) { return zones_communes::surface_rang<EFF_LOC_ZONE>(GLOB_LOC_ZONES, rang); }

double EFF_SURFACE_ZONE(int zone) { return zones_communes::surface_numero<EFF_LOC_ZONE>(GLOB_LOC_ZONES, zone); }

void SC2_EFFORTS_RESET_ETAT() {
    EFF_VIDER();
    ctx = {};
}

}  // namespace kob
