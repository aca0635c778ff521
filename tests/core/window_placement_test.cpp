/*
 * Checks placed_window_rect, which takes a stored window rectangle, the screens present, the
 * primary screen and a minimum size, and returns where the window should go. The rectangles behave
 * as left, top, width, height. One value-parameterized test runs a table of cases. Together the
 * cases show that a window lying on some screen is kept as stored. One left off every screen is
 * moved back onto the primary screen, with its size clamped between the minimum and the screen's
 * size.
 */
#include "core/window_placement.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace zd {
namespace {

// A second screen starting exactly at the primary screen's right edge, 1920.
const ScreenRect kPrimary{0, 0, 1920, 1080};
const ScreenRect kRightOfPrimary{1920, 0, 1280, 1024};
// Stored sizes of zero or less become this size, as in "no size, on the screen".
const WindowSize kMinimum{183, 80};
// Used for all four values at once, so the extreme ints are fed through the calculation.
constexpr int kHuge = std::numeric_limits<int>::max();
constexpr int kHugeNegative = std::numeric_limits<int>::min();

struct PlacementCase {
    const char* name;
    ScreenRect stored;
    std::vector<ScreenRect> screens;
    ScreenRect expected;
};

// An empty fixture, needed only so TEST_P can read each PlacementCase through GetParam.
class WindowPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacement, LandsWhereTheUserCanReachIt) {
    const auto& c = GetParam();
    // The primary screen is passed separately from the list; it is where an unreachable window is
    // moved.
    EXPECT_EQ(placed_window_rect(c.stored, c.screens, kPrimary, kMinimum), c.expected) << c.name;
}

// Worked numbers: an unplugged second screen at x 2500 clamps x to 1920 - 305 = 1615. A top at
// 1070 moves to 1080 - 419 = 661. With no size at x 4000, the window takes the minimum and moves
// to 1920 - 183 = 1737. 120 pixels left on screen keep a window in place, but a 20-pixel sliver
// moves it. The minimum wins over a screen smaller than itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowPlacement,
    ::testing::Values(
        PlacementCase{
            "on the primary screen", {100, 100, 305, 419}, {kPrimary}, {100, 100, 305, 419}},
        PlacementCase{"on a second screen",
                      {2500, 200, 305, 419},
                      {kPrimary, kRightOfPrimary},
                      {2500, 200, 305, 419}},
        PlacementCase{"partly off screen stays as stored",
                      {1800, 900, 305, 419},
                      {kPrimary},
                      {1800, 900, 305, 419}},
        PlacementCase{
            "second screen unplugged", {2500, 200, 305, 419}, {kPrimary}, {1615, 200, 305, 419}},
        PlacementCase{"far above and left", {-5000, -4000, 305, 419}, {kPrimary}, {0, 0, 305, 419}},
        PlacementCase{
            "larger than the screen", {5000, 5000, 3000, 2000}, {kPrimary}, {0, 0, 1920, 1080}},
        PlacementCase{"no size, outside", {4000, 100, 0, 0}, {kPrimary}, {1737, 100, 183, 80}},
        PlacementCase{"no size, on the screen", {100, 100, 0, 0}, {kPrimary}, {100, 100, 183, 80}},
        PlacementCase{"negative size", {100, 100, -50, -7}, {kPrimary}, {100, 100, 183, 80}},
        PlacementCase{"huge width", {100, 100, 16777215, 419}, {kPrimary}, {0, 100, 1920, 419}},
        PlacementCase{"huge height", {100, 100, 305, 16777215}, {kPrimary}, {100, 0, 305, 1080}},
        PlacementCase{
            "every value huge", {kHuge, kHuge, kHuge, kHuge}, {kPrimary}, {0, 0, 1920, 1080}},
        PlacementCase{"every value most negative",
                      {kHugeNegative, kHugeNegative, kHugeNegative, kHugeNegative},
                      {kPrimary},
                      {0, 0, 183, 80}},
        PlacementCase{
            "title bar above the screen", {100, -200, 305, 419}, {kPrimary}, {100, 0, 305, 419}},
        PlacementCase{
            "title bar below the screen", {100, 1070, 305, 419}, {kPrimary}, {100, 661, 305, 419}},
        PlacementCase{"a sliver of the title bar on the screen",
                      {1900, 100, 305, 419},
                      {kPrimary},
                      {1615, 100, 305, 419}},
        PlacementCase{"larger than the second screen it lies on",
                      {2000, 100, 3000, 2000},
                      {kPrimary, kRightOfPrimary},
                      {1920, 0, 1280, 1024}},
        PlacementCase{"a screen smaller than the minimum",
                      {10, 10, 305, 419},
                      {{0, 0, 100, 60}},
                      {0, 0, 183, 80}}),
    [](const auto& param_info) {
        // gtest parameter names may hold only letters, digits and '_', so every other character of
        // the case name becomes '_'.
        std::string name = param_info.param.name;
        for (char& c : name) {
            // The cast to unsigned char keeps std::isalnum defined for bytes above 127.
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

}  // namespace
}  // namespace zd
