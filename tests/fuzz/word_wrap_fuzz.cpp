// No wrapped line is longer than the width in characters, and taking the line breaks out of
// the result gives the text with its line breaks taken out.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>

#include "core/line_breaks.h"
#include "core/text_codec.h"
#include "core/text_lines.h"
#include "core/word_wrap.h"

namespace {

std::string without_line_breaks(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c != '\r' && c != '\n') {
            result += c;
        }
    }
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const int width = input.ConsumeIntegralInRange(1, 120);
    // Lines end with CR LF here, as everywhere inside the program.
    const std::string text = zd::convert_line_breaks(
        zd::windows_1252_to_utf8(input.ConsumeRemainingBytesAsString()), zd::LineBreakStyle::CrLf);

    const std::string wrapped = zd::wrap_text(text, width);
    if (!text.empty() && !zd::ends_with_line_break(wrapped)) {
        std::abort();
    }
    zd::for_each_crlf_line(wrapped, [width](std::string_view line) {
        if (zd::character_count(line) > static_cast<std::size_t>(width)) {
            std::abort();
        }
    });
    if (without_line_breaks(wrapped) != without_line_breaks(text)) {
        std::abort();
    }
    return 0;
}
