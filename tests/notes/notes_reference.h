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

// Every case of the reference file by name: a header line "#name|count",
// then its lines.
inline std::map<std::string, std::vector<std::string>> read_reference() {
    std::string path = KOB_NOTES_FORMATS_COMMITTED;
#ifdef KOB_NOTES_FORMATS_GENERATED
    if (std::filesystem::exists(KOB_NOTES_FORMATS_GENERATED)) path = KOB_NOTES_FORMATS_GENERATED;
#endif
    std::map<std::string, std::vector<std::string>> out;
    const std::vector<std::string> all = read_lines(path);
    for (std::size_t i = 0; i < all.size();) {
        const std::string& header = all[i++];
        const auto bar = header.find('|');
        const std::string name = header.substr(1, bar - 1);
        const int count = std::stoi(header.substr(bar + 1));
        for (int k = 0; k < count && i < all.size(); ++k) out[name].push_back(all[i++]);
    }
    return out;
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
