/*
 * Builds and queries an in-memory index of the button slots for Find. Each slot keeps its folded
 * caption and first line, and one shared store holds the distinct folded words of all texts.
 * refresh reads the settings file and each changed definition file. prepare_snippet folds a text
 * and lists its distinct words. put interns those words into words_, each followed by a newline,
 * and word_slots_ records which slots hold each word id. matches narrows the present slots word by
 * word. mutex_ guards the shared state, while files are read and folded without it. Secret slots
 * go in with no text, so only their captions are searched.
 */
#include "core/snippet_index.h"

#include <algorithm>
#include <functional>
#include <new>

#include "core/app_error.h"
#include "core/ini_file.h"
#include "core/search_fold.h"
#include "core/secret_mark.h"
#include "core/settings_keys.h"
#include "core/text_codec.h"
#include "core/text_lines.h"

namespace zd {
namespace {

// A first line longer than this is cut: the list of results shows only its beginning.
constexpr std::size_t kFirstLineCharacters = 200;
// Unused words are dropped once there are this many and they outnumber the used ones.
constexpr std::size_t kUnusedWordsBeforeCompacting = 4096;
// Shorter words are found faster by a plain search than by skipping ahead.
constexpr std::size_t kShortestSkippingSearch = 4;
// Progress is reported after this many slots have been read and put; slots skipped as unchanged do
// not count.
constexpr int kSlotsBetweenProgressReports = 10;

std::string first_line_of(std::string_view text) {
    std::string_view line;
    // Only the first line given is kept; done makes every later call do nothing.
    for_each_crlf_line(text, [&line, done = false](std::string_view each) mutable {
        if (!done) {
            line = each;
            done = true;
        }
    });
    return std::string(first_characters(line, kFirstLineCharacters));
}

std::size_t word_hash(std::string_view word) {
    return std::hash<std::string_view>{}(word);
}

// Where `word` starts in `haystack` from `from` on; npos when nowhere.
std::size_t find_word(std::string_view haystack, std::string_view word, std::size_t from) {
    // Words of four bytes or more use the standard Boyer–Moore–Horspool searcher, built afresh on
    // each call.
    if (word.size() < kShortestSkippingSearch) {
        return haystack.find(word, from);
    }
    const std::boyer_moore_horspool_searcher searcher(word.begin(), word.end());
    const auto found =
        std::search(haystack.begin() + static_cast<std::ptrdiff_t>(from), haystack.end(), searcher);
    return found == haystack.end() ? std::string_view::npos
                                   : static_cast<std::size_t>(found - haystack.begin());
}

// The distinct words of one text, as offsets and lengths, in the order first met. A set of
// views would allocate for every word; a text of a megabyte has some two hundred thousand.
class DistinctWords {
  public:
    // The table starts at 4096 places and only doubles, so its size stays a power of two and a
    // mask gives each place.
    explicit DistinctWords(std::string_view text) : text_(text), table_(kFirstTableSize, 0) {}

    void add(std::size_t offset, std::size_t length) {
        // The table grows before a word is added, so it is never more than half full. This keeps
        // probing short and ensures a free place exists.
        if ((words_.size() + 1) * 2 > table_.size()) {
            grow();
        }
        const std::string_view word = text_.substr(offset, length);
        const std::size_t mask = table_.size() - 1;
        // Linear probing: starting from the hash's place, each taken place is compared by text,
        // and the next place is tried if the text differs.
        for (std::size_t place = word_hash(word) & mask;; place = (place + 1) & mask) {
            const std::uint32_t entry = table_[place];
            if (entry == 0) {
                words_.emplace_back(static_cast<std::uint32_t>(offset),
                                    static_cast<std::uint32_t>(length));
                // The place holds the new word's index plus one, so that 0 can mean a free place.
                table_[place] = static_cast<std::uint32_t>(words_.size());
                return;
            }
            if (word_of(entry - 1) == word) {
                return;
            }
        }
    }

    // The words are moved out, leaving this object without them.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> take() { return std::move(words_); }

  private:
    static constexpr std::size_t kFirstTableSize = 4096;

    std::string_view word_of(std::size_t index) const {
        return text_.substr(words_[index].first, words_[index].second);
    }

    // Every word is placed again, because places depend on the mask. No text comparison is needed,
    // as the words are already distinct.
    void grow() {
        table_.assign(table_.size() * 2, 0);
        const std::size_t mask = table_.size() - 1;
        for (std::size_t index = 0; index < words_.size(); ++index) {
            std::size_t place = word_hash(word_of(index)) & mask;
            while (table_[place] != 0) {
                place = (place + 1) & mask;
            }
            table_[place] = static_cast<std::uint32_t>(index + 1);
        }
    }

