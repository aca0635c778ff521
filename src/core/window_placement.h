#pragma once

#include <span>

namespace zd {

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenRect&) const = default;
};

// Where a restored window goes: exactly where it was stored while any part of it lies on a
// present screen; when it lies wholly outside every screen (a monitor was unplugged, the
// desktop shrank), moved onto the primary screen with its size kept, and clamped there so its
// top-left corner, and the title bar with it, can be reached.
ScreenRect reachable_window_rect(const ScreenRect& stored, std::span<const ScreenRect> screens,
                                 const ScreenRect& primary);

}  // namespace zd
