#include "gui/program_windows.h"

#include "gui/button_setup_form.h"
#include "gui/main_form.h"

namespace zd {

void create_program_windows(TMainForm1& main_form) {
    ProgramWindows windows;
    windows.button_setup = new TButton_Setup_Form(&main_form, main_form.context().prompter,
                                                  main_form.context().modal_ui);
    main_form.set_program_windows(windows);
}

}  // namespace zd
