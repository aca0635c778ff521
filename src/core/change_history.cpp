/*
 * Keeps each change to the buttons as one numbered file in the history folder and reads those
 * files back. record checks the snapshots, ends the undo walk for any kind but Undo, makes sure
 * the folder exists and removes stale temporary files. It then numbers the entry one past the
 * largest id on disk, writes it atomically and trims old entries. entry_files is the one listing
 * that record, list and next_to_undo share: only names that round-trip through entry_file_name
 * count, newest first. next_to_undo lets the walk order the ids and returns the first entry that
 * loads.
 */
#include "core/change_history.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "core/app_error.h"
#include "core/atomic_file.h"
#include "core/button_store.h"
#include "core/file_helpers.h"
#include "core/text_codec.h"

namespace zd {
namespace {

constexpr std::string_view kEntryExtension = ".change";
// Names are padded to this many digits, so that they also sort by name.
constexpr std::size_t kNameDigits = 12;
// One more could overflow the id of the entry after it.
constexpr std::size_t kMostNameDigits = 19;
// A younger temporary file may be a write that is still going on.
constexpr std::chrono::minutes kLeftoverAge{10};
constexpr std::size_t kFirstLineCharacters = 200;

// Pads to twelve digits, so id 42 gives "000000000042.change"; an id with more digits is written
// as it is.
std::string entry_file_name(EntryId id) {
    std::string name = std::to_string(id);
    if (name.size() < kNameDigits) {
        name.insert(0, kNameDigits - name.size(), '0');
    }
    return name.append(kEntryExtension);
}

// Only the name entry_file_name gives an id counts, so that no two files share an id.
std::optional<EntryId> id_of_entry_name(std::string_view name) {
    // Files with any other ending, temporaries included, are not entries.
    if (!name.ends_with(kEntryExtension)) {
        return std::nullopt;
    }
    const auto digits = name.substr(0, name.size() - kEntryExtension.size());
    EntryId id{};
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, id);
    // The round trip refuses names entry_file_name would never write: "42.change" or a
    // thirteen-digit "0000000000042.change" both re-render differently, so each id has exactly one
    // file name.
    if (digits.empty() || digits.size() > kMostNameDigits || error != std::errc() || stop != end ||
        entry_file_name(id) != name) {
        return std::nullopt;
    }
    return id;
}

// Decodes the file's bytes, cuts at the first CR or LF (the whole text when there is none), then
// keeps at most kFirstLineCharacters through first_characters.
std::string first_line_of(std::string_view file_bytes) {
    const std::string text = decode_file_text(file_bytes);
    const std::string_view line = std::string_view(text).substr(0, text.find_first_of("\r\n"));
    return std::string(first_characters(line, kFirstLineCharacters));
}

EntrySummary summary_of(const HistoryEntry& entry) {
    EntrySummary summary{entry.id, entry.record.time, entry.record.kind, {}};
    for (const auto& snapshot : entry.record.snapshots) {
        // A secret slot, or a slot with no definition file, gets an empty first line, so a secret
        // text is never decoded here.
        summary.snapshots.push_back({snapshot.slot, snapshot.caption, snapshot.group_name,
                                     snapshot.secret,
                                     snapshot.secret || !snapshot.definition_bytes
                                         ? std::string()
                                         : first_line_of(*snapshot.definition_bytes)});
    }
    return summary;
}

// No id, and the error text naming the path that could not be made.
RecordOutcome failure_at(const std::filesystem::path& path) {
    return {std::nullopt, cannot_create_file_message(display_path(path))};
}

}  // namespace

// Whole seconds since the system clock's epoch, truncated.
std::int64_t utc_seconds_now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

ChangeHistory::ChangeHistory(const std::filesystem::path& data_directory, HistoryBounds bounds,
                             WallClock clock)
    : folder_(data_directory / kFolderName), bounds_(bounds), clock_(std::move(clock)) {}

