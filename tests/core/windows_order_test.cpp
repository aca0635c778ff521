#include "core/windows_order.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace zd {
namespace {

// Texts rewritten for sorting must come back byte for byte, whatever their characters: the
// edges of each length of the rewritten form are here.
TEST(WindowsOrder, EveryValidTextComesBackUnchanged) {
    const std::vector<std::string_view> texts = {
        "caf\xC3\xA9\r\n\xE2\x82\xAC 5",
        "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D",  // the five bytes the code page leaves out
        "\xC2\x80\xC2\x9F",                          // controls the code page has no byte for
        "\xDF\xBF\xE0\xA0\x80",                      // U+07FF, U+0800
        "\xEF\xBF\xBF\xF0\x90\x80\x80",              // U+FFFF, U+10000
        "\xF4\x8F\xBF\xBF",                          // U+10FFFF
        "\xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80",
    };
    for (const auto text : texts) {
        std::string rewritten(text);
        ASSERT_TRUE(to_windows_order(rewritten)) << testing::PrintToString(text);
        from_windows_order(rewritten);
        EXPECT_EQ(rewritten, text) << testing::PrintToString(text);
    }
}

TEST(WindowsOrder, AsciiAndInvalidTextsAreLeftAsTheyStand) {
    for (const std::string_view text :
         {std::string_view(""), std::string_view("plain ASCII\r\n"), std::string_view("\xFF"),
          std::string_view("ok \xC3"), std::string_view("\xED\xA0\x80"),
          std::string_view("\xC0\xAF")}) {
        std::string kept(text);
        EXPECT_FALSE(to_windows_order(kept)) << testing::PrintToString(text);
        EXPECT_EQ(kept, text);
    }
}

TEST(WindowsOrder, ByteOrderOfTheRewrittenTextIsTheCodePageOrder) {
    // Ascending in Windows-1252: 7E, 80 (euro), 93 (curly quote), A0, C4, FF, then characters
    // the code page lacks by code point.
    const std::vector<std::string_view> ascending = {
        "~",        "\xE2\x82\xAC", "\xE2\x80\x9C", "\xC2\xA0",     "\xC3\x84",
        "\xC3\xBF", "\xC2\x80",     "\xE4\xB8\xAD", "\xEF\xBF\xBF", "\xF0\x9F\x98\x80",
    };
    for (std::size_t i = 1; i < ascending.size(); ++i) {
        std::string before(ascending[i - 1]);
        std::string after(ascending[i]);
        to_windows_order(before);
        to_windows_order(after);
        EXPECT_LT(before, after) << testing::PrintToString(ascending[i - 1]) << " before "
                                 << testing::PrintToString(ascending[i]);
    }
}

}  // namespace
}  // namespace zd
