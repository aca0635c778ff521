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

struct WindowSize {
    int width = 0;
    int height = 0;
};

// How much of a window's top edge must lie on a screen for its title bar to be grabbed.
inline constexpr int kTitleBarGrip = 32;

// Where a restored window goes and how large it is, given the screens' available areas.
// Its size is held between `minimum` and its screen's area (the screen holding most of it, or
// the primary screen when it lies on none); a window larger than its screen fills it from the
// screen's start. Its position is kept exactly as stored while its title bar can be reached on
// a present screen; otherwise (a monitor was unplugged, the desktop shrank, a damaged file) it
// is moved onto its screen, as far as needed for the whole window to fit there.
ScreenRect placed_window_rect(const ScreenRect& stored, std::span<const ScreenRect> screens,
                              const ScreenRect& primary, WindowSize minimum);

}  // namespace zd
