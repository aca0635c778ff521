#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/arrangement_modes.h"
#include "gui/main_form.h"
#include "gui/modal_ui.h"

namespace zd {
namespace {

void apply_colour(QWidget& widget, const QColor& colour) {
    apply_grid_font(widget, {widget.font(), colour});
}

}  // namespace

void TMainForm1::Change_Button_Font_OptionClick() {
    const std::pair<QAction*, ArrangementMode> modes[] = {
        {Erase_Button_Mode_Option, ArrangementMode::Erase},
        {Button_DragMove_Mode_Option, ArrangementMode::DragMove}};
    for (const auto& [option, mode] : modes) {
        if (!option->isChecked()) {
            continue;
        }
        if (!context_.prompter.ask_yes_no(MessageKind::Information,
                                          font_change_refusal_question(mode))) {
            return;
        }
        if (mode == ArrangementMode::Erase) {
            Erase_Button_Mode_OptionClick();
        } else {
            Button_DragMove_Mode_OptionClick();
        }
    }
    const GridFont shown = grid_font_of(*grid_button(1));
    const std::optional<QFont> chosen = context_.modal_ui.choose_font(this, shown.font);
    if (!chosen) {
        return;
    }
    Scaling_ListBox.clear();
    const GridFont font{*chosen, shown.colour};
    apply_font_to_grid(font);
    FontDialog1 = font;
    Take_Layout_Snapshot();
}

void TMainForm1::Change_Button_Font_Colour_OptionClick() {
    const std::optional<QColor> chosen =
        context_.modal_ui.choose_colour(this, grid_font_of(*grid_button(1)).colour);
    if (!chosen) {
        return;
    }
    for (QPushButton* button : BitBtn) {
        apply_colour(*button, *chosen);
    }
    apply_colour(*Button_Group_Name_Edit, *chosen);
    apply_colour(*Button_Group_2_Name_Label, *chosen);
    apply_colour(*Button_Group_3_Name_Label, *chosen);
    apply_colour(*Button_Group_4_Name_Label, *chosen);
}

}  // namespace zd
