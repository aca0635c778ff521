#include "core/window_placement.h"

#include <algorithm>

namespace zd {
namespace {

bool overlaps(const ScreenRect& a, const ScreenRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

}  // namespace

ScreenRect reachable_window_rect(const ScreenRect& stored, std::span<const ScreenRect> screens,
                                 const ScreenRect& primary) {
    // A window of no size overlaps nothing; judge it by its corner instead.
    ScreenRect probe = stored;
    probe.width = std::max(probe.width, 1);
    probe.height = std::max(probe.height, 1);
    if (std::any_of(screens.begin(), screens.end(),
                    [&probe](const ScreenRect& screen) { return overlaps(probe, screen); })) {
        return stored;
    }
    ScreenRect moved = stored;
    moved.left = std::clamp(stored.left, primary.left,
                            std::max(primary.left, primary.left + primary.width - probe.width));
    moved.top = std::clamp(stored.top, primary.top,
                           std::max(primary.top, primary.top + primary.height - probe.height));
    return moved;
}

}  // namespace zd
