#include "gui/program_windows.h"

#include <QLabel>

#include "core/about_texts.h"
#include "gui/about_box.h"
#include "gui/button_setup_form.h"
#include "gui/dialog_dont_show_again_form.h"
#include "gui/dialog_item_select_form.h"
#include "gui/main_window_context.h"
#include "gui/qt_text.h"

namespace zd {

TAboutBox& ProgramWindows::about_box() {
    if (about_box_ == nullptr) {
        about_box_ = new TAboutBox(&main_window_, {context_.launcher, context_.system_info,
                                                   context_.executable_file_name});
        about_box_->setWindowTitle(to_qstring(kAboutBoxCaption));
        about_box_->Product_Name_Label->setText(to_qstring(kProductName));
        about_box_->Set_About_Box_Texts();
    }
    return *about_box_;
}

TDialog_Dont_Show_Again_Form& ProgramWindows::dont_show_again() {
    if (dont_show_again_ == nullptr) {
        dont_show_again_ = new TDialog_Dont_Show_Again_Form(&main_window_);
    }
    return *dont_show_again_;
}

TDialog_Item_Select_Form& ProgramWindows::item_select() {
    if (item_select_ == nullptr) {
        item_select_ = new TDialog_Item_Select_Form(context_.prompter, &main_window_);
    }
    return *item_select_;
}

TButton_Setup_Form& ProgramWindows::button_setup() {
    if (button_setup_ == nullptr) {
        button_setup_ = new TButton_Setup_Form(&main_window_, context_.prompter, context_.modal_ui);
    }
    return *button_setup_;
}

}  // namespace zd
