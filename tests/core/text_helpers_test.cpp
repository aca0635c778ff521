#include "core/text_helpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_error.h"

namespace zd {
namespace {

// The message of the AppError that `action` throws, or a note that it threw none.
template <typename Action>
std::string error_message_of(Action action) {
    try {
        action();
    } catch (const AppError& error) {
        return error.what();
    }
    return "no error";
}

struct NumberCase {
    std::string_view text;
    std::int32_t number;
};

TEST(NumberFromText, KeepsDigitsAndOneLeadingSign) {
    const std::vector<NumberCase> cases = {
        {"BitBtn17", 17},
        {"View_45_Buttons_Option", 45},
        {"1-2", 12},
        {"a-1b2", -12},
        {"Edit", 0},
        {"", 0},
        {"+7", 7},
        {"x+y7", 7},
        {"--5", -5},
        {"-+5", -5},
        {"+-5", 5},
        {"5-", 5},
        {"-0", 0},
        {"007", 7},
        {"Button_Group12_Caption", 12},
        {"2147483647", std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"-00000000000002147483648", std::numeric_limits<std::int32_t>::min()},
        {"\xC3\xA9t\xC3\xA9 3", 3},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(Number_From_Text(text), number) << text;
    }
}

struct BadNumberCase {
    std::string_view text;
    std::string_view message;
};

TEST(NumberFromText, LoneSignOrOutOfRangeIsAConversionError) {
    const std::vector<BadNumberCase> cases = {
        {"-", "'-' is not a valid integer value"},
        {"Name+", "'+' is not a valid integer value"},
        {"a-b-c", "'-' is not a valid integer value"},
        {"2147483648", "'2147483648' is not a valid integer value"},
        {"-2147483649", "'-2147483649' is not a valid integer value"},
        {"x99999999999999999999999y", "'99999999999999999999999' is not a valid integer value"},
        {"+4-294-967-296", "'+4294967296' is not a valid integer value"},
    };
    for (const auto& bad : cases) {
        EXPECT_EQ(error_message_of([&] { Number_From_Text(bad.text); }), bad.message) << bad.text;
    }
}

struct FieldCase {
    std::string_view text;
    std::string_view separator;
    int field;
    std::int32_t number;
};

TEST(NumberFromField, TakesOneFieldOrTheWholeTextWithoutSeparator) {
    const std::vector<FieldCase> cases = {
        {"BitBtn17", ",", 1, 17},
        {"View_60_Buttons_Option", ",", 1, 60},
        {"4 175 28 22 10 BitBtn1", " ", 1, 4},
        {"4 175 28 22 10 BitBtn1", " ", 2, 175},
        {"4 175 28 22 10 BitBtn1", " ", 3, 28},
        {"4 175 28 22 10 BitBtn1", " ", 4, 22},
        {"4 175 28 22 10 BitBtn1", " ", 5, 10},
        {"4 175 28 22 10 BitBtn1", " ", 6, 1},
        {"4 175 28 22 10 BitBtn1", " ", 7, 1},
        {"640 480", " ", 2, 480},
        {"-8 12", " ", 1, -8},
        // Without the separator the text is one field, whichever field is asked.
        {"BitBtn17", ",", 2, 17},
        {"BitBtn17", ",", 9, 17},
        {"12", " ", 0, 12},
        // A field beyond the last gives the last field.
        {"1,2,3", ",", 5, 3},
        {"1,,3", ",", 2, 0},
        {"a1::b2::c3", "::", 2, 2},
        {"5 6", "", 2, 56},
    };
    for (const auto& [text, separator, field, number] : cases) {
        EXPECT_EQ(Number_From_Field(text, separator, field), number)
            << text << " / '" << separator << "' / " << field;
    }
}

TEST(NumberFromField, AnOversizedFieldIsAConversionError) {
    EXPECT_EQ(error_message_of([] { Number_From_Field("1 99999999999 3", " ", 2); }),
              "'99999999999' is not a valid integer value");
}

struct ReplaceCase {
    std::string_view source;
    std::string_view find;
    std::string_view replacement;
    std::string_view result;
};

const std::string kMarker = "\x01\x02\x03\x04\x05\x01";

TEST(ReplaceAllText, ReplacesEveryOccurrenceAgainFromTheStart) {
    const std::vector<ReplaceCase> cases = {
        {"KQ17.mem", ".mem", ".tmp", "KQ17.tmp"},
        {"one two one", "one", "1", "1 two 1"},
        {"abc", "x", "y", "abc"},
        {"aaaa", "a", "", ""},
        // An occurrence formed across the edge of a replacement is replaced too.
        {"aabb", "ab", "", ""},
        {"xaab", "ab", "b", "xb"},
        {"aab", "ab", "ba", "baa"},
        {"abbb", "ab", "a", "a"},
        {"a-b-c", "-", "a", "aabac"},
        // Empty source or empty find: the source unchanged.
        {"", "a", "b", ""},
        {"abc", "", "x", "abc"},
        {"", "", "", ""},
    };
    for (const auto& [source, find, replacement, result] : cases) {
        EXPECT_EQ(Replace_All_Text(source, find, replacement), result)
            << source << " / " << find << " / " << replacement;
    }
}

TEST(ReplaceAllText, FindInsideReplacementReplacesEachOccurrenceOnce) {
    const std::vector<ReplaceCase> cases = {
        {"abc", "b", "bb", "abbc"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"aaaa", "aa", "aaa", "aaaaaa"},
        {"x y", " ", "  ", "x  y"},
        {"\r\n\r\n", "\r\n", "\r\n\r\n", "\r\n\r\n\r\n\r\n"},
        // A find inside the marker: replacing through the marker would never end.
        {"x\x01y", "\x01", "\x01\x01", "x\x01\x01y"},
        {"\x02\x03", "\x02\x03", "<\x02\x03>", "<\x02\x03>"},
    };
    for (const auto& [source, find, replacement, result] : cases) {
        EXPECT_EQ(Replace_All_Text(source, find, replacement), result)
            << source << " / " << find << " / " << replacement;
    }
}

TEST(ReplaceAllText, ControlCodesOfTheMarkerInTheTextAreKept) {
    // A marker already in the text stays as it is, and one inside the replacement too.
    EXPECT_EQ(Replace_All_Text(kMarker + "a", "a", "aa"), kMarker + "aa");
    EXPECT_EQ(Replace_All_Text("ab", "a", "a" + kMarker), "a" + kMarker + "b");
}

TEST(ReplaceAllText, RewritingThatWouldGrowWithoutBoundGivesTheSinglePassResult) {
    // "ab" -> "bbaa" read again from the start doubles the b's for every a before them:
    // 2^64 characters here. The rewriting stops and each occurrence is replaced once.
    const std::string source = std::string(64, 'a') + "b";
    EXPECT_EQ(Replace_All_Text(source, "ab", "bbaa"), std::string(63, 'a') + "bbaa");
}

TEST(ReplaceAllText, LongInputs) {
    constexpr std::size_t kHalf = 1 << 19;
    // Every removal joins an "a" and a "b" across its edge, half a million times.
    EXPECT_EQ(Replace_All_Text(std::string(kHalf, 'a') + std::string(kHalf, 'b'), "ab", ""), "");

    // A long, repetitive find that almost matches everywhere.
    const std::string find = std::string(1000, 'a') + "b";
    std::string source;
    for (int i = 0; i < 1000; ++i) {
        source += std::string(999, 'a') + "c";
    }
    source += find;
    EXPECT_EQ(Replace_All_Text(source, find, "X"),
              source.substr(0, source.size() - find.size()) + "X");

    std::string lines;
    std::string expected;
    for (std::size_t i = 0; i < kHalf / 8; ++i) {
        lines += "line\r\n";
        expected += "line\r\n\r\n";
    }
    EXPECT_EQ(Replace_All_Text(lines, "\r\n", "\r\n\r\n"), expected);
}

}  // namespace
}  // namespace zd
