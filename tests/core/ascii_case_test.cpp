/*
 * Tests case changes and comparison that give case only to the 52 ASCII letters, leaving every
 * other byte, UTF-8 bytes included, as it is.
 */
#include "core/ascii_case.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace zd {
namespace {

TEST(AsciiCase, OnlyAsciiLettersHaveACase) {
    // All 256 byte values pass through char, so on platforms with signed char the negative values
    // are covered too.
    for (int code = 0; code < 256; ++code) {
        const auto c = static_cast<char>(code);
        const bool small = code >= 'a' && code <= 'z';
        const bool capital = code >= 'A' && code <= 'Z';
        // Capital and small letters are 32 apart, as 'A' (65) and 'a' (97).
        EXPECT_EQ(ascii_upper(c), small ? static_cast<char>(code - 32) : c) << code;
        EXPECT_EQ(ascii_lower(c), capital ? static_cast<char>(code + 32) : c) << code;
    }
}

struct Comparison {
    std::string_view left;
    std::string_view right;
    bool equal;
};

TEST(AsciiCase, EqualIgnoringCase) {
    const std::vector<Comparison> cases = {
        {"", "", true},
        {"KQ1.MEM", "kq1.mem", true},
        {"Button1.mem", "BUTTON1.MEM", true},
        {"kq1.mem", "kq1.mem ", false},
        {"kq1", "kq2", false},
        // Bytes 0x20 apart that are not letters.
        {"@[\\]^_", "`{|}~\x7F", false},
        // Letters beyond ASCII keep their case: "É" and "é".
        {"\xC3\x89", "\xC3\xA9", false},
        {"\xC3\x89t\xC3\xA9", "\xC3\x89T\xC3\xA9", true},
    };
    // Each pair is checked in both orders, so the result must not depend on which side is which.
    for (const auto& [left, right, equal] : cases) {
        EXPECT_EQ(equal_ignoring_ascii_case(left, right), equal) << left << " / " << right;
        EXPECT_EQ(equal_ignoring_ascii_case(right, left), equal) << right << " / " << left;
    }
}

}  // namespace
}  // namespace zd
