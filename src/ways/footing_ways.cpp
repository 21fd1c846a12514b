#include "footing_ways.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "backfill_heights.h"
#include "bmax_scan.h"
#include "console.h"
#include "error_family.h"
#include "keyword_codes.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_t_traduction.h"
#include "kob_ab_donnees.h"
#include "kob_err_cullman.h"
#include "kob_opt_calculer.h"
#include "point_ways.h"
#include "text.h"

namespace kob::ways {
namespace {

using namespace literals;

using issue_recherche = optim::search_outcome;

constexpr std::string_view texte_trouve = latin1<"trouve :">;
constexpr std::string_view texte_aucune_semelle = latin1<"aucune recherche ne trouve de semelle jusqu'à">;
constexpr std::string_view texte_aucune_base = latin1<"ne trouve aucune base jusqu'à">;
constexpr std::string_view texte_s_arrete = latin1<"s'arrête à">;
constexpr std::string_view texte_a_bmax = latin1<"à Bmax =">;
constexpr std::string_view texte_patin_proche = latin1<"le patin le plus proche de">;
constexpr std::string_view texte_qui_tient = latin1<"qui tient :">;
constexpr std::string_view texte_patins_de = latin1<"patins de">;
constexpr std::string_view texte_patins_a = latin1<"à">;
constexpr std::string_view texte_aucun_ne_tient = latin1<"aucun ne tient">;
constexpr std::string_view texte_hors_semelle =
    latin1<"aucune semelle ne change cet arrêt : les recherches de semelle s'arrêtent là">;

// Each footing search but SAUF that can try a footing, run on the same data.
std::vector<issue_recherche> autres_recherches_semelle(int N, std::string_view sauf) {
    std::vector<issue_recherche> issues;
    for (const auto& [nom, code, mode] : {std::tuple{std::string_view("PATIN"), code_mot::PATIN, 1},
                                          std::tuple{std::string_view("TALON"), code_mot::TALON, 2},
                                          std::tuple{std::string_view("SEMELLE"), code_mot::SEMELLE, 4}}) {
        if (nom == sauf || !optim::search_can_try(mode)) continue;
        // A stop that no footing changes: the next searches would meet it.
        if (!issues.empty() && issues.back().hors_semelle) break;
        issues.push_back(optim::run_alone(nom, N, [&, code = code](const optim::result_arrays& a, issue_recherche& r,
                                                                  int& ierr) {
            double theta = 0, delta = 0;
            optim::search_footing(code, N, a, theta, delta, r.patin, r.talon, r.largeur, ierr);
        }));
    }
    return issues;
}

// A way out that found nothing, as error lines of CODE after TETE: its last
// trial and what failed there, on one line, or, too wide for one line of the
// text error file, the trial, then what failed under the search's name.
void ecrire_echec_issue(int code, const std::string& tete, const issue_recherche& r) {
    const std::string nom = std::string(r.nom) + " : ";
    const auto ecrire_ligne = [code](const std::string& texte) {
        KOB_00_ERR_EDIT_SEULEMENT(code, {.texte_1 = texte});
    };
    if (!r.arret_position.empty()) {
        // Stopped before its bound: where, and the stop that ended it.
        const std::string ou = fmt::format("{} {} {}", r.nom, T_(texte_s_arrete), r.arret_position);
        std::size_t suivante = 0;
        if (!r.echec_avant_arret.empty()) {
            // That wall already failed a check: named first, then the stop.
            const std::string avec_echec = ou + " : " + r.echec_avant_arret;
            const bool une_ligne = optim::fits_one_error_line(avec_echec);
            ecrire_ligne(une_ligne ? avec_echec : ou);
            if (!une_ligne) ecrire_ligne(nom + r.echec_avant_arret);
        } else if (!r.arret.empty() && optim::fits_one_error_line(ou + " : " + r.arret.front())) {
            ecrire_ligne(ou + " : " + r.arret.front());
            suivante = 1;
        } else {
            ecrire_ligne(ou);
        }
        for (std::size_t i = suivante; i < r.arret.size(); ++i) ecrire_ligne(nom + r.arret[i]);
        return;
    }
    if (!r.arret.empty()) {
        // The whole calculation of its last trial stopped: its lines.
        ecrire_ligne(tete + r.echec_essai);
        for (const std::string& ligne : r.arret) ecrire_ligne(nom + ligne);
        return;
    }
    if (r.echec_essai.empty() || optim::fits_one_error_line(tete + r.echec_essai + " : " + r.echec)) {
        ecrire_ligne(tete + (r.echec_essai.empty() ? r.echec : r.echec_essai + " : " + r.echec));
        return;
    }
    ecrire_ligne(tete + r.echec_essai);
    ecrire_ligne(nom + r.echec);
}

// The footing of a trial as a way's line names it, the toe and heel the
// trial ran, as the user types them: ", avec P = 0.24, T = 4.82 m". The
// trial ran without the data's search: where the data ask for one, the line
// says to leave it out too (", ACCUEIL/OPTIMISATION AUCUNE"), or the user,
// typing the rest, would run that search and meet another stop.
std::string avec_la_semelle(const KOB_CAL_DIMENSIONS& finales, bool recherche_des_donnees) {
    if (!finales.PATIN_FINAL || !finales.TALON_FINAL) return {};
    return fmt::format(", {} P = {}, T = {} m{}", T_("avec"), typed_figure(*finales.PATIN_FINAL),
                       typed_figure(*finales.TALON_FINAL),
                       recherche_des_donnees ? ", " + KOB_AB_SANS_OPTIMISATION() : std::string());
}

// The lines of a stop that no footing changes, met by a search's trial on
// the wall of dimensions FINALES, told as the run of that wall typed tells
// them: with the ways at the slip line's point and the backfill's heights,
// each tried by the whole calculation of that wall; a line that tells the
// stop a way then meets names the trial's footing, typed with the way, and
// the data's search, if any, left out, as for the trial itself. The trial's
// own lines ARRET when that run does not stop as they say. The run's
// recorded error stands.
std::vector<std::string> arret_avec_ses_voies(int N, const KOB_CAL_DIMENSIONS& finales,
                                              const std::vector<std::string>& arret) {
    if (arret.empty()) return arret;
    int code_du_run = 0;
    KOB_00_ERR_VALEUR(&code_du_run);
    KOB_00_ERR_RAZ_ERREUR();
    KOB_ERR_CULLMAN_RAZ_ERREUR();
    // Read while no error is recorded: the data readers read nothing then.
    int optimisation = code_mot::NON;
    KOB_AB_OPTIMISATION(optimisation);
    const bool recherche_des_donnees = optimisation != code_mot::NON;
    std::vector<std::string> lignes, dites;
    int code = 0;
    KOB_CAL_CALCUL_MUET(N, finales, false, lignes, code, {}, false);
    const bool meme_arret = code != 0 && !lignes.empty() && error_line_without_head(lignes.front()) == arret.front();
    if (meme_arret) {
        const bool muette = console::set_muted(true);
        std::vector<std::string>* avant = KOB_00_ERR_RETENIR(&dites);
        // Told anew with the ways kept, else as the calculation told it.
        const std::string mur = avec_la_semelle(finales, recherche_des_donnees);
        if (retell_with_point_ways(N, finales, false, mur))
            KOB_00_ERR_EDIT_SEULEMENT(code);
        else
            dites = lignes;
        write_backfill_heights(N, finales, false, mur);
        KOB_00_ERR_RETENIR(avant);
        console::set_muted(muette);
    }
    KOB_ERR_CULLMAN_RAZ_ERREUR();
    KOB_00_ERR_RAZ_ERREUR();
    if (code_du_run != 0) KOB_00_ERR_ACTUALISER(code_du_run);
    if (!meme_arret) return arret;
    std::vector<std::string> textes;
    for (const std::string& ligne : dites) textes.push_back(error_line_without_head(ligne));
    return textes;
}

// The findings of the footing searches run as ways out, as error lines of
// CODE: each search that found a footing with that footing; where none did,
// one line naming the searches that went up to Bmax, then each search's last
// trial and what failed (or where it stopped), then what the footings of
// width Bmax give: the one of them nearest the data's toe that holds, or the
// toes tried there when none does. A stop that no footing changes,
// met by a search or at Bmax, ends the lines there with one line saying so.
// Nothing when no search could try and NONE_LINE is false.
void ecrire_issues_semelle(int N, int code, const std::vector<issue_recherche>& issues, bool ligne_aucune) {
    const auto trouve = [](const issue_recherche& r) { return r.trouve; };
    if (std::any_of(issues.begin(), issues.end(), trouve)) {
        const optim::footing_data d = optim::data_footing();
        // As the trial ran them: a length the data typed (the heel a toe
        // search keeps) with every decimal typed, a searched one to the
        // millimetre, and the width they make.
        const auto nommee = [](double x, double tapee) {
            return x == tapee ? std::pair(x, optim::kept_figure(x))
                              : std::pair(std::round(x * 1e3) / 1e3, fmt::format("{:.3f}", x));
        };
        for (const issue_recherche& r : issues) {
            if (!r.trouve) continue;
            const auto [patin, texte_patin] = nommee(r.patin, d.p0);
            const auto [talon, texte_talon] = nommee(r.talon, d.t0);
            KOB_00_ERR_EDIT_SEULEMENT(
                code, {.texte_1 = fmt::format("{} {} {} {}, {} {}, {} {} m", r.nom, T_(texte_trouve), T_("patin"),
                                              texte_patin, T_("talon"), texte_talon, T_("semelle"),
                                              optim::kept_figure(optim::kept_value(patin + talon + d.E)))});
        }
        return;
    }
    if (issues.empty() && !ligne_aucune) return;
    const optim::footing_data d = optim::data_footing();
    // A stop that no footing changes, met by a search: the footings of width
    // Bmax would meet it too.
    const bool hors_semelle =
        std::any_of(issues.begin(), issues.end(), [](const issue_recherche& r) { return r.hors_semelle; });
    std::pair<double, double> patins{0, 0};
    issue_recherche a_bmax = hors_semelle ? issue_recherche{} : scan_footings_at_bmax(N, patins);
    const std::string tete_bmax = fmt::format("{} H + hs = {:.2f} m, ", T_(texte_a_bmax), d.b_max());
    // What the searches tried comes first, whatever the footings of width
    // Bmax give. A search stopped before Bmax is told where it stopped, not
    // in this line.
    std::string noms;
    for (const issue_recherche& r : issues)
        if (r.arret_position.empty()) noms += (noms.empty() ? " : " : ", ") + std::string(r.nom);
    if (!noms.empty() || issues.empty())
        KOB_00_ERR_EDIT_SEULEMENT(code, {.texte_1 = fmt::format("{} Bmax = H + hs = {:.2f} m{}",
                                                                T_(texte_aucune_semelle), d.b_max(), noms)});
    for (const issue_recherche& r : issues) {
        if (!r.hors_semelle) {
            ecrire_echec_issue(code, std::string(r.nom) + " : ", r);
            continue;
        }
        // Told with its own ways, as without a search.
        issue_recherche dite = r;
        dite.arret = arret_avec_ses_voies(N, r.finales_arret, r.arret);
        ecrire_echec_issue(code, std::string(r.nom) + " : ", dite);
    }
    if (hors_semelle || a_bmax.hors_semelle) {
        // Told once, where a search met it.
        if (a_bmax.hors_semelle) {
            a_bmax.arret = arret_avec_ses_voies(N, a_bmax.finales_arret, a_bmax.arret);
            ecrire_echec_issue(code, "Bmax : ", a_bmax);
        }
        KOB_00_ERR_EDIT_SEULEMENT(code, {.texte_1 = T_(texte_hors_semelle)});
        return;
    }
    if (a_bmax.trouve) {
        KOB_00_ERR_EDIT_SEULEMENT(
            code, {.texte_1 = fmt::format("{}{} {:.2f} m {} {} {:.3f}, {} {:.3f}, {} {:.3f} m", tete_bmax,
                                          T_(texte_patin_proche), d.p0, T_(texte_qui_tient), T_("patin"),
                                          a_bmax.patin, T_("talon"), a_bmax.talon, T_("semelle"), a_bmax.largeur)});
        return;
    }
    if (patins.second <= 0.0 || a_bmax.echec_essai.empty()) return;
    KOB_00_ERR_EDIT_SEULEMENT(code, {.texte_1 = fmt::format("{}{} {:.2f} {} {:.2f} m : {}", tete_bmax,
                                                            T_(texte_patins_de), patins.first, T_(texte_patins_a),
                                                            patins.second, T_(texte_aucun_ne_tient))});
    // The toe nearest the data's: its trial and what failed there.
    issue_recherche proche = a_bmax;
    proche.echec_essai = proche.echec_essai.substr(proche.echec_essai.find(" P = ") + 1);
    ecrire_echec_issue(code, "Bmax : ", proche);
}

// A footing search stopped at Bmax or without a trial (CONTEXTE, what it
// held, not empty): that line, then what the other searches found on the
// same data; nothing where no other search can try.
void ecrire_conseil_semelle(int N, int code, const std::string& contexte) {
    // Only a stop at Bmax or without a trial: a calculation error is no
    // footing's fault.
    if (contexte.empty()) return;
    const std::vector<issue_recherche> issues = autres_recherches_semelle(N, optim::data_search_name());
    if (issues.empty()) return;
    KOB_00_ERR_EDIT_SEULEMENT(code, {.texte_1 = contexte});
    ecrire_issues_semelle(N, code, issues, false);
}

}  // namespace

void write_footing_search_advice(int N, int code) { ecrire_conseil_semelle(N, code, optim::footing_stop_context()); }

void write_overall_stability_way_out(int N) {
    int code = 0;
    KOB_00_ERR_VALEUR(&code);
    int type_mur = 0;
    KOB_AB_PROGRAMME_SEUL(type_mur);
    if (type_mur == code_mot::KOB_TE) {
        ecrire_issues_semelle(N, code, autres_recherches_semelle(N, {}), true);
        return;
    }
    if (type_mur != code_mot::KOB_POIDS) return;
    const issue_recherche r =
        optim::run_alone("BASE", N, [&](const optim::result_arrays& a, issue_recherche& issue, int& ierr) {
            double theta = 0, delta = 0, fruit = 0;
            KOB_OPT_CALCUL_BASE_FRUIT(N, 2, a.efforts_els, a.efforts_elu, a.criteres, a.sections, theta, delta,
                                      fruit, issue.base, issue.epaisseur_haut, ierr);
        });
    if (r.trouve) {
        KOB_00_ERR_EDIT_SEULEMENT(code, {.texte_1 = fmt::format("BASE {} KOB/VOILE/EPAISSEUR/BAS {} m, "
                                                                "KOB/VOILE/EPAISSEUR/HAUT {} m",
                                                                T_(texte_trouve), trimmed_fixed(r.base, 6),
                                                                trimmed_fixed(r.epaisseur_haut, 6))});
        return;
    }
    double H = 0, plot = 0, e0 = 0, B0 = 0, denivele = 0, f0 = 0;
    KOB_AB_VOILE_KOB_POIDS(H, plot, e0, B0, denivele, f0);
    ecrire_echec_issue(code, fmt::format("BASE {} H = {:.2f} m : ", T_(texte_aucune_base), H), r);
}

}  // namespace kob::ways
