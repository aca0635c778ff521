/*
 * Runs a handler and, instead of letting an AppError or a memory shortage escape to the caller,
 * shows it in an application error box; any other exception passes through.
 */
#pragma once

#include <new>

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
    } catch (const std::bad_alloc&) {
        context_.modal_ui.show_application_error(
            this, to_qstring(error_box_text(not_enough_memory_message(kUnnamedTask))));
    }
}

}  // namespace zd
