#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zd {

// A desktop entry of type Application named `name` whose Exec line starts `program` without
// arguments. The path is quoted and escaped as the desktop entry format requires, so any
// path (spaces, quotes, "$", "%", backslashes, line breaks) starts exactly that program.
std::string desktop_entry_text(std::string_view name, std::string_view program);

// The program path of the Exec line of a desktop entry, its escapes and quoting undone;
// nothing when `text` is not a desktop entry with an Exec line.
std::optional<std::string> desktop_entry_program(std::string_view text);

// Whether the entry is switched off the ways desktop settings switch off an autostart entry
// without deleting it ("Hidden=true", "X-GNOME-Autostart-enabled=false"): it starts nothing.
bool desktop_entry_switched_off(std::string_view text);

}  // namespace zd
