/*
 * Runs an event handler, turning an AppError or exhausted memory into a message in the application
 * error box.
 */
#pragma once

#include <new>

#include "core/app_error.h"
#include "gui/main_window.h"

namespace zd {

template <typename Handler>
void MainWindow::guarded(Handler&& handler) {
    try {
        handler();
    } catch (const AppError& error) {
        show_error(error.what());
    } catch (const std::bad_alloc&) {
        show_error(not_enough_memory_message(kUnnamedTask));
    }
}

}  // namespace zd