    std::string_view text_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> words_;
    std::vector<std::uint32_t> table_;  // index in words_ + 1, 0 for a free place
};

// A slot whose file cannot be read, or is too big for the memory left, is found by its
// caption alone until it can be read; a press then says why it cannot copy.
PreparedSnippet read_snippet(int slot, std::string caption, const std::filesystem::path& file,
                             std::optional<FileStamp> stamp) {
    std::string text;
    try {
        text = read_definition(file);
    } catch (const AppError&) {
        // The slot goes in with its caption, no text and no stamp. While the file is there, a
        // later refresh finds the stamp changed and tries the file again.
        return prepare_snippet(slot, std::move(caption), {}, std::nullopt);
    } catch (const std::bad_alloc&) {
        return prepare_snippet(slot, std::move(caption), {}, std::nullopt);
    }
    return prepare_snippet(slot, std::move(caption), text, stamp);
}

}  // namespace

// Only a missing file gives nullopt. A time or size that cannot be read leaves that field at its
// default, so the stamp is still not nullopt.
std::optional<FileStamp> file_stamp(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return std::nullopt;
    }
    FileStamp stamp;
    const auto modified = std::filesystem::last_write_time(file, error);
    if (!error) {
        stamp.modified = static_cast<std::int64_t>(modified.time_since_epoch().count());
    }
    const auto size = std::filesystem::file_size(file, error);
    if (!error) {
        stamp.size = size;
    }
    return stamp;
}

// The word list holds offsets into folded_text, and put reads the words from there. The caption is
// folded later, in put.
PreparedSnippet prepare_snippet(int slot, std::string caption, std::string_view text,
                                std::optional<FileStamp> stamp) {
    PreparedSnippet prepared;
    prepared.slot = slot;
    prepared.caption = std::move(caption);
    prepared.first_line = first_line_of(text);
    prepared.stamp = stamp;
    prepared.folded_text = fold_for_search(text);

    const std::string_view folded = prepared.folded_text;
    DistinctWords distinct(folded);
    for_each_search_word(
        folded, [&distinct](std::size_t at, std::size_t length) { distinct.add(at, length); });
    prepared.words = distinct.take();
    return prepared;
}

PreparedSnippet prepare_secret_snippet(int slot, std::string caption,
                                       std::optional<FileStamp> stamp) {
    // The text is never read, so the slot has no words and a blank first line.
    PreparedSnippet prepared = prepare_snippet(slot, std::move(caption), {}, stamp);
    prepared.secret = true;
    return prepared;
}

void SnippetIndex::refresh(const std::filesystem::path& directory, const std::atomic<bool>& cancel,
                           const std::function<void()>& progress) {
    // The settings are read once, so captions, marks and group names all come from one reading of
    // the file.
    const IniFile settings = IniFile::open(directory / settings::kFileName);
    for (int group = 1; group <= kGroupCount; ++group) {
        set_group_name(group, settings.read_string(settings::kSection, group_name_key(group), ""));
    }
    int read_since_report = 0;
    // cancel is checked before each slot; slots not reached keep what the index already held.
    for (int slot = 1; slot <= kSlotCount && !cancel; ++slot) {
        std::string caption = settings.read_string(settings::kSection, caption_key(slot), "");
        // An empty caption marks a slot with no button, so the slot leaves the index.
        if (caption.empty()) {
            remove(slot);
            continue;
        }
        const bool secret = read_secret_mark(settings, slot);
        const auto file = definition_file_path(directory, slot);
        const auto stamp = file_stamp(file);
        {
            const std::scoped_lock lock(mutex_);
            Slot& known = slots_[static_cast<std::size_t>(slot)];
            // The file is read again only when the stamp or the secret mark has changed, or
            // mark_stale was called. A new caption alone is folded and stored in place.
            if (known.present && !known.stale && known.stamp == stamp && known.secret == secret) {
                if (known.caption != caption) {
                    known.folded_caption = fold_for_search(caption);
                    known.caption = std::move(caption);
                }
                continue;
            }
        }
        // The file is read and folded with the lock released; put takes the lock again.
        put(secret ? prepare_secret_snippet(slot, std::move(caption), stamp)
                   : read_snippet(slot, std::move(caption), file, stamp));
        if (++read_since_report == kSlotsBetweenProgressReports && progress) {
            progress();
            read_since_report = 0;
        }
    }
    // A final report covers the slots read since the last report.
    if (read_since_report > 0 && progress) {
        progress();
    }
}

std::vector<int> SnippetIndex::matches(std::string_view query) const {
    return matches(search_words(query));
}

