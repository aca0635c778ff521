#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zd {

// The slots each word of the snippet index occurs in, by word number. Most words of a large
// store occur in one slot only (numbers, names, typing errors): such a word keeps its slot in
// two bytes, and only a word of several slots has a list of its own.
class WordSlots {
  public:
    // A new word, numbered size() - 1 after the call, in no slot yet.
    void add_word() { only_.push_back(kNoSlot); }
    std::size_t size() const { return only_.size(); }
    bool unused(std::uint32_t word) const { return only_[word] == kNoSlot; }

    void add(std::uint32_t word, std::uint16_t slot);
    // Takes the slot out of every word; returns how many words it left in no slot.
    std::size_t remove_slot(std::uint16_t slot);
    // Drops the words in no slot; the others keep their order and are numbered anew.
    void drop_unused();

    template <typename Visit>
    void for_each_slot(std::uint32_t word, Visit&& visit) const {
        const std::uint16_t only = only_[word];
        if (only == kSeveralSlots) {
            for (const std::uint16_t slot : lists_.at(word)) {
                visit(slot);
            }
        } else if (only != kNoSlot) {
            visit(only);
        }
    }

    std::size_t memory_bytes() const;

  private:
    static constexpr std::uint16_t kNoSlot = 0;
    static constexpr std::uint16_t kSeveralSlots = 0xFFFF;

    std::vector<std::uint16_t> only_;
    // The slots, ascending, of each word in several.
    std::unordered_map<std::uint32_t, std::vector<std::uint16_t>> lists_;
};

}  // namespace zd
