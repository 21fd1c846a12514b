#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "test_files.h"
#include "console.h"
#include "text_units.h"

using namespace kob;

namespace {

std::set<std::string> names_in(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

using names = std::set<std::string>;

}  // namespace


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

    // Closed without keeping, a document whose file under its name another
    // run wrote leaves that file as it is.
    test_support::write_file(path, "another run's\n");
    ASSERT_TRUE(units::open_write(11, path));
    units::write_line(11, "dropped");
    units::close(11, false);
    EXPECT_EQ(test_support::read_file(path), "another run's\n");
    EXPECT_EQ(names_in(dir.path()), names{"b.txt"});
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

// A document is written under a temporary name of its folder and takes its
// name once closed whole: until then an earlier file keeps its name whole.
// Two units on one path each write their own temporary; the last closed
// wins. The log is written directly under its name.
TEST(TextUnits, DocumentsAreWrittenAsideAndTheLogDirectly) {
    test_support::temp_dir dir;
    const auto path = dir.file("note.txt");
    test_support::write_file(path, "old content\n");
    ASSERT_TRUE(units::open_write(12, path));
    ASSERT_TRUE(units::open_write(13, path));
    units::write_line(12, "first");
    units::write_line(13, "second");
    EXPECT_EQ(names_in(dir.path()), (names{"note.txt", "note.txt.12.part", "note.txt.13.part"}));
    EXPECT_EQ(units::path(12), path);
    EXPECT_TRUE(units::close(12));
    EXPECT_EQ(test_support::read_file(path), "first\n");
    EXPECT_TRUE(units::close(13));
    EXPECT_EQ(test_support::read_file(path), "second\n");
    EXPECT_EQ(names_in(dir.path()), names{"note.txt"});

    // A folder in the document's place refuses it at the opening.
    std::filesystem::create_directory(dir.file("folder.txt"));
    errno = 0;
    EXPECT_FALSE(units::open_write(12, dir.file("folder.txt")));
    EXPECT_EQ(errno, EISDIR);

    ASSERT_TRUE(units::open_write(99, dir.file("run.LOG"), units::write_mode::direct));
    units::write_line(99, "told");
    EXPECT_EQ(names_in(dir.path()), (names{"note.txt", "folder.txt", "run.LOG"}));
    units::close(99);
    EXPECT_EQ(test_support::read_file(dir.file("run.LOG")), "told\n");
}

// A stop signal deletes the temporaries being written and stops the program
// as the signal does: each document stays whole under its name or absent.
TEST(TextUnitsDeathTest, StopSignalLeavesEachDocumentWholeOrAbsent) {
    for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        test_support::temp_dir dir;
        test_support::write_file(dir.file("kept.txt"), "whole\n");
        EXPECT_EXIT(
            {
                units::handle_stop_signals();
                units::open_write(12, dir.file("kept.txt"));
                units::open_write(13, dir.file("new.txt"));
                units::open_write(99, dir.file("run.LOG"), units::write_mode::direct);
                const std::string line(99, 'x');
                // Past the streams' buffers: the temporaries hold part of it.
                for (int i = 0; i < 1000; ++i) {
                    units::write_line(12, line);
                    units::write_line(13, line);
                }
                units::write_line(99, line);
                std::raise(signal_number);
            },
            testing::KilledBySignal(signal_number), "")
            << signal_number;
        EXPECT_EQ(names_in(dir.path()), (names{"kept.txt", "run.LOG"})) << signal_number;
        EXPECT_EQ(test_support::read_file(dir.file("kept.txt")), "whole\n");
    }
}

// A program stopped part way by an internal error keeps its log, and no
// document it was writing.
TEST(TextUnitsDeathTest, StopOfTheProgramKeepsTheLogAndNoDocumentUnfinished) {
    test_support::temp_dir dir;
    EXPECT_EXIT(
        {
            units::open_write(12, dir.file("note.txt"));
            units::open_write(99, dir.file("run.LOG"), units::write_mode::direct);
            units::write_line(12, "half a note");
            units::write_line(99, "told");
            console::stop_program(1);
        },
        testing::ExitedWithCode(1), "");
    EXPECT_EQ(names_in(dir.path()), names{"run.LOG"});
    EXPECT_EQ(test_support::read_file(dir.file("run.LOG")), "told\n");
}

