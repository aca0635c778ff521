#include "core/line_breaks.h"

#include <cstring>
#include <utility>

namespace zd {
namespace {

std::size_t crlf_pairs(std::string_view text) {
    std::size_t pairs = 0;
    for (auto cr = text.find('\r'); cr != std::string_view::npos; cr = text.find('\r', cr + 1)) {
        if (cr + 1 < text.size() && text[cr + 1] == '\n') {
            ++pairs;
        }
    }
    return pairs;
}

std::size_t lone_breaks(std::string_view text) {
    std::size_t lone = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) {
            ++lone;
        } else if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            ++lone;
        }
    }
    return lone;
}

// Only CR needs work for LF breaks: CR LF and a lone CR both become LF, a lone LF stays. The
// text only shrinks, so `out` may be `text`'s own first byte: the writing never overtakes
// the reading. Returns the end written.
char* write_lf_breaks(std::string_view text, char* out) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t cr = text.find('\r', start);
        const std::size_t end = cr == std::string_view::npos ? text.size() : cr;
        std::memmove(out, text.data() + start, end - start);
        out += end - start;
        if (cr == std::string_view::npos) {
            return out;
        }
        *out++ = '\n';
        start = cr + 1;
        if (start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
}

void write_crlf_breaks(std::string_view text, char* out) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            *out++ = '\r';
            *out++ = '\n';
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            *out++ = c;
        }
    }
}

}  // namespace

std::size_t converted_size(std::string_view text, LineBreakStyle style) {
    return style == LineBreakStyle::CrLf ? text.size() + lone_breaks(text)
                                         : text.size() - crlf_pairs(text);
}

void convert_line_breaks_into(std::string_view text, LineBreakStyle style, char* out) {
    if (style == LineBreakStyle::CrLf) {
        write_crlf_breaks(text, out);
    } else {
        write_lf_breaks(text, out);
    }
}

std::string convert_line_breaks(std::string_view text, LineBreakStyle style) {
    std::string converted(converted_size(text, style), '\0');
    convert_line_breaks_into(text, style, converted.data());
    return converted;
}

void convert_line_breaks_in_place(std::string& text, LineBreakStyle style) {
    if (style == LineBreakStyle::Lf) {
        text.resize(static_cast<std::size_t>(write_lf_breaks(text, text.data()) - text.data()));
        return;
    }
    const std::size_t size = converted_size(text, style);
    if (size != text.size()) {
        std::string converted(size, '\0');
        write_crlf_breaks(text, converted.data());
        text = std::move(converted);
    }
}

}  // namespace zd
