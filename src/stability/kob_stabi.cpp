#include "kob_stabi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "com_pous_moyenne_mod.h"
#include "kob1_err.h"
#include "kob_calcul.h"
#include "kob_charg.h"
#include "kob_chgmt.h"
#include "kob_cullman1.h"
#include "kob_cullman_cache.h"
#include "kob_err_cullman.h"
#include "kob_parmnt.h"
#include "kob_parmnt_seg.h"
#include "kob_remblai.h"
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
constexpr int ERR_LIGNE_INSTABLE = 2200403;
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

// Thrust model transfer.

namespace {

// The facing origin: internal backfill segment K_F and its start vertex.
struct origine_parement {
    int k = 0;
    double x = 0.0;
    double y = 0.0;
};

bool lire_origine_parement(origine_parement& o, int& ierr) {
    KOB_PAREM_SEG_MATH_LECTURE_ORIGINE(o.k);
    double x2 = 0.0, y2 = 0.0;
    KOB_SOLAM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT_REMBLAI(o.k, o.x, o.y, x2, y2, ierr);
    return ierr == 0;
}

// Vertices first..last read by `lire`, from the facing origin o, into xs/ys
// (their memory kept from one transfer to the next); gives the engine's grid
// step for them.
template <typename Lecteur>
double sommets_relatifs(Lecteur lire, int first, int last, const origine_parement& o, std::vector<double>& xs,
                        std::vector<double>& ys, int& ierr) {
    xs.clear();
    ys.clear();
    double extent = 0.0;
    for (int i = first; i <= last; ++i) {
        double x = 0.0, y = 0.0;
        lire(i, x, y, ierr);
        if (ierr != 0) return 0.0;
        xs.push_back(x - o.x);
        ys.push_back(y - o.y);
        extent = std::max({extent, std::abs(xs.back()), std::abs(ys.back())});
    }
    return cullman::input_grid_step(extent);
}

}  // namespace

void KOB_STABI_MATH_TRANSFERT_SOL_AMONT(double kh, double kv, double f_sec, double f_dej, double s, double ag,
                                        int& ierr) {
    ierr = 0;
    int n_int = 0;
    KOB_SOLAM_SEG_MATH_LECTURE_NOMBRE_SEGMENT_REMBLAI(n_int);
    origine_parement o;
    if (!lire_origine_parement(o, ierr)) return;
    double phi = 0.0, c = 0.0, gamma = 0.0, gamma_d = 0.0, k = 0.0;
    KOB_SOLAM_MATH_LECTURE_NATURE(phi, c, gamma, gamma_d, k, ierr);
    if (ierr != 0) return;
    double y_w = 0.0, gamma_prime = 0.0;
    int flag = 0;
    KOB_SOLAM_MATH_LECTURE_ZONE_HYDRO(y_w, gamma_prime, flag);
    double gamma_w = 0.0;
    int i_eau = 0, i_situation = 0;
    KOB_SOLAM_MATH_LECTURE_NATURE_EAU(gamma_w, i_eau, i_situation);

    // Vertices from the facing origin, on the engine's grid, so that a toe
    // trial repeats the runs of the one before it (kob_cullman_cache.h).
    // Their memory is kept from one transfer to the next.
    static std::vector<double> xs, ys;
    const double step =
        sommets_relatifs(KOB_SOLAM_SEG_MATH_LECTURE_CARTESIEN_SEGMENT_REMBLAI, o.k, n_int, o, xs, ys, ierr);
    if (ierr != 0) return;

    // Backfill first: its reset empties the engine's facing, which is then
    // rebuilt against this backfill.
    KOB_REMBLAI_MATH_INITIAL();
    for (std::size_t i = 0; i < xs.size(); ++i) {
        KOB_REMBLAI_MATH_CREER_CARTESIEN_SEGMENT(cullman::on_input_grid(xs[i], step), cullman::on_input_grid(ys[i], step),
                                                 ierr);
        if (ierr != 0) return;
    }
    KOB_REMBLAI_MATH_CREER_NATURE(phi, c, f_sec * gamma, f_dej * gamma_d, ierr);
    if (ierr != 0) return;
    if (gamma_prime != VALEUR_NON_SAISIE) {
        KOB_REMBLAI_MATH_CREER_ZONE_HYDROSTATIQUE(cullman::on_input_grid(y_w - o.y, step), f_dej * gamma_prime, flag,
                                                  ierr);
        if (ierr != 0) return;
        KOB_REMBLAI_MATH_CREER_NATURE_EAU(gamma_w, i_eau, i_situation, ierr);
        if (ierr != 0) return;
    }
    KOB_REMBLAI_MATH_CREER_EFFET_SISMIQUE(kh, kv, ag, s);
}

void KOB_STABI_MATH_TRANSFERT_PAREMENT(int& ierr) {
    ierr = 0;
    int n_p = 0;
    KOB_PAREM_SEG_MATH_LECTURE_NOMBRE_SEGMENT(n_p);
    origine_parement o;
    if (!lire_origine_parement(o, ierr)) return;
    // On the engine's grid, as the backfill.
    static std::vector<double> xs, ys;
    const double step = sommets_relatifs(KOB_PAREM_MATH_LECTURE_CARTESIEN_SEGMENT, 1, n_p, o, xs, ys, ierr);
    if (ierr != 0) return;
    KOB_PARMNT_MATH_INITIAL();
    // Every vertex before any obliquity: the engine must know each segment.
    for (std::size_t i = 0; i < xs.size(); ++i) {
        KOB_PARMNT_MATH_CREER_CARTESIEN_SEGMENT(cullman::on_input_grid(xs[i], step), cullman::on_input_grid(ys[i], step),
                                                ierr);
        if (ierr != 0) return;
    }
    for (int i = 1; i <= n_p; ++i) {
        double delta = 0.0;
        int n_pts = 0;
        KOB_PAREM_MATH_LECTURE_NATURE_SEGMENT(i, delta, n_pts, ierr);
        if (ierr != 0) return;
        KOB_PARMNT_GEOM_CREER_OBLIQUITE_POUSSEE(i, delta, ierr);
        if (ierr != 0) return;
        KOB_PARMNT_GEOM_CREER_NOMBRE_PAS_SEGMENT(i, n_pts - 1, ierr);
        if (ierr != 0) return;
    }
    int dos_fictif = 0;
    KOB_PAREM_MATH_LECTURE_DOS_FICTIF(dos_fictif);
    if (dos_fictif >= 1 && dos_fictif <= n_p) KOB_PARMNT_MATH_CREER_DOS_FICTIF(dos_fictif, ierr);
}

