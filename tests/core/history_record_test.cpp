/*
 * Tests the text form of a history record. It holds a header line, then the time, the change kind
 * and a slot count. Each slot follows with its number, a secret flag, and a length-prefixed
 * caption, group and text, and the record closes with "end". serialise_history_record writes this
 * form and parse_history_record gives the record back or nothing. The tests pin the exact bytes,
 * the round trip, and the refusal of every truncation and of each listed alteration.
 */
#include "core/history_record.h"

#include <gtest/gtest.h>

#include <string>

namespace zd {
namespace {

using namespace std::string_literals;

// The fields hold what a line-based reader would trip on: CR LF, a NUL and 0xFF inside values, an
// empty caption and group, and a slot with no text, which is written as "text none". Slot 750 is
// the highest number accepted, since 751 is refused below.
const HistoryRecord kExchange{
    -5,
    ChangeKind::Exchange,
    {{1, "First\r\n", "G\0roup"s, false, "text\r\n\0\xFF"s}, {750, "", "", true, std::nullopt}}};

TEST(HistoryRecord, TheFileIsLengthsAndBytesBetweenPlainLines) {
    EXPECT_EQ(serialise_history_record(kExchange),
              "ZADUDEDED HISTORY 1\n"
              "time -5\n"
              "kind Exchange\n"
              "slots 2\n"
              "slot 1\nsecret 0\ncaption 7\nFirst\r\n\ngroup 6\nG\0roup\ntext 8\ntext\r\n\0\xFF\n"
              "slot 750\nsecret 1\ncaption 0\n\ngroup 0\n\ntext none\n"
              "end\n"s);
    EXPECT_EQ(parse_history_record(serialise_history_record(kExchange)), kExchange);
}

// A kill cannot cut a file the program writes, but a disk tool or a copy may.
TEST(HistoryRecord, EveryCutFileIsRefused) {
    const std::string whole = serialise_history_record(kExchange);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // Every proper prefix must fail, from the empty string up to one byte short. That includes
        // prefixes that end exactly at a line break, where a lenient reader might stop happily.
        EXPECT_FALSE(parse_history_record(whole.substr(0, length))) << "cut at " << length;
    }
}

TEST(HistoryRecord, AnythingButAWholeEntryIsRefused) {
    const std::string whole =
        serialise_history_record({7, ChangeKind::Erase, {{3, "Cap", "Grp", false, "abc"}}});
    // Only the first occurrence of from is replaced, so each case alters one field of an otherwise
    // whole entry.
    const auto changed = [&whole](std::string_view from, std::string_view to) {
        std::string bytes = whole;
        const auto at = bytes.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return bytes.replace(at, from.size(), to);
    };
    ASSERT_TRUE(parse_history_record(whole));
    // Each of these must be refused: lengths off by one either way, a number with a sign, a
    // decimal point, an extra blank, an overflow or no digits, slot 0 or 751, secret 2, a change
    // of case in the header, kind or "none", extra bytes after "end", and a CR before a line
    // break.
    const std::string cases[] = {
        "",
        "ZADUDEDED HISTORY 1",
        changed("HISTORY 1", "HISTORY 2"),
        changed("ZADUDEDED", "zadudeded"),
        whole + "x",
        whole + "\n",
        changed("time 7", "time +7"),
        changed("time 7", "time 7.0"),
        changed("time 7", "time"),
        changed("time 7", "time 99999999999999999999"),
        changed("kind Erase", "kind erase"),
        changed("kind Erase", "kind Delete"),
        changed("slots 1", "slots 0"),
        changed("slots 1", "slots 2"),
        changed("slots 1", "slots -1"),
        changed("slot 3", "slot 0"),
        changed("slot 3", "slot 751"),
        changed("slot 3", "slot x"),
        changed("secret 0", "secret 2"),
        changed("secret 0", "secret"),
        changed("caption 3", "caption 2"),
        changed("caption 3", "caption 4"),
        changed("caption 3", "caption 18446744073709551615"),
        changed("caption 3", "caption 99999999999999999999999"),
        changed("caption 3", "caption -3"),
        changed("caption 3", "caption  3"),
        changed("group 3", "group 2"),
        changed("text 3", "text 2"),
        changed("text 3", "text 4"),
        changed("text 3", "text None"),
        changed("text 3\nabc\n", "text none\nabc\n"),
        changed("end\n", "end \n"),
        changed("\nslot 3", "\r\nslot 3"),
    };
    for (const auto& bytes : cases) {
        EXPECT_FALSE(parse_history_record(bytes)) << bytes;
    }
}

}  // namespace
}  // namespace zd
