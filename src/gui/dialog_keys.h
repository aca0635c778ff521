#pragma once

class QKeyEvent;
class QWidget;

namespace zd {

// Dialogs without a default button: Enter presses the focused push button, as Space does, and
// does nothing anywhere else. True when the key was Enter (used up either way).
bool press_focused_button_on_enter(const QWidget& dialog, const QKeyEvent& event);

}  // namespace zd
