#include "kob_00_sys_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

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

namespace {

// Deletes what the folder open on FD holds, its sub-folders through their
// own descriptors, never through a link. SHOWN is the folder's path as told;
// the first entry that stays is kept in IN_THE_WAY.
void empty_folder(int fd, const std::string& shown, units::write_failure& in_the_way, int depth) {
    const auto stays = [&](const std::string& entry, int reason) {
        if (in_the_way.path.empty()) in_the_way = units::write_failure{.path = entry, .reason = reason};
    };
    const int listing = ::dup(fd);
    DIR* folder = listing < 0 ? nullptr : ::fdopendir(listing);
    if (folder == nullptr) {
        stays(shown, errno);
        if (listing >= 0) ::close(listing);
        return;
    }
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(folder)) {
        const std::string_view name = e->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(folder);
    for (const std::string& name : names) {
        const std::string entry = shown + "/" + name;
        struct stat st {};
        if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) stays(entry, errno);
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            // A tree deeper than any run makes is left where it stands.
            constexpr int deepest = 64;
            if (depth >= deepest) {
                stays(entry, ELOOP);
                continue;
            }
            const int sub = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub < 0) {
                stays(entry, errno);
                continue;
            }
            empty_folder(sub, entry, in_the_way, depth + 1);
            ::close(sub);
            if (::unlinkat(fd, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) stays(entry, errno);
        } else if (::unlinkat(fd, name.c_str(), 0) != 0 && errno != ENOENT) {
            stays(entry, errno);
        }
    }
}

}  // namespace

void KOB_00_SYS_FOLDERDELETE(std::string_view path, units::write_failure* in_the_way) {
    require_known_system(run_units::unite_log, "suppression du dossier", absolute_text(path));
    units::write_failure first;
    std::error_code ec;
    const fs::path target = path_of(path);
    // The run lets go of what it held there.
    units::forget_folders(target.string());
    const fs::file_status own = fs::symlink_status(target, ec);
    // A link to a folder, or to nothing, goes itself, never what it points
    // to: the folder then made in its place is a real one.
    if (fs::is_symlink(own)) {
        const fs::file_status pointed = fs::status(target, ec);
        if (fs::is_directory(pointed) || !fs::exists(pointed)) fs::remove(target, ec);
    } else if (fs::is_directory(own)) {
        // A plain file of that name is not a folder and stays.
        const std::string shown = absolute_text(path);
        const int fd = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            first = units::write_failure{.path = shown, .reason = errno};
        } else {
            empty_folder(fd, shown, first, 0);
            ::close(fd);
            if (::rmdir(target.c_str()) != 0 && errno != ENOENT && first.path.empty())
                first = units::write_failure{.path = shown, .reason = errno};
        }
    }
    if (in_the_way != nullptr) *in_the_way = first;
}

void KOB_00_SYS_FOLDERCREATE(std::string_view path, units::write_failure* failure) {
    require_known_system(run_units::unite_log, latin1<"création du dossier">, absolute_text(path));
    units::write_failure made;
    if (units::make_folder(path_of(path).string(), made)) made = units::write_failure{.path = made.path};
    if (failure != nullptr) *failure = made;
}

std::string standing_text(units::standing what) {
    std::string_view stands;
    switch (what) {
        case units::standing::nothing: return {};
        case units::standing::file: stands = "un fichier occupe ce nom"; break;
        case units::standing::folder: stands = "un dossier occupe ce nom"; break;
        case units::standing::link: stands = "un lien symbolique occupe ce nom"; break;
        case units::standing::fifo: stands = latin1<"un tube nommé (fifo) occupe ce nom">; break;
        case units::standing::special: stands = latin1<"un fichier spécial (périphérique ou socket) occupe ce nom">; break;
    }
    return " : " + std::string(rtrim(T_(stands))) + " ; " +
           std::string(rtrim(T_("supprimez-le ou renommez-le, puis relancez le calcul")));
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
