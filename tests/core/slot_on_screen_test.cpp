#include "core/slot_on_screen.h"

#include <gtest/gtest.h>

#include "core/button_store.h"

namespace zd {
namespace {

struct ShowCase {
    int slot;
    int first_visible_group;
    int columns;
    int shown_first;  // the first visible group that shows the slot
    int index;        // its on-screen index then
};

TEST(SlotOnScreen, PagesOnlyWhenTheSlotIsOffScreenAndNeverPastTheLastGroup) {
    const ShowCase cases[] = {
        {1, 1, 1, 1, 1},                             // on screen already
        {46, 3, 2, 3, 16},                           // group 4 in the second column: no paging
        {61, 3, 2, 5, 1},                            // group 5 is beyond: its group goes first
        {16, 3, 4, 2, 1},                            // before the page
        {750, 1, 4, 47, 60},                         // the last slot on a four-column page
        {736, 10, 3, 48, 31},                        // group 50 with three columns: the last page
        {736, 1, 1, 50, 1},   {735, 47, 4, 47, 45},  // group 49 is on the last page already
    };
    for (const auto& [slot, first, columns, shown_first, index] : cases) {
        const int first_visible = first_visible_group_showing(slot, first, columns);
        EXPECT_EQ(first_visible, shown_first) << slot << " from " << first;
        EXPECT_EQ(grid_index_of_slot(slot, first_visible), index) << slot;
        EXPECT_EQ(
            slot_at(first_visible, (index - 1) / kButtonsPerGroup, (index - 1) % kButtonsPerGroup),
            slot);
    }
}

}  // namespace
}  // namespace zd
