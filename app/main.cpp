// The kernel's program: reads its command line and environment and runs.
#include <cstdlib>
#include <string>
#include <vector>

#include "console.h"
#include "kob_executer.h"
#include "text_units.h"

namespace {

std::optional<std::string> environment_value(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    kob::units::handle_stop_signals();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The console speaks the terminal's character set; documents and log keep theirs.
    const auto lc_all = environment_value("LC_ALL");
    const auto lc_ctype = environment_value("LC_CTYPE");
    const auto lang = environment_value("LANG");
    kob::console::set_charset(kob::console::charset_of_locale(lc_all, lc_ctype, lang));
    return kob::KOB_EXECUTER(arguments, {.os = environment_value("OS"), .lang = lang});
}
