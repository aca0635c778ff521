/*
 * Tests IniFile, which reads and writes settings files as the Windows profile-string functions do.
 * parse or open turns bytes into lines that are kept exactly as written. read_integer, read_bool
 * and read_string interpret values and give a fallback when they cannot, while write_* and
 * remove_key change only the lines they must. save writes only after a change, picking
 * Windows-1252 when every character fits and UTF-16 little-endian otherwise, and files already in
 * UTF-16 little-endian stay in it. The sections cover value forms, round trips, layout and
 * encoding compatibility, bad input and failures to save.
 */
#include "core/ini_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/app_error.h"
#include "core/button_store.h"
#include "core/file_helpers.h"
#include "core/text_codec.h"
#include "temp_dir.h"
#include "utf16_bytes.h"

namespace zd {
namespace {

using testing::ByteOrder;
using testing::TempDir;
using testing::utf16_file;
using namespace std::string_literals;

// The byte order marks that open a UTF-8 file and a UTF-16 little-endian file.
constexpr std::string_view kUtf8MarkBytes = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMarkBytes = "\xFF\xFE";

std::string repeated(std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// Lists the names in a directory so tests can check that a save left nothing but the expected
// entries behind.
std::vector<std::string> entries_of(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// Wraps a raw value as key= in section plet with CR LF breaks, so every value-form case reads the
// same single key.
IniFile file_with_value(std::string_view raw_value) {
    return IniFile::parse("plet.ini", "[plet]\r\nkey=" + std::string(raw_value) + "\r\n");
}

// ---- value forms ----------------------------------------------------------------------------

struct IntegerCase {
    std::string raw;
    std::int32_t expected;
};

// Differs from every expected parsed value, so a refused form shows up as -7 rather than passing
// for a real number.
constexpr std::int32_t kFallback = -7;

class IntegerValueTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerValueTest, ReadsAsTheProfileFunctionsDo) {
    const auto& [raw, expected] = GetParam();
    EXPECT_EQ(file_with_value(raw).read_integer("plet", "key", kFallback), expected)
        << "value \"" << raw << "\"";
}

// Hexadecimal after 0x or 0X is read as 32 unsigned bits and reinterpreted as signed, so
// 0xFFFFFFFF gives -1 and 0x80000000 gives the lowest int32. Leading zeros are allowed, but more
// than 32 significant bits falls back. Decimal may carry a sign and must fit int32. Blanks around
// the value and one pair of matching quotes are dropped first, and any other stray character makes
// the whole value fall back.
INSTANTIATE_TEST_SUITE_P(
    Forms, IntegerValueTest,
    ::testing::Values(IntegerCase{"0x200", 512}, IntegerCase{"0X1f", 31},
                      IntegerCase{"0xFFFFFFFF", -1},
                      IntegerCase{"0x80000000", std::numeric_limits<std::int32_t>::min()},
                      IntegerCase{"0x0000000010", 16}, IntegerCase{"0x100000000", kFallback},
                      IntegerCase{"0x", kFallback}, IntegerCase{"0x1g", kFallback},
                      IntegerCase{"0x-5", kFallback}, IntegerCase{"-5", -5}, IntegerCase{"+5", 5},
                      IntegerCase{"0", 0}, IntegerCase{"007", 7},
                      IntegerCase{"2147483647", std::numeric_limits<std::int32_t>::max()},
                      IntegerCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                      IntegerCase{"2147483648", kFallback}, IntegerCase{"-2147483649", kFallback},
                      IntegerCase{"99999999999999999999", kFallback}, IntegerCase{"yes", kFallback},
                      IntegerCase{"12abc", kFallback}, IntegerCase{"1 2", kFallback},
                      IntegerCase{"-", kFallback}, IntegerCase{"", kFallback},
                      IntegerCase{"  42  ", 42}, IntegerCase{"\t42\t", 42}, IntegerCase{"'42'", 42},
                      IntegerCase{"\"42\"", 42}, IntegerCase{"\"42", kFallback},
                      IntegerCase{"'42\"", kFallback}));

// open on a folder with no file still gives an IniFile that answers reads with the fallback.
TEST(IntegerValueTest, MissingKeySectionOrFileGivesTheFallback) {
    const auto file = IniFile::parse("plet.ini", "[other]\r\nkey=5\r\n");
    EXPECT_EQ(file.read_integer("plet", "key", kFallback), kFallback);
    EXPECT_EQ(file.read_integer("other", "absent", kFallback), kFallback);
    TempDir dir;
    EXPECT_EQ(IniFile::open(dir / "plet.ini").read_integer("plet", "key", kFallback), kFallback);
}

struct BoolCase {
    std::string raw;
    bool fallback;
    bool expected;
};

class BoolValueTest : public ::testing::TestWithParam<BoolCase> {};

TEST_P(BoolValueTest, ReadsAsAnIntegerTrueWhenNotZero) {
    const auto& [raw, fallback, expected] = GetParam();
    EXPECT_EQ(file_with_value(raw).read_bool("plet", "key", fallback), expected)
        << "value \"" << raw << "\"";
}

// A value is true exactly when it reads as a nonzero integer, so 0x0 is false. A value that is not
// an integer at all, such as yes, true or an empty one, gives the fallback rather than false.
INSTANTIATE_TEST_SUITE_P(Forms, BoolValueTest,
                         ::testing::Values(BoolCase{"1", false, true}, BoolCase{"0", true, false},
                                           BoolCase{"2", false, true}, BoolCase{"-1", false, true},
                                           BoolCase{"0x0", true, false},
                                           BoolCase{"yes", false, false},
                                           BoolCase{"yes", true, true},
                                           BoolCase{"true", false, false},
                                           BoolCase{"", true, true}));

struct StringCase {
    std::string raw;
    std::string expected;
};

class StringValueTest : public ::testing::TestWithParam<StringCase> {};

TEST_P(StringValueTest, DropsBlanksAroundAndOnePairOfMatchingQuotes) {
    const auto& [raw, expected] = GetParam();
    EXPECT_EQ(file_with_value(raw).read_string("plet", "key", "fallback"), expected)
        << "value \"" << raw << "\"";
}

// Blanks are dropped first, then one pair of matching quotes. So quoted " a " keeps its inner
// spaces, ""x"" loses only the outer pair, and unmatched or lone quotes stay.
INSTANTIATE_TEST_SUITE_P(
    Forms, StringValueTest,
    ::testing::Values(StringCase{"plain", "plain"}, StringCase{"  spaced  ", "spaced"},
                      StringCase{"\t tabbed \t", "tabbed"}, StringCase{"'x'", "x"},
                      StringCase{"\"x\"", "x"}, StringCase{"\"\"x\"\"", "\"x\""},
                      StringCase{"\" a \"", " a "}, StringCase{"\"x", "\"x"},
                      StringCase{"x'", "x'"}, StringCase{"'x\"", "'x\""}, StringCase{"\"", "\""},
                      StringCase{"''", ""}, StringCase{"", ""}, StringCase{"a=b", "a=b"},
                      StringCase{"inner \"quotes\" kept", "inner \"quotes\" kept"}));

// find tells an empty stored value apart from a missing key, which read_string cannot do when the
// fallback is also empty.
TEST(StringValueTest, EmptyValueIsPresentButAbsentKeyGivesTheFallback) {
    const auto file = IniFile::parse("plet.ini", "[plet]\r\nempty=\r\n");
    EXPECT_EQ(file.find("plet", "empty"), std::optional<std::string>(""));
    EXPECT_EQ(file.read_string("plet", "empty", "fallback"), "");
    EXPECT_EQ(file.find("plet", "absent"), std::nullopt);
    EXPECT_EQ(file.read_string("plet", "absent", "fallback"), "fallback");
}

struct CutCase {
    std::string piece;
    std::u16string piece_in_utf16;
};

TEST(StringValueTest, LongValuesAreCutToTheLimitInCharactersNeverInsideOne) {
    // Each piece is one character, taking 1, 2, 3 or 4 UTF-8 bytes; the last one is a surrogate
    // pair in UTF-16. So the cut must count characters, not bytes or UTF-16 units.
    const std::vector<CutCase> cases = {{"x", u"x"},
                                        {"\xC3\xA9", u"\u00E9"},
                                        {"\xE2\x98\x83", u"\u2603"},
                                        {"\xF0\x9F\x98\x80", u"\U0001F600"}};
    for (const auto& [piece, piece_in_utf16] : cases) {
        std::u16string utf16_value;
        for (int i = 0; i < 3000; ++i) {
            utf16_value += piece_in_utf16;
        }
        // The same 3000-character value arrives as marked UTF-8, as unmarked bytes, and as UTF-16
        // in both byte orders. Each form must read back as exactly kMaxValueCharacters copies of
        // the piece.
        for (const auto& bytes :
             {std::string(kUtf8MarkBytes) + "[plet]\r\nkey=" + repeated(piece, 3000),
              "[plet]\r\nkey=" + repeated(piece, 3000),
              utf16_file(u"[plet]\r\nkey=" + utf16_value, ByteOrder::Little),
              utf16_file(u"[plet]\r\nkey=" + utf16_value, ByteOrder::Big)}) {
            const auto value = IniFile::parse("plet.ini", bytes).read_string("plet", "key", "");
            EXPECT_EQ(value, repeated(piece, IniFile::kMaxValueCharacters))
                << "piece of " << piece.size() << " bytes, file of " << bytes.size();
        }
    }
}

// ---- round trips ----------------------------------------------------------------------------

struct RoundTripCase {
    // Also serves as the test's name in the suite.
    std::string name;
    std::string written;
    std::string read_back;
    // Whether the save is expected to have chosen UTF-16 little-endian for the file.
    bool utf16_file;
};

class RoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

// The value is written between two neighbours, so a line it damaged would show in them. The file
// is then saved and reopened from disk.
TEST_P(RoundTripTest, ValueReadsBackAsWrittenAfterSaveAndOpen) {
    const auto& test_case = GetParam();
    TempDir dir;
    {
        auto file = IniFile::open(dir / "plet.ini");
        file.write_string("plet", "before", "1");
        file.write_string("plet", "key", test_case.written);
        file.write_string("plet", "after", "2");
        file.save();
    }
    const auto bytes = dir.read("plet.ini");
    EXPECT_EQ(bytes.starts_with(kUtf16LittleEndianMarkBytes), test_case.utf16_file);
    // Four lines, each ended by CR LF: no line break of the value reached the file.
    const auto text = decode_file_text(bytes);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 4);
    EXPECT_EQ(text.ends_with("after=2\r\n"), true);

    const auto file = IniFile::open(dir / "plet.ini");
    EXPECT_EQ(file.read_string("plet", "key", "fallback"), test_case.read_back);
    EXPECT_EQ(file.read_string("plet", "before", ""), "1");
    EXPECT_EQ(file.read_string("plet", "after", ""), "2");
}

// Leading and trailing blanks and quotes read back as written, so the written form must survive
// the trimming and unquoting that reading does. CR LF, LF and CR each become one space, so two CR
// LF pairs give two spaces. A long value is cut to 2047 characters, counting an opening quote as
// one of them.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundTripTest,
    ::testing::Values(
        RoundTripCase{"Plain", "Hello world", "Hello world", false},
        RoundTripCase{"Empty", "", "", false},
        RoundTripCase{"LeadingSpaces", "  lead", "  lead", false},
        RoundTripCase{"TrailingSpaces", "trail  ", "trail  ", false},
        RoundTripCase{"OnlySpaces", "   ", "   ", false},
        RoundTripCase{"Tabs", "\tTab\t", "\tTab\t", false},
        RoundTripCase{"DoubleQuotesAtBothEnds", "\"quoted\"", "\"quoted\"", false},
        RoundTripCase{"SingleQuotesAtBothEnds", "'quoted'", "'quoted'", false},
        RoundTripCase{"TwoQuotes", "\"\"", "\"\"", false},
        RoundTripCase{"LoneQuote", "\"", "\"", false},
        RoundTripCase{"MixedQuotes", "\"mixed'", "\"mixed'", false},
        RoundTripCase{"SpaceAndQuote", " \"", " \"", false},
        RoundTripCase{"EqualsInside", "a=b=c", "a=b=c", false},
        RoundTripCase{"SemicolonAndBrackets", ";[not a section]", ";[not a section]", false},
        RoundTripCase{"Windows1252Letters", "caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC",
                      false},
        // In an otherwise ASCII file these Windows-1252 bytes would read back as UTF-8 "é".
        RoundTripCase{"Windows1252LookingLikeUtf8", "\u00C3\u00A9", "\u00C3\u00A9", true},
        RoundTripCase{"BeyondWindows1252", "\xCE\xA9 \xE2\x98\x83 \xF0\x9F\x98\x80",
                      "\xCE\xA9 \xE2\x98\x83 \xF0\x9F\x98\x80", true},
        RoundTripCase{"LineBreaksBecomeSpaces", "one\r\ntwo\nthree\rfour\r\n\r\n",
                      "one two three four  ", false},
        RoundTripCase{"LongValueCut", std::string(3000, 'x'), std::string(2047, 'x'), false},
        RoundTripCase{"LongQuotedValueCut", "\"" + std::string(2999, 'x'),
                      "\"" + std::string(2046, 'x'), false},
        RoundTripCase{"LongUtf8ValueCut", repeated("\xE2\x98\x83", 3000),
                      repeated("\xE2\x98\x83", 2047), true}),
    [](const auto& param_info) { return param_info.param.name; });

// One character outside Windows-1252 turns the whole file into UTF-16, including the earlier value
// stored as the single byte E9, which still reads back as é in UTF-8.
TEST(RoundTripTest, OneCharacterOutsideWindows1252PutsTheWholeFileInUtf16) {
    TempDir dir;
    dir.write("plet.ini", "[plet]\r\nold=caf\xE9\r\n");
    {
        auto file = IniFile::open(dir / "plet.ini");
        file.write_string("plet", "new", "\xE2\x98\x83");
        file.save();
    }
    EXPECT_EQ(dir.read("plet.ini"), utf16_file(u"[plet]\r\nold=caf\u00E9\r\nnew=\u2603\r\n"));
    const auto file = IniFile::open(dir / "plet.ini");
    EXPECT_EQ(file.read_string("plet", "old", ""), "caf\xC3\xA9");
}

// Negative numbers are written in decimal with a minus sign, and booleans as 1 and 0, with no
// quotes.
TEST(RoundTripTest, IntegersAndBooleansAreWrittenInTheirPlainForms) {
    auto file = IniFile::parse("plet.ini", "");
    file.write_integer("plet", "negative", -42);
    file.write_integer("plet", "lowest", std::numeric_limits<std::int32_t>::min());
    file.write_bool("plet", "yes", true);
    file.write_bool("plet", "no", false);
    EXPECT_EQ(file.serialise(),
              "[plet]\r\nnegative=-42\r\nlowest=-2147483648\r\nyes=1\r\nno=0\r\n");
}

// ---- compatibility with the profile-string functions ----------------------------------------

TEST(CompatibilityTest, SectionAndKeyNamesMatchWithoutRegardToCase) {
    // Lookups ignore case, and a write keeps the stored spelling of both section and key,
    // replacing only the value.
    auto file = IniFile::parse("plet.ini", "[PLET]\r\nwindow_TOP_posn=5\r\n");
    EXPECT_EQ(file.read_integer("plet", "Window_Top_Posn", 0), 5);
    file.write_integer("Plet", "WINDOW_top_POSN", 6);
    EXPECT_EQ(file.serialise(), "[PLET]\r\nwindow_TOP_posn=6\r\n");
}

// The second spelling of the key is never read and is left as it was by the write.
TEST(CompatibilityTest, FirstOfADuplicatedKeyWinsForReadAndWrite) {
    auto file = IniFile::parse("plet.ini", "[plet]\r\nkey=1\r\nKEY=2\r\n");
    EXPECT_EQ(file.read_integer("plet", "key", 0), 1);
    file.write_integer("plet", "key", 3);
    EXPECT_EQ(file.serialise(), "[plet]\r\nkey=3\r\nKEY=2\r\n");
}

// A later section with the same name is neither read nor written, so the new key b joins the first
// section even though the later one already has a b.
TEST(CompatibilityTest, FirstOfASectionNamedTwiceIsUsed) {
    auto file =
        IniFile::parse("plet.ini", "[plet]\r\na=1\r\n[other]\r\nx=0\r\n[Plet]\r\na=2\r\nb=5\r\n");
    EXPECT_EQ(file.read_integer("plet", "a", 0), 1);
    EXPECT_EQ(file.find("plet", "b"), std::nullopt);
    file.write_integer("plet", "b", 7);
    EXPECT_EQ(file.serialise(),
              "[plet]\r\na=1\r\nb=7\r\n[other]\r\nx=0\r\n[Plet]\r\na=2\r\nb=5\r\n");
}

// A rewritten key keeps its text up to and including the equals sign and loses the old value's
// blanks. A new key goes straight after the section's last key line, ahead of the comment and
// blank line that follow it. Lines with no equals sign and lines before any section pass through
// unchanged.
TEST(CompatibilityTest, WriteKeepsEveryOtherLineByteForByte) {
    TempDir dir;
    const std::string before =
        "; settings of the palette\r\n"
        "stray line before any section\r\n"
        "\r\n"
        "[other]\r\n"
        "  Spaced Key  =  spaced value  \r\n"
        "; a comment=with equals\r\n"
        "\r\n"
        "[plet]\r\n"
        "   window_top_posn   =   10   \r\n"
        "no equals sign here\r\n"
        "Button1_Caption=\"quoted\"\r\n"
        "; trailing comment of plet\r\n"
        "\r\n"
        "[last]\r\n"
        "z=26\r\n";
    dir.write("plet.ini", before);
    {
        auto file = IniFile::open(dir / "plet.ini");
        EXPECT_EQ(file.read_integer("plet", "window_top_posn", 0), 10);
        EXPECT_EQ(file.read_string("other", "spaced key", ""), "spaced value");
        file.write_integer("plet", "window_top_posn", 11);
        file.write_string("plet", "Button2_Caption", "New");
        file.save();
    }
    EXPECT_EQ(dir.read("plet.ini"),
              "; settings of the palette\r\n"
              "stray line before any section\r\n"
              "\r\n"
              "[other]\r\n"
              "  Spaced Key  =  spaced value  \r\n"
              "; a comment=with equals\r\n"
              "\r\n"
              "[plet]\r\n"
              "   window_top_posn   =11\r\n"
              "no equals sign here\r\n"
              "Button1_Caption=\"quoted\"\r\n"
              "Button2_Caption=New\r\n"
              "; trailing comment of plet\r\n"
              "\r\n"
              "[last]\r\n"
              "z=26\r\n");
}

TEST(CompatibilityTest, NewKeyGoesAfterTheLastKeyOfItsSectionBeforeTrailingBlankLines) {
    // Two added keys land in order straight after a=1 and ahead of both blank lines, so the blank
    // lines stay with the section that follows.
    auto file = IniFile::parse("plet.ini", "[plet]\r\na=1\r\n\r\n\r\n[x]\r\ny=2\r\n");
    file.write_integer("plet", "b", 2);
    file.write_integer("plet", "c", 3);
    EXPECT_EQ(file.serialise(), "[plet]\r\na=1\r\nb=2\r\nc=3\r\n\r\n\r\n[x]\r\ny=2\r\n");
}

TEST(CompatibilityTest, NewKeyOfAnEmptySectionGoesRightAfterItsHeader) {
    // In a section with no keys, the first key goes just under the header, ahead of the blank
    // line.
    auto file = IniFile::parse("plet.ini", "[plet]\r\n\r\n[x]\r\n");
    file.write_integer("plet", "a", 1);
    EXPECT_EQ(file.serialise(), "[plet]\r\na=1\r\n\r\n[x]\r\n");
}

TEST(CompatibilityTest, MissingSectionIsAppendedAfterABlankLine) {
    // The missing section is appended after one blank line, and a later write finds and extends it
    // rather than appending it again.
    auto file = IniFile::parse("plet.ini", "[other]\r\nx=1\r\n");
    file.write_string("plet", "k", "v");
    file.write_string("plet", "l", "w");
    EXPECT_EQ(file.serialise(), "[other]\r\nx=1\r\n\r\n[plet]\r\nk=v\r\nl=w\r\n");
    EXPECT_EQ(file.read_string("plet", "l", ""), "w");
}

struct RemoveCase {
    const char* name;
    const char* before;
    const char* key;
    const char* after;
};

class RemoveKeyTest : public ::testing::TestWithParam<RemoveCase> {};

// Every line of the key in the section goes, whatever its case or spacing. Commented-out lines and
// the same key in other sections stay.
TEST_P(RemoveKeyTest, TakesEveryLineOfTheKeyFromItsSectionAndNothingElse) {
    const RemoveCase& c = GetParam();
    auto file = IniFile::parse("plet.ini", c.before);
    file.remove_key("plet", c.key);
    EXPECT_EQ(file.serialise(), c.after);
    EXPECT_EQ(file.find("plet", c.key), std::nullopt);
    // A key written after the removal lands where a new key goes and reads back.
    file.write_integer("plet", "added", 9);
    EXPECT_EQ(file.read_integer("plet", "added", 0), 9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveKeyTest,
    ::testing::Values(
        RemoveCase{"middle", "[plet]\r\na=1\r\nk=2\r\nb=3\r\n", "k", "[plet]\r\na=1\r\nb=3\r\n"},
        RemoveCase{"last_before_blank_and_next_section",
                   "[plet]\r\na=1\r\nk=2\r\n\r\n[x]\r\nk=5\r\n", "K",
                   "[plet]\r\na=1\r\n\r\n[x]\r\nk=5\r\n"},
        RemoveCase{"duplicates_and_spacing", "[plet]\r\n k = 1\r\na=1\r\nK=2\r\n", "k",
                   "[plet]\r\na=1\r\n"},
        RemoveCase{"comment_with_the_name_stays", "[plet]\r\n;k=1\r\na=1\r\n", "k",
                   "[plet]\r\n;k=1\r\na=1\r\n"},
        RemoveCase{"absent_key", "[plet]\r\na=1\r\n", "k", "[plet]\r\na=1\r\n"},
        RemoveCase{"absent_section", "[other]\r\na=1\r\n", "a", "[other]\r\na=1\r\n"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Removing an absent key is no change, so the first save writes nothing and the deleted file stays
// gone. Removing a present key marks the file changed, and the next save writes only the header.
TEST(RemoveKeyTest, SavesOnlyWhenALineWent) {
    TempDir dir;
    dir.write("plet.ini", "[plet]\r\na=1\r\n");
    auto file = IniFile::open(dir / "plet.ini");
    file.remove_key("plet", "k");
    std::filesystem::remove(dir / "plet.ini");
    file.save();
    EXPECT_FALSE(std::filesystem::exists(dir / "plet.ini"));
    file.remove_key("plet", "a");
    file.save();
    EXPECT_EQ(dir.read("plet.ini"), "[plet]\r\n");
}

TEST(CompatibilityTest, MissingFileIsCreated) {
    TempDir dir;
    // open succeeds without the file, and save creates it without leaving anything else in the
    // folder.
    auto file = IniFile::open(dir / "plet.ini");
    file.write_string("plet", "k", "v");
    file.save();
    EXPECT_EQ(dir.read("plet.ini"), "[plet]\r\nk=v\r\n");
    EXPECT_EQ(entries_of(dir.path()), std::vector<std::string>{"plet.ini"});
}

TEST(CompatibilityTest, AnyLineBreakEndsALineAndWritingUsesCrLf) {
    // CR, LF and CR LF each end a line, and a final line needs no break. Serialising puts CR LF
    // after every line, the last one included.
    auto file = IniFile::parse("plet.ini", "[plet]\na=1\rb=2\r\n\nc=3");
    EXPECT_EQ(file.read_integer("plet", "a", 0), 1);
    EXPECT_EQ(file.read_integer("plet", "b", 0), 2);
    EXPECT_EQ(file.read_integer("plet", "c", 0), 3);
    file.write_integer("plet", "a", 4);
    EXPECT_EQ(file.serialise(), "[plet]\r\na=4\r\nb=2\r\n\r\nc=3\r\n");
}

TEST(CompatibilityTest, FileEncodingFollowsTheMark) {
    // Unmarked bytes that are not valid UTF-8 read as Windows-1252, so byte E9 comes back as UTF-8
    // é. Behind a UTF-8 mark the bytes are taken as UTF-8.
    EXPECT_EQ(
        IniFile::parse("plet.ini", "[plet]\r\nname=caf\xE9\r\n").read_string("plet", "name", ""),
        "caf\xC3\xA9");
    const auto utf8 = std::string(kUtf8MarkBytes) + "[plet]\r\nname=\xCE\xA9\r\n";
    EXPECT_EQ(IniFile::parse("plet.ini", utf8).read_string("plet", "name", ""), "\xCE\xA9");
}

struct EncodingCase {
    std::string name;
    // The encoding the file is in before the save; written is the one the save must choose.
    FileEncoding arrived;
    std::string caption;
    FileEncoding written;
};

class FileEncodingTest : public ::testing::TestWithParam<EncodingCase> {};

// Another editor's file: other sections, comments, unknown keys and the order of the lines
// survive a save in every encoding, and the file is written in one the profile functions read.
TEST_P(FileEncodingTest, SaveKeepsEveryOtherLineAndPicksTheEncoding) {
    const auto& [name, arrived, caption, written] = GetParam();
    const std::string before =
        "; na\u00EFve settings\r\n"
        "[other]\r\n"
        "Unknown Key = caf\u00E9 \u20AC\r\n"
        "[plet]\r\n"
        "Button1_Caption=Caf\u00E9\r\n"
        "window_top_posn=10\r\n"
        "\r\n"
        "[last]\r\n"
        "z=26\r\n";
    const std::string after =
        "; na\u00EFve settings\r\n"
        "[other]\r\n"
        "Unknown Key = caf\u00E9 \u20AC\r\n"
        "[plet]\r\n"
        "Button1_Caption=Caf\u00E9\r\n"
        "window_top_posn=11\r\n"
        "Button2_Caption=" +
        caption +
        "\r\n"
        "\r\n"
        "[last]\r\n"
        "z=26\r\n";
    TempDir dir;
    const auto arrived_bytes = encode_file_text_as(before, arrived);
    // encode_file_text_as can give no bytes, so the arriving text must be one that each arriving
    // encoding can hold.
    ASSERT_TRUE(arrived_bytes.has_value());
    dir.write("plet.ini", *arrived_bytes);
    {
        auto file = IniFile::open(dir / "plet.ini");
        EXPECT_EQ(file.read_string("plet", "Button1_Caption", ""), "Caf\u00E9");
        file.write_integer("plet", "window_top_posn", 11);
        file.write_string("plet", "Button2_Caption", caption);
        file.save();
    }
    EXPECT_EQ(dir.read("plet.ini"), encode_file_text_as(after, written));

    const auto file = IniFile::open(dir / "plet.ini");
    EXPECT_EQ(file.read_string("plet", "Button1_Caption", ""), "Caf\u00E9");
    EXPECT_EQ(file.read_string("plet", "Button2_Caption", ""), caption);
    EXPECT_EQ(file.read_string("other", "unknown key", ""), "caf\u00E9 \u20AC");
    EXPECT_EQ(file.read_integer("last", "z", 0), 26);
}

// The first string holds only characters that Windows-1252 has. The second holds a Greek letter
// and a character that needs a UTF-16 surrogate pair, neither of which Windows-1252 has.
constexpr std::string_view kFitsWindows1252 = "Na\u00EFve \u20AC";
constexpr std::string_view kBeyondWindows1252 = "\u03A9 \U0001F600";

// The save chooses the encoding from the content rather than from how the file arrived. UTF-8
// files, marked or not, become Windows-1252 when everything fits and UTF-16 little-endian
// otherwise. UTF-16 little-endian stays as it is, and big-endian becomes little-endian.
INSTANTIATE_TEST_SUITE_P(
    Encodings, FileEncodingTest,
    ::testing::Values(
        EncodingCase{"Windows1252Stays", FileEncoding::Windows1252, std::string(kFitsWindows1252),
                     FileEncoding::Windows1252},
        EncodingCase{"Windows1252ToUtf16", FileEncoding::Windows1252,
                     std::string(kBeyondWindows1252), FileEncoding::Utf16LittleEndian},
        EncodingCase{"Utf8ToWindows1252", FileEncoding::Utf8, std::string(kFitsWindows1252),
                     FileEncoding::Windows1252},
        EncodingCase{"Utf8ToUtf16", FileEncoding::Utf8, std::string(kBeyondWindows1252),
                     FileEncoding::Utf16LittleEndian},
        EncodingCase{"MarkedUtf8ToWindows1252", FileEncoding::Utf8WithMark,
                     std::string(kFitsWindows1252), FileEncoding::Windows1252},
        EncodingCase{"MarkedUtf8ToUtf16", FileEncoding::Utf8WithMark,
                     std::string(kBeyondWindows1252), FileEncoding::Utf16LittleEndian},
        EncodingCase{"Utf16LittleEndianStaysThoughWindows1252WouldDo",
                     FileEncoding::Utf16LittleEndian, std::string(kFitsWindows1252),
                     FileEncoding::Utf16LittleEndian},
        EncodingCase{"Utf16LittleEndianStays", FileEncoding::Utf16LittleEndian,
                     std::string(kBeyondWindows1252), FileEncoding::Utf16LittleEndian},
        EncodingCase{"Utf16BigEndianToLittleEndian", FileEncoding::Utf16BigEndian,
                     std::string(kFitsWindows1252), FileEncoding::Utf16LittleEndian},
        EncodingCase{"Utf16BigEndianBeyondToLittleEndian", FileEncoding::Utf16BigEndian,
                     std::string(kBeyondWindows1252), FileEncoding::Utf16LittleEndian},
        // Alone its bytes would pass for UTF-8 "é"; the rest of the file's Windows-1252 bytes
        // are no UTF-8, so the whole file still reads back as written.
        EncodingCase{"Windows1252LookingLikeUtf8InsideWindows1252", FileEncoding::Windows1252,
                     "\u00C3\u00A9", FileEncoding::Windows1252}),
    [](const auto& param_info) { return param_info.param.name; });

TEST(CompatibilityTest, UnicodeFileFromNotepadKeepsItsCaptions) {
    // Captions from a UTF-16 file, including a character far outside Windows-1252, read back as
    // UTF-8.
    const auto file = IniFile::parse(
        "plet.ini",
        utf16_file(u"[plet]\r\nButton1_Caption=Caf\u00E9\r\nButton_Group1_Caption=\u65E5\r\n"));
    EXPECT_EQ(file.read_string("plet", "Button1_Caption", ""), "Caf\u00E9");
    EXPECT_EQ(file.read_string("plet", "Button_Group1_Caption", ""), "\u65E5");
}

// Writing the value already stored is no change, so save leaves the file and its LF breaks alone.
// A real change rewrites the whole file with CR LF.
TEST(CompatibilityTest, SaveWritesOnlyWhenSomethingChanged) {
    TempDir dir;
    const std::string before = "[plet]\nkey=5\n";  // LF breaks would become CR LF on a write
    dir.write("plet.ini", before);
    auto file = IniFile::open(dir / "plet.ini");
    file.write_integer("plet", "key", 5);
    file.save();
    EXPECT_EQ(dir.read("plet.ini"), before);
    file.write_integer("plet", "key", 6);
    file.save();
    EXPECT_EQ(dir.read("plet.ini"), "[plet]\r\nkey=6\r\n");
}

// ---- bad input ------------------------------------------------------------------------------

// Whatever the file holds, reading, writing and reading back must work.
void expect_usable(const std::string& bytes) {
    auto file = IniFile::parse("plet.ini", bytes);
    (void)file.read_string("plet", "key", "");
    (void)file.read_integer("plet", "key", 0);
    // The probe must read back after serialising and parsing again, whatever else the bytes held.
    // The two reads above only have to finish without throwing.
    file.write_string("plet", "probe", "value");
    const auto reread = IniFile::parse("plet.ini", file.serialise());
    EXPECT_EQ(reread.read_string("plet", "probe", ""), "value");
}

TEST(BadInputTest, RandomBytesNeverBreakReadingOrWriting) {
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 generator(20240601);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 20; ++round) {
        std::string bytes(4096, '\0');
        for (auto& c : bytes) {
            c = static_cast<char>(byte(generator));
        }
        // Odd rounds put a UTF-8 mark in front, so junk reaches both the marked and the unmarked
        // decoding paths.
        if (round % 2 == 1) {
            bytes.insert(0, kUtf8MarkBytes);
        }
        SCOPED_TRACE(round);
        expect_usable(bytes);
    }
}

TEST(BadInputTest, NulBytesAreOrdinaryCharacters) {
    // The s suffix is needed because a plain literal would end at its first NUL.
    const auto bytes = "[plet]\r\na=1\0x\r\n\0\0\r\nb=2\r\n"s;
    const auto file = IniFile::parse("plet.ini", bytes);
    EXPECT_EQ(file.read_string("plet", "a", ""), "1\0x"s);
    EXPECT_EQ(file.read_integer("plet", "b", 0), 2);
    expect_usable(bytes);
}

// A megabyte-long line with no equals sign is kept byte for byte. The huge value is read only up
// to kMaxValueCharacters but stays whole in the file when another key is rewritten.
TEST(BadInputTest, OneMegabyteLinesAreKeptWholeAndReadCut) {
    const std::string huge_value(1 << 20, 'v');
    const std::string huge_junk(1 << 20, 'j');
    const std::string bytes =
        "[plet]\r\nbig=" + huge_value + "\r\n" + huge_junk + "\r\nsmall=1\r\n";
    auto file = IniFile::parse("plet.ini", bytes);
    EXPECT_EQ(file.read_string("plet", "big", ""), std::string(IniFile::kMaxValueCharacters, 'v'));
    EXPECT_EQ(file.read_integer("plet", "small", 0), 1);
    file.write_integer("plet", "small", 2);
    EXPECT_EQ(file.serialise(),
              "[plet]\r\nbig=" + huge_value + "\r\n" + huge_junk + "\r\nsmall=2\r\n");
}

// A line needs an equals sign to be a key and a closing bracket to be a header. An unclosed header
// starts no section, so k=1 after [broken still belongs to plet. Without a valid header before it,
// a key belongs to no section.
TEST(BadInputTest, LinesWithoutEqualsOrClosingBracketAreNoKeysAndNoHeaders) {
    const std::string bytes = "[plet]\r\njunk\r\nkey\r\n[broken\r\n=\r\nk=1\r\n[other\r\n";
    const auto file = IniFile::parse("plet.ini", bytes);
    EXPECT_EQ(file.find("plet", "junk"), std::nullopt);
    EXPECT_EQ(file.find("plet", "key"), std::nullopt);
    EXPECT_EQ(file.read_integer("plet", "k", 0), 1);
    EXPECT_EQ(file.find("broken", "k"), std::nullopt);
    expect_usable(bytes);
    EXPECT_EQ(IniFile::parse("plet.ini", "[plet\r\nk=1\r\n").find("plet", "k"), std::nullopt);
}

// ---- failures -------------------------------------------------------------------------------

TEST(SaveFailureTest, RegularFileWhereTheDirectoryMustBeRaisesUnableToWrite) {
    TempDir dir;
    dir.write("blocker", "not a directory");
    const auto path = dir / "blocker" / "plet.ini";
    auto file = IniFile::open(path);
    file.write_string("plet", "k", "v");
    try {
        file.save();
        FAIL() << "save succeeded";
    } catch (const AppError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + display_path(path));
    }
    EXPECT_EQ(dir.read("blocker"), "not a directory");
    EXPECT_EQ(entries_of(dir.path()), std::vector<std::string>{"blocker"});
}

// save throws rather than replace a directory standing at the file's path, and the directory and
// its content stay.
TEST(SaveFailureTest, DirectoryWhereTheFileMustBeIsLeftUntouched) {
    TempDir dir;
    std::filesystem::create_directory(dir / "plet.ini");
    dir.write("plet.ini/inside", "kept");
    auto file = IniFile::open(dir / "plet.ini");
    file.write_string("plet", "k", "v");
    EXPECT_THROW(file.save(), AppError);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "plet.ini"));
    EXPECT_EQ(dir.read("plet.ini/inside"), "kept");
    EXPECT_EQ(entries_of(dir.path()), std::vector<std::string>{"plet.ini"});
}

TEST(SaveFailureTest, FileThatCouldNotBeReadIsNeverReplaced) {
    // Root ignores the permission bits, so open would read the file and the test would prove
    // nothing.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads any file";
    }
    TempDir dir;
    dir.write("plet.ini", "[plet]\r\nButton1_Caption=precious\r\n");
    // With no permissions open reads nothing, so the caption is not found. save must then throw
    // rather than overwrite the unread content with only k=v.
    std::filesystem::permissions(dir / "plet.ini", std::filesystem::perms::none);
    auto file = IniFile::open(dir / "plet.ini");
    EXPECT_EQ(file.find("plet", "Button1_Caption"), std::nullopt);
    file.write_string("plet", "k", "v");
    EXPECT_THROW(file.save(), AppError);
    // Read permission is restored so the file's bytes can be checked.
    std::filesystem::permissions(dir / "plet.ini", std::filesystem::perms::owner_read);
    EXPECT_EQ(dir.read("plet.ini"), "[plet]\r\nButton1_Caption=precious\r\n");
}

// With nothing changed, save does not write at all, so even a path that cannot be written raises
// nothing.
TEST(SaveFailureTest, SaveWithoutChangesTouchesNothingEvenWhereWritingIsRefused) {
    TempDir dir;
    dir.write("blocker", "");
    auto file = IniFile::open(dir / "blocker" / "plet.ini");
    EXPECT_NO_THROW(file.save());
}

}  // namespace
}  // namespace zd
