// Reading a real number written as text: sign, digits with an optional
// decimal point, optional exponent E or D in either case.
#pragma once

#include <string_view>

namespace kob {

// The whole ITEM is one number; VALUE receives it. False (VALUE unchanged)
// for any other character, a missing digit, or a value beyond the range of a
// double.
bool read_real_item(std::string_view item, double& value);

enum class free_form_real { value, empty, invalid };
// Free form: the first item of TEXT, after blanks, tabs and line ends, runs to
// the next of them, a comma or a slash. A first item that is empty (a comma)
// or a slash gives `empty` and leaves VALUE; a text without any item, or an
// item that is no number, gives `invalid`.
free_form_real read_free_form_real(std::string_view text, double& value);

}  // namespace kob
