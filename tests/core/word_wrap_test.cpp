/*
 * Tests for the word wrap. wrap_text splits the text into lines at each CR, where an LF right
 * after the CR belongs to the break. It cuts each line into pieces of at most `width` UTF-8
 * characters, breaking after the last space among the first `width` characters, or hard at `width`
 * when there is none, and ends every piece with CR LF. A randomised test compares wrap_text with
 * reference_wrap. Word_Wrap_Lines counts a prefix against the width, and Word_Wrap_File rewrites a
 * file in place in its own encoding or returns false and leaves it alone.
 */
#include "core/word_wrap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "held_file.h"
#include "platform/platform_file_system.h"
#include "temp_dir.h"
#include "utf16_bytes.h"

namespace zd {
namespace {

// Joins `times` copies of `piece`; zero times gives the empty string.
std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

std::string x(std::size_t count) {
    return std::string(count, 'x');
}

// "é" takes two bytes in UTF-8 but counts as one character.
const std::string e_acute = "\xC3\xA9";

// The width is an int so that the cases can pass zero and negative widths, which the wrap treats
// as one.
struct WrapCase {
    std::string_view name;
    std::string text;
    int width;
    std::string wrapped;
};

TEST(WordWrap, BreaksLinesAtTheirLastSpace) {
    const std::string line69 = repeated("word ", 13) + "word";  // 69 characters
    const std::string line70 = x(68) + " y";                    // last space at 69
    const std::string line70_space65 = x(64) + " " + x(5);      // last space at 65
    // A line of exactly the width is still cut at its last space, for example x(68) + " y" at
    // width 70. Without a space it stays whole, as "abcde" does at width 5. A lone LF counts as an
    // ordinary character, and a lone CR is a break.
    const std::vector<WrapCase> cases = {
        {"empty text", "", 70, ""},
        {"69 characters stay", line69 + "\r\n", 70, line69 + "\r\n"},
        {"70 characters break at their last space", line70, 70, x(68) + " \r\ny\r\n"},
        {"70 characters, last space at 65", line70_space65, 70, x(64) + " \r\n" + x(5) + "\r\n"},
        {"150 characters without a space", x(150), 70,
         x(70) + "\r\n" + x(70) + "\r\n" + x(10) + "\r\n"},
        {"exactly the width without a space", "abcde", 5, "abcde\r\n"},
        {"runs of spaces are kept", "aaa   bbb", 5, "aaa  \r\n bbb\r\n"},
        {"a leading space can be the break", " " + x(8), 5, " \r\nxxxxx\r\nxxx\r\n"},
        {"trailing spaces after a hard cut", "abc  ", 3, "abc\r\n  \r\n"},
        {"tabs do not break", "aaaa\tbbbb", 5, "aaaa\t\r\nbbbb\r\n"},
        {"empty lines are kept", "a\r\n\r\n\r\nb\r\n", 70, "a\r\n\r\n\r\nb\r\n"},
        {"a break is added at the end", "a\r\nb", 70, "a\r\nb\r\n"},
        {"only a break", "\r\n", 70, "\r\n"},
        {"a lone LF is a character", "ab\ncd", 3, "ab\n\r\ncd\r\n"},
        {"a lone CR ends its line", "ab\rcd", 70, "ab\r\ncd\r\n"},
        {"CR CR LF is two breaks", "a\r\r\nb", 70, "a\r\n\r\nb\r\n"},
        {"LF CR is a character then a break", "a\n\rb", 70, "a\n\r\nb\r\n"},
        {"text after character 26 is kept",
         "ab\x1a"
         "cd\r\nef",
         70,
         "ab\x1a"
         "cd\r\nef\r\n"},
        {"widths count characters", repeated(e_acute, 75), 70,
         repeated(e_acute, 70) + "\r\n" + repeated(e_acute, 5) + "\r\n"},
        {"no character is split at the cut", x(69) + e_acute + e_acute, 70,
         x(69) + e_acute + "\r\n" + e_acute + "\r\n"},
        {"a space after multibyte characters", repeated(e_acute, 4) + " " + repeated(e_acute, 3), 6,
         repeated(e_acute, 4) + " \r\n" + repeated(e_acute, 3) + "\r\n"},
        {"a width below one counts as one", "ab", 0, "a\r\nb\r\n"},
        {"a negative width counts as one", "ab", -5, "a\r\nb\r\n"},
    };
    // Streaming `name` into the expectation labels any failure with the case it came from.
    for (const auto& [name, text, width, wrapped] : cases) {
        EXPECT_EQ(wrap_text(text, width), wrapped) << name;
    }
}

// Output lines are measured in bytes here, which equals characters because the whole text is
// ASCII.
TEST(WordWrap, NoOutputLineIsLongerThanTheWidth) {
    const std::string text =
        repeated("the quick brown fox jumps over the lazy dog ", 40) + "\r\n" + x(200) + "\r\n";
    const std::string wrapped = wrap_text(text, 70);
    std::size_t line_start = 0;
    for (auto pos = wrapped.find("\r\n"); pos != std::string::npos;
         pos = wrapped.find("\r\n", line_start)) {
        EXPECT_LE(pos - line_start, 70U);
        // Skips the two bytes of the CR LF so that the next search starts on the following line.
        line_start = pos + 2;
    }
    // Fails if any bytes follow the last CR LF, that is, if the output does not end with a line
    // break.
    EXPECT_EQ(line_start, wrapped.size());
}

// The wrap users rely on, step by step, as the reference for the fast one: lines read up to
// each CR (an LF right after it belongs to the break), each cut into lines of fewer than
// `width` characters, or after the last space among the first `width`, or after `width`.
std::string reference_wrap(const std::string& text, std::size_t width) {
    // Text after the last CR becomes a final line, while a CR at the very end adds no empty line.
    // Empty text gives no lines and so an empty result.
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t cr = text.find('\r', i);
        if (cr == std::string::npos) {
            lines.push_back(text.substr(i));
            break;
        }
        lines.push_back(text.substr(i, cr - i));
        i = cr + 1;
        if (i < text.size() && text[i] == '\n') {
            ++i;
        }
    }
    std::string out;
    for (const std::string& line : lines) {
        std::vector<std::string> rest;  // one UTF-8 character each
        for (const char c : line) {
            // A byte of the form 10xxxxxx continues the previous UTF-8 character, so "é" stays one
            // entry and one unit of width.
            if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) {
                rest.back() += c;
            } else {
                rest.emplace_back(1, c);
            }
        }
        // A line with no characters still produces one CR LF, which keeps blank lines.
        if (rest.empty()) {
            out += "\r\n";
        }
        while (!rest.empty()) {
            std::size_t cut = rest.size();
            // Only lines of at least `width` characters are cut. The search goes down from
            // `width`, so it finds the last space and cuts just after it: with "aaa   bbb" at
            // width 5, index 4 is a space, cut is 5 and the pieces are "aaa  " and " bbb".
            if (rest.size() >= width) {
                cut = width;
                for (std::size_t k = width; k > 0; --k) {
                    if (rest[k - 1] == " ") {
                        cut = k;
                        break;
                    }
                }
            }
            for (std::size_t k = 0; k < cut; ++k) {
                out += rest[k];
            }
            out += "\r\n";
            // Drops the characters already written, so the next round wraps what remains of the
            // same line.
            rest.erase(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(cut));
        }
    }
    return out;
}

