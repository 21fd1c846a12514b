// A data file refused with figures: the case of a table, and its run in kN
// then in tonnes through the driver, shared by the refusal tests.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "driver_state.h"
#include "example_edits.h"
#include "kob_aa_principal.h"
#include "test_files.h"
#include "text.h"
#include "unit_systems.h"

namespace kob::test_support {

inline constexpr double deg = 180.0 / std::numbers::pi;

inline std::string f2(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The design friction angle of the seismic cases, degrees.
inline double phi_d(double phi_k) { return std::atan(std::tan(phi_k / deg) / 1.25) * deg; }

struct refusal_case {
    std::string name;
    std::string example;
    std::vector<edit> edits;
    std::function<std::vector<std::string>()> lines;  // UTF-8, each after "ERREUR : " or "ERROR : "
    int langue = code_langue::french;
};

inline void PrintTo(const refusal_case& c, std::ostream* os) { *os << c.name; }

// One run of a refused data file: its folder, its console (UTF-8) and the
// error lines expected on it, each after the language's "ERREUR : ".
struct refused_run {
    std::filesystem::path folder;
    std::string console;
    run_outcome outcome;
    std::string debut;
    std::string expected;
};

// Runs the example of C, edited, in kN then in tonnes, each in its own folder
// under ROOT, and hands each run to CHECK.
inline void run_refused_in_both_units(const std::filesystem::path& root, const refusal_case& c,
                                      const std::function<void(const refused_run&)>& check) {
    namespace fs = std::filesystem;
    const std::string examples = KOB_EXAMPLES_DIR;
    const std::string kn = edited(read_file(examples + "/" + c.example + "/" + c.example + ".kob"), c.edits);
    const std::string debut = c.langue == code_langue::english ? "ERROR : " : "ERREUR : ";
    std::string expected;
    for (const std::string& line : c.lines()) expected += " " + debut + line + "\n";
    for (const std::string& data : {kn, other_units(kn)}) {
        const std::string units = data == kn ? "kN" : "tonnes";
        SCOPED_TRACE(units);
        reset_driver_state();
        set_glb_code_langue(c.langue);
        const fs::path d = root / units;
        const auto [outcome, console] = run_data_in(d, data);
        EXPECT_EQ(outcome, run_outcome::ended_with_error);
        EXPECT_NE(console.find(expected), std::string::npos) << "expected:\n" << expected << "console:\n" << console;
        check({d, console, outcome, debut, expected});
        fs::current_path(root);
    }
}

// A test name from the row's rank and name.
inline std::string refusal_test_name(const ::testing::TestParamInfo<refusal_case>& info) {
    std::string name = std::to_string(info.index) + "_" + info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

}  // namespace kob::test_support
