/*
 * Tests that FolderLock keeps a second process out of a folder while one copy holds it, without
 * creating, opening or changing whatever stands at .zadudeded.lock. Each check of another copy
 * forks a child that locks the folder and returns the resulting state as its exit status. The
 * parent turns that status back into a State.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/folder_lock.h"
#include "temp_dir.h"

namespace zd {
namespace {

namespace fs = std::filesystem;
using State = FolderLock::State;
using testing::TempDir;

// What a second copy of the program, a process of its own, finds.
State state_in_another_process(const fs::path& folder) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(static_cast<int>(FolderLock(folder).state()));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "the other process crashed: " << status;
    return static_cast<State>(WEXITSTATUS(status));
}

TEST(PosixFolderLock, AnotherProcessIsRefusedUntilTheHolderEnds) {
    const TempDir dir;
    {
        const FolderLock lock(dir.path());
        ASSERT_EQ(lock.state(), State::Held);
        EXPECT_EQ(state_in_another_process(dir.path()), State::HeldElsewhere);
    }
    // Once the holder is destroyed at the end of the block, another process gets the lock.
    EXPECT_EQ(state_in_another_process(dir.path()), State::Held);
}

// A folder the user may not write in still keeps a second copy out, and gains no file.
TEST(PosixFolderLock, AReadOnlyFolderLocks) {
    const TempDir dir;
    const auto folder = dir / "read-only";
    fs::create_directory(folder);
    // Mode 0500 lets the owner list the folder but not add to it, so the lock has to hold here
    // while the folder stays empty.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    {
        const FolderLock lock(folder);
        EXPECT_EQ(lock.state(), State::Held);
        EXPECT_EQ(state_in_another_process(folder), State::HeldElsewhere);
    }
    EXPECT_TRUE(fs::is_empty(folder));
    // Full rights come back before the temporary folder is cleaned up.
    fs::permissions(folder, fs::perms::owner_all);
}

// What stands at the name earlier versions locked makes no difference, and what happens to it
// while a copy runs neither: the lock is the folder's.
enum class Entry { LinkToUsersFile, Fifo, UnreadableFile, ReplacedWhileHeld };

struct EntryCase {
    const char* name;
    Entry entry;
};

class PosixLockFileEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(PosixLockFileEntryTest, TheFolderLocksOnceAndTheEntryIsLeftAlone) {
    const TempDir dir;
    const auto at = dir / ".zadudeded.lock";
    dir.write("notes.txt", "the user's own");
    const auto users_file = dir / "notes.txt";
    // The user's file is dated an hour back so that any write or touch through the lock entry
    // would show up as a changed time.
    fs::last_write_time(users_file, fs::file_time_type::clock::now() - std::chrono::hours(1));
    // As the file system keeps it, which may be coarser than the clock.
    const auto users_file_time = fs::last_write_time(users_file);
    switch (GetParam().entry) {
        case Entry::LinkToUsersFile:
            fs::create_symlink(users_file, at);
            break;
        case Entry::Fifo:
            ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
            break;
        case Entry::UnreadableFile:
            dir.write(".zadudeded.lock", "");
            fs::permissions(at, fs::perms::none);
            break;
        case Entry::ReplacedWhileHeld:
            break;
    }
    // The entry's type before locking is kept, to show afterwards that the lock neither replaced
    // nor removed it.
    const auto entry_before = fs::symlink_status(at).type();

    const FolderLock lock(dir.path());
    ASSERT_EQ(lock.state(), State::Held);
    if (GetParam().entry == Entry::ReplacedWhileHeld) {
        dir.write("replacement", "");
        fs::rename(dir / "replacement", at);
    }
    EXPECT_EQ(state_in_another_process(dir.path()), State::HeldElsewhere);
    // A second lock taken in this same process is refused too, so the lock is not granted again to
    // its own holder.
    EXPECT_EQ(FolderLock(dir.path()).state(), State::HeldElsewhere);

    if (GetParam().entry != Entry::ReplacedWhileHeld) {
        EXPECT_EQ(fs::symlink_status(at).type(), entry_before);
    }
    EXPECT_EQ(dir.read("notes.txt"), "the user's own");
    EXPECT_EQ(fs::last_write_time(users_file), users_file_time);
}

INSTANTIATE_TEST_SUITE_P(Entries, PosixLockFileEntryTest,
                         ::testing::Values(EntryCase{"LinkToUsersFile", Entry::LinkToUsersFile},
                                           EntryCase{"Fifo", Entry::Fifo},
                                           EntryCase{"UnreadableFile", Entry::UnreadableFile},
                                           EntryCase{"ReplacedWhileHeld",
                                                     Entry::ReplacedWhileHeld}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace zd
