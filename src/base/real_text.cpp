#include "real_text.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kob {
namespace {

bool is_separator_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

bool read_real_item(std::string_view text, double& value) {
    std::string item(text);
    // Syntax: [sign] digits [. digits] | [sign] . digits, then [E|D [sign] digits].
    std::size_t k = 0;
    auto digits = [&] {
        const std::size_t start = k;
        while (k < item.size() && item[k] >= '0' && item[k] <= '9') ++k;
        return k - start;
    };
    if (k < item.size() && (item[k] == '+' || item[k] == '-')) ++k;
    std::size_t mantissa = digits();
    if (k < item.size() && item[k] == '.') {
        ++k;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (k < item.size() && (item[k] == 'E' || item[k] == 'e' || item[k] == 'D' || item[k] == 'd')) {
        item[k++] = 'E';  // strtod knows no D exponent
        if (k < item.size() && (item[k] == '+' || item[k] == '-')) ++k;
        if (digits() == 0) return false;
    }
    if (k != item.size()) return false;

    errno = 0;
    const double v = std::strtod(item.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(v)) return false;
    value = v;
    return true;
}

whole_real read_whole_real(std::string_view text, double& value) {
    std::size_t first = 0;
    while (first < text.size() && is_separator_blank(text[first])) ++first;
    std::size_t end = text.size();
    while (end > first && is_separator_blank(text[end - 1])) --end;
    if (first == end) return whole_real::blank;
    return read_real_item(text.substr(first, end - first), value) ? whole_real::value : whole_real::invalid;
}

}  // namespace kob
