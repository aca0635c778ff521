/*
 * Switches the grid between its two arrangement modes, drag/move and erase, each shown by a
 * checkable menu item whose mark this code sets itself. Entering a mode keeps the grid font in
 * FontDialog1 and strikes out every button's text; leaving it puts the kept font back. While a
 * mode is on, font_to_save returns the kept font instead of the struck-out one.
 */
#include <QAction>
#include <QPushButton>
#include <QStringList>

#include "core/arrangement_modes.h"
#include "gui/dialog_dont_show_again_form.h"
#include "gui/main_form.h"
#include "gui/modal_ui.h"
#include "gui/qt_text.h"

namespace zd {

void TMainForm1::Button_DragMove_Mode_OptionClick() {
    toggle_mode(ArrangementMode::DragMove);
}

void TMainForm1::Erase_Button_Mode_OptionClick() {
    toggle_mode(ArrangementMode::Erase);
}

// Any mode other than DragMove maps to the erase item.
QAction* TMainForm1::mode_option(ArrangementMode mode) const {
    return mode == ArrangementMode::DragMove ? Button_DragMove_Mode_Option
                                             : Erase_Button_Mode_Option;
}

// The two modes exclude each other: entering one leaves the other first, if the user agrees.
void TMainForm1::toggle_mode(ArrangementMode mode) {
    const ArrangementMode other =
        mode == ArrangementMode::DragMove ? ArrangementMode::Erase : ArrangementMode::DragMove;
    // If the user declines, neither mode changes.
    if (mode_option(other)->isChecked()) {
        if (!context_.prompter.ask_yes_no(MessageKind::Information,
                                          switch_mode_question(mode, other))) {
            return;
        }
        // Leaving the other mode first restores the kept font, so the font kept below is the real
        // one and not a struck-out copy.
        toggle_mode(other);
    }
    QAction* option = mode_option(mode);
    const bool entering = !option->isChecked();
    option->setChecked(entering);
    if (mode == ArrangementMode::DragMove) {
        // Buttons take drops only while drag/move is on.
        for (QPushButton* button : BitBtn) {
            button->setAcceptDrops(entering);
        }
    }
    if (!entering) {
        restore_kept_font();
        return;
    }
    FontDialog1 = grid_font_of(*grid_button(1));
    strike_out_grid_buttons();
    bool& dont_show = mode == ArrangementMode::DragMove ? Dont_Show_Button_Drag_Message_CheckBox
                                                        : Dont_Show_Button_Delete_Message_CheckBox;
    if (!dont_show) {
        // The flag stays set once the user ticks the dialog's box, so the notice is not shown
        // again.
        dont_show = show_mode_notice(mode);
    }
}

void TMainForm1::strike_out_grid_buttons() {
    for (QPushButton* button : BitBtn) {
        QFont font = button->font();
        font.setBold(false);
        font.setItalic(false);
        font.setUnderline(false);
        font.setStrikeOut(true);
        button->setFont(font);
    }
}

void TMainForm1::restore_kept_font() {
    for (QPushButton* button : BitBtn) {
        GridFont kept = FontDialog1;
        // A resize during the mode scaled the buttons; the kept font comes back at that scale.
        if (button->font().pointSize() > 0) {
            // pointSize() is -1 for a font sized in pixels; in that case the kept size stands.
            kept.font.setPointSize(button->font().pointSize());
        }
        apply_grid_font(*button, kept);
    }
}

GridFont TMainForm1::font_to_save() const {
    GridFont shown = grid_font_of(*grid_button(1));
    if (!mode_option(ArrangementMode::DragMove)->isChecked() &&
        !mode_option(ArrangementMode::Erase)->isChecked()) {
        return shown;
    }
    GridFont kept = FontDialog1;
    if (shown.font.pointSize() > 0) {
        kept.font.setPointSize(shown.font.pointSize());
    }
    return kept;
}

bool TMainForm1::show_mode_notice(ArrangementMode mode) {
    const ModeNotice notice = mode_notice(mode);
    QStringList lines;
    for (const std::string& line : notice.lines) {
        lines << to_qstring(line);
    }
    TDialog_Dont_Show_Again_Form& dialog = windows_.dont_show_again();
    dialog.prepare(to_qstring(notice.title), lines);
    context_.modal_ui.exec(dialog);
    return dialog.dont_show_again();
}

}  // namespace zd
