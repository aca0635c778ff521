/*
 * Checks the file helpers on real files in a temporary folder through the platform file system,
 * and on a scripted file system whose exclusive-open probe returns a chosen result. A
 * testing::HeldFile keeps a file open while it lives, so the probe reports it in use and deletion
 * is refused.
 */
#include "core/file_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "archive_bit.h"
#include "core/button_store.h"
#include "held_file.h"
#include "platform/platform_file_system.h"
#include "temp_dir.h"

namespace zd {
namespace {

using testing::kArchive;

class FileHelpers : public ::testing::Test {
  protected:
    // gtest builds a new fixture for each test, so every test works in its own fresh folder.
    testing::TempDir dir;
    PlatformFileSystem file_system;
};

TEST_F(FileHelpers, StatusOfRealFiles) {
    dir.write("free.txt", "text");
    dir.write("held.txt", "text");
    std::filesystem::create_directory(dir / "folder");
    // Lives to the end of the test, so held.txt stays open for every check below.
    const testing::HeldFile held(dir / "held.txt");

    EXPECT_EQ(File_Open_Status(file_system, ""), "");
    EXPECT_EQ(File_Open_Status(file_system, dir / "missing.txt"), "");
    EXPECT_EQ(File_Open_Status(file_system, dir / "folder"), "");
    EXPECT_EQ(File_Open_Status(file_system, dir / "free.txt"), "CLOSED");
    EXPECT_EQ(File_Open_Status(file_system, dir / "held.txt"), "OPEN");
}

TEST_F(FileHelpers, DeleteOnlyWhatNobodyHolds) {
    dir.write("free.txt", "text");
    dir.write("read-only.txt", "text");
    dir.write("held.txt", "text");
    std::filesystem::create_directory(dir / "folder");
    // Passing true as the third argument makes the file read-only, and deleting that file must
    // still succeed.
    ASSERT_TRUE(
        Set_File_Attributes(file_system, dir / "read-only.txt", true, kArchive, false, false));
    const testing::HeldFile held(dir / "held.txt");

    EXPECT_TRUE(Delete_File_If_Closed(file_system, dir / "free.txt"));
    EXPECT_FALSE(dir.exists("free.txt"));
    EXPECT_TRUE(Delete_File_If_Closed(file_system, dir / "read-only.txt"));
    EXPECT_FALSE(dir.exists("read-only.txt"));
    // A held file is refused and left on disk, and a missing path and a folder are refused too.
    EXPECT_FALSE(Delete_File_If_Closed(file_system, dir / "held.txt"));
    EXPECT_TRUE(dir.exists("held.txt"));
    EXPECT_FALSE(Delete_File_If_Closed(file_system, dir / "missing.txt"));
    EXPECT_FALSE(Delete_File_If_Closed(file_system, dir / "folder"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
}

TEST_F(FileHelpers, ReadOnlyAttributeIsSetAndCleared) {
    dir.write("note.txt", "text");
    // Reads the permissions anew on each call, so each check sees the state the last
    // Set_File_Attributes left.
    const auto owner_write = [&] {
        const auto perms = std::filesystem::status(dir / "note.txt").permissions();
        return (perms & std::filesystem::perms::owner_write) != std::filesystem::perms::none;
    };
    EXPECT_TRUE(Set_File_Attributes(file_system, dir / "note.txt", true, kArchive, false, false));
    EXPECT_FALSE(owner_write());
    EXPECT_TRUE(Set_File_Attributes(file_system, dir / "note.txt", false, kArchive, false, false));
    EXPECT_TRUE(owner_write());
    // A path with no file behind it reports failure.
    EXPECT_FALSE(Set_File_Attributes(file_system, dir / "missing.txt", false, false, false, false));
}

// Answers probes with a chosen result and counts them.
class ScriptedFileSystem final : public FileSystem {
  public:
    ExclusiveOpenResult probe_result = ExclusiveOpenResult::Opened;
    int probes = 0;

    // Only the probe is scripted, and the other operations answer fixed values.
    bool rename_no_replace(const std::filesystem::path&, const std::filesystem::path&) override {
        return false;
    }
    std::size_t count_matching(const std::filesystem::path&, std::string_view) override {
        return 0;
    }
    ExclusiveOpenResult probe_exclusive_open(const std::filesystem::path&) override {
        ++probes;
        return probe_result;
    }
    bool set_attributes(const std::filesystem::path&, FileAttributes) override { return true; }
};

TEST_F(FileHelpers, ProbeResultsAsStatusWords) {
    dir.write("note.txt", "text");
    // note.txt exists, so the word follows the probe alone. A NotFound probe gives "NOT FOUND"
    // here, whereas a missing file on the real system gives an empty word.
    const std::vector<std::pair<ExclusiveOpenResult, std::string_view>> cases = {
        {ExclusiveOpenResult::Opened, "CLOSED"},
        {ExclusiveOpenResult::InUse, "OPEN"},
        {ExclusiveOpenResult::NotFound, "NOT FOUND"},
        {ExclusiveOpenResult::Failed, "ERROR"},
    };
    for (const auto& [result, word] : cases) {
        ScriptedFileSystem scripted;
        scripted.probe_result = result;
        EXPECT_EQ(File_Open_Status(scripted, dir / "note.txt"), word);
        // Each status query costs exactly one probe, whatever its result.
        EXPECT_EQ(scripted.probes, 1);
    }
}

// Names of 128 characters or more used to count as free without a probe, so a held file
// with a long path could be deleted.
TEST_F(FileHelpers, LongNamesAreProbedLikeShortOnes) {
    // A folder makes room for long paths, each name within the file system's limit.
    const auto folder = dir / std::string(40, 'd');
    std::filesystem::create_directory(folder);
    const std::string base = display_path(folder / "");
    // name_of_length needs at least one 'x', so the base must stay below the shortest length, 127.
    // A 60-character base would give 67 x's for 127 and 68 for 128.
    ASSERT_LT(base.size(), 127U);
    const auto name_of_length = [&](std::size_t characters) {
        return folder / std::string(characters - base.size(), 'x');
    };
    // The lengths sit on either side of 128 and far past it.
    for (const std::size_t length : {127U, 128U, 300U}) {
        const auto name = name_of_length(length);
        std::ofstream(name) << "text";
        ASSERT_TRUE(std::filesystem::exists(name)) << length;
        {
            const testing::HeldFile held(name);
            EXPECT_EQ(File_Open_Status(file_system, name), "OPEN") << length;
            EXPECT_FALSE(Delete_File_If_Closed(file_system, name)) << length;
            EXPECT_TRUE(std::filesystem::exists(name)) << length;
        }
        // Once held leaves its block, the same path reads "CLOSED", and after removal it reads as
        // an empty word.
        EXPECT_EQ(File_Open_Status(file_system, name), "CLOSED") << length;
        std::filesystem::remove(name);
        EXPECT_EQ(File_Open_Status(file_system, name), "") << length;
    }
}

}  // namespace
}  // namespace zd
