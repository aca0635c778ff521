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

// Only a file on a disk is read as a text: a directory, a reserved device name (also inside
// the program's folder) or a pipe is turned away at once, unread.
TEST(Win32FileKinds, OnlyAFileOnADiskIsRead) {
    const TempDir dir;
    dir.write("KQ1.mem", "text");
    std::filesystem::create_directory(dir / "KQ2.mem");
    use_regular_file_opener(open_regular_file_for_reading);
    struct Case {
        std::filesystem::path file;
        bool read;
    };
    const Case cases[] = {
        {dir / "KQ1.mem", true},
        {dir / "KQ2.mem", false},
        {dir / "KQ3.mem", false},
        {dir / "NUL", false},
        {dir / "CON", false},
        {L"NUL", false},
        {L"\\\\.\\pipe\\zadudeded-no-such-pipe", false},
    };
    for (const auto& entry : cases) {
        std::string bytes = "left over";
        EXPECT_EQ(read_whole_file(entry.file, bytes), entry.read) << display_path(entry.file);
        if (entry.read) {
            EXPECT_EQ(bytes, "text");
        }
    }
    use_regular_file_opener(nullptr);
}

TEST(Win32FileKinds, TheLockFileIsHidden) {
    const TempDir dir;
    const FolderLock lock(dir / kFolderLockFileName);
    ASSERT_EQ(lock.state(), FolderLock::State::Held);
    const DWORD attributes = ::GetFileAttributesW(lock.file().c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(attributes & FILE_ATTRIBUTE_HIDDEN, 0U);
}

}  // namespace
}  // namespace zd
