/*
 * Maps a slot to the grid: the group the grid should start at so the slot is shown, and the slot's
 * index counted from the first slot of the first visible group.
 */
#include "core/slot_on_screen.h"

#include <algorithm>

#include "core/button_store.h"

namespace zd {

int first_visible_group_showing(int slot, int first_visible_group, int columns) {
    const int group = group_of_slot(slot);
    if (group >= first_visible_group && group < first_visible_group + columns) {
        return first_visible_group;
    }
    // Either the slot's own group starts the grid, or the start is held at kGroupCount - columns +
    // 1 so the last column shows the last group.
    return std::min(group, kGroupCount - columns + 1);
}

int grid_index_of_slot(int slot, int first_visible_group) {
    // Slots count from 1 across the groups in order. Subtracting the slots of the groups before
    // the first visible one therefore gives the on-screen index.
    return slot - (first_visible_group - 1) * kButtonsPerGroup;
}

}  // namespace zd
