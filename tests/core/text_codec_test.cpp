/*
 * Tests the text codec. It converts between Windows-1252 bytes and UTF-8. It decides how a file's
 * bytes decode, by its byte order mark or else by whether the bytes are valid UTF-8. It chooses
 * the bytes to write: definition files are Windows-1252 unless the text needs a marked UTF-8 file,
 * and settings files are Windows-1252 unless they need UTF-16. Most cases also decode what was
 * encoded and require the same text back, so no written file can read back as a different text.
 * Helpers that count and cut whole characters, test for ASCII and decode in place are checked too.
 */
#include "core/text_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "utf16_bytes.h"

namespace zd {
namespace {

using testing::ByteOrder;
using testing::utf16_file;
using testing::utf16_units;

// The 256 byte values in ascending order, NUL first.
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
    // Each byte decodes to exactly one character, 256 in all, including the five bytes
    // Windows-1252 leaves undefined.
    EXPECT_EQ(character_count(utf8), 256U);
    EXPECT_EQ(utf8_to_windows_1252(utf8), bytes);
    // These bytes begin with NUL, not a mark, and 0x80 follows 0x7F with no lead byte, so they are
    // not UTF-8. They must be written and read as plain Windows-1252.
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
    // nullopt covers characters Windows-1252 lacks and malformed UTF-8 alike.
    for (const auto text : cases) {
        EXPECT_EQ(utf8_to_windows_1252(text), std::nullopt) << text;
    }
}

struct FileCase {
    std::string_view text;
    std::string_view bytes;
};

TEST(TextCodec, FileBytesAreWindows1252UnlessTheTextNeedsUtf8) {
    // A text Windows-1252 can hold is written in it. Otherwise the file gets the UTF-8 mark
    // followed by UTF-8, as in the a-with-macron case.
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
    // Behind a mark, valid sequences still read as UTF-8 and each invalid byte reads alone as
    // Windows-1252. For example, E9 't' C3 A9 gives e acute, 't', e acute: the last two bytes form
    // one UTF-8 character. Two bytes EF BB are no mark, so they read as two Windows-1252
    // characters.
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

struct ReadCase {
    std::string name;
    std::string bytes;
    std::string text;
    FileEncoding encoding;
};

// Every file the program reads: what an editor saved, and what the user typed into it.
TEST(TextCodec, FileBytesReadAsTheTextTheirEditorSaved) {
    constexpr auto kLittle = ByteOrder::Little;
    constexpr auto kBig = ByteOrder::Big;
    // The same text as UTF-16 code units and as UTF-8, so the UTF-16 and Windows-1252 cases can
    // share one expected result.
    const std::u16string cafe = u"caf\u00E9 na\u00EFve \u20AC\r\n";
    const std::string cafe_utf8 = "caf\u00E9 na\u00EFve \u20AC\r\n";
    // Without a mark, a file reads as UTF-8 only when all its bytes are valid UTF-8 and some are
    // not ASCII. Empty and ASCII-only files report Windows-1252. In UTF-16, each unpaired
    // surrogate and a trailing odd byte become U+FFFD, and a high surrogate directly followed by a
    // low one still forms a pair.
    const std::vector<ReadCase> cases = {
        {"empty file", "", "", FileEncoding::Windows1252},
        {"UTF-8 mark alone", "\xEF\xBB\xBF", "", FileEncoding::Utf8WithMark},
        {"UTF-16 LE mark alone", "\xFF\xFE", "", FileEncoding::Utf16LittleEndian},
        {"UTF-16 BE mark alone", "\xFE\xFF", "", FileEncoding::Utf16BigEndian},
        {"UTF-8 behind the mark", "\xEF\xBB\xBF" + cafe_utf8, cafe_utf8,
         FileEncoding::Utf8WithMark},
        {"UTF-16 LE", utf16_file(cafe, kLittle), cafe_utf8, FileEncoding::Utf16LittleEndian},
        {"UTF-16 BE", utf16_file(cafe, kBig), cafe_utf8, FileEncoding::Utf16BigEndian},
        {"UTF-16 LE surrogate pair", utf16_file(u"a\U0001F600b", kLittle), "a\U0001F600b",
         FileEncoding::Utf16LittleEndian},
        {"UTF-16 BE surrogate pair", utf16_file(u"\U0001F600", kBig), "\U0001F600",
         FileEncoding::Utf16BigEndian},
        {"UTF-16 NUL character kept", utf16_file(std::u16string(u"a\0b", 3)),
         std::string("a\0b", 3), FileEncoding::Utf16LittleEndian},
        {"lone high surrogate inside", "\xFF\xFE" + utf16_units({0xD83D, u'a'}, kLittle), "\uFFFDa",
         FileEncoding::Utf16LittleEndian},
        {"lone high surrogate last", "\xFE\xFF" + utf16_units({u'a', 0xD83D}, kBig), "a\uFFFD",
         FileEncoding::Utf16BigEndian},
        {"lone low surrogate", "\xFF\xFE" + utf16_units({u'a', 0xDE00, u'b'}, kLittle), "a\uFFFDb",
         FileEncoding::Utf16LittleEndian},
        {"surrogates in the wrong order", "\xFF\xFE" + utf16_units({0xDE00, 0xD83D}, kLittle),
         "\uFFFD\uFFFD", FileEncoding::Utf16LittleEndian},
        {"two high surrogates, then a low one",
         "\xFF\xFE" + utf16_units({0xD83D, 0xD83D, 0xDE00}, kLittle), "\uFFFD\U0001F600",
         FileEncoding::Utf16LittleEndian},
        {"UTF-16 LE odd length", utf16_file(u"ab", kLittle) + "c", "ab\uFFFD",
         FileEncoding::Utf16LittleEndian},
        {"UTF-16 BE odd length", std::string("\xFE\xFF\x00", 3), "\uFFFD",
         FileEncoding::Utf16BigEndian},
        {"UTF-8 without a mark", cafe_utf8, cafe_utf8, FileEncoding::Utf8},
        {"UTF-8 without a mark, outside the basic plane", "\xF0\x9F\x98\x80 ok", "\U0001F600 ok",
         FileEncoding::Utf8},
        {"ASCII only", "plain\r\ntext", "plain\r\ntext", FileEncoding::Windows1252},
        {"Windows-1252", "caf\xE9 na\xEFve \x80\r\n", cafe_utf8, FileEncoding::Windows1252},
        // One byte that is not UTF-8 makes the whole file Windows-1252.
        {"valid UTF-8 but for the last byte", "caf\xC3\xA9 \xE9", "caf\u00C3\u00A9 \u00E9",
         FileEncoding::Windows1252},
        {"cut sequence at the end", "caf\xC3", "caf\u00C3", FileEncoding::Windows1252},
        {"overlong form", "\xC0\xAF", "\u00C0\u00AF", FileEncoding::Windows1252},
        {"UTF-8 of a surrogate", "\xED\xA0\x80", "\u00ED\u00A0\u20AC", FileEncoding::Windows1252},
        // The price of reading editors' UTF-8: Windows-1252 "Ã©" has the bytes of UTF-8 "é".
        {"Windows-1252 that happens to be UTF-8", "\xC3\xA9", "\u00E9", FileEncoding::Utf8},
        {"one byte FF", "\xFF", "\u00FF", FileEncoding::Windows1252},
        {"one byte FE", "\xFE", "\u00FE", FileEncoding::Windows1252},
        {"half a UTF-8 mark", "\xEF\xBB", "\u00EF\u00BB", FileEncoding::Windows1252},
    };
    for (const auto& [name, bytes, text, encoding] : cases) {
        const auto decoded = decode_file(bytes);
        EXPECT_EQ(decoded.text, text) << name;
        EXPECT_EQ(decoded.encoding, encoding) << name;
        // decode_file and decode_file_text must agree on the text for every case.
        EXPECT_EQ(decode_file_text(bytes), text) << name;
    }
}

struct EncodeCase {
    std::string text;
    FileEncoding encoding;
    std::optional<std::string> bytes;
};

// encode_file_text_as returns nullopt when the bytes in the asked-for encoding would decode to a
// different text. Windows-1252 fails where its bytes are valid UTF-8 or start with a mark, and
// unmarked UTF-8 fails for a text starting with U+FEFF. Empty text in UTF-16 little-endian is just
// its two-byte mark.
TEST(TextCodec, TextIsWrittenInAnEncodingOnlyWhereItReadsBackTheSame) {
    const std::vector<EncodeCase> cases = {
        {"caf\u00E9 \u20AC", FileEncoding::Windows1252, "caf\xE9 \x80"},
        {"\u0101", FileEncoding::Windows1252, std::nullopt},
        // These Windows-1252 bytes would read back as UTF-8 or as a marked file.
        {"\u00C3\u00A9", FileEncoding::Windows1252, std::nullopt},
        {"\u00FF\u00FEa", FileEncoding::Windows1252, std::nullopt},
        {"\u00FE\u00FFa", FileEncoding::Windows1252, std::nullopt},
        {"\u00EF\u00BB\u00BFa", FileEncoding::Windows1252, std::nullopt},
        {"ascii", FileEncoding::Utf8, "ascii"},
        {"\u0101", FileEncoding::Utf8, "\u0101"},
        {"\uFEFFa", FileEncoding::Utf8, std::nullopt},
        {"\u0101", FileEncoding::Utf8WithMark, "\xEF\xBB\xBF\u0101"},
        {"a\r\n\U0001F600", FileEncoding::Utf16LittleEndian,
         utf16_file(u"a\r\n\U0001F600", ByteOrder::Little)},
        {"a\r\n\U0001F600", FileEncoding::Utf16BigEndian,
         utf16_file(u"a\r\n\U0001F600", ByteOrder::Big)},
        {"", FileEncoding::Utf16LittleEndian, "\xFF\xFE"},
    };
    for (const auto& [text, encoding, bytes] : cases) {
        const auto written = encode_file_text_as(text, encoding);
        EXPECT_EQ(written, bytes) << text;
        if (written) {
            EXPECT_EQ(decode_file_text(*written), text) << text;
        }
    }
}

TEST(TextCodec, DefinitionFilesAvoidWindows1252BytesThatWouldReadAsAnotherText) {
    // For these texts encode_file_text leaves Windows-1252 for marked UTF-8, since their
    // Windows-1252 bytes would read as UTF-8 or as a UTF-16 mark.
    for (const std::string_view text : {"\u00C3\u00A9", "\u00FF\u00FEa", "\u00FE\u00FFa"}) {
        EXPECT_EQ(encode_file_text(text), std::string(kUtf8Mark) + std::string(text)) << text;
        EXPECT_EQ(decode_file_text(encode_file_text(text)), text) << text;
    }
}

struct SettingsCase {
    std::string text;
    FileEncoding arrived;
    std::string bytes;
};

TEST(TextCodec, SettingsFileIsWindows1252OrElseUtf16LittleEndian) {
    const std::string cafe = "[plet]\r\nk=caf\u00E9\r\n";
    const std::string cafe_1252 = "[plet]\r\nk=caf\xE9\r\n";
    const std::string cafe_utf16 = utf16_file(u"[plet]\r\nk=caf\u00E9\r\n");
    const std::string omega = "[plet]\r\nk=\u03A9 \U0001F600\r\n";
    const std::string omega_utf16 = utf16_file(u"[plet]\r\nk=\u03A9 \U0001F600\r\n");
    // How the file arrived matters only for choosing between the two outputs. A text Windows-1252
    // can hold is written in it unless it arrived as UTF-16, and both UTF-16 byte orders lead to
    // the same output. Text beyond Windows-1252, like the omega and emoji line, is always written
    // as UTF-16.
    const std::vector<SettingsCase> cases = {
        {cafe, FileEncoding::Windows1252, cafe_1252},
        {cafe, FileEncoding::Utf8, cafe_1252},
        {cafe, FileEncoding::Utf8WithMark, cafe_1252},
        {cafe, FileEncoding::Utf16LittleEndian, cafe_utf16},
        {cafe, FileEncoding::Utf16BigEndian, cafe_utf16},
        {omega, FileEncoding::Windows1252, omega_utf16},
        {omega, FileEncoding::Utf8, omega_utf16},
        {omega, FileEncoding::Utf8WithMark, omega_utf16},
        {omega, FileEncoding::Utf16BigEndian, omega_utf16},
        // Windows-1252 could hold these, but the bytes would read back as another text.
        {"k=\u00C3\u00A9\r\n", FileEncoding::Windows1252, utf16_file(u"k=\u00C3\u00A9\r\n")},
        {"\u00EF\u00BB\u00BF[plet]\r\n", FileEncoding::Windows1252,
         utf16_file(u"\u00EF\u00BB\u00BF[plet]\r\n")},
    };
    for (const auto& [text, arrived, bytes] : cases) {
        EXPECT_EQ(encode_settings_text(text, arrived), bytes)
            << text << " arrived as " << static_cast<int>(arrived);
        EXPECT_EQ(decode_file_text(bytes), text) << text;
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
    // Counts code points, not bytes: these four characters take 2, 3, 4 and 1 bytes.
    EXPECT_EQ(character_count("\u00E9\u20AC\U0001F600x"), 4U);

    // The cut never splits a character. Asking for 3 here gives the first 9 bytes, and a count
    // beyond the length gives the whole text.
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

TEST(TextCodec, AsciiIsEveryByteBelow128WhereverTheOthersStand) {
    EXPECT_TRUE(is_ascii(""));
    EXPECT_TRUE(is_ascii("plain text\r\n\x7F"));
    // Bytes are looked at eight at a time: a high byte first, last, at either edge of a
    // group of eight and in the bytes beyond the last whole group.
    for (const std::size_t at : {0, 7, 8, 15, 16, 19}) {
        std::string text(20, 'a');
        text[at] = '\x80';
        EXPECT_FALSE(is_ascii(text)) << at;
    }
}

TEST(TextCodec, DecodingInPlaceGivesTheTextThatDecodingGives) {
    using std::string_view_literals::operator""sv;
    // The sv literals keep the zero bytes of the UTF-16 files, which plain literals would cut at
    // the first NUL.
    const std::vector<std::string_view> files = {
        "",
        "plain\r\ntext",
        "\xEF\xBB\xBF",
        "\xEF\xBB\xBFplain behind the mark",
        "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9",
        "\xEF\xBB\xBF"
        "caf\xE9",
        "caf\xE9 \x80",
        "caf\xC3\xA9 without a mark",
        "\xEF\xBB",
        // UTF-16, which holds zero bytes.
        "\xFF\xFEh\0i\0"sv,
        "\xFE\xFF\0h\0i"sv,
    };
    for (const std::string_view file : files) {
        // A copy, because decoding in place overwrites the bytes it is given.
        std::string bytes(file);
        decode_file_text_in_place(bytes);
        EXPECT_EQ(bytes, decode_file_text(file)) << file;
    }
}

}  // namespace
}  // namespace zd
