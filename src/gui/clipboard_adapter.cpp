#include "gui/clipboard_adapter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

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
    return convert_line_breaks(to_utf8(offered->text()), LineBreakStyle::CrLf);
}

void write_clipboard_text(std::string_view text) {
    QGuiApplication::clipboard()->setText(
        to_qstring(convert_line_breaks(text, kClipboardLineBreaks)));
}

}  // namespace zd
