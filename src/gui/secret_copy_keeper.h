#pragma once

#include <QMimeData>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "core/secret_clear_delay.h"

namespace zd {

class IniFile;
class StoredValues;

// Takes the program's secret copies off the clipboard again: after the chosen delay, and when
// the program closes, which would otherwise hand the copy to a clipboard manager to keep. Only
// the very copy the program made is taken off: once the user copied anything else, the
// clipboard is theirs and is left alone.
class SecretCopyKeeper final : public QObject {
    Q_OBJECT

  public:
    explicit SecretCopyKeeper(QObject* parent);

    void read_settings(const IniFile& settings);
    void store_settings(StoredValues& stored) const;

    SecretClearDelay delay() const { return delay_; }
    // A copy still on the clipboard is timed afresh with the new delay.
    void set_delay(SecretClearDelay delay);

    // The clipboard now holds this secret copy, which the clipboard owns.
    void copied(const QMimeData* copy);
    // Whether a secret copy is timed to be taken off, if the clipboard still holds it then.
    bool clear_pending() const { return timer_.isActive(); }
    // Takes the copy off now if the clipboard still holds it.
    void clear_now();

  private:
    void start_timer();

    SecretClearDelay delay_ = kDefaultSecretClearDelay;
    QPointer<const QMimeData> copy_;
    QTimer timer_;
};

}  // namespace zd
