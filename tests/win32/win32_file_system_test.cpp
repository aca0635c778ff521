#include <windows.h>

#include <gtest/gtest.h>

#include "core/file_helpers.h"
#include "platform/platform_file_system.h"
#include "temp_dir.h"

namespace zd {
namespace {

using testing::TempDir;

// The port's contract, shared with the POSIX backend, is tests/core/file_system_contract_test.cpp;
// this is what only Windows has: a program reading the file lets others read it too, and an
// exclusive open is refused all the same.
TEST(Win32FileSystemTest, FileReadByAnotherHandleIsOpen) {
    const TempDir dir;
    PlatformFileSystem files;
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

}  // namespace
}  // namespace zd
