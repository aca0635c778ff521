#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zd {

// The caption of a button whose text is saved without a name.
inline constexpr std::string_view kNoNameCaption = "<No Name>";

// The caption a button shows once its set-up is confirmed: empty when both the typed name
// and the text are empty, "<No Name>" for a text without a name, else the typed name.
std::string caption_after_setup(std::string_view typed_name, std::string_view text);

// What the set-up dialog opens with for a slot's definition file.
struct SetupText {
    std::string text;
    // Shown before the dialog opens: the entry is no regular file (a directory, FIFO, socket
    // or device), whose text cannot be read; the dialog opens all the same, empty, so that the
    // slot can be given a text again.
    std::optional<std::string> error;
};

// Throws AppError "Cannot open file %s" for a regular file that cannot be read, which keeps
// the dialog shut: confirming it would replace a text the user never saw.
SetupText read_definition_for_setup(const std::filesystem::path& file);

// The set-up dialog's text box edits texts up to this many bytes (as UTF-8). A larger text
// would take the box about ten times its size in memory and seconds to show: the dialog
// keeps such a text whole, shows only its beginning and cannot edit it.
inline constexpr std::size_t kLargestEditableText = std::size_t{1} << 20;

bool too_large_to_edit(std::size_t text_bytes);

// What the text box shows of a text too large to edit: its first whole lines, up to about
// 64 KB; a first line longer than that is cut, never inside a character.
std::string_view beginning_of_text(std::string_view text);

// The text of a file the user chose to load, read as a definition file is. A file that is
// gone by now is an error too ("Cannot open file %s"), so the text it would replace is kept.
std::string read_chosen_text_file(const std::filesystem::path& file);

}  // namespace zd
