#include "text_units.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#if defined(__linux__)
#include <sys/sysmacros.h>
#endif
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <utility>

namespace kob::units {
namespace {

namespace fs = std::filesystem;

// The temporary files being written, as a stop signal's handler reads them:
// plain fixed storage, a slot's path written before it is marked in use. A
// path that does not fit, or a slot not found, leaves its temporary behind
// after a stop: never a cut document under its own name.
constexpr std::size_t max_temporaries = 128;
struct temporary_slot {
    volatile std::sig_atomic_t in_use = 0;
    // The folder the name is read from: a folder this run made, or the
    // working folder with an absolute path.
    int dir = AT_FDCWD;
    char path[PATH_MAX] = {};
};
temporary_slot temporaries[max_temporaries];

// A name as the system's *at calls read it: relative to a folder this run
// made and holds open, so that nothing planted at the folder's own name (a
// link) ever receives a document; else the path, from the working folder.
struct place {
    int dir = AT_FDCWD;
    std::string name;
};

int hold_temporary(const place& at) {
    std::string name = at.name;
    if (at.dir == AT_FDCWD) {
        std::error_code ec;
        name = fs::absolute(at.name, ec).string();
        if (ec) return -1;
    }
    if (name.size() >= PATH_MAX) return -1;
    for (std::size_t i = 0; i < max_temporaries; ++i) {
        if (temporaries[i].in_use) continue;
        temporaries[i].dir = at.dir;
        std::memcpy(temporaries[i].path, name.c_str(), name.size() + 1);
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
        if (t.in_use) ::unlinkat(t.dir, t.path, 0);
    // The stop goes on as the signal's own: the default action, raised again.
    ::signal(signal_number, SIG_DFL);
    ::raise(signal_number);
}

// The folders this run made for its documents, each held open from its
// making: a document whose folder is one of them is made, renamed and
// deleted in that very folder, whatever comes to stand at its path.
struct made_folder {
    std::string key;
    int fd = -1;
};
std::vector<made_folder>& folders() {
    static std::vector<made_folder> made;
    return made;
}

// A folder's path as the registry compares it: absolute, normalised, without
// a final separator.
std::string folder_key(const fs::path& folder) {
    std::error_code ec;
    std::string key = fs::absolute(folder.empty() ? fs::path(".") : folder, ec).lexically_normal().string();
    while (key.size() > 1 && key.back() == '/') key.pop_back();
    return key;
}

place locate(const std::string& path) {
    if (folders().empty()) return {AT_FDCWD, path};
    const fs::path p(path);
    const std::string key = folder_key(p.parent_path());
    for (const made_folder& f : folders())
        if (f.key == key) return {f.fd, p.filename().string()};
    return {AT_FDCWD, path};
}

struct open_unit {
    std::string path;
    place at;
    // Written through the system's own calls, so that a temporary is made
    // exclusively and the system's reason of a failed write is exact.
    int fd = -1;
    std::string pending;
    std::unique_ptr<std::istream> in;
    // A document is written under this name and renamed to `path` once
    // closed whole; empty when written directly under its name.
    std::string aside;
    place aside_at;
    int slot = -1;
    // The system's reason of the first write that failed, kept at once:
    // a later call may change errno.
    bool failed = false;
    int reason = 0;
    // The file written, as the system knows it: what this program put
    // under the document's name, and only that, may be deleted later.
    dev_t device = 0;
    ino_t inode = 0;
};

// Bytes gathered before they are handed to the system.
constexpr std::size_t buffer_size = 1 << 16;

std::map<int, open_unit>& table() {
    static std::map<int, open_unit> units;
    return units;
}

std::vector<write_failure>& recorded_failures() {
    static std::vector<write_failure> failures;
    return failures;
}

// The documents this program has put under their names, each with its file:
// dropping a document deletes the file under its name only when it is still
// the one written here, never another run's.
struct written_file {
    place at;
    dev_t device = 0;
    ino_t inode = 0;
};
std::map<std::string, written_file>& published() {
    static std::map<std::string, written_file> files;
    return files;
}

// Deletes the file under PATH when it is the one this program published.
void remove_own(const std::string& path) {
    const auto it = published().find(path);
    if (it == published().end()) return;
    const place& at = it->second.at;
    struct stat standing {};
    if (::fstatat(at.dir, at.name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0 &&
        standing.st_dev == it->second.device && standing.st_ino == it->second.inode)
        ::unlinkat(at.dir, at.name.c_str(), 0);
    published().erase(it);
}

// PATH (found at AT) now holds the file written aside (of DEVICE and INODE).
void note_published(const std::string& path, const place& at, dev_t device, ino_t inode) {
    published()[path] = written_file{at, device, inode};
}

std::string& last_failed_path() {
    static std::string path;
    return path;
}

// Documents closed whole while held: each keeps its temporary (and its slot,
// so that a stop signal deletes it) until published or discarded.
struct held_document {
    std::string path;
    place at;
    place aside_at;
    int slot = -1;
    dev_t device = 0;
    ino_t inode = 0;
    // The set the document was written in: a search writes the documents
    // of the wall it keeps as a new set.
    int set = 0;
};
bool holding = false;
int held_set = 0;
std::vector<held_document>& held() {
    static std::vector<held_document> documents;
    return documents;
}

open_unit* writer(int unit) {
    auto it = table().find(unit);
    return it == table().end() || it->second.fd < 0 ? nullptr : &it->second;
}

// Hands the pending bytes of U to the system; the first failure is kept.
void flush(open_unit& u) {
    std::size_t done = 0;
    while (!u.failed && done < u.pending.size()) {
        const ssize_t n = ::write(u.fd, u.pending.data() + done, u.pending.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            u.failed = true;
            // A write that takes nothing without a reason is a full disk.
            u.reason = n < 0 ? errno : ENOSPC;
        }
    }
    u.pending.clear();
}

void append(open_unit& u, std::string_view text) {
    if (u.failed) return;
    u.pending.append(text);
    if (u.pending.size() >= buffer_size) flush(u);
}

// In the document's own folder, so that the renaming is atomic.
std::string temporary_name(const std::string& path, std::string_view tag) {
    const fs::path p(path);
    return (p.parent_path() / (p.filename().string() + "." + std::string(tag) + ".part")).string();
}

// Makes the temporary PATH new, for writing, never through a link: a link,
// a file or an empty folder at its name is removed first (a link itself,
// not what it points to). A folder with files in it refuses it (EISDIR).
// The descriptor, or -1 with errno set and STANDING true when what stands at
// the temporary's name refused it (the folder refused it otherwise).
int create_temporary(const place& at, bool& standing_refused) {
    constexpr int tries = 4;
    const char* name = at.name.c_str();
    for (int i = 0; i < tries; ++i) {
        standing_refused = false;
        const int fd = ::openat(at.dir, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
        standing_refused = true;
        struct stat standing {};
        if (::fstatat(at.dir, name, &standing, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) continue;
            return -1;
        }
        if (S_ISDIR(standing.st_mode)) {
            if (::unlinkat(at.dir, name, AT_REMOVEDIR) == 0 || errno == ENOENT) continue;
            errno = EISDIR;
            return -1;
        }
        if (::unlinkat(at.dir, name, 0) != 0 && errno != ENOENT) return -1;
    }
    errno = EEXIST;
    return -1;
}

// The process holding a lock on the file open on FD, as the system lists its
// locks (/proc/locks); 0 when it does not tell.
long lock_holder([[maybe_unused]] int fd) {
#if defined(__linux__)
    struct stat file {};
    if (::fstat(fd, &file) != 0) return 0;
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        // "1: FLOCK  ADVISORY  WRITE 1234 08:01:56789 0 EOF"; a waiting
        // lock's line has "->" after its number.
        char kind[16] = {}, mode[16] = {}, access[16] = {};
        long pid = 0;
        unsigned int major_number = 0, minor_number = 0;
        unsigned long inode = 0;
        const int fields = std::sscanf(line.c_str(), "%*d: %15s %15s %15s %ld %x:%x:%lu", kind, mode, access, &pid,
                                     &major_number, &minor_number, &inode);
        if (fields == 7 && std::string_view(kind) == "FLOCK" && inode == file.st_ino &&
            major_number == major(file.st_dev) && minor_number == minor(file.st_dev) && pid > 0)
            return pid;
    }
#endif
    return 0;
}

// Deletes the documents held aside that DROPPED selects.
template <typename Select>
void discard_held_if(Select dropped) {
    auto& documents = held();
    for (auto it = documents.begin(); it != documents.end();) {
        if (!dropped(*it)) {
            ++it;
            continue;
        }
        ::unlinkat(it->aside_at.dir, it->aside_at.name.c_str(), 0);
        release_temporary(it->slot);
        it = documents.erase(it);
    }
}

// A document held aside under PATH is dropped: a new one replaces it.
void drop_held(const std::string& path) {
    discard_held_if([&path](const held_document& d) { return d.path == path; });
}

// Opens PATH for writing on U (aside under a temporary name of TAG, unless
// DIRECT). False with errno set, and the path refused kept, when it cannot
// be opened.
bool open_stream(open_unit& u, const std::string& path, std::string_view tag, bool direct) {
    last_failed_path() = path;
    const place at = locate(path);
    // A folder in the document's place refuses it now, not at its closing.
    struct stat standing {};
    if (::fstatat(at.dir, at.name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(standing.st_mode)) {
        errno = EISDIR;
        return false;
    }
    drop_held(path);
    u.path = path;
    u.at = at;
    u.aside = direct ? std::string() : temporary_name(path, tag);
    if (direct) {
        u.fd = ::openat(at.dir, at.name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        return u.fd >= 0;
    }
    u.aside_at = {at.dir, at.dir == AT_FDCWD ? u.aside : fs::path(u.aside).filename().string()};
    u.slot = hold_temporary(u.aside_at);
    bool standing_refused = false;
    u.fd = create_temporary(u.aside_at, standing_refused);
    if (u.fd >= 0) return true;
    const int reason = errno;
    release_temporary(u.slot);
    u.slot = -1;
    if (standing_refused) last_failed_path() = u.aside;
    errno = reason;
    return false;
}

// Closes the stream of U. Kept and whole, the document takes its name (or is
// held aside); else its temporary is deleted, and a document to keep that
// could not be written whole is recorded. False then. The file under the
// document's name is never deleted: this run did not write it.
bool finish(open_unit& u, bool keep) {
    if (u.fd >= 0) {
        // The last buffer reaches the file here: its failure counts too.
        flush(u);
        struct stat file {};
        if (::fstat(u.fd, &file) == 0) {
            u.device = file.st_dev;
            u.inode = file.st_ino;
        }
        if (::close(u.fd) != 0 && !u.failed && errno != EINTR) {
            u.failed = true;
            u.reason = errno;
        }
        u.fd = -1;
    }
    if (!u.aside.empty()) {
        if (keep && !u.failed && holding) {
            held().push_back(held_document{u.path, u.at, u.aside_at, u.slot, u.device, u.inode, held_set});
            return true;
        }
        if (keep && !u.failed &&
            ::renameat(u.aside_at.dir, u.aside_at.name.c_str(), u.at.dir, u.at.name.c_str()) != 0) {
            u.failed = true;
            u.reason = errno;
        }
        if (keep && !u.failed) note_published(u.path, u.at, u.device, u.inode);
        if (!keep || u.failed) ::unlinkat(u.aside_at.dir, u.aside_at.name.c_str(), 0);
        // A document dropped: what this program wrote earlier under its
        // name goes with it.
        if (!keep) remove_own(u.path);
    } else if (!keep || u.failed) {
        // A file written directly (the log) is this run's own.
        ::unlinkat(u.at.dir, u.at.name.c_str(), 0);
    }
    release_temporary(u.slot);
    u.slot = -1;
    if (!keep || !u.failed) return true;
    recorded_failures().push_back(write_failure{u.path, u.reason});
    return false;
}

// Opens PATH for the log and locks it: the descriptor, -1 with errno set when
// it cannot be opened, -2 when another process holds the lock (HOLDER set).
// What stands at the name and is not a file of its own (a link, a file
// with other names) is replaced only once the lock shows no run writes it.
int open_locked(const std::string& path, long& holder) {
    // Not emptied before the lock is held: a refused run changes nothing.
    // A FIFO at the log's name refuses it at once instead of waiting.
    constexpr int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    constexpr int tries = 4;
    for (int i = 0; i < tries; ++i) {
        const int fd = ::open(path.c_str(), flags, 0666);
        if (fd < 0 && errno == ELOOP) {
            // A link at the log's name goes itself: what it points to is
            // not this run's, and a running run's log is no link.
            if (::unlink(path.c_str()) != 0 && errno != ENOENT) return -1;
            continue;
        }
        if (fd < 0) return -1;
        // A lock of the open file itself, not of the process: no other
        // opening of the file in this process (a read of the log) lets it go.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            holder = lock_holder(fd);
            ::close(fd);
            return -2;
        }
        // (A file system without locks: the run goes on unguarded.)
        struct stat file {};
        if (::fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && file.st_nlink > 1) {
            // A file that has other names (a hard link outside the folder)
            // is not emptied: the log's name gets a file of its own.
            ::unlink(path.c_str());
            ::close(fd);
            continue;
        }
        const int status = ::fcntl(fd, F_GETFL);
        if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0 || ::ftruncate(fd, 0) != 0) {
            const int reason = errno;
            ::close(fd);
            errno = reason;
            return -1;
        }
        return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

bool open_write(int unit, const std::string& path, write_mode mode) {
    close(unit);
    open_unit u;
    if (!open_stream(u, path, std::to_string(unit), mode == write_mode::direct)) return false;
    table()[unit] = std::move(u);
    return true;
}

const std::string& failed_path() { return last_failed_path(); }

log_opening open_log(int unit, const std::string& path, long& holder) {
    close(unit);
    holder = 0;
    last_failed_path() = path;
    const int fd = open_locked(path, holder);
    if (fd == -2) return log_opening::held_by_another;
    if (fd < 0) return log_opening::failed;
    open_unit u;
    u.path = path;
    u.at = {AT_FDCWD, path};
    u.fd = fd;
    table()[unit] = std::move(u);
    return log_opening::opened;
}

void hold_documents(bool on) { holding = on; }

void hold_new_set() { ++held_set; }

bool publish_held_documents() {
    bool whole = true;
    for (const held_document& d : std::exchange(held(), {})) {
        if (::renameat(d.aside_at.dir, d.aside_at.name.c_str(), d.at.dir, d.at.name.c_str()) != 0) {
            const int reason = errno;
            ::unlinkat(d.aside_at.dir, d.aside_at.name.c_str(), 0);
            recorded_failures().push_back(write_failure{d.path, reason});
            whole = false;
        } else {
            note_published(d.path, d.at, d.device, d.inode);
        }
        release_temporary(d.slot);
    }
    return whole;
}

void discard_held_documents() {
    discard_held_if([](const held_document&) { return true; });
}

void discard_earlier_held_documents() {
    discard_held_if([](const held_document& d) { return d.set != held_set; });
}

namespace {
// The file NAME of the folder made by this run and held on DIR, read whole
// from that folder, never through a link: nothing planted at the folder's
// name or the file's is read in its place. Null when it cannot be read.
std::unique_ptr<std::istream> read_in_made_folder(int dir, const std::string& name) {
    const int fd = ::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    std::string text;
    bool whole = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    char buffer[1 << 16];
    while (whole) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            whole = n == 0;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (!whole) return nullptr;
    return std::make_unique<std::istringstream>(std::move(text), std::ios::in | std::ios::binary);
}
}  // namespace

bool open_read(int unit, const std::string& path) {
    close(unit);
    std::unique_ptr<std::istream> stream;
    if (const place at = locate(path); at.dir != AT_FDCWD) {
        stream = read_in_made_folder(at.dir, at.name);
        if (!stream) return false;
    } else {
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) return false;
        auto file = std::make_unique<std::ifstream>(path, std::ios::in | std::ios::binary);
        if (!file->is_open()) return false;
        stream = std::move(file);
    }
    open_unit u;
    u.path = path;
    u.in = std::move(stream);
    table()[unit] = std::move(u);
    return true;
}

bool is_open(int unit) { return table().count(unit) != 0; }

void write_line(int unit, std::string_view text) {
    if (auto* u = writer(unit)) {
        append(*u, text);
        append(*u, "\n");
        // The log holds each line told, whatever stops the run after it.
        if (u->aside.empty()) flush(*u);
    }
}

void write_open(int unit, std::string_view text) {
    if (auto* u = writer(unit)) append(*u, text);
}

bool read_line(int unit, std::string& line) { return read_record(unit, line) == read_result::line; }

read_result read_record(int unit, std::string& line) {
    auto it = table().find(unit);
    if (it == table().end() || !it->second.in) return read_result::failure;
    std::istream& in = *it->second.in;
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
    // The source is opened first: one that cannot be read is told as such,
    // and no temporary is made for it.
    const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) {
        recorded_failures().push_back(write_failure{source, errno, true});
        return false;
    }
    open_unit u;
    const bool was_holding = std::exchange(holding, false);
    if (!open_stream(u, target, "copy", false)) {
        recorded_failures().push_back(write_failure{last_failed_path(), errno});
        ::close(from);
        holding = was_holding;
        return false;
    }
    std::string buffer(buffer_size, '\0');
    int read_reason = 0;
    while (!u.failed) {
        const ssize_t n = ::read(from, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            read_reason = errno;
            break;
        }
        if (n == 0) break;
        append(u, std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    }
    ::close(from);
    bool whole = false;
    if (read_reason != 0) {
        // The copy is not made: its temporary goes, the source is named.
        finish(u, false);
        recorded_failures().push_back(write_failure{source, read_reason, true});
    } else {
        whole = finish(u, true);
    }
    holding = was_holding;
    return whole;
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

standing standing_at(const std::string& path) {
    const place at = locate(path);
    struct stat st {};
    if (::fstatat(at.dir, at.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return standing::nothing;
    if (S_ISREG(st.st_mode)) return standing::file;
    if (S_ISDIR(st.st_mode)) return standing::folder;
    if (S_ISLNK(st.st_mode)) return standing::link;
    if (S_ISFIFO(st.st_mode)) return standing::fifo;
    return standing::special;
}

bool make_folder(const std::string& path, write_failure& failure, bool take_standing_folder) {
    std::string shown = path;
    while (shown.size() > 1 && shown.back() == '/') shown.pop_back();
    failure = write_failure{.path = shown, .folder = true};
    const place at = locate(shown);
    // Made here and now, then opened without following a link: what the
    // descriptor holds is the folder this run made, whatever is done later
    // at its name.
    constexpr int folder_flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int fd = -1;
    if (::mkdirat(at.dir, at.name.c_str(), 0777) == 0) {
        fd = ::openat(at.dir, at.name.c_str(), folder_flags);
    } else if (errno == EEXIST && take_standing_folder && at.dir == AT_FDCWD) {
        // In a folder the caller made: a real folder is taken, never a link.
        fd = ::openat(at.dir, at.name.c_str(), folder_flags);
        if (fd < 0) errno = EEXIST;
    }
    if (fd < 0) {
        failure.reason = errno;
        failure.what = standing_at(shown);
        return false;
    }
    const std::string key = folder_key(fs::path(shown));
    for (made_folder& f : folders()) {
        if (f.key != key) continue;
        ::close(f.fd);
        f.fd = fd;
        return true;
    }
    folders().push_back(made_folder{key, fd});
    return true;
}

void forget_folders(const std::string& under) {
    const std::string top = under.empty() ? std::string() : folder_key(fs::path(under));
    auto& made = folders();
    for (auto it = made.begin(); it != made.end();) {
        const bool inside = top.empty() || it->key == top || it->key.starts_with(top + "/");
        if (!inside) {
            ++it;
            continue;
        }
        const int fd = it->fd;
        // Nothing written later may be read from a descriptor closed here.
        discard_held_if([fd](const held_document& d) { return d.at.dir == fd; });
        for (auto p = published().begin(); p != published().end();)
            p = p->second.at.dir == fd ? published().erase(p) : std::next(p);
        ::close(fd);
        it = made.erase(it);
    }
}

void record_failure(const write_failure& failure) { recorded_failures().push_back(failure); }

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
    discard_held_documents();
}

}  // namespace kob::units
