// Format codes: the texts such as "(F10.2)" or "(A,3(1X, F9.3, 1X, A))" that
// say how numbers and texts are laid out in fixed fields. The renderer writes
// exactly what a standard Fortran runtime writes for the same code and values:
// Aw, Iw[.m], Fw.d, Ew.d, Gw.d, nX, "/" record breaks and repeat counts, a field
// of asterisks when a number does not fit, letters in either case, blanks
// ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kob {

// One value of an output list: an integer, a real or a text.
using format_item = std::variant<int, double, std::string>;

// Renders `items` with `code` into `lines` (one line per record). False when
// the code cannot be read or an item does not suit its descriptor; `lines` is
// then empty.
bool format_record(std::string_view code, const std::vector<format_item>& items, std::vector<std::string>& lines);

// One value in a one-record code such as "(F10.2)" or "(I6)"; nothing when the
// code is invalid for that value.
std::optional<std::string> format_value(std::string_view code, const format_item& item);

// How many reals that are not finite numbers (NaN, infinities) the renderer
// has been given since the program started: the documents refuse them.
unsigned long non_finite_rendered();

}  // namespace kob
