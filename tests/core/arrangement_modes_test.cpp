/*
 * Tests the texts shown around the two button-arranging modes: the question before switching from
 * one mode to the other, the question that refuses a font change while a mode is on, and the
 * notice shown when a mode starts. Each text names the modes by their display names.
 */
#include "core/arrangement_modes.h"

#include <gtest/gtest.h>

namespace zd {
namespace {

TEST(ArrangementModesTest, QuestionsNameBothModesAroundTheBreak) {
    // The first argument is the mode asked for and the second the one that is on; the blocking
    // mode appears twice, as the one that is ON and the one to turn off, and the break between
    // sentences is "\n\r\n\r" in that order.
    EXPECT_EQ(switch_mode_question(ArrangementMode::DragMove, ArrangementMode::Erase),
              "Sorry, but you cannot enter \"Drag and Move Mode\" while \"Button Erase Mode\" is "
              "ON !\n\r\n\rWould you like to turn off \"Button Erase Mode\" and enter \"Drag and "
              "Move Mode\" now ?");
    EXPECT_EQ(switch_mode_question(ArrangementMode::Erase, ArrangementMode::DragMove),
              "Sorry, but you cannot enter \"Button Erase Mode\" while \"Drag and Move Mode\" is "
              "ON !\n\r\n\rWould you like to turn off \"Drag and Move Mode\" and enter \"Button "
              "Erase Mode\" now ?");
    // The refusal names only the mode that is on.
    EXPECT_EQ(font_change_refusal_question(ArrangementMode::Erase),
              "Sorry, but you cannot change the Button Font while \"Button Erase Mode\" is ON "
              "!\n\r\n\rWould you like to turn off \"Button Erase Mode\" now, so you can go ahead "
              "and change the Button Font ?");
    EXPECT_EQ(font_change_refusal_question(ArrangementMode::DragMove),
              "Sorry, but you cannot change the Button Font while \"Drag and Move Mode\" is ON "
              "!\n\r\n\rWould you like to turn off \"Drag and Move Mode\" now, so you can go "
              "ahead and change the Button Font ?");
}

TEST(ArrangementModesTest, NoticesHaveTheirTitleAndSixLines) {
    // Entries 0, 2 and 4 are empty spacers; entry 1 tells that the mode is on, entry 3 how to use
    // it, entry 5 that buttons stay inactive until it is off.
    const ModeNotice drag = mode_notice(ArrangementMode::DragMove);
    EXPECT_EQ(drag.title, "Buttons can now be Moved :");
    ASSERT_EQ(drag.lines.size(), 6U);
    EXPECT_EQ(drag.lines[1], "Drag and Move Mode is now ON !");
    EXPECT_EQ(drag.lines[3],
              "You can now drag Zadudeded around by clicking on them with the left mouse button "
              "and dragging them to a new position to change their order position.");
    EXPECT_EQ(drag.lines[5], "NO Zadudeded will be active again until you turn Drag Mode OFF !!");
    const ModeNotice erase = mode_notice(ArrangementMode::Erase);
    EXPECT_EQ(erase.title, "Buttons can now be Erased :");
    ASSERT_EQ(erase.lines.size(), 6U);
    EXPECT_EQ(
        erase.lines[3],
        "You can now click on a button (with the left mouse button) to erase its definition.");
    // The warnings name the modes "Drag Mode" and "Delete Mode", not the names used in the
    // questions.
    EXPECT_EQ(erase.lines[5],
              "NO Zadudeded will be active again until you turn Delete Mode OFF !!");
    for (const auto* notice : {&drag, &erase}) {
        EXPECT_EQ(notice->lines[0], "");
        EXPECT_EQ(notice->lines[2], "");
        EXPECT_EQ(notice->lines[4], "");
    }
}

}  // namespace
}  // namespace zd
