#pragma once

#include <xcb/xcb.h>

namespace zd {

// Whether another client holds the keyboard, which would take any keystroke sent now: a grab of
// our own is tried on the root window and given up at once.
bool x11_keyboard_grabbed_elsewhere(xcb_connection_t* connection, xcb_window_t root);

}  // namespace zd
