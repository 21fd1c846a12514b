// File and folder operations of a run, and the operating-system code.
//
// The operations act through std::filesystem on the path as given (forward
// slashes work everywhere); no command interpreter is ever started. They report
// nothing (but a folder not made, when asked): a missing file or an existing
// folder is not a failure. With no known operating system (code 0) the first
// operation shows the system error, waits for Enter and stops the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text_units.h"

namespace kob {

// Operating-system codes (CODE_OS).
namespace code_os {
inline constexpr int no_system = 0;
inline constexpr int windows_system = 291085;
inline constexpr int linux_system = 291086;
inline constexpr int macos_system = 291087;
}  // namespace code_os

// GLB_CODE_OS: 0 at load, set once by the start-up, with the value of OS it
// was decided from (nothing when OS is unset), which the system error names.
int glb_code_os();
void set_glb_code_os(int code, std::optional<std::string> valeur_os = std::nullopt);

// Deletes the named file (only that file; a folder of that name stays).
void KOB_00_SYS_FILEDELETE(std::string_view path);
// Deletes the named folder with everything in it, never following a link
// inside it (a link goes itself). A link at the folder's name, to a folder
// or to nothing, is removed itself, its target left untouched; a file of
// that name (or a link to one) stays. What cannot be deleted stays and the
// rest goes; with IN_THE_WAY, the first entry that stayed and the system's
// reason (an empty path when everything went).
void KOB_00_SYS_FOLDERDELETE(std::string_view path, units::write_failure* in_the_way = nullptr);
// Makes the named folder new (its parent must exist), never reusing an
// existing folder or link, and holds it for the run's documents
// (units::make_folder). With FAILURE, the folder, the system's reason and
// what stands at its name when it could not be made (reason 0 when made).
void KOB_00_SYS_FOLDERCREATE(std::string_view path, units::write_failure* failure = nullptr);
// " : <what stands at a name the run needs> ; <what to do with it>", to
// follow the name: empty for nothing.
std::string standing_text(units::standing what);
// Renames a file, replacing an existing file of the new name.
void KOB_00_SYS_FILERENAME(std::string_view old_path, std::string_view new_path);

// A path as the user finds it in a message: absolute and normalised, whatever
// folder the run is in; the path as given when the system cannot tell.
std::string absolute_path_text(const std::string& path);

}  // namespace kob
