#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/history_record.h"
#include "core/undo_walk.h"

namespace zd {

// How much history is kept: entries, and bytes of their files (64 MiB by default). The
// oldest entries go first once either bound is passed.
struct HistoryBounds {
    std::size_t max_entries = 500;
    std::uintmax_t max_bytes = std::uintmax_t{64} * 1024 * 1024;
};

// Seconds since 1970-01-01 00:00 UTC.
using WallClock = std::function<std::int64_t()>;
std::int64_t utc_seconds_now();

// A whole entry, to put its slots back from.
struct HistoryEntry {
    EntryId id = 0;
    HistoryRecord record;
};

// What a list of changes shows of one slot of an entry.
struct SnapshotSummary {
    int slot = 0;
    std::string caption;
    std::string group_name;
    bool secret = false;
    // The text's first line in UTF-8, cut at 200 characters; always empty for a secret slot.
    std::string first_line;

    bool operator==(const SnapshotSummary&) const = default;
};

struct EntrySummary {
    EntryId id = 0;
    std::int64_t time = 0;
    ChangeKind kind = ChangeKind::SetUp;
    std::vector<SnapshotSummary> snapshots;

    bool operator==(const EntrySummary&) const = default;
};

// What recording a change came to: the new entry's id, or the text of the error box when the
// history could not be written, "Cannot create file <path>" naming the folder or the entry's
// file (the caller then asks whether the change goes ahead unkept).
struct RecordOutcome {
    std::optional<EntryId> id;
    std::string error_message;

    bool recorded() const { return id.has_value(); }
};

// The history of changes to the buttons, kept in the folder "history" of the data folder so
// that a slip (an erase, a replaced text, a wrong exchange) can be undone byte for byte.
//
// Each entry is one file "<sequence>.change" (twelve digits at least, see history_record.h
// for its contents) holding the slots as they were just before one change. A file is written
// whole or not at all (write_file_atomically), so a kill at any moment leaves every entry
// readable; a file that cannot be read as an entry, and any other file in the folder, is
// passed over. The next entry's number follows the largest on disk, so numbers keep rising
// across starts. Nothing is read until the first call: the program's start never waits on a
// large history.
//
// Undo: the history keeps the UndoWalk, and every record of a kind other than Undo ends it,
// so that no change can forget to. An Undo in the window is: next_to_undo(),
// record(ChangeKind::Undo, <its slots as they are now>), put the entry's slots back
// (put_back_definition_file and the caption), undone(entry id). The history itself never
// changes the slots' files or the settings file.
class ChangeHistory {
  public:
    static constexpr const char* kFolderName = "history";

    explicit ChangeHistory(const std::filesystem::path& data_directory, HistoryBounds bounds = {},
                           WallClock clock = utc_seconds_now);

    const std::filesystem::path& folder() const { return folder_; }

    // Keeps the slots as they stand before a change, creating the folder when needed, then
    // drops the oldest entries beyond the bounds; the new entry itself always stays, also
    // when it alone is larger than the bound. The snapshots must name slots 1 to kSlotCount,
    // at least one (std::invalid_argument otherwise). A kind other than Undo ends the undo
    // walk, also when the entry cannot be kept: the change may still go ahead.
    RecordOutcome record(ChangeKind kind, std::vector<SlotSnapshot> snapshots);

    // Every readable entry, newest first. Each entry file is read whole, but a secret slot's
    // text is never decoded, and never part of the list.
    std::vector<EntrySummary> list() const;

    // One entry in full; nothing when it is gone or cannot be read.
    std::optional<HistoryEntry> load(EntryId id) const;

    // The entry "Undo Last Change" puts back now; nothing when none is left.
    std::optional<HistoryEntry> next_to_undo() const;
    // The entry an Undo has just put back, so that the next Undo goes further back.
    void undone(EntryId id) { walk_.undone(id); }

  private:
    struct EntryFile {
        EntryId id = 0;
        std::filesystem::path path;
    };

    // Every file named as an entry, newest first.
    std::vector<EntryFile> entry_files() const;
    std::filesystem::path entry_path(EntryId id) const;
    void keep_within_bounds(const std::vector<EntryFile>& newest_first) const;

    std::filesystem::path folder_;
    HistoryBounds bounds_;
    WallClock clock_;
    UndoWalk walk_;
};

}  // namespace zd
