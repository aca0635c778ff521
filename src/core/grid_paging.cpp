/*
 * Keeps the first visible group of the grid in range and works out view sizes and paging.
 * GroupSpin clamps every value it is given. A paging command computes a new first group, the
 * caller sets it on the spin, and refresh_paging then narrows it so no column lies past the last
 * group and decides which paging buttons are enabled.
 */
#include "core/grid_paging.h"

#include <algorithm>

#include "core/button_store.h"

namespace zd {

void GroupSpin::set_maximum(int maximum) {
    // A maximum below the minimum is raised to it, and the value is clamped again so a lowered
    // maximum pulls it down.
    maximum_ = std::max(maximum, minimum_);
    set_value(value_);
}

void GroupSpin::set_value(int value) {
    value_ = std::clamp(value, minimum_, maximum_);
}

int button_count(GridView view) {
    return static_cast<int>(view);
}

int column_count(GridView view) {
    // Integer division of the view's button count by kButtonsPerGroup.
    return button_count(view) / kButtonsPerGroup;
}

GridView startup_view(bool view15, bool view30, bool view45) {
    if (view15) {
        return GridView::Buttons15;
    }
    if (view30) {
        return GridView::Buttons30;
    }
    return view45 ? GridView::Buttons45 : GridView::Buttons60;
}

PagingState refresh_paging(const GroupSpin& spin, int columns) {
    PagingState state{spin.value(), true, true};
    // With maximum 50 and 4 columns, value 48 is above 46, so the first group becomes 47 (groups
    // 47 to 50 shown) and Next and Last are disabled; value 46 stays and leaves them enabled.
    if (spin.value() > spin.maximum() - columns) {
        state.next_and_last_enabled = false;
        state.first_visible_group = spin.maximum() - columns + 1;
    }
    state.first_and_previous_enabled = state.first_visible_group != spin.minimum();
    return state;
}

int first_page(const GroupSpin& spin) {
    return spin.minimum();
}

int previous_page(const GroupSpin& spin) {
    // At the edge the value stays put, so the button does nothing.
    return spin.value() > spin.minimum() ? spin.value() - 1 : spin.value();
}

int next_page(const GroupSpin& spin) {
    return spin.value() < spin.maximum() ? spin.value() + 1 : spin.value();
}

int last_page(const GroupSpin& spin, int columns) {
    // Maximum 50 and 4 columns give 47.
    return spin.maximum() - columns + 1;
}

}  // namespace zd
