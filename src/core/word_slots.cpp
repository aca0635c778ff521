#include "core/word_slots.h"

#include <algorithm>

namespace zd {

void WordSlots::add(std::uint32_t word, std::uint16_t slot) {
    std::uint16_t& only = only_[word];
    if (only == kNoSlot) {
        only = slot;
    } else if (only == kSeveralSlots) {
        std::vector<std::uint16_t>& slots = lists_[word];
        const auto place = std::lower_bound(slots.begin(), slots.end(), slot);
        if (place == slots.end() || *place != slot) {
            slots.insert(place, slot);
        }
    } else if (only != slot) {
        lists_[word] = {std::min(only, slot), std::max(only, slot)};
        only = kSeveralSlots;
    }
}

std::size_t WordSlots::remove_slot(std::uint16_t slot) {
    std::size_t emptied = 0;
    for (std::uint32_t word = 0; word < only_.size(); ++word) {
        std::uint16_t& only = only_[word];
        if (only == slot) {
            only = kNoSlot;
            ++emptied;
        } else if (only == kSeveralSlots) {
            const auto list = lists_.find(word);
            std::vector<std::uint16_t>& slots = list->second;
            const auto place = std::lower_bound(slots.begin(), slots.end(), slot);
            if (place != slots.end() && *place == slot) {
                slots.erase(place);
            }
            if (slots.size() == 1) {
                only = slots.front();
                lists_.erase(list);
            }
        }
    }
    return emptied;
}

void WordSlots::drop_unused() {
    std::vector<std::uint16_t> only;
    std::unordered_map<std::uint32_t, std::vector<std::uint16_t>> lists;
    for (std::uint32_t word = 0; word < only_.size(); ++word) {
        if (only_[word] == kNoSlot) {
            continue;
        }
        if (only_[word] == kSeveralSlots) {
            lists.emplace(static_cast<std::uint32_t>(only.size()), std::move(lists_[word]));
        }
        only.push_back(only_[word]);
    }
    only_ = std::move(only);
    lists_ = std::move(lists);
}

std::size_t WordSlots::memory_bytes() const {
    // A map node holds the key, the list and a link; the buckets are pointers.
    constexpr std::size_t kNodeBytes = sizeof(void*) + sizeof(std::uint32_t) +
                                       sizeof(std::vector<std::uint16_t>) + sizeof(std::size_t);
    std::size_t bytes = only_.capacity() * sizeof(std::uint16_t) +
                        lists_.bucket_count() * sizeof(void*) + lists_.size() * kNodeBytes;
    for (const auto& [word, slots] : lists_) {
        bytes += slots.capacity() * sizeof(std::uint16_t);
    }
    return bytes;
}

}  // namespace zd
