#pragma once

namespace zd {

// Whether windows can place themselves and learn where they are. A Wayland compositor alone
// decides where a window goes and never tells the window.
bool platform_reports_window_positions();

}  // namespace zd
