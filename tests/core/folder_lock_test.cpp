#include "platform/folder_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "temp_dir.h"

namespace zd {
namespace {

using State = FolderLock::State;
using testing::TempDir;

TEST(FolderLock, ASecondLockOnTheFolderIsRefusedUntilTheFirstGoes) {
    const TempDir dir;
    const auto file = dir / kFolderLockFileName;
    std::optional<FolderLock> first(std::in_place, file);
    EXPECT_EQ(first->state(), State::Held);
    EXPECT_EQ(FolderLock(file).state(), State::HeldElsewhere);
    first.reset();
    // The file stays behind, as after a crash, and keeps no later start out.
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(FolderLock(file).state(), State::Held);
}

TEST(FolderLock, NoLockWhereNoneCanBeHadAndTheStartGoesOn) {
    const TempDir dir;
    EXPECT_EQ(FolderLock(dir / "missing" / kFolderLockFileName).state(), State::Unavailable);
    std::filesystem::create_directory(dir / kFolderLockFileName);
    EXPECT_EQ(FolderLock(dir / kFolderLockFileName).state(), State::Unavailable);
    EXPECT_TRUE(std::filesystem::is_directory(dir / kFolderLockFileName));
}

// The holder watches the file's time, so a call must change it.
TEST(FolderLock, CallingTheHolderTouchesTheLockFile) {
    const TempDir dir;
    const auto file = dir / kFolderLockFileName;
    const FolderLock lock(file);
    ASSERT_EQ(lock.state(), State::Held);
    const auto an_hour_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(file, an_hour_ago);
    call_lock_holder(file);
    EXPECT_GT(std::filesystem::last_write_time(file), an_hour_ago + std::chrono::minutes(59));
    EXPECT_EQ(std::filesystem::file_size(file), 0U);
}

}  // namespace
}  // namespace zd