// The search starts from every present slot, and each word keeps only the slots that hold it, so a
// slot must match all words. An empty list returns every present slot.
std::vector<int> SnippetIndex::matches(const std::vector<std::string>& folded_words) const {
    const std::scoped_lock lock(mutex_);
    SlotSet found;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        found[static_cast<std::size_t>(slot)] = slots_[static_cast<std::size_t>(slot)].present;
    }
    for (const std::string& word : folded_words) {
        // Once no slot is left, later words cannot add one back.
        if (found.none()) {
            break;
        }
        found = slots_with(word, found);
    }
    std::vector<int> slots;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        if (found[static_cast<std::size_t>(slot)]) {
            slots.push_back(slot);
        }
    }
    return slots;
}

SnippetIndex::SlotSet SnippetIndex::slots_with(const std::string& folded_word,
                                               const SlotSet& candidates) const {
    SlotSet found;
    // An empty word matches every candidate.
    if (folded_word.empty()) {
        return candidates;
    }
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const Slot& each = slots_[static_cast<std::size_t>(slot)];
        if (candidates[static_cast<std::size_t>(slot)] &&
            each.folded_caption.find(folded_word) != std::string::npos) {
            found.set(static_cast<std::size_t>(slot));
        }
    }
    // A short or common word is in most words: the search stops once every slot still in
    // question is found, rather than going through every word that holds it.
    const std::string_view words = words_;
    // When the captions already cover every candidate, the text search is skipped.
    std::size_t at = (found & candidates) == candidates ? std::string_view::npos
                                                        : find_word(words, folded_word, 0);
    while (at != std::string_view::npos) {
        // word_starts_ is sorted, so upper_bound gives the start of the next word and the entry
        // before it is the word holding the match. For example, with words_ "apple\nbanana\n" and
        // starts 0 and 6, "nan" found at 8 gives next = end and id 1, "banana".
        const auto next = std::upper_bound(word_starts_.begin(), word_starts_.end(), at);
        const auto id = static_cast<std::size_t>(next - word_starts_.begin() - 1);
        word_slots_.for_each_slot(static_cast<std::uint32_t>(id),
                                  [&found](std::uint16_t slot) { found.set(slot); });
        if (next == word_starts_.end() || (found & candidates) == candidates) {
            break;
        }
        // Searching on from the next word's start adds each word's slots at most once. A match
        // never runs across two words, because a search word never holds a newline.
        at = find_word(words, folded_word, *next);
    }
    // Slots of a matching word that were not candidates are masked off here.
    return found & candidates;
}

std::optional<SnippetSummary> SnippetIndex::summary(int slot) const {
    if (slot < 1 || slot > kSlotCount) {
        return std::nullopt;
    }
    const std::scoped_lock lock(mutex_);
    const Slot& each = slots_[static_cast<std::size_t>(slot)];
    if (!each.present) {
        return std::nullopt;
    }
    const int group = group_of_slot(slot);
    const std::string& name = group_names_[static_cast<std::size_t>(group)];
    // A group without a stored name shows group_display_name instead.
    return SnippetSummary{slot, group, name.empty() ? group_display_name(group) : name,
                          each.caption, each.first_line};
}

bool SnippetIndex::contains(int slot) const {
    const std::scoped_lock lock(mutex_);
    return slot >= 1 && slot <= kSlotCount && slots_[static_cast<std::size_t>(slot)].present;
}

void SnippetIndex::put(PreparedSnippet prepared) {
    if (prepared.slot < 1 || prepared.slot > kSlotCount) {
        return;
    }
    const auto slot = static_cast<std::uint16_t>(prepared.slot);
    const std::scoped_lock lock(mutex_);
    // The slot's old words are released first, so a word its new text lacks no longer finds the
    // slot.
    remove_text_of(slot);
    const std::string_view folded = prepared.folded_text;
    for (const auto& [offset, length] : prepared.words) {
        const auto [id, is_new] = intern(folded.substr(offset, length));
        // A word that held no slots counted as unused; taking it up again lowers that count.
        if (!is_new && word_slots_.unused(id)) {
            --unused_words_;
        }
        word_slots_.add(id, slot);
    }
    Slot& each = slots_[slot];
    each.present = true;
    each.secret = prepared.secret;
    each.folded_caption = fold_for_search(prepared.caption);
    each.caption = std::move(prepared.caption);
    each.first_line = std::move(prepared.first_line);
    each.stamp = prepared.stamp;
    each.stale = false;
}

void SnippetIndex::remove(int slot) {
    if (slot < 1 || slot > kSlotCount) {
        return;
    }
    const std::scoped_lock lock(mutex_);
    if (!slots_[static_cast<std::size_t>(slot)].present) {
        return;
    }
    remove_text_of(slot);
    // The slot goes back to a default Slot, which clears present and stale.
    slots_[static_cast<std::size_t>(slot)] = Slot{};
}

