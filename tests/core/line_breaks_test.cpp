#include "core/line_breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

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

// The conversions into a caller's buffer and within the text itself give the same text.
TEST_P(LineBreaksTest, ConvertsIntoABufferAndInPlaceAlike) {
    const BreakCase& c = GetParam();
    for (const auto& [style, expected] :
         {std::pair{LineBreakStyle::CrLf, c.crlf}, std::pair{LineBreakStyle::Lf, c.lf}}) {
        ASSERT_EQ(converted_size(c.text, style), expected.size()) << c.text;
        // One byte more than needed shows a write past the end.
        std::string buffer(expected.size() + 1, '#');
        convert_line_breaks_into(c.text, style, buffer.data());
        EXPECT_EQ(buffer, std::string(expected) + "#") << c.text;

        std::string text(c.text);
        convert_line_breaks_in_place(text, style);
        EXPECT_EQ(text, expected) << c.text;
    }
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
