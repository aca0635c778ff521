/*
 * Tests JoinedText, which joins string_view constants at compile time, and the titles built from
 * the version.
 */
#include "core/application_title.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>

#include "core/about_texts.h"
#include "core/joined_text.h"
#include "core/version.h"

namespace zd {
namespace {

// An empty part, to show it adds nothing wherever it stands.
constexpr std::string_view kEmpty;
constexpr std::string_view kFirst = "ab";
// Two UTF-8 bytes and " c", four bytes, so joined after "ab" the text measures 6.
constexpr std::string_view kSecond = "\xC2\xA9 c";

TEST(JoinedTextTest, PartsFollowOneAnotherInOrder) {
    EXPECT_EQ((JoinedText<kFirst, kSecond>::kText), "ab\xC2\xA9 c");
    EXPECT_EQ((JoinedText<kSecond, kFirst>::kText), "\xC2\xA9 cab");
    EXPECT_EQ((JoinedText<kEmpty, kFirst, kEmpty, kFirst>::kText), "abab");
    EXPECT_EQ((JoinedText<kEmpty>::kText), "");
}

TEST(JoinedTextTest, IsAConstantOfTheCompiler) {
    static_assert(JoinedText<kFirst, kFirst>::kText == "abab");
    static_assert(JoinedText<kFirst, kSecond>::kText.size() == 6);
}

TEST(ApplicationTitleTest, VersionIsTheNumbersAndTheLetterOfTheBuild) {
    // Digits, a dot, digits and at most one capital letter, such as "1.2" or "10.04B".
    EXPECT_TRUE(std::regex_match(std::string(kVersion), std::regex("[0-9]+\\.[0-9]+[A-Z]?")))
        << kVersion;
}

TEST(ApplicationTitleTest, EveryTitleCarriesTheVersion) {
    const std::string title = "Zadudeded v" + std::string(kVersion);
    EXPECT_EQ(kApplicationTitle, title);
    EXPECT_EQ(kProductName, title);
    // The about caption wraps the same title between "About " and " ...".
    EXPECT_EQ(kAboutBoxCaption, "About " + title + " ...");
}

}  // namespace
}  // namespace zd
