/*
 * Fits a stored window rectangle to the screens now attached. It collects each screen's available
 * area, the primary screen's separately, and the window's minimum outer size, then hands them to
 * placed_window_rect; with no primary screen the stored rectangle is returned unchanged.
 */
#include <QGuiApplication>
#include <QScreen>
#include <vector>

#include "gui/main_form.h"

namespace zd {

ScreenRect TMainForm1::held_to_screens(const ScreenRect& stored) const {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) {
        return stored;
    }
    const auto to_screen_rect = [](const QRect& rect) {
        return ScreenRect{rect.left(), rect.top(), rect.width(), rect.height()};
    };
    std::vector<ScreenRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.push_back(to_screen_rect(screen->availableGeometry()));
    }
    // Widths are the client's, heights the outer ones, as the settings file keeps them.
    const WindowSize minimum{minimumWidth(), minimumHeight() + sizing_.frame_height()};
    return placed_window_rect(stored, screens, to_screen_rect(primary->availableGeometry()),
                              minimum);
}

}  // namespace zd
