/*
 * Checks press_path against a table of every button in both modes, with one parameterized case per
 * row. Left copies outside erase mode and goes to setup inside it. Right and Middle always go to
 * setup, and Other leads nowhere in either mode.
 */
#include "core/press_dispatch.h"

#include <gtest/gtest.h>

namespace zd {
namespace {

struct DispatchCase {
    PressButton button;
    bool erase_mode;
    PressPath path;
};

class PressDispatchTest : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(PressDispatchTest, ChoosesThePathOfTheTable) {
    const DispatchCase& c = GetParam();
    EXPECT_EQ(press_path(c.button, c.erase_mode), c.path);
}

INSTANTIATE_TEST_SUITE_P(
    AllButtonsInBothModes, PressDispatchTest,
    ::testing::Values(DispatchCase{PressButton::Left, false, PressPath::Copy},
                      DispatchCase{PressButton::Right, false, PressPath::Setup},
                      DispatchCase{PressButton::Middle, false, PressPath::Setup},
                      DispatchCase{PressButton::Other, false, PressPath::None},
                      DispatchCase{PressButton::Left, true, PressPath::Setup},
                      DispatchCase{PressButton::Right, true, PressPath::Setup},
                      DispatchCase{PressButton::Middle, true, PressPath::Setup},
                      DispatchCase{PressButton::Other, true, PressPath::None}));

}  // namespace
}  // namespace zd
