/*
 * Tests loading and saving a button's font through an IniFile: six keys in the program's section
 * give colour, name, size and the bold, underline and italic flags, while strike-out is neither
 * read nor written. Load tests run one parameterised case per file text; save tests compare the
 * exact file written and check that it reads back to the same font.
 */
#include "core/button_font.h"

#include <gtest/gtest.h>

#include <string>

#include "core/ini_file.h"
#include "core/settings_keys.h"
#include "temp_dir.h"

namespace zd {
namespace {

using testing::TempDir;

constexpr std::uint32_t kGivenColour = 0x00112233;
constexpr std::string_view kGivenName = "Given Face";
constexpr std::int32_t kGivenSize = 9;

// The seventh field, strike-out, is fixed false here, matching what a load produces.
ButtonFont font_of(std::string_view name, std::uint32_t colour, std::int32_t size, bool bold,
                   bool underline, bool italic) {
    return ButtonFont{colour, std::string(name), size, bold, underline, italic, false};
}

struct LoadCase {
    std::string name;
    std::string file;
    ButtonFont expected;
};

class LoadButtonFontTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadButtonFontTest, FillsTheFontFromTheSixKeys) {
    const auto& test_case = GetParam();
    TempDir dir;
    dir.write("plet.ini", test_case.file);
    // Every field starts wrong, so a field the load forgets to set shows.
    ButtonFont font{1, "Stale", 99, false, true, true, true};
    Load_Button_Font_Settings(font, IniFile::open(dir / "plet.ini"), settings::kSection,
                              kGivenColour, kGivenName, kGivenSize);
    EXPECT_EQ(font, test_case.expected);
}

// Missing or unparseable keys fall back to the given colour, name and size, with bold on and
// underline and italic off. Numbers may be hexadecimal, so 0x10 gives size 16. A negative colour
// is taken as its 32-bit two's complement: -16777208 becomes 0xFF000008.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadButtonFontTest,
    ::testing::Values(LoadCase{"NoKeysGivesBoldInTheGivenFont", "",
                               font_of(kGivenName, kGivenColour, kGivenSize, true, false, false)},
                      LoadCase{"BoldZeroGivesRegular", "[plet]\r\nFont.fsBold=0\r\n",
                               font_of(kGivenName, kGivenColour, kGivenSize, false, false, false)},
                      LoadCase{"AllKeys",
                               "[plet]\r\nFont.Color=255\r\nFont.Name=Arial\r\nFont.Size=12\r\n"
                               "Font.fsBold=0\r\nFont.fsUnderline=1\r\nFont.fsItalic=1\r\n",
                               font_of("Arial", 255, 12, false, true, true)},
                      LoadCase{"MalformedValuesGiveDefaults",
                               "[plet]\r\nFont.Color=navy\r\nFont.Size=big\r\nFont.fsBold=yes\r\n"
                               "Font.fsItalic=no\r\n",
                               font_of(kGivenName, kGivenColour, kGivenSize, true, false, false)},
                      LoadCase{"HexadecimalAndNegativeColours",
                               "[plet]\r\nFont.Color=-16777208\r\nFont.Size=0x10\r\n",
                               font_of(kGivenName, 0xFF000008, 16, true, false, false)},
                      LoadCase{"KeysOfAnotherSectionAreIgnored",
                               "[other]\r\nFont.fsBold=0\r\nFont.Size=30\r\n",
                               font_of(kGivenName, kGivenColour, kGivenSize, true, false, false)}),
    [](const auto& param_info) { return param_info.param.name; });

// Keys are written in a fixed order with the flags as 0 or 1; strike-out is set on this font yet
// produces no key.
TEST(SaveButtonFontTest, WritesTheSixKeysInOrderWithoutStrikeOut) {
    TempDir dir;
    auto settings = IniFile::open(dir / "plet.ini");
    const ButtonFont font{
        settings::kDesignedFontColour, "Times New Roman", 10, true, false, true, true};
    Save_Button_Font_Settings(font, settings, settings::kSection);
    settings.save();
    EXPECT_EQ(dir.read("plet.ini"),
              "[plet]\r\n"
              "Font.Color=8388608\r\n"
              "Font.Name=Times New Roman\r\n"
              "Font.Size=10\r\n"
              "Font.fsBold=1\r\n"
              "Font.fsUnderline=0\r\n"
              "Font.fsItalic=1\r\n");
}

// Existing keys are rewritten where they stand, other keys are kept, and missing ones are
// appended. A colour of 0xFFFFFFFF is written as the signed -1. A name with spaces at its edges is
// quoted so that they survive the read back.
TEST(SaveButtonFontTest, RewritesExistingKeysInPlaceAndReadsBackTheSameFont) {
    TempDir dir;
    dir.write("plet.ini", "[plet]\r\nFont.fsItalic=0\r\nwindow_top_posn=5\r\nFont.Color=1\r\n");
    const ButtonFont font{0xFFFFFFFF, " Spaced Face ", 14, false, true, true, false};
    {
        auto settings = IniFile::open(dir / "plet.ini");
        Save_Button_Font_Settings(font, settings, settings::kSection);
        settings.save();
    }
    EXPECT_EQ(dir.read("plet.ini"),
              "[plet]\r\n"
              "Font.fsItalic=1\r\n"
              "window_top_posn=5\r\n"
              "Font.Color=-1\r\n"
              "Font.Name=\" Spaced Face \"\r\n"
              "Font.Size=14\r\n"
              "Font.fsBold=0\r\n"
              "Font.fsUnderline=1\r\n");
    // Every field loaded must come from the file; the saved font's strike-out is false, so the
    // round trip compares equal.
    ButtonFont loaded;
    Load_Button_Font_Settings(loaded, IniFile::open(dir / "plet.ini"), settings::kSection,
                              kGivenColour, kGivenName, kGivenSize);
    EXPECT_EQ(loaded, font);
}

}  // namespace
}  // namespace zd
