#include "windows_1252.h"

#include <cstdint>

namespace kob::windows_1252 {
namespace {

// Characters of bytes 0x80 to 0x9F; 0 where the code page defines none.
constexpr char32_t high_controls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

std::optional<char32_t> character(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0) return byte;
    const char32_t code = high_controls[byte - 0x80];
    if (code == 0) return std::nullopt;
    return code;
}

std::optional<unsigned char> byte_of(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<unsigned char>(code);
    for (unsigned k = 0; k < 32; ++k) {
        if (high_controls[k] != 0 && high_controls[k] == code) return static_cast<unsigned char>(0x80 + k);
    }
    return std::nullopt;
}

void append_utf8(char32_t code, std::string& out) {
    const auto put = [&out](std::uint32_t v) { out += static_cast<char>(v); };
    const auto c = static_cast<std::uint32_t>(code);
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

std::string to_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const char ch : text) {
        const std::optional<char32_t> code = character(static_cast<unsigned char>(ch));
        append_utf8(code.value_or(U'?'), out);
    }
    return out;
}

}  // namespace kob::windows_1252
