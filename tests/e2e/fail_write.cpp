// Loaded before the program (LD_PRELOAD): one write to a document fails as
// on a full disk. The writes counted are those to a document's temporary
// ("<name>.<unit>.part"); the one numbered KOB_FAIL_WRITE (from 1) returns
// ENOSPC. With KOB_COUNT_WRITES, their count is written to that file when
// the program ends.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using write_function = ssize_t (*)(int, const void*, size_t);

long counted = 0;

bool is_temporary(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    return n > 5 && std::memcmp(target + n - 5, ".part", 5) == 0;
}

struct count_report {
    ~count_report() {
        const char* file = std::getenv("KOB_COUNT_WRITES");
        if (file == nullptr) return;
        if (std::FILE* out = std::fopen(file, "w")) {
            std::fprintf(out, "%ld\n", counted);
            std::fclose(out);
        }
    }
} report;

}  // namespace

extern "C" ssize_t write(int fd, const void* buffer, size_t size) {
    static const auto real = reinterpret_cast<write_function>(::dlsym(RTLD_NEXT, "write"));
    if (fd > 2 && is_temporary(fd)) {
        ++counted;
        const char* at = std::getenv("KOB_FAIL_WRITE");
        if (at != nullptr && std::atol(at) == counted) {
            errno = ENOSPC;
            return -1;
        }
    }
    return real(fd, buffer, size);
}
