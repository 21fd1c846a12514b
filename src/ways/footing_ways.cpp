#include "footing_ways.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "backfill_heights.h"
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

// Steps of the toe over the footings of width Bmax: a band of holding toes
// one length step (0.05 m) wide is met by the coarse step, then its edge
// nearest the data's toe is found to the fine step.
constexpr double pas_patin_bmax = 0.01;  // m
constexpr int pas_grossier_bmax = static_cast<int>(optim::length_step / pas_patin_bmax + 0.5);  // fine steps
// The first pass over a scan where no toe holds: every fifth coarse toe.
constexpr int saut_clairseme = 5;

// What the footings of width Bmax give: the toe moved from its least (0.01 m)
// to its greatest (the heel at its least), nearest the data's toe first, each
// trial confirmed by the whole calculation. Every search moves one length,
// so at Bmax none tries the toes between the extremes, and on bearing that
// is where a footing may hold. PATINS receives the range of toes tried.
issue_recherche semelle_a_bmax(int N, std::pair<double, double>& patins) {
    const optim::footing_data d = optim::data_footing();
    const double b_max = d.b_max();
    patins = {0, 0};
    // Toes k x 0.01 m, the heel at least 0.01 m (past the key's width) and
    // the least heel.
    const double talon_min =
        std::max(d.beche ? std::max(optim::least_length, d.wk) : optim::least_length, d.t_min);
    int k_max = static_cast<int>(std::floor((b_max - d.E - talon_min) / pas_patin_bmax + 1e-9));
    // The reading refuses a heel no wider than the key: the range names
    // only toes it takes (the key's height, the same at every toe, is told
    // by the scan itself).
    if (!optim::key_too_high(d))
        while (k_max >= 1 && optim::broken_key_rule(k_max * pas_patin_bmax, b_max - d.E - k_max * pas_patin_bmax) != 0)
            --k_max;
    if (k_max < 1) return {};
    patins = {pas_patin_bmax, k_max * pas_patin_bmax};
    const int k0 = std::clamp(static_cast<int>(std::lround(d.p0 / pas_patin_bmax)), 1, k_max);
    // The coarse toes leave heels on the grid of the first phase of SEMELLE
    // (and of TALON without a key): a heel those searches ran takes the
    // engine's kept runs behind the stem, and most toes cost no thrust. Both
    // extremes too; nearest the data's toe first, of two as near the shorter.
    const long k_talons = std::lround((b_max - d.E - optim::first_phase_start_heel()) / pas_patin_bmax);
    std::vector<int> rangs;
    for (int k = static_cast<int>((k_talons % pas_grossier_bmax + pas_grossier_bmax) % pas_grossier_bmax);
         k <= k_max; k += pas_grossier_bmax)
        if (k >= 1) rangs.push_back(k);
    for (const int k : {1, k_max})
        if (std::find(rangs.begin(), rangs.end(), k) == rangs.end()) rangs.push_back(k);
    const auto distance = [&](int k) { return std::abs(k * pas_patin_bmax - d.p0); };
    // Nearer the data's toe; of two as near, the shorter.
    const auto plus_pres = [&](int a, int b) {
        return distance(a) < distance(b) - 1e-9 || (std::abs(distance(a) - distance(b)) <= 1e-9 && a < b);
    };
    std::stable_sort(rangs.begin(), rangs.end(), plus_pres);
    return optim::run_alone("Bmax", N, [&](const optim::result_arrays& a, issue_recherche& r, int& ierr) {
        ierr = ERR_OPT_LARGEUR_MAX;
        if (optim::key_too_high(d)) return;
        // Only the first toe that fails is told: once it is known, a trial
        // starts with the case that failed last, likely to fail again.
        int cas_en_echec = 1;
        bool verdict_seul = false;
        int arret = 0;
        bool hors_semelle_cherche = false;
        // What failed at each toe tried: a check with its combination, a
        // rule, or a stop of the calculation (one that is a figure past its
        // bound, with the combination it met); and for a check or such a
        // stop, how far its figure lies past its bound (calculated less
        // admissible), NaN where what failed gives no figures.
        std::vector<std::string> echecs(static_cast<std::size_t>(k_max) + 2);
        std::vector<double> ecarts(static_cast<std::size_t>(k_max) + 2, std::numeric_limits<double>::quiet_NaN());
        const auto noter_echec = [&](int k, int code) {
            const optim::trial_record t = optim::current_trial();
            const auto i = static_cast<std::size_t>(k);
            echecs[i] = !t.echec_combinaison.empty() ? t.echec_combinaison
                        : t.chiffres                 ? t.arret_chiffre
                        : code != 0                  ? std::to_string(code)
                                                     : t.echec;
            if (t.chiffres) ecarts[i] = t.chiffre_calcule - t.chiffre_admissible;
        };
        const auto tient = [&](int k) {
            const double patin = k * pas_patin_bmax;
            const double talon = b_max - d.E - patin;
            optim::begin_te_trial(patin, talon, b_max);
            const int regle = optim::broken_key_rule(patin, talon);
            if (regle != 0) optim::note_trial_failure(std::string(rtrim(KOB_00_ERR_CH_MESSAGE(regle))));
            const KOB_CAL_DIMENSIONS essai{.PATIN_ESSAI = patin, .TALON_ESSAI = talon, .LARGEUR_SEMELLE_ESSAI = b_max};
            double theta = 0, delta = 0;
            int err = 0;
            const optim::trial_outcome issue = optim::evaluate_trial(N, a, theta, delta, essai, false, regle == 0,
                                                                     err, verdict_seul ? &cas_en_echec : nullptr);
            if (issue == optim::trial_outcome::failed && optim::current_trial().arret_hors_semelle != 0) {
                // No footing changes this stop: the scan ends there, told by it.
                arret = err;
                KOB_00_ERR_RAZ_ERREUR();
                return false;
            }
            if (issue == optim::trial_outcome::failed) {
                // A stop of this trial's calculation: the next toe may run.
                optim::pass_trial_stop(err);
            }
            if (issue != optim::trial_outcome::accepted)
                noter_echec(k, issue == optim::trial_outcome::failed ? err : 0);
            // A trial stops at its first failing case and makes no stem
            // section: a stop no footing changes, met by the whole
            // calculation of the first toe failing its checks, settles the
            // scan at once, where every toe would meet it.
            if (issue == optim::trial_outcome::rejected && regle == 0 && !hors_semelle_cherche &&
                optim::current_trial().arret.empty()) {
                hors_semelle_cherche = true;
                bool ligne_du_remblai = false;
                int code = optim::stop_no_footing_changes(N, essai, &ligne_du_remblai);
                if (code == 0 && ligne_du_remblai && k != 1) {
                    // A backfill's own line met behind this heel: the longest
                    // heel's calculation, likeliest to pass it there, may meet
                    // it at a stem section.
                    const optim::trial_record avant = optim::current_trial();
                    const double talon_long = b_max - d.E - pas_patin_bmax;
                    optim::begin_te_trial(pas_patin_bmax, talon_long, b_max);
                    code = optim::stop_no_footing_changes(N, {.PATIN_ESSAI = pas_patin_bmax,
                                                              .TALON_ESSAI = talon_long,
                                                              .LARGEUR_SEMELLE_ESSAI = b_max});
                    if (code == 0) optim::tell_by_trial(avant);
                }
                if (code != 0) {
                    arret = code;
                    return false;
                }
            }
            return issue == optim::trial_outcome::accepted;
        };
        // Each toe's verdict once judged: an edge walked towards the data's
        // toe stops at the coarse toe tried before it without judging it again.
        std::vector<signed char> verdicts(static_cast<std::size_t>(k_max) + 2, -1);
        const auto tient_une_fois = [&](int k) {
            signed char& v = verdicts[static_cast<std::size_t>(k)];
            if (v < 0) v = tient(k) ? 1 : 0;
            return v == 1;
        };
        optim::trial_record plus_proche;
        int retenu = 0;
        // A holding toe met at K: the band's edge towards the data's toe, to
        // the fine step (only where it ends matters), kept when nearest.
        const auto retenir_bord = [&](int k) {
            const int vers_donnees = k0 > k ? 1 : -1;
            int bord = k;
            const bool avant = verdict_seul;
            verdict_seul = true;
            while (bord != k0 && tient_une_fois(bord + vers_donnees)) bord += vers_donnees;
            verdict_seul = avant;
            if (retenu == 0 || plus_pres(bord, retenu)) retenu = bord;
        };
        // A coarse toe judged: the first that fails tells the scan's lines.
        const auto juger_grossier = [&](int k) {
            if (verdicts[static_cast<std::size_t>(k)] >= 0) return verdicts[static_cast<std::size_t>(k)] == 1;
            const bool tenu = tient_une_fois(k);
            if (!tenu) {
                if (plus_proche.dimensions.empty()) plus_proche = optim::current_trial();
                verdict_seul = true;
            }
            return tenu;
        };
        std::vector<bool> grossier(static_cast<std::size_t>(k_max) + 2, false);
        for (const int k : rangs) grossier[static_cast<std::size_t>(k)] = true;
        // The toes between two neighbouring toes judged that fail on
        // different checks, nearest the data's first.
        const auto entre_echecs_differents = [&] {
            std::vector<int> echoues, entre;
            for (int k = 1; k <= k_max; ++k)
                if (verdicts[static_cast<std::size_t>(k)] == 0) echoues.push_back(k);
            for (std::size_t i = 0; i + 1 < echoues.size(); ++i) {
                const int a = echoues[i], b = echoues[i + 1];
                if (echecs[static_cast<std::size_t>(a)] == echecs[static_cast<std::size_t>(b)]) continue;
                for (int k = a + 1; k < b; ++k) entre.push_back(k);
            }
            std::stable_sort(entre.begin(), entre.end(), plus_pres);
            return entre;
        };
        // Two failing toes judged whose figures say how the check they both
        // fail goes between them: the same check of the same combination,
        // its figure past its bound on the same side at both.
        const auto comparables = [&](int a, int b) {
            const auto i = static_cast<std::size_t>(a), j = static_cast<std::size_t>(b);
            return echecs[i] == echecs[j] && std::isfinite(ecarts[i]) && std::isfinite(ecarts[j]) &&
                   (ecarts[i] > 0) == (ecarts[j] > 0);
        };
        // Where every toe judged fails, the coarse toes between two
        // neighbours judged that the scan cannot pass over, nearest the
        // data's toe first: those two fail differently (a toe that holds may
        // lie where one check gives way to another), or give no figures, or
        // fail the same check and one of them is a low point of its figure
        // (no neighbour failing that check lies nearer its bound). A check's
        // figure that passes its bound between two toes and fails at both has
        // its least value between them, and along the toes judged it falls
        // towards that dip and rises after it: the toe judged on either side
        // of the dip nearer the bound is such a low point.
        const auto a_juger_entre = [&] {
            std::vector<int> echoues, entre;
            for (int k = 1; k <= k_max; ++k)
                if (verdicts[static_cast<std::size_t>(k)] == 0) echoues.push_back(k);
            const auto ecart = [&](std::size_t i) { return std::abs(ecarts[static_cast<std::size_t>(echoues[i])]); };
            const auto point_bas = [&](std::size_t i) {
                for (const std::size_t j : {i - 1, i + 1}) {
                    if (j >= echoues.size() || !comparables(echoues[i], echoues[j])) continue;
                    // Two as near the bound, within rounding, are both low.
                    if (ecart(j) < ecart(i) - 1e-9 * std::max(ecart(i), ecart(j))) return false;
                }
                return true;
            };
            for (std::size_t i = 0; i + 1 < echoues.size(); ++i) {
                const int a = echoues[i], b = echoues[i + 1];
                if (comparables(a, b) && !point_bas(i) && !point_bas(i + 1)) continue;
                for (int k = a + 1; k < b; ++k)
                    if (grossier[static_cast<std::size_t>(k)]) entre.push_back(k);
            }
            std::stable_sort(entre.begin(), entre.end(), plus_pres);
            return entre;
        };
        // Where every toe fails, most coarse toes fail as their neighbours
        // do: first every fifth one (and the nearest and both extremes),
        // then the coarse toes between two judged ones that the scan cannot
        // pass over, until none is left. Once a toe holds, the walk below
        // judges every coarse toe as before, the judged ones kept.
        bool un_tient = false;
        {
            std::vector<int> clairsemes;
            for (std::size_t i = 0; i < rangs.size(); ++i) {
                const int k = rangs[i];
                if (i == 0 || k == 1 || k == k_max || ((k - rangs.front()) / pas_grossier_bmax) % saut_clairseme == 0)
                    clairsemes.push_back(k);
            }
            for (const int k : clairsemes) {
                if (arret != 0 || un_tient) break;
                un_tient = juger_grossier(k);
            }
            while (!un_tient && arret == 0) {
                const std::vector<int> entre = a_juger_entre();
                if (entre.empty()) break;
                for (const int k : entre) {
                    if (arret != 0 || un_tient) break;
                    un_tient = juger_grossier(k);
                }
            }
        }
        for (const int k : rangs) {
            if (arret != 0 || !un_tient) break;
            // The coarse toes nearer the data's were tried, so the edge of a
            // band met at K lies at most four fine steps nearer: farther than
            // that beyond the one found, none can end nearer the data's toe.
            if (retenu != 0 &&
                distance(k) > distance(retenu) + (pas_grossier_bmax - 1) * pas_patin_bmax + 2e-9)
                break;
            if (!juger_grossier(k)) continue;
            retenir_bord(k);
        }
        // No coarse toe holds. Where two neighbours fail on different checks
        // (punching under one combination, then under another, or the key's
        // rule), one gives way to the other between them, and a band
        // narrower than the coarse step may hold there: its toes are tried,
        // nearest the data's toe first.
        if (retenu == 0 && arret == 0) {
            verdict_seul = true;
            for (const int k : entre_echecs_differents()) {
                if (arret != 0 || retenu != 0) break;
                if (tient_une_fois(k)) retenir_bord(k);
            }
        }
        if (retenu == 0 && arret != 0) {
            ierr = arret;
            return;
        }
        if (retenu != 0) {
            r.patin = retenu * pas_patin_bmax;
            r.talon = b_max - d.E - r.patin;
            r.largeur = b_max;
            ierr = 0;
            return;
        }
        // Told by the toe nearest the data's.
        optim::tell_by_trial(plus_proche);
    });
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
    issue_recherche a_bmax = hors_semelle ? issue_recherche{} : semelle_a_bmax(N, patins);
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
