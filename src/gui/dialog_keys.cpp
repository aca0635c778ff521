/*
 * Helpers for dialogs that have no default button, so that Enter acts only on the focused push
 * button.
 */
#include "gui/dialog_keys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

namespace zd {

bool press_focused_button_on_enter(const QWidget& dialog, const QKeyEvent& event) {
    if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) {
        return false;
    }
    // Enter on anything but a push button, such as a check box or a text field, is still reported
    // as used, so the dialog's own Enter handling never runs.
    if (auto* button = qobject_cast<QPushButton*>(dialog.focusWidget())) {
        button->click();
    }
    return true;
}

QPushButton* make_dialog_button(QWidget* parent, const char* name, const char* caption,
                                const char* hint, QStyle::StandardPixmap picture, QRect geometry) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromLatin1(caption));
    if (hint != nullptr) {
        button->setToolTip(QString::fromLatin1(hint));
    }
    button->setIcon(parent->style()->standardIcon(picture));
    // Both flags are off because an auto-default button becomes the default while it has focus,
    // and QDialog would then press it on Enter.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(geometry);
    return button;
}

}  // namespace zd
