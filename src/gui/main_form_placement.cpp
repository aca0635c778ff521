#include <QGuiApplication>
#include <QScreen>
#include <vector>

#include "core/window_placement.h"
#include "gui/main_form.h"

namespace zd {
namespace {

ScreenRect to_screen_rect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

}  // namespace

void TMainForm1::keep_window_reachable() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) {
        return;
    }
    std::vector<ScreenRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.push_back(to_screen_rect(screen->availableGeometry()));
    }
    const ScreenRect stored = to_screen_rect(frameGeometry());
    const ScreenRect placed =
        reachable_window_rect(stored, screens, to_screen_rect(primary->availableGeometry()));
    if (placed != stored) {
        move(placed.left, placed.top);
    }
}

}  // namespace zd