TEST(WordWrap, SameResultAsTheWrapUsersRelyOn) {
    // A fixed seed makes every run produce the same 3000 texts, so a failure can be repeated.
    std::mt19937 random(1995);
    // Words, runs of spaces, two-byte characters and every kind of break, in lines around
    // the width, so that short lines, long lines and the edge between them all occur.
    const std::vector<std::string> pieces = {"a",  "bb",   "word", " ",  "  ",   e_acute,
                                             "\t", "\r\n", "\r",   "\n", "\x1a", x(9)};
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<std::size_t> piece_count(0, 120);
    std::uniform_int_distribution<int> width(1, 12);
    for (int trial = 0; trial < 3000; ++trial) {
        std::string text;
        for (std::size_t n = piece_count(random); n > 0; --n) {
            text += pieces[piece(random)];
        }
        // Every third trial uses width 70 and the rest use 1 to 12, so that short widths cut most
        // lines several times.
        const int w = trial % 3 == 0 ? 70 : width(random);
        // ASSERT stops at the first mismatch, and PrintToString shows the text with its control
        // bytes escaped.
        ASSERT_EQ(wrap_text(text, w), reference_wrap(text, static_cast<std::size_t>(w)))
            << "width " << w << " text " << ::testing::PrintToString(text);
    }
}

struct PrefixCase {
    std::string_view name;
    std::string text;
    int width;
    std::string_view prefix;
    std::string wrapped;
};

