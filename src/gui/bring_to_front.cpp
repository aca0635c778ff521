#include "gui/bring_to_front.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdint>

#include "gui/x11_connection.h"
#if QT_CONFIG(xcb)
#include "platform/x11_activation.h"
#endif

namespace zd {
namespace {

void activate(QWidget& window) {
#if QT_CONFIG(xcb)
    // The toolkit asks with the time of the last input it saw, which loses against any
    // window focused since.
    if (xcb_connection_t* connection = x11_connection()) {
        activate_x11_window(connection, static_cast<std::uint32_t>(window.winId()));
        return;
    }
#endif
    window.activateWindow();
}

}  // namespace

void bring_to_front(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    QWidget* dialog = QApplication::activeModalWidget();
    QWidget& front = dialog != nullptr ? *dialog : window;
    front.raise();
    activate(front);
}

}  // namespace zd
