/*
 * Builds the questions and notices of the two arrangement modes, drag and move and button erase,
 * from their quoted names.
 */
#include "core/arrangement_modes.h"

namespace zd {
namespace {

// The break between a refusal and its question, in the order the questions have always had.
constexpr std::string_view kQuestionBreak = "\n\r\n\r";

std::string quoted_name(ArrangementMode mode) {
    // Any mode other than DragMove is named as the erase mode.
    return mode == ArrangementMode::DragMove ? "\"Drag and Move Mode\"" : "\"Button Erase Mode\"";
}

}  // namespace

std::string switch_mode_question(ArrangementMode entering, ArrangementMode other) {
    // Entering DragMove while the erase mode is on gives "Sorry, but you cannot enter "Drag and
    // Move Mode" while "Button Erase Mode" is ON !", then the break, then the question whether to
    // turn off the erase mode and enter drag mode.
    return "Sorry, but you cannot enter " + quoted_name(entering) + " while " + quoted_name(other) +
           " is ON !" + std::string(kQuestionBreak) + "Would you like to turn off " +
           quoted_name(other) + " and enter " + quoted_name(entering) + " now ?";
}

std::string font_change_refusal_question(ArrangementMode mode) {
    // Only the one mode that is on is named, twice: once in the refusal and once in the question.
    return "Sorry, but you cannot change the Button Font while " + quoted_name(mode) + " is ON !" +
           std::string(kQuestionBreak) + "Would you like to turn off " + quoted_name(mode) +
           " now, so you can go ahead and change the Button Font ?";
}

ModeNotice mode_notice(ArrangementMode mode) {
    // A notice is a caption and its lines; the empty strings are blank lines between them.
    if (mode == ArrangementMode::DragMove) {
        return {"Buttons can now be Moved :",
                {"", "Drag and Move Mode is now ON !", "",
                 // One line of the notice, too long for one literal.
                 // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
                 "You can now drag Zadudeded around by clicking on them with the left mouse button "
                 "and dragging them to a new position to change their order position.",
                 "", "NO Zadudeded will be active again until you turn Drag Mode OFF !!"}};
    }
    // Every mode other than DragMove gets the erase notice.
    return {"Buttons can now be Erased :",
            {"", "Button Erase is now ON !", "",
             "You can now click on a button (with the left mouse button) to erase its definition.",
             "", "NO Zadudeded will be active again until you turn Delete Mode OFF !!"}};
}

}  // namespace zd
