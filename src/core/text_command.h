#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace zd {

// The Text menu's commands, each one transform of the clipboard's text.
enum class TextCommand { Sort, WordWrap, WordWrapAndPrefix, UpperCase, LowerCase, TitleCase };

// The command's transform of `text`: the sort ascending and case-sensitive, the wraps at 70
// characters, the second with ">" before every line.
std::string transform_text(TextCommand command, std::string text);

// What a command puts on the clipboard, given the clipboard's text (nothing when it held no
// text): the transformed text, or nothing when there is none, so that a clipboard without
// text, or with empty text, keeps what it holds.
std::optional<std::string> text_command_result(TextCommand command,
                                               std::optional<std::string> clipboard_text);

// Whether a command on a text of this many bytes takes long enough to show the user that
// the program is busy.
bool text_command_is_long(std::size_t text_bytes);

}  // namespace zd