double stability::inclinaison_moteur(int i, int s, double incn, int& ierr) {
    double l = 0.0, pente_mur = 0.0, pente_moteur = 0.0;
    KOB_SOLAM_SEG_MATH_LECTURE_POLAIRE_SEGMENT_REMBLAI(i, l, pente_mur, ierr);
    if (ierr == 0) KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(s, l, pente_moteur, ierr);
    if (ierr != 0) return 0.0;
    // The angle grid takes off the last bits of incn + slope: a direction
    // typed 0 comes back 0, and 0 - slope + slope is exactly 0 in the engine.
    const double direction = cullman::on_input_grid(incn + pente_mur, cullman::input_grid_step(180.0));
    return direction - pente_moteur;
}

void KOB_STABI_MATH_TRANSFERT_CHARGE(const stability::per_loading& tcpchg, int& ierr) {
    ierr = 0;
    int n_int = 0, k_f = 0;
    KOB_SOLAM_SEG_MATH_LECTURE_NOMBRE_SEGMENT_REMBLAI(n_int);
    KOB_PAREM_SEG_MATH_LECTURE_ORIGINE(k_f);
    KOB_CHARG_MATH_INITIAL();
    if (n_int < k_f) return;
    // A trapezoid's densities at a cut come from lengths in the wall frame:
    // they carry a toe trial's roundings in their last bits, which the
    // engine's grid takes off, as it does the coordinates'
    // (kob_cullman_cache.h); the inclinations likewise (inclinaison_moteur).
    for (int i = k_f; i <= n_int; ++i) {
        const pieces_segment& pieces = KOB_CHGMT_MATH_PIECES_SEGMENT_REMBLAI(i, ierr);
        if (ierr != 0) return;
        const int s = i - k_f + 1;
        for (int j = 0; j < pieces.n; ++j) {
            const auto idx = static_cast<std::size_t>(j);
            const double f = tcpchg(pieces.chargement[idx]);
            // A loading out of the combination adds nothing but work to every
            // run; a trapezoid is kept, as its presence chooses the method.
            if (f == 0.0 && pieces.type[idx] != wall::CHARGE_TRAPEZOIDALE) continue;
            const double incn = stability::inclinaison_moteur(i, s, pieces.incn[idx], ierr);
            if (ierr != 0) return;
            switch (pieces.type[idx]) {
            case wall::CHARGE_COUTEAU:
                KOB_CHARG_MATH_CREER_COUTEAU(s, f * pieces.p1[idx], incn, ierr);
                break;
            case wall::CHARGE_UNIFORME:
                KOB_CHARG_MATH_CREER_SURFACIQUE_UNIFORME(s, f * pieces.p1[idx], incn, ierr);
                break;
            default: {
                const double pas = cullman::input_grid_step(std::max(pieces.p1[idx], pieces.p2[idx]));
                KOB_CHARG_MATH_CREER_SURFACIQUE_TRAPEZOIDALE(s, f * cullman::on_input_grid(pieces.p1[idx], pas),
                                                             f * cullman::on_input_grid(pieces.p2[idx], pas), incn,
                                                             ierr);
                break;
            }
            }
            if (ierr != 0) return;
        }
    }
}

// Upstream earth thrust.

namespace {

// Integral over [0, L] of the thrust P(s) of one facing segment from its top
// down to s, from the engine's thrusts P[j] at s = jL/n (P[0] = 0 at the top)
// and local pressures p[j] (point 0 gives the mean pressure of its first
// step). Between two points the thrust is taken as the integral of a linear
// pressure, which the trapezoid corrected by the pressures' difference
// integrates exactly; the forward-difference error of the pressures, the same
// at both ends, cancels there. Where the thrust starts inside an interval
// (a cohesive backfill: the pressure jumps from 0), the linear pressure of
// the next interval is followed back to where it holds the interval's thrust.
double integrale_poussee(std::span<const double> poussee, std::span<const double> pression, double l) {
    const int n = static_cast<int>(poussee.size()) - 1;
    const double pas = l / n;
    const auto at = [](std::span<const double> v, int j) { return v[static_cast<std::size_t>(j)]; };
    double somme = 0.0;
    for (int j = 1; j <= n; ++j) {
        const double p_a = at(poussee, j - 1);
        const double p_b = at(poussee, j);
        if (p_a == 0.0 && at(pression, j - 1) == 0.0 && p_b > 0.0 && j < n) {
            // Slope of the pressure and pressure at s_j, from the next interval.
            const double k = (at(pression, j + 1) - at(pression, j)) / pas;
            const double p_j = (at(poussee, j + 1) - p_b) / pas - k * pas / 2.0;
            // Length lg over which p_j - k (s_j - s) gives the thrust p_b.
            double lg = p_b / std::max(p_j, std::numeric_limits<double>::min());
            const double disc = p_j * p_j - 2.0 * k * p_b;
            if (std::abs(k) * pas > 1e-12 * std::abs(p_j) && disc >= 0.0) lg = 2.0 * p_b / (p_j + std::sqrt(disc));
            lg = std::clamp(lg, 0.0, pas);
            const double p_0 = p_j - k * lg;
            somme += p_0 * lg * lg / 2.0 + k * lg * lg * lg / 6.0;
            continue;
        }
        somme += pas / 2.0 * (p_a + p_b) - pas * pas / 12.0 * (at(pression, j) - at(pression, j - 1));
    }
    return somme;
}

}  // namespace

