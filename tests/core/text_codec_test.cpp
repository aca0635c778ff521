#include "core/text_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace zd {
namespace {

std::string all_bytes() {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) {
        bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

TEST(TextCodec, EveryWindows1252ByteRoundTrips) {
    const auto bytes = all_bytes();
    const auto utf8 = windows_1252_to_utf8(bytes);
    EXPECT_EQ(character_count(utf8), 256U);
    EXPECT_EQ(utf8_to_windows_1252(utf8), bytes);
    EXPECT_EQ(encode_file_text(utf8), bytes);
    EXPECT_EQ(decode_file_text(bytes), utf8);
}

struct ByteCase {
    std::string_view byte;
    std::string_view utf8;
};

TEST(TextCodec, Windows1252CharactersAsUtf8) {
    const std::vector<ByteCase> cases = {
        {"A", "A"},
        {"\x80", "\u20AC"},    // euro sign
        {"\x81", "\xC2\x81"},  // undefined: U+0081
        {"\x8D", "\xC2\x8D"},  // undefined: U+008D
        {"\x8F", "\xC2\x8F"},  // undefined: U+008F
        {"\x90", "\xC2\x90"},  // undefined: U+0090
        {"\x9D", "\xC2\x9D"},  // undefined: U+009D
        {"\x8A", "\u0160"},    // S with caron
        {"\x99", "\u2122"},    // trade mark
        {"\x9F", "\u0178"},    // Y with diaeresis
        {"\xA0", "\xC2\xA0"},  // no-break space
        {"\xE9", "\u00E9"},    // e acute
        {"\xFF", "\u00FF"},    // y with diaeresis
        {std::string_view("\0", 1), std::string_view("\0", 1)},
    };
    for (const auto& [byte, utf8] : cases) {
        EXPECT_EQ(windows_1252_to_utf8(byte), utf8);
        EXPECT_EQ(utf8_to_windows_1252(utf8), std::string(byte));
    }
}

TEST(TextCodec, Utf8ThatWindows1252CannotHold) {
    const std::vector<std::string_view> cases = {
        "\u0101",            // a with macron
        "\u65E5\u672C",      // two CJK characters
        "\xC2\x80",          // U+0080: byte 80 is the euro sign, not this
        "\U0001F600",        // outside the basic plane
        "\xC3",              // cut sequence
        "\xC0\xAF",          // overlong form
        "\xED\xA0\x80",      // surrogate
        "\xF4\x90\x80\x80",  // above U+10FFFF
        "\xFF",              // not UTF-8 at all
    };
    for (const auto text : cases) {
        EXPECT_EQ(utf8_to_windows_1252(text), std::nullopt) << text;
    }
}

struct FileCase {
    std::string_view text;
    std::string_view bytes;
};

TEST(TextCodec, FileBytesAreWindows1252UnlessTheTextNeedsUtf8) {
    const std::vector<FileCase> cases = {
        {"", ""},
        {"one\r\ntwo", "one\r\ntwo"},
        {"caf\u00E9 \u20AC5",
         "caf\xE9 \x80"
         "5"},
        {"a\u0101b",
         "\xEF\xBB\xBF"
         "a\u0101b"},
        {"\u65E5\u672C\r\n", "\xEF\xBB\xBF\u65E5\u672C\r\n"},
        // Windows-1252 bytes that would start with the mark must not read back as UTF-8.
        {"\u00EF\u00BB\u00BFx", "\xEF\xBB\xBF\u00EF\u00BB\u00BFx"},
        {"\uFEFFx", "\xEF\xBB\xBF\xEF\xBB\xBFx"},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(encode_file_text(text), bytes) << text;
        EXPECT_EQ(decode_file_text(bytes), text) << text;
    }
}

struct DecodeCase {
    std::string_view bytes;
    std::string_view text;
};

TEST(TextCodec, InvalidUtf8BehindTheMarkReadsByteByByteAsWindows1252) {
    const std::vector<DecodeCase> cases = {
        {"\xEF\xBB\xBF", ""},
        {"\xEF\xBB\xBF"
         "caf\xE9",
         "caf\u00E9"},
        {"\xEF\xBB\xBF"
         "\xE9t\xC3\xA9",
         "\u00E9t\u00E9"},
        {"\xEF\xBB\xBF"
         "\x80\xC3",
         "\u20AC\u00C3"},
        {"\xEF\xBB\xBF"
         "\xE6\x97",
         "\u00E6\u2014"},
        {"\xEF\xBB\xBF"
         "\xC0\xAF",
         "\u00C0\u00AF"},
        {"\xEF\xBB\xBF"
         "\xED\xA0\x80",
         "\u00ED\u00A0\u20AC"},
        {"\xEF\xBB", "\u00EF\u00BB"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(decode_file_text(bytes), text);
    }
}

struct LineBreakCase {
    std::string_view text;
    std::string_view normalised;
};

TEST(TextCodec, EveryLineBreakBecomesCrLf) {
    const std::vector<LineBreakCase> cases = {
        {"", ""},
        {"one", "one"},
        {"one\r\ntwo", "one\r\ntwo"},
        {"one\ntwo", "one\r\ntwo"},
        {"one\rtwo", "one\r\ntwo"},
        {"one\n\rtwo", "one\r\n\r\ntwo"},
        {"a\r\n\nb\rc\r\r\nd", "a\r\n\r\nb\r\nc\r\n\r\nd"},
        {"end\r", "end\r\n"},
        {"end\n", "end\r\n"},
        {"end\r\n", "end\r\n"},
        {"\n", "\r\n"},
        {"\r", "\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"\r\r", "\r\n\r\n"},
    };
    for (const auto& [text, normalised] : cases) {
        EXPECT_EQ(normalise_line_breaks(text), normalised);
    }
}

struct PrefixCase {
    std::string_view text;
    std::size_t characters;
    std::string_view prefix;
};

TEST(TextCodec, CharactersAreCountedAndCutWhole) {
    EXPECT_EQ(character_count(""), 0U);
    EXPECT_EQ(character_count("abc"), 3U);
    EXPECT_EQ(character_count("\u00E9\u20AC\U0001F600x"), 4U);

    const std::vector<PrefixCase> cases = {
        {"abc", 0, ""},
        {"abc", 2, "ab"},
        {"abc", 3, "abc"},
        {"abc", 9, "abc"},
        {"\u00E9\u20AC\U0001F600x", 1, "\u00E9"},
        {"\u00E9\u20AC\U0001F600x", 2, "\u00E9\u20AC"},
        {"\u00E9\u20AC\U0001F600x", 3, "\u00E9\u20AC\U0001F600"},
    };
    for (const auto& [text, characters, prefix] : cases) {
        EXPECT_EQ(first_characters(text, characters), prefix);
    }
}

}  // namespace
}  // namespace zd
