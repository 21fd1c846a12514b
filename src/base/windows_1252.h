// The windows-1252 code page: the single bytes in which the program holds its
// texts (ISO 8859-1 letters, plus the typographic quotes, dashes, euro sign and
// the few other characters windows-1252 places in 0x80-0x9F).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kob::windows_1252 {

// The character of BYTE; nothing for the five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
std::optional<char32_t> character(unsigned char byte);
// The byte of CODE; nothing when the code page has none.
std::optional<unsigned char> byte_of(char32_t code);
// CODE appended to OUT as UTF-8 (CODE a Unicode scalar value).
void append_utf8(char32_t code, std::string& out);
// TEXT, single bytes, as UTF-8; an undefined byte gives "?".
std::string to_utf8(std::string_view text);

}  // namespace kob::windows_1252
