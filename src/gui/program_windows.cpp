#include "gui/program_windows.h"

#include "gui/about_box.h"
#include "gui/button_setup_form.h"
#include "gui/dialog_dont_show_again_form.h"
#include "gui/dialog_item_select_form.h"
#include "gui/main_form.h"

namespace zd {

void create_program_windows(TMainForm1& main_form) {
    ProgramWindows windows;
    const MainFormContext& context = main_form.context();
    windows.about_box = new TAboutBox(
        &main_form, {context.launcher, context.system_info, context.executable_file_name});
    windows.dont_show_again = new TDialog_Dont_Show_Again_Form(&main_form);
    windows.item_select = new TDialog_Item_Select_Form(context.prompter, &main_form);
    windows.button_setup = new TButton_Setup_Form(&main_form, main_form.context().prompter,
                                                  main_form.context().modal_ui);
    main_form.set_program_windows(windows);
}

}  // namespace zd
