#include "gui/dialog_keys.h"

#include <QKeyEvent>
#include <QPushButton>

namespace zd {

bool press_focused_button_on_enter(const QWidget& dialog, const QKeyEvent& event) {
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) {
        return false;
    }
    if (auto* button = qobject_cast<QPushButton*>(dialog.focusWidget())) {
        button->click();
    }
    return true;
}

}  // namespace zd
