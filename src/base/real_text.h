// Reading a real number written as text: sign, digits with an optional
// decimal point, optional exponent E or D in either case.
#pragma once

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

}  // namespace kob
