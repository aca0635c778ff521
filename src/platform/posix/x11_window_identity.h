#pragma once

#include <xcb/xcb.h>

#include <string>

#include "core/paste_target.h"

namespace zd {

// The process, WM_CLASS and program of a window, as far as it and the system tell; all empty
// once the window is gone.
PasteWindowIdentity x11_window_identity(xcb_connection_t* connection, xcb_window_t window);

// The file name of this process's program.
std::string own_program_name();

}  // namespace zd
