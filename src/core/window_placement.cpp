/*
 * Places a restored window. It picks the screen sharing the largest area with the stored rect, or
 * the primary screen when none does, and holds the size between the minimum and that screen. It
 * moves the window only when no screen still holds enough of its top edge. Sums are formed in 64
 * bits.
 */
#include "core/window_placement.h"

#include <algorithm>
#include <cstdint>

namespace zd {
namespace {

// Stored values may be anything a settings file holds: sums are formed without overflow.
using Wide = std::int64_t;

// The length two spans share, or 0 when they are apart; e.g. start 100, length 200 against screen
// 0..200 gives 200 − 100 = 100.
Wide overlap(Wide start, Wide length, Wide screen_start, Wide screen_length) {
    return std::max<Wide>(
        0, std::min(start + length, screen_start + screen_length) - std::max(start, screen_start));
}

// A window of no size is judged by its corner.
Wide shared_area(const ScreenRect& window, const ScreenRect& screen) {
    return overlap(window.left, std::max(window.width, 1), screen.left, screen.width) *
           overlap(window.top, std::max(window.height, 1), screen.top, screen.height);
}

const ScreenRect& screen_holding_most_of(const ScreenRect& window,
                                         std::span<const ScreenRect> screens,
                                         const ScreenRect& primary) {
    const ScreenRect* best = &primary;
    Wide best_area = 0;
    for (const ScreenRect& screen : screens) {
        const Wide area = shared_area(window, screen);
        // Only a strictly larger area wins, so ties keep the earlier screen, and a window touching
        // no screen keeps the primary.
        if (area > best_area) {
            best = &screen;
            best_area = area;
        }
    }
    return *best;
}

bool title_bar_on(const ScreenRect& window, const ScreenRect& screen) {
    // The top edge must lie inside the screen, with a grip's length of it over the screen. A
    // window narrower than 32 needs its whole width there, e.g. width 20 needs all 20.
    const Wide grip = std::min(kTitleBarGrip, std::max(window.width, 1));
    return window.top >= screen.top &&
           Wide{window.top} + grip <= Wide{screen.top} + screen.height &&
           overlap(window.left, window.width, screen.left, screen.width) >= grip;
}

// The minimum wins over a screen smaller than it: a window too small to use helps nobody.
int held_length(int stored, int minimum, int screen) {
    return std::max(minimum, std::min(stored, screen));
}

int fitted_start(int start, int length, int screen_start, int screen_length) {
    // The latest start that still fits, but never before the screen's start. E.g. screen 0..1920,
    // length 800, start 1500 gives 1120.
    const Wide last = std::max(Wide{screen_start}, Wide{screen_start} + screen_length - length);
    return static_cast<int>(std::clamp(Wide{start}, Wide{screen_start}, last));
}

}  // namespace

ScreenRect placed_window_rect(const ScreenRect& stored, std::span<const ScreenRect> screens,
                              const ScreenRect& primary, WindowSize minimum) {
    const ScreenRect& home = screen_holding_most_of(stored, screens, primary);
    ScreenRect placed = stored;
    placed.width = held_length(stored.width, minimum.width, home.width);
    placed.height = held_length(stored.height, minimum.height, home.height);
    // The stored size is compared, not the held one, so a window cut down to its screen starts at
    // the screen's edge.
    if (stored.width > home.width) {
        placed.left = home.left;
    }
    if (stored.height > home.height) {
        placed.top = home.top;
    }
    // Every screen is tried, not only the home one; only when none holds the grip are both axes
    // fitted into the home screen.
    if (std::none_of(screens.begin(), screens.end(), [&placed](const ScreenRect& screen) {
            return title_bar_on(placed, screen);
        })) {
        placed.left = fitted_start(placed.left, placed.width, home.left, home.width);
        placed.top = fitted_start(placed.top, placed.height, home.top, home.height);
    }
    return placed;
}

}  // namespace zd
