#pragma once

#include <optional>
#include <vector>

namespace zd {

// Where a control sits and how large its font is.
struct ControlLayout {
    int left = 0;
    int width = 0;
    int top = 0;
    int height = 0;
    int font_size = 0;

    bool operator==(const ControlLayout&) const = default;
};

// The recorded base layout from which every resize rescales the main window's controls: the
// client size it was taken at, and each control's layout in the controls' fixed order.
struct LayoutSnapshot {
    int client_width = 0;
    int client_height = 0;
    std::vector<ControlLayout> controls;

    bool operator==(const LayoutSnapshot&) const = default;
};

struct ScaleFactors {
    double x;
    double y;
    double font;  // the smaller of x and y
};

// The factors that take the snapshot's client size to the current one; nothing when the
// snapshot was taken at a zero width or height (such a rescale is skipped).
std::optional<ScaleFactors> scale_factors(const LayoutSnapshot& snapshot, int client_width,
                                          int client_height);

// A control's layout scaled, truncating toward zero.
ControlLayout rescaled_layout(const ControlLayout& layout, const ScaleFactors& scale);

}  // namespace zd
