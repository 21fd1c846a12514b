#include <gtest/gtest.h>

#include <filesystem>

#include "kob_00_sys_system.h"
#include "kob_00_t_traduction.h"
#include "test_files.h"
#include "text_units.h"

using namespace kob;
namespace fs = std::filesystem;

namespace {

class FileOperations : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        set_glb_code_os(GetParam());
        set_glb_code_langue(code_langue::french);
    }
    void TearDown() override {
        set_glb_code_os(code_os::no_system);
        reset_glb_code_langue();
    }
    test_support::temp_dir dir;
};

}  // namespace

TEST_P(FileOperations, DeleteCreateRename) {
    const fs::path root = dir.path();
    fs::create_directories(root / "sub");
    test_support::write_file((root / "f_NDC.txt").string(), "x");
    test_support::write_file((root / "sub" / "f_NDC.txt").string(), "x");

    // Only the named file goes, not same-named files in sub-folders.
    KOB_00_SYS_FILEDELETE((root / "f_NDC.txt").string() + "   ");
    EXPECT_FALSE(fs::exists(root / "f_NDC.txt"));
    EXPECT_TRUE(fs::exists(root / "sub" / "f_NDC.txt"));
    KOB_00_SYS_FILEDELETE((root / "missing.txt").string());
    KOB_00_SYS_FILEDELETE((root / "sub").string());  // a folder is no file
    EXPECT_TRUE(fs::exists(root / "sub"));

    KOB_00_SYS_FOLDERCREATE((root / "f_NDC_fichiers").string());
    KOB_00_SYS_FOLDERCREATE((root / "f_NDC_fichiers/svg").string());
    KOB_00_SYS_FOLDERCREATE((root / "f_NDC_fichiers/svg").string());  // already there
    KOB_00_SYS_FOLDERCREATE((root / "no/parent").string());
    EXPECT_TRUE(fs::is_directory(root / "f_NDC_fichiers" / "svg"));
    EXPECT_FALSE(fs::exists(root / "no"));

    test_support::write_file((root / "f_NDC_fichiers/svg/a.svg").string(), "x");
    test_support::write_file((root / "plain").string(), "x");
    KOB_00_SYS_FOLDERDELETE((root / "f_NDC_fichiers").string());
    KOB_00_SYS_FOLDERDELETE((root / "plain").string());  // a file is no folder
    KOB_00_SYS_FOLDERDELETE((root / "missing").string());
    EXPECT_FALSE(fs::exists(root / "f_NDC_fichiers"));
    EXPECT_TRUE(fs::exists(root / "plain"));

    KOB_00_SYS_FILERENAME((root / "plain").string(), (root / "renamed").string());
    EXPECT_FALSE(fs::exists(root / "plain"));
    EXPECT_TRUE(fs::exists(root / "renamed"));
}

TEST_P(FileOperations, FolderLinkGoesNotItsTarget) {
    const fs::path root = dir.path();
    fs::create_directories(root / "target");
    test_support::write_file((root / "target/kept.txt").string(), "x");
    test_support::write_file((root / "file.txt").string(), "x");
    fs::create_directory_symlink(root / "target", root / "f_NDC_fichiers");
    fs::create_symlink(root / "file.txt", root / "g_NDC_fichiers");
    fs::create_directory_symlink(root / "nowhere", root / "h_NDC_fichiers");

    KOB_00_SYS_FOLDERDELETE((root / "f_NDC_fichiers").string());
    KOB_00_SYS_FOLDERDELETE((root / "g_NDC_fichiers").string());  // a link to a file is no folder
    KOB_00_SYS_FOLDERDELETE((root / "h_NDC_fichiers").string());  // a link to nothing goes, nothing made
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "f_NDC_fichiers")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "h_NDC_fichiers")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "nowhere")));
    EXPECT_TRUE(fs::exists(root / "target/kept.txt"));
    EXPECT_TRUE(fs::is_symlink(root / "g_NDC_fichiers"));
    KOB_00_SYS_FOLDERCREATE((root / "f_NDC_fichiers").string());
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(root / "f_NDC_fichiers")));
}

INSTANTIATE_TEST_SUITE_P(KnownSystems, FileOperations,
                         ::testing::Values(code_os::windows_system, code_os::linux_system, code_os::macos_system),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == code_os::windows_system ? "windows"
                                                : info.param == code_os::linux_system ? "linux"
                                                                                      : "macos");
                         });

TEST(FileOperationsUnknownSystem, StopBeforeAnything) {
    test_support::temp_dir dir;
    const auto log = dir.file("r.LOG");
    const auto target = dir.path() / "keep";
    fs::create_directories(target);
    set_glb_code_os(code_os::no_system);
    set_glb_code_langue(code_langue::french);
    EXPECT_EXIT(
        {
            units::open_write(99, log, units::write_mode::direct);  // as the program opens its log
            KOB_00_SYS_FOLDERDELETE(target.string());
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_TRUE(fs::exists(target));
    // The line names the operation stopped and its folder, OS, here unset,
    // and the accepted values.
    EXPECT_EQ(test_support::read_file(log),
              "ERREUR : Erreur du Syt\xE8me d'exploitation : suppression du dossier " +
                  fs::absolute(target).lexically_normal().string() +
                  " : OS ; valeurs accept\xE9" "es : OS non d\xE9" "fini, Windows_NT, LINUX, OSX\n");
    // The file deletion writes its line to a unit that is never open.
    EXPECT_EXIT(KOB_00_SYS_FILEDELETE(log), ::testing::ExitedWithCode(1), "");
    EXPECT_TRUE(fs::exists(log));
    reset_glb_code_langue();
}

// An earlier folder is emptied without following a link in it; what stays
// is named, the rest goes. Root deletes anything a permission would keep: a
// tree deeper than the walk goes stands in for an entry in the way.
TEST(FileOperationsEmptying, EntryInTheWayIsNamed) {
    set_glb_code_os(code_os::linux_system);
    test_support::temp_dir dir, outside;
    test_support::write_file((outside.path() / "kept.txt").string(), "x");
    const fs::path notes = dir.path() / "f_NDC_fichiers";
    fs::create_directories(notes / "svg");
    test_support::write_file((notes / "svg/a.svg").string(), "x");
    fs::create_directory_symlink(outside.path(), notes / "svg/lien");
    fs::path deep = notes / "profond";
    for (int i = 0; i < 70; ++i) deep /= "d";
    fs::create_directories(deep);

    units::write_failure in_the_way;
    KOB_00_SYS_FOLDERDELETE(notes.string(), &in_the_way);
    EXPECT_TRUE(fs::exists(outside.path() / "kept.txt"));
    EXPECT_FALSE(fs::exists(notes / "svg"));
    fs::path named = fs::absolute(notes).lexically_normal() / "profond";
    for (int i = 0; i < 64; ++i) named /= "d";
    EXPECT_EQ(in_the_way.path, named.string());
    EXPECT_EQ(in_the_way.reason, ELOOP);

    // Nothing in the way: no entry named.
    fs::remove_all(notes);
    fs::create_directories(notes / "svg");
    KOB_00_SYS_FOLDERDELETE(notes.string(), &in_the_way);
    EXPECT_EQ(in_the_way.path, "");
    EXPECT_FALSE(fs::exists(notes));
    set_glb_code_os(code_os::no_system);
}
