#include "bmax_scan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "kob_00_err_erreurs.h"
#include "text.h"

namespace kob::ways {
namespace {

using issue_recherche = optim::search_outcome;

// Steps of the toe over the footings of width Bmax: a band of holding toes
// one length step (0.05 m) wide is met by the coarse step, then its edge
// nearest the data's toe is found to the fine step.
constexpr double pas_patin_bmax = 0.01;  // m
constexpr int pas_grossier_bmax = static_cast<int>(optim::length_step / pas_patin_bmax + 0.5);  // fine steps
// The first pass over a scan where no toe holds: every fifth coarse toe.
constexpr int saut_clairseme = 5;

// The toes of the scan, k x 0.01 m for k from 1 to K_MAX, and the coarse
// ones, nearest the data's toe (K0) first.
struct gamme_des_patins {
    optim::footing_data d;
    double b_max = 0;
    int k_max = 0, k0 = 0;
    std::vector<int> grossiers;

    double distance(int k) const { return std::abs(k * pas_patin_bmax - d.p0); }
    // Nearer the data's toe; of two as near, the shorter.
    bool plus_pres(int a, int b) const {
        return distance(a) < distance(b) - 1e-9 || (std::abs(distance(a) - distance(b)) <= 1e-9 && a < b);
    }
};

gamme_des_patins gamme() {
    gamme_des_patins g;
    g.d = optim::data_footing();
    const optim::footing_data& d = g.d;
    g.b_max = d.b_max();
    // The heel at least 0.01 m (past the key's width) and the least heel.
    const double talon_min =
        std::max(d.beche ? std::max(optim::least_length, d.wk) : optim::least_length, d.t_min);
    g.k_max = static_cast<int>(std::floor((g.b_max - d.E - talon_min) / pas_patin_bmax + 1e-9));
    // The reading refuses a heel no wider than the key: the range names
    // only toes it takes (the key's height, the same at every toe, is told
    // by the scan itself).
    if (!optim::key_too_high(d))
        while (g.k_max >= 1 &&
               optim::broken_key_rule(g.k_max * pas_patin_bmax, g.b_max - d.E - g.k_max * pas_patin_bmax) != 0)
            --g.k_max;
    if (g.k_max < 1) return g;
    g.k0 = std::clamp(static_cast<int>(std::lround(d.p0 / pas_patin_bmax)), 1, g.k_max);
    // The coarse toes leave heels on the grid of the first phase of SEMELLE
    // (and of TALON without a key): a heel those searches ran takes the
    // engine's kept runs behind the stem, and most toes cost no thrust. Both
    // extremes too.
    const long k_talons = std::lround((g.b_max - d.E - optim::first_phase_start_heel()) / pas_patin_bmax);
    for (int k = static_cast<int>((k_talons % pas_grossier_bmax + pas_grossier_bmax) % pas_grossier_bmax);
         k <= g.k_max; k += pas_grossier_bmax)
        if (k >= 1) g.grossiers.push_back(k);
    for (const int k : {1, g.k_max})
        if (std::find(g.grossiers.begin(), g.grossiers.end(), k) == g.grossiers.end()) g.grossiers.push_back(k);
    std::stable_sort(g.grossiers.begin(), g.grossiers.end(), [&g](int a, int b) { return g.plus_pres(a, b); });
    return g;
}

// One scan, run alone: each toe judged at most once, what failed there
// kept to compare it with its neighbours.
class balayage {
public:
    balayage(int N, const optim::result_arrays& a, const gamme_des_patins& g)
        : N_(N), a_(a), g_(g), verdicts_(taille(g), -1), echecs_(taille(g)),
          ecarts_(taille(g), std::numeric_limits<double>::quiet_NaN()), grossier_(taille(g), false) {
        for (const int k : g.grossiers) grossier_[i(k)] = true;
    }

    void executer(issue_recherche& r, int& ierr) {
        ierr = ERR_OPT_LARGEUR_MAX;
        if (optim::key_too_high(g_.d)) return;
        const bool un_tient = grossiers_clairsemes();
        if (un_tient) grossiers_depuis_les_donnees();
        entre_echecs_differents();
        if (retenu_ != 0) {
            r.patin = retenu_ * pas_patin_bmax;
            r.talon = g_.b_max - g_.d.E - r.patin;
            r.largeur = g_.b_max;
            ierr = 0;
            return;
        }
        if (arret_ != 0) {
            ierr = arret_;
            return;
        }
        // Told by the toe nearest the data's.
        optim::tell_by_trial(plus_proche_);
    }

private:
    static std::size_t i(int k) { return static_cast<std::size_t>(k); }
    // Per-toe tables, indexed by K.
    static std::size_t taille(const gamme_des_patins& g) { return i(g.k_max) + 2; }

