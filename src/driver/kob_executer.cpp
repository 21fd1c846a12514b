#include "kob_executer.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "console.h"
#include "kob_00_err_erreurs.h"
#include "kob_00_sys_system.h"
#include "kob_00_t_traduction.h"
#include "kob_aa_principal.h"
#include "run_units.h"
#include "text.h"
#include "text_units.h"

namespace kob {
namespace {

using namespace kob::literals;

// Widths of the start-up's texts.
constexpr std::size_t largeur_os = 200;
constexpr std::size_t largeur_langue = 3;
constexpr std::size_t largeur_argument = 200;
// Widths of the batch list.
constexpr std::size_t largeur_ligne = 100;
constexpr std::size_t largeur_nom = 60;
constexpr std::size_t largeur_option = 10;
constexpr int max_lignes = 100;

constexpr std::string_view projects_folder = "../Projets/";
constexpr std::size_t banner_width = 95;

int decide_code_os(const std::optional<std::string>& os) {
    const std::string text = os.value_or("");
    const std::string_view value = rtrim(cut(text, largeur_os));
    if (value.empty() || value == "Windows_NT") return code_os::windows_system;
    if (value == "LINUX") return code_os::linux_system;
    if (value == "OSX") return code_os::macos_system;
    return code_os::no_system;
}

// The five language words, compared case-sensitively without trailing blanks.
constexpr std::string_view accepted_languages = "fr, en, es, it, de";

int code_of_language_text(std::string_view text) {
    const std::string_view value = rtrim(text);
    if (value == "fr") return code_langue::french;
    if (value == "en") return code_langue::english;
    if (value == "it") return code_langue::italian;
    if (value == "es") return code_langue::spanish;
    if (value == "de") return code_langue::german;
    return code_langue::french;
}

// LANG in the locale form language[_territory][.codeset][@modifier]: the
// language before the territory decides, so en_GB.UTF-8 gives English.
int decide_code_langue(const std::optional<std::string>& lang) {
    const std::string text = lang.value_or("");
    std::string_view value = text;
    value = value.substr(0, value.find_first_of("_.@"));
    return is_blank(value) ? code_langue::french : code_of_language_text(cut(value, largeur_langue));
}

// A fatal start-up error: the message in the language decided so far, the wait
// for Enter, and the end of the program.
int fatal_startup_error(std::string_view french_message, bool translate = true) {
    console::write_line(" " + (translate ? T_(french_message) : std::string(french_message)));
    console::wait_for_enter();
    return exit_failure;
}

// What --help and -h print: the command line, nothing written to a file.
void write_usage() {
    using namespace kob::literals;
    for (const std::string_view line :
         {latin1<"Usage : kob <fichier de données> [langue] [RAPPEL] [dossier d'installation]">,
          latin1<"Fichier de données : MurT5 ou MurT5.xml lit MurT5.kob, à côté duquel sont écrits MurT5.LOG et les notes">,
          latin1<"Langue : fr, en, es, it, de ; RAPPEL : rappel des données seul">,
          latin1<"Sans argument : exécute les exemples de la liste ../Projets/A_Liste_Exemples.txt">})
        console::write_line(std::string(rtrim(T_(line))));
}

// One line on the console and in the log.
void tell(const std::string& line) {
    console::write_line(line);
    units::write_line(run_units::unite_log, line);
}

// The output places of a run: the notes folder emptied and made again with
// its svg sub-folder, both new and held for the run's documents, the
// previous general notes deleted with the temporaries a run killed outright
// left of them (those of the notes folder go with it). An earlier notes
// folder that cannot be emptied, or a folder that cannot be made, is named
// with the system's reason (the entry in the way, what stands at the name
// and what to do), on the console and in the log: false then, and the run
// is not made, so that no earlier document stays beside its notes.
bool prepare_output_places(std::string_view folder, std::string_view base) {
    const std::string stem = std::string(rtrim(folder)) + std::string(rtrim(base));
    units::write_failure in_the_way;
    KOB_00_SYS_FOLDERDELETE(stem + "_NDC_fichiers", &in_the_way);
    for (const char* note : {"_NDC.html", "_NDC.txt"}) {
        KOB_00_SYS_FILEDELETE(stem + note);
        units::remove_leftover_temporaries(stem + note);
    }
    if (!in_the_way.path.empty()) {
        tell(" " + std::string(rtrim(T_("ERREUR : Impossible de vider l'ancien dossier des notes :"))) + " " +
             path_and_reason(in_the_way.path, in_the_way.reason) + " ; " +
             std::string(rtrim(T_(latin1<"supprimez cette entrée ou donnez le droit de la supprimer, puis relancez le calcul">))));
        return false;
    }
    for (const std::string& made : {stem + "_NDC_fichiers", stem + "_NDC_fichiers/svg"}) {
        units::write_failure failure;
        KOB_00_SYS_FOLDERCREATE(made, &failure);
        if (failure.reason == 0) continue;
        tell(" " + std::string(rtrim(T_(latin1<"ERREUR : Impossible de créer le dossier :">))) + " " +
             path_and_reason(made, failure.reason) + standing_text(failure.what));
        units::forget_folders();
        return false;
    }
    return true;
}

void write_banner(std::string_view base) {
    const std::string rule(banner_width, '=');
    console::write_line("");
    console::write_line(rule);
    console::write_line(T_("FICHIER :") + " " + std::string(rtrim(base)));
    console::write_line(rule);
    console::write_line("");
}

// The log cannot be written (a data folder that does not exist or is
// read-only, a folder in the log's place): one console line naming the file
// and the system's reason, nothing else written.
void report_log_not_written(const std::string& log, int reason) {
    // What is not a file of its own at the log's name (a folder, a fifo) is
    // named, with what to do.
    const units::standing what = units::standing_at(log);
    console::write_line(" " + std::string(rtrim(T_(latin1<"ERREUR : Impossible d'écrire le journal :">))) + " " +
                        path_and_reason(log, reason) +
                        standing_text(what == units::standing::file ? units::standing::nothing : what));
}

// Opens the log of the run of the data file STEM.kob and holds its lock. A
// second run of the same data file in the same folder while one runs is
// refused with one console line naming the data file and the running
// process: it writes nothing and deletes nothing, the running one's log and
// temporaries included. A log that cannot be opened is named with the
// system's reason.
units::log_opening open_run_log(const std::string& stem) {
    const std::string log = stem + ".LOG";
    long holder = 0;
    errno = 0;
    const units::log_opening opening = units::open_log(run_units::unite_log, log, holder);
    if (opening == units::log_opening::opened) return opening;
    const int reason = errno;
    if (opening == units::log_opening::failed) {
        report_log_not_written(log, reason);
        return opening;
    }
    std::string line = " " + std::string(rtrim(T_(latin1<"ERREUR : Calcul de ce fichier de données déjà en cours :">))) +
                       " " + absolute_path_text(stem + ".kob");
    if (holder > 0) line += " (" + T_("processus") + " " + std::to_string(holder) + ")";
    console::write_line(line);
    return opening;
}

// Closes the log; a log that could not be written whole (a full disk) is
// deleted by the text units and named on the console. False then.
bool close_log() {
    if (units::close(run_units::unite_log)) return true;
    const units::write_failure failure = units::write_failures().back();
    units::clear_write_failures();
    report_log_not_written(failure.path, failure.reason);
    return false;
}

// Empty when the working folder is now FOLDER, else the system's reason.
std::string change_directory(std::string_view folder) {
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::path(std::string(rtrim(folder))), ec);
    return ec ? (ec.message().empty() ? "?" : ec.message()) : std::string();
}

// Only a run that ended without error made what it was asked for.
int run_status(run_outcome outcome) {
    return outcome == run_outcome::ended_without_error ? exit_success : exit_failure;
}

int run_one_data_file(const std::vector<std::string>& arguments) {
    const std::size_t count = arguments.size();

    if (arguments[0].size() > largeur_argument)
        return fatal_startup_error(latin1<"ERREUR : Premier argument du programme invalide : chemin de plus de 200 caractères">);
    std::string string_path = arguments[0];
    for (char& c : string_path) {
        if (c == '\\') c = '/';
    }

    if (count >= 2) {
        if (arguments[1].size() > largeur_langue) {
            return fatal_startup_error(std::string(rtrim(T_("ERREUR : Second argument du programme invalide"))) +
                                           " : \"" + arguments[1] + "\" ; " +
                                           std::string(rtrim(T_(latin1<"langues acceptées :">))) + " " +
                                           std::string(accepted_languages),
                                       false);
        }
        set_glb_code_langue(code_of_language_text(arguments[1]));
    }

    int type_exec = 1;
    if (count >= 3) {
        if (arguments[2].size() > largeur_argument) return fatal_startup_error("ERREUR : Troisieme argument du programme invalide");
        type_exec = rtrim(arguments[2]) == "RAPPEL" ? 0 : 1;
    }

    if (count >= 4) {
        if (arguments[3].size() > largeur_argument)
            return fatal_startup_error(
                latin1<"ERREUR : Quatrieme argument du programme invalide : chemin de plus de 200 caractères">);
        if (const std::string reason = change_directory(arguments[3]); !reason.empty()) {
            return fatal_startup_error(
                std::string(rtrim(T_("ERREUR : Impossible d'acceder au repertoire d installation"))) + " : " +
                    absolute_path_text(std::string(rtrim(arguments[3]))) + " (" + reason + ")",
                false);
        }
    }

    // Data folder up to its last slash; base name between that slash and the
    // last point, or the whole name when no point follows the slash (MurT5
    // reads MurT5.kob). A name with nothing before its point, or no name at
    // all, would give a hidden log and notes folder: it is refused.
    const std::size_t slash = string_path.rfind('/');
    const std::size_t p = slash == std::string::npos ? 0 : slash + 1;
    const std::string chemin_calcul = string_path.substr(0, p);
    const std::size_t point = string_path.rfind('.');
    const bool has_extension = point != std::string::npos && point >= p;
    const std::string nom_fichier = string_path.substr(p, has_extension ? point - p : std::string::npos);
    // A blank argument prints as nothing: said in words. Tabs and newlines
    // are blanks too, else they would name a file and a log of their own.
    if (arguments[0].find_first_not_of(" \t\n\r\v\f") == std::string::npos)
        return fatal_startup_error(std::string(rtrim(T_("ERREUR : Premier argument du programme invalide"))) + " : " +
                                       T_(latin1<"argument vide ou blanc : nom du fichier de données attendu">),
                                   false);
    // "." and ".." name a folder, whatever folder they end: no file to read,
    // and their log and notes folder would be hidden files.
    if (const std::string_view dernier = rtrim(std::string_view(string_path).substr(p));
        dernier == "." || dernier == "..")
        return fatal_startup_error(std::string(rtrim(T_("ERREUR : Premier argument du programme invalide"))) + " : " +
                                       arguments[0] + " (" + T_(latin1<"désigne un dossier, pas un fichier">) + ")",
                                   false);
    // A base name of points alone ("..." reads "...kob") is no name either:
    // its log and notes folder would be hidden files.
    if (nom_fichier.find_first_not_of(". \t\n\r\v\f") == std::string::npos)
        return fatal_startup_error(std::string(rtrim(T_("ERREUR : Premier argument du programme invalide"))) + " : " +
                                       arguments[0] + " (" +
                                       (has_extension ? T_("aucun nom de fichier avant l'extension")
                                                      : T_(latin1<"aucun nom de fichier après le dossier">)) +
                                       ")",
                                   false);

    const std::string stem = chemin_calcul + std::string(rtrim(nom_fichier));
    if (open_run_log(stem) != units::log_opening::opened) return exit_failure;
    write_banner(nom_fichier);
    if (!prepare_output_places(chemin_calcul, nom_fichier)) {
        close_log();
        return exit_failure;
    }
    const run_outcome outcome = KOB_AA_EXECUTER(chemin_calcul, rtrim(nom_fichier), type_exec);
    units::forget_folders();
    if (!close_log()) return exit_failure;
    return run_status(outcome);
}

}  // namespace

