/*
 * Writes and reads the text form of one history entry. serialise_history_record writes a header
 * line, time, kind and snapshot count, then each snapshot's slot, secret flag, caption, group name
 * and text, and a closing line. Byte fields carry their length on the line before, so they may
 * hold line breaks. parse_history_record reads back in the same order through RecordReader, which
 * consumes from the front, and any step that fails gives nothing for the whole record.
 */
#include "core/history_record.h"

#include <array>
#include <charconv>
#include <system_error>
#include <utility>

#include "core/button_store.h"

namespace zd {
namespace {

constexpr std::string_view kMagicLine = "ZADUDEDED HISTORY 1";
constexpr std::string_view kEndLine = "end";
constexpr std::string_view kNoFile = "none";

// The words kinds are written as; one table serves both directions.
constexpr std::array<std::pair<ChangeKind, std::string_view>, 6> kKindNames{{
    {ChangeKind::SetUp, "SetUp"},
    {ChangeKind::Erase, "Erase"},
    {ChangeKind::Exchange, "Exchange"},
    {ChangeKind::Migration, "Migration"},
    {ChangeKind::Undo, "Undo"},
    {ChangeKind::Restore, "Restore"},
}};

std::string_view kind_name(ChangeKind kind) {
    for (const auto& [each, name] : kKindNames) {
        if (each == kind) {
            return name;
        }
    }
    return {};
}

std::optional<ChangeKind> kind_named(std::string_view name) {
    for (const auto& [kind, each] : kKindNames) {
        if (each == name) {
            return kind;
        }
    }
    return std::nullopt;
}

// Plain decimal digits (a minus first for signed numbers), nothing else.
template <typename Number>
std::optional<Number> parse_number(std::string_view digits) {
    // from_chars takes no spaces and no "+"; a partial parse such as "12a" or an overflowing value
    // is refused.
    Number value{};
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

void append_field(std::string& out, std::string_view name, std::string_view value) {
    // Writes "slot 3" and a line break.
    out.append(name).append(" ").append(value).append("\n");
}

void append_bytes(std::string& out, std::string_view name, std::string_view bytes) {
    // A caption "Hello" is written as "caption 5", a break, then "Hello" and one more break, which
    // lets the reader check the length.
    append_field(out, name, std::to_string(bytes.size()));
    out.append(bytes).append("\n");
}

// Takes an entry file apart from the front; every step fails on anything unexpected.
class RecordReader {
  public:
    explicit RecordReader(std::string_view bytes) : rest_(bytes) {}

    bool at_end() const { return rest_.empty(); }

    std::optional<std::string_view> line() {
        // A last line with no break after it is refused, so the file must end with one.
        const auto end = rest_.find('\n');
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        const auto line = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        return line;
    }

    // The value of a line "<name> <value>".
    std::optional<std::string_view> field(std::string_view name) {
        const auto each = line();
        // The name must be followed by one space: "slot" alone and "slotx 3" are refused, while
        // "slot " gives an empty value that number parsing then refuses.
        if (!each || each->size() <= name.size() || !each->starts_with(name) ||
            (*each)[name.size()] != ' ') {
            return std::nullopt;
        }
        return each->substr(name.size() + 1);
    }

    template <typename Number>
    std::optional<Number> number(std::string_view name) {
        const auto value = field(name);
        return value ? parse_number<Number>(*value) : std::nullopt;
    }

    // The bytes after a line "<name> <length>", which a line break must follow.
    std::optional<std::string> bytes_of_length(std::string_view length_text) {
        const auto length = parse_number<std::size_t>(length_text);
        // The byte after the counted bytes must exist and be a break: with the rest "Hi\n..." a
        // length of 2 passes.
        if (!length || *length >= rest_.size() || rest_[*length] != '\n') {
            return std::nullopt;
        }
        std::string bytes(rest_.substr(0, *length));
        rest_.remove_prefix(*length + 1);
        return bytes;
    }

    std::optional<std::string> bytes(std::string_view name) {
        const auto length = field(name);
        return length ? bytes_of_length(*length) : std::nullopt;
    }

  private:
    std::string_view rest_;
};

std::optional<SlotSnapshot> read_snapshot(RecordReader& reader) {
    SlotSnapshot snapshot;
    const auto slot = reader.number<int>("slot");
    const auto secret = reader.field("secret");
    // A missing or unreadable field also fails here, and the secret flag must be exactly "0" or
    // "1".
    if (!slot || *slot < 1 || *slot > kSlotCount || (secret != "0" && secret != "1")) {
        return std::nullopt;
    }
    snapshot.slot = *slot;
    snapshot.secret = secret == "1";
    auto caption = reader.bytes("caption");
    // Each read only happens when the one before it succeeded.
    auto group_name = caption ? reader.bytes("group") : std::nullopt;
    const auto text = group_name ? reader.field("text") : std::nullopt;
    if (!text) {
        return std::nullopt;
    }
    snapshot.caption = std::move(*caption);
    snapshot.group_name = std::move(*group_name);
    // "none" marks a slot with no definition file; any other value must be a length followed by
    // those bytes.
    if (*text != kNoFile) {
        snapshot.definition_bytes = reader.bytes_of_length(*text);
        if (!snapshot.definition_bytes) {
            return std::nullopt;
        }
    }
    return snapshot;
}

}  // namespace

std::string serialise_history_record(const HistoryRecord& record) {
    // Texts may be large: one allocation for all of them.
    constexpr std::size_t kLinesPerSnapshot = 80;
    // About 80 bytes per snapshot for its field lines plus all its byte fields, and twice that for
    // the header and closing lines.
    std::size_t size = 2 * kLinesPerSnapshot;
    for (const auto& snapshot : record.snapshots) {
        size += kLinesPerSnapshot + snapshot.caption.size() + snapshot.group_name.size() +
                (snapshot.definition_bytes ? snapshot.definition_bytes->size() : 0);
    }
    std::string out;
    out.reserve(size);
    out.append(kMagicLine).append("\n");
    append_field(out, "time", std::to_string(record.time));
    append_field(out, "kind", kind_name(record.kind));
    append_field(out, "slots", std::to_string(record.snapshots.size()));
    for (const auto& snapshot : record.snapshots) {
        append_field(out, "slot", std::to_string(snapshot.slot));
        append_field(out, "secret", snapshot.secret ? "1" : "0");
        append_bytes(out, "caption", snapshot.caption);
        append_bytes(out, "group", snapshot.group_name);
        if (snapshot.definition_bytes) {
            append_bytes(out, "text", *snapshot.definition_bytes);
        } else {
            append_field(out, "text", kNoFile);
        }
    }
    out.append(kEndLine).append("\n");
    return out;
}

std::optional<HistoryRecord> parse_history_record(std::string_view bytes) {
    RecordReader reader(bytes);
    // A missing first line counts as a mismatch too.
    if (reader.line() != kMagicLine) {
        return std::nullopt;
    }
    HistoryRecord record;
    const auto time = reader.number<std::int64_t>("time");
    // The reads are chained, so the first failure stops them; a count of zero is refused, as
    // record refuses an entry without snapshots.
    const auto kind_text = time ? reader.field("kind") : std::nullopt;
    const auto kind = kind_text ? kind_named(*kind_text) : std::nullopt;
    const auto count = kind ? reader.number<std::size_t>("slots") : std::nullopt;
    if (!count || *count == 0) {
        return std::nullopt;
    }
    record.time = *time;
    record.kind = *kind;
    // The count is not trusted for a reservation: each snapshot must be there to be read.
    for (std::size_t read = 0; read < *count; ++read) {
        auto snapshot = read_snapshot(reader);
        if (!snapshot) {
            return std::nullopt;
        }
        record.snapshots.push_back(std::move(*snapshot));
    }
    // The closing line must be the very end; trailing bytes make the whole file unreadable.
    if (reader.line() != kEndLine || !reader.at_end()) {
        return std::nullopt;
    }
    return record;
}

}  // namespace zd