namespace {
// The pass of the latest thrust computation's engine run, for a stop it raises.
int passe_du_moteur = 0;

// The slip line the engine recorded, when it is of kind ETAT (1 from the
// facing, 0 within the backfill), and the user abscissa of the engine's
// origin, the facing's top, from which the line's points are measured.
bool ligne_enregistree(int etat, KOB_ERR_CULLMAN_LIGNE& r, double& origine) {
    r = KOB_ERR_CULLMAN_LIGNE_ENREGISTREE();
    if (r.etat != etat) return false;
    int ierr = 0;
    origine_parement o;
    if (!lire_origine_parement(o, ierr)) return false;
    double x_b = 0.0, y_b = 0.0;
    int iseg = 0;
    KOB_SOLAM_GEOM_LECTURE_ORIGINE_PROFIL(x_b, y_b, iseg, ierr);
    if (ierr != 0) return false;
    origine = o.x - x_b;
    return true;
}
}  // namespace

bool stability::read_unstable_line(unstable_line& l) {
    l = {};
    l.passe = passe_du_moteur;
    KOB_ERR_CULLMAN_LIGNE r;
    double origine = 0.0;
    if (!ligne_enregistree(1, r, origine)) return false;
    int ierr = 0;
    // Both points in the engine's frame, whose origin is the facing's top.
    double x_p = 0.0, y_p = 0.0, x_e = 0.0, y_e = 0.0, longueur = 0.0;
    KOB_PARMNT_MATH_COORDONNEE_POINT_CURVILIGNE_SEGMENT(r.numero_1, r.abscisse_1, x_p, y_p, ierr);
    if (ierr != 0) return false;
    KOB_REMBLAI_MATH_COORDONNEE_POINT_SEGMENT(r.numero_2, r.abscisse_2, x_e, y_e, ierr);
    if (ierr != 0) return false;
    KOB_REMBLAI_MATH_LECTURE_POLAIRE_SEGMENT(r.numero_2, longueur, l.slope, ierr);
    if (ierr != 0) return false;
    KOB_PARMNT_MATH_LECTURE_OBLIQUITE_POUSSEE(r.numero_1, l.delta, ierr);
    if (ierr != 0) return false;
    double c = 0.0, gamma = 0.0, gamma_d = 0.0;
    KOB_REMBLAI_MATH_LECTURE_NATURE(l.phi, c, gamma, gamma_d, ierr);
    if (ierr != 0) return false;
    l.facing_segment = r.numero_1;
    l.depth = -y_p;
    l.backfill_segment = r.numero_2;
    l.abscissa = origine + x_e;
    l.angle = std::atan2(y_e - y_p, x_e - x_p) * 180.0 / wall::PI;
    l.thrust = r.poussee;
    l.bound = r.borne;
    l.along = r.abscisse_1;
    l.origin = origine;
    return true;
}

bool stability::read_backfill_line(backfill_line& b) {
    b = {};
    b.passe = passe_du_moteur;
    KOB_ERR_CULLMAN_LIGNE r;
    double origine = 0.0;
    if (!ligne_enregistree(0, r, origine)) return false;
    int ierr = 0;
    // Both points in the engine's frame, whose origin is the facing's top.
    double x_p = 0.0, y_p = 0.0, x_e = 0.0, y_e = 0.0;
    KOB_REMBLAI_MATH_COORDONNEE_POINT_SEGMENT(r.numero_1, r.abscisse_1, x_p, y_p, ierr);
    if (ierr != 0) return false;
    KOB_REMBLAI_MATH_COORDONNEE_POINT_SEGMENT(r.numero_2, r.abscisse_2, x_e, y_e, ierr);
    if (ierr != 0) return false;
    double c = 0.0, gamma = 0.0, gamma_d = 0.0, kv = 0.0, ag = 0.0, s = 0.0;
    KOB_REMBLAI_MATH_LECTURE_NATURE(b.phi, c, gamma, gamma_d, ierr);
    if (ierr != 0) return false;
    KOB_REMBLAI_MATH_LECTURE_EFFET_SISMIQUE(b.kh, kv, ag, s);
    b.pole = origine + x_p;
    b.end = origine + x_e;
    b.angle = std::atan2(y_e - y_p, x_e - x_p) * 180.0 / wall::PI;
    return true;
}

void KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AMONT_CULLMAN(double& h, double& v, double& m, int& ierr,
                                                           const stability::options_cullman& options) {
    ierr = 0;
    origine_parement o;
    if (!lire_origine_parement(o, ierr)) return;
    h = v = m = 0.0;
    const int passe = options.passe.value_or(0);
    const bool sismique_passe = options.passe.has_value();
    const bool passe_3 = sismique_passe && passe == 3;

    if (!passe_3) {
        KOB_CULL1_MATH_INITIAL();
        KOB_CULL1_MATH_CALCUL_POUSSEE_ENSEMBLE_POINT_PAREMENT(ierr);
        if (ierr != 0) return;
        // An unstable slip line from the back the wall is computed on ends
        // the run: its thrust would be no upper bound of the action.
        if (KOB_ERR_CULLMAN_CODE_ERREUR() == ERR_LIGNE_INSTABLE) return void(ierr = ERR_LIGNE_INSTABLE);
    }
    int n_p = 0;
    KOB_PARMNT_SEG_MATH_LECTURE_NOMBRE_SEGMENT(n_p);
    n_p = std::min(n_p, cullman::NB_SEGP_MAX);

    double longueur = 0.0;
    // Their memory is kept from one call to the next.
    static std::vector<double> poussee, pression;
    for (int i = 1; i <= n_p; ++i) {
        int pas = 0;
        KOB_PARMNT_MATH_LECTURE_NOMBRE_PAS_SEGMENT(i, pas, ierr);
        if (ierr != 0) return;
        double delta = 0.0;
        KOB_PARMNT_MATH_LECTURE_OBLIQUITE_POUSSEE(i, delta, ierr);
        if (ierr != 0) return;
        double xa = 0.0, ya = 0.0, xb = 0.0, yb = 0.0;
        KOB_PARMNT_SEG_MATH_LECTURE_EXTREMITE_SEGMENT(i, xa, ya, xb, yb, ierr);
        if (ierr != 0) return;
        const double l = std::hypot(xb - xa, yb - ya);
        longueur += l;
        xa += o.x;
        ya += o.y;
        xb += o.x;
        yb += o.y;

        if (passe_3) {
            // The uniform increment over the static pressures: the caller
            // adds the static pass's action to this one.
            const double dp = options.increment.value_or(0.0);
            for (int j = 0; j <= pas; ++j) {
                double p = 0.0;
                KOB_CULL1_MATH_LECTURE_PRESSION_LOC_PT_PAREMT_CALC_SISMIQUE(i, j, p, 1, ierr);
                if (ierr != 0) return;
                KOB_CULL1_MATH_STOCKER_PRESSION_LOCALE_CALCUL_SISMIQUE(i, j, p + dp, 3, ierr);
                if (ierr != 0) return;
            }
            action a;
            KOB_MATH_ACTION_POUSSEE_TRAPEZOIDALE(xa, ya, dp, xb, yb, dp, delta, a.h, a.v, a.m);
            h += a.h;
            v += a.v;
            m += a.m;
            continue;
        }
        if (pas < 1) continue;

        // The engine's thrusts (0 at the top) and local pressures.
        poussee.resize(static_cast<std::size_t>(pas) + 1);
        pression.resize(static_cast<std::size_t>(pas) + 1);
        KOB_CULL1_MATH_LECTURE_POUSSEES_PRESSIONS_SEGMENT(i, poussee, pression, ierr);
        if (ierr != 0) return;
        poussee[0] = 0.0;
        if (sismique_passe) {
            for (int j = 0; j <= pas; ++j) {
                KOB_CULL1_MATH_STOCKER_PRESSION_LOCALE_CALCUL_SISMIQUE(i, j, pression[static_cast<std::size_t>(j)],
                                                                       passe, ierr);
                if (ierr != 0) return;
            }
        }

        // The segment's thrust is the engine's thrust at its foot; its moment
        // takes the thrust's first moment along the segment, L P(L) - integral of P.
        const double p_pied = poussee.back();
        const double premier_moment = l * p_pied - integrale_poussee(poussee, pression, l);
        // Unit direction of the force on the facing, from a uniform unit pressure.
        action unite;
        KOB_MATH_ACTION_POUSSEE_TRAPEZOIDALE(xa, ya, 1.0, xb, yb, 1.0, delta, unite.h, unite.v, unite.m);
        if (l <= 0.0) continue;
        const double ux = unite.h / l, uy = unite.v / l;
        const double tx = (xb - xa) / l, ty = (yb - ya) / l;
        h += p_pied * ux;
        v += p_pied * uy;
        m += uy * (p_pied * xa + tx * premier_moment) - ux * (p_pied * ya + ty * premier_moment);
    }
    if (options.pression_moyenne != nullptr)
        *options.pression_moyenne = longueur > 0.0 ? std::hypot(h, v) / longueur : 0.0;
}

void KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AMONT(int situation, int mode, double kh, double kv, double f2,
                                                   double f4, double f5, const stability::per_loading& tcpchg,
                                                   double& h, double& v, double& m, double s, double ag,
                                                   int& ierr) {
    ierr = 0;
    const double b = largeur();
    auto transferer = [&](double kh_p, double kv_p, double s_p, double ag_p) {
        KOB_STABI_MATH_TRANSFERT_SOL_AMONT(kh_p, kv_p, f4, f5, s_p, ag_p, ierr);
        if (ierr != 0) return false;
        KOB_STABI_MATH_TRANSFERT_PAREMENT(ierr);
        if (ierr != 0) return false;
        KOB_STABI_MATH_TRANSFERT_CHARGE(tcpchg, ierr);
        return ierr == 0;
    };

    passe_du_moteur = 0;
    if (situation != 2 && situation != 3) {
        if (!transferer(kh, kv, s, ag)) return;
        KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AMONT_CULLMAN(h, v, m, ierr);
        if (ierr != 0) return;
    } else {
        const bool section = mode == stability::MODE_SECTION;
        KOB_CULL1_MATH_INITIAL_CALCUL_SISMIQUE();

        // Pass 1, static.
        passe_du_moteur = 1;
        if (!transferer(0.0, 0.0, 0.0, 0.0)) return;
        double h1 = 0.0, v1 = 0.0, m1 = 0.0, p1 = 0.0;
        KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AMONT_CULLMAN(h1, v1, m1, ierr,
                                                              {.passe = 1, .pression_moyenne = &p1});
        if (ierr != 0) return;
        if (!section) {
            COM_POUS_POUSSE_MOYENNE_STOCKER(1, p1);
            COM_POUS_POUSSE_C1_STOCKER(b * f2 * h1, b * f2 * v1, b * f2 * m1);
        }

        // Pass 2, seismic: the whole wall only.
        double p2 = 0.0;
        if (!section) {
            passe_du_moteur = 2;
            if (!transferer(kh, kv, s, ag)) return;
            double h2 = 0.0, v2 = 0.0, m2 = 0.0;
            KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AMONT_CULLMAN(h2, v2, m2, ierr,
                                                                  {.passe = 2, .pression_moyenne = &p2});
            if (ierr != 0) return;
            COM_POUS_POUSSE_MOYENNE_STOCKER(2, p2);
        }

        // Pass 3: the static pressures plus the uniform increment.
        if (!transferer(kh, kv, s, ag)) return;
        double dp = 0.0;
        if (section) {
            COM_POUS_DELTA_POUSSEE_MOYENNE_LIRE(dp);
        } else {
            COM_POUS_CALCUL_DELTA_POUSSEE_MOYENNE();
            dp = p2 - p1;
        }
        KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AMONT_CULLMAN(h, v, m, ierr, {.passe = 3, .increment = dp});
        if (ierr != 0) return;
        h += h1;
        v += v1;
        m += m1;
    }
    h *= b * f2;
    v *= b * f2;
    m *= b * f2;
}

// Action store.

