// Refusals that the data alone decide, raised before any design case is
// computed: the key against the footing, the T-wall's two layers of bars
// against its thinnest section, the upstream water table against the
// backfill surface, kh against phi'd, the backfill slopes against the limit
// each case's Culmann runs apply, the undrained strengths the criteria
// need, and the strips' ends. Each check takes the figures the calculation
// would take, and every check runs whatever the others said: one run tells
// every refusal, each with its way, and a way named is tried with the whole
// reading. The same checks stay in the engine and the criteria as a safety
// net.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <vector>

#include "keyword_codes.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "kob_ab_donnees.h"
#include "kob_cal_calculer.h"
#include "kob_cal_modele_interne.h"
#include "kob_err_crit.h"
#include "kob_err_cullman.h"
#include "kob1_err.h"
#include "kob_math.h"
#include "kob_remblai.h"
#include "error_family.h"
#include "run_switches.h"
#include "text.h"
#include "valeur_vide.h"

namespace kob {

namespace {

using namespace cal_detail;
using wall::EPS_GEOM;
using namespace kob::literals;

// The engine's and the criteria's codes.
constexpr int ERR_DERNIER_SEGMENT = 2200113;   // last segment steeper than phi
constexpr int ERR_PENTE_SISMIQUE = 2200123;    // beyond phi'd - theta
constexpr int ERR_PENTE_STATIQUE = 2200125;    // beyond phi
constexpr int ERR_SEISME_TROP_FORT = 2200126;  // theta beyond phi'd
constexpr int ERR_TAU_CYCLIQUE = 2100044;
constexpr int ERR_CU_NON_DONNEE = 2100045;
constexpr int ERR_NAPPE_AMONT = 2300207;  // the wall model's
constexpr int ERR_ENROBAGE_ELEVE = 1012130;  // the data's: cover too high
// The criteria's threshold of a strength taken as not given.
constexpr double EPS_RESISTANCE = 1e-7;

std::string angle(double a, int extra = 0) { return refusal_figure(a, extra) + std::string(degree_sign); }

// A figure of the data as typed: as the refusals print it when that reads
// back as the value (0.12, 32.00), else its shortest exact text (0.162).
std::string comme_tape(double value) {
    // Every digit the file typed, never an exponent it did not use.
    if (typed_real_text(value)) return typed_figure(value);
    const std::string figure = refusal_figure(value);
    if (std::strtod(figure.c_str(), nullptr) == value) return figure;
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value);
    return end.ec == std::errc{} ? std::string(text, end.ptr) : figure;
}

// The decimals of a figure printed in fixed notation; 2 in any other.
int decimales(const std::string& figure) {
    const bool fixe = figure.find('.') != std::string::npos && figure.find('e') == std::string::npos;
    return fixe ? figure_decimals(figure) : 2;
}

// Records CODE with its figures in the family that prints them, and in the
// run's error state; the driver writes the line.
void refuser_culmann(int code, const std::string& detail, int& ierr) {
    KOB_ERR_CULLMAN_SIGNALER_ERREUR(code, detail);
    KOB_00_ERR_ACTUALISER(code, &ierr);
}

void refuser_critere(int code, const std::string& detail, int& ierr) {
    KOB_ERR_CRIT_SIGNALER_ERREUR(code);
    KOB_ERR_CRIT_PRECISER(code, detail);
    KOB_00_ERR_ACTUALISER(code, &ierr);
}

// The slopes (deg) of the backfill segments of the data, segment g at index
// g - 1. Every one reaches the engine: a T-wall's stem sections take the
// backfill from the stem, over the heel too.
std::vector<double> lire_pentes() {
    int n = 0;
    KOB_AB_NBRE_SEGMENTS_REMBLAI(n);
    n = std::max(n, 0);
    std::vector<double> l(static_cast<std::size_t>(n)), h(l.size());
    KOB_AB_GEOM_REMBLAI(l, h);
    std::vector<double> pentes;
    for (std::size_t i = 0; i < l.size(); ++i) pentes.push_back(std::atan2(h[i], l[i]) * RAD_EN_DEG);
    return pentes;
}

// The upstream water table at or above the end of a backfill segment: the
// wall model refuses such a surface (2300207). The levels are made as the
// model makes them: the upstream ground, then each segment's rise in turn.
bool nappe_sous_le_remblai(int& ierr) {
    bool eau_aval = false, eau_amont = false;
    double cote_aval = 0.0, cote_amont = 0.0;
    KOB_AB_COTE_EAU(eau_aval, eau_amont, cote_aval, cote_amont);
    if (!eau_amont) return true;
    double terre_aval = 0.0, y = 0.0;
    KOB_AB_COTE_TERRE(terre_aval, y);
    int n = 0;
    KOB_AB_NBRE_SEGMENTS_REMBLAI(n);
    std::vector<double> l(static_cast<std::size_t>(std::max(n, 0))), h(l.size());
    KOB_AB_GEOM_REMBLAI(l, h);
    for (std::size_t i = 0; i < h.size(); ++i) {
        y = y + h[i];
        if (cote_amont < y) continue;
        // The level as typed (the reading brings one a hair above the ground
        // onto it), the segment's end true to it as printed.
        const double amont_tape = KOB_AB_COTE_EAU_AMONT_TAPEE();
        const double tapee = amont_tape != VALEUR_VIDE && amont_tape > cote_amont ? amont_tape : cote_amont;
        const std::string nom = "SOLS/COTEEAU/AMONT";
        const typed_element_scope element(nom);
        const auto [eau, fin] = compared_figures(tapee, ">=", y);
        // A level typed below the end as a decimal whose double is the end's
        // (4.9999999999999999 against 5.00): what reads as the end is
        // refused, down to the half of the double's gap below it, which the
        // bound shows.
        std::string borne = fin, sous = fin;
        if (!printed_comparison_holds(eau, ">=", fin) && fin.find('e') == std::string::npos) {
            const std::string e = half_gap_text(y, -std::numeric_limits<double>::infinity());
            sous = decimal_sum(fin, "-" + e);
            borne = fin + " - " + e + " " + T_(latin1<"(tolérance de lecture)">) + " = " + sous;
        }
        const std::string g = std::to_string(i + 1);
        KOB1_ERR_SIGNALER_ERREUR(ERR_NAPPE_AMONT, nom + " " + eau + " m >= " + borne + " m, " +
                                                      T_("fin du segment de remblai") + " " + g + "\n" +
                                                      T_("abaisser l'eau amont sous") + " " + sous + " m " +
                                                      T_("ou relever la fin du segment") + " " + g + " " +
                                                      T_(latin1<"au-dessus de">) + " " + eau + " m");
        KOB_00_ERR_ACTUALISER(ERR_NAPPE_AMONT, &ierr);
        return false;
    }
    return true;
}

// Design case CAS's figures of the limit slope.
struct limite_pente {
    bool sismique = false;
    double phi_k = 0.0, phi = 0.0;  // data's and design friction angle (deg)
    double kh = 0.0, kv = 0.0;      // kv as the data give it
    double signe_kv = 1.0;          // -1 in the ascending case: 1 - kv
    double rapport = 1.0;           // unit-weight ratio of the water table
    std::string rapport_texte;      // how that ratio is made, empty when dry
    double theta = 0.0, beta_lim = 0.0;
    bool calculable = true;         // false when gamma' leaves theta undefined
    // The engine's figures of theta, to redo its limit for another kh.
    bool eau = false;
    double gamma_w = 0.0, gamma_p = 0.0, gamma_d = 0.0;
    int i_eau = 0;
};

// The limit slope of case LIM with KH in place of the data's, as the engine
// makes it.
double limite_avec_kh(const limite_pente& lim, double kh) {
    double beta_lim = 0.0;
    KOB_REMBLAI_MATH_CALCUL_BETA_LIM(kh, lim.signe_kv * lim.kv, lim.eau, lim.gamma_w, lim.gamma_p, lim.gamma_d,
                                     lim.i_eau, 0, lim.phi, beta_lim);
    return beta_lim;
}

limite_pente limite_du_cas(int cas, const contour_kob& c) {
    limite_pente lim;
    const remblai r = lire_remblai(1);
    lim.phi_k = r.phi;
    lim.sismique = situation_sismique(cas);
    lim.phi = lire_remblai(cas).phi;
    if (!lim.sismique) {
        lim.beta_lim = lim.phi;
        return lim;
    }
    double ag = 0, s = 0, n_max = 0;
    bool seisme = false, annexe_f = false;
    KOB_AB_SEISME(lim.kh, lim.kv, ag, s, seisme, n_max, annexe_f);
    lim.signe_kv = cas == 2 ? -1.0 : 1.0;

    // The water table counts where it stands above a point of the wall.
    bool eau_aval = false, eau_amont = false;
    double cote_aval = 0.0, cote_amont = 0.0;
    KOB_AB_COTE_EAU(eau_aval, eau_amont, cote_aval, cote_amont);
    bool eau = false;
    for (int i = c.premier_point; eau_amont && i <= c.dernier_point; ++i) eau = eau || cote_amont > c.Y(i);
    const double gamma_w = lire_parametres_avances().gamma_w;
    const int i_eau = r.k <= 5e-4 ? 1 : 0;
    if (eau && r.gamma_p < EPS_GEOM) {
        // The engine refuses the buoyant weight first, with its own code.
        lim.calculable = false;
        return lim;
    }
    std::tie(lim.eau, lim.gamma_w, lim.gamma_p, lim.gamma_d, lim.i_eau) =
        std::tuple(eau, gamma_w, r.gamma_p, r.gamma_d, i_eau);
    lim.beta_lim = limite_avec_kh(lim, lim.kh);
    lim.theta = lim.phi - lim.beta_lim;
    if (eau) {
        lim.rapport = i_eau == 1 ? (r.gamma_p + gamma_w) / r.gamma_p : r.gamma_d / r.gamma_p;
        lim.rapport_texte = i_eau == 1 ? "(gamma'+gamma_w)/gamma'" : "gamma_d/gamma'";
    }
    return lim;
}

// "Séisme ascendant, segment de remblai 2 : " or "segment de remblai 2 : ".
std::string debut_segment(int cas, int g) {
    std::string debut;
    if (cas == 2) debut = T_(latin1<"Séisme ascendant">) + ", ";
    if (cas == 3) debut = T_(latin1<"Séisme descendant">) + ", ";
    return debut + T_("segment de remblai") + " " + std::to_string(g) + " : ";
}

// phi'd and how it is made, then theta and kh, kv, the water ratio: lines
// short enough for the text error file. The data's figures are printed as
// typed, phi'd and theta with the DECIMALS of the figures compared, so that
// the limit follows from the lines as printed; the water ratio, a ratio of
// unit weights, to six significant digits.
std::string lignes_sismiques(const limite_pente& lim, bool avec_theta, int decimals) {
    const int extra = std::max(decimals - 2, 0);
    std::string out = "\nphi'd = atan(tan " + comme_tape(lim.phi_k) + std::string(degree_sign) + "/1.25) = " +
                      angle(lim.phi, extra);
    if (!avec_theta) return out;
    const std::string kv = lim.signe_kv < 0 ? "1-kv" : "1+kv";
    out += ", theta = atan(kh/(" + kv + ")" + (lim.rapport_texte.empty() ? "" : " x r") + ") = " +
           angle(lim.theta, extra);
    out += "\nkh = " + comme_tape(lim.kh) + ", kv = " + comme_tape(lim.kv);
    if (!lim.rapport_texte.empty()) out += ", r = " + lim.rapport_texte + " = " + refusal_figure(lim.rapport, 3);
    return out;
}

// The limits of every case the run computes; the heights named are at the
// least of them, so that typed they pass every case's check.
struct limites_du_calcul {
    std::vector<limite_pente> cas;
    double beta_lim = 0.0, phi = 0.0;  // the least rising limit and phi
    std::string beta_nom, phi_nom;     // how the least ones are named
};

limites_du_calcul limites_de_tous_les_cas(int nombre_cas, const contour_kob& c) {
    limites_du_calcul t;
    for (int cas = 1; cas <= nombre_cas; ++cas) {
        const limite_pente lim = limite_du_cas(cas, c);
        t.cas.push_back(lim);
        if (!lim.calculable) continue;
        if (t.beta_nom.empty() || lim.beta_lim < t.beta_lim) {
            t.beta_lim = lim.beta_lim;
            t.beta_nom = lim.sismique ? "phi'd - theta" : "phi";
        }
        if (t.phi_nom.empty() || lim.phi < t.phi) {
            t.phi = lim.phi;
            t.phi_nom = lim.sismique ? "phi'd" : "phi";
        }
    }
    return t;
}

// Whether a segment of length L and height H passes every case's check:
// within the rising limit, and, the last one, within -phi.
bool tient_dans_tous_les_cas(const limites_du_calcul& t, double l, double h, bool dernier) {
    const double pente = std::atan2(h, l) * RAD_EN_DEG;
    return std::ranges::none_of(t.cas, [&](const limite_pente& lim) {
        return lim.calculable && (KOB_REMBLAI_PENTE_AU_DELA(pente, lim.beta_lim) ||
                                  (dernier && KOB_REMBLAI_PENTE_AU_DELA(-pente, lim.phi)));
    });
}

// What the checks read, made once for each reading of the data: the wall's
// outline, the backfill's slopes and the limits of every case. A trial of
// heights reads the data again with them, and names no way itself.
struct lecture_donnees {
    int nombre_cas = 1;
    contour_kob c{};
    std::vector<double> pentes{};
    limites_du_calcul limites{};
    bool essai = false;
    bool kh_refuse = false;  // the seismic slopes then go without saying
};

// One refusal told: the rank of its check in the list, its code, and in a
// trial its lines and the first without the "ERREUR :" that opens it.
struct refus_dit {
    std::size_t rang = 0;
    int code = 0;
    std::vector<std::string> lignes{};
    std::string premiere_ligne{};
};

std::vector<refus_dit> refus_avec_hauteurs(int nombre_cas, const std::vector<double>& hauteurs);
std::size_t rang_du_controle_des_pentes();
std::size_t rang_du_controle_de_la_nappe();

// A HAUTEUR a slope refusal names: segment I, the height that holds and the
// limit that sets it, with its name.
struct hauteur_nommee {
    std::size_t i = 0;
    double tient = 0.0, limite = 0.0;
    std::string nom{};
};

// Every segment beyond the least limit of the run, first to last, with the
// HAUTEUR that brings it within every case's bound, the descending last
// segment within -phi (phi'd with seismic cases).
std::vector<hauteur_nommee> hauteurs_nommees(const std::vector<double>& pentes, const limites_du_calcul& t,
                                             const std::vector<double>& l) {
    std::vector<hauteur_nommee> out;
    const std::size_t count = std::min(pentes.size(), l.size());
    for (std::size_t i = 0; i < count; ++i) {
        const bool dernier = i + 1 == count;
        hauteur_nommee h{.i = i};
        if (KOB_REMBLAI_PENTE_AU_DELA(pentes[i], t.beta_lim)) {
            std::tie(h.tient, h.limite, h.nom) = std::tuple(hauteur_au_plus(l[i], t.beta_lim), t.beta_lim, t.beta_nom);
        } else if (dernier && KOB_REMBLAI_PENTE_AU_DELA(-pentes[i], t.phi)) {
            std::tie(h.tient, h.limite, h.nom) = std::tuple(-hauteur_au_plus(l[i], t.phi), t.phi, t.phi_nom);
        } else {
            continue;
        }
        // The check the run makes decides: a centimetre towards level where
        // the rounding of the angles left it beyond.
        const double pas = h.tient > 0.0 ? -0.01 : 0.01;
        for (int k = 0; k < 3 && !tient_dans_tous_les_cas(t, l[i], h.tient, dernier); ++k) h.tient += pas;
        out.push_back(h);
    }
    return out;
}

// The least HAUTEUR of segment I, to the centimetre, that leaves the end of
// every segment from I on above the upstream water (the wall model refuses
// an end at or under it), the others as in H; H[I] when there is no water.
double hauteur_hors_de_l_eau(std::size_t i, const std::vector<double>& h) {
    bool eau_aval = false, eau_amont = false;
    double cote_aval = 0.0, cote_amont = 0.0;
    KOB_AB_COTE_EAU(eau_aval, eau_amont, cote_aval, cote_amont);
    if (!eau_amont) return h[i];
    double terre_aval = 0.0, y = 0.0;
    KOB_AB_COTE_TERRE(terre_aval, y);
    double besoin = -std::numeric_limits<double>::max();
    for (std::size_t j = 0; j < h.size(); ++j) {
        y += h[j];
        if (j >= i) besoin = std::max(besoin, cote_amont - (y - h[i]));
    }
    return std::max(h[i], (std::floor(besoin * 100.0 + 1e-6) + 1.0) / 100.0);
}

// The HAUTEURS named, typed together, tried by the whole reading. Where they
// meet the upstream water's refusal, the segments named are raised clear of
// the water when their slopes allow it (the falling end brought within -phi
// may rise further). Returns the first line of the refusal they still meet,
// empty when none: a refusal the heights leave as it is, told with the data
// as typed, is not theirs.
std::string hauteurs_essayees(const lecture_donnees& lecture, std::vector<hauteur_nommee>& nommees,
                              const std::vector<double>& h) {
    if (nommees.empty()) return {};
    std::vector<double> essai = h;
    for (const hauteur_nommee& n : nommees) essai[n.i] = n.tient;
    const std::vector<refus_dit> avant = refus_avec_hauteurs(lecture.nombre_cas, h);
    const auto nouveau = [&](const std::vector<refus_dit>& dits) -> const refus_dit* {
        for (const refus_dit& r : dits) {
            const bool tel_quel = r.rang != rang_du_controle_des_pentes() &&
                                  std::ranges::any_of(avant, [&](const refus_dit& a) {
                                      return a.rang == r.rang && a.lignes == r.lignes;
                                  });
            if (!tel_quel) return &r;
        }
        return nullptr;
    };
    const std::vector<refus_dit> apres = refus_avec_hauteurs(lecture.nombre_cas, essai);
    const bool sous_l_eau = std::ranges::any_of(apres, [](const refus_dit& r) {
        return r.rang == rang_du_controle_de_la_nappe();
    });
    if (sous_l_eau) {
        std::vector<double> hors_de_l_eau = essai;
        for (const hauteur_nommee& n : nommees) hors_de_l_eau[n.i] = hauteur_hors_de_l_eau(n.i, hors_de_l_eau);
        if (hors_de_l_eau != essai && nouveau(refus_avec_hauteurs(lecture.nombre_cas, hors_de_l_eau)) == nullptr) {
            for (hauteur_nommee& n : nommees) n.tient = hors_de_l_eau[n.i];
            return {};
        }
    }
    const refus_dit* suite = nouveau(apres);
    return suite == nullptr ? std::string() : suite->premiere_ligne;
}

// One line per segment beyond the least limit of the run, first to last:
// its HAUTEUR by its path, as read, and the HAUTEUR that brings it within
// every case's bound, tried with the whole reading; the refusal the heights
// would still meet follows, after "puis :". The least limit is named where
// the line's own comparison is another (LIMITE_LUE, the limit the line
// compares with).
std::string hauteurs_qui_tiennent(const lecture_donnees& lecture, double limite_lue) {
    int n = 0;
    KOB_AB_NBRE_SEGMENTS_REMBLAI(n);
    std::vector<double> l(static_cast<std::size_t>(std::max(n, 0))), h(l.size());
    KOB_AB_GEOM_REMBLAI(l, h);
    std::vector<hauteur_nommee> nommees = hauteurs_nommees(lecture.pentes, lecture.limites, l);
    const std::string puis = lecture.essai ? std::string() : hauteurs_essayees(lecture, nommees, h);
    std::string out;
    for (const hauteur_nommee& nommee : nommees) {
        const std::size_t i = nommee.i;
        const std::string chemin = "SOLS/GEOMETRIEREMBLAIAMONT/SEGMENTREMBLAI" +
                                   (l.size() > 1 ? "[" + std::to_string(i + 1) + "]" : std::string()) + "/HAUTEUR";
        out += "\n" + chemin + " " + comme_tape(h[i]) + " m : " + T_("le remblai tient avec") + " " +
               refusal_figure(nommee.tient) + " m";
        if (std::abs(nommee.limite - limite_lue) > TOLERANCE_PENTE_LIMITE)
            out += " (" + nommee.nom + " = " + angle(nommee.limite) + ")";
    }
    // On a line of its own, so that the text error file's page holds it.
    if (!puis.empty()) out += "\n" + T_("puis") + " " + T_(":") + " " + puis;
    return out;
}

// theta beyond phi'd in a seismic case of the run while a segment lies
// level or rises: no HAUTEUR helps, kh is what to change. Named by its
// path, as read, against the largest kh with which the backfill as typed
// holds in every seismic case, phi'd - theta >= beta of its steepest
// segment (theta = phi'd on a level one): the closed form kh = tan(phi'd -
// beta) (1 -+ kv) / r rounded down to the thousandth, then checked against
// the limit as the engine makes it. A kh of 1 or more, a whole g, is most
// likely a percentage.
bool kh_dans_sa_borne(const std::vector<double>& pentes, const limites_du_calcul& t, int& ierr) {
    const bool a_niveau = std::ranges::any_of(pentes, [](double b) { return b >= -TOLERANCE_PENTE_LIMITE; });
    for (std::size_t k = 0; k < t.cas.size(); ++k) {
        const limite_pente& lim = t.cas[k];
        const int cas = static_cast<int>(k) + 1;
        if (!lim.sismique || !lim.calculable || !a_niveau || lim.beta_lim >= -TOLERANCE_PENTE_LIMITE) continue;
        const auto raide = std::ranges::max_element(pentes);
        const double beta = std::max(*raide, 0.0);
        const int segment = static_cast<int>(raide - pentes.begin()) + 1;
        const bool en_pente = beta > TOLERANCE_PENTE_LIMITE;
        double borne = std::numeric_limits<double>::max();
        for (const limite_pente& autre : t.cas)
            if (autre.sismique && autre.calculable)
                borne = std::min(borne, std::tan((autre.phi - beta) / RAD_EN_DEG) *
                                            (1.0 + autre.signe_kv * autre.kv) / autre.rapport);
        double kh_max = std::floor(borne * 1000.0 * (1.0 + 1e-12)) / 1000.0;
        const auto passe = [&](double kh) {
            return std::ranges::all_of(t.cas, [&](const limite_pente& autre) {
                return !autre.sismique || !autre.calculable ||
                       !KOB_REMBLAI_PENTE_AU_DELA(beta, limite_avec_kh(autre, kh));
            });
        };
        for (int pas = 0; pas < 3 && kh_max > 0.0 && !passe(kh_max); ++pas) kh_max -= 0.001;
        const auto [theta, phi] = refusal_figures(lim.theta, lim.phi);
        // On a sloping backfill its steepest segment sets the bound, said
        // on a line of its own.
        const bool tient = kh_max >= 0.0 && passe(kh_max);
        std::string pente;
        if (en_pente || !tient) {
            // Beyond phi'd, both at the digits that tell them apart.
            auto [b, p] = compared_figures(beta, ">", lim.phi, false);
            if (tient) b = refusal_figure(beta);
            pente = "\n" + T_("segment de remblai") + " " + std::to_string(segment) + " : beta = " + b +
                    std::string(degree_sign);
            if (!tient) pente += " > phi'd = " + p + std::string(degree_sign);
        }
        std::string ligne = "SEISME/COEFFICIENTSISMIQUEHORIZONTAL : kh = " + comme_tape(lim.kh);
        if (tient) {
            ligne += " > " + refusal_figure(kh_max, 1) + (en_pente ? " (theta = phi'd - beta)" : " (theta = phi'd)");
        } else {
            // Steeper than phi'd: even kh = 0 leaves it beyond, the slope is what to change.
            ligne += " : " + T_("aucun kh ne tient avec cette pente");
        }
        if (lim.kh >= 1.0)
            ligne += " : " + T_("kh est un rapport :") + " " + shortest_fixed(lim.kh) + " % = " +
                     shortest_fixed(lim.kh / 100.0);
        refuser_culmann(ERR_SEISME_TROP_FORT,
                        T_(cas == 2 ? latin1<"Séisme ascendant"> : latin1<"Séisme descendant">) + " : theta = " +
                            theta + std::string(degree_sign) + " > phi'd = " + phi + std::string(degree_sign) +
                            lignes_sismiques(lim, true, decimales(phi)) + pente + "\n" + ligne,
                        ierr);
        return false;
    }
    return true;
}

// The first slope of case CAS that its Culmann runs refuse, in the order of
// the segments; the descending last segment against phi (it goes on without
// end).
bool pentes_du_cas(int cas, const lecture_donnees& lecture, int& ierr) {
    const std::vector<double>& pentes = lecture.pentes;
    const limite_pente& lim = lecture.limites.cas[static_cast<std::size_t>(cas - 1)];
    if (!lim.calculable) return true;
    const int n = static_cast<int>(pentes.size());
    const std::string phi_nom = lim.sismique ? "phi'd" : "phi";
    for (int g = 1; g <= n; ++g) {
        const double beta = pentes[static_cast<std::size_t>(g - 1)];
        if (KOB_REMBLAI_PENTE_AU_DELA(beta, lim.beta_lim)) {
            const auto [b, l] = refusal_figures(beta, lim.beta_lim);
            const std::string hauteurs = hauteurs_qui_tiennent(lecture, lim.beta_lim);
            if (!lim.sismique) {
                refuser_culmann(ERR_PENTE_STATIQUE,
                                debut_segment(cas, g) + "beta = " + b + std::string(degree_sign) + " > phi = " + l +
                                    std::string(degree_sign) + hauteurs,
                                ierr);
                return false;
            }
            refuser_culmann(ERR_PENTE_SISMIQUE,
                            debut_segment(cas, g) + "beta = " + b + std::string(degree_sign) +
                                " > phi'd - theta = " + l + std::string(degree_sign) +
                                lignes_sismiques(lim, true, decimales(l)) + hauteurs,
                            ierr);
            return false;
        }
        if (g == n && KOB_REMBLAI_PENTE_AU_DELA(-beta, lim.phi)) {
            const auto [b, l] = refusal_figures(-beta, lim.phi);
            refuser_culmann(ERR_DERNIER_SEGMENT,
                            debut_segment(cas, g) + "|beta| = " + b + std::string(degree_sign) + " > " + phi_nom +
                                " = " + l + std::string(degree_sign) +
                                (lim.sismique ? lignes_sismiques(lim, false, decimales(l)) : std::string()) +
                                hauteurs_qui_tiennent(lecture, lim.phi),
                            ierr);
            return false;
        }
    }
    return true;
}

// Footing in the water table: a level at or above a point of the wall, as
// the criteria place it.
bool semelle_dans_la_nappe(const contour_kob& c) {
    bool eau_aval = false, eau_amont = false;
    double cote_aval = 0.0, cote_amont = 0.0;
    KOB_AB_COTE_EAU(eau_aval, eau_amont, cote_aval, cote_amont);
    for (int i = c.premier_point; i <= c.dernier_point; ++i) {
        if (eau_amont && cote_amont - c.Y(i) > -EPS_GEOM) return true;
        if (eau_aval && cote_aval - c.Y(i) > -EPS_GEOM) return true;
    }
    return false;
}

// An undrained strength of the foundation soil that the criteria take as not
// given, by its path, against the least they take: "... : 0.00 <= 0.00 :
// donner une valeur supérieure à 0". Without a unit, the same in kN and in
// tonnes; a value above 0 but under the criteria's threshold is compared
// with that threshold.
std::string resistance_refusee(const char* element, double valeur) {
    std::string out = std::string("SOLS/CARAFONDATION/") + element + " : ";
    if (valeur > 0.0) {
        const auto [v, l] = compared_figures(valeur, "<", EPS_RESISTANCE);
        return out + v + " < " + l;
    }
    return out + typed_figure(valeur) + " <= " + refusal_figure(0.0) + " : " +
           T_(latin1<"donner une valeur supérieure à 0">);
}

// The undrained strength the seismic criteria read before anything else of
// the soil: tau_cy,u of a frictional soil in an undrained situation (the
// seismic bearing capacity), then that of the sliding of a footing in the
// water table (tau_cy,u, or cu of any other soil).
bool resistances_sismiques(const contour_kob& c, int& ierr) {
    int type_sol = 0, type_fondation = 0, situation = 0;
    double phi = 0, cohesion = 0, cu = 0, qu = 0, gamma_rd = 0, gamma = 0, tau = 0;
    KOB_AB_SOL_FONDATION(type_sol, type_fondation, phi, cohesion, cu, qu, gamma_rd, gamma, tau);
    KOB_AB_SITUATION(situation);
    const bool frottant = type_sol == code_mot::SOL_FROTTANT;
    if (frottant && situation == code_mot::SOL_NON_DRAINE && tau < EPS_RESISTANCE) {
        refuser_critere(ERR_TAU_CYCLIQUE,
                        resistance_refusee("TAU_CYCLIQUE_NON_DRAINEE", tau) + "\n" +
                            T_(latin1<"sol de fondation non drainé">),
                        ierr);
        return false;
    }
    if (!semelle_dans_la_nappe(c)) return true;
    const double valeur = frottant ? tau : cu;
    if (valeur >= EPS_RESISTANCE) return true;
    refuser_critere(frottant ? ERR_TAU_CYCLIQUE : ERR_CU_NON_DONNEE,
                    resistance_refusee(frottant ? "TAU_CYCLIQUE_NON_DRAINEE" : "COHESION_NON_DRAINEE", valeur) + "\n" +
                        T_(latin1<"fondation sous la nappe en cas sismique">) + " : " +
                        T_(latin1<"glissement vérifié non drainé">),
                    ierr);
    return false;
}

// The Eurocode static sliding of an undrained situation reads cu for every
// soil: without it the resistance reads 0 for every footing.
bool cohesion_non_drainee_statique(int& ierr) {
    int regle = 0, situation = 0;
    KOB_AB_REGLEMENT_VERIFICATION(regle);
    KOB_AB_SITUATION(situation);
    if (regle != code_mot::EUROCODES || situation != code_mot::SOL_NON_DRAINE) return true;
    int type_sol = 0, type_fondation = 0;
    double phi = 0, cohesion = 0, cu = 0, qu = 0, gamma_rd = 0, gamma = 0, tau = 0;
    KOB_AB_SOL_FONDATION(type_sol, type_fondation, phi, cohesion, cu, qu, gamma_rd, gamma, tau);
    if (cu >= EPS_RESISTANCE) return true;
    refuser_critere(ERR_CU_NON_DONNEE,
                    resistance_refusee("COHESION_NON_DRAINEE", cu) + "\n" +
                        T_(latin1<"sol de fondation non drainé">) + " : " +
                        T_(latin1<"glissement vérifié non drainé">),
                    ierr);
    return false;
}

// The reader's bounds: a cover above 0.02 m, a bar of 5 mm at least.
constexpr double enrobage_minimal = 0.02;
constexpr double diametre_minimal = 0.005;

// A length in m of whole millimetres, as "0.021".
std::string millimetres(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// VALUE (> 0) rounded down to the digits refusal_figure prints with EXTRA
// more: the figure printed is then never above VALUE.
double figure_par_defaut(double value, int extra) {
    if (value <= 0.0) return value;
    const int decimales = (value >= 0.1 ? 2 : 2 - static_cast<int>(std::floor(std::log10(value)))) + extra;
    const double echelle = std::pow(10.0, decimales);
    // A value that is a printed figure up to its last bit stays that figure.
    return std::floor(value * echelle + 1e-6) / echelle;
}

// The two layers of bars of a T-wall, each at its cover plus one bar from
// its face, must fit in every section the design computes: 2 (c + phi) <= e
// in the thinnest of them (the stem base, the footing under the stem that
// the toe and heel sections take, the stem sections listed). Past mid-
// thickness the layers would cross and no bar could be placed; the lines
// name that section, its thickness, the largest bar that fits under the
// cover typed, and the largest cover that fits around the bars typed.
bool armatures_logees(int& ierr) {
    int type = 0;
    KOB_AB_PROGRAMME_SEUL(type);
    if (type != code_mot::KOB_TE) return true;
    double fyk = 0, phi = 0, c = 0, fatigue = 0, fissure = 0;
    KOB_AB_ACIER_PASSIF(fyk, phi, c, fatigue, fissure, &ierr);
    if (ierr != 0) return false;
    double hauteur = 0, plot = 0, e_haut = 0, e_bas = 0, fruit = 0;
    KOB_AB_VOILE_KOB_TE(hauteur, plot, e_haut, e_bas, fruit);
    double patin = 0, talon = 0, h_s = 0, h_patin = 0, h_talon = 0;
    KOB_AB_SEMELLE(patin, talon, h_s, h_patin, h_talon);
    int n = 0;
    KOB_AB_NBRE_SECTIONS_CALCUL(n);
    std::vector<double> ord(static_cast<std::size_t>(std::max(n, 0)));
    KOB_AB_SECTIONS_CALCUL(ord);
    KOB_00_ERR_VALEUR(&ierr);
    if (ierr != 0) return false;

    // The thinnest section, the first of equals in the design's order.
    double e = e_bas;
    std::string element = T_("base du voile") + " (KOB/VOILE/EPAISSEUR/BAS)";
    if (h_s < e) {
        e = h_s;
        element = T_("semelle sous le voile") + " (KOB/SEMELLE/HAUTEUR/SOUSVOILE)";
    }
    // Ranks 1 to 3 are the stem base, the toe and the heel; then the
    // ordinates listed, in the data's order.
    for (std::size_t k = 3; k < ord.size(); ++k) {
        const double e_k = epaisseur_voile_te(e_bas, e_haut, hauteur, h_s, ord[k]);
        if (e_k >= e) continue;
        e = e_k;
        element = T_(latin1<"section du voile à l'ordonnée">) + " " + comme_tape(ord[k]) +
                  " m (KOB/SECTIONSCALCUL/ORDONNEE[" + std::to_string(k - 2) + "])";
    }
    const double besoin = 2.0 * (c + phi);
    if (!bornes_donnees::above_limit(besoin, e)) return true;
    // Covers and bars are given to the millimetre: three decimals at least.
    // The cover and the bar as typed, their sum twice at their decimals,
    // which it has exactly; the thickness at the decimals that keep the
    // comparison true.
    const std::string c_tape = comme_tape(c), phi_tape = comme_tape(phi);
    std::string b = refusal_figure(besoin, 1), l = refusal_figure(e, 1);
    if (b == l) std::tie(b, l) = refusal_figures(besoin, e);
    // A thickness the file typed (the footing under the stem) as typed,
    // never with an exponent it did not use.
    if (l.find('e') != std::string::npos) l = typed_real_text(e) ? typed_figure(e) : plain_figure(e);
    const int somme = std::max(figure_decimals(c_tape), figure_decimals(phi_tape));
    if (c_tape.find('e') == std::string::npos && phi_tape.find('e') == std::string::npos && somme <= 20)
        b = fixed_figure(besoin, std::max(somme, figure_decimals(b)));
    for (int d = figure_decimals(l); !printed_comparison_holds(b, ">", l) && d <= 20; ++d) l = trimmed_fixed(e, d);
    // The cover comes from durability: the way out named first is the largest
    // bar that fits under the cover typed, in whole millimetres, where the
    // reader takes it; then the largest cover, at the digits printed. Both are
    // rounded down, so that the figure advised is one that fits.
    std::vector<std::string> lignes = {
        element + " : " + T_(latin1<"épaisseur">) + " " + l + " m",
        "2 x (ENROBAGE + DIAMETREARMATURE) = 2 x (" + c_tape + " + " + phi_tape + ") = " + b +
            " m > " + l + " m"};
    const double barre = std::floor((e / 2.0 - c) * 1000.0 + 1e-6) / 1000.0;
    const bool barre_logee = barre >= diametre_minimal;
    if (barre_logee)
        lignes.push_back("DIAMETREARMATURE " + T_("au plus") + " " + l + "/2 - " + c_tape + " = " +
                         millimetres(barre) + " m");
    const double plus_grand = e / 2.0 - phi;
    int chiffres = 0;
    double enrobage = figure_par_defaut(plus_grand, chiffres);
    // A cover is accepted above 0.02 m only: more digits where that tells.
    while (enrobage <= enrobage_minimal && plus_grand > enrobage_minimal && chiffres < 4)
        enrobage = figure_par_defaut(plus_grand, ++chiffres);
    std::string issue = (barre_logee ? T_("ou") + " " : std::string()) + "ENROBAGE " + T_("au plus") + " " + l +
                        "/2 - " + phi_tape + " = " + refusal_figure(enrobage, chiffres) + " m";
    if (enrobage <= enrobage_minimal)
        issue += ", " + T_(latin1<"sous son minimum : épaissir la section ou réduire DIAMETREARMATURE">);
    lignes.push_back(issue);
    // The catalogue's line, then one line per figure, as the other refusals.
    KOB_00_ERR_ACTUALISER(ERR_ENROBAGE_ELEVE, &ierr);
    KOB_00_ERR_EDIT_SEULEMENT(ERR_ENROBAGE_ELEVE);
    for (const std::string& ligne : lignes) KOB_00_ERR_EDIT_SEULEMENT(ERR_ENROBAGE_ELEVE, {.texte_1 = ligne});
    KOB_00_ERR_VALEUR(&ierr);
    return false;
}

// The checks, each on what the reading made. True when the data pass it;
// a refusal is recorded with its figures, or its lines written.
// The wall's own shape first: the heel against the stem's lean.
bool controle_talon(lecture_donnees&, int& ierr) {
    KOB_CAL_REFUS_TALON(ierr);
    return ierr == 0;
}

// The key against the footing typed: a heel named passes the least heel.
bool controle_beche_hauteur(lecture_donnees&, int& ierr) {
    int type = 0;
    KOB_AB_PROGRAMME_SEUL(type);
    if (type != code_mot::KOB_TE) return true;
    KOB_AB_REFUS_BECHE_HAUTEUR(KOB_CAL_TALON_MINIMAL().valeur, ierr);
    return ierr == 0;
}

bool controle_beche_largeur(lecture_donnees&, int& ierr) {
    KOB_AB_REFUS_BECHE_LARGEUR(ierr);
    return ierr == 0;
}

bool controle_armatures(lecture_donnees&, int& ierr) { return armatures_logees(ierr); }

bool controle_nappe(lecture_donnees&, int& ierr) { return nappe_sous_le_remblai(ierr); }

bool controle_kh(lecture_donnees& lecture, int& ierr) {
    lecture.kh_refuse = !kh_dans_sa_borne(lecture.pentes, lecture.limites, ierr);
    return !lecture.kh_refuse;
}

// The first slope of the run refused, case by case: the heights it names
// bring every case within its limit. Beyond a kh refused, the seismic
// limit is below level: the kh refusal tells it.
bool controle_pentes(lecture_donnees& lecture, int& ierr) {
    for (int cas = 1; cas <= lecture.nombre_cas; ++cas) {
        if (lecture.kh_refuse && situation_sismique(cas)) continue;
        if (!pentes_du_cas(cas, lecture, ierr)) return false;
    }
    return true;
}

bool controle_cohesion_statique(lecture_donnees&, int& ierr) { return cohesion_non_drainee_statique(ierr); }

bool controle_resistances_sismiques(lecture_donnees& lecture, int& ierr) {
    return lecture.nombre_cas < 2 || resistances_sismiques(lecture.c, ierr);
}

// The strips' ends against the backfill and each other, every strip told.
bool controle_surcharges(lecture_donnees&, int& ierr) {
    KOB_AB_REFUS_SURCHARGES(ierr);
    return ierr == 0;
}

using controle = bool (*)(lecture_donnees&, int&);

// The checks made before the first case, in the order they are told. Every
// one runs whatever the others said, so that one run tells every refusal
// the data alone decide: a new check joins by its line here.
constexpr controle controles[] = {
    controle_talon,
    controle_beche_hauteur,
    controle_beche_largeur,
    controle_armatures,
    controle_nappe,
    controle_kh,
    controle_pentes,
    controle_cohesion_statique,
    controle_resistances_sismiques,
    controle_surcharges,
};

std::size_t rang_de(controle c) {
    return static_cast<std::size_t>(std::ranges::find(controles, c) - std::begin(controles));
}
std::size_t rang_du_controle_des_pentes() { return rang_de(controle_pentes); }
std::size_t rang_du_controle_de_la_nappe() { return rang_de(controle_nappe); }

// The error state cleared of a refusal told, so that the readers read on and
// the next check records its own.
void oublier_le_refus() {
    KOB_ERR_CULLMAN_RAZ_ERREUR();
    KOB_00_ERR_RAZ_ERREUR();
}

// What the checks read; false, IERR set, when the outline cannot be made.
bool preparer(lecture_donnees& lecture, int& ierr) {
    ierr = 0;
    construire_contour(KOB_CAL_DIMENSIONS{}, lecture.c, ierr);
    if (ierr != 0) return false;
    lecture.pentes = lire_pentes();
    lecture.limites = limites_de_tous_les_cas(lecture.nombre_cas, lecture.c);
    return true;
}

// Every check in turn: each refusal's lines written as it comes (kept, with
// its first line, in a trial), the state then cleared for the next check.
std::vector<refus_dit> tout_controler(lecture_donnees& lecture) {
    std::vector<refus_dit> dits;
    for (std::size_t k = 0; k < std::size(controles); ++k) {
        std::vector<std::string> lignes;
        std::vector<std::string>* avant = lecture.essai ? KOB_00_ERR_RETENIR(&lignes) : nullptr;
        int ierr = 0;
        const bool passe = controles[k](lecture, ierr);
        if (!passe && ierr == 0) KOB_00_ERR_VALEUR(&ierr);
        if (!passe && ierr != 0 && !KOB_00_ERR_LIGNE_ECRITE()) KOB_00_ERR_EDIT_SEULEMENT(ierr);
        if (lecture.essai) KOB_00_ERR_RETENIR(avant);
        if (passe || ierr == 0) continue;
        refus_dit dit{.rang = k, .code = ierr, .lignes = lignes};
        if (!lignes.empty()) dit.premiere_ligne = std::string(ltrim(error_line_without_head(lignes.front())));
        dits.push_back(std::move(dit));
        oublier_le_refus();
    }
    return dits;
}

// The refusals of the whole reading with the backfill's heights HAUTEURS,
// written nowhere; the heights read before are put back.
std::vector<refus_dit> refus_avec_hauteurs(int nombre_cas, const std::vector<double>& hauteurs) {
    const std::optional<std::vector<double>> avant = KOB_AB_HAUTEURS_REMBLAI_EN_ESSAI();
    KOB_AB_HAUTEURS_REMBLAI_ESSAI(hauteurs);
    lecture_donnees lecture{.nombre_cas = nombre_cas, .essai = true};
    std::vector<refus_dit> dits;
    int ierr = 0;
    if (preparer(lecture, ierr)) {
        dits = tout_controler(lecture);
    } else {
        dits.push_back({.rang = std::size(controles), .code = ierr});
    }
    KOB_AB_HAUTEURS_REMBLAI_ESSAI(avant);
    oublier_le_refus();
    return dits;
}

}  // namespace

void KOB_CAL_REFUS_DONNEES(int nombre_cas, int& ierr) {
    lecture_donnees lecture{.nombre_cas = nombre_cas};
    if (!preparer(lecture, ierr)) return;
    const std::vector<refus_dit> dits = tout_controler(lecture);
    // The first refusal stands for the run, its lines and the others' written.
    if (!dits.empty()) KOB_00_ERR_ACTUALISER_DIT(dits.front().code, &ierr);
}

}  // namespace kob
