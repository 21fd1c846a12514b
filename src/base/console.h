// The console: one line written, one line read, and the program's stop.
#pragma once

#include <optional>
#include <string_view>

namespace kob::console {

// The character set of the console's lines. The program's texts are
// windows-1252 bytes; a UTF-8 terminal would show their accents as garbage.
enum class charset { windows_1252, utf8 };
// The terminal's character set as the locale variables give it (nothing:
// unset): the first non-empty of LC_ALL, LC_CTYPE and LANG decides, by its
// codeset, the part after '.' (the whole value when it has none) up to any
// '@'; "UTF-8" or "utf8", letter case aside, gives UTF-8, anything else
// (C, POSIX, ISO-8859-1, none set) windows-1252.
charset charset_of_locale(std::optional<std::string_view> lc_all, std::optional<std::string_view> lc_ctype,
                          std::optional<std::string_view> lang);
// The character set of the lines written from now on (windows-1252 at start).
void set_charset(charset value);
charset current_charset();

// While muted, write_line writes nothing (a calculation run to test a wall).
// Returns the setting before, to be put back.
bool set_muted(bool muted);
// Writes `text` (single bytes) as one line on standard output, in the
// console's character set.
void write_line(std::string_view text);
// Waits for the user to press Enter: reads one line and ignores it. Returns at
// once at the end of input (no console attached).
void wait_for_enter();
// Ends the program with `status`: open units are closed (their files kept) and
// standard output is flushed first.
[[noreturn]] void stop_program(int status);

}  // namespace kob::console