namespace {

using stability::ERR_NUMERO_COMBINAISON;
using stability::ERR_TYPE_CALCUL;
using wall::NB_CHGMT_MAX;
using wall::NB_COMB_MAX;

constexpr int ELU = 0;
constexpr int ELS = 1;

struct cache_simple {
    int calcule = 0;
    action a;
};

struct cache_sol {
    int calcule = 0;
    action dessus;   // above the water level
    action dessous;  // below it
};

struct cache_chargements {
    int calcule = 0;
    stability::per_loading h, v, m;
};

struct combinaison {
    action total;
    action poussee_sol_amont;
    action poussee_sol_aval;
    action eau_semelle;
    bool butee_annulee = false;
    bool butee_calculee = false;
};

// The combinations' entries, per limit state, apart from the caches: a reset
// puts back only the entries reached since the last one (a footing
// optimisation resets at every trial, and the entries are many).
std::array<std::array<combinaison, NB_COMB_MAX>, 2> combinaisons{};
std::array<std::size_t, 2> combinaisons_atteintes{};

void effacer_combinaisons() {
    for (std::size_t l = 0; l < combinaisons.size(); ++l) {
        std::fill_n(combinaisons[l].begin(), combinaisons_atteintes[l], combinaison{});
        combinaisons_atteintes[l] = 0;
    }
}

struct etat_stabi {
    cache_simple poids_kob, poids_eau_amont, poussee_eau_amont, poids_eau_aval, poussee_eau_aval, charge_aval;
    cache_sol poids_sol_amont, poids_sol_aval;
    cache_chargements charges_amont, charges_koballe;
};

etat_stabi etat;

std::optional<int> etat_limite(std::string_view ctype) {
    if (ctype == "elu") return ELU;
    if (ctype == "els") return ELS;
    return std::nullopt;
}

bool numero_valide(int el, int n) {
    int nombre = 0;
    if (el == ELU)
        KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_COMBINAISON_ELU(nombre);
    else
        KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_COMBINAISON_ELS(nombre);
    return n >= 1 && n <= nombre && n <= NB_COMB_MAX;
}

// The entry of (CTYPE, N), or null with the code recorded in IERR.
combinaison* entree(std::string_view ctype, int n, int& ierr) {
    ierr = 0;
    const auto el = etat_limite(ctype);
    if (!el) ierr = ERR_TYPE_CALCUL;
    else if (!numero_valide(*el, n)) ierr = ERR_NUMERO_COMBINAISON;
    if (ierr != 0) {
        KOB1_ERR_SIGNALER_ERREUR(ierr);
        return nullptr;
    }
    const auto l = static_cast<std::size_t>(*el);
    combinaisons_atteintes[l] = std::max(combinaisons_atteintes[l], static_cast<std::size_t>(n));
    return &combinaisons[l][static_cast<std::size_t>(n - 1)];
}

void lire(const cache_simple& c, int& flag, double& h, double& v, double& m) {
    flag = c.calcule;
    const action a = c.calcule == 1 ? c.a : action{};
    h = a.h;
    v = a.v;
    m = a.m;
}

void stocker(cache_simple& c, double h, double v, double m) {
    c.a = {h, v, m};
    c.calcule = 1;
}

void lire(const cache_sol& c, int& flag, double& h1, double& v1, double& m1, double& h2, double& v2, double& m2) {
    flag = c.calcule;
    const cache_sol z{};
    const cache_sol& s = c.calcule == 1 ? c : z;
    h1 = s.dessus.h;
    v1 = s.dessus.v;
    m1 = s.dessus.m;
    h2 = s.dessous.h;
    v2 = s.dessous.v;
    m2 = s.dessous.m;
}

void stocker(cache_sol& c, double h1, double v1, double m1, double h2, double v2, double m2) {
    c.dessus = {h1, v1, m1};
    c.dessous = {h2, v2, m2};
    c.calcule = 1;
}

void lire(const cache_chargements& c, int& flag, int& nl, stability::per_loading& h, stability::per_loading& v,
          stability::per_loading& m) {
    KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_CHARGEMENT(nl);
    flag = c.calcule;
    const int n = std::clamp(nl, 0, NB_CHGMT_MAX);
    for (int i = 1; i <= n; ++i) {
        h(i) = c.calcule == 1 ? c.h(i) : 0.0;
        v(i) = c.calcule == 1 ? c.v(i) : 0.0;
        m(i) = c.calcule == 1 ? c.m(i) : 0.0;
    }
}

void stocker(cache_chargements& c, int nl, const stability::per_loading& h, const stability::per_loading& v,
             const stability::per_loading& m) {
    const int n = std::clamp(nl, 0, NB_CHGMT_MAX);
    for (int i = 1; i <= n; ++i) {
        c.h(i) = h(i);
        c.v(i) = v(i);
        c.m(i) = m(i);
    }
    c.calcule = 1;
}

// A cached action: read it, or compute it with CALCUL and cache it.
template <class Calcul>
bool action_cachee(cache_simple& c, action& a, int& ierr, Calcul calcul) {
    if (c.calcule != 1) {
        calcul(c.a.h, c.a.v, c.a.m, ierr);
        if (ierr != 0) return false;
        c.calcule = 1;
    }
    a = c.a;
    return true;
}

// A soil weight, cached without the ELU factor F_GAMMA on the unit weights
// that weighted the model while it was computed.
template <class Calcul>
bool poids_sol_cache(cache_sol& c, double f_gamma, int& ierr, Calcul calcul) {
    if (c.calcule == 1) return true;
    action d, s;
    calcul(d.h, d.v, d.m, s.h, s.v, s.m, ierr);
    if (ierr != 0) return false;
    stocker(c, d.h / f_gamma, d.v / f_gamma, d.m / f_gamma, s.h / f_gamma, s.v / f_gamma, s.m / f_gamma);
    return true;
}

template <class Calcul>
bool chargements_caches(cache_chargements& c, int& ierr, Calcul calcul) {
    if (c.calcule == 1) return true;
    int nl = 0;
    stability::per_loading h, v, m;
    calcul(nl, h, v, m, ierr);
    if (ierr != 0) return false;
    stocker(c, nl, h, v, m);
    return true;
}

action pondere(double f, const action& a) { return {f * a.h, f * a.v, f * a.m}; }

}  // namespace

void KOB_STABI_MATH_INITIAL() {
    etat = {};
    effacer_combinaisons();
}

void KOB_STABI_GEOM_INITIAL() { KOB_STABI_MATH_INITIAL(); }

void KOB_STABI_RESET_ETAT() {
    etat = {};
    passe_du_moteur = 0;
    for (auto& l : combinaisons) l.fill(combinaison{});
    combinaisons_atteintes = {};
}

