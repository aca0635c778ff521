/*
 * Tests for WordSlots. Each word, created by add_word, holds a set of slot numbers that
 * for_each_slot visits in ascending order, and adding a slot twice has no effect. remove_slot
 * takes a slot out of the words and returns how many words it left unused. drop_unused deletes the
 * unused words and renumbers the rest, keeping their order.
 */
#include "core/word_slots.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zd {
namespace {

// Gathers the slots in the order for_each_slot visits them, so the expected vectors below also
// check that this order is ascending.
std::vector<int> slots_of(const WordSlots& words, std::uint32_t word) {
    std::vector<int> slots;
    words.for_each_slot(word, [&slots](std::uint16_t slot) { slots.push_back(slot); });
    return slots;
}

TEST(WordSlots, AWordGoesFromOneSlotToSeveralAndBack) {
    WordSlots words;
    words.add_word();
    EXPECT_TRUE(words.unused(0));
    words.add(0, 9);
    words.add(0, 9);
    EXPECT_EQ(slots_of(words, 0), (std::vector<int>{9}));
    words.add(0, 3);
    words.add(0, 750);
    words.add(0, 3);
    EXPECT_EQ(slots_of(words, 0), (std::vector<int>{3, 9, 750}));

    // Word 0 still holds 3 and 750, so removing 9 leaves no word unused and the call returns 0.
    EXPECT_EQ(words.remove_slot(9), 0U);
    EXPECT_EQ(words.remove_slot(3), 0U);
    EXPECT_EQ(slots_of(words, 0), (std::vector<int>{750}));
    EXPECT_EQ(words.remove_slot(750), 1U);
    EXPECT_TRUE(words.unused(0));
    EXPECT_TRUE(slots_of(words, 0).empty());
}

TEST(WordSlots, DroppingUnusedWordsNumbersTheOthersInOrder) {
    WordSlots words;
    for (int word = 0; word < 4; ++word) {
        words.add_word();
    }
    words.add(1, 5);
    words.add(3, 6);
    words.add(3, 2);
    // Words 0 and 2 hold no slots, so old word 1 becomes word 0 and old word 3 becomes word 1.
    words.drop_unused();
    ASSERT_EQ(words.size(), 2U);
    EXPECT_EQ(slots_of(words, 0), (std::vector<int>{5}));
    EXPECT_EQ(slots_of(words, 1), (std::vector<int>{2, 6}));
}

}  // namespace
}  // namespace zd
