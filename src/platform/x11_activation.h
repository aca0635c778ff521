#pragma once

#include <cstdint>

struct xcb_connection_t;

namespace zd {

// Raises a top-level window and gives it the input focus at the user's request, as a task bar
// does: neither the window manager nor the X server then turns the request away because
// another window was focused after this program last heard from the user.
void activate_x11_window(xcb_connection_t* connection, std::uint32_t window);

}  // namespace zd
