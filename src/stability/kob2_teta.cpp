#include "kob2_teta.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "kob1_err.h"
#include "kob2_err.h"
#include "kob_calcul.h"
#include "kob_charg.h"
#include "kob_chgmt.h"
#include "kob_cullman1.h"
#include "kob_cullman3.h"
#include "kob_cullman_cache.h"
#include "kob_err_cullman.h"
#include "kob_kob.h"
#include "kob_math.h"
#include "kob_parem.h"
#include "kob_parmnt.h"
#include "kob_remblai.h"
#include "kob_solam.h"
#include "kob_solam_seg.h"
#include "kob_stabi.h"

namespace kob {
namespace {

constexpr double EPS = 1e-7;
constexpr double RAD_EN_DEG = 180.0 / wall::PI;

// Engine outcomes that only discard a trial: unstable slip lines and an
// obliquity the interface cannot carry.
constexpr int ERR_LIGNE_PAREMENT_REMBLAI = 2200403;
constexpr int ERR_OBLIQUITE_INCORRECTE = 2200406;
constexpr int ERR_LIGNE_REMBLAI_REMBLAI = 2200407;
// The search tables are full (the wall model's "too many backfill segments").
constexpr int ERR_TABLES_PLEINES = 2300202;

double theta_stocke = 0.0;
double delta_stocke = 0.0;
// The last search found no back holding.
bool aucun_dos = false;

bool hors_plage(double angle) { return angle < -EPS || angle - 90.0 > EPS; }

// DELTA is the signed obliquity of the force on the vertical through H: a
// backfill falling away behind the heel gives a negative one, down to -phi
// of the upstream soil (whose nature is then needed: its code otherwise).
bool delta_hors_plage(double delta, int& ierr) {
    if (delta - 90.0 > EPS) return true;
    if (delta >= -EPS) return false;
    double phi = 0.0, c = 0.0, gamma = 0.0, gamma_d = 0.0, k = 0.0;
    KOB_SOLAM_MATH_LECTURE_NATURE(phi, c, gamma, gamma_d, k, ierr);
    return ierr == 0 && delta < -phi - EPS;
}

bool echec_tolere(int code) {
    return code == ERR_LIGNE_PAREMENT_REMBLAI || code == ERR_OBLIQUITE_INCORRECTE ||
           code == ERR_LIGNE_REMBLAI_REMBLAI;
}

int signaler(int code) {
    KOB2_ERR_SIGNALER_ERREUR(code);
    return code;
}

// Angle of P seen from H, towards the stem.
double angle_vu_de_h(double x_h, double y_h, double x, double y) {
    if (x_h - x > EPS) return std::atan((y - y_h) / (x_h - x)) * RAD_EN_DEG;
    return 90.0;
}

// What both the search and the facing construction read of the wall.
struct geometrie_talon {
    double x_o = 0.0, y_o = 0.0;  // backfill origin
    int iseg = 0;                 // the wall segment carrying it
    double x_ws = 0.0, y_ws = 0.0;  // start of that segment
    int n = 0;                    // last footing-line segment
    double x_h = 0.0, y_h = 0.0;  // heel end
};

void lire_geometrie(geometrie_talon& g, int& ierr) {
    KOB_SOLAM_GEOM_LECTURE_ORIGINE_PROFIL(g.x_o, g.y_o, g.iseg, ierr);
    if (ierr != 0) return;
    // An origin on the end vertex of the previous segment belongs to it.
    if (g.iseg >= 2) {
        double x = 0.0, y = 0.0;
        KOB_KOB_GEOM_LECTURE_SEGMENT_KOB(g.iseg - 1, x, y, ierr);
        if (ierr != 0) return;
        if (std::abs(x - g.x_o) < EPS && std::abs(y - g.y_o) < EPS) --g.iseg;
    }
    double x2 = 0.0, y2 = 0.0;
    KOB_KOB_GEOM_LECTURE_EXTREMITE_SEGMENT_KOB(g.iseg, g.x_ws, g.y_ws, x2, y2, ierr);
    if (ierr != 0) return;
    std::array<int, wall::NB_SEG_KOB_MAX> flags{};
    KOB_KOB_GEOM_LECTURE_LIGNE_SEMELLE_KOB(g.n, std::span<int, wall::NB_SEG_KOB_MAX>(flags), ierr);
    if (ierr != 0) return;
    KOB_KOB_GEOM_LECTURE_EXTREMITE_SEGMENT_KOB(g.n + 2, g.x_h, g.y_h, x2, y2, ierr);
}

// The search's frame: origin at H, coordinates on the engine's grid for the
// largest of them. A toe trial moves every coordinate of the wall frame and
// rounds their differences otherwise in the last bits; in this frame the
// search, its angles and its obliquity repeat those of the trial before it,
// and so do the runs given the back it finds (kob_cullman_cache.h).
struct repere_talon {
    double x_h = 0.0, y_h = 0.0;
    double step = 0.0;
    double x(double v) const { return cullman::on_input_grid(v - x_h, step); }
    double y(double v) const { return cullman::on_input_grid(v - y_h, step); }
};

repere_talon repere_de(const geometrie_talon& g, int& ierr) {
    repere_talon f{g.x_h, g.y_h, 0.0};
    double extent = std::max({std::abs(g.x_o - g.x_h), std::abs(g.y_o - g.y_h), std::abs(g.x_ws - g.x_h),
                              std::abs(g.y_ws - g.y_h)});
    int n_int = 0;
    KOB_SOLAM_SEG_MATH_LECTURE_NOMBRE_SEGMENT_REMBLAI(n_int);
    for (int k = 1; k <= n_int; ++k) {
        double x_s = 0.0, y_s = 0.0, x_k = 0.0, y_k = 0.0;
        KOB_SOLAM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT_REMBLAI(k, x_s, y_s, x_k, y_k, ierr);
        if (ierr != 0) return f;
        extent = std::max({extent, std::abs(x_k - g.x_h), std::abs(y_k - g.y_h)});
    }
    f.step = cullman::input_grid_step(extent);
    return f;
}

// Leading points and the surface up to its end, with the point on the
// vertical through H inserted (or, for a backfill ending before it, put in
// place of the last vertex and followed by the line carried on beyond).
// G is in the frame F, whose origin is H; the backfill is read into it.
void preparer_surface(const geometrie_talon& g, const repere_talon& f, teta::tables_recherche& t, int& ierr) {
    auto mettre = [&t](int k, double x, double y, int segment = 0, double debut = 0.0) {
        if (k > teta::NB_POINTS_MAX) return false;
        t.TXSEG(k) = x;
        t.TYSEG(k) = y;
        t.SEGMENT[static_cast<std::size_t>(k - 1)] = segment;
        t.DEBUT(k) = debut;
        return true;
    };
    const double x_h = g.x_h, y_h = g.y_h;
    if (g.iseg == g.n + 2) {
        t.r = 1;
        mettre(1, g.x_o, g.y_o);
        t.TTHETA(1) = angle_vu_de_h(x_h, y_h, g.x_o, g.y_o);
    } else {
        t.r = 2;
        mettre(1, g.x_ws, g.y_ws);
        t.TTHETA(1) = angle_vu_de_h(x_h, y_h, g.x_ws, g.y_ws);
        mettre(2, g.x_o, g.y_o);
        t.TTHETA(2) = angle_vu_de_h(x_h, y_h, g.x_o, g.y_o);
    }
    const int r = t.r;
    t.i = t.j = 0;
    int n_int = 0;
    KOB_SOLAM_SEG_MATH_LECTURE_NOMBRE_SEGMENT_REMBLAI(n_int);
    // Without any backfill segment the reader of segment 1 gives the code.
    for (int k = 1; k <= std::max(n_int, 1); ++k) {
        double x_s = 0.0, y_s = 0.0, x_k = 0.0, y_k = 0.0;
        KOB_SOLAM_SEG_MATH_LECTURE_EXTREMITE_SEGMENT_REMBLAI(k, x_s, y_s, x_k, y_k, ierr);
        if (ierr != 0) return;
        x_s = f.x(x_s);
        y_s = f.y(y_s);
        x_k = f.x(x_k);
        y_k = f.y(y_k);
        const double y_v = y_s + (y_k - y_s) * (x_h - x_s) / (x_k - x_s);
        bool place = true;
        if (x_h - x_k > -EPS) {
            ++t.i;
            ++t.j;
            place = mettre(k + r, x_k, y_k, k, 0.0);
            if (place)
                t.TTHETA(k + r) = std::abs(x_h - x_k) >= EPS ? std::atan((y_k - y_h) / (x_h - x_k)) * RAD_EN_DEG : 90.0;
            if (place && k == n_int) {
                mettre(k + r, x_h, y_v, k, 0.0);
                t.TTHETA(k + r) = 90.0;
                ++t.j;
                // The surface carried on beyond the last segment.
                place = mettre(t.j + r, 2.0 * x_h - x_s, 2.0 * y_v - y_s, k, 1.0);
            }
        } else if (t.i != t.j || t.TTHETA(t.i + r) >= 90.0 - EPS) {
            ++t.j;
            place = mettre(t.j + r, x_k, y_k, k, 0.0);
        } else {
            ++t.i;
            ++t.j;
            place = mettre(t.i + r, x_h, y_v, k, 0.0);
            if (place) t.TTHETA(t.i + r) = 90.0;
            ++t.j;
            place = place && mettre(t.j + r, x_k, y_k, k, (x_h - x_s) / (x_k - x_s));
        }
        if (!place) {
            KOB1_ERR_SIGNALER_ERREUR(ERR_TABLES_PLEINES);
            ierr = ERR_TABLES_PLEINES;
            return;
        }
    }
}

// Area of the closed polygon, positive clockwise.
double aire(std::span<const double> x, std::span<const double> y) {
    double a = 0.0, xg = 0.0, yg = 0.0;
    KOB_MATH_SURFACE_CENTRE_LIGNE_BRISEE_FERMEE(0, static_cast<int>(x.size()), x, y, a, xg, yg);
    return a;
}

}  // namespace

void KOB2_TETA_MATH_INITIAL() {
    theta_stocke = -90.0;
    delta_stocke = 90.0;
}

void KOB2_TETA_MATH_CREER(double theta, int& ierr) {
    ierr = 0;
    if (hors_plage(theta)) {
        ierr = signaler(teta::ERR_THETA);
        return;
    }
    theta_stocke = theta;
}

void KOB2_TETA_MATH_LECTURE(double& theta, int& ierr) {
    ierr = 0;
    theta = theta_stocke;
    if (hors_plage(theta_stocke)) {
        theta = 0.0;
        ierr = signaler(teta::ERR_THETA);
    }
}

void KOB2_TETA_MATH_CREER_DELTA(double delta, int& ierr) {
    ierr = 0;
    const bool hors = delta_hors_plage(delta, ierr);
    if (ierr != 0) return;
    if (hors) {
        ierr = signaler(teta::ERR_DELTA);
        return;
    }
    delta_stocke = delta;
}

void KOB2_TETA_MATH_LECTURE_DELTA(double& delta, int& ierr) {
    ierr = 0;
    delta = delta_stocke;
    const bool hors = delta_hors_plage(delta_stocke, ierr);
    if (ierr != 0 || hors) {
        delta = 0.0;
        if (ierr == 0) ierr = signaler(teta::ERR_DELTA);
    }
}

void KOB2_TETA_MATH_CALCUL(int& ierr) {
    ierr = 0;
    aucun_dos = false;
    geometrie_talon g;
    lire_geometrie(g, ierr);
    if (ierr != 0) return;
    teta::donnees_recherche d;
    int npts = 0;
    KOB_KOB_GEOM_LECTURE_NATURE_SEGMENT_KOB(g.iseg, d.delta_w, npts, ierr);
    if (ierr != 0) return;
    double k = 0.0;
    KOB_SOLAM_MATH_LECTURE_NATURE(d.phi, d.c, d.gamma, d.gamma_d, k, ierr);
    if (ierr != 0) return;

    double theta = 90.0;
    double delta = d.phi;  // no search: the value of a search without a qualifying trial
    if (g.iseg >= g.n + 2) {
        const repere_talon f = repere_de(g, ierr);
        if (ierr != 0) return;
        geometrie_talon h = g;
        h.x_o = f.x(g.x_o);
        h.y_o = f.y(g.y_o);
        h.x_ws = f.x(g.x_ws);
        h.y_ws = f.y(g.y_ws);
        h.x_h = h.y_h = 0.0;
        teta::tables_recherche t;
        preparer_surface(h, f, t, ierr);
        if (ierr != 0) return;
        d.x_h = h.x_h;
        d.y_h = h.y_h;
        d.x_o = h.x_o;
        d.y_o = h.y_o;
        KOB_SOLAM_MATH_LECTURE_ZONE_HYDRO(d.y_w, d.gamma_prime, d.indicateur);
        if (d.gamma_prime >= -EPS) d.y_w = f.y(d.y_w);
        KOB2_TETA_MATH_DETERMINATION(t, d, theta, delta, ierr);
        if (ierr != 0) return;
    }
    KOB2_TETA_MATH_CREER(theta, ierr);
    if (ierr != 0) return;
    KOB2_TETA_MATH_CREER_DELTA(delta, ierr);
}

namespace {

// What a check of the vertical back adds to the search's conditions: the
// factors of one set of the case's combinations on the backfill (its unit
// weights above and under the water, each loading's factor), the static
// pass of a seismic case, and the back judged at its foot only, as the full
// run judges the cut through the soil.
struct conditions_essai {
    double f_sec = 1.0, f_dej = 1.0;
    bool statique = false;
    // The loadings' factors, by loading number; null: no load.
    const std::array<double, wall::NB_CHGMT_MAX>* charges = nullptr;
    // With loads: the surface tables, and the surface point that is the
    // trial's origin.
    const teta::tables_recherche* t = nullptr;
    int origine = 0;
    bool pied_seul = false;
};

void pousser(const teta::essai& e, const teta::donnees_recherche& d, double obliquite_dos, int n_pas, double& h_t,
             double& v_t, int& ierr, const conditions_essai& c = {});
bool remblai_entier_tient(const teta::tables_recherche& t, const teta::donnees_recherche& d);

// Trial E in the frame whose origin is (X_T, Y_T): the facing vertices
// PAREMENT, then the surface points P(PREMIER..r + j), with H's ordinate and
// the trial's water level in that frame.
void poser_essai(teta::essai& e, const teta::tables_recherche& t, const teta::donnees_recherche& d, double x_t,
                 double y_t, std::initializer_list<std::array<double, 2>> parement, int premier) {
    int q = 0;
    const auto ajouter = [&](double x, double y) {
        ++q;
        e.TXPT(q) = x - x_t;
        e.TYPT(q) = y - y_t;
    };
    for (const auto& p : parement) ajouter(p[0], p[1]);
    e.n_parement = q;
    for (int k = premier; k <= t.r + t.j; ++k) ajouter(t.TXSEG(k), t.TYSEG(k));
    e.n_points = q - e.n_parement;
    e.y_h = d.y_h - y_t;
    e.cote_eau = (d.y_w - d.y_h > EPS && d.gamma_prime >= -EPS) ? d.y_w - y_t : -y_t;
}

// What one trial angle gave: a force on the vertical through H, or nothing
// (a discarded trial), or a failure in IERR.
struct force_essai {
    bool retenu = false;
    double h_t = 0.0, v_t = 0.0, w = 0.0;
};

// REMBLAI_TENU: the whole backfill holds under the search's conditions
// (remblai_entier_tient), so the trial's own backfill, part of it behind a
// facing that only cuts slip lines, holds too but at a new first point.
force_essai essayer(const teta::tables_recherche& t, const teta::donnees_recherche& d, double theta, teta::essai& e,
                    int& ierr, bool remblai_tenu = false) {
    const int r = t.r;
    force_essai f;
    int m = 2;
    while (t.TTHETA(m) <= theta + EPS && m < r + t.i) ++m;
    const int type = m > r ? 1 : 2;
    double x_i = 0.0, y_i = 0.0;
    KOB2_TETA_MATH_INTERSECTION_DROITE(t.TXSEG(m - 1), t.TYSEG(m - 1), t.TXSEG(m), t.TYSEG(m), d.x_h, d.y_h, -theta,
                                       x_i, y_i, ierr);
    if (ierr != 0) return f;
    KOB2_TETA_MATH_CALCUL_POIDS_SOL(t, d, m, x_i, y_i, f.w);

    e.type = type;
    const double x_t = type == 1 ? x_i : d.x_o;
    const double y_t = type == 1 ? y_i : d.y_o;
    const int premier = type == 1 ? m : r + 1;
    // Facing vertices (I on the wall, then H) and backfill points share one
    // table of the capacity of the surface.
    if ((type == 2 ? 2 : 1) + (r + t.j - premier + 1) > teta::NB_POINTS_MAX) {
        KOB1_ERR_SIGNALER_ERREUR(ERR_TABLES_PLEINES);
        ierr = ERR_TABLES_PLEINES;
        return f;
    }
    if (type == 2)
        poser_essai(e, t, d, x_t, y_t, {{x_i, y_i}, {d.x_h, d.y_h}}, premier);
    else
        poser_essai(e, t, d, x_t, y_t, {{d.x_h, d.y_h}}, premier);

    int code = 0;
    // A back meeting the wall keeps the whole backfill from O; one meeting
    // the surface starts it at I, a point no slip line of the whole
    // backfill starts from.
    struct poles_tenus {
        explicit poles_tenus(int premier) { KOB_CULL3_POLES_TENUS_DES(premier); }
        ~poles_tenus() { KOB_CULL3_POLES_TENUS_DES(0); }
        poles_tenus(const poles_tenus&) = delete;
        poles_tenus& operator=(const poles_tenus&) = delete;
    } tenus(remblai_tenu ? (type == 2 ? 1 : 2) : 0);
    KOB2_TETA_MATH_DETERMINATION_POUSSEE(e, d, f.h_t, f.v_t, code);
    if (echec_tolere(KOB2_ERR_CODE_ERREUR()) && (code == 0 || echec_tolere(code))) {
        // Nothing of a discarded trial may reach the end of the case.
        KOB2_ERR_RAZ_ERREUR();
        return f;
    }
    // A run that failed otherwise has no thrust to judge.
    ierr = code;
    f.retenu = code == 0;
    return f;
}

// Whether the back the calculation takes for an obliquity DELTA, the
// vertical through H, holds under the search's own conditions (unfactored
// backfill, no load, the case's seismic data): a trial back holding at phi
// says nothing of the vertical at its obliquity, which near phi can fail.
// The surface point on the vertical is P(r + i). Steps along the back, so
// that a failure near its top is seen as well as one at H.
constexpr int PAS_VERIFICATION = 20;

// The backfill factors of the case's combinations, each distinct set once,
// ULS then SLS in their order; none outside a calculation.
struct ponderation_remblai {
    double f_sec = 1.0, f_dej = 1.0;
    std::array<double, wall::NB_CHGMT_MAX> charges{};
    bool operator==(const ponderation_remblai&) const = default;
};

std::vector<ponderation_remblai> ponderations_du_cas(int& ierr) {
    std::vector<ponderation_remblai> v;
    int nl = 0;
    KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_CHARGEMENT(nl);
    nl = std::clamp(nl, 0, wall::NB_CHGMT_MAX);
    for (const bool elu : {true, false}) {
        int n = 0;
        if (elu)
            KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_COMBINAISON_ELU(n);
        else
            KOB_CHGMT_MATH_LECTURE_NUMERO_MAX_COMBINAISON_ELS(n);
        for (int k = 1; k <= n; ++k) {
            double gamma_s3 = 0.0;
            coeffs_comb f;
            int m = 0;
            std::array<double, wall::NB_CHGMT_MAX> facteurs{};
            if (elu)
                KOB_CALCUL_MATH_LECTURE_ELU_COEFF_COMB(k, gamma_s3, f, m, facteurs, ierr);
            else
                KOB_CALCUL_MATH_LECTURE_ELS_COEFF_COMB(k, gamma_s3, f, m, facteurs, ierr);
            if (ierr != 0) return {};
            ponderation_remblai p{f.gam_sol_sec_am, f.gam_sol_dej_am, {}};
            std::copy_n(facteurs.begin(), nl, p.charges.begin());
            if (std::find(v.begin(), v.end(), p) == v.end()) v.push_back(p);
        }
    }
    return v;
}

bool dos_vertical_tient(const teta::tables_recherche& t, const teta::donnees_recherche& d, double delta,
                        teta::essai& e, int& ierr, const conditions_essai& c = {}) {
    const int v = t.r + t.i;
    e.type = 1;
    poser_essai(e, t, d, t.TXSEG(v), t.TYSEG(v), {{d.x_h, d.y_h}}, v + 1);

    int code = 0;
    double h = 0.0, vv = 0.0;
    conditions_essai ce = c;
    ce.t = &t;
    ce.origine = v;
    // Judged at its foot only, one step is enough.
    pousser(e, d, delta, ce.pied_seul ? 1 : PAS_VERIFICATION, h, vv, code, ce);
    if (echec_tolere(KOB2_ERR_CODE_ERREUR()) && (code == 0 || echec_tolere(code))) {
        KOB2_ERR_RAZ_ERREUR();
        return false;
    }
    ierr = code;
    return code == 0;
}

// The vertical back at DELTA under the search's own conditions, then at its
// foot under each set of the case's factors with its loads, in both passes
// of a seismic case: the check the full run makes, so that the back kept
// carries the case's loads. False at the first that fails.
// The last engine run of a check: the search's own (ponderation -1), or
// that of one set of factors in one pass.
struct derniere_verification {
    int ponderation = -1;
    bool statique = false;
};

conditions_essai conditions_de(const std::vector<ponderation_remblai>& ponderations, const derniere_verification& v) {
    if (v.ponderation < 0) return {};
    const ponderation_remblai& p = ponderations[static_cast<std::size_t>(v.ponderation)];
    return {.f_sec = p.f_sec, .f_dej = p.f_dej, .statique = v.statique, .charges = &p.charges, .pied_seul = true};
}

bool dos_vertical_tient_sous_charges(const teta::tables_recherche& t, const teta::donnees_recherche& d,
                                     double delta, const std::vector<ponderation_remblai>& ponderations,
                                     teta::essai& e, derniere_verification& derniere, int& ierr) {
    derniere = {};
    if (!dos_vertical_tient(t, d, delta, e, ierr) || ierr != 0) return false;
    double kh = 0.0, kv = 0.0, ag = 0.0, s = 0.0, nmax = 0.0;
    int annexe_f = 0;
    KOB_CALCUL_MATH_LECTURE_EFFET_SISMIQUE(kh, kv, ag, s, nmax, annexe_f);
    const bool sismique = kh != 0.0 || kv != 0.0;
    for (int k = 0; k < static_cast<int>(ponderations.size()); ++k) {
        for (const bool statique : {false, true}) {
            if (statique && !sismique) continue;
            derniere = {k, statique};
            if (!dos_vertical_tient(t, d, delta, e, ierr, conditions_de(ponderations, derniere)) || ierr != 0)
                return false;
        }
    }
    return true;
}

// Searches already made. A toe trial hands the search the tables of the
// trial before it, and the narrowing phase of an optimisation the tables of
// a heel of its first phase: the outcome is taken back instead of trying
// every angle again. Kept only for a search that began and ended with no
// code held, with everything the search reads in its key: the tables, the
// data, the seismic and water data of the engine, and the slip-line record
// it began with, since the record's end depends on it.
struct recherche_gardee {
    double theta = 0.0, delta = 0.0;
    bool un_essai = false;     // at least one angle was tried
    double theta_dernier = 0.0;  // the last one
    bool une_verification = false;  // the vertical back was checked after
    double delta_verifie = 0.0;     // at this obliquity, last
    derniere_verification derniere;  // its last engine run
    bool aucun = false;             // no back held
    KOB_ERR_CULLMAN_LIGNE ligne;  // the slip-line record at the end
};
std::unordered_map<std::string, recherche_gardee> recherches;
// Bounded: a calculation that fills the store starts it again.
constexpr std::size_t RECHERCHES_MAX = 4096;

template <class T>
void ecrire_cle(std::string& cle, const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* b = reinterpret_cast<const char*>(&v);
    cle.append(b, sizeof v);
}

std::string cle_de(const teta::tables_recherche& t, const teta::donnees_recherche& d,
                   const std::vector<ponderation_remblai>& ponderations, int& ierr) {
    std::string cle;
    ecrire_cle(cle, t.r);
    ecrire_cle(cle, t.i);
    ecrire_cle(cle, t.j);
    for (int k = 1; k <= t.r + t.i; ++k) ecrire_cle(cle, t.TTHETA(k));
    for (int k = 1; k <= t.r + t.j; ++k) {
        ecrire_cle(cle, t.TXSEG(k));
        ecrire_cle(cle, t.TYSEG(k));
    }
    for (double v : {d.x_h, d.y_h, d.x_o, d.y_o, d.delta_w, d.phi, d.c, d.gamma, d.gamma_d, d.y_w, d.gamma_prime})
        ecrire_cle(cle, v);
    ecrire_cle(cle, d.indicateur);
    double kh = 0.0, kv = 0.0, ag = 0.0, s = 0.0, nmax = 0.0;
    int annexe_f = 0;
    KOB_CALCUL_MATH_LECTURE_EFFET_SISMIQUE(kh, kv, ag, s, nmax, annexe_f);
    for (double v : {kh, kv, ag, s}) ecrire_cle(cle, v);
    double gamma_w = 0.0;
    int i_eau = 0, i_situation = 0;
    KOB_SOLAM_MATH_LECTURE_NATURE_EAU(gamma_w, i_eau, i_situation);
    ecrire_cle(cle, gamma_w);
    ecrire_cle(cle, i_eau);
    ecrire_cle(cle, i_situation);
    const KOB_ERR_CULLMAN_LIGNE l = KOB_ERR_CULLMAN_LIGNE_ENREGISTREE();
    ecrire_cle(cle, l.etat);
    ecrire_cle(cle, l.numero_1);
    ecrire_cle(cle, l.abscisse_1);
    ecrire_cle(cle, l.numero_2);
    ecrire_cle(cle, l.abscisse_2);
    ecrire_cle(cle, l.poussee);
    ecrire_cle(cle, l.borne);
    // The case's factors and the loads from the vertical on.
    for (const ponderation_remblai& p : ponderations) ecrire_cle(cle, p);
    for (int k = t.r + t.i + 1; k <= t.r + t.j && !ponderations.empty(); ++k) {
        const int g = t.SEGMENT[static_cast<std::size_t>(k - 1)];
        ecrire_cle(cle, g);
        ecrire_cle(cle, t.DEBUT(k));
        const pieces_segment& pieces = KOB_CHGMT_MATH_PIECES_SEGMENT_REMBLAI(g, ierr);
        if (ierr != 0) return {};
        ecrire_cle(cle, pieces.n);
        for (int q = 0; q < pieces.n; ++q) {
            const auto u = static_cast<std::size_t>(q);
            for (int v : {pieces.chargement[u], pieces.type[u]}) ecrire_cle(cle, v);
            for (double v : {pieces.p1[u], pieces.p2[u], pieces.incn[u]}) ecrire_cle(cle, v);
        }
    }
    return cle;
}

}  // namespace

void KOB2_TETA_MATH_DETERMINATION(const teta::tables_recherche& t, const teta::donnees_recherche& d,
                                  double& theta_b, double& delta_b, int& ierr) {
    ierr = 0;
    theta_b = 90.0;
    delta_b = d.phi;
    // The trial of each angle: its point tables are read up to its counts
    // only, so they are not cleared from one angle to the next.
    teta::essai e;

    aucun_dos = false;
    const std::vector<ponderation_remblai> ponderations = ponderations_du_cas(ierr);
    if (ierr != 0) return;

    // With the engine's runs reused, so are whole searches.
    const bool gardable = cullman::run_reuse_on() && !KOB2_ERR_UNE_ERREUR_EXISTE();
    std::string cle;
    if (gardable) {
        cle = cle_de(t, d, ponderations, ierr);
        if (ierr != 0) return;
        const auto trouvee = recherches.find(cle);
        if (trouvee != recherches.end()) {
            const recherche_gardee g = trouvee->second;
            // The engine left as the last run left it: the check of the
            // back kept, or the last angle.
            if (g.une_verification) {
                dos_vertical_tient(t, d, g.delta_verifie, e, ierr, conditions_de(ponderations, g.derniere));
                if (ierr != 0) return;
            } else if (g.un_essai) {
                essayer(t, d, g.theta_dernier, e, ierr);
                if (ierr != 0) return;
            }
            KOB_ERR_CULLMAN_REMETTRE_LIGNE(g.ligne);
            theta_b = g.theta;
            delta_b = g.delta;
            aucun_dos = g.aucun;
            return;
        }
    }

    bool un_essai = false;
    double theta_dernier = 0.0;
    struct candidat {
        double theta, delta;
        bool ecarte = false;
    };
    std::vector<candidat> candidats;
    // Most trials would otherwise study the same slip lines of the backfill
    // again, one trial after the other.
    const bool remblai_tenu = t.TTHETA(1) < 90.0 - EPS && remblai_entier_tient(t, d);
    for (double theta = t.TTHETA(1); theta < 90.0 - EPS; theta += 1.0) {
        un_essai = true;
        theta_dernier = theta;
        const force_essai f = essayer(t, d, theta, e, ierr, remblai_tenu);
        if (ierr != 0) return;
        if (f.retenu && f.h_t > EPS) {
            const double delta_t = std::atan((f.v_t - f.w) / f.h_t) * RAD_EN_DEG;
            if (std::abs(delta_t) <= d.phi) candidats.push_back({theta, delta_t});
        }
    }

    // The best angle whose vertical back holds; failing any, the vertical
    // at phi, then at obliquities one degree smaller each, down to 0: the
    // first that holds. When none does, THETA 90 and DELTA phi are kept and
    // the calculation stops on that back with the unstable line it finds.
    bool une_verification = false;
    double delta_verifie = 0.0;
    derniere_verification derniere;
    auto tient = [&](double delta) {
        une_verification = true;
        delta_verifie = delta;
        return dos_vertical_tient_sous_charges(t, d, delta, ponderations, e, derniere, ierr);
    };
    bool trouve = false;
    while (!trouve) {
        candidat* meilleur = nullptr;
        double delta_m = d.phi;
        for (candidat& c : candidats)
            if (!c.ecarte && delta_m - c.delta >= EPS) {
                meilleur = &c;
                delta_m = c.delta;
            }
        if (meilleur == nullptr) break;
        trouve = tient(meilleur->delta);
        if (ierr != 0) return;
        if (trouve) {
            theta_b = meilleur->theta;
            delta_b = meilleur->delta;
        }
        meilleur->ecarte = true;
    }
    for (double delta = d.phi; !trouve && delta >= -EPS; delta -= 1.0) {
        trouve = tient(delta);
        if (ierr != 0) return;
        if (trouve) delta_b = delta;
    }
    aucun_dos = !trouve;

    if (gardable && !KOB2_ERR_UNE_ERREUR_EXISTE()) {
        if (recherches.size() >= RECHERCHES_MAX) recherches.clear();
        recherches.emplace(std::move(cle),
                           recherche_gardee{theta_b, delta_b, un_essai, theta_dernier, une_verification,
                                            delta_verifie, derniere, aucun_dos, KOB_ERR_CULLMAN_LIGNE_ENREGISTREE()});
    }
}

void KOB2_TETA_MATH_INTERSECTION_DROITE(double x1, double y1, double x2, double y2, double xp, double yp,
                                        double alpha, double& xi, double& yi, int& ierr) {
    ierr = 0;
    xi = 0.0;
    yi = 0.0;
    if (std::abs(x1 - x2) < EPS && std::abs(y1 - y2) < EPS) {
        ierr = signaler(teta::ERR_INTERSECTION);
        return;
    }
    const bool ligne1_verticale = std::abs(x1 - x2) < EPS;
    const bool ligne2_verticale = std::abs(std::abs(alpha) - 90.0) < EPS;
    if (!ligne1_verticale && !ligne2_verticale) {
        const double m1 = (y2 - y1) / (x2 - x1);
        const double tg = std::tan(alpha / RAD_EN_DEG);
        if (std::abs(tg - m1) < EPS) {
            ierr = signaler(teta::ERR_INTERSECTION);
            return;
        }
        xi = (yp - tg * xp - y2 + m1 * x2) / (m1 - tg);
        yi = (xi - xp) * tg + yp;
    } else if (!ligne1_verticale) {
        xi = xp;
        yi = y1 + (xi - x1) * (y2 - y1) / (x2 - x1);
    } else if (!ligne2_verticale) {
        xi = x1;
        yi = (xi - xp) * std::tan(alpha / RAD_EN_DEG) + yp;
    } else if (std::abs(x1 - xp) <= EPS) {
        xi = xp;
        yi = yp;
    } else {
        ierr = signaler(teta::ERR_INTERSECTION);
    }
}

void KOB2_TETA_MATH_CALCUL_POIDS_SOL(const teta::tables_recherche& t, const teta::donnees_recherche& d, int m,
                                     double x_i, double y_i, double& w) {
    // H, I, P(m) .. P(r + i): at most the whole table plus two points. Only
    // the points added are read: the tables are not cleared at every angle.
    std::array<double, teta::NB_POINTS_MAX + 2> x, y;
    std::size_t n = 0;
    auto ajouter = [&](double px, double py) {
        x[n] = px;
        y[n] = py;
        ++n;
    };
    ajouter(d.x_h, d.y_h);
    ajouter(x_i, y_i);
    for (int k = m; k <= t.r + t.i; ++k) ajouter(t.TXSEG(k), t.TYSEG(k));
    const double a = aire(std::span<const double>(x.data(), n), std::span<const double>(y.data(), n));

    double a_w = 0.0;
    if (d.gamma_prime >= -EPS && d.y_w > d.y_h) {
        if (d.y_w - y_i > EPS) {
            // The water stands above I, on the wall part.
            double x3 = t.TXSEG(1);
            if (std::abs(t.TYSEG(2) - t.TYSEG(1)) > EPS)
                x3 = t.TXSEG(1) + (d.y_w - t.TYSEG(1)) * (t.TXSEG(2) - t.TXSEG(1)) / (t.TYSEG(2) - t.TYSEG(1));
            const std::array<double, 4> qx{d.x_h, x_i, x3, d.x_h};
            const std::array<double, 4> qy{d.y_h, y_i, d.y_w, d.y_w};
            a_w = aire(qx, qy);
        } else {
            const double x_w = d.x_h + (x_i - d.x_h) * (d.y_w - d.y_h) / (y_i - d.y_h);
            const std::array<double, 3> tx{d.x_h, x_w, d.x_h};
            const std::array<double, 3> ty{d.y_h, d.y_w, d.y_w};
            a_w = aire(tx, ty);
        }
    }
    w = (a - a_w) * d.gamma + a_w * d.gamma_prime;
}

void KOB2_TETA_MATH_DETERMINATION_POUSSEE(const teta::essai& e, const teta::donnees_recherche& d, double& h_t,
                                          double& v_t, int& ierr) {
    pousser(e, d, d.phi, 1, h_t, v_t, ierr);
}

namespace {

// The case's loads on the trial backfill whose first point is P(ORIGINE + 1),
// as the full run's transfer gives them: each piece of the internal segment
// that holds a trial segment, times its loading's factor; a line load at
// the segment's start only where the trial segment starts there, a
// trapezoid from its density where the trial segment starts, the surface
// carried on beyond the last segment with its end densities.
void charger(const teta::tables_recherche& t, int origine, int n_points,
             const std::array<double, wall::NB_CHGMT_MAX>& facteurs, int& ierr) {
    for (int s = 1; s <= n_points; ++s) {
        const int q = origine + s;
        const int g = t.SEGMENT[static_cast<std::size_t>(q - 1)];
        const double debut = t.DEBUT(q);
        const pieces_segment& pieces = KOB_CHGMT_MATH_PIECES_SEGMENT_REMBLAI(g, ierr);
        if (ierr != 0) return;
        for (int k = 0; k < pieces.n; ++k) {
            const auto idx = static_cast<std::size_t>(k);
            const int n = pieces.chargement[idx];
            const double f = n >= 1 && n <= wall::NB_CHGMT_MAX ? facteurs[static_cast<std::size_t>(n - 1)] : 0.0;
            if (f == 0.0 && pieces.type[idx] != wall::CHARGE_TRAPEZOIDALE) continue;
            const double incn = stability::inclinaison_moteur(g, s, pieces.incn[idx], ierr);
            if (ierr != 0) return;
            switch (pieces.type[idx]) {
            case wall::CHARGE_COUTEAU:
                if (debut == 0.0) KOB_CHARG_MATH_CREER_COUTEAU(s, f * pieces.p1[idx], incn, ierr);
                break;
            case wall::CHARGE_UNIFORME:
                KOB_CHARG_MATH_CREER_SURFACIQUE_UNIFORME(s, f * pieces.p1[idx], incn, ierr);
                break;
            default: {
                const double p1 = pieces.p1[idx], p2 = pieces.p2[idx];
                const double a = debut >= 1.0 ? p2 : p1 + (p2 - p1) * debut;
                const double pas = cullman::input_grid_step(std::max(p1, p2));
                KOB_CHARG_MATH_CREER_SURFACIQUE_TRAPEZOIDALE(s, f * cullman::on_input_grid(a, pas),
                                                             f * cullman::on_input_grid(p2, pas), incn, ierr);
                break;
            }
            }
            if (ierr != 0) return;
        }
    }
}

// The engine's grid step for a trial: that of its largest coordinate, so
// that a toe trial repeats the runs of the one before it
// (kob_cullman_cache.h).
double pas_de_grille(const teta::essai& e) {
    double extent = 0.0;
    for (int k = 1; k <= e.n_parement + e.n_points; ++k)
        extent = std::max({extent, std::abs(e.TXPT(k)), std::abs(e.TYPT(k))});
    return cullman::input_grid_step(extent);
}

// The trial's backfill handed to the engine: its points after the facing,
// the soil under the conditions C, the water and the case's seismic data.
// The backfill reset also empties the engine's facing: the trial backfill is
// never checked against the previous trial's facing.
void creer_remblai(const teta::essai& e, const teta::donnees_recherche& d, const conditions_essai& c, double step,
                   int& ierr) {
    ierr = 0;
    double kh = 0.0, kv = 0.0, ag = 0.0, s = 0.0, nmax = 0.0;
    int annexe_f = 0;
    KOB_CALCUL_MATH_LECTURE_EFFET_SISMIQUE(kh, kv, ag, s, nmax, annexe_f);
    if (c.statique) kh = kv = ag = s = 0.0;
    double gamma_w = 0.0;
    int i_eau = 0, i_situation = 0;
    KOB_SOLAM_MATH_LECTURE_NATURE_EAU(gamma_w, i_eau, i_situation);
    const auto on_grid = [step](double v) { return cullman::on_input_grid(v, step); };

    KOB_REMBLAI_MATH_INITIAL();
    for (int k = e.n_parement + 1; k <= e.n_parement + e.n_points; ++k) {
        KOB_REMBLAI_MATH_CREER_CARTESIEN_SEGMENT(on_grid(e.TXPT(k)), on_grid(e.TYPT(k)), ierr);
        if (ierr != 0) return;
    }
    KOB_REMBLAI_MATH_CREER_NATURE(d.phi, d.c, c.f_sec * d.gamma, c.f_dej * d.gamma_d, ierr);
    if (ierr != 0) return;
    if (d.gamma_prime >= -EPS && e.cote_eau > e.y_h) {
        KOB_REMBLAI_MATH_CREER_ZONE_HYDROSTATIQUE(on_grid(e.cote_eau), c.f_dej * d.gamma_prime, d.indicateur, ierr);
        if (ierr != 0) return;
        KOB_REMBLAI_MATH_CREER_NATURE_EAU(gamma_w, i_eau, i_situation, ierr);
        if (ierr != 0) return;
    }
    KOB_REMBLAI_MATH_CREER_EFFET_SISMIQUE(kh, kv, ag, s);
}

// The engine run of a trial; the back (the last facing segment but, on a
// back meeting the wall, the first) gets OBLIQUITE_DOS, every segment
// N_PAS steps.
void pousser(const teta::essai& e, const teta::donnees_recherche& d, double obliquite_dos, int n_pas, double& h_t,
             double& v_t, int& ierr, const conditions_essai& c) {
    ierr = 0;
    h_t = 0.0;
    v_t = 0.0;
    const double step = pas_de_grille(e);
    const auto on_grid = [step](double v) { return cullman::on_input_grid(v, step); };
    creer_remblai(e, d, c, step, ierr);
    if (ierr != 0) return;

    KOB_PARMNT_MATH_INITIAL();
    for (int k = 1; k <= e.n_parement; ++k) {
        KOB_PARMNT_MATH_CREER_CARTESIEN_SEGMENT(on_grid(e.TXPT(k)), on_grid(e.TYPT(k)), ierr);
        if (ierr != 0) return;
    }
    for (int k = 1; k <= e.n_parement; ++k) {
        // On a back meeting the wall, its first segment is the wall itself.
        const double delta = (e.type == 2 && k == 1) ? d.delta_w : obliquite_dos;
        KOB_PARMNT_GEOM_CREER_OBLIQUITE_POUSSEE(k, delta, ierr);
        if (ierr != 0) return;
        KOB_PARMNT_GEOM_CREER_NOMBRE_PAS_SEGMENT(k, n_pas, ierr);
        if (ierr != 0) return;
    }
    if (c.pied_seul) {
        KOB_PARMNT_MATH_CREER_DOS_FICTIF(e.n_parement, ierr);
        if (ierr != 0) return;
    }

    KOB_CHARG_MATH_INITIAL();
    if (c.charges != nullptr && c.t != nullptr) {
        charger(*c.t, c.origine, e.n_points, *c.charges, ierr);
        if (ierr != 0) return;
    }
    KOB_CULL1_MATH_INITIAL();
    KOB_CULL1_MATH_CALCUL_POUSSEE_ENSEMBLE_POINT_PAREMENT(ierr);
    if (ierr != 0) return;
    KOB_CULL1_MATH_LECTURE_POUSSEE_GLOBALE_PAREMENT(e.n_parement, h_t, v_t, ierr);
}

// Whether every slip line of the whole backfill from O holds by itself under
// the search's conditions (unfactored soil, no load, the case's seismic
// data), with no facing: the lines of any trial's backfill are among them,
// or start from its first point. Leaves no code, no slip line recorded and
// no pole outcome kept; false when a code stood before.
bool remblai_entier_tient(const teta::tables_recherche& t, const teta::donnees_recherche& d) {
    if (KOB2_ERR_UNE_ERREUR_EXISTE()) return false;
    teta::essai e;
    // H only sets the grid, as in the trials meeting the wall.
    poser_essai(e, t, d, d.x_o, d.y_o, {{d.x_h, d.y_h}}, t.r + 1);

    const KOB_ERR_CULLMAN_LIGNE ligne = KOB_ERR_CULLMAN_LIGNE_ENREGISTREE();
    int ierr = 0;
    creer_remblai(e, d, {}, pas_de_grille(e), ierr);
    if (ierr == 0) {
        KOB_PARMNT_MATH_INITIAL();
        KOB_CHARG_MATH_INITIAL();
        KOB_REMBLAI_MATH_VERIFICATION_SEGMENT_INFINI(ierr);
    }
    if (ierr == 0) KOB_CULL3_MATH_STABILITE_REMBLAI(ierr);
    KOB2_ERR_RAZ_ERREUR();
    KOB_ERR_CULLMAN_REMETTRE_LIGNE(ligne);
    KOB_CULL3_FORGET_POLES();
    return ierr == 0;
}

}  // namespace

void KOB2_TETA_GEOM_INITIAL() { KOB2_TETA_MATH_INITIAL(); }

void KOB2_TETA_GEOM_CREER(double theta, int& ierr) {
    ierr = 0;
    KOB2_TETA_MATH_CREER(theta, ierr);
}

void KOB2_TETA_GEOM_LECTURE(double& theta, int& ierr) {
    ierr = 0;
    KOB2_TETA_MATH_LECTURE(theta, ierr);
}

void KOB2_TETA_GEOM_CREER_DELTA(double delta, int& ierr) {
    ierr = 0;
    KOB2_TETA_MATH_CREER_DELTA(delta, ierr);
}

void KOB2_TETA_GEOM_LECTURE_DELTA(double& delta, int& ierr) {
    ierr = 0;
    KOB2_TETA_MATH_LECTURE_DELTA(delta, ierr);
}

void KOB2_TETA_GEOM_CALCUL(int& ierr) {
    ierr = 0;
    KOB2_TETA_MATH_CALCUL(ierr);
}

void KOB2_TETA_GEOM_DETERMINATION_PAREMENT(double theta, int& ierr) {
    ierr = 0;
    if (hors_plage(theta)) {
        ierr = signaler(teta::ERR_THETA);
        return;
    }
    geometrie_talon g;
    lire_geometrie(g, ierr);
    if (ierr != 0) return;

    int k_origine = 1;
    double t_origine = 0.0;
    std::array<wall::point, 2> sommets{};
    int n_sommets = 0;
    if (g.iseg < g.n + 2) {
        // The origin lies on the heel's rear face: straight down from it.
    } else if (g.x_h - g.x_o <= EPS) {
        sommets[n_sommets++] = {g.x_h, g.y_h};
    } else if (theta - angle_vu_de_h(g.x_h, g.y_h, g.x_o, g.y_o) >= -EPS) {
        // The line reaches the surface at or beyond the origin.
        int nu = 0;
        KOB_SOLAM_SEG_GEOM_LECTURE_NOMBRE_SEGMENT_REMBLAI(nu);
        if (nu == 0) {
            ierr = signaler(teta::ERR_INTERSECTION);
            return;
        }
        double x_s = 0.0, y_s = 0.0, x_e = 0.0, y_e = 0.0, x_i = 0.0, y_i = 0.0;
        int k = 1;
        for (; k <= nu; ++k) {
            KOB_SOLAM_SEG_GEOM_LECTURE_EXTREMITE_SEGMENT_REMBLAI(k, x_s, y_s, x_e, y_e, ierr);
            if (ierr != 0) return;
            KOB2_TETA_MATH_INTERSECTION_DROITE(x_s, y_s, x_e, y_e, g.x_h, g.y_h, -theta, x_i, y_i, ierr);
            if (ierr != 0) return;
            if ((x_s - EPS < x_i && x_i < x_e + EPS) || k == nu) break;
        }
        // A segment of zero length was refused by the intersection.
        if (k == nu && x_i - x_e > -EPS) {
            // The backfill ends before the line or on it: its last segment
            // goes on without end, so the surface is carried on along it,
            // as far beyond the crossing as the crossing lies from the
            // segment's start, and the facing starts on that piece.
            const double x_f = 2.0 * x_i - x_s, y_f = 2.0 * y_i - y_s;
            KOB_SOLAM_GEOM_CREER_CARTESIEN_SEGMENT_REMBLAI(x_f, y_f, ierr);
            if (ierr != 0) return;
            // A strip reaching the end goes on with the surface.
            carry_loads_onto_last_segment(ierr);
            if (ierr != 0) return;
            ++k;
            x_s = x_e;
            y_s = y_e;
            x_e = x_f;
            y_e = y_f;
        }
        k_origine = k;
        t_origine = std::hypot(x_i - x_s, y_i - y_s) / std::hypot(x_e - x_s, y_e - y_s);
        sommets[n_sommets++] = {g.x_h, g.y_h};
    } else {
        double x_i = 0.0, y_i = 0.0;
        KOB2_TETA_MATH_INTERSECTION_DROITE(g.x_o, g.y_o, g.x_ws, g.y_ws, g.x_h, g.y_h, -theta, x_i, y_i, ierr);
        if (ierr != 0) return;
        sommets[n_sommets++] = {x_i, y_i};
        sommets[n_sommets++] = {g.x_h, g.y_h};
    }

    KOB_PAREM_GEOM_INITIAL();
    KOB_PAREM_GEOM_CREER_ORIGINE(k_origine, t_origine, ierr);
    if (ierr != 0) return;
    for (int v = 0; v < n_sommets; ++v) {
        KOB_PAREM_GEOM_CREER_CARTESIEN_SEGMENT(sommets[static_cast<std::size_t>(v)].x,
                                               sommets[static_cast<std::size_t>(v)].y, ierr);
        if (ierr != 0) return;
    }
    // Closed at the bottom of the heel's rear face, the end of the footing line.
    KOB_PAREM_GEOM_CREER_EXTREMITE(g.n + 1, 0.0, ierr);
    // The segment ending at the heel end runs through the soil; there is none
    // when the backfill starts below the heel's top.
    if (ierr == 0 && n_sommets >= 1) KOB_PAREM_MATH_CREER_DOS_FICTIF(n_sommets, ierr);
}

bool KOB2_TETA_MATH_AUCUN_DOS_NE_TIENT() { return aucun_dos; }

void KOB2_TETA_RESET_ETAT() {
    theta_stocke = 0.0;
    delta_stocke = 0.0;
    aucun_dos = false;
    recherches.clear();
}

}  // namespace kob
