/*
 * Checks the three whole-text case conversions and the single-line title case against fixed
 * inputs. Only ASCII letters change, and UTF-8 multibyte sequences pass through untouched. Title
 * case raises the letter right after a line start, space, hyphen, underscore or backslash, and
 * lowers every other letter.
 */
#include "core/letter_case.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace zd {
namespace {

// One input together with the text that each of the upper, lower and title conversions must return
// for it.
struct CaseChange {
    std::string_view text;
    std::string_view upper;
    std::string_view lower;
    std::string_view title;
};

TEST(LetterCase, OnlyAsciiLettersChange) {
    // The "@[`{" row holds the bytes just outside A–Z and a–z, which must stay as they are.
    const std::vector<CaseChange> cases = {
        {"", "", "", ""},
        {"gr\xC3\xBC\xC3\x9F"
         "e",
         "GR\xC3\xBC\xC3\x9F"
         "E",
         "gr\xC3\xBC\xC3\x9F"
         "e",
         "Gr\xC3\xBC\xC3\x9F"
         "e"},
        {"\xC3\x84"
         "BC",
         "\xC3\x84"
         "BC",
         "\xC3\x84"
         "bc",
         "\xC3\x84"
         "bc"},
        {"THE QUICK_BROWN-FOX\tJUMPS", "THE QUICK_BROWN-FOX\tJUMPS", "the quick_brown-fox\tjumps",
         "The Quick_Brown-Fox\tjumps"},
        {"hello-world o'neil e.g. c:\\my_files", "HELLO-WORLD O'NEIL E.G. C:\\MY_FILES",
         "hello-world o'neil e.g. c:\\my_files", "Hello-World O'neil E.g. C:\\My_Files"},
        {"@[`{ az AZ", "@[`{ AZ AZ", "@[`{ az az", "@[`{ Az Az"},
        {"a/b (c) 1d  e", "A/B (C) 1D  E", "a/b (c) 1d  e", "A/b (c) 1d  E"},
        // Every line starts a word; line breaks and their number stay.
        {"one\r\ntwo\r\n\r\nTHREE\r\n", "ONE\r\nTWO\r\n\r\nTHREE\r\n",
         "one\r\ntwo\r\n\r\nthree\r\n", "One\r\nTwo\r\n\r\nThree\r\n"},
        // A lone LF or CR is a character inside its line, not a line start.
        {"ab\ncd\ref", "AB\nCD\rEF", "ab\ncd\ref", "Ab\ncd\ref"},
    };
    for (const auto& [text, upper, lower, title] : cases) {
        // The input row is streamed on failure so that a failing case names itself.
        EXPECT_EQ(Upper_Case_Lines(std::string(text)), upper) << text;
        EXPECT_EQ(Lower_Case_Lines(std::string(text)), lower) << text;
        EXPECT_EQ(Title_Case_Lines(std::string(text)), title) << text;
    }
}

// A separator at the very start still makes the next letter a word start.
TEST(LetterCase, TitleCaseOfOneLine) {
    EXPECT_EQ(Title_Case_Line("hello-world o'neil e.g. c:\\my_files"),
              "Hello-World O'neil E.g. C:\\My_Files");
    EXPECT_EQ(Title_Case_Line("-x _y \\z"), "-X _Y \\Z");
    EXPECT_EQ(Title_Case_Line(""), "");
}

}  // namespace
}  // namespace zd
