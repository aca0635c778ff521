#pragma once

namespace zd {

// The first visible group that puts `slot` on screen with `columns` columns: the present one
// when the slot's group is shown already, so the grid does not move needlessly; else the
// slot's group, or the last page when that would run past the last group.
int first_visible_group_showing(int slot, int first_visible_group, int columns);

// The on-screen index (1 to 60) of `slot` while `first_visible_group` is the first visible
// group; the slot must be on screen.
int grid_index_of_slot(int slot, int first_visible_group);

}  // namespace zd
