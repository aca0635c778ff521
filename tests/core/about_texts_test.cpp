/*
 * Tests the scrambling that keeps about-box texts out of the program's plain bytes, and the texts
 * themselves. A helper scrambles text one character at a time with its position, so round trips
 * can be checked against unscramble; other tests cover the compile-time ScrambledText, the
 * about-box fields, the author line, the last quotation and the badge caption.
 */
#include "core/about_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zd {
namespace {

std::string scrambled(std::string_view plain) {
    std::string stored(plain);
    // The position enters each character's scrambling, which is why equal letters side by side
    // come out different.
    for (std::size_t position = 0; position < stored.size(); ++position) {
        stored[position] = scramble_character(stored[position], position);
    }
    return stored;
}

TEST(ScramblingTest, EveryPrintableCharacterAtEveryPositionComesBack) {
    std::string all;
    // Three rounds of the 95 printable codes 0x20 to 0x7E put each code at three different
    // positions, 285 characters in all.
    for (int round = 0; round < 3; ++round) {
        for (int code = 0x20; code < 0x7F; ++code) {
            all.push_back(static_cast<char>(code));
        }
    }
    const std::string stored = scrambled(all);
    EXPECT_NE(stored, all);
    EXPECT_EQ(unscramble(stored), all);
    // Scrambling must map printable characters to printable ones.
    for (const char character : stored) {
        EXPECT_TRUE(scrambling::is_printable(character)) << static_cast<int>(character);
    }
}

TEST(ScramblingTest, LineBreaksAndUtf8BytesAreKept) {
    // Entries 1-2 hold CR LF and entries 4-6 two UTF-8 bytes and a tab; scrambling passes all of
    // them through unchanged.
    const std::string plain = "a\r\nb\xC2\xA9\tc";
    const std::string stored = scrambled(plain);
    EXPECT_EQ(stored.substr(1, 2), "\r\n");
    EXPECT_EQ(stored.substr(4, 3), "\xC2\xA9\t");
    EXPECT_EQ(unscramble(stored), plain);
}

TEST(ScramblingTest, RepeatedLettersDoNotStayAlike) {
    const std::string stored = scrambled("aaaa");
    EXPECT_NE(stored[0], stored[1]);
    EXPECT_NE(stored[1], stored[2]);
}

TEST(ScramblingTest, CompileTimeTextKeepsOnlyScrambledBytes) {
    // ScrambledText is built at compile time from a literal and keeps only scrambled bytes, so a
    // word of the plain text cannot be found in them, while plain() gives back all 17 characters.
    constexpr ScrambledText text = "quorl@example.org";
    EXPECT_EQ(text.stored().size(), 17U);
    EXPECT_EQ(text.stored().find("example"), std::string_view::npos);
    EXPECT_EQ(text.plain(), "quorl@example.org");
}

TEST(AboutTextsTest, AddressesAreUsableAndFictional) {
    // Every field must be non-empty; the mail address must hold no space and end on a reserved
    // example domain, and both web addresses must be https links on such a domain.
    const AboutTexts texts = about_texts();
    for (const std::string& text :
         {texts.author, texts.developed_using, texts.copyright, texts.comments_caption,
          texts.web_page_caption, texts.email_address, texts.web_address, texts.donation_address}) {
        EXPECT_FALSE(text.empty());
    }
    EXPECT_EQ(texts.email_address.find(' '), std::string::npos);
    EXPECT_TRUE(texts.email_address.ends_with("@example.org")) << texts.email_address;
    for (const std::string& address : {texts.web_address, texts.donation_address}) {
        EXPECT_TRUE(address.starts_with("https://")) << address;
        const bool fictional = address.find(".example.org") != std::string::npos ||
                               address.find(".example.com") != std::string::npos;
        EXPECT_TRUE(fictional) << address;
    }
    EXPECT_NE(texts.copyright.find("\xC2\xA9"), std::string::npos);
}

TEST(AboutTextsTest, AuthorLineEndsWithTheReleaseDate) {
    // The release date follows a comma and a space, even after an empty author.
    EXPECT_EQ(author_and_date("Written by Quorl"), "Written by Quorl, September 2007");
    EXPECT_EQ(author_and_date(""), ", September 2007");
}

TEST(AboutTextsTest, OwnWordsAreOneSentenceAndTheBadgeHasTwoLines) {
    // The last quotation must be one sentence, ending with a full stop and holding no ". " inside,
    // and must mention a donation; the badge caption holds exactly one line break, so it shows on
    // two lines.
    const std::string_view last = kQuotations.back();
    EXPECT_TRUE(last.ends_with("."));
    EXPECT_EQ(last.find(". "), std::string_view::npos);
    EXPECT_NE(last.find("donation"), std::string_view::npos);
    EXPECT_EQ(std::count(kOriginBadgeCaption.begin(), kOriginBadgeCaption.end(), '\n'), 1);
}

}  // namespace
}  // namespace zd
