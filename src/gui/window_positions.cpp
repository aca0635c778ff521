/*
 * Any Qt platform name beginning with wayland counts as not reporting positions.
 */
#include "gui/window_positions.h"

#include <QGuiApplication>

namespace zd {

bool platform_reports_window_positions() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace zd