    // The coarse toes where every toe fails: most fail as their neighbours
    // do, so first every fifth one (and the nearest and both extremes),
    // then those between two judged ones that the scan cannot pass over
    // (a_juger_entre), until none is left. True once a toe holds.
    bool grossiers_clairsemes() {
        const std::vector<int>& rangs = g_.grossiers;
        for (std::size_t n = 0; n < rangs.size(); ++n) {
            const int k = rangs[n];
            const bool clairseme =
                n == 0 || k == 1 || k == g_.k_max || ((k - rangs.front()) / pas_grossier_bmax) % saut_clairseme == 0;
            if (!clairseme) continue;
            if (arret_ != 0) return false;
            if (juger_grossier(k)) return true;
        }
        while (arret_ == 0) {
            const std::vector<int> entre = a_juger_entre();
            if (entre.empty()) return false;
            for (const int k : entre) {
                if (arret_ != 0) return false;
                if (juger_grossier(k)) return true;
            }
        }
        return false;
    }

    // Once a toe holds, every coarse toe from the data's toe out, those
    // judged kept, each holding one giving its band's edge.
    void grossiers_depuis_les_donnees() {
        for (const int k : g_.grossiers) {
            if (arret_ != 0) return;
            // The coarse toes nearer the data's were tried, so the edge of a
            // band met at K lies at most four fine steps nearer: farther than
            // that beyond the one found, none can end nearer the data's toe.
            if (au_dela_du_retenu(k)) return;
            if (juger_grossier(k)) retenir_bord(k);
        }
    }

    // The fine toes between two neighbouring failing toes judged that fail
    // differently (another check, combination or design case; a rule),
    // nearer the data's toe first: one gives way to the other between them,
    // and a band narrower than the coarse step may hold there. Where a toe
    // holds, only those that may end a band nearer the data's toe.
    void entre_echecs_differents() {
        if (arret_ != 0) return;
        verdict_seul_ = true;
        const auto meme_echec = [this](const std::vector<int>& echoues, std::size_t n) {
            return echecs_[i(echoues[n])] == echecs_[i(echoues[n + 1])];
        };
        for (const int k : entre_echoues(meme_echec, false)) {
            if (arret_ != 0 || au_dela_du_retenu(k)) return;
            if (tient_une_fois(k)) retenir_bord(k);
        }
    }

    // Whether K lies too far beyond the toe kept for a band met there to
    // end nearer the data's toe (its edge at most four fine steps nearer).
    bool au_dela_du_retenu(int k) const {
        return retenu_ != 0 &&
               g_.distance(k) > g_.distance(retenu_) + (pas_grossier_bmax - 1) * pas_patin_bmax + 2e-9;
    }

    // Two failing toes judged whose figures say how the check they both
    // fail goes between them: the same check of the same combination, in
    // the same design cases, its figure past its bound on the same side at
    // both.
    bool comparables(int a, int b) const {
        return echecs_[i(a)] == echecs_[i(b)] && std::isfinite(ecarts_[i(a)]) && std::isfinite(ecarts_[i(b)]) &&
               (ecarts_[i(a)] > 0) == (ecarts_[i(b)] > 0);
    }

    // The coarse toes between two neighbours judged that the scan cannot
    // pass over, nearest the data's toe first: those two fail differently
    // (a toe that holds may lie where one check gives way to another), or
    // give no figures, or fail the same check and one of them is a low point
    // of its figure (no neighbour failing that check lies nearer its bound).
    // A check's figure that passes its bound between two toes and fails at
    // both has its least value between them, and along the toes judged it
    // falls towards that dip and rises after it: the toe judged on either
    // side of the dip nearer the bound is such a low point.
    std::vector<int> a_juger_entre() const {
        const auto passe = [this](const std::vector<int>& echoues, std::size_t n) {
            const auto ecart = [&](std::size_t m) { return std::abs(ecarts_[i(echoues[m])]); };
            const auto point_bas = [&](std::size_t m) {
                for (const std::size_t j : {m - 1, m + 1}) {
                    if (j >= echoues.size() || !comparables(echoues[m], echoues[j])) continue;
                    // Two as near the bound, within rounding, are both low.
                    if (ecart(j) < ecart(m) - 1e-9 * std::max(ecart(m), ecart(j))) return false;
                }
                return true;
            };
            return comparables(echoues[n], echoues[n + 1]) && !point_bas(n) && !point_bas(n + 1);
        };
        return entre_echoues(passe, true);
    }

