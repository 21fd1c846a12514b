#include "kob2_sect_patin.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "kob1_err.h"
#include "kob2_err.h"
#include "kob2_sem.h"
#include "kob_math.h"
#include "kob_parem_seg.h"
#include "kob_solam_seg.h"
#include "kob_solav.h"
#include "kob_stabi.h"

#include "kob2_sect_etat.h"

namespace kob {

namespace {
using namespace sect;
using namespace sect_etat;
}  // namespace

// ---------------------------------------------------------------- toe, heel and stem base

void KOB2_SECT_MATH_CALCUL_COORD_E_F(int& ierr) {
    double x_d = 0.0, y_d = 0.0, x_c = 0.0, y_c = 0.0;
    int p = 0, q = 0;
    KOB2_SECT_MATH_LECTURE_ORIGINE_VOILE(x_d, y_d, p, x_c, y_c, q, ierr);
    if (ierr != 0) return;
    double x1 = 0.0, y1 = 0.0;
    KOB_KOB_MATH_LECTURE_SEGMENT_KOB(1, x1, y1, ierr);
    if (ierr != 0) return;
    if (!(x_d >= -EPS && x_d < x1 - EPS)) {
        signaler(ERR_POINT_E, ierr);
        return;
    }
    if (!(x_c > EPS && x_c <= x1 + EPS)) {
        signaler(ERR_POINT_F, ierr);
        return;
    }
    const double somme = y_d + y_c;
    if (std::abs(somme) <= EPS) return;
    if (std::abs(2.0 * (y_d - y_c) / somme) > 0.1) {
        signaler(ERR_ECART_C_D, ierr);
        return;
    }
    g_origine.x_e = x_d;
    g_origine.y_e = y1 * x_d / x1;
    g_origine.x_f = x_c;
    g_origine.y_f = y1 * x_c / x1;
}

void KOB2_SECT_GEOM_CALCUL_COORD_E_F(int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_CALCUL_COORD_E_F(ierr);
}

void KOB2_SECT_MATH_LECTURE_COORD_E_F(double& x_e, double& y_e, double& x_f, double& y_f, int& ierr) {
    if (std::abs(g_origine.x_e + g_origine.x_f) < EPS) {
        signaler(ERR_E_F_NON_DEFINIS, ierr);
        return;
    }
    x_e = g_origine.x_e;
    y_e = g_origine.y_e;
    x_f = g_origine.x_f;
    y_f = g_origine.y_f;
}

void KOB2_SECT_GEOM_LECTURE_COORD_E_F(double& x_e, double& y_e, double& x_f, double& y_f, int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_LECTURE_COORD_E_F(x_e, y_e, x_f, y_f, ierr);
}

namespace {

// Weight of the counter-clockwise polygon (X, Y) of wall concrete.
void poids_polygone(const std::vector<double>& x, const std::vector<double>& y, double& h, double& v, double& m,
                    int& ierr) {
    double gamma = 0.0;
    KOB_KOB_MATH_LECTURE_POIDS_KOB(gamma, ierr);
    if (ierr != 0) return;
    double kh = 0.0, kv = 0.0, ag = 0.0, s = 0.0, nmax = 0.0, largeur = 1.0;
    int annexe_f = 0;
    KOB_CALCUL_MATH_LECTURE_EFFET_SISMIQUE(kh, kv, ag, s, nmax, annexe_f);
    KOB_KOB_MATH_LECTURE_LARGEUR_KOB(largeur);
    double a = 0.0, xg = 0.0, yg = 0.0;
    KOB_MATH_SURFACE_CENTRE_LIGNE_BRISEE_FERMEE(1, static_cast<int>(x.size()), x, y, a, xg, yg);
    const double w = gamma * a;
    h = -kh * w * largeur;
    v = -(1.0 + kv) * w * largeur;
    m = v * xg - h * yg;
}

// Stem origin and the points E and F, recomputed.
bool points_section(double& x_d, double& y_d, int& p, double& x_c, double& y_c, double& x_e, double& y_e,
                    double& x_f, double& y_f, int& ierr) {
    int err = 0, q = 0;
    KOB2_SECT_MATH_LECTURE_ORIGINE_VOILE(x_d, y_d, p, x_c, y_c, q, err);
    if (err == 0) KOB2_SECT_MATH_CALCUL_COORD_E_F(err);
    if (err == 0) KOB2_SECT_MATH_LECTURE_COORD_E_F(x_e, y_e, x_f, y_f, err);
    if (err != 0) ierr = err;
    return err == 0;
}

}  // namespace

void KOB2_SECT_MATH_CALCUL_ACTION_POIDS_PATIN(double& h, double& v, double& m, int& ierr) {
    double x_d = 0, y_d = 0, x_c = 0, y_c = 0, x_e = 0, y_e = 0, x_f = 0, y_f = 0;
    int p = 0;
    if (!points_section(x_d, y_d, p, x_c, y_c, x_e, y_e, x_f, y_f, ierr)) return;
    int n = 0;
    KOB_KOB_MATH_LECTURE_NOMBRE_SEGMENT_KOB(n);
    std::vector<double> x{x_e, x_d}, y{y_e, y_d};
    for (int i = p + 1; i <= n; ++i) {
        double xi = 0.0, yi = 0.0;
        KOB_KOB_MATH_LECTURE_SEGMENT_KOB(i, xi, yi, ierr);
        if (ierr != 0) return;
        x.push_back(xi);
        y.push_back(yi);
    }
    poids_polygone(x, y, h, v, m, ierr);
}

void KOB2_SECT_MATH_CALCUL_ACTION_POIDS_C_D_E_F(double& h, double& v, double& m, int& ierr) {
    double x_d = 0, y_d = 0, x_c = 0, y_c = 0, x_e = 0, y_e = 0, x_f = 0, y_f = 0;
    int p = 0;
    if (!points_section(x_d, y_d, p, x_c, y_c, x_e, y_e, x_f, y_f, ierr)) return;
    poids_polygone({x_e, x_f, x_c, x_d}, {y_e, y_f, y_c, y_d}, h, v, m, ierr);
}

namespace {

// Abscissae along the line through O of inclination ANGLE (deg) of the
// projections of E and F; a point at x 0 projects on O.
bool projections_e_f(double angle, double& d_e, double& d_f, int& ierr) {
    int err = 0;
    KOB2_SECT_MATH_CALCUL_COORD_E_F(err);
    double x_e = 0.0, y_e = 0.0, x_f = 0.0, y_f = 0.0;
    if (err == 0) KOB2_SECT_MATH_LECTURE_COORD_E_F(x_e, y_e, x_f, y_f, err);
    if (err != 0) {
        ierr = err;
        return false;
    }
    const double a = angle * PI / 180.0;
    auto distance = [a](double x, double y) {
        return std::abs(x) > EPS ? std::abs(x * std::cos(a) + y * std::sin(a)) : 0.0;
    };
    d_e = distance(x_e, y_e);
    d_f = distance(x_f, y_f);
    return true;
}

// Upward normal pressure on the base line from abscissa S1 (P1) to S2 (P2),
// per plot, added to the outputs.
void pression_base(double alpha, double s1, double p1, double s2, double p2, double& h, double& v, double& m) {
    const double a = alpha * PI / 180.0;
    double dh = 0.0, dv = 0.0, dm = 0.0;
    KOB_MATH_ACTION_POUSSEE_TRAPEZOIDALE_NORMALE(0, s1 * std::cos(a), s1 * std::sin(a), p1, s2 * std::cos(a),
                                                 s2 * std::sin(a), p2, dh, dv, dm);
    h += dh;
    v += dv;
    m += dm;
}

enum class cas_pression { aucun, depuis_a, depuis_b, entier };

// Which end of the base is compressed; 2400311 and 2400310 as the reaction
// requires.
bool cas_reaction(double pag, double pbg, double bpg, cas_pression& cas, int& ierr) {
    cas = cas_pression::aucun;
    if (std::abs(pag) < EPS && std::abs(pbg) < EPS) {
        signaler(ERR_REACTION_INDETERMINEE, ierr);
        return false;
    }
    if (pag > EPS && std::abs(pbg) < EPS) cas = cas_pression::depuis_a;
    else if (pbg > EPS && std::abs(pag) < EPS) cas = cas_pression::depuis_b;
    else if (pag > EPS && pbg > EPS) cas = cas_pression::entier;
    if (cas != cas_pression::aucun && bpg < EPS) {
        signaler(ERR_LONGUEUR_COMPRIMEE, ierr);
        return false;
    }
    return true;
}

// Reaction between the abscissae D0 and D1 of the base line. A linear
// distribution over the record width, or a uniform one (Eurocode).
void reaction(bool uniforme, bool patin, double pag, double pbg, double alpha, double b, double bpg, double& h,
              double& v, double& m, int& ierr) {
    double d_e = 0.0, d_f = 0.0;
    if (!projections_e_f(alpha, d_e, d_f, ierr)) return;
    cas_pression cas{};
    if (!cas_reaction(pag, pbg, bpg, cas, ierr)) return;
    const double d0 = patin ? 0.0 : d_e;
    const double d1 = patin ? d_e : d_f;
    double rh = 0.0, rv = 0.0, rm = 0.0;
    switch (cas) {
    case cas_pression::depuis_a: {
        if (d0 >= bpg) break;
        const double fin = std::min(d1, bpg);
        auto p = [&](double d) { return uniforme ? pag : pag - pag * d / bpg; };
        pression_base(alpha, d0, p(d0), fin, p(fin), rh, rv, rm);
        break;
    }
    case cas_pression::depuis_b: {
        const double debut_b = b - bpg;
        if (d1 <= debut_b) break;
        const double debut = std::max(d0, debut_b);
        auto p = [&](double d) { return uniforme ? pbg : pbg * (d - debut_b) / bpg; };
        pression_base(alpha, debut, p(debut), d1, p(d1), rh, rv, rm);
        break;
    }
    case cas_pression::entier: {
        auto p = [&](double d) { return uniforme ? pag : pag + (pbg - pag) * d / b; };
        pression_base(alpha, d0, p(d0), d1, p(d1), rh, rv, rm);
        break;
    }
    case cas_pression::aucun:
        break;
    }
    double largeur_lot = 1.0;
    KOB_KOB_MATH_LECTURE_LARGEUR_KOB(largeur_lot);
    h = rh * largeur_lot;
    v = rv * largeur_lot;
    m = rm * largeur_lot;
}

bool tests_cisaillement(double b_beta, double bpg, double pagp, double pbgp, int& ierr) {
    if (std::abs(b_beta) < EPS) signaler(ERR_LONGUEUR_GLISSEMENT, ierr);
    else if (bpg < EPS) signaler(ERR_COMPRIMEE_GLISSEMENT, ierr);
    else if (std::abs(pagp) < EPS && std::abs(pbgp) < EPS) signaler(ERR_REACTION_INDETERMINEE, ierr);
    return ierr == 0;
}

// The share F acts along the base's own underside (inclination ALPHA), on a
// line through O: a keyed footing's sliding line is inclined, but the
// ground under the toe and the block only grips their underside; the key's
// lateral reaction takes the rest of the driving force.
void sortie_cisaillement(double alpha, double f, double& h, double& v, double& m) {
    const double a = alpha * PI / 180.0;
    h = f * std::cos(a);
    v = f * std::sin(a);
    m = 0.0;
}

}  // namespace

void KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_PATIN_FR(double pag, double pbg, double alpha, double b, double bpg,
                                                        double& h, double& v, double& m, int& ierr) {
    reaction(false, true, pag, pbg, alpha, b, bpg, h, v, m, ierr);
}
void KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_PATIN_EC(double pag, double pbg, double alpha, double b, double bpg,
                                                        double& h, double& v, double& m, int& ierr) {
    reaction(true, true, pag, pbg, alpha, b, bpg, h, v, m, ierr);
}
void KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_E_F_FR(double pag, double pbg, double alpha, double b, double bpg,
                                                      double& h, double& v, double& m, int& ierr) {
    reaction(false, false, pag, pbg, alpha, b, bpg, h, v, m, ierr);
}
void KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_E_F_EC(double pag, double pbg, double alpha, double b, double bpg,
                                                      double& h, double& v, double& m, int& ierr) {
    reaction(true, false, pag, pbg, alpha, b, bpg, h, v, m, ierr);
}

void KOB2_SECT_MATH_CALCUL_ACTION_CISAILLEMENT_SOL_PATIN(double beta, double alpha, double b_beta, double bpg,
                                                         double pagp, double pbgp, double hgp, double& h, double& v,
                                                         double& m, int& ierr) {
    double u = 0.0, d_f = 0.0;
    if (!projections_e_f(beta, u, d_f, ierr)) return;
    if (!tests_cisaillement(b_beta, bpg, pagp, pbgp, ierr)) return;
    double f = hgp * u / bpg;
    if (pagp > EPS && std::abs(pbgp) < EPS && u >= bpg) f = hgp;
    if (pbgp > EPS && std::abs(pagp) < EPS) f = u < b_beta - bpg ? 0.0 : hgp * (u - b_beta + bpg) / bpg;
    sortie_cisaillement(alpha, f, h, v, m);
}

void KOB2_SECT_MATH_CALCUL_ACTION_CISAILLEMENT_SOL_E_F(double beta, double alpha, double b_beta, double bpg,
                                                       double pagp, double pbgp, double hgp, double& h, double& v,
                                                       double& m, int& ierr) {
    double w = 0.0, vv = 0.0;
    if (!projections_e_f(beta, w, vv, ierr)) return;
    if (!tests_cisaillement(b_beta, bpg, pagp, pbgp, ierr)) return;
    const double a_s = hgp * (vv - w) / bpg;
    double f = a_s;
    if (pagp > EPS && std::abs(pbgp) < EPS) {
        if (vv >= bpg) f = w >= bpg ? 0.0 : hgp * (bpg - w) / bpg;
    } else if (pbgp > EPS && std::abs(pagp) < EPS) {
        const double d = b_beta - bpg;
        f = vv < d ? 0.0 : (w >= d ? a_s : hgp * (vv - d) / bpg);
    }
    sortie_cisaillement(alpha, f, h, v, m);
}

namespace {

struct efforts_section {
    efforts_o els, elu;
};
efforts_section g_patin, g_base_voile, g_talon;
// The ground's share under the toe and under the block, and the block's own
// actions, about O: what the heel's balance was made of.
efforts_section g_sol_patin, g_sol_bloc, g_propre_bloc;

// 2300801 unless "elu" or "els".
bool etat_limite(std::string_view ctype, bool& elu, int& ierr) {
    if (ctype == "elu" || ctype == "els") {
        elu = ctype == "elu";
        return true;
    }
    signaler_objets(stability::ERR_TYPE_CALCUL, ierr);
    return false;
}

void stocker_section(efforts_section& s, int n, std::string_view ctype, double h, double v, double m) {
    if (n < 1 || n > NB_COMB_MAX || (ctype != "elu" && ctype != "els")) return;
    auto& e = ctype == "elu" ? s.elu : s.els;
    e.h[ix(n)] = h;
    e.v[ix(n)] = v;
    e.m[ix(n)] = m;
}

void lecture_section(const efforts_section& s, int n, std::string_view ctype, double& h, double& v, double& m,
                     int& ierr) {
    bool elu = false;
    if (!etat_limite(ctype, elu, ierr)) return;
    const int nombre = elu ? g_mem.nb_comb_elu : g_mem.nb_comb_els;
    if (n < 1 || n > std::min(nombre, NB_COMB_MAX)) {
        signaler_objets(stability::ERR_NUMERO_COMBINAISON, ierr);
        return;
    }
    const auto& e = elu ? s.elu : s.els;
    h = e.h[ix(n)];
    v = e.v[ix(n)];
    m = e.m[ix(n)];
}

}  // namespace

void KOB2_SECT_MATH_INITIAL_EFFORT_PATIN() {
    g_patin = {};
    g_sol_patin = {};
}
void KOB2_SECT_GEOM_INITIAL_EFFORT_PATIN() { KOB2_SECT_MATH_INITIAL_EFFORT_PATIN(); }
void KOB2_SECT_MATH_STOCKER_EFFORT_PATIN(int n, std::string_view ctype, double h, double v, double m) {
    stocker_section(g_patin, n, ctype, h, v, m);
}
void KOB2_SECT_MATH_LECTURE_EFFORT_PATIN(int n, std::string_view ctype, double& h, double& v, double& m, int& ierr) {
    lecture_section(g_patin, n, ctype, h, v, m, ierr);
}
void KOB2_SECT_GEOM_LECTURE_EFFORT_PATIN(int n, std::string_view ctype, double& h, double& v, double& m, int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_LECTURE_EFFORT_PATIN(n, ctype, h, v, m, ierr);
}

void KOB2_SECT_MATH_INITIAL_EFFORT_BASE_VOILE() { g_base_voile = {}; }
void KOB2_SECT_GEOM_INITIAL_EFFORT_BASE_VOILE() { KOB2_SECT_MATH_INITIAL_EFFORT_BASE_VOILE(); }
void KOB2_SECT_MATH_TRANSFERT_EFFORT_BASE_VOILE() {
    g_base_voile.elu = g_elu_o;
    g_base_voile.els = g_els_o;
}
void KOB2_SECT_GEOM_TRANSFERT_EFFORT_BASE_VOILE() { KOB2_SECT_MATH_TRANSFERT_EFFORT_BASE_VOILE(); }
void KOB2_SECT_MATH_LECTURE_EFFORT_BASE_VOILE(int n, std::string_view ctype, double& h, double& v, double& m,
                                              int& ierr) {
    lecture_section(g_base_voile, n, ctype, h, v, m, ierr);
}
void KOB2_SECT_GEOM_LECTURE_EFFORT_BASE_VOILE(int n, std::string_view ctype, double& h, double& v, double& m,
                                              int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_LECTURE_EFFORT_BASE_VOILE(n, ctype, h, v, m, ierr);
}

void KOB2_SECT_MATH_INITIAL_EFFORT_TALON() {
    g_talon = {};
    g_sol_bloc = {};
    g_propre_bloc = {};
}
void KOB2_SECT_GEOM_INITIAL_EFFORT_TALON() { KOB2_SECT_MATH_INITIAL_EFFORT_TALON(); }
void KOB2_SECT_MATH_STOCKER_EFFORT_TALON(int n, std::string_view ctype, double h, double v, double m) {
    stocker_section(g_talon, n, ctype, h, v, m);
}
void KOB2_SECT_MATH_LECTURE_EFFORT_TALON(int n, std::string_view ctype, double& h, double& v, double& m, int& ierr) {
    lecture_section(g_talon, n, ctype, h, v, m, ierr);
}
void KOB2_SECT_GEOM_LECTURE_EFFORT_TALON(int n, std::string_view ctype, double& h, double& v, double& m, int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_LECTURE_EFFORT_TALON(n, ctype, h, v, m, ierr);
}
void KOB2_SECT_MATH_LECTURE_EFFORT_SOL_PATIN(int n, std::string_view ctype, double& h, double& v, double& m,
                                            int& ierr) {
    lecture_section(g_sol_patin, n, ctype, h, v, m, ierr);
}
void KOB2_SECT_MATH_LECTURE_EFFORT_BLOC(int n, std::string_view ctype, double& h_propre, double& v_propre,
                                       double& m_propre, double& h_sol, double& v_sol, double& m_sol, int& ierr) {
    lecture_section(g_propre_bloc, n, ctype, h_propre, v_propre, m_propre, ierr);
    if (ierr == 0) lecture_section(g_sol_bloc, n, ctype, h_sol, v_sol, m_sol, ierr);
}

// ---------------------------------------------------------------- toe and heel forces

namespace {

struct effort3 {
    double h = 0.0, v = 0.0, m = 0.0;
    effort3& operator+=(const effort3& o) {
        h += o.h;
        v += o.v;
        m += o.m;
        return *this;
    }
};

effort3 fois(double f, const effort3& a) { return {f * a.h, f * a.v, f * a.m}; }

// Moment about P moved to Q.
double moment_en(double m, double h, double v, double x_p, double y_p, double x_q, double y_q) {
    return m + (y_q - y_p) * h - (x_q - x_p) * v;
}

double largeur_lot() {
    double b = 1.0;
    KOB_KOB_MATH_LECTURE_LARGEUR_KOB(b);
    return b;
}

void sismique(double& kh, double& kv) {
    double ag = 0.0, s = 0.0, nmax = 0.0;
    int annexe_f = 0;
    KOB_CALCUL_MATH_LECTURE_EFFET_SISMIQUE(kh, kv, ag, s, nmax, annexe_f);
}

// Normal pressure on the vertical x = 0, pushing towards the wall, from
// ordinate Y1 (P1) up to Y2 (P2), added to A.
void pression_front(double y1, double p1, double y2, double p2, effort3& a) {
    effort3 d;
    KOB_MATH_ACTION_POUSSEE_TRAPEZOIDALE_NORMALE(1, 0.0, y1, p1, 0.0, y2, p2, d.h, d.v, d.m);
    a += d;
}

bool non_saisi(double x) { return std::abs(x - wall::VALEUR_NON_SAISIE) <= EPS; }

struct sol_aval {
    double y_av = 0.0;
    double gamma = 0.0, gamma_d = 0.0, y_inf = 0.0, k = 0.0;
    double y_w = wall::COTE_NAPPE_ABSENTE, gamma_p = wall::VALEUR_NON_SAISIE;
    double gamma_w = 0.0;
    int i_eau = 1;
    double q = 0.0;
    bool eau() const { return !non_saisi(gamma_p); }
    bool sol() const { return !non_saisi(gamma); }
};

bool lire_sol_aval(sol_aval& s, int& ierr) {
    int err = 0, iseg = 0;
    double x = 0.0, r3 = 0.0;
    KOB_SOLAV_MATH_LECTURE_PROFIL(x, s.y_av, iseg, err);
    if (err == 0) KOB_SOLAV_MATH_LECTURE_NATURE(s.gamma, s.gamma_d, r3, s.y_inf, s.k, err);
    if (err != 0) {
        ierr = err;
        return false;
    }
    int situation = 0;
    KOB_SOLAV_MATH_LECTURE_ZONE_HYDRO(s.y_w, s.gamma_p);
    KOB_SOLAV_MATH_LECTURE_NATURE_EAU(s.gamma_w, s.i_eau, situation);
    KOB_CHGMT_MATH_LECTURE_CHARGE_AVAL(s.q);
    return true;
}

// Inertia of the downstream soil whose areas and centroids are (A1, y1)
// above the water and (A2, y2) below it; none without a water zone.
effort3 inertie_sol_aval(const sol_aval& s, double kh, double a1, double y1, double a2, double y2) {
    if (!s.sol() || !s.eau() || !(s.i_eau == 1 || (s.i_eau == 0 && !non_saisi(s.gamma_d)))) return {};
    const double h1 = -kh * s.gamma * a1;
    const double h2 = -kh * (s.i_eau * (s.gamma_p + s.gamma_w) + (1 - s.i_eau) * s.gamma_d) * a2;
    return {h1 + h2, 0.0, -h1 * y1 - h2 * y2};
}

// Whole-wall downstream resistance of the combination, computed and stored
// first when needed: true when it was cancelled.
bool butee_annulee(std::string_view ctype, int n, double kh, double kv, double f6, double f7, double f10,
                   int& ierr) {
    effort3 r;
    bool annulee = false, calculee = false;
    int err = 0;
    KOB_STABI_MATH_LECTURE_ACTION_POUSSEE_SOL_AVAL(ctype, n, r.h, r.v, r.m, annulee, calculee, err);
    if (err == 0 && !calculee) {
        KOB_STABI_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL(kh, kv, f6, f7, f10, r.h, r.v, r.m, annulee, calculee, err);
        if (err == 0) KOB_STABI_MATH_STOCKER_ACTION_POUSSEE_SOL_AVAL(ctype, n, r.h, r.v, r.m, annulee, calculee, err);
    }
    if (err != 0) ierr = err;
    return annulee;
}

// Downstream earth resistance on the front below (toe) or above the
// stem-origin level Y_D.
void butee_front(bool patin, std::string_view ctype, int n, double kh, double kv, double f6, double f7, double f10,
                 double& h, double& v, double& m, int& ierr) {
    double x_d = 0.0, y_d = 0.0, x_c = 0.0, y_c = 0.0;
    int p = 0, q = 0, err = 0;
    KOB2_SECT_MATH_LECTURE_ORIGINE_VOILE(x_d, y_d, p, x_c, y_c, q, err);
    if (err != 0) {
        ierr = err;
        return;
    }
    sol_aval s;
    if (!lire_sol_aval(s, ierr)) return;
    auto pression = [&](double y) { return s.k * (s.gamma * f6 * (1.0 + kv) * (s.y_av - y) + s.q * f10); };
    auto immerge = [&](double g0, double y) {
        return pression(g0) + s.k * s.gamma_p * f7 * (g0 - y) * (1.0 + kv);
    };
    effort3 a;
    if (patin && s.sol()) {
        const double g0 = s.eau() ? std::max(s.y_w, s.y_inf) : s.y_inf;
        if (g0 - y_d < -EPS) {
            const double t = std::min(s.y_av, y_d);
            pression_front(g0, pression(g0), t, pression(t), a);
        }
        const double u = std::min(g0, y_d);
        if (u - s.y_inf > EPS) pression_front(s.y_inf, immerge(g0, s.y_inf), u, immerge(g0, u), a);
    } else if (!patin && s.sol() && s.y_av > y_d && s.y_av > s.y_inf) {
        const double g1 = std::max(s.y_inf, y_d);
        const double g0 = s.eau() ? std::max(s.y_w, g1) : g1;
        pression_front(g0, pression(g0), s.y_av, s.k * s.q * f10, a);
        if (s.eau() && g0 > y_d) pression_front(g1, immerge(g0, g1), g0, pression(g0), a);
    }

    // Inertia of the downstream soil on the same side of Y_D.
    double a1 = 0.0, x1 = 0.0, y1 = 0.0, a2 = 0.0, x2 = 0.0, y2 = 0.0;
    if (patin)
        KOB_SOLAV_MATH_LECTURE_SECTION_CENTRE_ENTRE_0_ET_ORIGINE_VOILE(a1, x1, y1, a2, x2, y2);
    else
        KOB_SOLAV_MATH_LECTURE_SECTION_CENTRE_AU_DESSUS_ORIGINE_VOILE(a1, x1, y1, a2, x2, y2);
    if (std::abs(a1 + 1.0) <= EPS) {
        if (patin) {
            KOB_SOLAV_MATH_CALCUL_SECTION_CENTRE_ENTRE_0_ET_ORIGINE_VOILE(y_d, a1, x1, y1, a2, x2, y2, err);
            if (err == 0) KOB_SOLAV_MATH_STOCKER_SECTION_CENTRE_ENTRE_0_ET_ORIGINE_VOILE(a1, x1, y1, a2, x2, y2);
        } else {
            KOB_SOLAV_MATH_CALCUL_SECTION_CENTRE_AU_DESSUS_ORIGINE_VOILE(y_d, a1, x1, y1, a2, x2, y2, err);
            if (err == 0) KOB_SOLAV_MATH_STOCKER_SECTION_CENTRE_AU_DESSUS_ORIGINE_VOILE(a1, x1, y1, a2, x2, y2);
        }
        if (err != 0) {
            ierr = err;
            return;
        }
    }
    const effort3 inertie = inertie_sol_aval(s, kh, a1, y1, a2, y2);

    const bool annulee = butee_annulee(ctype, n, kh, kv, f6, f7, f10, err);
    if (err != 0) {
        ierr = err;
        return;
    }
    if (annulee) {
        a.h = 0.0;
        a.m = 0.0;
    } else {
        a.h += inertie.h;
        a.m += inertie.m;
    }
    const double b = largeur_lot();
    h = a.h * b;
    v = a.v * b;
    m = a.m * b;
}

// Hydrostatic and, for free water, hydrodynamic downstream water on the front
// between ordinates Y_BAS and Y_HAUT (below the water level).
void eau_front(double y_bas, double y_haut, double& h, double& v, double& m, int& ierr) {
    double y_w = 0.0, gamma_p = 0.0, gamma_w = 0.0, kh = 0.0, kv = 0.0;
    int i_eau = 1, situation = 0;
    KOB_SOLAV_MATH_LECTURE_ZONE_HYDRO(y_w, gamma_p);
    KOB_SOLAV_MATH_LECTURE_NATURE_EAU(gamma_w, i_eau, situation);
    sismique(kh, kv);
    double y_inf = 0.0;
    {
        double g = 0.0, gd = 0.0, r3 = 0.0, k = 0.0;
        int err = 0;
        KOB_SOLAV_MATH_LECTURE_NATURE(g, gd, r3, y_inf, k, err);
        if (err != 0) {
            ierr = err;
            return;
        }
    }
    const double f = 1.0 + (i_eau * kh) * (i_eau * kh);
    effort3 a;
    pression_front(y_bas, gamma_w * (y_w - y_bas) * f, y_haut, gamma_w * (y_w - y_haut) * f, a);
    if (i_eau == 0) {
        // Westergaard pressure (7/8) kh gamma_w sqrt(Hw z) over the depths.
        constexpr double SEPT_DOUZIEMES = 7.0 / 12.0;
        const double hw = y_w - y_inf;
        const double z1 = y_w - y_haut, z2 = y_w - y_bas;
        const double c = SEPT_DOUZIEMES * kh * gamma_w * std::sqrt(std::max(hw, 0.0));
        const double dh = c * (std::pow(z2, 1.5) - std::pow(z1, 1.5));
        a.h += dh;
        a.m += -y_w * dh + 0.6 * c * (std::pow(z2, 2.5) - std::pow(z1, 2.5));
    }
    const double b = largeur_lot();
    h = a.h * b;
    v = a.v * b;
    m = a.m * b;
}

void eau_aval_front(bool patin, double& h, double& v, double& m, int& ierr) {
    h = v = m = 0.0;
    double x_d = 0.0, y_d = 0.0, x_c = 0.0, y_c = 0.0;
    int p = 0, q = 0, err = 0;
    KOB2_SECT_MATH_LECTURE_ORIGINE_VOILE(x_d, y_d, p, x_c, y_c, q, err);
    if (err != 0) {
        ierr = err;
        return;
    }
    double y_w = 0.0, gamma_p = 0.0;
    KOB_SOLAV_MATH_LECTURE_ZONE_HYDRO(y_w, gamma_p);
    if (non_saisi(gamma_p)) return;
    double g = 0.0, gd = 0.0, r3 = 0.0, y_inf = 0.0, k = 0.0;
    KOB_SOLAV_MATH_LECTURE_NATURE(g, gd, r3, y_inf, k, err);
    if (err != 0) {
        ierr = err;
        return;
    }
    if (patin) {
        const double haut = std::min(y_w, y_d);
        if (haut > y_inf) eau_front(y_inf, haut, h, v, m, ierr);
    } else if (y_w > y_d && y_w > y_inf) {
        eau_front(std::max(y_inf, y_d), y_w, h, v, m, ierr);
    }
}

// Uplift under the underside from O (toe) or from E (block) to E or F.
void sous_pression(bool patin, double kh, double f8, double f9, double& h, double& v, double& m, int& ierr) {
    double x_d = 0, y_d = 0, x_c = 0, y_c = 0, x_e = 0, y_e = 0, x_f = 0, y_f = 0;
    int p = 0;
    if (!points_section(x_d, y_d, p, x_c, y_c, x_e, y_e, x_f, y_f, ierr)) return;
    int nf = 0, err = 0;
    std::array<int, wall::NB_SEG_KOB_MAX> flags{};
    KOB_KOB_MATH_LECTURE_LIGNE_SEMELLE_KOB(nf, flags, err);
    double x_b = 0.0, y_b = 0.0;
    if (err == 0) KOB_KOB_MATH_LECTURE_SEGMENT_KOB(nf, x_b, y_b, err);
    if (err != 0) {
        ierr = err;
        return;
    }
    double y_wu = 0.0, gamma_pu = 0.0, gamma_wu = 0.0, y_wd = 0.0, gamma_pd = 0.0, gamma_wd = 0.0;
    int flag = 0, i_u = 1, i_d = 1, situation = 0;
    KOB_SOLAM_MATH_LECTURE_ZONE_HYDRO(y_wu, gamma_pu, flag);
    KOB_SOLAM_MATH_LECTURE_NATURE_EAU(gamma_wu, i_u, situation);
    KOB_SOLAV_MATH_LECTURE_ZONE_HYDRO(y_wd, gamma_pd);
    KOB_SOLAV_MATH_LECTURE_NATURE_EAU(gamma_wd, i_d, situation);
    // The hydrodynamic increment of free water is not weighted.
    double p_u = 0.0;
    if (!non_saisi(gamma_pu) && y_wu > y_b) {
        const double z = y_wu - y_b;
        p_u = gamma_wu * z * (1.0 + (i_u * kh) * (i_u * kh)) * f8;
        if (i_u == 0) p_u += 0.875 * kh * gamma_wu * z;
    }
    double p_d = 0.0;
    if (!non_saisi(gamma_pd) && y_wd > EPS) {
        p_d = gamma_wd * y_wd * (1.0 + (i_d * kh) * (i_d * kh)) * f9;
        if (i_d == 0) p_d += 0.875 * kh * gamma_wd * y_wd;
    }
    h = v = m = 0.0;
    if (!(p_u > EPS || p_d > EPS)) return;
    double l_f = 0.0;
    for (int i = 1; i <= nf; ++i) {
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        KOB_KOB_MATH_LECTURE_EXTREMITE_SEGMENT_KOB(i, x1, y1, x2, y2, err);
        if (err != 0) {
            ierr = err;
            return;
        }
        l_f += std::hypot(x2 - x1, y2 - y1);
    }
    if (l_f <= EPS) return;
    auto pression = [&](double x, double y) { return p_d + (p_u - p_d) * std::hypot(x, y) / l_f; };
    effort3 a;
    const double x1 = patin ? 0.0 : x_e, y1 = patin ? 0.0 : y_e;
    const double x2 = patin ? x_e : x_f, y2 = patin ? y_e : y_f;
    KOB_MATH_ACTION_POUSSEE_TRAPEZOIDALE_NORMALE(0, x1, y1, pression(x1, y1), x2, y2, pression(x2, y2), a.h, a.v,
                                                 a.m);
    const double b = largeur_lot();
    h = a.h * b;
    v = a.v * b;
    m = a.m * b;
}

}  // namespace

void KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL_PATIN(std::string_view ctype, int n, double kh, double kv,
                                                         double f6, double f7, double f10, double& h, double& v,
                                                         double& m, int& ierr) {
    butee_front(true, ctype, n, kh, kv, f6, f7, f10, h, v, m, ierr);
}
void KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL_TALON(std::string_view ctype, int n, double kh, double kv,
                                                         double f6, double f7, double f10, double& h, double& v,
                                                         double& m, int& ierr) {
    butee_front(false, ctype, n, kh, kv, f6, f7, f10, h, v, m, ierr);
}
void KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_AVAL_PATIN(double& h, double& v, double& m, int& ierr) {
    eau_aval_front(true, h, v, m, ierr);
}
void KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_AVAL_TALON(double& h, double& v, double& m, int& ierr) {
    eau_aval_front(false, h, v, m, ierr);
}
void KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_PATIN(double kh, double /*kv*/, double f8, double f9, double& h,
                                                    double& v, double& m, int& ierr) {
    sous_pression(true, kh, f8, f9, h, v, m, ierr);
}
void KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_E_F(double kh, double /*kv*/, double f8, double f9, double& h,
                                                  double& v, double& m, int& ierr) {
    sous_pression(false, kh, f8, f9, h, v, m, ierr);
}

namespace {

// What one combination of either section reads before its actions.
struct donnees_combinaison {
    bool elu = false;
    double f1 = 1.0;
    coeffs_comb f{};
    double pag = 0.0, pbg = 0.0, bpg = 0.0, pagp = 0.0, pbgp = 0.0, bpg2 = 0.0;
    double alpha = 0.0, beta = 0.0, b = 0.0, b_beta = 0.0;
    double kh = 0.0, kv = 0.0;
};

// Combination number against the snapshot's counts, factors and footing
// pressure record.
bool lire_combinaison(bool elu, int n, donnees_combinaison& d, int& ierr) {
    d.elu = elu;
    const int nombre = elu ? g_mem.nb_comb_elu : g_mem.nb_comb_els;
    if (n < 1 || n > std::min(nombre, NB_COMB_MAX)) {
        signaler_objets(stability::ERR_NUMERO_COMBINAISON, ierr);
        return false;
    }
    int nl = 0, err = 0;
    std::array<double, wall::NB_CHGMT_MAX> coefs{};
    if (elu) {
        KOB_CALCUL_MATH_LECTURE_ELU_COEFF_COMB(n, d.f1, d.f, nl, coefs, err);
        KOB2_STABI_MATH_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELU(n, d.pag, d.pbg, d.bpg, d.pagp, d.pbgp, d.bpg2);
    } else {
        KOB_CALCUL_MATH_LECTURE_ELS_COEFF_COMB(n, d.f1, d.f, nl, coefs, err);
        KOB2_STABI_MATH_LECTURE_CONTRAINTE_SOUS_SEMELLE_ELS(n, d.pag, d.pbg, d.bpg, d.pagp, d.pbgp, d.bpg2);
    }
    if (err != 0) {
        ierr = err;
        return false;
    }
    return true;
}

// Base and sliding-line inclinations and widths, seismic coefficients.
bool lire_geometrie(donnees_combinaison& d, int& ierr) {
    int err = 0;
    parametres_stabilite p{};
    KOB2_STABI_MATH_LECTURE_PARAMETRE(p, err);
    int nf = 0;
    std::array<int, wall::NB_SEG_KOB_MAX> flags{};
    if (err == 0) KOB_KOB_MATH_LECTURE_LIGNE_SEMELLE_KOB(nf, flags, err);
    double x_b = 0.0, y_b = 0.0;
    if (err == 0) KOB_KOB_MATH_LECTURE_SEGMENT_KOB(nf, x_b, y_b, err);
    if (err != 0) {
        ierr = err;
        return false;
    }
    d.alpha = p.ANGLE_SEMELLE;
    d.beta = p.ANGLE_GLISSEMENT;
    sismique(d.kh, d.kv);
    const double a = d.alpha * 0.017453292519943295, bb = d.beta * 0.017453292519943295;
    d.b = x_b * std::cos(a) + y_b * std::sin(a);
    d.b_beta = x_b * std::cos(bb) + y_b * std::sin(bb);
    return true;
}

// Soil reaction under the toe or the block under the verification rule, and
// the shear from the driving force of the combination's resultant. Under the
// French rules the record's width is the compressed width along the sliding
// line; the base pressures PAG, PBG belong to the base's own compressed
// width, taken again from the resultant, so that the reaction under toe,
// block and heel sums to the base force.
bool reaction_et_cisaillement(bool patin, int n, const donnees_combinaison& d, effort3& r, effort3& s, int& ierr) {
    int regle = 0, situation = 0, err = 0;
    KOB2_STABI_MATH_LECTURE_REGLE_VERIF(regle, situation, err);
    if (err != 0) {
        ierr = err;
        return false;
    }
    const bool ec = regle == stability::REGLE_EUROCODES;
    effort3 res;
    (d.elu ? KOB_STABI_MATH_LECTURE_ELU_EFFORT : KOB_STABI_MATH_LECTURE_ELS_EFFORT)(n, res.h, res.v, res.m, err);
    if (err != 0) {
        ierr = err;
        return false;
    }
    (d.elu ? KOB2_STABI_GEOM_CREER_CONTRAINTE_ELU : KOB2_STABI_GEOM_CREER_CONTRAINTE_ELS)(res.h, res.v, res.m);
    double largeur = d.bpg;
    if (!ec) {
        double bg = 0.0;
        (d.elu ? KOB2_STABI_MATH_CALCUL_FR_BG_BPG_ELU : KOB2_STABI_MATH_CALCUL_FR_BG_BPG_ELS)(bg, largeur, err);
        if (err != 0) {
            ierr = err;
            return false;
        }
    }
    if (patin)
        (ec ? KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_PATIN_EC : KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_PATIN_FR)(
            d.pag, d.pbg, d.alpha, d.b, largeur, r.h, r.v, r.m, err);
    else
        (ec ? KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_E_F_EC : KOB2_SECT_MATH_CALCUL_ACTION_REACTION_SOL_E_F_FR)(
            d.pag, d.pbg, d.alpha, d.b, largeur, r.h, r.v, r.m, err);
    if (err != 0) {
        ierr = err;
        return false;
    }
    double hgp = 0.0;
    (d.elu ? KOB2_STABI_GEOM_CALCUL_HGP_ELU : KOB2_STABI_GEOM_CALCUL_HGP_ELS)(hgp, err);
    if (err == 0) {
        if (patin)
            KOB2_SECT_MATH_CALCUL_ACTION_CISAILLEMENT_SOL_PATIN(d.beta, d.alpha, d.b_beta, d.bpg2, d.pagp, d.pbgp,
                                                                hgp, s.h, s.v, s.m, err);
        else
            KOB2_SECT_MATH_CALCUL_ACTION_CISAILLEMENT_SOL_E_F(d.beta, d.alpha, d.b_beta, d.bpg2, d.pagp, d.pbgp,
                                                              hgp, s.h, s.v, s.m, err);
    }
    if (err != 0) {
        ierr = err;
        return false;
    }
    return true;
}

// Cached action of the whole wall, computed and cached first when needed.
template <class Calcul, class Lecture, class Stockage>
bool action_cache(effort3& a, Lecture lire, Calcul calculer, Stockage stocker, int& ierr) {
    int flag = 0;
    lire(flag, a.h, a.v, a.m);
    if (flag == 1) return true;
    int err = 0;
    calculer(a.h, a.v, a.m, err);
    if (err != 0) {
        ierr = err;
        return false;
    }
    stocker(a.h, a.v, a.m);
    return true;
}

// Toe of one combination about O, with the data already read; the soil
// data weighted by F_GAMMA when it is a ULS one.
bool actions_patin(std::string_view ctype, int n, const donnees_combinaison& d, double f_gamma, effort3& total,
                   int& ierr) {
    const coeffs_comb& f = d.f;
    effort3 somme, a;
    int err = 0;

    // Downstream soil weight, cached unweighted.
    {
        int flag = 0;
        effort3 dessus, dessous;
        KOB_STABI_MATH_LECTURE_ACTION_POIDS_SOL_AVAL(flag, dessus.h, dessus.v, dessus.m, dessous.h, dessous.v,
                                                     dessous.m);
        if (flag != 1) {
            KOB_STABI_MATH_CALCUL_ACTION_POIDS_SOL_AVAL(dessus.h, dessus.v, dessus.m, dessous.h, dessous.v,
                                                        dessous.m, err);
            if (err != 0) {
                ierr = err;
                return false;
            }
            if (d.elu && std::abs(f_gamma) > EPS) {
                dessus = fois(1.0 / f_gamma, dessus);
                dessous = fois(1.0 / f_gamma, dessous);
            }
            KOB_STABI_MATH_STOCKER_ACTION_POIDS_SOL_AVAL(dessus.h, dessus.v, dessus.m, dessous.h, dessous.v,
                                                         dessous.m);
        }
        const double g = d.elu ? f_gamma : 1.0;
        somme += fois(g * f.gam_sol_sec_av, dessus);
        somme += fois(g * f.gam_sol_dej_av, dessous);
    }
    // Adds the action just computed, F times, unless it failed.
    auto ajouter = [&](double facteur) {
        if (err != 0) ierr = err;
        else somme += fois(facteur, a);
        return err == 0;
    };
    if (!action_cache(a, KOB_STABI_MATH_LECTURE_ACTION_POIDS_EAU_AVAL, KOB_STABI_MATH_CALCUL_ACTION_POIDS_EAU_AVAL,
                      KOB_STABI_MATH_STOCKER_ACTION_POIDS_EAU_AVAL, ierr))
        return false;
    somme += fois(f.gam_w_av, a);

    KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_AVAL_PATIN(a.h, a.v, a.m, err);
    if (!ajouter(f.gam_w_av)) return false;
    KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL_PATIN(ctype, n, d.kh, d.kv, f.gam_sol_sec_av, f.gam_sol_dej_av,
                                                        f.gam_q_av, a.h, a.v, a.m, err);
    if (!ajouter(1.0)) return false;

    if (!action_cache(a, KOB_STABI_MATH_LECTURE_ACTION_CHARGE_AVAL, KOB_STABI_MATH_CALCUL_ACTION_CHARGE_AVAL,
                      KOB_STABI_MATH_STOCKER_ACTION_CHARGE_AVAL, ierr))
        return false;
    somme += fois(f.gam_q_av, a);

    KOB2_SECT_MATH_CALCUL_ACTION_POIDS_PATIN(a.h, a.v, a.m, err);
    if (!ajouter(f.gam_kob)) return false;
    KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_PATIN(d.kh, d.kv, f.gam_w_am, f.gam_w_av, a.h, a.v, a.m, err);
    if (!ajouter(1.0)) return false;

    // The soil reaction and shear balance the factored resultant: not F1.
    effort3 r, s;
    if (!reaction_et_cisaillement(true, n, d, r, s, ierr)) return false;
    total = fois(d.f1, somme);
    total += r;
    total += s;
    stocker_section(g_sol_patin, n, ctype, r.h + s.h, r.v + s.v, r.m + s.m);
    return true;
}

// The three ULS strength factors of the soils, applied for the lifetime of
// the object and undone at its end, also when the toe fails, so that no
// weighted soil outlives the computation.
class ponderation_sols {
public:
    ponderation_sols(bool active, int& ierr) {
        if (!active) return;
        KOB_CALCUL_MATH_LECTURE_ELU_POND_PHI_COHE_GAM(f_phi_, f_c_, f_gamma_);
        int err = 0;
        KOB_CALCUL_MATH_POND_ELU_PHI_COHE_GAM(f_phi_, f_c_, f_gamma_, err);
        if (err != 0) {
            ierr = err;
            return;
        }
        active_ = true;
    }
    ~ponderation_sols() {
        if (!active_ || std::abs(f_phi_) <= EPS || std::abs(f_c_) <= EPS || std::abs(f_gamma_) <= EPS) return;
        int err = 0;
        KOB_CALCUL_MATH_POND_ELU_PHI_COHE_GAM(1.0 / f_phi_, 1.0 / f_c_, 1.0 / f_gamma_, err);
    }
    ponderation_sols(const ponderation_sols&) = delete;
    ponderation_sols& operator=(const ponderation_sols&) = delete;
    bool ok() const { return active_; }
    double f_gamma() const { return f_gamma_; }

private:
    bool active_ = false;
    double f_phi_ = 1.0, f_c_ = 1.0, f_gamma_ = 1.0;
};

}  // namespace

void KOB2_SECT_MATH_CALCUL_ACTION_EFFORT_PATIN(int n, std::string_view ctype, double& h, double& v, double& m,
                                               int& ierr) {
    bool elu = false;
    if (!etat_limite(ctype, elu, ierr)) return;
    donnees_combinaison d;
    if (!lire_combinaison(elu, n, d, ierr)) return;
    const ponderation_sols ponderation(elu, ierr);
    if (elu && !ponderation.ok()) return;
    if (!lire_geometrie(d, ierr)) return;
    effort3 total;
    if (!actions_patin(ctype, n, d, ponderation.f_gamma(), total, ierr)) return;

    double x_d = 0, y_d = 0, x_c = 0, y_c = 0, x_e = 0, y_e = 0, x_f = 0, y_f = 0;
    int p = 0;
    if (!points_section(x_d, y_d, p, x_c, y_c, x_e, y_e, x_f, y_f, ierr)) return;
    h = total.h;
    v = total.v;
    m = moment_en(total.m, total.h, total.v, 0.0, 0.0, x_d, 0.5 * (y_d + y_e));
    KOB2_SECT_MATH_STOCKER_EFFORT_PATIN(n, ctype, h, v, m);
}

void KOB2_SECT_GEOM_CALCUL_ACTION_EFFORT_PATIN(int n, std::string_view ctype, double& h, double& v, double& m,
                                               int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_CALCUL_ACTION_EFFORT_PATIN(n, ctype, h, v, m, ierr);
}

void KOB2_SECT_MATH_CALCUL_ACTION_EFFORT_TALON(int n, std::string_view ctype, double& h, double& v, double& m,
                                               int& ierr) {
    bool elu = false;
    if (!etat_limite(ctype, elu, ierr)) return;
    h = v = m = 0.0;
    donnees_combinaison d;
    if (!lire_combinaison(elu, n, d, ierr)) return;
    if (!lire_geometrie(d, ierr)) return;
    const coeffs_comb& f = d.f;

    effort3 somme, a;
    int err = 0;
    auto ajouter = [&](double facteur) {
        if (err != 0) ierr = err;
        else somme += fois(facteur, a);
        return err == 0;
    };
    KOB2_SECT_MATH_CALCUL_ACTION_POIDS_C_D_E_F(a.h, a.v, a.m, err);
    if (!ajouter(f.gam_kob)) return;
    KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_E_F(d.kh, d.kv, f.gam_w_am, f.gam_w_av, a.h, a.v, a.m, err);
    if (!ajouter(1.0)) return;
    effort3 r, s;
    if (!reaction_et_cisaillement(false, n, d, r, s, ierr)) return;
    KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_EAU_AVAL_TALON(a.h, a.v, a.m, err);
    if (!ajouter(f.gam_w_av)) return;
    KOB2_SECT_MATH_CALCUL_ACTION_POUSSEE_SOL_AVAL_TALON(ctype, n, d.kh, d.kv, f.gam_sol_sec_av, f.gam_sol_dej_av,
                                                        f.gam_q_av, a.h, a.v, a.m, err);
    if (!ajouter(1.0)) return;

    effort3 patin, voile;
    KOB2_SECT_MATH_LECTURE_EFFORT_PATIN(n, ctype, patin.h, patin.v, patin.m, err);
    if (err == 0) KOB2_SECT_MATH_LECTURE_EFFORT_BASE_VOILE(n, ctype, voile.h, voile.v, voile.m, err);
    double x_d = 0, y_d = 0, x_c = 0, y_c = 0, x_e = 0, y_e = 0, x_f = 0, y_f = 0;
    int p = 0;
    if (err == 0) points_section(x_d, y_d, p, x_c, y_c, x_e, y_e, x_f, y_f, err);
    if (err != 0) {
        ierr = err;
        return;
    }
    effort3 bloc = fois(d.f1, somme);
    stocker_section(g_propre_bloc, n, ctype, bloc.h, bloc.v, bloc.m);
    stocker_section(g_sol_bloc, n, ctype, r.h + s.h, r.v + s.v, r.m + s.m);
    bloc += r;
    bloc += s;
    // The block is in equilibrium under its own actions and the forces of
    // the stem, the toe and the heel; each moment taken about G_h.
    const double x_h = x_c, y_h = 0.5 * (y_c + y_f);
    const double m_bloc = moment_en(bloc.m, bloc.h, bloc.v, 0.0, 0.0, x_h, y_h);
    const double m_voile =
        moment_en(voile.m, voile.h, voile.v, 0.5 * (x_c + x_d), 0.5 * (y_c + y_d), x_h, y_h);
    const double m_patin = moment_en(patin.m, patin.h, patin.v, x_d, 0.5 * (y_d + y_e), x_h, y_h);
    h = -(bloc.h + voile.h + patin.h);
    v = -(bloc.v + voile.v + patin.v);
    m = -(m_bloc + m_voile + m_patin);
    KOB2_SECT_MATH_STOCKER_EFFORT_TALON(n, ctype, h, v, m);
}

void KOB2_SECT_GEOM_CALCUL_ACTION_EFFORT_TALON(int n, std::string_view ctype, double& h, double& v, double& m,
                                               int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_CALCUL_ACTION_EFFORT_TALON(n, ctype, h, v, m, ierr);
}

namespace {
void toutes_combinaisons(void (*calcul)(int, std::string_view, double&, double&, double&, int&), int& ierr) {
    for (const auto& [ctype, nombre] : {std::pair<std::string_view, int>{"elu", g_mem.nb_comb_elu},
                                        std::pair<std::string_view, int>{"els", g_mem.nb_comb_els}}) {
        for (int n = 1; n <= std::min(nombre, NB_COMB_MAX); ++n) {
            double h = 0.0, v = 0.0, m = 0.0;
            calcul(n, ctype, h, v, m, ierr);
            if (ierr != 0) return;
        }
    }
}
}  // namespace

void KOB2_SECT_MATH_CALCUL_EFFORT_PATIN(int& ierr) {
    toutes_combinaisons(KOB2_SECT_MATH_CALCUL_ACTION_EFFORT_PATIN, ierr);
}
void KOB2_SECT_GEOM_CALCUL_EFFORT_PATIN(int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_CALCUL_EFFORT_PATIN(ierr);
}
void KOB2_SECT_MATH_CALCUL_EFFORT_TALON(int& ierr) {
    toutes_combinaisons(KOB2_SECT_MATH_CALCUL_ACTION_EFFORT_TALON, ierr);
}
void KOB2_SECT_GEOM_CALCUL_EFFORT_TALON(int& ierr) {
    ierr = 0;
    KOB2_SECT_MATH_CALCUL_EFFORT_TALON(ierr);
}

}  // namespace kob
