#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTest>

#include "gui/button_setup_form.h"

namespace zd::testing {

// The set-up dialog that a dialog script is handed.
inline TButton_Setup_Form& setup_of(QDialog& dialog) {
    return dynamic_cast<TButton_Setup_Form&>(dialog);
}

// Runs a tool of the set-up dialog: a button by its name, or "Ctrl+V", the paste key in the
// text box.
inline void use_setup_tool(TButton_Setup_Form& setup, const QString& tool) {
    if (tool == "Ctrl+V") {
        QTest::keyClick(setup.Button_Lines_Memo, Qt::Key_V, Qt::ControlModifier);
    } else {
        setup.findChild<QPushButton*>(tool)->click();
    }
}

}  // namespace zd::testing
