/*
 * Each accessor builds its window on the first call, with the main window as its Qt parent so it
 * is deleted along with it, and returns that same instance on every later call.
 */
#include "gui/program_windows.h"

#include <QLabel>

#include "core/about_texts.h"
#include "gui/about_box.h"
#include "gui/button_setup_dialog.h"
#include "gui/dont_show_again_dialog.h"
#include "gui/history_dialog.h"
#include "gui/item_select_dialog.h"
#include "gui/main_window_context.h"
#include "gui/qt_text.h"

namespace zd {

AboutBox& ProgramWindows::about_box() {
    if (about_box_ == nullptr) {
        // The title, product name and texts are filled only here, on the first call, and later
        // calls return the box as it was left.
        about_box_ = new AboutBox(&main_window_, {context_.launcher, context_.system_info,
                                                  context_.executable_file_name});
        about_box_->setWindowTitle(to_qstring(kAboutBoxCaption));
        about_box_->Product_Name_Label->setText(to_qstring(kProductName));
        about_box_->fill_texts();
    }
    return *about_box_;
}

DontShowAgainDialog& ProgramWindows::dont_show_again() {
    if (dont_show_again_ == nullptr) {
        dont_show_again_ = new DontShowAgainDialog(&main_window_);
    }
    return *dont_show_again_;
}

ItemSelectDialog& ProgramWindows::item_select() {
    if (item_select_ == nullptr) {
        item_select_ = new ItemSelectDialog(context_.prompter, &main_window_);
    }
    return *item_select_;
}

ButtonSetupDialog& ProgramWindows::button_setup() {
    if (button_setup_ == nullptr) {
        // This dialog and the item-select dialog both take the context's prompter, so their
        // questions come up through the same message boxes.
        button_setup_ = new ButtonSetupDialog(&main_window_, context_.prompter, context_.modal_ui);
    }
    return *button_setup_;
}

HistoryDialog& ProgramWindows::history() {
    if (history_ == nullptr) {
        history_ = new HistoryDialog(&main_window_);
    }
    return *history_;
}

}  // namespace zd
