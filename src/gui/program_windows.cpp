#include "gui/program_windows.h"

#include "gui/main_form.h"

namespace zd {

void create_program_windows(TMainForm1& main_form) {
    ProgramWindows windows;
    main_form.set_program_windows(windows);
}

}  // namespace zd