    // The toes not yet judged (only the coarse ones where GROSSIERS_SEULS)
    // between two neighbouring failing toes judged, those at N and N + 1 of
    // the failing toes in order, unless PASSE(failing toes, N); nearest the
    // data's toe first.
    template <class Passe>
    std::vector<int> entre_echoues(const Passe& passe, bool grossiers_seuls) const {
        std::vector<int> echoues, entre;
        for (int k = 1; k <= g_.k_max; ++k)
            if (verdicts_[i(k)] == 0) echoues.push_back(k);
        for (std::size_t n = 0; n + 1 < echoues.size(); ++n) {
            if (passe(echoues, n)) continue;
            for (int k = echoues[n] + 1; k < echoues[n + 1]; ++k)
                if (verdicts_[i(k)] < 0 && (!grossiers_seuls || grossier_[i(k)])) entre.push_back(k);
        }
        std::stable_sort(entre.begin(), entre.end(), [this](int a, int b) { return g_.plus_pres(a, b); });
        return entre;
    }

    // A coarse toe judged: the first that fails tells the scan's lines.
    bool juger_grossier(int k) {
        if (verdicts_[i(k)] >= 0) return verdicts_[i(k)] == 1;
        const bool tenu = tient_une_fois(k);
        if (!tenu) {
            if (plus_proche_.dimensions.empty()) plus_proche_ = optim::current_trial();
            verdict_seul_ = true;
        }
        return tenu;
    }

    // A holding toe met at K: the band's edge towards the data's toe, to
    // the fine step (only where it ends matters), kept when nearest.
    void retenir_bord(int k) {
        const int vers_donnees = g_.k0 > k ? 1 : -1;
        int bord = k;
        const bool avant = verdict_seul_;
        verdict_seul_ = true;
        while (bord != g_.k0 && tient_une_fois(bord + vers_donnees)) bord += vers_donnees;
        verdict_seul_ = avant;
        if (retenu_ == 0 || g_.plus_pres(bord, retenu_)) retenu_ = bord;
    }

    // Each toe's verdict once judged: an edge walked towards the data's toe
    // stops at a toe tried before without judging it again.
    bool tient_une_fois(int k) {
        signed char& v = verdicts_[i(k)];
        if (v < 0) v = tient(k) ? 1 : 0;
        return v == 1;
    }

    // The trial of toe K, confirmed by the whole calculation where its
    // checks hold. Only the first toe that fails is told: once it is known,
    // a trial starts with the case that failed last, likely to fail again.
    bool tient(int k) {
        const double patin = k * pas_patin_bmax;
        const double talon = g_.b_max - g_.d.E - patin;
        optim::begin_te_trial(patin, talon, g_.b_max);
        const int regle = optim::broken_key_rule(patin, talon);
        if (regle != 0) optim::note_trial_failure(std::string(rtrim(KOB_00_ERR_CH_MESSAGE(regle))));
        const KOB_CAL_DIMENSIONS essai{.PATIN_ESSAI = patin, .TALON_ESSAI = talon, .LARGEUR_SEMELLE_ESSAI = g_.b_max};
        int cas = verdict_seul_ ? cas_en_echec_ : 1;
        int err = 0;
        const optim::trial_outcome issue =
            optim::evaluate_trial(N_, a_, theta_, delta_, essai, false, regle == 0, err, &cas);
        if (verdict_seul_) cas_en_echec_ = cas;
        if (issue == optim::trial_outcome::failed && optim::current_trial().arret_hors_semelle != 0) {
            // No footing changes this stop: the scan ends there, told by it.
            arret_ = err;
            KOB_00_ERR_RAZ_ERREUR();
            return false;
        }
        // A stop of this trial's calculation: the next toe may run.
        if (issue == optim::trial_outcome::failed) optim::pass_trial_stop(err);
        if (issue != optim::trial_outcome::accepted)
            noter_echec(k, issue == optim::trial_outcome::failed ? err : 0,
                        issue == optim::trial_outcome::rejected && regle == 0 ? cas : 0, essai);
        if (issue == optim::trial_outcome::rejected && regle == 0 && !arret_sans_semelle_cherche_ &&
            optim::current_trial().arret.empty()) {
            arret_sans_semelle_cherche_ = true;
            arret_ = arret_sans_semelle(k, essai);
            if (arret_ != 0) return false;
        }
        return issue == optim::trial_outcome::accepted;
    }