void KOB_STABI_MATH_DETERMINATION_EFFORT(int situation, std::string_view ctype, int n, int& ierr) {
    ierr = 0;
    int nl = 0;
    KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_CHARGEMENT(nl);
    const auto el = etat_limite(ctype);
    if (!el) {
        ierr = ERR_TYPE_CALCUL;
        return;
    }
    const bool elu = *el == ELU;
    double kh = 0.0, kv = 0.0, ag = 0.0, s = 0.0, nmax = 0.0;
    int annexe_f = 0;
    KOB_CALCUL_MATH_LECTURE_EFFET_SISMIQUE(kh, kv, ag, s, nmax, annexe_f);
    if (!numero_valide(*el, n)) {
        ierr = ERR_NUMERO_COMBINAISON;
        return;
    }

    double gamma_s3 = 0.0;
    coeffs_comb f;
    int m_chgmt = 0;
    std::array<double, NB_CHGMT_MAX> facteurs{};
    double f_phi = 1.0, f_c = 1.0, f_gamma = 1.0;
    if (elu) {
        KOB_CALCUL_MATH_LECTURE_ELU_COEFF_COMB(n, gamma_s3, f, m_chgmt, facteurs, ierr);
        if (ierr != 0) return;
        KOB_CALCUL_MATH_LECTURE_ELU_POND_PHI_COHE_GAM(f_phi, f_c, f_gamma);
        KOB_CALCUL_MATH_POND_ELU_PHI_COHE_GAM(f_phi, f_c, f_gamma, ierr);
        if (ierr != 0) return;
        double phi = 0.0, c = 0.0, gamma = 0.0, gamma_d = 0.0, k = 0.0;
        KOB_SOLAM_MATH_LECTURE_NATURE(phi, c, gamma, gamma_d, k, ierr);
        if (ierr != 0) return;
    } else {
        KOB_CALCUL_MATH_LECTURE_ELS_COEFF_COMB(n, gamma_s3, f, m_chgmt, facteurs, ierr);
        if (ierr != 0) return;
    }
    nl = std::clamp(nl, 0, NB_CHGMT_MAX);
    stability::per_loading tcpchg;
    for (int i = 1; i <= nl; ++i) tcpchg(i) = facteurs[static_cast<std::size_t>(i - 1)];
    // The soil weights are cached unweighted and weighted again here.
    const double g = elu ? f_gamma : 1.0;

    action somme, a;
    if (!action_cachee(etat.poids_kob, a, ierr, KOB_STABI_MATH_CALCUL_ACTION_POIDS_KOB)) return;
    somme += pondere(f.gam_kob, a);

    if (!poids_sol_cache(etat.poids_sol_amont, g, ierr, KOB_STABI_MATH_CALCUL_ACTION_POIDS_SOL_AMONT)) return;
    somme += pondere(g * f.gam_sol_sec_am, etat.poids_sol_amont.dessus);
    somme += pondere(g * f.gam_sol_dej_am, etat.poids_sol_amont.dessous);

    if (!action_cachee(etat.poids_eau_amont, a, ierr, KOB_STABI_MATH_CALCUL_ACTION_POIDS_EAU_AMONT)) return;
    somme += pondere(f.gam_w_am, a);
    if (!action_cachee(etat.poussee_eau_amont, a, ierr, KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_AMONT)) return;
    somme += pondere(f.gam_w_am, a);

    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AMONT(situation, stability::MODE_ENSEMBLE, kh, kv, f.pouss,
                                                   f.gam_sol_sec_am, f.gam_sol_dej_am, tcpchg, a.h, a.v, a.m, s,
                                                   ag, ierr);
    if (ierr != 0) return;
    KOB_STABI_MATH_STOCKER_ACTION_POUSSEE_SOL_AMONT(ctype, n, a.h, a.v, a.m, ierr);
    if (ierr != 0) return;
    somme += a;

    if (!poids_sol_cache(etat.poids_sol_aval, g, ierr, KOB_STABI_MATH_CALCUL_ACTION_POIDS_SOL_AVAL)) return;
    somme += pondere(g * f.gam_sol_sec_av, etat.poids_sol_aval.dessus);
    somme += pondere(g * f.gam_sol_dej_av, etat.poids_sol_aval.dessous);

    if (!action_cachee(etat.poids_eau_aval, a, ierr, KOB_STABI_MATH_CALCUL_ACTION_POIDS_EAU_AVAL)) return;
    somme += pondere(f.gam_w_av, a);
    if (!action_cachee(etat.poussee_eau_aval, a, ierr, KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_AVAL)) return;
    somme += pondere(f.gam_w_av, a);

    bool annulee = false, calculee = false;
    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL(kh, kv, f.gam_sol_sec_av, f.gam_sol_dej_av, f.gam_q_av, a.h, a.v,
                                                  a.m, annulee, calculee, ierr);
    if (ierr != 0) return;
    KOB_STABI_MATH_STOCKER_ACTION_POUSSEE_SOL_AVAL(ctype, n, a.h, a.v, a.m, annulee, calculee, ierr);
    if (ierr != 0) return;
    somme += a;

    if (!chargements_caches(etat.charges_koballe, ierr, KOB_STABI_MATH_CALCUL_ACTION_CHARGE_KOBALLE)) return;
    for (int i = 1; i <= nl; ++i)
        somme += pondere(tcpchg(i), {etat.charges_koballe.h(i), etat.charges_koballe.v(i), etat.charges_koballe.m(i)});

    // Loads before the facing origin act directly, for loadings of index 1.
    if (!chargements_caches(etat.charges_amont, ierr, KOB_STABI_MATH_CALCUL_ACTION_CHARGE_AMONT)) return;
    for (int i = 1; i <= nl; ++i) {
        int indice = 0;
        KOB_CHGMT_MATH_LECTURE_INDICE_CHARGEMENT(i, indice, ierr);
        if (ierr != 0) return;
        somme += pondere(tcpchg(i) * indice,
                         {etat.charges_amont.h(i), etat.charges_amont.v(i), etat.charges_amont.m(i)});
    }

    if (!action_cachee(etat.charge_aval, a, ierr, KOB_STABI_MATH_CALCUL_ACTION_CHARGE_AVAL)) return;
    somme += pondere(f.gam_q_av, a);

    KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_EAU_SEMELLE(kh, kv, f.gam_w_am, f.gam_w_av, a.h, a.v, a.m, ierr);
    if (ierr != 0) return;
    KOB_STABI_MATH_STOCKER_ACTION_POUSSEE_EAU_SEMELLE(ctype, n, a.h, a.v, a.m, ierr);
    if (ierr != 0) return;
    somme += a;

    const action total = pondere(gamma_s3, somme);
    KOB_STABI_MATH_STOCKER_EFFORT(ctype, n, total.h, total.v, total.m, ierr);
    if (ierr != 0) return;

    if (elu) KOB_CALCUL_MATH_POND_ELU_PHI_COHE_GAM(1.0 / f_phi, 1.0 / f_c, 1.0 / f_gamma, ierr);
}

