/*
 * Checks that a button's secret mark reaches plet.ini only as a ButtonN_Secret=1 line after its
 * caption, and that the model agrees with read_secret_mark on the written file. Each case writes
 * settings and two snippet files into a fresh folder, opens a PaletteModel on it, applies one
 * change and compares the whole file text. Exchanges use the real file system, so snippet files
 * move along with their marks.
 */
#include "core/secret_mark.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ini_file.h"
#include "core/palette_model.h"
#include "platform/platform_file_system.h"
#include "temp_dir.h"

namespace zd {
namespace {

using testing::TempDir;

struct MarkCase {
    const char* name;
    const char* settings_before;
    // What the user does to the palette of the data folder.
    std::function<void(PaletteModel&, FileSystem&)> change;
    const char* settings_after;
};

// The text is always "text", so cases differ only in slot, name and mark.
void define(PaletteModel& model, int slot, const char* name, bool secret) {
    model.store_definition(slot, name, "text", secret);
}

class SecretMarkTest : public ::testing::TestWithParam<MarkCase> {};

TEST_P(SecretMarkTest, TheSettingsFileHoldsTheMarkOnlyWhereItIsSet) {
    const MarkCase& c = GetParam();
    const TempDir dir;
    dir.write("plet.ini", c.settings_before);
    dir.write("KQ1.mem", "one");
    dir.write("KQ2.mem", "two");
    PaletteModel model(dir.path());
    model.open_all_groups();
    PlatformFileSystem file_system;
    c.change(model, file_system);
    EXPECT_EQ(dir.read("plet.ini"), c.settings_after);
    const IniFile settings = IniFile::open(dir / "plet.ini");
    // Beyond the exact text, the model's mark for slot 1 must match what read_secret_mark reads
    // from the file just written.
    EXPECT_EQ(model.is_secret(1), read_secret_mark(settings, 1));
}

// An empty caption writes no mark even when asked to be secret. A Secret=0 left by hand counts as
// no mark and disappears on the next store. The last lambda turns each case's name into its test
// name, so names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Changes, SecretMarkTest,
    ::testing::Values(
        MarkCase{"set", "[plet]\r\n", [](auto& m, auto&) { define(m, 1, "Pin", true); },
                 "[plet]\r\nButton1_Caption=Pin\r\nButton1_Secret=1\r\n"},
        MarkCase{"ordinary_button_writes_no_mark", "[plet]\r\n",
                 [](auto& m, auto&) { define(m, 1, "Hello", false); },
                 "[plet]\r\nButton1_Caption=Hello\r\n"},
        MarkCase{"cleared", "[plet]\r\nButton1_Caption=Pin\r\nButton1_Secret=1\r\n",
                 [](auto& m, auto&) { define(m, 1, "Pin", false); },
                 "[plet]\r\nButton1_Caption=Pin\r\n"},
        MarkCase{"erased", "[plet]\r\nButton1_Caption=Pin\r\nButton1_Secret=1\r\n",
                 [](auto& m, auto&) { m.store_definition(1, "", "", false); },
                 "[plet]\r\nButton1_Caption=\r\n"},
        MarkCase{"nothing_to_keep_secret", "[plet]\r\n",
                 [](auto& m, auto&) { m.store_definition(1, "", "", true); },
                 "[plet]\r\nButton1_Caption=\r\n"},
        MarkCase{"moved_by_an_exchange",
                 "[plet]\r\nButton1_Caption=Pin\r\nButton1_Secret=1\r\nButton2_Caption=Hi\r\n",
                 [](auto& m, auto& fs) { m.exchange(fs, 1, 2); },
                 "[plet]\r\nButton1_Caption=Hi\r\nButton2_Caption=Pin\r\nButton2_Secret=1\r\n"},
        MarkCase{"both_secret_stay_secret",
                 "[plet]\r\nButton1_Caption=A\r\nButton1_Secret=1\r\n"
                 "Button2_Caption=B\r\nButton2_Secret=1\r\n",
                 [](auto& m, auto& fs) { m.exchange(fs, 1, 2); },
                 "[plet]\r\nButton1_Caption=B\r\nButton1_Secret=1\r\n"
                 "Button2_Caption=A\r\nButton2_Secret=1\r\n"},
        MarkCase{"a_zero_left_by_hand_is_no_mark_and_goes_on_the_next_store",
                 "[plet]\r\nButton1_Caption=A\r\nButton1_Secret=0\r\n",
                 [](auto& m, auto&) { define(m, 1, "A", false); },
                 "[plet]\r\nButton1_Caption=A\r\n"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The exchange moves KQ1.mem's text into the previously absent KQ2.mem along with its mark,
// leaving slot 1 unmarked.
TEST(SecretMark, TheExchangedTextsGoWithTheirMarks) {
    const TempDir dir;
    dir.write("plet.ini", "[plet]\r\nButton1_Caption=Pin\r\nButton1_Secret=1\r\n");
    dir.write("KQ1.mem", "1234");
    PaletteModel model(dir.path());
    model.open_all_groups();
    PlatformFileSystem file_system;
    model.exchange(file_system, 1, 2);
    EXPECT_EQ(dir.read("KQ2.mem"), "1234");
    EXPECT_TRUE(model.is_secret(2));
    EXPECT_FALSE(model.is_secret(1));
}

}  // namespace
}  // namespace zd
