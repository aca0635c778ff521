#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zd {

class IniFile;

inline constexpr const char* kJumpDialogTitle = "Select Button Group to Jump to :";

// One line per group, line g - 1 naming group g: its stored name, or "Group = g" when the
// name is absent or empty. All fifty names come from the one settings file given.
std::vector<std::string> group_jump_list(const IniFile& settings);

// The first visible group after line `chosen_index` of the jump list was chosen with `columns`
// columns shown: the chosen group, moved back so the last column holds at most the last group.
// Nothing when the choice was cancelled (a negative index).
std::optional<int> first_visible_group_after_jump(int chosen_index, int columns);

}  // namespace zd
