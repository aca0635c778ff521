#pragma once

#include <string>
#include <string_view>

#include "core/line_breaks.h"

namespace zd::testing {

// The line-break rule in its plainest form, one byte after another: what the fast conversion
// must give.
inline std::string converted_plainly(std::string_view text, LineBreakStyle style) {
    const std::string_view line_break = style == LineBreakStyle::CrLf ? "\r\n" : "\n";
    std::string converted;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            converted += text[i];
            continue;
        }
        converted += line_break;
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
    }
    return converted;
}

}  // namespace zd::testing
