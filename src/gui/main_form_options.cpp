#include <QAction>
#include <QWindow>

#include "gui/main_form.h"

namespace zd {

void TMainForm1::AutoMinimise_after_ButtonPress_OptionClick() {
    AutoMinimise_after_ButtonPress_Option->setChecked(
        !AutoMinimise_after_ButtonPress_Option->isChecked());
}

void TMainForm1::Toggle_Always_On_Top() {
    const bool on_top = !Always_on_Top_Option->isChecked();
    Always_on_Top_Option->setChecked(on_top);
    // Set on the native window, so the window is neither hidden, moved nor activated as a
    // change of the widget's own flags would do; before the window is first shown it has no
    // native window, and the widget's flags are what it will be made with.
    if (QWindow* window = windowHandle()) {
        window->setFlag(Qt::WindowStaysOnTopHint, on_top);
    } else {
        setWindowFlag(Qt::WindowStaysOnTopHint, on_top);
    }
}

void TMainForm1::Minimise_Application_On_StartUp_OptionClick() {
    if (Minimise_Application_On_StartUp_Option->isChecked()) {
        Minimise_Application_On_StartUp_Option->setChecked(false);
        return;
    }
    Minimise_Application_On_StartUp_Option->setChecked(true);
    context_.prompter.inform("This program (" + context_.executable_file_name +
                             ") will now run \"minimised\" whever it is run.");
}

}  // namespace zd
