#pragma once

struct xcb_connection_t;

namespace zd {

// The toolkit's X connection while it runs on X11; null on any other platform (Wayland,
// offscreen, Windows), where nothing of X is to be used.
xcb_connection_t* x11_connection();

}  // namespace zd
