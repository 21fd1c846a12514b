#include "real_text.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace kob {
namespace {

bool is_separator_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A data file types a few hundred numbers: beyond this many texts kept, the
// later ones are printed at their shortest exact figure.
constexpr std::size_t most_typed_texts = 1u << 16;
// A value typed with an exponent prints as a plain decimal up to this many
// digits on either side of the point (0.100000000001E3 as 100.000000001);
// beyond, as typed (1E-300).
constexpr int most_plain_digits = 30;

// One text a double was typed as, and the elements that typed it so.
struct typed_entry {
    std::string text;
    std::vector<std::string> elements;
};

std::unordered_map<std::uint64_t, std::vector<typed_entry>>& typed_texts() {
    static std::unordered_map<std::uint64_t, std::vector<typed_entry>> texts;
    return texts;
}

std::size_t& typed_text_count() {
    static std::size_t count = 0;
    return count;
}

std::string& element_printed() {
    static std::string element;
    return element;
}

// An element whose own texts are not the one printed: the value's, while
// its bound is printed.
std::string& element_excluded() {
    static std::string element;
    return element;
}

std::uint64_t bits_of(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// ITEM, a number read_real_item reads ([sign] digits [. digits] [E [sign]
// digits]), as a plain decimal, normalised; with its exponent (E, never D)
// where the plain decimal would pass most_plain_digits on a side.
std::string normalised_decimal(std::string_view item) {
    std::string sign;
    if (!item.empty() && (item.front() == '+' || item.front() == '-')) {
        if (item.front() == '-') sign = "-";
        item.remove_prefix(1);
    }
    long exponent = 0;
    const std::size_t e = item.find_first_of("EeDd");
    std::string_view mantissa = item.substr(0, e);
    if (e != std::string_view::npos) {
        std::string_view x = item.substr(e + 1);
        const bool negative = !x.empty() && x.front() == '-';
        if (!x.empty() && (x.front() == '+' || x.front() == '-')) x.remove_prefix(1);
        if (x.empty() || x.find_first_not_of("0123456789") != std::string_view::npos) return {};
        while (x.size() > 1 && x.front() == '0') x.remove_prefix(1);
        if (x.size() > 6) x = "999999";  // a plain decimal of it is too long anyway
        exponent = std::strtol(std::string(x).c_str(), nullptr, 10) * (negative ? -1 : 1);
    }
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
    if (whole.find_first_not_of("0123456789") != std::string_view::npos ||
        fraction.find_first_not_of("0123456789") != std::string_view::npos)
        return {};
    // The digits and where the point falls among them.
    std::string digits = std::string(whole) + std::string(fraction);
    long at = static_cast<long>(whole.size()) + exponent;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return "0";  // a typed -0 is 0
    const std::size_t last = digits.find_last_not_of('0');
    const long integer_digits = at - static_cast<long>(first);
    const long decimals = static_cast<long>(last) + 1 - at;
    if (integer_digits > most_plain_digits || decimals > most_plain_digits) {
        std::string typed(item);
        for (char& c : typed)
            if (c == 'D' || c == 'd' || c == 'e') c = 'E';
        return sign + typed;
    }
    // Padded with zeros so that the point falls inside the digits.
    if (at < 1) {
        digits.insert(0, static_cast<std::size_t>(1 - at), '0');
        at = 1;
    }
    if (at > static_cast<long>(digits.size())) digits.append(static_cast<std::size_t>(at) - digits.size(), '0');
    std::string int_part = digits.substr(0, static_cast<std::size_t>(at));
    std::string frac_part = digits.substr(static_cast<std::size_t>(at));
    int_part.erase(0, std::min(int_part.find_first_not_of('0'), int_part.size() - 1));
    while (!frac_part.empty() && frac_part.back() == '0') frac_part.pop_back();
    return sign + int_part + (frac_part.empty() ? "" : "." + frac_part);
}

// Keeps TEXT as one that VALUE was typed as, by ELEMENT when one is named.
void keep_text(double value, std::string text, std::string_view element) {
    std::vector<typed_entry>& entries = typed_texts()[bits_of(value)];
    for (typed_entry& entry : entries) {
        if (entry.text != text) continue;
        if (!element.empty() &&
            std::find(entry.elements.begin(), entry.elements.end(), element) == entry.elements.end())
            entry.elements.emplace_back(element);
        return;
    }
    if (typed_text_count() >= most_typed_texts) return;
    ++typed_text_count();
    entries.push_back({std::move(text), element.empty() ? std::vector<std::string>{}
                                                        : std::vector<std::string>{std::string(element)}});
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
    if (std::string typed = normalised_decimal(item); !typed.empty()) keep_text(v, std::move(typed), {});
    return true;
}

void name_typed_real(double value, std::string_view item, const std::function<std::string()>& element) {
    std::string typed = normalised_decimal(item);
    if (typed.empty()) return;
    // The element's path is built where it can tell texts apart: for a new
    // text, a text no element was kept with yet, or a value typed with
    // several texts.
    const auto found = typed_texts().find(bits_of(value));
    if (found != typed_texts().end()) {
        for (const typed_entry& entry : found->second) {
            if (entry.text == typed && found->second.size() == 1 && !entry.elements.empty()) return;
        }
    }
    keep_text(value, std::move(typed), element());
}

std::optional<std::string> typed_real_text(double value) {
    const auto found = typed_texts().find(bits_of(value));
    if (found == typed_texts().end() || found->second.empty()) return std::nullopt;
    const std::vector<typed_entry>& entries = found->second;
    const std::string& printed = element_printed();
    if (!printed.empty()) {
        for (const typed_entry& entry : entries)
            if (std::find(entry.elements.begin(), entry.elements.end(), printed) != entry.elements.end())
                return entry.text;
    }
    // Typed otherwise by several elements: none of their texts is this one's;
    // nor is a text only the excluded element typed.
    const std::string& excluded = element_excluded();
    const typed_entry* only = nullptr;
    for (const typed_entry& entry : entries) {
        if (!excluded.empty() && entry.elements.size() == 1 && entry.elements.front() == excluded) continue;
        if (only != nullptr) return std::nullopt;
        only = &entry;
    }
    if (only == nullptr) return std::nullopt;
    return only->text;
}

std::string typed_element_printed() { return element_printed(); }

typed_element_scope::typed_element_scope(std::string_view element, std::string_view excluded)
    : before_(element_printed()), before_excluded_(element_excluded()) {
    element_printed() = element;
    element_excluded() = excluded;
}
typed_element_scope::~typed_element_scope() {
    element_printed() = before_;
    element_excluded() = before_excluded_;
}

void forget_typed_reals() {
    typed_texts().clear();
    typed_text_count() = 0;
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
