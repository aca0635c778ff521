#pragma once

#include <optional>
#include <string>
#include <string_view>

class QMimeData;

namespace zd {

// The system clipboard's plain text. Inside the program text is UTF-8 with CR LF line
// breaks; on the clipboard it has the platform's own line breaks.

// The clipboard's text with CR LF line breaks; nothing when the clipboard offers no text
// (it is empty or holds only something else, such as a picture).
std::optional<std::string> read_clipboard_text();

// A secret copy carries the hints that well-behaved clipboard histories honour: they leave it
// out, and Windows neither keeps it in its history nor sends it to the user's other devices.
enum class CopyKind { Ordinary, Secret };

// Replaces the clipboard's content with the text; gives the data now on the clipboard, which
// the clipboard owns, so that the copy can be told from a later one.
const QMimeData* write_clipboard_text(std::string_view text, CopyKind kind = CopyKind::Ordinary);

// Whether the clipboard's content carries the secret hints, whoever put it there.
bool clipboard_holds_secret();
// Whether the data carries the secret hints.
bool is_secret_copy(const QMimeData& data);

}  // namespace zd
