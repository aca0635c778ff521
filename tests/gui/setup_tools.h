#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTest>

#include "gui/button_setup_dialog.h"

namespace zd::testing {

// The set-up dialog that a dialog script is handed.
inline ButtonSetupDialog& setup_of(QDialog& dialog) {
    return dynamic_cast<ButtonSetupDialog&>(dialog);
}

// Runs a tool of the set-up dialog: a button by its name, or "Ctrl+V", the paste key in the
// text box.
inline void use_setup_tool(ButtonSetupDialog& setup, const QString& tool) {
    if (tool == "Ctrl+V") {
        QTest::keyClick(setup.Button_Lines_Memo, Qt::Key_V, Qt::ControlModifier);
    } else {
        setup.findChild<QPushButton*>(tool)->click();
    }
}

}  // namespace zd::testing
