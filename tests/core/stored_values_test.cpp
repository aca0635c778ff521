/*
 * Tests how StoredValues writes typed values into an IniFile section: booleans as 0 and 1,
 * integers as decimals, and keys in a fixed order.
 */
#include "core/stored_values.h"

#include <gtest/gtest.h>

#include "core/ini_file.h"
#include "temp_dir.h"

namespace zd {
namespace {

using testing::TempDir;

// The keys are set in one order and come out in another, fixed order. WindowState_wsMaximized
// comes first and Paste_After_Button_Press_Option last, whatever order the setters were called in.
TEST(StoredValues, KeysComeInTheStoredOrderAndAdditionsAfterThem) {
    const TempDir dir;
    StoredValues stored;
    stored.set_text("Global_Hotkey", "Ctrl+Alt+Z");
    stored.set_bool("View_15_Buttons_Option", true);
    stored.set_integer("window_top_posn", 40);
    stored.set_bool("Paste_After_Button_Press_Option", false);
    stored.set_bool("WindowState_wsMaximized", false);
    IniFile settings = IniFile::open(dir / "plet.ini");
    stored.write_to(settings);
    settings.save();
    EXPECT_EQ(dir.read("plet.ini"),
              "[plet]\r\nWindowState_wsMaximized=0\r\nwindow_top_posn=40\r\n"
              "View_15_Buttons_Option=1\r\nGlobal_Hotkey=Ctrl+Alt+Z\r\n"
              "Paste_After_Button_Press_Option=0\r\n");
}

// When the file already holds keys, their existing order is kept and only their values change:
// View_15_Buttons_Option stays before window_top_posn.
TEST(StoredValues, AnOlderFileKeepsItsOrder) {
    const TempDir dir;
    dir.write("plet.ini", "[plet]\r\nView_15_Buttons_Option=0\r\nwindow_top_posn=1\r\n");
    StoredValues stored;
    stored.set_integer("window_top_posn", 40);
    stored.set_bool("View_15_Buttons_Option", true);
    IniFile settings = IniFile::open(dir / "plet.ini");
    stored.write_to(settings);
    settings.save();
    EXPECT_EQ(dir.read("plet.ini"), "[plet]\r\nView_15_Buttons_Option=1\r\nwindow_top_posn=40\r\n");
}

}  // namespace
}  // namespace zd
