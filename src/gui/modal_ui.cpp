/*
 * Carries out the modal steps of the windows with Qt's own dialogs, each run in a blocking local
 * event loop. The choosers turn a cancel into an empty optional: the font chooser on a rejected
 * dialog, the colour chooser on an invalid colour and the file chooser on an empty name.
 */
#include "gui/modal_ui.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>

#include "core/app_error.h"
#include "gui/font_chooser.h"
#include "gui/qt_text.h"

namespace zd {

int QtModalUi::exec(QDialog& dialog) {
    return dialog.exec();
}

void QtModalUi::show_application_error(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, to_qstring(kApplicationTitle), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

std::optional<QFont> QtModalUi::choose_font(QWidget* parent, const QFont& initial) {
    QFontDialog dialog(initial, parent);
    // The dialog is adjusted for choosing button fonts before it is shown.
    prepare_button_font_chooser(dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.selectedFont();
}

std::optional<QColor> QtModalUi::choose_colour(QWidget* parent, const QColor& initial) {
    // Qt's own chooser always shows its custom colours; the native ones may not.
    const QColor chosen =
        QColorDialog::getColor(initial, parent, QString(), QColorDialog::DontUseNativeDialog);
    // QColorDialog::getColor returns an invalid colour when the user cancels.
    return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
}

std::optional<QString> QtModalUi::choose_open_file(QWidget* parent, const QString& title,
                                                   const QString& filters) {
    const QString file = QFileDialog::getOpenFileName(parent, title, QString(), filters);
    // An empty name from getOpenFileName means the user cancelled.
    return file.isEmpty() ? std::nullopt : std::optional<QString>(file);
}

}  // namespace zd
