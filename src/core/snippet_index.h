#pragma once

#include <array>
#include <atomic>
#include <bitset>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/button_store.h"
#include "core/word_slots.h"

namespace zd {

// When a definition file last changed, as far as telling a changed file goes.
struct FileStamp {
    std::int64_t modified = 0;
    std::uintmax_t size = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of a file; nothing when there is no file.
std::optional<FileStamp> file_stamp(const std::filesystem::path& file);

// One slot made ready for the index, away from its lock: the distinct words of its folded
// text, and what a list of results shows of it.
struct PreparedSnippet {
    int slot = 0;
    std::string caption;
    // A secret slot is found by its caption alone: its text is never read, searched or shown.
    bool secret = false;
    std::string first_line;
    std::optional<FileStamp> stamp;
    std::string folded_text;
    // Offset and length in folded_text of each distinct word.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> words;
};

// Prepares a slot from its caption and its text (CR LF line breaks).
PreparedSnippet prepare_snippet(int slot, std::string caption, std::string_view text,
                                std::optional<FileStamp> stamp);
// Prepares a secret slot from its caption alone.
PreparedSnippet prepare_secret_snippet(int slot, std::string caption,
                                       std::optional<FileStamp> stamp);

// What a list of results shows of one slot.
struct SnippetSummary {
    int slot = 0;
    int group = 0;
    std::string group_name;
    std::string caption;
    std::string first_line;
};

// Every slot with a caption, searchable by the words of its caption and its text (of a secret
// slot, its caption alone), letter case and accents ignored. The texts themselves are not kept:
// each distinct word of all texts is kept once, with the slots it occurs in, so a search looks
// through the words rather than through every text. A query word is found inside a word of the text
// (words are what lies between spaces and line breaks, and a query word holds none).
//
// Safe to use from several threads: one thread refreshes while another searches; each call
// holds the lock only briefly.
class SnippetIndex {
  public:
    // Brings the index up to date with the settings file and the definition files of
    // `directory`: reads the slots whose file's time stamp or size changed, drops the slots
    // that lost their caption. Stops early when `cancel` becomes true; `progress` is called
    // now and then after some slots were read, so a search meanwhile can find more.
    void refresh(const std::filesystem::path& directory, const std::atomic<bool>& cancel,
                 const std::function<void()>& progress = {});

    // The slots whose caption or text contains every word of the query (each word in either),
    // in slot order; every slot with a caption when the query has no words.
    std::vector<int> matches(std::string_view query) const;
    std::vector<int> matches(const std::vector<std::string>& folded_words) const;

    std::optional<SnippetSummary> summary(int slot) const;
    bool contains(int slot) const;

    // Replaces what the index holds of one slot.
    void put(PreparedSnippet prepared);
    void remove(int slot);
    void set_group_name(int group, std::string name);
    // The next refresh reads the slot again, whatever its file's stamp says.
    void mark_stale(int slot);

    // The bytes the index holds, roughly: words, slot lists, captions and first lines.
    std::size_t memory_bytes() const;
    std::size_t word_count() const;

  private:
    using SlotSet = std::bitset<kSlotCount + 1>;

    struct Slot {
        bool present = false;
        bool secret = false;
        std::string caption;
        std::string folded_caption;
        std::string first_line;
        std::optional<FileStamp> stamp;
        bool stale = false;
    };

    // The id of a word, and whether it is new.
    std::pair<std::uint32_t, bool> intern(std::string_view word);
    std::string_view word_at(std::uint32_t id) const;
    // Those of `candidates` whose caption or text holds the word.
    SlotSet slots_with(const std::string& folded_word, const SlotSet& candidates) const;
    void remove_text_of(int slot);
    void compact_words();
    void grow_table();

    mutable std::mutex mutex_;
    std::array<Slot, kSlotCount + 1> slots_;
    std::array<std::string, kGroupCount + 1> group_names_;
    // Every word once, each followed by a line break (which no word holds), so that one
    // search over this string finds every word containing a query word.
    std::string words_;
    std::vector<std::uint32_t> word_starts_;
    WordSlots word_slots_;
    std::size_t unused_words_ = 0;
    // Open addressing: word id + 1, 0 for a free place.
    std::vector<std::uint32_t> table_;
};

}  // namespace zd
