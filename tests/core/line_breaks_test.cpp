#include "core/line_breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zd {
namespace {

struct BreakCase {
    std::string_view text;
    std::string_view crlf;
    std::string_view lf;
};

class LineBreaksTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaksTest, EveryBreakBecomesOneOfTheStyle) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(convert_line_breaks(c.text, LineBreakStyle::CrLf), c.crlf);
    EXPECT_EQ(convert_line_breaks(c.text, LineBreakStyle::Lf), c.lf);
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, LineBreaksTest,
    ::testing::Values(BreakCase{"", "", ""}, BreakCase{"one", "one", "one"},
                      BreakCase{"one\r\ntwo", "one\r\ntwo", "one\ntwo"},
                      BreakCase{"one\ntwo\rthree", "one\r\ntwo\r\nthree", "one\ntwo\nthree"},
                      BreakCase{"end\r\n", "end\r\n", "end\n"}, BreakCase{"\r\n", "\r\n", "\n"},
                      // LF CR is two breaks, CR LF one.
                      BreakCase{"a\n\rb", "a\r\n\r\nb", "a\n\nb"},
                      BreakCase{"\r\r\n\n", "\r\n\r\n\r\n", "\n\n\n"},
                      BreakCase{"caf\xC3\xA9\r\n\xCE\xA9", "caf\xC3\xA9\r\n\xCE\xA9",
                                "caf\xC3\xA9\n\xCE\xA9"}));

TEST(LineBreaks, ConvertingBackAndForthKeepsTheText) {
    const std::string text = "first\r\n\r\nthird\r\n";
    EXPECT_EQ(
        convert_line_breaks(convert_line_breaks(text, LineBreakStyle::Lf), LineBreakStyle::CrLf),
        text);
}

}  // namespace
}  // namespace zd
