// The reference lines of the notes' number formats, as notes_formats.f90
// writes them with gfortran: the generated copy when the build made one,
// the committed copy otherwise.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "test_files.h"

namespace kob::test_support {

// Every case of the reference file by name.
inline std::map<std::string, std::vector<std::string>> read_reference() {
    std::string path = KOB_NOTES_FORMATS_COMMITTED;
#ifdef KOB_NOTES_FORMATS_GENERATED
    if (std::filesystem::exists(KOB_NOTES_FORMATS_GENERATED)) path = KOB_NOTES_FORMATS_GENERATED;
#endif
    return read_named_cases(path);
}

inline const std::vector<std::string>& reference_lines(const std::string& name) {
    static const auto table = read_reference();
    const auto it = table.find(name);
    if (it == table.end()) {
        ADD_FAILURE() << "no reference case " << name;
        static const std::vector<std::string> none;
        return none;
    }
    return it->second;
}

}  // namespace kob::test_support
