// Converting line breaks gives what the rule gives byte by byte, into a buffer of exactly the
// size it announces; a converted text converts to itself, and LF breaks come back as CR LF.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/line_breaks.h"
#include "plain_line_breaks.h"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto style : {zd::LineBreakStyle::CrLf, zd::LineBreakStyle::Lf}) {
        const std::string expected = zd::testing::converted_plainly(text, style);
        const std::string converted = zd::convert_line_breaks(text, style);
        require(converted == expected);
        require(zd::convert_line_breaks(converted, style) == converted);
        require(zd::converted_size(text, style) == expected.size());
        std::vector<char> exact(expected.size());
        zd::convert_line_breaks_into(text, style, exact.data());
        require(std::string_view(exact.data(), exact.size()) == expected);
    }
    const std::string crlf = zd::convert_line_breaks(text, zd::LineBreakStyle::CrLf);
    require(zd::convert_line_breaks(zd::convert_line_breaks(crlf, zd::LineBreakStyle::Lf),
                                    zd::LineBreakStyle::CrLf) == crlf);
    return 0;
}