    // What failed at toe K: a check with its design case and combination,
    // a rule, or a stop of the calculation (one that is a figure past its
    // bound, with the case and combination it met); and for a check or such
    // a stop, how far its figure lies past its bound (calculated less
    // admissible), NaN where what failed gives no figures. A toe that fails
    // a check in a seismic case (CAS 2 or 3) is judged in the other seismic
    // case too: failing in one of them or in both is failing differently.
    void noter_echec(int k, int code, int cas, const KOB_CAL_DIMENSIONS& essai) {
        const optim::trial_record t = optim::current_trial();
        std::string echec = !t.echec_combinaison.empty() ? t.echec_combinaison
                            : t.chiffres                 ? t.arret_chiffre
                            : code != 0                  ? std::to_string(code)
                                                         : t.echec;
        if (N_ == 3 && (cas == 2 || cas == 3) && !t.echec_combinaison.empty()) {
            const std::string autre = optim::judge_case_alone(a_, theta_, delta_, essai, 5 - cas);
            // Ascending first, whichever case the trial met first.
            if (!autre.empty()) echec = cas == 2 ? echec + " | " + autre : autre + " | " + echec;
        }
        echecs_[i(k)] = std::move(echec);
        if (t.chiffres) ecarts_[i(k)] = t.chiffre_calcule - t.chiffre_admissible;
    }

    // The stop no footing changes, looked for once, at the first toe K that
    // fails its checks: a trial stops at its first failing case and makes no
    // stem section, so the whole calculation of that toe, every case, may
    // meet a stop at a stem section, which every toe would meet; the scan
    // then ends on it. Its code, 0 when none.
    int arret_sans_semelle(int k, const KOB_CAL_DIMENSIONS& essai) {
        bool ligne_du_remblai = false;
        int code = optim::stop_no_footing_changes(N_, essai, &ligne_du_remblai);
        if (code == 0 && ligne_du_remblai && k != 1) {
            // A backfill's own line met behind this heel: the longest heel's
            // calculation, likeliest to pass it there, may meet it at a stem
            // section.
            const optim::trial_record avant = optim::current_trial();
            const double talon_long = g_.b_max - g_.d.E - pas_patin_bmax;
            optim::begin_te_trial(pas_patin_bmax, talon_long, g_.b_max);
            code = optim::stop_no_footing_changes(
                N_, {.PATIN_ESSAI = pas_patin_bmax, .TALON_ESSAI = talon_long, .LARGEUR_SEMELLE_ESSAI = g_.b_max});
            if (code == 0) optim::tell_by_trial(avant);
        }
        return code;
    }

    const int N_;
    const optim::result_arrays& a_;
    const gamme_des_patins& g_;
    double theta_ = 0, delta_ = 0;
    // The case a verdict-only trial starts with.
    int cas_en_echec_ = 1;
    // Only the verdict matters: the first failing toe is known.
    bool verdict_seul_ = false;
    bool arret_sans_semelle_cherche_ = false;
    // The stop that ends the scan, 0 while none.
    int arret_ = 0;
    // Per toe: 1 holds, 0 fails, -1 not judged.
    std::vector<signed char> verdicts_;
    std::vector<std::string> echecs_;
    std::vector<double> ecarts_;
    std::vector<bool> grossier_;
    optim::trial_record plus_proche_;
    // The holding toe kept, nearest the data's; 0 while none.
    int retenu_ = 0;
};

}  // namespace

issue_recherche scan_footings_at_bmax(int N, std::pair<double, double>& patins) {
    const gamme_des_patins g = gamme();
    patins = {0, 0};
    if (g.k_max < 1) return {};
    patins = {pas_patin_bmax, g.k_max * pas_patin_bmax};
    return optim::run_alone("Bmax", N, [&](const optim::result_arrays& a, issue_recherche& r, int& ierr) {
        balayage(N, a, g).executer(r, ierr);
    });
}

}  // namespace kob::ways
