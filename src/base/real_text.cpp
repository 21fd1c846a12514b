#include "real_text.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

namespace kob {
namespace {

bool is_separator_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A data file types a few hundred numbers: beyond this many texts kept, the
// later ones are printed at their shortest exact figure.
constexpr std::size_t most_typed_texts = 1u << 16;
constexpr int most_significant_digits = 17;

std::unordered_map<std::uint64_t, std::string>& typed_texts() {
    static std::unordered_map<std::uint64_t, std::string> texts;
    return texts;
}

std::uint64_t bits_of(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// ITEM, a plain decimal ([sign] digits [. digits]), normalised; empty for
// any other form or beyond 17 significant digits.
std::string normalised_decimal(std::string_view item) {
    std::string sign;
    if (!item.empty() && (item.front() == '+' || item.front() == '-')) {
        if (item.front() == '-') sign = "-";
        item.remove_prefix(1);
    }
    const std::size_t point = item.find('.');
    std::string_view whole = item.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : item.substr(point + 1);
    if (whole.find_first_not_of("0123456789") != std::string_view::npos ||
        fraction.find_first_not_of("0123456789") != std::string_view::npos)
        return {};
    while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    if (whole.empty()) whole = "0";
    std::string digits = std::string(whole) + std::string(fraction);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return "0";  // a typed -0 is 0
    if (static_cast<int>(digits.size() - first) > most_significant_digits) return {};
    return sign + std::string(whole) + (fraction.empty() ? "" : "." + std::string(fraction));
}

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
    if (typed_texts().size() < most_typed_texts) {
        if (std::string text = normalised_decimal(item); !text.empty())
            typed_texts().try_emplace(bits_of(v), std::move(text));
    }
    return true;
}

std::optional<std::string> typed_real_text(double value) {
    const auto found = typed_texts().find(bits_of(value));
    if (found == typed_texts().end()) return std::nullopt;
    return found->second;
}

void forget_typed_reals() { typed_texts().clear(); }

whole_real read_whole_real(std::string_view text, double& value) {
    std::size_t first = 0;
    while (first < text.size() && is_separator_blank(text[first])) ++first;
    std::size_t end = text.size();
    while (end > first && is_separator_blank(text[end - 1])) --end;
    if (first == end) return whole_real::blank;
    return read_real_item(text.substr(first, end - first), value) ? whole_real::value : whole_real::invalid;
}

}  // namespace kob
