// The actions step of a design case: every combination computed by the wall
// library, the thrust, reaction, unweighted actions and resultants read back
// with their moments about A and O, the overall stability check, then the
// stability criteria, handed to the packing of the result records.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console.h"
#include "error_family.h"
#include "format_codes.h"
#include "keyword_codes.h"
#include "kob2_stabi.h"
#include "kob2_teta.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "kob_ab_donnees.h"
#include "kob_cal_calculer.h"
#include "kob_cal_modele_interne.h"
#include "kob_math.h"
#include "kob_cullman1.h"
#include "kob_err_cullman.h"
#include "kob_parem.h"
#include "kob_remblai.h"
#include "kob_stabi.h"
#include "text.h"

namespace kob {

namespace calc {

double moment_about_o(const point_o& o, double h, double v, double m) { return m - o.x * v + o.y * h; }

force_set with_moment_about_o(const point_o& o, double h, double v, double m) {
    return {h, v, m, moment_about_o(o, h, v, m)};
}

GAMMAS_COMBINAISON combination_factors(int cas, bool elu, int i) {
    GAMMAS_COMBINAISON g;
    if (!elu)
        KOB_AB_GAMMA_COMB_PONDERATION_ELS(i, g);
    else if (cas == 2 || cas == 3)
        KOB_AB_GAMMA_COMB_PONDERATION_ELU_SISMIQUE(i, g);
    else
        KOB_AB_GAMMA_COMB_PONDERATION_ELU(i, g);
    return g;
}

combination_results::combination_results(int n) {
    const auto size = static_cast<std::size_t>(std::max(n, 0));
    numero.assign(size, 0);
    type.assign(size, 0);
    titre.assign(size, std::string());
    poussee_sol_amont.assign(size, force_set{});
    poussee_sol_aval.assign(size, force_set{});
    resultante.assign(size, force_set{});
    critere.assign(size, valeurs_critere{});
    seisme.assign(size, valeurs_seisme{});
    valide.assign(size, std::array<bool, 4>{});
}

int base_point_o(const KOB_CAL_DIMENSIONS& d, point_o& o) {
    int type = 0;
    KOB_AB_PROGRAMME_SEUL(type);
    KOB_CAL_POINTS x, y;
    if (type == code_mot::KOB_TE) {
        int code = 0;
        KOB_CAL_COORDONNEES_KOB_TE(x, y, code, cal_detail::dimensions_kob_te(d));
        if (code != 0) return code;
        // Point 3, the rear bottom corner of the heel, gives the footing width.
        o = {x(3) / 2, 0.0};
        return 0;
    }
    if (type == code_mot::KOB_POIDS) {
        KOB_CAL_COORDONNEES_KOB_POIDS(x, y, cal_detail::dimensions_kob_poids(d));
        // O halves the chord from A to point 2, the rear bottom corner.
        o = {x(2) / 2, y(2) / 2};
        return 0;
    }
    return cal_detail::ERR_CHOIX_PROGRAMME;
}

std::string_view case_name(int cas) {
    using namespace kob::literals;
    if (cas == 2) return latin1<"Séisme ascendant">;
    if (cas == 3) return latin1<"Séisme descendant">;
    return "Cas statique";
}

std::string combination_name(int numero, std::string_view titre) {
    using namespace kob::literals;
    std::string nom = std::string(rtrim(T_(latin1<"combinaison n°">))) + " " + std::to_string(numero);
    if (!rtrim(titre).empty()) nom += " (" + std::string(rtrim(titre)) + ")";
    return nom;
}

void name_step_bound_stop(int cas, std::string_view what) {
    if (KOB_ERR_CULLMAN_CODE_ERREUR() != cullman::ERR_PAS_MAX) return;
    KOB_ERR_CULLMAN_NOMMER(std::string(rtrim(T_(case_name(cas)))) + ", " + std::string(what));
}

}  // namespace calc

namespace {

// A length of the stop: below the slivers' 1e-4 m it is 0.
std::string longueur(double x) { return refusal_figure(std::abs(x) < 1e-4 ? 0.0 : x); }

// The engine runs the last backfill segment on to beyond 1e32 m: a line
// ending farther than this runs along it, reaching no abscissa.
constexpr double au_loin = 1e30;

// The last data segment of the backfill, as the data element.
std::string dernier_segment() {
    int n = 0;
    KOB_AB_NBRE_SEGMENTS_REMBLAI(n);
    return "SEGMENTREMBLAI " + std::to_string(std::max(n, 1));
}

// An upstream strip of the data: the rank of its loading, its loading and
// strip numbers, its extent and density.
struct bande_chargee {
    int rang = 0, chargement = 0, surcharge = 0;
    double debut = 0.0, fin = 0.0, densite = 0.0;
};
std::vector<bande_chargee> bandes_amont() {
    int na = 0;
    KOB_AB_NBRE_CHARGEMENT_REMBLAI_AMONT(na);
    std::vector<bande_chargee> bandes;
    for (int j = 1; j <= na; ++j) {
        int numero = 0, m = 0;
        KOB_AB_NUM_CHARGEMENT_REMBLAI_AMONT(j, numero);
        KOB_AB_NBRE_CHARGES(j, m);
        const auto taille = static_cast<std::size_t>(std::max(m, 0));
        std::vector<int> numeros(taille);
        std::vector<double> x_deb(taille), x_fin(taille), q(taille), alpha(taille);
        KOB_AB_CHARGE(j, numeros, x_deb, x_fin, q, alpha);
        for (std::size_t k = 0; k < taille; ++k)
            if (q[k] > 0.0) bandes.push_back(bande_chargee{j, numero, numeros[k], x_deb[k], x_fin[k], q[k]});
    }
    return bandes;
}

// The density strip B weighs with in a combination of factors G, 0 when
// the combination does not weight it.
double poids_dans(const GAMMAS_COMBINAISON& g, const bande_chargee& b) {
    const auto j = static_cast<std::size_t>(b.rang - 1);
    if (j >= g.G_CHGMT_RMB_AMONT.size() || !(g.G_CHGMT_RMB_AMONT[j] > 0.0)) return 0.0;
    return g.G_CHGMT_RMB_AMONT[j] * b.densite;
}

// Strip B's share of the weighted density of the strips of TOUTES lying
// just beyond its start (those starting within the slivers' 1e-4 m of it
// start with it to the engine), in combination RANG of the limit state; 0
// when it is not weighted there.
double part_dans(int cas, bool elu, int rang, const bande_chargee& b, const std::vector<bande_chargee>& toutes) {
    constexpr double pres = 1e-4;
    const GAMMAS_COMBINAISON g = calc::combination_factors(cas, elu, rang);
    const double propre = poids_dans(g, b);
    if (!(propre > 0.0)) return 0.0;
    double ensemble = 0.0;
    for (const bande_chargee& autre : toutes)
        if (autre.debut < b.debut + pres && autre.fin > b.debut + pres) ensemble += poids_dans(g, autre);
    return std::min(1.0, propre / ensemble);
}

// The strips of TOUTES that combination RANG of the limit state weights,
// nearest start to the failing line's end (at ABSCISSA from the backfill
// origin) first: the thrust a strip adds beyond an unloaded wedge is what
// such a line fails under.
std::vector<bande_chargee> bandes_de_la_rupture(int cas, bool elu, int rang, double abscisse,
                                                const std::vector<bande_chargee>& toutes) {
    if (rang < 1) return {};
    const GAMMAS_COMBINAISON g = calc::combination_factors(cas, elu, rang);
    std::vector<bande_chargee> bandes;
    for (const bande_chargee& b : toutes)
        if (poids_dans(g, b) > 0.0) bandes.push_back(b);
    std::stable_sort(bandes.begin(), bandes.end(), [abscisse](const bande_chargee& a, const bande_chargee& b) {
        return std::abs(a.debut - abscisse) < std::abs(b.debut - abscisse);
    });
    return bandes;
}

// A change of the data as each combination (rank, ELU) takes it; none
// where it changes nothing.
using variante_par_combinaison = std::function<std::optional<KOB_CULL1_VARIANTE>(int rang, bool elu)>;

}  // namespace

std::pair<std::string, std::string> cal_detail::poussee_et_borne(double poussee, double borne) {
    constexpr int most_extra = 8;
    int extra = 0;
    while (extra < most_extra && refusal_figure(poussee, extra) == refusal_figure(borne, extra)) ++extra;
    return {refusal_figure(poussee, extra), refusal_figure(borne, extra)};
}

namespace {

// The round starts of a strip, in hundredths of a metre, that the advice
// tries beyond the one that fails: every 0.05 m up to 1 m, every 0.25 m up
// to 5 m, every metre beyond, up to 30 m (farther than the lines from a
// wall of any height this kernel takes reach).
constexpr int debut_rond_le_plus_loin = 3000;
int debut_rond_suivant(int centiemes) { return centiemes + (centiemes < 100 ? 5 : centiemes < 500 ? 25 : 100); }

// The least friction angle of the run: phi, phi'd when the data have
// seismic cases. A backfill under its own weight and vertical loads slides
// along no line flatter than it.
double angle_limite_du_remblai() {
    double phi = 0, gamma = 0, gamma_p = 0, gamma_d = 0, delta0 = 0, kp = 0, k = 0;
    KOB_AB_CARA_REMBLAIS(phi, gamma, gamma_p, gamma_d, delta0, kp, k);
    double kh = 0, kv = 0, ag = 0, s = 0, n_max = 0;
    bool seisme = false, annexe_f = false;
    KOB_AB_SEISME(kh, kv, ag, s, seisme, n_max, annexe_f);
    return seisme ? cal_detail::angle_reduit_sismique(phi) : phi;
}

// The height of a falling data segment of length L brought to the run's
// least angle, rounded towards level to the centimetre, in centimetres.
int chute_limite(double longueur) {
    return -static_cast<int>(std::lround(cal_detail::hauteur_au_plus(longueur, angle_limite_du_remblai()) * 100.0));
}

// The data segment the failing line L ends on, as a way (its rank from 1
// and a height) that TIENT holds: rising, lowered to the steepest height,
// rounded towards level to the centimetre, that holds. Empty when the
// segment is level or falls (the falling ones are brought to the run's
// least angle together, tried by a whole run after the stop), starts
// before the facing's top (its rise would move the facing, which TIENT
// keeps), or when no such height holds.
template <class Juge>
std::optional<calc::point_way> pente_qui_tient(const stability::unstable_line& l, Juge tient) {
    constexpr double pres = 1e-4;
    int n = 0;
    KOB_AB_NBRE_SEGMENTS_REMBLAI(n);
    if (n < 1) return {};
    const auto taille = static_cast<std::size_t>(n);
    std::vector<double> longueurs(taille), hauteurs(taille);
    KOB_AB_GEOM_REMBLAI(longueurs, hauteurs);
    std::size_t g = 0;
    double debut = 0.0;
    while (g + 1 < taille && debut + longueurs[g] < l.abscissa - pres) debut += longueurs[g++];
    const double h0 = hauteurs[g];
    if (h0 == 0.0 || debut < l.origin - pres) return {};
    const bool dernier = g + 1 == taille;
    const double x_fin = dernier ? std::numeric_limits<double>::max() : debut + longueurs[g] - l.origin;
    const auto avec_hauteur = [&](int centiemes) {
        const KOB_CULL1_VARIANTE v{
            .facteur_pente = centiemes / 100.0 / h0, .x_pente_debut = debut - l.origin, .x_pente_fin = x_fin};
        return tient([v](int, bool) { return std::optional<KOB_CULL1_VARIANTE>(v); });
    };
    if (h0 < 0.0 || !avec_hauteur(0)) return {};
    // Bisection over centimetres: TIENT_A holds, CEDE_A (the data's height,
    // or the centimetre above it) fails.
    int tient_a = 0;
    auto cede_a = static_cast<int>(std::ceil(h0 * 100.0 - 1e-6));
    while (cede_a - tient_a > 1) {
        const int milieu = tient_a + (cede_a - tient_a) / 2;
        (avec_hauteur(milieu) ? tient_a : cede_a) = milieu;
    }
    calc::point_way w;
    w.genre = calc::point_way::kind::hauteur;
    w.rang = static_cast<int>(g) + 1;
    w.valeur = tient_a / 100.0;
    return w;
}

// The ways out of a facing-backfill stop at the failing point of line L,
// each judged by TIENT: under each strip B the combination weights, the
// strip from the facing (the backfill origin being the facing's top) and
// the nearest round start further out that holds, then the largest whole
// DELTA0 that holds, then the backfill's slope lowered. Empty when none
// holds.
template <class Juge>
std::vector<calc::point_way> issues_qui_tiennent(const stability::unstable_line& l, int cas,
                                                 const std::vector<bande_chargee>& bandes,
                                                 const std::vector<bande_chargee>& toutes, Juge tient) {
    using calc::point_way;
    // Lengths of the data against the engine's frame, to a tenth of a millimetre.
    constexpr double pres = 1e-4;
    std::vector<point_way> issues;
    for (const bande_chargee& b : bandes) {
        point_way debut;
        debut.genre = point_way::kind::debut;
        debut.rang = b.rang;
        debut.chargement = b.chargement;
        debut.surcharge = b.surcharge;
        const double x_debut = b.debut - l.origin;
        // The strip moves in each combination that weights it, by its share
        // of the density beyond its start there: the other strips stay.
        const auto deplacee = [&](double x_nouveau) -> variante_par_combinaison {
            return [&, x_debut, x_nouveau](int rang, bool elu) -> std::optional<KOB_CULL1_VARIANTE> {
                const double part = part_dans(cas, elu, rang, b, toutes);
                if (!(part > 0.0)) return std::nullopt;
                return KOB_CULL1_VARIANTE{
                    .deplacer_bande = true, .x_debut = x_debut, .x_nouveau = x_nouveau, .part_bande = part};
            };
        };
        if (std::abs(l.origin) < pres && x_debut > pres && tient(deplacee(0.0))) {
            issues.push_back(debut);
            issues.back().valeur = 0.0;
        }
        // Holding need not grow with the start: each is tried in turn from
        // the nearest, so that the one named is the first that holds.
        for (int c = debut_rond_suivant(0); c <= debut_rond_le_plus_loin && c / 100.0 < b.fin - pres;
             c = debut_rond_suivant(c)) {
            const double d = c / 100.0;
            if (d <= b.debut + pres) continue;
            if (tient(deplacee(d - l.origin))) {
                issues.push_back(debut);
                issues.back().valeur = d;
                break;
            }
        }
    }
    // DELTA0 reaches the engine as itself, or reduced through its tangent in
    // a seismic case: a ratio of tangents carries over either way.
    double phi = 0, gamma = 0, gamma_p = 0, gamma_d = 0, delta0 = 0, kp = 0, k = 0;
    KOB_AB_CARA_REMBLAIS(phi, gamma, gamma_p, gamma_d, delta0, kp, k);
    const auto tan_deg = [](double a) { return std::tan(a * cal_detail::PI / 180.0); };
    const auto avec_delta0 = [&](double d) {
        const KOB_CULL1_VARIANTE v{.facteur_tan_delta = tan_deg(d) / tan_deg(delta0)};
        return tient([v](int, bool) { return std::optional<KOB_CULL1_VARIANTE>(v); });
    };
    if (delta0 >= 1.0 && delta0 < 90.0 && avec_delta0(0.0)) {
        // Bisection over whole degrees: TIENT_A always holds, CEDE_A (DELTA0
        // itself, then a whole degree) fails, so the one named holds and the
        // next whole degree below DELTA0 fails.
        double tient_a = 0.0, cede_a = delta0;
        while (cede_a - tient_a > 1.0) {
            const double milieu = tient_a + std::max(1.0, std::floor(0.5 * (cede_a - tient_a)));
            (avec_delta0(milieu) ? tient_a : cede_a) = milieu;
        }
        point_way w;
        w.genre = point_way::kind::delta0;
        w.valeur = tient_a;
        issues.push_back(w);
    }
    if (std::optional<point_way> pente = pente_qui_tient(l, tient)) issues.push_back(*pente);
    return issues;
}

// The last facing-backfill stop's ways, as its detail named them.
calc::point_ways_found issues_du_dernier_arret;

// The engine's codes of an unstable slip line from the facing, and of one
// from the backfill's surface.
constexpr int ERR_LIGNE_INSTABLE = 2200403;
constexpr int ERR_REMBLAI_INSTABLE = 2200407;

// Set while heights a stop would name are tried: a stop met then only tells
// that they do not hold, and searches no way out of its own.
bool essai_des_hauteurs = false;

// Whether change V holds at the failing point of line L (the engine as the
// stop left it) and under every combination of the case (C): each set up
// again with V as it takes it applied to every engine run, none may meet
// an unstable facing-backfill line. The combination that stopped (ELU,
// RANG) comes first and is set up again last, without V, and the engine's
// family is left as the stop left it.
bool tient_partout(const stability::unstable_line& l, const variante_par_combinaison& v, bool elu, int rang,
                   const cal_detail::combinaisons_du_cas& c) {
    if (!KOB_CULL1_MATH_TIENT_AVEC(l.facing_segment, l.along, v(rang, elu).value_or(KOB_CULL1_VARIANTE{})))
        return false;
    if (!c.calculer || rang < 1) return true;
    const int code = KOB_ERR_CULLMAN_CODE_ERREUR();
    const std::string detail = KOB_ERR_CULLMAN_DETAIL();
    const KOB_ERR_CULLMAN_LIGNE ligne = KOB_ERR_CULLMAN_LIGNE_ENREGISTREE();
    const auto oublier = [] {
        KOB_ERR_CULLMAN_RAZ_ERREUR();
        KOB_ERR_CULLMAN_REMETTRE_LIGNE({});
    };
    std::vector<std::pair<int, bool>> ordre{{rang, elu}};
    for (const bool e : {true, false})
        for (int k = 1; k <= (e ? c.n_elu : c.n_els); ++k)
            if (k != rang || e != elu) ordre.emplace_back(k, e);
    bool tient = true;
    for (const auto& [k, e] : ordre) {
        oublier();
        KOB_CULL1_MATH_CREER_VARIANTE(v(k, e));
        const int ierr = c.calculer(k, e);
        tient = ierr == 0 && KOB_ERR_CULLMAN_CODE_ERREUR() != ERR_LIGNE_INSTABLE &&
                KOB_CULL1_MATH_NOMBRE_VARIANTES_REFUSEES() == 0;
        if (!tient) break;
    }
    // Every combination set up with V is set up again without it, what the
    // steps keep of each included; the engine's runs of those the case had
    // computed are kept for reuse.
    KOB_CULL1_MATH_CREER_VARIANTE(std::nullopt);
    for (auto it = ordre.rbegin(); it != ordre.rend(); ++it) {
        oublier();
        c.calculer(it->first, it->second);
    }
    KOB_ERR_CULLMAN_RAZ_ERREUR();
    KOB_ERR_CULLMAN_SIGNALER_ERREUR(code, detail);
    KOB_ERR_CULLMAN_REMETTRE_LIGNE(ligne);
    return tient;
}

}  // namespace

bool cal_detail::essai_des_hauteurs_en_cours() { return essai_des_hauteurs; }

std::string cal_detail::unstable_line_detail(int cas, int numero, const std::string& titre, std::string_view section,
                                             bool elu, int rang, const combinaisons_du_cas& combinaisons) {
    using namespace kob::literals;
    const auto tr = [](std::string_view francais) { return std::string(rtrim(T_(francais))); };
    std::string detail = tr(calc::case_name(cas)) + ", " + calc::combination_name(numero, cut(rtrim(titre), 60));
    stability::unstable_line l;
    const bool lue = stability::read_unstable_line(l);
    // A seismic case runs the engine without the earthquake, then with it:
    // the figures are those of the pass named.
    if ((cas == 2 || cas == 3) && (l.passe == 1 || l.passe == 2))
        detail += ", " + tr(l.passe == 2 ? latin1<"passe avec séisme"> : latin1<"passe sans séisme">);
    if (!section.empty()) detail += ", " + std::string(section);
    // A trial tells where it stopped, as the run with its values typed
    // would, and searches no way out.
    if (essai_des_hauteurs) return detail;
    // Without the engine's line (its geometry unreadable) the stop still
    // says where it happened and what may be changed.
    if (!lue) return detail + "\n" + tr(latin1<"réduire DELTA0, la pente du remblai ou sa charge">);
    int unite = 0;
    KOB_AB_SYSTEME_UNITE(unite);
    const std::string force = unite == code_mot::METRE_T ? " t" : " kN";
    const std::string deg(degree_sign);
    detail += "\n" + tr(latin1<"point du parement à">) + " " + longueur(l.depth) + " m ";
    if (l.abscissa > au_loin)
        detail += tr(latin1<"sous son sommet, ligne de glissement jusqu'au dernier segment du remblai">) + " (" +
                  dernier_segment() + ") ";
    else
        detail += tr(latin1<"sous son sommet, ligne de glissement jusqu'à l'abscisse">) + " " + longueur(l.abscissa) +
                  " m ";
    detail += tr(latin1<"inclinée à">) + " " + refusal_figure(l.angle) + deg;
    detail += "\n";
    if (l.thrust > 0.0) {
        const auto [poussee, borne] = cal_detail::poussee_et_borne(l.thrust, l.bound);
        detail += tr(latin1<"poussée">) + " " + poussee + force + " > " + tr("borne") + " " + borne + force + ", ";
    }
    detail += "delta " + refusal_figure(l.delta) + deg + ", phi " + refusal_figure(l.phi) + deg + "\n";
    // The segment ending at a T-wall's heel end is the virtual back, whose
    // obliquity the search gave, not DELTA0; a stem section has none.
    int type = 0, n_parement = 0;
    KOB_AB_PROGRAMME_SEUL(type);
    KOB_PAREM_GEOM_LECTURE_NOMBRE_SEGMENT(n_parement);
    const bool dos_fictif =
        section.empty() && type == code_mot::KOB_TE && n_parement > 1 && l.facing_segment == n_parement - 1;
    // The search kept this back only because none held.
    if (dos_fictif && KOB2_TETA_MATH_AUCUN_DOS_NE_TIENT())
        detail += tr(latin1<"dos fictif : aucun angle d'essai ni aucune obliquité de phi à 0° ne tient sous les charges du cas">) +
                  "\n";
    // An obliquity above 2/3 phi is what the designer chose and may lower;
    // below it the wedge fails under the ground's slope or its load. Either
    // way the ways out that hold under the combination are searched and
    // named, else what it carries. DELTA0 typed as 2/3 phi to two decimals
    // is 2/3 phi.
    constexpr double precision_de_saisie = 0.005;  // degrees
    const double deux_tiers_phi = 2.0 / 3.0 * l.phi;
    const bool delta_au_dela = !dos_fictif && std::abs(l.delta) - deux_tiers_phi > precision_de_saisie;
    const std::vector<bande_chargee> toutes = bandes_amont();
    const std::vector<bande_chargee> bandes = bandes_de_la_rupture(cas, elu, rang, l.abscissa, toutes);
    const auto juge = [&](const variante_par_combinaison& v) { return tient_partout(l, v, elu, rang, combinaisons); };
    calc::point_ways_found f;
    f.cas = cas;
    f.avant = detail;
    f.issues = issues_qui_tiennent(l, cas, bandes, toutes, juge);
    if (delta_au_dela) {
        const auto [delta, borne] = cal_detail::poussee_et_borne(std::abs(l.delta), deux_tiers_phi);
        f.delta_au_dela = " : " + delta + deg + " > " + borne + deg + "\n";
    }
    if (!bandes.empty()) {
        // No slope: the search found none that holds.
        const bande_chargee& b = bandes.front();
        f.sinon = tr(latin1<"réduire le chargement">) + " " + std::to_string(b.chargement) + " (" + tr("surcharge") +
                  " " + std::to_string(b.surcharge) + " " + tr("depuis") + " " + longueur(b.debut) + " m)";
    } else {
        f.sinon = tr(latin1<"aucun DELTA0 entier ne tient">);
    }
    f.detail = calc::point_ways_detail(f, f.issues);
    issues_du_dernier_arret = f;
    return f.detail;
}

const calc::point_ways_found& calc::last_point_ways() { return issues_du_dernier_arret; }

std::string calc::point_way_text(const point_way& w) {
    using namespace kob::literals;
    const auto tr = [](std::string_view francais) { return std::string(rtrim(T_(francais))); };
    switch (w.genre) {
        case point_way::kind::debut:
            return "ABSCISSEDEBUT " + longueur(w.valeur) + " m (" + tr("chargement") + " " +
                   std::to_string(w.chargement) + ", " + tr("surcharge") + " " + std::to_string(w.surcharge) + ")";
        case point_way::kind::delta0:
            return "DELTA0 " + refusal_figure(w.valeur) + std::string(degree_sign);
        case point_way::kind::hauteur:
            return "SEGMENTREMBLAI " + std::to_string(w.rang) + " HAUTEUR " + refusal_figure(w.valeur) + " m";
        case point_way::kind::autre:
            break;
    }
    return w.texte;
}

std::string calc::point_ways_detail(const point_ways_found& f, const std::vector<point_way>& issues) {
    using namespace kob::literals;
    const auto tr = [](std::string_view francais) { return std::string(rtrim(T_(francais))); };
    std::string detail = f.avant;
    bool delta0 = false;
    for (const point_way& w : issues) delta0 = delta0 || w.genre == point_way::kind::delta0;
    // Lowering DELTA0 is advised only where a lower one holds.
    if (!f.delta_au_dela.empty())
        detail += (delta0 ? tr(latin1<"réduire DELTA0 (delta > 2/3 phi)">) : std::string("delta > 2/3 phi")) +
                  f.delta_au_dela;
    // The starts of one strip are told together: "ABSCISSEDEBUT 0.00 ou
    // 0.20 m (chargement 1, surcharge 1)".
    std::vector<std::string> textes;
    for (std::size_t n = 0; n < issues.size(); ++n) {
        const point_way& w = issues[n];
        const bool suite = w.genre == point_way::kind::debut && n + 1 < issues.size() &&
                           issues[n + 1].genre == point_way::kind::debut && issues[n + 1].rang == w.rang &&
                           issues[n + 1].surcharge == w.surcharge;
        if (!suite) {
            textes.push_back(calc::point_way_text(w));
            continue;
        }
        const point_way& v = issues[++n];
        textes.push_back("ABSCISSEDEBUT " + longueur(w.valeur) + " " + tr("ou") + " " +
                         calc::point_way_text(v).substr(std::string_view("ABSCISSEDEBUT ").size()));
    }
    if (textes.empty()) {
        detail += f.sinon;
    } else {
        detail += tr(latin1<"le point tient avec :">) + " " + textes.front();
        for (std::size_t n = 1; n < textes.size(); ++n) detail += ", " + tr("ou") + " " + textes[n];
    }
    if (!detail.empty() && detail.back() == '\n') detail.pop_back();
    return detail;
}

std::string cal_detail::backfill_line_detail(int cas, int numero, const std::string& titre, std::string_view section) {
    using namespace kob::literals;
    const auto tr = [](std::string_view francais) { return std::string(rtrim(T_(francais))); };
    std::string detail = tr(calc::case_name(cas)) + ", " + calc::combination_name(numero, cut(rtrim(titre), 60));
    stability::backfill_line l;
    const bool lue = stability::read_backfill_line(l);
    const bool sismique = cas == 2 || cas == 3;
    if (sismique && (l.passe == 1 || l.passe == 2))
        detail += ", " + tr(l.passe == 2 ? latin1<"passe avec séisme"> : latin1<"passe sans séisme">);
    if (!section.empty()) detail += ", " + std::string(section);
    if (!lue) return detail;
    const std::string deg(degree_sign);
    // Shorter than the slivers the engine resolves, the line has no length
    // nor slope to tell: its pole and the segments meeting there do.
    constexpr double pres = 1e-4;
    const bool courte = std::abs(l.end - l.pole) < pres;
    if (courte) {
        detail += "\n" + tr(latin1<"ligne de glissement du remblai au sommet d'abscisse">) + " " + longueur(l.pole) +
                  " m, " + tr(latin1<"plus courte que 0.1 mm">);
    } else {
        detail += "\n" + tr(latin1<"ligne de glissement du remblai de l'abscisse">) + " ";
        if (l.end > au_loin) {
            detail += longueur(l.pole) + " m " + tr(latin1<"jusqu'au dernier segment du remblai">) + " (" +
                      dernier_segment() + ")";
        } else {
            // Printed apart: a short line is not one of no length.
            const auto net = [](double x) { return std::abs(x) < pres ? 0.0 : x; };
            const auto [pole, fin] = cal_detail::poussee_et_borne(net(l.pole), net(l.end));
            detail += pole + " m " + tr(latin1<"à l'abscisse">) + " " + fin + " m";
        }
        detail += " " + tr(latin1<"inclinée à">) + " " + refusal_figure(l.angle) + deg;
    }
    int n = 0;
    KOB_AB_NBRE_SEGMENTS_REMBLAI(n);
    if (n < 1) return detail;
    const auto taille = static_cast<std::size_t>(n);
    std::vector<double> longueurs(taille), hauteurs(taille);
    KOB_AB_GEOM_REMBLAI(longueurs, hauteurs);
    const auto pente_de = [&](std::size_t k) { return std::atan2(hauteurs[k], longueurs[k]) * RAD_EN_DEG; };
    // The steepest data segment under the line, a sliver off each end (the
    // last runs on without end); a line shorter than that, the steepest of
    // those meeting at its pole.
    double bas = std::min(l.pole, l.end) + pres, haut = std::max(l.pole, l.end) - pres;
    if (bas > haut) {
        bas = l.pole - pres;
        haut = l.pole + pres;
    }
    std::size_t segment = taille - 1;
    bool vu = false;
    double debut = 0.0;
    for (std::size_t k = 0; k < taille && debut <= haut; debut += longueurs[k], ++k) {
        const bool dernier = k + 1 == taille;
        if (!dernier && debut + longueurs[k] < bas) continue;
        if (!vu || std::abs(pente_de(k)) > std::abs(pente_de(segment))) segment = k;
        vu = true;
    }
    const std::string phi = sismique ? "phi'd" : "phi";
    const double pente = pente_de(segment);
    const auto [p, f] = refusal_figures(std::abs(pente), l.phi);
    detail += "\nSEGMENTREMBLAI " + std::to_string(segment + 1) + " : " + tr("pente") + " " +
              (pente < 0.0 ? "-" : "") + p + deg + (std::abs(pente) > l.phi ? " > " : ", ") + phi + " " + f + deg;
    return detail;
}

namespace {

using calc::combination_results;
using calc::force_set;
using calc::point_o;
using calc::situation_results;
using calc::with_moment_about_o;

// Codes of the unweighted actions the library has not computed.
constexpr int ERR_POIDS_SOL_AMONT = 1016040;
constexpr int ERR_POIDS_EAU_AMONT = 1016050;
constexpr int ERR_POIDS_SOL_AVAL = 1016060;
constexpr int ERR_POIDS_EAU_AVAL = 1016070;
constexpr int ERR_POIDS_KOB = 1016080;
constexpr int ERR_POUSSEE_EAU_AVAL = 1016090;
constexpr int ERR_POUSSEE_EAU_AMONT = 1016100;
constexpr int ERR_CHARGE_AVAL = 1016120;
constexpr int ERR_CHARGE_KOBALLE = 1016130;
constexpr int ERR_CHARGE_AMONT = 1016140;
constexpr int ERR_STABILITE_GENERALE = 1003080;

bool seismic(int cas) { return cas == 2 || cas == 3; }

// "<text> <number in 5 columns>   <title in 100 columns>".
void write_combination_line(std::string_view texte, int numero, const std::string& titre) {
    const std::string nombre = format_value("(I5)", format_item{numero}).value_or("*****");
    console::write_line(T_(texte) + " " + nombre + "   " + pad(titre, largeur_titre));
}

// Number, type and title of every combination of one limit state, each
// computed by the library. False (the code recorded) at the first failure.
bool compute_combinations(int cas, bool elu, bool essai, combination_results& r, int n_autres, int& ierr) {
    const cal_detail::combinaisons_du_cas combinaisons{
        .n_elu = elu ? r.count() : n_autres,
        .n_els = elu ? n_autres : r.count(),
        .calculer = [cas](int k, bool e) {
            int code = 0;
            if (e)
                KOB_STABI_GEOM_DETERMINATION_EFFORT_ELU(cas, k, code);
            else
                KOB_STABI_GEOM_DETERMINATION_EFFORT_ELS(cas, k, code);
            return code;
        }};
    for (int i = 1; i <= r.count(); ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        if (!elu)
            KOB_AB_NUM_TITRE_COMB_ELS(i, r.numero[k], r.type[k], r.titre[k]);
        else if (seismic(cas))
            KOB_AB_NUM_TITRE_COMB_ELU_SISMIQUE(i, r.numero[k], r.type[k], r.titre[k]);
        else
            KOB_AB_NUM_TITRE_COMB_ELU(i, r.numero[k], r.type[k], r.titre[k]);
        if (elu)
            KOB_STABI_GEOM_DETERMINATION_EFFORT_ELU(cas, i, ierr);
        else
            KOB_STABI_GEOM_DETERMINATION_EFFORT_ELS(cas, i, ierr);
        if (ierr != 0) {
            if (ierr == ERR_LIGNE_INSTABLE)
                KOB_ERR_CULLMAN_PRECISER(ierr,
                                         cal_detail::unstable_line_detail(cas, r.numero[k], r.titre[k], {}, elu, i,
                                                                          combinaisons));
            else if (ierr == ERR_REMBLAI_INSTABLE)
                KOB_ERR_CULLMAN_PRECISER(ierr, cal_detail::backfill_line_detail(cas, r.numero[k], r.titre[k]));
            else
                calc::name_step_bound_stop(cas, calc::combination_name(r.numero[k], cut(rtrim(r.titre[k]), 60)));
            KOB_00_ERR_ACTUALISER(ierr);
            return false;
        }
        if (!essai)
            write_combination_line(elu ? "Calcul ELU combinaison :" : "Calcul ELS combinaison : ", r.numero[k],
                                   r.titre[k]);
    }
    return true;
}

// The upstream thrust, then the downstream reaction, of every combination
// of one limit state, as the library weighted them.
bool read_thrusts(bool elu, const point_o& o, combination_results& r, int& ierr) {
    const std::string_view etat = elu ? "elu" : "els";
    for (int i = 1; i <= r.count(); ++i) {
        double h = 0, v = 0, m = 0;
        KOB_STABI_MATH_LECTURE_ACTION_POUSSEE_SOL_AMONT(etat, i, h, v, m, ierr);
        if (ierr != 0) return false;
        r.poussee_sol_amont[static_cast<std::size_t>(i - 1)] = with_moment_about_o(o, h, v, m);
    }
    return true;
}

bool read_reactions(bool elu, const point_o& o, combination_results& r, int& ierr) {
    const std::string_view etat = elu ? "elu" : "els";
    for (int i = 1; i <= r.count(); ++i) {
        double h = 0, v = 0, m = 0;
        bool annulee = false, calculee = false;
        KOB_STABI_MATH_LECTURE_ACTION_POUSSEE_SOL_AVAL(etat, i, h, v, m, annulee, calculee, ierr);
        if (ierr != 0) return false;
        r.poussee_sol_aval[static_cast<std::size_t>(i - 1)] = with_moment_about_o(o, h, v, m);
    }
    return true;
}

// One cached action: false, with CODE recorded, when not computed.
template <class Lecture>
bool read_action(const point_o& o, force_set& a, int code, Lecture lecture) {
    int flag = 0;
    double h = 0, v = 0, m = 0;
    lecture(flag, h, v, m);
    a = with_moment_about_o(o, h, v, m);
    if (flag != 1) KOB_00_ERR_ACTUALISER(code);
    return flag == 1;
}

// A soil weight, the sum of its parts above and below the water table.
template <class Lecture>
bool read_soil_weight(const point_o& o, force_set& a, int code, Lecture lecture) {
    int flag = 0;
    double h1 = 0, v1 = 0, m1 = 0, h2 = 0, v2 = 0, m2 = 0;
    lecture(flag, h1, v1, m1, h2, v2, m2);
    const force_set dessus = with_moment_about_o(o, h1, v1, m1);
    const force_set dessous = with_moment_about_o(o, h2, v2, m2);
    a = {dessus.h + dessous.h, dessus.v + dessous.v, dessus.m + dessous.m, dessus.m_o + dessous.m_o};
    if (flag != 1) KOB_00_ERR_ACTUALISER(code);
    return flag == 1;
}

// The actions of every loading by loading number. Without any loading in
// the library the reader writes no flag, and nothing is missing.
template <class Lecture>
bool read_loadings(const point_o& o, std::array<force_set, max_chargements>& a, int code, Lecture lecture) {
    int flag = 0, nombre = 0;
    stability::per_loading h, v, m;
    lecture(flag, nombre, h, v, m);
    for (int k = 1; k <= max_chargements; ++k)
        a[static_cast<std::size_t>(k - 1)] = with_moment_about_o(o, h(k), v(k), m(k));
    if (nombre <= 0 || flag == 1) return true;
    KOB_00_ERR_ACTUALISER(code);
    return false;
}

// The library keeps the uplift of each combination times its water factor:
// the unweighted uplift is that of the first combination, ULS then SLS,
// whose water factor is not zero. When every factor is zero no record
// shows any uplift, and the uplift stays 0.
bool read_uplift(const situation_results& s, const point_o& o, force_set& a, int& ierr) {
    a = {};
    for (const bool elu : {true, false}) {
        const int n = elu ? s.elu.count() : s.els.count();
        for (int i = 1; i <= n; ++i) {
            const double gamma_eau = calc::combination_factors(s.cas, elu, i).GAMMAEAU;
            if (gamma_eau == 0.0) continue;  // a NaN factor stops the search as well
            double h = 0, v = 0, m = 0;
            KOB_STABI_MATH_LECTURE_ACTION_POUSSEE_EAU_SEMELLE(elu ? "elu" : "els", i, h, v, m, ierr);
            if (ierr != 0) return false;
            const force_set pondere = with_moment_about_o(o, h, v, m);
            a = {pondere.h / gamma_eau, pondere.v / gamma_eau, pondere.m / gamma_eau, pondere.m_o / gamma_eau};
            return true;
        }
    }
    return true;
}

// The resultant (H, V, M as the library records them, M about the front edge
// A) on the footing line: its normal force N, the line's width B and the
// eccentricity e = B/2 + M / N towards A. False when the stability settings
// cannot be read.
struct sur_la_base {
    double n = 0, b = 0, e = 0;
};
bool resultante_sur_base(double h, double v, double m, sur_la_base& r) {
    parametres_stabilite p{};
    int err = 0;
    KOB2_STABI_MATH_LECTURE_PARAMETRE(p, err);
    if (err != 0) return false;
    const double a = p.ANGLE_SEMELLE * 3.141592653589793 / 180.0;
    r.n = -v * std::cos(a) + h * std::sin(a);
    r.b = p.X_SEMELLE * std::cos(a) + p.Y_SEMELLE * std::sin(a);
    r.e = r.n > 0.0 ? r.b / 2.0 + m / r.n : 0.0;
    return true;
}

// The compressed width below which the soil reaction has no solution, m (the
// stability library's own).
constexpr double largeur_comprimee_minimale = 1e-7;

// Whether the soil reaction on the base from its rear edge (REAR) or its
// front edge A has no solution, as the stability library judges it, formula
// for formula so that the two agree to the last bit: under the Eurocodes the
// effective width B - 2|e|, under the French rules the triangle three times
// the resultant's distance from the edge, each none below the library's
// least width. Unread settings judge nothing.
bool sans_reaction(double h, double v, double m, bool arriere) {
    parametres_stabilite p{};
    int regle = stability::REGLE_FRANCAISE, situation = 0, err = 0;
    KOB2_STABI_MATH_LECTURE_PARAMETRE(p, err);
    if (err == 0) KOB2_STABI_MATH_LECTURE_REGLE_VERIF(regle, situation, err);
    if (err != 0) return false;
    const double a = p.ANGLE_SEMELLE / 180.0 * wall::PI;
    const double b = p.X_SEMELLE * std::cos(a) + p.Y_SEMELLE * std::sin(a);
    const double n = -v * std::cos(a) - -h * std::sin(a);
    if (regle != stability::REGLE_FRANCAISE) {
        const double e = (-m - b * n / 2.0) / n;
        const double largeur = b - 2.0 * std::abs(e);
        return !(std::isfinite(largeur) && largeur >= largeur_comprimee_minimale);
    }
    const double largeur = arriere ? 3.0 * (b - -m / n) : 3.0 * -m / n;
    return !(largeur > largeur_comprimee_minimale);
}

// A resultant that presses the footing behind its rear edge B, or so near it
// that the soil reaction from B vanishes.
bool derriere_l_arriere(double h, double v, double m) {
    sur_la_base r;
    if (!resultante_sur_base(h, v, m, r) || !(r.n > 0.0)) return false;
    return r.e < 0.0 && sans_reaction(h, v, m, true);
}

// A resultant whose moment about the front edge A is positive (it passes
// beyond A), or so near A that the soil reaction from A vanishes.
bool au_dela_de_l_avant(double h, double v, double m) {
    if (m > 0.0) return true;
    sur_la_base r;
    if (!resultante_sur_base(h, v, m, r) || !(r.n > 0.0)) return false;
    return r.e >= 0.0 && sans_reaction(h, v, m, false);
}

// "e = a m > B/2 = b m" at the decimals that tell E from B/2, written whole
// where none do; equal figures read "e = B/2 = b m". An E that a stop took
// as B/2 within its tolerance, a hair short of it, reads "e = B/2" at the
// most decimals, up to eight, where the two agree.
std::string excentricite(double e, double demi_base) {
    if (e < demi_base) {
        constexpr int most_decimals = 8;
        const int typed = std::clamp(figure_decimals(shortest_fixed(demi_base)), 2, most_decimals);
        for (int d = typed; d >= 0; --d)
            if (fixed_figure(e, d) == fixed_figure(demi_base, d)) return "e = B/2 = " + fixed_figure(demi_base, d) + " m";
    }
    auto [fe, fb] = refusal_figures(e, demi_base);
    if (fe == fb) fe = shortest_fixed(e), fb = shortest_fixed(demi_base);
    if (fe == fb) return "e = B/2 = " + fb + " m";
    return "e = " + fe + " m > B/2 = " + fb + " m";
}

// What stopped a combination, for its error line: the eccentricity of the
// resultant on the base against its limit B/2 (the resultant passes beyond
// A), or the normal force when it lifts the footing. From the stability
// settings; empty when they cannot be read.
std::string stop_figures(double h, double v, double m) {
    sur_la_base r;
    if (!resultante_sur_base(h, v, m, r)) return {};
    const auto figure = [](double x) {
        if (std::abs(x) < 0.005) x = 0.0;  // no "-0.00"
        const std::string t = format_value("(F12.2)", format_item{x}).value_or("");
        return std::string(ltrim(rtrim(t)));
    };
    if (!(r.n > 0.0) || !std::isfinite(r.n)) {
        int unite = 0;
        KOB_AB_SYSTEME_UNITE(unite);
        return "N = " + figure(r.n) + (unite == code_mot::METRE_T ? " t" : " kN");
    }
    return excentricite(r.e, r.b / 2.0);
}

// The figures of a resultant behind the rear edge: e measured from the
// footing's middle towards the rear.
std::string rear_stop_figures(double h, double v, double m) {
    sur_la_base r;
    if (!resultante_sur_base(h, v, m, r)) return {};
    return T_(literals::latin1<"résultante derrière l'arrière de la semelle">) + " : " + excentricite(-r.e, r.b / 2.0);
}

// The typed elements that make the footing and, for a gravity wall, its
// head, with the dimensions the calculation took (a search's where it gave
// them): what sets B and where the wall's own weight stands.
std::string rear_stop_elements(const KOB_CAL_DIMENSIONS& d) {
    const auto longueur = [](const char* nom, double x) { return std::string(nom) + " " + typed_length(x, 12) + " m"; };
    int type_mur = 0;
    KOB_AB_PROGRAMME_SEUL(type_mur);
    if (type_mur == code_mot::KOB_TE) {
        double h = 0, plot = 0, eh = 0, eb = 0, f = 0, p = 0, t = 0, hs = 0, hp = 0, ht = 0;
        KOB_AB_VOILE_KOB_TE(h, plot, eh, eb, f);
        KOB_AB_SEMELLE(p, t, hs, hp, ht);
        p = d.PATIN_ESSAI.value_or(d.PATIN_FINAL.value_or(p));
        t = d.TALON_ESSAI.value_or(d.TALON_FINAL.value_or(t));
        return longueur("KOB/SEMELLE/LONGUEUR/PATIN", p) + ", " + longueur("KOB/VOILE/EPAISSEUR/BAS", eb) + ", " +
               longueur("KOB/SEMELLE/LONGUEUR/TALON", t);
    }
    double h = 0, plot = 0, e = 0, b = 0, denivele = 0, f = 0;
    KOB_AB_VOILE_KOB_POIDS(h, plot, e, b, denivele, f);
    b = d.BASE_ESSAI.value_or(d.BASE_FINAL.value_or(b));
    e = d.EPAISSEUR_HAUT_ESSAI.value_or(d.EPAISSEUR_HAUT_FINAL.value_or(e));
    return longueur("KOB/VOILE/EPAISSEUR/BAS", b) + ", " + longueur("KOB/VOILE/EPAISSEUR/HAUT", e);
}

// The resultant of every combination of one limit state; outside trial mode
// the first one whose moment about A is positive, or that presses the
// footing behind its rear edge, stops the calculation, its error line
// naming the combination and the figures that decided, the rear edge's a
// second line naming the dimensions of the footing and head.
bool read_resultants(bool elu, bool essai, const point_o& o, const KOB_CAL_DIMENSIONS& dimensions,
                     combination_results& r, int& ierr) {
    for (int i = 1; i <= r.count(); ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        double h = 0, v = 0, m = 0;
        if (elu)
            KOB_STABI_MATH_LECTURE_ELU_EFFORT(i, h, v, m, ierr);
        else
            KOB_STABI_MATH_LECTURE_ELS_EFFORT(i, h, v, m, ierr);
        if (ierr != 0) {
            KOB_00_ERR_ACTUALISER(ierr);
            return false;
        }
        r.resultante[k] = with_moment_about_o(o, h, v, m);
        if (essai) continue;
        // The title is cut so that the figures stay inside the error line.
        const std::string titre(cut(rtrim(r.titre[k]), 60));
        if (au_dela_de_l_avant(h, v, m)) {
            KOB_00_ERR_ACTU_EDIT(ERR_STABILITE_GENERALE, &ierr, std::nullopt, titre + " : " + stop_figures(h, v, m));
            return false;
        }
        if (derriere_l_arriere(h, v, m)) {
            KOB_00_ERR_ACTU_EDIT(ERR_STABILITE_GENERALE, &ierr, std::nullopt,
                                 titre + " : " + rear_stop_figures(h, v, m));
            KOB_00_ERR_EDIT_SEULEMENT(ERR_STABILITE_GENERALE, {.texte_1 = rear_stop_elements(dimensions)});
            return false;
        }
    }
    return true;
}

// The library verifies every combination, then its values are read back.
bool read_criteria(situation_results& s, int& ierr) {
    KOB2_STABI_GEOM_VERIF_CRITERE(s.cas, ierr);
    if (ierr != 0) {
        KOB_00_ERR_ACTUALISER(ierr);
        return false;
    }
    for (int i = 1; i <= s.elu.count(); ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        KOB2_STABI_GEOM_LECTURE_CRITERE_ELU(i, s.elu.critere[k], s.elu.seisme[k], s.elu.valide[k]);
    }
    for (int j = 1; j <= s.els.count(); ++j) {
        const auto k = static_cast<std::size_t>(j - 1);
        std::array<bool, 3> valide{};
        KOB2_STABI_GEOM_LECTURE_CRITERE_ELS(j, s.els.critere[k], valide);
        std::copy(valide.begin(), valide.end(), s.els.valide[k].begin());
    }
    return true;
}

// Every step up to the criteria; false at the first failure.
bool compute_situation(bool essai, const KOB_CAL_DIMENSIONS& dimensions, situation_results& s, int& ierr) {
    if (!essai) {
        console::write_line(T_("COMBINAISONS ELU"));
        console::write_line("");
    }
    if (!compute_combinations(s.cas, true, essai, s.elu, s.els.count(), ierr)) return false;
    if (!essai && !seismic(s.cas)) {
        console::write_line("");
        console::write_line(T_("COMBINAISONS ELS"));
        console::write_line("");
    }
    if (!compute_combinations(s.cas, false, essai, s.els, s.elu.count(), ierr)) return false;

    point_o o;
    ierr = calc::base_point_o(dimensions, o);
    if (ierr != 0) return false;

    if (!read_thrusts(true, o, s.elu, ierr) || !read_thrusts(false, o, s.els, ierr) ||
        !read_reactions(true, o, s.elu, ierr) || !read_reactions(false, o, s.els, ierr)) {
        KOB_00_ERR_ACTUALISER(ierr);
        return false;
    }

    const bool lues =
        read_soil_weight(o, s.poids_sol_terres_amont, ERR_POIDS_SOL_AMONT,
                         KOB_STABI_MATH_LECTURE_ACTION_POIDS_SOL_AMONT) &&
        read_action(o, s.poids_sol_eau_amont, ERR_POIDS_EAU_AMONT, KOB_STABI_MATH_LECTURE_ACTION_POIDS_EAU_AMONT) &&
        read_soil_weight(o, s.poids_sol_terres_aval, ERR_POIDS_SOL_AVAL,
                         KOB_STABI_MATH_LECTURE_ACTION_POIDS_SOL_AVAL) &&
        read_action(o, s.poids_sol_eau_aval, ERR_POIDS_EAU_AVAL, KOB_STABI_MATH_LECTURE_ACTION_POIDS_EAU_AVAL) &&
        read_action(o, s.poids_kob, ERR_POIDS_KOB, KOB_STABI_MATH_LECTURE_ACTION_POIDS_KOB) &&
        read_action(o, s.poussee_eau_aval, ERR_POUSSEE_EAU_AVAL, KOB_STABI_MATH_LECTURE_ACTION_POUSSEE_EAU_AVAL) &&
        read_action(o, s.poussee_eau_amont, ERR_POUSSEE_EAU_AMONT, KOB_STABI_MATH_LECTURE_ACTION_POUSSEE_EAU_AMONT);
    if (!lues) return false;

    if (!read_uplift(s, o, s.poussee_eau_semelle, ierr)) {
        KOB_00_ERR_ACTUALISER(ierr);
        return false;
    }
    if (!read_action(o, s.action_charge_aval, ERR_CHARGE_AVAL, KOB_STABI_MATH_LECTURE_ACTION_CHARGE_AVAL) ||
        !read_loadings(o, s.chgmt_tete_voile, ERR_CHARGE_KOBALLE, KOB_STABI_MATH_LECTURE_ACTION_CHARGE_KOBALLE) ||
        !read_loadings(o, s.chgmt_rmb_amont, ERR_CHARGE_AMONT, KOB_STABI_MATH_LECTURE_ACTION_CHARGE_AMONT))
        return false;

    if (!read_resultants(true, essai, o, dimensions, s.elu, ierr) ||
        !read_resultants(false, essai, o, dimensions, s.els, ierr))
        return false;
    return read_criteria(s, ierr);
}

}  // namespace

std::vector<calc::segment_at_limit_angle> calc::segments_past_limit_angle(const std::vector<double>& longueurs,
                                                                        const std::vector<double>& hauteurs) {
    const double limite = angle_limite_du_remblai();
    std::vector<segment_at_limit_angle> segments;
    for (std::size_t k = 0; k < std::min(longueurs.size(), hauteurs.size()); ++k) {
        const double pente = std::atan2(hauteurs[k], longueurs[k]) * cal_detail::RAD_EN_DEG;
        if (!(hauteurs[k] < 0.0) || !KOB_REMBLAI_PENTE_AU_DELA(-pente, limite)) continue;
        segments.push_back({k, chute_limite(longueurs[k]) / 100.0});
    }
    return segments;
}

bool calc::holds_in_trial(int nombre_cas, const KOB_CAL_DIMENSIONS& finales, int& ierr, std::string& premiere,
                          int& cas_arret) {
    const bool avant = trying_a_way(true);
    std::vector<std::string> lignes;
    ierr = 0;
    int passes = 0;
    // No reinforcement design: it judges no way (a section it cannot
    // reinforce is noted and the run goes on), and it is most of a run.
    const bool tient = KOB_CAL_CALCUL_MUET(
        nombre_cas, finales, true, lignes, ierr,
        [&passes](int cas, const KOB_00_TYPE_RESU_CRITERE&) {
            passes = cas;
            return true;
        },
        false);
    trying_a_way(avant);
    cas_arret = tient ? 0 : passes + 1;
    premiere.clear();
    if (tient) return true;
    std::vector<std::string> textes;
    for (const std::string& l : lignes) textes.push_back(error_line_without_head(l));
    premiere = stop_as_then(ierr, textes);
    return false;
}

std::string calc::stop_as_then(int code, const std::vector<std::string>& lignes) {
    const std::string titre(rtrim(KOB_00_ERR_CH_MESSAGE(code)));
    if (lignes.empty()) return titre;
    std::string premiere(rtrim(lignes.front()));
    // The title alone, or after the search's trial that met the stop.
    if (lignes.size() > 1 && (premiere == titre || premiere.ends_with(" : " + titre)))
        premiere += " : " + std::string(ltrim(rtrim(lignes[1])));
    return premiere;
}

bool calc::trying_a_way(bool oui) {
    const bool avant = essai_des_hauteurs;
    essai_des_hauteurs = oui;
    return avant;
}

void KOB_CAL_EFFORTS(int CAS_CALCUL, bool MODE_ESSAI, KOB_00_TYPE_RESU_EFFORT& efforts_els,
                     KOB_00_TYPE_RESU_EFFORT& efforts_elu, KOB_00_TYPE_RESU_CRITERE& criteres, int& ierr,
                     const KOB_CAL_DIMENSIONS& dimensions) {
    ierr = 0;

    situation_results s;
    s.cas = CAS_CALCUL;
    KOB_AB_NBRE_CHARGEMENT_REMBLAI_AMONT(s.n_amont);
    KOB_AB_NBRE_CHARGEMENT_TETE_VOILE(s.n_tete);
    int n_els = 0, n_elu = 0;
    if (seismic(CAS_CALCUL)) {
        KOB_AB_NBRE_COMB_PONDERATION_ELU_SISMIQUE(n_elu);
    } else {
        KOB_AB_NBRE_COMB_PONDERATION_ELS(n_els);
        KOB_AB_NBRE_COMB_PONDERATION_ELU(n_elu);
    }
    s.elu = combination_results(n_elu);
    s.els = combination_results(n_els);

    // Packing rewrites every record in place; a case that failed leaves none.
    if (compute_situation(MODE_ESSAI, dimensions, s, ierr)) {
        calc::pack_result_records(s, efforts_els, efforts_elu, criteres);
    } else {
        efforts_els = {};
        efforts_elu = {};
        criteres = {};
    }
}

}  // namespace kob
