#pragma once

#include <QCheckBox>
#include <QDialog>

#include "gui/dont_show_again_dialog.h"
#include "scripted_ui.h"

namespace zd::testing {

// Answers the next arrangement mode's notice as the user would: OK, with the
// "Don't Show This Again" box ticked or not.
inline void answer_mode_notice(ScriptedModalUi& modal_ui, bool dont_show_again) {
    modal_ui.dialogs.push_back([dont_show_again](QDialog& dialog) {
        dynamic_cast<DontShowAgainDialog&>(dialog).Dont_Show_This_Again_CheckBox->setChecked(
            dont_show_again);
        return int(QDialog::Accepted);
    });
}

}  // namespace zd::testing
