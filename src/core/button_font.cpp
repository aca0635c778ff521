/*
 * Moves the button font between a section of the settings file and a ButtonFont, taking key names
 * and style fallbacks from settings_keys. Save writes every field that Load reads, so a saved font
 * loads back equal, except for strike-out, which Load always clears.
 */
#include "core/button_font.h"

#include "core/ini_file.h"
#include "core/settings_keys.h"

namespace zd {

void Load_Button_Font_Settings(ButtonFont& font, const IniFile& settings, std::string_view section,
                               std::uint32_t default_colour, std::string_view default_name,
                               std::int32_t default_size) {
    // The colour is kept as a signed integer: Save writes 0xFFFFFFFF as -1, and the cast here
    // turns it back into 0xFFFFFFFF, since C++20 integer conversions are modular.
    font.colour = static_cast<std::uint32_t>(settings.read_integer(
        section, settings::Font_Color.name, static_cast<std::int32_t>(default_colour)));
    font.name = settings.read_string(section, settings::Font_Name.name, default_name);
    font.size_points = settings.read_integer(section, settings::Font_Size.name, default_size);

    font.bold =
        settings.read_bool(section, settings::Font_fsBold.name, settings::Font_fsBold.fallback);
    font.underline = settings.read_bool(section, settings::Font_fsUnderline.name,
                                        settings::Font_fsUnderline.fallback);
    font.italic =
        settings.read_bool(section, settings::Font_fsItalic.name, settings::Font_fsItalic.fallback);
    // Strike-out has no key, so it is never carried from one run to the next.
    font.strike_out = false;
}

void Save_Button_Font_Settings(const ButtonFont& font, IniFile& settings,
                               std::string_view section) {
    settings.write_integer(section, settings::Font_Color.name,
                           static_cast<std::int32_t>(font.colour));
    settings.write_string(section, settings::Font_Name.name, font.name);
    settings.write_integer(section, settings::Font_Size.name, font.size_points);
    settings.write_bool(section, settings::Font_fsBold.name, font.bold);
    settings.write_bool(section, settings::Font_fsUnderline.name, font.underline);
    settings.write_bool(section, settings::Font_fsItalic.name, font.italic);
}

}  // namespace zd
