/*
 * Tests of where the data folder lies on Windows: under APPDATA as Zadudeded, created when
 * missing, and an AppError when APPDATA is unset. The fixture saves APPDATA and puts it back so
 * each test may change it freely.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "core/app_error.h"
#include "platform/data_folder.h"
#include "temp_dir.h"

namespace zd {
namespace {

namespace fs = std::filesystem;

// APPDATA, put back as it was after each test.
class Win32DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A null result means APPDATA is unset, leaving saved_ empty.
        if (const wchar_t* value = _wgetenv(L"APPDATA")) {
            saved_ = value;
        }
    }
    // With nothing saved, the empty value removes the variable again.
    void TearDown() override { _wputenv_s(L"APPDATA", saved_ ? saved_->c_str() : L""); }

    std::optional<std::wstring> saved_;
};

TEST_F(Win32DataFolderTest, UserFolderIsZadudededInTheRoamingApplicationData) {
    const wchar_t* const roaming[] = {L"C:\\Users\\ann\\AppData\\Roaming",
                                      L"D:\\Profile \x00C9l\x00E8ve\\AppData\\Roaming"};
    for (const wchar_t* folder : roaming) {
        _wputenv_s(L"APPDATA", folder);
        EXPECT_EQ(user_data_folder(), fs::path(folder) / L"Zadudeded");
    }
}

TEST_F(Win32DataFolderTest, MissingUserFolderIsCreatedAndWithoutOneIsAnError) {
    testing::TempDir dir;
    _wputenv_s(L"APPDATA", (dir / "Roaming").c_str());
    // The folder does not exist yet and must be created.
    const fs::path folder = open_data_directory(DataLocation::UserFolder, dir / "program");
    EXPECT_EQ(folder, dir / "Roaming" / "Zadudeded");
    EXPECT_TRUE(fs::is_directory(folder));

    // An empty value removes the variable: the system names no folder.
    _wputenv_s(L"APPDATA", L"");
    EXPECT_TRUE(user_data_folder().empty());
    EXPECT_THROW(open_data_directory(DataLocation::UserFolder, dir / "program"), AppError);
}

}  // namespace
}  // namespace zd
