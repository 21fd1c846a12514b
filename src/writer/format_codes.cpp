#include "format_codes.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace kob {
namespace {

// One element of a parsed format code.
struct node {
    enum class kind { data, space, slash, group } type = kind::data;
    int repeat = 1;
    char letter = 'A';  // data: A, I, F, E or G
    int w = -1;         // field width; -1 when not given
    int d = -1;         // decimals (F, G), significant digits (E), minimum digits (I)
    std::vector<node> children;
};

class parser {
public:
    explicit parser(std::string_view code) {
        for (const char c : code)
            if (c != ' ') text_ += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }

    bool parse(std::vector<node>& out) {
        if (!eat('(')) return false;
        if (!list(out)) return false;
        return pos_ == text_.size();
    }

private:
    bool eat(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    int number() {
        if (!std::isdigit(static_cast<unsigned char>(peek()))) return -1;
        int n = 0;
        while (std::isdigit(static_cast<unsigned char>(peek())) && n < 100000) n = n * 10 + (text_[pos_++] - '0');
        return n;
    }

    // Items up to and including the closing parenthesis.
    bool list(std::vector<node>& out) {
        bool need_item = true;
        while (true) {
            if (eat(')')) return !need_item || out.empty();  // no comma before ')'
            if (peek() == '/') {
                ++pos_;
                node n;
                n.type = node::kind::slash;
                out.push_back(n);
                need_item = false;
                continue;
            }
            if (!item(out)) return false;
            need_item = false;
            if (eat(',')) need_item = true;
            else if (out.back().type == node::kind::slash) continue;  // "2/" needs no comma after it
            else if (peek() != ')' && peek() != '/') return false;
        }
    }

    bool item(std::vector<node>& out) {
        node n;
        const int r = number();
        if (r == 0) return false;
        const char c = peek();
        if (c == '\0') return false;
        ++pos_;
        switch (c) {
            case '(':
                n.type = node::kind::group;
                n.repeat = r < 0 ? 1 : r;
                if (!list(n.children)) return false;
                break;
            case '/':
                n.type = node::kind::slash;
                n.repeat = r < 0 ? 1 : r;
                break;
            case 'X':
                n.type = node::kind::space;
                n.w = r < 0 ? 1 : r;
                break;
            case 'A':
                n.repeat = r < 0 ? 1 : r;
                n.w = number();
                break;
            case 'I':
                n.repeat = r < 0 ? 1 : r;
                n.w = number();
                if (n.w < 0) return false;
                if (eat('.') && (n.d = number()) < 0) return false;
                break;
            case 'F':
            case 'E':
            case 'G':
                n.repeat = r < 0 ? 1 : r;
                n.w = number();
                if (n.w < 0 || !eat('.')) return false;
                n.d = number();
                if (n.d < 0) return false;
                if (c == 'E' && (n.d == 0 || n.w == 0)) return false;
                if (c == 'G' && n.w < 5) return false;
                break;
            default: return false;
        }
        n.letter = c;
        out.push_back(std::move(n));
        return true;
    }

    std::string text_;
    std::size_t pos_ = 0;
};

std::string stars(int w) { return std::string(static_cast<std::size_t>(w), '*'); }

// Right-justifies `body` in `w` characters, or asterisks when it does not fit.
std::string in_field(const std::string& body, int w) {
    if (static_cast<int>(body.size()) > w) return stars(w);
    return std::string(static_cast<std::size_t>(w) - body.size(), ' ') + body;
}

unsigned long non_finite_count = 0;

std::string special_value(double v, int w) {
    ++non_finite_count;
    if (std::isnan(v)) return w < 3 ? stars(w) : in_field("NaN", w);
    const std::string sign = v < 0 ? "-" : "";
    if (w >= static_cast<int>(sign.size()) + 8) return in_field(sign + "Infinity", w);
    if (w >= static_cast<int>(sign.size()) + 3) return in_field(sign + "Inf", w);
    return stars(w);
}

std::string render_integer(int v, int w, int m) {
    std::string digits = std::to_string(std::abs(static_cast<long long>(v)));
    if (m >= 0) {
        if (v == 0 && m == 0) digits.clear();
        if (static_cast<int>(digits.size()) < m) digits.insert(0, static_cast<std::size_t>(m) - digits.size(), '0');
    }
    const std::string body = (v < 0 ? "-" : "") + digits;
    if (w == 0) return body;
    return in_field(body, w);
}

// Fw.d: the value rounded to d decimals; the zero before the point is dropped
// when the field has no room for it. A negative value keeps its sign even when
// it rounds to zero, as the runtime does.
std::string render_fixed(double v, int w, int d) {
    if (!std::isfinite(v)) return special_value(v, w);
    std::string digits = fmt::format("{:.{}f}", std::fabs(v), d);
    if (d == 0) digits += '.';
    const std::string sign = std::signbit(v) ? "-" : "";
    if (w == 0) return sign + digits;
    if (static_cast<int>(sign.size() + digits.size()) > w && digits.size() > 1 && digits[0] == '0' && digits[1] == '.')
        digits.erase(0, 1);
    return in_field(sign + digits, w);
}

// Mantissa digits (d significant) and exponent of 0.ddd x 10^e.
void decimal_parts(double magnitude, int d, std::string& digits, int& exponent) {
    if (magnitude == 0) {
        digits.assign(static_cast<std::size_t>(d), '0');
        exponent = 0;
        return;
    }
    const std::string s = fmt::format("{:.{}e}", magnitude, d - 1);  // d.ddde+xx
    const std::size_t e = s.find('e');
    digits.clear();
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.') digits += s[i];
    exponent = std::atoi(s.c_str() + e + 1) + 1;
}

// Ew.d: "0." and d digits, then E and a two-digit exponent, or the sign and
// three digits without the letter when the exponent needs them.
std::string render_exponent(double v, int w, int d) {
    if (!std::isfinite(v)) return special_value(v, w);
    std::string digits;
    int exponent = 0;
    decimal_parts(std::fabs(v), d, digits, exponent);
    const int power = std::abs(exponent);
    if (power > 999) return stars(w);
    const std::string exp_sign = exponent < 0 ? "-" : "+";
    const std::string exp_text =
        power <= 99 ? "E" + exp_sign + fmt::format("{:02d}", power) : exp_sign + fmt::format("{:03d}", power);
    const std::string sign = std::signbit(v) ? "-" : "";
    std::string body = sign + "0." + digits + exp_text;
    if (static_cast<int>(body.size()) > w) body = sign + "." + digits + exp_text;
    return in_field(body, w);
}

// Gw.d: the fixed form in w - 4 characters followed by 4 blanks when the
// magnitude lies in [0.1 - 0.5 10^(-d-1), 10^d - 0.5), with d - s decimals for
// the first s whose bound 10^s - 0.5 10^(s-d) exceeds it; else Ew.d. The
// bounds are computed in double precision, as the runtime computes them, so a
// value such as 9.95 (stored just below) takes the wider form.
std::string render_general(double v, int w, int d) {
    if (!std::isfinite(v)) return special_value(v, w);
    if (v == 0) return render_fixed(v, w - 4, d > 0 ? d - 1 : 0) + "    ";
    const double n = std::fabs(v);
    if (d == 0 || n < 0.1 - 0.5 * std::pow(10.0, -d - 1) || n >= std::pow(10.0, d) - 0.5)
        return render_exponent(v, w, d > 0 ? d : 1);
    int s = 0;
    while (s < d && n >= std::pow(10.0, s) - 0.5 * std::pow(10.0, s - d)) ++s;
    return render_fixed(v, w - 4, d - s) + "    ";
}

std::string render_text(const std::string& s, int w) {
    if (w < 0) return s;
    if (static_cast<int>(s.size()) >= w) return s.substr(0, static_cast<std::size_t>(w));
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

// Runs the parsed code over the items.
class writer {
public:
    explicit writer(const std::vector<format_item>& items) : items_(items) {}

    bool run(const std::vector<node>& code) {
        // A group repeated when the list outlives the code: the last group at
        // the top level, or the whole code when it has none.
        std::size_t restart = 0;
        for (std::size_t i = 0; i < code.size(); ++i)
            if (code[i].type == node::kind::group) restart = i;
        std::size_t from = 0;
        while (ok_) {
            const std::size_t before = next_;
            walk(code, from);
            if (!ok_ || done_ || next_ == items_.size()) break;
            if (next_ == before) return false;  // no data descriptor: the list can never be written
            end_record();
            from = restart;
        }
        if (!ok_) return false;
        end_record();
        return true;
    }

    std::vector<std::string> lines;

private:
    void walk(const std::vector<node>& list, std::size_t from) {
        for (std::size_t i = from; i < list.size() && ok_ && !done_; ++i) {
            const node& n = list[i];
            for (int r = 0; r < n.repeat && ok_ && !done_; ++r) {
                switch (n.type) {
                    case node::kind::group: walk(n.children, 0); break;
                    case node::kind::space: pending_ += n.w; break;
                    case node::kind::slash: end_record(); break;
                    case node::kind::data: data(n); break;
                }
            }
        }
    }

    void data(const node& n) {
        if (next_ == items_.size()) {
            done_ = true;
            return;
        }
        const format_item& item = items_[next_++];
        std::string out;
        if (const auto* s = std::get_if<std::string>(&item)) {
            if (n.letter != 'A') return fail();
            out = render_text(*s, n.w);
        } else if (const auto* i = std::get_if<int>(&item)) {
            if (n.letter == 'I' || (n.letter == 'G' && n.w > 0)) out = render_integer(*i, n.w, n.letter == 'I' ? n.d : -1);
            else return fail();
        } else {
            const double v = std::get<double>(item);
            switch (n.letter) {
                case 'F': out = render_fixed(v, n.w, n.d); break;
                case 'E': out = render_exponent(v, n.w, n.d); break;
                case 'G': out = render_general(v, n.w, n.d); break;
                default: return fail();
            }
        }
        record_.append(static_cast<std::size_t>(pending_), ' ');
        pending_ = 0;
        record_ += out;
    }

    void fail() { ok_ = false; }
    void end_record() {
        lines.push_back(record_);
        record_.clear();
        pending_ = 0;
    }

    const std::vector<format_item>& items_;
    std::size_t next_ = 0;
    std::string record_;
    int pending_ = 0;  // blanks of nX written only when more output follows
    bool ok_ = true;
    bool done_ = false;
};

}  // namespace

bool format_record(std::string_view code, const std::vector<format_item>& items, std::vector<std::string>& lines) {
    lines.clear();
    std::vector<node> parsed;
    if (!parser(code).parse(parsed)) return false;
    writer w(items);
    if (!w.run(parsed)) return false;
    lines = std::move(w.lines);
    return true;
}

std::optional<std::string> format_value(std::string_view code, const format_item& item) {
    std::vector<std::string> lines;
    if (!format_record(code, {item}, lines) || lines.size() != 1) return std::nullopt;
    return lines.front();
}

unsigned long non_finite_rendered() { return non_finite_count; }

}  // namespace kob
