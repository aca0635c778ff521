#pragma once

#include <QRect>
#include <QStyle>

class QKeyEvent;
class QPushButton;
class QWidget;

namespace zd {

// Dialogs without a default button: Enter presses the focused push button, as Space does, and
// does nothing anywhere else. True when the key was Enter (used up either way).
bool press_focused_button_on_enter(const QWidget& dialog, const QKeyEvent& event);

// A push button of such a dialog: never the default, so Enter acts only on the focused button.
QPushButton* make_dialog_button(QWidget* parent, const char* name, const char* caption,
                                const char* hint, QStyle::StandardPixmap picture, QRect geometry);

}  // namespace zd
