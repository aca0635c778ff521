#include "gui/program_windows.h"

#include "gui/about_box.h"
#include "gui/button_setup_form.h"
#include "gui/main_form.h"

namespace zd {

void create_program_windows(TMainForm1& main_form) {
    ProgramWindows windows;
    const MainFormContext& context = main_form.context();
    windows.about_box = new TAboutBox(
        &main_form, {context.launcher, context.system_info, context.executable_file_name});
    windows.button_setup = new TButton_Setup_Form(&main_form, main_form.context().prompter,
                                                  main_form.context().modal_ui);
    main_form.set_program_windows(windows);
}

}  // namespace zd
