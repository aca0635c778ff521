/*
 * Builds the jump list from the settings file and turns a chosen line into the first visible
 * group, clamping through GroupSpin and refresh_paging as the grid does.
 */
#include "core/group_jump.h"

#include "core/button_store.h"
#include "core/grid_paging.h"
#include "core/ini_file.h"
#include "core/settings_keys.h"

namespace zd {

std::vector<std::string> group_jump_list(const IniFile& settings) {
    std::vector<std::string> lines;
    lines.reserve(kGroupCount);
    for (int group = 1; group <= kGroupCount; ++group) {
        // A stored but empty name counts as absent.
        std::string name = settings.read_string(settings::kSection, group_name_key(group), "");
        lines.push_back(name.empty() ? group_display_name(group) : std::move(name));
    }
    return lines;
}

std::optional<int> first_visible_group_after_jump(int chosen_index, int columns) {
    if (chosen_index < 0) {
        return std::nullopt;
    }
    GroupSpin spin;
    spin.set_maximum(kGroupCount);
    spin.set_value(chosen_index + 1);
    return refresh_paging(spin, columns).first_visible_group;
}

}  // namespace zd
