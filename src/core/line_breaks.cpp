#include "core/line_breaks.h"

#include "core/text_codec.h"

namespace zd {

std::string convert_line_breaks(std::string_view text, LineBreakStyle style) {
    if (style == LineBreakStyle::CrLf) {
        return normalise_line_breaks(text);
    }
    // Only CR needs work: CR LF and lone CR both become LF, lone LF stays.
    std::string converted;
    converted.reserve(text.size());
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t carriage_return = text.find('\r', start);
        if (carriage_return == std::string_view::npos) {
            converted.append(text.substr(start));
            break;
        }
        converted.append(text.substr(start, carriage_return - start)).push_back('\n');
        start = carriage_return + 1;
        if (start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
    return converted;
}

}  // namespace zd
