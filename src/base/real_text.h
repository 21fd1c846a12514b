// Reading a real number written as text: sign, digits with an optional
// decimal point, optional exponent E or D in either case.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kob {

// The whole ITEM is one number; VALUE receives it. False (VALUE unchanged)
// for any other character, a missing digit, or a value beyond the range of a
// double.
bool read_real_item(std::string_view item, double& value);

enum class whole_real { value, blank, invalid };
// The whole TEXT, blanks, tabs and line ends around it aside, is one number
// (read_real_item): a decimal comma or anything after the number makes it
// `invalid`, so that "2,4" is never read as 2. A text of blanks alone gives
// `blank`. VALUE changes only on `value`.
whole_real read_whole_real(std::string_view text, double& value);

// The texts of the numbers read since the last forget_typed_reals: every
// number read_real_item reads keeps the decimal it was typed as, so that a
// message shows 0.6750001500000003 as typed, and not the
// 0.6750001500000004 that reads back as the same double. Normalised as a
// plain decimal with every digit typed (no sign +, no leading or trailing
// zeros: "00.50" is "0.5"; 0.100000000001E3 is 100.000000001), or as typed,
// exponent E, where that would pass 30 digits on a side of the point (1E-300).
// The text of the element being printed (typed_element_scope) where it named
// it (name_typed_real); else the value's one text, none where several texts
// of one double were typed.
std::optional<std::string> typed_real_text(double value);
// Names ELEMENT (a path such as KOB/SEMELLE/LONGUEUR/TALON, built only where
// needed) as the one that typed VALUE as ITEM, which read_real_item read.
void name_typed_real(double value, std::string_view item, const std::function<std::string()>& element);
// While it lives, typed_real_text gives ELEMENT's own text of a value first:
// the element a refusal prints; never a text EXCLUDED alone typed (the
// value's element, while the bound it is refused against is printed).
class typed_element_scope {
public:
    explicit typed_element_scope(std::string_view element, std::string_view excluded = {});
    ~typed_element_scope();
    typed_element_scope(const typed_element_scope&) = delete;
    typed_element_scope& operator=(const typed_element_scope&) = delete;

private:
    std::string before_, before_excluded_;
};
// The element typed_element_scope names now, empty for none.
std::string typed_element_printed();
// Clears the texts kept: a new data file is read.
void forget_typed_reals();

}  // namespace kob
