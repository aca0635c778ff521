#include "gui/font_chooser.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>

namespace zd {

void prepare_button_font_chooser(QFontDialog& dialog) {
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // The effects group is the one holding check boxes; its title may be translated.
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
        if (!group->findChildren<QCheckBox*>().isEmpty()) {
            group->hide();
        }
    }
}

}  // namespace zd
