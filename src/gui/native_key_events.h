#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include "core/ports.h"

namespace zd {

// Hands the system's events to the global key and the paste before the toolkit sees them: a
// press of the global key is taken out and announced, and activations are followed.
class NativeKeyEvents final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

  public:
    NativeKeyEvents(GlobalHotkey& hotkey, ForeignWindowPaste& paste, QObject* parent);
    ~NativeKeyEvents() override;
    NativeKeyEvents(const NativeKeyEvents&) = delete;
    NativeKeyEvents& operator=(const NativeKeyEvents&) = delete;

    bool nativeEventFilter(const QByteArray& event_type, void* message, qintptr* result) override;

  signals:
    void hotkey_pressed();

  private:
    GlobalHotkey& hotkey_;
    ForeignWindowPaste& paste_;
};

}  // namespace zd
