#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zd {

// The slots each word of the snippet index occurs in, by word number. Most words of a large
// store occur in one slot only (numbers, names, typing errors): such a word keeps its slot in
// its own entry, and only a word of several slots has a list.
class WordSlots {
  public:
    // A new word, numbered size() - 1 after the call, in no slot yet.
    void add_word() { entries_.push_back(kNoSlot); }
    std::size_t size() const { return entries_.size(); }
    bool unused(std::uint32_t word) const { return entries_[word] == kNoSlot; }

    void add(std::uint32_t word, std::uint16_t slot);
    // Takes the slot out of every word; returns how many words it left in no slot.
    std::size_t remove_slot(std::uint16_t slot);
    // Drops the words in no slot; the others keep their order and are numbered anew.
    void drop_unused();

    template <typename Visit>
    void for_each_slot(std::uint32_t word, Visit&& visit) const {
        const std::uint32_t entry = entries_[word];
        if ((entry & kListFlag) != 0) {
            for (const std::uint16_t slot : lists_[entry & ~kListFlag]) {
                visit(slot);
            }
        } else if (entry != kNoSlot) {
            visit(static_cast<std::uint16_t>(entry));
        }
    }

    std::size_t memory_bytes() const;

  private:
    static constexpr std::uint32_t kNoSlot = 0;
    static constexpr std::uint32_t kListFlag = 0x80000000U;

    // kNoSlot, the one slot, or kListFlag with the number of the word's list.
    std::vector<std::uint32_t> entries_;
    // The slots, ascending, of each word in several; emptied lists wait in free_lists_.
    std::vector<std::vector<std::uint16_t>> lists_;
    std::vector<std::uint32_t> free_lists_;
};

}  // namespace zd
