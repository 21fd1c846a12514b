#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "format_codes.h"
#include "test_files.h"

using namespace kob;

namespace {

// One case of the reference table written by format_reference.f90.
struct reference_case {
    char kind = 'R';
    std::string code;
    std::string value;
    std::vector<std::string> expected;
};

std::string reference_path() {
#ifdef KOB_FORMAT_REFERENCE_GENERATED
    if (std::filesystem::exists(KOB_FORMAT_REFERENCE_GENERATED)) return KOB_FORMAT_REFERENCE_GENERATED;
#endif
    return KOB_FORMAT_REFERENCE_COMMITTED;
}

std::vector<reference_case> read_reference(const std::string& path) {
    std::vector<reference_case> cases;
    const auto lines = test_support::read_lines(path);
    for (std::size_t i = 0; i < lines.size();) {
        const std::string& header = lines[i++];
        if (header.empty() || header[0] != '#') {
            ADD_FAILURE() << "unexpected line " << header;
            break;
        }
        // #kind|code|count|value
        const std::size_t a = header.find('|');
        const std::size_t b = header.find('|', a + 1);
        const std::size_t c = header.find('|', b + 1);
        reference_case rc;
        rc.kind = header[1];
        rc.code = header.substr(a + 1, b - a - 1);
        const int count = std::atoi(header.substr(b + 1, c - b - 1).c_str());
        rc.value = header.substr(c + 1);
        for (int k = 0; k < count && i < lines.size(); ++k) rc.expected.push_back(lines[i++]);
        cases.push_back(rc);
    }
    return cases;
}

std::vector<format_item> items_of(const reference_case& rc) {
    if (rc.kind == 'R') return {std::strtod(rc.value.c_str(), nullptr)};
    if (rc.kind == 'I') return {std::atoi(rc.value.c_str())};
    std::vector<format_item> items;
    std::size_t start = 0;
    while (start <= rc.value.size()) {
        std::size_t end = rc.value.find(';', start);
        if (end == std::string::npos) end = rc.value.size();
        const std::string item = rc.value.substr(start, end - start);
        const std::string text = item.substr(2);
        if (item[0] == 'A') items.emplace_back(text);
        else if (item[0] == 'I') items.emplace_back(std::atoi(text.c_str()));
        else items.emplace_back(std::strtod(text.c_str(), nullptr));
        start = end + 1;
    }
    return items;
}

}  // namespace

// Every case of the table, as gfortran wrote it: field widths, rounding of
// halfway values, negative zero, the E form, three-digit exponents,
// asterisks, infinities, repeat groups, reversion and record breaks.
TEST(FormatCodes, MatchTheFortranRuntime) {
    const auto cases = read_reference(reference_path());
    ASSERT_GT(cases.size(), 600u);
    int failures = 0;
    for (const auto& rc : cases) {
        std::vector<std::string> got;
        const bool ok = format_record(rc.code, items_of(rc), got);
        EXPECT_TRUE(ok) << rc.code << " " << rc.value;
        if (got != rc.expected && ++failures <= 20) {
            ADD_FAILURE() << rc.code << " of " << rc.value << ": got [" << (got.empty() ? "" : got[0])
                          << "] expected [" << (rc.expected.empty() ? "" : rc.expected[0]) << "]";
        }
    }
    EXPECT_EQ(failures, 0);
}

#ifdef KOB_FORMAT_REFERENCE_GENERATED
// The committed table is the one the build regenerates.
TEST(FormatCodes, CommittedTableIsCurrent) {
    if (!std::filesystem::exists(KOB_FORMAT_REFERENCE_GENERATED)) GTEST_SKIP() << "no generated table";
    EXPECT_EQ(test_support::read_file(KOB_FORMAT_REFERENCE_GENERATED),
              test_support::read_file(KOB_FORMAT_REFERENCE_COMMITTED));
}
#endif

TEST(FormatCodes, InvalidCodesAndMismatchedItems) {
    std::vector<std::string> lines;
    for (const char* code : {"F10.2", "(F10)", "(Q5)", "(E10.0)", "(F10.2", "(A,)", "(0F5.1)"})
        EXPECT_FALSE(format_record(code, {1.0}, lines)) << code;
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(format_record("(I6)", {1.5}, lines));      // a real under I
    EXPECT_FALSE(format_record("(F6.1)", {3}, lines));      // an integer under F
    EXPECT_FALSE(format_record("(A)", {2.0}, lines));       // a number under A
    EXPECT_FALSE(format_record("(1X)", {std::string("a")}, lines));  // no descriptor for the item
    EXPECT_EQ(format_value(" ( f 8 . 2 ) ", -0.5), "   -0.50");  // blanks ignored, either case
    EXPECT_FALSE(format_value("(A,/)", std::string("x")).has_value());  // two records
}
