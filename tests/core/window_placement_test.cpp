#include "core/window_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace zd {
namespace {

const ScreenRect kPrimary{0, 0, 1920, 1080};
const ScreenRect kRightOfPrimary{1920, 0, 1280, 1024};

struct PlacementCase {
    const char* name;
    ScreenRect stored;
    std::vector<ScreenRect> screens;
    ScreenRect expected;
};

class WindowPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacement, LandsWhereTheUserCanReachIt) {
    const auto& c = GetParam();
    EXPECT_EQ(reachable_window_rect(c.stored, c.screens, kPrimary), c.expected) << c.name;
}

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
            "larger than the screen", {5000, 5000, 3000, 2000}, {kPrimary}, {0, 0, 3000, 2000}},
        PlacementCase{"no size, outside", {4000, 100, 0, 0}, {kPrimary}, {1919, 100, 0, 0}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

}  // namespace
}  // namespace zd
