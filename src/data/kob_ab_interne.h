// Helpers shared by the accessor files of this folder only.
#pragma once

#include <string>

namespace kob::donnees_detail {

// The error argument rule: when given, IERR receives the run's current code.
void rendre(int* ierr);
// Records CODE when FAUTE holds (the first error of the run wins).
void si(bool faute, int code);
// A rank as the error lines show it: right-aligned in 8 characters.
std::string fmt_rang(int rang);

}  // namespace kob::donnees_detail
