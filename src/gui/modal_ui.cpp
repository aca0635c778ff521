#include "gui/modal_ui.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>

#include "core/app_error.h"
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
    bool accepted = false;
    // Only the face, style and size are chosen here; effects and colour have commands of
    // their own.
    const QFont chosen = QFontDialog::getFont(&accepted, initial, parent, QString(),
                                              QFontDialog::DontUseNativeDialog);
    return accepted ? std::optional<QFont>(chosen) : std::nullopt;
}

std::optional<QColor> QtModalUi::choose_colour(QWidget* parent, const QColor& initial) {
    const QColor chosen = QColorDialog::getColor(initial, parent);
    return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
}

std::optional<QString> QtModalUi::choose_open_file(QWidget* parent, const QString& title,
                                                   const QString& filters) {
    const QString file = QFileDialog::getOpenFileName(parent, title, QString(), filters);
    return file.isEmpty() ? std::nullopt : std::optional<QString>(file);
}

}  // namespace zd
