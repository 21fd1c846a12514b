#include "text_units.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

namespace kob::units {
namespace {

struct open_unit {
    std::string path;
    std::unique_ptr<std::ofstream> out;
    std::unique_ptr<std::ifstream> in;
    // The system's reason of the first write that failed, kept at once:
    // a later call may change errno.
    bool failed = false;
    int reason = 0;
};

std::map<int, open_unit>& table() {
    static std::map<int, open_unit> units;
    return units;
}

std::vector<write_failure>& recorded_failures() {
    static std::vector<write_failure> failures;
    return failures;
}

open_unit* writer(int unit) {
    auto it = table().find(unit);
    return it == table().end() || !it->second.out ? nullptr : &it->second;
}

// The stream's state after a write or a flush: a buffer the system refused
// (no space, a size limit) leaves it bad for good.
void note_state(open_unit& u) {
    if (u.failed || *u.out) return;
    u.failed = true;
    u.reason = errno;
}

}  // namespace

bool open_write(int unit, const std::string& path) {
    close(unit);
    auto stream = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!stream->is_open()) return false;
    table()[unit] = open_unit{path, std::move(stream), nullptr};
    return true;
}

bool open_read(int unit, const std::string& path) {
    close(unit);
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    auto stream = std::make_unique<std::ifstream>(path, std::ios::in | std::ios::binary);
    if (!stream->is_open()) return false;
    table()[unit] = open_unit{path, nullptr, std::move(stream)};
    return true;
}

bool is_open(int unit) { return table().count(unit) != 0; }

void write_line(int unit, std::string_view text) {
    if (auto* u = writer(unit)) {
        errno = 0;
        u->out->write(text.data(), static_cast<std::streamsize>(text.size()));
        u->out->put('\n');
        note_state(*u);
    }
}

void write_open(int unit, std::string_view text) {
    if (auto* u = writer(unit)) {
        errno = 0;
        u->out->write(text.data(), static_cast<std::streamsize>(text.size()));
        note_state(*u);
    }
}

bool read_line(int unit, std::string& line) { return read_record(unit, line) == read_result::line; }

read_result read_record(int unit, std::string& line) {
    auto it = table().find(unit);
    if (it == table().end() || !it->second.in) return read_result::failure;
    std::ifstream& in = *it->second.in;
    if (!std::getline(in, line)) return in.bad() || !in.eof() ? read_result::failure : read_result::end_of_file;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return read_result::line;
}

bool rewind(int unit) {
    auto it = table().find(unit);
    if (it == table().end() || !it->second.in) return false;
    it->second.in->clear();
    it->second.in->seekg(0);
    return static_cast<bool>(*it->second.in);
}

std::string path(int unit) {
    auto it = table().find(unit);
    return it == table().end() ? std::string() : it->second.path;
}

bool close(int unit, bool keep) {
    auto it = table().find(unit);
    if (it == table().end()) return true;
    open_unit& u = it->second;
    if (u.out) {
        // The last buffer reaches the file here: its failure counts too.
        errno = 0;
        u.out->close();
        note_state(u);
    }
    const std::string path = u.path;
    const bool cut = keep && u.failed;
    const int reason = u.reason;
    table().erase(it);
    if (!keep || cut) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    if (!cut) return true;
    recorded_failures().push_back(write_failure{path, reason});
    return false;
}

const std::vector<write_failure>& write_failures() { return recorded_failures(); }

void clear_write_failures() { recorded_failures().clear(); }

void close_all() {
    while (!table().empty()) close(table().begin()->first);
}

}  // namespace kob::units
