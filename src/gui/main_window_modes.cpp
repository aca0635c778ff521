/*
 * Runs the two arrangement modes of the button grid, drag-move and erase, which exclude each
 * other, along with the font and colour choices that have to work around them. While a mode is on,
 * the grid shows a struck-out font and kept_font_ holds the font it replaced. Leaving a mode,
 * saving the font and changing the font all rely on kept_font_. Entering a mode may first ask to
 * leave the other one, and may show a notice whose don't-show-again choice is stored in a flag for
 * each mode.
 */
#include <QPushButton>
#include <QStringList>

#include "core/arrangement_modes.h"
#include "gui/button_grid_view.h"
#include "gui/dont_show_again_dialog.h"
#include "gui/main_window.h"
#include "gui/modal_ui.h"
#include "gui/qt_text.h"

namespace zd {
namespace {

Command mode_command(ArrangementMode mode) {
    return mode == ArrangementMode::DragMove ? Command::DragMoveMode : Command::EraseMode;
}

}  // namespace

// The two modes exclude each other: entering one leaves the other first, if the user agrees.
void MainWindow::toggle_mode(ArrangementMode mode) {
    const ArrangementMode other =
        mode == ArrangementMode::DragMove ? ArrangementMode::Erase : ArrangementMode::DragMove;
    if (commands_->checked(mode_command(other))) {
        if (!context_.prompter.ask_yes_no(MessageKind::Information,
                                          switch_mode_question(mode, other))) {
            return;
        }
        // Calling itself with the other mode finds that mode checked and turns it off, restoring
        // kept_font_ before this mode stores the font again.
        toggle_mode(other);
    }
    const bool entering = !commands_->checked(mode_command(mode));
    commands_->set_checked(mode_command(mode), entering);
    if (mode == ArrangementMode::DragMove) {
        grid_->set_drag_mode(entering);
    } else {
        grid_->set_erase_mode(entering);
    }
    if (!entering) {
        grid_->restore_font(kept_font_);
        return;
    }
    // The font is kept only on entering and after any leave above, so kept_font_ holds the font
    // without the strike-out.
    kept_font_ = grid_->shown_font();
    grid_->strike_out();
    bool& dont_show =
        mode == ArrangementMode::DragMove ? dont_show_drag_notice_ : dont_show_erase_notice_;
    if (dont_show) {
        return;
    }
    const ModeNotice notice = mode_notice(mode);
    QStringList lines;
    for (const std::string& line : notice.lines) {
        lines << to_qstring(line);
    }
    DontShowAgainDialog& dialog = windows_.dont_show_again();
    dialog.prepare(to_qstring(notice.title), lines);
    context_.modal_ui.exec(dialog);
    // The reference writes the dialog's choice back into whichever mode's flag was picked above;
    // save_settings stores both flags.
    dont_show = dialog.dont_show_again();
}

GridFont MainWindow::font_to_save() const {
    GridFont shown = grid_->shown_font();
    // With no mode on, the shown font is the real one; in a mode it is struck out, so the kept
    // font is saved instead, taking the shown point size.
    if (!commands_->checked(Command::DragMoveMode) && !commands_->checked(Command::EraseMode)) {
        return shown;
    }
    GridFont kept = kept_font_;
    // pointSize() is -1 for a font sized in pixels, and then the kept size stands.
    if (shown.font.pointSize() > 0) {
        kept.font.setPointSize(shown.font.pointSize());
    }
    return kept;
}

void MainWindow::change_font() {
    // A mode keeps kept_font_ to restore, so every mode that is on is left before the font dialog
    // opens. A No ends the change, even after erase mode was already left.
    for (const ArrangementMode mode : {ArrangementMode::Erase, ArrangementMode::DragMove}) {
        if (!commands_->checked(mode_command(mode))) {
            continue;
        }
        if (!context_.prompter.ask_yes_no(MessageKind::Information,
                                          font_change_refusal_question(mode))) {
            return;
        }
        toggle_mode(mode);
    }
    const GridFont shown = grid_->shown_font();
    const std::optional<QFont> chosen = context_.modal_ui.choose_font(this, shown.font);
    if (!chosen) {
        return;
    }
    // The chosen font keeps the shown colour and becomes kept_font_, so a later mode restores to
    // it.
    kept_font_ = {*chosen, shown.colour};
    grid_->apply_font(kept_font_);
    sizing_.retake_snapshot();
}

void MainWindow::change_font_colour() {
    const std::optional<QColor> chosen =
        context_.modal_ui.choose_colour(this, grid_->shown_font().colour);
    if (chosen) {
        grid_->apply_colour(*chosen);
    }
}

}  // namespace zd
