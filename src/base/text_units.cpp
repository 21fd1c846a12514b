#include "text_units.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

namespace kob::units {
namespace {

struct open_unit {
    std::string path;
    std::unique_ptr<std::ofstream> out;
    std::unique_ptr<std::ifstream> in;
};

std::map<int, open_unit>& table() {
    static std::map<int, open_unit> units;
    return units;
}

std::ofstream* writer(int unit) {
    auto it = table().find(unit);
    return it == table().end() ? nullptr : it->second.out.get();
}

}  // namespace

bool open_write(int unit, const std::string& path) {
    close(unit);
    auto stream = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!stream->is_open()) return false;
    table()[unit] = open_unit{path, std::move(stream), nullptr};
    return true;
}

bool open_read(int unit, const std::string& path) {
    close(unit);
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    auto stream = std::make_unique<std::ifstream>(path, std::ios::in | std::ios::binary);
    if (!stream->is_open()) return false;
    table()[unit] = open_unit{path, nullptr, std::move(stream)};
    return true;
}

bool is_open(int unit) { return table().count(unit) != 0; }

void write_line(int unit, std::string_view text) {
    if (auto* out = writer(unit)) {
        out->write(text.data(), static_cast<std::streamsize>(text.size()));
        out->put('\n');
    }
}

void write_open(int unit, std::string_view text) {
    if (auto* out = writer(unit)) out->write(text.data(), static_cast<std::streamsize>(text.size()));
}

bool read_line(int unit, std::string& line) { return read_record(unit, line) == read_result::line; }

read_result read_record(int unit, std::string& line) {
    auto it = table().find(unit);
    if (it == table().end() || !it->second.in) return read_result::failure;
    std::ifstream& in = *it->second.in;
    if (!std::getline(in, line)) return in.bad() || !in.eof() ? read_result::failure : read_result::end_of_file;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return read_result::line;
}

bool rewind(int unit) {
    auto it = table().find(unit);
    if (it == table().end() || !it->second.in) return false;
    it->second.in->clear();
    it->second.in->seekg(0);
    return static_cast<bool>(*it->second.in);
}

std::string path(int unit) {
    auto it = table().find(unit);
    return it == table().end() ? std::string() : it->second.path;
}

void close(int unit, bool keep) {
    auto it = table().find(unit);
    if (it == table().end()) return;
    const std::string path = it->second.path;
    table().erase(it);  // the stream closes here
    if (!keep) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
}

void close_all() {
    while (!table().empty()) close(table().begin()->first);
}

}  // namespace kob::units