// The prefix counts against the width in characters: ">" at width 71 leaves 70, and the 3-byte,
// 2-character "» " at width 72 also leaves 70. A prefix as wide as or wider than the width still
// allows one character per line.
TEST(WordWrap, PrefixBeforeEveryLine) {
    const std::string line75 = x(64) + " " + x(10);
    const std::vector<PrefixCase> cases = {
        {"no prefix wraps at the width", line75, 70, "", x(64) + " \r\n" + x(10) + "\r\n"},
        {"the prefix takes its width from the line", x(71), 71, ">", ">" + x(70) + "\r\n>x\r\n"},
        {"blank lines get the prefix alone", "a\r\n\r\nb", 71, ">", ">a\r\n>\r\n>b\r\n"},
        {"no space is added after the prefix", line75 + "\r\n", 71, ">",
         ">" + x(64) + " \r\n>" + x(10) + "\r\n"},
        {"prefix width counts characters", x(72), 72, "\xC2\xBB ",
         "\xC2\xBB " + x(70) + "\r\n\xC2\xBB xx\r\n"},
        {"a prefix wider than the width", "abc", 2, ">>>", ">>>a\r\n>>>b\r\n>>>c\r\n"},
        {"the empty text stays empty", "", 71, ">", ""},
    };
    for (const auto& [name, text, width, prefix, wrapped] : cases) {
        EXPECT_EQ(Word_Wrap_Lines(text, width, prefix), wrapped) << name;
    }
}

// `entries` lists what the temporary directory holds, so the tests can see that a wrap leaves no
// extra file behind.
class WordWrapFile : public ::testing::Test {
  protected:
    testing::TempDir dir;
    PlatformFileSystem file_system;

    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

// The bytes are not valid UTF-8, so each E9 counts as one character. Seventy-one of them before "
// x" leave no space among the first 70, which forces a hard cut after 70.
TEST_F(WordWrapFile, Windows1252FileIsWrappedInPlace) {
    // E9 is "é" in Windows-1252: one byte, one character.
    dir.write("note.txt", std::string(69, '\xE9') + "\xE9\xE9 x\r\n\r\nend");
    ASSERT_TRUE(Word_Wrap_File(file_system, dir / "note.txt", 70));
    EXPECT_EQ(dir.read("note.txt"), std::string(70, '\xE9') + "\r\n\xE9 x\r\n\r\nend\r\n");
    // Only the wrapped file remains, so no temporary file is left in the directory.
    EXPECT_EQ(entries(), std::vector<std::string>{"note.txt"});
}

// The UTF-8 mark is kept at the front of the file and does not count toward the width of 3.
TEST_F(WordWrapFile, MarkedUtf8FileStaysUtf8) {
    dir.write("note.txt",
              "\xEF\xBB\xBF"
              "ab cd");
    ASSERT_TRUE(Word_Wrap_File(file_system, dir / "note.txt", 3));
    EXPECT_EQ(dir.read("note.txt"),
              "\xEF\xBB\xBF"
              "ab \r\ncd\r\n");
}

struct EncodedFileCase {
    std::string name;
    std::string before;
    std::string after;
};

// For each case the same file is overwritten, so that each check sees only the result of its own
// case. UTF-16 files must come back with their byte order and surrogate pairs intact.
TEST_F(WordWrapFile, FileOfAnotherEditorKeepsItsEncoding) {
    using testing::ByteOrder;
    using testing::utf16_file;
    const std::vector<EncodedFileCase> cases = {
        {"UTF-8 without a mark", "\u00E9\u00E9 \u03A9d", "\u00E9\u00E9 \r\n\u03A9d\r\n"},
        {"UTF-16 LE", utf16_file(u"\u00E9b \U0001F600d"),
         utf16_file(u"\u00E9b \r\n\U0001F600d\r\n")},
        {"UTF-16 BE", utf16_file(u"ab cd", ByteOrder::Big),
         utf16_file(u"ab \r\ncd\r\n", ByteOrder::Big)},
    };
    for (const auto& [name, before, after] : cases) {
        dir.write("note.txt", before);
        ASSERT_TRUE(Word_Wrap_File(file_system, dir / "note.txt", 3)) << name;
        EXPECT_EQ(dir.read("note.txt"), after) << name;
    }
}

// A missing file is refused without being created.
TEST_F(WordWrapFile, MissingFileIsRefused) {
    EXPECT_FALSE(Word_Wrap_File(file_system, dir / "missing.txt", 70));
    EXPECT_TRUE(entries().empty());
}

TEST_F(WordWrapFile, DirectoryIsRefused) {
    std::filesystem::create_directory(dir / "folder");
    EXPECT_FALSE(Word_Wrap_File(file_system, dir / "folder", 70));
}

// The refusal happens while `held` keeps the file open, and the contents are checked after it has
// been released.
TEST_F(WordWrapFile, FileHeldByAnotherProgramIsLeftAlone) {
    dir.write("note.txt", x(100));
    {
        const testing::HeldFile held(dir / "note.txt");
        EXPECT_FALSE(Word_Wrap_File(file_system, dir / "note.txt", 70));
    }
    EXPECT_EQ(dir.read("note.txt"), x(100));
}

}  // namespace
}  // namespace zd
