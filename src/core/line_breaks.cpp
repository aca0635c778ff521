#include "core/line_breaks.h"

#include <utility>

namespace zd {
namespace {

// Writes `text` to `out` with each CR LF, lone CR and lone LF as one line break of `style`;
// returns the end written. `out` may be `text`'s own first byte when the breaks never grow
// (LF): the writing then never overtakes the reading.
char* write_line_breaks(std::string_view text, LineBreakStyle style, char* out) {
    const char* in = text.data();
    const char* const end = in + text.size();
    while (in != end) {
        const char c = *in++;
        if (c != '\r' && c != '\n') {
            *out++ = c;
            continue;
        }
        if (c == '\r' && in != end && *in == '\n') {
            ++in;
        }
        if (style == LineBreakStyle::CrLf) {
            *out++ = '\r';
        }
        *out++ = '\n';
    }
    return out;
}

}  // namespace

std::size_t converted_size(std::string_view text, LineBreakStyle style) {
    std::size_t size = 0;
    const char* in = text.data();
    const char* const end = in + text.size();
    while (in != end) {
        const char c = *in++;
        if (c != '\r' && c != '\n') {
            ++size;
            continue;
        }
        if (c == '\r' && in != end && *in == '\n') {
            ++in;
        }
        size += style == LineBreakStyle::CrLf ? 2 : 1;
    }
    return size;
}

void convert_line_breaks_into(std::string_view text, LineBreakStyle style, char* out) {
    write_line_breaks(text, style, out);
}

std::string convert_line_breaks(std::string_view text, LineBreakStyle style) {
    std::string converted(converted_size(text, style), '\0');
    convert_line_breaks_into(text, style, converted.data());
    return converted;
}

void convert_line_breaks_in_place(std::string& text, LineBreakStyle style) {
    if (style == LineBreakStyle::Lf) {
        text.resize(
            static_cast<std::size_t>(write_line_breaks(text, style, text.data()) - text.data()));
        return;
    }
    const std::size_t size = converted_size(text, style);
    if (size != text.size()) {
        std::string converted(size, '\0');
        convert_line_breaks_into(text, style, converted.data());
        text = std::move(converted);
    }
}

}  // namespace zd
