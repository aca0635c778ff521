/*
 * Tests where the program keeps its data on POSIX: user_data_folder picks the folder from
 * XDG_DATA_HOME or HOME, and open_data_directory either returns the program's folder untouched or
 * returns the user folder, making any missing part of it with owner-only rights. Before each test
 * the fixture points HOME into a temporary folder and unsets XDG_DATA_HOME, and afterwards it puts
 * both variables back, so each test sets only what it varies.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/app_error.h"
#include "platform/data_folder.h"
#include "temp_dir.h"

namespace zd {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// The variables the user's folder depends on, put back as they were after each test.
class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Records the values found before the test; an unset variable keeps an empty optional, so
        // TearDown unsets it again instead of leaving an empty value behind.
        for (auto& [name, value] : saved_) {
            if (const char* current = std::getenv(name)) {
                value = current;
            }
        }
        ::setenv("HOME", (dir / "home").c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name, value->c_str(), 1);
            } else {
                ::unsetenv(name);
            }
        }
    }

    // Masking with perms::all keeps only the nine read, write and execute bits, so set-id or
    // sticky bits cannot spoil the comparisons with owner_all.
    static fs::perms mode_of(const fs::path& folder) {
        return fs::status(folder).permissions() & fs::perms::all;
    }

    TempDir dir;
    std::pair<const char*, std::optional<std::string>> saved_[2] = {{"HOME", {}},
                                                                    {"XDG_DATA_HOME", {}}};
};

TEST_F(DataFolderTest, UserFolderFollowsAnAbsoluteDataHomeElseTheHome) {
    const fs::path in_home = dir / "home" / ".local" / "share" / "zadudeded";
    // A null entry means the variable is unset. The empty value and the relative value both fall
    // back to HOME/.local/share, while the absolute value is used even with a space in it.
    const std::pair<const char*, fs::path> cases[] = {
        {nullptr, in_home},
        {"", in_home},
        {"relative/data", in_home},
        {"/srv/data home", "/srv/data home/zadudeded"},
    };
    for (const auto& [data_home, expected] : cases) {
        if (data_home == nullptr) {
            ::unsetenv("XDG_DATA_HOME");
        } else {
            ::setenv("XDG_DATA_HOME", data_home, 1);
        }
        EXPECT_EQ(user_data_folder(), expected) << (data_home ? data_home : "(unset)");
    }
}

TEST_F(DataFolderTest, BesideTheProgramIsTheProgramsFolderAndCreatesNothing) {
    const fs::path program = dir / "program";
    // Only the given program path comes back; the two checks below show that nothing was created,
    // not even the home.
    EXPECT_EQ(open_data_directory(DataLocation::BesideProgram, program), program);
    EXPECT_FALSE(fs::exists(program));
    EXPECT_FALSE(fs::exists(dir / "home"));
}

TEST_F(DataFolderTest, MissingUserFolderIsCreatedForTheUserAlone) {
    const fs::path folder = open_data_directory(DataLocation::UserFolder, dir / "program");
    EXPECT_EQ(folder, dir / "home" / ".local" / "share" / "zadudeded");
    ASSERT_TRUE(fs::is_directory(folder));
    // Every folder the start made is private; the existing temporary folder is left alone.
    for (const fs::path& made : {folder, folder.parent_path(), dir / "home"}) {
        EXPECT_EQ(mode_of(made), fs::perms::owner_all) << made;
    }
    EXPECT_FALSE(fs::exists(dir / "program"));
}

TEST_F(DataFolderTest, ExistingUserFolderKeepsItsFilesAndItsMode) {
    const fs::path folder = dir / "data" / "zadudeded";
    ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    fs::create_directories(folder);
    // The mode is set to 0750 so that a reset to owner-only rights would show.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    dir.write("data/zadudeded/plet.ini", "[plet]\r\n");

    EXPECT_EQ(open_data_directory(DataLocation::UserFolder, dir / "program"), folder);
    EXPECT_EQ(mode_of(folder),
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_EQ(dir.read("data/zadudeded/plet.ini"), "[plet]\r\n");
}

TEST_F(DataFolderTest, FolderThatCannotBeMadeIsAnErrorNamingIt) {
    // A plain file where the data home should be, and a plain file where the folder should be.
    dir.write("blocked", "");
    fs::create_directory(dir / "data");
    dir.write("data/zadudeded", "");
    // In the first data home a plain file stands in place of the data home itself, so the folder
    // cannot be made under it. In the second, a plain file takes the folder's own name. Either way
    // the AppError text must contain the full folder path.
    for (const fs::path& data_home : {dir / "blocked", dir / "data"}) {
        ::setenv("XDG_DATA_HOME", data_home.c_str(), 1);
        try {
            open_data_directory(DataLocation::UserFolder, dir / "program");
            ADD_FAILURE() << "no error for " << data_home;
        } catch (const AppError& error) {
            EXPECT_NE(std::string(error.what()).find((data_home / "zadudeded").string()),
                      std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace zd
