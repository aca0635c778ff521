#include "core/line_breaks.h"

#include "core/text_codec.h"

namespace zd {

std::string convert_line_breaks(std::string_view text, LineBreakStyle style) {
    if (style == LineBreakStyle::CrLf) {
        return normalise_line_breaks(text);
    }
    std::string converted;
    converted.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            converted.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            converted.push_back(c);
        }
    }
    return converted;
}

}  // namespace zd
