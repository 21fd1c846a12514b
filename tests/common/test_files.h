// Helpers shared by the tests: a temporary folder and whole-file reads.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace kob::test_support {

// A fresh folder under the system's temporary folder, removed afterwards.
class temp_dir {
public:
    temp_dir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("kob_test_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~temp_dir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// TEXT without its blanks and line breaks: a text document wraps its long
// lines at its own width.
inline std::string squeezed(const std::string& text) {
    std::string out;
    for (const char c : text)
        if (c != ' ' && c != '\n') out += c;
    return out;
}

inline std::vector<std::string> read_lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A reference table that a reference program wrote: cases, each a header
// line "#name|count" followed by its count lines, by case name.
inline std::map<std::string, std::vector<std::string>> read_named_cases(const std::string& path) {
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

inline void write_file(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

}  // namespace kob::test_support
