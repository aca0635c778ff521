#include "core/layout_snapshot.h"

#include "core/text_helpers.h"

namespace zd {

std::string snapshot_header(int client_width, int client_height) {
    return std::to_string(client_width) + " " + std::to_string(client_height) + " W/H Mainform1";
}

std::string snapshot_line(const ControlLayout& layout, std::string_view name) {
    return std::to_string(layout.left) + " " + std::to_string(layout.width) + " " +
           std::to_string(layout.top) + " " + std::to_string(layout.height) + " " +
           std::to_string(layout.font_size) + " " + std::string(name);
}

std::optional<ScaleFactors> scale_factors(const std::vector<std::string>& snapshot,
                                          int client_width, int client_height) {
    if (snapshot.empty()) {
        return std::nullopt;
    }
    const int base_width = Number_From_Field(snapshot.front(), " ", 1);
    const int base_height = Number_From_Field(snapshot.front(), " ", 2);
    if (base_width == 0 || base_height == 0) {
        return std::nullopt;
    }
    const double x = static_cast<double>(client_width) / base_width;
    const double y = static_cast<double>(client_height) / base_height;
    return ScaleFactors{x, y, y >= x ? x : y};
}

std::optional<ControlLayout> rescaled_layout(std::string_view line, const ScaleFactors& scale) {
    if (line.size() <= 1) {
        return std::nullopt;
    }
    const auto field = [line](int number) { return Number_From_Field(line, " ", number); };
    // Conversion to int truncates toward zero, which is the rule for every figure.
    return ControlLayout{static_cast<int>(field(1) * scale.x), static_cast<int>(field(2) * scale.x),
                         static_cast<int>(field(3) * scale.y), static_cast<int>(field(4) * scale.y),
                         static_cast<int>(field(5) * scale.font)};
}

}  // namespace zd
