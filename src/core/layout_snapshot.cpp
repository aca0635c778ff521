/*
 * Turns a recorded layout into scale factors for the current client size and applies them to one
 * control, the font following the smaller factor.
 */
#include "core/layout_snapshot.h"

namespace zd {

std::optional<ScaleFactors> scale_factors(const LayoutSnapshot& snapshot, int client_width,
                                          int client_height) {
    // A zero recorded size would divide by zero.
    if (snapshot.client_width == 0 || snapshot.client_height == 0) {
        return std::nullopt;
    }
    const double x = static_cast<double>(client_width) / snapshot.client_width;
    const double y = static_cast<double>(client_height) / snapshot.client_height;
    // Example: recorded 800x600, now 400x600 gives x 0.5, y 1 and font 0.5.
    return ScaleFactors{x, y, y >= x ? x : y};
}

ControlLayout rescaled_layout(const ControlLayout& layout, const ScaleFactors& scale) {
    // Conversion to int truncates toward zero, which is the rule for every figure.
    return {static_cast<int>(layout.left * scale.x), static_cast<int>(layout.width * scale.x),
            static_cast<int>(layout.top * scale.y), static_cast<int>(layout.height * scale.y),
            static_cast<int>(layout.font_size * scale.font)};
}

}  // namespace zd
