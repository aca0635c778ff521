#include "core/atomic_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/app_error.h"
#include "core/button_store.h"
#include "core/file_helpers.h"
#include "core/ini_file.h"
#include "platform/new_file_creator.h"
#include "temp_dir.h"

namespace zd {
namespace {

using std::filesystem::perms;
using zd::testing::TempDir;

std::vector<std::string> names_in(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

perms permissions_of(const std::filesystem::path& file) {
    return std::filesystem::status(file).permissions() & perms::mask;
}

TEST(AtomicFile, ReplacesTheContentAndLeavesNoTemporaryFile) {
    const TempDir dir;
    dir.write("KQ1.mem", "old");
    ASSERT_TRUE(write_file_atomically(dir / "KQ1.mem", "new content"));
    EXPECT_EQ(dir.read("KQ1.mem"), "new content");
    EXPECT_EQ(names_in(dir), std::vector<std::string>{"KQ1.mem"});
}

TEST(AtomicFile, AFailedWriteLeavesNoTemporaryFile) {
    const TempDir dir;
    std::filesystem::create_directory(dir / "plet.ini");
    EXPECT_FALSE(write_file_atomically(dir / "plet.ini", "[plet]\r\n"));
    EXPECT_EQ(names_in(dir), std::vector<std::string>{"plet.ini"});
}

// What the installed flush saw: the file it was given, its bytes then, and the target's.
struct FlushRecord {
    std::vector<std::filesystem::path> files;
    std::string flushed_bytes;
    std::string target_bytes;
    std::filesystem::path target;
    bool succeed = true;
};
FlushRecord flush_record;

bool recording_flush(const std::filesystem::path& file) {
    flush_record.files.push_back(file);
    read_whole_file(file, flush_record.flushed_bytes);
    read_whole_file(flush_record.target, flush_record.target_bytes);
    return flush_record.succeed;
}

class AtomicFileFlush : public ::testing::Test {
  protected:
    void SetUp() override {
        flush_record = {};
        flush_record.target = dir / "KQ1.mem";
        dir.write("KQ1.mem", "old");
        use_storage_flush(recording_flush);
    }
    void TearDown() override { use_storage_flush(nullptr); }

    const TempDir dir;
};

// The new bytes must be on the device before the rename, or a power cut just after it can
// leave an empty file where the old text was.
TEST_F(AtomicFileFlush, TheNewFileIsFlushedBeforeItReplacesTheOld) {
    ASSERT_TRUE(write_file_atomically(flush_record.target, "new content"));
    ASSERT_EQ(flush_record.files.size(), 1U);
    EXPECT_NE(flush_record.files[0], flush_record.target) << "the temporary file is flushed";
    EXPECT_EQ(flush_record.files[0].parent_path(), dir.path());
    EXPECT_EQ(flush_record.flushed_bytes, "new content");
    EXPECT_EQ(flush_record.target_bytes, "old") << "flushed before the rename";
    EXPECT_EQ(dir.read("KQ1.mem"), "new content");
}

TEST_F(AtomicFileFlush, AFailedFlushFailsTheWriteAndKeepsTheOldFile) {
    flush_record.succeed = false;
    EXPECT_FALSE(write_file_atomically(flush_record.target, "new content"));
    EXPECT_EQ(dir.read("KQ1.mem"), "old");
    EXPECT_EQ(names_in(dir), std::vector<std::string>{"KQ1.mem"});
}

// Another writer may take the name a save chose before the save creates its file there: what
// it put there is never written into, nor is the file a link put there names.
struct NameRace {
    int calls = 0;
    bool by_link = false;
    std::filesystem::path taken;
    std::filesystem::path named;  // what the link names
};
NameRace name_race;

std::FILE* creator_that_loses_the_first_name(const std::filesystem::path& file,
                                             const std::filesystem::path& replaced,
                                             std::error_code& error) {
    if (name_race.calls++ == 0) {
        name_race.taken = file;
        if (name_race.by_link) {
            std::filesystem::create_symlink(name_race.named, file);
        } else {
            std::ofstream(file, std::ios::binary) << "another writer's";
        }
    }
    return create_new_file_for_writing(file, replaced, error);
}

TEST(AtomicFile, ANameTakenMeanwhileIsLeftAloneAndAnotherChosen) {
    for (const bool by_link : {false, true}) {
#ifdef _WIN32
        if (by_link) {
            continue;  // symbolic links need a privilege on Windows
        }
#endif
        SCOPED_TRACE(by_link ? "taken by a link" : "taken by a file");
        const TempDir dir;
        dir.write("KQ1.mem", "old");
        dir.write("elsewhere.txt", "someone else's");
        name_race = {0, by_link, {}, dir / "elsewhere.txt"};
        use_new_file_creator(creator_that_loses_the_first_name);
        const bool written = write_file_atomically(dir / "KQ1.mem", "new");
        use_new_file_creator(nullptr);

        ASSERT_TRUE(written);
        EXPECT_EQ(name_race.calls, 2);
        EXPECT_EQ(dir.read("KQ1.mem"), "new");
        EXPECT_EQ(dir.read("elsewhere.txt"), "someone else's");
        EXPECT_EQ(dir.read(name_race.taken.filename().string()),
                  by_link ? "someone else's" : "another writer's");
        EXPECT_EQ(names_in(dir).size(), 3U);
    }
}

// A replaced file used to take the permissions of a new file: a snippet kept private to its
// owner became readable by everyone on its first save.
TEST(AtomicFile, TheReplacedFileKeepsItsPermissions) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows files hold no permission bits beside read-only";
#endif
    for (const auto mode : {perms::owner_read | perms::owner_write,
                            perms::owner_read | perms::owner_write | perms::group_read,
                            perms::owner_read | perms::owner_write | perms::group_all |
                                perms::others_read | perms::others_write}) {
        const TempDir dir;
        dir.write("KQ1.mem", "old");
        std::filesystem::permissions(dir / "KQ1.mem", mode);
        ASSERT_TRUE(write_file_atomically(dir / "KQ1.mem", "new"));
        EXPECT_EQ(permissions_of(dir / "KQ1.mem"), mode);
        EXPECT_EQ(dir.read("KQ1.mem"), "new");
    }
}

// Renaming over a file needs no right on the file itself, so a read-only file used to be
// replaced silently; it is refused as a write into it would be (also for root).
TEST(AtomicFile, AReadOnlyFileIsRefusedAndKept) {
    const TempDir dir;
    dir.write("KQ1.mem", "kept");
    std::filesystem::permissions(dir / "KQ1.mem", perms::owner_read | perms::group_read);
    EXPECT_FALSE(write_file_atomically(dir / "KQ1.mem", "new"));
    EXPECT_EQ(dir.read("KQ1.mem"), "kept");
    EXPECT_EQ(names_in(dir), std::vector<std::string>{"KQ1.mem"});
}

TEST(AtomicFile, ReadOnlyStoreFilesGiveTheErrorsTheProgramHasAlwaysGiven) {
    const TempDir dir;
    dir.write("KQ2.mem", "kept text");
    dir.write("plet.ini", "[plet]\r\nButton2_Caption=Kept\r\n");
    for (const auto* name : {"KQ2.mem", "plet.ini"}) {
        std::filesystem::permissions(dir / name, perms::owner_read);
    }
    try {
        write_definition(dir / "KQ2.mem", "new text");
        ADD_FAILURE() << "a read-only definition file was replaced";
    } catch (const AppError& error) {
        EXPECT_EQ(std::string(error.what()),
                  cannot_create_file_message(display_path(dir / "KQ2.mem")));
    }
    auto settings = IniFile::open(dir / "plet.ini");
    settings.write_string("plet", "Button2_Caption", "New");
    try {
        settings.save();
        ADD_FAILURE() << "a read-only settings file was replaced";
    } catch (const AppError& error) {
        EXPECT_EQ(std::string(error.what()),
                  unable_to_write_message(display_path(dir / "plet.ini")));
    }
    EXPECT_EQ(dir.read("KQ2.mem"), "kept text");
    EXPECT_EQ(dir.read("plet.ini"), "[plet]\r\nButton2_Caption=Kept\r\n");
}

// The rename used to put a plain file in the link's place, so the file the link named was
// never updated again.
TEST(AtomicFile, ALinkIsWrittenThroughAndStaysALink) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows";
#endif
    const TempDir dir;
    std::filesystem::create_directory(dir / "kept");
    dir.write("kept/plet.ini", "[plet]\r\n");
    std::filesystem::create_symlink(dir / "kept" / "plet.ini", dir / "plet.ini");
    ASSERT_TRUE(write_file_atomically(dir / "plet.ini", "[plet]\r\nk=v\r\n"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "plet.ini"));
    EXPECT_EQ(dir.read("kept/plet.ini"), "[plet]\r\nk=v\r\n");
    EXPECT_EQ(names_in(dir), (std::vector<std::string>{"kept", "plet.ini"}));
}

TEST(AtomicFile, LeftoverTemporariesOfInterruptedWritesAreRemovedOnceOld) {
    const TempDir dir;
    const auto an_hour_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    struct Case {
        const char* name;
        bool old;
        bool removed;
    };
    const Case cases[] = {
        {"KQ1.mem.~12345678.new", true, true},
        {"plet.ini.~7.new", true, true},
        {"KQ2.mem.~4711.new", false, false},  // may be a write in progress elsewhere
        {"KQ3.mem", true, false},
        {"notes.new", true, false},
        {"KQ4.mem.~.new", true, false},
        {"KQ5.mem.~12a.new", true, false},
        {".~12.new", true, false},
    };
    for (const auto& entry : cases) {
        dir.write(entry.name, "bytes");
        if (entry.old) {
            std::filesystem::last_write_time(dir / entry.name, an_hour_ago);
        }
    }
    std::filesystem::create_directory(dir / "folder.~5.new");
    // Windows refuses times on folders; the folder is then merely young.
    std::error_code no_folder_times;
    std::filesystem::last_write_time(dir / "folder.~5.new", an_hour_ago, no_folder_times);

    EXPECT_EQ(remove_leftover_temporaries(dir.path(), std::chrono::minutes(1)), 2);
    for (const auto& entry : cases) {
        EXPECT_EQ(dir.exists(entry.name), !entry.removed) << entry.name;
    }
    EXPECT_TRUE(dir.exists("folder.~5.new"));
}

TEST(AtomicFile, RemovingLeftoversFromAMissingDirectoryRemovesNothing) {
    const TempDir dir;
    EXPECT_EQ(remove_leftover_temporaries(dir / "missing", std::chrono::seconds(0)), 0);
}

}  // namespace
}  // namespace zd
