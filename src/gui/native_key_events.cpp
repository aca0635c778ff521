/*
 * Looks at the application's native events before Qt does. Every event is shown to the paste
 * first. A press of the global key is then taken out and announced through hotkey_pressed on a
 * later pass of the event loop. The filter is installed in the constructor and removed in the
 * destructor, so it lasts as long as this object.
 */
#include "gui/native_key_events.h"

#include <QCoreApplication>
#include <string_view>

namespace zd {

NativeKeyEvents::NativeKeyEvents(GlobalHotkey& hotkey, ForeignWindowPaste& paste, QObject* parent)
    : QObject(parent), hotkey_(hotkey), paste_(paste) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

NativeKeyEvents::~NativeKeyEvents() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool NativeKeyEvents::nativeEventFilter(const QByteArray& event_type, void* message,
                                        qintptr* /*result*/) {
    const std::string_view type(event_type.constData(),
                                static_cast<std::size_t>(event_type.size()));
    paste_.observe(type, message);
    if (!hotkey_.is_press(type, message)) {
        return false;
    }
    // The window is brought up once the system's event has been dealt with.
    QMetaObject::invokeMethod(this, &NativeKeyEvents::hotkey_pressed, Qt::QueuedConnection);
    // Returning true keeps Qt from handling the key press itself.
    return true;
}

}  // namespace zd
