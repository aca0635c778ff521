/*
 * Checks the Windows launcher and system-info backends against what the Windows API reports
 * directly. It compares the viewer check with notepad.exe's presence in the Windows directory, the
 * memory totals with GlobalMemoryStatusEx, and the executable path with this test binary's own
 * file.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/platform_launcher.h"
#include "platform/platform_system_info.h"

namespace zd {
namespace {

TEST(Win32ShellTest, NotepadIsFoundInTheWindowsDirectory) {
    wchar_t directory[MAX_PATH] = {};
    ASSERT_GT(::GetWindowsDirectoryW(directory, MAX_PATH), 0U);
    const DWORD attributes =
        ::GetFileAttributesW((std::wstring(directory) + L"\\notepad.exe").c_str());
    PlatformLauncher launcher;
    EXPECT_EQ(launcher.viewer_exists(), attributes != INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(launcher.viewer_exists()) << "every Windows, and Wine, has one";
}

// Only the totals are compared exactly, because the available figures can change between the two
// calls. Those are only bounded by their totals.
TEST(Win32ShellTest, MemoryFiguresAgreeWithTheSystem) {
    PlatformSystemInfo info;
    const auto status = info.memory_status();
    ASSERT_TRUE(status);
    MEMORYSTATUSEX system{};
    system.dwLength = sizeof system;
    ASSERT_TRUE(::GlobalMemoryStatusEx(&system));
    EXPECT_EQ(status->total_physical, system.ullTotalPhys);
    EXPECT_EQ(status->total_page_file, system.ullTotalPageFile);
    EXPECT_GT(status->total_physical, 0U);
    EXPECT_LE(status->available_physical, status->total_physical);
    EXPECT_LE(status->available_page_file, status->total_page_file);
}

TEST(Win32ShellTest, ExecutablePathIsThisTestProgram) {
    PlatformSystemInfo info;
    const auto path = info.executable_path();
    EXPECT_TRUE(path.is_absolute());
    EXPECT_EQ(path.filename(), "win32_shell_test.exe");
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

}  // namespace
}  // namespace zd
