/*
 * Hands each pasted or dropped MIME payload to the dialog's callback first, and inserts it
 * normally only when the callback declines it.
 */
#include "gui/setup_text_box.h"

#include <utility>

namespace zd {

SetupTextBox::SetupTextBox(QWidget* parent, TakeLargeText take_large_text)
    : QPlainTextEdit(parent), take_large_text_(std::move(take_large_text)) {}

void SetupTextBox::insertFromMimeData(const QMimeData* source) {
    if (source != nullptr && !take_large_text_(*source)) {
        QPlainTextEdit::insertFromMimeData(source);
    }
}

}  // namespace zd