void SnippetIndex::set_group_name(int group, std::string name) {
    if (group < 1 || group > kGroupCount) {
        return;
    }
    const std::scoped_lock lock(mutex_);
    group_names_[static_cast<std::size_t>(group)] = std::move(name);
}

void SnippetIndex::mark_stale(int slot) {
    if (slot < 1 || slot > kSlotCount) {
        return;
    }
    const std::scoped_lock lock(mutex_);
    // The next refresh then reads the slot's file even when its stamp has not changed.
    slots_[static_cast<std::size_t>(slot)].stale = true;
}

// Called by put and remove with mutex_ already held.
void SnippetIndex::remove_text_of(int slot) {
    if (!slots_[static_cast<std::size_t>(slot)].present) {
        return;
    }
    unused_words_ += word_slots_.remove_slot(static_cast<std::uint16_t>(slot));
    // Compacting needs both conditions: at least 4096 unused words, and more than half of all
    // words. For example, 5000 unused of 8000 compacts, but 5000 of 12000 does not.
    if (unused_words_ >= kUnusedWordsBeforeCompacting && unused_words_ * 2 > word_slots_.size()) {
        compact_words();
    }
}

std::pair<std::uint32_t, bool> SnippetIndex::intern(std::string_view word) {
    if ((word_starts_.size() + 1) * 2 > table_.size()) {
        grow_table();
    }
    const std::size_t mask = table_.size() - 1;
    for (std::size_t place = word_hash(word) & mask;; place = (place + 1) & mask) {
        const std::uint32_t entry = table_[place];
        if (entry == 0) {
            const auto id = static_cast<std::uint32_t>(word_starts_.size());
            // The new word's id is its place in word_starts_, and that entry is the word's offset
            // in words_.
            word_starts_.push_back(static_cast<std::uint32_t>(words_.size()));
            words_ += word;
            words_ += '\n';
            word_slots_.add_word();
            table_[place] = id + 1;
            return {id, true};
        }
        if (word_at(entry - 1) == word) {
            return {entry - 1, false};
        }
    }
}

std::string_view SnippetIndex::word_at(std::uint32_t id) const {
    const std::size_t start = word_starts_[id];
    const std::size_t end = id + 1 < word_starts_.size() ? word_starts_[id + 1] : words_.size();
    // A word ends at the next word's start, or at the end of words_ for the last word. One byte is
    // taken off for the newline after each word.
    return std::string_view(words_).substr(start, end - start - 1);
}

void SnippetIndex::grow_table() {
    // The table doubles from at least 1024 places until no more than half would be taken, which
    // keeps the size a power of two for the mask.
    std::size_t size = std::max<std::size_t>(table_.size() * 2, 1024);
    while ((word_starts_.size() + 1) * 2 > size) {
        size *= 2;
    }
    table_.assign(size, 0);
    const std::size_t mask = size - 1;
    for (std::uint32_t id = 0; id < word_starts_.size(); ++id) {
        std::size_t place = word_hash(word_at(id)) & mask;
        while (table_[place] != 0) {
            place = (place + 1) & mask;
        }
        table_[place] = id + 1;
    }
}

// Words that no slot uses are dropped, and the rest get new ids in their old order. word_slots_
// then drops its unused entries too.
void SnippetIndex::compact_words() {
    std::string words;
    std::vector<std::uint32_t> starts;
    for (std::uint32_t id = 0; id < word_starts_.size(); ++id) {
        if (word_slots_.unused(id)) {
            continue;
        }
        starts.push_back(static_cast<std::uint32_t>(words.size()));
        words += word_at(id);
        words += '\n';
    }
    words_ = std::move(words);
    word_starts_ = std::move(starts);
    word_slots_.drop_unused();
    unused_words_ = 0;
    // Clearing first makes grow_table start from 1024 places and double only as far as the kept
    // words need.
    table_.clear();
    grow_table();
}

// An estimate from capacities: the strings' and vectors' reserved bytes, without allocator
// overhead or the Slot objects themselves.
std::size_t SnippetIndex::memory_bytes() const {
    const std::scoped_lock lock(mutex_);
    std::size_t bytes = words_.capacity() + word_starts_.capacity() * sizeof(std::uint32_t) +
                        table_.capacity() * sizeof(std::uint32_t) + word_slots_.memory_bytes();
    for (const Slot& each : slots_) {
        bytes +=
            each.caption.capacity() + each.folded_caption.capacity() + each.first_line.capacity();
    }
    return bytes;
}

std::size_t SnippetIndex::word_count() const {
    const std::scoped_lock lock(mutex_);
    // Unused words stay in words_ until compacting, so they are taken off the count.
    return word_starts_.size() - unused_words_;
}

}  // namespace zd
