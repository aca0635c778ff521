#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zd {

// The caption of a button whose text is saved without a name.
inline constexpr std::string_view kNoNameCaption = "<No Name>";

// The caption a button shows once its set-up is confirmed: empty when both the typed name
// and the text are empty, "<No Name>" for a text without a name, else the typed name.
std::string caption_after_setup(std::string_view typed_name, std::string_view text);

// The text of a file the user chose to load, read as a definition file is. A file that is
// gone by now is an error too ("Cannot open file %s"), so the text it would replace is kept.
std::string read_chosen_text_file(const std::filesystem::path& file);

}  // namespace zd
