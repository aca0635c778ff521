#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/atomic_file.h"
#include "core/button_store.h"
#include "core/file_helpers.h"
#include "platform/folder_lock.h"
#include "platform/regular_file_opener.h"
#include "temp_dir.h"

namespace zd {
namespace {

using testing::TempDir;

// A reserved device name (also inside the program's folder) or a pipe is turned away at once,
// unread, as a directory is (tests/core/file_system_contract_test.cpp).
TEST(Win32FileKinds, DevicesAndPipesAreNotRead) {
    const TempDir dir;
    use_regular_file_opener(open_regular_file_for_reading);
    const std::filesystem::path others[] = {dir / "NUL", dir / "CON", L"NUL",
                                            L"\\\\.\\pipe\\zadudeded-no-such-pipe"};
    for (const auto& file : others) {
        std::string bytes = "left over";
        EXPECT_FALSE(read_whole_file(file, bytes)) << display_path(file);
    }
    use_regular_file_opener(nullptr);
}

TEST(Win32FileKinds, TheLockFileIsHidden) {
    const TempDir dir;
    const FolderLock lock(dir.path());
    ASSERT_EQ(lock.state(), FolderLock::State::Held);
    const DWORD attributes = ::GetFileAttributesW((dir / ".zadudeded.lock").c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(attributes & FILE_ATTRIBUTE_HIDDEN, 0U);
}

}  // namespace
}  // namespace zd
