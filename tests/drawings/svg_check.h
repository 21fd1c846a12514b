// Helpers of the drawing tests: a drawing file on a unit, its lines, the
// numbers of its elements and the XML check of a file by xmllint.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "test_files.h"
#include "text_units.h"
#include "utl_04_dessin.h"

namespace kob::test_support {

// Every number of a line, in order.
inline std::vector<double> numbers_of(const std::string& line) {
    static const std::regex number(R"(-?\d+\.\d+|-?\d+)");
    std::vector<double> out;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), number); it != std::sregex_iterator(); ++it)
        out.push_back(std::stod(it->str()));
    return out;
}

// The value of attribute `name` ('...' or "...") in a line.
inline std::string attribute(const std::string& line, const std::string& name) {
    const std::regex re(" " + name + R"(=['"]([^'"]*)['"])");
    std::smatch m;
    return std::regex_search(line, m, re) ? m[1].str() : std::string("<absent>");
}

// Empty when xmllint accepts the file as well-formed XML, else its report.
inline std::string xml_problems(const std::string& file) {
#ifdef KOB_XMLLINT
    const std::string command = std::string(KOB_XMLLINT) + " --noout '" + file + "' 2>&1";
    std::string report;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "xmllint could not be started";
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) report += buffer;
    const int status = pclose(pipe);
    if (status != 0 && report.empty()) report = "xmllint failed";
    return report;
#else
    (void)file;
    return {};
#endif
}

// Every coordinate attribute and path number of the file is finite.
inline bool all_numbers_finite(const std::string& text) {
    return text.find("NaN") == std::string::npos && text.find("Infinity") == std::string::npos &&
           text.find("Inf") == std::string::npos && text.find("*") == std::string::npos;
}

inline constexpr int unite_test = 4321;

// A drawing written on a fresh file: open, write, then read back its lines.
class svg_fixture : public ::testing::Test {
protected:
    void SetUp() override {
        UTL_04_RESET_ETAT();
        ASSERT_TRUE(units::open_write(unite_test, path()));
        UTL_04_INITIALISER_FICHIER_DESSIN(unite_test);
    }
    void TearDown() override {
        units::close(unite_test);
        UTL_04_RESET_ETAT();
    }
    std::string path() const { return dir.file("dessin.svg"); }
    std::vector<std::string> lines() {
        units::close(unite_test);
        return read_lines(path());
    }
    // Lines written since the last call (reopens the file for the next ones).
    std::vector<std::string> take_lines() {
        auto out = lines();
        EXPECT_TRUE(units::open_write(unite_test, path()));
        return out;
    }
    // The same, after checking that the file is well-formed XML.
    std::vector<std::string> take_valid_lines() {
        auto out = lines();
        EXPECT_EQ(xml_problems(path()), "");
        EXPECT_TRUE(units::open_write(unite_test, path()));
        return out;
    }
    // 800 x 400 pixels over (x0, x1) x (y0, y1), no option.
    static void frame(double x0, double x1, double y0, double y1) {
        UTL_04_INITIALISE_SVG({800, 400}, {x0, x1}, {y0, y1});
    }
    temp_dir dir;
};

}  // namespace kob::test_support
