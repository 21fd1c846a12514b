#include "console.h"

#include <cstdlib>
#include <iostream>
#include <string>

#include "text_units.h"

namespace kob::console {

void write_line(std::string_view text) {
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cout.put('\n');
    std::cout.flush();
}

void wait_for_enter() {
    std::string ignored;
    std::getline(std::cin, ignored);
}

void stop_program(int status) {
    units::close_all();
    std::cout.flush();
    std::exit(status);
}

}  // namespace kob::console
