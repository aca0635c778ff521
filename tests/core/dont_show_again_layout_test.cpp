/*
 * Checks dont_show_again_layout at the design size and at a larger one. The memo is 10 narrower
 * and 30 shorter than the client area, and each button's top is the client height less that
 * button's own height less one.
 */
#include "core/dont_show_again_layout.h"

#include <gtest/gtest.h>

namespace zd {
namespace {

TEST(DontShowAgainLayout, DesignSizeGivesTheDesignedPlaces) {
    const auto layout = dont_show_again_layout(400, 196, 25, 25);
    EXPECT_EQ(layout.memo_width, 390);
    EXPECT_EQ(layout.memo_height, 166);
    EXPECT_EQ(layout.reset_top, 170);
    EXPECT_EQ(layout.exit_top, 170);
    EXPECT_EQ(layout.check_box_top, 171);
}

TEST(DontShowAgainLayout, FollowsTheClientSizeAndButtonHeights) {
    const auto layout = dont_show_again_layout(500, 300, 30, 27);
    EXPECT_EQ(layout.memo_width, 490);
    EXPECT_EQ(layout.memo_height, 270);
    // Reset takes the third argument as its height (300 - 30 - 1 = 269), and exit takes the fourth
    // (300 - 27 - 1 = 272).
    EXPECT_EQ(layout.reset_top, 269);
    EXPECT_EQ(layout.exit_top, 272);
    EXPECT_EQ(layout.check_box_top, 273);
}

}  // namespace
}  // namespace zd
