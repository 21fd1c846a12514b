// Routines shared by the writer's own modules; not for callers of the library.
#pragma once

namespace kob {

// Starts the current line with 2 x count blanks and leaves it open; a count of
// 0 or above 128 writes nothing.
void LOC_ALINEA(int unite, int count);
// Writes `count` empty lines; 0 or less writes nothing.
void LOC_SAUT_LIGNE(int unite, int count);

}  // namespace kob
