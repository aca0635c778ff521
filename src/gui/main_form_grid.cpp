/*
 * Fills the button grid and the group name widgets from the settings file for the current page,
 * and moves between pages. Refresh_Button_Grid is where captions and group names are read. It uses
 * the start-up settings while start_settings_ is set, and otherwise opens the file itself. Every
 * paging command first stores a typed group name through Save_Group_Name_If_Changed, then
 * refreshes. Button_Group_Changed_CheckBox marks an unsaved edit of the name field; both the save
 * and the refresh clear it.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <optional>

#include "core/button_store.h"
#include "core/ini_file.h"
#include "core/settings_keys.h"
#include "core/text_helpers.h"
#include "gui/main_form.h"
#include "gui/qt_text.h"

namespace zd {

int TMainForm1::column_count() const {
    return zd::column_count(view_);
}

// Returns the menu option whose data equals the view's button count, or null when none matches.
QAction* TMainForm1::view_option(GridView view) const {
    for (QAction* option : {View_15_Buttons_Option, View_30_Buttons_Option, View_45_Buttons_Option,
                            View_60_Buttons_Option}) {
        if (option->data().toInt() == button_count(view)) {
            return option;
        }
    }
    return nullptr;
}

// set_caption doubles each ampersand for display and caption_of halves it back, so a caption "A&B"
// shows as button text "A&&B" and reads back as "A&B".
void TMainForm1::set_caption(int index, const QString& caption) {
    // A caption is shown as typed: "&" is not a mnemonic marker here.
    grid_button(index)->setText(QString(caption).replace(QLatin1Char('&'), QLatin1String("&&")));
}

QString TMainForm1::caption_of(int index) const {
    return grid_button(index)->text().replace(QLatin1String("&&"), QLatin1String("&"));
}

void TMainForm1::Refresh_Button_Grid() {
    const int columns = column_count();
    const PagingState paging = refresh_paging(Button_Group_SpinEdit, columns);
    Button_Group_SpinEdit.set_value(paging.first_visible_group);
    Next_Button_Group_SpeedButton->setEnabled(paging.next_and_last_enabled);
    Last_Button_Group_SpeedButton->setEnabled(paging.next_and_last_enabled);
    Previous_Button_Group_SpeedButton->setEnabled(paging.first_and_previous_enabled);
    First_Button_Group_SpeedButton->setEnabled(paging.first_and_previous_enabled);

    const int first = Button_Group_SpinEdit.value();
    // opened gives a file opened here storage for the whole method, so the settings reference
    // stays valid.
    std::optional<IniFile> opened;
    const IniFile& settings = start_settings_ != nullptr
                                  ? *start_settings_
                                  : opened.emplace(IniFile::open(settings_path()));
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < kButtonsPerGroup; ++row) {
            // Buttons are numbered from 1, going down each column in turn, so column 1, row 0 is
            // button kButtonsPerGroup + 1.
            const int slot = slot_at(first, column, row);
            set_caption(
                column * kButtonsPerGroup + row + 1,
                to_qstring(settings.read_string(settings::kSection, caption_key(slot), "")));
        }
    }

    const QString first_hint = to_qstring(group_display_name(first));
    Button_Group_Name_Edit->setToolTip(first_hint);
    // When a group has no stored name, the edit shows the group's display name, which is also its
    // tooltip.
    Button_Group_Name_Edit->setText(to_qstring(
        settings.read_string(settings::kSection, group_name_key(first), to_utf8(first_hint))));

    const auto labels = group_name_labels();
    for (QLabel* label : labels) {
        label->setToolTip(QString());
        label->setText(QString());
    }
    // The three labels show the next three groups. Labels for groups past kGroupCount stay blank
    // because they were cleared above.
    for (int k = 1; k <= 3; ++k) {
        const int group = first + k;
        if (group > kGroupCount) {
            continue;
        }
        QLabel* label = labels[static_cast<std::size_t>(k - 1)];
        label->setToolTip(to_qstring(group_display_name(group)));
        const std::string name =
            settings.read_string(settings::kSection, group_name_key(group), "");
        label->setText(name.empty() ? label->toolTip() : to_qstring(name));
    }
    // The text just loaded is not a user edit, so the flag is cleared only after it has been set.
    Button_Group_Changed_CheckBox = false;
}

void TMainForm1::View_15_to_60_Buttons_OptionClick(QAction* sender) {
    view_ = static_cast<GridView>(sender->data().toInt());
    for (const GridView view : kGridViews) {
        view_option(view)->setChecked(view == view_);
    }
    sizing_.Do_Not_Sale_CheckBox = true;
    // The client width ends one left margin past the last column's right edge. For example, with
    // the first button at x 8 and width 100, and the view's last button at x 530, the width is 530
    // + 8 + 100 = 638.
    const QRect last_column = grid_button(button_count(view_))->geometry();
    const QRect first_button = grid_button(1)->geometry();
    set_client_width(last_column.left() + first_button.left() + first_button.width());
    sizing_.retake_snapshot();
    sizing_.Do_Not_Sale_CheckBox = false;
    Refresh_Button_Grid();
}

void TMainForm1::First_Button_Group_SpeedButtonClick() {
    Save_Group_Name_If_Changed();
    Button_Group_SpinEdit.set_value(first_page(Button_Group_SpinEdit));
    Refresh_Button_Grid();
}

void TMainForm1::Previous_Button_Group_SpeedButtonClick() {
    Save_Group_Name_If_Changed();
    Button_Group_SpinEdit.set_value(previous_page(Button_Group_SpinEdit));
    Refresh_Button_Grid();
}

void TMainForm1::Next_Button_Group_SpeedButtonClick() {
    Save_Group_Name_If_Changed();
    Button_Group_SpinEdit.set_value(next_page(Button_Group_SpinEdit));
    Refresh_Button_Grid();
}

void TMainForm1::Last_Button_Group_SpeedButtonClick() {
    const int columns = column_count();
    Save_Group_Name_If_Changed();
    Button_Group_SpinEdit.set_value(last_page(Button_Group_SpinEdit, columns));
    Refresh_Button_Grid();
}

// Writes the edit's text under the group now shown, so it must run before the spin value changes;
// run afterwards, it would store the name under the new group.
void TMainForm1::Save_Group_Name_If_Changed() {
    if (!Button_Group_Changed_CheckBox) {
        return;
    }
    IniFile settings = IniFile::open(settings_path());
    settings.write_string(settings::kSection, group_name_key(Button_Group_SpinEdit.value()),
                          to_utf8(Button_Group_Name_Edit->text()));
    settings.save();
    Button_Group_Changed_CheckBox = false;
}

void TMainForm1::Button_Group_Name_EditChange() {
    Button_Group_Changed_CheckBox = true;
}

}  // namespace zd
