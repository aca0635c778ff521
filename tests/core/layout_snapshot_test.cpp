#include "core/layout_snapshot.h"

#include <gtest/gtest.h>

namespace zd {
namespace {

TEST(LayoutSnapshot, LinesListLeftWidthTopHeightFontAndName) {
    EXPECT_EQ(snapshot_header(723, 361), "723 361 W/H Mainform1");
    EXPECT_EQ(snapshot_line({4, 175, 28, 22, 10}, "BitBtn1"), "4 175 28 22 10 BitBtn1");
}

TEST(LayoutSnapshot, EmptyOrZeroSizedSnapshotsGiveNoScale) {
    EXPECT_FALSE(scale_factors({}, 100, 100));
    EXPECT_FALSE(scale_factors({"0 361 W/H Mainform1"}, 100, 100));
    EXPECT_FALSE(scale_factors({"723 0 W/H Mainform1"}, 100, 100));
}

TEST(LayoutSnapshot, FontFollowsTheSmallerFactor) {
    const auto wider = scale_factors({"100 200 W/H Mainform1"}, 200, 200);
    ASSERT_TRUE(wider);
    EXPECT_DOUBLE_EQ(wider->x, 2.0);
    EXPECT_DOUBLE_EQ(wider->y, 1.0);
    EXPECT_DOUBLE_EQ(wider->font, 1.0);
    const auto lower = scale_factors({"100 200 W/H Mainform1"}, 100, 100);
    ASSERT_TRUE(lower);
    EXPECT_DOUBLE_EQ(lower->font, 0.5);
}

TEST(LayoutSnapshot, RescaleTruncatesTowardZero) {
    const ScaleFactors scale{305.0 / 723.0, 1.5, 305.0 / 723.0};
    const auto layout = rescaled_layout("544 175 336 22 10 BitBtn60", scale);
    ASSERT_TRUE(layout);
    // 544 * 0.4218... = 229.48, 175 * 0.4218... = 73.82, 10 * 0.4218... = 4.2
    EXPECT_EQ(*layout, (ControlLayout{229, 73, 504, 33, 4}));
    const auto negative = rescaled_layout("-5 10 -7 10 10 Moved", {0.5, 0.5, 0.5});
    ASSERT_TRUE(negative);
    EXPECT_EQ(negative->left, -2);
    EXPECT_EQ(negative->top, -3);
}

TEST(LayoutSnapshot, NonVisualLinesAreSkipped) {
    EXPECT_FALSE(rescaled_layout(kNonVisualSnapshotLine, {2, 2, 2}));
    EXPECT_FALSE(rescaled_layout("", {2, 2, 2}));
}

}  // namespace
}  // namespace zd
