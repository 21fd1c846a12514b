// Start-up of the kernel: environment, command line, batch list of examples.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kob {

// What the start-up reads of the environment: the values of OS and LANG, or
// nothing when a variable is unset.
struct startup_environment {
    std::optional<std::string> os{};
    std::optional<std::string> lang{};
};

// Exit status of the program: 0 when the run (or every example of a batch)
// ended without error, 1 for any other end.
inline constexpr int exit_success = 0;
inline constexpr int exit_failure = 1;

// The program's entry: decides the operating-system and language codes, then
// runs the batch list (no argument) or the one data file named by the first of
// at most four arguments (data file, language, RAPPEL, installation folder).
int KOB_EXECUTER(const std::vector<std::string>& arguments, const startup_environment& environment);

// Runs every example of the list "../Projets/<list file>": true when all of
// them ended without error. A missing list shows its message, waits for Enter
// and stops the program.
bool KOB_LISTE(const std::string& list_file);

// Decodes one line of the batch list: `ligne` is left-adjusted in place; the
// name is its first word (60 characters at most) and the flag 0 when the
// option that follows is RAPPEL or rappel, else 1.
void INT_DECODE(std::string& ligne, std::string& name, int& flag);

}  // namespace kob
