/*
 * Checks three item-selection helpers. The first is a result holder that starts at zero and clamps
 * every stored value into the range -1 to 99,999 when read back. The second finds the first
 * selected position in a list of flags. The third gives the wording of the label that says whether
 * the list is sorted.
 */
#include "core/item_select.h"

#include <gtest/gtest.h>

namespace zd {
namespace {

TEST(ItemSelectResult, StartsAtZeroAndClampsEveryAssignment) {
    ItemSelectResult result;
    EXPECT_EQ(result.value(), 0);
    // Each pair is a stored value and the value expected back; both int extremes are included to
    // show that clamping holds at the limits of the type.
    for (const auto& [stored, expected] : {std::pair{-1, -1},
                                           {-2, -1},
                                           {-2'147'483'647 - 1, -1},
                                           {0, 0},
                                           {49, 49},
                                           {99'999, 99'999},
                                           {100'000, 99'999},
                                           {2'147'483'647, 99'999}}) {
        result.set_value(stored);
        EXPECT_EQ(result.value(), expected) << stored;
    }
}

TEST(FirstSelectedIndex, GivesTheLowestSelectedPositionOrMinusOne) {
    // An empty list and an all-false list both give -1, so -1 always means nothing is selected.
    EXPECT_EQ(first_selected_index({}), -1);
    EXPECT_EQ(first_selected_index({false, false, false}), -1);
    EXPECT_EQ(first_selected_index({true}), 0);
    EXPECT_EQ(first_selected_index({false, false, true}), 2);
    EXPECT_EQ(first_selected_index({false, true, false, true}), 1);
}

TEST(SortedLabelText, TellsWhetherTheListIsSorted) {
    EXPECT_EQ(sorted_label_text(true), "(The list is sorted alphabetically)");
    EXPECT_EQ(sorted_label_text(false), "(The list is not sorted)");
}

}  // namespace
}  // namespace zd
