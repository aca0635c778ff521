#include "gui/group_name_edit.h"

#include <QKeyEvent>

namespace zd {

void GroupNameEdit::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // AltGr arrives as Ctrl+Alt on Windows and types its character as usual.
    const bool menu_key = modifiers.testFlag(Qt::AltModifier) &&
                          !modifiers.testFlag(Qt::ControlModifier) && !event->text().isEmpty() &&
                          event->text().front().isPrint();
    if (menu_key) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace zd
