#include "gui/clipboard_text_runner.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <optional>
#include <utility>

#include "gui/clipboard_adapter.h"
#include "gui/secret_copy_keeper.h"

namespace zd {
namespace {

// The wait cursor for the object's lifetime, so that it goes away however the work ends.
class WaitCursor {
  public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    WaitCursor(WaitCursor&&) = delete;
    WaitCursor& operator=(WaitCursor&&) = delete;
};

}  // namespace

void ClipboardTextRunner::run(TextCommand command) {
    // No command lets the event loop run today; should one ever do so, a second command must
    // not start over the same buffer.
    if (running_) {
        return;
    }
    const QScopedValueRollback<bool> running(running_, true);
    last_result_.clear();
    std::optional<std::string> clipboard_text = read_clipboard_text();
    const bool secret = clipboard_holds_secret();
    std::optional<WaitCursor> busy;
    if (clipboard_text && text_command_is_long(clipboard_text->size())) {
        busy.emplace();
    }
    std::optional<std::string> result = text_command_result(command, std::move(clipboard_text));
    if (!result) {
        return;
    }
    last_result_ = std::move(*result);
    const QMimeData* written =
        write_clipboard_text(last_result_, secret ? CopyKind::Secret : CopyKind::Ordinary);
    if (secret) {
        secret_copies_.copied(written);
    }
}

}  // namespace zd
