#include "gui/clipboard_adapter.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>
#include <memory>

#include "core/line_breaks.h"
#include "gui/qt_text.h"

namespace zd {
namespace {

#ifdef _WIN32
constexpr LineBreakStyle kClipboardLineBreaks = LineBreakStyle::CrLf;

// Registered clipboard formats. Qt registers a MIME type it has no converter for as a
// clipboard format of that very name and hands its bytes over as they are. Their presence (the
// first) or a DWORD 0 (the others) keeps a copy out of the clipboard history, the cloud
// clipboard and clipboard monitors.
const char* const kExcludeFromMonitors = "ExcludeClipboardContentFromMonitorProcessing";
const char* const kNotInHistory = "CanIncludeInClipboardHistory";
const char* const kNotUploaded = "CanUploadToCloudClipboard";

QByteArray dword_zero() {
    return QByteArray(4, '\0');
}

void mark_secret(QMimeData& data) {
    data.setData(QLatin1String(kExcludeFromMonitors), dword_zero());
    data.setData(QLatin1String(kNotInHistory), dword_zero());
    data.setData(QLatin1String(kNotUploaded), dword_zero());
}

bool is_marked_secret(const QMimeData& data) {
    return data.hasFormat(QLatin1String(kExcludeFromMonitors)) ||
           data.data(QLatin1String(kNotInHistory)) == dword_zero();
}
#else
constexpr LineBreakStyle kClipboardLineBreaks = LineBreakStyle::Lf;

// The hint password managers give their copies, which clipboard histories on X11 and Wayland
// desktops honour by keeping no record of them.
const char* const kPasswordManagerHint = "x-kde-passwordManagerHint";
const char* const kSecretHintValue = "secret";

void mark_secret(QMimeData& data) {
    data.setData(QLatin1String(kPasswordManagerHint), QByteArray(kSecretHintValue));
}

bool is_marked_secret(const QMimeData& data) {
    return data.data(QLatin1String(kPasswordManagerHint)) == kSecretHintValue;
}
#endif

}  // namespace

std::optional<std::string> read_clipboard_text() {
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    if (offered == nullptr || !offered->hasText()) {
        return std::nullopt;
    }
    return to_program_text(offered->text());
}

const QMimeData* write_clipboard_text(std::string_view text, CopyKind kind) {
    // The clipboard holds the text as UTF-8, converted straight into its buffer: as a QString
    // it would take twice the room for as long as the program owns the clipboard, and every
    // paste would convert it back.
    QByteArray bytes(static_cast<qsizetype>(converted_size(text, kClipboardLineBreaks)),
                     Qt::Uninitialized);
    convert_line_breaks_into(text, kClipboardLineBreaks, bytes.data());
    auto offered = std::make_unique<QMimeData>();
    // The format of Qt's own setText, which would keep the text in UTF-16.
    offered->setData(QStringLiteral("text/plain"), bytes);
    if (kind == CopyKind::Secret) {
        mark_secret(*offered);
    }
    const QMimeData* on_clipboard = offered.get();
    QGuiApplication::clipboard()->setMimeData(offered.release());
    return on_clipboard;
}

bool clipboard_holds_secret() {
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    return offered != nullptr && is_secret_copy(*offered);
}

bool is_secret_copy(const QMimeData& data) {
    return is_marked_secret(data);
}

}  // namespace zd
