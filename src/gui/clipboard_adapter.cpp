#include "gui/clipboard_adapter.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <memory>

#include "core/line_breaks.h"
#include "gui/qt_text.h"

namespace zd {
namespace {

#ifdef _WIN32
constexpr LineBreakStyle kClipboardLineBreaks = LineBreakStyle::CrLf;
#else
constexpr LineBreakStyle kClipboardLineBreaks = LineBreakStyle::Lf;
#endif

}  // namespace

std::optional<std::string> read_clipboard_text() {
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    if (offered == nullptr || !offered->hasText()) {
        return std::nullopt;
    }
    return to_program_text(offered->text());
}

void write_clipboard_text(std::string_view text) {
    // The clipboard holds the text as UTF-8, converted straight into its buffer: as a QString
    // it would take twice the room for as long as the program owns the clipboard, and every
    // paste would convert it back.
    QByteArray bytes(static_cast<qsizetype>(converted_size(text, kClipboardLineBreaks)),
                     Qt::Uninitialized);
    convert_line_breaks_into(text, kClipboardLineBreaks, bytes.data());
    auto offered = std::make_unique<QMimeData>();
    // The format of Qt's own setText, which would keep the text in UTF-16.
    offered->setData(QStringLiteral("text/plain"), bytes);
    QGuiApplication::clipboard()->setMimeData(offered.release());
}

}  // namespace zd
