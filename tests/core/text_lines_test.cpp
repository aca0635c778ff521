/*
 * Checks split_crlf_lines and ends_with_line_break against the same table. Only the pair CR LF
 * ends a line: a lone CR or LF stays inside the line. A final break adds no empty last line, so
 * "\r\n" is one empty line.
 */
#include "core/text_lines.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace zd {
namespace {

struct LinesCase {
    std::string_view text;
    std::vector<std::string_view> lines;
    bool ends_with_break;
};

TEST(TextLines, SplitAtCrLfOnly) {
    const std::vector<LinesCase> cases = {
        {"", {}, false},
        {"\r\n", {""}, true},
        {"a", {"a"}, false},
        {"a\r\n", {"a"}, true},
        {"a\r\nb", {"a", "b"}, false},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}, true},
        {"\r\n\r\n", {"", ""}, true},
        {"a\rb\nc", {"a\rb\nc"}, false},
        {"a\r", {"a\r"}, false},
        {"a\r\r\n\nb", {"a\r", "\nb"}, false},
        {"a\n\r\n", {"a\n"}, true},
    };
    // Each row checks both functions, so the split and the trailing-break flag agree on every
    // input.
    for (const auto& [text, lines, ends_with_break] : cases) {
        EXPECT_EQ(split_crlf_lines(text), lines) << testing::PrintToString(text);
        EXPECT_EQ(ends_with_line_break(text), ends_with_break) << testing::PrintToString(text);
    }
}

}  // namespace
}  // namespace zd
