#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zd {

// The two arrangement modes of the grid; each shows the buttons struck out while it is on.
enum class ArrangementMode { DragMove, Erase };

// The question asked when `entering` is chosen while `other` is on.
std::string switch_mode_question(ArrangementMode entering, ArrangementMode other);

// The question asked when the button font is to change while `mode` is on.
std::string font_change_refusal_question(ArrangementMode mode);

// The notice shown on entering a mode: its window title and its lines (empty ones included).
struct ModeNotice {
    std::string title;
    std::vector<std::string> lines;
};
ModeNotice mode_notice(ArrangementMode mode);

}  // namespace zd
