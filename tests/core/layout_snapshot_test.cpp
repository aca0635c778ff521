/*
 * Checks the scale factors computed from a stored layout snapshot and a new size. A snapshot with
 * zero width or height gives no factors. The font factor is the smaller of the two axis factors.
 * Rescaling a control layout truncates each field toward zero.
 */
#include "core/layout_snapshot.h"

#include <gtest/gtest.h>

namespace zd {
namespace {

TEST(LayoutSnapshot, ZeroSizedSnapshotsGiveNoScale) {
    EXPECT_FALSE(scale_factors({}, 100, 100));
    EXPECT_FALSE(scale_factors({0, 361, {}}, 100, 100));
    EXPECT_FALSE(scale_factors({723, 0, {}}, 100, 100));
}

TEST(LayoutSnapshot, FontFollowsTheSmallerFactor) {
    // The snapshot is 100 by 200. At 200 by 200, x = 200/100 = 2.0 and y = 200/200 = 1.0, so the
    // font uses 1.0.
    const LayoutSnapshot snapshot{100, 200, {}};
    const auto wider = scale_factors(snapshot, 200, 200);
    ASSERT_TRUE(wider);
    EXPECT_DOUBLE_EQ(wider->x, 2.0);
    EXPECT_DOUBLE_EQ(wider->y, 1.0);
    EXPECT_DOUBLE_EQ(wider->font, 1.0);
    // At 100 by 100, x is 1.0 and y is 0.5, so the font takes 0.5.
    const auto lower = scale_factors(snapshot, 100, 100);
    ASSERT_TRUE(lower);
    EXPECT_DOUBLE_EQ(lower->font, 0.5);
}

TEST(LayoutSnapshot, RescaleTruncatesTowardZero) {
    // The expected values show the first two fields scaled by x, the next two by y (336 × 1.5 =
    // 504, 22 × 1.5 = 33) and the last by font.
    const ScaleFactors scale{305.0 / 723.0, 1.5, 305.0 / 723.0};
    // 544 * 0.4218... = 229.48, 175 * 0.4218... = 73.82, 10 * 0.4218... = 4.2
    EXPECT_EQ(rescaled_layout({544, 175, 336, 22, 10}, scale),
              (ControlLayout{229, 73, 504, 33, 4}));
    // Here -5 × 0.5 = -2.5 becomes -2 and -7 × 0.5 = -3.5 becomes -3, which is truncation rather
    // than flooring.
    const ControlLayout negative = rescaled_layout({-5, 10, -7, 10, 10}, {0.5, 0.5, 0.5});
    EXPECT_EQ(negative.left, -2);
    EXPECT_EQ(negative.top, -3);
}

}  // namespace
}  // namespace zd
