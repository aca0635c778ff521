#include "gui/font_chooser.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>
#include <algorithm>

namespace zd {

void prepare_button_font_chooser(QFontDialog& dialog) {
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // The effects group is the one holding check boxes; its title may be translated. The
    // sample beside it keeps the height the two shared, so the sample text stays readable.
    int shared_height = 0;
    QList<QGroupBox*> others;
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
        if (group->findChildren<QCheckBox*>().isEmpty()) {
            others.append(group);
            continue;
        }
        shared_height = std::max(shared_height, group->sizeHint().height());
        group->hide();
    }
    for (QGroupBox* group : others) {
        group->setMinimumHeight(shared_height);
    }
}

}  // namespace zd
