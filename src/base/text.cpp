#include "text.h"

#include <algorithm>

namespace kob {

std::string_view rtrim(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

std::string_view ltrim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view cut(std::string_view text, std::size_t width) {
    return text.substr(0, std::min(width, text.size()));
}

std::string pad(std::string_view text, std::size_t width) {
    std::string out(cut(text, width));
    out.resize(width, ' ');
    return out;
}

std::string adjustl(std::string_view text) {
    std::string out(ltrim(text));
    out.resize(text.size(), ' ');
    return out;
}

bool is_blank(std::string_view text) { return rtrim(text).empty(); }

bool same_text(std::string_view a, std::string_view b) { return rtrim(a) == rtrim(b); }

std::string latin1_to_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace kob
