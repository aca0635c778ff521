/*
 * Follows the application's focus-window changes to record whether the main window's focus came
 * straight from another of the program's windows.
 */
#include "gui/focus_origin.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace zd {

FocusOrigin::FocusOrigin(QWidget& main_window) : QObject(&main_window), main_window_(main_window) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            [this](QWindow* window) { focus_moved(window); });
}

void FocusOrigin::focus_moved(QWindow* window) {
    on_main_window_ = window != nullptr && window == main_window_.windowHandle();
    if (on_main_window_) {
        // in_program_ still describes the previous focus window here, so it is read before being
        // overwritten.
        came_from_own_window_ = in_program_;
    }
    in_program_ = window != nullptr && !on_main_window_;
}

}  // namespace zd
