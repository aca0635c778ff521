#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zd {

// Slots, groups and where their captions and texts are kept.
inline constexpr int kButtonsPerGroup = 15;
inline constexpr int kGroupCount = 50;
inline constexpr int kSlotCount = kButtonsPerGroup * kGroupCount;
inline constexpr int kGridButtonCount = 60;

// The slot shown in on-screen column `column` (0 to 3), row `row` (0 to 14).
int slot_at(int first_visible_group, int column, int row);

int group_of_slot(int slot);

std::string caption_key(int slot);      // "Button<n>_Caption"
std::string group_name_key(int group);  // "Button_Group<g>_Caption"
// "Button<n>_Secret": present, as 1, only for a button whose copies are kept out of clipboard
// histories, so the settings file of every other button stays as it was.
std::string secret_key(int slot);
std::string group_display_name(int group);  // "Group = <g>"

// "KQ<n>.mem" in the data directory.
std::filesystem::path definition_file_path(const std::filesystem::path& data_directory, int slot);

// The text of a definition file with CR LF line breaks; an absent file and a file of zero
// bytes are both the empty text. Throws AppError "Cannot open file %s" when the file exists
// but cannot be read.
std::string read_definition(const std::filesystem::path& file);

// Writes the text exactly as it stands (CR LF breaks, nothing added at the end; zero bytes
// for an empty text), atomically. Throws AppError "Cannot create file %s" when it cannot.
void write_definition(const std::filesystem::path& file, std::string_view text);

}  // namespace zd
