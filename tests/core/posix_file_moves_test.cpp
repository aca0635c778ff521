/*
 * Checks two calls of the POSIX file system. rename_no_replace moves a file only when nothing
 * stands at the target and reports through its result whether it moved. count_matching counts a
 * folder's entries against a wildcard without regard to case.
 */
#include <gtest/gtest.h>

#include "platform/platform_file_system.h"
#include "temp_dir.h"

namespace zd {
namespace {

using testing::TempDir;

class PosixFileMovesTest : public ::testing::Test {
  protected:
    TempDir dir;
    PlatformFileSystem files;
};

TEST_F(PosixFileMovesTest, RenameMovesAFileAndNeverReplacesATarget) {
    dir.write("Button1.mem", "old");
    dir.write("KQ2.mem", "kept");
    dir.write("Button2.mem", "other");
    EXPECT_TRUE(files.rename_no_replace(dir / "Button1.mem", dir / "KQ1.mem"));
    EXPECT_EQ(dir.read("KQ1.mem"), "old");
    EXPECT_FALSE(dir.exists("Button1.mem"));

    // A taken target makes the call fail and leaves both files as they were; a missing source
    // fails too and creates nothing.
    EXPECT_FALSE(files.rename_no_replace(dir / "Button2.mem", dir / "KQ2.mem"));
    EXPECT_EQ(dir.read("KQ2.mem"), "kept");
    EXPECT_EQ(dir.read("Button2.mem"), "other");

    EXPECT_FALSE(files.rename_no_replace(dir / "missing.mem", dir / "KQ3.mem"));
    EXPECT_FALSE(dir.exists("KQ3.mem"));
}

TEST_F(PosixFileMovesTest, RenameRefusesAnExistingDirectoryTarget) {
    dir.write("Button1.mem", "old");
    std::filesystem::create_directory(dir / "KQ1.mem");
    EXPECT_FALSE(files.rename_no_replace(dir / "Button1.mem", dir / "KQ1.mem"));
    EXPECT_EQ(dir.read("Button1.mem"), "old");
}

TEST_F(PosixFileMovesTest, CountMatchesEveryKindOfEntryWithoutRegardToCase) {
    dir.write("Button1.mem", "");
    dir.write("BUTTON2.MEM", "");
    dir.write("Button.mem", "");
    dir.write(".Button3.mem", "");
    std::filesystem::create_directory(dir / "Button7.mem");
    std::filesystem::create_symlink(dir / "nowhere", dir / "Button8.mem");
    dir.write("Button1.me", "");
    dir.write("XButton1.mem", "");
    // Worked: "Button*.mem" takes Button1, BUTTON2, Button, Button7 (a directory) and Button8 (a
    // link to nothing), 5 in all. "button?.mem" drops Button.mem, giving 4. ".*" takes only
    // .Button3.mem, and "*" takes all 8.
    const std::pair<const char*, std::size_t> cases[] = {
        {"Button*.mem", 5}, {"button?.mem", 4}, {"*", 8}, {".*", 1}, {"KQ*.mem", 0},
    };
    for (const auto& [pattern, count] : cases) {
        EXPECT_EQ(files.count_matching(dir.path(), pattern), count) << pattern;
    }
    EXPECT_EQ(files.count_matching(dir / "missing", "*"), 0U);
    EXPECT_EQ(files.count_matching(dir / "Button1.mem", "*"), 0U) << "a file is no directory";
}

}  // namespace
}  // namespace zd