// With the signal at its default, a write past a file-size limit fails as on
// a full disk: the program goes on, the document is deleted and recorded.
TEST(TextUnitsDeathTest, FileSizeLimitIsAFailedWriteNotAStop) {
    test_support::temp_dir dir;
    const std::string path = dir.file("big.txt");
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            units::handle_stop_signals();
            rlimit limited{};
            getrlimit(RLIMIT_FSIZE, &limited);
            limited.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &limited);
            units::clear_write_failures();
            units::open_write(12, path);
            for (int i = 0; i < 100; ++i) units::write_line(12, std::string(99, 'x'));
            const bool closed = units::close(12);
            const bool told = units::write_failures().size() == 1 && units::write_failures()[0].reason == EFBIG;
            std::_Exit(!closed && told ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// A copied file is a document like the others: whole under its name, or
// absent and recorded with the system's reason (an unreadable source, a
// file-size limit standing in for a full disk).
TEST(TextUnits, CopyIsWholeOrAbsentAndRecorded) {
    test_support::temp_dir dir;
    const std::string content(10000, 'p');
    test_support::write_file(dir.file("source.svg"), content);
    units::clear_write_failures();
    EXPECT_TRUE(units::copy_file(dir.file("source.svg"), dir.file("copy.svg")));
    EXPECT_EQ(test_support::read_file(dir.file("copy.svg")), content);
    EXPECT_TRUE(units::write_failures().empty());

    // Reading this process's memory from address 0 is an input/output error.
    EXPECT_FALSE(units::copy_file("/proc/self/mem", dir.file("unread.svg")));
    EXPECT_FALSE(units::copy_file(dir.file("missing.svg"), dir.file("missing_copy.svg")));
    EXPECT_FALSE(units::copy_file(dir.file("source.svg"), dir.file("no/folder.svg")));

    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    limited.rlim_cur = 4096;
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool limited_copy = units::copy_file(dir.file("source.svg"), dir.file("limited.svg"));
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(limited_copy);

    EXPECT_EQ(names_in(dir.path()), (names{"source.svg", "copy.svg"}));
    const std::vector<units::write_failure> failures = units::write_failures();
    ASSERT_EQ(failures.size(), 4u);
    // A source that cannot be read is named as such, not as a copy not written.
    EXPECT_EQ(failures[0].path, "/proc/self/mem");
    EXPECT_EQ(failures[0].reason, EIO);
    EXPECT_TRUE(failures[0].reading);
    EXPECT_EQ(failures[1].path, dir.file("missing.svg"));
    EXPECT_EQ(failures[1].reason, ENOENT);
    EXPECT_TRUE(failures[1].reading);
    EXPECT_EQ(failures[2].path, dir.file("no/folder.svg"));
    EXPECT_EQ(failures[2].reason, ENOENT);
    EXPECT_FALSE(failures[2].reading);
    EXPECT_EQ(failures[3].path, dir.file("limited.svg"));
    EXPECT_EQ(failures[3].reason, EFBIG);
    EXPECT_FALSE(failures[3].reading);
    units::clear_write_failures();
}

// What a run killed outright left of a document is deleted by the next: its
// own temporaries only.
TEST(TextUnits, LeftoverTemporariesOfADocumentAreRemoved) {
    test_support::temp_dir dir;
    for (const char* name : {"x.txt", "x.txt.12.part", "x.txt.copy.part", "x.txt.notes.part", "y.txt.12.part"})
        test_support::write_file(dir.file(name), "left\n");
    units::remove_leftover_temporaries(dir.file("x.txt"));
    EXPECT_EQ(names_in(dir.path()), (names{"x.txt", "x.txt.notes.part", "y.txt.12.part"}));
}

// A failed document removes its own temporary only: the file under its name,
// which this run did not write (another run's), stays whole.
TEST(TextUnits, FailedDocumentLeavesTheFileUnderItsName) {
    test_support::temp_dir dir;
    const std::string path = dir.file("note.txt");
    test_support::write_file(path, "another run's note\n");
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    limited.rlim_cur = 4096;
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    units::clear_write_failures();
    ASSERT_TRUE(units::open_write(12, path));
    for (int i = 0; i < 100; ++i) units::write_line(12, std::string(99, 'x'));
    const bool closed = units::close(12);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(closed);
    EXPECT_EQ(test_support::read_file(path), "another run's note\n");
    EXPECT_EQ(names_in(dir.path()), names{"note.txt"});
    units::clear_write_failures();
}

// A temporary is made new, never through what stands at its name: a link
// (dangling or not) goes itself and what it points to outside the folder is
// neither made nor changed; a file or an empty folder goes; a folder with
// files in it refuses the document, named by its own path.
TEST(TextUnits, TemporaryIsMadeNewWhateverStandsAtItsName) {
    test_support::temp_dir dir;
    test_support::temp_dir outside;
    namespace fs = std::filesystem;
    test_support::write_file(outside.file("kept.txt"), "outside\n");
    struct standing {
        const char* name;
        std::function<void(const std::string&)> plant;
    } cases[] = {
        {"dangling link", [&](const std::string& at) { fs::create_symlink(outside.file("made.txt"), at); }},
        {"link to a file", [&](const std::string& at) { fs::create_symlink(outside.file("kept.txt"), at); }},
        {"link to a folder", [&](const std::string& at) { fs::create_directory_symlink(outside.path(), at); }},
        {"plain file", [&](const std::string& at) { test_support::write_file(at, "stale\n"); }},
        {"empty folder", [&](const std::string& at) { fs::create_directory(at); }},
    };
    const std::string path = dir.file("note.txt");
    for (const auto& c : cases) {
        c.plant(path + ".12.part");
        ASSERT_TRUE(units::open_write(12, path)) << c.name;
        units::write_line(12, "written");
        ASSERT_TRUE(units::close(12)) << c.name;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << c.name;
        EXPECT_EQ(test_support::read_file(path), "written\n") << c.name;
        EXPECT_EQ(names_in(dir.path()), names{"note.txt"}) << c.name;
        EXPECT_EQ(names_in(outside.path()), names{"kept.txt"}) << c.name;
        EXPECT_EQ(test_support::read_file(outside.file("kept.txt")), "outside\n") << c.name;
    }

    fs::create_directories(path + ".12.part/inside");
    errno = 0;
    EXPECT_FALSE(units::open_write(12, path));
    EXPECT_EQ(errno, EISDIR);
    EXPECT_EQ(units::failed_path(), path + ".12.part");
    EXPECT_TRUE(fs::is_directory(path + ".12.part/inside"));
    EXPECT_EQ(test_support::read_file(path), "written\n");
    // A folder that does not exist is the document's own failure.
    EXPECT_FALSE(units::open_write(12, dir.file("no/such.txt")));
    EXPECT_EQ(units::failed_path(), dir.file("no/such.txt"));
}

// Held documents stay aside until published or discarded; writing the same
// document again replaces the one held; copies are never held.
TEST(TextUnits, HeldDocumentsTakeTheirNamesOnlyWhenPublished) {
    test_support::temp_dir dir;
    test_support::write_file(dir.file("source.svg"), "picture\n");
    units::hold_documents(true);
    for (const char* text : {"typed wall", "kept wall"}) {
        ASSERT_TRUE(units::open_write(101, dir.file("recall.txt")));
        units::write_line(101, text);
        EXPECT_TRUE(units::close(101));
    }
    ASSERT_TRUE(units::open_write(102, dir.file("drawing.svg")));
    EXPECT_TRUE(units::close(102));
    EXPECT_TRUE(units::copy_file(dir.file("source.svg"), dir.file("copy.svg")));
    EXPECT_EQ(names_in(dir.path()), (names{"source.svg", "copy.svg", "recall.txt.101.part", "drawing.svg.102.part"}));
    units::hold_documents(false);
    EXPECT_TRUE(units::publish_held_documents());
    EXPECT_EQ(names_in(dir.path()), (names{"source.svg", "copy.svg", "recall.txt", "drawing.svg"}));
    EXPECT_EQ(test_support::read_file(dir.file("recall.txt")), "kept wall\n");

    units::hold_documents(true);
    ASSERT_TRUE(units::open_write(101, dir.file("other.txt")));
    units::close(101);
    units::hold_documents(false);
    units::discard_held_documents();
    EXPECT_TRUE(units::publish_held_documents());
    EXPECT_EQ(names_in(dir.path()), (names{"source.svg", "copy.svg", "recall.txt", "drawing.svg"}));
}

TEST(TextUnitsDeathTest, StopSignalDeletesHeldDocuments) {
    test_support::temp_dir dir;
    EXPECT_EXIT(
        {
            units::handle_stop_signals();
            units::hold_documents(true);
            units::open_write(101, dir.file("recall.txt"));
            units::write_line(101, "typed wall");
            units::close(101);
            std::raise(SIGTERM);
        },
        testing::KilledBySignal(SIGTERM), "");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

namespace {

// Opens LOG in a process of its own, as a second run would: its exit status
// tells what it met (0 opened, 1 refused naming this process, 2 other), and
// it writes one line when it opened.
int second_run_opening(const std::string& log) {
    const pid_t child = fork();
    if (child == 0) {
        long holder = 0;
        const units::log_opening opening = units::open_log(99, log, holder);
        if (opening == units::log_opening::opened) units::write_line(99, "second");
        const int code = opening == units::log_opening::opened                                      ? 0
                         : opening == units::log_opening::held_by_another && holder == getppid() ? 1
                                                                                                  : 2;
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// The log is a run's lock: while one run holds it, a second run of the same
// log is refused, naming the holder, and changes nothing of it; once closed
// (or the process ended), the next run opens it. A link at its name goes
// itself, never written through.
TEST(TextUnits, LogIsLockedWhileItsRunRuns) {
    test_support::temp_dir dir;
    const std::string log = dir.file("run.LOG");
    test_support::write_file(log, "an earlier run's log\n");
    long holder = -1;
    ASSERT_EQ(units::open_log(99, log, holder), units::log_opening::opened);
    EXPECT_EQ(holder, 0);
    units::write_line(99, "first");
    EXPECT_EQ(test_support::read_file(log), "first\n");
    EXPECT_EQ(second_run_opening(log), 1);
    EXPECT_EQ(test_support::read_file(log), "first\n");
    units::close(99);
    EXPECT_EQ(second_run_opening(log), 0);
    EXPECT_EQ(test_support::read_file(log), "second\n");

    test_support::temp_dir outside;
    std::filesystem::remove(log);
    std::filesystem::create_symlink(outside.file("made.LOG"), log);
    ASSERT_EQ(units::open_log(99, log, holder), units::log_opening::opened);
    units::write_line(99, "own");
    units::close(99);
    EXPECT_FALSE(std::filesystem::is_symlink(log));
    EXPECT_EQ(test_support::read_file(log), "own\n");
    EXPECT_TRUE(std::filesystem::is_empty(outside.path()));

    // A file with another name outside the folder is left as it was.
    std::filesystem::remove(log);
    test_support::write_file(outside.file("other name"), "outside\n");
    std::filesystem::create_hard_link(outside.file("other name"), log);
    ASSERT_EQ(units::open_log(99, log, holder), units::log_opening::opened);
    units::write_line(99, "own");
    units::close(99);
    EXPECT_EQ(test_support::read_file(log), "own\n");
    EXPECT_EQ(test_support::read_file(outside.file("other name")), "outside\n");

    std::filesystem::remove(log);
    std::filesystem::create_directory(log);
    errno = 0;
    EXPECT_EQ(units::open_log(99, log, holder), units::log_opening::failed);
    EXPECT_EQ(errno, EISDIR);
}

// A search writes the kept wall's documents as a new set: where one of them
// fails, the typed wall's still held never take their names beside them,
// and the kept wall's written whole do.
TEST(TextUnits, EarlierHeldSetIsDiscardedAlone) {
    test_support::temp_dir dir;
    units::hold_documents(true);
    for (const char* name : {"recall.txt", "drawing_1.svg", "drawing_2.svg"}) {
        ASSERT_TRUE(units::open_write(101, dir.file(name)));
        units::write_line(101, "typed wall");
        EXPECT_TRUE(units::close(101));
    }
    units::hold_new_set();
    ASSERT_TRUE(units::open_write(101, dir.file("recall.txt")));
    units::write_line(101, "kept wall");
    EXPECT_TRUE(units::close(101));
    ASSERT_TRUE(units::open_write(102, dir.file("drawing_1.svg")));
    units::write_line(102, "kept wall");
    EXPECT_TRUE(units::close(102));
    units::discard_earlier_held_documents();
    units::hold_documents(false);
    EXPECT_TRUE(units::publish_held_documents());
    EXPECT_EQ(names_in(dir.path()), (names{"recall.txt", "drawing_1.svg"}));
    EXPECT_EQ(test_support::read_file(dir.file("recall.txt")), "kept wall\n");
    EXPECT_EQ(test_support::read_file(dir.file("drawing_1.svg")), "kept wall\n");
}

// A folder the run writes into is made new, never an existing folder or
// link, and what stands at its name is told; once made, its documents are
// written, read and renamed in it, whatever is later planted at its name.
TEST(TextUnits, MadeFolderIsNewAndKeepsItsDocuments) {
    namespace fs = std::filesystem;
    test_support::temp_dir dir, outside;
    fs::create_directory(dir.path() / "existing");
    fs::create_directory_symlink(outside.path(), dir.path() / "link");
    test_support::write_file(dir.file("file"), "x");
    const struct {
        const char* name;
        units::standing what;
    } refused[] = {{"existing", units::standing::folder}, {"link", units::standing::link}, {"file", units::standing::file}};
    for (const auto& r : refused) {
        units::write_failure failure;
        EXPECT_FALSE(units::make_folder(dir.file(r.name), failure)) << r.name;
        EXPECT_EQ(failure.path, dir.file(r.name));
        EXPECT_EQ(failure.reason, EEXIST);
        EXPECT_TRUE(failure.folder);
        EXPECT_EQ(failure.what, r.what) << r.name;
    }

    units::write_failure failure;
    ASSERT_TRUE(units::make_folder(dir.file("notes/"), failure));
    ASSERT_TRUE(units::make_folder(dir.file("notes/svg"), failure));
    ASSERT_TRUE(units::open_write(101, dir.file("notes/svg/a.svg")));
    units::write_line(101, "drawn");
    // The folder moved away and a link to a folder outside put in its place:
    // the document still goes into the folder made.
    fs::rename(dir.path() / "notes", dir.path() / "moved");
    fs::create_directory_symlink(outside.path(), dir.path() / "notes");
    EXPECT_TRUE(units::close(101));
    ASSERT_TRUE(units::open_write(102, dir.file("notes/svg/b.svg")));
    EXPECT_TRUE(units::close(102));
    EXPECT_TRUE(fs::is_empty(outside.path()));
    EXPECT_EQ(names_in(dir.path() / "moved" / "svg"), (names{"a.svg", "b.svg"}));
    ASSERT_TRUE(units::open_read(4, dir.file("notes/svg/a.svg")));
    std::string line;
    EXPECT_TRUE(units::read_line(4, line));
    EXPECT_EQ(line, "drawn");
    units::close(4);
    units::forget_folders();
    // Let go, the path is the system's again.
    EXPECT_FALSE(units::open_read(4, dir.file("notes/svg/a.svg")));
}
