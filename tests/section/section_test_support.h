// Helpers of the section library's tests: a clean library for every test and
// the trace read back as (routine, code) pairs.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "matrix_view.h"
#include "sc2_err_erreurs.h"
#include "sc2_sections.h"

namespace kob {

inline std::ostream& operator<<(std::ostream& out, const SC2_STATUT& s) {
    return out << "(" << s.code << ", " << s.detail << ")";
}

}  // namespace kob

namespace kob::section_test {

using trace_entries = std::vector<std::pair<std::string, int>>;

// COEFFS of a law given interval after interval, each from the power 0.
inline matrix_view<const double> coefficients(std::span<const double> by_interval, int rows, int columns) {
    return matrix_view<const double>(by_interval, rows, columns, 0, 1);
}

inline trace_entries read_trace() {
    trace_entries entries;
    for (int i = 1; i <= SC2_ERR_NBRE_MESSAGES(); ++i) {
        std::string routine, name;
        int code = 0;
        SC2_ERR_CONSULTER(i, routine, name, &code);
        entries.emplace_back(routine, code);
    }
    return entries;
}

class clean_library : public ::testing::Test {
protected:
    void SetUp() override { SC2_RESET_ETAT(); }
    void TearDown() override { SC2_RESET_ETAT(); }
    SC2_STATUT st{-1, -1};
};

}  // namespace kob::section_test
