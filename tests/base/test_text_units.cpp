#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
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

// A file-size limit stands in for a full disk (SIGXFSZ ignored, so that the
// write fails as it does there): the file that passes it is deleted at its
// closing and reported once with the system's reason; a file within the
// limit, or one closed without keeping, reports nothing.
TEST(TextUnits, FileNotWrittenWholeIsDeletedAndReported) {
    test_support::temp_dir dir;
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    limited.rlim_cur = 4096;
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const std::string line(99, 'x');
    const auto write = [&](int unit, const std::string& path, int lines) {
        EXPECT_TRUE(units::open_write(unit, path));
        for (int i = 0; i < lines; ++i) units::write_line(unit, line);
    };
    units::clear_write_failures();
    write(12, dir.file("cut.txt"), 100);  // 10,000 bytes
    write(22, dir.file("whole.txt"), 40);  // 4,000 bytes
    write(11, dir.file("dropped.txt"), 100);
    const bool cut_closed = units::close(12);
    const bool whole_closed = units::close(22);
    const bool dropped_closed = units::close(11, false);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(cut_closed);
    EXPECT_FALSE(std::filesystem::exists(dir.file("cut.txt")));
    EXPECT_TRUE(whole_closed);
    EXPECT_EQ(std::filesystem::file_size(dir.file("whole.txt")), 4000u);
    EXPECT_TRUE(dropped_closed);
    EXPECT_FALSE(std::filesystem::exists(dir.file("dropped.txt")));
    ASSERT_EQ(units::write_failures().size(), 1u);
    EXPECT_EQ(units::write_failures()[0].path, dir.file("cut.txt"));
    EXPECT_EQ(units::write_failures()[0].reason, EFBIG);
    units::clear_write_failures();
    EXPECT_TRUE(units::write_failures().empty());
}
