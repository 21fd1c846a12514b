#include "text_units.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

namespace kob::units {
namespace {

namespace fs = std::filesystem;

// The temporary files being written, as a stop signal's handler reads them:
// plain fixed storage, a slot's path written before it is marked in use. A
// path that does not fit, or a slot not found, leaves its temporary behind
// after a stop: never a cut document under its own name.
constexpr std::size_t max_temporaries = 64;
struct temporary_slot {
    volatile std::sig_atomic_t in_use = 0;
    char path[PATH_MAX] = {};
};
temporary_slot temporaries[max_temporaries];

int hold_temporary(const std::string& path) {
    std::error_code ec;
    const std::string absolute = fs::absolute(path, ec).string();
    if (ec || absolute.size() >= PATH_MAX) return -1;
    for (std::size_t i = 0; i < max_temporaries; ++i) {
        if (temporaries[i].in_use) continue;
        std::memcpy(temporaries[i].path, absolute.c_str(), absolute.size() + 1);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        temporaries[i].in_use = 1;
        return static_cast<int>(i);
    }
    return -1;
}

void release_temporary(int slot) {
    if (slot >= 0) temporaries[slot].in_use = 0;
}

extern "C" void remove_temporaries_and_stop(int signal_number) {
    for (auto& t : temporaries)
        if (t.in_use) ::unlink(t.path);
    // The stop goes on as the signal's own: the default action, raised again.
    ::signal(signal_number, SIG_DFL);
    ::raise(signal_number);
}

struct open_unit {
    std::string path;
    std::unique_ptr<std::ofstream> out;
    std::unique_ptr<std::ifstream> in;
    // A document is written under this name and renamed to `path` once
    // closed whole; empty when written directly under its name.
    std::string aside;
    int slot = -1;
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

// In the document's own folder, so that the renaming is atomic.
std::string temporary_name(const std::string& path, std::string_view tag) {
    const fs::path p(path);
    return (p.parent_path() / (p.filename().string() + "." + std::string(tag) + ".part")).string();
}

// Opens a stream writing PATH (aside under a temporary name of TAG, unless
// DIRECT). False with errno set when it cannot be opened.
bool open_stream(open_unit& u, const std::string& path, std::string_view tag, bool direct) {
    std::error_code ec;
    // A folder in the document's place refuses it now, not at its closing.
    if (fs::is_directory(path, ec)) {
        errno = EISDIR;
        return false;
    }
    u.path = path;
    u.aside = direct ? std::string() : temporary_name(path, tag);
    if (!direct) u.slot = hold_temporary(u.aside);
    errno = 0;
    u.out = std::make_unique<std::ofstream>(direct ? path : u.aside,
                                            std::ios::out | std::ios::trunc | std::ios::binary);
    if (u.out->is_open()) return true;
    const int reason = errno;
    release_temporary(u.slot);
    errno = reason;
    return false;
}

// Closes the stream of U. Kept and whole, the document takes its name; else
// it is deleted, and a document to keep that could not be written whole is
// recorded. False then.
bool finish(open_unit& u, bool keep) {
    if (u.out) {
        // The last buffer reaches the file here: its failure counts too.
        errno = 0;
        u.out->close();
        note_state(u);
    }
    std::error_code ec;
    if (keep && !u.failed && !u.aside.empty()) {
        fs::rename(u.aside, u.path, ec);
        if (ec) {
            u.failed = true;
            u.reason = ec.value();
        }
    }
    const bool cut = keep && u.failed;
    if (!keep || cut) {
        if (!u.aside.empty()) fs::remove(u.aside, ec);
        fs::remove(u.path, ec);
    }
    release_temporary(u.slot);
    u.slot = -1;
    if (!cut) return true;
    recorded_failures().push_back(write_failure{u.path, u.reason});
    return false;
}

}  // namespace

bool open_write(int unit, const std::string& path, write_mode mode) {
    close(unit);
    open_unit u;
    if (!open_stream(u, path, std::to_string(unit), mode == write_mode::direct)) return false;
    table()[unit] = std::move(u);
    return true;
}

bool open_read(int unit, const std::string& path) {
    close(unit);
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    auto stream = std::make_unique<std::ifstream>(path, std::ios::in | std::ios::binary);
    if (!stream->is_open()) return false;
    open_unit u;
    u.path = path;
    u.in = std::move(stream);
    table()[unit] = std::move(u);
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
    open_unit u = std::move(it->second);
    table().erase(it);
    return finish(u, keep);
}

bool copy_file(const std::string& source, const std::string& target) {
    open_unit u;
    if (!open_stream(u, target, "copy", false)) {
        recorded_failures().push_back(write_failure{target, errno});
        return false;
    }
    errno = 0;
    std::ifstream in(source, std::ios::in | std::ios::binary);
    if (!in.is_open()) {
        u.failed = true;
        u.reason = errno;
    }
    char buffer[1 << 16];
    while (!u.failed && in) {
        in.read(buffer, sizeof buffer);
        // A source the system cannot read is a copy not made whole.
        if (in.bad()) {
            u.failed = true;
            u.reason = errno;
            break;
        }
        errno = 0;
        u.out->write(buffer, in.gcount());
        note_state(u);
    }
    return finish(u, true);
}

void remove_leftover_temporaries(const std::string& path) {
    const fs::path p(path);
    const std::string prefix = p.filename().string() + ".";
    std::error_code ec;
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() + 5 || !name.starts_with(prefix) || !name.ends_with(".part")) continue;
        // Only this program's own: the unit number or "copy" between the two.
        const std::string tag = name.substr(prefix.size(), name.size() - prefix.size() - 5);
        if (tag != "copy" && tag.find_first_not_of("0123456789") != std::string::npos) continue;
        std::error_code ignored;
        if (it->is_regular_file(ignored)) fs::remove(it->path(), ignored);
    }
}

void handle_stop_signals() {
    struct sigaction action {};
    action.sa_handler = remove_temporaries_and_stop;
    sigemptyset(&action.sa_mask);
    for (const int s : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&action.sa_mask, s);
    for (const int s : {SIGTERM, SIGINT, SIGHUP}) {
        // A signal the caller ignores (a run under nohup, or in the
        // background of a script) stays ignored.
        struct sigaction before {};
        if (sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(s, &action, nullptr);
    }
    // Past a file-size limit a write fails, as on a full disk, and is told.
    ::signal(SIGXFSZ, SIG_IGN);
}

const std::vector<write_failure>& write_failures() { return recorded_failures(); }

void clear_write_failures() { recorded_failures().clear(); }

void close_all() {
    while (!table().empty()) close(table().begin()->first);
}

void close_all_on_stop() {
    while (!table().empty()) {
        const auto it = table().begin();
        close(it->first, it->second.aside.empty());
    }
}

}  // namespace kob::units
