#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zd {

class IniFile;

// The button font as the settings file knows it, free of any toolkit.
struct ButtonFont {
    std::uint32_t colour = 0;  // red in the low byte, then green, then blue
    std::string name;
    std::int32_t size_points = 0;
    bool bold = false;
    bool underline = false;
    bool italic = false;
    bool strike_out = false;

    bool operator==(const ButtonFont&) const = default;
};

// Fills `font` from the six font keys of `section`: colour, name and size default to the
// values given, bold to true, underline and italic to false. All styles are cleared first;
// strike-out is never set here.
void Load_Button_Font_Settings(ButtonFont& font, const IniFile& settings, std::string_view section,
                               std::uint32_t default_colour, std::string_view default_name,
                               std::int32_t default_size);

// Writes "Font.Color", "Font.Name", "Font.Size", "Font.fsBold", "Font.fsUnderline",
// "Font.fsItalic" in that order. Strike-out is not saved.
void Save_Button_Font_Settings(const ButtonFont& font, IniFile& settings, std::string_view section);

}  // namespace zd
