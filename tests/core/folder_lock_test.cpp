#include "platform/folder_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "temp_dir.h"

namespace zd {
namespace {

namespace fs = std::filesystem;
using State = FolderLock::State;
using testing::TempDir;

TEST(FolderLock, ASecondLockOnTheFolderIsRefusedUntilTheFirstGoes) {
    const TempDir dir;
    std::optional<FolderLock> first(std::in_place, dir.path());
    EXPECT_EQ(first->state(), State::Held);
    EXPECT_EQ(FolderLock(dir.path()).state(), State::HeldElsewhere);
    first.reset();
    EXPECT_EQ(FolderLock(dir.path()).state(), State::Held);
}

TEST(FolderLock, AMissingFolderGivesNoLock) {
    const TempDir dir;
    EXPECT_EQ(FolderLock(dir / "missing").state(), State::Unavailable);
}

// Earlier versions locked a file of this name; whatever a user or another program put there,
// or deletes or replaces while the lock is held, neither keeps the lock from being had nor
// lets a second one through, and a file of the user's linked there keeps its text and time.
enum class Entry { None, File, Directory, HardLinkToUsersFile };

struct EntryCase {
    const char* name;
    Entry entry;
};

class LockFileEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(LockFileEntryTest, TheFolderLocksOnceAndTheUsersFileStaysAsItWas) {
    const TempDir dir;
    const auto at = dir / ".zadudeded.lock";
    const auto users_file = dir / "notes.txt";
    dir.write("notes.txt", "the user's own");
    fs::last_write_time(users_file, fs::file_time_type::clock::now() - std::chrono::hours(1));
    // As the file system keeps it, which may be coarser than the clock.
    const auto users_file_time = fs::last_write_time(users_file);
    switch (GetParam().entry) {
        case Entry::None:
            break;
        case Entry::File:
            dir.write(".zadudeded.lock", "");
            break;
        case Entry::Directory:
            fs::create_directory(at);
            break;
        case Entry::HardLinkToUsersFile:
            fs::create_hard_link(users_file, at);
            break;
    }

    const FolderLock first(dir.path());
    ASSERT_EQ(first.state(), State::Held);
    EXPECT_EQ(FolderLock(dir.path()).state(), State::HeldElsewhere);
    // The lock file of an earlier version deleted under a running copy.
    std::error_code ignored;
    fs::remove(at, ignored);
    EXPECT_EQ(FolderLock(dir.path()).state(), State::HeldElsewhere);

    EXPECT_EQ(dir.read("notes.txt"), "the user's own");
    EXPECT_EQ(fs::last_write_time(users_file), users_file_time);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, LockFileEntryTest,
    ::testing::Values(EntryCase{"None", Entry::None}, EntryCase{"File", Entry::File},
                      EntryCase{"Directory", Entry::Directory},
                      EntryCase{"HardLinkToUsersFile", Entry::HardLinkToUsersFile}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace zd
