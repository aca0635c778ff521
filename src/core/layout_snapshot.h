#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zd {

// The recorded base layout from which every resize rescales the main window's controls.
// Line 0 holds the client size ("723 361 W/H Mainform1"); each further line one component:
// left, width, top, height, font size in points and name ("4 175 28 22 10 BitBtn1"), or
// "0" for a component that is not a visual control.

struct ControlLayout {
    int left = 0;
    int width = 0;
    int top = 0;
    int height = 0;
    int font_size = 0;

    bool operator==(const ControlLayout&) const = default;
};

std::string snapshot_header(int client_width, int client_height);
std::string snapshot_line(const ControlLayout& layout, std::string_view name);
inline constexpr std::string_view kNonVisualSnapshotLine = "0";

struct ScaleFactors {
    double x;
    double y;
    double font;  // the smaller of x and y
};

// The factors that take the snapshot's client size to the current one; nothing when the
// snapshot is empty or was taken at a zero width or height (such a rescale is skipped).
std::optional<ScaleFactors> scale_factors(const std::vector<std::string>& snapshot,
                                          int client_width, int client_height);

// A component's line scaled, truncating toward zero; nothing for a line of one character or
// shorter (a component that is not a visual control).
std::optional<ControlLayout> rescaled_layout(std::string_view line, const ScaleFactors& scale);

}  // namespace zd
