#include "kob_00_err_erreurs.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "console.h"
#include "error_family.h"
#include "kob_00_sys_system.h"
#include "kob2_err.h"
#include "kob_00_t_traduction.h"
#include "run_units.h"
#include "sc2_err_erreurs.h"
#include "text.h"
#include "text_units.h"
#include "utl_02_ecriture_resu.h"

namespace kob {
namespace {

struct error_state {
    first_error GLB_CODE_ERREUR;
    std::array<int, 12> GLB_UNITES_ERREUR{};
    bool GLB_ECHO_LOG = true;
    std::string GLB_LIGNE_ERREUR;
    // A line was written since the recorded code was recorded.
    bool ligne_ecrite = false;
    // While set, the lines are kept here and not written.
    std::vector<std::string>* retenues = nullptr;
    std::optional<chiffres_arret> chiffres;
};

error_state state;

void set_line(std::string_view text) { state.GLB_LIGNE_ERREUR = std::string(text); }

void extend_line(std::string_view more) { state.GLB_LIGNE_ERREUR = extend_error_line(state.GLB_LIGNE_ERREUR, more); }

// The line to every unit that receives it, and to the log and the console.
void write_error_line() {
    const std::string line(rtrim(state.GLB_LIGNE_ERREUR));
    if (state.retenues != nullptr) {
        state.retenues->push_back(line);
        return;
    }
    const auto& u = state.GLB_UNITES_ERREUR;
    for (const int unit : {u[0], u[1]}) {
        if (unit > 0) UTL_02_ECRIRE_TEXTE_TXT(line, unit);
    }
    for (const int unit : {u[6], u[7]}) {
        if (unit > 0) UTL_02_ECRIRE_TEXTE_HTML(line, {.unite = unit, .entier = true});
    }
    if (state.GLB_ECHO_LOG) {
        units::write_line(run_units::unite_log, line);
        console::write_line(" " + line);
    }
}

}  // namespace

void KOB_00_ERR_INITIALISER(int u1, int u2, int u3, int u4, int u5, int u6, int u7, int u8, int u9, int u10,
                            int u11, int u12, bool echo_log) {
    state.GLB_UNITES_ERREUR = {u1, u2, u3, u4, u5, u6, u7, u8, u9, u10, u11, u12};
    state.GLB_ECHO_LOG = echo_log;
    state.GLB_CODE_ERREUR.clear();
    state.ligne_ecrite = false;
    state.chiffres.reset();
}

void KOB_00_ERR_VALEUR(int* ierr) { state.GLB_CODE_ERREUR.give(ierr); }

void KOB_00_ERR_ACTUALISER(int code, int* ierr) {
    if (!state.GLB_CODE_ERREUR.exists()) state.ligne_ecrite = false;
    state.GLB_CODE_ERREUR.record(code);
    state.GLB_CODE_ERREUR.give(ierr);
}

void KOB_00_ERR_ACTUALISER_DIT(int code, int* ierr) {
    const bool avant = state.GLB_CODE_ERREUR.exists();
    KOB_00_ERR_ACTUALISER(code, ierr);
    if (!avant) state.ligne_ecrite = state.GLB_CODE_ERREUR.exists();
}

bool KOB_00_ERR_EXISTE() { return state.GLB_CODE_ERREUR.exists(); }

bool KOB_00_ERR_LIGNE_ECRITE() { return state.GLB_CODE_ERREUR.exists() && state.ligne_ecrite; }

void KOB_00_ERR_RAZ_ERREUR() {
    state.GLB_CODE_ERREUR.clear();
    state.ligne_ecrite = false;
    state.chiffres.reset();
    KOB2_ERR_RAZ_ERREUR();
    SC2_ERR_EFFACER();
}

void KOB_00_ERR_CHIFFRER(const chiffres_arret& chiffres) {
    if (!state.chiffres) state.chiffres = chiffres;
}

std::optional<chiffres_arret> KOB_00_ERR_CHIFFRES(int code) {
    if (state.chiffres && state.chiffres->code == code) return state.chiffres;
    return KOB_ERR_CRIT_CHIFFRES(code);
}

void KOB_00_ERR_ACTU_EDIT(int code, int* ierr, std::optional<std::string_view> texte_1,
                          std::optional<std::string_view> texte_2) {
    const bool recorded_before = KOB_00_ERR_EXISTE();
    KOB_00_ERR_ACTUALISER(code, ierr);
    if (!recorded_before) KOB_00_ERR_EDIT_SEULEMENT(code, {.texte_1 = texte_1, .texte_2 = texte_2});
}

void KOB_00_ERR_EDIT_SEULEMENT(int code, const KOB_00_ERR_EDIT_OPTIONS& o) {
    state.GLB_CODE_ERREUR.give(o.ierr);

    const std::string debut = o.num_ligne && *o.num_ligne > 0
                                  ? T_("ERREUR LIGNE") + " " + std::to_string(*o.num_ligne) + " " + T_(":")
                                  : T_("ERREUR :");
    set_line(debut);
    extend_line(o.texte_1 ? std::string(*o.texte_1) : KOB_00_ERR_CH_MESSAGE(code));
    if (o.texte_2) extend_line(*o.texte_2);
    // The wall library's figures follow its catalogue text, on the same line
    // when they fit in it, else on a line of their own so that none is cut;
    // each further line of them (after a line feed) gets a line of its own.
    // A line wider than the text error file's page wraps there: the figures
    // keep a line of their own when the one line would not fit it.
    const std::string detail = o.texte_1 || o.texte_2 ? std::string() : KOB2_ERR_DETAIL(code);
    const std::string_view suite(detail);
    const std::size_t fin = std::min(suite.find('\n'), suite.size());
    const std::string_view premiere = suite.substr(0, fin);
    if (!premiere.empty()) {
        const std::string complete =
            std::string(rtrim(state.GLB_LIGNE_ERREUR)) + " " + T_(":") + " " + std::string(premiere);
        const auto page = static_cast<std::size_t>(std::max(UTL_02_OPTIONS().LARGEUR_PAGE - 2, 1));
        if (complete.size() <= page) {
            set_line(complete);
        } else {
            write_error_line();
            set_line(debut);
            extend_line(premiere);
        }
    }
    for (std::size_t debut_ligne = fin + 1; debut_ligne < suite.size();) {
        const std::size_t fin_ligne = std::min(suite.find('\n', debut_ligne), suite.size());
        write_error_line();
        set_line(debut);
        extend_line(suite.substr(debut_ligne, fin_ligne - debut_ligne));
        debut_ligne = fin_ligne + 1;
    }
    write_error_line();
    state.ligne_ecrite = state.GLB_CODE_ERREUR.exists();
}

std::string path_and_reason(const std::string& path, int reason) {
    return absolute_path_text(path) + " (" + (reason != 0 ? std::generic_category().message(reason) : "?") + ")";
}

bool report_file_not_written(int* ierr) {
    const std::vector<units::write_failure> failures = units::write_failures();
    units::clear_write_failures();
    for (const units::write_failure& failure : failures) {
        std::string texte = path_and_reason(failure.path, failure.reason);
        // A copy's source that could not be read is told as such, under the
        // same code: the document was not made; so is a folder not made,
        // with what stands at its name.
        std::string lu;
        if (failure.reading) lu = rtrim(T_(literals::latin1<"Impossible de lire le fichier :">));
        if (failure.folder) {
            lu = rtrim(T_(literals::latin1<"Impossible de créer le dossier :">));
            texte += standing_text(failure.what);
        }
        const std::optional<std::string_view> message =
            lu.empty() ? std::nullopt : std::optional<std::string_view>(lu);
        if (KOB_00_ERR_EXISTE()) {
            KOB_00_ERR_EDIT_SEULEMENT(err_fichier_non_ecrit, {.ierr = ierr, .texte_1 = message, .texte_2 = texte});
        } else {
            KOB_00_ERR_ACTU_EDIT(err_fichier_non_ecrit, ierr, message, texte);
        }
    }
    return !failures.empty();
}

const std::string& KOB_00_ERR_LIGNE() { return state.GLB_LIGNE_ERREUR; }

void KOB_00_ERR_RESET_ETAT() { state = error_state{}; }

std::string error_line_without_head(std::string_view line) {
    const std::string head = T_("ERREUR :");
    if (!line.starts_with(head)) return std::string(line);
    line.remove_prefix(head.size());
    // The blank that the line puts after its head.
    if (line.starts_with(' ')) line.remove_prefix(1);
    return std::string(line);
}

std::vector<std::string>* KOB_00_ERR_RETENIR(std::vector<std::string>* lignes) {
    return std::exchange(state.retenues, lignes);
}

}  // namespace kob
