#include "kob_00_sys_system.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>

#include "console.h"
#include "kob_00_t_traduction.h"
#include "run_units.h"
#include "text.h"
#include "text_units.h"

namespace kob {
namespace {

namespace fs = std::filesystem;
using namespace kob::literals;

int code_os_value = code_os::no_system;
std::optional<std::string> os_value;

// The path as the operation uses it: trailing blanks do not count.
fs::path path_of(std::string_view text) { return fs::path(std::string(rtrim(text))); }

// A path as the user finds it, trailing blanks aside.
std::string absolute_text(std::string_view text) { return absolute_path_text(path_of(text).string()); }

// With no known system nothing is done: the message, naming the operation
// stopped (OPERATION, French, and the file or folder WHAT), the value of OS
// read and the accepted ones, the wait and the stop. Returns when the
// system is known.
void require_known_system(int message_unit, std::string_view operation, const std::string& what) {
    if (code_os_value == code_os::windows_system || code_os_value == code_os::linux_system ||
        code_os_value == code_os::macos_system)
        return;
    const std::string read = os_value ? "OS = \"" + *os_value + "\"" : std::string("OS");
    const std::string line = std::string(rtrim(T_("ERREUR :"))) + " " +
                             std::string(rtrim(T_(latin1<"Erreur du Sytème d'exploitation">))) + " " + T_(":") + " " +
                             T_(operation) + " " + what + " " + T_(":") + " " + read + " ; " +
                             std::string(rtrim(T_(latin1<"valeurs acceptées : OS non défini, Windows_NT, LINUX, OSX">)));
    units::write_line(message_unit, line);
    console::write_line(" " + line);
    console::wait_for_enter();
    console::stop_program(1);
}

}  // namespace



int glb_code_os() { return code_os_value; }
void set_glb_code_os(int code, std::optional<std::string> valeur_os) {
    code_os_value = code;
    os_value = std::move(valeur_os);
}

void KOB_00_SYS_FILEDELETE(std::string_view path) {
    require_known_system(run_units::unite_jamais_ouverte, "suppression du fichier", absolute_text(path));
    std::error_code ec;
    const fs::path target = path_of(path);
    if (fs::is_directory(fs::symlink_status(target, ec))) return;
    fs::remove(target, ec);
}

void KOB_00_SYS_FOLDERDELETE(std::string_view path) {
    require_known_system(run_units::unite_log, "suppression du dossier", absolute_text(path));
    std::error_code ec;
    const fs::path target = path_of(path);
    const fs::file_status own = fs::symlink_status(target, ec);
    // A link to a folder, or to nothing, goes itself, never what it points
    // to: the folder then made in its place is a real one.
    if (fs::is_symlink(own)) {
        const fs::file_status pointed = fs::status(target, ec);
        if (fs::is_directory(pointed) || !fs::exists(pointed)) fs::remove(target, ec);
        return;
    }
    // A plain file of that name is not a folder and stays.
    if (!fs::is_directory(own)) return;
    fs::remove_all(target, ec);
}

void KOB_00_SYS_FOLDERCREATE(std::string_view path, int* reason) {
    require_known_system(run_units::unite_log, latin1<"création du dossier">, absolute_text(path));
    std::error_code ec;
    fs::create_directory(path_of(path), ec);
    if (reason == nullptr) return;
    // A plain file of that name is no folder: the system's EEXIST says so.
    std::error_code ignored;
    *reason = fs::is_directory(path_of(path), ignored) ? 0 : (ec ? ec.value() : ENOTDIR);
}

void KOB_00_SYS_FILERENAME(std::string_view old_path, std::string_view new_path) {
    require_known_system(run_units::unite_log, "renommage du fichier",
                         absolute_text(old_path) + " -> " + absolute_text(new_path));
    std::error_code ec;
    fs::rename(path_of(old_path), path_of(new_path), ec);
}

std::string absolute_path_text(const std::string& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(fs::path(path), ec).lexically_normal();
    return ec ? path : absolute.string();
}

}  // namespace kob
