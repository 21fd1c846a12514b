// The kernel's program: reads its command line and environment and runs.
#include <cstdlib>
#include <string>
#include <vector>

#include "kob_executer.h"

namespace {

std::optional<std::string> environment_value(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return kob::KOB_EXECUTER(arguments, {.os = environment_value("OS"), .lang = environment_value("LANG")});
}
