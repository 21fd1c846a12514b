#include "shipped_files.h"

#include <filesystem>
#include <system_error>

namespace kob {

std::string shipped_folder() {
    namespace fs = std::filesystem;
    constexpr const char* beside_working_folder = "../exe/";
    std::error_code ec;
    if (fs::is_directory("../exe", ec)) return beside_working_folder;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec || self.empty() || !self.has_parent_path()) return beside_working_folder;
    std::string folder = self.parent_path().string();
    if (folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace kob
