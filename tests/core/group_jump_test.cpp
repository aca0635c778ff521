/*
 * Tests the jump list of group names and where the grid starts after a jump. group_jump_list reads
 * settings through IniFile and returns one line for each group from 1 to 50. Each line is the
 * non-empty caption stored in the program's section, or "Group = n" when there is none.
 * first_visible_group_after_jump turns a zero-based list index and a column count into the first
 * group shown, or into nothing for a negative index.
 */
#include "core/group_jump.h"

#include <gtest/gtest.h>

#include "core/ini_file.h"
#include "temp_dir.h"

namespace zd {
namespace {

// Parses the given bytes in memory, so these tests need no settings file on disk.
IniFile settings_of(std::string_view bytes) {
    return IniFile::parse("plet.ini", bytes);
}

TEST(GroupJumpList, WithoutStoredNamesListsEveryGroupByNumber) {
    const auto lines = group_jump_list(settings_of(""));
    ASSERT_EQ(lines.size(), 50U);
    EXPECT_EQ(lines.front(), "Group = 1");
    EXPECT_EQ(lines[24], "Group = 25");
    EXPECT_EQ(lines.back(), "Group = 50");
}

TEST(GroupJumpList, StoredNamesStandAtTheirGroupsLine) {
    // Key names match without regard to case and values lose their surrounding blanks, so group 50
    // reads "Last one". Group 51 lies beyond the list and is ignored.
    const auto lines = group_jump_list(
        settings_of("[plet]\r\nButton_Group1_Caption=Greetings\r\nButton_Group7_Caption=\r\n"
                    "button_group50_caption=  Last one  \r\nButton_Group51_Caption=Beyond\r\n"
                    "[other]\r\nButton_Group2_Caption=Elsewhere\r\n"));
    ASSERT_EQ(lines.size(), 50U);
    EXPECT_EQ(lines[0], "Greetings");
    EXPECT_EQ(lines[1], "Group = 2") << "a name in another section is not this program's";
    EXPECT_EQ(lines[6], "Group = 7") << "a stored empty name is listed by number";
    EXPECT_EQ(lines[49], "Last one");
}

TEST(GroupJumpList, AnUnreadableSettingsFileListsEveryGroupByNumber) {
    const testing::TempDir dir;
    // A directory standing where the file must be cannot be read as one.
    std::filesystem::create_directory(dir / "plet.ini");
    // open on a path that is a directory yields settings with nothing in them, so every line falls
    // back to its number.
    const auto lines = group_jump_list(IniFile::open(dir / "plet.ini"));
    ASSERT_EQ(lines.size(), 50U);
    for (int group = 1; group <= 50; ++group) {
        EXPECT_EQ(lines[static_cast<std::size_t>(group - 1)], "Group = " + std::to_string(group));
    }
}

struct JumpCase {
    int chosen_index;
    int columns;
    std::optional<int> first_visible;
};

class FirstVisibleGroupAfterJump : public ::testing::TestWithParam<JumpCase> {};

TEST_P(FirstVisibleGroupAfterJump, ShowsTheChosenGroupWithinRange) {
    const auto& c = GetParam();
    EXPECT_EQ(first_visible_group_after_jump(c.chosen_index, c.columns), c.first_visible)
        << "index " << c.chosen_index << ", " << c.columns << " columns";
}

// Index i stands for group i + 1, and the start is clamped to 51 - columns so the grid stays full.
// For example, index 49 in 4 columns is group 50 but starts at 47, while index 45 in 4 columns
// starts at 46. An index far past the end clamps the same way, and any negative index gives no
// result.
INSTANTIATE_TEST_SUITE_P(Cases, FirstVisibleGroupAfterJump,
                         ::testing::Values(JumpCase{0, 1, 1}, JumpCase{0, 4, 1},
                                           JumpCase{49, 1, 50}, JumpCase{49, 2, 49},
                                           JumpCase{49, 3, 48}, JumpCase{49, 4, 47},
                                           JumpCase{46, 4, 47}, JumpCase{45, 4, 46},
                                           JumpCase{47, 3, 48}, JumpCase{20, 4, 21},
                                           JumpCase{99'999, 1, 50}, JumpCase{-1, 4, std::nullopt},
                                           JumpCase{-5, 1, std::nullopt}));

}  // namespace
}  // namespace zd
