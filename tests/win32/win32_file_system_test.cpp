#include <windows.h>

#include <gtest/gtest.h>

#include "core/file_helpers.h"
#include "platform/platform_file_system.h"
#include "temp_dir.h"

namespace zd {
namespace {

using testing::TempDir;

class Win32FileSystemTest : public ::testing::Test {
  protected:
    TempDir dir;
    PlatformFileSystem files;
};

TEST_F(Win32FileSystemTest, FileHeldByAnotherHandleIsOpen) {
    dir.write("KQ1.mem", "text");
    const HANDLE held = ::CreateFileW((dir / "KQ1.mem").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(files.probe_exclusive_open(dir / "KQ1.mem"), ExclusiveOpenResult::InUse);
    EXPECT_EQ(File_Open_Status(files, dir / "KQ1.mem"), "OPEN");
    ::CloseHandle(held);
    EXPECT_EQ(files.probe_exclusive_open(dir / "KQ1.mem"), ExclusiveOpenResult::Opened);
    EXPECT_EQ(File_Open_Status(files, dir / "KQ1.mem"), "CLOSED");
}

TEST_F(Win32FileSystemTest, RenameMovesAFileAndNeverReplacesATarget) {
    dir.write("Button1.mem", "old");
    dir.write("Button2.mem", "other");
    dir.write("KQ2.mem", "kept");
    EXPECT_TRUE(files.rename_no_replace(dir / "Button1.mem", dir / "KQ1.mem"));
    EXPECT_EQ(dir.read("KQ1.mem"), "old");
    EXPECT_FALSE(dir.exists("Button1.mem"));
    EXPECT_FALSE(files.rename_no_replace(dir / "Button2.mem", dir / "KQ2.mem"));
    EXPECT_EQ(dir.read("KQ2.mem"), "kept");
    EXPECT_EQ(dir.read("Button2.mem"), "other");
    EXPECT_FALSE(files.rename_no_replace(dir / "missing.mem", dir / "KQ3.mem"));
}

TEST_F(Win32FileSystemTest, WildcardSearchCountsDirectoriesAndIgnoresCase) {
    dir.write("Button1.mem", "");
    dir.write("BUTTON2.MEM", "");
    dir.write("Buttons.mem", "");
    dir.write("Button3.txt", "");
    dir.write("KQ1.mem", "");
    std::filesystem::create_directory(dir / "Button7.mem");
    dir.write("Button9.mem", "");
    ASSERT_TRUE(::SetFileAttributesW((dir / "Button9.mem").c_str(), FILE_ATTRIBUTE_HIDDEN |
                                                                        FILE_ATTRIBUTE_SYSTEM |
                                                                        FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(files.count_matching(dir.path(), "Button*.mem"), 5U);
    EXPECT_EQ(files.count_matching(dir.path(), "button?.MEM"), 5U) << "Buttons.mem too";
    EXPECT_EQ(files.count_matching(dir.path(), "BUTTON1*"), 1U);
    EXPECT_EQ(files.count_matching(dir.path(), "*"), 7U) << "\".\" and \"..\" are no entries";
    EXPECT_EQ(files.count_matching(dir / "missing", "*"), 0U);
    ::SetFileAttributesW((dir / "Button9.mem").c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
}  // namespace zd
