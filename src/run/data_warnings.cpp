#include "data_warnings.h"

#include "console.h"
#include "run_units.h"
#include "text_units.h"

namespace kob {
namespace {

std::vector<std::string>& kept() {
    static std::vector<std::string> lines;
    return lines;
}

}  // namespace

void warn_data_reading(const std::string& line) {
    console::write_line(line);
    units::write_line(run_units::unite_log, line);
    kept().push_back(line);
}

void restate_data_reading_warning(const std::string& before, const std::string& after) {
    for (std::string& line : kept()) {
        if (line == before) {
            line = after;
            return;
        }
    }
}

const std::vector<std::string>& data_reading_warnings() { return kept(); }

void reset_data_reading_warnings() { kept().clear(); }

}  // namespace kob