void KOB_STABI_MATH_DETERMINATION_EFFORT_ELU(int situation, int n, int& ierr) {
    ierr = 0;
    KOB_STABI_MATH_DETERMINATION_EFFORT(situation, "elu", n, ierr);
}

void KOB_STABI_MATH_DETERMINATION_EFFORT_ELS(int situation, int n, int& ierr) {
    ierr = 0;
    KOB_STABI_MATH_DETERMINATION_EFFORT(situation, "els", n, ierr);
}

void KOB_STABI_GEOM_DETERMINATION_EFFORT_ELU(int situation, int n, int& ierr) {
    ierr = 0;
    KOB_STABI_MATH_DETERMINATION_EFFORT_ELU(situation, n, ierr);
}

void KOB_STABI_GEOM_DETERMINATION_EFFORT_ELS(int situation, int n, int& ierr) {
    ierr = 0;
    KOB_STABI_MATH_DETERMINATION_EFFORT_ELS(situation, n, ierr);
}

void KOB_STABI_MATH_ETUDE_ELU(int situation, int& ierr) {
    ierr = 0;
    int nombre = 0;
    KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_COMBINAISON_ELU(nombre);
    for (int n = 1; n <= nombre && ierr == 0; ++n) KOB_STABI_MATH_DETERMINATION_EFFORT_ELU(situation, n, ierr);
}

void KOB_STABI_MATH_ETUDE_ELS(int situation, int& ierr) {
    ierr = 0;
    int nombre = 0;
    KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_COMBINAISON_ELS(nombre);
    for (int n = 1; n <= nombre && ierr == 0; ++n) KOB_STABI_MATH_DETERMINATION_EFFORT_ELS(situation, n, ierr);
}

void KOB_STABI_MATH_ETUDE(int situation, int& ierr) {
    ierr = 0;
    KOB_STABI_MATH_ETUDE_ELU(situation, ierr);
    if (ierr == 0) KOB_STABI_MATH_ETUDE_ELS(situation, ierr);
}

void KOB_STABI_GEOM_ETUDE_ELU(int situation, int& ierr) {
    ierr = 0;
    int nombre = 0;
    KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_COMBINAISON_ELU(nombre);
    for (int n = 1; n <= nombre && ierr == 0; ++n) KOB_STABI_GEOM_DETERMINATION_EFFORT_ELU(situation, n, ierr);
}

void KOB_STABI_GEOM_ETUDE_ELS(int situation, int& ierr) {
    ierr = 0;
    int nombre = 0;
    KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_COMBINAISON_ELS(nombre);
    for (int n = 1; n <= nombre && ierr == 0; ++n) KOB_STABI_GEOM_DETERMINATION_EFFORT_ELS(situation, n, ierr);
}

void KOB_STABI_GEOM_ETUDE(int situation, int& ierr) {
    ierr = 0;
    KOB_STABI_GEOM_ETUDE_ELU(situation, ierr);
    if (ierr == 0) KOB_STABI_GEOM_ETUDE_ELS(situation, ierr);
}

namespace {

void lire_total(std::string_view ctype, int n, double& h, double& v, double& m, int& ierr) {
    if (const combinaison* c = entree(ctype, n, ierr)) {
        h = c->total.h;
        v = c->total.v;
        m = c->total.m;
    }
}

}  // namespace

void KOB_STABI_MATH_LECTURE_ELU_EFFORT(int n, double& h, double& v, double& m, int& ierr) {
    lire_total("elu", n, h, v, m, ierr);
}

void KOB_STABI_MATH_LECTURE_ELS_EFFORT(int n, double& h, double& v, double& m, int& ierr) {
    lire_total("els", n, h, v, m, ierr);
}

void KOB_STABI_GEOM_LECTURE_EFFORT_ELU(int n, double& h, double& v, double& m, int& ierr) {
    KOB_STABI_MATH_LECTURE_ELU_EFFORT(n, h, v, m, ierr);
}

void KOB_STABI_GEOM_LECTURE_EFFORT_ELS(int n, double& h, double& v, double& m, int& ierr) {
    KOB_STABI_MATH_LECTURE_ELS_EFFORT(n, h, v, m, ierr);
}

void KOB_STABI_MATH_STOCKER_EFFORT(std::string_view ctype, int n, double h, double v, double m, int& ierr) {
    if (combinaison* c = entree(ctype, n, ierr)) c->total = {h, v, m};
}

void KOB_STABI_MATH_LECTURE_ACTION_POUSSEE_SOL_AMONT(std::string_view ctype, int n, double& h, double& v,
                                                    double& m, int& ierr) {
    if (const combinaison* c = entree(ctype, n, ierr)) {
        h = c->poussee_sol_amont.h;
        v = c->poussee_sol_amont.v;
        m = c->poussee_sol_amont.m;
    }
}

void KOB_STABI_MATH_STOCKER_ACTION_POUSSEE_SOL_AMONT(std::string_view ctype, int n, double h, double v, double m,
                                                    int& ierr) {
    if (combinaison* c = entree(ctype, n, ierr)) c->poussee_sol_amont = {h, v, m};
}

