// The file-system port's contract (core/ports.h), the same for every backend: this one suite runs
// against the POSIX backend here and, cross-built, against the Windows backend under Wine
// (tests/win32). What only one system has stays in posix_* and tests/win32/win32_*.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "archive_bit.h"
#include "core/atomic_file.h"
#include "core/file_helpers.h"
#include "held_file.h"
#include "platform/platform_file_system.h"
#include "platform/regular_file_opener.h"
#include "temp_dir.h"

namespace zd {
namespace {

using testing::kArchive;
using testing::TempDir;

class FileSystemContract : public ::testing::Test {
  protected:
    TempDir dir;
    PlatformFileSystem files;
};

TEST_F(FileSystemContract, RenameMovesAFileAndNeverReplacesATarget) {
    dir.write("Button1.mem", "old");
    dir.write("Button2.mem", "other");
    dir.write("KQ2.mem", "kept");
    EXPECT_TRUE(files.rename_no_replace(dir / "Button1.mem", dir / "KQ1.mem"));
    EXPECT_EQ(dir.read("KQ1.mem"), "old");
    EXPECT_FALSE(dir.exists("Button1.mem"));

    EXPECT_FALSE(files.rename_no_replace(dir / "Button2.mem", dir / "KQ2.mem"));
    EXPECT_EQ(dir.read("KQ2.mem"), "kept");
    EXPECT_EQ(dir.read("Button2.mem"), "other");

    std::filesystem::create_directory(dir / "KQ4.mem");
    EXPECT_FALSE(files.rename_no_replace(dir / "Button2.mem", dir / "KQ4.mem"));
    EXPECT_EQ(dir.read("Button2.mem"), "other");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "KQ4.mem"));

    EXPECT_FALSE(files.rename_no_replace(dir / "missing.mem", dir / "KQ3.mem"));
    EXPECT_FALSE(dir.exists("KQ3.mem"));
}

TEST_F(FileSystemContract, ExclusiveOpenIsRefusedWhileAnotherHolds) {
    dir.write("KQ1.mem", "text");
    {
        const testing::HeldFile held(dir / "KQ1.mem");
        EXPECT_EQ(files.probe_exclusive_open(dir / "KQ1.mem"), ExclusiveOpenResult::InUse);
        EXPECT_EQ(File_Open_Status(files, dir / "KQ1.mem"), "OPEN");
    }
    EXPECT_EQ(files.probe_exclusive_open(dir / "KQ1.mem"), ExclusiveOpenResult::Opened);
    EXPECT_EQ(File_Open_Status(files, dir / "KQ1.mem"), "CLOSED");
    EXPECT_EQ(dir.read("KQ1.mem"), "text") << "a probe leaves the file as it was";
    EXPECT_EQ(files.probe_exclusive_open(dir / "missing.mem"), ExclusiveOpenResult::NotFound);
}

TEST_F(FileSystemContract, ReadOnlyIsSetAndClearedAndReadBack) {
    dir.write("note.txt", "text");
    const auto writable = [&] {
        const auto perms = std::filesystem::status(dir / "note.txt").permissions();
        return (perms & std::filesystem::perms::owner_write) != std::filesystem::perms::none;
    };
    EXPECT_TRUE(files.set_attributes(dir / "note.txt", {.read_only = true, .archive = kArchive}));
    EXPECT_FALSE(writable());
    EXPECT_TRUE(files.set_attributes(dir / "note.txt", {.archive = kArchive}));
    EXPECT_TRUE(writable());
    EXPECT_FALSE(files.set_attributes(dir / "missing.txt", {}));
}

// An entry the system keeps out of an ordinary listing, as that system hides one: by a leading
// dot in its name on POSIX systems, by its attributes on Windows (read-only and system too).
class HiddenEntry {
  public:
#ifdef _WIN32
    static constexpr const char* kName = "hidden";
    static constexpr FileAttributes kAttributes{
        .read_only = true, .archive = kArchive, .system = true, .hidden = true};
#else
    static constexpr const char* kName = ".hidden";
    static constexpr FileAttributes kAttributes{.hidden = true};
#endif

    HiddenEntry(const TempDir& dir, FileSystem& files) : files_(files), path_(dir / kName) {
        dir.write(kName, "");
        hidden_ = files_.set_attributes(path_, kAttributes);
    }
    // A read-only entry would keep its folder from being removed.
    ~HiddenEntry() {
        files_.set_attributes(path_, {});
    }
    HiddenEntry(const HiddenEntry&) = delete;
    HiddenEntry& operator=(const HiddenEntry&) = delete;

    bool hidden() const {
        return hidden_;
    }

  private:
    FileSystem& files_;
    std::filesystem::path path_;
    bool hidden_ = false;
};

TEST_F(FileSystemContract, WildcardSearchCountsEveryEntryWithoutRegardToCase) {
    dir.write("Button1.mem", "");
    dir.write("BUTTON2.MEM", "");
    dir.write("Buttons.mem", "");
    dir.write("Button3.txt", "");
    dir.write("KQ1.mem", "");
    std::filesystem::create_directory(dir / "Button7.mem");
    const HiddenEntry hidden(dir, files);
    ASSERT_TRUE(hidden.hidden());
    // "*": "." and ".." are no entries; the hidden one is.
    const std::pair<const char*, std::size_t> cases[] = {
        {"Button*.mem", 4}, {"button?.MEM", 4}, {"BUTTON1*", 1}, {"KQ*.mem", 1}, {"*", 7}};
    for (const auto& [pattern, count] : cases) {
        EXPECT_EQ(files.count_matching(dir.path(), pattern), count) << pattern;
    }
    EXPECT_EQ(files.count_matching(dir / "missing", "*"), 0U);
    EXPECT_EQ(files.count_matching(dir / "Button1.mem", "*"), 0U) << "a file is no directory";
}

// Only a file is read as a text: whatever else stands at the path is turned away unread.
TEST_F(FileSystemContract, TheRegularFileOpenerReadsFilesOnly) {
    dir.write("KQ1.mem", "text");
    std::filesystem::create_directory(dir / "KQ2.mem");
    use_regular_file_opener(open_regular_file_for_reading);
    const std::pair<const char*, bool> cases[] = {
        {"KQ1.mem", true}, {"KQ2.mem", false}, {"KQ3.mem", false}};
    for (const auto& [name, read] : cases) {
        std::string bytes = "left over";
        EXPECT_EQ(read_whole_file(dir / name, bytes), read) << name;
        if (read) {
            EXPECT_EQ(bytes, "text");
        }
    }
    use_regular_file_opener(nullptr);
}

}  // namespace
}  // namespace zd
