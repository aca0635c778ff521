#pragma once

#include <QObject>

class QWindow;
class QWidget;

namespace zd {

// Follows where the focus goes, to tell whether the main window's activation takes over from
// one of the program's own windows (a dialog or message box) or comes from elsewhere.
class FocusOrigin final : public QObject {
  public:
    explicit FocusOrigin(QWidget& main_window);

    // Qt sends the window its activation before it reports the focus change that goes with it
    // (X11, Windows); should the report come first, the window it came from is already known.
    bool activation_from_own_window() const {
        return on_main_window_ ? came_from_own_window_ : in_program_;
    }

  private:
    void focus_moved(QWindow* window);

    QWidget& main_window_;
    bool on_main_window_ = false;
    bool in_program_ = false;
    bool came_from_own_window_ = false;
};

}  // namespace zd
