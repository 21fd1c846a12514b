// Reading a real number written as text: sign, digits with an optional
// decimal point, optional exponent E or D in either case.
#pragma once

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
// 0.6750001500000004 that reads back as the same double. Kept only for a
// plain decimal of at most 17 significant digits (a double holds no more),
// normalised (no sign +, no leading or trailing zeros: "00.50" is "0.5");
// the first text of a value wins.
std::optional<std::string> typed_real_text(double value);
// Clears the texts kept: a new data file is read.
void forget_typed_reals();

}  // namespace kob