void KOB_STABI_MATH_LECTURE_ACTION_POUSSEE_EAU_SEMELLE(std::string_view ctype, int n, double& h, double& v,
                                                      double& m, int& ierr) {
    if (const combinaison* c = entree(ctype, n, ierr)) {
        h = c->eau_semelle.h;
        v = c->eau_semelle.v;
        m = c->eau_semelle.m;
    }
}

void KOB_STABI_MATH_STOCKER_ACTION_POUSSEE_EAU_SEMELLE(std::string_view ctype, int n, double h, double v,
                                                      double m, int& ierr) {
    if (combinaison* c = entree(ctype, n, ierr)) c->eau_semelle = {h, v, m};
}

void KOB_STABI_MATH_LECTURE_ACTION_POUSSEE_SOL_AVAL(std::string_view ctype, int n, double& h, double& v,
                                                   double& m, bool& annulee, bool& calculee, int& ierr) {
    if (const combinaison* c = entree(ctype, n, ierr)) {
        h = c->poussee_sol_aval.h;
        v = c->poussee_sol_aval.v;
        m = c->poussee_sol_aval.m;
        annulee = c->butee_annulee;
        calculee = c->butee_calculee;
    }
}

void KOB_STABI_MATH_STOCKER_ACTION_POUSSEE_SOL_AVAL(std::string_view ctype, int n, double h, double v, double m,
                                                   bool annulee, bool calculee, int& ierr) {
    if (combinaison* c = entree(ctype, n, ierr)) {
        c->poussee_sol_aval = {h, v, m};
        c->butee_annulee = annulee;
        c->butee_calculee = calculee;
    }
}

void KOB_STABI_MATH_LECTURE_ACTION_POIDS_KOB(int& flag, double& h, double& v, double& m) {
    lire(etat.poids_kob, flag, h, v, m);
}
void KOB_STABI_MATH_STOCKER_ACTION_POIDS_KOB(double h, double v, double m) { stocker(etat.poids_kob, h, v, m); }

void KOB_STABI_MATH_LECTURE_ACTION_POIDS_SOL_AMONT(int& flag, double& h1, double& v1, double& m1, double& h2,
                                                  double& v2, double& m2) {
    lire(etat.poids_sol_amont, flag, h1, v1, m1, h2, v2, m2);
}
void KOB_STABI_MATH_STOCKER_ACTION_POIDS_SOL_AMONT(double h1, double v1, double m1, double h2, double v2,
                                                  double m2) {
    stocker(etat.poids_sol_amont, h1, v1, m1, h2, v2, m2);
}

void KOB_STABI_MATH_LECTURE_ACTION_POIDS_EAU_AMONT(int& flag, double& h, double& v, double& m) {
    lire(etat.poids_eau_amont, flag, h, v, m);
}
void KOB_STABI_MATH_STOCKER_ACTION_POIDS_EAU_AMONT(double h, double v, double m) {
    stocker(etat.poids_eau_amont, h, v, m);
}

void KOB_STABI_MATH_LECTURE_ACTION_POUSSEE_EAU_AMONT(int& flag, double& h, double& v, double& m) {
    lire(etat.poussee_eau_amont, flag, h, v, m);
}
void KOB_STABI_MATH_STOCKER_ACTION_POUSSEE_EAU_AMONT(double h, double v, double m) {
    stocker(etat.poussee_eau_amont, h, v, m);
}

void KOB_STABI_MATH_LECTURE_ACTION_POIDS_SOL_AVAL(int& flag, double& h1, double& v1, double& m1, double& h2,
                                                 double& v2, double& m2) {
    lire(etat.poids_sol_aval, flag, h1, v1, m1, h2, v2, m2);
}
void KOB_STABI_MATH_STOCKER_ACTION_POIDS_SOL_AVAL(double h1, double v1, double m1, double h2, double v2,
                                                 double m2) {
    stocker(etat.poids_sol_aval, h1, v1, m1, h2, v2, m2);
}

void KOB_STABI_MATH_LECTURE_ACTION_POIDS_EAU_AVAL(int& flag, double& h, double& v, double& m) {
    lire(etat.poids_eau_aval, flag, h, v, m);
}
void KOB_STABI_MATH_STOCKER_ACTION_POIDS_EAU_AVAL(double h, double v, double m) {
    stocker(etat.poids_eau_aval, h, v, m);
}

void KOB_STABI_MATH_LECTURE_ACTION_POUSSEE_EAU_AVAL(int& flag, double& h, double& v, double& m) {
    lire(etat.poussee_eau_aval, flag, h, v, m);
}
void KOB_STABI_MATH_STOCKER_ACTION_POUSSEE_EAU_AVAL(double h, double v, double m) {
    stocker(etat.poussee_eau_aval, h, v, m);
}

void KOB_STABI_MATH_LECTURE_ACTION_CHARGE_AVAL(int& flag, double& h, double& v, double& m) {
    lire(etat.charge_aval, flag, h, v, m);
}
void KOB_STABI_MATH_STOCKER_ACTION_CHARGE_AVAL(double h, double v, double m) { stocker(etat.charge_aval, h, v, m); }

void KOB_STABI_MATH_LECTURE_ACTION_CHARGE_AMONT(int& flag, int& nl, stability::per_loading& h,
                                               stability::per_loading& v, stability::per_loading& m) {
    lire(etat.charges_amont, flag, nl, h, v, m);
}
void KOB_STABI_MATH_STOCKER_ACTION_CHARGE_AMONT(int nl, const stability::per_loading& h,
                                               const stability::per_loading& v, const stability::per_loading& m) {
    stocker(etat.charges_amont, nl, h, v, m);
}

void KOB_STABI_MATH_LECTURE_ACTION_CHARGE_KOBALLE(int& flag, int& nl, stability::per_loading& h,
                                                 stability::per_loading& v, stability::per_loading& m) {
    lire(etat.charges_koballe, flag, nl, h, v, m);
}
void KOB_STABI_MATH_STOCKER_ACTION_CHARGE_KOBALLE(int nl, const stability::per_loading& h,
                                                 const stability::per_loading& v,
                                                 const stability::per_loading& m) {
    stocker(etat.charges_koballe, nl, h, v, m);
}

}  // namespace kob
