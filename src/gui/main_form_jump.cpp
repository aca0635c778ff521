#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "core/group_jump.h"
#include "core/ini_file.h"
#include "gui/dialog_item_select_form.h"
#include "gui/double_click_relay.h"
#include "gui/main_form.h"
#include "gui/main_form_guard.h"
#include "gui/modal_ui.h"
#include "gui/qt_text.h"

namespace zd {

void TMainForm1::connect_group_jump() {
    for (QWidget* name : group_name_widgets()) {
        on_double_click(*name, [this] { guarded([this] { Button_Group_Name_EditDblClick(); }); });
    }
}

void TMainForm1::Jump_To_Button_Group_OptionClick() {
    Button_Group_Name_EditDblClick();
}

// A typed group name is not stored first: a jump replaces it with the new group's stored
// name, and a cancelled jump leaves it to the next paging command.
void TMainForm1::Button_Group_Name_EditDblClick() {
    TDialog_Item_Select_Form& dialog = program_windows().item_select();
    dialog.setWindowTitle(QString::fromLatin1(kJumpDialogTitle));
    dialog.Item_ListBox->clear();
    for (const std::string& line : group_jump_list(IniFile::open(settings_path()))) {
        dialog.Item_ListBox->addItem(to_qstring(line));
    }
    context().modal_ui.exec(dialog);

    const auto first_visible =
        first_visible_group_after_jump(dialog.Selected_Item_SpinEdit.value(), column_count());
    if (!first_visible) {
        return;
    }
    Button_Group_SpinEdit.set_value(*first_visible);
    Refresh_Button_Grid();
}

}  // namespace zd
