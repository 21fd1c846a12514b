#include <gtest/gtest.h>

#include <filesystem>

#include "test_files.h"
#include "text_units.h"

using namespace kob;

TEST(TextUnits, WriteReadAndClose) {
    test_support::temp_dir dir;
    const auto path = dir.file("a.txt");
    ASSERT_TRUE(units::open_write(12, path));
    EXPECT_TRUE(units::is_open(12));
    units::write_open(12, "  ");
    units::write_line(12, "first");
    units::write_line(12, "");
    units::write_line(12, "last");
    units::close(12);
    EXPECT_FALSE(units::is_open(12));
    EXPECT_EQ(test_support::read_file(path), "  first\n\nlast\n");

    ASSERT_TRUE(units::open_read(4, path));
    std::string line;
    std::vector<std::string> lines;
    while (units::read_line(4, line)) lines.push_back(line);
    units::close(4);
    EXPECT_EQ(lines, (std::vector<std::string>{"  first", "", "last"}));
}

TEST(TextUnits, OpeningReplacesAndClosingCanDelete) {
    test_support::temp_dir dir;
    const auto path = dir.file("b.txt");
    test_support::write_file(path, "old content\n");
    ASSERT_TRUE(units::open_write(11, path));
    units::write_line(11, "new");
    units::close(11);
    EXPECT_EQ(test_support::read_file(path), "new\n");

    ASSERT_TRUE(units::open_write(11, path));
    units::close(11, false);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(TextUnits, FailuresAndUnitsNotOpen) {
    test_support::temp_dir dir;
    EXPECT_FALSE(units::open_read(4, dir.file("missing.txt")));
    EXPECT_FALSE(units::open_read(4, dir.path().string()));  // a folder
    EXPECT_FALSE(units::open_write(11, dir.file("no/such/folder.txt")));
    EXPECT_FALSE(units::is_open(11));
    // Writing, reading or closing a unit that is not open does nothing.
    units::write_line(98, "goes nowhere");
    units::write_open(98, "goes nowhere");
    std::string line;
    EXPECT_FALSE(units::read_line(98, line));
    units::close(98);
}

TEST(TextUnits, RecordsTellTheEndFromAFailureAndRewind) {
    test_support::temp_dir dir;
    const std::string path = dir.file("data.txt");
    test_support::write_file(path, "first\r\nsecond");
    ASSERT_TRUE(units::open_read(4, path));
    EXPECT_EQ(units::path(4), path);
    std::string line;
    EXPECT_EQ(units::read_record(4, line), units::read_result::line);
    EXPECT_EQ(line, "first");
    EXPECT_EQ(units::read_record(4, line), units::read_result::line);
    EXPECT_EQ(line, "second");
    EXPECT_EQ(units::read_record(4, line), units::read_result::end_of_file);
    ASSERT_TRUE(units::rewind(4));
    EXPECT_EQ(units::read_record(4, line), units::read_result::line);
    EXPECT_EQ(line, "first");
    units::close(4);

    // Not open, or open for writing only: a failure, not an end of file.
    EXPECT_EQ(units::read_record(4, line), units::read_result::failure);
    EXPECT_FALSE(units::rewind(4));
    EXPECT_EQ(units::path(4), "");
    ASSERT_TRUE(units::open_write(11, dir.file("out.txt")));
    EXPECT_EQ(units::read_record(11, line), units::read_result::failure);
    EXPECT_FALSE(units::rewind(11));
    units::close(11);
}
