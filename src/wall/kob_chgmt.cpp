#include "kob_chgmt.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "error_family.h"
#include "kob1_err.h"
#include "kob_00_t_traduction.h"
#include "kob_parem.h"
#include "kob_solam_seg.h"
#include "kob_wall_interne.h"

namespace kob {
namespace {

using wall::EPS_GEOM;
using wall_detail::echec_kob1;

constexpr int ERR_NUM_SEGR = 2300201;
constexpr int ERR_NB_SEGR = 2300202;
constexpr int ERR_ORIGINE = 2300212;
constexpr int ERR_NUM_SEG_KOB = 2300103;
constexpr int ERR_ABSCISSE_REL = 2300111;
constexpr int ERR_NUM_CHARGE = 2300601;
constexpr int ERR_DENSITE = 2300602;
constexpr int ERR_NB_PIECES = 2300603;
constexpr int ERR_X_FAIBLE = 2300604;
constexpr int ERR_X_ELEVEE = 2300605;
constexpr int ERR_TYPE = 2300606;
constexpr int ERR_INCLINAISON = 2300607;
constexpr int ERR_NB_CHARGES = 2300608;
constexpr int ERR_NUM_CHGMT = 2300609;
constexpr int ERR_LARGEUR = 2300610;
constexpr int ERR_DIFFUSION = 2300611;
constexpr int ERR_KOBALLE = 2300612;
constexpr int ERR_AVAL = 2300613;
constexpr int ERR_INDICE = 2300614;

struct charge_utilisateur {
    int type = 0;
    double x1 = 0.0, p1 = 0.0, x2 = 0.0, p2 = 0.0, alpha = 0.0;
};

struct charge_koballe {
    double h = 0.0, v = 0.0, m = 0.0;
    int seg = 0;  // 0: none
    double t = 0.0, l = 0.0, alpha = 0.0;
};

// Data of the calculation layer.
struct COM_CHGMT {
    int nl_max = 0;
    int nb_comb_els = 0;
    int nb_comb_elu = 0;
    std::array<double, wall::NB_CHGMT_MAX> indice{};
    std::array<charge_koballe, wall::NB_CHGMT_MAX> koballe{};
    double q_aval = 0.0;
    COM_CHGMT() { indice.fill(1.0); }
};

// Loads as the user gave them, per loading.
struct COM_CHGMT_GEOM {
    std::array<int, wall::NB_CHGMT_MAX> n{};
    std::array<std::array<charge_utilisateur, wall::NB_CHA_CHGMT_MAX>, wall::NB_CHGMT_MAX> charges{};
};

COM_CHGMT math;
COM_CHGMT_GEOM geom;

// The pieces per backfill segment, part of the calculation layer's data. A
// reset clears the segments reached since the last one only, every later
// one being as that reset left it (a footing optimisation resets at every
// trial, and the store is large).
std::array<pieces_segment, wall::NB_SEGR_MAX> pieces_segments{};
int segments_atteints = 0;

void effacer_pieces() {
    std::fill_n(pieces_segments.begin(), segments_atteints, pieces_segment{});
    segments_atteints = 0;
}

auto idx(int i) { return static_cast<std::size_t>(i - 1); }

// A text of the figures in the run's language; French before the start-up
// sets it (a library called on its own).
std::string dans_la_langue(std::string_view texte) { return glb_code_langue() == 0 ? std::string(texte) : T_(texte); }

// A refused inclination with its figures: "|A| >= L°" against the open bound
// of the load alone, "|A - B| = D >= L°" against the slope B of the backfill
// segment the load stands on.
void echec_inclinaison(double alpha, double pente, double limite, int& ierr) {
    const std::string deg(degree_sign);
    const std::string borne = " >= " + refusal_figure(limite) + deg;
    std::string detail = "|" + refusal_figure(alpha) + "|" + borne;
    if (limite < 180.0) {
        const std::string b = pente < 0.0 ? "(" + refusal_figure(pente) + ")" : refusal_figure(pente);
        detail = "|" + refusal_figure(alpha) + " - " + b + "| = " +
                 refusal_figure(std::abs(alpha - pente)) + borne + " " +
                 dans_la_langue("(inclinaison - pente du remblai)");
    }
    ierr = ERR_INCLINAISON;
    KOB1_ERR_SIGNALER_ERREUR(ERR_INCLINAISON, detail);
}
bool chargement_ok(int k) { return k >= 1 && k <= wall::NB_CHGMT_MAX; }
pieces_segment& pieces(int i) {
    segments_atteints = std::max(segments_atteints, i);
    return pieces_segments[idx(i)];
}

void creer_piece(int i, int k, int type, double p1, double p2, double beta, int& ierr) {
    ierr = 0;
    if (!chargement_ok(k)) return echec_kob1(ERR_NUM_CHGMT, ierr);
    if (i < 1 || i > wall_detail::com_solam().n) return echec_kob1(ERR_NUM_SEGR, ierr);
    if (!(p1 >= -EPS_GEOM) || !(p2 >= -EPS_GEOM)) return echec_kob1(ERR_DENSITE, ierr);
    if (!(std::abs(beta) < 90.0)) return echec_kob1(ERR_INCLINAISON, ierr);
    auto& s = pieces(i);
    if (s.n >= wall::NB_CHA_SEGR_MAX) return echec_kob1(ERR_NB_PIECES, ierr);
    const auto j = static_cast<std::size_t>(s.n++);
    s.chargement[j] = k;
    s.type[j] = type;
    s.p1[j] = p1;
    s.p2[j] = p2;
    s.incn[j] = beta;
    math.nl_max = std::max(math.nl_max, k);
}

void supprimer_piece(pieces_segment& s, int j) {
    for (int d = j; d + 1 < s.n; ++d) {
        const auto a = static_cast<std::size_t>(d), b = static_cast<std::size_t>(d + 1);
        s.chargement[a] = s.chargement[b];
        s.type[a] = s.type[b];
        s.p1[a] = s.p1[b];
        s.p2[a] = s.p2[b];
        s.incn[a] = s.incn[b];
    }
    --s.n;
}

// Segment S has just been split into S and S + 1 (its pieces copied to
// both); L2 is the length beyond the new vertex the pieces of S run over.
void couper_pieces(int s, double l2) {
    const double l1 = wall_detail::com_solam().GLB_AM2_TAB_L_SEGR[idx(s)];
    auto& a = pieces(s);
    auto& b = pieces(s + 1);
    int r = 0;
    for (int d = 0; d < a.n; ++d) {
        const auto j = static_cast<std::size_t>(d);
        if (a.type[j] == wall::CHARGE_COUTEAU) {
            supprimer_piece(b, d - r);
            ++r;
        } else if (a.type[j] == wall::CHARGE_TRAPEZOIDALE) {
            const double pm = a.p1[j] + l1 / (l1 + l2) * (a.p2[j] - a.p1[j]);
            a.p2[j] = pm;
            b.p1[static_cast<std::size_t>(d - r)] = pm;
        }
    }
}

// Copies the pieces of segments FIRST..LAST one segment further on.
void decaler(int first, int last) {
    for (int c = last; c >= first; --c) pieces(c + 1) = pieces(c);
}

}  // namespace

void KOB_CHGMT_MATH_INITIAL_CHARGE() {
    math = COM_CHGMT{};
    effacer_pieces();
}

void KOB_CHGMT_MATH_CREER_NUMERO_MAX_COMBINAISON_ELS(int n) { math.nb_comb_els = n; }
void KOB_CHGMT_MATH_CREER_NUMERO_MAX_COMBINAISON_ELU(int n) { math.nb_comb_elu = n; }
void KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_COMBINAISON_ELS(int& n) { n = math.nb_comb_els; }
void KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_COMBINAISON_ELU(int& n) { n = math.nb_comb_elu; }
void KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_CHARGEMENT(int& n) { n = math.nl_max; }

void KOB_CHGMT_MATH_CREER_CHARGE_COUTEAU(int i, int k, double p, double beta, int& ierr) {
    creer_piece(i, k, wall::CHARGE_COUTEAU, p, 0.0, beta, ierr);
}
void KOB_CHGMT_MATH_CREER_CHARGE_SURFACIQUE_UNIFORME(int i, int k, double q, double beta, int& ierr) {
    creer_piece(i, k, wall::CHARGE_UNIFORME, q, q, beta, ierr);
}
void KOB_CHGMT_MATH_CREER_CHARGE_SURFACIQUE_TRAPEZOIDALE(int i, int k, double p1, double p2, double beta,
                                                         int& ierr) {
    creer_piece(i, k, wall::CHARGE_TRAPEZOIDALE, p1, p2, beta, ierr);
}

void KOB_CHGMT_MATH_LECTURE_CHARGE_SEGMENT_REMBLAI(int i, pieces_segment& result, int& ierr) {
    ierr = 0;
    if (i < 1 || i > wall_detail::com_solam().n) {
        result = pieces_segment{};
        return echec_kob1(ERR_NUM_SEGR, ierr);
    }
    result = pieces(i);
}

const pieces_segment& KOB_CHGMT_MATH_PIECES_SEGMENT_REMBLAI(int i, int& ierr) {
    ierr = 0;
    if (i < 1 || i > wall_detail::com_solam().n) {
        static const pieces_segment aucune{};
        echec_kob1(ERR_NUM_SEGR, ierr);
        return aucune;
    }
    return pieces(i);
}

void KOB_CHGMT_MATH_LECTURE_NOMBRE_CHARGE(int k, int& n, int& ierr) {
    if (!chargement_ok(k)) return echec_kob1(ERR_NUM_CHGMT, ierr);
    n = 0;
    const int nseg = wall_detail::com_solam().n;
    for (int i = 1; i <= nseg; ++i) {
        const auto& s = pieces(i);
        for (int j = 0; j < s.n; ++j)
            if (s.chargement[static_cast<std::size_t>(j)] == k) ++n;
    }
}

void KOB_CHGMT_MATH_MODIFICATION_REMBLAI(int f1, int m1, int f2, int m2, int& ierr) {
    ierr = 0;
    const auto& sol = wall_detail::com_solam();
    const int nold = sol.n - f1 - f2;
    if (m1 < 1 || m1 > nold || m2 < 1 || m2 > nold) return echec_kob1(ERR_NUM_SEGR, ierr);
    if (f1 == 1) {
        decaler(m1, nold);
        double l2 = sol.GLB_AM2_TAB_L_SEGR[idx(m1 + 1)];
        if (m2 == m1 && f2 == 1) l2 += sol.GLB_AM2_TAB_L_SEGR[idx(m1 + 2)];
        couper_pieces(m1, l2);
    }
    if (f2 == 1) {
        const int s = f1 + m2;
        decaler(s, nold + f1);
        couper_pieces(s, sol.GLB_AM2_TAB_L_SEGR[idx(s + 1)]);
    }
}

void KOB_CHGMT_MATH_CREER_CHARGE_KOBALLE(int k, double h, double v, double m, int n, double t, double l,
                                         double alpha, int& ierr) {
    ierr = 0;
    if (!chargement_ok(k)) return echec_kob1(ERR_NUM_CHGMT, ierr);
    if (!(l >= -EPS_GEOM)) return echec_kob1(ERR_LARGEUR, ierr);
    if (!(alpha >= -EPS_GEOM && alpha <= 90.0)) return echec_kob1(ERR_DIFFUSION, ierr);
    if (n < 1 || n > wall_detail::com_kob().nseg) return echec_kob1(ERR_NUM_SEG_KOB, ierr);
    if (!(t > -EPS_GEOM && t < 1.0 + EPS_GEOM)) return echec_kob1(ERR_ABSCISSE_REL, ierr);
    auto& c = math.koballe[idx(k)];
    if (c.seg != 0) return echec_kob1(ERR_KOBALLE, ierr);
    c = {h, v, m, n, t, l, alpha};
    math.nl_max = std::max(math.nl_max, k);
}

void KOB_CHGMT_MATH_LECTURE_CHARGE_KOBALLE(int k, double& h, double& v, double& m, int& n, double& t, double& l,
                                           double& alpha, int& ierr) {
    ierr = 0;
    if (!chargement_ok(k)) return echec_kob1(ERR_NUM_CHGMT, ierr);
    const auto& c = math.koballe[idx(k)];
    h = c.h;
    v = c.v;
    m = c.m;
    n = c.seg;
    t = c.t;
    l = c.l;
    alpha = c.alpha;
}

void KOB_CHGMT_MATH_CREER_INDICE_CHARGEMENT(int k, int indice, int& ierr) {
    ierr = 0;
    if (!chargement_ok(k)) return echec_kob1(ERR_NUM_CHGMT, ierr);
    if (indice != 0 && indice != 1) return echec_kob1(ERR_INDICE, ierr);
    math.indice[idx(k)] = indice;
}

void KOB_CHGMT_MATH_LECTURE_INDICE_CHARGEMENT(int k, int& indice, int& ierr) {
    ierr = 0;
    if (!chargement_ok(k)) return echec_kob1(ERR_NUM_CHGMT, ierr);
    indice = static_cast<int>(std::trunc(math.indice[idx(k)]));
}

void KOB_CHGMT_MATH_CREER_CHARGE_AVAL(double q, int& ierr) {
    ierr = 0;
    if (!(q >= -EPS_GEOM)) return echec_kob1(ERR_DENSITE, ierr);
    if (math.q_aval > EPS_GEOM) return echec_kob1(ERR_AVAL, ierr);
    math.q_aval = q;
}

void KOB_CHGMT_MATH_LECTURE_CHARGE_AVAL(double& q) { q = math.q_aval; }

void KOB_CHGMT_GEOM_INITIAL_CHARGE() {
    // Loads are only ever added at the end of their loading's list.
    for (std::size_t k = 0; k < geom.n.size(); ++k) {
        std::fill_n(geom.charges[k].begin(), geom.n[k], charge_utilisateur{});
        geom.n[k] = 0;
    }
    KOB_CHGMT_MATH_INITIAL_CHARGE();
}

void KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELS(int n) { KOB_CHGMT_MATH_CREER_NUMERO_MAX_COMBINAISON_ELS(n); }
void KOB_CHGMT_GEOM_CREER_NUMERO_MAX_COMBINAISON_ELU(int n) { KOB_CHGMT_MATH_CREER_NUMERO_MAX_COMBINAISON_ELU(n); }
void KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_COMBINAISON_ELS(int& n) {
    KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_COMBINAISON_ELS(n);
}
void KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_COMBINAISON_ELU(int& n) {
    KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_COMBINAISON_ELU(n);
}
void KOB_CHGMT_GEOM_LECTURE_NUMERO_MAX_CHARGEMENT(int& n) { KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_CHARGEMENT(n); }

void KOB_CHGMT_GEOM_CREER_CHARGE(int k, int type, double x1, double p1, double x2, double p2, double alpha,
                                 int& ierr) {
    ierr = 0;
    // Every check comes before the first change.
    if (!chargement_ok(k)) return echec_kob1(ERR_NUM_CHGMT, ierr);
    if (type < wall::CHARGE_COUTEAU || type > wall::CHARGE_TRAPEZOIDALE) return echec_kob1(ERR_TYPE, ierr);
    auto& sol = wall_detail::com_solam();
    if (!sol.origin_given()) return echec_kob1(ERR_ORIGINE, ierr);
    if (sol.nu == 0) return echec_kob1(ERR_NUM_SEGR, ierr);
    if (geom.n[idx(k)] >= wall::NB_CHA_CHGMT_MAX) return echec_kob1(ERR_NB_CHARGES, ierr);
    const bool couteau = type == wall::CHARGE_COUTEAU;
    if (!(p1 >= -EPS_GEOM)) return echec_kob1(ERR_DENSITE, ierr);
    if (type == wall::CHARGE_TRAPEZOIDALE && !(p2 >= -EPS_GEOM)) return echec_kob1(ERR_DENSITE, ierr);
    const double x0 = sol.origine.x;
    const double xmax = sol.end_point(sol.n).x;
    if (!(x1 - x0 >= -EPS_GEOM)) return echec_kob1(ERR_X_FAIBLE, ierr);
    if (!couteau && !(x2 - x1 >= EPS_GEOM)) return echec_kob1(ERR_X_FAIBLE, ierr);
    if (couteau ? !(xmax - x1 >= EPS_GEOM) : !(x2 - xmax < EPS_GEOM)) return echec_kob1(ERR_X_ELEVEE, ierr);
    if (!(std::abs(alpha) < 180.0)) return echec_inclinaison(alpha, 0.0, 180.0, ierr);

    // Clamped to the backfill.
    x1 = std::max(x0, x1);
    x2 = couteau ? std::min(xmax, x1) : std::min(xmax, std::max(x1, x2));
    if (couteau) x1 = x2;
    p1 = std::max(0.0, p1);
    p2 = couteau ? 0.0 : type == wall::CHARGE_UNIFORME ? p1 : std::max(0.0, p2);

    // Where the load starts and ends, numbered before any insertion.
    auto start_x = [&](int m) { return sol.end_point(m - 1).x; };
    auto end_x = [&](int m) { return sol.end_point(m).x; };
    int g1 = 1;
    while (g1 < sol.nu && end_x(sol.dernier(g1)) - x1 <= EPS_GEOM) ++g1;
    int m1 = sol.premier(g1);
    while (m1 < sol.n && end_x(m1) - x1 <= EPS_GEOM) ++m1;
    const int f1 = std::abs(start_x(m1) - x1) > EPS_GEOM ? 1 : 0;
    int g2 = g1, m2 = m1, f2 = 0;
    if (!couteau) {
        while (g2 < sol.nu && end_x(sol.dernier(g2)) - x2 < -EPS_GEOM) ++g2;
        m2 = std::max(m1, sol.premier(g2));
        while (m2 < sol.n && end_x(m2) - x2 < -EPS_GEOM) ++m2;
        f2 = std::abs(end_x(m2) - x2) > EPS_GEOM ? 1 : 0;
    }
    if (f1 + sol.n + f2 > wall::NB_SEGR_MAX) {
        // The segments the strip's ends would make, against the most held.
        ierr = ERR_NB_SEGR;
        KOB1_ERR_SIGNALER_ERREUR(ERR_NB_SEGR,
                                 std::to_string(f1 + sol.n + f2) + " > " + std::to_string(wall::NB_SEGR_MAX));
        return;
    }
    for (int m = m1; m <= m2; ++m) {
        const double pente = sol.GLB_AM2_TAB_BETA_SEGR[idx(m)];
        if (!(std::abs(alpha - pente) < 90.0)) return echec_inclinaison(alpha, pente, 90.0, ierr);
        const auto& s = pieces(m);
        int n = s.n;
        if (m == m1 && f1 == 1)
            for (int j = 0; j < s.n; ++j)
                if (s.type[static_cast<std::size_t>(j)] == wall::CHARGE_COUTEAU) --n;
        if (n >= wall::NB_CHA_SEGR_MAX) return echec_kob1(ERR_NB_PIECES, ierr);
    }

    // Vertices where the load starts or ends inside a segment.
    if (f1 == 1) {
        KOB_SOLAM_SEG_GEOM_MODIFICATION_SEGMENT_REMBLAI(g1, ierr);
        if (ierr == 0) KOB_SOLAM_SEG_MATH_MODIFICATION_SEGMENT_REMBLAI(m1, x1, ierr);
        if (ierr != 0) return;
        KOB_PAREM_MATH_MODIFIER_ORIGINE(m1);
    }
    if (f2 == 1) {
        KOB_SOLAM_SEG_GEOM_MODIFICATION_SEGMENT_REMBLAI(g2, ierr);
        if (ierr == 0) KOB_SOLAM_SEG_MATH_MODIFICATION_SEGMENT_REMBLAI(f1 + m2, x2, ierr);
        if (ierr != 0) return;
        KOB_PAREM_MATH_MODIFIER_ORIGINE(f1 + m2);
    }
    KOB_CHGMT_MATH_MODIFICATION_REMBLAI(f1, m1, f2, m2, ierr);
    if (ierr != 0) return;

    // One piece per covered segment; a trapezoid's density is linear in the
    // length along the surface.
    const int first = f1 + m1, last = f1 + m2;
    auto beta = [&](int s) { return sol.GLB_AM2_TAB_BETA_SEGR[idx(s)]; };
    if (couteau) {
        KOB_CHGMT_MATH_CREER_CHARGE_COUTEAU(first, k, p1, alpha - beta(first), ierr);
    } else if (type == wall::CHARGE_UNIFORME) {
        for (int s = first; s <= last && ierr == 0; ++s)
            KOB_CHGMT_MATH_CREER_CHARGE_SURFACIQUE_UNIFORME(s, k, p1, alpha - beta(s), ierr);
    } else {
        double lt = 0.0;
        for (int s = first; s <= last; ++s) lt += sol.GLB_AM2_TAB_L_SEGR[idx(s)];
        double longueur = 0.0, p = p1;
        for (int s = first; s <= last && ierr == 0; ++s) {
            longueur += sol.GLB_AM2_TAB_L_SEGR[idx(s)];
            const double q = s == last ? p2 : p1 + longueur / lt * (p2 - p1);
            KOB_CHGMT_MATH_CREER_CHARGE_SURFACIQUE_TRAPEZOIDALE(s, k, p, q, alpha - beta(s), ierr);
            p = q;
        }
    }
    if (ierr != 0) return;
    geom.charges[idx(k)][static_cast<std::size_t>(geom.n[idx(k)]++)] = {type, x1, p1, x2, p2, alpha};
}

void KOB_CHGMT_GEOM_CREER_CHARGE_SURFACIQUE_UNIFORME(int k, double x1, double x2, double q, double alpha,
                                                     int& ierr) {
    KOB_CHGMT_GEOM_CREER_CHARGE(k, wall::CHARGE_UNIFORME, x1, q, x2, q, alpha, ierr);
}

void carry_loads_onto_last_segment(int& ierr) {
    ierr = 0;
    auto& sol = wall_detail::com_solam();
    const int n = sol.n;
    if (n < 2) return echec_kob1(ERR_NUM_SEGR, ierr);
    const double x_fin = sol.end_point(n - 1).x;
    const double tourne = sol.GLB_AM2_TAB_BETA_SEGR[idx(n - 1)] - sol.GLB_AM2_TAB_BETA_SEGR[idx(n)];
    const pieces_segment avant = pieces(n - 1);
    for (int j = 0; j < avant.n; ++j) {
        const auto d = static_cast<std::size_t>(j);
        if (avant.type[d] != wall::CHARGE_UNIFORME) continue;
        // The same direction on the new segment.
        KOB_CHGMT_MATH_CREER_CHARGE_SURFACIQUE_UNIFORME(n, avant.chargement[d], avant.p1[d], avant.incn[d] + tourne,
                                                       ierr);
        if (ierr != 0) return;
    }
    const double x_nouvelle = sol.end_point(n).x;
    for (std::size_t k = 0; k < geom.n.size(); ++k) {
        for (int j = 0; j < geom.n[k]; ++j) {
            charge_utilisateur& c = geom.charges[k][static_cast<std::size_t>(j)];
            if (c.type == wall::CHARGE_UNIFORME && std::abs(c.x2 - x_fin) <= EPS_GEOM) c.x2 = x_nouvelle;
        }
    }
}

void KOB_CHGMT_GEOM_LECTURE_CHARGE(int k, int j, int& type, double& x1, double& p1, double& x2, double& p2,
                                   double& alpha, int& ierr) {
    ierr = 0;
    type = 0;
    x1 = p1 = x2 = p2 = alpha = 0.0;
    if (k < 1 || k > math.nl_max) return echec_kob1(ERR_NUM_CHGMT, ierr);
    if (j < 1 || j > geom.n[idx(k)]) return echec_kob1(ERR_NUM_CHARGE, ierr);
    const auto& c = geom.charges[idx(k)][idx(j)];
    type = c.type;
    x1 = c.x1;
    p1 = c.p1;
    x2 = c.x2;
    p2 = c.p2;
    alpha = c.alpha;
}

void KOB_CHGMT_GEOM_LECTURE_NOMBRE_CHARGE(int k, int& n, int& ierr) {
    ierr = 0;
    n = 0;
    if (!chargement_ok(k)) return echec_kob1(ERR_NUM_CHGMT, ierr);
    n = geom.n[idx(k)];
}

void KOB_CHGMT_GEOM_CREER_CHARGE_KOBALLE(int k, double h, double v, double m, int n, double t, double l,
                                         double alpha, int& ierr) {
    ierr = 0;
    KOB_CHGMT_MATH_CREER_CHARGE_KOBALLE(k, h, v, m, n, t, l, alpha, ierr);
}
void KOB_CHGMT_GEOM_LECTURE_CHARGE_KOBALLE(int k, double& h, double& v, double& m, int& n, double& t, double& l,
                                           double& alpha, int& ierr) {
    ierr = 0;
    KOB_CHGMT_MATH_LECTURE_CHARGE_KOBALLE(k, h, v, m, n, t, l, alpha, ierr);
}
void KOB_CHGMT_GEOM_CREER_INDICE_CHARGEMENT(int k, int indice, int& ierr) {
    ierr = 0;
    KOB_CHGMT_MATH_CREER_INDICE_CHARGEMENT(k, indice, ierr);
}
void KOB_CHGMT_GEOM_LECTURE_INDICE_CHARGEMENT(int k, int& indice, int& ierr) {
    ierr = 0;
    KOB_CHGMT_MATH_LECTURE_INDICE_CHARGEMENT(k, indice, ierr);
}
void KOB_CHGMT_GEOM_CREER_CHARGE_AVAL(double q, int& ierr) {
    ierr = 0;
    KOB_CHGMT_MATH_CREER_CHARGE_AVAL(q, ierr);
}
void KOB_CHGMT_GEOM_LECTURE_CHARGE_AVAL(double& q) { KOB_CHGMT_MATH_LECTURE_CHARGE_AVAL(q); }

void KOB_CHGMT_RESET_ETAT() {
    math = COM_CHGMT{};
    pieces_segments.fill(pieces_segment{});
    segments_atteints = 0;
    geom = COM_CHGMT_GEOM{};
}

}  // namespace kob
