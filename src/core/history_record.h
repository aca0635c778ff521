#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zd {

// What happened to the slots of a history entry.
enum class ChangeKind { SetUp, Erase, Exchange, Migration, Undo, Restore };

// A slot as it stood just before a change: enough to put it back byte for byte.
struct SlotSnapshot {
    int slot = 0;            // 1 to kSlotCount
    std::string caption;     // as the settings file stores it
    std::string group_name;  // for display only; a restore leaves group names alone
    bool secret = false;
    // The definition file's bytes exactly as they were on disk; nothing when the slot had no
    // file, which a restore puts back by removing the file (a file of zero bytes is "").
    std::optional<std::string> definition_bytes;

    bool operator==(const SlotSnapshot&) const = default;
};

// One entry's contents as its file holds them; the entry's id is its file's name.
struct HistoryRecord {
    std::int64_t time = 0;  // seconds since 1970-01-01 00:00 UTC
    ChangeKind kind = ChangeKind::SetUp;
    std::vector<SlotSnapshot> snapshots;

    bool operator==(const HistoryRecord&) const = default;
};

// The bytes of an entry file. Every string is written as its length and its bytes, so any
// byte may occur in a caption, a group name or a text (line breaks, NUL, invalid UTF-8):
//
//   ZADUDEDED HISTORY 1\n              magic and format version
//   time <seconds>\n                   decimal, may be negative
//   kind <SetUp|Erase|Exchange|Migration|Undo|Restore>\n
//   slots <count>\n                    then <count> times:
//     slot <n>\n                       1 to 750
//     secret <0|1>\n
//     caption <length>\n<bytes>\n
//     group <length>\n<bytes>\n
//     text <length>\n<bytes>\n         or "text none\n" for a slot without a file
//   end\n
//
// Lengths are decimal byte counts. The file ends right after "end\n": a cut file lacks it,
// and a length that does not match the bytes that follow leaves the file unreadable.
std::string serialise_history_record(const HistoryRecord& record);

// The record of an entry file's bytes; nothing for anything that is not a whole entry file of
// this format version (cut, changed, a slot out of range, no slot at all, another file).
std::optional<HistoryRecord> parse_history_record(std::string_view bytes);

}  // namespace zd
