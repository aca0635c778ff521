#include "gui/secret_copy_keeper.h"

#include <QClipboard>
#include <QGuiApplication>
#include <chrono>

#include "core/ini_file.h"
#include "core/settings_keys.h"
#include "core/stored_values.h"

namespace zd {

SecretCopyKeeper::SecretCopyKeeper(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &SecretCopyKeeper::clear_now);
}

void SecretCopyKeeper::read_settings(const IniFile& settings) {
    delay_ = secret_clear_delay_from_stored(
        settings.read_integer(settings::kSection, settings::Secret_Clear_Seconds.name,
                              settings::Secret_Clear_Seconds.fallback));
}

void SecretCopyKeeper::store_settings(StoredValues& stored) const {
    stored.set_integer(settings::Secret_Clear_Seconds.name, delay_.seconds);
}

void SecretCopyKeeper::set_delay(SecretClearDelay delay) {
    delay_ = delay;
    if (!copy_.isNull()) {
        start_timer();
    }
}

void SecretCopyKeeper::copied(const QMimeData* copy) {
    copy_ = copy;
    start_timer();
}

void SecretCopyKeeper::start_timer() {
    timer_.stop();
    if (!delay_.never()) {
        timer_.start(std::chrono::seconds(delay_.seconds));
    }
}

void SecretCopyKeeper::clear_now() {
    timer_.stop();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A copy the program made later is another object, and one that is gone clears the
    // pointer. Where the program owns the clipboard, it hands back the copy itself (X11,
    // Wayland) or tells that it owns it (Windows, whose clipboard hands out a stand-in).
    const bool still_held =
        !copy_.isNull() && (clipboard->mimeData() == copy_.data() || clipboard->ownsClipboard());
    if (still_held) {
        clipboard->clear();
    }
    copy_.clear();
}

}  // namespace zd
