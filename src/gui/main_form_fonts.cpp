/*
 * Lets the user choose the grid font and its colour through modal dialogs, each seeded from grid
 * button 1. Before a font change, the user is asked to leave the erase and drag-move modes. A
 * colour change keeps each widget's font and replaces only the colour.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/arrangement_modes.h"
#include "gui/main_form.h"
#include "gui/modal_ui.h"

namespace zd {
namespace {

// Keeps the widget's current font, so only the colour changes.
void apply_colour(QWidget& widget, const QColor& colour) {
    apply_grid_font(widget, {widget.font(), colour});
}

}  // namespace

void TMainForm1::Change_Button_Font_OptionClick() {
    for (const ArrangementMode mode : {ArrangementMode::Erase, ArrangementMode::DragMove}) {
        if (!mode_option(mode)->isChecked()) {
            continue;
        }
        if (!context_.prompter.ask_yes_no(MessageKind::Information,
                                          font_change_refusal_question(mode))) {
            // Declining either question cancels the whole change, but a mode already left earlier
            // in the loop stays off.
            return;
        }
        toggle_mode(mode);
    }
    const GridFont shown = grid_font_of(*grid_button(1));
    const std::optional<QFont> chosen = context_.modal_ui.choose_font(this, shown.font);
    if (!chosen) {
        return;
    }
    const GridFont font{*chosen, shown.colour};
    apply_font_to_grid(font);
    FontDialog1 = font;
    sizing_.retake_snapshot();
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
    for (QWidget* name : group_name_widgets()) {
        apply_colour(*name, *chosen);
    }
}

}  // namespace zd
