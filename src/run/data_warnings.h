// The warnings of the data reading: an unknown element, an element given
// twice, what the decoding of the file's bytes changed, a strip moved to the
// face. Each is written on the console and in the log when it is met, and
// kept so that the recall repeats it and the general note says the data were
// read with warnings.
#pragma once

#include <string>
#include <vector>

namespace kob {

// Writes LINE (as the console shows it, its leading blank included) on the
// console and in the log, and keeps it.
void warn_data_reading(const std::string& line);
// Replaces the kept line BEFORE by AFTER, in its place: what a warning said
// the run would take is known better once calculated. Writes nothing.
void restate_data_reading_warning(const std::string& before, const std::string& after);
// The lines kept since the last reset, in the order they were met.
const std::vector<std::string>& data_reading_warnings();
// Forgets them: a new data file is read.
void reset_data_reading_warnings();

}  // namespace kob
