/*
 * Stores a word's slots inline in its entry while it has one, and in a sorted list that the entry
 * points to once it has two. remove_slot turns a list shrunk to one slot back into an inline entry
 * and recycles the list. drop_unused then compacts the entries, which renumbers the later words.
 */
#include "core/word_slots.h"

#include <algorithm>

namespace zd {

void WordSlots::add(std::uint32_t word, std::uint16_t slot) {
    std::uint32_t& entry = entries_[word];
    if (entry == kNoSlot) {
        entry = slot;
    } else if ((entry & kListFlag) != 0) {
        std::vector<std::uint16_t>& slots = lists_[entry & ~kListFlag];
        // Keeps the list ascending and free of duplicates, so adding a slot twice changes nothing.
        const auto place = std::lower_bound(slots.begin(), slots.end(), slot);
        if (place == slots.end() || *place != slot) {
            slots.insert(place, slot);
        }
    } else if (entry != slot) {
        const auto only = static_cast<std::uint16_t>(entry);
        std::uint32_t list = 0;
        if (free_lists_.empty()) {
            list = static_cast<std::uint32_t>(lists_.size());
            lists_.emplace_back();
        } else {
            list = free_lists_.back();
            free_lists_.pop_back();
        }
        // Example: an entry holding 5 that gets slot 3 becomes the list {3, 5}, and the entry
        // becomes kListFlag joined with that list's number.
        lists_[list] = {std::min(only, slot), std::max(only, slot)};
        entry = kListFlag | list;
    }
}

std::size_t WordSlots::remove_slot(std::uint16_t slot) {
    std::size_t emptied = 0;
    for (std::uint32_t& entry : entries_) {
        if (entry == slot) {
            entry = kNoSlot;
            ++emptied;
        } else if ((entry & kListFlag) != 0) {
            const std::uint32_t list = entry & ~kListFlag;
            std::vector<std::uint16_t>& slots = lists_[list];
            const auto place = std::lower_bound(slots.begin(), slots.end(), slot);
            if (place != slots.end() && *place == slot) {
                slots.erase(place);
            }
            // A list holds at least two slots, so one removal leaves at least one. When only one
            // is left, that slot moves back inline and the list's memory is released for reuse.
            if (slots.size() == 1) {
                entry = slots.front();
                std::vector<std::uint16_t>().swap(slots);
                free_lists_.push_back(list);
            }
        }
    }
    return emptied;
}

void WordSlots::drop_unused() {
    std::erase(entries_, kNoSlot);
}

// Counts reserved capacity, not used size, and leaves out the object itself.
std::size_t WordSlots::memory_bytes() const {
    std::size_t bytes = entries_.capacity() * sizeof(std::uint32_t) +
                        lists_.capacity() * sizeof(std::vector<std::uint16_t>) +
                        free_lists_.capacity() * sizeof(std::uint32_t);
    for (const auto& slots : lists_) {
        bytes += slots.capacity() * sizeof(std::uint16_t);
    }
    return bytes;
}

}  // namespace zd
