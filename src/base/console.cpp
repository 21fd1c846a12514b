#include "console.h"

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

#include "text_units.h"
#include "windows_1252.h"

namespace kob::console {
namespace {

charset console_charset = charset::windows_1252;
bool console_muette = false;

bool is_utf8_name(std::string_view name) {
    std::string folded;
    for (const char c : name) {
        if (c != '-') folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return folded == "utf8";
}

}  // namespace

charset charset_of_locale(std::optional<std::string_view> lc_all, std::optional<std::string_view> lc_ctype,
                          std::optional<std::string_view> lang) {
    std::string_view locale;
    for (const auto& value : {lc_all, lc_ctype, lang}) {
        if (value && !value->empty()) {
            locale = *value;
            break;
        }
    }
    locale = locale.substr(0, locale.find('@'));
    const std::size_t point = locale.find('.');
    const std::string_view codeset = point == std::string_view::npos ? locale : locale.substr(point + 1);
    return is_utf8_name(codeset) ? charset::utf8 : charset::windows_1252;
}

void set_charset(charset value) { console_charset = value; }

charset current_charset() { return console_charset; }

bool set_muted(bool muted) { return std::exchange(console_muette, muted); }

void write_line(std::string_view text) {
    if (console_muette) return;
    if (console_charset == charset::utf8) {
        const std::string converted = windows_1252::to_utf8(text);
        std::cout.write(converted.data(), static_cast<std::streamsize>(converted.size()));
    } else {
        std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    std::cout.put('\n');
    std::cout.flush();
}

void wait_for_enter() {
    std::string ignored;
    std::getline(std::cin, ignored);
}

void stop_program(int status) {
    units::close_all_on_stop();
    std::cout.flush();
    std::exit(status);
}

}  // namespace kob::console