void INT_DECODE(std::string& ligne, std::string& name, int& flag) {
    ligne = adjustl(pad(ligne, largeur_ligne));
    const std::size_t p = ligne.find(' ');
    std::string option;
    if (p == std::string::npos) {
        name.clear();
    } else {
        name = std::string(rtrim(cut(ligne.substr(0, p + 1), largeur_nom)));
        option = std::string(cut(adjustl(ligne.substr(p)), largeur_option));
    }
    const std::string_view chosen = rtrim(option);
    flag = (chosen == "RAPPEL" || chosen == "rappel") ? 0 : 1;
}

bool KOB_LISTE(const std::string& list_file) {
    const std::string list_path = std::string(projects_folder) + std::string(rtrim(list_file));
    if (!units::open_read(run_units::unite_liste, list_path)) {
        // The list looked for, as an absolute path: the user sees which
        // folder the program expected it in.
        console::write_line(" " + std::string(rtrim(T_("==> Liste des fichiers introuvable."))) + " " +
                            absolute_path_text(list_path));
        // Started without argument by mistake: how to run one data file.
        console::write_line(" " + std::string(rtrim(T_(latin1<"Pour calculer un fichier de données : kob <fichier de données> [langue] ; aide : kob --help">))));
        console::wait_for_enter();
        console::stop_program(exit_failure);
    }
    struct example {
        std::string name;
        int flag;
    };
    std::vector<example> examples;
    std::string ligne;
    for (int n = 1; n <= max_lignes && units::read_line(run_units::unite_liste, ligne); ++n) {
        ligne = std::string(cut(ligne, largeur_ligne));
        example e;
        INT_DECODE(ligne, e.name, e.flag);
        examples.push_back(e);
    }
    units::close(run_units::unite_liste);

    bool all_succeeded = true;
    for (const auto& e : examples) {
        if (e.name.empty() || e.name.front() == '#') continue;
        const std::string folder = std::string(projects_folder) + e.name + "/";
        // An example without its folder has nowhere to write: it is named
        // and the batch goes on with the next one.
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec)) {
            console::write_line(" " + std::string(rtrim(T_(latin1<"ERREUR : Dossier de l'exemple introuvable :">))) + " " +
                                e.name + " (" + absolute_path_text(folder) + ")");
            all_succeeded = false;
            continue;
        }
        const units::log_opening opening = open_run_log(folder + e.name);
        if (opening == units::log_opening::failed) console::stop_program(exit_failure);
        // Another run of the example is under way: the batch goes on.
        if (opening == units::log_opening::held_by_another) {
            all_succeeded = false;
            continue;
        }
        // An example whose notes folder cannot be made is named, its log
        // closed, and the batch goes on.
        if (!prepare_output_places(folder, e.name)) {
            close_log();
            all_succeeded = false;
            continue;
        }
        if (run_status(KOB_AA_EXECUTER(folder, e.name, e.flag)) != exit_success) all_succeeded = false;
        units::forget_folders();
        if (!close_log()) all_succeeded = false;
    }
    return all_succeeded;
}

int KOB_EXECUTER(const std::vector<std::string>& arguments, const startup_environment& environment) {
    set_glb_code_os(decide_code_os(environment.os), environment.os);
    set_glb_code_langue(decide_code_langue(environment.lang));

    if (arguments.empty()) return KOB_LISTE("A_Liste_Exemples.txt") ? exit_success : exit_failure;
    if (arguments[0] == "--help" || arguments[0] == "-h") {
        // The usage in the language asked for after it, as a run would be.
        if (arguments.size() >= 2 && arguments[1].size() <= largeur_langue)
            set_glb_code_langue(code_of_language_text(arguments[1]));
        write_usage();
        return exit_success;
    }
    if (arguments.size() >= 5) {
        // Always French; the usage follows, as --help prints it, so that the
        // line says what the command takes.
        set_glb_code_langue(code_langue::french);
        console::write_line(" " + T_("ERREUR : nombre d'argument du programme invalide"));
        write_usage();
        console::wait_for_enter();
        return exit_failure;
    }
    return run_one_data_file(arguments);
}

}  // namespace kob
