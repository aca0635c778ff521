#include "core/line_breaks.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plain_line_breaks.h"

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
                      BreakCase{"one\ntwo", "one\r\ntwo", "one\ntwo"},
                      BreakCase{"one\rtwo", "one\r\ntwo", "one\ntwo"},
                      BreakCase{"one\ntwo\rthree", "one\r\ntwo\r\nthree", "one\ntwo\nthree"},
                      BreakCase{"end\r\n", "end\r\n", "end\n"},
                      BreakCase{"end\r", "end\r\n", "end\n"},
                      BreakCase{"end\n", "end\r\n", "end\n"}, BreakCase{"\r\n", "\r\n", "\n"},
                      BreakCase{"\r", "\r\n", "\n"}, BreakCase{"\n", "\r\n", "\n"},
                      BreakCase{"\n\n", "\r\n\r\n", "\n\n"}, BreakCase{"\r\r", "\r\n\r\n", "\n\n"},
                      // LF CR is two breaks, CR LF one.
                      BreakCase{"a\n\rb", "a\r\n\r\nb", "a\n\nb"},
                      BreakCase{"\r\r\n\n", "\r\n\r\n\r\n", "\n\n\n"},
                      BreakCase{"a\r\n\nb\rc\r\r\nd", "a\r\n\r\nb\r\nc\r\n\r\nd", "a\n\nb\nc\n\nd"},
                      BreakCase{"caf\xC3\xA9\r\n\xCE\xA9", "caf\xC3\xA9\r\n\xCE\xA9",
                                "caf\xC3\xA9\n\xCE\xA9"}));

TEST(LineBreaks, ConvertingBackAndForthKeepsTheText) {
    const std::string text = "first\r\n\r\nthird\r\n";
    EXPECT_EQ(
        convert_line_breaks(convert_line_breaks(text, LineBreakStyle::Lf), LineBreakStyle::CrLf),
        text);
}

// The text is converted from, and into, buffers of exactly its size, so that the sanitizer
// build reports any byte read or written beyond either; and within a copy of its own.
void expect_converted_plainly(std::string_view text) {
    const std::vector<char> exact(text.begin(), text.end());
    const std::string_view source(exact.data(), exact.size());
    for (const LineBreakStyle style : {LineBreakStyle::CrLf, LineBreakStyle::Lf}) {
        const std::string expected = testing::converted_plainly(text, style);
        EXPECT_EQ(convert_line_breaks(source, style), expected)
            << ::testing::PrintToString(text) << " to LF only: " << (style == LineBreakStyle::Lf);
        ASSERT_EQ(converted_size(source, style), expected.size()) << ::testing::PrintToString(text);
        std::vector<char> out(expected.size());
        convert_line_breaks_into(source, style, out.data());
        EXPECT_EQ(std::string_view(out.data(), out.size()), expected)
            << ::testing::PrintToString(text);
        std::string own(text);
        convert_line_breaks_in_place(own, style);
        EXPECT_EQ(own, expected) << ::testing::PrintToString(text);
    }
}

// Long texts go sixteen bytes at a time; every break must come out the same wherever it falls
// against those blocks, and whatever stands around it: letters, or breaks of another kind.
TEST(LineBreaks, ABreakAnywhereInALongText) {
    for (const char filler : {'x', '\n', '\r'}) {
        for (const std::string_view line_break : {"\r\n", "\r", "\n", "\n\r", "\r\r\n"}) {
            for (std::size_t length = 0; length <= 80; ++length) {
                for (std::size_t at = 0; at <= length; ++at) {
                    std::string text(length, filler);
                    text.insert(at, line_break);
                    expect_converted_plainly(text);
                }
            }
        }
    }
}

// Breaks are counted sixteen bytes at a time in counters of one byte each, emptied before they
// overflow: texts of nothing but breaks fill every counter.
TEST(LineBreaks, TextsOfNothingButBreaks) {
    for (const std::string_view line_break : {"\r\n", "\r", "\n"}) {
        std::string text;
        for (int line = 0; line < 5000; ++line) {
            text += line_break;
        }
        expect_converted_plainly(text);
    }
}

TEST(LineBreaks, MixedBreaksInRandomTexts) {
    std::mt19937 random(20240611);
    const std::string_view pieces[] = {"a", "word ", "\xC3\xA9", "\r\n", "\r", "\n"};
    for (int trial = 0; trial < 3000; ++trial) {
        // From texts of all one kind of break to texts with hardly any break.
        std::uniform_int_distribution<std::size_t> piece(0, 5);
        std::bernoulli_distribution plain_letter(trial % 10 / 10.0);
        const auto count = std::uniform_int_distribution<std::size_t>(0, 200)(random);
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            text += plain_letter(random) ? std::string_view("a") : pieces[piece(random)];
        }
        expect_converted_plainly(text);
    }
}

}  // namespace
}  // namespace zd
