#pragma once

#include "core/app_error.h"
#include "gui/main_form.h"
#include "gui/modal_ui.h"
#include "gui/qt_text.h"

namespace zd {

template <typename Handler>
void TMainForm1::guarded(Handler&& handler) {
    try {
        handler();
    } catch (const AppError& error) {
        context_.modal_ui.show_application_error(this, to_qstring(error_box_text(error.what())));
    }
}

}  // namespace zd
