// Fixed-width text helpers and single-byte literals.
//
// The system's texts have fixed widths, blank-padded and compared without
// trailing blanks. Strings are kept unpadded; these helpers apply a width where
// the system cuts or shows padding. Every text inside the program is ISO 8859-1:
// latin1<"..."> turns a UTF-8 source literal into its single-byte form at
// compile time.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace kob {

// Text without its trailing blanks.
std::string_view rtrim(std::string_view text);
// Text without its leading blanks.
std::string_view ltrim(std::string_view text);
// First `width` characters of the text (all of it when shorter).
std::string_view cut(std::string_view text, std::size_t width);
// Text cut to `width` and blank-padded to exactly `width` characters.
std::string pad(std::string_view text, std::size_t width);
// Leading blanks moved to the end: the text keeps its length.
std::string adjustl(std::string_view text);
// True when the text is empty or holds only blanks.
bool is_blank(std::string_view text);
// Equality of two texts without their trailing blanks.
bool same_text(std::string_view a, std::string_view b);

// A UTF-8 literal held as a template argument.
template <std::size_t N>
struct utf8_literal {
    char bytes[N]{};
    consteval utf8_literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
    }
};

namespace detail {

// Converts a UTF-8 literal of Latin-1 letters to single bytes; any code point
// beyond U+00FF does not compile.
template <utf8_literal S>
consteval auto latin1_bytes() {
    constexpr std::size_t n = sizeof(S.bytes) - 1;
    struct result {
        std::array<char, n + 1> data{};
        std::size_t size = 0;
    } out;
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(S.bytes[i]);
        if (c < 0x80) {
            out.data[out.size++] = static_cast<char>(c);
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < n) {
            const auto d = static_cast<unsigned char>(S.bytes[i + 1]);
            if ((d & 0xC0) != 0x80) throw "invalid UTF-8 in a single-byte literal";
            out.data[out.size++] = static_cast<char>(((c & 0x03) << 6) | (d & 0x3F));
            ++i;
        } else {
            throw "character outside ISO 8859-1 in a single-byte literal";
        }
    }
    return out;
}

template <utf8_literal S>
inline constexpr auto latin1_storage = latin1_bytes<S>();

}  // namespace detail

namespace literals {
// latin1<"Problème"> is the 8-byte ISO 8859-1 text. A variable template and
// not a literal operator: clang 14 crashes printing a user-defined literal
// whose template argument is a class, as any failed constant evaluation of a
// std::string built from such a literal makes it do.
template <utf8_literal S>
inline constexpr std::string_view latin1{detail::latin1_storage<S>.data.data(), detail::latin1_storage<S>.size};
}  // namespace literals

// The degree sign of the refusals' angles.
inline constexpr std::string_view degree_sign = literals::latin1<"°">;

// Single-byte text to UTF-8, for tests and diagnostics only.
std::string latin1_to_utf8(std::string_view text);

}  // namespace kob
