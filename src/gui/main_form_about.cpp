/*
 * Opens the about box from the main form's menu option through the modal runner.
 */
#include "gui/about_box.h"
#include "gui/main_form.h"
#include "gui/modal_ui.h"

namespace zd {

void TMainForm1::AboutOptionClick() {
    context_.modal_ui.exec(windows_.about_box());
}

}  // namespace zd
