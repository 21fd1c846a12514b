#include "kob_stabi.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kob_calcul.h"
#include "kob_chgmt.h"
#include "kob_kob.h"
#include "kob_math.h"
#include "kob_parem.h"
#include "kob_parem_seg.h"
#include "kob_solam.h"
#include "kob_solam_seg.h"
#include "kob_solav.h"

namespace kob {
namespace {

using stability::WESTERGAARD;
using stability::WESTERGAARD_SOUS_PRESSION;
using wall::EPS_GEOM;
using wall::VALEUR_NON_SAISIE;

// Sense flag of the normal-pressure resultant: keep it, or reverse it.
constexpr int SENS_DIRECT = 1;
constexpr int SENS_INVERSE = 0;

struct action {
    double h = 0.0;
    double v = 0.0;
    double m = 0.0;

    action& operator+=(const action& o) {
        h += o.h;
        v += o.v;
        m += o.m;
        return *this;
    }
};

struct sismique {
    double kh = 0.0;
    double kv = 0.0;
};

sismique lire_sismique() {
    sismique s;
    double ag = 0.0, sol = 0.0, nmax = 0.0;
    int annexe_f = 0;
    KOB_CALCUL_MATH_LECTURE_EFFET_SISMIQUE(s.kh, s.kv, ag, sol, nmax, annexe_f);
    return s;
}

double largeur() {
    double b = 0.0;
    KOB_KOB_MATH_LECTURE_LARGEUR_KOB(b);
    return b;
}

struct eau {
    double gamma_w = 0.0;
    int i_eau = 1;
};

eau eau_amont() {
    eau e;
    int i_situation = 0;
    KOB_SOLAM_MATH_LECTURE_NATURE_EAU(e.gamma_w, e.i_eau, i_situation);
    return e;
}

eau eau_aval() {
    eau e;
    int i_situation = 0;
    KOB_SOLAV_MATH_LECTURE_NATURE_EAU(e.gamma_w, e.i_eau, i_situation);
    return e;
}

// Scale of the hydrostatic pressures of water moving with the soil.
double facteur_hydrostatique(const eau& e, double kh) {
    const double ikh = e.i_eau * kh;
    return 1.0 + ikh * ikh;
}

// Water level and buoyant unit weight of a side; no zone when gamma' = -1.
struct nappe {
    double y_w = wall::COTE_NAPPE_ABSENTE;
    double gamma_prime = VALEUR_NON_SAISIE;
    bool existe() const { return gamma_prime != VALEUR_NON_SAISIE; }
};

nappe nappe_amont() {
    nappe n;
    int flag = 0;
    KOB_SOLAM_MATH_LECTURE_ZONE_HYDRO(n.y_w, n.gamma_prime, flag);
    return n;
}

nappe nappe_aval() {
    nappe n;
    KOB_SOLAV_MATH_LECTURE_ZONE_HYDRO(n.y_w, n.gamma_prime);
    return n;
}

struct bloc {
    double a1 = 0.0, xg1 = 0.0, yg1 = 0.0;
    double a2 = 0.0, xg2 = 0.0, yg2 = 0.0;
};

// The soil blocks are cached by their objects: computed on the first read
// after a change of the model, A1 = -1 marking a cache not yet filled.
bool bloc_amont(bloc& b, int& ierr) {
    KOB_SOLAM_MATH_LECTURE_SECTION_CENTRE(b.a1, b.xg1, b.yg1, b.a2, b.xg2, b.yg2);
    if (b.a1 != VALEUR_NON_SAISIE) return true;
    KOB_SOLAM_MATH_CALCUL_SECTION_CENTRE(b.a1, b.xg1, b.yg1, b.a2, b.xg2, b.yg2, ierr);
    if (ierr != 0) return false;
    KOB_SOLAM_MATH_STOCKER_SECTION_CENTRE(b.a1, b.xg1, b.yg1, b.a2, b.xg2, b.yg2);
    return true;
}

bool bloc_aval(bloc& b, int& ierr) {
    KOB_SOLAV_MATH_LECTURE_SECTION_CENTRE(b.a1, b.xg1, b.yg1, b.a2, b.xg2, b.yg2);
    if (b.a1 != VALEUR_NON_SAISIE) return true;
    KOB_SOLAV_MATH_CALCUL_SECTION_CENTRE(b.a1, b.xg1, b.yg1, b.a2, b.xg2, b.yg2, ierr);
    if (ierr != 0) return false;
    KOB_SOLAV_MATH_STOCKER_SECTION_CENTRE(b.a1, b.xg1, b.yg1, b.a2, b.xg2, b.yg2);
    return true;
}

// Action of a weight: inertia KH times GAMMA_H, vertical (1 + KV) times
// GAMMA_V, on the area A at (XG, YG).
action poids(double gamma_h, double gamma_v, double a, double xg, double yg, const sismique& s) {
    action r;
    r.h = -s.kh * gamma_h * a;
    r.v = -(1.0 + s.kv) * gamma_v * a;
    r.m = r.v * xg - r.h * yg;
    return r;
}

action normale(int sens, double x1, double y1, double p1, double x2, double y2, double p2) {
    action r;
    KOB_MATH_ACTION_POUSSEE_TRAPEZOIDALE_NORMALE(sens, x1, y1, p1, x2, y2, p2, r.h, r.v, r.m);
    return r;
}

void sortir(const action& a, double b, double& h, double& v, double& m) {
    h = a.h * b;
    v = a.v * b;
    m = a.m * b;
}

// The soil weights of one side; GAMMA above the water, GAMMA_D for the
// inertia of the submerged part with free water.
void poids_sol(double gamma, double gamma_d, const bloc& bl, const nappe& n, const eau& e, const sismique& s,
               double b, double& h1, double& v1, double& m1, double& h2, double& v2, double& m2) {
    const action haut = poids(gamma, gamma, bl.a1, bl.xg1, bl.yg1, s);
    const double i = e.i_eau;
    const action bas = poids(i * n.gamma_prime + (1.0 - i) * gamma_d, n.gamma_prime, bl.a2, bl.xg2, bl.yg2, s);
    sortir(haut, b, h1, v1, m1);
    sortir(bas, b, h2, v2, m2);
}

// The pore water of the submerged part: no vertical increment, inertia only
// when the water moves with the soil.
void poids_eau(const bloc& bl, const eau& e, const sismique& s, double b, double& h, double& v, double& m) {
    action r;
    r.h = -e.i_eau * s.kh * e.gamma_w * bl.a2;
    r.v = -e.gamma_w * bl.a2;
    r.m = r.v * bl.xg2 - r.h * bl.yg2;
    sortir(r, b, h, v, m);
}

// Hydrodynamic pressure of free water at DEPTH below the level.
double increment_sous_pression(const eau& e, double kh, double depth) {
    return e.i_eau == 0 ? WESTERGAARD_SOUS_PRESSION * kh * e.gamma_w * depth : 0.0;
}

}  // namespace

void KOB_STABI_MATH_CALCUL_ACTION_POIDS_KOB(double& h, double& v, double& m, int& ierr) {
    ierr = 0;
    double gamma = 0.0;
    KOB_KOB_MATH_LECTURE_POIDS_KOB(gamma, ierr);
    if (ierr != 0) return;
    const sismique s = lire_sismique();
    int n = 0;
    KOB_KOB_MATH_LECTURE_NOMBRE_SEGMENT_KOB(n);
    const double b = largeur();
    double a = 0.0, xg = 0.0, yg = 0.0;
    KOB_KOB_MATH_LECTURE_SECTION_CENTRE_KOB(a, xg, yg);
    if (a == VALEUR_NON_SAISIE) {
        KOB_KOB_MATH_CALCUL_SECTION_CENTRE_KOB(1, 0.0, n, 1.0, a, xg, yg, ierr);
        if (ierr != 0) return;
        KOB_KOB_MATH_STOCKER_SECTION_CENTRE_KOB(a, xg, yg);
    }
    sortir(poids(gamma, gamma, a, xg, yg, s), b, h, v, m);
}

void KOB_STABI_MATH_CALCUL_ACTION_POIDS_SOL_AMONT(double& h1, double& v1, double& m1, double& h2, double& v2,
                                                  double& m2, int& ierr) {
    ierr = 0;
    double phi = 0.0, c = 0.0, gamma = 0.0, gamma_d = 0.0, k = 0.0;
    KOB_SOLAM_MATH_LECTURE_NATURE(phi, c, gamma, gamma_d, k, ierr);
    if (ierr != 0) return;
    const eau e = eau_amont();
    const sismique s = lire_sismique();
    const nappe n = nappe_amont();
    const double b = largeur();
    bloc bl;
    if (!bloc_amont(bl, ierr)) return;
    poids_sol(gamma, gamma_d, bl, n, e, s, b, h1, v1, m1, h2, v2, m2);
}

void KOB_STABI_MATH_CALCUL_ACTION_POIDS_EAU_AMONT(double& h, double& v, double& m, int& ierr) {
    ierr = 0;
    const eau e = eau_amont();
    const sismique s = lire_sismique();
    const double b = largeur();
    bloc bl;
    if (!bloc_amont(bl, ierr)) return;
    poids_eau(bl, e, s, b, h, v, m);
}

void KOB_STABI_MATH_CALCUL_ACTION_POIDS_SOL_AVAL(double& h1, double& v1, double& m1, double& h2, double& v2,
                                                 double& m2, int& ierr) {
    ierr = 0;
    double gamma = 0.0, gamma_d = 0.0, r3 = 0.0, y_inf = 0.0, k = 0.0;
    KOB_SOLAV_MATH_LECTURE_NATURE(gamma, gamma_d, r3, y_inf, k, ierr);
    if (ierr != 0) return;
    const sismique s = lire_sismique();
    const nappe n = nappe_aval();
    const double b = largeur();
    const eau e = eau_aval();
    bloc bl;
    if (!bloc_aval(bl, ierr)) return;
    poids_sol(gamma, gamma_d, bl, n, e, s, b, h1, v1, m1, h2, v2, m2);
}

void KOB_STABI_MATH_CALCUL_ACTION_POIDS_EAU_AVAL(double& h, double& v, double& m, int& ierr) {
    ierr = 0;
    const eau e = eau_aval();
    const sismique s = lire_sismique();
    const double b = largeur();
    bloc bl;
    if (!bloc_aval(bl, ierr)) return;
    poids_eau(bl, e, s, b, h, v, m);
}

void KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_AMONT(double& h, double& v, double& m, int& ierr) {
    ierr = 0;
    h = v = m = 0.0;
    const eau e = eau_amont();
    const sismique s = lire_sismique();
    const nappe n = nappe_amont();
    const double b = largeur();
    if (!n.existe()) return;
    const double yw = n.y_w;

    // The first segment whose end lies below the level (or the last one).
    int nf = 0;
    KOB_PAREM_SEG_MATH_LECTURE_NOMBRE_SEGMENT(nf);
    int i = 1;
    double x = 0.0, y = 0.0;
    for (;;) {
        KOB_PAREM_MATH_LECTURE_CARTESIEN_SEGMENT(i, x, y, ierr);
        if (ierr != 0) return;
        if (!(y - yw >= -EPS_GEOM && i < nf)) break;
        ++i;
    }
    double xs = 0.0, ys = 0.0, xe = 0.0, ye = 0.0;
    KOB_PAREM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(i, xs, ys, xe, ye, ierr);
    if (ierr != 0) return;
    if (ys - yw > EPS_GEOM && ye - yw > EPS_GEOM) return;
    if (!(std::abs(ys - ye) < EPS_GEOM)) {
        xs += (xe - xs) * (yw - ys) / (ye - ys);
        ys = yw;
    }
    const double xt = xs;

    const double f = facteur_hydrostatique(e, s.kh);
    action r = normale(SENS_DIRECT, xs, ys, 0.0, xe, ye, e.gamma_w * (yw - ye) * f);
    double xf = xe, yf = ye;
    for (int j = i + 1; j <= nf; ++j) {
        double x1 = 0.0, y1 = 0.0;
        KOB_PAREM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(j, x1, y1, xf, yf, ierr);
        if (ierr != 0) return;
        r += normale(SENS_DIRECT, x1, y1, e.gamma_w * (yw - y1) * f, xf, yf, e.gamma_w * (yw - yf) * f);
    }

    if (e.i_eau == 0) {
        // Normal to the chord from the level on the facing to its end,
        // 0.6 h below the level.
        const double hauteur = yw - yf;
        action w;
        w.h = -WESTERGAARD * s.kh * e.gamma_w * hauteur * hauteur;
        w.v = -WESTERGAARD * s.kh * e.gamma_w * hauteur * (xf - xt);
        const double xc = xt + 0.6 * (xf - xt);
        const double yc = yw - 0.6 * hauteur;
        w.m = w.v * xc - w.h * yc;
        r += w;
    }
    sortir(r, b, h, v, m);
}

void KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_AVAL(double& h, double& v, double& m, int& ierr) {
    ierr = 0;
    h = v = m = 0.0;
    const eau e = eau_aval();
    const sismique s = lire_sismique();
    const nappe n = nappe_aval();
    const double b = largeur();
    if (!n.existe()) return;
    double gamma = 0.0, gamma_d = 0.0, r3 = 0.0, y_inf = 0.0, k = 0.0;
    KOB_SOLAV_MATH_LECTURE_NATURE(gamma, gamma_d, r3, y_inf, k, ierr);
    if (ierr != 0) return;
    const double yw = n.y_w;
    if (!(yw > y_inf)) return;
    const double d = yw - y_inf;

    action r = normale(SENS_DIRECT, 0.0, y_inf, e.gamma_w * d * facteur_hydrostatique(e, s.kh), 0.0, yw, 0.0);
    if (e.i_eau == 0) {
        const double dh = WESTERGAARD * s.kh * e.gamma_w * d * d;
        r.h += dh;
        r.m -= dh * (yw - 0.6 * d);
    }
    sortir(r, b, h, v, m);
}

void KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_SEMELLE(double kh, double /*kv*/, double f8, double f9, double& h,
                                                      double& v, double& m, int& ierr) {
    ierr = 0;
    h = v = m = 0.0;
    const double b = largeur();
    const eau e_am = eau_amont();
    const nappe n_am = nappe_amont();
    int nf = 0;
    std::array<int, wall::NB_SEG_KOB_MAX> flags{};
    KOB_KOB_MATH_LECTURE_LIGNE_SEMELLE_KOB(nf, flags, ierr);
    if (ierr != 0) return;
    double xh = 0.0, yh = 0.0;
    KOB_KOB_MATH_LECTURE_SEGMENT_KOB(nf, xh, yh, ierr);
    if (ierr != 0) return;

    // The hydrodynamic increments are added after the water factors.
    double pu = 0.0;
    if (n_am.existe() && n_am.y_w > yh) {
        const double depth = n_am.y_w - yh;
        pu = e_am.gamma_w * depth * facteur_hydrostatique(e_am, kh) * f8 + increment_sous_pression(e_am, kh, depth);
    }
    // The downstream depth is measured from the level of O.
    const eau e_av = eau_aval();
    const nappe n_av = nappe_aval();
    double pd = 0.0;
    if (n_av.existe() && n_av.y_w > EPS_GEOM) {
        const double depth = n_av.y_w;
        pd = e_av.gamma_w * depth * facteur_hydrostatique(e_av, kh) * f9 + increment_sous_pression(e_av, kh, depth);
    }
    if (!(pu > EPS_GEOM || pd > EPS_GEOM)) return;

    std::array<double, wall::NB_SEG_KOB_MAX> longueurs{};
    double total = 0.0;
    for (int i = 1; i <= nf; ++i) {
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        KOB_KOB_MATH_LECTURE_EXTREMITE_SEGMENT_KOB(i, x1, y1, x2, y2, ierr);
        if (ierr != 0) return;
        longueurs[static_cast<std::size_t>(i - 1)] = std::hypot(x2 - x1, y2 - y1);
        total += longueurs[static_cast<std::size_t>(i - 1)];
    }
    // Linear along the underside from pd at O to pu at the heel end; the
    // reversed sense makes the water push the underside up.
    action r;
    double p1 = pd;
    for (int i = 1; i <= nf; ++i) {
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        KOB_KOB_MATH_LECTURE_EXTREMITE_SEGMENT_KOB(i, x1, y1, x2, y2, ierr);
        if (ierr != 0) return;
        const double p2 = p1 + (pu - pd) * longueurs[static_cast<std::size_t>(i - 1)] / total;
        r += normale(SENS_INVERSE, x1, y1, p1, x2, y2, p2);
        p1 = p2;
    }
    sortir(r, b, h, v, m);
}

void KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL(double kh, double kv, double f6, double f7, double f10,
                                                   double& h, double& v, double& m, bool& cancelled,
                                                   bool& computed, int& ierr) {
    ierr = 0;
    cancelled = false;
    double xp = 0.0, yp = 0.0;
    int iseg = 0;
    KOB_SOLAV_MATH_LECTURE_PROFIL(xp, yp, iseg, ierr);
    if (ierr != 0) return;
    const nappe n = nappe_aval();
    const eau e = eau_aval();
    double gamma = 0.0, gamma_d = 0.0, r3 = 0.0, y_inf = 0.0, k = 0.0;
    KOB_SOLAV_MATH_LECTURE_NATURE(gamma, gamma_d, r3, y_inf, k, ierr);
    if (ierr != 0) return;
    double q = 0.0;
    KOB_CHGMT_MATH_LECTURE_CHARGE_AVAL(q);
    const double b = largeur();

    // The diagram on x = 0: gamma F6 down to the water level (or y_inf),
    // gamma' F7 below it, both with the vertical seismic factor.
    const double f = n.existe() ? std::max(n.y_w, y_inf) : y_inf;
    const double p_sol = k * q * f10;
    const double pf = k * (gamma * f6 * (1.0 + kv) * (yp - f) + q * f10);
    action r = normale(SENS_DIRECT, 0.0, f, pf, 0.0, yp, p_sol);
    if (f - y_inf > EPS_GEOM)
        r += normale(SENS_DIRECT, 0.0, y_inf, pf + k * n.gamma_prime * f7 * (f - y_inf) * (1.0 + kv), 0.0, f, pf);

    bloc bl;
    if (!bloc_aval(bl, ierr)) return;
    // The inertia of the soil carried in front of the wall, unweighted.
    double hi = 0.0, mi = 0.0;
    if (n.existe() && (e.i_eau == 1 || gamma_d != VALEUR_NON_SAISIE)) {
        const double i = e.i_eau;
        const double hi1 = -kh * gamma * bl.a1;
        const double hi2 = -kh * (i * (n.gamma_prime + e.gamma_w) + (1.0 - i) * gamma_d) * bl.a2;
        hi = hi1 + hi2;
        mi = -hi1 * bl.yg1 - hi2 * bl.yg2;
    }
    r.h = std::max(0.0, r.h + hi);
    if (r.h > 0.0) {
        r.m += mi;
    } else {
        r = {};
        cancelled = true;
    }
    sortir(r, b, h, v, m);
    computed = true;
}

void KOB_STABI_MATH_CALCUL_ACTION_CHARGE_AVAL(double& h, double& v, double& m, int& ierr) {
    ierr = 0;
    double q = 0.0;
    KOB_CHGMT_MATH_LECTURE_CHARGE_AVAL(q);
    double xp = 0.0, yp = 0.0;
    int iseg_p = 0;
    KOB_SOLAV_MATH_LECTURE_PROFIL(xp, yp, iseg_p, ierr);
    if (ierr != 0) return;
    int iseg_f = 0;
    double t = 0.0;
    KOB_SOLAV_MATH_LECTURE_POSITION_PAREMENT(iseg_f, t, ierr);
    if (ierr != 0) return;
    const double b = largeur();
    action r;
    if (q > EPS_GEOM) {
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        KOB_KOB_MATH_LECTURE_EXTREMITE_SEGMENT_KOB(iseg_f, x1, y1, x2, y2, ierr);
        if (ierr != 0) return;
        const double xf = x1 + t * (x2 - x1);
        if (xf < xp) r = normale(SENS_DIRECT, xf, yp, q, xp, yp, q);
    }
    sortir(r, b, h, v, m);
}

void KOB_STABI_MATH_CALCUL_ACTION_CHARGE_AMONT(int& nl, stability::per_loading& h, stability::per_loading& v,
                                               stability::per_loading& m, int& ierr) {
    ierr = 0;
    KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_CHARGEMENT(nl);
    int k = 0;
    KOB_PAREM_SEG_MATH_LECTURE_ORIGINE(k);
    const double b = largeur();
    for (int i = 1; i <= nl; ++i) h(i) = v(i) = m(i) = 0.0;
    if (nl <= 0) return;

    // Only the loads between the wall and the facing origin act directly:
    // those beyond it act through the earth thrust.
    for (int j = 1; j <= k - 1; ++j) {
        pieces_segment pieces;
        KOB_CHGMT_MATH_LECTURE_CHARGE_SEGMENT_REMBLAI(j, pieces, ierr);
        if (ierr != 0) return;
        double l = 0.0, beta = 0.0;
        KOB_SOLAM_SEG_MATH_LECTURE_POLAIRE_SEGMENT_REMBLAI(j, l, beta, ierr);
        if (ierr != 0) return;
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        KOB_SOLAM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT_REMBLAI(j, x1, y1, x2, y2, ierr);
        if (ierr != 0) return;
        for (int r = 0; r < pieces.n; ++r) {
            const auto idx = static_cast<std::size_t>(r);
            const double p1 = pieces.p1[idx];
            const double p2 = pieces.p2[idx];
            const double alpha = pieces.incn[idx];
            action a;
            if (pieces.type[idx] == wall::CHARGE_COUTEAU) {
                const double angle = wall::PI / 180.0 * (beta + alpha);
                a.h = p1 * std::sin(angle);
                a.v = -p1 * std::cos(angle);
                a.m = x1 * a.v - y1 * a.h;
            } else {
                KOB_MATH_ACTION_POUSSEE_TRAPEZOIDALE(x1, y1, p1, x2, y2, p2, alpha, a.h, a.v, a.m);
            }
            const int c = pieces.chargement[idx];
            h(c) += a.h;
            v(c) += a.v;
            m(c) += a.m;
        }
    }
    for (int i = 1; i <= nl; ++i) {
        h(i) *= b;
        v(i) *= b;
        m(i) *= b;
    }
}

void KOB_STABI_MATH_CALCUL_ACTION_CHARGE_KOBALLE(int& nl, stability::per_loading& h, stability::per_loading& v,
                                                 stability::per_loading& m, int& ierr) {
    ierr = 0;
    KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_CHARGEMENT(nl);
    const double b = largeur();
    for (int i = 1; i <= nl; ++i) h(i) = v(i) = m(i) = 0.0;
    for (int i = 1; i <= nl; ++i) {
        double hq = 0.0, vq = 0.0, mq = 0.0, t = 0.0, lq = 0.0, diffusion = 0.0;
        int s = 0;
        KOB_CHGMT_MATH_LECTURE_CHARGE_KOBALLE(i, hq, vq, mq, s, t, lq, diffusion, ierr);
        if (ierr != 0) return;
        if (s == 0) continue;
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        KOB_KOB_MATH_LECTURE_EXTREMITE_SEGMENT_KOB(s, x1, y1, x2, y2, ierr);
        if (ierr != 0) return;
        const double xp = x1 + t * (x2 - x1);
        const double yp = y1 + t * (y2 - y1);
        // Given towards downstream and downward: (-Hq, -Vq) in the wall frame.
        double moment = mq + xp * (-vq) - yp * (-hq);
        // The plot carries its share of a load spread wider than itself.
        if (lq > b) {
            const double part = b / lq;
            hq *= part;
            vq *= part;
            moment *= part;
        }
        h(i) = -hq;
        v(i) = -vq;
        m(i) = moment;
    }
}

}  // namespace kob
