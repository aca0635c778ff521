#include <gtest/gtest.h>

#include "platform/platform_file_system.h"
#include "temp_dir.h"

namespace zd {
namespace {

using testing::TempDir;

// What only POSIX systems have in a wildcard search: symbolic links (also to nothing) and
// names that begin with a dot are entries like any other. The port's shared contract is
// file_system_contract_test.cpp.
class PosixFileSearchTest : public ::testing::Test {
  protected:
    TempDir dir;
    PlatformFileSystem files;
};

TEST_F(PosixFileSearchTest, CountMatchesEveryKindOfEntryWithoutRegardToCase) {
    dir.write("Button1.mem", "");
    dir.write("BUTTON2.MEM", "");
    dir.write("Button.mem", "");
    dir.write(".Button3.mem", "");
    std::filesystem::create_directory(dir / "Button7.mem");
    std::filesystem::create_symlink(dir / "nowhere", dir / "Button8.mem");
    dir.write("Button1.me", "");
    dir.write("XButton1.mem", "");
    const std::pair<const char*, std::size_t> cases[] = {
        {"Button*.mem", 5}, {"button?.mem", 4}, {"*", 8}, {".*", 1}, {"KQ*.mem", 0},
    };
    for (const auto& [pattern, count] : cases) {
        EXPECT_EQ(files.count_matching(dir.path(), pattern), count) << pattern;
    }
    EXPECT_EQ(files.count_matching(dir / "missing", "*"), 0U);
    EXPECT_EQ(files.count_matching(dir / "Button1.mem", "*"), 0U) << "a file is no directory";
}

}  // namespace
}  // namespace zd
