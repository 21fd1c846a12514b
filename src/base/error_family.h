// What every error family of the program shares: the first code recorded since
// the last clear wins, and the error line is built piece by piece at a fixed
// width.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text.h"

namespace kob {

class first_error {
public:
    // Records `code` when nothing is recorded yet; 0 and negative codes never are.
    void record(int code) {
        if (code_ == 0 && code > 0) code_ = code;
    }
    // IERR, when given, receives the recorded code (0 when none).
    void give(int* ierr) const {
        if (ierr) *ierr = code_;
    }
    int code() const { return code_; }
    bool exists() const { return code_ != 0; }
    void clear() { code_ = 0; }

private:
    int code_ = 0;
};

// The error line followed by one blank and `more`, the line's trailing blanks
// dropped first, the result cut to `width`.
inline std::string extend_error_line(std::string_view line, std::string_view more, std::size_t width) {
    std::string out(rtrim(line));
    out += ' ';
    out += more;
    return std::string(cut(out, width));
}

}  // namespace kob
