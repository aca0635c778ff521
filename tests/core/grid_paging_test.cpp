/*
 * Tests the grid paging rules. GroupSpin keeps a group number clamped to 1..maximum, and each
 * GridView fixes its button and column counts. startup_view chooses a view from three check
 * states. refresh_paging and the page commands work out, from a spin and a column count, the first
 * visible group and which paging buttons are enabled. spin_at gives every paging test a maximum of
 * 50.
 */
#include "core/grid_paging.h"

#include <gtest/gtest.h>

#include <tuple>

namespace zd {
namespace {

// The maximum is set before the value because a fresh spin's maximum is 1. A value set first would
// be clamped to 1 and stay there.
GroupSpin spin_at(int value) {
    GroupSpin spin;
    spin.set_maximum(50);
    spin.set_value(value);
    return spin;
}

TEST(GroupSpin, ClampsEveryAssignmentIntoItsRange) {
    GroupSpin spin;
    spin.set_value(7);
    EXPECT_EQ(spin.value(), 1) << "the maximum is 1 until start-up raises it";
    spin.set_maximum(50);
    for (const auto& [stored, expected] : {std::pair{0, 1}, {-3, 1}, {49, 49}, {99, 50}}) {
        spin.set_value(stored);
        EXPECT_EQ(spin.value(), expected) << stored;
    }
}

TEST(GridViewCounts, EveryViewShowsWholeGroups) {
    // Each column holds 15 buttons, so the four views show 15, 30, 45 and 60 buttons in 1 to 4
    // columns.
    for (const auto& [view, buttons, columns] : {std::tuple{GridView::Buttons15, 15, 1},
                                                 {GridView::Buttons30, 30, 2},
                                                 {GridView::Buttons45, 45, 3},
                                                 {GridView::Buttons60, 60, 4}}) {
        EXPECT_EQ(button_count(view), buttons);
        EXPECT_EQ(column_count(view), columns) << buttons;
    }
}

TEST(StartupView, FirstCheckedOf15To45ElseSixty) {
    // The flags stand for 15, 30 and 45 in that order. The first true flag wins, and when none is
    // set the view is 60.
    EXPECT_EQ(startup_view(false, false, false), GridView::Buttons60);
    EXPECT_EQ(startup_view(false, true, false), GridView::Buttons30);
    EXPECT_EQ(startup_view(true, true, true), GridView::Buttons15);
    EXPECT_EQ(startup_view(false, false, true), GridView::Buttons45);
}

struct RefreshCase {
    int group;
    int columns;
    int first_visible;
    bool next_and_last;
    bool first_and_previous;
};

class RefreshPaging : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(RefreshPaging, NarrowsTheGroupAndEnablesPaging) {
    const auto& c = GetParam();
    const PagingState state = refresh_paging(spin_at(c.group), c.columns);
    EXPECT_EQ(state.first_visible_group, c.first_visible);
    EXPECT_EQ(state.next_and_last_enabled, c.next_and_last);
    EXPECT_EQ(state.first_and_previous_enabled, c.first_and_previous);
}

// With 50 groups and c columns, the last start that still fills the grid is 51 - c. Group 49 in 4
// columns therefore shows from 47 with Next and Last disabled, and group 50 in 3 columns shows
// from 48. A start below that limit, such as 46 in 4 columns, keeps Next and Last enabled. Group 1
// disables First and Previous.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefreshPaging,
    ::testing::Values(RefreshCase{49, 4, 47, false, true}, RefreshCase{46, 4, 46, true, true},
                      RefreshCase{47, 4, 47, false, true}, RefreshCase{50, 1, 50, false, true},
                      RefreshCase{49, 1, 49, true, true}, RefreshCase{1, 1, 1, true, false},
                      RefreshCase{1, 4, 1, true, false}, RefreshCase{50, 3, 48, false, true}));

TEST(PagingCommands, StepWithinTheRange) {
    // First, Previous and Next move to 1 or step by one, and they stop at 1 and 50.
    EXPECT_EQ(first_page(spin_at(20)), 1);
    EXPECT_EQ(previous_page(spin_at(1)), 1);
    EXPECT_EQ(previous_page(spin_at(9)), 8);
    EXPECT_EQ(next_page(spin_at(50)), 50);
    EXPECT_EQ(next_page(spin_at(9)), 10);
    // last_page gives 51 - columns: 1 column ends at 50 and 4 columns end at 47.
    for (const auto& [columns, last] : {std::pair{1, 50}, {2, 49}, {3, 48}, {4, 47}}) {
        EXPECT_EQ(last_page(spin_at(1), columns), last);
    }
}

}  // namespace
}  // namespace zd
