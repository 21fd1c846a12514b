// What every error family of the program shares: the first code recorded since
// the last clear wins, and the error line is built piece by piece at a fixed
// width.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <string_view>

#include "real_text.h"
#include "text.h"

namespace kob {

class first_error {
public:
    // Records `code` when nothing is recorded yet; 0 and negative codes never are.
    void record(int code) {
        if (code_ == 0 && code > 0) code_ = code;
    }
    // The same, keeping with the code the figures that raised it (the value
    // read against what is accepted) when this call records it.
    void record(int code, std::string_view detail) {
        if (code_ != 0 || code <= 0) return;
        code_ = code;
        detail_ = detail;
    }
    // Gives DETAIL to the recorded code when it is CODE and has none yet: a
    // caller that knows more than the routine that failed completes it.
    void complete(int code, std::string_view detail) {
        if (code_ == code && code != 0 && detail_.empty()) detail_ = detail;
    }
    // Puts QUI (the element the figures belong to) in front of the figures
    // kept with the recorded code: "QUI : figures", or QUI alone.
    void name(std::string_view qui) {
        if (code_ == 0 || qui.empty()) return;
        detail_ = detail_.empty() ? std::string(qui) : std::string(qui) + " : " + detail_;
    }
    // IERR, when given, receives the recorded code (0 when none).
    void give(int* ierr) const {
        if (ierr) *ierr = code_;
    }
    int code() const { return code_; }
    // The figures kept with the recorded code, empty when none.
    const std::string& detail() const { return detail_; }
    bool exists() const { return code_ != 0; }
    void clear() {
        code_ = 0;
        detail_.clear();
    }

private:
    int code_ = 0;
    std::string detail_;
};

// A figure as the refusals print it: two decimals, or three significant
// digits for a small or huge value, so that 0.004 against 0.005 still differ;
// EXTRA more digits on request. A zero prints without sign.
inline std::string refusal_figure(double value, int extra = 0) {
    char text[64];
    const double a = std::abs(value);
    const bool fixed = a == 0.0 || (a >= 0.1 && a < 1e9);
    std::snprintf(text, sizeof text, fixed ? "%.*f" : "%.*g", (fixed ? 2 : 3) + extra, value);
    std::string out = text;
    if (out.front() == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
    return out;
}

// A figure as typed: the decimal the data file typed VALUE as, when it was
// read (0.6750001500000003, which reads back as the same double as the
// shortest 0.6750001500000004), else the shortest text in fixed notation
// that reads back as VALUE (0.162, 3.000000001); refusal_figure's when there
// is none.
inline std::string shortest_fixed(double value) {
    if (std::optional<std::string> typed = typed_real_text(value)) return *std::move(typed);
    char text[400];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return end.ec == std::errc{} ? std::string(text, end.ptr) : refusal_figure(value);
}

// The decimals of a figure printed in fixed notation.
inline int figure_decimals(std::string_view figure) {
    const std::size_t point = figure.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(figure.size() - point - 1);
}

// X at DECIMALS (two or more), its trailing zeros dropped down to two
// decimals: 3.1500 at 4 is 3.15, 0.5775 stays.
inline std::string trimmed_fixed(double x, int decimals) {
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    std::string t = text;
    while (t.size() > 4 && t.back() == '0' && t[t.size() - 3] != '.') t.pop_back();
    return t;
}

// A value as typed, at two decimals at least (0.50, 0.6750001500000003,
// -0.0000000001 as the file typed it); refusal_figure's for a value the file
// did not type with more than 20 decimals (1e-300).
inline std::string typed_figure(double value) {
    const bool typed = typed_real_text(value).has_value();
    std::string t = shortest_fixed(value);
    if (typed && t.find('E') != std::string::npos) return t;  // typed with its exponent (1E-300)
    if (t.find_first_not_of("-0.") == std::string::npos) return refusal_figure(0.0);
    const int d = figure_decimals(t);
    if (d > 20 && !typed) return refusal_figure(value, 1);
    if (d == 0) t += '.';
    return t + std::string(static_cast<std::size_t>(std::max(0, 2 - d)), '0');
}

// A length as typed, at two decimals at least (4.155, 0.35), every digit of
// a value the data file typed; refusal_figure's where it reads back with
// fewer than two or more than MOST_DECIMALS (a computed value).
inline std::string typed_length(double x, int most_decimals) {
    if (typed_real_text(x)) return typed_figure(x);
    const std::string t = shortest_fixed(x);
    const int d = figure_decimals(t);
    return d >= 2 && d <= most_decimals ? t : refusal_figure(x);
}

// VALUE as refusal_figure prints it, in fixed notation where that would use
// an exponent for a small value: three significant digits, trailing zeros
// dropped down to two decimals (1e-07 is 0.0000001, 0.00123 stays).
inline std::string plain_figure(double value) {
    constexpr int most_decimals = 20;
    const double a = std::abs(value);
    if (!std::isfinite(value) || a == 0.0 || a >= 0.1) return refusal_figure(value);
    const int d = 2 - static_cast<int>(std::floor(std::log10(a)));
    return d > most_decimals ? refusal_figure(value) : trimmed_fixed(value, d);
}

// A value and the limit it is refused against, printed with the same number
// of digits, enough to tell them apart (4.504 > 4.500, not 4.50 > 4.50), for
// the rounding to leave most of the gap between them, and for a value of a
// few decimals to show them all (4.49995 > 4.49990, not 4.5000 > 4.4999,
// which reads as the 4.5 it is not), up to eight decimals, below which the
// checks (1e-7) take them as equal.
inline std::pair<std::string, std::string> refusal_figures(double value, double limit) {
    constexpr int most_extra = 6;
    const auto misleading = [&](int extra) {
        const std::string v = refusal_figure(value, extra), l = refusal_figure(limit, extra);
        if (v == l) return true;
        const double rounding = std::abs(std::strtod(v.c_str(), nullptr) - value) +
                                std::abs(std::strtod(l.c_str(), nullptr) - limit);
        return rounding >= 0.5 * std::abs(value - limit);
    };
    int extra = 0;
    while (extra < most_extra && value != limit && misleading(extra)) ++extra;
    const double a = std::abs(value);
    if (value != limit && a >= 0.1 && a < 1e9) {
        // The decimals of the value as typed.
        const int decimals = figure_decimals(shortest_fixed(value));
        if (decimals - 2 > extra && decimals - 2 <= most_extra) extra = decimals - 2;
    }
    return {refusal_figure(value, extra), refusal_figure(limit, extra)};
}

// X in fixed notation at D decimals; a zero's sign does not tell values
// apart: -0.00 reads as 0.00.
inline std::string fixed_figure(double x, int d) {
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", d, x);
    const char* t = text[0] == '-' && std::strspn(text + 1, "0.") == std::strlen(text + 1) ? text + 1 : text;
    return std::string(t);
}

// -1, 0 or 1 as the decimal A is below, equal to or above the decimal B,
// compared digit by digit: 0.35249999999999998 is below 0.3525 though both
// read as one double. Texts in another notation (1e-10) compare as doubles.
inline int compare_decimals(std::string_view a, std::string_view b) {
    const auto plain = [](std::string_view t) {
        if (!t.empty() && t.front() == '-') t.remove_prefix(1);
        return !t.empty() && t.find_first_not_of("0123456789.") == std::string_view::npos &&
               std::count(t.begin(), t.end(), '.') <= 1;
    };
    if (!plain(a) || !plain(b)) {
        const double x = std::strtod(std::string(a).c_str(), nullptr), y = std::strtod(std::string(b).c_str(), nullptr);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Sign and magnitude; a zero has no sign.
    const auto split = [](std::string_view t, bool& negative, std::string& whole, std::string& fraction) {
        negative = !t.empty() && t.front() == '-';
        if (negative) t.remove_prefix(1);
        const std::size_t point = t.find('.');
        whole = std::string(t.substr(0, point));
        fraction = point == std::string_view::npos ? std::string() : std::string(t.substr(point + 1));
        whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        if (whole.empty() && fraction.empty()) negative = false;
    };
    bool na = false, nb = false;
    std::string wa, fa, wb, fb;
    split(a, na, wa, fa);
    split(b, nb, wb, fb);
    if (na != nb) return na ? -1 : 1;
    int magnitude = wa.size() != wb.size() ? (wa.size() < wb.size() ? -1 : 1) : wa.compare(wb);
    if (magnitude == 0) {
        const std::size_t n = std::max(fa.size(), fb.size());
        fa.resize(n, '0');
        fb.resize(n, '0');
        magnitude = fa.compare(fb);
    }
    magnitude = magnitude < 0 ? -1 : (magnitude > 0 ? 1 : 0);
    return na ? -magnitude : magnitude;
}

// The sum of the plain decimals A and B (signed), exact, as a plain
// decimal with the decimals of the longer: 5.00 + -0.0000000000000005 is
// 4.9999999999999995, which no double holds.
inline std::string decimal_sum(std::string_view a, std::string_view b) {
    struct parts {
        bool negative = false;
        std::string digits;  // whole and fraction, no point
        std::size_t decimals = 0;
    };
    const auto parse = [](std::string_view t) {
        parts p;
        p.negative = !t.empty() && t.front() == '-';
        if (!t.empty() && (t.front() == '-' || t.front() == '+')) t.remove_prefix(1);
        const std::size_t point = t.find('.');
        p.digits = std::string(t.substr(0, point));
        if (point != std::string_view::npos) {
            p.digits += t.substr(point + 1);
            p.decimals = t.size() - point - 1;
        }
        return p;
    };
    parts x = parse(a), y = parse(b);
    const std::size_t decimals = std::max(x.decimals, y.decimals);
    x.digits.append(decimals - x.decimals, '0');
    y.digits.append(decimals - y.decimals, '0');
    const std::size_t width = std::max(x.digits.size(), y.digits.size()) + 1;
    x.digits.insert(0, width - x.digits.size(), '0');
    y.digits.insert(0, width - y.digits.size(), '0');
    std::string out(width, '0');
    bool negative = x.negative;
    if (x.negative == y.negative) {
        int carry = 0;
        for (std::size_t k = width; k-- > 0;) {
            const int d = (x.digits[k] - '0') + (y.digits[k] - '0') + carry;
            out[k] = static_cast<char>('0' + d % 10);
            carry = d / 10;
        }
    } else {
        // The larger magnitude less the smaller, with the larger's sign.
        if (x.digits < y.digits) {
            std::swap(x, y);
            negative = x.negative;
        }
        int borrow = 0;
        for (std::size_t k = width; k-- > 0;) {
            int d = (x.digits[k] - '0') - (y.digits[k] - '0') - borrow;
            borrow = d < 0 ? 1 : 0;
            out[k] = static_cast<char>('0' + (d + 10) % 10);
        }
    }
    std::string whole = out.substr(0, width - decimals);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    std::string result = whole + (decimals > 0 ? "." + out.substr(width - decimals) : std::string());
    if (negative && result.find_first_not_of("0.") != std::string::npos) result.insert(0, "-");
    return result;
}

// Half the gap between X and the next double towards TOWARD, rounded up to
// one significant digit, as a plain decimal: every decimal within it of X
// reads as X (5.0 below: 0.0000000000000005).
inline std::string half_gap_text(double x, double toward) {
    const double demi = 0.5 * std::abs(x - std::nextafter(x, toward));
    const int p = static_cast<int>(std::floor(std::log10(demi)));
    const long digit = static_cast<long>(std::ceil(demi / std::pow(10.0, p)));
    const std::string d = std::to_string(digit);
    if (p >= 0) return d + std::string(static_cast<std::size_t>(p), '0');
    return "0." + std::string(static_cast<std::size_t>(std::max(0, -p - static_cast<int>(d.size()))), '0') + d;
}

// Whether "V OP L" reads true with the figures as printed, decimal by
// decimal; true for an OP that is no comparison.
inline bool printed_comparison_holds(const std::string& v, std::string_view op, const std::string& l) {
    const int c = compare_decimals(v, l);
    if (op == "<") return c < 0;
    if (op == "<=") return c <= 0;
    if (op == ">") return c > 0;
    if (op == ">=") return c >= 0;
    return true;
}

// VALUE refused against LIMIT by OP ("<", "<=", ">", ">="), printed so that
// the comparison reads true: as refusal_figures prints them, the value then
// as typed where its figure is not its exact one (TYPED: a value of the data,
// every digit the file typed, never 0.24 for 0.2374999999999), and the limit (a
// computed value too, when not TYPED) at the fewest more decimals that put it
// on its side of the value (0.09999985000000003 < 0.10, never 0.1 < 0.10).
inline std::pair<std::string, std::string> compared_figures(double value, std::string_view op, double limit,
                                                            bool typed = true, std::string_view limit_element = {}) {
    constexpr int most_decimals = 20;
    // A value the data file did not type (a gap between two strips) shows
    // at most this many decimals as its exact text.
    constexpr int most_typed_decimals = 12;
    // The limit's texts as LIMIT_ELEMENT, where named, typed it, never as
    // the value's element alone did: that may have typed the same double
    // (GAMMA 99.999999999999996 against the bound 100).
    std::optional<std::string> limit_typed;
    std::string limit_shortest, limit_figure;
    {
        const typed_element_scope scope(limit_element, typed_element_printed());
        limit_typed = typed_real_text(limit);
        limit_shortest = shortest_fixed(limit);
        if (limit_typed) limit_figure = typed_figure(limit);
    }
    auto [v, l] = refusal_figures(value, limit);
    if (v == l && value != limit) {
        // Alike at the most digits (a value a micrometre off a strict
        // bound): both written whole, the limit at two decimals at least
        // (1.999999999 <= 2.00).
        v = shortest_fixed(value);
        l = limit_shortest;
        if (l.find('e') == std::string::npos && figure_decimals(l) < 2) {
            if (figure_decimals(l) == 0) l += '.';
            l += std::string(static_cast<std::size_t>(2 - figure_decimals(l)), '0');
        }
    } else if (typed && ((std::strtod(v.c_str(), nullptr) != value &&
                          (typed_real_text(value) || figure_decimals(shortest_fixed(value)) <= most_typed_decimals)) ||
                         (v.find('e') != std::string::npos && typed_real_text(value)) ||
                         // Typed as another decimal of the same double
                         // (99.999999999999996 for 100.00).
                         (typed_real_text(value) && compare_decimals(typed_figure(value), v) != 0))) {
        // Every digit the file typed, and no exponent it did not use
        // (-0.0000000001, never -1e-10); the limit in the same notation.
        v = typed_figure(value);
        if (v.find('e') == std::string::npos && l.find('e') != std::string::npos &&
            figure_decimals(limit_shortest) <= most_decimals)
            l = limit_shortest;
    }
    // A bound another element typed, as typed: never an exponent it did not
    // use (KOB/SEMELLE/HAUTEUR/SOUSVOILE 0.00000005, never 5e-08).
    if (l.find('e') != std::string::npos && limit_typed) l = limit_figure;
    for (int d = std::max(figure_decimals(v), 2); !printed_comparison_holds(v, op, l) && d <= most_decimals; ++d) {
        if (limit_typed && limit_typed->find('E') == std::string::npos && d > figure_decimals(*limit_typed)) {
            // A bound another element typed has no digit beyond those typed
            // (a heel 2.4, never 2.39999999999999991118): where the figures
            // still read false, the caller shows the reading's tolerance.
            l = limit_figure;
            break;
        }
        l = trimmed_fixed(limit, d);
        if (!typed) v = trimmed_fixed(value, d);
    }
    return {v, l};
}

// The decimals at which two values in fixed notation read apart: DECIMALS
// when they differ there already (or are equal, or not numbers), else the
// fewest more that tell them apart, so that a row printed against its verdict
// never shows two equal figures for unequal values (99.51 | 99.51 INSTABLE
// reads 99.514 | 99.506). Twenty decimals tell apart any two doubles of a
// document's range.
inline int decimals_apart(double a, double b, int decimals) {
    constexpr int most_decimals = 20;
    if (a == b || !std::isfinite(a) || !std::isfinite(b)) return decimals;
    int d = decimals;
    while (d < most_decimals && fixed_figure(a, d) == fixed_figure(b, d)) ++d;
    return d;
}

// The fewest decimals, from DECIMALS up to twenty, at which A and B print
// alike in fixed notation (a zero's sign aside); -1 where none do. Two values
// a check takes as equal within its tolerance print so, and read equal.
inline int decimals_alike(double a, double b, int decimals) {
    constexpr int most_decimals = 20;
    if (!std::isfinite(a) || !std::isfinite(b)) return -1;
    for (int d = decimals; d <= most_decimals; ++d)
        if (fixed_figure(a, d) == fixed_figure(b, d)) return d;
    return -1;
}

// The error line followed by one blank and `more`, the line's trailing blanks
// dropped first. Never cut: a long line wraps where it is shown.
inline std::string extend_error_line(std::string_view line, std::string_view more) {
    std::string out(rtrim(line));
    out += ' ';
    out += more;
    return out;
}

}  // namespace kob