RecordOutcome ChangeHistory::record(ChangeKind kind, std::vector<SlotSnapshot> snapshots) {
    // The check comes before anything else, so a refused call neither ends the walk nor touches
    // the disk.
    if (snapshots.empty() || std::any_of(snapshots.begin(), snapshots.end(), [](const auto& each) {
            return each.slot < 1 || each.slot > kSlotCount;
        })) {
        throw std::invalid_argument("a history entry needs slots 1 to 750");
    }
    if (kind != ChangeKind::Undo) {
        // Done before any disk step, so every return below, the failing ones too, leaves the walk
        // ended.
        walk_.other_change();
    }
    std::error_code error;
    // create_directory is true only when the folder was made just now, so an existing folder keeps
    // its permissions. Its error is not acted on; the is_directory test below decides.
    if (std::filesystem::create_directory(folder_, error)) {
        // Entries keep texts of every slot, also of those whose own files only their owner may
        // read. Best effort: some file systems hold no permissions.
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    }
    if (!std::filesystem::is_directory(folder_, error)) {
        return failure_at(folder_);
    }
    // Only temporaries older than kLeftoverAge go, so a write still running elsewhere is left
    // alone.
    remove_leftover_temporaries(folder_, kLeftoverAge);
    auto files = entry_files();
    // The list is newest first, so front() holds the largest id: files 7 and 3 give id 8, and an
    // empty folder gives 1. Trimming keeps the newest file, so an id is not handed out twice.
    const EntryId id = files.empty() ? 1 : files.front().id + 1;
    const auto path = entry_path(id);
    // The clock is read here, so the entry's time is the moment of recording.
    if (!write_file_atomically(path,
                               serialise_history_record({clock_(), kind, std::move(snapshots)}))) {
        return failure_at(path);
    }
    // Put at the front by hand so the list stays newest first without a second directory scan.
    files.insert(files.begin(), {id, path});
    keep_within_bounds(files);
    return {id, {}};
}

std::vector<EntrySummary> ChangeHistory::list() const {
    std::vector<EntrySummary> summaries;
    for (const auto& file : entry_files()) {
        // An entry that is gone or unreadable by now is left out instead of failing the whole
        // list.
        if (const auto entry = load(file.id)) {
            summaries.push_back(summary_of(*entry));
        }
    }
    return summaries;
}

std::optional<HistoryEntry> ChangeHistory::load(EntryId id) const {
    std::string bytes;
    if (!read_whole_file(entry_path(id), bytes)) {
        return std::nullopt;
    }
    auto record = parse_history_record(bytes);
    if (!record) {
        return std::nullopt;
    }
    return HistoryEntry{id, std::move(*record)};
}

std::optional<HistoryEntry> ChangeHistory::next_to_undo() const {
    std::vector<EntryId> ids;
    for (const auto& file : entry_files()) {
        ids.push_back(file.id);
    }
    // The walk gets every id on disk newest first; an entry that will not load is passed over for
    // the next candidate.
    for (const EntryId id : walk_.candidates(std::move(ids))) {
        if (auto entry = load(id)) {
            return entry;
        }
    }
    return std::nullopt;
}

std::vector<ChangeHistory::EntryFile> ChangeHistory::entry_files() const {
    std::vector<EntryFile> files;
    std::error_code error;
    // Any error ends the scan with what was found so far; a missing folder gives an empty list.
    for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end;
         entry.increment(error)) {
        if (const auto id = id_of_entry_name(entry->path().filename().string())) {
            files.push_back({*id, entry->path()});
        }
    }
    std::sort(files.begin(), files.end(),
              [](const EntryFile& a, const EntryFile& b) { return a.id > b.id; });
    return files;
}

std::filesystem::path ChangeHistory::entry_path(EntryId id) const {
    return folder_ / entry_file_name(id);
}

// Keeps the newest entries that fit both bounds, and the newest one in any case. An entry
// that cannot be removed stays: the change it went with has been kept, which matters more.
void ChangeHistory::keep_within_bounds(const std::vector<EntryFile>& newest_first) const {
    std::size_t kept = 0;
    std::uintmax_t kept_bytes = 0;
    bool full = false;
    for (const auto& file : newest_first) {
        std::error_code error;
        const auto size = std::filesystem::file_size(file.path, error);
        // A size that cannot be read counts as 0 bytes.
        const std::uintmax_t bytes = error ? 0 : size;
        // kept > 0 lets the newest file stay whatever its size. Once full is set it stays set, so
        // every older file goes too, even one small enough to fit. With max_entries 500 and 501
        // files, the 501st sees kept + 1 = 501 > 500 and is removed.
        full = full || (kept > 0 &&
                        (kept + 1 > bounds_.max_entries || kept_bytes + bytes > bounds_.max_bytes));
        if (full) {
            // A failed removal is ignored: the file is simply still there.
            std::filesystem::remove(file.path, error);
        } else {
            ++kept;
            kept_bytes += bytes;
        }
    }
}

}  // namespace zd
