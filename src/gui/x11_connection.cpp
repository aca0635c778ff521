/*
 * Returns the toolkit's own XCB connection only when Qt has xcb support and is running on that
 * platform; otherwise it returns null.
 */
#include "gui/x11_connection.h"

#include <QGuiApplication>

namespace zd {

xcb_connection_t* x11_connection() {
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
            return x11->connection();
        }
    }
#endif
    return nullptr;
}

}  // namespace zd
