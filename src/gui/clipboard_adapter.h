#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zd {

// The system clipboard's plain text. Inside the program text is UTF-8 with CR LF line
// breaks; on the clipboard it has the platform's own line breaks.

// The clipboard's text with CR LF line breaks; nothing when the clipboard offers no text
// (it is empty or holds only something else, such as a picture).
std::optional<std::string> read_clipboard_text();

// Replaces the clipboard's content with the text.
void write_clipboard_text(std::string_view text);

}  // namespace zd
