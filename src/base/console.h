// The console: one line written, one line read, and the program's stop.
#pragma once

#include <string_view>

namespace kob::console {

// Writes `text` as one line on standard output.
void write_line(std::string_view text);
// Waits for the user to press Enter: reads one line and ignores it. Returns at
// once at the end of input (no console attached).
void wait_for_enter();
// Ends the program with `status`: open units are closed (their files kept) and
// standard output is flushed first.
[[noreturn]] void stop_program(int status);

}  // namespace kob::console
